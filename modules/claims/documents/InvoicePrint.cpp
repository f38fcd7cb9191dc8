/*
 * Turns an invoice request into one laid-out page and hands it to the preview or the printer. The
 * exported entries differ only in the form they name; they pass through printToday, which adds the
 * current time as issue date, into printInvoice. There one query object serves the reads in turn:
 * invoice, prefecture, and the service kind's name if a kind was asked for. A failed read returns
 * false before the layout starts, so no partly filled form is output.
 */
#include "modules/claims/documents/InvoicePrint.h"

#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace claimdocuments {

bool printInvoice(InvoiceUnit unit, db::Database& database, const InvoiceRequest& request,
                  statementforms::StatementOutput& output, rtl::TDateTime issueDate)
{
    // The caller's progress window stays responsive between invoices.
    ui::Application::processMessages();
    db::Query query(database);
    THknRepKaigoKyuhuhiSeikyu invoice;
    if (!fLoadSeikyusyo(query, request.jigyosyoCD, request.seikyuYM, request.serviceYM, 0, invoice,
                        request.serviceSyurui))
        return false;
    InvoiceOptions options;
    options.claimYM = request.seikyuYM;
    options.printMode = request.printMode;
    options.issueDate = issueDate;
    // The layout gets the raw print mode for its sheet marks, while outputMode reduces it to
    // preview (0) or print. The same test chooses the output call below, so rules drawn as a
    // picture go with printing and lines with the preview.
    options.rulesAsPicture = statementforms::outputMode(request.printMode) != 0;
    if (!statementforms::officePrefecture(query, request.jigyosyoCD, options.prefecture))
        return false;
    if (!request.serviceSyurui.isEmpty()) {
        QString name;
        // The lambda fills `name` by reference. Leaving on a failed read keeps a heading with the
        // code but no name off the form.
        if (!claims::guardedRead(QStringLiteral("介護給付費請求書"), QStringLiteral("社会資源マスタ"), query,
                                 [&] { name = LoadSigenNameBySyurui(query, request.serviceSyurui); }))
            return false;
        options.serviceKind = request.serviceSyurui + QStringLiteral(": ") + name;
    }
    report::Document document = layOutInvoice(unit, invoice, options);
    // The preview's result is discarded and the comma expression counts it as success; only the
    // printer can report failure here. Either branch moves the document away, so it must not be
    // used after this statement.
    const bool done = statementforms::outputMode(request.printMode) == 0
                          ? (output.preview(std::move(document), request.copies), true)
                          : output.print(std::move(document), request.copies);
    ui::Application::processMessages();
    return done;
}

namespace {
bool printToday(InvoiceUnit unit, db::Database& database, const InvoiceRequest& request,
                statementforms::StatementOutput& output)
{
    return printInvoice(unit, database, request, output, rtl::now());
}
} // namespace

bool pPrintRKR00300(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00300, d, r, o);
}
bool pPrintRKR00400(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00400, d, r, o);
}
bool pPrintRKR00500(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00500, d, r, o);
}
bool pPrintRKR00700(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00700, d, r, o);
}
bool pPrintRKR00800(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00800, d, r, o);
}
bool pPrintRKR00900(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR00900, d, r, o);
}
bool pPrintRKR01000(db::Database& d, const InvoiceRequest& r, statementforms::StatementOutput& o)
{
    return printToday(InvoiceUnit::RKR01000, d, r, o);
}

} // namespace claimdocuments
