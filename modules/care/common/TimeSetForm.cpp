#include "modules/care/common/TimeSetForm.h"

#include "framework/forms/textgrid/ZXInputForm.h"

#include "modules/care/common/PopupFrame.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "hhmm", or empty for no time.
void setTimeText(TZXTime& time, const QString& text)
{
    if (text.isEmpty())
        time.SetIsNull(true);
    else
        time.SetTime(text);
}

int hourOf(int first, int step)
{
    return ((first - step) % 24 + 24) % 24;
}

} // namespace

TZBTimeSetEnv TZBTimeSetEnv::FromHost()
{
    TZBTimeSetEnv env;
    env.IsClosed = TZXInputFormEnv::FromHost().IsClosed;
    env.Now = [] { return QTime::currentTime(); };
    return env;
}

TfrmTimeSet::TfrmTimeSet(TZBTimeSetEnv AEnv, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FEnv(std::move(AEnv))
{
    setObjectName(QStringLiteral("frmTimeSet"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    const auto edit = [this](const char* name, const QString& pattern) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromUtf8(name));
        line->setMaxLength(2);
        line->setAlignment(Qt::AlignRight);
        line->setFixedWidth(40);
        line->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line));
        line->installEventFilter(this);
        connect(line, &QLineEdit::textEdited, this, [this] { EditsChanged(); });
        return line;
    };
    FHourEdit = edit("edtHour", QStringLiteral("[01]?[0-9]|2[0-3]"));
    FMinuteEdit = edit("edtMin", QStringLiteral("[0-5]?[0-9]"));
    const auto button = [](QWidget* parent, const QString& caption, const char* name,
                           const std::function<void()>& click) {
        return popupframe::commandButton(parent, caption, QString::fromUtf8(name), click);
    };
    top->addWidget(FHourEdit);
    top->addWidget(new QLabel(QStringLiteral("："), this));
    top->addWidget(FMinuteEdit);
    top->addWidget(button(this, QStringLiteral("＋"), "btnPlus", [this] { btnPlusClick(1); }));
    top->addWidget(button(this, QStringLiteral("－"), "btnMinus", [this] { btnPlusClick(-1); }));
    top->addStretch();
    top->addWidget(button(this, QStringLiteral("×"), "imgClose", [this] { imgCloseClick(); }));
    layout->addLayout(top);

    auto* commands = new QHBoxLayout;
    commands->addWidget(button(this, QStringLiteral("現在時刻"), "btnNow", [this] { btnNowClick(); }));
    commands->addWidget(button(this, QStringLiteral("クリア"), "btnClearTime", [this] { btnClearTimeClick(); }));
    layout->addLayout(commands);

    auto* hours = new QGridLayout;
    for (std::size_t i = 0; i < FHourButtons.size(); ++i) {
        const QByteArray name = QStringLiteral("btnHour%1").arg(i + 1).toUtf8();
        FHourButtons[i] = button(this, QString(), name.constData(),
                                 [this, i] { btnHour1Click(FHourButtons[i]->property("hour").toInt()); });
        hours->addWidget(FHourButtons[i], static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    layout->addLayout(hours);
    FHourOthersMenu = new QMenu(this);
    FHourOthersMenu->setObjectName(QStringLiteral("pumOtherTime"));
    layout->addWidget(button(this, QStringLiteral("その他時間"), "btnHourOthers", [this] { btnHourOthersClick(); }));

    auto* minutes = new QGridLayout;
    for (std::size_t i = 0; i < FMinuteButtons.size(); ++i) {
        const int minute = static_cast<int>(i) * 10;
        const QByteArray name = QStringLiteral("btnMin%1").arg(twoDigits(minute)).toUtf8();
        FMinuteButtons[i] = button(this, QStringLiteral("%1分").arg(minute), name.constData(),
                                   [this, minute] { btnMin00Click(minute); });
        FMinuteButtons[i]->setProperty("minute", minute);
        minutes->addWidget(FMinuteButtons[i], static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    layout->addLayout(minutes);
    RebuildHourButtons(0);
    adjustSize();
}

TfrmTimeSet::~TfrmTimeSet() = default;

void TfrmTimeSet::Warn(const QString& AText)
{
    // The message box takes the focus; that is no reason to close.
    FWarning = true;
    ZXR().MWarning(AText);
    FWarning = false;
}

bool TfrmTimeSet::IsClosedTime(const QString& ATime)
{
    TZXSimekiriKeys keys = FLink.SimekiriKeys;
    keys.KirokuTime = ATime;
    if (!FEnv.IsClosed || !FEnv.IsClosed(keys))
        return false;
    Warn(QStringLiteral("この日時は締め切られています"));
    return true;
}

void TfrmTimeSet::RebuildHourButtons(int AFirstHour)
{
    const QStringList buttons = TfrmInputForm::hourCaptions(AFirstHour, 0, 6);
    for (std::size_t i = 0; i < FHourButtons.size(); ++i) {
        FHourButtons[i]->setText(buttons[static_cast<int>(i)]);
        FHourButtons[i]->setProperty("hour", hourOf(AFirstHour, static_cast<int>(i)));
    }
    FHourOthersMenu->clear();
    const QStringList others = TfrmInputForm::hourCaptions(AFirstHour, 6, 18);
    for (int i = 0; i < others.size(); ++i) {
        const int hour = hourOf(AFirstHour, 6 + i);
        QAction* action = FHourOthersMenu->addAction(others[i], this, [this, hour] { btnHour1Click(hour); });
        action->setData(hour);
    }
}

QStringList TfrmTimeSet::HourButtonCaptions() const
{
    QStringList captions;
    for (const QPushButton* button : FHourButtons)
        captions << button->text();
    return captions;
}

QStringList TfrmTimeSet::HourOthersCaptions() const
{
    QStringList captions;
    for (const QAction* action : FHourOthersMenu->actions())
        captions << action->text();
    return captions;
}

void TfrmTimeSet::LoadEdits()
{
    FLoading = true;
    const TZXTime* time = FLink.EditTime;
    if (time == nullptr || time->IsNull()) {
        FHourEdit->clear();
        FMinuteEdit->clear();
    } else {
        FHourEdit->setText(QString::number(time->Hour().toInt()));
        FMinuteEdit->setText(QString::number(time->Min().toInt()));
    }
    FTypingFrom = time != nullptr ? time->Time() : QString();
    FLoading = false;
}

QString TfrmTimeSet::TypedTime() const
{
    const QString hour = FHourEdit->text();
    const QString minute = FMinuteEdit->text();
    if (hour.isEmpty() && minute.isEmpty())
        return QString();
    return twoDigits(hour.toInt()) + twoDigits(minute.toInt());
}

bool TfrmTimeSet::IsClosedSilently(const QString& ATime) const
{
    TZXSimekiriKeys keys = FLink.SimekiriKeys;
    keys.KirokuTime = ATime;
    return FEnv.IsClosed && FEnv.IsClosed(keys);
}

void TfrmTimeSet::PlaceOnScreen()
{
    popupframe::placeBeside(*this, FEnv.WorkArea, FLink.Left, FLink.Top, FLink.AnchorRect);
}

void TfrmTimeSet::TimeFormShow(QWidget* AGrid, const TZXTimeLink& ALink)
{
    FGrid = AGrid;
    FLink = ALink;
    LoadEdits();
    const QTime now = FEnv.Now ? FEnv.Now() : QTime::currentTime();
    bool typed = false;
    const int firstHour = FLink.FirstHourText.isEmpty() ? now.hour() : FLink.FirstHourText.toInt(&typed);
    RebuildHourButtons(std::clamp(firstHour, 0, 23));
    adjustSize();
    PlaceOnScreen();

    TZXSimekiriKeys keys = FLink.SimekiriKeys;
    const bool timed = FLink.KirokuTime != nullptr && !FLink.KirokuTime->IsNull();
    keys.KirokuTime = timed ? FLink.KirokuTime->Time() : QString();
    const bool closed = FEnv.IsClosed && FEnv.IsClosed(keys);
    FHourEdit->setEnabled(!closed);
    FMinuteEdit->setEnabled(!closed);
    if (closed) {
        Warn(timed ? QStringLiteral("この日時は締め切られているため変更できません")
                   : QStringLiteral("この日は締め切られているため変更できません"));
        TimeFormHide();
        return;
    }
    if (!FLink.FirstHourText.isEmpty()) {
        FHourEdit->setText(FLink.FirstHourText);
        EditsChanged();
    }
    TfrmInputForm::StayWithWindowOf(*this, FGrid);
    if (FLink.ShowModeless == 1) {
        show();
        raise();
        activateWindow();
        FHourEdit->setFocus();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    FHourEdit->setFocus();
    QEventLoop loop;
    FModalLoop = &loop;
    loop.exec();
    FModalLoop = nullptr;
    setWindowModality(Qt::NonModal);
}

void TfrmTimeSet::TimeFormHide()
{
    const TZXTimeLink::TNotify onHide = std::move(FLink.OnHide);
    FLink.OnHide = nullptr;
    if (onHide)
        onHide(FGrid);
    hide();
    if (FModalLoop != nullptr)
        FModalLoop->quit();
}

void TfrmTimeSet::ApplyTime(const QString& ATime)
{
    TZXTime* time = FLink.EditTime;
    if (time == nullptr || IsClosedTime(time->Time()))
        return;
    const QString old = time->Time();
    setTimeText(*time, ATime);
    if (IsClosedTime(time->Time()))
        setTimeText(*time, old);
    LoadEdits();
}

void TfrmTimeSet::btnHour1Click(int AHour)
{
    const int minute = FMinuteEdit->text().isEmpty() ? 0 : FMinuteEdit->text().toInt();
    ApplyTime(twoDigits(AHour) + twoDigits(minute));
}

void TfrmTimeSet::btnMin00Click(int AMinute)
{
    const int hour = FHourEdit->text().isEmpty() ? 0 : FHourEdit->text().toInt();
    ApplyTime(twoDigits(hour) + twoDigits(AMinute));
}

void TfrmTimeSet::btnPlusClick(int AStep)
{
    if (FLink.EditTime == nullptr)
        return;
    const int minutes = ((FLink.EditTime->ValueMin() + AStep) % 1440 + 1440) % 1440;
    ApplyTime(twoDigits(minutes / 60) + twoDigits(minutes % 60));
}

void TfrmTimeSet::btnNowClick()
{
    const QTime now = FEnv.Now ? FEnv.Now() : QTime::currentTime();
    ApplyTime(twoDigits(now.hour()) + twoDigits(now.minute()));
}

void TfrmTimeSet::btnClearTimeClick()
{
    ApplyTime(QString());
}

void TfrmTimeSet::btnHourOthersClick()
{
    FHourOthersMenu->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmTimeSet::imgCloseClick()
{
    if (RefuseClosedTyping(FHourEdit->hasFocus() ? FHourEdit : FMinuteEdit))
        return;
    if (FLink.TimeRequired && (FLink.EditTime == nullptr || FLink.EditTime->IsNull())) {
        Warn(QStringLiteral("時間を設定してください"));
        FHourEdit->setFocus();
        return;
    }
    TimeFormHide();
}

void TfrmTimeSet::EditsChanged()
{
    if (FLoading || FLink.EditTime == nullptr)
        return;
    // A time past the deadline never reaches the record, not even for a keystroke: the
    // digits on their way to an open time (the "1" of "14") may spell a closed one.
    // Leaving the edit tells the person and puts back the time the typing started from.
    const QString typed = TypedTime();
    if (IsClosedSilently(typed))
        return;
    setTimeText(*FLink.EditTime, typed);
    if (FLink.OnChange)
        FLink.OnChange(FGrid);
}

bool TfrmTimeSet::RefuseClosedTyping(QLineEdit* AEdit)
{
    if (FRefusing || !isVisible() || FLink.EditTime == nullptr)
        return false;
    if (!IsClosedSilently(TypedTime())) {
        // What was typed stands: a later refusal goes back to it.
        FTypingFrom = FLink.EditTime->Time();
        return false;
    }
    FRefusing = true;
    Warn(QStringLiteral("この日時は締め切られています"));
    FRefusing = false;
    const bool changed = FLink.EditTime->Time() != FTypingFrom;
    setTimeText(*FLink.EditTime, FTypingFrom);
    LoadEdits();
    if (changed && FLink.OnChange)
        FLink.OnChange(FGrid);
    AEdit->setFocus();
    return true;
}

void TfrmTimeSet::HandKey(int& AKey, Qt::KeyboardModifiers AShift)
{
    if (FLink.OnKeyDown)
        FLink.OnKeyDown(FGrid, FLink.KeyContext, AKey, AShift);
}

bool TfrmTimeSet::EditKey(QLineEdit* AEdit, int AKey, Qt::KeyboardModifiers AShift)
{
    const bool shift = AShift.testFlag(Qt::ShiftModifier);
    const bool inHour = AEdit == FHourEdit;
    switch (AKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inHour == shift) {
            // Enter in the minute, Shift+Enter in the hour: the time is confirmed, unless
            // the typed one is past the deadline.
            if (RefuseClosedTyping(AEdit))
                return false;
            if (FLink.OnEnter)
                FLink.OnEnter(FGrid);
            int key = AKey;
            HandKey(key, AShift);
            if (inHour && isVisible())
                FMinuteEdit->setFocus();
        } else if (inHour) {
            FMinuteEdit->setFocus();
        } else {
            FHourEdit->setFocus();
        }
        return false;
    case Qt::Key_Delete:
        FWarning = true;
        if (ZXR().MClearCheck())
            btnClearTimeClick();
        FWarning = false;
        return false;
    case Qt::Key_F17:
    case Qt::Key_F18:
        if (AKey == Qt::Key_F17 && !inHour) {
            FHourEdit->setFocus();
            return false;
        }
        if (AKey == Qt::Key_F18 && inHour) {
            FMinuteEdit->setFocus();
            return false;
        }
        break;
    case Qt::Key_F23:
    case Qt::Key_F24:
        imgCloseClick();
        return false;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true; // a modifier alone is no key for the grid
    default:
        break;
    }
    int key = AKey;
    HandKey(key, AShift);
    return key != 0;
}

bool TfrmTimeSet::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    auto* edit = qobject_cast<QLineEdit*>(AWatched);
    if (edit != nullptr && (edit == FHourEdit || edit == FMinuteEdit)) {
        if (AEvent->type() == QEvent::KeyPress) {
            auto* keyEvent = static_cast<QKeyEvent*>(AEvent);
            if (!EditKey(edit, keyEvent->key(), keyEvent->modifiers()))
                return true;
        } else if (AEvent->type() == QEvent::FocusOut) {
            // Leaving for the other edit or a button of the popup; a window taking the
            // focus (the warning itself, another screen) is no leaving of the edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(AEvent)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                RefuseClosedTyping(edit);
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmTimeSet::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_F23 || AEvent->key() == Qt::Key_F24) {
        imgCloseClick();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

void TfrmTimeSet::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // Losing the focus to another window closes the popup; its own menu and messages do not.
    if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !FWarning &&
        QApplication::activePopupWidget() == nullptr && FModalLoop == nullptr)
        TimeFormHide();
}

void TfrmTimeSet::paintEvent(QPaintEvent* AEvent)
{
    Q_UNUSED(AEvent);
    // The panel's light blue (stored $FFD8B0).
    QPainter painter(this);
    painter.fillRect(rect(), QColor(176, 216, 255));
}
