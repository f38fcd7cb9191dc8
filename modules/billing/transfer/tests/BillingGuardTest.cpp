// The billing records as two workstations meet them: a copy loaded before another
// workstation saved the record is refused when it is saved, and writes nothing; the copy
// that saved saves again. One case per record a billing or account-transfer screen loads
// and saves back.

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUUnyoKanri.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/tests/TransferWorld.h"
#include "modules/GuardedRecordCases.h"

#include "framework/core/ZXIdentifiers.h"

#include <gtest/gtest.h>

namespace {

using billingtest::ymd;
using guardcases::GuardCase;

template <class Record>
Record& as(TZXBasic& ARecord)
{
    return *zx::zx_cast<Record>(&ARecord);
}

QString stationText(int AStation)
{
    return AStation == 0 ? QStringLiteral("一台目の変更") : QStringLiteral("二台目の変更");
}

template <class Record>
std::unique_ptr<TZXBasic> loadedCopy(const std::function<void(Record&)>& AKey)
{
    auto copy = std::make_unique<Record>();
    AKey(*copy);
    EXPECT_TRUE(copy->LoadFromDB());
    return copy;
}

void invoiceKey(TZUSeikyusyo& AInvoice)
{
    AInvoice.SeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    AInvoice.SeikyuTaisyoTuki->SetIsNull(false);
    AInvoice.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    AInvoice.Riyosya->SetRiyosyaID(QStringLiteral("1"));
}

void storeInvoice(testhost::TestHost& AHost)
{
    TZUSeikyusyo invoice;
    invoiceKey(invoice);
    ASSERT_TRUE(guardcases::inTransaction(AHost, [&] { return invoice.SaveToDB(); }));
}

void paymentKey(TZUNyukinKanri& APayment)
{
    APayment.SeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    APayment.SeikyuTaisyoTuki->SetIsNull(false);
    APayment.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    APayment.Riyosya->SetRiyosyaID(QStringLiteral("1"));
    APayment.NyukinNO->SetNumber(1);
}

void monthKey(TZUUnyoKanri& AMonth)
{
    AMonth.CSeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    AMonth.CSeikyuTaisyoTuki->SetIsNull(false);
    AMonth.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
}

void runKey(TZUKofuri& ARun)
{
    ARun.KofuriSyoriNentuki->SetAsYYYYMM(billingtest::kMonth);
    ARun.KofuriSyoriNentuki->SetIsNull(false);
    ARun.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup);
    ARun.TorihikiKozaCD->SetNumber(1);
}

std::vector<GuardCase> cases()
{
    std::vector<GuardCase> table;
    const auto nothing = [](testhost::TestHost&) {};

    // An invoice in the statement of a recipient's month.
    table.push_back({"Invoice", storeInvoice,
                     [] {
                         return loadedCopy<TZUSeikyusyo>([](TZUSeikyusyo& invoice) {
                             invoiceKey(invoice);
                             invoice.SeikyuNO->SetNumber(1);
                         });
                     },
                     [](TZXBasic& r, int station) { as<TZUSeikyusyo>(r).RenrakuJiko->SetText(stationText(station)); },
                     {QStringLiteral("RYOKIN.K請求管理")}});

    // A payment on that invoice.
    table.push_back({"Payment",
                     [](testhost::TestHost& host) {
                         storeInvoice(host);
                         TZUSeikyusyo invoice;
                         invoiceKey(invoice);
                         invoice.SeikyuNO->SetNumber(1);
                         ASSERT_TRUE(invoice.LoadFromDB());
                         TZUNyukinKanri payment;
                         TZXDate day;
                         day.SetDate(ymd(2020, 4, 10));
                         ASSERT_TRUE(payment.CreateNyukin(day, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"),
                                                          QString(), 1000, QString()));
                     },
                     [] { return loadedCopy<TZUNyukinKanri>(paymentKey); },
                     [](TZXBasic& r, int station) {
                         as<TZUNyukinKanri>(r).NyukinDate->SetDate(ymd(2020, 4, 20 + station));
                     },
                     {QStringLiteral("RYOKIN.N入金管理")}});

    // The settings of the group's billing month.
    table.push_back({"BillingMonth",
                     [](testhost::TestHost& host) {
                         TZUUnyoKanri month;
                         monthKey(month);
                         ASSERT_TRUE(month.LoadFromDB());
                         month.SeikyusyoHakkoDate->SetDate(ymd(2020, 4, 1));
                         ASSERT_TRUE(guardcases::inTransaction(host, [&] { return month.SaveToDB(); }));
                     },
                     [] { return loadedCopy<TZUUnyoKanri>(monthKey); },
                     [](TZXBasic& r, int station) {
                         as<TZUUnyoKanri>(r).SeikyusyoHakkoDate->SetDate(ymd(2020, 4, 2 + station));
                     },
                     {QStringLiteral("RYOKIN.U運用管理")}});

    // The billing group, the transfer group and the bank masters of the world.
    table.push_back({"BillingGroup", nothing,
                     [] {
                         return loadedCopy<TZUSeikyuKanriGroup>(
                             [](TZUSeikyuKanriGroup& group) { group.SeikyuGroupNO->SetNumber(billingtest::kGroup); });
                     },
                     [](TZXBasic& r, int station) { as<TZUSeikyuKanriGroup>(r).SeikyuGroupName->SetText(stationText(station)); },
                     {QStringLiteral("RYOKIN.G請求管理グループ")}});
    table.push_back({"TransferGroup", nothing,
                     [] {
                         return loadedCopy<TZUKofuriGroup>(
                             [](TZUKofuriGroup& group) { group.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup); });
                     },
                     [](TZXBasic& r, int station) { as<TZUKofuriGroup>(r).KofuriGroupName->SetText(stationText(station)); },
                     {QStringLiteral("RYOKIN.M口座振替グループ")}});
    table.push_back({"Bank", nothing,
                     [] { return loadedCopy<TZBBank>([](TZBBank& bank) { bank.BankCD->SetText(QStringLiteral("0001")); }); },
                     [](TZXBasic& r, int station) { as<TZBBank>(r).BankName->SetText(stationText(station)); },
                     {QStringLiteral("BASIC.銀行テーブル")}});

    // A transfer run of the month.
    table.push_back({"TransferRun",
                     [](testhost::TestHost& host) {
                         TZUKofuri run;
                         runKey(run);
                         ASSERT_TRUE(run.LoadFromDB());
                         run.FurikaeDate->SetDate(ymd(2020, 4, 27));
                         ASSERT_TRUE(guardcases::inTransaction(host, [&] { return run.SaveToDB(); }));
                     },
                     [] { return loadedCopy<TZUKofuri>(runKey); },
                     [](TZXBasic& r, int station) { as<TZUKofuri>(r).FurikaeDate->SetDate(ymd(2020, 4, 20 + station)); },
                     {QStringLiteral("RYOKIN.F口座振替")}});
    return table;
}

class BillingGuardTest : public zxtest::OnEngines<transfertest::TransferWorld, std::tuple<db::EngineKind, GuardCase>> {
protected:
    const GuardCase& guardCase() const { return std::get<1>(GetParam()); }
};

TEST_P(BillingGuardTest, AStaleCopyIsRefusedAndWritesNothing)
{
    guardcases::expectStaleCopyRefused(host, guardCase());
}

TEST_P(BillingGuardTest, AStaleCopysDeleteIsRefusedAndDeletesNothing)
{
    guardcases::expectStaleDeleteRefused(host, guardCase());
}

TEST_P(BillingGuardTest, TheCopyThatSavedSavesAgain)
{
    guardcases::expectOwnSavesGoOn(host, guardCase());
}

INSTANTIATE_TEST_SUITE_P(Records, BillingGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         db::testing::engineAndCaseName<GuardCase>(guardcases::caseName));

} // namespace
