/*
 * Lists the transfer lines of one run, and edits, deletes and prints them; the database steps for
 * deleting a line and taking its account in again are free functions in accounttransfer. The list
 * form keeps a reference to the run, and FRows points into the run's line list, one entry per grid
 * row. After the run's lines are cleared and read again, Reload has to run before a row is used.
 * The line dialog gets a line by reference plus a list of strings describing the run, writes some
 * choices into the line at once and the others on saving. Its modal result tells the list whether
 * the line was saved or the run must be read again.
 */
#include "modules/billing/accounttransfer/KofuriMeisaiScreens.h"

#include "modules/billing/accounttransfer/ScreenParts.h"
#include "modules/billing/accounttransfer/TransferTexts.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"
#include "modules/billing/printing/ZUBatchPrint.h"
#include "modules/billing/transfer/TransferResultFile.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXFixedMonthStores.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

using accounttransfer::amountText;
using accounttransfer::screen::ClosingButtons;
using accounttransfer::screen::closingButtons;
using accounttransfer::screen::comboCode;
using accounttransfer::screen::fillCodes;
using accounttransfer::screen::selectCode;
using accounttransfer::screen::valueLabel;

namespace {

// btnSeikyusyoHakkoClick loads the module under this name and ends before reading any invoice if
// that fails.
const QString kBatchPrintModule = QStringLiteral("chargebatchprint");

// The deposit kind's mark of the list ("（普）") or of the dialog ("（普通）").
QString syumokuMark(const QString& kind, bool longForm)
{
    if (kind == QLatin1String("1"))
        return longForm ? QStringLiteral("（普通）") : QStringLiteral("（普）");
    if (kind == QLatin1String("2"))
        return longForm ? QStringLiteral("（当座）") : QStringLiteral("（当）");
    if (kind == QLatin1String("3"))
        return longForm ? QStringLiteral("（納税準備金）") : QStringLiteral("（納）");
    if (kind == QLatin1String("9"))
        return longForm ? QStringLiteral("（その他）") : QStringLiteral("（他）");
    // Any other kind, an empty one included, gets no mark, so the number stands alone. Kind "1"
    // with number 1234567 reads "（普）1234567" in the list and "（普通）1234567" in the dialog.
    return QString();
}

// The new code as the combo's item code; empty for a line without one.
QString sinkiCodeText(const TZXNumber& code)
{
    // Null and 0 stay apart: null gives an empty text, 0 gives "0", which is the その他 entry.
    // Changed and FillRow compare these texts, so merging the two would make a line without a code
    // look like one that has a code.
    return code.IsNull() ? QString() : QString::number(code.Number());
}

// Open hides the new-code combo for these formats, and SaveLine skips a hidden combo, so the code
// such a line already has is left as it is.
bool isYubinFormat(const QString& format)
{
    return format == QLatin1String("2") || format == QLatin1String("4") || format == QLatin1String("5");
}

// The list's columns: marker, recipient, kind, bank, branch, number, holder, billing
// group, invoice, new code, amount, result, second result, check.
enum Column {
    // These values are grid columns and also positions in the columns table of the list's
    // constructor and the texts array of FillRow. A column inserted here needs an entry at the
    // same place in both; a forgotten one still compiles and shifts the titles or values after it.
    cMarker,
    cRiyosya,
    cKubun,
    cGinko,
    cSiten,
    cKozaNum,
    cKozaMeigi,
    cSeikyuGroup,
    cSeikyusyoNO,
    cSinki,
    cKingaku,
    cKekka,
    cKekka2,
    cCheck,
    // Has to stay last, as it sizes the grid and both arrays.
    cCount
};

} // namespace

namespace accounttransfer {

// The position of each entry is a contract with TfrmZXMain3::Param, which counts from 1: for
// example 2 is KofuriSincyokuJyokyo, 5 is AMode, 6 is ItakusyaCD, 7 is FurikaeDate and 8 is
// FurikaeKaisuKbn. An entry put in between would shift the checks in the dialog, so new ones
// belong at the end.
QStringList MeisaiDialogParams(const TZUKofuri& AKofuri, const QString& AMode)
{
    // A null date becomes an empty text, which the dialog takes as "the run has no date" before it
    // tries to parse entry 7.
    return {AKofuri.GetSakuseiKbn(),
            AKofuri.KofuriSincyokuJyokyo->Text(),
            AKofuri.KekkaJyotai->Text(),
            AKofuri.KekkaKakuteiKbn->Text(),
            AMode,
            AKofuri.KofuriTorihikiKoza->ItakusyaCD->Text(),
            AKofuri.FurikaeDate->IsNull() ? QString() : ZXR().DDateToStr(AKofuri.FurikaeDate->Date()),
            QString::number(AKofuri.FurikaeKaisuKbn->Number()),
            AKofuri.FurikaeDate2->IsNull() ? QString() : ZXR().DDateToStr(AKofuri.FurikaeDate2->Date())};
}

// The codes on offer depend on the run's creation kind, so the dialog can fill its result combo
// only once it has its parameters.
QStringList KekkaCodeItems(const QString& ASakuseiKbn)
{
    return resultCodeItems(ASakuseiKbn);
}

// Deletes a line and, if it is the run's only one, the run's own record with it. The line list in
// memory is not touched: after true the caller has to read the run again and must not go on using
// ALine.
bool DeleteKofuriMeisai(TZUKofuri& AKofuri, TZUKofuriMeisai& ALine)
{
    // Counted in memory and before the delete, so AKofuri has to hold all its lines when this is
    // called. With 3 lines the run's record stays; with 1 it goes too.
    const bool onlyLine = AKofuri.KofuriMeisaiList->Count() == 1;
    return billing::inTransaction([&] {
        // The order matters and the chain stops at the first false, which then becomes the result
        // of the transaction. DeleteRecord is reached only after the line is deleted and
        // UpdateSeikyusyoKofuriJyotai has succeeded.
        return ALine.DeleteDB() && ALine.UpdateSeikyusyoKofuriJyotai() && (!onlyLine || AKofuri.DeleteRecord());
    });
}

// Reads the recipient afresh, looks for the account with the code the line already holds and puts
// its present data into the line. The line never moves to another account: if the code is gone the
// result is NoAccount and nothing is written.
KozaReload ReloadMeisaiKoza(const TZUKofuri& AKofuri, TZUKofuriMeisai& ALine)
{
    TZBRiyosyaB recipient;
    recipient.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(ALine.Riyosya->RiyosyaID());
    if (!recipient.LoadFromDB())
        return KozaReload::Failed;
    const TZBRiyosyaKoza* found = nullptr;
    // The loop ends at the first account whose code matches. found points into recipient, so
    // recipient has to live until the account has been assigned.
    for (int index = 0; index < recipient.RiyosyaKozaList->Count() && found == nullptr; ++index) {
        const auto* koza = zx::zx_cast<TZBRiyosyaKoza>(recipient.RiyosyaKozaList->Items(index));
        if (koza->RiyosyaKozaCD->Number() == ALine.RiyosyaKoza->RiyosyaKozaCD->Number())
            found = koza;
    }
    if (found == nullptr)
        return KozaReload::NoAccount;
    // The line changes only once the save went through.
    TZUKofuriMeisai changed;
    changed.Assign(&ALine);
    changed.RiyosyaKoza->Assign(found);
    // KokyakuNumSetKbn decides which customer number goes in: with 2 the recipient's ID in its
    // RiyosyaID_D form, with 3 the LinkCD just read. With other values nothing is set here. This
    // comes after the account's Assign so that the account's own number cannot replace it.
    const int setting = AKofuri.KofuriTorihikiKoza->KokyakuNumSetKbn->Number();
    if (setting == 2)
        changed.RiyosyaKoza->KokyakuNum->SetText(ALine.Riyosya->RiyosyaID_D());
    else if (setting == 3)
        changed.RiyosyaKoza->KokyakuNum->SetText(recipient.LinkCD->Text());
    if (!billing::inTransaction([&] { return changed.SaveToDB(); }))
        return KozaReload::Failed;
    ALine.Assign(&changed);
    return KozaReload::Saved;
}

} // namespace accounttransfer

// --- the line dialog ----------------------------------------------------------------

TfrmZXMain3::TfrmZXMain3(QWidget* AParent) : ui::Form(AParent)
{
    // Only widgets and connections are made here; the values come with Open. The handlers test
    // FLine because they can be called before a line is bound.
    setWindowTitle(QStringLiteral("口座振替明細"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    btnRiyosyaSel = valueLabel(this);
    head->addRow(QStringLiteral("利用者名"), btnRiyosyaSel);
    layout->addLayout(head);

    auto* page = new QGroupBox(QStringLiteral("引落金額等"), this);
    auto* form = new QFormLayout(page);
    auto* amountRow = new QHBoxLayout;
    edtHikiotosiKingaku = new QLineEdit(page);
    // For display only: SaveLine never reads this edit back, so the line's amount cannot change
    // through the dialog.
    edtHikiotosiKingaku->setEnabled(false);
    edtHikiotosiKingaku->setAlignment(Qt::AlignRight);
    // The fixed amount keeps a colour of its own where it cannot be changed.
    edtHikiotosiKingaku->setStyleSheet(QStringLiteral("QLineEdit:disabled { background: #FFF0F8; }"));
    amountRow->addWidget(edtHikiotosiKingaku);
    amountRow->addWidget(new QLabel(QStringLiteral("円　　※変更不可"), page));
    form->addRow(QStringLiteral("引落金額"), amountRow);
    edtTekiyo = new TZXTextEdit(page);
    edtTekiyo->setObjectName(QStringLiteral("edtTekiyo"));
    edtTekiyo->ZXTKey = QStringLiteral("ZU_KOFURI_TEKIYO");
    edtTekiyo->SetZXTLink(true);
    form->addRow(QStringLiteral("摘要"), edtTekiyo);

    auto* invoice = new QGroupBox(QStringLiteral("対象請求書"), page);
    auto* invoiceForm = new QFormLayout(invoice);
    lblSeikyuTaisyoTuki = valueLabel(invoice);
    lblSeikyusyoNO = valueLabel(invoice);
    lblSeikyugaku = valueLabel(invoice);
    lblSeikyuGroup = valueLabel(invoice);
    invoiceForm->addRow(QStringLiteral("締め対象月:"), lblSeikyuTaisyoTuki);
    invoiceForm->addRow(QStringLiteral("請求書ＮＯ:"), lblSeikyusyoNO);
    auto* amount = new QHBoxLayout;
    amount->addWidget(lblSeikyugaku);
    amount->addWidget(new QLabel(QStringLiteral("円"), invoice));
    amount->addStretch();
    invoiceForm->addRow(QStringLiteral("請求額:"), amount);
    invoiceForm->addRow(QStringLiteral("請求グループ:"), lblSeikyuGroup);
    form->addRow(invoice);

    cboSinkiCode = new QComboBox(page);
    fillCodes(*cboSinkiCode, {{"0", "その他"}, {"1", "第1回引落分"}, {"2", "変更分"}}, false);
    form->addRow(QStringLiteral("新規コード"), cboSinkiCode);

    auto* account = new QGroupBox(QStringLiteral("口座情報"), page);
    auto* accountLayout = new QVBoxLayout(account);
    pnlGinko = new QWidget(account);
    auto* bank = new QFormLayout(pnlGinko);
    bank->addRow(QStringLiteral("口座区分:"), new QLabel(QStringLiteral("銀行"), pnlGinko));
    lblGinkoName = valueLabel(pnlGinko);
    lblSitenName = valueLabel(pnlGinko);
    lblKozaNum = valueLabel(pnlGinko);
    lblKozaMeigi = valueLabel(pnlGinko);
    lblKokyakuNum = valueLabel(pnlGinko);
    bank->addRow(QStringLiteral("金融機関名:"), lblGinkoName);
    bank->addRow(QStringLiteral("支店名:"), lblSitenName);
    bank->addRow(QStringLiteral("口座番号:"), lblKozaNum);
    bank->addRow(QStringLiteral("口座名義人:"), lblKozaMeigi);
    bank->addRow(QStringLiteral("顧客番号:"), lblKokyakuNum);
    pnlYubinkyoku = new QWidget(account);
    auto* post = new QFormLayout(pnlYubinkyoku);
    post->addRow(QStringLiteral("口座区分:"), new QLabel(QStringLiteral("郵便局"), pnlYubinkyoku));
    lblTucyoKigo = valueLabel(pnlYubinkyoku);
    lblYucyoKozaNum = valueLabel(pnlYubinkyoku);
    lblYucyoKozaMeigi = valueLabel(pnlYubinkyoku);
    lblYucyoKokyakuNum = valueLabel(pnlYubinkyoku);
    post->addRow(QStringLiteral("通帳記号:"), lblTucyoKigo);
    post->addRow(QStringLiteral("口座番号:"), lblYucyoKozaNum);
    post->addRow(QStringLiteral("口座名義人:"), lblYucyoKozaMeigi);
    post->addRow(QStringLiteral("顧客番号:"), lblYucyoKokyakuNum);
    accountLayout->addWidget(pnlGinko);
    accountLayout->addWidget(pnlYubinkyoku);
    form->addRow(account);

    grbKekka = new QGroupBox(QStringLiteral("振替結果"), page);
    auto* result = new QFormLayout(grbKekka);
    auto* dateRow = new QHBoxLayout;
    dtpFurikaeDate = new QDateEdit(grbKekka);
    dtpFurikaeDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dtpFurikaeDate->setCalendarPopup(true);
    lblFurikaeDateWareki = valueLabel(grbKekka);
    dateRow->addWidget(dtpFurikaeDate);
    dateRow->addWidget(lblFurikaeDateWareki);
    result->addRow(QStringLiteral("振替日"), dateRow);
    // Left without items here, since they depend on the creation kind; Open fills the combo.
    cboKekkaCode = new QComboBox(grbKekka);
    result->addRow(QStringLiteral("振替結果"), cboKekkaCode);
    form->addRow(grbKekka);
    // A second transfer within the month is not offered: its results stay hidden.
    grbKekka2 = new QGroupBox(QStringLiteral("振替結果（2回目）"), page);
    grbKekka2->hide();
    form->addRow(grbKekka2);
    layout->addWidget(page);

    const ClosingButtons closing = closingButtons(this, QStringLiteral("登録"), QStringLiteral("閉じる"));
    btnSave = closing.Accept;
    btnClose = closing.Reject;
    layout->addLayout(closing.Row);

    // activated fires for a choice by the user, not for a change made by code. With
    // currentIndexChanged, filling the combo in Open would already write a result code into the
    // line.
    connect(cboKekkaCode, &QComboBox::activated, this, [this] { cboKekkaCodeZXChange(); });
    connect(dtpFurikaeDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        // The lowest date is the blank entry set up by ShowFurikaeDate and not a date to store in
        // the line.
        if (FLine == nullptr || date == dtpFurikaeDate->minimumDate())
            return;
        FLine->FurikaeDate->SetDate(rtl::fromQDate(date));
        // Brings the Wareki label in step with the new date. ShowFurikaeDate blocks the edit's
        // signals, so this does not call itself again.
        ShowFurikaeDate();
    });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

TfrmZXMain3::~TfrmZXMain3() = default;

QString TfrmZXMain3::Param(int APosition) const
{
    // Positions start at 1. QStringList::value returns an empty string outside the list, so a
    // missing entry reads like a blank one; where the difference matters, the callers also test
    // the size of FParams.
    return FParams.value(APosition - 1);
}

// Binds the dialog to ALine, which has to outlive it because handlers and SaveLine write straight
// into it. AParams may be empty: the result combo then has no items and StateRules leaves the
// widgets as they are.
void TfrmZXMain3::Open(TZUKofuriMeisai& ALine, const QStringList& AParams)
{
    FLine = &ALine;
    FParams = AParams;
    btnRiyosyaSel->setText(ALine.Riyosya->RiyosyaID_D() + QStringLiteral("  ") + ALine.Riyosya->RiyosyaName());
    edtHikiotosiKingaku->setText(amountText(ALine.HikiotosiKingaku->Number()));
    // A copy of the line as opened, taken before a handler can write to it. Changed compares
    // against it, and LeaveCheck puts it back when the user gives up the changes.
    FOpened = std::make_unique<TZUKofuriMeisai>();
    FOpened->Assign(&ALine);
    edtTekiyo->Edit()->setText(ALine.Tekiyo->Text());
    // A line without a new code shows none (it is no "0 その他").
    selectCode(*cboSinkiCode, sinkiCodeText(*ALine.SinkiCode));
    // Undoes the hiding of an earlier Open; the format check further down may hide the combo
    // again.
    cboSinkiCode->show();

    TZUSeikyuKanriGroupListView groups;
    // If the billing groups cannot be read, the dialog still opens and only the group's name stays
    // blank.
    const bool groupsRead = groups.LoadFromDB();
    const TZUSeikyuKanriGroup* group = groupsRead ? groups.FindSeikyuGroup(ALine.SeikyuGroupNO->Number()) : nullptr;
    lblSeikyuGroup->setText(group != nullptr ? group->SeikyuGroupName->Text() : QString());
    lblSeikyuTaisyoTuki->setText(ALine.MeisaiKbn->Text() == QLatin1String(accounttransfer::meisai::InitialReceivable)
                                     ? QString()
                                     : ALine.SeikyuTaisyoTuki->WarekiMonthString());
    lblSeikyusyoNO->setText(ALine.GetSeikyusyoNOText());
    lblSeikyugaku->setText(amountText(ALine.V_SeikyuKingaku->Number()));

    cboKekkaCode->clear();
    if (!FParams.isEmpty()) {
        // The first character of each text becomes the item's code, so an item starting with "0"
        // is the one for KekkaCode "0". A code of two characters would be cut here.
        for (const QString& item : accounttransfer::KekkaCodeItems(Param(1)))
            cboKekkaCode->addItem(item, item.left(1));
        if (isYubinFormat(Param(1)))
            cboSinkiCode->hide();
    }
    // Has to come after the items are filled and before StateRules, which reads the combo to
    // decide whether the transfer date is shown.
    selectCode(*cboKekkaCode, ALine.KekkaCode->Text());
    ShowAccount();
    ShowFurikaeDate();
    StateRules();
}

void TfrmZXMain3::ShowAccount()
{
    const TZBRiyosyaKoza& koza = *FLine->RiyosyaKoza;
    // KozaKbn picks the panel, "1" the bank's and "2" the post office's; with any other value both
    // stay hidden. The labels of both are filled below whichever shows.
    pnlYubinkyoku->setVisible(koza.KozaKbn->Text() == QLatin1String("2"));
    pnlGinko->setVisible(koza.KozaKbn->Text() == QLatin1String("1"));
    // The number is first made without a format and a consignor code. Only creation kind "3"
    // passes them on, and the consignor code is entry 6, so a shorter parameter list keeps this
    // first text.
    QString number = accounttransfer::kokyakuNumText(QString(), QString(), koza.KokyakuNum->Text());
    if (Param(1) == QLatin1String("3") && FParams.size() >= 6)
        number = accounttransfer::kokyakuNumText(Param(1), Param(6), koza.KokyakuNum->Text());
    lblTucyoKigo->setText(koza.YucyoKigo_Kofuri->Text());
    lblYucyoKozaNum->setText(koza.YucyoKozaNum_Kofuri->Text());
    lblYucyoKozaMeigi->setText(koza.KozaMeigi->Text());
    lblYucyoKokyakuNum->setText(number);
    lblGinkoName->setText(FLine->V_GinkoName->Text());
    lblSitenName->setText(FLine->V_SitenName->Text());
    lblKozaNum->setText(syumokuMark(koza.YokinSyumoku->Text(), true) + koza.KozaNum->Text());
    lblKozaMeigi->setText(koza.KozaMeigi->Text());
    lblKokyakuNum->setText(number);
}

void TfrmZXMain3::ShowFurikaeDate()
{
    const TZXDate& date = *FLine->FurikaeDate;
    // Setting the lowest date or the date can emit dateChanged, whose handler writes into the line
    // and calls this method again. Without the blocker, merely showing a date could change the
    // line.
    const QSignalBlocker blocker(dtpFurikaeDate);
    // The edit's lowest date stands for "no date" and shows blank.
    dtpFurikaeDate->setMinimumDate(QDate(1900, 1, 1));
    dtpFurikaeDate->setSpecialValueText(QStringLiteral(" "));
    dtpFurikaeDate->setDate(date.IsNull() ? dtpFurikaeDate->minimumDate() : rtl::toQDate(date.Date()));
    lblFurikaeDateWareki->setText(date.IsNull() ? QString() : date.WarekiString());
}

// Derives what is visible and editable from the run's progress, the mode and the chosen result
// code. It has to run again whenever the result code changes.
void TfrmZXMain3::StateRules()
{
    // Without a progress entry there is nothing to decide on, so the widgets keep their state.
    if (FParams.size() < 2)
        return;
    const QString progress = Param(2);
    const QString code = comboCode(*cboKekkaCode);
    // Progress codes are compared as text, which orders them properly only while they all have the
    // same length: as text, "10" sorts before "2". The new code can be edited until the media is
    // written.
    cboSinkiCode->setEnabled(progress < QLatin1String(accounttransfer::progress::MediaWritten));
    grbKekka->setVisible(progress >= QLatin1String(accounttransfer::progress::ResultsSet));
    const bool resultsSet = progress == QLatin1String(accounttransfer::progress::ResultsSet);
    // Only result "0" carries a transfer date, so for other codes both the date and its Wareki
    // text disappear.
    dtpFurikaeDate->setVisible(code == QLatin1String("0"));
    lblFurikaeDateWareki->setVisible(code == QLatin1String("0"));
    // Editable at exactly ResultsSet. At a later progress the result group still shows, but the
    // date and the code are locked.
    dtpFurikaeDate->setEnabled(resultsSet);
    // The code also needs mode "2". A parameter list with fewer than five entries has no mode, and
    // then progress alone decides.
    cboKekkaCode->setEnabled(resultsSet && (FParams.size() < 5 || Param(5) == QLatin1String("2")));
    // A second result shows only for a second transfer, which runs never have.
    grbKekka2->setVisible(Param(8) == QLatin1String("2") && progress >= QLatin1String(accounttransfer::progress::ResultsSet)
                          && code != QLatin1String("0"));
}

// Keeps the rule that only result "0" has a transfer date, and writes straight into the line
// without waiting for the save.
void TfrmZXMain3::cboKekkaCodeZXChange()
{
    if (FLine == nullptr)
        return;
    const QString code = comboCode(*cboKekkaCode);
    FLine->KekkaCode->SetText(code);
    if (code == QLatin1String("0")) {
        // A date the line already has is kept; otherwise the run's own date is filled in. If the
        // user changed the date, picks "1" and then "0" again, the date was cleared in between and
        // the run's date comes back, not the changed one.
        if (FLine->FurikaeDate->IsNull() && FParams.size() >= 7 && !Param(7).isEmpty()) {
            const std::optional<rtl::TDateTime> day = rtl::tryParseDate(Param(7));
            // A text that does not parse leaves the date null, and ZXFormSetCheck then asks for
            // one on saving.
            if (day)
                FLine->FurikaeDate->SetDate(*day);
        }
    } else {
        FLine->FurikaeDate->Clear();
    }
    ShowFurikaeDate();
    StateRules();
}

// Checks the line and not the widgets, so SaveLine writes its fields into the line first. The date
// is demanded only at ResultsSet, the one progress at which it can be entered; otherwise a missing
// date passes.
bool TfrmZXMain3::ZXFormSetCheck()
{
    if (Param(2) == QLatin1String(accounttransfer::progress::ResultsSet) && FLine->KekkaCode->Text() == QLatin1String("0")
        && FLine->FurikaeDate->IsNull()) {
        ZXR().MWarning(QStringLiteral("振替日を設定してください"));
        return false;
    }
    return true;
}

void TfrmZXMain3::btnSaveClick()
{
    if (FLine == nullptr)
        return;
    // The question is built from the button's caption and reads "登録しますか？". After a No, a failed
    // check or a failed save the dialog stays open with the entries as they are.
    if (!ZXR().MQuestion(btnSave->text() + QStringLiteral("しますか？")))
        return;
    if (SaveLine())
        setModalResult(ui::mrOk);
}

// Moves the widgets' values into the line, checks it and stores it. On false the line in memory
// may already hold the new values: LeaveCheck can put the old ones back, and EditClick reads the
// run again when the dialog ends without mrOk.
bool TfrmZXMain3::SaveLine()
{
    FLine->Tekiyo->SetText(edtTekiyo->Edit()->text());
    // A combo that is locked or hidden is not written back, so the stored code survives.
    // isVisibleTo asks whether the combo itself is hidden within the dialog and so also works
    // while the dialog is not on screen.
    if (cboSinkiCode->isEnabled() && cboSinkiCode->isVisibleTo(this)) {
        const QString code = comboCode(*cboSinkiCode);
        // Without a choice the code goes back to null. toInt on the empty text would give 0 and
        // turn the line into "0 その他".
        if (code.isEmpty())
            FLine->SinkiCode->Clear();
        else
            FLine->SinkiCode->SetNumber(code.toInt());
    }
    if (!ZXFormSetCheck())
        return false;
    if (!billing::inTransaction([this] { return FLine->SaveToDB(); }))
        return false;
    // The saved state is the new basis for Changed, so leaving afterwards does not ask again.
    FOpened->Assign(FLine);
    return true;
}

// Compares from two sources: the remarks and the new code are read from the widgets, because they
// reach the line only in SaveLine, while the result code and date are already in the line. A new
// field has to be added on the side where its value lives.
bool TfrmZXMain3::Changed() const
{
    if (FLine == nullptr || FOpened == nullptr)
        return false;
    const bool sinkiEditable = cboSinkiCode->isEnabled() && cboSinkiCode->isVisibleTo(this);
    // Whether both dates are null or both set is compared first, so the last test compares values
    // only when both sides have a date.
    return edtTekiyo->Edit()->text() != FOpened->Tekiyo->Text()
           || (sinkiEditable && comboCode(*cboSinkiCode) != sinkiCodeText(*FOpened->SinkiCode))
           || FLine->KekkaCode->Text() != FOpened->KekkaCode->Text()
           || FLine->FurikaeDate->IsNull() != FOpened->FurikaeDate->IsNull()
           || (!FLine->FurikaeDate->IsNull() && FLine->FurikaeDate->Date() != FOpened->FurikaeDate->Date());
}

// Decides how the dialog may be left: Saved after a successful save, Dropped when nothing changed
// or the user gave the changes up, Stay when the dialog must remain open.
TfrmZXMain3::Leave TfrmZXMain3::LeaveCheck()
{
    if (!Changed())
        return Leave::Dropped;
    switch (ZXR().MSaveCheck(btnSave->text())) {
    case ui::MessageAnswer::Yes:
        // A failed check or save keeps the dialog open, so the entries are not lost.
        return SaveLine() ? Leave::Saved : Leave::Stay;
    case ui::MessageAnswer::No:
        // The list's line stays as it is stored.
        FLine->Assign(FOpened.get());
        return Leave::Dropped;
    default:
        return Leave::Stay;
    }
}

void TfrmZXMain3::btnCloseClick()
{
    switch (LeaveCheck()) {
    case Leave::Saved:
        setModalResult(ui::mrOk);
        break;
    case Leave::Dropped:
        // EditClick answers any result but mrOk by reading the run again, so mrCancel also removes
        // what a failed save left in the line.
        setModalResult(ui::mrCancel);
        break;
    case Leave::Stay:
        break;
    }
}

bool TfrmZXMain3::doCloseQuery()
{
    // mrOk is set only after a save, so there is nothing left to ask. Other ways of closing the
    // window go through the same question as the close button.
    if (modalResult() == ui::mrOk)
        return true;
    switch (LeaveCheck()) {
    case Leave::Saved:
        // The window was closed without a button, so the save has to be reported here; otherwise
        // EditClick would treat the line as not saved.
        setModalResult(ui::mrOk);
        return true;
    case Leave::Dropped:
        return true;
    case Leave::Stay:
        return false;
    }
    return true;
}

// --- the line list ------------------------------------------------------------------

TfrmZXMain2::TfrmZXMain2(TZUKofuri& AKofuri, const QString& AMode, QWidget* AParent)
    : ui::Form(AParent)
    , FKofuri(AKofuri)
    , FMode(AMode)
    , FGroup(std::make_unique<TZUKofuriGroup>())
    , FBanks(std::make_unique<TZBBankListView>())
    , FBank(std::make_unique<TZBBank>())
    , FSeikyuGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
    , FBatchPrint(std::make_unique<TZUBatchPrint>())
    , FMonthStore(ZXHostFixedMonthStore())
{
    setWindowTitle(QStringLiteral("口座振替明細一覧"));
    FRunner->Install(*FPrinter);
    resize(1180, 640);
    // The group, the banks and the billing groups are read before the widgets are made, because
    // FillMonths needs the group's period, FillSeikyuGroups its links, and the bank combo the bank
    // list.
    FGroup->KofuriGroupNO->SetNumber(FKofuri.KofuriGroupNO->Number());
    FGroup->LoadFromDB();
    FBanks->LoadFromDB();
    FSeikyuGroups->LoadFromDB();

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("取引先口座名:"), this));
    lblSeikyuGroupKozaName = valueLabel(this);
    lblSeikyuGroupKozaName->setText(FKofuri.KofuriTorihikiKoza->KozaName->Text());
    head->addWidget(lblSeikyuGroupKozaName);
    head->addStretch();
    head->addWidget(new QLabel(QStringLiteral("締め対象月"), this));
    slmSeikyuTaisyoTuki = new QComboBox(this);
    head->addWidget(slmSeikyuTaisyoTuki);
    lblTukiKotei = new QPushButton(QStringLiteral("選択月を固定する"), this);
    lblTukiKotei->setObjectName(QStringLiteral("lblTukiKotei"));
    lblTukiKotei->setFlat(true);
    lblTukiKotei->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    head->addWidget(lblTukiKotei);
    layout->addLayout(head);
    FillMonths();

    auto* filters = new QHBoxLayout;
    edtRiyosyaID = new QLineEdit(this);
    edtKana = new QLineEdit(this);
    cboKozaKbn = new QComboBox(this);
    fillCodes(*cboKozaKbn, {{"1", "銀行"}, {"2", "郵便局"}}, true);
    cboGinko = new QComboBox(this);
    // The blank first entry means "no filter". cboKozaKbnZXChange goes back to index 0 and relies
    // on it being there.
    cboGinko->addItem(QString(), QString());
    for (int index = 0; index < FBanks->BankList->Count(); ++index) {
        const auto* bank = zx::zx_cast<TZBBank>(FBanks->BankList->Items(index));
        cboGinko->addItem(bank->BankCD->Text() + QLatin1Char(' ') + bank->BankName->Text(), bank->BankCD->Text());
    }
    cboSiten = new QComboBox(this);
    cboSiten->addItem(QString(), QString());
    cboSeikyuGroup = new QComboBox(this);
    FillSeikyuGroups();
    chkKekkaError = new QCheckBox(QStringLiteral("振替結果がエラーのみ抽出"), this);
    const std::pair<const char*, QWidget*> filterWidgets[] = {{"利用者ID", edtRiyosyaID}, {"ﾌﾘｶﾞﾅ", edtKana},
                                                              {"口座区分", cboKozaKbn},   {"金融機関名", cboGinko},
                                                              {"支店名", cboSiten},       {"請求グループ", cboSeikyuGroup}};
    for (const auto& [caption, widget] : filterWidgets) {
        filters->addWidget(new QLabel(QString::fromUtf8(caption), this));
        filters->addWidget(widget);
    }
    filters->addWidget(chkKekkaError);
    filters->addStretch();
    layout->addLayout(filters);

    sdgMeisaiList = new QTableWidget(0, cCount, this);
    sdgMeisaiList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sdgMeisaiList->setSelectionMode(QAbstractItemView::SingleSelection);
    sdgMeisaiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgMeisaiList->verticalHeader()->hide();
    const struct {
        const char* title;
        int width;
    } columns[cCount] = {{"", 30},           {"利用者ＩＤ\n利用者名", 100}, {"区分", 55},       {"銀行名", 80},
                         {"支店名", 80},     {"口座番号", 110},            {"口座名義人", 110}, {"請求グループ", 110},
                         {"請求書ＮＯ", 110}, {"新規\nコード", 50},         {"引落金額", 70},    {"結果", 35},
                         {"", 0},            {"", 25}};
    for (int column = 0; column < cCount; ++column) {
        sdgMeisaiList->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(columns[column].title)));
        sdgMeisaiList->setColumnWidth(column, columns[column].width);
    }
    // The result column shows in mode "2" only; a second result never (runs are the first).
    sdgMeisaiList->setColumnHidden(cKekka, FMode != QLatin1String("2"));
    sdgMeisaiList->setColumnHidden(cKekka2, true);
    layout->addWidget(sdgMeisaiList, 1);

    auto* gridButtons = new QHBoxLayout;
    btnEdit = new QPushButton(QStringLiteral("編集"), this);
    btnDelete = new QPushButton(QStringLiteral("削除"), this);
    lblSetRiyosyaKoza = new QPushButton(QStringLiteral("◆利用者口座情報を再取込"), this);
    lblSetRiyosyaKoza->setFlat(true);
    lblSeikyusyoPre = new QPushButton(QStringLiteral("■請求内容をプレビューで確認"), this);
    lblSeikyusyoPre->setFlat(true);
    btnSeikyusyoHakko = new QPushButton(QStringLiteral("請求書発行"), this);
    gridButtons->addWidget(btnEdit);
    gridButtons->addWidget(btnDelete);
    gridButtons->addWidget(lblSetRiyosyaKoza);
    gridButtons->addStretch();
    gridButtons->addWidget(new QLabel(QStringLiteral("合計件数:"), this));
    lblGokeiKensu = valueLabel(this);
    gridButtons->addWidget(lblGokeiKensu);
    gridButtons->addWidget(new QLabel(QStringLiteral("件"), this));
    gridButtons->addWidget(new QLabel(QStringLiteral("合計金額:"), this));
    lblGokeiKingaku = valueLabel(this);
    gridButtons->addWidget(lblGokeiKingaku);
    gridButtons->addWidget(new QLabel(QStringLiteral("円"), this));
    layout->addLayout(gridButtons);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btnSeikyusyoHakko);
    bottom->addWidget(lblSeikyusyoPre);
    bottom->addStretch();
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);

    // Bank and branch can be chosen only while the account kind is "1", which cboKozaKbnZXChange
    // switches on.
    cboGinko->setEnabled(false);
    cboSiten->setEnabled(false);
    // The signals are connected after the combos are filled. The first item added to an empty
    // combo already changes its index, and Reload would then run before the grid and the labels
    // exist.
    connect(slmSeikyuTaisyoTuki, &QComboBox::activated, this, [this] { slmSeikyuTaisyoTukiZXChange(); });
    connect(lblTukiKotei, &QPushButton::clicked, this, [this] { lblTukiKoteiClick(); });
    // Filtering works on the lines in memory, so each keystroke only rebuilds the grid and reads
    // nothing from the database.
    connect(edtRiyosyaID, &QLineEdit::textChanged, this, [this] { Reload(); });
    connect(edtKana, &QLineEdit::textChanged, this, [this] { Reload(); });
    connect(cboKozaKbn, &QComboBox::currentIndexChanged, this, [this] { cboKozaKbnZXChange(); });
    connect(cboGinko, &QComboBox::currentIndexChanged, this, [this] { cboGinkoZXChange(); });
    connect(cboSiten, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(cboSeikyuGroup, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(chkKekkaError, &QCheckBox::toggled, this, [this] { Reload(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(lblSetRiyosyaKoza, &QPushButton::clicked, this, [this] { lblSetRiyosyaKozaClick(); });
    connect(btnSeikyusyoHakko, &QPushButton::clicked, this, [this] { btnSeikyusyoHakkoClick(); });
    connect(lblSeikyusyoPre, &QPushButton::clicked, this, [this] { lblSeikyusyoPreClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
    // Last, because it fills the grid, the totals and the state of the buttons, which must all
    // exist by then.
    Reload();
}

TfrmZXMain2::~TfrmZXMain2() = default;

// Offers the months from the group's first month, or from the run's month if that is earlier, up
// to six months after the run's month or to the group's end if that comes first. The run's own
// month is included even when it lies outside the group's period.
void TfrmZXMain2::FillMonths()
{
    const QSignalBlocker blocker(slmSeikyuTaisyoTuki);
    slmSeikyuTaisyoTuki->clear();
    const int shown = FKofuri.Month();
    const rtl::TDateTime fixedDay = FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
    // The fixed day is turned into yyyymm, the form of the item data: a day in April 2024 gives
    // 202404. 0 means no month is fixed and matches no item.
    const int fixed = fixedDay != 0 ? rtl::toQDate(fixedDay).year() * 100 + rtl::toQDate(fixedDay).month() : 0;
    const int first = billing::yyyymm(*FGroup->KanriKikan->FrDate());
    const int groupEnd = billing::yyyymm(*FGroup->KanriKikan->ToDate());
    // For a run of 202410 the list ends at 202504. A group ending in 202412 shortens it to 202412;
    // a groupEnd of 0 counts as no end.
    int last = billing::addMonths(shown, 6);
    if (groupEnd != 0 && groupEnd < last)
        last = groupEnd;
    // The step uses addMonths because yyyymm is no plain number: 202412 + 1 would be 202413. The
    // two comparisons with shown make the loop pass the run's month, so findData below finds it.
    for (int month = first != 0 ? std::min(first, shown) : shown; month <= std::max(last, shown);
         month = billing::addMonths(month, 1)) {
        TZXDate date;
        date.SetAsYYYYMM(month);
        date.SetIsNull(false);
        slmSeikyuTaisyoTuki->addItem(date.WarekiMonthString(), month);
        if (fixed == month)
            slmSeikyuTaisyoTuki->setItemIcon(slmSeikyuTaisyoTuki->count() - 1, TZXSelMonth::FixedMonthMark());
    }
    slmSeikyuTaisyoTuki->setCurrentIndex(slmSeikyuTaisyoTuki->findData(shown));
}

void TfrmZXMain2::FillSeikyuGroups()
{
    // Clearing and refilling moves the current index, which would run Reload on a half-filled
    // combo. Callers that need the grid brought up to date call Reload themselves.
    const QSignalBlocker blocker(cboSeikyuGroup);
    cboSeikyuGroup->clear();
    cboSeikyuGroup->addItem(QString(), QString());
    // A billing group is offered when its link holds the run's month.
    for (int index = 0; index < FGroup->KofuriSeikyuGroupList->Count(); ++index) {
        const TZUKofuriSeikyuGroup* link = FGroup->SeikyuGroup(index);
        if (!link->Covers(FKofuri.Month()))
            continue;
        const TZUSeikyuKanriGroup* group = FSeikyuGroups->FindSeikyuGroup(link->SeikyuGroupNO->Number());
        // A link whose billing group is not found still gets an entry. Its text is blank, but its
        // number is there and filters like the others.
        cboSeikyuGroup->addItem(group != nullptr ? group->SeikyuGroupName->Text() : QString(), link->SeikyuGroupNO->Text());
    }
}

void TfrmZXMain2::SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore)
{
    // The form takes ownership of the store. Null is allowed: FillMonths then marks no month and
    // lblTukiKoteiClick does nothing. The months are filled again because the mark depends on the
    // store.
    FMonthStore = std::move(AStore);
    FillMonths();
}

void TfrmZXMain2::lblTukiKoteiClick()
{
    if (!FMonthStore)
        return;
    // The month fixed is the run's, which is also the one selected in the combo. The list is
    // rebuilt only when the toggle reports success, to move the mark.
    if (billingdesk::ToggleFixedMonth(*FMonthStore, *FKofuri.KofuriSyoriNentuki))
        FillMonths();
}

void TfrmZXMain2::slmSeikyuTaisyoTukiZXChange()
{
    const int month = slmSeikyuTaisyoTuki->currentData().toInt();
    // 0 means that no item is selected. Choosing the month already shown is ignored, which saves
    // reading the run again.
    if (month == 0 || month == FKofuri.Month())
        return;
    // The run's month is set before the load so that LoadFromDB reads the run of the chosen month.
    FKofuri.KofuriSyoriNentuki->SetAsYYYYMM(month);
    FKofuri.KofuriSyoriNentuki->SetIsNull(false);
    // From here until Reload, FRows still holds the pointers of the previous month, so nothing in
    // between may use a row.
    FKofuri.KofuriMeisaiList->Clear();
    FKofuri.LoadFromDB();
    // The range of months depends on the run's month: going from 202410 to 202503 moves the latest
    // possible month from 202504 to 202509. The billing groups are filled again because their
    // links are tested against the month.
    FillMonths();
    FillSeikyuGroups();
    Reload();
}

TZUKofuriMeisai* TfrmZXMain2::MeisaiOfRow(int ARow) const
{
    // Gives null outside the rows, which covers the grid's current row of -1 when nothing is
    // selected.
    return ARow >= 0 && ARow < static_cast<int>(FRows.size()) ? FRows[ARow] : nullptr;
}

TZUKofuriMeisai* TfrmZXMain2::SelectedMeisai() const
{
    return MeisaiOfRow(sdgMeisaiList->currentRow());
}

void TfrmZXMain2::SetChecked(int ARow, bool AChecked)
{
    if (QTableWidgetItem* item = sdgMeisaiList->item(ARow, cCheck))
        item->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

// Has to name the same conditions as RowVisible. A filter missing here would make Totals show the
// run's totals alone above a filtered list.
bool TfrmZXMain2::AnyFilter() const
{
    return !edtKana->text().isEmpty() || !edtRiyosyaID->text().isEmpty() || !comboCode(*cboKozaKbn).isEmpty()
           || !comboCode(*cboGinko).isEmpty() || !comboCode(*cboSiten).isEmpty() || !comboCode(*cboSeikyuGroup).isEmpty()
           || (chkKekkaError->isVisibleTo(this) && chkKekkaError->isChecked());
}

// Kana and recipient ID match from the start of the value, the combos match exactly, and an empty
// filter lets every line through. The ID is compared as RiyosyaID, not in the RiyosyaID_D form the
// grid shows. The error filter drops result "0", so a line with no result yet still passes.
bool TfrmZXMain2::RowVisible(const TZUKofuriMeisai& ALine) const
{
    const TZBRiyosyaKoza& koza = *ALine.RiyosyaKoza;
    const auto matches = [](const QString& filter, const QString& value) { return filter.isEmpty() || filter == value; };
    return ALine.KanaName().startsWith(edtKana->text()) && ALine.Riyosya->RiyosyaID().startsWith(edtRiyosyaID->text())
           && matches(comboCode(*cboKozaKbn), koza.KozaKbn->Text()) && matches(comboCode(*cboGinko), koza.GinkoCD->Text())
           && matches(comboCode(*cboSiten), koza.SitenCD->Text())
           && matches(comboCode(*cboSeikyuGroup), ALine.SeikyuGroupNO->Text())
           && !(chkKekkaError->isVisibleTo(this) && chkKekkaError->isChecked()
                && ALine.KekkaCode->Text() == QLatin1String("0"));
}

void TfrmZXMain2::FillRow(int ARow, const TZUKofuriMeisai& ALine)
{
    const TZBRiyosyaKoza& koza = *ALine.RiyosyaKoza;
    // With an account kind other than these two, the kind, bank, branch and number cells stay
    // blank.
    const bool bank = koza.KozaKbn->Text() == QLatin1String("1");
    const bool post = koza.KozaKbn->Text() == QLatin1String("2");
    const TZUSeikyuKanriGroup* group = FSeikyuGroups->FindSeikyuGroup(ALine.SeikyuGroupNO->Number());
    // A line without a new code shows none.
    const QString code = sinkiCodeText(*ALine.SinkiCode);
    const QString sinki = code == QLatin1String("1")   ? QStringLiteral("第1回引落分")
                          : code == QLatin1String("2") ? QStringLiteral("変更分")
                          : code == QLatin1String("0") ? QStringLiteral("その他")
                                                       : QString();
    const QString format = FKofuri.GetSakuseiKbn();
    // The entries follow the order of Column. The result is filled only while the run's
    // KekkaJyotai is "2", and creation kinds "2" and "5" show no new code.
    const QString texts[cCount] = {
        QString(),
        ALine.Riyosya->RiyosyaID_D() + QStringLiteral("\n") + ALine.Riyosya->RiyosyaName(),
        bank ? QStringLiteral("銀行") : post ? QStringLiteral("郵便局") : QString(),
        bank ? ALine.V_GinkoName->Text() : QString(),
        bank ? ALine.V_SitenName->Text() : QString(),
        bank   ? syumokuMark(koza.YokinSyumoku->Text(), false) + koza.KozaNum->Text()
        : post ? koza.YucyoKigo_Kofuri->Text() + QStringLiteral(" - ") + koza.YucyoKozaNum_Kofuri->Text()
               : QString(),
        koza.KozaMeigi->Text(),
        group != nullptr ? group->SeikyuGroupName->Text() : QString(),
        ALine.GetSeikyusyoNOText(),
        format == QLatin1String("2") || format == QLatin1String("5") ? QString() : sinki,
        amountText(ALine.HikiotosiKingaku->Number()),
        FKofuri.KekkaJyotai->Text() == QLatin1String("2") ? ALine.KekkaCode->Text() : QString(),
        QString(),
        QString()};
    for (int column = 0; column < cCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        if (column == cKingaku)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (column == cKekka) {
            item->setTextAlignment(Qt::AlignCenter);
            // Only an existing result is coloured: "0" green, every other code red.
            if (!texts[column].isEmpty())
                item->setForeground(texts[column] == QLatin1String("0") ? QColor(0, 110, 0) : QColor(200, 0, 0));
        }
        if (column == cCheck) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // Every refill starts without ticks, so changing a filter or reading the run again
            // drops the ticks set before.
            item->setCheckState(Qt::Unchecked);
        }
        sdgMeisaiList->setItem(ARow, column, item);
    }
}

// Rebuilds the grid from the lines in memory and reads nothing from the database. Whoever changes
// stored data has to load the run before calling this.
void TfrmZXMain2::Reload()
{
    // The selection is kept by row number, not by line. After the last of 6 rows is deleted, 5 is
    // clamped to 4; at the first fill -1 becomes 0.
    const int keep = sdgMeisaiList->currentRow();
    FRows.clear();
    for (int index = 0; index < FKofuri.KofuriMeisaiList->Count(); ++index) {
        TZUKofuriMeisai* line = FKofuri.Meisai(index);
        if (RowVisible(*line))
            FRows.push_back(line);
    }
    sdgMeisaiList->setRowCount(static_cast<int>(FRows.size()));
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        FillRow(row, *FRows[row]);
    sdgMeisaiList->resizeRowsToContents();
    // With no rows the upper bound would be -1, below the lower bound 0, which std::clamp does not
    // allow.
    if (!FRows.empty())
        sdgMeisaiList->setCurrentCell(std::clamp(keep, 0, static_cast<int>(FRows.size()) - 1), cRiyosya);
    Totals();
    CommandRefresh();
}

// Without a filter the run's own totals show. With one, the listed lines come first and the run's
// total follows, so 3 lines out of 120 read "3／120".
void TfrmZXMain2::Totals()
{
    const QString runCount = amountText(FKofuri.V_GokeiKensu->Number());
    const QString runAmount = amountText(FKofuri.V_GokeiKingaku->Number());
    if (!AnyFilter()) {
        lblGokeiKensu->setText(runCount);
        lblGokeiKingaku->setText(runAmount);
        return;
    }
    // Summed in 64 bits so that many lines cannot overflow an int.
    qint64 amount = 0;
    for (const TZUKofuriMeisai* line : FRows)
        amount += line->HikiotosiKingaku->Number();
    lblGokeiKensu->setText(amountText(static_cast<qint64>(FRows.size())) + QStringLiteral("／") + runCount);
    lblGokeiKingaku->setText(amountText(amount) + QStringLiteral("／") + runAmount);
}

void TfrmZXMain2::CommandRefresh()
{
    const QString& progress = FKofuri.KofuriSincyokuJyokyo->Text();
    const bool beforeMedia = progress < QLatin1String(accounttransfer::progress::MediaWritten);
    // DeleteClick tests this button's state, so this line also decides whether a delete can happen
    // at all.
    btnDelete->setEnabled(beforeMedia);
    lblSetRiyosyaKoza->setVisible(beforeMedia);
    chkKekkaError->setVisible(progress >= QLatin1String(accounttransfer::progress::ResultsSet));
}

void TfrmZXMain2::cboKozaKbnZXChange()
{
    const bool bank = comboCode(*cboKozaKbn) == QLatin1String("1");
    {
        // Both combos are emptied silently so that the change ends in one Reload. They must be
        // emptied, not just disabled, because RowVisible reads their codes even while they are
        // locked. With the bank's signal blocked, cboGinkoZXChange does not run, so the branches
        // are cleared here too.
        const QSignalBlocker ginko(cboGinko);
        const QSignalBlocker siten(cboSiten);
        cboGinko->setCurrentIndex(0);
        cboSiten->clear();
        cboSiten->addItem(QString(), QString());
    }
    cboGinko->setEnabled(bank);
    cboSiten->setEnabled(bank);
    Reload();
}

void TfrmZXMain2::cboGinkoZXChange()
{
    // One TZBBank serves every choice: it is given the code and then loaded to get the branches of
    // that bank.
    FBank->BankCD->SetText(comboCode(*cboGinko));
    {
        const QSignalBlocker siten(cboSiten);
        cboSiten->clear();
        cboSiten->addItem(QString(), QString());
        // Without a bank nothing is read, and if the load fails only the blank entry remains, so
        // no branch of the previous bank is offered.
        if (!FBank->BankCD->Text().isEmpty() && FBank->LoadFromDB())
            for (int index = 0; index < FBank->SitenList->Count(); ++index) {
                const auto* branch = zx::zx_cast<TZBSiten>(FBank->SitenList->Items(index));
                cboSiten->addItem(branch->SitenCD->Text() + QLatin1Char(' ') + branch->SitenName->Text(),
                                  branch->SitenCD->Text());
            }
    }
    Reload();
}

void TfrmZXMain2::DeleteClick()
{
    TZUKofuriMeisai* line = SelectedMeisai();
    // The button's state is tested as well, so a call that does not come from the button keeps to
    // the same rule.
    if (line == nullptr || !btnDelete->isEnabled())
        return;
    if (!ZXR().MDelCheck())
        return;
    ZXR().PWaitOn();
    if (accounttransfer::DeleteKofuriMeisai(FKofuri, *line)) {
        // The run is read again because the delete changed only the database. line must not be
        // used after this point.
        FKofuri.KofuriMeisaiList->Clear();
        FKofuri.LoadFromDB();
        Reload();
    }
    // Reached after a failed delete as well, so the wait state switched on above always ends.
    ZXR().PWaitOff();
}

void TfrmZXMain2::EditClick()
{
    TZUKofuriMeisai* line = SelectedMeisai();
    if (line == nullptr)
        return;
    TfrmZXMain3 dialog;
    dialog.Open(*line, accounttransfer::MeisaiDialogParams(FKofuri, FMode));
    if (dialog.showModal() == ui::mrOk) {
        // The saved line is already in the run's list, so no new read is needed. The run's totals
        // are recalculated first because Reload shows them.
        FKofuri.CalcGokei();
        Reload();
    } else {
        // What the dialog changed in memory and did not save is read again.
        FKofuri.KofuriMeisaiList->Clear();
        FKofuri.LoadFromDB();
        Reload();
    }
}

void TfrmZXMain2::lblSetRiyosyaKozaClick()
{
    TZUKofuriMeisai* line = SelectedMeisai();
    if (line == nullptr) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        return;
    }
    if (!ZXR().MQuestion(QStringLiteral("利用者口座情報を再取込しますか？")))
        return;
    const accounttransfer::KozaReload result = accounttransfer::ReloadMeisaiKoza(FKofuri, *line);
    // Only a missing account gets a message here. Failed ends the command without one, and in both
    // cases the grid stays as it was because the line did not change.
    if (result == accounttransfer::KozaReload::NoAccount)
        ZXR().MWarning(QStringLiteral("利用者の口座が存在しません"));
    if (result != accounttransfer::KozaReload::Saved)
        return;
    // The names of the bank and branch follow the account.
    FKofuri.KofuriMeisaiList->Clear();
    FKofuri.LoadFromDB();
    Reload();
}

TZXPrinter& TfrmZXMain2::Printer() const
{
    // A printer set as FPrinterOverride goes before the form's own one.
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

void TfrmZXMain2::lblSeikyusyoPreClick()
{
    const TZUKofuriMeisai* line = SelectedMeisai();
    if (line == nullptr) {
        ZXR().MWarning(QStringLiteral("口座振替明細が選択されていません"));
        return;
    }
    // Invoice number 0 marks a line for an initial receivable, as the message says; there is no
    // invoice to load for it.
    if (line->SeikyuNO->Number() == 0) {
        ZXR().MWarning(QStringLiteral("初期未収金のため請求内容を表示できません"));
        return;
    }
    // Month, billing group, recipient and invoice number are set as the key before the load. If
    // nothing is found, the preview ends without changing FBatchPrint.
    auto invoice = std::make_unique<TZUSeikyusyo>();
    invoice->SeikyuTaisyoTuki->Assign(line->SeikyuTaisyoTuki);
    invoice->SeikyuGroupNO->Assign(line->SeikyuGroupNO);
    invoice->Riyosya->SetRiyosyaID(line->Riyosya->RiyosyaID());
    invoice->SeikyuNO->Assign(line->SeikyuNO);
    if (!invoice->LoadFromDB())
        return;
    FBatchPrint->SetPrinter(&Printer());
    FBatchPrint->SetSeikyuGroupList(FSeikyuGroups.get());
    // FBatchPrint is kept for the life of the form, so the entries of the previous preview are
    // cleared and the settings are made again each time.
    FBatchPrint->TaisyosyaClear();
    FBatchPrint->CSeikyuTaisyoTuki->Assign(line->SeikyuTaisyoTuki);
    FBatchPrint->CSeikyuGroupNO->Assign(line->SeikyuGroupNO);
    FBatchPrint->CIsHakkoStatusUpd->SetValue(false);
    FBatchPrint->CIsHikae->SetValue(false);
    FBatchPrint->CIsLoadDB->SetValue(true);
    FBatchPrint->AddSeikyusyo(*invoice, false);
    // Kept in the form so that the invoice outlives this method. Moving the pointer does not move
    // the object, so the one handed to AddSeikyusyo stays where it is.
    FPreviewInvoice = std::move(invoice);
    FBatchPrint->PreviewFirst();
}

void TfrmZXMain2::btnSeikyusyoHakkoClick()
{
    std::vector<TZUKofuriMeisai*> ticked;
    // Grid row and FRows index are the same, so the tick of a row leads straight to its line. Only
    // listed rows can be ticked; lines hidden by a filter are not printed.
    for (int row = 0; row < sdgMeisaiList->rowCount(); ++row)
        if (sdgMeisaiList->item(row, cCheck)->checkState() == Qt::Checked)
            ticked.push_back(FRows[row]);
    if (ticked.empty()) {
        ZXR().MWarning(QStringLiteral("口座振替明細が選択されていません"));
        return;
    }
    TZXModule& loader = ZXModuleRuntime().Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(kBatchPrintModule))
        return;
    // Owns the invoices whose addresses go into list. Declared before list, it is destroyed after
    // it, so list never holds a pointer to an invoice already gone.
    std::vector<std::unique_ptr<TZUSeikyusyo>> invoices;
    std::unique_ptr<TZXList> list = TZXList::CreateZXList(nullptr, TZXDataClass());
    for (const TZUKofuriMeisai* line : ticked) {
        auto invoice = std::make_unique<TZUSeikyusyo>();
        invoice->SeikyuTaisyoTuki->Assign(line->SeikyuTaisyoTuki);
        invoice->SeikyuGroupNO->Assign(line->SeikyuGroupNO);
        invoice->Riyosya->SetRiyosyaID(line->Riyosya->RiyosyaID());
        invoice->SeikyuNO->Assign(line->SeikyuNO);
        // An invoice that cannot be read is left out without a message, and the others still go to
        // the print module.
        if (invoice->LoadFromDB()) {
            list->AddRef(invoice.get());
            invoices.push_back(std::move(invoice));
        }
    }
    // The billing group chosen in the filter, empty when there is none, followed by the run's
    // month as yyyymm, such as "202404".
    loader.AddParamString(comboCode(*cboSeikyuGroup));
    loader.AddParamString(QString::number(FKofuri.Month()));
    loader.AddParamString(QStringLiteral("1"));
    loader.AddParamObject(list.get());
    loader.GetShowParam()->ShowMode = smExisting;
    loader.ShowForm(0, 2, FKofuri.ZXOpenKey());
    // The module is unloaded only after ShowForm has returned; list and the invoices live until
    // the end of this method and so outlast it.
    loader.UnloadModule();
}
