// Where a statement's month comes from, on the demonstration database (schema/seed/README.md)
// of each engine: the unplanned actuals, the schedules of the systems that keep their own, the
// facility days with their days away and care-plan items, the staff-treatment improvement
// items, the public-expense rate of a line, the claim classes the limit pricing and the
// benefit-management figures take, the lines of the twin claim, and the pricing attributes the
// pricing changes. Units and amounts are those of the demonstration master; each expected
// figure is worked out in the test's comment.

#include "DemoClaimFixture.h"

#include "calc/CareCalc.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/FacilityDays.h"
#include "modules/claims/engine/KohiDayRitu.h"
#include "modules/claims/engine/ScheduleSystems.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "modules/claims/engine/StaffTreatmentItems.h"
#include "modules/claims/engine/StatementBuilder.h"
#include "modules/claims/engine/UnplannedActuals.h"

#include <algorithm>

namespace {

using claimtest::DemoClaimTest;

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

class StatementBuilder : public DemoClaimTest {
protected:
    void run(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            execute(QString::fromUtf8(sql));
    }

    // The master's resource kind, as if its row said it is priced by the month.
    void pricedByTheMonth(int sigenCD, int syuruiCD)
    {
        for (const auto& kind : master.SigenSyuList) {
            if (kind->SigenCD == sigenCD && kind->SyuruiCD == syuruiCD)
                kind->SanteiTani = QStringLiteral("2");
        }
    }

    // The master's form table, as if it named the system for the form and resource.
    void formSystem(int yosikiCD, int sigenCD, int systemCD)
    {
        for (const auto& row : master.YosikiSigenList) {
            if (row->YosikiCD == yosikiCD && row->SigenCD == sigenCD) {
                row->SystemCD = systemCD;
                row->SystemSeqNo = 1;
            }
        }
    }

    // The recipient's statement of the month at the office and institution, on the period of
    // the recipient's certificate, the recipient loaded as the claim object loads it.
    bool build(const char* id, int serviceYM, int office, int kikan, int form, bool twin = false)
    {
        const QString key = calctest::stored(id);
        std::vector<TListRiyoSya> certificates;
        if (!fGetHokensyoList(query, serviceYM, key, certificates))
            return false;
        hoken.RiyosyaID = key;
        hoken.SichosonCD = certificates.front().SichosonCD;
        hoken.HiHokensyaNo = certificates.front().HihokenNo;
        fFindHokensyoKikan(certificates, hoken.SichosonCD, hoken.HiHokensyaNo, hoken.StartDate, hoken.EndDate);
        if (!fGetSigenTukiSanteiList(query, master, hoken.StartDate))
            return false;
        recipient.NinteiSeqNo = -2;
        recipient.TaisyoFrom = hoken.StartDate;
        recipient.TaisyoTo = hoken.EndDate;
        if (!fGetRiyosyaInfo(query, key, recipient, hoken.StartDate, 0, master.GetSigenCD(kikan)))
            return false;
        recipient.ApplyYokaigoInfo(form);
        TSeikyuMeisaiBuild input{query, query2, key, recipient, master, context, hoken, office, serviceYM, kikan, form,
                                 hoken.StartDate, hoken.EndDate};
        input.Twin = twin;
        return fBuildSeikyuMeisai(input, statement);
    }

    const THknRepKohiBetuMeisai* line(const char* code) const
    {
        if (statement.KohiBetu.empty())
            return nullptr;
        for (const auto& l : statement.KohiBetu.front()->Lines) {
            if (l->ServiceCode == QLatin1String(code))
                return l.get();
        }
        return nullptr;
    }

    const THknRepKohiBetuSyukei* kindTotal(const char* kind) const
    {
        for (const auto& t : statement.KohiBetu.front()->SyuruiSyukei) {
            if (t->ServiceSyurui == QLatin1String(kind))
                return t.get();
        }
        return nullptr;
    }

    // The care plan's lines of 12 April 2024 at the institutions, in their order.
    static TOwnedList<TTimeData> carePlanLines(std::initializer_list<int> institutions)
    {
        TOwnedList<TTimeData> lines;
        for (int kikan : institutions) {
            auto planned = std::make_unique<TTimeData>();
            planned->Date = d(2024, 4, 12);
            planned->KikanCD = kikan;
            lines.push_back(std::move(planned));
        }
        return lines;
    }

    // A visit of the home-help schedule at 101 (resource 110, kind 10), 10:00 to 10:45.
    void helperVisit(const char* id, rtl::TDateTime day, int seq, int status)
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral(
            "insert into HELPER.G月間スケジュール (居宅サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 実施状況, 社会資源ＣＤ, 社会資源種類ＣＤ,"
            " 開始時間, 終了時間, 実施社会資源種類ＣＤ, 実施開始時間, 実施終了時間, 開始時間枝番)"
            " values (101, :ID, :Day, :Seq, :Status, 110, 10, 1000, 1045, 10, 1000, 1045, 1)"));
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
        insert.parameter(QStringLiteral("Day")).setDateTime(day);
        insert.parameter(QStringLiteral("Seq")).setInteger(seq);
        insert.parameter(QStringLiteral("Status")).setText(QString::number(status));
        insert.execute();
    }

    TRiyosyaInfo recipient;
    THknRepKyotaku statement;
};

// ---- Unplanned actuals ------------------------------------------------------------------------

// Three visits of April 2024 in the period and one after it. On the 5th two visits share the
// start 09:05 and come branch 2 first; the one at 101 carries items 10 (150.50 yen, rounded
// half to even to 150) and 20 (no amount); the visit of the 3rd has item 10 of 151.50 yen (152).
TEST_P(StatementBuilder, UnplannedActualsAreReadWithTheirItemsInTwoStatements)
{
    run({"insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間,"
         " 実施終了時間, 実施しきい値, 実施開始時間枝番, 取込状態, 取込連番, 計算順番)"
         " values ('0000001********', 101, to_date('2024/04/05'), 110, 10, 905, 945, 15, 1, 3, 7, 2)",
         "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間,"
         " 実施終了時間, 実施開始時間枝番) values ('0000001********', null, to_date('2024/04/05'), 110, 10, 905, 950, 2)",
         "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間,"
         " 実施終了時間, 実施開始時間枝番) values ('0000001********', 101, to_date('2024/04/03'), 110, 20, 1400, 1445, 1)",
         "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間,"
         " 実施終了時間, 実施開始時間枝番) values ('0000001********', 101, to_date('2024/04/25'), 110, 10, 900, 930, 1)",
         "insert into HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施開始時間枝番,"
         " 実施算定項目ＣＤ, 金額) values ('0000001********', to_date('2024/04/05'), 110, 10, 905, 1, 10, 150.5)",
         "insert into HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施開始時間枝番,"
         " 実施算定項目ＣＤ, 金額) values ('0000001********', to_date('2024/04/05'), 110, 10, 905, 1, 20, null)",
         "insert into HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施開始時間枝番,"
         " 実施算定項目ＣＤ, 金額) values ('0000001********', to_date('2024/04/03'), 110, 20, 1400, 1, 10, 151.5)"});
    TOwnedList<TTimeData> lines;
    const int before = database().executedStatements();
    ASSERT_TRUE(fLoadKeikakuGaiJisseki(query, query2, calctest::stored("0000001"), d(2024, 4, 1), d(2024, 4, 20), lines));
    EXPECT_EQ(database().executedStatements() - before, 2);
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_EQ(lines.size(), 3u);

    const TTimeData& third = *lines[0];
    EXPECT_EQ(third.Date, d(2024, 4, 3));
    EXPECT_EQ(third.JisiDate, d(2024, 4, 3));
    EXPECT_EQ(third.SyuruiCD, 20);
    EXPECT_EQ(third.JisiSyuruiCD, 20);
    EXPECT_EQ(third.Kingaku, 152);
    EXPECT_EQ(third.SanteiKomokuList.strings(), QStringList{QStringLiteral("10")});

    const TTimeData& branchTwo = *lines[1];
    EXPECT_EQ(branchTwo.StartTimeEdaNo, 2);
    EXPECT_EQ(branchTwo.KikanCD, -1);
    EXPECT_EQ(branchTwo.EndMin, QStringLiteral("50"));
    EXPECT_TRUE(branchTwo.SanteiKomokuList.isEmpty());

    const TTimeData& fifth = *lines[2];
    EXPECT_EQ(fifth.StartTimeEdaNo, 1);
    EXPECT_EQ(fifth.KikanCD, 101);
    EXPECT_EQ(fifth.SigenCD, 110);
    EXPECT_EQ(fifth.StartHour, QStringLiteral("09"));
    EXPECT_EQ(fifth.StartMin, QStringLiteral("05"));
    EXPECT_EQ(fifth.EndHour, QStringLiteral("09"));
    EXPECT_EQ(fifth.EndMin, QStringLiteral("45"));
    EXPECT_EQ(fifth.Siikiti, 15);
    EXPECT_EQ(fifth.TorikomiJyotai, 3);
    EXPECT_EQ(fifth.TorikomiRenban, 7);
    EXPECT_EQ(fifth.KeisanJyunban, 2);
    EXPECT_TRUE(fifth.KyufuKbn.isEmpty());
    EXPECT_EQ(fifth.Kingaku, 150);
    EXPECT_EQ(fifth.SanteiKomokuList.strings(), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
    EXPECT_EQ(fifth.JisiKomokuList.strings(), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
}

// April 2024 of recipient 0000001: visits of 身体介護２ (111211, 387 units) at 101 performed on
// the 3rd and 10th, and on the 17th as an unplanned actual. The statement claims it as
// performed (three days) in a month whose actuals count; a month before the actuals' start
// leaves it out (two days).
TEST_P(StatementBuilder, AnUnplannedActualIsClaimedWhenTheMonthsActualsCount)
{
    for (int day : {3, 10})
        schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
    run({"insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間,"
         " 実施終了時間, 実施開始時間枝番) values ('0000001********', 101, to_date('2024/04/17'), 110, 10, 1000, 1045, 1)"});
    const struct {
        bool switchOn;
        const char* days;
        const char* units;
    } cases[] = {{false, "3", "1161"}, {true, "2", "774"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchOn);
        statement = THknRepKyotaku();
        master.TaisyoSwitch = c.switchOn;
        master.TaisyoEnable = true;
        master.TaisyoStartYM = 202405;
        ASSERT_TRUE(build("0000001", 202404, 1, 101, 1));
        const THknRepKohiBetuMeisai* visit = line("111211");
        ASSERT_NE(visit, nullptr);
        EXPECT_EQ(visit->Nissu, QLatin1String(c.days));
        EXPECT_EQ(visit->ServiceTensu, QLatin1String(c.units));
    }
}

// ---- Systems that keep their own schedules ---------------------------------------------------

// The care plan holds visits at 101 on the 3rd, 10th and 17th; the home-help schedule of 101
// holds visits done on the 5th and 12th, one cancelled on the 19th and an unplanned actual on
// the 20th. With the home-help system in use the statement claims the two done visits of the
// schedule (2 × 387 units); without it the care plan's three. The day service at 102 stays.
TEST_P(StatementBuilder, TheHomeHelpScheduleReplacesTheCarePlansLinesOfItsInstitution)
{
    for (int day : {3, 10, 17})
        schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
    schedule("0000001", 102, 300, 10, d(2024, 4, 4), 900, 1630);
    helperVisit("0000001", d(2024, 4, 5), 1, 2);
    helperVisit("0000001", d(2024, 4, 12), 2, 2);
    helperVisit("0000001", d(2024, 4, 19), 3, 3);
    helperVisit("0000001", d(2024, 4, 20), 4, 4);
    const struct {
        bool inUse;
        const char* days;
    } cases[] = {{false, "3"}, {true, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inUse);
        if (c.inUse)
            run({"insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO, SYSTEMNAME_TEXT) values (60, 1, 'ヘルパー')"});
        statement = THknRepKyotaku();
        recipient.ReigaiHiwariKbn.clear();
        ASSERT_TRUE(build("0000001", 202404, 1, 101, 1));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
        const THknRepKohiBetuMeisai* visit = line("111211");
        ASSERT_NE(visit, nullptr);
        EXPECT_EQ(visit->Nissu, QLatin1String(c.days));
        const THknRepKohiBetuMeisai* day = line("151521");
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->Nissu, QStringLiteral("1"));
        // A schedule with rows hands the recipient its per-day texts.
        EXPECT_EQ(recipient.ReigaiHiwariKbn, c.inUse ? QStringLiteral("2") : QString());
    }
}

// Visit care of kind 10 priced by the month (算定単位 2 for the test) at 101, done on the 5th,
// before the claim's period (from the 10th), and on the 15th within it. The home-help schedule
// of system 60 keeps a monthly-priced row outside the period; that of system 50 drops it from
// April 2012 on. The care plan's line at 101 goes in both, its line at 102 stays.
TEST_P(StatementBuilder, HomeHelpRowsOfSystemFiftyOutsideThePeriodAreDropped)
{
    pricedByTheMonth(110, 10);
    helperVisit("0000001", d(2024, 4, 5), 1, 2);
    helperVisit("0000001", d(2024, 4, 15), 2, 2);
    const struct {
        int system;
        QList<int> days;  // of the lines at 101
    } cases[] = {{60, {5, 15}}, {50, {15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        run({"delete from BASIC.ＺＸシステム情報"});
        execute(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (%1, 1)").arg(c.system));
        formSystem(1, 110, c.system == 50 ? 50 : 0);
        ASSERT_TRUE(fGetSigenTukiSanteiList(query, master, d(2024, 4, 10)));
        ASSERT_TRUE(master.IsSanteiTani2(110, 10));

        TOwnedList<TTimeData> lines = carePlanLines({101, 102});
        TRiyosyaInfo whose;
        const TSystemSchedules systems{query, master, context, whose, calctest::stored("0000001"), 1, 1,
                                       d(2024, 4, 10), d(2024, 4, 10), d(2024, 4, 30)};
        ASSERT_TRUE(pReplaceSystemSchedules(systems, lines));
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front()->KikanCD, 102);
        QList<int> days;
        for (const auto& l : lines) {
            if (l->KikanCD != 101)
                continue;
            EXPECT_EQ(l->SigenCD, 110);
            EXPECT_EQ(l->JisiJyokyo, 2);
            EXPECT_EQ(l->JisiDate, l->Date);
            days << static_cast<int>(l->Date - d(2024, 4, 1)) + 1;
        }
        EXPECT_EQ(days, c.days);
    }
}

// A visit-nursing station 904 (resource 130) of office 1 keeps its month in the KANGO plan:
// with the nursing system in use the care plan's line at 904 goes and the plan's rows come,
// the done visit of the 8th as performed and the cancelled one of the 15th as cancelled; the
// recipient takes the plan's per-day texts.
TEST_P(StatementBuilder, TheNursingPlanReplacesTheCarePlansLinesOfItsStation)
{
    run({"insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 市町村ＣＤ)"
         " values (904, 'デモ訪問看護', 130, 1, 1)",
         "insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)",
         "insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ,"
         " 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分)"
         " values ('0000001********', to_date('2024/04/08'), 130, 10, 1300, 1, 1400, 904, '1', to_date('2024/04/08'), 1300,"
         " 1400, '2', 10, '1')",
         "insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, サービス機関ＣＤ,"
         " 保険対象区分, 実施状況) values ('0000001********', to_date('2024/04/15'), 130, 10, 1300, 1, 1400, 904, '1', '3')"});
    auto station = std::make_unique<TKikan>();
    station->KikanCD = 904;
    station->SigenCD = 130;
    station->JigyosyoCD = 1;
    master.KikanList.push_back(std::move(station));

    TOwnedList<TTimeData> lines = carePlanLines({904, 101});
    TRiyosyaInfo whose;
    const TSystemSchedules systems{query, master, context, whose, calctest::stored("0000001"), 1, 1,
                                   d(2024, 4, 1), d(2024, 4, 1), d(2024, 4, 30)};
    const bool replaced = pReplaceSystemSchedules(systems, lines);
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->KikanCD, 101);
    const struct {
        int day;
        int jyokyo;
    } expected[] = {{8, 2}, {15, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const TTimeData& l = *lines[i + 1];
        EXPECT_EQ(l.KikanCD, 904);
        EXPECT_EQ(l.SigenCD, 130);
        EXPECT_EQ(l.Date, d(2024, 4, expected[i].day));
        EXPECT_EQ(l.JisiJyokyo, expected[i].jyokyo);
    }
    EXPECT_EQ(whose.ReigaiHiwariKbn, QStringLiteral("2"));
}

// ---- Facility days -------------------------------------------------------------------------

// A stay from 10 June 2024 with an open end, in hospital from the 20th (counted, "1") to the
// 25th (not counted, "0") and away overnight from the 27th ("1") to the 29th ("0"): facility
// days 10-19, 25, 26, 29, 30; days away 20-24 (hospital) and 27, 28 (overnight), seven in all.
// At the welfare facility (500) the class text "2" gives kind 30 and away kind 130, and the
// first six days away carry the overnight addition 440, the seventh (the 28th) not; at a group
// home (400) the kinds are 10 and 100 and no day carries 440. The month's care-plan item 4001
// of the institution goes on every line.
TEST_P(StatementBuilder, FacilityDaysWithDaysAwayAndTheirOvernightAddition)
{
    run({"insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 市町村ＣＤ)"
         " values (901, 'デモグループホーム', 400, 2, 1)"});
    const struct {
        int kikan;
        int sigen;
        int stayKind;
        int awayKind;
        bool overnightAddition;
    } cases[] = {{201, 500, 30, 130, true}, {901, 400, 10, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigen);
        run({"delete from BASIC.利用履歴 where ＩＤ番号 = '0000001********'", "delete from BASIC.R利用者外泊外出履歴",
             "delete from BASIC.R利用者入退院履歴", "delete from HOMECARE.月間居宅介護支援費"});
        execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('0000001********', %1,"
                               " to_date('2024/06/10'))").arg(c.kikan));
        execute(QStringLiteral("insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日, 外泊外出日算定区分,"
                               " 帰所日, 帰所日算定区分, 外泊外出区分) values ('0000001********', %1, to_date('2024/06/27'), '1',"
                               " to_date('2024/06/29'), '0', '1')").arg(c.kikan));
        execute(QStringLiteral("insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ)"
                               " values ('0000001********', %1, 202406, 4001)").arg(c.kikan));
        run({"insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
             " values ('0000001********', to_date('2024/06/20'), '1', to_date('2024/06/25'), '0')"});

        TOwnedList<TTimeData> lines;
        rtl::TDateTime exitDate = 0;
        int exitReason = 0;
        int away = 0;
        fMakeSisetuNissu(query, 2, {c.sigen}, calctest::stored("0000001"), d(2024, 6, 1), QStringLiteral("2"), lines,
                         exitDate, exitReason, QStringLiteral("1"), away);
        EXPECT_EQ(away, 7);
        EXPECT_EQ(exitDate, d(2024, 7, 1));
        EXPECT_EQ(exitReason, 0);
        ASSERT_EQ(lines.size(), 21u);
        const QList<int> awayDays{20, 21, 22, 23, 24, 27, 28};
        for (const auto& l : lines) {
            const int day = static_cast<int>(l->Date - d(2024, 6, 1)) + 1;
            SCOPED_TRACE(day);
            EXPECT_EQ(l->KikanCD, c.kikan);
            EXPECT_EQ(l->JisiJyokyo, 2);
            EXPECT_EQ(l->SyuruiCD, awayDays.contains(day) ? c.awayKind : c.stayKind);
            const bool addition = c.overnightAddition && awayDays.contains(day) && day != 28;
            EXPECT_EQ(l->JisiKomokuList.contains(QStringLiteral("440")), addition);
            EXPECT_EQ(l->SanteiKomokuList.contains(QStringLiteral("440")), addition);
            EXPECT_TRUE(l->SanteiKomokuList.contains(QStringLiteral("4001")));
            EXPECT_TRUE(l->JisiKomokuList.contains(QStringLiteral("4001")));
        }
    }
}

// ---- Staff-treatment improvement items ---------------------------------------------------------

// A short stay in a medical facility (resource 410, service kind 22) of office 2, with the
// partial items 6104 (improvement level 2, class 950) and 6270 (specific improvement level 20,
// class 955). The 955 setting counts from October 2019, with or without a 950 setting; a 950
// level below 2 counts for nothing.
TEST_P(StatementBuilder, StaffTreatmentItemsFollowTheOfficesImprovementLevels)
{
    auto shortStay = std::make_unique<TSigen>();
    shortStay->SigenCD = 410;
    shortStay->ServiceSyuruiCode = QStringLiteral("22");
    master.SigenList.push_back(std::move(shortStay));
    run({"insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ, 市町村ＣＤ)"
         " values (902, 'デモ老健ショート', 410, 2, 1)",
         "insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 部分項目ＣＤ, 体制設備区分ⅠＣＤ,"
         " 体制設備ⅠＣＤ, 部分項目名) values (410, 9, 1, to_date('2019/04/01'), '6104', 950, 2, '短期療養処遇改善加算Ⅰ')",
         "insert into BASIC.サービス項目部分Ｍ (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日, 部分項目ＣＤ, 体制設備区分ⅠＣＤ,"
         " 体制設備ⅠＣＤ, 部分項目名) values (410, 9, 2, to_date('2019/10/01'), '6270', 955, 20, '短期療養特定処遇改善加算Ⅰ')"});
    const struct {
        int month;
        int improvement;  // level of class 950; 0 none
        int specific;     // level of class 955; 0 none
        QStringList codes;
    } cases[] = {{201909, 2, 0, {"226104"}},   {201909, 0, 20, {}},
                 {201910, 0, 20, {"226270"}},  {201910, 2, 20, {"226104", "226270"}},
                 {201910, 1, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(c.month).arg(c.improvement).arg(c.specific)));
        run({"delete from BASIC.MSVC機関体制設備"});
        if (c.improvement != 0)
            execute(QStringLiteral("insert into BASIC.MSVC機関体制設備 (サービス機関ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ,"
                                   " 適用開始日) values (902, 1, 950, %1, to_date('2019/04/01'))").arg(c.improvement));
        if (c.specific != 0)
            execute(QStringLiteral("insert into BASIC.MSVC機関体制設備 (サービス機関ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ,"
                                   " 適用開始日, 適用終了日) values (902, 1, 955, %1, to_date('2019/04/01'), to_date('2020/03/31'))")
                        .arg(c.specific));
        TOwnedList<THSyukeiMeisai> details;
        ASSERT_TRUE(fAddSyoguKaizenItems(query, master, 2, 410, 902, c.month, details));
        QStringList codes;
        for (const auto& detail : details) {
            codes << detail->ServiceCD;
            EXPECT_EQ(detail->KikanCD, 902);
            EXPECT_FALSE(detail->ServiceName.isEmpty());
        }
        EXPECT_EQ(codes, c.codes);
    }
}

// ---- Public expense of a line ---------------------------------------------------------------------

// Programme 81 at 100 % covers visit care (110) but not day service (300); the entry's rate
// is set on the 1st to the 15th only.
TEST_P(StatementBuilder, APublicExpenseRateCountsWhereItsProgrammeCoversTheLine)
{
    run({"insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号)"
         " values (5, to_date('2000/04/01'), '生活保護', '12')",
         "insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号)"
         " values (6, to_date('2000/04/01'), '難病', '81')",
         "insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
         " values (6, 110, -1, to_date('2000/04/01'))"});
    TRituTable kohi;
    kohi.HobetuNo = 81;
    for (int day = 1; day <= 15; ++day)
        kohi.DayValue[day] = 100;
    TKohiTaisyoCheck coverage(query, master, d(2024, 4, 1));
    const struct {
        int kikan;
        int sigen;
        int day;
        int rate;
    } cases[] = {{101, 110, 3, 100}, {101, 110, 20, 0}, {102, 300, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigen * 100 + c.day);
        TTimeData l;
        l.KikanCD = c.kikan;
        l.SigenCD = c.sigen;
        l.Date = d(2024, 4, c.day);
        l.JisiDate = l.Date;
        EXPECT_EQ(fGetKohiDayRitu(coverage, kohi, l), c.rate);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// ---- Claim classes ---------------------------------------------------------------------------------

// April 2024, visits of 身体介護２ (387 units) at 101 performed on the 3rd, 10th and 17th, the
// 17th of claim class 3; a performed visit of class 2 on the 24th and a planned one on the 25th.
// The class-3 visit is priced with the month (the statement claims it), but the benefit-
// management figures leave it out: the planned units of visit care are 2 × 387 + 200 (初回加算)
// = 974. The class-2 visits wait outside the limit pricing and only the performed one comes
// back: four days of 111211.
TEST_P(StatementBuilder, ClaimClassesOfTheLimitPricingAndTheFigures)
{
    for (int day : {3, 10, 17, 24, 25})
        schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
    run({"update HOMECARE.月間利用計画 set 保険対象区分 = '3' where 日付 = to_date('2024/04/17')",
         "update HOMECARE.月間利用計画 set 保険対象区分 = '2' where 日付 >= to_date('2024/04/24')",
         "update HOMECARE.月間利用計画 set 実施状況 = '1' where 日付 = to_date('2024/04/25')"});
    ASSERT_TRUE(build("0000001", 202404, 1, 101, 1));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    const THknRepKohiBetuMeisai* visit = line("111211");
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->Nissu, QStringLiteral("4"));
    const THknRepKohiBetuSyukei* total = kindTotal("11");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->KeikakuTensu, QStringLiteral("974"));

}

// ---- Lines of the statement --------------------------------------------------------------------------

// The short stay 320 claims on form 2. The twin claim takes the lines marked "1", planned or
// performed; the main claim the performed lines marked "0" or not at all; a line of another
// form's resource belongs to neither.
TEST(StatementLinesOfTheClaim, TheTwinClaimTakesItsMarkedLinesPlannedOrPerformed)
{
    TMasterInfo master;
    for (const auto& [form, sigen] : {std::pair{2, 320}, std::pair{1, 110}}) {
        auto row = std::make_unique<TYosikiSigenM>();
        row->YosikiCD = form;
        row->SigenCD = sigen;
        row->StartYM = 200004;
        row->EndYM = 999999;
        master.YosikiSigenList.push_back(std::move(row));
    }
    const struct {
        int sigen;
        int jyokyo;
        const char* marker;
        bool twin;
        bool main;
    } cases[] = {{320, 1, "1", true, false}, {320, 2, "1", true, false}, {320, 2, "0", false, true},
                 {320, 2, "", false, true},  {320, 1, "", false, false}, {110, 2, "1", false, false},
                 {110, 2, "", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1/%2/%3").arg(c.sigen).arg(c.jyokyo).arg(QLatin1String(c.marker))));
        TTimeData l;
        l.SigenCD = c.sigen;
        l.JisiJyokyo = c.jyokyo;
        l.KyufuKbn = QLatin1String(c.marker);
        EXPECT_EQ(fIsSeikyuMeisaiLine(l, true, 2, master, 202406), c.twin);
        EXPECT_EQ(fIsSeikyuMeisaiLine(l, false, 2, master, 202406), c.main);
    }
}

TEST(StatementLinesOfTheClaim, ResidentialFormsReadTheShortStayOfTheirBenefitKind)
{
    EXPECT_EQ(fGetTankiSigenCD(63), 410);
    EXPECT_EQ(fGetTankiSigenCD(64), 1410);
}

// ---- Pricing attributes and the facility statement -------------------------------------------------

// Recipient 0000003 at the welfare facility 201 (500) in June 2024, 要介護４ in class "1"
// (kind 20: 511241, 802 units), leaving on the 20th (stop reason 3): twenty facility days, the
// exit on the 20th. The facility resource is priced as a home service meanwhile and has its
// attribute back afterwards; a care home (420) is left with attribute 3.
TEST_P(StatementBuilder, AFacilityMonthPutsThePricingAttributesBack)
{
    run({"update BASIC.要介護者マスタ set 居住環境区分 = '1' where ＩＤ番号 = '0000003********'",
         "update BASIC.利用履歴 set 終了年月日 = to_date('2024/06/20'), 中止理由ＣＤ = 3 where ＩＤ番号 = '0000003********'"});
    auto careHome = std::make_unique<TSigen>();
    careHome->SigenCD = 420;
    careHome->TekiyoStart = d(2000, 4, 1);
    careHome->ServiceKbnCD = 2;
    master.SigenList.push_back(std::move(careHome));
    ASSERT_TRUE(fGetSigenTukiSanteiList(query, master, d(2024, 6, 1)));
    const int facilityAttribute = master.GetServiceKbn(500);
    ASSERT_EQ(master.GetServiceKbn(420), 2);

    ASSERT_TRUE(build("0000003", 202406, 2, 201, 7));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(master.GetServiceKbn(500), facilityAttribute);
    EXPECT_EQ(master.GetServiceKbn(420), 3);
    const THknRepKohiBetuMeisai* stay = line("511241");
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(stay->Nissu, QStringLiteral("20"));
    EXPECT_EQ(statement.TaisyoDate, fGetWarekiDateText(d(2024, 6, 20)));
    EXPECT_EQ(statement.TaisyoGoJotai, 3);
    EXPECT_EQ(statement.NyusyoJitNissu, QStringLiteral("20"));
    EXPECT_EQ(statement.GaihakuNissu, QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementBuilder, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
