#!/usr/bin/env python3
"""Writes the attendance book template 出勤簿.zxt (an .xlsx workbook) of
resources/templates/訪問看護/: the title and the column headings of its two blocks.
The cell file fills, counted from A1: the month (A1), the project (A7) and the staff
member (O7), and the visits on rows 9 to 48 from column B and rows 9 to 43 from
column P (date, visit time, duration, travel time, benefit class).

    scripts/make-attendance-book-template.py [OUTPUT_FOLDER]
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("plan_templates", os.path.join(HERE, "make-nursing-plan-templates.py"))
plan_templates = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(plan_templates)

HEADINGS = [(0, "日付"), (3, "訪問時間"), (6, "所要時間"), (8, "移動時間"), (10, "給付区分")]


def book_sheet():
    sheet = plan_templates.Sheet()
    sheet.text("K2", "出勤簿")
    for base in (1, 15):
        for offset, caption in HEADINGS:
            sheet.text(plan_templates.cell_name(base + offset, 7), caption)
    return sheet


def main():
    root = os.path.dirname(HERE)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "templates", "訪問看護")
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "出勤簿.zxt")
    plan_templates.write_workbook(path, "出勤簿", book_sheet())
    print(f"1 template in {out}")


if __name__ == "__main__":
    main()
