// The statement builder writes the exact text of each run mode, and the same text runs
// on each engine.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXSql.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Fills the statement builder with tables, columns and conditions, runs it, and checks both the
// text left in the host's query and its effect on seeded staff rows. Ini comes first in a test, as
// it gives the builder its query and run mode; Run then writes and executes the statement.
// Expected text is built here with a CRLF after every piece, the last one included, and compared
// with queryText(). Rows are read through the builder's own cursor, which selectedCodes() uses up.
// The date range tests share the fixture but cross each engine with a table of cases.
QString lines(std::initializer_list<const char*> pieces)
{
    QString text;
    for (const char* piece : pieces)
        text += QString::fromUtf8(piece) + QStringLiteral("\r\n");
    return text;
}

// Takes the engine through its constructor instead of reading a test parameter. That lets
// OnEngines wrap it both for tests with an engine alone and for DateRangeTest, whose parameter is
// a tuple.
class SqlStatementTextFixture : public zxtest::HostOnEngine {
protected:
    explicit SqlStatementTextFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // The base may have skipped the test, and the tables below can't be created then.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("create table TEST.職員 (職員ＣＤ number(10) not null primary key, 氏名 varchar2(40), "
                                "区分 varchar2(2), 開始日 date, 終了日 date, 上司ＣＤ number(10))"));
        host.run(QStringLiteral("create table TEST.職員履歴 (職員ＣＤ number(10), 連番 number(5))"));
        // Staff 1 is the root, 2 and 3 report to 1, and 4 reports to 2. The null dates stand for
        // open ends, and only staff 2 gets history rows, two of them. Many expected code lists
        // below depend on exactly these values.
        addStaff(1, "髙橋 一郎", "01", "2024-01-01", "2024-03-31", "null");
        addStaff(2, "O'Neil", "01", "2024-04-01", "null", "1");
        addStaff(3, "佐藤 花子", "02", "null", "2023-12-31", "1");
        addStaff(4, "鈴木", "02", "2024-05-01", "null", "2");
        host.run(QStringLiteral("insert into TEST.職員履歴 values (2, 1)"));
        host.run(QStringLiteral("insert into TEST.職員履歴 values (2, 2)"));
    }

    // The word null passed as a date or as the boss becomes an SQL null: dates are wrapped in
    // to_date only when they are something else, and the boss is inserted without quotes. Quotes
    // in the name are doubled here, so callers pass it plain.
    void addStaff(int code, const char* name, const char* kind, const char* from, const char* to, const char* boss)
    {
        const auto date = [](const char* text) {
            return QString::fromUtf8(text) == QLatin1String("null")
                       ? QStringLiteral("null")
                       : QStringLiteral("to_date('%1', 'yyyy-mm-dd')").arg(QString::fromUtf8(text));
        };
        // The first arg() fills %1 alone. The second call fills %2 to %6 in a single pass, so a
        // percent sign inside a name can't be taken for a marker.
        host.run(QStringLiteral("insert into TEST.職員 values (%1, '%2', '%3', %4, %5, %6)")
                     .arg(code)
                     .arg(QString::fromUtf8(name).replace(QLatin1Char('\''), QStringLiteral("''")),
                          QString::fromUtf8(kind), date(from), date(to), QString::fromUtf8(boss)));
    }

    QString queryText() { return host.query().sqlLines().join(QLatin1Char('\n')); }

    // Starts at the row the cursor is on, which after Run is the first, and leaves it at the end.
    // A second call without another Run would give an empty list.
    QList<int> selectedCodes()
    {
        QList<int> codes;
        for (; !sql.GetEOF(); sql.Next())
            codes << sql.LoadInteger(QStringLiteral("職員ＣＤ"));
        return codes;
    }

    // A reference to the builder that ZXS() hands out, not one owned by the fixture; the tests
    // call Ini to start a new statement on it.
    TZXSQL& sql = ZXS();
};

using SqlStatementTextTest = zxtest::OnEngines<SqlStatementTextFixture>;

// The column name doubles as the parameter name, and the number 2 is bound to it rather than
// written into the text.
TEST_P(SqlStatementTextTest, SelectWritesOnePiecePerLineAndFindsTheRow)
{
    TZXNumber code;
    code.SetNumber(2);
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddField(QStringLiteral("職員ＣＤ,氏名"));
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), &code);
    sql.Run();

    EXPECT_EQ(queryText(), lines({"select", "職員ＣＤ", ",", "氏名", "from", "TEST.職員", "where", "職員ＣＤ = :職員ＣＤ"}));
    ASSERT_FALSE(sql.Error());
    ASSERT_FALSE(sql.GetEOF());
    EXPECT_EQ(sql.LoadString(QStringLiteral("氏名")), QStringLiteral("O'Neil"));
    // The cursor still stands on the row of staff 2 here, so the end of file seen next comes from
    // Fin and not from stepping past the row.
    sql.Fin();
    EXPECT_TRUE(sql.GetEOF());
}

TEST_P(SqlStatementTextTest, SelectWithoutColumnsOrConditionsSelectsEverything)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.Run();
    EXPECT_EQ(queryText(), lines({"select", "*", "from", "TEST.職員"}));
    EXPECT_EQ(selectedCodes().size(), 4);
}

// Tables are added before columns, yet the columns come first in the text: the kind of piece
// decides its place, and call order counts only within one kind.
TEST_P(SqlStatementTextTest, SelectPiecesComeInTheirFixedOrder)
{
    sql.Ini(&host.query(), rmSelect);
    sql.SetIsDistinct(true);
    sql.AddTable(QStringLiteral("TEST.職員"), QStringLiteral("a"));
    sql.AddTable(QStringLiteral("TEST.職員履歴"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.区分"));
    sql.AddField(QStringLiteral("count(*) as 件数"));
    // The outer join mark keeps staff without history, each as one row. Without it, staff 1, 3 and
    // 4 would drop out and the counts below would change.
    sql.AddWhereString(QStringLiteral("a.職員ＣＤ = b.職員ＣＤ (+)"));
    sql.AddWhereString(QStringLiteral("a.職員ＣＤ > 0"));
    sql.AddGroupBy(QStringLiteral("a.区分"));
    sql.AddOrderBy(QStringLiteral("a.区分"));
    sql.Run();

    EXPECT_EQ(queryText(), lines({"select", "distinct", "a.区分", ",", "count(*) as 件数", "from", "TEST.職員 a", ",",
                                  "TEST.職員履歴 b", "where", "a.職員ＣＤ = b.職員ＣＤ (+)", "and", "a.職員ＣＤ > 0",
                                  "group by", "a.区分", "order by", "a.区分"}));
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(sql.LoadString(QStringLiteral("区分")), QStringLiteral("01"));
    EXPECT_EQ(sql.LoadInteger(QStringLiteral("件数")), 3); // staff 1 without history, staff 2 with two rows
    sql.Next();
    // Kind 02 holds staff 3 and 4, neither with history, so each adds one outer-joined row.
    EXPECT_EQ(sql.LoadInteger(QStringLiteral("件数")), 2);
}

// With a hierarchy, the plain order column and the sibling order column end up in one sibling
// list, the plain one first. A separate order by would sort across the whole result and break up
// the tree.
TEST_P(SqlStatementTextTest, HierarchicalSelectOrdersSiblings)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddField(QStringLiteral("職員ＣＤ"));
    sql.AddStartWith(QStringLiteral("上司ＣＤ is null"));
    sql.AddConnectByPrior(QStringLiteral("職員ＣＤ = 上司ＣＤ"));
    sql.AddOrderBy(QStringLiteral("区分 desc"));
    sql.AddOrderSiblingsBy(QStringLiteral("職員ＣＤ"));
    sql.Run();

    EXPECT_EQ(queryText(), lines({"select", "職員ＣＤ", "from", "TEST.職員", "start with 上司ＣＤ is null",
                                  "Connect By Prior 職員ＣＤ = 上司ＣＤ", "Order Siblings By", "区分 desc", ",",
                                  "職員ＣＤ"}));
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    // Depth first from the root; among the root's children kind "02" (3) before "01" (2).
    EXPECT_EQ(selectedCodes(), (QList<int>{1, 3, 2, 4}));
}

// The order by stays inside the wrapped select, so rownum counts rows that are already sorted and
// the limit of 2 gives codes 1 and 2.
TEST_P(SqlStatementTextTest, RowLimitWrapsOneSelectOnly)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddOrderBy(QStringLiteral("職員ＣＤ"));
    sql.SetSelectLimitCnt(2);
    sql.Run();
    EXPECT_EQ(queryText(), QStringLiteral("select * from (") + lines({"select", "*", "from", "TEST.職員", "order by", "職員ＣＤ"}) +
                               QStringLiteral(") where rownum <= 2"));
    EXPECT_EQ(selectedCodes(), (QList<int>{1, 2}));
    EXPECT_EQ(sql.SelectLimitCnt(), 0);

    // Run has set the limit back to 0 but kept the table and the order, so the same statement runs
    // again without Ini and now returns all four rows.
    sql.Run();
    EXPECT_EQ(queryText(), lines({"select", "*", "from", "TEST.職員", "order by", "職員ＣＤ"}));
    EXPECT_EQ(selectedCodes().size(), 4);
}

// A column saved as the system date has no parameter: SYSDATE stands directly in the value list,
// at the same position as its column.
TEST_P(SqlStatementTextTest, InsertNamesEachColumnAsItsParameterAndSysdateInPlace)
{
    TZXNumber code;
    code.SetNumber(9);
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddTable(QStringLiteral("TEST.職員履歴")); // only the first table is used
    sql.SaveClass(QStringLiteral("職員ＣＤ"), &code);
    sql.SaveString(QStringLiteral("氏名"), QStringLiteral("新人"));
    sql.SaveSysDateTime(QStringLiteral("開始日"));
    sql.Run();

    EXPECT_EQ(queryText(), lines({"insert into ", "TEST.職員", "(", "職員ＣＤ", ",", "氏名", ",", "開始日", ") values (",
                                  ":職員ＣＤ", ",", ":氏名", ",", "SYSDATE", ")"}));
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(host.scalar(QStringLiteral("select 氏名 from TEST.職員 where 職員ＣＤ = 9")), QStringLiteral("新人"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.職員 where 職員ＣＤ = 9 and 開始日 is not null")),
              QStringLiteral("1"));
}

TEST_P(SqlStatementTextTest, UpdateSetsEachParameterAndBindsTheConditions)
{
    TZXNumber code;
    code.SetNumber(3);
    sql.Ini(&host.query(), rmUpdate);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.SaveString(QStringLiteral("氏名"), QStringLiteral("佐藤 花"));
    sql.SaveSysDateTime(QStringLiteral("開始日"));
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), &code);
    sql.Run();

    EXPECT_EQ(queryText(), lines({"update", "TEST.職員", "set", "氏名 = :氏名", ",", "開始日 = SYSDATE", "where",
                                  "職員ＣＤ = :職員ＣＤ"}));
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(host.scalar(QStringLiteral("select 氏名 from TEST.職員 where 職員ＣＤ = 3")), QStringLiteral("佐藤 花"));
    // Staff 3 was the only one seeded without a start date, so a count of 0 shows that SYSDATE
    // reached that row.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.職員 where 開始日 is null")), QStringLiteral("0"));
}

// Both statements use the one condition, so its column has to exist in every table added. The
// value 2 is bound for each of them.
TEST_P(SqlStatementTextTest, DeleteRunsOneStatementPerTableInOrder)
{
    TZXNumber code;
    code.SetNumber(2);
    sql.Ini(&host.query(), rmDelete);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddTable(QStringLiteral("TEST.職員履歴"));
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), &code);
    sql.RunSilent();

    ASSERT_FALSE(sql.Error());
    // The last statement is the one left in the query and in SQLText.
    EXPECT_EQ(queryText(), lines({"delete from", "TEST.職員履歴", "where", "職員ＣＤ = :職員ＣＤ"}));
    // SQLText joins the pieces with CRLF but has none after the last, unlike the text in the
    // query.
    EXPECT_EQ(sql.SQLText(), QStringLiteral("delete from\r\nTEST.職員履歴\r\nwhere\r\n職員ＣＤ = :職員ＣＤ"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.職員")), QStringLiteral("3"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.職員履歴")), QStringLiteral("0"));
}

// The first call yields three columns and the second appends a fourth. In that one the full-width
// asterisk becomes a double quote and the full-width at sign a space, so x＊y＠z is stored as x"y z.
TEST_P(SqlStatementTextTest, AddFieldSplitsAtCommasAndKeepsQuotedColumnsWhole)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddField(QStringLiteral("\"区分 名\",氏名,a.職員ＣＤ"));
    sql.AddField(QStringLiteral("x＊y＠z"));
    EXPECT_EQ(sql.FieldList(), (QStringList{QStringLiteral("\"区分 名\""), QStringLiteral("氏名"),
                                            QStringLiteral("a.職員ＣＤ"), QStringLiteral("x\"y z")}));
}

// The quotes stay on the placeholder in the text as well as on the column. Finding code 4 shows
// that the value is still bound to it.
TEST_P(SqlStatementTextTest, QuotedColumnNamesItsParameterWithoutTheQuotes)
{
    TZXText name;
    name.SetText(QStringLiteral("鈴木"));
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddField(QStringLiteral("職員ＣＤ"));
    sql.AddWhereEqual(QStringLiteral("\"氏名\""), &name);
    sql.Run();
    EXPECT_EQ(queryText(), lines({"select", "職員ＣＤ", "from", "TEST.職員", "where", "\"氏名\" = :\"氏名\""}));
    EXPECT_EQ(selectedCodes(), QList<int>{4});
}

TEST_P(SqlStatementTextTest, AnySignWritesTheSignBetweenColumnAndParameter)
{
    TZXNumber code;
    code.SetNumber(3);
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddWhereAnySign(QStringLiteral("職員ＣＤ"), QStringLiteral(">="), &code);
    sql.AddOrderBy(QStringLiteral("職員ＣＤ"));
    sql.Run();
    EXPECT_TRUE(queryText().contains(QStringLiteral("\r\n職員ＣＤ >= :職員ＣＤ\r\n")));
    EXPECT_EQ(selectedCodes(), (QList<int>{3, 4}));
}

// AddWhereParam only queues a value; the following AddWhereString takes the queue along. Here that
// first condition needs both values: kind 02 leaves staff 3 and 4, and the minimum of 4 leaves
// staff 4.
TEST_P(SqlStatementTextTest, QueuedParametersGoWithTheNextConditionText)
{
    TZXText kind;
    kind.SetText(QStringLiteral("02"));
    TZXNumber least;
    least.SetNumber(4);
    sql.AddWhereParam(QStringLiteral("P区分"), &kind); // queued before Ini: it stays queued
    sql.Ini(&host.query(), rmSelect);
    sql.AddWhereParam(QStringLiteral("P最小"), &least);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddWhereString(QStringLiteral("区分 = :P区分 and 職員ＣＤ >= :P最小"));
    sql.AddWhereString(QStringLiteral("氏名 is not null"));
    sql.Run();
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(selectedCodes(), QList<int>{4});
}

TEST_P(SqlStatementTextTest, DateBetweenWritesPlainDates)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    // Only staff 2, starting on 2024-04-01, falls inside. Staff 3 has no start date, and between
    // is never true for a null. The dates are written without a format mask, so the engine's
    // default has to read yyyy/mm/dd.
    sql.AddWhereDateBetween(QStringLiteral("開始日"), rtl::encodeDate(2024, 3, 1), rtl::encodeDate(2024, 4, 30));
    sql.Run();
    EXPECT_TRUE(queryText().contains(
        QStringLiteral("\r\n開始日 between to_date('2024/03/01') and to_date('2024/04/30')\r\n")));
    EXPECT_EQ(selectedCodes(), QList<int>{2});
}

// One combination of given and missing range ends. The dates themselves are fixed in the test,
// 2024-02-01 and 2024-04-15; the flags only say which of them are set.
struct DateRangeCase {
    const char* name;
    bool hasFrom;
    bool hasTo;
    const char* condition; // empty: no condition at all
    QList<int> codes;
};

// The parameter is a tuple of engine and case; the engine part goes to the fixture, and range()
// picks out the case.
class DateRangeTest : public zxtest::OnEngines<SqlStatementTextFixture, std::tuple<db::EngineKind, DateRangeCase>> {
protected:
    const DateRangeCase& range() const { return std::get<1>(GetParam()); }
};

TEST_P(DateRangeTest, OverlapConditionLeavesNullEndsOpen)
{
    const DateRangeCase& c = range();
    // Left untouched, a TZXDate counts as null, and its half of the overlap condition is left out.
    TZXDate from;
    TZXDate to;
    if (c.hasFrom)
        from.SetDate(rtl::encodeDate(2024, 2, 1));
    if (c.hasTo)
        to.SetDate(rtl::encodeDate(2024, 4, 15));
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddField(QStringLiteral("職員ＣＤ"));
    sql.AddWhereDateRange2(QStringLiteral("開始日"), QStringLiteral("終了日"), &from, &to);
    sql.AddOrderBy(QStringLiteral("職員ＣＤ"));
    const QString condition = QString::fromUtf8(c.condition);
    // Both halves together form a single entry in the condition list, so the count is 1 even when
    // both dates are set.
    ASSERT_EQ(sql.WhereParamList()->Count(), condition.isEmpty() ? 0 : 1);
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    if (!condition.isEmpty()) {
        EXPECT_TRUE(queryText().contains(QStringLiteral("\r\nwhere\r\n") + condition + QStringLiteral("\r\n")))
            << queryText().toStdString();
    }
    EXPECT_EQ(selectedCodes(), c.codes);
}

// The from date removes staff 3, whose term ended on 2023-12-31. The to date removes staff 4, who
// starts on 2024-05-01. With both set, 1 and 2 remain; staff 2 has no end date and passes through
// the null branch.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRangeTest,
    db::testing::casesOnEngines(::testing::Values(
        DateRangeCase{"BothDatesNull", false, false, "", {1, 2, 3, 4}},
        DateRangeCase{"OnlyFromDate", true, false, "((TO_DATE('2024/02/01') <= 終了日) or (終了日 is null))", {1, 2, 4}},
        DateRangeCase{"OnlyToDate", false, true, "((開始日 <= TO_DATE('2024/04/15')) or (開始日 is null))", {1, 2, 3}},
        DateRangeCase{"BothDates", true, true,
                      "((開始日 <= TO_DATE('2024/04/15')) or (開始日 is null)) and "
                      "((TO_DATE('2024/02/01') <= 終了日) or (終了日 is null))",
                      {1, 2}})),
    db::testing::engineAndCaseName<DateRangeCase>(
        [](const ::testing::TestParamInfo<DateRangeCase>& info) { return std::string(info.param.name); }));

// Both ends of the range count as inside: staff 1 ends on 2024-03-31 itself and is found, while
// staff 2 starts one day later and isn't.
TEST_P(SqlStatementTextTest, PlainDateRangeCoversOneDay)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    sql.AddWhereDateRange(QStringLiteral("開始日"), QStringLiteral("終了日"), rtl::encodeDate(2024, 3, 31),
                          rtl::encodeDate(2024, 3, 31));
    sql.AddOrderBy(QStringLiteral("職員ＣＤ"));
    sql.Run();
    EXPECT_EQ(selectedCodes(), QList<int>{1});
}

TEST_P(SqlStatementTextTest, SearchKeywordsAreLiteralsWithQuotesDoubled)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.職員"));
    // Keywords are split at half-width and full-width spaces, and the outer spaces give no empty
    // keyword. Each is put in upper case to match Upper(), so o'n becomes O''N and finds O'Neil,
    // while 一郎 finds staff 1.
    sql.AddWhereSearchKeyword(QStringLiteral("氏名"), QStringLiteral(" o'n　一郎 "), QStringLiteral("or"));
    sql.AddOrderBy(QStringLiteral("職員ＣＤ"));
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    EXPECT_TRUE(queryText().contains(
        QStringLiteral("\r\n(Upper(氏名) like '%O''N%' or Upper(氏名) like '%一郎%')\r\n")))
        << queryText().toStdString();
    EXPECT_EQ(selectedCodes(), (QList<int>{1, 2}));

    sql.Ini(&host.query(), rmSelect);
    // Text made only of spaces contains no keyword, so no condition is added at all, rather than a
    // pattern that matches every name.
    sql.AddWhereSearchKeyword(QStringLiteral("氏名"), QStringLiteral("　 "), QStringLiteral("and"));
    EXPECT_EQ(sql.WhereParamList()->Count(), 0);
}

TEST_P(SqlStatementTextTest, SearchKeywordsWithABackslashFindTheirRowsOnEveryEngine)
{
    // A backslash is an ordinary character of a pattern: no engine takes it as an escape.
    host.run(QStringLiteral("insert into TEST.職員 (職員ＣＤ, 氏名) values (9, 'C:\\TEMP')"));
    for (const char* keyword : {"\\TEMP", "C:\\", "\\", "C:\\T"}) {
        sql.Ini(&host.query(), rmSelect);
        sql.AddTable(QStringLiteral("TEST.職員"));
        sql.AddWhereSearchKeyword(QStringLiteral("氏名"), QString::fromUtf8(keyword), QStringLiteral("or"));
        sql.Run();
        ASSERT_FALSE(sql.Error()) << keyword << ": " << sql.ErrorMsg().toStdString();
        EXPECT_EQ(selectedCodes(), QList<int>{9}) << keyword;
    }
}

TEST_P(SqlStatementTextTest, ClearKeepsTheModeAndAssignCopiesEveryPart)
{
    TZXNumber code;
    code.SetNumber(4);
    TZXSQL original;
    original.Ini(&host.query(), rmSelect);
    original.AddTable(QStringLiteral("TEST.職員"));
    original.AddField(QStringLiteral("職員ＣＤ,氏名"));
    original.AddWhereEqual(QStringLiteral("職員ＣＤ"), &code);

    TZXSQL copy;
    // This builder has not been through Ini, so its run mode can only have come from the original.
    copy.Assign(&original);
    EXPECT_EQ(copy.RunMode(), rmSelect);
    EXPECT_EQ(copy.TableList(), original.TableList());
    EXPECT_EQ(copy.FieldList(), original.FieldList());
    // The copy binds what the original binds.
    copy.Ini(&host.query(), rmSelect);
    // Assign comes after Ini here, so the statement that runs is made of the assigned parts.
    // Reading 鈴木 shows that the value 4 came along with the condition text.
    copy.Assign(&original);
    copy.Run();
    ASSERT_FALSE(copy.Error());
    EXPECT_EQ(copy.LoadString(QStringLiteral("氏名")), QStringLiteral("鈴木"));

    // Clear empties the tables and conditions but leaves the run mode, so the builder still counts
    // as a select afterwards.
    original.Clear();
    EXPECT_EQ(original.RunMode(), rmSelect);
    EXPECT_TRUE(original.TableList().isEmpty());
    EXPECT_EQ(original.WhereParamList()->Count(), 0);
}

// Covers only the tests that take an engine alone; DateRangeTest has its own instantiation above
// because its parameter type differs.
INSTANTIATE_TEST_SUITE_P(Engines, SqlStatementTextTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
