#include "calc/MasterCache.h"
#include "plans/schedules/HomeCareManagement.h"
#include "plans/schedules/HomeCareMonth.h"
#include "plans/schedules/tests/GuardedMonthTests.h"
#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "framework/host/HostFuncParam.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <array>
#include <functional>

// Home-care and visit-nursing months on both engines: entries stored in their table sets,
// a month with its allocation priorities loaded and saved in bulk (every statement of the
// save tried failing), an entry saved alone beside the others of its day.

namespace {

using namespace schedtest;

const QString kRecipient = QStringLiteral("0000001");

class HomeCare : public StoredSchedules {
protected:
    void SetUp() override
    {
        StoredSchedules::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A welfare-equipment rental organisation (resource 150) of office 1.
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 市町村ＣＤ) "
                                     "values (104, 'デモ福祉用具', 150, 1, 1)"));
        insert.execute();
        ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    }

    std::unique_ptr<TZKGekkanViewR> month()
    {
        auto view = std::make_unique<TZKGekkanViewR>();
        view->SetCalcUnit(unit.get());
        setKey(*view->ZXOpenKey(), 101, 110);
        return view;
    }

    void setKey(TZXOpenKey& key, int kikan, int sigen)
    {
        key.ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        key.ZXKikanID()->SetKikanID(kikan);
        key.ZXKikanID()->SetSigenCD(sigen);
        key.ZXKikanID()->SetJigyosyoCD(1);
        key.ZXMonthDate()->SetDate(june(1));
    }

    // A visit of physical care (kind 10) at 101 on a June day, with its status.
    TZKGekkanTime* addVisit(TZKGekkanViewR& view, int dayOfMonth, const QString& from, const QString& to,
                            const QString& status = QStringLiteral("1"))
    {
        auto* entry = zx::zx_cast<TZKGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*entry->ZXOpenKey(), 101, 110);
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        entry->ZXTimeRange()->FrTime()->SetTime(from);
        entry->ZXTimeRange()->ToTime()->SetTime(to);
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->StartTimeEdaNO()->SetNumber(1);
        entry->HokenKbn()->SetText(QStringLiteral("1"));
        entry->ServiceStatus()->SetText(status);
        if (status == QLatin1String("2"))
            entry->YoteiToJisseki();
        return entry;
    }

    // A month of visit care: three done visits (one with the first-visit item on both sides),
    // a cancelled one, a planned one, an unplanned actual with an item and a rental.
    void buildMonth(TZKGekkanViewR& view)
    {
        TZKGekkanTime* first = addVisit(view, 3, QStringLiteral("0900"), QStringLiteral("0945"), QStringLiteral("2"));
        TCarecalcHknTime::AddSelected(*first->SanteiKomokuSelList(), QStringLiteral("10"));
        TCarecalcHknTime::AddSelected(*first->SanteiKomokuSelListJ(), QStringLiteral("10"));
        addVisit(view, 5, QStringLiteral("0900"), QStringLiteral("0945"), QStringLiteral("2"));
        addVisit(view, 7, QStringLiteral("0900"), QStringLiteral("0945"), QStringLiteral("2"));
        TZKGekkanTime* cancelled = addVisit(view, 10, QStringLiteral("0900"), QStringLiteral("0945"), QStringLiteral("3"));
        cancelled->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
        addVisit(view, 12, QStringLiteral("0900"), QStringLiteral("0945"));
        TZKGekkanTime* unplanned = addVisit(view, 14, QString(), QString(), QStringLiteral("4"));
        unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(14));
        unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1400"));
        unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1445"));
        unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
        TCarecalcHknTime::AddSelected(*unplanned->SanteiKomokuSelListJ(), QStringLiteral("10"));

        auto* rental = zx::zx_cast<TZKGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*rental->ZXOpenKey(), 104, 150);
        rental->ZXTimePattern()->BaseDate()->SetDate(june(1));
        rental->KaigoNaiyoKbn()->SetText(QStringLiteral("1001"));
        rental->StartTimeEdaNO()->SetNumber(1);
        rental->Kingaku()->SetNumber(1200);
        rental->Suryo()->SetNumber(30);
        rental->FukusiYogu_Tekiyo()->SetText(QStringLiteral("車いす"));
        rental->FukusiYogu_TaiyoSEQ()->SetNumber(1);
        rental->TekiyoKikan()->FrDate()->SetDate(june(1));
        rental->TekiyoKikan()->ToDate()->SetDate(june(30));

        TZKGekkanViewR::AddYusen(*view.WarifuriYusenList(), 101);
        TZKGekkanViewR::AddYusen(*view.WarifuriYusenList(), 301);
        TZKGekkanViewR::AddYusen(*view.WarifuriYusenJissekiList(), 301);
        view.KyufuKanriGai()->SetValue(true);
    }

    // The statuses of the loaded entries, in list order.
    static QString statuses(const TZKGekkanViewR& view)
    {
        QString text;
        for (int i = 0; i < view.GekkanTimeList()->Count(); ++i)
            text += view.Entry(i)->ServiceStatus()->Text();
        return text;
    }

    static QList<int> yusen(const TZXList& list)
    {
        QList<int> codes;
        for (int i = 0; i < list.Count(); ++i)
            codes << zx::zx_cast<TZKWarifuriYusen>(list.Items(i))->ZXOpenKey()->ZXKikanID()->KikanID();
        return codes;
    }
};

TEST_P(HomeCare, AMonthWithItsAllocationIsSavedInBulkAndLoadsBack)
{
    auto plan = month();
    buildMonth(*plan);
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return plan->SaveToDB(); }); });
    EXPECT_GT(failures, 10);

    const struct {
        const char* table;
        int rows;
    } stored[] = {
        {"HOMECARE.月間利用計画", 5},
        {"HOMECARE.月間利用計画算定項目", 2},
        {"HOMECARE.計画外実績", 1},
        {"HOMECARE.計画外実績算定項目", 1},
        {"HOMECARE.月間利用計画福祉用具", 1},
        {"HOMECARE.割振優先順位", 2},
        {"HOMECARE.割振優先順位実績", 1},
        {"HOMECARE.月間給付管理外", 1},
        {"KANGO.月間利用計画", 0},
    };
    for (const auto& s : stored)
        EXPECT_EQ(count(QString::fromUtf8(s.table)), s.rows) << s.table;
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績 where 実施開始時間 = 1400 and 社会資源種類ＣＤ = 10 and 保険給付区分 = '1'")), 1);

    messages.clear();
    auto loaded = month();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_TRUE(messages.messages().empty());
    // Plan lines by date, then the unplanned actual, then the rental.
    EXPECT_EQ(statuses(*loaded), QStringLiteral("2223142"));
    const TZKGekkanTime* first = loaded->Entry(0);
    EXPECT_EQ(first->SanteiKomokuSelList()->Strings(), QStringList{"10"});
    EXPECT_EQ(first->SanteiKomokuSelListJ()->Strings(), QStringList{"10"});
    EXPECT_EQ(first->ZXTimeRangeJ()->GetValueText(), QStringLiteral("0900,0945"));
    const TZKGekkanTime* unplanned = loaded->Entry(5);
    EXPECT_EQ(unplanned->SanteiKomokuSelListJ()->Strings(), QStringList{"10"});
    EXPECT_EQ(unplanned->ZXTimeRangeJ()->GetValueText(), QStringLiteral("1400,1445"));
    // The unplanned actual's plan mirrors its actual side once aligned.
    EXPECT_EQ(unplanned->ZXTimeRange()->GetValueText(), QStringLiteral("1400,1445"));
    const TZKGekkanTime* rental = loaded->Entry(6);
    EXPECT_EQ(rental->GetSigenCD(), 150);
    EXPECT_EQ(rental->Kingaku()->Number(), 1200);
    EXPECT_EQ(rental->FukusiYogu_Tekiyo()->Text(), QStringLiteral("車いす"));
    EXPECT_EQ(rental->SanteiKomokuSelList()->Strings(), QStringList{"1001"});
    EXPECT_EQ(yusen(*loaded->WarifuriYusenList()), (QList<int>{101, 301}));
    EXPECT_EQ(yusen(*loaded->WarifuriYusenJissekiList()), QList<int>{301});
    EXPECT_TRUE(loaded->KyufuKanriGai()->Value());

    // Saved again as loaded: the same rows, and every statement of the save tried failing.
    const int resaveFailures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return loaded->SaveToDB(); }); });
    EXPECT_GT(resaveFailures, 10);
    for (const auto& s : stored)
        EXPECT_EQ(count(QString::fromUtf8(s.table)), s.rows) << s.table;
}

TEST_P(HomeCare, UnplannedActualsLoadAsDoneVisitsWhenAsked)
{
    auto plan = month();
    buildMonth(*plan);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    auto loaded = month();
    loaded->CYoteiGaiJisseki()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(statuses(*loaded), QStringLiteral("2223122"));
    const TZKGekkanTime* unplanned = loaded->Entry(5);
    EXPECT_EQ(unplanned->EntryDate(), june(14));
    EXPECT_EQ(unplanned->SanteiKomokuSelList()->Strings(), QStringList{"10"});
    EXPECT_EQ(unplanned->SanteiKomokuSelListJ()->Strings(), QStringList{"10"});
}

// A month only read loads the same lines (without noting their version for a save: the
// claim tests count what that spares); a save or delete of it is refused and leaves the
// stored rows as they are.
TEST_P(HomeCare, AMonthReadOnlyLoadsTheSameLinesAndIsNeverWritten)
{
    auto plan = month();
    buildMonth(*plan);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    const int lines = count(QStringLiteral("HOMECARE.月間利用計画"));
    ASSERT_GT(lines, 0);
    auto guarded = month();
    ASSERT_TRUE(inTransaction([&] { return guarded->LoadFromDB(); }));

    auto readOnly = month();
    readOnly->SetReadOnly(true);
    ASSERT_TRUE(inTransaction([&] { return readOnly->LoadFromDB(); }));
    EXPECT_EQ(statuses(*readOnly), statuses(*guarded));
    EXPECT_FALSE(inTransaction([&] { return readOnly->SaveToDB(); }));
    EXPECT_FALSE(inTransaction([&] { return readOnly->DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), lines);
}

TEST_P(HomeCare, AVisitNursingMonthLivesInItsOwnSchema)
{
    auto nursing = month();
    nursing->SchemaName = QStringLiteral("KANGO");
    buildMonth(*nursing);
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return nursing->SaveToDB(); }); });
    EXPECT_GT(failures, 10);
    EXPECT_EQ(count(QStringLiteral("KANGO.月間利用計画")), 5);
    EXPECT_EQ(count(QStringLiteral("KANGO.計画外実績")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
    // Rentals and priorities belong to the home-care schema whatever the month.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.割振優先順位")), 2);

    auto homeCare = month();
    ASSERT_TRUE(inTransaction([&] { return homeCare->LoadFromDB(); }));
    EXPECT_EQ(statuses(*homeCare), QStringLiteral("2"));  // the rental only

    auto loaded = month();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromKango(); }));
    EXPECT_EQ(loaded->SchemaName, QStringLiteral("HOMECARE"));
    // The nursing lines and the unplanned actual; no rental from the nursing schema.
    EXPECT_EQ(statuses(*loaded), QStringLiteral("222314"));
    EXPECT_EQ(yusen(*loaded->WarifuriYusenList()), (QList<int>{101, 301}));
}

// The filters of the view apply to the lines; the items of a line are found by the line,
// whatever table holds them (the item tables have no organisation or benefit kind).
TEST_P(HomeCare, TheOrganisationAndBenefitFiltersNarrowTheLinesWithTheirItems)
{
    auto nursing = month();
    nursing->SchemaName = QStringLiteral("KANGO");
    buildMonth(*nursing);
    ASSERT_TRUE(inTransaction([&] { return nursing->SaveToDB(); }));
    // A visit of organisation 301 on the 4th and one of the other benefit kind on the 6th,
    // each with its item.
    for (const char* row : {"to_date('2024/06/04'), 301, '1'", "to_date('2024/06/06'), 101, '2'"}) {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, サービス機関ＣＤ, 保険給付区分, 社会資源ＣＤ, "
                                     "社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, 実施状況, 実施社会資源種類ＣＤ, "
                                     "実施開始時間, 実施終了時間, 保険対象区分, 実施保険対象区分) values ('0000001********', ")
                      + QLatin1String(row) + QStringLiteral(", 110, 10, 1000, 1, 1045, '1', 10, 1000, 1045, '1', '1')"));
        insert.execute();
    }
    for (const char* day : {"2024/06/04", "2024/06/06"}) {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into KANGO.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                     "開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000001********', to_date('%1'), "
                                     "110, 10, 1000, 1, '1', 10)")
                          .arg(QLatin1String(day)));
        insert.execute();
    }

    const struct {
        const char* name;
        std::function<void(TZKGekkanViewR&)> set;
        QStringList lines;  // day and organisation of the plan lines with items
    } cases[] = {
        {"None", [](TZKGekkanViewR&) {}, {"3/101", "4/301", "6/101"}},
        {"Organisation", [](TZKGekkanViewR& v) { v.CKikanCD()->SetNumber(101); }, {"3/101", "6/101"}},
        {"Organisations", [](TZKGekkanViewR& v) { v.CKikanCDList()->SetStrings({QStringLiteral("301")}); }, {"4/301"}},
        {"BenefitKind", [](TZKGekkanViewR& v) { v.CHokenKyufuKbn()->SetText(QStringLiteral("1")); }, {"3/101", "4/301"}},
        {"Resource", [](TZKGekkanViewR& v) { v.CSigenCD()->SetNumber(110); }, {"3/101", "4/301", "6/101"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        auto loaded = month();
        c.set(*loaded);
        ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromKango(); }));
        EXPECT_TRUE(messages.messages().empty());
        QStringList withItems;
        for (int i = 0; i < loaded->GekkanTimeList()->Count(); ++i) {
            const TZKGekkanTime* entry = loaded->Entry(i);
            if (entry->ServiceStatus()->Text() != QLatin1String("4") && entry->SanteiKomokuSelList()->Count() > 0)
                withItems << QStringLiteral("%1/%2").arg(rtl::toDayKey(entry->EntryDate()) % 100).arg(entry->GetKikanCD());
        }
        EXPECT_EQ(withItems, c.lines);
    }
}

TEST_P(HomeCare, AnEntrySavedAloneLeavesTheOtherEntriesOfItsDay)
{
    auto plan = month();
    TZKGekkanTime* morning = addVisit(*plan, 3, QStringLiteral("0900"), QStringLiteral("0945"));
    TZKGekkanTime* evening = addVisit(*plan, 3, QStringLiteral("1800"), QStringLiteral("1845"));
    TCarecalcHknTime::AddSelected(*evening->SanteiKomokuSelList(), QStringLiteral("10"));
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    ASSERT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 2);

    morning->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1000"));
    morning->SetCalcUnit(unit.get());
    ASSERT_TRUE(inTransaction([&] { return morning->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 開始時間 = 900 and 終了時間 = 1000")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 開始時間 = 1800")), 1);

    ASSERT_TRUE(inTransaction([&] { return evening->DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目")), 0);
}

TEST_P(HomeCare, AnUnplannedActualWithoutTimesKeepsItsItemsOnceThroughSaves)
{
    auto plan = month();
    TZKGekkanTime* unplanned = addVisit(*plan, 5, QString(), QString(), QStringLiteral("4"));
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(5));
    unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
    TCarecalcHknTime::AddSelected(*unplanned->SanteiKomokuSelListJ(), QStringLiteral("10"));
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    // Stored without times, its item under start time 0; a second save replaces both.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績 where 実施開始時間 is null")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目 where 実施開始時間 = 0")), 1);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目")), 1);
}

// An unplanned actual without times is stored without a start time and its items under start
// time 0: a load gives it its items back, and a save of the loaded month keeps them.
TEST_P(HomeCare, AnUnplannedActualWithoutTimesLoadsWithItsItems)
{
    auto plan = month();
    TZKGekkanTime* unplanned = addVisit(*plan, 8, QString(), QString(), QStringLiteral("4"));
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(8));
    unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
    TCarecalcHknTime::AddSelected(*unplanned->SanteiKomokuSelListJ(), QStringLiteral("10"));
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    ASSERT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目 where 実施開始時間 = 0")), 1);

    for (const bool asDone : {false, true}) {
        auto loaded = month();
        loaded->CYoteiGaiJisseki()->SetValue(asDone);
        ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
        ASSERT_EQ(loaded->GekkanTimeList()->Count(), 1);
        EXPECT_EQ(loaded->Entry(0)->SanteiKomokuSelListJ()->Strings(), QStringList{"10"}) << asDone;
        // Its plan side mirrors the actual side, as loaded done or once aligned.
        EXPECT_EQ(loaded->Entry(0)->SanteiKomokuSelList()->Strings(), QStringList{"10"}) << asDone;
        if (!asDone) {
            ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
            EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目")), 1);
        }
    }
}

// A rental saved by itself replaces its own row, with or without a branch number, and leaves
// the month's other rental alone.
TEST_P(HomeCare, ARentalSavedAloneReplacesItsOwnRow)
{
    auto plan = month();
    std::vector<TZKGekkanTime*> rentals;
    for (const char* code : {"1001", "1002"}) {
        auto* rental = zx::zx_cast<TZKGekkanTime>(plan->GekkanTimeList()->ZXAdd());
        setKey(*rental->ZXOpenKey(), 104, 150);
        rental->ZXTimePattern()->BaseDate()->SetDate(june(1));
        rental->KaigoNaiyoKbn()->SetText(QString::fromLatin1(code));
        rental->Kingaku()->SetNumber(1200);
        rental->SetCalcUnit(unit.get());
        rentals.push_back(rental);
    }
    rentals[0]->StartTimeEdaNO()->Clear();  // as a row stored without one loads
    rentals[1]->StartTimeEdaNO()->SetNumber(2);
    for (TZKGekkanTime* rental : rentals)
        ASSERT_TRUE(inTransaction([&] { return rental->InsertRows(QStringLiteral("HOMECARE")); }));
    for (TZKGekkanTime* rental : rentals) {
        rental->Kingaku()->SetNumber(1500);
        for (int save = 0; save < 2; ++save)
            ASSERT_TRUE(inTransaction([&] { return rental->SaveToDB(); }));
    }
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具")), 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具 where 金額 = 1500")), 2);
    ASSERT_TRUE(inTransaction([&] { return rentals[0]->DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具 where 算定項目ＣＤ = 1002")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具")), 1);
}

// The organisations of the outside-benefit-management rows are the list's codes: a line that
// is no code stands for none, and a code listed twice is one row; the month saves again.
TEST_P(HomeCare, OutsideBenefitManagementRowsAreThoseOfTheListedOrganisations)
{
    auto plan = month();
    plan->KyufuKanriGai()->SetValue(true);
    plan->CKyufuKanriGaiList()->SetStrings({QStringLiteral("301"), QStringLiteral("x"), QStringLiteral("104"),
                                            QStringLiteral("301")});
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); })) << save;
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間給付管理外")), 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間給付管理外 where サービス機関ＣＤ in (301, 104)")), 2);
    auto loaded = month();
    loaded->CKyufuKanriGaiList()->SetStrings({QStringLiteral("104")});
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_TRUE(loaded->KyufuKanriGai()->Value());
}

TEST_P(HomeCare, EntriesAreStoredInTheTableSetOfWhatTheyAre)
{
    auto plan = month();
    // An unplanned actual at the rental resource is a rental.
    auto* rental = zx::zx_cast<TZKGekkanTime>(plan->GekkanTimeList()->ZXAdd());
    setKey(*rental->ZXOpenKey(), 104, 150);
    rental->ZXTimePattern()->BaseDate()->SetDate(june(1));
    rental->KaigoNaiyoKbn()->SetText(QStringLiteral("1002"));
    rental->ServiceStatus()->SetText(QStringLiteral("4"));
    // A kind that is no number is stored as kind 10.
    TZKGekkanTime* odd = addVisit(*plan, 4, QStringLiteral("0900"), QStringLiteral("0945"));
    odd->KaigoNaiyoKbn()->SetText(QStringLiteral("x"));
    // An unplanned actual without items is one row.
    TZKGekkanTime* unplanned = addVisit(*plan, 5, QString(), QString(), QStringLiteral("4"));
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(5));
    unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1000"));
    unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1030"));
    for (TZKGekkanTime* entry : {rental, odd, unplanned}) {
        entry->SetCalcUnit(unit.get());
        ASSERT_TRUE(inTransaction([&] { return entry->InsertRows(QStringLiteral("HOMECARE")); }));
    }
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具 where 算定項目ＣＤ = 1002 and 年月 = '202406'")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 社会資源種類ＣＤ = 10")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績 where 実施開始時間 = 1000")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目")), 0);
}

// A short stay at organisation 105 (resource 410) whose facility details come from the
// schedules' own stays and absences (source "1"): in use from June 10, in hospital from
// the 20th to the 25th, away overnight on the 27th and 28th.
const char* const kShortStayRows[] = {
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 市町村ＣＤ) values (105, 'デモ療養型短期', 410, 2, 1)",
    "insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 施設明細取得先) values (105, '1')",
    "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('0000002********', 105, to_date('2024-06-10', 'YYYY-MM-DD'))",
    // In hospital from the 20th (counted) to the 25th (not counted): the 20th to the 24th go.
    "insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分) values ('0000002********', to_date('2024-06-20', 'YYYY-MM-DD'), '1', to_date('2024-06-25', 'YYYY-MM-DD'), '2')",
    // Away overnight from the 27th (not counted) to the 28th (counted): the 28th goes.
    "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 外泊外出日算定区分, 帰所日, 帰所日算定区分, 外泊外出区分) values ('0000002********', 105, to_date('2024-06-27', 'YYYY-MM-DD'), '2', to_date('2024-06-28', 'YYYY-MM-DD'), '1', '1')",
    // An outing (not an overnight stay) takes no day.
    "insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 外泊外出日算定区分, 帰所日, 帰所日算定区分, 外泊外出区分) values ('0000002********', 105, to_date('2024-06-12', 'YYYY-MM-DD'), '1', to_date('2024-06-12', 'YYYY-MM-DD'), '1', '2')",
    "insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ) values ('0000002********', 105, 202406, 4001)",
};

TEST_P(HomeCare, ShortStayDaysComeFromTheUsageHistoryLessTheDaysAway)
{
    for (const char* sql : kShortStayRows) {
        db::Query insert(database());
        insert.setSql(QString::fromUtf8(sql));
        insert.execute();
    }
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    unit->SetHostContext(&context);

    TZKGekkanViewR view;
    view.SetCalcUnit(unit.get());
    setKey(*view.ZXOpenKey(), 105, 410);
    view.ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(2);
    view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000002"));
    ASSERT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    EXPECT_TRUE(messages.messages().empty());
    QList<int> days;
    for (int i = 0; i < view.GekkanTimeList()->Count(); ++i) {
        const TZKGekkanTime* entry = view.Entry(i);
        days << static_cast<int>(entry->EntryDate() - june(1)) + 1;
        EXPECT_EQ(entry->ServiceStatus()->Text(), QStringLiteral("2"));
        // The care-plan item of the month and the short-stay facility addition, on both sides.
        EXPECT_EQ(entry->SanteiKomokuSelList()->Strings(), (QStringList{"340", "4001"}));
        EXPECT_EQ(entry->SanteiKomokuSelListJ()->Strings(), (QStringList{"340", "4001"}));
    }
    EXPECT_EQ(days, (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 29, 30}));

    // The generated days are not written back.
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
}

// A facility-detail source that could not be read is none of the sources: the fill makes
// no day (its error shown) rather than days that count the stays and absences.
TEST_P(HomeCare, AFailedReadOfTheFacilityDetailSourceFillsNoShortStayDays)
{
    for (const char* sql : kShortStayRows) {
        db::Query insert(database());
        insert.setSql(QString::fromUtf8(sql));
        insert.execute();
    }
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    unit->SetHostContext(&context);
    db::Query drop(database());
    drop.setSql(QStringLiteral("drop table BASIC.M環境設定S事業別"));
    drop.execute();

    TZKGekkanViewR view;
    view.SetCalcUnit(unit.get());
    setKey(*view.ZXOpenKey(), 105, 410);
    view.ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(2);
    view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000002"));
    EXPECT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
    EXPECT_EQ(messages.messages().size(), 1u) << "the database error is shown";
    EXPECT_EQ(view.GekkanTimeList()->Count(), 0);
}

TEST_P(HomeCare, TheMonthsManagementLineCountsItsVisits)
{
    auto plan = month();
    buildMonth(*plan);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    db::Query insert(database());
    insert.setSql(QStringLiteral("insert into basic.計画単位数 values ('0000001********', 202406, 1, 110, 1234)"));
    insert.execute();
    // Visit care is a service of classification "010"; "090" services are not visits.
    insert.setSql(QStringLiteral("update basic.社会資源マスタ set サービス分類区分 = '010' where 社会資源ＣＤ = 110"));
    insert.execute();

    const auto load = [&](TZKGekkanKanri& line, const QString& recipient) {
        line.SetCalcUnit(unit.get());
        setKey(*line.ZXOpenKey(), 101, 110);
        line.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipient);
        return inTransaction([&] { return line.LoadFromDB(); });
    };
    TZKGekkanKanri line;
    ASSERT_TRUE(load(line, kRecipient));
    // Five visit lines; done: three visits, the rental and (every month being a switch month
    // here) the unplanned actual.
    EXPECT_EQ(line.YoteiCnt()->Number(), 5);
    EXPECT_EQ(line.JissekiCnt()->Number(), 5);
    EXPECT_EQ(line.CancelCnt()->Number(), 1);
    EXPECT_EQ(line.YoteiGaiCnt()->Number(), 0);
    EXPECT_EQ(line.TukiTeigakuCnt()->Number(), 0);
    EXPECT_EQ(line.FukusiCnt()->Number(), 1);
    EXPECT_EQ(line.FukusiRyokin()->Number(), 1200);
    EXPECT_EQ(line.CyokaUmu()->Text(), QStringLiteral("*"));
    EXPECT_TRUE(line.KyufuKanriGai()->Value());
    EXPECT_EQ(line.YokaigoKubunCD()->Text(), QStringLiteral("4"));
    EXPECT_TRUE(line.YokaigoKubunCD_P()->IsNull());
    EXPECT_TRUE(line.KeikakuTanni()->IsNull());  // no organisation filter

    // Before the switch month the unplanned actual is counted apart; the organisation filter
    // leaves out the rental of organisation 104 and reads the planned units.
    master.TaisyoSwitch = true;
    master.TaisyoEnable = true;
    master.TaisyoStartYM = 202407;
    TZKGekkanKanri filtered;
    filtered.FilterKikanCD = QStringLiteral("101");
    ASSERT_TRUE(load(filtered, kRecipient));
    EXPECT_EQ(filtered.JissekiCnt()->Number(), 3);
    EXPECT_EQ(filtered.FukusiCnt()->Number(), 0);
    EXPECT_EQ(filtered.YoteiGaiCnt()->Number(), 1);
    EXPECT_EQ(filtered.KeikakuTanni()->Number(), 1234);

    // A level that changed on the 15th: the newer level, and the older one of the month's start.
    TZKGekkanKanri changed;
    ASSERT_TRUE(load(changed, QStringLiteral("0000002")));
    EXPECT_EQ(changed.YokaigoKubunCD()->Text(), QStringLiteral("5"));
    EXPECT_EQ(changed.YokaigoKubunCD_P()->Text(), QStringLiteral("3"));
    EXPECT_EQ(changed.NinteiYukoKikan()->FrDate()->Date(), june(15));
    EXPECT_EQ(changed.YoteiCnt()->Number(), 0);
}

// What the screens give a management line (sex, public expense, start of use, a number)
// is theirs: a load fills the month's levels, counts and flags and leaves those alone,
// also when the same line is loaded again for another recipient.
TEST_P(HomeCare, AManagementLineKeepsTheScreensValuesThroughItsLoads)
{
    auto plan = month();
    buildMonth(*plan);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));
    db::Query update(database());
    update.setSql(QStringLiteral("update basic.社会資源マスタ set サービス分類区分 = '010' where 社会資源ＣＤ = 110"));
    update.execute();

    TZKGekkanKanri line;
    line.SetCalcUnit(unit.get());
    setKey(*line.ZXOpenKey(), 101, 110);
    line.Seibetu()->SetText(QStringLiteral("女"));
    line.KohiUmu()->SetText(QStringLiteral("有"));
    line.RiyoStart()->SetDate(june(3));
    line.TeigenNO()->SetNumber(7);
    ASSERT_TRUE(inTransaction([&] { return line.LoadFromDB(); }));
    EXPECT_EQ(line.YoteiCnt()->Number(), 5);
    EXPECT_EQ(line.CyokaUmu()->Text(), QStringLiteral("*"));
    EXPECT_TRUE(line.KyufuKanriGai()->Value());

    // Another recipient: without visits, priorities or the flag, with a changed level.
    line.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000002"));
    ASSERT_TRUE(inTransaction([&] { return line.LoadFromDB(); }));
    EXPECT_EQ(line.YoteiCnt()->Number(), 0);
    EXPECT_EQ(line.FukusiRyokin()->Number(), 0);
    EXPECT_TRUE(line.CyokaUmu()->Text().isEmpty());
    EXPECT_FALSE(line.KyufuKanriGai()->Value());
    EXPECT_EQ(line.YokaigoKubunCD_P()->Text(), QStringLiteral("3"));
    // And back: the level of the month's start is not carried over.
    line.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    ASSERT_TRUE(inTransaction([&] { return line.LoadFromDB(); }));
    EXPECT_TRUE(line.YokaigoKubunCD_P()->IsNull());
    EXPECT_EQ(line.YokaigoKubunCD()->Text(), QStringLiteral("4"));

    EXPECT_EQ(line.Seibetu()->Text(), QStringLiteral("女"));
    EXPECT_EQ(line.KohiUmu()->Text(), QStringLiteral("有"));
    EXPECT_EQ(line.RiyoStart()->Date(), june(3));
    EXPECT_EQ(line.TeigenNO()->Number(), 7);

    // They are the line's values: copied with it and cleared with it.
    TZKGekkanKanri copy;
    copy.Assign(&line);
    EXPECT_EQ(copy.Seibetu()->Text(), QStringLiteral("女"));
    EXPECT_EQ(copy.KohiUmu()->Text(), QStringLiteral("有"));
    EXPECT_EQ(copy.RiyoStart()->Date(), june(3));
    EXPECT_EQ(copy.TeigenNO()->Number(), 7);
    EXPECT_EQ(copy.YoteiCnt()->Number(), 5);
    copy.Clear();
    EXPECT_TRUE(copy.Seibetu()->Text().isEmpty());
    EXPECT_TRUE(copy.KohiUmu()->Text().isEmpty());
    EXPECT_TRUE(copy.RiyoStart()->IsNull());
    EXPECT_TRUE(copy.TeigenNO()->IsNull());
}

// The callers' flags and texts of a month view are its keys: a load keeps them and
// ClearAll resets them. Its numbers, display rows and per-period totals are content: a
// load empties them. Assign copies all of them.
TEST_P(HomeCare, AMonthViewCarriesItsCallersValues)
{
    auto plan = month();
    buildMonth(*plan);
    ASSERT_TRUE(inTransaction([&] { return plan->SaveToDB(); }));

    auto view = month();
    view->CFlag1()->SetValue(true);
    view->CFlag2()->SetValue(true);
    view->CText1()->SetText(QStringLiteral("一"));
    view->CText2()->SetText(QStringLiteral("二"));
    const std::array<TZXNumber*, 9> suti{view->Suti1(), view->Suti2(), view->Suti3(), view->Suti4(), view->Suti5(),
                                         view->Suti6(), view->Suti7(), view->Suti8(), view->Suti9()};
    for (int i = 0; i < 9; ++i)
        suti[i]->SetNumber(10 + i);
    auto* row = zx::zx_cast<TRowData>(view->RowDataList()->ZXAdd());
    ASSERT_NE(row, nullptr);
    row->Text1->SetText(QStringLiteral("身体"));
    row->KikanID->SetKikanID(101);
    row->Number2->SetNumber(3);
    row->Strings->Add(QStringLiteral("x"));
    auto* total = zx::zx_cast<TZKKikanBetuSyukei>(view->KikanBetuSyukeiList()->ZXAdd());
    ASSERT_NE(total, nullptr);
    const std::array<TZXNumber*, 7> units{total->GendoNai_Y, total->GendoNai_J, total->GendoGai_Y, total->GendoGai_J,
                                          total->Cyoka_Y,    total->Cyoka_J,    total->YoteiGai};
    for (int i = 0; i < 7; ++i)
        units[i]->SetNumber(100 * (i + 1));

    TZKGekkanViewR copy;
    copy.Assign(view.get());
    EXPECT_TRUE(copy.CFlag1()->Value());
    EXPECT_TRUE(copy.CFlag2()->Value());
    EXPECT_EQ(copy.CText1()->Text(), QStringLiteral("一"));
    EXPECT_EQ(copy.CText2()->Text(), QStringLiteral("二"));
    EXPECT_EQ(copy.Suti1()->Number(), 10);
    EXPECT_EQ(copy.Suti5()->Number(), 14);
    EXPECT_EQ(copy.Suti6()->Number(), 15);
    EXPECT_EQ(copy.Suti9()->Number(), 18);
    ASSERT_EQ(copy.RowDataList()->Count(), 1);
    const auto* copiedRow = zx::zx_cast<TRowData>(copy.RowDataList()->Items(0));
    EXPECT_EQ(copiedRow->Text1->Text(), QStringLiteral("身体"));
    EXPECT_EQ(copiedRow->KikanID->KikanID(), 101);
    EXPECT_EQ(copiedRow->Number2->Number(), 3);
    EXPECT_TRUE(copiedRow->Number1->IsNull());
    EXPECT_EQ(copiedRow->Strings->Strings(), QStringList{"x"});
    ASSERT_EQ(copy.KikanBetuSyukeiList()->Count(), 1);
    const auto* copiedTotal = zx::zx_cast<TZKKikanBetuSyukei>(copy.KikanBetuSyukeiList()->Items(0));
    const std::array<TZXNumber*, 7> copiedUnits{copiedTotal->GendoNai_Y, copiedTotal->GendoNai_J,
                                                copiedTotal->GendoGai_Y, copiedTotal->GendoGai_J,
                                                copiedTotal->Cyoka_Y,    copiedTotal->Cyoka_J,
                                                copiedTotal->YoteiGai};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(copiedUnits[i]->Number(), 100 * (i + 1)) << i;

    ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
    EXPECT_EQ(statuses(*view), QStringLiteral("2223142"));
    EXPECT_TRUE(view->CFlag1()->Value());
    EXPECT_TRUE(view->CFlag2()->Value());
    EXPECT_EQ(view->CText1()->Text(), QStringLiteral("一"));
    EXPECT_EQ(view->CText2()->Text(), QStringLiteral("二"));
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(suti[i]->IsNull()) << "Suti" << i + 1;
    EXPECT_EQ(view->RowDataList()->Count(), 0);
    EXPECT_EQ(view->KikanBetuSyukeiList()->Count(), 0);

    copy.ClearAll();
    EXPECT_FALSE(copy.CFlag1()->Value());
    EXPECT_FALSE(copy.CFlag2()->Value());
    EXPECT_TRUE(copy.CText1()->Text().isEmpty());
    EXPECT_TRUE(copy.CText2()->Text().isEmpty());
    EXPECT_EQ(copy.RowDataList()->Count(), 0);
}

// The care-plan support items of a month: the recipient's settings claimed for the
// organisation in the month, then the month's own choices switching items on and off.
TEST_P(HomeCare, CarePlanSupportItemsOfTheMonth)
{
    for (const char* sql : {
             // Claimed settings of the care-plan organisation 103 in force in June ...
             "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
             "values ('0000001********', 600, 103, 4001, to_date('2024-05-01', 'YYYY-MM-DD'), 2)",
             "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
             "values ('0000001********', 600, 103, 4002, to_date('2024-06-30', 'YYYY-MM-DD'), 2)",
             // ... but not one of another kind, one that ended in May or one of recipient 2.
             "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
             "values ('0000001********', 600, 103, 4003, to_date('2024-05-01', 'YYYY-MM-DD'), 1)",
             "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 適用終了日, 算定区分) "
             "values ('0000001********', 600, 103, 4004, to_date('2024-04-01', 'YYYY-MM-DD'), to_date('2024-05-31', 'YYYY-MM-DD'), 2)",
             "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
             "values ('0000002********', 600, 103, 4006, to_date('2024-05-01', 'YYYY-MM-DD'), 2)",
             // June's choices: 4002 left out, 4005 claimed; May's and another organisation's not.
             "insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ, 算定有無) values ('0000001********', 103, 202406, 4002, '1')",
             "insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ, 算定有無) values ('0000001********', 103, 202406, 4005, '2')",
             "insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ, 算定有無) values ('0000001********', 103, 202405, 4001, '1')",
             "insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ, 算定有無) values ('0000001********', 101, 202406, 4001, '1')",
         }) {
        db::Query insert(database());
        insert.setSql(QString::fromUtf8(sql));
        insert.execute();
    }
    THostFuncParam context;
    context.clQuery1 = query.get();
    gFuncParam = &context;
    struct Restore {
        ~Restore() { gFuncParam = nullptr; }
    } restore;

    const auto items = [&](const TZBRiyosyaSanteiView* settings) {
        TZKGekkanKanri line;
        line.SetCalcUnit(unit.get());
        line.ViewSettings = settings;
        setKey(*line.ZXOpenKey(), 103, 600);
        line.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        EXPECT_TRUE(line.GetSanteiKomoku());
        return std::array<QStringList, 3>{line.SienSanteikomokuList()->Strings(), line.SienSanteiOnList()->Strings(),
                                          line.SienSanteiOffList()->Strings()};
    };
    const auto own = items(nullptr);
    EXPECT_EQ(own[0], (QStringList{"4001", "4005"}));
    EXPECT_EQ(own[1], (QStringList{"4005"}));
    EXPECT_EQ(own[2], (QStringList{"4002"}));

    // A management screen's loaded settings stand in for the recipient's own; those of
    // other recipients are passed over.
    TZBRiyosyaSanteiView screen;
    for (const auto& [recipient, item] : {std::pair{"0000001", 4007}, std::pair{"0000002", 4008}, std::pair{"0000001", 4002}}) {
        auto* setting = zx::zx_cast<TZBRiyosyaSantei>(screen.RiyosyaSanteiList->ZXAdd());
        setting->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromLatin1(recipient));
        setting->SanteiID->SetNumber(item);
    }
    EXPECT_EQ(items(&screen)[0], (QStringList{"4007", "4005"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, HomeCare, db::testing::testEngines(), db::testing::engineTestName);

// A recipient's month of home care held against other workstations' saves; a change of the
// month's allocation alone makes a copy stale too.
class HomeCareGuard : public HomeCare {
protected:
    schedtest::GuardedMonth guardedMonth()
    {
        return {110,
                [this](TCarecalcUnit& AUnit) {
                    auto view = std::make_unique<TZKGekkanViewR>();
                    view->SetCalcUnit(&AUnit);
                    setKey(*view->ZXOpenKey(), 101, 110);
                    return std::unique_ptr<TZXBasic>(std::move(view));
                },
                [this](TZXBasic& AView, int AVariant) {
                    auto& view = static_cast<TZKGekkanViewR&>(AView);
                    addVisit(view, 16 + AVariant, QStringLiteral("0900"), QStringLiteral("0945"));
                    TZKGekkanViewR::AddYusen(*view.WarifuriYusenJissekiList(), 100 + AVariant);
                }};
    }
    void storeMonth()
    {
        auto view = month();
        buildMonth(*view);
        ASSERT_TRUE(inTransaction([&] { return view->SaveToDB(); }));
    }
    QStringList storedMonth()
    {
        return storedRows({QStringLiteral("HOMECARE.月間利用計画"), QStringLiteral("HOMECARE.月間利用計画算定項目"),
                           QStringLiteral("HOMECARE.計画外実績"), QStringLiteral("HOMECARE.計画外実績算定項目"),
                           QStringLiteral("HOMECARE.月間利用計画福祉用具"), QStringLiteral("homecare.割振優先順位"),
                           QStringLiteral("homecare.割振優先順位実績"), QStringLiteral("homecare.月間給付管理外")},
                          QStringLiteral("ＩＤ番号 like '0000001%'"));
    }
};

SCHEDTEST_GUARDED_MONTH_TESTS(HomeCareGuard)

// Another workstation's change of the month's allocation priorities alone makes a loaded copy stale.
TEST_P(HomeCareGuard, AChangeOfTheAllocationAloneMakesALoadedMonthStale)
{
    storeMonth();
    schedtest::HostDatabaseScope host(database());
    auto stale = month();
    ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));
    db::Query update(database());
    update.setSql(QStringLiteral("update homecare.割振優先順位実績 set 優先順位 = 5 where ＩＤ番号 like '0000001%'"));
    update.execute();
    const QStringList newer = storedMonth();
    addVisit(*stale, 20, QStringLiteral("0900"), QStringLiteral("0945"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(storedMonth(), newer);
}

INSTANTIATE_TEST_SUITE_P(Engines, HomeCareGuard, db::testing::testEngines(), db::testing::engineTestName);

TEST(HomeCareBenefitClass, ComesFromTheMastersResourceList)
{
    TMasterInfo master;
    for (const auto& [sigen, kbn] : {std::pair{110, "1"}, std::pair{150, ""}, std::pair{600, "3"}}) {
        auto row = std::make_unique<TSigen>();
        row->SigenCD = sigen;
        row->HokenKyufuKbn = QString::fromLatin1(kbn);
        master.SigenList.push_back(std::move(row));
    }
    EXPECT_EQ(pGetHokenKyufuKbn(master, 110), QStringLiteral("1"));
    EXPECT_EQ(pGetHokenKyufuKbn(master, 150), QStringLiteral("9"));  // empty in the master
    EXPECT_EQ(pGetHokenKyufuKbn(master, 600), QStringLiteral("3"));
    EXPECT_EQ(pGetHokenKyufuKbn(master, 999), QStringLiteral("1"));  // not in the master
}

} // namespace
