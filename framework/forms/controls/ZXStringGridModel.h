#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TObject;

// Alignment of a grid column's cells: right, left, centre.
enum TMyAlign : quint8 { alRight, alLeft, alCenter };

// The cells of a text grid as the screens address them: column and row from 0,
// row 0 being the fixed title row. Qt's views see the title row as the
// horizontal header and rows 1.. as their rows 0.., so a view draws only the
// rows in sight however many there are.
class TZXStringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TZXStringGridModel(QObject* parent = nullptr);

    // Counts as the screens see them: RowCount includes the title row.
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    void SetColCount(int count);
    // At least 1: the title row always exists.
    void SetRowCount(int count);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // The text the exports write for a cell: its text, or what OnZXExportCell makes
    // of it (a grid whose cells hold codes behind marks, sexes and numbers writes
    // what a person reads there).
    QString ExportCell(int col, int row) const;
    std::function<QString(int col, int row, const QString& text)> OnZXExportCell;

    // A column's cell alignment; the grid's default (left) when it has none.
    TMyAlign GetAlignCol(int col) const;
    void SetAlignCol(int col, TMyAlign align);

    // A row's background colour; invalid when the row has none of its own.
    QColor GetColorRow(int row) const;
    void SetColorRow(int row, const QColor& color);

    // The colour of a column's title cell; invalid for the grid's fixed colour.
    void SetFixColorCol(int col, const QColor& color);
    QColor GetFixColorCol(int col) const;
    QColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(const QColor& color);

    // One object reference per cell, not owned.
    TObject* GetDataCell(int col, int row) const;
    void SetDataCell(int col, int row, TObject* data);

    QString GetHintCell(int col, int row) const;
    void SetHintCell(int col, int row, const QString& hint);

    // Editable flags of their own: removed, the cell follows its column and
    // the column the grid.
    void SetEditCol(int col, bool editable);
    void SetEditCell(int col, int row, bool editable);
    void ResetEditCol(int col);
    void ResetEditCell(int col, int row);
    bool GetEditCell(int col, int row) const;

    // Swaps two rows whole: texts, hints, data references, editable flags and colours.
    void ExchangeRow(int rowA, int rowB);

    // QAbstractTableModel: rows are the grid's rows from 1.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct CellState {
        QString text;
        QString hint;
        TObject* data = nullptr;
        std::optional<bool> editable;
    };
    struct ColumnState {
        std::optional<TMyAlign> align;
        QColor fixColor;
        std::optional<bool> editable;
    };

    bool inRange(int col, int row) const;
    CellState& cellAt(int col, int row) { return m_cells[size_t(row) * size_t(m_colCount) + size_t(col)]; }
    const CellState& cellAt(int col, int row) const
    {
        return m_cells[size_t(row) * size_t(m_colCount) + size_t(col)];
    }
    void cellChanged(int col, int row);
    void resize(int colCount, int rowCount);

    int m_colCount = 0;
    int m_rowCount = 0;
    std::vector<CellState> m_cells;
    std::vector<ColumnState> m_columns;
    std::vector<QColor> m_rowColors;
    QColor m_fixedColor{Qt::lightGray};
};
