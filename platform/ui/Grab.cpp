/*
 * Renders a widget into an image or a PNG file, first polishing styles and activating the layout
 * when the widget is not visible.
 */
#include "platform/ui/Grab.h"

#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace ui {
namespace {

void settleLayouts(QWidget& widget)
{
    widget.ensurePolished();
    // findChildren searches recursively, so nested descendants are polished too before the layout
    // asks for sizes.
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->ensurePolished();
    if (QLayout* layout = widget.layout())
        layout->activate();
}

} // namespace

QImage grabImage(QWidget& widget)
{
    if (!widget.isVisible())
        settleLayouts(widget);
    return widget.grab().toImage();
}

bool grabToPng(QWidget& widget, const QString& path)
{
    const QImage image = grabImage(widget);
    return !image.isNull() && image.save(path, "PNG");
}

} // namespace ui
