/*
 * Builds minimal spreadsheet and word-processing packages in memory and writes them as zip files.
 * Each builder fills a map from part name to bytes, and one shared function turns that map into a
 * file, so a caller can alter the workbook parts before writing them. The parts refer to each
 * other by relationship ids, style numbers and string indexes kept in separate literals, so a
 * change in one part often needs a matching change in another.
 */
#include "platform/office/tests/TemplateFixtures.h"

#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace office::testing {

// Returns false as soon as the archive or an entry cannot be opened; the file may then be left
// incomplete, so callers have to check the result.
bool writePackage(const QString& path, const QMap<QString, QByteArray>& parts)
{
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // The content types first, as office programs write them.
    QStringList names = parts.keys();
    // Removing before prepending keeps the name from appearing twice. If the map has no such part,
    // an entry with empty content is written, because value() returns an empty array for a missing
    // key.
    names.removeAll(QStringLiteral("[Content_Types].xml"));
    names.prepend(QStringLiteral("[Content_Types].xml"));
    for (const auto& name : names) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            return false;
        entry.write(parts.value(name));
        // The archive takes one open entry at a time, so this one must be closed before the next
        // pass opens another.
        entry.close();
    }
    // Closing writes the zip directory, so the error code is read only after it.
    zip.close();
    return zip.getZipError() == 0;
}

namespace {
// Stands at the very start of each XML part, since nothing may precede an XML declaration. It
// promises UTF-8, so the Japanese text in the byte literals below must be compiled as UTF-8 too.
const QByteArray xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Returns one complete anchor element: position, then the object, then the client data. The id has
// to be unique within the drawing, which the caller ensures by counting.
QByteArray shapeXml(const TemplateShape& shape, int id)
{
    // Anchor columns and rows count from 0, and with zero offsets the end marker is the top left
    // corner of its cell. Columns 1 to 2 therefore cover just column B, not B and C.
    const QByteArray anchor = QStringLiteral(
        "<xdr:twoCellAnchor editAs=\"oneCell\"><xdr:from><xdr:col>%1</xdr:col><xdr:colOff>0</xdr:colOff>"
        "<xdr:row>%2</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>%3</xdr:col>"
        "<xdr:colOff>0</xdr:colOff><xdr:row>%4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>")
        .arg(shape.column).arg(shape.row).arg(shape.lastColumn).arg(shape.lastRow).toUtf8();
    const QByteArray line = "<a:ln w=\"19050\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln>";
    QByteArray body;
    // Escaping covers double quotes as well as angle brackets and ampersands, so the name can
    // stand inside a quoted attribute.
    const QByteArray escapedName = shape.name.toHtmlEscaped().toUtf8();
    switch (shape.kind) {
    case TemplateShape::Kind::Line:
        // A line is written as a connector, not as a shape, so code that looks only for xdr:sp
        // elements will not find it. Its text is ignored.
        body = "<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr><xdr:cNvPr id=\"" + QByteArray::number(id) + "\" name=\"" +
               escapedName + "\"/><xdr:cNvCxnSpPr/></xdr:nvCxnSpPr><xdr:spPr><a:prstGeom prst=\"line\"><a:avLst/>"
               "</a:prstGeom>" + line + "</xdr:spPr></xdr:cxnSp>";
        break;
    case TemplateShape::Kind::Rectangle:
    case TemplateShape::Kind::TextBox: {
        // Rectangle and text box share one element and differ in three places: the txBox flag, no
        // fill instead of a solid one, and the text body.
        const bool textBox = shape.kind == TemplateShape::Kind::TextBox;
        body = "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" + QByteArray::number(id) +
               "\" name=\"" + escapedName + "\"/><xdr:cNvSpPr" + (textBox ? " txBox=\"1\"" : "") +
               "/></xdr:nvSpPr><xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" +
               (textBox ? QByteArray("<a:noFill/>") : QByteArray("<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>")) +
               line + "</xdr:spPr>";
        // Text is written for text boxes only; a rectangle's text is dropped.
        if (textBox)
            body += "<xdr:txBody><a:bodyPr wrap=\"square\" rtlCol=\"0\" anchor=\"t\"/><a:lstStyle/><a:p><a:r>"
                    "<a:rPr lang=\"ja-JP\" altLang=\"en-US\" sz=\"1100\"/><a:t>" +
                    shape.text.toHtmlEscaped().toUtf8() + "</a:t></a:r></a:p></xdr:txBody>";
        body += "</xdr:sp>";
        break;
    }
    }
    return anchor + body + "<xdr:clientData/></xdr:twoCellAnchor>";
}
} // namespace

// A fixed set with all three kinds of shape; only the text box carries text, as the other kinds
// would not write it.
QList<TemplateShape> standardShapes()
{
    return {
        {QStringLiteral("Mark1"), TemplateShape::Kind::Rectangle, 4, 1, 5, 2, {}},
        {QStringLiteral("Mark2"), TemplateShape::Kind::Rectangle, 4, 3, 5, 4, {}},
        {QStringLiteral("Note"), TemplateShape::Kind::TextBox, 14, 1, 17, 5, QStringLiteral("元の文")},
        {QStringLiteral("Line 32"), TemplateShape::Kind::Line, 18, 0, 18, 5, {}},
    };
}

// Assigns into the caller's map, replacing parts of the same name and leaving others alone. With
// no shapes, the sheet has no drawing reference and neither the drawing nor the sheet's
// relationship part is added.
void templateWorkbookParts(QMap<QString, QByteArray>& parts, const QList<TemplateShape>& shapes,
                           int extraCells)
{
    parts[QStringLiteral("[Content_Types].xml")] = xmlHead +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"
        "</Types>";
    parts[QStringLiteral("_rels/.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // The r:id values must match the ids in the workbook's relationship part. localSheetId is a
    // position counted from 0, unlike sheetId, so 0 means the first sheet although its sheetId is
    // 1. The defined names mix quoted and unquoted sheet names, single cells and ranges, so a
    // reader of them meets each form.
    parts[QStringLiteral("xl/workbook.xml")] = xmlHead +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews>"
        "<sheets><sheet name=\"帳票\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"データ\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "<definedNames>"
        "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"0\">'帳票'!$A:$A,'帳票'!$1:$2</definedName>"
        "<definedName name=\"氏名\">'帳票'!$B$3</definedName>"
        "<definedName name=\"合計\">帳票!$D$12:$E$12</definedName>"
        "<definedName name=\"備考\">'帳票'!$A$15:$B$15</definedName>"
        "</definedNames><calcPr calcId=\"0\"/></workbook>";
    // Targets are relative to the xl folder, where the workbook part lies.
    parts[QStringLiteral("xl/_rels/workbook.xml.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    // A cell's s attribute is an index into cellXfs, counted from 0. Style 1 picks the second
    // font, bold at 14 points; style 2 picks number format 164, which shows 1234 as 1,234円.
    // Inserting an entry before these would restyle the cells of the first sheet.
    parts[QStringLiteral("xl/styles.xml")] = xmlHead +
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0&quot;円&quot;\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"IPAexGothic\"/><family val=\"3\"/></font>"
        "<font><b/><sz val=\"14\"/><name val=\"IPAexGothic\"/><family val=\"3\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"標準\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>";
    // Cells with t="s" hold an index into this list: 0 is the heading in A1, 1 the text in A11.
    // The order must therefore stay as it is.
    parts[QStringLiteral("xl/sharedStrings.xml")] = xmlHead +
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" uniqueCount=\"2\">"
        "<si><t>利用実績表</t></si><si><t>下の行</t></si></sst>";
    QByteArray extra;
    // Lays the extra cells out ten to a row in columns A to J, starting at row 21. For i = 23, row
    // is 22, so the cell is D23 and holds 値23.
    for (int i = 0; i < extraCells; ++i) {
        const int row = 20 + i / 10;
        // Every tenth cell starts a row and first closes the one before it, except at i = 0, where
        // none is open.
        if (i % 10 == 0)
            extra += (i ? "</row>" : "") + QStringLiteral("<row r=\"%1\">").arg(row + 1).toUtf8();
        extra += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>値%3</t></is></c>")
                     .arg(QChar(u'A' + i % 10)).arg(row + 1).arg(i).toUtf8();
    }
    // The loop leaves its last row open, so it is closed here; with no extra cells there is
    // nothing to close.
    if (extraCells > 0)
        extra += "</row>";
    // Rows must ascend, which is why the extra rows, from 21 on, follow row 15. The elements after
    // sheetData also have a fixed order, with the drawing reference last. F1 refers to A6, which
    // has no cell, and its formula carries no stored result. The drawing reference is left out
    // without shapes because rId1 would then lead nowhere.
    parts[QStringLiteral("xl/worksheets/sheet1.xml")] = xmlHead +
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1:E12\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"12\" customWidth=\"1\"/><col min=\"2\" max=\"5\" width=\"10\" customWidth=\"1\"/></cols>"
        "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"F1\"><f>A6*2</f></c></row>"
        "<row r=\"2\"><c r=\"D2\" s=\"2\"><v>1234</v></c></row>"
        "<row r=\"11\"><c r=\"A11\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"15\" spans=\"1:2\"><c r=\"A15\" t=\"inlineStr\"><is><t>消す1</t></is></c>"
        "<c r=\"B15\" t=\"inlineStr\"><is><t>消す2</t></is></c></row>" + extra +
        "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"B10:D10\"/></mergeCells>"
        "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>"
        "<pageSetup paperSize=\"9\" orientation=\"landscape\"/>" +
        (shapes.isEmpty() ? QByteArray() : QByteArray("<drawing r:id=\"rId1\"/>")) + "</worksheet>";
    // A2 refers to A6 on the other sheet, while B2 holds "A6" as quoted text and A1 as a reference
    // to its own sheet. Code that shifts references must tell these apart. With データ元 in A1, four
    // characters long, B2 evaluates to A64.
    parts[QStringLiteral("xl/worksheets/sheet2.xml")] = xmlHead +
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>データ元</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\"><f>'帳票'!A6+1</f></c><c r=\"B2\" t=\"str\"><f>\"A6\"&amp;LEN(A1)</f></c></row></sheetData>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    if (!shapes.isEmpty()) {
        parts[QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels")] = xmlHead +
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"
            "</Relationships>";
        QByteArray drawing = xmlHead +
            "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
            "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";
        // Counts up per shape so that no two share an id; the four standard shapes get 2 to 5.
        int id = 2;
        for (const auto& shape : shapes)
            drawing += shapeXml(shape, id++);
        parts[QStringLiteral("xl/drawings/drawing1.xml")] = drawing + "</xdr:wsDr>";
    }
}

// An empty shape list gives a workbook without a drawing. The path is used as given, so its
// extension need not be that of a workbook.
bool writeTemplateWorkbook(const QString& path, const QList<TemplateShape>& shapes, int extraCells)
{
    QMap<QString, QByteArray> parts;
    templateWorkbookParts(parts, shapes, extraCells);
    return writePackage(path, parts);
}

// Writes a one-page document with three paragraphs, each holding one bookmark around a bracketed
// placeholder. The tests rely on the bookmark names, their order and the single bold run in each.
bool writeTemplateDocument(const QString& path)
{
    QMap<QString, QByteArray> parts;
    parts[QStringLiteral("[Content_Types].xml")] = xmlHead +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>";
    parts[QStringLiteral("_rels/.rels")] = xmlHead +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
        "</Relationships>";
    // Builds one paragraph: plain label, bookmarked bold run, plain suffix. Only the bold run lies
    // between the bookmark marks, so the label and suffix should survive a fill.
    const auto paragraph = [](const char* before, int id, const char* name, const char* text) {
        // Start and end marks are paired by id, hence %2 twice, and each paragraph needs its own
        // number. The preserve attribute keeps the blank before 様, which could otherwise be
        // trimmed.
        return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>"
                              "<w:bookmarkStart w:id=\"%2\" w:name=\"%3\"/><w:r><w:rPr><w:b/></w:rPr><w:t>%4</w:t></w:r>"
                              "<w:bookmarkEnd w:id=\"%2\"/><w:r><w:t xml:space=\"preserve\"> 様</w:t></w:r></w:p>")
            .arg(QString::fromUtf8(before)).arg(id).arg(QString::fromUtf8(name), QString::fromUtf8(text))
            .toUtf8();
    };
    // The section properties must be the last child of the body, so new paragraphs go before them.
    // Sizes are in twentieths of a point: 11906 by 16838 is A4, and 1440 is a margin of one inch.
    parts[QStringLiteral("word/document.xml")] = xmlHead +
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        paragraph("利用者:", 0, "氏名", "[氏名]") + paragraph("住所:", 1, "住所", "[住所]") +
        paragraph("日付:", 2, "日付", "[日付]") +
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
        "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    return writePackage(path, parts);
}

} // namespace office::testing
