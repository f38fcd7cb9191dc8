#!/usr/bin/env python3
"""Writes the short-stay results report templates (.zxt, a .docx document) of
resources/templates/ショートステイ/: the report to the municipality of each programme
and layout, with the bookmarks its writer fills (office, submission dates, fiscal year,
completion date, quarter, and per month the day counts, transports and amounts).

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

    def bookmark(self, name, size=21, bold=False):
        """A bookmark holding one full-width blank in the look its text is to take."""
        ident = self.next_id
        self.next_id += 1
        return (f'<w:bookmarkStart w:id="{ident}" w:name="{escape(name)}"/>{self.run("　", size, bold)}'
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

    head = ["月", f"基本（{basic:,}円）日数", f"福祉（{welfare:,}円）日数"]
    widths = [1100, 1900, 1900]
    if totals:
        head.append("合計日数")
        widths.append(1300)
    if transport is not None:
        head.append(f"送迎（{transport:,}円）回数")
        widths.append(1900)
    head.append("市負担額（円）")
    widths.append(1900)
    rows = [[r(text, 18, True) for text in head]]
    for month in MONTHS:
        row = [doc.bookmark(month + "_月"), doc.bookmark(f"{month}_{basic}"), doc.bookmark(f"{month}_{welfare}")]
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


if __name__ == "__main__":
    main()
