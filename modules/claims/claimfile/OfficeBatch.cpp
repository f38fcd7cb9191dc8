/*
 * Builds the SQL for a selection in two forms, for one statement or for a whole office, and caches
 * the office form split by statement. A request goes through load(), which runs the SQL on first
 * use, gives each statement a small running number and sorts the rows into slots by that number.
 * Later requests find the selection in the map and only look up the slot. The numbers are shared
 * by all selections of a batch, so a slot list can be shorter than a statement's number.
 * TBatchMeisaiCsvRows ties one statement key to the batch for the basic record.
 */
#include "modules/claims/claimfile/OfficeBatch.h"

#include "modules/claims/claimfile/StatementRecord.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QHashFunctions>

#include <tuple>
#include <utility>
#include <vector>

namespace claimfile {

namespace {

// The columns a selection of listed columns adds to tell the statements apart; a selection
// of every column has them under their own names.
constexpr int kStatementColumns = 4;
// The order of these four must stay that of StatementId, because load() reads them by position
// from the end of the row.
QString statementColumnsList(const QString& alias)
{
    return QStringLiteral("%1ＩＤ番号 as K_RIYOSYA, %1被保険者番号 as K_HIHOKEN, %1市町村ＣＤ as K_SICHOSON, %1様式ＣＤ as K_YOSIKI")
        .arg(alias);
}

QString orderClause(const QString& orderBy)
{
    return orderBy.isEmpty() ? QString() : QStringLiteral(" order by ") + orderBy;
}

// Takes only the first count columns, which lets load() leave the added key columns out of the
// rows it hands on.
std::vector<db::RowSet::Column> columnsOf(const db::Query& query, int count)
{
    std::vector<db::RowSet::Column> columns;
    columns.reserve(std::size_t(count));
    for (int c = 0; c < count; ++c) {
        const db::Field field = query.field(c);
        columns.push_back({field.name(), field.isDate()});
    }
    return columns;
}

} // namespace

QString TSourceSelect::statementSql() const
{
    return QStringLiteral("select ") + Columns + QStringLiteral(" from ") + From + QStringLiteral(" where ")
           + statementKeyCondition(Alias, ByOfficeOnly) + Extra + orderClause(OrderBy);
}

QString TSourceSelect::officeSql() const
{
    // With "*" the key columns are already among the rows, and by office only they are not needed;
    // otherwise they are added at the end, after the writer's own columns.
    const QString columns = ByOfficeOnly || Columns == QLatin1String("*") ? Columns : Columns + QStringLiteral(", ") + statementColumnsList(Alias);
    return QStringLiteral("select ") + columns + QStringLiteral(" from ") + From + QStringLiteral(" where ")
           + statementKeyCondition(Alias, true) + Extra + orderClause(OrderBy);
}

// The parameter names here and in bindStatementKey() must agree, and both must be given the same
// officeOnly.
QString statementKeyCondition(const QString& alias, bool officeOnly)
{
    QString condition = QStringLiteral("%1請求年月 = :SkYM and %1サービス提供年月 = :SvsYM and %1事業所ＣＤ = :JigyosyoCD").arg(alias);
    if (!officeOnly)
        condition += QStringLiteral(" and %1ＩＤ番号 = :RiyosyaID and %1被保険者番号 = :HHknsBng and %1市町村ＣＤ = :SichosonCD"
                                    " and %1様式ＣＤ = :YoskCD")
                         .arg(alias);
    return condition;
}

void bindStatementKey(db::Query& query, const TStatementKey& key, bool officeOnly)
{
    query.parameter(QStringLiteral("SkYM")).setInteger(key.SkNengetsu);
    query.parameter(QStringLiteral("SvsYM")).setInteger(key.TeikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(key.JigyosyoCD);
    // The office form of the SQL has no parameters for the four statement columns.
    if (officeOnly)
        return;
    query.parameter(QStringLiteral("RiyosyaID")).setText(key.RiyosyaID);
    query.parameter(QStringLiteral("HHknsBng")).setText(key.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(key.SichosonCD);
    query.parameter(QStringLiteral("YoskCD")).setInteger(key.yosikiCD());
}

// The cache key is the address of the names, not their text. The returned reference stays good as
// later selections are added, because map entries do not move.
const std::vector<int>& TOfficeBatch::positions(const TSourceSelect& select, std::span<const QStringView> names)
{
    Selection& selection = load(select);
    const auto known = selection.Positions.find(names.data());
    if (known != selection.Positions.end())
        return known->second;
    return selection.Positions.emplace(names.data(), columnPositions(selection.Empty, names)).first->second;
}

db::RowSet readRows(db::Query& query)
{
    return fReadRowSet(query);
}

db::RowSet readStatementRows(db::Query& query, const TSourceSelect& select, const TStatementKey& key)
{
    query.close();
    query.setSql(select.statementSql());
    bindStatementKey(query, key, select.ByOfficeOnly);
    return readRows(query);
}

TOfficeBatch::TOfficeBatch(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD)
    : m_query(query), m_skNengetsu(skNengetsu), m_teikyoYM(teikyoYM), m_jigyosyoCD(jigyosyoCD)
{
}

// Worth asking before rowsOf(), which does not test it: slots are found by the four statement
// columns alone, so a key of another month would be given this batch's rows.
bool TOfficeBatch::covers(const TStatementKey& key) const
{
    return key.SkNengetsu == m_skNengetsu && key.TeikyoYM == m_teikyoYM && key.JigyosyoCD == m_jigyosyoCD;
}

TBatchMeisaiCsvRows::TBatchMeisaiCsvRows(TOfficeBatch& batch, const TStatementKey& key) : m_batch(batch), m_key(key)
{
}

namespace {

// Filled by position, so the order must follow the members of TSourceSelect.
TSourceSelect sourceOf(const TMeisaiCsvSelect& select)
{
    return {select.Columns, select.From, select.Alias, select.Extra, select.OrderBy, select.ByOfficeOnly};
}

} // namespace

const db::RowSet& TBatchMeisaiCsvRows::rows(const TMeisaiCsvSelect& select)
{
    return m_batch.rowsOf(sourceOf(select), m_key);
}

// The row set passed in is not used; the batch finds the positions from the selection's own
// columns.
std::vector<int> TBatchMeisaiCsvRows::positions(const TMeisaiCsvSelect& select, const db::RowSet&,
                                                std::span<const QStringView> names)
{
    return m_batch.positions(sourceOf(select), names);
}

// Every member that shapes the SQL takes part, so two selections share cached rows only when all
// six are equal.
bool TOfficeBatch::SelectionOrder::operator()(const TSourceSelect& a, const TSourceSelect& b) const
{
    return std::tie(a.From, a.Alias, a.Extra, a.OrderBy, a.Columns, a.ByOfficeOnly)
           < std::tie(b.From, b.Alias, b.Extra, b.OrderBy, b.Columns, b.ByOfficeOnly);
}

std::size_t TOfficeBatch::StatementIdHash::operator()(const StatementId& id) const
{
    const auto& [riyosyaID, hiHokensyaNo, sichosonCD, yosikiCD] = id;
    return qHashMulti(0, riyosyaID, hiHokensyaNo, sichosonCD, yosikiCD);
}

int TOfficeBatch::statementNumber(StatementId id)
{
    if (m_lastStatement && m_lastStatement->first == id)
        return m_lastStatement->second;
    // The size is taken before the insertion, so numbers run 0, 1, 2 without gaps; a known
    // statement keeps its number.
    const int number = m_statements.try_emplace(id, int(m_statements.size())).first->second;
    m_lastStatement.emplace(std::move(id), number);
    return number;
}

// Compares with the last statement field by field, the cheap number first, and builds a
// StatementId only when that fails.
int TOfficeBatch::statementNumber(const TStatementKey& key)
{
    if (m_lastStatement) {
        const auto& [riyosyaID, hiHokensyaNo, sichosonCD, yosikiCD] = m_lastStatement->first;
        if (sichosonCD == key.SichosonCD && riyosyaID == key.RiyosyaID && hiHokensyaNo == key.HiHokensyaNo
            && yosikiCD == key.yosikiCD())
            return m_lastStatement->second;
    }
    return statementNumber(StatementId{key.RiyosyaID, key.HiHokensyaNo, key.SichosonCD, key.yosikiCD()});
}

db::RowSet TOfficeBatch::rows(const TSourceSelect& select, const TStatementKey& key)
{
    return rowsOf(select, key);
}

// Returns a reference into the cache where rows() returns a copy. A statement without rows gets
// Empty, which still has the columns, so positions stay usable.
const db::RowSet& TOfficeBatch::rowsOf(const TSourceSelect& select, const TStatementKey& key)
{
    const Selection& selection = load(select);
    // Rows by office only are all filed under the default id, the same one load() gives them.
    const std::size_t number = std::size_t(select.ByOfficeOnly ? statementNumber(StatementId{}) : statementNumber(key));
    // A slot never filled has no columns.
    if (number < selection.ByStatement.size() && selection.ByStatement[number].columnCount() > 0)
        return selection.ByStatement[number];
    return selection.Empty;
}

// A selection enters the map only after it has been read completely. If a step throws, nothing is
// stored and the next request reads again.
TOfficeBatch::Selection& TOfficeBatch::load(const TSourceSelect& select)
{
    if (const auto known = m_selections.find(select); known != m_selections.end())
        return known->second;

    const QString sql = select.officeSql();
    m_query.close();
    m_query.setSql(sql);
    const TStatementKey office{m_skNengetsu, m_teikyoYM, m_jigyosyoCD, {}, {}, 0, {}};
    bindStatementKey(m_query, office, true);
    // Counted before the open, so a failed read counts too.
    ++m_reads;
    m_query.open();
    const int all = m_query.fieldCount();
    const bool listed = !select.ByOfficeOnly && select.Columns != QLatin1String("*");
    // If the writer lists 6 columns, the query returns 10; kept is 6 and the key columns stand at
    // 6 to 9.
    const int kept = listed ? all - kStatementColumns : all;
    Selection selection;
    selection.Empty = db::RowSet(columnsOf(m_query, kept));
    int idColumns[kStatementColumns] = {kept, kept + 1, kept + 2, kept + 3};
    // For "*" the key columns can be anywhere, so they are found by name; without all four the
    // rows could not be assigned to statements.
    if (!listed && !select.ByOfficeOnly) {
        const char16_t* names[kStatementColumns] = {u"ＩＤ番号", u"被保険者番号", u"市町村ＣＤ", u"様式ＣＤ"};
        for (int i = 0; i < kStatementColumns; ++i) {
            const std::optional<int> index = selection.Empty.columnIndex(QString::fromUtf16(names[i]));
            if (!index)
                throw db::DatabaseError(QStringLiteral("the rows name no statement: ") + sql);
            idColumns[i] = *index;
        }
    }
    // The rows first, each with its statement's number; then each statement's rows in a set
    // sized to them (an office has thousands of statements of a row or two each).
    std::vector<db::Value> values;
    std::vector<int> numbers;
    for (; !m_query.eof(); m_query.next()) {
        StatementId id;
        if (!select.ByOfficeOnly) {
            const auto text = [&](int c) {
                const db::Field field = m_query.field(c);
                return field.isNull() ? QString() : field.asText();
            };
            const auto number = [&](int c) {
                const db::Field field = m_query.field(c);
                return field.isNull() ? qint64(0) : field.asInteger();
            };
            id = {text(idColumns[0]), text(idColumns[1]), number(idColumns[2]), number(idColumns[3])};
        }
        // Statements seen here for the first time get their number now, before any writer has
        // asked for them.
        numbers.push_back(statementNumber(std::move(id)));
        for (int c = 0; c < kept; ++c)
            values.push_back(m_query.value(c));
    }
    std::vector<int> counts;
    // Row numbers 3, 3, 5 give counts of 2 at index 3 and 1 at index 5. Slots 0, 1, 2 and 4 then
    // stay without columns, which rowsOf() takes as no rows.
    for (const int number : numbers) {
        if (std::size_t(number) >= counts.size())
            counts.resize(std::size_t(number) + 1, 0);
        ++counts[std::size_t(number)];
    }
    selection.ByStatement.resize(counts.size());
    // Rows are added in the order they were read, so each statement keeps the selection's order.
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        db::RowSet& slot = selection.ByStatement[std::size_t(numbers[row])];
        if (slot.columnCount() == 0) {
            slot = selection.Empty;
            slot.expectRows(counts[std::size_t(numbers[row])]);
        }
        // The values lie row after row in one vector, kept to a row. Each is moved out once, so
        // the vector is of no further use after this loop.
        slot.appendRowOf([&](int c) { return std::move(values[row * std::size_t(kept) + std::size_t(c)]); });
    }
    m_query.close();
    return m_selections.emplace(select, std::move(selection)).first->second;
}

} // namespace claimfile
