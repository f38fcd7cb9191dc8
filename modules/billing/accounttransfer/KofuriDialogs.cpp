/*
 * Holds the format rules and the three dialogs that collect the settings of a transfer run before
 * it is taken in, written to media or posted as payments. Open must come first: it keeps a pointer
 * to the caller's run, so the run has to live as long as the dialog uses it, and fills the
 * controls from it. The run button copies the choices back into the run and ends the dialog with
 * result 1, while closing ends it with mrCancel. The dialogs only prepare the run; they do no
 * import, output or posting themselves.
 */
#include "modules/billing/accounttransfer/KofuriDialogs.h"

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/TransferRows.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/edits/ZXSelMonth.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace accounttransfer {

// The two formats that take no 新規コード and have a re-transfer date instead. TfrmTorikomi hides its
// code combo for them, and TfrmBaitaiOutput shows the 再振替日 row and checks it.
bool IsYucyoSinkiFormat(const QString& ASakuseiKbn)
{
    return ASakuseiKbn == QLatin1String(format::PostOffice2) || ASakuseiKbn == QLatin1String(format::Yucho);
}

// For these formats the import is refused while the code is blank. A format in neither this list
// nor IsYucyoSinkiFormat shows the combo but may leave it blank.
bool IsSinkiCodeRequired(const QString& ASakuseiKbn)
{
    return ASakuseiKbn == QLatin1String(format::Zengin) || ASakuseiKbn == QLatin1String(format::ZenginPiyo);
}

// The item data is the code that gets stored. The blank item has to stay first, because selectData
// falls back to index 0 and that must mean "no code".
void FillSinkiCodes(QComboBox& ACombo)
{
    ACombo.clear();
    ACombo.addItem(QString(), QString());
    ACombo.addItem(QStringLiteral("0 その他"), QStringLiteral("0"));
    ACombo.addItem(QStringLiteral("1 第1回引落分"), QStringLiteral("1"));
    ACombo.addItem(QStringLiteral("2 変更分"), QStringLiteral("2"));
}

} // namespace accounttransfer

namespace {

using namespace accounttransfer;

// The 実行 and 閉じる buttons at the foot of a dialog.
void addButtons(ui::Form& AForm, QVBoxLayout& ALayout, QPushButton*& ASave, QPushButton*& AClose)
{
    // Only the close button is connected here. Each dialog connects ASave itself, since its own
    // checks and copying have to run before a result is set.
    ASave = new QPushButton(QStringLiteral("実行"), &AForm);
    ASave->setObjectName(QStringLiteral("btnSave"));
    AClose = new QPushButton(QStringLiteral("閉じる"), &AForm);
    AClose->setObjectName(QStringLiteral("btnClose"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ASave);
    row->addWidget(AClose);
    ALayout.addLayout(row);
    QObject::connect(AClose, &QPushButton::clicked, &AForm, [&AForm] { AForm.setModalResult(ui::mrCancel); });
}

// A date that may be left unset: a box to tick and the date beside it.
QHBoxLayout* optionalDate(QWidget& AParent, QCheckBox*& ACheck, QDateEdit*& ADate)
{
    ACheck = new QCheckBox(&AParent);
    ADate = new QDateEdit(&AParent);
    ADate->setDisplayFormat(QStringLiteral("yyyy年MM月dd日"));
    ADate->setCalendarPopup(true);
    auto* row = new QHBoxLayout;
    row->addWidget(ACheck);
    row->addWidget(ADate, 1);
    // Ticking the box opens the date only if showDate has allowed editing. The "allowed" property
    // carries that permission, as the handler sees nothing but the tick.
    QObject::connect(ACheck, &QCheckBox::toggled, ADate, [ADate](bool on) { ADate->setEnabled(on && ADate->property("allowed").toBool()); });
    return row;
}

// Shows the date, or, when it is not set, offers the day and leaves the box unticked.
void showDate(QCheckBox& ACheck, QDateEdit& ADate, const TZXDate& AValue, rtl::TDateTime AOffered, bool AEnabled)
{
    // The property is set before setChecked, whose toggled signal makes the handler read it.
    ADate.setProperty("allowed", AEnabled);
    ADate.setDate(rtl::toQDate(AValue.IsNull() ? AOffered : AValue.Date()));
    ACheck.setChecked(!AValue.IsNull());
    ACheck.setEnabled(AEnabled);
    // Set directly as well, because setChecked emits nothing when the tick does not change: a box
    // that was already unticked would leave the date as usable as it was before.
    ADate.setEnabled(AEnabled && !AValue.IsNull());
}

// The tick decides, not the day on show: a day that showDate merely offered beside an unticked box
// is not stored, and the value is cleared.
void takeDate(const QCheckBox& ACheck, const QDateEdit& ADate, TZXDate& AValue)
{
    if (ACheck.isChecked())
        AValue.SetDate(rtl::fromQDate(ADate.date()));
    else
        AValue.Clear();
}

// A value that is not in the list selects the first item. In cboOutPutTani, for example, a first
// output has no item "0", so a setting of "0" comes up as "1", 同一利用者で集約する.
void selectData(QComboBox& ACombo, const QString& AValue)
{
    const int index = ACombo.findData(AValue);
    ACombo.setCurrentIndex(index >= 0 ? index : 0);
}

// Whether an earlier run of the account is not confirmed yet; none when the read fails.
std::optional<bool> earlierUnconfirmed(const TZUKofuri& AKofuri)
{
    // The limit is the month before the run's, so that the run itself does not count: a run for
    // April asks with March.
    TZXDate previous;
    setMonth(previous, billing::addMonths(AKofuri.Month(), -1));
    return AKofuri.ExistsKakuteiKbnUntil(QStringLiteral("1"), previous);
}

} // namespace

// ---- TfrmTorikomi -------------------------------------------------------------------------

TfrmTorikomi::TfrmTorikomi(QWidget* AParent) : ui::Form(AParent)
{
    setObjectName(QStringLiteral("frmTorikomi"));
    setCaption(QStringLiteral("口座振替データ取込"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboSinkiCode = new QComboBox(this);
    cboSinkiCode->setObjectName(QStringLiteral("cboSinkiCode"));
    FillSinkiCodes(*cboSinkiCode);
    form->addRow(QStringLiteral("新規コード"), cboSinkiCode);
    chkFunobun = new QCheckBox(QStringLiteral("振替不能分を取込む"), this);
    chkFunobun->setObjectName(QStringLiteral("chkFunobun"));
    form->addRow(QString(), chkFunobun);
    layout->addLayout(form);
    addButtons(*this, *layout, btnSave, btnClose);
    connect(btnSave, &QPushButton::clicked, this, &TfrmTorikomi::btnSaveClick);
}

// Answers false when the earlier runs could not be read. The controls are filled all the same, so
// the caller decides whether to show the dialog.
bool TfrmTorikomi::Open(TZUKofuri& AKofuri)
{
    FKofuri = &AKofuri;
    const bool yucyo = IsYucyoSinkiFormat(AKofuri.KofuriTorihikiKoza->SakuseiKbn->Text());
    cboSinkiCode->setVisible(!yucyo);
    // The caption is a widget of its own, so hiding the combo alone would leave 新規コード standing in
    // an empty row. The layout is looked up because the dialog keeps no pointer to it.
    if (auto* form = findChild<QFormLayout*>())
        if (QWidget* label = form->labelForField(cboSinkiCode))
            label->setVisible(!yucyo);
    selectData(*cboSinkiCode, AKofuri.T_SinkiCode->IsNull() ? QString() : AKofuri.T_SinkiCode->Text());
    // Both flags start from false at each opening, so a choice made in an earlier import of the
    // same run is not carried over.
    AKofuri.T_Funobun->SetValue(false);
    AKofuri.T_SyokiMisyukin->SetValue(false);
    chkFunobun->setChecked(false);
    const std::optional<bool> unconfirmed = earlierUnconfirmed(AKofuri);
    // Not known is not "all confirmed": the failed lines stay out of reach.
    chkFunobun->setEnabled(unconfirmed.has_value() && !*unconfirmed);
    return unconfirmed.has_value();
}

bool TfrmTorikomi::ZXFormSetCheck()
{
    if (FKofuri == nullptr)
        return false;
    if (IsSinkiCodeRequired(FKofuri->KofuriTorihikiKoza->SakuseiKbn->Text()) && cboSinkiCode->currentData().toString().isEmpty()) {
        ZXR().MWarning(QStringLiteral("新規コードを選択してください"));
        cboSinkiCode->setFocus();
        return false;
    }
    return true;
}

void TfrmTorikomi::btnSaveClick()
{
    if (!ZXFormSetCheck())
        return;
    FKofuri->T_Funobun->SetValue(chkFunobun->isEnabled() && chkFunobun->isChecked());
    // For the post-office formats the hidden combo may still hold the code that Open selected, so
    // a hidden combo counts as no code. isHidden asks about this widget alone, whereas isVisible
    // would also be false while the dialog itself is not shown.
    const QString code = cboSinkiCode->isHidden() ? QString() : cboSinkiCode->currentData().toString();
    // No code is stored as null and not as 0, because "0" is a real choice, その他.
    if (code.isEmpty())
        FKofuri->T_SinkiCode->Clear();
    else
        FKofuri->T_SinkiCode->SetNumberText(code);
    setModalResult(1);
}

// ---- TfrmBaitaiOutput ---------------------------------------------------------------------

TfrmBaitaiOutput::TfrmBaitaiOutput(QWidget* AParent) : ui::Form(AParent)
{
    setObjectName(QStringLiteral("frmBaitaiOutput"));
    setCaption(QStringLiteral("口座振替ﾃﾞｰﾀ　《媒体出力》"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblSakuseiKbn = new QLabel(this);
    lblSakuseiKbn->setObjectName(QStringLiteral("lblSakuseiKbn"));
    form->addRow(QStringLiteral("出力形式:"), lblSakuseiKbn);
    lblOutPutMeisaiOrder = new QLabel(QStringLiteral("①利用者ｶﾅ ②利用者ID ③引落金額（降順）"), this);
    lblOutPutMeisaiOrder->setObjectName(QStringLiteral("lblOutPutMeisaiOrder"));
    form->addRow(QStringLiteral("明細並び順:"), lblOutPutMeisaiOrder);
    form->addRow(QStringLiteral("振替日"), optionalDate(*this, chkHikiotosiDate, dtpHikiotosiDate));
    dtpHikiotosiDate->setObjectName(QStringLiteral("dtpHikiotosiDate"));
    // This is row 3 of the form counted from 0, after 出力形式, 明細並び順 and 振替日. Open shows or hides it
    // by that number, so a row inserted above it means changing the number there too.
    form->addRow(QStringLiteral("再振替日"), optionalDate(*this, chkSaiFurikaeDate, dtpSaiFurikaeDate));
    dtpSaiFurikaeDate->setObjectName(QStringLiteral("dtpSaiFurikaeDate"));
    cboOutPutTani = new QComboBox(this);
    cboOutPutTani->setObjectName(QStringLiteral("cboOutPutTani"));
    form->addRow(QStringLiteral("明細集約方法"), cboOutPutTani);
    edtFileSyuturyokuSaki = new QLineEdit(this);
    edtFileSyuturyokuSaki->setObjectName(QStringLiteral("edtFileSyuturyokuSaki"));
    btnSansyo = new QPushButton(QStringLiteral("参照"), this);
    auto* folder = new QHBoxLayout;
    folder->addWidget(edtFileSyuturyokuSaki, 1);
    folder->addWidget(btnSansyo);
    form->addRow(QStringLiteral("ファイル出力先"), folder);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    form->addRow(QStringLiteral("ファイル名"), edtFileName);
    layout->addLayout(form);
    addButtons(*this, *layout, btnSave, btnClose);
    connect(btnSave, &QPushButton::clicked, this, &TfrmBaitaiOutput::btnSaveClick);
    connect(btnSansyo, &QPushButton::clicked, this, &TfrmBaitaiOutput::btnSansyoClick);
}

void TfrmBaitaiOutput::Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup, TransferMediaOutput& AOutput)
{
    FKofuri = &AKofuri;
    FOutput = &AOutput;
    const TZUKofuriTorihikiKoza& koza = *AKofuri.KofuriTorihikiKoza;
    // The re-transfer setting comes from the group's account with the same code, not from the
    // run's own copy. If the group has no such account the setting is empty, and neither question
    // about it in ZXFormSetCheck is asked.
    const TZUKofuriTorihikiKoza* found = AGroup.FindTorihikiKoza(AKofuri.TorihikiKozaCD->Number());
    FYucyoSaiFurikae = found != nullptr ? found->YucyoSaiFurikae->Text() : QString();
    // Progress codes are compared as text, so this relies on their sorting in the order of the
    // work. Whatever sorts before MediaWritten counts as a first output; ZXFormSetCheck and
    // SaveToRun apply the same test.
    const bool firstOutput = AKofuri.KofuriSincyokuJyokyo->Text() < QLatin1String(progress::MediaWritten);
    // A re-transfer is done: the date stands out.
    dtpSaiFurikaeDate->setStyleSheet(FYucyoSaiFurikae == QLatin1String("2") ? QStringLiteral("background-color: #FFDDDD;") : QString());
    const QString current = AKofuri.GetSakuseiKbn();
    const bool yucyo = IsYucyoSinkiFormat(current);
    // The re-transfer date belongs to the post-office formats only.
    if (auto* form = findChild<QFormLayout*>())
        form->setRowVisible(3, yucyo);
    lblSakuseiKbn->setText(GetSakuseiKbnFullName(koza.SakuseiKbn->Text()));

    cboOutPutTani->clear();
    cboOutPutTani->addItem(QStringLiteral("同一利用者で集約する"), QStringLiteral("1"));
    cboOutPutTani->addItem(QStringLiteral("同一口座で集約する"), QStringLiteral("2"));
    cboOutPutTani->addItem(QStringLiteral("集約しない"), QStringLiteral("3"));
    // "0" is listed for a repeated output only, so that a run recorded with it can be shown as it
    // is. ZXFormSetCheck then refuses to go on with it.
    if (!firstOutput)
        cboOutPutTani->addItem(QStringLiteral("集約しない*"), QStringLiteral("0"));
    // A first output starts from the account's settings; a repeated one keeps what was
    // recorded.
    if (firstOutput) {
        // Copied before selectData and the switch below, which show the run's values. Both reach
        // the run at the opening, not when 実行 is pressed.
        AKofuri.OutPut_Tani->SetText(koza.OutPutTani->Text());
        AKofuri.OutPutMeisaiOrder->Assign(koza.OutPutMeisaiOrder);
    }
    selectData(*cboOutPutTani, AKofuri.OutPut_Tani->Text());
    cboOutPutTani->setEnabled(firstOutput);
    // Any other number leaves the label as it was; at a first opening that is the constructor's
    // text, the same as for 1.
    switch (AKofuri.OutPutMeisaiOrder->Number()) {
    case 1:
        lblOutPutMeisaiOrder->setText(QStringLiteral("①利用者ｶﾅ ②利用者ID ③引落金額（降順）"));
        break;
    case 2:
        lblOutPutMeisaiOrder->setText(QStringLiteral("①顧客番号 ②利用者ｶﾅ ③利用者ID ④引落金額（降順）"));
        break;
    default:
        break;
    }

    // A remembered folder replaces the one in the run; with none remembered, the run's own folder
    // is offered.
    const QString remembered = AOutput.RememberedFolder();
    if (!remembered.isEmpty())
        AKofuri.T_FileSyuturyokuSaki->SetText(remembered);
    edtFileSyuturyokuSaki->setText(AKofuri.T_FileSyuturyokuSaki->Text());
    // The file name starts from the account's setting at each opening, so a name typed in an
    // earlier opening is not offered again.
    AKofuri.T_FileName->SetText(koza.FileName->Text());
    edtFileName->setText(AKofuri.T_FileName->Text());

    // The day offered for an unset date is worked out from the month after the run's: for a run
    // month of 2024-04-01, DGetLastDate is given 2024-05-01.
    const rtl::TDateTime offered = ZXR().DGetLastDate(rtl::fromQDate(rtl::toQDate(AKofuri.KofuriSyoriNentuki->Date()).addMonths(1)));
    // Both dates can be edited for a first output only; a repeated one shows the recorded dates
    // locked, and SaveToRun leaves them alone.
    showDate(*chkHikiotosiDate, *dtpHikiotosiDate, *AKofuri.FurikaeDate, offered, firstOutput);
    showDate(*chkSaiFurikaeDate, *dtpSaiFurikaeDate, *AKofuri.SaiFurikaeDate, offered, firstOutput);
}

// The checks run from outright refusals to questions the person may answer with yes. Each refusal
// puts the focus on the control concerned and answers false, which keeps the dialog open.
bool TfrmBaitaiOutput::ZXFormSetCheck()
{
    if (FKofuri == nullptr)
        return false;
    if (cboOutPutTani->currentData().toString() == QLatin1String("0")) {
        ZXR().MWarning(QStringLiteral("Build28以前のバージョンで媒体出力を行っているため") + QStringLiteral("\r\n")
                       + QStringLiteral("この処理を実行できません。") + QStringLiteral("\r\n")
                       + QStringLiteral("媒体出力を取消後、再度実行してください。"));
        // The aggregation combo is disabled for a repeated output and the person cannot correct
        // the value here, so the focus goes to 閉じる.
        btnClose->setFocus();
        return false;
    }
    // A run without detail lines passes without a debit date.
    if (FKofuri->KofuriMeisaiList->Count() > 0 && !chkHikiotosiDate->isChecked()) {
        ZXR().MWarning(QStringLiteral("振替日を設定してください"));
        dtpHikiotosiDate->setFocus();
        return false;
    }
    const bool firstOutput = FKofuri->KofuriSincyokuJyokyo->Text() < QLatin1String(progress::MediaWritten);
    // The re-transfer date is checked for a first output only, since it is locked afterwards and
    // could not be corrected here.
    if (IsYucyoSinkiFormat(FKofuri->KofuriTorihikiKoza->SakuseiKbn->Text()) && firstOutput) {
        const bool saiSet = chkSaiFurikaeDate->isChecked();
        // Setting "2" expects a re-transfer date and "1" expects none. A mismatch is a question,
        // not a refusal: with "2" and an unticked box, yes goes on to the next check and no
        // returns to the date.
        if (FYucyoSaiFurikae == QLatin1String("2") && !saiSet
            && !ZXR().MWarningQuestion(QStringLiteral("取引先口座マスタで「再振替を行う」設定がされていますが再振替日が未設定です。")
                                       + QStringLiteral("\r\n") + QStringLiteral("処理を続行してもよろしいですか？"))) {
            dtpSaiFurikaeDate->setFocus();
            return false;
        }
        if (FYucyoSaiFurikae == QLatin1String("1") && saiSet
            && !ZXR().MWarningQuestion(QStringLiteral("取引先口座マスタで「再振替を行わない」設定がされていますが再振替日が設定されています。")
                                       + QStringLiteral("\r\n") + QStringLiteral("処理を続行してもよろしいですか？"))) {
            dtpSaiFurikaeDate->setFocus();
            return false;
        }
        // Compared only when both boxes are ticked. Two unset dates are offered the same day, and
        // would otherwise be refused as equal.
        if (saiSet && chkHikiotosiDate->isChecked() && dtpHikiotosiDate->date() == dtpSaiFurikaeDate->date()) {
            ZXR().MWarning(QStringLiteral("振替日と再振替日に同一日が設定されています"));
            dtpSaiFurikaeDate->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmBaitaiOutput::btnSansyoClick()
{
    QString chosen;
    // The chosen folder goes into the edit only; btnSaveClick passes it to the run and to the
    // remembered folder. A cancelled selection leaves the text unchanged.
    if (ZXR().FSelectDirectory(this, edtFileSyuturyokuSaki->text(), chosen))
        edtFileSyuturyokuSaki->setText(chosen);
}

void TfrmBaitaiOutput::btnSaveClick()
{
    if (FKofuri == nullptr)
        return;
    const bool passed = ZXFormSetCheck();
    // The folder is offered again next time, whether or not the check let it through.
    FKofuri->T_FileSyuturyokuSaki->SetText(edtFileSyuturyokuSaki->text());
    if (FOutput != nullptr)
        FOutput->RememberFolder(edtFileSyuturyokuSaki->text());
    if (!passed)
        return;
    SaveToRun();
    setModalResult(1);
}

// The file name is taken for each output, while the dates and the aggregation are taken for the
// first one only, so a repeated output keeps what was recorded. The line order is not handled here
// because Open has already copied it.
void TfrmBaitaiOutput::SaveToRun()
{
    FKofuri->T_FileName->SetText(edtFileName->text());
    if (FKofuri->KofuriSincyokuJyokyo->Text() < QLatin1String(progress::MediaWritten)) {
        takeDate(*chkHikiotosiDate, *dtpHikiotosiDate, *FKofuri->FurikaeDate);
        takeDate(*chkSaiFurikaeDate, *dtpSaiFurikaeDate, *FKofuri->SaiFurikaeDate);
        FKofuri->OutPut_Tani->SetText(cboOutPutTani->currentData().toString());
    }
}

// ---- TfrmNyukinSyori ----------------------------------------------------------------------

TfrmNyukinSyori::TfrmNyukinSyori(QWidget* AParent) : ui::Form(AParent)
{
    setObjectName(QStringLiteral("frmNyukinSyori"));
    setCaption(QStringLiteral("口座振替ﾃﾞｰﾀ　《入金処理》"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("※振替結果コードが「0：振替済/振替結果（正常）」で未入金のデータが対象です"), this));
    auto* form = new QFormLayout;
    slmNyukinTaisyoTuki = new TZXSelMonthA(this);
    slmNyukinTaisyoTuki->setObjectName(QStringLiteral("slmNyukinTaisyoTuki"));
    form->addRow(QStringLiteral("締め対象月"), slmNyukinTaisyoTuki);
    layout->addLayout(form);
    addButtons(*this, *layout, btnSave, btnClose);
    // 閉じる asks first when another month was chosen.
    QObject::disconnect(btnClose, &QPushButton::clicked, this, nullptr);
    connect(btnClose, &QPushButton::clicked, this, &TfrmNyukinSyori::btnCloseClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmNyukinSyori::btnSaveClick);
    slmNyukinTaisyoTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slmNyukinTaisyoTukiZXChange(); };
}

TfrmNyukinSyori::~TfrmNyukinSyori() = default;

void TfrmNyukinSyori::Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup)
{
    FKofuri = &AKofuri;
    FGroup = &AGroup;
    // Cleared so that the first call of the change handler keeps the month set below and does not
    // replace it with one the selector still holds from an earlier opening.
    FBound = false;
    // The month offered is that of the debit date, or the run's own month when no debit date is
    // set: a debit on 2024-05-27 gives 2024-05-01.
    const rtl::TDateTime debit = AKofuri.FurikaeDate->IsNull() ? AKofuri.KofuriSyoriNentuki->Date() : AKofuri.FurikaeDate->Date();
    AKofuri.T_NyukinSyoriTuki->SetDate(rtl::firstDayOfMonth(debit));
    AKofuri.T_NyukinSyoriTuki->SetIsNull(false);
    slmNyukinTaisyoTukiZXChange();
    // Read back after the binding, so that LeaveCheck compares with what the selector really
    // shows.
    FOpenedMonth = slmNyukinTaisyoTuki->ZXSelMonth();
}

void TfrmNyukinSyori::btnSaveClick()
{
    if (FKofuri != nullptr)
        billingdesk::TakeChosenMonth(*slmNyukinTaisyoTuki, *FKofuri->T_NyukinSyoriTuki);
    setModalResult(1);
}

// Decides what closing means. An unchanged month is dropped without a question. After a change,
// yes takes the month just as 実行 does, no drops it, and any other answer keeps the dialog open.
TfrmNyukinSyori::Leave TfrmNyukinSyori::LeaveCheck()
{
    if (FKofuri == nullptr || slmNyukinTaisyoTuki->ZXSelMonth() == FOpenedMonth)
        return Leave::Dropped;
    switch (ZXR().MSaveCheck(btnSave->text())) {
    case ui::MessageAnswer::Yes:
        billingdesk::TakeChosenMonth(*slmNyukinTaisyoTuki, *FKofuri->T_NyukinSyoriTuki);
        return Leave::Run;
    case ui::MessageAnswer::No:
        return Leave::Dropped;
    default:
        return Leave::Stay;
    }
}

// Turns the answer into a modal result; Stay sets none, so the dialog remains open with the chosen
// month.
void TfrmNyukinSyori::btnCloseClick()
{
    switch (LeaveCheck()) {
    case Leave::Run:
        setModalResult(1);
        break;
    case Leave::Dropped:
        setModalResult(ui::mrCancel);
        break;
    case Leave::Stay:
        break;
    }
}

bool TfrmNyukinSyori::doCloseQuery()
{
    // With result 1 the month has already been taken, by 実行 or by a yes in btnCloseClick, so the
    // question is not asked again.
    if (modalResult() == 1)
        return true;
    switch (LeaveCheck()) {
    case Leave::Run:
        setModalResult(1);
        return true;
    case Leave::Dropped:
        return true;
    case Leave::Stay:
        return false;
    }
    return true;
}

// Serves both the opening and each later change: it takes the selector's month into the run, works
// out the range around it and binds the selector again.
void TfrmNyukinSyori::slmNyukinTaisyoTukiZXChange()
{
    if (FKofuri == nullptr || FGroup == nullptr || FRebinding)
        return;
    // Binding and loading the selector below may report a change themselves; the flag turns such a
    // nested call away at the check above.
    const QScopedValueRollback<bool> rebinding(FRebinding, true);
    // The selector's choice once it shows the run's month; at the opening the month is the
    // debit date's.
    if (FBound)
        billingdesk::TakeChosenMonth(*slmNyukinTaisyoTuki, *FKofuri->T_NyukinSyoriTuki);
    FBound = true;
    // The lower limit is the later of the run's month and the start of the group's period: a run
    // month of 2024-04-01 with a start of 2024-06-01 gives 2024-06-01. Without a start date the
    // run's month stands.
    rtl::TDateTime first = FKofuri->KofuriSyoriNentuki->Date();
    const TZXDate& start = *FGroup->KanriKikan->FrDate();
    if (!start.IsNull() && start.Date() > first)
        first = start.Date();
    const QDate chosen = rtl::toQDate(FKofuri->T_NyukinSyoriTuki->Date());
    // The upper limit lies six months after the chosen month and so moves with each choice, which
    // is why the selector is bound again every time: 2024-05-01 allows up to 2024-11-01, and
    // choosing that month extends it to 2025-05-01.
    slmNyukinTaisyoTuki->ZXAssign(FKofuri->T_NyukinSyoriTuki, first, rtl::fromQDate(chosen.addMonths(6)));
    slmNyukinTaisyoTuki->ZXLoadFromClass();
}
