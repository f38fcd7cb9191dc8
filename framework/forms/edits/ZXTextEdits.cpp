/*
 * Implements the one-line, number, decimal and memo editors on a shared base that wraps an inner
 * QLineEdit or QPlainTextEdit. What a person types passes the input rules first (a validator for a
 * line edit, the checks of TLimitedMemo for a memo) and then goes to LinkData, while text set by
 * the program goes through SetInnerText under a LoadGuard. The load and save methods of each
 * concrete editor carry the text between the inner control and the linked value object. Their
 * constructors call SetInner first, because the other setters act on the control it records. The
 * phrase menu, the clipboard entry and the larger window change the text through SetInnerText and
 * then call LinkData themselves.
 */
#include "framework/forms/edits/ZXTextEdits.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTeikeiBun.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/Form.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Works by offset within the digit block: '３' lies three past '０' and so becomes '3'.
QChar halfWidthNumberCharacter(QChar AChar)
{
    const char16_t code = AChar.unicode();
    if (code >= u'０' && code <= u'９')
        return QChar(char16_t(u'0' + (code - u'０')));
    // Two code points look like a full-width minus, U+FF0D and U+2212; both become the ASCII
    // hyphen.
    if (code == u'－' || code == u'−')
        return QLatin1Char('-');
    if (code == u'．')
        return QLatin1Char('.');
    // Everything else comes back unchanged, so the caller can still test it against its allowed
    // characters.
    return AChar;
}

// False for a whole number (digits after an optional minus) beyond a 32-bit number
// field; anything else is left to the edit's check.
bool fitsNumberField(const QString& AText)
{
    // Only a leading minus is skipped. A lone "-" leaves no digits and passes, as does "1-2",
    // where the second minus is no digit.
    const QStringView digits = QStringView(AText).mid(AText.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (digits.isEmpty() || std::any_of(digits.begin(), digits.end(), [](QChar c) { return !c.isDigit() || c.unicode() > 0x7F; }))
        return true;
    // 2147483647 has ten digits. Longer text is refused before toLongLong, which gives 0 on
    // overflow and would then look in range. Leading zeros count as digits here.
    if (digits.size() > 10)
        return false;
    // Ten digits always fit in 64 bits, so the comparison is exact: 2147483647 and -2147483648
    // pass, 2147483648 does not.
    const qint64 number = AText.toLongLong();
    return number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
}

// Refuses input with a character outside the allowed ones (none: all allowed) or
// longer than the byte limit (0: none). Refusing the whole input never leaves half
// of a double-byte character behind.
class InputRuleValidator : public QValidator {
public:
    InputRuleValidator(QString AAllowed, int AByteLimit, bool AFitsNumber, QObject* AParent)
        : QValidator(AParent), FAllowed(std::move(AAllowed)), FByteLimit(AByteLimit), FFitsNumber(AFitsNumber)
    {
    }
    // Answers Invalid or Acceptable and never Intermediate: a line edit drops an invalid change
    // and keeps its former text, while half-typed input such as "-" is let through for
    // CheckInvalid to judge. AInput is rewritten in place, one character for one, so the cursor
    // position stays right.
    State validate(QString& AInput, int&) const override
    {
        if (!FAllowed.isEmpty()) {
            // Digits, the minus sign and the point typed full-width (the input method
            // left on) are the half-width ones to a number.
            for (QChar& c : AInput)
                if (const QChar half = halfWidthNumberCharacter(c); FAllowed.contains(half))
                    c = half;
            // The conversion above touches only characters whose half-width form is allowed. A
            // full-width point typed into a ttNumber edit therefore stays as it is and is refused
            // here.
            for (const QChar c : AInput)
                if (!FAllowed.contains(c))
                    return Invalid;
        }
        // Measured after the conversion, so a full-width digit in a number edit counts as its
        // half-width form.
        if (FByteLimit > 0 && rtl::byteLength(AInput) > FByteLimit)
            return Invalid;
        // A number the field cannot hold would be stored as 0.
        if (FFitsNumber && !fitsNumberField(AInput))
            return Invalid;
        return Acceptable;
    }

private:
    QString FAllowed;
    int FByteLimit;
    bool FFitsNumber;
};

// An empty result, given for the types that are not numeric, means no restriction to the
// validator. The set says nothing about position: "1-2" gets through for ttNumberMinus and is
// caught later, when CheckInvalid cannot convert it.
QString allowedCharacters(TZXEditType AType)
{
    const QString digits = QStringLiteral("0123456789");
    switch (AType) {
    case ttNumber:
        return digits;
    case ttNumberMinus:
        return digits + QLatin1Char('-');
    case ttFloat:
        return digits + QLatin1Char('.');
    case ttFloatMinus:
        return digits + QStringLiteral("-.");
    default:
        return QString();
    }
}

// Stands for a line break in a memo's ini value: a memo with the lines a and b is written as
// a#13#10b, and LoadFromIni turns it back.
const QString lineBreakText = QStringLiteral("#13#10");

// A memo that takes no typed, composed or pasted text beyond its limit in the bytes
// of the text as stored (a line break two); text set by the program is not held.
class TLimitedMemo : public QPlainTextEdit {
public:
    // Zero or less means no limit. ApplyInputRules copies the editor's maximum length here.
    int ByteLimit = 0;

protected:
    // The Enter keys are measured as "\n", since their own text is a carriage return, which
    // StoredByteLength would not count as two bytes. Arrows, Backspace and Ctrl shortcuts have no
    // printable text and go straight to the base, so an overlong text can still be shortened.
    void keyPressEvent(QKeyEvent* AEvent) override
    {
        const bool lineBreak = AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
        const QString text = lineBreak ? QStringLiteral("\n") : AEvent->text();
        if (!text.isEmpty() && (lineBreak || text.at(0).isPrint()) && !Fits(text)) {
            // Marked as handled, so that the refused key does not travel on to the parent widget.
            AEvent->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(AEvent);
    }
    // Only the committed text is emptied; the event itself still reaches the base, which needs it
    // to end the composition on screen.
    void inputMethodEvent(QInputMethodEvent* AEvent) override
    {
        if (!AEvent->commitString().isEmpty() && !Fits(AEvent->commitString()))
            AEvent->setCommitString(QString());
        QPlainTextEdit::inputMethodEvent(AEvent);
    }
    // Paste and drop both arrive here. Text that does not fit is refused whole rather than cut.
    void insertFromMimeData(const QMimeData* ASource) override
    {
        if (ASource->hasText() && !Fits(ASource->text()))
            return;
        QPlainTextEdit::insertFromMimeData(ASource);
    }

private:
    // Whether the text, put in place of the selection, keeps the memo in its limit.
    bool Fits(const QString& AInserted) const
    {
        if (ByteLimit <= 0)
            return true;
        // selectedText separates lines with U+2029, while toPlainText uses '\n'. Without the
        // replacement a selected line break would not be subtracted as the two bytes it was
        // counted as.
        QString selected = textCursor().selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        // The selection is about to be replaced, so its bytes are free again: with a limit of 10,
        // a text of 9 bytes and 2 of them selected, 3 new bytes fit (9 - 2 + 3 = 10).
        return TZXCustomTextEdit::StoredByteLength(toPlainText()) - TZXCustomTextEdit::StoredByteLength(selected)
                   + TZXCustomTextEdit::StoredByteLength(AInserted)
               <= ByteLimit;
    }
};

} // namespace

// The validator belongs to AParent through Qt's object tree; a caller that replaces it earlier
// must delete it, as ApplyInputRules does.
QValidator* MakeInputValidator(TZXEditType AType, int AByteLimit, QObject* AParent, bool AFitsNumber)
{
    return new InputRuleValidator(allowedCharacters(AType), AByteLimit, AFitsNumber, AParent);
}

// ---- TZXCustomTextEdit --------------------------------------------------------------

TZXCustomTextEdit::TZXCustomTextEdit(QWidget* AParent) : TZXCustomEdit(AParent) {}

// Defaulted here, where TZXTeikeiKosei and QMenu are complete types, as the unique pointers FKosei
// and FMenu need in order to delete them.
TZXCustomTextEdit::~TZXCustomTextEdit() = default;

// Listens to textEdited, which Qt sends for a person's changes but not for setText, so loading a
// value does not look like typing. The event filter is what brings the Enter key to this class.
void TZXCustomTextEdit::SetInner(QLineEdit* AInner)
{
    FInner = AInner;
    // The object name is part of the default ini key (see IniKey), so renaming the control would
    // cut it off from values already saved.
    AInner->setObjectName(QStringLiteral("edtInner"));
    AddInner(AInner);
    AInner->installEventFilter(this);
    connect(AInner, &QLineEdit::textEdited, this, [this] { LinkData(FInner); });
    ApplyInputRules();
}

void TZXCustomTextEdit::SetInner(QPlainTextEdit* AInner)
{
    FInner = AInner;
    AInner->setObjectName(QStringLiteral("memInner"));
    AddInner(AInner);
    // QPlainTextEdit has no signal for a person's edits alone: textChanged also comes from
    // setPlainText, which is why SetInnerText takes a LoadGuard.
    connect(AInner, &QPlainTextEdit::textChanged, this, [this] { LinkData(FInner); });
    ApplyInputRules();
}

bool TZXCustomTextEdit::IsMemo() const
{
    return qobject_cast<QPlainTextEdit*>(FInner) != nullptr;
}

QString TZXCustomTextEdit::InnerText() const
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(FInner))
        return memo->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(FInner))
        return edit->text();
    return QString();
}

// Does not hold the text to the input rules: setText refuses nothing for the validator's sake, and
// TLimitedMemo checks only typed, composed and pasted text. Code that changes the text on the
// person's behalf has to call LinkData afterwards.
void TZXCustomTextEdit::SetInnerText(const QString& AText)
{
    LoadGuard guard(*this);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(FInner))
        memo->setPlainText(AText);
    else if (auto* edit = qobject_cast<QLineEdit*>(FInner))
        edit->setText(AText);
}

// Counts a line break as two bytes: "ab", a break and "cd" make 6.
qsizetype TZXCustomTextEdit::StoredByteLength(const QString& AText)
{
    QString stored = AText;
    stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return rtl::byteLength(stored);
}

void TZXCustomTextEdit::SetZXMaxLength(int Value)
{
    // A negative length becomes 0, which means no limit.
    FZXMaxLength = qMax(0, Value);
    ApplyInputRules();
}

// A memo has no alignment of its own and reports left. For a line edit the result also carries the
// AlignVCenter flag that SetZXAlignment adds, so test it by flag and not by equality.
Qt::Alignment TZXCustomTextEdit::ZXAlignment() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(FInner))
        return edit->alignment();
    return Qt::AlignLeft;
}

void TZXCustomTextEdit::SetZXAlignment(Qt::Alignment Value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(FInner))
        edit->setAlignment(Value | Qt::AlignVCenter);
}

void TZXCustomTextEdit::SetZXCaptionB(const QString& Value)
{
    FZXCaptionB = Value;
    SetTrailingText(Value);
}

void TZXCustomTextEdit::SetZXEditType(TZXEditType Value)
{
    FZXEditType = Value;
    ApplyInputRules();
}

// Rebuilds the rules from the edit type, the maximum length, FFitsNumber and the enabled state. A
// change to one of these takes effect only once this has run, so their setters end with it.
void TZXCustomTextEdit::ApplyInputRules()
{
    if (auto* edit = qobject_cast<QLineEdit*>(FInner)) {
        // setValidator takes no ownership and leaves the old validator alive as a child of the
        // edit, so without this delete each change of type or length would add one more. On the
        // first call the pointer is null and nothing happens.
        delete edit->validator();
        edit->setValidator(MakeInputValidator(FZXEditType, FZXMaxLength, edit, FFitsNumber));
        edit->setReadOnly(FZXEditType == ttLabel || !ZXEnabled());
        // Hints only advise the input method. Full-width characters can still arrive, and it is
        // the validator that converts or refuses them.
        Qt::InputMethodHints hints = Qt::ImhNone;
        switch (FZXEditType) {
        case ttIMEOff:
        case ttIMEClose:
            hints = Qt::ImhLatinOnly;
            break;
        case ttNumber:
            hints = Qt::ImhDigitsOnly;
            break;
        case ttNumberMinus:
        case ttFloat:
        case ttFloatMinus:
            hints = Qt::ImhFormattedNumbersOnly;
            break;
        default:
            break;
        }
        edit->setInputMethodHints(hints);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(FInner)) {
        // TLimitedMemo has no Q_OBJECT, so qobject_cast cannot pick it out. A memo takes no
        // validator; the byte limit is the only input rule it gets here.
        if (auto* limited = dynamic_cast<TLimitedMemo*>(memo))
            limited->ByteLimit = FZXMaxLength;
        if (FZXEditType == ttLabel) {
            memo->setReadOnly(true);
            memo->setFrameShape(QFrame::NoFrame);
        }
    }
}

bool TZXCustomTextEdit::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Enter in a one-line edit that reopens the screen's data.
    if (AWatched == FInner && AEvent->type() == QEvent::KeyPress) {
        // With flOpen set and an owner form found, the key ends here and the line edit never sees
        // it. Otherwise it goes on to the base like any other event.
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ZXFormLinks().testFlag(flOpen)) {
            if (TfrmZXBase* form = OwnerForm()) {
                form->ZXOpen();
                form->ZXChangedClear();
                return true;
            }
        }
    }
    return TZXCustomEdit::eventFilter(AWatched, AEvent);
}

// The base lets go of the value before the control is emptied, so the blank never stands for a
// value that is still linked.
void TZXCustomTextEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    SetInnerText(QString());
}

// True means the check passed. Nothing is trimmed, so a text of blanks alone counts as filled.
// With ASilent the result is the same, but no message appears and the focus stays where it is.
bool TZXCustomTextEdit::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    if (!InnerText().isEmpty())
        return true;
    if (!ASilent) {
        ZXR().MNullCheck(ZXCaption());
        ZXSetFocus();
    }
    return false;
}

// Catches what the input rules do not hold back, such as an overlong text loaded from the value.
bool TZXCustomTextEdit::CheckMaxLength(bool ASilent)
{
    // No limit set, nothing to exceed.
    if (FZXMaxLength <= 0 || StoredByteLength(InnerText()) <= FZXMaxLength)
        return true;
    if (!ASilent) {
        // The limit is in bytes and a full-width character takes two, so a limit of 20 is shown as
        // 10 full-width or 20 half-width characters.
        ZXR().MWarning(QStringLiteral("最大入力文字数（全角") + QString::number(FZXMaxLength / 2)
                       + QStringLiteral("文字または半角") + QString::number(FZXMaxLength)
                       + QStringLiteral("文字）を超えています"));
        ZXSetFocus();
    }
    return false;
}

// The default key joins module, editor and inner control, as in "Module.edtName.memInner". It
// reads FInner, so SetInner must have run. Without gFuncParam the module part is empty and the key
// starts with a dot.
QString TZXCustomTextEdit::IniKey(const QString& AKey) const
{
    if (!AKey.isEmpty())
        return AKey;
    const QString module = gFuncParam != nullptr ? gFuncParam->GetModuleName() : QString();
    return module + QLatin1Char('.') + objectName() + QLatin1Char('.') + FInner->objectName();
}

// When no entry is found the text stays as it was. An empty section name means "ComponentSet",
// here and in SaveToIni, so the two meet at the same entry.
void TZXCustomTextEdit::LoadFromIni(const QString& ASection, const QString& AKey)
{
    QString value;
    if (!zxcommon::fIniInfoget(ASection.isEmpty() ? QStringLiteral("ComponentSet") : ASection, IniKey(AKey), value))
        return;
    if (IsMemo())
        value.replace(lineBreakText, QStringLiteral("\n"));
    SetInnerText(value);
}

void TZXCustomTextEdit::SaveToIni(const QString& ASection, const QString& AKey)
{
    QString value = InnerText();
    if (IsMemo())
        value.replace(QLatin1Char('\n'), lineBreakText);
    zxcommon::pIniInfoput(ASection.isEmpty() ? QStringLiteral("ComponentSet") : ASection, IniKey(AKey), value);
}

// ---- the phrase menu -------------------------------------------------------------------

namespace {

// Names the panel that holds the memo in the larger window. BuildTeikeiMenu compares a memo's
// parent with it and leaves out the larger-window entry there, so that one such window does not
// offer to open another.
const QString largerWindowPanel = QStringLiteral("PNL_TEIKEI_OTHER_EDITOR");

// A memo's text in a larger window of its own.
class TfrmMemoWindow : public ui::Form {
public:
    TfrmMemoWindow(const QString& ACaption, const QString& AText)
    {
        setObjectName(QStringLiteral("frmMemoWindow"));
        setCaption(QStringLiteral("メモ編集") + (ACaption.isEmpty() ? QString() : QStringLiteral("（") + ACaption + QStringLiteral("）")));
        auto* panel = new QWidget(this);
        panel->setObjectName(largerWindowPanel);
        // A plain QPlainTextEdit without the byte limit of the memo it stands in for. A text that
        // grew too long here is found when CheckMaxLength next runs on the editor.
        memText = new QPlainTextEdit(AText, panel);
        memText->setObjectName(QStringLiteral("memText"));
        auto* close = new QPushButton(QStringLiteral("閉じる"), panel);
        close->setFixedSize(80, 30);
        close->setFocusPolicy(Qt::NoFocus);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(close);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(memText);
        layout->addLayout(buttons);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(panel);
        resize(600, 400);
        connect(close, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
    }
    QPlainTextEdit* memText;
};

} // namespace

// Setting the same value again does nothing, so there is never a second button. Switching off
// removes the button and FKosei together, which is why BuildTeikeiMenu first asks ZXTLink and
// TeikeiMenuClick tests FKosei.
void TZXCustomTextEdit::SetZXTLink(bool Value)
{
    if (Value == ZXTLink())
        return;
    if (!Value) {
        delete FPhraseButton;
        FPhraseButton = nullptr;
        FKosei.reset();
        return;
    }
    FPhraseButton = new QToolButton;
    FPhraseButton->setObjectName(QStringLiteral("spbTeikei"));
    FPhraseButton->setText(QStringLiteral("定"));
    FPhraseButton->setToolTip(QStringLiteral("定型文"));
    FPhraseButton->setFixedSize(26, 26);
    FPhraseButton->setAutoRaise(true);
    FPhraseButton->setCursor(Qt::PointingHandCursor);
    // Keeps the focus in the text while the button is clicked.
    FPhraseButton->setFocusPolicy(Qt::NoFocus);
    AddInner(FPhraseButton);
    FKosei = std::make_unique<TZXTeikeiKosei>();
    connect(FPhraseButton, &QToolButton::clicked, this, [this] {
        // popup returns at once, so the menu has to outlive this call; FMenu keeps it. With a 26
        // by 26 button it opens 26 pixels to the left of the button and 31 below its top edge.
        if (QMenu* menu = BuildTeikeiMenu())
            menu->popup(FPhraseButton->mapToGlobal(QPoint(-FPhraseButton->width(), FPhraseButton->height() + 5)));
    });
}

// The entry under this key holds "2" when the phrases follow the related control and "1" when they
// do not.
QString TZXCustomTextEdit::RelationKey() const
{
    return IniKey(QString()) + QStringLiteral(".RelationUmu");
}

// A fixed keyword wins over the related list's selection, and a list without data gives none.
// Nothing is returned while FTeikeiLinked is off, even with a fixed keyword, so BuildTeikeiMenu
// settles that flag before it asks.
QString TZXCustomTextEdit::TeikeiKeyword() const
{
    if (!FTeikeiLinked)
        return QString();
    if (!ZXTeikeiKeyWord.isEmpty())
        return ZXTeikeiKeyWord;
    if (auto* list = qobject_cast<TZXListEdit*>(ZXTRelationCtrl); list != nullptr && !list->GetDataText().isEmpty())
        return list->GetSelText();
    return QString();
}

// Refills the same menu each time, so it follows the present text, phrases and link state. The
// caller must not delete the result; FMenu owns it. Each action carries a tag for TeikeiMenuClick:
// zero and up is a phrase's index, negative numbers are commands and -3 marks a separator. A
// change to a tag has to be made in both methods.
QMenu* TZXCustomTextEdit::BuildTeikeiMenu()
{
    if (!ZXTLink())
        return nullptr;
    if (!FMenu) {
        FMenu = std::make_unique<QMenu>();
        // Connected once, when the menu is made. Connecting on each rebuild would run one click
        // several times.
        connect(FMenu.get(), &QMenu::triggered, this, [this](QAction* action) { TeikeiMenuClick(action->data().toInt()); });
    }
    FMenu->clear();
    if (ZXTRelationCtrl != nullptr) {
        QString stored;
        // Without a stored entry the flag keeps its present state.
        if (zxcommon::fIniInfoget(QStringLiteral("ComponentSet"), RelationKey(), stored))
            FTeikeiLinked = stored == QLatin1String("2");
    }
    if (!ZXTeikeiKeyWord.isEmpty())
        FTeikeiLinked = true;
    // Both keys are set before the list is loaded, and the keyword only after the steps above,
    // since TeikeiKeyword depends on FTeikeiLinked.
    FKosei->AccessKey()->SetText(ZXTKey);
    FKosei->CKeyWord()->Clear();
    FKosei->CKeyWord()->SetText(TeikeiKeyword());
    FKosei->LoadTeikeiBunList();
    const auto add = [this](const QString& caption, int tag) {
        QAction* action = FMenu->addAction(caption);
        action->setData(tag);
        return action;
    };
    const auto separate = [this] {
        if (!FMenu->isEmpty())
            FMenu->addSeparator()->setData(-3);
    };
    // With 25 phrases and a ZXTCount of 10, the first ten are offered. The index becomes the tag,
    // so it must stay the phrase's position in FKosei's list.
    const int phrases = qMin(FKosei->TeikeiBunList()->Count(), ZXTCount);
    for (int i = 0; i < phrases; ++i) {
        const QString text = FKosei->TeikeiBun(i)->TeikeiBun()->Text();
        // One- and two-digit numbers line up.
        QString caption = (i < 9 ? QStringLiteral(" ") : QString()) + QString::number(i + 1) + QStringLiteral(":  ")
                          + ZXR().SCutStr(text, ZXTLength);
        // Compares the whole text and not the shortened one, so the dots appear only where the
        // phrase is longer than the caption's limit.
        if (rtl::byteLength(text) > ZXTLength)
            caption += QStringLiteral("...");
        add(caption, i);
    }
    if (FKosei->TeikeiBunList()->Count() > 0)
        FMenu->addSeparator()->setData(-3);
    if (!InnerText().isEmpty())
        add(QStringLiteral("<定型文として登録>"), -1);
    add(QStringLiteral("<定型文管理...>"), -2);
    if (IsMemo() && parentWidget() != nullptr
        && parentWidget()->objectName().compare(largerWindowPanel, Qt::CaseInsensitive) != 0) {
        separate();
        add(QStringLiteral("<別画面で編集>"), -4);
    }
    separate();
    add(QStringLiteral("クリップボードへコピーする"), -5);
    add(QStringLiteral("クリップボードから貼り付ける(追記)"), -6);
    // The link can be switched only where it has an effect: a fixed keyword would override the
    // related control, and a hidden control could not be seen to decide the phrases.
    if (ZXTRelationCtrl != nullptr && ZXTeikeiKeyWord.isEmpty() && ZXTRelationCtrl->ZXVisible()) {
        separate();
        QAction* link = add(QStringLiteral("「") + ZXTRelationCtrl->ZXCaption() + QStringLiteral("」と連動する"), -7);
        link->setCheckable(true);
        link->setChecked(FTeikeiLinked);
    }
    return FMenu.get();
}

// taOverwrite replaces the whole text; otherwise the new text goes to the end, not to the cursor,
// and with nothing between: "ABC" and "DEF" give "ABCDEF".
void TZXCustomTextEdit::InsertText(const QString& AText)
{
    QString text = ZXTAction == taOverwrite ? QString() : InnerText();
    text += AText;
    SetInnerText(text);
    LinkData(FInner);
}

void TZXCustomTextEdit::TeikeiMenuClick(int ATag)
{
    // The index refers to the list loaded when the menu was built, and is checked against its
    // present length.
    if (ATag >= 0 && FKosei && ATag < FKosei->TeikeiBunList()->Count()) {
        TZXTeikeiBun* phrase = FKosei->TeikeiBun(ATag);
        // A phrase never used before has a null count and starts at 1.
        phrase->SelCount()->SetNumber(phrase->SelCount()->IsNull() ? 1 : phrase->SelCount()->Number() + 1);
        phrase->LastSelDate()->SetDate2(rtl::now());
        // The phrase goes in also when its counts could not be stored.
        if (db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr) {
            try {
                database->startTransaction();
                if (phrase->SaveToDB())
                    database->commit();
                else
                    database->rollback();
            } catch (const std::exception&) {
                // The exception may come from startTransaction itself or after the transaction has
                // ended, so a rollback is made only while one is open.
                if (database->inTransaction())
                    database->rollback();
            }
        }
        InsertText(phrase->TeikeiBun()->Text());
        return;
    }
    switch (ATag) {
    case -1:
        if (ZXPhraseModule != nullptr && !ZXTKey.isEmpty() && !InnerText().isEmpty())
            ZXPhraseModule->Register(ZXTKey, InnerText(), TeikeiKeyword());
        break;
    case -2:
        if (ZXPhraseModule != nullptr) {
            const QString chosen = ZXPhraseModule->Choose(ZXTKey, TeikeiKeyword());
            // An empty answer must not reach InsertText, which under taOverwrite would wipe the
            // existing text.
            if (!chosen.isEmpty())
                InsertText(chosen);
        }
        break;
    case -4:
        ShowLargerWindow();
        break;
    case -5:
        // An empty editor leaves the clipboard as it is instead of clearing it. The copy loses
        // blanks and line breaks at both ends.
        if (!InnerText().isEmpty())
            QApplication::clipboard()->setText(InnerText().trimmed());
        break;
    case -6: {
        const QString pasted = QApplication::clipboard()->text();
        if (pasted.isEmpty())
            break;
        // A memo that already has text gets the pasted text on a new line; a line edit gets it
        // directly behind its own. ZXTAction plays no part here, so this entry appends even under
        // taOverwrite.
        const bool newLine = IsMemo() && !InnerText().isEmpty();
        SetInnerText(InnerText() + (newLine ? QStringLiteral("\n") : QString()) + pasted);
        LinkData(FInner);
        break;
    }
    case -7:
        // Stored at once, because the next BuildTeikeiMenu reads the flag back from the ini entry.
        FTeikeiLinked = !FTeikeiLinked;
        zxcommon::pIniInfoput(QStringLiteral("ComponentSet"), RelationKey(),
                              FTeikeiLinked ? QStringLiteral("2") : QStringLiteral("1"));
        break;
    default:
        break;
    }
}

// The window's text is taken over however the window was closed, as the modal result is not looked
// at. An unchanged text returns before LinkData, so merely looking does not count as an edit.
void TZXCustomTextEdit::ShowLargerWindow()
{
    TfrmMemoWindow window(ZXCaption(), InnerText());
    window.showModal();
    const QString text = window.memText->toPlainText();
    if (text == InnerText())
        return;
    SetInnerText(text);
    LinkData(FInner);
}

// ---- TZXTextEdit ----------------------------------------------------------------------

TZXTextEdit::TZXTextEdit(QWidget* AParent) : TZXCustomTextEdit(AParent), FEdit(new QLineEdit)
{
    SetInner(FEdit);
    SetZXEditType(ttIMEOn);
}

// A null argument links the editor to its own TZXText, so there is still a value to load and save.
// The other editors do the same with their own value types.
void TZXTextEdit::SetZXObject(TZXText* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXText>());
}

void TZXTextEdit::SetZXPasswordChar(bool AOn)
{
    FEdit->setEchoMode(AOn ? QLineEdit::Password : QLineEdit::Normal);
}

void TZXTextEdit::ZXLoadFromClass()
{
    if (auto* text = dynamic_cast<TZXText*>(GetData()))
        SetInnerText(text->Text());
}

void TZXTextEdit::ZXSaveToClass()
{
    if (auto* text = dynamic_cast<TZXText*>(GetData()))
        text->SetText(FEdit->text());
}

// ---- TZXNumberEdit --------------------------------------------------------------------

TZXNumberEdit::TZXNumberEdit(QWidget* AParent)
    : TZXCustomTextEdit(AParent), FEdit(new QLineEdit), FRangeLabel(new QLabel)
{
    // Set before SetInner and SetZXEditType, because both build the validator from this flag.
    FFitsNumber = true;
    SetInner(FEdit);
    AddInner(FRangeLabel);
    SetZXEditType(ttNumber);
    SetZXAlignment(Qt::AlignRight);
    FRangeLabel->setObjectName(QStringLiteral("lblRange"));
    FRangeLabel->hide();
    UpdateRangeLabel();
}

void TZXNumberEdit::SetZXObject(TZXNumber* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXNumber>());
}

// -1 stands for no bound and anything lower is ignored, so a real negative bound cannot be set.
// SetZXMinValue keeps the same rule.
void TZXNumberEdit::SetZXMaxValue(int Value)
{
    if (Value < -1)
        return;
    FZXMaxValue = Value;
    UpdateRangeLabel();
}

void TZXNumberEdit::SetZXMinValue(int Value)
{
    if (Value < -1)
        return;
    FZXMinValue = Value;
    UpdateRangeLabel();
}

QString TZXNumberEdit::RangeText() const
{
    const QString from = FZXMinValue < 0 ? QStringLiteral("(　") : QLatin1Char('(') + QString::number(FZXMinValue);
    const QString to = FZXMaxValue < 0 ? QStringLiteral("～　)")
                                        : QStringLiteral("～") + QString::number(FZXMaxValue) + QLatin1Char(')');
    return from + to;
}

void TZXNumberEdit::UpdateRangeLabel()
{
    FRangeLabel->setText(RangeText());
    // Passes the flag its own value to have the visibility worked out again, as a changed bound
    // can make the label needed or pointless.
    SetZXRangeMsg(FZXRangeMsg);
}

void TZXNumberEdit::SetZXRangeMsg(bool Value)
{
    FZXRangeMsg = Value;
    // With neither bound set there is nothing to tell, so the label stays hidden even when it is
    // asked for.
    FRangeLabel->setVisible(Value && !(FZXMinValue < 0 && FZXMaxValue < 0));
}

void TZXNumberEdit::SetZXMinusOK(bool Value)
{
    FZXMinusOK = Value;
    SetZXEditType(Value ? ttNumberMinus : ttNumber);
    // A lone minus passes the validator, so the invalid check must run once minus is allowed.
    // Taking minus away again leaves the check on.
    if (Value)
        SetZXAutoChecks(ZXAutoChecks() | acInvalid);
}

void TZXNumberEdit::ZXLoadFromClass()
{
    // A null number shows as an empty edit, not as 0.
    if (auto* number = dynamic_cast<TZXNumber*>(GetData()))
        SetInnerText(number->IsNull() ? QString() : number->GetNumberText());
}

void TZXNumberEdit::ZXSaveToClass()
{
    auto* number = dynamic_cast<TZXNumber*>(GetData());
    // A lone minus sign is no number yet: the value stays.
    if (number == nullptr || FEdit->text() == QLatin1String("-"))
        return;
    number->SetNumberText(FEdit->text());
}

// Empty text passes; whether a value is required is for CheckNull to say. The comparison is made
// in 64 bits and skips a bound of -1: with 1 to 100, both 0 and 101 fail. Text that does not
// convert, such as "1-2", gets the range message too.
bool TZXNumberEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomTextEdit::CheckInvalid(ASilent))
        return false;
    const QString text = FEdit->text();
    QString message;
    if (text == QLatin1String("-")) {
        message = QStringLiteral("マイナス記号のみの設定はできません");
    } else if (!text.isEmpty()) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (!ok || (FZXMinValue != -1 && value < FZXMinValue) || (FZXMaxValue != -1 && value > FZXMaxValue))
            message = QStringLiteral("設定可能範囲(") + QString::number(FZXMinValue) + QStringLiteral("～")
                      + QString::number(FZXMaxValue) + QStringLiteral(")を超えています");
    }
    if (message.isEmpty())
        return true;
    if (!ASilent) {
        ZXR().MWarning(message);
        ZXSetFocus();
    }
    return false;
}

// ---- TZXFloatEdit ----------------------------------------------------------------------

TZXFloatEdit::TZXFloatEdit(QWidget* AParent) : TZXCustomTextEdit(AParent), FEdit(new QLineEdit)
{
    SetInner(FEdit);
    SetZXEditType(ttFloat);
    SetZXAlignment(Qt::AlignRight);
}

void TZXFloatEdit::SetZXObject(TZXFloat* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXFloat>());
}

void TZXFloatEdit::SetZXMinusOK(bool Value)
{
    FZXMinusOK = Value;
    SetZXEditType(Value ? ttFloatMinus : ttFloat);
    if (Value)
        SetZXAutoChecks(ZXAutoChecks() | acInvalid);
}

void TZXFloatEdit::ZXLoadFromClass()
{
    if (auto* value = dynamic_cast<TZXFloat*>(GetData()))
        SetInnerText(value->IsNull() ? QString() : value->GetFloatText());
}

void TZXFloatEdit::ZXSaveToClass()
{
    auto* value = dynamic_cast<TZXFloat*>(GetData());
    if (value == nullptr)
        return;
    bool ok = false;
    const double number = FEdit->text().toDouble(&ok);
    if (ok && std::isfinite(number))
        value->SetValue(number);
    else
        value->Clear();
}

bool TZXFloatEdit::CheckInvalid(bool ASilent)
{
    if (!TZXCustomTextEdit::CheckInvalid(ASilent))
        return false;
    const QString text = FEdit->text();
    QString message;
    // Starts as true so that empty text passes without being converted.
    bool ok = true;
    if (!text.isEmpty())
        text.toDouble(&ok);
    if (text == QLatin1String("-"))
        message = QStringLiteral("マイナス記号のみの設定はできません");
    else if (!ok)
        message = QLatin1Char('\'') + text + QStringLiteral("'は不正な数値です");
    if (message.isEmpty())
        return true;
    if (!ASilent) {
        ZXR().MWarning(message);
        ZXSetFocus();
    }
    return false;
}

// ---- TZXMemoEdit -----------------------------------------------------------------------

TZXMemoEdit::TZXMemoEdit(QWidget* AParent) : TZXCustomTextEdit(AParent), FMemo(new TLimitedMemo)
{
    SetInner(FMemo);
    SetZXEditType(ttIMEOn);
    // Four lines unless the screen sizes it.
    FMemo->setMinimumHeight(FMemo->fontMetrics().lineSpacing() * 4 + 10);
    FMemo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TZXMemoEdit::SetZXObject(TZXText* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXText>());
}

void TZXMemoEdit::SetZXWordWrap(bool Value)
{
    FMemo->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TZXMemoEdit::ZXLoadFromClass()
{
    if (auto* text = dynamic_cast<TZXText*>(GetData()))
        SetInnerText(text->Text());
}

void TZXMemoEdit::ZXSaveToClass()
{
    // The text is handed over with the '\n' breaks that toPlainText gives, although the length
    // checks count each break as two bytes.
    if (auto* text = dynamic_cast<TZXText*>(GetData()))
        text->SetText(FMemo->toPlainText());
}
