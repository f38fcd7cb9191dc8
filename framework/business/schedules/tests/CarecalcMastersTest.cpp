/*
 * Checks which codes the content-kind master and the calculation-item master offer for one
 * organisation on a reference date. The fixture gives both the same organisation and date, and the
 * tests then change the hand-made master or the filters, load again and compare the code lists. A
 * filter set on a master stays set for its later loads, and rows added to the full lists are
 * followed by narrow() before the load that should see them.
 */
#include "framework/business/schedules/CarecalcMasters.h"
#include "framework/business/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

// The content-kind and calculation-item masters built from the hand-made master.

namespace {

using namespace schedtest;

class Masters : public ::testing::Test {
protected:
    Masters()
    {
        setOrganisation(*kinds.ZXOpenKey());
        setOrganisation(*items.ZXOpenKey());
        kinds.CKijyunDate()->SetDate(june(1));
        items.CKijyunDate()->SetDate(june(1));
    }

    QStringList codes(const TZXCodeMaster& master) const
    {
        QStringList list;
        for (int i = 0; i < master.CodeList()->Count(); ++i)
            list << zx::zx_cast<TZXCodeName>(master.CodeList()->Items(i))->Code()->Text();
        return list;
    }

    // Adds an item of resource 300 that is open to the organisation: -1 leaves the kind, office
    // and facility conditions unset. The reference returned is to the master's own entry, so a
    // test can tighten one condition afterwards.
    TKasan& addItem(int code, const QString& name)
    {
        auto item = std::make_unique<TKasan>();
        item->SigenCD = 300;
        item->SyuruiCD = -1;
        item->JigyosyoCD = -1;
        item->SisetuKbn = -1;
        item->JininKbn = -1;
        item->TaiseiKbn = -1;
        item->Taisei = -1;
        item->SanteiKomokuCD = code;
        item->SanteiName = name;
        item->TekiyoKaisi = day(2000, 4, 1);
        fixture.master().KasanList.push_back(std::move(item));
        return *fixture.master().KasanList.back();
    }

    TCarecalcMasterSource source() { return {&fixture.master(), nullptr}; }

    ScheduleMaster fixture;
    TCarecalcNaiyoKbnM kinds;
    TZXSanteiKomokuM items;
};

TEST_F(Masters, ContentKindsOfTheOrganisationsResource)
{
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(codes(kinds), (QStringList{"10", "50"}));
    EXPECT_EQ(kinds.GetNaiyoSyubetu(QStringLiteral("10")), QStringLiteral("1"));
    EXPECT_EQ(kinds.GetNaiyoSyubetu(QStringLiteral("77")), QStringLiteral("1"));

    kinds.CIsTukiSantei()->SetValue(true);  // per-month kinds only
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(codes(kinds), QStringList{"50"});
}

TEST_F(Masters, AnUnknownOrganisationGivesFalseAndNoKinds)
{
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    // The first load has filled the list, so the count of 0 below shows that a failed load also
    // empties it.
    kinds.CKikanCD()->SetNumber(999);
    EXPECT_FALSE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(kinds.CodeList()->Count(), 0);
}

TEST_F(Masters, AKindWithAnEndIsMarkedAndShowsItsEnd)
{
    fixture.master().SigenSyuList[0]->TekiyoEnd = day(2015, 3, 31);
    // With the single date empty the range's start decides. Kind 10 ends on 31 March 2015: a start
    // of 1 March still offers it, a start of 1 April does not.
    kinds.CKijyunDate()->Clear();
    kinds.CKijyunDateRange()->FrDate()->SetDate(day(2015, 3, 1));
    kinds.CAddEndUmu()->SetValue(true);
    kinds.CAddTekiyoKikan()->SetValue(true);
    ASSERT_TRUE(kinds.LoadFromMaster({&fixture.master(), nullptr}));
    ASSERT_EQ(kinds.CodeList()->Count(), 2);
    TZXDate end;
    end.SetDate(day(2015, 3, 31));
    TZXDate start;
    start.SetDate(day(2000, 4, 1));
    const auto* ending = zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(0));
    // The ended kind carries the filled mark and its end after the wave dash; the open one carries
    // the hollow mark and its start before it.
    EXPECT_EQ(ending->Name()->Text(), QStringLiteral("■通所介護 （～") + end.WarekiShortString() + QStringLiteral("）"));
    const auto* open = zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(1));
    EXPECT_EQ(open->Name()->Text(), QStringLiteral("□月額利用 （") + start.WarekiShortString() + QStringLiteral("～）"));

    // A kind that ended before the period's start is not offered.
    kinds.CKijyunDateRange()->FrDate()->SetDate(day(2015, 4, 1));
    ASSERT_TRUE(kinds.LoadFromMaster({&fixture.master(), nullptr}));
    EXPECT_EQ(codes(kinds), QStringList{"50"});
}

TEST_F(Masters, ItemsOfTheOrganisation)
{
    addItem(1040, QStringLiteral("中山間地域加算"));
    addItem(60, QStringLiteral("他事業所の加算")).JigyosyoCD = 2;
    addItem(70, QStringLiteral("変更不可")).HenkoFuka = true;
    fixture.narrow();
    ASSERT_TRUE(items.LoadFromMaster(source()));
    // Item 60 belongs to office 2 and item 70 is marked HenkoFuka, so neither is listed; 1040 has
    // no office and is.
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50", "1040"}));
    EXPECT_EQ(items.FindItem(QStringLiteral("20"))->SyokaiCheck()->Text(), QStringLiteral("2"));
    EXPECT_EQ(items.FindItem(QStringLiteral("20"))->KindText()->Text(), QStringLiteral("10"));
    // An item with kind -1 shows an empty kind text instead of the number.
    EXPECT_EQ(items.FindItem(QStringLiteral("1040"))->KindText()->Text(), QString());

    // This filter takes out item 1040. It stays on for the load by office below, which is why 1040
    // is missing there too.
    items.COmmitCyusankanKasan()->SetValue(true);
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50"}));

    // By office and resource instead of the organisation: office 2 gets its own item.
    items.CJigyosyoID()->SetNumber(2);
    items.CSigenID()->SetNumber(300);
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50", "60"}));
}

TEST_F(Masters, AnOrganisationWithoutStaffingClassGetsNoItems)
{
    // A staffing class of -1 is no error: the load succeeds with an empty list.
    fixture.master().KikanList[0]->JininKbn = -1;
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(Masters, AnItemBoundToAFacilitySystemNeedsTheOrganisationsRowInTheMonth)
{
    TKasan& item = addItem(80, QStringLiteral("体制加算"));
    // The item now asks for facility class 30 with code 2. The organisation has no such row yet,
    // so the first load leaves it out.
    item.TaiseiKbn = 30;
    item.Taisei = 2;
    fixture.narrow();
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_FALSE(codes(items).contains(QStringLiteral("80")));

    TKikan& kikan = *fixture.master().KikanList[0];
    auto row = std::make_unique<TTaiseiData>();
    row->KikanCD = 102;
    row->TaiseiKbnCD = 30;
    row->TaiseiCD = 2;
    row->TekiyoStart = day(2024, 6, 15);  // from the middle of the month: in force in June
    kikan.TaiseiList.push_back(std::move(row));
    fixture.narrow();
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_TRUE(codes(items).contains(QStringLiteral("80")));
    // Class and code must both match: the row is 30 with 2, so 30 with 1 is not found.
    EXPECT_FALSE(items.HasTaisei(kikan.TukiTaiseiList, 30, 1));
}

} // namespace
