#!/usr/bin/env python3
"""Writes the two rehabilitation plan templates (.zxt, an .xlsx workbook) of
resources/templates/日常業務支援/: the older layout's
"リハビリテーション計画書（アセスメント）.zxt" and the H30.04 layout's
"リハビリテーション計画書_H3004.zxt". Each has three sheets: the plan's first page,
its second page and the sheet of codes and flags. Every input cell is addressed by a
defined name (the prefix below followed by the key the writer uses); the choice marks
are named text boxes, hidden until the writer shows the chosen one. Each printed sheet fits one A4 page.

    scripts/make-rehab-plan-templates.py [OUTPUT_FOLDER]
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
PREFIX = "\\\\ZX\\通所リハビリ\\通所リハ計画書アセス\\"
COLUMNS = 24  # the grid every sheet is laid out on

# Cell styles (indexes into cellXfs below).
PLAIN, LABEL, VALUE, TITLE, HEADING = 0, 1, 2, 3, 4


def cell_name(col, row):
    letters = ""
    col += 1
    while col:
        col, rest = divmod(col - 1, 26)
        letters = chr(65 + rest) + letters
    return f"{letters}{row + 1}"


def absolute(col, row):
    name = cell_name(col, row)
    letters = "".join(ch for ch in name if ch.isalpha())
    return f"${letters}${row + 1}"


class Sheet:
    """A sheet built row by row on the grid: labels, named value cells, marks."""

    def __init__(self, name, title):
        self.name = name
        self.cells = {}      # (col, row) -> (text, style)
        self.merges = []
        self.heights = {}
        self.names = []      # (key, col, row)
        self.shapes = []     # (name, col, row, width, text)
        self.row = 0
        self.put(0, self.row, title, TITLE, COLUMNS)
        self.heights[self.row] = 24
        self.row += 1

    def put(self, col, row, text, style, span=1):
        self.cells[(col, row)] = (text, style)
        for extra in range(1, span):
            self.cells.setdefault((col + extra, row), ("", style))
        if span > 1:
            self.merges.append(f"{cell_name(col, row)}:{cell_name(col + span - 1, row)}")

    def heading(self, text):
        self.put(0, self.row, text, HEADING, COLUMNS)
        self.row += 1

    def value(self, col, row, key, span, style=VALUE):
        self.put(col, row, "", style, span)
        self.names.append((key, col, row))

    def fields(self, pairs, label_span=4, lines=1, per_row=None):
        """Label and value cells, as many pairs to a row as fit (or per_row)."""
        if per_row is None:
            per_row = COLUMNS // (label_span + 8) if lines == 1 else 1
        value_span = COLUMNS // per_row - label_span
        for start in range(0, len(pairs), per_row):
            for index, (label, key) in enumerate(pairs[start:start + per_row]):
                col = index * (label_span + value_span)
                self.put(col, self.row, label, LABEL, label_span)
                self.value(col + label_span, self.row, key, value_span)
            self.heights[self.row] = 14 * lines
            self.row += 1

    def memos(self, pairs, lines=3):
        self.fields(pairs, label_span=6, lines=lines)

    def table(self, header, rows):
        """A table: a header row of (text, span) and rows of (label, [(key, span)...])."""
        col = 0
        for text, span in header:
            self.put(col, self.row, text, LABEL, span)
            col += span
        self.row += 1
        for label, keys in rows:
            span = header[0][1]
            if isinstance(label, tuple):  # a row headed by a named cell
                self.value(0, self.row, label[1], span)
            else:
                self.put(0, self.row, label, LABEL, span)
            col = span
            for (key, width) in keys:
                if key:
                    self.value(col, self.row, key, width)
                else:
                    self.put(col, self.row, "", VALUE, width)
                col += width
            self.row += 1

    def marks(self, label, choices, label_span=6):
        """A row of choices, each a named text box shown when it is the one chosen."""
        self.put(0, self.row, label, LABEL, label_span)
        self.put(label_span, self.row, "", VALUE, COLUMNS - label_span)
        width = max(1, (COLUMNS - label_span) // max(1, len(choices)))
        for index, (name, text) in enumerate(choices):
            self.shapes.append((name, label_span + index * width, self.row, width, text))
        self.row += 1

    def sheet_xml(self, selected):
        rows = {}
        for (col, row), (text, style) in self.cells.items():
            rows.setdefault(row, []).append((col, text, style))
        data = []
        for row in sorted(set(rows) | set(self.heights)):
            cells = []
            for col, text, style in sorted(rows.get(row, [])):
                if text:
                    cells.append(f'<c r="{cell_name(col, row)}" s="{style}" t="inlineStr"><is><t>{escape(text)}</t></is></c>')
                else:
                    cells.append(f'<c r="{cell_name(col, row)}" s="{style}"/>')
            height = self.heights.get(row)
            attrs = f' ht="{height}" customHeight="1"' if height else ''
            data.append(f'<row r="{row + 1}"{attrs}>{"".join(cells)}</row>')
        merges = (f'<mergeCells count="{len(self.merges)}">' + "".join(f'<mergeCell ref="{m}"/>' for m in self.merges)
                  + '</mergeCells>') if self.merges else ''
        drawing = '<drawing r:id="rId1"/>' if self.shapes else ''
        tab = 'tabSelected="1" ' if selected else ''
        return (HEAD + '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>'
                f'<sheetViews><sheetView {tab}workbookViewId="0"/></sheetViews>'
                '<sheetFormatPr defaultRowHeight="14"/>'
                f'<cols><col min="1" max="{COLUMNS}" width="4.2" customWidth="1"/></cols>'
                f'<sheetData>{"".join(data)}</sheetData>{merges}'
                '<pageMargins left="0.4" right="0.4" top="0.4" bottom="0.4" header="0.2" footer="0.2"/>'
                '<pageSetup paperSize="9" orientation="portrait" fitToWidth="1" fitToHeight="1"/>'
                f'{drawing}</worksheet>')

    def drawing_xml(self):
        parts = [HEAD, '<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
                       'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">']
        for index, (name, col, row, width, text) in enumerate(self.shapes, start=2):
            parts.append(
                f'<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>{col}</xdr:col><xdr:colOff>0</xdr:colOff>'
                f'<xdr:row>{row}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>{col + width}</xdr:col>'
                f'<xdr:colOff>0</xdr:colOff><xdr:row>{row + 1}</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
                f'<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="{index}" name={quoteattr(name)} hidden="1"/>'
                '<xdr:cNvSpPr txBox="1"/></xdr:nvSpPr><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/></a:xfrm>'
                '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></xdr:spPr>'
                f'<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="ja-JP" sz="900"/><a:t>{escape(text)}</a:t>'
                '</a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>')
        parts.append('</xdr:wsDr>')
        return "".join(parts)


STYLES = (HEAD + '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<fonts count="3"><font><sz val="9"/><name val="IPAexGothic"/><family val="3"/></font>'
          '<font><b/><sz val="14"/><name val="IPAexGothic"/><family val="3"/></font>'
          '<font><b/><sz val="10"/><name val="IPAexGothic"/><family val="3"/></font></fonts>'
          '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
          '<fill><patternFill patternType="solid"><fgColor rgb="FFE8E8E8"/><bgColor indexed="64"/></patternFill></fill></fills>'
          '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
          '<border><left style="thin"><color auto="1"/></left><right style="thin"><color auto="1"/></right>'
          '<top style="thin"><color auto="1"/></top><bottom style="thin"><color auto="1"/></bottom><diagonal/></border></borders>'
          '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
          '<cellXfs count="5">'
          '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
          '<xf numFmtId="0" fontId="0" fillId="2" borderId="1" xfId="0" applyFill="1" applyBorder="1" applyAlignment="1">'
          '<alignment vertical="center" wrapText="1"/></xf>'
          '<xf numFmtId="49" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1" applyAlignment="1">'
          '<alignment vertical="top" wrapText="1"/></xf>'
          '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1" applyAlignment="1">'
          '<alignment horizontal="center" vertical="center"/></xf>'
          '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
          '</cellXfs><cellStyles count="1"><cellStyle name="標準" xfId="0" builtinId="0"/></cellStyles></styleSheet>')


def write_workbook(path, sheets):
    types = ['<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>',
             '<Default Extension="xml" ContentType="application/xml"/>',
             '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>',
             '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>']
    relations = []
    entries = []
    names = []
    parts = {}
    for number, sheet in enumerate(sheets, start=1):
        types.append(f'<Override PartName="/xl/worksheets/sheet{number}.xml" '
                     'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
        relations.append(f'<Relationship Id="rId{number}" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                         f'relationships/worksheet" Target="worksheets/sheet{number}.xml"/>')
        entries.append(f'<sheet name="{escape(sheet.name)}" sheetId="{number}" r:id="rId{number}"/>')
        for key, col, row in sheet.names:
            names.append((PREFIX + key, f"'{sheet.name}'!{absolute(col, row)}"))
        parts[f"xl/worksheets/sheet{number}.xml"] = sheet.sheet_xml(number == 1)
        if sheet.shapes:
            types.append(f'<Override PartName="/xl/drawings/drawing{number}.xml" '
                         'ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>')
            parts[f"xl/worksheets/_rels/sheet{number}.xml.rels"] = (
                HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" '
                f'Target="../drawings/drawing{number}.xml"/></Relationships>')
            parts[f"xl/drawings/drawing{number}.xml"] = sheet.drawing_xml()
    keys = [key for key, _ in names]
    assert len(keys) == len(set(keys)), "a key is named twice"
    relations.append(f'<Relationship Id="rId{len(sheets) + 1}" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                     'relationships/styles" Target="styles.xml"/>')
    defined = "".join(f'<definedName name={quoteattr(name)}>{escape(ref)}</definedName>' for name, ref in sorted(names))
    parts.update({
        "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        + "".join(types) + '</Types>',
        "_rels/.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": HEAD + '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        f'<bookViews><workbookView activeTab="0"/></bookViews><sheets>{"".join(entries)}</sheets>'
        f'<definedNames>{defined}</definedNames><calcPr calcId="0"/></workbook>',
        "xl/_rels/workbook.xml.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        + "".join(relations) + '</Relationships>',
        "xl/styles.xml": STYLES,
    })
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name in ["[Content_Types].xml", "_rels/.rels"] + sorted(n for n in parts if n not in ("[Content_Types].xml", "_rels/.rels")):
            package.writestr(name, parts[name].encode("utf-8"))


# --- What the two writers fill ------------------------------------------------------------

ADL_OLD = [(10, "起き上がり"), (20, "立位保持"), (30, "床からの立ち上がり"), (40, "移動能力(TUG、6分間歩行)"), (50, "服薬管理"),
           (60, "HDS-R")]
ADL = [(70, "食事"), (80, "イスとベッド間の移乗"), (90, "整容"), (100, "トイレ動作"), (110, "入浴"), (120, "平地歩行"),
       (130, "階段昇降"), (140, "更衣"), (150, "排便コントロール"), (160, "排尿コントロール")]
IADL = [(170, "食事の用意"), (180, "食事の片付け"), (190, "洗濯"), (200, "掃除や整頓"), (210, "力仕事"), (220, "買物"),
        (230, "外出"), (240, "屋外歩行"), (250, "趣味"), (260, "交通手段の利用"), (270, "旅行"), (280, "庭仕事"),
        (290, "家や車の手入れ"), (300, "読書"), (310, "仕事")]
BASIC_NEW = [(320, "寝返り"), (10, "起き上がり"), (330, "座位"), (340, "いすからの立ち上がり"), (30, "床からの立ち上がり"),
             (20, "立位保持"), (40, "6分間歩行/TUG"), (370, "MMSE/HDS-R"), (50, "服薬管理"), (380, "コミュニケーションの状況")]
BODY_OLD = [(10, "運動機能障害"), (20, "感覚機能障害(聴覚、視覚等)"), (30, "関節拘縮"), (40, "疼痛"), (50, "口腔機能障害"),
            (60, "摂食嚥下障害"), (70, "失語症・構音障害"), (80, "精神行動障害(BPSD)"), (90, "見当識障害"), (100, "記憶障害"),
            (110, "その他の高次脳機能障害"), (120, "栄養障害")]
BODY_NEW = [(20, "感覚機能障害"), (40, "疼痛"), (60, "摂食嚥下障害"), (70, "失語症・構音障害"), (80, "精神行動障害(BPSD)"),
            (90, "見当識障害"), (100, "記憶障害"), (110, "その他の高次脳機能障害"), (120, "栄養障害"), (130, "筋力低下"),
            (140, "麻痺"), (150, "関節可動域制限"), (160, "褥瘡")]
ENVIRONMENT = [(10, "家族・介護者"), (20, "福祉用具等"), (30, "住環境"), (40, "自宅周辺"), (50, "地域への社会参加等"),
               (60, "交通機関"), (70, "サービス"), (80, "その他")]
JIRITU = ["自立", "J1", "J2", "A1", "A2", "B1", "B2", "C1", "C2"]
NINTI = ["自立", "Ⅰ", "Ⅱa", "Ⅱb", "Ⅲa", "Ⅲb", "Ⅳ", "M"]
ADL_SCORES = {80: [15, 10, 5, 0], 120: [15, 10, 5, 0], 90: [5, 1, 0], 110: [5, 1, 0]}


def recipient_rows(sheet):
    sheet.heading("■基本情報")
    sheet.fields([("氏名", "氏名"), ("年齢", "年齢")])
    sheet.fields([("生年（西暦）", "生年月日yyyy"), ("月", "生年月日mm"), ("日", "生年月日dd")], per_row=3)
    sheet.marks("性別", [("男性", "●男"), ("女性", "●女")])
    sheet.fields([("計画作成日（元号）", "計画作成日gg"), ("年", "計画作成日ee"), ("月", "計画作成日mm"), ("日", "計画作成日dd")],
                 label_span=3, per_row=4)
    sheet.fields([("要介護度", "介護度")])


def health_rows(sheet, older):
    sheet.heading("■健康状態")
    sheet.memos([("病名", "病名")], lines=2)
    sheet.fields([("発症日", "発症日"), ("入院日", "入院日"), ("退院日", "退院日")], label_span=4, per_row=3)
    sheet.memos([("経過", "経過"), ("合併疾患・コントロール状況", "コントロール状況")], lines=2)
    if older:
        sheet.memos([("廃用症候群", "廃用症候群"), ("医師の指示", "医師の指示"), ("医学的管理", "医学的管理")], lines=2)


def participation_rows(sheet):
    sheet.heading("■参加")
    sheet.memos([("家庭内の役割の内容", "家庭内の役割内容"), ("余暇活動（内容および頻度）", "余暇活動"),
                 ("社会地域活動（内容および頻度）", "社会地域活動"),
                 ("リハビリテーション終了後に行いたい社会参加等の取組", "社会参加等の取組")], lines=2)


def older_sheets():
    first = Sheet("計画書1", "リハビリテーション計画書（アセスメント）")
    recipient_rows(first)
    first.memos([("利用者の希望", "利用者の希望"), ("家族の希望", "家族の希望"),
                 ("居宅サービス計画の総合的援助の方針", "総合的援助の方針"),
                 ("居宅サービス計画の解決すべき具体的な課題", "具体的な課題")], lines=2)
    health_rows(first, older=True)
    participation_rows(first)

    second = Sheet("計画書2", "リハビリテーション計画書（アセスメント）活動・環境因子")
    second.heading("■活動（基本動作／ADL／IADL）")
    items = ADL_OLD + ADL + IADL
    second.table([("アセスメント項目", 8), ("現状", 4), ("改善の可能性", 4), ("課題の重要性", 4), ("モニタリング", 4)],
                 [(name, [(f"活動{10 * (p + 1)}{part}", 4) for part in ("現状", "改善", "課題", "モニタリング")])
                  for p, (_, name) in enumerate(items)])
    second.heading("■環境因子")
    second.table([("項目", 8), ("備考", 16)],
                 [(name, [(f"環境因子{10 * (p + 1)}備考", 16)]) for p, (_, name) in enumerate(ENVIRONMENT)])
    second.memos([("特記事項", "特記事項"), ("活動と参加に影響を及ぼす課題の要因分析", "課題の要因分析")], lines=2)
    second.heading("■他の利用サービス（週の回数）")
    second.fields([("通所介護", "通所介護回数"), ("訪問介護", "訪問介護回数")])
    second.fields([("訪問リハ・通所リハ", "訪リ通リ回数"), ("訪問看護", "訪問看護回数")])
    second.fields([("その他", "その他")])
    second.heading("■社会参加支援評価")
    second.fields([("訪問日", "訪問日"), ("訪問しない理由", "訪問しない理由")])
    second.fields([("通所介護", "評価通所介護回数"), ("通所リハ", "評価通所リハ回数")])
    second.fields([("市町村事業", "評価市町村回数"), ("地域活動", "評価地域活動")])
    second.memos([("現在の生活状況", "生活状況")], lines=2)

    third = Sheet("コード", "区分・有無")
    third.fields([("訪問通所区分", "訪問通所区分"), ("介護度チェック", "介護度チェック")])
    third.fields([("廃用症候群有無", "廃用症候群有無")])
    third.table([("心身機能", 8), ("状況", 4), ("活動への支障", 4)],
                [(name, [(f"心身機能{10 * (p + 1)}状況", 4), (f"心身機能{10 * (p + 1)}活動", 4)])
                 for p, (_, name) in enumerate(BODY_OLD)])
    third.table([("環境因子", 8), ("課題", 4)],
                [(name, [(f"環境因子{10 * (p + 1)}課題", 4)]) for p, (_, name) in enumerate(ENVIRONMENT)])
    flags = ["通所介護有無", "訪問介護有無", "訪リ通リ有無", "訪問看護有無", "その他有無", "訪問日有無", "サービス計画有無",
             "サービス利用有無", "評価通所有無", "評価通所リハ有無", "評価市町村有無", "評価地域活動有無", "評価家庭役割有無"]
    third.fields([(flag, flag) for flag in flags])
    return [first, second, third]


def newer_sheets():
    first = Sheet("計画書1", "リハビリテーション計画書")
    first.fields([("事業所番号", "事業所番号")])
    recipient_rows(first)
    first.fields([("リハビリテーション担当医", "リハビリ担当医"), ("担当", "担当")])
    first.fields([("その他従事者", "担当その他従事者")])
    first.memos([("本人の希望", "利用者の希望"), ("家族の希望", "家族の希望")], lines=2)
    first.marks("障害高齢者の日常生活自立度", [(f"自立{k}", f"●{text}") for k, text in enumerate(JIRITU)])
    first.marks("認知症高齢者の日常生活自立度", [(f"認知{k}", f"●{text}") for k, text in enumerate(NINTI)])
    health_rows(first, older=False)
    first.memos([("これまでのリハビリテーションの実施状況", "リハ実施状況")], lines=2)
    first.heading("■心身機能・構造")
    first.memos([("その他の高次脳機能障害", "心身機能110項目")], lines=1)
    first.heading("■活動（基本動作）")
    first.fields([("6分間歩行/TUG", "活動基本40状況"), ("MMSE/HDS-R", "活動基本370現状")])
    first.fields([("コミュニケーションの状況", "活動基本380状況")])
    first.heading("■活動（ADL）")
    for item, name in ADL:
        scores = ADL_SCORES.get(item, [10, 5, 0])
        first.marks(name, [(f"活動{item}-{score}", f"●{score}") for score in scores])
    first.fields([("ADL合計", "活動基本合計")])
    first.heading("■環境因子")
    first.fields([("同居（誰と）", "環境因子10同居状況"), ("居住階", "環境因子30居住階")])
    first.fields([("手すりの設置場所", "環境因子30設置場所"), ("交通機関（有）", "環境因子60有状況")])
    first.fields([("自宅周辺", "環境因子40状況"), ("地域への社会参加等", "環境因子50状況")])
    first.fields([("サービス", "環境因子70状況"), ("その他", "環境因子80状況")])
    participation_rows(first)
    first.heading("■リハビリテーションの目標・方針")
    first.memos([("長期目標", "長期目標"), ("短期目標（今後3ヶ月間）", "短期目標"),
                 ("リハビリテーション実施上の留意点", "リハビリ目標"), ("リハビリテーションの方針（今後3ヶ月）", "リハビリ方針"),
                 ("リハビリテーション終了の目安・時期", "リハビリ終了目安")], lines=2)
    first.fields([("説明日（元号）", "説明日gg"), ("年", "説明日ee"), ("月", "説明日mm"), ("日", "説明日dd")], label_span=3, per_row=4)
    first.memos([("特記事項", "特記事項")], lines=2)

    second = Sheet("計画書2", "リハビリテーション計画書（活動・サービス）")
    second.fields([("計画作成日（元号）", "計画作成日1gg"), ("年", "計画作成日1ee"), ("月", "計画作成日1mm"), ("日", "計画作成日1dd")],
                  label_span=3, per_row=4)
    second.fields([("見直し予定", "見直し予定")])
    second.memos([("居宅サービス計画の総合的援助の方針", "総合的援助の方針"),
                  ("居宅サービス計画の解決すべき具体的な課題", "具体的な課題")], lines=2)
    second.heading("■他の利用サービス（週の回数）")
    second.fields([("通所介護", "通所介護回数"), ("訪問介護", "訪問介護回数")])
    second.fields([("訪問リハ・通所リハ", "訪リ通リ回数"), ("訪問看護", "訪問看護回数")])
    second.fields([("通所型サービス", "通所型回数"), ("訪問型サービス", "訪問型回数")])
    second.fields([("その他", "その他")])
    second.heading("■活動（IADL）")
    second.table([("アセスメント項目", 8), ("前回", 8), ("現況", 8)],
                 [(name, [(f"活動{item}前回", 8), (f"活動{item}現状", 8)]) for item, name in IADL])
    second.memos([("活動と参加において重要性の高い課題", "重要性課題"), ("活動と参加に影響を及ぼす機能障害の課題", "機能障害課題"),
                  ("活動と参加に影響を及ぼす機能障害以外の要因", "機能障害以外の要因")], lines=2)
    second.fields([("訪問・通所頻度", "訪問通所頻度内容"), ("利用時間", "利用時間内容")])
    second.heading("■サービス提供内容")
    second.table([("番号", 2), ("目標", 5), ("期間", 3), ("支援内容", 6), ("頻度", 2), ("時間", 2), ("必要性", 4)],
                 [(("", f"サービスNO{n}"), [(f"サービス{part}{n}", width) for part, width in
                                            (("目標", 5), ("期間", 3), ("支援内容", 6), ("頻度", 2), ("時間", 2), ("必要性", 4))])
                  for n in range(1, 6)])
    second.heading("■具体的な対応")
    staff = ["利用者", "看護職", "介護職", "PT", "OT", "ST", "その他"]
    second.table([("", 3)] + [(name, 3) for name in staff],
                 [(str(n), [(f"具体的対応{name}{n}", 3) for name in staff]) for n in range(1, 10)])
    second.fields([("時間", "具体的対応時間9"), ("その他項目", "具体的対応その他項目")])
    second.memos([("必要なケアとその方法", "具体的対応必要ケアとその方法"), ("その他", "具体的その他内容")], lines=1)
    second.fields([("共有事項（訪問）", "具体的共有事項訪問"), ("共有事項（看護）", "具体的共有事項看護")])
    second.fields([("共有事項（その他）", "具体的共有事項その他"), ("情報提供（その他）", "情報提供その他")])
    second.heading("■社会参加支援評価")
    second.fields([("訪問日", "訪問日"), ("訪問しない理由", "訪問しない理由")])
    second.fields([("通所介護", "評価通所介護回数"), ("通所リハ", "評価通所リハ回数")])
    second.fields([("通所型サービス", "評価通所型回数"), ("訪問型サービス", "評価訪問型回数")])
    second.fields([("小規模多機能", "評価小規模回数"), ("看護小規模多機能", "評価看護小規模回数")])
    second.fields([("地域活動", "評価地域活動")])
    second.memos([("現在の生活状況", "生活状況")], lines=2)

    third = Sheet("コード", "区分・有無")
    codes = ["訪問通所区分", "入院外来区分", "介護度チェック", "担当PT", "担当OT", "担当ST", "担当看護職員", "担当その他",
             "管理シート有無"]
    third.fields([(code, code) for code in codes])
    third.table([("心身機能", 6), ("状況", 6), ("活動", 6), ("将来", 6)],
                [(name, [(f"心身機能{item}{part}", 6) for part in ("状況", "活動", "将来")]) for item, name in BODY_NEW])
    basic_state = {10, 20, 30, 50, 320, 330, 340}
    basic = [(item, name) for item, name in BASIC_NEW] + ADL
    third.table([("活動", 8), ("状況", 8), ("将来", 8)],
                [(name, [(f"活動基本{item}状況" if item in basic_state else "", 8), (f"活動基本{item}将来", 8)])
                 for item, name in basic])
    third.table([("IADL", 8), ("将来", 8)], [(name, [(f"活動{item}将来", 8)]) for item, name in IADL])
    third.fields([("6分間歩行", "活動基本40項目1"), ("TUG", "活動基本40項目2")])
    third.fields([("MMSE", "活動基本370項目1"), ("HDS-R", "活動基本370項目2")])
    third.table([("環境因子", 8), ("課題", 8)], [(name, [(f"環境因子{item}課題", 8)]) for item, name in ENVIRONMENT])
    flags = (["環境因子10状況", "環境因子60状況", "環境因子20調整", "環境因子30調整"]
             + [f"環境因子20用具{n}" for n in range(1, 8)] + [f"環境因子30住環境{n}" for n in range(1, 11)]
             + ["通所介護有無", "訪問介護有無", "訪リ通リ有無", "訪問看護有無", "通所型有無", "訪問型有無", "その他有無",
                "リハ加算Ⅰ", "リハ加算Ⅱ", "リハ加算Ⅲ", "訪問通所頻度", "利用時間", "送迎有無", "具体的訪問有無",
                "具体的看護有無", "具体的その他有無", "情報提供専門員有無", "情報提供医師有無", "情報提供通所有無",
                "情報提供その他有無", "訪問日有無", "サービス計画有無", "サービス利用有無", "評価通所有無", "評価通所リハ有無",
                "評価地域活動有無", "評価家庭役割有無", "評価通所型", "評価訪問型", "評価小規模有無", "評価看護小規模有無",
                "評価就労有無"])
    third.fields([(flag, flag) for flag in flags])
    return [first, second, third]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "日常業務支援")
    os.makedirs(folder, exist_ok=True)
    write_workbook(os.path.join(folder, "リハビリテーション計画書（アセスメント）.zxt"), older_sheets())
    write_workbook(os.path.join(folder, "リハビリテーション計画書_H3004.zxt"), newer_sheets())


if __name__ == "__main__":
    main()
