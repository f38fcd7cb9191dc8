#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace report {

// What a drawn item is; the printable that drew it has the same kind.
enum class ItemKind { Label, DataText, Memo, Shape, Line, Image };

// The outline of a shape item. A triangle stands on the bottom edge of its
// rectangle with its apex in the middle of the top edge. A grid is a rectangle
// ruled into gridColumns x gridRows equal cells (the boxes of a printed form),
// its inner rules drawn at innerPenWidth.
enum class ShapeType { Rectangle, RoundedRectangle, Ellipse, Triangle, Grid };

// One thing drawn on a page, everything in millimetres from the page's top left
// corner. The renderers draw exactly this; tests read it.
struct PageItem {
    ItemKind kind = ItemKind::Label;
    QString name;   // the printable's name
    QRectF rect;    // mm

    // Texts (labels, data texts, memos): one entry per printed line, already
    // broken where it wraps; each line is lineHeight mm below the one before.
    QStringList lines;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    qreal lineHeight = 0;
    QColor textColor = Qt::black;

    // Shapes and lines: the pen (a width of 0 is the thinnest line the device
    // draws) and, for shapes, the fill; an invalid fill leaves the inside clear.
    ShapeType shape = ShapeType::Rectangle;
    QLineF line;    // mm, for lines
    qreal penWidth = 0.1;
    QColor penColor = Qt::black;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill;
    qreal cornerRadius = 0;
    int gridColumns = 1;
    int gridRows = 1;
    qreal innerPenWidth = 0.1;

    // Images: drawn into rect, keeping the picture's proportions when asked.
    QImage image;
    bool keepAspect = true;

    // The text as one string, lines joined by a line break.
    QString text() const { return lines.join(QLatin1Char('\n')); }
    bool isText() const
    {
        return kind == ItemKind::Label || kind == ItemKind::DataText || kind == ItemKind::Memo;
    }
};

// One page: its number (1-based) and what was drawn on it, in drawing order.
// A page may stand on a background shared with other pages (a printed form's
// static part), drawn before its own items.
struct Page {
    int number = 0;
    // The page's own paper (mm, oriented) where it differs from the document's
    // (the sheets of one workbook); empty: the document's page size.
    QSizeF size;
    std::shared_ptr<const std::vector<PageItem>> background;
    std::vector<PageItem> items;

    // Every item, the background's first, in drawing order.
    template <class Visit>
    void forEachItem(Visit&& visit) const
    {
        if (background)
            for (const PageItem& item : *background)
                visit(item);
        for (const PageItem& item : items)
            visit(item);
    }
    // The items of a printable by name, in drawing order (the background's too).
    std::vector<const PageItem*> itemsNamed(const QString& name) const;
    // The texts of the page's text items, in drawing order (the background's too).
    QStringList texts() const;
};

// The laid-out report: page size (oriented) and the pages. Produced once by a
// report, then drawn by any output as often as asked.
struct Document {
    QString title;
    QSizeF pageSize;  // mm
    std::vector<Page> pages;
    // Single-line texts are drawn from glyphs shaped once per font and text and
    // kept for the whole output (a form of many pages repeating its captions and
    // digits); without kerning or ligatures, which the forms' texts do not need.
    bool reuseShapedText = false;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The paper of a page (1-based): its own, or the document's.
    QSizeF pageSizeOf(int pageNumber) const
    {
        if (pageNumber < 1 || pageNumber > pageCount())
            return pageSize;
        const QSizeF& own = pages[static_cast<std::size_t>(pageNumber - 1)].size;
        return own.isEmpty() ? pageSize : own;
    }
};

} // namespace report
