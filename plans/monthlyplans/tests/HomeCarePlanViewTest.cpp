#include "plans/monthlyplans/MonthlyPlanSummary.h"
#include "plans/monthlyplans/ZHGekkanViewA.h"
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"
#include "plans/schedules/SpecialTreatment.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/host/HostFuncParam.h"
#include "calc/MasterCache.h"
#include "platform/db/Database.h"
#include "platform/testing/Workstations.h"
#include "platform/testing/FaultInjector.h"

#include <QScopeGuard>

#include <algorithm>
#include <vector>

// A recipient's home-care month on both engines: planned, done, cancelled and unplanned
// lines and a charge line saved (every statement of the save tried failing) and loaded
// back into their sub-lists; the month totalled through the calculation library and its
// units, costs, benefit and user charge worked out by hand.

namespace {

using namespace plantest;
using monthlyplans::isChargeLine;

class HomeCarePlanView : public StoredPlans
{
protected:
    std::unique_ptr<TZHGekkanViewR> view()
    {
        auto made = std::make_unique<TZHGekkanViewR>();
        made->SetCalcUnit(unit.get());
        setKey(*made->ZXOpenKey());
        return made;
    }

    // A visit of 身体介護 (kind 10) at 101 on a June day; a done visit takes its plan as its
    // actual side.
    static TZHGekkanTime *addVisit(TZHGekkanView &month, int dayOfMonth, const QString &from,
                                   const QString &to, const QString &status, const QStringList &items = {})
    {
        auto *line = zx::zx_cast<TZHGekkanTime>(month.GekkanTimeList()->ZXAdd());
        setKey(*line->ZXOpenKey());
        line->ZXTimePattern()->PatternKbn = 2;
        line->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        line->ZXTimeRange()->FrTime()->SetTime(from);
        line->ZXTimeRange()->ToTime()->SetTime(to);
        line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        line->StartTimeEdaNO()->SetNumber(1);
        line->HokenKbn()->SetText(QStringLiteral("1"));
        line->KyufuKbn()->SetText(QStringLiteral("1"));
        line->SanteiKomokuSelList()->SetStrings(items);
        line->ServiceStatus()->SetText(status);
        line->YoteiToJisseki();
        return line;
    }

    static TZHGekkanTime *addUnplanned(TZHGekkanView &month, int dayOfMonth, const QString &from,
                                       const QString &to, const QStringList &items = {})
    {
        auto *line = zx::zx_cast<TZHGekkanTime>(month.GekkanTimeList()->ZXAdd());
        setKey(*line->ZXOpenKey());
        line->ServiceStatus()->SetText(QStringLiteral("4"));
        line->ZXTimePatternJ()->PatternKbn = 2;
        line->ZXTimePatternJ()->BaseDate()->SetDate(june(dayOfMonth));
        line->ZXTimeRangeJ()->FrTime()->SetTime(from);
        line->ZXTimeRangeJ()->ToTime()->SetTime(to);
        line->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
        line->JisiHokenKbn()->SetText(QStringLiteral("1"));
        line->SanteiKomokuSelListJ()->SetStrings(items);
        line->JissekiAdjust();
        return line;
    }

    // A charge of the office outside the insurance: item 9001, twice, 1,500 yen.
    static TZHGekkanTime *addCharge(TZHGekkanView &month, int dayOfMonth)
    {
        auto *line = zx::zx_cast<TZHGekkanTime>(month.GekkanTimeList()->ZXAdd());
        setKey(*line->ZXOpenKey());
        line->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        line->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
        line->SanteiKomokuSelList()->SetStrings({QStringLiteral("9001")});
        line->Suryo()->SetNumber(2);
        line->Kingaku()->SetNumber(1500);
        line->ServiceStatus()->SetText(QStringLiteral("2"));
        return line;
    }

    // Three done visits (the first with the first-visit addition), a cancelled and a
    // planned one, an unplanned actual with the addition and a charge.
    static void buildMonth(TZHGekkanView &month)
    {
        const QString from = QStringLiteral("0900");
        const QString to = QStringLiteral("1000");
        addVisit(month, 3, from, to, QStringLiteral("2"), {QStringLiteral("10")});
        addVisit(month, 5, from, to, QStringLiteral("2"));
        addVisit(month, 7, from, to, QStringLiteral("2"));
        addVisit(month, 10, from, to, QStringLiteral("3"));
        addVisit(month, 12, from, to, QStringLiteral("1"));
        addUnplanned(month, 14, QStringLiteral("1400"), QStringLiteral("1500"), {QStringLiteral("10")});
        addCharge(month, 20);
    }

    static QString statuses(const TCarecalcHknTimeList &list)
    {
        QString text;
        for (int i = 0; i < list.Count(); ++i)
            text += zx::zx_cast<TCarecalcHknTimeJ>(list.Items(i))->ServiceStatus()->Text();
        return text;
    }

    QStringList storedMonth()
    {
        return rows(QStringLiteral("select 日付, 開始時間, 実施状況, 実施開始時間 from HOMECARE.月間利用計画 "
                                   "order by 日付")) +
               rows(QStringLiteral("select 日付, データ区分, 算定項目ＣＤ from HOMECARE.月間利用計画算定項目 "
                                   "order by 日付, データ区分")) +
               rows(QStringLiteral("select 実施日付, 実施開始時間 from HOMECARE.計画外実績")) +
               rows(QStringLiteral("select 実施日付, 実施算定項目ＣＤ from HOMECARE.計画外実績算定項目")) +
               rows(QStringLiteral("select 日付, 算定項目ＣＤ, 数量, 金額 from HOMECARE.月間利用計画料金"));
    }
};

TEST_P(HomeCarePlanView, AMonthIsSavedUnderEveryFailureAndLoadsBackIntoItsSubLists)
{
    auto month = view();
    buildMonth(*month);
    // A stored month of other lines, which the save replaces.
    {
        auto before = view();
        addVisit(*before, 20, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"),
                 {QStringLiteral("10")});
        addUnplanned(*before, 21, QStringLiteral("1000"), QStringLiteral("1100"), {QStringLiteral("10")});
        addCharge(*before, 22);
        ASSERT_TRUE(inTransaction([&] { return before->SaveToDB(); }));
    }
    const int failures = db::testing::expectAtomic(
        database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    // Five deletes (plan items and rows, unplanned items and rows, charges), one insert per
    // table for the lines (plan rows, their items, the unplanned row, its item, the charge)
    // and the special treatment replaced (two deletes).
    EXPECT_EQ(failures, 12);
    const QStringList stored = storedMonth();
    EXPECT_EQ(stored.size(), 5 + 2 + 1 + 1 + 1);

    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(statuses(*loaded->GekkanTimeList()), QStringLiteral("2223142"));
    EXPECT_EQ(statuses(*loaded->YoteiList()), QStringLiteral("22231"));
    EXPECT_EQ(statuses(*loaded->JissekiList()), QStringLiteral("2224"));
    EXPECT_EQ(statuses(*loaded->KeikakugaiList()), QStringLiteral("4"));
    EXPECT_EQ(statuses(*loaded->RyokinList()), QStringLiteral("2"));

    const TZHGekkanTime *first = loaded->Line(0);
    EXPECT_EQ(first->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(first->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
    EXPECT_EQ(first->SanteiKomokuSelListJ()->Strings(), QStringList{QStringLiteral("10")});
    const TZHGekkanTime *cancelled = loaded->Line(3);
    EXPECT_TRUE(cancelled->ZXTimeRangeJ()->FrTime()->IsNull());
    const TZHGekkanTime *unplanned = loaded->Line(5);
    EXPECT_EQ(unplanned->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
    EXPECT_EQ(unplanned->SanteiKomokuSelListJ()->Strings(), QStringList{QStringLiteral("10")});
    EXPECT_EQ(unplanned->EntryDate(), june(14)); // the plan side is the actual's copy
    const TZHGekkanTime *charge = loaded->Line(6);
    EXPECT_EQ(charge->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("9001")});
    EXPECT_EQ(charge->Suryo()->Number(), 2);
    EXPECT_EQ(charge->Kingaku()->Number(), 1500);
    EXPECT_EQ(charge->ZXTimeRangeJ()->GetValueText(), QStringLiteral("0000,2400"));

    // 身体介護 of 60 minutes in the daytime is 111311 at 567 units; the first-visit addition
    // 114001 is 200 units once a month. Plan: five visits; actuals: three done and the
    // unplanned one.
    EXPECT_EQ(loaded->YoteiList()->TanniTotal()->Number(), 5 * 567 + 200);
    EXPECT_EQ(loaded->JissekiList()->TanniTotal()->Number(), 4 * 567 + 200);
    EXPECT_EQ(loaded->KeikakugaiList()->TanniTotal()->Number(), 567 + 200);

    // Saved back unchanged, the month stays as it is.
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(storedMonth(), stored);
}

// A save that follows a load leaves the plan rows, the unplanned actuals (each with their
// items), the charge rows and the special treatment of the month that the load read alone
// when it would write them again as they are: it stores what the
// same month stores when its stored rows are deleted first and written again, whether they
// changed or not, and when the view's period changed after the load.
TEST_P(HomeCarePlanView, ASaveAfterALoadStoresWhatReplacingEveryRowStores)
{
    {
        auto month = view();
        buildMonth(*month);
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
    const QStringList tables{QStringLiteral("HOMECARE.月間利用計画"), QStringLiteral("HOMECARE.月間利用計画算定項目"),
                             QStringLiteral("HOMECARE.計画外実績"), QStringLiteral("HOMECARE.計画外実績算定項目"),
                             QStringLiteral("HOMECARE.月間利用計画料金"), QStringLiteral("HOMECARE.T特定診療管理"),
                             QStringLiteral("HOMECARE.T特定診療月間明細")};
    const auto everyRow = [&] {
        QStringList all;
        for (const QString &table : tables) {
            for (const QString &row : rows(QStringLiteral("select * from ") + table))
                all << table + QLatin1Char('|') + row;
        }
        all.sort();
        return all;
    };

    enum class Change { None, ChargeCount, ChargeAdded, ChargeRemoved, DiseaseName, TreatmentCount, PeriodNarrowed, UnplannedItem, ImportColumn, PlanTime, PlanItem };
    struct Case {
        const char *name;
        bool treatment; // the month has a stored special treatment
        Change change;
        int spared;     // the statements the kept rows spare the save
    };
    for (const Case &c : {Case{"nothing changed", false, Change::None, 12},
                          Case{"nothing changed, with a treatment", true, Change::None, 14},
                          Case{"a charge's quantity", true, Change::ChargeCount, 12},
                          Case{"a charge added", false, Change::ChargeAdded, 10},
                          Case{"a charge removed", false, Change::ChargeRemoved, 10},
                          Case{"the disease name", true, Change::DiseaseName, 10},
                          Case{"a treatment's count", true, Change::TreatmentCount, 10},
                          Case{"the period narrowed to the first half", true, Change::PeriodNarrowed, 4},
                          Case{"an unplanned actual's item", false, Change::UnplannedItem, 8},
                          Case{"rows marked by the claim import", false, Change::ImportColumn, 4},
                          Case{"a planned visit's end", false, Change::PlanTime, 8},
                          Case{"a done visit's item", false, Change::PlanItem, 8}}) {
        SCOPED_TRACE(c.name);
        struct Saved {
            QStringList rows;
            qint64 statements = 0;
        };
        const auto loadAndSave = [&](bool replaceEveryRow) {
            Saved saved;
            database().startTransaction();
            if (c.treatment) {
                run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (101, '0000001********', 202406, '肺炎')"));
                run(QStringLiteral("insert into HOMECARE.T特定診療月間明細 values (101, '0000001********', 202406, '60', "
                                   "'0012', '01', to_date('2024-06-05', 'YYYY-MM-DD'), 2, null)"));
            }
            // Columns the save does not write: it writes them null again.
            if (c.change == Change::ImportColumn) {
                run(QStringLiteral("update HOMECARE.計画外実績 set 取込状態 = 1"));
                run(QStringLiteral("update HOMECARE.月間利用計画 set 計算順番 = 3"));
            }
            auto month = view();
            EXPECT_TRUE(month->LoadFromDB());
            TZHGekkanTime *charge = month->Line(month->GekkanTimeList()->Count() - 1);
            EXPECT_TRUE(isChargeLine(*charge));
            TZOTokuteiSinryoGekkan *treatment = month->TokuteiSinryoGekkan();
            switch (c.change) {
            case Change::ChargeCount:
                charge->Suryo()->SetNumber(3);
                break;
            case Change::ChargeAdded:
                addCharge(*month, 21);
                break;
            case Change::ChargeRemoved:
                charge->SanteiKomokuSelList()->Clear();
                break;
            case Change::DiseaseName:
                treatment->SyobyoName_main()->SetText(QStringLiteral("肺炎、心不全"));
                break;
            case Change::TreatmentCount:
                treatment->Meisai(0)->Kaisu()->SetNumber(3);
                break;
            case Change::PeriodNarrowed:
                // The charge on the 20th is outside it, written again beside the stored one.
                month->CKikanKbn = 2;
                month->ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(june(1));
                month->ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(june(15));
                break;
            case Change::UnplannedItem:
                EXPECT_TRUE(month->Line(5)->IsUnplanned());
                month->Line(5)->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10"), QStringLiteral("11")});
                break;
            case Change::PlanTime:
                month->Line(4)->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1030"));
                break;
            case Change::PlanItem:
                month->Line(1)->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10")});
                break;
            case Change::ImportColumn:
            case Change::None:
                break;
            }
            // The reference: the stored rows deleted, then every row written from the month.
            if (replaceEveryRow) {
                EXPECT_TRUE(month->DeleteDB());
            }
            const qint64 before = database().executedStatements();
            EXPECT_TRUE(month->SaveToDB());
            saved.statements = database().executedStatements() - before;
            saved.rows = everyRow();
            database().rollback();
            return saved;
        };
        const Saved kept = loadAndSave(false);
        const Saved replaced = loadAndSave(true);
        ASSERT_GT(kept.rows.size(), 8);
        EXPECT_EQ(kept.rows, replaced.rows);
        // The reference's save finds its period empty after its own delete, so its guard
        // first claims the period's key (a row made and removed in the control table).
        const qint64 claimOfAnEmptyPeriod = 2;
        EXPECT_EQ(kept.statements, replaced.statements - claimOfAnEmptyPeriod - c.spared);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(HomeCarePlanView, UnplannedActualsLoadAsDoneLinesWhenAsked)
{
    auto month = view();
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto loaded = view();
    loaded->CKeikakugaiToJisseki()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(statuses(*loaded->JissekiList()), QStringLiteral("2222"));
    EXPECT_EQ(loaded->KeikakugaiList()->Count(), 0);
    const TZHGekkanTime *unplanned = loaded->Line(5);
    EXPECT_EQ(unplanned->SanteiKomokuSelListJ()->Strings(), QStringList{QStringLiteral("10")});
    EXPECT_EQ(unplanned->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
}

TEST_P(HomeCarePlanView, WithoutChargesTheChargeRowsAreLeftAlone)
{
    auto month = view();
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto noCharges = view();
    noCharges->CIsNoRyokin()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return noCharges->LoadFromDB(); }));
    EXPECT_EQ(noCharges->RyokinList()->Count(), 0);
    ASSERT_TRUE(inTransaction([&] { return noCharges->DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画料金")), 1);
}

TEST_P(HomeCarePlanView, ADateRangeViewReadsAndReplacesOnlyItsDays)
{
    auto month = view();
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto range = view();
    range->CKikanKbn = 2;
    range->ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(june(5));
    range->ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(june(14));
    ASSERT_TRUE(inTransaction([&] { return range->LoadFromDB(); }));
    EXPECT_EQ(statuses(*range->GekkanTimeList()), QStringLiteral("22314"));
    range->GekkanTimeList()->Clear();
    ASSERT_TRUE(inTransaction([&] { return range->SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select 日付 from HOMECARE.月間利用計画")).size(), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画料金")), 1); // the 20th lies outside
}

TEST_P(HomeCarePlanView, AViewOfAnOfficeAndResourceReadsAndReplacesTheirRows)
{
    auto month = view();
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    const QStringList stored = storedMonth();
    // As the billing reads a month: by office and resource, whatever the organisation.
    const auto filtered = [&](int office) {
        auto made = view();
        made->ZXOpenKey()->ZXKikanID()->SetKikanID(0);
        made->CJigyosyoCD()->SetNumber(office);
        made->CSigenCD()->SetNumber(110);
        return made;
    };
    auto otherOffice = filtered(2);
    ASSERT_TRUE(inTransaction([&] { return otherOffice->LoadFromDB(); }));
    EXPECT_EQ(otherOffice->GekkanTimeList()->Count(), 0);

    auto office = filtered(1);
    ASSERT_TRUE(inTransaction([&] { return office->LoadFromDB(); }));
    EXPECT_EQ(statuses(*office->GekkanTimeList()), QStringLiteral("2223142"));
    EXPECT_EQ(office->Line(0)->SanteiKomokuSelList()->Strings(), QStringList{QStringLiteral("10")});
    // Its delete reaches the office through the organisation table and leaves nothing.
    ASSERT_TRUE(inTransaction([&] { return office->DeleteDB(); }));
    EXPECT_TRUE(storedMonth().isEmpty());
    EXPECT_TRUE(messages.messages().empty());
    // Written back under the organisation of each line, the month is as it was.
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    EXPECT_EQ(storedMonth(), stored);
}

TEST_P(HomeCarePlanView, PlansOfAnotherSchemeAreNeitherLoadedNorReplaced)
{
    // A plan line of the other scheme (保険給付区分 2) on the 4th.
    run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                       "開始時間, 開始時間枝番, "
                       "サービス機関ＣＤ, 実施状況, 保険給付区分) values ('0000001********', "
                       "to_date('2024/06/04'), 110, 10, "
                       "900, 1, 101, '1', '2')"));
    run(QStringLiteral(
        "insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
        "開始時間, "
        "開始時間枝番, データ区分, 算定項目ＣＤ) values ('0000001********', to_date('2024/06/04'), 110, 10, "
        "900, 1, '1', 10)"));
    auto month = view();
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    EXPECT_EQ(loaded->GekkanTimeList()->Count(), 7);
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 保険給付区分 = '2'")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 日付 = to_date('2024/06/04')")), 1);
}

TEST_P(HomeCarePlanView, AnUnplannedActualKeepsItsLivingSupportTimeThroughALoadAndSave)
{
    auto month = view();
    TZHGekkanTime *unplanned = addUnplanned(*month, 14, QStringLiteral("1400"), QStringLiteral("1500"));
    unplanned->SeikatuTimeJ()->SetValueMin(45);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(value(QStringLiteral("select 実施しきい値 from HOMECARE.計画外実績")), QStringLiteral("45"));
}

TEST_P(HomeCarePlanView, APeriodLineLoadsAsItsDaysAndIsSavedAsOneRow)
{
    // A kind of visit care calculated per period (算定単位 "3").
    run(QStringLiteral(
        "insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, "
        "システム区分) values (110, 90, to_date('2000/04/01'), '期間', '3', '1')"));
    reloadMaster();
    run(QStringLiteral(
        "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
        "開始時間枝番, "
        "サービス機関ＣＤ, 実施状況, 保険給付区分, 適用開始日, 適用終了日) values ('0000001********', "
        "to_date('2024/06/03'), 110, 90, 0, 1, 101, '2', '1', to_date('2024/06/03'), "
        "to_date('2024/06/05'))"));
    auto loaded = view();
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    ASSERT_EQ(loaded->GekkanTimeList()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded->Line(i)->EntryDate(), june(3 + i));
        EXPECT_EQ(loaded->Line(i)->ZXTimePattern()->PatternKbn, 1);
    }
    EXPECT_EQ(monthlyplans::dateOf(loaded->Line(2)->ZXTimePatternJ()->GetDate()), june(5));
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select 日付, 適用開始日, 適用終了日 from HOMECARE.月間利用計画")).size(),
              1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 日付 = to_date('2024/06/03')")), 1);
}

// ---- The month priced by hand -------------------------------------------------------------

// One month of done visits at 101 (11.40 yen a unit, benefit rate 90, limit 19,705 units),
// with the summary line of its one service code worked out by hand.
struct PricedMonth
{
    const char *name;
    std::vector<int> days; // one visit a day from..to
    const char *from;
    const char *to;
    std::vector<int> secondVisits; // days with a second visit 14:00 on, as long
    const char *second;
    const char *secondEnd;
    bool firstVisitAddition;
    const char *code;                  // the visit's service code
    int units;                         // the code's units
    int totalUnits;                    // every unit of the month
    int within, over;                  // units of the code within and over the limit
    qint64 cost, benefit, share, full; // of the code: yen within the limit and over it
    qint64 charged;                    // what the recipient pays for the month
};

std::vector<int> daysTo(int last)
{
    std::vector<int> days;
    for (int day = 1; day <= last; ++day)
        days.push_back(day);
    return days;
}

const PricedMonth kPricedMonths[] = {
    // Nine visits of 60 minutes (111311, 567 units) with the first-visit addition (114001,
    // 200): 5,303 units within the limit. 111311: 5,103 x 11.40 = 58,174.2; benefit 90 % of
    // 58,174 = 52,356.6; share 58,174 - 52,356 = 5,818. 114001: 200 x 11.40 = 2,280; benefit
    // 2,052; share 228. The recipient pays 5,818 + 228.
    {"WithinTheLimit",
     {3, 5, 7, 10, 12, 14, 17, 19, 21},
     "0900",
     "1000",
     {},
     "",
     "",
     true,
     "111311",
     567,
     9 * 567 + 200,
     9 * 567,
     0,
     58174,
     52356,
     5818,
     0,
     5818 + 228},
    // Thirty visits of 90 minutes (111411, 649 units) and five more in the afternoon: 35 x
    // 649 = 22,715 units, 3,010 over the limit of 19,705. Within: 19,705 x 11.40 =
    // 224,637; benefit 202,173.3; share 22,464. Over: 3,010 x 11.40 = 34,314 in full.
    {"OverTheLimit",
     daysTo(30),
     "0900",
     "1030",
     {1, 2, 3, 4, 5},
     "1400",
     "1530",
     false,
     "111411",
     649,
     35 * 649,
     19705,
     3010,
     224637,
     202173,
     22464,
     34314,
     22464 + 34314},
};

TEST_P(HomeCarePlanView, TheMonthsActualsArePricedAsWorkedOutByHand)
{
    for (const PricedMonth &c : kPricedMonths) {
        SCOPED_TRACE(c.name);
        auto month = view();
        bool first = true;
        for (int day : c.days) {
            addVisit(*month, day, QString::fromLatin1(c.from), QString::fromLatin1(c.to), QStringLiteral("2"),
                     first && c.firstVisitAddition ? QStringList{QStringLiteral("10")} : QStringList{});
            first = false;
        }
        for (int day : c.secondVisits)
            addVisit(*month, day, QString::fromLatin1(c.second), QString::fromLatin1(c.secondEnd),
                     QStringLiteral("2"));
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));

        auto loaded = view();
        ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
        EXPECT_EQ(loaded->JissekiList()->TanniTotal()->Number(), c.totalUnits);
        TSyukeiInfo summary;
        ASSERT_TRUE(monthlyplans::summariseMonth(*loaded->JissekiList(), true, june(1), summary));
        EXPECT_TRUE(messages.messages().empty());

        const THSyukei &h = summary.HSyukei;
        EXPECT_EQ(h.HoumonGendo, 19705);
        EXPECT_EQ(h.TaisyoTanisu, c.totalUnits);
        EXPECT_EQ(h.ChokaTanisu, c.over);
        const THSyukeiMeisai *line = nullptr;
        for (const auto &each : h.SyukeiList) {
            if (each->ServiceCD == QLatin1String(c.code))
                line = each.get();
        }
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->KikanCD, 101);
        EXPECT_EQ(line->SoTanisu, c.units * static_cast<int>(c.days.size() + c.secondVisits.size()));
        EXPECT_EQ(line->GendoNaiTanisu, c.within);
        EXPECT_EQ(line->ChokaTanisu, c.over);
        EXPECT_EQ(line->Tanka, 1140);
        EXPECT_EQ(line->HiyoGaku, c.cost);
        EXPECT_EQ(line->KyufuRitu, 90);
        EXPECT_EQ(line->KyufuGaku, c.benefit);
        EXPECT_EQ(line->FutanGaku, c.share);
        EXPECT_EQ(line->ZengakuFutan, c.full);
        // The service type's totals: every unit of visit care.
        bool typeFound = false;
        for (const auto &type : summary.SyuruiSyukeiList) {
            if (type->SigenCD == 110) {
                typeFound = true;
                EXPECT_EQ(type->SoTanisu, c.totalUnits);
            }
        }
        EXPECT_TRUE(typeFound);
        EXPECT_EQ(summary.FutanSogaku, c.charged);
    }
}

// Two workstations hold copies of one stored month: each loads it, the first saves its
// change; the second copy, saved or deleted after that, is refused and writes nothing.
TEST_P(HomeCarePlanView, AStaleMonthIsRefusedAndWritesNothing)
{
    {
        auto stored = view();
        addVisit(*stored, 3, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"),
                 {QStringLiteral("10")});
        addUnplanned(*stored, 4, QStringLiteral("1000"), QStringLiteral("1100"), {QStringLiteral("10")});
        addCharge(*stored, 5);
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    const QStringList before = storedMonth();
    auto first = view();
    auto stale = view();
    ASSERT_TRUE(inTransaction([&] { return first->LoadFromDB(); }));
    ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));
    addVisit(*first, 10, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    const QStringList newer = storedMonth();
    ASSERT_NE(newer, before) << "the first copy's visit is stored";

    addVisit(*stale, 12, QStringLiteral("1400"), QStringLiteral("1500"), QStringLiteral("1"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(storedMonth(), newer) << "the newer save stays whole";

    EXPECT_FALSE(inTransaction([&] { return stale->DeleteRecord(); }));
    EXPECT_EQ(storedMonth(), newer) << "nothing deleted";
}

// A month saved back as it was loaded writes nothing and reads nothing at its commit; the
// version it holds is still every table of the month: another workstation's change of any
// of them, in the month, refuses the copy's next save and leaves the change stored, while
// a change of another month or another recipient does not.
TEST_P(HomeCarePlanView, AChangeElsewhereToAnyTableOfTheMonthRefusesACopySavedBackUnchanged)
{
    const QStringList tables{QStringLiteral("HOMECARE.月間利用計画"), QStringLiteral("HOMECARE.月間利用計画算定項目"),
                             QStringLiteral("HOMECARE.計画外実績"), QStringLiteral("HOMECARE.計画外実績算定項目"),
                             QStringLiteral("HOMECARE.月間利用計画料金"), QStringLiteral("HOMECARE.T特定診療管理"),
                             QStringLiteral("HOMECARE.T特定診療月間明細")};
    struct Case {
        const char *change;
        bool refused;
    };
    const QString recipient = QStringLiteral("'0000001********'");
    for (const Case &c :
         {Case{"update HOMECARE.月間利用計画 set 終了時間 = 1030 where 日付 = to_date('2024-06-12', 'YYYY-MM-DD')", true},
          Case{"update HOMECARE.月間利用計画算定項目 set 金額 = 10", true},
          Case{"update HOMECARE.計画外実績 set 実施終了時間 = 1530", true},
          Case{"delete from HOMECARE.計画外実績算定項目", true},
          Case{"update HOMECARE.月間利用計画料金 set 数量 = 3", true},
          Case{"update HOMECARE.T特定診療管理 set 傷病名 = '心不全'", true},
          Case{"update HOMECARE.T特定診療月間明細 set 回数 = 3", true},
          // Rows of July, of another recipient and of another office's treatment.
          Case{"insert into HOMECARE.月間利用計画料金 values ('0000001********', 101, to_date('2024-07-01', 'YYYY-MM-DD'), "
               "9001, 1, 100)",
               false},
          Case{"insert into HOMECARE.月間利用計画料金 values ('0000002********', 101, to_date('2024-06-20', 'YYYY-MM-DD'), "
               "9001, 1, 100)",
               false},
          Case{"insert into HOMECARE.T特定診療管理 values (102, '0000001********', 202406, '肺炎')", false}}) {
        SCOPED_TRACE(c.change);
        messages.clear();
        for (const QString &table : tables)
            run(QStringLiteral("delete from ") + table);
        {
            auto stored = view();
            buildMonth(*stored);
            ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
        }
        run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (101, ") + recipient + QStringLiteral(", 202406, '肺炎')"));
        run(QStringLiteral("insert into HOMECARE.T特定診療月間明細 values (101, ") + recipient +
            QStringLiteral(", 202406, '60', '0012', '01', to_date('2024-06-05', 'YYYY-MM-DD'), 2, null)"));

        auto copy = view();
        ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); }));
        EXPECT_EQ(database().executedStatements() - before, 2) << "the lock and the version of the check alone";
        ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); })) << "its own save is no other workstation's";

        run(QString::fromUtf8(c.change));
        const auto everyRow = [&] {
            QStringList all;
            for (const QString &table : tables) {
                for (const QString &row : rows(QStringLiteral("select * from ") + table))
                    all << table + QLatin1Char('|') + row;
            }
            all.sort();
            return all;
        };
        const QStringList changed = everyRow();
        addVisit(*copy, 24, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
        EXPECT_EQ(inTransaction([&] { return copy->SaveToDB(); }), !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(messages.messages().empty());
            continue;
        }
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);
        EXPECT_EQ(everyRow(), changed) << "the other workstation's change stays, nothing written";
    }
}

// A loaded month's save, held by its guard, fails whole at any of its statements (the lock,
// the version read under it, the writes and the version read again at the commit) and leaves
// the copy saving; so does a copy loaded after it and saved back unchanged (a failed save
// forgets what its load read: the tries after the first write every row again).
TEST_P(HomeCarePlanView, ALoadedMonthsSaveIsAtomicAtEveryStatement)
{
    {
        auto stored = view();
        buildMonth(*stored);
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    auto copy = view();
    ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));
    addVisit(*copy, 24, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
    const int failures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return copy->SaveToDB(); }); });
    // The lock and the version, the plan's delete and insert (rows and items) and the read
    // at the commit at least.
    EXPECT_GE(failures, 2 + 4 + 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 6);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 日付 = to_date('2024-06-24', 'YYYY-MM-DD')")), 1);
    messages.clear();

    const QStringList saved = storedMonth();
    auto unchanged = view();
    ASSERT_TRUE(inTransaction([&] { return unchanged->LoadFromDB(); }));
    EXPECT_GE(db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return unchanged->SaveToDB(); }); }),
              2 + 4 + 1);
    EXPECT_EQ(storedMonth(), saved);
    addVisit(*copy, 26, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
    messages.clear();
    EXPECT_TRUE(inTransaction([&] { return copy->SaveToDB(); })) << "its own saves are no other workstation's";
    EXPECT_TRUE(messages.messages().empty());
}

// A month loaded and saved in one transaction that its caller rolls back whole on any failure
// (each recipient's month of an office's run), its statements not undone alone: it fails whole
// at any statement of the load or the save, changed or saved back as it was.
TEST_P(HomeCarePlanView, AMonthLoadedAndSavedAllOrNothingIsAtomicAtEveryStatement)
{
    {
        auto stored = view();
        buildMonth(*stored);
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "a visit added" : "saved back as it was");
        const auto loadAndSave = [&] {
            auto month = view();
            database().startTransaction();
            const db::AllOrNothing allOrNothing(database());
            try {
                const bool loaded = month->LoadFromDB();
                if (loaded && changed)
                    addVisit(*month, 24, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
                if (loaded && month->SaveToDB()) {
                    database().commit();
                    return true;
                }
            } catch (...) {
                database().rollback();
                throw;
            }
            database().rollback();
            return false;
        };
        // The guard's read, the plan's lines and items, the unplanned actuals and their items,
        // the charges, the special treatment, the lock and the version at least.
        EXPECT_GE(db::testing::expectAtomic(database(), loadAndSave), 1 + 6 + 2);
        EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 日付 = to_date('2024-06-24', 'YYYY-MM-DD')")),
                  1);
        messages.clear();
    }
}

// A save of another month of the recipient does not make a loaded copy stale.
TEST_P(HomeCarePlanView, AnotherMonthsSaveLeavesALoadedMonthSaving)
{
    auto copy = view();
    ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));
    {
        auto july = view();
        july->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 7, 1));
        ASSERT_TRUE(inTransaction([&] { return july->LoadFromDB(); }));
        auto *line = addVisit(*july, 3, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
        line->ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 7, 3));
        line->YoteiToJisseki();
        ASSERT_TRUE(inTransaction([&] { return july->SaveToDB(); }));
    }
    ASSERT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 1);
    addVisit(*copy, 3, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
    EXPECT_TRUE(inTransaction([&] { return copy->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 2);
    EXPECT_TRUE(messages.messages().empty());
}

// The same workstation saves its loaded copy twice in a row, then deletes it.
TEST_P(HomeCarePlanView, ALoadedMonthSavedTwiceInARowSavesBothTimesAndDeletes)
{
    auto copy = view();
    ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));
    addVisit(*copy, 3, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); }));
    const QStringList first = storedMonth();
    EXPECT_EQ(first.size(), 1);
    addVisit(*copy, 4, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); })) << "its own save is no other workstation's";
    EXPECT_EQ(storedMonth().size(), 2);
    EXPECT_TRUE(inTransaction([&] { return copy->DeleteRecord(); }));
    EXPECT_TRUE(storedMonth().isEmpty());
    EXPECT_TRUE(messages.messages().empty());
}

// Two workstations save their copies of one stored month at the same moment: one is
// stored, the other refused with the guard's message, never a raw database error.
TEST_P(HomeCarePlanView, TwoSavesOfOneMonthAtOnceStoreOneAndRefuseTheOther)
{
    {
        auto stored = view();
        addVisit(*stored, 3, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    enum { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    const db::ConnectionParameters shared = demo->parameters();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet &meet) {
        db::Database own(QStringLiteral("TESSIVANE"), shared);
        own.open();
        db::Query first(own);
        db::Query second(own);
        TMasterInfo ownMaster;
        if (!fGetMasterInfo(first, second, ownMaster))
            return int(kOtherFailure);
        TCarecalcUnit ownUnit(first, ownMaster, 110);
        THostFuncParam context;
        context.clDatabase = &own;
        context.clQuery1 = &first;
        gFuncParam = &context;
        ui::ScriptedMessageService shown;
        ui::ScopedMessageService shownHere(shown);
        const auto transaction = [&](const std::function<bool()> &work) {
            own.startTransaction();
            bool done = false;
            try {
                done = work();
                if (done)
                    own.commit();
            } catch (...) {
                done = false;
            }
            own.rollback();
            return done;
        };
        TZHGekkanViewR copy;
        copy.SetCalcUnit(&ownUnit);
        setKey(*copy.ZXOpenKey());
        if (!transaction([&] { return copy.LoadFromDB(); }))
            return int(kOtherFailure);
        addVisit(copy, 10 + station, QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1"));
        meet();
        if (transaction([&] { return copy.SaveToDB(); }))
            return int(kSaved);
        return shown.messages().size() == 1 && shown.lastMessage().text == TZXRecordGuard::ChangedMessage
                   ? int(kRefused)
                   : int(kOtherFailure);
    });
    std::vector<int> sorted = outcomes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused})) << "one stored, the other refused with the message";
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 2) << "the stored visit and the saved copy's one";
}

// A load reads no table again whose rows the guard's read of the month has just read: the
// item rows of the plan and of the unplanned actuals and the charge rows are taken from that
// read, and so are the unplanned actuals where the plan lines' read told the recipient's name;
// a table it found empty of the recipient's rows is not read at all. The month loads as a copy
// that reads every table (no guard's read) loads it, line by line and member by member, with
// one statement fewer for each read left out (the special treatment's two tables are one).
TEST_P(HomeCarePlanView, ALoadLeavesOutTheReadsOfTheRowsItsGuardRead)
{
    struct Case {
        const char *name;
        bool planLines, planItem, unplanned, unplannedItem, charge, treatment;
        int leftOut; // the reads the guarded load leaves out
    };
    const int taken = 4; // the two item tables, the charges and the unplanned actuals
    for (const Case &c :
         {Case{"plan lines alone", true, false, false, false, false, false, taken + 1},
          Case{"every table", true, true, true, true, true, true, taken},
          Case{"an item of a planned visit", true, true, false, false, false, false, taken + 1},
          Case{"an unplanned actual without an item", true, false, true, false, false, false, taken + 1},
          Case{"an unplanned actual with an item", true, false, true, true, false, false, taken + 1},
          Case{"unplanned actuals alone, read for the recipient's name", false, false, true, true, false, false,
               taken - 1 + 1},
          Case{"a charge", true, false, false, false, true, false, taken + 1},
          Case{"a special treatment", true, false, false, false, false, true, taken}}) {
        SCOPED_TRACE(c.name);
        database().startTransaction();
        {
            auto stored = view();
            if (c.planLines) {
                addVisit(*stored, 3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"),
                         c.planItem ? QStringList{QStringLiteral("10")} : QStringList{});
                addVisit(*stored, 12, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("1"));
            }
            if (c.unplanned) {
                // Stored out of the order of their days and times, which the load puts them in.
                addUnplanned(*stored, 14, QStringLiteral("1400"), QStringLiteral("1500"),
                             c.unplannedItem ? QStringList{QStringLiteral("10")} : QStringList{});
                addUnplanned(*stored, 14, QStringLiteral("0900"), QStringLiteral("1000"));
                addUnplanned(*stored, 2, QStringLiteral("1600"), QStringLiteral("1700"));
            }
            if (c.charge) {
                // Stored out of the order of their days, which the load puts them in.
                addCharge(*stored, 20);
                addCharge(*stored, 8);
            }
            ASSERT_TRUE(stored->SaveToDB());
        }
        if (c.treatment) {
            run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (101, '0000001********', 202406, '肺炎')"));
            run(QStringLiteral("insert into HOMECARE.T特定診療月間明細 values (101, '0000001********', 202406, '60', "
                               "'0012', '01', to_date('2024-06-05', 'YYYY-MM-DD'), 2, null)"));
        }
        struct Loaded {
            QStringList members;
            qint64 statements = 0;
        };
        const auto load = [&](bool readEveryTable) {
            Loaded loaded;
            auto month = view();
            if (readEveryTable)
                month->SetReadOnlyCopy();
            const qint64 before = database().executedStatements();
            EXPECT_TRUE(month->LoadFromDB());
            loaded.statements = database().executedStatements() - before;
            for (int i = 0; i < month->GekkanTimeList()->Count(); ++i)
                loaded.members << month->Line(i)->SaveToXMLText();
            TZOTokuteiSinryoGekkan *treatment = month->TokuteiSinryoGekkan();
            loaded.members << treatment->SaveToXMLText();
            for (int i = 0; i < treatment->TokuteiSinryoGekkanMeisaiList()->Count(); ++i)
                loaded.members << treatment->Meisai(i)->SaveToXMLText();
            for (const TCarecalcHknTimeList *list :
                 {month->YoteiList(), month->JissekiList(), month->KeikakugaiList(), month->RyokinList()})
                loaded.members << QString::number(list->Count()) + QLatin1Char('|') +
                                      QString::number(list->TanniTotal()->Number());
            return loaded;
        };
        load(false); // the recipient's rows read once for the unit
        const Loaded everyTable = load(true);
        const Loaded guarded = load(false);
        database().rollback();
        ASSERT_GE(everyTable.members.size(), 7);
        EXPECT_EQ(guarded.members, everyTable.members);
        EXPECT_EQ(everyTable.members.size(), 2 * c.planLines + 3 * c.unplanned + 2 * c.charge + 1 + c.treatment + 4);
        const int guardsRead = 1;
        EXPECT_EQ(guarded.statements, everyTable.statements + guardsRead - c.leftOut);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// A guard reading on another connection than the unit's query (the host's session elsewhere)
// tells nothing of the rows the query sees: the load reads every table itself, as a copy that
// reads every table does.
TEST_P(HomeCarePlanView, AGuardReadingOnAnotherConnectionLeavesTheLoadItsOwnReads)
{
    {
        auto stored = view();
        addVisit(*stored, 3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"));
        ASSERT_TRUE(inTransaction([&] { return stored->SaveToDB(); }));
    }
    const auto loadStatements = [&](bool readEveryTable) {
        auto month = view();
        if (readEveryTable)
            month->SetReadOnlyCopy();
        const qint64 before = database().executedStatements();
        EXPECT_TRUE(inTransaction([&] { return month->LoadFromDB(); }));
        return database().executedStatements() - before;
    };
    loadStatements(true); // the recipient's rows read once for the unit
    const qint64 everyTable = loadStatements(true);
    db::Database other(QStringLiteral("TESSIVANE"), demo->parameters());
    other.open();
    session.clDatabase = &other;
    const auto restore = qScopeGuard([this] { session.clDatabase = &database(); });
    EXPECT_EQ(loadStatements(false), everyTable);
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, HomeCarePlanView, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
