#include "framework/forms/reports/DialogFit.h"

#include "framework/forms/reports/ZXSub.h"

#include <QFrame>
#include <QLayout>

#include <algorithm>

namespace zxforms {

void growToHoldContents(TfrmZXSub& ADialog)
{
    QLayout* layout = ADialog.shpInput->layout();
    if (layout == nullptr)
        return;
    // Measured at the fonts and style the contents are shown with.
    ADialog.ensurePolished();
    layout->invalidate();
    // The panel's own frame included.
    const QSize contents = layout->totalMinimumSize();
    const int width = std::max(ADialog.width(), ADialog.width() - ADialog.shpInput->width() + contents.width());
    const int height = std::max(ADialog.height(), ADialog.height() - ADialog.shpInput->height() + contents.height());
    if (width != ADialog.width() || height != ADialog.height())
        ADialog.SetDialogSize(width, height);
}

} // namespace zxforms
