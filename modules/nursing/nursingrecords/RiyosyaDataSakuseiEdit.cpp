/*
 * Edits one data entry: the user picks its kind and fills in the details that kind needs.
 * ZXFormSetInitialize loads the masters and builds the choices, and ZXFormSetLoadClassAfter sets
 * them from the entry, so it needs them in place. The chosen kind decides which panel is visible.
 * ZXFormSetCheck refuses a missing or duplicate kind and incomplete details, then
 * ZXFormSetSaveClassAfter writes the controls back. The three condition grids are linked to the
 * entry's own lists on loading, so the save step leaves them out.
 */
#include "modules/nursing/nursingrecords/RiyosyaDataSakuseiEdit.h"

#include "modules/nursing/nursingrecords/CareKirokuSetEdit.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXState.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBADLEnv.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The kinds an entry can have, in the order the combo box lists them. Kinds 50 and 60 have no
// panel of their own in cboKankyoSyubetuZXChange.
constexpr int kAllKinds[] = {10, 20, 30, 40, 41, 42, 43, 44, 50, 60, 70, 80};
// The number of rows filled in when a fixed height is ticked and no count has been entered.
constexpr int kDefaultRowCount = 4;
constexpr int kADLKind = 10;
// LoadADLEnv recognises the ADL task of a project by this UID.
const QString kADLTaskUID = QStringLiteral("UID_ADL");

// The UID of the program the key names, from the host's registry; empty without one.
QString ProgramUIDOf(const TZXOpenKey& AKey)
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    const TZXUnyoTypeCtrl* types = menu != nullptr ? menu->UnyoTypeCtrl() : nullptr;
    // An empty UID makes ProgramKinds return no restriction, so every kind is then offered.
    if (types == nullptr || AKey.ZXUnyoTypeID()->IsNull() || AKey.ZXProgramID()->IsNull())
        return QString();
    const TZXProgram* program = types->FindProgram(AKey.ZXUnyoTypeID()->Number(), AKey.ZXProgramID()->Number());
    return program != nullptr ? program->ProgramUID()->Text() : QString();
}

// Kinds 40 to 44 share the remark panel and need a display name before they can be saved.
bool isInputItem(int AKind)
{
    return AKind >= 40 && AKind <= 44;
}

// Asks a throwaway entry for its name, so that the combo box shows the same wording as the entries
// themselves.
QString kindName(int AKind)
{
    TZBRiyosyaDataSakusei probe;
    probe.KankyoSyubetuID->SetNumber(AKind);
    return probe.KankyoSyubetuName();
}

} // namespace

TfrmSub::TfrmSub(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FStates(std::make_unique<TZXStateView>())
    , FADLEnv(std::make_unique<TZBADLEnv>())
    , FCareKirokuM(std::make_unique<TZBCareKirokuM>())
{
    setObjectName(QStringLiteral("frmSub"));
    setCaption(QStringLiteral("利用者別データ環境設定"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    // Wide enough for the five columns of a condition grid beside its buttons.
    resize(640, 420);
    shpInput->setGeometry(8, 8, 624, 344);
    shpButtons->setGeometry(8, 362, 624, 50);

    auto* layout = new QVBoxLayout(shpInput);
    auto* head = new QFormLayout;
    cboKankyoSyubetu = new QComboBox(shpInput);
    cboKankyoSyubetu->setObjectName(QStringLiteral("cboKankyoSyubetu"));
    head->addRow(QStringLiteral("環境種別"), cboKankyoSyubetu);
    layout->addLayout(head);

    sdgADL = new QTableWidget(0, 3, shpInput);
    sdgADL->setObjectName(QStringLiteral("sdgADL"));
    sdgADL->setHorizontalHeaderLabels({QString(), QStringLiteral("分類"), QStringLiteral("記録項目")});
    sdgADL->verticalHeader()->hide();
    sdgADL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgADL->setColumnWidth(0, 40);
    sdgADL->setColumnWidth(1, 200);
    sdgADL->setColumnWidth(2, 200);
    layout->addWidget(sdgADL, 1);
    // Goes through the addresses of the three grid members, so that each is created and set up
    // alike; their order here is also their order in the layout.
    for (TZXMultiGrid** grid : {&sdgCareKiroku, &sdgKanjaJyotai, &sdgJissiKangoNaiyo}) {
        *grid = new TZXMultiGrid(shpInput);
        SetupConditionGrid(**grid);
        layout->addWidget(*grid, 1);
    }
    sdgCareKiroku->setObjectName(QStringLiteral("sdgCareKiroku"));
    sdgKanjaJyotai->setObjectName(QStringLiteral("sdgKanjaJyotai"));
    sdgJissiKangoNaiyo->setObjectName(QStringLiteral("sdgJissiKangoNaiyo"));

    pnlCaseKiroku = new QWidget(shpInput);
    pnlCaseKiroku->setObjectName(QStringLiteral("pnlCaseKiroku"));
    auto* caseForm = new QFormLayout(pnlCaseKiroku);
    cboCaseKirokuJyoken = new QComboBox(pnlCaseKiroku);
    cboCaseKirokuJyoken->setObjectName(QStringLiteral("cboCaseKirokuJyoken"));
    // The blank choice carries no data. Saving tells it from the real condition by that and clears
    // the field.
    cboCaseKirokuJyoken->addItem(QString());
    cboCaseKirokuJyoken->addItem(QStringLiteral("状態指定"), 1);
    caseForm->addRow(QStringLiteral("ケース記録取得条件"), cboCaseKirokuJyoken);
    clbJyotai = new QListWidget(pnlCaseKiroku);
    clbJyotai->setObjectName(QStringLiteral("clbJyotai"));
    caseForm->addRow(QStringLiteral("状態"), clbJyotai);
    layout->addWidget(pnlCaseKiroku, 1);

    pnlBiko = new QWidget(shpInput);
    pnlBiko->setObjectName(QStringLiteral("pnlBiko"));
    auto* bikoForm = new QFormLayout(pnlBiko);
    edtBikoDispName = new QLineEdit(pnlBiko);
    edtBikoDispName->setObjectName(QStringLiteral("edtBikoDispName"));
    bikoForm->addRow(QStringLiteral("表示名"), edtBikoDispName);
    chkBikoNoneDataDispKbn = new QCheckBox(QStringLiteral("未記入の場合は帳票に表示しない"), pnlBiko);
    chkBikoNoneDataDispKbn->setObjectName(QStringLiteral("chkBikoNoneDataDispKbn"));
    bikoForm->addRow(chkBikoNoneDataDispKbn);
    chkBikoNoneDataHeightKbn = new QCheckBox(QStringLiteral("未記入の場合、枠の高さ（行数）を指定する"), pnlBiko);
    chkBikoNoneDataHeightKbn->setObjectName(QStringLiteral("chkBikoNoneDataHeightKbn"));
    bikoForm->addRow(chkBikoNoneDataHeightKbn);
    auto* rows = new QHBoxLayout;
    edtBikoRowCnt = new QLineEdit(pnlBiko);
    edtBikoRowCnt->setObjectName(QStringLiteral("edtBikoRowCnt"));
    // The validator restricts what can be typed; saving still parses the text, since the field may
    // be left empty.
    edtBikoRowCnt->setValidator(new QIntValidator(1, 999, edtBikoRowCnt));
    edtBikoRowCnt->setMaximumWidth(60);
    rows->addWidget(edtBikoRowCnt);
    rows->addWidget(new QLabel(QStringLiteral("行"), pnlBiko));
    rows->addStretch(1);
    bikoForm->addRow(rows);
    layout->addWidget(pnlBiko);

    chkIsNotDispTokki = new QCheckBox(QStringLiteral("特記事項を表示しない"), shpInput);
    chkIsNotDispTokki->setObjectName(QStringLiteral("chkIsNotDispTokki"));
    layout->addWidget(chkIsNotDispTokki);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("キャンセル"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    // The lambdas drop the signal's argument, because the handlers read the control itself and can
    // therefore also be called directly, as ZXFormSetLoadClassAfter does.
    connect(cboKankyoSyubetu, &QComboBox::currentIndexChanged, this, [this] { cboKankyoSyubetuZXChange(); });
    connect(chkBikoNoneDataDispKbn, &QCheckBox::toggled, this, [this] { chkBikoNoneDataDispKbnZXChange(); });
    connect(chkBikoNoneDataHeightKbn, &QCheckBox::toggled, this, [this] { chkBikoNoneDataHeightKbnZXChange(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey* AKey) { ZXFormSetInitialize(AKey); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmSub::~TfrmSub() = default;

// The form's target as a data entry; null when the target is of another type, so callers check it.
TZBRiyosyaDataSakusei* TfrmSub::Entry() const
{
    return zx::zx_cast<TZBRiyosyaDataSakusei>(ZXTarget);
}

// Keeps the order of kAllKinds whatever order the caller uses, and drops IDs it does not know:
// "44,20,99" gives 20 and 44. An empty text allows every kind.
QList<int> TfrmSub::OfferedKinds(const QString& AAllowed)
{
    const QStringList allowed = SplitIDs(AAllowed);
    QList<int> kinds;
    for (const int kind : kAllKinds)
        if (allowed.isEmpty() || allowed.contains(QString::number(kind)))
            kinds << kind;
    return kinds;
}

// The kinds a calling program may use, as a comma-separated list for OfferedKinds. A program not
// named here gets an empty list, which means no restriction.
QString TfrmSub::ProgramKinds(const QString& AProgramUID)
{
    if (AProgramUID == QLatin1String("UID_RENRAKUNOTE") || AProgramUID == QLatin1String("UID_TEIKYOKIROKU"))
        return QStringLiteral("20,40,41,42,43,44,50");
    if (AProgramUID == QLatin1String("UID_KANGOKAIGOTENSYO"))
        return QStringLiteral("10,20,30,40");
    if (AProgramUID == QLatin1String("UID_SHORTHOKOKU"))
        return QStringLiteral("20,40,41,42,43,44");
    return QString();
}

// Accepts commas and line breaks alike, because the ADL items are stored with commas and the
// states one per line. Blank parts are dropped: "3, 7" followed by an empty line gives 3 and 7.
QStringList TfrmSub::SplitIDs(const QString& AText)
{
    static const QRegularExpression separators(QStringLiteral("[,\\r\\n]"));
    QStringList ids;
    for (const QString& part : AText.split(separators, Qt::SkipEmptyParts))
        if (const QString id = part.trimmed(); !id.isEmpty())
            ids << id;
    return ids;
}

// Gives 0 for the blank choice, which carries no data; 0 is not among the kinds, so it can stand
// for nothing chosen.
int TfrmSub::ChosenKind() const
{
    const QVariant kind = cboKankyoSyubetu->currentData();
    return kind.isValid() ? kind.toInt() : 0;
}

// Reads the states afresh and lists them unticked. When loading fails the list stays empty, since
// both the widget and the state list were cleared first.
void TfrmSub::FillStates(QListWidget& AList, TZXStateView& AStates)
{
    AList.clear();
    AStates.StateList()->Clear();
    if (!AStates.LoadFromDB())
        return;
    for (int i = 0; i < AStates.StateList()->Count(); ++i)
        if (const TZXState* state = AStates.State(i)) {
            auto* item = new QListWidgetItem(state->StateName()->Text(), &AList);
            // Stored as text, because TickStates compares it with the pieces of the stored ID
            // text.
            item->setData(Qt::UserRole, QString::number(state->StateID()->Number()));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
}

// Sets every row and not only the stored ones, so ticks left from an entry loaded before do not
// survive.
void TfrmSub::TickStates(QListWidget& AList, const QString& AStoredIDs)
{
    const QStringList ticked = SplitIDs(AStoredIDs);
    for (int i = 0; i < AList.count(); ++i)
        AList.item(i)->setCheckState(ticked.contains(AList.item(i)->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                                 : Qt::Unchecked);
}

// The IDs come in list order, not in the order they were ticked.
QStringList TfrmSub::TickedStates(const QListWidget& AList)
{
    QStringList ids;
    for (int i = 0; i < AList.count(); ++i)
        if (AList.item(i)->checkState() == Qt::Checked)
            ids << AList.item(i)->data(Qt::UserRole).toString();
    return ids;
}

// Gives the text of one cell of a condition grid. The condition holds only IDs for its item and
// record value, so columns 1 and 3 are resolved through the master and stay empty when the ID is
// null or not found there.
QString TfrmSub::ConditionCellText(int ACol, int ARow, const TZBRiyosyaDataSakuseiCK& ACondition,
                                   const TZBCareKirokuM& AMaster)
{
    const TZBCKKomoku* item =
        ACondition.CareKirokuKomokuID->IsNull() ? nullptr : AMaster.GetCKKomokuByID(ACondition.CareKirokuKomokuID->Number());
    switch (ACol) {
    case 0:
        return QString::number(ARow);
    case 1:
        return item != nullptr ? TfrmCareKirokuSet::ItemCaption(*item) : QString();
    case 2:
        return ACondition.DispKomokuName->Text();
    case 3: {
        const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
        if (general == nullptr || ACondition.KirokuValueListID->IsNull())
            return QString();
        const TZXList& entries = *general->HanyoKomokuListNaiyoList();
        // The stored list ID is turned into its entry's name: with ID 2 stored, the cell shows the
        // name of the item's entry 2.
        for (int i = 0; i < entries.Count(); ++i)
            if (const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(entries.Items(i));
                entry != nullptr && entry->HanyoKomokuListID()->Number() == ACondition.KirokuValueListID->Number())
                return entry->HanyoKomokuListName()->Text();
        return QString();
    }
    case 4: {
        const int range = ACondition.SyutokuHani->IsNull() ? 0 : ACondition.SyutokuHani->Number();
        return range == 1   ? QStringLiteral("最終値")
               : range == 2 ? QStringLiteral("利用期間の最終値")
               : range == 3 ? QStringLiteral("利用期間のすべて")
                            : QString();
    }
    default:
        return QString();
    }
}

// Gives a condition grid its columns, buttons and callbacks. The callbacks use this form's entry
// and item master at the time they run, so the grid can be set up before either has been loaded.
void TfrmSub::SetupConditionGrid(TZXMultiGrid& AGrid)
{
    // The width and title tables below have five elements and are indexed by column, so this count
    // must change together with them.
    AGrid.SetZXColCount(5);
    // Column 0 gets its row number from ConditionCellText instead.
    AGrid.ZXAutoNumber = false;
    AGrid.SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown});
    AGrid.OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const int widths[] = {30, 100, 100, 100, 115};
        static const char* const titles[] = {"", "ケア記録項目", "表示項目名", "指定記録値", "取得範囲"};
        ASet.Width = widths[ACol];
        ASet.Title = QString::fromUtf8(titles[ACol]);
    };
    AGrid.OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
        if (const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AObject))
            AText = ConditionCellText(ACol, ARow, *condition, *FCareKirokuM);
    };
    // The condition works on the entry's key; its dialog chooses from the item master.
    AGrid.OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject* AObject, TZXShowParam& AParam, bool&) {
        // The key is copied before the clicked command runs, so that the condition belongs to the
        // same project as its entry.
        if (auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AObject); condition != nullptr && Entry() != nullptr)
            condition->OpenKeyAssign(Entry()->ZXOpenKey());
        // The dialog gets a plain pointer to the master, which this form still owns.
        AParam.ParamObjects = {FCareKirokuM.get()};
    };
}

// Column 0 holds both the tick and the item's ID. The IDs come out in row order, which is also the
// order in which they are stored.
QStringList TfrmSub::TickedADLIDs() const
{
    QStringList ids;
    for (int row = 0; row < sdgADL->rowCount(); ++row)
        if (const QTableWidgetItem* tick = sdgADL->item(row, 0); tick != nullptr && tick->checkState() == Qt::Checked)
            ids << tick->data(Qt::UserRole).toString();
    return ids;
}

// Loads the ADL items for the grid. The steps depend on each other: the group gives the project,
// the project its ADL task, and the task together with a version the key the settings are read
// with. Leaving at any step keeps the item list empty.
void TfrmSub::LoadADLEnv(const TZXOpenKey& AKey)
{
    FADLEnv->SyubetuHanyoKomokuList()->Clear();
    const int group = AKey.ZXUnyoGroupID()->Number();
    const int project = AKey.ZXUnyoProjectID()->Number();
    TZXUnyoGroupCtrl groups;
    groups.DetailGroupIDs()->SetStrings({QString::number(group)});
    if (!groups.LoadFromDB())
        return;
    const TZXUnyoProject* unyoProject = groups.FindUnyoProject(group, project);
    const TZXUnyoGyomu* task = nullptr;
    // Stops at the first task with the wanted UID; without a project the loop does not run and the
    // task stays null.
    for (int i = 0; unyoProject != nullptr && i < unyoProject->UnyoGyomuList()->Count() && task == nullptr; ++i) {
        const auto* candidate = static_cast<const TZXUnyoGyomu*>(unyoProject->UnyoGyomuList()->Items(i));
        if (candidate->UnyoGyomuUID()->Text() == kADLTaskUID)
            task = candidate;
    }
    if (task == nullptr)
        return;
    TZBRiyosyaDataSakusei* entry = Entry();
    // An entry without a version takes the newest one and keeps it, so this changes the entry
    // during initialisation. An entry that already has a version goes on using it, even if a newer
    // one exists.
    if (entry != nullptr && entry->ADLEnvVersionID->IsNull()) {
        const QString newest = groups.GetLatestEnvVersion(group, project, task->UnyoGyomuID()->Number());
        if (!newest.isEmpty())
            entry->ADLEnvVersionID->SetNumber(newest.toInt());
    }
    TZXOpenKey& key = *FADLEnv->ZXOpenKey();
    key.Assign(&AKey);
    key.ZXUnyoGyomuID()->SetNumber(task->UnyoGyomuID()->Number());
    // Must follow the copying of the key, which would otherwise overwrite the version.
    if (entry != nullptr && !entry->ADLEnvVersionID->IsNull())
        key.ZXEnvVersion()->SetNumber(entry->ADLEnvVersionID->Number());
    // A failed load may not leave a partly filled list behind for FillADLGrid.
    if (!FADLEnv->LoadFromDB())
        FADLEnv->SyubetuHanyoKomokuList()->Clear();
}

// Lists the loaded ADL items, all unticked; ZXFormSetLoadClassAfter ticks the stored ones
// afterwards.
void TfrmSub::FillADLGrid()
{
    const TZXList& items = *FADLEnv->SyubetuHanyoKomokuList();
    sdgADL->setRowCount(0);
    for (int i = 0; i < items.Count(); ++i) {
        const auto* item = zx::zx_cast<TZXSyubetuHanyoKomoku>(items.Items(i));
        if (item == nullptr)
            continue;
        // The row is taken from the table and not from the loop, because skipped items would
        // otherwise leave gaps: if the second of three is skipped, the third goes into row 1.
        const int row = sdgADL->rowCount();
        sdgADL->insertRow(row);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Unchecked);
        // The ID is kept as text for comparison with the pieces of the entry's stored ID text.
        tick->setData(Qt::UserRole, item->KomokuID()->GetNumberText());
        sdgADL->setItem(row, 0, tick);
        const TZXSyubetuBurnui* bunrui =
            FADLEnv->FindSyubetuBunrui(item->SyubetuID()->Number(), item->BunruiID()->Number());
        sdgADL->setItem(row, 1, new QTableWidgetItem(bunrui != nullptr ? bunrui->BunruiName()->Text() : QString()));
        sdgADL->setItem(row, 2, new QTableWidgetItem(item->KomokuName()->Text()));
    }
}

// Prepares all that can be chosen before the entry's values are set. The key handed in comes first
// and the entry's own key is the fallback; without a usable group in it, the ADL settings and the
// item master are not loaded.
void TfrmSub::ZXFormSetInitialize(const TZXOpenKey* AKey)
{
    const TZBRiyosyaDataSakusei* target = Entry();
    if (const TZXOpenKey* key = AKey != nullptr ? AKey : target != nullptr ? target->ZXOpenKey() : nullptr;
        key != nullptr && !key->ZXUnyoGroupID()->IsNull()) {
        LoadADLEnv(*key);
        FCareKirokuM->OpenKeyAssign(key);
        FCareKirokuM->CSort()->SetNumber(1);
        FCareKirokuM->LoadFromDB();
    }
    // Has to come after LoadADLEnv, whose items it lists.
    FillADLGrid();

    // A list handed over by the caller takes precedence over the one derived from the calling
    // program.
    QString allowed;
    if (ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty())
        allowed = ZXShowParam->ParamStrings.front();
    else if (const TZXOpenKey* key = AKey != nullptr ? AKey : target != nullptr ? target->ZXOpenKey() : nullptr)
        allowed = ProgramKinds(ProgramUIDOf(*key));
    // Clearing and refilling the box would otherwise run the change handler on half-built choices.
    // The panels are brought up to date at the end of ZXFormSetLoadClassAfter.
    const QSignalBlocker block(cboKankyoSyubetu);
    cboKankyoSyubetu->clear();
    cboKankyoSyubetu->addItem(QString());
    for (const int kind : OfferedKinds(allowed))
        cboKankyoSyubetu->addItem(kindName(kind), kind);
    // An existing entry keeps its kind; it can be chosen only when the entry is not opened as
    // existing.
    cboKankyoSyubetu->setEnabled(ZXShowParam == nullptr || ZXShowParam->ShowMode != smExisting);

    FillStates(*clbJyotai, *FStates);
}

void TfrmSub::ZXFormSetLoadClassAfter()
{
    const TZBRiyosyaDataSakusei* entry = Entry();
    if (entry == nullptr)
        return;
    {
        const QSignalBlocker blockKind(cboKankyoSyubetu);
        // An entry without a kind gets index 0, the blank choice that ZXFormSetInitialize puts
        // first.
        const int index = entry->KankyoSyubetuID->IsNull() ? 0 : cboKankyoSyubetu->findData(entry->KankyoSyubetuID->Number());
        if (index < 0) {
            // A kind the caller no longer offers stays as it is.
            cboKankyoSyubetu->addItem(entry->KankyoSyubetuName(), entry->KankyoSyubetuID->Number());
            cboKankyoSyubetu->setCurrentIndex(cboKankyoSyubetu->count() - 1);
        } else {
            cboKankyoSyubetu->setCurrentIndex(index);
        }
    }
    const int jyoken = entry->CaseKirokuSyutokuJyoken->IsNull() ? 0 : entry->CaseKirokuSyutokuJyoken->Number();
    // A stored 1 finds its choice. A null or unknown condition gives -1 from findData, which is
    // raised to 0, the blank choice.
    cboCaseKirokuJyoken->setCurrentIndex(std::max(0, cboCaseKirokuJyoken->findData(jyoken)));
    const auto dialog = [] { return std::make_unique<TfrmCareKirokuSet>(); };
    const std::pair<TZXMultiGrid*, TZXList*> conditions[] = {{sdgCareKiroku, entry->RiyosyaDataSakuseiCKList},
                                                             {sdgKanjaJyotai, entry->KanjyaJyotaiList},
                                                             {sdgJissiKangoNaiyo, entry->JissiKangoNaiyoList}};
    // Each grid is linked to the entry's own list and loads its rows from it;
    // ZXFormSetSaveClassAfter does not write these lists.
    for (const auto& [grid, list] : conditions) {
        grid->LinkList(list, dialog);
        grid->ZXLoadFromClass();
    }
    const QStringList adl = SplitIDs(entry->ADLKomokuIDS->Text());
    // Unticks as well as ticks, so the grid shows just what is stored: "3,7" ticks the rows with
    // IDs 3 and 7 and clears the others.
    for (int row = 0; row < sdgADL->rowCount(); ++row)
        if (QTableWidgetItem* tick = sdgADL->item(row, 0))
            tick->setCheckState(adl.contains(tick->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    TickStates(*clbJyotai, entry->CaseKirokuStateIDS->Text());
    edtBikoDispName->setText(entry->BikoDispName->Text());
    {
        // With signals on, the height handler would fill in 4 rows or untick the other option
        // while loading. Blocked, both options appear as stored.
        const QSignalBlocker blockDisp(chkBikoNoneDataDispKbn);
        const QSignalBlocker blockHeight(chkBikoNoneDataHeightKbn);
        chkBikoNoneDataDispKbn->setChecked(entry->BikoNoneDataDispKbn->Value());
        chkBikoNoneDataHeightKbn->setChecked(entry->BikoNoneDataHeightKbn->Value());
    }
    edtBikoRowCnt->setText(entry->BikoRowCnt->IsNull() ? QString() : QString::number(entry->BikoRowCnt->Number()));
    chkIsNotDispTokki->setChecked(entry->IsNotDispTokki->Value());
    // Called by hand because the kind was set with its signals blocked; it shows the right panel
    // and enables the remark options to suit the values just loaded.
    cboKankyoSyubetuZXChange();
}

// Shows the controls of the chosen kind and hides the rest. Hidden controls keep their contents,
// so switching the kind back and forth loses no input.
void TfrmSub::cboKankyoSyubetuZXChange()
{
    const int kind = ChosenKind();
    sdgADL->setVisible(kind == kADLKind);
    sdgCareKiroku->setVisible(kind == 20);
    sdgKanjaJyotai->setVisible(kind == 70);
    sdgJissiKangoNaiyo->setVisible(kind == 80);
    pnlCaseKiroku->setVisible(kind == 30);
    pnlBiko->setVisible(isInputItem(kind));
    chkIsNotDispTokki->setVisible(kind == 70 || kind == 80);
    if (isInputItem(kind)) {
        // The enabled states follow the options as they stand, without changing them.
        chkBikoNoneDataHeightKbn->setEnabled(!chkBikoNoneDataDispKbn->isChecked());
        chkBikoNoneDataDispKbn->setEnabled(!chkBikoNoneDataHeightKbn->isChecked());
        // The row count can be edited only while a fixed height is asked for.
        edtBikoRowCnt->setEnabled(chkBikoNoneDataHeightKbn->isChecked());
    }
}

void TfrmSub::chkBikoNoneDataDispKbnZXChange()
{
    // Left out of the form, an empty field has no height to give.
    chkBikoNoneDataHeightKbn->setEnabled(!chkBikoNoneDataDispKbn->isChecked());
}

// Keeps the two remark options exclusive: asking for a fixed height unticks and disables leaving
// the field out. Giving the height up enables that option again and empties the row count.
void TfrmSub::chkBikoNoneDataHeightKbnZXChange()
{
    const bool height = chkBikoNoneDataHeightKbn->isChecked();
    edtBikoRowCnt->setEnabled(height);
    chkBikoNoneDataDispKbn->setEnabled(!height);
    if (height) {
        // A count already entered is kept; only an empty one becomes 4.
        if (edtBikoRowCnt->text().trimmed().isEmpty())
            edtBikoRowCnt->setText(QString::number(kDefaultRowCount));
        // The other option's handler is kept from running inside this one; the enabled states have
        // already been set above.
        const QSignalBlocker block(chkBikoNoneDataDispKbn);
        chkBikoNoneDataDispKbn->setChecked(false);
    } else {
        edtBikoRowCnt->clear();
    }
}

// Checks the controls and not the entry, whose fields ZXFormSetSaveClassAfter fills from them. The
// first problem found sets the message and moves the focus where one control is to blame.
void TfrmSub::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    const TZBRiyosyaDataSakusei* entry = Entry();
    const int kind = ChosenKind();
    if (kind == 0) {
        AError = true;
        // The required choice refuses as the framework's required fields do.
        AMessage = QStringLiteral("'環境種別' の選択は必須です。");
        cboKankyoSyubetu->setFocus();
        return;
    }
    if (isInputItem(kind) && edtBikoDispName->text().trimmed().isEmpty()) {
        AError = true;
        AMessage = QStringLiteral("表示名を設定してください");
        edtBikoDispName->setFocus();
        return;
    }
    // The list handed over holds the other entries; those of another format are not rivals.
    const TZXList* others = ZXShowParam != nullptr ? ZXShowParam->RecordList : nullptr;
    if (others != nullptr)
        for (int i = 0; i < others->Count(); ++i) {
            const auto* other = zx::zx_cast<TZBRiyosyaDataSakusei>(others->Items(i));
            // The entry itself may be in the list and must not count as its own duplicate; entries
            // without a kind cannot clash either.
            if (other == nullptr || other == entry || other->KankyoSyubetuID->IsNull() ||
                other->KankyoSyubetuID->Number() != kind)
                continue;
            // Two entries of kind 20 clash only if their SyosikiKbn is the same.
            if (entry != nullptr && other->SyosikiKbn->Text() != entry->SyosikiKbn->Text())
                continue;
            AError = true;
            AMessage = QStringLiteral("選択された環境種別は既に設定されています。");
            cboKankyoSyubetu->setFocus();
            return;
        }
    // An ADL entry needs at least one ticked item. When no items could be loaded the grid is
    // empty, so this kind is refused as well.
    if (kind == kADLKind && TickedADLIDs().isEmpty()) {
        AError = true;
        AMessage = QStringLiteral("ADLの項目が選択されていません。");
    }
}

// Writes the controls into the entry. The remark fields, the case condition and the last check box
// are written whatever the kind, even when their panel is hidden.
void TfrmSub::ZXFormSetSaveClassAfter()
{
    TZBRiyosyaDataSakusei* entry = Entry();
    if (entry == nullptr)
        return;
    const int kind = ChosenKind();
    // With nothing chosen the entry keeps the kind it had.
    if (kind != 0)
        entry->KankyoSyubetuID->SetNumber(kind);
    // The blank choice has no data, so it clears the field instead of storing 0.
    if (const QVariant jyoken = cboCaseKirokuJyoken->currentData(); jyoken.isValid())
        entry->CaseKirokuSyutokuJyoken->SetNumber(jyoken.toInt());
    else
        entry->CaseKirokuSyutokuJyoken->Clear();
    entry->BikoDispName->SetText(edtBikoDispName->text().trimmed());
    entry->BikoNoneDataDispKbn->SetValue(chkBikoNoneDataDispKbn->isChecked());
    entry->BikoNoneDataHeightKbn->SetValue(chkBikoNoneDataHeightKbn->isChecked());
    bool ok = false;
    // An empty text does not parse, so the count becomes null and not 0; "4" is stored as 4.
    const int rowCount = edtBikoRowCnt->text().trimmed().toInt(&ok);
    if (ok)
        entry->BikoRowCnt->SetNumber(rowCount);
    else
        entry->BikoRowCnt->Clear();
    entry->IsNotDispTokki->SetValue(chkIsNotDispTokki->isChecked());
    // Kind 10 stores its ticked ADL items in row order; kind 30 its states one per line;
    // any other kind holds neither.
    entry->ADLKomokuIDS->SetText(kind == kADLKind ? TickedADLIDs().join(QLatin1Char(',')) : QString());
    // TickStates reads this back through SplitIDs, which takes line breaks as separators. Changing
    // to another kind empties the text.
    entry->CaseKirokuStateIDS->SetText(kind == 30 ? TickedStates(*clbJyotai).join(QLatin1Char('\n')) : QString());
}
