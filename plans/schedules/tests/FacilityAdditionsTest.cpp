#include "plans/schedules/FacilityAdditions.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "platform/db/DatabaseError.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Facility additions, overnight-stay days and base-service reductions applied to schedule
// lines and entries, each at the boundaries of its rule.

namespace {

using namespace schedtest;

rtl::TDateTime date(int year, int month, int dayOfMonth)
{
    return day(year, month, dayOfMonth);
}

// ---- Lines of one recipient's month through the rules

struct LineCase {
    const char* name;
    int sigen;
    rtl::TDateTime lineDate;
    rtl::TDateTime startDate;  // -1 none
    int overnightDays;         // days 1.. marked as overnight stays
    bool reduced;              // a reduction row of the line's organisation and date
    int reductionCode;         // its item code, -1 for an empty column
    QStringList items;         // the line's items afterwards; empty and dropped = removed
    bool dropped;
};

class LinesAtTheirBoundaries : public ::testing::TestWithParam<LineCase> {
protected:
    TMasterInfo master;
    TRiyosyaInfo riyosya;
};

TEST_P(LinesAtTheirBoundaries, GetTheirItems)
{
    const LineCase& c = GetParam();
    TOwnedList<TTimeData> lines;
    auto line = std::make_unique<TTimeData>();
    line->Date = c.lineDate;
    line->SigenCD = c.sigen;
    line->KikanCD = 201;
    lines.push_back(std::move(line));
    riyosya.KijyunDate = c.lineDate;

    TNukumoriData nukumori;
    for (int d = 1; d <= c.overnightDays; ++d)
        nukumori.DayKbn(d) = TNukumoriData::Overnight;
    TGenzanList genzan;
    if (c.reduced) {
        auto row = std::make_unique<TGenzan>();
        row->KikanCD = 201;
        row->Hiduke = c.lineDate;
        row->SanteiKomokuCD = c.reductionCode;
        genzan.List.push_back(std::move(row));
    }
    pSetSanteiKomokuList(master, riyosya, lines, c.startDate, &nukumori, &genzan);
    if (c.dropped) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->SanteiKomokuList.strings(), c.items);

    // The reduction alone: the same line through the reduction step only.
    TOwnedList<TTimeData> reductionOnly;
    auto again = std::make_unique<TTimeData>();
    again->Date = c.lineDate;
    again->KikanCD = 201;
    reductionOnly.push_back(std::move(again));
    pSetGenzanSanteiKomoku(reductionOnly, &genzan);
    const QStringList expected =
        c.reduced && c.reductionCode != -1 ? QStringList{QString::number(c.reductionCode)} : QStringList{};
    EXPECT_EQ(reductionOnly[0]->SanteiKomokuList.strings(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesAtTheirBoundaries,
    ::testing::Values(
        // The start-up item covers the start date and the 29 days after it.
        LineCase{"StartUpOnTheThirtiethDay", 500, date(2013, 4, 30), date(2013, 4, 1), 0, false, -1, {"450"}, false},
        LineCase{"NoStartUpOnTheThirtyFirstDay", 500, date(2013, 5, 1), date(2013, 4, 1), 0, false, -1, {}, false},
        LineCase{"GroupHomeStartUp", 400, date(2013, 4, 1), date(2013, 4, 1), 0, false, -1, {"170", "420"}, false},
        // The sixth overnight-stay day of the month is kind 1, the seventh is dropped.
        LineCase{"SixthOvernightDay", 500, date(2013, 4, 6), -1, 6, false, -1, {"440"}, false},
        LineCase{"SeventhOvernightDay", 500, date(2013, 4, 7), -1, 7, true, 900, {}, true},
        // An overnight day takes no start-up item even within the thirty days.
        LineCase{"OvernightWithinStartUp", 500, date(2013, 4, 3), date(2013, 4, 1), 3, false, -1, {"440"}, false},
        // Reductions: the row's item, none for an empty item column.
        LineCase{"ReducedDay", 500, date(2013, 4, 10), -1, 0, true, 900, {"900"}, false},
        LineCase{"ReducedWithoutItem", 500, date(2013, 4, 10), -1, 0, true, -1, {}, false},
        LineCase{"ReducedOvernightDayTakesNoReduction", 500, date(2013, 4, 2), -1, 2, true, 900, {"440"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FacilityAdditions, TheReductionStepLeavesEveryAmountAsItIs)
{
    TGenzanList list;
    for (qint64 amount : {-5LL, 0LL, 1234LL})
        EXPECT_EQ(list.GenzanKeisan(201, amount, QStringLiteral("511211"), 0, date(2024, 6, 1)), amount);
}

// ---- Entries of a view

// A statement of the claim engine's shape: payers with their lines and totals.
struct Line {
    QString ServiceName;
};
struct Totals {
    QString KeikakuTensu;
};
struct Payer {
    TOwnedList<Line> Lines;
    Totals Syukei;
};
struct Statement {
    TOwnedList<Payer> KohiBetu;
};

TEST(FacilityAdditions, ExternalServicesPlanTheOutsourcingLimitOnTheirForms)
{
    const struct {
        int form;
        std::vector<std::vector<const char*>> payers;  // service names of each payer's lines
        const char* planned;  // of every payer; "-" left alone
    } cases[] = {
        {63, {{"短期療養"}, {"予防外部通所介護"}}, "12345"},
        {64, {{"予外訪問介護", "短期療養"}}, "12345"},
        {63, {{"外部訪問看護"}}, "12345"},
        {63, {{"短期外部"}, {"短期療養"}}, "-"},  // only at the start of the name
        {62, {{"外部訪問看護"}}, "-"},
        {64, {}, "-"},
    };
    TRiyosyaInfo riyosya;
    riyosya.HomonTusyoGendo = 12345;
    for (const auto& c : cases) {
        Statement statement;
        for (const auto& names : c.payers) {
            auto payer = std::make_unique<Payer>();
            payer->Syukei.KeikakuTensu = QStringLiteral("-");
            for (const char* name : names)
                payer->Lines.push_back(std::make_unique<Line>(Line{QString::fromUtf8(name)}));
            statement.KohiBetu.push_back(std::move(payer));
        }
        pSetGaibuGendoTani(c.form, statement, riyosya);
        for (const auto& payer : statement.KohiBetu)
            EXPECT_EQ(payer->Syukei.KeikakuTensu, QString::fromUtf8(c.planned)) << c.form;
    }
}

TEST(FacilityAdditions, EntriesTakeTheItemsIntoTheirActualAndPlanLists)
{
    ScheduleMaster fixture;
    TRiyosyaInfo riyosya;
    riyosya.KijyunDate = june(1);
    riyosya.KeikoIjiKasan = QStringLiteral("3");  // facility group A from 2006-04: "855"
    TCarecalcHknTimeList list(nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>());
    TCarecalcHknTimeJ* facility = addVisit(list, 3, QStringLiteral("0000"), QStringLiteral("2400"));
    facility->ZXOpenKey()->ZXKikanID()->SetSigenCD(500);
    TStringList& actual = *facility->SanteiKomokuSelListJ();
    actual.SetStrings({QStringLiteral("9001"), QStringLiteral("20")});
    TCarecalcHknTimeJ* dayService = addVisit(list, 4, QStringLiteral("0900"), QStringLiteral("1630"));
    pSetSanteiKomokuEntries(fixture.master(), riyosya, {facility, dayService});
    EXPECT_EQ(actual.Strings(), (QStringList{"20", "855", "9001"}));
    EXPECT_EQ(facility->SanteiKomokuSelList()->Strings(), (QStringList{"20", "855", "9001"}));
    EXPECT_TRUE(dayService->SanteiKomokuSelListJ()->Strings().isEmpty());
}

// ---- Stored reductions and overnight-stay days

class StoredAdditions : public StoredSchedules {
protected:
    void execute(const QString& sql)
    {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }

    // An overnight-stay kind of the facility (care-content class "2") booked on June 10 to 14
    // for recipient 0000003 at organisation 201 (office 2, resource 500), whose facility
    // details come from the schedules (source "3").
    void bookOvernightStays()
    {
        execute(QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, "
                               "介護内容種別, システム区分) values (500, 90, to_date('2000-04-01', 'YYYY-MM-DD'), '外泊', '1', '2', '9')"));
        for (int d = 10; d <= 14; ++d) {
            execute(QStringLiteral("insert into homecare.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                   "開始時間枝番, サービス機関ＣＤ) values ('0000003********', to_date('2024-06-%1', 'YYYY-MM-DD'), "
                                   "500, 90, 0, 1, 201)")
                        .arg(d));
        }
        execute(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 施設明細取得先) values (201, '3')"));
    }
};

TEST_P(StoredAdditions, ReductionsOfAMonthAreReadWithTheirRatesAndItems)
{
    for (const char* row : {
             "insert into RECEIPT.基本サービス減算実績 values (to_date('2003-03-31', 'YYYY-MM-DD'), 201, 70, 900)",
             "insert into RECEIPT.基本サービス減算実績 values (to_date('2003-04-01', 'YYYY-MM-DD'), 201, 70, 900)",
             "insert into RECEIPT.基本サービス減算実績 values (to_date('2003-04-30', 'YYYY-MM-DD'), 201, 70, null)",
             "insert into RECEIPT.基本サービス減算実績 values (to_date('2003-05-01', 'YYYY-MM-DD'), 201, 70, 900)",
         })
        execute(QString::fromUtf8(row));
    TGenzanList list;
    ASSERT_TRUE(fLoadGenzan(list, *query, 200303));
    ASSERT_EQ(list.List.size(), 1u);
    EXPECT_EQ(list.List[0]->GenzanRitu, 70);  // before April 2003 the stored rate

    ASSERT_TRUE(fLoadGenzan(list, *query, 200304));  // replaces, both ends of the month
    ASSERT_EQ(list.List.size(), 2u);
    EXPECT_EQ(list.List[0]->GenzanRitu, 100);
    EXPECT_TRUE(list.IsGenzan(201, date(2003, 4, 30)));
    EXPECT_EQ(list.GetSanteiKomokuCD(201, date(2003, 4, 30)), -1);
    EXPECT_EQ(list.GetSanteiKomokuCD(201, date(2003, 4, 1)), 900);
    EXPECT_FALSE(list.IsGenzan(202, date(2003, 4, 1)));
}

struct WindowCase {
    const char* name;
    rtl::TDateTime from1, to1, from2, to2;
    int days;
};

TEST_P(StoredAdditions, OvernightDaysAreCountedInTheOverlapOfThePeriods)
{
    bookOvernightStays();
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    const QString recipient = QStringLiteral("0000003********");
    const WindowCase cases[] = {
        {"WholeMonth", june(1), june(30), june(1), june(30), 5},
        // The overlap starts at the later from and ends at the earlier to.
        {"FromTheTwelfth", june(1), june(30), june(12), june(30), 3},
        {"ToTheEleventh", june(1), june(11), june(1), june(30), 2},
        {"OpenFirstPeriod", june(14), 0, june(1), june(30), 1},
        // No overlap: nothing is read.
        {"Disjoint", june(15), june(30), june(1), june(14), 0},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(fGetGaihakuNissu(context, *query, master, 202406, 201, recipient, c.from1, c.to1, c.from2, c.to2),
                  c.days)
            << c.name;
    }
    // Another detail source: no days whatever the schedule holds.
    execute(QStringLiteral("update BASIC.M環境設定S事業別 set 施設明細取得先 = '1' where サービス機関ＣＤ = 201"));
    EXPECT_EQ(fGetGaihakuNissu(context, *query, master, 202406, 201, recipient, june(1), june(30), june(1), june(30)), 0);
}

TEST_P(StoredAdditions, AFailedReadOfTheDetailSourceOrTheSystemTableIsNoCountOfNoDays)
{
    bookOvernightStays();
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    const QString recipient = QStringLiteral("0000003********");
    const auto days = [&] {
        return fGetGaihakuNissu(context, *query, master, 202406, 201, recipient, june(1), june(30), june(1), june(30));
    };
    // The detail source, the system table, the count: each failure reaches the caller.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        db::testing::FaultInjector fault(database(), failing);
        EXPECT_THROW(days(), db::DatabaseError);
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_EQ(days(), 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, StoredAdditions, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
