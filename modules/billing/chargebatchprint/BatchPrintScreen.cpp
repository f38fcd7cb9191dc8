/*
 * Issues the invoices and receipts of one billing group and month, or their copies, in a batch.
 * The TZUBatchPrint behind ZXTarget is the shared state: the controls write group, month and print
 * order into it, and the print calls work from it. ZXFormSetInitialize loads the groups and
 * applies the caller's parameters, and ZXFormSetInitialOpen then fills the controls. A change of
 * group or month runs through MonthChanged, which renews the month selector and the group names.
 * The buttons and preview links of the tab end in btnPreviewClick, which collects the targets
 * afresh and then previews or prints them.
 */
#include "modules/billing/chargebatchprint/BatchPrintScreen.h"

#include "modules/billing/printing/SeikyuGroupMonth.h"
#include "modules/billing/printing/ZUBatchPrint.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyoView.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXFixedMonthStores.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"


#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using zxcontrols::button;

// The rows of the tab: invoices, receipts, both as a set.
enum Row { rowSeikyusyo = 0, rowRyosyusyo = 1, rowSet = 2 };

// A label that looks like a hyperlink. It does nothing until the caller sets its OnClick.
TZXLabel* link(QWidget* parent, const char* name, const QString& text)
{
    TZXLabel* made = zxcontrols::label(parent, name, text);
    made->setCursor(Qt::PointingHandCursor);
    made->setStyleSheet(QStringLiteral("color: #1a4fa0; text-decoration: underline;"));
    return made;
}

} // namespace

// Builds the controls and connects them, but reads no data: ZXTarget is first used in the
// ZXFormSet handlers and the click and change handlers, which test for a missing batch.
TfrmBatchPrint::TfrmBatchPrint(QWidget* parent)
    : TfrmZXMain(parent)
    , FGroupList(std::make_unique<TZUSeikyuKanriGroupListView>())
    , FGroup(std::make_unique<TZUSeikyuKanriGroup>())
    , FUnyoKanri(std::make_unique<TZUUnyoKanriListView>())
    , FSeikyusyoView(std::make_unique<TZUSeikyusyoView>())
    , FNyukinView(std::make_unique<TZUNyukinKanrView>())
    , FMonthStore(ZXHostFixedMonthStore())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    setObjectName(QStringLiteral("frmBatchPrint"));
    setCaption(QStringLiteral("請求書／領収書　一括発行"));
    // Only the form's own printer gets the runner here; a printer given as an override has to come
    // with its own set-up.
    FRunner->Install(*FPrinter);
    // The inherited save and preview buttons have no use here, as each row of the tab carries its
    // own commands.
    btnSave->hide();
    btnPreview->hide();

    cmbSeikyuGroup = new TZXComboBoxEdit(shpFixed1);
    cmbSeikyuGroup->setObjectName(QStringLiteral("cmbSeikyuGroup"));
    cmbSeikyuGroup->SetZXCaption(QStringLiteral("請求グループ"));
    cmbSeikyuGroup->ZXAutoSet = true;
    cmbSeikyuGroup->setMinimumWidth(300);
    slmSeikyuTaisyoiTuki = new TZXSelMonthA(shpFixed1);
    slmSeikyuTaisyoiTuki->setObjectName(QStringLiteral("slmSeikyuTaisyoiTuki"));
    slmSeikyuTaisyoiTuki->SetZXCaption(QStringLiteral("締め対象月"));
    slmSeikyuTaisyoiTuki->SetZXFrMonth(-12);
    slmSeikyuTaisyoiTuki->SetZXToMonth(6);
    slmSeikyuTaisyoiTuki->SetZXBtnWidth(60);
    slmSeikyuTaisyoiTuki->SetZXBtnHeight(30);
    // The screen fixes the month through its own link.
    slmSeikyuTaisyoiTuki->FixLink()->hide();
    slmSeikyuTaisyoiTuki->ComboBox()->setMinimumWidth(170);
    lblTukiKotei = link(shpFixed1, "lblTukiKotei", QStringLiteral("選択月を固定する"));
    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 6, 11, 6);
    top->addWidget(cmbSeikyuGroup);
    top->addSpacing(20);
    top->addWidget(slmSeikyuTaisyoiTuki);
    top->addWidget(lblTukiKotei);
    top->addStretch(1);

    PageControl1 = new QTabWidget(shpFixed2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("請求書／領収書　発行　"));
    cboSyuturyokuJyun = new TZXComboBoxEditA(TabSheet1);
    cboSyuturyokuJyun->setObjectName(QStringLiteral("cboSyuturyokuJyun"));
    cboSyuturyokuJyun->SetZXCaption(QStringLiteral("印刷順序"));
    cboSyuturyokuJyun->AddItem(QStringLiteral("1"), QStringLiteral("フリガナ"));
    cboSyuturyokuJyun->AddItem(QStringLiteral("2"), QStringLiteral("利用者ID"));
    cboSyuturyokuJyun->AddItem(QStringLiteral("3"), QStringLiteral("請求書NO"));
    cboSyuturyokuJyun->ZXAutoIniSave = true;
    cboSyuturyokuJyun->SetZXDefault(0);

    const auto checkBox = [this](const char* name) {
        auto* box = new TZXCheckBoxEdit(TabSheet1);
        box->setObjectName(QLatin1String(name));
        box->SetZXCaption(QStringLiteral("控えをセット"));
        return box;
    };
    btnSeikyusyo = button(TabSheet1, "btnSeikyusyo", QStringLiteral("請求書発行"));
    btnRyosyusyo = button(TabSheet1, "btnRyosyusyo", QStringLiteral("領収書発行"));
    btnSeikyusyoRyosyusyo = button(TabSheet1, "btnSeikyusyoRyosyusyo", QStringLiteral("請求書と領収書をセットで発行"));
    btnSeikyusyoHikae = button(TabSheet1, "btnSeikyusyoHikae", QStringLiteral("控えを印刷"));
    btnRyosyusyoHikae = button(TabSheet1, "btnRyosyusyoHikae", QStringLiteral("控えを印刷"));
    btnSeikyusyoRyosyusyoHikae = button(TabSheet1, "btnSeikyusyoRyosyusyoHikae", QStringLiteral("控えを印刷"));
    // Each 控えを印刷 is told apart by the documents of its row.
    btnSeikyusyoHikae->setAccessibleName(QStringLiteral("請求書の控えを印刷"));
    btnRyosyusyoHikae->setAccessibleName(QStringLiteral("領収書の控えを印刷"));
    btnSeikyusyoRyosyusyoHikae->setAccessibleName(QStringLiteral("請求書と領収書の控えを印刷"));
    chkSeikyusyoHikaeSet = checkBox("chkSeikyusyoHikaeSet");
    chkRyosyusyoHikaeSet = checkBox("chkRyosyusyoHikaeSet");
    chkSeikyusyoRyosyusyoHikaeSet = checkBox("chkSeikyusyoRyosyusyoHikaeSet");
    const QString preview = QStringLiteral("対象者をﾌﾟﾚﾋﾞｭｰ");
    lblSeikyusyo = link(TabSheet1, "lblSeikyusyo", preview);
    lblRyosyusyo = link(TabSheet1, "lblRyosyusyo", preview);
    lblSeikyusyoRyosyusyo = link(TabSheet1, "lblSeikyusyoRyosyusyo", preview);
    lblSeikyusyoHikae = link(TabSheet1, "lblSeikyusyoHikae", preview);
    lblRyosyusyoHikae = link(TabSheet1, "lblRyosyusyoHikae", preview);
    lblSeikyusyoRyosyusyoHikae = link(TabSheet1, "lblSeikyusyoRyosyusyoHikae", preview);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    // These tables are indexed by Row: invoices, receipts, set. SetRowEnabled and btnPreviewClick
    // hold tables in the same order, so a change to one has to be made in all of them.
    TZXButton* issue[3] = {btnSeikyusyo, btnRyosyusyo, btnSeikyusyoRyosyusyo};
    TZXButton* copies[3] = {btnSeikyusyoHikae, btnRyosyusyoHikae, btnSeikyusyoRyosyusyoHikae};
    TZXCheckBoxEdit* sets[3] = {chkSeikyusyoHikaeSet, chkRyosyusyoHikaeSet, chkSeikyusyoRyosyusyoHikaeSet};
    TZXLabel* issueLinks[3] = {lblSeikyusyo, lblRyosyusyo, lblSeikyusyoRyosyusyo};
    TZXLabel* copyLinks[3] = {lblSeikyusyoHikae, lblRyosyusyoHikae, lblSeikyusyoRyosyusyoHikae};
    // Each document kind takes three grid rows: buttons, the copy check box, then the preview
    // links. The set, row 2, therefore lies in grid rows 6, 7 and 8.
    for (int row = 0; row < 3; ++row) {
        issue[row]->setFixedSize(320, 40);
        copies[row]->setFixedSize(140, 40);
        grid->addWidget(issue[row], row * 3, 0);
        grid->addWidget(copies[row], row * 3, 1);
        grid->addWidget(sets[row], row * 3 + 1, 0);
        grid->addWidget(issueLinks[row], row * 3 + 2, 0);
        grid->addWidget(copyLinks[row], row * 3 + 2, 1);
        // All commands share one handler, which tells them apart by the sender's address. The
        // sender is captured by value, since the loop variable is gone when the click comes.
        for (QPushButton* sender : {static_cast<QPushButton*>(issue[row]), static_cast<QPushButton*>(copies[row])})
            connect(sender, &QPushButton::clicked, this, [this, sender] { btnPreviewClick(sender); });
        for (TZXLabel* sender : {issueLinks[row], copyLinks[row]})
            sender->OnClick = [this](TZXLabel& ALabel) { btnPreviewClick(&ALabel); };
        grid->setRowMinimumHeight(row * 3 + 2, 28);
    }
    // The empty third column takes the spare width and keeps the buttons together on the left.
    grid->setColumnStretch(2, 1);
    auto* tab = new QVBoxLayout(TabSheet1);
    tab->setContentsMargins(20, 16, 20, 16);
    tab->addWidget(cboSyuturyokuJyun, 0, Qt::AlignLeft);
    tab->addSpacing(12);
    tab->addLayout(grid);
    tab->addStretch(1);
    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    work->addWidget(PageControl1);

    btnClose->setText(QStringLiteral("閉じる"));
    placeCloseInButtonStrip(*this);

    lblTukiKotei->OnClick = [this](TZXLabel&) { lblTukiKoteiClick(); };
    // The group and the month only choose what a run prints: choosing them leaves nothing
    // to save, and nothing is read again until a run collects its targets.
    cmbSeikyuGroup->SetZXFormLinks({});
    slmSeikyuTaisyoiTuki->SetZXFormLinks({});
    // The combo box calls these back while it builds its list: one may rewrite an item's name, the
    // other may hide the item. Both read the form's current state, so the list has to be reloaded
    // when that state changes.
    cmbSeikyuGroup->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cmbSeikyuGroupZXChange(); };
    cmbSeikyuGroup->OnZXItemSet = [this](TObject* AObject, QString& AName) { GroupItemSet(AObject, AName); };
    cmbSeikyuGroup->OnZXSetVisible = [this](TObject* AObject, bool& AVisible) { GroupVisible(AObject, AVisible); };
    slmSeikyuTaisyoiTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slmSeikyuTaisyoiTukiZXChange(); };
    slmSeikyuTaisyoiTuki->OnZXItemSet = [this](TInputType, bool, rtl::TDateTime AMonth, QString& AName) {
        MonthItemSet(AMonth, AName);
    };
    // Held as a replaceable function, so the user's offices can come from elsewhere; GroupVisible
    // also copes with an empty one.
    UserOfficeCodes = billingdesk::UserOfficeCodes;
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnInitialOpen = [this](QObject*) { ZXFormSetInitialOpen(); };
}

// Defaulted here, where the classes behind the unique_ptr members are complete, as deleting them
// requires.
TfrmBatchPrint::~TfrmBatchPrint() = default;

// Gives null when the target is not a batch. The event handlers test for that; FindStartGroup and
// MonthChanged do not, and count on their callers having done so.
TZUBatchPrint* TfrmBatchPrint::BatchPrint() const
{
    return zx::zx_cast<TZUBatchPrint>(ZXTarget);
}

// The override wins over the form's own printer. The batch receives the address in
// ZXFormSetInitialize, so an override has to be set before the screen initializes.
TZXPrinter& TfrmBatchPrint::Printer() const
{
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

void TfrmBatchPrint::SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore)
{
    // The form owns the store while the selector only gets its address. The assignment destroys
    // the previous store, so the selector must be given the new address straight after it.
    FMonthStore = std::move(AStore);
    slmSeikyuTaisyoiTuki->SetFixedMonthStore(FMonthStore.get());
}

bool TfrmBatchPrint::SystemKind() const
{
    return billingdesk::IsSystemKind();
}

// Zero stands for "no fixed month", which is also the answer without a store. Callers then fall
// back to today's date.
rtl::TDateTime TfrmBatchPrint::FixedMonth() const
{
    return FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
}

// Writes the group to start with into the batch's group number. It needs the loaded group list,
// and judges the groups at the fixed month or, without one, at today's date.
void TfrmBatchPrint::FindStartGroup()
{
    TZUBatchPrint& batch = *BatchPrint();
    // The group that holds the organisation the screen was opened for.
    const rtl::TDateTime fixed = FixedMonth();
    billingdesk::FindStartGroup(*FGroupList, static_cast<TZXBasic&>(batch).ZXOpenKey(),
                                fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate()), *batch.CSeikyuGroupNO);
}

// Switches a whole row, its two buttons, check box and two links, so that no way into a barred
// document kind stays open. ARow indexes the tables unchecked and must be one of the Row values.
void TfrmBatchPrint::SetRowEnabled(int ARow, bool AEnabled)
{
    TZXButton* issue[3] = {btnSeikyusyo, btnRyosyusyo, btnSeikyusyoRyosyusyo};
    TZXButton* copies[3] = {btnSeikyusyoHikae, btnRyosyusyoHikae, btnSeikyusyoRyosyusyoHikae};
    TZXCheckBoxEdit* sets[3] = {chkSeikyusyoHikaeSet, chkRyosyusyoHikaeSet, chkSeikyusyoRyosyusyoHikaeSet};
    TZXLabel* issueLinks[3] = {lblSeikyusyo, lblRyosyusyo, lblSeikyusyoRyosyusyo};
    TZXLabel* copyLinks[3] = {lblSeikyusyoHikae, lblRyosyusyoHikae, lblSeikyusyoRyosyusyoHikae};
    issue[ARow]->setEnabled(AEnabled);
    copies[ARow]->setEnabled(AEnabled);
    sets[ARow]->SetZXEnabled(AEnabled);
    issueLinks[ARow]->setEnabled(AEnabled);
    copyLinks[ARow]->setEnabled(AEnabled);
}

// Prepares the batch before the controls show anything. The order matters: the list is loaded
// before a start group is looked for, and the caller's parameters come after that so that they
// replace the default choice.
void TfrmBatchPrint::ZXFormSetInitialize()
{
    TZUBatchPrint* batch = BatchPrint();
    if (batch == nullptr)
        return;
    // The batch is handed plain addresses of the printer and the group list; both stay owned on
    // the form's side.
    batch->SetPrinter(&Printer());
    batch->SetSeikyuGroupList(FGroupList.get());
    // The sort order is a condition of the load and has to be set before it.
    FGroupList->CSortJun->SetText(QStringLiteral("2"));
    FGroupList->LoadFromDB();
    if (FGroupList->SeikyuGroupList->Count() == 0) {
        // Nothing can be issued without a billing group.
        ZXR().MInformation(QStringLiteral("請求グループの登録を行って下さい。"));
        CloseWhenOpen();
        return;
    }
    FindStartGroup();
    cmbSeikyuGroup->ZXAssign(FGroupList->SeikyuGroupList, batch->CSeikyuGroupNO);
    // A print order already in the batch is kept; only a missing one becomes "1", フリガナ.
    if (batch->CSort_SyuturyokuJyun->IsNull())
        batch->CSort_SyuturyokuJyun->SetText(QStringLiteral("1"));
    cboSyuturyokuJyun->SetCodeValue(batch->CSort_SyuturyokuJyun);
    slmSeikyuTaisyoiTuki->SetFixedMonthStore(FMonthStore.get());

    const TZXShowParam* param = ZXShowParam;
    // An opener with a ShowMode above 0 fixes the choices by position: group, month, document
    // kind. Later strings may be left out, but a kind cannot be given without the two before it.
    if (param != nullptr && param->ShowMode > 0) {
        const QStringList& strings = param->ParamStrings;
        if (!strings.isEmpty()) {
            batch->CSeikyuGroupNO->SetNumberText(strings.at(0));
            cmbSeikyuGroup->SetZXEnabled(false);
        }
        if (strings.size() > 1) {
            bool numeric = false;
            const int month = strings.at(1).trimmed().toInt(&numeric);
            // Only a positive whole number sets the month. The selector below is locked by the
            // presence of the string, whatever it holds.
            if (numeric && month > 0) {
                batch->CSeikyuTaisyoTuki->SetYYYYMMDD(2, month);
                batch->CSeikyuTaisyoTuki->SetIsNull(false);
            }
            slmSeikyuTaisyoiTuki->SetZXEnabled(false);
        }
        if (strings.size() > 2) {
            bool numeric = false;
            // A failed conversion gives 0, so -1 is put in to mark a kind that could not be read.
            // With a kind other than 1 or 2 neither single row is barred here, and btnPreviewClick
            // takes nothing from the objects passed in.
            FCallKbn = strings.at(2).trimmed().toInt(&numeric);
            if (!numeric)
                FCallKbn = -1;
            // Kind 1 is a call for invoices and bars the receipts row, kind 2 the reverse. The set
            // row is barred for any kind, since the caller passes documents of one kind only.
            if (FCallKbn == 1)
                SetRowEnabled(rowRyosyusyo, false);
            else if (FCallKbn == 2)
                SetRowEnabled(rowSeikyusyo, false);
            SetRowEnabled(rowSet, false);
        }
    }
    billingdesk::TakeRememberedGroup(*batch->CSeikyuGroupNO);
}

void TfrmBatchPrint::ZXFormSetInitialOpen()
{
    TZUBatchPrint* batch = BatchPrint();
    // The same test as in ZXFormSetInitialize: without groups the form is closing and its controls
    // were never bound.
    if (batch == nullptr || FGroupList->SeikyuGroupList->Count() == 0)
        return;
    if (ZXShowParam == nullptr || ZXShowParam->ShowMode == 0) {
        const rtl::TDateTime fixed = FixedMonth();
        // Without a caller's month the batch starts on the first day of the fixed month, or of the
        // current one: opened on 27 March with nothing fixed, it starts on 1 March.
        batch->CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate())));
    }
    // The combo box must be loaded before its change handler is called, because the handler begins
    // by saving the combo box's value back into the batch.
    cmbSeikyuGroup->ZXLoadFromClass();
    cmbSeikyuGroupZXChange();
    cboSyuturyokuJyun->ZXLoadFromClass();
    // The month is read back from the selector at the end, so the batch prints the month on
    // display even if the selector settled on another one than it was given.
    batch->CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(slmSeikyuTaisyoiTuki->ZXSelMonth()));
}

// Saves the choice first, as the steps after it read the group number from the batch.
// ReadChosenGroup is passed FUnyoKanri and FGroup, which the month names and the month list use,
// so it has to come before MonthChanged. The group is remembered last, for TakeRememberedGroup at
// a later opening.
void TfrmBatchPrint::cmbSeikyuGroupZXChange()
{
    TZUBatchPrint* batch = BatchPrint();
    if (batch == nullptr)
        return;
    cmbSeikyuGroup->ZXSaveToClass();
    billingdesk::ReadChosenGroup(*batch->CSeikyuGroupNO, *batch->CSeikyuTaisyoTuki, *FUnyoKanri, *FGroup);
    MonthChanged();
    billingdesk::RememberGroup(*batch->CSeikyuGroupNO);
}

// Moves the month from the selector into the batch before MonthChanged, which works from the
// batch's month and not from the selector.
void TfrmBatchPrint::slmSeikyuTaisyoiTukiZXChange()
{
    TZUBatchPrint* batch = BatchPrint();
    if (batch == nullptr)
        return;
    // The month the person chose becomes the batch's month.
    billingdesk::TakeChosenMonth(*slmSeikyuTaisyoiTuki, *batch->CSeikyuTaisyoTuki);
    MonthChanged();
}

// Brings the selector and the group list in line with the batch's month; the caller has to have
// set that month already. Without a group there are no months to assign, but the group names are
// still renewed.
void TfrmBatchPrint::MonthChanged()
{
    TZUBatchPrint* batch = BatchPrint();
    if (!batch->CSeikyuGroupNO->IsNull())
        billingdesk::AssignMonths(*slmSeikyuTaisyoiTuki, *batch->CSeikyuTaisyoTuki, *FGroup);
    // The groups' marks depend on the month.
    cmbSeikyuGroup->ReloadItems();
}

// Marks the name in place, from the records in FUnyoKanri that belong to the chosen group.
void TfrmBatchPrint::MonthItemSet(rtl::TDateTime AMonth, QString& AItemName) const
{
    billingdesk::MarkClosedMonth(*FUnyoKanri, AMonth, AItemName);
}

void TfrmBatchPrint::GroupItemSet(TObject* AObject, QString& AItemName) const
{
    const auto* group = zx::zx_cast<TZUSeikyuKanriGroup>(AObject);
    const TZUBatchPrint* batch = BatchPrint();
    // The name depends on the batch's month as well as the group, which is why MonthChanged
    // reloads the items. An object of another class keeps the name it came with.
    if (group != nullptr && batch != nullptr)
        AItemName = billingdesk::GroupItemName(*group, *batch->CSeikyuTaisyoTuki, AItemName);
}

void TfrmBatchPrint::GroupVisible(TObject* AObject, bool& AVisible) const
{
    // An object that is not a group keeps the visibility it came with. Without a UserOfficeCodes
    // function the test gets no office list at all, which is not the same as an empty one.
    if (const auto* group = zx::zx_cast<TZUSeikyuKanriGroup>(AObject))
        AVisible = billingdesk::IsGroupListed(*group, SystemKind(), UserOfficeCodes ? UserOfficeCodes() : std::nullopt);
}

void TfrmBatchPrint::lblTukiKoteiClick()
{
    TZUBatchPrint* batch = BatchPrint();
    if (batch == nullptr || !FMonthStore)
        return;
    // A failed save is rolled back without a word; the selector keeps its state.
    if (billingdesk::ToggleFixedMonth(*FMonthStore, *batch->CSeikyuTaisyoTuki))
        MonthChanged();
}

// Runs in three stages: works out from the sender which documents are meant and whether they are
// copies, fills the batch with targets, then previews or prints. With ShowMode 0 the targets are
// read from the database; otherwise they come from the objects the opener passed in.
void TfrmBatchPrint::btnPreviewClick(QObject* ASender)
{
    TZUBatchPrint* batch = BatchPrint();
    if (batch == nullptr)
        return;
    // The print order has to be in the batch before the views copy it as a load condition.
    cboSyuturyokuJyun->ZXSaveToClass();
    // The batch outlives a single run, so the targets of the previous click are dropped first;
    // otherwise they would be printed again.
    batch->TaisyosyaClear();
    const bool copies = ASender == btnSeikyusyoHikae || ASender == btnRyosyusyoHikae || ASender == btnSeikyusyoRyosyusyoHikae ||
                        ASender == lblSeikyusyoHikae || ASender == lblRyosyusyoHikae || ASender == lblSeikyusyoRyosyusyoHikae;
    batch->CIsHikae->SetValue(copies);
    batch->CIsLoadDB->SetValue(true);
    batch->CIsHakkoStatusUpd->SetValue(true);
    int row = rowSeikyusyo;
    if (ASender == btnRyosyusyo || ASender == btnRyosyusyoHikae || ASender == lblRyosyusyo || ASender == lblRyosyusyoHikae)
        row = rowRyosyusyo;
    else if (ASender == btnSeikyusyoRyosyusyo || ASender == btnSeikyusyoRyosyusyoHikae || ASender == lblSeikyusyoRyosyusyo ||
             ASender == lblSeikyusyoRyosyusyoHikae)
        row = rowSet;
    // The batch counts document kinds from 1 and Row from 0: invoices become "1", receipts "2",
    // the set "3".
    batch->CHakkoSyubetu->SetText(QString::number(row + 1));
    const TZXButton* issue[3] = {btnSeikyusyo, btnRyosyusyo, btnSeikyusyoRyosyusyo};
    const TZXCheckBoxEdit* sets[3] = {chkSeikyusyoHikaeSet, chkRyosyusyoHikaeSet, chkSeikyusyoRyosyusyoHikaeSet};
    // The check box counts only for the issue button of its own row. A preview link or a copies
    // button passes false even while the box is ticked.
    const bool withCopy = ASender == issue[row] && sets[row]->CheckBox()->isChecked();
    const bool invoices = row == rowSeikyusyo || row == rowSet;
    const bool receipts = row == rowRyosyusyo || row == rowSet;

    // A second invoice view, because receipts are selected by other conditions than invoices. It
    // is declared outside the branch so that the invoices it loads still exist while the batch
    // previews or prints at the end.
    auto receiptView = std::make_unique<TZUSeikyusyoView>();
    const quint8 mode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    if (mode == 0) {
        // An issuing run puts "1" in the issue condition, a copies run in the copy condition. Both
        // are written at each run, because FSeikyusyoView and FNyukinView live on between clicks
        // and would keep the last run's values.
        const QString issueKind = copies ? QString() : QStringLiteral("1");
        const QString stubKind = copies ? QStringLiteral("1") : QString();
        for (TZUSeikyusyoView* view : {FSeikyusyoView.get(), receiptView.get()}) {
            view->CSeikyuGroupNO->Assign(batch->CSeikyuGroupNO);
            view->CSeikyuTaisyoTuki->Assign(batch->CSeikyuTaisyoTuki);
            view->CHyojijun->Assign(batch->CSort_SyuturyokuJyun);
        }
        FSeikyusyoView->CHakkoKbn->SetText(issueKind);
        FSeikyusyoView->CHikaePrintKbn->SetText(stubKind);
        // On this view the receipt's own conditions are set, not the invoice's as on
        // FSeikyusyoView.
        receiptView->CRHakkoKbn->SetText(issueKind);
        receiptView->CRHikaePrintKbn->SetText(stubKind);
        FNyukinView->CSeikyuGroupNO->Assign(batch->CSeikyuGroupNO);
        FNyukinView->CSeikyuTaisyoTuki->Assign(batch->CSeikyuTaisyoTuki);
        FNyukinView->CHakkoKbn->SetText(issueKind);
        FNyukinView->CHikaePrintKbn->SetText(stubKind);
        // All three are loaded whatever the row; the row decides below which of them reach the
        // batch.
        FSeikyusyoView->LoadFromDB();
        FNyukinView->LoadFromDB();
        receiptView->LoadFromDB();
        if (invoices)
            batch->AddSeikyusyoList(*FSeikyusyoView->SeikyusyoList, withCopy);
        // Receipts come from two sources: first invoices with RyosyuHakkoTani "3", which carry one
        // receipt of their own, then the single payments. For the set these follow the invoices
        // already added.
        if (receipts) {
            for (int index = 0; index < receiptView->SeikyusyoList->Count(); ++index) {
                TZUSeikyusyo& invoice = *receiptView->Seikyusyo(index);
                if (invoice.SeikyusyoRyosyu() != nullptr && invoice.RyosyuHakkoTani->Text() == QLatin1String("3"))
                    batch->AddNyukinRyosyusyo(*invoice.SeikyusyoRyosyu(), withCopy);
            }
            batch->AddNyukinList(*FNyukinView->NyukinKanriList, withCopy);
        }
    } else if (!ZXShowParam->ParamObjects.empty()) {
        // Only the first object counts: a single document for ShowMode 1, a list of documents for
        // higher modes. A mode other than 0 implies that ZXShowParam is not null. Without objects
        // the batch stays empty.
        TObject* first = ZXShowParam->ParamObjects.front();
        if (mode == 1) {
            // A single document is added without the alreadyDone test of the list below, so one
            // that has been issued can be printed again from here.
            if (FCallKbn == 1) {
                if (auto* invoice = zx::zx_cast<TZUSeikyusyo>(first))
                    batch->AddSeikyusyo(*invoice, withCopy);
            } else if (FCallKbn == 2) {
                if (auto* payment = zx::zx_cast<TZUNyukinKanri>(first))
                    batch->AddNyukinRyosyusyo(*payment, withCopy);
            }
        } else if (auto* list = zx::zx_cast<TZXList>(first)) {
            // What this run would print is done already: the document issued, or in copies
            // mode its copy printed (a copy is printed for an issued document too).
            const auto alreadyDone = [copies](const TZXText& AIssued, const TZXText& ACopyPrinted) {
                // Looks at one mark only, chosen by the run. A document issued ("2") whose copy is
                // not yet printed is passed over when issuing, but taken in a copies run.
                return (copies ? ACopyPrinted : AIssued).Text() == QLatin1String("2");
            };
            for (int index = 0; index < list->Count(); ++index) {
                TObject* item = list->Items(index);
                if (FCallKbn == 1) {
                    auto* invoice = zx::zx_cast<TZUSeikyusyo>(item);
                    if (invoice != nullptr && !alreadyDone(*invoice->SeikyusyoHakkoKbn, *invoice->SeikyusyoHikaePrintKbn))
                        batch->AddSeikyusyo(*invoice, withCopy);
                } else if (FCallKbn == 2) {
                    // A list for receipts may mix invoices and payments. An invoice gives its own
                    // receipt if it has one and RyosyuHakkoTani is "3"; an item of another class
                    // leaves this null and is passed over.
                    TZUNyukinKanri* payment = nullptr;
                    if (TZXRoutine::IsClassType(item, u"TZUSeikyusyo")) {
                        auto* invoice = zx::zx_cast<TZUSeikyusyo>(item);
                        if (invoice != nullptr && invoice->SeikyusyoRyosyu() != nullptr &&
                            invoice->RyosyuHakkoTani->Text() == QLatin1String("3"))
                            payment = invoice->SeikyusyoRyosyu();
                    } else if (TZXRoutine::IsClassType(item, u"TZUNyukinKanri")) {
                        payment = zx::zx_cast<TZUNyukinKanri>(item);
                    }
                    // From a list, a receipt must also have the issue condition "2", on top of not
                    // being done already.
                    if (payment != nullptr && payment->RyosyusyoHakkoJyoken->Text() == QLatin1String("2") &&
                        !alreadyDone(*payment->RyosyusyoHakkoKbn, *payment->RyosyusyoHikaePrintKbn))
                        batch->AddNyukinRyosyusyo(*payment, withCopy);
                }
            }
        }
    }

    // This call and its counterpart at the end belong together around the preview or print; an
    // early return between them would leave the controls in the state set here.
    ZXControlLock(false);
    // The kind of sender decides the ending: a link only previews the list of targets, a button
    // prints. Printing waits for PrintConfirm, and if that gives false nothing is printed.
    const bool isLink = qobject_cast<TZXLabel*>(ASender) != nullptr;
    if (isLink)
        batch->TaisyosyaListPreview();
    else if (batch->PrintConfirm())
        batch->PrintAll();
    ZXControlLock(true);
}
