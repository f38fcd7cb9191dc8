/*
 * Pins down the SQL text the translator produces for SQLite and PostgreSQL, without opening a
 * database. Most checks are table rows: an Oracle statement beside the exact text expected from
 * each engine, fed to parameterized tests by the instantiation that follows each table. Locking
 * statements are also checked for the wait they report, and malformed ones for the position and
 * wording of the error. Single tests at the end of each part cover quoting, parameter names and
 * error places that do not fit a table. A new case is normally just a new row, but expected texts
 * must match to the last blank.
 */
#include <gtest/gtest.h>

#include "platform/db/oracle/Translator.h"

namespace db::oracle {
namespace {

// One statement as the system writes it and the SQL each engine must receive.
// The embedded engine keeps names as written (folding the schema into the
// table name); the server gets Oracle's upper-case names, quoted.
struct XlateCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique within its
    // table and made of ASCII letters, digits or underscores.
    const char* name;
    // Read as UTF-8, like the expected texts, because the statements contain Japanese names and
    // full-width letters.
    const char* oracle;
    // Compared as a whole, so keyword case, spacing and generated column aliases all count. An
    // unnamed expression is expected under its own source text, upper-cased and without blanks:
    // "trunc(sysdate) - 1" is named TRUNC(SYSDATE)-1.
    const char* sqlite;
    // Expected with $1, $2 for parameters where SQLite has question marks, and with the date and
    // text helper functions qualified by their schema.
    const char* postgres;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const XlateCase& c, std::ostream* os) { *os << c.name; }

// Carries no state of its own. Each table instantiated on it runs through both tests below, so one
// row gives one SQLite test and one PostgreSQL test, which can fail independently.
class Translates : public ::testing::TestWithParam<XlateCase> {};

TEST_P(Translates, ForSqlite)
{
    // Only the SQL text is compared here; parameter names, statement kind and lock details have
    // their own tests further down. A new translator per row keeps one case from influencing the
    // next.
    EXPECT_EQ(Translator(TargetEngine::SQLite).translate(QString::fromUtf8(GetParam().oracle)).sql,
              QString::fromUtf8(GetParam().sqlite));
}

TEST_P(Translates, ForPostgres)
{
    // Starts again from the Oracle text, not from the SQLite result, so the two expectations do
    // not depend on each other.
    EXPECT_EQ(Translator(TargetEngine::PostgreSQL).translate(QString::fromUtf8(GetParam().oracle)).sql,
              QString::fromUtf8(GetParam().postgres));
}

// Makes a failing row easy to find and to run alone, for example
// OuterJoin/Translates.ForSqlite/ChainOfOptionalTables, where GoogleTest would otherwise number
// the rows.
std::string caseName(const ::testing::TestParamInfo<XlateCase>& info) { return info.param.name; }

// (+) marks: every marked condition of a table, constants and parameters
// included, becomes its ON condition; unmarked ones stay in WHERE.
const XlateCase outerJoins[] = {
    {"SeveralMarkedConditionsWithConstantsAndParameter",
     "select a.x, b.y from A a, B b where a.k = b.k(+) and b.c(+) = '1' and b.d (+) = :p and b.e(+) = 0",
     "SELECT a.x, b.y FROM A a LEFT JOIN B b ON a.k = b.k AND b.c = '1' AND b.d = ? AND b.e = 0",
     R"x(SELECT "A"."X", "B"."Y" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" AND "B"."C" = '1' AND "B"."D" = $1 AND "B"."E" = 0)x"},
    {"UnmarkedConditionOnOptionalTableStaysInWhere",
     "select a.x, b.y from A a, B b where a.k = b.k(+) and b.c = '1'",
     "SELECT a.x, b.y FROM A a LEFT JOIN B b ON a.k = b.k WHERE b.c = '1'",
     R"x(SELECT "A"."X", "B"."Y" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" WHERE "B"."C" = '1')x"},
    {"MarkOnTheLeftTwoKeysAndAPlainCondition",
     "select a.x from A a, B b where b.k(+) = a.k and b.s(+) = a.s and a.q = 1",
     "SELECT a.x FROM A a LEFT JOIN B b ON b.k = a.k AND b.s = a.s WHERE a.q = 1",
     R"x(SELECT "A"."X" FROM "A" "A" LEFT JOIN "B" "B" ON "B"."K" = "A"."K" AND "B"."S" = "A"."S" WHERE "A"."Q" = 1)x"},
    {"ChainOfOptionalTables",
     "select a.x, b.y, c.z from A a, B b, C c where a.k = b.k(+) and b.j = c.j(+)",
     "SELECT a.x, b.y, c.z FROM A a LEFT JOIN B b ON a.k = b.k LEFT JOIN C c ON b.j = c.j",
     R"x(SELECT "A"."X", "B"."Y", "C"."Z" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" LEFT JOIN "C" "C" ON "B"."J" = "C"."J")x"},
    {"TwoOptionalTablesOfOnePreservedTable",
     "select a.x from A a, B b, C c where a.k = b.k(+) and a.k = c.k(+) and c.z(+) = 'Z'",
     "SELECT a.x FROM A a LEFT JOIN B b ON a.k = b.k LEFT JOIN C c ON a.k = c.k AND c.z = 'Z'",
     R"x(SELECT "A"."X" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" LEFT JOIN "C" "C" ON "A"."K" = "C"."K" AND "C"."Z" = 'Z')x"},
    {"MarkedIsNullBelongsToTheJoin",
     "select a.x from A a, B b where a.k = b.k(+) and b.f(+) is null",
     "SELECT a.x FROM A a LEFT JOIN B b ON a.k = b.k AND b.f IS NULL",
     R"x(SELECT "A"."X" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" AND "B"."F" IS NULL)x"},
};
// The first two cases show why the mark decides the place. With b.c = '1' in ON, a row of A
// without a partner survives with NULLs for B; in WHERE the same test drops it, because NULL = '1'
// is not true. When every condition moves into a join, no WHERE remains. Operands keep their
// sides, so b.k(+) = a.k becomes b.k = a.k. In the chain, C has to be joined after B because its
// ON condition reads b.j.
INSTANTIATE_TEST_SUITE_P(OuterJoin, Translates, ::testing::ValuesIn(outerJoins), caseName);

// ROWNUM numbers rows 1, 2, 3...; a condition bounding it keeps that many rows.
const XlateCase rowLimits[] = {
    {"LessOrEqual", "select * from t where rownum <= 2", "SELECT * FROM t LIMIT 2", R"x(SELECT * FROM "T" LIMIT 2)x"},
    {"LessThan", "select * from t where rownum < 3", "SELECT * FROM t LIMIT 2", R"x(SELECT * FROM "T" LIMIT 2)x"},
    {"BoundOnTheLeftWithAnotherCondition", "select * from t where 3 > rownum and a = 1",
     "SELECT * FROM t WHERE a = 1 LIMIT 2", R"x(SELECT * FROM "T" WHERE "A" = 1 LIMIT 2)x"},
    {"EqualsOneKeepsTheFirstRow", "select * from t where rownum = 1", "SELECT * FROM t LIMIT 1",
     R"x(SELECT * FROM "T" LIMIT 1)x"},
    {"EqualsTwoKeepsNone", "select * from t where rownum = 2", "SELECT * FROM t LIMIT 0", R"x(SELECT * FROM "T" LIMIT 0)x"},
    {"LessThanParameter", "select * from t where rownum < :n", "SELECT * FROM t LIMIT ? - 1",
     R"x(SELECT * FROM "T" LIMIT $1 - 1)x"},
    {"LessOrEqualParameter", "select * from t where rownum <= :n", "SELECT * FROM t LIMIT ?",
     R"x(SELECT * FROM "T" LIMIT $1)x"},
    {"LessThanFraction", "select * from t where rownum < 2.5", "SELECT * FROM t LIMIT 2", R"x(SELECT * FROM "T" LIMIT 2)x"},
    {"LessOrEqualFraction", "select * from t where rownum <= 2.5", "SELECT * FROM t LIMIT 2",
     R"x(SELECT * FROM "T" LIMIT 2)x"},
    {"LessThanExponent", "select * from t where rownum < 1e2", "SELECT * FROM t LIMIT 99", R"x(SELECT * FROM "T" LIMIT 99)x"},
    {"LessThanZeroKeepsNone", "select * from t where rownum < 0", "SELECT * FROM t LIMIT 0", R"x(SELECT * FROM "T" LIMIT 0)x"},
    {"NegativeBoundKeepsNone", "select * from t where rownum <= -1", "SELECT * FROM t LIMIT 0",
     R"x(SELECT * FROM "T" LIMIT 0)x"},
    // Oracle numbers the rows before sorting them, so which rows qualify is
    // not fixed there; the first rows in the requested order are one of its
    // possible answers and the only stable one.
    {"WithOrderByInTheSameBlock", "select a from t where rownum <= 3 and b = 1 order by c desc",
     "SELECT a FROM t WHERE b = 1 ORDER BY c DESC NULLS FIRST LIMIT 3",
     R"x(SELECT "A" FROM "T" WHERE "B" = 1 ORDER BY "C" DESC LIMIT 3)x"},
    {"AroundAnOrderedSubSelect", "select * from (select * from t order by a desc) where rownum <= 10",
     "SELECT * FROM (SELECT * FROM t ORDER BY a DESC NULLS FIRST) LIMIT 10",
     R"x(SELECT * FROM (SELECT * FROM "T" ORDER BY "A" DESC) "ORA_DERIVED1" LIMIT 10)x"},
};
// A constant bound is worked out during translation: < 3 gives 2, < 2.5 still admits rows 1 and 2,
// <= 2.5 rounds down to 2, and < 1e2 gives 99. A parameter's value is unknown then, so the
// subtraction stays in the SQL as "? - 1". Results below zero become 0, since SQLite reads a
// negative LIMIT as no limit and PostgreSQL rejects it. "rownum = 2" keeps nothing because a row
// must first be accepted as number 1 before another can be number 2.
INSTANTIATE_TEST_SUITE_P(RowLimit, Translates, ::testing::ValuesIn(rowLimits), caseName);

// The embedded engine numbers a bare "?" one past the highest number before it: a parameter's
// first use that follows the highest number so far is written bare (also after one out of
// order), a repeat or one out of order keeps its number. The server always numbers.
const XlateCase placeholders[] = {
    {"FirstUsesInOrderAreBare", "select a from t where b = :x and c = :y", "SELECT a FROM t WHERE b = ? AND c = ?",
     R"x(SELECT "A" FROM "T" WHERE "B" = $1 AND "C" = $2)x"},
    {"RepeatKeepsItsNumberAndTheNextIsBareAgain", "select a from t where b = :x or c = :x + :y or d = :z",
     "SELECT a FROM t WHERE b = ? OR c = ?1 + ? OR d = ?",
     R"x(SELECT "A" FROM "T" WHERE "B" = $1 OR "C" = $1 + $2 OR "D" = $3)x"},
    {"MovedAheadByAnOuterJoin", "select a.x from A a, B b where a.y = :p and a.k = b.k(+) and b.d(+) = :q",
     "SELECT a.x FROM A a LEFT JOIN B b ON a.k = b.k AND b.d = ?2 WHERE a.y = ?1",
     R"x(SELECT "A"."X" FROM "A" "A" LEFT JOIN "B" "B" ON "A"."K" = "B"."K" AND "B"."D" = $2 WHERE "A"."Y" = $1)x"},
    {"MovedBehindByARowLimit", "select a from t where rownum <= :n and b = :x and c = :y",
     "SELECT a FROM t WHERE b = ?2 AND c = ? LIMIT ?1",
     R"x(SELECT "A" FROM "T" WHERE "B" = $2 AND "C" = $3 LIMIT $1)x"},
};
// Numbers follow the order of first use in the Oracle text, not in the output, so callers can bind
// parameterNames[i] to number i + 1. In the outer join case :p is 1 and :q is 2, but the join puts
// :q first; a bare mark there would count as 1, hence ?2 and later ?1. In the row limit case :x is
// written ?2, so the bare mark after it counts as 3, which is :y, and the limit names ?1.
INSTANTIATE_TEST_SUITE_P(Placeholders, Translates, ::testing::ValuesIn(placeholders), caseName);

// Oracle stores no empty texts: '' is NULL wherever it is written.
const XlateCase nulls[] = {
    {"DecodeWithNullMatchesNull", "select decode(a, null, 'N', 1, 'one', 'other') from t",
     R"x(SELECT CASE WHEN a IS NULL THEN 'N' WHEN a IS 1 THEN 'one' ELSE 'other' END AS "DECODE(A,NULL,'N',1,'ONE','OTHER')" FROM t)x",
     R"x(SELECT CASE WHEN "A" IS NOT DISTINCT FROM NULL THEN 'N' WHEN "A" IS NOT DISTINCT FROM 1 THEN 'one' ELSE 'other' END AS "DECODE(A,NULL,'N',1,'ONE','OTHER')" FROM "T")x"},
    {"DecodeWithEmptyTextMatchesNull", "select decode(a, '', 'empty', 'x') from t",
     R"x(SELECT CASE WHEN a IS NULL THEN 'empty' ELSE 'x' END AS "DECODE(A,'','EMPTY','X')" FROM t)x",
     R"x(SELECT CASE WHEN "A" IS NOT DISTINCT FROM NULL THEN 'empty' ELSE 'x' END AS "DECODE(A,'','EMPTY','X')" FROM "T")x"},
    {"NvlWithEmptyText", "select nvl(a, 0), nvl(b, '') from t",
     R"x(SELECT coalesce(a, 0) AS "NVL(A,0)", coalesce(b, NULL) AS "NVL(B,'')" FROM t)x",
     R"x(SELECT coalesce("A", 0) AS "NVL(A,0)", coalesce("B", NULL) AS "NVL(B,'')" FROM "T")x"},
    {"ComparisonWithEmptyTextMatchesNothing", "select a from t where a = '' or b is null",
     "SELECT a FROM t WHERE a = NULL OR b IS NULL", R"x(SELECT "A" FROM "T" WHERE "A" = NULL OR "B" IS NULL)x"},
    {"EmptyTextInserted", "insert into t (a, b) values ('', :p)", "INSERT INTO t (a, b) VALUES (NULL, ora_written(?, 0, 't', 'b'))",
     R"x(INSERT INTO "T" ("A", "B") VALUES (NULL, $1))x"},
    {"EmptyTextInUpdate", "update t set a = '' where b <> ''", "UPDATE t SET a = NULL WHERE b <> NULL",
     R"x(UPDATE "T" SET "A" = NULL WHERE "B" <> NULL)x"},
    {"ConcatenationSkipsNull", "select a || null || 'x' from t", R"x(SELECT ora_concat(a, NULL, 'x') AS "A||NULL||'X'" FROM t)x",
     R"x(SELECT nullif(concat(tessivane.ora_text("A"), NULL, 'x'), '') AS "A||NULL||'X'" FROM "T")x"},
};
// DECODE treats two NULLs as equal, which "=" does not, so the branches use IS on SQLite and IS
// NOT DISTINCT FROM on PostgreSQL. An ordinary comparison with '' is different: it becomes "=
// NULL", matches no row, and must not turn into IS NULL. PostgreSQL's concat skips NULLs but
// returns an empty text when nothing is left, so nullif turns that back into NULL.
INSTANTIATE_TEST_SUITE_P(Nulls, Translates, ::testing::ValuesIn(nulls), caseName);

// Server time, DUAL and the date conversions go through the system's functions.
const XlateCase dates[] = {
    {"SysdateFromDual", "select sysdate from dual", "SELECT ora_sysdate() AS SYSDATE",
     R"x(SELECT tessivane.ora_sysdate() AS "SYSDATE")x"},
    {"YesterdayFromDual", "select trunc(sysdate) - 1 from dual", R"x(SELECT ora_trunc(ora_sysdate()) - 1 AS "TRUNC(SYSDATE)-1")x",
     R"x(SELECT tessivane.ora_trunc(tessivane.ora_sysdate()) - 1 AS "TRUNC(SYSDATE)-1")x"},
    {"NvlWithSysdate", "select nvl(d, sysdate) from t", R"x(SELECT coalesce(d, ora_sysdate()) AS "NVL(D,SYSDATE)" FROM t)x",
     R"x(SELECT coalesce("D", tessivane.ora_sysdate()) AS "NVL(D,SYSDATE)" FROM "T")x"},
    {"ToCharAndToDateWithMasks", "select to_char(d, 'YYYY/MM/DD HH24:MI:SS'), to_date('20210401', 'YYYYMMDD') from t",
     R"x(SELECT ora_to_char(d, 'YYYY/MM/DD HH24:MI:SS') AS "TO_CHAR(D,'YYYY/MM/DD HH24:MI:SS')", ora_to_date('20210401', 'YYYYMMDD') AS "TO_DATE('20210401','YYYYMMDD')" FROM t)x",
     R"x(SELECT tessivane.ora_to_char("D", 'YYYY/MM/DD HH24:MI:SS') AS "TO_CHAR(D,'YYYY/MM/DD HH24:MI:SS')", tessivane.ora_to_date('20210401', 'YYYYMMDD') AS "TO_DATE('20210401','YYYYMMDD')" FROM "T")x"},
    {"ToDateWithoutMaskInWhere", "select count(*) from t where d >= to_date('2021/04/01')",
     R"x(SELECT count(*) AS "COUNT(*)" FROM t WHERE d >= ora_to_date('2021/04/01'))x",
     R"x(SELECT count(*) AS "COUNT(*)" FROM "T" WHERE "D" >= tessivane.ora_to_date('2021/04/01'))x"},
    // The embedded engine looks at the numbers and bound values written into a column, which
    // it refuses where the column holds dates; the server refuses them by itself.
    {"WrittenNumbersAndBoundValuesAreLookedAt",
     "insert into basic.職員マスタ (職員ＣＤ, 更新日時, 氏名, 区分) values (-1, :日付, 'x', (2))",
     R"x(INSERT INTO "BASIC.職員マスタ" (職員ＣＤ, 更新日時, 氏名, 区分) VALUES (ora_written(-1, 1, 'BASIC.職員マスタ', '職員ＣＤ'), ora_written(?, 0, 'BASIC.職員マスタ', '更新日時'), 'x', ora_written((2), 1, 'BASIC.職員マスタ', '区分')))x",
     R"x(INSERT INTO "BASIC"."職員マスタ" ("職員ＣＤ", "更新日時", "氏名", "区分") VALUES (-1, $1, 'x', (2)))x"},
    {"UpdatedNumbersAndBoundValuesAreLookedAt", "update t set d = :d, n = n + 1, m = 5 where k = :k",
     R"x(UPDATE t SET d = ora_written(?, 0, 't', 'd'), n = n + 1, m = ora_written(5, 1, 't', 'm') WHERE k = ?)x",
     R"x(UPDATE "T" SET "D" = $1, "N" = "N" + 1, "M" = 5 WHERE "K" = $2)x"},
    {"DualInAUnion", "select 1 NEXT_CD from dual union all select 職員ＣＤ+1 NEXT_CD from basic.職員マスタ",
     R"x(SELECT 1 AS NEXT_CD UNION ALL SELECT 職員ＣＤ + 1 AS NEXT_CD FROM "BASIC.職員マスタ" 職員マスタ)x",
     R"x(SELECT 1 AS "NEXT_CD" UNION ALL SELECT "職員ＣＤ" + 1 AS "NEXT_CD" FROM "BASIC"."職員マスタ" "職員マスタ")x"},
};
// In these cases the second argument of ora_written is 0 for a bound value and 1 for a number
// written in the statement; table and column follow. Texts, NULL and computed values such as n + 1
// are not wrapped, nor are parameters in WHERE, so :k stays a bare mark. Parentheses around a
// number do not hide it: (2) is still wrapped. A select from DUAL loses its FROM altogether, also
// inside a union.
INSTANTIATE_TEST_SUITE_P(Dates, Translates, ::testing::ValuesIn(dates), caseName);

// Names: quoted Japanese names, schema-qualified columns, the comparison spellings.
const XlateCase names[] = {
    {"QuotedAndSchemaQualifiedNames",
     "select \"氏名\", BASIC.職員マスタ.職員ＣＤ from BASIC.職員マスタ where 職員姓 = 'O''Neil' and x <> 1 and y != 2 and z ^= 3",
     R"x(SELECT 氏名, 職員マスタ.職員ＣＤ FROM "BASIC.職員マスタ" 職員マスタ WHERE 職員姓 = 'O''Neil' AND x <> 1 AND y <> 2 AND z <> 3)x",
     R"x(SELECT "氏名", "職員マスタ"."職員ＣＤ" FROM "BASIC"."職員マスタ" "職員マスタ" WHERE "職員姓" = 'O''Neil' AND "X" <> 1 AND "Y" <> 2 AND "Z" <> 3)x"},
    {"CommentsDropped", "select a from t where x = 1 -- why\n/* block */ and y = 2",
     "SELECT a FROM t WHERE x = 1 AND y = 2", R"x(SELECT "A" FROM "T" WHERE "X" = 1 AND "Y" = 2)x"},
};
// On SQLite the table "BASIC.職員マスタ" gets its bare name as alias, and the column's schema prefix is
// dropped so that 職員マスタ.職員ＣＤ refers to that alias. Both != and ^= come out as <>, and the doubled
// quote inside a text stays doubled. A line comment ends at its line break, so the condition
// behind the block comment on the next line is still part of the statement.
INSTANTIATE_TEST_SUITE_P(Names, Translates, ::testing::ValuesIn(names), caseName);

// A distinct select ordered by something else: the server orders a DISTINCT
// only by selected values, so it gets a grouping by the select list ordered by
// each group's least value (descending: greatest); the embedded engine keeps it.
const XlateCase distinctOrders[] = {
    {"OrderedByAnotherColumn", "select distinct a from t order by b", "SELECT DISTINCT a FROM t ORDER BY b NULLS LAST",
     R"x(SELECT "A" FROM "T" GROUP BY "A" ORDER BY min("B"))x"},
    {"DescendingTakesTheGreatest", "select distinct a, b from t order by c desc, a",
     "SELECT DISTINCT a, b FROM t ORDER BY c DESC NULLS FIRST, a NULLS LAST",
     R"x(SELECT "A", "B" FROM "T" GROUP BY "A", "B" ORDER BY max("C") DESC, "A")x"},
    {"OrderedBySelectedValueStaysDistinct", "select distinct a from t order by a desc",
     "SELECT DISTINCT a FROM t ORDER BY a DESC NULLS FIRST", R"x(SELECT DISTINCT "A" FROM "T" ORDER BY "A" DESC)x"},
};
// Take rows (a, b) of (1, 5), (1, 2) and (2, 3), ordered by b. Grouping by a gives 1 the least
// value 2 and 2 the least value 3, so 1 comes first and each a appears once. A selected column
// among the sort keys needs no aggregate because it is part of the grouping, as "A" in the second
// case. When all sort keys are selected, DISTINCT is legal on the server and is kept.
INSTANTIATE_TEST_SUITE_P(DistinctOrder, Translates, ::testing::ValuesIn(distinctOrders), caseName);

// Oracle sorts NULLs last ascending and first descending; the embedded engine
// is told so, the server does it already. DUAL in a FROM list joins nothing.
const XlateCase orderings[] = {
    {"NullsPlacedAsOracleDoes", "select b x, a from t order by x desc, a",
     "SELECT b AS x, a FROM t ORDER BY x DESC NULLS FIRST, a NULLS LAST",
     R"x(SELECT "B" AS "X", "A" FROM "T" ORDER BY "X" DESC, "A")x"},
    {"ByPosition", "select a from t order by 1 desc", "SELECT a FROM t ORDER BY 1 DESC NULLS FIRST",
     R"x(SELECT "A" FROM "T" ORDER BY 1 DESC)x"},
    {"DualBesideATableDropped", "select s.職員ＣＤ from BASIC.職員マスタ s, dual",
     R"x(SELECT s.職員ＣＤ FROM "BASIC.職員マスタ" s)x", R"x(SELECT "S"."職員ＣＤ" FROM "BASIC"."職員マスタ" "S")x"},
};
// SQLite counts NULL as smaller than any value and PostgreSQL as larger, so only SQLite's own
// default is the reverse of Oracle's and needs the clause in both directions. A sort key may be a
// select alias or a position, and both are passed on as such. DUAL has exactly one row, so leaving
// it out of a FROM list does not change the result.
INSTANTIATE_TEST_SUITE_P(OrderBy, Translates, ::testing::ValuesIn(orderings), caseName);

// Rows written together: a union of one-row selects after an empty select of the table's
// columns. The server gets them as VALUES rows (it plans a union of selects far slower); every
// other union inserted stays one, and the embedded engine keeps the union.
const XlateCase insertedRows[] = {
    {"RowsAfterTheTypingSelectBecomeValues",
     "insert into BASIC.t (a, b) select a, b from BASIC.t where 1 = 0 union all select :a_0, :b_0 from dual "
     "union all select :a_1, null from dual union all select 'x', 1 from dual",
     R"x(INSERT INTO "BASIC.t" (a, b) SELECT a, b FROM "BASIC.t" t WHERE 1 = 0 UNION ALL SELECT ? AS ":A_0", ? AS ":B_0" UNION ALL SELECT ? AS ":A_1", NULL AS "NULL" UNION ALL SELECT 'x' AS "'X'", 1 AS "1")x",
     R"x(INSERT INTO "BASIC"."T" ("A", "B") VALUES ($1, $2), ($3, NULL), ('x', 1))x"},
    {"ARowReadFromATableStaysAUnion",
     "insert into t (a) select a from t where 1 = 0 union all select :a from dual union all select x from u",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A" UNION ALL SELECT x FROM u)x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A" UNION ALL SELECT "X" FROM "U")x"},
    {"WithoutTheTypingSelectStaysAUnion", "insert into t (a, b) select :a, :b from dual union all select :c, :d from dual",
     R"x(INSERT INTO t (a, b) SELECT ? AS ":A", ? AS ":B" UNION ALL SELECT ? AS ":C", ? AS ":D")x",
     R"x(INSERT INTO "T" ("A", "B") SELECT $1 AS ":A", $2 AS ":B" UNION ALL SELECT $3 AS ":C", $4 AS ":D")x"},
    {"TypedByAnotherTableStaysAUnion", "insert into t (a) select a from u where 1 = 0 union all select :a from dual",
     R"x(INSERT INTO t (a) SELECT a FROM u WHERE 1 = 0 UNION ALL SELECT ? AS ":A")x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "U" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A")x"},
    {"AnExpressionStaysAUnion", "insert into t (a) select a from t where 1 = 0 union all select :a + 1 from dual",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? + 1 AS ":A+1")x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 + 1 AS ":A+1")x"},
    {"OtherColumnsStayAUnion", "insert into t (a, b) select b, a from t where 1 = 0 union all select :a, :b from dual",
     R"x(INSERT INTO t (a, b) SELECT b, a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A", ? AS ":B")x",
     R"x(INSERT INTO "T" ("A", "B") SELECT "B", "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A", $2 AS ":B")x"},
    {"AUnionDroppingDuplicatesStaysOne", "insert into t (a) select a from t where 1 = 0 union select :a from dual",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION SELECT ? AS ":A")x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION SELECT $1 AS ":A")x"},
    {"ARowOfAConditionStaysAUnion",
     "insert into t (a) select a from t where 1 = 0 union all select :a from dual union all select :b from dual where :c = 1",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A" UNION ALL SELECT ? AS ":B" WHERE ? = 1)x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A" UNION ALL SELECT $2 AS ":B" WHERE $3 = 1)x"},
    {"ARowOfARowLimitStaysAUnion",
     "insert into t (a) select a from t where 1 = 0 union all select :a from dual union all select :b from dual where rownum <= 1",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A" UNION ALL SELECT * FROM (SELECT ? AS ":B" LIMIT 1))x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A" UNION ALL SELECT * FROM (SELECT $2 AS ":B" LIMIT 1) "ORA_DERIVED1")x"},
    {"AnOrderedUnionStaysOne",
     "insert into t (a) select a from t where 1 = 0 union all select :a from dual union all select :b from dual order by 1",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A" UNION ALL SELECT ? AS ":B" ORDER BY 1 NULLS LAST)x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A" UNION ALL SELECT $2 AS ":B" ORDER BY 1)x"},
    {"ASubqueryStaysAUnion",
     "insert into t (a) select a from t where 1 = 0 union all select :a from dual union all select (select max(x) from u) from dual",
     R"x(INSERT INTO t (a) SELECT a FROM t WHERE 1 = 0 UNION ALL SELECT ? AS ":A" UNION ALL SELECT (SELECT max(x) AS "MAX(X)" FROM u) AS "(SELECTMAX(X)FROMU)")x",
     R"x(INSERT INTO "T" ("A") SELECT "A" FROM "T" WHERE 1 = 0 UNION ALL SELECT $1 AS ":A" UNION ALL SELECT (SELECT max("X") AS "MAX(X)" FROM "U") AS "(SELECTMAX(X)FROMU)")x"},
    // Rows of nested unions in the order they stand, a parameter named twice bound twice.
    {"NestedUnionsGiveTheirRowsInOrder",
     "insert into t (a, b) select a, b from t where 1 = 0 union all (select :a, :b from dual union all select :b, :a from dual)"
     " union all select :c, :a from dual",
     R"x(INSERT INTO t (a, b) SELECT a, b FROM t WHERE 1 = 0 UNION ALL SELECT * FROM (SELECT ? AS ":A", ? AS ":B" UNION ALL SELECT ?2 AS ":B", ?1 AS ":A") UNION ALL SELECT ? AS ":C", ?1 AS ":A")x",
     R"x(INSERT INTO "T" ("A", "B") VALUES ($1, $2), ($2, $1), ($3, $1))x"},
};
// The VALUES form requires that the first select reads the target's own columns, in the insert's
// order, under 1 = 0, that UNION ALL is used throughout, and that the other rows hold only
// parameters, literals or NULL. The leading select yields no rows, so dropping it loses nothing.
// Most other cases break one of these conditions: plain UNION would remove duplicates that VALUES
// inserts, and a WHERE or row limit could leave a row out. The limited row is wrapped in a
// sub-select because a bare LIMIT at the end would bound the whole union.
INSTANTIATE_TEST_SUITE_P(InsertedRows, Translates, ::testing::ValuesIn(insertedRows), caseName);

// FOR UPDATE: the server locks the rows; the embedded engine locks the whole
// file on write anyway, so the clause is dropped there. The wait is reported
// for the connection to apply.
struct LockCase {
    const char* name;
    const char* oracle;
    // There is no SQLite field: without the locking clause the cases differ in nothing, so the
    // test holds that text once.
    const char* postgres;
    // -1 stands for waiting without end, 0 for not waiting at all, and a positive number for that
    // many seconds.
    int waitSeconds;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Separate from the tables above because a locking statement has results beside its SQL: the
// forUpdate flag and the wait.
class ForUpdate : public ::testing::TestWithParam<LockCase> {};

TEST_P(ForUpdate, KeptOnPostgresDroppedOnSqlite)
{
    const QString oracle = QString::fromUtf8(GetParam().oracle);
    const Translation pg = Translator(TargetEngine::PostgreSQL).translate(oracle);
    // PostgreSQL has no "wait 10" clause, so that case yields a plain FOR UPDATE and its ten
    // seconds survive only in lockWaitSeconds. NOWAIT does exist there, and is both kept in the
    // text and reported as 0.
    EXPECT_EQ(pg.sql, QString::fromUtf8(GetParam().postgres));
    EXPECT_TRUE(pg.forUpdate);
    EXPECT_EQ(pg.lockWaitSeconds, GetParam().waitSeconds);

    const Translation lite = Translator(TargetEngine::SQLite).translate(oracle);
    // Fits every row only because all of them select the same record; a case on another table or
    // condition would need its own expected text.
    EXPECT_EQ(lite.sql, QStringLiteral("SELECT * FROM \"BASIC.ＺＸ汎用排他制御\" ＺＸ汎用排他制御 WHERE 排他制御ＮＯ = 2"));
    // The flag and the wait must still be set although the clause is gone, since nothing in the
    // SQLite text tells the caller that a lock was asked for.
    EXPECT_TRUE(lite.forUpdate);
    EXPECT_EQ(lite.lockWaitSeconds, GetParam().waitSeconds);
}

// One row for each way of waiting: no clause, a number of seconds, and NOWAIT.
const LockCase lockCases[] = {
    {"WaitForever", "select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 2 for update",
     R"x(SELECT * FROM "BASIC"."ＺＸ汎用排他制御" "ＺＸ汎用排他制御" WHERE "排他制御ＮＯ" = 2 FOR UPDATE)x", -1},
    {"WaitTenSeconds", "select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 2 for update wait 10",
     R"x(SELECT * FROM "BASIC"."ＺＸ汎用排他制御" "ＺＸ汎用排他制御" WHERE "排他制御ＮＯ" = 2 FOR UPDATE)x", 10},
    {"NoWait", "select * from BASIC.ＺＸ汎用排他制御 where 排他制御ＮＯ = 2 for update nowait",
     R"x(SELECT * FROM "BASIC"."ＺＸ汎用排他制御" "ＺＸ汎用排他制御" WHERE "排他制御ＮＯ" = 2 FOR UPDATE NOWAIT)x", 0},
};
// A lambda is used because caseName accepts only the parameter info of XlateCase.
INSTANTIATE_TEST_SUITE_P(Locking, ForUpdate, ::testing::ValuesIn(lockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Translation, QuotedNamesKeepTheirCaseAndTheirBlanks)
{
    // Oracle's quoted names are exact: "abc" is not ABC, and a blank or a quote
    // inside a name must survive the trip.
    const QString oracle = QStringLiteral(R"x(select "abc", abc, "a b", "a""b" from t)x");
    // Unquoted abc is folded to "ABC" while quoted "abc" stays lower-case, so the select still
    // names two different columns. A doubled quote stands for one quote inside the name and has to
    // be doubled again on output.
    EXPECT_EQ(Translator(TargetEngine::PostgreSQL).translate(oracle).sql,
              QStringLiteral(R"x(SELECT "abc", "ABC", "a b", "a""b" FROM "T")x"));
    // Only the names that cannot be written without quotes are checked here: one with a blank and
    // one with a quote. How SQLite's text spells abc is left open.
    const QString lite = Translator(TargetEngine::SQLite).translate(oracle).sql;
    EXPECT_TRUE(lite.contains(QStringLiteral(R"x("a b")x"))) << lite.toStdString();
    EXPECT_TRUE(lite.contains(QStringLiteral(R"x("a""b")x"))) << lite.toStdString();
}

TEST(Translation, PlainSelectTakesNoLock)
{
    // The counterpart of the locking cases: without FOR UPDATE the flag must stay false, or an
    // ordinary read would be treated as a request for a lock.
    const Translation t = Translator(TargetEngine::PostgreSQL).translate(QStringLiteral("select a from t"));
    EXPECT_FALSE(t.forUpdate);
    EXPECT_EQ(t.kind, StatementKind::Select);
}

TEST(Translation, RepeatedParameterKeepsItsNumberInAnyAsciiCase)
{
    // The names must come out the same for both engines, since callers bind by them; only the way
    // the placeholders are written differs.
    for (const TargetEngine engine : {TargetEngine::SQLite, TargetEngine::PostgreSQL}) {
        const Translation t = Translator(engine).translate(
            QStringLiteral("update t set a = :Val, b = :ＩＤ番号 where c = :val and d = :ＩＤ番号;"));
        // Each parameter is listed once, at its first use and in that spelling: "Val" stays, and
        // the later :val adds no second entry. The list's order gives the numbers, so Val is 1 and
        // ＩＤ番号 is 2.
        EXPECT_EQ(t.parameterNames, (QStringList{QStringLiteral("Val"), QStringLiteral("ＩＤ番号")}));
        EXPECT_EQ(t.kind, StatementKind::Update);
        // Both assignments write a bound value into a column, so each is wrapped in ora_written
        // around a bare mark.
        if (engine == TargetEngine::SQLite) {
            // The first uses come in order and are written bare; the repeats name their number.
            EXPECT_EQ(t.sql.count(QStringLiteral("ora_written(?, ")), 2) << t.sql.toStdString();
            // Matching the very end of the text also shows that the closing semicolon of the
            // Oracle statement is not carried over.
            EXPECT_TRUE(t.sql.endsWith(QStringLiteral("WHERE c = ?1 AND d = ?2"))) << t.sql.toStdString();
        } else {
            // Each number appears twice, once in SET and once in WHERE, so one bound value serves
            // both places.
            EXPECT_EQ(t.sql.count(QStringLiteral("$1")), 2) << t.sql.toStdString();
            EXPECT_EQ(t.sql.count(QStringLiteral("$2")), 2) << t.sql.toStdString();
        }
    }
}

TEST(Translation, FullWidthLettersAreDistinctParameterNames)
{
    // Only ASCII letters fold: "ＩＤ" and "ｉｄ" are different names.
    const Translation t =
        Translator(TargetEngine::SQLite).translate(QStringLiteral("select a from t where b = :ＩＤ and c = :ｉｄ"));
    // Folding them together would leave one name, and a single value would then be bound to both
    // conditions. The test database matches its parameters by the same ASCII-only rule.
    EXPECT_EQ(t.parameterNames.size(), 2);
}

// Malformed statements are refused with the place of the fault, on every
// engine alike, never passed on half-read.
struct ErrorCase {
    const char* name;
    const char* oracle;
    // Zero-based offset into the Oracle text, counted in characters of the decoded string rather
    // than in UTF-8 bytes.
    int position;
    // A fragment the message has to contain, in exactly this letter case; the rest of the wording
    // is free to change.
    const char* messagePart;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// The parameter is a pair of statement and engine, so the same fault must be reported alike by
// both.
class Refuses : public ::testing::TestWithParam<std::tuple<ErrorCase, TargetEngine>> {};

TEST_P(Refuses, WithPosition)
{
    const auto& [c, engine] = GetParam();
    try {
        const Translation t = Translator(engine).translate(QString::fromUtf8(c.oracle));
        // Reached only if the statement was accepted; the SQL that came out is printed to show how
        // it was misread. An exception of another type is not caught below and fails the test as
        // well.
        FAIL() << "translated to " << t.sql.toStdString();
    } catch (const TranslationError& e) {
        EXPECT_EQ(e.position(), c.position) << e.what();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.what();
        // Messages count columns from 1, so position 7 in "select from t" must read "column 8".
        // This holds because each statement in the table is a single line; with a line break, the
        // column would start again while the position runs on.
        if (c.position >= 0) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("column %1").arg(c.position + 1))) << e.what();
        }
    }
}

// The position names the token that cannot be accepted, or the end of the text when something is
// missing: "select a from t where" has 21 characters and fails at 21. An unterminated text is
// reported at its opening quote, because that is where the fault starts. When a combination is
// refused, the position is that of one of its parts: ROWNUM in a hierarchy is reported at CONNECT
// BY, and CONNECT BY over an outer join at the optional table.
const ErrorCase errorCases[] = {
    {"SelectWithoutItems", "select from t", 7, "from"},
    {"DanglingAnd", "select a from t where b = 1 and", 31, "expression expected"},
    {"EmptyWhere", "select a from t where", 21, "expression expected"},
    {"OrderWithoutBy", "select a from t order", 21, "BY expected"},
    {"GroupWithoutBy", "select count(*) from t group", 28, "BY expected"},
    {"UnclosedInList", "select a from t where a in (1, 2", 32, "\")\" expected"},
    {"UnclosedSubSelect", "select a from (select b from t", 30, "\")\" expected"},
    {"ThreeNamesInARow", "select a b c from t", 11, "FROM expected"},
    {"TrailingCommaInSelectList", "select a, from t", 10, "from"},
    {"ExtraClosingParenthesis", "select a from t where a = 1)", 27, ")"},
    {"TwoStatements", "select a from t; select b from t", 17, "select"},
    {"MissingCommaInValues", "insert into t values (1 2)", 24, "\")\" expected"},
    {"UpdateWithoutAssignment", "update t set where a = 1", 13, "column name expected"},
    {"CaseWithoutEnd", "select case when a = 1 then 'x' from t", 32, "END expected"},
    {"BetweenWithoutAnd", "select a from t where a between 1", 33, "AND expected"},
    {"TooManyNameParts", "select a.b.c.d.e from t", 15, "name parts"},
    {"UnknownFunction", "select nosuchfunc(a) from t", 7, "unknown function"},
    {"TooFewArguments", "select substr(a) from t", 7, "number of arguments"},
    {"RownumAboveABound", "select * from t where rownum > 1", 22, "ROWNUM"},
    {"RownumUnderOr", "select * from t where rownum <= 5 or a = 1", 22, "ROWNUM"},
    {"RownumInSelectList", "select rownum, a from t", 7, "ROWNUM"},
    {"RownumEqualsParameter", "select * from t where rownum = :n", 22, "ROWNUM"},
    {"MarkedColumnUnderOr", "select a.x from A a, B b where a.k = b.k(+) and (b.c(+) = 1 or b.c(+) = 2)", 49, "OR"},
    {"MarkedColumnInInList", "select a.x from A a, B b where a.k = b.k(+) and b.c(+) in (1, 2)", 48, "IN"},
    {"MarksOnTwoTablesInOneCondition", "select a.x from A a, B b where a.k(+) = b.k(+)", 31, "one table"},
    {"MarkedColumnOfNoTableInFrom", "select a.x from A a where a.k = z.k(+)", 32, "not a column of a table in FROM"},
    {"ConnectByWithoutPrior", "select a from t start with p is null connect by a = p", 37, "PRIOR"},
    {"ConnectByNocycle", "select a from t start with p is null connect by nocycle prior a = p", 48, "NOCYCLE"},
    {"RownumInAHierarchy", "select a from t where rownum <= 3 start with p is null connect by prior a = p", 55, "ROWNUM"},
    {"ConnectByOverAnOuterJoin",
     "select a.x from A a, B b where a.k = b.k(+) start with a.p is null connect by prior a.k = a.p", 21, "CONNECT BY"},
    {"UnterminatedText", "select a from t where 'abc", 22, "unterminated text literal"},
};

// Combine pairs every row with both engines, so a new row is tested twice without further code.
INSTANTIATE_TEST_SUITE_P(Parser, Refuses,
                         ::testing::Combine(::testing::ValuesIn(errorCases),
                                            ::testing::Values(TargetEngine::SQLite, TargetEngine::PostgreSQL)),
                         [](const auto& info) {
                             // Each case name occurs once per engine, so the engine is appended to
                             // keep test names unique, as in EmptyWhere_Sqlite and
                             // EmptyWhere_Postgres.
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == TargetEngine::SQLite ? "_Sqlite" : "_Postgres");
                         });

// Each of the two conditions would be a valid outer join by itself; only together do they
// contradict each other. The first needs B joined before A, the second A before B. Just the
// exception type is checked, not its position or wording.
TEST(Translation, OuterJoinCycleIsRefused)
{
    // Each table optional to the other: no join order expresses it.
    EXPECT_THROW(Translator(TargetEngine::SQLite)
                     .translate(QStringLiteral("select a.x from A a, B b where a.k(+) = b.k and a.m = b.m(+)")),
                 TranslationError);
}

TEST(Translation, ErrorNamesLineAndColumnOfALaterLine)
{
    // The position counts through the whole text, line breaks included: the first two lines take 9
    // and 7 characters, so the third starts at 16, and its second "=" lies 10 further on, at 26.
    // The message instead counts within the line and from 1, which gives column 11.
    try {
        Translator(TargetEngine::SQLite).translate(QStringLiteral("select a\nfrom t\nwhere b = = 1"));
        FAIL();
    } catch (const TranslationError& e) {
        EXPECT_EQ(e.position(), 26);
        EXPECT_TRUE(e.message().contains(QStringLiteral("line 3, column 11"))) << e.what();
    }
}

} // namespace
} // namespace db::oracle
