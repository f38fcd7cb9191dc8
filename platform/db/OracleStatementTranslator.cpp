/*
 * Puts the dialect translator behind the StatementTranslator interface and turns its exceptions
 * into engine errors. Query::prepareParameters depends on that: it catches EngineError to mark a
 * statement as untranslatable, and other exceptions would escape it.
 */
#include "platform/db/OracleStatementTranslator.h"

#include "platform/db/DatabaseError.h"

namespace db {

OracleStatementTranslator::OracleStatementTranslator(oracle::TargetEngine engine) : m_translator(engine) {}

oracle::Translation OracleStatementTranslator::translate(const QString& sql) const
{
    try {
        return m_translator.translate(sql);
    } catch (const oracle::TranslationError& error) {
        throw engineError(oracle_code::InvalidSqlStatement, error.message());
    } catch (const std::exception& error) {
        // Whatever stops the translator, the caller sees a statement that cannot run.
        throw engineError(oracle_code::InvalidSqlStatement, QString::fromUtf8(error.what()));
    }
}

std::vector<bool> OracleStatementTranslator::dateColumns(const oracle::Translation& translation, int columnCount) const
{
    const std::vector<oracle::ColumnHint> hints = oracle::columnHintsFor(translation, columnCount);
    std::vector<bool> dates;
    dates.reserve(hints.size());
    // Every hint other than Date becomes false, so false says only that the column is not hinted
    // as a date.
    for (const oracle::ColumnHint hint : hints)
        dates.push_back(hint == oracle::ColumnHint::Date);
    return dates;
}

} // namespace db
