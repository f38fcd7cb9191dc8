#pragma once

// The station's actual visits read from the nursing records II, per nursing agency of the
// office of the document's service organisation: taken into a plan's report as visit days
// and nursing contents, and counted into a letter as visit days and visits of its month.

#include "modules/nursing/plans/ZLJissekiTorikomi.h"

#include <QString>

#include <vector>

namespace db {
class Database;
}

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
// agencies' month switches of the master, as the marking rules ask them.
TZLJissekiRules loadJissekiRules(const TZXOpenKey& AKey, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                                 const TMasterInfo* AMaster);

// The report's visit days afresh from the records II of the period, with the
// psychiatric GAF score. A report without plan is left alone. False when a read failed
// (the report may then be partly filled).
bool pJissekiTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo,
                             const TMasterInfo* AMaster);
// The nursing contents of the records II of the period appended to the report's text.
bool pJissiNaiyoTorikomiKiroku2(TZLKangoHokokusyo& AReport, rtl::TDateTime AFrom, rtl::TDateTime ATo);

// The letter month's visit days (per agency, summed) and, for a letter to a
// municipality, its visits, from the records II of the agencies of benefit kind "8"; both
// cleared first. False when a read failed.
bool pSetHoumonCountKiroku2(TZLKangoJyohoteikyo& ALetter);

// The report import of a batch run for one recipient: every plan of the desk's month (and
// organisation, group and project of AScreenKey) that has a report is loaded in full, its
// visit days are taken afresh from the records II of the period, and it is saved in a
// transaction of its own. False when a read or a save failed; the plans saved before stay.
bool pImportMonthReportsKiroku2(db::Database& ADatabase, const TZXOpenKey& AScreenKey, const QString& ARiyosyaID,
                                rtl::TDateTime AFrom, rtl::TDateTime ATo, const TMasterInfo* AMaster);

} // namespace nursingplans
