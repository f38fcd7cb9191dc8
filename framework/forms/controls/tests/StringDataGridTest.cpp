/*
 * Exercises the string grid's export menu, its clearing, striping and keyboard rules, and the row
 * exchange of its model. Most tests fill a grid with awkward cells, pick a menu item by its tag
 * and pass it to ExportMenuClick, then read the result back from a file, the clipboard or a
 * workbook. The fixture swaps in a message service and a document opener that record, so messages
 * and opened files can be checked. File exports open a modal dialog, so its answer must be queued
 * before the menu item is clicked.
 */
#include "framework/core/ZXClass.h"
#include "framework/forms/controls/ZXGridExport.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

namespace t = office::testing;

// Records what would have been opened instead of starting programs.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString& path) override
    {
        editorFiles << path;
        return true;
    }
    bool openDocument(const QString& path) override
    {
        // The path is recorded even when opening is set to fail, so a test can tell a refused
        // document from one that was never offered.
        documents << path;
        return opens;
    }
    QStringList editorFiles;
    QStringList documents;
    bool opens = true;
};

// A grid of awkward cells: Japanese, empty, separators, quotes, line breaks.
// Column 2 is right-aligned amounts.
void fill(TZXStringDataGrid& grid)
{
    // Row 0 holds the titles. The other rows cover what a delimited file can lose: ① and 髙 need
    // the CP932 extensions to Shift-JIS, the comma, tab and quotes need quoting, and CR LF is
    // treated differently from a lone LF.
    const QList<QStringList> rows{
        {QStringLiteral("氏名"), QStringLiteral("備考"), QStringLiteral("金額")},
        {QStringLiteral("介護　太郎①髙"), QStringLiteral("a,b"), QStringLiteral("1,234")},
        {QString(), QStringLiteral("say \"hi\", ok"), QStringLiteral("-5")},
        {QStringLiteral("x\r\ny"), QStringLiteral("lone\nLF"), QString()},
        {QStringLiteral("\"quoted\""), QStringLiteral("tab\there"), QStringLiteral("abc")},
    };
    // The grid gets its size first, so that the cells written below exist.
    grid.SetColCount(3);
    grid.SetRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < 3; ++col)
            grid.SetCells(col, row, rows.at(row).at(col));
    grid.Grid().SetAlignCol(2, alRight);
}

// The fields a reader gets back: what the cells hold, CR LF pairs removed, and
// the empty field after each row's closing separator.
QList<QStringList> expectedFields(const TZXStringDataGrid& grid)
{
    QList<QStringList> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList fields;
        // The cell goes into a QString of its own because remove works in place. "x\r\ny" becomes
        // "xy", while "lone\nLF" stays whole.
        for (int col = 0; col < grid.ColCount(); ++col)
            fields << QString(grid.Cells(col, row)).remove(QStringLiteral("\r\n"));
        fields << QString();
        rows << fields;
    }
    return rows;
}

// Finds the first menu item with the tag, passing over separators. The result is null when there
// is none, which the column width test relies on.
QAction* itemTagged(const TZXStringDataGrid& grid, qintptr tag)
{
    for (QAction* item : grid.ZXPopupMenu()->actions())
        if (!item->isSeparator() && ui::tag(item) == tag)
            return item;
    return nullptr;
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened and an empty one both give an empty array, so a caller has to
    // check for content first.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next save dialog with the path, and its question whether to
// replace an existing file with Yes.
void answerSaveDialog(const QString& path)
{
    // The dialog blocks its caller in an event loop of its own. A zero timer queued beforehand
    // fires inside that loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // In a lambda this returns from the lambda alone; the test itself goes on.
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        if (QFile::exists(path)) {
            // The question appears while accept is still running and holds it up, so its answer
            // has to be queued before accept is called.
            QTimer::singleShot(0, [] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(question, nullptr);
                question->button(QMessageBox::Yes)->click();
            });
        }
        // accept is protected in QFileDialog but is a slot, so it can be invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

class StringDataGridTest : public ::testing::Test {
protected:
    // Order matters in these members. Each service stands before the scoped object that refers to
    // it, and the grid comes last; destruction runs in reverse, so the grid goes while the
    // services are still there.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService scopedMessages{messages};
    RecordingOpener opener;
    os::ScopedDocumentOpener scopedOpener{opener};
    QTemporaryDir dir;
    TZXStringDataGrid grid;
};

TEST_F(StringDataGridTest, DelimitedFilesReadBackFieldForField)
{
    fill(grid);
    // Both kinds end in .csv, so the tag's number in the name keeps the second export from meeting
    // the first one's file.
    for (const auto& [tag, separator] : {std::pair{TZXStringDataGrid::tagFileComma, u','},
                                         std::pair{TZXStringDataGrid::tagFileTab, u'\t'}}) {
        const QString path = dir.filePath(QStringLiteral("grid%1.csv").arg(int(tag)));
        answerSaveDialog(path);
        grid.ExportMenuClick(itemTagged(grid, tag));

        const QByteArray bytes = fileBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << int(tag);
        // The strict decoder gives no value for bytes that are not CP932, so a file in another
        // encoding stops the test here.
        const std::optional<QString> text = rtl::tryFromCp932(bytes);
        ASSERT_TRUE(text.has_value()) << "the file is Shift-JIS";
        // Each row ends with a separator before its CR LF, the last row included. That is why a
        // reader gets four fields from three columns.
        EXPECT_TRUE(text->endsWith(QString(separator) + QStringLiteral("\r\n")));
        EXPECT_EQ(t::parseCsv(*text, separator), expectedFields(grid)) << int(tag);
        // The grid keeps the separator of the latest export.
        EXPECT_EQ(grid.ExportSeparator(), separator);
    }
}

TEST_F(StringDataGridTest, ExportTextFollowsTheGridsRules)
{
    struct Case {
        const char* what;
        QString cell;
        QChar separator;
        QString field;
    };
    // Quoting depends on the separator in use: a,b is quoted in comma text and left bare in tab
    // text. Removing CR LF comes before the decision to quote, so "x\r\ny" ends up as a bare xy.
    const std::vector<Case> cases{
        {"comma in comma text", QStringLiteral("a,b"), u',', QStringLiteral("\"a,b\"")},
        {"comma in tab text", QStringLiteral("a,b"), u'\t', QStringLiteral("a,b")},
        {"CR LF removed", QStringLiteral("x\r\ny"), u',', QStringLiteral("xy")},
        {"lone LF kept, quoted", QStringLiteral("x\ny"), u',', QStringLiteral("\"x\ny\"")},
        {"quote doubled", QStringLiteral("a\"b"), u',', QStringLiteral("\"a\"\"b\"")},
        {"plain", QStringLiteral("介護"), u'\t', QStringLiteral("介護")},
    };
    // With a single cell the whole text is one field, its closing separator and CR LF, so each
    // case can be compared in full.
    grid.SetColCount(1);
    grid.SetRowCount(1);
    for (const Case& c : cases) {
        grid.SetCells(0, 0, c.cell);
        EXPECT_EQ(ZXGridExport::DelimitedText(grid.Grid(), c.separator),
                  c.field + c.separator + QStringLiteral("\r\n"))
            << c.what;
    }
}

TEST_F(StringDataGridTest, AClearedGridExportsTheTitleAndOneEmptyLine)
{
    fill(grid);
    // Five rows shrink to two: the titles and one blank row with height -1. That height does not
    // keep the row out of the export, where it becomes three empty fields, ",,,".
    grid.ClearRows();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.RowHeights(1), -1);
    // The title row keeps a title's height, not a column's width.
    EXPECT_GT(grid.RowHeights(0), 0);
    EXPECT_LT(grid.RowHeights(0), 2 * grid.DefaultRowHeight()) << grid.RowHeights(0);
    EXPECT_EQ(ZXGridExport::DelimitedText(grid.Grid(), u','),
              QStringLiteral("氏名,備考,金額,\r\n,,,\r\n"));

    // Clearing the grid also takes the columns' own settings away.
    grid.Grid().SetHintCell(1, 0, QStringLiteral("備考欄"));
    grid.Grid().SetFixColorCol(1, Qt::red);
    grid.Grid().SetEditCol(1, true);
    // Rows are added again so that cell 1, 1 is a data cell whose edit setting can be asked for
    // after the clearing.
    grid.SetRowCount(3);
    grid.ClearGrid();
    EXPECT_EQ(grid.Grid().GetHintCell(1, 0), QString());
    // With its own colour gone, the column answers with the grid's general fixed colour.
    EXPECT_EQ(grid.Grid().GetFixColorCol(1), grid.Grid().FixedColor());
    EXPECT_FALSE(grid.Grid().GetEditCell(1, 1));
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("氏名")) << "the titles stay";
}

TEST_F(StringDataGridTest, ClipboardCopyTellsTheUser)
{
    fill(grid);
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagClipboardTab));
    // The clipboard gets the very text that a delimited file is made from, so both follow the same
    // quoting rules.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ZXGridExport::DelimitedText(grid.Grid(), u'\t'));
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("クリップボードへコピーされました"));
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagClipboardComma));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("氏名,備考,金額,\r\n")));
}

TEST_F(StringDataGridTest, SavedFilesAreListedOnceAndOpenInTheTextEditor)
{
    fill(grid);
    const QString first = dir.filePath(QStringLiteral("one.csv"));
    const QString second = dir.filePath(QStringLiteral("two.csv"));
    // The first path is saved twice. The second time the file exists, so the dialog asks whether
    // to replace it, and the entry must not be doubled.
    for (const QString& path : {first, first, second}) {
        answerSaveDialog(path);
        grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagFileComma));
    }
    EXPECT_EQ(grid.FileEntryCount(), 2);
    const QList<QAction*> items = grid.ZXPopupMenu()->actions();
    // Guards the indexes below, which count back from the end: a separator, then one entry for
    // each file in the order of saving, tagged 1 and 2.
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items.at(items.size() - 3)->isSeparator());
    EXPECT_EQ(items.at(items.size() - 2)->text(), first);
    EXPECT_EQ(ui::tag(items.at(items.size() - 2)), 1);
    EXPECT_EQ(items.at(items.size() - 1)->text(), second);
    EXPECT_EQ(ui::tag(items.at(items.size() - 1)), 2);

    // A file entry opens its own path in the editor, while the plain editor item passes an empty
    // one.
    grid.ExportMenuClick(items.at(items.size() - 1));
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagNotepad));
    EXPECT_EQ(opener.editorFiles, (QStringList{second, QString()}));
}

TEST_F(StringDataGridTest, AFileThatCannotBeWrittenIsReportedAndNotListed)
{
    fill(grid);
    // A name that leads into a folder that does not exist.
    const QString path = dir.filePath(QStringLiteral("nowhere.csv"));
    // The link itself can be created, but its target folder is missing, so opening it for writing
    // fails. QFile::exists follows links and gives false here, so answerSaveDialog expects no
    // question about replacing.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing/folder/x.csv")), path));
    EXPECT_FALSE(grid.SaveToFile(path));
    answerSaveDialog(path);
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagFileComma));
    EXPECT_EQ(grid.FileEntryCount(), 0);
    // There must be a message before lastMessage is read.
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages.lastMessage().text.contains(path));
}

TEST_F(StringDataGridTest, CancellingTheSaveDialogWritesNothing)
{
    fill(grid);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Both delimited formats use the same suffix, so the filter's text is what tells the user
        // which one is being saved.
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("CSV (タブ区切り) (*.csv)"));
        dialog->reject();
    });
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagFileTab));
    // Cancelling is not an error: no file entry appears and no message is shown.
    EXPECT_EQ(grid.FileEntryCount(), 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(StringDataGridTest, WorkbooksReadBackCellForCell)
{
    fill(grid);
    for (const auto tag : {TZXStringDataGrid::tagWorkbook, TZXStringDataGrid::tagWorkbookFormatted}) {
        // The recorder keeps growing, so it is emptied for each format; the check for exactly one
        // document then counts this export alone.
        opener.documents.clear();
        grid.ExportMenuClick(itemTagged(grid, tag));
        ASSERT_EQ(opener.documents.size(), 1);
        // Workbook exports ask for no file name, so the path is learned from the opener.
        const QString path = opener.documents.constFirst();
        const QList<QStringList> rows = t::sheetAsRead(path);
        ASSERT_EQ(rows.size(), grid.RowCount());
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col) {
                QString expected = QString(grid.Cells(col, row)).remove(QStringLiteral("\r\n"));
                // Amounts come back as numbers in the column's format.
                if (row > 0 && col == 2 && expected == QStringLiteral("1,234"))
                    expected = QStringLiteral("1,234 ");
                // The column's number format puts a blank after the digits: "-5" reads back as "-5
                // ". The title and "abc" are not numbers and come back unchanged.
                if (row > 0 && col == 2 && expected == QStringLiteral("-5"))
                    expected = QStringLiteral("-5 ");
                // value gives an empty string past the end of a row, so a reader that drops
                // trailing empty cells still matches.
                EXPECT_EQ(rows.at(row).value(col), expected) << "row " << row << " col " << col;
            }
        }
        const QString sheetXml = QString::fromUtf8(t::zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
        const QString stylesXml = QString::fromUtf8(t::zipEntry(path, QStringLiteral("xl/styles.xml")));
        // Frozen titles, hair lines and landscape paper belong to the formatted workbook and must
        // be absent from the plain one, so each check compares with this flag.
        const bool formatted = tag == TZXStringDataGrid::tagWorkbookFormatted;
        EXPECT_EQ(sheetXml.contains(QStringLiteral("state=\"frozen\"")), formatted);
        EXPECT_EQ(stylesXml.contains(QStringLiteral("<left style=\"hair\">")), formatted);
        EXPECT_EQ(sheetXml.contains(QStringLiteral("orientation=\"landscape\"")), formatted);
        EXPECT_EQ(grid.ExportSeparator(), u'\t');
        QFile::remove(path);
    }
    // Of the two exports just one shows the busy message, and it has to be gone afterwards.
    EXPECT_EQ(messages.busyShownCount(), 1);
    EXPECT_FALSE(messages.busyVisible());
}

TEST_F(StringDataGridTest, AWorkbookNobodyCanOpenIsReported)
{
    fill(grid);
    // The opener now answers false, as if no program had taken the file. The busy message must
    // come down on this path too.
    opener.opens = false;
    grid.ExportMenuClick(itemTagged(grid, TZXStringDataGrid::tagWorkbookFormatted));
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("Microsoft Excel を起動する事ができませんでした。"));
    EXPECT_FALSE(messages.busyVisible());
}

TEST_F(StringDataGridTest, TheColumnWidthResetIsOfferedOnceWhileColumnsCanBeSized)
{
    int resets = 0;
    grid.OnSetDefaultColWidth = [&](TZXStringDataGrid&) { ++resets; };
    // Called by hand in place of opening the menu. Without column sizing the item is not added.
    grid.ExportMenuPopup();
    EXPECT_EQ(itemTagged(grid, TZXStringDataGrid::tagDefaultColWidths), nullptr);
    grid.SetColumnSizing(true);
    // Two calls with sizing on must add a single item. It is still among the menu's actions after
    // sizing is turned off, so the count below is 1.
    grid.ExportMenuPopup();
    grid.ExportMenuPopup();
    grid.SetColumnSizing(false);
    grid.ExportMenuPopup();
    int count = 0;
    for (QAction* item : grid.ZXPopupMenu()->actions())
        count += !item->isSeparator() && ui::tag(item) == TZXStringDataGrid::tagDefaultColWidths;
    EXPECT_EQ(count, 1);
    QAction* reset = itemTagged(grid, TZXStringDataGrid::tagDefaultColWidths);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("すべての列の幅を規定値に戻す"));
    grid.ExportMenuClick(reset);
    EXPECT_EQ(resets, 1);
}

TEST_F(StringDataGridTest, DataRowsAreStripedAsPainted)
{
    grid.SetColCount(2);
    grid.SetRowCount(4);
    grid.resize(300, 200);
    grid.SetPaintLocked(true);
    // Row colours are set while painting, so a grab is needed before they can be read. While the
    // grid is locked, the grab leaves row 1 without a colour.
    ui::grabImage(grid);
    EXPECT_FALSE(grid.Grid().GetColorRow(1).isValid()) << "a locked grid draws nothing";
    grid.SetPaintLocked(false);
    ui::grabImage(grid);
    // Index 0 stands for row 1, as the title row has no stripe; the data rows start with the
    // second colour.
    const std::vector<QColor> expected{grid.ZXStripeColor2(), grid.ZXStripeColor1(), grid.ZXStripeColor2()};
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.Grid().GetColorRow(row), expected[size_t(row - 1)]) << row;
    EXPECT_FALSE(grid.Grid().GetColorRow(0).isValid());

    grid.SetZXStripe(false);
    // With striping off, painting must leave a colour set by hand alone.
    grid.Grid().SetColorRow(1, Qt::red);
    ui::grabImage(grid);
    EXPECT_EQ(grid.Grid().GetColorRow(1), QColor(Qt::red));
}

TEST_F(StringDataGridTest, UpAndDownSkipHiddenRows)
{
    grid.SetColCount(1);
    grid.SetRowCount(6);
    grid.SetZXUpDownSkipZero(true);
    // Height 0 hides row 3, so Up from row 4 lands on 2 and Down from 2 lands on 4. Up stops at
    // row 1 and does not enter the title row.
    grid.SetRowHeights(3, 0);
    grid.SetRow(4);
    const auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the row can be read straight
        // afterwards.
        QApplication::sendEvent(&grid, &event);
    };
    press(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 2);
    press(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    press(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 4);
    // The stripes count only the rows in sight.
    EXPECT_EQ(grid.StripeColorOf(4), grid.ZXStripeColor1());
    EXPECT_EQ(grid.StripeColorOf(2), grid.ZXStripeColor2());
}

TEST_F(StringDataGridTest, GridWithJapaneseTitlesIsDrawn)
{
    fill(grid);
    grid.resize(480, 200);
    const QImage picture = ui::grabImage(grid);
    // The picture is only checked for existing; to look at it, set the variable below to a folder
    // and it is saved there.
    EXPECT_FALSE(picture.isNull());
    if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
        picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(QStringLiteral("grid.png")));
}

TEST(StringGridModelRows, ExchangingRowsMovesEverythingOfTheRow)
{
    TZXStringGridModel model;
    model.SetColCount(2);
    model.SetRowCount(4);
    struct Row : TObject {
    } a;
    // Each cell names its column and then its row, so "0-3" found in row 1 shows where it came
    // from. Hint, object, edit flag and colour are set on row 1 alone.
    for (int row = 1; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            model.SetCell(col, row, QStringLiteral("%1-%2").arg(col).arg(row));
    model.SetHintCell(1, 1, QStringLiteral("ヒント"));
    model.SetDataCell(0, 1, &a);
    model.SetEditCell(1, 1, true);
    model.SetColorRow(1, Qt::red);
    int changes = 0;
    // Connected after the cells are filled, so the count covers the exchange and not the setup.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    model.ExchangeRow(1, 3);
    EXPECT_EQ(model.Cell(0, 1), QStringLiteral("0-3"));
    EXPECT_EQ(model.Cell(1, 3), QStringLiteral("1-1"));
    EXPECT_EQ(model.Cell(0, 2), QStringLiteral("0-2"));
    EXPECT_EQ(model.GetHintCell(1, 3), QStringLiteral("ヒント"));
    // The exchange works both ways: row 1 takes over row 3's lack of hint, object, edit flag and
    // colour instead of keeping a copy of its own.
    EXPECT_TRUE(model.GetHintCell(1, 1).isEmpty());
    EXPECT_EQ(model.GetDataCell(0, 3), &a);
    EXPECT_EQ(model.GetDataCell(0, 1), nullptr);
    EXPECT_TRUE(model.GetEditCell(1, 3));
    EXPECT_FALSE(model.GetEditCell(1, 1));
    EXPECT_EQ(model.GetColorRow(3), QColor(Qt::red));
    EXPECT_FALSE(model.GetColorRow(1).isValid());
    EXPECT_GT(changes, 0); // the views hear of it
    // The same row, or one outside the grid, changes nothing.
    model.ExchangeRow(2, 2);
    // Row 9 is beyond the four rows, so the call is ignored and the earlier exchange still stands:
    // row 1 keeps "0-3".
    model.ExchangeRow(1, 9);
    EXPECT_EQ(model.Cell(0, 1), QStringLiteral("0-3"));
    EXPECT_EQ(model.Cell(0, 2), QStringLiteral("0-2"));
}

} // namespace
