#include "framework/forms/edits/ZXPartEdits.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXConst.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/FuncParam.h"

#include "platform/ui/Form.h"
#include "platform/zxcommon/ZXcommonPostal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList hourItems = [] {
    QStringList hours;
    for (int h = 0; h <= 24; ++h)
        hours << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    return hours;
}();

// The first and last minute of every five-minute step.
const QStringList minuteItems = {
    QStringLiteral("00"), QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("09"), QStringLiteral("10"),
    QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("19"), QStringLiteral("20"), QStringLiteral("24"),
    QStringLiteral("25"), QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("34"), QStringLiteral("35"),
    QStringLiteral("39"), QStringLiteral("40"), QStringLiteral("44"), QStringLiteral("45"), QStringLiteral("49"),
    QStringLiteral("50"), QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("59")};

QLineEdit* digitEdit(const QString& AName, int AMaxLength, int AWidth)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(AName);
    edit->setMaxLength(AMaxLength);
    edit->setFixedWidth(AWidth);
    edit->setValidator(MakeInputValidator(ttNumber, 0, edit));
    return edit;
}

QString twoDigits(const QString& AText)
{
    return ZXR().SFillStrL(AText, QLatin1Char('0'), 2);
}

// The one-line question "URLの設定".
class TfrmURLInput : public ui::Form {
public:
    TfrmURLInput(const QString& APrompt, const QString& AValue)
    {
        setObjectName(QStringLiteral("frmURLInput"));
        setCaption(QStringLiteral("URLの設定"));
        auto* prompt = new QLabel(APrompt, this);
        edtURL = new QLineEdit(AValue, this);
        edtURL->setObjectName(QStringLiteral("edtURL"));
        edtURL->setMinimumWidth(360);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(prompt);
        layout->addWidget(edtURL);
        layout->addLayout(buttons);
        connect(ok, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
        connect(cancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    }
    QLineEdit* edtURL;
};

} // namespace

// ---- TZXTimeEdit ------------------------------------------------------------------------

TZXTimeEdit::TZXTimeEdit(QWidget* AParent) : TZXCustomEdit(AParent), FHour(new QComboBox), FMinute(new QComboBox)
{
    FHour->setObjectName(QStringLiteral("cmbHour"));
    FMinute->setObjectName(QStringLiteral("cmbMinute"));
    FHour->setMaxVisibleItems(25);
    FMinute->setMaxVisibleItems(20);
    for (QComboBox* list : {FHour, FMinute})
        list->setFixedWidth(52);
    FillHours();
    FMinute->addItems(minuteItems);
    FHour->setCurrentIndex(-1);
    FMinute->setCurrentIndex(-1);
    AddInner(FHour);
    AddInner(new QLabel(QStringLiteral("：")));
    AddInner(FMinute);
    Body()->addStretch();
    connect(FHour, &QComboBox::activated, this, [this] { LinkData(FHour); });
    connect(FMinute, &QComboBox::activated, this, [this] { LinkData(FMinute); });
}

void TZXTimeEdit::SetZXObject(TZXTime* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXTime>());
}

void TZXTimeEdit::FillHours()
{
    LoadGuard guard(*this);
    const QString current = FHour->currentText();
    FHour->clear();
    FHour->addItems(hourItems);
    if (!FZXDisp24Hour)
        FHour->removeItem(FHour->count() - 1);
    FHour->setCurrentIndex(FHour->findText(current));
}

void TZXTimeEdit::SetZXDisp24Hour(bool Value)
{
    FZXDisp24Hour = Value;
    FillHours();
}

void TZXTimeEdit::SetZXEditable(bool Value)
{
    FZXEditable = Value;
    // A typed hour or minute can be none of a day's: the form checks it before saving.
    if (Value)
        SetZXAutoChecks(ZXAutoChecks() | acInvalid);
    for (QComboBox* list : {FHour, FMinute}) {
        list->setEditable(Value);
        if (Value) {
            list->lineEdit()->setMaxLength(2);
            list->lineEdit()->setValidator(MakeInputValidator(ttNumber, 0, list));
            // A lambda cannot be a unique connection: drop an earlier one instead.
            disconnect(list->lineEdit(), &QLineEdit::textEdited, this, nullptr);
            connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list] { LinkData(list); });
        }
    }
}

void TZXTimeEdit::ApplyHour24()
{
    LoadGuard guard(*this);
    if (FHour->currentText() == QLatin1String("24")) {
        FMinute->setCurrentIndex(FMinute->findText(QStringLiteral("00")));
        FMinute->setEnabled(false);
    } else {
        FMinute->setEnabled(ZXEnabled());
    }
}

void TZXTimeEdit::ZXLoadFromClass()
{
    auto* time = dynamic_cast<TZXTime*>(GetData());
    if (time == nullptr)
        return;
    {
        LoadGuard guard(*this);
        if (!FZXDisp24Hour && FHour->findText(QStringLiteral("24")) >= 0)
            FillHours();
        if (FZXEditable) {
            FHour->setEditText(time->IsNull() ? QString() : time->Hour());
            FMinute->setEditText(time->IsNull() ? QString() : time->Min());
        } else {
            // A time off the lists shows no selection there.
            FHour->setCurrentIndex(time->IsNull() ? -1 : FHour->findText(time->Hour()));
            FMinute->setCurrentIndex(time->IsNull() ? -1 : FMinute->findText(time->Min()));
        }
    }
    ApplyHour24();
    const bool offList = !FZXEditable && !time->IsNull()
                         && (FHour->currentText() != time->Hour() || FMinute->currentText() != time->Min());
    FOffListTime = offList ? time->Time() : QString();
    FShownHour = FHour->currentIndex();
    FShownMinute = FMinute->currentIndex();
}

void TZXTimeEdit::LinkData(QObject* ASender)
{
    if (Loading())
        return;
    if (FReportTo != nullptr)
        FReportTo->LinkData(ASender);
    else
        TZXCustomEdit::LinkData(ASender);
    if (ASender == FHour) {
        LoadGuard guard(*this);
        if (FMinute->currentText().isEmpty())
            FMinute->setCurrentIndex(FMinute->findText(QStringLiteral("00")));
    }
    if (ASender == FHour)
        ApplyHour24();
}

void TZXTimeEdit::ZXSaveToClass()
{
    auto* time = dynamic_cast<TZXTime*>(GetData());
    if (time == nullptr)
        return;
    // Untouched lists say nothing about a time they could not show: it stays.
    if (!FOffListTime.isEmpty() && !FZXEditable && FHour->currentIndex() == FShownHour
        && FMinute->currentIndex() == FShownMinute) {
        time->SetTime(FOffListTime);
        return;
    }
    QString hour = FHour->currentText().trimmed();
    QString minute = FMinute->currentText().trimmed();
    if (hour.isEmpty() && minute.isEmpty()) {
        time->SetIsNull(true);
        return;
    }
    if (hour.isEmpty())
        hour = QStringLiteral("00");
    else if (minute.isEmpty())
        minute = QStringLiteral("00");
    // No minute of an hour is 60 or more: such a time is not stored (nor is one past
    // 24:00, which the time refuses itself); the validity check names it.
    if (minute.toInt() >= 60)
        return;
    time->SetTime(twoDigits(hour) + twoDigits(minute));
}

void TZXTimeEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FOffListTime.clear();
    LoadGuard guard(*this);
    FHour->setCurrentIndex(-1);
    FMinute->setCurrentIndex(-1);
    if (FZXEditable) {
        FHour->setEditText(QString());
        FMinute->setEditText(QString());
    }
}

bool TZXTimeEdit::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    const std::pair<QComboBox*, const char16_t*> parts[] = {{FHour, u"（時）"}, {FMinute, u"（分）"}};
    for (const auto& [list, unit] : parts) {
        if (!list->currentText().trimmed().isEmpty())
            continue;
        if (!ASilent) {
            ZXR().MNullSelCheck(ZXCaption() + QString::fromUtf16(unit));
            list->setFocus();
        }
        return false;
    }
    return true;
}

bool TZXTimeEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomEdit::CheckInvalid(ASilent))
        return false;
    // Only typed times can be out of the lists.
    if (!FZXEditable || ASilent)
        return true;
    if (FHour->currentText().trimmed().toInt() > 24) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の開始時間（時）が不正です。"));
        FHour->setFocus();
        return false;
    }
    if (FMinute->currentText().trimmed().toInt() >= 60) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の（分）が不正です。"));
        FMinute->setFocus();
        return false;
    }
    return true;
}

// ---- TZXTimeRangeEdit -------------------------------------------------------------------

TZXTimeRangeEdit::TZXTimeRangeEdit(QWidget* AParent)
    : TZXCustomEdit(AParent), FFrom(new TZXTimeEdit), FTo(new TZXTimeEdit)
{
    FFrom->setObjectName(QStringLiteral("edtFrom"));
    FTo->setObjectName(QStringLiteral("edtTo"));
    FFrom->SetReportTo(this);
    FTo->SetReportTo(this);
    AddInner(FFrom);
    AddInner(new QLabel(QStringLiteral("～")));
    AddInner(FTo);
    Body()->addStretch();
}

void TZXTimeRangeEdit::SetZXObject(TZXTimeRange* AValue)
{
    auto* range = AValue != nullptr ? AValue : OwnValue<TZXTimeRange>();
    SetZXObjectBase(range);
    FFrom->SetZXObject(range->FrTime());
    FTo->SetZXObject(range->ToTime());
}

void TZXTimeRangeEdit::SetZXCaption(const QString& Value)
{
    TZXCustomEdit::SetZXCaption(Value);
    // The parts' captions name them in their messages; their labels stay hidden.
    FFrom->SetZXCaption(Value + QStringLiteral("(開始時間)"));
    FTo->SetZXCaption(Value + QStringLiteral("(終了時間)"));
    FFrom->CaptionLabel()->hide();
    FTo->CaptionLabel()->hide();
}

void TZXTimeRangeEdit::SetZXEditable(bool Value)
{
    FFrom->SetZXEditable(Value);
    FTo->SetZXEditable(Value);
}

void TZXTimeRangeEdit::ZXLoadFromClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXLoadFromClass();
    FTo->ZXLoadFromClass();
}

void TZXTimeRangeEdit::ZXSaveToClass()
{
    if (GetData() == nullptr)
        return;
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
}

void TZXTimeRangeEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FFrom->UnlinkData();
    FTo->UnlinkData();
}

bool TZXTimeRangeEdit::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    const std::pair<QComboBox*, const char16_t*> lists[] = {{FFrom->Hour(), u"（開始・時）"},
                                                            {FFrom->Minute(), u"（開始・分）"},
                                                            {FTo->Hour(), u"（終了・時）"},
                                                            {FTo->Minute(), u"（終了・分）"}};
    for (const auto& [list, unit] : lists) {
        if (!list->currentText().trimmed().isEmpty())
            continue;
        if (!ASilent) {
            ZXR().MNullSelCheck(ZXCaption() + QString::fromUtf16(unit));
            list->setFocus();
        }
        return false;
    }
    return true;
}

bool TZXTimeRangeEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomEdit::CheckInvalid(ASilent))
        return false;
    auto* range = dynamic_cast<TZXTimeRange*>(GetData());
    if (range == nullptr)
        return true;
    bool given = false;
    for (QComboBox* list : {FFrom->Hour(), FFrom->Minute(), FTo->Hour(), FTo->Minute()})
        given = given || !list->currentText().trimmed().isEmpty();
    if (!given)
        return true;
    if (!FFrom->CheckInvalid(ASilent) || !FTo->CheckInvalid(ASilent))
        return false;
    FFrom->ZXSaveToClass();
    FTo->ZXSaveToClass();
    if (range->FrTime()->Value() != range->ToTime()->Value())
        return true;
    if (!ASilent) {
        ZXR().MWarning(QLatin1Char('\'') + ZXCaption() + QStringLiteral("' の開始時間と終了時間が同じです。"));
        FTo->Hour()->setFocus();
    }
    return false;
}

// ---- TZXDateTimeEdit --------------------------------------------------------------------

TZXDateTimeEdit::TZXDateTimeEdit(QWidget* AParent) : TZXDateEdit(AParent), FTime(new TZXTimeEdit)
{
    FTime->setObjectName(QStringLiteral("edtTime"));
    FTime->SetReportTo(this);
    AddInner(FTime);
}

void TZXDateTimeEdit::SetZXObject(TZXDateTime* AValue)
{
    auto* value = AValue != nullptr ? AValue : OwnValue<TZXDateTime>();
    TZXDateEdit::SetZXObject(value);
    FTime->SetZXObject(value->Time());
}

void TZXDateTimeEdit::SetDateNull()
{
    FTime->Hour()->setEnabled(CheckBox()->isChecked());
    FTime->Minute()->setEnabled(CheckBox()->isChecked());
    TZXDateEdit::SetDateNull();
}

void TZXDateTimeEdit::ZXLoadFromClass()
{
    TZXDateEdit::ZXLoadFromClass();
    FTime->ZXLoadFromClass();
}

void TZXDateTimeEdit::ZXSaveToClass()
{
    TZXDateEdit::ZXSaveToClass();
    FTime->ZXSaveToClass();
}

void TZXDateTimeEdit::UnlinkData()
{
    TZXDateEdit::UnlinkData();
    FTime->UnlinkData();
}

// ---- TZXCheckBoxEdit --------------------------------------------------------------------

TZXCheckBoxEdit::TZXCheckBoxEdit(QWidget* AParent) : TZXCustomEdit(AParent), FCheck(new QCheckBox)
{
    FCheck->setObjectName(QStringLiteral("chkInner"));
    AddInner(FCheck);
    connect(FCheck, &QCheckBox::clicked, this, [this] { LinkData(FCheck); });
}

void TZXCheckBoxEdit::SetZXObject(TZXBoolean* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXBoolean>());
}

void TZXCheckBoxEdit::SetZXCaption(const QString& Value)
{
    TZXCustomEdit::SetZXCaption(Value);
    CaptionLabel()->hide();
    FCheck->setText(Value);
}

void TZXCheckBoxEdit::ZXLoadFromClass()
{
    if (auto* flag = dynamic_cast<TZXBoolean*>(GetData())) {
        LoadGuard guard(*this);
        FCheck->setChecked(flag->Value());
    }
}

void TZXCheckBoxEdit::ZXSaveToClass()
{
    if (auto* flag = dynamic_cast<TZXBoolean*>(GetData()))
        flag->SetValue(FCheck->isChecked());
}

void TZXCheckBoxEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    LoadGuard guard(*this);
    FCheck->setChecked(false);
}

// ---- TZXAddressEdit ---------------------------------------------------------------------

TZXAddressEdit::TZXAddressEdit(QWidget* AParent)
    : TZXCustomEdit(AParent), FLine1(new QLineEdit), FLine2(new QLineEdit), FURLButton(new QPushButton(QStringLiteral("URL")))
{
    auto* lines = new QWidget;
    auto* layout = new QVBoxLayout(lines);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    FLine1->setObjectName(QStringLiteral("edtAddress1"));
    FLine2->setObjectName(QStringLiteral("edtAddress2"));
    for (QLineEdit* line : {FLine1, FLine2}) {
        line->setValidator(MakeInputValidator(ttIMEOn, 60, line));
        line->setMinimumWidth(340);
        layout->addWidget(line);
        connect(line, &QLineEdit::textEdited, this, [this, line] { LinkData(line); });
    }
    AddInner(lines);
    FURLButton->setObjectName(QStringLiteral("btnURL"));
    FURLButton->setFixedSize(38, 22);
    FURLButton->setFocusPolicy(Qt::NoFocus);
    AddInner(FURLButton);
    connect(FURLButton, &QPushButton::clicked, this, [this] { ShowLinkDialog(); });
    connect(CaptionLabel(), &QLabel::linkActivated, this, [] {});
    ApplyUseURL();
}

void TZXAddressEdit::SetZXObject(TZXAddress* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXAddress>());
}

bool TZXAddressEdit::CaptionIsLink() const
{
    return FZXUseURL && !FURL.isEmpty() && !ZXCaption().isEmpty();
}

void TZXAddressEdit::SetZXUseURL(bool Value)
{
    FZXUseURL = Value;
    ApplyUseURL();
}

void TZXAddressEdit::ApplyUseURL()
{
    QLabel* label = CaptionLabel();
    if (CaptionIsLink()) {
        label->setText(QStringLiteral("<a href=\"%1\">%2:</a>").arg(FURL.toHtmlEscaped(), ZXCaption().toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(true);
        label->setCursor(Qt::PointingHandCursor);
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(ZXCaption().isEmpty() ? QString() : ZXCaption() + QLatin1Char(':'));
        label->setOpenExternalLinks(false);
        label->unsetCursor();
    }
    FURLButton->setVisible(FZXUseURL);
}

void TZXAddressEdit::SetLinkAddress(const QString& AURL)
{
    const QString previous = FURL;
    FURL = ZXR().SCutStr(AURL, 1000);
    ApplyUseURL();
    if (FURL != previous)
        LinkData(FURLButton);
}

void TZXAddressEdit::ShowLinkDialog()
{
    TfrmURLInput input(QStringLiteral("「") + ZXCaption() + QStringLiteral("」に関連するURLを入力してください"), FURL);
    if (input.showModal() == ui::mrOk)
        SetLinkAddress(input.edtURL->text());
}

void TZXAddressEdit::ZXLoadFromClass()
{
    auto* address = dynamic_cast<TZXAddress*>(GetData());
    if (address == nullptr)
        return;
    LoadGuard guard(*this);
    FLine1->setText(address->Address1());
    FLine2->setText(address->Address2());
    FURL = address->AddressURL();
    ApplyUseURL();
}

void TZXAddressEdit::ZXSaveToClass()
{
    auto* address = dynamic_cast<TZXAddress*>(GetData());
    if (address == nullptr)
        return;
    address->SetAddress1(FLine1->text());
    address->SetAddress2(FLine2->text());
    address->SetAddressURL(CaptionIsLink() ? FURL : QString());
}

void TZXAddressEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    LoadGuard guard(*this);
    FLine1->clear();
    FLine2->clear();
}

// ---- TZXYubinEdit -----------------------------------------------------------------------

TZXYubinEdit::TZXYubinEdit(QWidget* AParent)
    : TZXCustomEdit(AParent), FPart1(digitEdit(QStringLiteral("edtYubin1"), 3, 50)),
      FPart2(digitEdit(QStringLiteral("edtYubin2"), 4, 80))
{
    AddInner(FPart1);
    AddInner(new QLabel(QStringLiteral("-")));
    AddInner(FPart2);
    Body()->addStretch();
    for (QLineEdit* part : {FPart1, FPart2})
        connect(part, &QLineEdit::textEdited, this, [this, part] { LinkData(part); });
    SetZXLabelClick(true);
}

void TZXYubinEdit::SetZXObject(TZXYubin* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXYubin>());
}

void TZXYubinEdit::ZXLoadFromClass()
{
    auto* code = dynamic_cast<TZXYubin*>(GetData());
    if (code == nullptr)
        return;
    LoadGuard guard(*this);
    FPart1->setText(code->Yubin1());
    FPart2->setText(code->Yubin2());
}

void TZXYubinEdit::ZXSaveToClass()
{
    if (auto* code = dynamic_cast<TZXYubin*>(GetData())) {
        code->SetYubin1(FPart1->text());
        code->SetYubin2(FPart2->text());
    }
}

void TZXYubinEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    LoadGuard guard(*this);
    FPart1->clear();
    FPart2->clear();
}

void TZXYubinEdit::LabelClick(QObject* ASender)
{
    TZXCustomEdit::LabelClick(ASender);
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return;
    QString code = FPart1->text().trimmed() + FPart2->text().trimmed();
    QString address = ZXAddressEdit != nullptr ? ZXAddressEdit->Line1()->text().trimmed() : QString();
    const bool fromCode = !code.isEmpty();
    const bool found = fromCode ? zxcommon::fGetJyusyo(*gFuncParam->clQuery1, code, address, 1)
                                : zxcommon::fGetYubinNo(*gFuncParam->clQuery1, code, address, 1);
    if (found) {
        {
            LoadGuard guard(*this);
            FPart1->setText(code.mid(0, 3));
            FPart2->setText(code.mid(3, 4));
        }
        if (!fromCode)
            LinkData(FPart1);
    }
    if (ZXAddressEdit == nullptr)
        return;
    if (found) {
        if (fromCode) {
            ZXAddressEdit->Line1()->setText(address);
            ZXAddressEdit->LinkData(ZXAddressEdit->Line1());
        }
        ZXAddressEdit->Line2()->setFocus();
    } else {
        (fromCode ? ZXAddressEdit->Line1() : ZXAddressEdit->Line2())->setFocus();
    }
}

// ---- TZXTelEdit -------------------------------------------------------------------------

TZXTelEdit::TZXTelEdit(QWidget* AParent)
    : TZXCustomEdit(AParent),
      FParts{digitEdit(QStringLiteral("edtTel1"), 6, 50), digitEdit(QStringLiteral("edtTel2"), 5, 50),
             digitEdit(QStringLiteral("edtTel3"), 4, 50)}
{
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            AddInner(new QLabel(QStringLiteral("-")));
        AddInner(FParts[i]);
        connect(FParts[i], &QLineEdit::textEdited, this, [this, i] { LinkData(FParts[i]); });
    }
    Body()->addStretch();
}

void TZXTelEdit::SetZXObject(TZXTel* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXTel>());
}

void TZXTelEdit::ZXLoadFromClass()
{
    auto* tel = dynamic_cast<TZXTel*>(GetData());
    if (tel == nullptr)
        return;
    LoadGuard guard(*this);
    FParts[0]->setText(tel->Tel1());
    FParts[1]->setText(tel->Tel2());
    FParts[2]->setText(tel->Tel3());
}

void TZXTelEdit::ZXSaveToClass()
{
    if (auto* tel = dynamic_cast<TZXTel*>(GetData())) {
        tel->SetTel1(FParts[0]->text());
        tel->SetTel2(FParts[1]->text());
        tel->SetTel3(FParts[2]->text());
    }
}

void TZXTelEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    LoadGuard guard(*this);
    for (QLineEdit* part : FParts)
        part->clear();
}

// ---- TZXFoulderEdit ---------------------------------------------------------------------

TZXFoulderEdit::TZXFoulderEdit(QWidget* AParent) : TZXTextEdit(AParent), FBrowse(new QPushButton(QStringLiteral("参照")))
{
    FBrowse->setObjectName(QStringLiteral("btnBrowse"));
    FBrowse->setFocusPolicy(Qt::NoFocus);
    FBrowse->setFixedSize(ZXC().SButtonWidth(), ZXC().SButtonHeight());
    AddInner(FBrowse);
    connect(FBrowse, &QPushButton::clicked, this, [this] { BrowseClick(); });
}

void TZXFoulderEdit::BrowseClick()
{
    TfrmZXBase* form = OwnerForm();
    if (form == nullptr)
        return;
    QString chosen;
    if (!ZXR().FSelectDirectory(form, Edit()->text().trimmed(), chosen))
        return;
    Edit()->setText(ZXR().FAdjustDirectoryPath(chosen));
    LinkData(Edit());
}

void TZXFoulderEdit::ZXSaveToClass()
{
    TZXTextEdit::ZXSaveToClass();
    auto* text = dynamic_cast<TZXText*>(GetData());
    if (text != nullptr && !text->Text().isEmpty())
        text->SetText(ZXR().FAdjustDirectoryPath(text->Text()));
}

bool TZXFoulderEdit::CheckInvalid(bool ASilent)
{
    if (!TZXTextEdit::CheckInvalid(ASilent))
        return false;
    ZXSaveToClass();
    const QString path = dynamic_cast<TZXText*>(GetData()) != nullptr
                             ? static_cast<TZXText*>(GetData())->Text()
                             : ZXR().FAdjustDirectoryPath(Edit()->text());
    if (QFileInfo(path).isDir())
        return true;
    if (!ASilent) {
        ZXR().MWarning(QStringLiteral("フォルダが存在しません"));
        ZXSetFocus();
    }
    return false;
}
