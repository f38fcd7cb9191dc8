/*
 * Takes a transfer run through its life in the database: saved and loaded with its lines, listed
 * per creditor account with totals and contract counts, reloaded, sorted, and updated column by
 * column. The tests build lines in memory with addLine, store them through the run, then change
 * single columns by SQL to bring about states such as results received or payments undone. Reading
 * the run again, by itself or through the list of view(), shows how those states are taken up.
 * Totals are compared as one text in which a blank and a zero differ.
 */
#include "modules/billing/transfer/tests/TransferWorld.h"

#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/engine/BillingRows.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace transfertest {
namespace {

// The helpers build on run() and the rows of TransferWorld. Those that return a value check with
// EXPECT, since the fatal assertions need a function returning void.
class RunTest : public zxtest::OnEngines<TransferWorld> {
protected:
    // A line of the run for the recipient's invoice of March 2020 from the recipient account.
    TZUKofuriMeisai& addLine(TZUKofuri& run, const QString& id, int koza, int amount, int seikyuNO = 1)
    {
        // The line is created inside the run's list and the reference returned points into it. It
        // is in memory only until the run's SaveToDB stores it.
        auto* line = zx::zx_cast<TZUKofuriMeisai>(run.KofuriMeisaiList->ZXAdd());
        // The line carries the run's own month, group and creditor account, copied so that the two
        // cannot differ.
        line->KofuriSyoriNentuki->Assign(run.KofuriSyoriNentuki);
        line->KofuriGroupNO->Assign(run.KofuriGroupNO);
        line->TorihikiKozaCD->Assign(run.TorihikiKozaCD);
        line->SeikyuGroupNO->SetNumber(kGroup);
        line->SeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
        line->SeikyuTaisyoTuki->SetIsNull(false);
        // A second line for the same recipient needs another invoice number, because FindMeisai
        // tells lines apart by month, billing group, id and number.
        line->SeikyuNO->SetNumber(seikyuNO);
        line->Riyosya->SetRiyosyaID(id);
        line->MeisaiKbn->SetText(QStringLiteral("1"));
        line->HikiotosiKingaku->SetNumber(amount);
        TZBRiyosyaKoza& account = *line->RiyosyaKoza;
        account.RiyosyaKozaCD->SetNumber(koza);
        // Account 2 is the post-office account. The branch code and account number repeat the
        // post-office symbol and number: on saving, the bank columns of such a line stay empty,
        // and after loading the fields hold these same values again.
        if (koza == 2) {
            account.KozaKbn->SetText(QStringLiteral("2"));
            account.GinkoCD->SetText(QStringLiteral("9900"));
            account.YucyoKigo_Kofuri->SetText(QStringLiteral("12345"));
            account.YucyoKozaNum_Kofuri->SetText(QStringLiteral("00000001"));
            account.SitenCD->SetText(QStringLiteral("12345"));
            account.KozaNum->SetText(QStringLiteral("00000001"));
            account.YokinSyumoku->SetText(QStringLiteral("1"));
        } else {
            account.KozaKbn->SetText(QStringLiteral("1"));
            account.GinkoCD->SetText(QStringLiteral("0001"));
            account.SitenCD->SetText(QStringLiteral("001"));
            // The id is appended to the number, so recipient 1 has 12345671 and no two recipients
            // share an account number.
            account.KozaNum->SetText(QStringLiteral("1234567") + id);
            account.YokinSyumoku->SetText(QStringLiteral("1"));
        }
        account.KokyakuNum->SetText(QStringLiteral("C") + id);
        return *line;
    }
    // The run of March with a line for each of the three recipients (10,000, 3,500 and 500 yen)
    // and 山田's post-office line of 2,000 yen, stored.
    std::unique_ptr<TZUKofuri> storedRun()
    {
        // Four lines of 10,000, 3,500, 500 and 2,000 make the 4/16000 that the totals below begin
        // with.
        auto stored = run(kMonth);
        addLine(*stored, QStringLiteral("1"), 1, 10000);
        addLine(*stored, QStringLiteral("2"), 1, 3500);
        addLine(*stored, QStringLiteral("3"), 1, 500);
        // Recipient 1's second line, for invoice 2, since invoice 1 already has a line.
        addLine(*stored, QStringLiteral("1"), 2, 2000, 2);
        stored->KofuriSincyokuJyokyo->SetText(QStringLiteral("2"));
        EXPECT_TRUE(stored->SaveToDB());
        return stored;
    }
    // Count and amount of all lines, of the debited ones and of the failed ones. A null shows as
    // "-", so 4/16000/-/-/-/- says that no result totals were found, while 4/16000/0/0/0/0 says
    // that they were worked out as zero.
    QString totals(const TZUKofuri& r)
    {
        const auto text = [](const TZXNumber& n) { return n.IsNull() ? QStringLiteral("-") : QString::number(n.Number()); };
        return QStringList{text(*r.V_GokeiKensu), text(*r.V_GokeiKingaku), text(*r.V_FurikaeZumiKensu), text(*r.V_FurikaeZumiKingaku),
                           text(*r.V_FurikaeFunoKensu), text(*r.V_FurikaeFunoKingaku)}
            .join(QLatin1Char('/'));
    }
    // The run list of the group for March, read from the database on each call.
    std::unique_ptr<TZUKofuriView> view()
    {
        auto loaded = std::make_unique<TZUKofuriView>();
        loaded->CKofuriSyoriNentuki->SetAsYYYYMM(kMonth);
        loaded->CKofuriSyoriNentuki->SetIsNull(false);
        loaded->CKofuriGroupNO->SetNumber(kKofuriGroup);
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }
};

TEST_P(RunTest, ARunSavesAndLoadsWithItsLinesAndTheirAccounts)
{
    // Nothing is stored for the month yet. The load succeeds all the same and fills in the
    // defaults, together with the names of the creditor account, its bank and its branch.
    auto stored = run(kMonth);
    EXPECT_EQ(stored->KofuriSincyokuJyokyo->Text(), QStringLiteral("1")) << "no run row: the defaults";
    EXPECT_EQ(stored->KekkaJyotai->Text(), QStringLiteral("1"));
    EXPECT_EQ(stored->KofuriTorihikiKoza->KozaName->Text(), QStringLiteral("みずほ本店"));
    EXPECT_EQ(stored->V_GinkoName->Text(), QStringLiteral("みずほ"));
    EXPECT_EQ(stored->V_SitenName->Text(), QStringLiteral("本店"));
    EXPECT_EQ(stored->KofuriMeisaiList->Count(), 0);
    addLine(*stored, QStringLiteral("1"), 1, 10000);
    addLine(*stored, QStringLiteral("1"), 2, 2000, 2).Tekiyo->SetText(QStringLiteral("摘要"));
    stored->KofuriSincyokuJyokyo->SetText(QStringLiteral("2"));
    // Dates are numbers counted in days, so 0.5 adds twelve hours and the column has to keep noon
    // as well as the day.
    stored->FurikaeDataSakuseiDate->SetDateTime(billingtest::ymd(2020, 4, 1) + 0.5);
    stored->FurikaeDate->SetDate(billingtest::ymd(2020, 4, 27));
    stored->FurikaeDate->SetIsNull(false);
    stored->KekkaJyotai2->SetText(QStringLiteral("2"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return stored->SaveToDB(); });
    EXPECT_GE(failures, 4) << "delete run and lines, insert run and two lines";
    // The test gives the lines no sequence number. The save numbers them 1 and 2.
    EXPECT_EQ(scalar(QStringLiteral("select min(SEQNO) || '/' || max(SEQNO) from RYOKIN.F口座振替明細")), QStringLiteral("1/2"));
    EXPECT_EQ(scalar(QStringLiteral("select nvl(支店コード, '-') || '/' || nvl(口座番号, '-') || '/' || nvl(預金種目, '-') || '/' || 通帳記号_口振 "
                                    "from RYOKIN.F口座振替明細 where 利用者口座ＣＤ = 2")),
              QStringLiteral("-/-/-/12345")) << "a post-office line keeps its bank fields in memory only";

    host.run(QStringLiteral("update RYOKIN.F口座振替 set 実行振替回数区分 = 2"));
    auto loaded = run(kMonth);
    EXPECT_EQ(loaded->KofuriSincyokuJyokyo->Text(), QStringLiteral("2"));
    EXPECT_EQ(loaded->FurikaeKaisuKbn->Number(), 1) << "a stored run number 2 loads as 1";
    EXPECT_EQ(loaded->KekkaJyotai2->Text(), QStringLiteral("2")) << "second-run columns travel unchanged";
    EXPECT_DOUBLE_EQ(loaded->FurikaeDataSakuseiDate->DateTime(), billingtest::ymd(2020, 4, 1) + 0.5);
    EXPECT_EQ(loaded->FurikaeDate->AsYYYYMMDD(), 20200427);
    ASSERT_EQ(loaded->KofuriMeisaiList->Count(), 2);
    // FindMeisai wants the id in its filled-up form, unlike SetRiyosyaID in addLine, which takes
    // the short one. A line that is not there gives a null pointer.
    TZUKofuriMeisai* bank = loaded->FindMeisai(kMonth, kGroup, QStringLiteral("1**************"), 1);
    TZUKofuriMeisai* post = loaded->FindMeisai(kMonth, kGroup, QStringLiteral("1**************"), 2);
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(loaded->FindMeisai(kMonth, kGroup, QStringLiteral("2**************"), 1), nullptr);
    EXPECT_EQ(bank->Riyosya->RiyosyaName(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(bank->KanaName(), QStringLiteral("ヤマダ タロウ"));
    EXPECT_EQ(bank->RiyosyaKoza->KozaNum->Text(), QStringLiteral("12345671"));
    EXPECT_EQ(bank->V_GinkoName->Text(), QStringLiteral("みずほ"));
    EXPECT_EQ(bank->V_SitenName->Text(), QStringLiteral("本店"));
    // A line starts with code "0", the same code that later means debited. It counts as a result
    // only once the run's own result state says that results are in.
    EXPECT_EQ(bank->KekkaCode->Text(), QStringLiteral("0"));
    EXPECT_EQ(post->RiyosyaKoza->SitenCD->Text(), QStringLiteral("12345"));
    EXPECT_EQ(post->RiyosyaKoza->KozaNum->Text(), QStringLiteral("00000001"));
    EXPECT_EQ(post->RiyosyaKoza->YokinSyumoku->Text(), QStringLiteral("1"));
    EXPECT_EQ(post->Tekiyo->Text(), QStringLiteral("摘要"));
    EXPECT_EQ(post->HikiotosiKingaku->Number(), 2000);

    // Filters of the line load.
    const struct {
        const char* id;
        const char* kind;
        int lines;
    } filters[] = {{"1", "", 2}, {"2", "", 0}, {"", "2", 1}, {"1", "1", 1}};
    for (const auto& f : filters) {
        SCOPED_TRACE(std::string(f.id) + "/" + f.kind);
        auto filtered = std::make_unique<TZUKofuri>();
        filtered->KofuriSyoriNentuki->Assign(loaded->KofuriSyoriNentuki);
        filtered->KofuriGroupNO->SetNumber(kKofuriGroup);
        filtered->TorihikiKozaCD->SetNumber(1);
        filtered->CRiyosyaID->SetText(QLatin1String(f.id));
        filtered->CKozaKbn->SetText(QLatin1String(f.kind));
        ASSERT_TRUE(filtered->LoadFromDB());
        EXPECT_EQ(filtered->KofuriMeisaiList->Count(), f.lines);
    }

    // Removing the last line stores the run at "1" without a creation time.
    loaded->KofuriMeisaiList->Clear();
    ASSERT_TRUE(loaded->SaveToDB());
    EXPECT_EQ(scalar(QStringLiteral("select 口振進捗状況 || '/' || nvl(to_char(振替データ作成日時, 'YYYY'), '-') from RYOKIN.F口座振替")), QStringLiteral("1/-"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.F口座振替明細")), 0);
    // Two statements can fail, although the lines are gone already. The last run succeeds, and the
    // count below finds no run row.
    const int deletion = db::testing::expectAtomic(host.database(), [&] { return loaded->DeleteDB(); });
    EXPECT_EQ(deletion, 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from RYOKIN.F口座振替")), 0);
}

TEST_P(RunTest, TheRunListShowsEveryAccountWithItsTotalsAndContracts)
{
    // A third creditor account without a run or a contract, to show that the list starts from the
    // accounts and not from the stored runs.
    host.run(QStringLiteral("insert into RYOKIN.M口座振替取引先口座 (口座振替グループＮＯ, 取引先口座ＣＤ, 口座名, 口座区分, 出力形式, 順位) values (1, 3, '三', '1', '6', 3)"));
    addContract(QStringLiteral("1"), 1);
    addContract(QStringLiteral("2"), 1);
    addContract(QStringLiteral("3"), 1, 2);
    // A contract already ended (end kind 2) at account 1. It must stay out of the count, which is
    // 2 for recipients 1 and 2.
    host.run(QStringLiteral("insert into RYOKIN.M口座振替情報 (口座振替グループＮＯ, 取引先口座ＣＤ, ＩＤ番号, 利用者口座ＣＤ, 適用開始年月, 適用終了区分) "
                            "values (1, 1, '3**************', 1, 201904, '2')"));
    auto stored = storedRun();
    auto list = view();
    ASSERT_EQ(list->KofuriList->Count(), 3);
    // One row per creditor account. Account 1 has the stored run, account 2 only a contract,
    // account 3 neither. Accounts without a run show progress "1" and blank totals, and a contract
    // count of none is blank rather than 0.
    const struct {
        const char* progress;
        QString totals;
        QString contracts;
    } expected[] = {{"2", QStringLiteral("4/16000/-/-/-/-"), QStringLiteral("2")},
                    {"1", QStringLiteral("-/-/-/-/-/-"), QStringLiteral("1")},
                    {"1", QStringLiteral("-/-/-/-/-/-"), QStringLiteral("-")}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TZUKofuri& r = *list->Kofuri(i);
        EXPECT_EQ(r.TorihikiKozaCD->Number(), i + 1);
        EXPECT_EQ(r.KofuriSincyokuJyokyo->Text(), QLatin1String(expected[i].progress));
        EXPECT_EQ(totals(r), expected[i].totals);
        EXPECT_EQ(r.V_KeiyakuKensu->IsNull() ? QStringLiteral("-") : r.V_KeiyakuKensu->Text(), expected[i].contracts);
    }
    EXPECT_EQ(list->Kofuri(0)->V_GinkoName->Text(), QStringLiteral("みずほ"));
    EXPECT_EQ(list->Kofuri(2)->KofuriTorihikiKoza->SakuseiKbn->Text(), QStringLiteral("6"));

    // Without results the lines count in the total only.
    stored->CalcGokei();
    EXPECT_EQ(totals(*stored), QStringLiteral("4/16000/0/0/0/0"));
    // With results: "0" debited, any other code failed; the list's totals agree.
    host.run(QStringLiteral("update RYOKIN.F口座振替 set 振替結果状態 = '2'"));
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード = '1' where ＩＤ番号 like '2%'"));
    // The 3,500 line now has code 1 and the 2,000 line code 3, so two lines of 5,500 failed. The
    // 10,000 and 500 lines keep "0" and make two debited lines of 10,500.
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード = '3' where 利用者口座ＣＤ = 2"));
    auto withResults = run(kMonth);
    EXPECT_EQ(totals(*withResults), QStringLiteral("4/16000/2/10500/2/5500"));
    auto listed = view();
    EXPECT_EQ(totals(*listed->Kofuri(0)), QStringLiteral("4/16000/2/10500/2/5500"));
    // Reads a single row of the list again in place. Totals and contract count have to come out as
    // in a full load.
    ASSERT_TRUE(listed->ReloadKofuri(*listed->Kofuri(0)));
    EXPECT_EQ(totals(*listed->Kofuri(0)), QStringLiteral("4/16000/2/10500/2/5500"));
    EXPECT_EQ(listed->Kofuri(0)->V_KeiyakuKensu->Number(), 2);
    // A second result replaces a failure.
    host.run(QStringLiteral("update RYOKIN.F口座振替 set 振替結果状態２ = '2'"));
    // Only the 3,500 line gets a second result. It moves to the debited side: 10,000 + 3,500 + 500
    // makes 3/14000. The 2,000 line failed the first time and has no second code.
    host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 振替結果コード２ = '0' where ＩＤ番号 like '2%'"));
    // A failure without a second result then has no result at all: it counts in neither, and
    // the list, which finds no failed line, leaves the failed totals blank.
    auto second = run(kMonth);
    EXPECT_EQ(second->FindMeisai(kMonth, kGroup, QStringLiteral("2**************"), 1)->GetKekkaCode(), QStringLiteral("0"));
    EXPECT_EQ(totals(*second), QStringLiteral("4/16000/3/14000/0/0"));
    EXPECT_EQ(totals(*view()->Kofuri(0)), QStringLiteral("4/16000/3/14000/-/-"));
    // A run whose row is gone reloads with the defaults.
    host.run(QStringLiteral("delete from RYOKIN.F口座振替"));
    host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
    // The reload must clear the totals and progress that the row still holds from before, not just
    // keep them when no row is found.
    ASSERT_TRUE(listed->ReloadKofuri(*listed->Kofuri(0)));
    EXPECT_EQ(listed->Kofuri(0)->KofuriSincyokuJyokyo->Text(), QStringLiteral("1"));
    EXPECT_EQ(totals(*listed->Kofuri(0)), QStringLiteral("-/-/-/-/-/-"));
}

// A row read again after its payments were undone shows no payment month any more: the
// receipts of the workflow open on the month the row names.
TEST_P(RunTest, AReloadReadsAPaymentMonthClearedSinceAsCleared)
{
    const auto stored = storedRun();
    // Progress 6 with payment month April 2020 stands for a run whose payments were made. The
    // update further down takes it back to 5 with no month.
    host.run(QStringLiteral("update RYOKIN.F口座振替 set 口振進捗状況 = '6', 入金処理年月 = 202004"));
    auto listed = view();
    // The reload works on this same object, so the reference stays good and shows the new values.
    TZUKofuri& row = *listed->Kofuri(0);
    // Proves that the month was loaded. Otherwise the null at the end could as well come from a
    // month never read.
    ASSERT_EQ(billing::yyyymm(*row.NyukinSimeTuki), 202004);
    host.run(QStringLiteral("update RYOKIN.F口座振替 set 口振進捗状況 = '5', 入金処理年月 = null"));
    ASSERT_TRUE(listed->ReloadKofuri(row));
    EXPECT_EQ(row.KofuriSincyokuJyokyo->Text(), QStringLiteral("5"));
    EXPECT_TRUE(row.NyukinSimeTuki->IsNull());
}

TEST_P(RunTest, LinesSortByTheOrderAsked)
{
    // Never saved: sorting works on the list in memory. The amounts 100, 200 and 900 are there to
    // tell the lines apart in the result.
    auto r = run(kMonth);
    addLine(*r, QStringLiteral("2"), 1, 100).OutPutRowNO->SetNumber(3);
    addLine(*r, QStringLiteral("1"), 1, 200).OutPutRowNO->SetNumber(1);
    addLine(*r, QStringLiteral("1"), 2, 900, 2).OutPutRowNO->SetNumber(2);
    // The first line differs from the other two in kana name, billing group and customer number.
    // The other two share all of these, so their places test how ties are settled.
    r->Meisai(0)->Riyosya->SetRiyosyaKanaName(QStringLiteral("ｱ"));
    r->Meisai(1)->Riyosya->SetRiyosyaKanaName(QStringLiteral("ｲ"));
    r->Meisai(2)->Riyosya->SetRiyosyaKanaName(QStringLiteral("ｲ"));
    r->Meisai(0)->SeikyuGroupNO->SetNumber(2);
    r->Meisai(0)->RiyosyaKoza->KokyakuNum->SetText(QStringLiteral("A"));
    const auto amounts = [&] {
        QStringList list;
        for (int i = 0; i < r->KofuriMeisaiList->Count(); ++i)
            list << r->Meisai(i)->HikiotosiKingaku->Text();
        return list.join(QLatin1Char(','));
    };
    // Order "3" follows OutPutRowNO 1, 2, 3 and gives 200,900,100. Order "2" puts the line of
    // billing group 2 last, order "4" puts customer number A first, and an empty order gives the
    // same as "1".
    const struct {
        const char* order;
        const char* amounts;
    } cases[] = {{"1", "100,900,200"}, {"2", "900,200,100"}, {"3", "200,900,100"}, {"4", "100,900,200"}, {"", "100,900,200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The list is sorted in place, so each case starts from the order the case before left
        // behind and must not depend on it.
        r->SortMeisai(QLatin1String(c.order), 1);
        EXPECT_EQ(amounts(), QLatin1String(c.amounts));
    }
}

TEST_P(RunTest, TheRunRowIsUpdatedOneColumnAtATime)
{
    auto stored = storedRun();
    // Each call writes its columns straight to the stored row. No SaveToDB follows, and the query
    // below reads what the calls alone have changed.
    ASSERT_TRUE(stored->UpdateSincyokuJyokyo(QStringLiteral("3")));
    ASSERT_TRUE(stored->UpdateKekkaKakuteiKbn(QStringLiteral("2")));
    // The last three arguments come back as 132 in the query: format 1, unit 3 and line order 2.
    // The run number is recorded as 1.
    ASSERT_TRUE(stored->UpdateOutputInfo(QStringLiteral("x"), true, billingtest::ymd(2020, 4, 2), QStringLiteral("1"), QStringLiteral("3"), 2));
    stored->NyukinSimeTuki->SetAsYYYYMM(202004);
    stored->NyukinSimeTuki->SetIsNull(false);
    ASSERT_TRUE(stored->UpdateNyukinSimeTuki());
    stored->FurikaeDate->SetDate(billingtest::ymd(2020, 4, 27));
    stored->FurikaeDate->SetIsNull(false);
    // With 1 the date goes to 振替日, and 再振替日 stays empty, the "-" at the end of the expected text.
    ASSERT_TRUE(stored->UpdateFurikaeDate(1));
    EXPECT_EQ(scalar(QStringLiteral("select 口振進捗状況 || 振替結果確定区分 || '/' || 実行振替回数区分 || '/' || to_char(振替データ出力日時, 'YYYYMMDD') || "
                                    "'/' || 媒体出力形式 || 媒体出力単位 || 媒体出力明細並び順 || '/' || 入金処理年月 || '/' || to_char(振替日, 'YYYYMMDD') || "
                                    "nvl(to_char(再振替日, 'YYYY'), '-') from RYOKIN.F口座振替")),
              QStringLiteral("32/1/20200402/132/202004/20200427-"));
    // With false the run number and the output time are emptied again.
    ASSERT_TRUE(stored->UpdateOutputInfo(QString(), false, 0, QString(), QString(), 1));
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(実行振替回数区分), '-') || nvl(to_char(振替データ出力日時, 'YYYY'), '-') from RYOKIN.F口座振替")),
              QStringLiteral("--"));
    // A cleared month is written as null, not left as it was.
    stored->NyukinSimeTuki->Clear();
    ASSERT_TRUE(stored->UpdateNyukinSimeTuki());
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(入金処理年月), '-') from RYOKIN.F口座振替")), QStringLiteral("-"));

    // The format in force: the account's until the media file is written, then the recorded one.
    stored->OutPut_SakuseiKbn->SetText(QStringLiteral("9"));
    stored->KofuriSincyokuJyokyo->SetText(QStringLiteral("2"));
    EXPECT_EQ(stored->GetSakuseiKbn(), QStringLiteral("1"));
    stored->KofuriSincyokuJyokyo->SetText(QStringLiteral("3"));
    EXPECT_EQ(stored->GetSakuseiKbn(), QStringLiteral("9"));

    // Runs of other months at progress "2" or higher.
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, 振替結果確定区分) values (202005, 1, 1, '2', '1')"));
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, 振替結果確定区分) values (202001, 1, 1, '1', '1')"));
    TZXDate date;
    // May is at progress 2 and unconfirmed, January only at progress 1, and March was confirmed
    // above. From April on, May is found; from June on, nothing. Until June, May is the
    // unconfirmed run; until April there is none, as January does not count. The cases for May
    // itself show that both limits include the month given.
    const struct {
        int month;
        bool from;
        bool unconfirmedUntil;
    } cases[] = {{202004, true, false}, {202006, false, true}, {202003, true, false}, {202005, true, true}, {202001, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        date.SetAsYYYYMM(c.month);
        date.SetIsNull(false);
        EXPECT_EQ(stored->ExistsKofuriFrom(date), c.from);
        EXPECT_EQ(stored->ExistsKakuteiKbnUntil(QStringLiteral("1"), date), c.unconfirmedUntil);
    }
}

TEST_P(RunTest, AFailedReadOfTheOtherRunsIsNoAnswerAndIsShown)
{
    auto stored = storedRun();
    host.run(QStringLiteral("insert into RYOKIN.F口座振替 (口座振替処理年月, 口座振替グループＮＯ, 取引先口座ＣＤ, 口振進捗状況, 振替結果確定区分) values (202005, 1, 1, '2', '2')"));
    TZXDate date;
    date.SetAsYYYYMM(202004);
    date.SetIsNull(false);
    // Read well, neither finds a run: none before the stored one's month, none after May.
    date.SetAsYYYYMM(202002);
    ASSERT_EQ(stored->ExistsKakuteiKbnUntil(QStringLiteral("1"), date), std::optional<bool>(false));
    date.SetAsYYYYMM(202006);
    ASSERT_EQ(stored->ExistsKofuriFrom(date), std::optional<bool>(false));
    // Both reads take date by reference and use June 2020, the value last set. The asserts above
    // show that the methods answer when the database works, so the missing answer below comes from
    // the fault.
    const std::function<std::optional<bool>()> reads[] = {
        [&] { return stored->ExistsKakuteiKbnUntil(QStringLiteral("1"), date); },
        [&] { return stored->ExistsKofuriFrom(date); },
    };
    for (const auto& read : reads) {
        // Messages are cleared and the fault set anew for each read, so that neither read can pass
        // on what the other left behind.
        host.messages().clear();
        const db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_EQ(read(), std::nullopt) << "a failed read is not \"no run there\"";
        EXPECT_TRUE(fault.fired());
        ASSERT_FALSE(host.messages().messages().empty()) << "the database error is shown";
    }
}

TEST_P(RunTest, TextsOfInvoiceNumbersAndFormats)
{
    TZUKofuriMeisai line;
    line.SeikyuTaisyoTuki->SetAsYYYYMM(202104);
    line.SeikyuTaisyoTuki->SetIsNull(false);
    line.SeikyuNO->SetNumber(3);
    // The text takes the number from here and not from SeikyuNO: month 202104 with 7 gives
    // 2021-04-000007, six digits with zeros in front, while SeikyuNO is 3.
    line.V_SeikyusyoNO->SetText(QStringLiteral("7"));
    EXPECT_EQ(line.GetSeikyusyoNOText(), QStringLiteral("2021-04-000007"));
    // Invoice number 0 stands for the opening unpaid balance. Its fixed text comes before the
    // number, which is still 7.
    line.SeikyuNO->SetNumber(0);
    EXPECT_EQ(line.GetSeikyusyoNOText(), QStringLiteral("初期未収金"));
    EXPECT_EQ(line.GetKekkaCode(), QString()) << "a line of no run has no result";
    // Added out of order and with March twice. The list keeps each month once, in rising order,
    // written as the first day of the month.
    line.AddTeikyoTuki(202003);
    line.AddTeikyoTuki(202001);
    line.AddTeikyoTuki(202003);
    EXPECT_EQ(line.V_TeikyoTuki.join(QLatin1Char(',')), QStringLiteral("2020/01/01,2020/03/01"));
    EXPECT_EQ(GetSakuseiKbnFullName(QStringLiteral("6")), QStringLiteral("全銀協フォーマット（三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式）"));
    EXPECT_EQ(GetSakuseiKbnTitle(QStringLiteral("4")), QStringLiteral("全銀協フォーマット（ゆうちょ伝送形式）"));
    // A format code without a name, like an empty one, gives an empty text.
    EXPECT_EQ(GetSakuseiKbnFullName(QStringLiteral("7")), QString());
    EXPECT_EQ(GetSakuseiKbnTitle(QString()), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, RunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace transfertest
