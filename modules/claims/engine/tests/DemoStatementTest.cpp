// Statements built from a month of the demonstration database (schema/seed), priced through the
// calculation library; the figures are worked out by hand from the demonstration master:
//
// - Recipient 0000001 (要介護２), April 2024, office 1: visit care at 101 (身体介護２ 111211,
//   387 units; 初回加算 114001, 200 units, counted per month) on the 3rd, 10th and 17th, and
//   day service at 102 (7-8 h, 要介護２, 151521, 777 units, with 入浴介助加算Ⅰ 155301, 40 units)
//   on the 5th and 12th. Unit prices 11.40 (visit care) and 10.90 yen (day service); benefit
//   rate 90 %.
// - Recipient 0000002, June 2024, office 2: short stay at 202 in a shared room (多床室) while
//   要介護１ (212211, 603 units) on the 10th to 12th and while 要介護３ (212231, 745 units, the
//   certification changed on the 15th) on the 20th and 21st, each day with 送迎加算 219200
//   (184 units); unit price 11.10 yen; benefit rate 90 %.
// Every yen amount of the builder is rounded half to even.

#include "calc/CareCalc.h"
#include "calc/tests/TestSupport.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/StatementBuilder.h"
#include "modules/claims/engine/ServicePeriods.h"

#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

// Each test stores performed lines with schedule(), then calls build(), which goes from the
// insurance certificate through the recipient's data to the finished statement. line() and total()
// then look up rows of its first payer. The database is made anew for each test, so the rows one
// test stores never reach another.
class DemoStatement : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        // A missing engine is checked for before the creation error, so that it skips the test and
        // does not fail it. The skip leaves SetUp at once and the test body is not run, so the
        // queries created further down are never used while null.
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demo->unavailableReason());
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        query = std::make_unique<db::Query>(demo->database());
        query2 = std::make_unique<db::Query>(demo->database());
        context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        // build() needs this cache for the monthly list and for GetSigenCD(), so it is filled
        // before any test body runs.
        ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    }

    // A performed schedule line of the month.
    void schedule(const char* id, int kikan, int sigen, int kind, rtl::TDateTime day, int start, int end)
    {
        db::Query insert(demo->database());
        // The performed values repeat the planned ones: each named parameter is set once and
        // serves every place it stands in. :Day is also both ends of the validity, so a line is
        // valid on its own day only. Times are integers of hours and minutes, such as 1045.
        insert.setSql(QStringLiteral(
            "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
            " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
            " 適用開始日, 適用終了日)"
            " values (:ID, :Day, :Sigen, :Kind, :Start, 1, :End, :Kikan, '1', :Day, :Start, :End, '2', :Kind, '1', :Day, :Day)"));
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
        insert.parameter(QStringLiteral("Day")).setDateTime(day);
        insert.parameter(QStringLiteral("Sigen")).setInteger(sigen);
        insert.parameter(QStringLiteral("Kind")).setInteger(kind);
        insert.parameter(QStringLiteral("Start")).setInteger(start);
        insert.parameter(QStringLiteral("End")).setInteger(end);
        insert.parameter(QStringLiteral("Kikan")).setInteger(kikan);
        insert.execute();
    }

    bool build(const char* id, int serviceYM, int office, int kikan, int form)
    {
        // The same conversion as in schedule(), so that the key matches the stored rows.
        const QString key = calctest::stored(id);
        std::vector<TListRiyoSya> certificates;
        // EXPECT and not ASSERT, because the ASSERT macros need a function returning void. The
        // recipient must have a certificate in the month, since the first one supplies insurer and
        // insured number below.
        EXPECT_TRUE(fGetHokensyoList(*query, serviceYM, key, certificates));
        hoken.RiyosyaID = key;
        hoken.SichosonCD = certificates.front().SichosonCD;
        hoken.HiHokensyaNo = certificates.front().HihokenNo;
        // Sets the period that all later steps use. It follows the insurer and insured number, not
        // the care level: in June it covers the 1st to the 30th although the level changes on the
        // 15th.
        fFindHokensyoKikan(certificates, hoken.SichosonCD, hoken.HiHokensyaNo, hoken.StartDate, hoken.EndDate);
        EXPECT_TRUE(fGetSigenTukiSanteiList(*query, master, hoken.StartDate));
        recipient.NinteiSeqNo = -2;
        recipient.TaisyoFrom = hoken.StartDate;
        recipient.TaisyoTo = hoken.EndDate;
        EXPECT_TRUE(fGetRiyosyaInfo(*query, key, recipient, hoken.StartDate, 0, master.GetSigenCD(kikan)));
        recipient.ApplyYokaigoInfo(form);
        // The values are matched by position. Office, service month, kikan and form are all plain
        // integers, so two of them swapped would still compile.
        TSeikyuMeisaiBuild input{*query, *query2, key, recipient, master, context, hoken, office, serviceYM, kikan, form,
                                 hoken.StartDate, hoken.EndDate};
        return fBuildSeikyuMeisai(input, statement);
    }

    // Gives the first line with the code, or null when there is none. It reads the first payer, so
    // a build must have succeeded before. The statement keeps ownership of the line.
    const THknRepKohiBetuMeisai* line(const QString& code) const
    {
        for (const auto& l : statement.KohiBetu.front()->Lines) {
            if (l->ServiceCode == code)
                return l.get();
        }
        return nullptr;
    }

    // The kind is the two leading digits of the service codes: 111211 and 114001 both count under
    // 11. Null when the payer has no such total.
    const THknRepKohiBetuSyukei* total(const QString& kind) const
    {
        for (const auto& t : statement.KohiBetu.front()->SyuruiSyukei) {
            if (t->ServiceSyurui == kind)
                return t.get();
        }
        return nullptr;
    }

    // Declared before the queries, so that it is destroyed after them: members go in reverse
    // order.
    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> query2;
    TMasterInfo master;
    THostFuncParam context;
    THokenInfo hoken;
    TRiyosyaInfo recipient;
    THknRepKyotaku statement;
    ui::ScriptedMessageService messages;
    // Holds on to the message service above, so it must be declared after it and be destroyed
    // first.
    ui::ScopedMessageService guard{messages};
};

TEST_P(DemoStatement, VisitCareAndDayServiceOfAMonth)
{
    for (int day : {3, 10, 17})
        schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
    for (int day : {5, 12})
        schedule("0000001", 102, 300, 10, d(2024, 4, day), 900, 1630);
    ASSERT_TRUE(build("0000001", 202404, 1, 101, 1));
    EXPECT_TRUE(messages.messages().empty());

    EXPECT_EQ(statement.Jigyosya.Name, QStringLiteral("デモ在宅ケアセンター"));
    EXPECT_EQ(statement.Jigyosya.JigyosyoNo, QStringLiteral("1370100011"));
    EXPECT_EQ(statement.Riyosya.Name, QStringLiteral("山田 花子"));
    EXPECT_EQ(statement.Riyosya.Sex, 2);
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 4);  // 要介護２
    EXPECT_EQ(statement.Riyosya.KyotakuJigyosyoCD, 1);
    EXPECT_EQ(statement.Riyosya.KeikakuSakuseiKbn, 1);
    // The start is the first of the month, not the first visit on the 3rd.
    EXPECT_EQ(statement.KaisiDate, fGetWarekiDateText(d(2024, 4, 1)));

    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu.front();
    EXPECT_EQ(payer.HokenRituText, QStringLiteral("90"));
    // With four lines in all and four different codes found below, no code can appear twice.
    ASSERT_EQ(payer.Lines.size(), 4u);
    const struct {
        const char* code;
        const char* units;
        const char* days;
        const char* serviceUnits;
    } expectedLines[] = {{"111211", "387", "3", "1161"}, {"114001", "200", "1", "200"},
                         {"151521", "777", "2", "1554"}, {"155301", "40", "2", "80"}};
    // The service units are units times days, as in 387 × 3 = 1161. Per type they add up to the
    // totals checked further down: 1161 + 200 = 1361 and 1554 + 80 = 1634.
    for (const auto& e : expectedLines) {
        SCOPED_TRACE(e.code);
        const THknRepKohiBetuMeisai* l = line(QString::fromLatin1(e.code));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Tensu, QString::fromLatin1(e.units));
        EXPECT_EQ(l->Nissu, QString::fromLatin1(e.days));
        EXPECT_EQ(l->ServiceTensu, QString::fromLatin1(e.serviceUnits));
    }

    // Visit care: 1361 units × 11.40 = 15515.4 → 15515 yen; 90 % = 13963.5 → 13964; user 1551.
    const THknRepKohiBetuSyukei* visit = total(QStringLiteral("11"));
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->JitNissuText, QStringLiteral("3"));
    EXPECT_EQ(visit->GendoTensu, QStringLiteral("1361"));
    EXPECT_EQ(visit->TensuGokei, QStringLiteral("1361"));
    // The unit price is in hundredths of a yen: 1140 stands for 11.40.
    EXPECT_EQ(visit->Tanka, QStringLiteral("1140"));
    EXPECT_EQ(visit->Seikyu, QStringLiteral("13964"));
    // The user pays the cost less the benefit, 15515 − 13964 = 1551. Rounding 10 % by itself would
    // turn 1551.5 into 1552, and the two shares would exceed the cost by one yen.
    EXPECT_EQ(visit->RiyosyaFutan, QStringLiteral("1551"));
    // Day service: 1634 units × 10.90 = 17810.6 → 17811; 90 % = 16029.9 → 16030; user 1781.
    const THknRepKohiBetuSyukei* day = total(QStringLiteral("15"));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->JitNissuText, QStringLiteral("2"));
    EXPECT_EQ(day->TensuGokei, QStringLiteral("1634"));
    EXPECT_EQ(day->Tanka, QStringLiteral("1090"));
    EXPECT_EQ(day->Seikyu, QStringLiteral("16030"));
    EXPECT_EQ(day->RiyosyaFutan, QStringLiteral("1781"));
    // The payer's figures are sums of amounts already rounded per type: 13964 + 16030 = 29994.
    // Taking 90 % of the joint cost of 33326 yen would give 29993.
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("29994"));
    EXPECT_EQ(payer.HokenFutan, QStringLiteral("3332"));
}

TEST_P(DemoStatement, ShortStayAcrossACertificationChange)
{
    for (int day : {10, 11, 12, 20, 21})
        schedule("0000002", 202, 320, 20, d(2024, 6, day), 0, 2400);
    ASSERT_TRUE(build("0000002", 202406, 2, 202, 2));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(hoken.StartDate, d(2024, 6, 1));
    EXPECT_EQ(hoken.EndDate, d(2024, 6, 30));

    // Entry and exit are those of the first stay, the 10th to the 12th. The second stay shows in
    // the day map only.
    EXPECT_EQ(statement.NyusyoDate, fGetWarekiDateText(d(2024, 6, 10)));
    EXPECT_EQ(statement.TaisyoDate, fGetWarekiDateText(d(2024, 6, 12)));
    // The map has 31 places in a month of 30 days too, with day n at index n − 1. The last place
    // stays 0 in June.
    QString days(31, u'0');
    for (int day : {10, 11, 12, 20, 21})
        days[day - 1] = u'1';
    EXPECT_EQ(statement.DayMap, days);

    const THknRepKohiBetu& payer = *statement.KohiBetu.front();
    // One line for each care level and one for the transport, which runs on across the change and
    // counts all five days.
    ASSERT_EQ(payer.Lines.size(), 3u);
    const THknRepKohiBetuMeisai* first = line(QStringLiteral("212211"));
    const THknRepKohiBetuMeisai* third = line(QStringLiteral("212231"));
    const THknRepKohiBetuMeisai* transport = line(QStringLiteral("219200"));
    ASSERT_TRUE(first && third && transport);
    EXPECT_EQ(first->Nissu, QStringLiteral("3"));
    EXPECT_EQ(first->ServiceTensu, QStringLiteral("1809"));
    EXPECT_EQ(third->Nissu, QStringLiteral("2"));
    EXPECT_EQ(third->ServiceTensu, QStringLiteral("1490"));
    EXPECT_EQ(transport->Nissu, QStringLiteral("5"));
    // 4219 units × 11.10 = 46830.9 → 46831 yen; 90 % = 42147.9 → 42148; user 4683.
    const THknRepKohiBetuSyukei* stay = total(QStringLiteral("21"));
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(stay->JitNissuText, QStringLiteral("5"));
    // 1809 + 1490 + 5 × 184 = 4219: both care levels go into one total of the type.
    EXPECT_EQ(stay->TensuGokei, QStringLiteral("4219"));
    EXPECT_EQ(stay->Seikyu, QStringLiteral("42148"));
    EXPECT_EQ(stay->RiyosyaFutan, QStringLiteral("4683"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemoStatement, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
