// The month's invoices made of the per-type charges: their amounts against sums worked
// out by hand, zero invoices kept only where the group keeps them, the charge records
// taken in and freed again, renumbering after the highest issued number, and every save
// atomic.

#include "modules/billing/engine/tests/BillingWorld.h"

#include "modules/billing/engine/ZUSeikyusyoView.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace billingtest;

// Adds nothing to the billing world; it exists so that the tests have a parameterised fixture of
// their own. The engine a test runs on comes from the suite instantiation at the end.
class InvoiceTest : public zxtest::OnEngines<BillingWorld> {};

// One invoice worked out by hand. The amount has to equal the sum of the lines, as in 6000 + 4000
// = 10000, because the stored total and the stored lines are checked separately.
struct ExpectedInvoice {
    const char* id;
    int amount;
    std::vector<int> lines;
    const char* receiptUnit;
};

TEST_P(InvoiceTest, InvoicesBillTheSumsOfTheirChargeLinesAndZeroOnesOnlyWhereKept)
{
    // Both settings run over the same charges. With "1" the recipient whose only charge is 0 gets
    // no invoice; with "2" a third invoice of 0 appears, with one line of 0 and receipt unit "3"
    // instead of "1".
    const struct {
        const char* zeroSetting;
        std::vector<ExpectedInvoice> invoices;
    } cases[] = {
        {"1", {{"1", 10000, {6000, 4000}, "1"}, {"2", 3500, {3500}, "1"}}},
        {"2", {{"1", 10000, {6000, 4000}, "1"}, {"2", 3500, {3500}, "1"}, {"3", 0, {0}, "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeroSetting);
        // The second pass bills the same month again, so the first pass has to be undone by hand.
        // Emptying the two invoice tables is not enough: a charge record that still carries an
        // invoice mark counts as billed, and setting its mark to null makes it billable again.
        host.run(QStringLiteral("delete from RYOKIN.K請求管理対象明細"));
        host.run(QStringLiteral("delete from RYOKIN.K請求管理"));
        host.run(QStringLiteral("update RYOKIN.S種類別請求管理 set 請求ＮＯ = null"));
        ASSERT_TRUE(createInvoices(kMonth, QLatin1String(c.zeroSetting)));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理")), QString::number(c.invoices.size()));
        // Counts the invoices of this pass. It is raised before use, so the first invoice is
        // expected to show 1, and the second pass starts at 1 again because the tables were
        // emptied.
        int number = 0;
        for (const ExpectedInvoice& expected : c.invoices) {
            SCOPED_TRACE(expected.id);
            const auto stored = invoice(kMonth, QLatin1String(expected.id));
            EXPECT_EQ(stored->Seikyugaku->Number(), expected.amount);
            EXPECT_EQ(stored->DispRiyogaku->Number(), expected.amount);
            // Nothing has been paid at this point, so the received amount must be 0 even where the
            // billed amount is not.
            EXPECT_EQ(stored->RyosyuKingaku->Number(), 0);
            EXPECT_EQ(stored->RyosyuHakkoTani->Text(), QLatin1String(expected.receiptUnit));
            EXPECT_EQ(stored->DispSeikyusyoNO->Text(), QString::number(++number)) << "numbered in ID order";
            // The loop below runs to the stored count and indexes the expected lines with it. A
            // differing count must therefore end the test here, or the loop could read past the
            // expected vector.
            ASSERT_EQ(stored->TaisyoMeisaiList->Count(), static_cast<int>(expected.lines.size()));
            for (int index = 0; index < stored->TaisyoMeisaiList->Count(); ++index)
                EXPECT_EQ(stored->TaisyoMeisai(index)->Seikyugaku->Number(), expected.lines[static_cast<size_t>(index)]);
            EXPECT_EQ(stored->SeikyusakiName->Text(), stored->Riyosya->RiyosyaName());
            EXPECT_EQ(stored->SiharaiDate->Date(), ymd(2020, 3, 28)) << "cash due date for payment method 1";
            EXPECT_TRUE(stored->HikiotosiDate->IsNull());
            EXPECT_EQ(stored->CyohyoPatternCD->Number(), 1) << "the group's default pattern";
        }
        // Every record of an invoiced recipient is marked with its invoice.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.S種類別請求管理 where 請求ＮＯ = 1")),
                  QString::number(c.invoices.size() == 3 ? 4 : 3));
    }
}

TEST_P(InvoiceTest, AFamilyMemberWhoPaysIsTheAddressee)
{
    // Two relatives are stored, and the one who comes first by code and rank is not the payer.
    // Only the second has payer class '2', so a choice by rank alone would give 一郎 and fail. The
    // rows go in before the invoices are made because the addressee is stored with the invoice.
    host.run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 郵便番号, 住所１, 住所２, 請求先区分, 順位) "
                            "values ('2**************', 1, '鈴木', '一郎', '150-0001', '東京都渋谷区', '2-2', '1', 1)"));
    host.run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 郵便番号, 住所１, 住所２, 請求先区分, 順位) "
                            "values ('2**************', 2, '鈴木', '二郎', '160-0002', '東京都新宿区', '3-3', '2', 2)"));
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    const auto suzuki = invoice(kMonth, QStringLiteral("2"));
    // Surname and given name are joined with a space, while the two address parts are joined with
    // nothing between them. The recipient's own name stays unchanged beside the addressee.
    EXPECT_EQ(suzuki->SeikyusakiName->Text(), QStringLiteral("鈴木 二郎"));
    EXPECT_EQ(suzuki->SeikyusakiYubin->Text(), QStringLiteral("160-0002"));
    EXPECT_EQ(suzuki->SeikyusakiAddress->Text(), QStringLiteral("東京都新宿区3-3"));
    EXPECT_EQ(suzuki->Riyosya->RiyosyaName(), QStringLiteral("鈴木 花子"));
    EXPECT_EQ(invoice(kMonth, QStringLiteral("1"))->SeikyusakiName->Text(), QStringLiteral("山田 太郎")) << "no payer: the recipient";
}

TEST_P(InvoiceTest, NothingNewToInvoiceListsNoTargetsAndADeletedInvoiceFreesItsCharges)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    TZUSeikyusyoView view;
    // The view needs the group and the month before it can look for recipients to bill. Recipients
    // 1 and 2 have their invoices already, which leaves recipient 3 with a charge of 0.
    view.CSeikyuGroupNO->SetNumber(kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    auto targets = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
    ASSERT_TRUE(view.LoadSeikyuTaisyosya(*targets, QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(targets->Count(), 0) << "the zero charge of 3 is not listed without zero invoices";

    auto first = invoice(kMonth, QStringLiteral("1"));
    ASSERT_TRUE(first->DeleteSeikyusyo());
    // The asterisk is an ordinary character in a like pattern and is what pads the stored ID.
    // '1*%' therefore matches recipient 1 and not an ID such as 10.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.K請求管理対象明細 where ＩＤ番号 like '1*%'")), QStringLiteral("0"));
    ASSERT_TRUE(view.LoadSeikyuTaisyosya(*targets, QStringLiteral("1"), QStringLiteral("1")));
    // Only recipient 1 comes back, since the invoice of 2 still holds its charge. The cast below
    // relies on this count, so a mismatch ends the test first.
    ASSERT_EQ(targets->Count(), 1);
    const auto* again = zx::zx_cast<TZUSeikyusyo>(targets->Items(0));
    EXPECT_EQ(again->Riyosya->RiyosyaID_D(), QStringLiteral("1"));
    // Both freed records are summed again: 6000 + 4000.
    EXPECT_EQ(again->Seikyugaku->Number(), 10000);
    EXPECT_EQ(again->Riyosya->RiyosyaKanaName(), QStringLiteral("ヤマダ タロウ"));
}

TEST_P(InvoiceTest, ACopiedInvoiceTakesTheLatestEarlierInvoicesSettings)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    // Changes the stored March invoice directly, so that its values differ from what a new invoice
    // would get by default. If April shows them, they can only have come from this earlier
    // invoice.
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 支払方法 = '2', 連絡事項 = '口座から引き落とします', 個別連絡事項 = '2', "
                            "請求先氏名 = '山田 一郎' where ＩＤ番号 like '1*%'"));
    // April needs a charge of its own. Its 1500 differs from March's 10000, which shows that the
    // settings are copied but the amount is not.
    addCharge(202004, QStringLiteral("1"), 1001, 1, {1500});
    auto april = newInvoice(202004, QStringLiteral("1"));
    TZXDate cash, debit;
    // Both due dates are handed over. The payment method copied from March, '2', decides which one
    // is stored: the debit date is kept and the cash date stays null.
    cash.SetDate(ymd(2020, 4, 28));
    debit.SetDate(ymd(2020, 4, 27));
    ASSERT_TRUE(april->CreateSeikyusyo(cash, debit, QStringLiteral("1"), QStringLiteral("1"), TZXDate()));
    const auto stored = invoice(202004, QStringLiteral("1"));
    EXPECT_EQ(stored->SiharaiHoho->Text(), QStringLiteral("2"));
    EXPECT_EQ(stored->RenrakuJiko->Text(), QStringLiteral("口座から引き落とします"));
    EXPECT_EQ(stored->SeikyusakiName->Text(), QStringLiteral("山田 一郎"));
    EXPECT_TRUE(stored->SiharaiDate->IsNull()) << "a debit invoice has no cash due date";
    EXPECT_EQ(stored->HikiotosiDate->Date(), ymd(2020, 4, 27));
    EXPECT_EQ(stored->Seikyugaku->Number(), 1500);
    EXPECT_EQ(stored->DispSeikyusyoNO->Text(), QStringLiteral("1")) << "numbers start again each month";
}

TEST_P(InvoiceTest, RenumberingFollowsTheHighestIssuedNumberInTheChosenOrder)
{
    // Zero invoices are switched on so that 佐藤, whose charge is 0, has an invoice too. Without it
    // only one unissued invoice would be left, and the two orders could not be told apart.
    setGroup(QStringLiteral("ゼロ円請求書作成"), QStringLiteral("2"));
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("2")));
    // Invoice 2 (鈴木) was issued under number 5; 山田 and 佐藤 are not issued.
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 請求書発行区分 = '2', 請求書ＮＯ = 5 where ＩＤ番号 like '2*%'"));
    // Numbering goes on from the issued 5, so 6 and 7 are given out. The second case starts from
    // the first one's result: it must reuse 6 and 7 instead of going on to 8, so numbers of
    // unissued invoices do not count towards the highest.
    const struct {
        const char* order;
        int yamada;
        int sato;
    } cases[] = {{"1", 7, 6}, {"2", 6, 7}};  // kana: サトウ before ヤマダ; ID: 1 before 3
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TZUSeikyusyoView view;
        view.CSeikyuGroupNO->SetNumber(kGroup);
        view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view.CSeikyuTaisyoTuki->SetIsNull(false);
        ASSERT_TRUE(view.RenumberSeikyusyoNO(QLatin1String(c.order)));
        EXPECT_EQ(invoice(kMonth, QStringLiteral("1"))->DispSeikyusyoNO->Text(), QString::number(c.yamada));
        EXPECT_EQ(invoice(kMonth, QStringLiteral("3"))->DispSeikyusyoNO->Text(), QString::number(c.sato));
        EXPECT_EQ(invoice(kMonth, QStringLiteral("2"))->DispSeikyusyoNO->Text(), QStringLiteral("5")) << "issued: kept";
    }
}

TEST_P(InvoiceTest, TheViewListsTheMonthsInvoicesByIssueStateAndOrder)
{
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    // Gives the two invoices different states, so that each filter below can separate them: 鈴木 is
    // issued and pays by method 2, 山田 is not issued and keeps method 1.
    ASSERT_TRUE(invoice(kMonth, QStringLiteral("2"))->UpdateSeikyusyoHakko(TZXDate(), QStringLiteral("2")));
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 支払方法 = '2' where ＩＤ番号 like '2*%'"));
    // An empty text switches its filter off, so the first two rows return both invoices and differ
    // only in order: "2" sorts by ID, "1" by kana, which puts スズキ before ヤマダ.
    const struct {
        const char* issue;
        const char* order;
        const char* kana;
        const char* method;
        QStringList ids;
    } cases[] = {
        {"", "2", "", "", {QStringLiteral("1"), QStringLiteral("2")}},
        {"", "1", "", "", {QStringLiteral("2"), QStringLiteral("1")}},
        {"1", "2", "", "", {QStringLiteral("1")}},
        {"2", "2", "", "", {QStringLiteral("2")}},
        {"", "2", "スズ", "", {QStringLiteral("2")}},
        {"", "2", "%", "", {}},  // a kana text matches literally
        {"", "2", "", "1", {QStringLiteral("1")}},
        {"", "2", "", "2' or '1' = '1", {}},  // a method is a value, never statement text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.issue) + "/" + c.order);
        TZUSeikyusyoView view;
        view.CSeikyuGroupNO->SetNumber(kGroup);
        view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view.CSeikyuTaisyoTuki->SetIsNull(false);
        view.CHakkoKbn->SetText(QLatin1String(c.issue));
        view.CHyojijun->SetText(QLatin1String(c.order));
        // The kana are multi-byte text and have to be decoded as UTF-8; the other conditions are
        // plain ASCII, for which Latin-1 is enough.
        view.CRiyosyaKana->SetText(QString::fromUtf8(c.kana));
        view.CSiharaiHoho->SetText(QLatin1String(c.method));
        ASSERT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.SeikyusyoList->Count(); ++index)
            ids << view.Seikyusyo(index)->Riyosya->RiyosyaID_D();
        // Comparing whole lists checks the order as well as the members. Rows that match nothing
        // must still load successfully and give an empty list.
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_P(InvoiceTest, EverySaveLeavesTheTablesAsTheyWereWhenAStatementFails)
{
    setGroup(QStringLiteral("ゼロ円請求書作成"), QStringLiteral("2"));
    // The lambda is run again for each statement made to fail, so it builds a fresh invoice every
    // time and carries nothing over from a failed attempt. The returned count is compared with a
    // lower bound, so that a save that reached only a few statements cannot pass.
    const int creation = db::testing::expectAtomic(host.database(), [&] {
        auto fresh = newInvoice(kMonth, QStringLiteral("1"));
        TZXDate cash;
        cash.SetDate(ymd(2020, 3, 28));
        return fresh->CreateSeikyusyo(cash, TZXDate(), QStringLiteral("1"), QStringLiteral("2"), TZXDate());
    });
    EXPECT_GT(creation, 8) << "numbering, the invoice, its lines, the records and the balance";
    // The renumbering and the deletion below need stored invoices to work on.
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("2")));

    const int renumbering = db::testing::expectAtomic(host.database(), [&] {
        TZUSeikyusyoView view;
        view.CSeikyuGroupNO->SetNumber(kGroup);
        view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        view.CSeikyuTaisyoTuki->SetIsNull(false);
        return view.RenumberSeikyusyoNO(QStringLiteral("1"));
    });
    EXPECT_GE(renumbering, 4) << "the lock, the highest number and one update per invoice";

    const int record = db::testing::expectAtomic(host.database(), [&] {
        TZUUnyoKanri month;
        month.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        month.CSeikyuTaisyoTuki->SetIsNull(false);
        month.CSeikyuGroupNO->SetNumber(kGroup);
        month.KakuteiJyokyo->SetText(QStringLiteral("2"));
        return month.SaveToDB();
    });
    EXPECT_GE(record, 4) << "the guard's check, the delete, the insert and the read of the stored version, each failed once";

    // Unlike the objects above, this invoice is loaded once and used for every attempt, so a
    // failed deletion must leave the object fit for another try as well as the tables unchanged.
    const auto suzuki = invoice(kMonth, QStringLiteral("2"));
    const int deletion = db::testing::expectAtomic(host.database(), [&] { return suzuki->DeleteSeikyusyo(); });
    EXPECT_GT(deletion, 4);
}

// Test bodies declared with TEST_P run only through an instantiation. Each test above runs once
// for each engine that testEngines() returns, with engineTestName supplying the name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, InvoiceTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
