/*
 * Shows a grid of texts whose look and editability can be set per cell, column, row or whole grid.
 * Texts lie row by row in one vector; settings lie in sparse lists, and the getters search cell,
 * column, row, then grid. The model and the delegate hold no data and ask the grid for everything.
 * Inserting, deleting or moving rows and columns has to shift texts and lists alike.
 * WriteProperties stores the settings marked in marks_; ReadProperties takes them back and Loaded
 * must follow it to place the cell texts. An edit runs from edit through closeEditor to
 * finishEdit.
 */
#include "framework/forms/textgrid/StringDataGrid.h"

#include "platform/rtl/ShiftJis.h"

#include <QAbstractTableModel>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSaveFile>
#include <QStyledItemDelegate>

using textgrid::FormProperties;
using textgrid::RawReader;
using textgrid::RawWriter;
using textgrid::SparseCells;
using textgrid::SparseList;

// ---- fonts and brushes ------------------------------------------------------------------

void TMyFont::SetColor(TColor value)
{
    color_ = value;
    changed();
}

void TMyFont::SetFont(const QFont& value)
{
    font_ = value;
    changed();
}

int TMyFont::Height() const
{
    // Qt answers -1 for a font sized in pixels; SetValues skips a height that is not positive, so
    // such a value read back leaves the size alone.
    return font_.pointSize();
}

int TMyFont::Pitch() const
{
    return font_.fixedPitch() ? 1 : 0;
}

// One bit per style, the same bits SetValues takes apart: bold and underline together give 1 + 4 =
// 5.
int TMyFont::StyleBits() const
{
    return (font_.bold() ? 1 : 0) | (font_.italic() ? 2 : 0) | (font_.underline() ? 4 : 0) |
           (font_.strikeOut() ? 8 : 0);
}

void TMyFont::SetValues(TColor color, int height, const QString& name, int pitch, int styleBits)
{
    // The fields are set directly and changed runs once at the end, so a listener gets one call
    // instead of one per field.
    color_ = color;
    if (height > 0)
        font_.setPointSize(height);
    font_.setFamily(name);
    font_.setFixedPitch(pitch == 1);
    font_.setBold((styleBits & 1) != 0);
    font_.setItalic((styleBits & 2) != 0);
    font_.setUnderline((styleBits & 4) != 0);
    font_.setStrikeOut((styleBits & 8) != 0);
    changed();
}

void TMyFont::changed()
{
    // WriteProperties leaves out a font without this flag: one that was merely asked for, and so
    // made, is not stored.
    modified_ = true;
    if (OnChange)
        OnChange();
}

void TMyBrush::SetColor(TColor value)
{
    color_ = value;
    changed();
}

void TMyBrush::SetStyle(int value)
{
    style_ = value;
    changed();
}

void TMyBrush::changed()
{
    modified_ = true;
    if (OnChange)
        OnChange();
}

// ---- drawing ---------------------------------------------------------------------------------

namespace textgrid {

// Breaks at a carriage return and drops a line feed right after it: a, CR, LF, b gives the lines a
// and b. A line feed alone is no break, and an empty text gives one empty line.
QStringList cellTextLines(const QString& text)
{
    QStringList lines = (text + QLatin1Char('\r')).split(QLatin1Char('\r'));
    lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('\n')))
            lines[i].remove(0, 1);
    }
    return lines;
}

int lineLeft(TMyAlign align, const QRect& cell, int lineWidth)
{
    switch (align) {
    case alRight:
        return cell.left() + cell.width() - lineWidth - 2;
    case alCenter:
        return cell.left() + (cell.width() - lineWidth) / 2;
    case alLeft:
    default:
        return cell.left() + 2;
    }
}

} // namespace textgrid

namespace {

QColor qColorOf(TColor color)
{
    // The lowest byte is red, then green, then blue, so 0x0000FF is pure red.
    const TColor rgb = GraphUtil::ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Draws a cell as the grid's attributes say: its brush (or the selection colours),
// its font, and each line of its text aligned by its own width.
class TStringDataGridDelegate : public QStyledItemDelegate {
public:
    // A view does not own its delegate, so the grid as parent is what deletes it.
    explicit TStringDataGridDelegate(TStringDataGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // Does not call the base class, so the style's own background, focus frame and text are not
    // drawn and the look comes entirely from the grid's getters.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        const TMyFont& font = grid_.GetCellFont(col, row);
        QColor background = qColorOf(grid_.GetCellColor(col, row));
        QColor foreground = qColorOf(font.Color());
        const bool selected = option.state & QStyle::State_Selected;
        const bool focused = option.state & QStyle::State_HasFocus;
        // The focused cell keeps its own colours, so it stands out in a selection; when whole rows
        // are selected it takes the selection colours too.
        if (grid_.DrawSelection() && selected &&
            (!focused || grid_.selectionBehavior() == QAbstractItemView::SelectRows)) {
            background = qColorOf(grid_.GetSelectedColorAt(col, row));
            foreground = qColorOf(grid_.GetSelectedFontColorAt(col, row));
        }
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setFont(font.Font());
        painter->setPen(foreground);
        painter->setClipRect(option.rect);
        const QFontMetrics metrics(font.Font());
        int top = option.rect.top() + 2;
        for (const QString& line : textgrid::cellTextLines(grid_.Cells(col, row))) {
            const int width = metrics.horizontalAdvance(line);
            // drawText at a point takes the baseline, so the ascent is added to the line's top.
            painter->drawText(QPoint(textgrid::lineLeft(grid_.GetCellAlignment(col, row), option.rect, width),
                                     top + metrics.ascent()),
                              line);
            top += metrics.height();
        }
        painter->restore();
    }

private:
    TStringDataGrid& grid_;
};

} // namespace

// ---- the view's model ---------------------------------------------------------------------

class TStringDataGridModel : public QAbstractTableModel {
public:
    explicit TStringDataGridModel(TStringDataGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.RowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.ColCount(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int col = index.column();
        const int row = index.row();
        // The delegate paints straight from the grid; these roles serve what asks the model, such
        // as the editor's text and the tooltips.
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return grid_.Cells(col, row);
        case Qt::TextAlignmentRole: {
            const TMyAlign align = grid_.GetCellAlignment(col, row);
            const Qt::Alignment horizontal = align == alRight    ? Qt::AlignRight
                                             : align == alCenter ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
            return QVariant::fromValue(horizontal | Qt::AlignVCenter);
        }
        case Qt::FontRole:
            return grid_.GetCellFont(col, row).Font();
        case Qt::ForegroundRole:
            return QColor(QRgb(TColorToQRgb(grid_.GetCellFont(col, row).Color())));
        case Qt::BackgroundRole:
            return QColor(QRgb(TColorToQRgb(grid_.GetCellColor(col, row))));
        case Qt::ToolTipRole:
            return grid_.ShowCellHints() ? QVariant(grid_.GetCellHint(col, row)) : QVariant();
        default:
            return {};
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        grid_.SetCells(index.column(), index.row(), value.toString());
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Fixed cells do not become editable even with an edit setting of their own; edit tests
        // the same two conditions.
        if (grid_.IsCellEditable(index.column(), index.row()) && !grid_.IsFixedCell(index.column(), index.row()))
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    void reset()
    {
        // For a changed number of rows or columns. The view asks for everything again and loses
        // its current cell and selection, so code that changes the size must set the current cell
        // afterwards if it needs one.
        beginResetModel();
        endResetModel();
    }
    void refresh()
    {
        // An empty grid has no valid corner cells to name in the signal.
        if (grid_.RowCount() > 0 && grid_.ColCount() > 0)
            emit dataChanged(index(0, 0), index(grid_.RowCount() - 1, grid_.ColCount() - 1));
    }

private:
    // Red-green-blue of a TColor (system colours resolved) as a QRgb.
    static QRgb TColorToQRgb(TColor color)
    {
        const TColor rgb = GraphUtil::ColorToRGB(color);
        return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    }

    TStringDataGrid& grid_;
};

// ---- construction --------------------------------------------------------------------------

TStringDataGrid::TStringDataGrid(QWidget* parent) : QTableView(parent), model_(new TStringDataGridModel(*this))
{
    texts_.resize(size_t(colCount_) * size_t(rowCount_));
    defaultBrush_ = TMyBrush(color_);
    // These two last as long as the grid, so one handler each is enough; the default brush gets
    // none, because SetColor replaces it as a whole and repaints by itself.
    fixedBrush_.OnChange = [this] { repaintGrid(); };
    font_.OnChange = [this] { repaintGrid(); };
    setModel(model_);
    setItemDelegate(new TStringDataGridDelegate(*this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::NoFrame);
}

TStringDataGrid::~TStringDataGrid() = default;

void TStringDataGrid::repaintGrid()
{
    // The signal makes the view read the data again; the viewport update also covers an empty
    // grid, for which refresh signals nothing.
    model_->refresh();
    viewport()->update();
}

// A new font starts as a copy of the grid's font, so changing one property keeps the others. Later
// changes to the grid's font do not reach it. The handler is needed on each new font, or a change
// through the returned pointer would not show.
TStringDataGrid::FontPtr TStringDataGrid::newFont() const
{
    auto font = std::make_unique<TMyFont>(font_.Font(), font_.Color());
    font->OnChange = [this] { const_cast<TStringDataGrid*>(this)->repaintGrid(); };
    return font;
}

TStringDataGrid::BrushPtr TStringDataGrid::newBrush() const
{
    auto brush = std::make_unique<TMyBrush>(defaultBrush_.Color(), defaultBrush_.Style());
    brush->OnChange = [this] { const_cast<TStringDataGrid*>(this)->repaintGrid(); };
    return brush;
}

// ---- cells ---------------------------------------------------------------------------------

void TStringDataGrid::resizeCells(int colCount, int rowCount)
{
    // A cell's position depends on the number of columns, so texts are moved one by one: going
    // from 3 to 4 columns, column 1 of row 2 moves from 2 * 3 + 1 = 7 to 2 * 4 + 1 = 9. Texts
    // outside the new size are lost; the sparse lists are not trimmed, so their settings apply
    // again if the grid grows back.
    std::vector<QString> texts(size_t(std::max(colCount, 0)) * size_t(std::max(rowCount, 0)));
    for (int r = 0; r < std::min(rowCount, rowCount_); ++r) {
        for (int c = 0; c < std::min(colCount, colCount_); ++c)
            texts[size_t(r) * size_t(colCount) + size_t(c)] = std::move(texts_[size_t(r) * size_t(colCount_) + size_t(c)]);
    }
    texts_ = std::move(texts);
    colCount_ = std::max(colCount, 0);
    rowCount_ = std::max(rowCount, 0);
    model_->reset();
}

void TStringDataGrid::SetColCount(int count)
{
    resizeCells(count, rowCount_);
}

void TStringDataGrid::SetRowCount(int count)
{
    resizeCells(colCount_, count);
}

void TStringDataGrid::SetFixedCols(int count)
{
    fixedCols_ = std::max(0, count);
    repaintGrid();
}

void TStringDataGrid::SetFixedRows(int count)
{
    fixedRows_ = std::max(0, count);
    repaintGrid();
}

QString TStringDataGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return QString();
    return texts_[size_t(row) * size_t(colCount_) + size_t(col)];
}

void TStringDataGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return;
    texts_[size_t(row) * size_t(colCount_) + size_t(col)] = text;
    // Signals this one cell; repaintGrid would make the view go through the whole grid for each
    // text set.
    const QModelIndex index = model_->index(row, col);
    emit model_->dataChanged(index, index);
}

// ---- grid-wide settings --------------------------------------------------------------------

void TStringDataGrid::SetAlignment(TMyAlign value)
{
    alignment_ = value;
    repaintGrid();
}

void TStringDataGrid::SetEditable(bool value)
{
    editable_ = value;
}

void TStringDataGrid::SetColor(TColor value)
{
    // color_ is what GetColorRow falls back on and defaultBrush_ what GetCellBrush does, so both
    // must change together. Brushes made earlier keep their colour.
    color_ = value;
    defaultBrush_ = TMyBrush(value);
    repaintGrid();
}

void TStringDataGrid::SetFixedColor(TColor value)
{
    fixedBrush_.SetColor(value);
}

void TStringDataGrid::SetSelectedCellColor(TColor value)
{
    selectedCellColor_ = value;
    repaintGrid();
}

void TStringDataGrid::SetSelectedFontColor(TColor value)
{
    selectedFontColor_ = value;
    repaintGrid();
}

// ---- alignment and editability ---------------------------------------------------------------

TMyAlign TStringDataGrid::GetAlignCol(int col) const
{
    // The column's own setting or the grid's; cell and row settings are not looked at, unlike in
    // GetCellAlignment.
    const TMyAlign* align = alignCol_.get(col);
    return align != nullptr ? *align : alignment_;
}

void TStringDataGrid::SetAlignCol(int col, TMyAlign value)
{
    alignCol_.set(col, value);
    // Without the mark WriteProperties would leave the column alignments out.
    marks_.alignCol = true;
    repaintGrid();
}

void TStringDataGrid::ClearAlignCol(int col)
{
    // A mark set earlier stays, so the property is still written, without this column.
    alignCol_.clear(col);
    repaintGrid();
}

void TStringDataGrid::ClearAlignRow(int row)
{
    alignRow_.clear(row);
    repaintGrid();
}

void TStringDataGrid::SetAlignCell(int col, int row, TMyAlign value)
{
    alignCell_.set(col, row, value);
    repaintGrid();
}

void TStringDataGrid::ClearAlignCell(int col, int row)
{
    alignCell_.clear(col, row);
    repaintGrid();
}

TMyAlign TStringDataGrid::GetFixedAlignCol(int col) const
{
    const TMyAlign* align = fixedAlignCol_.get(col);
    return align != nullptr ? *align : alignment_;
}

void TStringDataGrid::SetFixedAlignCol(int col, TMyAlign value)
{
    fixedAlignCol_.set(col, value);
    marks_.fixedAlignCol = true;
    repaintGrid();
}

TMyAlign TStringDataGrid::GetCellAlignment(int col, int row) const
{
    // Cell settings are shared by fixed and other cells; column and row settings have separate
    // lists for fixed ones. The first hit wins, so a right-aligned column beats a centred row
    // where they cross.
    const bool fixed = IsFixedCell(col, row);
    if (const TMyAlign* cell = alignCell_.get(col, row))
        return *cell;
    if (const TMyAlign* column = (fixed ? fixedAlignCol_ : alignCol_).get(col))
        return *column;
    if (const TMyAlign* line = (fixed ? fixedAlignRow_ : alignRow_).get(row))
        return *line;
    return alignment_;
}

bool TStringDataGrid::GetEditCol(int col) const
{
    // No setting counts as editable here, while IsCellEditable goes on to the row and the grid, so
    // the two can differ for the same column.
    const bool* editable = editCol_.get(col);
    return editable == nullptr || *editable;
}

void TStringDataGrid::SetEditCol(int col, bool value)
{
    editCol_.set(col, value);
    marks_.editCol = true;
    repaintGrid();
}

void TStringDataGrid::ClearEditCol(int col)
{
    editCol_.clear(col);
    repaintGrid();
}

void TStringDataGrid::ClearEditRow(int row)
{
    editRow_.clear(row);
    repaintGrid();
}

void TStringDataGrid::ClearEditCell(int col, int row)
{
    editCell_.clear(col, row);
    repaintGrid();
}

bool TStringDataGrid::IsCellEditable(int col, int row) const
{
    // The pointer tells a stored false from no setting: a false ends the search too, so an
    // editable row cannot open a locked column. Fixed cells are not considered; edit and the
    // model's flags test them separately.
    if (const bool* cell = editCell_.get(col, row))
        return *cell;
    if (const bool* column = editCol_.get(col))
        return *column;
    if (const bool* line = editRow_.get(row))
        return *line;
    return editable_;
}

// ---- fonts and brushes ------------------------------------------------------------------------

TMyFont* TStringDataGrid::GetFontCol(int col)
{
    // The first call makes an entry, which from then on hides the row's and the grid's font for
    // this column, even unchanged. The list owns the font, so the pointer ends when the entry is
    // replaced, as ReadProperties may do. The index must not be negative.
    return fontCol_.ensure(col, [this] { return newFont(); }).get();
}

TMyFont* TStringDataGrid::GetFontFixedCol(int col)
{
    return fontFixedCol_.ensure(col, [this] { return newFont(); }).get();
}

TMyFont* TStringDataGrid::GetFontRow(int row)
{
    return fontRow_.ensure(row, [this] { return newFont(); }).get();
}

TMyFont* TStringDataGrid::GetFontFixedRow(int row)
{
    return fontFixedRow_.ensure(row, [this] { return newFont(); }).get();
}

TMyFont* TStringDataGrid::GetFontCell(int col, int row)
{
    return fontCell_.ensure(col, row, [this] { return newFont(); }).get();
}

const TMyFont& TStringDataGrid::GetCellFont(int col, int row) const
{
    const bool fixed = IsFixedCell(col, row);
    if (const FontPtr* cell = fontCell_.get(col, row))
        return **cell;
    if (const FontPtr* column = (fixed ? fontFixedCol_ : fontCol_).get(col))
        return **column;
    if (const FontPtr* line = (fixed ? fontFixedRow_ : fontRow_).get(row))
        return **line;
    return font_;
}

TMyBrush* TStringDataGrid::GetBrushCol(int col)
{
    return brushCol_.ensure(col, [this] { return newBrush(); }).get();
}

TMyBrush* TStringDataGrid::GetBrushFixedCol(int col)
{
    return brushFixedCol_.ensure(col, [this] { return newBrush(); }).get();
}

void TStringDataGrid::SetColorCol(int col, TColor value)
{
    // Going through the brush marks it as modified and triggers the repaint.
    GetBrushCol(col)->SetColor(value);
}

void TStringDataGrid::ClearBrushCol(int col)
{
    brushCol_.clear(col);
    repaintGrid();
}

TMyBrush* TStringDataGrid::GetBrushRow(int row)
{
    return brushRow_.ensure(row, [this] { return newBrush(); }).get();
}

TMyBrush* TStringDataGrid::GetBrushFixedRow(int row)
{
    return brushFixedRow_.ensure(row, [this] { return newBrush(); }).get();
}

TColor TStringDataGrid::GetColorRow(int row) const
{
    const BrushPtr* brush = brushRow_.get(row);
    return brush != nullptr ? (*brush)->Color() : color_;
}

void TStringDataGrid::SetColorRow(int row, TColor value)
{
    GetBrushRow(row)->SetColor(value);
}

void TStringDataGrid::ClearBrushRow(int row)
{
    brushRow_.clear(row);
    repaintGrid();
}

TMyBrush* TStringDataGrid::GetBrushCell(int col, int row)
{
    return brushCell_.ensure(col, row, [this] { return newBrush(); }).get();
}

const TMyBrush& TStringDataGrid::GetCellBrush(int col, int row) const
{
    const bool fixed = IsFixedCell(col, row);
    // Same order as for fonts, but the last step differs for fixed cells, which have a grid-wide
    // brush of their own.
    if (const BrushPtr* cell = brushCell_.get(col, row))
        return **cell;
    if (const BrushPtr* column = (fixed ? brushFixedCol_ : brushCol_).get(col))
        return **column;
    if (const BrushPtr* line = (fixed ? brushFixedRow_ : brushRow_).get(row))
        return **line;
    return fixed ? fixedBrush_ : defaultBrush_;
}

// ---- selection colours --------------------------------------------------------------------------

void TStringDataGrid::SetSelectedColorCol(int col, TColor value)
{
    selectedColorCol_.set(col, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedColorCol(int col)
{
    selectedColorCol_.clear(col);
    repaintGrid();
}

void TStringDataGrid::SetSelectedColorRow(int row, TColor value)
{
    selectedColorRow_.set(row, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedColorRow(int row)
{
    selectedColorRow_.clear(row);
    repaintGrid();
}

void TStringDataGrid::SetSelectedColorCell(int col, int row, TColor value)
{
    selectedColorCell_.set(col, row, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedColorCell(int col, int row)
{
    selectedColorCell_.clear(col, row);
    repaintGrid();
}

TColor TStringDataGrid::GetSelectedColorAt(int col, int row) const
{
    // One set of lists for fixed and other cells, since there is no separate fixed selection
    // colour.
    if (const TColor* cell = selectedColorCell_.get(col, row))
        return *cell;
    if (const TColor* column = selectedColorCol_.get(col))
        return *column;
    if (const TColor* line = selectedColorRow_.get(row))
        return *line;
    return selectedCellColor_;
}

void TStringDataGrid::SetSelectedFontColorCol(int col, TColor value)
{
    selectedFontColorCol_.set(col, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedFontColorCol(int col)
{
    selectedFontColorCol_.clear(col);
    repaintGrid();
}

void TStringDataGrid::SetSelectedFontColorRow(int row, TColor value)
{
    selectedFontColorRow_.set(row, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedFontColorRow(int row)
{
    selectedFontColorRow_.clear(row);
    repaintGrid();
}

void TStringDataGrid::SetSelectedFontColorCell(int col, int row, TColor value)
{
    selectedFontColorCell_.set(col, row, value);
    repaintGrid();
}

void TStringDataGrid::ClearSelectedFontColorCell(int col, int row)
{
    selectedFontColorCell_.clear(col, row);
    repaintGrid();
}

TColor TStringDataGrid::GetSelectedFontColorAt(int col, int row) const
{
    if (const TColor* cell = selectedFontColorCell_.get(col, row))
        return *cell;
    if (const TColor* column = selectedFontColorCol_.get(col))
        return *column;
    if (const TColor* line = selectedFontColorRow_.get(row))
        return *line;
    return selectedFontColor_;
}

// ---- hints and cell data ---------------------------------------------------------------------

void TStringDataGrid::SetHintCell(int col, int row, const QString& hint)
{
    hintCell_.set(col, row, hint);
    marks_.hintCell = true;
    repaintGrid();
}

QString TStringDataGrid::GetHintCell(int col, int row) const
{
    const QString* hint = hintCell_.get(col, row);
    return hint != nullptr ? *hint : QString();
}

TObject* TStringDataGrid::GetCellData(int col, int row) const
{
    TObject* const* data = cellData_.get(col, row);
    return data != nullptr ? *data : nullptr;
}

TObject* TStringDataGrid::SetCellData(int col, int row, TObject* data)
{
    // The grid keeps the bare pointer and does not delete the old object; returning it lets the
    // caller do so.
    TObject* previous = GetCellData(col, row);
    cellData_.set(col, row, data);
    return previous;
}

// ---- rows and columns -------------------------------------------------------------------------

template <class Operation>
void TStringDataGrid::forEachRowList(Operation operation)
{
    // Lists indexed by row, fixed ones included. A new row setting must be added here, or it would
    // stay at its old index when rows are inserted, deleted or moved. The operation gets lists of
    // different value types, so it must be generic. cellData_ is not among them.
    operation(alignRow_);
    operation(fixedAlignRow_);
    operation(editRow_);
    operation(selectedColorRow_);
    operation(selectedFontColorRow_);
    operation(fontRow_);
    operation(fontFixedRow_);
    operation(brushRow_);
    operation(brushFixedRow_);
    // Cell lists are stored by column, so the operation is applied to the row list inside each
    // column that has one.
    alignCell_.forEachColumn(operation);
    editCell_.forEachColumn(operation);
    selectedColorCell_.forEachColumn(operation);
    selectedFontColorCell_.forEachColumn(operation);
    fontCell_.forEachColumn(operation);
    brushCell_.forEachColumn(operation);
    hintCell_.forEachColumn(operation);
}

template <class Operation>
void TStringDataGrid::forEachColumnList(Operation operation)
{
    operation(alignCol_);
    operation(fixedAlignCol_);
    operation(editCol_);
    operation(selectedColorCol_);
    operation(selectedFontColorCol_);
    operation(fontCol_);
    operation(fontFixedCol_);
    operation(brushCol_);
    operation(brushFixedCol_);
    // The outer list is indexed by column, so shifting its entries carries all cells of a column
    // along.
    operation(alignCell_.columns());
    operation(editCell_.columns());
    operation(selectedColorCell_.columns());
    operation(selectedFontColorCell_.columns());
    operation(fontCell_.columns());
    operation(brushCell_.columns());
    operation(hintCell_.columns());
}

void TStringDataGrid::InsertColumn(int index)
{
    index = std::max(index, fixedCols_);
    if (index > colCount_)
        index = colCount_;
    // Lists shorter than the index are left as they are: they hold nothing that would have to
    // shift.
    forEachColumnList([index](auto& list) { list.insertEmpty(index); });
    cellData_.columns().insertEmpty(index);
    // The new empty column first appears at the end, then moves to its place. With 3 columns and
    // index 1, column 3 rotates to 1 and the old columns 1 and 2 become 2 and 3.
    SetColCount(colCount_ + 1);
    moveColumnTexts(colCount_ - 1, index);
    // The resize has already told the view to read the grid, before the texts moved, so it must
    // read again.
    repaintGrid();
}

void TStringDataGrid::InsertRow(int index)
{
    index = std::max(index, fixedRows_);
    if (index > rowCount_)
        index = rowCount_;
    forEachRowList([index](auto& list) { list.insertEmpty(index); });
    cellData_.forEachColumn([index](auto& list) { list.insertEmpty(index); });
    SetRowCount(rowCount_ + 1);
    // The new, empty last row moves to the index; its attributes went in above.
    for (int c = 0; c < colCount_; ++c) {
        // Swapping upwards from the end carries the empty row: with 3 rows and index 1 it goes
        // from 3 to 2 to 1.
        for (int r = rowCount_ - 1; r > index; --r)
            std::swap(texts_[size_t(r) * size_t(colCount_) + size_t(c)], texts_[size_t(r - 1) * size_t(colCount_) + size_t(c)]);
    }
    repaintGrid();
}

void TStringDataGrid::DeleteRow(int index)
{
    if (index < fixedRows_ || index >= rowCount_)
        return;
    forEachRowList([index](auto& list) { list.remove(index); });
    for (int c = 0; c < colCount_; ++c) {
        // The deleted row's texts sink to the last row, which the resize then cuts off.
        for (int r = index; r < rowCount_ - 1; ++r)
            std::swap(texts_[size_t(r) * size_t(colCount_) + size_t(c)], texts_[size_t(r + 1) * size_t(colCount_) + size_t(c)]);
    }
    SetRowCount(rowCount_ - 1);
    repaintGrid();
}

void TStringDataGrid::ExchangeRows(int a, int b)
{
    if (a == b)
        return;
    // The lists pad themselves as needed, so settings swap even for rows beyond the end; the texts
    // need both rows in the grid.
    forEachRowList([a, b](auto& list) { list.swap(a, b); });
    if (a >= 0 && b >= 0 && a < rowCount_ && b < rowCount_) {
        for (int c = 0; c < colCount_; ++c)
            std::swap(texts_[size_t(a) * size_t(colCount_) + size_t(c)], texts_[size_t(b) * size_t(colCount_) + size_t(c)]);
    }
    repaintGrid();
}

void TStringDataGrid::ClearRowAttributes(int row)
{
    // Row settings for ordinary cells; those of fixed rows and of single cells in the row stay.
    alignRow_.clear(row);
    editRow_.clear(row);
    fontRow_.clear(row);
    brushRow_.clear(row);
    selectedColorRow_.clear(row);
    selectedFontColorRow_.clear(row);
    repaintGrid();
}

void TStringDataGrid::MoveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= rowCount_ || to >= rowCount_)
        return;
    // The second index is the row's final place, in the lists as in the texts: of A B C D, moving
    // 0 to 2 gives B C A D.
    forEachRowList([from, to](auto& list) { list.move(from, to); });
    for (int c = 0; c < colCount_; ++c) {
        std::vector<QString> column;
        for (int r = 0; r < rowCount_; ++r)
            column.push_back(std::move(texts_[size_t(r) * size_t(colCount_) + size_t(c)]));
        QString moved = std::move(column[size_t(from)]);
        column.erase(column.begin() + from);
        // The insert follows the erase, so the target index needs no correction when the row moves
        // down.
        column.insert(column.begin() + to, std::move(moved));
        for (int r = 0; r < rowCount_; ++r)
            texts_[size_t(r) * size_t(colCount_) + size_t(c)] = std::move(column[size_t(r)]);
    }
    repaintGrid();
}

void TStringDataGrid::MoveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= colCount_ || to >= colCount_)
        return;
    forEachColumnList([from, to](auto& list) { list.move(from, to); });
    moveColumnTexts(from, to);
    repaintGrid();
}

void TStringDataGrid::moveColumnTexts(int from, int to)
{
    // A row's texts are contiguous, so a rotation of just the stretch between the two columns does
    // it: moving 0 to 2 turns A B C D into B C A D, and moving 3 to 1 gives A D B C.
    for (int r = 0; r < rowCount_; ++r) {
        auto begin = texts_.begin() + std::ptrdiff_t(r) * colCount_;
        if (from < to)
            std::rotate(begin + from, begin + from + 1, begin + to + 1);
        else
            std::rotate(begin + to, begin + from, begin + from + 1);
    }
}

// ---- the form's settings -----------------------------------------------------------------------

namespace {

template <class T, class Record>
QByteArray rawByIndex(const SparseList<T>& list, int count, Record record)
{
    // Each record is a two-byte index and a value: column 2 with the value 1 gives the bytes 02 00
    // 01. Entries from count on are left out, and indexes must fit 16 bits.
    RawWriter out;
    for (int i = 0; i < count; ++i) {
        if (const T* value = list.get(i)) {
            out.u16(i);
            record(out, *value);
        }
    }
    return out.bytes();
}

QVariantList fontValues(const TMyFont& font)
{
    // SetValues takes the same five values in this order, and ReadProperties counts on five per
    // font.
    return {font.Color(), font.Height(), font.Font().family(), font.Pitch(), font.StyleBits()};
}

QVariantList brushValues(const TMyBrush& brush)
{
    return {brush.Color(), brush.Style()};
}

} // namespace

void TStringDataGrid::WriteProperties(FormProperties& properties) const
{
    const auto alignRecord = [](RawWriter& out, TMyAlign align) { out.u8(int(align)); };
    const auto flagRecord = [](RawWriter& out, bool flag) { out.u8(flag ? 1 : 0); };
    // Marks decide what is written, so a kind of setting without its mark stores no property.
    // Alignment and editability go as raw bytes, the rest as value lists.
    if (marks_.alignCell) {
        RawWriter out;
        alignCell_.forEach([&out](int col, int row, TMyAlign align) {
            out.u16(col);
            out.u16(row);
            out.u8(int(align));
        });
        properties.setRaw(QStringLiteral("AlignCell"), out.bytes());
    }
    if (marks_.alignCol)
        properties.setRaw(QStringLiteral("AlignCol"), rawByIndex(alignCol_, colCount_, alignRecord));
    if (marks_.fixedAlignCol)
        properties.setRaw(QStringLiteral("FixedAlignCol"), rawByIndex(fixedAlignCol_, colCount_, alignRecord));
    if (marks_.alignRow)
        properties.setRaw(QStringLiteral("AlignRow"), rawByIndex(alignRow_, rowCount_, alignRecord));
    if (marks_.fixedAlignRow)
        properties.setRaw(QStringLiteral("FixedAlignRow"), rawByIndex(fixedAlignRow_, rowCount_, alignRecord));
    if (marks_.editCell) {
        RawWriter out;
        editCell_.forEach([&out](int col, int row, bool flag) {
            out.u16(col);
            out.u16(row);
            out.u8(flag ? 1 : 0);
        });
        properties.setRaw(QStringLiteral("EditCell"), out.bytes());
    }
    if (marks_.editCol)
        properties.setRaw(QStringLiteral("EditCol"), rawByIndex(editCol_, colCount_, flagRecord));
    if (marks_.editRow)
        properties.setRaw(QStringLiteral("EditRow"), rawByIndex(editRow_, rowCount_, flagRecord));

    // Flattens the settings into one list without lengths: a brush at column 2, row 5 gives 2, 5,
    // colour, style. The reader cuts it by a fixed width, so each kind must give the same number
    // of values for each entry, or none to be left out.
    const auto cellList = [&properties](const QString& name, const auto& cells, auto values) {
        QVariantList items;
        cells.forEach([&](int col, int row, const auto& value) {
            const QVariantList item = values(value);
            if (item.isEmpty())
                return;
            items << col << row;
            // Appending a list to a list joins the elements; it does not nest.
            items.append(item);
        });
        properties.setList(name, items);
    };
    const auto indexList = [&properties](const QString& name, const auto& list, auto values) {
        QVariantList items;
        list.forEach([&](int index, const auto& value) {
            const QVariantList item = values(value);
            if (item.isEmpty())
                return;
            items << index;
            items.append(item);
        });
        properties.setList(name, items);
    };
    const auto modifiedFont = [](const FontPtr& font) { return font->Modified() ? fontValues(*font) : QVariantList(); };
    const auto modifiedBrush = [](const BrushPtr& brush) {
        return brush->Modified() ? brushValues(*brush) : QVariantList();
    };
    const auto colour = [](TColor value) { return QVariantList{value}; };

    if (marks_.hintCell)
        cellList(QStringLiteral("HintCell"), hintCell_, [](const QString& hint) { return QVariantList{hint}; });
    if (marks_.cells) {
        // Non-empty texts go through a temporary sparse list, so cellList can write them; Loaded
        // fills the cells left out with an empty text.
        SparseCells<QString> texts;
        for (int c = 0; c < colCount_; ++c) {
            for (int r = 0; r < rowCount_; ++r) {
                if (!Cells(c, r).isEmpty())
                    texts.set(c, r, Cells(c, r));
            }
        }
        cellList(QStringLiteral("Cells"), texts, [](const QString& text) { return QVariantList{text}; });
    }
    if (marks_.fontCell)
        cellList(QStringLiteral("FontCell"), fontCell_, modifiedFont);
    if (marks_.fontCol)
        indexList(QStringLiteral("FontCol"), fontCol_, modifiedFont);
    if (marks_.fontFixedCol)
        indexList(QStringLiteral("FontFixedCol"), fontFixedCol_, modifiedFont);
    if (marks_.fontRow)
        indexList(QStringLiteral("FontRow"), fontRow_, modifiedFont);
    if (marks_.fontFixedRow)
        indexList(QStringLiteral("FontFixedRow"), fontFixedRow_, modifiedFont);
    if (marks_.brushCell)
        cellList(QStringLiteral("BrushCell"), brushCell_, modifiedBrush);
    if (marks_.brushCol)
        indexList(QStringLiteral("BrushCol"), brushCol_, modifiedBrush);
    if (marks_.brushFixedCol)
        indexList(QStringLiteral("BrushFixedCol"), brushFixedCol_, modifiedBrush);
    if (marks_.brushRow)
        indexList(QStringLiteral("BrushRow"), brushRow_, modifiedBrush);
    if (marks_.brushFixedRow)
        indexList(QStringLiteral("BrushFixedRow"), brushFixedRow_, modifiedBrush);
    if (marks_.selectedColorCell)
        cellList(QStringLiteral("SelectedColorCell"), selectedColorCell_, colour);
    if (marks_.selectedColorCol)
        indexList(QStringLiteral("SelectedColorCol"), selectedColorCol_, colour);
    if (marks_.selectedColorRow)
        indexList(QStringLiteral("SelectedColorRow"), selectedColorRow_, colour);
}

void TStringDataGrid::ReadProperties(const FormProperties& properties)
{
    const auto readAlignByIndex = [&properties](const QString& name, SparseList<TMyAlign>& list, bool& mark) {
        // A property that is absent leaves the list and its mark as they were.
        if (!properties.hasRaw(name))
            return;
        RawReader in(properties.raw(name));
        int index = 0;
        int ordinal = 0;
        bool any = false;
        // A record cut off at the end stops the loop and is ignored.
        while (in.u16(index) && in.u8(ordinal)) {
            // An unknown ordinal must not become a TMyAlign; its record is passed over and reading
            // goes on.
            if (ordinal <= int(alCenter)) {
                list.set(index, TMyAlign(ordinal));
                any = true;
            }
        }
        // Set from what was read, so a block without usable records clears the mark.
        mark = any;
    };
    readAlignByIndex(QStringLiteral("AlignCol"), alignCol_, marks_.alignCol);
    readAlignByIndex(QStringLiteral("FixedAlignCol"), fixedAlignCol_, marks_.fixedAlignCol);
    readAlignByIndex(QStringLiteral("AlignRow"), alignRow_, marks_.alignRow);
    readAlignByIndex(QStringLiteral("FixedAlignRow"), fixedAlignRow_, marks_.fixedAlignRow);
    const auto readFlagByIndex = [&properties](const QString& name, SparseList<bool>& list, bool& mark) {
        if (!properties.hasRaw(name))
            return;
        RawReader in(properties.raw(name));
        int index = 0;
        int flag = 0;
        bool any = false;
        while (in.u16(index) && in.u8(flag)) {
            list.set(index, flag != 0);
            any = true;
        }
        mark = any;
    };
    readFlagByIndex(QStringLiteral("EditCol"), editCol_, marks_.editCol);
    readFlagByIndex(QStringLiteral("EditRow"), editRow_, marks_.editRow);
    if (properties.hasRaw(QStringLiteral("AlignCell"))) {
        RawReader in(properties.raw(QStringLiteral("AlignCell")));
        int col = 0, row = 0, ordinal = 0;
        while (in.u16(col) && in.u16(row) && in.u8(ordinal)) {
            if (ordinal <= int(alCenter))
                alignCell_.set(col, row, TMyAlign(ordinal));
            marks_.alignCell = true;
        }
    }
    if (properties.hasRaw(QStringLiteral("EditCell"))) {
        RawReader in(properties.raw(QStringLiteral("EditCell")));
        int col = 0, row = 0, flag = 0;
        while (in.u16(col) && in.u16(row) && in.u8(flag)) {
            editCell_.set(col, row, flag != 0);
            marks_.editCell = true;
        }
    }

    // Listed properties: items of a fixed number of values; a short last item is dropped.
    const auto readCells = [&properties](const QString& name, int width, auto take) {
        const QVariantList values = properties.list(name);
        bool any = false;
        // The whole item must fit: for fonts an item has 2 + 5 = 7 values, so a list of 16 gives
        // items at 0 and 7 and drops the last two values.
        for (qsizetype i = 0; i + 2 + width <= values.size(); i += 2 + width) {
            take(values[i].toInt(), values[i + 1].toInt(), values.mid(i + 2, width));
            any = true;
        }
        return any;
    };
    const auto readIndexes = [&properties](const QString& name, int width, auto take) {
        const QVariantList values = properties.list(name);
        bool any = false;
        for (qsizetype i = 0; i + 1 + width <= values.size(); i += 1 + width) {
            take(values[i].toInt(), values.mid(i + 1, width));
            any = true;
        }
        return any;
    };
    const auto readFont = [this](const QVariantList& v) {
        // Built by newFont to get the repaint handler; SetValues marks it as modified, so it can
        // be stored again on the next write.
        FontPtr font = newFont();
        font->SetValues(v[0].toInt(), v[1].toInt(), v[2].toString(), v[3].toInt(), v[4].toInt());
        return font;
    };
    const auto readBrush = [this](const QVariantList& v) {
        BrushPtr brush = newBrush();
        brush->SetColor(v[0].toInt());
        brush->SetStyle(v[1].toInt());
        return brush;
    };

    // The compound assignment runs the read in any case and keeps a mark set earlier; a
    // short-circuit || would skip the read.
    marks_.hintCell |= readCells(QStringLiteral("HintCell"), 1, [this](int c, int r, const QVariantList& v) {
        hintCell_.set(c, r, v[0].toString());
    });
    if (properties.hasList(QStringLiteral("Cells"))) {
        // The texts wait here until Loaded, which uses the size the grid has then; SetCells would
        // drop those outside the present size.
        if (!loadedCells_)
            loadedCells_ = std::make_unique<SparseCells<QString>>();
        marks_.cells |= readCells(QStringLiteral("Cells"), 1, [this](int c, int r, const QVariantList& v) {
            loadedCells_->set(c, r, v[0].toString());
        });
    }
    marks_.fontCell |= readCells(QStringLiteral("FontCell"), 5, [&](int c, int r, const QVariantList& v) {
        fontCell_.set(c, r, readFont(v));
    });
    const auto readFontList = [&](const QString& name, SparseList<FontPtr>& list, bool& mark) {
        mark |= readIndexes(name, 5, [&](int index, const QVariantList& v) { list.set(index, readFont(v)); });
    };
    readFontList(QStringLiteral("FontCol"), fontCol_, marks_.fontCol);
    readFontList(QStringLiteral("FontFixedCol"), fontFixedCol_, marks_.fontFixedCol);
    readFontList(QStringLiteral("FontRow"), fontRow_, marks_.fontRow);
    readFontList(QStringLiteral("FontFixedRow"), fontFixedRow_, marks_.fontFixedRow);
    marks_.brushCell |= readCells(QStringLiteral("BrushCell"), 2, [&](int c, int r, const QVariantList& v) {
        brushCell_.set(c, r, readBrush(v));
    });
    const auto readBrushList = [&](const QString& name, SparseList<BrushPtr>& list, bool& mark) {
        mark |= readIndexes(name, 2, [&](int index, const QVariantList& v) { list.set(index, readBrush(v)); });
    };
    readBrushList(QStringLiteral("BrushCol"), brushCol_, marks_.brushCol);
    readBrushList(QStringLiteral("BrushFixedCol"), brushFixedCol_, marks_.brushFixedCol);
    readBrushList(QStringLiteral("BrushRow"), brushRow_, marks_.brushRow);
    readBrushList(QStringLiteral("BrushFixedRow"), brushFixedRow_, marks_.brushFixedRow);
    // Older settings name bare colours; they colour the brushes, made on first use.
    readCells(QStringLiteral("ColorCell"), 1, [this](int c, int r, const QVariantList& v) {
        // Read after the brush lists: it changes the colour of a brush from there and keeps its
        // style, while the other order would have the colour overwritten.
        GetBrushCell(c, r)->SetColor(v[0].toInt());
    });
    const auto readColours = [&](const QString& name, TMyBrush* (TStringDataGrid::*brush)(int)) {
        readIndexes(name, 1, [&](int index, const QVariantList& v) { (this->*brush)(index)->SetColor(v[0].toInt()); });
    };
    readColours(QStringLiteral("ColorCol"), &TStringDataGrid::GetBrushCol);
    readColours(QStringLiteral("ColorRow"), &TStringDataGrid::GetBrushRow);
    readColours(QStringLiteral("ColorFixedCol"), &TStringDataGrid::GetBrushFixedCol);
    readColours(QStringLiteral("ColorFixedRow"), &TStringDataGrid::GetBrushFixedRow);
    marks_.selectedColorCell |= readCells(QStringLiteral("SelectedColorCell"), 1, [this](int c, int r, const QVariantList& v) {
        selectedColorCell_.set(c, r, v[0].toInt());
    });
    marks_.selectedColorCol |= readIndexes(QStringLiteral("SelectedColorCol"), 1, [this](int index, const QVariantList& v) {
        selectedColorCol_.set(index, v[0].toInt());
    });
    marks_.selectedColorRow |= readIndexes(QStringLiteral("SelectedColorRow"), 1, [this](int index, const QVariantList& v) {
        selectedColorRow_.set(index, v[0].toInt());
    });
    repaintGrid();
}

void TStringDataGrid::Loaded()
{
    // Every cell is written, those without a loaded text as empty. Call it once after
    // ReadProperties: the loaded texts are released below, so another call without a new read
    // would empty the grid.
    for (int c = 0; c < colCount_; ++c) {
        for (int r = 0; r < rowCount_; ++r) {
            const QString* text = loadedCells_ ? loadedCells_->get(c, r) : nullptr;
            texts_[size_t(r) * size_t(colCount_) + size_t(c)] = text != nullptr ? *text : QString();
        }
    }
    loadedCells_.reset();
    model_->reset();
}

// ---- editing and navigation ---------------------------------------------------------------

bool TStringDataGrid::TabStops(int col) const
{
    const bool* stop = tabStops_.get(col);
    return stop == nullptr || *stop;
}

void TStringDataGrid::SetTabStops(int col, bool value)
{
    tabStops_.set(col, value);
}

int TStringDataGrid::Col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

int TStringDataGrid::Row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TStringDataGrid::SetCurrentCell(int col, int row)
{
    setCurrentIndex(model_->index(row, col));
}

void TStringDataGrid::StartEdit()
{
    // AllEditTriggers forces the editor open whatever triggers the view is set to; edit still
    // refuses locked and fixed cells.
    if (currentIndex().isValid() && edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr))
        inEdit_ = true;
}

void TStringDataGrid::StopEdit(bool cancel)
{
    inEdit_ = false;
    QWidget* editor = editingCol_ >= 0 ? indexWidget(model_->index(editingRow_, editingCol_)) : nullptr;
    if (editor == nullptr)
        return;
    // Committing has to come before closing, while the editor still exists.
    if (!cancel)
        commitData(editor);
    // RevertModelCache is what finishEdit later sees as a cancel; NoHint ends the edit without
    // going to another cell.
    closeEditor(editor, cancel ? QAbstractItemDelegate::RevertModelCache : QAbstractItemDelegate::NoHint);
}

bool TStringDataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Tested before the base class, so that keys, the mouse and StartEdit alike are held to it.
    if (!index.isValid() || !IsCellEditable(index.column(), index.row()) || IsFixedCell(index.column(), index.row()))
        return false;
    if (!QTableView::edit(index, trigger, event))
        return false;
    editingCol_ = index.column();
    editingRow_ = index.row();
    // Typing changes the cell at once, so the old text must be kept for a cancel.
    editStartText_ = Cells(editingCol_, editingRow_);
    enterPressed_ = false;
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index))) {
        // The cell holds what is typed as it is typed: whatever reads the grid while
        // the editor is open (an export, the screen's save) sees the input.
        const int col = editingCol_;
        const int row = editingRow_;
        connect(editor, &QLineEdit::textEdited, this, [this, col, row](const QString& text) {
            // Guards against input from an editor whose edit has ended or whose cell is gone. The
            // text is stored directly, since the signal from SetCells would make the view load the
            // open editor again while the user types.
            if (col == editingCol_ && row == editingRow_ && col < colCount_ && row < rowCount_)
                texts_[size_t(row) * size_t(colCount_) + size_t(col)] = text;
        });
        // The filter installed last runs first, so Enter is noted before the delegate's own filter
        // acts on it.
        editor->installEventFilter(this);
    }
    if (OnBeforeEdit)
        OnBeforeEdit(this, editingCol_, editingRow_);
    inEdit_ = true;
    return true;
}

void TStringDataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in an editor asks Qt to open the next item; that request is dropped, so Qt does not pick
    // a cell by its own order.
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::EditNextItem ||
                                            hint == QAbstractItemDelegate::EditPreviousItem
                                        ? QAbstractItemDelegate::NoHint
                                        : hint);
    // Moving to another row also submits the edit; only Enter moves on by itself.
    const bool byEnter = hint == QAbstractItemDelegate::SubmitModelCache && enterPressed_;
    // Cleared before finishEdit, which may open the next editor, and that one must start without
    // an old Enter.
    enterPressed_ = false;
    finishEdit(hint == QAbstractItemDelegate::RevertModelCache, byEnter);
}

bool TStringDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            enterPressed_ = true;
    }
    return QTableView::eventFilter(watched, event);
}

void TStringDataGrid::finishEdit(bool cancelled, bool byEnter)
{
    const int col = editingCol_;
    const int row = editingRow_;
    // Cleared before the handlers run, so that one which stops or starts an edit finds no edit
    // open; the copies above name the cell. A second close of the same editor ends at the test
    // below.
    editingCol_ = editingRow_ = -1;
    inEdit_ = false;
    if (col < 0 || row < 0)
        return;
    if (cancelled) {
        // The typed text is already in the grid, so cancelling means putting the old one back.
        SetCells(col, row, editStartText_);
        if (OnCancelEdit)
            OnCancelEdit(this, col, row);
        return;
    }
    if (OnAfterEdit)
        OnAfterEdit(this, col, row);
    if (!byEnter || !autoEditNextCell_)
        return;
    int nextCol = Col();
    int nextRow = Row();
    NextEditableCell(nextCol, nextRow);
    // -1 means there is no further cell, and the same cell means no other editable one was found.
    if (nextCol >= 0 && nextRow >= 0 && (nextCol != col || nextRow != row)) {
        SetCurrentCell(nextCol, nextRow);
        StartEdit();
    }
}

void TStringDataGrid::NextCell(T_nextcell direction, t_lastcell afterLast, int& col, int& row)
{
    // The first half of a direction's name is the step, the second the shift at the edge:
    // nc_rightdown goes right and, past the last column, to the first unfixed column one row down.
    // In a grid of 3 by 3 without fixed cells, column 2 of row 0 leads to column 0 of row 1, and
    // column 2 of row 2 ends the walk. Wrapping lands behind the fixed columns and rows.
    const int lastCol = colCount_ - 1;
    const int lastRow = rowCount_ - 1;
    bool ended = false;
    switch (direction) {
    case nc_rightdown:
        if (++col > lastCol) {
            col = fixedCols_;
            // The edge shift itself may leave the grid; only then is the walk over.
            ended = ++row > lastRow;
        }
        break;
    case nc_downright:
        if (++row > lastRow) {
            row = fixedRows_;
            ended = ++col > lastCol;
        }
        break;
    case nc_leftdown:
        if (--col < fixedCols_) {
            col = lastCol;
            ended = ++row > lastRow;
        }
        break;
    case nc_downleft:
        if (++row > lastRow) {
            row = fixedRows_;
            ended = --col < fixedCols_;
        }
        break;
    case nc_leftup:
        if (--col < fixedCols_) {
            col = lastCol;
            ended = --row < fixedRows_;
        }
        break;
    case nc_upleft:
        if (--row < fixedRows_) {
            row = lastRow;
            ended = --col < fixedCols_;
        }
        break;
    case nc_rightup:
        if (++col > lastCol) {
            col = fixedCols_;
            ended = --row < fixedRows_;
        }
        break;
    case nc_upright:
        if (--row < fixedRows_) {
            row = lastRow;
            ended = ++col > lastCol;
        }
        break;
    }
    if (!ended)
        return;
    col = row = -1;
    if (afterLast == lc_stop)
        return;
    if (afterLast == lc_first) {
        // Back to the corner where this direction begins, so the walk goes round.
        switch (direction) {
        case nc_rightdown:
        case nc_downright:
            col = fixedCols_, row = fixedRows_;
            break;
        case nc_leftdown:
        case nc_downleft:
            col = lastCol, row = fixedRows_;
            break;
        case nc_leftup:
        case nc_upleft:
            col = lastCol, row = lastRow;
            break;
        case nc_rightup:
        case nc_upright:
            col = fixedCols_, row = lastRow;
            break;
        }
        return;
    }
    // Otherwise the grid grows by one row or column on the side where the walk ran out, and the
    // walk goes on there. The insert resets the view and its current cell, so the caller has to
    // set the new one.
    switch (direction) {
    case nc_rightdown:
        InsertRow(rowCount_);
        // rowCount_ already includes the new row; lastRow from the top is out of date here.
        col = fixedCols_, row = rowCount_ - 1;
        break;
    case nc_downright:
        InsertColumn(colCount_);
        col = colCount_ - 1, row = fixedRows_;
        break;
    case nc_leftdown:
        InsertRow(rowCount_);
        col = colCount_ - 1, row = rowCount_ - 1;
        break;
    case nc_downleft:
        InsertColumn(fixedCols_);
        col = fixedCols_, row = fixedRows_;
        break;
    case nc_leftup:
        InsertRow(fixedRows_);
        col = colCount_ - 1, row = fixedRows_;
        break;
    case nc_upleft:
        InsertColumn(fixedCols_);
        col = fixedCols_, row = rowCount_ - 1;
        break;
    case nc_rightup:
        InsertRow(fixedRows_);
        col = fixedCols_, row = fixedRows_;
        break;
    case nc_upright:
        InsertColumn(colCount_);
        col = colCount_ - 1, row = rowCount_ - 1;
        break;
    }
}

void TStringDataGrid::NextEditableCell(int& col, int& row)
{
    // A step is taken before the first test, so the start cell itself is no result unless the walk
    // comes full circle. It ends at an editable cell, at the start or at -1, -1; without the start
    // test a round walk with no editable cell would never end.
    const int startCol = col;
    const int startRow = row;
    do {
        NextCell(nextCellEdit_, afterLastCellEdit_, col, row);
    } while (!(col == startCol && row == startRow) && !(col == -1 && row == -1) && !IsCellEditable(col, row));
}

namespace {

// Swaps both halves of the name, left for right and up for down, so a step back undoes a step
// forward: in a grid of 3 unfixed columns, nc_rightdown leads from column 2, row 0 to column 0,
// row 1, and nc_leftup returns.
T_nextcell reversed(T_nextcell direction)
{
    switch (direction) {
    case nc_rightdown:
        return nc_leftup;
    case nc_leftup:
        return nc_rightdown;
    case nc_downright:
        return nc_upleft;
    case nc_upleft:
        return nc_downright;
    case nc_leftdown:
        return nc_rightup;
    case nc_rightup:
        return nc_leftdown;
    case nc_downleft:
        return nc_upright;
    case nc_upright:
        return nc_downleft;
    }
    return direction;
}

} // namespace

void TStringDataGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Shift with Tab usually arrives as Key_Backtab; the modifier test covers the case where it
    // comes as Tab.
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    const T_nextcell direction = back ? reversed(nextCellTab_) : nextCellTab_;
    const int startCol = Col();
    const int startRow = Row();
    int col = startCol;
    int row = startRow;
    // Like NextEditableCell, but tab stops decide, and those are known by column.
    do {
        NextCell(direction, afterLastCellTab_, col, row);
    } while (!(col == startCol && row == startRow) && !(col == -1 && row == -1) && !TabStops(col));
    if (col >= 0 && row >= 0)
        SetCurrentCell(col, row);
    // Accepted even without a move, so the key does not go on to the parent widget.
    event->accept();
}

// ---- delimited export ----------------------------------------------------------------------

QByteArray TStringDataGrid::DelimitedBytes(const QString& separator, TRange range) const
{
    // A right edge before the left or below 0 stands for the last column; the bottom edge works
    // the same way with rows. A range reaching past the grid gives empty texts there, because
    // Cells answers so.
    if (range.Right < range.Left || range.Right < 0)
        range.Right = colCount_ - 1;
    // Raised after the test above, so a left of -3 with a right of 2 gives columns 0 to 2.
    range.Left = std::max(range.Left, 0);
    if (range.Bottom < range.Top || range.Bottom < 0)
        range.Bottom = rowCount_ - 1;
    range.Top = std::max(range.Top, 0);
    QByteArray bytes;
    for (int row = range.Top; row <= range.Bottom; ++row) {
        QString line;
        for (int col = range.Left; col <= range.Right; ++col) {
            QString text = Cells(col, row);
            QString cellSeparator = separator;
            QString extra;
            if (OnExportCell)
                OnExportCell(col, row, text, cellSeparator, extra);
            text.remove(QStringLiteral("\r\n"));
            // Tested against the separator as it stands after the handler, so a,b is quoted when a
            // comma follows it. The empty test matters because every text contains the empty
            // string.
            if (!cellSeparator.isEmpty() && text.contains(cellSeparator))
                text = QLatin1Char('"') + text + QLatin1Char('"');
            // The separator follows the last cell too: a and b with a comma give a,b, and then the
            // line end.
            line += text + cellSeparator;
        }
        bytes += rtl::toCp932(line + QStringLiteral("\r\n")).bytes;
    }
    return bytes;
}

void TStringDataGrid::WriteDelimitedText(QIODevice& stream, const QString& separator, TRange range) const
{
    stream.write(DelimitedBytes(separator, range));
}

bool TStringDataGrid::SaveToDelimitedFile(const QString& fileName) const
{
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed export
    // leaves an existing file untouched; a write error makes commit answer false.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    WriteDelimitedText(file, QString(exportSeparator_), {});
    return file.commit();
}

void TStringDataGrid::CopyRangeToClipboard(const QString& separator, TRange range) const
{
    // Goes through the code page bytes and back, so the clipboard holds the text as the file
    // would.
    QGuiApplication::clipboard()->setText(rtl::fromCp932(DelimitedBytes(separator, range)));
}

void TStringDataGrid::CopyToClipboard() const
{
    CopyRangeToClipboard(QString(exportSeparator_), {});
}
