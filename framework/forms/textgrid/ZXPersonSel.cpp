/*
 * Lets the user pick a person in a selection screen and shows the name in a label beside a small
 * button. The common part places label, frame and caption, which are siblings of the control, and
 * asks the form before a change. The two selectors fill a call, pass it to SelectionScreen and
 * copy the chosen person into the linked field, so a field must be linked first. Loading writes
 * the label from the field, while saving only resets the field when the label shows nobody.
 */
#include "framework/forms/textgrid/ZXPersonSel.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QToolButton>

namespace {

QString fullName(const TZXPerson& APerson)
{
    // Two empty parts still leave the one blank, so the staff selector trims a name before it
    // judges it empty.
    return APerson.PersonName()->Sei() + QLatin1Char(' ') + APerson.PersonName()->Mei();
}

// The host's current text while a selection screen is open.
class CurrentText {
public:
    explicit CurrentText(const QString& AText)
    {
        if (gFuncParam != nullptr)
            gFuncParam->stTitle = AText;
    }
    // Runs on leaving the block, so the text is restored even if the selection screen throws.
    ~CurrentText()
    {
        if (gFuncParam != nullptr)
            gFuncParam->RestoreCurrentText();
    }
    CurrentText(const CurrentText&) = delete;
    CurrentText& operator=(const CurrentText&) = delete;
};

} // namespace

// ---- the common part --------------------------------------------------------------------------

TZXPersonSel::TZXPersonSel(QWidget* AParent)
    : TZXCustomEdit(AParent), FButton(new QToolButton), FName(new TZXLabel), FFrame(new TZXShape)
{
    FButton->setAutoRaise(true);
    FButton->setCursor(Qt::PointingHandCursor);
    AddInner(FButton);
    FName->setAlignment(Qt::AlignCenter);
    FName->setAttribute(Qt::WA_TranslucentBackground);
    FFrame->SetPen(QPen(QColor(0x00, 0x80, 0xFF), 1));
    FFrame->SetBrush(QColor(0xFD, 0xFE, 0xFF));
    FCaption = CaptionLabel();
    // A caption 60 wide gives -235; with no caption label it is -175.
    SetZXLabelLeft(-175 - (CaptionLabel() != nullptr ? CaptionLabel()->width() : 0));
    Relayout();
}

TZXPersonSel::~TZXPersonSel()
{
    // The frame and the name are the parent's children, not the control's; whichever
    // the parent has not freed yet goes with the control.
    delete FName.data();
    delete FFrame.data();
    delete FCaption.data();
}

void TZXPersonSel::SetZXNameLeft(int AValue)
{
    if (AValue == FNameLeft)
        return;
    FNameLeft = AValue;
    Relayout();
}

void TZXPersonSel::SetZXBtnWidth(int AValue)
{
    if (AValue < 0)
        return;
    FBtnWidth = AValue;
    Relayout();
}

void TZXPersonSel::SetZXBtnHeight(int AValue)
{
    if (AValue < 0)
        return;
    FBtnHeight = AValue;
    Relayout();
}

void TZXPersonSel::SetZXReadOnly(bool AValue)
{
    FReadOnly = AValue;
    // The name stays; the control and its button go.
    setVisible(!AValue);
    FButton->setVisible(!AValue);
}

void TZXPersonSel::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FName->clear();
}

void TZXPersonSel::Relayout()
{
    FButton->setFixedSize(26, FBtnHeight);
    setFixedSize(26, FBtnHeight);
    QWidget* parent = parentWidget();
    // Frame and name are moved to the control's parent, which also hides them, so they are shown
    // again. Without a parent they stay hidden, as they would otherwise open as windows.
    if (FName->parentWidget() != parent) {
        FFrame->setParent(parent);
        FName->setParent(parent);
        if (parent != nullptr) {
            FFrame->show();
            FName->show();
        }
    }
    // FNameLeft is negative, as the name lies left of the button: x 200 and -170 give an area from
    // 30, 167 wide, ending 3 pixels before the control.
    const QRect area(x() + FNameLeft, y(), -FNameLeft - 3, FBtnHeight);
    FFrame->setGeometry(area);
    FName->setGeometry(area);
    // The frame goes beneath its siblings and the name on top, so the frame's fill does not cover
    // the text.
    FFrame->lower();
    FName->raise();
    if (FCaption != nullptr && parent != nullptr) {
        if (FCaption->parentWidget() != parent) {
            FCaption->setParent(parent);
            FCaption->setVisible(!FCaption->text().isEmpty());
        }
        const int width = FCaption->sizeHint().width();
        // The caption ends 3 pixels left of the name area, however wide its text is.
        FCaption->setGeometry(area.left() - 3 - width, y(), width, FBtnHeight);
        FCaption->raise();
    }
}

void TZXPersonSel::SetLabelPosition()
{
    Relayout();
}

void TZXPersonSel::changeEvent(QEvent* AEvent)
{
    TZXCustomEdit::changeEvent(AEvent);
    if (AEvent->type() == QEvent::ParentChange)
        Relayout();
}

void TZXPersonSel::moveEvent(QMoveEvent* AEvent)
{
    TZXCustomEdit::moveEvent(AEvent);
    Relayout();
}

void TZXPersonSel::resizeEvent(QResizeEvent* AEvent)
{
    TZXCustomEdit::resizeEvent(AEvent);
    // Only the name is resized here: Relayout itself sets the control's size and would be entered
    // again from its own call.
    if (FName->parentWidget() == parentWidget())
        FName->resize(-FNameLeft - 3, FBtnHeight);
}

bool TZXPersonSel::FormAllowsChange()
{
    TfrmZXBase* form = OwnerForm();
    // Asks ZXSaveCheck only when a form exists and flSaveCheck is set; otherwise the change is
    // allowed.
    return form == nullptr || !ZXFormLinks().testFlag(flSaveCheck) || form->ZXSaveCheck();
}

void TZXPersonSel::AnnounceChange(TZXObject* AValue)
{
    Relayout();
    // Without an owner form only the layout is refreshed and no change is reported.
    if (OwnerForm() != nullptr)
        DoZXChange(this, AValue);
}

// ---- the recipient selector ------------------------------------------------------------------------

TZXRiyosyaSel::TZXRiyosyaSel(QWidget* AParent) : TZXPersonSel(AParent)
{
    // flSaveCheck makes FormAllowsChange ask the form before a search.
    SetZXFormLinks(flOpen | flSaveCheck);
    FButton->setObjectName(QStringLiteral("spbSearch"));
    FButton->setText(QStringLiteral("検"));
    FButton->setToolTip(QStringLiteral("利用者を選択します"));
    connect(FButton, &QToolButton::clicked, this, [this] { SearchClick(); });
}

void TZXRiyosyaSel::SetRiyosyaID(TZXRiyosyaID* AField)
{
    SetZXObjectBase(AField);
    FField = AField;
    // The codes are taken once, when the field is linked, and SearchClick uses them later; without
    // gFuncParam they are 0.
    FKikanCD = gFuncParam != nullptr ? gFuncParam->inKikanCD : 0;
    FSyokuinCD = gFuncParam != nullptr ? gFuncParam->inSyokuinCD : 0;
}

void TZXRiyosyaSel::SearchClick()
{
    if (FField == nullptr)
        return;
    // The handler is asked before the form, so a refusal here leaves ZXSaveCheck uncalled.
    if (OnZXBtnClickBefore) {
        bool cancel = false;
        OnZXBtnClickBefore(this, FField, cancel);
        if (cancel)
            return;
    }
    if (!FormAllowsChange())
        return;
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(FField->RiyosyaID_D());
    key.ZXRiyosyaID()->SetRiyosyaName(FField->RiyosyaName());
    key.ZXKikanID()->SetNumber(FKikanCD);
    key.ZXSyokuinID()->SetSyokuinID(FSyokuinCD);
    TZXSelectionCall call;
    call.Module = QStringLiteral("ZB010");
    call.Mode = 1;
    call.Key = &key;
    call.Texts = {QString::number(ZXHokenKyufuKbn), ZXKikanChange ? QStringLiteral("2") : QStringLiteral("1")};
    {
        CurrentText text(QStringLiteral("利用者選択"));
        if (SelectionScreen)
            SelectionScreen(call);
    }
    // Only a loaded screen with result 1 and a chosen person changes anything; otherwise label and
    // field keep their values.
    if (!call.Loaded || call.Result != 1 || call.Chosen == nullptr)
        return;
    const QString id = zxcommon::fChrKeyPut(call.Chosen->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    const QString name = fullName(*call.Chosen);
    FName->setText(QLatin1Char('[') + id + QStringLiteral("]   ") + name + QStringLiteral("  様"));
    FField->SetRiyosyaID(id);
    FField->SetRiyosyaName(name);
    AnnounceChange(FField);
}

void TZXRiyosyaSel::ZXLoadFromClass()
{
    if (FField == nullptr)
        return;
    const QString id = FField->RiyosyaID_D();
    FName->setText(id.isEmpty() ? QString() : id + QStringLiteral("  ") + FField->RiyosyaName() + QStringLiteral(" 様"));
}

void TZXRiyosyaSel::ZXSaveToClass()
{
    // SearchClick has already written a choice to the field, so saving has work only when the
    // label is empty.
    if (FField != nullptr && FName->text().isEmpty())
        FField->Clear();
}

bool TZXRiyosyaSel::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // After the base check an empty ID fails, while a control without a field passes. ASilent
    // suppresses the message, not the result.
    if (FField == nullptr || !FField->RiyosyaID_D().isEmpty())
        return true;
    if (!ASilent)
        ZXR().MNullSelCheck(ZXCaption());
    return false;
}

// ---- the staff selector ----------------------------------------------------------------------------

TZXSyokuinSel::TZXSyokuinSel(QWidget* AParent) : TZXPersonSel(AParent)
{
    FButton->setObjectName(QStringLiteral("spbClear"));
    FButton->setText(QStringLiteral("消"));
    FButton->setToolTip(QStringLiteral("職員をクリアします"));
    connect(FButton, &QToolButton::clicked, this, [this] { ClearClick(); });
    // Read-only is tested at each click, because the name label stays visible when the control is
    // hidden.
    FName->OnClick = [this](TZXLabel&) {
        if (!FReadOnly)
            NameClick();
    };
    SetZXReadOnly(false);
}

void TZXSyokuinSel::SetSyokuinID(TZXSyokuinID* AField)
{
    SetZXObjectBase(AField);
    FField = AField;
    FKikanCD = gFuncParam != nullptr ? gFuncParam->inKikanCD : 0;
}

void TZXSyokuinSel::SetZXReadOnly(bool AValue)
{
    TZXPersonSel::SetZXReadOnly(AValue);
    FName->setCursor(AValue ? Qt::ArrowCursor : Qt::PointingHandCursor);
    SetZXLabelClick(!AValue);
}

bool TZXSyokuinSel::Integrated() const
{
    // True also guarantees that gFuncParam is not null, which the callers rely on when they read
    // clMenu without testing it again.
    return gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
}

void TZXSyokuinSel::ShowName(const QString& AName)
{
    // A blank name is shown as NotChosen. ZXSaveToClass compares the label with that same text, so
    // both must use the one constant.
    const QString name = AName.trimmed();
    FName->setText(name.isEmpty() ? QString::fromUtf16(NotChosen) : name);
}

void TZXSyokuinSel::NameClick()
{
    if (FField == nullptr || !FormAllowsChange())
        return;
    // sdtOld picks the ZB210 screen even when Integrated is true.
    const bool integrated = Integrated() && ZXSyokuinDialogType != sdtOld;
    TZXOpenKey key;
    TfrmZXBase* form = OwnerForm();
    // The form's whole key is copied first; the staff ID and FKikanCD set below then replace the
    // values it brought.
    if (integrated && form != nullptr)
        if (auto* target = dynamic_cast<TZXBasic*>(form->ZXTarget))
            key.Assign(target->ZXOpenKey());
    key.ZXSyokuinID()->Assign(FField);
    key.ZXKikanID()->SetNumber(FKikanCD);
    TZXSelectionCall call;
    call.Key = &key;
    // Stays null unless integrated, with a menu and a user, so the uses of the two group texts
    // below test it.
    TZXUserConfig* config = integrated && gFuncParam->clMenu != nullptr && gFuncParam->clMenu->User() != nullptr
                                ? gFuncParam->clMenu->User()->UserConfig()
                                : nullptr;
    if (integrated) {
        call.Module = QDir(gFuncParam->stProgramDir).filePath(QStringLiteral("日常業務支援/ZB99930"));
        call.Mode = 1;
        if (config != nullptr)
            call.Texts = {config->SyokuinSyozokuUnyoGroupID()->GetNumberText(), config->SyokuinSyozokuID()->GetNumberText()};
    } else {
        call.Module = QStringLiteral("ZB210");
        call.Mode = 2;
    }
    {
        CurrentText text(QStringLiteral("職員選択"));
        if (SelectionScreen)
            SelectionScreen(call);
    }
    if (!call.Loaded) {
        // A click that shows nothing would leave the person guessing.
        ZXR().MWarning(QStringLiteral("職員選択画面を開けません。\nモジュール「%1」がこのシステムにありません。")
                           .arg(QFileInfo(call.Module).fileName()));
        return;
    }
    if (call.Result != 1)
        return;
    // The two texts are stored before the chosen person is tested, so they are kept even when the
    // screen answers 1 without a person.
    if (integrated && config != nullptr && call.Texts2.size() > 1) {
        config->SyokuinSyozokuUnyoGroupID()->SetNumberText(call.Texts2.at(0));
        config->SyokuinSyozokuID()->SetNumberText(call.Texts2.at(1));
        fTransSaveToDB(config);
    }
    if (call.Chosen == nullptr)
        return;
    const int code = call.Chosen->ZXOpenKey()->ZXSyokuinID()->SyokuinID();
    FField->SetSyokuinID(code);
    FField->SetSyokuinName(fullName(*call.Chosen));
    ShowName(FField->SyokuinName());
    AnnounceChange(FField);
}

void TZXSyokuinSel::LabelClick(QObject* ASender)
{
    TZXCustomEdit::LabelClick(ASender);
    if (FField == nullptr || FReadOnly)
        return;
    // An integrated system takes the staff member linked to the login user, others the login's
    // staff code; both ask before replacing the field.
    if (Integrated()) {
        const TZXSyokuinID* linked = gFuncParam->clMenu != nullptr && gFuncParam->clMenu->User() != nullptr
                                         ? gFuncParam->clMenu->User()->SyokuinID()
                                         : nullptr;
        if (linked == nullptr || linked->IsNull() || linked->SyokuinID() == -1) {
            ZXR().MWarning(QStringLiteral("ログインユーザーと関連付けた職員がありません"));
            return;
        }
        if (!ZXR().MQuestion(QStringLiteral("ログインユーザーと関連付けた職員を設定してよろしいですか？")))
            return;
        FField->Assign(linked);
    } else {
        if (!ZXR().MQuestion(QStringLiteral("ログインの職員を設定してよろしいですか？")))
            return;
        FField->SetSyokuinID(gFuncParam != nullptr ? gFuncParam->inSyokuinCD : -1);
        FField->SetSyokuinName(gFuncParam != nullptr ? gFuncParam->stSyokuinName : QString());
    }
    ShowName(FField->SyokuinName());
    AnnounceChange(FField);
}

void TZXSyokuinSel::ClearClick()
{
    if (!ZXR().MClearCheck())
        return;
    // Only the label is changed here; ZXSaveToClass later recognises NotChosen and sets the ID to
    // -1.
    FName->setText(QString::fromUtf16(NotChosen));
    AnnounceChange(FField);
}

void TZXSyokuinSel::ZXLoadFromClass()
{
    if (FField == nullptr)
        return;
    // The default replaces only a null field or -1, so a person already chosen is kept.
    if (ZXAutoIniSet && (FField->IsNull() || FField->SyokuinID() == -1)) {
        if (Integrated()) {
            const TZXSyokuinID* linked = gFuncParam->clMenu != nullptr && gFuncParam->clMenu->User() != nullptr
                                             ? gFuncParam->clMenu->User()->SyokuinID()
                                             : nullptr;
            // In an integrated system without linked staff the ID becomes -1, so nothing is read
            // from the database below.
            if (linked != nullptr && !linked->IsNull())
                FField->Assign(linked);
            else
                FField->SetSyokuinID(-1);
        } else if (gFuncParam != nullptr) {
            FField->SetSyokuinID(gFuncParam->inSyokuinCD);
            FField->SetSyokuinName(gFuncParam->stSyokuinName);
        }
        FSyokuinCD = FField->SyokuinID();
    }
    // No staff member chosen: there is no row to read, and no name.
    if (FField->IsNull() || FField->SyokuinID() < 0)
        FField->SetSyokuinName(QString());
    else
        FField->LoadFromDB();
    ShowName(FField->SyokuinName());
}

void TZXSyokuinSel::ZXSaveToClass()
{
    // A chosen person is already in the field, so saving acts only on the NotChosen text.
    if (FField == nullptr || FName->text() != QString::fromUtf16(NotChosen))
        return;
    FField->SetSyokuinID(-1);
    FField->SetSyokuinName(QString());
}

bool TZXSyokuinSel::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // Tests the name, not the ID: a lone blank, as fullName gives for two empty parts, also counts
    // as missing.
    if (FField == nullptr || !FField->SyokuinName().trimmed().isEmpty())
        return true;
    if (!ASilent)
        ZXR().MNullSelCheck(ZXCaption());
    return false;
}
