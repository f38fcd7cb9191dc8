#include "platform/ui/QtMessageService.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QVBoxLayout>

namespace ui {
namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton buttonOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// What closing the box without a button means.
MessageAnswer escapeAnswerOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Ok;
}

MessageAnswer answerOf(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return escapeAnswerOf(buttons);
    }
}

// The most a box says in its text: a longer text (a database error carries the whole
// statement) would make a box taller than the screen, its buttons out of reach.
constexpr int kShownLines = 12;
constexpr int kShownCharacters = 600;

// What the box says of the text, and the whole text behind its details button when that is
// more: the first lines, cut after the last paragraph among them so that the head of the
// news stays whole.
struct BoxText {
    QString shown;
    QString details;
};

BoxText boxTextOf(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = plain.split(QLatin1Char('\n'));
    if (lines.size() <= kShownLines && plain.size() <= kShownCharacters)
        return {plain, {}};
    QStringList head = lines.mid(0, kShownLines);
    for (qsizetype blank = head.size() - 1; blank > 0; --blank) {
        if (head[blank].trimmed().isEmpty() && !head[blank - 1].trimmed().isEmpty()) {
            head = head.mid(0, blank);
            break;
        }
    }
    QString shown = head.join(QLatin1Char('\n')).trimmed();
    if (shown.size() > kShownCharacters)
        shown = shown.left(kShownCharacters);
    return {shown + QStringLiteral("\n…"), plain};
}

MessageAnswer showBox(const Message& message)
{
    QWidget* owner = message.owner ? message.owner : QApplication::activeWindow();
    const BoxText text = boxTextOf(message.text);
    QMessageBox box(iconOf(message.kind), message.caption, text.shown, buttonsOf(message.buttons), owner);
    // Texts can carry names and values typed by users: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    if (!text.details.isEmpty())
        box.setDetailedText(text.details);
    box.setDefaultButton(buttonOf(defaultAnswerOf(message)));
    box.setEscapeButton(buttonOf(escapeAnswerOf(message.buttons)));
    if (message.topMost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return answerOf(box.exec(), message.buttons);
}

bool onUserInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

} // namespace

// The context object lives on the user-interface thread; calls handed to it from other
// threads are dropped with it when the service ends.
QtMessageService::QtMessageService() : m_userInterface(std::make_unique<QObject>()) {}
QtMessageService::~QtMessageService() = default;

MessageAnswer QtMessageService::show(const Message& message)
{
    if (onUserInterfaceThread())
        return showBox(message);
    // Windows belong to the user-interface thread. A worker's plain message is handed over
    // and shown there without the worker waiting for it, so that a screen waiting for the
    // worker cannot lock up with it; a question has to wait for its answer.
    Message handed = message;
    handed.owner = nullptr;  // the worker's idea of a window may be gone by then
    if (message.buttons == MessageButtons::Ok) {
        QMetaObject::invokeMethod(m_userInterface.get(), [handed] { showBox(handed); },
                                  Qt::QueuedConnection);
        return MessageAnswer::Ok;
    }
    MessageAnswer answer = defaultAnswerOf(message);
    QMetaObject::invokeMethod(m_userInterface.get(), [&answer, &handed] { answer = showBox(handed); },
                              Qt::BlockingQueuedConnection);
    return answer;
}

void QtMessageService::showBusy(const QString& text)
{
    if (!onUserInterfaceThread()) {
        QMetaObject::invokeMethod(m_userInterface.get(), [this, text] { showBusy(text); },
                                  Qt::QueuedConnection);
        return;
    }
    if (m_busyDepth++ > 0)
        return;
    // No parent: the window is this service's, whatever happens to the screens.
    auto window = std::make_unique<QWidget>(nullptr,
                                            Qt::Tool | Qt::WindowStaysOnTopHint
                                                | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(QStringLiteral("処理中"));
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(text, window.get()));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    // Let the window paint before the long work takes the thread.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_busyWindow = std::move(window);
}

void QtMessageService::hideBusy()
{
    if (!onUserInterfaceThread()) {
        QMetaObject::invokeMethod(m_userInterface.get(), [this] { hideBusy(); }, Qt::QueuedConnection);
        return;
    }
    if (m_busyDepth == 0 || --m_busyDepth > 0)
        return;
    m_busyWindow.reset();
}

} // namespace ui
