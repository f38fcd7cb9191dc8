#!/usr/bin/env python3
"""Writes the care-cost statement templates (訪問看護療養費明細書*.zxt, an .xlsx
workbook each) of resources/templates/訪問看護/: the layout before April 2012, the
2012 layout of its three periods (April 2012, April 2014 and April 2018 on, the 2016
file with the 2014 cells) and the copy statements that go with a separately claimed
public expense. Each holds the printed labels of the statement, the cells its writer
fills, the 42 day boxes "Day1_1" ... "Day1_42" of the visit calendar and the hidden
text boxes the writer shows ("訪問終了_他内容", "死亡場所_他内容", "減額割合").

    scripts/make-nursing-claim-templates.py [OUTPUT_FOLDER]
"""
import importlib.util
import os
import sys
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("plan_templates", os.path.join(HERE, "make-nursing-plan-templates.py"))
plan_templates = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(plan_templates)
split_cell = plan_templates.split_cell
cell_name = plan_templates.cell_name
HEAD = plan_templates.HEAD

DAY_FONT = "ＭＳ Ｐ明朝"
ROW_HEIGHT = 10.5
COLUMN_WIDTH = 2.4


class StatementSheet(plan_templates.Sheet):
    """A sheet whose labels never take a cell the writer fills, with positioned
    text boxes (hidden or shown, in a given font)."""

    def __init__(self, filled):
        super().__init__()
        self.filled = set(filled)
        self.boxes = []
        self.wrapped = []
        self.shrunk = []
        self.last_column = 48

    def wrap(self, ref):
        """A merged range whose first cell's text wraps in its lines, from the top."""
        self.merge(ref)
        self.wrapped.append(split_cell(ref.split(":")[0]))

    def shrink(self, ref):
        """A merged range whose first cell's text is made smaller until it fits, so that a
        long text never runs under the filled cell beside it."""
        self.merge(ref)
        self.shrunk.append(split_cell(ref.split(":")[0]))

    def label(self, cell, value):
        if cell not in self.filled:
            self.text(cell, value)

    def box(self, name, cell, columns, rows, text="", hidden=False, font=None, size=9):
        col, row = split_cell(cell)
        self.boxes.append((name, col, row, col + columns, row + rows, text, hidden, font, size))

    def sheet_xml(self):
        text = super().sheet_xml()
        # The wrapping and the shrinking cells, empty and styled, into their rows.
        for col, row, style in [(c, r, 1) for c, r in self.wrapped] + [(c, r, 2) for c, r in self.shrunk]:
            styled = f'<c r="{cell_name(col, row)}" s="{style}"/>'
            marker = f'<row r="{row + 1}">'
            if marker in text:
                head, rest = text.split(marker, 1)
                cells, tail = rest.split('</row>', 1)
                text = head + marker + cells + styled + '</row>' + tail
            else:
                rows = [int(r) for r in __import__("re").findall(r'<row r="(\d+)">', text)]
                later = [r for r in rows if r > row + 1]
                new_row = f'<row r="{row + 1}">{styled}</row>'
                if later:
                    text = text.replace(f'<row r="{min(later)}">', new_row + f'<row r="{min(later)}">', 1)
                else:
                    text = text.replace('</sheetData>', new_row + '</sheetData>', 1)
        text = text.replace('<sheetFormatPr defaultRowHeight="13.5"/>',
                            f'<sheetFormatPr defaultRowHeight="{ROW_HEIGHT}" customHeight="1"/>')
        text = text.replace('<col min="1" max="70" width="2.6" customWidth="1"/>',
                            f'<col min="1" max="{self.last_column}" width="{COLUMN_WIDTH}" customWidth="1"/>')
        text = text.replace('fitToWidth="1" fitToHeight="0"', 'fitToWidth="1" fitToHeight="1"')
        return text

    def drawing_xml(self):
        parts = [HEAD, '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
                       'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">']
        for index, (name, col, row, col2, row2, text, hidden, font, size) in enumerate(self.boxes, start=2):
            faces = f'<a:latin typeface="{escape(font)}"/><a:ea typeface="{escape(font)}"/>' if font else ''
            run = f'<a:rPr lang="ja-JP" sz="{size * 100}">{faces}</a:rPr>'
            paragraph = (f'<a:p><a:r>{run}<a:t>{escape(text)}</a:t></a:r></a:p>' if text
                         else f'<a:p><a:endParaRPr lang="ja-JP" sz="{size * 100}">{faces}</a:endParaRPr></a:p>')
            hidden_attr = ' hidden="1"' if hidden else ''
            parts.append(
                f'<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>{col}</xdr:col><xdr:colOff>0</xdr:colOff>'
                f'<xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>{col2}</xdr:col>'
                f'<xdr:colOff>0</xdr:colOff><xdr:row>{row2}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
                f'<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="{index}" name="{escape(name)}"{hidden_attr}/>'
                f'<xdr:cNvSpPr txBox="1"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/></a:xfrm>'
                f'<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></xdr:spPr>'
                f'<xdr:txBody><a:bodyPr wrap="none" lIns="0" tIns="0" rIns="0" bIns="0"/><a:lstStyle/>{paragraph}</xdr:txBody></xdr:sp>'
                '<xdr:clientData/></xdr:twoCellAnchor>')
        parts.append('</xdr:wsDr>')
        return "".join(parts)


WRAP_STYLE = ('<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
              '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">'
              '<alignment vertical="top" wrapText="1"/></xf>'
              '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" applyAlignment="1">'
              '<alignment shrinkToFit="1"/></xf></cellXfs>')


def write_statement(path, sheet):
    """The workbook of the plan templates' writer, with the wrapping cell style added."""
    plan_templates.write_workbook(path, "明細書", sheet)
    with zipfile.ZipFile(path) as package:
        parts = {name: package.read(name) for name in package.namelist()}
    styles = parts["xl/styles.xml"].decode("utf-8")
    styles = styles.replace('<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>',
                            WRAP_STYLE)
    parts["xl/styles.xml"] = styles.encode("utf-8")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, data in parts.items():
            package.writestr(name, data)


def columns(first, count, step=1):
    col, row = split_cell(first)
    return [cell_name(col + i * step, row) for i in range(count)]


def digits(row, first_col, count):
    return [cell_name(first_col - 1 + i, row - 1) for i in range(count)]


# --- The cells each layout fills ---------------------------------------------------------
# Period "0" is the layout before April 2012; "A", "B" and "C" the 2012 layout's periods.

def pick(period, a, b, c, base=None):
    return {"0": base if base is not None else a, "A": a, "B": b, "C": c}[period]


def statement_cells(period):
    p = lambda a, b, c, base=None: pick(period, a, b, c, base)
    cells = {
        "heading": "M5", "todofuken": "R5", "station": "U5",
        "kind1": p("AI4", "AK4", "AK4"), "kind2": p("AM4", "AO4", "AO4"), "person": p("AQ4", "AS4", "AS4"),
        "kigo": p("AG10", "AI10", "AI10"), "ratio": p("AR7", "AT7", "AT7"),
        "provider": p("Z15", "AB15", "AB15"), "name": "E15",
        "sex": p("E17", "E16", "E16"), "era": p("I17", "I16", "I16"),
        "year": p("K17", "K16", "K16"), "month": p("M17", "M16", "M16"), "day": p("O17", "O16", "O16"),
        "tokki": "Q16", "syokumu": "H18",
        "sinsin": p("D20", "D20", "E26"), "syobyo": p("D24", "D24", "E20"),
        "homon_start": p("Y21", "Z21", "AB24", "Y21"), "homon_end": p("Y24", "Z24", "AB25", "Y24"),
        "end_time": p("AI24", "AK24", "AL25", "AI24"),
        "days_hoken": p("AQ20", "AS20", "AS20", "AQ20"), "days_kohi1": p("AQ22", "AS22", "AS22", "AQ22"),
        "days_kohi2": p("AQ24", "AS24", "AS24", "AQ24"),
    }
    if period == "0":
        cells.update({
            "siji1_start": "F31", "siji1_end": "N31", "siji2_start": "F32", "siji2_end": "N32",
            "tokubetu1_start": "F34", "tokubetu1_end": "N34", "tokubetu2_start": "F35", "tokubetu2_end": "N35",
            "sibo_date": "Y28", "sibo_time": "AJ28", "iryokikan": "AE32", "syujii": "Z34",
            "hokoku": "Y59", "jyoho": "AB60", "sityoson": "AF64", "tokkijiko": "W66",
            "seikyu_hoken": "D73", "seikyu_kohi1": "D76", "seikyu_kohi2": "D78",
            "futan_hoken": "W73", "futan_kohi1": "W76", "futan_kohi2": "W78", "biko": "AJ77",
        })
    else:
        cells.update({
            "visit_address": p(None, "E17", "E17"),
            "siji": p("G30", "H30", "I30"), "tokubetu": p("G31", "H31", "I31"),
            "sibo_date": p("Z28", "AB28", "AB28"), "sibo_ampm": p("AH28", "AJ28", "AJ28"),
            "sibo_time": p("AJ28", "AL28", "AL28"),
            "iryokikan": p("AF30", "Z31", "X21"), "syujii": p("AA31", "Z33", "X23"),
            "hokoku": p("Y76", "I85", "I87"), "tokkijiko": p("W83", "W91", "W89"),
            "seikyu_hoken": p("D89", "D99", "D100"), "seikyu_kohi1": p("D91", "D101", "D102"),
            "seikyu_kohi2": p("D93", "D103", "D104"),
            "futan_hoken": p("Y88", "AA98", "AA99"), "futan_kohi1": p("W91", "W101", "W102"),
            "futan_kohi2": p("W93", "W103", "W104"), "biko": p("AJ92", "AL102", "AL103"),
            "copy_futan": p("AM92", "AM102", "AM103"),
        })
        if period in ("B", "C"):
            cells.update({"seisin": p(None, "H32", "I32"), "seisin_tokubetu": p(None, "H33", "I33")})
        if period in ("A", "B"):
            cells.update({"jyoho": p("AB77", "H86", None), "sityoson": p("AG80", "B89", None)})
        else:
            cells.update({"codes": "H24", "sityoson": "I88", "gakkou": "I89", "kikan": "I90"})
    return {key: value for key, value in cells.items() if value}


def filled_cells(period, cells):
    filled = set(cells.values())
    filled.update(columns("AA7" if period in ("0", "A") else "AC7", 8, 2))
    for row in (10, 12):
        filled.update(digits(row, 5, 8) + digits(row, 15, 7))
    if period != "0":
        row = {"A": 92, "B": 102, "C": 103}[period]
        filled.update(digits(row, 6, 8) + digits(row, 17, 7))
    # Detail rows: every cell from the first unit-price column to the public expense,
    # in both blocks, over the rows the layouts use.
    left = ("I", "S") if period == "0" else ("H", "T")
    right = ("Y", "AQ") if period in ("0", "A") else ("AH", "AS")
    first, last = {"0": (37, 71), "A": (31, 87), "B": (31, 89), "C": (31, 90)}[period]
    for row in range(first, last + 1):
        for span in (left, right):
            c1, _ = split_cell(span[0] + "1")
            c2, _ = split_cell(span[1] + "1")
            filled.update(cell_name(col, row - 1) for col in range(c1, c2 + 1))
    return filled


TITLE = "訪問看護療養費明細書"


def statement_sheet(period, copy=False):
    cells = statement_cells(period)
    s = StatementSheet(filled_cells(period, cells))
    s.label("A1", TITLE + ("（複写）" if copy else ""))
    s.label("A4", "訪問看護ステーション")
    # The prefecture and station boxes are named above them, so that the month heading
    # has the cells up to the prefecture number.
    s.label("R4", "県")
    s.label("U4", "ｺｰﾄﾞ")
    s.shrink("M5:Q5")
    s.label(cells["kind1"][:-1] + "3", "保険種類")
    s.label("X7", "保険者番号")
    s.label(cells["ratio"].replace("7", "6"), "給付割合")
    s.label("AB10" if period in ("0", "A") else "AD10", "記号・番号")
    s.label("A10", "公費①")
    s.label("A12", "公費②")
    s.label("A15", "氏名")
    s.label("A17" if period == "0" else "A16", "生年月日")
    s.label("A18", "職務上")
    s.label("X15", "事業所")
    s.label("A20" if period != "C" else "A26", "心身の状態")
    s.label("A24" if period != "C" else "A20", "主傷病")
    if period == "C":
        s.label("A24", "疾病ｺｰﾄﾞ")
    s.label(cells["days_hoken"][:-2] + "19", "実日数")
    s.label("A30", "指示期間")
    s.label("A31", "特別指示")
    s.label(cells["tokkijiko"][:-2] + str(int(cells["tokkijiko"][-2:]) - 1), "特記事項")
    s.label("A" + cells["seikyu_hoken"][1:], "保険")
    s.label("A" + cells["seikyu_kohi1"][1:], "公費①")
    s.label("A" + cells["seikyu_kohi2"][1:], "公費②")
    # Texts of several lines.
    if period in ("0", "A"):
        s.wrap("Z15:AT17")
    else:
        s.wrap("AB15:AT17")
    if period == "C":
        s.wrap("E20:W22")
        s.wrap("E26:W28")
    else:
        s.wrap("D20:X23")
        s.wrap("D24:X27")
    s.wrap("Q16:X16")
    tokki = cells["tokkijiko"]
    tokki_row = int(tokki[1:])
    s.wrap(f"{tokki}:AT{tokki_row + (4 if period == 'A' else 6)}")
    # The visit calendar: six weeks of seven day boxes below the form.
    top = {"0": 82, "A": 96, "B": 106, "C": 107}[period]
    s.label(f"A{top}", "訪問日")
    for week, weekday in enumerate("日月火水木金土"):
        s.label(cell_name(4 + week * 4, top - 1), weekday)
    for number in range(1, 43):
        row = top + 1 + (number - 1) // 7 * 2
        column = 4 + ((number - 1) % 7) * 4
        s.box(f"Day1_{number}", cell_name(column, row - 1), 3, 1, text="00", font=DAY_FONT)
    end_state = {"0": "AJ27", "A": "AJ27", "B": "AL27", "C": "AL27"}[period]
    s.box("訪問終了_他内容", end_state, 10, 1, hidden=True)
    place = {"0": "AN30", "A": "AO29", "B": "AQ29", "C": "AQ29"}[period]
    s.box("死亡場所_他内容", place, 6, 1, hidden=True)
    reduction = {"0": "AE75", "A": "AF90", "B": "AF100", "C": "AF101"}[period]
    s.box("減額割合", reduction, 4, 1, hidden=True)
    return s


STATEMENTS = {
    TITLE + ".zxt": ("0", False),
    TITLE + "_H24.zxt": ("A", False),
    TITLE + "_H26.zxt": ("B", False),
    TITLE + "_H28.zxt": ("B", False),
    TITLE + "_H30.zxt": ("C", False),
    TITLE + "_H24_福岡_複レ.zxt": ("A", True),
    TITLE + "_H26_福岡_複レ.zxt": ("B", True),
    TITLE + "_H30_福岡_複レ.zxt": ("C", True),
}


# --- The 2020 statement ------------------------------------------------------------------

def r02_cells():
    """Every cell the 2020 writer fills, so that no label takes one."""
    cells = {"M5", "R5", "U5", "AK10", "AZ10", "BA8", "E15", "N16", "P16", "R16", "T16", "E17", "E26", "E20",
             "E21", "E22", "H24", "AC20", "AN20", "AC21", "AN21", "AC22", "AN22", "AC23", "AN23", "H31", "H32",
             "R32", "H35", "Q35", "AH13", "AH17", "AH18", "AY18", "H112", "J114", "M114", "H113", "U114", "H115",
             "AX61", "AX66", "AX72", "AX76", "AX81", "AX83", "AZ84", "AX85", "AZ20", "AZ22", "BC22", "AZ87",
             "AZ89", "AZ91", "AZ99", "AZ103", "AZ105", "AU109", "AX114", "I98", "L98", "O98", "Q98", "T98"}
    cells.update(columns("AG7", 8, 2))
    for row in (10, 12):
        cells.update(digits(row, 6, 8) + digits(row, 18, 7))
    cells.update(digits(109, 6, 8) + digits(109, 17, 7))
    for row in range(28, 59):
        cells.update(f"{c}{row}" for c in ("AY", "AZ", "BA", "BB", "BC", "BD"))
    for row in range(38, 112):
        cells.update(f"{c}{row}" for c in ("L", "O", "Q", "T"))
    for row in range(25, 116):
        cells.update(f"{c}{row}" for c in ("AI", "AN", "AP", "AT"))
    return cells


def r02_sheet(copy=False):
    s = StatementSheet(r02_cells())
    s.last_column = 60
    s.label("A1", TITLE + ("（複写）" if copy else "") + "（令和２年４月以降）")
    for cell, text in (("AL3", "社保"), ("AL5", "公費"), ("AP3", "後期"), ("AP5", "退職"), ("AT3", "単独"),
                       ("AT4", "２併"), ("AT5", "３併"), ("AX3", "本人"), ("AX4", "六歳"), ("AX5", "家族"),
                       ("BA3", "高齢一"), ("BA5", "高齢７"), ("AE7", "保険者番号"), ("AW7", "10"), ("AY7", "9"),
                       ("BA7", "8"), ("AW8", "7"), ("A10", "公費①"), ("A12", "公費②"), ("AH10", "記号・番号"),
                       ("A15", "氏名"), ("A16", "性別・生年月日"), ("A17", "住所"), ("A18", "職務上の事由"),
                       ("A20", "主たる傷病名"), ("A23", "基準告示"), ("A24", "疾病ｺｰﾄﾞ"), ("A26", "心身の状態"),
                       ("Y20", "指示期間"), ("Y21", "特別指示"), ("Y22", "精神指示"), ("Y23", "精神特別"),
                       ("AV20", "実日数"), ("AV22", "公費"), ("A31", "訪問開始"), ("A32", "訪問終了"),
                       ("A33", "終了の状況"), ("A35", "死亡"), ("A36", "死亡場所"), ("AD17", "医療機関"),
                       ("AD18", "主治医"), ("AX27", "訪問日"), ("A38", "基本療養費"), ("A98", "管理療養費"),
                       ("AE25", "加算等"), ("AV60", "特記"), ("AV87", "請求"), ("AV99", "負担金額"),
                       ("A112", "情報提供"), ("AV114", "備考")):
        s.label(cell, text)
    for day in range(1, 32):
        s.label(f"AX{27 + day}", str(day))
    # The month heading ends before the prefecture number at R5.
    s.shrink("M5:Q5")
    s.box("訪問終了_他内容", "L34", 10, 1, hidden=True)
    s.box("死亡場所_他内容", "R36", 8, 1, hidden=True)
    s.box("減額割合", "BA101", 4, 1, hidden=True)
    return s


# --- Claim forms, summary sheets and the welfare form ----------------------------------------

FORM_TITLE = "訪問看護療養費請求書"


def form_sheet(title, captions, shapes=(), filled=(), last_column=100, edge="AH2"):
    """A form with its title, printed captions and the named shapes its writer shows
    or hides (shown unless the writer hides them); the mark at the edge cell keeps the
    printed width beyond the last column the writer fills."""
    s = StatementSheet(filled)
    s.last_column = last_column
    s.label("A1" if "A1" not in filled else "A60", title)
    s.label(edge, "様式")
    for cell, text in captions:
        s.label(cell, text)
    for name, cell in shapes:
        s.box(name, cell, 2, 1, text="■")
    return s


FORM2_SHAPES = ["shpIppanTeisyotokuS", "shpIppanTeisyotokuK", "shpIppan7wariS", "shpIppan7wariK", "shpIppan6saiS",
                "shpIppan6saiK", "shpTaisyokuHonninS", "shpTaisyokuHonninK", "shpTaisyokuHifuyoS", "shpTaisyokuHifuyoK",
                "shpTaisyo6saiS", "shpTaisyo6saiK", "shpTaisyokuHonninTitle", "shpTaisyokuHifuyoTitle",
                "shpTaisyo6saiTitle"]
FORM3_SHAPES = ["shp9wariS", "shp9wariK", "shp7wariS", "shp7wariK", "shp9wariTitle", "shp7wariTitle"]


def form_templates():
    rows1 = [(f"A{r}", text) for r, text in ((11, "医保"), (22, "医保・公費"), (31, "公費"), (43, "後期"),
                                              (52, "後期・公費"), (72, "公費 10"), (82, "公費 20"), (92, "公費 30"))]
    head = [("T4", "県"), ("R5", "所在地"), ("R6", "名称"), ("R7", "電話"), ("R9", "開設者"), ("A9", "請求日")]
    general2 = [(f"A{12 + 2 * i}", f"区分{10 * (i + 1)}") for i in range(7)] + [("A30", "公費")]
    general3 = [("A12", "後期"), ("A14", "後期・公費"), ("A21", "公費")]
    aichi2 = [(f"A{r}", f"区分{10 * (i + 1)}") for i, r in enumerate((35, 41, 47, 53, 59, 65, 71))] + [("A86", "公費件数")]
    aichi3 = [("A38", "後期"), ("A44", "後期・公費"), ("A59", "公費件数")]
    nagasaki2 = [(f"B{13 + 2 * i}", f"区分{10 * (i + 1)}") for i in range(7)]
    nagasaki3 = [("B14", "後期"), ("B16", "後期・公費")]
    shapes2 = [(name, f"{chr(66 + (i % 5) * 3)}{40 + i // 5 * 2}") for i, name in enumerate(FORM2_SHAPES)]
    shapes3 = [(name, f"{chr(66 + (i % 3) * 3)}{40 + i // 3 * 2}") for i, name in enumerate(FORM3_SHAPES)]
    forms = {}
    for suffix in ("", "_H24"):
        forms[f"{FORM_TITLE}1{suffix}.zxt"] = form_sheet(FORM_TITLE + "（社保）", head + rows1)
        forms[f"{FORM_TITLE}2{suffix}.zxt"] = form_sheet(FORM_TITLE + "（国保）", head + general2, shapes2, edge="AF2")
        forms[f"{FORM_TITLE}3{suffix}.zxt"] = form_sheet(FORM_TITLE + "（後期高齢）", head + general3, shapes3, edge="AF2")
    forms[f"{FORM_TITLE}2_愛知.zxt"] = form_sheet(FORM_TITLE + "（国保・愛知）", aichi2, filled={"A1"}, edge="CQ2")
    forms[f"{FORM_TITLE}3_愛知.zxt"] = form_sheet(FORM_TITLE + "（後期・愛知）", aichi3, filled={"A1"}, edge="BO2")
    forms[f"{FORM_TITLE}2_長崎.zxt"] = form_sheet(FORM_TITLE + "（国保・長崎）", nagasaki2, filled={"A1"}, edge="AB2")
    forms[f"{FORM_TITLE}3_長崎.zxt"] = form_sheet(FORM_TITLE + "（後期・長崎）", nagasaki3, filled={"A1"}, edge="AB2")
    forms["訪問看護療養費総括票_福岡.zxt"] = form_sheet(
        "訪問看護療養費総括票（福岡）", [("A6", "国保"), ("AP6", "後期"), ("AX34", "公費")], filled={"A1"}, edge="BI2")
    forms["訪問看護療養費総括票_愛知.zxt"] = form_sheet(
        "訪問看護療養費総括票（愛知）", [("A6", "保険者"), ("E6", "一般"), ("H6", "退職"), ("O6", "公費"),
                                        ("H44", "公費件数")], filled={"A1"}, edge="T2")
    forms["訪問看護療養費総括表_長崎.zxt"] = form_sheet(
        "訪問看護療養費総括表（長崎）", [("A17", "県内"), ("A20", "県外"), ("D16", "国保"), ("L16", "後期"),
                                        ("W15", "国保件数"), ("W18", "後期件数")], filled={"A1"}, edge="AH2")
    forms["乳障親訪問看護療養費請求書_福岡.zxt"] = form_sheet(
        "乳障親訪問看護療養費請求書（福岡）", [("A20", "乳幼児"), ("A31", "障害者"), ("A42", "ひとり親"),
                                             ("A7", "保険者")], filled={"A1"}, edge="AA2")
    return forms


def main():
    root = os.path.dirname(HERE)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "訪問看護")
    os.makedirs(out, exist_ok=True)
    for name, (period, copy) in STATEMENTS.items():
        write_statement(os.path.join(out, name), statement_sheet(period, copy))
    write_statement(os.path.join(out, TITLE + "_R02.zxt"), r02_sheet())
    write_statement(os.path.join(out, TITLE + "_R02_福岡_複レ.zxt"), r02_sheet(copy=True))
    forms = form_templates()
    for name, sheet in forms.items():
        write_statement(os.path.join(out, name), sheet)
    print(f"{len(STATEMENTS) + 2 + len(forms)} templates in {out}")


if __name__ == "__main__":
    main()
