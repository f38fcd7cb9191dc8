#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace db {
namespace {

constexpr int kLimit = RowBatch::RowsPerStatement;

class RowBatchTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        testing::EngineTest::SetUp();
        if (IsSkipped())
            return;
        testing::runStatements(database(), {
            "create table 行 (番号 number(6) not null, 名前 varchar2(20), 量 number(8, 2), 日 date)",
        });
    }

    static bool execute(Query& query)
    {
        query.execute();
        return true;
    }

    // Every stored row as "number|name|amount|day" in the order of the numbers.
    QStringList stored()
    {
        QStringList rows;
        Query select(database());
        select.setSql(QStringLiteral("select 番号, 名前, 量, 日 from 行 order by 番号"));
        select.open();
        for (; !select.eof(); select.next()) {
            QStringList parts;
            for (int column = 0; column < 4; ++column) {
                const Field field = select.field(column);
                parts << (field.isNull() ? QStringLiteral("null") : field.asText());
            }
            rows << parts.join(QLatin1Char('|'));
        }
        return rows;
    }
};

// Rows on both sides of a statement's limit, given as values and as binders, with nulls,
// fractions and dates: each is stored as given, in as many statements as the limit asks for.
TEST_P(RowBatchTest, RowsAreWrittenInStatementsOfAtMostTheLimitAsTheyWereGiven)
{
    const rtl::TDateTime june1 = rtl::encodeDate(2024, 6, 1);
    for (const int rowCount : {0, 1, kLimit, kLimit + 1, 2 * kLimit + 3}) {
        SCOPED_TRACE(rowCount);
        testing::runStatements(database(), {"delete from 行"});
        RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号"), QStringLiteral("名前"), QStringLiteral("量"),
                                              QStringLiteral("日")});
        QStringList expected;
        for (int row = 0; row < rowCount; ++row) {
            const QString name = row % 4 == 0 ? QString() : QStringLiteral("名%1").arg(row);
            const rtl::TDateTime day = june1 + row % 30;
            if (row % 2 == 0) {
                batch.addValues({Value::integer(row), name.isEmpty() ? Value() : Value::text(name),
                                 Value::real(row + 0.25), Value::dateTime(day)});
            } else {
                batch.add([row, name, day](Query& query, const QString& suffix) {
                    query.parameter(QStringLiteral("番号") + suffix).setInteger(row);
                    query.parameter(QStringLiteral("名前") + suffix).setText(name);
                    query.parameter(QStringLiteral("量") + suffix).setNull();
                    query.parameter(QStringLiteral("日") + suffix).setDateTime(day);
                });
            }
            expected << QStringLiteral("%1|%2|%3|%4")
                            .arg(row)
                            .arg(name.isEmpty() ? QStringLiteral("null") : name)
                            .arg(row % 2 == 0 ? QString::number(row + 0.25) : QStringLiteral("null"))
                            .arg(rtl::formatDateTime(QStringLiteral("yyyy/mm/dd"), day));
        }
        EXPECT_EQ(batch.size(), rowCount);
        Query query(database());
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(batch.insert(query, execute));
        EXPECT_EQ(database().executedStatements() - before, (rowCount + kLimit - 1) / kLimit);
        EXPECT_EQ(stored(), expected);
    }
}

// The executor refusing a statement ends the batch: the statements after it are not run.
TEST_P(RowBatchTest, ARefusedStatementEndsTheBatch)
{
    RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号")});
    for (int row = 0; row < 3 * kLimit; ++row)
        batch.addValues({Value::integer(row)});
    Query query(database());
    int run = 0;
    EXPECT_FALSE(batch.insert(query, [&](Query& statement) { return ++run < 2 && execute(statement); }));
    EXPECT_EQ(run, 2);
    EXPECT_EQ(stored().size(), kLimit);
}

// A row must give one value per column, and a batch needs its columns.
TEST_P(RowBatchTest, MisuseIsRefusedWhenTheRowIsGiven)
{
    RowBatch batch(QStringLiteral("行"), {QStringLiteral("番号"), QStringLiteral("名前")});
    EXPECT_THROW(batch.addValues({Value::integer(1)}), std::invalid_argument);
    EXPECT_THROW(batch.addValues({Value::integer(1), Value(), Value()}), std::invalid_argument);
    EXPECT_EQ(batch.size(), 0);
    EXPECT_THROW(RowBatch(QStringLiteral("行"), {}), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Engines, RowBatchTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
