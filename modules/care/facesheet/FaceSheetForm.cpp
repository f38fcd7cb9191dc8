/*
 * Builds the face sheet screen and ties its two grids, popups and buttons to the resident's dated
 * versions. Initialisation links the version list to the history grid; picking a version there
 * attaches its item settings, whose items become the rows of the value grid, while the recorded
 * values stay in the version and are looked up by item number. Clicking a value or note cell opens
 * a popup, and the popup's keys lead back to the same click routine to move from cell to cell.
 * Edits go into the selected version in memory and mark the form as changed. The handlers share
 * the program host, the general item master and the mode left by the last history button.
 */
#include "modules/care/facesheet/FaceSheetForm.h"

#include "modules/care/facesheet/FaceSheetForms.h"
#include "modules/care/facesheet/UnyoGyomuSel.h"

#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "modules/care/common/TokkiSetForm.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXHistoryGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/host/ZXRecipientMasterEdit.h"
#include "framework/host/workflow/ZXWorkFlowForm.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXProgramHost.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXWorkFlowCtrlA.h"

#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kNoResident = QStringLiteral("利用者を選択してください");
const QString kNoVersion = QStringLiteral("履歴を選択してください");

// Registration status 1 on hold, 2 provisional, 3 final, in the combo's order.
constexpr int kStates[] = {1, 2, 3};

// Gives null as long as gFuncParam is not set. ZXFormSetInitialize tests for that: it then builds
// no program host and keeps the circulation panel hidden.
TTessivaneAppEx* menu()
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

} // namespace

// Only builds widgets and hooks up callbacks; no record is read until ZXFormSetInitialize runs.
// The widgets have Qt parents or sit in layouts of those parents, so Qt deletes them with the
// form. The handlers may run with no view or no version selected, which is why they test for both.
TfrmFaceSheet::TfrmFaceSheet(QWidget* AParent)
    : TfrmZXMain(AParent), FHanyoKomokuView(std::make_unique<TZXHanyoKomokuView>())
{
    setObjectName(QStringLiteral("frmFaceSheet"));
    setWindowTitle(QStringLiteral("フェースシート"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    btnSave->setText(QStringLiteral("登録"));
    btnClose->setText(QStringLiteral("閉じる"));
    if (QLayout* bottom = shpFixed3->layout()) {
        bottom->addWidget(btnSave);
        bottom->addWidget(btnClose);
    }
    resize(1000, 640);

    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 4, 11, 4);
    top->addWidget(new QLabel(QStringLiteral("利用者"), shpFixed1));
    slRiyosya = new TZXRiyosyaSel2(shpFixed1);
    slRiyosya->setObjectName(QStringLiteral("slRiyosya"));
    slRiyosya->setMinimumWidth(220);
    // The module is looked up when the selection screen opens, not while the form is being built,
    // so constructing the form does not reach for the module's runtime here.
    slRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) { selectionScreenThrough(ZXModuleRuntime().Module())(ACall); };
    top->addWidget(slRiyosya);
    spbEdit = new QPushButton(QStringLiteral("利用者を編集"), shpFixed1);
    spbEdit->setObjectName(QStringLiteral("spbEdit"));
    top->addWidget(spbEdit);
    pnlWorkFlow = new QFrame(shpFixed1);
    pnlWorkFlow->setObjectName(QStringLiteral("pnlWorkFlow"));
    auto* flow = new QHBoxLayout(pnlWorkFlow);
    flow->setContentsMargins(0, 0, 0, 0);
    spbWorkFlowProgress = new QPushButton(QStringLiteral("回覧"), pnlWorkFlow);
    spbWorkFlowProgress->setObjectName(QStringLiteral("spbWorkFlowProgress"));
    flow->addWidget(spbWorkFlowProgress);
    top->addWidget(pnlWorkFlow);
    top->addStretch(1);
    top->addWidget(new QLabel(QStringLiteral("登録状況"), shpFixed1));
    cboRegistStateEdit = new QComboBox(shpFixed1);
    cboRegistStateEdit->setObjectName(QStringLiteral("cboRegistStateEdit"));
    cboRegistStateEdit->addItems({QStringLiteral("保留"), QStringLiteral("仮登録"), QStringLiteral("本登録")});
    // Index 2 stands for status 3 in kStates, the same default that SelectAssignLoadClassAfter
    // gives a version without a status.
    cboRegistStateEdit->setCurrentIndex(2);
    top->addWidget(cboRegistStateEdit);

    auto* work = new QHBoxLayout(shpFixed2);
    work->setContentsMargins(8, 8, 8, 8);
    sdgRirekiList = new TZXMultiGrid(shpFixed2);
    sdgRirekiList->setObjectName(QStringLiteral("sdgRirekiList"));
    SetUpZXHistoryGrid(*sdgRirekiList, {TZXMultiButtons{mbNew, mbDel},
                                        190,
                                        {{{QStringLiteral("No."), 30, ckText},
                                          {QStringLiteral("異動日"), 100, ckText},
                                          {QString(), 25, ckSelMark}}}});
    work->addWidget(sdgRirekiList);

    auto* right = new QVBoxLayout;
    auto* dateRow = new QHBoxLayout;
    dtIdoDate = new TZXDateEdit(shpFixed2);
    dtIdoDate->setObjectName(QStringLiteral("dtIdoDate"));
    dtIdoDate->SetZXCaption(QStringLiteral("異動日"));
    dtIdoDate->SetZXDateInputType(ditOriginal);
    dtIdoDate->SetZXDateFormat(QStringLiteral("gge\"年\"m\"月\"d\"日\""));
    dtIdoDate->SetZXControlOwner(sdgRirekiList);
    dateRow->addWidget(dtIdoDate);
    dateRow->addStretch(1);
    btnUnyoProjectSel = new QPushButton(QStringLiteral("他運用事業から上書き"), shpFixed2);
    btnUnyoProjectSel->setObjectName(QStringLiteral("btnUnyoProjectSel"));
    dateRow->addWidget(btnUnyoProjectSel);
    spbClear = new QPushButton(QStringLiteral("すべての設定値をクリア"), shpFixed2);
    spbClear->setObjectName(QStringLiteral("spbClear"));
    dateRow->addWidget(spbClear);
    right->addLayout(dateRow);
    sdgKirokuValueList = new TZXMultiGrid(shpFixed2);
    sdgKirokuValueList->setObjectName(QStringLiteral("sdgKirokuValueList"));
    // No row buttons here: the rows are the items of the settings, so the user fills them in but
    // neither adds nor deletes them.
    sdgKirokuValueList->SetZXMultiButtons(TZXMultiButtons{});
    sdgKirokuValueList->SetZXColCount(4);
    sdgKirokuValueList->ZXFixedCols = 2;
    sdgKirokuValueList->SetZXColSizing(true);
    right->addWidget(sdgKirokuValueList, 1);
    work->addLayout(right, 1);

    sdgRirekiList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
        // The first column shows the row's position, not a stored number, so the numbers shift
        // when a version is added or removed. The third column is left as it comes, since the grid
        // marks the selection there.
        const auto* version = zx::zx_cast<TZVKirokuKbnBetuKiroku>(AObject);
        if (version != nullptr && ACol == 0)
            AText = QString::number(ARow);
        else if (version != nullptr && ACol == 1)
            AText = version->IdoDate()->WarekiShortString();
    };
    sdgRirekiList->OnZXSetInitialSelClass = [this](TObject*& AObject) {
        // Picks the version to open with. The screen's key must hold both an event date and an
        // event ID to name one; if either is null, or the pair matches no version in the list, the
        // first version is taken. With an empty list AObject stays as it was.
        const TZVFaceSheetView* view = View();
        if (view == nullptr || view->KirokuKbnBetuKirokuList()->Count() == 0)
            return;
        const TZXOpenKey& key = *view->ZXOpenKey();
        TZVKirokuKbnBetuKiroku* found = nullptr;
        if (!key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull())
            found = view->FindKirokuKbnBetuKiroku(key.ZXEventID()->Number(), key.ZXEventDate()->Date());
        AObject = found != nullptr ? found : view->Kiroku(0);
    };
    sdgRirekiList->OnZXBtnClickBefore = [this](TZXMultiGrid& ASender, TZXMultiButton AButton, TObject* AObject,
                                               TZXShowParam& AShowParam, bool& ACancel) {
        const auto* view = View();
        // Both buttons need a resident, since a new version takes its key from the screen. Setting
        // ACancel stops the grid from going on with the button's action.
        if (view == nullptr || view->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty()) {
            ZXR().MWarning(kNoResident);
            slRiyosya->ZXSetFocus();
            ACancel = true;
            return;
        }
        // Kept for SelectAssignLoadClassAfter, which runs later for the selected row and has no
        // access to the show parameters. It uses the mode once and sets it back to 0.
        FBtnShowMode = AShowParam.ShowMode;
        // A new version belongs to the resident and task of the screen, from today.
        if (auto* created = zx::zx_cast<TZVKirokuKbnBetuKiroku>(AObject); AButton == mbNew && created != nullptr) {
            // The key parts are copied one by one because the event date and event ID must stay
            // out: the screen's key may name an existing version, and a new one must not take over
            // its identity.
            const TZXOpenKey& own = *view->ZXOpenKey();
            TZXOpenKey& key = *created->ZXOpenKey();
            key.ZXUnyoGroupID()->Assign(own.ZXUnyoGroupID());
            key.ZXUnyoProjectID()->Assign(own.ZXUnyoProjectID());
            key.ZXUnyoGyomuID()->Assign(own.ZXUnyoGyomuID());
            key.ZXProgramID()->Assign(own.ZXProgramID());
            key.ZXSubjectID()->Assign(own.ZXSubjectID());
            key.ZXRiyosyaID()->Assign(own.ZXRiyosyaID());
            key.ZXUserID()->Assign(own.ZXUserID());
            created->SetHost(FHost.get());
            // A date that is already set wins; today is only the fallback.
            if (created->IdoDate()->IsNull())
                created->IdoDate()->SetDate(rtl::today());
        }
        // Row 1 is the latest version, the only one that may go. With three versions listed,
        // deleting row 1 passes and rows 2 and 3 are refused with the warning.
        if (AButton == mbDel && ASender.RowOf(AObject) != 1) {
            ZXR().MWarning(QStringLiteral("最新の情報以外は削除できません。"));
            ACancel = true;
        }
    };
    sdgRirekiList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) { SelectAssign(AObject); };
    sdgRirekiList->OnZXSelectAssignLoadClassBefore = [this](TZXMultiGrid&, int, TObject* AObject) {
        SelectAssignLoadClassBefore(AObject);
    };
    sdgRirekiList->OnZXSelectAssignLoadClassAfter = [this](TZXMultiGrid&, int, TObject* AObject) {
        SelectAssignLoadClassAfter(AObject);
    };

    sdgKirokuValueList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // Indexed by the column number, so the entries must stand in the order of the vc constants
        // that ValueCellSet switches on. The titles are narrow literals read with fromUtf8, so
        // they must be compiled as UTF-8.
        static const struct {
            const char* title;
            int width;
        } columns[] = {{"分類", 100}, {"汎用項目", 115}, {"記録値", 130}, {"特記事項", 190}};
        // Keeps the lookup inside the four entries; a fifth column would need its own entry and a
        // wider bound here.
        if (ACol < 0 || ACol >= 4)
            return;
        ASet.Title = QString::fromUtf8(columns[ACol].title);
        ASet.Width = columns[ACol].width;
    };
    sdgKirokuValueList->OnZXCellMouseDown = [this](Qt::MouseButton, int ACol, int ARow, TObject* AObject, bool&) {
        ValueCellMouseDown(ACol, ARow, AObject);
    };
    sdgKirokuValueList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        ValueCellSet(ACol, AObject, AText);
    };
    // A run of rows of one classification reads as one cell: the line under a classification
    // cell followed by the same classification is drawn over in the cell's background.
    sdgKirokuValueList->OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol,
                                               int, const QRect& ARect, TObject* AObject) {
        const auto* item = zx::zx_cast<TZXSyubetuHanyoKomoku>(AObject);
        if (ACol != vcBunrui || item == nullptr)
            return;
        const auto* next = zx::zx_cast<TZXSyubetuHanyoKomoku>(sdgKirokuValueList->GetNextRowObject(AObject));
        // Both numbers must match, as a classification is identified by the pair. For rows with
        // the pairs (1,1), (1,1), (1,2) the line under the first is painted over and the line
        // under the second stays. The last row has no next object and keeps its line.
        if (next != nullptr && next->SyubetuID()->Number() == item->SyubetuID()->Number()
            && next->BunruiID()->Number() == item->BunruiID()->Number())
            ACanvas.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width(), 1), AGrid.palette().base());
    };

    // QComboBox::activated fires only on a choice by the user. With currentIndexChanged, the
    // setCurrentIndex call made while a version loads would mark the form as changed.
    connect(cboRegistStateEdit, &QComboBox::activated, this, [this](int AIndex) { RegistStateChanged(AIndex); });
    connect(spbEdit, &QPushButton::clicked, this, [this] { spbEditClick(); });
    connect(btnUnyoProjectSel, &QPushButton::clicked, this, [this] { btnUnyoProjectSelClick(); });
    connect(spbClear, &QPushButton::clicked, this, [this] { spbClearClick(); });
    connect(spbWorkFlowProgress, &QPushButton::clicked, this, [this] { spbWorkFlowProgressClick(); });
    // The history grid shows the change date in its second column, so that row is redrawn as soon
    // as the date is edited.
    dtIdoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { sdgRirekiList->RefreshRow(SelectedVersion()); };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnProgramEnvChange = [this](const QString& AXMLData) { ZXFormSetProgramEnvChange(AXMLData); };
    // The print shows the chosen version as it stands on the screen.
    ZXFormSet->OnPreview = [this](QObject*) {
        TZVKirokuKbnBetuKiroku* version = SelectedVersion();
        if (version == nullptr)
            return;
        // The version is handed in as it stands: the print must not read it again.
        TZXPrinter& printer = ZXModuleRuntime().Printer();
        // The printer belongs to the module's runtime and outlives this preview, so the flag's
        // earlier value is put back once PrintForm returns.
        const bool supplied = printer.DataSupplied;
        printer.DataSupplied = true;
        ZXModuleRuntime().PrintForm(kFaceSheetPrintForm, version, true);
        printer.DataSupplied = supplied;
    };
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TfrmFaceSheet::~TfrmFaceSheet() = default;

// The target is cast anew on each call, so no copy of the pointer can go stale when the form gets
// another one. Null if ZXTarget is not a face sheet view.
TZVFaceSheetView* TfrmFaceSheet::View() const
{
    return zx::zx_cast<TZVFaceSheetView>(ZXTarget);
}

// The history grid is the sole holder of the selection. No field repeats it, so callers must ask
// again after the selection may have moved.
TZVKirokuKbnBetuKiroku* TfrmFaceSheet::SelectedVersion() const
{
    return zx::zx_cast<TZVKirokuKbnBetuKiroku>(sdgRirekiList->GetZXSelClass());
}

// The settings hang on the version as the object it was loaded by. They are null until
// SelectAssignLoadClassBefore has created them, and two versions may therefore show different
// rows.
const TZXSyubetuEnv* TfrmFaceSheet::SelectedSettings() const
{
    const TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    return version != nullptr ? zx::zx_cast<TZXSyubetuEnv>(version->LoadedByKey()) : nullptr;
}

void TfrmFaceSheet::ZXFormSetInitialize()
{
    TZVFaceSheetView* view = View();
    if (view == nullptr)
        return;
    const TZXOpenKey& key = *view->ZXOpenKey();
    slRiyosya->SetRiyosyaID(view->ZXOpenKey()->ZXRiyosyaID());
    // Read before the versions are linked, because ValueCellSet and ValueOf look up general items
    // here to format a value and to set its type.
    FHanyoKomokuView->LoadFromDB();
    sdgRirekiList->LinkList(view->KirokuKbnBetuKirokuList());
    // Circulation only for a task that uses it and whose program allows it.
    const TZXUnyoGyomu* task = nullptr;
    if (TTessivaneAppEx* host = menu()) {
        FHost = std::make_unique<TZXProgramHost>(*host, key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                 key.ZXUnyoGyomuID()->Number());
        // The task stays null without a menu or without a match for the three IDs, and the panel
        // is then hidden just as for a task that does not use circulation.
        task = host->UnyoGroupCtrl()->FindUnyoGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                    key.ZXUnyoGyomuID()->Number());
    }
    pnlWorkFlow->setVisible(task != nullptr && task->WorkFlowSiyoKbn()->Value() && task->CanWorkFlow()->Value());
}

// First step of a selection: gives the version the screen's host, group and program, then binds
// the date edit to the version's own date object. No handler in this form copies the date back, so
// the binding must follow each change of version.
void TfrmFaceSheet::SelectAssign(TObject* AObject)
{
    auto* version = zx::zx_cast<TZVKirokuKbnBetuKiroku>(AObject);
    const TZVFaceSheetView* view = View();
    if (version == nullptr || view == nullptr)
        return;
    version->SetHost(FHost.get());
    version->ZXOpenKey()->ZXUnyoGroupID()->Assign(view->ZXOpenKey()->ZXUnyoGroupID());
    version->ZXOpenKey()->ZXProgramID()->Assign(view->ZXOpenKey()->ZXProgramID());
    dtIdoDate->SetZXObject(version->IdoDate());
}

void TfrmFaceSheet::SelectAssignLoadClassBefore(TObject* AObject)
{
    auto* version = zx::zx_cast<TZVKirokuKbnBetuKiroku>(AObject);
    if (version == nullptr)
        return;
    // The settings are created once per version; choosing the same version again reuses them,
    // including any text set by ZXFormSetProgramEnvChange.
    if (version->LoadedByKey() == nullptr)
        version->CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>());
    ReloadValues();
}

void TfrmFaceSheet::SelectAssignLoadClassAfter(TObject* AObject)
{
    auto* version = zx::zx_cast<TZVKirokuKbnBetuKiroku>(AObject);
    if (version == nullptr)
        return;
    // The previous record has to be there first, since PrefillFromPrevious below draws on it.
    version->LoadPrevEventRec(TZXDataClass::Of<TZVKirokuKbnBetuKiroku>(), QString());
    // Only the selection that follows a button press with mode 1 is prefilled. Resetting the mode
    // afterwards keeps a later plain click on another row from filling that version in as well.
    // The grid is relinked only if something was taken over.
    if (FBtnShowMode == 1) {
        if (version->PrefillFromPrevious(TZBFaceEnv::kFaceSyubetuID))
            ReloadValues();
        FBtnShowMode = 0;
    }
    // The status is the loaded version's: it shows once the version is read.
    if (version->TourokuJyokyo()->IsNull())
        version->TourokuJyokyo()->SetNumber(3);
    // Turns the status into a combo index: 1 gives 0, 2 gives 1 and 3 gives 2. A number outside
    // kStates is shown as index 2, while the version keeps its own number.
    int index = 2;
    for (int i = 0; i < 3; ++i)
        if (kStates[i] == version->TourokuJyokyo()->Number())
            index = i;
    cboRegistStateEdit->setCurrentIndex(index);
    UpdateWorkFlowCaption();
}

// Applies changed settings to the version on screen. The text goes into the settings object
// already attached, so nothing happens without a selected version that has one; the rows are then
// linked again because the item list may have changed.
void TfrmFaceSheet::ZXFormSetProgramEnvChange(const QString& AXMLData)
{
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    auto* settings = version != nullptr ? zx::zx_cast<TZXSyubetuEnv>(version->LoadedByKey()) : nullptr;
    if (settings == nullptr)
        return;
    settings->SetXMLText(AXMLData);
    ReloadValues();
}

// Needed whenever the set of rows may differ, that is after the settings were created, replaced or
// prefilled. Where only recorded values change, the handlers call RefreshAllRows or RefreshRow and
// leave the link alone.
void TfrmFaceSheet::ReloadValues()
{
    const TZXSyubetuEnv* settings = SelectedSettings();
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    if (settings == nullptr && version != nullptr)
        settings = zx::zx_cast<TZXSyubetuEnv>(version->LoadedByKey());
    sdgKirokuValueList->LinkList(settings != nullptr ? settings->SyubetuHanyoKomokuList() : nullptr);
    sdgKirokuValueList->ZXLoadFromClass();
}

// A row object is an item of the settings, not a value, so the value is fetched from the version
// by item number for each cell. An item without a recorded value still shows its classification
// and name, while the text of the last two columns is left as passed in.
void TfrmFaceSheet::ValueCellSet(int ACol, TObject* AObject, QString& AText) const
{
    const auto* item = zx::zx_cast<TZXSyubetuHanyoKomoku>(AObject);
    const TZXSyubetuEnv* settings = SelectedSettings();
    const TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    if (item == nullptr || settings == nullptr || version == nullptr)
        return;
    const TZVKirokuKbnBetuKirokuValue* value = version->GetKirokuValue(item->KomokuID()->Number());
    switch (ACol) {
    case vcBunrui: {
        const TZXSyubetuBurnui* bunrui = settings->FindSyubetuBunrui(item->SyubetuID()->Number(), item->BunruiID()->Number());
        AText = bunrui != nullptr ? bunrui->BunruiName()->Text() : QStringLiteral("(未設定)");
        break;
    }
    case vcKomoku:
        if (const TZXSyubetuHanyoKomoku* named =
                settings->FindSyubetuHanyoKomoku(item->SyubetuID()->Number(), item->KomokuID()->Number()))
            AText = named->KomokuName()->Text();
        break;
    case vcValue:
        if (value == nullptr)
            break;
        // Two IDs are in play: KomokuID identifies the item within the settings and the version's
        // values, HanyoKomokuID the general item in the master, which knows how to turn the value
        // into text.
        if (const TZXHanyoKomoku* general = FHanyoKomokuView->GetHanyoKomoku(item->HanyoKomokuID()->Number()))
            AText = general->DispText(value);
        break;
    case vcTokki:
        if (value != nullptr)
            AText = value->Tokki()->Text();
        break;
    default:
        break;
    }
}

// Finds the version's value for an item or, if ACreate is set, adds one. A new value belongs to
// the version's list, not to the caller. Null comes back without a selected version, or when the
// value is missing and ACreate is false.
TZVKirokuKbnBetuKirokuValue* TfrmFaceSheet::ValueOf(const TZXSyubetuHanyoKomoku& AItem, bool ACreate)
{
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    if (version == nullptr)
        return nullptr;
    if (TZVKirokuKbnBetuKirokuValue* found = version->GetKirokuValue(AItem.KomokuID()->Number()))
        return found;
    if (!ACreate)
        return nullptr;
    auto* value = zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(version->KirokuKbnBetuKirokuValueList()->ZXAdd());
    // This number is what GetKirokuValue searches by. Without it the next call would not find the
    // new value and would add a second one for the same item.
    value->KomokuID()->Assign(AItem.KomokuID());
    value->KirokuKomokuCD()->Assign(AItem.HanyoKomokuID());
    if (const TZXHanyoKomoku* general = FHanyoKomokuView->GetHanyoKomoku(AItem.HanyoKomokuID()->Number()))
        value->SetClassTypeName(general->ComponentID()->Number());
    return value;
}

// The popups are hidden, not destroyed. They are reused for the next cell, and PopupKey gets here
// from inside a popup's own key callback, so the object must survive the call.
void TfrmFaceSheet::HidePopups()
{
    if (FInputForm)
        FInputForm->InputFormHide();
    if (FTokkiSet)
        FTokkiSet->TokkiFormHide();
}

// Moves the popup from cell to cell by keyboard. Enter on the value of row 3 goes to the note of
// row 3, then to the value of row 4; Shift+Enter on the note of row 3 goes back to its value, then
// to the note of row 2. Other keys return early with AKey untouched and stay with the popup.
void TfrmFaceSheet::PopupKey(int& AKey, Qt::KeyboardModifiers AShift, int ACol, int ARow)
{
    const int rows = sdgKirokuValueList->RowObjectCount();
    int col = ACol;
    int row = ARow;
    switch (AKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The next editable cell: the note after the value, the next row's value after the note.
        if (AShift.testFlag(Qt::ShiftModifier)) {
            row -= col == vcTokki ? 0 : 1;
            col = col == vcTokki ? vcValue : vcTokki;
        } else {
            row += col == vcValue ? 0 : 1;
            col = col == vcValue ? vcTokki : vcValue;
        }
        break;
    case Qt::Key_Left:
        col = std::max<int>(vcValue, col - 1);
        break;
    case Qt::Key_Right:
        col = std::min<int>(vcTokki, col + 1);
        break;
    case Qt::Key_Up:
        // The arrows stop at the edges, so Up in row 1 opens the same cell again. Enter is not
        // limited this way and is caught by the range test below.
        row = std::max(1, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(rows, row + 1);
        break;
    default:
        return;
    }
    // Zero marks the key as used, so that the popup does not handle it as well.
    AKey = 0;
    HidePopups();
    // Enter on the note of the last row, or Shift+Enter on the value of the first, leaves the
    // grid: with 10 rows the target would be row 11 or 0. The popups are already hidden, so entry
    // simply ends.
    if (row < 1 || row > rows)
        return;
    ValueCellMouseDown(col, row, sdgKirokuValueList->GetRowObject(row));
}

// Opens the editor for a cell, called by a mouse click and by PopupKey. Open popups are hidden
// before the column is tested, so a click on a classification or item name closes them too.
void TfrmFaceSheet::ValueCellMouseDown(int ACol, int ARow, TObject* AObject)
{
    HidePopups();
    const auto* item = zx::zx_cast<TZXSyubetuHanyoKomoku>(AObject);
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    const TZXSyubetuEnv* settings = SelectedSettings();
    if ((ACol != vcValue && ACol != vcTokki) || item == nullptr || version == nullptr || settings == nullptr)
        return;
    TZXStringDataGrid& grid = sdgKirokuValueList->Grid();
    // Grid rows count from 1 and model rows from 0, so row 3 is model row 2. The rectangle is
    // relative to the viewport and is mapped from there, not from the grid, to get the screen
    // position for the popup.
    const QRect local = grid.visualRect(grid.model()->index(ARow - 1, ACol));
    const QRect cell(grid.viewport()->mapToGlobal(local.topLeft()), local.size());
    if (ACol == vcTokki) {
        // The note popup writes into a value object, so one is created if the item has none yet.
        // The input form further down gets the version's value list and the item's numbers
        // instead, and no value is added before it opens.
        TZVKirokuKbnBetuKirokuValue* value = ValueOf(*item, true);
        if (!FTokkiSet)
            FTokkiSet = std::make_unique<TfrmTokkiSet>();
        const TZXOpenKey& key = *View()->ZXOpenKey();
        TZBLockLinkTokki link;
        // A face sheet is closed by the deadline of its change date, for the screen's task.
        link.SimekiriKeys.TUnyoGroupID = key.ZXUnyoGroupID()->IsNull() ? 0 : key.ZXUnyoGroupID()->Number();
        // A null key part is passed on as 0 and Number() is read only if the part is set; a null
        // change date is treated the same way.
        link.SimekiriKeys.TUnyoProjectID = key.ZXUnyoProjectID()->IsNull() ? 0 : key.ZXUnyoProjectID()->Number();
        link.SimekiriKeys.TUnyoGyomuID = key.ZXUnyoGyomuID()->IsNull() ? 0 : key.ZXUnyoGyomuID()->Number();
        link.SimekiriKeys.FUnyoGroupID = link.SimekiriKeys.TUnyoGroupID;
        link.SimekiriKeys.FUnyoProjectID = link.SimekiriKeys.TUnyoProjectID;
        link.SimekiriKeys.KirokuDate = version->IdoDate()->IsNull() ? 0 : version->IdoDate()->Date();
        link.Top = cell.bottom();
        link.Left = cell.left();
        link.AnchorRect = cell;
        link.KirokuObject = value;
        link.OnKeyDown = [this, ARow](QWidget*, TObject*, int& AKey, Qt::KeyboardModifiers AShift) {
            PopupKey(AKey, AShift, vcTokki, ARow);
        };
        link.OnChange = [this, ARow](QWidget*) {
            // The handler keeps the row number and asks for the row's object when it fires, rather
            // than holding a pointer from the time the popup opened.
            sdgKirokuValueList->RefreshRow(sdgKirokuValueList->GetRowObject(ARow));
            SetZXChanged(true);
        };
        FTokkiSet->TokkiFormShow(&grid, value->Tokki(), link, true);
        return;
    }
    if (!FInputForm)
        FInputForm = std::make_unique<TfrmInputForm>();
    TZXInputLink link;
    link.OnKey = [this, ARow](QWidget*, TZXKirokuKomokuValue*, int& AKey, Qt::KeyboardModifiers AShift) {
        PopupKey(AKey, AShift, vcValue, ARow);
    };
    link.Top = cell.bottom();
    link.Left = cell.left();
    link.CellRect = cell;
    link.HanyoKomokuID = item->HanyoKomokuID()->Number();
    link.KomokuID = item->KomokuID()->Number();
    link.HanyoKomokuView = FHanyoKomokuView.get();
    link.ValueList = version->KirokuKbnBetuKirokuValueList();
    link.OnChanged = [this, ARow](QWidget*) {
        sdgKirokuValueList->RefreshRow(sdgKirokuValueList->GetRowObject(ARow));
        SetZXChanged(true);
    };
    FInputForm->InputFormShow(&grid, link);
}

void TfrmFaceSheet::RegistStateChanged(int AIndex)
{
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    // The range test keeps the index inside kStates, whose three entries must match the combo's
    // items: index 0 stores status 1.
    if (version == nullptr || AIndex < 0 || AIndex >= 3)
        return;
    version->TourokuJyokyo()->SetNumber(kStates[AIndex]);
    SetZXChanged(true);
}

// Has to be called whenever the version or its circulation changes, which happens after a version
// loads and after the circulation dialog is confirmed.
void TfrmFaceSheet::UpdateWorkFlowCaption()
{
    const TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    const TZXWorkFlow* flow = version != nullptr ? version->WorkFlow() : nullptr;
    const int approvers = flow != nullptr ? flow->ApprovalStateList()->Count() : 0;
    // Without approvers the share is undefined: the plain caption.
    if (flow == nullptr || !flow->HasWorkFlow()->Value() || approvers == 0) {
        spbWorkFlowProgress->setText(QStringLiteral("回覧"));
        return;
    }
    // The 100.0 makes this a floating point division, rounded to the nearest whole: 1 of 3
    // approvals gives 33 and 2 of 3 gives 67. Integer division would turn the second into 66.
    const long percent = std::lround(100.0 * flow->GetApprovedCount() / approvers);
    spbWorkFlowProgress->setText(QStringLiteral("回覧(%1%)").arg(percent));
}

bool TfrmFaceSheet::CheckResident()
{
    const TZVFaceSheetView* view = View();
    if (view != nullptr && !view->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
        return true;
    ZXR().MWarning(kNoResident);
    slRiyosya->ZXSetFocus();
    return false;
}

// The resident is tested first, so the user gets one warning, about the first thing missing. After
// true, callers use View() and SelectedVersion() without testing them again.
bool TfrmFaceSheet::CheckResidentAndVersion()
{
    if (!CheckResident())
        return false;
    if (SelectedVersion() == nullptr) {
        ZXR().MWarning(kNoVersion);
        slRiyosya->ZXSetFocus();
        return false;
    }
    return true;
}

void TfrmFaceSheet::spbEditClick()
{
    // Without a resident nothing is started: the module's runtime is reached only then.
    if (!CheckResident())
        return;
    ZXEditRecipientMaster(ZXModuleRuntime(), View()->ZXOpenKey(), *slRiyosya, kNoResident);
}

void TfrmFaceSheet::btnUnyoProjectSelClick()
{
    if (!CheckResidentAndVersion())
        return;
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    TZXBasic keyHolder;
    // The whole key is assigned first and the version's event date and ID are laid over it. In the
    // reverse order the screen's own event would replace them.
    keyHolder.ZXOpenKey()->Assign(View()->ZXOpenKey());
    keyHolder.ZXOpenKey()->ZXEventDate()->Assign(version->ZXOpenKey()->ZXEventDate());
    keyHolder.ZXOpenKey()->ZXEventID()->Assign(version->ZXOpenKey()->ZXEventID());
    TZVFaceSheet picked;
    TZXShowParam param;
    param.ShowMode = 2;
    // The dialog reports its choice through this object, which is passed by address; both it and
    // param are locals that outlive the modal call.
    param.ParamObjects.push_back(&picked);
    param.ParamStrings = {btnUnyoProjectSel->text(), QStringLiteral("※選択した運用業務で値が未設定の項目は上書きされません。")};
    TfrmUnyoGyomuSel dialog;
    dialog.ZXTarget = &keyHolder;
    dialog.ZXShowParam = &param;
    if (dialog.showModal() != ui::mrOk)
        return;
    bool copied = false;
    picked.SetHost(FHost.get());
    // The settings must be attached before the record is read, and nothing is copied unless both
    // succeed. Missing settings, a failed read and a refused copy all end in the same warning,
    // with the form not marked as changed.
    if (picked.CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>()) && picked.LoadFromDB())
        copied = version->AcceptKirokuKbn(&picked);
    if (!copied) {
        ZXR().MWarning(QStringLiteral("複写する対象データがありませんでした"));
        return;
    }
    // The version's settings are the same as before, only its values differ, so redrawing the rows
    // is enough and the list need not be linked again.
    sdgKirokuValueList->RefreshAllRows();
    SetZXChanged(true);
}

void TfrmFaceSheet::spbWorkFlowProgressClick()
{
    TZVKirokuKbnBetuKiroku* version = SelectedVersion();
    if (version == nullptr) {
        ZXR().MWarning(kNoVersion);
        return;
    }
    // The dialog edits a copy: the version keeps its circulation unless it is confirmed.
    TZXWorkFlow flow;
    flow.Assign(version->WorkFlow());
    // The copy gets the version's key after the assignment, so the dialog works on the circulation
    // of exactly this version.
    flow.OpenKeyAssign(version->ZXOpenKey());
    TZXShowParam param;
    param.ShowMode = smExisting;
    param.ParamStrings << version->IdoDate()->GetValueText();
    if (ZXModuleRuntime().Application().ShowForm(&TfrmWorkFlowForm::staticMetaObject, &flow, &param) != ui::mrOk)
        return;
    version->WorkFlow()->Assign(&flow);
    sdgKirokuValueList->RefreshAllRows();
    UpdateWorkFlowCaption();
    // The circulation is saved with the version: closing without saving must ask.
    SetZXChanged(true);
}

void TfrmFaceSheet::spbClearClick()
{
    if (!CheckResidentAndVersion())
        return;
    if (!ZXR().MQuestion(QStringLiteral("すべての設定値をクリアしてよろしいですか？")))
        return;
    // Drops the value objects, and the notes with them, since a note is part of its value. The
    // rows remain because they come from the settings; ValueCellSet just finds no value for them
    // any more.
    SelectedVersion()->KirokuKbnBetuKirokuValueList()->Clear();
    sdgKirokuValueList->RefreshAllRows();
    SetZXChanged(true);
}
