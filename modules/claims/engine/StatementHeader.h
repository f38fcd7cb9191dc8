#pragma once

// The header parts of a statement being built: the claiming office, the recipient, the office
// that made the care plan and the service period of the month (start and stop from the usage
// history, or for short stays the continuous stay and its service days). Each fill reads
// through the caller's query and writes only into the statement record.
//
// A database failure of a read is shown (M3006, "ORA-" and the code, the table) and the
// operation gives its failure value; the line builders go on with what was filled.

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

class TMasterInfo;
class TZXUnyoGroupCtrl;
struct TClaimRunContext;

namespace db {
class Query;
}

// A prevention form (22, 23, 32, 42, 44, 52, 62, 64, 66, 71) or a care form.
bool isPreventionForm(int yosikiCD);

// The office part from BASIC.事業所マスタ; no row leaves it unchanged. False after a
// database error. A run (nullptr: none) reads each office once.
bool fSetJigyosyoInfo(db::Query& query, THknRepJigyosya& part, int jigyosyoCD, TClaimRunContext* run = nullptr);

// The recipient part from the recipient record for the form and the service month.
bool fSetRiyosyaInfo(THknRepRiyosyaInfo& part, const TRiyosyaInfo& recipient, int yosikiCD, int serviceYM);

// The recipient's planning office on the last day of the date's month: the office of a usage
// history in force that day (an open end runs on) at an organisation whose resource is a
// planning provider (事業者区分 "1"), the newest history first. A hit fills the whole part,
// office code included, and sets found; without one the part is left as it was. False after a
// database error (shown). With a run (run may be nullptr) the history is chosen among the run's
// stays of the month (fRunUsageStays), the providers' resources and the office masters it
// keeps, instead of read for the recipient.
bool fGetJigyosyoJyusyo(db::Query& query, THknRepJigyosya& part, rtl::TDateTime date, const QString& riyosyaID,
                        bool& found, TClaimRunContext* run = nullptr);

// The care-plan office from the usage history: a care-planning office (600 for a care level,
// else 1600), else one of the services planning their own care (2350 or 3350, then 2370 for a
// care level). Sets the plan kind of the last resource tried (1 care, 3 prevention), and on a
// hit the plan-office part and code. False after a database error. With a run (run may be
// nullptr) the office is chosen among the run's stays of the month (fRunUsageStays) and its
// office masters instead of read; of two stays of the resources starting the same day the one
// of the lower institution code is taken.
bool fSetKeikakuJigyosyoRireki(db::Query& query, THknRepJigyosya& planPart, const QString& riyosyaID,
                               int& planOfficeCD, int& planKind, const TRiyosyaInfo& recipient,
                               rtl::TDateTime serviceMonthDate, TClaimRunContext* run = nullptr);

// The care-plan office from the recipient's care-manager changes kept as groupware events: the
// care manager's office of the newest change in force in the month whose operation project
// serves an institution of the claiming office that claims on the form; the resources and plan
// kinds tried as from the usage history, prevention planning being 1600 or 2600. False after a
// database error.
bool fSetKeikakuJigyosyoIdo(db::Query& query, THknRepJigyosya& planPart, int jigyosyoCD, int& planOfficeCD,
                            int& planKind, const TRiyosyaInfo& recipient, rtl::TDateTime serviceMonthDate,
                            const QString& riyosyaID, int yosikiCD, const TMasterInfo& master,
                            const TZXUnyoGroupCtrl* groups);

// Start and stop of the month from the usage history of the form's resources at the office:
// the start when no period runs into the month from before, the stop (with its reason) when
// none runs on past the month's end; -1 when unknown. False after a database error. A run (may
// be nullptr) answers from its stays of the month.
bool fGetRiyoKaisiTyusi(db::Query& query, const TMasterInfo& master, int yosikiCD, const QString& riyosyaKey,
                        int serviceYM, int jigyosyoCD, int& stopReason, rtl::TDateTime& stopDate,
                        rtl::TDateTime& startDate, TClaimRunContext* run = nullptr);

// Start and stop of a service that makes its own care plan (2350 and 2370 for a care form,
// 3350 for a prevention form) from the recipient's latest usage period at the office that
// overlaps the month: its start, and its stop with the reason when it ends in the month; left
// as they are otherwise. False after a database error.
bool fGetSyokiboKaisiTyusi(db::Query& query, int yosikiCD, const QString& riyosyaKey, int serviceYM, int jigyosyoCD,
                           int& stopReason, rtl::TDateTime& stopDate, rtl::TDateTime& startDate);
// The continuous short stay of the month at the office and resource, from the performed lines
// (and the recipient's earlier and next-month rows of the monthly plan: CAREPLAN.月間利用計画
// where the care plan's schedule is kept there, else HOMECARE.月間利用計画): stay start and
// end (-1 when unknown, the end -1 also when the stay continues into the next month), and the
// service dates "yyyy/mm/dd" of the month. False after a database error.
bool fGetNyutaisyoBi(db::Query& query, int serviceYM, int jigyosyoCD, const TMasterInfo& master,
                     const std::vector<TTimeData*>& lines, QStringList& dateList, rtl::TDateTime& stayEnd,
                     rtl::TDateTime& stayStart, const QString& riyosyaKey, int sigenCD,
                     bool carePlanSchedule = false);

// The 31 service-day flags of the statement ("1" served) from "yyyy/mm/dd" dates.
void pSetTeikyobi(const QStringList& dateList, QString& dayMap);

// The text unchanged, or empty when the usage history has the stay starting on stayStart at
// the office and resource still running after the month; a run (may be nullptr) answers from
// its stays of the month.
QString fChkRirekiKeizoku(db::Query& query, const QString& text, int sigenCD, rtl::TDateTime stayStart,
                          rtl::TDateTime serviceMonthDate, int jigyosyoCD, const QString& riyosyaID,
                          TClaimRunContext* run = nullptr);

// The date as "yyyy/mm/dd"; empty for the zero date.
QString fServiceYMText(rtl::TDateTime date);
// The date of a statement's era text (era name, two-digit year, 年, month, 月, day, 日); -1
// for an empty or unreadable text.
rtl::TDateTime fEraTextDate(const QString& text);
