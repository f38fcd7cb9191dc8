/*
 * Puts one care-record item, chosen from a list, into the row being edited. ZXFormSetInitialize
 * fills the choice from the master in ZXShowParam, and ZXFormSetLoadClassAfter selects the row's
 * current item in it, so the list has to be filled before the row is loaded. A pick then writes
 * the item's ID and name straight into the row, and ZXFormSetCheck refuses an ID that another row
 * of the handed-over list already carries.
 */
#include "modules/nursing/nursingrecords/nursingrecordsD07.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

TfrmZXSub2::TfrmZXSub2(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmZXSub2"));
    setCaption(QStringLiteral("その他記録項目の登録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    resize(460, 170);
    shpInput->setGeometry(8, 8, 444, 90);
    shpButtons->setGeometry(8, 108, 444, 50);
    auto* form = new QFormLayout(shpInput);
    cboCKKomoku = new QComboBox(shpInput);
    cboCKKomoku->setObjectName(QStringLiteral("cboCKKomoku"));
    form->addRow(QStringLiteral("ケア記録項目"), cboCKKomoku);
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("キャンセル"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    // The activated signal comes from a pick by the user only, so selecting an entry in
    // ZXFormSetLoadClassAfter does not write back into the row.
    connect(cboCKKomoku, &QComboBox::activated, this, [this] { cboCKKomokuZXChange(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
}

void TfrmZXSub2::ZXFormSetInitialize()
{
    FMaster = nullptr;
    if (ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty())
        FMaster = zx::zx_cast<TZBCareKirokuM>(ZXShowParam->ParamObjects.front());
    // Set only when the first parameter string parses as a number; text that does not parse leaves
    // the whole master on offer, while "0" still narrows, to classification 0.
    bool narrowed = false;
    int bunrui = 0;
    if (ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty())
        bunrui = ZXShowParam->ParamStrings.front().toInt(&narrowed);
    cboCKKomoku->clear();
    // The blank entry carries no data, which is how cboCKKomokuZXChange recognises it and clears
    // the row's item.
    cboCKKomoku->addItem(QString());
    if (FMaster == nullptr)
        return;
    for (int i = 0; i < FMaster->CKKomokuList()->Count(); ++i) {
        const TZBCKKomoku* item = FMaster->CKKomoku(i);
        if (item == nullptr)
            continue;
        if (narrowed && (item->CKBunruiID()->IsNull() || item->CKBunruiID()->Number() != bunrui))
            continue;
        cboCKKomoku->addItem(item->CKKomokuName()->Text(), item->CKKomokuID()->Number());
    }
}

void TfrmZXSub2::ZXFormSetLoadClassAfter()
{
    const auto* row = zx::zx_cast<TZBKiroku2NewCKKomoku>(ZXTarget);
    // An item that the narrowing left out is not found (-1) and shows as the blank entry; the row
    // keeps its ID until the user picks something.
    const int index = row == nullptr || row->CKKomokuID->IsNull() ? 0 : cboCKKomoku->findData(row->CKKomokuID->Number());
    cboCKKomoku->setCurrentIndex(index < 0 ? 0 : index);
}

void TfrmZXSub2::cboCKKomokuZXChange()
{
    auto* row = zx::zx_cast<TZBKiroku2NewCKKomoku>(ZXTarget);
    if (row == nullptr)
        return;
    const QVariant id = cboCKKomoku->currentData();
    if (id.isValid()) {
        row->CKKomokuID->SetNumber(id.toInt());
        row->DispKomokuName->SetText(cboCKKomoku->currentText());
    } else {
        row->CKKomokuID->Clear();
        row->DispKomokuName->SetText(QString());
    }
}

void TfrmZXSub2::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    const auto* row = zx::zx_cast<TZBKiroku2NewCKKomoku>(ZXTarget);
    const TZXList* others = ZXShowParam != nullptr ? ZXShowParam->RecordList : nullptr;
    if (row == nullptr || others == nullptr || row->CKKomokuID->IsNull())
        return;
    // The list handed over holds the other rows only.
    for (int i = 0; i < others->Count(); ++i) {
        // Rows without an item never count as duplicates, and the row itself is skipped should it
        // be in the list.
        const auto* other = zx::zx_cast<TZBKiroku2NewCKKomoku>(others->Items(i));
        if (other != nullptr && other != row && !other->CKKomokuID->IsNull() &&
            other->CKKomokuID->Number() == row->CKKomokuID->Number()) {
            AError = true;
            AMessage = QStringLiteral("選択された記録項目はすでに登録済みです");
            cboCKKomoku->setFocus();
            return;
        }
    }
}
