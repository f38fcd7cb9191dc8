// The rows a loader walks: a column is found by its name however the name's text was made
// (a literal asked row after row, a text built afresh, a text changed after it was asked by),
// and a statement's parameters are found by name as written or without the case of their
// ASCII letters, the later of two values winning. On both engines.

#include "calc/StatementRows.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

using carecalc::RowCursor;
using carecalc::StatementParameter;
using carecalc::StatementParameters;
using carecalc::StatementRows;

class StatementRowsTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        run("create table 利用記録 (ＩＤ番号 varchar2(15), SEQNO number(5), 氏名 varchar2(20))");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000001', 1, '一郎')");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000002', 2, '二郎')");
        run("insert into 利用記録 (ＩＤ番号, SEQNO, 氏名) values ('0000003', 3, '三郎')");
    }

    void run(const char* sql)
    {
        db::Query query(database());
        query.setSql(QString::fromUtf8(sql));
        query.execute();
    }

    StatementRows allRows()
    {
        return StatementRows(database(), QStringLiteral("select ＩＤ番号, SEQNO, 氏名 from 利用記録 order by SEQNO"),
                             std::vector<StatementParameter>{});
    }
};

TEST_P(StatementRowsTest, AColumnIsFoundByItsNameHoweverTheTextWasMade)
{
    const StatementRows rows = allRows();
    struct Case {
        QString name;
        int column;
    };
    const Case cases[] = {
        {QStringLiteral("ＩＤ番号"), 0},
        {QStringLiteral("SEQNO"), 1},
        {QStringLiteral("seqno"), 1},
        {QStringLiteral("\"氏名\""), 2},
        {QString::fromUtf8("氏名"), 2},
        {QStringLiteral("ＩＤ") + QStringLiteral("番号"), 0},
    };
    // Each name twice over: the first asking finds it, the second finds what was kept; then
    // in the other order, and every second name, against the order they were kept in.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(rows.column(c.name), c.column) << c.name.toStdString() << " round " << round;
    }
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(rows.column(c->name), c->column) << c->name.toStdString() << " backwards";
    for (std::size_t i = 0; i < std::size(cases); i += 2)
        EXPECT_EQ(rows.column(cases[i].name), cases[i].column) << cases[i].name.toStdString() << " skipping";
    EXPECT_THROW(rows.column(QStringLiteral("年齢")), db::DatabaseError);
}

TEST_P(StatementRowsTest, ATextChangedAfterItWasAskedByFindsItsNewColumn)
{
    const StatementRows rows = allRows();
    QString name = QString::fromUtf8("SEQNO");
    EXPECT_EQ(rows.column(name), 1);
    name.replace(0, name.size(), QStringLiteral("氏名"));
    EXPECT_EQ(rows.column(name), 2);
    name[0] = QChar(u'x');
    EXPECT_THROW(rows.column(name), db::DatabaseError);
}

TEST_P(StatementRowsTest, TextsMadeAfreshForEveryRowReadTheirOwnColumns)
{
    const StatementRows rows = allRows();
    RowCursor cursor(rows);
    QStringList names;
    QStringList seqNos;
    // Far more fresh texts than the rows keep.
    for (int asking = 0; asking < 40; ++asking) {
        for (cursor = RowCursor(rows); !cursor.eof(); cursor.next()) {
            names << cursor.field(QString::fromUtf8("氏名")).asText();
            seqNos << cursor.field(QString::fromLatin1("SEQNO")).asText();
        }
    }
    ASSERT_EQ(names.size(), 120);
    for (int i = 0; i < names.size(); i += 3) {
        EXPECT_EQ(names.mid(i, 3), (QStringList{QStringLiteral("一郎"), QStringLiteral("二郎"), QStringLiteral("三郎")}));
        EXPECT_EQ(seqNos.mid(i, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }
}

TEST_P(StatementRowsTest, ParametersAreFoundAsWrittenOrWithoutCaseAndTheLaterWins)
{
    const std::vector<StatementParameter> given = {
        {QStringLiteral("First"), db::Value::integer(1)},
        {QStringLiteral("LAST"), db::Value::integer(1)},
        {QStringLiteral("Last"), db::Value::integer(2)},
        {QStringLiteral("Last"), db::Value::integer(3)},
    };
    const StatementParameters parameters(given);
    ASSERT_NE(parameters.find(QStringLiteral("First")), nullptr);
    EXPECT_EQ(parameters.find(QStringLiteral("First"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("first"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("Last"))->integerValue(), 3);
    EXPECT_EQ(parameters.find(QStringLiteral("LAST"))->integerValue(), 1);
    EXPECT_EQ(parameters.find(QStringLiteral("Middle")), nullptr);

    // Two statements of one read share the parameters.
    const QString sql =
        QStringLiteral("select 氏名 from 利用記録 where SEQNO >= :first and SEQNO <= :last order by SEQNO");
    for (int statement = 0; statement < 2; ++statement) {
        const StatementRows rows(database(), sql, parameters);
        ASSERT_EQ(rows.rowCount(), 3);
        EXPECT_EQ(rows.field(2, rows.column(QStringLiteral("氏名"))).asText(), QStringLiteral("三郎"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementRowsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
