/*
 * Builds small grids whose texts name their own position and checks how TStringDataGrid finds,
 * stores and moves cell attributes. Attributes enter through setters or through a FormProperties
 * filled by hand and read with ReadProperties. The lookup tests then ask for the effective value
 * of single cells, while the storage tests write the grid back and look at the saved properties or
 * load them into a second grid. The last tests insert, delete, exchange and move rows or columns.
 * There the original "c,r" text shows where a cell came from.
 */
#include "framework/forms/textgrid/StringDataGrid.h"

#include "framework/core/ZXStringList.h"

#include <gtest/gtest.h>

namespace {

using textgrid::FormProperties;
using textgrid::RawWriter;

// A 4 x 4 grid with one fixed row and column, texts "c,r".
std::unique_ptr<TStringDataGrid> gridOf(int cols = 4, int rows = 4)
{
    auto grid = std::make_unique<TStringDataGrid>();
    // Both counts are set before the loop fills the cells. Nothing here sets the fixed row and
    // column, so the tests rely on the control's own default of one each.
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r)
            grid->SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    }
    return grid;
}

// Packs index and value pairs the way the row and column properties store them: a two-byte index,
// low byte first, then one value byte. For example {2, alCenter} becomes 02 00 02.
QByteArray records(std::initializer_list<std::pair<int, int>> indexAndByte)
{
    RawWriter out;
    for (const auto& [index, byte] : indexAndByte) {
        out.u16(index);
        out.u8(byte);
    }
    return out.bytes();
}

TEST(StringDataGrid, AlignmentFallsFromCellToColumnToRowToGrid)
{
    auto grid = gridOf();
    FormProperties form;
    // Row 2 gets its alignment from the form and the finer levels get theirs from setters. Each
    // level uses a value that differs from the grid's alRight, so a lookup that stops at the wrong
    // level is noticed.
    form.setRaw(QStringLiteral("AlignRow"), records({{2, int(alCenter)}}));
    form.setRaw(QStringLiteral("FixedAlignRow"), records({{0, int(alCenter)}}));
    grid->ReadProperties(form);
    grid->SetAlignment(alRight);
    grid->SetAlignCol(1, alLeft);
    grid->SetFixedAlignCol(0, alCenter);
    grid->SetAlignCell(2, 2, alLeft);
    const struct {
        int col, row;
        TMyAlign expected;
    } cases[] = {
        {1, 1, alLeft},    // the column's alignment
        {2, 1, alRight},   // nothing of its own: the grid's
        {2, 2, alLeft},    // the cell's own
        {3, 2, alCenter},  // the row's
        {0, 1, alCenter},  // fixed column: FixedAlignCol, not AlignCol
        {1, 0, alCenter},  // fixed row cell of column 1: FixedAlignCol unset, FixedAlignRow
        {3, 0, alCenter},
        {3, 3, alRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid->GetCellAlignment(c.col, c.row), c.expected) << c.col << "," << c.row;
    // A column without an alignment of its own reports the grid's. Clearing column 1 therefore
    // turns cell (1, 1) from alLeft to alRight.
    EXPECT_EQ(grid->GetAlignCol(3), alRight);
    grid->ClearAlignCol(1);
    EXPECT_EQ(grid->GetCellAlignment(1, 1), alRight);
}

TEST(StringDataGrid, EditabilityFallsFromCellToColumnToRowToGrid)
{
    auto grid = gridOf();
    FormProperties form;
    // Row 2 is editable and row 3 is not. The cell record that follows holds column 1, row 3 and
    // the value 1, so it contradicts its row on purpose.
    form.setRaw(QStringLiteral("EditRow"), records({{2, 1}, {3, 0}}));
    RawWriter cell;
    cell.u16(1);
    cell.u16(3);
    cell.u8(1);
    form.setRaw(QStringLiteral("EditCell"), cell.bytes());
    grid->ReadProperties(form);
    // With the grid itself not editable, a true result below can only come from a cell, column or
    // row setting.
    grid->SetEditable(false);
    grid->SetEditCol(2, false);
    EXPECT_TRUE(grid->GetEditCol(1));  // never set: reads true even with the grid not editable
    EXPECT_FALSE(grid->IsCellEditable(1, 1));
    EXPECT_TRUE(grid->IsCellEditable(1, 2));   // the row
    EXPECT_FALSE(grid->IsCellEditable(2, 2));  // the column before the row
    EXPECT_TRUE(grid->IsCellEditable(1, 3));   // the cell before the row
    // Without its own record the cell falls through column 1, which has no setting, to row 3,
    // which says no.
    grid->ClearEditCell(1, 3);
    EXPECT_FALSE(grid->IsCellEditable(1, 3));
}

TEST(StringDataGrid, FontsBrushesAndSelectionColoursFallBackInOrder)
{
    auto grid = gridOf();
    // The getters hand out a font that can be changed in place, and the change then counts as that
    // column's, row's or cell's own font.
    grid->GetFontCol(1)->SetColor(0x0000FF);
    grid->GetFontRow(2)->SetColor(0x00FF00);
    grid->GetFontCell(2, 2)->SetColor(0xFF0000);
    grid->GetFontFixedCol(1)->SetColor(0x123456);
    // Cell (1, 2) lies in a column and a row that both have a font, and the column wins. Cell (2,
    // 2) has its own, which beats row 2. Cell (1, 0) is in the fixed row and takes the fixed font
    // of column 1, not the ordinary one.
    EXPECT_EQ(grid->GetCellFont(1, 2).Color(), 0x0000FF);
    EXPECT_EQ(grid->GetCellFont(3, 2).Color(), 0x00FF00);
    EXPECT_EQ(grid->GetCellFont(2, 2).Color(), 0xFF0000);
    EXPECT_EQ(grid->GetCellFont(1, 0).Color(), 0x123456);
    EXPECT_EQ(grid->GetCellFont(3, 3).Color(), grid->Font().Color());

    grid->SetColorRow(3, 0x00FFFF);
    grid->SetColorCol(2, 0xFF00FF);
    // Column 2 and row 3 both have a colour and cross here, so this fixes the order: column before
    // row.
    EXPECT_EQ(grid->GetCellColor(2, 3), 0xFF00FF);
    EXPECT_EQ(grid->GetCellColor(1, 3), 0x00FFFF);
    EXPECT_EQ(grid->GetColorRow(1), grid->Color());
    EXPECT_EQ(grid->GetCellColor(0, 2), grid->FixedColor());  // fixed cells: the fixed brush
    EXPECT_EQ(grid->GetCellColor(1, 1), grid->Color());
    // Fixed cells without a brush of their own follow a later change of the grid's fixed colour.
    grid->SetFixedColor(0x101010);
    EXPECT_EQ(grid->GetCellColor(0, 2), 0x101010);

    // The small numbers serve as labels for the level that answered: 1 for the row, 2 for the
    // column and 3 for the cell. Cell (2, 1) lies in both the coloured row and the coloured column
    // and must give 2.
    grid->SetSelectedColorRow(1, 1);
    grid->SetSelectedColorCol(2, 2);
    grid->SetSelectedColorCell(3, 3, 3);
    EXPECT_EQ(grid->GetSelectedColorAt(2, 1), 2);
    EXPECT_EQ(grid->GetSelectedColorAt(1, 1), 1);
    EXPECT_EQ(grid->GetSelectedColorAt(3, 3), 3);
    EXPECT_EQ(grid->GetSelectedColorAt(1, 3), grid->SelectedCellColor());
    grid->SetSelectedFontColorRow(1, 4);
    EXPECT_EQ(grid->GetSelectedFontColorAt(1, 1), 4);
    EXPECT_EQ(grid->GetSelectedFontColorAt(1, 2), clWhite);
}

// A grid loaded from its form, changed from code and saved keeps every attribute for
// the next load: alignment, fonts and colours per cell, column and row, hints, texts.
TEST(StringDataGrid, CellAttributesSurviveSavingAndLoadingTheFormSettings)
{
    auto designed = gridOf(5, 6);
    FormProperties form;
    form.setRaw(QStringLiteral("AlignRow"), records({{4, int(alRight)}}));
    form.setRaw(QStringLiteral("FixedAlignRow"), records({{0, int(alCenter)}}));
    form.setRaw(QStringLiteral("EditRow"), records({{5, 0}}));
    RawWriter cell;
    // Writes two five-byte records, for cells (2, 3) and (3, 3), one after the other in the same
    // property.
    for (int col : {2, 3}) {
        cell.u16(col);
        cell.u16(3);
        cell.u8(int(alCenter));
    }
    form.setRaw(QStringLiteral("AlignCell"), cell.bytes());
    // Reads as column 1, row 2, value 0: a single cell that is not editable.
    form.setRaw(QStringLiteral("EditCell"), QByteArray::fromHex("0100020000"));
    form.setList(QStringLiteral("Cells"), {1, 1, QStringLiteral("見出し"), 2, 4, QStringLiteral("37.2")});
    // Cell lists start with column and row, column and row lists with one index. The font's values
    // follow, colour first. The closing 1 makes the font of (1, 2) bold, which is checked at the
    // end.
    form.setList(QStringLiteral("FontCell"), {1, 2, 0xFF, 11, QStringLiteral("IPAexGothic"), 0, 1});
    form.setList(QStringLiteral("FontCol"), {3, 0x00FF00, 9, QStringLiteral("IPAexMincho"), 1, 2});
    form.setList(QStringLiteral("FontRow"), {2, 0x0000FF, 12, QStringLiteral("IPAexGothic"), 0, 4});
    form.setList(QStringLiteral("FontFixedCol"), {0, 0x333333, 10, QStringLiteral("IPAexGothic"), 0, 8});
    form.setList(QStringLiteral("FontFixedRow"), {0, 0x444444, 10, QStringLiteral("IPAexGothic"), 0, 0});
    form.setList(QStringLiteral("BrushCell"), {4, 5, 0xABCDEF, 0});
    form.setList(QStringLiteral("BrushCol"), {2, 0xEEEEEE, 0});
    form.setList(QStringLiteral("BrushRow"), {3, 0xDDDDDD, 0});
    form.setList(QStringLiteral("BrushFixedCol"), {0, 0xCCCCCC, 0});
    form.setList(QStringLiteral("BrushFixedRow"), {0, 0xBBBBBB, 0});
    form.setList(QStringLiteral("SelectedColorCell"), {1, 1, 0x111111});
    form.setList(QStringLiteral("SelectedColorCol"), {2, 0x222222});
    form.setList(QStringLiteral("SelectedColorRow"), {3, 0x333333});
    form.setList(QStringLiteral("HintCell"), {1, 1, QStringLiteral("体温を入力")});
    designed->ReadProperties(form);
    // Loaded() comes after ReadProperties(), and the second grid below goes through the same two
    // calls in the same order.
    designed->Loaded();
    EXPECT_EQ(designed->Cells(1, 1), QStringLiteral("見出し"));
    EXPECT_EQ(designed->Cells(0, 0), QString());  // cells without a stored text are emptied

    // Changes made at run time on top of the designed settings.
    designed->SetAlignCol(1, alCenter);
    designed->SetFixedAlignCol(0, alRight);
    designed->SetEditCol(4, false);
    // This and the following changes are of kinds the form already contained (AlignCell, FontCell,
    // BrushRow, HintCell, Cells), and so they are saved. Column alignment and editability above
    // are saved although the form had no such entries.
    designed->SetAlignCell(4, 4, alLeft);
    designed->GetFontCell(3, 3)->SetColor(0x00AAAA);
    designed->SetColorRow(1, 0x999999);
    designed->SetHintCell(2, 2, QStringLiteral("脈拍"));
    designed->SetCells(3, 5, QStringLiteral("備考"));

    FormProperties saved;
    designed->WriteProperties(saved);
    // Going through bytes puts the serialised form under test as well, including the Japanese
    // texts.
    const FormProperties reread = FormProperties::fromBytes(saved.toBytes());
    // The second grid starts with its "c,r" texts, so cells that are empty in the first one match
    // only if loading empties them here too.
    auto loaded = gridOf(5, 6);
    loaded->ReadProperties(reread);
    loaded->Loaded();

    // Compares effective values for all 30 cells, fixed ones included, so a lost attribute shows
    // up wherever it would have been used.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            EXPECT_EQ(loaded->Cells(c, r), designed->Cells(c, r));
            EXPECT_EQ(loaded->GetCellAlignment(c, r), designed->GetCellAlignment(c, r));
            EXPECT_EQ(loaded->IsCellEditable(c, r), designed->IsCellEditable(c, r));
            EXPECT_EQ(loaded->GetCellFont(c, r).Color(), designed->GetCellFont(c, r).Color());
            EXPECT_EQ(loaded->GetCellFont(c, r).Font().family(), designed->GetCellFont(c, r).Font().family());
            EXPECT_EQ(loaded->GetCellFont(c, r).StyleBits(), designed->GetCellFont(c, r).StyleBits());
            EXPECT_EQ(loaded->GetCellFont(c, r).Height(), designed->GetCellFont(c, r).Height());
            EXPECT_EQ(loaded->GetCellColor(c, r), designed->GetCellColor(c, r));
            EXPECT_EQ(loaded->GetSelectedColorAt(c, r), designed->GetSelectedColorAt(c, r));
            EXPECT_EQ(loaded->GetCellHint(c, r), designed->GetCellHint(c, r));
        }
    }
    // Spot checks that the comparison above compares something.
    EXPECT_EQ(loaded->GetCellAlignment(1, 2), alCenter);
    EXPECT_EQ(loaded->GetCellAlignment(3, 3), alCenter);
    EXPECT_EQ(loaded->GetCellFont(1, 2).Color(), 0xFF);
    EXPECT_TRUE(loaded->GetCellFont(1, 2).Font().bold());
    // The colour given to this cell at run time beats the 0x00FF00 that column 3 has from the
    // form.
    EXPECT_EQ(loaded->GetCellFont(3, 3).Color(), 0x00AAAA);
    // Row 1 was coloured at run time, but column 2 has a brush and comes first. Cell (1, 1) has no
    // column brush and shows the row's colour.
    EXPECT_EQ(loaded->GetCellColor(2, 1), 0xEEEEEE);
    EXPECT_EQ(loaded->GetCellColor(1, 1), 0x999999);
    EXPECT_EQ(loaded->GetCellColor(4, 5), 0xABCDEF);
    EXPECT_EQ(loaded->GetCellHint(2, 2), QStringLiteral("脈拍"));
    EXPECT_FALSE(loaded->IsCellEditable(4, 1));
    EXPECT_EQ(loaded->Cells(3, 5), QStringLiteral("備考"));
}

TEST(StringDataGrid, RecordLayoutsOfTheRawProperties)
{
    auto grid = gridOf();
    grid->SetAlignCol(2, alCenter);
    grid->SetEditCol(1, false);
    FormProperties form;
    // Column 3, row 2, alLeft: two bytes each for column and row, low byte first, then the value.
    form.setRaw(QStringLiteral("AlignCell"), QByteArray::fromHex("0300020001"));
    // The form holds only AlignCell. The column settings made before the read stay in place, as
    // the saved bytes below show.
    grid->ReadProperties(form);
    FormProperties saved;
    grid->WriteProperties(saved);
    EXPECT_EQ(saved.raw(QStringLiteral("AlignCol")).toHex(), QByteArray("020002"));
    EXPECT_EQ(saved.raw(QStringLiteral("EditCol")).toHex(), QByteArray("010000"));
    EXPECT_EQ(saved.raw(QStringLiteral("AlignCell")).toHex(), QByteArray("0300020001"));
    EXPECT_EQ(grid->GetCellAlignment(3, 2), alLeft);
    // A property with no entries is left out altogether. The texts are missing too, although every
    // cell has one, because the form that was read had no Cells list.
    EXPECT_FALSE(saved.hasRaw(QStringLiteral("AlignRow")));
    EXPECT_FALSE(saved.hasList(QStringLiteral("Cells")));
}

TEST(StringDataGrid, NothingIsWrittenWithoutStoredMarks)
{
    auto grid = gridOf();
    // A cell alignment, a column font, a row brush and a selection colour all take effect in the
    // grid, but no form was read that contained such properties, so saving leaves the result
    // empty.
    grid->SetAlignCell(1, 1, alRight);
    grid->GetFontCol(1)->SetColor(0xFF);
    grid->SetColorRow(2, 0xFF);
    grid->SetSelectedColorCell(1, 1, 5);
    FormProperties saved;
    grid->WriteProperties(saved);
    EXPECT_TRUE(saved.isEmpty());
}

TEST(StringDataGrid, OldColourItemsLoadAsBrushColours)
{
    auto grid = gridOf();
    FormProperties form;
    // These older lists hold just the index, or column and row, and a colour, without the extra
    // value the Brush lists carry.
    form.setList(QStringLiteral("ColorCol"), {2, 0x00FF00});
    form.setList(QStringLiteral("ColorCell"), {1, 1, 0x0000FF});
    grid->ReadProperties(form);
    EXPECT_EQ(grid->GetCellColor(2, 2), 0x00FF00);
    EXPECT_EQ(grid->GetCellColor(1, 1), 0x0000FF);
    FormProperties saved;
    grid->WriteProperties(saved);
    // The colours apply after loading but are saved neither under the new name nor under the old
    // one.
    EXPECT_FALSE(saved.hasList(QStringLiteral("BrushCol")));
    EXPECT_FALSE(saved.hasList(QStringLiteral("ColorCol")));
}

TEST(StringDataGrid, DamagedSettingsLoadWhatTheyCan)
{
    auto grid = gridOf();
    FormProperties form;
    // Column 1 has a complete record, 01 00 02, and is applied. The record for column 2 ends after
    // its index and is dropped, so that column keeps the grid's alLeft.
    form.setRaw(QStringLiteral("AlignCol"), QByteArray::fromHex("0100" "02" "0200"));  // a short last record
    form.setRaw(QStringLiteral("FixedAlignCol"), QByteArray::fromHex("010009"));       // no such alignment
    // A FontCol entry needs six items, as in the save test above. Three are not enough, and column
    // 1 keeps the grid's font.
    form.setList(QStringLiteral("FontCol"), {1, 0xFF, 10});                           // a short font
    grid->ReadProperties(form);
    EXPECT_EQ(grid->GetAlignCol(1), alCenter);
    EXPECT_EQ(grid->GetAlignCol(2), alLeft);
    EXPECT_EQ(grid->GetFixedAlignCol(1), alLeft);
    EXPECT_EQ(grid->GetCellFont(1, 1).Color(), grid->Font().Color());
    // The length is passed explicitly because the data starts with zero bytes, at which a plain C
    // string would end. The 12 bytes are four of prefix, seven letters and the terminator.
    EXPECT_TRUE(FormProperties::fromBytes(QByteArray("\x00\x00\x00\x05garbage", 12)).isEmpty());
}

TEST(StringDataGrid, InsertingARowMovesTheLaterRowsAndTheirAttributes)
{
    auto grid = gridOf();
    grid->SetColorRow(1, 0x111111);
    grid->SetColorRow(2, 0x222222);
    grid->SetSelectedColorCell(2, 2, 7);
    grid->InsertRow(0);  // below the fixed row: at 1
    ASSERT_EQ(grid->RowCount(), 5);
    // Row 0 stays where it is, the new row 1 has neither texts nor attributes, and the old rows 1
    // to 3 become 2 to 4.
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("1,0"));
    EXPECT_EQ(grid->Cells(1, 1), QString());
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("1,1"));
    EXPECT_EQ(grid->Cells(1, 4), QStringLiteral("1,3"));
    EXPECT_EQ(grid->GetColorRow(1), grid->Color());
    EXPECT_EQ(grid->GetColorRow(2), 0x111111);
    EXPECT_EQ(grid->GetColorRow(3), 0x222222);
    EXPECT_EQ(grid->GetSelectedColorAt(2, 3), 7);

    grid->SetAlignCol(2, alCenter);
    grid->InsertColumn(2);
    ASSERT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->Cells(2, 2), QString());
    // The old column 2 is now column 3, and its row 2 was row 1 before the first insertion, hence
    // "2,1". The selection colour has moved on both axes, from (2, 2) to (3, 3).
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("2,1"));
    EXPECT_EQ(grid->GetAlignCol(2), alLeft);
    EXPECT_EQ(grid->GetAlignCol(3), alCenter);
    EXPECT_EQ(grid->GetSelectedColorAt(3, 3), 7);
}

TEST(StringDataGrid, DeletingRowsKeepsFixedRowsAndMovesAttributesUp)
{
    auto grid = gridOf();
    grid->SetColorRow(3, 0x333333);
    grid->SetHintCell(1, 3, QStringLiteral("h"));
    // Row 0 is fixed, 4 is one past the last row and -1 lies before the first. All three calls
    // leave the grid unchanged.
    grid->DeleteRow(0);
    grid->DeleteRow(4);
    grid->DeleteRow(-1);
    EXPECT_EQ(grid->RowCount(), 4);
    // Old row 3 becomes row 2 and brings its text, colour and hint along.
    grid->DeleteRow(2);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("1,3"));
    EXPECT_EQ(grid->GetColorRow(2), 0x333333);
    EXPECT_EQ(grid->GetCellHint(1, 2), QStringLiteral("h"));
}

TEST(StringDataGrid, ExchangingRowsSwapsTextsAndAttributesButNotCellData)
{
    auto grid = gridOf();
    // The lists live on the stack and the grid gets only their addresses, so it must not delete
    // them.
    TStringList first;
    TStringList second;
    grid->SetCellData(1, 1, &first);
    EXPECT_EQ(grid->SetCellData(1, 2, &second), nullptr);
    grid->SetColorRow(1, 0x111111);
    grid->SetAlignCell(2, 2, alRight);
    // Exchanging a row with itself must change nothing.
    grid->ExchangeRows(2, 2);
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("1,2"));
    grid->ExchangeRows(1, 2);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("1,2"));
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("1,1"));
    EXPECT_EQ(grid->GetColorRow(2), 0x111111);
    // Having no colour is exchanged too: row 1 takes over row 2's unset state and shows the grid's
    // colour again.
    EXPECT_EQ(grid->GetColorRow(1), grid->Color());
    EXPECT_EQ(grid->GetCellAlignment(2, 1), alRight);
    // Cell data belongs to the position, not to the row's content. Both pointers are still where
    // they were set.
    EXPECT_EQ(grid->GetCellData(1, 1), &first);
    EXPECT_EQ(grid->GetCellData(1, 2), &second);

    grid->ClearRowAttributes(2);
    EXPECT_EQ(grid->GetColorRow(2), grid->Color());
    EXPECT_EQ(grid->GetCellAlignment(2, 1), alRight);  // cell attributes stay
}

TEST(StringDataGrid, MovingARowCarriesItsAttributes)
{
    auto grid = gridOf();
    grid->SetColorRow(1, 0x111111);
    // Row 1 goes to position 3, and the rows in between close up by one, so old row 2 is now row
    // 1.
    grid->MoveRow(1, 3);
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("0,1"));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("0,2"));
    EXPECT_EQ(grid->GetColorRow(3), 0x111111);
    grid->SetAlignCol(1, alRight);
    grid->MoveColumn(1, 3);
    EXPECT_EQ(grid->GetAlignCol(3), alRight);
    // The text in the fixed row travels with its column.
    EXPECT_EQ(grid->Cells(3, 0), QStringLiteral("1,0"));
}

} // namespace
