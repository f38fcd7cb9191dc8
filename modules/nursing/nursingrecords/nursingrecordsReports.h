#pragma once

// The report forms the module hands out: 20 is the printed record; 30 is the printed
// record too unless the report's call option is 1 or the record's environment is
// missing or of the new layout, when the workbook form stands in for it.

class QMetaObject;
class TFuncParam;
class TZXData;
class TZXDataClass;
class TZXOpenKey;
class TZLKangoKiroku2;

// The call option of the key's report: the ParamNO of the registry report behind the
// project's report of the key's report ID; 0 when any of them is not found.
int fKiroku2ReportCallOption(const TZXOpenKey& AKey);
// The call option the record entry is opened and the ticked records are printed with:
// the ParamNO of the registry program (operation type 70) of the task with the unit key
// "UID_KANGOKIROKU2" in the key's project; the shown call option when either is missing.
int fKiroku2EntryCallOption(TFuncParam* AContext, const TZXOpenKey& AKey, int AShownOption);
// The form of report 30 for the record with the call option.
const QMetaObject* fKiroku2Report30Form(TZLKangoKiroku2& ARecord, int ACallOption);
// The module's report chooser (form and data class by index; none for other indexes).
// Report 30 takes the call option of the key's report, or, when the key names none, the
// report variant of the module's printer.
void fKiroku2RepFormClass(TZXData* AData, TZXOpenKey* AKey, int AIndex, TZXDataClass* ADataClass,
                          const QMetaObject** ARepFormClass);
