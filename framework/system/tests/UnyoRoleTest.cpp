// Care roles load in their stored order with the items the care-record master still
// holds (ordered by classification and item rank), save renumbered from 1 within their
// scope, and are found by group, business and ID.

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXUnyoRole.h"

#include <gtest/gtest.h>

namespace {

class UnyoRoleTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the schema
        // would be loaded on an engine that is not available.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Business 1/10: classification 2 ranks before classification 1; item 5 has none.
        run("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, 順位) values (1, 10, 1, 2)");
        run("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, 順位) values (1, 10, 2, 1)");
        // The values are group, business, item, classification and rank. Item 3 also exists in
        // business 11, so a load that ignored the business would find it twice.
        for (const char* item : {"(1, 10, 3, 1, 1)", "(1, 10, 4, 2, 2)", "(1, 10, 5, null, 1)", "(1, 10, 6, 2, 1)",
                                 "(1, 11, 3, 1, 1)"})
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, ケア記録分類ID, 順位) "
                               "values ") +
                QString::fromUtf8(item));
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    int count(const char* sql) { return host.scalar(QString::fromUtf8(sql)).toInt(); }

    static void setKey(TZXBasic& object, int group, int project)
    {
        object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
        object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    }

    // Each role carries its own group and business key, separate from the key of the view, so one
    // view can hold roles of several businesses. The RoleID is left for the test or the save to
    // settle.
    static TZXUnyoRole* addRole(TZXUnyoRoleView& view, int group, int project, const char* name,
                                std::initializer_list<int> items)
    {
        auto* role = static_cast<TZXUnyoRole*>(view.RoleList()->ZXAdd());
        setKey(*role, group, project);
        role->RoleName()->SetText(QString::fromUtf8(name));
        // A fixed value with no meaning for the order; the first test checks that it survives the
        // save and the load.
        role->SyokuinSyozokuID()->SetNumber(7);
        for (int id : items)
            static_cast<TZXUnyoRoleCKKomoku*>(role->CKKomokuList()->ZXAdd())->CKKomokuID()->SetNumber(id);
        return role;
    }

    // The IDs are joined in list order, so comparing the text checks the order as well as the
    // content.
    static QString itemsOf(const TZXUnyoRole& role)
    {
        QStringList ids;
        for (int i = 0; i < role.CKKomokuList()->Count(); ++i)
            ids.append(role.CKKomoku(i)->CKKomokuID()->GetNumberText());
        return ids.join(QLatin1Char(','));
    }

    static QString namesOf(const TZXUnyoRoleView& view)
    {
        QStringList names;
        for (int i = 0; i < view.RoleList()->Count(); ++i)
            names.append(view.Role(i)->RoleName()->Text());
        return names.join(QLatin1Char(','));
    }
};

TEST_P(UnyoRoleTest, SaveNumbersAndOrdersThenLoadBringsItemsInRankOrder)
{
    TZXUnyoRoleView view;
    setKey(view, 1, 10);
    addRole(view, 1, 10, "日勤", {3, 4, 5, 6});
    addRole(view, 1, 10, "夜勤", {6});
    ASSERT_TRUE(view.SaveToDB());
    EXPECT_EQ(view.Role(0)->RoleID()->Number(), 1);
    EXPECT_EQ(view.Role(1)->RoleID()->Number(), 2);
    // The second role in the list is stored with 順番 2, since numbering starts at 1.
    EXPECT_EQ(count("select 順番 from GROUPWARE.UG役割 where 役割名 = '夜勤'"), 2);
    // Four items of the first role and one of the second make five rows; item 6 belongs to both
    // roles and is stored for each.
    EXPECT_EQ(count("select count(*) from GROUPWARE.UG役割ケア記録項目"), 5);

    TZXUnyoRoleView loaded;
    setKey(loaded, 1, 10);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(namesOf(loaded), QStringLiteral("日勤,夜勤"));
    // Classification rank first (no classification sorts last), then the item's rank.
    EXPECT_EQ(itemsOf(*loaded.Role(0)), QStringLiteral("6,4,3,5"));
    EXPECT_EQ(loaded.Role(0)->SyokuinSyozokuID()->Number(), 7);
    // The role's own key is filled from its row, so a loaded role can be saved or looked up
    // without the key of the view.
    EXPECT_EQ(loaded.Role(1)->ZXOpenKey()->ZXUnyoProjectID()->Number(), 10);
}

TEST_P(UnyoRoleTest, LoadKeepsStoredOrderAndSaveRenumbersItWithinTheScope)
{
    // The last value is 順番 and the third the role ID. Role 8 has the lower ID but the later place,
    // so a load ordered by ID would show up in the names.
    run("insert into GROUPWARE.UG役割 values (1, 10, 8, '遅番', 1, 3)");
    run("insert into GROUPWARE.UG役割 values (1, 10, 9, '早番', 1, 1)");
    run("insert into GROUPWARE.UG役割 values (1, 11, 4, '他事業', 1, 1)");
    run("insert into GROUPWARE.UG役割 values (2, 10, 4, '他グループ', 1, 1)");
    TZXUnyoRoleView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(namesOf(view), QStringLiteral("早番,遅番"));
    ASSERT_TRUE(view.SaveToDB());
    // The stored places 1 and 3 close up to 1 and 2: role 9 keeps its 1 and role 8 moves from 3 to
    // 2, while both keep their IDs.
    EXPECT_EQ(count("select 順番 from GROUPWARE.UG役割 where 役割ID = 8"), 2);
    EXPECT_EQ(count("select 順番 from GROUPWARE.UG役割 where 役割ID = 9"), 1);
    EXPECT_EQ(count("select count(*) from GROUPWARE.UG役割"), 4) << "other businesses and groups stay";

    TZXUnyoRoleView group;
    setKey(group, 1, 10);
    group.CIsAllUnyoProject()->SetValue(true);
    ASSERT_TRUE(group.LoadFromDB());
    // Business 11 comes after business 10 although its role has 順番 1, so the list is ordered by
    // business first and by place within it.
    EXPECT_EQ(namesOf(group), QStringLiteral("早番,遅番,他事業"));
    TZXUnyoRoleView all;
    // No key is set on this view: with all groups asked for, the four roles of both groups are
    // found without one.
    all.CIsAllUnyoGroup()->SetValue(true);
    ASSERT_TRUE(all.LoadFromDB());
    EXPECT_EQ(all.RoleList()->Count(), 4);
}

TEST_P(UnyoRoleTest, ItemDeletedFromTheMasterDropsOutAndIsGoneAfterTheNextSave)
{
    run("insert into GROUPWARE.UG役割 values (1, 10, 1, '日勤', 1, 1)");
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 1, 3)");
    // Item 99 is not in the care-record master that SetUp filled, so the load leaves it out.
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 1, 99)");
    run("insert into GROUPWARE.UG役割ケア記録項目 values (1, 10, 7, 3)");  // no such role
    TZXUnyoRoleView view;
    setKey(view, 1, 10);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.RoleList()->Count(), 1);
    EXPECT_EQ(itemsOf(*view.Role(0)), QStringLiteral("3"));
    ASSERT_TRUE(view.SaveToDB());
    // Three rows become one. The save clears the item rows of its scope and writes back what the
    // view holds, so item 99 and the row of the unknown role 7 both go.
    EXPECT_EQ(count("select count(*) from GROUPWARE.UG役割ケア記録項目"), 1);
    EXPECT_EQ(count("select ケア記録項目ID from GROUPWARE.UG役割ケア記録項目"), 3);
}

TEST_P(UnyoRoleTest, GetRoleMatchesGroupBusinessAndID)
{
    TZXUnyoRoleView view;
    TZXUnyoRole* day = addRole(view, 1, 10, "日勤", {});
    day->RoleID()->SetNumber(1);
    // Both roles have the same name and the same ID 1, so only the business tells them apart.
    TZXUnyoRole* other = addRole(view, 1, 11, "日勤", {});
    other->RoleID()->SetNumber(1);
    const struct {
        int group, project, role;
        TZXUnyoRole* expected;
    } cases[] = {{1, 10, 1, day}, {1, 11, 1, other}, {1, 12, 1, nullptr}, {2, 10, 1, nullptr}, {1, 10, 2, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(view.GetRole(c.group, c.project, c.role), c.expected) << c.group << "/" << c.project << "/" << c.role;
}

TEST_P(UnyoRoleTest, InsertCKKomokuStoresOneRowAtOnce)
{
    TZXUnyoRoleView view;
    TZXUnyoRole* role = addRole(view, 1, 10, "日勤", {});
    // The role itself is never saved here. InsertCKKomoku takes the key and the ID from the object
    // and writes just the item row.
    role->RoleID()->SetNumber(4);
    ASSERT_TRUE(role->InsertCKKomoku(6));
    EXPECT_EQ(count("select count(*) from GROUPWARE.UG役割ケア記録項目 where 運用グループID = 1 and 運用事業ID = 10 "
                    "and 役割ID = 4 and ケア記録項目ID = 6"),
              1);
    EXPECT_FALSE(role->InsertCKKomoku(6)) << "the same item twice breaks the key";
}

TEST_P(UnyoRoleTest, CKKomokuIDTextListsEachItemOnceInNumberOrder)
{
    const struct {
        std::initializer_list<int> items;
        const char* expected;
    } cases[] = {{{}, ""}, {{6}, "6"}, {{6, 3, 6, 4}, "3,4,6"}, {{12, 3}, "3,12"}};
    // The IDs are ordered as numbers: {12, 3} gives "3,12", where text order would put 12 first.
    // The second 6 in {6, 3, 6, 4} is dropped.
    for (const auto& c : cases) {
        TZXUnyoRoleView view;
        const TZXUnyoRole* role = addRole(view, 1, 10, "日勤", c.items);
        EXPECT_EQ(role->CKKomokuIDText(), QString::fromUtf8(c.expected)) << itemsOf(*role).toStdString();
    }

    // An entry without an item names none.
    TZXUnyoRoleView view;
    TZXUnyoRole* role = addRole(view, 1, 10, "夜勤", {5});
    // The entry is added but its ID is never set, so the text must contain neither an extra comma
    // nor a zero.
    role->CKKomokuList()->ZXAdd();
    EXPECT_EQ(role->CKKomokuIDText(), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnyoRoleTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
