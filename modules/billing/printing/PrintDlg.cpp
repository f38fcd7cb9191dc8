/*
 * Builds the print settings dialog and carries its values to and from a batch-print object. The
 * constructor creates the widgets and fills the combos, storing a code as each item's data.
 * SetBatchPrint then looks up the batch's codes in that data to select items, and btnYesClick
 * writes the selected data back, so the widgets hold the edits until then. The batch pointer is
 * kept between the two calls, so the batch must outlive the dialog's use of it.
 */
#include "modules/billing/printing/PrintDlg.h"

#include "modules/billing/printing/ZUBatchPrint.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order is invoice, receipt, invoice with receipt. The S, R and SR arrays in SetBatchPrint and
// btnYesClick follow the same order, so a change here must be made in all three places.
const char* const kDocuments[3] = {"請求書", "領収書", "請求書兼領収書"};

// Reads the batch's issue kind, where "2" is the receipt and "3" the set. A document's own kind in
// SeikyusyoHakkoCyohyo uses other numbers ("3" is the receipt there), so the two must not be
// mixed. Any other code, an empty one included, reads as an invoice.
QString kindText(const QString& kind)
{
    if (kind == QLatin1String("2"))
        return QStringLiteral("領収書");
    if (kind == QLatin1String("3"))
        return QStringLiteral("請求書／領収書（セット）");
    return QStringLiteral("請求書");
}

QString orderText(const QString& order)
{
    if (order == QLatin1String("1"))
        return QStringLiteral("フリガナ");
    if (order == QLatin1String("2"))
        return QStringLiteral("利用者ID");
    if (order == QLatin1String("3"))
        return QStringLiteral("請求書NO");
    // An unknown order leaves the label blank rather than naming an order that was not chosen.
    return QString();
}

} // namespace

TfrmPrintDlg::TfrmPrintDlg(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPrintDlg"));
    setCaption(QStringLiteral("印刷設定"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblHakkoSyubetu = new QLabel(this);
    lblTaisyoKensu = new QLabel(this);
    lblSyuturyokuJyun = new QLabel(this);
    form->addRow(QStringLiteral("発行種別"), lblHakkoSyubetu);
    form->addRow(QStringLiteral("対象件数"), lblTaisyoKensu);
    form->addRow(QStringLiteral("印刷順序"), lblSyuturyokuJyun);
    cboHakkoDateDispKbn = new QComboBox(this);
    cboHakkoDateDispKbn->setObjectName(QStringLiteral("cboHakkoDateDispKbn"));
    // The kinds 0 to 7 are the ones TfrmZXRepALSeikyusyo::HakkoDateLine understands. The number is
    // stored as text, because SetBatchPrint searches for it with the text of the batch's field.
    for (int kind = 0; kind <= 7; ++kind)
        cboHakkoDateDispKbn->addItem(TZUBatchPrint::HakkoDateDispText(QString::number(kind)), QString::number(kind));
    form->addRow(QStringLiteral("表示設定"), cboHakkoDateDispKbn);
    auto* date = new QHBoxLayout;
    chkHakkoDate = new QCheckBox(QStringLiteral("発行日を指定する"), this);
    dtpHakkoDate = new QDateEdit(QDate::currentDate(), this);
    dtpHakkoDate->setCalendarPopup(true);
    dtpHakkoDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    date->addWidget(chkHakkoDate);
    date->addWidget(dtpHakkoDate);
    form->addRow(QStringLiteral("発行日付"), date);
    for (int document = 0; document < 3; ++document) {
        auto* notice = new QHBoxLayout;
        cboRenrakuJikoKbn[document] = new QComboBox(this);
        // The codes "0", "1" and "2" are what TfrmZXRepALSeikyusyo::Notice tests: the standing
        // notice, the text typed beside the combo, and no notice.
        cboRenrakuJikoKbn[document]->addItem(QStringLiteral("帳票パターンの連絡事項"), QStringLiteral("0"));
        cboRenrakuJikoKbn[document]->addItem(QStringLiteral("次の連絡事項"), QStringLiteral("1"));
        cboRenrakuJikoKbn[document]->addItem(QStringLiteral("印刷しない"), QStringLiteral("2"));
        edtRenrakuJiko[document] = new QLineEdit(this);
        notice->addWidget(cboRenrakuJikoKbn[document]);
        notice->addWidget(edtRenrakuJiko[document], 1);
        form->addRow(QString::fromUtf8(kDocuments[document]) + QStringLiteral("の連絡事項"), notice);
    }
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    btnYes = new QPushButton(QStringLiteral("はい"), this);
    btnYes->setObjectName(QStringLiteral("btnYes"));
    btnNo = new QPushButton(QStringLiteral("いいえ"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    buttons->addStretch(1);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    layout->addLayout(buttons);
    connect(btnYes, &QPushButton::clicked, this, &TfrmPrintDlg::btnYesClick);
    // Closes without touching the batch, so whatever was edited in the widgets is dropped.
    connect(btnNo, &QPushButton::clicked, this, [this] { setModalResult(2); });
}

void TfrmPrintDlg::SetBatchPrint(TZUBatchPrint* ABatch)
{
    FBatch = ABatch;
    if (FBatch == nullptr)
        return;
    lblHakkoSyubetu->setText(kindText(FBatch->CHakkoSyubetu->Text()) + (FBatch->CIsHikae->Value() ? QStringLiteral("〔控〕") : QString()));
    lblTaisyoKensu->setText(QStringLiteral("%1件").arg(FBatch->PrintTaisyosyaList->Count()));
    lblSyuturyokuJyun->setText(orderText(FBatch->CSort_SyuturyokuJyun->Text()));
    const int kind = cboHakkoDateDispKbn->findData(FBatch->CHakkoDateDispKbn->Text());
    // findData gives -1 for a code the combo lacks; the first item, kind 0, is shown instead, and
    // "はい" then writes "0" back.
    cboHakkoDateDispKbn->setCurrentIndex(kind >= 0 ? kind : 0);
    chkHakkoDate->setChecked(!FBatch->CHakkoDate->IsNull());
    // Without a date in the batch the editor keeps the date it has, which is today's in a new
    // dialog, as a starting value should the box be ticked.
    if (!FBatch->CHakkoDate->IsNull())
        dtpHakkoDate->setDate(rtl::toQDate(FBatch->CHakkoDate->Date()));
    const TZXText* kinds[3] = {FBatch->CRenrakuJikoKbn_S, FBatch->CRenrakuJikoKbn_R, FBatch->CRenrakuJikoKbn_SR};
    const TZXText* texts[3] = {FBatch->CRenrakuJiko_S, FBatch->CRenrakuJiko_R, FBatch->CRenrakuJiko_SR};
    for (int document = 0; document < 3; ++document) {
        const int index = cboRenrakuJikoKbn[document]->findData(kinds[document]->Text());
        cboRenrakuJikoKbn[document]->setCurrentIndex(index >= 0 ? index : 0);
        edtRenrakuJiko[document]->setText(texts[document]->Text());
    }
}

// Writes the widgets back in the order SetBatchPrint read them. Without a batch there is nothing
// to write, yet the dialog still closes with 1.
void TfrmPrintDlg::btnYesClick()
{
    if (FBatch != nullptr) {
        FBatch->CHakkoDateDispKbn->SetText(cboHakkoDateDispKbn->currentData().toString());
        // An unticked box clears the date, whatever the editor shows. The documents read a null
        // date as the sign to print the invoice's own issue date.
        if (chkHakkoDate->isChecked())
            FBatch->CHakkoDate->SetDate(rtl::fromQDate(dtpHakkoDate->date()));
        else
            FBatch->CHakkoDate->Clear();
        TZXText* kinds[3] = {FBatch->CRenrakuJikoKbn_S, FBatch->CRenrakuJikoKbn_R, FBatch->CRenrakuJikoKbn_SR};
        TZXText* texts[3] = {FBatch->CRenrakuJiko_S, FBatch->CRenrakuJiko_R, FBatch->CRenrakuJiko_SR};
        for (int document = 0; document < 3; ++document) {
            kinds[document]->SetText(cboRenrakuJikoKbn[document]->currentData().toString());
            // The text is stored whatever the notice kind, so it survives a change to another kind
            // and back.
            texts[document]->SetText(edtRenrakuJiko[document]->text());
        }
    }
    setModalResult(1);
}
