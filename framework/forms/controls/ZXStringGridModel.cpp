/*
 * Holds the grid's cells in one vector, row after row, next to per-column and per-row attributes,
 * and serves them to Qt views. Grid row 0 reaches a view through headerData and the other rows
 * through data, where index row r is grid row r + 1. Setters ignore positions outside the grid
 * and, where a view has to redraw, emit the matching change signal. Getters answer such positions
 * with a default. Size changes go through resize, which the callers wrap in Qt's begin and end
 * calls.
 */
#include "framework/forms/controls/ZXStringGridModel.h"

#include <algorithm>

TZXStringGridModel::TZXStringGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Five grid rows mean a title and four data rows. No signals are needed, as no view can be
    // attached yet.
    resize(5, 5);
}

// Keeps the cells that old and new size share and leaves the rest blank. It emits nothing, so a
// caller with views attached must announce the change around it.
void TZXStringGridModel::resize(int colCount, int rowCount)
{
    std::vector<CellState> cells(size_t(colCount) * size_t(rowCount));
    // Cells change their place when the column count does: going from 3 to 4 columns, column 1 of
    // row 2 moves from 2 * 3 + 1 = 7 to 2 * 4 + 1 = 9. The old vector and counts are therefore
    // replaced only after this loop.
    for (int row = 0; row < std::min(rowCount, m_rowCount); ++row)
        for (int col = 0; col < std::min(colCount, m_colCount); ++col)
            cells[size_t(row) * size_t(colCount) + size_t(col)] = std::move(cellAt(col, row));
    m_cells = std::move(cells);
    m_colCount = colCount;
    m_rowCount = rowCount;
    m_columns.resize(size_t(colCount));
    m_rowColors.resize(size_t(rowCount));
}

void TZXStringGridModel::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == m_colCount)
        return;
    // A full reset, so an attached view loses its current cell and selection.
    beginResetModel();
    resize(count, m_rowCount);
    endResetModel();
}

void TZXStringGridModel::SetRowCount(int count)
{
    // The title row cannot be removed; it keeps rowCount() from turning negative.
    count = std::max(count, 1);
    if (count == m_rowCount)
        return;
    if (count > m_rowCount) {
        // The range is in view rows, one less than grid rows. Growing from 5 to 8 inserts rows 4
        // to 6; shrinking from 8 to 5 removes the same 4 to 6. Views keep their state for the rows
        // that remain, unlike after a reset.
        beginInsertRows({}, m_rowCount - 1, count - 2);
        resize(m_colCount, count);
        endInsertRows();
    } else {
        beginRemoveRows({}, count - 1, m_rowCount - 2);
        resize(m_colCount, count);
        endRemoveRows();
    }
}

bool TZXStringGridModel::inRange(int col, int row) const
{
    return col >= 0 && col < m_colCount && row >= 0 && row < m_rowCount;
}

// Text, object, hint and edit flag travel with the cell, and the row colour follows. Row heights
// and hidden rows belong to the view and stay where they are. Row 0 is accepted too, which swaps a
// data row with the titles.
void TZXStringGridModel::ExchangeRow(int rowA, int rowB)
{
    if (rowA == rowB || rowA < 0 || rowB < 0 || rowA >= m_rowCount || rowB >= m_rowCount)
        return;
    for (int col = 0; col < m_colCount; ++col) {
        std::swap(cellAt(col, rowA), cellAt(col, rowB));
        cellChanged(col, rowA);
        cellChanged(col, rowB);
    }
    std::swap(m_rowColors[size_t(rowA)], m_rowColors[size_t(rowB)]);
}

// The title row has no model index, so its changes are announced through the header signal.
void TZXStringGridModel::cellChanged(int col, int row)
{
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex at = index(row - 1, col);
        emit dataChanged(at, at);
    }
}

QString TZXStringGridModel::Cell(int col, int row) const
{
    return inRange(col, row) ? cellAt(col, row).text : QString();
}

QString TZXStringGridModel::ExportCell(int col, int row) const
{
    const QString text = Cell(col, row);
    // The hook can replace the text for export; what the grid displays stays the same.
    return OnZXExportCell && inRange(col, row) ? OnZXExportCell(col, row, text) : text;
}

void TZXStringGridModel::SetCell(int col, int row, const QString& text)
{
    // Equal text ends here without a signal, which spares the views a needless refresh.
    if (!inRange(col, row) || cellAt(col, row).text == text)
        return;
    cellAt(col, row).text = text;
    cellChanged(col, row);
}

TMyAlign TZXStringGridModel::GetAlignCol(int col) const
{
    if (col < 0 || col >= m_colCount)
        return alLeft;
    return m_columns[size_t(col)].align.value_or(alLeft);
}

void TZXStringGridModel::SetAlignCol(int col, TMyAlign align)
{
    if (col < 0 || col >= m_colCount)
        return;
    m_columns[size_t(col)].align = align;
    // With the title row alone, m_rowCount - 2 would be -1 and give no valid index, so the
    // alignment is stored silently. Titles do not follow it, as headerData answers no alignment
    // role.
    if (m_rowCount > 1)
        emit dataChanged(index(0, col), index(m_rowCount - 2, col), {Qt::TextAlignmentRole});
}

QColor TZXStringGridModel::GetColorRow(int row) const
{
    return row >= 0 && row < m_rowCount ? m_rowColors[size_t(row)] : QColor();
}

void TZXStringGridModel::SetColorRow(int row, const QColor& color)
{
    if (row < 0 || row >= m_rowCount || m_rowColors[size_t(row)] == color)
        return;
    m_rowColors[size_t(row)] = color;
    // A colour for row 0 is stored without a signal, because the header takes its background from
    // the column colours.
    if (row > 0 && m_colCount > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, m_colCount - 1), {Qt::BackgroundRole});
}

void TZXStringGridModel::SetFixColorCol(int col, const QColor& color)
{
    if (col < 0 || col >= m_colCount)
        return;
    // An invalid colour returns the column to the common title colour, see GetFixColorCol.
    m_columns[size_t(col)].fixColor = color;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

QColor TZXStringGridModel::GetFixColorCol(int col) const
{
    if (col < 0 || col >= m_colCount || !m_columns[size_t(col)].fixColor.isValid())
        return m_fixedColor;
    return m_columns[size_t(col)].fixColor;
}

void TZXStringGridModel::SetFixedColor(const QColor& color)
{
    m_fixedColor = color;
    if (m_colCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_colCount - 1);
}

TObject* TZXStringGridModel::GetDataCell(int col, int row) const
{
    return inRange(col, row) ? cellAt(col, row).data : nullptr;
}

// The former pointer is overwritten without deleting its object. No signal is needed, since data()
// does not expose the pointer.
void TZXStringGridModel::SetDataCell(int col, int row, TObject* data)
{
    if (inRange(col, row))
        cellAt(col, row).data = data;
}

QString TZXStringGridModel::GetHintCell(int col, int row) const
{
    return inRange(col, row) ? cellAt(col, row).hint : QString();
}

void TZXStringGridModel::SetHintCell(int col, int row, const QString& hint)
{
    // No signal here: a tooltip is asked for when it is about to appear, and then finds the new
    // hint.
    if (inRange(col, row))
        cellAt(col, row).hint = hint;
}

void TZXStringGridModel::SetEditCol(int col, bool editable)
{
    if (col >= 0 && col < m_colCount)
        m_columns[size_t(col)].editable = editable;
}

void TZXStringGridModel::SetEditCell(int col, int row, bool editable)
{
    if (inRange(col, row))
        cellAt(col, row).editable = editable;
}

void TZXStringGridModel::ResetEditCol(int col)
{
    if (col >= 0 && col < m_colCount)
        m_columns[size_t(col)].editable.reset();
}

void TZXStringGridModel::ResetEditCell(int col, int row)
{
    if (inRange(col, row))
        cellAt(col, row).editable.reset();
}

// A cell's own flag wins over its column's, and with neither set the cell is not editable. With
// column 2 editable and cell (2, 3) set to false, that cell refuses edits until ResetEditCell
// clears its flag and the column decides again. Titles are refused whatever their flags say.
bool TZXStringGridModel::GetEditCell(int col, int row) const
{
    if (!inRange(col, row) || row == 0)
        return false;
    if (cellAt(col, row).editable)
        return *cellAt(col, row).editable;
    return m_columns[size_t(col)].editable.value_or(false);
}

int TZXStringGridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : m_rowCount - 1;
}

int TZXStringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_colCount;
}

namespace {

Qt::Alignment qtAlignmentOf(TMyAlign align)
{
    switch (align) {
    case alRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case alCenter:
        return Qt::AlignCenter;
    case alLeft:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QVariant TZXStringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column();
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Cell(col, row);
    case Qt::ToolTipRole:
        // An empty hint is answered with an invalid value, the sign for no tooltip.
        return GetHintCell(col, row).isEmpty() ? QVariant() : QVariant(GetHintCell(col, row));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignmentOf(GetAlignCol(col)));
    case Qt::BackgroundRole:
        // A row without a colour gives no value, so the view draws its usual background.
        return GetColorRow(row).isValid() ? QVariant(GetColorRow(row)) : QVariant();
    default:
        return {};
    }
}

bool TZXStringGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // SetCell emits the change signal. True is returned even when the text was already the same.
    SetCell(index.column(), index.row() + 1, value.toString());
    return true;
}

QVariant TZXStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Cell(section, 0);
    case Qt::ToolTipRole:
        return GetHintCell(section, 0).isEmpty() ? QVariant() : QVariant(GetHintCell(section, 0));
    case Qt::BackgroundRole:
        return GetFixColorCol(section);
    default:
        return {};
    }
}

Qt::ItemFlags TZXStringGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // This flag is what lets a view's edit triggers open an editor on the cell.
    if (index.isValid() && GetEditCell(index.column(), index.row() + 1))
        result |= Qt::ItemIsEditable;
    return result;
}
