/*
 * Checks the path a statement takes through Query and Database: its text is set, values are bound
 * by name or place, it is opened or executed, and rows are read through a cursor. Most tests share
 * a fixture that gives each of them its own database in memory with one staff table, filled
 * through the same Query class they examine. Others take RowSet, the name comparison and the
 * parameter index on their own, or move a query between two engines, which needs a PostgreSQL
 * server and is skipped without one.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NameMatching.h"
#include "platform/db/Query.h"
#include "platform/db/RowSet.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/tests/TestDatabases.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <optional>

namespace db {
namespace {

using testing::makeMemoryDatabase;
using testing::runStatements;

// GoogleTest makes a new fixture object for each test, so the connection and the table start fresh
// and no rows pass from one test to the next.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The five columns give a whole number, a text, a date, a number with decimals and a blob.
        // Tests that read by index or count the fields rely on there being five, in this order.
        runStatements(*database, {
            "create table 職員 (職員ＣＤ number(10) primary key, 氏名 varchar2(40), 入職日 date,"
            " 時給 number(8,2), 写真 blob)",
        });
    }

    // Adds one row through a Query with named parameters. 時給 and 写真 are not in the statement and
    // so stay null until a test writes them.
    void insertStaff(qint64 code, const QString& name, rtl::TDateTime joined = 0)
    {
        Query insert(*database);
        insert.setSql(QStringLiteral("insert into 職員 (職員ＣＤ, 氏名, 入職日) values (:職員ＣＤ, :氏名, :入職日)"));
        insert.parameter(QStringLiteral("職員ＣＤ")).setInteger(code);
        insert.parameter(QStringLiteral("氏名")).setText(name);
        // A joined value of zero stands for no date: the parameter is left unbound and the column
        // becomes null. The date-time whose value is zero therefore cannot be stored with this
        // helper.
        if (joined != 0)
            insert.parameter(QStringLiteral("入職日")).setDateTime(joined);
        EXPECT_EQ(insert.execute(), 1);
    }

    // Initialized with the object, before SetUp runs, so the table can be created there at once.
    // The database lives in memory and its contents go when the connection is closed.
    std::unique_ptr<Database> database = makeMemoryDatabase();
};

// Whether a column holds dates follows the table's definition as it stands: an integer bound
// into a date column is refused each time the statement runs, and after the table is made
// again with the columns' types swapped, the same statement text goes by the new definition.
TEST_F(QueryTest, AnIntegerBoundIntoADateColumnIsRefusedByTheColumnsDefinitionAsItStands)
{
    // Gives the engine's error code for an integer written into the named column, or 0 when the
    // insert succeeds. Only EngineError is turned into a code; another exception leaves the lambda
    // and fails the test.
    const auto nativeCodeOf = [&](const char* column) {
        Query insert(*database);
        // The parameter is called :値 whichever column is tested, so the two texts differ in the
        // column name alone and its definition has to decide the outcome.
        insert.setSql(QStringLiteral("insert into 職員 (職員ＣＤ, %1) values (:職員ＣＤ, :値)").arg(QString::fromUtf8(column)));
        insert.parameter(QStringLiteral("職員ＣＤ")).setInteger(1);
        insert.parameter(QStringLiteral("値")).setInteger(45000);
        try {
            insert.execute();
        } catch (const EngineError& error) {
            return error.nativeCode();
        }
        // An accepted row has taken the key 1 and must go before the next call can insert it
        // again. A refused insert leaves nothing to remove.
        runStatements(*database, {"delete from 職員"});
        return 0;
    };
    // Three rounds make the later ones meet texts that have run before, so a refusal that came
    // only on the first run would show.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(nativeCodeOf("入職日"), 1861);
        EXPECT_EQ(nativeCodeOf("時給"), 0);
    }
    // 入職日 becomes the number and 時給 the date. The statement texts do not change, so the two
    // expected codes below must change places.
    runStatements(*database, {"drop table 職員",
                              "create table 職員 (職員ＣＤ number(10) primary key, 氏名 varchar2(40), 入職日 number(8),"
                              " 時給 date, 写真 blob)"});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(nativeCodeOf("入職日"), 0);
        EXPECT_EQ(nativeCodeOf("時給"), 1861);
    }
}

// One kept statement writing into a date column and a number column, run with integers in
// one, both or neither of them: each integer is judged by its own column, run after run,
// whichever of the columns were asked about at the run before.
TEST_F(QueryTest, EachIntegerOfAKeptStatementIsJudgedByItsOwnColumn)
{
    // An empty optional leaves its parameter unbound, which writes null into that column.
    struct Run {
        std::optional<qint64> joined;
        std::optional<qint64> wage;
        int nativeCode;
    };
    // The insert is refused exactly when joined has a value. A wage of 1200 or 1300 is accepted,
    // and a refused run is followed by one that must pass, so a judgement carried over from the
    // run before would be noticed.
    const Run runs[] = {
        {45000, 1200, 1861}, {std::nullopt, 1200, 0}, {45000, std::nullopt, 1861}, {std::nullopt, std::nullopt, 0},
        {std::nullopt, 1300, 0},  {45000, 1200, 1861},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.nativeCode);
        // A new Query for each run means that whatever is kept from one run to the next is held by
        // the connection, not by the query.
        Query insert(*database);
        insert.setSql(QStringLiteral("insert into 職員 (職員ＣＤ, 入職日, 時給) values (1, :入職日, :時給)"));
        if (run.joined)
            insert.parameter(QStringLiteral("入職日")).setInteger(*run.joined);
        if (run.wage)
            insert.parameter(QStringLiteral("時給")).setInteger(*run.wage);
        int code = 0;
        try {
            insert.execute();
        } catch (const EngineError& error) {
            code = error.nativeCode();
        }
        EXPECT_EQ(code, run.nativeCode);
        // The key is 1 in each run, so a row that was accepted has to be cleared for the next one.
        runStatements(*database, {"delete from 職員"});
    }
}

TEST_F(QueryTest, ParametersAreFoundByJapaneseQuotedAndRepeatedNames)
{
    insertStaff(1, QStringLiteral("佐藤"));
    insertStaff(2, QStringLiteral("鈴木"));
    insertStaff(3, QStringLiteral("髙橋"));

    Query query(*database);
    query.addSql(QStringLiteral("select 氏名 from 職員"));
    // With the values bound below this asks for codes from 1 to 3, other than 2, and not less than
    // 2 - 1 = 1, which leaves 1 and 3. The name :除外 stands here twice.
    query.addSql(QStringLiteral("where 職員ＣＤ >= :\"下限\" and 職員ＣＤ <= :上限 and 職員ＣＤ <> :除外 and 職員ＣＤ >= :除外 - 1"));
    query.addSql(QStringLiteral("order by 職員ＣＤ"));
    // Names are listed in the order they first appear, without quotes and without repeats: four
    // uses give three names.
    EXPECT_EQ(query.parameterNames(), (QStringList{QStringLiteral("下限"), QStringLiteral("上限"), QStringLiteral("除外")}));

    query.parameter(QStringLiteral("\"下限\"")).setInteger(1);  // the quotes are no part of the name
    query.parameter(QStringLiteral("上限")).setInteger(3);
    query.parameter(QStringLiteral("除外")).setInteger(2);     // one value for both uses
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QStringLiteral("佐藤"));
    query.next();
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QStringLiteral("髙橋"));
}

TEST_F(QueryTest, ParametersAreFoundByTheirPlaceInTheOrderOfTheirNames)
{
    insertStaff(1, QStringLiteral("佐藤"));
    insertStaff(2, QStringLiteral("鈴木"));
    insertStaff(3, QStringLiteral("髙橋"));

    Query query(*database);
    query.setSql(QStringLiteral("select 氏名 from 職員 where 職員ＣＤ >= :下限 and 職員ＣＤ <> :除外 and 職員ＣＤ <= :上限"
                                " and 職員ＣＤ >= :下限"));
    // 下限 stands first and again last in the text, but keeps the single place 0. The places follow
    // first appearance, not the number of uses.
    ASSERT_EQ(query.parameterNames(), (QStringList{QStringLiteral("下限"), QStringLiteral("除外"), QStringLiteral("上限")}));
    query.parameterAt(0).setInteger(1);
    query.parameterAt(1).setInteger(2);
    query.parameterAt(2).setInteger(3);
    // Three names allow the places 0 to 2. The second use of :下限 makes no place 3, and a negative
    // place is refused too.
    EXPECT_THROW(query.parameterAt(3), DatabaseError);
    EXPECT_THROW(query.parameterAt(-1), DatabaseError);
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QStringLiteral("佐藤"));
    query.next();
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QStringLiteral("髙橋"));
}

TEST_F(QueryTest, AsciiLettersOfNamesCompareWithoutCaseOtherLettersExactly)
{
    insertStaff(7, QStringLiteral("佐藤"));
    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ as Code from 職員 where 職員ＣＤ = :IDNum"));
    // Written :IDNum and asked for as idnum: the parameter lookup folds ASCII capitals just as the
    // field lookup below does.
    query.parameter(QStringLiteral("idnum")).setInteger(7);
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("CODE")).asInteger(), 7);
    EXPECT_EQ(query.field(QStringLiteral("code")).asInteger(), 7);

    // Full-width letters are other letters: "ＣＤ" is not "ｃｄ".
    query.setSql(QStringLiteral("select 職員ＣＤ from 職員 where 職員ＣＤ = :職員ＣＤ"));
    EXPECT_THROW(query.parameter(QStringLiteral("職員ｃｄ")), DatabaseError);
    EXPECT_NO_THROW(query.parameter(QStringLiteral("職員ＣＤ")));
}

TEST_F(QueryTest, UnknownParameterAndFieldNamesAreErrors)
{
    insertStaff(1, QStringLiteral("佐藤"));
    Query query(*database);
    query.setSql(QStringLiteral("select 氏名 from 職員 where 職員ＣＤ = :A"));
    // Asking for a name the text does not have throws and adds no parameter. This is known from
    // the text alone, before the query is opened.
    EXPECT_THROW(query.parameter(QStringLiteral("B")), DatabaseError);
    query.parameter(QStringLiteral("A")).setInteger(1);
    query.open();
    EXPECT_THROW(query.field(QStringLiteral("年齢")), DatabaseError);
    // The only column has index 0, so 1 is already past the end.
    EXPECT_THROW(query.field(1), DatabaseError);
}

TEST_F(QueryTest, EmptyTextBindsNullAndComparesAsOracleDoes)
{
    // A null QString and, in the next row, an empty one are both stored as null, which is why the
    // count below is 2.
    insertStaff(1, QString());
    insertStaff(2, QStringLiteral(""));
    insertStaff(3, QStringLiteral("佐藤"));

    Query query(*database);
    query.setSql(QStringLiteral("select count(*) as cnt from 職員 where 氏名 is null"));
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("Cnt")).asInteger(), 2);

    // Comparing with an empty text matches no row, not even the null ones.
    query.setSql(QStringLiteral("select count(*) as cnt from 職員 where 氏名 = :Value"));
    query.parameter(QStringLiteral("Value")).setText(QString());
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("cnt")).asInteger(), 0);

    query.setSql(QStringLiteral("select 氏名 from 職員 where 職員ＣＤ = 2"));
    query.open();
    EXPECT_TRUE(query.field(QStringLiteral("氏名")).isNull());
    // A null field reads as an empty text. Qt treats null and empty strings as equal, so this line
    // cannot tell them apart; isNull above does that.
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QString());
}

TEST_F(QueryTest, UnboundParametersAreNull)
{
    insertStaff(1, QStringLiteral("佐藤"));
    Query query(*database);
    // With nothing bound, 職員ＣＤ = :Code is not true for the row, while :Code is null is. The count
    // of 1 comes from the second condition alone.
    query.setSql(QStringLiteral("select count(*) as cnt from 職員 where 職員ＣＤ = :Code or :Code is null"));
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("cnt")).asInteger(), 1);
}

TEST_F(QueryTest, FieldsReadAsEachKind)
{
    const rtl::TDateTime joined = rtl::encodeDate(2021, 4, 1);
    insertStaff(1, QStringLiteral("佐藤"), joined);
    // insertStaff does not write 時給, so it is set here. 写真 stays null and serves for the null
    // readings further down.
    runStatements(*database, {"update 職員 set 時給 = 1050.5 where 職員ＣＤ = 1"});

    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ, 氏名, 入職日, 時給, 写真 from 職員"));
    query.open();
    ASSERT_EQ(query.fieldCount(), 5);
    EXPECT_EQ(query.field(0).asInteger(), 1);
    EXPECT_EQ(query.field(0).asText(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(query.field(0).asFloat(), 1.0);
    EXPECT_EQ(query.field(1).asText(), QStringLiteral("佐藤"));
    // A text that is no number throws when read as an integer, whereas a null field, as column 4
    // shows below, reads as 0.
    EXPECT_THROW(query.field(1).asInteger(), DatabaseError);
    EXPECT_TRUE(query.field(2).isDate());
    // A date at midnight is written without a time; compare the text with a time in the next test.
    EXPECT_EQ(query.field(2).asText(), QStringLiteral("2021/04/01"));
    EXPECT_DOUBLE_EQ(query.field(2).asDateTime(), joined);
    EXPECT_EQ(query.field(3).asText(), QStringLiteral("1050.5"));
    // 1050.5 goes up to 1051, where rounding halves to the even neighbour would give 1050.
    EXPECT_EQ(query.field(3).asInteger(), 1051);  // rounded
    EXPECT_TRUE(query.field(4).isNull());
    EXPECT_EQ(query.field(4).asInteger(), 0);
    EXPECT_EQ(query.field(4).asDateTime(), 0.0);
    EXPECT_TRUE(query.field(4).asBytes().isEmpty());
    EXPECT_EQ(query.fieldNames(),
              (QStringList{QStringLiteral("職員ＣＤ"), QStringLiteral("氏名"), QStringLiteral("入職日"),
                           QStringLiteral("時給"), QStringLiteral("写真")}));
}

TEST_F(QueryTest, DateTimesKeepTheirTimeAndReadAsText)
{
    const rtl::TDateTime stamp = rtl::encodeDateTime(2021, 4, 1, 9, 30, 15);
    insertStaff(1, QStringLiteral("佐藤"), stamp);
    Query query(*database);
    // The bound value is midnight of the same day and the comparison is strict. If the time
    // 09:30:15 were lost on the way in, the two would be equal and no row would come back.
    query.setSql(QStringLiteral("select 入職日 from 職員 where 入職日 > :From"));
    query.parameter(QStringLiteral("From")).setDateTime(rtl::encodeDate(2021, 4, 1));
    query.open();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.field(0).asText(), QStringLiteral("2021/04/01 09:30:15"));
    EXPECT_DOUBLE_EQ(query.field(0).asDateTime(), stamp);
}

TEST_F(QueryTest, TextsWrittenAsDatesReadAsDateTimes)
{
    Query query(*database);
    query.setSql(QStringLiteral("select '2021/04/01 09:30' as d, 45000 as n, 'x' as t from dual"));
    query.open();
    // The text has no seconds, and they are read as zero.
    EXPECT_DOUBLE_EQ(query.field(QStringLiteral("d")).asDateTime(), rtl::encodeDateTime(2021, 4, 1, 9, 30, 0));
    // A number is taken as the date-time value itself, without conversion.
    EXPECT_DOUBLE_EQ(query.field(QStringLiteral("n")).asDateTime(), 45000.0);
    EXPECT_THROW(query.field(QStringLiteral("t")).asDateTime(), DatabaseError);
}

TEST_F(QueryTest, BlobsRoundTripEveryByte)
{
    QByteArray bytes;
    // Each byte value from 0 to 255 occurs four times. The data begins with a zero byte, so any
    // step that treated it as terminated text would lose it all.
    for (int i = 0; i < 1024; ++i)
        bytes.append(char(i % 256));
    insertStaff(1, QStringLiteral("佐藤"));

    Query update(*database);
    update.setSql(QStringLiteral("update 職員 set 写真 = :写真 where 職員ＣＤ = 1"));
    update.parameter(QStringLiteral("写真")).setBlob(bytes);
    EXPECT_EQ(update.execute(), 1);

    Query query(*database);
    query.setSql(QStringLiteral("select 写真 from 職員"));
    query.open();
    EXPECT_TRUE(query.field(0).isBlob());
    EXPECT_EQ(query.field(0).asBytes(), bytes);
}

TEST_F(QueryTest, CursorMovesAsTheOriginalDatasetsDid)
{
    for (int code = 1; code <= 3; ++code)
        insertStaff(code, QStringLiteral("名%1").arg(code));
    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ from 職員 order by 職員ＣＤ"));
    query.open();
    EXPECT_EQ(query.recordCount(), 3);
    // Right after opening, the cursor is on the first row and bof is already true.
    EXPECT_TRUE(query.bof());
    EXPECT_FALSE(query.eof());

    QList<qint64> seen;
    // The next() made on row 3 sets eof but leaves the cursor on that row, which ends the loop and
    // explains the reading after it.
    while (!query.eof()) {
        seen << query.field(0).asInteger();
        query.next();
    }
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(query.field(0).asInteger(), 3);  // the last row stays current

    // Since row 3 was still current after the end was reached, one step back lands on row 2, and
    // eof is cleared.
    query.prior();
    EXPECT_EQ(query.field(0).asInteger(), 2);
    EXPECT_FALSE(query.eof());
    // The first step goes from row 2 to row 1. The second finds no row before it, sets bof and
    // stays on row 1.
    query.prior();
    query.prior();
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.field(0).asInteger(), 1);

    query.first();
    EXPECT_EQ(query.field(0).asInteger(), 1);

    query.setSql(QStringLiteral("select 職員ＣＤ from 職員 where 職員ＣＤ > 100"));
    query.open();
    // An empty result is at its beginning and its end at once. Reading a column that exists gives
    // null rather than an error, even without a current row.
    EXPECT_TRUE(query.eof());
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.recordCount(), 0);
    EXPECT_TRUE(query.field(0).isNull());
}

TEST_F(QueryTest, RowsAreReadWhenTheQueryOpens)
{
    for (int code = 1; code <= 3; ++code)
        insertStaff(code, QStringLiteral("名%1").arg(code));
    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ from 職員 order by 職員ＣＤ"));
    query.open();
    // Writing the same table while walking the rows changes nothing under the cursor.
    runStatements(*database, {"delete from 職員 where 職員ＣＤ = 2", "insert into 職員 (職員ＣＤ) values (0)"});
    // The table now holds 0, 1 and 3, so a cursor reading it live could not return the list
    // expected below.
    QList<qint64> seen;
    for (; !query.eof(); query.next())
        seen << query.field(0).asInteger();
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3}));
}

TEST_F(QueryTest, ARepeatedStatementRunsWithItsNewValues)
{
    for (int code = 1; code <= 3; ++code)
        insertStaff(code, QStringLiteral("名%1").arg(code));
    Query first(*database);
    Query second(*database);
    const QString sql = QStringLiteral("select 氏名 from 職員 where 職員ＣＤ = :Code");
    for (int code = 1; code <= 3; ++code) {
        first.setSql(sql);
        first.parameter(QStringLiteral("Code")).setInteger(code);
        first.open();
        second.setSql(sql);  // the same text open on two queries at once
        // The pairs of codes are 1 and 3, 2 and 2, 3 and 1, so the two queries ask for different
        // rows and, once, for the same row.
        second.parameter(QStringLiteral("Code")).setInteger(4 - code);
        second.open();
        // The first query is read only after the second has opened, which shows that running the
        // same text again does not disturb rows or values already held by another query.
        EXPECT_EQ(first.field(0).asText(), QStringLiteral("名%1").arg(code));
        EXPECT_EQ(second.field(0).asText(), QStringLiteral("名%1").arg(4 - code));
    }
}

TEST_F(QueryTest, AStatementRunAgainSeesTheTableAsItIsNow)
{
    insertStaff(1, QStringLiteral("佐藤"));
    Query query(*database);
    query.setSql(QStringLiteral("select * from 職員"));
    query.open();
    EXPECT_EQ(query.fieldCount(), 5);
    runStatements(*database, {"alter table 職員 add 備考 varchar2(100)"});
    // Opened again without setting the text. The star has to be expanded against the altered
    // table, so the column list of the first run, with five fields, may not be used again.
    query.open();
    EXPECT_EQ(query.fieldCount(), 6);
    EXPECT_TRUE(query.hasField(QStringLiteral("備考")));
}

TEST_F(QueryTest, AStatementTheEngineRunsAsSeveralRunsThemAll)
{
    // One statement here adds two columns. The update further down names both, so it would fail if
    // only one of them had been added.
    runStatements(*database, {"alter table 職員 add (備考 varchar2(100), 区分 number(1))"});
    insertStaff(1, QStringLiteral("佐藤"));
    runStatements(*database, {"update 職員 set 備考 = 'x', 区分 = 2"});

    // Replacing a view drops it first: the creation must not be prepared before.
    const char* view = "create or replace view 職員一覧 as select 職員ＣＤ, 区分 from 職員";
    // The first run finds no view to replace and the second finds one, so both situations are
    // covered.
    runStatements(*database, {view, view});
    Query query(*database);
    query.setSql(QStringLiteral("select 区分 from 職員一覧"));
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 2);
}

TEST_F(QueryTest, AStatementWithNothingToDoOnTheEngineDoesNothing)
{
    Query grant(*database);
    grant.setSql(QStringLiteral("grant select on 職員 to public"));
    // Having nothing to run counts as success: no exception is thrown and zero rows are reported.
    EXPECT_EQ(grant.execute(), 0);
}

TEST_F(QueryTest, SqlIsKeptAsLines)
{
    Query query(*database);
    query.addSql(QStringLiteral("select 1 as one"));
    query.addSql(QStringLiteral("from 職員"));
    EXPECT_EQ(query.sqlLines().size(), 2);
    // addSql puts a line break between its pieces, so the words at their ends do not run together.
    EXPECT_EQ(query.sqlText(), QStringLiteral("select 1 as one\nfrom 職員"));
    query.open();
    // The table is empty, yet the query is active: being active means having been opened, not
    // having rows.
    EXPECT_TRUE(query.isActive());
    query.clearSql();
    // Clearing the text also closes the query, so rows never remain without the statement they
    // came from.
    EXPECT_FALSE(query.isActive());
    EXPECT_TRUE(query.sqlLines().isEmpty());
}

TEST_F(QueryTest, AQueryWithoutDatabaseOrWhoseDatabaseIsGoneReportsIt)
{
    Query loose;
    // A query may be made and given its text without a database. Only opening it needs one.
    loose.setSql(QStringLiteral("select 1 from dual"));
    EXPECT_THROW(loose.open(), DatabaseError);

    auto other = makeMemoryDatabase();
    Query query(*other);
    query.setSql(QStringLiteral("select 1 as one from dual"));
    query.open();
    // The database is destroyed while its query is open. The query must lose its rows and have its
    // pointer set to null, or the calls below would reach a deleted object.
    other.reset();
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(query.database(), nullptr);
    EXPECT_THROW(query.open(), DatabaseError);
}

TEST_F(QueryTest, ClosingTheDatabaseClosesItsQueriesAndTheNextOneReconnects)
{
    Query query(*database);
    // Reads from dual because the fixture's table does not survive the close below; a statement on
    // 職員 would have nothing to read after reconnecting.
    query.setSql(QStringLiteral("select 1 as one from dual"));
    query.open();
    database->close();
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(database->isOpen());
    query.open();  // a new, empty database in memory
    EXPECT_TRUE(database->isOpen());
}

// A statement's columns are found by name: ASCII letters without case, other letters exactly,
// the first of two columns of one name, and quotes around the name ignored by the query.
// A query keeps its translation between runs; moved to a database of another engine, it runs
// in that engine's dialect with the values it was given.
TEST(QueryMovedTest, RunsInTheDialectOfItsNewDatabase)
{
    // Without a reachable server the test is skipped with the reason, not failed.
    const std::unique_ptr<testing::FreshDatabase> server = testing::freshDatabase(EngineKind::PostgreSQL);
    if (!server)
        GTEST_SKIP() << qPrintable(testing::unavailableReason(EngineKind::PostgreSQL));
    const std::unique_ptr<Database> embedded = makeMemoryDatabase();
    Query query(*embedded);
    // nvl belongs to the Oracle dialect in which statements are written. Each database has to
    // translate it for its own engine, so text translated for one cannot simply be sent to the
    // other.
    query.setSql(QStringLiteral("select nvl(:Value, 'none') as 値 from dual"));
    query.parameter(QStringLiteral("Value")).setText(QStringLiteral("embedded"));
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("値")).asText(), QStringLiteral("embedded"));

    // Neither the text nor the value is set again after the move, so the value bound for the first
    // database has to come along.
    query.setDatabase(&server->database());
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("値")).asText(), QStringLiteral("embedded"));
    query.parameter(QStringLiteral("Value")).setText(QStringLiteral("server"));
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("値")).asText(), QStringLiteral("server"));

    // Going back also carries the value given last, on the server, and needs a translation for the
    // embedded engine again.
    query.setDatabase(embedded.get());
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("値")).asText(), QStringLiteral("server"));
}

TEST(RowSetColumns, AreFoundByNameWithoutCopyingIt)
{
    // Columns 0 and 2 have the same name once ASCII case is ignored, and ＩＤ in full-width letters
    // is a different name from either.
    const RowSet rows({{QStringLiteral("利用者ID"), false},
                       {QStringLiteral("氏名"), false},
                       {QStringLiteral("利用者id"), true},
                       {QStringLiteral("ＩＤ"), false},
                       {QStringLiteral("Code"), false}});
    struct Case { const char* name; std::optional<int> index; };
    // Each spelling of 利用者ID gives 0, even the one written exactly like column 2, because the
    // first match wins. Cod and Codes show that a part of a name or a longer one does not match.
    const Case cases[] = {
        {"利用者ID", 0}, {"利用者Id", 0}, {"利用者id", 0}, {"氏名", 1}, {"ＩＤ", 3}, {"ｉｄ", std::nullopt},
        {"CODE", 4}, {"code", 4}, {"Cod", std::nullopt}, {"Codes", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows.columnIndex(QString::fromUtf8(c.name)), c.index) << c.name;

    // The folded form of a name without capitals is the name itself, not a copy.
    const QString plain = QString::fromUtf8("利用者id");
    // Compares the addresses of the characters, not their content: equal addresses mean the two
    // strings share one buffer.
    EXPECT_EQ(foldedName(plain).constData(), plain.constData());
    EXPECT_EQ(foldedName(QStringLiteral("利用者ID")), plain);
    // Names that count as equal must have equal hashes, or a lookup by hash would miss a name
    // written with other capitals.
    EXPECT_EQ(foldedNameHash(QStringLiteral("利用者ID")), foldedNameHash(plain));
    EXPECT_TRUE(sameName(QStringLiteral("AbC"), QStringLiteral("aBc")));
    EXPECT_FALSE(sameName(QStringLiteral("Ａ"), QStringLiteral("ａ")));
    EXPECT_FALSE(sameName(QStringLiteral("AB"), QStringLiteral("ABC")));
}

// Copies share their rows until one takes another: what one appends the others never see,
// and the values read in place are those of the fields.
TEST(RowSetCopies, KeepTheirOwnRowsOnceOneAppends)
{
    RowSet first({{QStringLiteral("番号"), false}, {QStringLiteral("名"), false}});
    first.appendRow({Value::integer(1), Value::text(QStringLiteral("一"))});
    // From here three objects start from the same single row, and two of them go on to append rows
    // of their own.
    const RowSet untouched = first;
    RowSet second = first;
    second.appendRow({Value::integer(2), Value::text(QStringLiteral("二"))});
    first.appendRow({Value::integer(3), Value::text(QStringLiteral("三"))});
    first.appendRow({Value::integer(4), Value::text(QStringLiteral("四"))});
    EXPECT_EQ(untouched.rowCount(), 1);
    ASSERT_EQ(second.rowCount(), 2);
    ASSERT_EQ(first.rowCount(), 3);
    // Row 1 is 二 in the second set and 三 in the first, so neither append wrote into rows the other
    // still uses.
    EXPECT_EQ(second.field(1, 1).asText(), QStringLiteral("二"));
    EXPECT_EQ(first.field(1, 1).asText(), QStringLiteral("三"));
    EXPECT_EQ(first.field(2, 0).asInteger(), 4);
    EXPECT_EQ(untouched.value(0, 1).textValue(), QStringLiteral("一"));
    EXPECT_EQ(second.columnIndex(QStringLiteral("名")), 1);
    // No rows, no columns.
    const RowSet none;
    EXPECT_EQ(none.columnCount(), 0);
    EXPECT_EQ(none.rowCount(), 0);
    // RowSet itself reports a bad position as std::out_of_range, while Query, in the next test,
    // reports a bad column as DatabaseError.
    EXPECT_THROW(none.value(0, 0), std::out_of_range);
    EXPECT_THROW(untouched.value(1, 0), std::out_of_range);
}

TEST_F(QueryTest, ValuesInPlaceAreThoseOfTheFields)
{
    insertStaff(7, QStringLiteral("佐藤"));
    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ, 氏名 from 職員 where 職員ＣＤ = 7"));
    query.open();
    EXPECT_EQ(query.value(0).integerValue(), query.field(0).asInteger());
    EXPECT_EQ(query.value(1).textValue(), QStringLiteral("佐藤"));
    EXPECT_THROW(query.value(2), DatabaseError);
    query.setSql(QStringLiteral("select 職員ＣＤ from 職員 where 職員ＣＤ = -1"));
    query.open();
    // No row matches, so there is no current one. A valid column then gives a null value, as
    // field() does.
    EXPECT_TRUE(query.value(0).isNull());
}

TEST_F(QueryTest, FieldsAreFoundByQuotedNames)
{
    insertStaff(7, QStringLiteral("佐藤"));
    Query query(*database);
    query.setSql(QStringLiteral("select 職員ＣＤ as Code, 氏名 from 職員"));
    query.open();
    // The quotes are taken off first and the rest is compared as usual, so "code" still finds the
    // column Code. In Oracle itself quotes would make the case count.
    EXPECT_EQ(query.field(QStringLiteral("\"code\"")).asInteger(), 7);
    EXPECT_EQ(query.field(QStringLiteral("\"氏名\"")).asText(), QStringLiteral("佐藤"));
}

} // namespace
} // namespace db

namespace db {
namespace {

// A statement of hundreds of parameters (a batch of rows): each is found by its name as
// written, with other ASCII capitals, and a name it does not have is an error; the index the
// translation keeps for this gives what a search of the names one by one gives.
TEST_F(QueryTest, EveryParameterOfALongStatementIsFoundByItsName)
{
    // Forty rows of twenty-two parameters, as a batch of rows has.
    constexpr int rows = 40;
    QStringList values;
    for (int row = 0; row < rows; ++row) {
        // arg() replaces each %1 in the text, so the four names of a row all end in its number.
        // They mix full-width, mixed-case and quoted names.
        QString select = QStringLiteral("select :職員ＣＤ_%1 as a, :Name_%1 as b, :ｂ%1 as c, :\"時給_%1\" as d").arg(row);
        // Eighteen more names bring a row to twenty-two, and forty rows to 880. The first arg()
        // fills both places of %1 and the second fills %2, giving :列17_39 as e17 for the last.
        // These stay unbound and are sent as null.
        for (int extra = 0; extra < 18; ++extra)
            select += QStringLiteral(", :列%1_%2 as e%1").arg(extra).arg(row);
        values << select + QStringLiteral(" from dual");
    }
    Query query(*database);
    query.setSql(values.join(QStringLiteral(" union all ")));
    ASSERT_EQ(query.parameterNames().size(), rows * 22);
    for (int row = 0; row < rows; ++row) {
        query.parameter(QStringLiteral("職員ＣＤ_%1").arg(row)).setInteger(row);
        // The text has Name_ and the lookup NAME_, so each row also tests a name found through its
        // folded form.
        query.parameter(QStringLiteral("NAME_%1").arg(row)).setText(QStringLiteral("n%1").arg(row));
        // Negative numbers keep these values apart from those of the first column, so a value
        // bound to its neighbour's place would show in every row but row 0.
        query.parameter(QStringLiteral("ｂ%1").arg(row)).setInteger(-row);
        query.parameter(QStringLiteral("\"時給_%1\"").arg(row)).setFloat(row + 0.5);
    }
    // The first letter is full-width and so no spelling of Name_1. In the next line the number is
    // one too high, as rows run from 0 to 39.
    EXPECT_THROW(query.parameter(QStringLiteral("Ｎame_1")), DatabaseError);
    EXPECT_THROW(query.parameter(QStringLiteral("Name_40")), DatabaseError);
    query.open();
    int row = 0;
    for (; !query.eof(); query.next(), ++row) {
        EXPECT_EQ(query.field(0).asInteger(), row);
        EXPECT_EQ(query.field(1).asText(), QStringLiteral("n%1").arg(row));
        EXPECT_EQ(query.field(2).asInteger(), -row);
        EXPECT_EQ(query.field(3).asFloat(), row + 0.5);
    }
    EXPECT_EQ(row, rows);

    const auto translation = database->translate(query.sqlText());
    // The index must have an entry for each name; otherwise some names would be missed when it is
    // used.
    ASSERT_EQ(translation->parameterIndex.size(), std::size_t(translation->parameterNames.size()));
    // This translation has names but no index, so its lookups go through the names one by one and
    // give the answers the indexed copy is measured against.
    oracle::Translation unindexed;
    unindexed.parameterNames = translation->parameterNames;
    unindexed.parameterNames << QStringLiteral("name_0");  // a later name equal to an earlier one
    oracle::Translation indexed = unindexed;
    indexed.indexParameters();
    // The names include the last one of the text, 列17_39 at 39 * 22 + 4 + 17 = 879, and ones that
    // are absent, such as Ｂ7, whose full-width capital is not folded to ｂ.
    for (const QString& name : {QStringLiteral("NAME_0"), QStringLiteral("name_0"), QStringLiteral("職員ＣＤ_39"), QStringLiteral("列17_39"),
                                QStringLiteral("ｂ7"), QStringLiteral("Ｂ7"), QStringLiteral("時給_3"), QStringLiteral("x")}) {
        EXPECT_EQ(indexed.parameterPosition(name), unindexed.parameterPosition(name)) << name.toStdString();
    }
    // Positions count from zero and 職員ＣＤ_0 has the first, so Name_0 is at 1. The equal name added
    // at position 880 must not take its place in the index.
    EXPECT_EQ(indexed.parameterPosition(QStringLiteral("name_0")), 1);
    EXPECT_EQ(indexed.parameterPosition(QStringLiteral("x")), -1);
}

} // namespace
} // namespace db
