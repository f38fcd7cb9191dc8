// Calculating the care-plan fee claim: unit price and amount, public expense, notification
// date and the fee of service months before April 2006; on both engines.

#include "ClaimEngineTest.h"

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/KyotakuKikkCalc.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using claimtest::ClaimEngineTest;

// The care-plan services of resource 600 with their units.
void addCarePlanServices(TMasterInfo& master, int serviceYM)
{
    // Each code is six digits: the first two become the service type and the last four the item,
    // so "438112" is stored as "43" and "8112". The units are what the fee tests expect back in
    // Tensu.
    for (const auto& [code, units] : {std::pair{"431111", 650}, std::pair{"431112", 850}, std::pair{"431113", 1100},
                                      std::pair{"438111", 720}, std::pair{"438112", 920}, std::pair{"438113", 1170},
                                      std::pair{"431211", 850}, std::pair{"438211", 920}, std::pair{"431212", 1000},
                                      std::pair{"438212", 1070}}) {
        auto service = std::make_unique<TKaigoService>();
        const QString text = QLatin1String(code);
        service->SigenCD = 600;
        service->ServiceSyuruiCD = text.left(2);
        service->ServiceKomokuCD = text.mid(2);
        service->TekiyoStart = rtl::encodeDate(2000, 4, 1);
        service->Tanisu = units;
        master.KaigoServiceList.push_back(std::move(service));
    }
    // The table above isn't in key order (438113 stands before 431211), so the list is put in
    // order of resource and service code once it is full.
    std::sort(master.KaigoServiceList.begin(), master.KaigoServiceList.end(), [](const auto& a, const auto& b) {
        return KaigoServiceKey(a->SigenCD, a->ServiceCode()) < KaigoServiceKey(b->SigenCD, b->ServiceCode());
    });
    // Splits a yyyymm number into the first day of its month: 200303 gives 2003 and 3, so 1 March
    // 2003.
    master.SetTaisyoMonth(rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1));
}

// Prepares two offices of resource 600 that differ in one point: office 7 (agency 61) has a
// facility setting, office 8 (agency 62) has none. Prices, uses and slips are added by each test
// through the helpers.
class CarePlanFeeCalc : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip in the base SetUp only ends that function, so without this return the lines below
        // would go on to use a database the skipped test may not have.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        query2.setDatabase(&database());
        // The office's care-plan agency (resource 600) and its facility setting 20.
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (61, 600, 7)"));
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (62, 600, 8)"));
        // The 20 in this row is the same 20 that price() writes, which is how office 7 gets from
        // agency 61 to a unit price. The setting starts in April 2000 and has no end, so it covers
        // every month tested.
        exec(QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW values (61, 1, to_date('2000/04/01', 'yyyy/mm/dd'),"
                            " null, 20)"));
    }

    // The price is in hundredths of a yen, so 1000 means 10.00 yen a unit. Without an end date the
    // row stays open, written as null.
    void price(int tanka, const char* start, const char* end = nullptr)
    {
        // The first arg call fills %1 and %2 in one step and leaves %3 for the price. The end date
        // is quoted inside its own to_date, because null must reach the SQL without quotes.
        exec(QStringLiteral("insert into BASIC.社会資源別単価マスタ values (600, 1, 20, to_date('%1', 'yyyy/mm/dd'), %2, %3,"
                            " 100)")
                 .arg(QLatin1String(start),
                      end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(end))
                          : QStringLiteral("null"))
                 .arg(tanka));
    }

    // Adds a period of use at an agency (61 or 62), not at an office number. The recipient is
    // stored under the 15-character key made from "123", while the tests pass the plain "123" to
    // the functions they call.
    void use(int kikanCD, const char* start, const char* end, const char* todokede)
    {
        exec(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日)"
                            " values ('%5', %1, to_date('%2', 'yyyy/mm/dd'), %3, to_date('%4', 'yyyy/mm/dd'))")
                 .arg(kikanCD)
                 .arg(QLatin1String(start),
                      end ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(end))
                          : QStringLiteral("null"),
                      QLatin1String(todokede), zxcommon::fChrKeyGet(QStringLiteral("123"), 15)));
    }

    // Writes one slip line per service type, numbered from 1; an empty list writes nothing. The
    // submission month is serviceYM + 1 in plain arithmetic, which suits the months used here:
    // 200303 gives 200304 and 200304 gives 200305.
    void slipTypes(int serviceYM, std::initializer_list<const char*> types)
    {
        int line = 0;
        for (const char* type : types)
            exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                                " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード)"
                                " values (%1, %2, 7, 131016, '%3', '0000012345', 3, %4, 20, '%5')")
                     .arg(serviceYM + 1)
                     .arg(serviceYM)
                     .arg(zxcommon::fChrKeyGet(QStringLiteral("123"), 15))
                     .arg(++line)
                     .arg(QLatin1String(type)));
    }

    // The fee calculation takes two queries, so the fixture holds this one beside the inherited
    // query. It has no database until SetUp binds it.
    db::Query query2;
};

TEST_P(CarePlanFeeCalc, TheAmountUsesThePriceCoveringTheWholeMonth)
{
    // The first price ends on the day before the second starts, so March 2024 finds 1000 and April
    // 2024 finds 1072, and the two never compete for a month.
    price(1000, "2000/04/01", "2024/03/31");
    price(1072, "2024/04/01");
    price(9999, "2024/04/15");  // starts inside the month: not a price of the whole month
    qint64 tanka = 0;
    ASSERT_TRUE(fKyotakuKikkTanka(query, 7, 600, 202404, tanka));
    EXPECT_EQ(tanka, 1072);
    // 1086 units at 1072 hundredths of a yen make 1164192 hundredths; dividing by 100 and dropping
    // the rest leaves 11641.
    EXPECT_EQ(fKyotakuKikkKingaku(1086, tanka), 11641);  // 11641.92 cut to whole yen
    ASSERT_TRUE(fKyotakuKikkTanka(query, 7, 600, 202403, tanka));
    EXPECT_EQ(tanka, 1000);
    // A missing setting is not a failure: the call still returns true. As tanka holds 1000 from
    // the call before, the 0 shows that the function overwrites it.
    ASSERT_TRUE(fKyotakuKikkTanka(query, 8, 600, 202404, tanka));  // an office without a setting
    EXPECT_EQ(tanka, 0);
    EXPECT_EQ(fKyotakuKikkKingaku(1086, 0), 0);
}

// One recipient and the laws asked for. The laws array holds the recipient's three slots in order,
// wanted the laws to look for, and "-1" in both results stands for no public expense.
struct KohiCase {
    const char* name;
    const char* insured;
    std::array<int, 3> laws;
    std::initializer_list<int> wanted;
    const char* futansya;
    const char* jukyusya;
};

TEST_P(CarePlanFeeCalc, APublicExpenseOnlyForARecipientWithoutBenefit)
{
    // In the third case both laws are wanted and 12 is named first, yet slot 1 with law 25 wins:
    // the order of the slots decides, not the order of wanted. The first case has law 12 in a slot
    // and still gets "-1", because its insured number doesn't start with H.
    const KohiCase cases[] = {
        {"insured recipient", "0000012345", {12, 0, 0}, {12}, "-1", "-1"},
        {"law 12 in the second slot", "H123", {25, 12, 0}, {12}, "12000002", "7000002"},
        {"law 12 or 25: the first slot", "H123", {25, 12, 0}, {12, 25}, "12000001", "7000001"},
        {"no slot of the laws", "H123", {81, 0, 0}, {12}, "-1", "-1"},
    };
    for (const KohiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The number must be set before the recipient is built from hoken, and the calculation
        // below reads the same hoken.
        hoken.HiHokensyaNo = QLatin1String(c.insured);
        TSRiyosyaInfo recipient(hoken);
        // The last digit of both numbers is the slot number, so the expected "12000002" and
        // "7000002" prove that the second slot was picked.
        for (std::size_t i = 0; i < 3; ++i) {
            recipient.KohiHobetuNo[i] = c.laws[i];
            recipient.KohiFutansyaNo[i] = QStringLiteral("1200000%1").arg(i + 1);
            recipient.KohiJukyusyaNo[i] = QStringLiteral("700000%1").arg(i + 1);
        }
        QString futansya;
        QString jukyusya;
        pKyotakuKikkKohi(hoken, recipient, c.wanted, futansya, jukyusya);
        EXPECT_EQ(futansya, QLatin1String(c.futansya));
        EXPECT_EQ(jukyusya, QLatin1String(c.jukyusya));
    }
}

TEST_P(CarePlanFeeCalc, TheNotificationDateOfTheNewestUseAtTheOffice)
{
    // Both periods touch April 2024, the first up to the 10th and the second from the 11th, so
    // April must choose the newer one. March is touched by the first period alone and gives its
    // date, 5 January 2023.
    use(61, "2023/01/01", "2024/04/10", "2023/01/05");
    use(61, "2024/04/11", nullptr, "2024/04/11");
    rtl::TDateTime todokede = 0;
    ASSERT_TRUE(fKyotakuKikkTodokede(query, hoken, QStringLiteral("123"), 7, 600, 202404, todokede));
    EXPECT_EQ(todokede, rtl::encodeDate(2024, 4, 11));
    todokede = 0;
    ASSERT_TRUE(fKyotakuKikkTodokede(query, hoken, QStringLiteral("123"), 7, 600, 202403, todokede));
    EXPECT_EQ(todokede, rtl::encodeDate(2023, 1, 5));
    // The newest use is at another office: no date.
    use(62, "2024/04/20", nullptr, "2024/04/20");
    todokede = 0;
    // Agency 62 belongs to office 8 but to the same resource 600. Its use from 20 April is now the
    // newest, so office 7 gets 0 although its own uses still touch the month, and the call still
    // succeeds.
    ASSERT_TRUE(fKyotakuKikkTodokede(query, hoken, QStringLiteral("123"), 7, 600, 202404, todokede));
    EXPECT_EQ(todokede, 0);
    // A recipient without benefit never has one.
    hoken.HiHokensyaNo = QStringLiteral("H123");
    // The 5 is a marker: the result can be 0 only if the function writes it. The same month gave a
    // date above, so the changed insured number alone makes the difference.
    todokede = 5;
    ASSERT_TRUE(fKyotakuKikkTodokede(query, hoken, QStringLiteral("123"), 7, 600, 202403, todokede));
    EXPECT_EQ(todokede, 0);
}

// A month, a level and the slip's service types, with the code and units they must lead to. An
// empty code with 0 units means that no fee applies, which is still a successful calculation.
struct Fee2000Case {
    const char* name;
    int serviceYM;
    int level;
    bool facility;
    std::initializer_list<const char*> slip;
    const char* code;
    int units;
};

TEST_P(CarePlanFeeCalc, TheFeeBefore2006FollowsTheLevelOrTheServiceTypes)
{
    // Up to March 2003 the level picks the code: 2 gives 1111, 4 gives 8112 at a facility and 7
    // gives 1113. From April 2003 the number of service types decides, so even level 1 gets a
    // code. Types 22, 23, 11 and 13 count as three and stay at 1211; four different types reach
    // 1212. A facility changes 431 to 438.
    const Fee2000Case cases[] = {
        {"support level", 200303, 2, false, {}, "431111", 650},
        {"care level 2", 200303, 4, true, {}, "438112", 920},
        {"care level 5", 200303, 7, false, {}, "431113", 1100},
        {"no level: no code", 200303, 1, false, {}, "", 0},
        {"from April 2003", 200304, 1, false, {"11", "13"}, "431211", 850},
        {"four service types", 200304, 3, false, {"11", "13", "15", "23"}, "431212", 1000},
        {"four types at a facility", 200304, 3, true, {"11", "13", "15", "23"}, "438212", 1070},
        {"22 and 23 count once", 200304, 3, false, {"22", "23", "11", "13"}, "431211", 850},
    };
    price(1000, "2000/04/01");
    use(61, "2000/04/01", nullptr, "2000/04/01");
    for (const Fee2000Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the slip lines of the case before would otherwise be
        // counted as service types of this one.
        exec(QStringLiteral("delete from RECEIPT.給付管理票情報"));
        slipTypes(c.serviceYM, c.slip);
        TMasterInfo master;
        addCarePlanServices(master, c.serviceYM);
        TSRiyosyaInfo recipient(hoken);
        TKyotakuKikkInfo claim(hoken);
        ASSERT_TRUE(fCalcKyotakuKikk2000(hoken, master, query, query2, recipient, c.level, c.facility, 7,
                                         c.serviceYM + 1, c.serviceYM, claim));
        EXPECT_EQ(claim.ServiceCode, QLatin1String(c.code));
        EXPECT_EQ(claim.Tensu, c.units);
        EXPECT_EQ(claim.Kingaku, c.units * 10);  // at 10.00 yen a unit
        EXPECT_EQ(claim.KohiFutansyaNo, QStringLiteral("-1"));
        // The date comes from the use record and not from the fee, so it is expected even in the
        // case that finds no code.
        EXPECT_EQ(claim.TodokedeDate, rtl::encodeDate(2000, 4, 1));
    }
}

// Calculated, checked and saved as the claim run does it: a claim without a code is saved and
// reported.
TEST_P(CarePlanFeeCalc, ACalculatedClaimIsCheckedAndSaved)
{
    // The price and the use are both needed for level 3 to end with status 1: an amount of 0 or a
    // notification date of 0 would be logged by the check and turn the status to 2.
    price(1000, "2000/04/01");
    use(61, "2000/04/01", nullptr, "2000/04/01");
    TMasterInfo master;
    addCarePlanServices(master, 200303);
    // Level 1 finds no code before April 2003, so that claim has faults; level 3 leads to 431112
    // with 850 units and 8500 yen.
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        TSRiyosyaInfo recipient(hoken);
        TKyotakuKikkInfo claim(hoken);
        ASSERT_TRUE(fCalcKyotakuKikk2000(hoken, master, query, query2, recipient, level, false, 7, 200304, 200303,
                                         claim));
        TClaimKey key = claimtest::sampleClaim(6);
        // The key's months must agree with the calculation above and with the load below, which
        // looks the claim up by 200304 and 200303.
        key.SkNengetsu = 200304;
        key.TeikyoYM = 200303;
        TRiyosyaErrLog log(hoken);
        int status = 0;
        // The save returns true even when the check has findings; they show in status alone.
        // Deleting first (true) lets the second level replace the claim saved by the first.
        ASSERT_TRUE(claim.fSaveKyotakuKikk(query, true, key, log, status, 0, {}, {}));
        TKyotakuKikkInfo loaded(hoken);
        ASSERT_TRUE(loaded.fLoadKyotakuKikk(query, 200304, 200303, 7, QStringLiteral("123")));
        if (level == 1) {
            EXPECT_EQ(status, 2);
            EXPECT_EQ(scalar(QStringLiteral("select エラー内容 from RECEIPT.利用者エラーログ where エラー番号 = 5001"
                                            " and 枝番 = 1")),
                      QStringLiteral("サービスコード"));
            EXPECT_TRUE(loaded.ServiceCode.isEmpty());
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(loaded.ServiceCode, QStringLiteral("431112"));
            EXPECT_EQ(loaded.Tensu, 850);
            EXPECT_EQ(loaded.Kingaku, 8500);
        }
    }
}

// Runs each test above once for every engine that testEngines supplies.
INSTANTIATE_TEST_SUITE_P(Engines, CarePlanFeeCalc, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
