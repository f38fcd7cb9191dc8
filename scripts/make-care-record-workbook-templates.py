#!/usr/bin/env python3
"""Writes the care-record workbook templates (.zxt, an .xlsx workbook each) of
resources/templates/ケア記録/: the resident's month workbook (利用者別ケア記録_期間2.zxt),
fiscal-year workbook (利用者別ケア記録_年度_月単位.zxt) and day workbook
(利用者別ケア記録_日.zxt), and the all-residents time-series (ケア記録一覧_時系列.zxt) and
vital-check (ケア記録一覧_日.zxt) workbooks. Each holds its captions, column headings
and widths and leaves empty the cells its writer fills; the resident workbooks carry
the line "Line 32" under the disease names, which the writer hides when the report
leaves them out.

    scripts/make-care-record-workbook-templates.py [OUTPUT_FOLDER]
"""
import importlib.util
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("shortstay_templates", os.path.join(HERE, "make-shortstay-templates.py"))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)

# Cell styles of base.WORKBOOK_STYLES: 1 bold title, 2 framed grey heading, 3 framed centred.
TITLE, HEADING, FRAMED = 1, 2, 3


class Sheet(base.Sheet):
    """A sheet whose named shapes may also be straight lines."""

    def __init__(self, columns, width, orientation="landscape"):
        super().__init__(columns, width, orientation)
        self.lines = []

    def line(self, name, cell, width):
        col, row = base.split_cell(cell)
        self.lines.append((name, col - 1, row - 1, col - 1 + width))
        # The drawing part is written when the sheet has any shape.
        self.shapes.append(None)

    def drawing_xml(self):
        shapes, self.shapes = self.shapes, [s for s in self.shapes if s is not None]
        xml = super().drawing_xml()
        self.shapes = shapes
        parts = []
        for index, (name, col, row, col2) in enumerate(self.lines, start=100):
            parts.append(
                f'<xdr:twoCellAnchor><xdr:from><xdr:col>{col}</xdr:col><xdr:colOff>0</xdr:colOff>'
                f'<xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>{col2}</xdr:col>'
                f'<xdr:colOff>0</xdr:colOff><xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
                f'<xdr:cxnSp macro=""><xdr:nvCxnSpPr><xdr:cNvPr id="{index}" name="{escape(name)}"/>'
                '<xdr:cNvCxnSpPr/></xdr:nvCxnSpPr><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>'
                '</a:xfrm><a:prstGeom prst="line"><a:avLst/></a:prstGeom>'
                '<a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></xdr:spPr>'
                '</xdr:cxnSp><xdr:clientData/></xdr:twoCellAnchor>')
        return xml.replace('</xdr:wsDr>', "".join(parts) + '</xdr:wsDr>')


def resident_heading(sheet, period_cell, title):
    """Rows 2 to 4 of the resident workbooks: title, name, period, and the columns A to C
    of the item table's heading."""
    sheet.text("A2", title, TITLE)
    sheet.text("A4", "利用者名：")
    sheet.text(period_cell, "")
    sheet.text("A6", "NO", HEADING)
    sheet.text("B6", "項目", HEADING)
    sheet.text("C6", "G", HEADING)


def period_workbook(last_col, col_width, title):
    """The month (D..AH) or fiscal-year (D..O) workbook; row 7 holds the weekday marks
    that the writer clears after the period's last column."""
    sheet = Sheet(max(last_col, 38), col_width)
    sheet.widths = {1: 4, 2: 18, 3: 3, 17: col_width, 20: col_width, 23: col_width}
    resident_heading(sheet, "I4", title)
    sheet.text("Q4", "")
    sheet.text("T4", "")
    sheet.text("W4", "")
    sheet.text("Y4", "病名：")
    sheet.line("Line 32", "Y5", 10)
    for col in range(4, last_col + 1):
        sheet.put(col, 6, "", HEADING)
    for col in range(4, 39):
        sheet.put(col, 7, "－", FRAMED)
    return sheet


def day_workbook():
    sheet = Sheet(27, 5)
    sheet.widths = {1: 4, 2: 18, 3: 3}
    resident_heading(sheet, "F4", "利用者別ケア記録（日）")
    for hour in range(24):
        sheet.put(4 + hour, 6, f"{hour}時", HEADING)
    return sheet


def time_series_workbook():
    sheet = Sheet(27, 5)
    sheet.widths = {1: 6, 2: 14, 3: 14}
    sheet.text("A2", "ケア記録一覧（時系列）", TITLE)
    sheet.text("A4", "")
    sheet.text("F4", "グループ：")
    sheet.text("A6", "NO", HEADING)
    sheet.text("B6", "利用者名", HEADING)
    sheet.text("C6", "項目", HEADING)
    for hour in range(24):
        sheet.put(4 + hour, 6, f"{hour}時", HEADING)
    return sheet


def vital_check_workbook():
    sheet = Sheet(22, 9)
    sheet.widths = {1: 6, 2: 14}
    sheet.text("A1", "ケア記録一覧", TITLE)
    sheet.text("A3", "記録日:")
    sheet.text("E3", "グループ:")
    sheet.text("A5", "NO", HEADING)
    sheet.text("B5", "利用者名", HEADING)
    for col in range(3, 23):
        sheet.put(col, 5, "", HEADING)
        sheet.put(col, 6, "", HEADING)
    return sheet


TEMPLATES = {
    "利用者別ケア記録_期間2.zxt": lambda: period_workbook(34, 6, "利用者別ケア記録（期間）"),
    "利用者別ケア記録_年度_月単位.zxt": lambda: period_workbook(15, 10, "利用者別ケア記録（年度）"),
    "利用者別ケア記録_日.zxt": day_workbook,
    "ケア記録一覧_時系列.zxt": time_series_workbook,
    "ケア記録一覧_日.zxt": vital_check_workbook,
}


def main():
    root = os.path.dirname(HERE)
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "ケア記録")
    os.makedirs(folder, exist_ok=True)
    for name, make in TEMPLATES.items():
        base.write_workbook(os.path.join(folder, name), "ケア記録", make())
        print(os.path.join(folder, name))


if __name__ == "__main__":
    main()
