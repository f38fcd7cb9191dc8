// A batch run over the ticked rows of a tab: exporting into the month's folder tree by
// addressee and recipient (unnamed physicians in "未設定" and counted, history numbers in
// the file names, letters of other kinds directly in the letters' folder), the output
// choice, a missing template reported with the run going on, a cancelled run keeping
// what was done, the folder opened afterwards or the warning when nothing was saved, and
// printing to PDF read back.

#include "modules/nursing/nursingbatchprint/BatchOutput.h"
#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/report/tests/Poppler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace batchprinttest;
using namespace nursingbatchprint;

// Points into the source tree given at build time, so the runs fill the real templates and a
// renamed or removed one makes these tests fail.
QString shippedTemplates()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

// Each test runs a tab's ticked rows through pBatchRun with callbacks that record the labels and
// opened folders instead of showing a progress dialog or a file manager. Ticking is simulated by
// passing the wanted rows directly.
class BatchRunTest : public zxtest::OnEngines<BatchPrintHost> {
protected:
    void SetUp() override
    {
        BatchPrintHost::SetUp();
        if (IsSkipped())
            return;
        // Institution 5 has no physician in the masters: its physician has no name.
        plan(1, 1, 202404, 5, false);
        plan(2, 1, 202404, 10, false);
        plan(2, 2, 202404, 10, false);
        // The two plans of March carry reports. The run for April takes the plans of April and the
        // reports of March, so these show up as 訪問看護報告書 with history numbers 2 and 3, while their
        // plans are not exported.
        plan(1, 2, 202403, 0, true);
        plan(2, 3, 202403, 20, true);
        letter(1, 1, QStringLiteral("1"), QStringLiteral("東市 "));
        letter(2, 1, QStringLiteral("2"), QStringLiteral("中央保健所"));
        officeMonth(screen);
        // The setting keeps the address of the fixture's key, so the key has to live as long as
        // any run using the setting.
        setting.ScreenKey = &screen;
        setting.TemplateFolder = shippedTemplates();
        setting.OutputFolder = out.path() + QStringLiteral("/");
        setting.Kind = BatchOutputKind::Export;
    }

    template <class View>
    void load(View& view, bool latestOnly = true)
    {
        // The view gets the same key as the setting, so the rows listed and the folder of the
        // month belong together. The assertion leaves only this helper when it fails; the calling
        // test goes on.
        view.OpenKeyAssign(&screen);
        view.CIsSaisinOnly->SetValue(latestOnly);
        ASSERT_TRUE(view.LoadFromDB());
    }

    // Collects the first ACount rows through the view's accessor, given as a member pointer
    // because each view names it differently. The pointers are borrowed, so the view must outlive
    // the run.
    template <class List, class Item>
    static std::vector<const TZXBasic*> all(const List& AList, Item* (List::*AItem)(int) const, int ACount)
    {
        std::vector<const TZXBasic*> items;
        for (int index = 0; index < ACount; ++index)
            items.push_back((AList.*AItem)(index));
        return items;
    }

    // Runs and returns the files below the output folder, relative to it, sorted.
    QStringList run(BatchTab tab, const std::vector<const TZXBasic*>& ticked, int cancelAt = -1)
    {
        // The label callback answers whether to go on. cancelAt counts from zero, so 3 refuses the
        // fourth label, and the default of -1 matches no step.
        TZLBatchOutput output(setting);
        int step = 0;
        pBatchRun(output, setting, tab, ticked,
                  [&](const QString& label) {
                      labels << label;
                      return step++ != cancelAt;
                  },
                  [&](const QString& folder) {
                      opened << folder;
                      return true;
                  });
        // Lists everything below the output folder, including files left by an earlier run in the
        // same test; a test that needs a fresh result removes the folder first. Sorting makes the
        // comparison independent of the file system's order.
        QStringList files;
        for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(out.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    TZXOpenKey screen;
    QTemporaryDir out;
    BatchOutputSetting setting;
    // Labels and opened folders add up over the runs of one test, so tests clear them before
    // checking a later run.
    QStringList labels;
    QStringList opened;
};

TEST_P(BatchRunTest, PhysiciansDocumentsAreExportedIntoNumberedFoldersWithUnnamedOnesInTheFolderOfNoName)
{
    TZLPrintSyujiiListView view;
    load(view);
    // The four rows are the unnamed physician of institution 5, physicians 10 and 20, and the row
    // for plans without an institution. Recipient 2 has two April plans to physician 10, but with
    // the latest only just history 2 is exported.
    ASSERT_EQ(view.PrintSyujiiList->Count(), 4);
    const QStringList files = run(BatchTab::Syujii, all(view, &TZLPrintSyujiiListView::Syujii, 4));
    const QString tab = QStringLiteral("令和6年4月/計画書報告書（主治医宛）/");
    // The expected order is that of the sorted paths, not of the run. The unnamed physician comes
    // first in the run and takes number 1 without showing it, so physician 10 gets folder 2 and
    // physician 20 folder 3. Both rows without a name share 未設定.
    EXPECT_EQ(files, (QStringList{tab + QStringLiteral("2医師10 一/0000000002_姓2 名様_訪問看護計画書_2.xls"),
                                  tab + QStringLiteral("3医師20 一/0000000002_姓2 名様_訪問看護報告書_3.xls"),
                                  tab + QStringLiteral("未設定/0000000001_姓1 名様_訪問看護報告書_2.xls"),
                                  tab + QStringLiteral("未設定/0000000001_姓1 名様_訪問看護計画書_1.xls")}))
        << files.join(QLatin1Char('\n')).toStdString();
    // The tab's folder is opened once for the whole run, not once per physician, and its path has
    // no closing slash.
    EXPECT_EQ(opened, QStringList{out.path() + QStringLiteral("/") + tab.chopped(1)});
    EXPECT_EQ(labels.first(), QStringLiteral("[主治医] <未設定> のデータ処理を行っています"));
    EXPECT_TRUE(labels.contains(QStringLiteral("[主治医]医師10 一様のデータ処理を行っています")));
    EXPECT_TRUE(labels.contains(QStringLiteral("姓2 名様のデータ処理を行っています")));
    EXPECT_TRUE(host.messages().messages().empty());

    // The workbook holds the plan of its recipient.
    const QString workbook = QDir(out.path()).filePath(files[0]);
    QStringList cells;
    for (const QStringList& row : office::testing::sheetAsRead(workbook))
        cells << row.join(QLatin1Char('|'));
    EXPECT_TRUE(cells.join(QLatin1Char('\n')).contains(QStringLiteral("姓2 名"))) << cells.join(QLatin1Char('\n')).toStdString();

    // Exporting again replaces the workbooks without a question.
    labels.clear();
    // Equal lists also show that the second run added no copies under other names.
    EXPECT_EQ(run(BatchTab::Syujii, all(view, &TZLPrintSyujiiListView::Syujii, 4)), files);
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(BatchRunTest, TheOutputChoiceWritesOnlyItsKindAndAPhysicianWithNothingToWriteStillCounts)
{
    TZLPrintSyujiiListView view;
    load(view);
    struct Case {
        const char* choice;
        const char* files;
    };
    const QString tab = QStringLiteral("令和6年4月/計画書報告書（主治医宛）/");
    // With plans chosen, physician 20 has nothing to write and gets no folder. With reports
    // chosen, physicians 1 and 2 of the run write nothing, yet physician 20 keeps number 3 rather
    // than moving up to 1.
    for (const Case& c : {Case{"1", "2医師10 一/0000000002_姓2 名様_訪問看護計画書_2.xls|"
                                    "未設定/0000000001_姓1 名様_訪問看護計画書_1.xls"},
                          Case{"2", "3医師20 一/0000000002_姓2 名様_訪問看護報告書_3.xls"}}) {
        SCOPED_TRACE(c.choice);
        QDir(out.path()).removeRecursively();
        // The removal takes away the output folder itself, so it is made again before the next
        // run.
        QDir().mkpath(out.path());
        setting.SyuturyokuNaiyo = QString::fromUtf8(c.choice);
        // The list is not const because the shared tab prefix is cut from its entries in place,
        // leaving the short paths of the table.
        QStringList files = run(BatchTab::Syujii, {view.Syujii(0), view.Syujii(1), view.Syujii(2)});
        EXPECT_EQ(files.replaceInStrings(tab, QString()).join(QLatin1Char('|')), QString::fromUtf8(c.files));
    }
    // Only physician 20 (reports) ticked with plans chosen: nothing is saved.
    QDir(out.path()).removeRecursively();
    setting.SyuturyokuNaiyo = QStringLiteral("1");
    opened.clear();
    // Listing a folder that does not exist yields no files, so the result is empty even if the run
    // did not create the output folder again.
    EXPECT_TRUE(run(BatchTab::Syujii, {view.Syujii(2)}).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // Nothing here clears the messages, so a count of one also shows that the two runs above,
    // which saved files, gave no warning.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("出力先フォルダが見つかりません"));
}

TEST(BatchFolders, AnAddresseeFolderNamesItsKindAndOtherKindsHaveNone)
{
    struct Case {
        const char* kind;
        const char* folder;
    };
    // The whole kind has to match: 12 gets no folder although it starts with 1. An empty result
    // puts the letter directly into the letters' folder, which is why the slash belongs to the
    // returned text.
    for (const Case& c : {Case{"1", "/(市町村宛) 東市"}, Case{"2", "/(保健所長宛) 東市"}, Case{"3", "/(学校宛) 東市"},
                          Case{"4", "/(医療機関宛) 東市"}, Case{"5", ""}, Case{"", ""}, Case{"12", ""}}) {
        SCOPED_TRACE(c.kind);
        TZLPrintTeikyosaki addressee;
        addressee.JyohoTeikyoSakiKbn->SetText(QString::fromUtf8(c.kind));
        // The spaces around the name must be gone in the folder name, while the one after the
        // closing bracket stays.
        addressee.JyohoTeikyoSakiName->SetText(QStringLiteral(" 東市 "));
        EXPECT_EQ(fTeikyosakiFolder(addressee), QString::fromUtf8(c.folder));
    }
}

TEST_P(BatchRunTest, LettersGoIntoTheirAddresseesFolder)
{
    TZLPrintJyohoTeikyoListView view;
    load(view);
    ASSERT_EQ(view.PrintTeikyosakiList->Count(), 2);
    const QStringList files = run(BatchTab::JyohoTeikyo, all(view, &TZLPrintJyohoTeikyoListView::Teikyosaki, 2));
    // The sorted paths put the health centre before the city, while the run itself starts with the
    // city, as the first label shows.
    EXPECT_EQ(files, (QStringList{QStringLiteral("令和6年4月/情報提供書/(保健所長宛) 中央保健所/0000000002_姓2 名様_訪問看護情報提供書_1.xls"),
                                  QStringLiteral("令和6年4月/情報提供書/(市町村宛) 東市/0000000001_姓1 名様_訪問看護情報提供書_1.xls")}))
        << files.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(labels.first(), QStringLiteral("[情報提供先]東市 のデータ処理を行っています"));
    EXPECT_EQ(opened, QStringList{out.path() + QStringLiteral("/令和6年4月/情報提供書")});
}

TEST_P(BatchRunTest, EveryListedHistoryOfARecipientIsExportedUnderItsOwnNumber)
{
    TZLPrintRiyosyaListView view;
    // Loading without the latest-only choice lists both April histories of recipient 2, so there
    // are three rows for two recipients. The history number in the file name keeps the second
    // workbook from replacing the first.
    load(view, false);
    ASSERT_EQ(view.TaisyoRiyosyaList->Count(), 3);
    setting.Doui = true;
    const QStringList files = run(BatchTab::Riyosya, all(view, &TZLPrintRiyosyaListView::TaisyoRiyosya, 3));
    const QString tab = QStringLiteral("令和6年4月/計画書（利用者宛）/");
    EXPECT_EQ(files, (QStringList{tab + QStringLiteral("0000000001_姓1 名様_訪問看護計画書_1.xls"),
                                  tab + QStringLiteral("0000000002_姓2 名様_訪問看護計画書_1.xls"),
                                  tab + QStringLiteral("0000000002_姓2 名様_訪問看護計画書_2.xls")}))
        << files.join(QLatin1Char('\n')).toStdString();
}

TEST_P(BatchRunTest, AMissingTemplateIsToldAndTheRunGoesOnAndACancelledRunKeepsWhatWasDone)
{
    QTemporaryDir templates;
    // Copies every template except those naming 市町村, so the letter to the city, kind 1, has none
    // while the letter to the health centre can still be written.
    for (const QString& name : QDir(shippedTemplates()).entryList(QDir::Files)) {
        if (!name.contains(QStringLiteral("市町村"))) {
            ASSERT_TRUE(QFile::copy(QDir(shippedTemplates()).filePath(name), QDir(templates.path()).filePath(name)));
        }
    }
    setting.TemplateFolder = templates.path();
    TZLPrintJyohoTeikyoListView letters;
    load(letters);
    // The city's letter comes first in the run, so the second letter being written shows that the
    // run went on after the message.
    EXPECT_EQ(run(BatchTab::JyohoTeikyo, all(letters, &TZLPrintJyohoTeikyoListView::Teikyosaki, 2)),
              QStringList{QStringLiteral("令和6年4月/情報提供書/(保健所長宛) 中央保健所/0000000002_姓2 名様_訪問看護情報提供書_1.xls")});
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.contains(QStringLiteral("市町村"))) << host.messages().lastMessage().text.toStdString();

    // Cancelled at the third label (physician 10's plan): physician 5's plan stays.
    QDir(out.path()).removeRecursively();
    setting.TemplateFolder = shippedTemplates();
    TZLPrintSyujiiListView physicians;
    load(physicians);
    opened.clear();
    labels.clear();
    // The labels are the unnamed physician, 姓1, physician 10 and 姓2. Refusing the fourth, index 3,
    // stops the run before the plan of 姓2 is written, leaving the one file of 姓1.
    EXPECT_EQ(run(BatchTab::Syujii, all(physicians, &TZLPrintSyujiiListView::Syujii, 4), 3),
              QStringList{QStringLiteral("令和6年4月/計画書報告書（主治医宛）/未設定/0000000001_姓1 名様_訪問看護計画書_1.xls")});
    EXPECT_EQ(labels.size(), 4);
    // The folder is opened even after a cancelled run, because a document had been saved.
    EXPECT_EQ(opened.size(), 1);
}

TEST_P(BatchRunTest, PrintingWritesEachDocumentOnThePrinterAndSavesNothing)
{
    setting.Kind = BatchOutputKind::Print;
    setting.PrinterName = PdfPrinters::Name();
    QTemporaryDir pdfs;
    // Declared after the temporary folder, so the printers are gone before the folder their files
    // are written to is deleted.
    PdfPrinters printers(pdfs.path());
    TZLPrintRiyosyaListView view;
    load(view);
    // The files returned are those of the export folder; the printed PDFs lie in a folder of their
    // own and are read through the printers object.
    EXPECT_TRUE(run(BatchTab::Riyosya, all(view, &TZLPrintRiyosyaListView::TaisyoRiyosya, 2)).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    // Each plan a job of its own, without asking.
    ASSERT_EQ(printers.Jobs, 2);
    QStringList recipients;
    for (const QString& file : printers.Files()) {
        const QString text = office::testing::pdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("訪問看護計画書"))) << text.toStdString();
        // A name is added once for each file containing it, so the comparison below holds only if
        // each recipient appears in exactly one of the two PDFs.
        for (const QString name : {QStringLiteral("姓1"), QStringLiteral("姓2")})
            if (text.contains(name))
                recipients << name;
    }
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("姓1"), QStringLiteral("姓2")}));
    EXPECT_TRUE(host.messages().messages().empty());
}

// A printer that cannot be used is told once, by the first document; the run ends there
// with nothing counted as printed.
TEST_P(BatchRunTest, WithoutAPrinterTheRunAsksOnceAndPrintsWhereChosenOrEndsWhenCancelled)
{
    setting.Kind = BatchOutputKind::Print;
    const PdfPrinters none;
    QTemporaryDir pdfs;
    const QString chosen = pdfs.filePath(QStringLiteral("一括.pdf"));
    // The cancelled pass has to come first: it checks that the PDF folder is empty, and the second
    // pass writes into that folder.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "a PDF file chosen");
        labels.clear();
        // The scripted dialog answers with this path; no path stands for the person cancelling.
        report::testing::PdfFileDialog dialog(cancel ? QString() : chosen);
        TZLPrintRiyosyaListView view;
        load(view);
        // The output object is made here instead of through run, because its PrintFailed state is
        // read after the run.
        TZLBatchOutput output(setting);
        const std::size_t before = host.messages().messages().size();
        pBatchRun(output, setting, BatchTab::Riyosya, all(view, &TZLPrintRiyosyaListView::TaisyoRiyosya, 2),
                  [&](const QString& label) {
                      labels << label;
                      return true;
                  },
                  [](const QString&) { return true; });
        // Two documents lead to one question: the chosen file serves the rest of the run, and a
        // cancelled choice ends it.
        EXPECT_EQ(dialog.Asked, 1);
        // Cancelling is the person's choice: nothing is told.
        EXPECT_EQ(host.messages().messages().size(), before);
        EXPECT_EQ(output.PrintFailed(), cancel);
        if (cancel) {
            // One label means the run stopped at the first document and did not begin the second.
            EXPECT_EQ(labels.size(), 1);
            EXPECT_TRUE(QDir(pdfs.path()).entryList(QDir::Files).isEmpty());
        } else {
            // The run's documents, each a job of its own, in the file chosen and those
            // numbered after it.
            EXPECT_GT(report::testing::pdfPageCount(chosen), 0);
            // The second document takes the chosen name with its number added, 一括-2.pdf, so it
            // does not overwrite the first.
            EXPECT_GT(report::testing::pdfPageCount(pdfs.filePath(QStringLiteral("一括-2.pdf"))), 0);
        }
    }
}

TEST_P(BatchRunTest, TheExportFolderIsKeptInTheSettingsWithTheDocumentsFolderAsDefault)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Setting an empty folder brings back the default, a folder named Excel出力 below the user's
    // documents.
    pSetExcelOutDir(QString());
    EXPECT_EQ(fExcelOutDir(), QDir(documents).filePath(QStringLiteral("Excel出力")) + QStringLiteral("/"));
    pSetExcelOutDir(out.path());
    // The folder is returned with a closing slash whether or not it was set with one, and the last
    // case shows that it is not doubled. Callers can append a path directly.
    EXPECT_EQ(fExcelOutDir(), out.path() + QStringLiteral("/"));
    pSetExcelOutDir(out.path() + QStringLiteral("/sub/"));
    EXPECT_EQ(fExcelOutDir(), out.path() + QStringLiteral("/sub/"));
}

TEST(BatchFolders, SeparatorsInNamesFromTheDataStayInsideTheirFolder)
{
    TZLPrintTeikyosaki addressee;
    addressee.JyohoTeikyoSakiKbn->SetText(QStringLiteral("1"));
    addressee.JyohoTeikyoSakiName->SetText(QStringLiteral("../東市\\北区"));
    // Both kinds of slash become an underscore, so a name cannot add a folder level. The dots
    // stay, as without a separator they are just part of the name.
    EXPECT_EQ(fTeikyosakiFolder(addressee), QStringLiteral("/(市町村宛) .._東市_北区"));
    TZLPrintSyujii syujii;
    syujii.SyujiiName->SetSei(QStringLiteral("山/本"));
    // The second argument is the physician's number in the run and is put before the name without
    // a separator.
    EXPECT_EQ(fSyujiiFolder(syujii, 3), QStringLiteral("3山_本"));
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetText(QStringLiteral("0000000001"));
    key.ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("姓/../名"));
    key.ZXRirekiNO()->SetNumber(4);
    // The file name joins the ID, the name with 様, the document's title and the history number by
    // underscores. The name's own slashes turn into underscores too, so 姓/../名 becomes 姓_.._名.
    EXPECT_EQ(fDocumentFileName(key, QStringLiteral("訪問看護計画書")), QStringLiteral("0000000001_姓_.._名様_訪問看護計画書_4.xls"));
}

// Repeats each parameterised test on every engine the helper returns; the BatchFolders tests need
// no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, BatchRunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
