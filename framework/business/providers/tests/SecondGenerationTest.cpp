// The billing modules' provider objects: their subset of the provider tables, the
// value conversions on saving, numbering inside a list, and their list views.

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/tests/ProvidersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace providerstest;

// ProvidersHost adds social resources but no operators, offices or organisations. Each test
// creates the rows it needs, which is why several selects below can do without a where clause.
class SecondGenerationTest : public zxtest::OnEngines<ProvidersHost> {
protected:
    // A template, so that operators, offices and organisations of both generations go through the
    // same transaction wrapper. The result is that of the save, false when it was refused.
    template <class Object>
    bool save(Object& object)
    {
        return inTransaction([&] { return object.SaveToDB(); });
    }
};

// Numbering works on the list in memory: no row is stored in this test.
TEST_P(SecondGenerationTest, OperatorsCreatedInAListAreNumberedAfterItsHighestCode)
{
    TZBJigyosyaListView view;
    for (const int code : {4, 9}) {
        auto* existing = zx::zx_cast<TZBJigyosya>(view.JigyosyaList->ZXAdd());
        // Overwrites the number that ZXAdd gave the new item, leaving the list with the codes 4
        // and 9.
        existing->CJisyaCD->SetNumber(code);
    }
    QStringList codes;
    // Each new item takes the highest code in the list plus one: 9 gives 10, and that item then
    // leads to 11 and 12. The gap between 4 and 9 is not filled.
    for (int index = 0; index < 3; ++index)
        codes << QString::number(zx::zx_cast<TZBJigyosya>(view.JigyosyaList->ZXAdd())->CJisyaCD->Number());
    EXPECT_EQ(codes.join(QLatin1Char(',')), QStringLiteral("10,11,12"));

    TZBJigyosya alone;
    EXPECT_TRUE(alone.CJisyaCD->IsNull()) << "outside a list the caller gives the code";
    // Without a code the save is refused; it does not pick a number itself, unlike the save of an
    // office further down.
    EXPECT_FALSE(save(alone));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.事業者マスタ")), 0);
}

TEST_P(SecondGenerationTest, TextsHeldForIntegerColumnsAreWrittenAsIntegersOrMinusOne)
{
    TZBJigyosya operatorB;
    operatorB.CJisyaCD->SetNumber(5);
    operatorB.CorpName()->SetText(QStringLiteral("さくら会"));
    operatorB.SyukeiKbn->SetText(QStringLiteral("2"));
    // A text that is no number goes into the integer column as -1, while the 2 of the level is
    // written as 2.
    operatorB.HikiotosiKbn->SetText(QStringLiteral("x"));
    // The bank code is a text whose leading zeros matter; it has to come back as 0005, not as 5.
    operatorB.BankAccount->BankCD->SetText(QStringLiteral("0005"));
    // The seven statements are one read of the kept columns, one deletion, one insert, two for
    // making and removing the claim of the key, and two reads of the row by the guard.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(operatorB); });
    EXPECT_EQ(failures, 7) << "the read of the columns kept, the deletion and the row; the guard's claim of the new key (made and removed) and its "
                              "reads of the row before and at the commit";
    // Unset fields do not all end alike: the missing corporation type becomes -1, the missing
    // account type stays null. Only the latter is wrapped in nvl.
    EXPECT_EQ(host.scalar(QStringLiteral("select 法人種別ＣＤ || ',' || 集計区分 || ',' || 引落区分 || ',' || "
                                         "nvl(to_char(預金種目), 'null') from BASIC.事業者マスタ where 事業者ＣＤ = 5")),
              QStringLiteral("-1,2,-1,null"))
        << "no corporation type, a level that is no number, no account type";

    TZBJigyosyo office;
    office.CorpName()->SetText(QStringLiteral("東センター"));
    office.JisyoNo->SetText(QStringLiteral("1370100011"));
    office.JisyoKbnCD->SetText(QStringLiteral("abc"));
    office.JisyaCD->SetNumber(5);
    office.BankAccount->AccountType->SetText(QStringLiteral("1"));
    ASSERT_TRUE(save(office));
    // No code was entered for the office. The save numbers it, starting at 1 in an empty table,
    // and puts the number into the object.
    EXPECT_EQ(office.CJisyoCD->Number(), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select 事業所区分ＣＤ || ',' || 預金種目 from BASIC.事業所マスタ")),
              QStringLiteral("-1,1"));

    TZBJigyosyo loaded;
    loaded.CJisyoCD->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.CorpName()->Text(), QStringLiteral("東センター"));
    // The entered abc is lost for good: what comes back is the text of the stored -1.
    EXPECT_EQ(loaded.JisyoKbnCD->Text(), QStringLiteral("-1"));
    EXPECT_EQ(loaded.BankAccount->AccountType->Text(), QStringLiteral("1"));
    EXPECT_EQ(loaded.JisyaCD->Number(), 5);
    // A field that was never entered comes back as null and not as 0 or -1.
    EXPECT_TRUE(loaded.HokensyaCD->IsNull());

    // A printed-name class that is no number is refused, not stored as 0.
    loaded.PrintNmKbn->SetText(QStringLiteral("x"));
    // Earlier messages are removed so that the last message read below can only come from this
    // save.
    host.messages().clear();
    EXPECT_FALSE(save(loaded));
    // A save deletes the row and inserts it anew, so a refusal halfway could lose the office. The
    // count of 1 shows that the stored row outlives the failed save.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.事業所マスタ where 事業所ＣＤ = 1")), QStringLiteral("1"));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("有効な整数値ではありません")));

    TZBJigyosya operatorLoaded;
    operatorLoaded.CJisyaCD->SetNumber(5);
    ASSERT_TRUE(operatorLoaded.LoadFromDB());
    EXPECT_EQ(operatorLoaded.SyukeiKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(operatorLoaded.BankAccount->BankCD->Text(), QStringLiteral("0005"));
    // The -1 is loaded as an ordinary number, so a missing corporation type is not null after one
    // round trip.
    EXPECT_EQ(operatorLoaded.CorpType()->Number(), -1);
}

// The columns this generation neither reads nor writes belong to the first generation's
// screens and to the fee calculation: a save here writes their stored values back.
TEST_P(SecondGenerationTest, SavingThroughThisGenerationKeepsTheOtherColumnsAndDeletesOnlyItsRow)
{
    // The office, its organisation and the holiday are created through the first generation's
    // classes, with values in columns that the second generation does not handle. One save of the
    // office writes the whole tree.
    TZBJigyosyoM full;
    full.CorpName()->SetText(QStringLiteral("東センター"));
    full.CorpNameKana()->SetText(QStringLiteral("ﾋｶﾞｼ"));
    full.SoyobakoLink->SetValue(true);
    full.SoyobakoPassword->SetText(QStringLiteral("s3cret"));
    full.WamNetIdoDate->SetDate(ymd(2023, 7, 1));
    auto* kikan = zx::zx_cast<TZBSvcKikanM>(full.SvcKikanList->ZXAdd());
    // Resource 110 carries the service kind 11 in the fixture, and the second generation's
    // organisation is expected to show it although it was never entered here.
    kikan->SigenCD->SetNumber(110);
    kikan->CorpName()->SetText(QStringLiteral("東訪問"));
    kikan->CorpNameKana()->SetText(QStringLiteral("ﾋｶﾞｼﾎｳﾓﾝ"));
    kikan->JigyoStartDate->SetDate(ymd(2015, 4, 1));
    kikan->DispYusenJyuni->SetNumber(3);
    auto* holiday = zx::zx_cast<TZBSvcKikanHoliday>(kikan->SvcKikanHolidayList->ZXAdd());
    holiday->HolidayDate->SetDate(ymd(2024, 1, 1));
    ASSERT_TRUE(save(full));

    TZBSvKikan organisation;
    // The first organisation in an empty table has received the code 1.
    organisation.CSvKikanCD->SetNumber(1);
    ASSERT_TRUE(organisation.LoadFromDB());
    EXPECT_EQ(organisation.SvKikanName->Text(), QStringLiteral("東訪問"));
    // Comes from social resource 110, not from a value entered for the organisation.
    EXPECT_EQ(organisation.SvSyoruiCD->Text(), QStringLiteral("11"));
    EXPECT_EQ(organisation.SisetuToKbn->Text(), QString());
    // Saved without any change, so each difference in the row afterwards would be the work of the
    // save itself.
    ASSERT_TRUE(save(organisation));
    // The kind was loaded as an empty text and is written as -1, by the same rule as a text that
    // is no number. The reading and the order 3 pass through although this object has no part in
    // them.
    EXPECT_EQ(host.scalar(QStringLiteral("select nvl(サービス機関名カナ, 'null') || ',' || 表示優先順位 || ',' || 施設等区分ＣＤ "
                                         "from BASIC.サービス機関")),
              QStringLiteral("ﾋｶﾞｼﾎｳﾓﾝ,3,-1"))
        << "the reading and the order are kept; an empty kind is no number";
    // Read back through the first generation's class, which knows the start date that the second
    // generation's save had to carry over.
    TZBSvcKikanM first;
    first.SvcKikanCD->SetNumber(1);
    ASSERT_TRUE(first.LoadFromDB());
    EXPECT_EQ(first.JigyoStartDate->Date(), ymd(2015, 4, 1));

    TZBJigyosyo office;
    // The save of the full office has filled in this code; the test does not assume its value.
    office.CJisyoCD->SetNumber(full.JigyosyoCD->Number());
    ASSERT_TRUE(office.LoadFromDB());
    // Only the name changes. The reading, the link, its password and the transfer date below must
    // still be those of the first save.
    office.CorpName()->SetText(QStringLiteral("東センター本店"));
    ASSERT_TRUE(save(office));
    TZBJigyosyoM officeFirst;
    officeFirst.JigyosyoCD->SetNumber(full.JigyosyoCD->Number());
    ASSERT_TRUE(officeFirst.LoadFromDB());
    EXPECT_EQ(officeFirst.CorpName()->Text(), QStringLiteral("東センター本店"));
    EXPECT_EQ(officeFirst.CorpNameKana()->Text(), QStringLiteral("ﾋｶﾞｼ"));
    EXPECT_TRUE(officeFirst.SoyobakoLink->Value());
    EXPECT_EQ(officeFirst.SoyobakoPassword->Text(), QStringLiteral("s3cret"));
    EXPECT_EQ(officeFirst.WamNetIdoDate->Date(), ymd(2023, 7, 1));
    EXPECT_FALSE(officeFirst.ZXUpdateInfo->SakuseiDateTime() == 0) << "the creation stamp stays";

    // Inserted directly, with the reading filled, so that the save of the second generation has a
    // foreign column to preserve.
    host.run(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者名カナ) values (8, '東会', 'ﾋｶﾞｼｶｲ')"));
    TZBJigyosya operatorB;
    operatorB.CJisyaCD->SetNumber(8);
    ASSERT_TRUE(operatorB.LoadFromDB());
    ASSERT_TRUE(save(operatorB));
    EXPECT_EQ(host.scalar(QStringLiteral("select 事業者名 || ',' || 事業者名カナ from BASIC.事業者マスタ")),
              QStringLiteral("東会,ﾋｶﾞｼｶｲ"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関休日")), 1) << "satellite rows are not its own";

    // The deletion takes the organisation's own row and nothing else: the holiday and the
    // affiliation that refer to it are still counted afterwards. A caller who wants them gone
    // cannot rely on this DeleteDB.
    ASSERT_TRUE(inTransaction([&] { return organisation.DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.サービス機関休日")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from BASIC.職員所属")), 1);
}

// LoadSvKikan goes through the affiliation rows, so an organisation appears as often as
// affiliations match it.
TEST_P(SecondGenerationTest, AnOfficesOrganisationsAreListedByAffiliation)
{
    // Office 1 has the organisations 11 and 12, office 2 has 21. Staff code 9999999 is affiliated
    // with all three, staff member 7 only with 11.
    for (const char* sql : {"insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (1, '東', '123')",
                            "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (11, 110, 1)",
                            "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (12, 600, 1)",
                            "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (21, 110, 2)",
                            "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 11)",
                            "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 12)",
                            "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, 21)",
                            "insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (7, 11)"})
        host.run(QString::fromUtf8(sql));
    // Staff -1 means no restriction: organisation 11 then appears twice, for 9999999 and for 7.
    // Naming 9999999 gives one row per organisation, hence 11,21 for resource 110 over both
    // offices. A resource x finds nothing; it is not ignored like an empty one.
    const struct {
        const char* name;
        int staff;
        bool office;
        const char* sigen;
        const char* expected;
    } cases[] = {{"every affiliation row of the office", -1, true, "", "11,11,12"},
                 {"the staff member's", 7, true, "", "11"},
                 {"of a social resource", -1, true, "600", "12"},
                 {"a resource that is no number", -1, true, "x", ""},
                 {"of every office", 9999999, false, "110", "11,21"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that neither the conditions nor the loaded list carry
        // over. An office whose code stays unset stands for every office.
        TZBJigyosyo office;
        if (c.office)
            office.CJisyoCD->SetNumber(1);
        office.CSigenCD->SetText(QString::fromUtf8(c.sigen));
        // An empty result is still a success: the case with resource x also returns true.
        ASSERT_TRUE(office.LoadSvKikan(c.staff));
        QStringList codes;
        for (int index = 0; index < office.SvKikanList->Count(); ++index)
            codes << QString::number(office.SvKikan(index)->CSvKikanCD->Number());
        EXPECT_EQ(codes.join(QLatin1Char(',')), QString::fromUtf8(c.expected));
    }
}

TEST_P(SecondGenerationTest, TheListViewsSelectOperatorsAndOffices)
{
    // Operator 1 has an office with organisations of the resources 110 and 600, operator 2 one
    // with 110 only. Operator -1 has no office and must not appear in any list.
    for (const char* sql :
         {"insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者区分) values (1, '100%会', '1')",
          "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者区分) values (2, '1000会', '1')",
          "insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名, 事業者区分) values (-1, '仮', '1')",
          "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ, 他自区分, 請求対象区分) "
          "values (1, '東', '123', 1, '1', '1')",
          "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ, 他自区分, 請求対象区分) "
          "values (2, '西', '1370100029', 2, '2', '2')",
          "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (11, 110, 1)",
          "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (12, 600, 1)",
          "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (21, 110, 2)"})
        host.run(QString::fromUtf8(sql));

    // The service is matched through the operator's offices down to their organisations, so 600
    // finds operator 1 alone. The name 100% must not act as a pattern: as a wildcard it would find
    // 1000会 too.
    const struct {
        const char* service;
        const char* name;
        const char* expected;
    } operators[] = {{"", "", "1,2"}, {"600", "", "1"}, {"110", "", "1,2"}, {"", "100%", "1"}, {"", "1000", "2"}};
    for (const auto& c : operators) {
        SCOPED_TRACE(std::string(c.service) + "/" + c.name);
        TZBJigyosyaListView view;
        view.CService->SetText(QString::fromUtf8(c.service));
        view.CName->SetText(QString::fromUtf8(c.name));
        ASSERT_TRUE(view.LoadFromDB());
        QStringList codes;
        for (int index = 0; index < view.JigyosyaList->Count(); ++index)
            codes << QString::number(view.Jigyosya(index)->CJisyaCD->Number());
        EXPECT_EQ(codes.join(QLatin1Char(',')), QString::fromUtf8(c.expected));
    }

    // Each case sets its conditions on a fresh view; a view without any lists both offices. The
    // resources 110,600 match two organisations of office 1 and one of office 2, giving 1,1,2.
    const struct {
        const char* name;
        std::function<void(TZBJigyosyoListView&)> set;
        const char* expected;
    } offices[] = {
        {"all", [](TZBJigyosyoListView&) {}, "1,2"},
        {"own", [](TZBJigyosyoListView& v) { v.CJiTaKbn->SetText(QStringLiteral("1")); }, "1"},
        {"claim target", [](TZBJigyosyoListView& v) { v.CSeikyuTKbn->SetText(QStringLiteral("2")); }, "2"},
        {"resources: once per organisation",
         [](TZBJigyosyoListView& v) { v.CSigenList->SetText(QStringLiteral("110,600")); }, "1,1,2"},
        {"resources, distinct",
         [](TZBJigyosyoListView& v) {
             v.CSigenList->SetText(QStringLiteral("110,600"));
             // Folds the two hits of office 1 into one.
             v.CDistinct->SetValue(true);
         },
         "1,2"},
        {"listed organisations",
         [](TZBJigyosyoListView& v) { v.CKikanList->SetStrings({QStringLiteral("21"), QStringLiteral("99")}); }, "2"},
    };
    for (const auto& c : offices) {
        SCOPED_TRACE(c.name);
        TZBJigyosyoListView view;
        c.set(view);
        ASSERT_TRUE(view.LoadFromDB());
        QStringList codes;
        for (int index = 0; index < view.JigyosyoList->Count(); ++index)
            codes << QString::number(view.Jigyosyo(index)->CJisyoCD->Number());
        EXPECT_EQ(codes.join(QLatin1Char(',')), QString::fromUtf8(c.expected));
    }

    TZBJigyosyoListView view;
    ASSERT_TRUE(view.LoadFromDB());
    // The stored 123 is filled up with zeros to ten characters on loading, and the search compares
    // the texts as they are. Callers have to pass 0000000123.
    EXPECT_EQ(view.FindJigyosyoByBango(QStringLiteral("123")), nullptr) << "held as ten characters";
    ASSERT_NE(view.FindJigyosyoByBango(QStringLiteral("0000000123")), nullptr);
    EXPECT_EQ(view.FindJigyosyoByBango(QStringLiteral("0000000123"))->CorpName()->Text(), QStringLiteral("東"));
    ASSERT_NE(view.FindJigyosyo(2), nullptr);
    EXPECT_EQ(view.FindJigyosyo(2)->JisyoNo->Text(), QStringLiteral("1370100029"));
    // An unknown code gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(view.FindJigyosyo(3), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, SecondGenerationTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
