/*
 * Builds one demonstration database per engine on first use and compares query results, as rows of
 * text, with literal expectations, with other queries or with the sample CSV files. SetUp points
 * the static database at the one for the running test's engine, and select reads through that
 * pointer, so select works only in a test whose SetUp has passed. The tests only read, which lets
 * them share a database and run in any order. Dates go into the statements in two forms: as date
 * parameters for date columns and as eight-digit texts for the price view. Where rows are compared
 * as lists their order counts too, so the order by clauses are part of what is tested.
 */
#include "calc/MasterFiles.h"
#include "calc/tests/TestSupport.h"
#include "platform/testing/QtPrinters.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <set>
#include <variant>

// The installation database made from schema/ with its seeds, as tessivane-db
// makes it, read with the statements the calculation's loaders run: the
// demonstration master must be whole (every code its partial items compose is
// priced, every agency has a unit price, every certification its card) and the
// master files shipped as samples must hold what the tables hold.

namespace {

using calctest::stored;

using Parameter = std::variant<QString, int, rtl::TDateTime>;

// Over both engines: the database of each is made once for the whole suite.
class DemonstrationData : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // Runs once, after the tests of both engines, so the databases are released here and not among
    // the static destructors at process exit.
    static void TearDownTestSuite() { made.clear(); }

    // Runs before each test, but only the first test of an engine pays for making its database.
    void SetUp() override
    {
        // The lookup inserts an empty pointer for an engine not met before, and the reference lets
        // the next lines fill that same slot.
        std::unique_ptr<calctest::DemonstrationDatabase>& demonstration = made[GetParam()];
        if (!demonstration)
            demonstration = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        // An engine that cannot be used here skips the test, while a database that could not be
        // made fails it. The object stays in the map in both cases, so later tests of the engine
        // report the same result without another attempt.
        if (!demonstration->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demonstration->unavailableReason());
        ASSERT_TRUE(demonstration->creationError().isEmpty()) << qPrintable(demonstration->creationError());
        // Borrowed from the map entry, which keeps ownership until the suite is torn down.
        database = &demonstration->database();
    }

    // The rows of a statement as texts.
    static std::vector<QStringList> select(const QString& sql, const std::map<QString, Parameter>& parameters = {})
    {
        // The query lives only for this call; the rows are copied out as texts, so callers hold
        // nothing tied to the cursor.
        db::Query query(*database);
        query.setSql(sql);
        // The type held by the variant decides the setter, so a date is bound as a date and not as
        // text. Callers must pass the type the column is compared with: a QString for the price
        // view's days, a TDateTime for date columns.
        for (const auto& [name, value] : parameters) {
            if (const auto* text = std::get_if<QString>(&value))
                query.parameter(name).setText(*text);
            else if (const auto* number = std::get_if<int>(&value))
                query.parameter(name).setInteger(*number);
            else
                query.parameter(name).setDateTime(std::get<rtl::TDateTime>(value));
        }
        // The parameters have to be bound before this, as opening runs the statement with the
        // values set so far.
        query.open();
        std::vector<QStringList> rows;
        for (; !query.eof(); query.next()) {
            QStringList row;
            for (int index = 0; index < query.fieldCount(); ++index)
                row << query.field(index).asText();
            rows.push_back(row);
        }
        return rows;
    }

    // Takes one column out of the rows select returned. The index must exist in each row; no rows
    // give an empty list.
    static std::vector<QString> column(const std::vector<QStringList>& rows, int index = 0)
    {
        std::vector<QString> values;
        for (const QStringList& row : rows)
            values.push_back(row.at(index));
        return values;
    }

    // Static because the test framework builds a new fixture object for each test; an ordinary
    // member would make the database again every time.
    static inline std::map<db::EngineKind, std::unique_ptr<calctest::DemonstrationDatabase>> made;
    // The database of the running test's engine.
    static inline db::Database* database = nullptr;
};

// Parameters for statements that ask what touches a month: month(2024, 6) gives FirstDay
// 2024/06/01 and LastDay 2024/06/30. The map is returned by value, so callers add their own
// parameters, such as ID, to it.
std::map<QString, Parameter> month(int year, int month)
{
    const rtl::TDateTime first = rtl::encodeDate(year, month, 1);
    return {{QStringLiteral("FirstDay"), first}, {QStringLiteral("LastDay"), rtl::lastDayOfMonth(first)}};
}

// --- The master is whole ----------------------------------------------------------------

// Composes every code that one choice per digit can give (choices whose kind
// conditions exclude each other never meet on one line) and adds the separate
// and add-on codes: together they must be exactly the care services of the day.
std::set<QString> composableCodes(const std::vector<QStringList>& partialItems,
                                  const std::map<QString, QString>& kindTextOf)
{
    // One selectable value for one digit of a code. For digits 1 to 4 only the character at the
    // digit's own position in code is used; the rest is ignored.
    struct Choice {
        QString code;
        std::set<int> kinds; // empty: any kind
    };
    // Choices by resource, then by digit. Only resources with at least one row for a digit other
    // than 5 and 9 get an entry, so a resource with separate codes alone is not composed below.
    std::map<QString, std::map<int, std::vector<Choice>>> digitsOf;
    std::set<QString> codes;
    for (const QStringList& row : partialItems) {
        const QString resource = row.at(0);
        const int digit = row.at(1).toInt();
        Choice choice{row.at(2), {}};
        // Columns 3 to 5 of the select are the three kind codes. An empty text converts to 0,
        // which counts as no condition, so a row with all three empty keeps an empty set and fits
        // any kind.
        for (int column = 3; column <= 5; ++column) {
            if (row.at(column).toInt() != 0)
                choice.kinds.insert(row.at(column).toInt());
        }
        // Rows of digits 5 and 9 carry a complete code, so they skip the composition: the first
        // four characters are used as they stand behind the resource's kind text. The lookup with
        // at throws for a resource missing from the map.
        if (digit == 5 || digit == 9)
            codes.insert(kindTextOf.at(resource) + choice.code.left(4));
        else
            digitsOf[resource][digit].push_back(choice);
    }
    using Kinds = std::optional<std::set<int>>; // nullopt: any kind
    // Works digit by digit from a single blank code: each round replaces the list of partial codes
    // with every allowed extension of it. With two choices for digit 1 and three for digit 2, and
    // no kind conditions, the list grows from 1 to 2 to 6.
    for (const auto& [resource, digits] : digitsOf) {
        // One choice per digit, digits 1 to 4 in order.
        std::vector<std::pair<QString, Kinds>> partial{{QStringLiteral("    "), std::nullopt}};
        // A resource that reaches this loop needs choices for all four digits. A missing digit
        // makes digits.at throw, which fails the test instead of letting a code with a blank in it
        // through.
        for (int digit = 1; digit <= 4; ++digit) {
            std::vector<std::pair<QString, Kinds>> next;
            for (const auto& [code, kinds] : partial) {
                for (const Choice& choice : digits.at(digit)) {
                    // The kinds still possible for the line so far. A choice without conditions
                    // leaves them as they are; one with conditions narrows them to the
                    // intersection.
                    Kinds common = kinds;
                    if (!choice.kinds.empty()) {
                        std::set<int> both;
                        // While no digit has set a condition yet, the choice's own kinds are taken
                        // over whole. Otherwise only shared ones stay: {10, 20} met by {20, 30}
                        // leaves {20}, and {10} met by {20} leaves nothing.
                        for (int kind : choice.kinds)
                            if (!kinds || kinds->count(kind))
                                both.insert(kind);
                        // Must be dropped here: an empty intersection means that no kind fits, the
                        // opposite of nullopt, which means that any does.
                        if (both.empty())
                            continue; // no line has both kinds
                        common = both;
                    }
                    QString composed = code;
                    // Digits count from 1 and characters from 0. For digit 2, a partial code "1
                    // " and a choice whose second character is 2 give "12  ".
                    composed[digit - 1] = choice.code.at(digit - 1);
                    next.emplace_back(composed, common);
                }
            }
            partial = next;
        }
        // The kind text goes in front, so kind 11 and digits 1111 become 111111, the same form as
        // the joined columns of the price view. Resources that share a kind text may give the same
        // code; the set keeps it once.
        for (const auto& entry : partial)
            codes.insert(kindTextOf.at(resource) + entry.first);
    }
    return codes;
}

// Composes the codes from the partial items and reads the priced codes from the view, then
// compares the two sets. Equality checks both directions: a composed code without a price and a
// price that no composition reaches each fail.
TEST_P(DemonstrationData, EveryCodeThePartialItemsComposeIsPricedAndNoPriceIsUnreachable)
{
    // Maps the resource code to the service kind text that begins its codes.
    std::map<QString, QString> kindTextOf;
    for (const QStringList& row : select(QStringLiteral("select 社会資源ＣＤ, サービス種類コード from BASIC.社会資源マスタ")))
        kindTextOf[row.at(0)] = row.at(1);

    // One day on each side of the April 2024 change of units, so both sets of prices are checked
    // against the partial items in force with them.
    for (const rtl::TDateTime day : {rtl::encodeDate(2024, 3, 15), rtl::encodeDate(2024, 6, 15)}) {
        SCOPED_TRACE(qPrintable(rtl::formatDateTime(u"yyyy/mm/dd", day)));
        // The columns are read by position in composableCodes: resource, digit, code, then the
        // three kinds. Changing their order here means changing the indexes there.
        const auto partialItems = select(
            QStringLiteral("select 社会資源ＣＤ, 桁番号, 部分項目ＣＤ, 社会資源種類ＣＤ, 社会資源種類ⅡＣＤ, 社会資源種類ⅢＣＤ "
                           "from BASIC.サービス項目部分Ｍ "
                           "where 適用開始日 <= :Day and (適用終了日 >= :Day or 適用終了日 is null) "
                           "and (算定対象外 is null or 算定対象外 = '1') "
                           "order by 社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日"),
            {{QStringLiteral("Day"), day}});
        // Without rows nothing would be composed, and against an empty price view the comparison
        // would pass without having checked anything.
        ASSERT_FALSE(partialItems.empty());
        const std::set<QString> composed = composableCodes(partialItems, kindTextOf);

        // The view's start and end days are compared as yyyymmdd texts, whose alphabetical order
        // is also their date order. Binding the same day as SDate and EDate turns the overlap
        // condition into "in force on this day".
        const QString dayText = rtl::formatDateTime(u"yyyymmdd", day);
        std::set<QString> priced;
        for (const QString& code : column(select(
                 QStringLiteral("select \"０１サービス種類CD\" || \"０２サービス項目CD\" from BASIC.介護マスタVIEW "
                                "where \"０４適用開始年月日\" <= :EDate and :SDate <= \"０５適用終了年月日\""),
                 {{QStringLiteral("SDate"), dayText}, {QStringLiteral("EDate"), dayText}}))) {
            // A set would silently swallow a second price for the same code, so the result of
            // insert is checked to catch overlapping periods.
            EXPECT_TRUE(priced.insert(code).second) << "two prices on one day for " << qPrintable(code);
        }
        EXPECT_EQ(composed, priced);
    }
}

// The inner joins leave out an agency for which no area class or price row matches, and two price
// periods overlapping on the day would give it two rows. Either would make the result differ from
// the expected list, which names the agencies the joins do find, ordered by code.
TEST_P(DemonstrationData, EachAgencyHasTheUnitPriceOfItsArea)
{
    // Hundredths of a yen per unit, by the agency's area class (体制設備区分ＣＤ 10).
    const auto rows = select(QStringLiteral(
        "select A.サービス機関ＣＤ, T.体制設備ＣＤ, P.単価分子, P.単価分母 "
        "from BASIC.サービス機関 A, BASIC.MSVC機関体制設備VIEW T, BASIC.社会資源別単価マスタ P "
        "where T.サービス機関ＣＤ = A.サービス機関ＣＤ and T.体制設備区分ＣＤ = 10 "
        "and P.社会資源ＣＤ = A.社会資源ＣＤ and P.体制設備区分ＣＤ = T.体制設備区分ＣＤ and P.体制設備ＣＤ = T.体制設備ＣＤ "
        "and P.適用開始日 <= :Day and (P.適用終了日 is null or P.適用終了日 >= :Day) "
        "order by A.サービス機関ＣＤ"),
        {{QStringLiteral("Day"), rtl::encodeDate(2024, 6, 1)}});
    const std::vector<QStringList> expected = {
        {"101", "1", "1140", "1000"}, // visit care, area 1: 11.40 yen
        {"102", "1", "1090", "1000"}, // day service, area 1: 10.90 yen
        {"103", "1", "1140", "1000"}, // care planning, area 1: 11.40 yen
        {"201", "1", "1090", "1000"}, // welfare facility, area 1: 10.90 yen
        {"202", "1", "1110", "1000"}, // short stay, area 1: 11.10 yen
        {"301", "5", "1000", "1000"}, // visit care, other areas: 10.00 yen
    };
    EXPECT_EQ(rows, expected);
}

// Each certification is joined to the limit in force on the day its validity starts, so a limit
// that changes later does not affect the comparison.
TEST_P(DemonstrationData, CertificationsCarryTheLimitOfTheirLevelAndHaveTheirCard)
{
    // The (+) marks an outer join to the card: a certification without one keeps its row with an
    // empty card number, so the loop below can name it. An inner join would just lose the row.
    const auto certifications = select(QStringLiteral(
        "select C.ＩＤ番号, C.ＳＥＱＮＯ, C.訪問通所限度基準額, L.区分支給限度目安, K.被保険者番号 "
        "from BASIC.要介護認定情報VIEW C, BASIC.M区分支給限度基準額 L, BASIC.介護保険証 K "
        "where L.要介護状態区分ＣＤ = C.二次要介護区分ＣＤ "
        "and L.適用開始日 <= C.有効期間開始 and (L.適用終了日 is null or L.適用終了日 >= C.有効期間開始) "
        "and K.ＩＤ番号(+) = C.ＩＤ番号 and K.交付年月日(+) = C.交付年月日 "
        "order by C.ＩＤ番号, C.ＳＥＱＮＯ"));
    // The join to the limits is an inner one, so a certification whose level has no limit on its
    // start day would vanish, and overlapping limit periods would double it. The count catches
    // both before the rows are looked at.
    ASSERT_EQ(certifications.size(), 7u);
    for (const QStringList& row : certifications) {
        EXPECT_EQ(row.at(2), row.at(3)) << qPrintable(row.join(QLatin1Char(' ')));
        EXPECT_FALSE(row.at(4).isEmpty()) << "no insurance card for " << qPrintable(row.join(QLatin1Char(' ')));
    }
    // The history rows and the view hold the same certifications.
    EXPECT_EQ(select(QStringLiteral("select ＩＤ番号, ＳＥＱＮＯ, 二次要介護区分ＣＤ, 有効期間開始 from BASIC.要介護認定情報履歴 "
                                    "order by ＩＤ番号, ＳＥＱＮＯ")),
              select(QStringLiteral("select ＩＤ番号, ＳＥＱＮＯ, 二次要介護区分ＣＤ, 有効期間開始 from BASIC.要介護認定情報VIEW "
                                    "order by ＩＤ番号, ＳＥＱＮＯ")));
}

// --- What the loaders read --------------------------------------------------------------

TEST_P(DemonstrationData, CareServicesChangeUnitsAtTheRevision)
{
    // Two periods overlap when each starts no later than the other ends, which is what the two
    // date conditions ask. The history number comes first in the order, so the older price is
    // listed first.
    const QString sql = QStringLiteral(
        "select \"０３履歴番号\", \"０７単位数\" from BASIC.介護マスタVIEW "
        "where \"０１サービス種類CD\" = :Kind and \"０２サービス項目CD\" = :Item "
        "and \"０４適用開始年月日\" <= :EDate and :SDate <= \"０５適用終了年月日\" "
        "order by \"０３履歴番号\", \"０４適用開始年月日\"");
    // Reads the units of one item of kind 11 for a period given by its first and last day, both as
    // eight-digit texts.
    const auto within = [&](const char* item, const char* from, const char* to) {
        return select(sql, {{QStringLiteral("Kind"), QStringLiteral("11")},
                            {QStringLiteral("Item"), QString::fromLatin1(item)},
                            {QStringLiteral("SDate"), QString::fromLatin1(from)},
                            {QStringLiteral("EDate"), QString::fromLatin1(to)}});
    };
    // 身体介護１ (20 to 30 minutes): 250 units until March 2024, 244 from April.
    EXPECT_EQ(within("1111", "20240301", "20240331"), (std::vector<QStringList>{{"1", "250"}}));
    // June lies wholly after the change, so only history number 2 overlaps it.
    EXPECT_EQ(within("1111", "20240601", "20240630"), (std::vector<QStringList>{{"2", "244"}}));
    // March and April together touch both periods: the first is still valid at the start of the
    // span and the second begins before its end, so both rows come back.
    EXPECT_EQ(within("1111", "20240301", "20240430"), (std::vector<QStringList>{{"1", "250"}, {"2", "244"}}));
    // The same at night (25 % more): round(250 x 1.25) = 313, round(244 x 1.25) = 305.
    EXPECT_EQ(within("1121", "20240301", "20240430"), (std::vector<QStringList>{{"1", "313"}, {"2", "305"}}));
}

// The statement returns every certification that touches the month, newest start first, so the one
// in force is the first row and older ones follow it.
TEST_P(DemonstrationData, TheCertificationInForceIsTheNewestThatTouchesTheMonth)
{
    // A certification touches the month when it takes effect no later than the last day and ends
    // no earlier than the first; a null end counts as still open. Effect is judged by 実質有効開始日,
    // which is also the sort key.
    const QString sql = QStringLiteral(
        "select ＳＥＱＮＯ from basic.要介護認定情報VIEW where ＩＤ番号 = :ID "
        "and :LastDay >= 実質有効開始日 and (有効期間終了 >= :FirstDay or 有効期間終了 is null) "
        "order by 実質有効開始日 desc");
    // The sequence numbers of a recipient's certifications for a month, in the order of the
    // statement.
    auto sequences = [&](const char* recipient, int year, int monthNumber) {
        std::map<QString, Parameter> parameters = month(year, monthNumber);
        parameters[QStringLiteral("ID")] = stored(recipient);
        return column(select(sql, parameters));
    };
    // 佐藤 一郎: care level 1 from July 2023, changed to care level 3 on 15 June 2024.
    EXPECT_EQ(sequences("0000002", 2024, 5), (std::vector<QString>{"1"}));
    // The change falls inside June, so both certifications touch the month and the new one leads.
    // In May the second has not begun, as 15 June is after LastDay.
    EXPECT_EQ(sequences("0000002", 2024, 6), (std::vector<QString>{"2", "1"}));
    // 山田 花子: certified from April 2024.
    EXPECT_TRUE(sequences("0000001", 2024, 3).empty());
    // A start within April is enough, while for March it lies after LastDay, so the list is empty.
    EXPECT_EQ(sequences("0000001", 2024, 4), (std::vector<QString>{"1"}));
}

// Display priority is the first sort key and the agency code only the last, which settles what the
// other keys leave tied.
TEST_P(DemonstrationData, AgenciesComeWithTheirOfficesInDisplayOrder)
{
    const auto rows = select(QStringLiteral(
        "select A.サービス機関ＣＤ, B.事業所番号, A.社会資源ＣＤ, A.施設等区分ＣＤ, A.割引率 "
        "from BASIC.サービス機関 A, BASIC.事業所マスタ B where A.事業所ＣＤ = B.事業所ＣＤ "
        "order by A.表示優先順位, B.他自区分, A.社会資源ＣＤ, A.サービス機関名カナ, A.サービス機関名, A.サービス機関ＣＤ"));
    // Not in the order of the codes: 106 and 107 stand before 102, which a sort by code alone
    // would turn round.
    const std::vector<QStringList> expected = {
        {"101", "1370100011", "110", "", ""},   {"106", "1370100011", "130", "", ""},
        {"107", "1370100011", "4910", "", ""},  {"102", "1370100011", "300", "1", ""},
        {"103", "1370100011", "600", "", ""},
        {"201", "1370100029", "500", "", ""},   {"202", "1370100029", "320", "2", ""},
        {"301", "1370100037", "110", "", "95"},
    };
    EXPECT_EQ(rows, expected);
}

// Joins a recipient's settings to the item master and returns the rows of which both sides are
// valid in the month.
TEST_P(DemonstrationData, CalculationSettingsApplyInTheirMonths)
{
    // Both periods must touch the month: that of the recipient's setting and that of the item's
    // master row. The condition <> '8' also drops a row with a null in that column, since
    // comparing with null is never true in SQL.
    const QString sql = QStringLiteral(
        "select A.社会資源ID, A.サービス機関ID, A.算定項目ID, B.算定区分, B.社会資源種類リスト "
        "from BASIC.RK利用者算定情報 A, BASIC.社会資源算定項目Ｍ B "
        "where A.社会資源ID = B.社会資源ＣＤ and A.算定項目ID = B.算定項目ＣＤ and A.利用者ID = :ID "
        "and A.適用開始日 <= :LastDay and (A.適用終了日 >= :FirstDay or A.適用終了日 is null) "
        "and B.適用開始日 <= :LastDay and (B.適用終了日 >= :FirstDay or B.適用終了日 is null) "
        "and B.基本サービス減算区分 <> '8' "
        "order by A.社会資源ID, A.サービス機関ID desc, A.算定項目ID, A.適用開始日");
    // The settings of one recipient for a month of 2024; the tests compare April with June.
    auto settings = [&](int monthNumber) {
        std::map<QString, Parameter> parameters = month(2024, monthNumber);
        parameters[QStringLiteral("ID")] = stored("0000001");
        return select(sql, parameters);
    };
    // The first-visit addition belongs to the first month only; bathing to every day-service visit.
    EXPECT_EQ(settings(4), (std::vector<QStringList>{{"110", "101", "10", "2", "10,20"}, {"300", "102", "20", "2", "10"}}));
    EXPECT_EQ(settings(6), (std::vector<QStringList>{{"300", "102", "20", "2", "10"}}));
}

TEST_P(DemonstrationData, TheCarePlanningNotificationAndTheLimitOfTheMonth)
{
    // Asks for the usage record in force on one day at an agency whose resource has 事業者区分 '1'. A
    // record without an end date counts as still running.
    const auto notified = select(
        QStringLiteral("select R.届出年月日 from BASIC.利用履歴 R, BASIC.サービス機関 A, BASIC.社会資源マスタ S "
                       "where R.ＩＤ番号 = :ID and R.開始年月日 <= :Day and (R.終了年月日 is null or R.終了年月日 >= :Day) "
                       "and A.サービス機関ＣＤ = R.サービス機関ＣＤ and S.社会資源ＣＤ = A.社会資源ＣＤ and S.事業者区分 = '1'"),
        {{QStringLiteral("ID"), stored("0000001")}, {QStringLiteral("Day"), rtl::encodeDate(2024, 6, 15)}});
    EXPECT_EQ(notified, (std::vector<QStringList>{{"2024/03/25"}}));

    // The limit rows whose period touches the month. A month in which the limit changed would
    // return both, so a single expected value also shows that the periods do not overlap there.
    const QString limit = QStringLiteral(
        "select 区分支給限度目安 from BASIC.M区分支給限度基準額 where 要介護状態区分ＣＤ = :Kbn "
        "and 適用開始日 <= :LastDay and (適用終了日 is null or 適用終了日 >= :FirstDay)");
    // The level is the code in the table, not the care level itself: code 4 is 要介護２ and code 8 is
    // 要支援１.
    auto limitOf = [&](int level, int year, int monthNumber) {
        std::map<QString, Parameter> parameters = month(year, monthNumber);
        parameters[QStringLiteral("Kbn")] = level;
        return column(select(limit, parameters));
    };
    EXPECT_EQ(limitOf(4, 2024, 6), (std::vector<QString>{"19705"})); // 要介護２ since October 2019
    EXPECT_EQ(limitOf(4, 2019, 9), (std::vector<QString>{"19616"})); // before the October 2019 change
    EXPECT_EQ(limitOf(8, 2024, 6), (std::vector<QString>{"5032"}));  // 要支援１
}

// --- The sample master files hold what the tables hold ------------------------------------

QString dayKey(rtl::TDateTime date)
{
    // A zero date stands for an open end. As 99999999 it sorts after any real day, so text
    // comparisons such as :SDate <= end hold for it.
    return date == 0 ? QStringLiteral("99999999") : rtl::formatDateTime(u"yyyymmdd", date);
}

QString slashDate(rtl::TDateTime date)
{
    // A zero date becomes an empty text, the form expected for an empty date column in the rows of
    // select; real dates take the form that select gives them, such as 2024/03/25.
    return date == 0 ? QString() : rtl::formatDateTime(u"yyyy/mm/dd", date);
}

// Turns each record of the sample file into a row of texts shaped like the view's and compares the
// two lists whole, so values, number of rows and order must all agree.
TEST_P(DemonstrationData, TheCareServiceSampleMatchesTheTable)
{
    const auto read = carecalc::readCareServiceFile(
        QDir(calctest::sourceTree()).filePath(QStringLiteral("resources/masters/KaigoServiceMaster.csv")), [] {});
    // Stops the test with the reader's own message; comparing the records of a failed read would
    // only bury the cause under differences.
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    std::vector<QStringList> fromFile;
    for (const auto& service : read.records)
        fromFile.push_back({service->ServiceSyuruiCD, service->ServiceKomokuCD, dayKey(service->TekiyoStart),
                            dayKey(service->TekiyoEnd), service->ServiceRyakusyo, QString::number(service->Tanisu),
                            service->TanisuSikibetu, service->SanteiTani, service->GendoTaisyoKbn,
                            service->TokubetuTiikiKasan});
    // The order the care services load in: resource prefix ("0000" below 6000), kind, item, history, start.
    EXPECT_EQ(fromFile, select(QStringLiteral(
                            "select \"０１サービス種類CD\", \"０２サービス項目CD\", \"０４適用開始年月日\", \"０５適用終了年月日\", "
                            "\"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\", \"８２支給限度額対区分\", "
                            "\"８５特別地域加算\" from BASIC.介護マスタVIEW "
                            "order by \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\", \"０４適用開始年月日\"")));
}

// Works like the care service comparison, but the table has many optional numbers, so the form of
// an empty value has to match column by column.
TEST_P(DemonstrationData, ThePartialItemSampleMatchesTheTable)
{
    const auto read = carecalc::readPartialItemFile(
        QDir(calctest::sourceTree()).filePath(QStringLiteral("resources/masters/ServiceKomokuBubunMaster.csv")), [] {});
    ASSERT_TRUE(read.ok()) << qPrintable(read.error);
    // For columns that are empty in the table when the record holds 0. The minimum and maximum
    // times are written as plain numbers instead, because the query turns their nulls into 0 with
    // nvl.
    const auto number = [](int value) { return value == 0 ? QString() : QString::number(value); };
    // The fields must follow the select's columns one for one. In the order by, digit 9 sorts by
    // its code as a number without the asterisks, so 12** counts as 12; other digits sort by the
    // choice number.
    std::vector<QStringList> fromFile;
    for (const auto& item : read.records)
        fromFile.push_back({QString::number(item->SigenCD), QString::number(item->KetaNo),
                            QString::number(item->SentakusiCD), slashDate(item->TekiyoKaisi),
                            slashDate(item->TekiyoSyuryo), item->BubunKomokuCD, number(item->SyuruiCD1),
                            number(item->SyuruiCD2), number(item->SisetuKbn), QString::number(item->JikanMin),
                            QString::number(item->JikanMax), number(item->JikantaiKaisi), number(item->JikantaiSyuryo),
                            number(item->JikantaiKaisi2), number(item->JikantaiSyuryo2), number(item->Santei1),
                            number(item->YokaigoKbn), number(item->YokaigoKbn2), number(item->YokaigoKbn3),
                            item->Kyusoti, QString::number(item->GendoFlag), item->HyojiKbn});
    // The order the partial items load in: resource, digit, then the add-on code or the choice, start.
    EXPECT_EQ(fromFile,
              select(QStringLiteral(
                  "select 社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 適用終了日, 部分項目ＣＤ, 社会資源種類ＣＤ, "
                  "社会資源種類ⅡＣＤ, 施設等区分ＣＤ, nvl(時間単位最小, 0), nvl(時間単位最大, 0), 時間帯開始, 時間帯終了, "
                  "時間帯開始Ⅱ, 時間帯終了Ⅱ, 算定項目ⅠＣＤ, 要介護状態区分ＣＤ, 要介護状態区分ⅡＣＤ, 要介護状態区分ⅢＣＤ, "
                  "旧措置, 限度額有無, 利用票表示有無 from BASIC.サービス項目部分Ｍ "
                  "order by 社会資源ＣＤ, 桁番号, "
                  "decode(桁番号, 9, to_number(replace(部分項目ＣＤ, '*', '')), 選択肢ＣＤ), 適用開始日")));
}

// Runs each test above once per engine that testEngines returns, and engineTestName supplies the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationData, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
