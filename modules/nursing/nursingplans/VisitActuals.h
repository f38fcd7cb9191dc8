#pragma once

// The station's actual visits read from the nursing records II or from the monthly
// schedule, per nursing agency of the office of the document's service organisation: taken
// into a plan's report as visit days and nursing contents, and counted into a letter as
// visit days and visits of its month.

#include "modules/nursing/plans/ZLJissekiTorikomi.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Database;
class Query;
}

class TCarecalcUnit;
class TFuncParam;
class TMasterInfo;
class TZLKangoHokokusyo;
class TZLKangoJyohoteikyo;
class TZXOpenKey;

namespace nursingplans {

// A nursing agency: an organisation of the office whose social resource is of the
// visit-nursing service classification "030".
struct NursingAgency {
    int KikanCD = 0;
    int SigenCD = 0;
    QString HokenKyufuKbn;
};

// The nursing agencies of the office of the organisation AKikanCD, in code order; none
// when the organisation belongs to no office. False when the read failed.
bool loadNursingAgencies(int AKikanCD, std::vector<NursingAgency>& AAgencies);

// The recipient's records II of the agency in the period (the key gives the recipient,
// group and project) as actual visits; with AContents the recorded nursing contents of
// the records too, in record order. False when the read failed.
bool loadRecordVisits(const TZXOpenKey& AKey, const NursingAgency& AAgency, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                      TZLJissekiAgency& AVisits, QStringList* AContents = nullptr);

// The special-instruction periods of the recipient (documents of kinds 3 and 5) and the
// agencies' month switches of the master, as the marking rules ask them. False when the
// instructions could not be read.
bool loadJissekiRules(const TZXOpenKey& AKey, rtl::TDateTime AFrom, rtl::TDateTime ATo, const TMasterInfo* AMaster,
                      TZLJissekiRules& ARules);

// The report's visit days afresh from the records II of the period, with the
// psychiatric GAF score. A report without plan is left alone. False when a read failed;
// the report is then left as it was.
bool pJissekiTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                             const TMasterInfo* AMaster);
// The nursing contents of the records II of the period appended to the report's text.
bool pJissiNaiyoTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo);

// The letter month's visit days (per agency, summed) and, for a letter to a
// municipality, its visits, from the records II of the agencies of benefit kind "8"; both
// cleared first. False when a read failed.
bool pSetHoumonCountKiroku2(TZLKangoJyohoteikyo& ALetter);

// Which monthly schedule gives the actual visits: the home-care schedule, or the nursing
// module's own for installations that keep their visits there.
enum class ScheduleKind { HomeCare, Nursing };

// The recipient's schedule rows of the agency (the key gives the recipient, group, project
// and month) in the period, or with AWholeMonth in the key's month, as actual visits: the
// actual date, time, content kind and items of each row, its status, and whether the
// master counts its date in a target month. The nursing schedule with ANursingBenefitOnly
// reads the rows of benefit kind "8" only. False when the read failed.
bool loadScheduleVisits(TCarecalcUnit& AUnit, ScheduleKind AKind, const TZXOpenKey& AKey, const NursingAgency& AAgency,
                        rtl::TDateTime AFrom, rtl::TDateTime ATo, bool AWholeMonth, bool ANursingBenefitOnly,
                        TZLJissekiAgency& AVisits);

// The report's visit days afresh from the monthly schedule of the period: the home-care
// schedule takes every agency and no special instructions; the nursing schedule keeps to
// the plan's kind and marks the special-instruction days. A report without plan is left
// alone. False when a read failed; the visit days are then left as they were.
bool pJissekiTorikomi(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo, TCarecalcUnit& AUnit);
bool pJissekiTorikomiKango(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo, TCarecalcUnit& AUnit);

// The letter month's visit days and, for a municipality, its visits from the done rows
// (status "2") of the monthly schedule: the home-care schedule of every agency, the nursing
// schedule of the agencies of benefit kind "8". Both cleared first. False when a read failed.
bool pSetHoumonCount(TZLKangoJyohoteikyo& ALetter, TCarecalcUnit& AUnit);
bool pSetHoumonCountKango(TZLKangoJyohoteikyo& ALetter, TCarecalcUnit& AUnit);

// The imports of the screens and batch runs, with what the installation decides: the
// source "1" reads the records II, "2" the monthly schedule (the nursing module's where the
// installation uses it). The calculation unit the schedules are read through is made on
// the host's database and master when first needed.
class ActualsImport {
public:
    // The host's database, master and installation; without a host nothing is imported.
    explicit ActualsImport(TFuncParam* AContext);
    // A given master and unit (either may be none) and installation.
    ActualsImport(const TMasterInfo* AMaster, TCarecalcUnit* AUnit, bool ANursingSchedule, bool ANursingRecords);
    ~ActualsImport();
    ActualsImport(const ActualsImport&) = delete;
    ActualsImport& operator=(const ActualsImport&) = delete;

    // The report's visit days of the period from the source. False when a read failed or
    // the schedule cannot be read here.
    bool Report(TZLKangoHokokusyo& AReport, const QString& AGetKbn, rtl::TDateTime AFrom, rtl::TDateTime ATo);
    // The letter's counts of its month from the source; the records II only where the
    // installation keeps them, else the letter is left as it is.
    bool LetterCounts(TZLKangoJyohoteikyo& ALetter, const QString& AGetKbn);

private:
    TCarecalcUnit* Unit();

    TFuncParam* FContext = nullptr;
    const TMasterInfo* FMaster = nullptr;
    bool FNursingSchedule = false;
    bool FNursingRecords = false;
    TCarecalcUnit* FUnit = nullptr;
    std::unique_ptr<db::Query> FQuery;
    std::unique_ptr<TCarecalcUnit> FOwnedUnit;
};

// The report import of a batch run for one recipient: every plan of the desk's month (and
// organisation, group and project of AScreenKey) that has a report is loaded in full, its
// visit days are taken afresh by AImport over the period, and it is saved in a transaction
// of its own. False when a read or a save failed; the plans saved before stay.
bool pImportMonthReports(db::Database& ADatabase, const TZXOpenKey& AScreenKey, const QString& ARiyosyaID,
                         const std::function<bool(TZLKangoHokokusyo&)>& AImport);

// The letter import of a batch run for one recipient: every letter of the desk's month
// (and group and project of AScreenKey) gets its counts from ACount and is saved, inside
// the caller's transaction. False at the first read or save that failed.
bool pImportMonthLetterCounts(const TZXOpenKey& AScreenKey, const QString& ARiyosyaID,
                              const std::function<bool(TZLKangoJyohoteikyo&)>& ACount);

} // namespace nursingplans
