#pragma once

#include "framework/forms/controls/ZXStringGridModel.h"

#include <QColor>
#include <QTableView>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class TInplaceEditList;

// One entry of a cell's pick list: its text and the object it stands for (not owned).
struct TZXPickItem {
    QString Text;
    TObject* Object = nullptr;
};

// How a cell is edited: typed, through an ellipsis button, or from a pick list.
enum TEditStyle : quint8 { esSimple, esEllipsis, esPickList };

// The framework's text grid. Its cells live in a TZXStringGridModel (row 0 is
// the fixed title row, shown as the header). Every grid carries the export
// menu on its right click: copy to the clipboard comma- or tab-separated, save
// as a comma- or tab-separated file (Shift-JIS), write a new workbook plain or
// formatted, start the text editor; files saved are listed at the end of the
// menu and open in the text editor. Data rows are striped in two colours.
class TZXStringDataGrid : public QTableView {
    Q_OBJECT
public:
    // Tags of the menu items; saved-file entries carry 1, 2, ...
    enum MenuTag {
        tagClipboardComma = -1,
        tagClipboardTab = -2,
        tagFileComma = -3,
        tagFileTab = -4,
        tagNotepad = -5,
        tagWorkbook = -6,
        tagWorkbookFormatted = -7,
        tagDefaultColWidths = -8,
    };

    explicit TZXStringDataGrid(QWidget* parent = nullptr);
    ~TZXStringDataGrid() override;

    TZXStringGridModel& Grid() { return m_grid; }
    const TZXStringGridModel& Grid() const { return m_grid; }
    int ColCount() const { return m_grid.ColCount(); }
    int RowCount() const { return m_grid.RowCount(); }
    void SetColCount(int count) { m_grid.SetColCount(count); }
    void SetRowCount(int count) { m_grid.SetRowCount(count); }
    QString Cells(int col, int row) const { return m_grid.Cell(col, row); }
    void SetCells(int col, int row, const QString& text) { m_grid.SetCell(col, row, text); }

    // A row's height; -1 for a hidden row. Setting 0 or less hides the row.
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int DefaultRowHeight() const;

    // The current row (a grid row, 1 the first data row); 0 when none.
    int Row() const;
    void SetRow(int row);

    QMenu* ZXPopupMenu() const { return m_menu; }
    bool ZXStripe() const { return m_stripe; }
    void SetZXStripe(bool value);
    QColor ZXStripeColor1() const { return m_stripeColors[0]; }
    QColor ZXStripeColor2() const { return m_stripeColors[1]; }
    void SetZXStripeColor(int index, const QColor& color);
    bool ZXUpDownSkipZero() const { return m_upDownSkipZero; }
    void SetZXUpDownSkipZero(bool value) { m_upDownSkipZero = value; }

    // The user may size the columns by dragging (off at creation).
    bool ColumnSizing() const;
    void SetColumnSizing(bool value);

    // While locked the grid paints nothing (a refill in progress).
    bool PaintLocked() const { return m_paintLocked; }
    void SetPaintLocked(bool value);

    std::function<void(TZXStringDataGrid&)> OnSetDefaultColWidth;
    std::function<void(int col, int row, TEditStyle& style)> OnZXGetEditStyle;
    // The ellipsis button of the current cell was pressed.
    std::function<void(TZXStringDataGrid& sender, int col, int row)> OnZXEditBtnClick;
    // The screen fills the pick list of a cell.
    std::function<void(int col, int row, std::vector<TZXPickItem>& items)> OnZXGetPickListitems;
    // An item was taken from the pick list; the screen may replace the value.
    std::function<void(TZXStringDataGrid& sender, int col, int row, const QString& text, TObject* object,
                       QString& value)>
        OnZXPickupSelect;

    // A character typed into the cell's editor (never backspace): the screen answers
    // whether it goes in, seeing the editor's text before the key and the key's text.
    std::function<bool(int col, int row, const QString& text, const QString& typed)> OnZXKeyPress;

    // The in-place editor while a cell is edited; none otherwise.
    TInplaceEditList* InplaceEditor() const;
    // Stores the editor's text as the cell's text.
    void SetEditText(int col, int row, const QString& text) { m_grid.SetCell(col, row, text); }

    // The separator of the text export: comma at creation, then the last one
    // the menu used.
    QChar ExportSeparator() const { return m_separator; }
    void SetExportSeparator(QChar separator) { m_separator = separator; }
    void CopyToClipboard() const;
    // False when the file cannot be written.
    bool SaveToFile(const QString& path) const;

    // The colour the stripes give a data row (see ApplyStripe).
    QColor StripeColorOf(int row) const;
    // Gives the row its stripe colour when it is a data row and stripes are on.
    void ApplyStripe(int row);

    // The screen decides the cell's edit style (simple when it does not); the
    // in-place editor is read-only for any other style.
    TEditStyle GetEditStyle(int col, int row) const;

    // Empties the data rows, leaving one hidden empty row under the title.
    void ClearRows();
    // ClearRows, and the columns lose their hints, title colours and editable flags.
    void ClearGrid();

    // The menu's handlers: the item clicked, and the menu opening.
    void ExportMenuClick(QAction* item);
    void ExportMenuPopup();
    int FileEntryCount() const { return m_fileEntryCount; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addMenuItem(const QString& caption, int tag);
    void saveAsFile(int tag);
    void addFileEntry(const QString& path);
    void writeWorkbook(bool formatted);
    int stripeRowsFrom(int firstRow, int lastRow) const;

    TZXStringGridModel m_grid;
    QMenu* m_menu;
    bool m_stripe = true;
    QColor m_stripeColors[2];
    bool m_upDownSkipZero = false;
    bool m_paintLocked = false;
    int m_fileEntryCount = 0;
    QChar m_separator = u',';
    class EditorDelegate;
    EditorDelegate* m_delegate;
};
