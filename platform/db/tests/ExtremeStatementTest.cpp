#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

// Statements at the edges of what a script may hold (chains of thousands of
// terms, deep nesting, numbers beyond any date or count, huge paddings): the
// same answer on both engines, an error where there is no answer, and never
// a crash.

namespace db {
namespace {

QString repeated(const char* text, int times)
{
    return QString::fromUtf8(text).repeated(times);
}

class ExtremeStatementTest : public testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        Query query(database());
        for (const char* statement : {"create table 番号表 (番号 number(10) primary key, 名称 varchar2(20))",
                                      "insert into 番号表 (番号, 名称) values (1, 'いち')",
                                      "insert into 番号表 (番号, 名称) values (2, 'に')",
                                      "insert into 番号表 (番号, 名称) values (3, 'さん')",
                                      "insert into 番号表 (番号, 名称) values (20000, '二万')"}) {
            query.setSql(QString::fromUtf8(statement));
            query.execute();
        }
    }

    // The first column of every row, as text.
    QStringList column(const QString& sql)
    {
        Query query(database());
        query.setSql(sql);
        query.open();
        QStringList values;
        for (; !query.eof(); query.next())
            values << (query.field(0).isNull() ? QStringLiteral("<null>") : query.field(0).asText());
        return values;
    }

    // The engine error the statement fails with.
    EngineError failure(const QString& sql)
    {
        Query query(database());
        query.setSql(sql);
        try {
            query.open();
        } catch (const EngineError& error) {
            return error;
        }
        ADD_FAILURE() << "the statement ran: " << qPrintable(sql.left(200));
        return EngineError({});
    }
};

// ------------------------------------------------------------------ chains and nesting

// The condition list a program builds: ten thousand terms.
TEST_P(ExtremeStatementTest, AnOrChainOfTenThousandTermsGivesItsRows)
{
    QString sql = QStringLiteral("select 番号 from 番号表 where 番号 = 1");
    for (int n = 2; n <= 10000; ++n)
        sql += QStringLiteral(" or 番号 = %1").arg(n);
    EXPECT_EQ(column(sql + QStringLiteral(" order by 番号")), QStringList({"1", "2", "3"}));
}

TEST_P(ExtremeStatementTest, AnAndChainOfTenThousandTermsGivesItsRows)
{
    const QString sql = "select 番号 from 番号表 where 番号 < 10000" + repeated(" and 番号 > 0", 9998)
        + " and 番号 <> 2 order by 番号";
    EXPECT_EQ(column(sql), QStringList({"1", "3"}));
}

// A sum or a concatenation of ten thousand terms goes to the engine, which
// either works it out or refuses it with its own error (its expression depth
// or its number of function arguments): a value or an error, never a crash.
TEST_P(ExtremeStatementTest, LongArithmeticAndTextChainsGiveTheValueOrTheEnginesError)
{
    const struct {
        QString sql;
        QString value;
    } chains[] = {
        {"select 1" + repeated(" + 1", 9999) + " from dual", QStringLiteral("10000")},
        {"select 'a'" + repeated(" || 'a'", 9999) + " from dual", QStringLiteral("a").repeated(10000)},
    };
    for (const auto& chain : chains) {
        try {
            EXPECT_EQ(column(chain.sql), QStringList({chain.value}));
        } catch (const EngineError& error) {
            EXPECT_NE(error.nativeCode(), 0) << error.what();
        }
    }
}

TEST_P(ExtremeStatementTest, DeepBracketsAreRefusedByTheTranslator)
{
    const QString sql = "select 番号 from 番号表 where " + repeated("(", 2400) + "番号 = 1" + repeated(")", 2400);
    const EngineError error = failure(sql);
    EXPECT_EQ(error.nativeCode(), 900) << error.what();
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("nested more than"))) << error.what();
    EXPECT_EQ(error.sql(), sql);
}

TEST_P(ExtremeStatementTest, ALongNotChainIsRefusedByTheTranslator)
{
    const QString sql = "select 番号 from 番号表 where " + repeated("not ", 14000) + "番号 = 1";
    const EngineError error = failure(sql);
    EXPECT_EQ(error.nativeCode(), 900) << error.what();
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("nested more than"))) << error.what();
}

// Nesting a real statement could hold runs on both engines.
TEST_P(ExtremeStatementTest, FortyLevelsOfBracketsRun)
{
    const QString sql = "select 番号 from 番号表 where " + repeated("(", 40) + "番号 = 2" + repeated(")", 40);
    EXPECT_EQ(column(sql), QStringList({"2"}));
}

// ------------------------------------------------------------------ numbers beyond any count

TEST_P(ExtremeStatementTest, ARowLimitBeyondAnyCountLimitsNothing)
{
    for (const char* condition : {"rownum <= 1e20", "rownum < 1e300", "rownum <= 9223372036854775808",
                                  "1e20 >= rownum"}) {
        const QString sql = QStringLiteral("select 番号 from 番号表 where %1 and 番号 > 1").arg(QLatin1String(condition));
        QStringList rows = column(sql);
        rows.sort();
        EXPECT_EQ(rows, QStringList({"2", "20000", "3"})) << condition;
    }
    // The largest count there is still limits.
    EXPECT_EQ(column(QStringLiteral("select count(*) from (select 番号 from 番号表 where rownum <= 9.2e18)")),
              QStringList({"4"}));
    EXPECT_EQ(column(QStringLiteral("select count(*) from (select 番号 from 番号表 where rownum <= 2)")),
              QStringList({"2"}));
}

// ------------------------------------------------------------------ padding

// LPAD and RPAD give a text value of SQL: a width beyond the longest one is
// cut to it, quickly and without holding the width asked for.
TEST_P(ExtremeStatementTest, PaddingIsCutToTheLongestText)
{
    const struct {
        const char* expression;
        QString expected;
    } cases[] = {
        {"lpad('x', 1e8, 'あ')", QStringLiteral("あ").repeated(3999) + QStringLiteral("x")},
        {"rpad('x', 1e9, 'あい')", QStringLiteral("x") + QStringLiteral("あい").repeated(2000).left(3999)},
        {"lpad('x', 4000, '-')", QStringLiteral("-").repeated(3999) + QStringLiteral("x")},
        {"rpad('x', 4001)", QStringLiteral("x") + QStringLiteral(" ").repeated(3999)},
        {"lpad('abc', 2)", QStringLiteral("ab")},
        {"lpad('x', 3, 'あ')", QStringLiteral("ああx")},
        {"lpad('x', null, 'あ')", QStringLiteral("<null>")},
        {"rpad('x', -1e9)", QStringLiteral("<null>")},
    };
    for (const auto& c : cases) {
        const QString sql = QStringLiteral("select %1 from dual").arg(QString::fromUtf8(c.expression));
        EXPECT_EQ(column(sql), QStringList({c.expected})) << c.expression;
    }
}

TEST_P(ExtremeStatementTest, PaddingWithABoundWidthIsCutToo)
{
    Query query(database());
    query.setSql(QStringLiteral("select lpad(名称, :幅, '*') from 番号表 where 番号 = 1"));
    query.parameter(QStringLiteral("幅")).setFloat(1e12);
    query.open();
    EXPECT_EQ(query.field(0).asText(), QStringLiteral("*").repeated(3998) + QStringLiteral("いち"));
    query.close();
    query.parameter(QStringLiteral("幅")).setNull();
    query.open();
    EXPECT_TRUE(query.field(0).isNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, ExtremeStatementTest, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
