#include "updater/Main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace updater {

void TDblClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

namespace {

QLabel* makeLabel(const QString& text, QWidget* parent, bool caution = false)
{
    auto* label = new QLabel(text, parent);
    if (caution) {
        label->setStyleSheet(QStringLiteral("color: red;"));
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TForm1::TForm1(TFuncParam& AFuncParam, const TRevisionItems& AItems, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , FController(AFuncParam, AItems)
{
    setWindowTitle(revision_text::Caption);
    setFixedSize(542, 571);
    QFont base = font();
    base.setPixelSize(13);
    setFont(base);

    Label3 = makeLabel(revision_text::Heading, this);
    QFont heading = Label3->font();
    heading.setPixelSize(16);
    heading.setBold(true);
    Label3->setFont(heading);
    Label6 = makeLabel(revision_text::Contents.at(0), this);
    Label2 = makeLabel(revision_text::Contents.at(1), this);
    Label7 = makeLabel(revision_text::Contents.at(2), this);
    Label8 = makeLabel(revision_text::Contents.at(3), this);
    Label1 = makeLabel(revision_text::Caution.at(0), this, true);
    Label9 = makeLabel(revision_text::Caution.at(1), this, true);
    Label4 = makeLabel(QStringLiteral("【接続先】"), this);
    lblConnectInfo = new TDblClickLabel(QStringLiteral("#"), this);
    Label5 = makeLabel(QStringLiteral("【インストール先】"), this);
    lblInstallRoot = makeLabel(QStringLiteral("#"), this);
    memLog = new QPlainTextEdit(this);
    memLog->setReadOnly(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar2 = new QProgressBar(this);
    for (QProgressBar* bar : {ProgressBar1, ProgressBar2}) {
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    btnImport = new QPushButton(QStringLiteral("適用する"), this);
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    for (QLabel* label : {Label6, Label2, Label7, Label8, Label1, Label9})
        layout->addWidget(label);
    auto* connection = new QHBoxLayout;
    connection->addWidget(Label4);
    connection->addWidget(lblConnectInfo, 1);
    layout->addLayout(connection);
    auto* folder = new QHBoxLayout;
    folder->addWidget(Label5);
    folder->addWidget(lblInstallRoot, 1);
    layout->addLayout(folder);
    layout->addWidget(memLog, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(ProgressBar2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImport);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(lblConnectInfo, &TDblClickLabel::doubleClicked, this, &TForm1::lblConnectInfoDblClick);
    connect(btnImport, &QPushButton::clicked, this, &TForm1::btnImportClick);
    connect(btnClose, &QPushButton::clicked, this, &TForm1::btnCloseClick);

    FInputBox = [](QWidget* owner, const QString& caption, const QString& prompt,
                   const QString& value) -> std::optional<QString> {
        bool ok = false;
        const QString answer = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, value, &ok);
        return ok ? std::optional<QString>(answer) : std::nullopt;
    };

    FController.Initialize();
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    FController.Connect();
    ShowLabels();
}

void TForm1::ShowLabels()
{
    lblConnectInfo->setText(FController.ConnectInfoText());
    lblInstallRoot->setText(FController.InstallRootText());
}

void TForm1::lblConnectInfoDblClick()
{
    if (FRunning)
        return;
    const QString current = FController.BDECtrl().BDEAliasName();
    const std::optional<QString> answer =
        FInputBox(this, QStringLiteral("接続先変更(BDEエリアス名)"),
                  QStringLiteral("BDEエリアス名を変更します。（通常は変更しないでください）") + QLatin1Char('\n'),
                  current);
    FController.ChangeAlias(answer.value_or(current));
    ShowLabels();
}

void TForm1::btnImportClick()
{
    if (FRunning)
        return;
    FLastOutcome = FController.Apply(*this);
    // An applied revision is not applied again from this window.
    if (*FLastOutcome == TRunOutcome::Applied)
        btnImport->setEnabled(false);
}

void TForm1::btnCloseClick()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FRunning) {
        event->ignore();
        return;
    }
    FController.Close();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // The window closes only through its close button.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::LogClear()
{
    memLog->clear();
}

void TForm1::LogAdd(const QString& ALine)
{
    memLog->appendPlainText(ALine);
}

void TForm1::ScriptProgress(int APosition, int AMaximum)
{
    ProgressBar1->setRange(0, qMax(AMaximum, 1));
    ProgressBar1->setValue(APosition);
}

void TForm1::StatementProgress(int APosition, int AMaximum)
{
    ProgressBar2->setRange(0, qMax(AMaximum, 1));
    ProgressBar2->setValue(APosition);
}

void TForm1::SetRunning(bool ARunning)
{
    FRunning = ARunning;
    btnImport->setEnabled(!ARunning);
    btnClose->setEnabled(!ARunning);
}

void TForm1::ProcessMessages()
{
    // Input is held back while the run works: the window repaints, nothing else.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace updater
