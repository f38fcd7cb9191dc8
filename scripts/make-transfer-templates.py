#!/usr/bin/env python3
"""Writes the workbook template (.zxt, an .xlsx workbook) of the user-customised account
transfer data, resources/templates/口座振替/口座振替データ.zxt: one sheet with a title and
a heading row, under which the transfer writes one line per row from the creditor
account's start cell (row 5, column A, as the settings screen suggests).

    scripts/make-transfer-templates.py [OUTPUT_FOLDER]
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
DOC_RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
SHEET = "口座振替データ"
# The cells of the template: the title and the explanation above the heading row 4.
CELLS = [
    (1, 1, "口座振替データ", 1),
    (2, 1, "※5行目から明細を出力します（開始セル：行5・列1）", 0),
    (4, 1, "項目1", 2), (4, 2, "項目2", 2), (4, 3, "項目3", 2), (4, 4, "項目4", 2),
    (4, 5, "項目5", 2), (4, 6, "項目6", 2), (4, 7, "項目7", 2), (4, 8, "項目8", 2),
]


def column_name(column):
    letters = ""
    while column:
        column, rest = divmod(column - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def sheet_xml():
    rows = {}
    for row, column, text, style in CELLS:
        rows.setdefault(row, []).append(
            f'<c r="{column_name(column)}{row}" s="{style}" t="inlineStr"><is><t>{escape(text)}</t></is></c>')
    data = "".join(f'<row r="{row}">{"".join(cells)}</row>' for row, cells in sorted(rows.items()))
    return (HEAD + f'<worksheet xmlns="{MAIN}" xmlns:r="{DOC_RELS}">'
            '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>'
            '<sheetFormatPr defaultRowHeight="13.5"/>'
            '<cols><col min="1" max="26" width="14" customWidth="1"/></cols>'
            f'<sheetData>{data}</sheetData>'
            '<pageMargins left="0.4" right="0.4" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>'
            '<pageSetup paperSize="9" orientation="landscape"/></worksheet>')


STYLES = (HEAD + f'<styleSheet xmlns="{MAIN}">'
          '<fonts count="2"><font><sz val="10"/><name val="IPAexGothic"/><family val="3"/></font>'
          '<font><b/><sz val="14"/><name val="IPAexGothic"/><family val="3"/></font></fonts>'
          '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
          '<fill><patternFill patternType="solid"><fgColor rgb="FFD9D9D9"/><bgColor indexed="64"/></patternFill></fill></fills>'
          '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
          '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border></borders>'
          '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
          '<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
          '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
          '<xf numFmtId="0" fontId="0" fillId="2" borderId="1" xfId="0" applyFill="1" applyBorder="1"/></cellXfs>'
          '<cellStyles count="1"><cellStyle name="標準" xfId="0" builtinId="0"/></cellStyles></styleSheet>')


def write_workbook(path):
    parts = {
        "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '</Types>',
        "_rels/.rels": HEAD + f'<Relationships xmlns="{RELS}">'
        f'<Relationship Id="rId1" Type="{DOC_RELS}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": HEAD + f'<workbook xmlns="{MAIN}" xmlns:r="{DOC_RELS}">'
        f'<bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="{SHEET}" sheetId="1" r:id="rId1"/></sheets>'
        '<calcPr calcId="0"/></workbook>',
        "xl/_rels/workbook.xml.rels": HEAD + f'<Relationships xmlns="{RELS}">'
        f'<Relationship Id="rId1" Type="{DOC_RELS}/worksheet" Target="worksheets/sheet1.xml"/>'
        f'<Relationship Id="rId2" Type="{DOC_RELS}/styles" Target="styles.xml"/></Relationships>',
        "xl/styles.xml": STYLES,
        "xl/worksheets/sheet1.xml": sheet_xml(),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            package.writestr(name, text.encode("utf-8"))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "口座振替")
    os.makedirs(folder, exist_ok=True)
    write_workbook(os.path.join(folder, "口座振替データ.zxt"))


if __name__ == "__main__":
    main()
