// The fixed-phrase dictionary: phrases are stored with their stamps, found by access
// key, search keys, keyword and word in the order of last and most frequent choice,
// shown only to the staff members allowed to see them, and deleted; the search-key
// master is stored in list order.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXTeikeiBun.h"
#include "framework/host/HostCoreServices.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// The tests run as staff member 501, as the stamps of a new phrase show; 502 is a colleague. Rows
// are laid down by SQL where a test needs creators, dates or counts set beforehand.
class TeikeiBunTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, '山田', '太郎')"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (502, '佐藤', '花子')"));
    }
    void TearDown() override
    {
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // A phrase row as another session left it.
    void row(const char* key, int seq, const char* text, const char* lastChosen, int count, bool isPublic, int creator,
             const char* key1 = "", const char* key2 = "", const char* keyword = "")
    {
        // The access key has its apostrophes doubled, so O'Neil is stored as it stands; the other
        // texts must hold none. Neither key nor text may hold a % followed by a digit, which the
        // later arg calls would take for a placeholder; "100%摂取" gets through. An empty date
        // becomes null, and 公開有無 is '2' for a public phrase, '1' otherwise. The fixed creation
        // date shows later whether a save has kept it.
        host.run(QStringLiteral("insert into BASIC.M定型文データ (アクセスキー, SEQNO, 定型文, 最終選択日, 選択回数, 公開有無, "
                                "作成者ＣＤ, 作成日時, 検索キー１, 検索キー２, キーワード) values ('%1', %2, '%3', %4, %5, '%6', %7, "
                                "to_date('2020/01/02', 'yyyy/mm/dd'), '%8', '%9', '%10')")
                     .arg(QString::fromUtf8(key).replace(QLatin1Char('\''), QStringLiteral("''")))
                     .arg(seq)
                     .arg(QString::fromUtf8(text))
                     .arg(*lastChosen ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromLatin1(lastChosen))
                                      : QStringLiteral("null"))
                     .arg(count)
                     .arg(isPublic ? QStringLiteral("2") : QStringLiteral("1"))
                     .arg(creator)
                     .arg(QString::fromUtf8(key1), QString::fromUtf8(key2), QString::fromUtf8(keyword)));
    }

    // The SEQNOs found for the search.
    static QList<int> found(TZXTeikeiKosei& search)
    {
        // EXPECT, since ASSERT cannot be used in a function that returns a value. Each load
        // replaces the list of the one before, so a search can be asked again with changed
        // conditions.
        EXPECT_TRUE(search.LoadTeikeiBunList());
        QList<int> seqNos;
        for (int index = 0; index < search.TeikeiBunList()->Count(); ++index)
            seqNos << search.TeikeiBun(index)->ZXOpenKey()->ZXRirekiNO()->Number();
        return seqNos;
    }
    static std::unique_ptr<TZXTeikeiKosei> searchOf(const QString& accessKey)
    {
        // Just the access key is set; conditions left empty do not narrow the search.
        auto search = std::make_unique<TZXTeikeiKosei>();
        search->AccessKey()->SetText(accessKey);
        return search;
    }

    // Takes the operation as a member pointer, so saving and deleting a phrase and saving the
    // search-key master share one path. The transaction is ended after a failed operation too.
    template <class Object>
    static bool inTransaction(Object& object, bool (Object::*operation)())
    {
        ZXS().StartTransaction();
        const bool done = (object.*operation)();
        ZXS().EndTransaction();
        return done;
    }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(TeikeiBunTest, ANewPhraseIsStoredWithItsStampsAndFoundAgain)
{
    TZXTeikeiBun phrase;
    phrase.SetDataStatus(dsNewData);
    phrase.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    phrase.AccessKey()->SetText(QStringLiteral("ケア記録.特記事項"));
    phrase.TeikeiBun()->SetText(QStringLiteral("食事は全量摂取された。"));
    phrase.IsKosinKyoka()->SetValue(true);
    phrase.Key1()->SetText(QStringLiteral("食事"));
    ASSERT_TRUE(inTransaction(phrase, &TZXTeikeiBun::SaveToDB));
    // Reads as not public (1), changes allowed (2), chosen 0 times, created and updated by 501;
    // nvl turns the missing date of last choice into a visible word.
    EXPECT_EQ(host.scalar(QStringLiteral("select 公開有無 || '/' || 更新許可 || '/' || 選択回数 || '/' || 作成者ＣＤ || '/' || "
                                         "更新者ＣＤ || '/' || nvl(to_char(最終選択日), 'null') from BASIC.M定型文データ")),
              QStringLiteral("1/2/0/501/501/null"));

    auto search = searchOf(QStringLiteral("ケア記録.特記事項"));
    ASSERT_EQ(found(*search), QList<int>{1});
    const TZXTeikeiBun& loaded = *search->TeikeiBun(0);
    EXPECT_EQ(loaded.TeikeiBun()->Text(), QStringLiteral("食事は全量摂取された。"));
    EXPECT_TRUE(loaded.IsKosinKyoka()->Value());
    EXPECT_FALSE(loaded.IsKokai()->Value());
    EXPECT_TRUE(loaded.LastSelDate()->IsNull());
    EXPECT_EQ(loaded.Key1()->Text(), QStringLiteral("食事"));
    EXPECT_EQ(loaded.V_SakuseisyaName()->Text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(loaded.UpdateInfo()->SakuseisyaCD(), 501);
}

TEST_P(TeikeiBunTest, PhrasesComeLastChosenAndMostChosenFirstAndOnlyToThoseAllowed)
{
    row("K", 1, "一", "2024/05/01", 1, true, 502);
    row("K", 2, "二", "2024/06/01", 0, false, 501);
    row("K", 3, "三", "", 5, true, 0);
    row("K", 4, "四", "", 5, false, -1);
    row("K", 5, "五", "", 2, false, 502);
    row("K", 6, "六", "", 5, true, 999);
    row("L", 7, "別", "2024/07/01", 9, true, 501);

    auto search = searchOf(QStringLiteral("K"));
    // Rows 2 and 1 come first by date, then 6 and 3, which have no date and were both chosen 5
    // times, so the higher SEQNO leads. Rows 4 and 5 are private to others, and row 7 has another
    // access key.
    EXPECT_EQ(found(*search), (QList<int>{2, 1, 6, 3}));
    // A creator the staff master does not know still has the phrase listed.
    EXPECT_EQ(search->TeikeiBun(2)->V_SakuseisyaName()->Text(), QStringLiteral(" "));

    // With either code the private phrase 2 of staff member 501 drops out and phrase 4, whose
    // creator is -1, comes in, while phrase 5 of 502 stays hidden. The same search object is used:
    // the staff code is read again at each load.
    for (int nobody : {0, -1}) {
        host.context().inSyokuinCD = nobody;
        EXPECT_EQ(found(*search), (QList<int>{1, 6, 4, 3})) << "staff code " << nobody;
    }
}

TEST_P(TeikeiBunTest, SearchKeysAndKeywordMatchExactlyAndTheWordAnywhere)
{
    // With no dates and equal counts, the higher SEQNO comes first in the results below.
    row("K", 1, "入浴を拒否された。", "", 0, true, 501, "入浴", "拒否", "特記");
    row("K", 2, "入浴は介助で行った。", "", 0, true, 501, "入浴", "介助", "");
    row("K", 3, "食事を拒否された。", "", 0, true, 501, "食事", "拒否", "特記");
    row("K", 4, "100%摂取", "", 0, true, 501, "入浴１", "", "");

    auto search = searchOf(QStringLiteral("K"));
    search->CKey1()->SetText(QStringLiteral("入浴"));
    // Row 4 has the key 入浴１, which begins with the searched key but is not equal to it.
    EXPECT_EQ(found(*search), (QList<int>{2, 1}));
    search->CKey2()->SetText(QStringLiteral("拒否"));
    EXPECT_EQ(found(*search), QList<int>{1});
    // Clearing a field lifts its condition, so now the second key and the keyword apply together;
    // rows 1 and 3 have both.
    search->CKey1()->Clear();
    search->CKeyWord()->SetText(QStringLiteral("特記"));
    EXPECT_EQ(found(*search), (QList<int>{3, 1}));
    search->CKey2()->Clear();
    search->CKeyWord()->Clear();
    // 拒否さ stands in the middle of texts 1 and 3, so the word need not be at either end.
    search->CGoku()->SetText(QStringLiteral("拒否さ"));
    EXPECT_EQ(found(*search), (QList<int>{3, 1}));
    search->CGoku()->SetText(QStringLiteral("' or '1' = '1"));
    EXPECT_TRUE(found(*search).isEmpty()) << "the word is bound, never part of the statement";
}

TEST_P(TeikeiBunTest, SavingAnExistingPhraseKeepsItsCreator)
{
    // Two cases: row 1 has a creator from the staff master, row 2 the code -1, which the save
    // replaces with the staff member saving it.
    row("K", 1, "一", "", 0, true, 502);
    row("K", 2, "二", "", 0, true, -1);
    auto search = searchOf(QStringLiteral("K"));
    ASSERT_EQ(found(*search), (QList<int>{2, 1}));

    host.context().inSyokuinCD = 501;
    for (int index = 0; index < 2; ++index) {
        TZXTeikeiBun& phrase = *search->TeikeiBun(index);
        phrase.SelCount()->SetNumber(phrase.SelCount()->Number() + 1);
        phrase.LastSelDate()->SetDate(rtl::encodeDate(2024, 8, 1));
        ASSERT_TRUE(inTransaction(phrase, &TZXTeikeiBun::SaveToDB));
    }
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M定型文データ")), QStringLiteral("2"));
    // Creator 502 and the creation date of 2020 are kept, while the updater becomes 501 and the
    // count goes from 0 to 1.
    EXPECT_EQ(host.scalar(QStringLiteral("select 作成者ＣＤ || '/' || 更新者ＣＤ || '/' || 選択回数 || '/' || "
                                         "to_char(作成日時, 'yyyymmdd') from BASIC.M定型文データ where SEQNO = 1")),
              QStringLiteral("502/501/1/20200102"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 作成者ＣＤ from BASIC.M定型文データ where SEQNO = 2")), QStringLiteral("501"));
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(最終選択日, 'yyyymmdd') from BASIC.M定型文データ where SEQNO = 2")),
              QStringLiteral("20240801"));
}

TEST_P(TeikeiBunTest, DeletesOnlyItsOwnRowWhateverTheKeyHolds)
{
    row("O'Neil", 1, "一", "", 0, true, 501);
    row("O'Neil", 2, "二", "", 0, true, 501);
    // Shares SEQNO 1 with the row to be deleted, so the deletion has to match the access key as
    // well.
    row("X", 1, "三", "", 0, true, 501);
    auto search = searchOf(QStringLiteral("O'Neil"));
    ASSERT_EQ(found(*search), (QList<int>{2, 1}));
    // The list runs 2, 1, so index 1 is SEQNO 1.
    ASSERT_TRUE(inTransaction(*search->TeikeiBun(1), &TZXTeikeiBun::DeleteDB));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M定型文データ")), QStringLiteral("2"));
    EXPECT_EQ(found(*search), QList<int>{2});
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(TeikeiBunTest, SearchKeyMasterIsStoredInListOrder)
{
    // In SQL the doubled apostrophe stands for one: the key is A'1, as it is set below.
    host.run(QStringLiteral("insert into BASIC.M定型文検索キー (アクセスキー, 検索分類, 検索キー, 順位, 名称) "
                            "values ('A''1', '1', 'OLD', 7, '古い')"));
    // The same access key in another class; saving class 1 must leave this row alone.
    host.run(QStringLiteral("insert into BASIC.M定型文検索キー (アクセスキー, 検索分類, 検索キー, 順位, 名称) "
                            "values ('A''1', '2', 'KEEP', 1, '別分類')"));
    TZXTeikeiKensakuM master;
    master.CAccessKey()->SetText(QStringLiteral("A'1"));
    master.CKensakuBunrui()->SetText(QStringLiteral("1"));
    // Loaded and its keys replaced, as the screen does: a save holds what the load read.
    ASSERT_TRUE(master.LoadFromDB());
    ASSERT_EQ(master.CodeList()->Count(), 1);
    master.CodeList()->Clear();
    for (const char* key : {"食事", "入浴", "排泄"}) {
        auto* entry = static_cast<TZXCodeName*>(master.CodeList()->ZXAdd());
        entry->Code()->SetText(QString::fromUtf8(key));
        entry->Name()->SetText(QString::fromUtf8(key) + QStringLiteral("の記録"));
    }
    // 食事, 入浴, 排泄 becomes 排泄, 食事, 入浴, so the list order differs from the order of adding.
    master.CodeList()->Move(2, 0);
    ASSERT_TRUE(inTransaction(master, &TZXTeikeiKensakuM::SaveToDB));

    // A fresh object, so the order checked comes from the table and not from the list just saved.
    TZXTeikeiKensakuM loaded;
    loaded.CAccessKey()->SetText(QStringLiteral("A'1"));
    loaded.CKensakuBunrui()->SetText(QStringLiteral("1"));
    ASSERT_TRUE(loaded.LoadFromDB());
    QStringList keys;
    for (int index = 0; index < loaded.CodeList()->Count(); ++index)
        keys << static_cast<const TZXCodeName*>(loaded.CodeList()->Items(index))->Code()->Text();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("排泄"), QStringLiteral("食事"), QStringLiteral("入浴")}));
    EXPECT_EQ(loaded.GetNameByCode(QStringLiteral("食事")), QStringLiteral("食事の記録"));
    // Three rows with 3 as the highest rank: OLD with its rank 7 is gone.
    EXPECT_EQ(host.scalar(QStringLiteral("select max(順位) || '/' || count(*) from BASIC.M定型文検索キー where 検索分類 = '1'")),
              QStringLiteral("3/3"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M定型文検索キー where 検索分類 = '2'")),
              QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TeikeiBunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
