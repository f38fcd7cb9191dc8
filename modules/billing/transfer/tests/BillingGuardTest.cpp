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
#include "modules/billing/transfer/ZUKofuriInfo.h"
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "framework/core/ZXIdentifiers.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

using billingtest::ymd;
using zxtest::GuardedRecordCase;

// The callbacks in the case table receive the record as its base class TZXBasic. This gives it
// back as the concrete type, and since the cast result is dereferenced without a test, Record must
// be the type that the same row's copy function makes.
template <class Record>
Record& as(TZXBasic& ARecord)
{
    return *zx::zx_cast<Record>(&ARecord);
}

// Variant 1 gives 変更1 and variant 2 gives 変更2, so two copies edited with different variants hold
// different texts.
QString variantText(int AVariant)
{
    return QStringLiteral("変更%1").arg(AVariant);
}

// A copy with its key, for the fixture to load.
template <class Record>
std::unique_ptr<TZXBasic> keyedCopy(const std::function<void(Record&)>& AKey)
{
    // Nothing is read here. The copy has just the fields AKey sets, and it is handed on as the
    // base type because one table holds rows for several record classes.
    auto copy = std::make_unique<Record>();
    AKey(*copy);
    return copy;
}

// Sets the month, billing group and recipient but not SeikyuNO. storeInvoice saves a record
// without a number, and the callers that address the stored invoice set number 1 themselves after
// calling this.
void invoiceKey(TZUSeikyusyo& AInvoice)
{
    AInvoice.SeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    // The null flag is set apart from the value. Each key helper here makes this pair of calls for
    // its month.
    AInvoice.SeikyuTaisyoTuki->SetIsNull(false);
    AInvoice.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    AInvoice.Riyosya->SetRiyosyaID(QStringLiteral("1"));
}

// Returns void because ASSERT_TRUE may only stand in a function that returns nothing. A failed
// assertion ends this function alone, and the caller goes on with its next statement.
void storeInvoice(testhost::TestHost& AHost)
{
    TZUSeikyusyo invoice;
    invoiceKey(invoice);
    ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return invoice.SaveToDB(); }));
}

// The invoice's month, group and recipient plus payment number 1. The Payment setup passes no
// payment number to CreateNyukin, so the case counts on the first payment being stored as number
// 1.
void paymentKey(TZUNyukinKanri& APayment)
{
    APayment.SeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    APayment.SeikyuTaisyoTuki->SetIsNull(false);
    APayment.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    APayment.Riyosya->SetRiyosyaID(QStringLiteral("1"));
    APayment.NyukinNO->SetNumber(1);
}

// The month's settings are addressed through the fields with a leading C, while the invoice and
// the payment use the plain fields of the same names.
void monthKey(TZUUnyoKanri& AMonth)
{
    AMonth.CSeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    AMonth.CSeikyuTaisyoTuki->SetIsNull(false);
    AMonth.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
}

// One key for the TransferRun case, for the run that storeRunWithALine saves and for the one
// listedLine reads. They must name the same run, or listedLine would find no line.
void runKey(TZUKofuri& ARun)
{
    ARun.KofuriSyoriNentuki->SetAsYYYYMM(billingtest::kMonth);
    ARun.KofuriSyoriNentuki->SetIsNull(false);
    ARun.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup);
    ARun.TorihikiKozaCD->SetNumber(1);
}

// A contract is addressed by five parts: transfer group, creditor account, recipient, the
// recipient's own account and the start month. The start month belongs to the key, so setup and
// copy both have to use 201904.
void contractKey(TZUKofuriInfoRiyosya& AInfo)
{
    AInfo.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup);
    AInfo.TorihikiKozaCD->SetNumber(1);
    AInfo.Riyosya->SetRiyosyaID(QStringLiteral("1"));
    AInfo.RiyosyaKoza->RiyosyaKozaCD->SetNumber(1);
    AInfo.TekiyoKikan->FrDate()->SetAsYYYYMM(201904);
    AInfo.TekiyoKikan->FrDate()->SetIsNull(false);
}

// The screen's copy of a contract: the group's contracts read as a list, the row copied.
std::unique_ptr<TZXBasic> listedContract()
{
    // Row 0 is taken without looking at its key, so the list must hold exactly one contract. A
    // failed load and any other count both give null.
    TZUKofuriInfo infos;
    infos.CKofuriGroupNO->SetNumber(transfertest::kKofuriGroup);
    if (!infos.LoadFromDB() || infos.KofuriInfoRiyosyaList->Count() != 1)
        return nullptr;
    auto copy = std::make_unique<TZUKofuriInfoRiyosya>();
    // The row is copied because infos, which holds the list, ends with this function.
    copy->Assign(infos.Info(0));
    return copy;
}

// Stores the run first and then one line for it, each in a transaction of its own. The line is
// saved through its own SaveToDB and not through the run's list, the same way the line screen's
// copy is saved.
void storeRunWithALine(testhost::TestHost& AHost)
{
    TZUKofuri run;
    runKey(run);
    // The run has no row yet. Loading still succeeds and fills in the defaults, so the save that
    // follows writes a complete record.
    ASSERT_TRUE(run.LoadFromDB());
    ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return run.SaveToDB(); }));
    TZUKofuriMeisai line;
    // The line repeats the run's month, group and creditor account. These tie it to the run, and
    // listedLine finds it by them.
    line.KofuriSyoriNentuki->Assign(run.KofuriSyoriNentuki);
    line.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup);
    line.SeikyuGroupNO->SetNumber(billingtest::kGroup);
    line.TorihikiKozaCD->SetNumber(1);
    line.SeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    line.SeikyuTaisyoTuki->SetIsNull(false);
    line.SeikyuNO->SetNumber(1);
    line.Riyosya->SetRiyosyaID(QStringLiteral("1"));
    line.RiyosyaKoza->RiyosyaKozaCD->SetNumber(1);
    line.RiyosyaKoza->KozaKbn->SetText(QStringLiteral("1"));
    line.HikiotosiKingaku->SetNumber(1000);
    ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return line.SaveToDB(); }));
}

// The line screen's copy of a transfer line: the run read with its lines, the row copied.
std::unique_ptr<TZXBasic> listedLine()
{
    TZUKofuri run;
    runKey(run);
    // As in listedContract, the first row is taken unseen, so any count but one gives null.
    if (!run.LoadFromDB() || run.KofuriMeisaiList->Count() != 1)
        return nullptr;
    auto copy = std::make_unique<TZUKofuriMeisai>();
    copy->Assign(run.Meisai(0));
    return copy;
}

// Each row names the case, stores the record, makes a keyed copy, edits a copy by variant number
// and names the database table concerned. The last two rows add a function that takes the copy
// from a loaded list. For TransferLine the keyed copy is null, so its copies can come from
// listedLine alone.
std::vector<GuardedRecordCase> cases()
{
    std::vector<GuardedRecordCase> table;
    // The setup for records that the world already holds, where there is nothing to store first.
    const auto nothing = [](testhost::TestHost&) {};

    // An invoice in the statement of a recipient's month.
    table.push_back({"Invoice", storeInvoice,
                     [] {
                         return keyedCopy<TZUSeikyusyo>([](TZUSeikyusyo& invoice) {
                             invoiceKey(invoice);
                             invoice.SeikyuNO->SetNumber(1);
                         });
                     },
                     [](TZXBasic& r, int variant) { as<TZUSeikyusyo>(r).RenrakuJiko->SetText(variantText(variant)); },
                     {QStringLiteral("RYOKIN.K請求管理")}});

    // A payment on that invoice.
    table.push_back({"Payment",
                     [](testhost::TestHost& host) {
                         // The payment is made for an invoice object, so the invoice is stored,
                         // then read back under number 1 and handed to CreateNyukin loaded.
                         storeInvoice(host);
                         TZUSeikyusyo invoice;
                         invoiceKey(invoice);
                         invoice.SeikyuNO->SetNumber(1);
                         ASSERT_TRUE(invoice.LoadFromDB());
                         TZUNyukinKanri payment;
                         TZXDate day;
                         day.SetDate(ymd(2020, 4, 10));
                         // Called directly, while the other setups wrap their SaveToDB in
                         // inTransaction. The 1000 is the payment's amount.
                         ASSERT_TRUE(payment.CreateNyukin(day, invoice, QStringLiteral("1"), QString(), QStringLiteral("1"),
                                                          QString(), 1000, QString()));
                     },
                     [] { return keyedCopy<TZUNyukinKanri>(paymentKey); },
                     [](TZXBasic& r, int variant) {
                         // Variant 1 gives 21 April and variant 2 gives 22 April, away from the 10
                         // April handed to CreateNyukin, so the edit is a real change.
                         as<TZUNyukinKanri>(r).NyukinDate->SetDate(ymd(2020, 4, 20 + variant));
                     },
                     {QStringLiteral("RYOKIN.N入金管理")}});

    // The settings of the group's billing month.
    table.push_back({"BillingMonth",
                     [](testhost::TestHost& host) {
                         TZUUnyoKanri month;
                         monthKey(month);
                         // The settings are loaded before they are changed, so the save writes
                         // them back with one date set rather than a record holding little more
                         // than its key.
                         ASSERT_TRUE(month.LoadFromDB());
                         month.SeikyusyoHakkoDate->SetDate(ymd(2020, 4, 1));
                         ASSERT_TRUE(zxtest::inTransaction(host.database(), [&] { return month.SaveToDB(); }));
                     },
                     [] { return keyedCopy<TZUUnyoKanri>(monthKey); },
                     [](TZXBasic& r, int variant) {
                         // The setup stored 1 April. Variant 0 would give 2 April and variant 1
                         // gives 3 April, so the edited date differs from the stored one.
                         as<TZUUnyoKanri>(r).SeikyusyoHakkoDate->SetDate(ymd(2020, 4, 2 + variant));
                     },
                     {QStringLiteral("RYOKIN.U運用管理")}});

    // The billing group, the transfer group and the bank masters of the world.
    table.push_back({"BillingGroup", nothing,
                     [] {
                         return keyedCopy<TZUSeikyuKanriGroup>(
                             [](TZUSeikyuKanriGroup& group) { group.SeikyuGroupNO->SetNumber(billingtest::kGroup); });
                     },
                     [](TZXBasic& r, int variant) { as<TZUSeikyuKanriGroup>(r).SeikyuGroupName->SetText(variantText(variant)); },
                     {QStringLiteral("RYOKIN.G請求管理グループ")}});
    table.push_back({"TransferGroup", nothing,
                     [] {
                         return keyedCopy<TZUKofuriGroup>(
                             [](TZUKofuriGroup& group) { group.KofuriGroupNO->SetNumber(transfertest::kKofuriGroup); });
                     },
                     [](TZXBasic& r, int variant) { as<TZUKofuriGroup>(r).KofuriGroupName->SetText(variantText(variant)); },
                     {QStringLiteral("RYOKIN.M口座振替グループ")}});
    table.push_back({"Bank", nothing,
                     [] { return keyedCopy<TZBBank>([](TZBBank& bank) { bank.BankCD->SetText(QStringLiteral("0001")); }); },
                     [](TZXBasic& r, int variant) { as<TZBBank>(r).BankName->SetText(variantText(variant)); },
                     {QStringLiteral("BASIC.銀行テーブル")}});

    // A transfer run of the month.
    table.push_back({"TransferRun",
                     [](testhost::TestHost& host) {
                         TZUKofuri run;
                         runKey(run);
                         ASSERT_TRUE(run.LoadFromDB());
                         // Stored as 27 April, while the edit below sets 20 plus the variant:
                         // variants 1 and 2 give the 21st and 22nd. Only variant 7 would repeat
                         // the stored day.
                         run.FurikaeDate->SetDate(ymd(2020, 4, 27));
                         ASSERT_TRUE(zxtest::inTransaction(host.database(), [&] { return run.SaveToDB(); }));
                     },
                     [] { return keyedCopy<TZUKofuri>(runKey); },
                     [](TZXBasic& r, int variant) { as<TZUKofuri>(r).FurikaeDate->SetDate(ymd(2020, 4, 20 + variant)); },
                     {QStringLiteral("RYOKIN.F口座振替")}});

    // A recipient's transfer contract, edited as a copy of a row of the group's list.
    table.push_back({"TransferContract",
                     [](testhost::TestHost& host) {
                         // Saved straight from its key without a load. listedContract later
                         // expects this to be the group's only contract, so a second one stored
                         // here would make it return null.
                         TZUKofuriInfoRiyosya info;
                         contractKey(info);
                         ASSERT_TRUE(zxtest::inTransaction(host.database(), [&] { return info.SaveToDB(); }));
                     },
                     [] { return keyedCopy<TZUKofuriInfoRiyosya>(contractKey); },
                     [](TZXBasic& r, int variant) { as<TZUKofuriInfoRiyosya>(r).Biko->SetText(variantText(variant)); },
                     {QStringLiteral("RYOKIN.M口座振替情報")}, listedContract});

    // A line of a transfer run, edited alone as a copy of a row of the run's lines.
    table.push_back({"TransferLine", storeRunWithALine, [] { return std::unique_ptr<TZXBasic>(); },
                     [](TZXBasic& r, int variant) { as<TZUKofuriMeisai>(r).Tekiyo->SetText(variantText(variant)); },
                     {QStringLiteral("RYOKIN.F口座振替明細")}, listedLine});
    return table;
}

using BillingGuardTest = zxtest::GuardedRecordTestOn<transfertest::TransferWorld>;
// The tests themselves come from this macro. The instantiation below runs them for each row of
// cases() on the test engines, so a new record needs just a new row.
ZXTEST_GUARDED_RECORD_TESTS(BillingGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, BillingGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         zxtest::guardedRecordCaseName);

} // namespace
