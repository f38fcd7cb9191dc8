#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace db {
namespace {

// A query whose parameters the engine's text uses in order, repeated, or moved out of the
// order they were written in (an outer join's condition ahead of the others, a row limit
// behind them): each value reaches the place of its own name.
struct ParameterCase {
    const char* name;
    const char* sql;
    std::vector<std::pair<const char*, qint64>> values;  // bound in this order
    QStringList rows;
};

void PrintTo(const ParameterCase& parameters, std::ostream* out)
{
    *out << parameters.name;
}

const ParameterCase parameterCases[] = {
    {"InOrder", "select 番号 from 人 where 組 = :組 and 番号 > :下 order by 番号", {{"組", 10}, {"下", 1}}, {"3"}},
    {"BoundInAnotherOrder", "select 番号 from 人 where 組 = :組 and 番号 > :下 order by 番号", {{"下", 1}, {"組", 20}},
     {"2"}},
    {"RepeatedThenNew",
     "select 番号 from 人 where 番号 = :甲 or 番号 = :甲 + :乙 or 番号 = :丙 order by 番号",
     {{"甲", 1}, {"乙", 3}, {"丙", 2}},
     {"1", "2", "4"}},
    {"OuterJoinConditionAheadOfTheWhere",
     "select a.番号, b.色 from 人 a, 組 b where a.番号 <= :上 and a.組 = b.組(+) and b.組(+) >= :組 order by a.番号",
     {{"上", 3}, {"組", 15}},
     {"1|-", "2|青", "3|-"}},
    {"RowLimitBehindTheConditions",
     "select 番号 from 人 where rownum <= :件数 and 番号 >= :下 and 組 = :組 order by 番号",
     {{"件数", 1}, {"下", 2}, {"組", 10}},
     {"3"}},
};

class ParameterOrder : public ::testing::TestWithParam<std::tuple<EngineKind, ParameterCase>> {
protected:
    void SetUp() override
    {
        m_fresh = testing::freshDatabase(std::get<0>(GetParam()));
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(std::get<0>(GetParam())));
        testing::runStatements(m_fresh->database(), {
            "create table 人 (番号 number(4) primary key, 組 number(4))",
            "create table 組 (組 number(4) primary key, 色 varchar2(10))",
            "insert into 人 (番号, 組) values (1, 10)",
            "insert into 人 (番号, 組) values (2, 20)",
            "insert into 人 (番号, 組) values (3, 10)",
            "insert into 人 (番号, 組) values (4, null)",
            "insert into 組 (組, 色) values (10, '赤')",
            "insert into 組 (組, 色) values (20, '青')",
        });
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
};

TEST_P(ParameterOrder, EachValueIsBoundWhereItsNameStands)
{
    const ParameterCase& given = std::get<1>(GetParam());
    Query query(m_fresh->database());
    query.setSql(QString::fromUtf8(given.sql));
    // Twice on one statement: the kept engine statement binds the same way again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        for (const auto& [name, value] : given.values)
            query.parameter(QString::fromUtf8(name)).setInteger(value);
        query.open();
        QStringList rows;
        for (; !query.eof(); query.next()) {
            QStringList columns;
            for (int column = 0; column < query.fieldCount(); ++column)
                columns << (query.field(column).isNull() ? QStringLiteral("-") : query.field(column).asText());
            rows << columns.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, given.rows);
        query.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterOrder, testing::casesOnEngines(::testing::ValuesIn(parameterCases)),
                         testing::engineAndCaseName<ParameterCase>(
                             [](const ::testing::TestParamInfo<ParameterCase>& info) { return info.param.name; }));

// One query run again and again, its text set anew or kept, its parameters named in another
// order from run to run, quoted or not: each value reaches the place of its own name in the
// text as it stands, and a text set anew (even the same one) has its values forgotten.
struct QueryRun {
    const char* sql;  // set before the run; nullptr keeps the text
    std::vector<std::pair<const char*, qint64>> values;  // bound in this order
    QStringList rows;
};

class ParametersRunAfterRun : public testing::EngineTest {};

TEST_P(ParametersRunAfterRun, EachValueReachesItsOwnNamesPlace)
{
    Database& database = this->database();
    testing::runStatements(database, {
        "create table 人 (番号 number(4) primary key, 組 number(4))",
        "insert into 人 (番号, 組) values (1, 10)",
        "insert into 人 (番号, 組) values (2, 20)",
        "insert into 人 (番号, 組) values (3, 10)",
    });
    const char* const groupFirst = "select 番号 from 人 where 組 = :組 and 番号 > :下 order by 番号";
    const char* const groupLast = "select 番号 from 人 where 組 = :下 and 番号 > :組 order by 番号";
    const QueryRun runs[] = {
        {groupFirst, {{"組", 10}, {"下", 1}}, {"3"}},
        {groupFirst, {{"下", 0}, {"組", 20}}, {"2"}},
        {nullptr, {{"組", 10}, {"下", 0}}, {"1", "3"}},
        {nullptr, {{"下", 2}}, {"3"}},
        {groupFirst, {{"組", 10}}, {}},
        {groupLast, {{"組", 1}, {"下", 10}}, {"3"}},
        {nullptr, {{"\"組\"", 0}, {"下", 10}}, {"1", "3"}},
        {nullptr, {{"下", 20}, {"\"組\"", 0}, {"組", 2}}, {}},
        {groupFirst, {{"組", 20}, {"下", 0}}, {"2"}},
        {groupFirst, {{"組", 10}, {"下", 0}, {"組", 20}}, {"2"}},
    };
    Query query(database);
    int index = 0;
    for (const QueryRun& run : runs) {
        SCOPED_TRACE(index++);
        if (run.sql)
            query.setSql(QString::fromUtf8(run.sql));
        for (const auto& [name, value] : run.values)
            query.parameter(QString::fromUtf8(name)).setInteger(value);
        query.open();
        QStringList rows;
        for (; !query.eof(); query.next())
            rows << query.field(0).asText();
        EXPECT_EQ(rows, run.rows);
        query.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ParametersRunAfterRun, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
