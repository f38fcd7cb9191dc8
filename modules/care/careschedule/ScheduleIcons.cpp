/*
 * Draws the green repeat mark, an open ring with an arrow head, once on first use and converts the
 * kept image to a new pixmap on each call.
 */
#include "modules/care/careschedule/ScheduleIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace careschedule {

QPixmap RepeatIcon()
{
    // An image, not a pixmap, outlives the application object safely.
    static const QImage icon = [] {
        // A new QImage has undefined contents, hence the transparent fill before painting.
        QImage pixmap(16, 16, QImage::Format_ARGB32_Premultiplied);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 64), 2));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock:
        // from 30 degrees over 300 leaves a 60 degree gap on the right, with the head at its upper
        // end.
        painter.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 300 * 16);
        QPainterPath head;
        head.moveTo(13.5, 1.5);
        head.lineTo(14.5, 7.0);
        head.lineTo(9.0, 5.5);
        head.closeSubpath();
        painter.fillPath(head, QColor(0, 128, 64));
        painter.end();
        return pixmap;
    }();
    return QPixmap::fromImage(icon);
}

} // namespace careschedule
