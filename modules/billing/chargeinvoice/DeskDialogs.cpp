#include "modules/billing/chargeinvoice/DeskDialogs.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"

#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLocale>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QDateEdit* dateEdit(QWidget* parent)
{
    auto* made = new QDateEdit(QDate::currentDate(), parent);
    made->setCalendarPopup(true);
    made->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return made;
}

// OK and cancel at the foot of the dialog; cancel closes with 2.
void addButtons(ui::Form& AForm, QVBoxLayout& ALayout, QPushButton*& AOK, QPushButton*& ACancel)
{
    auto* row = new QHBoxLayout;
    AOK = new QPushButton(QStringLiteral("OK"), &AForm);
    AOK->setObjectName(QStringLiteral("btnOK"));
    ACancel = new QPushButton(QStringLiteral("キャンセル"), &AForm);
    ACancel->setObjectName(QStringLiteral("btnCancel"));
    row->addStretch(1);
    row->addWidget(AOK);
    row->addWidget(ACancel);
    ALayout.addLayout(row);
    QObject::connect(ACancel, &QPushButton::clicked, &AForm, [&AForm] { AForm.setModalResult(2); });
}

void selectCode(QComboBox& ACombo, const QString& ACode)
{
    const int index = ACombo.findData(ACode);
    ACombo.setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

void FillJunjyo(QComboBox& ACombo)
{
    ACombo.addItem(QStringLiteral("フリガナ"), QStringLiteral("1"));
    ACombo.addItem(QStringLiteral("利用者ID"), QStringLiteral("2"));
    ACombo.addItem(QStringLiteral("請求書NO"), QStringLiteral("3"));
}

TfrmKijituSettei::TfrmKijituSettei(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmKijituSettei"));
    setCaption(QStringLiteral("請求書支払期日設定"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const char* const methods[3] = {"現金", "口座振替", "振込み"};
    for (int method = 0; method < 3; ++method) {
        auto* row = new QHBoxLayout;
        chkKijitu[method] = new QCheckBox(QStringLiteral("指定する"), this);
        dtpKijitu[method] = dateEdit(this);
        row->addWidget(chkKijitu[method]);
        row->addWidget(dtpKijitu[method]);
        form->addRow(QString::fromUtf8(methods[method]) + QStringLiteral("の支払期日"), row);
    }
    cboSeikyusyoNOJunjyo = new QComboBox(this);
    FillJunjyo(*cboSeikyusyoNOJunjyo);
    form->addRow(QStringLiteral("請求書NOの順序"), cboSeikyusyoNOJunjyo);
    chkPrevCopy = new QCheckBox(QStringLiteral("前回の請求書から支払方法・帳票パターン・請求先を引き継ぐ"), this);
    form->addRow(QString(), chkPrevCopy);
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmKijituSettei::OkClick);
}

void TfrmKijituSettei::Open(TZUUnyoKanri& AUnyoKanri, const QString& AAction)
{
    FUnyoKanri = &AUnyoKanri;
    setCaption(QStringLiteral("請求書支払期日設定") +
               (AAction == QLatin1String("2") ? QStringLiteral("〔追加〕") : QStringLiteral("〔追加/更新〕")));
    const TZXDate* dates[3] = {AUnyoKanri.GenkinKijitu, AUnyoKanri.HikiotosiKijitu, AUnyoKanri.FurikomiKijitu};
    for (int method = 0; method < 3; ++method) {
        chkKijitu[method]->setChecked(!dates[method]->IsNull());
        if (!dates[method]->IsNull())
            dtpKijitu[method]->setDate(rtl::toQDate(dates[method]->Date()));
    }
    selectCode(*cboSeikyusyoNOJunjyo, AUnyoKanri.SeikyusyoNOJunjyo->Text());
    chkPrevCopy->setChecked(AUnyoKanri.PrevCopyKbn->Text() == QLatin1String("1"));
}

void TfrmKijituSettei::OkClick()
{
    if (FUnyoKanri != nullptr) {
        TZXDate* dates[3] = {FUnyoKanri->GenkinKijitu, FUnyoKanri->HikiotosiKijitu, FUnyoKanri->FurikomiKijitu};
        TZXBoolean* flags[3] = {FUnyoKanri->GenkinKijituUmu, FUnyoKanri->HikiotosiKijituUmu, FUnyoKanri->FurikomiKijituUmu};
        for (int method = 0; method < 3; ++method) {
            flags[method]->SetValue(chkKijitu[method]->isChecked());
            if (chkKijitu[method]->isChecked())
                dates[method]->SetDate(rtl::fromQDate(dtpKijitu[method]->date()));
            else
                dates[method]->Clear();
        }
        FUnyoKanri->SeikyusyoNOJunjyo->SetText(cboSeikyusyoNOJunjyo->currentData().toString());
        FUnyoKanri->PrevCopyKbn->SetText(chkPrevCopy->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    setModalResult(1);
}

TfrmZXSeikyusyoNOSet::TfrmZXSeikyusyoNOSet(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmZXSeikyusyoNOSet"));
    setCaption(QStringLiteral("請求書NO振りなおし"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboSeikyusyoNOJunjyo = new QComboBox(this);
    FillJunjyo(*cboSeikyusyoNOJunjyo);
    form->addRow(QStringLiteral("請求書NOの順序"), cboSeikyusyoNOJunjyo);
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (FUnyoKanri != nullptr)
            FUnyoKanri->SeikyusyoNOJunjyo->SetText(cboSeikyusyoNOJunjyo->currentData().toString());
        setModalResult(1);
    });
}

void TfrmZXSeikyusyoNOSet::Open(TZUUnyoKanri& AUnyoKanri)
{
    FUnyoKanri = &AUnyoKanri;
    selectCode(*cboSeikyusyoNOJunjyo, AUnyoKanri.SeikyusyoNOJunjyo->Text());
}

TfrmZXMainE::TfrmZXMainE(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmZXMainE"));
    setCaption(QStringLiteral("入金情報 〔追加〕"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboSeikyusyo = new QComboBox(this);
    cboSeikyusyo->setObjectName(QStringLiteral("cboSeikyusyo"));
    dtpNyukinDate = dateEdit(this);
    dtpNyukinDate->setObjectName(QStringLiteral("dtpNyukinDate"));
    spnNyukingaku = new QSpinBox(this);
    spnNyukingaku->setObjectName(QStringLiteral("spnNyukingaku"));
    spnNyukingaku->setRange(1, 99999999);
    spnNyukingaku->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("請求書"), cboSeikyusyo);
    form->addRow(QStringLiteral("入金日"), dtpNyukinDate);
    form->addRow(QStringLiteral("入金額"), spnNyukingaku);
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmZXMainE::OkClick);
}

void TfrmZXMainE::Open(TZUDispSeikyuRyosyu& ADisp)
{
    FDisp = &ADisp;
    cboSeikyusyo->clear();
    const TZUSeikyusyoView& view = *ADisp.SeikyusyoView;
    for (int index = 0; index < view.SeikyusyoList->Count(); ++index) {
        const TZUSeikyusyo& invoice = *view.Seikyusyo(index);
        if (invoice.IsNew())
            continue;
        const int due = invoice.Seikyugaku->Number() - invoice.RyosyuKingaku->Number();
        cboSeikyusyo->addItem(QStringLiteral("%1　%2　未収 %3円")
                                  .arg(invoice.DispSeikyusyoNO->Text(), invoice.Riyosya->RiyosyaName(), QLocale(QLocale::Japanese).toString(due)),
                              index);
    }
}

void TfrmZXMainE::OkClick()
{
    if (FDisp == nullptr || cboSeikyusyo->currentIndex() < 0) {
        ZXR().MWarning(QStringLiteral("請求書が選択されていません"));
        return;
    }
    TZUSeikyusyo& invoice = *FDisp->SeikyusyoView->Seikyusyo(cboSeikyusyo->currentData().toInt());
    TZXDate day;
    day.SetDate(rtl::fromQDate(dtpNyukinDate->date()));
    const int amount = spnNyukingaku->value();
    TZUNyukinKanri payment;
    payment.Riyosya->Assign(invoice.Riyosya);
    // A payment entered by hand: the invoice's own method, not from an account transfer.
    const bool saved = billing::inTransaction([&] {
        return payment.CreateNyukin(day, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"), QString(), amount, QString());
    });
    if (saved)
        setModalResult(1);
}
