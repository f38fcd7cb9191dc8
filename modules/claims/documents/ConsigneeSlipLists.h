#pragma once

// The benefit-management slips of a care-management office listed by consignee: for one
// claim month and form, the slips whose consignment matches a row of the claim target list's
// consignee summary (the office's own unconsigned slips, or those consigned to one office),
// ordered by the recipient's kana name.
//
//   RKR00710 委託先別給付管理票一覧: one line per slip with its statement's claim state, the
//            responsible and the consignee care managers, the limit, the total and the
//            difference, 23 lines a page.
//   RKR00810 委託先別給付管理票明細一覧: one line per slip line (service office and type), the
//            statement's cells on its first line only, 22 lines a page.
//
// Both are drawn on the statement lists' frame without its claim-state condition, subtotals
// or totals. An empty result is told when previewing and passed over silently when printing
// (a batch over every consignee skips the ones without slips).

#include "modules/claims/documents/StatementListFrame.h"

#include <QString>

class TMasterInfo;

namespace db {
class Query;
}
namespace statementforms {
class StatementOutput;
}

namespace claimdocuments {

// What the consignee summary hands to either list.
struct ConsigneeListRequest {
    int seikyuYM = 0;      // claim month yyyymm
    int jigyosyoCD = 0;    // the claiming care-management office
    QString itakuKbn;      // "1" the office's own slips without consignment, "2" those consigned
    int itakuCD = 0;       // the consignee office (for "1" the office itself)
    QString itakuNumber;   // the consignee's ten-digit office number
    QString itakuName;
    int yosikiCD = 12;
    int direction = 0;     // 0 ascending kana, 1 descending
    bool print = false;    // false preview
};

// 限度額差異: the limit less the total; a positive difference marked "▲", otherwise its
// absolute value ("0" when equal), with thousands separators.
QString limitDifferenceText(qint64 limit, qint64 total);

// Lays the list out; an empty document when nothing matches. False after a database failure,
// which has been shown.
bool layOutConsigneeSlips(db::Query& query, db::Query& lookup, const ConsigneeListRequest& request,
                          report::Document& document);
bool layOutConsigneeSlipLines(db::Query& query, db::Query& lookup, const TMasterInfo& master,
                              const ConsigneeListRequest& request, report::Document& document);

// The print entries: preview or print; an empty preview shows M3902 ("給付管理票情報一覧"), an
// empty print shows nothing. False when nothing was output.
bool pPrintRKR00710(db::Query& query, db::Query& lookup, const ConsigneeListRequest& request,
                    statementforms::StatementOutput& output);
bool pPrintRKR00810(db::Query& query, db::Query& lookup, const TMasterInfo& master,
                    const ConsigneeListRequest& request, statementforms::StatementOutput& output);

} // namespace claimdocuments
