// The information-provision letter: its numbering of its own, the round trip of every
// column, the addressee kind of a stored empty one, atomic saves and deletes, the list
// of a recipient's letters and the lookups of the latest letter.

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/tests/DocumentModelFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// Checks the letter model against a database, once for each engine that testEngines() returns. The
// letter() helper builds a filled letter in memory, a save gives it the recipient's next number,
// and the tests read it back through the model or as raw column values. Numbers follow the order
// of the saves, starting at 1, so reordering the save calls in a test changes the numbers it has
// to expect. The list, the latest-letter lookups and the certification lookup run over a few such
// rows.
class LetterModelTest : public DocumentModelTest<TZLKangoJyohoteikyo> {
protected:
    // The raw insert and the row count further down spell out this same table name, so the three
    // have to change together.
    LetterModelTest() : DocumentModelTest(QStringLiteral("KANGO.訪問看護情報提供書")) {}

    // A letter of the recipient for the month, of the project unless told otherwise.
    static std::unique_ptr<TZLKangoJyohoteikyo> letter(int year, int month, bool withProject = true)
    {
        auto l = std::make_unique<TZLKangoJyohoteikyo>();
        TZXOpenKey& key = *l->ZXOpenKey();
        key.ZXRiyosyaID()->SetText(kRecipient);
        // The key holds the month as its first day, while the column stores it as yyyymm: 1 April
        // 2024 becomes 202404.
        key.ZXMonthDate()->SetDate(ymd(year, month, 1));
        // The project goes into the key and into the letter's own members. With withProject false
        // both stay unset, which gives a letter belonging to no project.
        if (withProject) {
            key.ZXUnyoGroupID()->SetNumber(1);
            key.ZXUnyoProjectID()->SetNumber(2);
            l->UnyoGroupID->SetNumber(1);
            l->UnyoProjectID->SetNumber(2);
        }
        // Kind 2 differs from the 1 that an empty kind reads as, so a kind lost on the way to the
        // table cannot pass unnoticed.
        l->JyohoTeikyoSakiKbn->SetText(QStringLiteral("2"));
        l->JyohoTeikyoSakiName->SetText(QStringLiteral("中央保健所"));
        l->SakuseiDate->SetDate(ymd(year, month, 20));
        l->SakuseisyaCD->SetNumber(7);
        l->SyosikiKbn->SetText(QStringLiteral("8"));
        return l;
    }

};

// Every text member with its column, so that a column written or read under another
// member's name is caught.
std::vector<std::pair<TZXText*, QString>> textColumns(TZLKangoJyohoteikyo& l)
{
    // The pointers lead into the letter passed in, so it must outlive the vector. The order is
    // fixed, which lets the vectors of two letters be compared index by index.
    return {{l.Syokugyo, QStringLiteral("職業")},
            {l.Syusyobyo, QStringLiteral("主傷病名")},
            {l.JirituKbnIdo, QStringLiteral("日生移動自立区分")},
            {l.JirituKbnHaisetu, QStringLiteral("日生排泄自立区分")},
            {l.JirituKbnKigae, QStringLiteral("日生着替自立区分")},
            {l.JirituKbnSyokuji, QStringLiteral("日生食事自立区分")},
            {l.JirituKbnNyuyoku, QStringLiteral("日生入浴自立区分")},
            {l.JirituKbnSeiyo, QStringLiteral("日生整容自立区分")},
            {l.SeikatuRizum, QStringLiteral("日生食生活リズム等")},
            {l.FukuyakuJyokyo, QStringLiteral("日生服薬等状況")},
            {l.TaijinKankei, QStringLiteral("日生作業対人関係等")},
            {l.ByojyoSyogai, QStringLiteral("病状障害等状態")},
            {l.KangoNaiyo, QStringLiteral("看護内容")},
            {l.HituyoFukusiService, QStringLiteral("必要保健福祉サービス")},
            {l.SonotaTokki, QStringLiteral("その他特記事項")},
            {l.KazokuInfo, QStringLiteral("家族介護者情報")},
            {l.Kazoku, QStringLiteral("日生家族等")},
            {l.IryoCareRyuiJiko, QStringLiteral("医療的ケア留意")},
            {l.SyobyoKeika, QStringLiteral("傷病の経過")},
            {l.KioReki, QStringLiteral("既往歴")},
            {l.SonotaRiyoService, QStringLiteral("その他利用サービス")},
            {l.KangoMondai, QStringLiteral("看護上の問題")},
            {l.NyuinNyusyoIryoKikan, QStringLiteral("入院入所医療機関")}};
}

TEST_P(LetterModelTest, ALetterIsNumberedOnItsOwnAndReadBackWithEveryColumn)
{
    // A plan of the recipient numbered 5 does not move the letters' numbering.
    host.run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月) values ('0000000042', 5, 202404)"));
    auto first = letter(2024, 4);
    int index = 0;
    // The six columns that start with 日 and end in 区分 get the digits 1 to 6. The others get their
    // own column name plus a suffix, so two swapped columns show up as a mismatch. The closing
    // apostrophe would break a statement that pasted the text in unescaped.
    for (auto& [text, name] : textColumns(*first))
        text->SetText(name.left(1) == QStringLiteral("日") && name.endsWith(QStringLiteral("区分"))
                          ? QString::number(++index % 10)
                          : name + QStringLiteral("の内容'"));
    first->NinteiNo->SetNumber(3);
    first->IryouKikanCD->SetNumber(11);
    first->SinryoKamokuCD->SetNumber(12);
    first->SyujiiCD->SetNumber(13);
    first->HoumonNissu->SetNumber(4);
    first->HoumonKaisu->SetNumber(6);
    ASSERT_TRUE(save(*first));
    // The save writes the number it took back into the key; it is 1 although the plan above has 5.
    EXPECT_EQ(first->ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    EXPECT_EQ(column(QStringLiteral("対象年月")), QStringLiteral("202404"));
    EXPECT_EQ(column(QStringLiteral("情報提供先区分")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("訪問回数")), QStringLiteral("6"));
    // The raw columns are compared before the model reads anything back. A round trip alone would
    // miss two members swapped in the same way on writing and on reading.
    for (auto& [text, name] : textColumns(*first))
        EXPECT_EQ(column(name), text->Text()) << name.toStdString();

    auto back = loaded(1);
    // Neither the recipient's name nor the staff name was set on the letter, only their codes; the
    // load has to supply both.
    EXPECT_EQ(back->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(back->SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(back->ZXOpenKey()->ZXMonthDate()->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(back->JyohoTeikyoSakiName->Text(), QStringLiteral("中央保健所"));
    EXPECT_EQ(back->SakuseiDate->Date(), ymd(2024, 4, 20));
    EXPECT_EQ(back->SyosikiKbn->Text(), QStringLiteral("8"));
    EXPECT_EQ(back->NinteiNo->Number(), 3);
    EXPECT_EQ(back->IryouKikanCD->Number(), 11);
    EXPECT_EQ(back->SinryoKamokuCD->Number(), 12);
    EXPECT_EQ(back->SyujiiCD->Number(), 13);
    EXPECT_EQ(back->HoumonNissu->Number(), 4);
    EXPECT_EQ(back->HoumonKaisu->Number(), 6);
    EXPECT_EQ(back->UnyoGroupID->Number(), 1);
    EXPECT_EQ(back->UnyoProjectID->Number(), 2);
    auto expected = textColumns(*first);
    auto actual = textColumns(*back);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i].first->Text(), expected[i].first->Text()) << expected[i].second.toStdString();

    ASSERT_TRUE(save(*letter(2024, 5)));
    EXPECT_EQ(column(QStringLiteral("対象年月"), 2), QStringLiteral("202405"));
}

TEST_P(LetterModelTest, AnEmptyAddresseeKindReadsAsAMunicipality)
{
    EXPECT_EQ(TZLKangoJyohoteikyo().JyohoTeikyoSakiKbn->Text(), QStringLiteral("1"));
    // The insert leaves out 情報提供先区分, so the 1 expected below comes from reading a row without a
    // kind.
    host.run(QStringLiteral("insert into KANGO.訪問看護情報提供書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 情報提供先名) "
                            "values ('0000000042', 1, 202404, '市役所')"));
    auto back = loaded(1);
    EXPECT_EQ(back->JyohoTeikyoSakiKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(back->JyohoTeikyoSakiName->Text(), QStringLiteral("市役所"));
    // No letter 9 exists; loading it still gives an object that can be used, with its members
    // empty.
    auto missing = loaded(9);
    EXPECT_TRUE(missing->JyohoTeikyoSakiName->Text().isEmpty());
}

TEST_P(LetterModelTest, ASaveAndADeleteFailingAtAnyStatementLeaveTheTableAsItWas)
{
    ASSERT_TRUE(save(*letter(2024, 4)));
    auto changed = loaded(1);
    changed->KangoNaiyo->SetText(QStringLiteral("変更後"));
    // Only a lower bound is set on the returned count, so a save that grows by a statement keeps
    // passing. The new text must be in the table once expectAtomic returns.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return changed->SaveToDB(); }); }),
              2);
    EXPECT_EQ(column(QStringLiteral("看護内容")), QStringLiteral("変更後"));

    auto fresh = letter(2024, 5);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] {
                  // A run of the save can leave a number in the key. Clearing it inside the lambda
                  // makes every run the save of a new letter.
                  fresh->ZXOpenKey()->ZXRirekiNO()->Clear();
                  return inTransaction([&] { return fresh->SaveToDB(); });
              }),
              2);
    // The number follows directly on letter 1, so failed attempts must not use numbers up.
    EXPECT_EQ(fresh->ZXOpenKey()->ZXRirekiNO()->Number(), 2);

    auto doomed = loaded(1);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return doomed->DeleteDB(); }); }),
              1);
    // Letter 1 is gone and the one left is still number 2: a delete does not renumber the rest.
    EXPECT_EQ(count(QStringLiteral("KANGO.訪問看護情報提供書")), 1);
    EXPECT_EQ(column(QStringLiteral("対象年月"), 2), QStringLiteral("202405"));
}

TEST_P(LetterModelTest, TheListFiltersByMonthRangeAndProjectNewestFirst)
{
    // 1: April of the project, 2: May without project, 3: May of another project, 4: June.
    ASSERT_TRUE(save(*letter(2024, 4)));
    ASSERT_TRUE(save(*letter(2024, 5, false)));
    auto other = letter(2024, 5, false);
    // Only the letter's own members get project 9, not its key. The cases below drop this letter
    // for project 2, so the stored project is taken from these members.
    other->UnyoGroupID->SetNumber(1);
    other->UnyoProjectID->SetNumber(9);
    ASSERT_TRUE(save(*other));
    ASSERT_TRUE(save(*letter(2024, 6)));

    struct Case {
        const char* name;
        int month;     // yyyymm of the key, 0 none
        int from, to;  // the range, 0 open
        bool project;
        std::vector<int> expected;
    };
    // A project in the key keeps its own letters and those without a project: of 4, 3, 2, 1 only
    // letter 3 drops out. Without one in the key letter 3 stays. Both ends of the range are
    // inclusive, as May itself is listed by "from May" and by "up to May".
    const Case cases[] = {
        {"everything within the project rule", 0, 0, 0, true, {4, 2, 1}},
        {"everything without a project in the key", 0, 0, 0, false, {4, 3, 2, 1}},
        {"one month", 202405, 0, 0, true, {2}},
        {"from May", 0, 202405, 0, false, {4, 3, 2}},
        {"up to May", 0, 0, 202405, true, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZLKangoJyohoteikyoListView view;
        TZXOpenKey& key = *view.ZXOpenKey();
        key.ZXRiyosyaID()->SetText(kRecipient);
        // 202405 splits into 2024 and 5. A 0 leaves the date unset, which means no filter on the
        // month.
        if (c.month != 0)
            key.ZXMonthDate()->SetDate(ymd(c.month / 100, c.month % 100, 1));
        if (c.project) {
            key.ZXUnyoGroupID()->SetNumber(1);
            key.ZXUnyoProjectID()->SetNumber(2);
        }
        if (c.from != 0)
            view.CTaisyoTukiRange->FrDate()->SetDate(ymd(c.from / 100, c.from % 100, 1));
        if (c.to != 0)
            view.CTaisyoTukiRange->ToDate()->SetDate(ymd(c.to / 100, c.to % 100, 1));
        ASSERT_TRUE(view.LoadFromDB());
        std::vector<int> numbers;
        for (int i = 0; i < view.KangoJyohoteikyoList->Count(); ++i)
            numbers.push_back(view.Jyohoteikyo(i)->ZXOpenKey()->ZXRirekiNO()->Number());
        EXPECT_EQ(numbers, c.expected);
        // back() needs a non-empty vector. It takes the last letter listed, whose number differs
        // from its position, so a lookup by index would fail here.
        if (!numbers.empty()) {
            const TZLKangoJyohoteikyo* found = view.FindByRirekiNO(numbers.back());
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->JyohoTeikyoSakiName->Text(), QStringLiteral("中央保健所"));
            EXPECT_EQ(found->SakuseisyaCD->SyokuinName(), QStringLiteral("佐藤 一郎"));
        }
        EXPECT_EQ(view.FindByRirekiNO(99), nullptr);
    }
}

TEST_P(LetterModelTest, TheLatestLetterHonoursTheLimitAndTheProject)
{
    ASSERT_TRUE(save(*letter(2024, 4)));
    ASSERT_TRUE(save(*letter(2024, 5, false)));
    ASSERT_TRUE(save(*letter(2024, 6)));
    struct Case {
        int month;
        int limit;
        int expected; // 0: none
    };
    // Month 202405 passes over the June letter and finds 2. For 202412 the latest is 3, but a
    // limit of 2 shuts it out and leaves 2, while a limit of 0 sets no bound. Nothing lies in or
    // before 202403. Letter 2 has no project and is still found from a key that carries one.
    for (const Case& c : {Case{202405, 0, 2}, Case{202412, 0, 3}, Case{202412, 2, 2}, Case{202403, 0, 0}}) {
        auto l = letter(2024, 1);
        // The stale 99 shows that a lookup without a result clears the number and still returns
        // true.
        l->ZXOpenKey()->ZXRirekiNO()->SetNumber(99);
        ASSERT_TRUE(fLoadLatestJyohoteikyo(*l, c.month, c.limit));
        if (c.expected == 0)
            EXPECT_TRUE(l->ZXOpenKey()->ZXRirekiNO()->IsNull()) << c.month;
        else
            EXPECT_EQ(l->ZXOpenKey()->ZXRirekiNO()->Number(), c.expected) << c.month << " " << c.limit;
    }
    auto byProject = letter(2024, 1, false);
    ASSERT_TRUE(fLoadLatestJyohoteikyoByProject(*byProject, 1, 2));
    EXPECT_EQ(byProject->ZXOpenKey()->ZXRirekiNO()->Number(), 3);
    // Unlike in the list, a letter without a project does not count here: project 9 finds nothing
    // although letter 2 has none. The object still holds number 3 from the lookup before, which
    // must go.
    ASSERT_TRUE(fLoadLatestJyohoteikyoByProject(*byProject, 1, 9));
    EXPECT_TRUE(byProject->ZXOpenKey()->ZXRirekiNO()->IsNull());

    // The period ends on 10 April, before the letter's creation date of 20 April, and entry 4 is
    // still expected: the creation date does not decide. For May no entry applies, and the number
    // set beforehand is cleared.
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 有効期間開始, 有効期間終了) values "
                            "('0000000042', 4, to_date('2024/01/01','yyyy/mm/dd'), to_date('2024/04/10','yyyy/mm/dd'))"));
    auto l = letter(2024, 4);
    ASSERT_TRUE(pSetJyohoteikyoNinteiNo(*l));
    EXPECT_EQ(l->NinteiNo->Number(), 4);
    auto later = letter(2024, 5);
    later->NinteiNo->SetNumber(1);
    ASSERT_TRUE(pSetJyohoteikyoNinteiNo(*later));
    EXPECT_TRUE(later->NinteiNo->IsNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, LetterModelTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
