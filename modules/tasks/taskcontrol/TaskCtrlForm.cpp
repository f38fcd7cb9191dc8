/*
 * Shows a grid of recipients against the user's tasks and opens the program behind a chosen cell.
 * Initialisation loads the task definitions and fills the unit box; choosing a unit writes the
 * load conditions into the Ttaskcontrol that List() returns. Before each load the tasks are
 * selected again, and their number decides the grid's columns. The kana and kind filters only hide
 * rows already loaded. After a jump into a program, the one recipient's values are read again and
 * its row is redrawn.
 */
#include "modules/tasks/taskcontrol/TaskCtrlForm.h"

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"

#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns before the first task. Column 5 is task 0, so a list of three tasks uses columns 5
// to 7 and the grid has 8 columns in all. The column cases in the constructor's handlers and the
// index arithmetic in TaskOfColumn both depend on this number.
constexpr int kFixedCols = 5;
// The operation type whose units may entrust their recipients to a planning office.
constexpr int kEntrustingUnyoType = 400;
// The social resource of the planning offices offered as entrusted organisations.
constexpr int kCarePlanSigenCD = 600;

// Reads a number that may be null. Callers pass -1 for ids they look up or compare, and 0 for task
// numbers, the program type and the form and parameter numbers, so a null is never read as a
// number directly.
int numberOr(const TZXNumber& ANumber, int AFallback)
{
    return ANumber.IsNull() ? AFallback : ANumber.Number();
}

// Packs group and unit into one code for the unit box, for example group 3 and unit 12 become
// "3,12". cboUnyoProjectZXChange splits it at the comma again and accepts exactly two parts, so
// both places must keep the same format.
QString unitCode(int AGroup, int AProject)
{
    return QString::number(AGroup) + QLatin1Char(',') + QString::number(AProject);
}

// Wraps a filter in a named box of its own so that the filter can be shown or hidden as a whole
// with its caption. Adding the content to the layout makes the new box its parent, whatever parent
// it was created with.
QWidget* panel(QWidget* AParent, const char* AName, QWidget* AContent)
{
    auto* box = new QWidget(AParent);
    box->setObjectName(QString::fromLatin1(AName));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AContent);
    return box;
}

} // namespace

// Builds the controls and wires the handlers; no data is read here. The handlers capture only the
// form and ask List() and Menu() when they run, so they follow the current ZXTarget and must cope
// with either being null.
TfrmTaskCtrl::TfrmTaskCtrl(QWidget* AParent)
    : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmTaskCtrl"));
    setWindowTitle(QStringLiteral("タスク一覧"));
    FUnitCode = std::make_unique<TZXText>();
    btnSave->hide();
    resize(1100, 720);
    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    cboSelMonth = new TZXSelMonth(shpFixed1);
    cboSelMonth->setObjectName(QStringLiteral("cboSelMonth"));
    cboSelMonth->SetZXFormLinks(cboSelMonth->ZXFormLinks() | flOpen);
    title->addWidget(cboSelMonth);
    cboUnyoProject = new TZXComboBoxEditA(shpFixed1);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    cboUnyoProject->SetZXCaption(QStringLiteral("運用事業"));
    cboUnyoProject->SetZXFormLinks(cboUnyoProject->ZXFormLinks() | flOpen);
    cboUnyoProject->SetZXChangingSave(true);
    // A unit is read by its group and its name together.
    cboUnyoProject->GetComboBox()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    title->addWidget(cboUnyoProject);
    title->addStretch(1);
    // The screen's own processing menu: the list's reload and the user's task settings.
    rscFormMenu = new TZXRunSelectCtrl(shpFixed1);
    rscFormMenu->setObjectName(QStringLiteral("rscFormMenu"));
    rscFormMenu->setText(QStringLiteral("処理メニュー"));
    title->addWidget(rscFormMenu);
    // Fills the screen's own menu through the same method that serves a container's menu, so both
    // carry the same commands. It has to run after rscFormMenu is set, because the method compares
    // its argument with that member to decide whether to hide it.
    ZXFormSetSetFormMenu(rscFormMenu);

    auto* root = new QVBoxLayout(shpFixed2);
    root->setContentsMargins(8, 8, 8, 8);
    auto* filters = new QHBoxLayout;
    root->addLayout(filters);
    cboRiyoKbn = new TZXComboBoxEdit(shpFixed2);
    cboRiyoKbn->setObjectName(QStringLiteral("cboRiyoKbn"));
    cboRiyoKbn->SetZXCaption(QStringLiteral("利用区分"));
    cboRiyoKbn->ZXIsUnSelect = true;
    cboRiyoKbn->SetZXChangingSave(true);
    pnlRiyoKbn = panel(shpFixed2, "pnlRiyoKbn", cboRiyoKbn);
    filters->addWidget(pnlRiyoKbn);
    cboUnyoKbn = new TZXComboBoxEditA(shpFixed2);
    cboUnyoKbn->setObjectName(QStringLiteral("cboUnyoKbn"));
    cboUnyoKbn->SetZXCaption(QStringLiteral("運用区分"));
    pnlUnyoKbn = panel(shpFixed2, "pnlUnyoKbn", cboUnyoKbn);
    filters->addWidget(pnlUnyoKbn);
    edtRiyosyaKana = new TZXTextEdit(shpFixed2);
    edtRiyosyaKana->setObjectName(QStringLiteral("edtRiyosyaKana"));
    edtRiyosyaKana->SetZXCaption(QStringLiteral("ﾌﾘｶﾞﾅ"));
    edtRiyosyaKana->SetZXChangingSave(true);
    filters->addWidget(edtRiyosyaKana);
    auto* entrustment = new QWidget(shpFixed2);
    auto* entrustmentRow = new QHBoxLayout(entrustment);
    entrustmentRow->setContentsMargins(0, 0, 0, 0);
    cboItakuUmu = new TZXComboBoxEditA(entrustment);
    cboItakuUmu->setObjectName(QStringLiteral("cboItakuUmu"));
    cboItakuUmu->SetZXCaption(QStringLiteral("委託有無"));
    cboItakuUmu->ZXIsUnSelect = true;
    cboItakuUmu->SetZXChangingSave(true);
    cboItakuUmu->AddItem(QStringLiteral("1"), QStringLiteral("委託なし"));
    cboItakuUmu->AddItem(QStringLiteral("2"), QStringLiteral("委託あり"));
    entrustmentRow->addWidget(cboItakuUmu);
    cboItakusaki = new TZXComboBoxEditA(entrustment);
    cboItakusaki->setObjectName(QStringLiteral("cboItakusaki"));
    cboItakusaki->SetZXCaption(QStringLiteral("委託先"));
    cboItakusaki->ZXIsUnSelect = true;
    cboItakusaki->SetZXChangingSave(true);
    cboItakusaki->SetZXFormLinks(cboItakusaki->ZXFormLinks() | flOpen);
    entrustmentRow->addWidget(cboItakusaki);
    pnlHokatu = panel(shpFixed2, "pnlHokatu", entrustment);
    filters->addWidget(pnlHokatu);
    filters->addStretch(1);

    sdgTaskRiyosyaList = new TZXMultiGrid(shpFixed2);
    sdgTaskRiyosyaList->setObjectName(QStringLiteral("sdgTaskRiyosyaList"));
    sdgTaskRiyosyaList->ZXFixedCols = kFixedCols;
    sdgTaskRiyosyaList->ZXAutoNumber = false;
    sdgTaskRiyosyaList->SetZXMultiButtons(TZXMultiButtons{});
    root->addWidget(sdgTaskRiyosyaList, 1);

    // The cast is unchecked: the button strip must already have a horizontal box layout from the
    // base form.
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    btnGotoCareplan = new QPushButton(QStringLiteral("入力画面へ"), shpFixed3);
    btnGotoCareplan->setObjectName(QStringLiteral("btnGotoCareplan"));
    bottom->insertWidget(0, btnGotoCareplan);
    // The close button stands at the right of the button strip.
    bottom->addWidget(btnClose);

    TZXStringDataGrid& grid = sdgTaskRiyosyaList->Grid();
    // The fixed cells' colour 16774120 (blue, green, red from the high byte down).
    grid.Grid().SetFixedColor(QColor(0xE8, 0xF3, 0xFF));
    grid.SetZXStripe(false);

    // Fixes title, width and alignment per column. A width of 0 keeps a column in the numbering
    // but out of sight, which is how the room column disappears for a unit type without room
    // management or when no type is set. Columns from 5 on take their title from the task, so the
    // selected tasks must be in place before the columns are set up.
    sdgTaskRiyosyaList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        switch (ACol) {
        case 0:
            ASet.Width = 0;
            break;
        case 1:
            ASet.Width = 30;
            break;
        case 2: {
            ASet.Title = QStringLiteral("居室");
            const TZXUnyoType* type = nullptr;
            if (Ttaskcontrol* list = List(); list != nullptr && Menu() != nullptr && !list->CUnyoTypeID->IsNull())
                type = Menu()->UnyoTypeCtrl()->FindUnyoType(list->CUnyoTypeID->Number());
            ASet.Width = type != nullptr && type->IsRoomManagement()->Value() ? 40 : 0;
            break;
        }
        case 3:
            ASet.Title = QStringLiteral("利用者");
            ASet.Width = 90;
            break;
        case 4:
            ASet.Title = QStringLiteral("利用区分");
            ASet.Width = 40;
            ASet.Align = alCenter;
            break;
        default:
            if (const TZXTask* task = TaskOfColumn(ACol))
                ASet.Title = task->TaskName->Text();
            ASet.Width = 120;
            ASet.Align = alCenter;
            break;
        }
    };
    // Supplies the text of a cell from the row object. A cell without a recipient row keeps the
    // text it has. A task without a number is looked up as task 0.
    sdgTaskRiyosyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText,
                                              bool&) {
        const auto* row = zx::zx_cast<TZXTaskRiyosya>(AObject);
        if (row == nullptr)
            return;
        switch (ACol) {
        case 1:
            AText = QString::number(ARow);
            break;
        case 3:
            AText = row->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
            break;
        case 4:
            AText = row->RiyoKbnRyakuName->Text();
            break;
        default:
            if (const TZXTask* task = TaskOfColumn(ACol))
                AText = taskcontrol::CellText(row->FindTaskValue(numberOr(*task->TaskNO, 0)));
            break;
        }
    };
    sdgTaskRiyosyaList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZXTaskRiyosya>(AObject);
        AVisible = row != nullptr && RowVisible(*row);
    };
    sdgTaskRiyosyaList->OnZXAfterDrawEx = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol, int,
                                                 const QRect& ARect, TObject* AObject, QStyle::State AState) {
        DrawTaskCell(ACanvas, ACol, ARect, AObject, AState.testFlag(QStyle::State_Selected));
    };
    // The number of tasks changes with the unit and the user's settings, so the column count is
    // set anew before each filling of the grid.
    sdgTaskRiyosyaList->OnLoadClassBefore = [this](TZXMultiGrid&) {
        if (Ttaskcontrol* list = List())
            sdgTaskRiyosyaList->SetZXColCount(kFixedCols + list->CTaskList->Count());
    };
    sdgTaskRiyosyaList->OnLoadClassAfter = [this](TZXMultiGrid&) {
        TZXStringDataGrid& rows = sdgTaskRiyosyaList->Grid();
        rows.SetRowHeights(0, 30);
        // Starts at 1 because row 0 is the title row. A row whose height is 0 is left alone, since
        // giving it 40 would bring a hidden row back into view.
        for (int row = 1; row < rows.RowCount(); ++row)
            if (rows.RowHeights(row) > 0)
                rows.SetRowHeights(row, 40);
    };
    // A double click acts like the button, but only on a task column; elsewhere it does nothing,
    // so the message in Jump does not appear for it.
    sdgTaskRiyosyaList->OnZXCellDblClick = [this](int ACol, int, TObject*, bool&) {
        if (TaskOfColumn(ACol) != nullptr)
            btnGotoCareplanClick();
    };

    cboUnyoProject->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboUnyoProjectZXChange(); };
    edtRiyosyaKana->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtRiyosyaKanaZXChange(); };
    cboRiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtRiyosyaKanaZXChange(); };
    cboItakuUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtRiyosyaKanaZXChange(); };
    connect(btnGotoCareplan, &QPushButton::clicked, this, [this] { btnGotoCareplanClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadDBBefore = [this](QObject*) { ZXFormSetLoadDBBefore(); };
    ZXFormSet->OnSetFormMenu = [this](QObject* AMenu) { ZXFormSetSetFormMenu(AMenu); };
    ZXFormSet->OnProgramEnvChange = [this](const QString& AXMLData) { ZXFormSetProgramEnvChange(AXMLData); };
}

TfrmTaskCtrl::~TfrmTaskCtrl() = default;

Ttaskcontrol* TfrmTaskCtrl::List() const
{
    return zx::zx_cast<Ttaskcontrol>(ZXTarget);
}

TTessivaneAppEx* TfrmTaskCtrl::Menu() const
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

// Maps a grid column to its task. Fixed columns give a negative index and columns past the last
// task an index that is too large; both return null, which callers use as the test for a task
// column. With two tasks, column 6 is task 1 and column 7 is null.
TZXTask* TfrmTaskCtrl::TaskOfColumn(int ACol) const
{
    const Ttaskcontrol* list = List();
    const int index = ACol - kFixedCols;
    if (list == nullptr || index < 0 || index >= list->CTaskList->Count())
        return nullptr;
    return list->ShownTask(index);
}

// Prepares the conditions before the list is first read. The order matters: the environment gets
// its key before it loads, the registries are handed over before the list can use them, and the
// unit box is filled before a unit is picked from it.
void TfrmTaskCtrl::ZXFormSetInitialize()
{
    Ttaskcontrol* list = List();
    TTessivaneAppEx* menu = Menu();
    if (list == nullptr)
        return;
    TtaskcontrolUserEnv& env = *list->CTaskCtrlUserEnv;
    env.OpenKeyAssign(list->ZXOpenKey());
    env.LoadFromDB();
    if (menu != nullptr)
        list->SetControls(menu->UnyoTypeCtrl(), menu->UnyoGroupCtrl());
    // Without a signed-in user or a staff id the responsible person stays as it was.
    if (menu != nullptr && menu->User() != nullptr && !menu->User()->SyokuinID()->IsNull())
        list->CTantoCD->Assign(menu->User()->SyokuinID());
    list->CKijunDate->SetDate(rtl::today());
    cboSelMonth->ZXAssign(list->CKijunDate);

    // The user's business units, as "group->unit".
    if (menu != nullptr && menu->User() != nullptr) {
        const TZXList& ranges = *menu->User()->TantoRangeList();
        for (int i = 0; i < ranges.Count(); ++i) {
            const auto* range = zx::zx_cast<TZXTantoRange>(ranges.Items(i));
            if (range == nullptr)
                continue;
            const int group = numberOr(*range->UnyoGroupID(), -1);
            const int project = numberOr(*range->UnyoProjectID(), -1);
            const TZXUnyoGroup* unyoGroup = menu->UnyoGroupCtrl()->FindUnyoGroup(group);
            const TZXUnyoProject* unit = menu->UnyoGroupCtrl()->FindUnyoProject(group, project);
            // A range whose group or unit the registry does not know is left out, since its entry
            // would have no name to show.
            if (unyoGroup == nullptr || unit == nullptr)
                continue;
            cboUnyoProject->AddItem(unitCode(group, project),
                                    unyoGroup->UnyoGroupName()->Text() + QStringLiteral("->") + unit->UnyoProjectName()->Text());
        }
    }
    const TZXOpenKey& key = *list->ZXOpenKey();
    // The box works on FUnitCode, a text owned by the form, because the list keeps group and unit
    // as two separate numbers. cboUnyoProjectZXChange carries the chosen code over into them.
    cboUnyoProject->SetCodeValue(FUnitCode.get());
    cboUnyoProject->ZXLoadFromClass();
    list->CRiyosyaSort->SetText(QStringLiteral("1"));
    cboItakuUmu->SetCodeValue(list->CItakuUmu);

    // The conditions must be set before the load that uses them. Each organisation read becomes an
    // entry with its code and its corporation's name.
    FItakusaki = std::make_unique<TZBSvcKikanMListView>();
    FItakusaki->CSigenCD->SetNumber(kCarePlanSigenCD);
    FItakusaki->CAddCode->SetValue(true);
    FItakusaki->LoadFromDB();
    for (int i = 0; i < FItakusaki->SvcKikanList->Count(); ++i)
        if (const TZBSvcKikanM* kikan = FItakusaki->SvcKikan(i))
            cboItakusaki->AddItem(kikan->SvcKikanCD->Text(), kikan->CorpName()->Text());
    cboItakusaki->SetCodeValue(list->CItakuKikanCD);

    edtRiyosyaKana->SetZXObject(list->CRiyosyaKana);
    sdgTaskRiyosyaList->LinkList(list->TaskRiyosyaList);

    // The key's unit first, else the first the user has.
    // The key's unit when the user has it, else the user's first.
    const QString keyUnit = unitCode(numberOr(*key.ZXUnyoGroupID(), -1), numberOr(*key.ZXUnyoProjectID(), -1));
    QString unit;
    // The first entry is taken because the unit is still empty, and a later match with the key
    // replaces it. With entries "1,2" and "1,5" and the key on group 1, unit 5, the result goes
    // from "1,2" to "1,5"; without a match it stays "1,2".
    for (int i = 0; i < cboUnyoProject->ItemCount(); ++i)
        if (const auto* entry = zx::zx_cast<TZXCodeName>(cboUnyoProject->ItemObject(i)))
            if (unit.isEmpty() || entry->Code()->Text() == keyUnit)
                unit = entry->Code()->Text();
    FUnitCode->SetText(unit);
    cboUnyoProject->ZXLoadFromClass();
    // Called directly so that the preselected unit reaches the list's conditions and panels. If
    // the user has no unit the code is empty, splits into a single part, and the handler returns
    // without changing anything.
    cboUnyoProjectZXChange();
}

// Turns the chosen unit code into the load's group, unit and type, and adapts the filter panels to
// that type. It does not load the recipients itself. A malformed code or an unknown unit leaves
// the previous conditions standing.
void TfrmTaskCtrl::cboUnyoProjectZXChange()
{
    Ttaskcontrol* list = List();
    TTessivaneAppEx* menu = Menu();
    if (list == nullptr || menu == nullptr)
        return;
    const QStringList parts = FUnitCode->Text().split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    const TZXUnyoProject* unit = menu->UnyoGroupCtrl()->FindUnyoProject(parts[0].toInt(), parts[1].toInt());
    if (unit == nullptr)
        return;
    pnlUnyoKbn->setVisible(unit->DetailCapacityList()->Count() > 1);
    list->CUnyoGroupID->SetNumber(parts[0].toInt());
    list->CUnyoProjectID->SetNumber(parts[1].toInt());
    const TZXUnyoType* type = menu->UnyoTypeCtrl()->FindUnyoType(numberOr(*unit->UnyoTypeID(), -1));
    // Cleared first so that a unit whose type is not in the registry does not keep the type of the
    // unit chosen before.
    list->CUnyoTypeID->Clear();
    list->CRiyosyaSort->SetText(QStringLiteral("1"));
    // The form owns the code list that the box is given below, so the member must live on as long
    // as the box uses it. A type without kinds yields an empty list and its panel is hidden.
    FRiyoKbnCodes = std::make_unique<TZXOwnCodeList>();
    bool riyoKbn = false;
    bool hokatu = false;
    if (type != nullptr) {
        list->CUnyoTypeID->SetNumber(type->UnyoTypeID()->Number());
        const TZXList& kinds = *type->RiyoKbnList();
        riyoKbn = kinds.Count() > 0;
        for (int i = 0; i < kinds.Count(); ++i)
            if (const auto* kind = zx::zx_cast<TZXRiyoKbn>(kinds.Items(i)))
                FRiyoKbnCodes->AddItem(kind->RiyoKbnID()->Text(), kind->RiyoKbnName()->Text());
        hokatu = type->UnyoTypeID()->Number() == kEntrustingUnyoType;
    }
    cboRiyoKbn->ZXAssign(FRiyoKbnCodes->List(), list->CRiyoKbn);
    cboRiyoKbn->ZXLoadFromClass();
    pnlRiyoKbn->setVisible(riyoKbn);
    pnlHokatu->setVisible(hokatu);
}

// Runs before each read of the recipients.
void TfrmTaskCtrl::ZXFormSetLoadDBBefore()
{
    Ttaskcontrol* list = List();
    if (list == nullptr)
        return;
    // The recipients are read afresh and their rows freed: the grid lets go of them first,
    // or a repaint while the list is being read (a dialog closing over it) would draw
    // freed rows. It is filled again once they are read.
    sdgTaskRiyosyaList->UnlinkData();
    sdgTaskRiyosyaList->LinkList(list->TaskRiyosyaList);
    // Must come before the read and the refilling of the grid: the load runs its queries for
    // CTaskList, and the column count is taken from it.
    list->SelectTasks();
    sdgTaskRiyosyaList->ZXAutoSort = list->CRiyosyaSort->Text() == QLatin1String("1");
}

// Decides whether a loaded row is shown; both filters must let it through. The kana name has to
// begin with the typed text, so "ﾔﾏ" keeps "ﾔﾏﾀﾞ" and drops "ｱｵﾔﾏ". Characters are compared
// exactly, so half-width and full-width kana do not match. The text is read straight from the edit
// field, and an empty one filters nothing.
bool TfrmTaskCtrl::RowVisible(const TZXTaskRiyosya& ARow) const
{
    const Ttaskcontrol* list = List();
    if (list == nullptr)
        return true;
    const QString kana = edtRiyosyaKana->Edit()->text().trimmed();
    if (!kana.isEmpty() && !ARow.ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName().trimmed().startsWith(kana))
        return false;
    // A row without a kind counts as -1 here, so it drops out once a kind is chosen.
    if (!list->CRiyoKbn->IsNull() && numberOr(*ARow.RiyoKbnID, -1) != list->CRiyoKbn->Number())
        return false;
    return true;
}

// Shared by the kana, kind and entrustment fields. It refills the grid from the rows in memory,
// which asks RowVisible again, and does not read the database.
void TfrmTaskCtrl::edtRiyosyaKanaZXChange()
{
    Ttaskcontrol* list = List();
    if (list == nullptr)
        return;
    const bool entrusted = list->CItakuUmu->Text() == QLatin1String("2");
    // An entrusted organisation has meaning only with choice "2". Otherwise its code is cleared
    // and the box is reloaded from it, so that the screen does not go on showing an organisation
    // the conditions no longer hold.
    if (!entrusted && !list->CItakuKikanCD->IsNull()) {
        list->CItakuKikanCD->Clear();
        cboItakusaki->ZXLoadFromClass();
    }
    cboItakusaki->SetZXEnabled(entrusted);
    sdgTaskRiyosyaList->ZXLoadFromClass();
}

// Paints a task cell over what the grid has drawn; other columns and cells without a row are left
// as they are. The layers go from back to front: selection frame, white ground, warning colour,
// text.
void TfrmTaskCtrl::DrawTaskCell(QPainter& ACanvas, int ACol, const QRect& ARect, TObject* AObject, bool ASelected) const
{
    const TZXTask* task = TaskOfColumn(ACol);
    const auto* row = zx::zx_cast<TZXTaskRiyosya>(AObject);
    if (task == nullptr || row == nullptr)
        return;
    // The painter belongs to the grid, so the font and pen set here must not carry over to the
    // next cell.
    ACanvas.save();
    if (ASelected) {
        // Red starts 1 pixel inside the cell and white 4 pixels inside, which leaves a red frame 3
        // pixels wide. The yellow of a warning starts at 3 pixels, so the frame of a selected
        // warning cell is 2 pixels wide.
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), QColor(255, 0, 0));
        ACanvas.fillRect(ARect.adjusted(4, 4, -4, -4), Qt::white);
    } else {
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), Qt::white);
    }
    const TZXTaskValue* value = row->FindTaskValue(numberOr(*task->TaskNO, 0));
    // Nearness is measured from today, not from the reference date chosen on the screen, so
    // choosing another month does not shift the warning days.
    const bool warns = taskcontrol::CellWarns(*task, value, rtl::today());
    // The text for a missing value is grey unless the task has IsNoData set; then it is black like
    // a due date.
    const QColor text = value != nullptr || task->IsNoData->Value() ? QColor(Qt::black) : QColor(0xF0, 0xF0, 0xF0).darker(130);
    if (warns)
        ACanvas.fillRect(ARect.adjusted(3, 3, -3, -3), QColor(255, 255, 0));
    QFont font(QStringLiteral("メイリオ"));
    font.setPointSize(12);
    ACanvas.setFont(font);
    ACanvas.setPen(text);
    ACanvas.drawText(ARect, Qt::AlignCenter, taskcontrol::CellText(value));
    ACanvas.restore();
}

void TfrmTaskCtrl::btnGotoCareplanClick()
{
    Jump();
}

// Opens the program of the selected cell's task for its recipient, then reads that recipient's
// values again. The task comes from the current column and the recipient from the selected row;
// both are needed, so the message also appears when the name column is current.
void TfrmTaskCtrl::Jump()
{
    Ttaskcontrol* list = List();
    TTessivaneAppEx* menu = Menu();
    if (list == nullptr)
        return;
    const QModelIndex current = sdgTaskRiyosyaList->Grid().currentIndex();
    const TZXTask* task = current.isValid() ? TaskOfColumn(current.column()) : nullptr;
    auto* row = zx::zx_cast<TZXTaskRiyosya>(sdgTaskRiyosyaList->GetZXSelClass());
    if (task == nullptr || row == nullptr) {
        ZXR().MInformation(QStringLiteral("利用者を選択してください"));
        return;
    }
    if (menu == nullptr)
        return;
    // A program is found by operation type and program number together. If there is none, the
    // method ends without a message and without refreshing the row.
    const TZXProgram* program =
        menu->UnyoTypeCtrl()->FindProgram(numberOr(*task->UnyoTypeID, -1), numberOr(*task->ProgramID, -1));
    if (program == nullptr)
        return;
    const int programType = numberOr(*program->ProgramType(), 0);
    const TZXRiyosyaID& recipient = *row->ZXOpenKey()->ZXRiyosyaID();
    // The program starts on the benefit class of the recipient's care level at the
    // reference date (care or prevention); none when the level is not known.
    const auto takeKyufuKbn = [&](TZXOpenKey& AKey) {
        TZXRiyosyaID& riyosya = *AKey.ZXRiyosyaID();
        riyosya.Assign(&recipient);
        // The care level is read as of the reference date, since it can differ from one date to
        // another. If the read fails, the level is not looked at and the class is cleared, so no
        // earlier class stays in the menu's shared key.
        if (riyosya.LoadFromDB2(list->CKijunDate->Date()) && riyosya.YokaigoKbnID() >= 1)
            AKey.ZXKyufuKbn()->SetText(TMasterInfo::GetKaigoYoboKbn(riyosya.YokaigoKbnID()));
        else
            AKey.ZXKyufuKbn()->Clear();
    };
    // Types 2 and 7 are started as a module by path, with the menu's own key. Any other type,
    // including a missing one read as 0, goes through the event record call with a separate key.
    if (programType == 2 || programType == 7) {
        TZXOpenKey& key = *menu->ZXOpenKey();
        key.ZXUnyoGroupID()->Assign(task->UnyoGroupID);
        key.ZXUnyoProjectID()->Assign(task->UnyoProjectID);
        takeKyufuKbn(key);
        key.ZXKikanID()->Assign(task->OldKikanID);
        // The organisation's id must be assigned first, because the load reads the organisation
        // for it.
        key.ZXKikanID()->LoadFromDB();
        const QString path = zx::programstart::joinPath(TTessivaneAppEx::ModuleRootPath(),
                                                        program->ModuleFoulderName()->Text(),
                                                        program->ModuleFileName()->Text());
        menu->ExecModule(&key, path, numberOr(*program->FormID(), 0), numberOr(*program->ParamNO(), 0));
        // The key is the menu's own and outlives this call, so the benefit class set for this
        // recipient is taken out again.
        key.ZXKyufuKbn()->Clear();
    } else {
        TZXOpenKey record;
        record.ZXUnyoGroupID()->Assign(task->UnyoGroupID);
        record.ZXUnyoProjectID()->Assign(task->UnyoProjectID);
        record.ZXUnyoGyomuID()->Assign(task->UnyoGyomuID);
        takeKyufuKbn(record);
        // With a value, the key points to the very record the cell shows. Without one, event date
        // and id stay unset, and the call gets only the unit, business, recipient and benefit
        // class.
        if (const TZXTaskValue* value = row->FindTaskValue(numberOr(*task->TaskNO, 0))) {
            record.ZXEventDate()->Assign(value->KeyDate);
            record.ZXEventID()->Assign(value->KeyID);
        }
        menu->RunEventRecProgram(record);
    }
    // Limits the load to this row, so the other rows and the grid's links to them stay in place.
    // The pointer must be reset right after, or the next full load would again refresh only this
    // recipient.
    list->UpdTaskRiyosya = row;
    list->LoadFromDB();
    list->UpdTaskRiyosya = nullptr;
    sdgTaskRiyosyaList->RefreshRow(row);
}

// Adds the screen's commands to a menu, either its own or that of a container. An object that is
// not a run menu is ignored.
void TfrmTaskCtrl::ZXFormSetSetFormMenu(QObject* AMenu)
{
    auto* menu = qobject_cast<TZXRunSelectCtrl*>(AMenu);
    if (menu == nullptr)
        return;
    // A container that shows the screen carries the same commands on its own menu.
    if (menu != rscFormMenu && rscFormMenu != nullptr)
        rscFormMenu->hide();
    menu->AddItem(QStringLiteral("1"), QStringLiteral("更新"), 0, 0, 0);
    menu->AddItem(QStringLiteral("-"), QStringLiteral("-"), 0, 0, 0);
    menu->AddItem(QStringLiteral("2"), QStringLiteral("設定"), 0, 0, 0);
    // Commands are passed on by code. The "-" entry matches neither code in rscFormMenuZXRun and
    // so has no effect.
    menu->OnZXRun = [this](QObject*, TZXRunSelectCodeName* ARun, bool&) {
        if (ARun != nullptr)
            rscFormMenuZXRun(ARun->Code()->Text());
    };
}

// Code "1" reads the list again. Code "2" opens the settings under the key of the loaded
// environment; the list is not reloaded here but in ZXFormSetProgramEnvChange, once changed
// settings arrive.
void TfrmTaskCtrl::rscFormMenuZXRun(const QString& ACode)
{
    if (ACode == QLatin1String("1")) {
        ZXOpen();
        return;
    }
    Ttaskcontrol* list = List();
    TTessivaneAppEx* menu = Menu();
    if (ACode == QLatin1String("2") && list != nullptr && menu != nullptr)
        menu->SetProgramEnv(*list->CTaskCtrlUserEnv->ZXOpenKey(), this);
}

void TfrmTaskCtrl::ZXFormSetProgramEnvChange(const QString& AXMLData)
{
    Ttaskcontrol* list = List();
    if (list == nullptr)
        return;
    // The new definitions must be in the environment before the list is reopened, because the
    // tasks are selected from it just before the read. They are taken from the text handed over,
    // without reading the environment from the database again.
    list->CTaskCtrlUserEnv->SetXMLText(AXMLData);
    ZXOpen();
}
