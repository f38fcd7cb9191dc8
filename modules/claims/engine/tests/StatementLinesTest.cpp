// The visit, day and short-stay statement built from a month of priced schedule lines, its
// header parts and its stay, compared with figures worked out by hand; on both engines.

#include "ClaimEngineTest.h"
#include "StatementFixture.h"

#include "plans/schedules/SpecialTreatment.h"
#include "framework/business/SanteiKomokuList.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/StatementLines.h"
#include "modules/claims/engine/KohiDayRitu.h"
#include "modules/claims/engine/StatementRemarks.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/WriteSeikyuMeisai.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using claimtest::ClaimEngineTest;

const QString kID = QStringLiteral("000000000000001");

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

// The masters of the month: office 7 with a visit-care institution (501) and a short-stay
// institution (503) and a health-facility institution (504), office 8 with another visit-care
// institution (502), office 9 planning care (601). Unit prices: visit care 10.90 yen, short
// stay 10.72 yen, health facility 10.90 yen.
class MonthMaster {
public:
    MonthMaster()
    {
        TMasterInfo& m = fixture.master;
        addKikan(501, 110, 7);
        addKikan(502, 110, 8);
        addKikan(503, 320, 7);
        addKikan(601, 600, 9);
        addKikan(504, 520, 7);
        addKikan(505, 2350, 7);
        addKikan(506, 500, 7);
        addKikan(507, 420, 7);
        addTanka(110, 109);
        addTanka(420, 100);
        addTanka(500, 1000, 1000);
        addTanka(320, 10720, 10000);
        addTanka(520, 1090, 1000);
        link(1, 110);
        link(2, 320);
        link(8, 520);
        link(1, 2350);
        link(7, 500);
        link(1, 420);
        // The kinds of the lines are kinds of service given, counted per use.
        for (int sigenCD : {110, 320, 520, 2350, 500, 420})
            addKind(sigenCD, 10, "1");
        (void)m;
    }

    TMasterInfo& master() { return fixture.master; }

    void addKind(int sigenCD, int syuruiCD, const char* kbn)
    {
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = sigenCD;
        kind->SyuruiCD = syuruiCD;
        kind->SanteiTani = QStringLiteral("1");
        kind->SystemKbn = QStringLiteral("1");
        kind->KaigoNaiyoSyubetu = QString::fromLatin1(kbn);
        fixture.master.TukiSigenSyuList.push_back(kind.get());
        fixture.master.SigenSyuList.push_back(std::move(kind));
    }

private:
    void addKikan(int kikanCD, int sigenCD, int jigyosyoCD)
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->SigenCD = sigenCD;
        kikan->JigyosyoCD = jigyosyoCD;
        auto taisei = std::make_unique<TTaiseiData>();
        taisei->KikanCD = kikanCD;
        taisei->TaiseiKbnCD = 1;
        taisei->TaiseiCD = 1;
        kikan->TukiTaiseiList.push_back(taisei.get());
        kikan->TaiseiList.push_back(std::move(taisei));
        fixture.master.KikanList.push_back(std::move(kikan));
    }
    void addTanka(int sigenCD, int bunsi, int bunbo = 100)
    {
        auto tanka = std::make_unique<TSigenTanka>();
        tanka->SigenCD = sigenCD;
        tanka->TaiseiKbnCD = 1;
        tanka->TaiseiCD = 1;
        tanka->Bunsi = bunsi;
        tanka->Bunbo = bunbo;
        fixture.master.SigenTankaList.push_back(std::move(tanka));
    }
    void link(int yosikiCD, int sigenCD)
    {
        auto row = std::make_unique<TYosikiSigenM>();
        row->YosikiCD = yosikiCD;
        row->SigenCD = sigenCD;
        row->StartYM = 200004;
        row->EndYM = 999912;
        fixture.master.YosikiSigenList.push_back(std::move(row));
    }

    claimtest::TestMaster fixture;
};

// Keeps the care services the master searches in their key order after a test added some, and
// makes the month's lists anew.
void resortServices(TMasterInfo& master, rtl::TDateTime month)
{
    std::sort(master.KaigoServiceList.begin(), master.KaigoServiceList.end(), [](const auto& a, const auto& b) {
        return KaigoServiceKey(a->SigenCD, a->ServiceCode()) < KaigoServiceKey(b->SigenCD, b->ServiceCode());
    });
    master.SetTaisyoMonth(month);
}

class VisitStatement : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("HOMECARE"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 郵便番号, 住所１, 住所２, ＴＥＬ)"
                            " values (7, 'さくら介護', '1312345678', '100-0001', '千代田区千代田1-1', '2階', '03-0000-0000')"));
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (9, 'もみじ居宅', '1399999999')"));
        for (const auto& [kikan, sigen, office] : std::vector<std::tuple<int, int, int>>{
                 {501, 110, 7}, {502, 110, 8}, {503, 320, 7}, {601, 600, 9}, {504, 520, 7},
                 {505, 2350, 7}, {506, 500, 7}, {507, 420, 7}})
            exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, %2, %3)")
                     .arg(kikan).arg(sigen).arg(office));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (600, '居宅介護支援')"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (110, '訪問介護')"));
        exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (320, '短期入所生活介護')"));
        history(601, QStringLiteral("2024/01/01"));
        history(501, QStringLiteral("2024/04/03"));

        recipient.RiyosyaID = kID;
        recipient.RiyosyaKey = kID;
        recipient.SimeiSei = QStringLiteral("介護");
        recipient.SimeiMei = QStringLiteral("太郎");
        recipient.SimeiSeiKana = QStringLiteral("ｶｲｺﾞ");
        recipient.SimeiMeiKana = QStringLiteral("ﾀﾛｳ");
        recipient.Seibetu = QStringLiteral("男");
        recipient.YokaigoKbnCD = 5;
        recipient.HihokenNo = hoken.HiHokensyaNo;
        recipient.SichosonCD = hoken.SichosonCD;
        plans.Set(7, 110, 1500);
        plans.Set(7, 320, 10000);
    }

    void history(int kikan, const QString& from, const QString& to = QString(), int reason = 0)
    {
        exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 中止理由ＣＤ)"
                            " values ('%1', %2, to_date('%3', 'yyyy/mm/dd'), %4, %5)")
                 .arg(kID)
                 .arg(kikan)
                 .arg(from)
                 .arg(to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(to))
                 .arg(reason));
    }

    // A performed line priced with one item.
    TTimeData& line(int kikan, int sigen, rtl::TDateTime day, const QString& code, int units, int state = 2)
    {
        auto l = std::make_unique<TTimeData>();
        l->KikanCD = kikan;
        l->SigenCD = sigen;
        l->SyuruiCD = 10;
        l->Date = day;
        l->JisiDate = day;
        l->JisiJyokyo = state;
        auto item = std::make_unique<TService>();
        item->ServiceCode = code;
        item->ServiceName = QStringLiteral("名称") + code;
        item->Tanni = units;
        item->Tanni2 = units;
        l->ServiceList.push_back(std::move(item));
        TTimeData& result = *l;
        pointers.push_back(l.get());
        owned.push_back(std::move(l));
        return result;
    }

    TRituTable& publicExpense(int hobetu, int futansya, int jyukyusya, int rate, int fromDay, int toDay, int own)
    {
        auto kohi = std::make_unique<TRituTable>();
        kohi->TableName = QStringLiteral("難病");
        kohi->HobetuNo = hobetu;
        kohi->FutansyaNo = futansya;
        kohi->JyukyusyaNo = jyukyusya;
        kohi->HonninFutan = own;
        kohi->Jyuni = 1;
        for (int day = fromDay; day <= toDay; ++day)
            kohi->DayValue[day] = static_cast<quint8>(rate);
        TRituTable& result = *kohi;
        recipient.KohiList.push_back(std::move(kohi));
        return result;
    }

    // Which programmes cover which services; none: every programme's day rate counts.
    TKohiTaisyoCheck* kohiCheck = nullptr;

    bool build(int yosikiCD, int kikanCD, const QStringList& kohiList = {}, TFuncParam* context = nullptr,
               TClaimRunContext* run = nullptr)
    {
        TMeisaiBuildInput input{query, pointers, recipient, nullptr, kohiList, yosikiCD, kikanCD, 7, 202404,
                                months.master(), hoken, plans};
        input.SummaryDetails = &summary;
        input.Context = context;
        input.Run = run;
        input.KohiCheck = kohiCheck;
        return fBuildMeisaiKyotaku(input, statement);
    }

    // An event of operation group 1 on the day ("yyyy/mm/dd"), about the recipient, of the
    // business and task given (null when 0), recorded for that day.
    void groupwareEvent(int eventID, const QString& day, const QString& who, int projectID = 0, int gyomuID = 0)
    {
        const auto orNull = [](int id) { return id == 0 ? QStringLiteral("null") : QString::number(id); };
        exec(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, 運用業務ID,"
                            " 対象日) values (1, to_date('%1', 'yyyy/mm/dd'), %2, '%3', %4, %5, to_date('%1', 'yyyy/mm/dd'))")
                 .arg(day)
                 .arg(eventID)
                 .arg(who, orNull(projectID), orNull(gyomuID)));
    }

    // Two welfare-equipment rentals of 100 units at agency 507 (resource 150, kind 17) of office 7:
    // from the 5th to the 14th of April 2024 (10 rental days) and from the 10th on (21 days).
    void rentalMonth()
    {
        TMasterInfo& m = months.master();
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 507;
        kikan->SigenCD = 150;
        kikan->JigyosyoCD = 7;
        m.KikanList.push_back(std::move(kikan));
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = 150;
        sigen->TekiyoStart = d(2000, 4, 1);
        sigen->ServiceSyuruiCode = QStringLiteral("17");
        m.SigenList.push_back(std::move(sigen));
        auto form = std::make_unique<TYosikiSigenM>();
        form->YosikiCD = 1;
        form->SigenCD = 150;
        form->StartYM = 200004;
        form->EndYM = 999912;
        m.YosikiSigenList.push_back(std::move(form));
        plans.Set(7, 150, 5000);
        const auto rental = [&](rtl::TDateTime from, rtl::TDateTime to, int days) {
            TTimeData& l = line(507, 150, from, QStringLiteral("171111"), 100);
            l.Kingaku = 1000;
            l.TaiyoStart = from;
            l.TaiyoEnd = to;
            l.JituNissu = days;
        };
        rental(d(2024, 4, 5), d(2024, 4, 14), 10);
        rental(d(2024, 4, 10), 0, 21);
    }

    // A host context whose system table lists the systems.
    void systems(TFuncParam& context, std::initializer_list<int> codes)
    {
        context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        for (int code : codes)
            exec(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (%1, 1)").arg(code));
    }

    bool buildFacility(int yosikiCD, int kikanCD, bool twin = false, int serviceYM = 202404,
                       const TNukumoriData* nukumori = nullptr)
    {
        TMeisaiBuildInput input{query, pointers, recipient, nullptr, {}, yosikiCD, kikanCD, 7, serviceYM,
                                months.master(), hoken, plans};
        input.SummaryDetails = &summary;
        input.Twin = twin;
        input.Nukumori = nukumori;
        return fBuildMeisaiSisetu(input, statement);
    }

    // A line of the month's printed summary.
    void summaryLine(const QString& code, int kikanCD, int units)
    {
        auto row = std::make_unique<THSyukeiMeisai>();
        row->ServiceCD = code;
        row->KikanCD = kikanCD;
        row->Tanisu = units;
        row->ServiceName = QStringLiteral("名称") + code;
        summary.push_back(std::move(row));
    }

    // The visit-care month most cases use: body care on the 3rd, 10th and 17th, household help
    // on the 5th; an other office's visit and a planned-only visit that are not claimed.
    void visitMonth()
    {
        line(501, 110, d(2024, 4, 3), QStringLiteral("111111"), 400);
        line(501, 110, d(2024, 4, 5), QStringLiteral("112222"), 200);
        line(501, 110, d(2024, 4, 10), QStringLiteral("111111"), 400);
        line(502, 110, d(2024, 4, 11), QStringLiteral("111111"), 400);
        line(501, 110, d(2024, 4, 12), QStringLiteral("111111"), 400, 1);
        line(501, 110, d(2024, 4, 17), QStringLiteral("111111"), 400);
    }

    MonthMaster months;
    TRiyosyaInfo recipient;
    TKeikakuTenMonth plans;
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> pointers;
    TOwnedList<THSyukeiMeisai> summary;
    THknRepKyotaku statement;
};

TEST_P(VisitStatement, VisitCareMonthWorkedOutByHand)
{
    visitMonth();
    ASSERT_TRUE(build(1, 501));
    EXPECT_EQ(statement.Jigyosya.Name, QStringLiteral("さくら介護"));
    EXPECT_EQ(statement.Jigyosya.JigyosyoNo, QStringLiteral("1312345678"));
    EXPECT_EQ(statement.Jigyosya.JigyosyoCD, 7);
    EXPECT_EQ(statement.Jigyosya.PostalCode, QStringLiteral("100-0001"));
    EXPECT_EQ(statement.Jigyosya.Address1 + statement.Jigyosya.Address2, QStringLiteral("千代田区千代田1-1" "2階"));
    EXPECT_EQ(statement.Jigyosya.Telephone, QStringLiteral("03-0000-0000"));
    EXPECT_EQ(statement.KyotakuJigyosya.JigyosyoCD, 9);
    EXPECT_EQ(statement.Riyosya.Name, QStringLiteral("介護 太郎"));
    EXPECT_EQ(statement.Riyosya.Kana, QStringLiteral("ｶｲｺﾞ ﾀﾛｳ"));
    EXPECT_EQ(statement.Riyosya.Sex, 1);
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 5);
    EXPECT_EQ(statement.Riyosya.KyusotiCD, 1);
    EXPECT_EQ(statement.Riyosya.KyotakuJigyosyoCD, 9);
    EXPECT_EQ(statement.Riyosya.KeikakuSakuseiKbn, 1);
    EXPECT_EQ(statement.KyotakuJigyosya.Name, QStringLiteral("もみじ居宅"));
    EXPECT_EQ(statement.KaisiDate, fGetWarekiDateText(d(2024, 4, 3)));
    EXPECT_EQ(statement.TyusiDate, QString(16, u' '));

    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    EXPECT_EQ(payer.KohiName, QStringLiteral("(公費適用なし)"));
    EXPECT_EQ(payer.HokenRituText, QStringLiteral("90"));
    ASSERT_EQ(payer.Lines.size(), 2u);
    EXPECT_EQ(payer.Lines[0]->ServiceCode, QStringLiteral("111111"));
    EXPECT_EQ(payer.Lines[0]->Tensu, QStringLiteral("400"));
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("3"));
    EXPECT_EQ(payer.Lines[0]->ServiceTensu, QStringLiteral("1200"));
    EXPECT_TRUE(payer.Lines[0]->KohiNissu.isEmpty());
    EXPECT_EQ(payer.Lines[1]->ServiceCode, QStringLiteral("112222"));
    EXPECT_EQ(payer.Lines[1]->Nissu, QStringLiteral("1"));
    ASSERT_EQ(payer.SyuruiSyukei.size(), 1u);
    const THknRepKohiBetuSyukei& total = *payer.SyuruiSyukei[0];
    EXPECT_EQ(total.ServiceSyurui, QStringLiteral("11"));
    EXPECT_EQ(total.ServiceSyuruiName, QStringLiteral("訪問介護"));
    EXPECT_EQ(total.JitNissuText, QStringLiteral("4"));  // the 3rd, 5th, 10th and 17th
    EXPECT_EQ(total.KeikakuTensu, QStringLiteral("1500"));
    EXPECT_EQ(total.GendoTensu, QStringLiteral("1400"));
    EXPECT_EQ(total.TensuGokei, QStringLiteral("1400"));
    EXPECT_EQ(total.Tanka, QStringLiteral("1090"));
    // 1400 × 10.90 = 15260 yen; 90 % claimed = 13734; the user pays 1526.
    EXPECT_EQ(total.Seikyu, QStringLiteral("13734"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("1526"));
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("13734"));
    EXPECT_EQ(payer.HokenFutan, QStringLiteral("1526"));
}

// The visit-care month with one more body-care visit on the 24th of a kind of class "2" (not
// a kind of service given): its item is claimed, its day is no service day. 111111 (400 units)
// × 4 = 1600 and 112222 (200 units) × 1 = 200: 1800 units within the limit, capped at the
// planned 1500; 1500 × 10.90 = 16350 yen; 90 % claimed = 14715; the user pays 1635. Service
// days: the 3rd, 5th, 10th and 17th, not the 24th.
TEST_P(VisitStatement, VisitMonthWithAKindOfClassTwoWorkedOutByHand)
{
    visitMonth();
    months.addKind(110, 50, "2");
    TTimeData& away = line(501, 110, d(2024, 4, 24), QStringLiteral("111111"), 400);
    away.SyuruiCD = away.JisiSyuruiCD = 50;
    ASSERT_TRUE(build(1, 501));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 2u);
    EXPECT_EQ(payer.Lines[0]->ServiceCode, QStringLiteral("111111"));
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("4"));
    EXPECT_EQ(payer.Lines[0]->ServiceTensu, QStringLiteral("1600"));
    EXPECT_EQ(payer.Lines[1]->Nissu, QStringLiteral("1"));
    ASSERT_EQ(payer.SyuruiSyukei.size(), 1u);
    const THknRepKohiBetuSyukei& total = *payer.SyuruiSyukei[0];
    EXPECT_EQ(total.JitNissuText, QStringLiteral("4"));
    EXPECT_EQ(total.TensuGokei, QStringLiteral("1500"));
    EXPECT_EQ(total.Seikyu, QStringLiteral("14715"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("1635"));
    EXPECT_EQ(payer.HokenSeikyu, QStringLiteral("14715"));
}

// An item of kind 2 (a service-provision-system addition repeated beyond the line's count
// within the limit) is claimed only at the resources 420 and 1420.
TEST_P(VisitStatement, ItemsOfKindTwoOnlyAtResources420And1420)
{
    const auto addItem = [](TTimeData& l, const char* code, int units, int kind) {
        auto item = std::make_unique<TService>();
        item->ServiceCode = QString::fromLatin1(code);
        item->Tanni = item->Tanni2 = units;
        item->TaiseiKbn = kind;
        l.ServiceList.push_back(std::move(item));
    };
    TTimeData& visit = line(501, 110, d(2024, 4, 3), QStringLiteral("111111"), 400);
    addItem(visit, "116100", 50, 1);
    addItem(visit, "116101", 50, 2);
    TTimeData& guidance = line(507, 420, d(2024, 4, 3), QStringLiteral("311111"), 500);
    addItem(guidance, "316101", 60, 2);
    ASSERT_TRUE(build(1, 501));
    QStringList codes;
    for (const auto& l : statement.KohiBetu[0]->Lines)
        codes << l->ServiceCode;
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("111111"), QStringLiteral("116100"), QStringLiteral("311111"),
                                  QStringLiteral("316101")}));
}

TEST_P(VisitStatement, PlannedUnitsCapTheTotalAndNoPlanMeansNoLine)
{
    visitMonth();
    plans.Set(7, 110, 1000);
    ASSERT_TRUE(build(1, 501));
    const THknRepKohiBetuSyukei& total = *statement.KohiBetu[0]->SyuruiSyukei[0];
    EXPECT_EQ(total.GendoTensu, QStringLiteral("1400"));
    EXPECT_EQ(total.TensuGokei, QStringLiteral("1000"));
    EXPECT_EQ(total.Seikyu, QStringLiteral("9810"));        // 10900 × 90 %
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("1090"));

    THknRepKyotaku again;
    statement = std::move(again);
    plans.Set(7, 110, std::nullopt);
    ASSERT_TRUE(build(1, 501));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    EXPECT_TRUE(statement.KohiBetu[0]->Lines.empty());
    EXPECT_TRUE(statement.KohiBetu[0]->SyuruiSyukei.empty());
}

TEST_P(VisitStatement, UninsuredRecipientPaysEverything)
{
    visitMonth();
    hoken.HiHokensyaNo = QStringLiteral("H000000001");
    ASSERT_TRUE(build(1, 501));
    const THknRepKohiBetuSyukei& total = *statement.KohiBetu[0]->SyuruiSyukei[0];
    EXPECT_EQ(statement.KohiBetu[0]->HokenRituText, QStringLiteral("0"));
    EXPECT_EQ(total.Seikyu, QStringLiteral("0"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("15260"));
}

TEST_P(VisitStatement, PublicExpenseMergedIntoTheInsurancePayer)
{
    visitMonth();
    // Covers the first half of the month at 100 %, with 500 yen own payment.
    publicExpense(54, 54136015, 1234567, 100, 1, 15, 500);
    ASSERT_TRUE(build(1, 501, {QStringLiteral("54")}));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    EXPECT_EQ(payer.KohiFutansyaNo, QStringLiteral("54136015"));
    EXPECT_EQ(payer.KohiJukyusyaNo, QStringLiteral("1234567"));
    EXPECT_EQ(payer.KohiName, QStringLiteral("難病：54"));
    EXPECT_EQ(payer.KohiRitu, QStringLiteral("100"));
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("3"));
    EXPECT_EQ(payer.Lines[0]->KohiNissu, QStringLiteral("2"));  // the 3rd and 10th
    EXPECT_EQ(payer.Lines[0]->KohiServiceTensu, QStringLiteral("800"));
    EXPECT_EQ(payer.Lines[1]->KohiNissu, QStringLiteral("1"));
    const THknRepKohiBetuSyukei& total = *payer.SyuruiSyukei[0];
    EXPECT_EQ(total.KohiTensuGokei, QStringLiteral("1000"));
    // Public units 1000 × 10.90 = 10900 yen; the programme adds 10 % to the insurance's 90 %:
    // 1090 less the own payment 500 = 590; the user pays 15260 − 13734 − 590 = 936.
    EXPECT_EQ(total.Seikyu, QStringLiteral("13734"));
    EXPECT_EQ(total.KohiSeikyu, QStringLiteral("590"));
    EXPECT_EQ(total.KohiFutan, QStringLiteral("500"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("936"));
}

// A programme whose covered services leave out the month's visits pays nothing on them, whatever
// its day rate: its payer is there (its law is on the statement) without public days.
TEST_P(VisitStatement, AProgrammeNotCoveringTheServicePaysNothing)
{
    visitMonth();
    exec(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号)"
                        " values (6, to_date('2000/04/01'), '難病', '54')"));
    exec(QStringLiteral("insert into BASIC.公費対象サービス種類 (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)"
                        " values (6, 999, -1, to_date('2000/04/01'))"));
    publicExpense(54, 54136015, 1234567, 100, 1, 15, 0);
    TKohiTaisyoCheck coverage(query, months.master(), d(2024, 4, 1));
    kohiCheck = &coverage;
    ASSERT_TRUE(build(1, 501, {QStringLiteral("54")}));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    EXPECT_EQ(payer.KohiFutansyaNo, QStringLiteral("54136015"));
    EXPECT_EQ(payer.Lines[0]->KohiServiceTensu, QStringLiteral("0"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->KohiTensuGokei, QStringLiteral("0"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->KohiSeikyu, QStringLiteral("0"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->Seikyu, QStringLiteral("13734"));
}

TEST_P(VisitStatement, SecondProgrammeGetsAPayerOfItsOwn)
{
    visitMonth();
    publicExpense(54, 54136015, 1234567, 100, 1, 30, 0);
    publicExpense(12, 12136015, 7654321, 100, 1, 30, 0);
    ASSERT_TRUE(build(1, 501, {QStringLiteral("12"), QStringLiteral("54")}));
    ASSERT_EQ(statement.KohiBetu.size(), 2u);
    const THknRepKohiBetu& second = *statement.KohiBetu[1];
    EXPECT_EQ(second.KohiFutansyaNo, QStringLiteral("12136015"));
    ASSERT_EQ(second.Lines.size(), 2u);
    EXPECT_EQ(second.Lines[0]->Nissu, QStringLiteral("3"));
    EXPECT_EQ(second.Lines[0]->KohiNissu, QStringLiteral("3"));
    // The first programme already pays everything: nothing is left to the second.
    EXPECT_EQ(second.SyuruiSyukei[0]->KohiTensuGokei, QStringLiteral("0"));
}

TEST_P(VisitStatement, ServiceStoppingInTheMonth)
{
    exec(QStringLiteral("delete from BASIC.利用履歴 where サービス機関ＣＤ = 501"));
    history(501, QStringLiteral("2024/01/01"), QStringLiteral("2024/04/20"), 3);
    visitMonth();
    ASSERT_TRUE(build(1, 501));
    EXPECT_EQ(statement.KaisiDate, QString(16, u' '));
    EXPECT_EQ(statement.TyusiDate, fGetWarekiDateText(d(2024, 4, 20)));
    EXPECT_EQ(statement.TyusiRiyu, 3);
}

// A short stay from the 25th of March, performed every day to the 3rd, then again from the
// 20th to the 22nd and on the 24th (a gap of one day ends the run at the 22nd).
TEST_P(VisitStatement, ShortStayFromTheMonthBefore)
{
    for (int day = 25; day <= 31; ++day)
        exec(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番,"
                            " サービス機関ＣＤ, 実施日付, 実施状況, 実施保険対象区分) values ('%1', to_date('2024/03/%2', 'yyyy/mm/dd'),"
                            " 320, 10, 0, 1, 503, to_date('2024/03/%2', 'yyyy/mm/dd'), '2', '1')")
                 .arg(kID)
                 .arg(day));
    // The 24th of March is missing: the stay began on the 25th.
    for (int day = 1; day <= 3; ++day)
        line(503, 320, d(2024, 4, day), QStringLiteral("211111"), 800).JisiHokenTaisyo = 1;
    const std::vector<TTimeData*> lines = pointers;
    QStringList dates;
    rtl::TDateTime start = 0, end = 0;
    ASSERT_TRUE(fGetNyutaisyoBi(query, 202404, 7, months.master(), lines, dates, end, start, kID, 320));
    EXPECT_EQ(start, d(2024, 3, 25));
    EXPECT_EQ(end, d(2024, 4, 3));
    EXPECT_EQ(dates, (QStringList{QStringLiteral("2024/04/01"), QStringLiteral("2024/04/02"), QStringLiteral("2024/04/03")}));

    ASSERT_TRUE(build(2, 503));
    EXPECT_EQ(statement.NyusyoDate, fGetWarekiDateText(d(2024, 3, 25)));
    EXPECT_EQ(statement.TaisyoDate, fGetWarekiDateText(d(2024, 4, 3)));
    EXPECT_EQ(statement.DayMap, QStringLiteral("111") + QString(28, u'0'));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 1u);
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("3"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->JitNissuText, QStringLiteral("3"));
    // 2400 units × 10.72 = 25728 yen; 90 % = 23155.2 → 23155; the user 2573.
    EXPECT_EQ(payer.SyuruiSyukei[0]->Seikyu, QStringLiteral("23155"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->RiyosyaFutan, QStringLiteral("2573"));
}

TEST_P(VisitStatement, ShortStayRuns)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> days;  // day, insurance class
        bool nextMonthLine;
        int start;
        int end;  // -1: continues
        int dateCount;
    };
    const Case cases[] = {
        {"GapOfTwoDaysEndsTheRun", {{10, 1}, {11, 1}, {14, 1}}, false, 10, 11, 3},
        {"ClassThreeCountsForTheStayButIsNoServiceDay", {{10, 1}, {11, 3}, {12, 1}}, false, 10, 12, 2},
        {"ThroughTheMonthEndIntoTheNext", {{29, 1}, {30, 1}}, true, 29, -1, 2},
        {"ThroughTheMonthEndWithoutNextMonth", {{29, 1}, {30, 1}}, false, 29, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owned.clear();
        pointers.clear();
        exec(QStringLiteral("delete from HOMECARE.月間利用計画"));
        for (const auto& [day, kbn] : c.days)
            line(503, 320, d(2024, 4, day), QStringLiteral("211111"), 800).JisiHokenTaisyo = static_cast<quint8>(kbn);
        if (c.nextMonthLine)
            exec(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番,"
                                " サービス機関ＣＤ, 保険対象区分, 実施状況) values ('%1', to_date('2024/05/01', 'yyyy/mm/dd'),"
                                " 320, 10, 0, 1, 503, '1', '1')")
                     .arg(kID));
        QStringList dates;
        rtl::TDateTime start = 0, end = 0;
        ASSERT_TRUE(fGetNyutaisyoBi(query, 202404, 7, months.master(), pointers, dates, end, start, kID, 320));
        EXPECT_EQ(start, d(2024, 4, c.start));
        EXPECT_EQ(end, c.end == -1 ? -1 : d(2024, 4, c.end));
        EXPECT_EQ(dates.size(), c.dateCount);
    }
}

TEST_P(VisitStatement, PlanOfficeOfAPreventionRecipient)
{
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (10, '予防センター', '1300000010')"));
    exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (602, 1600, 10)"));
    exec(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (1600, '介護予防支援')"));
    history(602, QStringLiteral("2024/02/01"));
    struct Case {
        int level;
        int office;
        int kind;
    };
    for (const Case& c : {Case{8, 10, 3}, Case{5, 9, 1}}) {
        SCOPED_TRACE(c.level);
        recipient.YokaigoKbnCD = c.level;
        THknRepJigyosya part;
        int office = -1;
        int kind = 0;
        ASSERT_TRUE(fSetKeikakuJigyosyoRireki(query, part, kID, office, kind, recipient, d(2024, 4, 1)));
        EXPECT_EQ(office, c.office);
        EXPECT_EQ(kind, c.kind);
    }
    // Without any plan office the kind of the last resource tried stays and the office empty.
    exec(QStringLiteral("delete from BASIC.利用履歴"));
    recipient.YokaigoKbnCD = 8;
    THknRepJigyosya part;
    int office = -1;
    int kind = 0;
    ASSERT_TRUE(fSetKeikakuJigyosyoRireki(query, part, kID, office, kind, recipient, d(2024, 4, 1)));
    EXPECT_EQ(office, -1);
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(part.Name.isEmpty());
}

// A service that plans its own care (2350) takes its start and stop from its own usage period
// (the 5th to the 20th, reason 3), not from the visit care's running on through the month.
TEST_P(VisitStatement, OwnPlanServiceTakesItsOwnPeriod)
{
    plans.Set(7, 2350, 20000);
    history(505, QStringLiteral("2024/04/05"), QStringLiteral("2024/04/20"), 3);
    line(505, 2350, d(2024, 4, 5), QStringLiteral("731111"), 10000);
    ASSERT_TRUE(build(1, 505));
    EXPECT_EQ(statement.KaisiDate, fGetWarekiDateText(d(2024, 4, 5)));
    EXPECT_EQ(statement.TyusiDate, fGetWarekiDateText(d(2024, 4, 20)));
    EXPECT_EQ(statement.TyusiRiyu, 3);
    ASSERT_EQ(statement.KohiBetu[0]->Lines.size(), 1u);
}

// Short stays on the 10th to the 12th. The printed summary holds the rate-type addition 216200
// of the office's short stay (300 units), the same addition at another office, an ordinary
// code and an addition of no units: only the first joins, once, outside the limit. 2400 units
// within the limit and 300 outside: 2700 × 10.72 = 28944 yen; 90 % = 26049.6 → 26050; the user
// 2894.
TEST_P(VisitStatement, MonthlyAdditionJoinsOnceOutsideTheLimit)
{
    for (int day : {10, 11, 12})
        line(503, 320, d(2024, 4, day), QStringLiteral("211111"), 800);
    summaryLine(QStringLiteral("211111"), 503, 800);
    summaryLine(QStringLiteral("216200"), 502, 300);
    summaryLine(QStringLiteral("216200"), 503, 300);
    summaryLine(QStringLiteral("216300"), 503, 0);
    ASSERT_TRUE(build(2, 503));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 2u);
    EXPECT_EQ(payer.Lines[0]->ServiceCode, QStringLiteral("211111"));
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("3"));
    const THknRepKohiBetuMeisai& addition = *payer.Lines[1];
    EXPECT_EQ(addition.ServiceCode, QStringLiteral("216200"));
    EXPECT_EQ(addition.Tensu, QStringLiteral("300"));
    EXPECT_EQ(addition.Nissu, QStringLiteral("1"));
    EXPECT_EQ(addition.GendoFlag, 1);
    EXPECT_TRUE(addition.Tekiyo.isEmpty());
    ASSERT_EQ(payer.SyuruiSyukei.size(), 1u);
    const THknRepKohiBetuSyukei& total = *payer.SyuruiSyukei[0];
    EXPECT_EQ(total.GendoTensu, QStringLiteral("2400"));
    EXPECT_EQ(total.GendogaiTensu, QStringLiteral("300"));
    EXPECT_EQ(total.TensuGokei, QStringLiteral("2700"));
    EXPECT_EQ(total.Seikyu, QStringLiteral("26050"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("2894"));
}

// Service days of the office's visit care: performed twice on the 3rd and planned only on the
// 5th (main claim), performed on the 7th (twin claim, flag "1"); another office's visit on the
// 9th and a line of no units on the 11th do not count.
// A line's day as the statements compare days: the day of the date whatever its time, as
// the date formats write yyyy/mm/dd; nothing for the zero date.
TEST(ServiceDays, ADayIsWrittenAsTheDateFormatWritesIt)
{
    const rtl::TDateTime dates[] = {
        rtl::encodeDate(2024, 6, 1),
        rtl::encodeDate(2024, 2, 29) + 0.5,
        rtl::encodeDate(2024, 12, 31) + 0.99999999,
        rtl::encodeDate(1900, 1, 1),
        rtl::encodeDate(2099, 9, 9) + 1.0 / 86400,
        rtl::encodeDate(2001, 10, 10) - 0.000000001,
        1,
    };
    for (rtl::TDateTime date : dates)
        EXPECT_EQ(fServiceYMText(date), rtl::formatDateTime(u"yyyy/mm/dd", date)) << date;
    EXPECT_EQ(fServiceYMText(rtl::encodeDate(2024, 6, 1)), QStringLiteral("2024/06/01"));
    EXPECT_TRUE(fServiceYMText(0).isEmpty());
}

TEST(ServiceDays, PlannedAndPerformedDaysOfTheClaim)
{
    MonthMaster months;
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    for (const auto& [kikan, day, state, flag, kind] : std::vector<std::tuple<int, int, int, const char*, int>>{
             {501, 3, 2, "0", 10}, {501, 3, 2, "", 10}, {501, 5, 1, "", 10}, {501, 7, 2, "1", 10},
             {502, 9, 2, "0", 10}, {501, 11, 2, "0", 999}}) {
        auto line = std::make_unique<TTimeData>();
        line->KikanCD = kikan;
        line->SigenCD = 110;
        line->SyuruiCD = kind;
        line->Date = line->JisiDate = d(2024, 4, day);
        line->JisiJyokyo = state;
        line->KyufuKbn = QString::fromLatin1(flag);
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    QString flags;
    int planned = 0, actual = 0;
    fCountTeikyoNissu(months.master(), lines, 7, false, flags, planned, actual, 110);
    EXPECT_EQ(planned, 2);
    EXPECT_EQ(actual, 1);
    EXPECT_EQ(flags, QStringLiteral("001") + QString(28, u'0'));
    fCountTeikyoNissu(months.master(), lines, 7, true, flags, planned, actual, 110);
    EXPECT_EQ(planned, 1);
    EXPECT_EQ(actual, 1);
    EXPECT_EQ(flags, QStringLiteral("0000001") + QString(24, u'0'));
}

// Only the lines of a kind of service given (class "1") count service days: not a day away
// (class "2") on the 4th, not a kind the month does not know on the 6th, not a visit
// performed as a day away on the 8th, planned or performed.
TEST(ServiceDays, OnlyKindsOfServiceGivenCount)
{
    MonthMaster months;
    months.addKind(110, 50, "2");
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    for (const auto& [day, kind, performedKind] : std::vector<std::tuple<int, int, int>>{
             {3, 10, -1}, {4, 50, -1}, {6, 60, -1}, {8, 10, 50}}) {
        auto line = std::make_unique<TTimeData>();
        line->KikanCD = 501;
        line->SigenCD = 110;
        line->SyuruiCD = kind;
        line->JisiSyuruiCD = performedKind;
        line->Date = line->JisiDate = d(2024, 4, day);
        line->JisiJyokyo = 2;
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    QString flags;
    int planned = 0, actual = 0;
    fCountTeikyoNissu(months.master(), lines, 7, false, flags, planned, actual, 110);
    EXPECT_EQ(planned, 1);
    EXPECT_EQ(actual, 1);
    EXPECT_EQ(flags, QStringLiteral("001") + QString(28, u'0'));
}

TEST(MonthlyAdditionCodes, RateTypeAdditionsOnly)
{
    claimtest::TestMaster fixture;
    for (auto& service : fixture.master.KaigoServiceList) {
        if (service->ServiceCode() == QStringLiteral("118000"))
            service->TanisuSikibetu = QStringLiteral("03");
    }
    EXPECT_TRUE(fIsKasanCode(QStringLiteral("118000"), fixture.master));   // special area, rate type
    EXPECT_TRUE(fIsKasanCode(QStringLiteral("216200"), fixture.master));   // marked rate-type addition
    EXPECT_FALSE(fIsKasanCode(QStringLiteral("216100"), fixture.master));  // a fixed addition
    EXPECT_FALSE(fIsKasanCode(QStringLiteral("999999"), fixture.master));  // not in the master
}

// A health-facility claim of the twin tables on the 1st to the 3rd (benefit flag "1"; the 4th
// is a line of the main tables). The recipient's latest twin claim (February's, claimed in
// March) had the rate 80 and proxy-receipt class 1: 2400 units × 10.90 = 26160 yen; 80 % =
// 20928; the user 5232. The programme covering the days plays no part in a twin claim.
TEST_P(VisitStatement, TwinFacilityClaimCarriesTheEarlierRate)
{
    for (int day : {1, 2, 3})
        line(504, 520, d(2024, 4, day), QStringLiteral("521111"), 800).KyufuKbn = QStringLiteral("1");
    line(504, 520, d(2024, 4, 4), QStringLiteral("521111"), 800).KyufuKbn = QStringLiteral("0");
    publicExpense(12, 12130011, 1234567, 100, 1, 30, 0);
    for (const char* table : {"短＿基本情報", "短＿利用者請求情報"})
        exec(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ%2)"
                            " values (202403, 202402, 7, %3, '%4', '%5', 8%6)")
                 .arg(QString::fromUtf8(table))
                 .arg(QString::fromUtf8(table) == QStringLiteral("短＿基本情報") ? QStringLiteral(", 適用順位, 保険給付率")
                                                                                : QStringLiteral(", 代理受領区分"))
                 .arg(hoken.SichosonCD)
                 .arg(kID, hoken.HiHokensyaNo)
                 .arg(QString::fromUtf8(table) == QStringLiteral("短＿基本情報") ? QStringLiteral(", 1, 80")
                                                                                : QStringLiteral(", '1'")));
    ASSERT_TRUE(buildFacility(8, 504, true));
    // The days of the twin claim's lines.
    EXPECT_EQ(statement.TankiKeikakuNissu, 3);
    EXPECT_EQ(statement.TankiJitNissu, 3);
    EXPECT_EQ(statement.DayMap, QStringLiteral("111") + QString(28, u'0'));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    EXPECT_EQ(payer.HokenRituText, QStringLiteral("80"));
    EXPECT_EQ(payer.DairiJuryo, 1);
    EXPECT_TRUE(payer.KohiFutansyaNo.isEmpty());
    ASSERT_EQ(payer.Lines.size(), 1u);
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("3"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->Seikyu, QStringLiteral("20928"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->RiyosyaFutan, QStringLiteral("5232"));
}

// The rate of a welfare-facility claim (form 7) of a resident under the old placement scheme
// (old-measure rate given), the recipient's own rate being 90: the higher of the two; in a twin
// claim, the rate of the recipient's latest twin claim (80, February's) is the rate, also when
// the old-measure rate is higher.
TEST_P(VisitStatement, OldMeasureRateOfAWelfareFacilityClaim)
{
    struct Case {
        int kyusotiRate;
        bool twin;
        const char* expected;
    };
    for (const Case& c : {Case{95, false, "95"}, Case{85, false, "90"}, Case{95, true, "80"}}) {
        SCOPED_TRACE(c.kyusotiRate);
        SCOPED_TRACE(c.twin);
        exec(QStringLiteral("delete from RECEIPT.短＿基本情報"));
        exec(QStringLiteral("delete from RECEIPT.短＿利用者請求情報"));
        if (c.twin) {
            exec(QStringLiteral("insert into RECEIPT.短＿基本情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 様式ＣＤ, 適用順位, 保険給付率) values (202403, 202402, 7, %1, '%2', '%3', 7, 1, 80)")
                     .arg(hoken.SichosonCD)
                     .arg(kID, hoken.HiHokensyaNo));
            exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 様式ＣＤ, 代理受領区分) values (202403, 202402, 7, %1, '%2', '%3', 7, '1')")
                     .arg(hoken.SichosonCD)
                     .arg(kID, hoken.HiHokensyaNo));
        }
        owned.clear();
        pointers.clear();
        statement = THknRepKyotaku();
        line(506, 500, d(2024, 4, 1), QStringLiteral("511111"), 800).KyufuKbn = c.twin ? QStringLiteral("1") : QString();
        recipient.Kyusoti = QStringLiteral("1");
        recipient.KyusotiKyufuRitu = c.kyusotiRate;
        ASSERT_TRUE(buildFacility(7, 506, c.twin));
        ASSERT_FALSE(statement.KohiBetu.empty());
        EXPECT_EQ(statement.KohiBetu[0]->HokenRituText, QString::fromLatin1(c.expected));
    }
}

// An external welfare-equipment rental of a facility's resident (resource 4017 at agency 508,
// 100 units, rented for 21 days of April 2024) on the welfare facility's statement: with system
// 110 its days are its rental days, its service units the units once; without it, one day.
TEST_P(VisitStatement, AFacilitysExternalRentalTakesItsRentalDays)
{
    TMasterInfo& m = months.master();
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = 508;
    kikan->SigenCD = 4017;
    kikan->JigyosyoCD = 8;
    m.KikanList.push_back(std::move(kikan));
    auto form = std::make_unique<TYosikiSigenM>();
    form->YosikiCD = 7;
    form->SigenCD = 4017;
    form->StartYM = 200004;
    form->EndYM = 999912;
    m.YosikiSigenList.push_back(std::move(form));
    TTimeData& rental = line(508, 4017, d(2024, 4, 10), QStringLiteral("332001"), 100);
    rental.Kingaku = 1000;
    rental.TaiyoStart = d(2024, 4, 10);
    rental.JituNissu = 21;
    for (const bool system110 : {true, false}) {
        SCOPED_TRACE(system110 ? "system 110" : "no system 110");
        exec(QStringLiteral("delete from BASIC.ＺＸシステム情報"));
        THostFuncParam context;
        systems(context, system110 ? std::initializer_list<int>{110} : std::initializer_list<int>{});
        THknRepKyotaku fresh;
        statement = std::move(fresh);
        TMeisaiBuildInput input{query, pointers, recipient, nullptr, {}, 7, 506, 7, 202404, m, hoken, plans};
        input.SummaryDetails = &summary;
        input.Context = &context;
        ASSERT_TRUE(fBuildMeisaiSisetu(input, statement));
        ASSERT_FALSE(statement.KohiBetu.empty());
        ASSERT_EQ(statement.KohiBetu[0]->Lines.size(), 1u);
        const THknRepKohiBetuMeisai& l = *statement.KohiBetu[0]->Lines[0];
        EXPECT_EQ(l.Nissu, system110 ? QStringLiteral("21") : QStringLiteral("1"));
        EXPECT_EQ(l.ServiceTensu, QStringLiteral("100"));
    }
}

// A specified facility's day (resource 410 at institution 509 of office 7, form 63) with its
// base code and a service-provision-system addition beyond the line's count (item kind 2): an
// office whose institution of the resource is of staffing class 20 does not claim the addition;
// another office does.
TEST_P(VisitStatement, AnAdditionBeyondTheCountOfAStaffingClass20Facility)
{
    TMasterInfo& m = months.master();
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = 509;
    kikan->SigenCD = 410;
    kikan->JigyosyoCD = 7;
    m.KikanList.push_back(std::move(kikan));
    auto form = std::make_unique<TYosikiSigenM>();
    form->YosikiCD = 63;
    form->SigenCD = 410;
    form->StartYM = 200004;
    form->EndYM = 999912;
    m.YosikiSigenList.push_back(std::move(form));
    TTimeData& day = line(509, 410, d(2024, 4, 1), QStringLiteral("331111"), 500);
    auto addition = std::make_unique<TService>();
    addition->ServiceCode = QStringLiteral("336100");
    addition->ServiceName = QStringLiteral("加算");
    addition->Tanni = addition->Tanni2 = 50;
    addition->TaiseiKbn = 2;
    day.ServiceList.push_back(std::move(addition));
    for (const auto& [staffing, expected] : std::vector<std::pair<int, QStringList>>{
             {20, {QStringLiteral("331111")}}, {10, {QStringLiteral("331111"), QStringLiteral("336100")}}}) {
        SCOPED_TRACE(staffing);
        exec(QStringLiteral("delete from BASIC.サービス機関 where サービス機関ＣＤ = 509"));
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, 人員配置区分ＣＤ) values (509, 410, 7, %1)")
                 .arg(staffing));
        THknRepKyotaku fresh;
        statement = std::move(fresh);
        ASSERT_TRUE(buildFacility(63, 509));
        ASSERT_FALSE(statement.KohiBetu.empty());
        QStringList codes;
        for (const auto& l : statement.KohiBetu[0]->Lines)
            codes << l->ServiceCode;
        EXPECT_EQ(codes, expected);
    }
}

// Without an earlier twin claim an uninsured ("H") recipient's twin claim is paid in full.
TEST_P(VisitStatement, TwinFacilityClaimOfAnUninsuredRecipient)
{
    hoken.HiHokensyaNo = QStringLiteral("H000000001");
    for (int day : {1, 2, 3})
        line(504, 520, d(2024, 4, day), QStringLiteral("521111"), 800).KyufuKbn = QStringLiteral("1");
    ASSERT_TRUE(buildFacility(8, 504, true));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    EXPECT_EQ(payer.HokenRituText, QStringLiteral("100"));
    EXPECT_EQ(payer.DairiJuryo, 2);
    EXPECT_EQ(payer.SyuruiSyukei[0]->Seikyu, QStringLiteral("26160"));
    EXPECT_EQ(payer.SyuruiSyukei[0]->RiyosyaFutan, QStringLiteral("0"));
}

// A database failure of the earlier twin claims is shown and ends the build.
TEST_P(VisitStatement, TwinRateReadFailureEndsTheBuild)
{
    exec(QStringLiteral("drop table RECEIPT.短＿利用者請求情報"));
    line(504, 520, d(2024, 4, 1), QStringLiteral("521111"), 800).KyufuKbn = QStringLiteral("1");
    EXPECT_FALSE(buildFacility(8, 504, true));
    ASSERT_FALSE(shownTexts().isEmpty());
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("短＿利用者請求情報")));
}

// A health-facility month with emergency care and a special treatment: the infection-control
// guidance (6 units) given once on the 2nd and twice on the 5th makes 3 times, 18 units, of
// which the public programme covering the 1st to the 3rd takes the 2nd's: once, 6 units.
TEST_P(VisitStatement, EmergencyCareAndSpecialTreatmentOfAHealthFacility)
{
    for (int day : {1, 2, 3})
        line(504, 520, d(2024, 4, day), QStringLiteral("521111"), 800);
    publicExpense(12, 12130011, 1234567, 100, 1, 3, 0);
    TCarecalcTokuteiSinryoM item;
    item.SetQuery(&query);
    item.TokuteiType()->SetText(QStringLiteral("1"));
    item.ServiceSyuruiCD()->SetText(QStringLiteral("60"));
    item.SikibetuNo()->SetNumber(12);
    item.RirekiNum()->SetText(QStringLiteral("1"));
    item.TekiyoKikan()->FrDate()->SetDate(d(2021, 4, 1));
    item.SinryoName()->SetText(QStringLiteral("感染対策指導管理"));
    item.Tanni()->SetNumber(6);
    item.TekiyoNyuryoku()->SetText(QStringLiteral("2"));
    ASSERT_TRUE(item.SaveToDB());
    for (const auto& [day, times, names] : std::vector<std::tuple<int, int, QString>>{
             {2, 1, QStringLiteral("'肺炎'")}, {5, 2, QStringLiteral("null")}})
        exec(QStringLiteral("insert into HOMECARE.T特定診療月間明細 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, サービス種類ＣＤ, 識別番号,"
                            " 履歴番号, 日付, 回数, 傷病名) values (504, '%1', 202404, '60', '0012', '1',"
                            " to_date('2024/04/%2', 'yyyy/mm/dd'), %3, %4)")
                 .arg(kID)
                 .arg(day, 2, 10, QLatin1Char('0'))
                 .arg(times)
                 .arg(names));
    exec(QStringLiteral("insert into HOMECARE.緊急時施設療養管理 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, 緊急時傷病名１,"
                        " 緊急治療開始年月日１, 往診医療機関名, 往診日数, リハビリ点数, 緊急時施設療養費合点) values (504, '%1', 202404,"
                        " '肺炎', to_date('2024/04/02', 'yyyy/mm/dd'), 'みどり病院', 2, 100, 600)")
             .arg(kID));
    exec(QStringLiteral("insert into HOMECARE.緊急時施設療養摘要 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, SEQNO, 摘要, 順位)"
                        " values (504, '%1', 202404, 1, '往診2回', 1)")
             .arg(kID));
    ASSERT_TRUE(buildFacility(8, 504));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shownTexts().join(u'\n'));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];

    ASSERT_EQ(payer.TokuteiSinryo.size(), 1u);
    const THknRepTokuteiSinryo& treatment = *payer.TokuteiSinryo[0];
    ASSERT_EQ(treatment.Items.size(), 1u);
    const TTokuteiMeisai& guidance = *treatment.Items[0];
    EXPECT_EQ(guidance.SikibetuNo, QStringLiteral("12"));
    EXPECT_EQ(guidance.Name, QStringLiteral("感染対策指導管理"));
    EXPECT_EQ(guidance.Tanisu, QStringLiteral("6"));
    EXPECT_EQ(guidance.HokenKaisu, QStringLiteral("3"));
    EXPECT_EQ(guidance.HokenTanisu, QStringLiteral("18"));
    EXPECT_EQ(guidance.KohiKaisu, QStringLiteral("1"));
    EXPECT_EQ(guidance.KohiTanisu, QStringLiteral("6"));
    EXPECT_EQ(guidance.Syobyo, QStringLiteral("肺炎"));
    EXPECT_EQ(guidance.Tekiyo, QStringLiteral("2,5"));
    EXPECT_EQ(treatment.HokenGokei, QStringLiteral("18"));
    EXPECT_EQ(treatment.KohiGokei, QStringLiteral("6"));

    ASSERT_EQ(payer.KinkyuRyoyo.size(), 1u);
    const THknRepKinkyuRyoyo& emergency = *payer.KinkyuRyoyo[0];
    EXPECT_EQ(emergency.Syobyo[0], QStringLiteral("肺炎"));
    EXPECT_EQ(emergency.TiryoStartDate[0], d(2024, 4, 2));
    EXPECT_EQ(emergency.TiryoStartDate[1], -1);
    EXPECT_EQ(emergency.OusinKikan, QStringLiteral("みどり病院"));
    EXPECT_EQ(emergency.OusinNissu, QStringLiteral("2"));
    EXPECT_EQ(emergency.RehabiriTensu, QStringLiteral("100"));
    EXPECT_EQ(emergency.GoukeiTensu, QStringLiteral("600"));
    ASSERT_EQ(emergency.Tekiyo.count(), 1);
    EXPECT_EQ(emergency.Tekiyo[0], QStringLiteral("往診2回"));
}

// A welfare facility (resource 500, kind 51) whose resident died on the 10th, the day of exit,
// with the end-of-life care addition counted from the 1st. The master's separate codes of the
// addition for the staffing settings 20 and 30 of class 45, one per tier (the earlier days,
// the two days before, the day of death).
class EndOfLifeStatement : public VisitStatement {
protected:
    void SetUp() override
    {
        VisitStatement::SetUp();
        if (IsSkipped())
            return;
        TMasterInfo& m = months.master();
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = 500;
        sigen->TekiyoStart = d(2000, 4, 1);
        sigen->ServiceSyuruiCode = QStringLiteral("51");
        sigen->SigenName = QStringLiteral("介護老人福祉施設");
        m.SigenList.push_back(std::move(sigen));
        for (const auto& [item, units, tier, staffing] : std::vector<std::tuple<QString, int, int, int>>{
                 {QStringLiteral("6125"), 144, 1, 20}, {QStringLiteral("6126"), 680, 2, 20},
                 {QStringLiteral("6127"), 1280, 3, 20}, {QStringLiteral("6135"), 72, 1, 30},
                 {QStringLiteral("6136"), 780, 2, 30}, {QStringLiteral("6137"), 1580, 3, 30}}) {
            auto service = std::make_unique<TKaigoService>();
            service->SigenCD = 500;
            service->ServiceSyuruiCD = QStringLiteral("51");
            service->ServiceKomokuCD = item;
            service->TekiyoStart = d(2018, 4, 1);
            service->Tanisu = units;
            service->ServiceRyakusyo = QStringLiteral("看取り") + item;
            m.KaigoServiceList.push_back(std::move(service));
            auto part = std::make_unique<TSabisuKomoku>();
            part->SigenCD = 500;
            part->KetaNo = 5;
            part->SentakusiCD = tier;
            part->TekiyoKaisi = d(2018, 4, 1);
            part->TaiseiKbn1 = 45;
            part->Taisei1 = staffing;
            part->BubunKomokuCD = item;
            m.ServiceKomokuList.push_back(std::move(part));
        }
        resortServices(m, d(2024, 4, 1));
        exec(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 看取り加算算定有無, 看取り加算算定開始日, 看取り加算死亡日,"
                            " 看取り加算死亡場所, 看取り加算死亡時間) values ('%1', '2', to_date('2024/04/01', 'yyyy/mm/dd'),"
                            " to_date('2024/04/10', 'yyyy/mm/dd'), '居室', '13:05')")
                 .arg(kID));
        for (int day = 1; day <= 10; ++day)
            line(506, 500, d(2024, 4, day), QStringLiteral("511111"), 700);
        statement.TaisyoDate = fGetWarekiDateText(d(2024, 4, 10));
    }

    void staffing(int taiseiCD)
    {
        exec(QStringLiteral("insert into BASIC.MSVC機関体制設備 (サービス機関ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日)"
                            " values (506, 1, 45, %1, to_date('2024/01/01', 'yyyy/mm/dd'))")
                 .arg(taiseiCD));
    }
};

// 700 units a day for ten days, then the day of death (1280 units), the two days before
// (680 × 2) and the 1st to the 7th (144 × 7): 10648 units at 10.00 yen = 106480 yen, 90 %
// claimed = 95832. The programme covering the 1st to the 10th at 100 % takes the other 10 %
// of every line, the end-of-life lines with all their days: 10648 yen, the user pays nothing.
TEST_P(EndOfLifeStatement, TiersOfTheDaysBeforeDeath)
{
    staffing(20);
    publicExpense(12, 12130011, 1234567, 100, 1, 10, 0);
    ASSERT_TRUE(buildFacility(7, 506));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shownTexts().join(u'\n'));
    ASSERT_EQ(statement.KohiBetu.size(), 1u);
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 4u);
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("10"));
    const std::tuple<const char*, const char*, const char*> tiers[] = {
        {"516127", "1280", "1"}, {"516126", "680", "2"}, {"516125", "144", "7"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const THknRepKohiBetuMeisai& l = *payer.Lines[i + 1];
        const auto& [code, units, days] = tiers[i];
        SCOPED_TRACE(code);
        EXPECT_EQ(l.ServiceCode, QLatin1String(code));
        EXPECT_EQ(l.ServiceName, QStringLiteral("看取り") + QString::fromLatin1(code).mid(2));
        EXPECT_EQ(l.Tensu, QLatin1String(units));
        EXPECT_EQ(l.Nissu, QLatin1String(days));
        EXPECT_EQ(l.KohiNissu, QLatin1String(days));
        EXPECT_EQ(l.GendoFlag, 0);
        EXPECT_EQ(l.Tekiyo, QStringLiteral("13:05/居室"));
    }
    ASSERT_EQ(payer.SyuruiSyukei.size(), 1u);
    const THknRepKohiBetuSyukei& total = *payer.SyuruiSyukei[0];
    EXPECT_EQ(total.TensuGokei, QStringLiteral("10648"));
    EXPECT_EQ(total.KohiTensuGokei, QStringLiteral("10648"));
    EXPECT_EQ(total.Seikyu, QStringLiteral("95832"));
    EXPECT_EQ(total.KohiSeikyu, QStringLiteral("10648"));
    EXPECT_EQ(total.RiyosyaFutan, QStringLiteral("0"));
}

// A second programme has a payer of its own: its end-of-life lines carry the tiers' days like
// the insurance's, and the day the first programme already pays in full is not its public day.
TEST_P(EndOfLifeStatement, SecondProgrammeCarriesTheTiersDays)
{
    staffing(20);
    publicExpense(12, 12130011, 1234567, 100, 1, 10, 0);
    publicExpense(54, 54130011, 7654321, 100, 1, 10, 0);
    ASSERT_TRUE(buildFacility(7, 506));
    ASSERT_EQ(statement.KohiBetu.size(), 2u);
    const THknRepKohiBetu& second = *statement.KohiBetu[1];
    EXPECT_EQ(second.KohiFutansyaNo, QStringLiteral("54130011"));
    ASSERT_EQ(second.Lines.size(), 4u);
    EXPECT_EQ(second.Lines[0]->Nissu, QStringLiteral("10"));
    const char* days[] = {"1", "2", "7"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(second.Lines[i + 1]->Nissu, QLatin1String(days[i])) << i;
        EXPECT_EQ(second.Lines[i + 1]->KohiNissu, QStringLiteral("0")) << i;
    }
}

// No addition without the office's staffing setting, without an exit, or with an exit after
// the death; the staffing setting 30 chooses its own services.
TEST_P(EndOfLifeStatement, StaffingAndExit)
{
    ASSERT_TRUE(buildFacility(7, 506));
    EXPECT_EQ(statement.KohiBetu[0]->Lines.size(), 1u);

    staffing(30);
    THknRepKyotaku withStaffing;
    statement = std::move(withStaffing);
    statement.TaisyoDate = fGetWarekiDateText(d(2024, 4, 10));
    ASSERT_TRUE(buildFacility(7, 506));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 4u);
    EXPECT_EQ(payer.Lines[1]->ServiceCode, QStringLiteral("516137"));
    EXPECT_EQ(payer.Lines[2]->ServiceCode, QStringLiteral("516136"));
    EXPECT_EQ(payer.Lines[3]->ServiceCode, QStringLiteral("516135"));

    for (const QString& exit : {QString(), fGetWarekiDateText(d(2024, 4, 11))}) {
        THknRepKyotaku again;
        statement = std::move(again);
        statement.TaisyoDate = exit;
        ASSERT_TRUE(buildFacility(7, 506));
        EXPECT_EQ(statement.KohiBetu[0]->Lines.size(), 1u) << qPrintable(exit);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EndOfLifeStatement, db::testing::testEngines(), db::testing::engineTestName);

// A welfare facility's April 2004 with ten days at the facility, the resident away overnight on
// the 5th. The meal system is 10 (basic meals, 501111 at 2120 units) to the 6th and 20 (501112)
// from the 7th; 501112 is worth 2300 units to the 8th and 2350 from the 9th. The standard
// charge is 780 yen a day.
class MealStatement : public VisitStatement {
protected:
    void SetUp() override
    {
        VisitStatement::SetUp();
        if (IsSkipped())
            return;
        for (const auto& [setting, from, to] : std::vector<std::tuple<int, QString, QString>>{
                 {10, QStringLiteral("2003/01/01"), QStringLiteral("2004/04/06")},
                 {20, QStringLiteral("2004/04/07"), QString()}})
            exec(QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日)"
                                " values (506, 220, %1, to_date('%2', 'yyyy/mm/dd'), %3)")
                     .arg(setting)
                     .arg(from)
                     .arg(to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(to)));
        for (const auto& [item, seq, from, to, units] : std::vector<std::tuple<QString, int, QString, QString, int>>{
                 {QStringLiteral("1111"), 1, QStringLiteral("20030401"), QString(), 2120},
                 {QStringLiteral("1112"), 1, QStringLiteral("20030401"), QStringLiteral("20040408"), 2300},
                 {QStringLiteral("1112"), 2, QStringLiteral("20040409"), QString(), 2350}})
            exec(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                                " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\")"
                                " values ('50', '%1', '%2', '%3', %4, '食事%1', %5)")
                     .arg(item)
                     .arg(seq)
                     .arg(from)
                     .arg(to.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(to))
                     .arg(units));
        recipient.HyojunFutangaku = QStringLiteral("780");
        recipient.TokubetuSyokuNo = 1;
        for (int day = 1; day <= 10; ++day)
            line(506, 500, d(2004, 4, day), QStringLiteral("511111"), 700);
        statement.NyusyoJitNissu = QStringLiteral("10");
        away.DayKbn(5) = TNukumoriData::Overnight;
    }

    TNukumoriData away;
};

// The days at the facility merged by code and units: 501111 × 5 (the 1st to the 6th but the
// 5th), 501112 at 2300 × 2 and at 2350 × 2. Nine meal days cost 10600 + 4600 + 4700 = 19900;
// the resident pays 9 × 780 = 7020 and the insurance the other 12880. The meal lines stay out
// of the totals: 700 units × 10 days.
TEST_P(MealStatement, MealLinesMergedByCodeAndUnits)
{
    ASSERT_TRUE(buildFacility(7, 506, false, 200404, &away));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shownTexts().join(u'\n'));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 4u);
    const std::tuple<const char*, const char*, const char*, const char*> meals[] = {
        {"501111", "2120", "5", "10600"}, {"501112", "2300", "2", "4600"}, {"501112", "2350", "2", "4700"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [code, units, days, serviceUnits] = meals[i];
        const THknRepKohiBetuMeisai& l = *payer.Lines[i + 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(l.ServiceCode, QLatin1String(code));
        EXPECT_EQ(l.ServiceName, QStringLiteral("食事") + QString::fromLatin1(code).mid(2));
        EXPECT_EQ(l.Tensu, QLatin1String(units));
        EXPECT_EQ(l.Nissu, QLatin1String(days));
        EXPECT_EQ(l.ServiceTensu, QLatin1String(serviceUnits));
    }
    EXPECT_EQ(payer.SyuruiSyukei[0]->TensuGokei, QStringLiteral("7000"));
    const THknRepSyokuji& m = payer.Syokuji;
    EXPECT_TRUE(m.KihonNissu.isEmpty());
    EXPECT_TRUE(m.TokubetuKingaku.isEmpty());
    EXPECT_EQ(m.NobeNissu, QStringLiteral("9"));
    EXPECT_EQ(m.TeikyohiGokei, QStringLiteral("19900"));
    EXPECT_EQ(m.HyojunNitigaku, QStringLiteral("780"));
    EXPECT_EQ(m.HyojunGetugaku, QStringLiteral("7020"));
    EXPECT_TRUE(m.KohiNobeNissu.isEmpty());
    EXPECT_EQ(m.KohiSeikyu, QStringLiteral("0"));
    EXPECT_EQ(m.Seikyu, QStringLiteral("12880"));
}

// A programme of public assistance (law 12) pays the standard charge of every meal day; one of
// law 10 does not.
TEST_P(MealStatement, AProgrammePaysTheStandardCharge)
{
    for (const auto& [law, pays] : std::vector<std::pair<int, bool>>{{12, true}, {10, false}}) {
        SCOPED_TRACE(law);
        recipient.KohiList.clear();
        THknRepKyotaku again;
        statement = std::move(again);
        statement.NyusyoJitNissu = QStringLiteral("10");
        publicExpense(law, law * 1000000 + 130011, 1234567, 100, 1, 30, 0);
        ASSERT_TRUE(buildFacility(7, 506, false, 200404, &away));
        const THknRepSyokuji& m = statement.KohiBetu[0]->Syokuji;
        EXPECT_EQ(m.KohiNobeNissu, pays ? QStringLiteral("9") : QString());
        EXPECT_EQ(m.HyojunGetugaku, pays ? QStringLiteral("0") : QStringLiteral("7020"));
        EXPECT_EQ(m.KohiSeikyu, pays ? QStringLiteral("7020") : QStringLiteral("0"));
        EXPECT_EQ(m.Seikyu, QStringLiteral("12880"));
    }
}

// From October 2005 the meals are special-resident costs: no meal lines, no meal part; nor
// without days at the facility, nor when the meal system cannot be read.
TEST_P(MealStatement, NoMealPart)
{
    for (const auto& [month, days] : std::vector<std::pair<int, const char*>>{{200510, "10"}, {200404, "0"}}) {
        SCOPED_TRACE(month);
        THknRepKyotaku again;
        statement = std::move(again);
        statement.NyusyoJitNissu = QLatin1String(days);
        ASSERT_TRUE(buildFacility(7, 506, false, month, &away));
        const THknRepKohiBetu& payer = *statement.KohiBetu[0];
        EXPECT_EQ(payer.Lines.size(), 1u);
        EXPECT_TRUE(payer.Syokuji.NobeNissu.isEmpty());
        EXPECT_TRUE(payer.Syokuji.Seikyu.isEmpty());
    }
    // A failed read of the meal system is shown and gives no meal.
    exec(QStringLiteral("drop table BASIC.MSVC機関体制設備VIEW"));
    THknRepKyotaku again;
    statement = std::move(again);
    statement.NyusyoJitNissu = QStringLiteral("10");
    ASSERT_TRUE(buildFacility(7, 506, false, 200404, &away));
    EXPECT_EQ(statement.KohiBetu[0]->Lines.size(), 1u);
    ASSERT_FALSE(shownTexts().isEmpty());
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("MSVC機関体制設備")));
}

// Before April 2003 the month's meal system gives the units of a day: basic meals of 2120
// units, or special meals with the special-meal units (350) added, for the ten days less the
// two away: 8 days.
TEST_P(MealStatement, MealsOfTheMonthBeforeApril2003)
{
    TMasterInfo& m = months.master();
    for (auto& service : m.KaigoServiceList) {
        if (service->ServiceCode() == QStringLiteral("501111"))
            service->Tanisu = 2120;
    }
    auto special = std::make_unique<TKaigoService>();
    special->ServiceSyuruiCD = QStringLiteral("50");
    special->ServiceKomokuCD = QStringLiteral("4000");
    special->TekiyoStart = d(2000, 4, 1);
    special->Tanisu = 350;
    m.KaigoServiceList.push_back(std::move(special));
    resortServices(m, d(2003, 3, 1));
    owned.clear();
    pointers.clear();
    for (int day = 1; day <= 10; ++day)
        line(506, 500, d(2003, 3, day), QStringLiteral("511111"), 700);
    for (const auto& [kind, nissu, tanka, kingaku, getugaku, seikyu] :
         std::vector<std::tuple<int, const char*, const char*, const char*, const char*, const char*>>{
             {1, "8", "2120", "16960", "6240", "10720"}, {2, "8", "2470", "19760", "6240", "13520"}}) {
        SCOPED_TRACE(kind);
        recipient.TokubetuSyokuNo = kind;
        THknRepKyotaku again;
        statement = std::move(again);
        statement.NyusyoJitNissu = QStringLiteral("10");
        statement.GaihakuNissu = QStringLiteral("2");
        ASSERT_TRUE(buildFacility(7, 506, false, 200303));
        const THknRepSyokuji& meals = statement.KohiBetu[0]->Syokuji;
        EXPECT_EQ(statement.KohiBetu[0]->Lines.size(), 1u);
        EXPECT_EQ(kind == 1 ? meals.KihonNissu : meals.TokubetuNissu, QLatin1String(nissu));
        EXPECT_EQ(kind == 1 ? meals.KihonTanka : meals.TokubetuTanka, QLatin1String(tanka));
        EXPECT_EQ(kind == 1 ? meals.KihonKingaku : meals.TokubetuKingaku, QLatin1String(kingaku));
        EXPECT_TRUE((kind == 1 ? meals.TokubetuNissu : meals.KihonNissu).isEmpty());
        EXPECT_EQ(meals.NobeNissu, QLatin1String(nissu));
        EXPECT_EQ(meals.TeikyohiGokei, QLatin1String(kingaku));
        EXPECT_EQ(meals.HyojunGetugaku, QLatin1String(getugaku));
        EXPECT_EQ(meals.Seikyu, QLatin1String(seikyu));
        EXPECT_EQ(meals.KohiSeikyu, QStringLiteral("0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MealStatement, db::testing::testEngines(), db::testing::engineTestName);

// Three days (the 3rd to the 5th of April 2024) at the welfare facility 506 of a resident with
// a meal limit of 390 yen; the master's daily costs are 1445 yen for meals (595111) and 915 yen
// for the multi-bed room (595124). The recipient's row of burden limits is stored as the
// recipient editor stores it: an empty limit is NULL.
class SpecialResidentStatement : public VisitStatement {
protected:
    void SetUp() override
    {
        VisitStatement::SetUp();
        if (IsSkipped())
            return;
        for (const auto& [item, name, cost] : {std::tuple{"5111", "食費", 1445}, std::tuple{"5124", "多床室", 915}})
            exec(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                                " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\")"
                                " values ('59', '%1', '1', '20210801', null, '%2', %3)")
                     .arg(QLatin1String(item), QString::fromUtf8(name))
                     .arg(cost));
        for (int day : {3, 4, 5})
            line(506, 500, d(2024, 4, day), QStringLiteral("511111"), 700);
    }

    // The limits row of the recipient; "null" for an empty limit.
    void limits(const QString& meal, const QString& multiBed)
    {
        exec(QStringLiteral("delete from BASIC.特入介護サービス費等"));
        exec(QStringLiteral("insert into BASIC.特入介護サービス費等 (ＩＤ番号, 適用年月日, 有効期限, 利用者負担段階ＣＤ,"
                            " 食費負担限度額, 多床室) values ('%1', to_date('2024/01/01', 'yyyy/mm/dd'), null, '2', %2, %3)")
                 .arg(kID, meal, multiBed));
    }

    // code|days|unit cost|limit|cost|insurance claim|user charge of the payer's lines.
    QStringList lines() const
    {
        QStringList texts;
        for (const auto& item : statement.KohiBetu[0]->TokuteiNyusyosya.Lines)
            texts << QStringList{item->ServiceCode, item->Nissu, item->HiyoTanka, item->FutanGendo, item->Hiyo,
                                 item->HokenSeikyu, item->RiyosyaFutan}
                         .join(u'|');
        return texts;
    }
};

// A limit left empty is no limit of 0 yen: no line claims that cost from the insurer. An empty
// or unknown room class names no residence code of the master and claims no residence. Worked
// out: meals 3 × 1445 = 4335, claimed 3 × (1445 − 390) = 3165, the resident 3 × 390 = 1170;
// the multi-bed room 3 × 915 = 2745, claimed 3 × (915 − 430) = 1455, the resident 1290.
TEST_P(SpecialResidentStatement, AnEmptyLimitOrRoomClassClaimsNothing)
{
    const QString meal = QStringLiteral("595111|3|1445|390|4335|3165|1170");
    const QString room = QStringLiteral("595124|3|915|430|2745|1455|1290");
    const struct {
        const char* mealLimit;
        const char* multiBedLimit;
        const char* roomClass;
        QStringList expected;
    } cases[] = {
        {"390", "430", "4", {meal, room}},
        {"390", "null", "4", {meal}},
        {"null", "430", "4", {room}},
        {"null", "null", "4", {}},
        {"390", "430", "", {meal}},
        {"390", "430", "7", {meal}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QLatin1String(c.mealLimit), QLatin1String(c.multiBedLimit),
                                                      QLatin1String(c.roomClass))
                         .toStdString());
        limits(QLatin1String(c.mealLimit), QLatin1String(c.multiBedLimit));
        recipient.KyojuKankyoKbn = QLatin1String(c.roomClass);
        THknRepKyotaku again;
        statement = std::move(again);
        ASSERT_TRUE(buildFacility(7, 506));
        EXPECT_EQ(lines(), c.expected);
    }
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(shownTexts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Engines, SpecialResidentStatement, db::testing::testEngines(), db::testing::engineTestName);

// A facility's per-diem service entered on the 1st, 2nd and 3rd for its period of the 1st to
// the 10th is one line of the period's 10 days, and the programme covering the month takes
// those 10 days once, not once per schedule line.
TEST_P(VisitStatement, PerDiemFacilityLineCountsItsPeriodOnce)
{
    for (auto& service : months.master().KaigoServiceList) {
        if (service->ServiceCode() == QStringLiteral("511111"))
            service->Yobi18 = QStringLiteral("2");
    }
    resortServices(months.master(), d(2024, 4, 1));
    for (int day : {1, 2, 3}) {
        TTimeData& l = line(506, 500, d(2024, 4, day), QStringLiteral("511111"), 700);
        l.HiwariFrom = d(2024, 4, 1);
        l.HiwariTo = d(2024, 4, 10);
    }
    publicExpense(12, 12130011, 1234567, 100, 1, 30, 0);
    ASSERT_TRUE(buildFacility(7, 506));
    const THknRepKohiBetu& payer = *statement.KohiBetu[0];
    ASSERT_EQ(payer.Lines.size(), 1u);
    EXPECT_EQ(payer.Lines[0]->Nissu, QStringLiteral("10"));
    EXPECT_EQ(payer.Lines[0]->KohiNissu, QStringLiteral("10"));
    EXPECT_EQ(payer.Lines[0]->KohiServiceTensu, QStringLiteral("7000"));
}

// Where care managers are kept as groupware events, the plan office is the care manager's
// office of the newest change in force whose operation project serves an institution of the
// claiming office on the form: the change of the 10th (office 11, project 2 serving only the
// other office's 502) is passed over for the one of January (office 9, project 1 serving 501).
TEST_P(VisitStatement, PlanOfficeFromCareManagerChanges)
{
    claimtest::loadSchema(database(), QStringLiteral("GROUPWARE"));
    exec(QStringLiteral("delete from BASIC.利用履歴"));
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (11, 'かえで居宅', '1311111111')"));
    exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (603, 600, 11)"));
    for (const auto& [event, project, kikan, from] : std::vector<std::tuple<int, int, int, QString>>{
             {1, 1, 601, QStringLiteral("2024/01/01")}, {2, 2, 603, QStringLiteral("2024/04/10")}}) {
        groupwareEvent(event, from, kID, project);
        exec(QStringLiteral("insert into BASIC.RI異動ケアマネ (運用ID, イベント日, イベントID, ケアマネ所属機関ID, 開始日)"
                            " values (1, to_date('%1', 'yyyy/mm/dd'), %2, %3, to_date('%1', 'yyyy/mm/dd'))")
                 .arg(from)
                 .arg(event)
                 .arg(kikan));
    }
    TZXUnyoGroupCtrl groups;
    auto* group = zx::zx_cast<TZXUnyoGroup>(groups.UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    for (const auto& [projectID, kikan] : {std::pair{1, "501"}, std::pair{2, "502"}}) {
        auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(projectID);
        project->UnyoGroupID()->SetNumber(1);
        project->KikanList()->Add(QString::fromLatin1(kikan));
    }
    THknRepJigyosya part;
    int office = -1;
    int kind = 0;
    ASSERT_TRUE(fSetKeikakuJigyosyoIdo(query, part, 7, office, kind, recipient, d(2024, 4, 1), kID, 1, months.master(),
                                       &groups));
    EXPECT_EQ(office, 9);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(part.Name, QStringLiteral("もみじ居宅"));

    // Claimed on another form, no project serves the claim: no plan office.
    THknRepJigyosya none;
    office = -1;
    ASSERT_TRUE(fSetKeikakuJigyosyoIdo(query, none, 7, office, kind, recipient, d(2024, 4, 1), kID, 2, months.master(),
                                       &groups));
    EXPECT_EQ(office, -1);
    EXPECT_TRUE(none.Name.isEmpty());
}

// A preventive day service's statement (form 23) of a recipient whose current level is a care
// level names the latest prevention level of the month's certifications.
TEST_P(VisitStatement, PreventionLevelOfAPreventiveDayService)
{
    for (int level : {9, 5}) {
        auto entry = std::make_unique<TYokaigoInfo>();
        entry->YokaigoKbnCD = level;
        recipient.YokaigoList.push_back(std::move(entry));
    }
    ASSERT_TRUE(build(23, 501));
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 9);
    EXPECT_EQ(recipient.YokaigoKbnCD, 9);
    THknRepKyotaku again;
    statement = std::move(again);
    recipient.YokaigoKbnCD = 5;
    ASSERT_TRUE(build(1, 501));
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 5);
}

// Where the groupware side keeps the care plan's schedule (system 30), a short stay on the 1st
// to the 3rd is traced back into March in CAREPLAN's monthly plan; a stay to the month's end
// whose usage history goes on has no exit date.
TEST_P(VisitStatement, ShortStayOfTheIntegratedSystem)
{
    claimtest::loadSchema(database(), QStringLiteral("CAREPLAN"));
    claimtest::loadSchema(database(), QStringLiteral("GROUPWARE"));
    THostFuncParam context;
    context.inSystemKind = 1;
    systems(context, {30});
    for (int day = 28; day <= 31; ++day)
        exec(QStringLiteral("insert into CAREPLAN.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番,"
                            " サービス機関ＣＤ, 実施日付, 実施状況, 実施保険対象区分) values ('%1', to_date('2024/03/%2', 'yyyy/mm/dd'),"
                            " 320, 10, 0, 1, 503, to_date('2024/03/%2', 'yyyy/mm/dd'), '2', '1')")
                 .arg(kID)
                 .arg(day));
    for (int day = 1; day <= 3; ++day)
        line(503, 320, d(2024, 4, day), QStringLiteral("211111"), 800).JisiHokenTaisyo = 1;
    ASSERT_TRUE(build(2, 503, {}, &context)) << qPrintable(shownTexts().join(u'\n'));
    EXPECT_EQ(statement.NyusyoDate, fGetWarekiDateText(d(2024, 3, 28)));
    THknRepKyotaku outside;
    statement = std::move(outside);
    ASSERT_TRUE(build(2, 503));
    EXPECT_EQ(statement.NyusyoDate, fGetWarekiDateText(d(2024, 4, 1))) << "HOMECARE holds no March";

    owned.clear();
    pointers.clear();
    for (int day = 28; day <= 30; ++day)
        line(503, 320, d(2024, 4, day), QStringLiteral("211111"), 800).JisiHokenTaisyo = 1;
    history(503, QStringLiteral("2024/04/28"));
    THknRepKyotaku monthEnd;
    statement = std::move(monthEnd);
    ASSERT_TRUE(build(2, 503));
    EXPECT_EQ(statement.TaisyoDate, fGetWarekiDateText(d(2024, 4, 30)));
    THknRepKyotaku goingOn;
    statement = std::move(goingOn);
    ASSERT_TRUE(build(2, 503, {}, &context));
    EXPECT_EQ(statement.NyusyoDate, fGetWarekiDateText(d(2024, 4, 28)));
    EXPECT_TRUE(statement.TaisyoDate.isEmpty());
}

// Two welfare-equipment rentals of 100 units: from the 5th to the 14th (10 rental days) and
// from the 10th on (21 days). Where equipment is claimed by its rental days (system 110) each
// line takes its rental days and claims its units once, and the total's days are the 26 days
// the rentals cover; otherwise each line is one day and the total has every day of the month.
TEST_P(VisitStatement, RentalsClaimedByTheirRentalDays)
{
    rentalMonth();
    THostFuncParam context;
    systems(context, {110});
    ASSERT_TRUE(build(1, 507, {}, &context));
    const THknRepKohiBetu& byDays = *statement.KohiBetu[0];
    ASSERT_EQ(byDays.Lines.size(), 2u);
    EXPECT_EQ(byDays.Lines[0]->Nissu, QStringLiteral("10"));
    EXPECT_EQ(byDays.Lines[1]->Nissu, QStringLiteral("21"));
    EXPECT_EQ(byDays.Lines[0]->ServiceTensu, QStringLiteral("100"));
    EXPECT_EQ(byDays.SyuruiSyukei[0]->JitNissuText, QStringLiteral("26"));
    EXPECT_EQ(byDays.SyuruiSyukei[0]->GendoTensu, QStringLiteral("200"));

    THknRepKyotaku plain;
    statement = std::move(plain);
    ASSERT_TRUE(build(1, 507));
    const THknRepKohiBetu& byLines = *statement.KohiBetu[0];
    ASSERT_EQ(byLines.Lines.size(), 2u);
    EXPECT_EQ(byLines.Lines[1]->Nissu, QStringLiteral("1"));
    EXPECT_EQ(byLines.SyuruiSyukei[0]->JitNissuText, QStringLiteral("30"));
    EXPECT_EQ(byLines.SyuruiSyukei[0]->GendoTensu, QStringLiteral("200"));
}

// The rental month above built and written as a claim writes it, in a single claim and in a
// creation run that read the systems in use: with system 110 each line keeps its rental days,
// 10 and 21, and its 100 units; without it each line takes the 30 days of the rental total.
TEST_P(VisitStatement, RentalLinesKeepTheirRentalDaysWhenWritten)
{
    rentalMonth();
    for (const bool system110 : {true, false}) {
        SCOPED_TRACE(system110 ? "system 110" : "no system 110");
        exec(QStringLiteral("delete from BASIC.ＺＸシステム情報"));
        THostFuncParam context;
        systems(context, system110 ? std::initializer_list<int>{110} : std::initializer_list<int>{});
        TClaimRunContext run;
        fRunReadSystemsInUse(run, context, query);
        for (TClaimRunContext* claimRun : {static_cast<TClaimRunContext*>(nullptr), &run}) {
            SCOPED_TRACE(claimRun ? "creation run" : "single claim");
            for (const char* table : {"基本情報", "明細情報", "集計情報"})
                exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
            THknRepKyotaku fresh;
            statement = std::move(fresh);
            ASSERT_TRUE(build(1, 507, {}, &context, claimRun));
            const TSeikyuMeisaiWriteContext writing = fClaimWriteContext(hoken, months.master(), claimRun, context, query);
            ASSERT_TRUE(fWriteSeikyuMeisai(writing, query, claimtest::sampleClaim(1), statement, false))
                << shownTexts().join(u'/').toStdString();
            const QStringList expected = system110 ? QStringList{QStringLiteral("17|1111|10|100"), QStringLiteral("17|1111|21|100")}
                                                   : QStringList{QStringLiteral("17|1111|30|100"), QStringLiteral("17|1111|30|100")};
            EXPECT_EQ(db::testing::rows(database(), QStringLiteral("select サービス種類コード, サービス項目コード, 日数回数, サービス点数"
                                                                   " from RECEIPT.明細情報 order by 日数回数")),
                      expected);
        }
    }
}

// Where room changes are kept as movement events, a shared room's reason is the newest event's
// in force on the day at the institution: the 1st-9th "01", from the 10th "02"; another
// recipient's event and an event at another institution play no part.
TEST_P(VisitStatement, SharedRoomReasonFromTheRoomMovements)
{
    claimtest::loadSchema(database(), QStringLiteral("GROUPWARE"));
    const auto movement = [&](int id, const QString& who, int kikan, const QString& from, const QString& to,
                              const QString& reason) {
        groupwareEvent(id, from, who);
        exec(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 開始日, 終了日, 多床室理由)"
                            " values (1, to_date('%1', 'yyyy/mm/dd'), %2, %3, to_date('%1', 'yyyy/mm/dd'), %4, '%5')")
                 .arg(from)
                 .arg(id)
                 .arg(kikan)
                 .arg(to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(to))
                 .arg(reason));
    };
    movement(1, kID, 503, QStringLiteral("2024/04/01"), QStringLiteral("2024/04/09"), QStringLiteral("01"));
    movement(2, kID, 503, QStringLiteral("2024/04/10"), QString(), QStringLiteral("02"));
    movement(3, QStringLiteral("000000000000002"), 503, QStringLiteral("2024/04/05"), QString(), QStringLiteral("09"));
    movement(4, kID, 504, QStringLiteral("2024/04/05"), QString(), QStringLiteral("08"));
    EXPECT_EQ(fLoadRoomReason(query, kID, 503, d(2024, 4, 5)), QStringLiteral("01"));
    EXPECT_EQ(fLoadRoomReason(query, kID, 503, d(2024, 4, 12)), QStringLiteral("02"));
    EXPECT_TRUE(fLoadRoomReason(query, kID, 502, d(2024, 4, 12)).isEmpty());

    // A shared-room short stay names it, instead of the recipient's own text.
    recipient.TankiTasyoRiyu = QStringLiteral("自前");
    TTimeData& stay = line(503, 320, d(2024, 4, 12), QStringLiteral("211111"), 800);
    stay.SyuruiCD = 50;
    TTekiyoContext context{months.master(), pointers, &recipient, -1, 202404, true, &query};
    EXPECT_EQ(fMakeTekiyo(stay, *stay.ServiceList[0], QString(), context), QStringLiteral("02"));
    context.Integrated = false;
    EXPECT_EQ(fMakeTekiyo(stay, *stay.ServiceList[0], QString(), context), QStringLiteral("自前"));

    // A failed read is shown and gives no reason.
    exec(QStringLiteral("drop table BASIC.RI異動居室"));
    EXPECT_TRUE(fLoadRoomReason(query, kID, 503, d(2024, 4, 12)).isEmpty());
    ASSERT_FALSE(shownTexts().isEmpty());
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("RI異動居室")));
}

// The pressure-ulcer assessment of the newest day of the month's records of the institution's
// business: item 8 recorded as 2, items 9 to 11 as 1 to 3, items 22 to 29 as 1 to 8, each digit
// one less. An older record that is complete does not stand in for a missing item.
TEST_P(VisitStatement, PressureUlcerAssessmentOfTheNewestRecord)
{
    claimtest::loadSchema(database(), QStringLiteral("GROUPWARE"));
    exec(QStringLiteral("insert into GROUPWARE.UG運用事業サービス (運用グループID, 運用事業ID, サービス機関ID) values (1, 2, 506)"));
    exec(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務識別子)"
                        " values (1, 2, 3, 'JYOKUSO_CAREPLAN')"));
    exec(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務識別子)"
                        " values (1, 2, 4, 'OTHER')"));
    const auto record = [&](int event, int gyomu, const QString& day, const std::vector<std::pair<int, QString>>& items) {
        groupwareEvent(event, day, kID, 2, gyomu);
        for (const auto& [item, value] : items)
            exec(QStringLiteral("insert into BASIC.RK汎用記録値 (運用ID, イベント日, イベントID, 項目ID, 記録値)"
                                " values (1, to_date('%1', 'yyyy/mm/dd'), %2, %3, '%4')")
                     .arg(day)
                     .arg(event)
                     .arg(item)
                     .arg(value));
    };
    std::vector<std::pair<int, QString>> items{{8, QStringLiteral("2")}, {9, QStringLiteral("1")}, {10, QStringLiteral("2")},
                                               {11, QStringLiteral("3")}};
    for (int item = 22; item <= 29; ++item)
        items.emplace_back(item, QString::number(item - 21));
    record(1, 3, QStringLiteral("2024/04/05"), items);
    record(2, 3, QStringLiteral("2024/04/20"), items);
    record(3, 4, QStringLiteral("2024/04/25"), {{8, QStringLiteral("9")}});  // another business's record
    const rtl::TDateTime first = d(2024, 4, 1), last = d(2024, 4, 30);
    EXPECT_EQ(fGetJyokusoTekiyo(query, kID, 506, first, last), QStringLiteral("101201234567"));

    TTimeData& day = line(506, 500, d(2024, 4, 20), QStringLiteral("516356"), 10);
    TTekiyoContext context{months.master(), pointers, &recipient, -1, 202404, true, &query};
    EXPECT_EQ(fMakeTekiyo(day, *day.ServiceList[0], QString(), context), QStringLiteral("101201234567"));
    context.Integrated = false;
    EXPECT_TRUE(fMakeTekiyo(day, *day.ServiceList[0], QString(), context).isEmpty());

    exec(QStringLiteral("delete from BASIC.RK汎用記録値 where イベントID = 2 and 項目ID = 27"));
    EXPECT_TRUE(fGetJyokusoTekiyo(query, kID, 506, first, last).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, VisitStatement, db::testing::testEngines(), db::testing::engineTestName);

TEST(HalfEvenDivision, RoundsHalvesToEven)
{
    const std::tuple<qint64, qint64, qint64> cases[] = {
        {250, 100, 2}, {350, 100, 4}, {249, 100, 2}, {251, 100, 3}, {-250, 100, -2}, {-251, 100, -3}, {0, 100, 0}};
    for (const auto& [n, dd, expected] : cases)
        EXPECT_EQ(roundHalfEvenDiv(n, dd), expected) << n;
}

// A detail source whose read failed is no source (its message shown) and is not kept for the
// run: the facility and special-resident lines are never built on an empty source taken for
// one of the three, and the next statement reads it again.
TEST_P(VisitStatement, AFailedReadOfADetailSourceGivesNoSourceAndKeepsNone)
{
    THostFuncParam context;
    systems(context, {30});
    TClaimRunContext run;
    using Read = std::optional<QString> (*)(TClaimRunContext*, TFuncParam&, db::Query&, int, int, int);
    for (const Read read : {&fRunSisetuMeisaiSyutoku, &fRunTokuteiMeisaiSyutoku}) {
        messages.clear();
        std::optional<QString> failed;
        {
            db::testing::FaultInjector fault(database(), 1);
            failed = read(&run, context, query, 2, 202404, 500);
            ASSERT_TRUE(fault.fired());
        }
        EXPECT_FALSE(failed.has_value());
        EXPECT_FALSE(shownTexts().isEmpty());
        const std::optional<QString> again = read(&run, context, query, 2, 202404, 500);
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == QStringLiteral("1") || *again == QStringLiteral("2")
                    || *again == QStringLiteral("3"))
            << qPrintable(*again);
    }
}

} // namespace
