#!/usr/bin/env python3
"""Writes the nursing record II templates (訪問看護記録書Ⅱ*.zxt, an .xlsx workbook each)
of resources/templates/訪問看護/: the plain and the care/medical ("介医_") names, each
before and from the April 2020 revision ("_R02"). Each holds the printed captions of
the record and leaves empty the cells its writer fills: physician (A1, A2), recipient
(J5), visitors (AR5), visit (J7), vital signs (J10, Y10, AN10, BC10 and the eight
slots of rows 12 and 14), the face scale (row 20), the nursing content lines (columns
E, AB, AY from row 17 or 23), remarks (E34, E55 or A55), GAF (AX55), next visit (P60)
and the operation project (A63).

    scripts/make-nursing-record-templates.py [OUTPUT_FOLDER]
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("plan_templates", os.path.join(HERE, "make-nursing-plan-templates.py"))
plan_templates = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(plan_templates)

NAMES = ["訪問看護記録書Ⅱ", "介医_訪問看護記録書Ⅱ"]


def record_sheet(revised):
    sheet = plan_templates.Sheet()
    labels = {
        "AK1": "訪問看護記録書Ⅱ",
        "A5": "患者氏名", "AK5": "看護師等氏名",
        "A7": "訪問年月日",
        "A9": "<患者の状態（病状）>",
        "A10": "体温", "R10": "脈拍", "AG10": "呼吸", "AV10": "血圧",
        "A16": "<実施した看護・リハビリテーションの内容>",
        "A33": "<備考>",
        "A59": "次回予定日",
    }
    if not revised:
        labels["A19"] = "表情"
        for index, cell in enumerate(["M19", "U19", "AC19", "AK19", "AS19"], start=1):
            labels[cell] = str(index)
        labels["A54"] = "<特記事項>"
    else:
        labels["A54"] = "<特記事項>"
        labels["AR55"] = "GAF"
        labels["BB55"] = "点"
    for cell, text in labels.items():
        sheet.text(cell, text)
    return sheet


def main():
    root = os.path.dirname(HERE)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "訪問看護")
    os.makedirs(out, exist_ok=True)
    count = 0
    for name in NAMES:
        for revised in (False, True):
            path = os.path.join(out, name + ("_R02" if revised else "") + ".zxt")
            plan_templates.write_workbook(path, "01", record_sheet(revised))
            count += 1
    print(f"{count} templates in {out}")


if __name__ == "__main__":
    main()
