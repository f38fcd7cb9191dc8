// The visit-nursing month as the claim reads it, on both engines: the plan and unplanned
// actual lines of the KANGO schema with their items and nothing else of the month, every
// statement on the lines limited to the organisations of the open key's operation project.

#include "modules/nursing/common/ZLKangoGekkanView.h"

#include "plans/schedules/tests/StoredSchedules.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

const QString kRecipient = QStringLiteral("0000001");
// Each kind of line has a table of its own and one for its items. These four hold everything the
// nursing month may read, delete or write.
const QStringList kLineTables{QStringLiteral("KANGO.月間利用計画"), QStringLiteral("KANGO.月間利用計画算定項目"),
                              QStringLiteral("KANGO.計画外実績"), QStringLiteral("KANGO.計画外実績算定項目")};
// The allocation priorities stay in the HOMECARE schema even for a month whose lines are in KANGO.
// The tests compare them before and after, because the nursing month must not touch them.
const QStringList kPriorityTables{QStringLiteral("HOMECARE.割振優先順位"), QStringLiteral("HOMECARE.割振優先順位実績")};

rtl::TDateTime june(int dayOfMonth)
{
    return rtl::encodeDate(2024, 6, dayOfMonth);
}

// The month is stored with the framework's own view and then read, saved or deleted with the
// reduced nursing view, so each test can compare the two. SetUp stores the month while the menu
// has no project; a test calls setProject() to choose the organisations that limit its statements.
class NursingMonthView : public schedtest::StoredSchedules {
protected:
    void SetUp() override
    {
        StoredSchedules::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so it is checked here
        // like a skip before anything is stored.
        if (IsSkipped() || HasFatalFailure())
            return;
        context.clMenu = &menu;
        storeMonth();
    }

    void TearDown() override
    {
        // The context points to a member of this fixture, so the pointer is taken back before the
        // base class is torn down.
        context.clMenu = nullptr;
        StoredSchedules::TearDown();
    }

    // The nursing project (group 1, project 2) with the organisation list given.
    void setProject(const QStringList& organisations)
    {
        // Each call adds another group 1. A test that calls this in a loop clears the group list
        // first, so that the lookup cannot meet an earlier project.
        auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->KikanList()->SetStrings(organisations);
    }

    // The resource and office codes are the same for both organisations, so only the ID tells
    // their lines apart. The month is given by its first day.
    static void setKey(TZXOpenKey& key, int kikan)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        key.ZXKikanID()->SetKikanID(kikan);
        key.ZXKikanID()->SetSigenCD(110);
        key.ZXKikanID()->SetJigyosyoCD(1);
        key.ZXMonthDate()->SetDate(june(1));
    }

    template <typename View>
    std::unique_ptr<View> view()
    {
        auto made = std::make_unique<View>();
        made->SetCalcUnit(unit.get());
        // The key names organisation 101, but this does not limit a load: without a project list
        // the lines of 301 are read too. Only the project's list restricts them.
        setKey(*made->ZXOpenKey(), 101);
        return made;
    }

    std::unique_ptr<TZKGekkanViewR> frameworkView()
    {
        auto made = view<TZKGekkanViewR>();
        // The framework's view has to be directed to the KANGO tables, while the nursing view
        // brings this schema name itself.
        made->SchemaName = QStringLiteral("KANGO");
        return made;
    }

    // A planned visit (status 1, its actual side stored as well) with a plan item, or an
    // unplanned actual (status 4) with an actual item, of the organisation on a June day.
    static void addLine(TZKGekkanViewR& month, int kikan, int dayOfMonth, bool unplanned)
    {
        auto* entry = zx::zx_cast<TZKGekkanTime>(month.GekkanTimeList()->ZXAdd());
        setKey(*entry->ZXOpenKey(), kikan);
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        entry->StartTimeEdaNO()->SetNumber(1);
        entry->HokenKbn()->SetText(QStringLiteral("1"));
        entry->JisiHokenKbn()->SetText(QStringLiteral("1"));
        entry->ZXTimePatternJ()->BaseDate()->SetDate(june(dayOfMonth));
        entry->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1400"));
        entry->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1445"));
        entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
        if (unplanned) {
            entry->ServiceStatus()->SetText(QStringLiteral("4"));
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), QStringLiteral("10"));
            return;
        }
        entry->ServiceStatus()->SetText(QStringLiteral("1"));
        entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0900"));
        entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("0945"));
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QStringLiteral("10"));
    }

    // June of organisations 101 and 301, each with a planned visit and an unplanned actual,
    // and the month's allocation priorities, stored through the framework's month.
    void storeMonth()
    {
        // Each line has a day of its own: 3 and 4 for the plans, 14 and 15 for the unplanned
        // actuals. organisationRows() relies on this to find the items by day.
        auto month = frameworkView();
        addLine(*month, 101, 3, false);
        addLine(*month, 301, 4, false);
        addLine(*month, 101, 14, true);
        addLine(*month, 301, 15, true);
        for (TZXList* list : {month->WarifuriYusenList(), month->WarifuriYusenJissekiList()}) {
            TZKGekkanViewR::AddYusen(*list, 101);
            TZKGekkanViewR::AddYusen(*list, 301);
        }
        // A failure here only leaves storeMonth(), so a caller in the middle of a test has to
        // check HasFatalFailure().
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
        ASSERT_EQ(count(QStringLiteral("KANGO.月間利用計画")), 2);
        ASSERT_EQ(count(QStringLiteral("KANGO.計画外実績")), 2);
        ASSERT_EQ(count(QStringLiteral("HOMECARE.割振優先順位")), 2);
        ASSERT_EQ(count(QStringLiteral("HOMECARE.割振優先順位実績")), 2);
    }

    // The statements a load sends to the engine.
    QStringList statementsOf(TZKGekkanViewR& month)
    {
        QStringList statements;
        database().setStatementHook([&](const QString& sql) { statements << sql; });
        const bool loaded = inTransaction([&] { return month.LoadFromDB(); });
        // The hook refers to a local list and must be removed before returning. The result is
        // checked only afterwards, so nothing leaves the function while the hook is set.
        database().setStatementHook({});
        EXPECT_TRUE(loaded);
        return statements;
    }

    // The loaded lines as "day/organisation/status".
    static QStringList lines(const TZKGekkanViewR& month)
    {
        QStringList text;
        for (int i = 0; i < month.GekkanTimeList()->Count(); ++i) {
            const TZKGekkanTime* entry = month.Entry(i);
            // An unplanned actual has its date on the actual side only.
            const bool unplanned = entry->ServiceStatus()->Text() == QLatin1String("4");
            const rtl::TDateTime date = unplanned ? entry->ZXTimePatternJ()->GetDate()->Date() : entry->EntryDate();
            text << QStringLiteral("%1/%2/%3")
                        .arg(rtl::toDayKey(date) % 100)
                        .arg(entry->GetKikanCD())
                        .arg(entry->ServiceStatus()->Text());
        }
        return text;
    }

    QStringList rowsOf(const QStringList& tables) { return storedRows(tables); }

    // The stored lines of an organisation with their items: its plan line is on planDay,
    // its unplanned actual on unplannedDay.
    QStringList organisationRows(int kikan, int planDay, int unplannedDay)
    {
        // The lines are selected by organisation, the items by the day of their line. For one
        // organisation this gives four rows: a plan line, an unplanned actual and one item for
        // each.
        const QString organisation = QStringLiteral("サービス機関ＣＤ = %1").arg(kikan);
        const auto onDay = [](int dayOfMonth) {
            // The day is captured by value, because the inner function is called after the outer
            // one has returned.
            return [dayOfMonth](db::Query& q) { q.parameter(QStringLiteral("Day")).setDateTime(june(dayOfMonth)); };
        };
        return storedRows({QStringLiteral("KANGO.月間利用計画"), QStringLiteral("KANGO.計画外実績")}, organisation)
               + storedRows({QStringLiteral("KANGO.月間利用計画算定項目")}, QStringLiteral("日付 = :Day"), onDay(planDay))
               + storedRows({QStringLiteral("KANGO.計画外実績算定項目")}, QStringLiteral("実施日付 = :Day"),
                            onDay(unplannedDay));
    }

    TTessivaneAppEx menu;
};

TEST_P(NursingMonthView, WithoutAProjectListTheLoadRunsTheFrameworksStatementsUpToTheUnplannedItems)
{
    const struct {
        const char* name;
        bool project;
    } cases[] = {{"ProjectNotFound", false}, {"ProjectWithoutOrganisations", true}};
    // A project that is missing and one with an empty list must behave alike: both leave the
    // statements unrestricted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu.UnyoGroupCtrl()->UnyoGroupList()->Clear();
        if (c.project)
            setProject({});
        auto framework = frameworkView();
        auto reduced = view<TZLKangoGekkanViewR>();
        // Once each first, so that what the calculation unit reads once is read.
        ASSERT_TRUE(inTransaction([&] { return framework->LoadFromDB(); }));
        ASSERT_TRUE(inTransaction([&] { return reduced->LoadFromDB(); }));

        const QStringList full = statementsOf(*framework);
        const QStringList lean = statementsOf(*reduced);
        ASSERT_FALSE(lean.isEmpty());
        ASSERT_LT(lean.size(), full.size());
        // The nursing load must send exactly the beginning of the framework's sequence, with the
        // same text and order, and stop after the items of the unplanned actuals. What the
        // framework reads after that, such as the priorities, is left out.
        EXPECT_EQ(lean, full.mid(0, lean.size()));
        EXPECT_TRUE(lean.last().contains(QStringLiteral("計画外実績算定項目"))) << qPrintable(lean.last());
        EXPECT_EQ(lines(*reduced), (QStringList{"3/101/1", "4/301/1", "14/101/4", "15/301/4"}));
    }
}

TEST_P(NursingMonthView, ALoadFillsTheLinesOnlyAsTheyWereRead)
{
    setProject({QStringLiteral("101"), QStringLiteral("301")});
    auto month = view<TZLKangoGekkanViewR>();
    EXPECT_EQ(month->SchemaName, QStringLiteral("KANGO"));
    // What a caller left in the lists goes with the load.
    TZKGekkanViewR::AddYusen(*month->WarifuriYusenList(), 101);
    TZKGekkanViewR::AddYusen(*month->WarifuriYusenJissekiList(), 101);
    ASSERT_TRUE(inTransaction([&] { return month->LoadFromDB(); }));
    EXPECT_TRUE(messages.messages().empty());

    // Plan lines first, then the unplanned actuals, each with its item.
    EXPECT_EQ(lines(*month), (QStringList{"3/101/1", "4/301/1", "14/101/4", "15/301/4"}));
    EXPECT_EQ(month->Entry(0)->SanteiKomokuSelList()->Strings(), QStringList{"10"});
    EXPECT_EQ(month->Entry(2)->SanteiKomokuSelListJ()->Strings(), QStringList{"10"});
    // The actual side as stored: a planned visit keeps it, an unplanned one gets no plan side.
    EXPECT_EQ(month->Entry(0)->ZXTimeRangeJ()->GetValueText(), QStringLiteral("1400,1445"));
    EXPECT_EQ(month->Entry(0)->KaigoNaiyoKbnJ()->Text(), QStringLiteral("10"));
    EXPECT_TRUE(month->Entry(2)->ZXTimeRange()->FrTime()->IsNull());
    EXPECT_EQ(month->Entry(0)->ZXTimeRange()->GetValueText(), QStringLiteral("0900,0945"));

    EXPECT_EQ(month->WarifuriYusenList()->Count(), 0);
    EXPECT_EQ(month->WarifuriYusenJissekiList()->Count(), 0);
    EXPECT_EQ(month->RowDataList()->Count(), 0);
    EXPECT_EQ(month->KikanBetuSyukeiList()->Count(), 0);
    EXPECT_FALSE(month->KyufuKanriGai()->Value());

    // The framework's month of the same lines aligns the actual side and reads the priorities.
    auto framework = frameworkView();
    ASSERT_TRUE(inTransaction([&] { return framework->LoadFromDB(); }));
    // For the same stored line the framework's load empties the actual times of a planned visit,
    // where the nursing load above kept 1400,1445.
    EXPECT_TRUE(framework->Entry(0)->ZXTimeRangeJ()->FrTime()->IsNull());
    EXPECT_EQ(framework->WarifuriYusenList()->Count(), 2);
}

TEST_P(NursingMonthView, EveryStatementOnTheLinesKeepsToTheProjectsOrganisations)
{
    // An empty list means no restriction, but a list without a usable code matches nothing:
    // "101;delete" is not read as 101 and reads and deletes no line. A blank entry beside a valid
    // code is ignored, as with 301.
    const struct {
        const char* name;
        QStringList organisations;
        QStringList read;
        bool deletes101, deletes301;
    } cases[] = {
        {"Project101", {"101"}, {"3/101/1", "14/101/4"}, true, false},
        {"Project301", {"301", " "}, {"4/301/1", "15/301/4"}, false, true},
        {"NoProjectList", {}, {"3/101/1", "4/301/1", "14/101/4", "15/301/4"}, true, true},
        {"NoCodeInTheList", {"101;delete"}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu.UnyoGroupCtrl()->UnyoGroupList()->Clear();
        setProject(c.organisations);
        const QStringList priorities = rowsOf(kPriorityTables);
        // The rows are kept from before the load, so that the organisation outside the list can be
        // compared column by column after the delete.
        const QStringList before101 = organisationRows(101, 3, 14);
        const QStringList before301 = organisationRows(301, 4, 15);
        ASSERT_EQ(before101.size(), 4);
        ASSERT_EQ(before301.size(), 4);

        auto month = view<TZLKangoGekkanViewR>();
        ASSERT_TRUE(inTransaction([&] { return month->LoadFromDB(); }));
        EXPECT_EQ(lines(*month), c.read);

        const int failures =
            db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month->DeleteDB(); }); });
        // At least four failures are expected in each case, also where no row matches, so the
        // delete must send its statements for the lines and items even then.
        EXPECT_GE(failures, 4);
        // Each organisation's lines with their items: gone, or every column as it was.
        EXPECT_EQ(organisationRows(101, 3, 14), c.deletes101 ? QStringList() : before101);
        EXPECT_EQ(organisationRows(301, 4, 15), c.deletes301 ? QStringList() : before301);
        // The home-care allocation priorities of the month stay whatever the list.
        EXPECT_EQ(rowsOf(kPriorityTables), priorities);

        // The nursing delete may have left lines of the other organisation, so the tables are
        // emptied directly before the month is stored again. The priorities are not cleared here;
        // storeMonth() still expects two of each, so the framework's save must replace them.
        for (const QString& table : kLineTables)
            ASSERT_TRUE(inTransaction([&] {
                db::Query clear(database());
                clear.setSql(QStringLiteral("delete from ") + table);
                clear.execute();
                return true;
            }));
        storeMonth();
        if (HasFatalFailure())
            return;
    }
}

TEST_P(NursingMonthView, ASaveWritesTheLoadedLinesBackAsTheyWere)
{
    setProject({QStringLiteral("101"), QStringLiteral("301")});
    // The comparison covers whole stored rows and not only what the view shows, so a column the
    // nursing month fails to carry along would be noticed.
    const QStringList lineRows = rowsOf(kLineTables);
    const QStringList priorities = rowsOf(kPriorityTables);

    auto month = view<TZLKangoGekkanViewR>();
    ASSERT_TRUE(inTransaction([&] { return month->LoadFromDB(); }));
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    // The month has eight rows to write: two plan lines, two unplanned actuals and one item for
    // each.
    EXPECT_GE(failures, 8);
    const QStringList after = rowsOf(kLineTables);
    EXPECT_TRUE(after == lineRows) << qPrintable(after.join(QLatin1Char('\n'))) << "\n--- before:\n" << qPrintable(lineRows.join(QLatin1Char('\n')));
    EXPECT_EQ(rowsOf(kPriorityTables), priorities);

    // A fresh view checks that the saved rows can be read again with the same times and items on
    // both sides, line by line in the same order.
    auto loaded = view<TZLKangoGekkanViewR>();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(lines(*loaded), lines(*month));
    for (int i = 0; i < loaded->GekkanTimeList()->Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded->Entry(i)->ZXTimeRange()->GetValueText(), month->Entry(i)->ZXTimeRange()->GetValueText());
        EXPECT_EQ(loaded->Entry(i)->ZXTimeRangeJ()->GetValueText(), month->Entry(i)->ZXTimeRangeJ()->GetValueText());
        EXPECT_EQ(loaded->Entry(i)->SanteiKomokuSelList()->Strings(), month->Entry(i)->SanteiKomokuSelList()->Strings());
        EXPECT_EQ(loaded->Entry(i)->SanteiKomokuSelListJ()->Strings(), month->Entry(i)->SanteiKomokuSelListJ()->Strings());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, NursingMonthView, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
