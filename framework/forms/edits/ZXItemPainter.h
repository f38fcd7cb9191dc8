#pragma once

// How the entries of the list edits and the month selector are drawn: a coloured
// panel, up to two pictures left or right, then the text. A screen changes the
// options per entry through its item event.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QPainter;

struct TZXItemDrawOptions {
    QString ItemName;
    bool PanelDraw = false;
    QColor PanelColor;
    int BitmapAlign = 0; // 0 left, 1 right
    int BitmapBasePos = 0;
    int BitmapWidth = 0;
    int BitmapCount = 0;
    QPixmap Bitmap1;
    QPixmap Bitmap2;
};

// Where the parts of an entry go in its rectangle.
struct TZXItemLayout {
    QRect Panel;           // empty without a panel
    int Bitmap1Left = -1;  // -1: not drawn
    int Bitmap2Left = -1;
    int TextLeft = 0;
};
TZXItemLayout LayoutItem(const QRect& ARect, const TZXItemDrawOptions& AOptions);

// Draws one entry; the item's state decides the colours and the focus frame.
class TZXItemPainter : public QStyledItemDelegate {
public:
    // Gives the options of an entry (its text already set) by its row.
    using TOptionsOf = std::function<void(int ARow, TZXItemDrawOptions& AOptions)>;
    // Called after an entry is drawn.
    using TAfterDraw = std::function<void(int ARow, const QString& AText, QPainter& APainter, const QRect& ARect,
                                          QStyle::State AState)>;
    TZXItemPainter(TOptionsOf AOptionsOf, TAfterDraw AAfterDraw, QObject* AParent);
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    // An entry's room: its text's line with a few pixels above and below, so that a
    // list of entries does not read as one block.
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    static constexpr int kVerticalPadding = 3;

private:
    TOptionsOf FOptionsOf;
    TAfterDraw FAfterDraw;
};
