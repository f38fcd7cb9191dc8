#pragma once

// The rows the record writers read, for one statement or for every statement of an office.
//
// A writer names what it reads as a selection: the columns, the tables, the further
// conditions and the row order, without the statement key. Alone it is read for the one
// statement (the claim data check of a single claim); within an office run the batch reads
// it once for every statement of the office and months, keeps the rows by statement, and
// hands each statement its own rows in the selection's order. Both give the same rows.

#include "modules/claims/engine/MeisaiCsvKihon.h"
#include "platform/db/RowCursor.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>
#include <utility>

namespace db {
class Query;
}

namespace claimfile {

struct TStatementKey;

// What a writer reads. The alias is the one the key columns are named with ("T1.", or empty);
// the extra conditions begin with " and "; the order is the columns after "order by" (or
// empty). By the office only: the rows belong to the office and months, not to a statement.
struct TSourceSelect {
    QString Columns;  // "*" or a list
    QString From;     // the tables and their joins
    QString Alias;
    QString Extra;
    QString OrderBy;
    bool ByOfficeOnly = false;

    // The statement's rows: its key bound as parameters.
    QString statementSql() const;
    // The office's rows, with the key columns that tell the statements apart.
    QString officeSql() const;
};

// " <alias>請求年月 = :SkYM and ..." over the seven key columns; over the three of the office
// and months when only the office.
QString statementKeyCondition(const QString& alias, bool officeOnly = false);
// Binds the key's values to the parameters of statementKeyCondition().
void bindStatementKey(db::Query& query, const TStatementKey& key, bool officeOnly = false);

// Runs the query and copies its rows; engine errors reach the caller.
db::RowSet readRows(db::Query& query);

// The rows of the selection for the one statement; engine errors reach the caller.
db::RowSet readStatementRows(db::Query& query, const TSourceSelect& select, const TStatementKey& key);

// The selections of one office and months, each read once when a statement first asks for it.
class TOfficeBatch {
public:
    // The query serves the batch alone.
    TOfficeBatch(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD);

    // Whether the statement belongs to the office and months of the batch.
    bool covers(const TStatementKey& key) const;
    // The statement's rows of the selection (the statement must be covered); engine errors
    // reach the caller, and the selection is read again at the next request.
    db::RowSet rows(const TSourceSelect& select, const TStatementKey& key);
    // The same rows in place: they stay while the batch lives.
    const db::RowSet& rowsOf(const TSourceSelect& select, const TStatementKey& key);

    // The positions of the named columns in the selection's rows, in the order named: found
    // once for every statement of the batch (the names are told apart by where they are
    // kept, so they must stay while the batch lives). A name the rows lack is a
    // db::DatabaseError.
    const std::vector<int>& positions(const TSourceSelect& select, std::span<const QStringView> names);

    // The statements the batch has run.
    int reads() const { return m_reads; }

private:
    using StatementId = std::tuple<QString, QString, qint64, qint64>;  // ＩＤ番号, 被保険者番号, 市町村ＣＤ, 様式ＣＤ
    struct StatementIdHash {
        std::size_t operator()(const StatementId& id) const;
    };
    struct Selection {
        db::RowSet Empty;  // the columns, no rows
        std::vector<db::RowSet> ByStatement;  // by the statement's number; a slot without columns holds none
        std::map<const QStringView*, std::vector<int>> Positions;  // by the names asked for
    };
    // Selections by their parts, the table first (where they differ most).
    struct SelectionOrder {
        bool operator()(const TSourceSelect& a, const TSourceSelect& b) const;
    };
    Selection& load(const TSourceSelect& select);
    // The number of the statement within the batch, given at its first sight.
    int statementNumber(StatementId id);
    int statementNumber(const TStatementKey& key);

    db::Query& m_query;
    int m_skNengetsu;
    int m_teikyoYM;
    int m_jigyosyoCD;
    std::map<TSourceSelect, Selection, SelectionOrder> m_selections;
    std::unordered_map<StatementId, int, StatementIdHash> m_statements;
    // The statement asked for last: its writers ask one after the other.
    std::optional<std::pair<StatementId, int>> m_lastStatement;
    int m_reads = 0;
};

// The basic record's rows of one statement of the batch.
class TBatchMeisaiCsvRows : public TMeisaiCsvRows {
public:
    // The statement must be covered by the batch; both outlive this.
    TBatchMeisaiCsvRows(TOfficeBatch& batch, const TStatementKey& key);
    const db::RowSet& rows(const TMeisaiCsvSelect& select) override;
    // Found once for the batch.
    std::vector<int> positions(const TMeisaiCsvSelect& select, const db::RowSet& rows,
                               std::span<const QStringView> names) override;

private:
    TOfficeBatch& m_batch;
    const TStatementKey& m_key;
};

} // namespace claimfile
