/*
 * Lets the user edit one care-record condition in plain Qt widgets that are not bound to it, so
 * values are copied in both directions. Initialisation fills the item and state choices, loading
 * then selects the condition's values in them, the check refuses a save with a required entry
 * empty, and saving writes the widgets back. That order matters, because a value can only be
 * selected in a list that is already filled. The value choice depends on both the chosen item and
 * the chosen condition, so a change of either refills it.
 */
#include "modules/nursing/nursingrecords/CareKirokuSetEdit.h"

#include "modules/nursing/nursingrecords/RiyosyaDataSakuseiEdit.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXState.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number a choice holds as data; none for the empty entry.
void storeChoice(const QComboBox& ABox, TZXNumber& ATarget)
{
    // An entry added without data gives an invalid QVariant, which is how "nothing chosen" is told
    // from a number. Choosing "状態指定" stores 2, the empty entry clears the target.
    const QVariant value = ABox.currentData();
    if (value.isValid())
        ATarget.SetNumber(value.toInt());
    else
        ATarget.Clear();
}

// Relies on the empty entry standing at index 0. A number the box does not hold, such as 7 in a
// box of 1 to 3, makes findData return -1, which is raised to 0; a later save would then clear the
// number.
void selectChoice(QComboBox& ABox, const TZXNumber& AValue)
{
    ABox.setCurrentIndex(AValue.IsNull() ? 0 : std::max(0, ABox.findData(AValue.Number())));
}

} // namespace

TfrmCareKirokuSet::TfrmCareKirokuSet(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FStates(std::make_unique<TZXStateView>())
{
    setObjectName(QStringLiteral("frmCareKirokuSet"));
    setCaption(QStringLiteral("ケア記録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    resize(480, 400);
    shpInput->setGeometry(8, 8, 464, 324);
    shpButtons->setGeometry(8, 342, 464, 50);

    auto* layout = new QVBoxLayout(shpInput);
    auto* form = new QFormLayout;
    cboCareKiroku = new QComboBox(shpInput);
    cboCareKiroku->setObjectName(QStringLiteral("cboCareKiroku"));
    form->addRow(QStringLiteral("ケア記録項目"), cboCareKiroku);
    txtDispKomokuName = new QLineEdit(shpInput);
    txtDispKomokuName->setObjectName(QStringLiteral("txtDispKomokuName"));
    txtDispKomokuName->setMaxLength(kMaxDispNameLength);
    form->addRow(QStringLiteral("表示項目名"), txtDispKomokuName);
    cboKirokuSitei = new QComboBox(shpInput);
    cboKirokuSitei->setObjectName(QStringLiteral("cboKirokuSitei"));
    // The empty entry is added first and without data, as selectChoice and storeChoice both
    // expect.
    cboKirokuSitei->addItem(QString());
    // The data are the numbers stored in the condition: 1 shows pnlValue and 2 shows pnlState, so
    // they must match the tests in cboKirokuSiteiZXChange and in the save.
    cboKirokuSitei->addItem(QStringLiteral("記録値指定"), 1);
    cboKirokuSitei->addItem(QStringLiteral("状態指定"), 2);
    form->addRow(QStringLiteral("記録値取得条件"), cboKirokuSitei);
    layout->addLayout(form);

    pnlValue = new QWidget(shpInput);
    pnlValue->setObjectName(QStringLiteral("pnlValue"));
    auto* value = new QFormLayout(pnlValue);
    cboItem = new QComboBox(pnlValue);
    cboItem->setObjectName(QStringLiteral("cboItem"));
    value->addRow(QStringLiteral("指定記録値："), cboItem);
    layout->addWidget(pnlValue);
    pnlState = new QWidget(shpInput);
    pnlState->setObjectName(QStringLiteral("pnlState"));
    auto* state = new QFormLayout(pnlState);
    clbJyotai = new QListWidget(pnlState);
    clbJyotai->setObjectName(QStringLiteral("clbJyotai"));
    state->addRow(QStringLiteral("状態"), clbJyotai);
    layout->addWidget(pnlState, 1);

    auto* range = new QFormLayout;
    cboSyutokuHani = new QComboBox(shpInput);
    cboSyutokuHani->setObjectName(QStringLiteral("cboSyutokuHani"));
    cboSyutokuHani->addItem(QString());
    cboSyutokuHani->addItem(QStringLiteral("最終記録値"), 1);
    cboSyutokuHani->addItem(QStringLiteral("利用期間の最終記録値"), 2);
    cboSyutokuHani->addItem(QStringLiteral("利用期間のすべての記録値"), 3);
    range->addRow(QStringLiteral("取得範囲"), cboSyutokuHani);
    layout->addLayout(range);

    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("キャンセル"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    // The activated signal comes only from the user, so selecting the stored item while loading
    // does not overwrite the stored display name.
    connect(cboCareKiroku, &QComboBox::activated, this, [this] { cboCareKirokuZXChange(true); });
    // This signal also comes when code changes the index, which is why loading blocks it and calls
    // the handler itself.
    connect(cboKirokuSitei, &QComboBox::currentIndexChanged, this, [this] { cboKirokuSiteiZXChange(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmCareKirokuSet::~TfrmCareKirokuSet() = default;

TZBRiyosyaDataSakuseiCK* TfrmCareKirokuSet::Condition() const
{
    return zx::zx_cast<TZBRiyosyaDataSakuseiCK>(ZXTarget);
}

QString TfrmCareKirokuSet::ItemCaption(const TZBCKKomoku& AItem)
{
    return (AItem.NotDispFlg()->Value() ? QStringLiteral("■ ") : QStringLiteral("□ ")) + AItem.CKKomokuName()->Text();
}

const TZBCKKomoku* TfrmCareKirokuSet::ChosenItem() const
{
    // The empty entry has no id and gives null, as does a form opened without a master. The item
    // belongs to the master and must not be deleted here.
    const QVariant id = cboCareKiroku->currentData();
    return FMaster != nullptr && id.isValid() ? FMaster->GetCKKomokuByID(id.toInt()) : nullptr;
}

void TfrmCareKirokuSet::ZXFormSetInitialize()
{
    // The master is borrowed from the show parameter and has to outlive its use here. A first
    // object of another class gives null, and the item choice then holds just its empty entry.
    FMaster = ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
                  ? dynamic_cast<TZBCareKirokuM*>(ZXShowParam->ParamObjects.front())
                  : nullptr;
    const QSignalBlocker block(cboCareKiroku);
    cboCareKiroku->clear();
    cboCareKiroku->addItem(QString());
    for (int i = 0; FMaster != nullptr && i < FMaster->CKKomokuList()->Count(); ++i)
        if (const auto* item = zx::zx_cast<TZBCKKomoku>(FMaster->CKKomokuList()->Items(i)))
            cboCareKiroku->addItem(ItemCaption(*item), item->CKKomokuID()->Number());
    // The states must be listed before loading, since TickStates ticks entries of this list.
    TfrmSub::FillStates(*clbJyotai, *FStates);
}

void TfrmCareKirokuSet::ZXFormSetLoadClassAfter()
{
    const TZBRiyosyaDataSakuseiCK* condition = Condition();
    if (condition == nullptr)
        return;
    {
        const QSignalBlocker block(cboCareKiroku);
        selectChoice(*cboCareKiroku, *condition->CareKirokuKomokuID);
    }
    txtDispKomokuName->setText(condition->DispKomokuName->Text());
    {
        // Without the blocker the change handler would run in the middle of loading, before the
        // stored value has been offered.
        const QSignalBlocker block(cboKirokuSitei);
        selectChoice(*cboKirokuSitei, *condition->KirokuValueSyutokuJyoken);
    }
    selectChoice(*cboSyutokuHani, *condition->SyutokuHani);
    TfrmSub::TickStates(*clbJyotai, condition->StateIDS->Text());
    // The item and the condition are already selected here, as FillValueChoices reads both from
    // their boxes. The stored number is passed in because the value box does not hold it yet.
    FillValueChoices(condition->KirokuValueListID->IsNull() ? QVariant() : QVariant(condition->KirokuValueListID->Number()));
    // Called by hand because the signal was blocked. It sets the panels and refills the value box
    // with its own current data, so a stored 7 just selected is selected again.
    cboKirokuSiteiZXChange();
}

void TfrmCareKirokuSet::FillValueChoices(const QVariant& AValue)
{
    // AValue is a copy held by the caller, so emptying the box does not lose the earlier choice.
    cboItem->clear();
    cboItem->addItem(QString());
    const TZBCKKomoku* item = ChosenItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    // An empty condition reads as 0 and ends here too, leaving only the empty entry.
    if (general == nullptr || cboKirokuSitei->currentData().toInt() != 1)
        return;
    const TZXList& entries = *general->HanyoKomokuListNaiyoList();
    for (int i = 0; i < entries.Count(); ++i)
        if (const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(entries.Items(i)))
            cboItem->addItem(entry->HanyoKomokuListName()->Text(), entry->HanyoKomokuListID()->Number());
    // The earlier number stays chosen if the new list also holds it; otherwise findData's -1
    // becomes 0, the empty entry.
    if (AValue.isValid())
        cboItem->setCurrentIndex(std::max(0, cboItem->findData(AValue)));
}

void TfrmCareKirokuSet::cboCareKirokuZXChange(bool AByUser)
{
    const TZBCKKomoku* item = ChosenItem();
    // The bare item name: the mark only tells the choice's entries apart.
    if (AByUser && item != nullptr)
        txtDispKomokuName->setText(item->CKKomokuName()->Text().left(kMaxDispNameLength));
    // Another item brings another choice list, so the values are offered anew whether or not the
    // name was replaced.
    FillValueChoices(cboItem->currentData());
}

void TfrmCareKirokuSet::cboKirokuSiteiZXChange()
{
    // With no condition chosen the number is 0 and both panels are hidden.
    const int condition = cboKirokuSitei->currentData().toInt();
    pnlValue->setVisible(condition == 1);
    pnlState->setVisible(condition == 2);
    // Leaving condition 1 reduces the box to its empty entry. Going from 1 to 2 and back therefore
    // starts with no value chosen.
    FillValueChoices(cboItem->currentData());
}

void TfrmCareKirokuSet::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    // The rows are tested from top to bottom and the first empty one is reported. A name of blanks
    // counts as empty because saving trims it. The value, the states and the range may stay unset.
    const struct {
        bool empty;
        const char* message;
        QWidget* focus;
    } required[] = {
        {!cboCareKiroku->currentData().isValid(), "'ケア記録項目' の選択は必須です。", cboCareKiroku},
        {txtDispKomokuName->text().trimmed().isEmpty(), "'表示項目名' の入力は必須です。", txtDispKomokuName},
        {!cboKirokuSitei->currentData().isValid(), "'記録値取得条件' の選択は必須です。", cboKirokuSitei},
    };
    for (const auto& r : required)
        if (r.empty) {
            // AError is set only on a failure and is left as the caller gave it when all rows
            // pass.
            AError = true;
            AMessage = QString::fromUtf8(r.message);
            r.focus->setFocus();
            return;
        }
}

void TfrmCareKirokuSet::ZXFormSetSaveClassAfter()
{
    // Without a condition as target there is nowhere to write, and the entries are dropped
    // silently.
    TZBRiyosyaDataSakuseiCK* condition = Condition();
    if (condition == nullptr)
        return;
    storeChoice(*cboCareKiroku, *condition->CareKirokuKomokuID);
    condition->DispKomokuName->SetText(txtDispKomokuName->text().trimmed());
    storeChoice(*cboKirokuSitei, *condition->KirokuValueSyutokuJyoken);
    storeChoice(*cboSyutokuHani, *condition->SyutokuHani);
    // The chosen value belongs to condition "1" only.
    if (condition->KirokuValueSyutokuJyoken->IsNull() || condition->KirokuValueSyutokuJyoken->Number() != 1)
        condition->KirokuValueListID->Clear();
    else
        storeChoice(*cboItem, *condition->KirokuValueListID);
    // The ticked states are written whichever condition is chosen, as one text such as "1,3",
    // which TickStates reads on the next load.
    condition->StateIDS->SetText(TfrmSub::TickedStates(*clbJyotai).join(QLatin1Char(',')));
}
