#pragma once

// The pieces the care-record lists lay out with: their faces, and labels, memos and
// ruled lines placed in report pixels (1/96 inch) from the band's top left, as the
// lists' column tables give them.

#include "framework/forms/controls/ZXReportControls.h"

#include "platform/report/Band.h"
#include "platform/report/Printables.h"

#include <QFont>
#include <QString>

namespace carereport {

// "ＭＳ 明朝" of the headings and "ＭＳ Ｐ明朝" of the cells, as installed here.
QFont mincho(qreal pointSize = 10);
QFont pMincho(qreal pointSize = 9);

report::Label& label(report::Band& band, const QString& name, int left, int top, int width, int height,
                     const QString& text = {}, const QFont& font = pMincho(),
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A cell memo that measures its text (TextSetHeight) and so raises its row.
TZXMemoR& memo(report::Band& band, const QString& name, int left, int top, int width, int height,
               const QFont& font = pMincho(), Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A horizontal rule from left to right at the height, or a vertical one over the band.
report::Line& hLine(report::Band& band, const QString& name, int left, int right, int top, qreal penWidth = 0.2,
                    Qt::PenStyle style = Qt::SolidLine);
report::Line& vLine(report::Band& band, const QString& name, int left, int top, int height);
// Moves a horizontal rule's left end, keeping its right end.
void setLineLeft(report::Line& line, int left);

// An item heading's face: 9 points for a name shorter than 25 bytes of the legacy
// double-byte code (two for every character beyond ASCII and half-width katakana), 8
// points for a longer one.
QFont itemHeadingFont(const QString& AName);

// A measured cell's height in report pixels (rounded up).
int pixelsOf(qreal millimetres);

} // namespace carereport
