#pragma once

// The pieces the billing documents and lists lay out with: their faces and labels
// placed in millimetres, and amounts as the documents print them.

#include "platform/report/Band.h"
#include "platform/report/Printables.h"

#include <QFont>
#include <QString>

namespace billingreport {

QFont gothic(qreal pointSize = 9, bool bold = false);
QFont mincho(qreal pointSize = 10.5, bool bold = false);

// A label of the band at (left, top) of the size, in mm.
report::Label& label(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                     const QString& text = {}, const QFont& font = gothic(), Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label of several lines that keeps its size.
report::Memo& memo(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                   const QFont& font = gothic());
// A frame (or shaded box) of the band.
report::Shape& box(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                   const QColor& fill = QColor(), qreal penWidth = 0.2);

// "12,345円".
QString yen(qint64 amount);

} // namespace billingreport
