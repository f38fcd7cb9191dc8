#pragma once

// Which lists the print menu offers for a claim form and month, the checks a print or
// preview request must pass, and the list unit that prints a ticked list.

#include "modules/claims/documents/StatementListFrame.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Query;
}
namespace statementforms {
class StatementOutput;
}

namespace claimlists {

// The list names form F offers in claim month M, in menu order.
QStringList offeredReports(int yosikiCD, int seikyuYM);

// What the menu shows when print or preview is pressed.
struct PrintRequestState {
    bool officeSelected = false;
    bool formSelected = false;
    bool syuruiTabShown = false;
    bool syuruiSelected = false;
    bool kyufukanriTabShown = false;
    bool kyufukanriSelected = false;
    bool sienTabShown = false;
    bool sienSelected = false;
    bool serviceCodeTabShown = false;
    bool codeEntryChosen = false;
    bool serviceCodeSelected = false;
    int reportsTicked = 0;
    bool preview = false;
    bool anyCategory = false;
    bool anyStatus = false;
};

// A refused request: the message text and the control that takes the focus.
struct PrintRefusal {
    QString text;
    QString focus;
};

// The first check the request fails; nothing when it may go ahead.
std::optional<PrintRefusal> checkPrintRequest(const PrintRequestState& state);

// The print entry every list unit has.
using ListPrintEntry = bool (*)(db::Query& query, db::Query& lookup,
                                const claimdocuments::StatementListRequest& request,
                                statementforms::StatementOutput& output);

// The unit that prints a ticked list for the form and claim month ("RKR01030"); empty when
// the list starts no report for that form.
QString reportUnit(const QString& reportName, int yosikiCD, int seikyuYM);

// The request the unit takes: the gathered values, with the service type left out where
// the unit is given none for this list.
claimdocuments::StatementListRequest unitRequest(const QString& reportName, int yosikiCD,
                                                 const claimdocuments::StatementListRequest& gathered);

// The print entry of a unit; null for a unit not built into the module yet.
ListPrintEntry printEntryOf(const QString& unit);

// What became of one ticked list.
enum class ReportOutcome { Output, NothingOutput, Failed };

// Runs one ticked list through its unit. Failed after a database failure the unit has shown;
// NothingOutput when the unit printed nothing else (no entry, no rows).
ReportOutcome runReport(const QString& reportName, db::Query& query, db::Query& lookup,
                        const claimdocuments::StatementListRequest& gathered, statementforms::StatementOutput& output);

// The same, true when the list was output.
bool dispatchReport(const QString& reportName, db::Query& query, db::Query& lookup,
                    const claimdocuments::StatementListRequest& gathered, statementforms::StatementOutput& output);

} // namespace claimlists
