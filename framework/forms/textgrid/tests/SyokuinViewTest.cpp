/*
 * Checks the staff list, the affiliation tree and the single staff record against a real database,
 * once for each engine that testEngines() supplies. The fixture loads the schemas and offers
 * helpers that insert rows with plain SQL, so the classes under test meet data they did not write
 * themselves. The list and tree tests set conditions on a view, call LoadFromDB() and compare the
 * codes or nodes that come back. The record tests go the other way: they save through TZVSyokuin
 * and read the table with host.scalar().
 */
#include "framework/forms/textgrid/ZXSyokuinView.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "platform/os/PasswordHash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Prepares the staff tables for each test. The engine comes in through the constructor from the
// parameterised wrapper StaffTest.
class StaffFixture : public zxtest::HostOnEngine {
protected:
    explicit StaffFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp() ends only that function, so it has to be asked for here
        // before the schemas are loaded.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The link number columns come with the recipient masters' schema, which is
        // built beside this one.
        ensureColumn(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("連携用職員番号"), QStringLiteral("VARCHAR2(20 CHAR)"));
        // Both columns are needed by the link number test, which looks at staff and recipients
        // together.
        ensureColumn(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("連携CD"), QStringLiteral("NUMBER(10)"));
    }

    void ensureColumn(const QString& table, const QString& column, const QString& type)
    {
        // Counting a column fails when the column does not exist but gives 0 on an empty table, so
        // the query works as an existence test. If it failed for another reason, such as a missing
        // table, the ALTER TABLE fails as well and its exception reaches the test.
        try {
            host.scalar(QStringLiteral("select count(%1) from %2").arg(column, table));
        } catch (const std::exception&) {
            host.run(QStringLiteral("ALTER TABLE %1 ADD (%2 %3)").arg(table, column, type));
        }
    }

    // Staff code, reading, sex, retired, category, personnel number, qualification, link number.
    void staff(int code, const char* sei, const char* mei, const char* sex, bool retired, const char* kbn,
               const char* number, int sikaku, const char* link = nullptr, bool careManager = false)
    {
        // Some values are derived from the code, and the filter tests depend on them. Even codes
        // get 自他区分 1 and odd ones 2, while 雇用形態 is the code modulo 3, so staff 2 and 5 share form
        // 2. The link number brings its own quotes so that a missing one becomes an SQL null and
        // not the text 'null'.
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓カナ, 職員名カナ, 職員姓, 性別, 退職有無, "
                                "職員区分ＣＤ, 職員番号, 資格ID, 連携用職員番号, 介護支援専門員区分, 自他区分, 雇用形態) "
                                "values (%1, '%2', '%3', '姓%1', '%4', '%5', '%6', '%7', %8, %9, '%10', '%11', %12)")
                     .arg(code)
                     .arg(QString::fromUtf8(sei), QString::fromUtf8(mei), QString::fromUtf8(sex),
                          retired ? QStringLiteral("有") : QStringLiteral("無"), QString::fromUtf8(kbn),
                          QString::fromUtf8(number))
                     .arg(sikaku)
                     .arg(link != nullptr ? QLatin1Char('\'') + QString::fromUtf8(link) + QLatin1Char('\'')
                                          : QStringLiteral("null"))
                     .arg(careManager ? QStringLiteral("2") : QStringLiteral("1"))
                     .arg(code % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"))
                     .arg(code % 3));
    }

    void node(int group, int id, std::optional<int> parent, const QString& name, int attribute, int staffCode = 0)
    {
        // The insert names no columns, so the six values must stay in the table's column order. No
        // parent makes the node a root, and staff code 0 is stored as null. The rows below use
        // attribute 1 for units and 2 for staff.
        host.run(QStringLiteral("insert into GROUPWARE.UG職員所属 values (%1, %2, %3, '%4', %5, %6)")
                     .arg(group)
                     .arg(id)
                     .arg(parent ? QString::number(*parent) : QStringLiteral("null"))
                     .arg(name)
                     .arg(attribute)
                     .arg(staffCode != 0 ? QString::number(staffCode) : QStringLiteral("null")));
    }

    // Five working and retired staff members, the administrator, two organisations,
    // a system user and the affiliation trees of groups 1 and 2.
    void fillStaff()
    {
        // The values are chosen for their edge cases. The surname reading ends in a blank, which
        // must be gone before the given name is joined on for the prefix ヤマダハ to match. Personnel
        // numbers differ in length and leading zeros, and one link number is not numeric.
        staff(1, "ヤマダ ", "ハナコ", "2", false, "01", "100", 10, "98");
        staff(2, "ヤマモト", "タロウ", "1", true, "02", "9", 20, "abc", true);
        staff(3, "スズキ", "イチロー", "1", false, "01", "10", 10);
        staff(4, "タナカ", "ケン", "1", false, "03", "0100", 30, nullptr, true);
        staff(5, "ヤマダ", "ジロウ", "1", false, "02", "55", 20);
        staff(9999999, "カンリ", "", "1", false, "99", "1", 10);
        // Staff 1 belongs to both organisations, 31 and 32, so a join without care for duplicates
        // would list this member twice.
        for (const auto& [code, kikan] : {std::pair{1, 31}, {2, 31}, {3, 32}, {1, 32}})
            host.run(QStringLiteral("insert into BASIC.職員所属 values (%1, %2)").arg(code).arg(kikan));
        // Only staff 1 and 4 have a user row. The system user filter must find exactly these two.
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 職員ID) values (101, 'yamada', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 職員ID) values (104, 'tanaka', 4)"));
        // Group 1: 本部(1) > 介護課(2) > 一班(4), 本部 > 看護課(3); staff under 2 and 4.
        node(1, 4, 2, QStringLiteral("一班"), 1);
        // Unit 4 is inserted before its parent 2, and 3 before 2, so the tree test cannot pass on
        // insertion order.
        node(1, 1, std::nullopt, QStringLiteral("本部"), 1);
        node(1, 3, 1, QStringLiteral("看護課"), 1);
        node(1, 2, 1, QStringLiteral("介護課"), 1);
        node(1, 10, 2, QStringLiteral("山田"), 2, 1);
        node(1, 11, 2, QStringLiteral("鈴木"), 2, 3);
        node(1, 12, 4, QStringLiteral("田中"), 2, 4);
        node(1, 5, std::nullopt, QStringLiteral("別館"), 1);
        // Group 2 uses the same node numbers for other units and staff.
        node(2, 1, std::nullopt, QStringLiteral("南本部"), 1);
        node(2, 2, 1, QStringLiteral("南介護課"), 1);
        node(2, 10, 2, QStringLiteral("山本"), 2, 2);
    }
};

using StaffTest = zxtest::OnEngines<StaffFixture>;

// Returns the codes in the view's own order. Tests that care only about membership sort the result
// first.
QList<int> codesOf(const TZVSyokuinView& view)
{
    QList<int> codes;
    for (int i = 0; i < view.SyokuinList()->Count(); ++i)
        codes.append(view.Syokuin(i)->SyokuinCD()->Number());
    return codes;
}

TEST_P(StaffTest, AffiliationTreeIsTheGroupsUnitsInDepthFirstOrder)
{
    fillStaff();
    TZXSyozokuCtrl tree;
    // Node numbers repeat between groups, so the group has to be set before loading to tell the
    // trees apart.
    tree.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(tree.LoadFromDB());
    QStringList lines;
    for (int i = 0; i < tree.SyozokuList()->Count(); ++i) {
        const TZXSyozoku* unit = tree.Syozoku(i);
        // The parent is taken as text so that a root, which has none, shows an empty field:
        // "1:1::本部".
        lines.append(QStringLiteral("%1:%2:%3:%4")
                         .arg(unit->SyozokuLevel()->Number())
                         .arg(unit->SyozokuID()->Number())
                         .arg(unit->OyaSyozokuID()->GetNumberText(), unit->SyozokuName()->Text()));
    }
    // Each line is level, number, parent and name. Unit 4 follows its parent 2 and comes before 3,
    // the next unit on level 2. Siblings run by number, and the staff nodes 10 to 12 do not
    // appear.
    EXPECT_EQ(lines, (QStringList{"1:1::本部", "2:2:1:介護課", "3:4:2:一班", "2:3:1:看護課", "1:5::別館"}));

    TZXSyozokuCtrl other;
    other.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    ASSERT_TRUE(other.LoadFromDB());
    ASSERT_EQ(other.SyozokuList()->Count(), 2);
    EXPECT_EQ(other.Syozoku(1)->SyozokuName()->Text(), QStringLiteral("南介護課"));
}

TEST_P(StaffTest, StaffFiltersSelectTheirMembers)
{
    fillStaff();
    // Each case gives a name for failure messages, a function that sets its conditions, and the
    // expected codes in ascending order. A node selects only staff directly under it: node 1 gives
    // nobody, although the units below it have staff.
    const struct {
        const char* name;
        std::function<void(TZVSyokuinView&)> set;
        QList<int> expected;
    } cases[] = {
        {"all but the administrator", [](TZVSyokuinView&) {}, {1, 2, 3, 4, 5}},
        {"administrator added", [](TZVSyokuinView& v) { v.CAddAdmin()->SetValue(true); }, {1, 2, 3, 4, 5, 9999999}},
        {"direct members of a node", [](TZVSyokuinView& v) { v.CNodeID()->SetNumber(2); }, {1, 3}},
        {"members of a deeper node", [](TZVSyokuinView& v) { v.CNodeID()->SetNumber(4); }, {4}},
        {"a unit without staff", [](TZVSyokuinView& v) { v.CNodeID()->SetNumber(1); }, {}},
        {"the node in the other group",
         [](TZVSyokuinView& v) {
             // Replaces the group 1 that the loop has already set. Node 2 then means the other
             // group's unit, whose only member is staff 2.
             v.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
             v.CNodeID()->SetNumber(2);
         },
         {2}},
        {"reading prefix", [](TZVSyokuinView& v) { v.CKana()->SetText(QStringLiteral("ヤマダハ")); }, {1}},
        {"reading prefix of several", [](TZVSyokuinView& v) { v.CKana()->SetText(QStringLiteral("ヤマ")); }, {1, 2, 5}},
        {"one organisation", [](TZVSyokuinView& v) { v.CSvJigyosya()->SetText(QStringLiteral("31")); }, {1, 2}},
        {"organisations, each member once",
         [](TZVSyokuinView& v) { v.CSvJigyosyaList()->SetStrings({"31", "32"}); },
         {1, 2, 3}},
        {"system users", [](TZVSyokuinView& v) { v.CIsSystemUser()->SetValue(true); }, {1, 4}},
        {"left out", [](TZVSyokuinView& v) { v.COmmitSyokuinList()->SetStrings({"2", "5"}); }, {1, 3, 4}},
        {"sex", [](TZVSyokuinView& v) { v.CSeibetuCD()->SetText(QStringLiteral("1")); }, {2, 3, 4, 5}},
        {"own staff", [](TZVSyokuinView& v) { v.CJitaKbn()->SetText(QStringLiteral("1")); }, {2, 4}},
        {"working", [](TZVSyokuinView& v) { v.CKinmuJyokyo()->SetText(QStringLiteral("1")); }, {1, 3, 4, 5}},
        {"retired", [](TZVSyokuinView& v) { v.CKinmuJyokyo()->SetText(QStringLiteral("2")); }, {2}},
        {"both", [](TZVSyokuinView& v) { v.CKinmuJyokyo()->SetText(QStringLiteral("9")); }, {1, 2, 3, 4, 5}},
        {"category", [](TZVSyokuinView& v) { v.CSyokuinKbn()->SetText(QStringLiteral("02")); }, {2, 5}},
        {"care managers", [](TZVSyokuinView& v) { v.CKaigoSenmoninKbn()->SetValue(true); }, {2, 4}},
        {"with link number", [](TZVSyokuinView& v) { v.CExistLinkCD()->SetValue(true); }, {1, 2}},
        {"employment form", [](TZVSyokuinView& v) { v.CKoyoKeitaiID()->SetNumber(2); }, {2, 5}},
        {"qualifications", [](TZVSyokuinView& v) { v.CSikakuIDList()->SetStrings({"20", "30"}); }, {2, 4, 5}},
        {"filters combine",
         [](TZVSyokuinView& v) {
             v.CNodeID()->SetNumber(2);
             // Node 2 has staff 1 and 3, and the system users are 1 and 4. Only staff 1 meets both
             // conditions.
             v.CIsSystemUser()->SetValue(true);
         },
         {1}},
    };
    for (const auto& c : cases) {
        // A new view for each case keeps conditions from carrying over to the next one.
        TZVSyokuinView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        // Runs after the default group is set, so that a case can choose another group.
        c.set(view);
        ASSERT_TRUE(view.LoadFromDB()) << c.name;
        QList<int> codes = codesOf(view);
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, c.expected) << c.name;
    }
}

TEST_P(StaffTest, StaffOrders)
{
    fillStaff();
    // Order 3 gives 3, 1, 5, 2, 4, whose qualifications are 10, 10, 20, 20, 30, with equal ones in
    // the reading order of case 1. The categories rise in the same pattern.
    const struct {
        const char* order;
        QList<int> expected;
    } cases[] = {
        {"1", {3, 4, 5, 1, 2}},  // スズキ, タナカ, ヤマダジロウ, ヤマダハナコ, ヤマモト
        {"2", {2, 3, 5, 1, 4}},  // 9, 10, 55, 100, 0100 (padded; equal to 100 after it by code)
        {"3", {3, 1, 5, 2, 4}},
    };
    for (const auto& c : cases) {
        TZVSyokuinView view;
        view.CHyojiJyun()->SetText(QString::fromUtf8(c.order));
        ASSERT_TRUE(view.LoadFromDB());
        QList<int> codes = codesOf(view);
        // The conversion to QByteArray compares the characters. Comparing the bare pointers would
        // not.
        if (QByteArray(c.order) == "2") {
            // Personnel numbers 100 and 0100 pad to the same text; their order is open.
            ASSERT_EQ(codes.size(), 5);
            // The first three show that the numbers are not ordered as plain text, which would put
            // 9 after 10 and 55. The last two places are sorted by code before the comparison, so
            // either order of staff 1 and 4 passes.
            EXPECT_EQ(codes.mid(0, 3), c.expected.mid(0, 3));
            std::sort(codes.begin() + 3, codes.end());
            EXPECT_EQ(codes.mid(3), c.expected.mid(3));
        } else {
            EXPECT_EQ(codes, c.expected) << c.order;
        }
    }
    TZVSyokuinView view;
    // Staff 1 is the only member with this value, so the view holds a single record whose fields
    // can be checked.
    view.CSeibetuCD()->SetText(QStringLiteral("2"));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.SyokuinList()->Count(), 1);
    const TZVSyokuin* yamada = view.FindSyokuin(1);
    ASSERT_NE(yamada, nullptr);
    EXPECT_EQ(yamada->LinkCD()->Text(), QStringLiteral("98"));
    EXPECT_FALSE(yamada->TaisyokuUmu()->Value());
    EXPECT_EQ(yamada->SikakuID()->Number(), 10);
    // Staff 2 is in the table but was filtered out. The search covers only what the view has
    // loaded.
    EXPECT_EQ(view.FindSyokuin(2), nullptr);
}

TEST_P(StaffTest, NewStaffCodeFillsTheFirstGap)
{
    // With no staff at all, numbering starts at 1.
    EXPECT_EQ(TZVSyokuin::NewSyokuinCD(), 1);
    for (int code : {1, 2, 4})
        staff(code, "ア", "イ", "1", false, "01", "1", 1);
    // Codes 1, 2 and 4 are taken, so the gap at 3 comes before 5. Once 3 is filled, the next code
    // follows the highest one.
    EXPECT_EQ(TZVSyokuin::NewSyokuinCD(), 3);
    staff(3, "ア", "イ", "1", false, "01", "1", 1);
    EXPECT_EQ(TZVSyokuin::NewSyokuinCD(), 5);
}

TEST_P(StaffTest, NewLinkNumberIsAboveStaffAndRecipients)
{
    EXPECT_EQ(TZVSyokuin::NewLinkCD(), QStringLiteral("1"));
    // The recipient's 120 is higher than any staff link number at first, so the next number must
    // come from the recipients: 121.
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 連携CD) values ('0000000001', 120)"));
    staff(1, "ア", "イ", "1", false, "01", "1", 1, "98");
    // This link number is not numeric, and it must neither raise the result nor make the search
    // fail.
    staff(2, "ア", "イ", "1", false, "01", "1", 1, "x-12");
    EXPECT_EQ(TZVSyokuin::NewLinkCD(), QStringLiteral("121"));
    // Now the staff side has the higher number, and the result follows it to 501.
    staff(3, "ア", "イ", "1", false, "01", "1", 1, "500");
    EXPECT_EQ(TZVSyokuin::NewLinkCD(), QStringLiteral("501"));
}

// A password typed so that it looks like a stored hash is a password like any other:
// the column gets its hash; a record read and saved again keeps the hash it read.
TEST_P(StaffTest, ATypedPasswordThatLooksLikeAHashIsStoredAsItsHash)
{
    const QString typed = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g");
    TZVSyokuin staffMember;
    // Marks the record as new. No code is set, and on the empty table the save assigns 1, which
    // the queries below rely on.
    staffMember.SetDataStatus(dsNewData);
    staffMember.PersonName()->SetSei(QStringLiteral("山田"));
    staffMember.PassWord()->SetText(typed);
    ASSERT_TRUE(staffMember.SaveToDB());
    const QString stored = host.scalar(QStringLiteral("select パスワード from BASIC.職員マスタ where 職員ＣＤ = 1"));
    EXPECT_NE(stored, typed);
    // The stored hash is checked by verifying the typed password against it, not by comparing it
    // with a fixed text.
    EXPECT_TRUE(os::verifyPassword(stored, typed)) << stored.toStdString();

    TZVSyokuin loaded;
    loaded.SyokuinCD()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    // Nothing was typed into this copy, so its password field still holds the hash from the table.
    // Hashing that again would change the column, and the password would no longer verify.
    ASSERT_TRUE(loaded.SaveToDB());
    EXPECT_EQ(host.scalar(QStringLiteral("select パスワード from BASIC.職員マスタ where 職員ＣＤ = 1")), stored)
        << "the hash read is kept, not hashed again";
}

TEST_P(StaffTest, StaffRecordSavesLoadsAndDeletes)
{
    TZVSyokuin staffMember;
    staffMember.SetDataStatus(dsNewData);
    staffMember.PersonName()->SetSei(QStringLiteral("山田"));
    staffMember.PersonName()->SetMei(QStringLiteral("花子"));
    staffMember.PersonName()->SetSeiKana(QStringLiteral("ヤマダ"));
    staffMember.Yubin()->SetYubinText(QStringLiteral("100-0001"));
    staffMember.Address()->SetAddress1(QStringLiteral("東京都千代田区"));
    staffMember.Tel()->SetTelText(QStringLiteral("03-1234-5678"));
    // The date is set while the record is not marked as retired, so that the save has something to
    // drop.
    staffMember.TaisyokuDay()->SetDate(zx::textToDate(u"2024/03/31"));
    staffMember.KaigoSenmoninKbn()->SetValue(true);
    staffMember.MyMenuOnly()->SetValue(true);
    // The organisations are given in descending order. After loading they come back as 31, 32.
    staffMember.SyozokuList()->SetStrings({"32", "31"});
    staffMember.Kinkyu(1).Name->SetText(QStringLiteral("山田 太郎"));
    staffMember.Kinkyu(1).Tel2->SetTelText(QStringLiteral("090-1111-2222"));
    staffMember.KoyoKeitaiID()->SetNumber(2);
    ASSERT_TRUE(staffMember.SaveToDB());
    EXPECT_EQ(staffMember.SyokuinCD()->Number(), 1);
    EXPECT_TRUE(staffMember.TaisyokuDay()->IsNull());  // not retired: no retirement date
    // No link number was entered, so saving the new record assigned the first one.
    EXPECT_EQ(staffMember.LinkCD()->Text(), QStringLiteral("1"));

    TZVSyokuin loaded;
    // The code is the key and has to be set before LoadFromDB().
    loaded.SyokuinCD()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.PersonName()->Mei(), QStringLiteral("花子"));
    EXPECT_EQ(loaded.Yubin()->GetYubinText(), QStringLiteral("100-0001"));
    EXPECT_EQ(loaded.Address()->Address1(), QStringLiteral("東京都千代田区"));
    EXPECT_EQ(loaded.Tel()->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_TRUE(loaded.TaisyokuDay()->IsNull());
    EXPECT_FALSE(loaded.TaisyokuUmu()->Value());
    EXPECT_TRUE(loaded.KaigoSenmoninKbn()->Value());
    EXPECT_TRUE(loaded.MyMenuOnly()->Value());
    EXPECT_FALSE(loaded.BkTanto()->Value());
    EXPECT_EQ(loaded.SyozokuList()->Strings(), (QStringList{"31", "32"}));
    EXPECT_EQ(loaded.Kinkyu(1).Name->Text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(loaded.Kinkyu(1).Tel2->GetTelText(), QStringLiteral("090-1111-2222"));
    EXPECT_EQ(loaded.KoyoKeitaiID()->Number(), 2);
    EXPECT_EQ(loaded.LinkCD()->Text(), QStringLiteral("1"));

    // Retired with a date keeps it; an existing member without link number keeps none.
    loaded.TaisyokuUmu()->SetValue(true);
    // The same date as before, but now together with the retired mark, so it must reach the table.
    loaded.TaisyokuDay()->SetDate(zx::textToDate(u"2024/03/31"));
    loaded.LinkCD()->Clear();
    // In a transaction, as the screen saves: its commit notes the version the next save
    // of the same copy is held against.
    host.database().startTransaction();
    ASSERT_TRUE(loaded.SaveToDB());
    host.database().commit();
    EXPECT_EQ(host.scalar(QStringLiteral("select 退職有無 from BASIC.職員マスタ where 職員ＣＤ = 1")), QStringLiteral("有"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員マスタ where 退職日付 is not null")),
              QStringLiteral("1"));
    // The link number was cleared before saving. Unlike a new record, an existing one is not given
    // another.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員マスタ where 連携用職員番号 is null")),
              QStringLiteral("1"));

    // The second entry is written in kanji numerals and cannot be converted to an organisation
    // number. The save must throw and not skip the entry.
    loaded.SyozokuList()->SetStrings({"31", "三十二"});
    EXPECT_THROW(loaded.SaveToDB(), zx::ConversionError);

    TZVSyokuin removed;
    // The code alone is enough to delete. The record is not loaded first.
    removed.SyokuinCD()->SetNumber(1);
    ASSERT_TRUE(removed.DeleteDB());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員マスタ")), QStringLiteral("0"));
    // The affiliation rows for 31 and 32 must go together with the staff row.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.職員所属")), QStringLiteral("0"));
}

// Without this instantiation none of the TEST_P bodies above would run. Each runs once per engine,
// and engineTestName supplies the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Engines, StaffTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
