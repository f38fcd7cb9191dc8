// Confirming a run's results and posting its debits as payments, with their undos.

#include "modules/billing/transfer/TransferConfirm.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace accounttransfer;
using namespace transfertest;
using ui::MessageAnswer;

// The fixture's run with its results read: 山田's 10,000 yen debited on 27 March, 鈴木's
// 3,500 failed with code "1".
class ConfirmTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        if (IsSkipped())
            return;
        setRun(kCreditor, QStringLiteral("口振進捗状況"), QStringLiteral("'4'"));
        setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));
        setLines(kCreditor, QStringLiteral("振替結果コード"), QStringLiteral("decode(SEQNO, 1, '0', '1')"));
        setLines(kCreditor, QStringLiteral("振替日"),
                 QStringLiteral("decode(SEQNO, 1, to_date('2020/03/27', 'yyyy/mm/dd'), null)"));
    }

    // Each command on a freshly loaded run, with the answers to its questions (a load that
    // fails under an injected fault fails the command).
    bool confirm(std::initializer_list<MessageAnswer> answers = {MessageAnswer::Yes})
    {
        host.messages().clear();
        host.messages().queueAnswers(answers);
        const auto loaded = tryRun();
        return loaded && TransferConfirm::Confirm(*loaded);
    }
    bool unconfirm()
    {
        host.messages().clear();
        host.messages().queueAnswer(MessageAnswer::Yes);
        const auto loaded = tryRun();
        return loaded && TransferConfirm::Unconfirm(*loaded);
    }

    std::unique_ptr<TZUKofuriGroup> group()
    {
        auto loaded = std::make_unique<TZUKofuriGroup>();
        loaded->KofuriGroupNO->SetNumber(kTransferGroup);
        return loaded->LoadFromDB() ? std::move(loaded) : nullptr;
    }
    bool post(std::initializer_list<MessageAnswer> answers = {}, int month = billingtest::kMonth)
    {
        host.messages().clear();
        host.messages().queueAnswers(answers);
        TZXDate paymentMonth;
        paymentMonth.SetAsYYYYMM(month);
        paymentMonth.SetIsNull(false);
        const auto transferGroup = group();
        const auto loaded = tryRun();
        return transferGroup && loaded && TransferPayment(*transferGroup).Post(*loaded, paymentMonth);
    }
    bool undoPosting(std::initializer_list<MessageAnswer> answers = {MessageAnswer::Yes})
    {
        host.messages().clear();
        host.messages().queueAnswers(answers);
        const auto transferGroup = group();
        const auto loaded = tryRun();
        return transferGroup && loaded && TransferPayment(*transferGroup).Undo(*loaded);
    }

    // Payments of the recipient: amount and creation kind, in number order.
    QString payments(const QString& id)
    {
        return host.scalar(QStringLiteral("select listagg(入金額 || ':' || nvl(口振作成区分, '-') || ':' || nvl(to_char(口振処理年月), '-'), ',') "
                                          "within group (order by 入金ＮＯ) from RYOKIN.N入金管理 where ＩＤ番号 = '%1'")
                               .arg(storedId(id)));
    }

    QString lastMessage() { return host.messages().lastMessage().text; }
};

TEST_P(ConfirmTest, ConfirmingGivesTheInvoicesTheirTransferStatesAndUndoTakesThemBack)
{
    ASSERT_TRUE(confirm());
    EXPECT_EQ(lastMessage(), QStringLiteral("振替結果を確定済の状態にしますがよろしいですか？"));
    EXPECT_EQ(runColumn(QStringLiteral("振替結果確定区分")), QStringLiteral("2"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("5"));
    const QString state = QStringLiteral("口振処理状態 || ':' || nvl(口振結果コード, '-') || ':' || nvl(to_char(口振処理年月), '-') "
                                         "|| ':' || nvl(to_char(口座振替グループＮＯ), '-')");
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), state), QStringLiteral("2:0:202003:7"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("2"), state), QStringLiteral("3:1:202003:7"));

    ASSERT_TRUE(unconfirm());
    EXPECT_EQ(lastMessage(), QStringLiteral("振替結果を未確定の状態にしますがよろしいですか？"));
    EXPECT_EQ(runColumn(QStringLiteral("振替結果確定区分")), QStringLiteral("1"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("4"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), state), QStringLiteral("1:-:-:-"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("2"), state), QStringLiteral("1:-:-:-"));
}

TEST_P(ConfirmTest, ConfirmationIsRefusedWhereThePartSaysSo)
{
    const QStringList before = db::testing::databaseSnapshot(host.database());
    // No is an answer too: nothing changes.
    EXPECT_FALSE(confirm({MessageAnswer::No}));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);

    setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'1'"));
    EXPECT_FALSE(confirm({}));
    EXPECT_EQ(lastMessage(), QStringLiteral("振替結果入力状態がオフです。\r\n振替結果を設定してください"));
    setRun(kCreditor, QStringLiteral("振替結果状態"), QStringLiteral("'2'"));

    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果状態, 振替結果確定区分, "
                            "口振進捗状況) values (202002, 7, 1, '1', '1', '2')"));
    EXPECT_FALSE(confirm({}));
    EXPECT_EQ(lastMessage(), QStringLiteral("前月以前に振替結果未確定が存在します。\r\n前月以前でデータ作成済みの場合は確定してください"));
    host.run(QStringLiteral("delete from RYOKIN.F口座振替 where 口座振替処理年月 = 202002"));

    ASSERT_TRUE(confirm());
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果状態, 振替結果確定区分, "
                            "口振進捗状況) values (202004, 7, 1, '1', '1', '2')"));
    EXPECT_FALSE(unconfirm());
    EXPECT_EQ(lastMessage(), QStringLiteral("次月以降にデータが存在します。\r\n次月以降のデータを削除してください"));

    // Payments posted: neither confirm nor undo does anything.
    host.run(QStringLiteral("delete from RYOKIN.F口座振替 where 口座振替処理年月 = 202004"));
    setRun(kCreditor, QStringLiteral("口振進捗状況"), QStringLiteral("'6'"));
    EXPECT_FALSE(unconfirm());
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(ConfirmTest, PostingAsksWhenTheInvoiceWasPaidMeanwhileAndPostsTheUnpaidAmount)
{
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(pay(*invoice(billingtest::kMonth, QStringLiteral("1")), 2000, billingtest::ymd(2020, 3, 20)));
    ASSERT_TRUE(post({MessageAnswer::Yes}));
    EXPECT_EQ(host.messages().messages().back().buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(lastMessage(),
              QStringLiteral("当該利用者の入金処理は引落金額が未収額を超えているため行えません\r\n下記処理方法を選択してください\r\n\r\n"
                             "<対象データ>\r\n  【利用者名】    山田 太郎\r\n  【請求書ＮＯ】  1\r\n"
                             "  【請求額】        10,000円\r\n  【未収額】         8,000円\r\n  【引落額】        10,000円\r\n\r\n"
                             "<処理方法>\r\n  【はい】・・・・・・・当該利用者の未収額分の入金処理を行います\r\n"
                             "  【いいえ】・・・・・・当該利用者の入金処理は行わず次の利用者へ処理を進めます\r\n"
                             "  【キャンセル】・・・すべての入金処理をキャンセルします"));
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("2000:1:-,8000:2:202003"));
    // The failed debit of 鈴木 posts nothing.
    EXPECT_EQ(payments(QStringLiteral("2")), QString());
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("6"));
    EXPECT_EQ(runColumn(QStringLiteral("入金処理年月")), QStringLiteral("202003"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), QStringLiteral("領収金額")), QStringLiteral("10000"));

    // The undo deletes only the payment of this run.
    ASSERT_TRUE(undoPosting());
    EXPECT_EQ(lastMessage(), QStringLiteral("入金の取消処理を行いますがよろしいですか？\r\n\r\n※対象の入金情報は削除されます"));
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("2000:1:-"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("5"));
    EXPECT_EQ(runColumn(QStringLiteral("入金処理年月")), QStringLiteral("-"));
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), QStringLiteral("領収金額")), QStringLiteral("2000"));
}

TEST_P(ConfirmTest, AFullyPaidInvoiceIsSkippedOnYesAndNoRollsTheWholePassBack)
{
    setLines(kCreditor, QStringLiteral("振替結果コード"), QStringLiteral("'0'"));
    setLines(kCreditor, QStringLiteral("振替日"), QStringLiteral("to_date('2020/03/27', 'yyyy/mm/dd')"));
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(pay(*invoice(billingtest::kMonth, QStringLiteral("1")), 10000, billingtest::ymd(2020, 3, 20)));
    // 鈴木 comes first by kana and is posted before 山田's question.
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(post({MessageAnswer::No}));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("当該利用者の入金処理は全額入金済みのため行えません\r\n")));
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("  【いいえ】・・・・・・すべての入金処理をキャンセルします")));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);

    ASSERT_TRUE(post({MessageAnswer::Yes}));
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("10000:1:-"));
    EXPECT_EQ(payments(QStringLiteral("2")), QStringLiteral("3500:2:202003"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("6"));
}

// An invoice paid beyond its amount meanwhile owes nothing: its debit is not posted, and
// never as a negative payment. 山田's invoice of 10,000 yen took a cash payment of 12,000:
// unpaid 10,000 - 12,000 = -2,000, which is "fully paid"; Yes passes on to 鈴木.
TEST_P(ConfirmTest, AnInvoicePaidBeyondItsAmountIsTreatedAsFullyPaid)
{
    setLines(kCreditor, QStringLiteral("振替結果コード"), QStringLiteral("'0'"));
    setLines(kCreditor, QStringLiteral("振替日"), QStringLiteral("to_date('2020/03/27', 'yyyy/mm/dd')"));
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(pay(*invoice(billingtest::kMonth, QStringLiteral("1")), 12000, billingtest::ymd(2020, 3, 20)));
    ASSERT_TRUE(post({MessageAnswer::Yes}));
    EXPECT_EQ(host.messages().messages().back().buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("当該利用者の入金処理は全額入金済みのため行えません\r\n")));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("  【未収額】        -2,000円\r\n")));
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("12000:1:-"));
    EXPECT_EQ(payments(QStringLiteral("2")), QStringLiteral("3500:2:202003"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("6"));
}

// A run whose payments are posted already (by another workstation, or on a screen not read
// again) posts none a second time, and a run whose posting was undone has nothing to undo.
// 山田's debit of 4,000 leaves 6,000 of his 10,000 yen unpaid, so no question would stop a
// second 4,000.
TEST_P(ConfirmTest, PaymentsArePostedOnceAndUndoneOnce)
{
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 引落金額 = 4000 where SEQNO = 1"));
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(post());
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("4000:2:202003"));
    EXPECT_FALSE(post());
    EXPECT_EQ(lastMessage(), QStringLiteral("未入金のデータはありません"));
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("4000:2:202003"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("6"));

    ASSERT_TRUE(undoPosting());
    EXPECT_EQ(payments(QStringLiteral("1")), QString());
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(undoPosting());
    EXPECT_EQ(lastMessage(), QStringLiteral("入金取消対象のデータはありません"));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

TEST_P(ConfirmTest, BillingGroupsNotPostingFromTheTransferGetNoPayment)
{
    ASSERT_TRUE(confirm());
    setGroup(QStringLiteral("入金処理"), QStringLiteral("1"));
    EXPECT_FALSE(post());
    EXPECT_EQ(lastMessage(), QStringLiteral("未入金のデータはありません"));
    EXPECT_EQ(payments(QStringLiteral("1")), QString());
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("5"));
}

TEST_P(ConfirmTest, AClosedBillingMonthRefusesPostingAndItsUndo)
{
    ASSERT_TRUE(confirm());
    host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (202004, 1, '2')"));
    const QString refusal = QStringLiteral("下記請求グループの締め対象月が確定済みのため\r\n処理を実行できません。\r\n"
                                           "確定を解除してから処理を行ってください。\r\n\r\n【締め対象月】  令和2年4月\r\n\r\n"
                                           "【請求グループ】\r\n ・本館");
    EXPECT_FALSE(post({}, 202004));
    EXPECT_EQ(lastMessage(), refusal);
    ASSERT_TRUE(post({}, billingtest::kMonth));
    host.run(QStringLiteral("update RYOKIN.F口座振替 set 入金処理年月 = 202004"));
    EXPECT_FALSE(undoPosting({}));
    EXPECT_EQ(lastMessage(), refusal);
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("10000:2:202003"));
}

TEST_P(ConfirmTest, APaymentIsFiledUnderThePaymentMonthChosenNotTheInvoicesMonth)
{
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(post({}, 202004));
    const QString id = storedId(QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(請求処理対象年月 || ':' || 入金額, ',') within group (order by 入金ＮＯ) "
                                         "from RYOKIN.N入金管理 where ＩＤ番号 = '%1'").arg(id)),
              QStringLiteral("202004:10000"));
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(請求処理対象年月 || '>' || 入金請求対象年月, ',') within group (order by 入金ＮＯ) "
                                         "from RYOKIN.N入金管理請求書別 where ＩＤ番号 = '%1'").arg(id)),
              QStringLiteral("202004>202003"));
    // The spread over the invoice's charge lines, each filed the same way.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || sum(decode(請求処理対象年月 || '>' || 入金請求対象年月, '202004>202003', 1, 0)) "
                                         "from RYOKIN.N入金管理明細 where ＩＤ番号 = '%1'").arg(id)),
              QStringLiteral("2/2"));
    // The March invoice shows the April payment, and the run the month it was posted in.
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), QStringLiteral("領収金額")), QStringLiteral("10000"));
    EXPECT_EQ(runColumn(QStringLiteral("入金処理年月")), QStringLiteral("202004"));

    // The undo finds the payment in the month it was filed under.
    ASSERT_TRUE(undoPosting());
    EXPECT_EQ(payments(QStringLiteral("1")), QString());
    EXPECT_EQ(invoiceColumn(QStringLiteral("1"), QStringLiteral("領収金額")), QStringLiteral("0"));
}

TEST_P(ConfirmTest, AClosedInvoiceMonthTakesNoPaymentOfAnOpenPaymentMonth)
{
    ASSERT_TRUE(confirm());
    host.run(QStringLiteral("insert into RYOKIN.U運用管理 (請求処理対象年月, 請求管理グループＮＯ, 確定状況) values (202003, 1, '2')"));
    // The closed March refuses a payment month of March ...
    EXPECT_FALSE(post({}, billingtest::kMonth));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("下記請求グループの締め対象月が確定済みのため")));
    // ... and a payment of the open April never lands in it.
    ASSERT_TRUE(post({}, 202004));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.N入金管理 where 請求処理対象年月 = 202003")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.N入金管理請求書別 where 請求処理対象年月 = 202003")),
              QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from RYOKIN.N入金管理 where 請求処理対象年月 = 202004")), QStringLiteral("1"));
}

TEST_P(ConfirmTest, AFailureAtAnyStatementLeavesEveryTableAsBefore)
{
    // Each command ends with its run that reached no fault: confirmed, unconfirmed, ...
    const int confirming = db::testing::expectAtomic(host.database(), [&] { return confirm(); });
    EXPECT_GE(confirming, 3);
    const int unconfirming = db::testing::expectAtomic(host.database(), [&] { return unconfirm(); });
    EXPECT_GE(unconfirming, 3);
    ASSERT_TRUE(confirm());
    const int posting = db::testing::expectAtomic(host.database(), [&] { return post(); });
    EXPECT_GE(posting, 3);
    EXPECT_EQ(payments(QStringLiteral("1")), QStringLiteral("10000:2:202003"));
    const int undoing = db::testing::expectAtomic(host.database(), [&] { return undoPosting(); });
    EXPECT_GE(undoing, 3);
    EXPECT_EQ(payments(QStringLiteral("1")), QString());
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ConfirmTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
