#pragma once

// The print entries of the claim invoices: the invoice of an office, claim month and service
// month (or of one service kind) loaded from the invoice tables, laid out on the form of the
// entry's unit with the heading of the office's prefecture, and previewed or printed. The
// system's default printer is never changed: the output chooses its printer by name.

#include "modules/claims/documents/InvoiceForms.h"
#include "modules/claims/statementforms/StatementPrint.h"

#include <QString>

namespace db {
class Database;
}

namespace claimdocuments {

struct InvoiceRequest {
    int jigyosyoCD = 0;
    int seikyuYM = 0;
    int serviceYM = 0;
    int printMode = 0;  // 0 preview, 1 print; 2, 3 with "モニタ印刷"; 4, 5 with "試算用"
    int copies = 1;     // printed from the preview; below 1 counts as 1
    QString serviceSyurui;  // the service kind of an invoice of one kind ("11"); empty: the office's
};

// Loads and outputs the invoice on the unit's form, dated `issueDate`. False when nothing was
// output: the invoice, the office or the service kind's name could not be read (the failure
// has been shown) or the printer failed.
bool printInvoice(InvoiceUnit unit, db::Database& database, const InvoiceRequest& request,
                  statementforms::StatementOutput& output, rtl::TDateTime issueDate);

// The entries of the units, dated today.
bool pPrintRKR00300(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR00400(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR00500(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR00700(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR00800(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR00900(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);
bool pPrintRKR01000(db::Database& database, const InvoiceRequest& request, statementforms::StatementOutput& output);

} // namespace claimdocuments
