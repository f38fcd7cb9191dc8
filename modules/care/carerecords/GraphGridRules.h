#pragma once

// The record-history screen's grids draw their own rules: every cell its right rule,
// and the rule below only where the row does not run on into the next (equal dates,
// classifications or groups look like one cell); a column may show names as badges.

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace carerecords {

class GraphGridDelegate : public QStyledItemDelegate {
public:
    // How many leading columns of the row run on into the next (int).
    static constexpr int JoinedRole = Qt::UserRole + 1;
    // The names a badge column shows (QStringList).
    static constexpr int BadgesRole = Qt::UserRole + 2;
    // Badges: a 17 x 17 frame 3 pixels inside the cell, three to a row, 20 pixels
    // apart, rows 24 pixels apart.
    static constexpr int BadgesPerRow = 3;

    // ABadgeColumn: the column drawn as badges, -1 for none.
    explicit GraphGridDelegate(int ABadgeColumn, QObject* AParent = nullptr);

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;

private:
    int FBadgeColumn;
};

// The time grid's title row: from AFirstItemColumn on, a title is the item's name wrapped
// to the column's width, with the graph mark at the right edge when the item is charted
// (GraphedRole true on the header item); the row grows to fit the tallest title and the
// mark.
class GraphGridHeader : public QHeaderView {
public:
    static constexpr int GraphedRole = Qt::UserRole + 3;
    static constexpr int MarkSize = 16;
    // Room below a title's text.
    static constexpr int TextMargin = 5;

    explicit GraphGridHeader(int AFirstItemColumn, QWidget* AParent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const override;
    QSize sectionSizeFromContents(int ALogicalIndex) const override;

private:
    bool Graphed(int ALogicalIndex) const;
    // Where the wrapped name goes in a title of the given width.
    QRect TextRect(int ALogicalIndex, int AWidth) const;

    int FFirstItemColumn;
};

} // namespace carerecords
