#pragma once

// The attendance book of one staff member's month: the month's records II written as a
// cell file (one cell a line: ROW, COL, 内容, 形式) that the composer turns, with the
// template "出勤簿.zxt", into the workbook "出勤簿.xlsx", which is then shown to the user
// or printed.
//
// A page holds two blocks: records 1 to 40 on rows 8 to 47 from column 1, records 41
// to 75 on rows 8 to 42 from column 15. The cell file holds the first page; each further
// 75 records go onto a copy of the composed sheet, so that every record of the month is
// in the book.

#include <QString>

class TExcelRep;
class TZLKangoKiroku2View;

// Writes the cell file (the first page) of the loaded view to AFolder + AFileName (replacing a file of
// that name). False (after a message) when it cannot be written.
bool pMakeSyukkinboCSV(const TZLKangoKiroku2View& AView, const QString& AFolder, const QString& AFileName);

namespace visitapproval {

// The composed attendance book of the loaded view, opened in AWorkbook for the caller to
// show or print; the cell file is removed again. False (after a message) when no workbook
// was made.
bool MakeSyukkinbo(const TZLKangoKiroku2View& AView, const QString& ATemplateDir, TExcelRep& AWorkbook);

} // namespace visitapproval
