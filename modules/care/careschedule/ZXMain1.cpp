/*
 * Shows one day's care schedule as a grid of resident lines and stores edits as they are made. The
 * unit, role, floor and room group selectors write conditions into the schedule control, and
 * ReloadSchedule() reads the lines again from there. A click on a cell opens a popup working on
 * the line's own objects; the grid's change event then derives states and saves the line. Adding,
 * deleting and dropping go to the database first and show up through a reload, after which lines
 * are found again by row or resident. The selectors must be filled before the last unit and role
 * can be restored.
 */
#include "modules/care/careschedule/ZXMain1.h"

#include "modules/care/careschedule/CKKomokuSel.h"
#include "modules/care/careschedule/CellPopups.h"
#include "modules/care/careschedule/ItemChoices.h"
#include "modules/care/careschedule/PopupKeys.h"
#include "modules/care/careschedule/RepeatSet.h"
#include "modules/care/careschedule/ScheduleIcons.h"
#include "modules/care/careschedule/ScheduleLineSave.h"
#include "modules/care/careschedule/ScheduleTimes.h"
#include "modules/care/careschedule/UnitChoices.h"
#include "modules/care/careschedule/lists/CareJissekiPrint.h"
#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/common/CareKirokuDefult.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ValueState.h"
#include "modules/care/common/TokkiSetForm.h"
#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/reports/CareAndCaseKirokuList.h"
#include "modules/care/reports/CareListRecords.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ComboWidth.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXUnyoRole.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The drag source has to offer its data under exactly this format; eventFilter() passes a drag
// without it on to the base form.
const QString kEditDragType = QStringLiteral("application/x-tessivane-edit-drag");
const QString kSelectLine = QStringLiteral("ケアスケジュールを選択してください");
// The width of the recorder's name beside its selector.
constexpr int kRecorderNameWidth = 110;
// The lowest height of a row, and also the step by which FitRowHeights() lets a row grow for its
// states.
constexpr int kRowHeight = 28;

// Null when the host, its menu or its user is absent. Callers then neither restore nor remember
// the last unit and role, and leave the staff selection's starting point alone.
TZXUserConfig* userConfig()
{
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return nullptr;
    return gFuncParam->clMenu->User()->UserConfig();
}

TZXUnyoGroupCtrl* hostGroups()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoGroupCtrl() : nullptr;
}

// Null without a project or host; the unit handler reads that as a unit without room management
// and without a usage column.
const TZXUnyoType* typeOf(const TZXUnyoProject* AProject)
{
    if (AProject == nullptr || gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return nullptr;
    return gFuncParam->clMenu->UnyoTypeCtrl()->FindUnyoType(ZXNumberOrNone(AProject->UnyoTypeID()));
}

// The control moves into the returned holder together with its caption, so hiding the holder hides
// both. That is why the role, floor and room group selectors are shown and hidden through their
// panels and not through the combos.
QWidget* labelled(QWidget* AParent, const QString& ACaption, QWidget* AControl)
{
    auto* holder = new QWidget(AParent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(ACaption, holder));
    layout->addWidget(AControl, 1);
    AControl->setParent(holder);
    return holder;
}

// The weekday code of a date: "1" Monday ... "7" Sunday.
QString weekDayCode(TDateTime ADate)
{
    // Qt counts the days of the week from Monday as 1, so a Wednesday gives "3".
    return QString::number(rtl::toQDate(ADate).dayOfWeek());
}

// The value type of an item's records: the value class of its input component.
QString valueTypeOf(const TZBCKKomoku& AKomoku)
{
    // An item without an input component has an empty value type. The grid's change handler takes
    // that as a sign to leave the record's type as it is.
    return AKomoku.HanyoKomoku() != nullptr ? TZXKirokuKomokuValue::ClassTypeNameOf(ZXNumberOrNone(AKomoku.HanyoKomoku()->ComponentID()))
                                            : QString();
}

// The ID is what tells residents apart here: it groups neighbouring lines in the drawing, finds a
// resident again after a reload and keeps a resident from being printed twice.
QString residentOf(const TZXCustomSchedulePattern& ALine)
{
    return ALine.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

// The source line's destinations given to another line: one about a resident is about
// that line's resident and one about a room group about that line's room group; none
// has an event written at its destination yet, and the save numbers them anew.
void copyDestinationsFor(TZXFrTransInfo& ATarget, const TZXFrTransInfo& ASource, const TZXCareScheduleExec& ALine)
{
    TZXList& destinations = *ATarget.ToTransList();
    // Destinations the target already has are replaced, not added to.
    destinations.Clear();
    for (int index = 0; index < ASource.ToTransList()->Count(); ++index) {
        const TZXToTrans& from = *ASource.ToTrans(index);
        auto* copy = zx::zx_cast<TZXToTrans>(destinations.ZXAdd());
        copy->Assign(&from);
        // Assign() has just brought over the source's own keys, number and event as well. They
        // have to be cleared after it, or the copy would still point at the event written for the
        // source line.
        copy->TransKey()->Clear();
        copy->SEQ()->Clear();
        copy->FrUpdateDate()->Clear();
        TZXOpenKey& key = *copy->ZXOpenKey();
        key.ZXEventDate()->Clear();
        key.ZXEventID()->Clear();
        // A destination counts as being about a resident when its subject is 1 or the source names
        // a resident, and about a room group when its subject is 2 or the source names a room
        // group. The two tests are independent, so one destination can have both replaced by the
        // target line's values.
        const int subject = ZXNumberOf(key.ZXSubjectID());
        if (subject == 1 || !from.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
            key.ZXRiyosyaID()->Assign(ALine.ZXOpenKey()->ZXRiyosyaID());
        if (subject == 2 || !from.RoomGroupID()->IsNull())
            copy->RoomGroupID()->Assign(ALine.RoomGroupID());
    }
}

} // namespace

// Builds the widgets, then connects the grid callbacks, the edits and the form events; schedule
// data is read later by the event handlers. FRunner is constructed on *FDialogs, and members are
// initialised in the order the class declares them, so FDialogs has to be declared before FRunner.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent)
    : TfrmZXMain(AParent)
    , dlgProgress(std::make_unique<TZXProgressDialog>())
    , dlgPrintProgress(std::make_unique<TZXProgressDialog>())
    , FEnv(TZXCareScheduleEnv::FromHost())
    , FTimeEnv(TZBTimeSetEnv::FromHost())
    , FMaster(std::make_unique<TZBCareKirokuM>())
    , FRoles(std::make_unique<TZXUnyoRoleView>())
    , FStates(std::make_unique<TZXStateView>())
    , FUnits(std::make_unique<carereport::ItemUnits>())
    , FHanyoKomoku(std::make_unique<TZXHanyoKomokuView>())
    , FEditList(std::make_unique<TZXKirokuKomokuValueList>())
    , FValueStates(std::make_unique<TZXKirokuValueStateView>())
    , FRelations(std::make_unique<TZXStateRelationView>())
    , FDefults(std::make_unique<TZBCareKirokuDefultView>())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    FRunner->Install(*FPrinter);
    setObjectName(QStringLiteral("frmZXMain1"));
    setCaption(QStringLiteral("ケアスケジュール"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    resize(1180, 760);

    auto* top = new QHBoxLayout(shpFixed1);
    dtpKijuynDate = new TZXDateEdit(shpFixed1);
    dtpKijuynDate->setObjectName(QStringLiteral("dtpKijuynDate"));
    dtpKijuynDate->SetZXCaption(QStringLiteral("基準日"));
    dtpKijuynDate->SetZXCheckVisible(false);
    dtpKijuynDate->SetZXChangingSave(true);
    dtpKijuynDate->SetZXFormLinks(TZXFormLinks());
    top->addWidget(dtpKijuynDate);
    cboUnyoProject = new QComboBox(shpFixed1);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    cboUnyoProject->setMinimumWidth(180);
    top->addWidget(labelled(shpFixed1, QStringLiteral("運用事業"), cboUnyoProject));
    cboRoleList = new QComboBox(shpFixed1);
    cboRoleList->setObjectName(QStringLiteral("cboRoleList"));
    pnlRoleList = labelled(shpFixed1, QStringLiteral("役割"), cboRoleList);
    pnlRoleList->setObjectName(QStringLiteral("pnlRoleList"));
    top->addWidget(pnlRoleList);
    cboFloor = new QComboBox(shpFixed1);
    cboFloor->setObjectName(QStringLiteral("cboFloor"));
    pnlFloor = labelled(shpFixed1, QStringLiteral("ﾌﾛｱ"), cboFloor);
    pnlFloor->setObjectName(QStringLiteral("pnlFloor"));
    top->addWidget(pnlFloor);
    cboRoomGroup = new QComboBox(shpFixed1);
    cboRoomGroup->setObjectName(QStringLiteral("cboRoomGroup"));
    pnlRoomGroup = labelled(shpFixed1, QStringLiteral("居室ｸﾞ"), cboRoomGroup);
    pnlRoomGroup->setObjectName(QStringLiteral("pnlRoomGroup"));
    top->addWidget(pnlRoomGroup);
    top->addStretch(1);

    auto* work = new QVBoxLayout(shpFixed2);
    auto* filters = new QHBoxLayout;
    spbCKKomokuAdd = new QPushButton(QStringLiteral("記録項目一覧から追加"), shpFixed2);
    spbCKKomokuAdd->setObjectName(QStringLiteral("spbCKKomokuAdd"));
    filters->addWidget(spbCKKomokuAdd);
    cboKirokuKomoku = new TZXComboBoxEdit(shpFixed2);
    cboKirokuKomoku->setObjectName(QStringLiteral("cboKirokuKomoku"));
    cboKirokuKomoku->SetZXCaption(QStringLiteral("記録項目"));
    cboKirokuKomoku->ZXIsUnSelect = true;
    cboKirokuKomoku->SetZXChangingSave(true);
    cboKirokuKomoku->SetZXFormLinks(TZXFormLinks());
    cboKirokuKomoku->setMinimumWidth(180);
    filters->addWidget(cboKirokuKomoku);
    cboSort = new TZXComboBoxEditA(shpFixed2);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->SetZXCaption(QStringLiteral("表示順"));
    cboSort->SetZXChangingSave(true);
    cboSort->SetZXFormLinks(TZXFormLinks());
    filters->addWidget(cboSort);
    cboDispNyuinRiyosya = new TZXComboBoxEditA(shpFixed2);
    cboDispNyuinRiyosya->setObjectName(QStringLiteral("cboDispNyuinRiyosya"));
    cboDispNyuinRiyosya->SetZXCaption(QStringLiteral("入院・外泊"));
    cboDispNyuinRiyosya->SetZXChangingSave(true);
    cboDispNyuinRiyosya->SetZXFormLinks(TZXFormLinks());
    // Its entries come after the layout: it grows to show the longest whole.
    zxforms::keepWideEnoughForEntries(*cboDispNyuinRiyosya->GetComboBox());
    filters->addWidget(cboDispNyuinRiyosya);
    // The recorder a value is stored with when its line has none: a click on the name
    // chooses a staff member, the clear button leaves lines without one.
    auto* recorder = new QWidget(shpFixed2);
    recorder->setObjectName(QStringLiteral("pnlKirokusya"));
    auto* recorderRow = new QHBoxLayout(recorder);
    recorderRow->setContentsMargins(0, 0, 0, 0);
    recorderRow->setSpacing(0);
    recorderRow->addWidget(new QLabel(QStringLiteral("記録者"), recorder));
    // Leaves 4 + 110 pixels free between the caption and the selector. The selector's negative
    // name offset below places the staff name in that gap, so both uses of the width must stay
    // equal.
    recorderRow->addSpacing(4 + kRecorderNameWidth);
    selKirokusyaID = new TZXSyokuinSel(recorder);
    selKirokusyaID->setObjectName(QStringLiteral("selKirokusyaID"));
    selKirokusyaID->SetZXNameLeft(-kRecorderNameWidth);
    selKirokusyaID->SetZXFormLinks(TZXFormLinks());
    // The module is asked for when the selection screen is opened, not while the form is being
    // built.
    selKirokusyaID->SelectionScreen = [](TZXSelectionCall& ACall) {
        selectionScreenThrough(ZXModuleRuntime().Module())(ACall);
    };
    // The selector works on the form's own field. The same field is handed to the input popup and
    // to SaveLine(), so a new choice here applies to the next value stored without further
    // copying.
    selKirokusyaID->SetSyokuinID(&FKirokusyaID);
    recorderRow->addWidget(selKirokusyaID);
    recorder->setFixedHeight(selKirokusyaID->ZXBtnHeight() + 4);
    filters->addWidget(recorder);
    filters->addStretch(1);
    work->addLayout(filters);

    sdgCareScheduleDayList = new TZXMultiGrid(shpFixed2);
    sdgCareScheduleDayList->setObjectName(QStringLiteral("sdgCareScheduleDayList"));
    sdgCareScheduleDayList->SetZXColCount(ColCount);
    sdgCareScheduleDayList->ZXFixedCols = 4;
    sdgCareScheduleDayList->ZXAutoNumber = false;
    sdgCareScheduleDayList->SetZXMultiButtons(TZXMultiButtons{});
    sdgCareScheduleDayList->SetZXDragDirection(ddTo);
    sdgCareScheduleDayList->SetZXFormLinks(TZXFormLinks());
    sdgCareScheduleDayList->ZXNotSelfChange = true;
    // Drops on the grid are taken in eventFilter(), which compares the watched object with this
    // grid; without the filter a dragged item would never reach the drop handler.
    sdgCareScheduleDayList->installEventFilter(this);
    work->addWidget(sdgCareScheduleDayList, 1);

    // The button strip keeps the base form's layout; the screen's buttons join it.
    auto* bottom = qobject_cast<QBoxLayout*>(shpFixed3->layout());
    if (bottom == nullptr)
        bottom = new QHBoxLayout(shpFixed3);
    spbRunSelectCtrl = new QPushButton(QStringLiteral("処理メニュー"), shpFixed3);
    spbRunSelectCtrl->setObjectName(QStringLiteral("spbRunSelectCtrl"));
    popRunSelect = new QMenu(spbRunSelectCtrl);
    spbRunSelectCtrl->setMenu(popRunSelect);
    spbPatternCtrl = new QPushButton(QStringLiteral("管理"), shpFixed3);
    spbPatternCtrl->setObjectName(QStringLiteral("spbPatternCtrl"));
    btnNewData = new QPushButton(QStringLiteral("新しく記録する"), shpFixed3);
    btnNewData->setObjectName(QStringLiteral("btnNewData"));
    btnDeleteData = new QPushButton(QStringLiteral("記録を削除する"), shpFixed3);
    btnDeleteData->setObjectName(QStringLiteral("btnDeleteData"));
    dlgProgress->Title = QStringLiteral("一括設定");
    dlgProgress->ZXCancelMsg = true;
    // A list half printed is printed again whole: printing runs to its end.
    dlgPrintProgress->ZXCancelBtnVisible = false;
    for (QWidget* button : std::initializer_list<QWidget*>{spbRunSelectCtrl, spbPatternCtrl, btnNewData, btnDeleteData})
        bottom->addWidget(button);
    bottom->addStretch(1);
    if (btnPreview != nullptr)
        btnPreview->hide();
    // Every edit is stored at once: the screen has no save button.
    btnSave->hide();
    // Closing the screen returns to the host.
    btnClose->setParent(shpFixed3);
    bottom->addWidget(btnClose);

    // The column number indexes the table directly, so the table's order has to follow the column
    // constants, and a new column needs an entry at the same place. The room mode and the usage
    // column flag are read when the grid asks, which lets a change of unit alter the columns.
    sdgCareScheduleDayList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const std::pair<const char*, int> columns[ColCount] = {
            {"", 30},         {"居室", 35},         {"利用者名", 90}, {"区分", 35},
            {"開始\r\n時間", 40}, {"終了\r\n時間", 40}, {"所要\r\n時間", 40}, {"記録項目", 90},
            {"記録値", 95},    {"特記事項等", 130},  {"状態（転送先）", 85}, {"記録者", 100}};
        ASet.Title = QString::fromUtf8(columns[ACol].first);
        ASet.Width = columns[ACol].second;
        ASet.AutoRowHeight = false;
        switch (ACol) {
        case colCheck:
            ASet.ColKind = ckCheck;
            ASet.KeepCheck = true;
            break;
        case colRoom:
            // Units without room management have no room column, and CellText() gives an empty
            // room for them as well.
            ASet.ColKind = FRoomMode ? ckText : ckNo;
            break;
        case colRiyoKbn:
            if (!FShowRiyoKbn)
                ASet.Width = 0;
            break;
        case colName:
        case colKomoku:
        case colState:
            // These three are painted by DrawCell(): the name once per resident, the item with its
            // repeat icon and the states as small frames. CellText() still supplies their plain
            // text.
            ASet.ColKind = ckCustom;
            break;
        default:
            break;
        }
        if (ACol == colSyoyoTime)
            ASet.EditFormClass = [] { return std::make_unique<TfrmSetSyoyoTime>(); };
        if (ACol == colKomoku)
            ASet.EditFormClass = [] { return std::make_unique<TfrmSetCKKomoku>(); };
    };
    sdgCareScheduleDayList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                 bool&) {
        if (const auto* line = zx::zx_cast<TZXCareScheduleExec>(AObject))
            AText = CellText(ACol, *line);
    };
    // Without a filter every schedule line is shown; with one, a line needs exactly the chosen
    // item number. The filter works on lines already loaded, so changing it needs no database
    // access.
    sdgCareScheduleDayList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* line = zx::zx_cast<TZXCareScheduleExec>(AObject);
        AVisible = line != nullptr &&
                   (FKirokuKomokuFilter.IsNull() || ZXNumberOrNone(line->LinkCKKomokuID()) == FKirokuKomokuFilter.Number());
    };
    sdgCareScheduleDayList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol,
                                                    int ARow, const QRect& ARect, TObject* AObject) {
        if (auto* line = zx::zx_cast<TZXCareScheduleExec>(AObject))
            DrawCell(ACanvas, ACol, ARow, ARect, *line);
    };
    sdgCareScheduleDayList->OnZXAfterDrawEx = [this](TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                     int ACol, int ARow, const QRect& ARect, TObject* AObject,
                                                     QStyle::State AState) {
        if (const auto* line = zx::zx_cast<TZXCareScheduleExec>(AObject); line != nullptr && ACol <= colRiyoKbn) {
            // The colour the cell was filled with.
            QColor background = AGrid.model()->index(ARow - 1, ACol).data(Qt::BackgroundRole).value<QColor>();
            // The border is later painted over in this colour, so it must match what is on screen:
            // the highlight for a selected cell, else the cell's own colour, else the palette's
            // base.
            if (AState.testFlag(QStyle::State_Selected) && !AMulti.ZXUndrawSelect())
                background = AGrid.palette().color(QPalette::Highlight);
            else if (!background.isValid())
                background = AGrid.palette().color(QPalette::Base);
            DrawResidentGroup(ACanvas, ARect, background, *line);
        }
    };
    sdgCareScheduleDayList->OnZXEditFormShowBefore = [this](TZXMultiGrid&, int ACol, int, TZXColSet&, TObject*,
                                                            TZXEditFormClass& AFormClass, TZXShowParam&,
                                                            bool& ACancel) {
        // Without a selected line there is nothing the editor could write to, so it is not opened.
        if (SelectedLine() == nullptr) {
            ACancel = true;
            return;
        }
        if (ACol == colKomoku) {
            // Replaces the editor factory from the column setup with one that hands over the
            // unit's item master. The master belongs to the form and is reloaded in place, so the
            // plain pointer stays good for as long as the form exists.
            TZBCareKirokuM* master = FMaster.get();
            AFormClass = [master] {
                auto form = std::make_unique<TfrmSetCKKomoku>();
                form->SetItemMaster(master);
                return form;
            };
        }
    };
    sdgCareScheduleDayList->OnZXCellMouseDown = [this](Qt::MouseButton AButton, int ACol, int ARow, TObject*,
                                                       bool&) {
        if (AButton == Qt::LeftButton)
            sdgCareScheduleDayListZXCellMouseDown(ACol, ARow);
    };
    sdgCareScheduleDayList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { sdgCareScheduleDayListZXChange(); };

    careschedule::BindItemCombo(*cboKirokuKomoku);
    cboKirokuKomoku->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboKirokuKomokuZXChange(); };
    cboSort->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ReloadSchedule(); };
    cboDispNyuinRiyosya->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ReloadSchedule(); };
    dtpKijuynDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpKijuynDateZXChange(); };
    selKirokusyaID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selKirokusyaIDZXChange(); };

    // Qt emits activated only when the user makes a choice, so filling a combo or selecting in
    // code starts none of these handlers. Code that changes a combo calls the handler itself, with
    // false where no reload is wanted.
    connect(cboUnyoProject, &QComboBox::activated, this, [this] { cboUnyoProjectZXChange(true); });
    connect(cboRoleList, &QComboBox::activated, this, [this] { cboRoleListZXChange(true); });
    connect(cboFloor, &QComboBox::activated, this, [this] { cboFloorZXChange(); });
    connect(cboRoomGroup, &QComboBox::activated, this, [this] { cboRoomGroupZXChange(); });
    connect(spbCKKomokuAdd, &QPushButton::clicked, this, [this] { spbCKKomokuAddClick(); });
    connect(spbPatternCtrl, &QPushButton::clicked, this, [this] { spbPatternCtrlClick(); });
    connect(btnNewData, &QPushButton::clicked, this, [this] { btnNewDataClick(); });
    connect(btnDeleteData, &QPushButton::clicked, this, [this] { btnDeleteDataClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadDBBefore = [this](QObject*) { ZXFormSetLoadDBBefore(); };
}

// The popups' links point to lines and their callbacks to this form, so they are hidden while the
// members are still alive.
TfrmZXMain1::~TfrmZXMain1()
{
    HidePopups();
}

// The popups receive the time environment when they are first created and are then reused, and the
// item window receives its environment when it is opened. Call this before the user can open
// either.
void TfrmZXMain1::SetEnv(TZXCareScheduleEnv AEnv, TZBTimeSetEnv ATimeEnv)
{
    FEnv = std::move(AEnv);
    FTimeEnv = std::move(ATimeEnv);
}

// A null result means there is no schedule to work on; the handlers that test for it simply stop
// there.
TZXCareScheduleCtrl* TfrmZXMain1::Ctrl() const
{
    return zx::zx_cast<TZXCareScheduleCtrl>(ZXTarget);
}

// Takes a grid row, counted from 1 below the title; code holding a model index has to add 1 first.
// A row without a schedule line gives null.
TZXCareScheduleExec* TfrmZXMain1::LineAt(int ARow) const
{
    return zx::zx_cast<TZXCareScheduleExec>(sdgCareScheduleDayList->GetRowObject(ARow));
}

TZXCareScheduleExec* TfrmZXMain1::SelectedLine() const
{
    return LineAt(sdgCareScheduleDayList->Grid().Row());
}

int TfrmZXMain1::RowOf(const TZXCareScheduleExec* ALine) const
{
    // Grid rows with lines start at 1, so 0 can stand for "no such line"; SelectLine() relies on
    // that.
    return ALine != nullptr ? sdgCareScheduleDayList->RowOf(ALine) : 0;
}

// Sets the field and the label itself, so it can be used without the staff selection screen. A
// blank name shows the "not chosen" text although the ID is set.
void TfrmZXMain1::SetKirokusya(int ASyokuinID, const QString& AName)
{
    FKirokusyaID.SetSyokuinID(ASyokuinID);
    FKirokusyaID.SetSyokuinName(AName);
    const QString name = AName.trimmed();
    selKirokusyaID->NameLabel()->setText(name.isEmpty() ? QString::fromUtf16(TZXSyokuinSel::NotChosen) : name);
}

void TfrmZXMain1::selKirokusyaIDZXChange()
{
    // The selector's value has to reach FKirokusyaID first, since the test below reads that field.
    // After a clear the ID is negative, and it is turned into a real null so that code handed this
    // field does not take -1 for a staff member.
    selKirokusyaID->ZXSaveToClass();
    // Cleared: no recorder at all, so that no line takes one from the screen.
    if (!FKirokusyaID.IsNull() && FKirokusyaID.SyokuinID() < 0)
        FKirokusyaID.SetIsNull(true);
}

// ---- opening ---------------------------------------------------------------------------

void TfrmZXMain1::ZXFormSetInitialize()
{
    // While this flag is set SaveUserUnit() does nothing, so setting up the selectors cannot
    // overwrite the unit and role remembered for the user.
    FSettingUp = true;
    FRoomMode = false;
    FUnits->Load();
    FHanyoKomoku->LoadFromDB();
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // The states are read with the schedule's key. Their number later decides whether the state
    // column opens a popup, whether the keys stop at it and which buttons the input popup offers.
    FStates->ZXOpenKey()->Assign(ctrl->ZXOpenKey());
    FStates->LoadFromDB();
    dtpKijuynDate->SetZXObject(ctrl->CDate());
    careschedule::FillUnits(*cboUnyoProject);
    // The grid is linked to the control's own line list. A later reload therefore only has to
    // refill that list and let the grid read it again.
    sdgCareScheduleDayList->LinkList(ctrl->ExecList());
    // A recorder set before this point is kept. Otherwise the staff member known to the host is
    // used, where the number 0 means there is none.
    if (FKirokusyaID.IsNull() && gFuncParam != nullptr && gFuncParam->inSyokuinCD != 0)
        SetKirokusya(gFuncParam->inSyokuinCD, gFuncParam->stSyokuinName);
    // The codes offered here must include the defaults set in ZXFormSetLoadDBBefore(), 3 for the
    // order and "1" for absent residents, or the combos would have no entry for them.
    cboSort->AddItem(QStringLiteral("3"), QStringLiteral("居室"));
    cboSort->AddItem(QStringLiteral("1"), QStringLiteral("フリガナ"));
    cboSort->SetCodeValue(ctrl->CSortKbn());
    cboDispNyuinRiyosya->AddItem(QStringLiteral("1"), QStringLiteral("表示しない"));
    cboDispNyuinRiyosya->AddItem(QStringLiteral("2"), QStringLiteral("表示する"));
    cboDispNyuinRiyosya->SetCodeValue(ctrl->CIdoKbn());
    // The combo writes the chosen item into FKirokuKomokuFilter, the field the grid's visibility
    // callback reads.
    cboKirokuKomoku->ZXAssign(FMaster->CKKomokuList(), &FKirokuKomokuFilter);

    popRunSelect->clear();
    const auto addRun = [this](const QString& ACode, const QString& ACaption) {
        QAction* action = popRunSelect->addAction(ACaption);
        // The code stays attached to the menu entry because RunCaption() finds the entry by it
        // again to title the print progress.
        action->setData(ACode);
        connect(action, &QAction::triggered, this, [this, ACode] { spbRunSelectCtrlZXRun(ACode); });
    };
    addRun(kRunBulkSet, QStringLiteral("【一括設定】選択セルの値を選択セル以下に一括設定"));
    popRunSelect->addSeparator();
    addRun(kRunMonthList, QStringLiteral("【帳票】月報"));
    addRun(kRunYearList, QStringLiteral("【帳票】年報"));
    addRun(kRunRiyosyaList, QStringLiteral("【帳票】利用者記録"));
    addRun(kRunRiyosyaTokkiList, QStringLiteral("【帳票】利用者記録（特記）"));
    FSettingUp = false;
}

// Fills the conditions still empty, then puts the user's last unit and role back. Both change
// handlers are called with false, so they set conditions and load the unit's settings but start no
// schedule reload from here.
void TfrmZXMain1::ZXFormSetLoadDBBefore()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // The schedule is laid out by resident, on today when no day is given.
    ctrl->CIsRiyosyaList()->SetValue(true);
    // Only missing values are filled in, so a day, order or absence setting given from outside is
    // kept.
    if (ctrl->CDate()->IsNull())
        ctrl->CDate()->SetDate(rtl::today());
    if (ctrl->CSortKbn()->IsNull())
        ctrl->CSortKbn()->SetNumber(3);
    if (ctrl->CIdoKbn()->Text().isEmpty())
        ctrl->CIdoKbn()->SetText(QStringLiteral("1"));
    if (cboUnyoProject->count() == 0)
        return;
    // The role is only noted here. Handling the unit refills the role combo and resets it to its
    // empty code, so a role selected before that would be lost.
    QString lastRole;
    if (const TZXUserConfig* config = userConfig()) {
        // When the remembered unit is no longer among the user's units, SelectUnit() changes
        // nothing and the first entry stays selected.
        if (!config->LastUnyoProjectID()->IsNull())
            careschedule::SelectUnit(*cboUnyoProject, ZXNumberOrNone(config->LastUnyoGroupID()),
                                     ZXNumberOrNone(config->LastUnyoProjectID()));
        if (!config->LastRoleID()->IsNull())
            lastRole = QString::number(config->LastRoleID()->Number());
    }
    // The unit handler passes through a state without a role and ends in SaveUserUnit(). Without
    // this flag that state would be stored over the role about to be restored.
    FSettingUp = true;
    cboUnyoProjectZXChange(false);
    if (!lastRole.isEmpty() && careschedule::SelectRole(*cboRoleList, lastRole))
        cboRoleListZXChange(false);
    FSettingUp = false;
}

// Null without a valid selection, without a host, or when the host does not know the unit; callers
// then work with no room groups and no report entries.
const TZXUnyoProject* TfrmZXMain1::SelectedProject() const
{
    const careschedule::TUnitChoice unit = careschedule::SelectedUnit(*cboUnyoProject);
    TZXUnyoGroupCtrl* groups = hostGroups();
    return unit.IsValid() && groups != nullptr ? groups->FindUnyoProject(unit.UnyoGroupID, unit.UnyoProjectID)
                                               : nullptr;
}

QString TfrmZXMain1::RoleCode() const
{
    // isHidden() tells whether the panel itself was hidden, whatever the state of the window.
    // isVisible() would also be false before the form is first shown, and the role would be lost
    // while opening.
    return pnlRoleList->isHidden() ? QString() : careschedule::SelectedRole(*cboRoleList);
}

// Moves the whole screen to the selected unit. The control's key is set first because the value
// rules, relations and defaults are loaded with it. Roles, room selectors, items and rules follow,
// and the schedule is reloaded last, once all its conditions belong to the new unit. AByUser is
// false while the form opens.
void TfrmZXMain1::cboUnyoProjectZXChange(bool AByUser)
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    const careschedule::TUnitChoice unit = careschedule::SelectedUnit(*cboUnyoProject);
    if (ctrl == nullptr || !unit.IsValid())
        return;
    HidePopups();
    ctrl->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(unit.UnyoGroupID);
    ctrl->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(unit.UnyoProjectID);
    const TZXUnyoProject* project = SelectedProject();

    const bool hasRoles = careschedule::FillRoles(*cboRoleList, *FRoles, unit.UnyoGroupID, unit.UnyoProjectID);
    pnlRoleList->setVisible(hasRoles);
    // FillRoles() blocks the combo's signals, so the handler is called directly. The combo now
    // stands on its empty code or is hidden, and the role condition of the former unit is thereby
    // removed from the control.
    cboRoleListZXChange(false);

    const TZXUnyoType* type = typeOf(project);
    FRoomMode = type != nullptr && type->IsRoomManagement()->Value();
    // A single usage class would put the same text on all lines, so the column gets a width only
    // from two classes on.
    FShowRiyoKbn = type != nullptr && type->RiyoKbnList()->Count() > 1;
    // With one room group or none there is nothing to choose, and both selectors stay hidden.
    const bool roomSelectors = FRoomMode && project != nullptr && project->RoomGroupList()->Count() > 1;
    // The panels must be switched before FillRoomGroups() runs, since it offers no groups while
    // the room group panel is hidden.
    pnlFloor->setVisible(roomSelectors);
    pnlRoomGroup->setVisible(roomSelectors);
    // Floor and room group numbers of the former unit mean nothing in the new one and would filter
    // the schedule wrongly.
    ctrl->CFloor()->SetIsNull(true);
    ctrl->CRoomGroupID()->SetIsNull(true);
    {
        const QSignalBlocker blocker(cboFloor);
        cboFloor->clear();
        // The blank first entry stands for no restriction. The handlers recognise it by its index
        // 0, not by its data, so it has to stay in front.
        cboFloor->addItem(QString(), -1);
        if (roomSelectors)
            for (int index = 0; index < project->V_FloorList()->Count(); ++index) {
                const auto* floor = static_cast<const TZXCodeName*>(project->V_FloorList()->Items(index));
                cboFloor->addItem(floor->Name()->Text(), floor->Code()->Text().toInt());
            }
        cboFloor->setCurrentIndex(0);
    }
    FillRoomGroups();

    // The item master keeps a key of its own, which has to name the new unit before the load.
    FMaster->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(unit.UnyoGroupID);
    FMaster->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(unit.UnyoProjectID);
    LoadMaster();
    // The rules that turn a value into states and destinations.
    FValueStates->ZXOpenKey()->Assign(ctrl->ZXOpenKey());
    FValueStates->LoadFromDB();
    FRelations->ZXOpenKey()->Assign(ctrl->ZXOpenKey());
    FRelations->LoadFromDB();
    LoadDefaults();
    SaveUserUnit();
    if (AByUser)
        ReloadSchedule();
}

// Passes the role on to the schedule control and to the item master, which each keep it as their
// own condition. No role is stored as null and not as the 0 that converting an empty text would
// give, because 0 would be taken for a role number.
void TfrmZXMain1::cboRoleListZXChange(bool AByUser)
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    const QString role = RoleCode();
    if (role.isEmpty())
        ctrl->CRoleID()->SetIsNull(true);
    else
        ctrl->CRoleID()->SetNumber(role.toInt());
    if (AByUser)
        ReloadSchedule();
    if (role.isEmpty())
        FMaster->CRoleID()->SetIsNull(true);
    else
        FMaster->CRoleID()->SetNumber(role.toInt());
    // Before the first unit is handled the master has no key to load by; the unit handler sets the
    // key and loads it then.
    if (!FMaster->ZXOpenKey()->ZXUnyoProjectID()->IsNull())
        LoadMaster();
    SaveUserUnit();
}

// Loads the items and then applies the display check to them for a single day, the schedule's date
// being passed as both start and end. The result depends on that date, which is why the date
// handler calls this again. The check has to follow each load, as it works on the loaded list.
void TfrmZXMain1::LoadMaster()
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    FMaster->LoadFromDB();
    if (ctrl != nullptr)
        pCheckNotDispCKKomoku(*FMaster, ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                              ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), ctrl->CDate()->Date(),
                              ctrl->CDate()->Date());
    RefreshKomokuFilter();
}

// The combo reads its entries again, and the grid is repainted because value cells get their text
// through the items of FMaster.
void TfrmZXMain1::RefreshKomokuFilter()
{
    cboKirokuKomoku->ReloadItems();
    sdgCareScheduleDayList->Grid().viewport()->update();
}

void TfrmZXMain1::SaveUserUnit()
{
    TZXUserConfig* config = userConfig();
    const careschedule::TUnitChoice unit = careschedule::SelectedUnit(*cboUnyoProject);
    // Nothing is stored without a user, without a valid unit or while the form sets itself up. The
    // handlers can therefore call this at their end without checking how they were started.
    if (config == nullptr || !unit.IsValid() || FSettingUp)
        return;
    config->LastUnyoGroupID()->SetNumber(unit.UnyoGroupID);
    config->LastUnyoProjectID()->SetNumber(unit.UnyoProjectID);
    const QString role = RoleCode();
    // Null records that no role was chosen; on the next opening the role combo then stays on its
    // empty code.
    if (role.isEmpty())
        config->LastRoleID()->SetIsNull(true);
    else
        config->LastRoleID()->SetNumber(role.toInt());
    zxrecords::RunInTransaction([config] { return config->SaveToDB(); });
}

void TfrmZXMain1::FillRoomGroups()
{
    const TZXUnyoProject* project = SelectedProject();
    const QSignalBlocker blocker(cboRoomGroup);
    cboRoomGroup->clear();
    cboRoomGroup->addItem(QString(), -1);
    // The blank entry gives -1, which switches the floor test below off. With floor 2 chosen, only
    // groups whose floor number is 2 are offered.
    const int floor = cboFloor->currentIndex() > 0 ? cboFloor->currentData().toInt() : -1;
    // While the panel is hidden the combo holds just its blank entry, so that no group can be in
    // effect unseen.
    if (project != nullptr && !pnlRoomGroup->isHidden())
        for (int index = 0; index < project->RoomGroupList()->Count(); ++index) {
            const auto* group = static_cast<const TZXUnyoRoomGroup*>(project->RoomGroupList()->Items(index));
            // Only the room groups of the chosen floor are offered.
            if (floor >= 0 && ZXNumberOrNone(group->FloorNumber()) != floor)
                continue;
            cboRoomGroup->addItem(group->RoomGroupName()->Text(), ZXNumberOrNone(group->RoomGroupID()));
        }
    cboRoomGroup->setCurrentIndex(0);
}

void TfrmZXMain1::cboFloorZXChange()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    if (cboFloor->currentIndex() > 0)
        ctrl->CFloor()->SetNumber(cboFloor->currentData().toInt());
    else
        ctrl->CFloor()->SetIsNull(true);
    FillRoomGroups();
    // Refilling has put the room group combo back on its blank entry without a signal. The
    // condition has to follow, or the schedule would stay limited to a group that no longer
    // appears as chosen.
    ctrl->CRoomGroupID()->SetIsNull(true);
    ReloadSchedule();
}

void TfrmZXMain1::cboRoomGroupZXChange()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // Index 0 is the blank entry and removes the condition instead of storing its -1.
    if (cboRoomGroup->currentIndex() > 0)
        ctrl->CRoomGroupID()->SetNumber(cboRoomGroup->currentData().toInt());
    else
        ctrl->CRoomGroupID()->SetIsNull(true);
    ReloadSchedule();
}

void TfrmZXMain1::cboKirokuKomokuZXChange()
{
    // The filter only decides which of the loaded lines are visible, so the grid reads its list
    // again and the database is left alone.
    sdgCareScheduleDayList->ZXLoadFromClass();
}

void TfrmZXMain1::dtpKijuynDateZXChange()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // Items and standard values both depend on the day, so they are loaded before the schedule
    // that is shown with them.
    LoadMaster();
    LoadDefaults();
    ReloadSchedule();
    // The item window lists items for a day too. It is brought to the new date only once its own
    // list has been loaded.
    if (FSelWindow && FSelWindow->IsMasterLoaded())
        FSelWindow->RefreshForDate(ctrl->CDate()->Date());
}

// Loads the standard values for the control's unit and day. ShowInputPopup() later picks one from
// them by resident and item, so this has to run again whenever the unit or the date changes.
void TfrmZXMain1::LoadDefaults()
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    FDefults->ZXOpenKey()->ZXUnyoGroupID()->Assign(ctrl->ZXOpenKey()->ZXUnyoGroupID());
    FDefults->ZXOpenKey()->ZXUnyoProjectID()->Assign(ctrl->ZXOpenKey()->ZXUnyoProjectID());
    FDefults->CKijunDate()->Assign(ctrl->CDate());
    FDefults->LoadFromDB();
}

void TfrmZXMain1::ReloadSchedule()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // The popups and the open cell editor work on fields of the present lines. Both have to be
    // closed before the load, which may replace those lines. Row heights come last because they
    // are measured from the lines the grid has just taken over.
    HidePopups();
    sdgCareScheduleDayList->ClosePopupEditForm();
    ctrl->LoadFromDB();
    sdgCareScheduleDayList->ZXLoadFromClass();
    FitRowHeights();
}

void TfrmZXMain1::FitRowHeights()
{
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const QFontMetrics metrics(grid.font());
    // This must match the space DrawCell() leaves for the item name: 2 pixels on either side and
    // the width of the repeat icon. The icon is subtracted for all lines, repeating or not, and
    // the result never falls below 1.
    const int itemWidth = std::max(1, grid.columnWidth(colKomoku) - 4 - careschedule::RepeatIcon().width());
    for (int row = 1; row <= sdgCareScheduleDayList->RowObjectCount(); ++row) {
        const TZXCareScheduleExec* line = LineAt(row);
        // A height of 0 belongs to a row that is not shown; giving it a height would make it
        // appear.
        if (line == nullptr || grid.RowHeights(row) <= 0)
            continue;
        // The item's name fits its cell; five states or more take a row of frames per four.
        const int name = metrics.boundingRect(QRect(0, 0, itemWidth, 1000), Qt::TextWordWrap,
                                              line->ScheduleItemName()->Text()).height() + 8;
        const int states = static_cast<int>(ShownStates(*line->CareKiroku()).size());
        // The division is by whole numbers: 4 states need 28 pixels, 5 to 7 states 28 + 28 = 56,
        // and 8 states 28 + 56 = 84.
        const int stateRows = states >= 5 ? kRowHeight + kRowHeight * (states / 4) : kRowHeight;
        grid.SetRowHeights(row, std::max({kRowHeight, name, careschedule::RepeatIcon().height(), stateRows}));
    }
}

void TfrmZXMain1::SelectLine(const TZXCareScheduleExec* ALine)
{
    const int row = RowOf(ALine);
    // A null line, or one the grid does not hold, gives row 0 and leaves the selection as it was.
    if (row > 0) {
        sdgCareScheduleDayList->Grid().SetRow(row);
        sdgCareScheduleDayList->SelectRow(row, false);
    }
}

void TfrmZXMain1::SelectResidentLast(const QString& ARiyosyaID)
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // The resident is looked up in the control again by ID, because a line pointer taken before a
    // reload may no longer be valid.
    SelectLine(ctrl->GetRiyosyaExec(ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                                    ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), ARiyosyaID));
}

// ---- cells -----------------------------------------------------------------------------

TZBCKKomoku* TfrmZXMain1::KomokuOf(const TZXCareScheduleExec& ALine) const
{
    // Null for a line without an item, and also when the item is missing from FMaster, which is
    // loaded for the present unit and role. The value cell is then blank and the input popup does
    // not open.
    return ALine.LinkCKKomokuID()->IsNull() ? nullptr : FMaster->GetCKKomokuByID(ALine.LinkCKKomokuID()->Number());
}

// Gives the text of a cell for the grid, for the drawn resident name and for the messages shown
// while printing or setting in bulk. It only reads, so it can be called at any time while the line
// exists.
QString TfrmZXMain1::CellText(int ACol, const TZXCareScheduleExec& ALine) const
{
    const TZXDateTimeRange& span = *ALine.ZXTimePattern()->TimeSpan();
    const TZBCareKiroku& record = *ALine.CareKiroku();
    switch (ACol) {
    case colRoom:
        return FRoomMode ? ALine.RoomName()->Text() : QString();
    case colName:
        return ALine.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    case colRiyoKbn:
        return ALine.RiyoKbnName()->Text();
    case colStartTime:
        return careschedule::TimeCellText(*span.From()->Time());
    case colEndTime:
        return careschedule::TimeCellText(*span.To()->Time());
    case colSyoyoTime:
        return careschedule::DurationCellText(span);
    case colKomoku:
        return ALine.ScheduleItemName()->Text();
    case colValue: {
        const TZBCKKomoku* komoku = KomokuOf(ALine);
        // A value not yet recorded leaves the cell blank instead of being formatted by the item.
        if (komoku == nullptr || record.IsValueNull())
            return QString();
        return komoku->DispText(&record, FUnits->Of(*komoku));
    }
    case colTokki:
        return record.Tokki()->Text();
    case colState: {
        QStringList names;
        for (const TZXState* state : ShownStates(record))
            names << state->StateName()->Text();
        return names.join(QLatin1Char(','));
    }
    case colKirokusya:
        return record.KirokusyaID()->SyokuinName();
    default:
        return QString();
    }
}

// Matches the record's states to the unit's list and returns the unit's objects, in the record's
// order. A state the unit does not list is left out. FitRowHeights() and DrawCell() both use this
// result, so the space reserved and the frames drawn agree. The pointers belong to FStates and
// must not be kept beyond its next load.
std::vector<const TZXState*> TfrmZXMain1::ShownStates(const TZBCareKiroku& ARecord) const
{
    std::vector<const TZXState*> shown;
    for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
        const int id = ZXNumberOrNone(static_cast<const TZXState*>(ARecord.StateList()->Items(index))->StateID());
        for (int s = 0; s < FStates->StateList()->Count(); ++s)
            if (ZXNumberOrNone(FStates->State(s)->StateID()) == id) {
                shown.push_back(FStates->State(s));
                break;
            }
    }
    return shown;
}

void TfrmZXMain1::DrawCell(QPainter& ACanvas, int ACol, int ARow, const QRect& ARect, TZXCareScheduleExec& ALine)
{
    // The branches change pen and font, and the grid goes on painting with the same painter, so
    // its state is saved here and restored at the end.
    ACanvas.save();
    ACanvas.setPen(Qt::black);
    const QRect inner = ARect.adjusted(2, 2, -2, -2);
    if (ACol == colName) {
        // A resident's name stands on the first of his lines only.
        const TZXCareScheduleExec* previous = ListNeighbour(ALine, -1);
        if (previous == nullptr || residentOf(*previous) != residentOf(ALine)) {
            ACanvas.drawText(inner, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, CellText(colName, ALine));
            const QString ido = ALine.GetIdoStatusText();
            if (!ido.isEmpty()) {
                QFont font = ACanvas.font();
                font.setPointSize(8);
                ACanvas.setFont(font);
                ACanvas.setPen(QColor(0xFF, 0x80, 0x80));
                // The absence text goes into the lower half of the cell, aligned right, so that it
                // keeps clear of the start of the name above it.
                ACanvas.drawText(QRect(inner.left(), ARect.center().y() + 3, inner.width(),
                                       ARect.bottom() - ARect.center().y() - 3),
                                 Qt::TextWordWrap | Qt::AlignRight | Qt::AlignTop, ido);
            }
        }
    } else if (ACol == colKomoku) {
        QRect text = inner;
        if (ALine.IsRepeat()) {
            const QPixmap icon = careschedule::RepeatIcon();
            ACanvas.drawPixmap(ARect.right() - 1 - icon.width(), ARect.top() + 1, icon);
            // The text area shrinks by the icon's width, so a long item name wraps beside the icon
            // and not beneath it.
            text.setRight(text.right() - icon.width());
        }
        ACanvas.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, ALine.ScheduleItemName()->Text());
    } else if (ACol == colState) {
        int drawn = 0;
        ACanvas.setPen(Qt::blue);
        for (const TZXState* state : ShownStates(*ALine.CareKiroku())) {
            // Four frames go side by side, 20 pixels apart, with the next row 24 pixels lower. The
            // sixth state has drawn = 5, which is column 1 of row 1, and starts 23 pixels from the
            // left and 27 from the top.
            const QRect frame(ARect.left() + 3 + (drawn % 4) * 20, ARect.top() + 3 + (drawn / 4) * 24, 17, 17);
            ACanvas.drawRect(frame);
            ACanvas.drawText(frame.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, state->StateName()->Text().left(1));
            ++drawn;
        }
    }
    ACanvas.restore();
}

// Steps through the control's line list and not through the grid's rows. It answers null for a
// line that is not in the list and for a step past either end, so the first line has no
// predecessor and the last no successor.
const TZXCareScheduleExec* TfrmZXMain1::ListNeighbour(const TZXCareScheduleExec& ALine, int AStep) const
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return nullptr;
    const TZXList& list = *ctrl->ExecList();
    const int index = list.IndexOf(&ALine);
    if (index < 0 || index + AStep < 0 || index + AStep >= list.Count())
        return nullptr;
    return zx::zx_cast<TZXCareScheduleExec>(list.Items(index + AStep));
}

void TfrmZXMain1::DrawResidentGroup(QPainter& ACanvas, const QRect& ARect, const QColor& ABackground,
                                    const TZXCareScheduleExec& ALine) const
{
    const TZXCareScheduleExec* next = ListNeighbour(ALine, 1);
    // The last line of a resident keeps its lower border, which is what separates one resident's
    // block from the next.
    if (next == nullptr || residentOf(*next) != residentOf(ALine))
        return;
    ACanvas.save();
    // Painting the border in the cell's own colour makes lines of the same resident look like one
    // tall cell.
    ACanvas.setPen(QPen(ABackground, 1));
    ACanvas.drawLine(ARect.left(), ARect.bottom(), ARect.right(), ARect.bottom());
    // The cell's right edge stays closed where the border was taken away.
    ACanvas.setPen(QPen(QColor(0xFF, 0xCB, 0xB3), 1, sdgCareScheduleDayList->ZXGridPenStyle()));
    ACanvas.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
    ACanvas.restore();
}

// Lists the columns the keys move between, from left to right. Duration and item are missing
// because they open no popup from a click, and the state column is left out when the unit has no
// states, just as the click handler opens nothing there.
std::vector<int> TfrmZXMain1::PopupColumns() const
{
    std::vector<int> cols{colStartTime, colEndTime, colValue, colTokki};
    if (FStates->StateList()->Count() > 0)
        cols.push_back(colState);
    cols.push_back(colKirokusya);
    return cols;
}

// Receives the keys typed in any of the popups and turns them into a step on the grid. A key that
// PopupKeyStep() does not use keeps its value and stays with the popup.
void TfrmZXMain1::PopupKey(int& AKey, Qt::KeyboardModifiers AShift, int ACol, int ARow)
{
    careschedule::TPopupGrid bounds;
    bounds.Rows = sdgCareScheduleDayList->RowObjectCount();
    bounds.FirstCol = colStartTime;
    bounds.LastCol = colKirokusya;
    bounds.PopupCols = PopupColumns();
    const careschedule::TPopupKeyStep step = careschedule::PopupKeyStep(AKey, AShift, {ACol, ARow}, bounds);
    if (step.Action == careschedule::TPopupKeyAction::Ignore)
        return;
    // Zero marks the key as used, so the popup does not handle it as well. This has to happen now,
    // as the step itself runs only after this call has returned.
    AKey = 0;
    // The popup handing the key back is still inside its own key handling: the step
    // runs once that has returned.
    QMetaObject::invokeMethod(
        this,
        [this, step, ACol] {
            // The open popup is closed before the step, since a new line reloads the schedule and
            // a move opens a popup on another cell.
            HidePopups();
            TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
            switch (step.Action) {
            case careschedule::TPopupKeyAction::NewLine:
                btnNewDataClick();
                // The new line keeps the column the key was typed in.
                if (grid.currentIndex().isValid())
                    grid.setCurrentIndex(grid.model()->index(grid.currentIndex().row(), ACol));
                break;
            case careschedule::TPopupKeyAction::Move:
                // The step names a grid row, counted from 1, while the model index needs one less.
                grid.SetRow(step.To.Row);
                grid.setCurrentIndex(grid.model()->index(step.To.Row - 1, step.To.Col));
                // Goes the same way as a mouse click, so the same conditions apply: on a line
                // without an item, a move to the value column selects the cell but opens nothing.
                sdgCareScheduleDayListZXCellMouseDown(step.To.Col, step.To.Row);
                break;
            default:
                break;
            }
        },
        Qt::QueuedConnection);
}

// Each popup is created at its first use and then kept, so any of these pointers may still be
// empty.
void TfrmZXMain1::HidePopups()
{
    if (FTimeSet)
        FTimeSet->TimeFormHide();
    if (FTokkiSet)
        FTokkiSet->TokkiFormHide();
    if (FInputForm)
        FInputForm->InputFormHide();
    if (FTransSet)
        FTransSet->TransFormHide();
}

// Decides which popup a cell opens; keyboard moves come through here too. Columns before the start
// time have none.
void TfrmZXMain1::sdgCareScheduleDayListZXCellMouseDown(int ACol, int ARow)
{
    if (ACol < colStartTime)
        return;
    if (FTimeSet)
        FTimeSet->TimeFormHide();
    TZXCareScheduleExec* line = LineAt(ARow);
    if (line == nullptr) {
        ZXR().MWarning(kSelectLine);
        return;
    }
    // Value, note, state and recorder belong to the record of an item and need one to be set.
    // Start and end time may be entered on a line that has no item yet.
    if (ACol >= colValue && line->LinkCKKomokuID()->IsNull())
        return;
    switch (ACol) {
    case colStartTime:
    case colEndTime:
        ShowTimePopup(ACol, ARow, *line);
        break;
    case colValue:
    case colKirokusya:
        ShowInputPopup(ACol, ARow, *line);
        break;
    case colTokki:
        ShowTokkiPopup(ARow, *line);
        break;
    case colState:
        // Without states nothing is forwarded.
        if (FStates->StateList()->Count() > 0)
            ShowTransPopup(ARow, *line);
        break;
    default:
        break;
    }
}

void TfrmZXMain1::ShowTimePopup(int ACol, int ARow, TZXCareScheduleExec& ALine)
{
    if (!FTimeSet)
        FTimeSet = std::make_unique<TfrmTimeSet>(FTimeEnv);
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    TZXDateTimeRange& span = *ALine.ZXTimePattern()->TimeSpan();
    TZXTimeLink link;
    // The popup gets the address of the line's own time and edits it in place, so the line has to
    // exist for as long as the popup is open.
    link.EditTime = ACol == colStartTime ? span.From()->Time() : span.To()->Time();
    link.SimekiriKeys.TUnyoGroupID = ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID());
    link.SimekiriKeys.TUnyoProjectID = ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID());
    link.SimekiriKeys.TUnyoGyomuID = ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGyomuID());
    link.SimekiriKeys.Text = ALine.RoomGroupID()->IsNull() ? QString() : ALine.RoomGroupID()->GetValueText();
    // The closing check uses the day the line starts on; a line without a start falls back to the
    // day shown on the screen.
    link.SimekiriKeys.KirokuDate = span.From()->IsNull() ? ctrl->CDate()->Date() : span.From()->DateOnly();
    // The change is stored at once; the row shows it once stored.
    link.OnChange = [this](QWidget*) { sdgCareScheduleDayList->RefreshFromData(); };
    // The callback outlives this call, so column and row are captured by value; PopupKey() needs
    // them as the starting point of its step.
    link.OnKeyDown = [this, ACol, ARow](QWidget*, void*, int& AKey, Qt::KeyboardModifiers AShift) {
        PopupKey(AKey, AShift, ACol, ARow);
    };
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    // The cell is converted to screen coordinates because the popup is placed on the screen and
    // not inside the grid. It opens with its top at the lower edge of the cell.
    link.AnchorRect = QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
    link.Left = link.AnchorRect.left();
    link.Top = link.AnchorRect.bottom();
    FTimeSet->TimeFormShow(&grid, link);
}

void TfrmZXMain1::ShowTokkiPopup(int ARow, TZXCareScheduleExec& ALine)
{
    if (!FTokkiSet)
        FTokkiSet = std::make_unique<TfrmTokkiSet>(FTimeEnv);
    TZBLockLinkTokki link;
    // The popup receives the whole record beside the text it edits, so the note it changes stays
    // tied to the line clicked.
    link.KirokuObject = ALine.CareKiroku();
    // The change is stored at once; the row shows it once stored.
    link.OnChange = [this](QWidget*) { sdgCareScheduleDayList->RefreshFromData(); };
    link.OnKeyDown = [this, ARow](QWidget*, TObject*, int& AKey, Qt::KeyboardModifiers AShift) {
        PopupKey(AKey, AShift, colTokki, ARow);
    };
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, colTokki));
    link.AnchorRect = QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
    link.Left = link.AnchorRect.left();
    link.Top = link.AnchorRect.bottom();
    FTokkiSet->TokkiFormShow(&grid, ALine.CareKiroku()->Tokki(), link, true);
}

QRect TfrmZXMain1::CellOnScreen(int ACol, int ARow) const
{
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    return QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

// Serves both the value and the recorder column. It prepares the line's record, describes it in
// one link and then opens either the value input or the staff choice with that link. The popup is
// built once; the link is made anew on each call.
void TfrmZXMain1::ShowInputPopup(int ACol, int ARow, TZXCareScheduleExec& ALine)
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    TZBCKKomoku* komoku = KomokuOf(ALine);
    if (ctrl == nullptr || komoku == nullptr || komoku->HanyoKomoku() == nullptr)
        return;
    if (!FInputForm) {
        TZXInputFormEnv env = TZXInputFormEnv::FromHost();
        // A closing check set for the time popup replaces the host's one, so that all popups judge
        // by the same rule whether a day is closed.
        if (FTimeEnv.IsClosed)
            env.IsClosed = FTimeEnv.IsClosed;
        FInputForm = std::make_unique<TfrmInputForm>(std::move(env));
    }
    TZBCareKiroku& record = *ALine.CareKiroku();
    // The record is of the line's item, its value of the item's kind.
    record.KomokuID()->Assign(komoku->CKKomokuID());
    // Only an empty type is filled in. A record that already holds a value keeps the type that
    // value was stored with.
    if (record.ClassTypeName()->Text().isEmpty())
        record.ClassTypeName()->SetText(valueTypeOf(*komoku));
    record.ZXOpenKey()->ZXUnyoGroupID()->Assign(ctrl->ZXOpenKey()->ZXUnyoGroupID());
    // The list is reused between calls and must hold this one record only, or the popup would also
    // work on the line opened before.
    FEditList->Clear();
    FEditList->AddRef(&record);
    TZXInputLink link;
    const QRect cell = CellOnScreen(ACol, ARow);
    link.CellRect = cell;
    link.Top = cell.bottom();
    link.Left = cell.left();
    link.HanyoKomokuID = ZXNumberOrNone(komoku->HanyoKomoku()->HanyoKomokuID());
    link.KomokuID = ZXNumberOrNone(komoku->CKKomokuID());
    link.HanyoKomokuView = FHanyoKomoku.get();
    link.ValueList = FEditList.get();
    link.CallerHanyoKomoku = komoku->HanyoKomoku();
    // The standard value is looked up by resident and item, so two residents with the same item
    // can be offered different values.
    link.StandardValue = FDefults->FindDefult(ALine.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(),
                                              ZXNumberOrNone(komoku->CKKomokuID()));
    // The first is the record's own recorder, the second the one chosen at the top of the screen
    // for lines that have none.
    link.Kirokusya = record.KirokusyaID();
    link.KirokusyaMark = &FKirokusyaID;
    link.SimekiriKeys.TUnyoGroupID = ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID());
    link.SimekiriKeys.TUnyoProjectID = ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID());
    link.SimekiriKeys.KirokuDate = ctrl->CDate()->Date();
    link.OnChanged = [this](QWidget*) { sdgCareScheduleDayList->RefreshFromData(); };
    link.OnKey = [this, ACol, ARow](QWidget*, TZXKirokuKomokuValue*, int& AKey, Qt::KeyboardModifiers AShift) {
        PopupKey(AKey, AShift, ACol, ARow);
    };
    // The button leads from one popup to another, so the input form is hidden first. The line is
    // then looked up by its row again instead of keeping a reference, which may have become
    // invalid since the popup was opened.
    const auto openTokki = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
        FInputForm->InputFormHide();
        if (TZXCareScheduleExec* line = LineAt(ARow))
            ShowTokkiPopup(ARow, *line);
    };
    // Without states there is nothing to forward and the note takes the first button. With states
    // forwarding comes first and the note moves to the second.
    if (FStates->StateList()->Count() == 0) {
        link.Button1Caption = QStringLiteral("特記");
        link.OnButton1 = openTokki;
    } else {
        link.Button1Caption = QStringLiteral("転送");
        link.OnButton1 = [this, ARow](QWidget*, TZXKirokuKomokuValue*) {
            FInputForm->InputFormHide();
            if (TZXCareScheduleExec* line = LineAt(ARow))
                ShowTransPopup(ARow, *line);
        };
        link.Button2Caption = QStringLiteral("特記");
        link.OnButton2 = openTokki;
    }
    const TZXTime& start = *ALine.ZXTimePattern()->TimeSpan()->From()->Time();
    // The third button shows the line's start time as its caption and leads to the time popup for
    // that same cell.
    link.Button3Caption = start.IsNull() ? QStringLiteral("(なし)") : start.Text();
    link.OnButton3 = [this, ARow](QWidget*, QAbstractButton*, TZXKirokuKomokuValue*, void*) {
        FInputForm->InputFormHide();
        if (TZXCareScheduleExec* line = LineAt(ARow))
            ShowTimePopup(colStartTime, ARow, *line);
    };
    if (ACol == colValue) {
        FInputForm->InputFormShow(&sdgCareScheduleDayList->Grid(), link);
        return;
    }
    // The recorder choice starts at the staff of the chosen role.
    if (const TZXUnyoRole* role = RoleCode().isEmpty()
                                      ? nullptr
                                      : FRoles->GetRole(ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                                                        ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), RoleCode().toInt()))
        if (TZXUserConfig* config = userConfig()) {
            // The settings are changed on the user's configuration in memory, where the staff
            // choice can read them; nothing is written to the database here. Without a role the
            // previous starting point stays.
            config->SyokuinSyozokuUnyoGroupID()->Assign(ctrl->ZXOpenKey()->ZXUnyoGroupID());
            config->SyokuinSyozokuID()->Assign(role->SyokuinSyozokuID());
        }
    FInputForm->KirokusyaSelShow(&sdgCareScheduleDayList->Grid(), link);
}

void TfrmZXMain1::ShowTransPopup(int ARow, TZXCareScheduleExec& ALine)
{
    if (!FTransSet)
        FTransSet = std::make_unique<TfrmTransSet>();
    TZXTransLink link;
    link.States = FStates.get();
    link.Relations = FRelations.get();
    link.Bind(*ALine.CareKiroku());
    // Zero tells the popup that the line has no room group.
    link.RoomGroupID = ALine.RoomGroupID()->IsNull() ? 0 : ALine.RoomGroupID()->Number();
    link.OnRefresh = [this](QWidget*) { sdgCareScheduleDayList->RefreshFromData(); };
    link.OnKey = [this, ARow](QWidget*, TObject*, int& AKey) {
        // This popup's key callback brings no modifier keys, so they are read from the application
        // for PopupKey() to interpret.
        PopupKey(AKey, QApplication::keyboardModifiers(), colState, ARow);
    };
    const QRect cell = CellOnScreen(colState, ARow);
    link.CellRect = cell;
    link.Top = cell.bottom();
    link.Left = cell.left();
    FTransSet->TransFormShow(&sdgCareScheduleDayList->Grid(), link);
}

// Stores one line for the screen's day and redraws its row without reloading, so selection and
// scroll position stay. The screen's recorder goes along for lines without one. A false answer
// means nothing was redrawn; RunBulkSet() uses it to end its run.
bool TfrmZXMain1::SaveLine(TZXCareScheduleExec& ALine)
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return false;
    if (!careschedule::SaveScheduleLine(ALine, ctrl->CDate()->Date(), &FKirokusyaID))
        return false;
    sdgCareScheduleDayList->RefreshRow(&ALine);
    return true;
}

// Runs after an edit in the grid or a popup has changed the selected line. The order matters:
// states and destinations derived from the value and the record's value type have to be in place
// before SaveLine() stores them together with the value.
void TfrmZXMain1::sdgCareScheduleDayListZXChange()
{
    TZXCareScheduleExec* line = SelectedLine();
    if (line == nullptr)
        return;
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    const QModelIndex current = sdgCareScheduleDayList->Grid().currentIndex();
    // A new value brings the states and destinations the unit's rules give it.
    if (ctrl != nullptr && current.isValid() && current.column() == colValue && !line->LinkCKKomokuID()->IsNull()) {
        TZBTransTargets targets = TZBTransTargets::FromHost();
        targets.RoomGroupID = line->RoomGroupID()->IsNull() ? 0 : line->RoomGroupID()->Number();
        carerecords::ApplyKirokuValueState(*line->CareKiroku(), ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()),
                                           *FValueStates, *FRelations, targets);
    }
    // An item missing from the master, or one without an input component, gives no type to set,
    // and the record's type is kept.
    if (const TZBCKKomoku* komoku = KomokuOf(*line); komoku != nullptr && !valueTypeOf(*komoku).isEmpty())
        line->CareKiroku()->ClassTypeName()->SetText(valueTypeOf(*komoku));
    SaveLine(*line);
}

// ---- dragging items in -----------------------------------------------------------------

bool TfrmZXMain1::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == sdgCareScheduleDayList &&
        (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove || AEvent->type() == QEvent::Drop)) {
        // Qt derives the enter and move events from QDropEvent, so one cast serves all three event
        // types.
        auto* drag = static_cast<QDropEvent*>(AEvent);
        if (drag->mimeData() == nullptr || !drag->mimeData()->hasFormat(kEditDragType))
            return TfrmZXMain::eventFilter(AWatched, AEvent);
        // The item window's drag object; a drop synthesized without a drag source reads
        // the window's last drag.
        TZXDragObject* object = TZXCustomEdit::DragObjectOf(drag->source());
        if (object == nullptr && FSelWindow)
            object = FSelWindow->sdgCKKomokuList->DragObject();
        if (AEvent->type() != QEvent::Drop) {
            // During the drag the cursor already shows whether a drop would be taken, which is the
            // case as soon as a drag object is found. Whether the cell under it fits is decided at
            // the drop.
            drag->setAccepted(object != nullptr);
            if (object != nullptr)
                drag->acceptProposedAction();
            return true;
        }
        drag->acceptProposedAction();
        sdgCareScheduleDayListZXDragRecieve(object, drag->position().toPoint());
        return true;
    }
    return TfrmZXMain::eventFilter(AWatched, AEvent);
}

// Turns a dropped item into a schedule pattern for the resident of the line under the cursor. The
// pattern is either a single entry, stored directly, or a repeating one, completed in a dialog
// first. Any early return leaves schedule and grid unchanged.
void TfrmZXMain1::sdgCareScheduleDayListZXDragRecieve(TZXDragObject* ADragObject, const QPoint& AAt)
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr || ADragObject == nullptr)
        return;
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    // The position is relative to the whole grid control, while rows are found in viewport
    // coordinates. A drop on the frame or the scroll bars falls outside and is ignored.
    const QPoint inViewport = grid.viewport()->mapFrom(sdgCareScheduleDayList, AAt);
    if (!grid.viewport()->rect().contains(inViewport))
        return;
    const QModelIndex index = grid.indexAt(inViewport);
    const int row = index.isValid() ? index.row() + 1 : 0;
    // The title row and the first column take no drop.
    if (!index.isValid() || row < 1 || index.column() < 1)
        return;
    TZXCareScheduleExec* line = LineAt(row);
    if (line == nullptr)
        return;
    const QString resident = residentOf(*line);
    const TDateTime day = ctrl->CDate()->Date();

    TZXCareSchedulePattern pattern;
    // A line that has a pattern but no item yet lends its pattern to the drop, so the item fills
    // that empty line. In other cases the pattern starts out blank and the dropped item makes a
    // line of its own.
    if (line->LinkCKKomokuID()->IsNull() && !line->PatternID()->IsNull())
        pattern.Assign(line);
    // A drag of several items uses only the first of them; a drag without an item list carries its
    // object in DragData.
    TObject* dragged = ADragObject->Items.empty() ? ADragObject->DragData : ADragObject->Items.front();
    // The class is checked before the cast, since a drag object can carry other things than items.
    if (TZXRoutine::IsClassType(dragged, u"TZBCKKomoku")) {
        // The item window may show another unit's items: their numbers name other items,
        // or none, in this unit's schedule.
        const auto* komoku = static_cast<const TZBCKKomoku*>(dragged);
        const TZXOpenKey& own = *komoku->ZXOpenKey();
        if (ZXNumberOrNone(own.ZXUnyoGroupID()) != ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()) ||
            ZXNumberOrNone(own.ZXUnyoProjectID()) != ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()))
            return;
        pattern.ScheduleItemName()->SetText(komoku->CKKomokuName()->Text());
        pattern.CKKomokuName()->SetText(komoku->CKKomokuName()->Text());
        pattern.LinkCKKomokuID()->Assign(komoku->CKKomokuID());
        pattern.ZXOpenKey()->Assign(ctrl->ZXOpenKey());
        TZXTimePattern& rule = *pattern.ZXTimePattern();
        // The pattern's span, its start and its entry date are all set to the day on screen; the
        // end then follows the start, which keeps the span within that day.
        rule.TimeSpan()->From()->SetDate(day);
        rule.StartDate = day;
        rule.EntryStartDate()->SetDate(day);
        if (!rule.TimeSpan()->From()->IsNull())
            rule.TimeSpan()->To()->Assign(rule.TimeSpan()->From());
        if (!pattern.ZXTimeRange()->FrTime()->IsNull())
            pattern.ZXTimeRange()->ToTime()->Assign(pattern.ZXTimeRange()->FrTime());
    }
    // This has to come after the key was taken from the control above, as that assignment would
    // replace the resident with the control's.
    pattern.ZXOpenKey()->ZXRiyosyaID()->Assign(line->ZXOpenKey()->ZXRiyosyaID());

    // A first string of "2" asks for a repeating entry. The pattern is preset to the weekday of
    // the day on screen before the dialog opens, so the user starts from a usable rule.
    if (ADragObject->Strings.value(0) == QLatin1String("2")) {
        TZXTimePattern& rule = *pattern.ZXTimePattern();
        rule.PatternKbn = 5;
        rule.EntryKbn()->SetText(QStringLiteral("5"));
        const QString weekDay = weekDayCode(day);
        rule.EntryWeekDays()->SetStrings(QStringList{weekDay});
        rule.WeekDaySet.reset();
        // The text counts weekdays from 1 and the set from 0: for a Wednesday the code "3" sets
        // bit 2. Text and set have to name the same day, so both are replaced together.
        rule.WeekDaySet.set(static_cast<std::size_t>(weekDay.toInt() - 1));
        TZXShowParam param;
        // The dialog edits the pattern as it is handed over.
        param.ShowMode = smExisting;
        if (!RoleCode().isEmpty())
            param.ParamStrings << RoleCode();
        // Anything but OK ends here without a reload, and the pattern, a local object, is dropped.
        if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmRepeatSet>(); }, &pattern, param) != ui::mrOk)
            return;
    } else {
        pattern.RepeatKbn()->SetText(QStringLiteral("1"));
        pattern.ZXTimePattern()->PatternKbn = 10;
        // A single entry needs no dialog and is stored here; if that fails, the grid is left as it
        // is.
        if (!zxrecords::RunInTransaction([&pattern] { return pattern.SaveToDB(); }))
            return;
    }
    // The topmost visible row is noted before the reload and is -1 for an empty grid. Scrolling
    // back comes last, since selecting a row can itself move the view.
    const int top = grid.rowAt(0);
    ReloadSchedule();
    // The reload may have brought fewer lines than before, so the old row number is tested before
    // it is used.
    if (row <= sdgCareScheduleDayList->RowObjectCount()) {
        grid.SetRow(row);
        sdgCareScheduleDayList->SelectRow(row, false);
    }
    if (top >= 0)
        grid.scrollTo(grid.model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

// ---- lines -----------------------------------------------------------------------------

void TfrmZXMain1::btnNewDataClick()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    const TZXCareScheduleExec* line = SelectedLine();
    if (ctrl == nullptr || line == nullptr) {
        ZXR().MWarning(kSelectLine);
        return;
    }
    // The ID is copied now because the reload below may destroy the line it comes from.
    const QString resident = residentOf(*line);
    // The new entry is written for the selected line's resident; if that is refused or fails,
    // nothing on the screen changes.
    if (!ctrl->AddOneTimePattern(ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                                 ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), resident))
        return;
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const int top = grid.rowAt(0);
    ReloadSchedule();
    SelectResidentLast(resident);
    if (top >= 0)
        grid.scrollTo(grid.model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

void TfrmZXMain1::btnDeleteDataClick()
{
    TZXCareScheduleExec* line = SelectedLine();
    if (line == nullptr) {
        ZXR().MWarning(kSelectLine);
        return;
    }
    // A repeating line shares its pattern with other days, so deleting it needs more care than
    // deleting a single entry, which goes together with its pattern.
    if (line->IsRepeat()) {
        // Once records exist for the pattern neither way of deleting is offered, not even for the
        // selected day alone. The message sends the user to the pattern management to set an end
        // date instead.
        if (fPatternHasKiroku(*line)) {
            ZXR().MWarning(QStringList{QStringLiteral("選択されたスケジュールは繰返し設定となっており"),
                                       QStringLiteral("実施データが設定されていため削除できません。"),
                                       QStringLiteral("不要な場合は繰り返しパターンの管理画面より"),
                                       QStringLiteral("繰り返し期間の終了日を設定して下さい。")}
                               .join(QLatin1Char('\n')));
            return;
        }
        const ui::MessageAnswer answer = ZXR().MWarningYesNoCancel(
            QStringList{QStringLiteral("選択されたスケジュールは繰返し設定となっています。"),
                        QStringLiteral("以下の削除方法をお選びください。"), QString(),
                        QStringLiteral("はい・・・選択されたスケジュールのみ削除する"),
                        QStringLiteral("いいえ・・・選択されたスケジュールのパターンごと削除する"),
                        QStringLiteral("            ※パターン展開されたスケジュールが削除されます"),
                        QStringLiteral("            ※実施が設定されている場合は削除されません"),
                        QStringLiteral("ｷｬﾝｾﾙ・・・削除を取り消す")}
                .join(QLatin1Char('\n')));
        // Yes removes just this day's line, No removes the pattern and with it its other days.
        // Cancel returns before the reload, so nothing is touched.
        if (answer == ui::MessageAnswer::Yes)
            pDeleteExec(*line);
        else if (answer == ui::MessageAnswer::No)
            pDeletePattern(*line, true);
        else
            return;
    } else {
        if (!ZXR().MWarningQuestionDefNO(QStringLiteral("選択されたスケジュールを削除しますか？")))
            return;
        // The records are deleted only after the pattern is gone. If the pattern cannot be
        // deleted, its records stay with it.
        if (pDeletePattern(*line, true))
            fDeleteExecKiroku(*line, true);
    }
    ReloadSchedule();
}

// ---- the item window and the pattern list ------------------------------------------

void TfrmZXMain1::spbCKKomokuAddClick()
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // An item window still open is destroyed before the next one is created, so there is at most
    // one, and it always starts with the present unit, role and day.
    FSelWindow.reset();
    FSelWindow = std::make_unique<TfrmCKKomokuSel>(FEnv);
    FSelWindow->SetOpenKeys(ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                            ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), RoleCode(), ctrl->CDate()->Date());
    // Changes made to the items in the window are brought into this screen's own master, which
    // fills the item filter and the value cells.
    FSelWindow->OnMasterChanged = [this] { LoadMaster(); };
    FSelWindow->show();
}

void TfrmZXMain1::spbPatternCtrlClick()
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    // The pattern list is opened through a function of the environment; when none is set the
    // button does nothing.
    if (ctrl == nullptr || !FEnv.RunPatternList)
        return;
    const TZXCareScheduleExec* line = SelectedLine();
    const QString resident = line != nullptr ? residentOf(*line) : QString();
    TZXDateRange period;
    // Only the start of the period is given, so the list runs from the day on screen with an open
    // end.
    period.FrDate()->Assign(ctrl->CDate());
    TZXModuleCall call;
    call.FormIndex = 1;
    // The list keeps the key and the conditions it is handed.
    call.ShowMode = smExisting;
    call.Objects.push_back(&period);
    // The strings are read by position. The resident therefore goes in first even when it is empty
    // because no line is selected, and the role, if any, follows.
    call.Strings << resident;
    if (!RoleCode().isEmpty())
        call.Strings << RoleCode();
    QStringList result;
    const std::optional<int> shown = FEnv.RunPatternList(*ctrl->ZXOpenKey(), call, result);
    // The schedule is loaded again only when the list was shown and reported "1" as its first
    // result; otherwise the grid keeps its lines and selection.
    if (!shown || result.value(0) != QLatin1String("1"))
        return;
    ReloadSchedule();
    SelectResidentLast(resident);
}

// ---- the run menu ----------------------------------------------------------------------

void TfrmZXMain1::spbRunSelectCtrlZXRun(const QString& ACode)
{
    // The commands read and change lines a popup could still be editing, so the popups are closed
    // first.
    HidePopups();
    if (ACode == kRunBulkSet)
        RunBulkSet();
    else if (ACode == kRunMonthList || ACode == kRunYearList)
        RunPerformanceList(ACode);
    else if (ACode == kRunRiyosyaList)
        RunRiyosyaList(ACode);
    else if (ACode == kRunRiyosyaTokkiList)
        RunRiyosyaList(ACode);
}

TZXPrinter& TfrmZXMain1::Printer() const
{
    // A printer set from outside takes the place of the form's own, for lists and previews alike.
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

// Gives the item IDs of the chosen role as text. It is empty without a role, and the resident list
// then leaves the parameter out altogether.
QString TfrmZXMain1::RoleItems() const
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    const QString roleCode = RoleCode();
    if (ctrl == nullptr || roleCode.isEmpty())
        return QString();
    const TZXUnyoRole* role = FRoles->GetRole(ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoGroupID()),
                                              ZXNumberOrNone(ctrl->ZXOpenKey()->ZXUnyoProjectID()), roleCode.toInt());
    return role != nullptr ? role->CKKomokuIDText() : QString();
}

void TfrmZXMain1::RunPerformanceList(const QString& ACode)
{
    const TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    careschedule::TZBCareKirokuSyukeiView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->Assign(ctrl->ZXOpenKey()->ZXUnyoGroupID());
    view.ZXOpenKey()->ZXUnyoProjectID()->Assign(ctrl->ZXOpenKey()->ZXUnyoProjectID());
    TZXShowParam param;
    // 1 the monthly list, 2 the yearly one.
    param.ShowMode = ACode == kRunMonthList ? 1 : 2;
    if (!RoleCode().isEmpty())
        param.ParamStrings << RoleCode();
    // The printer is resolved before the dialog is built and handed in by pointer, so an override
    // also reaches the list's dialog.
    TZXPrinter* printer = &Printer();
    zxrecords::ShowEditForm(
        [printer] {
            auto form = std::make_unique<TfrmCareJissekiPrint>();
            form->SetPrinter(printer);
            return form;
        },
        &view, param);
}

// Prints or previews the record lists of residents. The dialog answers with three strings: start,
// end and what to do, where "1" previews the selected line's resident and "2" prints the residents
// of the checked lines. Any other answer does nothing.
void TfrmZXMain1::RunRiyosyaList(const QString& ACode)
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // The checked lines are collected before the dialog opens, since the dialog is told how many
    // there are.
    const std::vector<TObject*> checked = sdgCareScheduleDayList->GetCheckList(0);
    const QString kind = ACode == kRunRiyosyaList ? QStringLiteral("21") : QStringLiteral("22");
    // The unit's report entry of the kind names the report the list prints as.
    const TZXUnyoReport* entry = nullptr;
    // The loop ends at the first report entry whose ID equals the kind, so a second entry with the
    // same ID has no effect.
    if (const TZXUnyoProject* project = SelectedProject())
        for (int index = 0; index < project->UnyoReportList()->Count() && entry == nullptr; ++index) {
            const auto* report = static_cast<const TZXUnyoReport*>(project->UnyoReportList()->Items(index));
            if (report->ReportID()->GetValueText() == kind)
                entry = report;
        }
    const QString roleItems = RoleItems();
    TZXShowParam param;
    param.ParamStrings << QString::number(static_cast<int>(checked.size()));
    TZXBasic plain;
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmRiyosyaKirokuPrint>(); }, &plain, param) != ui::mrOk)
        return;
    const QStringList result = param.ParamStrings2;
    TZXDateRange period;
    // An empty date is not set, which leaves that end of the period open.
    if (!result.value(0).isEmpty())
        period.FrDate()->SetValueText(result.value(0));
    if (!result.value(1).isEmpty())
        period.ToDate()->SetValueText(result.value(1));
    if (entry != nullptr)
        ctrl->ZXOpenKey()->ZXUnyoReportID()->Assign(entry->UnyoReportID());
    TZXPrinter& printer = Printer();
    // The parameters name the resident, so they are set anew before each list. The report reads
    // them by position: seven fixed strings, with the role's items as an eighth only when a role
    // limits them. The period is passed by address and belongs to this call.
    const auto prepare = [&](const QString& AResident) {
        printer.ParamStrings = QStringList{kind, AResident, QStringLiteral("3"), QString(), QString(), QString(), QString()};
        if (!roleItems.isEmpty())
            printer.ParamStrings << roleItems;
        printer.ParamList = {nullptr, &period, nullptr};
    };
    if (result.value(2) == QLatin1String("1")) {
        const TZXCareScheduleExec* line = SelectedLine();
        if (line == nullptr) {
            ZXR().MWarning(kSelectLine);
            return;
        }
        prepare(residentOf(*line));
        printer.RepPreview(&TfrmRepCareAndCaseKirokuList::staticMetaObject, ctrl);
        return;
    }
    if (result.value(2) != QLatin1String("2"))
        return;
    // Each checked resident's list once, in the grid's order.
    TZXRunList residents;
    QStringList chosen;
    // Several lines of one resident may be checked. With lines of A, A and B checked, A's second
    // line is skipped and two lists are printed.
    for (TObject* object : checked)
        if (auto* line = zx::zx_cast<TZXCareScheduleExec>(object); line != nullptr && !chosen.contains(residentOf(*line))) {
            chosen << residentOf(*line);
            residents.append(line);
        }
    dlgPrintProgress->Title = RunCaption(ACode);
    dlgPrintProgress->SetRunList(&residents);
    // The callback refers to local objects of this method. It and the run list are therefore taken
    // out of the dialog again after Execute(), as the dialog outlives the call.
    dlgPrintProgress->OnZXRunning = [this, &prepare, &printer, ctrl](TZXProgressBar&, int, const TZXRunList*, TZXObject*,
                                                                   TZXObject* AObject, int, const TZXRunList*&,
                                                                   QLabel*& AMessage, TZXRunningStatus& AStatus) {
        const auto& line = static_cast<const TZXCareScheduleExec&>(*AObject);
        AMessage->setText(CellText(colName, line) + QStringLiteral("様の記録を印刷しています"));
        prepare(residentOf(line));
        // A list that fails to print stops the run, so the remaining residents are not attempted.
        if (!printer.RepPrint(&TfrmRepCareAndCaseKirokuList::staticMetaObject, ctrl))
            AStatus = rsStop;
    };
    dlgPrintProgress->Execute();
    dlgPrintProgress->OnZXRunning = nullptr;
    dlgPrintProgress->SetRunList(nullptr);
}

// Takes the title from the menu entry itself, so the caption is written in one place only; an
// unknown code gives an empty title.
QString TfrmZXMain1::RunCaption(const QString& ACode) const
{
    for (const QAction* action : popRunSelect->actions())
        if (action->data().toString() == ACode)
            return action->text();
    return QString();
}

// Copies the selected cell's value into the same column of the lines below it. The checks run from
// cheap to binding: a cell, a column that can be copied, a value to copy, then the user's consent.
// Each line is stored on its own, so lines already done stay changed when the run is cancelled or
// stops.
void TfrmZXMain1::RunBulkSet()
{
    TZXStringDataGrid& grid = sdgCareScheduleDayList->Grid();
    const QModelIndex current = grid.currentIndex();
    TZXCareScheduleExec* source = current.isValid() ? LineAt(current.row() + 1) : nullptr;
    if (source == nullptr) {
        ZXR().MWarning(QStringLiteral("セルを選択して下さい"));
        return;
    }
    const int col = current.column();
    // The first four columns describe the resident and the duration is worked out from the two
    // times, so none of them holds a value to copy.
    if (col <= colRiyoKbn || col == colSyoyoTime) {
        ZXR().MWarning(QStringLiteral("選択したセルでは実行できません。"));
        return;
    }
    const TZXDateTimeRange& sourceSpan = *source->ZXTimePattern()->TimeSpan();
    const TZBCareKiroku& sourceRecord = *source->CareKiroku();
    bool empty = false;
    // The test for an empty source differs by column, because BulkSetLine() would otherwise copy
    // nothing into empty fields and store the lines needlessly.
    switch (col) {
    case colStartTime:
        empty = sourceSpan.From()->Time()->IsNull();
        break;
    case colEndTime:
        empty = sourceSpan.To()->Time()->IsNull();
        break;
    case colKomoku:
        empty = source->LinkCKKomokuID()->IsNull();
        break;
    case colValue:
        empty = sourceRecord.IsValueNull();
        break;
    case colTokki:
        empty = sourceRecord.Tokki()->Text().isEmpty();
        break;
    case colState:
        empty = sourceRecord.StateList()->Count() == 0;
        break;
    case colKirokusya:
        empty = sourceRecord.KirokusyaID()->IsNull();
        break;
    default:
        break;
    }
    if (empty) {
        ZXR().MWarning(QStringLiteral("値を設定してください"));
        return;
    }
    if (!ZXR().MQuestion(QStringLiteral("選択セルの値を選択セル以下に一括設定してもよろしいですか？\r\n"
                                        "※すでに値が設定されている場合は除外されます")))
        return;
    TZXRunList below;
    // The model row counts from 0 and the grid row from 1, so the line below the source is
    // current.row() + 2: a source at model row 4 is grid row 5, and the run starts at 6.
    for (int row = current.row() + 2; row <= sdgCareScheduleDayList->RowObjectCount(); ++row)
        if (TZXCareScheduleExec* line = LineAt(row); line != nullptr && line != source)
            below.append(line);
    dlgProgress->SetRunList(&below);
    dlgProgress->OnZXRunning = [this, source, col](TZXProgressBar&, int, const TZXRunList*, TZXObject*,
                                                   TZXObject* AObject, int, const TZXRunList*&, QLabel*& AMessage,
                                                   TZXRunningStatus& AStatus) {
        auto& line = static_cast<TZXCareScheduleExec&>(*AObject);
        AMessage->setText(CellText(colName, line) + QStringLiteral("様のデータ処理を行っています"));
        // A line that cannot be stored ends the run.
        if (!BulkSetLine(line, *source, col))
            AStatus = rsStop;
    };
    dlgProgress->Execute();
    // The callback and the list refer to this call's objects, so they are removed before the
    // method returns.
    dlgProgress->OnZXRunning = nullptr;
    dlgProgress->SetRunList(nullptr);
}

// Fills one field of one line, and only if it is still empty. True means the line was stored or
// skipped, false that storing failed, which ends the run; a line that already has a value thus
// never stops the lines after it.
bool TfrmZXMain1::BulkSetLine(TZXCareScheduleExec& ALine, const TZXCareScheduleExec& ASource, int ACol)
{
    const TZXDateTimeRange& sourceSpan = *ASource.ZXTimePattern()->TimeSpan();
    const TZBCareKiroku& sourceRecord = *ASource.CareKiroku();
    const TZBCKKomoku* sourceKomoku = KomokuOf(ASource);
    TZXDateTimeRange& span = *ALine.ZXTimePattern()->TimeSpan();
    TZBCareKiroku& record = *ALine.CareKiroku();
    bool apply = true;
    switch (ACol) {
    case colStartTime:
        apply = span.From()->Time()->IsNull();
        if (apply)
            span.From()->Time()->Assign(sourceSpan.From()->Time());
        break;
    case colEndTime:
        apply = span.To()->Time()->IsNull();
        if (apply)
            span.To()->Time()->Assign(sourceSpan.To()->Time());
        break;
    case colKomoku:
        apply = ALine.LinkCKKomokuID()->IsNull();
        if (apply) {
            ALine.LinkCKKomokuID()->Assign(ASource.LinkCKKomokuID());
            ALine.ScheduleItemName()->Assign(ASource.ScheduleItemName());
            if (sourceKomoku != nullptr)
                ALine.CareKiroku()->ClassTypeName()->SetText(valueTypeOf(*sourceKomoku));
            // A single entry needs only the item itself. With a repeating source the line's
            // pattern has to be written as well, since the repetition is kept there.
            if (ASource.IsRepeat()) {
                // The line gets a repeating pattern of its own, like the source's.
                TZXCareSchedulePattern pattern;
                // A line with a pattern keeps it and has its contents replaced; a line without one
                // starts from its own key, so the new pattern belongs to the line's unit and
                // resident.
                if (!ALine.PatternID()->IsNull())
                    pattern.Assign(&ALine);
                else
                    pattern.ZXOpenKey()->Assign(ALine.ZXOpenKey());
                pattern.ScheduleItemName()->Assign(ASource.ScheduleItemName());
                pattern.RepeatKbn()->Assign(ASource.RepeatKbn());
                // Brings over the source's repetition rule with its times, so the line repeats on
                // the same days as the source.
                pattern.ZXTimePattern()->Assign(ASource.ZXTimePattern());
                pattern.ZXTimeRange()->Assign(ASource.ZXTimeRange());
                pattern.ZXOpenKey()->ZXRiyosyaID()->Assign(ALine.ZXOpenKey()->ZXRiyosyaID());
                pattern.LinkCKKomokuID()->Assign(ASource.LinkCKKomokuID());
                // When the pattern cannot be stored the line gives its item ID and name back and
                // counts as skipped, so the run goes on with the next line.
                if (!zxrecords::RunInTransaction([&pattern] { return pattern.SaveToDB(); })) {
                    ALine.LinkCKKomokuID()->SetIsNull(true);
                    ALine.ScheduleItemName()->Clear();
                    return true;
                }
                // Read back after the save, so that the line refers to the pattern as it was
                // stored.
                ALine.PatternDate()->Assign(pattern.PatternDate());
                ALine.PatternID()->Assign(pattern.PatternID());
                ALine.RepeatKbn()->Assign(pattern.RepeatKbn());
                ALine.ZXTimePattern()->Assign(pattern.ZXTimePattern());
                ALine.ZXTimeRange()->Assign(pattern.ZXTimeRange());
                ALine.ExpandDate()->SetDate(Ctrl()->CDate()->Date());
            }
        }
        break;
    case colValue:
        // A value fits only a line whose item takes the same value type; the items themselves may
        // differ. A temperature-like number is not copied to an item that takes a text, for
        // example. The null tests stand before the type comparison because it dereferences both
        // items.
        apply = !ALine.LinkCKKomokuID()->IsNull() && record.IsValueNull() && sourceKomoku != nullptr &&
                KomokuOf(ALine) != nullptr && valueTypeOf(*KomokuOf(ALine)) == valueTypeOf(*sourceKomoku);
        if (apply) {
            // The type goes first, so the record already is of the source's kind when the value is
            // assigned.
            record.ClassTypeName()->Assign(sourceRecord.ClassTypeName());
            record.ValueAssign(&sourceRecord);
        }
        break;
    case colTokki:
        // Like the value, a note is only given to a line with an item, as the record it belongs to
        // is the item's.
        apply = !ALine.LinkCKKomokuID()->IsNull() && record.Tokki()->Text().isEmpty();
        if (apply)
            record.Tokki()->Assign(sourceRecord.Tokki());
        break;
    case colState:
        apply = !ALine.LinkCKKomokuID()->IsNull() && record.StateList()->Count() == 0;
        if (apply) {
            // The states are taken over as they are, but their destinations name the source's
            // resident or room group and so go through copyDestinationsFor(), which points them at
            // this line's.
            record.StateList()->AssignList(sourceRecord.StateList());
            copyDestinationsFor(*record.FrTransInfo(), *sourceRecord.FrTransInfo(), ALine);
        }
        break;
    case colKirokusya:
        apply = !ALine.LinkCKKomokuID()->IsNull() && record.KirokusyaID()->IsNull();
        if (apply)
            record.KirokusyaID()->Assign(sourceRecord.KirokusyaID());
        break;
    default:
        apply = false;
        break;
    }
    // A line left as it was is not stored again, and the answer true lets the run continue.
    if (!apply)
        return true;
    return SaveLine(ALine);
}
