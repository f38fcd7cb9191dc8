#pragma once

// The string grid every record grid rests on: a sparse model of display and editing
// attributes per column, per row and per cell (alignment, editability, font, background
// brush, selection colours, hint), one object reference per cell, the writing and reading
// of those attributes in the form's settings, and row and column operations that keep the
// attributes with their cells. Row 0 .. FixedRows-1 and column 0 .. FixedCols-1 are the
// fixed cells; the view shows every cell, fixed ones painted with the fixed brush.

#include "framework/core/GraphUtil.h"
#include "framework/forms/controls/ZXStringGridModel.h"
#include "framework/forms/textgrid/FormProperties.h"
#include "framework/forms/textgrid/SparseLists.h"

#include <QFont>
#include <QAbstractItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>

class QIODevice;
class TObject;
class TStringDataGridModel;

// Directions of the move to the next cell: the first step, then the wrap.
enum T_nextcell : quint8 { nc_rightdown, nc_downright, nc_leftdown, nc_downleft, nc_leftup, nc_upleft, nc_rightup, nc_upright };
// What follows the last cell of a direction: a new column or row, a stop, the first cell.
enum t_lastcell : quint8 { lc_newcolrow, lc_stop, lc_first };

// A font with the mark that it was changed after it was made.
class TMyFont {
public:
    explicit TMyFont(const QFont& font = {}, TColor color = clWindowText) : font_(font), color_(color) {}

    const QFont& Font() const { return font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    void SetFont(const QFont& value);
    // Height in points, family name, pitch (0 default, 1 fixed, 2 variable) and style
    // bits (1 bold, 2 italic, 4 underline, 8 strike-out): the form's font values.
    int Height() const;
    int Pitch() const;
    int StyleBits() const;
    void SetValues(TColor color, int height, const QString& name, int pitch, int styleBits);

    bool Modified() const { return modified_; }
    std::function<void()> OnChange;

private:
    void changed();

    QFont font_;
    TColor color_;
    bool modified_ = false;
};

// A background brush with the same mark.
class TMyBrush {
public:
    explicit TMyBrush(TColor color = clWindow, int style = 0) : color_(color), style_(style) {}
    TColor Color() const { return color_; }
    int Style() const { return style_; }  // 0 solid
    void SetColor(TColor value);
    void SetStyle(int value);
    bool Modified() const { return modified_; }
    std::function<void()> OnChange;

private:
    void changed();

    TColor color_;
    int style_;
    bool modified_ = false;
};

namespace textgrid {
// The lines a cell's text is drawn in: split at each carriage return, a line feed right
// after one dropped (a lone line feed stays in its line).
QStringList cellTextLines(const QString& text);
// The left edge of a line drawn in the cell: 2 pixels in from the left, 2 in from the
// right (after the line), or centred.
int lineLeft(TMyAlign align, const QRect& cell, int lineWidth);
} // namespace textgrid

class TStringDataGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringDataGrid(QWidget* parent = nullptr);
    ~TStringDataGrid() override;

    // ---- cells -------------------------------------------------------------------------
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    bool IsFixedCell(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    // ---- grid-wide settings --------------------------------------------------------------
    TMyAlign Alignment() const { return alignment_; }
    void SetAlignment(TMyAlign value);
    bool Editable() const { return editable_; }
    void SetEditable(bool value);
    TColor Color() const { return color_; }  // the background of normal cells
    void SetColor(TColor value);
    TColor FixedColor() const { return fixedBrush_.Color(); }
    void SetFixedColor(TColor value);
    const TMyFont& Font() const { return font_; }
    TMyFont& Font() { return font_; }
    TColor SelectedCellColor() const { return selectedCellColor_; }
    void SetSelectedCellColor(TColor value);
    TColor SelectedFontColor() const { return selectedFontColor_; }
    void SetSelectedFontColor(TColor value);
    bool ShowCellHints() const { return showCellHints_; }
    void SetShowCellHints(bool value) { showCellHints_ = value; }
    // The separator of the delimited export, a comma after construction.
    QChar ExportSeparator() const { return exportSeparator_; }
    void SetExportSeparator(QChar value) { exportSeparator_ = value; }

    // ---- attributes ------------------------------------------------------------------------
    TMyAlign GetAlignCol(int col) const;  // falls back to Alignment
    void SetAlignCol(int col, TMyAlign value);
    void ClearAlignCol(int col);
    void ClearAlignRow(int row);
    void SetAlignCell(int col, int row, TMyAlign value);
    void ClearAlignCell(int col, int row);
    TMyAlign GetFixedAlignCol(int col) const;  // falls back to Alignment
    void SetFixedAlignCol(int col, TMyAlign value);
    TMyAlign GetCellAlignment(int col, int row) const;

    bool GetEditCol(int col) const;  // an unset column reads as editable
    void SetEditCol(int col, bool value);
    void ClearEditCol(int col);
    void ClearEditRow(int row);
    void ClearEditCell(int col, int row);
    bool IsCellEditable(int col, int row) const;

    // Fonts and brushes made on first use copy the grid's font and brush.
    TMyFont* GetFontCol(int col);
    TMyFont* GetFontFixedCol(int col);
    TMyFont* GetFontRow(int row);
    TMyFont* GetFontFixedRow(int row);
    TMyFont* GetFontCell(int col, int row);
    const TMyFont& GetCellFont(int col, int row) const;

    TMyBrush* GetBrushCol(int col);
    TMyBrush* GetBrushFixedCol(int col);
    void SetColorCol(int col, TColor value);
    void ClearBrushCol(int col);
    TMyBrush* GetBrushRow(int row);
    TMyBrush* GetBrushFixedRow(int row);
    TColor GetColorRow(int row) const;  // the grid's Color when unset
    void SetColorRow(int row, TColor value);
    void ClearBrushRow(int row);
    TMyBrush* GetBrushCell(int col, int row);
    const TMyBrush& GetCellBrush(int col, int row) const;
    TColor GetCellColor(int col, int row) const { return GetCellBrush(col, row).Color(); }

    void SetSelectedColorCol(int col, TColor value);
    void ClearSelectedColorCol(int col);
    void SetSelectedColorRow(int row, TColor value);
    void ClearSelectedColorRow(int row);
    void SetSelectedColorCell(int col, int row, TColor value);
    void ClearSelectedColorCell(int col, int row);
    TColor GetSelectedColorAt(int col, int row) const;

    void SetSelectedFontColorCol(int col, TColor value);
    void ClearSelectedFontColorCol(int col);
    void SetSelectedFontColorRow(int row, TColor value);
    void ClearSelectedFontColorRow(int row);
    void SetSelectedFontColorCell(int col, int row, TColor value);
    void ClearSelectedFontColorCell(int col, int row);
    TColor GetSelectedFontColorAt(int col, int row) const;

    void SetHintCell(int col, int row, const QString& hint);
    QString GetHintCell(int col, int row) const;  // empty when unset
    QString GetCellHint(int col, int row) const { return GetHintCell(col, row); }

    // One object reference per cell, not owned; setting gives back the previous one.
    TObject* GetCellData(int col, int row) const;
    TObject* SetCellData(int col, int row, TObject* data);

    // ---- rows and columns ----------------------------------------------------------------
    void InsertColumn(int index);
    void InsertRow(int index);
    // Nothing unless FixedRows <= index < RowCount.
    void DeleteRow(int index);
    // Texts, row attributes and cell attributes change places; cell data stays.
    void ExchangeRows(int a, int b);
    // The row's own alignment, editability, font, brush and selection colours.
    void ClearRowAttributes(int row);
    // A row (column) moved from one place to another, with its texts and attributes.
    void MoveRow(int from, int to);
    void MoveColumn(int from, int to);

    // ---- editing and navigation ---------------------------------------------------------
    // Called with the grid, the column and the row of the cell edited.
    using TCellEvent = std::function<void(TStringDataGrid* Sender, int ACol, int ARow)>;
    TCellEvent OnBeforeEdit;
    TCellEvent OnAfterEdit;
    TCellEvent OnCancelEdit;
    // Called for each exported cell: the column, the row, the text and the separator
    // (both may be changed) and an extra text that starts empty.
    using TExportCellEvent = std::function<void(int ACol, int ARow, QString& AText, QString& ASeparator, QString& AExtra)>;
    TExportCellEvent OnExportCell;

    bool AutoEditNextCell() const { return autoEditNextCell_; }
    void SetAutoEditNextCell(bool value) { autoEditNextCell_ = value; }
    bool DrawSelection() const { return drawSelection_; }
    void SetDrawSelection(bool value) { drawSelection_ = value; }
    T_nextcell NextCellEdit() const { return nextCellEdit_; }
    void SetNextCellEdit(T_nextcell value) { nextCellEdit_ = value; }
    T_nextcell NextCellTab() const { return nextCellTab_; }
    void SetNextCellTab(T_nextcell value) { nextCellTab_ = value; }
    t_lastcell AfterLastCellEdit() const { return afterLastCellEdit_; }
    void SetAfterLastCellEdit(t_lastcell value) { afterLastCellEdit_ = value; }
    t_lastcell AfterLastCellTab() const { return afterLastCellTab_; }
    void SetAfterLastCellTab(t_lastcell value) { afterLastCellTab_ = value; }
    // Whether Tab stops in the column (every column by default).
    bool TabStops(int col) const;
    void SetTabStops(int col, bool value);

    // The current cell; (-1, -1) when none.
    int Col() const;
    int Row() const;
    void SetCurrentCell(int col, int row);
    bool InEdit() const { return inEdit_; }
    // Opens the editor on the current cell (when it is editable).
    void StartEdit();
    // Closes the editor: with cancel the cell's text at the edit's start comes back.
    void StopEdit(bool cancel);
    // One step in the direction from the cell; at the end the rule decides, and the
    // cell is (-1, -1) when it stops. lc_newcolrow adds a row or column.
    void NextCell(T_nextcell direction, t_lastcell afterLast, int& col, int& row);
    // Steps with NextCellEdit and AfterLastCellEdit until an editable cell, the start
    // cell again, or (-1, -1).
    void NextEditableCell(int& col, int& row);

    // ---- delimited export ----------------------------------------------------------------
    // The range left, top, right, bottom; -1 (or a reversed end) stands for the grid's edge.
    struct TRange {
        int Left = -1, Top = -1, Right = -1, Bottom = -1;
    };
    // Each cell followed by the separator, each line ended by CR LF, in Shift-JIS bytes.
    QByteArray DelimitedBytes(const QString& separator, TRange range) const;
    void WriteDelimitedText(QIODevice& stream, const QString& separator, TRange range) const;
    // The whole grid with the export separator; false when the file cannot be written.
    bool SaveToDelimitedFile(const QString& fileName) const;
    void CopyRangeToClipboard(const QString& separator, TRange range) const;
    void CopyToClipboard() const;

    // ---- the form's settings ----------------------------------------------------------------
    // Writes the extra properties whose stored mark is set.
    void WriteProperties(textgrid::FormProperties& properties) const;
    // Reads the extra properties; the cell texts wait in a buffer until Loaded.
    void ReadProperties(const textgrid::FormProperties& properties);
    // After reading: every cell takes its buffered text (or none).
    void Loaded();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finishEdit(bool cancelled, bool byEnter);
    using FontPtr = std::unique_ptr<TMyFont>;
    using BrushPtr = std::unique_ptr<TMyBrush>;
    struct Marks {
        bool alignCell = false, alignCol = false, alignRow = false, fixedAlignCol = false, fixedAlignRow = false;
        bool editCell = false, editCol = false, editRow = false;
        bool selectedColorCell = false, selectedColorCol = false, selectedColorRow = false;
        bool hintCell = false, cells = false;
        bool fontCell = false, fontCol = false, fontRow = false, fontFixedCol = false, fontFixedRow = false;
        bool brushCell = false, brushCol = false, brushRow = false, brushFixedCol = false, brushFixedRow = false;
    };

    FontPtr newFont() const;
    BrushPtr newBrush() const;
    void repaintGrid();
    void resizeCells(int colCount, int rowCount);
    void moveColumnTexts(int from, int to);
    // Every by-row list and every column's inner list of every by-cell list.
    template <class Operation>
    void forEachRowList(Operation operation);
    template <class Operation>
    void forEachColumnList(Operation operation);

    TStringDataGridModel* model_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    std::vector<QString> texts_;  // row-major

    QChar exportSeparator_{QLatin1Char(',')};
    TMyAlign alignment_ = alLeft;
    bool editable_ = true;
    TColor color_ = clWindow;
    TMyFont font_;
    TMyBrush fixedBrush_{clBtnFace};
    TColor selectedCellColor_ = clActiveCaption;
    TColor selectedFontColor_ = clWhite;
    bool showCellHints_ = true;
    bool autoEditNextCell_ = false;
    bool drawSelection_ = true;
    T_nextcell nextCellEdit_ = nc_rightdown;
    T_nextcell nextCellTab_ = nc_rightdown;
    t_lastcell afterLastCellEdit_ = lc_newcolrow;
    t_lastcell afterLastCellTab_ = lc_first;
    textgrid::SparseList<bool> tabStops_;
    bool inEdit_ = false;
    int editingCol_ = -1;  // the cell the editor is bound to
    int editingRow_ = -1;
    QString editStartText_;
    bool enterPressed_ = false;  // the open edit ends by Enter
    Marks marks_;

    textgrid::SparseList<TMyAlign> alignCol_, alignRow_, fixedAlignCol_, fixedAlignRow_;
    textgrid::SparseCells<TMyAlign> alignCell_;
    textgrid::SparseList<bool> editCol_, editRow_;
    textgrid::SparseCells<bool> editCell_;
    textgrid::SparseList<TColor> selectedColorCol_, selectedColorRow_;
    textgrid::SparseCells<TColor> selectedColorCell_;
    textgrid::SparseList<TColor> selectedFontColorCol_, selectedFontColorRow_;
    textgrid::SparseCells<TColor> selectedFontColorCell_;
    textgrid::SparseCells<QString> hintCell_;
    std::unique_ptr<textgrid::SparseCells<QString>> loadedCells_;
    textgrid::SparseList<FontPtr> fontCol_, fontRow_, fontFixedCol_, fontFixedRow_;
    textgrid::SparseCells<FontPtr> fontCell_;
    textgrid::SparseList<BrushPtr> brushCol_, brushRow_, brushFixedCol_, brushFixedRow_;
    textgrid::SparseCells<BrushPtr> brushCell_;
    textgrid::SparseCells<TObject*> cellData_;
    TMyBrush defaultBrush_;
};
