#pragma once

// A recipient of the priced station whose insurance changes in the month: a national health
// insurance for years, a later-elderly insurance from the 16th of a month and a public expense
// of the 1st to the 10th, with the month's visits (planned and done, a second visit of a day,
// a same-building visit, an unplanned emergency visit at night, a cancelled visit and one under
// care insurance). For the tests that build or rebuild that recipient's claims.

#include "modules/nursing/claims/tests/PricedStationFixture.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"

#include "platform/testing/EngineDatabases.h"

namespace claimstest {

// The recipient's ID in its stored form, padded to 15 characters, as the schedule's
// lines give it to their calculation items.
inline const QString kPricedPatient = QStringLiteral("0000042********");
inline constexpr int kPricedOffice = 7;
inline constexpr int kPricedStation = 4801;
inline constexpr int kFirstInsurance = 20;
inline constexpr int kPublicExpense = 54;

inline rtl::TDateTime dayOf(int yyyymm, int day)
{
    return ymd(yyyymm / 100, yyyymm % 100, day);
}

class PricedMonthHost : public PricedStationHost {
protected:
    explicit PricedMonthHost(db::EngineKind engine) : PricedStationHost(engine) {}

    void SetUp() override
    {
        PricedStationHost::SetUp();
        if (IsSkipped())
            return;
        addRecipient(kPricedPatient, QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"),
                     QStringLiteral("ﾊﾅｺ"));
        openStation(kPricedOffice, kPricedStation);
        host.run(QStringLiteral("insert into BASIC.M医療公費 (公費負担医療等ID, 適用開始日, 公費負担医療等名称, 優先順位, 公費負担率) "
                                "values (%1, to_date('2000/01/01','yyyy/mm/dd'), '難病', 1, 0)")
                     .arg(kPublicExpense));
        // A national health insurance at a benefit of 8 tenths for years.
        storeInsurance(kFirstInsurance, ymd(2011, 1, 1), 0, 1234567, "1", "2", 3);
    }

    // A medical-insurance record of the recipient from the date (to the end date when given).
    void storeInsurance(int AEventID, rtl::TDateTime AFrom, rtl::TDateTime ATo, int AInsurer, const char* AKind1,
                        const char* AKind2, int ARatio, const QString& ARecipient = kPricedPatient)
    {
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), AEventID, ARecipient);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(AFrom);
        hoken.TekiyoKikan->FrDate()->SetDate(AFrom);
        if (ATo != 0)
            hoken.TekiyoKikan->ToDate()->SetDate(ATo);
        hoken.HokensyaNum->SetNumber(AInsurer);
        hoken.HokenSyurui1->SetText(QString::fromLatin1(AKind1));
        hoken.HokenSyurui2->SetText(QString::fromLatin1(AKind2));
        hoken.KyufuWariaiKbn->SetNumber(ARatio);
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    }

    // The month's schedule, the later-elderly insurance from the 16th and the public
    // expense of the 1st to the 10th.
    void storeMonth(int AMonth, int AEventID)
    {
        storeInsurance(AEventID, dayOf(AMonth, 16), rtl::lastDayOfMonth(dayOf(AMonth, 1)), 39123456, "4", "1", 4);
        TZLIryoRiyosyaKouhi kouhi;
        eventKeyOf(*kouhi.ZXOpenKey(), AEventID + 1, kPricedPatient);
        kouhi.ZXOpenKey()->ZXEventDate()->SetDate(dayOf(AMonth, 1));
        kouhi.KouhiFutanID->SetNumber(kPublicExpense);
        kouhi.TekiyoKikan->FrDate()->SetDate(dayOf(AMonth, 1));
        kouhi.TekiyoKikan->ToDate()->SetDate(dayOf(AMonth, 10));
        kouhi.KohiJikofutan->SetNumber(5000);
        ASSERT_TRUE(inTransaction([&] { return kouhi.SaveToDB(); }));

        const StationVisit visits[] = {
            {dayOf(AMonth, 2), kOrdinaryVisit, 900, 1000, {}, "2"},
            {dayOf(AMonth, 4), kOrdinaryVisit, 900, 1000, {}, "2"},
            {dayOf(AMonth, 4), kOrdinaryVisit, 1400, 1500, {kSecondVisitItem}, "2", true},
            {dayOf(AMonth, 5), kOrdinaryVisit, 900, 1000, {}, "2", false, "1"},  // care insurance
            {dayOf(AMonth, 9), kSameBuildingVisit, 1000, 1100, {}, "2"},
            {dayOf(AMonth, 11), kOrdinaryVisit, 2200, 2300, {kEmergencyItem}, ""},  // unplanned, at night
            {dayOf(AMonth, 12), kOrdinaryVisit, 900, 1000, {}, "3"},                // cancelled
            {dayOf(AMonth, 18), kOrdinaryVisit, 900, 1000, {}, "2"},
            {dayOf(AMonth, 23), kOrdinaryVisit, 900, 1000, {}, "2"},
            {dayOf(AMonth, 25), kSameBuildingVisit, 1000, 1100, {}, "2"},
        };
        for (const StationVisit& visit : visits)
            storeVisit(kPricedPatient, visit);
    }

    // Every row of the three claim tables, in key order.
    QStringList claimRows()
    {
        return db::testing::rows(host.database(),
                                 QStringLiteral("select * from ") + kBasicTable + QStringLiteral(" order by 請求年月, 請求NO")) +
               db::testing::rows(host.database(), QStringLiteral("select * from ") + kDayTable +
                                                      QStringLiteral(" order by 請求年月, 請求NO, 訪問日")) +
               db::testing::rows(host.database(), QStringLiteral("select * from ") + kLineTable +
                                                      QStringLiteral(" order by 請求年月, 請求NO, 明細NO"));
    }
};

} // namespace claimstest
