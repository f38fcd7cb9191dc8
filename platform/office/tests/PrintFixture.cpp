/*
 * Builds a small workbook for print tests from handwritten XML parts and passes them to
 * writePackage. The helpers make cells and drawing shapes, and writePrintWorkbook joins them into
 * a map from part name to content. Three sheets carry the cases: a form with formats, merges,
 * shapes and a hidden row and column; a hidden sheet; and a long list with a print area, a title
 * row and a page break. The parts refer to one another by relationship ids, part names and style
 * indexes, so these must be changed together.
 */
#include "platform/office/tests/PrintFixture.h"

#include "platform/office/tests/TemplateFixtures.h"

#include <QMap>

namespace office::testing {

namespace {

// Declares UTF-8, while the narrow literals below put their Japanese text into the parts byte for
// byte, so those literals must be compiled as UTF-8 too.
const QByteArray xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const QByteArray mainNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Keeps the text inside the cell, so the package needs no shared string table. The style is a
// 0-based index into cellXfs in styles.xml: 3 is the fourth entry, the text format.
QByteArray text(const char* cell, const QString& value, int style = 0)
{
    // The value goes in last, as a later arg() would replace a marker such as %1 occurring in it.
    // Escaping keeps & and < from breaking the XML.
    return QStringLiteral("<c r=\"%1\" s=\"%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
        .arg(QLatin1String(cell)).arg(style).arg(value.toHtmlEscaped()).toUtf8();
}

// Without a t attribute the cell is numeric. Seventeen significant digits are enough to read back
// the same double, and 1234567 still comes out as plain 1234567.
QByteArray number(const char* cell, double value, int style = 0)
{
    return QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>").arg(QLatin1String(cell)).arg(style).arg(QString::number(value, 'g', 17)).toUtf8();
}

// Pins a shape between two cell corners. Columns and rows count from 0 and the offsets are 0, so
// the shape stops at the top left corner of the last cell: 1, 12, 3, 14 runs from the corner of
// B13 to that of D15 and covers B13:C14. The body is appended after the arg() calls, so a percent
// sign in it is left alone.
QByteArray anchor(int column, int row, int lastColumn, int lastRow, const QByteArray& body)
{
    return QStringLiteral("<xdr:twoCellAnchor><xdr:from><xdr:col>%1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>%2</xdr:row>"
                          "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>%3</xdr:col><xdr:colOff>0</xdr:colOff>"
                          "<xdr:row>%4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>")
               .arg(column).arg(row).arg(lastColumn).arg(lastRow).toUtf8() +
           body + "<xdr:clientData/></xdr:twoCellAnchor>";
}

// The colour is six hex digits, RRGGBB, without a leading #. The outline of 12700 EMU is one point
// wide. A hidden shape is written in full and differs by one attribute. Ids must be unique within
// the drawing.
QByteArray rectangle(int id, const char* name, const char* colour, bool hidden)
{
    return QByteArray("<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"") + QByteArray::number(id) +
           "\" name=\"" + name + "\"" + (hidden ? " hidden=\"1\"" : "") +
           "/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
           "<a:solidFill><a:srgbClr val=\"" + colour + "\"/></a:solidFill>"
           "<a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></xdr:spPr></xdr:sp>";
}

} // namespace

bool writePrintWorkbook(const QString& path)
{
    QMap<QString, QByteArray> parts;
    // A sheet needs four matching places: an Override here, a sheet element in workbook.xml, a
    // relationship in workbook.xml.rels and the part itself. Without its Override it would fall
    // under the xml default and be typed as plain application/xml.
    parts[QStringLiteral("[Content_Types].xml")] = xmlHead +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet3.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"
        "</Types>";
    parts[QStringLiteral("_rels/.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // localSheetId counts the listed sheets from 0, the hidden one included, so 2 is the third
    // sheet, 一覧, although its sheetId is 3. The print area and the title row belong to that sheet.
    parts[QStringLiteral("xl/workbook.xml")] = xmlHead + "<workbook " + mainNs + ">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>"
        "<sheet name=\"帳票\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"非表示\" sheetId=\"2\" state=\"hidden\" r:id=\"rId2\"/>"
        "<sheet name=\"一覧\" sheetId=\"3\" r:id=\"rId3\"/></sheets><definedNames>"
        "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"2\">'一覧'!$A$1:$T$120</definedName>"
        "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"2\">'一覧'!$1:$1</definedName>"
        "</definedNames><calcPr calcId=\"0\"/></workbook>";
    // Targets are relative to xl/, the folder of workbook.xml, and rId1 to rId3 must match the
    // r:id values in its sheet list.
    parts[QStringLiteral("xl/_rels/workbook.xml.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet3.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "</Relationships>";
    // Formats: 0 plain, 1 title, 2 "#,##0", 3 text, 4 date, 5 wrapped, 6 shrunk,
    // 7 thin borders, 8 yellow fill, 9 centred.
    parts[QStringLiteral("xl/styles.xml")] = xmlHead +
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy/m/d\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"IPAexGothic\"/><family val=\"3\"/></font>"
        "<font><b/><sz val=\"14\"/><name val=\"IPAexGothic\"/><family val=\"3\"/></font></fonts>"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "<border><left style=\"thin\"><color indexed=\"64\"/></left><right style=\"thin\"><color indexed=\"64\"/></right>"
        "<top style=\"thin\"><color indexed=\"64\"/></top><bottom style=\"thin\"><color indexed=\"64\"/></bottom><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"10\">"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"center\"/></xf>"
        "<xf numFmtId=\"3\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\"><alignment vertical=\"top\" wrapText=\"1\"/></xf>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\"><alignment shrinkToFit=\"1\"/></xf>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"/>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\"/>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>"
        "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"標準\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";

    // Column A is 10 wide and the nine wide characters of A5 take about 18, so they wrap within
    // the 36 point row; B5 needs about 26 in a width of 14 and has to shrink. B3 shows as
    // 1,234,567, C3 keeps its leading zeros as text, and the serial 45291 in D3 shows as
    // 2023/12/31. F19 lies in the hidden column F. With row 20 hidden, row 21 follows row 19
    // directly. The schema fixes the order of the elements, with drawing after pageSetup.
    parts[QStringLiteral("xl/worksheets/sheet1.xml")] = xmlHead + "<worksheet " + mainNs + ">"
        "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"10\" customWidth=\"1\"/><col min=\"2\" max=\"2\" width=\"14\" customWidth=\"1\"/>"
        "<col min=\"3\" max=\"4\" width=\"12\" customWidth=\"1\"/><col min=\"5\" max=\"5\" width=\"10\" customWidth=\"1\"/>"
        "<col min=\"6\" max=\"6\" width=\"10\" hidden=\"1\" customWidth=\"1\"/></cols><sheetData>"
        "<row r=\"1\" ht=\"24\" customHeight=\"1\">" + text("A1", QStringLiteral("利用実績表"), 1) +
        "<c r=\"B1\" s=\"1\"/><c r=\"C1\" s=\"1\"/><c r=\"D1\" s=\"1\"/><c r=\"E1\" s=\"1\"/></row>"
        "<row r=\"3\" ht=\"20\" customHeight=\"1\">" + text("A3", QStringLiteral("金額")) + number("B3", 1234567, 2) +
        text("C3", QStringLiteral("00123"), 3) + number("D3", 45291, 4) + "</row>"
        "<row r=\"5\" ht=\"36\" customHeight=\"1\">" + text("A5", QStringLiteral("折り返して二行の文"), 5) +
        text("B5", QStringLiteral("縮小して収める多くの文字列"), 6) + "</row>"
        "<row r=\"7\" ht=\"20\" customHeight=\"1\">" + text("B7", QStringLiteral("枠"), 7) + "<c r=\"C7\" s=\"8\"/></row>"
        "<row r=\"9\">" + text("A9", QStringLiteral("行9")) + number("D9", 42) + "</row>"
        "<row r=\"11\">" + text("B11", QStringLiteral("中央寄せ"), 9) + "<c r=\"C11\" s=\"9\"/><c r=\"D11\" s=\"9\"/></row>"
        "<row r=\"19\">" + text("A19", QStringLiteral("上の行")) + text("F19", QStringLiteral("隠し列")) + "</row>"
        "<row r=\"20\" hidden=\"1\">" + text("A20", QStringLiteral("隠し行")) + "</row>"
        "<row r=\"21\">" + text("A21", QStringLiteral("次の行")) + "</row>"
        "</sheetData><mergeCells count=\"2\"><mergeCell ref=\"A1:E1\"/><mergeCell ref=\"B11:D11\"/></mergeCells>"
        "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>"
        "<pageSetup paperSize=\"9\" orientation=\"portrait\"/><drawing r:id=\"rId1\"/></worksheet>";
    parts[QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"
        "</Relationships>";
    // By the stated heights rows 1 to 12 take 24 + 15 + 20 + 15 + 36 + 15 + 20 + 15 + 4 * 15 = 220
    // points, so the red rectangle starts about 77.6 mm below the top of row 1. The hidden one
    // over D13:E14 is blue, a colour used nowhere else in the workbook. The text box covers
    // B17:D18 and ends where row 19 starts.
    parts[QStringLiteral("xl/drawings/drawing1.xml")] = xmlHead +
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">" +
        anchor(1, 12, 3, 14, rectangle(2, "Shown", "FF0000", false)) +
        anchor(3, 12, 5, 14, rectangle(3, "Hidden", "0000FF", true)) +
        anchor(1, 16, 4, 18,
               "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"4\" name=\"Note\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>"
               "<xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln w=\"9525\"><a:solidFill>"
               "<a:srgbClr val=\"000000\"/></a:solidFill></a:ln></xdr:spPr><xdr:txBody><a:bodyPr wrap=\"square\" anchor=\"t\"/>"
               "<a:lstStyle/><a:p><a:r><a:rPr lang=\"ja-JP\" sz=\"1100\"/><a:t>箱の文字</a:t></a:r></a:p></xdr:txBody></xdr:sp>") +
        "</xdr:wsDr>";

    // Nothing in this part says that the sheet is hidden; workbook.xml does. Its text occurs
    // nowhere else in the workbook, so finding it in a print means this sheet was printed.
    parts[QStringLiteral("xl/worksheets/sheet2.xml")] = xmlHead + "<worksheet " + mainNs + "><sheetData><row r=\"1\">" +
        text("A1", QStringLiteral("見えない")) + "</row></sheetData>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";

    // T is the last column of the print area and V lies two columns past it, so T1 belongs in the
    // print and V1 does not.
    QByteArray list = "<row r=\"1\">" + text("A1", QStringLiteral("見出し")) + text("T1", QStringLiteral("列T")) +
                      text("V1", QStringLiteral("範囲外")) + "</row>";
    // Fills the print area down to its last row. One arg() call replaces both %1 markers, so row 2
    // gets the cell A2 with the text 行2.
    for (int row = 2; row <= 120; ++row)
        list += QStringLiteral("<row r=\"%1\">").arg(row).toUtf8() +
                QStringLiteral("<c r=\"A%1\" t=\"inlineStr\"><is><t>行%1</t></is></c></row>").arg(row).toUtf8();
    list += "<row r=\"130\">" + text("A130", QStringLiteral("範囲外")) + "</row>";
    // Twenty columns of width 12 make 240 character widths, scaled to one page across; fitToHeight
    // 0 leaves the number of pages down open. Both take effect through fitToPage in sheetPr. The
    // break with id 60 falls after row 60, so row 61 starts a new page.
    parts[QStringLiteral("xl/worksheets/sheet3.xml")] = xmlHead + "<worksheet " + mainNs + ">"
        "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/><cols><col min=\"1\" max=\"20\" width=\"12\" customWidth=\"1\"/></cols>"
        "<sheetData>" + list + "</sheetData>"
        "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.5\" bottom=\"0.5\" header=\"0.3\" footer=\"0.3\"/>"
        "<pageSetup paperSize=\"9\" orientation=\"landscape\" fitToWidth=\"1\" fitToHeight=\"0\"/>"
        "<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"60\" max=\"16383\" man=\"1\"/></rowBreaks></worksheet>";
    return writePackage(path, parts);
}

} // namespace office::testing
