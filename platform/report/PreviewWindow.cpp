/*
 * Shows a laid-out document page by page in a window and lets the user print it, choose a printer
 * or save it as text. A page or zoom change, or a resize while the page is fitted, leads to
 * refresh, which renders the current page anew through renderImage and updates the page label and
 * buttons. Printing and text output work on the document itself, not on the picture shown.
 * Optional callbacks tell the owner about events or replace a step, and are tested before they are
 * called. The free functions at the end let a caller wait until newly shown previews are gone.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/PrintCommand.h"

#include "platform/report/Output.h"
#include "platform/report/PrinterDialog.h"
#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace report {

bool QtPreviewDialogs::setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent)
{
    return printerDialog().choose(printer, pageCount, parent);
}

// An empty result means the user cancelled. The default suffix is added to a name typed without
// one, so "list" is returned as "list.txt".
QString QtPreviewDialogs::textFileName(const QString& suggestedName, QWidget* parent)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFileDialog dialog(parent, QString(), QDir(desktop).filePath(suggestedName),
                       QStringLiteral("テキスト文書 (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

namespace {

// Room left around the page inside the view when it is fitted.
constexpr int kFitMargin = 8;

QPushButton* button(const char* name, const QString& caption, int width, QWidget* parent)
{
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QLatin1String(name));
    created->setFixedSize(width, 30);
    return created;
}

} // namespace

PreviewWindow::PreviewWindow(Document document, PreviewDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_document(std::move(document))
    , m_dialogs(dialogs)
    , m_printer(QPrinter::HighResolution)
{
    setWindowTitle(m_document.title);
    resize(1024, 773);
    // The controls must exist before the first refresh, which writes to the page label and the
    // buttons.
    buildControls();
    refresh();
}

PreviewWindow::~PreviewWindow() = default;

// Creates the controls and connects them. They have Qt parents within this window, so they are
// deleted with it.
void PreviewWindow::buildControls()
{
    auto* listing = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(listing, &QShortcut::activated, this, [this] {
        // Tested when the key is pressed, so the callback may be set after the window is built.
        if (supportListing)
            supportListing();
    });
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("qrpPreview"));
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel(m_scroll);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    // The scroll area does not resize its widget by default; refresh gives the label the size of
    // the picture, and the scroll bars follow from that.
    m_scroll->setWidget(m_pageView);
    // Watches the viewport rather than the window, because the viewport's size is what a fitted
    // page depends on.
    m_scroll->viewport()->installEventFilter(this);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("bottomPanel"));
    bar->setFixedHeight(43);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    barLayout->addStretch();

    // The ids count from 0 in the order of the table below and are cast to Zoom, so the table and
    // the enum must keep the same order.
    m_zoomButtons = new QButtonGroup(this);
    const std::pair<const char*, QString> zooms[] = {
        {"ragWidthFit", QStringLiteral("幅を合わせる")}, {"ragAllFit", QStringLiteral("全体を収める")},
        {"rag100", QStringLiteral("100%")}, {"rag150", QStringLiteral("150%")}, {"rag200", QStringLiteral("200%")}};
    int id = 0;
    for (const auto& [name, caption] : zooms) {
        auto* radio = new QRadioButton(caption, bar);
        radio->setObjectName(QLatin1String(name));
        m_zoomButtons->addButton(radio, id++);
        barLayout->addWidget(radio);
    }
    m_zoomButtons->button(0)->setChecked(true);
    connect(m_zoomButtons, &QButtonGroup::idClicked, this, [this](int zoomId) { setZoom(static_cast<Zoom>(zoomId)); });

    m_first = button("btnFirst", QStringLiteral("<<"), 38, bar);
    m_previous = button("btnPrev", QStringLiteral("<"), 38, bar);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(80);
    m_next = button("btnNext", QStringLiteral(">"), 38, bar);
    m_last = button("btnLast", QStringLiteral(">>"), 38, bar);
    auto* printerSetup = button("btnPrinterSetup", QStringLiteral("ﾌﾟﾘﾝﾀ設定"), 84, bar);
    m_textOut = button("btnTextOut", QStringLiteral("ﾃｷｽﾄ"), 69, bar);
    QPushButton* textOut = m_textOut;
    auto* printButton = button("btnPrint", QStringLiteral("印刷"), 80, bar);
    auto* close = button("btnClose", QStringLiteral("閉じる"), 80, bar);
    // This order is the order on the bar, left to right; the stretch added earlier pushes
    // everything to the right edge.
    for (QWidget* control : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous),
                             static_cast<QWidget*>(m_pageLabel), static_cast<QWidget*>(m_next),
                             static_cast<QWidget*>(m_last), static_cast<QWidget*>(printerSetup),
                             static_cast<QWidget*>(textOut), static_cast<QWidget*>(printButton),
                             static_cast<QWidget*>(close)})
        barLayout->addWidget(control);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(1); });
    // May ask for page 0, and the next button for one past the end; showPage brings both back into
    // range.
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(m_document.pageCount()); });
    connect(printerSetup, &QPushButton::clicked, this, &PreviewWindow::setUpPrinter);
    connect(textOut, &QPushButton::clicked, this, &PreviewWindow::writeTextOutput);
    connect(printButton, &QPushButton::clicked, this, &PreviewWindow::printDocument);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(bar);
}

void PreviewWindow::showPage(int pageNumber)
{
    // The upper limit is at least 1 because std::clamp needs a range that is not reversed, even
    // for a document without pages. With 5 pages, a request for 6 becomes 5.
    const int clamped = std::clamp(pageNumber, 1, std::max(m_document.pageCount(), 1));
    if (clamped == m_page)
        return;
    m_page = clamped;
    refresh();
}

void PreviewWindow::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    // Keeps the radio buttons in step when the zoom is set from code. Checking a button this way
    // does not emit idClicked, so setZoom is not entered again.
    m_zoomButtons->button(static_cast<int>(zoom))->setChecked(true);
    refresh();
}

// The scale for the current page and zoom. At 96 dpi, 100% is about 3.78 pixels per millimetre,
// which makes an A4 page 794 pixels wide.
qreal PreviewWindow::pixelsPerMm() const
{
    const qreal actualSize = logicalDpiX() / 25.4;
    const QSizeF page = m_document.pageSizeOf(m_page);
    const QSize view = m_scroll->viewport()->size() - QSize(2 * kFitMargin, 2 * kFitMargin);
    switch (m_zoom) {
    // The bar's width is taken off whether or not it is showing, so its appearance does not change
    // the fit. A viewport 1000 wide with a bar of 17 leaves 1000 - 16 - 17 = 967, about 4.6 pixels
    // per millimetre for A4.
    case Zoom::WidthFit: {
        // The vertical scroll bar a fitted width makes necessary takes room too.
        const int width = view.width() - m_scroll->verticalScrollBar()->sizeHint().width();
        return std::max<qreal>(width, 1) / page.width();
    }
    case Zoom::WholePage:
        // The tighter direction wins: 984 by 684 pixels for A4 allow 4.69 across but 2.30 down, so
        // 2.30 is used. The floor keeps the scale positive when the view is smaller than the
        // margins.
        return std::max<qreal>(std::min(view.width() / page.width(), view.height() / page.height()), 0.01);
    case Zoom::Percent100: return actualSize;
    case Zoom::Percent150: return actualSize * 1.5;
    case Zoom::Percent200: return actualSize * 2;
    }
    return actualSize;
}

QSize PreviewWindow::shownPageSize() const
{
    return m_pageView->pixmap().size();
}

void PreviewWindow::refresh()
{
    const int count = m_document.pageCount();
    m_pageLabel->setText(QStringLiteral("  %1 / %2").arg(m_page).arg(count));
    m_first->setEnabled(count > 1 && m_page > 1);
    m_previous->setEnabled(count > 1 && m_page > 1);
    m_next->setEnabled(count > 1 && m_page < count);
    m_last->setEnabled(count > 1 && m_page < count);

    // renderImage expects dots per inch, hence the factor 25.4. For a document without pages it
    // returns a null image, and the view is empty.
    const QImage image = renderImage(m_document, m_page, pixelsPerMm() * 25.4);
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->resize(image.size());
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The percentage zooms do not depend on the view's size, so a resize needs no new picture for
    // them.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize
        && (m_zoom == Zoom::WidthFit || m_zoom == Zoom::WholePage))
        refresh();
    return QWidget::eventFilter(watched, event);
}

bool PreviewWindow::setUpPrinter()
{
    // Offers the whole document as the range, unless a page range was chosen before; that choice
    // is kept for the next dialog.
    if (m_printer.printRange() != QPrinter::PageRange)
        m_printer.setFromTo(1, m_document.pageCount());
    if (!m_dialogs.setUpPrinter(m_printer, m_document.pageCount(), this))
        return false;
    if (printerChosen)
        printerChosen(m_printer);
    return true;
}

// The active modal dialog is preferred to the active window as caller. Naming the caller as
// transient parent asks the window system to keep the preview above it.
void PreviewWindow::showAboveCaller()
{
    QWidget* caller = QApplication::activeModalWidget();
    if (caller == nullptr)
        caller = QApplication::activeWindow();
    if (caller != nullptr && caller->window() != this) {
        // The window handle exists from here on, so that it can name its caller before it shows.
        create();
        if (QWindow* handle = windowHandle(); handle != nullptr)
            handle->setTransientParent(caller->window()->windowHandle());
    }
    showMaximized();
}

// From here on the text button runs the given output instead of saving text; writeTextOutput
// checks for it first.
void PreviewWindow::setFileOutput(std::function<bool()> output)
{
    m_fileOutput = std::move(output);
    m_textOut->setText(QStringLiteral("ファイル"));
    QFont font = m_textOut->font();
    font.setBold(true);
    m_textOut->setFont(font);
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    if (closing)
        closing();
    QWidget::closeEvent(event);
}

// Returns true only when the job was printed. Cancelling the printer dialog ends it before the
// window is disabled or printingChanged is called.
bool PreviewWindow::printDocument()
{
    // Without a printer to print on (none on the system, or one that is gone) the print
    // dialog is asked first: it offers the printers there are and a PDF file.
    if (!hasUsablePrinter(m_printer) && !setUpPrinter())
        return false;
    // Keeps the user from starting a second job or closing by button while this one runs; both
    // this and printingChanged are undone before a failure is reported.
    setEnabled(false);
    if (printingChanged)
        printingChanged(true);
    // With a printPass, the document printed is the one it produces now, not the one shown. It is
    // kept in a local because the reference below must stay valid until printing ends.
    const Document printedDocument = printPass ? printPass() : Document();
    const Document& document = printPass ? printedDocument : m_document;
    const bool printed = printAsSetUp(document, m_printer);
    if (printingChanged)
        printingChanged(false);
    setEnabled(true);
    if (!printed)
        tellPrintFailure(m_document.title);
    return printed;
}

bool PreviewWindow::writeTextOutput()
{
    if (m_fileOutput)
        return m_fileOutput();
    const QString path = m_dialogs.textFileName(m_document.title + QStringLiteral(".txt"), this);
    // An empty name is a cancelled dialog, so no error is shown.
    if (path.isEmpty())
        return false;
    if (!writeText(m_document, path)) {
        ui::messageService().error(m_document.title,
                                   QStringLiteral("テキストファイルを保存できませんでした。\n%1").arg(path));
        return false;
    }
    if (textWritten)
        textWritten(path);
    return true;
}

// Visible previews among the top-level windows. The QPointers turn null when a window is deleted,
// so a list may be kept while events run.
std::vector<QPointer<PreviewWindow>> shownPreviews()
{
    std::vector<QPointer<PreviewWindow>> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<PreviewWindow*>(window); preview != nullptr && preview->isVisible())
            shown.emplace_back(preview);
    return shown;
}

void waitForPreviewsShownSince(const std::vector<QPointer<PreviewWindow>>& before, bool screen)
{
    if (!screen)
        return;
    // Compares window identity. An entry of the earlier list that has since been deleted is null
    // and matches no live window.
    const auto isNew = [&](const PreviewWindow* window) {
        return std::none_of(before.begin(), before.end(), [&](const QPointer<PreviewWindow>& old) { return old == window; });
    };
    // The list is taken afresh each round, so previews opened during the wait are waited for too.
    // If A was open before and B is new, the loop ends when B is closed or hidden, even with A
    // still open.
    for (;;) {
        const std::vector<QPointer<PreviewWindow>> shown = shownPreviews();
        if (std::none_of(shown.begin(), shown.end(), [&](const QPointer<PreviewWindow>& window) { return isNew(window); }))
            return;
        // Sleeps until an event arrives instead of spinning, and handles events so that the user
        // can work with the previews and close them.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void waitForPreviewsShownSince(const std::vector<QPointer<PreviewWindow>>& before)
{
    waitForPreviewsShownSince(before, ui::hasScreen());
}

void previewOneAtATime(const std::function<void()>& step)
{
    // Must be taken before the step runs, or the previews it opens would count as old and not be
    // waited for.
    const std::vector<QPointer<PreviewWindow>> before = shownPreviews();
    step();
    waitForPreviewsShownSince(before);
}

} // namespace report
