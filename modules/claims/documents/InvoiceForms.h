#pragma once

// The office's claim invoice on the official form of its fee revision: one page per office
// and service month, the figures the claim data creation summed into the invoice tables placed
// in the cells of the form's insurance and public-expense blocks. There is one layout per
// revision of the official form; all of them are drawn by the same routine from their
// description.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "platform/report/PageModel.h"
#include "platform/rtl/DateTime.h"

#include <QString>

namespace claimdocuments {

// The layouts of the official form, named by their report units.
enum class InvoiceUnit {
    RKR00300,  // 様式第一(一), service months before 200510
    RKR00400,  // 様式第一(一), from 200510
    RKR00500,  // 様式第一, from 200604
    RKR00700,  // 様式第一, from 200704
    RKR00800,  // 様式第一, from 200904
    RKR00900,  // 様式第一, from 201501
    RKR01000,  // 様式第一の二, the comprehensive programme's invoice of any month
};

QString unitName(InvoiceUnit unit);

// The unit that prints the care-benefit invoice (not the comprehensive programme's) of a
// service month (yyyymm).
InvoiceUnit careInvoiceUnit(int serviceYM);

struct InvoiceOptions {
    int claimYM = 0;     // yyyymm; the row of law 25 exists on claims from 200804
    int prefecture = 0;  // the office's prefecture code: its federation's heading, 0 the default
    int printMode = 0;   // 2 and 3 mark the sheet "モニタ印刷", 4 and 5 "試算用"
    // The service kind of an invoice of one kind ("11: 訪問介護"); empty for the whole office.
    QString serviceKind;
    rtl::TDateTime issueDate = 0;  // printed as the invoice's date
    // For a printer or a PDF file: the form's rules as one picture (a preview keeps lines).
    bool rulesAsPicture = false;
};

// The invoice laid out on its form: one page.
report::Document layOutInvoice(InvoiceUnit unit, const THknRepKaigoKyuhuhiSeikyu& invoice,
                               const InvoiceOptions& options);

// Where a figure of the invoice is printed: its right end and top in design units of the A4
// page (794 by 1123), or nothing when the unit's form has no cell for it. `part` is the
// invoice's cost row (THknRepKaigoKyuhuhiSeikyu::Hiyo), `figure` the figure's place in the
// row (0 サービス件数 ... 11 食費保険請求額), `claimYM` the claim month.
struct FigurePlace {
    bool printed = false;
    qreal right = 0;
    qreal top = 0;
};
FigurePlace figurePlace(InvoiceUnit unit, int part, int figure, int claimYM);

// An amount as the invoice prints it: blank stays blank, anything else the value rounded to a
// whole number with thousands separators.
QString invoiceAmount(const QString& stored);

} // namespace claimdocuments
