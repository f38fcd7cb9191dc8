#pragma once

#include <QString>

// A workbook made to be printed, for the tests of the sheet renderer and of
// the reports that print through it:
// - "帳票" (A4 portrait, margins 0.5" left and right, 0.6" top and bottom):
//   columns A to E 10, 14, 12, 12 and 10 characters wide; rows 1, 3, 5 and 7 of
//   24, 20, 36 and 20 points, the rest 15. A1 "利用実績表" (bold 14 pt, centred
//   over the merge A1:E1); A3 "金額", B3 1234567 as "#,##0", C3 "00123" as text
//   ("@"), D3 45291 as "yyyy/m/d"; A5 "折り返して二行の文" wrapped (top); B5
//   "縮小して収める多くの文字列" shrunk to fit; B7 "枠" with thin borders round it,
//   C7 empty and filled yellow; A9 "行9"; D9 42 in the general format; B11:D11
//   merged with "中央寄せ" centred; the red rectangle "Shown" over B13:C14, the
//   blue rectangle "Hidden" over D13:E14 hidden, the text box "Note" over
//   B17:D18 holding "箱の文字"; A19 "上の行", A21 "次の行" and, hidden, row 20
//   ("隠し行" in A20) and column F ("隠し列" in F19).
// - "非表示", hidden, with "見えない" in A1.
// - "一覧" (A4 landscape, fitted to one page wide and any number of pages tall):
//   columns A to T 12 characters wide, "見出し" in A1 and "列T" in T1 (the print
//   titles are row 1), "行2" to "行120" down column A; the print area A1:T120;
//   "範囲外" in V1 and A130, outside the print area; a page break after row 60.

namespace office::testing {

bool writePrintWorkbook(const QString& path);

} // namespace office::testing
