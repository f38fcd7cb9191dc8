#pragma once

// What the account-transfer objects share to read and write their rows, beyond the
// billing engine's row helpers: months kept as yyyymm (NULL when not set) and the
// "2"/"1" flag columns.

#include "modules/billing/engine/BillingRows.h"

#include <QString>

class TZXBoolean;
class TZXDate;
class TZXText;

namespace recipients {
class StatementBuilder;
}

namespace accounttransfer {

using billing::Row;
using billing::RowInsert;
using billing::Statement;

// The month of the date as yyyymm bound as a parameter or written to a column; NULL for a
// null date.
void bindMonth(Statement& statement, const QString& name, const TZXDate& month);
void insertMonth(RowInsert& row, const QString& column, const TZXDate& month);
// Sets the date to the first day of the month yyyymm, or null for 0.
void setMonth(TZXDate& date, int yyyymm);
// A "2"/"1" flag column read as true for "2".
void readFlag(const Row& row, const QString& column, TZXBoolean& flag);

} // namespace accounttransfer

class TZUKofuriMeisai;
class TZUKofuriTorihikiKoza;

namespace accounttransfer {

// Every column of a creditor account's row into the account (預金種目 into the deposit
// kind of its 口座区分; the transfer count is 1 whatever is stored).
void readTorihikiKozaRow(const Row& row, TZUKofuriTorihikiKoza& koza);
// A line's invoice and recipient columns (請求管理グループＮＯ, ＩＤ番号 with the names,
// 請求処理対象年月, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額) and its recipient account's columns
// with the bank and branch names; a post-office account keeps its transfer symbol, number
// and "1" in the bank fields.
void readLineColumns(const Row& row, TZUKofuriMeisai& line);
// The filters of the line and contract lists, each only when set: the recipient ID and
// the kana name (b.氏名姓カナ, b.氏名名カナ) as prefixes, and the account kind, bank and
// branch equal to the columns of the account alias.
struct RecipientAccountFilter {
    const TZXText& riyosyaID;
    const TZXText& riyosyaKana;
    const TZXText& kozaKbn;
    const TZXText& ginkoCD;
    const TZXText& sitenCD;
};
void addRecipientAccountFilter(recipients::StatementBuilder& statement, const RecipientAccountFilter& filter,
                               const QString& accountAlias);
// The count of the rows the statement selects; -1 when it fails (shown).
int countOf(db::Query& query, const Statement& statement);

} // namespace accounttransfer
