#include "framework/forms/reports/DialogFit.h"

#include "framework/forms/reports/ZXSub.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>

#include <algorithm>

namespace zxforms {

void growToHoldContents(TfrmZXSub& ADialog)
{
    QLayout* layout = ADialog.shpInput->layout();
    if (layout == nullptr)
        return;
    // Measured at the fonts and style the contents are shown with, and with the layouts of
    // controls filled since (a list's entries, a radio group's buttons) brought up to date.
    ADialog.ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout->invalidate();
    // The panel's own frame included.
    const QSize contents = layout->totalMinimumSize();
    const int width = std::max(ADialog.width(), ADialog.width() - ADialog.shpInput->width() + contents.width());
    const int height = std::max(ADialog.height(), ADialog.height() - ADialog.shpInput->height() + contents.height());
    if (width != ADialog.width() || height != ADialog.height())
        ADialog.SetDialogSize(width, height);
}

} // namespace zxforms
