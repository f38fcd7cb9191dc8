#pragma once

// What the masters give a printed plan, report or information-provision letter: the
// recipient's birth date, address, sex, phone and care level, the office with its
// provider, phone and representative, and the attending physician, set on the writer
// before its template is filled.

class TMasterInfo;
class TZBKakusyuCodeM;
class TZLJyohoTeikyoExcelRep;
class TZLKangoJyohoteikyo;
class TZLKangoKeikakusyo;
class TZLPlanSheetRep;

// Reads the recipient, office, provider and institution masters for the plan and sets
// the writer's master texts; what is not found stays empty. The care-level code is
// kept only when ACodes registers it as a care-need level. Without AMasterInfo the
// office is not known.
void fSetPlanMasterTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TZBKakusyuCodeM& ACodes,
                         const TMasterInfo* AMasterInfo);

// The same for a letter: the physician only when found in the institution's department.
void fSetJyohoteikyoMasterTexts(TZLJyohoTeikyoExcelRep& AWriter, const TZLKangoJyohoteikyo& ALetter,
                                const TZBKakusyuCodeM& ACodes, const TMasterInfo* AMasterInfo);
