#pragma once

// The narrower calculations the claim object and the statement editor call on a statement
// tree beside the whole calculation: the public expense's self-pay ceiling, the unit price of
// a service type, per-type totals added and removed as lines are added and deleted, and the
// special-treatment items summed into their record.

#include "modules/claims/engine/StatementCalculator.h"

#include <QString>

#include <functional>
#include <optional>

class TMasterInfo;
class TRiyosyaInfo;

namespace db {
class Query;
}

namespace claims {

// The master's public-expense exclusion (BASIC.公費対象外コード) read through the query: the
// test every statement calculation of a claim or of the editor is given. A failed read raises
// its database error, so that no statement is stored with a share the master excludes.
KohiExclusionTest fMasterKohiExclusion(db::Query& query);

// The unit price (yen per unit × 100) of the service type at the office in the month
// (yyyymm): the price of the type's social resource for the office's structure class and
// code of the month (class 0 and code 0 without a structure row); 0 when no price row exists.
// A database error reaches the caller.
int fGetSigenTanka(db::Query& query, int jigyosyoCD, const QString& serviceSyurui, int serviceYM);

// The unit price of a service type, as fGetSigenTanka gives it.
using TankaLookup = std::function<int(const QString& serviceSyurui)>;
// Every payer gets per-type totals of the code's service type (named with the type's short
// name) and, where they have none, the type's unit price; a payer whose totals row has no
// unit price takes that of the per-type totals.
void pAddSyuruiSyukei(const QString& serviceCode, THknRepKyotaku& statement,
                      const TankaLookup& tanka, const std::function<QString(const QString&)>& syuruiName);
// The same with the master's short name and the unit price from the database.
void pAddSyuruiSyukei(db::Query& query, const QString& serviceCode, THknRepKyotaku& statement,
                      int serviceYM, int jigyosyoCD);
// Removes the first per-type totals of the code's service type from every payer that has no
// line of that type left.
void pDelSyuruiSyukei(const QString& serviceCode, THknRepKyotaku& statement);

// The medical units of the last special-treatment record summed.
struct TokuteiUnits {
    qint64 hoken = 0;
    qint64 kohi = 0;
};
// The older summary form: items of the categories 1 to 6 summed into the record's six unit
// columns (a column left empty when 0) and its totals.
TokuteiUnits pKohiBetuTaniSyukei(THknRepKohiBetu& payer);
// The detailed form: the items' units summed into the record's totals.
TokuteiUnits pKohiBetuTaniSyukei2(THknRepKohiBetu& payer);

// The remaining self-pay ceiling of a public expense (law number) for the office, recipient,
// service type and a date of the service month; nothing when the recipient has no ceiling row.
using JikofutanLookup = std::function<std::optional<qint64>(
    const QString& hobetuNo, int jigyosyoCD, const QString& riyosyaID, const QString& serviceSyurui,
    rtl::TDateTime date)>;
// The remaining ceiling as the recipient's co-payment ceiling records hold it (read through
// the host's query).
JikofutanLookup fJikofutanKanriLookup();
// Caps each public payer's user charge at its remaining monthly ceiling; each capped payer
// has the whole statement computed again.
void pKohiJogenKeisan(TStatementCalculator& calculator, const TMasterInfo& master,
                      const TRiyosyaInfo& riyosya, THknRepKyotaku& statement, int yosikiCD,
                      int serviceYM, int jigyosyoCD, const JikofutanLookup& ceiling);

} // namespace claims
