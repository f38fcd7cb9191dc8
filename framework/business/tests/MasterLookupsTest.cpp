// The master questions that go to the database on the caller's query, on hand-made tables.

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Fixture for the lookup tests, run once for each engine the instantiation at the end hands in. A
// test creates just the tables its lookup is meant to read, so a lookup that reads any other table
// fails on it. The lookups all share one query, and a database error either lands in the recorded
// messages or reaches the test as an exception.
class MasterLookups : public db::testing::EngineTest {
protected:
    // The base opens the database and may skip the test. A skip returns only from the base
    // function, so control comes back here and has to stop before database() is asked for.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        query.setDatabase(&database());
    }

    // Each statement runs on a query of its own, so the shared `query` carries no SQL text or
    // state from the table setup into the lookup under test.
    void run(const QString& statement)
    {
        db::Query change(database());
        change.setSql(statement);
        change.execute();
    }

    // It has no database until SetUp, because the database exists only once the base has been set
    // up.
    db::Query query;
    ui::ScriptedMessageService messages;
    // Declared after `messages` on purpose: members are destroyed in reverse order, so the guard
    // lets go of the service before the service itself goes away.
    ui::ScopedMessageService guard{messages};
};

TEST_P(MasterLookups, PublicExpenseOfTheFourThousandGroupNeedsNoQuery)
{
    // No tables at all: a query would fail and show a message.
    EXPECT_TRUE(IsKohiTaisyoService(query, 4011, QString(), QStringLiteral("12"), -1, rtl::encodeDate(2024, 6, 1)));
    // Only the law number differs from the call above, 10 instead of 12, so for resource 4011 the
    // law number decides the answer.
    EXPECT_FALSE(IsKohiTaisyoService(query, 4011, QString(), QStringLiteral("10"), -1, rtl::encodeDate(2024, 6, 1)));
    EXPECT_TRUE(messages.messages().empty());
}

// The law number leads to the expense's code in the master (81 gives 1), and that code with the
// resource, the condition and the date selects a row of covered services. One call matches in
// everything; the three after it change one input each, and each of those must turn the answer to
// false.
TEST_P(MasterLookups, PublicExpenseCoversAServiceWhoseConditionMatches)
{
    run(QStringLiteral("create table BASIC.公費対象サービス種類 (公費負担医療等ＣＤ number(5), 社会資源ＣＤ number(5),"
                       " 施設等区分ＣＤ number(5), 適用開始日 date, 適用終了日 date, 付帯条件 varchar2(20))"));
    run(QStringLiteral("create table BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ number(5), 適用開始日 date,"
                       " 適用終了日 date, 法別番号 varchar2(2))"));
    // The null end date leaves the row open, so a row from April 2000 still holds in June 2024.
    // The one-argument to_date leaves the date format to the session, which is why the literals
    // keep to year/month/day throughout.
    run(QStringLiteral("insert into BASIC.公費負担医療等マスタ values (1, to_date('2000/04/01'), null, '81')"));
    // The facility class of the row is -1 while the calls ask with 3, so a match shows that -1 in
    // the row stands for any class.
    run(QStringLiteral("insert into BASIC.公費対象サービス種類 values (1, 110, -1, to_date('2000/04/01'), null, 'A')"));
    const rtl::TDateTime june = rtl::encodeDate(2024, 6, 1);
    EXPECT_TRUE(IsKohiTaisyoService(query, 110, QStringLiteral("A"), QStringLiteral("81"), 3, june));
    EXPECT_FALSE(IsKohiTaisyoService(query, 110, QStringLiteral("B"), QStringLiteral("81"), 3, june));
    EXPECT_FALSE(IsKohiTaisyoService(query, 110, QStringLiteral("A"), QStringLiteral("12"), 3, june));
    EXPECT_FALSE(IsKohiTaisyoService(query, 300, QStringLiteral("A"), QStringLiteral("81"), 3, june));
    EXPECT_TRUE(messages.messages().empty());
}

// One row holds both unit room amounts, and the date asked for picks the column: up to March 2012
// ユニット型個室, from April 2012 ユ個室201204. The row is valid for both dates, so only the choice of
// column can make the results differ.
TEST_P(MasterLookups, SpecialResidentLimitsReadTheUnitRoomOfTheRevision)
{
    run(QStringLiteral("create table BASIC.特入介護サービス費等 (ＩＤ番号 varchar2(15), 適用年月日 date, 有効期限 date,"
                       " 食費負担限度額 number(10), ユニット型個室 number(10), ユ個室201204 number(10),"
                       " ユニット型準個室 number(10), 従来型個室福祉 number(10), 従来型個室医療 number(10), 多床室 number(10))"));
    // The two unit room amounts differ, 820 and 880, so that the value read tells which column it
    // came from. The row ends on 2012/07/31.
    run(QStringLiteral("insert into BASIC.特入介護サービス費等 values ('0000003********', to_date('2011/08/01'),"
                       " to_date('2012/07/31'), 390, 820, 880, 490, 420, 490, 320)"));
    TTokunyuGendogaku march;
    ASSERT_TRUE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 3, 15), march));
    EXPECT_EQ(march.Syokuhi, 390);
    EXPECT_EQ(march.UnitKositu, 820);
    EXPECT_EQ(march.Tasyositu, 320);
    TTokunyuGendogaku april;
    // 15 April lies in the same row as 15 March, yet gives 880 instead of 820.
    ASSERT_TRUE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 4, 15), april));
    EXPECT_EQ(april.UnitKositu, 880);
    TTokunyuGendogaku expired;
    // 1 August is the day after the row's last day, so nothing is found: the answer is false and
    // the amounts are 0, with no message, since an empty result is not an error.
    EXPECT_FALSE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 8, 1), expired));
    EXPECT_EQ(expired.Syokuhi, 0);
    EXPECT_TRUE(messages.messages().empty());
}

// No table is created here, so each lookup fails with Oracle's "table or view does not exist".
// These lookups don't pass the error on: they show one message and return their fallback, false
// with zero amounts or an empty string.
TEST_P(MasterLookups, ADatabaseErrorIsShownWithTheTableAndGivesTheFallback)
{
    TTokunyuGendogaku amounts;
    // A value other than the default, to prove that a failed read also resets the output and
    // doesn't leave the caller with old amounts.
    amounts.Syokuhi = 5;
    EXPECT_FALSE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 4, 15), amounts));
    EXPECT_EQ(amounts.Syokuhi, 0);
    // Asserted rather than expected, because the lines below read the last message and need one to
    // be there.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("特入介護サービス費等")));
    // A second lookup fails on its own account and adds its own message, which makes two.
    EXPECT_TRUE(LoadServiceBunruiKbn(query, 110).isEmpty());
    EXPECT_EQ(messages.messages().size(), 2u);
}

// A public expense (law 12) excludes the service kind 11 item 1111 for the insurer 131016 from
// June 2024, and every item of kind 13 for any insurer (-1); the municipality 3 has that
// insurer, the municipality 4 none.
TEST_P(MasterLookups, PublicExpenseExclusionOfAServiceCode)
{
    // The exclusion is stored by insurer number but asked for by municipality, so this table has
    // to translate one into the other.
    run(QStringLiteral("create table BASIC.市町村マスタ (市町村ＣＤ number(6), 保険者番号 number(8))"));
    run(QStringLiteral("create table BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ number(5), 適用開始日 date,"
                       " 適用終了日 date, 法別番号 varchar2(2))"));
    run(QStringLiteral("create table BASIC.公費対象外コード (公費負担医療等ＣＤ number(5), サービス種類コード varchar2(2),"
                       " サービス項目コード varchar2(4), 保険者番号 number(8), 適用開始日 date, 適用終了日 date)"));
    run(QStringLiteral("insert into BASIC.市町村マスタ values (3, 131016)"));
    // A municipality that exists but has no insurer number: it can't match a row for a given
    // insurer, only one for any insurer.
    run(QStringLiteral("insert into BASIC.市町村マスタ values (4, null)"));
    run(QStringLiteral("insert into BASIC.公費負担医療等マスタ values (1, to_date('2000/04/01'), null, '12')"));
    run(QStringLiteral("insert into BASIC.公費対象外コード values (1, '11', '1111', 131016, to_date('2024/06/01'), null)"));
    // Two wildcards in one row: the item '****' fits any item of kind 13, and the insurer -1 fits
    // any insurer, also an unknown one.
    run(QStringLiteral("insert into BASIC.公費対象外コード values (1, '13', '****', -1, to_date('2000/04/01'), null)"));
    // The code asked for is the kind followed by the item, so 111111 is kind 11, item 1111. In the
    // order of the cases: a match, May before the row's start in June, another item (1211), no
    // insurer number, no such municipality, another law. The last two match the wildcard row:
    // municipality 4 has no number and 9 has no row, yet 131234 is excluded for both.
    const struct {
        const char* law;
        const char* code;
        int sichoson;
        int month;
        bool excluded;
    } cases[] = {{"12", "111111", 3, 6, true},  {"12", "111111", 3, 5, false}, {"12", "111211", 3, 6, false},
                 {"12", "111111", 4, 6, false}, {"12", "111111", 9, 6, false}, {"81", "111111", 3, 6, false},
                 {"12", "131234", 4, 6, true},  {"12", "131234", 9, 5, true}};
    // Each case is asked for the first day of its month, so month 6 is exactly the start date
    // 2024/06/01, which counts as covered. The streamed values name the failing case, and EXPECT
    // lets the remaining cases run.
    for (const auto& c : cases)
        EXPECT_EQ(IsKohiTaisyogai(query, QString::fromLatin1(c.law), QString::fromLatin1(c.code), c.sichoson,
                                  rtl::encodeDate(2024, c.month, 1)),
                  c.excluded)
            << c.law << " " << c.code << " " << c.sichoson << " " << c.month;
    EXPECT_TRUE(messages.messages().empty());
}

// A failed read of the exclusion is no "not excluded": its error reaches the caller.
TEST_P(MasterLookups, AFailedExclusionReadRaisesItsError)
{
    // With no tables the read has to fail. Unlike the lookups that show a message and fall back,
    // this one throws, because a plain false would look the same as a real "not excluded".
    EXPECT_THROW(IsKohiTaisyogai(query, QStringLiteral("12"), QStringLiteral("111111"), 3, rtl::encodeDate(2024, 6, 1)),
                 db::EngineError);
}

// Adds one person with stays at two care-planning agencies. A lookup goes from the stay to the
// agency and from there to the office: 103 belongs to office 1 with resource 600, 203 to office 2
// with resource 1600. The two differ in agency, resource and office, so any output shows which
// stay was chosen.
class CarePlanMaker : public MasterLookups {
protected:
    void SetUp() override
    {
        // The base has to come first, since run() needs the open database. The skip is checked
        // again because the base's own return ends only the base function.
        MasterLookups::SetUp();
        if (IsSkipped())
            return;
        run(QStringLiteral("create table BASIC.利用履歴 (ＩＤ番号 varchar2(15), サービス機関ＣＤ number(10), 開始年月日 date,"
                           " 終了年月日 date)"));
        run(QStringLiteral("create table BASIC.サービス機関 (サービス機関ＣＤ number(10), 事業所ＣＤ number(10),"
                           " 社会資源ＣＤ number(5))"));
        run(QStringLiteral("create table BASIC.事業所マスタ (事業所ＣＤ number(10), 事業所番号 varchar2(10))"));
        run(QStringLiteral("insert into BASIC.事業所マスタ values (1, '1370100011')"));
        run(QStringLiteral("insert into BASIC.事業所マスタ values (2, '1370100029')"));
        run(QStringLiteral("insert into BASIC.サービス機関 values (103, 1, 600)"));
        run(QStringLiteral("insert into BASIC.サービス機関 values (203, 2, 1600)"));
        // The stored id is the seven-digit number followed by eight asterisks, while the care plan
        // lookups are asked with the seven digits alone, so they must match the two forms
        // themselves.
        run(QStringLiteral("insert into BASIC.利用履歴 values ('0000001********', 103, to_date('2005/01/01'), to_date('2005/12/31'))"));
        // This stay is open, while the one at 103 ends on 2005/12/31. In March 2005 both are in
        // force; from January 2006 only this one is.
        run(QStringLiteral("insert into BASIC.利用履歴 values ('0000001********', 203, to_date('2005/01/01'), null)"));
    }
};

TEST_P(CarePlanMaker, BeforeApril2006OnlyTheCareResourceCounts)
{
    // The record carries the question in and the answer out: an office set in JigyosyoCD before
    // the call narrows the search, and the call overwrites it with the office found. Left at its
    // default, it asks for any office.
    TKeikakuSakuseisya march2005;
    ASSERT_TRUE(LoadKeikakuSakuseisya(query, 200503, QStringLiteral("0000001"), false, march2005));
    EXPECT_EQ(march2005.SigenCD, 600);
    EXPECT_EQ(march2005.Kind, 1);
    EXPECT_EQ(march2005.JigyosyoCD, 1);
    EXPECT_EQ(march2005.JigyosyoNo, QStringLiteral("1370100011"));

    // From April 2006 the preventive plan (1600) is also a care plan, and goes first.
    TKeikakuSakuseisya april2006;
    // By April 2006 the stay at 103 has ended, so 203 is the only one in force. Which of the two
    // goes first when both run is settled by a case of the test further down.
    ASSERT_TRUE(LoadKeikakuSakuseisya(query, 200604, QStringLiteral("0000001"), false, april2006));
    EXPECT_EQ(april2006.SigenCD, 1600);
    EXPECT_EQ(april2006.Kind, 3);
    EXPECT_EQ(april2006.JigyosyoCD, 2);

    // An office condition that finds nothing falls back to any office.
    TKeikakuSakuseisya narrowed;
    // No stay belongs to office 9. The second search drops the condition and finds office 1, which
    // replaces the 9 in the record.
    narrowed.JigyosyoCD = 9;
    ASSERT_TRUE(LoadKeikakuSakuseisya(query, 200503, QStringLiteral("0000001"), false, narrowed));
    EXPECT_EQ(narrowed.JigyosyoCD, 1);

    // A person without any stay is not an error: the call still returns true, and the -1 in the
    // resource and the office says that nobody was found. Callers have to look at the fields, not
    // only at the result.
    TKeikakuSakuseisya nobody;
    ASSERT_TRUE(LoadKeikakuSakuseisya(query, 200503, QStringLiteral("0000009"), false, nobody));
    EXPECT_EQ(nobody.SigenCD, -1);
    EXPECT_EQ(nobody.JigyosyoCD, -1);
}

// A run chooses the plan maker among the month's stays it read: the same outputs as the
// lookup's statements, whatever the stays, the month and the office asked for.
TEST_P(CarePlanMaker, TheChoiceAmongTheStaysReadIsTheLookupsAnswer)
{
    // 104 a second care-planning agency of office 1, 235 an own-plan service of office 2, 303
    // an agency of an office without a master row.
    run(QStringLiteral("insert into BASIC.サービス機関 values (104, 1, 600)"));
    // Resource 2350 together with office 2, which also runs 203, lets a case tell the two
    // resources of one office apart.
    run(QStringLiteral("insert into BASIC.サービス機関 values (235, 2, 2350)"));
    run(QStringLiteral("insert into BASIC.サービス機関 values (303, 3, 600)"));
    struct Institution {
        int sigenCD;
        int office;
        const char* number;  // of the office master; none: no master row
    };
    // Repeats in memory what the agency and office tables hold, because the choice gets these
    // values from its caller while the lookup reads them from the tables. A row added to one side
    // has to be added to the other, or the two answers stop being comparable.
    const std::map<int, Institution> institutions = {{103, {600, 1, "1370100011"}},
                                                     {104, {600, 1, "1370100011"}},
                                                     {203, {1600, 2, "1370100029"}},
                                                     {235, {2350, 2, "1370100029"}},
                                                     {303, {600, 3, nullptr}}};
    struct Stay {
        int kikanCD;
        const char* start;
        const char* end;  // none: goes on
    };
    // The month is written as year and month, 200701 for January 2007. An office of 0 asks for no
    // particular office.
    struct Case {
        const char* name;
        int month;
        int office;
        std::vector<Stay> stays;
    };
    // There are no expected answers in the table: the lookup's result on the same stays is the
    // yardstick, and the names only describe the situation. In the first case 103 and 104 share
    // resource 600 and office 1 and differ only in their start. In the second, 104 ends on 20
    // January and so covers only part of the month asked for.
    const Case cases[] = {
        {"the later start of one resource", 200701, 0, {{103, "2006/10/01", nullptr}, {104, "2006/12/05", nullptr}}},
        {"a stay ending before the month's end", 200701, 0, {{103, "2006/10/01", nullptr}, {104, "2006/12/05", "2007/01/20"}}},
        {"a stay starting after the month", 200701, 0, {{103, "2006/10/01", nullptr}, {104, "2007/02/01", nullptr}}},
        {"the preventive plan from 2006-04", 200701, 0, {{103, "2005/01/01", nullptr}, {203, "2005/01/01", nullptr}}},
        {"only the care plan before 2006-04", 200503, 0, {{103, "2005/01/01", nullptr}, {203, "2005/01/01", nullptr}}},
        {"the office asked for", 200701, 1, {{103, "2005/01/01", nullptr}, {203, "2005/01/01", nullptr}}},
        {"any office when the one asked for has none", 200701, 2, {{103, "2005/01/01", nullptr}}},
        {"the own-plan service without a planner from 2006-04", 200701, 1, {{235, "2006/01/01", nullptr}}},
        {"no own-plan service before 2006-04", 200503, 0, {{235, "2005/01/01", nullptr}}},
        {"an office without a master row", 200701, 0, {{303, "2006/01/01", nullptr}}},
        {"no stay", 200701, 1, {}},
    };
    // Splits the text at the slashes, "2006/12/05" into 2006, 12 and 5. It needs three parts and
    // can't take the null of an open end, so callers check for that first.
    const auto date = [](const char* text) {
        const QStringList parts = QString::fromUtf8(text).split(u'/');
        return rtl::encodeDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both the stays from SetUp and those of the previous case, so that the lookup sees
        // exactly the stays of this case.
        run(QStringLiteral("delete from BASIC.利用履歴"));
        std::vector<TKeikakuStay> stays;
        for (const Stay& stay : c.stays) {
            // The end is put together completely before it goes in as the third argument, either
            // as a finished to_date call or as the bare word null. Quoting it here would turn null
            // into text.
            run(QStringLiteral("insert into BASIC.利用履歴 values ('0000002********', %1, to_date('%2'), %3)")
                    .arg(stay.kikanCD)
                    .arg(QString::fromUtf8(stay.start))
                    .arg(stay.end ? QStringLiteral("to_date('%1')").arg(QString::fromUtf8(stay.end)) : QStringLiteral("null")));
            // at() throws for an agency missing from the map, so a mistyped case fails instead of
            // running on an empty entry.
            const Institution& institution = institutions.at(stay.kikanCD);
            // The stay is already in the history table by now, so the lookup sees the stay at 303
            // and the choice doesn't. Both still have to give the same answer, which means the
            // lookup must drop an office without a master row by itself.
            if (institution.number == nullptr)
                continue;  // the caller hands over stays whose office has a master row
            // An open stay is handed over as an empty optional, the counterpart of the null end
            // date in the table.
            stays.push_back({stay.kikanCD, institution.sigenCD, institution.office, QString::fromUtf8(institution.number),
                             date(stay.start), stay.end ? std::optional<rtl::TDateTime>(date(stay.end)) : std::nullopt});
        }
        TKeikakuSakuseisya looked;
        // Both records start with the same office asked for, because the call overwrites that
        // field with its answer.
        looked.JigyosyoCD = c.office;
        // Asserted, since after a failed read there would be no answer to measure the choice
        // against.
        ASSERT_TRUE(LoadKeikakuSakuseisya(query, c.month, QStringLiteral("0000002"), false, looked));
        TKeikakuSakuseisya chosen;
        chosen.JigyosyoCD = c.office;
        SelectKeikakuSakuseisya(stays, c.month, chosen);
        EXPECT_EQ(chosen.JigyosyoCD, looked.JigyosyoCD);
        EXPECT_EQ(chosen.JigyosyoNo, looked.JigyosyoNo);
        EXPECT_EQ(chosen.SigenCD, looked.SigenCD);
        EXPECT_EQ(chosen.Kind, looked.Kind);
    }
}

// Office 2 has the open stay at 203, which gives its resource 1600. Office 1 had only the stay at
// 103, which ended in 2005, so in January 2007 it gives -1. Here the office is a firm condition:
// there is no falling back to another one.
TEST_P(CarePlanMaker, TheCarePlanningResourceOfTheOffice)
{
    EXPECT_EQ(LoadSienSigenCD(query, 200701, QStringLiteral("0000001"), 2), 1600);
    EXPECT_EQ(LoadSienSigenCD(query, 200701, QStringLiteral("0000001"), 1), -1);
}

// The question is whether all kinds of the summary are municipal, and with no rows at all that
// would hold trivially. The answer has to be false instead, and without a message, since the table
// exists and the read succeeds.
TEST_P(MasterLookups, ClaimsWithoutSummaryRowsAreNotAllMunicipal)
{
    run(QStringLiteral("create table RECEIPT.集計情報 (請求年月 number(6), サービス提供年月 number(6), 事業所ＣＤ number(10),"
                       " ＩＤ番号 varchar2(15), 様式ＣＤ number(5), 被保険者番号 varchar2(10), 市町村ＣＤ number(6),"
                       " サービス種類コード varchar2(2))"));
    const TMasterInfo master;
    EXPECT_FALSE(IsAllJitaiKanriService(query, master, 202407, 202406, 1, QStringLiteral("0000001"), 1,
                                        QStringLiteral("0000012345"), 1));
    EXPECT_TRUE(messages.messages().empty());
}

// Every kind of the summary managed by the municipality is all municipal; a read that fails
// is told and answers false, as an answer of nothing found would: the form then prints the
// rate it has rather than leave it blank.
TEST_P(MasterLookups, AFailedMunicipalityReadIsToldAndIsNotAllMunicipal)
{
    run(QStringLiteral("create table RECEIPT.集計情報 (請求年月 number(6), サービス提供年月 number(6), 事業所ＣＤ number(10),"
                       " ＩＤ番号 varchar2(15), 様式ＣＤ number(5), 被保険者番号 varchar2(10), 市町村ＣＤ number(6),"
                       " サービス種類コード varchar2(2))"));
    // The row agrees with the question in months, person, office, form 23, insured number and
    // municipality. Its kind A2 is what gets looked up among the master's resources.
    run(QStringLiteral("insert into RECEIPT.集計情報 values (202407, 202406, 1, '0000001********', 23, '0000012345', 1, 'A2')"));
    TMasterInfo master;
    auto sigen = std::make_unique<TSigen>();
    sigen->SigenCD = 4011;
    sigen->ServiceSyuruiCode = QStringLiteral("A2");
    sigen->JitaiKanriKbn = QStringLiteral("2");
    // The month list borrows the pointer before the line below moves the ownership. After the move
    // `sigen` would be null, while the resource itself stays at the same address.
    master.TukiSigenList.push_back(sigen.get());
    master.SigenList.push_back(std::move(sigen));
    // One question for both calls, so the injected fault is the only thing that can change the
    // answer.
    const auto ask = [&] {
        return IsAllJitaiKanriService(query, master, 202407, 202406, 1, QStringLiteral("0000001"), 1,
                                      QStringLiteral("0000012345"), 23);
    };
    // The undisturbed read comes first: it proves that the data gives true, so the false further
    // down can come only from the failed read.
    EXPECT_TRUE(ask());
    EXPECT_TRUE(messages.messages().empty());
    {
        // The injector lives just for this block, and fired() confirms that a statement really was
        // made to fail. Without that check, a lookup that ran no statement could not be told from
        // one that handled the failure.
        db::testing::FaultInjector fault(database(), 1);
        EXPECT_FALSE(ask());
        EXPECT_TRUE(fault.fired());
    }
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00600"))) << qPrintable(messages.lastMessage().text);
    // The message has to carry the wording 利用状況, which is not the name of the table 集計情報.
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用状況")));
}

// A limit the row leaves empty (NULL) is -1, none, not a limit of 0 yen; rows older than the
// column ユ個室201204 have none there. Without a row every output is 0.
TEST_P(MasterLookups, AnEmptySpecialResidentLimitIsNone)
{
    run(QStringLiteral("create table BASIC.特入介護サービス費等 (ＩＤ番号 varchar2(15), 適用年月日 date, 有効期限 date,"
                       " 食費負担限度額 number(10), ユニット型個室 number(10), ユ個室201204 number(10),"
                       " ユニット型準個室 number(10), 従来型個室福祉 number(10), 従来型個室医療 number(10), 多床室 number(10))"));
    // The row mixes the three situations to be kept apart: an amount (390, 820, 420), a real limit
    // of 0 in 従来型個室医療, and null. The null expiry leaves it open, so March and April 2012 both find
    // it.
    run(QStringLiteral("insert into BASIC.特入介護サービス費等 values ('0000003********', to_date('2011/08/01'),"
                       " null, 390, 820, null, null, 420, 0, null)"));
    // Joins the six limits into one text, so a single comparison checks them all and a failure
    // shows the whole row.
    const auto text = [](const TTokunyuGendogaku& a) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(a.Syokuhi)
            .arg(a.UnitKositu)
            .arg(a.UnitJunKositu)
            .arg(a.JuraiFukusi)
            .arg(a.JuraiIryo)
            .arg(a.Tasyositu);
    };
    TTokunyuGendogaku march;
    ASSERT_TRUE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 3, 15), march));
    // March reads ユニット型個室 and gets 820. The empty limits turn into -1, while the stored 0 stays 0.
    EXPECT_EQ(text(march), QStringLiteral("390 820 -1 420 0 -1"));
    TTokunyuGendogaku april;
    ASSERT_TRUE(LoadTokunyuGendogaku(query, QStringLiteral("0000003********"), rtl::encodeDate(2012, 4, 15), april));
    // April reads ユ個室201204, which is null here, so the unit room has no limit. The 820 of the
    // older column is not used in its place.
    EXPECT_EQ(text(april), QStringLiteral("390 -1 -1 420 0 -1"));
    TTokunyuGendogaku none;
    // No row for this person: false and zeros throughout, so callers must go by the result and not
    // read the zeros as limits.
    EXPECT_FALSE(LoadTokunyuGendogaku(query, QStringLiteral("0000004********"), rtl::encodeDate(2012, 4, 15), none));
    EXPECT_EQ(text(none), QStringLiteral("0 0 0 0 0 0"));
    EXPECT_TRUE(messages.messages().empty());
}

// Two periods of level 4 meet at the turn of October 2019. Both ends of a period count: 30
// September still gives 19616 and 1 October already gives 19705. Level 5 has no row and gives 0,
// not an error.
TEST_P(MasterLookups, TheBenefitLimitOfTheMonth)
{
    run(QStringLiteral("create table BASIC.M区分支給限度基準額 (要介護状態区分ＣＤ number(3), 適用開始日 date, 適用終了日 date,"
                       " 区分支給限度目安 number(10))"));
    run(QStringLiteral("insert into BASIC.M区分支給限度基準額 values (4, to_date('2014/04/01'), to_date('2019/09/30'), 19616)"));
    run(QStringLiteral("insert into BASIC.M区分支給限度基準額 values (4, to_date('2019/10/01'), null, 19705)"));
    EXPECT_EQ(LoadKubunGendoMeyasu(query, 4, rtl::encodeDate(2019, 9, 30)), 19616);
    EXPECT_EQ(LoadKubunGendoMeyasu(query, 4, rtl::encodeDate(2019, 10, 1)), 19705);
    EXPECT_EQ(LoadKubunGendoMeyasu(query, 5, rtl::encodeDate(2019, 10, 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, MasterLookups, db::testing::testEngines(), db::testing::engineTestName);
// The derived fixture needs an instantiation of its own; it doesn't inherit the one of
// MasterLookups, and its tests would not run on any engine without this line.
INSTANTIATE_TEST_SUITE_P(Engines, CarePlanMaker, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
