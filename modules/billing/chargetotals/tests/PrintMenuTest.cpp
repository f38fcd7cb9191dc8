// The menu screen driven offscreen as a person would: the group, month and
// service chosen; the aggregate table written as a CSV file in CP932 (compared
// byte for byte) and composed into a workbook that LibreOffice reads back with
// the insurer numbers kept as text; the refusals of the output buttons; and the
// module file refusing to start without a billing group.

#include "modules/billing/chargetotals/PrintMenu.h"
#include "modules/billing/chargetotals/RiyoryokinSyukei.h"
#include "modules/billing/chargetotals/tests/ReportFixture.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/SharedLibrary.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace chargetest;
using ui::MessageAnswer;

// The save dialog answered by the test: the file it names, or a cancel.
class SaveDialogs : public TZXReportDialogs {
public:
    // Accepts the printer as it stands, so no real dialog can hold up an unattended run.
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return true; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    // Stands in for the save dialog. A cancel leaves the caller's request untouched, while a named
    // file replaces the name the screen proposed.
    bool SaveFile(TZXSaveRequest& ARequest, QWidget*) override
    {
        // The copy is taken before the answer is written in, so Requests keeps the file name the
        // screen proposed, and a cancelled request is counted too.
        Requests.push_back(ARequest);
        if (Answer.isEmpty())
            return false;
        ARequest.FileName = Answer;
        return true;
    }
    // Empty means cancel, which is also what a test gets when it sets nothing.
    QString Answer;
    std::vector<TZXSaveRequest> Requests;
};

// Takes the place of the system's document opener, so a finished workbook is noted by its path
// instead of being launched. Returning true reports the document as opened.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        Opened << APath;
        return true;
    }
    QStringList Opened;
};

// Runs the menu screen against a seeded database, once per engine. Modal forms and save dialogs
// are answered by the members below; googletest builds a new fixture for each test, so queued
// actions and recorded requests don't carry over.
class PrintMenuTest : public zxtest::OnEngines<ReportFixture> {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // A skip raised in the base set-up returns from that function only. Without this check the
        // seeding below would still run for a skipped engine.
        if (IsSkipped())
            return;
        world->seedStandardMonth();
        // Makes the seeded service a member of the group from April 2019 with no end month, so it
        // is on offer in April 2020, the month the screens open on.
        host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) "
                                "values (%1, %2, %3, 201904)")
                     .arg(kGroupNO)
                     .arg(kOffice)
                     .arg(kResource));
        // Every test starts from the screen's first run: nothing kept from an earlier one.
        for (const char* control : {"cboNarabiJyun", "cboSyuturyokuHouhou", "cboRyokinType", "cmbCategory",
                                    "cboHokenNaiGaiSplit", "cboReportType", "cboMeisaiSyokei", "chkTeikyoTukiSyokei"})
            ZXSysIniWriteString(QStringLiteral("ComponentSet"), QStringLiteral("chargetotals.frmZXMain1.") + QLatin1String(control),
                                QString());
    }

    // Opens the screen on the group and closing month as a caller would, lets
    // the action act and closes it.
    void withScreen(const std::function<void(TfrmZXMain1&)>& AAction)
    {
        // A new form for each call: whatever a second call finds from the first must have come
        // through stored settings or the database.
        TfrmZXMain1 form;
        form.SetPrinting(printer, saveDialogs);
        // Both output folders point into the scratch folder, so the tests leave no files in a
        // user's own folders.
        form.SetCsvFolder(folder.path());
        form.SetWorkBase(folder.path());
        TZXShowParam param;
        // The group number comes first, then the closing month written as its first day.
        param.ParamStrings = {QString::number(kGroupNO), QStringLiteral("2020/04/01")};
        // The form is given a bare pointer, so the parameter must live until showModal has
        // returned.
        form.ZXShowParam = &param;
        // Queued before showModal, which doesn't return until the form is closed. A failed ASSERT
        // inside the action returns from the action alone, so the close button is still clicked
        // and the test can't hang on an open screen.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            form.btnClose->click();
        });
        form.showModal();
    }

    // Declared before the scope that installs it: members are destroyed in reverse order, so the
    // scope ends while the service still exists.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    SaveDialogs saveDialogs;
};

TEST_P(PrintMenuTest, TheScreenOffersTheGroupsServicesAndCategoriesOfTheMonth)
{
    // The two months differ in their status: '2' for March and '1' for April. Only the first is
    // expected to count as closed further down.
    host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (202003, %1, '2')")
                 .arg(kGroupNO));
    host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (202004, %1, '1')")
                 .arg(kGroupNO));
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(form.cmbSeikyuGroup->currentText(), QStringLiteral("□ 本館"));
        EXPECT_EQ(form.cmbServiceSyurui->currentText(), QStringLiteral("桜の園（介護老人福祉施設）"));
        EXPECT_EQ(form.cmbCategory->count(), 2);
        EXPECT_EQ(form.cboMeisaiSyokei->count(), 1) << "a category of groups subtotals no detail table";
        EXPECT_EQ(form.cboNarabiJyun->count(), 2) << "rooms are never offered here";
        // March is closed: its entry of the month selector carries the mark.
        QStringList closed;
        // Walks every entry of the selector rather than looking up March, so a month wrongly
        // marked as closed fails the comparison as well.
        for (int row = 0; row < form.slmSeikyuTaisyoiTukiFr->ComboBox()->count(); ++row) {
            if (form.MonthClosed(row))
                closed << form.slmSeikyuTaisyoiTukiFr->ComboBox()->itemText(row);
        }
        // March 2020 in the Japanese calendar: 2020 is the second year of 令和, which began in 2019.
        EXPECT_EQ(closed, QStringList{QStringLiteral("令和02年03月")});
        EXPECT_FALSE(ui::visibleFlag(form.lblWarning2));
        // The category basis shows the category and, for a category of groups, the charges outside them.
        form.cboRyokinType->setCurrentIndex(1);
        // Chosen by its stored code and not by its position, so the test doesn't depend on the
        // order of the categories.
        form.cmbCategory->setCurrentIndex(form.cmbCategory->findData(QString::number(kGroupCategory)));
        EXPECT_TRUE(ui::visibleFlag(form.cmbCategory));
        EXPECT_FALSE(ui::visibleFlag(form.cboSyuturyokuHouhou));
        EXPECT_TRUE(ui::visibleFlag(form.chkDispNoneGroup));
        EXPECT_FALSE(form.cboHokenNaiGaiSplit->isEnabled());
        form.resize(900, 640);
        // QPixmap::save doesn't create missing folders, so the path is made first.
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/totals58")));
        // The picture is for looking at and no expectation reads it. The engine's number in the
        // name keeps one engine's run from overwriting another's.
        form.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/totals58/menu-%1.png")).arg(int(GetParam())));
    });
}

TEST_P(PrintMenuTest, TheCsvExportWritesTheTableInCp932AfterAskingForTheFile)
{
    const QString path = folder.filePath(QStringLiteral("集計.csv"));
    saveDialogs.Answer = path;
    withScreen([&](TfrmZXMain1& form) {
        form.cboSyuturyokuHouhou->setCurrentIndex(form.cboSyuturyokuHouhou->findData(QStringLiteral("2")));
        // The answer has to be waiting before the click, because the question comes up while the
        // click is being handled.
        host.messages().queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(form.btnCsv, Qt::LeftButton);
    });
    // Exactly one request: the dialog came up once. ASSERT stops here otherwise, as the next lines
    // index the first element.
    ASSERT_EQ(saveDialogs.Requests.size(), 1u);
    EXPECT_EQ(saveDialogs.Requests[0].FileName, QStringLiteral("利用料金集計データ.csv"));
    EXPECT_EQ(saveDialogs.Requests[0].DefaultExtension, QStringLiteral("csv"));
    QFile file(path);
    // Opened without QIODevice::Text, so the CRLF line ends reach the comparison unchanged on each
    // platform.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Rows follow the kana: サトウ, スズキ, ヤマダ, hence IDs 12, 100, 1. For 山田, 10000 + 5000 + 9000 +
    // 2000 + 1500 = 27500; the 5000 joins 3000 within and 2000 outside the insurance. The first
    // charge column adds up to 8000 + 5000 + 10000 = 23000, and the recipients' totals to 8000 +
    // 6700 + 27500 = 42200. A column without a charge stays blank instead of showing 0. Names are
    // quoted, while the numbers with leading zeros are not.
    const QString expected = QStringLiteral(
        "No.,利用者ID,利用者名,ﾌﾘｶﾞﾅ,提供年月,要介護度,保険者番号,保険者名,被保険者番号,請求作成,支払方法,請求発行,"
        "\"51･1111 介護保険分\",\"51･2222 超過分\",朝食,おむつ代,理美容（カット）,合計\r\n"
        "1,12,\"佐藤 花子\",\"サトウ ハナコ\",令02.04,要介護２,012345,川崎市,0000000123,○,口座振替*,,8000,,,,,8000\r\n"
        "2,100,\"鈴木 一郎\",\"スズキ イチロウ\",令02.03,要介護１,012345,川崎市,0000000123,,,,5000,,1200,,500,6700\r\n"
        "3,1,\"山田 太郎\",\"ヤマダ タロウ\",令02.04,要介護３,012345,川崎市,0000000123,○,口座振替,○,10000,5000,9000,2000,1500,"
        "27500\r\n"
        ",合計,3件,,,,,,,,,,23000,5000,10200,2000,2000,42200\r\n");
    const QByteArray bytes = file.readAll();
    // Comparing the bytes also covers what a decoded text would hide, such as a byte order mark or
    // a different line end.
    EXPECT_EQ(bytes, rtl::toCp932(expected).bytes);
    // The half-width kana of the header is one byte a character in CP932.
    EXPECT_TRUE(bytes.contains(QByteArray("\xcc\xd8\xb6\xde\xc5")));
    EXPECT_FALSE(host.messages().messages().empty());
    // The first message is the question, so the Yes queued above went to it.
    EXPECT_EQ(host.messages().messages().front().text, QStringLiteral("CSVファイルに出力しますか？"));
}

TEST_P(PrintMenuTest, TheWorkbookKeepsTheInsurerNumbersAsText)
{
    RecordingOpener opener;
    // Installs the recorder for the rest of the test; it is declared after the recorder, so it is
    // removed before the recorder is destroyed.
    const os::ScopedDocumentOpener openerScope(opener);
    withScreen([&](TfrmZXMain1& form) {
        host.messages().queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(form.btnExcelOut, Qt::LeftButton);
    });
    // The recorded path is how the test learns where the workbook was written. If nothing was
    // opened, the last message shown explains the failure.
    ASSERT_EQ(opener.Opened.size(), 1) << qPrintable(host.messages().messages().back().text);
    EXPECT_TRUE(opener.Opened[0].endsWith(QStringLiteral("利用料金集計表.xls")));
    EXPECT_FALSE(QFile::exists(QFileInfo(opener.Opened[0]).dir().filePath(QStringLiteral("利用料金集計表データ.csv"))))
        << "the data file is removed";
    // Reading the sheet through LibreOffice shows the cells as another program sees them, which is
    // where a number stored as a number would lose its zero.
    const QList<QStringList> rows = office::testing::sheetAsRead(opener.Opened[0]);
    // A heading, three recipients and the total line make five rows.
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0].value(6), QStringLiteral("保険者番号"));
    EXPECT_EQ(rows[1].value(6), QStringLiteral("012345")) << "the insurer number keeps its leading zero";
    EXPECT_EQ(rows[1].value(2), QStringLiteral("佐藤 花子"));
    // Counted from 0, row 3 is 山田 and column 16 is 理美容（カット）, the last charge before the total.
    // value() gives an empty string for a missing column, so a short row fails here instead of
    // crashing.
    EXPECT_EQ(rows[3].value(16), QStringLiteral("1500"));
}

TEST_P(PrintMenuTest, TheOutputsRefuseWhatCannotBePrinted)
{
    // A category bound to one office and service, unlike the common ones. It is added before the
    // screen opens so that the subtotal list can offer it.
    host.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, 事業所ＣＤ, 社会資源ＣＤ, カテゴリ名, 管理区分, 順位, "
                            "カテゴリ区分) values ('0010', 3, %1, %2, '事業所分類', '1', 3, '1')")
                 .arg(kOffice)
                 .arg(kResource));
    withScreen([&](TfrmZXMain1& form) {
        // The detail table for every service takes a common category only.
        form.cboMeisaiSyokei->setCurrentIndex(form.cboMeisaiSyokei->findData(QStringLiteral("3")));
        // The □ before the name sets it apart from the common categories, which the refusal below
        // describes by their ○.
        EXPECT_EQ(form.cboMeisaiSyokei->currentText(), QStringLiteral("□ 事業所分類"));
        QTest::mouseClick(form.btnPR4, Qt::LeftButton);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("「○：共通カテゴリ」を選択してください"));
        // Still null: the refusal comes before any data is built.
        EXPECT_EQ(form.LastData(), nullptr);
        // No to the question ends the handler.
        host.messages().queueAnswer(MessageAnswer::No);
        // The same holds for a No: the question is asked first and the data is built after it.
        QTest::mouseClick(form.btnPR1, Qt::LeftButton);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷しますか？"));
        EXPECT_EQ(form.LastData(), nullptr);
        // A month without records: the export says so and asks for no file.
        form.PrintMenu().CSeikyuTaisyoTuki->SetDate(*rtl::fromMonthKey(202006));
        host.messages().queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(form.btnCsv, Qt::LeftButton);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("出力対象データがありません"));
        // The save dialog comes after the check for data, so a user isn't asked to name a file
        // that won't be written.
        EXPECT_TRUE(saveDialogs.Requests.empty());
        // The controls are free again after every output.
        EXPECT_TRUE(form.btnPR1->isEnabled());
        // Without a service, then without a group, nothing is output.
        const TZURiyoryokinSyukei* exported = form.LastData();
        // Index -1 leaves the box with nothing selected.
        form.cmbServiceSyurui->setCurrentIndex(-1);
        QTest::mouseClick(form.btnPV3, Qt::LeftButton);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("サービス種類を選択してください"));
        form.cmbSeikyuGroup->setCurrentIndex(-1);
        QTest::mouseClick(form.btnPV3, Qt::LeftButton);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループを選択してください"));
        // The same pointer as after the empty export, so neither refused preview replaced the
        // data. It is only compared, not read through.
        EXPECT_EQ(form.LastData(), exported);
    });
}

TEST_P(PrintMenuTest, PrintingFromTheScreenAsksAndWritesTheChosenLayout)
{
    // Sends the print-out to a PDF file that can be read back after the screen has closed.
    runner->Settings.OutputFileName = folder.filePath(QStringLiteral("menu.pdf"));
    withScreen([&](TfrmZXMain1& form) {
        // The months offered move with the chosen month; the group stays.
        QTest::mouseClick(form.slmSeikyuTaisyoiTukiFr->PrevButton(), Qt::LeftButton);
        // One step back from April 2020, and the step forward below returns to it, so the table
        // printed afterwards is that of the seeded month.
        EXPECT_EQ(form.PrintMenu().CSeikyuTaisyoTuki->AsYYYYMM(), 202003);
        EXPECT_EQ(form.cmbSeikyuGroup->currentText(), QStringLiteral("□ 本館"));
        QTest::mouseClick(form.slmSeikyuTaisyoiTukiFr->NextButton(), Qt::LeftButton);
        EXPECT_EQ(form.PrintMenu().CSeikyuTaisyoTuki->AsYYYYMM(), 202004);
        form.cboReportType->setCurrentIndex(form.cboReportType->findData(QStringLiteral("2")));
        host.messages().queueAnswer(MessageAnswer::Yes);
        QTest::mouseClick(form.btnPR1, Qt::LeftButton);
    });
    const QStringList pages = pdfPages(runner->Settings.OutputFileName);
    ASSERT_EQ(pages.size(), 1);
    // The bracketed part of the title belongs to the chosen layout, so it proves that the
    // selection reached the report.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("利用料金集計表 [利用料金別]")));
    // The grand total of the three recipients: 8,000 + 6,700 + 27,500.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("42,200")));
    EXPECT_TRUE(host.messages().messages().front().text == QStringLiteral("印刷しますか？"));
}

TEST_P(PrintMenuTest, ThePreviewOfTheDetailTableTakesTheChosenSubtotalCategory)
{
    withScreen([&](TfrmZXMain1& form) {
        // No answer is queued here: unlike the print buttons, the preview is expected to run
        // without a question.
        QTest::mouseClick(form.btnPV2, Qt::LeftButton);
        ASSERT_NE(form.LastData(), nullptr);
        // The first test counts one entry in the subtotal list, so this category is used without
        // being chosen.
        EXPECT_EQ(form.LastData()->CSyokeiCategoryCD->Text(), QString::number(kBasicCategory));
        EXPECT_TRUE(form.LastData()->CLoadMeisai->Value());
        EXPECT_FALSE(form.LastData()->CAllSeikyuGroup->Value());
        EXPECT_EQ(form.LastData()->RiyosyaSyukeiList->Count(), 3);
        // Each output builds its own data, so LastData is fetched again after the click. The two
        // load flags swap between the previews: the detail table loads the charge lines, the
        // recipient list the public expense lines.
        QTest::mouseClick(form.btnPV3, Qt::LeftButton);
        EXPECT_TRUE(form.LastData()->CLoadMeisaiKohi->Value());
        EXPECT_FALSE(form.LastData()->CLoadMeisai->Value());
    });
}

TEST_P(PrintMenuTest, TheChoicesOfTheTablesAreKeptForTheNextRun)
{
    withScreen([&](TfrmZXMain1& form) {
        // Unchecked because the set-up blanked the stored choices. That makes the click below
        // certain to turn it on.
        EXPECT_FALSE(form.chkTeikyoTukiSyokei->isChecked());
        form.chkTeikyoTukiSyokei->click();
        form.cboReportType->setCurrentIndex(form.cboReportType->findData(QStringLiteral("4")));
        form.cboNarabiJyun->setCurrentIndex(form.cboNarabiJyun->findData(QStringLiteral("2")));
    });
    // A second form, which can know the choices only from what the first one stored.
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_TRUE(form.chkTeikyoTukiSyokei->isChecked());
        // Compared by stored code, which stays valid if the entries are reordered.
        EXPECT_EQ(form.cboReportType->currentData().toString(), QStringLiteral("4"));
        EXPECT_EQ(form.cboNarabiJyun->currentData().toString(), QStringLiteral("2"));
        // The care-level table orders its rows by care level.
        QTest::mouseClick(form.btnPV1, Qt::LeftButton);
        ASSERT_NE(form.LastData(), nullptr);
        // Report type "4", restored and not chosen again in this run, is what sets this flag.
        EXPECT_TRUE(form.LastData()->CNintei->Value());
        EXPECT_TRUE(form.LastData()->CTeikyoTukiSyokei->Value());
        EXPECT_EQ(form.LastData()->CNarabiJyun->Text(), QStringLiteral("2"));
        QTest::mouseClick(form.btnPV4, Qt::LeftButton);
        // The fourth preview covers every service of the group, where the first one kept to the
        // selected service.
        EXPECT_TRUE(form.LastData()->CAllSeikyuGroup->Value());
    });
}

TEST_P(PrintMenuTest, TheIntegratedSystemListsTheUsersGroupsAndRemembersTheLastOne)
{
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                            "values (2, '別館', 201904, 2)"));
    // The second group serves the same kind of resource at another office, 2002, so the user's
    // range of offices decides whether it is listed.
    host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月) "
                            "values (2, 2002, %1, 201904)")
                 .arg(kResource));
    const testhost::SignedIn signedIn(host, 1, 1);
    // Put back to 0 at the end. The loop uses EXPECT and no ASSERT, so a failed case still reaches
    // that line.
    host.context().inSystemKind = 1;
    // For each case: the offices open to the user, the group number stored from the last run, the
    // groups that should be listed and the one that should be selected.
    const struct {
        const char* name;
        QStringList offices;
        const char* remembered;
        QStringList listed;
        const char* chosen;
    } cases[] = {{"one office", {QString::number(kOffice)}, "", {QStringLiteral("□ 本館")}, "□ 本館"},
                 {"both offices, the second remembered",
                  {QString::number(kOffice), QStringLiteral("2002")},
                  "2",
                  {QStringLiteral("□ 本館"), QStringLiteral("□ 別館")},
                  "□ 別館"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.context().clMenu->User()->RangeJigyosyoList()->SetStrings(c.offices);
        // An empty value stands for a first run. In the first case the screen must then fall back
        // on the one group listed.
        ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), QLatin1String(c.remembered));
        // Opened without a show parameter, so neither a group nor a month comes from a caller and
        // the stored group can take effect.
        TfrmZXMain1 form;
        form.SetPrinting(printer, saveDialogs);
        modal.queueAction([&](ui::Form&) {
            QStringList listed;
            for (int index = 0; index < form.cmbSeikyuGroup->count(); ++index)
                listed << form.cmbSeikyuGroup->itemText(index);
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(form.cmbSeikyuGroup->currentText(), QString::fromUtf8(c.chosen));
            // Opening the screen also stores the selected group: in the first case the value goes
            // from empty to the number of 本館.
            EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), QString()),
                      form.cmbSeikyuGroup->currentData().toString());
            form.btnClose->click();
        });
        form.showModal();
    }
    host.context().inSystemKind = 0;
}

// The group a screen opens on, when its caller names none that exists, is the one serving
// the host's service in the staff member's fixed month, not in the month the caller names.
TEST_P(PrintMenuTest, TheDefaultGroupServesTheHostsServiceInTheStaffMembersFixedMonth)
{
    // An older group served the service until March 2019; 本館 serves it from April 2019.
    host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, "
                            "請求終了対象年月, 表示順) values (5, '旧館', 201801, 201903, 5)"));
    // Both groups serve the same office and resource, so the month alone tells them apart.
    host.run(QStringLiteral("insert into RYOKIN.G所属サービス種類 (請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, 管理開始年月, 管理終了年月) "
                            "values (5, %1, %2, 201801, 201903)")
                 .arg(kOffice)
                 .arg(kResource));
    // January 2019 lies within the old group's range of 201801 to 201903 and before 本館 takes over
    // in 201904, so the staff member's month leads to 旧館.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 設定年月) values (%1, '山本', '花子', 201901)")
                 .arg(host.context().inSyokuinCD));
    // The host works at organisation 90, the service's office and resource.
    TMasterInfo master;
    // Organisation 90 is the link from the host to the service: the context gives its number, and
    // this record its office and resource.
    auto organisation = std::make_unique<TKikan>();
    organisation->KikanCD = 90;
    organisation->JigyosyoCD = kOffice;
    organisation->SigenCD = kResource;
    master.KikanList.push_back(std::move(organisation));
    TMasterLoader loader;
    loader.MasterInfo = &master;
    TFuncParam& context = host.context();
    // The context now points at locals of this test. The lines at the end clear the pointer before
    // the loader goes out of scope.
    context.clMasterLoader = &loader;
    context.inKikanCD = 90;
    context.inSocialResourceCD = kResource;
    // The second case opens on April 2020, after 旧館 ended, and its mark is ■ instead of □. The
    // third shows that an existing group named by the caller takes precedence over the default.
    const struct {
        const char* name;
        QStringList strings;
        const char* group;
    } cases[] = {{"no caller", {}, "□ 旧館"},
                 {"a caller's month without an existing group", {QStringLiteral("99"), QStringLiteral("2020/04/01")}, "■ 旧館"},
                 {"a caller's existing group", {QString::number(kGroupNO), QStringLiteral("2020/04/01")}, "□ 本館"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmZXMain1 form;
        form.SetPrinting(printer, saveDialogs);
        TZXShowParam param;
        param.ParamStrings = c.strings;
        form.ZXShowParam = &param;
        QString chosen;
        modal.queueAction([&](ui::Form&) {
            // The text is copied out while the form is open and compared after it has closed, so a
            // mismatch can't stop the close button from being clicked.
            chosen = form.cmbSeikyuGroup->currentText();
            form.btnClose->click();
        });
        form.showModal();
        EXPECT_EQ(chosen, QString::fromUtf8(c.group));
    }
    context.clMasterLoader = nullptr;
    context.inKikanCD = 0;
    context.inSocialResourceCD = 0;
}

TEST_P(PrintMenuTest, AServiceIsRunWithRoomsWhenItsOperationTypeManagesThem)
{
    // Ties organisation 90 to the office and the resource, the first link in the search for the
    // operation type.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (90, %1, %2)")
                 .arg(kOffice)
                 .arg(kResource));
    const struct {
        const char* name;
        const char* servedOrganisation;  // the organisation the business serves
        bool roomManagement;
        bool expected;
    } cases[] = {{"a type that manages rooms", "90", true, true},
                 {"a type without rooms", "90", false, false},
                 {"no business serves the organisation", "91", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXUnyoGroupCtrl groups;
        auto* group = zx::zx_cast<TZXUnyoGroup>(groups.UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* business = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        business->UnyoProjectID()->SetNumber(2);
        // The business refers to its operation type by this number, so it must equal the ID given
        // to the type below.
        business->UnyoTypeID()->SetNumber(30);
        business->KikanList()->Add(QLatin1String(c.servedOrganisation));
        TZXUnyoTypeCtrl types;
        auto* type = zx::zx_cast<TZXUnyoType>(types.UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(30);
        type->IsRoomManagement()->SetValue(c.roomManagement);
        // The path runs from the office and resource to organisation 90, to the business that
        // serves it, to type 30 and its room flag. In the third case the business serves 91, so
        // the path breaks and the answer is false although the type manages rooms.
        EXPECT_EQ(IsRoomManagedService(kOffice, kResource, groups, types), c.expected);
    }
}

TEST_P(PrintMenuTest, TheModuleStartsOnlyWithABillingGroup)
{
    // Loads the built module file itself, so the exported functions are tested as a host program
    // would call them.
    os::SharedLibrary module(QStringLiteral(CHARGETOTALS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(formClass, nullptr);
    ASSERT_NE(run, nullptr);
    TZXShowParam param;
    formClass(0, &param.FormClass, &param.DataClass);
    ASSERT_NE(param.FormClass, nullptr);
    EXPECT_STREQ(param.FormClass->className(), "TfrmZXMain1");
    // Starts as a real class, so that a null afterwards proves the call cleared it for an index
    // without a form.
    const QMetaObject* none = &TfrmZXMain1::staticMetaObject;
    formClass(1, &none, &param.DataClass);
    EXPECT_EQ(none, nullptr);

    QString caption;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        // The module creates this form itself and the test sees it as a plain ui::Form, so the
        // button is looked up by its object name.
        form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_TRUE(caption.contains(QStringLiteral("利用料金集計"))) << qPrintable(caption);

    // The member rows go first, as they refer to the groups by number.
    host.run(QStringLiteral("delete from RYOKIN.G所属サービス種類"));
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    // Drops the messages of the first run, so the one read below must come from the second.
    host.messages().clear();
    EXPECT_FALSE(run(&host.context()));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループの登録を行って下さい。"));
    // The count covers both runs, so 1 is the screen of the first.
    EXPECT_EQ(modal.shownForms().size(), 1u) << "no screen opened the second time";
}

// Without an instantiation none of the TEST_P bodies above would run. Each is repeated for every
// engine that testEngines returns.
INSTANTIATE_TEST_SUITE_P(Engines, PrintMenuTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
