/*
 * Runs the helper search against a small fixed set of helpers and visits and compares the helper
 * codes it returns, in order. SetUp fills the tables before each database test, newSearch prepares
 * a view for the test group and April 2024, and a test then sets conditions, loads and reads the
 * list. The rows are chosen so that a condition that is ignored, or a boundary off by one, changes
 * the expected list. The last test works on a compatibility list in memory and needs no database.
 */
#include "plans/homehelp/HelperSearch.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"

#include <functional>

// The helper search on both engines against one table of helpers and visits: by reading, ID,
// codes, engagement in the month, availability at a date and time (a visit across midnight
// included), compatibility with a recipient and exclusion; and the wage names of the result.

namespace {

using namespace homehelptest;

// The expected lists in the tests depend on these rows together. A helper or visit added here can
// change the answer of many cases, not just of the one it was meant for.
class HelperSearch : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Helpers of group 1 (and one of group 2), their codes and engagement.
        exec({"insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名, 姓カナ, 名カナ, 資格ＣＤ, 地域ＣＤ) "
              "values (1, 1, 'H001', '田中', '陽子', 'タナカ ', 'ヨウコ', 3, 1)",
              "insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名, 姓カナ, 名カナ, 資格ＣＤ, 地域ＣＤ, 従事終了年月日) "
              "values (1, 2, 'H002', '田辺', '健', 'タナベ', 'ケン', 2, 1, to_date('2024/03/31'))",
              "insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名, 姓カナ, 名カナ, 資格ＣＤ, 地域ＣＤ, 従事開始年月日) "
              "values (1, 3, 'X003', '中村', '愛', 'ナカムラ', 'アイ', 3, 2, to_date('2024/04/30'))",
              "insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名, 姓カナ, 名カナ, 資格ＣＤ, 地域ＣＤ, 従事終了年月日) "
              "values (1, 4, 'H004', '山田', '太郎', 'ヤマダ', 'タロウ', 1, 2, to_date('2024/04/01'))",
              "insert into HELPER.Hヘルパー (運用グループＣＤ, ヘルパーＣＤ, ヘルパーＩＤ, 姓, 名, 姓カナ, 名カナ) "
              "values (2, 1, 'H001', '他', '組', 'タナカ', 'ホカ')"});
        // Visits of April 10: helper 1 planned 09:00-10:00, helper 3 planned 23:00-01:00,
        // helper 2 planned 23:00-23:30, helper 4 planned 12:00-13:00 but done 13:00-14:00.
        addVisit(1, 1, "1", 900, 1000, 0, 0);
        // Times are hour and minute digits in one number, and an end below the start means the
        // visit runs into the next day: 2300 to 100 ends at 01:00 on April 11.
        addVisit(2, 3, "1", 2300, 100, 0, 0);
        // Ends at 23:30, exactly where the case asking for 23:30 to 23:45 begins, so helper 2 must
        // still be free there while helper 3 is not.
        addVisit(3, 2, "1", 2300, 2330, 0, 0);
        // The planned and performed times touch but do not overlap, so a request inside 13:00 to
        // 14:00 shows which side the search looked at.
        addVisit(4, 4, "2", 1200, 1300, 1300, 1400);
        // A visit of helper 1 on another day and one of group 2's helper 2 never count.
        addVisit(5, 1, "1", 1000, 1100, 0, 0, "2024/04/11");
        // Hangs helper 2 of group 2 on the 09:00 visit. If the search matched the helper code
        // without the group, helper 2 of group 1 would wrongly be busy at 09:30.
        exec({"insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, ヘルパーＣＤ, 運用グループＣＤ) "
              "values (101, '0000001********', to_date('2024/04/10'), 1, '1', 2, 2)"});
        // Compatibility with recipient 1: helper 1 code 1, helper 3 code 2.
        exec({"insert into HELPER.M利用者ヘルパー相性 (ＩＤ番号, 運用グループＣＤ, ヘルパーＣＤ, 相性ＣＤ) values ('0000001********', 1, 1, 1)",
              "insert into HELPER.M利用者ヘルパー相性 (ＩＤ番号, 運用グループＣＤ, ヘルパーＣＤ, 相性ＣＤ) values ('0000001********', 1, 3, 2)",
              "insert into HELPER.M利用者ヘルパー相性 (ＩＤ番号, 運用グループＣＤ, ヘルパーＣＤ, 相性ＣＤ) values ('0000002********', 1, 2, 1)"});
    }

    // A visit row and its helper row on the side of the status ("1" plan, "2" done: both).
    void addVisit(int seq, int helper, const char* status, int from, int to, int fromJ, int toJ,
                  const char* date = "2024/04/10")
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況, 開始時間, 終了時間, "
                                     "実施開始時間, 実施終了時間) values (101, '0000001********', to_date(:d), :seq, :st, :f, :t, :fj, :tj)"));
        insert.parameter(QStringLiteral("d")).setText(QString::fromLatin1(date));
        insert.parameter(QStringLiteral("seq")).setInteger(seq);
        insert.parameter(QStringLiteral("st")).setText(QString::fromLatin1(status));
        insert.parameter(QStringLiteral("f")).setInteger(from);
        insert.parameter(QStringLiteral("t")).setInteger(to);
        // A start of 0 stands for no performed time and stores both ends as null, so this helper
        // cannot set up a performed visit that starts at midnight.
        if (fromJ == 0) {
            insert.parameter(QStringLiteral("fj")).setNull();
            insert.parameter(QStringLiteral("tj")).setNull();
        } else {
            insert.parameter(QStringLiteral("fj")).setInteger(fromJ);
            insert.parameter(QStringLiteral("tj")).setInteger(toJ);
        }
        insert.execute();
        // The plan row is written for every visit, the performed row just for status "2". Visits 1
        // to 3 therefore leave their helpers free on the performed side.
        for (const char* side : {"1", "2"}) {
            if (QLatin1String(side) == QLatin1String("2") && QLatin1String(status) != QLatin1String("2"))
                continue;
            db::Query line(database());
            line.setSql(QStringLiteral("insert into HELPER.G月間ＳＣＨ担当者 (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, データ区分, ヘルパーＣＤ, 運用グループＣＤ) "
                                       "values (101, '0000001********', to_date(:d), :seq, :side, :h, 1)"));
            line.parameter(QStringLiteral("d")).setText(QString::fromLatin1(date));
            line.parameter(QStringLiteral("seq")).setInteger(seq);
            line.parameter(QStringLiteral("side")).setText(QString::fromLatin1(side));
            line.parameter(QStringLiteral("h")).setInteger(helper);
            line.execute();
        }
    }

    // The view borrows the fixture's query, so it must not be used after the fixture is gone. The
    // month set here is the one the engagement condition is measured against.
    std::unique_ptr<TZPHelperListView> newSearch()
    {
        auto view = std::make_unique<TZPHelperListView>();
        view->SetQuery(query.get());
        view->CUnyoGroupCD()->SetNumber(kGroup);
        view->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 4, 1));
        return view;
    }

    // Keeps the order of the result, so comparing with a vector checks sorting as well as content.
    // The group is not part of the answer.
    static std::vector<int> codes(const TZPHelperListView& view)
    {
        std::vector<int> result;
        for (int i = 0; i < view.HelperList()->Count(); ++i)
            result.push_back(view.Helper(i)->HelperCD()->Number());
        return result;
    }
};

// The availability condition: on the date, the time from..to on the side.
std::function<void(TZPHelperCondition&)> freeAt(const char* from, const char* to, const char* side = "1",
                                                 int dayOfMonth = 10)
{
    // The returned function holds the two times and the side as pointers, which is fine for the
    // string literals passed in the table but not for a temporary buffer.
    return [=](TZPHelperCondition& c) {
        c.CAkiJikanSiteiUmu()->SetValue(true);
        c.CAkiDate()->SetDate(day(2024, 4, dayOfMonth));
        c.CAkiJikan()->FrTime()->SetTime(QString::fromLatin1(from));
        c.CAkiJikan()->ToTime()->SetTime(QString::fromLatin1(to));
        c.CDataKbn()->SetText(QString::fromLatin1(side));
    };
}

TEST_P(HelperSearch, TableOfConditionsAndAnswers)
{
    struct Case {
        const char* label;
        std::function<void(TZPHelperCondition&)> set;
        std::vector<int> expected;  // in helper-ID order
    };
    // Builds a setter for one text condition from a pointer to its getter, so a plain text case
    // fits on one line of the table.
    const auto text = [](TZXText* (TZPHelperCondition::*member)() const, const char* value) {
        return [=](TZPHelperCondition& c) { (c.*member)()->SetText(QString::fromUtf8(value)); };
    };
    // Without a display order the result follows the helper ID: H001, H002, H004, X003 gives 1, 2,
    // 4, 3. The reading case "タナカヨ" finds helper 1 although the stored family reading ends in a
    // space, so the search must join both names without it. Helper 4 leaves on April 1 and helper
    // 3 starts on April 30, and both count as engaged in April. Busy times exclude their end
    // points, so a request that merely touches a visit leaves the helper free.
    const Case cases[] = {
        {"no condition", [](TZPHelperCondition&) {}, {1, 2, 4, 3}},
        {"reading", text(&TZPHelperCondition::CKana, "タナ"), {1, 2}},
        {"reading into the given name", text(&TZPHelperCondition::CKana, "タナカヨ"), {1}},
        {"given name alone", text(&TZPHelperCondition::CKana, "ヨウコ"), {}},
        {"helper ID", text(&TZPHelperCondition::CHelperID, "H00"), {1, 2, 4}},
        {"qualification", text(&TZPHelperCondition::CSikakuCD, "3"), {1, 3}},
        {"area", text(&TZPHelperCondition::CTikiCD, "2"), {4, 3}},
        {"code not a number", text(&TZPHelperCondition::CSikakuCD, "x"), {}},
        {"engaged in April", [](TZPHelperCondition& c) { c.CJyujiKikanUmu()->SetValue(true); }, {1, 4, 3}},
        {"busy 09:30-11:00", freeAt("0930", "1100"), {2, 4, 3}},
        {"touching 10:00-11:00", freeAt("1000", "1100"), {1, 2, 4, 3}},
        {"touching 08:00-09:00", freeAt("0800", "0900"), {1, 2, 4, 3}},
        {"past midnight, before it", freeAt("2330", "2345"), {1, 2, 4}},
        {"past midnight, after it on the same date", freeAt("0030", "0045"), {1, 2, 4, 3}},
        {"a request past midnight", freeAt("2200", "0200"), {1, 4}},
        {"another day", freeAt("0930", "1100", "1", 11), {2, 4, 3}},
        {"plan side of a done visit", freeAt("1330", "1345", "1"), {1, 2, 4, 3}},
        {"actual side of a done visit", freeAt("1330", "1345", "2"), {1, 2, 3}},
        {"compatible", [](TZPHelperCondition& c) {
             // Helper 2 has code 1 too, but with recipient 2, so this case would return two
             // helpers if the recipient were ignored.
             c.CRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
             c.CAisyouCD()->SetText(QStringLiteral("1"));
             c.CAisyouJoken()->SetText(QStringLiteral("1"));
         }, {1}},
        {"not compatible", [](TZPHelperCondition& c) {
             c.CRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
             c.CAisyouCD()->SetText(QStringLiteral("1"));
             // With "0" the matching helper is removed and the others stay: helper 3, whose code
             // is 2, and helpers 2 and 4, who have no entry for this recipient.
             c.CAisyouJoken()->SetText(QStringLiteral("0"));
         }, {2, 4, 3}},
        {"compatible without a recipient", [](TZPHelperCondition& c) {
             // A code without a recipient matches nobody, rather than dropping the condition.
             c.CAisyouCD()->SetText(QStringLiteral("1"));
             c.CAisyouJoken()->SetText(QStringLiteral("1"));
         }, {}},
        {"left out", [](TZPHelperCondition& c) { c.CJogaiHelperList()->SetStrings({QStringLiteral("4"), QStringLiteral("1")}); }, {2, 3}},
        {"left out with leading zeros", [](TZPHelperCondition& c) { c.CJogaiHelperList()->Add(QStringLiteral("004")); }, {1, 2, 4, 3}},
        {"engaged and free", [](TZPHelperCondition& c) {
             // The expected list is the overlap of two earlier cases: 1, 4, 3 engaged and 1, 2, 4
             // free at 23:30.
             c.CJyujiKikanUmu()->SetValue(true);
             freeAt("2330", "2345")(c);
         }, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new view for each case keeps conditions from carrying over into the next.
        auto view = newSearch();
        c.set(*view->CHelperCondition());
        // Loading has to succeed even when nobody matches; an empty answer is a result, not a
        // failure.
        ASSERT_TRUE(view->LoadFromDB());
        EXPECT_EQ(codes(*view), c.expected);
    }
}

TEST_P(HelperSearch, OrderMasterDataAndWageNames)
{
    // Helper 1's later wage line is inserted before the earlier one, so a search that simply took
    // the last row inserted would give 初級 and fail.
    exec({"insert into HELPER.T賃金情報管理 (運用グループＣＤ, 賃金単価表ＣＤ, 賃金単価表名) values (1, 1, '標準')",
          "insert into HELPER.T賃金単価種別 (運用グループＣＤ, 賃金単価表ＣＤ, 賃金単価種別ＣＤ, 賃金単価種別名) values (1, 1, 1, '初級')",
          "insert into HELPER.T賃金単価種別 (運用グループＣＤ, 賃金単価表ＣＤ, 賃金単価種別ＣＤ, 賃金単価種別名) values (1, 1, 2, '中級')",
          "insert into HELPER.Hヘルパ賃金単種履歴 (運用グループＣＤ, ヘルパーＣＤ, SEQNO, 適用開始日, 適用終了日, 賃金単価表ＣＤ, 賃金単価種別ＣＤ) "
          "values (1, 1, 2, to_date('2024/01/01'), null, 1, 2)",
          "insert into HELPER.Hヘルパ賃金単種履歴 (運用グループＣＤ, ヘルパーＣＤ, SEQNO, 適用開始日, 適用終了日, 賃金単価表ＣＤ, 賃金単価種別ＣＤ) "
          "values (1, 1, 1, to_date('2023/01/01'), null, 1, 1)",
          "insert into HELPER.Hヘルパ賃金単種履歴 (運用グループＣＤ, ヘルパーＣＤ, SEQNO, 適用開始日, 適用終了日, 賃金単価表ＣＤ, 賃金単価種別ＣＤ) "
          "values (1, 3, 1, to_date('2024/05/01'), null, 1, 1)"});
    auto view = newSearch();
    // Order "1" sorts by reading, which puts ナカムラ before ヤマダ and so swaps helpers 3 and 4 against
    // the order by ID.
    view->CHyojiJyun()->SetText(QStringLiteral("1"));
    // The wage names are those valid on this date. Both lines of helper 1 cover April 10, while
    // helper 3's line begins on May 1.
    view->CKijyunDate()->SetDate(day(2024, 4, 10));
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(codes(*view), (std::vector<int>{1, 2, 3, 4}));  // by reading
    // The pointer belongs to the current result, so it is used before the reload further down and
    // not after it.
    const TZPHelper* first = view->FindHelper(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PersonName()->Sei(), QStringLiteral("田中"));
    EXPECT_EQ(first->HelperID()->Text(), QStringLiteral("H001"));
    EXPECT_EQ(first->SikakuCD()->Text(), QStringLiteral("3"));
    EXPECT_EQ(first->KoyoKeiyakuList()->Count(), 0);  // no detail lists
    // Two lines valid on the date: the one that starts last names the kind.
    EXPECT_EQ(first->V_TinginTankaSyubetuName()->Text(), QStringLiteral("中級"));
    EXPECT_EQ(first->V_TinginTankaName()->Text(), QStringLiteral("標準"));
    EXPECT_TRUE(view->FindHelper(3)->V_TinginTankaSyubetuName()->Text().isEmpty());  // starts later
    EXPECT_EQ(view->FindHelper(9), nullptr);
    // A reload replaces the result and keeps the conditions.
    view->CHelperCondition()->CHelperID()->SetText(QStringLiteral("X"));
    // The prefix "X" fits X003 alone, so helper 3 is all that remains of the four.
    ASSERT_TRUE(view->LoadFromDB());
    EXPECT_EQ(codes(*view), (std::vector<int>{3}));
}

// The TEST_P bodies above run through this instantiation, once for each engine it supplies.
INSTANTIATE_TEST_SUITE_P(Engines, HelperSearch, db::testing::testEngines(), db::testing::engineTestName);

// Condition "1" keeps a helper who has an entry with the given code, and "0" keeps one who has
// not. With helper 5 on code 1, asking for code 2 under "1" fails, while a blank condition lets
// the helper through whatever the code.
TEST(CompatibilityTest, ConditionDecidesWhetherAnEntryKeepsOrRemoves)
{
    TZPAisyouListView list;
    auto* entry = zx::zx_cast<TZPAisyou>(list.AisyouList()->ZXAdd());
    entry->RiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
    entry->HelperCD()->SetText(QStringLiteral("5"));
    entry->AisyouCD()->SetText(QStringLiteral("1"));
    // The entry was given the short ID, but the test is asked with the padded form used in the
    // tables, so a match also shows that the two forms agree.
    const QString stored = QStringLiteral("0000001********");
    struct Case {
        const char* helper;
        const char* aisyou;
        const char* joken;
        bool answer;
    };
    const Case cases[] = {
        {"5", "1", "1", true}, {"5", "1", "0", false}, {"6", "1", "1", false},
        {"6", "1", "0", true}, {"5", "2", "1", false}, {"5", "2", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Test(QString::fromLatin1(c.helper), stored, QString::fromLatin1(c.aisyou), QString::fromLatin1(c.joken)),
                  c.answer)
            << c.helper << " " << c.aisyou << " " << c.joken;
}

} // namespace
