// The data-error checklist: the form numbers, the logged errors of a claim month read in print
// order with a rule over each recipient's first line, the statements without their recipient
// part or claim header left out, the form filter and the short-stay tables, 24 lines a page,
// the empty list and a failed read; the PDF read back; the database parts on both engines.

#include "ClaimEngineTest.h"
#include "DocumentTestSupport.h"

#include "modules/claims/documents/ErrorChecklist.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "platform/report/Output.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/tests/Poppler.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// The texts of a page's items of a name, top to bottom.
QStringList drawn(const report::Page& page, const QString& name)
{
    // The lines of a wrapped item are joined with a slash, so a text compared without one must
    // also have stayed on a single line.
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts;
}

// The tops of a page's recipient rules, in mm.
std::vector<qreal> ruleTops(const report::Page& page)
{
    // One end's y is enough, since the rules run level across the page. They come in page order,
    // which lets a test compare them by index with the printed lines.
    std::vector<qreal> tops;
    for (const report::PageItem* item : page.itemsNamed(QStringLiteral("QRShape1")))
        tops.push_back(item->line.y1());
    return tops;
}

TEST(ErrorChecklistRules, EachFormCodePrintsItsFormNumber)
{
    // The codes do not map by simple counting: 1 gives 様2, but 12 gives a text with full-width
    // digits and 22 a number with a branch. The codes 0, 13, 73 and -1 stand for those without a
    // form number, which must give an empty text and not an error or a neighbour's number.
    const std::pair<int, const char*> cases[] = {{1, "様2"},    {9, "様10"},   {11, "様12"},  {12, "様式１１"},
                                                 {22, "様2-2"}, {63, "様6-3"}, {66, "様6-6"}, {72, "様7-2"},
                                                 {0, ""},       {13, ""},      {73, ""},      {-1, ""}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(checklistFormText(code), QString::fromUtf8(text)) << code;
}

TEST(ErrorChecklistRules, TheErrorTextIsTheLoggedItemFollowedByTheFixedSentence)
{
    ErrorChecklistRow row;
    row.errorNo = 5001;
    row.loggedText = QStringLiteral("要介護状態区分");
    EXPECT_EQ(checklistErrorText(row), QStringLiteral("要介護状態区分が設定されていません。"));
    // With nothing logged the sentence does not start bare: a space takes the place of the item.
    // The layout test further down meets the same rule with error 8062.
    row.loggedText.clear();
    EXPECT_EQ(checklistErrorText(row), QStringLiteral(" が設定されていません。"));
    row.errorNo = 1;  // a number the check does not know adds nothing
    row.loggedText = QStringLiteral("項目");
    // Makes sure first that 1 really has no fixed sentence. If one were ever added for it, the
    // test would stop here and not blame the joining of the texts.
    ASSERT_TRUE(TKaigoSeikyu::GetErrText(1).isEmpty());
    EXPECT_EQ(checklistErrorText(row), QStringLiteral("項目"));
}

// Fills the claim tables for office 7 and claim month 202405, which the helpers write into their
// rows. A test varies the service month, form and recipient, and can log an error under another
// office.
class ErrorChecklistLoad : public claimtest::ClaimEngineTest {
protected:
    void SetUp() override
    {
        // A skip raised inside the base SetUp ends that function but not this one. Without the
        // IsSkipped check the inserts below would go on to run on a database that was not set up.
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        // The checklist's header takes the office number from this master table, not from the
        // claim rows, so the one row for office 7 is what the officeNumber check later finds.
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '1370000007')"));
    }

    // The statement of recipient `id` at office 7 in claim month 202405: its recipient part
    // (unless left out) and its claim header (unless left out).
    void statement(const QString& id, int serviceYM, int form, const QString& kana, const QString& insurer,
                   bool recipient = true, bool header = true, bool twin = false)
    {
        // The insured number and the name are built from the id, so for id A they are HA and 氏名A,
        // and a test can tell whose line was printed. The insurer number goes in without quotes,
        // as a number, which matters for the five-digit 13101 used below.
        if (recipient)
            exec(QStringLiteral("insert into RECEIPT.%1利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 様式ＣＤ, 被保険者番号, 氏名, フリガナ, 保険者番号)"
                                " values (202405, %2, 7, 131, '%3', %4, 'H%3', '氏名%3', '%5', %6)")
                     .arg(twin ? QStringLiteral("短＿") : QString())
                     .arg(serviceYM)
                     .arg(id)
                     .arg(form)
                     .arg(kana, insurer));
        // The header always goes to the regular table, even with twin set. A short-stay statement
        // is therefore added with header false, or it would leave a regular header behind.
        if (header)
            exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 様式ＣＤ) values (202405, %1, 7, 131, '%2', 'H%2', %3)")
                     .arg(serviceYM)
                     .arg(id)
                     .arg(form));
    }

    // The key fields repeat those that statement() writes, 'H' plus id included, because an error
    // is listed through its match with the statement. The branch number keeps apart two errors of
    // one number on the same statement. Twin picks the short-stay log, and another office makes a
    // row that the request for office 7 must not return.
    void error(const QString& id, int serviceYM, int form, int errorNo, int branch, const QString& text,
               bool twin = false, int office = 7)
    {
        exec(QStringLiteral("insert into RECEIPT.%1利用者エラーログ (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, エラー番号, 枝番, エラー内容)"
                            " values (202405, %2, %3, 131, '%4', 'H%4', %5, %6, %7, '%8')")
                 .arg(twin ? QStringLiteral("短＿") : QString())
                 .arg(serviceYM)
                 .arg(office)
                 .arg(id)
                 .arg(form)
                 .arg(errorNo)
                 .arg(branch)
                 .arg(text));
    }

    // The defaults ask for all forms (-1) from the regular tables (0). A shortTable of 1 reads the
    // tables whose names carry the 短＿ prefix.
    ErrorChecklistRequest request(int form = -1, int shortTable = 0) const
    {
        return {7, QStringLiteral("ケア本店"), 202405, form, shortTable};
    }

    // Each row as "id:form:error".
    static QStringList keys(const ErrorChecklist& checklist)
    {
        // Gives the rows in the order they were loaded, so one comparison checks both which rows
        // were chosen and how they were sorted.
        QStringList texts;
        for (const ErrorChecklistRow& row : checklist.rows)
            texts << QStringLiteral("%1:%2:%3").arg(row.id).arg(row.yosikiCD).arg(row.errorNo);
        return texts;
    }
};

// Goes the whole way from the stored rows through loading and layout to the PDF, so a failure at
// an early ASSERT hides the later stages.
TEST_P(ErrorChecklistLoad, TheLoggedErrorsPrintInOrderWithARuleOverEachRecipient)
{
    // The rows go in out of print order on purpose: B before A, D with the earliest service month
    // fourth, and A's error 8062 before its 5001. An unsorted read would then show. B's five-digit
    // insurer number is there for the padding check.
    statement(QStringLiteral("B"), 202404, 2, QStringLiteral("ｲ"), QStringLiteral("13101"));
    statement(QStringLiteral("A"), 202404, 2, QStringLiteral("ｱ"), QStringLiteral("131016"));
    statement(QStringLiteral("C"), 202404, 73, QStringLiteral("ｳ"), QStringLiteral("131016"));
    statement(QStringLiteral("D"), 202403, 2, QStringLiteral("ｴ"), QStringLiteral("131016"));
    statement(QStringLiteral("E"), 202404, 2, QStringLiteral("ｵ"), QStringLiteral("131016"), false, true);
    statement(QStringLiteral("F"), 202404, 2, QStringLiteral("ｶ"), QStringLiteral("131016"), true, false);
    error(QStringLiteral("B"), 202404, 2, 5001, 1, QStringLiteral("要介護状態区分"));
    error(QStringLiteral("A"), 202404, 2, 8062, 1, QString());
    error(QStringLiteral("A"), 202404, 2, 5001, 2, QStringLiteral("認定有効期間"));
    error(QStringLiteral("C"), 202404, 73, 5001, 1, QStringLiteral("項目"));
    error(QStringLiteral("D"), 202403, 2, 5001, 1, QStringLiteral("項目"));
    error(QStringLiteral("E"), 202404, 2, 5001, 1, QStringLiteral("項目"));  // no recipient part
    error(QStringLiteral("F"), 202404, 2, 5001, 1, QStringLiteral("項目"));  // no claim header
    error(QStringLiteral("A"), 202404, 2, 5001, 1, QStringLiteral("項目"), false, 8);  // another office

    ErrorChecklist checklist;
    ASSERT_TRUE(loadErrorChecklist(query, request(), checklist));
    EXPECT_EQ(checklist.officeNumber, QStringLiteral("1370000007"));
    // By form, service month, kana and error number.
    EXPECT_EQ(keys(checklist), (QStringList{QStringLiteral("D:2:5001"), QStringLiteral("A:2:5001"),
                                            QStringLiteral("A:2:8062"), QStringLiteral("B:2:5001"),
                                            QStringLiteral("C:73:5001")}));
    // The flag marks a change of recipient: A's first line has it and A's second has not. D's line
    // has none although D is new, because nothing stands above the first line of the list.
    std::vector<bool> rules;
    for (const ErrorChecklistRow& row : checklist.rows)
        rules.push_back(row.ruleAbove);
    EXPECT_EQ(rules, (std::vector<bool>{false, true, false, true, true}));

    // The form filter works on the stored code and not on the printed number, so form 73 can be
    // asked for even though it has no number to print.
    ErrorChecklist oneForm;
    ASSERT_TRUE(loadErrorChecklist(query, request(73), oneForm));
    EXPECT_EQ(keys(oneForm), QStringList{QStringLiteral("C:73:5001")});

    const report::Document document = layOutErrorChecklist(checklist);
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.pageSize, QSizeF(297, 210));
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("QRSysData3")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")}));
    // Form 2 prints 様3. The last line is C's form 73, which has no form number, so its cell is
    // drawn but empty and the five cells still match the five lines.
    EXPECT_EQ(drawn(page, QStringLiteral("LSTBNG")),
              (QStringList{QStringLiteral("様3"), QStringLiteral("様3"), QStringLiteral("様3"), QStringLiteral("様3"),
                           QString()}));
    EXPECT_EQ(drawn(page, QStringLiteral("SVTNGT")).front(), QStringLiteral("令和6年3月"));
    // Index 3 is B's line. Its stored 13101 is filled up to six digits as 013101, while A's six
    // digits at index 1 stay as they are.
    EXPECT_EQ(drawn(page, QStringLiteral("HKNSBNG"))[3], QStringLiteral("013101"));
    EXPECT_EQ(drawn(page, QStringLiteral("HKNSBNG"))[1], QStringLiteral("131016"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlErrNaiyo"))[1], QStringLiteral("認定有効期間が設定されていません。"));
    // A's 8062 was logged without a text, so the cell starts with the space that
    // checklistErrorText puts in place of the item.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlErrNaiyo"))[2],
              QStringLiteral(" ") + TKaigoSeikyu::GetErrText(8062));
    EXPECT_EQ(drawn(page, QStringLiteral("IDBNG"))[1], zxcommon::fChrKeyPut(QStringLiteral("A")));
    EXPECT_EQ(drawn(page, QStringLiteral("氏名"))[1], QStringLiteral("氏名A"));
    EXPECT_EQ(drawn(page, QStringLiteral("QRLJgBng")), QStringList{QStringLiteral("事業所番号：1370000007")});
    EXPECT_EQ(drawn(page, QStringLiteral("QRLSkngt")), QStringList{QStringLiteral("請求年月：令和6年5月")});
    EXPECT_EQ(drawn(page, QStringLiteral("QRLJgmi")), QStringList{QStringLiteral("事業所名称：ケア本店")});
    // Made today, at this time of day.
    const QDate today = QDate::currentDate();
    QString era, year, month, day, letter;
    // The date goes in as one number, year * 10000 + month * 100 + day, so 7 May 2024 would be
    // 20240507. The expected text is put together from the parts handed back, which keeps the
    // check free of a fixed era.
    ASSERT_TRUE(zxcommon::fIntToWareki(today.year() * 10000 + today.month() * 100 + today.day(), era, year, month, day,
                                       letter));
    const QString created = drawn(page, QStringLiteral("QRLSksib")).join(QString());
    EXPECT_TRUE(created.startsWith(QStringLiteral("作成日時：") + era + year + QStringLiteral("年") + month
                                   + QStringLiteral("月") + day + QStringLiteral("日 ")))
        << created.toStdString();
    // The time changes from run to run, so the last eight characters need only read as a valid
    // hh:mm:ss.
    EXPECT_TRUE(QTime::fromString(created.right(8), QStringLiteral("hh:mm:ss")).isValid()) << created.toStdString();
    // Rules over the second, fourth and fifth lines only.
    const report::PageItem* first = page.itemsNamed(QStringLiteral("QRSysData3")).front();
    // The line height is measured from the first two line numbers, not written here as a constant,
    // so the rule checks still hold if the height of the lines changes.
    const qreal rowHeight = page.itemsNamed(QStringLiteral("QRSysData3"))[1]->rect.top() - first->rect.top();
    const std::vector<qreal> tops = ruleTops(page);
    ASSERT_EQ(tops.size(), 3u);
    // A rule lies on the top edge of its line: the second, fourth and fifth lines start one, three
    // and four line heights below the first.
    EXPECT_NEAR(tops[0], first->rect.top() + rowHeight, 0.01);
    EXPECT_NEAR(tops[1], first->rect.top() + 3 * rowHeight, 0.01);
    EXPECT_NEAR(tops[2], first->rect.top() + 4 * rowHeight, 0.01);

    // Read back from the PDF.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("checklist.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    // The last argument, "-", makes pdftotext write to its standard output. Reading the words back
    // shows that the Japanese text can be extracted from the file and is not there as mere shapes.
    const QString text = report::testing::runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                                  QStringLiteral("-")});
    for (const char* expected : {"データエラーチェックリスト", "1370000007", "認定有効期間が設定されていません。",
                                 "013101", "様3", "1 ページ", "ｴﾗｰ内容"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // At 150 dpi the page is 1754 by 1240 pixels. Sampled at each fourth pixel both ways that
    // makes 439 * 310 = 136090 dots, of which more than 500 must be dark.
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("checklist56"), QStringLiteral("RKR00365")), 500);
}

// S has no claim header and is still listed, whereas F, in the same state in the regular tables,
// was left out above. R stands in the regular tables to show that neither request picks up the
// other's rows.
TEST_P(ErrorChecklistLoad, TheShortStayTablesAreReadWithoutTheClaimHeaders)
{
    statement(QStringLiteral("S"), 202404, 2, QStringLiteral("ｻ"), QStringLiteral("131016"), true, false, true);
    error(QStringLiteral("S"), 202404, 2, 5001, 1, QStringLiteral("項目"), true);
    statement(QStringLiteral("R"), 202404, 2, QStringLiteral("ﾗ"), QStringLiteral("131016"));
    error(QStringLiteral("R"), 202404, 2, 5001, 1, QStringLiteral("項目"));
    ErrorChecklist twin;
    ASSERT_TRUE(loadErrorChecklist(query, request(-1, 1), twin));
    EXPECT_EQ(keys(twin), QStringList{QStringLiteral("S:2:5001")});
    ErrorChecklist regular;
    ASSERT_TRUE(loadErrorChecklist(query, request(), regular));
    EXPECT_EQ(keys(regular), QStringList{QStringLiteral("R:2:5001")});
}

TEST_P(ErrorChecklistLoad, TwentyFourLinesAPageNumberedOnAcrossPages)
{
    // Two errors for each of 25 recipients and one more for the first make 51 lines, which fill
    // pages of 24, 24 and 3.
    constexpr int recipients = 25;
    for (int r = 0; r < recipients; ++r) {
        // The number is filled up to two digits in both the id and the kana, so sorting by kana as
        // text gives the counting order: ｶﾅ02 comes before ｶﾅ10.
        const QString id = QStringLiteral("P%1").arg(r, 2, 10, QLatin1Char('0'));
        statement(id, 202404, 1, QStringLiteral("ｶﾅ%1").arg(r, 2, 10, QLatin1Char('0')), QStringLiteral("131016"));
        error(id, 202404, 1, 5001, 1, QStringLiteral("項目"));
        error(id, 202404, 1, 8061, 1, QString());
    }
    // A third line for the first recipient: the first page ends inside recipient 11.
    error(QStringLiteral("P00"), 202404, 1, 8062, 1, QString());
    testing::RecordingOutput output;
    ASSERT_TRUE(pShowRKR00365(database(), request(), output));
    EXPECT_TRUE(output.printed.empty());
    ASSERT_EQ(output.previewed.size(), 1u);
    const report::Document& document = output.previewed.front();
    const int lines = recipients * 2 + 1;
    ASSERT_EQ(document.pages.size(), 3u);
    // Runs on across the pages. Before the third page it stands at 48, so min(24, 51 - 48) expects
    // 3 lines there.
    int number = 0;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const report::Page& page = document.pages[p];
        const QStringList numbers = drawn(page, QStringLiteral("QRSysData3"));
        const int expected = std::min(kChecklistRowsPerPage, lines - number);
        ASSERT_EQ(numbers.size(), expected) << p;
        for (const QString& n : numbers)
            EXPECT_EQ(n, QString::number(++number)) << p;
        EXPECT_EQ(drawn(page, QStringLiteral("QRSysData2")), QStringList{QStringLiteral("%1 ページ").arg(p + 1)});
        // Every page carries the header.
        EXPECT_EQ(drawn(page, QStringLiteral("QRLTitle")), QStringList{QStringLiteral("データエラーチェックリスト")});
    }
    // The second page goes on with the second line of recipient 11: no rule over it.
    EXPECT_EQ(drawn(document.pages[0], QStringLiteral("IDBNG")).back(), zxcommon::fChrKeyPut(QStringLiteral("P11")));
    EXPECT_EQ(drawn(document.pages[1], QStringLiteral("IDBNG")).front(), zxcommon::fChrKeyPut(QStringLiteral("P11")));
    EXPECT_EQ(ruleTops(document.pages[1]).size(), 12u);
    const qreal firstTop = document.pages[1].itemsNamed(QStringLiteral("QRSysData3")).front()->rect.top();
    for (const qreal top : ruleTops(document.pages[1]))
        EXPECT_GT(top, firstTop + 0.01);
    // A list that could be shown leaves no message, neither of failure nor of emptiness.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ErrorChecklistLoad, WithNoLoggedErrorTheEmptyListIsToldAndNothingPreviewed)
{
    statement(QStringLiteral("A"), 202404, 2, QStringLiteral("ｱ"), QStringLiteral("131016"));
    error(QStringLiteral("A"), 202404, 2, 5001, 1, QStringLiteral("項目"));
    // Three ways to find nothing although an error is logged: a form without errors, a later claim
    // month, and an office that has neither claims nor a row in the master table. The last must
    // also end in the message for an empty list.
    const ErrorChecklistRequest requests[] = {request(3), {7, QString(), 202406, -1, 0}, {9, QString(), 202405, -1, 0}};
    for (const ErrorChecklistRequest& r : requests) {
        // Cleared for each request, since the check below counts exactly one message.
        messages.clear();
        testing::RecordingOutput output;
        EXPECT_FALSE(pShowRKR00365(database(), r, output));
        EXPECT_TRUE(output.previewed.empty());
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().caption, QStringLiteral("データエラーチェックリスト"));
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

// A read that fails must not pass for an empty list. The message names the table that could not be
// read, and the wording for the empty list must not appear in it.
TEST_P(ErrorChecklistLoad, AFailedReadIsShownAndNothingPreviewed)
{
    statement(QStringLiteral("A"), 202404, 2, QStringLiteral("ｱ"), QStringLiteral("131016"));
    exec(QStringLiteral("drop table RECEIPT.利用者エラーログ"));
    testing::RecordingOutput output;
    EXPECT_FALSE(pShowRKR00365(database(), request(), output));
    EXPECT_TRUE(output.previewed.empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("利用者エラーログ")));
    EXPECT_FALSE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷")));
}

TEST(ErrorChecklistRules, ALongErrorTextStaysInItsCellOnTwoLines)
{
    // The row is built by hand, so this test needs no database and runs once, not once for each
    // engine.
    ErrorChecklist checklist;
    checklist.claimYM = 202405;
    ErrorChecklistRow row;
    row.serviceYM = 202404;
    row.errorNo = 5001;
    // With ten characters the whole text fits. The longer ones bring the limit of two lines into
    // play, 400 far beyond what a cell could hold.
    for (const int length : {10, 60, 400}) {
        row.loggedText = QString(length, QChar(0x9805));  // 項
        checklist.rows = {row};
        const report::Document document = layOutErrorChecklist(checklist);
        const report::Page& page = document.pages.front();
        const report::PageItem* text = page.itemsNamed(QStringLiteral("qrlErrNaiyo")).front();
        const report::PageItem* insurer = page.itemsNamed(QStringLiteral("HKNSBNG")).front();
        const report::PageItem* number = page.itemsNamed(QStringLiteral("QRSysData3")).front();
        const report::TextMetrics metrics;
        EXPECT_LE(text->lines.size(), 2) << length;
        // The insurer column is the next one to the right, so its left edge is the limit for each
        // piece. The width is measured in the item's own font, which still holds if the layout
        // chose a smaller one.
        for (const QString& piece : text->lines)
            EXPECT_LE(metrics.width(text->font, piece), insurer->rect.left() - text->rect.left()) << length;
        // The line number's cell gives the bottom of the row. Text reaching below it would run
        // into the next line of the list.
        EXPECT_LE(text->rect.top() + text->lineHeight * text->lines.size(), number->rect.bottom() + 0.01) << length;
        const QString joined = text->lines.join(QString());
        // For the longer texts just the first ten characters are required, so their end may be
        // cut. The text of ten must come through whole, with its fixed sentence.
        EXPECT_TRUE(joined.startsWith(QString(std::min(length, 10), QChar(0x9805)))) << length;
        if (length == 10) {
            EXPECT_EQ(joined, row.loggedText + TKaigoSeikyu::GetErrText(5001));
        }
        if (length == 400) {
            EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("checklist56"), QStringLiteral("RKR00365-long")),
                      200);
        }
    }
}

// Runs the ErrorChecklistLoad tests once for each engine that testEngines() gives, with the engine
// in the test's name. The plain rule tests are not repeated.
INSTANTIATE_TEST_SUITE_P(Engines, ErrorChecklistLoad, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimdocuments
