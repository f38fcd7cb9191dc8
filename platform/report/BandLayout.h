#pragma once

#include "platform/report/PageModel.h"

#include <QPointF>

#include <vector>

namespace report {

class Band;
class TextMetrics;
struct PrintContext;

// One print of a band: its height and its items, relative to the band's top.
struct LaidOutBand {
    qreal height = 0;
    std::vector<PageItem> items;
};

// Lays the band's enabled printables out. The band grows by as much as its
// printables reach below their designed rectangles (a stretching memo).
LaidOutBand layOutBand(const Band& band, const TextMetrics& metrics, const PrintContext& context);

// Moves an item by the offset (mm).
void translate(PageItem& item, const QPointF& offset);

// Takes the top of a laid-out band that fits into `available` mm and leaves the
// rest in `band`, moved up to start at 0. A cut never runs through a line of
// text, a picture or a shape: a memo breaks between its lines, a vertical
// line into two pieces, and anything else the cut would cross goes whole into
// the rest. The part is empty (height 0) when nothing fits.
LaidOutBand takeTop(LaidOutBand& band, qreal available);

} // namespace report
