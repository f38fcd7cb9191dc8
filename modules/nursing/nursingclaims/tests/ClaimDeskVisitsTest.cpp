// The desk's re-import of a claim's visits, priced with the host's calculation master: the
// visit days and the detail lines rebuilt and saved once, at the end, store the rows that
// saving after each of the two steps stores, in fewer statements. And the desk's add run,
// whose claims take their stored months from one read for all the month's targets.

#include "modules/nursing/nursingclaims/ClaimDesk.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/PricedMonthFixture.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/core/FuncParam.h"

#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace claimstest;
using nursingclaims::RowResult;
using nursingclaims::TClaimDesk;

// Checks how much work the desk does as well as what it stores, using priced months and the host's
// master data. One test rebuilds lost visit days and lines twice, saving after each step and then
// once at the end, and compares rows and statement counts. The other watches the SQL of an add run
// to see that the month's visits are read once for both recipients. The fixture lends its master
// loader to the host for the length of a test and takes it back before it is destroyed.
class ClaimDeskVisitsTest : public zxtest::OnEngines<PricedMonthHost> {
protected:
    void SetUp() override
    {
        PricedMonthHost::SetUp();
        if (IsSkipped())
            return;
        // The desk prices with the host's calculation master.
        loader.MasterInfo = &master;
        host.context().clMasterLoader = &loader;
    }

    void TearDown() override
    {
        host.context().clMasterLoader = nullptr;
        PricedMonthHost::TearDown();
    }

    TMasterLoader loader;
};

TEST_P(ClaimDeskVisitsTest, VisitsReimportedAndSavedOnceStoreWhatEachStepSavedStores)
{
    // Each pair is a service month and the event number its stored data starts from; the two
    // months lie on different sides of the 202004 switch used below.
    const int months[][2] = {{202404, 30}, {201203, 40}};
    for (const auto& [month, event] : months)
        storeMonth(month, event);
    using Saves = TZLRyoyohiSeikyuKanri::TSaves;
    std::map<Saves, QStringList> stored;
    std::map<Saves, qint64> statements;
    for (const Saves saves : {Saves::EachStep, Saves::Held}) {
        SCOPED_TRACE(saves == Saves::Held ? "held" : "each step");
        // Both modes start from empty claim tables, so their stored rows can be compared one to
        // one.
        for (const QString& table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        // Each record's claim built, then its visit days and lines lost.
        int claims = 0;
        for (const auto& [month, event] : months) {
            const rtl::TDateTime first = dayOf(month, 1);
            TZLRiyosyaIryoHokenInfo records;
            records.ZXOpenKey()->ZXRiyosyaID()->SetText(kPricedPatient);
            ASSERT_TRUE(records.LoadForMonth(first, rtl::lastDayOfMonth(first)));
            for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
                const TZLIryoHokenJyoho& record = *records.Jyoho(index);
                TZLRyoyohiSeikyuKanri claim;
                // The claim month is the service month plus 1: 202404 gives 202405 and 201203
                // gives 201204. A December month would not work with this sum.
                keyOf(claim, month + 1, kPricedOffice, kPricedPatient, month);
                // 202404 is past the switch and takes "2", while 201203 takes "1".
                claim.HomonDateSetKbn->SetText(month >= 202004 ? QStringLiteral("2") : QStringLiteral("1"));
                claim.SetCalcUnit(unit.get());
                ASSERT_TRUE(inTransaction([&] {
                    return claim.ImportSeikyu(record.ZXOpenKey()->ZXEventID()->Number(),
                                              record.ZXOpenKey()->ZXEventDate()->Date(),
                                              record.TekiyoKikan->FrDate()->Date(), record.TekiyoKikan->ToDate()->Date());
                })) << claim.ImportError().toStdString();
                ++claims;
            }
        }
        // Two insurance records in each of two months. The loop further down relies on this when
        // it asks for claim numbers 1 and 2 of each month.
        ASSERT_EQ(claims, 4);
        // The claims themselves stay, so they can be loaded below, but their days and lines must
        // all come from the re-import.
        host.run(QStringLiteral("delete from ") + kDayTable);
        host.run(QStringLiteral("delete from ") + kLineTable);

        TClaimDesk desk;
        // Taken after the set-up, so the difference covers just the loads and re-imports of this
        // mode.
        const qint64 before = host.database().executedStatements();
        for (const auto& [month, event] : months) {
            for (int number = 1; number <= 2; ++number) {
                TZLRyoyohiSeikyuKanri claim;
                keyOf(claim, month + 1, kPricedOffice, kPricedPatient, month);
                claim.SeikyuNo->SetNumber(number);
                ASSERT_TRUE(claim.LoadFromDB());
                claim.SetSaves(saves);
                // Starts as Stop, so the check cannot pass unless the desk really returned Done.
                RowResult result = RowResult::Stop;
                ASSERT_TRUE(inTransaction([&] {
                    result = desk.ReimportVisits(claim);
                    return result == RowResult::Done;
                })) << desk.LastError().toStdString();
            }
        }
        statements[saves] = host.database().executedStatements() - before;
        stored[saves] = claimRows();
    }
    // The fixed total of 23 rows, 4 of them the claims counted above, keeps the comparison below
    // from passing on two equally empty results.
    EXPECT_EQ(stored[Saves::Held].size(), 4 + 7 + 12) << stored[Saves::Held].join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored[Saves::Held], stored[Saves::EachStep]);
    // Equal rows alone would not show a gain; holding the saves back must also take fewer
    // statements.
    EXPECT_LT(statements[Saves::Held], statements[Saves::EachStep]);
}

TEST_P(ClaimDeskVisitsTest, AddingAMonthReadsTheStoredMonthOfAllItsTargetsOnce)
{
    constexpr int kMonth = 202404;
    const QString first = QStringLiteral("0000046********");
    const QString second = QStringLiteral("0000047********");
    // Raised before use, so the two recipients get the event numbers 81 and 82.
    int event = 80;
    for (const QString& recipient : {first, second}) {
        addRecipient(recipient, QStringLiteral("木村"), recipient.left(7), QStringLiteral("ｷﾑﾗ"), QStringLiteral("ｻﾌﾞﾛｳ"));
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), ++event, recipient);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        // The record starts in 2011 and no end is set, so it covers the whole of April 2024 and
        // gives one claim per recipient.
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2011, 1, 1));
        hoken.TekiyoKikan->FrDate()->SetDate(ymd(2011, 1, 1));
        hoken.HokensyaNum->SetNumber(7654321);
        hoken.HokenSyurui1->SetText(QStringLiteral("1"));
        hoken.HokenSyurui2->SetText(QStringLiteral("1"));
        hoken.KyufuWariaiKbn->SetNumber(3);
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
        storeVisit(recipient, {dayOf(kMonth, 2), kOrdinaryVisit, 900, 1000, {}, "2"});
        storeVisit(recipient, {dayOf(kMonth, 4), kOrdinaryVisit, 1400, 1500, {kSecondVisitItem}, "2", true});
        storeVisit(recipient, {dayOf(kMonth, 11), kOrdinaryVisit, 2200, 2300, {kEmergencyItem}, ""});
    }
    // Each target's claim of the whole month takes its lines from the run's one read of
    // each line table.
    std::map<QString, int> reads;
    // Counts the statements that name one of the two visit tables followed by the alias A, so
    // other statements on those tables are not counted.
    host.database().setStatementHook([&](const QString& sql) {
        for (const QString& table : {QStringLiteral("KANGO.月間利用計画 A"), QStringLiteral("KANGO.計画外実績 A")})
            if (sql.contains(table))
                ++reads[table];
    });
    TClaimDesk desk;
    TZLRyoyohiSeikyuKanriView list;
    list.ZXOpenKey()->ZXMonthDate()->SetDate(dayOf(kMonth + 1, 1));
    list.CJigyosyoID->SetNumber(kPricedOffice);
    const bool added = inTransaction([&] { return desk.AddMonth(list, {}); });
    // Removed before the first ASSERT, which may leave the test at once: the hook refers to the
    // local map reads. It also keeps the checking query below out of the count.
    host.database().setStatementHook({});
    ASSERT_TRUE(added) << desk.LastError().toStdString();
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("2"));
    // Two recipients but one read of each table. Comparing the whole map also fails if a table was
    // not read at all, because its entry would be missing.
    EXPECT_EQ(reads, (std::map<QString, int>{{QStringLiteral("KANGO.月間利用計画 A"), 1}, {QStringLiteral("KANGO.計画外実績 A"), 1}}));
}

// Runs both tests once for each configured engine, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimDeskVisitsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
