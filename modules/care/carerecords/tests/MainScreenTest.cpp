// The care-record module file and its main screen, driven offscreen as a person would:
// the form table, the start from the host, the ranges offered, the room groups and
// roles of a range, the standard view's grid of the day's residents against an item, a
// cell's popup saving its change at once, and the record commands on the grid.

#include "modules/care/carerecords/CareKirokuKomokuView.h"
#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CaseKirokuSetForm.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/GraphChoices.h"
#include "modules/care/carerecords/GraphDateEdit.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/TimeListColumns.h"
#include "modules/care/common/TimeSetForm.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ValueState.h"
#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/CaseKirokuList.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/ModuleFileChecks.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The picture folder lies under the tests' scratch path and need not exist beforehand: shot()
// creates it before saving. The constant is built during static initialisation, so it must not
// come to depend on anything a fixture sets up later.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/care70c"));

// A plain TEST outside the fixture: it looks at the built module file alone, without database or
// signed-in user, so it runs once and not once per engine. It checks the two things a host relies
// on, the exported entry points by name and the numbered form table with the class of each form
// and of the object it works on.
TEST(CareRecordsModuleFile, TheFormTableGivesTheMainScreenTheRecordHistoryChartAndTheThreeRecordLists)
{
    // The path is compiled in through CARERECORDS_MODULE, so the file under test is the one of
    // this build. The assertion stops the test before names are looked up in a library that failed
    // to load, and prints the loader's own reason.
    os::SharedLibrary module(QStringLiteral(CARERECORDS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    // The functions are resolved as plain void() pointers because the loop asks for nothing but
    // their presence. The real signatures differ, so a pointer obtained this way must not be
    // called; the start test below resolves the run function with its proper type.
    for (const char* name : {zxexports::kTessivaneApRun, zxexports::kZXFormCreate, zxexports::kZXFormShow,
                             zxexports::kZXFormDestroy, zxexports::kZXPrintPreview})
        EXPECT_NE(module.resolveFunction<void (*)()>(name), nullptr) << name;
    // Each row is a form number, the form's class and the class of its target. A row of two null
    // pointers stands for a number that is expected to give no form: gaps such as 2, 5 and 9 as
    // well as -1 and 13, which lie on either side of the numbers that do give one. A form added to
    // the module needs its row changed here.
    testhost::expectFormTable(QStringLiteral(CARERECORDS_MODULE),
                              {{0, "TfrmCareKirokuKomokuView", "TZBCareKirokuView"},
                               {1, "TfrmGraph", "TZXBasic"},
                               {2, nullptr, nullptr},
                               {5, nullptr, nullptr},
                               {9, nullptr, nullptr},
                               {10, "TfrmRepCaseKirokuList", "TZBRiyoRirekiView"},
                               {11, "TfrmRepCareKirokuKikanList", "TZBRiyoRirekiView"},
                               {12, "TfrmRepCareAndCaseKirokuList", "TZBCareKirokuView"},
                               {13, nullptr, nullptr},
                               {-1, nullptr, nullptr}});
}

// A group 本部 with the care project 10 (room groups 東 and 西), a project of type 20
// and one of type 70; the user's ranges on all three; two items and three residents.
// Records the documents handed to the desktop in place of opening them.
class RecordingOpener : public os::DocumentOpener {
public:
    // Answers that the editor could not be opened and records nothing. A report that went this way
    // would leave Opened empty, and the tests that expect exactly one opened document would fail.
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        // Answering true tells the caller that the desktop took the document. Nothing is copied
        // here: the path alone is kept, and the tests read the workbook from it after the screen
        // has closed, so the file has to outlive the screen.
        Opened << APath;
        return true;
    }
    // The paths in the order they were handed over, unchanged. Tests use both its emptiness, for a
    // refused report, and its size of one, for a report that opened its workbook once.
    QStringList Opened;
};

// A printer whose previews are written to a PDF file in place of the preview window;
// the kinds of output asked for are recorded.
struct PdfPrinting {
    // The runner is built from the dialogs, which works because dialogs is declared before it and
    // is therefore constructed first. Reordering the members would hand the runner an object that
    // does not exist yet.
    explicit PdfPrinting(const QString& AFileName) : runner(dialogs)
    {
        // Install has to come before the next line, which takes the printer's OnRun as it stands
        // at that moment. Taken earlier, the wrapper below would keep and call whatever was there
        // before the runner was connected.
        runner.Install(printer);
        const TZXPrinter::TReportRunner toFile = printer.OnRun;
        // The wrapper notes the kind that was asked for and then runs the report with rkPrint, so
        // a preview ends in the output file and no window waits for a person. It captures this, so
        // the PdfPrinting object must stay where it was built for as long as the printer is in
        // use.
        printer.OnRun = [this, toFile](TZXPrinter& p, int kind, const QMetaObject* form, TZXData* target) {
            kinds << QString::number(kind);
            toFile(p, TZXPrinter::rkPrint, form, target);
        };
        // One fixed printer name that is also the default keeps the result independent of the
        // printers installed on the machine that runs the tests, which may well have none.
        printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
        printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
        printer.ChangeDefault = false;
        // The file is placed in the temporary folder of this object. QTemporaryDir removes the
        // folder when it is destroyed, so the PDF has to be read while the PdfPrinting object
        // still lives.
        runner.Settings.OutputFileName = folder.filePath(AFileName);
    }

    TZXQtReportDialogs dialogs;
    // Public because tests ask its Settings for the output path, to tell whether a file was
    // written before they read it.
    TZXReportRunner runner;
    TZXPrinter printer;
    QTemporaryDir folder;
    // Holds the kinds as the screen asked for them, not the rkPrint that is passed on. A test can
    // thus prove that a menu entry asked for a preview although a file was written.
    QStringList kinds;

    // The text of the PDF written, read back; empty when none was written.
    QString readBack() const
    {
        // The check for the file keeps the PDF reader away from a path that was never written. An
        // empty text satisfies an expectation that something is absent, so a test that uses this
        // needs at least one expectation of text that must be present.
        return QFile::exists(runner.Settings.OutputFileName) ? office::testing::pdfText(runner.Settings.OutputFileName)
                                                             : QString();
    }
};

// The fixture behind the engine tests: it loads the schemas, signs a user in, builds the group and
// its projects in memory and writes items and residents to the database. Tests add their own rows,
// then open the screen through withScreen and act on its controls. The residents R1, R2 and R3
// come in that order by kana, but as R1, R3, R2 by room, since R1 and R3 share room 101 and R2 has
// room 201. Many expected lists below rest on these two orders.
class CareScreenTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp ends that function alone, so this one has to look for it
        // and leave too. Without the check the schema loads below would run on a host that was not
        // prepared.
        if (IsSkipped())
            return;
        // Both schemas are needed before the first insert: the care records and items are in
        // GROUPWARE, the residents, their usage and their rooms in BASIC.
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The user ID 10 and the staff ID 7 reappear in the expectations: notes are filed under
        // user 10, and a new care record proposes staff member 7 as its recorder.
        signedIn = std::make_unique<testhost::SignedIn>(host, 10, 7);
        // A borrowed pointer from the host's context, which the fixture neither owns nor frees.
        // Groups, projects, types and the user's ranges hang below it in memory, so changing them
        // takes no SQL, but it has to happen before the screen that should see them is opened.
        menu = host.context().clMenu;
        auto* group = static_cast<TZXUnyoGroup*>(menu->UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        group->UnyoGroupRyakuName()->SetText(QStringLiteral("本部"));
        for (const auto& [id, name, type] :
             {std::tuple{10, "特養", 30}, std::tuple{11, "居宅", 20}, std::tuple{12, "訪看", 70}}) {
            // ZXAdd appends a new entry to the list and returns it by its base type, hence the
            // cast to the entry's real class. The list keeps the entry; nothing here deletes it.
            auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
            project->UnyoProjectID()->SetNumber(id);
            project->UnyoGroupID()->SetNumber(1);
            project->UnyoProjectRyakuName()->SetText(QString::fromUtf8(name));
            project->UnyoTypeID()->SetNumber(type);
        }
        // The type entry decides whether the project keeps rooms, which in turn gives the screen
        // its room column and the choice of sorting by room. Type 30 alone gets an entry here; a
        // test that moves project 10 to another type and wants rooms must add the entry for that
        // type itself.
        auto* type = zx::zx_cast<TZXUnyoType>(menu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(30);
        type->IsRoomManagement()->SetValue(true);
        TZXUnyoProject* care = menu->UnyoGroupCtrl()->FindUnyoProject(1, 10);
        // The IDs 1 and 2 tie three places together: these room groups, the RoomGroupID of the
        // rooms below and the strings in the user's range. Room group 1 is listed first, so row 0
        // of the screen's list is group 1 and row 1 is group 2.
        for (const auto& [id, name] : {std::pair{1, "東"}, std::pair{2, "西"}}) {
            auto* roomGroup = static_cast<TZXUnyoRoomGroup*>(care->RoomGroupList()->ZXAdd());
            roomGroup->RoomGroupID()->SetNumber(id);
            roomGroup->RoomGroupName()->SetText(QString::fromUtf8(name));
        }
        // Room 101 belongs to room group 1 and room 201 to group 2. Choosing group 2 on the screen
        // therefore leaves R2 as the one resident of the fixture, which the report tests use to
        // prove that the choice reached the output.
        for (const auto& [id, name, roomGroup] : {std::tuple{101, "101号", 1}, std::tuple{201, "201号", 2}}) {
            auto* room = zx::zx_cast<TZXUnyoRoom>(care->RoomList()->ZXAdd());
            room->RoomID()->SetNumber(id);
            room->RoomName()->SetText(QString::fromUtf8(name));
            room->RoomGroupID()->SetNumber(roomGroup);
        }
        // The care project is limited to both of its room groups, the other two projects carry no
        // limit. The user holds a range on the projects of type 20 and 70 too, so when the screen
        // leaves them out it does so because of their type and not for want of a right.
        addRange(10, {QStringLiteral("1"), QStringLiteral("2")});
        addRange(11, {});
        addRange(12, {});

        // Both items below refer to this one general item 100. A test that updates its unit or its
        // tally therefore changes 水分 and 体温 together.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 3, 1, 0)");
        // The single placeholder takes four values at once: item ID, general item ID, name and
        // rank. 水分 is item 1 and 体温 item 2, numbers that the records, rules and queries of the
        // tests repeat.
        for (const char* item : {"1, 100, '水分', 1", "2, 100, '体温', 2"})
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, "
                               "主体ID) values (1, 10, %1, 1)")
                    .arg(QString::fromUtf8(item)));
        // Each resident gets two events of the same day: 1 to 3 for the start of the usage and the
        // same number plus 100 for the room, so R2 has events 2 and 102. The offset keeps the two
        // from meeting under one ID. Tests that add events use 4, 104, 201, 202 and 300, clear of
        // these.
        int event = 0;
        for (const auto& [id, sei, kana, room] : {std::tuple{"R1*************", "青木", "ｱｵｷ", 101},
                                                  std::tuple{"R2*************", "井上", "ｲﾉｳｴ", 201},
                                                  std::tuple{"R3*************", "上田", "ｳｴﾀﾞ", 101}}) {
            ++event;
            // The room: an event of its own.
            run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                               "運用事業ID, 業務区分ID) values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, '%2', 10, 1)")
                    .arg(event + 100)
                    .arg(QString::fromUtf8(id)));
            // The room is held from 2020/04/01 with no end date, as is the usage below, so the
            // three residents are present on the 2024 dates the tests work with. A test dated
            // before April 2020 would find nobody.
            run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) "
                               "values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, %2, TO_DATE('2020/04/01', "
                               "'YYYY/MM/DD'), null)")
                    .arg(event + 100)
                    .arg(room));
            run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                               "values ('%1', '%2', '花子', '%3', 'ﾊﾅｺ')")
                    .arg(QString::fromUtf8(id), QString::fromUtf8(sei), QString::fromUtf8(kana)));
            run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) "
                               "values ('%1', 9001, TO_DATE('2020/04/01', 'YYYY/MM/DD'), null, 1)")
                    .arg(QString::fromUtf8(id)));
            run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                               "運用事業ID, 業務区分ID) values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, '%2', 10, 1)")
                    .arg(event)
                    .arg(QString::fromUtf8(id)));
            // This row carries the same event ID as the event just above and the same service
            // number 9001 as the usage history, which is how the start of the usage is tied to
            // project 10. A test that adds a resident, as the period test does with R4, has to
            // write the whole chain again.
            run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) "
                               "values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), %1, 9001, "
                               "TO_DATE('2020/04/01', 'YYYY/MM/DD'))")
                    .arg(event));
        }
        // The open key the screen starts from: group 1, project 10, user 10. Tests that open the
        // screen from another project or task change it before they call withScreen.
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        view.ZXOpenKey()->ZXUserID()->SetNumber(10);
    }

    // TearDown is called after a skipped SetUp as well. The sign-in is then still empty, and
    // resetting an empty pointer does nothing.
    void TearDown() override
    {
        // The sign-in was made on the host, so it is ended before the base class takes the host
        // down. The other order would leave it working on a host that is gone.
        signedIn.reset();
        HostOnEngine::TearDown();
    }

    // Appends a range and never replaces one. A test that wants project 10 narrower than SetUp
    // left it clears TantoRangeList first; otherwise the wider entry would still be there beside
    // the new one. An empty list of room groups sets no limit, and the roles are given as ID
    // strings such as "3".
    void addRange(int project, const QStringList& roomGroups, const QStringList& roles = {})
    {
        auto* range = static_cast<TZXTantoRange*>(menu->User()->TantoRangeList()->ZXAdd());
        range->UnyoGroupID()->SetNumber(1);
        range->UnyoProjectID()->SetNumber(project);
        range->RoomGroupIDS()->SetStrings(roomGroups);
        range->RoleList()->SetStrings(roles);
    }

    // A report registered for the screen's task: its project, entry ID, output kind and
    // the names of its menu item.
    struct ReportEntry {
        int project;
        int id;
        int reportID;
        const char* name;
        const char* shown;
    };

    // The reports registered with task 12 of the group's project 1, as the screen finds them.
    void registerReports(const std::vector<ReportEntry>& reports)
    {
        TZXUnyoGroup* group = menu->UnyoGroupCtrl()->FindUnyoGroup(1);
        // SetUp builds no project 1, so it is added here together with its task. It gets no range
        // and no type, and so does not turn up among the ranges the screen offers.
        auto* home = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        home->UnyoProjectID()->SetNumber(1);
        home->UnyoGroupID()->SetNumber(1);
        auto* task = static_cast<TZXUnyoGyomu*>(home->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(12);
        for (const ReportEntry& r : reports) {
            auto* report = static_cast<TZXUnyoReport*>(
                menu->UnyoGroupCtrl()->FindUnyoProject(1, r.project)->UnyoReportList()->ZXAdd());
            report->UnyoReportID()->SetNumber(r.id);
            report->ReportID()->SetNumber(r.reportID);
            report->UnyoReportName()->SetText(QString::fromUtf8(r.name));
            // The shown name may be left empty, in which case the menu falls back to the report's
            // own name. The menu test has both: "利用者別" appears as "利用者別ケア記録", while "ケア記録一覧" with
            // an empty shown name appears under its own.
            report->DispUnyoReportName()->SetText(QString::fromUtf8(r.shown));
            // The reference is what the screen follows from the task to the report. Without it the
            // report would exist under its project and still have no menu entry.
            auto* related = static_cast<TZXRelatedUnyoReport*>(task->RelatedUnyoReportList()->ZXAdd());
            related->UnyoGroupID()->SetNumber(1);
            related->UnyoProjectID()->SetNumber(r.project);
            related->UnyoReportID()->SetNumber(r.id);
        }
    }

    // The report entry prints the item 水分, which 井上 has recorded at 10:00 on 2024-04-01
    // (the lists leave out items not recorded on the day).
    void printWaterOn20240401(int unyoReportID)
    {
        TZXReportDispEnv printed;
        printed.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        printed.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        printed.ZXOpenKey()->ZXUnyoReportID()->SetNumber(unyoReportID);
        static_cast<TZXCareKirokuPrintKomoku*>(printed.CareKirokuPrintKomokuList()->ZXAdd())->KomokuID()->SetNumber(1);
        // The assertion leaves this helper alone, not the test that called it. If the save fails,
        // the record below is not written and the test goes on to fail at its own expectations as
        // well.
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return printed.SaveToDB(); }));
        run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, ケア記録項目ID, "
            "記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
            "'R2*************', 150, 1, 1, 1, 1, 1000)");
    }

    // The screen's menu item of a report entry.
    static QAction* previewItem(const TfrmCareKirokuKomokuView& form, int unyoReportID)
    {
        for (const auto& [action, report] : form.PreviewItems())
            if (report->UnyoReportID()->Number() == unyoReportID)
                return action;
        return nullptr;
    }

    // The captions of the report menu's entries the current view shows.
    static QStringList shownEntries(const TfrmCareKirokuKomokuView& form)
    {
        QStringList texts;
        for (const auto& [action, report] : form.PreviewItems())
            if (action->isVisible())
                texts << action->text();
        return texts;
    }

    void run(const QString& sql) { host.run(sql); }
    // The SQL literals contain Japanese table and column names in UTF-8. Converting them
    // explicitly keeps them from being read byte by byte as another encoding.
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const QString& sql) { return host.scalar(sql); }

    // The screen shown modally on the view, the action run while it is open.
    void withScreen(const std::function<void(TfrmCareKirokuKomokuView&)>& action, int flag = 0,
                    const QStringList& strings = {})
    {
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        // Flag 1 together with the strings is how another module opens the screen for a resident.
        // The strings used by the tests hold the date first, the resident third, and the group and
        // project fourth and fifth, for example "2024/04/01", "", "R2", "1", "10".
        param.ParamValue = flag;
        param.ParamStrings = strings;
        TfrmCareKirokuKomokuView form;
        // The form works directly on the fixture's view, so after the screen has closed a test can
        // still ask the view for its records. Tests that call withScreen repeatedly hand the same
        // object to a new form each time.
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            // A fixed size gives the grids the same layout on each run. That matters because
            // clickCell sends its click to a pixel position and does not scroll first.
            form.resize(1180, 760);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    static QStringList rangeTexts(const TfrmCareKirokuKomokuView& form)
    {
        QStringList texts;
        for (int i = 0; i < form.cboRole->count(); ++i)
            texts << form.cboRole->itemText(i);
        return texts;
    }

    // Selects the item by its exact name and insists on one match, so a hidden or doubled item
    // fails here with its name. Making an item current that is already current changes nothing in
    // Qt, so a test that wants the grid read again has to choose another item or use another
    // control.
    static void chooseItem(TfrmCareKirokuKomokuView& form, const QString& name)
    {
        const QList<QTreeWidgetItem*> found =
            form.sdgCKKomokuList->findItems(name, Qt::MatchExactly, TfrmCareKirokuKomokuView::klName);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form.sdgCKKomokuList->setCurrentItem(found.front());
    }

    // A side list's rows, each as its two columns "first|second".
    static QStringList sideRows(const QTreeWidget& list)
    {
        QStringList rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            rows << list.topLevelItem(i)->text(0) + QLatin1Char('|') + list.topLevelItem(i)->text(1);
        return rows;
    }

    // A side list's column captions with their widths, "caption width".
    static QStringList sideColumns(const QTreeWidget& list)
    {
        QStringList columns;
        for (int i = 0; i < list.columnCount(); ++i)
            columns << list.headerItem()->text(i) + QLatin1Char(' ') + QString::number(list.columnWidth(i));
        return columns;
    }

    // A grid's text of a column, row by row.
    static QStringList gridColumn(TZXMultiGrid& multi, int col)
    {
        QStringList texts;
        TZXStringDataGrid& grid = multi.Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (multi.GetRowObject(r) != nullptr)
                texts << grid.Cells(col, r);
        return texts;
    }

    // The standard view's text of a column.
    static QStringList column(TfrmCareKirokuKomokuView& form, int col)
    {
        return gridColumn(*form.sdgCareKirokuRiyosyaList, col);
    }

    // The standard view's grid row of the resident whose name starts with the text; the
    // test fails without one.
    static int rowOfName(TfrmCareKirokuKomokuView& form, const QString& name)
    {
        const QStringList names = column(form, TfrmCareKirokuKomokuView::colName);
        for (int index = 0; index < names.size(); ++index)
            if (names.at(index).startsWith(name))
                return index + 1;
        // Records the failure but still returns row 1, so the caller can click on without an index
        // outside the grid. What the test reports after this message can be ignored.
        ADD_FAILURE() << qPrintable(name) << " is not listed";
        return 1;
    }

    // A press on the grid's cell, as a person's click.
    static void clickCell(TfrmCareKirokuKomokuView& form, int col, int row)
    {
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        // The title is the grid's header: grid row n is the model's row n - 1.
        const QRect rect = grid.visualRect(grid.model()->index(row - 1, col));
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Besides saving a picture this makes the widget paint itself. Rows that grow while their
    // cells are drawn have their final heights afterwards, which the real-time and per-resident
    // tests use. A picture that cannot be written counts as a failure.
    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // The pad's buttons pressed in order, as a person taps them.
    static void tapPad(TfrmCareKirokuKomokuView& form, const QStringList& keys)
    {
        for (const QString& key : keys) {
            QPushButton* pad = nullptr;
            for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>())
                if (button->text() == key && button->isVisible())
                    pad = button;
            ASSERT_NE(pad, nullptr) << key.toStdString();
            pad->click();
        }
    }

    // States 発熱 and 転倒; the value 250 of 水分 gives both, and the two together
    // forward the record to task 5 of project 11; 水分 of 200 or more warns 注意.
    void addRulesAndWarnings()
    {
        run("insert into GROUPWARE.RC状態 values (1, '発熱', 1)");
        run("insert into GROUPWARE.RC状態 values (2, '転倒', 2)");
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 11, 20)");
        run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID) "
            "values (1, 11, 5, '申し送り', 1)");
        run("insert into GROUPWARE.RCM転送基本条件 values (1, 10, '1,2', 1, '1')");
        run("insert into GROUPWARE.RCM転送業務 values (1, 10, 1, 1, 1, 11, 5, null)");
        run("insert into GROUPWARE.RCケア記録自動転送 values (1, 10, 1, 1, '250', 250, '1,2', 1)");
        run("insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 1)");
        run("insert into GROUPWARE.UG警告管理 values (1, 10, 1, '多め', '1', 1, 1, '1', '2', 1)");
        run("insert into GROUPWARE.UG警告管理条件 values (1, 10, 1, 1, 1, '200', null, 3)");
    }

    // Reads one column of the resident's record of item 1; the column name is placed into the
    // statement as it is. The resident must be given in the stored form with its trailing
    // asterisks, and the answer is clear only while the resident has a single record of the item.
    // A null column comes back as an empty string.
    QString storedOf(const char* resident, const char* what)
    {
        return scalar(QStringLiteral("select %1 from GROUPWARE.RCケア記録 where 利用者ID = '%2' and ケア記録項目ID = 1")
                          .arg(QString::fromUtf8(what), QString::fromUtf8(resident)));
    }

    // The stored time is text such as "1025" or a shorter number for the morning hours. Some tests
    // compare it through toInt, so that "0900" and "900" both count as nine o'clock.
    QString storedTime(const char* resident)
    {
        return scalar(QStringLiteral("select 記録時間 from GROUPWARE.RCケア記録 where 利用者ID = '%1' and ケア記録項目ID = 1")
                          .arg(QString::fromUtf8(resident)));
    }

    // Held by pointer so that TearDown can end the sign-in at a chosen moment, ahead of the host.
    // It stays null when SetUp was skipped.
    std::unique_ptr<testhost::SignedIn> signedIn;
    TTessivaneAppEx* menu = nullptr;
    // The records object the screen works on. It belongs to the fixture and lives longer than any
    // form of a test, and its open key is set in SetUp.
    TZBCareKirokuView view;
    // Answers modal windows with queued actions in place of a person. One action serves one
    // window, so a dialog that opens from within the screen needs an action of its own, queued
    // before the click that opens it.
    ui::ScriptedModalService modal;
    // Declared after modal because it refers to it. Members are destroyed in reverse order, so the
    // scope ends while the service it refers to is still alive.
    ui::ScopedModalService modalScope{modal};
};

// The user has ranges on three projects, and a normal start offers just the care project of type
// 30. With flag 1 the fourth and fifth string name group 1 and project 12, and that range of type
// 70 is then offered alone. With a single string no project is named and the list stays empty,
// where falling back to the normal ranges would be wrong.
TEST_P(CareScreenTest, TheRangesOfferedLeaveOutType20AndType70UnlessAnotherModuleOpensTheScreenForIt)
{
    const struct {
        const char* name;
        int flag;
        QStringList strings;
        QStringList ranges;
    } cases[] = {
        {"normal start", 0, {}, {QStringLiteral("本部 -> 特養")}},
        {"opened for a resident of the visit project", 1,
         {QStringLiteral("2024/04/01"), QString(), QString(), QStringLiteral("1"), QStringLiteral("12")},
         {QStringLiteral("本部 -> 訪看")}},
        {"opened for a resident with too few strings", 1, {QStringLiteral("2024/04/01")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withScreen([&](TfrmCareKirokuKomokuView& form) { EXPECT_EQ(rangeTexts(form), c.ranges); }, c.flag,
                   c.strings);
    }
}

TEST_P(CareScreenTest, TheRecordHistoryChartOfTheModuleFileOpensOnTheRangeOfTheShowParameter)
{
    // Form 1 as another module opens it: the range and resident by the show parameter's strings.
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamStrings = {QStringLiteral("1"), QStringLiteral("12"), QString(), QStringLiteral("R1*************"),
                          QString(), QString(), QStringLiteral("1")};
    // A bare TZXBasic is enough as target, the class that the form table names for form 1. The
    // chart takes what it needs from the show parameter.
    TZXBasic target;
    TfrmGraph form;
    form.ZXTarget = &target;
    form.ZXShowParam = &param;
    modal.queueAction([&](ui::Form&) {
        ASSERT_NE(form.View(), nullptr);
        EXPECT_EQ(form.View()->cboRole->currentText(), QStringLiteral("本部 -> 訪看"));
        EXPECT_EQ(form.View()->cboGraphDay->currentData().toString(), QStringLiteral("1"));
        // The strings are applied once: a range chosen since stays when the window is active again.
        const int other = form.View()->cboRole->findText(QStringLiteral("本部 -> 特養"));
        ASSERT_GE(other, 0);
        form.View()->cboRole->setCurrentIndex(other);
        // The activation is sent by hand, as an offscreen window does not change places with
        // another. sendEvent delivers it before it returns, so the next line already sees what the
        // form made of it.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &activate);
        EXPECT_EQ(form.View()->cboRole->currentText(), QStringLiteral("本部 -> 特養"));
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

// Follows the standard view from the item list to the grid: which items are offered and under
// which classification, the two sort orders, and a record shown against its resident. The one
// record belongs to R2, so its 08:00 and 200 have to move along with R2 when the order changes.
TEST_P(CareScreenTest, TheStandardViewListsTheDaysResidentsAgainstTheChosenItem)
{
    // The time is stored as the text '0800' and shown as 08:00. Its resident R2 is last by room
    // and second by kana, so a grid that sorted names without their records would be noticed.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R2*************', 200, '0800', 1, 1, 1, 1)");
    // An item of the room groups is recorded in the room-group view only.
    run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID) "
        "values (1, 10, 3, 100, '室温', 3, 2)");
    // 水分 is classified, 体温 is not.
    run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, 'バイタル', 1)");
    // One item gets a classification and the other keeps none, so that both forms of the first
    // column appear in the same list.
    run("update GROUPWARE.RCケア記録項目 set ケア記録分類ID = 1 where ケア記録項目ID = 1");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        EXPECT_TRUE(form.tbtnKaiso->isChecked());
        // Two room groups: the list shows them.
        EXPECT_FALSE(form.lstRoomGroup->isHidden());
        EXPECT_EQ(form.lstRoomGroup->count(), 2);
        EXPECT_TRUE(form.pnlRoleList->isHidden());
        // The date has to be set, since the screen would otherwise show the current day, on which
        // the test data has no records. The hint about a past date is a by-product that proves the
        // change was taken up.
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        EXPECT_EQ(form.lblCareKirokuMsg->text(), QStringLiteral("過去の日付になっています"));
        // Each item under its classification, "（未設定）" without one; the room-group item is not offered.
        EXPECT_EQ(sideColumns(*form.sdgCKKomokuList), (QStringList{QStringLiteral("記録分類 65"), QStringLiteral("記録項目 105")}));
        EXPECT_EQ(sideRows(*form.sdgCKKomokuList),
                  (QStringList{QStringLiteral("バイタル|水分"), QStringLiteral("（未設定）|体温")}));
        chooseItem(form, QStringLiteral("水分"));
        // The project keeps rooms: room order first.
        ASSERT_FALSE(form.pnlSort->isHidden());
        EXPECT_TRUE(form.rbSortRoom->isChecked());
        // By room R1 and R3 come first, both in 101, followed by R2 in 201. By kana R2 stands
        // between them. The two expected lists differ only in the places of R2 and R3, which is
        // why the fixture assigns the rooms as it does.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName),
                  (QStringList{QStringLiteral("青木 花子"), QStringLiteral("上田 花子"), QStringLiteral("井上 花子")}));
        form.rbSortKana->click();
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName),
                  (QStringList{QStringLiteral("青木 花子"), QStringLiteral("井上 花子"), QStringLiteral("上田 花子")}));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTime),
                  (QStringList{QString(), QStringLiteral("08:00"), QString()}));
        // Index 1 is R2 in the kana order chosen just above. The list helper's value() returns an
        // empty string past the end, so a short grid fails here and does not crash.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).value(1), QStringLiteral("200"));
        shot(form, QStringLiteral("standard-view"));

        // Another view shows nothing yet; back in the standard view the grid is there again.
        form.btnRealTime->click();
        EXPECT_TRUE(form.sdgCareKirokuRiyosyaList->isHidden());
        form.tbtnKaiso->click();
        EXPECT_FALSE(form.sdgCareKirokuRiyosyaList->isHidden());
    });
}

// The statements of the screen opened on the standard view with an item picked, counted by
// the table each reads from first; a statement that makes several reads at once (each
// beside the others behind its own number) counts each of them by its own first table.
QMap<QString, int> readsByTable(const QStringList& AStatements)
{
    // Takes the schema, the dot and all that follows up to a blank, comma or parenthesis, so the
    // Japanese table names are caught whole. Because longer names are not cut short, tables whose
    // names begin alike are counted apart.
    static const QRegularExpression first(QStringLiteral("\\bfrom\\s+([A-Z]+\\.[^\\s,()]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression part(QStringLiteral("\\(select \\d+ as zm\\d+\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> reads;
    for (const QString& sql : AStatements) {
        QStringList reading = sql.split(part);
        // A size of one means that there was no numbered part. Dropping the first piece in that
        // case too would lose the statement.
        if (reading.size() > 1)
            reading.removeFirst();
        for (const QString& read : reading)
            if (const QRegularExpressionMatch match = first.match(read); match.hasMatch())
                ++reads[match.captured(1)];
    }
    return reads;
}

// Opens the screen, picks one item and checks how often each master table is read. The point is
// the cost of opening: a load added to the screen shows up here as a 2 where a 1 is expected, or
// as a 1 where a table should not be read for itself.
TEST_P(CareScreenTest, TheStandardViewOpensReadingEachMasterOnceWithoutItsStoredVersion)
{
    QStringList statements;
    // The hook writes into a local list, so it is taken off again as soon as the screen has
    // closed. Left in place it would refer to a list that ends with the test.
    host.database().setStatementHook([&](const QString& sql) { statements << sql; });
    withScreen([&](TfrmCareKirokuKomokuView& form) { chooseItem(form, QStringLiteral("水分")); });
    host.database().setStatementHook({});
    const QMap<QString, int> reads = readsByTable(statements);
    // The masters are only shown here: each is read once, by its own rows alone (a
    // version noted for a save would read its table once more). The choice-list entries
    // are read for the general items and again by the item master, with their ranks;
    // the transfer conditions and the value-state rules of the open key serve the
    // range of the same group and project; the item list's classifications come from
    // the items read; the items' calculation items serve their own screen only; the
    // patterns' items and the schedules' entries come with their headers in one read, the
    // warning rules' residents with their conditions.
    const std::pair<const char*, int> expected[] = {
        {"GROUPWARE.MK汎用項目", 1},         {"GROUPWARE.MK汎用項目リスト内容", 2}, {"BASIC.各種名称マスタ", 1},
        {"GROUPWARE.RC状態", 1},             {"GROUPWARE.RCM転送基本条件", 1},     {"GROUPWARE.RCM転送業務", 1},
        {"GROUPWARE.RCケア記録自動転送", 1}, {"GROUPWARE.UG役割", 1},              {"GROUPWARE.UG役割ケア記録項目", 1},
        {"GROUPWARE.UG警告レベル", 1},       {"GROUPWARE.UG警告管理", 1},          {"GROUPWARE.UG警告管理条件", 1},
        {"GROUPWARE.UG警告管理利用者", 0},   {"GROUPWARE.RCケア記録項目", 1},      {"GROUPWARE.RCケア記録算定項目", 0},
        {"GROUPWARE.RCケア記録PTN", 1},      {"GROUPWARE.RCケア記録PTN項目", 0},   {"GROUPWARE.RCケア記録SCH", 1},
        {"GROUPWARE.RCケア記録SCH記録", 0},
        // The day's records of the item (none: nothing more of them is read); the day
        // before is read only for an item tallied over it.
        {"GROUPWARE.RCケア記録", 1}};
    for (const auto& [table, times] : expected)
        EXPECT_EQ(reads.value(QString::fromUtf8(table)), times) << table;
}

// The opening reads its masters in few statements: the open key's masters in one, the
// range's roles, rules, warnings, standard values and schedules in another, the items with
// the patterns in a third; the residents and the day's records follow.
TEST_P(CareScreenTest, TheStandardViewOpensReadingItsMastersTogether)
{
    // The statements are collected over the whole opening, item choice included. The test then
    // looks for the statement that reads a certain master and asks whether the masters that belong
    // with it stand in the same text.
    QStringList statements;
    host.database().setStatementHook([&](const QString& sql) { statements << sql; });
    withScreen([&](TfrmCareKirokuKomokuView& form) { chooseItem(form, QStringLiteral("水分")); });
    host.database().setStatementHook({});
    const struct {
        const char* first;
        std::vector<const char*> with;
    } together[] = {
        {"GROUPWARE.RC状態", {"GROUPWARE.MK汎用項目リスト内容", "BASIC.各種名称マスタ", "GROUPWARE.RCM転送基本条件",
                              "GROUPWARE.RCM転送業務", "GROUPWARE.RCケア記録自動転送"}},
        {"GROUPWARE.UG役割 ", {"GROUPWARE.UG役割ケア記録項目", "GROUPWARE.UG警告レベル", "GROUPWARE.UG警告管理条件",
                               "BASIC.RK介護基本", "GROUPWARE.RCケア記録SCH"}},
        {"GROUPWARE.RCケア記録PTN", {"GROUPWARE.RCケア記録分類", "GROUPWARE.MK汎用項目リスト内容"}},
    };
    for (const auto& read : together) {
        SCOPED_TRACE(read.first);
        // Takes the first statement that mentions the table. If the group were split up, the
        // others would stand in a later statement and the inner expectations would name the ones
        // missing from this one.
        const auto found = std::find_if(statements.begin(), statements.end(), [&](const QString& sql) {
            return sql.contains(QString::fromUtf8(read.first));
        });
        ASSERT_NE(found, statements.end());
        for (const char* table : read.with)
            EXPECT_TRUE(found->contains(QString::fromUtf8(table))) << table;
    }
    // Three statements of masters, the residents' and the day's records.
    EXPECT_LE(statements.size(), 10) << statements.join(QLatin1Char('\n')).toStdString();
}

// The masters the screen reads together are what each reads alone, column for column: the
// same objects with the same values, nulls, dates and numbers.
TEST_P(CareScreenTest, TheMastersReadTogetherAreWhatEachReadsAlone)
{
    // The rows are chosen for what can go wrong when unlike results share one statement: missing
    // names, a missing colour, a missing end date, a decimal such as 36.5 beside a whole number,
    // and ranks that run against the IDs. State 2 has rank 1, so it has to come out ahead of state
    // 1.
    for (const char* sql : {
             "insert into GROUPWARE.RC状態 values (1, '発熱', 2)", "insert into GROUPWARE.RC状態 values (2, '受診', 1)",
             "insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) values (100, 2, '粥', 2)",
             "insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) values (100, 1, null, 1)",
             "insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称, 開始値) values ('単位', 'ML', 'ml', 1.5)",
             "insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', 'G', null)",
             "insert into GROUPWARE.RCM転送基本条件 values (1, 10, '1,2', 1, '1')",
             "insert into GROUPWARE.RCケア記録自動転送 (運用ID, 運用事業ID, SEQ, ケア記録項目ID, 記録値TEXT, 状態IDS, 順位) "
             "values (1, 10, 1, 1, '済', '1', 1)",
             "insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 10, 3, '看護')",
             "insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 10, 4, null)",
             "insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 3, 2)",
             "insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 1)",
             "insert into GROUPWARE.UG警告レベル values (1, 10, 2, '警告', null, 2)",
             "insert into GROUPWARE.UG警告管理 values (1, 10, 1, '多め', '1', 1, 1, '1', '2', 1)",
             "insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, 'バイタル', 1, '1')",
             "insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 2, 1)",
             "insert into GROUPWARE.RCケア記録SCH values (1, 10, 1, '朝', 1)",
             "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 1, 9, 2, 1)",
             "insert into BASIC.RK介護基本履歴 values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), 101)",
             "insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, 適用開始日, 適用終了日, "
             "記録数区分, 記録値NUM, 記録値TEXT) values (1, TO_DATE('2020/04/01', 'YYYY/MM/DD'), 101, 1, 100, "
             "TO_DATE('2024/01/01', 'YYYY/MM/DD'), null, 1, 36.5, null)"})
        run(sql);
    // Each master twice, keyed as the screen keys it.
    struct Masters {
        TZXHanyoKomokuView items;
        TZBKakusyuMeisyoM names;
        TZXStateView states;
        TZXStateRelationView conditions;
        TZXKirokuValueStateView valueStates;
        TZXUnyoRoleView roles;
        TZBWarningLevelView levels;
        TZBWarningManageCtrl warnings;
        TZBCareKirokuM master;
        TZBCareKirokuPTNView patterns;
        TZBCKScheduleView schedules;
        TZBCareKirokuDefultView values;
        Masters()
        {
            // The name master is chosen by its kind and not by group and project, so it is set
            // here and left out of the loop below. With 単位 it finds the two unit rows inserted
            // above.
            names._CKubun->SetText(QStringLiteral("単位"));
            for (TZXBasic* keyed : std::initializer_list<TZXBasic*>{&items, &states, &conditions, &valueStates, &roles,
                                                                     &levels, &warnings, &master, &patterns, &schedules,
                                                                     &values}) {
                keyed->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
                keyed->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
            }
            // These settings reproduce how the screen asks for the masters. They belong in the
            // constructor so that both sets get them alike; a setting made on one set alone would
            // make the comparison fail for no fault of the read.
            master.SetReadOnlyCopy();
            master.CIsAllUnyoProject()->SetValue(true);
            warnings.CIsLoadDetail()->SetValue(true);
            schedules.CUnyoProjectID()->SetNumber(10);
            // The reference date decides which standard values apply. The inserted value is valid
            // from 2024/01/01 with no end, so 2024/04/01 finds it, and the count of one at the end
            // of the test relies on that.
            values.CKijunDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        }
        // Returns the masters in a fixed order, which makes position i of one set the counterpart
        // of position i in the other. The pointers lead into this object, so it has to outlive the
        // list. A master added to the struct must be added here too, or it is neither loaded alone
        // nor compared.
        std::vector<TZXData*> all()
        {
            return {&items, &names, &states, &conditions, &valueStates, &roles, &levels,
                    &warnings, &master, &patterns, &schedules, &values};
        }
    };
    Masters alone;
    // The reference set, loaded with one call per master. It is read before the other set, and
    // nothing is written between the two, so both see the same rows.
    for (TZXData* master : alone.all())
        ASSERT_TRUE(static_cast<TZXBasic*>(master)->LoadFromDB());
    Masters together;
    TZXReadTogether reads(host.context().clQuery1);
    // Each call adds its master's read to the common one, and Run further down carries them out.
    // The chain stops at the first refusal, so a master that cannot take part fails the assertion
    // before anything is run.
    ASSERT_TRUE(together.items.AddLoadTo(reads) && together.names.AddLoadTo(reads) && together.states.AddLoadTo(reads) &&
                together.conditions.AddLoadTo(reads) && together.valueStates.AddLoadTo(reads) &&
                together.roles.AddLoadTo(reads) && together.levels.AddLoadTo(reads) &&
                together.warnings.AddLoadTo(reads) && together.master.AddLoadTo(reads) &&
                together.patterns.AddLoadTo(reads) && together.schedules.AddLoadTo(reads) &&
                together.values.AddLoadTo(reads));
    // The count is taken after the reads were added, so the difference measures Run alone. One
    // statement for twelve masters is what the class is for.
    const qint64 before = host.database().executedStatements();
    ASSERT_TRUE(reads.Run());
    EXPECT_EQ(host.database().executedStatements() - before, 1);
    const std::vector<TZXData*> read = together.all();
    const std::vector<TZXData*> expected = alone.all();
    for (std::size_t index = 0; index < read.size(); ++index) {
        SCOPED_TRACE(index);
        // The XML text takes in the nested lists with their fields, so one comparison covers a
        // whole master. The trace prints the index, which is the position in all(): 0 is the
        // items, 1 the names, 11 the standard values.
        EXPECT_EQ(read[index]->SaveToXMLText(), expected[index]->SaveToXMLText());
    }
    // What the fixture holds came in: the states in rank order, a name without its name,
    // the level without colour, the standard value with its number.
    ASSERT_EQ(together.states.StateList()->Count(), 2);
    EXPECT_EQ(together.states.State(0)->StateName()->Text(), QStringLiteral("受診"));
    EXPECT_TRUE(together.states.SaveToXMLText().contains(QStringLiteral("受診")));
    EXPECT_EQ(together.names.CodeList()->Count(), 2);
    EXPECT_EQ(together.levels.WarningLevelList()->Count(), 2);
    EXPECT_EQ(together.roles.RoleList()->Count(), 2);
    EXPECT_EQ(together.patterns.CareKirokuPTNList()->Count(), 1);
    EXPECT_EQ(together.schedules.CKScheduleList()->Count(), 1);
    ASSERT_EQ(together.values.CareKirokuDefultList()->Count(), 1);
    EXPECT_TRUE(together.master.CKKomokuList()->Count() > 0);
}

// Declared here because tests above their definitions use them. They are free functions and not
// fixture members, since they need no more than the form or grid they are given.
void pressCell(TZXMultiGrid& AGrid, int ACol, int ARow);
int targetRow(TfrmCareKirokuKomokuView& form, const QString& AName);
void showFirstSet(TfrmCareKirokuKomokuView& form);

// The case view shows notes by resident and day. R1 has two notes on 2024/04/01 and one on the
// next day; without a chosen resident the list is empty, with R1 chosen it holds the two, and
// after a change of date the choice stays and the other note appears.
TEST_P(CareScreenTest, TheCaseViewListsTheDaysCaseRecordsOfTheRange)
{
    // The day fills both places of %2, the record date and the target date, so the notes belong to
    // one day by either column.
    for (const auto& [id, day, time, text] : {std::tuple{1, "2024/04/01", 2330, "発熱あり"},
                                              std::tuple{2, "2024/04/01", 900, "朝食摂取良好"},
                                              std::tuple{3, "2024/04/02", 1000, "翌日の記録"}})
        run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, "
                           "開始時間, 登録区分, 内容) values (1, 10, 10, TO_DATE('%2', 'YYYY/MM/DD'), %1, "
                           "TO_DATE('%2', 'YYYY/MM/DD'), 'R1*************', %3, 2, '%4')")
                .arg(id)
                .arg(QString::fromUtf8(day))
                .arg(time)
                .arg(QString::fromUtf8(text)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        ASSERT_TRUE(form.pnlCaseKiroku->isVisible());
        // Nobody chosen in the target list: no notes; 青木 chosen: hers.
        EXPECT_TRUE(gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo).isEmpty());
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName,
                  targetRow(form, QStringLiteral("青木")));
        QStringList texts = gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo);
        // The order of the grid is not the subject here, so the texts are sorted before they are
        // compared. The sort goes by character code and not by reading, which explains the order
        // of the expected list.
        texts.sort();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("朝食摂取良好"), QStringLiteral("発熱あり")}));
        shot(form, QStringLiteral("case-record-view"));
        // Another day lists that day's notes.
        form.dtpKirokuDate->setDate(QDate(2024, 4, 2));
        EXPECT_EQ(gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo),
                  QStringList{QStringLiteral("翌日の記録")});
        form.tbtnKaiso->click();
        EXPECT_FALSE(form.pnlCaseKiroku->isVisible());
    });
}

// Opened from another project's task, the screen asks one closing deadline for care and
// case records alike: the task's rule for the records' project.
TEST_P(CareScreenTest, ACaseNoteIsClosedByTheSameRuleAsTheCareRecordsWhenOpenedFromAnotherProject)
{
    // The open key names project 11 with task 70, but the screen's own range remains project 10,
    // as type 20 is not offered. The records are therefore of one project and the task that opened
    // the screen of another, the case in which the two kinds of record could ask different rules.
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(11);
    view.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(70);
    run("insert into GROUPWARE.RC状態 values (1, '発熱', 1)");
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 100, '0800', 1, 1, 1, 1)");
    run("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, 開始時間, "
        "登録区分, 内容) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 2, TO_DATE('2024/04/01', 'YYYY/MM/DD'), "
        "'R1*************', 900, 2, '朝の記録')");
    // The records of project 10 close for task 70 of project 11 an hour after their day.
    run("insert into GROUPWARE.SC業務間ロック (ロックID, F運用グループID, F運用事業ID, F運用業務ID, T運用グループID, "
        "T運用事業ID, T運用業務ID, ロック時間, ロック条件, 猶予時間, 有効, 順位) "
        "values (1, 1, 10, 70, 1, 11, 70, 100, 1, 0, '2', 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // The care record's states are not offered: it is closed.
        clickCell(form, TfrmCareKirokuKomokuView::colState, rowOfName(form, QStringLiteral("青木")));
        EXPECT_FALSE(form.TransSet()->isVisible());

        form.btnCaseKiroku->click();
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        ASSERT_EQ(form.pnlCaseKiroku->sdgCaseKirokuList->RowObjectCount(), 1);
        pressCell(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo, 1);
        // The action is queued in case the entry window opens in spite of the closed day: it would
        // close the window and leave a mark, where a window without an action would have nobody to
        // answer it.
        bool shown = false;
        modal.queueAction([&](ui::Form& AForm) {
            shown = true;
            AForm.close();
        });
        form.pnlCaseKiroku->btnUpdate->click();
        EXPECT_FALSE(shown);
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られているため変更できません"));
        // The action was not used, as expected, and has to be removed. It would otherwise be
        // applied to the next modal window that opens.
        if (!shown)
            modal.clear();
    });
}

TEST_P(CareScreenTest, TheCaseViewsStateColumnOpensTheModulesTransferPopupAndSavesTheNote)
{
    // Both states together meet the forwarding condition, so two toggles are enough to produce a
    // destination in project 11. The popup is the same object that serves the care records,
    // reached through form.TransSet().
    addRulesAndWarnings();
    run("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, 開始時間, "
        "登録区分, 内容) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), "
        "'R1*************', 900, 2, '発熱あり')");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        TZXStringDataGrid& table = form.pnlCaseKiroku->sdgCaseKirokuList->Grid();
        ASSERT_EQ(form.pnlCaseKiroku->sdgCaseKirokuList->RowObjectCount(), 1);
        // Model row 0 is the first note, since the title is the grid's header and not a row of the
        // model. The state cell is clicked as a person would, which also checks that the popup
        // belongs to the click.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(0, carerecords::clState)).center());
        ASSERT_TRUE(form.TransSet()->isVisible());
        EXPECT_EQ(form.TransSet()->StateGrid()->columnCount(), 2);
        // The popup shows two states in one row, so (0, 0) and (0, 1) are states 1 and 2. Each
        // toggle is saved on its own; no save button follows before the database is asked.
        form.TransSet()->ToggleCell(0, 0);
        form.TransSet()->ToggleCell(0, 1);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録状態")), QStringLiteral("2"));
        // The source kind 2 in the condition restricts the query to destinations forwarded from a
        // case note. The same table holds those of the care records.
        EXPECT_EQ(scalar(QStringLiteral("select 転送先運用事業ID from GROUPWARE.RC転送先 where 転送元記録区分 = 2")),
                  QStringLiteral("11"));
        EXPECT_EQ(gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clState),
                  QStringList{QStringLiteral("発熱,転倒")});
        shot(form, QStringLiteral("case-record-view-states"));
        // Another day read again: the popup on the notes of the day before is gone.
        form.dtpKirokuDate->setDate(QDate(2024, 4, 2));
        EXPECT_FALSE(form.TransSet()->isVisible());
    });
}

// Walks one set of notes through the three kinds of period. R1 has two notes on April 1, one on
// April 2 and one on May 1, R2 has one on April 15, and one note has no resident. The counts in
// the target list and the notes shown have to change together with the period.
TEST_P(CareScreenTest, TheCasePeriodChoosesTheNotesAndTheTargetListCountsThem)
{
    // The resident is passed with its quotation marks, so that the same placeholder can also take
    // an unquoted null for the note that belongs to nobody.
    for (const auto& [id, day, resident, text] :
         {std::tuple{1, "2024/04/01", "'R1*************'", "四月一日その一"}, std::tuple{2, "2024/04/01", "'R1*************'", "四月一日その二"},
          std::tuple{3, "2024/04/02", "'R1*************'", "四月二日"}, std::tuple{4, "2024/04/15", "'R2*************'", "井上さん"},
          std::tuple{5, "2024/04/01", "null", "全体連絡"}, std::tuple{6, "2024/05/01", "'R1*************'", "五月"}})
        run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, "
                           "登録区分, 内容) values (1, 10, 10, TO_DATE('%2', 'YYYY/MM/DD'), %1, TO_DATE('%2', 'YYYY/MM/DD'), "
                           "%3, 2, '%4')")
                .arg(id)
                .arg(QString::fromUtf8(day), QString::fromUtf8(resident), QString::fromUtf8(text)));
    // 木村 starts using the project on 2024/04/10.
    run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) values ('R4*************', '木村', '花子', "
        "'ｷﾑﾗ', 'ﾊﾅｺ')");
    run("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 利用区分ID) values ('R4*************', 9001, "
        "TO_DATE('2024/04/10', 'YYYY/MM/DD'), null, 1)");
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values (1, "
        "TO_DATE('2024/04/10', 'YYYY/MM/DD'), 4, 'R4*************', 10, 1)");
    run("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) values (1, TO_DATE('2024/04/10', "
        "'YYYY/MM/DD'), 4, 9001, TO_DATE('2024/04/10', 'YYYY/MM/DD'))");
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values (1, "
        "TO_DATE('2024/04/10', 'YYYY/MM/DD'), 104, 'R4*************', 10, 1)");
    run("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values (1, TO_DATE('2024/04/10', "
        "'YYYY/MM/DD'), 104, 201, TO_DATE('2024/04/10', 'YYYY/MM/DD'), null)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        ASSERT_TRUE(form.sdgKirokuTaisyosyaList->isVisible());
        EXPECT_FALSE(form.pnlCareKirokuMsg->isHidden());
        // Row 0 is the answer for a name that is not listed, since a found name can be in row 1 at
        // the earliest.
        EXPECT_EQ(targetRow(form, QStringLiteral("木村")), 0);
        // Sorted by character code, as in the day test. That is why "五月" comes before "四月二日" in
        // the expectation for the range further down.
        const auto notes = [&form] {
            QStringList texts = gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo);
            texts.sort();
            return texts;
        };
        // Reads the count beside the name. A resident without notes shows an empty cell and not a
        // zero. An unlisted name would lead to row 0, the title, so the lambda is of use just for
        // names known to be listed.
        const auto count = [&form](const char* AName) {
            return form.sdgKirokuTaisyosyaList->Grid().Cells(TfrmCareKirokuKomokuView::tcCount,
                                                              targetRow(form, QString::fromUtf8(AName)));
        };
        // The row of notes without resident comes first.
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName).value(0),
                  QStringLiteral("（指定なし）"));
        EXPECT_EQ(count("青木"), QStringLiteral("2"));
        EXPECT_EQ(count("井上"), QString());
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("（指定なし）")));
        EXPECT_EQ(notes(), QStringList{QStringLiteral("全体連絡")});
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        EXPECT_EQ(notes(), (QStringList{QStringLiteral("四月一日その一"), QStringLiteral("四月一日その二")}));

        // The month of April.
        form.pnlCasePeriod->cboSelDate->setCurrentIndex(1);
        EXPECT_TRUE(form.pnlCasePeriod->dtpDate->isHidden());
        EXPECT_FALSE(form.pnlCasePeriod->dtpMonth->isHidden());
        // The day within the month does not matter: the 20th stands for the whole of April. R1
        // then counts three notes, two of the 1st and one of the 2nd, while the note of May 1 is
        // left out.
        form.pnlCasePeriod->dtpMonth->setDate(QDate(2024, 4, 20));
        // A month is neither past nor future.
        EXPECT_TRUE(form.pnlCareKirokuMsg->isHidden());
        EXPECT_EQ(notes(), (QStringList{QStringLiteral("四月一日その一"), QStringLiteral("四月一日その二"), QStringLiteral("四月二日")}));
        EXPECT_EQ(count("青木"), QStringLiteral("3"));
        EXPECT_EQ(count("井上"), QStringLiteral("1"));
        // The month lists whoever uses the project within it; 青木 stays chosen.
        EXPECT_GT(targetRow(form, QStringLiteral("木村")), 0);
        shot(form, QStringLiteral("case-record-month"));

        // A chosen range, its ends included.
        form.pnlCasePeriod->cboSelDate->setCurrentIndex(2);
        EXPECT_FALSE(form.pnlCasePeriod->dtpDateRange->isHidden());
        // From April 2 to May 1, both days included: R1 has one note at either end of the range,
        // which gives the two expected texts. If an end were left out, the count would fall to
        // one.
        form.pnlCasePeriod->dtpDateRangeFrom->setDate(QDate(2024, 4, 2));
        form.pnlCasePeriod->dtpDateRangeTo->setDate(QDate(2024, 5, 1));
        EXPECT_EQ(notes(), (QStringList{QStringLiteral("五月"), QStringLiteral("四月二日")}));
        EXPECT_EQ(count("青木"), QStringLiteral("2"));

        // Another single day is the screen's record date too.
        form.pnlCasePeriod->cboSelDate->setCurrentIndex(0);
        form.pnlCasePeriod->dtpDate->setDate(QDate(2024, 4, 2));
        EXPECT_EQ(form.dtpKirokuDate->date(), QDate(2024, 4, 2));
        EXPECT_EQ(count("青木"), QStringLiteral("1"));
        // Back to the first: a note added through the dialog counts at once.
        form.pnlCasePeriod->dtpDate->setDate(QDate(2024, 4, 1));
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        EXPECT_EQ(count("青木"), QStringLiteral("2"));
        QDate entered;
        // Clicking the button opens the entry as a modal window, and click() does not return until
        // that window is closed. The action must be queued first. It keeps the proposed date in a
        // variable so that the comparison can be made outside.
        modal.queueAction([&](ui::Form& shown) {
            auto* entry = dynamic_cast<TfrmCaseKirokuSet*>(&shown);
            ASSERT_NE(entry, nullptr);
            entered = entry->dtpKirokuDate->date();
            entry->edtNaiyo->setPlainText(QStringLiteral("追加の記録"));
            // Saving asks a question, and its answer has to be waiting before the click that
            // raises it.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            entry->spbSave->click();
        });
        form.pnlCaseKiroku->btnNew->click();
        EXPECT_EQ(entered, QDate(2024, 4, 1));
        // Filed under the signed-in user of the screen.
        EXPECT_EQ(scalar(QStringLiteral("select ユーザーID from GROUPWARE.RCケース記録 where 内容 = '追加の記録'")),
                  QStringLiteral("10"));
        // Two stored notes and the new one. The target list counts anew after the dialog without
        // another choice of resident or day.
        EXPECT_EQ(count("青木"), QStringLiteral("3"));
        EXPECT_EQ(notes().size(), 3);
    });
}

// The quick entry is a window that stays open beside the screen. It is not modal, so the test
// fills it in directly and needs no queued action for it. What is checked is that one window takes
// several notes in a row, each filed under the chosen resident and listed in the case view at
// once.
TEST_P(CareScreenTest, TheQuickEntryOfTheCaseViewSavesNoteAfterNoteOfTheChosenResident)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        EXPECT_TRUE(form.btnCaseKirokuJyoji->isHidden());
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        ASSERT_FALSE(form.btnCaseKirokuJyoji->isHidden());
        EXPECT_EQ(form.btnCaseKirokuJyoji->text(), QStringLiteral("常時表示タイプを起動"));
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        form.btnCaseKirokuJyoji->click();
        TfrmCaseKirokuSet* entry = form.pnlCaseKiroku->QuickEntryForm();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_FALSE(entry->isModal());
        EXPECT_EQ(entry->dtpKirokuDate->date(), QDate(2024, 4, 1));
        for (const char* text : {"一件目", "二件目"}) {
            entry->edtNaiyo->setPlainText(QString::fromUtf8(text));
            // One answer for each pass of the loop, since each save asks again. An answer queued
            // once would serve the first note alone.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            entry->spbSave->click();
        }
        // The entry stays open for the next note; both are 青木's and listed at once.
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録 where 利用者ID = 'R1*************'")),
                  QStringLiteral("2"));
        QStringList texts = gridColumn(*form.pnlCaseKiroku->sdgCaseKirokuList, carerecords::clNaiyo);
        texts.sort();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("一件目"), QStringLiteral("二件目")}));
        entry->hide();
    });
}

// A note typed but not saved must not get lost in silence when the screen closes or the range
// changes. The three cases combine the trigger with the answer: closing with Yes and with No, and
// a change of range with Yes.
TEST_P(CareScreenTest, ClosingTheScreenOrChangingTheRangeOffersTheQuickEntrysChangedNoteForSaving)
{
    // Yes saves the note typed so far, No drops it; either way the entry is closed.
    const struct {
        bool byRange;
        ui::MessageAnswer answer;
        const char* note;
        const char* stored;
    } cases[] = {{false, ui::MessageAnswer::Yes, "閉じる前の記録", "1"},
                 {false, ui::MessageAnswer::No, "捨てる記録", "0"},
                 {true, ui::MessageAnswer::Yes, "範囲を変える前の記録", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.byRange << ", answer " << int(c.answer));
        // Messages add up over the whole test, so the number before each case is kept. The
        // question of an earlier case could otherwise pass for the one expected now.
        const std::size_t asked = host.messages().messages().size();
        TfrmCaseKirokuSet* entry = nullptr;
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
            form.btnCaseKiroku->click();
            pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName,
                      targetRow(form, QStringLiteral("青木")));
            form.btnCaseKirokuJyoji->click();
            entry = form.pnlCaseKiroku->QuickEntryForm();
            ASSERT_NE(entry, nullptr);
            entry->edtNaiyo->setPlainText(QString::fromUtf8(c.note));
            // Queued inside the screen, because the question comes either while it closes, after
            // these steps have ended, or within the range handler just below.
            host.messages().queueAnswer(c.answer);
            if (c.byRange) {
                // Qt sends activated when a person picks an entry, not when a program sets the
                // index. The signal is therefore emitted by hand, here for the range already
                // chosen, which is enough to make the screen take the range up again.
                emit form.cboRole->activated(form.cboRole->currentIndex());
                EXPECT_FALSE(entry->isVisible());
            }
        });
        ASSERT_GT(host.messages().messages().size(), asked);
        EXPECT_EQ(host.messages().messages().back().text, QStringLiteral("内容が変更されています。\n保存しますか？"));
        // The rows of earlier cases are still in the database. Each case has a text of its own, so
        // the query counts the note of that case alone.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケース記録 where 内容 = '%1'")
                             .arg(QString::fromUtf8(c.note))),
                  QString::fromUtf8(c.stored));
    }
}

// The box is offered for types 90 and 100 and for the single day, index 0, while the month, the
// range and the care type 30 do not have it. The second half of the rule is that it comes back
// checked even if a person had cleared it before.
TEST_P(CareScreenTest, AttendeesOnlyIsOfferedForADayOfADayServiceAndCheckedWheneverItAppears)
{
    const struct {
        int type;
        int period;
        bool shown;
    } cases[] = {{90, 0, true}, {90, 1, false}, {90, 2, false}, {100, 0, true},
                 {100, 1, false}, {100, 2, false}, {30, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", period " << c.period);
        // Set on the project in memory before the screen opens, and set again in each pass. The
        // last case returns to type 30.
        menu->UnyoGroupCtrl()->FindUnyoProject(1, 10)->UnyoTypeID()->SetNumber(c.type);
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            form.btnCaseKiroku->click();
            TCasePeriodPanel& panel = *form.pnlCasePeriod;
            // The view opens on the single day, so for the cases in which the box is offered it is
            // there at once and can be cleared. Moving to the month takes it away, and the choice
            // below then offers it anew. Without this detour the case would prove just the first
            // appearance.
            if (panel.cboSelDate->currentIndex() == 0 && c.shown) {
                // Unchecked by hand, then offered anew by another choice of the period.
                panel.chkSyussekisyaOnly->click();
                ASSERT_FALSE(panel.chkSyussekisyaOnly->isChecked());
                panel.cboSelDate->setCurrentIndex(1);
            }
            panel.cboSelDate->setCurrentIndex(c.period);
            EXPECT_EQ(!panel.chkSyussekisyaOnly->isHidden(), c.shown);
            if (c.shown) {
                EXPECT_TRUE(panel.chkSyussekisyaOnly->isChecked());
            }
        });
    }
}

TEST_P(CareScreenTest, ADayServicesDayListsTheResidentsNotAttendingOnlyWithoutAttendeesOnly)
{
    // A day service keeping rooms, the range limited to its room groups.
    menu->UnyoGroupCtrl()->FindUnyoProject(1, 10)->UnyoTypeID()->SetNumber(90);
    auto* type = zx::zx_cast<TZXUnyoType>(menu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(90);
    type->IsRoomManagement()->SetValue(true);
    // 青木 is booked for 2024/04/01; 井上 and 上田 are not.
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 業務区分ID) values (1, "
        "TO_DATE('2024/03/01', 'YYYY/MM/DD'), 201, 'R1*************', 10, 1)");
    run("insert into BASIC.RI異動利用日履歴 (運用ID, イベント日, イベントID, 利用日開始日, 利用日終了日) values (1, "
        "TO_DATE('2024/03/01', 'YYYY/MM/DD'), 201, TO_DATE('2024/03/01', 'YYYY/MM/DD'), null)");
    run("insert into BASIC.RI異動利用日 (運用ID, イベント日, イベントID, 利用日ID, 利用日, 出欠区分) values (1, "
        "TO_DATE('2024/03/01', 'YYYY/MM/DD'), 201, 1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        // Taken by reference once, since the same box is clicked three times below. The list of
        // residents follows each click without a change of date or view.
        QCheckBox& attendees = *form.pnlCasePeriod->chkSyussekisyaOnly;
        ASSERT_TRUE(attendees.isChecked());
        EXPECT_GT(targetRow(form, QStringLiteral("青木")), 0);
        EXPECT_EQ(targetRow(form, QStringLiteral("井上")), 0);
        attendees.click();
        EXPECT_GT(targetRow(form, QStringLiteral("青木")), 0);
        EXPECT_GT(targetRow(form, QStringLiteral("井上")), 0);
        EXPECT_GT(targetRow(form, QStringLiteral("上田")), 0);
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName).value(0),
                  QStringLiteral("（指定なし）"));
        attendees.click();
        EXPECT_EQ(targetRow(form, QStringLiteral("井上")), 0);
        // The other views keep reading the day's attendees, even with the box left unchecked.
        attendees.click();
        form.tbtnKaiso->click();
        // Asks the residents the screen holds and not a grid. The box is unchecked at this point,
        // so R2 would be found if the standard view had taken over the case view's setting.
        EXPECT_NE(form.Residents()->FindRiyosya(QStringLiteral("R1*************")), nullptr);
        EXPECT_EQ(form.Residents()->FindRiyosya(QStringLiteral("R2*************")), nullptr);
    });
}

// Follows a new record from the click to the database. A click on an empty line creates a record
// in memory, the popup fills it, and closing the popup saves it. A record that was opened and got
// no entry must leave no row behind.
TEST_P(CareScreenTest, ATimeEnteredInACellIsSavedAtOnceAndAnEmptyNewRecordIsNotStored)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // A click on the first resident's time cell opens the time popup on a new record.
        clickCell(form, TfrmCareKirokuKomokuView::colTime, 1);
        ASSERT_TRUE(form.TimeSet()->isVisible());
        ASSERT_EQ(view.CareKirokuList()->Count(), 1);
        const auto* opened = view.CareKiroku(0);
        EXPECT_EQ(opened->TaisyoSpanKbn()->Number(), 1);
        EXPECT_EQ(opened->KirokusyaID()->SyokuinID(), 7); // the signed-in staff member
        // The hour button sets nine o'clock, which is stored as 900 and shown as 09:00. Closing
        // the popup with its own button is the moment of the save.
        form.TimeSet()->btnHour1Click(9);
        form.TimeSet()->imgCloseClick();
        EXPECT_FALSE(form.TimeSet()->isVisible());
        EXPECT_EQ(storedTime("R1*************").toInt(), 900);
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTime).value(0), QStringLiteral("09:00"));
        // An edit status of 0 means that the record holds no change waiting to be saved.
        EXPECT_EQ(view.CareKiroku(0)->GetEditStatus(), 0);

        // Enter on the second resident's time cell opens the popup as a click does.
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        // Model row 1 is the second resident. The cell is made current by program and the popup
        // then opened by key, the way of a person who works without the mouse.
        grid.setCurrentIndex(grid.model()->index(1, TfrmCareKirokuKomokuView::colTime));
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_TRUE(form.TimeSet()->isVisible());
        form.TimeSet()->imgCloseClick();

        // A note cell opened on the second resident and left: nothing is stored for it.
        clickCell(form, TfrmCareKirokuKomokuView::colTokki, 2);
        ASSERT_TRUE(form.TokkiSet()->isVisible());
        shot(*form.TokkiSet(), QStringLiteral("note-popup"));
        form.TokkiSet()->TokkiFormHide();
        // The click on the room cell moves the input away from the new record. The count stays at
        // one, the time saved for R1, so the empty record of R2 was dropped.
        clickCell(form, TfrmCareKirokuKomokuView::colRoom, 1);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("1"));
    });
}

// R1 has one record and R2 two, so the grid has four lines: 08:00 for R1, 09:00 and 10:00 for R2
// and an empty one for R3. A line added for R3 makes five. Clearing the day deletes the three
// records and leaves one line for each resident.
TEST_P(CareScreenTest, DeleteAllTakesTheItemsRecordsOfTheDayAndNewLineAddsABranchRow)
{
    for (const char* row : {"1, 'R1*************', '0800'", "2, 'R2*************', '0900'", "3, 'R2*************', '1000'"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録時間, "
                           "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, "
                           "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1, 1, 1, 1)")
                .arg(QString::fromUtf8(row)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // 井上 has two records: a branch row under the first.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTime),
                  (QStringList{QStringLiteral("08:00"), QStringLiteral("09:00"), QStringLiteral("10:00"), QString()}));

        // A new line for 上田 (row 4): a second row of that resident, without record.
        clickCell(form, TfrmCareKirokuKomokuView::colRoom, 4);
        form.btnNewData->click();
        EXPECT_EQ(form.RiyosyaRows()->CountRows(QStringLiteral("R3*************")), 2);
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTime).size(), 5);

        // The command asks before it deletes, and the answer has to be waiting. Answered Yes, it
        // removes the records of the item for the day, not just those of the current row.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbAllClear->trigger();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("0"));
        // The deleted records are found again in the table with the suffix _T, so the deletion can
        // be traced. Three rows went, three rows are there.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録_T")), QStringLiteral("3"));
        // Each resident keeps one line.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName),
                  (QStringList{QStringLiteral("青木 花子"), QStringLiteral("井上 花子"), QStringLiteral("上田 花子")}));
    });
}

TEST_P(CareScreenTest, ARangeOfOneRoomGroupHidesTheListAndAllRolesClearTheRoleCondition)
{
    // The range of SetUp has to go first, as it covers both room groups and names no role. The new
    // one allows room group 2 and role 3.
    menu->User()->TantoRangeList()->Clear();
    addRange(10, {QStringLiteral("2")}, {QStringLiteral("3")});
    // Two roles exist, but the range names the first of them alone. The second must therefore be
    // missing from the box.
    for (const char* role : {"3, '看護'", "4, '介護'"})
        run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 10, %1)")
                .arg(QString::fromUtf8(role)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        EXPECT_TRUE(form.lstRoomGroup->isHidden());
        // With a single room group there is nothing to choose, so the list is hidden and the
        // screen works as if that group had been selected.
        EXPECT_EQ(form.GetSelRoomGroupID(), 2);
        ASSERT_FALSE(form.pnlRoleList->isHidden());
        QStringList roles;
        for (int i = 0; i < form.cboRoleList->count(); ++i)
            roles << form.cboRoleList->itemText(i);
        // Only the roles the range names, after "すべて".
        EXPECT_EQ(roles, (QStringList{QStringLiteral("すべて"), QStringLiteral("看護")}));
        form.cboRoleList->setCurrentIndex(1);
        // As with the range box, the signal is sent by hand after the index was set, because Qt
        // reports activated for a person's choice alone. The role ID then appears as a condition
        // on the item master, and the first entry of the box empties it again.
        emit form.cboRoleList->activated(1);
        EXPECT_EQ(form.KomokuMaster()->CRoleID()->Number(), 3);
        form.cboRoleList->setCurrentIndex(0);
        emit form.cboRoleList->activated(0);
        EXPECT_TRUE(form.KomokuMaster()->CRoleID()->IsNull());
        // Only 井上 lives in the room group 西.
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // R1 and R3 live in room 101 of the other room group, so one name is left.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName), QStringList{QStringLiteral("井上 花子")});
    });
}

// Two hidden items are added and one of them gets a record on April 1. That item is offered on
// that day and gone on the next, while the item without a record appears on neither. Records
// already entered for an item thus stay reachable after it has been hidden.
TEST_P(CareScreenTest, AHiddenItemIsOfferedOnlyOnADayItHoldsRecords)
{
    for (const char* item : {"3, 100, '夜間巡視', 3", "4, 100, '入浴', 4"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, "
                           "主体ID, 非表示フラグ) values (1, 10, %1, 1, '2')")
                .arg(QString::fromUtf8(item)));
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 1, 3, 1, 1, 1)");
    // Reads the names as they stand in the list, in their order, so the hidden item is also
    // checked to come last by its rank 3.
    const auto offered = [](const TfrmCareKirokuKomokuView& form) {
        QStringList names;
        for (int i = 0; i < form.sdgCKKomokuList->topLevelItemCount(); ++i)
            names << form.sdgCKKomokuList->topLevelItem(i)->text(TfrmCareKirokuKomokuView::klName);
        return names;
    };
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        const struct {
            QDate day;
            QStringList items;
        } days[] = {
            {QDate(2024, 4, 1), {QStringLiteral("水分"), QStringLiteral("体温"), QStringLiteral("夜間巡視")}},
            {QDate(2024, 4, 2), {QStringLiteral("水分"), QStringLiteral("体温")}},
        };
        for (const auto& d : days) {
            SCOPED_TRACE(d.day.toString(Qt::ISODate).toStdString());
            form.dtpKirokuDate->setDate(d.day);
            EXPECT_EQ(offered(form), d.items);
        }
        // The range chosen again on a day with the record: the hidden item comes back.
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        // Calls the handler of the role box directly, which makes the screen read its items again
        // without a change of date. The day's records have to be taken into account on this way
        // too.
        form.cboRoleListZXChange();
        EXPECT_EQ(offered(form), days[0].items);
    });
}

// Two settings of the project's type shape the grid. With rooms the first column shows the room,
// without them a running number. With several usage kinds their column gets a width of 35 and the
// note column gives way from 160 to 130; with one kind the column has width 0 and cannot be seen.
TEST_P(CareScreenTest, TheStandardGridNumbersTheResidentsWithoutRoomsAndShowsTheUsageKindOfSeveral)
{
    TZXUnyoType* type = menu->UnyoTypeCtrl()->FindUnyoType(30);
    ASSERT_NE(type, nullptr);
    const struct {
        const char* name;
        bool rooms;
        int kinds;
        const char* firstTitle;
        QStringList firstCells;
        int riyoKbnWidth;
        int tokkiWidth;
    } cases[] = {
        {"rooms, one usage kind", true, 1, "居室",
         {QStringLiteral("101号"), QStringLiteral("201号"), QStringLiteral("101号")}, 0, 160},
        {"no rooms, two usage kinds", false, 2, "No.", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
         35, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type->IsRoomManagement()->SetValue(c.rooms);
        // Without rooms the residents hold no room group for the range to narrow by.
        menu->User()->TantoRangeList()->Clear();
        addRange(10, c.rooms ? QStringList{QStringLiteral("1"), QStringLiteral("2")} : QStringList{});
        // The kinds are cleared before they are filled again, so the second case has exactly two
        // and not three.
        type->RiyoKbnList()->Clear();
        for (int kind = 1; kind <= c.kinds; ++kind)
            zx::zx_cast<TZXRiyoKbn>(type->RiyoKbnList()->ZXAdd())->RiyoKbnID()->SetNumber(kind);
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
            chooseItem(form, QStringLiteral("水分"));
            form.rbSortKana->setChecked(true);
            // setChecked sends no clicked signal, so the sort handler is called directly. In the
            // case without rooms the kana order may already be the one in force, and the result is
            // the same.
            form.rgSortZXChange();
            TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
            EXPECT_EQ(grid.Cells(TfrmCareKirokuKomokuView::colRoom, 0), QString::fromUtf8(c.firstTitle));
            EXPECT_EQ(grid.columnWidth(TfrmCareKirokuKomokuView::colRoom), 35);
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colRoom), c.firstCells);
            EXPECT_EQ(grid.columnWidth(TfrmCareKirokuKomokuView::colRiyoKbn), c.riyoKbnWidth);
            EXPECT_EQ(grid.columnWidth(TfrmCareKirokuKomokuView::colTokki), c.tokkiWidth);
        });
    }
}

// R9 is known as a person but has no usage of the project, so R9 does not appear among the day's
// residents and the record would go unnoticed. The check lists exactly such records; that of R1
// must not be among them.
TEST_P(CareScreenTest, TheOutOfScopeCheckListsTheDaysRecordsOfResidentsWithoutUsage)
{
    // 山田 has no usage of the project; 青木 has.
    run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) values ('R9*************', "
        "'山田', '太郎', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ')");
    for (const char* record : {"1, 'R1*************'", "2, 'R9*************'"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
                           "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', "
                           "'YYYY/MM/DD'), %1, 150, 1, 1, 1, 1)")
                .arg(QString::fromUtf8(record)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        // Found by object name and asserted, as the test has no member to reach it by. The caption
        // is compared too, so that the name is known to belong to the button a person sees.
        auto* check = form.findChild<QPushButton*>(QStringLiteral("btnKirokuGai"));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QStringLiteral("対象外ﾁｪｯｸ"));
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        QString caption;
        QStringList names;
        // The check opens a second modal window on top of the screen. The action reads its title
        // and names and closes it with mrCancel; the comparison follows after the click has
        // returned.
        modal.queueAction([&](ui::Form& AForm) {
            caption = AForm.caption();
            if (auto* grid = AForm.findChild<TZXMultiGrid*>(QStringLiteral("sdgCareKirokuList")))
                names = gridColumn(*grid, 0);
            AForm.setModalResult(ui::mrCancel);
        });
        check->click();
        EXPECT_EQ(caption, QStringLiteral("対象外記録"));
        EXPECT_EQ(names, QStringList{QStringLiteral("山田 太郎")});
    });
}

// The views share the records object and its search conditions. The set holds 水分 alone, so a
// condition left over from the real-time view would hide the record of 体温, and one left over from
// the room-group view would hide the records of residents altogether.
TEST_P(CareScreenTest, EveryViewLoadsByItsOwnConditionsWhateverViewCameBefore)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    // 井上's 水分 and 体温 of the day.
    for (const char* record : {"1, 1, 200", "2, 2, 36"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, ケア記録項目ID, "
                           "記録値NUM, 利用者ID, 記録時間, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, "
                           "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 'R2*************', '0800', 1, 1, 1)")
                .arg(QString::fromUtf8(record)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        // The room-group view reads room-group records; the real-time view the set's items.
        form.btnRoomGroup->click();
        showFirstSet(form);
        form.tbtnRiyosyaList->click();
        const int inoue = targetRow(form, QStringLiteral("井上"));
        ASSERT_GT(inoue, 0);
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, inoue);
        const QStringList items = gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku);
        const QStringList values = gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue);
        // If the item were missing, indexOf would give -1 and value() an empty string, so the test
        // fails with a clear comparison and not with a bad index.
        EXPECT_EQ(values.value(static_cast<int>(items.indexOf(QStringLiteral("体温")))), QStringLiteral("36"));
        form.btnRoomGroup->click();
        form.tbtnKaiso->click();
        chooseItem(form, QStringLiteral("体温"));
        EXPECT_TRUE(column(form, TfrmCareKirokuKomokuView::colValue).contains(QStringLiteral("36")));
    });
}

// The expected lists show R2 last by room and second by kana. In the case view one more row leads
// the list, for notes that belong to nobody; it has no room and no kana and must not be sorted in
// among the residents.
TEST_P(CareScreenTest, TheTargetListFollowsTheSortChoiceWithTheRowWithoutResidentFirst)
{
    const QStringList byRoom{QStringLiteral("青木 花子"), QStringLiteral("上田 花子"), QStringLiteral("井上 花子")};
    const QStringList byKana{QStringLiteral("青木 花子"), QStringLiteral("井上 花子"), QStringLiteral("上田 花子")};
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.tbtnRiyosyaList->click();
        ASSERT_TRUE(form.rbSortRoom->isChecked());
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName), byRoom);
        form.rbSortKana->click();
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName), byKana);
        // The case view: the row of notes without resident stays first.
        form.btnCaseKiroku->click();
        // The sort is changed while the case view is open, so the leading row has to survive the
        // sorting itself and not just the first filling of the list.
        form.rbSortRoom->click();
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName),
                  QStringList{QStringLiteral("（指定なし）")} + byRoom);
    });
}

// Starts the module through its exported function, as a host does, and not through the form class.
// The group and project come from the context, and the screen that opens is examined by class name
// and object names.
TEST_P(CareScreenTest, TheHostStartsTheModuleOnTheStandardViewOfTheUsersRange)
{
    host.context().inUnyoGroupID = 1;
    host.context().inUnyoProjectID = 10;
    os::SharedLibrary module(QStringLiteral(CARERECORDS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    // Resolved with its real type this time, because it is called below. The library object stays
    // in scope until the end of the test, past the last use of the pointer.
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shownClass;
    QString range;
    bool standard = false;
    // The variables start empty or false, so an action that never ran or a control that was not
    // found leads to a failed comparison. The findChild results are checked before use, except for
    // the close button, without which the screen could not be ended.
    modal.queueAction([&](ui::Form& form) {
        shownClass = QString::fromLatin1(form.metaObject()->className());
        if (auto* role = form.findChild<QComboBox*>(QStringLiteral("cboRole")))
            range = role->currentText();
        if (auto* button = form.findChild<QToolButton*>(QStringLiteral("tbtnKaiso")))
            standard = button->isChecked();
        form.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(shownClass, QStringLiteral("TfrmCareKirokuKomokuView"));
    EXPECT_EQ(range, QStringLiteral("本部 -> 特養"));
    EXPECT_TRUE(standard);
}

// The button goes through three states here: a time picked in the popup and fixed, the fixed time
// let go by a single press, and the popup opened again but left without a time. The second press
// must not open the popup, which makes the button work as a switch.
TEST_P(CareScreenTest, TheFixedTimeIsPickedInTheTimePopupAndShownOnItsButton)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.btnFixedTime->click();
        ASSERT_TRUE(form.TimeSet()->isVisible());
        // Hour 10 alone is enough: the minutes stay at 00 and the button shows 10:00.
        form.TimeSet()->btnHour1Click(10);
        form.TimeSet()->imgCloseClick();
        EXPECT_TRUE(form.IsTimeFixed());
        EXPECT_EQ(form.btnFixedTime->text(), QStringLiteral("10:00 (固定)"));
        // Pressed again, the fixed time is let go at once.
        form.btnFixedTime->click();
        EXPECT_FALSE(form.TimeSet()->isVisible());
        EXPECT_FALSE(form.IsTimeFixed());
        EXPECT_EQ(form.btnFixedTime->text(), QStringLiteral("(固定しない)"));
        // Pressed once more, the popup offers the time again; cleared there, none is fixed.
        form.btnFixedTime->click();
        ASSERT_TRUE(form.TimeSet()->isVisible());
        form.TimeSet()->btnClearTimeClick();
        form.TimeSet()->imgCloseClick();
        EXPECT_FALSE(form.IsTimeFixed());
        EXPECT_EQ(form.btnFixedTime->text(), QStringLiteral("(固定しない)"));
    });
}

// The test counts statements to prove that OK without a change sends nothing to the database, not
// even an update with the same values. For Cancel it changes the stored value behind the screen's
// back, so that a real reload can be told from a grid that merely kept its contents.
TEST_P(CareScreenTest, OkWithNothingChangedWritesNothingAndCancelReloadsTheStoredRecords)
{
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 200, 800, 1, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // Taken after the item and the sort have been chosen, since both may read. From here to
        // the check, the question and the OK are all that happens.
        const qint64 before = host.database().executedStatements();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnOK->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("登録しますか？"));
        EXPECT_EQ(host.database().executedStatements(), before);

        // Changed elsewhere: cancel answered No keeps the grid, Yes shows the stored value.
        run("update GROUPWARE.RCケア記録 set 記録値NUM = 350");
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnCancel->click();
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).value(0), QStringLiteral("200"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnCancel->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("設定した内容をｷｬﾝｾﾙしますか？"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).value(0), QStringLiteral("350"));

        // The per-resident view's cancel shows its records as stored too.
        form.tbtnRiyosyaList->click();
        const int aoki = targetRow(form, QStringLiteral("青木"));
        ASSERT_GT(aoki, 0);
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, aoki);
        // The row is looked up by the item's name and used for the values before and after the
        // cancel. The helper's list begins at 0, so it serves as an index into another list of the
        // same grid without correction.
        const int water = static_cast<int>(
            gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku).indexOf(QStringLiteral("水分")));
        ASSERT_GE(water, 0);
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue).value(water), QStringLiteral("350"));
        // A third value, so that neither the 200 of the start nor the 350 of the other view can
        // pass for the result of this reload.
        run("update GROUPWARE.RCケア記録 set 記録値NUM = 400");
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnCancel->click();
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue).value(water), QStringLiteral("400"));
    });
}

// A value tapped on the pad has to reach the database at once, without closing the popup or
// pressing OK. The new record takes the fixed time 10:00 and proposes the signed-in staff member
// as its recorder.
TEST_P(CareScreenTest, AValueTypedOnThePadIsSavedAtOnceWithTheFixedTimeAndTheProposedRecorder)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        form.btnFixedTime->click();
        form.TimeSet()->btnHour1Click(10);
        form.TimeSet()->imgCloseClick();

        // Row 3 is R3 in kana order, a resident without a record, so the click creates the record
        // that the pad then fills.
        clickCell(form, TfrmCareKirokuKomokuView::colValue, 3);
        ASSERT_TRUE(form.InputForm()->isVisible());
        for (const char* digit : {"2", "5", "0"}) {
            QPushButton* pad = nullptr;
            for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>())
                if (button->text() == QLatin1String(digit) && button->isVisible())
                    pad = button;
            ASSERT_NE(pad, nullptr) << digit;
            pad->click();
        }
        shot(*form.InputForm(), QStringLiteral("value-popup"));
        // Four columns are joined into one text, so that a single comparison shows the value 250,
        // the time 1000, the recorder 7 and the range kind 1 at a glance.
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM || '/' || 記録時間 || '/' || 記録者ID || '/' || 対象範囲区分 "
                                        "from GROUPWARE.RCケア記録 where 利用者ID = 'R3*************'")),
                  QStringLiteral("250/1000/7/1"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).value(2), QStringLiteral("250"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTime).value(2), QStringLiteral("10:00"));
    });
}

// R1 holds the one value, 200, in the first row. Copying down gives R2 and R3 the same value,
// which makes three records. Deleting the record of R1 afterwards must leave the line in place,
// because a resident without a record still has to be shown.
TEST_P(CareScreenTest, CopyDownFillsTheRowsBelowAndDeleteKeepsTheResidentsOnlyLine)
{
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 200, 800, 1, 1, 1, 1)");
    run("insert into GROUPWARE.SC運用採番管理 values (1, 2, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // The menu's copy command needs a time, value or recorder cell.
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        grid.setCurrentIndex(grid.model()->index(0, TfrmCareKirokuKomokuView::colTokki));
        // The commands of the menu are switched on and off by this call for the current cell. The
        // test makes it directly, since it triggers the command without opening the menu.
        form.UpdateSyorMenu();
        EXPECT_FALSE(form.memAllCellSet->isEnabled());
        grid.setCurrentIndex(grid.model()->index(0, TfrmCareKirokuKomokuView::colValue));
        form.UpdateSyorMenu();
        ASSERT_TRUE(form.memAllCellSet->isEnabled());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.memAllCellSet->trigger();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録値NUM = 200")),
                  QStringLiteral("3"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue),
                  (QStringList{QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("200")}));

        // Deleting 青木's only record leaves the line, empty.
        grid.setCurrentIndex(grid.model()->index(0, TfrmCareKirokuKomokuView::colValue));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnDeleteData->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************'")),
                  QStringLiteral("0"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName).size(), 3);
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).value(0), QString());
    });
}

// Standard values of 500 and 600 stand against one recorded value of 200 for R2. Setting them has
// to fill R1 with 500, leave the 200 of R2 alone and skip R3, who has no standard value. The same
// command is then tried in the per-resident view, followed by the deletion of one resident's
// records.
TEST_P(CareScreenTest, StandardValuesAreShownAndSetWhereNoValueIsRecorded)
{
    // Each resident gets an event of January 1 with its history row and its standard value, all
    // three under the same event ID. R3 is left out on purpose.
    for (const auto& [event, resident, value] : {std::tuple{201, "R1*************", 500},
                                                 std::tuple{202, "R2*************", 600}}) {
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                           "values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1, '%2', 10)")
                .arg(event)
                .arg(QString::fromUtf8(resident)));
        run(QStringLiteral("insert into BASIC.RK介護基本履歴 values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1)").arg(event));
        run(QStringLiteral("insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, 適用開始日, "
                           "記録数区分, 記録値NUM) values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), %1, 1, 100, "
                           "TO_DATE('2024/01/01', 'YYYY/MM/DD'), 1, %2)")
                .arg(event)
                .arg(value));
    }
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R2*************', 200, 1, 1, 1, 1)");
    run("insert into GROUPWARE.SC運用採番管理 values (1, 2, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        form.chkDefaultValue->setChecked(true);
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colStandard),
                  (QStringList{QStringLiteral("500"), QStringLiteral("600"), QString()}));
        // The question first: "いいえ" writes nothing.
        QStringList texts;
        bool recorderOffered = true;
        // The first answer is a refusal. The texts are collected inside the window and compared
        // later, because the labels are gone once the window has closed.
        modal.queueAction([&](ui::Form& AQuestion) {
            for (const QLabel* label : AQuestion.findChildren<QLabel*>())
                texts << label->text();
            recorderOffered = !AQuestion.findChild<QCheckBox*>(QStringLiteral("chkSetKirokusya"))->isHidden();
            AQuestion.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        });
        form.spbDefaultAllSet->trigger();
        EXPECT_TRUE(texts.contains(QStringLiteral("標準値を記録値に設定してよろしいですか？")));
        EXPECT_TRUE(texts.contains(QStringLiteral("※すでに記録値が設定されている場合は除外されます")));
        // The project does not record the recorder: no recorder to choose.
        EXPECT_FALSE(recorderOffered);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("1"));
        // "はい" with the time 09:30 to set.
        modal.queueAction([&](ui::Form& AQuestion) {
            AQuestion.findChild<QCheckBox*>(QStringLiteral("chkSetTime"))->click();
            auto* time = AQuestion.findChild<TZXTimeEdit*>(QStringLiteral("edtTime"));
            // The entries are picked by their text, "09" and "30", and not by position, so the
            // test does not depend on where the box begins or in which steps the minutes run.
            time->Hour()->setCurrentIndex(time->Hour()->findText(QStringLiteral("09")));
            time->Minute()->setCurrentIndex(time->Minute()->findText(QStringLiteral("30")));
            AQuestion.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        });
        form.spbDefaultAllSet->trigger();
        // 井上's recorded 200 stays; 上田 has no standard value.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue),
                  (QStringList{QStringLiteral("500"), QStringLiteral("200"), QString()}));
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************'")),
                  QStringLiteral("500"));
        EXPECT_EQ(storedTime("R1*************").toInt(), 930);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("2"));

        // The per-resident view offers the command for the chosen resident's items:
        // 青木's 体温 takes its standard value, 水分 keeps the value it holds.
        run("insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, 適用開始日, "
            "記録数区分, 記録値NUM) values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), 201, 2, 100, "
            "TO_DATE('2024/01/01', 'YYYY/MM/DD'), 1, 37)");
        form.tbtnRiyosyaList->click();
        const int aoki = targetRow(form, QStringLiteral("青木"));
        ASSERT_GT(aoki, 0);
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, aoki);
        form.UpdateSyorMenu();
        EXPECT_TRUE(form.spbDefaultAllSet->isVisible());
        EXPECT_TRUE(form.memAllCellSet->isVisible());
        // The copy command can be seen but not used here; it works on the lines of several
        // residents, and this view has one.
        EXPECT_FALSE(form.memAllCellSet->isEnabled());
        modal.queueAction([&](ui::Form& AQuestion) {
            AQuestion.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        });
        form.spbDefaultAllSet->trigger();
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************' and "
                                        "ケア記録項目ID = 2")),
                  QStringLiteral("37"));
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************' and "
                                        "ケア記録項目ID = 1")),
                  QStringLiteral("500"));
        const QStringList items = gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku);
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue)
                      .value(static_cast<int>(items.indexOf(QStringLiteral("体温")))),
                  QStringLiteral("37"));

        // 記録値を全て削除 takes the resident's records of the day, and only them.
        ASSERT_TRUE(form.spbAllClear->isVisible());
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbAllClear->trigger();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("一括削除してもよろしいですか？"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************'")),
                  QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 利用者ID = 'R2*************'")),
                  QStringLiteral("1"));
        // R1 had two records by now, 水分 at 500 and 体温 at 37, and both were moved. The record of R2
        // is still in its place, so the command kept to the chosen resident.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録_T")), QStringLiteral("2"));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue).join(QString()), QString());
    });
}

// The choice is remembered in the user's settings when the screen is used and read when it opens
// next. A second project of type 30 is needed, because the other two are not offered and there
// would be nothing to switch to.
TEST_P(CareScreenTest, TheNextStartReturnsToTheRangeAndRoleChosenLast)
{
    auto* project = static_cast<TZXUnyoProject*>(menu->UnyoGroupCtrl()->FindUnyoGroup(1)->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(13);
    project->UnyoGroupID()->SetNumber(1);
    project->UnyoProjectRyakuName()->SetText(QStringLiteral("老健"));
    project->UnyoTypeID()->SetNumber(30);
    addRange(13, {}, {QStringLiteral("5")});
    run("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 13, 5, '看護')");
    // Compared again after the screen has closed: a higher count shows that the database was used
    // in between. The settings themselves are checked on the user object.
    const qint64 before = host.database().executedStatements();
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        ASSERT_EQ(rangeTexts(form), (QStringList{QStringLiteral("本部 -> 特養"), QStringLiteral("本部 -> 老健")}));
        EXPECT_EQ(form.cboRole->currentIndex(), 0);
        form.cboRole->setCurrentIndex(1);
        // The range has to be activated before the role is touched, since the role box is filled
        // from the chosen range. Role 5 exists for project 13 alone.
        emit form.cboRole->activated(1);
        form.cboRoleList->setCurrentIndex(1);
        emit form.cboRoleList->activated(1);
    });
    // The whole run is searched for error messages, so a failure while the settings are stored
    // does not pass unseen.
    for (const ui::Message& message : host.messages().messages())
        EXPECT_NE(message.kind, ui::MessageKind::Error) << message.text.toStdString();
    const TZXUserConfig& config = *menu->User()->UserConfig();
    EXPECT_EQ(config.LastUnyoProjectID()->Number(), 13);
    EXPECT_EQ(config.LastRoleID()->Number(), 5);
    EXPECT_GT(host.database().executedStatements(), before);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        EXPECT_EQ(form.cboRole->currentText(), QStringLiteral("本部 -> 老健"));
        EXPECT_EQ(form.cboRoleList->currentText(), QStringLiteral("看護"));
        EXPECT_EQ(form.KomokuMaster()->CRoleID()->Number(), 5);
    });
}

// With no warning module present, the command must stay silent: it may be offered, but triggering
// it shows no message. The test also covers which commands the menu offers in the standard view
// and in the real-time view.
TEST_P(CareScreenTest, TheWarningCommandDoesNothingWithoutItsModule)
{
    // Gives the context a module runtime for the length of this test and takes it back at the end
    // of the scope. It is created before the screen so that the command finds it.
    const zxtest::ScopedModuleRuntime runtime(host.context());
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.UpdateSyorMenu();
        EXPECT_TRUE(form.memWarningCtrl->isVisible());
        EXPECT_TRUE(form.spbAllClear->isVisible());
        EXPECT_FALSE(form.memAllCellSet->isEnabled());
        // Outside the standard view only the warning command is offered.
        form.btnRealTime->click();
        form.UpdateSyorMenu();
        EXPECT_FALSE(form.spbAllClear->isVisible());
        EXPECT_FALSE(form.spbDefaultAllSet->isVisible());
        EXPECT_TRUE(form.memWarningCtrl->isVisible());
        // The warning management is not installed here: nothing is said.
        const std::size_t said = host.messages().messages().size();
        form.memWarningCtrl->trigger();
        EXPECT_EQ(host.messages().messages().size(), said);
    });
}

// One record goes through two values. 250 meets the rule and the warning, which gives two states,
// one destination and level 1. 190 meets neither and has to undo all of that, except for the range
// kind, which stays at 3.
TEST_P(CareScreenTest, AValueTakesTheStatesAndDestinationsOfItsRuleAndTheWarningLevelItMeets)
{
    addRulesAndWarnings();
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // Levels exist: the "！" column is shown.
        EXPECT_EQ(form.sdgCareKirokuRiyosyaList->Grid().columnWidth(TfrmCareKirokuKomokuView::colWarning), 20);
        // The expected text joins four results with slashes: "2/1/3/1" reads as two states, one
        // destination, range kind 3 and level 1. In the second case, "0/0/3/", the empty end is a
        // level that is null again.
        const struct {
            const char* name;
            QStringList keys;
            const char* level;
            const char* states;
            const char* stored; // states / destinations / range kind / level
        } cases[] = {
            {"the rule's value", {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")}, "注意", "発熱,転倒",
             "2/1/3/1"},
            // The item is rule-driven: another value empties states and destinations;
            // the warning watches the item but is not met, so the level goes.
            {"another value", {QStringLiteral("クリア"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("0")},
             "", "", "0/0/3/"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Row 3 is R3. In the first pass the click creates the record, in the second it opens
            // the same record again, which is why that case begins with the clear key and then
            // taps 1, 9 and 0.
            clickCell(form, TfrmCareKirokuKomokuView::colValue, 3);
            ASSERT_TRUE(form.InputForm()->isVisible());
            tapPad(form, c.keys);
            form.InputForm()->InputFormHide();
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colWarning).value(2), QString::fromUtf8(c.level));
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colState).value(2), QString::fromUtf8(c.states));
            // The state and destination tables know the record by its ID and not by the resident,
            // so both queries join the record table. The condition is written once and used for
            // both.
            const QString key = QStringLiteral("利用者ID = 'R3*************'");
            const QString stored =
                scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録状態 s, GROUPWARE.RCケア記録 r where "
                                      "s.記録ID = r.記録ID and r.") +
                       key) +
                QLatin1Char('/') +
                scalar(QStringLiteral("select count(*) from GROUPWARE.RC転送先 t, GROUPWARE.RCケア記録 r where "
                                      "t.転送元記録ID = r.記録ID and r.") +
                       key) +
                QLatin1Char('/') + storedOf("R3*************", "対象範囲区分") + QLatin1Char('/') +
                storedOf("R3*************", "警告レベルID");
            EXPECT_EQ(stored, QString::fromUtf8(c.stored));
        }
    });
}

// The transfer popup in the standard view, from the first toggle to the closed day. One state
// alone does not meet the condition '1,2' and gives no destination; the second state completes it
// and one destination appears.
TEST_P(CareScreenTest, TheStateCellOpensTheTransferPopupWhoseToggleIsSavedAtOnce)
{
    addRulesAndWarnings();
    // Task 70 has no effect on the first part. It is what lets the closing rule inserted near the
    // end apply to this screen.
    view.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(70);
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 100, '0800', 1, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // The value popup offers the transfer first where states exist.
        clickCell(form, TfrmCareKirokuKomokuView::colValue, 1);
        // The button is looked up by its object name, which yields the first of the popup's extra
        // buttons, and its caption tells what it opens. With states defined it offers the
        // transfer.
        QStringList captions;
        for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>(QStringLiteral("btnFormShow1")))
            captions << button->text();
        EXPECT_EQ(captions, QStringList{QStringLiteral("転送")});
        form.InputForm()->InputFormHide();

        clickCell(form, TfrmCareKirokuKomokuView::colState, 1);
        ASSERT_TRUE(form.TransSet()->isVisible());
        EXPECT_EQ(form.TransSet()->StateGrid()->columnCount(), 2);
        shot(*form.TransSet(), QStringLiteral("transfer-popup"));
        form.TransSet()->ToggleCell(0, 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録状態 where 状態ID = 1")),
                  QStringLiteral("1"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RC転送先")), QStringLiteral("0"));
        form.TransSet()->ToggleCell(0, 1);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RC転送先")), QStringLiteral("1"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colState).value(0), QStringLiteral("発熱,転倒"));
        form.TransSet()->TransFormHide();

        // An empty line's state cell makes a record only to offer it; left, nothing stays.
        clickCell(form, TfrmCareKirokuKomokuView::colState, 2);
        EXPECT_TRUE(form.TransSet()->isVisible());
        form.TransSet()->TransFormHide();
        clickCell(form, TfrmCareKirokuKomokuView::colRoom, 1);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("1"));

        // The day closed an hour after it ended: its states stay as they are.
        run("insert into GROUPWARE.SC業務間ロック (ロックID, F運用グループID, F運用事業ID, F運用業務ID, T運用グループID, "
            "T運用事業ID, T運用業務ID, ロック時間, ロック条件, 猶予時間, 有効, 順位) "
            "values (1, 1, 10, 70, 1, 10, 70, 100, 1, 0, '2', 1)");
        clickCell(form, TfrmCareKirokuKomokuView::colState, 1);
        EXPECT_FALSE(form.TransSet()->isVisible());
    });
}

// A destination that is about a room group takes the room group of the resident whose
// record forwards it when none is chosen in the room-group list.
TEST_P(CareScreenTest, ARoomGroupDestinationTakesTheResidentsRoomGroupWhenNoneIsChosen)
{
    // The rules alone would forward to a task without any tie to room groups. The program entry
    // below gives the task's program the subject 2, and that is what makes the destination one of
    // a room group.
    addRulesAndWarnings();
    auto* type = zx::zx_cast<TZXUnyoType>(menu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(20);
    auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
    program->ProgramID()->SetNumber(1);
    program->SubjectID()->SetNumber(2);
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R2*************', 100, '0800', 1, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        ASSERT_FALSE(form.lstRoomGroup->isHidden());
        // Zero means that no room group is chosen in the list. The destination therefore cannot
        // take it from there and has to go by the resident.
        ASSERT_EQ(form.GetSelRoomGroupID(), 0);
        const int inoue = rowOfName(form, QStringLiteral("井上"));
        clickCell(form, TfrmCareKirokuKomokuView::colState, inoue);
        ASSERT_TRUE(form.TransSet()->isVisible());
        form.TransSet()->ToggleCell(0, 0);
        form.TransSet()->ToggleCell(0, 1);
        form.TransSet()->TransFormHide();
        // 井上 lives in 西 (room group 2).
        ASSERT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RC転送先")), QStringLiteral("1"));
        EXPECT_EQ(scalar(QStringLiteral("select 転送先居室グループID from GROUPWARE.RC転送先")), QStringLiteral("2"));
    });
}

// States are shown four to a line: nine need three lines and five need two, while four still fit
// on one. The residents get 5, 9 and 4, which covers both sides of the limit between one line and
// two.
TEST_P(CareScreenTest, RowsOfFiveAndNineStatesGrowToTwiceAndThreeTimesTheRowHeight)
{
    // The number fills all three places of the statement, so the ID, the digit in the name and the
    // rank are the same and the states come in the order of their IDs.
    for (int id = 1; id <= 9; ++id)
        run(QStringLiteral("insert into GROUPWARE.RC状態 values (%1, '状態%1', %1)").arg(id));
    for (const auto& [record, resident, states] : {std::tuple{1, "R1*************", 5}, std::tuple{2, "R2*************", 9},
                                                  std::tuple{3, "R3*************", 4}}) {
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "記録値NUM, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, "
                           "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, '%2', 100, 1, 1, 1, 1)")
                .arg(record)
                .arg(QString::fromUtf8(resident)));
        // The states are tied to the record by its ID and the day. The record IDs run with the
        // residents in kana order, so record 1 is grid row 1.
        for (int state = 1; state <= states; ++state)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 values (1, 10, 10, TO_DATE('2024/04/01', "
                               "'YYYY/MM/DD'), %1, %2)")
                    .arg(record)
                    .arg(state));
    }
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        const int height = grid.DefaultRowHeight();
        EXPECT_EQ(grid.RowHeights(1), 2 * height);
        EXPECT_EQ(grid.RowHeights(2), 3 * height);
        EXPECT_EQ(grid.RowHeights(3), height);
        // No warning levels: the "！" column is hidden.
        EXPECT_EQ(grid.columnWidth(TfrmCareKirokuKomokuView::colWarning), 0);
        shot(form, QStringLiteral("standard-view-states"));
    });
}

// A level can be set by hand on an existing record even though its value of 100 meets no warning.
// On a line without a record the click must do nothing, in contrast to the other cells, which
// create one.
TEST_P(CareScreenTest, TheWarningCellSetsARecordsLevelByHandAndOpensNothingOnAnEmptyLine)
{
    addRulesAndWarnings();
    run("insert into GROUPWARE.UG警告レベル values (1, 10, 2, '危険', 65535, 2)");
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 100, 1, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        clickCell(form, TfrmCareKirokuKomokuView::colWarning, 2);
        EXPECT_FALSE(form.WarningLevelForm()->isVisible());
        // Still the one record from the database: the click on the empty line did not add another
        // to the view.
        EXPECT_EQ(view.CareKirokuList()->Count(), 1);

        clickCell(form, TfrmCareKirokuKomokuView::colWarning, 1);
        ASSERT_TRUE(form.WarningLevelForm()->isVisible());
        EXPECT_EQ(form.WarningLevelForm()->LevelBox()->count(), 2);
        // The box lists the levels by rank, so index 1 is level 2, added above. Choosing it saves
        // the level at once, without a button.
        form.WarningLevelForm()->LevelBox()->setCurrentIndex(1);
        shot(*form.WarningLevelForm(), QStringLiteral("warning-strip"));
        EXPECT_EQ(storedOf("R1*************", "警告レベルID"), QStringLiteral("2"));
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colWarning).value(0), QStringLiteral("危険"));
        shot(form, QStringLiteral("standard-view-warning"));

        // A reload (another room group) closes the strip before it frees the rows.
        clickCell(form, TfrmCareKirokuKomokuView::colWarning, 1);
        ASSERT_TRUE(form.WarningLevelForm()->isVisible());
        // Another room group makes the screen read its rows anew. The strip works on a record of
        // the old rows, so it has to be gone before these are freed.
        form.lstRoomGroup->setCurrentRow(1);
        EXPECT_FALSE(form.WarningLevelForm()->isVisible());
    });
}

// The type of the project decides which program is started, and the project's tasks tell under
// which task number it runs: type 30 leads to program 10 and so to task 6, types 90 and 100 lead
// to program 8 and task 4. For type 40 nothing is started. The chosen resident is handed over in
// the open key of the menu.
TEST_P(CareScreenTest, CareBasicInformationStartsTheTaskOfTheTypesProgramForTheChosenResident)
{
    TZXUnyoProject* care = menu->UnyoGroupCtrl()->FindUnyoProject(1, 10);
    for (const auto& [id, program] : {std::pair{4, 8}, std::pair{6, 10}}) {
        auto* task = static_cast<TZXUnyoGyomu*>(care->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(id);
        task->ProgramID()->SetNumber(program);
    }
    const struct {
        int type;
        int task; // 0: nothing started
    } cases[] = {{30, 6}, {90, 4}, {100, 4}, {40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Back to 30 for the opening in each pass, because type 30 has the room entry and is
        // offered as a range. The type of the case is set later, once the screen is open.
        care->UnyoTypeID()->SetNumber(30);
        QList<int> started;
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            // Replaces the start of another program. It notes the three numbers and then writes a
            // standard value of 700 for R2, as a person might enter it there, so the test can see
            // whether the screen reads the standard values again on return.
            form.Env.RunUnyoProgram = [&](int group, int task, int project) {
                started = {group, task, project};
                // The standard value entered there is shown on return.
                run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                    "values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), 300, 'R2*************', 10)");
                run("insert into BASIC.RK介護基本履歴 values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), 300)");
                run("insert into BASIC.RK介護基本 (運用ID, イベント日, イベントID, ケア記録項目ID, 汎用項目ID, 適用開始日, "
                    "記録数区分, 記録値NUM) values (1, TO_DATE('2024/01/01', 'YYYY/MM/DD'), 300, 1, 100, "
                    "TO_DATE('2024/01/01', 'YYYY/MM/DD'), 1, 700)");
            };
            form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
            chooseItem(form, QStringLiteral("水分"));
            form.rbSortKana->click();
            form.chkDefaultValue->setChecked(true);
            clickCell(form, TfrmCareKirokuKomokuView::colRoom, 2);
            // The program is chosen by the project's type at the moment of the command.
            care->UnyoTypeID()->SetNumber(c.type);
            form.memKaigoKihon->trigger();
            // The return leaves this lambda alone; withScreen then closes the screen, and the
            // cleanup after it still runs. The deletes find nothing in that case and do no harm.
            if (c.task == 0) {
                EXPECT_TRUE(started.isEmpty());
                return;
            }
            EXPECT_EQ(started, (QList<int>{1, c.task, 10}));
            EXPECT_EQ(menu->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("R2*************"));
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colStandard).value(1), QStringLiteral("700"));
            // The per-resident view hands over its chosen resident.
            run("delete from BASIC.RK介護基本");
            run("delete from BASIC.RK介護基本履歴");
            run("delete from GROUPWARE.REイベント記録 where イベントID = 300");
            form.tbtnRiyosyaList->click();
            pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName,
                      targetRow(form, QStringLiteral("上田")));
            // Emptied so that the comparison below cannot be met by the numbers of the first
            // start.
            started.clear();
            form.memKaigoKihon->trigger();
            EXPECT_EQ(started, (QList<int>{1, c.task, 10}));
            EXPECT_EQ(menu->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("R3*************"));
        });
        run("delete from BASIC.RK介護基本");
        run("delete from BASIC.RK介護基本履歴");
        run("delete from GROUPWARE.REイベント記録 where イベントID = 300");
    }
}

// The screen keeps the warning levels in memory. After the warning module has been shown it reads
// them again, which turns the column from width 0 to 20 without the screen being reopened.
TEST_P(CareScreenTest, TheWarningModuleShownReadsTheLevelsAgain)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        int shownFor = 0;
        // Plays the part of the module: it notes the project it was opened for, adds a level, and
        // returns true to report that the module was shown.
        form.Env.RunWarningModule = [&](const TZXOpenKey& key) {
            shownFor = key.ZXUnyoProjectID()->Number();
            run("insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 1)");
            return true;
        };
        EXPECT_EQ(form.sdgCareKirokuRiyosyaList->Grid().columnWidth(TfrmCareKirokuKomokuView::colWarning), 0);
        const std::size_t messages = host.messages().messages().size();
        form.memWarningCtrl->trigger();
        EXPECT_EQ(shownFor, 10);
        EXPECT_EQ(host.messages().messages().size(), messages);
        EXPECT_EQ(form.WarningLevels()->WarningLevelList()->Count(), 1);
        EXPECT_EQ(form.sdgCareKirokuRiyosyaList->Grid().columnWidth(TfrmCareKirokuKomokuView::colWarning), 20);
    });
}

// The reports the group's project 1 registers with task 12, for the care project and
// another one: what the standard and the other views offer, and what an item prints.
TEST_P(CareScreenTest, TheReportMenuOffersTheProjectsReportsOfTheViewAndPrintsTheChosenList)
{
    menu->User()->TantoRangeList()->Clear();
    addRange(10, {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3")});
    run("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名) values (1, 10, 3, '看護')");
    // The two items of the role are inserted with the higher ID first. The parameter "1,2"
    // expected below therefore also shows that the items are put in order.
    run("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) values (1, 10, 3, 2)");
    run("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) values (1, 10, 3, 1)");
    registerReports({{10, 1, 16, "ケア記録一覧", ""},
                     {10, 2, 19, "利用者別", "利用者別ケア記録"},
                     {10, 3, 17, "期間一覧", ""},
                     {10, 4, 99, "共通", ""},
                     {11, 5, 16, "居宅の一覧", ""}});
    TZXPrinter printer;
    QStringList printed;
    // Nothing is rendered: the function turns the request into one line of text with the kind, the
    // form's class, the string parameters, the number of objects, the report ID and the day. It
    // would write -1 and an empty date for a target of another class.
    printer.OnRun = [&](TZXPrinter& p, int kind, const QMetaObject* form, TZXData* target) {
        const auto* residents = zx::zx_cast<TZBRiyoRirekiView>(target);
        printed << QStringLiteral("%1 %2 [%3] %4 %5 %6")
                       .arg(kind)
                       .arg(QString::fromLatin1(form->className()))
                       .arg(p.ParamStrings.join(QLatin1Char('|')))
                       .arg(p.ParamList.size())
                       .arg(residents != nullptr ? residents->ZXOpenKey()->ZXUnyoReportID()->Number() : -1)
                       .arg(residents != nullptr ? rtl::toQDate(residents->CKijunDate()->Date()).toString(QStringLiteral("yyyy/MM/dd")) : QString());
    };
    printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
    printer.ChangeDefault = false;
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.SetPrinter(&printer);
        const auto shown = [&] { return shownEntries(form); };
        EXPECT_EQ(form.PreviewItems().size(), 5u);
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("ケア記録一覧"), QStringLiteral("期間一覧"), QStringLiteral("共通")}));
        form.tbtnRiyosyaList->click();
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("利用者別ケア記録"), QStringLiteral("共通")}));
        form.tbtnKaiso->click();

        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.lstRoomGroup->setCurrentRow(1);
        // The entries are taken by position, which follows the order of registration: 0 is the
        // list of kind 16, 2 the period list of kind 17 and 3 the entry of kind 99.
        form.PreviewItems().at(0).first->trigger();
        form.cboRoleList->setCurrentIndex(1);
        emit form.cboRoleList->activated(1);
        form.PreviewItems().at(2).first->trigger();
        // An output kind this screen does not print yet does nothing.
        form.PreviewItems().at(3).first->trigger();
    });
    // Two lines for three triggers. The first was triggered with the room group chosen, the second
    // after the role had been chosen as well, so that its parameters name the role's items.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("1 TfrmRepCareKirokuList [2|2] 0 1 2024/04/01"),
                                    QStringLiteral("1 TfrmRepCareKirokuKikanList [2|1,2] 1 3 2024/04/01")}));
}

// The workbook entries write from the templates in the module's folder and open the
// workbook: a care-record set is required for kind 30, and the time series lists the
// residents of the chosen room group only.
TEST_P(CareScreenTest, TheWorkbookEntriesOpenTheirWorkbooksForTheChosenRoomGroup)
{
    // Report 1 is of kind 30 and needs a chosen set, report 2 of kind 18 writes the time series,
    // and report 3 of kind 84 is registered to show that it stays hidden in this view.
    registerReports({{10, 1, 30, "セット別時系列", ""}, {10, 2, 18, "時系列", ""}, {10, 3, 84, "年度", ""}});
    printWaterOn20240401(2);
    QTemporaryDir modules;
    // The template is copied from the source tree into an empty folder, so the test does not
    // depend on an installation. A failed copy would look like a faulty report, hence the
    // assertion.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ケア記録/ケア記録一覧_時系列.zxt"),
                            modules.filePath(QStringLiteral("ケア記録一覧_時系列.zxt"))));
    // Only the folder of this path matters, as the templates are sought beside the module file. No
    // file of that name is needed there.
    host.context().stModulePath = modules.filePath(QStringLiteral("carerecords.so"));
    RecordingOpener opener;
    // Puts the recording opener in place of the desktop until the end of the test. It comes after
    // opener, so it is destroyed first and never refers to an opener that is gone.
    const os::ScopedDocumentOpener openerScope(opener);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.btnRealTime->click();
        ASSERT_NE(previewItem(form, 1), nullptr);
        EXPECT_TRUE(previewItem(form, 1)->isVisible());
        EXPECT_FALSE(previewItem(form, 3)->isVisible()) << "the fiscal-year workbook is of the per-resident view";
        // No row is current, so no set is chosen and the report has to be refused with a message,
        // before any workbook is written or opened.
        form.sdgCareKirokuPTNList->setCurrentRow(-1);
        previewItem(form, 1)->trigger();
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("ケア記録セットを選択してください"));
        EXPECT_TRUE(opener.Opened.isEmpty());

        form.tbtnKaiso->click();
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.lstRoomGroup->setCurrentRow(1); // 西
        previewItem(form, 2)->trigger();
    });
    // One document in total: the refused report added none, and the time series was opened once.
    ASSERT_EQ(opener.Opened.size(), 1);
    QStringList names;
    // The rows are joined into one text, since the test asks whether a name appears at all and not
    // in which cell. The text is printed when the resident that must be there is missing.
    for (const QStringList& row : office::testing::sheetAsRead(opener.Opened.front()))
        names << row.join(QLatin1Char('|'));
    const QString sheet = names.join(QLatin1Char('\n'));
    EXPECT_TRUE(sheet.contains(QStringLiteral("井上"))) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains(QStringLiteral("青木")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("上田")));
}

// A list chosen from the menu is previewed through the module's printer, here written
// to a PDF file in place of the preview window and read back: the chosen room group's
// residents only.
TEST_P(CareScreenTest, AChosenListIsPreviewedWithTheRoomGroupsResidents)
{
    registerReports({{10, 1, 16, "ケア記録一覧", ""}});
    // Prepares the item choice of report 1 and the value of R2. R2 belongs to room group 2, the
    // one chosen below, so the list has a line to print.
    printWaterOn20240401(1);
    PdfPrinting pdf(QStringLiteral("list.pdf"));
    TZXPrinter& printer = pdf.printer;
    const QStringList& kinds = pdf.kinds;
    TZXReportRunner& runner = pdf.runner;
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.SetPrinter(&printer);
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.lstRoomGroup->setCurrentRow(1); // 西
        ASSERT_NE(previewItem(form, 1), nullptr);
        previewItem(form, 1)->trigger();
    });
    // One preview was asked for, and nothing else. The file exists all the same, because
    // PdfPrinting turns the preview into a written document.
    EXPECT_EQ(kinds, QStringList{QString::number(TZXPrinter::rkPreview)});
    ASSERT_TRUE(QFile::exists(runner.Settings.OutputFileName));
    const QString text = office::testing::pdfText(runner.Settings.OutputFileName);
    EXPECT_TRUE(text.contains(QStringLiteral("井上"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("水分")));
    EXPECT_FALSE(text.contains(QStringLiteral("青木")));
    EXPECT_FALSE(text.contains(QStringLiteral("上田")));
}

// The name cell gets a second line with the tally of the item. R1 has 200 and 250 on the day and
// 100 the day before, which gives "(450ml)", "(前日:100ml)" or, when counting, "(2回)". Without a
// tally the name stands alone and the row keeps its height.
TEST_P(CareScreenTest, TheNameCellTalliesTheItemOfTheDayOrTheDayBeforeWithItsUnit)
{
    run("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', 'ML', 'ml')");
    for (const auto& [id, day, value] : {std::tuple{1, "2024/04/01", 200}, std::tuple{2, "2024/04/01", 250},
                                         std::tuple{3, "2024/03/31", 100}})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
                           "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('%2', 'YYYY/MM/DD'), "
                           "%1, 'R1*************', %3, 1, 1, 1, 1)")
                .arg(id)
                .arg(QString::fromUtf8(day))
                .arg(value));
    const struct {
        const char* name;
        const char* kind;  // 集計区分
        const char* range; // 集計範囲
        const char* shown;
    } cases[] = {
        {"the day's sum", "1", "1", "青木 花子\n(450ml)"},
        {"the day before's sum", "1", "2", "青木 花子\n(前日:100ml)"},
        {"the day's count", "2", "1", "青木 花子\n(2回)"},
        {"no tally", "null", "null", "青木 花子"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are put in without quotation marks so that "null" can switch the tally off.
        // The unit remains set in that case as well, and the value cells go on showing ml.
        run(QStringLiteral("update GROUPWARE.MK汎用項目 set 集計区分 = %1, 集計範囲 = %2, 単位ID = 'ML'")
                .arg(QString::fromUtf8(c.kind), QString::fromUtf8(c.range)));
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
            QStringList statements;
            // The hook covers the choice of the item alone, so the reads of the opening and of the
            // date change do not enter the counts.
            host.database().setStatementHook([&](const QString& sql) { statements << sql; });
            chooseItem(form, QStringLiteral("水分"));
            host.database().setStatementHook({});
            // The day's records with their states, transfer targets and pictures; the day
            // before, for its tally only, with its values alone.
            const auto reading = [&](const char* table) {
                // Counts the statements that contain the name. The blank after "RCケア記録" in the
                // first call keeps out statements that mention just a table with a longer name,
                // such as the one for the states.
                return static_cast<int>(std::count_if(statements.begin(), statements.end(), [&](const QString& sql) {
                    return sql.contains(QString::fromUtf8(table));
                }));
            };
            // Four statements name the record table for the day, and the tally of the day before
            // adds a fifth. More than that would mean that the day before is read with its states,
            // targets and pictures too, although only its values are needed.
            EXPECT_EQ(reading("GROUPWARE.RCケア記録 "), std::string(c.range) == "2" ? 5 : 4);
            EXPECT_EQ(reading("GROUPWARE.RCケア記録状態"), 1);
            EXPECT_EQ(reading("GROUPWARE.RC転送先"), 1);
            EXPECT_EQ(reading("GROUPWARE.RCケア記録FILE"), 1);
            form.rbSortKana->click();
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName).value(0), QString::fromUtf8(c.shown));
            // The value carries its unit; the second record is a branch row without the name.
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colValue).mid(0, 2),
                      (QStringList{QStringLiteral("200ml"), QStringLiteral("250ml")}));
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName).value(1), QString());
            TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
            // The second line of the name needs room, so the first row must be higher than the
            // default exactly when a tally is shown.
            EXPECT_EQ(grid.RowHeights(1) > grid.DefaultRowHeight(), std::string(c.kind) != "null");
            if (std::string(c.range) == "2")
                shot(form, QStringLiteral("standard-view-tally"));
        });
    }
}

// The same sums are written differently in the two views: 1200 and 250 appear as 1450ml in the
// per-resident view and as 1,450ml in the real-time view. The values lie above one thousand so
// that the difference can be seen at all.
TEST_P(CareScreenTest, ThePerResidentAndRealTimeItemCellsTallyTheItemWithThousandsInTheRealTimeSum)
{
    run("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', 'ML', 'ml')");
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    // Timed records: the real-time view reads the day's window from 00:00.
    for (const auto& [id, day, value] : {std::tuple{1, "2024/04/01", 1200}, std::tuple{2, "2024/04/01", 250},
                                         std::tuple{3, "2024/03/31", 1100}})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
                           "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, "
                           "TO_DATE('%2', 'YYYY/MM/DD'), %1, 'R1*************', %3, 1, 1, 1, 1, '0800')")
                .arg(id)
                .arg(QString::fromUtf8(day))
                .arg(value));
    const struct {
        const char* name;
        const char* range; // 集計範囲
        const char* perResident;
        const char* realTime;
    } cases[] = {
        {"the day's sum", "1", "水分\n(1450ml)", "水分\n(1,450ml)"},
        {"the day before's sum", "2", "水分\n(前日:1100ml)", "水分\n(前日:1,100ml)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("update GROUPWARE.MK汎用項目 set 集計区分 = 1, 集計範囲 = %1, 単位ID = 'ML'")
                .arg(QString::fromUtf8(c.range)));
        withScreen([&](TfrmCareKirokuKomokuView& form) {
            form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
            form.tbtnRiyosyaList->click();
            const int aoki = targetRow(form, QStringLiteral("青木"));
            ASSERT_GT(aoki, 0);
            pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, aoki);
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku).value(0),
                      QString::fromUtf8(c.perResident));

            showFirstSet(form);
            form.rbSortKana->click();
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 1).value(0), QStringLiteral("青木 花子"));
            // Column 3 holds the item and column 1 the resident; the times begin at column 4. Row
            // 0 of the list is R1 in kana order.
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 3).value(0), QString::fromUtf8(c.realTime));
        });
    }
}

// The grid has four columns for the resident and item, so the hour h of an untouched day is at
// column 4 + h. The single record at 08:15 lies on April 2: its column reads "--分" on the first
// day, "15分" on the second, and "--分" again after going back, which proves that the columns belong
// to the day shown.
TEST_P(CareScreenTest, TheRealTimeViewMovesADayAtATimeAndJumpsToTheCurrentTime)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    // 井上's 水分 at 08:15 of the next day only.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, ケア記録項目ID, 記録時間, "
        "記録値NUM, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/02', 'YYYY/MM/DD'), 1, "
        "'R2*************', 1, '0815', 150, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        showFirstSet(form);
        ASSERT_FALSE(form.pnlKijunDateTime->isHidden());
        TZXStringDataGrid& grid = form.sdgCareKirokuTimeList->Grid();
        // Tells whether the current column is the one of the reference time. Subtracting four
        // turns the grid column into an index of the time columns, and a negative result means
        // that the current cell is not in a time column.
        const auto currentHoldsReference = [&] {
            const int index = grid.currentIndex().column() - 4;
            return index >= 0 && carerecords::columnHolds(*form.DipTimes()->Column(index),
                                                          form.DipTimes()->KijunDateTime()->GetDateTime());
        };
        // The reference time is the record date combined with the time of day at the opening.
        // Moving by a day must change its date and leave the hour as it was.
        const QTime before = rtl::toQDateTime(form.DipTimes()->KijunDateTime()->GetDateTime()).time();
        EXPECT_EQ(grid.Cells(4 + 8, 0), QStringLiteral("8時\n--分"));
        form.btnNextDay->click();
        EXPECT_EQ(form.dtpKirokuDate->date(), QDate(2024, 4, 2));
        EXPECT_EQ(grid.Cells(4 + 8, 0), QStringLiteral("8時\n15分"));
        EXPECT_EQ(rtl::toQDateTime(form.DipTimes()->KijunDateTime()->GetDateTime()).date(), QDate(2024, 4, 2));
        EXPECT_EQ(rtl::toQDateTime(form.DipTimes()->KijunDateTime()->GetDateTime()).time().hour(), before.hour());
        EXPECT_TRUE(currentHoldsReference());
        form.btnPrevDay->click();
        EXPECT_EQ(form.dtpKirokuDate->date(), QDate(2024, 4, 1));
        EXPECT_EQ(grid.Cells(4 + 8, 0), QStringLiteral("8時\n--分"));
        form.btnNow->click();
        EXPECT_EQ(form.dtpKirokuDate->date(), QDate::currentDate());
        EXPECT_TRUE(currentHoldsReference());
        form.tbtnKaiso->click();
        EXPECT_TRUE(form.pnlKijunDateTime->isHidden());
    });
}

// Delete works on the record of the current cell in both views. An empty cell asks nothing, a cell
// with a record asks first, and a deleted record is found in the table with the suffix _T.
TEST_P(CareScreenTest, DeleteTakesTheRecordOfTheSelectedCellInTheRealTimeAndPerResidentViews)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    // 井上's 水分 at 08:15 and 青木's 体温 without a time.
    for (const char* record : {"1, 'R2*************', 1, '0815'", "2, 'R1*************', 2, null"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "ケア記録項目ID, 記録時間, 記録値NUM, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, "
                           "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 150, 1, 1, 1)")
                .arg(QString::fromUtf8(record)));
    const auto stored = [this](int AKirokuID) {
        return scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録ID = %1").arg(AKirokuID));
    };
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        showFirstSet(form);
        form.rbSortKana->click();
        EXPECT_FALSE(form.btnDeleteData->isHidden());
        // Kana order: 青木, 井上, 上田; 井上's cell of 08:15.
        ASSERT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 1).value(1), QStringLiteral("井上 花子"));
        TZXStringDataGrid& times = form.sdgCareKirokuTimeList->Grid();
        ASSERT_EQ(times.Cells(4 + 8, 0), QStringLiteral("8時\n15分"));
        // An empty cell: nothing is asked.
        times.setCurrentIndex(times.model()->index(0, 4 + 8));
        const std::size_t messages = host.messages().messages().size();
        form.btnDeleteData->click();
        EXPECT_EQ(host.messages().messages().size(), messages);
        times.setCurrentIndex(times.model()->index(1, 4 + 8));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnDeleteData->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
        EXPECT_EQ(stored(1), QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録_T where 記録ID = 1")),
                  QStringLiteral("1"));

        // 青木's 体温 in the per-resident view.
        form.tbtnRiyosyaList->click();
        const int aoki = targetRow(form, QStringLiteral("青木"));
        ASSERT_GT(aoki, 0);
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, aoki);
        const QStringList items = gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku);
        const int temperature = static_cast<int>(items.indexOf(QStringLiteral("体温")));
        ASSERT_GE(temperature, 0);
        TZXStringDataGrid& records = form.sdgCareKirokuList->Grid();
        records.setCurrentIndex(records.model()->index(temperature, TfrmCareKirokuKomokuView::kcValue));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnDeleteData->click();
        // The queued Yes has been used up, which proves that the question was asked here too. An
        // answer left over would also have been taken by the next question of the test.
        EXPECT_EQ(host.messages().pendingAnswers(), 0u);
        EXPECT_EQ(stored(2), QStringLiteral("0"));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue).value(temperature), QString());
    });
}

// Two ways for the screen to start on a resident. Named by the show parameter, R2 is the only one
// listed. Named by the open key, R3 is selected among all, and this selection then follows the
// last click and survives a reload.
TEST_P(CareScreenTest, AnotherModulesResidentIsTheOnlyOneShownAndTheChosenResidentStaysSelected)
{
    withScreen(
        [&](TfrmCareKirokuKomokuView& form) {
            chooseItem(form, QStringLiteral("水分"));
            EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName), QStringList{QStringLiteral("井上 花子")});
        },
        1,
        {QStringLiteral("2024/04/01"), QString(), QStringLiteral("R2"), QStringLiteral("1"), QStringLiteral("10")});

    view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R3"));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // Goes from the current grid row to the object behind it and takes the short form of the
        // resident's ID. An empty string is returned when no row is current.
        const auto selected = [&] {
            const auto* row = zx::zx_cast<TZBDispRiyosya>(
                form.sdgCareKirokuRiyosyaList->GetRowObject(form.sdgCareKirokuRiyosyaList->Grid().Row()));
            return row != nullptr ? row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D() : QString();
        };
        // The opening key's resident first, then the one last clicked, through reloads.
        EXPECT_EQ(selected(), QStringLiteral("R3"));
        // Row 2 is R2 in kana order. The click also opens the time popup, which is closed at once
        // so that it does not stand in the way of the next item.
        clickCell(form, TfrmCareKirokuKomokuView::colTime, 2);
        form.TimeSet()->TimeFormHide();
        // Another item makes the grid load new rows, so the object that was selected is replaced.
        // R2 must be found again in the new rows by its ID.
        chooseItem(form, QStringLiteral("体温"));
        EXPECT_EQ(selected(), QStringLiteral("R2"));
    });
}

// Two records with a long and a short note: the first row has to grow beyond the default height,
// the second must not. The short note is what proves that the growth depends on the text and not
// on the presence of a note.
TEST_P(CareScreenTest, ALongNoteWrapsInItsCellAndItsRowGrowsToHoldIt)
{
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 特記事項, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 100, '昼食後に軽い咳あり。様子を見て夕方に再度確認する。水分は少なめ。', 1, 1, 1, 1)");
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 特記事項, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 2, "
        "'R2*************', 100, '良好', 1, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        EXPECT_GT(grid.RowHeights(1), grid.DefaultRowHeight());
        EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight());
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colTokki).value(1), QStringLiteral("良好"));
        shot(form, QStringLiteral("standard-view-note"));
    });
}

// R2 has two records and therefore two rows. In the room and name columns the line between them is
// left out, so the rows read as one block, while the time column keeps the line between its
// records. This cannot be read from the cells' text, so the test looks at the painted pixels.
TEST_P(CareScreenTest, AResidentsRowsReadAsOneBlockInTheRoomAndNameColumns)
{
    for (const char* row : {"1, 'R2*************', '0900'", "2, 'R2*************', '1000'"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録時間, "
                           "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, "
                           "TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 1, 1, 1, 1)")
                .arg(QString::fromUtf8(row)));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        // One picture is taken of the viewport and used for all cases. The rectangles of the cells
        // are in the same coordinates, which lets them be used directly as positions in it.
        const QImage image = grid.viewport()->grab().toImage();
        // Whether the row's bottom line shows in the column.
        const auto lined = [&](int col, int row) {
            const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
            for (int x = cell.left(); x < cell.right(); ++x)
                if (QColor(image.pixel(x, cell.bottom())) == QColor(0xFF, 0xCB, 0xB3))
                    return true;
            return false;
        };
        const struct {
            int col;
            int row;
            bool lined;
        } cases[] = {
            {TfrmCareKirokuKomokuView::colName, 1, true},  // 青木's only row
            {TfrmCareKirokuKomokuView::colName, 2, false}, // 井上's first row continues below
            {TfrmCareKirokuKomokuView::colRoom, 2, false},
            {TfrmCareKirokuKomokuView::colTime, 2, true},  // the records stay apart
            {TfrmCareKirokuKomokuView::colName, 3, true},  // 井上's last row
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.col << "/" << c.row);
            EXPECT_EQ(lined(c.col, c.row), c.lined);
        }
    });
}

// The staff menu opens on the department remembered in the user's settings. With all roles shown
// the remembered 5 stays, and with role 3 chosen its own department 77 replaces it.
TEST_P(CareScreenTest, TheRecorderChoiceStartsFromTheStaffOfTheChosenRole)
{
    menu->User()->TantoRangeList()->Clear();
    addRange(10, {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3")});
    run("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 職員所属ID) values (1, 10, 3, '看護', 77)");
    run("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) values (1, 10, 3, 1)");
    // The recorder column is of use only in a project that records who made the entry, so the
    // project is switched to that before the screen opens.
    menu->UnyoGroupCtrl()->FindUnyoProject(1, 10)->CareKirokuKirokusyaKbn()->SetNumber(1);
    TZXUserConfig& config = *menu->User()->UserConfig();
    // The recorder cell pops up the staff menu: it is opened, and closed again.
    const auto closeStaffMenu = [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(qobject_cast<QMenu*>(popup), nullptr);
        popup->close();
    };
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        // Every role: the remembered choice stays.
        config.SyokuinSyozokuID()->SetNumber(5);
        clickCell(form, TfrmCareKirokuKomokuView::colKirokusya, 1);
        closeStaffMenu();
        EXPECT_EQ(config.SyokuinSyozokuID()->Number(), 5);

        form.cboRoleList->setCurrentIndex(1);
        emit form.cboRoleList->activated(1);
        chooseItem(form, QStringLiteral("水分"));
        clickCell(form, TfrmCareKirokuKomokuView::colKirokusya, 1);
        closeStaffMenu();
        EXPECT_EQ(config.SyokuinSyozokuUnyoGroupID()->Number(), 1);
        EXPECT_EQ(config.SyokuinSyozokuID()->Number(), 77);
    });
}

TEST_P(CareScreenTest, TheRealTimeViewShowsTheSetsResidentsAndItemsAgainstTheDaysTimes)
{
    // 朝の記録 holds both items; 使わない is out of use; 削除済 holds an item gone from the master.
    for (const char* pattern : {"1, '朝の記録', 1, '1'", "2, '使わない', 2, '3'", "3, '削除済', 3, '1'"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録PTN values (1, 10, %1)").arg(QString::fromUtf8(pattern)));
    // The values are set, item and rank. Set 1 holds the items 1 and 2 and gives the two rows per
    // resident that the expectations below count on.
    for (const char* item : {"1, 1, 1", "1, 2, 2", "2, 1, 1", "3, 9, 1"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, %1)").arg(QString::fromUtf8(item)));
    // 井上's 水分 at 08:15 and 青木's 体温 without a time.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R2*************', 200, '0815', 1, 1, 1, 1)");
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, 記録時間, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 2, "
        "'R1*************', 36, null, 2, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnRealTime->click();
        EXPECT_TRUE(form.sdgCKKomokuList->isHidden());
        EXPECT_FALSE(form.btnNewTime->isHidden());
        ASSERT_FALSE(form.sdgCareKirokuPTNList->isHidden());
        // Three sets are stored and one is offered; the other two fail for the two different
        // reasons given at the top of the test.
        ASSERT_EQ(form.sdgCareKirokuPTNList->count(), 1);
        EXPECT_EQ(form.sdgCareKirokuPTNList->item(0)->text(), QStringLiteral("朝の記録"));
        form.sdgCareKirokuPTNList->setCurrentRow(0);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("朝の記録"));

        TZXStringDataGrid& grid = form.sdgCareKirokuTimeList->Grid();
        // The column of the reference time (the record date at the current time) is current.
        ASSERT_GE(grid.currentIndex().column(), 4);
        EXPECT_TRUE(carerecords::columnHolds(*form.DipTimes()->Column(grid.currentIndex().column() - 4),
                                             form.DipTimes()->KijunDateTime()->GetDateTime()));
        // Every hour of the day; 08:15 takes its hour's column.
        ASSERT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 24);
        EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("居室"));
        EXPECT_EQ(grid.Cells(4, 0), QStringLiteral("0時\n--分"));
        EXPECT_EQ(grid.Cells(4 + 8, 0), QStringLiteral("8時\n15分"));
        EXPECT_EQ(grid.Cells(4 + 9, 0), QStringLiteral("9時\n--分"));
        // Room order; each resident's name on the first of the resident's item rows.
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 1),
                  (QStringList{QStringLiteral("青木 花子"), QString(), QStringLiteral("上田 花子"), QString(),
                               QStringLiteral("井上 花子"), QString()}));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 3), (QStringList{QStringLiteral("水分"), QStringLiteral("体温"), QStringLiteral("水分"),
                                                    QStringLiteral("体温"), QStringLiteral("水分"), QStringLiteral("体温")}));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 0).front(), QStringLiteral("101号"));
        shot(form, QStringLiteral("realtime"));

        // The room group 東 leaves 井上 of 西 out.
        form.lstRoomGroup->setCurrentRow(0);
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuTimeList, 1),
                  (QStringList{QStringLiteral("青木 花子"), QString(), QStringLiteral("上田 花子"), QString()}));

        // 9:20 takes the plain 9 o'clock column; the plain column then comes back before it.
        grid.setCurrentIndex(grid.model()->index(0, 4 + 9));
        // The argument is the time in minutes after midnight, so 9:20 is 560. The hour was still
        // plain, and the new time takes its column; the number of columns stays the same.
        form.TimeMenuClick(9 * 60 + 20);
        EXPECT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 24);
        EXPECT_EQ(grid.Cells(4 + 9, 0), QStringLiteral("9時\n20分"));
        EXPECT_EQ(grid.currentIndex().column(), 4 + 9);
        // -1 asks for the plain column of the hour. As 9:20 has taken it, a new one is put in
        // before it, and the count rises to 25. The title of 9:20 then loses its hour and keeps
        // just the minutes, since the column to its left shows the hour.
        form.TimeMenuClick(-1);
        ASSERT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 25);
        EXPECT_EQ(grid.Cells(4 + 9, 0), QStringLiteral("9時\n--分"));
        EXPECT_EQ(grid.Cells(4 + 10, 0), QStringLiteral("\n20分"));
        EXPECT_EQ(grid.currentIndex().column(), 4 + 9);
        // The plain column again only selects it.
        grid.setCurrentIndex(grid.model()->index(0, 4 + 10));
        form.TimeMenuClick(-1);
        EXPECT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 25);
        EXPECT_EQ(grid.currentIndex().column(), 4 + 9);
    });
}

// Follows a record made by a click in a time column. In a plain column it gets no time of its own
// and is saved without one. Once a time is given and saved, the grid has to show a column for it,
// which is the plain one of the hour as long as that is free.
TEST_P(CareScreenTest, ARealTimeCellMakesItsRecordAndATimedSaveAddsItsColumn)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnRealTime->click();
        ASSERT_EQ(form.sdgCareKirokuPTNList->count(), 1);
        form.sdgCareKirokuPTNList->setCurrentRow(0);
        TZXStringDataGrid& grid = form.sdgCareKirokuTimeList->Grid();
        ASSERT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 24);
        // The title is the grid's header: grid row n is the model's row n - 1.
        const auto clickTime = [&](int col, int row) {
            const QModelIndex index = grid.model()->index(row - 1, col);
            grid.scrollTo(index);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
        };
        // 青木 (row 1) in the plain 10 o'clock column: a record without a time.
        clickTime(4 + 10, 1);
        ASSERT_TRUE(form.InputForm()->isVisible());
        ASSERT_EQ(form.View()->CareKirokuList()->Count(), 1);
        const auto* made = zx::zx_cast<TZBCareKiroku>(form.View()->CareKirokuList()->Items(0));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->KirokuTime()->IsNull());
        // Without an ID the record has not been saved. The ID is given with the first digit tapped
        // on the pad, not with the click on the cell.
        EXPECT_TRUE(made->KirokuID()->IsNull());
        tapPad(form, {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        EXPECT_EQ(storedOf("R1*************", "記録値NUM"), QStringLiteral("150"));
        EXPECT_EQ(storedTime("R1*************"), QString());
        // Saved without a time: no column is added for it.
        EXPECT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 24);

        // 上田 (row 2) at 10:25: the hour's plain column becomes the 10:25 column and is current.
        clickTime(4 + 10, 2);
        ASSERT_TRUE(form.InputForm()->isVisible());
        TZBCareKiroku* record = nullptr;
        // Looks for the record by its resident, since the order in the list is not certain after
        // the first record has been added.
        for (int i = 0; i < form.View()->CareKirokuList()->Count(); ++i) {
            auto* each = zx::zx_cast<TZBCareKiroku>(form.View()->CareKirokuList()->Items(i));
            if (each->Riyosya()->RiyosyaID() == QStringLiteral("R3*************"))
                record = each;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->KirokuID()->IsNull());
        // The time as the time popup gives it, then the value.
        record->KirokuTime()->SetTime(QStringLiteral("1025"));
        tapPad(form, {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        EXPECT_EQ(storedTime("R3*************"), QStringLiteral("1025"));
        // 10:25 took the plain column of the hour, so there are still 24 time columns. The second
        // time of the same hour, 10:40, finds none free and adds the 25th.
        ASSERT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 24);
        EXPECT_EQ(grid.Cells(4 + 10, 0), QStringLiteral("10時\n25分"));
        EXPECT_EQ(grid.currentIndex().column(), 4 + 10);
        // A second time of the hour adds its column after it.
        grid.setCurrentIndex(grid.model()->index(0, 4 + 10));
        form.TimeMenuClick(10 * 60 + 40);
        ASSERT_EQ(form.sdgCareKirokuTimeList->ZXColCount(), 4 + 25);
        EXPECT_EQ(grid.Cells(4 + 11, 0), QStringLiteral("\n40分"));
        // A click in the 10:25 column opens the stored record, not a new one.
        const int count = form.View()->CareKirokuList()->Count();
        clickTime(4 + 10, 2);
        ASSERT_TRUE(form.InputForm()->isVisible());
        EXPECT_EQ(form.View()->CareKirokuList()->Count(), count);
        form.InputForm()->InputFormHide();
        grid.scrollTo(grid.model()->index(0, 4 + 8));
        shot(form, QStringLiteral("realtime-saved"));
    });
}

// A press on a grid's data cell (grid rows count the title), scrolled into view first.
void pressCell(TZXMultiGrid& AGrid, int ACol, int ARow)
{
    TZXStringDataGrid& grid = AGrid.Grid();
    const QModelIndex index = grid.model()->index(ARow - 1, ACol);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
}

// The target list's row whose name starts with the text; 0 when none does.
int targetRow(TfrmCareKirokuKomokuView& form, const QString& AName)
{
    TZXStringDataGrid& targets = form.sdgKirokuTaisyosyaList->Grid();
    for (int r = 1; r < targets.RowCount(); ++r)
        if (targets.Cells(TfrmCareKirokuKomokuView::tcName, r).startsWith(AName))
            return r;
    return 0;
}

// The real-time view of 2024/04/01 on the first record set listed.
void showFirstSet(TfrmCareKirokuKomokuView& form)
{
    form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
    form.btnRealTime->click();
    ASSERT_GE(form.sdgCareKirokuPTNList->count(), 1);
    form.sdgCareKirokuPTNList->setCurrentRow(0);
}

// Enter in the popup works like a person going down a column: it closes the cell, moves to the
// resident below in the same hour and opens the popup there. From the last cell of the grid there
// is nowhere to go, so the popup closes and the cell stays current.
TEST_P(CareScreenTest, EnterInARealTimePopupMovesDownTheColumnAndClosesAfterTheLastCell)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        showFirstSet(form);
        TZXStringDataGrid& grid = form.sdgCareKirokuTimeList->Grid();
        // One item in the set and three residents give three rows, so row 3 is the last one. The
        // second half of the test depends on it.
        ASSERT_EQ(form.sdgCareKirokuTimeList->RowObjectCount(), 3);
        const auto clickTime = [&](int col, int row) { pressCell(*form.sdgCareKirokuTimeList, col, row); };
        // Enter typed in the popup's editor, as a person presses it there.
        const auto pressEnter = [&] {
            QLineEdit* editor = nullptr;
            for (QLineEdit* each : form.InputForm()->findChildren<QLineEdit*>())
                if (each->isVisible())
                    editor = each;
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        clickTime(4 + 10, 1);
        ASSERT_TRUE(form.InputForm()->isVisible());
        pressEnter();
        // On to the next resident's cell of the same hour: its popup opens on a new record.
        EXPECT_TRUE(form.InputForm()->isVisible());
        EXPECT_EQ(grid.currentIndex().column(), 4 + 10);
        EXPECT_EQ(grid.currentIndex().row() + 1, 2);
        // The last cell of the grid: Enter closes the popup and the cell stays current.
        clickTime(4 + 23, 3);
        ASSERT_TRUE(form.InputForm()->isVisible());
        pressEnter();
        EXPECT_FALSE(form.InputForm()->isVisible());
        EXPECT_EQ(grid.currentIndex().column(), 4 + 23);
        EXPECT_EQ(grid.currentIndex().row() + 1, 3);
        // Nothing was entered: nothing is stored.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("0"));
    });
}

// The height of a row follows what its cell has to draw. R1 has seven states, which take three
// lines of badges, and R2 has one state and needs one line. The rest of the test follows the
// buttons and the next key from one popup to another.
TEST_P(CareScreenTest, ARealTimeCellDrawsItsMarksAndSevenStatesInThreeLinesOfBadges)
{
    run("insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, '朝の記録', 1, '1')");
    run("insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 1, 1)");
    for (int id = 1; id <= 7; ++id)
        run(QStringLiteral("insert into GROUPWARE.RC状態 values (%1, '状態%1', %1)").arg(id));
    run("insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 1)");
    // 青木 at 08:15 with seven states, a note and a warning; 井上 at 08:15 with one state.
    for (const auto& [record, resident, states, note] :
         {std::tuple{1, "R1*************", 7, "'むせ込みあり'"}, std::tuple{2, "R2*************", 1, "null"}}) {
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "記録値NUM, 記録時間, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分, 特記事項, 警告レベルID) "
                           "values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, '%2', 200, '0815', 1, 1, 1, 1, "
                           "%3, 1)")
                .arg(record)
                .arg(QString::fromUtf8(resident), QString::fromUtf8(note)));
        for (int state = 1; state <= states; ++state)
            run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 values (1, 10, 10, TO_DATE('2024/04/01', "
                               "'YYYY/MM/DD'), %1, %2)")
                    .arg(record)
                    .arg(state));
    }
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        showFirstSet(form);
        TZXStringDataGrid& grid = form.sdgCareKirokuTimeList->Grid();
        grid.scrollTo(grid.model()->index(0, 4 + 8));
        // The rows grow as their cells are drawn.
        shot(form, QStringLiteral("realtime-marks"));
        const int base = grid.DefaultRowHeight();
        // Rows: 青木, 上田, 井上 (room order). Three lines of badges below one line of text.
        EXPECT_GE(grid.RowHeights(1), 3 * 25 + 16);
        EXPECT_LT(grid.RowHeights(3), 2 * 25 + 16);
        EXPECT_GE(grid.RowHeights(3), 25 + 10);
        EXPECT_EQ(grid.RowHeights(2), base);
        // The noted cell tells its note as its tooltip; 井上's, without a note, tells none
        // (the model's rows begin below the title row).
        EXPECT_EQ(grid.model()->index(1 - 1, 4 + 8).data(Qt::ToolTipRole).toString(), QStringLiteral("むせ込みあり"));
        EXPECT_FALSE(grid.model()->index(3 - 1, 4 + 8).data(Qt::ToolTipRole).isValid());
        // With states the value popup's first button forwards the record.
        pressCell(*form.sdgCareKirokuTimeList, 4 + 8, 1);
        ASSERT_TRUE(form.InputForm()->isVisible());
        QStringList captions;
        for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>())
            if (button->isVisible())
                captions << button->text();
        EXPECT_TRUE(captions.contains(QStringLiteral("転送")));
        EXPECT_TRUE(captions.contains(QStringLiteral("特記")));
        // The button is looked up a second time as an object, for the list above holds captions
        // alone. It must be visible and carry the transfer caption.
        QPushButton* trans = nullptr;
        for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QStringLiteral("転送"))
                trans = button;
        ASSERT_NE(trans, nullptr);
        trans->click();
        EXPECT_FALSE(form.InputForm()->isVisible());
        EXPECT_TRUE(form.TransSet()->isVisible());
        form.TransSet()->TransFormHide();

        // The popups' "next" key walks value, time, note and destinations, one open at a time.
        const auto pressNext = [](QWidget& APopup) {
            QWidget* editor = nullptr;
            for (QWidget* each : APopup.findChildren<QWidget*>())
                if (each->isVisible() && (qobject_cast<QLineEdit*>(each) || qobject_cast<QPlainTextEdit*>(each)))
                    editor = each;
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_F19);
        };
        pressCell(*form.sdgCareKirokuTimeList, 4 + 8, 1);
        ASSERT_TRUE(form.InputForm()->isVisible());
        pressNext(*form.InputForm());
        EXPECT_FALSE(form.InputForm()->isVisible());
        ASSERT_TRUE(form.TimeSet()->isVisible());
        pressNext(*form.TimeSet());
        EXPECT_FALSE(form.TimeSet()->isVisible());
        ASSERT_TRUE(form.TokkiSet()->isVisible());
        pressNext(*form.TokkiSet());
        EXPECT_FALSE(form.TokkiSet()->isVisible());
        EXPECT_TRUE(form.TransSet()->isVisible());
        form.TransSet()->TransFormHide();
    });
}

// Items of the per-resident view: 水分 and 体温 of バイタル, a hidden 排泄 of 排泄, a
// room-group item, and 表情 whose choice 笑顔 shows a picture; 青木 has two 水分 records.
void addPerResidentItems(const std::function<void(const QString&)>& run)
{
    // The order of the statements matters. The update has no condition and puts all items present
    // into classification 1, so it must come before the inserts, which bring a classification of
    // their own.
    for (const char* sql :
         {"insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, 'バイタル', 1)",
          "insert into GROUPWARE.RCケア記録分類 values (1, 10, 2, '排泄', 2)",
          "update GROUPWARE.RCケア記録項目 set ケア記録分類ID = 1",
          "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID, "
          "ケア記録分類ID, 非表示フラグ) values (1, 10, 3, 100, '排泄', 3, 1, 2, '2')",
          "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID, "
          "ケア記録分類ID) values (1, 10, 4, 100, 'フロア清掃', 4, 2, 2)",
          "insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (200, 11, 1, 0)",
          "insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位, リソース有無, "
          "リソースID) values (200, 1, '笑顔', 1, '2', 7)",
          "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID, "
          "ケア記録分類ID) values (1, 10, 5, 200, '表情', 5, 1, 2)"})
        run(QString::fromUtf8(sql));
    // Each text holds the record ID and then value, choice, time, item and note. The resident
    // stands between the first and the second column, so the ID is split off for %1 and the rest
    // is joined again for %2. The record of 体温 has a time but no value, which the test of the
    // recorded items builds on.
    for (const char* record : {"1, 200, null, '0800', 1, null", "2, 150, null, '1000', 1, '少なめ'",
                               "3, null, '1', '0900', 5, null", "4, null, null, '1100', 2, null"}) {
        const QStringList parts = QString::fromUtf8(record).split(QStringLiteral(", "));
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "記録値NUM, 記録値TEXT, 記録時間, ケア記録項目ID, 特記事項, 記録数区分, 主体ID, 対象範囲区分) "
                           "values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), %1, 'R1*************', %2, 1, 1, 1)")
                .arg(parts.front(), parts.mid(1).join(QStringLiteral(", "))));
    }
}

// A further line in the per-resident view belongs to the item and not to the resident. The new
// line of 体温 has to follow the existing one, take the selection and, once filled, become a record
// of its own beside the first.
TEST_P(CareScreenTest, ANewLineInThePerResidentViewIsAFurtherRowOfTheChosenItemThatTakesItsOwnRecord)
{
    addPerResidentItems([this](const QString& sql) { run(sql); });
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.tbtnRiyosyaList->click();
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        ASSERT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku),
                  (QStringList{QStringLiteral("水分"), QStringLiteral("水分"), QStringLiteral("体温"),
                               QStringLiteral("表情")}));
        // Taken before the new line is added. The lines of the standard view are kept apart from
        // those of this view and have to be the same afterwards.
        const QStringList standardRows = column(form, TfrmCareKirokuKomokuView::colName);
        // 体温's line chosen: a second, empty line of 体温 follows it and is chosen.
        pressCell(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcBunrui, 3);
        ASSERT_FALSE(form.btnNewData->isHidden());
        EXPECT_FALSE(form.btnFixedTime->isHidden());
        form.btnNewData->click();
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku),
                  (QStringList{QStringLiteral("水分"), QStringLiteral("水分"), QStringLiteral("体温"),
                               QStringLiteral("体温"), QStringLiteral("表情")}));
        EXPECT_EQ(form.sdgCareKirokuList->Grid().Row(), 4);
        // Two lines for item 2, the old one and the new one. The number in the call is the ID of
        // the item.
        EXPECT_EQ(form.KomokuRows()->CountRows(2), 2);
        // The standard view's lines are not touched.
        EXPECT_EQ(column(form, TfrmCareKirokuKomokuView::colName), standardRows);

        // A value in the new line is a record of its own; 体温's first record stays.
        pressCell(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue, 4);
        ASSERT_TRUE(form.InputForm()->isVisible());
        tapPad(form, {QStringLiteral("3"), QStringLiteral("6")});
        form.InputForm()->InputFormHide();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 利用者ID = 'R1*************' "
                                        "and ケア記録項目ID = 2")),
                  QStringLiteral("2"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録値NUM = 36")),
                  QStringLiteral("1"));
    });
}

// The chosen resident's items are listed in the order of their rank, with one line for each record
// of an item and one for an item without. Items that are hidden and without a record, and items of
// room groups, do not appear.
TEST_P(CareScreenTest, ThePerResidentViewListsTheChosenResidentsItemsWithAnItemsTwoRecordsAsTwoRows)
{
    addPerResidentItems([this](const QString& sql) { run(sql); });
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        // Answers for resource 7 with a yellow square and for others with an empty picture, on
        // which fill does nothing. The size of 32 is used again below for the height of the row.
        form.Env.ResourcePicture = [](int AResourceID) {
            QPixmap picture(AResourceID == 7 ? QSize(32, 32) : QSize());
            picture.fill(Qt::yellow);
            return picture;
        };
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.tbtnRiyosyaList->click();
        ASSERT_EQ(form.pnlGrids->currentWidget(), form.pnlRiyosyaView);
        EXPECT_TRUE(form.chkKirokuZumiOnly->isHidden());
        // The day's residents; no resident chosen yet: no item rows.
        EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName).size(), 3);
        EXPECT_TRUE(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku).isEmpty());
        // A click on 青木 lists the resident items shown: 排泄 (hidden, no record) and the
        // room-group item are not among them.
        TZXStringDataGrid& targets = form.sdgKirokuTaisyosyaList->Grid();
        int aoki = 0;
        for (int r = 1; r < targets.RowCount(); ++r)
            if (targets.Cells(TfrmCareKirokuKomokuView::tcName, r).startsWith(QStringLiteral("青木")))
                aoki = r;
        ASSERT_GT(aoki, 0);
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, aoki);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("青木 花子"));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku),
                  (QStringList{QStringLiteral("水分"), QStringLiteral("水分"), QStringLiteral("体温"),
                               QStringLiteral("表情")}));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcTime),
                  (QStringList{QStringLiteral("08:00"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                               QStringLiteral("09:00")}));
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcTokki),
                  (QStringList{QString(), QStringLiteral("少なめ"), QString(), QString()}));
        const QStringList values = gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue);
        ASSERT_EQ(values.size(), 4);
        EXPECT_TRUE(values.at(0).startsWith(QStringLiteral("200")));
        EXPECT_TRUE(values.at(1).startsWith(QStringLiteral("150")));
        // The choice with a picture is drawn, not written.
        EXPECT_EQ(values.at(3), QString());
        EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcBunrui).front(),
                  QStringLiteral("バイタル"));
        TZXStringDataGrid& grid = form.sdgCareKirokuList->Grid();
        // The rows grow as their cells are drawn; the second picture shows them grown.
        form.grab();
        shot(form, QStringLiteral("per-resident"));
        // The picture's row grows to hold it (32 + 5), the others stay at least 24.
        EXPECT_GE(grid.RowHeights(4), 37);
        for (int r = 1; r <= 3; ++r)
            EXPECT_GE(grid.RowHeights(r), 24) << r;

        // A value typed into 体温's value cell is saved at once for 青木.
        pressCell(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcValue, 3);
        ASSERT_TRUE(form.InputForm()->isVisible());
        tapPad(form, {QStringLiteral("3"), QStringLiteral("7")});
        form.InputForm()->InputFormHide();
        EXPECT_EQ(scalar(QStringLiteral("select 記録値NUM from GROUPWARE.RCケア記録 where 記録ID = 4")),
                  QStringLiteral("37"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録")), QStringLiteral("4"));
    });
}

// The fiscal-year workbook is of the resident chosen in the per-resident view, not of the
// standard view's current row; on 2024-02-10 it covers 2023-04-01 to 2024-03-31. Without a
// chosen resident it is refused and nothing opens.
TEST_P(CareScreenTest, TheFiscalYearWorkbookIsOfThePerResidentViewsChosenResident)
{
    // Report 3 of kind 84 belongs to the per-resident view. The test gives the standard view a
    // different current resident, R2, and checks that the workbook still follows the one chosen
    // here, R1.
    registerReports({{10, 3, 84, "年度", ""}});
    TZXReportDispEnv printed;
    printed.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    printed.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    printed.ZXOpenKey()->ZXUnyoReportID()->SetNumber(3);
    auto* water = static_cast<TZXCareKirokuPrintKomoku*>(printed.CareKirokuPrintKomokuList()->ZXAdd());
    water->KomokuID()->SetNumber(1);
    water->SyukeiJyoken()->SetNumber(1);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return printed.SaveToDB(); }));
    // 青木 drank 200 on the first day of the year and 300 on the first day of the next.
    for (const char* values : {"11, 'R1*************', 200, TO_DATE('2023/04/01', 'YYYY/MM/DD')",
                               "12, 'R1*************', 300, TO_DATE('2024/04/01', 'YYYY/MM/DD')",
                               "13, 'R2*************', 999, TO_DATE('2023/04/01', 'YYYY/MM/DD')"})
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録ID, 利用者ID, 記録値NUM, "
                           "記録日, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, %1, 1, 1, 1, 1, 900)")
                .arg(QString::fromUtf8(values)));
    QTemporaryDir modules;
    const QString name = QStringLiteral("利用者別ケア記録_年度_月単位.zxt");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/ケア記録/") + name,
                            modules.filePath(name)));
    host.context().stModulePath = modules.filePath(QStringLiteral("carerecords.so"));
    RecordingOpener opener;
    const os::ScopedDocumentOpener openerScope(opener);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 2, 10));
        form.tbtnRiyosyaList->click();
        ASSERT_NE(previewItem(form, 3), nullptr);
        ASSERT_TRUE(previewItem(form, 3)->isVisible());
        // The first trigger comes before a resident has been chosen in this view. It has to end in
        // the message, and the opener must still be empty.
        previewItem(form, 3)->trigger();
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));
        EXPECT_TRUE(opener.Opened.isEmpty());

        // 井上 is made the standard view's current row.
        form.tbtnKaiso->click();
        chooseItem(form, QStringLiteral("水分"));
        clickCell(form, TfrmCareKirokuKomokuView::colName, rowOfName(form, QStringLiteral("井上")));
        form.tbtnRiyosyaList->click();

        TZXStringDataGrid& targets = form.sdgKirokuTaisyosyaList->Grid();
        // Presses the row of R1 wherever it stands. The label is asserted afterwards, so a name
        // that was not found does not go unnoticed.
        for (int r = 1; r < targets.RowCount(); ++r)
            if (targets.Cells(TfrmCareKirokuKomokuView::tcName, r).startsWith(QStringLiteral("青木")))
                pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, r);
        ASSERT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("青木 花子"));
        previewItem(form, 3)->trigger();
    });
    ASSERT_EQ(opener.Opened.size(), 1);
    const QList<QStringList> sheet = office::testing::sheetAsRead(opener.Opened.front());
    // Rows are counted from one, as in a spreadsheet, and columns from zero. A cell outside the
    // sheet gives an empty text, so a shorter sheet fails in the comparison.
    const auto cell = [&](int row, int col) { return sheet.value(row - 1).value(col); };
    QStringList lines;
    for (const QStringList& row : sheet)
        lines << row.join(QLatin1Char('|'));
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(cell(4, 0).contains(QStringLiteral("青木"))) << qPrintable(text);
    // The span of the year in the Japanese calendar: April 1 of Reiwa 5 is 2023/04/01, and March
    // 31 of Reiwa 6 is 2024/03/31. February 10, 2024 lies before April and so belongs to the year
    // that began in 2023.
    EXPECT_EQ(cell(4, 8), QStringLiteral("令和5年4月1日～令和6年3月31日"));
    EXPECT_EQ(cell(6, 3), QStringLiteral("2023/04/01"));
    EXPECT_TRUE(cell(8, 3).contains(QStringLiteral("200"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("300")));
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
}

// The case-record view offers its three lists besides the unrestricted ones: the care and
// case list wants the view's resident, the case list prints the view's notes of the day.
TEST_P(CareScreenTest, TheCaseViewOffersItsListsAndPrintsItsNotesOrWantsAResident)
{
    registerReports({{10, 1, 21, "ケア・ケース記録", ""},
                     {10, 2, 22, "特記のみ", ""},
                     {10, 3, 23, "ケース記録一覧", ""},
                     {10, 4, 16, "ケア記録一覧", ""},
                     {10, 5, 19, "利用者別", ""},
                     {10, 6, 99, "共通", ""}});
    for (const auto& [id, day, text] : {std::tuple{1, "2024/04/01", "発熱あり"}, std::tuple{2, "2024/04/01", "朝食摂取良好"},
                                        std::tuple{3, "2024/04/02", "翌日の記録"}})
        run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, "
                           "開始時間, 登録区分, 内容) values (1, 10, 10, TO_DATE('%2', 'YYYY/MM/DD'), %1, "
                           "TO_DATE('%2', 'YYYY/MM/DD'), 'R1*************', 900, 2, '%3')")
                .arg(id)
                .arg(QString::fromUtf8(day), QString::fromUtf8(text)));
    PdfPrinting pdf(QStringLiteral("cases.pdf"));
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.SetPrinter(&pdf.printer);
        const auto shown = [&] { return shownEntries(form); };
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnCaseKiroku->click();
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("ケア・ケース記録"), QStringLiteral("特記のみ"),
                                        QStringLiteral("ケース記録一覧"), QStringLiteral("共通")}));
        form.tbtnKaiso->click();
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("ケア記録一覧"), QStringLiteral("共通")}));
        form.btnCaseKiroku->click();
        // Both entries give the same message, so the loop also checks that a message is there at
        // all. The empty list of kinds after it proves that neither reached the printer.
        for (int entry : {1, 2}) {
            previewItem(form, entry)->trigger();
            ASSERT_FALSE(host.messages().messages().empty());
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));
        }
        EXPECT_TRUE(pdf.kinds.isEmpty());
        // The list prints the notes the view shows: those of the resident chosen.
        pressCell(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName, targetRow(form, QStringLiteral("青木")));
        previewItem(form, 3)->trigger();
    });
    EXPECT_EQ(pdf.kinds, QStringList{QString::number(TZXPrinter::rkPreview)});
    const QString text = pdf.readBack();
    // Both notes of April 1 are in the list and that of April 2 is not, so the printout kept to
    // the day of the view and to the chosen resident.
    EXPECT_TRUE(text.contains(QStringLiteral("発熱あり"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("朝食摂取良好")));
    EXPECT_FALSE(text.contains(QStringLiteral("翌日の記録")));
}

// The care and case list of the case-record view takes the kind, the room group, the
// view's resident, day and period, and the role's items, in the list's order; the case
// list takes nothing but the view.
TEST_P(CareScreenTest, TheCareAndCaseListTakesTheCaseViewsResidentAndDay)
{
    registerReports({{10, 1, 21, "ケア・ケース記録", ""}});
    printWaterOn20240401(1);
    // The screen's group and project exist in memory from SetUp, but this report is prepared and
    // printed from the database, so the rows are written here as well.
    run("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) values (1, '本部', '本部', 1)");
    run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
        "values (1, 10, '特養さくら', '特養', 30, 1)");
    run("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, 利用者ID, 開始時間, 登録区分, "
        "内容) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), "
        "'R2*************', 1400, 2, '転倒なし')");
    // This local view hides the fixture's member of the same name for the rest of the test. It is
    // a view of case notes and starts without a resident, which the first call needs.
    TZBCaseKirokuView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    view.CTaisyoDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    TZXUnyoRoomGroup west;
    PdfPrinting pdf(QStringLiteral("care-and-case.pdf"));
    TZXPrinter& printer = pdf.printer;
    // The request holds the kind of report, its entry ID, the view, the room group and the role's
    // items. It keeps a pointer to the view, so the resident set further down is seen by the
    // second call without a new request.
    const carerecords::CaseReportRequest request{21, 1, &view, &west, {QStringLiteral("1,2")}};
    EXPECT_EQ(carerecords::prepareCaseRecordReport(request, printer), nullptr);
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("利用者を選択してください"));

    view.CRiyosya()->SetRiyosyaID(QStringLiteral("R2*************"));
    const QMetaObject* form = carerecords::prepareCaseRecordReport(request, printer);
    ASSERT_EQ(form, &TfrmRepCareAndCaseKirokuList::staticMetaObject);
    EXPECT_EQ(printer.ParamStrings, (QStringList{QStringLiteral("21"), QStringLiteral("R2*************"),
                                                 QStringLiteral("3"), QString(), QString(), QString(), QString(),
                                                 QStringLiteral("1,2")}));
    // Compared by address: the list has to contain the very objects of the view and the room group
    // that was passed in. They must therefore live until the report has been printed.
    EXPECT_EQ(printer.ParamList, (std::vector<TObject*>{&west, view.CTaisyoDateRange(), view.CTaisyoDate()}));
    EXPECT_EQ(view.ZXOpenKey()->ZXUnyoReportID()->Number(), 1);
    printer.RepPreview(form, &view);
    const QString text = pdf.readBack();
    EXPECT_TRUE(text.contains(QStringLiteral("井上"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("水分")));
    EXPECT_TRUE(text.contains(QStringLiteral("転倒なし")));

    // A leftover from an earlier report is put in on purpose. The case list takes no parameters,
    // so the preparation has to empty both lists and not just add nothing to them.
    printer.ParamStrings << QStringLiteral("stale");
    EXPECT_EQ(carerecords::prepareCaseRecordReport({23, 1, &view, &west, {QStringLiteral("1,2")}}, printer),
              &TfrmRepCaseKirokuList::staticMetaObject);
    EXPECT_TRUE(printer.ParamStrings.isEmpty());
    EXPECT_TRUE(printer.ParamList.empty());
    // Kind 16 is a care-record list and no report of the case view, so the answer is null.
    EXPECT_EQ(carerecords::prepareCaseRecordReport({16, 1, &view, &west, {}}, printer), nullptr);
}

// The chart button opens the module's record-history form once, beside the screen, on the
// screen's record view, its range and the standard view's current resident, with the
// range's stored items.
// The grid under the mouse takes the input focus from another control of the screen, not
// while a window that works on one of its records is the active one.
TEST_P(CareScreenTest, TheRecordGridUnderTheMouseTakesTheFocus)
{
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        TZXStringDataGrid& grid = form.sdgCareKirokuRiyosyaList->Grid();
        // The move is sent to the viewport as an event, without a button, so it can be nothing but
        // the mouse passing over. The real pointer is not touched.
        const auto moveOver = [&] {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), grid.viewport()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &move);
        };
        form.dtpKirokuDate->setFocus();
        // Asserted to be another control than the grid. If the grid had the focus already, the
        // test would prove nothing.
        QWidget* before = form.focusWidget();
        ASSERT_NE(before, &grid);
        // The warning-level strip active: the focus stays where it is.
        QWidget strip;
        strip.setObjectName(QStringLiteral("frmZXWarningLevel"));
        strip.show();
        QApplication::setActiveWindow(&strip);
        ASSERT_EQ(QApplication::activeWindow(), &strip);
        moveOver();
        EXPECT_EQ(form.focusWidget(), before) << "the strip keeps its input";
        strip.hide();
        QApplication::setActiveWindow(&form);
        moveOver();
        EXPECT_EQ(form.focusWidget(), &grid);
    });
}

TEST_P(CareScreenTest, TheChartButtonOpensTheRecordHistoryOfTheCurrentResident)
{
    printWaterOn20240401(1);
    // Its list is printed through the screen's printer, here to a PDF file.
    PdfPrinting pdf(QStringLiteral("history.pdf"));
    TZXPrinter& printer = pdf.printer;
    TZXReportRunner& runner = pdf.runner;
    // The choice of item 1 is stored in the user's settings for group 1 and project 10 before the
    // screen opens, so that the record history finds it when it is first shown.
    carerecords::GraphChoices stored;
    stored.toggleDisplay(QStringLiteral("1"), false);
    stored.store(*menu->User()->UserConfig(), 1, 10);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.SetPrinter(&printer);
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        clickCell(form, TfrmCareKirokuKomokuView::colName, rowOfName(form, QStringLiteral("井上")));
        // The form is made by the first press of the button and not with the screen.
        EXPECT_EQ(form.Graph(), nullptr);
        QTest::mouseClick(form.spdGraphDisp, Qt::LeftButton);
        TfrmGraph* graph = form.Graph();
        ASSERT_NE(graph, nullptr);
        EXPECT_TRUE(graph->isVisible());
        EXPECT_FALSE(graph->isModal());
        // The screen's own records and show parameter; its apply mark is taken once applied.
        EXPECT_EQ(graph->ZXTarget, &view);
        ASSERT_NE(graph->ZXShowParam, nullptr);
        EXPECT_EQ(graph->ZXShowParam->ShowMode, 2);
        // The strings carry the group, the project, the resident in fourth place and the current
        // role in eighth. Their order is that of the chart form when another module opens it.
        EXPECT_EQ(graph->ZXShowParam->ParamStrings,
                  (QStringList{QStringLiteral("1"), QStringLiteral("10"), QString(), QStringLiteral("R2*************"),
                               QString(), QString(), QString(), form.cboRoleList->currentData().toString()}));
        // One object is passed along, the general items the screen has loaded already, so the
        // history does not have to read them again.
        ASSERT_EQ(graph->ZXShowParam->ParamObjects.size(), 1u);
        EXPECT_NE(dynamic_cast<TZXHanyoKomokuView*>(graph->ZXShowParam->ParamObjects.front()), nullptr);
        // Above the screen's window, so that it takes input while the screen is shown modally.
        ASSERT_NE(graph->windowHandle(), nullptr);
        EXPECT_EQ(graph->windowHandle()->transientParent(), form.windowHandle());
        TRecordHistoryView* history = graph->View();
        ASSERT_NE(history, nullptr);
        EXPECT_TRUE(history->isVisible());
        EXPECT_EQ(history->cboRole->currentText(), form.cboRole->currentText());
        EXPECT_EQ(history->dtpKijunDate->date(), QDate(2024, 4, 1));
        ASSERT_EQ(history->sdgGraphInfo->rowCount(), 1);
        EXPECT_EQ(history->sdgGraphInfo->item(0, 1)->text(), QStringLiteral("10:00"));
        EXPECT_TRUE(history->sdgGraphInfo->item(0, 2)->text().startsWith(QStringLiteral("150")));
        // Another range chosen in it stays when the window becomes active again.
        const int other = history->cboRole->findText(QStringLiteral("本部 -> 訪看"));
        ASSERT_GE(other, 0);
        history->cboRole->setCurrentIndex(other);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(graph, &activate);
        EXPECT_EQ(history->cboRole->currentText(), QStringLiteral("本部 -> 訪看"));
        // Pressed again, the same form comes forward on the screen's range.
        QTest::mouseClick(form.spdGraphDisp, Qt::LeftButton);
        EXPECT_EQ(form.Graph(), graph);
        EXPECT_EQ(graph->View(), history);
        EXPECT_EQ(history->cboRole->currentText(), form.cboRole->currentText());
        ASSERT_EQ(history->sdgGraphInfo->rowCount(), 1);
        graph->grab().save(tessivane::testing::scratchPath(QStringLiteral("record-history-opened.png")));
        // Triggered from the history's own menu. It prints through the printer that was given to
        // the screen, and the PDF is examined after the screen has closed.
        history->miRiyosyaKobetuKirokuKeika->trigger();
        // Nothing of the screen's records is saved from it; its own button closes it.
        EXPECT_TRUE(graph->btnSave->isHidden());
        history->spbClose->click();
        EXPECT_FALSE(graph->isVisible());
    });
    ASSERT_TRUE(QFile::exists(runner.Settings.OutputFileName));
    const QString text = office::testing::pdfText(runner.Settings.OutputFileName);
    EXPECT_TRUE(text.contains(QStringLiteral("井上"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("水分")));
    EXPECT_TRUE(text.contains(QStringLiteral("150")));
    EXPECT_FALSE(text.contains(QStringLiteral("青木")));
}

// The box is offered when the screen has been opened for one resident, and not on a normal start.
// It hides the lines that have neither value nor note: of the four lines that of 体温 goes, because
// a time alone does not count as a record.
TEST_P(CareScreenTest, RecordedOnlyHidesTheItemsWithoutAValueOrNoteWhereTheScreenIsOpenedForOneResident)
{
    addPerResidentItems([this](const QString& sql) { run(sql); });
    withScreen(
        [&](TfrmCareKirokuKomokuView& form) {
            form.tbtnRiyosyaList->click();
            ASSERT_FALSE(form.chkKirokuZumiOnly->isHidden());
            // Only the resident named is listed, and chosen.
            EXPECT_EQ(gridColumn(*form.sdgKirokuTaisyosyaList, TfrmCareKirokuKomokuView::tcName).size(), 1);
            // The resident named by the parameter is chosen without a click, so the item lines are
            // there at once. The date comes from the first string, which is why none is set here.
            ASSERT_NE(form.sdgKirokuTaisyosyaList->GetZXSelClass(), nullptr);
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku).size(), 4);
            // 体温 holds only a time: it goes; the two 水分 and 表情 stay.
            form.chkKirokuZumiOnly->setChecked(true);
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku),
                      (QStringList{QStringLiteral("水分"), QStringLiteral("水分"), QStringLiteral("表情")}));
            form.chkKirokuZumiOnly->setChecked(false);
            EXPECT_EQ(gridColumn(*form.sdgCareKirokuList, TfrmCareKirokuKomokuView::kcKomoku).size(), 4);
        },
        1,
        {QStringLiteral("2024/04/01"), QString(), QStringLiteral("R1*************"), QStringLiteral("1"),
         QStringLiteral("10")});
}

// Both room groups have a record of the same entry at 10:00, with the values 3 and 5. The grid
// must show that of the chosen group, and a new record has to be stored for the group alone,
// without a resident.
TEST_P(CareScreenTest, RoomGroupsKeepSeparateRecordsOfOneScheduleEntry)
{
    // In the schedule entries the fifth value is the hour plus one: 11 stands for 10:00 and 15 for
    // 14:00. It is followed by the item. The second entry names item 1, an item of residents, and
    // has to be missing from this grid.
    for (const char* sql :
         {"insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID) "
          "values (1, 10, 4, 100, 'フロア清掃', 4, 2)",
          "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID) "
          "values (1, 10, 6, 100, 'ゴミ回収', 6, 2)",
          "insert into GROUPWARE.RCケア記録SCH values (1, 10, 1, '日勤', 1)",
          "insert into GROUPWARE.RC状態 values (1, '発熱', 1)",
          // 10:00 フロア清掃, 10:00 水分 (a resident item: not in this grid), 14:00 ゴミ回収.
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 1, 11, 4, 1)",
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 2, 11, 1, 2)",
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 3, 15, 6, 3)",
          "insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 居室グループID, 記録値NUM, "
          "記録時間, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', "
          "'YYYY/MM/DD'), 101, 1, 3, '1000', 4, 1, 2, 1)",
          "insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 居室グループID, 記録値NUM, "
          "記録時間, ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分) values (1, 10, 10, TO_DATE('2024/04/01', "
          "'YYYY/MM/DD'), 102, 2, 5, '1000', 4, 1, 2, 1)"})
        run(sql);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.btnRoomGroup->click();
        ASSERT_EQ(form.pnlGrids->currentWidget(), form.pnlRoomGroupView);
        ASSERT_EQ(form.cboScheduleRoomGroup->count(), 1);
        EXPECT_EQ(form.cboScheduleRoomGroup->currentText(), QStringLiteral("日勤"));
        TZXMultiGrid& multi = *form.sdgCareKirokuRoomGroup;
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcKomoku),
                  (QStringList{QStringLiteral("フロア清掃"), QStringLiteral("ゴミ回収")}));
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcTime),
                  (QStringList{QStringLiteral("10:00"), QStringLiteral("14:00")}));
        // No room group chosen: the record columns stay empty and a click makes nothing.
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("(未選択)"));
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcValue), (QStringList{QString(), QString()}));
        // Calls the handler of the grid directly with a cell of row 2. Without a room group there
        // is nobody the record could belong to, so no popup opens and no record is made.
        form.sdgCareKirokuRoomGroupZXCellMouseDown(TfrmCareKirokuKomokuView::rcValue, 2);
        EXPECT_FALSE(form.InputForm()->isVisible());
        EXPECT_EQ(form.View()->CareKirokuList()->Count(), 0);

        // Each room group shows its own record of the 10:00 entry.
        form.lstRoomGroup->setCurrentRow(0);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("東"));
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcValue).front(), QStringLiteral("3"));
        form.lstRoomGroup->setCurrentRow(1);
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcValue).front(), QStringLiteral("5"));
        shot(form, QStringLiteral("room-group"));

        // 西's 14:00 entry, clicked as a person would: a record of the room group, without resident.
        pressCell(multi, TfrmCareKirokuKomokuView::rcValue, 2);
        ASSERT_TRUE(form.InputForm()->isVisible());
        // With states the value popup forwards first and keeps the note second.
        QStringList captions;
        for (const char* name : {"btnFormShow1", "btnFormShow2"})
            for (QPushButton* button : form.InputForm()->findChildren<QPushButton*>(QString::fromLatin1(name)))
                captions << button->text();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("転送"), QStringLiteral("特記")}));
        tapPad(form, {QStringLiteral("2")});
        form.InputForm()->InputFormHide();
        // The resident is null, and joining null to a text could empty the whole result, so it is
        // replaced by a dash. The text reads as room group 2, 14:00, value 2 and no resident.
        EXPECT_EQ(scalar(QStringLiteral("select 居室グループID || '/' || 記録時間 || '/' || 記録値NUM || '/' || "
                                        "coalesce(利用者ID, '-') from GROUPWARE.RCケア記録 where ケア記録項目ID = 6")),
                  QStringLiteral("2/1400/2/-"));
        // 東 has no record of it.
        form.lstRoomGroup->setCurrentRow(0);
        EXPECT_EQ(gridColumn(multi, TfrmCareKirokuKomokuView::rcValue),
                  (QStringList{QStringLiteral("3"), QString()}));
    });
}

// The schedule page is a second way to an item: choosing an entry chooses its item, and a record
// made from there takes the time of the entry. The page and the item list each remember their own
// choice, and switching between them brings the one of the visible page into force.
TEST_P(CareScreenTest, TheSchedulePageChoosesTheItemOfAnEntryAndANewRecordTakesTheEntrysTime)
{
    // The hour is stored plus one here as well: 10, 11 and 15 are 09:00, 10:00 and 14:00, and 23
    // is 22:00. The first entry names item 9, which does not exist, and the third an item of the
    // room groups.
    for (const char* sql :
         {"insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位, 主体ID) "
          "values (1, 10, 4, 100, 'フロア清掃', 4, 2)",
          "insert into GROUPWARE.RCケア記録SCH values (1, 10, 1, '日勤', 1)",
          "insert into GROUPWARE.RCケア記録SCH values (1, 10, 2, '夜勤', 2)",
          // 09:00 an item gone from the master, 10:00 水分, 14:00 a room-group item; 夜勤 22:00 体温.
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 1, 10, 9, 1)",
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 2, 11, 1, 2)",
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 3, 15, 4, 3)",
          "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 2, 1, 23, 2, 1)"})
        run(sql);
    withScreen([&](TfrmCareKirokuKomokuView& form) {
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        form.pctrlKirokuKomoku->setCurrentIndex(1);
        ASSERT_EQ(form.cboSchedule->count(), 2);
        EXPECT_EQ(form.cboSchedule->currentText(), QStringLiteral("日勤"));
        // The room-group item is not offered; the entry of a missing item keeps its place.
        EXPECT_EQ(sideColumns(*form.sdgScheduleList), (QStringList{QStringLiteral("時間 45"), QStringLiteral("記録項目 120")}));
        EXPECT_EQ(sideRows(*form.sdgScheduleList), (QStringList{QStringLiteral("09:00|"), QStringLiteral("10:00|水分")}));
        const auto chooseEntry = [&form](int row) { form.sdgScheduleList->setCurrentItem(form.sdgScheduleList->topLevelItem(row)); };

        chooseEntry(1);
        ASSERT_NE(form.SelKomoku(), nullptr);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("水分"));
        // The missing item's entry keeps 水分.
        chooseEntry(0);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("水分"));
        chooseEntry(1);
        // A new record of the 10:00 entry takes 10:00.
        clickCell(form, TfrmCareKirokuKomokuView::colValue, 1);
        ASSERT_TRUE(form.InputForm()->isVisible());
        tapPad(form, {QStringLiteral("9"), QStringLiteral("0")});
        form.InputForm()->InputFormHide();
        // The time 1000 was not entered by anyone; it comes from the chosen entry. The value 90
        // and item 1 complete the text.
        EXPECT_EQ(scalar(QStringLiteral("select 記録時間 || '/' || 記録値NUM || '/' || ケア記録項目ID from "
                                        "GROUPWARE.RCケア記録")),
                  QStringLiteral("1000/90/1"));

        // Another schedule lists its own entries; the item page brings back the item chosen there.
        form.cboSchedule->setCurrentIndex(1);
        emit form.cboSchedule->activated(1);
        EXPECT_EQ(sideRows(*form.sdgScheduleList), (QStringList{QStringLiteral("22:00|体温")}));
        // The item is chosen in the list of the other page while the schedule page is in front.
        // The label keeps 水分 until that page is opened, and then shows the item chosen there.
        chooseItem(form, QStringLiteral("体温"));
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("水分"));
        form.pctrlKirokuKomoku->setCurrentIndex(0);
        EXPECT_EQ(form.lblKirokuTaisyoName->text(), QStringLiteral("体温"));
        shot(form, QStringLiteral("schedule-page"));
    });
}

// Gives the fixture its parameters, one run of each test per database engine. The test below this
// line takes part as well, since GoogleTest brings suites and parameters together when the program
// starts and not where this line stands.
INSTANTIATE_TEST_SUITE_P(Engines, CareScreenTest, db::testing::testEngines(), db::testing::engineTestName);

// Each view of the screen, each popup of the standard view's cells and the record-history
// screen, as a person meets them on a day with a record: no caption cut, no controls over
// each other or outside their window, a title naming the screen.
TEST_P(CareScreenTest, EachViewAndPopupIsLaidOutWhole)
{
    // What the screens show on purpose: the cell popups are frameless, beside their cell,
    // with no title bar to name them.
    constexpr const char* kFrameless = "a frameless popup beside its cell shows no title";
    // Each entry names the class, the object, the kind of finding and the reason it is accepted.
    // The missing title alone is excused, and for the five cell popups alone; a cut caption or an
    // overlap in the same windows is still reported.
    const std::vector<layoutcheck::Allowed> allowed = {
        {"TfrmTimeSet", "frmTimeSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmInputForm", "frmInputForm", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmTokkiSet", "frmTokkiSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmTransSet", "frmTransSet", layoutcheck::FindingKind::NoTitle, kFrameless},
        {"TfrmZXWarningLevel", "frmZXWarningLevel", layoutcheck::FindingKind::NoTitle, kFrameless}};
    addRulesAndWarnings();
    // A value of 250 at 10:00 for R1, so the cells of the first row have something to show and the
    // warning cell, which opens nothing on an empty line, has a record to work on.
    run("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, 記録値NUM, "
        "ケア記録項目ID, 記録数区分, 主体ID, 対象範囲区分, 記録時間) values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, "
        "'R1*************', 250, 1, 1, 1, 1, 1000)");
    // Collects the faults of one window and prints them under the name of the view. It is an
    // expectation and no assertion, so the remaining windows are examined after a failure too.
    const auto expectWhole = [&](QWidget& window, const QString& what) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window, allowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(what) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    TfrmCareKirokuKomokuView form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    // Set inside the queued action and checked at the end. If the action were never run, no window
    // would have been examined and the test would pass without having seen anything.
    bool shown = false;
    modal.queueAction([&](ui::Form&) {
        shown = true;
        form.dtpKirokuDate->setDate(QDate(2024, 4, 1));
        chooseItem(form, QStringLiteral("水分"));
        form.rbSortKana->click();
        expectWhole(form, QStringLiteral("standard view"));
        const struct {
            int col;
            // Each popup is fetched by a function at the moment it is needed, after the click on
            // its cell, and not when the table is built.
            std::function<QWidget*()> popup;
        } cells[] = {{TfrmCareKirokuKomokuView::colTime, [&]() -> QWidget* { return form.TimeSet(); }},
                     {TfrmCareKirokuKomokuView::colValue, [&]() -> QWidget* { return form.InputForm(); }},
                     {TfrmCareKirokuKomokuView::colTokki, [&]() -> QWidget* { return form.TokkiSet(); }},
                     {TfrmCareKirokuKomokuView::colState, [&]() -> QWidget* { return form.TransSet(); }},
                     {TfrmCareKirokuKomokuView::colWarning, [&]() -> QWidget* { return form.WarningLevelForm(); }}};
        for (const auto& cell : cells) {
            SCOPED_TRACE(cell.col);
            clickCell(form, cell.col, 1);
            QWidget* popup = cell.popup();
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(popup->isVisible());
            expectWhole(*popup, QString::fromLatin1(popup->metaObject()->className()));
            // Hidden before the next cell is clicked, as it lies beside its cell and could cover
            // the one that follows.
            popup->hide();
        }
        const struct {
            QAbstractButton* button;
            const char* what;
        } views[] = {{form.btnRealTime, "real-time view"},
                     {form.btnCaseKiroku, "case view"},
                     {form.tbtnRiyosyaList, "per-resident view"},
                     {form.btnRoomGroup, "room-group view"}};
        for (const auto& v : views) {
            // A view whose button is hidden cannot be reached by a person in this project, so
            // there is no layout to check.
            if (v.button->isHidden())
                continue;
            v.button->click();
            expectWhole(form, QString::fromLatin1(v.what));
            if (v.button == form.btnCaseKiroku) {
                // A new case record of the chosen resident.
                modal.queueAction([&](ui::Form& entry) {
                    ASSERT_EQ(form.pnlCaseKiroku->EntryForm(), &entry);
                    expectWhole(entry, QStringLiteral("case record entry"));
                    entry.close();
                });
                form.pnlCaseKiroku->btnNew->click();
                EXPECT_EQ(form.pnlCaseKiroku->EntryForm(), nullptr);
            }
            v.button->click();
        }
        QTest::mouseClick(form.spdGraphDisp, Qt::LeftButton);
        ASSERT_NE(form.Graph(), nullptr);
        expectWhole(*form.Graph(), QStringLiteral("record history"));
        form.Graph()->close();
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    EXPECT_TRUE(shown);
}

} // namespace
