/*
 * Builds the two modal detail screens of the desk, one for an invoice and one for a payment, as
 * rows of captions and plain labels. Each constructor only lays out controls and hooks the form
 * set's load event; the rows are filled from the record in ZXTarget when that event fires, so a
 * caller sets ZXTarget before showing the form. The invoice screen also offers its lines in a
 * combo box, and its button hands the chosen line to the charge-by-type module.
 */
#include "modules/billing/chargeinvoice/SeikyuDetail.h"

#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/printing/ServiceNames.h"

#include "framework/core/ZXFormSet.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXShapeA.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

QString yen(const TZXNumber& value)
{
    // A null amount reads as 0円, and 12345 as 12,345円.
    return QLocale(QLocale::Japanese).toString(value.IsNull() ? 0 : value.Number()) + QStringLiteral("円");
}

void setRows(QFormLayout& AFields, QWidget* AParent, const std::vector<std::pair<QString, QString>>& ARows)
{
    // removeRow also deletes the widgets of the row, so filling the form again replaces the old
    // labels instead of adding to them.
    while (AFields.rowCount() > 0)
        AFields.removeRow(0);
    for (const auto& [name, value] : ARows)
        AFields.addRow(name, new QLabel(value, AParent));
}

QFormLayout* fieldsIn(TfrmZXMain& AForm)
{
    auto* fields = new QFormLayout(AForm.shpFixed2);
    fields->setContentsMargins(16, 12, 16, 12);
    AForm.btnSave->setText(QStringLiteral("OK"));
    // The form is also the context object of the connection, so the captured reference is not used
    // after the form is gone.
    QObject::connect(AForm.btnSave, &QPushButton::clicked, &AForm, [&AForm] { AForm.setModalResult(1); });
    // OK and 閉じる at the end of the button strip, not on the form's corner.
    if (QLayout* strip = AForm.shpFixed3->layout())
        strip->addWidget(AForm.btnSave);
    placeCloseInButtonStrip(AForm);
    return fields;
}

} // namespace

TfrmZXMainB::TfrmZXMainB(QWidget* parent) : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmZXMainB"));
    setCaption(QStringLiteral("請求書"));
    Fields = fieldsIn(*this);
    cboTaisyoMeisai = new QComboBox(shpFixed1);
    cboTaisyoMeisai->setObjectName(QStringLiteral("cboTaisyoMeisai"));
    btnSyuruiSeikyu = new QPushButton(QStringLiteral("利用料金集計情報を表示"), shpFixed1);
    btnSyuruiSeikyu->setObjectName(QStringLiteral("btnSyuruiSeikyu"));
    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 4, 11, 4);
    top->addWidget(cboTaisyoMeisai, 1);
    top->addWidget(btnSyuruiSeikyu);
    connect(btnSyuruiSeikyu, &QPushButton::clicked, this, &TfrmZXMainB::btnSyuruiSeikyuClick);
    // The callers set ZXTarget only after construction, so the record cannot be read here and
    // waits for the load event.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { Fill(); };
}

TZUSeikyusyo* TfrmZXMainB::Seikyusyo() const
{
    return zx::zx_cast<TZUSeikyusyo>(ZXTarget);
}

void TfrmZXMainB::Fill()
{
    const TZUSeikyusyo* invoice = Seikyusyo();
    if (invoice == nullptr)
        return;
    // These rows come first; the loop below adds one more for each line of the invoice.
    std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("利用者"), invoice->Riyosya->RiyosyaID_D() + QLatin1Char(' ') + invoice->Riyosya->RiyosyaName()},
        {QStringLiteral("請求書NO"), invoice->DispSeikyusyoNO->Text()},
        {QStringLiteral("請求額"), yen(*invoice->Seikyugaku)},
        {QStringLiteral("入金額"), yen(*invoice->RyosyuKingaku)},
        {QStringLiteral("請求先"), invoice->SeikyusakiName->Text()},
    };
    cboTaisyoMeisai->clear();
    // The lines by their office and service kind (their codes when the masters cannot be read).
    TZUServiceNames names;
    names.Load();
    for (int index = 0; index < invoice->TaisyoMeisaiList->Count(); ++index) {
        const TZUTaisyoMeisai& line = *invoice->TaisyoMeisai(index);
        const QString service = names.ServiceText(*line.JigyosyoCD, *line.SigenCD);
        rows.emplace_back(service, yen(*line.Seikyugaku));
        // The item carries the line's index in the invoice as its data, which btnSyuruiSeikyuClick
        // uses to find the line again.
        cboTaisyoMeisai->addItem(service + QStringLiteral("　") + yen(*line.Seikyugaku), index);
    }
    setRows(*Fields, shpFixed2, rows);
}

void TfrmZXMainB::btnSyuruiSeikyuClick()
{
    TZUSeikyusyo* invoice = Seikyusyo();
    if (invoice == nullptr)
        return;
    TZXModule& loader = ZXModuleRuntime().Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(QStringLiteral("chargebytype")))
        return;
    // An invoice without lines has no current item; the module is then opened without a parameter
    // object.
    if (cboTaisyoMeisai->currentIndex() >= 0)
        loader.AddParamObject(invoice->TaisyoMeisai(cboTaisyoMeisai->currentData().toInt()));
    // The parameters are set after LoadModule and before ShowForm, and the module is unloaded once
    // ShowForm has returned.
    loader.GetShowParam()->ShowMode = smNoLoad;
    loader.ShowForm(1, 1, static_cast<TZXBasic*>(invoice)->ZXOpenKey());
    loader.UnloadModule();
}

TfrmZXMainD::TfrmZXMainD(QWidget* parent) : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmZXMainD"));
    setCaption(QStringLiteral("入金情報"));
    Fields = fieldsIn(*this);
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { Fill(); };
}

TZUNyukinKanri* TfrmZXMainD::Nyukin() const
{
    return zx::zx_cast<TZUNyukinKanri>(ZXTarget);
}

void TfrmZXMainD::Fill()
{
    const TZUNyukinKanri* payment = Nyukin();
    if (payment == nullptr)
        return;
    // The rows are built afresh from the payment on each load, and the date is shown in the
    // Japanese era form.
    setRows(*Fields, shpFixed2,
            {{QStringLiteral("利用者"), payment->Riyosya->RiyosyaID_D() + QLatin1Char(' ') + payment->Riyosya->RiyosyaName()},
             {QStringLiteral("請求書NO"), payment->DispSeikyusyoNO->Text()},
             {QStringLiteral("入金日"), payment->NyukinDate->WarekiShortString()},
             {QStringLiteral("入金額"), yen(*payment->Nyukingaku)}});
}
