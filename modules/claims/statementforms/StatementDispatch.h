#pragma once

// The one print call through which the claim statement editor, the claim target list and the
// claim issuance screen print any claim statement or benefit-management slip: by its form
// code and service month it picks the report unit of the fee revision in force in that month,
// the earlier revisions' units included, and hands the unit its arguments in the arrangement
// the unit takes. It loads nothing itself and writes nothing to the database.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/SlipPrint.h"
#include "modules/claims/statementforms/StatementPrint.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

class TMasterInfo;

namespace db {
class Database;
}

namespace statementforms {

// How a unit's print entry takes the dispatcher's arguments.
enum class EntryShape {
    S,    // one statement
    SC,   // one statement of a form code
    SX,   // one statement, from the short-stay twin tables when asked
    SCX,  // one statement of a form code, from the twin tables when asked
    K,    // the care-plan support statement, one recipient or the office's confirmed ones
    K3,   // the same for the preventive care management
    K0,   // the care-plan support statement before April 2006: no recipient key, one copy
    P,    // a benefit-management slip with the care-plan office the caller names
    P0,   // the same for the short-stay slip, from the regular tables
};

// The report unit that prints a form code in a service month.
struct DispatchEntry {
    QString unit;  // e.g. "RKR00910"
    EntryShape shape = EntryShape::S;

    bool operator==(const DispatchEntry&) const = default;
};

// The unit of the form code (様式ＣＤ) in the service month (yyyymm); none for a code without a
// form, or a month before the form's first.
std::optional<DispatchEntry> dispatchEntry(int yosikiCD, int serviceYM);

// The dispatcher's arguments, as the three callers pass them.
struct YosikiPrintRequest {
    bool allRiyosya = false;  // care-plan support: every confirmed recipient of the office
    int yosikiCD = 0;
    QString riyosyaID;
    int jigyosyoCD = 0;
    int seikyuYM = 0;
    int serviceYM = 0;
    int reserved = -1;
    QString hhknsBng;
    int sichosonCD = 0;
    int printMode = 0;  // 0 preview, 1 print; 2, 3 "モニタ印刷"; 4, 5 "試算用"
    int previewCopies = 1;
    int teikyoSyomei = 0;  // 1: a service provision certificate
    int tanTwin = 0;       // forms 3, 4 and 5: the short-stay twin tables
    QString kyotakuJigyoNo;    // the visit and short-stay slips' care-plan office number
    QString kyotakuJigyoAddr;  // and its address
};

// The statement request a statement unit of the shape receives; the slip request a slip unit
// receives.
StatementRequest statementRequestOf(const YosikiPrintRequest& request, EntryShape shape);
SlipRequest slipRequestOf(const YosikiPrintRequest& request, EntryShape shape);

// The report units the dispatcher can reach, by name: each gives the form it prints for a
// form code.
class PrintUnitCatalog {
public:
    using Resolve = std::function<const FormDefinition*(int yosikiCD)>;

    void add(const QString& unit, Resolve resolve);
    // The unit's form for the code; nullptr for a unit the catalogue has not.
    const FormDefinition* find(const QString& unit, int yosikiCD) const;

    // Every unit this library prints.
    static const PrintUnitCatalog& built();

private:
    std::map<QString, Resolve> m_units;
};

// What a dispatch came to.
enum class DispatchResult {
    Printed,          // previewed or printed
    NoForm,           // the code has no form in the month: nothing printed, nothing told
    UnitUnavailable,  // the month's unit is not part of this system: told, nothing printed
    NotPrinted,       // the unit printed nothing (it has said why where it had to)
};

// What the units print with.
struct DispatchServices {
    db::Database& database;
    const THokenInfo& hoken;
    TMasterInfo& master;  // narrowed to the service month before the unit runs
    StatementOutput& output;
};

// Prints or previews the statement or slip of the request. The master is narrowed to the
// service month whatever the form code. A service month that gives no date (fewer than six
// digits, a month outside 1 to 12) raises rtl::ConversionError before anything happens.
DispatchResult pPrintYosiki(const YosikiPrintRequest& request, const DispatchServices& services,
                            const PrintUnitCatalog& units = PrintUnitCatalog::built());

} // namespace statementforms
