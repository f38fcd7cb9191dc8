#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "modules/billing/engine/ZUSeikyusyo.h"

#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace transfertest {
namespace {

// What the taking in and its undo write, column by column: the run's lines, written
// together, against rows worked out from the recipients' accounts; the invoices' transfer
// states, refreshed together, against what each invoice's own refresh gives in the same
// database.
//
// The invoices of billing group 1 and the runs around March's run of creditor account 1:
//   A 山田 202003/1  12,000 (5,000 received), no line before
//   B 鈴木 202003/1   3,500, no line before
//   C 佐藤 202002/1   4,000, failed in February's confirmed run (carried over)
//   D 山田 202002/2   2,000, failed in February, then debited by April's confirmed run of
//                            account 2 (second debit): its latest line is April's, not March's
//   E 鈴木 202002/2   1,500, failed in February; lines in April's runs of both accounts, one
//                            confirmed "0", the other not: its latest lines disagree
//   F 佐藤 202002/2   2,500, failed in February; a line of May whose run row is gone
class TakeInWritesTest : public zxtest::OnEngines<TransferWorld> {
protected:
    void SetUp() override
    {
        TransferWorld::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("update RYOKIN.M口座振替グループ set 契約口座重複登録区分 = '2'"));
        for (const char* id : {"1", "2", "3"})
            addContract(QString::fromLatin1(id), 1);
        addContract(QStringLiteral("1"), 2);  // 山田's post-office account: two lines an invoice
        addInvoice(202003, "1", 1, 12000, "5000", nullptr);
        addInvoice(202003, "2", 1, 3500, nullptr, nullptr);
        addInvoice(202002, "3", 1, 4000, "0", "3");
        addInvoice(202002, "1", 2, 2000, "0", "3");
        addInvoice(202002, "2", 2, 1500, "0", "3");
        addInvoice(202002, "3", 2, 2500, "0", "3");
        // February's confirmed run: C, D, E and F failed.
        addRun(202002, 1, "2", nullptr);
        for (const auto& [id, number] : {std::pair{"3", 1}, std::pair{"1", 2}, std::pair{"2", 2}, std::pair{"3", 2}})
            addLine(202002, 1, id, 202002, number, "1", nullptr);
        // April: account 2 confirmed with a second debit that took D and E; account 1 not
        // confirmed, holding E again.
        addRun(202004, 2, "2", "2");
        addLine(202004, 2, "1", 202002, 2, "1", "0");
        addLine(202004, 2, "2", 202002, 2, "1", "0");
        addRun(202004, 1, "1", nullptr);
        addLine(202004, 1, "2", 202002, 2, "0", nullptr);
        // May: F's line without its run.
        addLine(202005, 1, "3", 202002, 2, "0", nullptr);
    }

    void addInvoice(int month, const char* id, int number, int amount, const char* received, const char* state)
    {
        host.run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書ＮＯ, 請求額, 領収金額, "
                                "口振処理状態) values (%1, 1, '%2', %3, %4, %5, %6, %7)")
                     .arg(month)
                     .arg(stored(id))
                     .arg(number)
                     .arg(month % 100 * 100 + number * 10 + QString::fromLatin1(id).toInt())
                     .arg(amount)
                     .arg(QLatin1String(received ? received : "null"))
                     .arg(state ? QStringLiteral("'%1'").arg(QLatin1String(state)) : QStringLiteral("null")));
    }
    // A run with its confirmation (振替結果確定区分) and the state of its second debit.
    void addRun(int month, int account, const char* confirmed, const char* second)
    {
        host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 振替結果状態, 振替結果確定区分, "
                                "振替結果状態２, 口振進捗状況) values (%1, 1, %2, '2', '%3', %4, '5')")
                     .arg(month)
                     .arg(account)
                     .arg(QLatin1String(confirmed))
                     .arg(second ? QStringLiteral("'%1'").arg(QLatin1String(second)) : QStringLiteral("null")));
    }
    void addLine(int month, int account, const char* id, int invoiceMonth, int number, const char* code, const char* code2)
    {
        host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                                "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO, 振替結果コード, 振替結果コード２) "
                                "values (%1, 1, 1, %2, %3, %4, '%5', 1, %6, '%7', %8)")
                     .arg(month)
                     .arg(account)
                     .arg(invoiceMonth)
                     .arg(number)
                     .arg(stored(id))
                     .arg(++m_seq)
                     .arg(QLatin1String(code))
                     .arg(code2 ? QStringLiteral("'%1'").arg(QLatin1String(code2)) : QStringLiteral("null")));
    }
    static QString stored(const char* id) { return QString::fromLatin1(id).leftJustified(15, QLatin1Char('*')); }

    // Every column of every row the select gives, "name=value" joined by "|", NULL as "∅".
    QStringList rows(const QString& sql)
    {
        db::Query q(host.database());
        q.setSql(sql);
        q.open();
        QStringList result;
        const QStringList names = q.fieldNames();
        for (; !q.eof(); q.next()) {
            QStringList cells;
            for (int index = 0; index < names.size(); ++index)
                cells << names[index] + QLatin1Char('=') + (q.field(index).isNull() ? QStringLiteral("∅") : q.field(index).asText());
            result << cells.join(QLatin1Char('|'));
        }
        return result;
    }
    QStringList invoiceRows()
    {
        return rows(QStringLiteral("select * from RYOKIN.K請求管理 order by 請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ"));
    }
    // The transfer states only, "month/id/number:state/code/month/group" with "-" for NULL.
    QString states()
    {
        QStringList texts;
        for (const QString& row : rows(QStringLiteral("select 請求処理対象年月 M, ＩＤ番号 I, 請求ＮＯ N, 口振処理状態 S, 口振結果コード C, "
                                                       "口振処理年月 T, 口座振替グループＮＯ K from RYOKIN.K請求管理 "
                                                       "order by 請求処理対象年月, ＩＤ番号, 請求ＮＯ"))) {
            QStringList values;
            for (const QString& cell : row.split(QLatin1Char('|')))
                values << cell.section(QLatin1Char('='), 1).replace(QStringLiteral("∅"), QStringLiteral("-")).remove(QLatin1Char('*'));
            texts << QStringLiteral("%1/%2/%3:%4/%5/%6/%7").arg(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
        }
        return texts.join(QLatin1Char(' '));
    }
    // The invoices' states as each invoice's own refresh gives them in the database as it
    // stands, after every state column is spoilt.
    QStringList statesEachOnItsOwn()
    {
        host.run(QStringLiteral("update RYOKIN.K請求管理 set 口振処理状態 = '9', 口振結果コード = 'X', 口振処理年月 = 999999, 口座振替グループＮＯ = 99"));
        for (const auto& [month, id, number] : {std::tuple{202003, "1", 1}, std::tuple{202003, "2", 1}, std::tuple{202002, "3", 1},
                                                std::tuple{202002, "1", 2}, std::tuple{202002, "2", 2}, std::tuple{202002, "3", 2}}) {
            TZUSeikyusyo invoice;
            setYYYYMM(*invoice.SeikyuTaisyoTuki, month);
            invoice.SeikyuGroupNO->SetNumber(1);
            invoice.Riyosya->SetRiyosyaID(stored(id));
            invoice.SeikyuNO->SetNumber(number);
            EXPECT_TRUE(invoice.UpdateKofuriJyotai());
        }
        return invoiceRows();
    }
    static void setYYYYMM(TZXDate& date, int month)
    {
        date.SetAsYYYYMM(month);
        date.SetIsNull(false);
    }

    int m_seq = 0;
};

TEST_P(TakeInWritesTest, TheLinesAreWrittenColumnByColumnAndEveryInvoiceGetsTheStateOfItsOwnRefresh)
{
    auto r = run(kMonth);
    // Every account: 山田's A and D twice (bank and post office), B, C, E and F once each.
    ASSERT_TRUE(r->CollectSeikyuData(true, false, true, true, false));
    ASSERT_EQ(r->NewList->Count(), 8);
    r->T_SinkiCode->SetNumber(2);
    const int failures = db::testing::expectAtomic(host.database(), [&] { return r->SaveTorikomi(); });
    EXPECT_GE(failures, 5) << "the run, its lines and the invoices' states, each statement tried";

    // 山田's invoice A on both accounts, worked from the accounts of the fixture: the bank
    // account writes its branch, number and kind; the post-office account its symbols and
    // numbers only. 7,000 is what is still owed of 12,000.
    const QString common = QStringLiteral(
        "口座振替処理年月=202003|口座振替グループＮＯ=1|請求管理グループＮＯ=1|取引先口座ＣＤ=1|請求処理対象年月=202003|請求ＮＯ=1|"
        "ＩＤ番号=1**************|");
    const QString tail = QStringLiteral("振替日=∅|媒体行番号=∅|振替結果コード２=∅|振替日２=∅|媒体行番号２=∅");
    const QStringList yamada = rows(QStringLiteral("select * from RYOKIN.F口座振替明細 where 口座振替処理年月 = 202003 "
                                                   "and ＩＤ番号 like '1%' and 請求処理対象年月 = 202003 order by 利用者口座ＣＤ"));
    ASSERT_EQ(yamada.size(), 2);
    const auto seqOf = [](const QString& row) { return row.section(QStringLiteral("SEQNO="), 1).section(QLatin1Char('|'), 0, 0); };
    EXPECT_EQ(yamada[0], common + QStringLiteral("利用者口座ＣＤ=1|SEQNO=%1|明細区分=1|引落金額=7000|新規コード=2|振替結果コード=0|摘要=∅|"
                                                 "順位=1|口座区分=1|銀行コード=0001|支店コード=001|口座番号=12345671|預金種目=1|通帳記号=∅|"
                                                 "郵貯口座番号=∅|通帳記号_口振=∅|郵貯口座番号_口振=∅|口座名義人=ﾔﾏﾀﾞ ﾀﾛｳ|顧客番号=C1|")
                                      .arg(seqOf(yamada[0])) +
                             tail);
    EXPECT_EQ(yamada[1], common + QStringLiteral("利用者口座ＣＤ=2|SEQNO=%1|明細区分=1|引落金額=7000|新規コード=2|振替結果コード=0|摘要=∅|"
                                                 "順位=2|口座区分=2|銀行コード=9900|支店コード=∅|口座番号=∅|預金種目=∅|通帳記号=12340|"
                                                 "郵貯口座番号=00000001|通帳記号_口振=12345|郵貯口座番号_口振=00000001|口座名義人=ﾔﾏﾀﾞ ﾀﾛｳ|"
                                                 "顧客番号=P1|")
                                      .arg(seqOf(yamada[1])) +
                             tail);
    // The lines are numbered 1 to 8 in the run's order, each amount what is owed.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || min(SEQNO) || '/' || max(SEQNO) || '/' || sum(引落金額) || '/' || "
                                    "count(distinct 明細区分) from RYOKIN.F口座振替明細 where 口座振替処理年月 = 202003")),
              QStringLiteral("8/1/8/29500/2"));  // 7,000 and 2,000 twice + 3,500 + 4,000 + 1,500 + 2,500

    // A, B and C are March's, unconfirmed; D was debited in April's second debit; E's April
    // lines disagree; F's latest line has no run.
    const QString taken = states();
    EXPECT_TRUE(taken.startsWith(QStringLiteral("202002/1/2:2/0/202004/1 202002/2/2:")));
    EXPECT_TRUE(taken.endsWith(QStringLiteral(" 202002/3/1:1/-/-/- 202002/3/2:0/-/-/- 202003/1/1:1/-/-/- 202003/2/1:1/-/-/-")));
    const QStringList together = invoiceRows();
    EXPECT_EQ(statesEachOnItsOwn(), together);

    // The undo: each invoice as its lines stand without March's run.
    auto stored = run(kMonth);
    ASSERT_EQ(stored->KofuriMeisaiList->Count(), 8);
    const int undo = db::testing::expectAtomic(host.database(), [&] { return stored->CancelTorikomi(); });
    EXPECT_GE(undo, 4);
    const QString undone = states();
    EXPECT_TRUE(undone.startsWith(QStringLiteral("202002/1/2:2/0/202004/1 202002/2/2:")));
    EXPECT_TRUE(undone.endsWith(QStringLiteral(" 202002/3/1:3/1/202002/1 202002/3/2:0/-/-/- 202003/1/1:0/-/-/- 202003/2/1:0/-/-/-")));
    const QStringList afterUndo = invoiceRows();
    EXPECT_EQ(statesEachOnItsOwn(), afterUndo);
}

INSTANTIATE_TEST_SUITE_P(Engines, TakeInWritesTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
