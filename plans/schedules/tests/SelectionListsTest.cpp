/*
 * Runs the list and view classes of the schedule screens against a live database and checks which
 * entries they load and in what order. A test sets the condition members of a list, loads it
 * inside a transaction and compares the resulting codes, counts or texts; rows the demonstration
 * data lacks are inserted first with plain SQL. The lists are handed no query of their own: they
 * depend on the global gFuncParam, which the fixture points at its context before each test and
 * clears afterwards. The suite is parameterised, so every test runs once per database engine.
 */
#include "plans/schedules/SelectionLists.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "platform/testing/EngineDatabases.h"

// The selection lists of the schedule screens against the demonstration database, each
// loaded on the host context's first shared query: the organisations with their filters and
// pseudo entries, the service kinds, a recipient's standard services and the provision
// times used before; and the one set of them each module's screens share.

namespace {

using namespace schedtest;

// Adds the host context to the stored-schedule fixture. The global pointer refers to a member of
// this object, so it may be set only between SetUp and TearDown.
class SelectionLists : public StoredSchedules {
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here again before the query is used.
        StoredSchedules::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        context.clQuery1 = query.get();
        gFuncParam = &context;
    }
    void TearDown() override
    {
        // Cleared before the base teardown so that the global does not outlive the context and
        // query behind it. TearDown also runs after a skipped SetUp, where this assignment does no
        // harm.
        gFuncParam = nullptr;
        StoredSchedules::TearDown();
    }

    // Keeps the list's order, so the comparisons in the tests check the sorting as well as the
    // selection.
    QStringList codes(const TZBServiceKikanM& list) const
    {
        QStringList result;
        for (int i = 0; i < list.Count(); ++i)
            result << list.Item(i)->Code()->Text();
        return result;
    }

    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value; after a
    // failed load the codes are still returned and the caller's comparison runs too.
    QStringList load(TZBServiceKikanM& list)
    {
        EXPECT_TRUE(inTransaction([&] { return list.LoadFromDB(); }));
        return codes(list);
    }

    // Works on a statement of its own, leaving the query shared with the lists untouched.
    void execute(const QString& sql)
    {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }

    THostFuncParam context;
};

TEST_P(SelectionLists, OrganisationsWithTheirFilters)
{
    struct Case {
        const char* name;
        std::function<void(TZBServiceKikanM&)> set;
        QStringList codes;
    };
    const Case cases[] = {
        {"All", [](TZBServiceKikanM&) {}, {"101", "106", "107", "102", "103", "201", "202", "301"}},
        {"PseudoEntriesFirst",
         [](TZBServiceKikanM& l) {
             // Both flags together put three entries with negative codes ahead of the real ones;
             // the resource filter leaves 102 as the only real organisation.
             l.CAddAll()->SetValue(true);
             l.CJiTaAdd()->SetValue(true);
             l.CSigenCD()->SetText(QStringLiteral("300"));
         },
         {"-3", "-2", "-1", "102"}},
        {"Resources", [](TZBServiceKikanM& l) { l.CSigenCD()->SetText(QStringLiteral("110, 300")); }, {"101", "102", "301"}},
        // Class "4" keeps resources above 5000 only: none with the list of 150.
        {"UserClassWithAResourceBelow5000",
         [](TZBServiceKikanM& l) {
             l.CKubun()->SetText(QStringLiteral("4"));
             l.CSigenCD()->SetText(QStringLiteral("150"));
         },
         {}},
        {"OtherProviders", [](TZBServiceKikanM& l) { l.CJitaKbn()->SetText(QStringLiteral("2")); }, {"301"}},
        {"AllowedOrganisations",
         [](TZBServiceKikanM& l) {
             // The flag switches the restriction on and the string list names who passes. The
             // names are given as 202, 101 but come back as 101, 202, in the list's own order.
             // With the flag set and no names, as in the next case, nothing passes rather than
             // everything.
             l.CSyozokuSvKikanUmu()->SetValue(true);
             l.CSyozokuSvKikanList()->SetStrings({QStringLiteral("202"), QStringLiteral("101")});
         },
         {"101", "202"}},
        {"NoAllowedOrganisation", [](TZBServiceKikanM& l) { l.CSyozokuSvKikanUmu()->SetValue(true); }, {}},
        // A value that is no code takes no part in the statement.
        {"NoCodeInTheResourceList", [](TZBServiceKikanM& l) { l.CSigenCD()->SetText(QStringLiteral("110) or (1=1")); }, {}},
    };
    for (const Case& c : cases) {
        // A new list for each case, so no filter carries over from the one before.
        TZBServiceKikanM list;
        c.set(list);
        EXPECT_EQ(load(list), c.codes) << c.name;
    }
    // Empty results and the malformed resource text must not raise a message either.
    EXPECT_TRUE(messages.messages().empty());

    TZBServiceKikanM named;
    named.CNameAddCD()->SetValue(true);
    named.CSigenCD()->SetText(QStringLiteral("300"));
    load(named);
    ASSERT_EQ(named.Count(), 1);
    // The prefix is the service kind 15, not the organisation code 102.
    EXPECT_EQ(named.Item(0)->Name()->Text(), QStringLiteral("15: デモ在宅ケアセンター デイサービス"));
    EXPECT_EQ(named.Item(0)->JigyosyoCD()->Number(), 1);
    EXPECT_EQ(named.FindKikan(QStringLiteral("102")), named.Item(0));
}

// Staff of 101 (two, one of them also at 102) and the placeholder memberships 9999999 the
// installation gives every organisation (201 among them), which count for nothing.
TEST_P(SelectionLists, OrganisationsWithStaffAndTheirStaffCounts)
{
    // Makes sure the placeholder row of 201 exists; without it, the missing count expected for 201
    // below would prove nothing.
    ASSERT_EQ(db::testing::rows(database(), QStringLiteral("select count(*) from BASIC.職員所属"
                                                           " where 職員所属ＣＤ = 9999999 and サービス機関ＣＤ = 201")),
              QStringList{QStringLiteral("1")});
    // Member 12 belongs to two organisations and counts in each: 101 gets 11 and 12, so 2, and 102
    // gets 12, so 1.
    for (const char* row : {"(11, 101)", "(12, 101)", "(12, 102)"})
        execute(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values ") + QLatin1String(row));

    TZBServiceKikanM staffed;
    staffed.CSyokuinUmu()->SetValue(true);
    EXPECT_EQ(load(staffed), (QStringList{"101", "102"})) << "each once, in the list's order";

    TZBServiceKikanM counted;
    counted.CGetSyozokuSyokuinCnt()->SetValue(true);
    ASSERT_EQ(load(counted), (QStringList{"101", "106", "107", "102", "103", "201", "202", "301"}));
    const struct {
        const char* code;
        // Tells a null count from a zero: an organisation without real staff has no count at all.
        int count;  // -1: none
    } expected[] = {{"101", 2}, {"102", 1}, {"103", -1}, {"201", -1}};
    for (const auto& e : expected) {
        const TZBServiceKikan* item = counted.FindKikan(QLatin1String(e.code));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->SyokuinCnt()->IsNull() ? -1 : item->SyokuinCnt()->Number(), e.count) << e.code;
    }

    TZBServiceKikanM uncounted;
    load(uncounted);
    EXPECT_TRUE(uncounted.FindKikan(QStringLiteral("101"))->SyokuinCnt()->IsNull()) << "counted only on request";
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(SelectionLists, FamilyMembersFollowTheOrganisations)
{
    execute(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 続柄) values ('0000001********', 1, '山田 ', '太郎', '長男')"));
    TZBServiceKikanM list;
    list.CSigenCD()->SetText(QStringLiteral("110"));
    list.CRiyosyaID_ForKazoku()->SetRiyosyaID(QStringLiteral("0000001"));
    // The family member comes after the organisations and carries its 家族ＣＤ, 1, as its code.
    EXPECT_EQ(load(list), (QStringList{"101", "301", "1"}));
    const TZBServiceKikan* family = list.Item(2);
    EXPECT_EQ(family->Name()->Text(), QStringLiteral("山田 太郎（長男）"));
    // Family entries have the resource 9999, although the list was filtered by 110.
    EXPECT_EQ(family->SigenCD()->Text(), QStringLiteral("9999"));
}

TEST_P(SelectionLists, StandardServicesOfARecipient)
{
    execute(QStringLiteral("insert into HOMECARE.要介護者標準サービス values ('0000001********', 110, 101, '2', '主')"));
    execute(QStringLiteral("insert into HOMECARE.要介護者標準サービス values ('0000001********', 110, 301, '1', null)"));
    execute(QStringLiteral("insert into HOMECARE.要介護者標準サービス values ('0000001********', 300, 102, '1', null)"));
    TZKServiceSelListView view;
    view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
    ASSERT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    EXPECT_EQ(view.ServiceSelList()->Count(), 3);
    // The same view is loaded again with a filter: the row of resource 300 drops out, and a count
    // of 2 shows that the second load replaces the first three entries instead of adding to them.
    view.CSigenCD()->SetNumber(110);
    ASSERT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    ASSERT_EQ(view.ServiceSelList()->Count(), 2);
    // The order of the two entries is not assumed, so the one of organisation 101 is looked up by
    // its code.
    const TZKServiceSel* main = view.Item(0)->KikanCD()->Number() == 101 ? view.Item(0) : view.Item(1);
    EXPECT_TRUE(main->Default()->Value());
    EXPECT_EQ(main->Biko()->Text(), QStringLiteral("主"));
}

TEST_P(SelectionLists, ProvisionTimesUsedBeforeNewestFirstThenInScheduleOrder)
{
    const struct {
        const char* date;
        int from;
        int to;
    } lines[] = {
        {"2024-06-03", 900, 945},  {"2024-06-10", 900, 945}, {"2024-06-05", 1400, 1500},
        {"2024-06-07", 1800, 1830}, {"2024-05-01", 700, 730},
        {"2000-04-01", 600, 630},  // the kind's first day: not after its start
    };
    // 09:00 to 09:45 is stored on two days to show that a repeated time is listed once, ranked by
    // its latest use.
    for (const auto& line : lines) {
        execute(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                               "終了時間, サービス機関ＣＤ) values ('0000001********', to_date('%1', 'YYYY-MM-DD'), 110, 10, %2, 1, %3, 101)")
                    .arg(QString::fromLatin1(line.date))
                    .arg(line.from)
                    .arg(line.to));
    }
    TZKTeikyoTimeSelListView view;
    view.CRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
    view.CKikanCD()->SetNumber(101);
    // With a count of 2 the expected result is three times, so the number set here is not the
    // number of entries returned.
    view.CGetCnt()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    // The three newest distinct times (09:00 used last on the 10th, 18:00 on the 7th, 14:00
    // on the 5th), then in schedule order.
    QStringList times;
    for (int i = 0; i < view.TeikyoTimeSelList()->Count(); ++i)
        times << view.TeikyoTimeSelList()->Entry(i)->ZXTimeRange()->GetValueText();
    EXPECT_EQ(times, (QStringList{"0900,0945", "1400,1500", "1800,1830"}));

    // A count above what is stored returns all that qualify: the three times above and 07:00 of 1
    // May.
    view.CGetCnt()->SetNumber(9);
    ASSERT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    EXPECT_EQ(view.TeikyoTimeSelList()->Count(), 4);  // not the line on the kind's first day
}

TEST_P(SelectionLists, WithoutAHostQueryNoListLoads)
{
    gFuncParam = nullptr;
    TZBServiceKikanM organisations;
    // Asks for the pseudo entries as well, so the count of 0 below shows that a failed load does
    // not leave even those behind.
    organisations.CAddAll()->SetValue(true);
    TZKServiceSelListView services;
    TZKTeikyoTimeSelListView times;
    EXPECT_FALSE(organisations.LoadFromDB());
    EXPECT_EQ(organisations.Count(), 0);
    EXPECT_FALSE(services.LoadFromDB());
    EXPECT_FALSE(times.LoadFromDB());
}

TEST_P(SelectionLists, TheServiceKindListKeepsItsFiltersAndLoadsEmpty)
{
    TZBServiceSyuruiM kinds;
    kinds.CKubun()->SetText(QStringLiteral("1"));
    kinds.CKazoku()->SetValue(true);
    kinds.CHokenKubun()->SetText(QStringLiteral("2"));
    kinds.CAddCode()->SetValue(true);
    // An entry put in by hand before the load; it has to be gone afterwards, while the four
    // filters stay as set.
    auto* stale = zx::zx_cast<TZXCodeName>(kinds.CodeList()->ZXAdd());
    stale->Code()->SetText(QStringLiteral("11"));
    ASSERT_TRUE(inTransaction([&] { return kinds.LoadFromDB(); }));
    EXPECT_EQ(kinds.CodeList()->Count(), 0);
    EXPECT_EQ(kinds.CKubun()->Text(), QStringLiteral("1"));
    EXPECT_TRUE(kinds.CKazoku()->Value());
    EXPECT_EQ(kinds.CHokenKubun()->Text(), QStringLiteral("2"));
    EXPECT_TRUE(kinds.CAddCode()->Value());
}

TEST_P(SelectionLists, EachModuleSharesOneSetOfListsAmongItsScreens)
{
    TZXModuleObjects module;
    TZXModuleObjects other;
    TZXModuleObjects* const before = ZXSetCurrentModuleObjects(&module);
    // Declared after both module objects and therefore destroyed before them, so the previous
    // module is current again before these two go. It also covers an early return from the test.
    struct Restore {
        TZXModuleObjects* previous;
        ~Restore() { ZXSetCurrentModuleObjects(previous); }
    } restore{before};

    TZBServiceKikanShared& lists = ZBServiceKikanShared();
    EXPECT_EQ(&ZBServiceKikanShared(), &lists);
    EXPECT_NE(&lists.ServiceKikanM1, &lists.ServiceKikanM2);
    // A screen filters the first organisation list; another screen of the module reads it.
    lists.ServiceKikanM1.CSigenCD()->SetText(QStringLiteral("300"));
    // The filter was set through the first reference and takes effect through a new call, which
    // shows that the state is shared and not merely equal.
    EXPECT_EQ(load(ZBServiceKikanShared().ServiceKikanM1), QStringList{QStringLiteral("102")});
    EXPECT_EQ(ZBServiceKikanShared().ServiceKikanM1.Count(), 1);
    TZKServiceSelShared& views = ZKServiceSelShared();
    EXPECT_EQ(&ZKServiceSelShared(), &views);

    // Another module has lists of its own.
    ZXSetCurrentModuleObjects(&other);
    EXPECT_NE(&ZBServiceKikanShared(), &lists);
    EXPECT_NE(&ZKServiceSelShared(), &views);
    // One object for each of the two shared sets; the repeated calls added none, and those made
    // while the other module was current did not land here.
    EXPECT_EQ(module.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, SelectionLists, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
