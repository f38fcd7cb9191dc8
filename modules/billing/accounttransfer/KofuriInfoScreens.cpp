/*
 * Shows and edits which recipient account pays by transfer into which account of a transfer group.
 * The contract list loads the lines of one chosen account, and from there a line is edited in a
 * small dialog or many accounts are added through a selection dialog. The dialogs work by
 * reference on objects of their caller and report through the modal result: the line editor saves
 * to the database itself, while the selection only trims the caller's list and leaves the saving
 * to it. Filters are written into the C fields of the list object before each load, so widgets,
 * criteria and grid stay in step.
 */
#include "modules/billing/accounttransfer/KofuriInfoScreens.h"
#include "modules/billing/accounttransfer/BankFilter.h"
#include "modules/billing/accounttransfer/ScreenParts.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/ZUKofuriInfo.h"

#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/business/recipients/ZBKazoku.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "plans/schedules/SelectionLists.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using accounttransfer::screen::ClosingButtons;
using accounttransfer::screen::closingButtons;
using accounttransfer::screen::grid;
using accounttransfer::screen::setRow;

// Codes other than 1 and 2 give an empty text, so the grid cell stays blank.
QString kozaKbnText(const TZBRiyosyaKoza& koza)
{
    return koza.KozaKbn->Text() == QLatin1String("1")   ? QStringLiteral("銀行")
           : koza.KozaKbn->Text() == QLatin1String("2") ? QStringLiteral("郵便局")
                                                        : QString();
}

// Only kind 1 is looked up. A post office account, or a bank code that the list does not hold,
// gives an empty name instead of an error.
QString bankName(const TZBRiyosyaKoza& koza, const TZBBankListView& banks)
{
    const TZBBank* bank = koza.KozaKbn->Text() == QLatin1String("1") ? banks.FindBank(koza.GinkoCD->Text()) : nullptr;
    return bank != nullptr ? bank->BankName->Text() : QString();
}

// The branch is searched by bank code and branch code together, so a branch code alone does not
// identify one here. Misses give an empty name, as in bankName.
QString branchName(const TZBRiyosyaKoza& koza, const TZBBankListView& banks)
{
    const TZBSiten* branch =
        koza.KozaKbn->Text() == QLatin1String("1") ? banks.FindSiten(koza.GinkoCD->Text(), koza.SitenCD->Text()) : nullptr;
    return branch != nullptr ? branch->SitenName->Text() : QString();
}

// The month a first show-parameter string names (yyyymm), this month when it is none.
int monthOrToday(int month)
{
    // Zero and negative numbers count as no month. A positive one is returned unchecked, so it
    // must already be a real yyyymm: the contract list splits it into year and month to build a
    // date.
    if (month > 0)
        return month;
    const QDate today = QDate::currentDate();
    // May 2024 gives 2024 * 100 + 5 = 202405.
    return today.year() * 100 + today.month();
}

} // namespace

namespace accounttransfer {

// The text depends on the kind of account: symbol and number for the post office, deposit mark and
// number for a bank, nothing for other kinds. ABankPart and ABanks matter only for a bank account.
QString KozaText(const TZBRiyosyaKoza& AKoza, const TZBBankListView& ABanks, bool ABankPart)
{
    if (AKoza.KozaKbn->Text() == QLatin1String("2"))
        return AKoza.YucyoKigo_Kofuri->Text() + QStringLiteral(" - ") + AKoza.YucyoKozaNum_Kofuri->Text();
    if (AKoza.KozaKbn->Text() != QLatin1String("1"))
        return QString();
    const QString& kind = AKoza.YokinSyumoku->Text();
    // An unlisted deposit type gives no mark, and the number then stands alone.
    const QString mark = kind == QLatin1String("1")   ? QStringLiteral("（普）")
                         : kind == QLatin1String("2") ? QStringLiteral("（当）")
                         : kind == QLatin1String("3") ? QStringLiteral("（納）")
                         : kind == QLatin1String("9") ? QStringLiteral("（他）")
                                                      : QString();
    // With the bank part, an ordinary account 1234567 reads "bank/branch （普）1234567". The slash
    // and the blank stay even when a name was not found. Grids with their own bank and branch
    // columns pass false.
    const QString bank = ABankPart ? bankName(AKoza, ABanks) + QStringLiteral("/") + branchName(AKoza, ABanks) + QLatin1Char(' ')
                                   : QString();
    return bank + mark + AKoza.KozaNum->Text();
}

} // namespace accounttransfer

// --- one contract -----------------------------------------------------------------------

TfrmRiyosyaKozaSet::TfrmRiyosyaKozaSet(TZUKofuriInfoRiyosya& ALine, int AMode, const TZBBankListView& ABanks,
                                       const TZXOpenKey* AKey, QWidget* AParent)
    : ui::Form(AParent), FLine(ALine), FMode(AMode), FBanks(ABanks), FKey(AKey),
      FRiyosya(std::make_unique<TZBRiyosyaB>()), FChosen(std::make_unique<TZXRiyosyaID>())
{
    setWindowTitle(QStringLiteral("利用者口座設定"));
    auto* form = new QFormLayout(this);
    btnRiyosyaSel = new TZXRiyosyaSel2(this);
    btnRiyosyaSel->setObjectName(QStringLiteral("btnRiyosyaSel"));
    btnRiyosyaSel->setMinimumWidth(260);
    form->addRow(QStringLiteral("利用者名"), btnRiyosyaSel);
    cboRiyosyaKoza = new QComboBox(this);
    lblRiyosyaKoza = new QPushButton(QStringLiteral("利用者口座"), this);
    lblRiyosyaKoza->setObjectName(QStringLiteral("lblRiyosyaKoza"));
    lblRiyosyaKoza->setFlat(true);
    lblRiyosyaKoza->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    form->addRow(lblRiyosyaKoza, cboRiyosyaKoza);
    slmTekiyoStartTuki = new QDateEdit(this);
    slmTekiyoStartTuki->setDisplayFormat(QStringLiteral("yyyy/MM"));
    form->addRow(QStringLiteral("適用開始月"), slmTekiyoStartTuki);
    chkTekiyoEnd = new QCheckBox(QStringLiteral("口座振替契約を停止する"), this);
    form->addRow(chkTekiyoEnd);
    edtBiko = new QLineEdit(this);
    form->addRow(QStringLiteral("備考"), edtBiko);
    auto* noteLabel = new QLabel(QStringLiteral("※有効な口座を設定する場合、当該利用者の他の有効な口座はすべて停止状態に設定されます"), this);
    noteLabel->setWordWrap(true);
    form->addRow(noteLabel);
    const ClosingButtons closing = closingButtons(this, QStringLiteral("OK"), QStringLiteral("キャンセル"));
    btnOK = closing.Accept;
    btnCancel = closing.Reject;
    form->addRow(closing.Row);

    // The selection button works on FChosen and not on the line, so choosing another recipient
    // leaves the line untouched until btnOKClick copies the choice over. FChosen has to be filled
    // before the button loads from it.
    FChosen->Assign(ALine.Riyosya);
    btnRiyosyaSel->SetRiyosyaID(FChosen.get());
    btnRiyosyaSel->ZXLoadFromClass();
    const TZXDate& start = *ALine.TekiyoKikan->FrDate();
    // A line without a start month shows the current one.
    slmTekiyoStartTuki->setDate(start.IsNull() ? QDate::currentDate() : rtl::toQDate(start.Date()));
    chkTekiyoEnd->setChecked(ALine.TekiyoEndKbn->Value());
    edtBiko->setText(ALine.Biko->Text());
    // In update mode the contract's recipient, account and start stay as they are.
    const bool update = FMode == 2;
    btnRiyosyaSel->SetZXReadOnly(update);
    cboRiyosyaKoza->setEnabled(!update);
    slmTekiyoStartTuki->setEnabled(!update);
    // The change handler is attached only below, so the accounts of the initial recipient are
    // filled by this direct call. FMode, FChosen and the combo box must be ready by now.
    RiyosyaChanged();

    btnRiyosyaSel->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { RiyosyaChanged(); };
    connect(lblRiyosyaKoza, &QPushButton::clicked, this, [this] { lblRiyosyaKozaClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

// Defined here because destroying a unique_ptr needs the complete type it points to.
TfrmRiyosyaKozaSet::~TfrmRiyosyaKozaSet() = default;

// Opens the chosen recipient in another module, where accounts can be added or changed, and
// rereads the accounts when that module ends with OK.
void TfrmRiyosyaKozaSet::lblRiyosyaKozaClick()
{
    const QString id = FChosen->RiyosyaID_D().trimmed();
    if (id.isEmpty()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        return;
    }
    // The integrated system edits recipients in its daily-work support program, the
    // stand-alone one in its recipient master.
    const bool integrated = billingdesk::IsSystemKind();
    // The caller's key is copied so that its other values go along, and only the recipient is
    // replaced. Without a caller's key a fresh one carries the recipient alone.
    TZXOpenKey key;
    if (FKey != nullptr)
        key.Assign(FKey);
    key.ZXRiyosyaID()->SetRiyosyaID(id);
    TZXModuleStart start;
    start.File = integrated ? QStringLiteral("日常業務支援\\ZB99920") : QStringLiteral("ZB010");
    start.FormIndex = 1;
    start.ShowValue = integrated ? 3 : 2;
    start.ShowMode = smExisting;  // the recipient opened for update
    // The start parameters hold only a pointer to the key, so the local key must live until
    // ZXStartModule has returned.
    start.Key = &key;
    start.Strings = QStringList{QStringLiteral("200")};
    const std::optional<TZXModuleAnswer> answer = ZXStartModule(ZXModuleRuntime(), start);
    // No answer from the module counts as a cancel, and the account list then stays as it is.
    const int result = answer ? answer->Result : ui::mrCancel;
    if (result == ui::mrOk)
        RiyosyaChanged();
}

// Refills the account box from the database for the recipient in FChosen. The box is cleared
// first, so with no recipient or a failed load it stays empty, and btnOKClick then refuses a new
// contract.
void TfrmRiyosyaKozaSet::RiyosyaChanged()
{
    cboRiyosyaKoza->clear();
    const QString id = FChosen->RiyosyaID_D().trimmed();
    if (id.isEmpty())
        return;
    // A new object for each load keeps accounts of the recipient chosen before out of the list.
    FRiyosya = std::make_unique<TZBRiyosyaB>();
    FRiyosya->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
    if (!FRiyosya->LoadFromDB())
        return;
    for (int index = 0; index < FRiyosya->RiyosyaKozaList->Count(); ++index) {
        // In update mode an account no longer in use must still be listed. Otherwise the search
        // below would miss the contract's own account, and the disabled box would show a different
        // one.
        const auto* koza = zx::zx_cast<TZBRiyosyaKoza>(FRiyosya->RiyosyaKozaList->Items(index));
        // A contract is made on a transfer account; a new one only on one in use.
        if (!koza->KofuriSiyoUmu->Value() || (FMode != 2 && koza->SiyoKbn->Text() != QLatin1String("2")))
            continue;
        const QString text = koza->KozaKbn->Text() == QLatin1String("2")
                                 ? QStringLiteral("郵便局   ") + koza->YucyoKigo_Kofuri->Text() + QLatin1Char('-')
                                       + koza->YucyoKozaNum_Kofuri->Text()
                                 : accounttransfer::KozaText(*koza, FBanks, true);
        // The account code travels as item data. The preselection below and btnOKClick both read
        // it, so the wording of the text can change freely.
        cboRiyosyaKoza->addItem(text, koza->RiyosyaKozaCD->Number());
    }
    // findData gives -1 when the line's account is not offered, as after a change of recipient.
    // The first account is then taken, if there is one.
    cboRiyosyaKoza->setCurrentIndex(cboRiyosyaKoza->findData(FLine.RiyosyaKoza->RiyosyaKozaCD->Number()));
    if (cboRiyosyaKoza->currentIndex() < 0 && cboRiyosyaKoza->count() > 0)
        cboRiyosyaKoza->setCurrentIndex(0);
}

// A new contract is checked and filled in completely, while an update goes straight to the stop
// flag and the remark, matching the fields the constructor leaves enabled. Each refusal returns
// without a modal result, so the dialog stays open with its input.
void TfrmRiyosyaKozaSet::btnOKClick()
{
    if (FMode != 2) {
        // A chosen recipient without a usable account is refused with the same warning as no
        // recipient at all.
        if (FChosen->RiyosyaID_D().trimmed().isEmpty() || cboRiyosyaKoza->currentIndex() < 0) {
            ZXR().MWarning(QStringLiteral("利用者を選択してください"));
            return;
        }
        // Recipient, account and start month go into the line before ExistsInfo is called on it. A
        // refusal further down leaves them there, which does not reach the contract list because
        // EditClick passes a line of its own.
        FLine.Riyosya->Assign(FChosen.get());
        FLine.RiyosyaKoza->RiyosyaKozaCD->SetNumber(cboRiyosyaKoza->currentData().toInt());
        // Only year and month count: any day in May 2024 is stored as 202405.
        const QDate start = slmTekiyoStartTuki->date();
        FLine.TekiyoKikan->FrDate()->SetAsYYYYMM(start.year() * 100 + start.month());
        FLine.TekiyoKikan->FrDate()->SetIsNull(false);
        // The answer has three states: no value when the lookup failed, true when the contract is
        // already there, false when it may be saved.
        const std::optional<bool> exists = FLine.ExistsInfo();
        if (!exists)
            return;  // the failed read is shown
        if (*exists) {
            ZXR().MWarning(QStringLiteral("選択された利用者の口座はすでに登録済みです"));
            return;
        }
    }
    FLine.TekiyoEndKbn->SetValue(chkTekiyoEnd->isChecked());
    FLine.Biko->SetText(edtBiko->text());
    // Only a completed save closes the dialog. After a failed one the user can press OK again
    // without retyping.
    if (!billing::inTransaction([this] { return FLine.SaveToDB(); }))
        return;
    setModalResult(ui::mrOk);
}

// --- the selection of accounts ----------------------------------------------------------

TfrmZXMain5::TfrmZXMain5(TZBRiyosyaBKozaListView& AView, const TZUKofuriInfo& AInfo, const TZBBankListView& ABanks,
                         QWidget* AParent)
    : ui::Form(AParent), FView(AView), FInfo(AInfo), FBanks(ABanks), FKikanList(std::make_unique<TZBServiceKikanM>())
{
    setWindowTitle(QStringLiteral("利用者口座一括追加"));
    resize(1100, 560);
    auto* layout = new QVBoxLayout(this);
    // The users of an organisation on the base day or within its month.
    auto* usage = new QHBoxLayout;
    cobServiceKikan = new QComboBox(this);
    // The blank first entry is what the box falls back to when the view's organisation is not in
    // the list, or when the organisations could not be loaded.
    cobServiceKikan->addItem(QString(), QString());
    if (FKikanList->LoadFromDB())
        for (int index = 0; index < FKikanList->Count(); ++index)
            cobServiceKikan->addItem(FKikanList->Item(index)->Name()->Text(), FKikanList->Item(index)->Code()->Text());
    // The organisation of the open key is only a default: one already set in the view wins.
    if (FView.CKikanCD->IsNull() && !FView.ZXOpenKey()->ZXKikanID()->IsNull())
        FView.CKikanCD->SetText(QString::number(FView.ZXOpenKey()->ZXKikanID()->KikanID()));
    // findData gives -1 for an unknown code, and max turns that into index 0.
    cobServiceKikan->setCurrentIndex(std::max(0, cobServiceKikan->findData(FView.CKikanCD->Text())));
    dtpKijyunbi = new QDateEdit(QDate::currentDate(), this);
    dtpKijyunbi->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dtpKijyunbi->setCalendarPopup(true);
    cobRiyoJyokyo = new QComboBox(this);
    cobRiyoJyokyo->addItem(QStringLiteral("当月利用・入所"), QStringLiteral("5"));
    cobRiyoJyokyo->addItem(QStringLiteral("利用中、入所中"), QStringLiteral("1"));
    if (!FView.CRiyoJyokyo->IsNull())
        cobRiyoJyokyo->setCurrentIndex(std::max(0, cobRiyoJyokyo->findData(FView.CRiyoJyokyo->Text())));
    const std::pair<const char*, QWidget*> usageWidgets[] = {
        {"サービス事業", cobServiceKikan}, {"基準日", dtpKijyunbi}, {"利用状況", cobRiyoJyokyo}};
    for (const auto& [caption, widget] : usageWidgets) {
        usage->addWidget(new QLabel(QString::fromUtf8(caption), this));
        usage->addWidget(widget);
    }
    usage->addStretch();
    layout->addLayout(usage);
    auto* filters = new QHBoxLayout;
    edtRiyosyaID = new QLineEdit(this);
    edtKana = new QLineEdit(this);
    cboKozaKbn = new QComboBox(this);
    cboKozaKbn->addItem(QString(), QString());
    cboKozaKbn->addItem(QStringLiteral("銀行"), QStringLiteral("1"));
    cboKozaKbn->addItem(QStringLiteral("郵便局"), QStringLiteral("2"));
    rgHyojiJun = new QComboBox(this);
    rgHyojiJun->addItem(QStringLiteral("フリガナ"), QStringLiteral("1"));
    rgHyojiJun->addItem(QStringLiteral("利用者ＩＤ"), QStringLiteral("2"));
    rgHyojiJun->addItem(QStringLiteral("口座区分"), QStringLiteral("3"));
    rgHyojiJun->setCurrentIndex(rgHyojiJun->findData(FView.CHyojiJyun->Text().isEmpty() ? QStringLiteral("1") : FView.CHyojiJyun->Text()));
    // The filter creates the bank and branch boxes itself, so it has to exist before the table
    // below picks them up for the layout.
    Banks = new accounttransfer::BankFilter(FBanks, this);
    const std::pair<const char*, QWidget*> widgets[] = {
        {"利用者ID", edtRiyosyaID}, {"ﾌﾘｶﾞﾅ", edtKana},           {"口座区分", cboKozaKbn},
        {"金融機関名", Banks->cboGinko}, {"支店名", Banks->cboSiten}, {"表示順", rgHyojiJun}};
    for (const auto& [caption, widget] : widgets) {
        filters->addWidget(new QLabel(QString::fromUtf8(caption), this));
        filters->addWidget(widget);
    }
    filters->addStretch();
    layout->addLayout(filters);
    sdgRiyosyaKozaList = grid(this,
                              {QString(), QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名"), QStringLiteral("口座区分"),
                               QStringLiteral("銀行名"), QStringLiteral("支店名"), QStringLiteral("口座番号"), QString()},
                              {40, 150, 130, 70, 165, 165, 140, 30});
    layout->addWidget(sdgRiyosyaKozaList, 1);
    auto* buttons = new QHBoxLayout;
    btnTuika = new QPushButton(QStringLiteral("追加"), this);
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    buttons->addWidget(btnTuika);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    // The first fill comes after all widgets exist, since Reload reads each filter, and before the
    // signals are connected, so presetting the boxes above does not cause extra loads.
    Reload();
    connect(cobServiceKikan, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(dtpKijyunbi, &QDateEdit::dateChanged, this, [this] { Reload(); });
    connect(cobRiyoJyokyo, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(edtRiyosyaID, &QLineEdit::editingFinished, this, [this] { Reload(); });
    connect(edtKana, &QLineEdit::editingFinished, this, [this] { Reload(); });
    // The kind goes to the bank filter first, because Reload takes the bank and branch codes from
    // it right afterwards.
    connect(cboKozaKbn, &QComboBox::currentIndexChanged, this, [this] {
        Banks->SetKozaKbn(cboKozaKbn->currentData().toString());
        Reload();
    });
    Banks->OnChanged = [this] { Reload(); };
    connect(rgHyojiJun, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(btnTuika, &QPushButton::clicked, this, [this] { btnTuikaClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

// Copies the widgets into the view's criteria, loads the accounts again and redraws. The tick
// boxes are made anew each time, so ticks set before a filter change are lost.
void TfrmZXMain5::Reload()
{
    // The edits finish their editing also when the closing list takes their focus: the
    // accounts chosen stay as they were left.
    if (modalResult() != ui::mrNone)
        return;
    FView.CKikanCD->SetText(cobServiceKikan->currentData().toString());
    FView.CKijyunbi->SetDate(rtl::fromQDate(dtpKijyunbi->date()));
    FView.CKijyunbi->SetIsNull(false);
    FView.CRiyoJyokyo->SetText(cobRiyoJyokyo->currentData().toString());
    FView.CRiyosyaID->SetText(edtRiyosyaID->text().trimmed());
    FView.CRiyosyaKana->SetText(edtKana->text().trimmed());
    FView.CKozaKbn->SetText(cboKozaKbn->currentData().toString());
    FView.CGinkoCD->SetText(Banks->BankCD());
    FView.CSitenCD->SetText(Banks->SitenCD());
    FView.CHyojiJyun->SetText(rgHyojiJun->currentData().toString());
    // FRows holds pointers into this list. Between here and the end of FillGrid they must not be
    // used.
    FView.RiyosyaKozaList->Clear();
    FView.LoadFromDB();
    // Runs whatever the load returned, so that grid and FRows always match what the list holds
    // now.
    FillGrid();
}

// Accounts already contracted are left out, so a grid row is not an index into the view's list. If
// index 1 of the list is contracted, row 1 shows index 2. FRows keeps the account behind each row,
// and other methods must go through it.
void TfrmZXMain5::FillGrid()
{
    FRows.clear();
    for (int index = 0; index < FView.RiyosyaKozaList->Count(); ++index) {
        TZBRiyosyaKoza* koza = FView.Koza(index);
        if (!Contracted(*koza))
            FRows.push_back(koza);
    }
    sdgRiyosyaKozaList->setRowCount(static_cast<int>(FRows.size()));
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row) {
        const TZBRiyosyaKoza& koza = *FRows[row];
        const TZXRiyosyaID& id = *koza.ZXOpenKey()->ZXRiyosyaID();
        setRow(*sdgRiyosyaKozaList, row,
               {QString::number(row + 1), id.RiyosyaID_D(), id.RiyosyaName(), kozaKbnText(koza), bankName(koza, FBanks),
                branchName(koza, FBanks), accounttransfer::KozaText(koza, FBanks, false), QString()});
        // The cell can be ticked but neither selected nor edited as text. setItem passes ownership
        // to the table and replaces the item the cell had.
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        sdgRiyosyaKozaList->setItem(row, 7, check);
    }
}

TfrmZXMain5::~TfrmZXMain5() = default;

// Recipient and account code must both match. The comparison uses RiyosyaID, not the RiyosyaID_D
// shown in the grid. The contracts come from the caller and are not reread while this dialog is
// open.
bool TfrmZXMain5::Contracted(const TZBRiyosyaKoza& AKoza) const
{
    const QString id = AKoza.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    for (int index = 0; index < FInfo.KofuriInfoRiyosyaList->Count(); ++index) {
        const TZUKofuriInfoRiyosya& line = *FInfo.Info(index);
        if (line.Riyosya->RiyosyaID() == id && line.RiyosyaKoza->RiyosyaKozaCD->Number() == AKoza.RiyosyaKozaCD->Number())
            return true;
    }
    return false;
}

// Gives null for a row outside the list, including the -1 a table reports when no row is current.
TZBRiyosyaKoza* TfrmZXMain5::KozaOfRow(int ARow) const
{
    return ARow >= 0 && ARow < static_cast<int>(FRows.size()) ? FRows[ARow] : nullptr;
}

// A row that has no tick cell is ignored.
void TfrmZXMain5::SetChecked(int ARow, bool AChecked)
{
    if (QTableWidgetItem* item = sdgRiyosyaKozaList->item(ARow, 7))
        item->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

void TfrmZXMain5::btnTuikaClick()
{
    // The accounts are collected by pointer, and the loop further down finds them again in the
    // view by identity. Each row has its tick cell from FillGrid, so the cell is read without a
    // null check.
    std::vector<TObject*> ticked;
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        if (sdgRiyosyaKozaList->item(row, 7)->checkState() == Qt::Checked)
            ticked.push_back(FRows[row]);
    if (ticked.empty()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        return;
    }
    if (!ZXR().MQuestion(QStringLiteral("選択された利用者を追加しますか？")))
        return;
    // The view keeps the ticked accounts that are not contracted yet.
    for (int index = FView.RiyosyaKozaList->Count() - 1; index >= 0; --index) {
        // The loop runs backwards because a deletion moves the later accounts up: after deleting
        // index 1, the old index 2 would be skipped going forwards. FRows may point to deleted
        // accounts after this, so the rows must not be used again.
        TObject* koza = FView.RiyosyaKozaList->Items(index);
        if (std::find(ticked.begin(), ticked.end(), koza) == ticked.end() || Contracted(*FView.Koza(index)))
            FView.RiyosyaKozaList->Delete(index);
    }
    // Set only after the trimming, as the caller takes each account left in the view for a chosen
    // one.
    setModalResult(ui::mrOk);
}

// --- the contract list ------------------------------------------------------------------

TfrmZXMain6::TfrmZXMain6(TZUKofuriInfo& AInfo, int AMonth, QWidget* AParent)
    : ui::Form(AParent)
    , FInfo(AInfo)
    , FMonth(monthOrToday(AMonth))
    , FGroup(std::make_unique<TZUKofuriGroup>())
    , FBanks(std::make_unique<TZBBankListView>())
{
    setWindowTitle(QStringLiteral("利用者契約口座"));
    resize(1100, 600);
    // Banks and branches are loaded first because the bank filter and the name columns work from
    // this one list, held by reference.
    FBanks->LoadFromDB();
    FBanks->LoadSitenAll();
    FGroup->KofuriGroupNO->SetNumber(FInfo.CKofuriGroupNO->Number());
    FGroup->LoadFromDB();
    FInfo.CSiteiTuki->SetAsYYYYMM(FMonth);
    FInfo.CSiteiTuki->SetIsNull(false);

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    cboTorihikisakiKoza = new QComboBox(this);
    // The entry with code 0 means no account: Reload then shows an empty list and RequireKoza
    // refuses to go on.
    cboTorihikisakiKoza->addItem(QString(), 0);
    for (int index = 0; index < FGroup->KofuriTorihikiKozaList->Count(); ++index) {
        const TZUKofuriTorihikiKoza* koza = FGroup->TorihikiKoza(index);
        cboTorihikisakiKoza->addItem(koza->KozaName->Text(), koza->TorihikiKozaCD->Number());
    }
    // A code the group does not have gives -1, which leaves no current entry.
    // currentData().toInt() is then 0, the same as the blank entry.
    cboTorihikisakiKoza->setCurrentIndex(
        FInfo.CTorihikiKozaCD->IsNull() ? 0 : cboTorihikisakiKoza->findData(FInfo.CTorihikiKozaCD->Number()));
    cboSiyoKbn = new QComboBox(this);
    cboSiyoKbn->addItem(QStringLiteral("すべて"), QStringLiteral("1"));
    cboSiyoKbn->addItem(QStringLiteral("有効な口座"), QStringLiteral("2"));
    edtRiyosyaID = new QLineEdit(this);
    edtKana = new QLineEdit(this);
    cboKozaKbn = new QComboBox(this);
    cboKozaKbn->addItem(QString(), QString());
    cboKozaKbn->addItem(QStringLiteral("銀行"), QStringLiteral("1"));
    cboKozaKbn->addItem(QStringLiteral("郵便局"), QStringLiteral("2"));
    // 202405 splits into year 202405 / 100 = 2024 and month 202405 % 100 = 5. The day is fixed to
    // the first.
    slmSiteiTuki = new QDateEdit(QDate(FMonth / 100, FMonth % 100, 1), this);
    slmSiteiTuki->setDisplayFormat(QStringLiteral("yyyy年MM月"));
    Banks = new accounttransfer::BankFilter(*FBanks, this);
    const std::pair<const char*, QWidget*> widgets[] = {
        {"取引先口座", cboTorihikisakiKoza}, {"", slmSiteiTuki},       {"抽出範囲", cboSiyoKbn},
        {"利用者ID", edtRiyosyaID},         {"ﾌﾘｶﾞﾅ", edtKana},        {"口座区分", cboKozaKbn},
        {"金融機関名", Banks->cboGinko},     {"支店名", Banks->cboSiten}};
    for (const auto& [caption, widget] : widgets) {
        filters->addWidget(new QLabel(QString::fromUtf8(caption), this));
        filters->addWidget(widget);
    }
    filters->addStretch();
    layout->addLayout(filters);
    // The customer number column has width 0 but keeps its place, so the contract state is column
    // 9, which Reload addresses by number.
    sdgKofuriInfoRiyosyaList = grid(this,
                                    {QString(), QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名"), QStringLiteral("口座区分"),
                                     QStringLiteral("銀行名"), QStringLiteral("支店名"), QStringLiteral("口座番号"),
                                     QStringLiteral("口座名義人"), QStringLiteral("顧客番号"), QStringLiteral("契約状況")},
                                    {40, 120, 120, 70, 120, 120, 110, 120, 0, 70});
    layout->addWidget(sdgKofuriInfoRiyosyaList, 1);
    auto* buttons = new QHBoxLayout;
    btnNew = new QPushButton(QStringLiteral("新規"), this);
    btnEdit = new QPushButton(QStringLiteral("変更"), this);
    btnDelete = new QPushButton(QStringLiteral("削除"), this);
    btnRiyosyaKozaTuika = new QPushButton(QStringLiteral("利用者口座一括追加"), this);
    Button1 = new QPushButton(QStringLiteral("利用者の契約口座をすべて削除"), this);
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    for (QPushButton* button : {btnNew, btnEdit, btnDelete, btnRiyosyaKozaTuika, Button1})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(cboTorihikisakiKoza, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(cboSiyoKbn, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    connect(edtRiyosyaID, &QLineEdit::editingFinished, this, [this] { Reload(); });
    connect(edtKana, &QLineEdit::editingFinished, this, [this] { Reload(); });
    connect(cboKozaKbn, &QComboBox::currentIndexChanged, this, [this] {
        Banks->SetKozaKbn(cboKozaKbn->currentData().toString());
        Reload();
    });
    Banks->OnChanged = [this] { Reload(); };
    // FMonth is more than a filter: it is also the start month given to new contracts, both single
    // and added in bulk.
    connect(slmSiteiTuki, &QDateEdit::dateChanged, this, [this](const QDate& month) {
        FMonth = month.year() * 100 + month.month();
        Reload();
    });
    connect(btnNew, &QPushButton::clicked, this, [this] { EditClick(1); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { EditClick(2); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(btnRiyosyaKozaTuika, &QPushButton::clicked, this, [this] { btnRiyosyaKozaTuikaClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Closing reports OK because each change was already saved when it was made, so there is
    // nothing left to cancel.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
    Reload();
}

TfrmZXMain6::~TfrmZXMain6() = default;

// Reload draws one row for each line in list order, so row and index agree here. The pointer
// belongs to the current list and must not be kept across a Reload, which clears it.
TZUKofuriInfoRiyosya* TfrmZXMain6::InfoOfRow(int ARow) const
{
    return ARow >= 0 && ARow < FInfo.KofuriInfoRiyosyaList->Count() ? FInfo.Info(ARow) : nullptr;
}

// Writes the filters into FInfo, loads the contracts and redraws the grid. It runs after each
// filter change and after each change to the contracts, so the grid shows the stored state.
void TfrmZXMain6::Reload()
{
    const int koza = cboTorihikisakiKoza->currentData().toInt();
    // Without a chosen account the criterion is cleared rather than set to 0, so the field is
    // null. The constructor and the bulk adding use this same field.
    if (koza > 0)
        FInfo.CTorihikiKozaCD->SetNumber(koza);
    else
        FInfo.CTorihikiKozaCD->Clear();
    FInfo.CSiteiTukiYukoUmu->SetText(cboSiyoKbn->currentData().toString());
    FInfo.CRiyosyaID->SetText(edtRiyosyaID->text());
    FInfo.CRiyosyaKana->SetText(edtKana->text());
    FInfo.CKozaKbn->SetText(cboKozaKbn->currentData().toString());
    FInfo.CGinkoCD->SetText(Banks->BankCD());
    FInfo.CSitenCD->SetText(Banks->SitenCD());
    FInfo.CSiteiTuki->SetAsYYYYMM(FMonth);
    FInfo.CSiteiTuki->SetIsNull(false);
    FInfo.KofuriInfoRiyosyaList->Clear();
    // With no account nothing is loaded, and the list cleared above gives an empty grid instead of
    // the contracts of all accounts.
    if (koza > 0)
        FInfo.LoadFromDB();
    const int count = FInfo.KofuriInfoRiyosyaList->Count();
    sdgKofuriInfoRiyosyaList->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TZUKofuriInfoRiyosya& line = *FInfo.Info(row);
        const TZBRiyosyaKoza& account = *line.RiyosyaKoza;
        setRow(*sdgKofuriInfoRiyosyaList, row,
               {QString::number(row + 1), line.Riyosya->RiyosyaID_D(), line.Riyosya->RiyosyaName(), kozaKbnText(account),
                bankName(account, *FBanks), branchName(account, *FBanks), accounttransfer::KozaText(account, *FBanks, false),
                account.KozaMeigi->Text(), account.KokyakuNum->Text(),
                line.TekiyoEndKbn->Value() ? QStringLiteral("停止中") : QStringLiteral("有効")});
        sdgKofuriInfoRiyosyaList->item(row, 9)->setTextAlignment(Qt::AlignCenter);
    }
}

// Guards the actions that need an account. A change of the box runs Reload at once, so when this
// passes, FInfo.CTorihikiKozaCD holds the same account.
bool TfrmZXMain6::RequireKoza()
{
    if (cboTorihikisakiKoza->currentData().toInt() > 0)
        return true;
    ZXR().MWarning(QStringLiteral("取引先口座を選択してください"));
    return false;
}

// Mode 1 creates a contract and mode 2 changes the selected one, where a missing selection ends
// the call silently.
void TfrmZXMain6::EditClick(int AMode)
{
    if (!RequireKoza())
        return;
    TZUKofuriInfoRiyosya* selected = InfoOfRow(sdgKofuriInfoRiyosyaList->currentRow());
    if (AMode != 1 && selected == nullptr)
        return;
    // The dialog edits this separate line, so a cancel leaves the listed contract as it was. After
    // OK the list is read again instead of copying the line back.
    TZUKofuriInfoRiyosya line;
    if (AMode == 1) {
        // Group, account and start month come from the list's current state. The recipient and his
        // account are chosen in the dialog, which may also change the month.
        line.KofuriGroupNO->Assign(FInfo.CKofuriGroupNO);
        line.TorihikiKozaCD->Assign(FInfo.CTorihikiKozaCD);
        line.TekiyoKikan->FrDate()->SetAsYYYYMM(FMonth);
        line.TekiyoKikan->FrDate()->SetIsNull(false);
    } else {
        line.Assign(selected);
    }
    TfrmRiyosyaKozaSet dialog(line, AMode, *FBanks, FInfo.ZXOpenKey());
    if (dialog.showModal() == ui::mrOk)
        Reload();
}

void TfrmZXMain6::DeleteClick()
{
    TZUKofuriInfoRiyosya* selected = InfoOfRow(sdgKofuriInfoRiyosyaList->currentRow());
    // The order matters: a contract that fails DeleteCheck is turned down before the user is asked
    // to confirm. RequireKoza is not needed, because without an account the list is empty and
    // nothing is selected.
    if (selected == nullptr || !selected->DeleteCheck() || !ZXR().MDelCheck())
        return;
    if (billing::inTransaction([&] { return selected->DeleteRecord(); }))
        Reload();
}

// Offers the accounts in use that have no contract yet, and then makes a contract starting in
// FMonth for each one chosen.
void TfrmZXMain6::btnRiyosyaKozaTuikaClick()
{
    if (!RequireKoza())
        return;
    // Every contract of the account, whatever the filters, decides what is offered.
    TZUKofuriInfo contracted;
    contracted.CKofuriGroupNO->Assign(FInfo.CKofuriGroupNO);
    contracted.CTorihikiKozaCD->Assign(FInfo.CTorihikiKozaCD);
    // Going on after a failed load would mean an empty contract list, and accounts already
    // contracted would be offered again.
    if (!contracted.LoadFromDB())
        return;
    TZBRiyosyaBKozaListView accounts;
    // The selection dialog clears this list and loads it again with its own filters. The key and
    // CSiyoKbn keep their values through that, as its Reload does not write them, so the offer
    // stays limited to code 2, the same code RiyosyaChanged asks of an account for a new contract.
    accounts.ZXOpenKey()->Assign(FInfo.ZXOpenKey());
    accounts.CSiyoKbn->SetText(QStringLiteral("2"));
    accounts.CHyojiJyun->SetText(QStringLiteral("1"));
    if (!accounts.LoadFromDB())
        return;
    // The dialog holds references to all three objects. After OK, accounts contains just the
    // ticked entries.
    TfrmZXMain5 selection(accounts, contracted, *FBanks);
    if (selection.showModal() != ui::mrOk)
        return;
    // Each account is a contract of its own: one that cannot be saved leaves the others.
    for (int index = 0; index < accounts.RiyosyaKozaList->Count(); ++index) {
        const TZBRiyosyaKoza& koza = *accounts.Koza(index);
        // Switched on and off within each pass, and the break comes after the switching off, so
        // the wait state does not outlast the loop.
        ZXR().PWaitOn();
        // A fresh line for each account, so nothing of the previous contract carries over.
        TZUKofuriInfoRiyosya line;
        line.KofuriGroupNO->Assign(FInfo.CKofuriGroupNO);
        line.TorihikiKozaCD->Assign(FInfo.CTorihikiKozaCD);
        line.Riyosya->SetRiyosyaID(koza.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        line.RiyosyaKoza->RiyosyaKozaCD->SetNumber(koza.RiyosyaKozaCD->Number());
        line.TekiyoKikan->FrDate()->SetAsYYYYMM(FMonth);
        line.TekiyoKikan->FrDate()->SetIsNull(false);
        // An account contracted meanwhile is not contracted twice; one that cannot be
        // looked up (shown) ends the pass.
        const std::optional<bool> exists = line.ExistsInfo();
        // Of five accounts, if the third already has a contract, the other four are still tried.
        // If the lookup of the third fails, the first two stay as saved, and the fourth and fifth
        // are not tried.
        if (exists && !*exists)
            billing::inTransaction([&] { return line.SaveToDB(); });
        ZXR().PWaitOff();
        if (!exists)
            break;
    }
    // Runs also after a pass that ended early, to show the contracts saved until then.
    Reload();
}

void TfrmZXMain6::Button1Click()
{
    if (!RequireKoza())
        return;
    // Two confirmations must both be given, and a refusal of the first skips the second. The text
    // tells the user that contracts for which transfer data was created are kept.
    if (!ZXR().MWarningQuestion(QStringLiteral("当該取引口座の利用者契約口座はすべて削除されます。\r\n削除処理を続行してよろしいですか？\r\n\r\n"
                                               "※口座振替データが作成された利用者契約口座は削除されません"))
        || !ZXR().MDelCheckDefNO())
        return;
    // Works on FInfo, whose group and account were set by the constructor and Reload. The list is
    // read again only when the deletion succeeded.
    if (billing::inTransaction([this] { return FInfo.DeleteMisiyoInfo(); }))
        Reload();
}
