#pragma once

// What the masters give a printed plan or report: the recipient's birth date, address
// and care level, the office with its representative and the attending physician, set
// on the writer before its template is filled.

class TMasterInfo;
class TZBKakusyuCodeM;
class TZLKangoKeikakusyo;
class TZLPlanSheetRep;

// Reads the recipient, office, provider and institution masters for the plan and sets
// the writer's master texts; what is not found stays empty. The care-level code is
// kept only when ACodes registers it as a care-need level. Without AMasterInfo the
// office is not known.
void fSetPlanMasterTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TZBKakusyuCodeM& ACodes,
                         const TMasterInfo* AMasterInfo);
