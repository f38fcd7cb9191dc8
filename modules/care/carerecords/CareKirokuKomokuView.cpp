/*
 * Runs a care record screen that shows the records of one chosen range, a group and project the
 * user may work in, through several views picked by buttons. A range change rebuilds the room
 * groups, roles and conditions in cboRoleZXChange, then passes to cboRoleListZXChange for the
 * items and to tbtnKaisoClick for the view. Loading a grid comes last, because the rows are built
 * from residents, items and records read before it. FSettingUp holds grid loads back while the
 * screen opens, and FRestoring keeps the restored range from being saved over. FSelKomoku and
 * FSelRiyosya point into loaded lists, so they are cleared or found again by ID around a reload.
 */
#include "modules/care/carerecords/CareKirokuKomokuView.h"

#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/carerecords/CaseKirokuList.h"
#include "modules/care/carerecords/CasePeriod.h"
#include "modules/care/carerecords/CellChange.h"
#include "modules/care/carerecords/DefaultValueDialog.h"
#include "modules/care/carerecords/DisplayRows.h"
#include "modules/care/carerecords/GraphShowParams.h"
#include "modules/care/carerecords/GridHoverFocus.h"
#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/KirokuGaiForm.h"
#include "modules/care/carerecords/KomokuViewHost.h"
#include "modules/care/carerecords/RecordCommands.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/RecordHistoryForm.h"
#include "modules/care/carerecords/RecordHistoryModuleForm.h"
#include "modules/care/carerecords/RoleCombo.h"
#include "modules/care/carerecords/SideLists.h"
#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/carerecords/WorkbookDispatch.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ValueState.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/reports/CareKirokuDayList.h"
#include "modules/care/reports/CareKirokuKikanList.h"
#include "modules/care/reports/CareKirokuMonthList.h"
#include "modules/care/reports/CareListRecords.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXUserRange.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <utility>

#include <initializer_list>

// The runtime of the module file the screens live in.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();

namespace {

TDateTime dateOf(const QDate& ADate)
{
    return rtl::fromQDate(ADate);
}

QDate qdateOf(TDateTime ADate)
{
    return rtl::toQDate(ADate);
}

// The installation's system users, or none when the host could not load them.
const TZXUserCtrl* HostUsers()
{
    // The user list is asked for after WaitStartupLoad has returned true; the && keeps that order.
    // A null result is passed on by ShowCaseKiroku as the Users master of the case list.
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    return menu != nullptr && menu->WaitStartupLoad() ? menu->UserCtrl() : nullptr;
}

// The key names the range's group and project.
bool sameUnit(const TZXOpenKey& AKey, const TZXTantoRange& ARange)
{
    // Group and project are compared by number, as the key and the range hold separate objects.
    // The day is no part of this test, so tbtnKaisoClick compares the date itself.
    return ZXNumberOf(AKey.ZXUnyoGroupID()) == ZXNumberOf(ARange.UnyoGroupID()) &&
           ZXNumberOf(AKey.ZXUnyoProjectID()) == ZXNumberOf(ARange.UnyoProjectID());
}

// The user's settings saved in a transaction of their own, as the record history saves them.
bool saveUserConfig(TZXUserConfig& AConfig)
{
    return TRecordHistoryView::SaveInOwnTransaction(AConfig);
}

} // namespace

TZBCareScreenEnv TZBCareScreenEnv::FromHost()
{
    TZBCareScreenEnv env;
    env.RunWarningModule = [](const TZXOpenKey& AKey) {
        TZXModuleStart start;
        start.File = QStringLiteral("日常業務支援\\ZB999190");
        // The start record takes the address of the caller's key and not a copy, so the key has to
        // outlive the ZXStartModule call. The bool returned says whether that call gave a value.
        start.Key = &AKey;
        return ZXStartModule(ZXModuleRuntime(), start).has_value();
    };
    env.RunUnyoProgram = [](int AUnyoGroupID, int AUnyoGyomuID, int AUnyoProjectID) {
        // The host is looked up when the callback runs, not when the environment is built. Without
        // a host or its menu the request does nothing.
        if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
            gFuncParam->clMenu->RunUnyoProgram(nullptr, AUnyoGroupID, AUnyoGyomuID, AUnyoProjectID);
    };
    env.ResourcePicture = TZXInputFormEnv::FromHost().ResourcePicture;
    return env;
}

// Members are initialised in the order the class declares them, whatever the order of this list.
// FRunner is built from *FDialogs, so FDialogs has to stay declared ahead of FRunner, and as
// members are destroyed in reverse the dialogs then outlive the runner that refers to them.
TfrmCareKirokuKomokuView::TfrmCareKirokuKomokuView(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FEnv(TZBTimeSetEnv::FromHost())
    , FResidents(std::make_unique<TZBRiyoRirekiView>())
    , FRiyosyaRows(std::make_unique<TZBDispCKRiyosyaView>())
    , FKomokuMaster(std::make_unique<TZBCareKirokuM>())
    , FDefults(std::make_unique<TZBCareKirokuDefultView>())
    , FPatterns(std::make_unique<TZBCareKirokuPTNView>())
    , FTimeRows(std::make_unique<TZBCKTaisyosyaKomokuView>())
    , FDipTimes(std::make_unique<TZBDipTimeListView>())
    , FKomokuRows(std::make_unique<TZBDispCKKomokuView>())
    , FBunrui(std::make_unique<TZBCKKomokuBunruiView>())
    , FSchedules(std::make_unique<TZBCKScheduleView>())
    , FStdSchedules(std::make_unique<TZBCKScheduleView>())
    , FTimeInfo(std::make_unique<TZBTimeInfoView>())
    , FRoomGroupEntries(std::make_unique<TZXList>())
    , FHanyoKomoku(std::make_unique<TZXHanyoKomokuView>())
    , FRoles(std::make_unique<TZXUnyoRoleView>())
    , FEditList(std::make_unique<TZXKirokuKomokuValueList>())
    , FTimeSet(std::make_unique<TfrmTimeSet>())
    , FTokkiSet(std::make_unique<TfrmTokkiSet>())
    , FInputForm(std::make_unique<TfrmInputForm>())
    , FUnits(std::make_unique<carereport::ItemUnits>())
    , FStates(std::make_unique<TZXStateView>())
    , FRelations(std::make_unique<TZXStateRelationView>())
    , FValueStates(std::make_unique<TZXKirokuValueStateView>())
    , FWarningLevels(std::make_unique<TZBWarningLevelView>())
    , FWarningManage(std::make_unique<TZBWarningManageCtrl>())
    , FTransSet(std::make_unique<TfrmTransSet>())
    , FGraphShowParam(std::make_unique<TZXShowParam>())
    , FWarningLevelForm(std::make_unique<TfrmZXWarningLevel>())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    // The masters are shown here and edited on their own screens, never saved from this
    // one: their loads read only their rows.
    for (TZXBasic* master : std::initializer_list<TZXBasic*>{
             FKomokuMaster.get(), FPatterns.get(), FBunrui.get(), FSchedules.get(), FStdSchedules.get(),
             FHanyoKomoku.get(), FRoles.get(), FStates.get(), FRelations.get(), FValueStates.get(),
             FWarningLevels.get(), FWarningManage.get()})
        master->SetReadOnlyCopy();
    FRunner->Install(*FPrinter);
    setObjectName(QStringLiteral("frmCareKirokuKomokuView"));
    setWindowTitle(QStringLiteral("ケア記録"));
    btnSave->hide();
    resize(1180, 760);
    BuildLayout();
    // The two handlers bracket the opening of the screen: the first turns FSettingUp on and fills
    // the range list and conditions, the second turns it off and runs the first real load.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

TfrmCareKirokuKomokuView::~TfrmCareKirokuKomokuView()
{
    // The destructor body runs while the members are still alive, so the popups are put away
    // before the lists and forms they work with are destroyed.
    HidePopups();
}

// The && asks the base form first. If that refuses to close, the quick entry is not touched and
// the user goes on typing where they were.
bool TfrmCareKirokuKomokuView::doCloseQuery()
{
    // A note typed into the quick entry is not lost with the screen.
    return TfrmZXMain::doCloseQuery() && pnlCaseKiroku->CloseQuickEntry();
}

// The result can be null. ZXFormSetInitialize, cboRoleZXChange, SetNoKirokuFlag and
// dtpKirokuDateZXChange return early in that case.
TZBCareKirokuView* TfrmCareKirokuKomokuView::View() const
{
    return zx::zx_cast<TZBCareKirokuView>(ZXTarget);
}

// Gives 0 when the screen was opened without parameters. With 1 the parameter strings are read by
// position: 0 is the day, 1 the fixed time, 3 the group number and 4 the project number. A caller
// that finds 1 here may use ZXShowParam without a null test of its own.
int TfrmCareKirokuKomokuView::ParamFlag() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
}

// Decides whether a range of the user enters cboRole. The type comes from the host's project, or
// from the range itself when the project is not found. Type 20 is dropped in both ways of opening,
// type 70 in the ordinary one. With flag 1 and strings 3 and 4 holding "5" and "12", just the
// range of group 5 and project 12 passes, even if its type is 70.
bool TfrmCareKirokuKomokuView::RangeShown(const TZXTantoRange& ARange) const
{
    TZXUnyoGroupCtrl* groups = carerecords::hostGroups();
    const TZXUnyoProject* project =
        groups != nullptr ? groups->FindUnyoProject(ZXNumberOf(ARange.UnyoGroupID()), ZXNumberOf(ARange.UnyoProjectID()))
                          : nullptr;
    const int type = project != nullptr ? ZXNumberOf(project->UnyoTypeID()) : ZXNumberOf(ARange.V_UnyoTypeID());
    if (type == 20)
        return false;
    if (ParamFlag() != 1)
        return type != 70;
    const QStringList& strings = ZXShowParam->ParamStrings;
    // The size is tested first because at(4) needs five strings. A list that is too short matches
    // no range, which leaves cboRole empty.
    return strings.size() >= 5 && strings.at(3).toInt() == ZXNumberOf(ARange.UnyoGroupID()) &&
           strings.at(4).toInt() == ZXNumberOf(ARange.UnyoProjectID());
}

void TfrmCareKirokuKomokuView::ZXFormSetInitialize()
{
    // Stays on until ZXFormSetLoadClassAfter. Meanwhile LoadRecordsBefore returns at once and the
    // handlers skip their grid loads, as the range, role and day are not settled yet.
    FSettingUp = true;
    TZBCareKirokuView* view = View();
    TFuncParam* context = carerecords::hostContext();
    if (view == nullptr)
        return;
    FSortKind = 0;
    FIsTimeFixed = false;
    // The project the screen was opened for is kept apart, because LoadRecordsBefore later
    // overwrites the project in the view's open key with that of the chosen range. ShowCaseKiroku
    // hands this number on with its keys.
    FOpenProjectID = ZXNumberOf(view->ZXOpenKey()->ZXUnyoProjectID());
    // Staff code 0 counts as no staff member. The current recorder is then left as it was and does
    // not become a recorder numbered 0.
    if (context != nullptr && context->inSyokuinCD != 0) {
        FCurKirokusyaID.SetSyokuinID(context->inSyokuinCD);
        FCurKirokusyaID.SetSyokuinName(context->stSyokuinName);
    }
    FInitRiyosyaID = view->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    {
        // The masters the screen shows, read in one statement.
        TZXReadTogether masters(gFuncParam->clQuery1);
        FHanyoKomoku->AddLoadTo(masters);
        FUnits->AddLoadTo(masters);
        FStates->ZXOpenKey()->Assign(view->ZXOpenKey());
        FStates->AddLoadTo(masters);
        FRelations->ZXOpenKey()->Assign(view->ZXOpenKey());
        FRelations->AddLoadTo(masters);
        // The value-state rules of every project of the group.
        FValueStates->ZXOpenKey()->Assign(view->ZXOpenKey());
        FValueStates->AddLoadTo(masters);
        // The calls above only add their loads to the shared read, with the keys assigned
        // beforehand. The rows arrive here, so nothing may use these masters before this line.
        masters.Run();
    }
    // Holds through the first cboRoleZXChange, which ZXFormSetLoadClassAfter runs, and is cleared
    // right after it. It therefore marks the rules as freshly read for that one pass.
    FRulesReadAtOpening = true;
    if (context != nullptr) {
        FResidents->SetQuery(context->clQuery1);
        FTimeRows->SetQuery(context->clQuery1);
        if (context->clMenu != nullptr) {
            FResidents->SetControls(context->clMenu->UnyoTypeCtrl(), context->clMenu->UnyoGroupCtrl());
            FTimeRows->SetControls(context->clMenu->UnyoTypeCtrl(), context->clMenu->UnyoGroupCtrl());
        }
    }

    cboRole->clear();
    if (context != nullptr && context->clMenu != nullptr && context->clMenu->User() != nullptr) {
        const TZXList& ranges = *context->clMenu->User()->TantoRangeList();
        for (int index = 0; index < ranges.Count(); ++index) {
            auto* range = static_cast<TZXTantoRange*>(ranges.Items(index));
            if (!RangeShown(*range))
                continue;
            // The entry carries a bare pointer to the range in the host user's own list, which
            // SelectedRange casts back to the same type. The combo owns nothing, so the entries
            // are good just as long as the user's list keeps its ranges.
            cboRole->addItem(carerecords::rangeText(carerecords::hostGroups(), *range), QVariant::fromValue<void*>(range));
        }
    }
    // An empty list gets index -1, for which SelectedRange returns null. The handlers then stop or
    // clear their rows.
    cboRole->setCurrentIndex(cboRole->count() > 0 ? 0 : -1);
    cboRoleList->clear();

    FKomokuMaster->ZXOpenKey()->Assign(view->ZXOpenKey());
    FKomokuMaster->CIsAllUnyoProject()->SetValue(true);

    TDateTime date = rtl::today();
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    if (ParamFlag() == 1) {
        // value() yields an empty string for a position the list lacks, so at(0) below is reached
        // only if the string exists. A text that is no calendar date, such as a 30 February,
        // leaves today's date in place.
        if (!strings.value(0).isEmpty()) {
            const QDate given = QDate::fromString(strings.at(0), QStringLiteral("yyyy/MM/dd"));
            if (given.isValid())
                date = dateOf(given);
        }
        if (!strings.value(1).isEmpty()) {
            FFixedTime.SetTime(strings.at(1));
            // A text from which no time results leaves FFixedTime null, and the time then does not
            // count as fixed even though the caller sent something.
            FIsTimeFixed = !FFixedTime.IsNull();
            btnFixedTime->setText(FFixedTime.Text() + QStringLiteral(" (固定)"));
            btnFixedTime->hide();
        }
    }
    // The same day goes into the record view, the residents and the date picker, so the three
    // start in agreement. From here on the picker is the source: the views copy its date into
    // their conditions before they load.
    view->CKirokuDate()->SetDate(date);
    view->CUnyoID()->Assign(view->ZXOpenKey()->ZXUnyoGroupID());
    view->CIsCopyToEditMember()->SetValue(true);
    FResidents->CKijunDate()->SetDate(date);
    dtpKirokuDate->SetDateSilently(qdateOf(date));
    BuildPreviewMenu();
    UpdateDateBanner();
}

void TfrmCareKirokuKomokuView::ZXFormSetLoadClassAfter()
{
    // Cleared before the range is restored, since cboRoleZXChange below does the first real load
    // and tbtnKaisoClick would skip the grid while the flag is on.
    FSettingUp = false;
    // The range and role the user worked in last time.
    const TZXUserConfig* config = carerecords::userConfig();
    QString lastRole;
    // The last range is looked for by its numbers, as the ranges are new objects at each start. If
    // RangeShown has kept it out of the list, the first entry chosen in ZXFormSetInitialize stays.
    if (config != nullptr && !config->LastUnyoProjectID()->IsNull()) {
        for (int index = 0; index < cboRole->count(); ++index) {
            const auto* range = static_cast<const TZXTantoRange*>(cboRole->itemData(index).value<void*>());
            if (ZXNumberOf(range->UnyoGroupID()) == ZXNumberOf(config->LastUnyoGroupID()) &&
                ZXNumberOf(range->UnyoProjectID()) == ZXNumberOf(config->LastUnyoProjectID())) {
                cboRole->setCurrentIndex(index);
                break;
            }
        }
        if (!config->LastRoleID()->IsNull())
            lastRole = QString::number(config->LastRoleID()->Number());
    }
    // cboRoleZXChange refills the role combo and ends up in StoreLastRange, which would save
    // whatever role the refilled combo shows over the one to be restored. FRestoring blocks that
    // save. The role was copied to lastRole beforehand, so it can still be picked afterwards.
    FRestoring = true;
    cboRoleZXChange();
    FRestoring = false;
    FRulesReadAtOpening = false;
    if (!lastRole.isEmpty()) {
        // A role the range no longer offers gives -1, and the choice made by cboRoleZXChange
        // stands. Otherwise the items are loaded a second time, now narrowed to the restored role,
        // and the range is saved again with it.
        const int role = cboRoleList->findData(lastRole);
        if (role >= 0) {
            cboRoleList->setCurrentIndex(role);
            cboRoleListZXChange();
        }
    }
}

void TfrmCareKirokuKomokuView::StoreLastRange()
{
    TZXUserConfig* config = carerecords::userConfig();
    const TZXTantoRange* range = SelectedRange();
    if (config == nullptr || range == nullptr || FRestoring)
        return;
    config->LastUnyoGroupID()->Assign(range->UnyoGroupID());
    config->LastUnyoProjectID()->Assign(range->UnyoProjectID());
    const QString role = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    // No role is saved as null and not as 0. The next opening tests IsNull and so leaves the role
    // combo alone instead of searching it for a role "0".
    if (role.isEmpty())
        config->LastRoleID()->SetIsNull(true);
    else
        config->LastRoleID()->SetNumber(role.toInt());
    saveUserConfig(*config);
}

// Returns a pointer borrowed from the user's range list, or null with nothing chosen. Callers must
// not delete it.
TZXTantoRange* TfrmCareKirokuKomokuView::SelectedRange() const
{
    if (cboRole->currentIndex() < 0)
        return nullptr;
    return static_cast<TZXTantoRange*>(cboRole->currentData().value<void*>());
}

// The project is looked up on each call and not kept, so it follows the range combo without a
// reset. It is null without a range, without the host's groups, or when the host does not know the
// project.
TZXUnyoProject* TfrmCareKirokuKomokuView::SelectedProject() const
{
    const TZXTantoRange* range = SelectedRange();
    TZXUnyoGroupCtrl* groups = carerecords::hostGroups();
    if (range == nullptr || groups == nullptr)
        return nullptr;
    return groups->FindUnyoProject(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()));
}

int TfrmCareKirokuKomokuView::GetSelRoomGroupID() const
{
    const QListWidgetItem* item = lstRoomGroup->currentItem();
    // In a list widget an item can stay current after it has been deselected, so the selection is
    // tested as well. The result 0 means no room group chosen, which the loads take as no
    // narrowing.
    if (item == nullptr || !item->isSelected())
        return 0;
    return item->data(Qt::UserRole).toInt();
}

// Finds the room group a popup should work with. A chosen group wins. A hidden list means the
// range has at most one group, so the answer is that group or 0. Otherwise the row in question
// decides, taken from the grid or selection of the view shown; a view without such a row, like the
// room-group view, gives 0.
int TfrmCareKirokuKomokuView::PopupRoomGroupID() const
{
    const int chosen = GetSelRoomGroupID();
    if (chosen != 0 || lstRoomGroup->isHidden())
        return chosen;
    // None chosen among several: the room group of the resident the cell is about.
    const TZBRiyoRireki* row = nullptr;
    if (tbtnKaiso->isChecked())
        row = zx::zx_cast<TZBDispRiyosya>(sdgCareKirokuRiyosyaList->GetRowObject(sdgCareKirokuRiyosyaList->Grid().Row()));
    else if (tbtnRiyosyaList->isChecked() || btnCaseKiroku->isChecked())
        row = FSelRiyosya;
    else if (btnRealTime->isChecked())
        row = zx::zx_cast<TZBCKTaisyosyaKomoku>(sdgCareKirokuTimeList->GetRowObject(sdgCareKirokuTimeList->Grid().Row()));
    return row != nullptr ? ZXNumberOf(row->RoomGroupID()) : 0;
}

// Rebuilds what depends on the range, and is also called directly when the screen opens. The
// conditions are set first, then cboRoleListZXChange loads the items, and tbtnKaisoClick comes
// last because it fills the item list from that master and loads the grid. Without a range,
// project or view the screen keeps its contents.
void TfrmCareKirokuKomokuView::cboRoleZXChange()
{
    HidePopups();
    // The quick entry belongs to the range left; a changed note is offered for saving.
    pnlCaseKiroku->CloseQuickEntry();
    TZXTantoRange* range = SelectedRange();
    TZXUnyoProject* project = SelectedProject();
    TZBCareKirokuView* view = View();
    if (range == nullptr || project == nullptr || view == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int projectID = ZXNumberOf(range->UnyoProjectID());

    {
        // Clearing and preselecting must not reach lstRoomGroupZXChange, which would save a
        // half-built choice as the user's last room group and reload grids for a range still being
        // set up.
        const QSignalBlocker blocker(lstRoomGroup);
        lstRoomGroup->clear();
        const QStringList ids = range->RoomGroupIDS()->Strings();
        for (int index = 0; index < project->RoomGroupList()->Count(); ++index) {
            const auto* roomGroup = static_cast<const TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index));
            const QString id = QString::number(ZXNumberOf(roomGroup->RoomGroupID()));
            // The range may cover fewer room groups than its project has. With IDs "3" and "7" and
            // project groups 3, 5 and 7, the list shows 3 and 7, in the project's order.
            if (!ids.contains(id))
                continue;
            auto* item = new QListWidgetItem(roomGroup->RoomGroupName()->Text(), lstRoomGroup);
            item->setData(Qt::UserRole, id.toInt());
        }
        const TZXUserConfig* config = carerecords::userConfig();
        const int last = config != nullptr ? ZXNumberOf(config->LastRoomGroupID()) : 0;
        for (int row = 0; last != 0 && row < lstRoomGroup->count(); ++row)
            if (lstRoomGroup->item(row)->data(Qt::UserRole).toInt() == last)
                lstRoomGroup->setCurrentRow(row);
        // A range with a single room group has its list hidden below, so the user could not pick
        // it. It is chosen here, and GetSelRoomGroupID then returns it like a choice made by hand.
        if (ids.size() == 1 && lstRoomGroup->count() == 1)
            lstRoomGroup->setCurrentRow(0);
    }
    lstRoomGroup->setVisible(range->RoomGroupIDS()->Count() > 1);

    FRoles->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    FRoles->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(projectID);
    {
        // The range's roles, rules and warnings, and for the standard view the day's
        // standard values and the schedules, read in one statement.
        TZXReadTogether reads(gFuncParam->clQuery1);
        FRoles->AddLoadTo(reads);
        AddRulesAndWarningsTo(reads);
        // Only the standard view uses these two loads. They are added here to save it two separate
        // reads, and FStandardReadAhead tells tbtnKaisoClick, called at the end of this method,
        // that they have been done.
        if (tbtnKaiso->isChecked()) {
            FDefults->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
            FDefults->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
            FDefults->CKijunDate()->SetDate(dateOf(dtpKirokuDate->date()));
            FDefults->AddLoadTo(reads);
            FStdSchedules->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
            FStdSchedules->CUnyoProjectID()->Assign(range->UnyoProjectID());
            FStdSchedules->AddLoadTo(reads);
            FStandardReadAhead = true;
        }
        reads.Run();
    }
    const QStringList roleIDs = range->RoleList()->Strings();
    pnlRoleList->setVisible(!roleIDs.isEmpty());
    carerecords::fillRoleCombo(*cboRoleList, *FRoles, roleIDs);

    FResidents->CUnyoGroupID()->SetNumber(group);
    FResidents->CUnyoProjectID()->SetNumber(projectID);
    FResidents->CUnyoTypeID()->Assign(project->UnyoTypeID());
    FResidents->CRoomGroupList()->SetStrings(range->RoomGroupIDS()->Strings());
    FKomokuMaster->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    FKomokuMaster->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(projectID);
    // The item belongs to the range just left. With null here cboRoleListZXChange passes 0 as the
    // ID to find again, so no item of the new range is chosen by a matching number.
    FSelKomoku = nullptr;
    {
        // Room order where the project keeps rooms, kana order elsewhere.
        const QSignalBlocker blocker(rbSortRoom);
        const bool rooms = IsRoomManagement();
        rbSortRoom->setChecked(rooms);
        rbSortKana->setChecked(!rooms);
        // Set by hand because the blocked button does not report its change. 1 is room order and 0
        // kana order, the same values rgSortZXChange uses.
        FSortKind = rooms ? 1 : 0;
    }
    cboRoleListZXChange();
    tbtnKaisoClick();
}

// Whether rooms are kept is a property of the project's type, not of the project. A missing
// project, host or type answers false, which hides the sort panel and selects kana order.
bool TfrmCareKirokuKomokuView::IsRoomManagement() const
{
    const TZXUnyoProject* project = SelectedProject();
    TFuncParam* context = carerecords::hostContext();
    if (project == nullptr || context == nullptr || context->clMenu == nullptr)
        return false;
    const TZXUnyoType* type = context->clMenu->UnyoTypeCtrl()->FindUnyoType(ZXNumberOf(project->UnyoTypeID()));
    return type != nullptr && type->IsRoomManagement()->Value();
}

void TfrmCareKirokuKomokuView::rgSortZXChange()
{
    FSortKind = rbSortRoom->isChecked() ? 1 : 0;
    // The real-time rows are sorted as they are loaded again.
    if (btnRealTime->isChecked()) {
        sdgCareKirokuTimeList->ZXLoadFromClass();
        return;
    }
    if (tbtnRiyosyaList->isChecked() || btnCaseKiroku->isChecked()) {
        SortTargetRows();
        return;
    }
    FRiyosyaRows->SortRows(FSortKind);
    // The rows as they stand, in the new order, without reloading the records.
    const bool settingUp = FSettingUp;
    // With the flag on LoadRecordsBefore returns before it clears or reads anything, so the grid
    // redraws the rows just sorted. The former value is put back, not plain false, so that a sort
    // during the opening does not end the setup phase early.
    FSettingUp = true;
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    FSettingUp = settingUp;
}

void TfrmCareKirokuKomokuView::SortTargetRows()
{
    // The residents in the chosen order, the row of no resident (when there is one) first.
    FResidents->SortRiyoRireki(FSortKind);
    TZXList& residents = *FResidents->RiyoRirekiList();
    for (int index = 0; index < residents.Count(); ++index)
        if (zx::zx_cast<TZBRiyoRireki>(residents.Items(index))->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().trimmed().isEmpty()) {
            // Sorting can put the row without a resident anywhere, so it is moved to the top
            // afterwards; the others keep their order. An ID of blanks counts as none because it
            // is trimmed. The loop has to stop here, as the move shifts the indexes.
            residents.Move(index, 0);
            break;
        }
    sdgKirokuTaisyosyaList->ZXLoadFromClass();
}

// Reloads the items for the chosen role; an empty role sets the condition to null and so lifts the
// narrowing. It is called directly by cboRoleZXChange and while the last role is restored, so it
// must work from the combo's present state alone.
void TfrmCareKirokuKomokuView::cboRoleListZXChange()
{
    const QString roleID = cboRoleList->currentIndex() >= 0 ? cboRoleList->currentData().toString() : QString();
    if (roleID.isEmpty())
        FKomokuMaster->CRoleID()->SetIsNull(true);
    else
        FKomokuMaster->CRoleID()->SetNumber(roleID.toInt());
    // The chosen item is found again by its ID: the reload frees the master's items.
    const int selected = FSelKomoku != nullptr ? ZXNumberOf(FSelKomoku->CKKomokuID()) : 0;
    FSelKomoku = nullptr;
    {
        // The items and the range's patterns, read in one statement.
        TZXReadTogether reads(gFuncParam->clQuery1);
        FKomokuMaster->AddLoadTo(reads);
        const bool patterns = AddPatternsTo(reads);
        reads.Run();
        // The item list names each item's classification.
        BuildBunrui();
        // The flags depend on the day and are set on the freshly loaded items before the list is
        // filled, since they influence which hidden items are offered. BuildBunrui has to come
        // earlier too, because FillKomokuList asks BunruiName for its first column.
        SetNoKirokuFlag();
        FillKomokuList(selected);
        if (patterns)
            FillPatternList();
    }
    StoreLastRange();
    if (!FSettingUp)
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::SetNoKirokuFlag()
{
    const TZXTantoRange* range = SelectedRange();
    TZBCareKirokuView* view = View();
    if (range == nullptr || view == nullptr)
        return;
    const TDateTime day = dateOf(dtpKirokuDate->date());
    // The day is passed as both ends of the period, so records of that single day count.
    TZBCareKirokuView::pSetNoKirokuFlag(*FKomokuMaster, ZXNumberOf(range->UnyoGroupID()),
                                        ZXNumberOf(range->UnyoProjectID()), day, day);
}

// Reads the ID from FSelKomoku, so it may be used only while that item is alive. After a reload of
// the master, take the ID beforehand and call the other overload, as cboRoleListZXChange does.
void TfrmCareKirokuKomokuView::FillKomokuList()
{
    FillKomokuList(FSelKomoku != nullptr ? ZXNumberOf(FSelKomoku->CKKomokuID()) : 0);
}

// Rebuilds the list and points FSelKomoku at the object that now carries the given ID. If the item
// is no longer listed, or the ID is 0, it stays null, and the next LoadRecordsBefore empties the
// grid.
void TfrmCareKirokuKomokuView::FillKomokuList(int ASelectedID)
{
    const int selected = ASelectedID;
    FSelKomoku = nullptr;
    const TZXTantoRange* range = SelectedRange();
    // Only resident items are recorded against the residents: room-group items are not offered.
    const carerecords::RangeProject rangeProject{range != nullptr, range != nullptr ? ZXNumberOf(range->UnyoGroupID()) : 0,
                                                 range != nullptr ? ZXNumberOf(range->UnyoProjectID()) : 0};
    {
        const QSignalBlocker blocker(sdgCKKomokuList);
        sdgCKKomokuList->clear();
        for (int index = 0; index < FKomokuMaster->CKKomokuList()->Count(); ++index) {
            TZBCKKomoku* item = FKomokuMaster->CKKomoku(index);
            if (!carerecords::komokuListed(*item, rangeProject))
                continue;
            auto* entry = new QTreeWidgetItem(sdgCKKomokuList, {BunruiName(ZXNumberOf(item->CKBunruiID())),
                                                                 item->CKKomokuName()->Text()});
            // The entry holds a bare pointer to an item owned by FKomokuMaster. After each reload
            // of the master the list has to be filled again, or sdgCKKomokuListClick would follow
            // a freed item.
            entry->setData(klBunrui, Qt::UserRole, QVariant::fromValue<void*>(item));
            if (ZXNumberOf(item->CKKomokuID()) == selected) {
                sdgCKKomokuList->setCurrentItem(entry);
                FSelKomoku = item;
            }
        }
    }
}

void TfrmCareKirokuKomokuView::lstRoomGroupZXChange()
{
    if (TZXUserConfig* config = carerecords::userConfig(); config != nullptr && !FSettingUp) {
        // Deselecting gives 0, which is saved as null so that the next range change preselects
        // nothing. Changes made during setup are not saved, as they are not the user's.
        const int roomGroup = GetSelRoomGroupID();
        if (roomGroup != 0)
            config->LastRoomGroupID()->SetNumber(roomGroup);
        else
            config->LastRoomGroupID()->SetIsNull(true);
        saveUserConfig(*config);
    }
    if (tbtnKaiso->isChecked())
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    if (btnRealTime->isChecked() && !FSettingUp)
        sdgCareKirokuTimeList->ZXLoadFromClass();
    if (tbtnRiyosyaList->isChecked() && !FSettingUp) {
        sdgKirokuTaisyosyaList->ZXLoadFromClass();
        SelectInitialRiyosya();
    }
    if (btnRoomGroup->isChecked() && !FSettingUp)
        cboScheduleRoomGroupZXChange();
}

// Brings the screen in line with whichever view button is checked, not with the one clicked, so
// cboRoleZXChange can call it to refresh the present view. The switches for the other views come
// first; the part after the standard test loads the standard view.
void TfrmCareKirokuKomokuView::tbtnKaisoClick()
{
    // The flag is taken and cleared in one step, before anything can return. A later click on a
    // view button then reads the standard values and schedules afresh instead of relying on an old
    // read.
    const bool readAhead = std::exchange(FStandardReadAhead, false);
    HidePopups();
    const bool standard = tbtnKaiso->isChecked();
    const bool realTime = btnRealTime->isChecked();
    if (const TZXTantoRange* range = SelectedRange())
        SetPreviewMenuVisible(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()));
    // Page 0 is the standard view, 2 real time and 1 the rest. This must precede ShowCaseKiroku,
    // which switches on to its own page and would otherwise be overruled.
    pnlGrids->setCurrentIndex(standard ? 0 : realTime ? 2 : 1);
    if (tbtnRiyosyaList->isChecked())
        ShowRiyosyaView();
    if (btnRoomGroup->isChecked())
        ShowRoomGroupView();
    if (btnCaseKiroku->isChecked() && !FSettingUp)
        ShowCaseKiroku();
    pnlSideContena->setVisible(standard || realTime || lstRoomGroup->count() > 1);
    sdgCKKomokuList->setVisible(standard);
    pctrlKirokuKomoku->setVisible(standard);
    sdgCareKirokuPTNList->setVisible(realTime);
    btnNewTime->setVisible(realTime);
    pnlKijunDateTime->setVisible(realTime);
    btnCaseKirokuJyoji->setVisible(btnCaseKiroku->isChecked());
    const bool perResident = tbtnRiyosyaList->isChecked();
    btnNewData->setVisible(standard || perResident);
    btnDeleteData->setVisible(!btnCaseKiroku->isChecked());
    // Opened for one resident the button stays as the start left it (hidden when the
    // caller fixed the time).
    if (ParamFlag() != 1)
        btnFixedTime->setVisible(standard || perResident);
    pnlSort->setVisible(IsRoomManagement() && !btnRoomGroup->isChecked());
    TZBCareKirokuView* view = View();
    const TZXTantoRange* range = SelectedRange();
    if (realTime && view != nullptr && !FSettingUp) {
        lblKirokuTaisyoName->setText(FSelPattern != nullptr ? FSelPattern->PTNName()->Text() : QString());
        sdgCareKirokuTimeList->ZXLoadFromClass();
    }
    if (!standard || view == nullptr || range == nullptr)
        return;
    view->ClearCondition();
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    SetNoKirokuFlag();
    FillKomokuList();
    // The range's standard values and schedules come with its roles when they were read
    // for this range and day just before.
    const bool valuesRead = readAhead && sameUnit(*FDefults->ZXOpenKey(), *range) &&
                            FDefults->CKijunDate()->Date() == view->CKirokuDate()->Date();
    // Schedules are matched by group and project alone, while the standard values must also be for
    // the same day, because they were read with a reference date. After a change of day the values
    // count as unread even if the schedules still fit.
    const bool schedulesRead = readAhead && ZXNumberOf(FStdSchedules->ZXOpenKey()->ZXUnyoGroupID()) ==
                                                ZXNumberOf(range->UnyoGroupID()) &&
                               ZXNumberOf(FStdSchedules->CUnyoProjectID()) == ZXNumberOf(range->UnyoProjectID());
    if (!valuesRead) {
        FDefults->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
        FDefults->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
        FDefults->CKijunDate()->Assign(view->CKirokuDate());
        FDefults->LoadFromDB();
    }
    FResidents->CKijunDate()->Assign(view->CKirokuDate());
    // The residents must be read before the grid loads, because BuildRows joins the records to
    // this list. With an older list the rows would show the attendees of another day or range.
    FResidents->LoadFromDB();
    LoadScheduleList(schedulesRead);
    if (!FSettingUp)
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

void TfrmCareKirokuKomokuView::ShowCaseKiroku()
{
    pnlGrids->setCurrentWidget(pnlCaseView);
    // insertWidget gives the list a new parent, so the one resident list leaves the view that held
    // it and joins this one. Position 0 puts it left of the notes in a left-to-right layout. The
    // cast relies on the case page having a QHBoxLayout.
    static_cast<QHBoxLayout*>(pnlCaseView->layout())->insertWidget(0, sdgKirokuTaisyosyaList);
    sdgKirokuTaisyosyaList->show();
    chkKirokuZumiOnly->hide();
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    const int group = ZXNumberOf(range->UnyoGroupID());
    const int project = ZXNumberOf(range->UnyoProjectID());
    pnlCasePeriod->SetDay(dateOf(dtpKirokuDate->date()));
    TZBCaseKirokuView& view = *FCaseView;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    view.ZXOpenKey()->ZXUserID()->Assign(View()->ZXOpenKey()->ZXUserID());
    view.CUnyoProjectID()->SetNumber(project);
    TCaseKirokuListPanel::TEnv env;
    env.IsClosed = FEnv.IsClosed;
    env.Keys = {group, project, ZXNumberOf(View()->ZXOpenKey()->ZXUnyoGyomuID()), FOpenProjectID};
    env.RecorderID = ZXNumberOf(&FCurKirokusyaID);
    env.TransSet = FTransSet.get();
    env.RoomGroupText = [this](const TZBCaseKiroku& ARecord) {
        // The chosen room group goes before the resident's own. With group 4 chosen a record gets
        // "4" even if its resident lives in 7; with none chosen it gets the text of 7, and an
        // unknown resident or one without a group gives an empty text. FResidents is searched when
        // the callback runs, so the list loaded at that time counts.
        if (const int chosen = GetSelRoomGroupID(); chosen != 0)
            return QString::number(chosen);
        const TZBRiyoRireki* resident = FResidents->FindRiyosya(ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        return resident != nullptr && !resident->RoomGroupID()->IsNull() ? resident->RoomGroupID()->GetNumberText()
                                                                         : QString();
    };
    env.ShowWarningLevel = [this](TZXNumber* ALevelID, const QRect& ACell, std::function<void()> AChanged) {
        ShowWarningLevelFor(ALevelID, ACell, AChanged);
    };
    env.HidePopups = [this] { HidePopups(); };
    env.CurKirokusya = &FCurKirokusyaID;
    pnlCaseKiroku->SetEnv(env);
    carerecords::TCaseListMasters masters;
    masters.States = FStates.get();
    masters.WarningLevels = FWarningLevels.get();
    masters.Relations = FRelations.get();
    masters.Users = HostUsers();
    const TZXUnyoProject* unit = gFuncParam != nullptr && gFuncParam->UnyoGroupCtrl() != nullptr
        ? gFuncParam->UnyoGroupCtrl()->FindUnyoProject(group, project)
        : nullptr;
    // The night shift range is handed over only for a project that uses one; otherwise the masters
    // keep their default.
    if (unit != nullptr && unit->IsSetNightShiftTime()->Value())
        masters.NightShift = unit->NightShiftTimeRange();
    pnlCaseKiroku->SetMasters(masters);

    LoadCaseTargets();
}

void TfrmCareKirokuKomokuView::LoadCaseTargets()
{
    // The residents of the day, or those using the project within the month or range;
    // the row of notes without resident first.
    const TZXUnyoProject* project = SelectedProject();
    const int type = project != nullptr ? ZXNumberOf(project->UnyoTypeID()) : 0;
    pnlCasePeriod->SetUnyoTypeID(type);
    const carerecords::TCasePeriod period = pnlCasePeriod->Period();
    TZXDate day;
    TZXDateRange range;
    carerecords::applyCasePeriod(period, day, range);
    FResidents->CKijunDate()->Assign(&day);
    FResidents->CTekiyoDate()->Assign(&range);
    // Everyone of the day is read by lifting the attendance narrowing, not by dropping
    // the type: the type also brings the rooms that the room-group filter needs.
    FResidents->CIsDayAll()->SetValue(carerecords::caseTargetsAllOfDay(period, type));
    FResidents->LoadFromDB();
    // Sorting comes before the row without a resident is added, so that it cannot be sorted in
    // among the names. ZXAdd appends it: with 12 residents it stands at index 12 and is then moved
    // to 0.
    FResidents->SortRiyoRireki(FSortKind);
    // The other views read the attendees of a day, without a range.
    FResidents->CTekiyoDate()->Clear();
    FResidents->CIsDayAll()->SetValue(false);
    auto* none = zx::zx_cast<TZBRiyoRireki>(FResidents->RiyoRirekiList()->ZXAdd());
    none->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("（指定なし）"));
    FResidents->RiyoRirekiList()->Move(FResidents->RiyoRirekiList()->Count() - 1, 0);
    // The reload replaced the residents, so the old selection must not be used while the list
    // loads. SelectInitialRiyosya chooses anew at the end.
    FSelRiyosya = nullptr;
    sdgKirokuTaisyosyaList->ZXLoadFromClass();
    // The counts only once the list holds the residents just read: another view may
    // have read the residents again meanwhile, leaving the list's rows freed.
    LoadCaseCounts();
    SelectInitialRiyosya();
}

void TfrmCareKirokuKomokuView::LoadCaseKiroku()
{
    TZBCaseKirokuView& view = *FCaseView;
    view.CTorokuKbn()->SetNumber(2);
    if (SelectedRange() == nullptr)
        return;
    const carerecords::TCasePeriod period = pnlCasePeriod->Period();
    carerecords::applyCasePeriod(period, *view.CTaisyoDate(), *view.CTaisyoDateRange());
    // The panel's environment is copied, given the period and put back, which keeps the callbacks
    // and keys that ShowCaseKiroku set. For a month or range SingleDay is false.
    TCaseKirokuListPanel::TEnv env = pnlCaseKiroku->Env();
    env.SingleDay = period.SingleDay();
    env.CaseDate = period.Day;
    pnlCaseKiroku->SetEnv(env);
    // Without a resident there is nothing to ask the database for. The notes are emptied and the
    // grid redrawn, so the notes of the resident left do not stay on show.
    if (FSelRiyosya == nullptr) {
        view.CaseKirokuList()->Clear();
        pnlCaseKiroku->sdgCaseKirokuList->ZXLoadFromClass();
        return;
    }
    const TZXRiyosyaID& resident = *FSelRiyosya->ZXOpenKey()->ZXRiyosyaID();
    // The row of no resident has a blank ID. The flag asks for the notes that have no resident,
    // and it is written for each resident so that it does not stay on after that row.
    view.CRiyosyaNullLoad()->SetValue(resident.RiyosyaID().trimmed().isEmpty());
    view.CRiyosya()->Assign(&resident);
    pnlCaseKiroku->Reload();
}

void TfrmCareKirokuKomokuView::LoadCaseCounts()
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr)
        return;
    TZBCaseKirokuKanriView& counts = *FCaseCounts;
    counts.ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    counts.ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    counts.CUnyoProjectID()->Assign(range->UnyoProjectID());
    // The same value and the same period as in LoadCaseKiroku, so the counts beside the residents
    // cover the kind of notes the list shows. A change in one of the two methods belongs in the
    // other as well.
    counts.CTorokuKbn()->SetNumber(2);
    carerecords::applyCasePeriod(pnlCasePeriod->Period(), *counts.CTaisyoDate(), *counts.CTaisyoDateRange());
    counts.LoadFromDB();
    sdgKirokuTaisyosyaList->RefreshCol(tcCount);
}

// Passes the picker's new day to whichever view is shown. The standard view rereads residents and
// standard values before its grid, as both depend on the day; the items are listed again because
// hidden ones may come or go. Case notes go through ShowCaseKiroku, which sets its own conditions.
void TfrmCareKirokuKomokuView::dtpKirokuDateZXChange()
{
    HidePopups();
    TZBCareKirokuView* view = View();
    if (view == nullptr)
        return;
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    // Hidden items are offered on a day they hold records, and only then.
    if (!btnCaseKiroku->isChecked())
        SetNoKirokuFlag();
    if (SelectedRange() != nullptr && tbtnKaiso->isChecked()) {
        FillKomokuList();
        FResidents->CKijunDate()->Assign(view->CKirokuDate());
        FResidents->LoadFromDB();
        FDefults->CKijunDate()->Assign(view->CKirokuDate());
        FDefults->LoadFromDB();
        sdgCareKirokuRiyosyaList->ZXLoadFromClass();
    }
    if (SelectedRange() != nullptr && btnRealTime->isChecked())
        sdgCareKirokuTimeList->ZXLoadFromClass();
    if (SelectedRange() != nullptr && tbtnRiyosyaList->isChecked())
        ShowRiyosyaView();
    if (SelectedRange() != nullptr && btnRoomGroup->isChecked())
        sdgCareKirokuRoomGroup->ZXLoadFromClass();
    if (btnCaseKiroku->isChecked())
        ShowCaseKiroku();
    UpdateDateBanner();
}

void TfrmCareKirokuKomokuView::UpdateDateBanner()
{
    // A month or a range of case records is neither past nor future.
    if (btnCaseKiroku->isChecked() && !pnlCasePeriod->Period().SingleDay()) {
        pnlCareKirokuMsg->hide();
        return;
    }
    // The text is empty when there is nothing to say about the day, and the banner is then hidden
    // instead of standing there blank.
    const QString text = carerecords::dateBannerText(rtl::today(), dateOf(dtpKirokuDate->date()));
    lblCareKirokuMsg->setText(text);
    pnlCareKirokuMsg->setVisible(!text.isEmpty());
}

void TfrmCareKirokuKomokuView::sdgCKKomokuListClick()
{
    // The schedule page chooses the item while it is shown.
    if (IsSchedulePage())
        return;
    const QTreeWidgetItem* entry = sdgCKKomokuList->currentItem();
    // With no current entry the item becomes null and the label empty. The grid load that follows
    // then clears the rows through LoadRecordsBefore.
    FSelKomoku = entry != nullptr ? static_cast<TZBCKKomoku*>(entry->data(klBunrui, Qt::UserRole).value<void*>()) : nullptr;
    lblKirokuTaisyoName->setText(FSelKomoku != nullptr ? FSelKomoku->CKKomokuName()->Text() : QString());
    sdgCareKirokuRiyosyaList->ZXLoadFromClass();
}

// Reads what the standard grid shows, ahead of its drawing. It sets the conditions from the
// present range, item, day and room group, loads the records, joins them to the residents and then
// narrows and sorts the rows. It does nothing during setup or outside the standard view.
void TfrmCareKirokuKomokuView::LoadRecordsBefore()
{
    // A popup still open works on a row and record the reload may free: it closes first.
    HidePopups();
    TZBCareKirokuView* view = View();
    if (FSettingUp || view == nullptr || !tbtnKaiso->isChecked())
        return;
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr || FSelKomoku == nullptr) {
        view->CareKirokuList()->Clear();
        FRiyosyaRows->DispCKRiyosyaList()->Clear();
        return;
    }
    ResetRecordConditions();
    view->CIsCopyToEditMember()->SetValue(true);
    view->CKirokuDate()->SetDate(dateOf(dtpKirokuDate->date()));
    view->CCKKomokuID()->Assign(FSelKomoku->CKKomokuID());
    const int roomGroup = GetSelRoomGroupID();
    if (roomGroup != 0)
        view->CRoomGroupID()->SetNumber(roomGroup);
    else
        view->CRoomGroupID()->SetIsNull(true);
    view->CUnyoID()->Assign(range->UnyoGroupID());
    view->CUnyoProjectID()->Assign(range->UnyoProjectID());
    view->ZXOpenKey()->ZXUnyoGroupID()->Assign(range->UnyoGroupID());
    view->ZXOpenKey()->ZXUnyoProjectID()->Assign(range->UnyoProjectID());
    view->LoadFromDB();
    FRiyosyaRows->BuildRows(*FResidents->RiyoRirekiList(), *view->CareKirokuList());
    if (roomGroup != 0) {
        TZXList& rows = *FRiyosyaRows->DispCKRiyosyaList();
        // The records are already narrowed to the room group, but the rows are built from the
        // residents of the whole range, so the others are removed here. Going from the end keeps
        // the indexes right: deleting row 3 of 0 to 4 moves only row 4, which has been tested.
        // Sorting follows, on what is left.
        for (int index = rows.Count() - 1; index >= 0; --index)
            if (ZXNumberOf(FRiyosyaRows->Row(index)->RoomGroupID()) != roomGroup)
                rows.Delete(index);
    }
    FRiyosyaRows->SortRows(FSortKind);
    // Has to follow the main load, because it reuses the item, day and range conditions set for it
    // and then changes some of them for its own read.
    LoadPrevDayRecords();
}

void TfrmCareKirokuKomokuView::ResetRecordConditions()
{
    // Every view sets the conditions it loads by; those another view set stay out.
    TZBCareKirokuView* view = View();
    view->ClearCondition();
    // These conditions are cleared by name in addition to ClearCondition. A view that starts using
    // a further condition has to make sure it is reset here too, or its value would narrow the
    // loads of the other views.
    view->CCKKomokuIDList()->Clear();
    view->CRoomGroupID()->Clear();
    view->CSubjectID()->Clear();
    view->CKirokuTime()->Clear();
}

void TfrmCareKirokuKomokuView::LoadPrevDayRecords()
{
    TZBCareKirokuView* view = View();
    // The day before serves the tallies of the items tallied over that day (集計範囲 2)
    // with its values alone: not its records' states, transfer targets or pictures. The
    // records of one item are not read for it when that item is tallied otherwise.
    if (!view->CCKKomokuID()->IsNull()) {
        // The setting is used only if the chosen item is the one the view loaded by. An item with
        // 集計範囲 1 ends with an empty list for the day before and no read; an item with 2, or one
        // whose setting is not found, goes on to the load.
        const TZXHanyoKomoku* general = FSelKomoku != nullptr && ZXNumberOf(FSelKomoku->CKKomokuID()) ==
                                                                     ZXNumberOf(view->CCKKomokuID())
                                            ? FSelKomoku->HanyoKomoku()
                                            : nullptr;
        if (general != nullptr && ZXNumberOf(general->SyukeiHani()) != 2) {
            view->PrevCareKirokuList()->Clear();
            return;
        }
    }
    // The conditions say what not to load, so they are turned round here and again when put back.
    // If states were loaded before, CIsNotLoadState was false, withStates is true, and !withStates
    // restores false. Without this the next load of the day itself would come without states and
    // pictures.
    const bool withStates = !view->CIsNotLoadState()->Value();
    const bool withFiles = !view->CIsNotLoadFile()->Value();
    view->CIsNotLoadState()->SetValue(true);
    view->CIsNotLoadFile()->SetValue(true);
    view->CSyukeiHani()->SetNumber(2);
    // Subtracting 1 from the date steps back one day. CSyukeiHani is set for this load alone and
    // made null after it, since the records of the day itself are not narrowed by it.
    view->LoadPrevCareKirokuList(view->CKirokuDate()->Date() - 1);
    view->CSyukeiHani()->SetIsNull(true);
    view->CIsNotLoadState()->SetValue(!withStates);
    view->CIsNotLoadFile()->SetValue(!withFiles);
}

void TfrmCareKirokuKomokuView::RefreshRecordGrid()
{
    sdgCareKirokuRiyosyaList->RefreshAllRows();
}

// An empty list means that no role is chosen, so there is nothing to narrow by. With a role chosen
// the list has exactly one string, which is empty if the role is not found. A role text that is no
// number is looked up as -1.
QStringList TfrmCareKirokuKomokuView::RoleItems() const
{
    const TZXTantoRange* range = SelectedRange();
    if (range == nullptr || cboRoleList->currentIndex() < 0 || cboRoleList->currentData().toString().isEmpty())
        return {};
    bool number = false;
    int roleID = cboRoleList->currentData().toString().toInt(&number);
    if (!number)
        roleID = -1;
    const TZXUnyoRole* role =
        FRoles->GetRole(ZXNumberOf(range->UnyoGroupID()), ZXNumberOf(range->UnyoProjectID()), roleID);
    return {role != nullptr ? role->CKKomokuIDText() : QString()};
}

// Finds the project's own room-group object for the chosen ID. The pointer belongs to the project
// and must not be freed. Null stands for no project, no chosen room group, or an ID the project
// does not have.
TObject* TfrmCareKirokuKomokuView::SelRoomGroupEntry() const
{
    const TZXUnyoProject* project = SelectedProject();
    const int roomGroupID = GetSelRoomGroupID();
    if (project == nullptr || roomGroupID == 0)
        return nullptr;
    for (int index = 0; index < project->RoomGroupList()->Count(); ++index) {
        auto* entry = static_cast<TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index));
        if (ZXNumberOf(entry->RoomGroupID()) == roomGroupID)
            return entry;
    }
    return nullptr;
}
