#include "framework/core/ZXRoutine.h"

#include "framework/core/ZXClass.h"

#include <QMetaObject>
#include <QObject>
#include <QScopeGuard>
#include <QWidget>

namespace {

const QString defaultTitle = QStringLiteral("Tessivane");

// Puts a window into or out of the stay-on-top band. Changing a window's flags
// hides it, so a window that was showing is shown again.
void setStayOnTop(QWidget* form, bool onTop)
{
    QWidget* window = form->window();
    const bool showing = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (showing)
        window->show();
}

} // namespace

TZXRoutine::TZXRoutine()
{
    QString title;
    MsgTitle = fIniInfoget(QStringLiteral("Install"), QStringLiteral("SystemName"), title) ? title : defaultTitle;
}

TZXRoutine::~TZXRoutine() = default;

TZXRoutine& ZXR()
{
    static TZXRoutine routine;
    return routine;
}

// ---- settings file --------------------------------------------------------------

bool TZXRoutine::ZXIniExistKey(const QString& ASection, const QString& AKey) const
{
    QString value;
    return fIniInfoget(ASection, AKey, value);
}

QString TZXRoutine::ZXIniRead(const QString& ASection, const QString& AKey, const QString& ADefault)
{
    QString value;
    if (fIniInfoget(ASection, AKey, value))
        return value;
    pIniInfoput(ASection, AKey, ADefault);
    return ADefault;
}

void TZXRoutine::ZXIniWrite(const QString& ASection, const QString& AKey, const QString& AValue)
{
    pIniInfoput(ASection, AKey, AValue);
}

// ---- class tests ------------------------------------------------------------------

bool TZXRoutine::IsClassType(const TObject* AObjectRef, QStringView AClassName)
{
    return zx::isClassType(AObjectRef, AClassName);
}

bool TZXRoutine::IsClassType(const QObject* AObjectRef, QStringView AClassName)
{
    if (AObjectRef == nullptr)
        return false;
    for (const QMetaObject* meta = AObjectRef->metaObject(); meta != nullptr; meta = meta->superClass()) {
        if (AClassName.compare(QLatin1StringView(meta->className()), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---- messages ---------------------------------------------------------------------

ui::MessageAnswer TZXRoutine::ShowMessage(ui::MessageKind AKind, ui::MessageButtons AButtons,
                                          const QString& AText, ui::MessageAnswer ADefault)
{
    ui::Message message;
    message.kind = AKind;
    message.buttons = AButtons;
    message.caption = MsgTitle;
    message.text = AText;
    message.defaultAnswer = AButtons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok : ADefault;
    message.topMost = FMsgTopMost;

    // The settings hold for this one box, whatever happens while it is open.
    const QPointer<QWidget> parentForm = FMsgParentForm;
    FMSG.clear();
    FMsgTopMost = false;
    FMsgParentForm = nullptr;

    if (parentForm) {
        message.owner = parentForm->window();
        setStayOnTop(parentForm, false);
    }
    const auto putBackOnTop = qScopeGuard([&parentForm] {
        if (parentForm)
            setStayOnTop(parentForm, true);
    });

    return ui::messageService().show(message);
}

QWidget* TZXRoutine::MsgParentForm() const
{
    return FMsgParentForm;
}

void TZXRoutine::SetMsgParentForm(QWidget* Value)
{
    FMsgParentForm = Value;
}

void TZXRoutine::MInformation(const QString& Msg)
{
    ShowMessage(ui::MessageKind::Information, ui::MessageButtons::Ok, Msg);
}

void TZXRoutine::MWarning(const QString& Msg)
{
    ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::Ok, Msg);
}

void TZXRoutine::MError(const QString& Msg)
{
    ShowMessage(ui::MessageKind::Error, ui::MessageButtons::Ok, Msg);
}

bool TZXRoutine::MWarningQuestion(const QString& Msg)
{
    return ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::YesNo, Msg) == ui::MessageAnswer::Yes;
}

bool TZXRoutine::MWarningQuestionDefNO(const QString& Msg)
{
    return ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::YesNo, Msg, ui::MessageAnswer::No)
           == ui::MessageAnswer::Yes;
}

bool TZXRoutine::MQuestion(const QString& Msg)
{
    return ShowMessage(ui::MessageKind::Information, ui::MessageButtons::YesNo, Msg) == ui::MessageAnswer::Yes;
}

bool TZXRoutine::MClearCheck()
{
    return MQuestion(QStringLiteral("クリアしますか？"));
}

bool TZXRoutine::MDelCheck()
{
    return MWarningQuestion(QStringLiteral("削除しますか？"));
}

bool TZXRoutine::MDelCheckDefNO()
{
    if (FMSG.isEmpty())
        FMSG.add(QStringLiteral("削除しますか？"));
    return MWarningQuestionDefNO(FMSG.strings().join(QLatin1Char('\n')));
}

ui::MessageAnswer TZXRoutine::MWarningYesNoCancel(const QString& Msg)
{
    return ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::YesNoCancel, Msg);
}

ui::MessageAnswer TZXRoutine::MSaveCheck(const QString& Action)
{
    return MWarningYesNoCancel(QStringLiteral("内容が変更されています。\n") + Action + QStringLiteral("しますか？"));
}

ui::MessageAnswer TZXRoutine::MNullCheck(const QString& ItemName)
{
    return ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::Ok,
                       QLatin1Char('\'') + ItemName + QStringLiteral("' の入力は必須です。"));
}

ui::MessageAnswer TZXRoutine::MNullSelCheck(const QString& ItemName)
{
    return ShowMessage(ui::MessageKind::Warning, ui::MessageButtons::Ok,
                       QLatin1Char('\'') + ItemName + QStringLiteral("' の選択は必須です。"));
}

void TZXRoutine::PWaitOn()
{
    zxcommon::fOpenLoading();
}

void TZXRoutine::PWaitOff()
{
    zxcommon::pCloseLoading();
}
