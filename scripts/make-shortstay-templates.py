#!/usr/bin/env python3
"""Writes the short-stay templates of resources/templates/ショートステイ/: the results
report to the municipality of each programme and layout (.zxt, a .docx document), with
the bookmarks its writer fills (office, submission dates, fiscal year, completion date,
quarter, and per month the day counts, transports and amounts); the usage confirmation
tables of each programme and layout (.zxt, an .xlsx workbook) with the day numbers of the
three month blocks, the cells their writer fills and the named shapes it shows and
hides; and the usage results list (.xlsx) with its headings.

    scripts/make-shortstay-templates.py [OUTPUT_FOLDER]
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
MONTHS = ("一期", "二期", "三期")


class Document:
    def __init__(self):
        self.body = []
        self.next_id = 0

    def bookmark(self, name, size=21, bold=False, text="　"):
        """A bookmark holding its text (one full-width blank unless given) in the look its
        text is to take."""
        ident = self.next_id
        self.next_id += 1
        return (f'<w:bookmarkStart w:id="{ident}" w:name="{escape(name)}"/>{self.run(text, size, bold)}'
                f'<w:bookmarkEnd w:id="{ident}"/>')

    @staticmethod
    def run(text, size=21, bold=False):
        look = f'<w:rPr><w:rFonts w:eastAsia="ＭＳ 明朝"/>{"<w:b/>" if bold else ""}<w:sz w:val="{size}"/></w:rPr>'
        return f'<w:r>{look}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'

    @staticmethod
    def paragraph(content, align="left", after=120):
        return f'<w:p><w:pPr><w:spacing w:after="{after}"/><w:jc w:val="{align}"/></w:pPr>{content}</w:p>'

    def add(self, content, align="left", after=120):
        self.body.append(self.paragraph(content, align, after))

    def table(self, widths, rows, total=9600):
        # The columns share the width of the text area in their proportions.
        widths = [w * total // sum(widths) for w in widths]
        grid = "".join(f'<w:gridCol w:w="{w}"/>' for w in widths)
        border = ''.join(f'<w:{side} w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
                         for side in ("top", "left", "bottom", "right", "insideH", "insideV"))
        lines = []
        for row in rows:
            cells = "".join(
                f'<w:tc><w:tcPr><w:tcW w:w="{w}" w:type="dxa"/><w:vAlign w:val="center"/></w:tcPr>'
                f'{self.paragraph(content, "center", 0)}</w:tc>'
                for w, content in zip(widths, row))
            lines.append(f'<w:tr><w:trPr><w:trHeight w:val="560"/></w:trPr>{cells}</w:tr>')
        self.body.append(f'<w:tbl><w:tblPr><w:tblW w:w="{sum(widths)}" w:type="dxa"/><w:jc w:val="center"/>'
                         f'<w:tblBorders>{border}</w:tblBorders></w:tblPr><w:tblGrid>{grid}</w:tblGrid>'
                         f'{"".join(lines)}</w:tbl>')

    def xml(self):
        section = ('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1418" w:right="1134" '
                   'w:bottom="1134" w:left="1134" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>')
        return f'{HEAD}<w:document {W}><w:body>{"".join(self.body)}{section}</w:body></w:document>'


def report(title, basic, welfare, transport, totals):
    """The report of one programme: basic and welfare rate per day, the transport fee
    (None without transport) and whether the month rows carry a total of days."""
    doc = Document()
    r = doc.run
    doc.add(r("提出日　") + doc.bookmark("提出日"), "right")
    doc.add(r("（宛先）市長", 22), after=240)
    doc.add(r("事業者名　") + doc.bookmark("施設名", 22), "right", 360)
    doc.add(doc.bookmark("年度", 28, True) + r("年度　" + title + "実績報告書", 28, True), "center", 240)
    doc.add(r("下記のとおり事業を実施しましたので報告します。"), after=240)
    doc.add(r("記", 22), "center")
    doc.add(r("１　実施期間　") + doc.bookmark("四半期期間"))
    doc.add(r("２　完了年月日　") + doc.bookmark("完了年月日"))
    doc.add(r("３　利用実績"))

    # The prices in the column heads are bookmarks holding the programme's standard amounts:
    # the report writes the office's own prices over them.
    def priced(before, bookmark, amount, after):
        return r(before, 18, True) + doc.bookmark(bookmark, 18, True, f"{amount:,}") + r(after, 18, True)

    head = [r("月", 18, True), priced("基本（", "基本単価", basic, "円）日数"),
            priced("福祉（", "福祉単価", welfare, "円）日数")]
    widths = [1100, 1900, 1900]
    if totals:
        head.append(r("合計日数", 18, True))
        widths.append(1300)
    if transport is not None:
        head.append(priced("送迎（", "送迎単価", transport, "円）回数"))
        widths.append(1900)
    head.append(r("市負担額（円）", 18, True))
    widths.append(1900)
    rows = [head]
    for month in MONTHS:
        # The day-count bookmarks keep the names of the first programme's rates in every
        # programme's document: the report fills them by these names.
        row = [doc.bookmark(month + "_月"), doc.bookmark(month + "_2900"), doc.bookmark(month + "_5800")]
        if totals:
            row.append(doc.bookmark(month + "_合計"))
        if transport is not None:
            row.append(doc.bookmark(month + "_送迎費回数"))
        row.append(doc.bookmark(month + "_市負担額"))
        rows.append(row)
    rows.append([r("計", 18, True)] + [""] * (len(widths) - 2) + [doc.bookmark("市負担額合計")])
    doc.table(widths, rows)

    doc.add("", after=240)
    doc.add(r("上記の金額を請求します。"))
    doc.add(r("請求日　") + doc.bookmark("提出日2"), "right")
    return doc


def write_docx(path, document):
    parts = {
        "[Content_Types].xml": HEAD +
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/word/document.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
        '</Types>',
        "_rels/.rels": HEAD +
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
        'officeDocument" Target="word/document.xml"/></Relationships>',
        "word/document.xml": document.xml(),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2014, 4, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            package.writestr(info, text.encode("utf-8"))


# --- Workbooks -----------------------------------------------------------------------------

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
DOC_RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def col_index(name):
    value = 0
    for ch in name:
        value = value * 26 + (ord(ch) - 64)
    return value


def cell_name(col, row):
    """Columns and rows count from 1."""
    letters = ""
    while col:
        col, rest = divmod(col - 1, 26)
        letters = chr(65 + rest) + letters
    return f"{letters}{row}"


def split_cell(cell):
    letters = "".join(ch for ch in cell if ch.isalpha())
    return col_index(letters), int(cell[len(letters):])


class Sheet:
    """One sheet: texts and numbers by cell, merges, framed ranges and named shapes."""

    def __init__(self, columns, width, orientation="portrait"):
        self.cells = {}
        self.merges = []
        self.shapes = []
        self.columns = columns
        self.width = width
        self.orientation = orientation
        self.widths = {}

    def put(self, col, row, value, style=0):
        self.cells[(col, row)] = (value, style)

    def text(self, cell, value, style=0):
        self.put(*split_cell(cell), value, style)

    def merge(self, first, last):
        self.merges.append(f"{first}:{last}")

    def shape(self, name, cell, width=2, height=1, text="", ellipse=True):
        col, row = split_cell(cell)
        self.shapes.append((name, col - 1, row - 1, col - 1 + width, row - 1 + height, text, ellipse))

    def sheet_xml(self):
        rows = {}
        for (col, row), value in self.cells.items():
            rows.setdefault(row, []).append((col, value))
        data = []
        for row in sorted(rows):
            cells = []
            for col, (value, style) in sorted(rows[row]):
                if isinstance(value, int):
                    cells.append(f'<c r="{cell_name(col, row)}" s="{style}"><v>{value}</v></c>')
                else:
                    cells.append(f'<c r="{cell_name(col, row)}" s="{style}" t="inlineStr"><is><t>{escape(value)}</t></is></c>')
            data.append(f'<row r="{row}">{"".join(cells)}</row>')
        cols = "".join(f'<col min="{c}" max="{c}" width="{w}" customWidth="1"/>' for c, w in sorted(self.widths.items()))
        cols += "".join(f'<col min="{c}" max="{c}" width="{self.width}" customWidth="1"/>'
                        for c in range(1, self.columns + 1) if c not in self.widths)
        merges = (f'<mergeCells count="{len(self.merges)}">' + "".join(f'<mergeCell ref="{m}"/>' for m in self.merges)
                  + '</mergeCells>') if self.merges else ''
        drawing = '<drawing r:id="rId1"/>' if self.shapes else ''
        return (HEAD + f'<worksheet xmlns="{MAIN}" xmlns:r="{DOC_RELS}">'
                '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
                '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>'
                '<sheetFormatPr defaultRowHeight="13.5"/>'
                f'<cols>{cols}</cols><sheetData>{"".join(data)}</sheetData>{merges}'
                '<pageMargins left="0.4" right="0.4" top="0.6" bottom="0.4" header="0.3" footer="0.2"/>'
                f'<pageSetup paperSize="9" orientation="{self.orientation}" fitToWidth="1" fitToHeight="0"/>'
                # Page of pages at the right of the header, on every sheet and its copies.
                '<headerFooter><oddHeader>&amp;R&amp;P / &amp;N </oddHeader></headerFooter>'
                f'{drawing}</worksheet>')

    def drawing_xml(self):
        parts = [HEAD, '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
                       'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">']
        for index, (name, col, row, col2, row2, text, ellipse) in enumerate(self.shapes, start=2):
            geometry = "ellipse" if ellipse else "rect"
            line = ('<a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>' if ellipse
                    else '<a:ln><a:noFill/></a:ln>')
            body = (f'<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="ja-JP" sz="900"/><a:t>{escape(text)}'
                    '</a:t></a:r></a:p></xdr:txBody>' if text
                    else '<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang="ja-JP"/></a:p></xdr:txBody>')
            parts.append(
                f'<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>{col}</xdr:col><xdr:colOff>0</xdr:colOff>'
                f'<xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>{col2}</xdr:col>'
                f'<xdr:colOff>0</xdr:colOff><xdr:row>{row2}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
                f'<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="{index}" name="{escape(name)}"/>'
                '<xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/></a:xfrm>'
                f'<a:prstGeom prst="{geometry}"><a:avLst/></a:prstGeom><a:noFill/>{line}</xdr:spPr>{body}</xdr:sp>'
                '<xdr:clientData/></xdr:twoCellAnchor>')
        parts.append('</xdr:wsDr>')
        return "".join(parts)


# Cell styles of the workbooks: 0 plain, 1 bold title, 2 framed heading, 3 framed, centred,
# 4 small, centred at the top, 5 plain, flush right (a text longer than its cell runs on to
# the left, over the empty cells beside it).
WORKBOOK_STYLES = (HEAD + f'<styleSheet xmlns="{MAIN}">'
                   '<fonts count="3"><font><sz val="9"/><name val="IPAexGothic"/><family val="3"/></font>'
                   '<font><b/><sz val="14"/><name val="IPAexGothic"/><family val="3"/></font>'
                   '<font><sz val="7"/><name val="IPAexGothic"/><family val="3"/></font></fonts>'
                   '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/>'
                   '</fill><fill><patternFill patternType="solid"><fgColor rgb="FFEAEAEA"/><bgColor indexed="64"/>'
                   '</patternFill></fill></fills>'
                   '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
                   '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/>'
                   '</border></borders>'
                   '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
                   '<cellXfs count="6"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
                   '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
                   '<xf numFmtId="0" fontId="0" fillId="2" borderId="1" xfId="0" applyFill="1" applyBorder="1" '
                   'applyAlignment="1"><alignment horizontal="center" vertical="center" shrinkToFit="1"/></xf>'
                   '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1" applyAlignment="1">'
                   '<alignment horizontal="center" vertical="center"/></xf>'
                   '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1">'
                   '<alignment horizontal="center" vertical="top"/></xf>'
                   '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">'
                   '<alignment horizontal="right"/></xf></cellXfs>'
                   '<cellStyles count="1"><cellStyle name="標準" xfId="0" builtinId="0"/></cellStyles></styleSheet>')


def write_workbook(path, sheet_name, sheet):
    types = ('<Override PartName="/xl/drawings/drawing1.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>') if sheet.shapes else ''
    parts = {
        "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" '
        f'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>{types}</Types>',
        "_rels/.rels": HEAD + f'<Relationships xmlns="{RELS}">'
        f'<Relationship Id="rId1" Type="{DOC_RELS}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": HEAD + f'<workbook xmlns="{MAIN}" xmlns:r="{DOC_RELS}">'
        f'<bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="{sheet_name}" sheetId="1" r:id="rId1"/>'
        '</sheets><calcPr calcId="0"/></workbook>',
        "xl/_rels/workbook.xml.rels": HEAD + f'<Relationships xmlns="{RELS}">'
        f'<Relationship Id="rId1" Type="{DOC_RELS}/worksheet" Target="worksheets/sheet1.xml"/>'
        f'<Relationship Id="rId2" Type="{DOC_RELS}/styles" Target="styles.xml"/></Relationships>',
        "xl/styles.xml": WORKBOOK_STYLES,
        "xl/worksheets/sheet1.xml": sheet.sheet_xml(),
    }
    if sheet.shapes:
        parts["xl/worksheets/_rels/sheet1.xml.rels"] = (
            HEAD + f'<Relationships xmlns="{RELS}"><Relationship Id="rId1" Type="{DOC_RELS}/drawing" '
            'Target="../drawings/drawing1.xml"/></Relationships>')
        parts["xl/drawings/drawing1.xml"] = sheet.drawing_xml()
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2014, 4, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            package.writestr(info, text.encode("utf-8"))


# The confirmation table's layouts: "A" programme 1 from 2014, "B" programme 2 from 2015,
# "C" the older layouts of both. Each month block starts at its base row; its day numbers
# stand in three rows (base + 1, + 5, + 9), every fourth column, the mark row just below.
CONFIRMATION = {
    "A": dict(bases=(13, 26, 39), last_col=57, third_last=37, year="P1", date="AG10", count="AR{}", count_row=9,
              slots=57, slot_step=15, transport=True),
    "B": dict(bases=(13, 25, 37), last_col=56, third_last=51, year="R1", date="AE9", count="AZ{}", count_row=8,
              slots=None, slot_step=None, transport=False),
    "C": dict(bases=(13, 25, 37), last_col=56, third_last=51, year="R1", date="AJ9", count="AZ{}", count_row=8,
              slots=54, slot_step=13, transport=True),
}
LEVELS = [("要支援1", "R"), ("要支援2", "X"), ("要介護1", "AD"), ("要介護2", "AJ"), ("要介護3", "AP"),
          ("要介護4", "AV"), ("要介護5", "BB")]
OLD_LIMITS = [5003, 10473, 16692, 19616, 26931, 30806, 36065]


def month_days(sheet, base, first_col, last_col, third_last):
    """Day numbers 1 to 31 over the block's three day rows, every fourth column."""
    day = 1
    for row, start, end in ((base + 1, first_col, last_col), (base + 5, 2, last_col), (base + 9, 2, third_last)):
        for col in range(start, end + 1, 4):
            if day > 31:
                return
            sheet.put(col, row, day, 4)
            day += 1


def confirmation(title, variant):
    layout = CONFIRMATION[variant]
    sheet = Sheet(62, 2.7)
    # The writer puts the fiscal year in front of the title.
    year_col, _ = split_cell(layout["year"])
    sheet.put(year_col + 7, 1, title, 1)
    sheet.text("B3", "事業所名")
    sheet.text("AE3", "第")
    sheet.text("AP3", "四半期（")
    sheet.text("AX3", "月～")
    sheet.text("BC3", "月）")
    sheet.text("B5", "利用者氏名")
    sheet.text("AD5", "被保険者番号")
    sheet.text("AD6", "登録証発行区")
    sheet.text("AT6", "登録証番号")
    date_col, date_row = split_cell(layout["date"])
    sheet.put(date_col - 8, date_row, "登録日")
    if variant == "A":
        sheet.text("B7", "区分支給限度基準額")
        for index, (name, col) in enumerate(LEVELS):
            sheet.put(col_index(col) - 3, 8, name)
            sheet.put(col_index(col), 8, f"{OLD_LIMITS[index]:,}")
            sheet.shape(f"基準額_{index + 1}", f"{cell_name(col_index(col) - 3, 8)}", 6, 1)
    if variant == "C":
        for index, (name, col) in enumerate(LEVELS):
            sheet.put(col_index(col) - 3, 7, name)
            sheet.shape(name, cell_name(col_index(col) - 3, 7), 5, 1)
        sheet.text("B10", "保険料段階")
        for index, name in enumerate(["生"] + [str(n) for n in range(1, 10)]):
            sheet.put(8 + index * 4, 10, name)
            sheet.shape(f"保険料_{name}", cell_name(8 + index * 4, 10), 3, 1)
    for base in layout["bases"]:
        month_days(sheet, base, 7, layout["last_col"], layout["third_last"])
        count_col, _ = split_cell(layout["count"].format(1))
        sheet.put(count_col - 4, base + layout["count_row"], "利用日数")
        if variant == "A":
            sheet.put(col_index("BD"), base + 9, "区分")
            sheet.put(col_index("AR"), base + 11, "介護保険利用単位数")
    if layout["transport"]:
        sheet.put(2, layout["slots"] - 1, "送迎日")
        # Each date slot spans seven columns; its mark stands one column after it.
        for group in range(4):
            col = 2 + group * layout["slot_step"]
            for row in range(layout["slots"], layout["slots"] + 9, 3):
                sheet.merge(cell_name(col, row), cell_name(col + 6, row))
    return sheet


def results_list():
    sheet = Sheet(39, 2.4, "landscape")
    sheet.widths = {1: 1, 2: 4, 3: 18, 4: 4, 36: 9, 37: 9, 38: 9, 39: 11}
    # The day of the output, in the top right corner: the era date is wider than the column.
    sheet.text("AM3", "", 5)
    sheet.text("B5", "No", 2)
    sheet.text("C5", "利用者名", 2)
    sheet.text("D5", "月", 2)
    for day in range(1, 32):
        sheet.put(4 + day, 5, day, 2)
    for col, text in ((36, "○"), (37, "◎"), (38, "送"), (39, "金額")):
        sheet.put(col, 5, text, 2)
    for col in range(2, 40):
        if col not in (36, 37, 38):
            sheet.put(col, 6, "", 2)
    return sheet


CONFIRMATIONS = {
    "木漏SS利用実績確認表H27.zxt": ("こもれびショートステイ事業　利用実績確認表", "A"),
    "木漏SS利用実績確認表H26.zxt": ("こもれびショートステイ事業　利用実績確認表", "A"),
    "木漏SS利用実績確認表.zxt": ("こもれびショートステイ事業　利用実績確認表", "C"),
    "夕凪SS利用実績確認表H27.zxt": ("ゆうなぎショートステイ事業　利用実績確認表", "B"),
    "夕凪SS利用実績確認表.zxt": ("ゆうなぎショートステイ事業　利用実績確認表", "C"),
}


TEMPLATES = {
    # Programme 1 from fiscal year 2014: the month rows no longer carry a total of days.
    "木漏SS実績報告書H26.zxt": ("こもれびショートステイ事業", 2900, 5800, 600, False),
    "木漏SS実績報告書.zxt": ("こもれびショートステイ事業", 2900, 5800, 600, True),
    "夕凪SS実績報告書.zxt": ("ゆうなぎショートステイ事業", 2500, 5000, None, True),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "ショートステイ")
    os.makedirs(folder, exist_ok=True)
    for name, args in TEMPLATES.items():
        write_docx(os.path.join(folder, name), report(*args))
        print(os.path.join(folder, name))
    for name, (title, variant) in CONFIRMATIONS.items():
        write_workbook(os.path.join(folder, name), "利用実績確認表", confirmation(title, variant))
        print(os.path.join(folder, name))
    write_workbook(os.path.join(folder, "利用実績一覧.zxt"), "利用実績一覧", results_list())
    print(os.path.join(folder, "利用実績一覧.zxt"))


if __name__ == "__main__":
    main()
