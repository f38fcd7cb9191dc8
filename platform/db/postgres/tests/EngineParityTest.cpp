/*
 * Runs Oracle-style statements through Database and Query on each engine that testEngines()
 * supplies and expects identical results. One suite pairs the engines with a table of failing
 * statements and checks the error code, the message prefix and the state of the transaction
 * afterwards. The other checks bound values, repeated runs, rollback, the client identifier, the
 * column catalog and hierarchical queries. Expected values are written once for all engines, so a
 * difference in one engine shows up as a failure of that engine's test instance.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

// What the programs rely on of every engine, run on the embedded engine and
// on the server alike: the same statements, the same answers.

namespace db {
namespace {

// One Query is reused for all statements. An exception from a failing statement leaves the
// function at once, so those after it do not run; the tests use this with EXPECT_THROW.
void run(Database& database, std::initializer_list<const char*> statements)
{
    Query query(database);
    for (const char* statement : statements) {
        query.setSql(QString::fromUtf8(statement));
        query.execute();
    }
}

// Reads the first field without checking for a row, so the statement must return one, as count(*)
// without grouping does even on an empty table.
qint64 count(Database& database, const char* sql)
{
    Query query(database);
    query.setSql(QString::fromUtf8(sql));
    query.open();
    return query.field(0).asInteger();
}

// ------------------------------------------------------------------ error codes

struct ErrorCase {
    // Becomes part of the generated test name, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    const char* statement;
    // The number without prefix or leading zeros: 942 stands for ORA-00942.
    int nativeCode;
};

// gtest finds this function by argument-dependent lookup and prints the case's name in failure
// reports instead of the bytes of the struct.
void PrintTo(const ErrorCase& errorCase, std::ostream* out)
{
    *out << errorCase.name;
}

// The statements depend on the rows SetUp stores: staff 1 and 5, and record 7, which refers to 5.
// Thus deleting 5 fails on its child, and a record for staff 9 fails for want of a parent. Empty
// text counts as null, hence 1400 for both ways of leaving out the name. No statement may succeed,
// since the test expects two staff rows after each run.
const ErrorCase errorCases[] = {
    {"UniqueKey", "insert into 職員 (職員ＣＤ, 氏名) values (1, '鈴木')", 1},
    {"NoSuchTable", "select * from 利用者", 942},
    {"NoSuchSchemaTable", "select * from BASIC.利用者", 942},
    {"TableExists", "create table 職員 (x number(1))", 955},
    {"IndexExists", "create index 職員_区分 on 職員 (氏名)", 955},
    {"NullIntoRequiredColumn", "insert into 職員 (職員ＣＤ) values (2)", 1400},
    {"EmptyTextIntoRequiredColumn", "insert into 職員 (職員ＣＤ, 氏名) values (2, '')", 1400},
    {"NoSuchColumn", "select 年齢 from 職員", 904},
    {"NoSuchColumnInUpdate", "update 職員 set 年齢 = 1", 904},
    {"ColumnExists", "alter table 職員 add 氏名 varchar2(10)", 1430},
    {"SyntaxError", "selec 1 from 職員", 900},
    {"InvalidNumber", "select to_number('abc') from dual", 1722},
    {"ParentMissing", "insert into 記録 (記録ID, 職員ＣＤ) values (1, 9)", 2291},
    {"ChildrenExist", "delete from 職員 where 職員ＣＤ = 5", 2292},
};

class ErrorCodeOnEveryEngine : public ::testing::TestWithParam<std::tuple<EngineKind, ErrorCase>> {
protected:
    // Builds the tables anew for each pair of engine and error case, so no case sees the changes
    // of another.
    void SetUp() override
    {
        m_fresh = testing::freshDatabase(std::get<0>(GetParam()));
        // GTEST_SKIP returns from SetUp, and gtest then leaves out the test body, so the null
        // m_fresh is never dereferenced.
        if (!m_fresh)
            GTEST_SKIP() << qPrintable(testing::unavailableReason(std::get<0>(GetParam())));
        // The order matters: the foreign key needs the parent table first, and record 7 needs
        // staff row 5.
        run(m_fresh->database(), {
            "create table 職員 (職員ＣＤ number(10) primary key, 氏名 varchar2(40) not null, 区分 number(1))",
            "create index 職員_区分 on 職員 (区分)",
            "create table 記録 (記録ID number(10) primary key, 職員ＣＤ number(10),"
            " constraint 記録_職員 foreign key (職員ＣＤ) references 職員 (職員ＣＤ))",
            "insert into 職員 (職員ＣＤ, 氏名) values (1, '佐藤')",
            "insert into 職員 (職員ＣＤ, 氏名) values (5, '田中')",
            "insert into 記録 (記録ID, 職員ＣＤ) values (7, 5)",
        });
    }

    std::unique_ptr<testing::FreshDatabase> m_fresh;
};

TEST_P(ErrorCodeOnEveryEngine, TheFailureCarriesTheOracleCodeInsideAndOutsideATransaction)
{
    const ErrorCase& errorCase = std::get<1>(GetParam());
    Database& database = m_fresh->database();
    // The same Query runs in both passes, so a failed execute must leave it fit to run again.
    Query query(database);
    query.setSql(QString::fromUtf8(errorCase.statement));
    // The first pass runs outside a transaction, the second inside one, which is started here and
    // stays open until the commit after the loop.
    for (const bool inTransaction : {false, true}) {
        if (inTransaction)
            database.startTransaction();
        try {
            query.execute();
            ADD_FAILURE() << "the statement ran";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.nativeCode(), errorCase.nativeCode) << error.what();
            // The code is padded with zeros to five digits: 1 gives "ORA-00001:" and 942 gives
            // "ORA-00942:".
            EXPECT_TRUE(error.entries().front().message.startsWith(
                QStringLiteral("ORA-%1:").arg(errorCase.nativeCode, 5, 10, QLatin1Char('0'))))
                << error.what();
            EXPECT_EQ(error.sql(), query.sqlText());
        }
        // A failed statement leaves the transaction usable.
        EXPECT_EQ(database.inTransaction(), inTransaction);
        // Besides showing that nothing was stored or deleted, this proves that the connection
        // still answers. PostgreSQL by itself refuses further statements in a transaction after an
        // error until it is rolled back, at least to a savepoint.
        EXPECT_EQ(count(database, "select count(*) from 職員"), 2);
    }
    database.commit();
}

// Combine pairs each engine with each error case. The name joins both parts, the engine's name and
// for example "_UniqueKey", so that a single pair can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorCodeOnEveryEngine,
                         ::testing::Combine(testing::testEngines(), ::testing::ValuesIn(errorCases)),
                         [](const ::testing::TestParamInfo<std::tuple<EngineKind, ErrorCase>>& info) {
                             return testing::engineName(std::get<0>(info.param)) + "_"
                                    + std::get<1>(info.param).name;
                         });

// ------------------------------------------------------------------ values and statements

class EveryEngine : public testing::EngineTest {};

TEST_P(EveryEngine, ValuesOfEveryKindComeBackAsTheyWereBound)
{
    run(database(), {"create table 値 (番号 number(10), 金額 number(12,2), 比率 float, 名前 varchar2(40),"
                     " 日時 date, 画像 blob, 備考 clob)"});
    const rtl::TDateTime stamp = rtl::encodeDateTime(2021, 4, 1, 10, 15, 30);
    // The length is given explicitly because the data begins with a zero byte, at which a
    // constructor taking only the pointer would stop: 4 bytes and the 3 letters make 7.
    const QByteArray picture("\x00\x01\xff\x7f" "PNG", 7);
    Query insert(database());
    insert.setSql(QStringLiteral("insert into 値 values (:番号, :金額, :比率, :名前, :日時, :画像, :備考)"));
    // Larger than 32 bits can hold, so a narrowing anywhere on the way to the column and back
    // would show.
    insert.parameter(QStringLiteral("番号")).setInteger(9000000001);
    insert.parameter(QStringLiteral("金額")).setFloat(1250.5);
    insert.parameter(QStringLiteral("比率")).setFloat(0.1);
    insert.parameter(QStringLiteral("名前")).setText(QStringLiteral("髙橋 ①"));
    insert.parameter(QStringLiteral("日時")).setDateTime(stamp);
    insert.parameter(QStringLiteral("画像")).setBlob(picture);
    insert.parameter(QStringLiteral("備考")).setText(QString());  // empty text is null
    EXPECT_EQ(insert.execute(), 1);

    Query select(database());
    select.setSql(QStringLiteral("select * from 値"));
    select.open();
    ASSERT_EQ(select.recordCount(), 1);
    EXPECT_EQ(select.field(QStringLiteral("番号")).value(), Value::integer(9000000001));
    // The column has two decimal places, yet the text must carry no padding zero: 1250.5 and not
    // 1250.50.
    EXPECT_EQ(select.field(QStringLiteral("金額")).asText(), QStringLiteral("1250.5"));
    EXPECT_DOUBLE_EQ(select.field(QStringLiteral("比率")).asFloat(), 0.1);
    EXPECT_EQ(select.field(QStringLiteral("名前")).asText(), QStringLiteral("髙橋 ①"));
    EXPECT_TRUE(select.field(QStringLiteral("日時")).isDate());
    // The time of day must survive in a column declared as date, as Oracle's DATE holds seconds as
    // well.
    EXPECT_EQ(dateTimeText(select.field(QStringLiteral("日時")).asDateTime()), QStringLiteral("2021/04/01 10:15:30"));
    EXPECT_EQ(select.field(QStringLiteral("画像")).asBytes(), picture);
    EXPECT_TRUE(select.field(QStringLiteral("備考")).value().isNull());
}

TEST_P(EveryEngine, AParameterWithoutATypeInTheStatementTakesTheValuesKind)
{
    Query query(database());
    // Nothing in "is null" tells the server what type the parameter has, so it must come from the
    // bound value. The integer 1 gives a count of 0; null, bound to the same query afterwards,
    // gives 1.
    query.setSql(QStringLiteral("select count(*) 件数 from dual where :値 is null"));
    query.parameter(QStringLiteral("値")).setInteger(1);
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 0);
    query.parameter(QStringLiteral("値")).setNull();
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

TEST_P(EveryEngine, ABlobParameterIsTakenAsItsBytesWhereTheStatementWantsAText)
{
    // The same statement with a BLOB, a text and a BLOB again: each value as what it is.
    Query query(database());
    // A BLOB is measured in bytes and a text in characters: five bytes give 5, two characters give
    // 2 although they take six bytes in UTF-8, and one byte gives 1. Going back to a BLOB shows
    // that the kind from the previous run does not stick.
    query.setSql(QStringLiteral("select length(:値) 長さ from dual"));
    query.parameter(QStringLiteral("値")).setBlob(QByteArray::fromHex("e9ab99ff00"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 5);
    query.parameter(QStringLiteral("値")).setText(QStringLiteral("髙橋"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 2);
    query.parameter(QStringLiteral("値")).setBlob(QByteArray::fromHex("ff"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

TEST_P(EveryEngine, AStatementRunAgainSeesAColumnAddedMeanwhile)
{
    run(database(), {"create table 版 (番号 number(5))", "insert into 版 values (1)"});
    Query select(database());
    select.setSql(QStringLiteral("select * from 版"));
    select.open();
    EXPECT_EQ(select.fieldCount(), 1);
    run(database(), {"alter table 版 add (名称 varchar2(10))"});
    // Opened again without setSql, so a column list or prepared form remembered from the first run
    // would still show one column.
    select.open();
    EXPECT_EQ(select.fieldNames(), (QStringList{QStringLiteral("番号"), QStringLiteral("名称")}));
}

TEST_P(EveryEngine, AFailedStatementIsUndoneAloneAndTheTransactionGoesOn)
{
    run(database(), {"create table 採番 (番号 number(10) primary key)"});
    database().startTransaction();
    run(database(), {"insert into 採番 values (1)"});
    // Only this duplicate is undone: the 1 before it and the 2 after it are both committed, which
    // makes the count 2.
    EXPECT_THROW(run(database(), {"insert into 採番 values (1)"}), EngineError);
    run(database(), {"insert into 採番 values (2)"});
    database().commit();
    EXPECT_EQ(count(database(), "select count(*) from 採番"), 2);

    database().startTransaction();
    run(database(), {"insert into 採番 values (3)"});
    // An explicit rollback takes back the 3, so the count stays at 2.
    database().rollback();
    EXPECT_EQ(count(database(), "select count(*) from 採番"), 2);
}

TEST_P(EveryEngine, TheClientIdentifierOutlivesTheRollbackOfTheTransactionItWasSetIn)
{
    // Counts the sessions that carry the identifier, so 1 means this session has it, provided no
    // other visible session uses the same text.
    auto identifier = [&] {
        Query query(database());
        query.setSql(QStringLiteral("select count(*) from SYS.V_$SESSION where CLIENT_IDENTIFIER = :id"));
        query.parameter(QStringLiteral("id")).setText(QStringLiteral("職員0015"));
        query.open();
        return query.field(0).asInteger();
    };
    database().startTransaction();
    database().setClientIdentifier(QStringLiteral("職員0015"));
    EXPECT_EQ(identifier(), 1);
    // PostgreSQL reverts an ordinary session setting when the transaction that made it rolls back,
    // so the identifier has to be kept up beyond that for the next check to hold.
    database().rollback();
    EXPECT_EQ(identifier(), 1);
    // An empty identifier clears the earlier one instead of leaving it in place.
    database().setClientIdentifier(QString());
    EXPECT_EQ(identifier(), 0);
}

TEST_P(EveryEngine, TheColumnsOfATableAreDescribedAsOracleDescribesThem)
{
    run(database(), {"create table BASIC.職員マスタ (職員ＣＤ number(10) not null, 氏名 varchar2(40 char), 入職日 date,"
                     " 備考 clob)"});
    Query query(database());
    // Ordering by COLUMN_ID fixes the sequence of rows, which the comparison of whole lists below
    // depends on.
    query.setSql(QStringLiteral("select COLUMN_NAME, DATA_TYPE, DATA_LENGTH, NULLABLE, COLUMN_ID from sys.all_tab_columns"
                                " where owner = :Owner and table_name = :TableName order by COLUMN_ID"));
    query.parameter(QStringLiteral("Owner")).setText(QStringLiteral("BASIC"));
    query.parameter(QStringLiteral("TableName")).setText(QStringLiteral("職員マスタ"));
    query.open();
    QStringList described;
    for (; !query.eof(); query.next()) {
        QStringList column;
        for (int index = 0; index < query.fieldCount(); ++index)
            column << query.field(index).asText();
        described << column.join(QLatin1Char(' '));
    }
    // Each line reads name, type, length, nullable and position. The lengths are those Oracle's
    // catalog gives: 22 for a NUMBER whatever its precision, 7 for a DATE and 4000 for a CLOB.
    EXPECT_EQ(described, (QStringList{QStringLiteral("職員ＣＤ NUMBER 22 N 1"), QStringLiteral("氏名 VARCHAR2 40 Y 2"),
                                      QStringLiteral("入職日 DATE 7 Y 3"), QStringLiteral("備考 CLOB 4000 Y 4")}));
}

TEST_P(EveryEngine, AFolderThatIsItsOwnAncestorIsOraclesConnectByLoop)
{
    // Rows 2 and 3 are each other's parent. Starting at 2, the walk reaches 3 and then 2 again,
    // which must end in error 1436. Row 1 has neither a parent nor children.
    run(database(), {"create table 階層 (ID number(5), 親ID number(5))", "insert into 階層 values (1, null)",
                     "insert into 階層 values (2, 3)", "insert into 階層 values (3, 2)"});
    Query walk(database());
    walk.setSql(QStringLiteral("select ID, LEVEL from 階層 start with ID = 2 connect by prior ID = 親ID"));
    try {
        walk.open();
        FAIL() << "the loop was walked";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.nativeCode(), 1436) << error.what();
    }
    // Starting from rows without a parent finds only row 1 and never reaches the loop, so one row
    // comes back. The query object that has just failed is used again.
    walk.setSql(QStringLiteral("select ID, LEVEL from 階層 start with 親ID is null connect by prior ID = 親ID"));
    walk.open();
    EXPECT_EQ(walk.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, EveryEngine, testing::testEngines(), testing::engineTestName);

} // namespace
} // namespace db
