/*
 * Shows a string grid model in a table view and adds editing, striping, an export menu and row
 * handling in grid numbering. Grid row 0 is the view's horizontal header, and grid row r is view
 * row r - 1, so the two numberings are converted wherever Qt is called. An edit runs from the
 * delegate's editor through SetEditText into the model, whose signals refresh the view. An export
 * starts in ExportMenuClick, which sets the shared separator before the copy or save reads it.
 * Stripe colours are written into the model by paintEvent just before the base class draws.
 */
#include "framework/forms/controls/ZXStringDataGrid.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXGridExport.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/TemporaryFiles.h"
#include "platform/ui/Controls.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QStyledItemDelegate>

#include <algorithm>

// Edits the cells through the in-place list editor.
class TZXStringDataGrid::EditorDelegate : public QStyledItemDelegate {
public:
    explicit EditorDelegate(TZXStringDataGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    // The editor is remembered through a guarded pointer, so InplaceEditor gives null again once
    // Qt has deleted the widget at the end of the edit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new TInplaceEditList(m_grid, parent);
        m_editor = editor;
        return editor;
    }
    // Also called while the editor stays on its cell when the cell's text
    // changes; only a move to another cell is a content update.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* edit = static_cast<TInplaceEditList*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Text that already matches is not written back, so a refresh of the cell does not disturb
        // what the editor holds.
        if (edit->text() != text)
            edit->setText(text);
        if (edit->Col() != index.column() || edit->Row() != index.row() + 1)
            edit->UpdateContents(index.column(), index.row() + 1);
    }
    // Keys the editor handles itself do not end the edit: Enter and Escape
    // while its list is open, the list's Alt keys, Ctrl+Enter on an ellipsis.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Returning false hands the key on to the editor itself. The base filter would take Enter
        // or Escape as commit or cancel and close the editor.
        auto* edit = qobject_cast<TInplaceEditList*>(object);
        if (edit && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const bool altArrow = (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                                  key->modifiers().testFlag(Qt::AltModifier);
            if (edit->ListVisible() || (edit->EditStyle() == esPickList && altArrow) ||
                (edit->EditStyle() == esEllipsis && enter && key->modifiers().testFlag(Qt::ControlModifier)))
                return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    // Stores through the grid rather than through the model's setData; index row 0 is grid row 1,
    // hence the + 1.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_grid.SetEditText(index.column(), index.row() + 1, static_cast<TInplaceEditList*>(editor)->text());
    }
    TInplaceEditList* editor() const { return m_editor; }

private:
    TZXStringDataGrid& m_grid;
    mutable QPointer<TInplaceEditList> m_editor;
};

TZXStringDataGrid::TZXStringDataGrid(QWidget* parent)
    : QTableView(parent), m_menu(new QMenu(this)), m_delegate(new EditorDelegate(*this))
{
    // The view does not take ownership of the model, which is a member of this object; the
    // destructor has to detach it again.
    setModel(&m_grid);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only cells made editable (TZXStringGridModel::SetEditCol, SetEditCell) start an edit.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid.SetFixedColor(QColor(247, 255, 247));
    m_stripeColors[0] = palette().color(QPalette::Base);
    m_stripeColors[1] = QColor(255, 255, 240);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(210, 221, 251));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colours);

    addMenuItem(QStringLiteral("クリップボード (カンマ区切り) へコピー"), tagClipboardComma);
    addMenuItem(QStringLiteral("クリップボード (タブ区切り) へコピー"), tagClipboardTab);
    m_menu->addSeparator();
    addMenuItem(QStringLiteral("CSV (カンマ区切り) ファイルとして保存"), tagFileComma);
    addMenuItem(QStringLiteral("CSV (タブ区切り) ファイルとして保存"), tagFileTab);
    m_menu->addSeparator();
    addMenuItem(QStringLiteral("Microsoft Excel に出力"), tagWorkbook);
    addMenuItem(QStringLiteral("Microsoft Excel に出力（罫線あり）"), tagWorkbookFormatted);
    m_menu->addSeparator();
    addMenuItem(QStringLiteral("メモ帳"), tagNotepad);
    connect(m_menu, &QMenu::aboutToShow, this, &TZXStringDataGrid::ExportMenuPopup);
    // With this policy Qt emits the request signal instead of handling the menu itself. The
    // position of a scroll area's request is in viewport coordinates, so it is mapped from the
    // viewport and not from the grid, which would be off by the header's height.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(viewport()->mapToGlobal(at)); });
}

TZXStringDataGrid::~TZXStringDataGrid()
{
    // m_grid is destroyed before the QTableView base, so the view lets go of it while both are
    // still whole.
    setModel(nullptr);
}

// The tag is what ExportMenuClick later decides by, so an item needs one that no other command
// uses. The menu owns the action.
QAction* TZXStringDataGrid::addMenuItem(const QString& caption, int tag)
{
    QAction* item = m_menu->addAction(caption);
    ui::setTag(item, tag);
    connect(item, &QAction::triggered, this, [this, item] { ExportMenuClick(item); });
    return item;
}

int TZXStringDataGrid::RowHeights(int row) const
{
    // isHidden reads the explicit hidden flag, so the title row has a height even before the grid
    // itself is on screen.
    if (row == 0)
        return horizontalHeader()->isHidden() ? -1 : horizontalHeader()->height();
    // The range is tested first, so isRowHidden is asked about existing rows only.
    if (row < 0 || row >= RowCount() || isRowHidden(row - 1))
        return -1;
    return rowHeight(row - 1);
}

// Any height of 0 or less reads back as -1: after SetRowHeights(3, 0), RowHeights(3) is -1. A
// positive height also brings a hidden row back.
void TZXStringDataGrid::SetRowHeights(int row, int height)
{
    if (row == 0) {
        horizontalHeader()->setHidden(height <= 0);
        if (height > 0)
            horizontalHeader()->setFixedHeight(height);
        return;
    }
    if (row < 0 || row >= RowCount())
        return;
    setRowHidden(row - 1, height <= 0);
    if (height > 0)
        setRowHeight(row - 1, height);
}

int TZXStringDataGrid::DefaultRowHeight() const
{
    // The vertical header is hidden from the user but still governs the row heights.
    return verticalHeader()->defaultSectionSize();
}

int TZXStringDataGrid::Row() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

void TZXStringDataGrid::SetRow(int row)
{
    if (row < 1 || row >= RowCount())
        return;
    // Keeps the current column. Without a current cell the column is -1, which is raised to 0 so
    // that the index is valid.
    setCurrentIndex(m_grid.index(row - 1, std::max(currentIndex().column(), 0)));
}

void TZXStringDataGrid::SetZXStripe(bool value)
{
    m_stripe = value;
    viewport()->update();
}

void TZXStringDataGrid::SetZXStripeColor(int index, const QColor& color)
{
    // Index 0 is the colour StripeColorOf calls first, 1 the other. The repaint is enough to apply
    // a change, because paintEvent writes the stripe colours of the rows in view into the model
    // again.
    if (index < 0 || index > 1)
        return;
    m_stripeColors[index] = color;
    viewport()->update();
}

bool TZXStringDataGrid::ColumnSizing() const
{
    // Section 0 can speak for all columns because SetColumnSizing sets the mode for the whole
    // header.
    return horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive;
}

void TZXStringDataGrid::SetColumnSizing(bool value)
{
    horizontalHeader()->setSectionResizeMode(value ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TZXStringDataGrid::SetPaintLocked(bool value)
{
    m_paintLocked = value;
    // Paint requests that arrived during the lock were dropped, so unlocking asks for a fresh one.
    if (!value)
        viewport()->update();
}

void TZXStringDataGrid::CopyToClipboard() const
{
    QGuiApplication::clipboard()->setText(ZXGridExport::DelimitedText(m_grid, m_separator));
}

bool TZXStringDataGrid::SaveToFile(const QString& path) const
{
    QFile file(path);
    // Opening empties an existing file before the new content is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = ZXGridExport::DelimitedFileBytes(m_grid, m_separator);
    // QFile buffers its output, so a full count from write does not yet prove the data went out;
    // flush brings a late failure into the result.
    return file.write(bytes) == bytes.size() && file.flush();
}

// Counts the rows with a height, both ends included. Starting from 0 counts the title row too when
// it is shown.
int TZXStringDataGrid::stripeRowsFrom(int firstRow, int lastRow) const
{
    int count = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        if (RowHeights(row) > 0)
            ++count;
    return count;
}

// With one fixed row, n equals row. Normally the parity of the row number decides: row 1 gets the
// second colour, row 2 the first. With m_upDownSkipZero the shown rows are counted from the title
// on, so hidden rows do not break the alternation: with the title shown and row 2 hidden, row 1
// counts 2 and gets the first colour, row 3 counts 3 and gets the second.
QColor TZXStringDataGrid::StripeColorOf(int row) const
{
    const int fixedRows = 1;
    const int n = row - fixedRows + 1;
    bool first;
    if (!m_upDownSkipZero) {
        first = n % 2 == 0;
    } else {
        const int visible = stripeRowsFrom(0, n);
        first = visible >= 2 && visible % 2 == 0;
    }
    return first ? m_stripeColors[0] : m_stripeColors[1];
}

void TZXStringDataGrid::ApplyStripe(int row)
{
    if (!m_stripe || row < 1 || row >= RowCount())
        return;
    const QColor colour = StripeColorOf(row);
    // SetColorRow emits dataChanged, which asks for another paint. That next pass finds the
    // colours equal and emits nothing, so painting settles instead of repeating.
    if (m_grid.GetColorRow(row) != colour)
        m_grid.SetColorRow(row, colour);
}

// Besides answering, this switches the open editor between typing and read-only. It does not
// compare the editor's cell with col and row, so while an edit is open, ask for the cell being
// edited.
TEditStyle TZXStringDataGrid::GetEditStyle(int col, int row) const
{
    TEditStyle style = esSimple;
    if (OnZXGetEditStyle)
        OnZXGetEditStyle(col, row, style);
    if (TInplaceEditList* editor = InplaceEditor())
        editor->setReadOnly(style != esSimple);
    return style;
}

TInplaceEditList* TZXStringDataGrid::InplaceEditor() const
{
    return m_delegate->editor();
}

void TZXStringDataGrid::ClearRows()
{
    // The title row takes the height its titles need (the header's default section
    // size is a column's width).
    if (RowCount() > 0)
        SetRowHeights(0, std::max(DefaultRowHeight(), horizontalHeader()->sizeHint().height()));
    // Every data row is emptied although most are removed below, because row 1 survives
    // SetRowCount with its contents. The objects behind the cells are let go, not deleted.
    for (int row = 1; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            m_grid.SetCell(col, row, QString());
            m_grid.SetDataCell(col, row, nullptr);
            m_grid.SetHintCell(col, row, QString());
            m_grid.ResetEditCell(col, row);
        }
        SetRowHeights(row, DefaultRowHeight());
        m_grid.SetColorRow(row, palette().color(QPalette::Base));
    }
    SetRowCount(2);
    // Has to follow SetRowCount: SetRowHeights ignores a row outside the grid, and a grid that
    // held just the title gains row 1 in the line above.
    SetRowHeights(1, -1);
}

// The title texts and the column alignments stay.
void TZXStringDataGrid::ClearGrid()
{
    for (int col = 0; col < ColCount(); ++col) {
        m_grid.SetHintCell(col, 0, QString());
        // Gives the column its own copy of the current title colour, so a later SetFixedColor does
        // not reach it.
        m_grid.SetFixColorCol(col, m_grid.FixedColor());
        m_grid.ResetEditCol(col);
    }
    ClearRows();
}

void TZXStringDataGrid::ExportMenuPopup()
{
    if (!ColumnSizing())
        return;
    // The item is added the first time the menu opens with column sizing on. Finding its tag
    // prevents a second one on later openings; it stays even if sizing is turned off again.
    for (const QAction* item : m_menu->actions())
        if (ui::tag(item) == tagDefaultColWidths)
            return;
    m_menu->addSeparator();
    addMenuItem(QStringLiteral("すべての列の幅を規定値に戻す"), tagDefaultColWidths);
}

void TZXStringDataGrid::ExportMenuClick(QAction* item)
{
    // The choice outlives the click: after a workbook export, a CopyToClipboard called from code
    // separates by tabs. The text editor, the column width item and the saved-file entries leave
    // the separator as it was.
    const auto tag = ui::tag(item);
    if (tag == tagClipboardComma || tag == tagFileComma)
        m_separator = u',';
    else if (tag == tagClipboardTab || tag == tagFileTab || tag == tagWorkbook || tag == tagWorkbookFormatted)
        m_separator = u'\t';

    switch (tag) {
    case tagClipboardComma:
    case tagClipboardTab:
        CopyToClipboard();
        ZXR().MInformation(QStringLiteral("クリップボードへコピーされました"));
        return;
    case tagFileComma:
    case tagFileTab:
        saveAsFile(int(tag));
        return;
    case tagNotepad:
        os::documentOpener().openInTextEditor(QString());
        return;
    case tagWorkbook:
    case tagWorkbookFormatted:
        writeWorkbook(tag == tagWorkbookFormatted);
        return;
    case tagDefaultColWidths:
        if (OnSetDefaultColWidth)
            OnSetDefaultColWidth(*this);
        return;
    default:
        // Saved-file entries arrive here; their caption is the full path of the file.
        os::documentOpener().openInTextEditor(item->text());
        return;
    }
}

// The tag picks just the name filter. The separator actually written is m_separator, which
// ExportMenuClick has set beforehand.
void TZXStringDataGrid::saveAsFile(int tag)
{
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(ZXR().OSGetDesktopDir());
    dialog.selectFile(QStringLiteral("（名前を付けてください）.csv"));
    dialog.setNameFilter(tag == tagFileComma ? QStringLiteral("CSV (カンマ区切り) (*.csv)")
                                             : QStringLiteral("CSV (タブ区切り) (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SaveToFile(path)) {
        ZXR().MError(QStringLiteral("%1 に保存できませんでした。").arg(path));
        return;
    }
    addFileEntry(path);
}

// The separator line comes with the first entry. Later calls look for the path among the captions,
// so saving a.csv, b.csv and a.csv again leaves two entries, tagged 1 and 2. Counting upwards from
// 1 keeps these tags apart from the negative ones of the fixed commands.
void TZXStringDataGrid::addFileEntry(const QString& path)
{
    if (m_fileEntryCount == 0) {
        m_menu->addSeparator();
    } else {
        for (const QAction* item : m_menu->actions())
            if (item->text() == path)
                return;
    }
    ++m_fileEntryCount;
    addMenuItem(path, m_fileEntryCount);
}

void TZXStringDataGrid::writeWorkbook(bool formatted)
{
    if (formatted)
        ZXR().PWaitOn();
    const QString path = os::createUniqueFile(os::temporaryFolder(), QStringLiteral("Book_"), QStringLiteral(".xlsx"));
    QString error;
    // Each step runs only if the one before succeeded; an empty path means no temporary file could
    // be made.
    const bool opened = !path.isEmpty() && ZXGridExport::WriteWorkbook(m_grid, path, formatted, error) &&
                        os::documentOpener().openDocument(path);
    // The wait state ends before any error message is shown.
    if (formatted)
        ZXR().PWaitOff();
    if (!opened) {
        // The file is removed on failure only; after success the program that opened it still
        // needs it.
        if (!path.isEmpty())
            QFile::remove(path);
        ZXR().MError(QStringLiteral("Microsoft Excel を起動する事ができませんでした。"));
    }
}

void TZXStringDataGrid::paintEvent(QPaintEvent* event)
{
    if (m_paintLocked)
        return;
    if (m_stripe && RowCount() > 1) {
        // rowAt gives -1 where there is no row. At the bottom that means the rows end above the
        // edge, so the last view row is taken: 10 grid rows give view rows 0 to 8, and RowCount()
        // - 2 is 8.
        const int first = std::max(rowAt(0), 0);
        int last = rowAt(viewport()->height() - 1);
        if (last < 0)
            last = RowCount() - 2;
        for (int row = first; row <= last; ++row)
            ApplyStripe(row + 1);
    }
    // The base class reads the background colours from the model, so the stripes must be in place
    // by now.
    QTableView::paintEvent(event);
}

// With m_upDownSkipZero, Up and Down go to the nearest row that has a height: from row 2 with rows
// 3 and 4 hidden, Down goes to row 5. Without a current row, Row() is 0, so Down starts at row 1
// and Up does nothing.
void TZXStringDataGrid::keyPressEvent(QKeyEvent* event)
{
    if (!m_upDownSkipZero || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int current = Row();
    if (event->key() == Qt::Key_Up) {
        for (int row = current - 1; row >= 1; --row)
            if (RowHeights(row) > 0) {
                SetRow(row);
                break;
            }
    } else {
        for (int row = current + 1; row < RowCount(); ++row)
            if (RowHeights(row) > 0) {
                SetRow(row);
                break;
            }
    }
    // The key counts as handled even when no row was found, so it does not travel on to the parent
    // widget.
    event->accept();
}
