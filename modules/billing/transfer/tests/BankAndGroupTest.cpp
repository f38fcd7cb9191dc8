/*
 * Drives the bank and transfer-group classes through their own load, save, find and delete-check
 * calls, and compares the results with rows read by plain SQL. The fixtures build on
 * TransferWorld, which supplies the database, the message list and helpers such as group() and
 * count(). A typical test changes stored rows, loads an object, acts on it and then loads again,
 * because an object already in memory does not show what was stored. Failing statements are forced
 * in places to show that a save is all or nothing and that an unknown answer is not taken as "not
 * in use". Both fixtures are instantiated at the end for the same list of engines.
 */
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace transfertest {
namespace {

class BankTest : public zxtest::OnEngines<TransferWorld> {
protected:
    // A failed load is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The object comes back either way, so the test goes on with whatever was
    // loaded.
    std::unique_ptr<TZBBank> bank(const QString& code)
    {
        auto loaded = std::make_unique<TZBBank>();
        loaded->BankCD->SetText(code);
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }
    // Gives an empty text when no message was shown, so a case that expects silence can compare
    // with QString(). The list must be cleared before the call under test, or a message from an
    // earlier step would be returned.
    QString lastMessage() { return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text; }
};

TEST_P(BankTest, ABankSavesAndLoadsWithItsBranchesAndTheListFindsThem)
{
    TZBBank risona;
    risona.BankCD->SetText(QStringLiteral("0010"));
    risona.BankKana->SetText(QStringLiteral("ﾘｿﾅ"));
    risona.BankName->SetText(QStringLiteral("りそな"));
    // The branches are added as 200, 100 so that finding 100 at index 0 after the load proves
    // sorting by code and not the order of entry.
    for (const char* code : {"200", "100"}) {
        auto* siten = zx::zx_cast<TZBSiten>(risona.SitenList->ZXAdd());
        siten->SitenCD->SetText(QLatin1String(code));
        siten->SitenName->SetText(QStringLiteral("支店") + QLatin1String(code));
    }
    // The bank is loaded again right after this, so the save must have gone through by the time
    // the helper returns, beside the attempts it made to fail. The count is checked as a lower
    // bound, which leaves room for a save with more statements.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return risona.SaveToDB(); });
    EXPECT_GE(failures, 4);

    auto loaded = bank(QStringLiteral("0010"));
    EXPECT_EQ(loaded->BankName->Text(), QStringLiteral("りそな"));
    ASSERT_EQ(loaded->SitenList->Count(), 2);
    EXPECT_EQ(zx::zx_cast<TZBSiten>(loaded->SitenList->Items(0))->SitenCD->Text(), QStringLiteral("100")) << "by branch code";
    // ASSERT stops the test here, since the next line uses the returned pointer.
    ASSERT_NE(loaded->FindSiten(QStringLiteral("200")), nullptr);
    EXPECT_EQ(loaded->FindSiten(QStringLiteral("200"))->SitenName->Text(), QStringLiteral("支店200"));

    TZBBankListView banks;
    ASSERT_TRUE(banks.LoadFromDB());
    // The bank saved above and the two the fixture stores, 0001 and 9900.
    ASSERT_EQ(banks.BankList->Count(), 3);
    EXPECT_NE(banks.FindBank(QStringLiteral("9900")), nullptr);
    EXPECT_EQ(banks.FindSiten(QStringLiteral("0010"), QStringLiteral("100")), nullptr) << "branches not loaded yet";
    // The list's own load brings banks only. Until this second call FindSiten gives null even for
    // a stored branch, so null alone does not mean that the branch does not exist.
    ASSERT_TRUE(banks.LoadSitenAll());
    EXPECT_NE(banks.FindSiten(QStringLiteral("0010"), QStringLiteral("100")), nullptr);
    EXPECT_EQ(banks.FindSiten(QStringLiteral("0099"), QStringLiteral("100")), nullptr) << "a bank not listed";
    EXPECT_EQ(banks.FindSiten(QStringLiteral("0010"), QStringLiteral("999")), nullptr);

    // Saved without branches, the bank keeps none.
    loaded->SitenList->Clear();
    // Saving replaces the stored branches by those in memory. An empty list therefore deletes both
    // branch rows while the bank's row stays.
    ASSERT_TRUE(loaded->SaveToDB());
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.支店テーブル where 銀行コード = '0010'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.銀行テーブル where 銀行コード = '0010'")), 1);
    const int deletion = db::testing::expectAtomic(host.database(), [&] { return loaded->DeleteDB(); });
    EXPECT_GE(deletion, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.銀行テーブル where 銀行コード = '0010'")), 0);
}

TEST_P(BankTest, BanksAndBranchesInUseAreNotDeleted)
{
    host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行名) values ('0005', '三菱')"));
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店名) values ('0005', '002', '丸の内')"));
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店名) values ('0001', '002', '新宿')"));
    host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行名) values ('0007', '未使用')"));
    // Bank 0005 branch 002 is named only by a creditor account; 0001 001 by recipients.
    host.run(QStringLiteral("update RYOKIN.M口座振替取引先口座 set 銀行コード = '0005', 支店コード = '002' where 取引先口座ＣＤ = 1"));
    // The two texts tell which use caused the refusal, so comparing the whole message also checks
    // that the right use was found.
    const QString inRecipients = QStringLiteral("利用者の口座情報で使用されているため削除できません");
    const QString inTransfer = QStringLiteral("口座振替システム（取引口座）で使用されているため削除できません");
    // Use is judged at the level asked about: bank 0001 is refused because recipients' accounts
    // name its branch 001, yet its branch 002, which nothing names, may go.
    const struct {
        const char* bank;
        const char* branch;  // nullptr: the bank itself
        bool allowed;
        QString message;
    } cases[] = {
        {"9900", nullptr, false, QStringLiteral("”ゆうちょ銀行”は削除できません")},
        {"0001", nullptr, false, inRecipients},
        {"0005", nullptr, false, inTransfer},
        {"0007", nullptr, true, QString()},
        {"0001", "001", false, inRecipients},
        {"0005", "002", false, inTransfer},
        {"0001", "002", true, QString()},
    };
    for (const auto& c : cases) {
        // The dash stands in for a null branch, because appending a null pointer to a std::string
        // is undefined.
        SCOPED_TRACE(std::string(c.bank) + "/" + (c.branch ? c.branch : "-"));
        host.messages().clear();
        auto loaded = bank(QLatin1String(c.bank));
        // The branch is taken from its loaded bank, as a branch standing alone is refused whatever
        // its use, which the end of this test shows.
        const bool allowed = c.branch == nullptr ? loaded->DeleteCheck() : loaded->FindSiten(QLatin1String(c.branch))->DeleteCheck();
        EXPECT_EQ(allowed, c.allowed);
        EXPECT_EQ(lastMessage(), c.message);
    }
    // Japan Post Bank is kept even when nothing names it.
    host.run(QStringLiteral("delete from BASIC.R利用者口座情報"));
    host.messages().clear();
    EXPECT_FALSE(bank(QStringLiteral("9900"))->DeleteCheck());
    // A branch without its bank is refused without a message.
    TZBSiten alone;
    alone.SitenCD->SetText(QStringLiteral("001"));
    host.messages().clear();
    EXPECT_FALSE(alone.DeleteCheck());
    // Looks at the list itself, because lastMessage() would give the same empty text for a message
    // without words.
    EXPECT_TRUE(host.messages().messages().empty());
}

class GroupTest : public zxtest::OnEngines<TransferWorld> {
protected:
    QString lastMessage() { return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text; }
};

TEST_P(GroupTest, AGroupSavesAndLoadsWholeWithItsSettings)
{
    // Puts a 2 in both accounts beforehand, so that the count after the save shows the value was
    // really rewritten.
    host.run(QStringLiteral("update RYOKIN.M口座振替取引先口座 set 振替回数区分 = 2"));
    auto loaded = group();
    ASSERT_EQ(loaded->KofuriTorihikiKozaList->Count(), 2);
    TZUKofuriTorihikiKoza* bank = loaded->TorihikiKoza(0);
    TZUKofuriTorihikiKoza* post = loaded->TorihikiKoza(1);
    EXPECT_EQ(bank->YokinSyumoku->Text(), QStringLiteral("1"));
    // One column, 預金種目, feeds two members: for a bank account it is read into YokinSyumoku, for a
    // post-office account into YucyoYokinSyumoku, and the other member stays null.
    EXPECT_EQ(post->YucyoYokinSyumoku->Text(), QStringLiteral("2")) << "the deposit kind of a post-office account";
    EXPECT_TRUE(post->YokinSyumoku->IsNull());
    EXPECT_EQ(bank->GetSakuseiKbnName(), QStringLiteral("全銀協"));
    EXPECT_EQ(post->GetSakuseiKbnName(), QStringLiteral("郵便局標準２"));
    ASSERT_EQ(loaded->KofuriSeikyuGroupList->Count(), 1);
    EXPECT_EQ(loaded->SeikyuGroup(0)->NyukinSyoriKbn->Text(), QStringLiteral("2")) << "read from the billing group";
    EXPECT_TRUE(loaded->IsNyukinSyori());

    // A post-office account with both deposit kinds set stores its own; custom items in order.
    post->YokinSyumoku->SetText(QStringLiteral("1"));
    // The order matters: SIMEI takes rank 1 and DAMMY rank 2, so after loading again the item at
    // index 1 must be DAMMY.
    for (const char* key : {"SIMEI", "DAMMY"}) {
        auto* item = zx::zx_cast<TZUUserCustom>(post->UserCustomList->ZXAdd());
        item->CustomKomokuKey->SetText(QLatin1String(key));
        item->FixedInfo->SetText(QStringLiteral("固定"));
    }
    loaded->IsTogetuFunoTorikomiOK->SetValue(true);
    loaded->KanriKikan->ToDate()->SetAsYYYYMM(203012);
    loaded->KanriKikan->ToDate()->SetIsNull(false);
    loaded->KanriEndKbn->SetValue(true);
    const int failures = db::testing::expectAtomic(host.database(), [&] { return loaded->SaveToDB(); });
    EXPECT_GE(failures, 6) << "group, link, two accounts, two items";

    // Account 2 had 1 in YokinSyumoku and 2 in YucyoYokinSyumoku when saved. The stored 2 shows
    // that the kind of account decides which member is written.
    EXPECT_EQ(scalar(QStringLiteral("select 預金種目 from RYOKIN.M口座振替取引先口座 where 取引先口座ＣＤ = 2")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select 預金種目 from RYOKIN.M口座振替取引先口座 where 取引先口座ＣＤ = 1")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.M口座振替取引先口座 where 振替回数区分 = 1")), 2) << "a stored 2 comes back as 1";
    // The flag set to true is stored as 2, and the end month is stored because the end flag was
    // set with it.
    EXPECT_EQ(scalar(QStringLiteral("select 当月不能分取込区分 || '/' || 管理終了月 from RYOKIN.M口座振替グループ")), QStringLiteral("2/203012"));
    // Reads as two items, the lowest SEQNO 1 and the highest rank 2: numbering starts at 1 within
    // the account.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || min(SEQNO) || '/' || max(順位) from RYOKIN.M口座振替カスタム where 取引先口座ＣＤ = 2")),
              QStringLiteral("2/1/2"));
    auto again = group();
    ASSERT_EQ(again->TorihikiKoza(1)->UserCustomList->Count(), 2);
    const auto* dammy = zx::zx_cast<TZUUserCustom>(again->TorihikiKoza(1)->UserCustomList->Items(1));
    EXPECT_EQ(dammy->GetCustomKomokuKeyName(), QStringLiteral("ダミー"));
    EXPECT_EQ(dammy->FixedInfo->Text(), QStringLiteral("固定"));
    EXPECT_TRUE(again->KanriEndKbn->Value());
    EXPECT_TRUE(again->IsTogetuFunoTorikomiOK->Value());

    // Without the end flag the end month is not written.
    again->KanriEndKbn->SetValue(false);
    ASSERT_TRUE(again->SaveToDB());
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(管理終了月), '-') from RYOKIN.M口座振替グループ")), QStringLiteral("-"));
}

TEST_P(GroupTest, AccountsAreNumberedAndRankedByTheirPlaceInTheList)
{
    auto loaded = group();
    // Codes 1 and 3: a new account gets 4.
    loaded->TorihikiKoza(1)->TorihikiKozaCD->SetNumber(3);
    auto* added = zx::zx_cast<TZUKofuriTorihikiKoza>(loaded->KofuriTorihikiKozaList->ZXAdd());
    added->KozaName->SetText(QStringLiteral("追加"));
    auto* item = zx::zx_cast<TZUUserCustom>(loaded->TorihikiKoza(1)->UserCustomList->ZXAdd());
    item->CustomKomokuKey->SetText(QStringLiteral("SIMEI"));
    ASSERT_TRUE(loaded->SaveToDB());
    // The save writes the new code back into the object, so the caller can go on using it without
    // loading again.
    EXPECT_EQ(added->TorihikiKozaCD->Number(), 4);
    EXPECT_EQ(scalar(QStringLiteral("select 取引先口座ＣＤ from RYOKIN.M口座振替取引先口座 where 口座名 = '追加'")), QStringLiteral("4"));

    // Removing the second of three: the third keeps its code and becomes rank 2; the items of
    // the removed account are dropped.
    auto reloaded = group();
    ASSERT_EQ(reloaded->KofuriTorihikiKozaList->Count(), 3);
    reloaded->KofuriTorihikiKozaList->Delete(1);
    ASSERT_TRUE(reloaded->SaveToDB());
    // Reads as code 4, rank 2. Rank follows the place in the list, but the code must not move with
    // it, because contracts and runs name an account by its code.
    EXPECT_EQ(scalar(QStringLiteral("select 取引先口座ＣＤ || '/' || 順位 from RYOKIN.M口座振替取引先口座 where 口座名 = '追加'")), QStringLiteral("4/2"));
    // The only item stored belonged to the removed account, so the table must now be empty.
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.M口座振替カスタム")), 0);

    // A custom row whose account is gone is dropped on load, and so on the next save.
    host.run(QStringLiteral("insert into RYOKIN.M口座振替カスタム (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO, カスタム項目キー, 順位) values (1, 9, 1, 'SIMEI', 1)"));
    auto withStray = group();
    // Counts over all accounts, so the stray row would also be noticed if it were attached to the
    // wrong one.
    int items = 0;
    for (int i = 0; i < withStray->KofuriTorihikiKozaList->Count(); ++i)
        items += withStray->TorihikiKoza(i)->UserCustomList->Count();
    EXPECT_EQ(items, 0);
    ASSERT_TRUE(withStray->SaveToDB());
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.M口座振替カスタム")), 0);
}

TEST_P(GroupTest, ANewGroupTakesANumberNoStoredGroupHas)
{
    // Group 5 ended before the month of the view, so the view does not list it.
    host.run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月, 管理終了月) values (5, '旧', 201001, 201012)"));
    TZUKofuriGroupView view;
    view.CKanriTuki->SetAsYYYYMM(kMonth);
    view.CKanriTuki->SetIsNull(false);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.KofuriGroupList->Count(), 1);
    auto* created = zx::zx_cast<TZUKofuriGroup>(view.KofuriGroupList->ZXAdd());
    created->KofuriGroupName->SetText(QStringLiteral("新規"));
    ASSERT_TRUE(created->SaveToDB());
    // The view holds only group 1, so a number taken from its list would be 2. The result 6
    // follows the highest stored number, 5, including groups the view leaves out.
    EXPECT_EQ(created->KofuriGroupNO->Number(), 6);
    // The old name shows that saving the new group did not overwrite the ended one.
    EXPECT_EQ(scalar(QStringLiteral("select 口座振替グループ名 from RYOKIN.M口座振替グループ where 口座振替グループＮＯ = 5")), QStringLiteral("旧"));
}

TEST_P(GroupTest, TheViewListsTheGroupsOfTheMonthWithTheirLinks)
{
    host.run(QStringLiteral("insert into RYOKIN.M口座振替グループ (口座振替グループＮＯ, 口座振替グループ名, 管理開始月) values (2, '後', 202101)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月, 管理終了月) values (1, 2, 200404, 200503)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替請求Ｇ (口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月) values (9, 1, 200404)"));
    // Group 1 counts from 201904 and group 2 from 202101, with the start month included: 201903
    // gives none, 201904 one, 202101 both. Month 0 leaves the condition null, which lists every
    // group.
    const struct {
        int month;  // 0: every group
        int groups;
    } cases[] = {{0, 2}, {201904, 1}, {kMonth, 1}, {202101, 2}, {201903, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        TZUKofuriGroupView view;
        if (c.month > 0) {
            view.CKanriTuki->SetAsYYYYMM(c.month);
            view.CKanriTuki->SetIsNull(false);
        }
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(view.KofuriGroupList->Count(), c.groups);
        EXPECT_EQ(view.ExistsKofuriGroup(), std::optional<bool>(c.groups > 0));
    }
    {
        // A failed read is no "no group": the start would send the user to register one.
        host.messages().clear();
        const db::testing::FaultInjector fault(host.database(), 1);
        // The view is new and has not been loaded, so the check reads for itself. It has three
        // answers, and the caller must handle "none" apart from false.
        EXPECT_EQ(TZUKofuriGroupView().ExistsKofuriGroup(), std::nullopt);
        EXPECT_TRUE(fault.fired());
        EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
    }
    TZUKofuriGroupView all;
    ASSERT_TRUE(all.LoadFromDB());
    TZUKofuriGroup* first = all.FindKofuriGroup(1);
    ASSERT_NE(first, nullptr);
    // With no month set, the link that ended in 200503 is listed as well as the fixture's own.
    EXPECT_EQ(first->KofuriSeikyuGroupList->Count(), 2) << "the link of group 9 has no group and is skipped";
    EXPECT_EQ(first->KofuriTorihikiKozaList->Count(), 0) << "the view does not load accounts";
    EXPECT_EQ(all.FindKofuriGroup(7), nullptr);

    auto loaded = group();
    // Both ends of a link's months count: for billing group 2, 200503 is found and 200504 is not,
    // 200404 being its start. The link of billing group 1 has no end, so 203001 is found, and
    // billing group 3 has no link at all.
    const struct {
        int billingGroup;
        int month;
        bool found;
    } links[] = {{2, 200410, true}, {2, 200503, true}, {2, 200504, false}, {2, 200403, false}, {1, 203001, true}, {1, 201903, false}, {3, kMonth, false}};
    for (const auto& l : links) {
        SCOPED_TRACE(std::to_string(l.billingGroup) + "/" + std::to_string(l.month));
        EXPECT_EQ(loaded->FindSeikyuGroup(l.billingGroup, l.month) != nullptr, l.found);
    }
    // The argument is an account's code, not its index: code 2 is the account at index 1.
    EXPECT_NE(loaded->FindTorihikiKoza(2), nullptr);
    EXPECT_EQ(loaded->FindTorihikiKoza(3), nullptr);
}

TEST_P(GroupTest, GroupsAndAccountsInUseAreNotDeleted)
{
    const QString inContracts = QStringLiteral("口座振替の契約口座設定で使用しているため削除できません");
    const QString inRuns = QStringLiteral("口座振替でﾃﾞｰﾀ作成済みのため削除できません");
    // A run alone does not block a delete, but its lines do. Where a contract and a run with lines
    // both exist, the last message shown is the one about the run.
    const struct {
        const char* name;
        bool contract;
        const char* progress;  // of a run of account 1; nullptr: none
        bool line;
        bool groupAllowed;
        QString groupMessage;
        bool accountAllowed;
        QString accountMessage;
    } cases[] = {
        {"unused", false, nullptr, false, true, QString(), true, QString()},
        {"a contract", true, nullptr, false, false, inContracts, false, inContracts},
        {"a run with no lines", false, "1", false, true, QString(), true, QString()},
        {"a run with lines", false, "2", true, false, inRuns, false, inRuns},
        {"a run with payments", true, "6", true, false, inRuns, false, inRuns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of the previous case are removed first, so each case is judged by its own
        // contract, run and line.
        host.run(QStringLiteral("delete from RYOKIN.M口座振替情報"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
        host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        if (c.contract)
            addContract(QStringLiteral("1"), 1);
        if (c.progress != nullptr)
            host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況) values (202003, 1, 1, '%1')")
                         .arg(QLatin1String(c.progress)));
        if (c.line)
            host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                                    "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO) values (202003, 1, 1, 1, 202003, 1, '1**************', 1, 1)"));
        auto loaded = group();
        host.messages().clear();
        EXPECT_EQ(loaded->DeleteCheck(), c.groupAllowed);
        EXPECT_EQ(lastMessage(), c.groupMessage);
        host.messages().clear();
        EXPECT_EQ(loaded->TorihikiKoza(0)->DeleteCheck(), c.accountAllowed);
        EXPECT_EQ(lastMessage(), c.accountMessage);
        EXPECT_TRUE(loaded->TorihikiKoza(1)->DeleteCheck()) << "the other account is free";
        // A run without lines still counts here: its progress "1" is returned although the delete
        // is allowed. With no run the text is empty.
        EXPECT_EQ(loaded->TorihikiKoza(0)->GetMaxKofuriJyokyo(), c.progress != nullptr ? QLatin1String(c.progress) : QLatin1String(""));
    }
    auto loaded = group();
    // The contract, run and line of the last case are still stored, and the delete goes through
    // all the same. DeleteDB does not ask DeleteCheck, so a caller has to do that first.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return loaded->DeleteDB(); });
    // An exact number here, unlike the lower bounds above, so changing how many statements the
    // delete runs means changing this value.
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.M口座振替取引先口座")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.M口座振替請求Ｇ")), 0);
}

TEST_P(GroupTest, TheGroupOfAnOfficeIsFoundThroughItsBillingGroup)
{
    // A marker value, since the function leaves the text alone when it finds no group. Its return
    // value only says that the read worked, so callers must preset the text and look at it
    // afterwards.
    QString number = QStringLiteral("none");
    ASSERT_TRUE(FindKofuriGroupNOBySigen(kMonth, billingtest::kOffice, 1001, number));
    EXPECT_EQ(number, QStringLiteral("1"));
    number = QStringLiteral("none");
    ASSERT_TRUE(FindKofuriGroupNOBySigen(kMonth, billingtest::kOffice, 9999, number));
    EXPECT_EQ(number, QStringLiteral("none")) << "left as it was";
    ASSERT_TRUE(FindKofuriGroupNOBySigen(201903, billingtest::kOffice, 1001, number));
    EXPECT_EQ(number, QStringLiteral("none")) << "before the group's months";

    // Lines outside the group's months.
    auto loaded = group();
    EXPECT_TRUE(loaded->IsKanriKikanOK());
    host.run(QStringLiteral("insert into RYOKIN.F口座振替明細 (口座振替処理年月, 口座振替グループＮＯ, 請求管理グループＮＯ, 取引先口座ＣＤ, "
                            "請求処理対象年月, 請求ＮＯ, ＩＤ番号, 利用者口座ＣＤ, SEQNO) values (202003, 1, 1, 1, 202003, 1, '1**************', 1, 1)"));
    // The stored line is of 202003, one month after this end, so the period no longer covers it
    // once the end flag is set.
    loaded->KanriKikan->ToDate()->SetAsYYYYMM(202002);
    loaded->KanriKikan->ToDate()->SetIsNull(false);
    loaded->KanriEndKbn->SetValue(true);
    EXPECT_FALSE(loaded->IsKanriKikanOK());
    loaded->KanriEndKbn->SetValue(false);
    // Without the flag the end month 202002 is ignored, and the line of 202003 lies within the
    // period again.
    EXPECT_TRUE(loaded->IsKanriKikanOK());
}

TEST_P(GroupTest, AFailedReadRefusesTheDeleteChecks)
{
    auto loaded = group();
    // Each read the checks make, failing in turn: none of them lets the delete go.
    for (int statement = 1; statement <= 2; ++statement) {
        SCOPED_TRACE(statement);
        {
            db::testing::FaultInjector fault(host.database(), statement);
            EXPECT_FALSE(loaded->TorihikiKoza(0)->DeleteCheck());
            // Shows that the check really got as far as the statement made to fail, so the refusal
            // is tested for each of its two reads.
            EXPECT_TRUE(fault.fired());
        }
        {
            // A new injector for the group's check, so that its statements are counted from the
            // start again.
            db::testing::FaultInjector fault(host.database(), statement);
            EXPECT_FALSE(loaded->DeleteCheck());
            EXPECT_TRUE(fault.fired());
        }
    }
    // The "this->" is needed because the new variable already hides the fixture's run() in its own
    // initializer.
    auto run = this->run(kMonth);
    // Set up only after the run has been obtained, so that the statement that fails is the count
    // of later runs. CheckTorikomiAllowed gets a negative count then and refuses, where a count of
    // zero would allow the run.
    db::testing::FaultInjector fault(host.database(), 1);
    EXPECT_FALSE(run->CheckTorikomiAllowed()) << "the later runs are not known";
    EXPECT_TRUE(fault.fired());
}

// A TEST_P test runs only through an instantiation of its fixture, so a new fixture in these tests
// needs a line of its own here.
INSTANTIATE_TEST_SUITE_P(Engines, BankTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, GroupTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
