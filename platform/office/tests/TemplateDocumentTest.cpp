/*
 * Runs TemplateDocument against small packages that the fixtures write into a temporary folder.
 * The first test fills bookmarks, saves under a second name, then checks the result three ways: as
 * extracted text, through a reopened document and in the raw body XML. The second test checks that
 * a spreadsheet package is refused with an error message.
 */
#include "platform/office/TemplateDocument.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/office/tests/TemplateFixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using office::TemplateDocument;
namespace t = office::testing;

TEST(TemplateDocumentTest, BookmarksFilledAreReadInPlaceAndStayBookmarks)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("letter.docx"));
    ASSERT_TRUE(t::writeTemplateDocument(source));
    QString error;
    auto document = TemplateDocument::open(source, error);
    ASSERT_NE(document, nullptr) << error.toStdString();
    // List comparison is order-sensitive, so this also pins the names to the order in which the
    // bookmarks stand in the body.
    EXPECT_EQ(document->bookmarkNames(),
              (QStringList{QStringLiteral("氏名"), QStringLiteral("住所"), QStringLiteral("日付")}));
    EXPECT_EQ(document->bookmarkText(QStringLiteral("住所")), QStringLiteral("[住所]"));
    ASSERT_TRUE(document->setBookmarkText(QStringLiteral("氏名"), QStringLiteral("山田 太郎")));
    // The angle brackets and ampersand must be escaped in the XML and come back unchanged.
    ASSERT_TRUE(document->setBookmarkText(QStringLiteral("住所"), QStringLiteral("東京都 <千代田区> & 1-1")));
    ASSERT_TRUE(document->setBookmarkText(QStringLiteral("日付"), QStringLiteral("令和6年4月1日\n午前")));
    // An unknown name is reported by the return value, and the save below must still succeed
    // afterwards.
    EXPECT_FALSE(document->setBookmarkText(QStringLiteral("無い"), QStringLiteral("x")));
    const QString filled = dir.filePath(QStringLiteral("filled.docx"));
    ASSERT_TRUE(document->saveAs(filled)) << document->errorText().toStdString();

    const QString text = t::documentText(filled);
    EXPECT_TRUE(text.contains(QStringLiteral("利用者:山田 太郎 様"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("住所:東京都 <千代田区> & 1-1 様")));
    EXPECT_TRUE(text.contains(QStringLiteral("日付:令和6年4月1日")));
    EXPECT_TRUE(text.contains(QStringLiteral("午前 様")));
    EXPECT_FALSE(text.contains(u'['));

    // Reopened, the bookmarks are there and hold the new texts, in the old look.
    auto reopened = TemplateDocument::open(filled, error);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->bookmarkNames().size(), 3);
    EXPECT_EQ(reopened->bookmarkText(QStringLiteral("氏名")), QStringLiteral("山田 太郎"));
    EXPECT_EQ(reopened->bookmarkText(QStringLiteral("日付")), QStringLiteral("令和6年4月1日\n午前"));
    const QString body = QString::fromUtf8(t::zipEntry(filled, QStringLiteral("word/document.xml")));
    // The fixture has one bold run per bookmark, so exactly 3 means the two-line date neither lost
    // its formatting nor was split into two bold runs.
    EXPECT_EQ(body.count(QStringLiteral("<w:b/>")), 3);
    EXPECT_EQ(body.count(QStringLiteral("<w:bookmarkStart")), 3);
    EXPECT_EQ(body.count(QStringLiteral("<w:bookmarkEnd")), 3);
}

TEST(TemplateDocumentTest, AWorkbookIsNoDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.docx"));
    // The .docx name is deliberate: the refusal has to come from the content, not the extension.
    ASSERT_TRUE(t::writeTemplateWorkbook(path, {}));
    QString error;
    EXPECT_EQ(TemplateDocument::open(path, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
