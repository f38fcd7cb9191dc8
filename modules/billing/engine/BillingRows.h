#pragma once

// What the billing objects share to read and write their rows: the host's query, the
// billing month as the tables hold it (yyyymm), the key clause of an invoice, numbering
// under the numbering lock and a transaction that a running one takes in.

#include "framework/business/recipients/RecipientRows.h"

#include <QString>

#include <functional>

class TObject;
class TZXDate;
class TZXNumber;
class TZXRiyosyaID;

namespace billing {

using recipients::Row;
using recipients::RowInsert;
using recipients::Statement;

// The host context's first query; none outside a module call.
db::Query* query();
// Whether the invoices' service months are collected with the transfer lines and shown: in
// the integrated system, unless the server information's OracleVersion setting is "1".
bool collectsServiceMonths();

// A month as stored: yyyymm of the date, 0 when it is null.
int yyyymm(const TZXDate& month);
// The stored month of a record's month date as a record guard reads its key: yyyymm
// read anew each time (null while the date is).
std::function<const TObject*()> monthKey(const TZXDate& month);
// Sets the date to the first day of the stored month; a NULL or 0 column leaves it null.
void readMonth(const Row& row, const QString& column, TZXDate& month);
// The month after (or before) a stored month.
int addMonths(int yyyymm, int months);

// The stored recipient ID with its padding taken off and filled with "0" on the left to
// 15 characters, so that IDs compare as numbers.
QString paddedId(const QString& storedId);

// Runs the work in a transaction of the host's database: a new one, committed when the
// work answers true and rolled back otherwise (a thrown error is shown and answers
// false), or the caller's when one is running, which the caller then ends.
bool inTransaction(const std::function<bool()>& work);

// One more than the largest number in the column of the rows the condition selects
// (bound by the binder), 1 when there is none, taken under the numbering lock that the
// running transaction holds until it ends; 0 on a failure (shown).
int nextNumber(const QString& table, const QString& column, const QString& condition,
               const std::function<void(Statement&)>& bind);

// The four key columns of an invoice bound as :M, :G, :ID and :NO.
QString invoiceKeyCondition(const QString& alias = QString());
Statement& bindInvoiceKey(Statement& statement, int month, const TZXNumber& group, const TZXRiyosyaID& riyosya,
                          const TZXNumber& number);

// An invoice's transfer state as a transfer line of its latest processing month gives it:
// "0" without a line, "1" while the line's run has no confirmed result, "2" debited, "3"
// failed; the result code, the processing month and the transfer group only once decided.
struct KofuriJyotai {
    QString State = QStringLiteral("0");
    QString Code;
    qint64 Month = 0;
    qint64 Group = 0;

    bool Decided() const { return State == QLatin1String("2") || State == QLatin1String("3"); }
    bool operator==(const KofuriJyotai&) const = default;
};
// The state the current row gives: the columns 振替結果確定区分 and 振替結果状態２ of the
// line's run and 振替結果コード, 振替結果コード２, 口座振替処理年月 and 口座振替グループＮＯ of the
// line. A failed debit taken again gives the result of the second debit.
KofuriJyotai kofuriJyotaiOf(const Row& row);
// The assignments of the state to an invoice's columns, bound as :S, :C, :T and :K.
QString kofuriJyotaiAssignments();
Statement& bindKofuriJyotai(Statement& statement, const KofuriJyotai& state);

} // namespace billing
