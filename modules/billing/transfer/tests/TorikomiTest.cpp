/*
 * Tests how a month's debit run gathers unpaid invoices, saves them as transfer lines and undoes
 * the save, on each engine the suite is instantiated for. The fixture writes invoices by SQL, a
 * run object collects candidates into NewList, and the tests compare that list and the database
 * with short texts. SaveTorikomi turns the candidates into stored lines and moves the invoices'
 * states; CancelTorikomi takes both back. The steps inside a test build on one another, because
 * the same run object and rows are changed and collected again, so an expectation holds only at
 * its place in the order.
 */
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <utility>

namespace transfertest {
namespace {

// Invoices of billing group 1 written straight into the table, as the billing desk leaves them.
class TorikomiTest : public zxtest::OnEngines<TransferWorld> {
protected:
    void SetUp() override
    {
        TransferWorld::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        addContract(QStringLiteral("1"), 1);
        addContract(QStringLiteral("2"), 1);
        addContract(QStringLiteral("3"), 1);
    }
    // Received and state go into the SQL as text: nullptr becomes NULL, received stands unquoted
    // as a number and state is quoted. The id is padded with '*' to the 15 characters stored in
    // ＩＤ番号. The 請求書ＮＯ is number * 10 + id, so invoice 1 of recipient 2 gets 12; the month plays no
    // part in it.
    void addInvoice(int month, const QString& id, int number, int amount, const char* received, const char* state)
    {
        host.run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, 口振処理状態) "
                                "values (%1, 1, '%2', %3, %4, %5, %6, %7)")
                     .arg(month)
                     .arg(id.leftJustified(15, QLatin1Char('*')))
                     .arg(number)
                     .arg(number * 10 + id.toInt())
                     .arg(amount)
                     .arg(QLatin1String(received ? received : "null"))
                     .arg(state ? QStringLiteral("'%1'").arg(QLatin1String(state)) : QStringLiteral("null")));
    }
    // The candidate lines as "id:invoice month/number:kind:amount:account" in list order.
    static QString lines(const TZXList& list)
    {
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i) {
            const auto* line = zx::zx_cast<TZUKofuriMeisai>(list.Items(i));
            texts << QStringLiteral("%1:%2/%3:%4:%5:%6")
                         .arg(line->Riyosya->RiyosyaID_D())
                         .arg(line->SeikyuTaisyoTuki->AsYYYYMM())
                         .arg(line->SeikyuNO->Number())
                         .arg(line->MeisaiKbn->Text())
                         .arg(line->HikiotosiKingaku->Number())
                         .arg(line->RiyosyaKoza->RiyosyaKozaCD->Number());
        }
        return texts.join(QLatin1Char(' '));
    }
    // Gives every invoice as "month/id/number:state", with the padding taken off the id and "-"
    // for a NULL state, so that NULL and '0' stay distinguishable.
    QString states()
    {
        db::Query q(host.database());
        q.setSql(QStringLiteral("select 請求処理対象年月, ＩＤ番号, 請求ＮＯ, nvl(口振処理状態, '-') from RYOKIN.K請求管理 order by 請求処理対象年月, ＩＤ番号, 請求ＮＯ"));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << QStringLiteral("%1/%2/%3:%4").arg(q.field(0).asText(), q.field(1).asText().remove(QLatin1Char('*')), q.field(2).asText(), q.field(3).asText());
        return rows.join(QLatin1Char(' '));
    }
};

// Each collection replaces NewList instead of adding to it, which lets one run object be asked
// again after every change of arguments, contracts or settings.
TEST_P(TorikomiTest, UnpaidInvoicesOfContractedRecipientsBecomeLinesWithTheAmountStillOwed)
{
    addInvoice(kMonth, QStringLiteral("1"), 1, 12000, "5000", nullptr);  // 7,000 still owed
    addInvoice(kMonth, QStringLiteral("2"), 1, 0, nullptr, "0");          // nothing to debit
    addInvoice(kMonth, QStringLiteral("3"), 1, 3000, "0", "1");           // in an unconfirmed run
    addInvoice(201904, QStringLiteral("3"), 0, 2000, nullptr, nullptr);   // the initial receivable
    addInvoice(202002, QStringLiteral("1"), 1, 4000, "0", "3");           // failed in February
    addInvoice(kMonth, QStringLiteral("2"), 2, 1000, "0", "3");           // failed in March itself
    addInvoice(202004, QStringLiteral("1"), 1, 9000, "0", nullptr);       // after the month
    addInvoice(kMonth, QStringLiteral("1"), 2, 800, "800", nullptr);      // paid
    auto r = run(kMonth);
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    // Two of the eight invoices remain. A NULL 領収金額 counts as nothing received, so the initial
    // receivable is owed in full at 2,000; the other line is 12,000 - 5,000 = 7,000. The field
    // after the invoice number is the kind: 2 for the invoice numbered 0, 1 for an ordinary one.
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("3:201904/0:2:2000:1 1:202003/1:1:7000:1"));
    // Index 1 relies on the list order just checked. The line keeps the full invoice amount beside
    // the 7,000 to be debited, and its invoice number "11" is 1 * 10 + 1 from addInvoice.
    const auto* yamada = r->NewMeisai(1);
    EXPECT_EQ(yamada->V_SeikyuKingaku->Number(), 12000);
    EXPECT_EQ(yamada->V_SeikyusyoNO->Text(), QStringLiteral("11"));
    EXPECT_EQ(yamada->Riyosya->RiyosyaName(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(yamada->RiyosyaKoza->KozaNum->Text(), QStringLiteral("12345671"));
    EXPECT_EQ(yamada->RiyosyaKoza->KokyakuNum->Text(), QStringLiteral("C1"));
    EXPECT_EQ(yamada->V_GinkoName->Text(), QStringLiteral("みずほ"));
    EXPECT_EQ(yamada->Juni->Number(), 1);
    EXPECT_EQ(yamada->KekkaCode->Text(), QStringLiteral("0"));

    // Carrying over the failed invoices: of earlier months, and of March only where allowed.
    ASSERT_TRUE(r->CollectSeikyuData(true, true, false, true, false));
    // A failed invoice comes back as kind 3, after the other lines, even though its month is
    // earlier than March.
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("3:201904/0:2:2000:1 1:202003/1:1:7000:1 1:202002/1:3:4000:1"));
    // Just the fifth argument differs from the call before; it lets in the 1,000 yen invoice that
    // failed in March itself.
    ASSERT_TRUE(r->CollectSeikyuData(true, true, false, true, true));
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("3:201904/0:2:2000:1 1:202003/1:1:7000:1 2:202003/2:3:1000:1 1:202002/1:3:4000:1"));

    // The customer number the creditor account asks for.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 連携CD = 77 where ＩＤ番号 like '1%'"));
    for (const auto& [setting, expected] : {std::pair{2, "1"}, std::pair{3, "77"}}) {
        // The setting is changed on the run's own account object and takes effect at the next
        // collection: 2 gives the recipient's id without its padding, 3 the 連携CD. The contract's
        // own number, C1, was used before.
        r->KofuriTorihikiKoza->KokyakuNumSetKbn->SetNumber(setting);
        ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
        EXPECT_EQ(r->NewMeisai(1)->RiyosyaKoza->KokyakuNum->Text(), QLatin1String(expected));
    }

    // A debited invoice not fully paid comes again only where its group posts payments.
    host.run(QStringLiteral("update RYOKIN.K請求管理 set 口振処理状態 = '2' where ＩＤ番号 like '1%' and 請求処理対象年月 = 202003 and 請求ＮＯ = 1"));
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    // State '2' alone does not keep the invoice out while 7,000 is owed. Once 入金処理 is '1' the same
    // invoice is dropped, and the receivable of recipient 3 is left alone.
    EXPECT_EQ(r->NewList->Count(), 2);
    setGroup(QStringLiteral("入金処理"), QStringLiteral("1"));
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("3:201904/0:2:2000:1"));

    // An ended contract, another creditor account, a billing group linked after the month.
    host.run(QStringLiteral("update RYOKIN.M口座振替情報 set 適用終了区分 = '2' where ＩＤ番号 like '3%'"));
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    // Finding nothing is not a failure: the collection returns true and leaves an empty list.
    EXPECT_EQ(r->NewList->Count(), 0);
    // Recipients 1 and 2 still have open contracts and failed invoices here, so the empty list
    // comes from the other creditor account, not from a lack of candidates.
    auto post = run(kMonth, 2);
    ASSERT_TRUE(post->CollectSeikyuData(true, false, false, true, true));
    EXPECT_EQ(post->NewList->Count(), 0);
    // The ended contract is opened again first, so that the empty list below can be due only to
    // the link starting in 202004, after the run's month 202003.
    host.run(QStringLiteral("update RYOKIN.M口座振替情報 set 適用終了区分 = '1'"));
    host.run(QStringLiteral("update RYOKIN.M口座振替請求Ｇ set 管理開始月 = 202004"));
    ASSERT_TRUE(r->CollectSeikyuData(true, false, false, true, true));
    EXPECT_EQ(r->NewList->Count(), 0);
}

// Recipient 1 holds two accounts here, and both belong to the run of the same creditor account.
// With the third argument false each invoice gives one line, on account 1; with it true each gives
// one line per account, so two invoices make four lines.
TEST_P(TorikomiTest, OneAccountPerInvoiceTakesTheFirstRankedAccountOfEachInvoice)
{
    host.run(QStringLiteral("update RYOKIN.M口座振替グループ set 契約口座重複登録区分 = '2'"));
    addContract(QStringLiteral("1"), 2);
    addInvoice(kMonth, QStringLiteral("1"), 1, 5000, nullptr, nullptr);
    addInvoice(202002, QStringLiteral("1"), 1, 3000, nullptr, nullptr);
    auto r = run(kMonth);
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("1:202002/1:1:3000:1 1:202003/1:1:5000:1"));
    ASSERT_TRUE(r->CollectSeikyuData(false, false, true, false, false));
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("1:202002/1:1:3000:1 1:202003/1:1:5000:1 1:202002/1:1:3000:2 1:202003/1:1:5000:2"));
    // The lines are grouped by account first, so index 2 is the earliest invoice on the second
    // account. A candidate carries the post-office numbers in the bank fields; the saved row
    // differs, with 支店コード and 口座番号 NULL and the same values in 通帳記号_口振 and 郵貯口座番号_口振, as
    // TakeInWritesTest checks.
    const auto* post = r->NewMeisai(2);
    EXPECT_EQ(post->RiyosyaKoza->KozaKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(post->RiyosyaKoza->SitenCD->Text(), QStringLiteral("12345")) << "the transfer symbol in the branch field";
    EXPECT_EQ(post->RiyosyaKoza->KozaNum->Text(), QStringLiteral("00000001"));
    EXPECT_EQ(post->RiyosyaKoza->YokinSyumoku->Text(), QStringLiteral("1"));
}

TEST_P(TorikomiTest, TakingInSavesTheLinesAndMarksTheInvoicesAndTheUndoGivesThemBack)
{
    addInvoice(kMonth, QStringLiteral("1"), 1, 12000, "5000", nullptr);
    addInvoice(kMonth, QStringLiteral("2"), 1, 3500, nullptr, nullptr);
    addInvoice(202002, QStringLiteral("3"), 1, 4000, "0", "3");
    // February's run, whose failed line of 佐藤 is confirmed.
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果状態, 振替結果確定区分, 口振進捗状況) "
                            "values (202002, 1, 1, '2', '2', '5')"));
    // This line is what the undo falls back on: without it recipient 3's invoice would have no
    // remaining line to take state '3' from.
    host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, 請求処理対象年月, "
                            "請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 振替結果コード) values (202002, 1, 1, 1, 202002, 1, '3**************', 1, 1, '1')"));
    auto r = run(kMonth);
    // February's run lies before March and does not stand in the way; only later months do.
    EXPECT_TRUE(r->CheckTorikomiAllowed());
    ASSERT_TRUE(r->CollectSeikyuData(true, false, false, true, false));
    ASSERT_EQ(r->NewList->Count(), 3);
    r->T_SinkiCode->SetNumber(2);
    // The same run object serves every attempt, so a save that fails must leave NewList whole for
    // the next one, not just roll back the database.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return r->SaveTorikomi(); });
    EXPECT_GE(failures, 10) << "run, three lines and three invoices' states";
    // After a successful save the lines have moved from the candidates to the run's own list.
    EXPECT_EQ(r->NewList->Count(), 0);
    EXPECT_EQ(r->KofuriMeisaiList->Count(), 3);
    EXPECT_EQ(states(), QStringLiteral("202002/3/1:1 202003/1/1:1 202003/2/1:1"));
    EXPECT_EQ(scalar(QStringLiteral("select 口振進捗状況 || '/' || to_char(振替データ作成日時, 'YYYY') from RYOKIN.F口座振替 where 口座振替処理年月 = 202003")),
              QString::number(QDate::currentDate().year()).prepend(QStringLiteral("2/")));
    // Three lines, the 新規コード 2 set above, SEQNO up to 3, and 7,000 + 3,500 + 4,000 = 14,500.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || min(新規コード) || '/' || max(SEQNO) || '/' || sum(引落金額) from RYOKIN.F口座振替明細 "
                                    "where 口座振替処理年月 = 202003")),
              QStringLiteral("3/2/3/14500"));

    // A new run object reads the lines back from the database, and the undo below works on it
    // rather than on the object that saved them.
    auto stored = run(kMonth);
    ASSERT_EQ(stored->KofuriMeisaiList->Count(), 3);
    // A later month with lines refuses taking in again.
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況) values (202004, 1, 1, '2')"));
    auto february = run(202002);
    EXPECT_FALSE(february->CheckTorikomiAllowed());
    // The refusal has to have left a message before the last one can be read.
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("次月以降にデータが存在します。\r\n次月以降のデータを削除してください"));

    // A filtered run holds only some lines and is not saved.
    stored->CRiyosyaID->SetText(QStringLiteral("1"));
    EXPECT_FALSE(stored->SaveToDB());
    stored->CRiyosyaID->Clear();

    // The undo deletes the run and gives each invoice the state of its latest remaining line.
    const int undo = db::testing::expectAtomic(host.database(), [&] { return stored->CancelTorikomi(); });
    EXPECT_GE(undo, 6);
    // Recipient 3's invoice returns to '3' from February's confirmed failure. The other two have
    // no line left and become '0', not the NULL they started with. April's run, inserted above,
    // does not hold up the undo.
    EXPECT_EQ(states(), QStringLiteral("202002/3/1:3 202003/1/1:0 202003/2/1:0"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.F口座振替明細 where 口座振替処理年月 = 202003")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.F口座振替 where 口座振替処理年月 = 202003")), 0);
    // The run object follows the database: its list is empty and its progress is back at "1".
    EXPECT_EQ(stored->KofuriMeisaiList->Count(), 0);
    EXPECT_EQ(stored->KofuriSincyokuJyokyo->Text(), QStringLiteral("1"));
}

// Here the invoices come from the billing functions instead of plain inserts, so they have the
// charges behind them from which service months can be read.
TEST_P(TorikomiTest, InvoicesOfTheBillingDeskAreTakenWithTheirServiceMonths)
{
    // 山田's charge of resource 1002 was for February's services.
    host.run(QStringLiteral("update RYOKIN.S種類別請求管理 set 提供年月 = 202002 where ＩＤ番号 like '1%' and 社会資源ＣＤ = 1002"));
    ASSERT_TRUE(createInvoices(kMonth, QStringLiteral("1")));
    auto yamada = invoice(kMonth, QStringLiteral("1"));
    ASSERT_TRUE(pay(*yamada, 2000, billingtest::ymd(2020, 3, 25)));
    auto r = run(kMonth);
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    EXPECT_EQ(lines(*r->NewList), QStringLiteral("2:202003/1:1:3500:1 1:202003/1:1:8000:1")) << "佐藤's invoice of 0 yen is left out";
    EXPECT_TRUE(r->NewMeisai(1)->V_TeikyoTuki.isEmpty()) << "the service months are read only where the system shows them";
    // The kind is read at collection time from the context shared with the host, so the list is
    // collected again after the change, and the value is put back at the end of the test.
    host.context().inSystemKind = 1;
    ASSERT_TRUE(r->CollectSeikyuData(false, false, false, true, false));
    // Moving one charge to February gives this invoice two service months, listed in ascending
    // order as first days of the month; recipient 2's invoice has March alone.
    EXPECT_EQ(r->NewMeisai(1)->V_TeikyoTuki.join(QLatin1Char(',')), QStringLiteral("2020/02/01,2020/03/01"));
    EXPECT_EQ(r->NewMeisai(0)->V_TeikyoTuki.join(QLatin1Char(',')), QStringLiteral("2020/03/01"));
    // A server whose OracleVersion setting is "1" cannot list them.
    TTessivaneAppEx menu;
    menu.SystemCtrl()->ServerInfo()->OracleVersion()->SetText(QStringLiteral("1"));
    // clMenu now points at a local object. The result is kept in a variable and the old pointer
    // restored before the ASSERT, because a failing ASSERT returns at once and would leave the
    // context pointing at a destroyed menu.
    TTessivaneAppEx* const hostMenu = std::exchange(host.context().clMenu, &menu);
    const bool collected = r->CollectSeikyuData(false, false, false, true, false);
    host.context().clMenu = hostMenu;
    ASSERT_TRUE(collected);
    // The months stay empty although inSystemKind is still 1, and the collection itself succeeds
    // all the same.
    EXPECT_TRUE(r->NewMeisai(1)->V_TeikyoTuki.isEmpty());
    host.context().inSystemKind = 0;
}

INSTANTIATE_TEST_SUITE_P(Engines, TorikomiTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
