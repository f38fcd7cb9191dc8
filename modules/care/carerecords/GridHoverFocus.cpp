/*
 * Filters the mouse moves of the watched grids' viewports and gives a grid the focus when the
 * screen's focus lies elsewhere. Watch has to be called for each grid; the map it fills leads from
 * the viewport that gets the events back to the grid and its warning-level setting.
 */
#include "modules/care/carerecords/GridHoverFocus.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace carerecords {

// The screen is also the QObject parent, so it deletes this filter and FScreen stays valid for the
// filter's life.
TGridHoverFocus::TGridHoverFocus(QWidget& AScreen) : QObject(&AScreen), FScreen(AScreen) {}

void TGridHoverFocus::Watch(TZXMultiGrid& AGrid, bool AWarningLevel)
{
    TZXStringDataGrid& inner = AGrid.Grid();
    QWidget* viewport = inner.viewport();
    // Without tracking, Qt sends mouse moves only while a button is held, and plain hovering would
    // do nothing.
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
    FViewports[viewport] = {&inner, AWarningLevel};
}

// Windows are recognised by class name or object name, ignoring case, so renaming one of them
// means changing it here too. With no active window the answer is false.
bool TGridHoverFocus::ActiveWindowWorksOnARecord(bool AWarningLevel)
{
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr)
        return false;
    const QString className = QString::fromLatin1(active->metaObject()->className());
    const QString name = active->objectName();
    const auto is = [](const QString& AText, const char* AName) {
        return AText.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
    };
    for (const char* form : {"TfrmGraph", "TfrmTimeSet", "TfrmTokkiSet", "TfrmTransSet", "TfrmCaseKirokuSet",
                             "TfrmInputForm"})
        if (is(className, form))
            return true;
    if (is(name, "frmRiyosyaQuickView") || is(name, "frmRiyosyaQuickView2") ||
        name.startsWith(QLatin1String("frmSelCalender"), Qt::CaseInsensitive))
        return true;
    return AWarningLevel && (is(name, "frmZXWarningLevel") || is(className, "TfrmZXWarningLevel"));
}

bool TGridHoverFocus::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseMove) {
        const auto found = FViewports.find(AWatched);
        if (found != FViewports.end()) {
            QWidget* grid = found->second.grid;
            const QWidget* focused = FScreen.focusWidget();
            // Nothing changes when the screen has no focus widget, or when the grid or a direct
            // child of it already has the focus.
            if (focused != nullptr && focused != grid && focused->parentWidget() != grid &&
                !ActiveWindowWorksOnARecord(found->second.warningLevel))
                grid->setFocus(Qt::MouseFocusReason);
        }
    }
    // The base filter returns false, so the move still reaches the viewport.
    return QObject::eventFilter(AWatched, AEvent);
}

} // namespace carerecords
