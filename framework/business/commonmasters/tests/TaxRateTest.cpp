// Consumption-tax rates: saved and reloaded on both engines, each save atomic, and the
// rate of a day found at the boundaries of its periods.

#include "framework/business/commonmasters/ZBSyouhizei.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Saves tax rates with their periods and checks that the list view finds the right rate for a day,
// also after one period is deleted. Both tests build their data with saveRate, which checks the
// atomicity of each save on the way, and then load a fresh list to look at what was stored. The
// start date is the key a rate is deleted by.
class TaxRateTest : public zxtest::OnEngines<MastersHost> {
protected:
    // Zero for the end date or the reduced rate leaves that field unset, so the tests can check
    // that it is stored and read back as null.
    void saveRate(TDateTime from, TDateTime to, int rate, int reduced)
    {
        TZBSyouhizei tax;
        tax.StartDate->SetDate(from);
        if (to != 0)
            tax.EndDate->SetDate(to);
        tax.Zei->SetNumber(rate);
        tax.MarumeCD->SetText(QStringLiteral("1"));
        if (reduced != 0)
            tax.KeigenZei->SetNumber(reduced);
        // Two is the number of statements in one save. The deletion runs even for a new rate, so
        // the count is the same for each call.
        const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return tax.SaveToDB(); }); });
        EXPECT_EQ(failures, 2) << "the old row deleted, the new one inserted";
    }
};

TEST_P(TaxRateTest, TheRateOfADayIsFoundAtTheBoundariesOfItsPeriods)
{
    // 5% until March 2014, 8% until September 2019, then 10% with a reduced 8% and no end.
    saveRate(ymd(1997, 4, 1), ymd(2014, 3, 31), 5, 0);
    saveRate(ymd(2014, 4, 1), ymd(2019, 9, 30), 8, 0);
    saveRate(ymd(2019, 10, 1), 0, 10, 8);

    // The list comes back in order of start date, which the indexes below rely on: 0 is the 5%
    // rate and 2 the open 10% rate.
    TZBSyouhizeiListView rates;
    ASSERT_TRUE(rates.LoadFromDB());
    ASSERT_EQ(rates.SyouhizeiList->Count(), 3);
    EXPECT_TRUE(rates.Syouhizei(2)->EndDate->IsNull()) << "an open end reads back null";
    EXPECT_TRUE(rates.Syouhizei(0)->KeigenZei->IsNull()) << "no reduced rate reads back empty";
    EXPECT_EQ(rates.Syouhizei(2)->KeigenZei->Number(), 8);
    // Asked of the table itself, to show that the two missing reduced rates are stored as null and
    // not as zero.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.消費税率マスタ where 軽減税率 is null")), QStringLiteral("2"));

    // Each change is tested on the last day of one period and the first day of the next. In the
    // last case 0.75 is 18:00 on 30 September: compared as it stands, it would lie after the end
    // of the 8% period and before the start of the 10% one.
    const struct {
        TDateTime day;
        int rate; // 0: no rate
    } cases[] = {
        {ymd(1997, 3, 31), 0},  {ymd(1997, 4, 1), 5},   {ymd(2014, 3, 31), 5}, {ymd(2014, 4, 1), 8},
        {ymd(2019, 9, 30), 8},  {ymd(2019, 10, 1), 10}, {ymd(2099, 12, 31), 10},
        // A time of day does not move a day across a boundary.
        {ymd(2019, 9, 30) + 0.75, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.day).toString(Qt::ISODate).toStdString());
        const TZBSyouhizei* found = rates.FindSyouhizei(c.day);
        if (c.rate == 0) {
            EXPECT_EQ(found, nullptr);
            // A day without a rate ends here, as there is no entry whose rate could be compared.
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Zei->Number(), c.rate);
    }
}

// Only the start date is set on the record to be deleted. The day in 2015 then finds no rate, so
// the remaining period does not stretch back over the gap.
TEST_P(TaxRateTest, DeletingARateRemovesOnlyThatPeriod)
{
    saveRate(ymd(2014, 4, 1), ymd(2019, 9, 30), 8, 0);
    saveRate(ymd(2019, 10, 1), 0, 10, 8);
    TZBSyouhizei tax;
    tax.StartDate->SetDate(ymd(2014, 4, 1));
    ASSERT_TRUE(inTransaction([&] { return tax.DeleteDB(); }));

    TZBSyouhizeiListView rates;
    ASSERT_TRUE(rates.LoadFromDB());
    ASSERT_EQ(rates.SyouhizeiList->Count(), 1);
    EXPECT_EQ(rates.Syouhizei(0)->Zei->Number(), 10);
    EXPECT_EQ(rates.FindSyouhizei(ymd(2015, 1, 1)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, TaxRateTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
