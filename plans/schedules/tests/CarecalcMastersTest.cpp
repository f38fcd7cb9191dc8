/*
 * Exercises three things: loading the content-kind and calculation-item masters, the check for
 * whether an item is offered, and the search for a recipient's default content kind. The fixture
 * tests change the in-memory master or the search conditions, load again and compare the codes
 * that come out, in list order. Conditions set on a master stay set between loads, so later steps
 * in a test build on earlier ones. The last two tests need no fixture: each walks a table of cases
 * and builds fresh objects for every row.
 */
#include "plans/schedules/CarecalcMasters.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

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

    // Reads the codes in list order without sorting, so an expectation written with this helper
    // checks the order as well as the content.
    QStringList codes(const TZXCodeMaster& master) const
    {
        QStringList list;
        for (int i = 0; i < master.CodeList()->Count(); ++i)
            list << zx::zx_cast<TZXCodeName>(master.CodeList()->Items(i))->Code()->Text();
        return list;
    }

    // Adds an item that is open to the organisation unless the caller narrows it: the fields set
    // to -1 put no restriction on it, as item 1040 shows by being offered. The list holds
    // pointers, so the returned reference stays valid when more items are added. The tests here
    // call fixture.narrow() after adding items and before loading.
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

    // Points at the fixture's own master rather than a copy, so a change a test makes there is
    // visible to the next load.
    TCarecalcMasterSource source() { return {&fixture.master(), nullptr}; }

    // Declared first, so it is destroyed after the two masters that load from it.
    ScheduleMaster fixture;
    TCarecalcNaiyoKbnM kinds;
    TZXSanteiKomokuM items;
};

TEST_F(Masters, ContentKindsOfTheOrganisationsResource)
{
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(codes(kinds), (QStringList{"10", "50"}));
    EXPECT_EQ(kinds.GetNaiyoSyubetu(QStringLiteral("10")), QStringLiteral("1"));
    // 77 is not among the loaded codes, so this pins the answer for an unknown kind: "1" again,
    // not an empty text.
    EXPECT_EQ(kinds.GetNaiyoSyubetu(QStringLiteral("77")), QStringLiteral("1"));

    kinds.CIsTukiSantei()->SetValue(true);  // per-month kinds only
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(codes(kinds), QStringList{"50"});
}

TEST_F(Masters, AnUnknownOrganisationGivesFalseAndNoKinds)
{
    // A successful load comes first so that the list has entries; otherwise the final count of 0
    // could not show that a failed load empties it.
    ASSERT_TRUE(kinds.LoadFromMaster(source()));
    kinds.CKikanCD()->SetNumber(999);
    EXPECT_FALSE(kinds.LoadFromMaster(source()));
    EXPECT_EQ(kinds.CodeList()->Count(), 0);
}

TEST_F(Masters, AKindWithAnEndIsMarkedAndShowsItsEnd)
{
    fixture.master().SigenSyuList[0]->TekiyoEnd = day(2015, 3, 31);
    // The fixture's constructor set a single reference date. It is cleared so that the range's
    // start is the only date condition.
    kinds.CKijyunDate()->Clear();
    kinds.CKijyunDateRange()->FrDate()->SetDate(day(2015, 3, 1));
    kinds.CAddEndUmu()->SetValue(true);
    kinds.CAddTekiyoKikan()->SetValue(true);
    ASSERT_TRUE(kinds.LoadFromMaster({&fixture.master(), nullptr}));
    ASSERT_EQ(kinds.CodeList()->Count(), 2);
    // The expected dates go through WarekiShortString too, so the test fixes the layout and not
    // the era format: an ended kind shows ■ and its end after ～, an open one shows □ and its start
    // before ～.
    TZXDate end;
    end.SetDate(day(2015, 3, 31));
    TZXDate start;
    start.SetDate(day(2000, 4, 1));
    const auto* ending = zx::zx_cast<TZXCodeName>(kinds.CodeList()->Items(0));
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
    // Two items that must stay out for different reasons: 60 belongs to office 2, and 70 carries
    // the HenkoFuka flag although its office is open.
    addItem(60, QStringLiteral("他事業所の加算")).JigyosyoCD = 2;
    addItem(70, QStringLiteral("変更不可")).HenkoFuka = true;
    fixture.narrow();
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50", "1040"}));
    EXPECT_EQ(items.FindItem(QStringLiteral("20"))->SyokaiCheck()->Text(), QStringLiteral("2"));
    EXPECT_EQ(items.FindItem(QStringLiteral("20"))->KindText()->Text(), QStringLiteral("10"));
    EXPECT_EQ(items.FindItem(QStringLiteral("1040"))->KindText()->Text(), QString());

    items.COmmitCyusankanKasan()->SetValue(true);
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50"}));

    // By office and resource instead of the organisation: office 2 gets its own item.
    items.CJigyosyoID()->SetNumber(2);
    // COmmitCyusankanKasan is still set from the step above, so 1040 stays out while 60 now comes
    // in for office 2.
    items.CSigenID()->SetNumber(300);
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(codes(items), (QStringList{"20", "30", "50", "60"}));
}

TEST_F(Masters, AnOrganisationWithoutStaffingClassGetsNoItems)
{
    // On an item, -1 leaves the staffing class open; on the organisation it means no item is
    // offered, not even an unrestricted one. The load still returns true, unlike the load for an
    // unknown organisation.
    fixture.master().KikanList[0]->JininKbn = -1;
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(Masters, AnItemBoundToAFacilitySystemNeedsTheOrganisationsRowInTheMonth)
{
    TKasan& item = addItem(80, QStringLiteral("体制加算"));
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
    // The reference date is 1 June, so this row starts two weeks after it. Item 80 is offered all
    // the same, because the row counts for the whole month.
    row->TekiyoStart = day(2024, 6, 15);  // from the middle of the month: in force in June
    kikan.TaiseiList.push_back(std::move(row));
    fixture.narrow();
    ASSERT_TRUE(items.LoadFromMaster(source()));
    EXPECT_TRUE(codes(items).contains(QStringLiteral("80")));
    // The row carries value 2 for class 30, so asking for value 1 must fail: class and value have
    // to match together.
    EXPECT_FALSE(items.HasTaisei(kikan.TukiTaiseiList, 30, 1));
}

// ---- The additions and reductions a list offers ---------------------------------------------

TEST(SanteiKomokuOffered, InUseForTheChosenKindAndTheOrganisationsOffice)
{
    // An empty itemKind or itemOffice leaves the item open to any kind or office, while an empty
    // chosenKind refuses every item.
    struct Case {
        const char* name;
        const char* marker;
        const char* itemKind;
        const char* itemOffice;
        const char* chosenKind;
        const char* office;
        bool offered;
    };
    // The pairs 7 and 70 appear both ways round, so a comparison by prefix or substring would
    // fail; codes must match whole. Only marker "1" counts as in use: "2" and an empty marker both
    // refuse.
    const Case cases[] = {
        {"any kind, any office", "1", "", "", "10", "7", true},
        {"the chosen kind", "1", "10", "", "10", "7", true},
        {"another kind", "1", "11", "", "10", "7", false},
        {"the organisation's office", "1", "", "7", "10", "7", true},
        {"another office", "1", "", "70", "10", "7", false},
        {"the office of another organisation", "1", "", "7", "10", "70", false},
        {"the chosen kind at the office", "1", "51", "901", "51", "901", true},
        {"no kind chosen", "1", "", "", "", "7", false},
        {"no kind chosen, the item's kind empty too", "1", "", "7", "", "7", false},
        {"not in use", "2", "", "", "10", "7", false},
        {"no marker", "", "", "", "10", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZXSanteiKomoku item;
        item.SanteiKbn()->SetText(QString::fromLatin1(c.marker));
        item.KindText()->SetText(QString::fromLatin1(c.itemKind));
        item.OfficeText()->SetText(QString::fromLatin1(c.itemOffice));
        EXPECT_EQ(fIsSanteiKomokuOffered(item, QString::fromLatin1(c.chosenKind), QString::fromLatin1(c.office)), c.offered);
    }
}

// ---- The default content kind of a recipient's calculation settings -------------------------

// One calculation setting: recipient, resource, organisation, class, period (0 = open end)
// and its kinds.
struct SettingRow {
    const char* recipient;
    int sigen;
    // -1 stands for any organisation.
    int kikan;
    int santeiKbn;
    rtl::TDateTime from;
    rtl::TDateTime to;
    QStringList kinds;
};

void addSetting(TZBRiyosyaSanteiView& AView, const SettingRow& ARow)
{
    auto* setting = zx::zx_cast<TZBRiyosyaSantei>(AView.RiyosyaSanteiList->ZXAdd());
    setting->ZXOpenKey()->ZXRiyosyaID()->SetText(QString::fromUtf8(ARow.recipient));
    setting->SigenID->SetNumber(ARow.sigen);
    setting->SvcKikanID->SetNumber(ARow.kikan);
    setting->SanteiKbn->SetNumber(ARow.santeiKbn);
    setting->TekiyoDateRange->FrDate()->SetDate(ARow.from);
    if (ARow.to != 0)
        setting->TekiyoDateRange->ToDate()->SetDate(ARow.to);
    // The order is kept, because the search returns the first kind of the list.
    for (const QString& kind : ARow.kinds)
        setting->V_SigenSyuruiList->Add(kind);
}

TEST(DefaultContentKind, TheFirstKindOfTheFirstMatchingContentKindSetting)
{
    const auto day = [](int AYear, int AMonth, int ADay) { return rtl::encodeDate(AYear, AMonth, ADay); };
    const rtl::TDateTime visit = day(2024, 5, 10);
    const SettingRow match{"0000000001", 130, 500, 8, day(2024, 4, 1), 0, {"50", "12"}};
    // Both ends of the period are inclusive for the visit on 10 May: a start on the 10th or an end
    // on the 10th matches, a start on the 11th or an end on the 9th does not. Among several
    // matches list order decides, so the -1 setting placed first gives "12" although the next one
    // names organisation 500 itself. A matching setting without kinds is passed over, and no match
    // gives an empty text.
    const struct {
        const char* name;
        std::vector<SettingRow> rows;
        const char* kind;
    } cases[] = {
        {"the matching setting's first kind", {match}, "50"},
        {"any organisation (-1)", {{"0000000001", 130, -1, 8, day(2024, 4, 1), 0, {"110"}}}, "110"},
        {"the first of two matching", {{"0000000001", 130, -1, 8, day(2024, 1, 1), 0, {"12"}}, match}, "12"},
        {"another recipient", {{"0000000002", 130, 500, 8, day(2024, 4, 1), 0, {"50"}}}, ""},
        {"another resource", {{"0000000001", 140, 500, 8, day(2024, 4, 1), 0, {"50"}}}, ""},
        {"another organisation", {{"0000000001", 130, 501, 8, day(2024, 4, 1), 0, {"50"}}}, ""},
        {"another class", {{"0000000001", 130, 500, 1, day(2024, 4, 1), 0, {"50"}}}, ""},
        {"starts after the visit", {{"0000000001", 130, 500, 8, day(2024, 5, 11), 0, {"50"}}}, ""},
        {"starts on the visit day", {{"0000000001", 130, 500, 8, day(2024, 5, 10), 0, {"50"}}}, "50"},
        {"ended before the visit", {{"0000000001", 130, 500, 8, day(2024, 4, 1), day(2024, 5, 9), {"50"}}}, ""},
        {"ends on the visit day", {{"0000000001", 130, 500, 8, day(2024, 4, 1), day(2024, 5, 10), {"50"}}}, "50"},
        {"no kinds, then a match", {{"0000000001", 130, 500, 8, day(2024, 4, 1), 0, {}}, match}, "50"},
        {"no settings", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBRiyosyaSanteiView view;
        // The view's key names the recipient being searched for; each setting carries its own,
        // which is how the case of another recipient is told apart.
        view.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000001"));
        for (const SettingRow& row : c.rows)
            addSetting(view, row);
        EXPECT_EQ(fFindDefaultContentKind(view, recipients::storedId(view), 130, visit, 500), QString::fromUtf8(c.kind));
    }
}

} // namespace
