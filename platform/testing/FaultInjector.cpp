/*
 * Makes a chosen statement of a database fail and uses that to check that a unit of work leaves no
 * trace when it fails. expectAtomic takes a snapshot, runs the work under a new injector for each
 * run, and compares a second snapshot after a failed run. The snapshots read through the same
 * database, so they are taken while the function's injector does not exist; their own statements
 * are neither counted nor made to fail.
 */
#include "platform/testing/FaultInjector.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <exception>

namespace db::testing {

FaultInjector::FaultInjector(Database& database, qint64 failingStatement)
    : m_database(database), m_failingStatement(failingStatement)
{
    m_database.setStatementHook([this](const QString& sql) {
        // Only the exact count fails, so later statements, such as those of a cleanup, go through:
        // with 2 chosen, statements 1 and 3 pass.
        if (++m_seen != m_failingStatement)
            return;
        m_fired = true;
        throw engineError(injectedCode, QStringLiteral("fault injected at statement %1").arg(m_seen), sql);
    });
}

FaultInjector::~FaultInjector()
{
    // The hook captures this object and must not stay behind it.
    m_database.setStatementHook({});
}

namespace {

// The table's name as a statement names it: schema-qualified names keep the
// schema and quote the table.
QString quotedTableName(const QString& table)
{
    const qsizetype dot = table.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QLatin1Char('"') + table + QLatin1Char('"');
    // Splits at the first dot: HR.STAFF becomes HR."STAFF".
    return table.left(dot) + QStringLiteral(".\"") + table.mid(dot + 1) + QLatin1Char('"');
}

} // namespace

QStringList databaseSnapshot(Database& database)
{
    Query query(database);
    QStringList snapshot;
    for (const QString& table : database.tableNames()) {
        query.setSql(QStringLiteral("select * from ") + quotedTableName(table));
        query.open();
        QStringList rows;
        for (; !query.eof(); query.next()) {
            QStringList values;
            for (int index = 0; index < query.fieldCount(); ++index)
                values << (query.field(index).isNull() ? QStringLiteral("<null>") : query.field(index).asText());
            rows << values.join(QLatin1Char('|'));
        }
        // The select asks for no order, so unsorted rows could differ between two snapshots of
        // equal contents.
        rows.sort();
        snapshot << table + QLatin1Char('(') + query.fieldNames().join(QLatin1Char(',')) + QLatin1Char(')');
        for (const QString& row : rows)
            snapshot << QStringLiteral("  ") + row;
        query.close();
    }
    return snapshot;
}

int expectAtomic(Database& database, const std::function<bool()>& work, int maximumStatements)
{
    const QStringList before = databaseSnapshot(database);
    for (int failing = 1; failing <= maximumStatements; ++failing) {
        bool succeeded = false;
        bool fired = false;
        {
            FaultInjector injector(database, failing);
            try {
                succeeded = work();
            } catch (const std::exception&) {
                succeeded = false;
            }
            fired = injector.fired();
        }
        if (!fired) {
            EXPECT_TRUE(succeeded) << "the work failed without an injected fault (run " << failing << ")";
            // For work of three statements, runs 1 to 3 fail and run 4 meets no fault, which gives
            // 3; what run 4 changed stays in the database.
            return failing - 1;
        }
        EXPECT_FALSE(succeeded) << "a fault injected at statement " << failing << " was reported as success";
        EXPECT_FALSE(database.inTransaction()) << "statement " << failing << " left a transaction open";
        if (database.inTransaction())
            database.rollback();
        const QStringList after = databaseSnapshot(database);
        EXPECT_EQ(after, before) << "a fault injected at statement " << failing << " left the database changed";
        // Further runs would no longer start from the state in the first snapshot.
        if (after != before || succeeded)
            return failing;
    }
    ADD_FAILURE() << "the work still reached an injected fault after " << maximumStatements << " statements";
    return maximumStatements;
}

} // namespace db::testing
