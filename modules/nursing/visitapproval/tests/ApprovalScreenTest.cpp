// The approval screen driven as a person would: the managed staff in their order, the
// approval double click and the run menu's approvals with their previous states, one
// transaction a row, the approval filter, the login column, the question when no staff
// is managed, the managed-staff dialog with its save under injected failures, the day's
// records II printed through the records module's print export, and a
// picture of the screen.

#include "modules/nursing/visitapproval/ApprovalState.h"
#include "modules/nursing/visitapproval/Kiroku2DayPrint.h"
#include "modules/nursing/visitapproval/visitapprovalD01.h"
#include "modules/nursing/visitapproval/visitapprovalD02.h"
#include "modules/nursing/visitapproval/tests/VisitFixture.h"

#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleFileChecks.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/tests/ReportProbe.h"

#include "platform/os/DocumentOpener.h"
#include "platform/os/SharedLibrary.h"
#include "platform/report/PrintCommand.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace visitapprovaltest;

// The tests call mkpath on this folder before saving, because saving a picture does not create
// missing folders.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/vapp69"));

// Each case runs on a fresh record. A double click turns "1" or "2" into "3" and keeps the old
// state as the previous one; on "3" it puts the previous state back and empties it. Approving a
// row that is already "3" still overwrites the previous state, so 3/1 becomes 3/3. Withdrawing
// moves the previous state over whatever state there is, even the unapproved "2" of the last case.
TEST(ApprovalStateTest, EachChangeKeepsThePreviousStateAsTheStateTableSays)
{
    enum Action { DoubleClick, RunApprove, RunWithdraw };
    const struct {
        const char* before;
        const char* previous;
        Action action;
        const char* after;
        const char* previousAfter;
    } cases[] = {
        {"1", "", DoubleClick, "3", "1"},  {"2", "", DoubleClick, "3", "2"},
        {"3", "1", DoubleClick, "1", ""},  {"3", "", DoubleClick, "", ""},
        {"1", "", RunApprove, "3", "1"},   {"3", "1", RunApprove, "3", "3"},
        {"3", "3", RunWithdraw, "3", ""},  {"3", "", RunWithdraw, "", ""},
        {"2", "1", RunWithdraw, "1", ""},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since the expectations below are shared by the
        // whole table.
        SCOPED_TRACE(std::string(c.before) + "/" + c.previous + " action " + std::to_string(c.action));
        TZLSyokuinHomonKiroku row;
        row.SyoninKbn->SetText(QString::fromLatin1(c.before));
        row.SyoninMaeKbn->SetText(QString::fromLatin1(c.previous));
        if (c.action == DoubleClick)
            visitapproval::ToggleSyonin(row);
        else if (c.action == RunApprove)
            visitapproval::Approve(row);
        else
            visitapproval::Withdraw(row);
        EXPECT_EQ(row.SyoninKbn->Text(), QString::fromLatin1(c.after));
        EXPECT_EQ(row.SyoninMaeKbn->Text(), QString::fromLatin1(c.previousAfter));
    }
}

TEST(ApprovalStateTest, TheLoginTextNamesTheStateAndTheLastLogout)
{
    TZLSyokuinHomonKiroku row;
    row.V_LoginStatus->SetText(QStringLiteral("1"));
    EXPECT_EQ(visitapproval::LoginText(row), QString()) << "logged out without a known logout";
    // A time of day is a fraction added to the day: 18:30 is 1110 minutes, and 1110 / 1440 is
    // about 0.77. The text shows the year in the Japanese era, where 2024 is Reiwa 6, hence R06.
    row.V_LogoutTime->SetDateTime(ymd(2024, 5, 6) + (18 * 60 + 30) / 1440.0);
    EXPECT_EQ(visitapproval::LoginText(row), QStringLiteral("ログアウト (R06.05.06 18:30)"));
    // The logout time stays set from here on, so this also shows that status "2" does not print
    // it, and neither does the empty status below.
    row.V_LoginStatus->SetText(QStringLiteral("2"));
    EXPECT_EQ(visitapproval::LoginText(row), QStringLiteral("ログイン中"));
    row.V_LoginStatus->SetText(QString());
    EXPECT_EQ(visitapproval::LoginText(row), QString());
    EXPECT_EQ(visitapproval::SyoninText(QStringLiteral("2")), QStringLiteral("依頼中"));
    EXPECT_EQ(visitapproval::SyoninText(QStringLiteral("3")), QStringLiteral("承認"));
    // State "1" has a code but no text, so its cell in the list is blank.
    EXPECT_EQ(visitapproval::SyoninText(QStringLiteral("1")), QString());
}

// Gives each test a host with its database, one view and a scripted modal service. Showing a form
// blocks until it has a modal result, so whatever a test wants done inside a form is queued before
// that form opens. The view outlives the screens of a test, so a change made to it in one screen
// is still there in the next.
class ApprovalScreenTest : public zxtest::OnEngines<VisitHost> {
protected:
    void SetUp() override
    {
        VisitHost::SetUp();
        // A skip in the base SetUp ends just that function. This one has to stop by itself, before
        // it touches a host that was not set up.
        if (IsSkipped())
            return;
        std::vector<TZXFormEntry> forms;
        // A form's number is its position in this list, so the order must match the module's own
        // table: the approval screen first, the dialog second.
        forms.push_back(ZXForm<TfrmZXMain1, TZLSyokuinHomonKirokuListView>());
        forms.push_back(ZXForm<TfrmZXSub1, TZLSyokuinHomonKirokuListView>());
        runtime = std::make_unique<TZXModuleRuntime>(std::move(forms));
        // Code under test finds the runtime through this global pointer, which TearDown has to
        // clear again.
        zxtest::SetModuleRuntime(runtime.get());
        runtime->SetFuncParam(&host.context());
        // The nurse and the helper (users 201 and 202) are in charge of the project, and
        // so is staff member 13, whom the manager does not manage.
        staff(13, QStringLiteral("事務"), QStringLiteral("三郎"), QStringLiteral("ｼﾞﾑ"));
        // Links the users 201, 202 and 203 to the nurse, the helper and staff member 13, and puts
        // them in charge of project 2 of group 1. Login data goes by user and visits go by staff
        // member, so both numbers are needed.
        for (const auto& [userID, staffID] : {std::pair{201, kNurse}, std::pair{202, kHelper}, std::pair{203, 13}}) {
            host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 職員ID) values (%1, %2)").arg(userID).arg(staffID));
            host.run(QStringLiteral("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID) "
                                    "values (%1, 1, 1, 2)")
                         .arg(userID));
        }
        // Just the nurse gets a logout time; the helper is logged in through the entry for user
        // 202 at the end.
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー設定XML (ユーザーID, 最終ログアウト日時) "
                                "values (201, to_date('2024/05/06 18:30','yyyy/mm/dd hh24:mi'))"));
        // The helper's day was requested.
        host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 備考, 承認区分) "
                                "values (1, 2, 12, to_date('2024/05/07','yyyy/mm/dd'), '直行直帰', '2')"));
        // The nurse's visits of the day: two done, one cancelled.
        visit(1, QDate(2024, 5, 7), "1000", "1100", "10", kNurse, kHelper);
        // The update below turns this visit into state '3', so the nurse's day holds two visits in
        // different states. The helper is just the second visitor of the first one.
        visit(2, QDate(2024, 5, 7), "1300", "1400", "", kNurse, -1);
        host.run(QStringLiteral("update KANGO.HK訪問看護記録書2 set 実施状況 = '3' where イベントID = 2"));
        // The list runs against the order of the codes and also against the kana order, so a test
        // can tell the manager's own order from either. Staff member 13 is left out on purpose.
        user().UserConfig()->KanriSyokuinList()->SetStrings({QStringLiteral("12"), QStringLiteral("11")});
        keyOf(*view.ZXOpenKey(), QString(), 0);
        view.ZXOpenKey()->ZXRiyosyaID()->Clear();
        view.CKijyunDate->SetDate(ymd(2024, 5, 7));
        // With this sort kind the rows follow the managed list, which puts the helper in row 1 and
        // the nurse in row 2.
        view.CSortKbn->SetText(QStringLiteral("3"));
        view.SetLoginEntries({{202, true}});
    }

    void TearDown() override
    {
        // The global pointer is cleared before its runtime goes, and the host goes last because
        // the runtime was given the host's context. This also runs after a skipped SetUp, when
        // runtime is still null and the reset does nothing.
        zxtest::SetModuleRuntime(nullptr);
        runtime.reset();
        VisitHost::TearDown();
    }

    // The screen shown with the action; a dialog the screen opens while it is first
    // loaded gets the next one.
    void withScreen(const std::function<void(TfrmZXMain1&)>& action, const std::function<void(ui::Form&)>& next = {})
    {
        // A new screen for each call, so a test that calls this twice sees what a reopened screen
        // loads from the database and the view.
        TfrmZXMain1 form;
        form.ZXTarget = &view;
        // A failed ASSERT inside the action returns from the action alone. The modal result is
        // still set after it, so the screen closes and the test cannot hang.
        modal.queueAction([&](ui::Form&) {
            form.resize(1000, 520);
            action(form);
            form.setModalResult(ui::mrCancel);
        });
        if (next)
            modal.queueAction(next);
        form.showModal();
    }

    void watchTheDialog()
    {
        // Stands by while a run works in its own dialog: events are processed until the dialog
        // sets its result. The limit of 20 seconds keeps a run that never finishes from blocking
        // the tests for good.
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(20000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
    }

    // A choice of the list as a person makes it.
    static void choose(QComboBox& ACombo, const QString& AText)
    {
        const int index = ACombo.findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        ACombo.setCurrentIndex(index);
        // Qt sends activated just for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit ACombo.activated(index);
    }

    // The listed rows' cells, "a|b|c" a row.
    static QString rows(TfrmZXMain1& form, std::initializer_list<int> cols)
    {
        QStringList listed;
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // Row 0 is the heading. Rows without a name in column 2 are blank filler and are left out,
        // so an empty list gives an empty string.
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (grid.Cells(2, r).isEmpty())
                continue;
            QStringList cells;
            for (int c : cols)
                cells << grid.Cells(c, r);
            listed << cells.join(QLatin1Char('|'));
        }
        return listed.join(QLatin1Char('\n'));
    }

    // Gives -1 for a name that is not listed. Callers assert a result above 0, since 0 would be
    // the heading.
    static int rowOf(TfrmZXMain1& form, const QString& name)
    {
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(2, r) == name)
                return r;
        return -1;
    }

    static void doubleClick(TfrmZXMain1& form, int row, int col)
    {
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // The grid counts the heading as row 0 and the model does not, so grid row 2 is model row
        // 1.
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
        ASSERT_TRUE(cell.isValid());
        // The events go to the viewport, because visualRect gives its coordinates and a scroll
        // area takes its mouse input there. The single click comes first, as it does by hand.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The stored state and previous state of the staff member's day; "-" without a row.
    QString stored(int staffID)
    {
        // A null column shows as a dot, which keeps a row without any state, "./.", apart from a
        // missing row, "-". The query names no date, so it needs a test to hold at most one day
        // per staff member.
        const QString kbn = host.scalar(QStringLiteral("select nvl(承認区分, '.') || '/' || nvl(承認前区分, '.') from "
                                                       "KANGO.HK職員別訪問記録 where 職員ID = %1")
                                            .arg(staffID));
        return kbn.isEmpty() ? QStringLiteral("-") : kbn;
    }

    void runApprovals(TfrmZXMain1& form, const QString& code)
    {
        // Ticks the rows, then queues the answer and the watcher before the run starts, because
        // the run asks and opens its dialog inside ZXRunByCode. The tests pass code 1 to print the
        // records II, 2 to approve, 3 to withdraw and 5 to print the lists by staff member.
        form.sdgRiyosyaList->CheckAll(0);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.spbRunSelectCtrl->ZXRunByCode(code);
    }

    std::unique_ptr<TZXModuleRuntime> runtime;
    TZLSyokuinHomonKirokuListView view;
    ui::ScriptedModalService modal;
    // Declared after modal so that it is destroyed first; the service is no longer installed when
    // modal itself goes.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(ApprovalScreenTest, TheManagedStaffAreListedInTheirOrderWithTheDaysCountsAndLogins)
{
    withScreen([&](TfrmZXMain1& form) {
        QComboBox* projects = form.cboUnyoProject->GetComboBox();
        ASSERT_EQ(projects->count(), 1);
        EXPECT_EQ(projects->itemText(0), QStringLiteral("本部->ひかり"));
        EXPECT_EQ(form.sdgRiyosyaList->Grid().Cells(TfrmZXMain1::kColSyonin, 0), QStringLiteral("承認状況"));
        // Columns 4 to 7 hold the counts. The nurse has 2|1|1|0: two visits, one of them changed
        // to state '3' by SetUp. The helper has zeros although the 10:00 visit names her as second
        // visitor, so the counts go by main visitor.
        EXPECT_EQ(rows(form, {2, 3, 4, 5, 6, 7, 8, 9, 10}),
                  QStringLiteral("補助 一郎|2|0|0|0|0|○|依頼中|ログイン\n看護 花子|2|2|1|1|0|||ログアウト"))
            << "the setting order of the managed list; staff member 13 is not managed";
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/approval-screen.png")));

        // The remark is the hint of its mark, on rows of 24 points.
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // Reads the hint through the model, where a row number is one less than in the grid.
        const auto hint = [&grid](int row) {
            return grid.model()->data(grid.model()->index(row - 1, TfrmZXMain1::kColBiko), Qt::ToolTipRole).toString();
        };
        EXPECT_EQ(hint(1), QStringLiteral("直行直帰"));
        EXPECT_EQ(hint(2), QString());
        EXPECT_EQ(grid.RowHeights(1), 24);
        EXPECT_EQ(grid.RowHeights(2), 24);

        // By kana the nurse comes first; the hint goes with the helper's row.
        choose(*form.cboSort->GetComboBox(), QStringLiteral("職員フリガナ"));
        EXPECT_EQ(rows(form, {2}), QStringLiteral("看護 花子\n補助 一郎"));
        // The helper is now in row 2. A hint kept by row number would still show in row 1, which
        // is what these two lines catch.
        EXPECT_EQ(hint(1), QString());
        EXPECT_EQ(hint(2), QStringLiteral("直行直帰"));
        EXPECT_EQ(grid.RowHeights(1), 24);
    });
}

TEST_P(ApprovalScreenTest, ADoubleClickOnTheApprovalCellApprovesAndASecondOneWithdraws)
{
    withScreen([&](TfrmZXMain1& form) {
        const int nurse = rowOf(form, QStringLiteral("看護 花子"));
        ASSERT_GT(nurse, 0);
        doubleClick(form, nurse, TfrmZXMain1::kColSyonin);
        // The nurse had no stored day. It counts as state "1", so the first approval stores 3/1
        // and the second double click gives 1/., a row that stays in the table.
        EXPECT_EQ(stored(kNurse), QStringLiteral("3/1"));
        EXPECT_EQ(form.sdgRiyosyaList->Grid().Cells(TfrmZXMain1::kColSyonin, nurse), QStringLiteral("承認"));
        doubleClick(form, nurse, TfrmZXMain1::kColSyonin);
        EXPECT_EQ(stored(kNurse), QStringLiteral("1/."));
        EXPECT_EQ(stored(kHelper), QStringLiteral("2/.")) << "the other day untouched";

    });
}

TEST_P(ApprovalScreenTest, ApprovingAndChoosingWhatIsListedLeaveNothingToSaveOnClosing)
{
    int result = ui::mrNone;
    withScreen([&](TfrmZXMain1& form) {
        // Drops the messages of the opening, so the check after closing sees just what came later.
        host.messages().clear();
        const int nurse = rowOf(form, QStringLiteral("看護 花子"));
        ASSERT_GT(nurse, 0);
        doubleClick(form, nurse, TfrmZXMain1::kColSyonin);
        choose(*form.cboSort->GetComboBox(), QStringLiteral("職員フリガナ"));
        choose(*form.cboSyoninKbn->GetComboBox(), QStringLiteral("承認済み"));
        // Going to another day and back loads the list anew. The nurse then passes the filter by
        // her stored state, not by what the grid still held.
        form.dtpTeikyoDate->CalendarSelect(ymd(2024, 5, 8));
        form.dtpTeikyoDate->CalendarSelect(ymd(2024, 5, 7));
        EXPECT_EQ(rows(form, {2}), QStringLiteral("看護 花子")) << "the approved day, listed again";
        form.spbClose->click();
        // Read inside the action, because withScreen sets its own result afterwards and would hide
        // whether the button had closed the screen.
        result = form.modalResult();
        EXPECT_TRUE(host.messages().messages().empty()) << "no question to save on closing";
    });
    EXPECT_EQ(result, ui::mrCancel) << "closed at once";
    EXPECT_EQ(stored(kNurse), QStringLiteral("3/1"));
}

TEST_P(ApprovalScreenTest, TheRunMenuApprovesAndWithdrawsTheCheckedRows)
{
    withScreen([&](TfrmZXMain1& form) {
        // The helper goes from 2/. to 3/2 and then, over the runs that follow, to 3/3, 3/. and ./.
        // at the end. The nurse starts without a row, and from 3/1 takes the same path.
        runApprovals(form, QStringLiteral("2"));
        EXPECT_EQ(stored(kHelper), QStringLiteral("3/2"));
        EXPECT_EQ(stored(kNurse), QStringLiteral("3/1"));
        // Approved again: the previous state becomes "3", and withdrawing keeps it approved.
        runApprovals(form, QStringLiteral("2"));
        EXPECT_EQ(stored(kNurse), QStringLiteral("3/3"));
        runApprovals(form, QStringLiteral("3"));
        EXPECT_EQ(stored(kNurse), QStringLiteral("3/."));
        // Withdrawn without a previous state: no state at all, listed only without a filter.
        runApprovals(form, QStringLiteral("3"));
        EXPECT_EQ(stored(kNurse), QStringLiteral("./."));
        EXPECT_EQ(rows(form, {2, 9}), QStringLiteral("補助 一郎|\n看護 花子|"));
        // An empty state is not the same as state "1", so this filter finds neither row.
        choose(*form.cboSyoninKbn->GetComboBox(), QStringLiteral("<未承認>"));
        EXPECT_EQ(rows(form, {2}), QString()) << "neither is unapproved now";
    });
}

// The rows ticked for the run menu and the days it approved are nothing left to save.
TEST_P(ApprovalScreenTest, ApprovingThroughTheRunMenuLeavesNothingToSaveOnClosing)
{
    int result = ui::mrNone;
    withScreen([&](TfrmZXMain1& form) {
        // The nurse's row ticked as a person ticks it: a click on its check cell.
        const int nurse = rowOf(form, QStringLiteral("看護 花子"));
        ASSERT_GT(nurse, 0);
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // Column 0 holds the check mark. A real click is used here, unlike the CheckAll of
        // runApprovals, because an edit made through the grid is what could leave the screen
        // marked as changed.
        const QRect check = grid.visualRect(grid.model()->index(nurse - 1, 0));
        ASSERT_TRUE(check.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, check.center());
        ASSERT_FALSE(grid.Cells(0, nurse).isEmpty()) << "ticked";
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        watchTheDialog();
        form.spbRunSelectCtrl->ZXRunByCode(QStringLiteral("2"));
        ASSERT_EQ(stored(kNurse), QStringLiteral("3/1"));
        EXPECT_EQ(stored(kHelper), QStringLiteral("2/.")) << "not ticked";
        // The run has its own messages; they are dropped so that the loop below reports just those
        // of the closing.
        host.messages().clear();
        // Should it ask, it is told not to save, so that the test ends and shows what was asked.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.spbClose->click();
        result = form.modalResult();
        for (const ui::Message& message : host.messages().messages())
            ADD_FAILURE() << "asked on closing: " << message.text.toStdString();
    });
    EXPECT_EQ(result, ui::mrCancel) << "closed at once";
    EXPECT_EQ(stored(kNurse), QStringLiteral("3/1"));
}

TEST_P(ApprovalScreenTest, AFailedRowIsRolledBackAloneAndTheRunGoesOn)
{
    // The statements of one run over both rows, then a failure in the first row's save
    // and one in the second's.
    qint64 statements = 0;
    withScreen([&](TfrmZXMain1& form) {
        // The limit lies far above what a run needs, so no fault fires and the injector just
        // counts the statements.
        db::testing::FaultInjector counter(host.database(), 1'000'000);
        runApprovals(form, QStringLiteral("2"));
        statements = counter.statementsSeen();
    });
    ASSERT_GE(statements, 2);
    // The cases below split the run in the middle. With 8 statements, for example, number 1 is the
    // helper's first, 8 / 2 + 1 = 5 the nurse's first and 8 the nurse's last. An odd total would
    // mean that the halves do not belong to one row each.
    ASSERT_EQ(statements % 2, 0) << "each row's save takes as many statements";
    const struct {
        qint64 failing;
        const char* helper;
        const char* nurse;
    } cases[] = {{1, "2/.", "3/1"}, {statements / 2 + 1, "3/2", "-"}, {statements, "3/2", "-"}};
    // The helper is saved first. A fault in her save leaves 2/. and the nurse is still approved. A
    // fault in the nurse's save, at its first or its last statement, leaves no row for her, while
    // the helper's approval stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // Puts back the days that SetUp had made. The numbers counted before fit only a run that
        // starts from the same rows, one update and one insert.
        host.run(QStringLiteral("delete from KANGO.HK職員別訪問記録"));
        host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 備考, 承認区分) "
                                "values (1, 2, 12, to_date('2024/05/07','yyyy/mm/dd'), '直行直帰', '2')"));
        withScreen([&](TfrmZXMain1& form) {
            // Made inside the action, after the screen has loaded, so the loading is not counted.
            db::testing::FaultInjector fault(host.database(), c.failing);
            runApprovals(form, QStringLiteral("2"));
            EXPECT_TRUE(fault.fired());
            EXPECT_EQ(form.FailedRows(), 1);
        });
        EXPECT_EQ(stored(kHelper), QString::fromLatin1(c.helper));
        EXPECT_EQ(stored(kNurse), QString::fromLatin1(c.nurse));
    }
}

TEST_P(ApprovalScreenTest, WithoutManagedStaffTheScreenAsksToRegisterThem)
{
    // Emptied in memory; the second turn of the loop starts without managed staff as well, because
    // the dialog of the first is never saved.
    user().UserConfig()->KanriSyokuinList()->Clear();
    for (const auto answer : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
        host.messages().clear();
        host.messages().queueAnswer(answer);
        QString shown;
        // Notes the title and cancels, so nobody gets registered. With the answer No it is not
        // queued at all and the title must stay empty.
        const auto dialog = [&](ui::Form& shownDialog) {
            shown = shownDialog.windowTitle();
            shownDialog.setModalResult(ui::mrCancel);
        };
        withScreen([&](TfrmZXMain1& form) {
            // The question belongs to the loading, so it has been asked and answered by the time
            // this action runs. The size is asserted because front() needs a message.
            ASSERT_GE(host.messages().messages().size(), 1u);
            EXPECT_EQ(host.messages().messages().front().text,
                      QStringLiteral("管理する職員が登録されていません。\r\n登録しますか？"));
            EXPECT_EQ(shown, answer == ui::MessageAnswer::Yes ? QStringLiteral("管理する職員の登録") : QString());
            EXPECT_EQ(rows(form, {2}), QStringLiteral("看護 花子\n事務 三郎\n補助 一郎"))
                << "the staff in charge as the first load gave them";
        }, answer == ui::MessageAnswer::Yes ? std::function<void(ui::Form&)>(dialog) : std::function<void(ui::Form&)>());
    }
}

// The managed-staff dialog's rows, "name|sex picture" a row ("1" male, "2" female).
QString dialogRows(TfrmZXSub1& dialog)
{
    QStringList listed;
    TZXStringDataGrid& grid = dialog.sdgKanriSyokuinList->Grid();
    for (int r = 1; r < grid.RowCount(); ++r)
        if (!grid.Cells(0, r).isEmpty())
            listed << grid.Cells(0, r) + QLatin1Char('|') + grid.Cells(1, r);
    return listed.join(QLatin1Char('\n'));
}

// Selects by the row's object without a click. Rows count from 1 below the heading, as in
// dialogRows.
void selectDialogRow(TfrmZXSub1& dialog, int row)
{
    dialog.sdgKanriSyokuinList->SetZXSelClass(0, dialog.sdgKanriSyokuinList->GetRowObject(row));
}

// The managed staff as stored for the manager, read back by a user of its own.
QStringList storedManagedStaff()
{
    TZXUser stored;
    stored.UserID()->SetNumber(kManagerUser);
    stored.UserConfig()->LoadFromDB();
    return stored.UserConfig()->KanriSyokuinList()->Strings();
}

TEST_P(ApprovalScreenTest, TheManagedStaffDialogKeepsTheUsersOrderAndSavesTheGridOrder)
{
    // Code 99 is no staff member: it is left out of the dialog. The helper is a man.
    host.run(QStringLiteral("update BASIC.職員マスタ set 性別 = '1' where 職員ＣＤ = 12"));
    user().UserConfig()->KanriSyokuinList()->SetStrings({QStringLiteral("12"), QStringLiteral("99"), QStringLiteral("11")});
    withScreen([&](TfrmZXMain1& form) {
        ASSERT_EQ(rows(form, {2}), QStringLiteral("補助 一郎\n看護 花子"));
        bool shown = false;
        // Queued before run code 4 below, which opens the dialog and returns after it has closed.
        // The cast relies on the dialog being the next form shown.
        modal.queueAction([&](ui::Form& shownForm) {
            auto& dialog = static_cast<TfrmZXSub1&>(shownForm);
            shown = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("管理する職員の登録"));
            EXPECT_EQ(dialogRows(dialog), QStringLiteral("補助 一郎|1\n看護 花子|2"));
            QDir().mkpath(kShots);
            EXPECT_TRUE(dialog.grab().save(kShots + QStringLiteral("/managed-staff.png")));
            // The nurse moved up, the helper deleted, then the list saved.
            selectDialogRow(dialog, 2);
            dialog.sdgKanriSyokuinList->Button(mbUp)->click();
            EXPECT_EQ(dialogRows(dialog), QStringLiteral("看護 花子|2\n補助 一郎|1"));
            // The nurse moved up to row 1, so row 2 is the helper now. Each answer is queued just
            // before the button whose question it answers.
            selectDialogRow(dialog, 2);
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            dialog.sdgKanriSyokuinList->Button(mbDel)->click();
            EXPECT_EQ(dialogRows(dialog), QStringLiteral("看護 花子|2"));
            EXPECT_TRUE(dialog.ZXChanged());
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            dialog.btnSave->click();
            EXPECT_TRUE(dialog.SettingsSaved());
            dialog.btnClose->click();
        });
        form.spbRunSelectCtrl->ZXRunByCode(QStringLiteral("4"));
        // Without this check the expectations inside the queued action could go unrun without
        // anyone noticing.
        ASSERT_TRUE(shown);
        EXPECT_EQ(rows(form, {2}), QStringLiteral("看護 花子")) << "the list reloaded in the new order";
    });
    // The save takes the rows of the grid, so code 99 leaves the settings together with the
    // deleted helper. Memory and database are checked separately, since a save could reach just
    // one of them.
    EXPECT_EQ(user().UserConfig()->KanriSyokuinList()->Strings(), QStringList{QStringLiteral("11")});
    EXPECT_EQ(storedManagedStaff(), QStringList{QStringLiteral("11")});
}

TEST_P(ApprovalScreenTest, WithoutTheStaffSelectionAddingFromTheStaffListChangesNothing)
{
    // Opened on its own, without the approval screen, so nothing but the dialog can ask or change
    // something.
    TfrmZXSub1 dialog;
    dialog.ZXTarget = &view;
    modal.queueAction([&](ui::Form&) {
        host.messages().clear();
        dialog.btnFromSyokuinAdd->click();
        EXPECT_TRUE(host.messages().messages().empty());
        // Both rows show 2 because the helper's sex is changed just in the test before, on that
        // test's own data.
        EXPECT_EQ(dialogRows(dialog), QStringLiteral("補助 一郎|2\n看護 花子|2"));
        EXPECT_FALSE(dialog.ZXChanged());
        dialog.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
}

TEST_P(ApprovalScreenTest, AFailedSaveOfTheManagedStaffLeavesTheStoredSettingsAsTheyWere)
{
    // Stores the managed staff first, so that the snapshot holds the list that the settings in
    // memory hold. Without it there would be no stored order to fall back to.
    ASSERT_TRUE(fTransSaveToDB(user().UserConfig()));
    const QStringList before = db::testing::databaseSnapshot(host.database());
    const QStringList stored{QStringLiteral("12"), QStringLiteral("11")};
    TfrmZXSub1 dialog;
    dialog.ZXTarget = &view;
    int failures = 0;
    modal.queueAction([&](ui::Form&) {
        selectDialogRow(dialog, 1);
        // Moves the helper below the nurse. The grid now reads 11, 12 while the stored order is
        // 12, 11, so there is something to save.
        dialog.sdgKanriSyokuinList->Button(mbDown)->click();
        // Fails the save at its first statement, then at its second, and so on. A save of five
        // statements fails five times and goes through on the sixth turn, where the fault no
        // longer fires and the loop ends. The bound of 100 just keeps the loop finite.
        for (int failing = 1; failing < 100; ++failing) {
            SCOPED_TRACE(failing);
            db::testing::FaultInjector fault(host.database(), failing);
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            dialog.btnSave->click();
            if (!fault.fired()) {
                EXPECT_TRUE(dialog.SettingsSaved());
                break;
            }
            ++failures;
            EXPECT_FALSE(dialog.SettingsSaved());
            // A failed save must have ended its transaction, or the next turn would start inside
            // it and the snapshot would show its changes.
            EXPECT_FALSE(host.database().inTransaction());
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
            // The grid keeps the new order for the next try, but the settings must go back to 12,
            // 11. Otherwise the program would go on with an order that was never stored.
            EXPECT_EQ(user().UserConfig()->KanriSyokuinList()->Strings(), stored) << "the settings in memory as stored";
        }
        dialog.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
    // Shows that at least one fault did hit the save; without it the test could pass having
    // checked no failure.
    EXPECT_GE(failures, 1);
    EXPECT_EQ(storedManagedStaff(), (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
}

TEST_P(ApprovalScreenTest, TheListButtonsNeedAStaffMemberAndTheirMonth)
{
    QStringList printed;
    // Takes the place of the real printing and notes the report class, the kind of output and the
    // variant, so no page is drawn.
    runtime->Printer().OnRun = [&](TZXPrinter& APrinter, int AKind, const QMetaObject* AClass, TZXData*) {
        printed << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(AClass->className())).arg(AKind).arg(APrinter.RepKbn);
    };
    withScreen([&](TfrmZXMain1& form) {
        const int nurse = rowOf(form, QStringLiteral("看護 花子"));
        ASSERT_GT(nurse, 0);
        form.sdgRiyosyaList->SetZXSelClass(0, form.sdgRiyosyaList->GetRowObject(nurse));
        form.spbGekkanJisseki->click();
        // The trailing 1 is the variant by staff member, the value that TfrmSyokuinGekkanList
        // tests in Initialize.
        EXPECT_EQ(printed, QStringList{QStringLiteral("TfrmSyokuinGekkanList %1 1").arg(TZXPrinter::rkPreview)})
            << "the by-staff list previewed";
    });
    // A month without records: the attendance book is refused before anything is written.
    view.CKijyunDate->SetDate(ymd(2024, 6, 7));
    withScreen([&](TfrmZXMain1& form) {
        host.messages().clear();
        form.spbSyukkinList->click();
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷すべきデータがありません"));
    });
}

// Printing the by-staff lists of the checked staff on a system without a printer asks the
// print dialog once for the run, and a dialog cancelled there prints nothing more in it.
TEST_P(ApprovalScreenTest, ARunOfPrintsWithoutAPrinterAsksThePrintDialogOnce)
{
    QTemporaryDir dir;
    // Stays in force to the end of the test, so both runs below see the same printers.
    const report::testing::PdfPrinters none;
    int prints = 0;
    int ready = 0;
    // Does what a print does before its first page: it asks whether a printer is ready. The
    // QPrinter is new on each call, so an answer that holds for the whole run cannot come from
    // that object.
    runtime->Printer().OnRun = [&](TZXPrinter&, int, const QMetaObject*, TZXData*) {
        ++prints;
        QPrinter printer(QPrinter::HighResolution);
        ready += report::readyToPrint(printer, 1) ? 1 : 0;
    };
    {
        // The block ends this file dialog before the cancelling one is made, so the second run
        // cannot be answered by the first.
        report::testing::PdfFileDialog dialog(dir.filePath(QStringLiteral("一覧.pdf")));
        withScreen([&](TfrmZXMain1& form) { runApprovals(form, QStringLiteral("5")); });
        EXPECT_EQ(prints, 2) << "one list per checked staff member";
        EXPECT_EQ(ready, 2);
        EXPECT_EQ(dialog.Asked, 1);
    }
    prints = ready = 0;
    report::testing::PdfFileDialog cancelling;
    withScreen([&](TfrmZXMain1& form) { runApprovals(form, QStringLiteral("5")); });
    // The run still calls for both lists after the cancel; neither of them gets a printer, so
    // ready stays 0.
    EXPECT_EQ(prints, 2);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(cancelling.Asked, 1) << "a cancelled dialog is not asked again in the run";
}

// The attendance book of the module started from the build's program folder: its template
// stands beside the module's file, not below the program folder.
TEST_P(ApprovalScreenTest, TheAttendanceBookIsComposedFromTheTemplateBesideTheModulesFile)
{
    // Notes the path and reports success without starting a program, so the test can see which
    // workbook would have been shown.
    class Recording : public os::DocumentOpener {
    public:
        bool openInTextEditor(const QString&) override { return false; }
        bool openDocument(const QString& APath) override
        {
            Opened << APath;
            return true;
        }
        QStringList Opened;
    } opener;
    const os::ScopedDocumentOpener openerScope(opener);
    QTemporaryDir programFolder;
    // The program folder is new and empty. A template looked for there would not be found, so a
    // workbook can come just from the folder of the module's file.
    host.context().stProgramDir = programFolder.path() + QLatin1Char('/');
    host.context().stModulePath = QStringLiteral(VISITAPPROVAL_MODULE);
    withScreen([&](TfrmZXMain1& form) {
        const int nurse = rowOf(form, QStringLiteral("看護 花子"));
        ASSERT_GT(nurse, 0);
        form.sdgRiyosyaList->SetZXSelClass(0, form.sdgRiyosyaList->GetRowObject(nurse));
        host.messages().clear();
        form.spbSyukkinList->click();
        EXPECT_TRUE(host.messages().messages().empty()) << host.messages().lastMessage().text.toStdString();
        // Asserted because front() below needs an entry.
        ASSERT_EQ(opener.Opened.size(), 1);
        EXPECT_EQ(QFileInfo(opener.Opened.front()).fileName(), QStringLiteral("出勤簿.xlsx"));
    });
}

// Follows the chain from the project's task with the records II name to its program number, then
// to the program of that number in the registry and its type. A break at either link gives 0.
TEST_P(ApprovalScreenTest, TheRecordsIIProgramTypeComesFromTheProjectsRecordsIIProgram)
{
    auto* type = static_cast<TZXUnyoType*>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(70);
    auto* program = static_cast<TZXProgram*>(type->ProgramList()->ZXAdd());
    program->ProgramID()->SetNumber(5);
    auto* project = menu.UnyoGroupCtrl()->FindUnyoProject(1, 2);
    ASSERT_NE(project, nullptr);
    auto* other = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    // This task names program 5, which has type 4, but under another task name. The 0 below shows
    // that the name is checked and not just the program number.
    other->UnyoGyomuUID()->SetText(QStringLiteral("UID_SYOKUINKIROKU"));
    other->ProgramID()->SetNumber(5);
    program->ProgramType()->SetNumber(4);
    EXPECT_EQ(visitapproval::Kiroku2ProgramType(*view.ZXOpenKey()), 0) << "no records II task";
    auto* task = static_cast<TZXUnyoGyomu*>(project->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuUID()->SetText(QStringLiteral("UID_KANGOKIROKU2"));
    task->ProgramID()->SetNumber(6);
    EXPECT_EQ(visitapproval::Kiroku2ProgramType(*view.ZXOpenKey()), 0) << "a program the registry lacks";
    task->ProgramID()->SetNumber(5);
    EXPECT_EQ(visitapproval::Kiroku2ProgramType(*view.ZXOpenKey()), 4);
    // The type is changed after it has been read once, so a remembered value would still give 4
    // here.
    program->ProgramType()->SetNumber(1);
    EXPECT_EQ(visitapproval::Kiroku2ProgramType(*view.ZXOpenKey()), 1);
}

TEST_P(ApprovalScreenTest, RunItemOnePrintsEachRecordOfTheCheckedStaffsDayThroughTheRecordsModule)
{
    // The test module's print export stands in for the nursing-records file; it is
    // kept loaded here so that what it was handed outlives the screen's unloads.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The screen picks the module by its file name out of the host's list, so the copy must bear
    // the expected name; the last part of the test shows that another name is not taken.
    const QString file = QDir(folder.path()).filePath(visitapproval::kKiroku2Module + QStringLiteral(".so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(REPORT_PROBE_MODULE), file));
    os::SharedLibrary probeModule(file);
    ASSERT_TRUE(probeModule.isLoaded()) << probeModule.errorText().toStdString();
    auto* probeFn = probeModule.resolveFunction<ReportProbeFn>("ReportProbe");
    ASSERT_NE(probeFn, nullptr);
    // Refers to memory inside the loaded module, so it holds just as long as probeModule does.
    ReportProbeData& probe = *probeFn();
    probe = ReportProbeData{};
    // A third record of the nurse's day, earlier than the others, and one of another day.
    visit(3, QDate(2024, 5, 7), "0830", "0900", "", kNurse, -1);
    visit(4, QDate(2024, 5, 8), "0900", "1000", "", kNurse, -1);

    const QStringList before = host.context().clModuleFiles;
    host.context().clModuleFiles = QStringList{file};
    withScreen([&](TfrmZXMain1& form) {
        runApprovals(form, QStringLiteral("1"));
        EXPECT_EQ(form.FailedRows(), 0);
    });
    // The visit with state '3' is printed too. The visit of the next day is not, nor is the 10:00
    // visit printed a second time for the helper, who is its second visitor.
    EXPECT_EQ(probe.prints, 3) << "the nurse's three records of the day; the helper is no main visitor";
    EXPECT_FALSE(probe.preview);
    EXPECT_EQ(probe.formIndex, visitapproval::kKiroku2FormIndex);
    EXPECT_EQ(probe.count, 1);
    EXPECT_TRUE(probe.hadTarget);
    EXPECT_EQ(probe.modulePath, file);
    EXPECT_EQ(probe.keyGroup, 1);
    // The probe keeps the last print. By time the records run 3 (08:30), 1 (10:00), 2 (13:00) and
    // end with 2; in the order of their numbers they would end with 3.
    EXPECT_EQ(probe.keyEventID, 2) << "the records in the order of their visit: the 13:00 one last";
    EXPECT_EQ(probe.repKbn, 0) << "the project registers no records II program";

    // The records module chooses each record's form by the program type handed over.
    auto* type = static_cast<TZXUnyoType*>(menu.UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    type->UnyoTypeID()->SetNumber(70);
    auto* program = static_cast<TZXProgram*>(type->ProgramList()->ZXAdd());
    program->ProgramID()->SetNumber(5);
    program->ProgramType()->SetNumber(1);
    auto* task = static_cast<TZXUnyoGyomu*>(menu.UnyoGroupCtrl()->FindUnyoProject(1, 2)->UnyoGyomuList()->ZXAdd());
    task->UnyoGyomuUID()->SetText(QStringLiteral("UID_KANGOKIROKU2"));
    task->ProgramID()->SetNumber(5);
    // Starts the count at 0 again, so the 3 below belongs to the second run alone.
    probe = ReportProbeData{};
    withScreen([&](TfrmZXMain1& form) { runApprovals(form, QStringLiteral("1")); });
    EXPECT_EQ(probe.prints, 3);
    EXPECT_EQ(probe.repKbn, 1);

    // Without the records module nothing prints and each record counts as failed.
    probe = ReportProbeData{};
    host.context().clModuleFiles = QStringList{QDir(folder.path()).filePath(QStringLiteral("other.so"))};
    withScreen([&](TfrmZXMain1& form) {
        runApprovals(form, QStringLiteral("1"));
        // The failures are counted by record, not by staff member: two rows are checked, but the
        // nurse's three records give 3.
        EXPECT_EQ(form.FailedRows(), 3);
    });
    EXPECT_EQ(probe.prints, 0);
    host.context().clModuleFiles = before;
}

TEST_P(ApprovalScreenTest, TheHostStartsTheModuleOnTheApprovalScreen)
{
    // Checks the built module file itself, not the form list that SetUp puts together, so a wrong
    // order in the module's own table shows up here. Number 2 stands for a number past the end.
    testhost::expectFormTable(QStringLiteral(VISITAPPROVAL_MODULE),
                              {{0, "TfrmZXMain1", "TZLSyokuinHomonKirokuListView"},
                               {1, "TfrmZXSub1", "TZLSyokuinHomonKirokuListView"},
                               {2, nullptr, nullptr}});
    EXPECT_EQ(testhost::mainFormOfStart(QStringLiteral(VISITAPPROVAL_MODULE), host.context(), modal, QStringLiteral("spbClose")),
              QStringLiteral("TfrmZXMain1"));
}

// The screen and its settings dialog at the size they open with: no caption cut, no controls
// over each other or outside the window, and a title naming each.
TEST_P(ApprovalScreenTest, TheScreenAndItsDialogAreLaidOutWhole)
{
    // Gathers the faults of a window and prints them one a line, so a single run shows them
    // together.
    const auto look = [](ui::Form& window) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window);
        EXPECT_TRUE(faults.isEmpty()) << window.metaObject()->className() << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    {
        // Does not go through withScreen, which resizes the form; the layout has to be checked at
        // the size the screen opens with. The block destroys the screen before the dialog is made.
        TfrmZXMain1 form;
        form.ZXTarget = &view;
        modal.queueAction([&](ui::Form& window) {
            look(window);
            window.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }
    TfrmZXSub1 dialog;
    dialog.ZXTarget = &view;
    modal.queueAction([&](ui::Form& window) {
        look(window);
        window.setModalResult(ui::mrCancel);
    });
    dialog.showModal();
}

// Runs the screen tests once for each database engine that testEngines gives. The two
// ApprovalStateTest cases are plain tests and run once.
INSTANTIATE_TEST_SUITE_P(Engines, ApprovalScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
