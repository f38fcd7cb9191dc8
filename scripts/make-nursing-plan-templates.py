#!/usr/bin/env python3
"""Writes the visit-nursing plan, report and information-provision letter templates
(.zxt, an .xlsx workbook) of resources/templates/訪問看護/: one file per name the plans
module chooses by form kind, layout version and hygiene flag (for letters by addressee
and layout), each with the cells its writer fills in the layout of that name and the
named shapes the writer shows and hides (era, care level, qualifications, hygiene
materials, the report's calendar, the letter's sex and daily-living marks).

    scripts/make-nursing-plan-templates.py [OUTPUT_FOLDER]
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

def col_index(name):
    value = 0
    for ch in name:
        value = value * 26 + (ord(ch) - 64)
    return value - 1


def split_cell(cell):
    letters = "".join(ch for ch in cell if ch.isalpha())
    return col_index(letters), int(cell[len(letters):]) - 1


def cell_name(col, row):
    letters = ""
    col += 1
    while col:
        col, rest = divmod(col - 1, 26)
        letters = chr(65 + rest) + letters
    return f"{letters}{row + 1}"


class Sheet:
    def __init__(self):
        self.cells = {}
        self.shapes = []
        self.merges = []

    def merge(self, ref):
        self.merges.append(ref)

    def text(self, cell, value):
        self.cells[split_cell(cell)] = value

    def shape(self, name, cell, width=2, height=1, text="", ellipse=False):
        col, row = split_cell(cell)
        self.shapes.append((name, col, row, col + width, row + height, text, ellipse))

    def sheet_xml(self):
        rows = {}
        for (col, row), value in self.cells.items():
            rows.setdefault(row, []).append((col, value))
        data = []
        for row in sorted(rows):
            cells = "".join(
                f'<c r="{cell_name(col, row)}" t="inlineStr"><is><t>{escape(value)}</t></is></c>'
                for col, value in sorted(rows[row]))
            data.append(f'<row r="{row + 1}">{cells}</row>')
        return (HEAD + '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                # Printed at the paper's width and broken by height only, as the official
                # forms are: without fitToPage a spreadsheet ignores the fitTo counts and
                # prints at 100 %, several pages across.
                '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
                '<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>'
                '<sheetFormatPr defaultRowHeight="13.5"/>'
                '<cols><col min="1" max="70" width="2.6" customWidth="1"/></cols>'
                f'<sheetData>{"".join(data)}</sheetData>'
                + (f'<mergeCells count="{len(self.merges)}">' + "".join(f'<mergeCell ref="{m}"/>' for m in self.merges)
                   + '</mergeCells>' if self.merges else '') +
                '<pageMargins left="0.4" right="0.4" top="0.4" bottom="0.4" header="0.2" footer="0.2"/>'
                '<pageSetup paperSize="9" orientation="portrait" fitToWidth="1" fitToHeight="0"/>'
                '<drawing r:id="rId1"/></worksheet>')

    def drawing_xml(self):
        parts = [HEAD, '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
                       'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">']
        for index, (name, col, row, col2, row2, text, ellipse) in enumerate(self.shapes, start=2):
            geometry = "ellipse" if ellipse else "rect"
            line = '<a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>' if ellipse else '<a:ln><a:noFill/></a:ln>'
            body = (f'<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="ja-JP" sz="900"/><a:t>{escape(text)}</a:t></a:r></a:p></xdr:txBody>'
                    if text else '<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang="ja-JP"/></a:p></xdr:txBody>')
            parts.append(
                f'<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>{col}</xdr:col><xdr:colOff>0</xdr:colOff>'
                f'<xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>{col2}</xdr:col>'
                f'<xdr:colOff>0</xdr:colOff><xdr:row>{row2}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
                f'<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="{index}" name="{escape(name)}"/>'
                f'<xdr:cNvSpPr txBox="1"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/></a:xfrm>'
                f'<a:prstGeom prst="{geometry}"><a:avLst/></a:prstGeom><a:noFill/>{line}</xdr:spPr>{body}</xdr:sp>'
                '<xdr:clientData/></xdr:twoCellAnchor>')
        parts.append('</xdr:wsDr>')
        return "".join(parts)


def write_workbook(path, sheet_name, sheet):
    parts = {
        "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>'
        '</Types>',
        "_rels/.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>',
        "xl/workbook.xml": HEAD + '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        f'<bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="{sheet_name}" sheetId="1" r:id="rId1"/></sheets>'
        '<calcPr calcId="0"/></workbook>',
        "xl/_rels/workbook.xml.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
        '</Relationships>',
        "xl/styles.xml": HEAD + '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<fonts count="1"><font><sz val="9"/><name val="IPAexGothic"/><family val="3"/></font></fonts>'
        '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
        '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
        '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
        '<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>'
        '<cellStyles count="1"><cellStyle name="標準" xfId="0" builtinId="0"/></cellStyles></styleSheet>',
        "xl/worksheets/sheet1.xml": sheet.sheet_xml(),
        "xl/worksheets/_rels/sheet1.xml.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="../drawings/drawing1.xml"/>'
        '</Relationships>',
        "xl/drawings/drawing1.xml": sheet.drawing_xml(),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            package.writestr(name, text.encode("utf-8"))


# --- What the writers need of a template ------------------------------------------------

ERAS = [("明治", "AO"), ("大正", "AQ"), ("昭和", "AR"), ("平成", "AT")]
LEVELS = ["自立", "要支援１", "要支援２", "要介護", "要介護１", "要介護２", "要介護３", "要介護４", "要介護５"]
QUALIFICATIONS = ["看護師", "保健師", "理学療法士", "作業療法士", "言語聴覚士"]
KIND_MARKS = ["○", "△", "×", "◎", "□", "レ", "◇"]


def recipient_block(sheet, row, kana_row=None):
    """Name, birth date, age and care level of the recipient from the given row."""
    if kana_row is not None:
        sheet.text(f"A{kana_row}", "フリガナ")
    sheet.text(f"A{row}", "利用者氏名")
    sheet.text(f"AK{row}", "生年月日")
    for era, column in ERAS:
        sheet.text(f"{column}{row}", era[0])
        sheet.shape(era, f"{column}{row}", width=1, text="", ellipse=True)
    sheet.text(f"BB{row}", "年")
    sheet.text(f"BF{row}", "月")
    sheet.text(f"BJ{row}", "日")
    sheet.text(f"BI{row + 1}", "年齢")
    sheet.text(f"BN{row + 1}", "歳")
    sheet.text(f"A{row + 2}", "要介護認定の状況")
    for index, level in enumerate(LEVELS):
        column = 8 + index * 6
        sheet.text(cell_name(column, row + 1), level)
        sheet.shape(level, cell_name(column, row + 1), width=5, ellipse=True)


def plan_sheet(layout, doui):
    s = Sheet()
    s.text("A1", "訪問看護計画書")
    recipient_block(s, 4, 3 if layout == "D" else None)
    s.text("A8", "住所")
    s.text("A10", "看護・リハビリテーションの目標")
    s.merge("A11:BO11")
    s.merge("H8:BO8")
    s.text("A12", "年月日")
    s.text("I12", "問題点・解決策")
    s.text("AV12", "評価")
    offset = {"A": 0, "B": 9, "C": 11, "D": 13}[layout]
    if layout != "A":
        s.text("A46", "衛生材料等")
        s.shape("有", "AE46", width=2, text="有", ellipse=True)
        s.shape("無", "AH46", width=2, text="無", ellipse=True)
    if layout in ("C", "D"):
        for index, name in enumerate(QUALIFICATIONS):
            s.shape(name, cell_name(30 + index * 7, 55 + offset - 11), width=6, text=name, ellipse=True)
        s.text(f"A{56 + offset - 11}", "作成者①")
        s.text(f"A{57 + offset - 11}", "作成者②")
    if layout == "D":
        s.text("A54", "訪問予定の職種")
    s.text("A" + str({"A": 45, "B": 54, "C": 54, "D": 56}[layout]), "備考")
    s.text(f"AI{47 + offset - 1}", "作成者")
    s.text(f"A{49 + offset}", "作成日")
    s.text(f"AC{50 + offset}" if doui else f"AC{51 + offset}", "事業所")
    s.text(f"AM{53 + offset}" if doui else f"AM{55 + offset}", "管理者氏名")
    s.text(f"A{51 + offset}" if doui else f"A{57 + offset}", "主治医")
    if doui:
        s.text(f"B{55 + offset}", "上記の訪問看護計画書について説明を受け、同意しました。")
        s.text(f"B{57 + offset}", "同意日")
        # The writer puts the user's era in front of the date in E.
        s.text(f"H{57 + offset}", "年　　月　　日")
        s.text(f"B{59 + offset}", "利用者氏名")
    return s


def report_sheet(layout, listed, marks, switch_d):
    s = Sheet()
    s.text("A1", "訪問看護報告書")
    recipient_block(s, 3, 3 if switch_d else None)
    s.text("A7", "住所")
    s.merge("H7:BO8")
    for first, last in ((24, 30), (31, 39), (40, 46)):
        s.merge(f"H{first}:BO{last}")
    s.text("A24", "病状の経過")
    s.text("A31", "看護・リハビリテーションの内容")
    s.text("A40", "家庭での介護の状況")
    for block in (1, 2):
        top = 10
        left = (block - 1) * 33
        s.shape(f"Month_{block}", cell_name(left + 2, top - 1), width=14)
        for cell in range(1, 43):
            row = top + (cell - 1) // 7
            column = left + 2 + ((cell - 1) % 7) * 4
            s.shape(f"Day{block}_{cell}", cell_name(column, row), width=2, text="00")
            if listed:
                for kind in range(1, marks + 1):
                    s.shape(f"DayKigou{block}_{cell}_{kind}", cell_name(column + 2, row), width=1,
                            text=KIND_MARKS[kind - 1])
            else:
                s.shape(f"DayKigou{block}_{cell}", cell_name(column + 2, row), width=1, text="○")
    if layout != "A":
        s.text("A47", "衛生材料等の名称")
        s.text("A48", "使用及び交換頻度")
        s.text("A49", "使用量")
        s.shape("有", "AE50", width=2, text="有", ellipse=True)
        s.shape("無", "AH50", width=2, text="無", ellipse=True)
    if layout == "C":
        for index, name in enumerate(QUALIFICATIONS):
            s.shape(name, cell_name(30 + index * 7, 63), width=6, text=name, ellipse=True)
    offset = {"A": 0, "B": 12, "C": 14}[layout]
    s.text(f"A{47 if layout == 'A' else 59}", "特記すべき事項")
    s.text(f"AI{52 + offset}", "作成者")
    s.text(f"A{54 + offset}", "作成日")
    s.text(f"AC{56 + offset}", "事業所")
    s.text(f"AM{60 + offset}", "管理者氏名")
    s.text(f"A{62 + offset}", "主治医")
    return s


ADDRESSEES = {"1": "市町村等宛", "2": "保健所長宛", "3": "学校宛", "4": "医療機関宛"}
DAILY_LIVING = ["移動", "排泄", "着替", "食事", "入浴", "整容"]
DAILY_LIVING_LEVELS = ["自立", "一部介助", "全面介助"]
LETTER_LEVELS = ["自立", "要支援１", "要支援２", "要介護１", "要介護２", "要介護３", "要介護４", "要介護５"]


def letter_sheet(addressee, newer):
    """The letter to the addressee; the writer fills the cells the labels leave free."""
    s = Sheet()
    s.text("A1", "訪問看護の情報提供書（" + ADDRESSEES[addressee].replace("宛", "") + "）")
    s.text("AX2", "作成日")
    s.text("A7", "情報提供先")
    if addressee == "4":
        s.text("A9", "入院・入所先")
    s.text("A14", "氏名")
    s.shape("性別_男", "AW14", width=2, text="男", ellipse=True)
    s.shape("性別_女", "AZ14", width=2, text="女", ellipse=True)
    s.text("A15", "生年月日")
    for index, era in enumerate(("明治", "大正", "昭和", "平成")):
        column = ("R", "T", "U", "W")[index]
        s.text(f"{column}15", era[0])
        s.shape("Birth" + era, f"{column}15", width=1, ellipse=True)
    s.text("AF15", "年")
    s.text("AJ15", "月")
    s.text("AN15", "日")
    s.text("AT15", "歳")
    s.text("A16", "住所")
    s.text("A18", "電話番号")
    s.text("A20", "主治医")
    s.text("A23", "主たる傷病名")
    if addressee != "3":
        s.text("A26", "要介護認定の状況")
        for index, level in enumerate(LETTER_LEVELS):
            s.shape(level, cell_name(8 + index * 6, 26), width=5, text=level, ellipse=True)
    if addressee == "1":
        for row, activity in enumerate(DAILY_LIVING, start=27):
            s.text(f"B{row + 1}", activity)
            for index, level in enumerate(DAILY_LIVING_LEVELS):
                s.shape(f"{activity}_{level}", cell_name(20 + index * 8, row), width=6, text=level, ellipse=True)
        s.text("AY32", "訪問日数")
        s.text("BH32", "訪問回数")
    elif addressee in ("2", "3"):
        s.text("AY34", "訪問日数")
    s.text("A52", "看護の内容等")
    return s


def letter_names():
    """The letter templates by addressee and layout: older layouts have none for schools
    and medical institutions."""
    names = {}
    for addressee in ADDRESSEES:
        for newer in (False, True):
            if not newer and addressee in ("3", "4"):
                continue
            name = "医_訪問看護の情報提供書（" + ADDRESSEES[addressee] + "）" + ("_H30" if newer else "") + ".zxt"
            names[name] = (addressee, newer)
    return names


# --- Names (as the plan model chooses them) ---------------------------------------------

PREFIX = {"1": "介", "2": "医", "3": "医精"}


def number(text):
    return int(text) if text.isdigit() else 0


def plan_version(care, y, n, e):
    ari = "_衛生あり" if e == "2" else ""
    nasi = "_衛生なし" if e == "1" else ""
    if y == "2":
        return "_H24"
    if care:
        if n >= 5:
            return "_H30" + ari
        if n >= 3:
            return "_H26" + ari if ari else "_H24"
        return ""
    if n >= 8:
        return "_R02" + nasi
    if n >= 7:
        return "_H30" + nasi
    if n >= 3:
        return "_H26" + nasi
    return ""


def report_version(care, y, n, e):
    ari = "_衛生あり" if e == "2" else ""
    nasi = "_衛生なし" if e == "1" else ""
    if y == "2":
        return "_H24"
    if y == "3":
        return "_H26" + (ari if care else nasi)
    if care:
        if n >= 5:
            return "_H30" + ari
        if n >= 4:
            return "_H26" + ari
        return ""
    if n >= 8:
        return "_R02" + nasi
    if n >= 7:
        return "_H30_2" + nasi
    if n >= 4:
        return "_H30" + nasi
    return ""


def flags(kind, n, e):
    care = kind == "1"
    b = (n >= 3 and (not care or e == "2")) or (n >= 5 and care)
    c = b and ((n >= 5 and care) or n >= 7)
    d = not care and n >= 8
    return b, c, d


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "訪問看護")
    os.makedirs(out, exist_ok=True)
    written = {}
    for kind in ("1", "2", "3"):
        care = kind == "1"
        for y in ("", "2", "3", "4", "5", "6", "7", "8"):
            n = number(y)
            for e in ("1", "2"):
                b, c, d = flags(kind, n, e)
                layout = "A" if not b else "D" if d else "C" if c else "B"
                for doui in (False, True):
                    name = PREFIX[kind] + "_訪問看護計画書" + ("_同意" if doui else "") + plan_version(care, y, n, e) + ".zxt"
                    written.setdefault(name, lambda layout=layout, doui=doui: plan_sheet(layout, doui))
                report_layout = "C" if c else "B" if b else "A"
                listed = n >= 3
                marks = 7 if (d and not care) else (6 if not care else 7) if c else 6
                name = PREFIX[kind] + "_訪問看護報告書" + report_version(care, y, n, e) + ".zxt"
                written.setdefault(name, lambda l=report_layout, li=listed, m=marks, sd=d: report_sheet(l, li, m, sd))
    for name, (addressee, newer) in letter_names().items():
        written[name] = lambda a=addressee, n=newer: letter_sheet(a, n)
    for name, make in sorted(written.items()):
        write_workbook(os.path.join(out, name), "01", make())
    print(f"{len(written)} templates in {out}")


if __name__ == "__main__":
    main()
