/*
 * Sets up a fixture in steps that build on each other: database, message service, queries, master,
 * calculation unit, then the global context and services. Teardown runs the other way for whatever
 * the setup reached. The helpers read through queries of their own, so the fixture's two queries
 * keep their state, and turn results into text that tests can compare between saves.
 */
#include "plans/schedules/tests/StoredSchedules.h"

#include "calc/MasterCache.h"

namespace schedtest {

// A skip or a failed assertion returns from here at once and the test framework still calls
// TearDown, so the members after that step are null there.
void StoredSchedules::SetUp()
{
    demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
    if (!demo->unavailableReason().isEmpty())
        GTEST_SKIP() << qPrintable(demo->unavailableReason());
    ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
    messageGuard = std::make_unique<ui::ScopedMessageService>(messages);
    query = std::make_unique<db::Query>(database());
    query2 = std::make_unique<db::Query>(database());
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    unit = std::make_unique<TCarecalcUnit>(*query, master, 300);
    context.inSyokuinCD = kStampStaff;
    previousContext = gFuncParam;
    gFuncParam = &context;
    servicesScope = std::make_unique<zx::ScopedCoreServices>(services);
}

void StoredSchedules::TearDown()
{
    // servicesScope is the last member set, so it tells whether gFuncParam was replaced. After a
    // skipped setup previousContext was never filled and must not be put back.
    if (servicesScope != nullptr) {
        servicesScope.reset();
        gFuncParam = previousContext;
    }
    unit.reset();
    query.reset();
    query2.reset();
    messageGuard.reset();
    demo.reset();
}

QString StoredSchedules::value(const QString& sql)
{
    db::Query select(database());
    select.setSql(sql);
    select.open();
    // No row, null and empty text all come back as an empty string.
    return select.eof() || select.field(0).isNull() ? QString() : select.field(0).asText();
}

int StoredSchedules::count(const QString& tableAndCondition)
{
    // Takes a table with an optional condition: "T where A = 1" becomes "select count(*) from T
    // where A = 1".
    return value(QStringLiteral("select count(*) from ") + tableAndCondition).toInt();
}

QStringList StoredSchedules::storedRows(const QStringList& tables, const QString& condition,
                                       const std::function<void(db::Query&)>& bind)
{
    QStringList rows;
    for (const QString& table : tables) {
        db::Query select(database());
        // The condition goes into the SQL as written; values for its parameters come from bind,
        // which is called once per table, on a new query each time.
        select.setSql(QStringLiteral("select * from %1 where %2").arg(table, condition));
        if (bind)
            bind(select);
        select.open();
        const QStringList names = select.fieldNames();
        for (; !select.eof(); select.next()) {
            QStringList columns{table};
            for (const QString& name : names) {
                if (name == QStringLiteral("作成日時") || name == QStringLiteral("更新日時"))
                    continue;
                const db::Field field = select.field(name);
                // Null gets a mark of its own, so a row reads like "T|A=1|B=<null>".
                columns << name + QLatin1Char('=') + (field.isNull() ? QStringLiteral("<null>") : field.asText());
            }
            rows << columns.join(QLatin1Char('|'));
        }
    }
    // The engine promises no row order without an "order by"; sorting makes two results
    // comparable.
    rows.sort();
    return rows;
}

bool StoredSchedules::inTransaction(const std::function<bool()>& work)
{
    database().startTransaction();
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        // Without this rollback an exception from the work would leave the transaction open for
        // whatever runs next.
        database().rollback();
        throw;
    }
    if (ok)
        database().commit();
    else
        database().rollback();
    return ok;
}

} // namespace schedtest
