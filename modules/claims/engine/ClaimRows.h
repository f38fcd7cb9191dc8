#pragma once

// Rows of the claim tables as the claim writers put them together: the value conversions the
// tables take their record texts with, one row of named column values inserted with every
// value bound, and the statement key (claim month, service month, office, recipient, form,
// insured number, municipality) that every statement table is deleted and written by.
//
// The insured number and the municipality always come from the insurance selection
// (THokenInfo); the recipient ID is always bound in its 15-character key form.

#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/HokenInfo.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace claims {

// ---- Conversions of record values to column values
// The integer of a decimal text (blanks around it allowed); false when it is none.
bool integerOfText(const QString& text, qint64& value);
// The integer of the text; NULL when it is not an integer or equals nullValue.
db::Value integerOrNull(const QString& text, qint64 nullValue);
// "int, -1 = NULL" and "int, 0 = NULL".
db::Value integerMinusOneNull(const QString& text);
db::Value integerZeroNull(const QString& text);
// The integer of the text; NULL when it is not an integer.
db::Value integerOrNullText(const QString& text);
// A date; NULL when it is not above 0.
db::Value dateAboveZero(rtl::TDateTime date);
// An era date text (era name, two-digit year, 年, two-digit month, 月, two-digit day, 日);
// NULL when the text is blank or names no date.
db::Value eraDate(const QString& eraText);

// ---- One row
class ClaimRow {
public:
    ClaimRow& set(const QString& column, db::Value value);
    ClaimRow& integer(const QString& column, qint64 value) { return set(column, db::Value::integer(value)); }
    ClaimRow& text(const QString& column, const QString& value) { return set(column, db::Value::text(value)); }
    // Adds the other row's columns after this row's.
    ClaimRow& append(const ClaimRow& other);

    // Same columns in the same order with the same values.
    bool operator==(const ClaimRow& other) const = default;

    // Inserts the row into the table ("RECEIPT.xxx"), or holds it in the write-behind of the
    // query's transaction (db::WriteBehind) when it has one; throws db::EngineError when the
    // engine fails.
    void insertInto(db::Query& query, const QString& table) const;
    // Sets the row's columns on the claim's statement row of the table (the row's own key
    // columns, if any, to the values they already have); throws db::EngineError when the
    // engine fails.
    void updateIn(db::Query& query, const QString& table, const THokenInfo& hoken, const TClaimKey& claim) const;

    const std::vector<std::pair<QString, db::Value>>& columns() const { return m_columns; }
    // The value set on the column, its name matched as a query matches field names; nullptr
    // when the row has none.
    const db::Value* find(const QString& column) const;

private:
    std::vector<std::pair<QString, db::Value>> m_columns;
};

// A statement's payer rows (基本情報, 明細情報, 集計情報) as its first write put them together,
// kept in memory instead of inserted: a statement made fresh in a run is read back from them,
// recalculated and stored once, without a round trip for the rows in between.
struct PayerRows {
    ClaimRow Payer;
    std::vector<ClaimRow> Lines;
    std::vector<ClaimRow> Totals;
};
using StatementPayerRows = std::vector<PayerRows>;

// Inserts the rows into the table in their order: rows of the same columns one after another
// (every row of one writer) go together, several in one statement; held like one row's insert
// in a transaction with a write-behind. Throws db::EngineError when the engine fails.
void insertRows(db::Query& query, const QString& table, const std::vector<ClaimRow>& rows);

// ---- The statement key
// The recipient ID as the claim tables key it.
QString riyosyaKey(const QString& riyosyaID);
// Adds the seven key columns of the claim's statement.
void addStatementKeys(ClaimRow& row, const THokenInfo& hoken, const TClaimKey& claim);
// " where" and the seven key conditions, with the parameters bindStatementKeys binds.
QString statementKeyCondition();
void bindStatementKeys(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim);

// Deletes the claim's rows of the table (the short-stay twin when shortStay is set); a
// database failure is shown with the message code, caption and label, and gives false.
bool deleteStatementRows(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& table,
                         bool shortStay, const QString& messageCode, const QString& caption, const QString& label);

// Runs one write step: a database failure is shown (message code, caption, "ORA-" and the
// code, label) and gives false.
template <class Step>
bool writeStep(const QString& messageCode, const QString& caption, const QString& label, Step&& step)
{
    try {
        step();
        return true;
    } catch (const db::EngineError& error) {
        showClaimDatabaseError(messageCode, caption, error, label);
        return false;
    }
}

} // namespace claims
