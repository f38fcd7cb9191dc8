/*
 * Builds and drives the desk window for nursing plans, reports and information letters: a filtered
 * recipient grid, a history grid beside it, and batch copies, prints and imports over the ticked
 * recipients. The constructor makes and wires the widgets, and ZXFormSetInitialize then loads the
 * code lists and binds the filters to the list view's fields. Selecting a cell puts the recipient
 * into the view's open key, which most handlers share, and its column decides which history list
 * is read. The history grid shows rows owned by those lists, so it is unlinked before they are
 * read again or destroyed. After an edit only the recipient's own row is refreshed, while a batch
 * copy, change or deletion reads the whole list again.
 */
#include "modules/nursing/nursingplans/ZXMain1.h"

#include "modules/nursing/nursingplans/BatchImport.h"
#include "modules/nursing/nursingplans/BatchPrint.h"
#include "modules/nursing/nursingplans/IkkatuDialogs.h"
#include "modules/nursing/nursingplans/JissekiGetParam.h"
#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/KangoMonitorCells.h"
#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/TajigyoFukusya.h"
#include "modules/nursing/nursingplans/VisitActuals.h"

#include "modules/nursing/common/KeptOrganisation.h"
#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/plans/ZLTajigyoFukusya.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/db/Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The module name btnRunPrintFormClick hands to the host to open the batch print screen.
const QString kBatchPrintModule = QStringLiteral("nursingbatchprint");
// The entry under which the filter by actual visits is kept in section "ComponentSet"; the change
// handler writes it and ZXFormSetInitialize reads it back, so both must use this one key.
const QString kJissekiKey = QStringLiteral("nursingplans.frmZXMain1.cboJisseki");
// Zero-based index of the tick box column. The column set-up, the selection handler and each
// GetCheckList call use it, so it has to move together with the column order of fMonitorColumn.
constexpr int kCheckCol = 9;

// Gives the grid a factory instead of a form: a new Form is made at each call and belongs to the
// caller. Form must derive from TfrmZXBase and be constructible without arguments. The lambda
// captures nothing, so it may outlive this call.
template <class Form>
TZXEditFormClass entryFormOf()
{
    return [] { return std::unique_ptr<TfrmZXBase>(std::make_unique<Form>()); };
}

// A history list of the desk's key (its recipient the selected one): the key's month
// only, or with every history every month up to the key's.
template <class View>
void loadHistory(View& AView, const TZXOpenKey& ADesk, bool AAllMonths)
{
    // The key is copied first, because the month cleared below would otherwise be overwritten by
    // the desk's month again.
    AView.OpenKeyAssign(&ADesk);
    // For a desk month of May, unticked means key month May and no upper bound; ticked means no
    // key month and an upper bound of May, so earlier months come in as well.
    if (AAllMonths) {
        AView.ZXOpenKey()->ZXMonthDate()->Clear();
        AView.CTaisyoTukiRange->ToDate()->Assign(ADesk.ZXMonthDate());
    } else {
        // The view is reused from one selection to the next, so a bound left by an earlier load
        // with all months has to be removed.
        AView.CTaisyoTukiRange->ToDate()->Clear();
    }
    AView.LoadFromDB();
}

// Runs AStep for each recipient of ARows in a progress dialog titled ATitle, whose label
// names the recipient followed by ASuffix; a step that answers false stops the run before
// the next recipient, as the dialog's own cancel does.
void runOverRows(const QString& ATitle, TZXRunList& ARows, const QString& ASuffix,
                 const std::function<bool(const TZLKangoMonitor&)>& AStep)
{
    TZXProgressDialog progress;
    progress.Title = ATitle;
    progress.SetRunList(&ARows);
    // The lambda holds AStep and ASuffix by reference. It belongs to the local dialog and goes
    // with it at the end of this function, so the references stay valid for the whole run.
    progress.OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* AObject, int,
                               const TZXRunList*&, QLabel*& AMessage, TZXRunningStatus& AStatus) {
        const auto* row = zx::zx_cast<TZLKangoMonitor>(AObject);
        // An entry of another type is passed over: the status stays as it is and the run goes on.
        if (row == nullptr)
            return;
        if (AMessage != nullptr)
            AMessage->setText(row->PersonName->GetFullName(0) + ASuffix);
        // The label is set before the step, so the recipient named is the one being worked on, not
        // the one just finished.
        if (!AStep(*row))
            AStatus = rsStop;
    };
    progress.Execute();
}

// The cursor waits while the copy runs.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // does it on early returns too, and copying is forbidden because a copy would restore a second
    // time.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The desk's month as the new or copied document's (and its report's) month.
void setMonth(TZXData* AObject, const TZXOpenKey& ADesk)
{
    // A plan carries its report as an object with an open key of its own. Both keys must get the
    // month, or the report would stay in the month of the document it was copied from. Objects of
    // other types are left alone.
    if (auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(AObject)) {
        plan->ZXOpenKey()->ZXMonthDate()->Assign(ADesk.ZXMonthDate());
        plan->ZLKangoHokokusyo->ZXOpenKey()->ZXMonthDate()->Assign(ADesk.ZXMonthDate());
    } else if (auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(AObject)) {
        letter->ZXOpenKey()->ZXMonthDate()->Assign(ADesk.ZXMonthDate());
    }
}

// Adds the items in table order. On an empty combo the item index then equals the table index,
// which CellContent and ChosenYosikiKbn rely on when they read the choice back.
void fill(TZXComboBoxEditA& ACombo, const std::vector<TCodeName>& AItems)
{
    for (const TCodeName& item : AItems)
        ACombo.AddItem(item.Code, item.Name);
}

// Null when there is no host, no master loader or no master loaded yet. Callers have to test the
// result or pass it to something that accepts null.
const TMasterInfo* masterInfo(const TFuncParam* AContext)
{
    return AContext != nullptr && AContext->clMasterLoader != nullptr ? AContext->clMasterLoader->MasterInfo : nullptr;
}

// The organisations of the list whose office is AJigyosyoCD, in the list's order; every
// one of them when the host names no organisation (AJigyosyoCD 0), so that its user can
// choose the one to work at.
void fillOfficeOrganisations(TZXComboBoxEditA& ACombo, const TZBSyozokuKikanM& AOrganisations,
                             const TMasterInfo* AMaster, int AJigyosyoCD)
{
    // Without the master no organisation can be matched to an office, so the combo gets no items
    // at all.
    if (AMaster == nullptr)
        return;
    TZXList& list = *AOrganisations.CodeList();
    for (int i = 0; i < list.Count(); ++i) {
        const auto* entry = zx::zx_cast<TZXCodeName>(list.Items(i));
        if (entry == nullptr)
            continue;
        // Codes are held as text. An entry whose code is not a whole number is skipped, even when
        // the host names no office.
        bool ok = false;
        const int kikanCD = entry->Code()->Text().toInt(&ok);
        // With office 12, an organisation whose office is 12 is listed and one of office 15 is
        // not. With 0 the first test is already true, so the master is not asked.
        if (ok && (AJigyosyoCD == 0 || AMaster->GetJigyosyoCD(kikanCD) == AJigyosyoCD))
            ACombo.AddItem(entry->Code()->Text(), entry->Name()->Text());
    }
}

} // namespace

// Only builds and connects the widgets; no data is read here. The lists behind the grids are made
// in ZXFormSetInitialize, so a handler that can run earlier has to cope with a missing view or
// null lists.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent)
    : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setCaption(QStringLiteral("訪問看護計画書・報告書"));
    // The list only reads: its own close button stands for the form's.
    btnSave->hide();
    btnClose->hide();
    resize(1180, 760);
    auto* root = new QVBoxLayout(shpFixed2);
    root->setContentsMargins(8, 8, 8, 8);

    auto* filters = new QGridLayout;
    root->addLayout(filters);
    lblJigyosyo = new QLabel(shpFixed1);
    lblJigyosyo->setObjectName(QStringLiteral("lblJigyosyo"));
    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    title->addWidget(lblJigyosyo);
    title->addStretch(1);
    cboNengetu = new TZXSelMonth(shpFixed1);
    cboNengetu->setObjectName(QStringLiteral("cboNengetu"));
    cboNengetu->SetZXFrMonth(-12);
    cboNengetu->SetZXToMonth(6);
    // flOpen is added to the links the edit already has instead of replacing them; the combos that
    // act as filters below do the same.
    cboNengetu->SetZXFormLinks(cboNengetu->ZXFormLinks() | flOpen);
    title->addWidget(cboNengetu);
    cobServiceKikan = new TZXComboBoxEditA(shpFixed2);
    cobServiceKikan->setObjectName(QStringLiteral("cobServiceKikan"));
    cobServiceKikan->SetZXCaption(QStringLiteral("ｻｰﾋﾞｽ事業"));
    // cobServiceKikanZXChange takes the organisation from the view's CKikanID, not from the combo,
    // so the choice must be stored in that field before the change event runs.
    cobServiceKikan->SetZXChangingSave(true);
    cobServiceKikan->SetZXFormLinks(cobServiceKikan->ZXFormLinks() | flOpen);
    filters->addWidget(cobServiceKikan, 0, 0, 1, 2);
    cobYokaigodo = new TZXComboBoxEditA(shpFixed2);
    cobYokaigodo->setObjectName(QStringLiteral("cobYokaigodo"));
    cobYokaigodo->SetZXCaption(QStringLiteral("認定区分"));
    // A filter takes the choice before the list reloads on it.
    cobYokaigodo->SetZXChangingSave(true);
    cobYokaigodo->SetZXFormLinks(cobYokaigodo->ZXFormLinks() | flOpen);
    filters->addWidget(cobYokaigodo, 1, 0);
    edtKana = new TZXTextEdit(shpFixed2);
    edtKana->setObjectName(QStringLiteral("edtKana"));
    edtKana->SetZXCaption(QStringLiteral("ﾌﾘｶﾞﾅ"));
    filters->addWidget(edtKana, 1, 1);
    cboCellHyojiNaiyoEx = new TZXComboBoxEditA(shpFixed2);
    cboCellHyojiNaiyoEx->setObjectName(QStringLiteral("cboCellHyojiNaiyoEx"));
    cboCellHyojiNaiyoEx->SetZXCaption(QStringLiteral("表示内容"));
    cboCellHyojiNaiyoEx->SetZXDefault(0);
    cboCellHyojiNaiyoEx->ZXAutoIniSave = true;
    filters->addWidget(cboCellHyojiNaiyoEx, 1, 2);
    chkSyujiiDisp = new QCheckBox(QStringLiteral("主治医を表示"), shpFixed2);
    chkSyujiiDisp->setObjectName(QStringLiteral("chkSyujiiDisp"));
    filters->addWidget(chkSyujiiDisp, 1, 3);
    cboJisseki = new TZXComboBoxEditA(shpFixed2);
    cboJisseki->setObjectName(QStringLiteral("cboJisseki"));
    cboJisseki->SetZXCaption(QStringLiteral("実績による抽出"));
    // The change handler stores the text of the view's CJissekiKikanKbn, so the field must hold
    // the new choice by the time the event arrives.
    cboJisseki->SetZXChangingSave(true);
    cboJisseki->SetZXFormLinks(cboJisseki->ZXFormLinks() | flOpen);
    filters->addWidget(cboJisseki, 2, 0);
    cboYosikiKbn = new TZXComboBoxEditA(shpFixed2);
    cboYosikiKbn->setObjectName(QStringLiteral("cboYosikiKbn"));
    cboYosikiKbn->SetZXCaption(QStringLiteral("（新規作成時）様式区分"));
    cboYosikiKbn->SetZXDefault(0);
    cboYosikiKbn->ZXAutoIniSave = true;
    filters->addWidget(cboYosikiKbn, 2, 1);
    chkAllRirekiDisp = new QCheckBox(QStringLiteral("過去の履歴もすべて表示"), shpFixed2);
    chkAllRirekiDisp->setObjectName(QStringLiteral("chkAllRirekiDisp"));
    filters->addWidget(chkAllRirekiDisp, 2, 2);

    tabKanaSheet = new QTabBar(shpFixed2);
    tabKanaSheet->setObjectName(QStringLiteral("tabKanaSheet"));
    // One tab per table entry, in table order. The tab index is later used directly as an index
    // into fKanaTabs, so no tab may be inserted or moved on its own.
    for (const TKanaTab& tab : fKanaTabs())
        tabKanaSheet->addTab(tab.Caption);
    root->addWidget(tabKanaSheet);
    auto* kanaRow = new QHBoxLayout;
    root->addLayout(kanaRow);
    // Button 0 stands for the whole tab and keeps its caption; buttons 1 to 5 get theirs from the
    // current tab in tabKanaSheetChange.
    for (int tag = 0; tag < 6; ++tag) {
        auto* button = new TZXSpeedButton(shpFixed2);
        button->setObjectName(QStringLiteral("spbKana%1").arg(tag));
        button->setProperty("Tag", tag);
        button->setMinimumWidth(tag == 0 ? 60 : 32);
        // The tag is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(button, &QToolButton::clicked, this, [this, tag] { spbKanaClick(tag); });
        kanaRow->addWidget(button);
        spbKana[tag] = button;
    }
    spbKana[0]->setText(QStringLiteral("すべて"));
    kanaRow->addStretch(1);

    sdgRiyosyaList = new TZXMultiGrid(shpFixed2);
    sdgRiyosyaList->setObjectName(QStringLiteral("sdgRiyosyaList"));
    sdgRiyosyaList->SetZXColCount(kMonitorColCount);
    sdgRiyosyaList->ZXFixedCols = 5;
    // The form writes the row number itself, in column 0 of OnZXCellSet below.
    sdgRiyosyaList->ZXAutoNumber = false;
    sdgRiyosyaList->SetZXMultiButtons(TZXMultiButtons{});
    // Two lines a cell: the date above the author.
    sdgRiyosyaList->Grid().verticalHeader()->setDefaultSectionSize(30);
    auto* grids = new QHBoxLayout;
    grids->addWidget(sdgRiyosyaList, 1);
    sdgKeikakuRireki = new TZXMultiGrid(shpFixed2);
    sdgKeikakuRireki->setObjectName(QStringLiteral("sdgKeikakuRireki"));
    sdgKeikakuRireki->SetZXColCount(kRirekiColCount);
    sdgKeikakuRireki->ZXAutoNumber = false;
    // New documents go to the top of the history. miTaKeikakuCopyClick inserts its copy at index 0
    // to match.
    sdgKeikakuRireki->ZXInsertPos = ipFirst;
    // The entry screens save; the grid reads the document again and deletes it itself.
    sdgKeikakuRireki->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete;
    sdgKeikakuRireki->Grid().setSelectionBehavior(QAbstractItemView::SelectRows);
    sdgKeikakuRireki->Grid().verticalHeader()->setDefaultSectionSize(24);
    sdgKeikakuRireki->SetZXMultiButtons(TZXMultiButtons{});
    // Stays disabled until a cell with a kind of history is selected; before that no list is
    // linked to the grid.
    sdgKeikakuRireki->SetZXEnabled(false);
    sdgKeikakuRireki->setMinimumWidth(500);
    grids->addWidget(sdgKeikakuRireki);
    root->addLayout(grids, 1);

    // The panel must already have a QHBoxLayout from the base form: the static_cast does not check
    // it, and the message label is inserted in front of what the layout holds.
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    lblNinteiMsg = new QLabel(QStringLiteral("*･･･書式上の認定区分が不一致"), shpFixed3);
    lblNinteiMsg->setObjectName(QStringLiteral("lblNinteiMsg"));
    bottom->insertWidget(0, lblNinteiMsg);
    btnSyoriMenu = new QPushButton(QStringLiteral("処理メニュー"), shpFixed3);
    btnSyoriMenu->setObjectName(QStringLiteral("btnSyoriMenu"));
    bottom->addWidget(btnSyoriMenu);
    pumSyoriMenu = new QMenu(this);
    pumSyoriMenu->setObjectName(QStringLiteral("pumSyoriMenu"));
    miTaKeikakuCopy = pumSyoriMenu->addAction(QStringLiteral("【複写】他の最新の計画書／報告書をコピー（複数選択不可）"));
    miTaKeikakuCopy->setObjectName(QStringLiteral("miTaKeikakuCopy"));
    miTaJyohoTeikyoCopy = pumSyoriMenu->addAction(QStringLiteral("【複写】他の最新の情報提供書をコピー（複数選択不可）"));
    miTaJyohoTeikyoCopy->setObjectName(QStringLiteral("miTaJyohoTeikyoCopy"));
    miPrintKeikakusyo_DoiNasi = pumSyoriMenu->addAction(QStringLiteral("【印刷】計画書 ≪同意欄なし≫（当月の最新履歴のみ）"));
    miPrintKeikakusyo_DoiAri = pumSyoriMenu->addAction(QStringLiteral("【印刷】計画書 ≪同意欄あり≫（当月の最新履歴のみ）"));
    miPrintHokokusyo = pumSyoriMenu->addAction(QStringLiteral("【印刷】報告書（当月の最新履歴のみ）"));
    miPrintJyohoTeikyosyo = pumSyoriMenu->addAction(QStringLiteral("【印刷】情報提供書（当月の最新履歴のみ）"));
    miSetJyohoTeikyosyoHomonCnt = pumSyoriMenu->addAction(QStringLiteral("【取込】情報提供書　訪問日数／回数の取込"));
    miSetHokokusyoJissekiDate = pumSyoriMenu->addAction(QStringLiteral("【取込】報告書　訪問日の実績取込"));
    memIkkatuAdd = pumSyoriMenu->addAction(QStringLiteral("一括作成"));
    memIkkatuUpd = pumSyoriMenu->addAction(QStringLiteral("一括変更"));
    memIkkatuDel = pumSyoriMenu->addAction(QStringLiteral("一括削除"));
    for (QAction* entry : {memIkkatuAdd, memIkkatuUpd, memIkkatuDel})
        entry->setVisible(false);
    spbKeikakusyoCopy = new QPushButton(QStringLiteral("計画書を前回複写"), shpFixed2);
    spbKeikakusyoCopy->setObjectName(QStringLiteral("spbKeikakusyoCopy"));
    spbJyohoTeikyosyoCopy = new QPushButton(QStringLiteral("情報提供書を前回複写"), shpFixed2);
    spbJyohoTeikyosyoCopy->setObjectName(QStringLiteral("spbJyohoTeikyosyoCopy"));
    kanaRow->addWidget(spbKeikakusyoCopy);
    kanaRow->addWidget(spbJyohoTeikyosyoCopy);
    btnRunPrintForm = new QPushButton(QStringLiteral("一括印刷画面"), shpFixed3);
    btnRunPrintForm->setObjectName(QStringLiteral("btnRunPrintForm"));
    bottom->addWidget(btnRunPrintForm);
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpFixed3);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    bottom->addWidget(spbClose);

    sdgRiyosyaList->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        const TMonitorColumn column = fMonitorColumn(ACol, chkSyujiiDisp->isChecked());
        ASet.Title = column.Title;
        ASet.Width = column.Width;
        if (column.Centred)
            ASet.Align = alCenter;
        // The last column ticks the recipients of the batch work.
        ASet.SetIsCheck(ACol == kCheckCol);
    };
    // The grid asks for each cell's text here, so nothing shown is stored in the row. Rows of
    // another type keep the text the grid passed in.
    sdgRiyosyaList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText,
                                         bool&) {
        const auto* row = zx::zx_cast<TZLKangoMonitor>(AObject);
        if (row == nullptr)
            return;
        if (ACol == 0) {
            AText = QString::number(ARow);
            return;
        }
        // The names are handed over as callbacks, so a level or physician is looked up only if the
        // cell's text asks for it. That matters for Physician, which may read from the database.
        TMonitorLookups lookups;
        lookups.LevelName = [this](const QString& ALevel) { return LevelName(ALevel); };
        lookups.Physician = [this](const TZLKangoMonitor& ARowData) { return Physician(ARowData); };
        AText = fMonitorCellText(*row, ACol, CellContent(), lookups);
    };
    // The kana range hides rows but does not remove them from the list. A change of range or cell
    // content therefore needs the grid refilled, not a new database read.
    sdgRiyosyaList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* row = zx::zx_cast<TZLKangoMonitor>(AObject);
        AVisible = row != nullptr && fMonitorRowVisible(*row, CellContent(), FKanaFrom, FKanaTo);
    };

    // The column is taken from the grid's current cell, because it decides which history is shown.
    sdgRiyosyaList->OnZXSelectAssign = [this](TZXMultiGrid& ASender, int, TObject* AObject) {
        if (auto* row = zx::zx_cast<TZLKangoMonitor>(AObject))
            sdgRiyosyaListZXSelectAssign(ASender.Grid().currentIndex().column(), *row);
    };
    sdgRiyosyaList->OnZXCellDblClick = [this](int ACol, int, TObject* AObject, bool&) {
        if (auto* row = zx::zx_cast<TZLKangoMonitor>(AObject))
            sdgRiyosyaListZXCellDblClick(ACol, *row);
    };
    // Titles and widths depend on FRirekiKind, so that field has to be set before a list is linked
    // or the grid is refilled.
    sdgKeikakuRireki->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        const TMonitorColumn column = fRirekiColumn(FRirekiKind, ACol);
        ASet.Title = column.Title;
        ASet.Width = column.Width;
        if (column.Centred)
            ASet.Align = alCenter;
    };
    sdgKeikakuRireki->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                           bool&) { AText = fRirekiCellText(FRirekiKind, ACol, AObject); };
    // The handler before the button's action prepares the document and the form's parameters; the
    // one after it refreshes the recipient's row.
    sdgKeikakuRireki->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                  TZXShowParam& AParam, bool&) {
        sdgKeikakuRirekiZXBtnClickBefore(AButton, AObject, AParam);
    };
    sdgKeikakuRireki->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool&) {
        sdgKeikakuRirekiZXBtnClickAfter();
    };
    connect(btnSyoriMenu, &QPushButton::clicked, this, [this] { pumSyoriMenu->popup(QCursor::pos()); });
    connect(miTaKeikakuCopy, &QAction::triggered, this, [this] { miTaKeikakuCopyClick(false); });
    connect(miTaJyohoTeikyoCopy, &QAction::triggered, this, [this] { miTaKeikakuCopyClick(true); });
    // The position in this list is the mode number: 1 and 2 print the plan without and with the
    // consent field, 3 the report, 4 the letter, 5 imports the letters' visit counts and 6 the
    // reports' visit days. Reordering the entries would change what each one does.
    int printMode = 1;
    for (QAction* entry : {miPrintKeikakusyo_DoiNasi, miPrintKeikakusyo_DoiAri, miPrintHokokusyo, miPrintJyohoTeikyosyo,
                           miSetJyohoTeikyosyoHomonCnt, miSetHokokusyoJissekiDate}) {
        // Each lambda needs a number of its own; capturing the running counter by reference would
        // leave them all with a dangling variable.
        const int mode = printMode++;
        connect(entry, &QAction::triggered, this, [this, mode] { miPrintKeikakusyo_DoiNasiClick(mode); });
    }
    connect(memIkkatuUpd, &QAction::triggered, this, [this] { memIkkatuAddClick(QStringLiteral("2")); });
    connect(memIkkatuDel, &QAction::triggered, this, [this] { memIkkatuAddClick(QStringLiteral("3")); });
    // Both copy buttons run the batch with process kind "1"; the second value picks the document,
    // "0" for the plan and "3" for the letter.
    connect(spbKeikakusyoCopy, &QPushButton::clicked, this,
            [this] { memIkkatuAddClick(QStringLiteral("1"), QStringLiteral("0")); });
    connect(spbJyohoTeikyosyoCopy, &QPushButton::clicked, this,
            [this] { memIkkatuAddClick(QStringLiteral("1"), QStringLiteral("3")); });
    // Connected after the tabs are added: adding the first tab makes it current and emits
    // currentChanged, at a moment when the kana buttons do not exist yet.
    connect(tabKanaSheet, &QTabBar::currentChanged, this, [this] { tabKanaSheetChange(); });
    cobServiceKikan->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobServiceKikanZXChange(); };
    cobYokaigodo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobServiceKikanZXChange(); };
    cboCellHyojiNaiyoEx->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboCellHyojiNaiyoExZXChange(); };
    // Written at every change; ZXFormSetInitialize puts the stored value back into the view when
    // the desk opens again.
    cboJisseki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (auto* view = ListView())
            ZXR().ZXIniWrite(QStringLiteral("ComponentSet"), kJissekiKey, view->CJissekiKikanKbn->Text());
    };
    // The clicked signal comes from the user only. ZXFormSetInitialize restores this box with
    // setChecked, which with toggled would refill the grid and write the setting again.
    connect(chkSyujiiDisp, &QCheckBox::clicked, this, [this] { chkSyujiiDispClick(); });
    // The current cell is selected again, which reads the history again.
    connect(chkAllRirekiDisp, &QCheckBox::toggled, this, [this] { sdgRiyosyaList->SelectCurrentRow(); });
    connect(btnRunPrintForm, &QPushButton::clicked, this, [this] { btnRunPrintFormClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    // Once the list is loaded, the recipient named in the desk's key becomes the selected row.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) {
        if (auto* view = ListView())
            sdgRiyosyaList->SetZXSelClass(0, view->FindRiyosya(view->ZXOpenKey()->ZXRiyosyaID()->Text()));
    };
}

// Members of this class, the lists among them, are destroyed before the base class deletes the
// child widgets. Without the unlink the grid would for a while point at freed rows.
TfrmZXMain1::~TfrmZXMain1()
{
    // The history grid shows the lists this form owns: it lets go of them first.
    sdgKeikakuRireki->UnlinkData();
}

// Null when the form's target is not a monitor list view; the handlers test for it before they use
// the result.
TZLKangoMonitorListView* TfrmZXMain1::ListView() const
{
    return zx::zx_cast<TZLKangoMonitorListView>(ZXTarget);
}

// Makes the lists on the desk's key, fills the combos, binds the edits to the view's fields and
// restores the stored settings. Search conditions are set before the LoadFromDB they apply to, and
// the organisation combo can be filled only once the organisations are loaded.
void TfrmZXMain1::ZXFormSetInitialize()
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr)
        return;
    TZXOpenKey& key = *view->ZXOpenKey();
    // The two history lists start empty; sdgRiyosyaListZXSelectAssign reads them for the recipient
    // that is selected.
    FKeikakuList = std::make_unique<TZLKangoKeikakusyoListView>();
    FJyohoList = std::make_unique<TZLKangoJyohoteikyoListView>();
    FIryouKikan = std::make_unique<TZBIryouKikanListView>();
    FIryouKikan->OpenKeyAssign(&key);
    FIryouKikan->LoadFromDB();
    FCodes = std::make_unique<TZBKakusyuCodeM>();
    FCodes->OpenKeyAssign(&key);
    // A condition of the search, so it has to be set before LoadFromDB.
    FCodes->CRiyoOnly->SetValue(true);
    FCodes->LoadFromDB();
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    const TMasterInfo* const master = masterInfo(context);
    FSyozokuKikan = std::make_unique<TZBSyozokuKikanM>();
    FSyozokuKikan->OpenKeyAssign(&key);
    FSyozokuKikan->CAddCode->SetValue(true);
    // The organisations of the kind of service the host is working in.
    if (context != nullptr && master != nullptr) {
        const QString bunrui = master->GetServiceBunruiKbn(context->inSocialResourceCD);
        // The condition takes the code in single quotes: 030 is passed as '030'. When the master
        // gives no classification, the condition stays unset and the organisations are not
        // narrowed by it.
        if (!bunrui.isEmpty())
            FSyozokuKikan->CServiceBunruiKbn->SetText(QLatin1Char('\'') + bunrui + QLatin1Char('\''));
    }
    FSyozokuKikan->LoadFromDB();

    lblJigyosyo->setText(QStringLiteral("事業所名:") + key.ZXKikanID()->KikanName());
    fillOfficeOrganisations(*cobServiceKikan, *FSyozokuKikan, master, key.ZXKikanID()->JigyosyoCD());
    cobServiceKikan->SetCodeValue(view->CKikanID);
    cboNengetu->ZXAssign(key.ZXMonthDate());
    sdgRiyosyaList->LinkList(view->KangoMonitorList);
    edtKana->SetZXObject(view->CRiyosyaKana);

    fill(*cobYokaigodo, fNinteiKbnItems());
    cobYokaigodo->SetCodeValue(view->CNinteiKbn);
    fill(*cboCellHyojiNaiyoEx, fCellContents());
    // No field of the view holds this choice, nor the layout below: CellContent and
    // ChosenYosikiKbn read them back from the combo's index.
    cboCellHyojiNaiyoEx->SetCodeValue(nullptr);
    fill(*cboYosikiKbn, fYosikiKbnItems());
    cboYosikiKbn->SetCodeValue(nullptr);
    fill(*cboJisseki, fJissekiItems());
    cboJisseki->SetCodeValue(view->CJissekiKikanKbn);
    // Offered only where the host's inSystemKind is not 0, the same test memIkkatuAddClick passes
    // on to the batch run as SystemKind.
    cboJisseki->SetZXVisible(context != nullptr && context->inSystemKind != 0);

    // A user without a staff code keeps to no visitor of their own: every visitor counts.
    if (key.ZXSyokuinID()->IsNull())
        view->CJissekiSyokuinID->Clear();
    else
        view->CJissekiSyokuinID->SetNumber(key.ZXSyokuinID()->Number());
    // The stored filter goes into the view's field, not through the combo. When the key has not
    // been written yet, the filter is empty.
    view->CJissekiKikanKbn->SetText(ZXR().ZXIniExistKey(QStringLiteral("ComponentSet"), kJissekiKey)
                                        ? ZXR().ZXIniRead(QStringLiteral("ComponentSet"), kJissekiKey, QString())
                                        : QString());

    chkAllRirekiDisp->setChecked(false);
    tabKanaSheet->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when tab 0 is already current; the
    // button captions and the kana range would then stay unset.
    tabKanaSheetChange();
    // "2" means the physician is shown and "1" that he is not, as chkSyujiiDispClick writes it;
    // without an entry the box is unticked.
    chkSyujiiDisp->setChecked(ZXR().ZXIniRead(QStringLiteral("KANGO"), QStringLiteral("SYUJIIDISP"),
                                              QStringLiteral("1")) == QLatin1String("2"));
}

// Brings the host's context, the kept organisation and the desk's key into line with the
// organisation chosen. The level filter is connected to it too and then simply applies the same
// organisation again. While no organisation is chosen nothing is changed.
void TfrmZXMain1::cobServiceKikanZXChange()
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr || view->CKikanID->IsNull())
        return;
    const int kikanCD = view->CKikanID->Number();
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    const TMasterInfo* const master = masterInfo(context);
    // Without a master the social resource is unknown and -1 is passed on; the name and benefit
    // kind below are then emptied, so that none of the previous organisation's values remain.
    const int sigenCD = master != nullptr ? master->GetSigenCD(kikanCD) : -1;
    if (context != nullptr) {
        // The context is shared with the host, so what is started or created from it later works
        // for this organisation as well.
        context->inSocialResourceCD = sigenCD;
        context->inKikanCD = kikanCD;
    }
    // The user's nursing screens open on it the next time the host names none.
    nursing::KeepOrganisation(kikanCD);
    TZXKikanID& keyKikan = *view->ZXOpenKey()->ZXKikanID();
    keyKikan.SetSigenCD(sigenCD);
    const TKikan* const kikan = master != nullptr ? master->FindKikan(kikanCD) : nullptr;
    keyKikan.SetKikanName(kikan != nullptr ? kikan->KikanName : QString());
    keyKikan.SetHokenKyufuKbn(master != nullptr ? master->GetHokenKyufuKbn(sigenCD) : QString());
    // The recipients are those of the organisation's office: a host that named none
    // takes the organisation chosen, with its office, as the batch print is handed it.
    if (master != nullptr && keyKikan.JigyosyoCD() == 0) {
        keyKikan.SetKikanID(kikanCD);
        keyKikan.SetJigyosyoCD(master->GetJigyosyoCD(kikanCD));
        lblJigyosyo->setText(QStringLiteral("事業所名:") + keyKikan.KikanName());
    }
}

// Turns the combo's index into the code of the same table position. With no item selected (index
// -1) or an index past the end it falls back to the first entry, so the table must not be empty.
QString TfrmZXMain1::CellContent() const
{
    const int index = cboCellHyojiNaiyoEx->ItemIndex();
    const auto& items = fCellContents();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].Code
                                                                 : items.front().Code;
}

void TfrmZXMain1::tabKanaSheetChange()
{
    const int tab = tabKanaSheet->currentIndex();
    // A tab bar without a current tab reports -1, which is treated as the first tab.
    const TKanaTab& kana = fKanaTabs().at(static_cast<std::size_t>(tab < 0 ? 0 : tab));
    // Button n shows entry n - 1 of the tab: with three entries, buttons 1 to 3 are shown and 4
    // and 5 are hidden. A table entry beyond the fifth would have no button.
    for (int tag = 1; tag <= 5; ++tag) {
        const bool has = tag <= kana.Buttons.size();
        spbKana[tag]->setText(has ? kana.Buttons.at(tag - 1) : QString());
        spbKana[tag]->setVisible(has);
    }
    // Clicking the button in code runs spbKanaClick(0), so a change of tab drops the old
    // single-kana choice and refills the grid.
    spbKana[0]->click();
}

// Sets the kana range that the visibility callback applies. Both ends empty means no range, which
// is what the first tab and a tag without a letter give.
void TfrmZXMain1::spbKanaClick(int ATag)
{
    FKanaFrom.clear();
    FKanaTo.clear();
    const int tab = tabKanaSheet->currentIndex();
    if (tab > 0) {
        const TKanaTab& kana = fKanaTabs().at(static_cast<std::size_t>(tab));
        if (ATag == 0) {
            // For a tab whose letters run あいうえお, tag 0 gives あ to お and tag 2 gives い to い. Every
            // tab after the first needs at least one letter, since front and back are taken
            // without a check.
            FKanaFrom = kana.Letters.front();
            FKanaTo = kana.Letters.back();
        } else if (ATag <= kana.Letters.size()) {
            FKanaFrom = FKanaTo = kana.Letters.at(ATag - 1);
        }
    }
    // Refills from the rows already in memory, so the rows and their pointers stay the same.
    sdgRiyosyaList->ZXLoadFromClass();
}

void TfrmZXMain1::cboCellHyojiNaiyoExZXChange()
{
    // The selected row is remembered as a pointer. That works because refilling from the class
    // keeps the row objects; after a database read the pointer could not be used, as
    // memIkkatuAddClick shows.
    TObject* current = sdgRiyosyaList->GetZXSelClass();
    sdgRiyosyaList->ZXLoadFromClass();
    sdgRiyosyaList->SetZXSelClass(0, current);
}

void TfrmZXMain1::chkSyujiiDispClick()
{
    TObject* current = sdgRiyosyaList->GetZXSelClass();
    sdgRiyosyaList->ZXLoadFromClass();
    sdgRiyosyaList->SetZXSelClass(0, current);
    // Stored in the form ZXFormSetInitialize expects, "2" for shown and "1" for hidden.
    ZXR().ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("SYUJIIDISP"),
                     chkSyujiiDisp->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
}

void TfrmZXMain1::btnRunPrintFormClick()
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr)
        return;
    // The print screen is started with a copy of the key, so the desk's own key is not handed out.
    // The copy lives on the stack and can be pointed to only during the ZXStartModule call.
    TZXOpenKey key;
    key.Assign(view->ZXOpenKey());
    TZXModuleStart start;
    start.File = kBatchPrintModule;
    start.ShowValue = 2;
    start.ShowMode = smExisting;
    start.Key = &key;
    ZXStartModule(ZXModuleRuntime(), start);
}

// An empty level, an unknown code or a code list not yet made gives an empty text, so the cell
// stays blank.
QString TfrmZXMain1::LevelName(const QString& ALevel) const
{
    if (FCodes == nullptr || ALevel.isEmpty())
        return {};
    const TZBKakusyuCode* code = FCodes->FindByCode(QStringLiteral("要介護状態区分"), ALevel, QString());
    return code != nullptr ? code->Name()->Text() : QString();
}

// Gives the institution's name and, if the row names one, the physician on a second line. An unset
// or unknown institution gives an empty text; an unknown physician leaves the institution's name
// alone.
QString TfrmZXMain1::Physician(const TZLKangoMonitor& ARow) const
{
    if (FIryouKikan == nullptr || ARow.IryouKikanCD->IsNull())
        return {};
    TZBIryouKikanM* kikan = FIryouKikan->FindIryouKikan(ARow.IryouKikanCD->Number());
    if (kikan == nullptr)
        return {};
    QString text = kikan->IryouKikanName->Text();
    // A physician is found by department and doctor code together, so both must be set.
    if (!ARow.SinryoKamokuCD->IsNull() && !ARow.SyujiiCD->IsNull()) {
        // The list view brings the institutions; an institution's physicians are read here when a
        // row first needs them and its list is still empty.
        if (kikan->SyujiiList->Count() == 0)
            kikan->LoadFromDB();
        if (const TZBSyujiiM* doctor = kikan->FindSyujii(ARow.SinryoKamokuCD->Number(), ARow.SyujiiCD->Number()))
            text += QStringLiteral("\r\n") + doctor->PersonName()->GetFullName(0);
    }
    return text;
}

// The layout new and copied documents get, read like CellContent: no valid selection means the
// first layout of the table.
QString TfrmZXMain1::ChosenYosikiKbn() const
{
    const int index = cboYosikiKbn->ItemIndex();
    const auto& items = fYosikiKbnItems();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].Code
                                                                 : items.front().Code;
}

// Shows the history that belongs to the selected cell: the row gives the recipient, the column the
// kind of document. It writes the recipient into the desk's key, which the document buttons and
// the history reads then use.
void TfrmZXMain1::sdgRiyosyaListZXSelectAssign(int ACol, TZLKangoMonitor& ARow)
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr || FKeikakuList == nullptr)
        return;
    TZXOpenKey& desk = *view->ZXOpenKey();
    // Set before the column is looked at, so the key follows the row even when the column has no
    // history.
    desk.ZXRiyosyaID()->Assign(ARow.ZXOpenKey()->ZXRiyosyaID());
    const TRirekiKind kind = fRirekiKindOfCol(ACol);
    if (kind == TRirekiKind::None) {
        if (ACol != kCheckCol)
            return;
        // The tick box column empties and disables the history grid, so no document can be edited
        // while recipients are being ticked.
        FRirekiKind = kind;
        sdgKeikakuRireki->UnlinkData();
        sdgKeikakuRireki->SetZXCaption(QString());
        sdgKeikakuRireki->SetZXMultiButtons(TZXMultiButtons{});
        sdgKeikakuRireki->SetZXEnabled(false);
        return;
    }
    // The grid lets go of the rows before the list reads them afresh.
    sdgKeikakuRireki->UnlinkData();
    // Set before the list is linked, because the grid's column and cell callbacks read it to
    // choose their titles and texts.
    FRirekiKind = kind;
    const bool allMonths = chkAllRirekiDisp->isChecked();
    // Letters have a list of their own. The other kinds share the plan list, since a report is
    // held inside its plan, and differ only in columns, caption, buttons and document mode.
    if (kind == TRirekiKind::Jyohoteikyo) {
        loadHistory(*FJyohoList, desk, allMonths);
        sdgKeikakuRireki->LinkList(FJyohoList->KangoJyohoteikyoList, entryFormOf<TfrmJyohoTeikyo>());
    } else {
        loadHistory(*FKeikakuList, desk, allMonths);
        sdgKeikakuRireki->LinkList(FKeikakuList->KangoKeikakusyoList, entryFormOf<TfrmKeikakusyo>());
    }
    sdgKeikakuRireki->SetZXCaption(fRirekiCaption(kind));
    sdgKeikakuRireki->SetZXMultiButtons(fRirekiButtons(kind));
    sdgKeikakuRireki->SetZXEnabled(true);
    sdgKeikakuRireki->ZXLoadFromClass();
}

// Runs before a button of the history grid takes effect. It passes the entry screen its mode and,
// for a new or copied document, fills in what has to come from the desk and not from the source.
void TfrmZXMain1::sdgKeikakuRirekiZXBtnClickBefore(TZXMultiButton AButton, TObject* AObject, TZXShowParam& AParam)
{
    TZLKangoMonitorListView* view = ListView();
    auto* document = zx::zx_cast<TZXBasic>(AObject);
    if (view == nullptr || document == nullptr)
        return;
    const TZXOpenKey& desk = *view->ZXOpenKey();
    const QString layout = ChosenYosikiKbn();
    AParam.ParamStrings = QStringList{fRirekiDocumentMode(FRirekiKind, layout)};
    if (AButton == mbNew) {
        TZXOpenKey& key = *document->ZXOpenKey();
        // The desk's key supplies organisation, recipient and month. The history number is cleared
        // after that, so the document does not take over a number that belongs to another one.
        key.Assign(&desk);
        key.ZXRirekiNO()->Clear();
        key.ZXRiyosyaID()->LoadFromDB();
        // The report inside a plan has its own key and gets the finished one, after the history
        // number was cleared, so the two agree.
        if (auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(document))
            plan->ZLKangoHokokusyo->OpenKeyAssign(&key);
    }
    // A copy would otherwise keep its source's layout, group and project; both new and copied
    // documents take the layout chosen in the combo and the desk's group and project.
    if (AButton == mbNew || AButton == mbCopy) {
        if (auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(document)) {
            plan->YosikiKbn->SetText(layout);
            plan->UnyoGroupID->Assign(desk.ZXUnyoGroupID());
            plan->UnyoProjectID->Assign(desk.ZXUnyoProjectID());
        } else if (auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(document)) {
            letter->SyosikiKbn->SetText(layout);
            letter->UnyoGroupID->Assign(desk.ZXUnyoGroupID());
            letter->UnyoProjectID->Assign(desk.ZXUnyoProjectID());
        }
    }
    // A new document already has the desk's month from its key; a copy still has the month of its
    // source.
    if (AButton == mbCopy)
        setMonth(document, desk);
}

// Reads the status of one recipient again and redraws that row. The list itself is not loaded, so
// the other rows, the ticks and pointers to the rows remain. Null is accepted and does nothing.
void TfrmZXMain1::RefreshRecipient(TZLKangoMonitor* ARow)
{
    if (ARow == nullptr)
        return;
    ARow->RefreshStatus();
    sdgRiyosyaList->RefreshRow(ARow);
}

void TfrmZXMain1::sdgKeikakuRirekiZXBtnClickAfter()
{
    RefreshRecipient(zx::zx_cast<TZLKangoMonitor>(sdgRiyosyaList->GetZXSelClass()));
}

// Opens the document the double-clicked cell stands for, or starts a new one. It searches the
// history lists that the selection of the cell has loaded, so the selection handler has to run
// first.
void TfrmZXMain1::sdgRiyosyaListZXCellDblClick(int ACol, TZLKangoMonitor& ARow)
{
    const TRirekiKind kind = fRirekiKindOfCol(ACol);
    if (kind == TRirekiKind::None || FKeikakuList == nullptr)
        return;
    const bool letter = kind == TRirekiKind::Jyohoteikyo;
    // The row carries the history number of its letter and of its plan; evaluation and report
    // columns use the plan's, as both belong to the plan.
    const TZXNumber& rireki = letter ? *ARow.JyohoTeikyoSakuseiRirekiNO : *ARow.KeikakuSakuseiRirekiNO;
    if (rireki.IsNull()) {
        // An evaluation or report cannot exist without a plan, so these columns warn where the
        // plan and letter columns start a new document.
        if (kind == TRirekiKind::Hyoka || kind == TRirekiKind::Hokoku) {
            ZXR().MWarning(QStringLiteral("対象となる計画書がありません"));
            return;
        }
        sdgKeikakuRireki->BtnClick(mbNew);
    } else {
        // The two lists return different pointer types, so both are cast to the common base for
        // the conditional. A number that is not in the loaded history gives null and opens
        // nothing.
        TObject* found = letter ? static_cast<TObject*>(FJyohoList->FindByRirekiNO(rireki.Number()))
                                : static_cast<TObject*>(FKeikakuList->FindByRirekiNO(rireki.Number()));
        if (found != nullptr) {
            sdgKeikakuRireki->SetZXSelClass(0, found);
            sdgKeikakuRireki->BtnClick(mbUpd);
        }
    }
    RefreshRecipient(&ARow);
}

// Copies the newest plan, or with AJyohoteikyo the newest letter, of a recipient chosen in a
// dialog to the single ticked recipient. The source is loaded into a local object; the copy is
// stored first and joins the history list only if that succeeded.
void TfrmZXMain1::miTaKeikakuCopyClick(bool AJyohoteikyo)
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr || FKeikakuList == nullptr)
        return;
    const std::vector<TObject*> ticked = sdgRiyosyaList->GetCheckList(kCheckCol);
    // The copy has one target, so zero and several ticks are both refused, each with its own
    // message.
    if (ticked.size() != 1) {
        ZXR().MWarning(ticked.empty() ? QStringLiteral("利用者を選択してください")
                                      : QStringLiteral("当処理は利用者を複数選択できません"));
        sdgRiyosyaList->setFocus();
        return;
    }
    auto* row = zx::zx_cast<TZLKangoMonitor>(ticked.front());
    if (row == nullptr)
        return;
    TZXShowParam param;
    param.OpenKey()->Assign(row->ZXOpenKey());
    param.ShowMode = smExisting;
    param.ParamStrings.clear();
    // One of these two is filled, depending on AJyohoteikyo; the other stays empty.
    TZLKangoKeikakusyo plan;
    TZLKangoJyohoteikyo letter;
    if (zxrecords::ShowEditForm([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmTajigyoFukusya>()); },
                                view, param) != ui::mrOk)
        return;
    const QStringList& result = param.ParamStrings2;
    TZXBasic& source = AJyohoteikyo ? static_cast<TZXBasic&>(letter) : static_cast<TZXBasic&>(plan);
    // The dialog answers with three texts: the recipient, the group and the project. With fewer,
    // nothing is loaded and the check of the history number below reports that there is nothing to
    // copy.
    if (result.size() > 2) {
        source.ZXOpenKey()->ZXRiyosyaID()->SetText(result.at(0));
        const int group = result.at(1).toInt();
        const int project = result.at(2).toInt();
        if (AJyohoteikyo)
            fLoadLatestJyohoteikyoByProject(letter, group, project);
        else
            fLoadLatestKeikakusyoByProject(plan, group, project);
    }
    // A document that was found has a history number, so a null one means the recipient has none
    // to copy.
    if (source.ZXOpenKey()->ZXRirekiNO()->IsNull()) {
        ZXR().MWarning(QStringLiteral("複写するデータがありません"));
        return;
    }
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    db::Database* const database = context != nullptr ? context->clDatabase : nullptr;
    if (database == nullptr)
        return;
    {
        const WaitCursor wait;
        TZXList& list = AJyohoteikyo ? *FJyohoList->KangoJyohoteikyoList : *FKeikakuList->KangoKeikakusyoList;
        // The list makes the object, so it has the type the list holds. Until Insert takes it over
        // it belongs to this scope, and a copy that could not be stored is simply dropped.
        std::unique_ptr<TZXData> created = list.ZXCreateObject();
        bool stored = false;
        if (AJyohoteikyo) {
            if (auto* copy = zx::zx_cast<TZLKangoJyohoteikyo>(created.get()))
                stored = pFukusyaJyohoteikyo(*database, *copy, letter, *row, *view->ZXOpenKey());
        } else if (auto* copy = zx::zx_cast<TZLKangoKeikakusyo>(created.get())) {
            stored = pFukusyaKeikakusyo(*database, *copy, plan, *row, *view->ZXOpenKey());
        }
        // Leaving here also ends the wait cursor, as it is tied to this block.
        if (!stored)
            return;
        list.Insert(0, std::move(created));
    }
    sdgKeikakuRireki->ZXLoadFromClass();
    RefreshRecipient(row);
}

// Runs a batch over the ticked recipients: "1" copies, "2" changes, and any other kind uses the
// same dialog as the copy. The dialog is opened on the view and works on its parameters, the batch
// steps through the rows, and finally both grids are brought up to date.
void TfrmZXMain1::memIkkatuAddClick(const QString& ASyoriKbn, const QString& ATorikomiSyurui)
{
    TZLKangoMonitorListView* view = ListView();
    if (view == nullptr)
        return;
    const std::vector<TObject*> ticked = sdgRiyosyaList->GetCheckList(kCheckCol);
    if (ticked.empty()) {
        ZXR().MInformation(QStringLiteral("利用者を選択してください"));
        return;
    }
    TZLParamSet& params = *view->CParamSet;
    params.SyoriKbn->SetText(ASyoriKbn);
    // The document kind is preset for copies only; for the other kinds the parameter keeps the
    // value it has.
    if (ASyoriKbn == QLatin1String("1"))
        params.TorikomiSyurui->SetText(ATorikomiSyurui);
    TZXShowParam param;
    param.ShowMode = smExisting;
    const TZXEditFormClass dialog =
        ASyoriKbn == QLatin1String("2")
            ? TZXEditFormClass([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmIkkatuUpd>()); })
            : TZXEditFormClass([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmIkkatuAddDel>()); });
    if (zxrecords::ShowEditForm(dialog, view, param) != ui::mrOk)
        return;
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    db::Database* const database = context != nullptr ? context->clDatabase : nullptr;
    if (database == nullptr)
        return;
    TZLIkkatuEnv env;
    env.ScreenKey = view->ZXOpenKey();
    env.StaffCD = context->inSyokuinCD;
    env.SystemKind = context->inSystemKind != 0;
    // Any answer other than yes or no counts as Cancel, which takes the whole run back.
    env.AskKind = [](const QString& AQuestion) {
        switch (ZXR().MWarningYesNoCancel(AQuestion)) {
        case ui::MessageAnswer::Yes:
            return TZLKindAnswer::Yes;
        case ui::MessageAnswer::No:
            return TZLKindAnswer::No;
        default:
            return TZLKindAnswer::Cancel;
        }
    };
    // Made before the run and held by reference in the callback, so it has to live until the run
    // is finished.
    nursingplans::ActualsImport actuals(context);
    env.ImportActuals = [&actuals](TZLKangoHokokusyo& AReport, const QString& AGetKbn, rtl::TDateTime AFrom,
                                   rtl::TDateTime ATo) { return actuals.Report(AReport, AGetKbn, AFrom, ATo); };
    TZXRunList rows;
    std::vector<const TZLKangoMonitor*> coming;
    // Both lists are filled in the same pass and skip the same objects, so they name the same
    // recipients in the same order, as the run requires.
    for (TObject* object : ticked)
        if (auto* row = zx::zx_cast<TZLKangoMonitor>(object)) {
            rows << row;
            coming.push_back(row);
        }
    {
        // The progress dialog's own cancel stops the run before the next recipient; the
        // recipients done so far are committed. Only Cancel in the kind question takes
        // the whole run back. The run is told the rows it steps through, in their order,
        // so that it reads what their copies read alike for many of them at once.
        TZLIkkatuRun run(*database, params, env, std::move(coming));
        runOverRows(fIkkatuProgressTitle(params.TorikomiSyurui->Text(), params.SyoriKbn->Text()), rows, QString(),
                    [&run](const TZLKangoMonitor& ARow) {
                        run.Step(ARow);
                        // A run that has ended answers false here, which makes runOverRows stop
                        // before the next recipient.
                        return !run.Ended();
                    });
        // Called whether the rows were all done or the run was stopped early, and before the list
        // is read again, so that the desk shows the finished result.
        run.Finish();
    }
    // Loading the view replaces its rows, so the pointer is of no use afterwards. The recipient's
    // ID is kept as text and the row is looked up again; if it is no longer in the list, nothing
    // is selected.
    TObject* current = sdgRiyosyaList->GetZXSelClass();
    const QString currentID =
        current != nullptr ? zx::zx_cast<TZLKangoMonitor>(current)->ZXOpenKey()->ZXRiyosyaID()->Text() : QString();
    sdgKeikakuRireki->UnlinkData();
    view->LoadFromDB();
    sdgRiyosyaList->ZXLoadFromClass();
    if (TZLKangoMonitor* row = view->FindRiyosya(currentID))
        sdgRiyosyaList->SetZXSelClass(0, row);
}

// Handles the six menu entries numbered in the constructor: 1 to 4 print and 5 and 6 import. Both
// start from the ticked rows, reduced to those that have the document needed.
void TfrmZXMain1::miPrintKeikakusyo_DoiNasiClick(int AMode)
{
    TZLKangoMonitorListView* view = ListView();
    // The mode is cast to an enumeration and used as an array index below, so any number outside 1
    // to 6 is turned away here.
    if (view == nullptr || AMode < 1 || AMode > 6)
        return;
    const std::vector<TObject*> ticked = sdgRiyosyaList->GetCheckList(kCheckCol);
    if (ticked.empty()) {
        ZXR().MInformation(QStringLiteral("利用者を選択してください"));
        return;
    }
    std::vector<const TZLKangoMonitor*> rows;
    for (TObject* object : ticked)
        if (const auto* row = zx::zx_cast<TZLKangoMonitor>(object))
            rows.push_back(row);
    const bool import = AMode > 4;
    // The imports need the documents the prints of letters and reports need.
    const auto mode = static_cast<nursingplans::BatchPrintMode>(AMode == 5 ? 4 : AMode == 6 ? 3 : AMode);
    rows = nursingplans::printableRows(mode, rows);
    if (rows.empty()) {
        ZXR().MWarning(import ? QStringLiteral("対象データがありません") : QStringLiteral("印刷するデータがありません"));
        return;
    }
    if (import) {
        // The menu number is cast directly, so the values of BatchImportMode have to match modes 5
        // and 6.
        ImportActuals(static_cast<nursingplans::BatchImportMode>(AMode), rows);
        return;
    }
    static const char16_t* const questions[] = {u"計画書（同意欄なし）を印刷しますか？", u"計画書（同意欄あり）を印刷しますか？",
                                                u"報告書を印刷しますか？", u"情報提供書を印刷しますか？"};
    // The imports have returned by now, so AMode is 1 to 4 and the index 0 to 3.
    if (!ZXR().MQuestion(QString::fromUtf16(questions[AMode - 1])))
        return;
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    nursingplans::BatchPrintSetting setting;
    setting.ScreenKey = view->ZXOpenKey();
    // The folder that holds the module file: a path /opt/app/module gives /opt/app. Without a host
    // it is empty.
    setting.TemplateFolder = context != nullptr ? QFileInfo(context->stModulePath).absolutePath() : QString();
    setting.Master = masterInfo(context);
    setting.Context = context;
    // The progress names each recipient in turn; its own cancel stops before the next one.
    nursingplans::BatchPrintRun run(mode, setting);
    TZXRunList runList;
    // The run list takes non-const objects, but the step gets each row as const again.
    for (const TZLKangoMonitor* row : rows)
        runList << const_cast<TZLKangoMonitor*>(row);
    runOverRows(nursingplans::fBatchPrintTitle(mode), runList, QStringLiteral("様のデータ処理を行っています"),
                [&run](const TZLKangoMonitor& ARow) {
                    run.Step(ARow);
                    // Always goes on: the result of a step does not end the run, so the remaining
                    // recipients are still printed.
                    return true;
                });
}

// Takes the actual visits into the letters or the reports of the given rows. Letters need a
// confirmation, while reports need a source and a period from a dialog; after that both go through
// the same run.
void TfrmZXMain1::ImportActuals(nursingplans::BatchImportMode AMode, const std::vector<const TZLKangoMonitor*>& ARows)
{
    TZLKangoMonitorListView* view = ListView();
    TFuncParam* const context = ZXModuleRuntime().FuncParam();
    if (view == nullptr || context == nullptr || context->clDatabase == nullptr)
        return;
    const bool letters = AMode == nursingplans::BatchImportMode::LetterCounts;
    nursingplans::BatchImportSetting setting;
    setting.Database = context->clDatabase;
    setting.ScreenKey = view->ZXOpenKey();
    if (letters) {
        if (!ZXR().MQuestion(QStringList{QStringLiteral("情報提供書の訪問日数/回数を取込ますか？"), QString(),
                                         QStringLiteral("※すでに設定済みの場合は上書きされます")}
                                 .join(QStringLiteral("\r\n"))))
            return;
    } else {
        // The period is asked on a plan of the whole month, of a layout that shows the GAF note.
        TZLKangoKeikakusyo plan;
        // The dialog starts with the whole month: for February 2024 that is the 1st to the 29th.
        const rtl::TDateTime month = view->ZXOpenKey()->ZXMonthDate()->Date();
        plan.CJissekiDateRange->FrDate()->SetDate(rtl::firstDayOfMonth(month));
        plan.CJissekiDateRange->ToDate()->SetDate(rtl::lastDayOfMonth(month));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        TZXShowParam param;
        param.ShowMode = smExisting;
        if (zxrecords::ShowEditForm([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmJissekiGetParam>()); },
                                    &plan, param) != ui::mrOk)
            return;
        // The plan only carries the answers of the dialog. They are copied into the setting here
        // because it goes out of scope with this branch.
        setting.GetKbn = plan.CJissekiGetKbn->Text();
        setting.From = plan.CJissekiDateRange->FrDate()->Date();
        setting.To = plan.CJissekiDateRange->ToDate()->Date();
    }
    nursingplans::ActualsImport actuals(context);
    // The setting keeps a plain pointer, so the importer is declared outside the block of the run
    // and outlives it.
    setting.Import = &actuals;
    TZXRunList rows;
    for (const TZLKangoMonitor* row : ARows)
        rows << const_cast<TZLKangoMonitor*>(row);
    {
        nursingplans::BatchImportRun run(AMode, setting);
        runOverRows(letters ? QStringLiteral("【取込】情報提供書") : QStringLiteral("【取込】報告書"), rows,
                    QStringLiteral("様のデータ処理を行っています"),
                    [&run](const TZLKangoMonitor& ARow) { return run.Step(ARow); });
        // Called after a stopped run as well, and before the rows below read their status again.
        run.Finish();
    }
    // All the given rows are refreshed, including any that a stopped run did not reach.
    for (const TZLKangoMonitor* row : ARows)
        RefreshRecipient(const_cast<TZLKangoMonitor*>(row));
}
