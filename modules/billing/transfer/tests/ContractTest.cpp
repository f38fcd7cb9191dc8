/*
 * Saves, checks, deletes and lists transfer contracts, and compares the outcome with the rows left
 * in RYOKIN.M口座振替情報. The tests put contracts in place with addContract, build the record under
 * test in memory with contract(), and read the table back through stored(), which uses plain SQL
 * so that the result does not rest on the record classes' own loading. Failures injected into the
 * database show that a save or delete is done whole or not at all, and that a failed read is told
 * apart from a contract that is not there.
 */
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZUKofuriInfo.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace transfertest {
namespace {

class ContractTest : public zxtest::OnEngines<TransferWorld> {
protected:
    // A contract of the recipient's account with the creditor account from the month, not saved.
    static std::unique_ptr<TZUKofuriInfoRiyosya> contract(const QString& id, int koza, int torihikiKoza, int from, bool ended = false)
    {
        // The recipient's account comes before the creditor's in the arguments, while stored()
        // prints the creditor's first: contract(id, 2, 3, 202004) would be stored as
        // 3/2/202004/1/-.
        auto info = std::make_unique<TZUKofuriInfoRiyosya>();
        info->KofuriGroupNO->SetNumber(kKofuriGroup);
        info->TorihikiKozaCD->SetNumber(torihikiKoza);
        info->Riyosya->SetRiyosyaID(id);
        info->RiyosyaKoza->RiyosyaKozaCD->SetNumber(koza);
        info->TekiyoKikan->FrDate()->SetAsYYYYMM(from);
        info->TekiyoKikan->FrDate()->SetIsNull(false);
        info->TekiyoEndKbn->SetValue(ended);
        // An ended contract gets the fixed end month 202012. A live one leaves the end date alone,
        // which stored() shows as "-".
        if (ended) {
            info->TekiyoKikan->ToDate()->SetAsYYYYMM(202012);
            info->TekiyoKikan->ToDate()->SetIsNull(false);
        }
        return info;
    }
    // The contracts as "account/recipient account/start/end kind/end month" in key order.
    QString stored()
    {
        db::Query q(host.database());
        // The id is in the sort order but not in the columns, so contracts of several recipients
        // appear in id order without saying whose they are. End kind 1 is a live contract and 2 an
        // ended one.
        q.setSql(QStringLiteral("select 取引先口座ＣＤ, 利用者口座ＣＤ, 適用開始年月, 適用終了区分, 適用終了年月 from RYOKIN.M口座振替情報 "
                                "order by ＩＤ番号, 取引先口座ＣＤ, 利用者口座ＣＤ, 適用開始年月"));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QStringList columns;
            // Five is the number of columns in the select above, and the two must change together.
            for (int i = 0; i < 5; ++i)
                columns << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asText());
            rows << columns.join(QLatin1Char('/'));
        }
        return rows.join(QLatin1Char(' '));
    }
};

TEST_P(ContractTest, OneLiveContractPerRecipientUnlessTheGroupAllowsMore)
{
    // In the first case the older contract turns from end kind 1 to 2 but gets no end month, hence
    // 1/1/201904/2/-. The other two cases leave it live, once because of the group's setting and
    // once because the new contract is itself ended.
    const struct {
        const char* name;
        const char* duplicates;  // 契約口座重複登録区分
        bool ended;              // of the new contract
        QString after;
    } cases[] = {
        {"a new live contract ends the older one", "1", false, QStringLiteral("1/1/201904/2/- 2/2/202004/1/-")},
        {"the group allows more", "2", false, QStringLiteral("1/1/201904/1/- 2/2/202004/1/-")},
        {"an ended contract leaves the others", "1", true, QStringLiteral("1/1/201904/1/- 2/2/202004/2/202012")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts by removing the contracts of the one
        // before.
        host.run(QStringLiteral("delete from RYOKIN.M口座振替情報"));
        host.run(QStringLiteral("update RYOKIN.M口座振替グループ set 契約口座重複登録区分 = '%1'").arg(QLatin1String(c.duplicates)));
        addContract(QStringLiteral("1"), 1, 1);
        auto info = contract(QStringLiteral("1"), 2, 2, 202004, c.ended);
        ASSERT_TRUE(info->SaveToDB());
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(info->ExistsInfo(), std::optional<bool>(true));
    }
    // A save is one transaction: a failure leaves the ended contract as it was.
    host.run(QStringLiteral("update RYOKIN.M口座振替グループ set 契約口座重複登録区分 = '1'"));
    // The third case left 1/1 live and 2/2 ended. This record has the key of the live one, so
    // saving it replaces that row with an equal one, and 2/2 is ended already. The expected text
    // is therefore the third case's.
    auto again = contract(QStringLiteral("1"), 1, 1, 201904);
    const int failures = db::testing::expectAtomic(host.database(), [&] { return again->SaveToDB(); });
    EXPECT_EQ(failures, 4) << "delete, read the group, end the others, insert";
    EXPECT_EQ(stored(), QStringLiteral("1/1/201904/1/- 2/2/202004/2/202012"));
}

TEST_P(ContractTest, AContractWhoseAccountHasTransferLinesIsKept)
{
    // Recipient 1 gets the transfer line below, recipient 2 has the same creditor account without
    // a line, and recipient 3 belongs to creditor account 2.
    addContract(QStringLiteral("1"), 1, 1);
    addContract(QStringLiteral("2"), 1, 1);
    addContract(QStringLiteral("3"), 1, 2);
    // Plain SQL must give the id filled up as the column holds it, while SetRiyosyaID takes the
    // short "1".
    host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                            "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO) values (202003, 1, 1, 1, 202003, 1, '1**************', 1, 1)"));
    // Not loaded: the key is enough for DeleteCheck and ExistsInfo to find the stored contract.
    auto used = contract(QStringLiteral("1"), 1, 1, 201904);
    EXPECT_FALSE(used->DeleteCheck());
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("口座振替データが作成されているため削除できません"));
    // Without this the check for no messages after the second DeleteCheck would still see the
    // refusal of the first.
    host.messages().clear();
    auto unused = contract(QStringLiteral("2"), 1, 1, 201904);
    EXPECT_TRUE(unused->DeleteCheck());
    EXPECT_TRUE(host.messages().messages().empty());
    // The failing runs are followed by one that succeeds, which is why the next line finds the
    // contract gone.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return unused->DeleteDB(); });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(unused->ExistsInfo(), std::optional<bool>(false));
    {
        // A failed read is no "not contracted": the contract would be made twice.
        host.messages().clear();
        // The fault lasts until the block ends. The same read after the block answers true again.
        const db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_EQ(used->ExistsInfo(), std::optional<bool>());
        EXPECT_TRUE(fault.fired());
        EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
    }
    EXPECT_EQ(used->ExistsInfo(), std::optional<bool>(true));

    // The unused contracts of account 1 go; the used one and account 2's stay.
    addContract(QStringLiteral("2"), 1, 1);
    TZUKofuriInfo infos;
    infos.CKofuriGroupNO->SetNumber(kKofuriGroup);
    infos.CTorihikiKozaCD->SetNumber(1);
    ASSERT_TRUE(infos.DeleteMisiyoInfo());
    // The first row is recipient 1's, kept for its transfer line. The second is recipient 3's,
    // outside the creditor account asked for.
    EXPECT_EQ(stored(), QStringLiteral("1/1/201904/1/- 2/1/201904/1/-"));
}

TEST_P(ContractTest, TheListShowsTheContractsByKanaIdAndRank)
{
    // Account 2 is stored before account 1, yet the list has to show 1/1 before 1/2.
    addContract(QStringLiteral("1"), 2, 1);
    addContract(QStringLiteral("1"), 1, 1);
    addContract(QStringLiteral("2"), 1, 1);
    addContract(QStringLiteral("3"), 1, 2);
    // Recipient 2's contract ends in February 2020, so the "live only" case drops 2/1.
    host.run(QStringLiteral("update RYOKIN.M口座振替情報 set 適用終了区分 = '2', 適用終了年月 = 202002 where ＩＤ番号 like '2%'"));
    const struct {
        const char* name;
        int account;  // 0: every account
        const char* live;
        const char* id;
        const char* kind;
        const char* expected;  // id/recipient account, in list order
    } cases[] = {
        {"the group", 0, "", "", "", "3/1 2/1 1/1 1/2"},
        {"one account", 1, "", "", "", "2/1 1/1 1/2"},
        {"live only", 1, "2", "", "", "1/1 1/2"},
        {"by id", 0, "", "1", "", "1/1 1/2"},
        {"by kind", 0, "", "", "2", "1/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZUKofuriInfo infos;
        infos.CKofuriGroupNO->SetNumber(kKofuriGroup);
        // With 0 the condition stays unset and the contracts of both creditor accounts are listed,
        // among them 3/1.
        if (c.account > 0)
            infos.CTorihikiKozaCD->SetNumber(c.account);
        infos.CSiteiTukiYukoUmu->SetText(QLatin1String(c.live));
        infos.CRiyosyaID->SetText(QLatin1String(c.id));
        infos.CKozaKbn->SetText(QLatin1String(c.kind));
        ASSERT_TRUE(infos.LoadFromDB());
        QStringList listed;
        for (int i = 0; i < infos.KofuriInfoRiyosyaList->Count(); ++i) {
            const TZUKofuriInfoRiyosya* info = infos.Info(i);
            listed << info->Riyosya->RiyosyaID_D() + QLatin1Char('/') + info->RiyosyaKoza->RiyosyaKozaCD->Text();
        }
        EXPECT_EQ(listed.join(QLatin1Char(' ')), QLatin1String(c.expected));
    }
    TZUKofuriInfo all;
    all.CKofuriGroupNO->SetNumber(kKofuriGroup);
    ASSERT_TRUE(all.LoadFromDB());
    // The positions follow the order proved by the first case, 3/1 2/1 1/1 1/2: row 1 is the ended
    // contract of recipient 2 and row 3 is recipient 1's post-office account.
    const TZUKofuriInfoRiyosya* ended = all.Info(1);
    EXPECT_EQ(ended->Riyosya->RiyosyaName(), QStringLiteral("鈴木 花子"));
    EXPECT_TRUE(ended->TekiyoEndKbn->Value());
    EXPECT_EQ(ended->TekiyoKikan->ToDate()->AsYYYYMM(), 202002);
    EXPECT_EQ(ended->TekiyoKikan->FrDate()->AsYYYYMM(), 201904);
    EXPECT_EQ(all.Info(3)->RiyosyaKoza->KozaKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(all.Info(3)->RiyosyaKoza->YucyoKigo_Kofuri->Text(), QStringLiteral("12345"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ContractTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
