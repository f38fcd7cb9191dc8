/*
 * Runs Oracle statements through OracleOnSqlite against a small fixture and compares the rows that
 * come back. Each test loads the fixture script in SetUp and then runs its statement; most are
 * rows of a table, given as a RowsCase with the statement, its parameters and the expected rows as
 * text. The plain tests at the end change data first or look for an ORA code in the error.
 * Expected rows depend on the fixture's contents, so a change to the script can alter them.
 */
#include <gtest/gtest.h>

#include "platform/db/oracle/tests/FixtureScript.h"
#include "platform/db/oracle/tests/SqliteFixture.h"

namespace db::oracle::testing {
namespace {

// Statements in the system's dialect run on the embedded engine over a few
// rows per table; the rows each must return are worked out from Oracle's rules.
struct RowsCase {
    const char* name;
    const char* oracle;
    Parameters parameters;
    // Order counts, as the lists are compared element by element. Nulls are expected as <null>, a
    // text that the result already holds, since rowsOf() only joins the columns.
    QStringList rows; // values joined by " | "
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

QStringList rowsOf(const OracleOnSqlite::Result& result)
{
    QStringList rows;
    for (const QStringList& row : result.rows)
        rows << row.join(QLatin1StringView(" | "));
    return rows;
}

class OnSqlite : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so the script is loaded into that
    // test's own db member and the tests below may update rows freely.
    void SetUp() override { db.runScript(QString::fromUtf8(fixtureScript)); }
    OracleOnSqlite db;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from OnSqlite.
class Returns : public OnSqlite, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(Returns, OraclesRows)
{
    EXPECT_EQ(rowsOf(db.run(QString::fromUtf8(GetParam().oracle), GetParam().parameters)), GetParam().rows);
}

std::string caseName(const ::testing::TestParamInfo<RowsCase>& info) { return info.param.name; }

const RowsCase outerJoins[] = {
    // The constant belongs to the join: phrases of unknown or high-numbered
    // creators stay, with no name.
    {"ConstantOnTheOptionalSideKeepsEveryRow",
     "select d.SEQNO NO, s.職員姓 NAME from BASIC.M定型文データ d, BASIC.職員マスタ s "
     "where d.作成者ＣＤ = s.職員ＣＤ(+) and s.職員ＣＤ(+) < 10 order by d.SEQNO",
     {}, {"1 | 佐藤", "2 | <null>", "3 | <null>", "4 | 鈴木"}},
    {"TwoKeysMarkedOnTheLeftAndARange",
     "select k.請求ＮＯ NO, s.提供年月 M from RYOKIN.K請求管理 k, RYOKIN.S種類別請求管理 s "
     "where s.ＩＤ番号(+) = k.ＩＤ番号 and s.請求処理対象年月(+) = k.請求処理対象年月 and s.提供年月(+) >= 202103 "
     "order by k.請求ＮＯ",
     {}, {"1 | 202103", "2 | 202103", "3 | <null>"}},
    {"SchemaQualifiedTablesWithoutAliases",
     "select 要介護者マスタ.ＩＤ番号 ID, RECEIPT.基本情報.公費名称 NAME from BASIC.要介護者マスタ, RECEIPT.基本情報 "
     "where 要介護者マスタ.ＩＤ番号 = RECEIPT.基本情報.ＩＤ番号(+) and 基本情報.適用順位(+) = 2 order by 1",
     {}, {"0000001******** | 生活保護", "0000002******** | <null>", "12************* | <null>"}},
};
// In the first row, s.職員ＣＤ(+) < 10 must be part of the join condition. Applied after the join it
// would compare null with 10, which is not true, and files 2 and 3 would vanish instead of coming
// back with <null>.
INSTANTIATE_TEST_SUITE_P(OuterJoin, Returns, ::testing::ValuesIn(outerJoins), caseName);

// Joined to the next literal by the compiler, so its trailing blank is needed. ROWNUM numbers only
// rows that are kept: with rownum = 2 the first candidate is number 1 and is rejected, the next is
// number 1 again, and none gets through. A bound of 2.5 keeps numbers 1 and 2, which are files 7
// and 6.
#define NEWEST_FILES "select * from (select ファイルID ID from GROUPWARE.DCファイル order by ファイルID desc) "
const RowsCase rowLimits[] = {
    {"FractionalBound", NEWEST_FILES "where rownum < 2.5", {}, {"7", "6"}},
    {"NegativeBoundKeepsNone", NEWEST_FILES "where rownum <= -1", {}, {}},
    {"EqualsTwoKeepsNone", NEWEST_FILES "where rownum = 2", {}, {}},
    {"EqualsOneKeepsTheFirst", NEWEST_FILES "where rownum = 1", {}, {"7"}},
    {"ParameterBound", NEWEST_FILES "where rownum <= :n", {{QStringLiteral("n"), 3}}, {"7", "6", "5"}},
    {"ParameterBoundBelow", NEWEST_FILES "where rownum < :n", {{QStringLiteral("N"), 3}}, {"7", "6"}},
};
#undef NEWEST_FILES
// ParameterBoundBelow binds N for :n, so parameter names have to match without regard to case.
INSTANTIATE_TEST_SUITE_P(RowLimit, Returns, ::testing::ValuesIn(rowLimits), caseName);

// Roots 1 ショルイ and 2 アーカイブ; 1 holds 3 ケイヤク.pdf and 4 ケイカク, which
// holds 5 04月.docx and 6 03月.docx; 2 holds 7.
const RowsCase hierarchies[] = {
    {"PriorOnTheRightSubtreeSiblingsDescending",
     "select ファイルID ID, LEVEL LV from GROUPWARE.DCファイル start with ファイルID = 4 "
     "connect by 親ファイルID = prior ファイルID order siblings by ファイル名 desc",
     {}, {"4 | 1", "5 | 2", "6 | 2"}},
    {"LevelFilteredAfterTheWalk",
     "select ファイルID ID, LEVEL LV from GROUPWARE.DCファイル where LEVEL <= 2 start with 親ファイルID is null "
     "connect by prior ファイルID = 親ファイルID order siblings by ファイル名",
     {}, {"2 | 1", "7 | 2", "1 | 1", "4 | 2", "3 | 2"}},
    {"StartWithParameter",
     "select ファイルID ID, LEVEL LV from GROUPWARE.DCファイル start with ファイルID = :root "
     "connect by prior ファイルID = 親ファイルID order siblings by ファイルID",
     {{QStringLiteral("root"), 1}}, {"1 | 1", "3 | 2", "4 | 2", "5 | 3", "6 | 3"}},
    // Without START WITH every row is a root: file 5 is reached from itself,
    // from 4 and from 1.
    {"EveryRowARootWithoutStartWith",
     "select ファイルID ID, LEVEL LV from GROUPWARE.DCファイル where ファイルID = 5 "
     "connect by prior ファイルID = 親ファイルID order by LEVEL",
     {}, {"5 | 1", "5 | 2", "5 | 3"}},
};
// WHERE filters after the walk: LEVEL <= 2 drops files 5 and 6 but leaves their parent 4. ORDER
// SIBLINGS BY sorts only among children of one parent, so 7 stays right behind 2, and アーカイブ (2)
// comes before ショルイ (1).
INSTANTIATE_TEST_SUITE_P(Hierarchy, Returns, ::testing::ValuesIn(hierarchies), caseName);

const RowsCase nulls[] = {
    {"DecodeOfNullAndNvl",
     "select ＩＤ番号 ID, decode(氏名名, null, 'なし', 氏名名) N, nvl(性別, '0') S from BASIC.要介護者マスタ order by ＩＤ番号",
     {}, {"0000001******** | 和子 | 2", "0000002******** | 正 | 1", "12************* | なし | 0"}},
    {"EmptyTextLiteralIsNull", "select nvl('', 'none') V, length('') L, decode('', null, 'null', 'text') D from dual", {},
     {"none | <null> | null"}},
    {"EmptyTextNeverEqual", "select count(*) C from BASIC.職員マスタ where 職員名 = '' or 職員名 <> ''", {}, {"0"}},
};
// An empty text is null, so both = '' and <> '' are unknown for every row and the count is 0.
// DECODE differs from = here: it takes null as equal to null, which is how なし is chosen.
INSTANTIATE_TEST_SUITE_P(Nulls, Returns, ::testing::ValuesIn(nulls), caseName);

const RowsCase dates[] = {
    {"ToCharOfAStoredDateTime",
     "select to_char(更新日時, 'YYYY-MM-DD HH24:MI') T from BASIC.要介護者マスタ where ＩＤ番号 = '0000001********'", {},
     {"2021-04-01 09:30"}},
    {"ToDateWithShortFieldsThenToChar", "select to_char(to_date('2021/4/1', 'YYYY/MM/DD'), 'YYYYMMDD') T from dual", {},
     {"20210401"}},
    {"ToDateWithTimeMask",
     "select to_char(to_date('20210401093005', 'YYYYMMDDHH24MISS'), 'HH24:MI:SS') T from dual", {}, {"09:30:05"}},
    {"ToCharOfNullDateIsNull", "select to_char(更新日時, 'YYYY/MM/DD') T from BASIC.要介護者マスタ where ＩＤ番号 = '12*************'",
     {}, {"<null>"}},
    {"DatesCompareAsDates",
     "select 居室名 R from GROUPWARE.RI異動居室 where 開始日 <= to_date('2021/04/01') "
     "and nvl(終了日, to_date('9999/12/31')) >= to_date('20210401', 'YYYYMMDD') order by 居室名",
     {}, {"102号室", "205号室"}},
};
// A null 終了日 is replaced by 9999/12/31, so rows without an end still pass the comparison. The call
// to to_date without a mask depends on the default one.
INSTANTIATE_TEST_SUITE_P(Dates, Returns, ::testing::ValuesIn(dates), caseName);

// A bare name in ORDER BY is the select-list column of that name first.
const RowsCase orderings[] = {
    {"SelectListNameBeforeTableColumn",
     "select 職員名 職員姓, 職員姓 職員名 from BASIC.職員マスタ order by 職員姓", {},
     {"一郎 | 佐藤", "次郎 | 鈴木", "花子 | 山田", "<null> | 田中"}},
    {"DescendingPutsNullFirst",
     "select 職員ＣＤ CD from BASIC.職員マスタ order by 職員名 desc, 職員ＣＤ", {}, {"5", "15", "2", "1"}},
};
// The first statement swaps the two names, so 職員姓 in ORDER BY means the output column filled from
// 職員名, with its null last. Sorting on the table's own 職員姓 would put 山田 ahead of 鈴木. Descending
// order turns the nulls round: 5, which has no 職員名, comes first.
INSTANTIATE_TEST_SUITE_P(OrderBy, Returns, ::testing::ValuesIn(orderings), caseName);

TEST_F(OnSqlite, ConnectByLoopIsReportedAsOracleDoes)
{
    // 4 holds 6, and now 6 holds 4.
    db.run(QStringLiteral("update GROUPWARE.DCファイル set 親ファイルID = 6 where ファイルID = 4"));
    const QString error = db.errorOf(QStringLiteral(
        "select ファイルID from GROUPWARE.DCファイル start with ファイルID = 4 connect by prior ファイルID = 親ファイルID"));
    // The walk goes from 4 to 6 and back to 4; unless the repeat is noticed it would never end.
    // The code is looked for anywhere in the message, so text around it does not matter.
    EXPECT_TRUE(error.contains(QStringLiteral("ORA-01436"))) << error.toStdString();
}

TEST_F(OnSqlite, InvalidDateIsReportedAsOracleDoes)
{
    const QString error = db.errorOf(QStringLiteral("select to_date('2021/02/29', 'YYYY/MM/DD') from dual"));
    // 2021 is not a leap year. The error has to travel from the date conversion through the
    // running statement to the caller with its code intact.
    EXPECT_TRUE(error.contains(QStringLiteral("ORA-01839"))) << error.toStdString();
}

TEST_F(OnSqlite, EmptyTextStoredAsNull)
{
    db.run(QStringLiteral("update BASIC.職員マスタ set 職員名 = '' where 職員ＣＤ = 1"));
    // Shows that the update reached its one row; the query below then returns 1 next to 5, whose
    // 職員名 was null from the start.
    EXPECT_EQ(db.changes(), 1);
    EXPECT_EQ(rowsOf(db.run(QStringLiteral("select 職員ＣＤ from BASIC.職員マスタ where 職員名 is null order by 職員ＣＤ"))),
              (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
}

TEST_F(OnSqlite, ForUpdateRunsAndReadsTheRow)
{
    // SQLite has no FOR UPDATE clause, so the statement runs only if the clause and its wait time
    // do not reach the engine.
    EXPECT_EQ(rowsOf(db.run(QStringLiteral("select 職員姓 from BASIC.職員マスタ where 職員ＣＤ = 2 for update wait 10"))),
              QStringList{QStringLiteral("鈴木")});
}

} // namespace
} // namespace db::oracle::testing
