// The station's monthly schedule taken into a plan's report and counted into a letter, from
// the home-care schedule or the nursing module's own: only the agencies of the plan's
// office count, the nursing schedule keeping to the plan's kind; and the desk's two
// imports over the ticked recipients, the letters' one transaction taken back whole by a
// failure at any statement.

#include "modules/nursing/nursingplans/BatchImport.h"
#include "modules/nursing/nursingplans/VisitActuals.h"
#include "modules/nursing/nursingplans/tests/VisitDays.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recordstest;
using namespace nursingplans;
using nursingtest::kRecipient;

constexpr int kOtherOffice = 600;

struct Row {
    int kikan;
    int sigen;
    const char* benefit;
    int day;
    int start;
    int end;
    const char* status;  // "4": an unplanned visit
    int kind;
    QStringList codes;
};

class ScheduleActualsTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("HOMECARE"));
        host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '030'"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ) values (901)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, 140, 901)")
                     .arg(kOtherOffice));
        // The schedules join the recipient master by the stored form of the number.
        for (const QString& id : {kRecipient, kRecipient2})
            recipient(stored(id), QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"));
        query = std::make_unique<db::Query>(host.database());
        unit = std::make_unique<TCarecalcUnit>(*query, master);
        // Both schedules: the 5th two done visits of the nursing agency, one a long visit;
        // the 6th an unplanned one; the 7th a visit not done; the 9th a done visit of the
        // care agency of content kind 50; the 8th one of another office.
        for (const char* schema : {"HOMECARE", "KANGO"}) {
            for (const Row& r : {Row{kKikan140, 140, "8", 5, 900, 1000, "2", 10, {QStringLiteral("2040")}},
                                 Row{kKikan140, 140, "8", 5, 1400, 1430, "2", 10, {}},
                                 Row{kKikan140, 140, "8", 6, 1000, 1100, "4", 10, {}},
                                 Row{kKikan140, 140, "8", 7, 1000, 1100, "1", 10, {}},
                                 Row{kKikan130, 130, "1", 9, 1000, 1100, "2", 50, {}},
                                 Row{kOtherOffice, 140, "8", 8, 1000, 1100, "2", 10, {}}})
                store(QString::fromLatin1(schema), r);
        }
        // The 12th only in the home-care schedule.
        store(QStringLiteral("HOMECARE"), Row{kKikan140, 140, "8", 12, 1000, 1100, "2", 10, {}});
    }

    void TearDown() override
    {
        unit.reset();
        query.reset();
        RecordsHost::TearDown();
    }

    void store(const QString& schema, const Row& r, const QString& ARecipient = kRecipient)
    {
        const bool unplanned = QLatin1String(r.status) == QLatin1String("4");
        db::Query insert(host.database());
        insert.setSql(unplanned
                          ? QStringLiteral("insert into %1.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                           "実施開始時間, 実施終了時間, 実施開始時間枝番, 保険給付区分) values (:ID, :Kikan, :Day, :Sigen, "
                                           ":Kind, :Start, :End, 1, :Benefit)")
                                .arg(schema)
                          : QStringLiteral("insert into %1.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                           "終了時間, サービス機関ＣＤ, 保険対象区分, 保険給付区分, 実施日付, 実施開始時間, 実施終了時間, "
                                           "実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分) values (:ID, :Day, :Sigen, :Kind, :Start, 1, "
                                           ":End, :Kikan, '1', :Benefit, :Day, :Start, :End, :Status, :Kind, '1')")
                                .arg(schema));
        insert.parameter(QStringLiteral("ID")).setText(stored(ARecipient));
        insert.parameter(QStringLiteral("Day")).setDateTime(ymd(2024, 5, r.day));
        insert.parameter(QStringLiteral("Sigen")).setInteger(r.sigen);
        insert.parameter(QStringLiteral("Kind")).setInteger(r.kind);
        insert.parameter(QStringLiteral("Start")).setInteger(r.start);
        insert.parameter(QStringLiteral("End")).setInteger(r.end);
        insert.parameter(QStringLiteral("Kikan")).setInteger(r.kikan);
        insert.parameter(QStringLiteral("Benefit")).setText(QString::fromLatin1(r.benefit));
        if (!unplanned)
            insert.parameter(QStringLiteral("Status")).setText(QString::fromLatin1(r.status));
        insert.execute();
        for (const QString& code : r.codes) {
            db::Query item(host.database());
            item.setSql(QStringLiteral("insert into %1.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                       "開始時間枝番, データ区分, 算定項目ＣＤ) values (:ID, :Day, :Sigen, :Kind, :Start, 1, '2', :Code)")
                            .arg(schema));
            item.parameter(QStringLiteral("ID")).setText(stored(ARecipient));
            item.parameter(QStringLiteral("Day")).setDateTime(ymd(2024, 5, r.day));
            item.parameter(QStringLiteral("Sigen")).setInteger(r.sigen);
            item.parameter(QStringLiteral("Kind")).setInteger(r.kind);
            item.parameter(QStringLiteral("Start")).setInteger(r.start);
            item.parameter(QStringLiteral("Code")).setInteger(code.toInt());
            item.execute();
        }
    }

    // The stored form of a recipient's number: filled to 15 characters with "*".
    static QString stored(const QString& ARecipient) { return ARecipient.leftJustified(15, QLatin1Char('*')); }

    static void documentKey(TZXOpenKey& key, int kikan)
    {
        keyOf(key);
        key.ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        key.ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        key.ZXKikanID()->SetKikanID(kikan);
    }

    TMasterInfo master;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<TCarecalcUnit> unit;
};

QStringList sortedDaysOf(const TZLKangoHokokusyo& report)
{
    QStringList days = planstest::daysOf(report);
    days.sort();
    return days;
}

TEST_P(ScheduleActualsTest, TheScheduleMarksTheReportByScheduleKindPlanKindAndTargetMonth)
{
    struct Case {
        const char* name;
        bool nursing;
        const char* kind;
        int kikan;
        bool targetMonthsOff;  // the master counts no month as a target month
        QStringList days;
    };
    const Case cases[] = {
        {"the home-care schedule takes every agency of the office", false, "2", kKikan140, false,
         {"12:1", "5:5/4", "6:1", "9:1"}},
        {"the nursing schedule gives a medical plan the nursing agency", true, "2", kKikan140, false,
         {"5:5/4", "6:1"}},
        {"an unplanned visit outside a target month counts not", true, "2", kKikan140, true, {"5:5/4"}},
        {"a care plan takes the care agency, content kind 50 a therapist", true, "1", kKikan140, false, {"9:1/7"}},
        {"a plan of another office sees that office only", true, "2", kOtherOffice, false, {"8:1"}},
        {"an organisation of no office gives nothing", false, "2", 777, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master.TaisyoSwitch = c.targetMonthsOff;
        master.TaisyoEnable = false;
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), c.kikan);
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        planstest::addStaleDay(*plan.ZLKangoHokokusyo);
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        ASSERT_TRUE(c.nursing ? pJissekiTorikomiKango(report, ymd(2024, 5, 1), ymd(2024, 5, 31), *unit)
                              : pJissekiTorikomi(report, ymd(2024, 5, 1), ymd(2024, 5, 31), *unit));
        EXPECT_EQ(sortedDaysOf(report), c.days);
    }
}

// A psychiatric plan tells a visit of thirty minutes or less as short by the master's
// boundary for the agency, from the home-care schedule as from the nursing one.
TEST_P(ScheduleActualsTest, APsychiatricPlanMarksAShortVisitByTheAgencysBoundaryFromEitherSchedule)
{
    const struct {
        const char* name;
        bool nursing;
        int boundary;  // 1: thirty minutes still count as short
        QStringList days;
    } cases[] = {
        {"home-care schedule, thirty minutes short", false, 1, {"12:1", "5:5/4/6", "6:1", "9:1"}},
        {"home-care schedule, under thirty only", false, 0, {"12:1", "5:5/4", "6:1", "9:1"}},
        {"nursing schedule, thirty minutes short", true, 1, {"5:5/4/6", "6:1"}},
        {"nursing schedule, under thirty only", true, 0, {"5:5/4", "6:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        master.KikanList.clear();
        auto agency = std::make_unique<TKikan>();
        agency->KikanCD = kKikan140;
        agency->IjoMimanKbn = c.boundary;
        master.KikanList.push_back(std::move(agency));
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), kKikan140);
        plan.SyosikiKbn->SetText(QStringLiteral("3"));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        ASSERT_TRUE(c.nursing ? pJissekiTorikomiKango(report, ymd(2024, 5, 1), ymd(2024, 5, 31), *unit)
                              : pJissekiTorikomi(report, ymd(2024, 5, 1), ymd(2024, 5, 31), *unit));
        EXPECT_EQ(sortedDaysOf(report), c.days);
    }
    master.KikanList.clear();
}

TEST_P(ScheduleActualsTest, TheImportKeepsToThePeriod)
{
    TZLKangoKeikakusyo plan;
    documentKey(*plan.ZXOpenKey(), kKikan140);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    ASSERT_TRUE(pJissekiTorikomiKango(*plan.ZLKangoHokokusyo, ymd(2024, 5, 6), ymd(2024, 5, 8), *unit));
    EXPECT_EQ(sortedDaysOf(*plan.ZLKangoHokokusyo), (QStringList{"6:1"}));
}

TEST_P(ScheduleActualsTest, AReadFailingAtAnyStatementLeavesTheVisitDaysAsTheyWere)
{
    using Import = std::function<bool(TZLKangoHokokusyo&)>;
    const rtl::TDateTime from = ymd(2024, 5, 1);
    const rtl::TDateTime to = ymd(2024, 5, 31);
    const struct {
        const char* name;
        Import import;
        int statements;  // at least
    } cases[] = {
        {"nursing schedule", [&](TZLKangoHokokusyo& AReport) { return pJissekiTorikomiKango(AReport, from, to, *unit); }, 6},
        {"home-care schedule", [&](TZLKangoHokokusyo& AReport) { return pJissekiTorikomi(AReport, from, to, *unit); }, 5},
        {"records II", [&](TZLKangoHokokusyo& AReport) { return pJissekiTorikomiKiroku2(AReport, from, to, &master); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int failed = 0;
        for (qint64 statement = 1; statement < 200; ++statement) {
            TZLKangoKeikakusyo plan;
            documentKey(*plan.ZXOpenKey(), kKikan140);
            plan.SyosikiKbn->SetText(QStringLiteral("2"));
            plan.YosikiKbn->SetText(QStringLiteral("8"));
            planstest::addStaleDay(*plan.ZLKangoHokokusyo);
            db::testing::FaultInjector fault(host.database(), statement);
            bool imported = false;
            try {
                imported = c.import(*plan.ZLKangoHokokusyo);
            } catch (const std::exception&) {
                imported = false;
            }
            if (!fault.fired()) {
                EXPECT_TRUE(imported);
                break;
            }
            SCOPED_TRACE(statement);
            ++failed;
            EXPECT_FALSE(imported);
            EXPECT_EQ(planstest::daysOf(*plan.ZLKangoHokokusyo), (QStringList{"20:3"}));
        }
        EXPECT_GE(failed, c.statements);
    }
}

TEST_P(ScheduleActualsTest, ALetterCountsTheDoneVisitsOfTheMonth)
{
    struct Case {
        const char* name;
        bool nursing;
        const char* addressee;
        int kikan;
        int days;
        int visits;  // -1: none
    };
    const Case cases[] = {
        {"home care: every agency, done plan rows only", false, "1", kKikan140, 3, 4},
        {"nursing: the agencies of benefit kind 8, two visits on one day", true, "1", kKikan140, 1, 2},
        {"a medical institution gets days only", true, "4", kKikan140, 1, -1},
        {"no agency leaves both cleared", false, "1", 777, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZLKangoJyohoteikyo letter;
        documentKey(*letter.ZXOpenKey(), c.kikan);
        planstest::fillStaleCounts(letter, c.addressee);
        ASSERT_TRUE(c.nursing ? pSetHoumonCountKango(letter, *unit) : pSetHoumonCount(letter, *unit));
        planstest::expectCounts(letter, c.days, c.visits);
    }
}

TEST_P(ScheduleActualsTest, TheImportsFollowTheSourceAndTheInstallation)
{
    struct Case {
        const char* name;
        const char* source;
        bool nursingSchedule;
        int days;
    };
    // The home-care schedule has the 12th as well; the records II hold nothing here.
    const Case cases[] = {{"the nursing schedule", "2", true, 2},
                          {"the home-care schedule", "2", false, 4},
                          {"the records II", "1", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActualsImport import(&master, unit.get(), c.nursingSchedule, true);
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), kKikan140);
        plan.SyosikiKbn->SetText(QStringLiteral("2"));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        ASSERT_TRUE(import.Report(*plan.ZLKangoHokokusyo, QString::fromLatin1(c.source), ymd(2024, 5, 1), ymd(2024, 5, 31)));
        EXPECT_EQ(plan.ZLKangoHokokusyo->HoumonDateList->Count(), c.days);
    }
    // Without a calculation unit the schedule cannot be read: a failure, the report kept.
    ActualsImport none(&master, nullptr, true, true);
    TZLKangoKeikakusyo plan;
    documentKey(*plan.ZXOpenKey(), kKikan140);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd())->SetHoumonDate(ymd(2024, 5, 20));
    EXPECT_FALSE(none.Report(*plan.ZLKangoHokokusyo, QStringLiteral("2"), ymd(2024, 5, 1), ymd(2024, 5, 31)));
    EXPECT_EQ(plan.ZLKangoHokokusyo->HoumonDateList->Count(), 1);
}

// The desk's rows of the two recipients and the desk's key of May at the nursing agency.
class ScheduleBatchTest : public ScheduleActualsTest {
protected:
    void SetUp() override
    {
        ScheduleActualsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        documentKey(screen, kKikan140);
        screen.ZXRiyosyaID()->Clear();
        for (const QString& id : {kRecipient, kRecipient2}) {
            auto row = std::make_unique<TZLKangoMonitor>();
            row->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
            rows.push_back(std::move(row));
        }
    }

    void storeLetter(const QString& recipient, const char* addressee)
    {
        TZLKangoJyohoteikyo letter;
        documentKey(*letter.ZXOpenKey(), kKikan140);
        letter.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipient);
        letter.JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(addressee));
        letter.UnyoGroupID->SetNumber(1);
        letter.UnyoProjectID->SetNumber(2);
        ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
    }

    bool run(BatchImportMode AMode, ActualsImport& AImport, const QString& AGetKbn = QString())
    {
        BatchImportSetting setting;
        setting.Database = &host.database();
        setting.ScreenKey = &screen;
        setting.Import = &AImport;
        setting.GetKbn = AGetKbn;
        setting.From = ymd(2024, 5, 1);
        setting.To = ymd(2024, 5, 31);
        BatchImportRun batch(AMode, setting);
        for (const auto& row : rows)
            if (!batch.Step(*row))
                break;
        return batch.Finish();
    }

    QString counts()
    {
        return host.scalar(QStringLiteral("select listagg(ＩＤ番号 || ':' || 履歴ＮＯ || ':' || coalesce(to_char(訪問日数), '-') || ':' "
                                          "|| coalesce(to_char(訪問回数), '-'), ',') within group (order by ＩＤ番号, 履歴ＮＯ) "
                                          "from KANGO.訪問看護情報提供書"));
    }

    TZXOpenKey screen;
    std::vector<std::unique_ptr<TZLKangoMonitor>> rows;
};

TEST_P(ScheduleBatchTest, EveryLetterOfTheMonthGetsItsCountsInOneTransaction)
{
    storeLetter(kRecipient, "1");
    storeLetter(kRecipient, "4");
    storeLetter(kRecipient2, "1");
    ActualsImport import(&master, unit.get(), true, true);
    ASSERT_TRUE(run(BatchImportMode::LetterCounts, import));
    // The second recipient has no visits: 0 days and, to a municipality, 0 visits.
    EXPECT_EQ(counts(), QStringLiteral("0000000042*****:1:1:2,0000000042*****:2:1:-,0000000043*****:1:0:0"));
}

TEST_P(ScheduleBatchTest, AFailureAtAnyStatementOfTheLetterRunLeavesEveryLetterAsItWas)
{
    storeLetter(kRecipient, "1");
    storeLetter(kRecipient2, "1");
    ActualsImport import(&master, unit.get(), true, true);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return run(BatchImportMode::LetterCounts, import); }), 4);
}

TEST_P(ScheduleBatchTest, TheMonthsReportsGetTheirVisitDaysFromTheChosenSource)
{
    for (const bool report : {true, false}) {
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), kKikan140);
        planstest::fillMedicalPlan(plan, report);
        ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    }
    ActualsImport import(&master, unit.get(), true, true);
    ASSERT_TRUE(run(BatchImportMode::ReportActuals, import, QStringLiteral("2")));
    // Only the plan with a report; the second recipient has none.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || to_char(訪問日, 'dd') || ':' || 訪問区分, ',') "
                                         "within group (order by 履歴ＮＯ, 訪問日, 訪問区分) from KANGO.訪問看護計画書訪問日")),
              QStringLiteral("1:05:4,1:05:5,1:06:1"));
}

TEST_P(ScheduleBatchTest, AFailedSaveStopsTheReportRunAndKeepsThePlansSavedBefore)
{
    // The second recipient's visit of the 15th.
    store(QStringLiteral("KANGO"), Row{kKikan140, 140, "8", 15, 1000, 1100, "2", 10, {}}, kRecipient2);
    const auto storePlans = [&] {
        // Each round stores the plans anew: a new plan never replaces a stored one of its key.
        for (const char* table : {"KANGO.訪問看護計画書", "KANGO.訪問看護計画書問題点", "KANGO.訪問看護計画書訪問日"})
            host.run(QStringLiteral("delete from ") + QString::fromUtf8(table));
        for (const QString& id : {kRecipient, kRecipient2}) {
            TZLKangoKeikakusyo plan;
            documentKey(*plan.ZXOpenKey(), kKikan140);
            plan.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
            plan.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
            planstest::fillMedicalPlan(plan, true);
            planstest::addStaleDay(*plan.ZLKangoHokokusyo);
            ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
        }
    };
    const auto daysOfRecipient = [&](const QString& AID) {
        return host.scalar(QStringLiteral("select listagg(to_char(訪問日, 'dd') || ':' || 訪問区分, ',') within group "
                                          "(order by 訪問日, 訪問区分) from KANGO.訪問看護計画書訪問日 where ＩＤ番号 = '%1'")
                               .arg(stored(AID)));
    };
    const QString stale = QStringLiteral("20:3");
    const QString first = QStringLiteral("05:4,05:5,06:1");
    const QString second = QStringLiteral("15:1");
    ActualsImport import(&master, unit.get(), true, true);
    int failed = 0;
    int firstKept = 0;
    for (qint64 statement = 1; statement < 500; ++statement) {
        ASSERT_NO_FATAL_FAILURE(storePlans());
        bool ran = false;
        bool fired = false;
        {
            db::testing::FaultInjector fault(host.database(), statement);
            try {
                ran = run(BatchImportMode::ReportActuals, import, QStringLiteral("2"));
            } catch (const std::exception&) {
                ran = false;
            }
            fired = fault.fired();
        }
        const QString days1 = daysOfRecipient(kRecipient);
        const QString days2 = daysOfRecipient(kRecipient2);
        if (!fired) {
            EXPECT_TRUE(ran);
            EXPECT_EQ(days1, first);
            EXPECT_EQ(days2, second);
            break;
        }
        SCOPED_TRACE(statement);
        ++failed;
        EXPECT_FALSE(ran);
        // Each plan is saved whole or not at all, in the order of the rows; none after a failure.
        EXPECT_TRUE(days1 == stale || days1 == first) << days1.toStdString();
        EXPECT_EQ(days2, stale);
        if (days1 == first)
            ++firstKept;
    }
    EXPECT_GE(failed, 10);
    EXPECT_GE(firstKept, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ScheduleActualsTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, ScheduleBatchTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
