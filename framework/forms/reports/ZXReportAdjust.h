#pragma once

// The print adjustments of report forms that the host context applies: the staff
// member's grey printing (印刷色区分) and the workstation's font and rule-line
// adjustments (フォント調整, 罫線調整 of the server information). Every report
// form runs them before it prints, for the context of the module call that prints
// (TZXReportEnvironment's ColorConvert and FontConvert).

#include "framework/forms/reports/ZXRepBase.h"

class TFuncParam;

namespace report {
class Band;
}

// With a print-colour setting of 2 or more grey levels: the font colour of every
// report label and memo, the pen and fill of every shape and rule line, and every
// picture of the form (or band) turned to grey at that many levels. Below 2, or
// without environment settings, nothing changes.
void ReportColorConvert(const TFuncParam& AContext, TfrmZXRepBase& AForm);
void ReportColorConvert(const TFuncParam& AContext, report::Band& ABand);

// Only for the menu-driven start-up (inSystemKind not 0): with AAdjustLines and the
// workstation's rule-line adjustment "2", every solid shape or rule line 1 to 4
// pixels wide becomes 5 pixels wide; with its font adjustment "2", the labels and
// memos in the Mincho faces take the matching Gothic faces.
void ReportFontConvert(const TFuncParam& AContext, TfrmZXRepBase& AForm, bool AAdjustLines);
