// The code masters of the list edits: general codes per organisation and for every
// organisation, care-plan support offices, affiliated staff and a staff member's
// organisations with their filters, on both engines.

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Joins the loaded list into one text such as "1:通常,2:体験", so a single comparison checks content,
// order and number of entries. The text argument picks what follows the colon: 1 is the displayed
// name, 2 the first filter key. An empty list gives an empty text.
QString entries(const TZXCodeMaster& master, int text = 1)
{
    QStringList listed;
    for (int index = 0; index < master.CodeList()->Count(); ++index) {
        const auto* entry = zx::zx_cast<TZXCodeName>(master.CodeList()->Items(index));
        listed << entry->Code()->Text() + QLatin1Char(':') + entry->Texts(text)->Text();
    }
    return listed.join(QLatin1Char(','));
}

class CodeTablesTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be asked for
        // here before the database is used.
        if (IsSkipped())
            return;
        for (const char* kind : {"('0220', '利用区分')", "('0300', '送迎方法')"})
            host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ") + QString::fromUtf8(kind));
        // Organisation, kind, code, name, short name and order number. The rows of 9999 are shared
        // by all organisations, and the order numbers 1, 4, 2, 3 differ from the order of
        // insertion, so a list in the right order must have been sorted.
        const char* codes[] = {
            "(9999, '0220', '1', '通常', '通', 1)", "(9999, '0220', '4', '自費', '自', 4)", "(10, '0220', '2', '体験', '体', 2)",
            "(20, '0220', '3', '他機関', '他', 3)", "(10, '0300', '01', '車椅子', '車', 1)"};
        for (const char* row : codes)
            host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, コード略称１, 順位) values ") +
                     QString::fromUtf8(row));

        // Organisations: two care-plan support offices (resource 600) and a day service.
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 厚生省制定有無, サービス分類区分) "
                                "values (600, '居宅介護支援', '43', '1', '有', '010')"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 厚生省制定有無, サービス分類区分) "
                                "values (150, '通所介護', '15', '1', '有', '080')"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 厚生省制定有無, サービス分類区分) "
                                "values (5001, '配食', 'A9', '2', '無', '090')"));
        // Office 30 is inserted before office 20, so the expected 20, 30 cannot come from
        // insertion order.
        const char* organisations[] = {"(30, '南支援センター', 600)", "(20, '北支援センター', 600)", "(10, 'デイサービス', 150)",
                                       "(40, '配食サービス', 5001)"};
        for (const char* row : organisations)
            host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ) values ") +
                     QString::fromUtf8(row));
    }
};

// Organisation 10 sees its own codes mixed with those of 9999. Order numbers count within a kind:
// 車椅子 has number 1 but follows 自費 with number 4, because kind 0220 comes before 0300.
TEST_P(CodeTablesTest, GeneralCodesOfTheOrganisationAndOfEveryOrganisation)
{
    const struct {
        const char* kind;
        bool riyoOnly;
        const char* expected;
    } cases[] = {
        {"", false, "1:通常,2:体験,4:自費,01:車椅子"},
        {"0220", false, "1:通常,2:体験,4:自費"},
        {"0220", true, "1:通常,2:体験"},
        {"0300", false, "01:車椅子"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.riyoOnly ? " usage only" : ""));
        // A new object for each case keeps the conditions and entries of the previous one out of
        // the result.
        TZBKakusyuCodeM codes;
        codes.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
        codes.CSyubetu->SetText(QString::fromUtf8(c.kind));
        codes.CRiyoOnly->SetValue(c.riyoOnly);
        ASSERT_TRUE(codes.LoadFromDB());
        EXPECT_EQ(entries(codes), QString::fromUtf8(c.expected));
    }
    // Organisation 20 gets the shared codes 1 and 4 and its own 3; code 2 and the pick-up code 01
    // belong to organisation 10 and must not show.
    TZBKakusyuCodeM codes;
    codes.ZXOpenKey()->ZXKikanID()->SetKikanID(20);
    ASSERT_TRUE(codes.LoadFromDB());
    EXPECT_EQ(entries(codes), QStringLiteral("1:通常,3:他機関,4:自費")) << "codes of 9999 serve every organisation";
    // The kind is given by its name here, not by its code 0220.
    const TZBKakusyuCode* own = codes.FindByCode(QStringLiteral("利用区分"), QStringLiteral("3"), QString());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->CodeRyaku1->Text(), QStringLiteral("他"));
    EXPECT_EQ(own->CodeSyubetu->Text(), QStringLiteral("0220"));
    EXPECT_EQ(own->Texts(2)->Text(), QStringLiteral("利用区分")) << "key 1, which list edits filter on";
    EXPECT_EQ(own->CodeNum->Number(), 3);
    // Code 3 exists, but under another kind, so kind and code must both match.
    EXPECT_EQ(codes.FindByCode(QStringLiteral("送迎方法"), QStringLiteral("3"), QString()), nullptr);
}

// Organisations 20 and 30 have resource 600; 10 has resource 150 and 40 has 5001, so they stay
// out.
TEST_P(CodeTablesTest, CarePlanSupportOfficesAreTheOrganisationsOfTheirResource)
{
    TZBKyotakuSienM offices;
    ASSERT_TRUE(offices.LoadFromDB());
    EXPECT_EQ(entries(offices), QStringLiteral("20:北支援センター,30:南支援センター"));
}

TEST_P(CodeTablesTest, AStaffMembersOrganisationsAreFilteredAndOrdered)
{
    // Staff member 77 is not affiliated to organisation 30, which therefore may not appear in any
    // case below, not even when its resource 600 is asked for.
    for (int kikan : {10, 20, 40})
        host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (77, %1)").arg(kikan));
    // Custody leaves out organisation 20, whose resource is 600. The classification is a
    // comma-separated list of quoted values. The code list is given as 40, 20 and comes back as
    // 20, 40, so it filters without setting the order. The added code is the service type, 15 for
    // the day service.
    const struct {
        const char* name;
        bool azukari;
        const char* sigen;
        const char* bunrui;
        QStringList kikanList;
        bool addCode;
        const char* expected;
    } cases[] = {
        // Ministry-defined first, then scheme, service type and code.
        {"all", false, "", "", {}, false, "10:デイサービス,20:北支援センター,40:配食サービス"},
        {"custody", true, "", "", {}, false, "10:デイサービス,40:配食サービス"},
        {"resource", false, "600", "", {}, false, "20:北支援センター"},
        {"classification", false, "", "'010','090'", {}, false, "20:北支援センター,40:配食サービス"},
        {"codes", false, "", "", {QStringLiteral("40"), QStringLiteral("20")}, false, "20:北支援センター,40:配食サービス"},
        {"withCode", false, "150", "", {}, true, "10:デイサービス: 15"},
        // A classification that tries to break out of its list stays a value.
        {"hostile", false, "", "'080') or ('1'='1", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSyozokuKikanM kikan;
        kikan.ZXOpenKey()->ZXSyokuinID()->SetNumber(77);
        kikan.CSigenCDforAzukari->SetValue(c.azukari);
        kikan.CSigenCD->SetText(QString::fromUtf8(c.sigen));
        kikan.CServiceBunruiKbn->SetText(QString::fromUtf8(c.bunrui));
        kikan.CKikanCDList->SetStrings(c.kikanList);
        kikan.CAddCode->SetValue(c.addCode);
        ASSERT_TRUE(kikan.LoadFromDB());
        EXPECT_EQ(entries(kikan), QString::fromUtf8(c.expected));
    }
    // Shows the field the list edits filter on: the day service and the support office have scheme
    // 1, the meal service scheme 2.
    TZBSyozokuKikanM schemes;
    schemes.ZXOpenKey()->ZXSyokuinID()->SetNumber(77);
    ASSERT_TRUE(schemes.LoadFromDB());
    EXPECT_EQ(entries(schemes, 2), QStringLiteral("10:1,20:1,40:2")) << "key 1 is the scheme";
}

// A user who is no staff member (the administrator) is offered the organisations of the
// administrative staff member, whom each organisation's save affiliates to it.
TEST_P(CodeTablesTest, AKeyWithoutAStaffMemberReadsTheAdministrativeStaffMembersOrganisations)
{
    for (int kikan : {10, 30})
        host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (9999999, %1)").arg(kikan));
    // This affiliation of an ordinary staff member must not leak into the two cases that have no
    // staff number.
    host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (77, 20)"));
    // A key left null and a key set to 0 must both lead to the administrative staff member.
    for (const bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "staff 0" : "no staff");
        TZBSyozokuKikanM kikan;
        if (zero)
            kikan.ZXOpenKey()->ZXSyokuinID()->SetNumber(0);
        ASSERT_TRUE(kikan.LoadFromDB());
        EXPECT_EQ(entries(kikan), QStringLiteral("10:デイサービス,30:南支援センター"));
    }
    // With a real staff number the substitution is off: 77 gets organisation 20 alone, not 10 and
    // 30 as well.
    TZBSyozokuKikanM staff;
    staff.ZXOpenKey()->ZXSyokuinID()->SetNumber(77);
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(entries(staff), QStringLiteral("20:北支援センター"));
}

// No affiliation is inserted here, so the entries can come only from the login user's range. The
// range is given as 30, 10 and the list is still in the usual order.
TEST_P(CodeTablesTest, ANewStaffMemberInChargeIsOfferedTheLoginUsersOrganisations)
{
    TTessivaneAppEx menu;
    auto user = std::make_unique<TZXUser>();
    user->RangeKikanList()->SetStrings({QStringLiteral("30"), QStringLiteral("10")});
    menu.SetUser(std::move(user));
    // The context is given the address of a local object, so it is set back to null before menu is
    // destroyed at the end of the test.
    host.context().clMenu = &menu;
    TZBSyozokuKikanM kikan;
    kikan.CIsNewTanto->SetValue(true);
    ASSERT_TRUE(kikan.LoadFromDB());
    host.context().clMenu = nullptr;
    EXPECT_EQ(entries(kikan), QStringLiteral("10:デイサービス,30:南支援センター"));
}

// Builds on the organisations of the parent set-up and adds staff with categories and
// affiliations.
class AffiliatedStaffTest : public CodeTablesTest {
protected:
    void SetUp() override
    {
        CodeTablesTest::SetUp();
        if (IsSkipped())
            return;
        // The staff category is one of the staff master's own columns; add it where
        // this schema does not have it yet.
        try {
            // The condition is false for every row, so nothing is read; the statement fails only
            // when the column cannot be selected, and the handler then adds it.
            host.scalar(QStringLiteral("select 職員区分ＣＤ from BASIC.職員マスタ where 1 = 0"));
        } catch (const std::exception&) {
            host.run(QStringLiteral("ALTER TABLE BASIC.職員マスタ ADD (職員区分ＣＤ VARCHAR2(10 CHAR))"));
        }
        host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('職員区分', '1', '介護職')"));
        host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('職員区分', '2', '看護職')"));
        // Number, family name, given name, their readings and category. The blanks around 山田 must
        // be trimmed in the list, and staff 3 and the administrator have no category, which tests
        // the empty case.
        const char* staff[] = {"(1, ' 山田 ', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', '2')", "(2, '佐藤', '一郎', 'ｻﾄｳ', 'ｲﾁﾛｳ', '1')",
                               "(3, '伊藤', '次郎', 'ｲﾄｳ', 'ｼﾞﾛｳ', null)", "(9999999, '管理', '者', 'ｶﾝﾘ', 'ｼｬ', null)",
                               "(4, '上田', '三郎', 'ｳｴﾀﾞ', 'ｻﾌﾞﾛｳ', '1')"};
        for (const char* row : staff)
            host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 職員区分ＣＤ) values ") +
                     QString::fromUtf8(row));
        // Staff 1 belongs to two organisations; staff 4 to another only.
        for (const char* row : {"(1, 10)", "(1, 20)", "(2, 10)", "(3, 10)", "(9999999, 10)", "(4, 30)"})
            host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values ") + QString::fromUtf8(row));
    }
};

// By reading the order is ｲﾄｳ, ｻﾄｳ, ﾔﾏﾀﾞ; by category it is 1, 2, then the staff without one. The
// administrator is affiliated to organisation 10 but is listed only on request, and then ahead of
// ｲﾄｳ although ｶﾝﾘ would sort after it. A list of organisations replaces the key's organisation:
// with 20,30 staff 2 and 3 of organisation 10 are gone. With 99 nobody is affiliated, and the
// requested administrator is still offered.
TEST_P(AffiliatedStaffTest, TheOrganisationsStaffAreListedOnceInTheirOrder)
{
    const struct {
        const char* name;
        int sort;
        bool administrator;
        const char* kikanList;
        const char* expected;
    } cases[] = {
        {"byReading", 0, false, "", "3:伊藤 次郎,2:佐藤 一郎,1:山田 花子"},
        {"byCategory", 1, false, "", "2:佐藤 一郎,1:山田 花子,3:伊藤 次郎"},
        {"withAdministrator", 0, true, "", "9999999:管理者,3:伊藤 次郎,2:佐藤 一郎,1:山田 花子"},
        {"listedOrganisations", 0, false, "20,30", "4:上田 三郎,1:山田 花子"},
        {"noneThere", 0, true, "99", "9999999:管理者"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSyozokuSyokuinM staff;
        staff.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
        staff.SortKind = c.sort;
        staff.CWithKanrisya->SetValue(c.administrator);
        staff.CKikanCDList->SetText(QString::fromUtf8(c.kikanList));
        ASSERT_TRUE(staff.LoadFromDB());
        EXPECT_EQ(entries(staff), QString::fromUtf8(c.expected));
    }
    TZBSyozokuSyokuinM staff;
    staff.ZXOpenKey()->ZXKikanID()->SetKikanID(10);
    ASSERT_TRUE(staff.LoadFromDB());
    EXPECT_EQ(entries(staff, 2), QStringLiteral("3:,2:介護職,1:看護職")) << "key 1 the category's name; none without one";
}

// A parameterised test runs only for a suite that is instantiated. The derived fixture needs its
// own line, and it inherits the set-up of CodeTablesTest, not its tests.
INSTANTIATE_TEST_SUITE_P(Engines, CodeTablesTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, AffiliatedStaffTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
