// The print entry on both engines: the heading of the office's prefecture, a failed read
// that prints nothing, and the print modes choosing preview or printer.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "modules/claims/statementforms/StatementPrint.h"

#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace statementforms {
namespace {

using testing::RecordingOutput;

// Reads the first page only. The document must have a page, so callers first assert that something
// was printed or previewed.
QStringList pageTexts(const report::Document& document)
{
    return document.pages.front().texts();
}

// Runs each test on a database prepared with five offices, with messages captured instead of
// shown. The forms get a loader of the test's own, so no statement tables are needed and the key
// passed to the loader can be checked.
class PrintEntryTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base set-up returns only from that function. Without this check the
        // statements below would still run after the engine had been skipped.
        if (IsSkipped())
            return;
        // The rows cover the kinds of office number the heading lookup must handle: full numbers,
        // one that is too short and a null. Office 99 is left out so that a missing row can be
        // tested.
        exec(QStringLiteral("create table BASIC.事業所マスタ (事業所ＣＤ number(10), 事業所番号 varchar2(10 char))"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (1, '3012345678')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (2, '1312345678')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (3, '123')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (4, null)"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ values (5, '2512345678')"));
    }

    void exec(const QString& sql)
    {
        db::Query query(database());
        query.setSql(sql);
        query.execute();
    }

    // Form 2 with a loader that hands over a statement of the request's office.
    // Form 2 whose statement has `payers` payer groups, a page each.
    FormDefinition form2(bool loads, int payers = 1)
    {
        // A copy of the definition, so replacing the loader does not change the form that other
        // tests use.
        FormDefinition form = formRKR00310();
        // The loader captures the fixture by pointer, so the returned form must not be used after
        // the test ends.
        form.load = [this, loads, payers](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&,
                                          const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            // Stored before the result is decided, so the key can be checked whatever the loader
            // returns.
            loadedKey = key;
            statement.Riyosya.HihokenNo = QStringLiteral("0000000042");
            // The statement is filled even when the loader then reports failure. A caller that
            // judged by the content instead of the result would print it.
            for (int i = 0; i < payers; ++i)
                statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
            return loads;
        };
        return form;
    }

    THokenInfo hoken;
    TMasterInfo master;
    // Holds the key of the latest load and is not reset between prints within a test.
    TMeisaiLoadKey loadedKey;
    ui::ScriptedMessageService messages;
    // Declared after messages because members are destroyed in reverse order: the service must
    // still exist when the guard ends.
    ui::ScopedMessageService guard{messages};
};

// Checks the lookup alone first, then the heading it leads to on a printed form.
TEST_P(PrintEntryTest, OfficeNumberPicksTheHeading)
{
    // The numbers starting with 13 and 25 give those two digits, while the one starting with 30
    // gives 1, so the result is not simply the first two digits. A short number, a null and an
    // unknown office all give 0.
    const struct {
        int office;
        int prefecture;
    } cases[] = {{1, 1}, {2, 13}, {3, 0}, {4, 0}, {5, 25}, {99, 0}};
    db::Query query(database());
    for (const auto& c : cases) {
        // None of the cases expects -1, so a lookup that succeeded without setting the result
        // would be noticed.
        int prefecture = -1;
        ASSERT_TRUE(officePrefecture(query, c.office, prefecture)) << c.office;
        EXPECT_EQ(prefecture, c.prefecture) << c.office;
    }
    // An unusable or missing office number is not a failure: the lookup returned true and nothing
    // is told to the user.
    EXPECT_TRUE(messages.messages().empty());

    // On the form: 13 has no heading of its own and prints the default one; 25 its box.
    const struct {
        int office;
        const char* heading;
        const char* absent;
    } forms[] = {{2, "様式第二", "7131"}, {5, "7131", "(7131)"}, {1, "様式第二", "7131"}};
    // The texts are compared as whole items, so for office 5 the heading 7131 and the absent
    // (7131) are different entries.
    for (const auto& f : forms) {
        RecordingOutput output;
        StatementRequest request;
        request.jigyosyoCD = f.office;
        ASSERT_TRUE(printStatement(form2(true), database(), {hoken, master}, request, output));
        ASSERT_EQ(output.previewed.size(), 1u);
        const QStringList texts = pageTexts(output.previewed.front());
        EXPECT_TRUE(texts.contains(QString::fromUtf8(f.heading))) << f.office;
        EXPECT_FALSE(texts.contains(QString::fromUtf8(f.absent))) << f.office;
    }
}

// Covers the two reads that can fail, the statement itself and the office. Print mode 1 is used,
// so a wrong result would reach the printer.
TEST_P(PrintEntryTest, AFailedReadPrintsNothing)
{
    RecordingOutput output;
    StatementRequest request;
    request.jigyosyoCD = 1;
    request.printMode = 1;
    EXPECT_FALSE(printStatement(form2(false), database(), {hoken, master}, request, output));
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.previewed.empty());

    // The office cannot be read: a failure shown to the user, not the default heading.
    exec(QStringLiteral("drop table BASIC.事業所マスタ"));
    // The loader succeeds this time, so the missing office table is the only reason for the
    // failure.
    EXPECT_FALSE(printStatement(form2(true), database(), {hoken, master}, request, output));
    EXPECT_TRUE(output.printed.empty());
    // The messages are not cleared between the two prints, so this count of one covers both.
    ASSERT_EQ(messages.messages().size(), 1u);
    // The 7 is an arbitrary starting value. A failed lookup must return false and leave it as it
    // was.
    int prefecture = 7;
    db::Query query(database());
    EXPECT_FALSE(officePrefecture(query, 1, prefecture));
    EXPECT_EQ(prefecture, 7);
}

// The programme's form tells a check of municipality-managed services that cannot be read
// (here: no summary table) and still prints, with its rate: a blank rate box would read as a
// service the municipality manages.
TEST_P(PrintEntryTest, AFailedMunicipalityCheckIsToldAndPrintsTheRate)
{
    // A local copy with a loader that returns a complete sample statement, so the check of the
    // municipality is the only read that fails.
    FormDefinition form = formRKR00920();
    form.load = [](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&, const TMeisaiLoadKey&,
                   THknRepKyotaku& statement) {
        statement = testing::sampleStatement();
        testing::addPayer(statement, {}, {});
        return true;
    };
    // A precondition of the test: on a form that did not ask for this check, the missing table
    // would go unnoticed and the test would prove nothing.
    ASSERT_TRUE(form.readsMunicipalityManagement);
    RecordingOutput output;
    StatementRequest request;
    request.jigyosyoCD = 1;
    request.serviceYM = 201804;
    request.seikyuYM = 201805;
    ASSERT_TRUE(printStatement(form, database(), {hoken, master}, request, output));
    ASSERT_EQ(output.previewed.size(), 1u);
    // Kept as text and compared with the second print below, so the test does not depend on the
    // rate the sample statement happens to give.
    const QString printedRate = testing::drawnDigits(output.previewed.front().pages.front(), QStringLiteral("hokenRitu"));
    EXPECT_FALSE(printedRate.isEmpty());
    EXPECT_EQ(messages.messages().size(), 1u) << "the failed read is told";

    // Read, with no summary row of a municipality-managed kind: the rate prints.
    exec(QStringLiteral("create table RECEIPT.集計情報 (請求年月 number(6), サービス提供年月 number(6), 事業所ＣＤ number(10),"
                        " ＩＤ番号 varchar2(15), 様式ＣＤ number(5), 被保険者番号 varchar2(10), 市町村ＣＤ number(6),"
                        " サービス種類コード varchar2(2))"));
    ASSERT_TRUE(printStatement(form, database(), {hoken, master}, request, output));
    // The output object is reused, so the previews add up and the latest one is at the back.
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(testing::drawnDigits(output.previewed.back().pages.front(), QStringLiteral("hokenRitu")), printedRate);
    // The count is still the one from the first print: a check that could be read adds no message.
    EXPECT_EQ(messages.messages().size(), 1u);
}

// Odd modes go to the printer and even ones to the preview. Each following pair adds a mark: none
// for 0 and 1, one for 2 and 3, another for 4 and 5.
TEST_P(PrintEntryTest, PrintModesChooseOutputAndMark)
{
    const struct {
        int mode;
        bool printed;
        const char* mark;
    } cases[] = {{0, false, nullptr}, {1, true, nullptr}, {2, false, "モニタ印刷"}, {3, true, "モニタ印刷"},
                 {4, false, "試算用"},  {5, true, "試算用"}};
    for (const auto& c : cases) {
        RecordingOutput output;
        StatementRequest request;
        request.riyosyaID = QStringLiteral("R1");
        request.jigyosyoCD = 2;
        // The claim month and the service month differ, so the key check below shows that the
        // loader receives the service month, 200504.
        request.seikyuYM = 200505;
        request.serviceYM = 200504;
        request.printMode = c.mode;
        request.copies = 3;
        ASSERT_TRUE(printStatement(form2(true), database(), {hoken, master}, request, output)) << c.mode;
        // Both lists are checked in each mode, so a document sent to printer and preview at once
        // would fail. This also guarantees the element that front() takes below.
        ASSERT_EQ(output.printed.size(), c.printed ? 1u : 0u) << c.mode;
        ASSERT_EQ(output.previewed.size(), c.printed ? 0u : 1u) << c.mode;
        // The number of copies must reach the output for a preview as well as for a print.
        EXPECT_EQ(output.lastCopies, 3);
        const QStringList texts = pageTexts(c.printed ? output.printed.front() : output.previewed.front());
        // Both marks are tested in each mode, so a mode with one mark must not carry the other.
        // The null test comes first because modes 0 and 1 have no mark.
        EXPECT_EQ(texts.contains(QStringLiteral("モニタ印刷")), c.mark && QString::fromUtf8(c.mark) == u"モニタ印刷");
        EXPECT_EQ(texts.contains(QStringLiteral("試算用")), c.mark && QString::fromUtf8(c.mark) == u"試算用");
        // The request sets no form code, so the 1 in the key comes from the form.
        EXPECT_EQ(loadedKey.YosikiCD, 1);
        EXPECT_EQ(loadedKey.RiyosyaID, QStringLiteral("R1"));
        EXPECT_EQ(loadedKey.TeikyoYM, 200504);
        EXPECT_EQ(loadedKey.TankiFlag, 0);
    }
}

// A form of two variants loads and prints the statement of the request's form code.
TEST_P(PrintEntryTest, FormCodeChoosesTheVariant)
{
    // Code 0 falls back to variant 2. The last two cases load the same variant 32 but expect
    // different titles, because the preventive title depends on the service month too: it appears
    // for 200604 and not for 200603.
    const struct {
        int yosikiCD;
        int serviceYM;
        int loaded;
        const char* title;
    } cases[] = {{0, 200604, 2, "居宅サービス介護給付費明細書"},
                 {2, 200604, 2, "居宅サービス介護給付費明細書"},
                 {32, 200604, 32, "介護予防サービス介護給付費明細書"},
                 {32, 200603, 32, "居宅サービス介護給付費明細書"}};
    for (const auto& c : cases) {
        FormDefinition form = formRKR00611();
        // This form needs its own loader, since form2 replaces the one of another form. It records
        // the key in the same way.
        form.load = [this](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&, const TMeisaiLoadKey& key,
                           THknRepKyotaku& statement) {
            loadedKey = key;
            statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
            return true;
        };
        RecordingOutput output;
        StatementRequest request;
        request.jigyosyoCD = 2;
        request.serviceYM = c.serviceYM;
        request.yosikiCD = c.yosikiCD;
        ASSERT_TRUE(printStatement(form, database(), {hoken, master}, request, output));
        // The loaded code is checked apart from the title because for 200603 the title alone would
        // not tell variant 32 from variant 2.
        EXPECT_EQ(loadedKey.YosikiCD, c.loaded) << c.yosikiCD;
        ASSERT_EQ(output.previewed.size(), 1u);
        EXPECT_TRUE(pageTexts(output.previewed.front()).contains(QString::fromUtf8(c.title))) << c.yosikiCD << " " << c.serviceYM;
    }
    // A form of one variant keeps its own code.
    RecordingOutput output;
    StatementRequest request;
    request.jigyosyoCD = 2;
    ASSERT_TRUE(printStatement(form2(true), database(), {hoken, master}, request, output));
    EXPECT_EQ(loadedKey.YosikiCD, formRKR00310().yosikiCD);
}

// A printed statement carries its form's rules as one picture; a previewed one as lines.
TEST_P(PrintEntryTest, PrintedFormsCarryTheirRulesAsOnePicture)
{
    // Two preview modes and two printer modes, with and without a mark. The single payer group
    // gives one page, which is below the number of pages at which a picture is used.
    for (const int mode : {0, 1, 2, 3}) {
        RecordingOutput output;
        StatementRequest request;
        request.jigyosyoCD = 2;
        request.printMode = mode;
        ASSERT_TRUE(printStatement(form2(true), database(), {hoken, master}, request, output));
        const bool printed = mode == 1 || mode == 3;
        ASSERT_EQ(output.printed.size(), printed ? 1u : 0u) << mode;
        // A reference into the output object, which lives until the end of this round of the loop.
        const report::Document& document = printed ? output.printed.front() : output.previewed.front();
        // One page carries its rules as lines, printed or not.
        EXPECT_EQ(testing::picturesOn(document.pages.front()), 0) << mode;
        EXPECT_TRUE(pageTexts(document).contains(QStringLiteral("様式第二"))) << mode;
    }
}

// Tests both sides of the limit: one page fewer than kRulesPicturePages prints lines, exactly that
// many prints a picture. The preview keeps lines even at the limit.
TEST_P(PrintEntryTest, ALongPrintCarriesItsRulesAsOnePictureAShortOneAsLines)
{
    const struct {
        int payers;
        int mode;
        int pictures;
    } cases[] = {{kRulesPicturePages - 1, 1, 0}, {kRulesPicturePages, 1, 1}, {kRulesPicturePages, 3, 1},
                 {kRulesPicturePages, 0, 0}};
    for (const auto& c : cases) {
        RecordingOutput output;
        StatementRequest request;
        request.jigyosyoCD = 2;
        request.printMode = c.mode;
        ASSERT_TRUE(printStatement(form2(true, c.payers), database(), {hoken, master}, request, output));
        const report::Document& document = c.mode == 0 ? output.previewed.front() : output.printed.front();
        // Each payer group takes a page of its own, so this confirms that the case really has the
        // number of pages it is meant to test.
        ASSERT_EQ(document.pageCount(), c.payers) << c.payers << " " << c.mode;
        // Every page shares the one picture.
        for (const report::Page& page : document.pages)
            EXPECT_EQ(testing::picturesOn(page), c.pictures) << c.payers << " " << c.mode;
        // Compares the pointers and not the content: the first and last page must use the same
        // background object, not equal copies.
        EXPECT_EQ(document.pages.front().background, document.pages.back().background);
        EXPECT_TRUE(pageTexts(document).contains(QStringLiteral("様式第二"))) << c.payers;
    }
}

// Runs every test of the fixture once for each database engine in the list.
INSTANTIATE_TEST_SUITE_P(Engines, PrintEntryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms

namespace statementforms {
namespace {

// Answers like a person who cancels: no printer set up and no file name. Tests can open a preview
// without waiting for input, and a test that needs one answer overrides that method alone.
class NoDialogs : public report::PreviewDialogs {
public:
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
};

// Checks that a preview takes over the copies and the title, and that an unknown printer name does
// not stop it.
TEST(QtStatementOutputTest, PreviewShowsTheStatementWithItsCopies)
{
    // Declared before the output, so the dialogs outlive the object they are passed to.
    NoDialogs dialogs;
    QtStatementOutput output(QStringLiteral("no such printer"), dialogs);
    THknRepKyotaku statement;
    statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
    StatementFormPrinter printer(formRKR00310());
    output.preview(printer.layOut(statement, {}), 3);
    ASSERT_NE(output.window(), nullptr);
    EXPECT_EQ(output.window()->document().pageCount(), 1);
    EXPECT_EQ(output.window()->printer().copyCount(), 3);
    EXPECT_EQ(output.window()->windowTitle(), QStringLiteral("居宅　様式２"));
    // A printer the system does not have leaves the default printer chosen.
    EXPECT_NE(output.window()->printer().printerName(), QStringLiteral("no such printer"));
}

TEST(QtStatementOutputTest, ThePreviewOpensAboveTheModalFormThatAskedForIt)
{
    // Every form of the system is application-modal: a preview that is not one of its windows
    // stands behind it and gets no input until the form ends.
    QDialog caller;
    caller.setWindowModality(Qt::ApplicationModal);
    caller.show();
    // Waits until the caller is really on screen, so that a modal form is open when the preview is
    // created.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caller));

    NoDialogs dialogs;
    QtStatementOutput output(QString(), dialogs);
    THknRepKyotaku statement;
    statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
    StatementFormPrinter printer(formRKR00310());
    output.preview(printer.layOut(statement, {}), 1);
    report::PreviewWindow* preview = output.window();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    // A widget has no window handle until its native window exists, so this is checked before the
    // handle is used.
    ASSERT_NE(preview->windowHandle(), nullptr);
    // The transient parent tells the window system which window the preview belongs to. It must be
    // the calling form for the preview to stand above it and receive input.
    EXPECT_EQ(preview->windowHandle()->transientParent(), caller.windowHandle());
}

// Runs the same print twice, once with a file chosen and once cancelled. The result, the message
// list and the folder are checked in both.
TEST(QtStatementOutputTest, APrintWithoutAPrinterAsksTheDialogWhichOffersAPdfFile)
{
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService installed(messages);
    const report::testing::PdfPrinters none;
    struct Case {
        const char* name;
        bool chooseFile; // false: the person cancels the dialog
    };
    const Case cases[] = {
        {"a PDF file chosen", true},
        {"the dialog cancelled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message service is shared by both cases, so what an earlier case left must go first.
        messages.clear();
        // A new folder for each case, so the cancelled one can check that no file at all was
        // written.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("明細書.pdf"));
        // An empty path stands for the cancelled dialog.
        report::testing::PdfFileDialog dialog(c.chooseFile ? file : QString());
        NoDialogs dialogs;
        // The printer the report names is not on the machine either.
        QtStatementOutput output(QStringLiteral("no such printer"), dialogs);
        THknRepKyotaku statement;
        statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
        StatementFormPrinter printer(formRKR00310());
        report::Document document = printer.layOut(statement, {});
        // Counted before the print because the document is moved into it and must not be read
        // afterwards.
        const int pages = document.pageCount();
        EXPECT_EQ(output.print(std::move(document), 1), c.chooseFile);
        // The dialog comes up once in both cases; cancelling must not make it ask again.
        EXPECT_EQ(dialog.Asked, 1);
        // Cancelling is the person's choice: nothing to tell.
        EXPECT_TRUE(messages.messages().empty());
        if (c.chooseFile)
            EXPECT_EQ(report::testing::pdfPageCount(file), pages);
        else
            EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

// The text of a statement's preview is offered to be opened once it is written.
TEST(QtStatementOutputTest, TheTextButtonWritesTheStatementAndOffersToOpenIt)
{
    ui::ScriptedMessageService messages;
    const ui::ScopedMessageService installed(messages);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("明細書.txt"));
    // Replaces only the file name answer; setting up a printer is still refused by the base class.
    class TextFileDialogs : public NoDialogs {
    public:
        explicit TextFileDialogs(QString path)
            : m_path(std::move(path))
        {
        }
        QString textFileName(const QString&, QWidget*) override { return m_path; }

    private:
        QString m_path;
    } dialogs(file);
    QtStatementOutput output(QString(), dialogs);
    THknRepKyotaku statement;
    statement.KohiBetu.push_back(std::make_unique<THknRepKohiBetu>());
    StatementFormPrinter printer(formRKR00310());
    output.preview(printer.layOut(statement, {}), 1);
    ASSERT_NE(output.window(), nullptr);
    // The answer must be queued before the text is written, because the question comes up inside
    // that call. Answering No keeps the test from opening an editor.
    messages.queueAnswer(ui::MessageAnswer::No);
    ASSERT_TRUE(output.window()->writeTextOutput());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file is read back as UTF-8 and must contain the form's heading, which shows that the
    // statement's text was written and not just an empty file.
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains(QStringLiteral("様式第二")));
    // The offer to open the file must be the only message; its wording is checked next.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("保存したテキストファイルをメモ帳で開きますか？"));
    output.window()->close();
}

} // namespace
} // namespace statementforms
