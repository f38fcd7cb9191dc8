// Payments spread over the invoice's charge records in their order, the received amount
// and the balances that follow, the balances carried into the next month and cleared
// again, the receipts' issue states, and every save atomic.

#include "modules/billing/engine/tests/BillingWorld.h"

#include "modules/billing/engine/ZUSeikyusyoView.h"
#include "modules/billing/engine/ZUZandaka.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace billingtest;

// Each test starts with the March invoices in place: 10000 for recipient 1 and 3500 for recipient
// 2. Recipient 3 has only a zero charge and gets no invoice here. The helpers read balances and
// payments back as plain numbers.
class PaymentBalanceTest : public zxtest::OnEngines<BillingWorld> {
protected:
    void SetUp() override
    {
        BillingWorld::SetUp();
        // A skip in the base set-up only returns from that function. Without this check the
        // invoices would be created even though the test has been skipped.
        if (IsSkipped())
            return;
        ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    }

    // Looks a balance up by month, group and recipient. A failed load is reported with EXPECT
    // because ASSERT cannot be used in a function that returns a value, so the object is handed
    // back in either case.
    std::unique_ptr<TZUSeikyuGZandaka> balance(int month, const QString& id)
    {
        auto loaded = std::make_unique<TZUSeikyuGZandaka>();
        loaded->SeikyuTaisyoTuki->SetAsYYYYMM(month);
        loaded->SeikyuTaisyoTuki->SetIsNull(false);
        loaded->SeikyuGroupNO->SetNumber(kGroup);
        loaded->Riyosya->SetRiyosyaID(id);
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }

    // The order is previous balance, billed, paid, balance, where the last equals previous +
    // billed - paid. A null amount reads as 0 here, so tests that care about the difference check
    // IsNull themselves.
    static std::vector<int> figures(const TZUSeikyuGZandaka& b)
    {
        return {b.ZengetuZandaka->Number(), b.KongetuSeikyugaku->Number(), b.NyukinGokeigaku->Number(), b.SeikyuZandaka->Number()};
    }

    // Reads the object as it stands and loads nothing. The caller decides whether that is the
    // invoice just paid or one freshly read.
    static std::vector<int> paidLines(const TZUSeikyusyo& invoice)
    {
        std::vector<int> paid;
        for (int index = 0; index < invoice.TaisyoMeisaiList->Count(); ++index)
            paid.push_back(invoice.TaisyoMeisai(index)->Nyukingaku->Number());
        return paid;
    }

    // Sets the conditions only. Carrying and resetting balances work on the view as returned,
    // while listing them needs a LoadFromDB first.
    static std::unique_ptr<TZUSeikyuGZandakaView> balances(int month)
    {
        auto view = std::make_unique<TZUSeikyuGZandakaView>();
        view->CSeikyuGroupNO->SetNumber(kGroup);
        view->CSeikyuTaisyoTuki->SetAsYYYYMM(month);
        view->CSeikyuTaisyoTuki->SetIsNull(false);
        return view;
    }
};

TEST_P(PaymentBalanceTest, PaymentsFillTheChargeRecordsInTheirOrder)
{
    // 10,000 yen billed as 6,000 and 4,000.
    const struct {
        // The steps build on each other. After 7000 the second record holds 1000, and 2000 more
        // makes 3000. Of the last 1500 only 1000 still fits; the other 500 counts as received,
        // 10500 in all, and turns the balance into -500.
        int amount;
        std::vector<int> paid;  // on each record after the payment
        int received;
        int balance;
    } steps[] = {
        {7000, {6000, 1000}, 7000, 3000},
        {2000, {6000, 3000}, 9000, 1000},
        {1500, {6000, 4000}, 10500, -500},  // more than owed: the rest is not spread
    };
    // The same object is paid three times, so it has to follow the tables after every payment. A
    // second copy read from the database confirms that the figures were also stored.
    auto yamada = invoice(kMonth, QStringLiteral("1"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.amount);
        ASSERT_TRUE(pay(*yamada, step.amount, ymd(2020, 3, 25)));
        EXPECT_EQ(paidLines(*yamada), step.paid) << "the invoice is read again after the payment";
        EXPECT_EQ(yamada->RyosyuKingaku->Number(), step.received);
        EXPECT_EQ(paidLines(*invoice(kMonth, QStringLiteral("1"))), step.paid);
        EXPECT_EQ(balance(kMonth, QStringLiteral("1"))->SeikyuZandaka->Number(), step.balance);
    }
    ASSERT_EQ(yamada->NyukinList->Count(), 3);
    auto* first = zx::zx_cast<TZUNyukinKanri>(yamada->NyukinList->Items(0));
    EXPECT_EQ(first->Nyukingaku->Number(), 7000);
    EXPECT_EQ(first->NyukinHoho->Text(), QStringLiteral("1")) << "the invoice's own method";
    EXPECT_EQ(first->RyosyusyoHakkoJyoken->Text(), QStringLiteral("2")) << "the group issues receipts";
    EXPECT_EQ(first->DispSeikyugaku->Number(), 10000);
    // The payment keeps its own split, 6000 + 1000, apart from the running totals on the charge
    // records. This is what makes it possible to take back exactly its share later.
    ASSERT_EQ(first->MeisaiList->Count(), 2);
    EXPECT_EQ(first->Meisai(0)->Nyukingaku->Number(), 6000);
    EXPECT_EQ(first->Meisai(1)->Nyukingaku->Number(), 1000);

    // Taking the first payment back frees what it put on the records.
    ASSERT_TRUE(first->DeleteNyukin());
    const auto after = invoice(kMonth, QStringLiteral("1"));
    // Only the first payment's own split is taken off: 6000 - 6000 = 0 and 4000 - 1000 = 3000. The
    // later payments are not moved up to the first record. The received amount is 10500 - 7000 =
    // 3500, which is 500 more than the records show because the excess was not spread.
    EXPECT_EQ(paidLines(*after), (std::vector<int>{0, 3000}));
    EXPECT_EQ(after->RyosyuKingaku->Number(), 3500);
    EXPECT_EQ(balance(kMonth, QStringLiteral("1"))->SeikyuZandaka->Number(), 6500);
}

TEST_P(PaymentBalanceTest, ATransferPaymentKeepsItsMethodMonthAndGroup)
{
    auto suzuki = invoice(kMonth, QStringLiteral("2"));
    TZUNyukinKanri payment;
    TZXDate day;
    day.SetDate(ymd(2020, 4, 27));
    // The March invoice is paid in full by a transfer in April, so the transfer month differs from
    // the month billed. Month and group are passed as text and read back as numbers.
    ASSERT_TRUE(payment.CreateNyukin(day, *suzuki, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"),
                                     QStringLiteral("202004"), 3500, QStringLiteral("7")));
    TZUNyukinKanri stored;
    // Assign carries over what identifies the payment, and the load then reads it from the
    // database, so the checks below cover stored values.
    stored.Assign(&payment);
    ASSERT_TRUE(stored.LoadFromDB());
    EXPECT_EQ(stored.NyukinHoho->Text(), QStringLiteral("2"));
    EXPECT_EQ(stored.KofuriSakuseiKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(stored.KofuriSyoriTuki->Number(), 202004);
    EXPECT_EQ(stored.KofuriGroupNO->Number(), 7);
    EXPECT_EQ(stored.DispSeikyusyoNO->Text(), QStringLiteral("2"));
    EXPECT_EQ(stored.DispRyosyuKingaku->Number(), 3500);
}

TEST_P(PaymentBalanceTest, BalancesAreCarriedIntoTheNextMonthAndClearedAgain)
{
    auto yamada = invoice(kMonth, QStringLiteral("1"));
    ASSERT_TRUE(pay(*yamada, 7000, ymd(2020, 3, 25)));
    // previous, billed, paid, balance; a month without a previous balance shows 0.
    EXPECT_EQ(figures(*balance(kMonth, QStringLiteral("1"))), (std::vector<int>{0, 10000, 7000, 3000}));
    EXPECT_EQ(figures(*balance(kMonth, QStringLiteral("2"))), (std::vector<int>{0, 3500, 0, 3500}));
    // Recipient 1 has no previous balance at all, which is stored as null and differs from a
    // carried balance of 0.
    EXPECT_TRUE(balance(kMonth, QStringLiteral("1"))->ZengetuZandaka->IsNull());

    // Writes the March balances, 3000 and 3500, into April as previous balances. Only recipient 1
    // gets an April charge, so recipient 2 shows that a balance goes on without a new invoice:
    // 3500 + 0 - 0 = 3500.
    ASSERT_TRUE(balances(kMonth)->ZandakaKurikosi());
    addCharge(202004, QStringLiteral("1"), 1001, 1, {5000});
    ASSERT_TRUE(createInvoices(202004, QStringLiteral("1")));
    EXPECT_EQ(figures(*balance(202004, QStringLiteral("1"))), (std::vector<int>{3000, 5000, 0, 8000}));
    EXPECT_EQ(figures(*balance(202004, QStringLiteral("2"))), (std::vector<int>{3500, 0, 0, 3500}));

    // The pointer is kept in a variable because the reference on the next line refers to the view
    // it owns; taken from the temporary result directly, the reference would dangle.
    const auto aprilView = balances(202004);
    TZUSeikyuGZandakaView& april = *aprilView;
    april.CHyojijun->SetText(QStringLiteral("2"));
    ASSERT_TRUE(april.LoadFromDB());
    ASSERT_EQ(april.SeikyuGZandakaList->Count(), 2);
    EXPECT_EQ(april.Zandaka(0)->Riyosya->RiyosyaName(), QStringLiteral("山田 太郎"));
    // Checked with ASSERT because the next line dereferences the result. A recipient without a
    // balance, such as 3, gives a null pointer.
    ASSERT_NE(april.FindRiyosya(QStringLiteral("2")), nullptr);
    EXPECT_EQ(april.FindRiyosya(QStringLiteral("2"))->ZengetuZandaka->Number(), 3500);
    EXPECT_EQ(april.FindRiyosya(QStringLiteral("3")), nullptr);

    ASSERT_TRUE(april.ResetZandaka(202004));
    // The reset removes what was carried and leaves what April itself billed: 5000 stays for
    // recipient 1. Recipient 2 had nothing but the carried amount, so all its figures return to 0.
    EXPECT_EQ(figures(*balance(202004, QStringLiteral("1"))), (std::vector<int>{0, 5000, 0, 5000}));
    EXPECT_TRUE(balance(202004, QStringLiteral("1"))->ZengetuZandaka->IsNull());
    EXPECT_EQ(figures(*balance(202004, QStringLiteral("2"))), (std::vector<int>{0, 0, 0, 0}));
}

TEST_P(PaymentBalanceTest, WithoutPaymentRecordsNoBalanceIsKept)
{
    // Creating the invoices in the set-up has already written balances. They are removed first so
    // that the count below shows only what the payment adds.
    host.run(QStringLiteral("delete from RYOKIN.K請求残高"));
    setGroup(QStringLiteral("入金処理"), QStringLiteral("1"));
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, ymd(2020, 3, 25)));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求残高")), QStringLiteral("0"));
    // Switching payment records off stops the balance only; the payment still reaches the
    // invoice's received amount.
    EXPECT_EQ(invoice(kMonth, QStringLiteral("1"))->RyosyuKingaku->Number(), 7000);
}

TEST_P(PaymentBalanceTest, ReceiptIssueStatesGoToThePaymentOrToTheInvoice)
{
    auto yamada = invoice(kMonth, QStringLiteral("1"));
    ASSERT_TRUE(pay(*yamada, 7000, ymd(2020, 3, 25)));
    auto* payment = zx::zx_cast<TZUNyukinKanri>(yamada->NyukinList->Items(0));
    TZXDate issued;
    issued.SetDate(ymd(2020, 3, 31));
    ASSERT_TRUE(payment->UpdateRyosyusyoHakko(issued, QStringLiteral("2")));
    ASSERT_TRUE(payment->UpdateRyosyusyoHikaePrintKbn(QStringLiteral("2")));
    // The two columns are joined into one text, so "22" means that both the issue state and the
    // copy's print state were set on the payment. The invoice's own state must still be '1'
    // afterwards.
    EXPECT_EQ(scalar(QStringLiteral("select 領収書発行区分 || 領収書控印刷区分 from RYOKIN.N入金管理請求書別")), QStringLiteral("22"));
    EXPECT_EQ(scalar(QStringLiteral("select nvl(領収書発行区分, '-') from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("1"));

    // The invoice can act as its own receipt, using the same class as a payment. ParantClass "2"
    // marks this form, and its issue state is written to the invoice table instead of the payment
    // table.
    TZUNyukinKanri* own = yamada->SeikyusyoRyosyu();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ParantClass->Text(), QStringLiteral("2"));
    ASSERT_TRUE(own->UpdateRyosyusyoHakko(issued, QStringLiteral("2")));
    EXPECT_EQ(scalar(QStringLiteral("select 領収書発行区分 from RYOKIN.K請求管理 where ＩＤ番号 like '1*%'")), QStringLiteral("2"));
    EXPECT_FALSE(own->DeleteNyukin()) << "the invoice's own receipt is no stored payment";

    TZUNyukinKanrView view;
    view.CSeikyuGroupNO->SetNumber(kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    // The same view is loaded twice with only the issue state changed, so the single payment must
    // be absent for "1" and present for "2".
    view.CHakkoKbn->SetText(QStringLiteral("1"));
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.NyukinKanriList->Count(), 0) << "the only payment's receipt is issued";
    view.CHakkoKbn->SetText(QStringLiteral("2"));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.NyukinKanriList->Count(), 1);
    EXPECT_EQ(view.Nyukin(0)->DispSeikyusyoNO->Text(), QStringLiteral("1"));
}

TEST_P(PaymentBalanceTest, EveryPaymentAndBalanceSaveLeavesTheTablesAsTheyWere)
{
    const auto yamada = invoice(kMonth, QStringLiteral("1"));
    const int payment = db::testing::expectAtomic(host.database(), [&] { return pay(*yamada, 7000, ymd(2020, 3, 25)); });
    EXPECT_GT(payment, 10) << "the payment's rows, the spread, the invoice and the balance";

    auto paid = invoice(kMonth, QStringLiteral("1"));
    // A count of exactly one shows that the failed attempts left no payment behind and that the
    // payment did go through in the end.
    ASSERT_EQ(paid->NyukinList->Count(), 1);
    const int deletion = db::testing::expectAtomic(host.database(), [&] {
        // Each attempt deletes through a new copy, so it does not depend on what a failed deletion
        // did to the object before it.
        TZUNyukinKanri stored;
        stored.Assign(zx::zx_cast<TZUNyukinKanri>(paid->NyukinList->Items(0)));
        return stored.DeleteNyukin();
    });
    EXPECT_GT(deletion, 6);

    // The deletion has taken the payment back, so another one is made to give the carry a partly
    // paid balance of 3000 beside the unpaid 3500.
    ASSERT_TRUE(pay(*invoice(kMonth, QStringLiteral("1")), 7000, ymd(2020, 3, 25)));
    const int carrying = db::testing::expectAtomic(host.database(), [&] { return balances(kMonth)->ZandakaKurikosi(); });
    EXPECT_GT(carrying, 6);
    // Must follow the carry, which is what puts previous balances into April for the reset to
    // clear.
    const int reset = db::testing::expectAtomic(host.database(), [&] { return balances(202004)->ResetZandaka(202004); });
    EXPECT_GT(reset, 4);
}

// Runs every payment and balance test on the same set of engines as the invoice tests.
INSTANTIATE_TEST_SUITE_P(Engines, PaymentBalanceTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
