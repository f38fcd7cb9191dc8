/*
 * Turns a band's printables into positioned page items and cuts such a layout in two where a page
 * ends. layOutBand produces the items with a height that includes growth; takeTop then asks
 * settleCut for a cut that no unbreakable item crosses, and shares the items out between the part
 * above and the rest. Calling takeTop again on the rest continues from its new top at 0.
 */
#include "platform/report/BandLayout.h"

#include "platform/report/Band.h"
#include "platform/report/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Lengths closer than this are the same: layout sums rounding errors.
constexpr qreal kEpsilon = 1e-6;

bool isVerticalLine(const PageItem& item)
{
    return item.kind == ItemKind::Line && std::abs(item.line.dx()) < kEpsilon;
}

// How many of the memo's lines end above the cut.
qsizetype linesAbove(const PageItem& memo, qreal cut)
{
    if (memo.lineHeight <= 0)
        return 0;
    // The epsilon keeps a line that ends on the cut: 1.9999999 lines count as 2.
    const auto fitting = static_cast<qsizetype>(std::floor((cut - memo.rect.top()) / memo.lineHeight + kEpsilon));
    return std::clamp<qsizetype>(fitting, 0, memo.lines.size());
}

// The highest cut at or above `available` that crosses no item it cannot break.
qreal settleCut(const std::vector<PageItem>& items, qreal available)
{
    qreal cut = available;
    bool moved = true;
    // Moving the cut up can make it cross another item, so the passes repeat until none moves it.
    // With 50 available, a long memo starting at 20 with lines of 8 gives 44; a picture from 42 to
    // 60 then gives 42, and the next pass puts the cut at 36, after two lines.
    while (moved && cut > kEpsilon) {
        moved = false;
        for (const PageItem& item : items) {
            const QRectF& r = item.rect;
            if (r.top() >= cut - kEpsilon || r.bottom() <= cut + kEpsilon || isVerticalLine(item))
                continue;
            qreal itemCut = r.top();
            if (item.kind == ItemKind::Memo)
                itemCut = r.top() + linesAbove(item, cut) * item.lineHeight;
            if (itemCut < cut - kEpsilon) {
                cut = itemCut;
                moved = true;
            }
        }
    }
    return std::max<qreal>(cut, 0);
}

} // namespace

LaidOutBand layOutBand(const Band& band, const TextMetrics& metrics, const PrintContext& context)
{
    LaidOutBand laid;
    laid.height = band.height();
    qreal growth = 0;
    for (const auto& printable : band.printables()) {
        if (!printable->isEnabled())
            continue;
        const std::size_t first = laid.items.size();
        printable->layOut(metrics, context, laid.items);
        // Printables share one list, so this looks at the items just added. A memo designed to end
        // at 8 that now ends at 14 makes a band of 10 print 16 high.
        for (std::size_t i = first; i < laid.items.size(); ++i)
            growth = std::max(growth, laid.items[i].rect.bottom() - printable->rect().bottom());
    }
    laid.height += growth;
    return laid;
}

void translate(PageItem& item, const QPointF& offset)
{
    item.rect.translate(offset);
    item.line.translate(offset);
}

LaidOutBand takeTop(LaidOutBand& band, qreal available)
{
    LaidOutBand top;
    const qreal cut = settleCut(band.items, std::min(available, band.height));
    if (cut <= kEpsilon)
        return top;

    top.height = cut;
    std::vector<PageItem> rest;
    const QPointF up(0, -cut);
    for (PageItem& item : band.items) {
        const QRectF r = item.rect;
        if (r.bottom() <= cut + kEpsilon) {
            top.items.push_back(std::move(item));
        } else if (r.top() >= cut - kEpsilon) {
            translate(item, up);
            rest.push_back(std::move(item));
        } else if (item.kind == ItemKind::Memo) {
            const qsizetype above = linesAbove(item, cut);
            // Copied before the item is shortened: the copy still has the lines below the cut.
            PageItem lower = item;
            lower.lines = item.lines.mid(above);
            lower.rect.setTop(r.top() + above * item.lineHeight);
            translate(lower, up);
            item.lines = item.lines.first(above);
            item.rect.setHeight(above * item.lineHeight);
            if (!item.lines.isEmpty())
                top.items.push_back(std::move(item));
            rest.push_back(std::move(lower));
        } else {
            // A vertical line: one piece above the cut and one below.
            const bool downwards = item.line.y1() <= item.line.y2();
            PageItem lower = item;
            // Both pieces keep the line's direction; the end that lies beyond the cut is replaced.
            if (downwards) {
                item.line.setP2(QPointF(item.line.x2(), cut));
                lower.line.setP1(QPointF(lower.line.x1(), cut));
            } else {
                item.line.setP1(QPointF(item.line.x1(), cut));
                lower.line.setP2(QPointF(lower.line.x2(), cut));
            }
            item.rect.setBottom(cut);
            lower.rect.setTop(cut);
            translate(lower, up);
            top.items.push_back(std::move(item));
            rest.push_back(std::move(lower));
        }
    }
    band.items = std::move(rest);
    // The two heights add up to the height before.
    band.height -= cut;
    return top;
}

} // namespace report
