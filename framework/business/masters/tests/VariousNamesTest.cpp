// The various-names master: kinds selected by prefix, range values and flags as
// stored, look-ups by kind and code, and the kinds in their order.

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Checks how the various-names master selects, stores and finds its entries, on the engines given
// at the end. SetUp seeds six entries whose kinds share beginnings, and the first two tests load
// parts of them by the prefix set in _CKubun. kinds() turns a loaded master into one string for
// comparison. The last test works on the separate table of kinds, which it fills itself.
class VariousNamesTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below need its host.
        MastersHost::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the host.
        if (IsSkipped())
            return;
        // The start value is put into the SQL without quotes, so "null" becomes a real NULL and
        // "0" a number. Kind and code also form the name, such as '01A-2'.
        for (const auto& [kind, code, start] :
             {std::tuple{"01", "1", "null"}, std::tuple{"011", "1", "0"}, std::tuple{"01A", "2", "5"},
              std::tuple{"02", "1", "null"}, std::tuple{"1", "1", "null"}, std::tuple{"0%", "1", "null"}})
            host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称, 開始値) values ('%1', '%2', '%1-%2', %3)")
                         .arg(QLatin1String(kind), QLatin1String(code), QLatin1String(start)));
    }

    // Keeps the loaded order, so comparing the string checks sorting as well as selection.
    QString kinds(const TZBKakusyuMeisyoM& master)
    {
        QStringList texts;
        for (int index = 0; index < master.CodeList()->Count(); ++index)
            texts << master.Meisyo(index)->Kubun()->Text();
        return texts.join(QLatin1Char(','));
    }
};

TEST_P(VariousNamesTest, AKindIsAPrefixForLoadingAndDeleting)
{
    // "0%" must match itself literally; as a wildcard it would also bring in 01, 011, 01A and 02.
    // "1" must not find 01, since the match starts at the first character. An empty prefix loads
    // all six.
    const struct {
        const char* prefix;
        const char* expected;
    } cases[] = {{"01", "01,011,01A"}, {"0%", "0%"}, {"1", "1"}, {"", "0%,01,011,01A,02,1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        TZBKakusyuMeisyoM master;
        master._CKubun->SetText(QLatin1String(c.prefix));
        ASSERT_TRUE(master.LoadFromDB());
        EXPECT_EQ(kinds(master), QLatin1String(c.expected));
        ASSERT_TRUE(master.LoadFromDB()) << "a second load replaces the first";
        EXPECT_EQ(kinds(master), QLatin1String(c.expected));
    }

    // Loading without a kind returns the whole table, but deleting without one is refused.
    TZBKakusyuMeisyoM all;
    EXPECT_FALSE(inTransaction([&] { return all.DeleteDB(); })) << "no kind: the table is never cleared";
    TZBKakusyuMeisyoM first;
    first._CKubun->SetText(QStringLiteral("01"));
    ASSERT_TRUE(inTransaction([&] { return first.DeleteDB(); }));
    // The prefix removes 01, 011 and 01A from the six rows. Three left also proves that the
    // refused deletion before it removed nothing.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.各種名称マスタ")), QStringLiteral("3"));
}

TEST_P(VariousNamesTest, RangesAndFlagsAreStoredAsTheTableKeepsThem)
{
    TZBKakusyuMeisyoM master;
    master._CKubun->SetText(QStringLiteral("01"));
    ASSERT_TRUE(master.LoadFromDB());
    ASSERT_EQ(master.CodeList()->Count(), 3);
    EXPECT_TRUE(master.Meisyo(0)->KaisiValue->IsNull()) << "a null column stays null";
    EXPECT_FALSE(master.Meisyo(1)->KaisiValue->IsNull()) << "0 is a value";
    EXPECT_EQ(master.Meisyo(1)->KaisiValue->Number(), 0);

    // Entries are in kind order here: 0 is 01, 1 is 011 and 2 is 01A. The later checks rely on
    // these positions.
    master.Meisyo(0)->_SakujyoFlg->SetValue(true);
    master.Meisyo(0)->KaisiKizoku->SetValue(true);
    master.Meisyo(2)->SyuryoValue->SetNumber(64);
    master.Meisyo(2)->SyuryoTani->SetText(QStringLiteral("歳"));
    // The save replaces what lies under the prefix: one deletion, then three entries written
    // again, including 011, which nobody edited.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return master.SaveToDB(); });
    });
    EXPECT_EQ(failures, 2 + 4) << "the guard's locked read and its read of the saved version, the deletion and three entries";
    // Six rows less the protected 01 leave five. Two of them, 011 and 01A, were rewritten by this
    // save.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.各種名称マスタ where 削除不可FLG is null")),
              QStringLiteral("5"))
        << "an unprotected entry is stored without a flag, not with 0";
    // The three columns read together: 1 for the protection flag, 2 for the start side set to
    // true, 1 for the end side left false.
    EXPECT_EQ(host.scalar(QStringLiteral("select 削除不可FLG || 開始帰属 || 終了帰属 from BASIC.各種名称マスタ "
                                         "where 区分 = '01'")),
              QStringLiteral("121"));

    // A fresh object is used so that the values checked come from the table and not from the copy
    // just edited.
    TZBKakusyuMeisyoM loaded;
    loaded._CKubun->SetText(QStringLiteral("01"));
    ASSERT_TRUE(loaded.LoadFromDB());
    const TZBKakusyuMeisyo* entry = loaded.FindByCode(QStringLiteral("01A"), QStringLiteral("2"), QString());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SyuryoValue->Number(), 64);
    EXPECT_EQ(entry->SyuryoTani->Text(), QStringLiteral("歳"));
    EXPECT_TRUE(loaded.FindByCode(QStringLiteral("01"), QStringLiteral("1"), QString())->_SakujyoFlg->Value());
    EXPECT_EQ(loaded.FindByCode(QStringLiteral("011"), QStringLiteral("2"), QString()), nullptr)
        << "the right code of another kind";
    // Codes compare as text: "01" does not find the stored "1".
    EXPECT_EQ(loaded.FindByCode(QStringLiteral("01"), QStringLiteral("01"), QString()), nullptr);
}

TEST_P(VariousNamesTest, TheKindsListInTheirOrder)
{
    // Inserted against their order numbers, so 入浴 at index 0 shows sorting by 順位. The type also
    // builds the key, giving "K2" for type 2.
    for (const auto& [kind, type, order] : {std::tuple{"食事", "1", 2}, std::tuple{"入浴", "2", 1}})
        host.run(QStringLiteral("insert into BASIC.各種名称区分 (区分, 集計タイプ, 集計対象キー, 順位) values ('%1', '%2', 'K%2', %3)")
                     .arg(QString::fromUtf8(kind), QLatin1String(type))
                     .arg(order));
    TZBKubunM kinds;
    ASSERT_TRUE(kinds.LoadFromDB());
    ASSERT_EQ(kinds.CodeList()->Count(), 2);
    // A kind has no separate name: its code is returned as the name.
    EXPECT_EQ(kinds.GetNameByCode(QStringLiteral("入浴")), QStringLiteral("入浴"));
    EXPECT_EQ(kinds.IndexOfCode(QStringLiteral("入浴")), 0);
    const auto* bath = zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(0));
    // Text 2 holds the summary type and text 3 the summary key.
    EXPECT_EQ(bath->Texts(2)->Text(), QStringLiteral("2"));
    EXPECT_EQ(bath->Texts(3)->Text(), QStringLiteral("K2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VariousNamesTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
