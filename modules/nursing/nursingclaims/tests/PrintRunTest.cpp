// Entry "5" of the claim-form tab driven as a person would: each ticked claim form
// printed, followed by exactly its own claims' statements in statement order, through
// the renderer into PDF files read back with pdftotext.

#include "modules/nursing/nursingclaims/nursingclaimsD00.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"
#include "modules/nursing/nursingclaims/StatementOutput.h"

#include "modules/nursing/claims/ClaimStatementWriters.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/tests/forms/FormsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/os/SystemSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace formstest;

// Recipient keys in ascending order; the tests use them to save claims and to pick out rows of the
// list.
const QString kA = QStringLiteral("0000000001");
const QString kB = QStringLiteral("0000000002");
const QString kC = QStringLiteral("0000000003");

// Drives the real list form through its menu entries and captures each writer it prepares. SetUp
// leaves three claims of office 7 for service month 202404; tests add further claims, offices or
// settings on top of them.
class PrintRunTest : public zxtest::OnEngines<FormsHost> {
protected:
    void SetUp() override
    {
        FormsHost::SetUp();
        if (IsSkipped())
            return;
        std::vector<TZXFormEntry> forms;
        // The list form is registered together with the view class that each test hands it as
        // ZXTarget.
        forms.push_back(ZXForm<TfrmSeikyuTaisyosyaList, TZLRyoyohiSeikyuKanriView>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // The templates lie beside the module file.
        host.context().stModulePath =
            QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護/nursingclaims.so");
        // Written anew for every test, since several tests store another value under this key and
        // must not influence the next one.
        os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), QString());
        addOffice();
        addRecipient(kA, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"), QStringLiteral("ﾊｼﾞﾒ"));
        addRecipient(kB, QStringLiteral("井上"), QStringLiteral("二"), QStringLiteral("ｲﾉｳｴ"), QStringLiteral("ﾂｷﾞ"));
        addRecipient(kC, QStringLiteral("上田"), QStringLiteral("三"), QStringLiteral("ｳｴﾀﾞ"), QStringLiteral("ﾐﾂ"));
        // Two national-health claims of the Fukuoka city insurer, one late-stage claim.
        claim(kB, QStringLiteral("2"), 5, QStringLiteral("67400015"));
        // Saved after the claim of kB although 相川 is expected to print before 井上, so the order of
        // saving cannot produce the expected order by accident.
        claim(kA, QStringLiteral("2"), 5, QStringLiteral("67400015"));
        claim(kC, QStringLiteral("4"), 6, QStringLiteral("39400016"));
        // The view selects by claim month, one after the service month: the claims for 202404 are
        // found under 202405.
        view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
        view.CJigyosyoID->SetNumber(7);
    }

    void TearDown() override
    {
        // Unregistered before it is destroyed, and both before the host whose context the runtime
        // holds.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        FormsHost::TearDown();
    }

    // Saves one claim in its own transaction, with the claim month derived from the service month:
    // 202404 gives 202405. The default month and office match the fixture's view, so a claim saved
    // without them appears in its list.
    void claim(const QString& recipient, const QString& kind, int insurer, const QString& number,
               int serviceMonth = 202404, int office = 7)
    {
        TZLRyoyohiSeikyuKanri c;
        keyOf(c, rtl::addMonthsToKey(serviceMonth, 1), office, recipient, serviceMonth);
        c.SeikyuKbn->SetNumber(1);
        c.HokenSyurui1->SetText(kind);
        c.HokenSyurui2->SetText(QStringLiteral("1"));
        // Kind "4", the late-stage claim, carries "4" here as well; the other kinds carry "1".
        c.HonninKazokuKbn->SetText(kind == QLatin1String("4") ? QStringLiteral("4") : QStringLiteral("1"));
        c.KyufuWariaiKbn->SetNumber(4);
        c.HokensyaID->SetNumber(insurer);
        c.HokensyaNo->SetText(number);
        c.Todofuken->SetText(QStringLiteral("40"));
        c.StationCd->SetText(QStringLiteral("1234567"));
        c.JituNissu_Hoken->SetNumber(3);
        c.GokeiHokenSeikyuKingaku->SetNumber(16650);
        ASSERT_TRUE(inTransaction([&] { return c.SaveToDB(); }));
    }

    // A social-insurance claim of May 2024 whose public expense (30) is claimed apart.
    void claimWithPublicExpenseApart(const QString& recipient, int office)
    {
        TZLRyoyohiSeikyuKanri apart;
        // Claim month 202405 and service month 202404 are the pair claim() derives by default, so
        // this claim is listed beside those of SetUp.
        keyOf(apart, 202405, office, recipient, 202404);
        apart.SeikyuKbn->SetNumber(1);
        apart.HokenSyurui1->SetText(QStringLiteral("1"));
        apart.HokenSyurui2->SetText(QStringLiteral("1"));
        apart.HonninKazokuKbn->SetText(QStringLiteral("1"));
        apart.KyufuWariaiKbn->SetNumber(4);
        apart.HokensyaID->SetNumber(1);
        apart.HokensyaNo->SetText(QStringLiteral("06130012"));
        apart.Todofuken->SetText(QStringLiteral("40"));
        apart.StationCd->SetText(QStringLiteral("1234567"));
        apart.JituNissu_Hoken->SetNumber(3);
        apart.GokeiHokenSeikyuKingaku->SetNumber(16650);
        // This and the next three fields describe the public expense. claim() sets none of them,
        // and they are what makes a separate form or a copy receipt come out.
        apart.KohiFutanCD1->SetText(QStringLiteral("30"));
        apart.KohiStartDate1->SetDate(ymd(2000, 1, 1));
        apart.JituNissu_Kohi1->SetNumber(3);
        apart.GokeiKohiSeikyuKingaku1->SetNumber(1665);
        ASSERT_TRUE(inTransaction([&] { return apart.SaveToDB(); }));
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    // The target most tests give the form. SetUp points it at May 2024 and office 7, and a test
    // may widen it before showing the form.
    TZLRyoyohiSeikyuKanriView view;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(PrintRunTest, EachTickedFormIsFollowedByExactlyItsClaimsStatementsInStatementOrder)
{
    // The folder and its PDF files vanish at the end of the test, so all reading has to happen
    // before then.
    QTemporaryDir folder;
    QStringList printed;
    TZXShowParam param;
    TfrmSeikyuTaisyosyaList form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    // What the progress dialog says of the recipient while each page is printed.
    QStringList recipientLabels;
    // Called for each writer before it prints. The name comes from the count so far, 01.pdf,
    // 02.pdf and so on, so the position in printed is the order of printing.
    form.OnWriterPrepared = [&](TExcelRep& AWriter) {
        printed << QDir(folder.path()).filePath(QStringLiteral("%1.pdf").arg(printed.size() + 1, 2, 10, QLatin1Char('0')));
        AWriter.PrintFileName = printed.back();
        AWriter.Quiet = true;
        // Stays empty when no label matches, yet is still appended, so recipientLabels keeps the
        // same indexes as printed.
        QString shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (const auto* label = qobject_cast<QLabel*>(widget);
                label != nullptr && label->text().endsWith(QStringLiteral("様のデータ処理を行っています")))
                shown = label->text();
        recipientLabels << shown;
    };
    QStringList forms;
    QStringList statements;
    // Runs while the list form is modal, with its grids already filled. It works on the captured
    // form, whose tabs and grids the plain ui::Form parameter does not offer.
    modal.queueAction([&](ui::Form&) {
        form.resize(985, 697);
        form.ZXPageControl1->setCurrentWidget(form.TabSheet2);
        // Three claims make two rows because the claims of kA and kB go to the same insurer and
        // share one claim form.
        ASSERT_EQ(form.sdgSeikyusyo->RowObjectCount(), 2);
        for (int row = 1; row <= 2; ++row) {
            const auto* yoshiki = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(form.sdgSeikyusyo->GetRowObject(row));
            // Notes the form numbers in grid order, which is the order the printed files are
            // checked against below.
            forms << yoshiki->YoshikiNo->Text();
            form.sdgSeikyusyo->CellMouseDown(6, row, Qt::LeftButton);
        }
        // Saving a picture does not create missing folders, so the folder is made first.
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/nclaim66s")));
        EXPECT_TRUE(form.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/nclaim66s/claim-form-tab.png"))));
        // The answer and the action for the progress dialog are both queued before the menu entry
        // runs, because the entry does not return until the confirmation and the dialog are done
        // with.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Keeps handling events so that the printing behind the progress dialog can go on, until
        // the dialog has a result. The 60 second limit keeps a stuck run from looping here for
        // ever.
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(60000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
        // Recording covers the print run alone: the statements that filled the grids came earlier,
        // and the hook is removed straight afterwards.
        host.database().setStatementHook([&](const QString& sql) { statements << sql; });
        form.runSelCtrl2->ZXRunByCode(QStringLiteral("5"));
        host.database().setStatementHook({});
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    // Stops here if the queued action did not get as far as ticking both rows, since the checks
    // below rely on its results.
    ASSERT_EQ(forms.size(), 2);
    // The statements of both forms are one print run: it reads their office and the
    // public-expense programmes once.
    EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.事業所マスタ a where a.事業所ＣＤ")).size(), 1);
    EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.M医療公費 a where a.適用開始日 = (select max")).size(), 1);
    // Two claim forms and three statements, each in a file of its own.
    ASSERT_EQ(printed.size(), 5);
    // The reader writes some ideographs as their radicals; compatibility folding gives them back.
    const auto text = [&](int index) {
        return report::testing::pdfText(printed.at(index), 1, 1).normalized(QString::NormalizationForm_KC);
    };
    // In the grid's order: the form, then its statements by kana.
    const struct {
        const char* insurer;
        // The claim form is searched for 400015, the last six digits of the insurer number
        // 67400015, while the late-stage number is expected in full.
        QStringList statements;
    } late{"39400016", {QStringLiteral("上田")}}, national{"400015", {QStringLiteral("相川"), QStringLiteral("井上")}};
    // Runs on across both forms. With the late-stage form first, page 0 is that form, 1 is 上田, 2
    // the national-health form, 3 相川 and 4 井上.
    int page = 0;
    for (const QString& kind : forms) {
        const auto& expected = kind == QLatin1String("3") ? late : national;
        SCOPED_TRACE(kind.toStdString());
        EXPECT_TRUE(text(page).contains(QString::fromUtf8(expected.insurer))) << text(page).toStdString();
        // The statement title must be missing here; that is how a claim form is told from a
        // statement, and how a statement too many for the previous form would show up.
        EXPECT_FALSE(text(page).contains(QStringLiteral("訪問看護療養費明細書")));
        ++page;
        for (const QString& name : expected.statements) {
            EXPECT_TRUE(text(page).contains(QStringLiteral("訪問看護療養費明細書"))) << page;
            EXPECT_TRUE(text(page).contains(name)) << name.toStdString();
            // The second bar of the progress dialog names the statement's recipient.
            EXPECT_TRUE(recipientLabels.value(page).startsWith(name)) << recipientLabels.value(page).toStdString();
            ++page;
        }
    }
}

TEST_P(PrintRunTest, TheSummarySheetNeedsAPrefectureAndIsWrittenOnlyForThoseThatAskForOne)
{
    const struct {
        const char* code;
        const char* warning;
        // The first case expects the warning and no sheet, 43 expects neither sheet nor warning,
        // and 40, the prefecture the saved claims carry, expects one sheet.
        int sheets;
    } cases[] = {{"", "対象の都道府県を選択してください", 0}, {"43", nullptr, 0}, {"40", nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), QString::fromLatin1(c.code));
        // Messages outlive a round of the loop, so they are cleared to keep the first case's
        // warning out of the later ones.
        host.messages().clear();
        QTemporaryDir folder;
        int written = 0;
        TZXShowParam param;
        TfrmSeikyuTaisyosyaList form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        form.OnWriterPrepared = [&](TExcelRep& AWriter) {
            // The counter both names the file and proves how many writers were prepared; the
            // single sheet expected is therefore 1.pdf.
            AWriter.PrintFileName = QDir(folder.path()).filePath(QStringLiteral("%1.pdf").arg(++written));
            AWriter.Quiet = true;
        };
        // No answer is queued, as entry "6" is expected to ask no question in any of the cases.
        modal.queueAction([&](ui::Form&) {
            form.ZXPageControl1->setCurrentWidget(form.TabSheet2);
            form.runSelCtrl2->ZXRunByCode(QStringLiteral("6"));
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
        EXPECT_EQ(written, c.sheets);
        if (c.warning != nullptr) {
            // Has to be fatal, because lastMessage() needs a message to return.
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.warning));
        } else {
            EXPECT_TRUE(host.messages().messages().empty()) << "nothing is reported";
        }
        if (c.sheets > 0) {
            const QString sheet = report::testing::pdfText(QDir(folder.path()).filePath(QStringLiteral("1.pdf")), 1, 1)
                                      .normalized(QString::NormalizationForm_KC);
            EXPECT_TRUE(sheet.contains(QStringLiteral("総括")));
            // Claims of May 2024 are for the services of April: the heading names April
            // 2024 (令和 6), not the blank month.
            EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("令和\\s*0?6\\s*年\\s*4\\s*月分"))))
                << sheet.toStdString();
        }
    }
}

// The list's statement print of a ticked claim, in the layout of each period of service
// months: the month heading is printed whole ("…年…月分") beside the prefecture number
// (40) and the station code the claim carries.
TEST_P(PrintRunTest, TheStatementsMonthHeadingStaysWholeBesideThePrefectureInEveryLayout)
{
    const struct {
        int serviceMonth;
        // A pattern rather than plain text, because the spacing of text read back from a PDF
        // varies. The years are era years: 2012 is 平成 24, April 2019 is still 平成 31 as 令和 began
        // that May, and 2024 is 令和 6, printed as 06.
        const char* heading;
    } cases[] = {{201203, "平成\\s*24\\s*年\\s*3\\s*月分"},
                 {201304, "平成\\s*25\\s*年\\s*4\\s*月分"},
                 {201704, "平成\\s*29\\s*年\\s*4\\s*月分"},
                 {201904, "平成\\s*31\\s*年\\s*4\\s*月分"},
                 {202404, "令和\\s*06\\s*年\\s*4\\s*月分"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceMonth);
        // SetUp has already saved the claim of kA for 202404; only the older months need one.
        if (c.serviceMonth != 202404)
            claim(kA, QStringLiteral("2"), 5, QStringLiteral("67400015"), c.serviceMonth);
        TZLRyoyohiSeikyuKanriView month;
        // Each round has a view of its own, set to the claim month: service month 201203 is looked
        // up under 201204.
        month.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(rtl::addMonthsToKey(c.serviceMonth, 1)));
        month.CJigyosyoID->SetNumber(7);
        QTemporaryDir folder;
        QStringList printed;
        TZXShowParam param;
        TfrmSeikyuTaisyosyaList form;
        form.ZXTarget = &month;
        form.ZXShowParam = &param;
        form.OnWriterPrepared = [&](TExcelRep& AWriter) {
            printed << QDir(folder.path()).filePath(QStringLiteral("%1.pdf").arg(printed.size() + 1));
            AWriter.PrintFileName = printed.back();
            AWriter.Quiet = true;
        };
        modal.queueAction([&](ui::Form&) {
            // Ticks the row of kA alone. The month 202405 also lists the claims of kB and kC,
            // which would otherwise print too.
            for (int row = 1; row <= form.sdgList->RowObjectCount(); ++row) {
                const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(form.sdgList->GetRowObject(row));
                if (claim != nullptr && claim->ZXOpenKey()->ZXRiyosyaID()->Text() == kA)
                    form.sdgList->CellMouseDown(TfrmSeikyuTaisyosyaList::kCheckCol, row, Qt::LeftButton);
            }
            // "選択されている利用者の訪問看護療養費明細書を出力します。よろしいですか？": yes;
            // the progress dialog closes itself.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            modal.queueAction([](ui::Form& dialog) {
                const QDeadlineTimer deadline(60000);
                while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                    ui::Application::processMessages();
            });
            form.runSelCtrl->ZXRunByCode(QStringLiteral("4"));
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
        // One ticked claim gives one file; fatal because front() below needs an entry.
        ASSERT_EQ(printed.size(), 1);
        const QString sheet = report::testing::pdfText(printed.front(), 1, 1).normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(sheet.contains(QStringLiteral("相川"))) << sheet.toStdString();
        // Only white space may stand between the heading, the prefecture 40 and the station code
        // 1234567, so a heading that lost its end fails to match.
        EXPECT_TRUE(sheet.contains(QRegularExpression(QString::fromUtf8(c.heading) + QStringLiteral("\\s*40\\s*1234567"))))
            << sheet.left(600).toStdString();
    }
}

// The processing menu's print of the ticked rows of two offices is one print run: each
// office and the public-expense programmes are read once for it, and every page comes out
// as the writer of its statement alone prints it.
TEST_P(PrintRunTest, TheTickedStatementsOfTwoOfficesReadEachOfficeOnceAndPrintAsEachAlone)
{
    // Office 8 with its station; its claim's public expense (30) is claimed apart, so that
    // it prints a copy receipt beside its statement.
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 郵便番号, ＴＥＬ, 住所１) "
                            "values (8, '若葉事業所', '160-0002', '03-2222-3333', '東京都中野区')"));
    // Ties a station to office 8. Its name is what later tells the pages of this office from those
    // of office 7.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, ステーション名) "
                            "values (81, 4910, 8, '若葉訪問看護ステーション')"));
    const QString kD = QStringLiteral("0000000004");
    addRecipient(kD, QStringLiteral("江藤"), QStringLiteral("四"), QStringLiteral("ｴﾄｳ"), QStringLiteral("ﾖﾂ"));
    // A failed ASSERT inside the helper leaves only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(claimWithPublicExpenseApart(kD, 8));
    // The recipient is kB, who already has a claim of office 7 for the same months. The office is
    // part of the key, so the two stand side by side.
    claim(QStringLiteral("0000000002"), QStringLiteral("2"), 5, QStringLiteral("67400015"), 202404, 8);
    // Every office's claims of the month.
    view.CJigyosyoID->Clear();

    QTemporaryDir folder;
    // Reads every page of the file, not just the first, so that whole documents are compared.
    const auto pages = [](const QString& APath) {
        return report::testing::pdfText(APath, 1, report::testing::pdfPageCount(APath));
    };
    // Each ticked claim's sheets as a writer on its own, with no run, prints them.
    QStringList alone;
    // Compared with alone by index. Both follow the grid's rows, and within a row the order of the
    // claim's sheets.
    QStringList printed;
    QStringList statements;
    TZXShowParam param;
    TfrmSeikyuTaisyosyaList form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    form.OnWriterPrepared = [&](TExcelRep& AWriter) {
        printed << QDir(folder.path()).filePath(QStringLiteral("run%1.pdf").arg(printed.size() + 1));
        AWriter.PrintFileName = printed.back();
        AWriter.Quiet = true;
    };
    modal.queueAction([&](ui::Form&) {
        // Three claims of office 7 from SetUp and two of office 8 added above.
        ASSERT_EQ(form.sdgList->RowObjectCount(), 5);
        for (int row = 1; row <= form.sdgList->RowObjectCount(); ++row) {
            auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(form.sdgList->GetRowObject(row));
            // The sheets and the writers below take their data from this object, so it is loaded
            // first.
            ASSERT_TRUE(claim.LoadFromDB());
            // A claim may need more than one sheet: the one with the public expense claimed apart
            // gives two, the others one each.
            for (const nursingclaims::StatementSheet& sheet : nursingclaims::statementSheets(claim, true)) {
                auto writer = nursingclaims::StatementWriterFor(sheet.Month, sheet.PrintKbn == QLatin1String("2"));
                ASSERT_NE(writer, nullptr);
                writer->Quiet = true;
                writer->PrintFileName = QDir(folder.path()).filePath(QStringLiteral("alone%1.pdf").arg(alone.size() + 1));
                writer->TemplateOpen(QDir(nursingclaims::templateFolder()).filePath(sheet.Template), QString(), &claim);
                writer->ExcelPrint();
                // The writer is closed before its file is read back on the next line.
                writer->ExcelClose();
                alone << pages(writer->PrintFileName);
            }
            form.sdgList->CellMouseDown(TfrmSeikyuTaisyosyaList::kCheckCol, row, Qt::LeftButton);
        }
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(60000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
        // Set only now, after the single writers have done their own reading of offices and
        // programmes, so that just the statements of the run are counted.
        host.database().setStatementHook([&](const QString& sql) { statements << sql; });
        form.runSelCtrl->ZXRunByCode(QStringLiteral("4"));
        host.database().setStatementHook({});
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    // Five statements and the copy receipt of the claim claimed apart.
    ASSERT_EQ(alone.size(), 6);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(printed.size(), alone.size());
    int wakaba = 0;
    int aozora = 0;
    for (int index = 0; index < printed.size(); ++index) {
        SCOPED_TRACE(index);
        const QString run = pages(printed.at(index));
        // Both texts come from the same reader, so they can be compared as they are, without
        // folding the ideographs.
        EXPECT_EQ(run, alone.at(index));
        wakaba += run.contains(QStringLiteral("若葉訪問看護ステーション")) ? 1 : 0;
        // The reader gives 青 as its radical form.
        aozora += run.contains(QStringLiteral("空訪問看護ステーション")) && !run.contains(QStringLiteral("若葉")) ? 1 : 0;
    }
    // The statement and the copy receipt of kD, and the statement of kB's claim at office 8.
    EXPECT_EQ(wakaba, 3);
    // The statements of the three claims SetUp saved for office 7.
    EXPECT_EQ(aozora, 3);
    // The run read office 7 and office 8 once each, and the programmes once.
    EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.事業所マスタ a where a.事業所ＣＤ")).size(), 2);
    EXPECT_EQ(statements.filter(QStringLiteral("from BASIC.M医療公費 a where a.適用開始日 = (select max")).size(), 1);
}

// A social-insurance claim whose public expense (30) is claimed apart: its form 9 is
// the welfare tab's, and the claim-form tab keeps to forms 1 to 3.
TEST_P(PrintRunTest, TheClaimFormTabBuildsFormsOneToThreeAndTheWelfareTabTheSeparatePublicExpensesForm)
{
    // Uses the same recipient, office and months as a claim from SetUp. The national-health row
    // expected below does not depend on that one, since kB's claim calls for it too.
    ASSERT_NO_FATAL_FAILURE(claimWithPublicExpenseApart(kA, 7));
    os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), QStringLiteral("40"));
    // Turns a grid into entries such as "2:国保", the form number of the row's object and the text
    // shown in column 1, so that number, caption and order are checked in one comparison.
    const auto kinds = [](TZXMultiGrid& grid) {
        QStringList kinds;
        for (int row = 1; row <= grid.RowObjectCount(); ++row)
            kinds << zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(grid.GetRowObject(row))->YoshikiNo->Text() +
                         QLatin1Char(':') + grid.Grid().Cells(1, row);
        return kinds;
    };
    TZXShowParam param;
    TfrmSeikyuTaisyosyaList form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        form.ZXPageControl1->setCurrentWidget(form.TabSheet2);
        // The order counts as well: the late-stage form comes first, then forms 1 and 2.
        EXPECT_EQ(kinds(*form.sdgSeikyusyo), (QStringList{"3:後期高齢", "1:社保", "2:国保"}));
        form.ZXPageControl1->setCurrentWidget(form.tsFukuRece);
        // Of the claims saved, only the one with the public expense apart belongs here, so one row
        // is expected.
        ASSERT_EQ(form.sdgSeikyusyoFR->RowObjectCount(), 1);
        const auto* separate = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(form.sdgSeikyusyoFR->GetRowObject(1));
        EXPECT_EQ(separate->YoshikiNo->Number(), 9);
        // The separate form goes out under 81136018, not under the claim's own insurer number
        // 06130012.
        EXPECT_EQ(separate->HokensyaNo->Text(), QStringLiteral("81136018"));
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

// The entries that print ticked forms ask for a tick first, before any question, on the
// claim-form and the welfare-medical tab alike.
TEST_P(PrintRunTest, ThePrintEntriesOfTheFormTabsAskForATickedRowFirst)
{
    // With a prefecture chosen, the warning about a missing one cannot take the place of the
    // message expected here.
    os::systemSettings().setValue(QStringLiteral("KANGO"), QStringLiteral("KangoReportGroup"), QStringLiteral("40"));
    int written = 0;
    TZXShowParam param;
    TfrmSeikyuTaisyosyaList form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    // Names no output file, since no writer should get this far; the count is checked at the end.
    form.OnWriterPrepared = [&](TExcelRep& AWriter) {
        ++written;
        AWriter.Quiet = true;
    };
    // Runs one menu entry with its tab in front and no row ticked. Clearing the messages first
    // makes the count below belong to this entry alone.
    const auto run = [&](TZXRunSelectCtrl& AMenu, QWidget* ATab, const char* ACode) {
        host.messages().clear();
        form.ZXPageControl1->setCurrentWidget(ATab);
        AMenu.ZXRunByCode(QString::fromLatin1(ACode));
        // Exactly one message means the entry stopped at the request for a tick; a confirmation
        // asked before or after it would make two.
        ASSERT_EQ(host.messages().messages().size(), 1u) << ACode;
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("処理対象をチェックしてください")) << ACode;
    };
    modal.queueAction([&](ui::Form&) {
        run(*form.runSelCtrl2, form.TabSheet2, "4");
        run(*form.runSelCtrl2, form.TabSheet2, "5");
        run(*form.runSelCtrl3, form.tsFukuRece, "1");
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    // Checked after the form has closed, so it covers all three entries together.
    EXPECT_EQ(written, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintRunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
