#!/usr/bin/env python3
"""Writes the physicians' instruction templates (.zxt, an .xlsx workbook each) of
resources/templates/訪問看護/: 訪問看護指示書, 訪問看護指示書（老健）, 特別訪問看護指示書,
精神科訪問看護指示書 and 精神科特別訪問看護指示書, the psychiatric two also in the layout
of April 2020 ("_R02"). Each holds the printed captions and choices of its official form,
leaves empty the cells its writer fills, and carries the named shapes (circles over the
printed choices) the writer shows and hides: the document kind, the birth era, the
independence degrees, the care-need level, the pressure-ulcer depth, the thirteen
devices, tube and ventilator kinds, other stations, and the psychiatric choices.

    scripts/make-nursing-instruction-templates.py [OUTPUT_FOLDER]
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("plan_templates", os.path.join(HERE, "make-nursing-plan-templates.py"))
plan_templates = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(plan_templates)

ERAS = ["明治", "大正", "昭和", "平成"]
NETAKIRI = ["J1", "J2", "A1", "A2", "B1", "B2", "C1", "C2"]
NINCHI = ["Ⅰ", "Ⅱa", "Ⅱb", "Ⅲa", "Ⅲb", "Ⅳ", "M"]
LEVELS = ["要支援1", "要支援2", "要介護1", "要介護2", "要介護3", "要介護4", "要介護5"]
DEVICES = ["1.自動腹膜灌流装置", "2.透析液供給装置", "3.酸素療法", "4.吸引器", "5.中心静脈栄養", "6.輸液ポンプ",
           "7.経管栄養", "8.留置カテーテル", "9.人工呼吸器", "10.気管カニューレ", "11.人工肛門", "12.人工膀胱", "13.その他"]
REASONS = ["1.暴力行為、著しい迷惑行為、器物破損行為等が認められる者",
           "2.利用者の身体的理由により一人の看護師等による訪問看護が困難と認められる者",
           "3.利用者及びその家族それぞれへの支援が必要な者", "4.その他（"]


def col(cell, offset):
    """The cell offset columns to the right."""
    c, r = plan_templates.split_cell(cell)
    return plan_templates.cell_name(c + offset, r)


def choice(sheet, name, cell, text, width=2):
    """A printed choice with the circle the writer shows over it."""
    sheet.text(cell, text)
    sheet.shape(name, cell, width=width, ellipse=True)


def kind_marks(sheet, title_hk, row=3):
    choice(sheet, "指示書", f"H{row}", title_hk, width=14)
    choice(sheet, "点滴指示書", f"Z{row}", "在宅患者訪問点滴注射指示書", width=18)


def periods(sheet, label_col, row, drip=True, from_col="AT", to_col="BG"):
    sheet.text(f"{label_col}{row}", "訪問看護指示期間")
    sheet.text(f"{col(from_col + str(row), 10)}", "～")
    if drip:
        sheet.text(f"{label_col}{row + 1}", "点滴注射指示期間")
        sheet.text(f"{col(from_col + str(row + 1), 10)}", "～")


def era_block(sheet, row, columns, era_shapes=True):
    """The birth-date era choices printed in the columns (明, 大, 昭, 平 and the rest)."""
    first, _ = plan_templates.split_cell(columns[0])
    sheet.text(plan_templates.cell_name(first - 5, row) if first >= 5 else f"A{row + 1}", "生年月日")
    if era_shapes:
        for era, column in zip(ERAS, columns[:4]):
            choice(sheet, era, column, era[0], width=1)
    for column in columns[4:]:
        sheet.text(column, "・")


def recipient(sheet, row, name_col, year_cells, age_cell, address=None, tel=None):
    sheet.text(f"A{row}", "患者氏名")
    for cell, unit in zip(year_cells, ["年", "月", "日"]):
        sheet.text(col(cell, 3), unit)
    sheet.text(col(age_cell, -2), "（")
    sheet.text(col(age_cell, 2), "歳）")
    if address:
        sheet.text(f"A{address[1:]}", "患者住所")
    if tel:
        sheet.text(col(tel, -4), "電話")


def independence(sheet, row, netakiri=True):
    if netakiri:
        sheet.text(f"A{row}", "寝たきり度")
        for index, degree in enumerate(NETAKIRI):
            choice(sheet, "寝" + degree, plan_templates.cell_name(12 + index * 4, row - 1), degree)
    sheet.text(f"A{row + 1}", "認知症の状況")
    for index, degree in enumerate(NINCHI):
        choice(sheet, "認" + degree, plan_templates.cell_name(12 + index * 4, row), degree)


def care_levels(sheet, row):
    sheet.text(f"A{row}", "要介護認定の状況")
    for index, level in enumerate(LEVELS):
        choice(sheet, level, plan_templates.cell_name(12 + index * 6, row - 1), level, width=5)


def base2(sheet, shift, helper):
    """What the instruction and the geriatric-facility instruction share."""
    r = lambda n: n + shift
    sheet.text(f"A{r(12)}", "主たる傷病名")
    sheet.text(f"A{r(13)}", "病状・治療状態")
    sheet.text(f"A{r(16)}", "投与中の薬剤の用量・用法")
    for index in range(6):
        sheet.text(("A" if index % 2 == 0 else "AF") + str(r(17 + index // 2)), f"{index + 1}.")
    independence(sheet, r(21))
    care_levels(sheet, r(23))
    sheet.text(f"A{r(24)}", "褥瘡の深さ")
    for index, depth in enumerate(["D3", "D4", "D5"]):
        choice(sheet, "DED" + depth[1], plan_templates.cell_name(20 + index * 4, r(24) - 1), depth)
    for index, depth in enumerate(["Ⅲ度", "Ⅳ度"]):
        choice(sheet, "NP" + depth, plan_templates.cell_name(40 + index * 4, r(24) - 1), depth)
    sheet.text(f"A{r(25)}", "装着・使用医療機器等")
    for index, device in enumerate(DEVICES):
        choice(sheet, f"医療機器{index + 1}", plan_templates.cell_name((index % 4) * 16 + 2, r(24) + index // 4),
               device, width=12)
    sheet.text(f"AY{r(24)}", "（")
    sheet.text(f"BM{r(24)}", "ｌ/min）")
    choice(sheet, "経鼻", f"Y{r(26)}", "経鼻")
    choice(sheet, "胃瘻", f"AC{r(26)}", "胃瘻")
    sheet.text(f"AH{r(26)}", "サイズ")
    sheet.text(f"AT{r(26)}", "日に1回交換")
    sheet.text(f"AA{r(27)}", "部位")
    sheet.text(f"AN{r(27)}", "サイズ")
    sheet.text(f"BJ{r(27)}", "日に1回交換")
    choice(sheet, "陽圧式", f"Y{r(28)}", "陽圧式", width=3)
    choice(sheet, "陰圧式", f"AD{r(28)}", "陰圧式", width=3)
    sheet.text(f"AJ{r(28)}", "設定")
    sheet.text(f"AA{r(29)}", "サイズ")
    sheet.text(f"AN{r(30)}", "（")
    sheet.text("A52", "他の訪問看護ステーションへの指示")
    choice(sheet, "訪看無", "T52", "無")
    choice(sheet, "訪看有", "W52", "有")
    sheet.text("Z53", "ステーション名")
    if helper:
        sheet.text("A54", "たんの吸引等実施のための訪問介護事業所への指示")
        choice(sheet, "訪介無", "T54", "無")
        choice(sheet, "訪介有", "W54", "有")
        sheet.text("P55", "訪問介護事業所名")


def physician(sheet, first_row, label_col="AM"):
    for offset, label in enumerate(["医療機関名", "住所", "電話", "（FAX）", "医師氏名"]):
        sheet.text(f"{label_col}{first_row + offset}", label)
    sheet.text(col(f"{label_col}{first_row + 4}", 22), "印")


def sheet_hk():
    s = plan_templates.Sheet()
    s.text("A1", "訪問看護指示書")
    kind_marks(s, "訪問看護指示書")
    periods(s, "AI", 5)
    recipient(s, 7, "H", ["AZ7", "BD7", "BH7"], "BN7", address="H9", tel="BF9")
    era_block(s, 7, ["AO7", "AQ7", "AR7", "AT7", "AU7", "AW7", "AX7"])
    s.merge("A50:BO51")
    base2(s, 0, helper=True)
    s.text("A32", "留意事項及び指示事項")
    s.text("A35", "Ⅱ 1.リハビリテーション")
    s.text("A37", "2.褥瘡の処置等")
    s.text("A39", "3.装置・使用医療機器等の操作援助・管理")
    s.text("A41", "4.その他")
    s.text("A43", "在宅患者訪問点滴注射に関する指示（投与薬剤・投与量・投与方法等）")
    s.text("A47", "緊急時の連絡先")
    s.text("A48", "不在時の対応")
    s.text("A49", "特記すべき留意事項")
    s.text("A57", "上記のとおり、指示いたします。")
    physician(s, 60)
    s.text("A68", "事業所")
    s.text("Z68", "殿")
    return s


def sheet_roken():
    s = plan_templates.Sheet()
    s.text("A1", "訪問看護指示書（介護老人保健施設）")
    periods(s, "AI", 5, drip=False)
    recipient(s, 6, "H", ["AZ6", "BD6", "BH6"], "BN6", address="H8", tel="BF8")
    era_block(s, 6, ["AO6", "AQ6", "AR6", "AT6", "AU6", "AW6", "AX6"])
    base2(s, -1, helper=False)
    s.text("A32", "1.リハビリテーション")
    s.text("A34", "2.褥瘡の処置等")
    s.text("A36", "3.装置・使用医療機器等の操作援助・管理")
    s.text("A38", "4.その他")
    s.text("A46", "緊急時の連絡先")
    s.text("A47", "不在時の対応")
    s.text("A48", "特記すべき留意事項")
    s.text("A55", "上記のとおり、指示いたします。")
    for offset, label in enumerate(["介護老人保健施設名", "住所", "電話", "（FAX）", "医師氏名"]):
        s.text(f"AM{58 + offset}", label)
    s.text("A66", "事業所")
    s.text("Z66", "殿")
    return s


def sheet_toku():
    s = plan_templates.Sheet()
    s.text("A1", "特別訪問看護指示書")
    kind_marks(s, "特別訪問看護指示書", row=3)
    periods(s, "A", 5, from_col="E", to_col="P")
    recipient(s, 7, "B", ["N7", "R7", "V7"], "U8")
    era_block(s, 7, ["F7", "G7", "H7", "I7", "J7", "K7", "L7"])
    s.text("A9", "病状・主訴")
    s.text("A13", "一時的に訪問看護が頻回に必要な理由")
    s.text("A17", "留意事項及び指示事項")
    s.text("A26", "点滴注射指示内容（投与薬剤・投与量・投与方法等）")
    s.text("A33", "緊急時の連絡先等")
    s.text("A36", "上記のとおり、指示いたします。")
    physician(s, 38, label_col="A")
    s.text("A43", "事業所")
    s.text("L43", "殿")
    return s


def sheet_seisin(r02):
    s = plan_templates.Sheet()
    s.text("A1", "精神科訪問看護指示書")
    periods(s, "AI", 5, drip=False)
    recipient(s, 6, "H", ["AZ6", "BD6", "BH6"], "BN6", address="H8", tel="AG8")
    era_block(s, 6, ["AO6", "AQ6", "AR6", "AT6", "AU6", "AW6", "AX6"], era_shapes=not r02)
    s.text("AS8", "施設名")
    s.text("A11", "主たる傷病名")
    s.text("A13", "現在の状況")
    s.text("A16", "投与中の薬剤の用量・用法")
    s.text("A18", "病名告知")
    choice(s, "告知あり", "N18", "あり")
    choice(s, "告知なし", "R18", "なし")
    s.text("A20", "治療の受け入れ")
    s.text("A22", "複数名訪問の必要性")
    choice(s, "複数名あり", "N22", "あり")
    choice(s, "複数名なし", "R22", "なし")
    if r02:
        for index, reason in enumerate(REASONS):
            choice(s, f"複数名理由{index + 1}", f"D{23 + index}", reason, width=20)
        s.text("BM27", "）")
    short_row = 28 if r02 else 23
    s.text(f"A{short_row}", "短時間訪問の必要性")
    choice(s, "短時間あり", f"N{short_row}", "あり")
    choice(s, "短時間なし", f"R{short_row}", "なし")
    if r02:
        s.text("A29", "複数回訪問の必要性")
        choice(s, "複数回あり", "N29", "あり")
        choice(s, "複数回なし", "R29", "なし")
    independence(s, 30 if r02 else 24, netakiri=False)
    shift = 7 if r02 else 0
    s.text(f"A{27 + shift}", "精神訪問看護に関する留意事項及び指示事項")
    notes = ["1.生活リズムの確立", "2.家事能力、社会技能等の獲得", "3.対人関係の改善（家族含む）",
             "4.社会資源活用の支援", "5.薬物療法継続への援助", "6.身体合併症の発症・悪化の防止", "7.その他"]
    for index, note in enumerate(notes):
        s.text(f"AH{28 + shift + index * 2}", note)
    s.text(f"A{42 + shift}", "緊急時の連絡先")
    s.text(f"A{43 + shift}", "不在時の対応法")
    s.text(f"A{44 + shift}", "主治医との情報交換の手段")
    s.text(f"A{45 + shift}", "特記すべき留意事項")
    s.text(f"A{49 + shift}", "上記のとおり、指示いたします。")
    physician(s, 52 + shift)
    s.text(f"A{60 + shift}", "事業所")
    s.text(f"Z{60 + shift}", "殿")
    return s


def sheet_toku_seisin(r02):
    s = plan_templates.Sheet()
    s.text("A1", "精神科特別訪問看護指示書")
    kind_marks(s, "精神科特別訪問看護指示書", row=3)
    periods(s, "A", 5, from_col="AB", to_col="AM")
    recipient(s, 7, "J", ["AK7", "AO7", "AS7"], "AR8")
    era_block(s, 7, ["AC7", "AD7", "AE7", "AF7", "AG7", "AH7", "AI7"], era_shapes=not r02)
    s.text("A9", "病状・主訴")
    s.text("A13", "一時的に訪問が頻回に必要な理由")
    s.text("A18", "複数名訪問の必要性")
    choice(s, "複数名あり", "N18", "あり")
    choice(s, "複数名なし", "R18", "なし")
    if r02:
        for index, reason in enumerate(REASONS):
            choice(s, f"複数名理由{index + 1}", f"D{19 + index}", reason, width=20)
    else:
        s.text("V19", "理由")
    short_row = 24 if r02 else 20
    s.text(f"A{short_row}", "短時間訪問の必要性")
    choice(s, "短時間あり", f"N{short_row}", "あり")
    choice(s, "短時間なし", f"R{short_row}", "なし")
    s.text(f"V{short_row}", "理由")
    shift = 4 if r02 else 0
    s.text(f"A{25 + shift}", "留意事項及び指示事項")
    observed = [("観察服薬", "服薬確認"), ("観察摂取", "水分及び食物摂取の状況"), ("観察精神", "精神症状"),
                ("観察身体", "身体症状"), ("観察その他", "その他")]
    for index, (name, text) in enumerate(observed):
        choice(s, name, f"B{26 + shift + index}" if index < 4 else f"B{28 + shift}", text, width=6)
    s.text(f"A{29 + shift}", "点滴注射指示内容")
    s.text(f"A{35 + shift}", "緊急時の連絡先等")
    s.text(f"A{38 + shift}", "上記のとおり、指示いたします。")
    physician(s, 40 + shift, label_col="P")
    s.text(f"A{45 + shift}", "事業所")
    s.text(f"Z{45 + shift}", "殿")
    return s


TEMPLATES = {
    "訪問看護指示書": sheet_hk,
    "訪問看護指示書（老健）": sheet_roken,
    "特別訪問看護指示書": sheet_toku,
    "精神科訪問看護指示書": lambda: sheet_seisin(False),
    "精神科訪問看護指示書_R02": lambda: sheet_seisin(True),
    "精神科特別訪問看護指示書": lambda: sheet_toku_seisin(False),
    "精神科特別訪問看護指示書_R02": lambda: sheet_toku_seisin(True),
}


def main():
    root = os.path.dirname(HERE)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "訪問看護")
    os.makedirs(out, exist_ok=True)
    for name, make in TEMPLATES.items():
        plan_templates.write_workbook(os.path.join(out, name + ".zxt"), "指示書", make())
    print(f"{len(TEMPLATES)} templates in {out}")


if __name__ == "__main__":
    main()
