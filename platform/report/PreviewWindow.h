#pragma once

#include "platform/report/PageModel.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

// The choices a person makes from the preview window; tests answer them in
// place of a person.
class PreviewDialogs {
public:
    virtual ~PreviewDialogs() = default;
    // Printer, copies, collation and page range on the printer (pages 1..pageCount);
    // false when cancelled.
    virtual bool setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent) = 0;
    // The file the text output goes to, the suggested name offered; empty when cancelled.
    virtual QString textFileName(const QString& suggestedName, QWidget* parent) = 0;
};

// The dialogs of Qt's print support and a save dialog on the desktop folder.
class QtPreviewDialogs : public PreviewDialogs {
public:
    bool setUpPrinter(QPrinter& printer, int pageCount, QWidget* parent) override;
    QString textFileName(const QString& suggestedName, QWidget* parent) override;
};

// The preview of a laid-out report: one page at a time, zoomed to the width,
// the whole page, or 100, 150 or 200 percent; page buttons; printer setup,
// printing (one job per copy, see printJobs) and the text output.
class PreviewWindow : public QWidget {
public:
    enum class Zoom { WidthFit, WholePage, Percent100, Percent150, Percent200 };

    PreviewWindow(Document document, PreviewDialogs& dialogs, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const Document& document() const { return m_document; }
    QPrinter& printer() { return m_printer; }

    int currentPage() const { return m_page; }
    void showPage(int pageNumber);
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    // Screen pixels per millimetre of paper at the current zoom.
    qreal pixelsPerMm() const;
    // The picture of the current page as shown.
    QSize shownPageSize() const;

    // Shows the window maximised above the window that asked for it: the modal form in
    // front, else the active window. It stands as a window of that one, so that a modal
    // caller leaves it its input and the window system keeps it in front; it is no more
    // modal than before and stays owned by whoever made it.
    void showAboveCaller();

    // What the buttons do. Printing asks for the printer first when there is none to
    // print on; false when that is cancelled or the print fails (told).
    bool setUpPrinter();
    bool printDocument();
    bool writeTextOutput();

    // Hands the text button to a report that saves itself in file formats of
    // its own: the button then reads "ファイル" in bold and runs `output`
    // instead of writing the plain text.
    void setFileOutput(std::function<bool()> output);

    // Lays the report out again for the printer when set (a report may print
    // differently from its preview); the shown document is printed otherwise.
    std::function<Document()> printPass;
    // Called after the person confirmed the printer setup, with the printer.
    std::function<void(QPrinter&)> printerChosen;
    // Called after the text button wrote the plain text, with the file's path.
    std::function<void(const QString& path)> textWritten;
    // Called when the window closes.
    std::function<void()> closing;
    // Called with true before the print jobs and false after them (the caller
    // shows its busy indicator).
    std::function<void(bool printing)> printingChanged;
    // Called when the person presses F8 (the support listing of the report).
    std::function<void()> supportListing;

protected:
    // A fitted page follows the size of the view.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void refresh();

    Document m_document;
    PreviewDialogs& m_dialogs;
    QPrinter m_printer;
    int m_page = 1;
    Zoom m_zoom = Zoom::WidthFit;

    QScrollArea* m_scroll = nullptr;
    QLabel* m_pageView = nullptr;
    QButtonGroup* m_zoomButtons = nullptr;
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_textOut = nullptr;
    std::function<bool()> m_fileOutput;
};

// The preview windows shown now.
std::vector<QPointer<PreviewWindow>> shownPreviews();

// Waits while a preview window that was not among `before` stays shown: a run that previews
// its documents one after the other lets the person look at each before it asks about the
// next. Without a screen nobody could close one, so nothing waits.
void waitForPreviewsShownSince(const std::vector<QPointer<PreviewWindow>>& before, bool screen);
void waitForPreviewsShownSince(const std::vector<QPointer<PreviewWindow>>& before);
// Runs the step, which may show previews, and waits while one it showed stays shown.
void previewOneAtATime(const std::function<void()>& step);

} // namespace report
