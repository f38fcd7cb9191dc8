// The item menus of the assessment grids: the entries each layout offers, the menus
// matching the plan's own item lists, and refilling a menu without doubling it.

#include "modules/care/rehabplan/plan/AssessMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessKankyoMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessKatudoADLMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessKatudoIADLMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessSinsinKinoMenu.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<int, QString>>;

// Flattens a freshly filled view into pairs of ID and name in list order, so that the tests can
// compare menus of different classes in the same way.
Entries adlMenu(const QString& ALayout)
{
    TZBAccessKatudoADLMenuView view;
    SetKatudoADLMenuList(view, ALayout);
    Entries entries;
    for (int index = 0; index < view.AccessKatudoADLMenuList->Count(); ++index)
        entries.emplace_back(view.Menu(index)->AssessmentID->Number(), view.Menu(index)->Assessment->Text());
    return entries;
}

Entries sinsinMenu(const QString& ALayout)
{
    TZBAccessSinsinKinoMenuView view;
    SetSinsinKinoMenuList(view, ALayout);
    Entries entries;
    for (int index = 0; index < view.AccessSinsinKinoMenuList->Count(); ++index)
        entries.emplace_back(view.Menu(index)->SinsinKinoID->Number(), view.Menu(index)->SinsinKino->Text());
    return entries;
}

// These entries don't depend on the layout, so there is no code to pass; the view's own load
// supplies them.
Entries iadlMenu()
{
    TZBAccessKatudoIADLMenuView view;
    EXPECT_TRUE(view.LoadFromDB());
    Entries entries;
    for (int index = 0; index < view.AccessKatudoIADLMenuList->Count(); ++index)
        entries.emplace_back(view.Menu(index)->AssessmentID->Number(), view.Menu(index)->Assessment->Text());
    return entries;
}

Entries kankyoMenu()
{
    TZBAccessKankyoMenuView view;
    EXPECT_TRUE(view.LoadFromDB());
    Entries entries;
    for (int index = 0; index < view.AccessKankyoMenuList->Count(); ++index)
        entries.emplace_back(view.Menu(index)->KankyoID->Number(), view.Menu(index)->Kankyo->Text());
    return entries;
}

std::vector<int> idsOf(const Entries& AEntries)
{
    std::vector<int> ids;
    for (const auto& entry : AEntries)
        ids.push_back(entry.first);
    return ids;
}

// The first match wins. The marker returned for a missing ID lets one text comparison check
// presence as well as absence.
QString nameOf(const Entries& AEntries, int AID)
{
    for (const auto& entry : AEntries)
        if (entry.first == AID)
            return entry.second;
    return QStringLiteral("<none>");
}

// One expected menu: its size, its first entry, one further entry by ID, and an ID it must not
// offer.
struct MenuCase {
    const char* name;
    // A plain function pointer, so the menus without a layout are wrapped in lambdas that capture
    // nothing and ignore the argument.
    Entries (*menu)(const QString&);
    const char* layout;
    int count;
    int firstID;
    const char* firstName;
    int otherID;
    const char* otherName;
    int absentID;
};

class AssessMenuCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(AssessMenuCases, ALayoutOffersItsEntries)
{
    const MenuCase& menuCase = GetParam();
    const Entries entries = menuCase.menu(QString::fromUtf8(menuCase.layout));
    // An assertion rather than an expectation, because front() on an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(int(entries.size()), menuCase.count);
    EXPECT_EQ(entries.front().first, menuCase.firstID);
    EXPECT_EQ(entries.front().second, QString::fromUtf8(menuCase.firstName));
    EXPECT_EQ(nameOf(entries, menuCase.otherID), QString::fromUtf8(menuCase.otherName));
    EXPECT_EQ(nameOf(entries, menuCase.absentID), QStringLiteral("<none>"));
}

// Only the exact text "2" selects the newer layout; "3", the empty text and "2 " with a trailing
// blank all give the 16 older ADL entries. Where a menu has two layouts, the absent ID is one from
// the other layout, such as 60 against 320, so a mixed-up menu fails.
const MenuCase kMenuCases[] = {
    {"AdlNewer", &adlMenu, "2", 20, 320, "寝返り", 370, "MMSE/HDS-R", 60},
    {"AdlOlder", &adlMenu, "1", 16, 10, "起き上がり", 60, "HDS-R", 320},
    {"AdlEmpty", &adlMenu, "", 16, 10, "起き上がり", 60, "HDS-R", 320},
    {"AdlOther", &adlMenu, "3", 16, 10, "起き上がり", 40, "移動能力(TUG、6分間歩行)", 380},
    {"AdlPadded", &adlMenu, "2 ", 16, 10, "起き上がり", 60, "HDS-R", 320},
    {"SinsinNewer", &sinsinMenu, "2", 13, 130, "筋力低下", 80, "精神行動障害(BPSD)", 10},
    {"SinsinOlder", &sinsinMenu, "1", 12, 10, "運動機能障害", 20, "感覚機能障害(聴覚、視覚等)", 130},
    {"SinsinEmpty", &sinsinMenu, "", 12, 10, "運動機能障害", 120, "栄養障害", 160},
    {"Iadl", [](const QString&) { return iadlMenu(); }, "", 15, 170, "食事の用意", 310, "仕事", 160},
    {"Kankyo", [](const QString&) { return kankyoMenu(); }, "", 8, 10, "家族・介護者", 80, "その他", 90},
};

// GoogleTest builds the test names from the name field, so the names must be unique within the
// table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Menus, AssessMenuCases, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The plan has its own ID lists, so an entry added only to a menu or only to the plan fails here,
// and so does a changed order. Activities are the ADL entries followed by the IADL ones: 20 + 15 =
// 35 for "2", 16 + 15 = 31 otherwise.
TEST(AssessMenus, TheMenusListExactlyThePlansItemsInTheirOrder)
{
    for (const char* layout : {"2", "1", ""}) {
        SCOPED_TRACE(layout);
        const QString code = QString::fromUtf8(layout);
        std::vector<int> activities = idsOf(adlMenu(code));
        for (const int id : idsOf(iadlMenu()))
            activities.push_back(id);
        EXPECT_EQ(activities, TZBRihaKeikakuAssess::KatudoIDs(code));
        EXPECT_EQ(idsOf(sinsinMenu(code)), TZBRihaKeikakuAssess::SinsinKinoIDs(code));
        EXPECT_EQ(idsOf(kankyoMenu()), TZBRihaKeikakuAssess::KankyoIDs(code));
        // The body-function menu never holds both the older 運動機能障害 and the newer 筋力低下.
        const std::vector<int> sinsin = idsOf(sinsinMenu(code));
        const bool has10 = std::find(sinsin.begin(), sinsin.end(), 10) != sinsin.end();
        const bool has130 = std::find(sinsin.begin(), sinsin.end(), 130) != sinsin.end();
        // Unequal flags mean that exactly one of the two is there, so a menu with neither entry
        // fails as well.
        EXPECT_NE(has10, has130);
    }
}

TEST(AssessMenus, RefillingForALayoutLeavesOneSetWhileLoadingAppends)
{
    TZBAccessKatudoADLMenuView adl;
    SetKatudoADLMenuList(adl, QStringLiteral("2"));
    SetKatudoADLMenuList(adl, QStringLiteral("2"));
    // Two fills for the same layout still leave 20 entries and not 40, because filling replaces
    // what the list held.
    EXPECT_EQ(adl.AccessKatudoADLMenuList->Count(), 20);
    SetKatudoADLMenuList(adl, QStringLiteral("1"));
    EXPECT_EQ(adl.AccessKatudoADLMenuList->Count(), 16);

    TZBAccessSinsinKinoMenuView sinsin;
    SetSinsinKinoMenuList(sinsin, QStringLiteral("1"));
    SetSinsinKinoMenuList(sinsin, QStringLiteral("2"));
    EXPECT_EQ(sinsin.AccessSinsinKinoMenuList->Count(), 13);

    // The load appends the older layout's entries to what the list holds.
    ASSERT_TRUE(adl.LoadFromDB());
    // The 16 entries of the last fill plus the 16 that the load appends.
    EXPECT_EQ(adl.AccessKatudoADLMenuList->Count(), 32);
    ASSERT_TRUE(sinsin.LoadFromDB());
    // 13 newer entries at indexes 0 to 12, then 12 older ones, so the first appended entry stands
    // at index 13.
    EXPECT_EQ(sinsin.AccessSinsinKinoMenuList->Count(), 25);
    EXPECT_EQ(sinsin.Menu(13)->SinsinKinoID->Number(), 10);
}

// The text is split at its first comma: "50,服薬管理,追記" gives ID 50 and keeps the second comma in the
// name. Blanks around the ID are ignored. An empty ID stays null, while one that is no number
// becomes 0, and the two must not be confused.
TEST(AssessMenus, ATableTextGivesItsIDAndName)
{
    const struct {
        const char* text;
        bool idNull;
        int id;
        const char* name;
    } lines[] = {
        {"10,起き上がり", false, 10, "起き上がり"},
        {" 40 ,6分間歩行/TUG", false, 40, "6分間歩行/TUG"},
        {",名前だけ", true, 0, "名前だけ"},
        {"x,番号でない", false, 0, "番号でない"},
        {"50,服薬管理,追記", false, 50, "服薬管理,追記"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        TZBAccessKankyoMenuView view;
        // The fields to fill are passed as member pointers, so append isn't tied to one menu class
        // and the environment menu serves as the sample.
        assessmenu::append(*view.AccessKankyoMenuList, {line.text}, &TZBAccessKankyoMenu::KankyoID,
                           &TZBAccessKankyoMenu::Kankyo);
        ASSERT_EQ(view.AccessKankyoMenuList->Count(), 1);
        EXPECT_EQ(view.Menu(0)->KankyoID->IsNull(), line.idNull);
        // In the row with a null ID the id column is only a filler, so it isn't compared.
        if (!line.idNull) {
            EXPECT_EQ(view.Menu(0)->KankyoID->Number(), line.id);
        }
        EXPECT_EQ(view.Menu(0)->Kankyo->Text(), QString::fromUtf8(line.name));
    }
}

} // namespace
