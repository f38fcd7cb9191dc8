/*
 * Opens a demonstration database for each test and builds on it what plan code needs: two queries,
 * the loaded master, a calculation unit for resource 110 and the global session pointer. Later
 * parts lean on earlier ones, so SetUp creates them in that order and TearDown lets go of the
 * dependants before the database. The SQL helpers then add rows, read results as text and wrap
 * work in a transaction.
 */
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"

#include "calc/MasterCache.h"
#include "framework/core/ZXOpenKey.h"

namespace plantest {

rtl::TDateTime june(int dayOfMonth)
{
    return rtl::encodeDate(2024, 6, dayOfMonth);
}

void StoredPlans::SetUp()
{
    demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
    if (!demo->unavailableReason().isEmpty())
        GTEST_SKIP() << qPrintable(demo->unavailableReason());
    ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
    messageGuard = std::make_unique<ui::ScopedMessageService>(messages);
    query = std::make_unique<db::Query>(database());
    query2 = std::make_unique<db::Query>(database());
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, *master));
    unit = std::make_unique<TCarecalcUnit>(*query, *master, 110);
    session.clDatabase = &database();
    session.clQuery1 = query.get();
    gFuncParam = &session;
}

void StoredPlans::TearDown()
{
    // The global points at a member of this fixture, so it is cleared before the queries and the
    // database behind it go.
    gFuncParam = nullptr;
    unit.reset();
    query.reset();
    query2.reset();
    messageGuard.reset();
    demo.reset();
}

void StoredPlans::reloadMaster()
{
    // The unit was built on the old master object, so it goes before that object is replaced.
    unit.reset();
    master = std::make_unique<TMasterInfo>();
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, *master));
    unit = std::make_unique<TCarecalcUnit>(*query, *master, 110);
}

void StoredPlans::setKey(TZXOpenKey &key)
{
    key.ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    key.ZXKikanID()->SetKikanID(101);
    key.ZXKikanID()->SetSigenCD(110);
    key.ZXKikanID()->SetJigyosyoCD(1);
    key.ZXMonthDate()->SetDate(june(1));
}

void StoredPlans::run(const QString &sql)
{
    db::Query statement(database());
    statement.setSql(sql);
    statement.execute();
}

QString StoredPlans::value(const QString &sql)
{
    db::Query select(database());
    select.setSql(sql);
    select.open();
    // No row and a null both give an empty string, which count() turns into 0.
    return select.eof() || select.field(0).isNull() ? QString() : select.field(0).asText();
}

int StoredPlans::count(const QString &tableAndCondition)
{
    return value(QStringLiteral("select count(*) from ") + tableAndCondition).toInt();
}

QStringList StoredPlans::rows(const QString &sql)
{
    db::Query select(database());
    select.setSql(sql);
    select.open();
    QStringList result;
    for (; !select.eof(); select.next()) {
        QStringList columns;
        for (int i = 0; i < select.fieldCount(); ++i)
            columns << (select.field(i).isNull() ? QStringLiteral("null") : select.field(i).asText());
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

bool StoredPlans::inTransaction(const std::function<bool()> &work)
{
    database().startTransaction();
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        // Work that throws is rolled back too, and the exception still reaches the test.
        database().rollback();
        throw;
    }
    if (ok)
        database().commit();
    else
        database().rollback();
    return ok;
}

} // namespace plantest
