/*
 * Shows the small window that runs one SQL file at a time. The run button asks for a file, then
 * for confirmation, hands the path to the BatchRunner and reports the result in a message box. The
 * runner is owned by the window and serves every run made from it.
 */
#include "tools/sqlbatch/Main.h"

#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sqlbatch {

QString messageCaption()
{
    return QStringLiteral("sqlbatch");
}

TForm1::TForm1(std::unique_ptr<BatchRunner> runner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_runner(std::move(runner))
{
    setWindowTitle(QStringLiteral("簡易SQL実行"));
    Label1 = new QLabel(QStringLiteral("ＳＱＬが記述されたファイルの内容を実行します"), this);
    Label2 = new QLabel(QStringLiteral("実行ボタンを押下してください。"), this);
    Button1 = new QPushButton(QStringLiteral("実行"), this);
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    // Ties the window to its layout's size hint, so the person cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    // The default chooser; setFileChooser replaces it, so Button1Click can run without a real
    // dialog.
    m_fileChooser = [](QWidget* owner, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, QString(), folder, filter);
    };
}

TForm1::~TForm1() = default;

// Cancelling the file choice or declining the question returns before the runner is touched, so
// lastResult still holds the previous outcome.
void TForm1::Button1Click()
{
    const QString file = m_fileChooser(this, QCoreApplication::applicationDirPath(),
                                       QStringLiteral("SQL files (*.sql *.SQL)"));
    if (file.isEmpty())
        return;
    if (!ui::messageService().askYesNo(messageCaption(), QString::fromUtf8(ConfirmText)))
        return;

    // The run blocks this thread, so the wait cursor is set before it and removed before the
    // message box appears.
    setCursor(Qt::WaitCursor);
    m_lastResult = m_runner->run(file);
    unsetCursor();
    if (m_lastResult->succeeded)
        ui::messageService().information(messageCaption(), m_lastResult->message());
    else
        ui::messageService().error(messageCaption(), m_lastResult->message());
}

void TForm1::Button2Click()
{
    close();
}

} // namespace sqlbatch
