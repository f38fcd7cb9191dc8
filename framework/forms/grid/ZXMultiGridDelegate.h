#pragma once

// Draws the multi grid's cells by their column kind (check boxes, selection
// marks, colour swatches, percentage bars, indented nest rows, blanked
// repeated values, cut texts) and hands editing on to the text grid's own
// editor delegate, adding the column's input rules to the editor.

#include <QPointer>
#include <QStyledItemDelegate>

class TZXMultiGrid;

class TZXMultiGridDelegate : public QStyledItemDelegate
{
public:
    TZXMultiGridDelegate(TZXMultiGrid &AOwner, QAbstractItemDelegate *AEditing);

    void paint(QPainter *APainter, const QStyleOptionViewItem &AOption,
               const QModelIndex &AIndex) const override;
    QWidget *createEditor(QWidget *AParent, const QStyleOptionViewItem &AOption,
                          const QModelIndex &AIndex) const override;
    void setEditorData(QWidget *AEditor, const QModelIndex &AIndex) const override;
    void setModelData(QWidget *AEditor, QAbstractItemModel *AModel, const QModelIndex &AIndex) const override;
    void updateEditorGeometry(QWidget *AEditor, const QStyleOptionViewItem &AOption,
                              const QModelIndex &AIndex) const override;

    // Whether the text of the data cell is left undrawn because it repeats the
    // cell above in the leading break columns.
    bool IsBlanked(int ACol, int ARow, int ATopRow) const;

    // The grid is being destroyed: an editor that ends while its children go hands its
    // text to the text grid's own delegate only, no longer to the grid's objects.
    void ReleaseOwner() { FOwnerGone = true; }

protected:
    bool eventFilter(QObject *AObject, QEvent *AEvent) override;

private:
    void paintText(QPainter &APainter, const QStyleOptionViewItem &AOption, int ACol, int ARow) const;
    void paintPercent(QPainter &APainter, const QRect &ARect, const QString &AText) const;
    // Whether the cell lies in the highlighted cross of the current row and column.
    bool InCross(int ACol, int ARow, bool ASelected) const;

    TZXMultiGrid &FOwner;
    QPointer<QAbstractItemDelegate> FEditing;
    // True while an editor is filled with its cell's text.
    mutable bool FLoadingEditor = false;
    bool FOwnerGone = false;
};

// A TColor (0x00BBGGRR, system colours resolved) as a QColor.
QColor ZXQColor(int AColor);
// The colour a colour cell's text names ("clRed", "$0000FF", "255"); grey when none.
QColor ZXColorOfText(const QString &AText);
