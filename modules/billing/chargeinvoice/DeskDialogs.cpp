/*
 * Builds the billing desk's modal dialogs: due dates, renumbering, a payment entered by hand, and
 * the bulk changes to invoices and receipts. A constructor only lays out controls; Open() then
 * keeps a pointer to the caller's object and loads its values, so that object has to live until
 * the dialog is closed. In the settings dialogs OK writes the controls back into that object in
 * memory, and carrying out the change is left to the caller. The payment dialog instead creates
 * the payment itself, in a transaction. OK closes with 1 and cancel with 2, and cancel writes
 * nothing.
 */
#include "modules/billing/chargeinvoice/DeskDialogs.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"

#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>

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

// A date editor cannot be empty, so it starts at today. Whether its date counts has to come from
// the check box next to it.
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
    // The row has no parent until addLayout hands it to the dialog's layout at the end, which then
    // owns it. The buttons belong to the form from the start.
    auto* row = new QHBoxLayout;
    // The buttons are created here and handed back through the reference arguments, so a
    // constructor may connect btnOK only after this call.
    AOK = new QPushButton(QStringLiteral("OK"), &AForm);
    AOK->setObjectName(QStringLiteral("btnOK"));
    ACancel = new QPushButton(QStringLiteral("キャンセル"), &AForm);
    ACancel->setObjectName(QStringLiteral("btnCancel"));
    row->addStretch(1);
    row->addWidget(AOK);
    row->addWidget(ACancel);
    ALayout.addLayout(row);
    // Only cancel is connected here, because it does the same in every dialog; what OK writes
    // differs, so each constructor connects its own.
    QObject::connect(ACancel, &QPushButton::clicked, &AForm, [&AForm] { AForm.setModalResult(2); });
}

// An empty or unknown code gives -1 from findData and falls back to the first item, so a filled
// list always has a choice. The code on OK can then differ from the one loaded: in a list of 1 to
// 3, a stored 9 shows the first item and is written back as 1.
void selectCode(QComboBox& ACombo, const QString& ACode)
{
    const int index = ACombo.findData(ACode);
    ACombo.setCurrentIndex(index >= 0 ? index : 0);
}

// With nothing selected the item data is invalid, and the result is an empty string.
QString codeOf(const QComboBox& ACombo)
{
    return ACombo.currentData().toString();
}

// The code is kept as the item's data and the text is only for show. selectCode and codeOf work on
// the data, so a caption can be reworded without touching stored values.
QComboBox* codes(QWidget* parent, std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    auto* made = new QComboBox(parent);
    for (const auto& [code, text] : AItems)
        made->addItem(QString::fromUtf8(text), QLatin1String(code));
    return made;
}

// A row of a bulk-change dialog: the flag, then its value's editors.
QCheckBox* flagRow(QFormLayout& AForm, QWidget* AParent, const QString& ACaption, std::initializer_list<QWidget*> AEditors)
{
    // The flag and the editors are not tied to each other: an editor can be changed while its flag
    // is off, and the caller has to read both. The list of editors may be empty, where the flag
    // alone is the setting.
    auto* row = new QHBoxLayout;
    auto* flag = new QCheckBox(QStringLiteral("変更する"), AParent);
    row->addWidget(flag);
    for (QWidget* editor : AEditors)
        row->addWidget(editor);
    row->addStretch(1);
    AForm.addRow(ACaption, row);
    return flag;
}

QSpinBox* patternSpin(QWidget* parent)
{
    auto* made = new QSpinBox(parent);
    // A value outside the range is pulled to the nearer end by the spin box. Zero is allowed
    // because Open shows it for a pattern that is null.
    made->setRange(0, 99999);
    return made;
}

void flagFrom(QCheckBox& ABox, const TZXBoolean& AFlag)
{
    ABox.setChecked(AFlag.Value());
}

void dateFrom(QDateEdit& AEdit, const TZXDate& ADate)
{
    // A null date leaves the editor as it was, which is today on a dialog opened for the first
    // time.
    if (!ADate.IsNull())
        AEdit.setDate(rtl::toQDate(ADate.Date()));
}

void setDate(TZXDate& ADate, const QDateEdit& AEdit)
{
    ADate.SetDate(rtl::fromQDate(AEdit.date()));
}

} // namespace

// Lies outside the unnamed namespace, so other source files can use it as well. It adds to what is
// in the list, so it should be called once per combo box. The data "1" to "3" is what ends up in
// SeikyusyoNOJunjyo.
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
    // The index is what ties things together: 0 is cash, 1 account transfer, 2 bank payment. The
    // arrays in Open and OkClick have to keep this order, or a date would be stored under another
    // method.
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
    // Action "2" means that invoices are only added; any other value gets the title for adding and
    // updating.
    setCaption(QStringLiteral("請求書支払期日設定") +
               (AAction == QLatin1String("2") ? QStringLiteral("〔追加〕") : QStringLiteral("〔追加/更新〕")));
    const TZXDate* dates[3] = {AUnyoKanri.GenkinKijitu, AUnyoKanri.HikiotosiKijitu, AUnyoKanri.FurikomiKijitu};
    for (int method = 0; method < 3; ++method) {
        // The tick comes from the date being present, not from the matching Umu flag. OkClick sets
        // the two together, so they agree after OK.
        chkKijitu[method]->setChecked(!dates[method]->IsNull());
        if (!dates[method]->IsNull())
            dtpKijitu[method]->setDate(rtl::toQDate(dates[method]->Date()));
    }
    selectCode(*cboSeikyusyoNOJunjyo, AUnyoKanri.SeikyusyoNOJunjyo->Text());
    chkPrevCopy->setChecked(AUnyoKanri.PrevCopyKbn->Text() == QLatin1String("1"));
}

void TfrmKijituSettei::OkClick()
{
    // Without a call to Open there is nothing to write to, yet the dialog still closes with 1.
    if (FUnyoKanri != nullptr) {
        TZXDate* dates[3] = {FUnyoKanri->GenkinKijitu, FUnyoKanri->HikiotosiKijitu, FUnyoKanri->FurikomiKijitu};
        TZXBoolean* flags[3] = {FUnyoKanri->GenkinKijituUmu, FUnyoKanri->HikiotosiKijituUmu, FUnyoKanri->FurikomiKijituUmu};
        for (int method = 0; method < 3; ++method) {
            // Flag and date are kept in step. With cash ticked at 2020/04/30 and transfer not
            // ticked, cash gets true and that date, while transfer gets false and a cleared date,
            // whatever its editor shows.
            flags[method]->SetValue(chkKijitu[method]->isChecked());
            if (chkKijitu[method]->isChecked())
                dates[method]->SetDate(rtl::fromQDate(dtpKijitu[method]->date()));
            else
                dates[method]->Clear();
        }
        FUnyoKanri->SeikyusyoNOJunjyo->SetText(cboSeikyusyoNOJunjyo->currentData().toString());
        // Stored as "1" or "0"; Open ticks the box only for "1", so an empty value counts as off.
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
    // The pointer is read when the button is clicked, not when it is connected, so the constructor
    // can make the connection before Open has set it. Only the chosen order is handed back; no
    // invoice is renumbered here.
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
    // The lower end keeps a payment of zero or less from being entered, and a larger value set
    // from code stops at 99,999,999.
    spnNyukingaku->setRange(1, 99999999);
    spnNyukingaku->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("請求書"), cboSeikyusyo);
    form->addRow(QStringLiteral("入金日"), dtpNyukinDate);
    form->addRow(QStringLiteral("入金額"), spnNyukingaku);
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmZXMainE::OkClick);
    // This also fires while Open fills the list: the first item added to an empty combo box
    // becomes the current one.
    connect(cboSeikyusyo, &QComboBox::currentIndexChanged, this, [this] { OfferUnpaidAmount(); });
}

void TfrmZXMainE::Open(TZUDispSeikyuRyosyu& ADisp)
{
    // Set before the list is touched, because clearing and filling it can call OfferUnpaidAmount,
    // which reads this pointer.
    FDisp = &ADisp;
    cboSeikyusyo->clear();
    const TZUSeikyusyoView& view = *ADisp.SeikyusyoView;
    for (int index = 0; index < view.SeikyusyoList->Count(); ++index) {
        const TZUSeikyusyo& invoice = *view.Seikyusyo(index);
        // Skipped invoices make the combo row and the invoice index drift apart, which is why the
        // index is stored as the item's data. With invoices 0, 1 and 2, of which 1 is new, combo
        // row 1 carries index 2.
        if (invoice.IsNew())
            continue;
        // Billed less received: 6,000 with 2,000 paid shows 4,000. It is shown as it comes out, so
        // an overpaid invoice appears with a negative amount.
        const int due = invoice.Seikyugaku->Number() - invoice.RyosyuKingaku->Number();
        cboSeikyusyo->addItem(QStringLiteral("%1　%2　未収 %3円")
                                  .arg(invoice.DispSeikyusyoNO->Text(), invoice.Riyosya->RiyosyaName(), QLocale(QLocale::Japanese).toString(due)),
                              index);
    }
    // Sets the amount for the selected invoice once the list is complete, without relying on a
    // change signal. With no invoices it returns at once and leaves the amount alone.
    OfferUnpaidAmount();
}

void TfrmZXMainE::OfferUnpaidAmount()
{
    // What is paid is most often what is still owed: the amount starts there.
    if (FDisp == nullptr || cboSeikyusyo->currentIndex() < 0)
        return;
    const TZUSeikyusyo& invoice = *FDisp->SeikyusyoView->Seikyusyo(cboSeikyusyo->currentData().toInt());
    // An invoice that is paid up or overpaid gives 0 or less, which is raised to 1, the lowest
    // amount the field takes.
    spnNyukingaku->setValue(std::max(invoice.Seikyugaku->Number() - invoice.RyosyuKingaku->Number(), 1));
}

void TfrmZXMainE::OkClick()
{
    // Reached with an empty list as well. The dialog stays open, so the user can still choose an
    // invoice or cancel.
    if (FDisp == nullptr || cboSeikyusyo->currentIndex() < 0) {
        ZXR().MWarning(QStringLiteral("請求書が選択されていません"));
        return;
    }
    // The stored number is a position in the invoice list, so that list must not be changed
    // between Open and OK.
    TZUSeikyusyo& invoice = *FDisp->SeikyusyoView->Seikyusyo(cboSeikyusyo->currentData().toInt());
    TZXDate day;
    day.SetDate(rtl::fromQDate(dtpNyukinDate->date()));
    const int amount = spnNyukingaku->value();
    TZUNyukinKanri payment;
    // The payment starts as a new object and takes its recipient from the invoice before
    // CreateNyukin is called.
    payment.Riyosya->Assign(invoice.Riyosya);
    // A payment entered by hand: the invoice's own method, not from an account transfer.
    const bool saved = billing::inTransaction([&] {
        return payment.CreateNyukin(day, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"), QString(), amount, QString());
    });
    // If the payment was not created the dialog stays open with its entries, and the caller does
    // not get the 1 that stands for a new payment.
    if (saved)
        setModalResult(1);
}

TfrmSeikyuSaiSettei::TfrmSeikyuSaiSettei(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSeikyuSaiSettei"));
    setCaption(QStringLiteral("請求情報一括変更"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    spnCyohyoPattern = patternSpin(this);
    chkKobetuSiteiKaijo = new QCheckBox(QStringLiteral("個別の連絡事項を解除する"), this);
    // The box for lifting individual notices shares the pattern's row but is a flag of its own,
    // with its own field, so it can be on while the pattern's flag is off.
    chkCyohyoPattern = flagRow(*form, this, QStringLiteral("帳票パターン"), {spnCyohyoPattern, chkKobetuSiteiKaijo});
    cboHakkoCyohyo = codes(this, {{"1", "請求書"}, {"2", "請求書兼領収書"}});
    chkHakkoCyohyo = flagRow(*form, this, QStringLiteral("請求書区分"), {cboHakkoCyohyo});
    cboHakkoTani = codes(this, {{"1", "入金ごと"}, {"2", "まとめて"}, {"3", "請求時に発行"}});
    chkHakkoTani = flagRow(*form, this, QStringLiteral("領収書発行単位"), {cboHakkoTani});
    const char* const methods[3] = {"現金", "口座振替", "振込み"};
    for (int method = 0; method < 3; ++method) {
        dtpKijitu[method] = dateEdit(this);
        chkKijitu[method] = flagRow(*form, this, QString::fromUtf8(methods[method]) + QStringLiteral("の支払期日"), {dtpKijitu[method]});
    }
    // Has no editor, because ticking it is the whole instruction.
    chkRiyosyaJyoho = flagRow(*form, this, QStringLiteral("請求先を利用者情報から設定"), {});
    // The one choice without a flag: it names the document that the issue date and issue status
    // below it apply to, so it has to be read together with those two.
    cboYosikiType = codes(this, {{"1", "請求書"}, {"2", "請求書〔控〕"}, {"3", "領収書（請求時発行分）"}, {"4", "領収書〔控〕（請求時発行分）"}});
    form->addRow(QStringLiteral("発行日・発行区分の対象"), cboYosikiType);
    dtpHakkoDate = dateEdit(this);
    chkHakkoDate = flagRow(*form, this, QStringLiteral("発行日"), {dtpHakkoDate});
    cboHakkoKbn = codes(this, {{"1", "未発行"}, {"2", "発行済み"}});
    chkHakkoKbn = flagRow(*form, this, QStringLiteral("発行区分"), {cboHakkoKbn});
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSeikyuSaiSettei::OkClick);
}

void TfrmSeikyuSaiSettei::Open(TZUUnyoKanri& AUnyoKanri)
{
    FUnyoKanri = &AUnyoKanri;
    const TZUUnyoKanri& u = AUnyoKanri;
    flagFrom(*chkCyohyoPattern, *u.CyohyoPatternCDUmu);
    // A null pattern is shown as 0, and OK then stores the number 0.
    spnCyohyoPattern->setValue(u.CyohyoPatternCD->IsNull() ? 0 : u.CyohyoPatternCD->Number());
    flagFrom(*chkKobetuSiteiKaijo, *u.KobetuSiteiKaijoUmu);
    flagFrom(*chkHakkoCyohyo, *u.SeikyusyoHakkoCyohyoUmu);
    selectCode(*cboHakkoCyohyo, u.SeikyusyoHakkoCyohyo->Text());
    flagFrom(*chkHakkoTani, *u.RyosyuHakkoTaniUmu);
    selectCode(*cboHakkoTani, u.RyosyuHakkoTani->Text());
    const TZXBoolean* flags[3] = {u.GenkinKijituUmu, u.HikiotosiKijituUmu, u.FurikomiKijituUmu};
    const TZXDate* dates[3] = {u.GenkinKijitu, u.HikiotosiKijitu, u.FurikomiKijitu};
    for (int method = 0; method < 3; ++method) {
        // Here the tick comes from the stored flag and not from whether there is a date, so a
        // ticked row may have a null date; its editor then keeps the date it had.
        flagFrom(*chkKijitu[method], *flags[method]);
        dateFrom(*dtpKijitu[method], *dates[method]);
    }
    flagFrom(*chkRiyosyaJyoho, *u.RiyosyaJyohoUmu);
    selectCode(*cboYosikiType, u.YosikiType->Text());
    flagFrom(*chkHakkoDate, *u.SeikyusyoHakkoDateUmu);
    dateFrom(*dtpHakkoDate, *u.SeikyusyoHakkoDate);
    flagFrom(*chkHakkoKbn, *u.SeikyusyoHakkoKbnUmu);
    selectCode(*cboHakkoKbn, u.SeikyusyoHakkoKbn->Text());
}

void TfrmSeikyuSaiSettei::OkClick()
{
    // As a rule of this dialog, each value is written whether its flag is ticked or not. Whoever
    // applies the change must test the Umu flag first and use the value only where it is true.
    if (TZUUnyoKanri* u = FUnyoKanri) {
        u->CyohyoPatternCDUmu->SetValue(chkCyohyoPattern->isChecked());
        u->CyohyoPatternCD->SetNumber(spnCyohyoPattern->value());
        u->KobetuSiteiKaijoUmu->SetValue(chkKobetuSiteiKaijo->isChecked());
        u->SeikyusyoHakkoCyohyoUmu->SetValue(chkHakkoCyohyo->isChecked());
        u->SeikyusyoHakkoCyohyo->SetText(codeOf(*cboHakkoCyohyo));
        u->RyosyuHakkoTaniUmu->SetValue(chkHakkoTani->isChecked());
        u->RyosyuHakkoTani->SetText(codeOf(*cboHakkoTani));
        TZXBoolean* flags[3] = {u->GenkinKijituUmu, u->HikiotosiKijituUmu, u->FurikomiKijituUmu};
        TZXDate* dates[3] = {u->GenkinKijitu, u->HikiotosiKijitu, u->FurikomiKijitu};
        for (int method = 0; method < 3; ++method) {
            flags[method]->SetValue(chkKijitu[method]->isChecked());
            // An unticked method still gets the date in its editor: with transfer left alone on a
            // first opening, its flag is false and its date is today.
            setDate(*dates[method], *dtpKijitu[method]);
        }
        u->RiyosyaJyohoUmu->SetValue(chkRiyosyaJyoho->isChecked());
        u->YosikiType->SetText(codeOf(*cboYosikiType));
        u->SeikyusyoHakkoDateUmu->SetValue(chkHakkoDate->isChecked());
        setDate(*u->SeikyusyoHakkoDate, *dtpHakkoDate);
        u->SeikyusyoHakkoKbnUmu->SetValue(chkHakkoKbn->isChecked());
        u->SeikyusyoHakkoKbn->SetText(codeOf(*cboHakkoKbn));
    }
    // OK closes with 1 even when no flag is ticked, so the caller can be asked to apply a change
    // that changes nothing.
    setModalResult(1);
}

TfrmRyosyuSaiSettei::TfrmRyosyuSaiSettei(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRyosyuSaiSettei"));
    setCaption(QStringLiteral("領収情報一括変更"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    spnCyohyoPattern = patternSpin(this);
    chkKobetuSiteiKaijo = new QCheckBox(QStringLiteral("個別の連絡事項を解除する"), this);
    chkCyohyoPattern = flagRow(*form, this, QStringLiteral("帳票パターン"), {spnCyohyoPattern, chkKobetuSiteiKaijo});
    dtpNyukinDate = dateEdit(this);
    chkNyukinDate = flagRow(*form, this, QStringLiteral("入金日"), {dtpNyukinDate});
    // The codes follow the same order as the due dates of the other dialogs: cash, account
    // transfer, bank payment.
    cboNyukinHoho = codes(this, {{"1", "現金"}, {"2", "口座振替"}, {"3", "振込み"}});
    chkNyukinHoho = flagRow(*form, this, QStringLiteral("入金方法"), {cboNyukinHoho});
    dtpHakkoDate = dateEdit(this);
    chkHakkoDate = flagRow(*form, this, QStringLiteral("領収書発行日"), {dtpHakkoDate});
    cboHakkoKbn = codes(this, {{"1", "未発行"}, {"2", "発行済み"}});
    chkHakkoKbn = flagRow(*form, this, QStringLiteral("発行区分"), {cboHakkoKbn});
    cboHikaePrintKbn = codes(this, {{"1", "未印刷"}, {"2", "印刷済み"}});
    chkHikaePrintKbn = flagRow(*form, this, QStringLiteral("控え印刷区分"), {cboHikaePrintKbn});
    layout->addLayout(form);
    addButtons(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmRyosyuSaiSettei::OkClick);
}

void TfrmRyosyuSaiSettei::Open(TZUUnyoKanri& AUnyoKanri)
{
    FUnyoKanri = &AUnyoKanri;
    const TZUUnyoKanri& u = AUnyoKanri;
    // The pattern and the notices flag use fields of their own with an R in front, so the receipt
    // and invoice dialogs can share one settings object without overwriting each other's choice.
    flagFrom(*chkCyohyoPattern, *u.RCyohyoPatternCDUmu);
    spnCyohyoPattern->setValue(u.RCyohyoPatternCD->IsNull() ? 0 : u.RCyohyoPatternCD->Number());
    flagFrom(*chkKobetuSiteiKaijo, *u.RKobetuSiteiKaijoUmu);
    flagFrom(*chkNyukinDate, *u.NyukinDateUmu);
    dateFrom(*dtpNyukinDate, *u.NyukinDate);
    flagFrom(*chkNyukinHoho, *u.NyukinHohoUmu);
    selectCode(*cboNyukinHoho, u.NyukinHoho->Text());
    flagFrom(*chkHakkoDate, *u.RyosyusyoHakkoDateUmu);
    dateFrom(*dtpHakkoDate, *u.RyosyusyoHakkoDate);
    flagFrom(*chkHakkoKbn, *u.RyosyusyoHakkoKbnUmu);
    selectCode(*cboHakkoKbn, u.RyosyusyoHakkoKbn->Text());
    flagFrom(*chkHikaePrintKbn, *u.RyosyusyoHikaePrintKbnUmu);
    selectCode(*cboHikaePrintKbn, u.RyosyusyoHikaePrintKbn->Text());
}

void TfrmRyosyuSaiSettei::OkClick()
{
    // Mirrors Open field by field. A new row needs its control in the constructor, its loading in
    // Open and its writing here; if the last is left out, the user's entry is lost without a
    // message.
    if (TZUUnyoKanri* u = FUnyoKanri) {
        u->RCyohyoPatternCDUmu->SetValue(chkCyohyoPattern->isChecked());
        u->RCyohyoPatternCD->SetNumber(spnCyohyoPattern->value());
        u->RKobetuSiteiKaijoUmu->SetValue(chkKobetuSiteiKaijo->isChecked());
        u->NyukinDateUmu->SetValue(chkNyukinDate->isChecked());
        // Written even when the flag is off, as in the invoice dialog, so the date means something
        // only together with NyukinDateUmu.
        setDate(*u->NyukinDate, *dtpNyukinDate);
        u->NyukinHohoUmu->SetValue(chkNyukinHoho->isChecked());
        u->NyukinHoho->SetText(codeOf(*cboNyukinHoho));
        u->RyosyusyoHakkoDateUmu->SetValue(chkHakkoDate->isChecked());
        setDate(*u->RyosyusyoHakkoDate, *dtpHakkoDate);
        u->RyosyusyoHakkoKbnUmu->SetValue(chkHakkoKbn->isChecked());
        u->RyosyusyoHakkoKbn->SetText(codeOf(*cboHakkoKbn));
        u->RyosyusyoHikaePrintKbnUmu->SetValue(chkHikaePrintKbn->isChecked());
        u->RyosyusyoHikaePrintKbn->SetText(codeOf(*cboHikaePrintKbn));
    }
    setModalResult(1);
}
