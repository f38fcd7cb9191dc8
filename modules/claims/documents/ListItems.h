#pragma once

// The two printables every office list is made of: a one-line text and a rule, in mm on the
// page.

#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/PageModel.h"
#include "platform/report/TextMetrics.h"

#include <QLineF>
#include <QRectF>
#include <QString>

namespace claimdocuments {

inline report::PageItem label(const QString& name, const QRectF& rect, const QString& text, qreal points,
                              Qt::Alignment alignment, const report::TextMetrics& metrics)
{
    report::PageItem item;
    item.kind = report::ItemKind::Label;
    item.name = name;
    item.rect = rect;
    item.lines = QStringList{text};
    item.font = statementforms::textFont(points);
    item.alignment = alignment;
    item.lineHeight = metrics.lineHeight(item.font);
    return item;
}

inline report::PageItem line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.15)
{
    report::PageItem item;
    item.kind = report::ItemKind::Line;
    item.line = QLineF(x1, y1, x2, y2);
    item.penWidth = width;
    return item;
}

} // namespace claimdocuments
