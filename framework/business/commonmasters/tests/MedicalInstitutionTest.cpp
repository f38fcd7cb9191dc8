// Medical institutions: numbering per classification, departments and physicians in
// both load modes, the delete check against the records that still refer to an
// institution, and the searchable list.

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

class MedicalInstitutionTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        // The delete check also reads nursing tables of this schema, so they must exist even in
        // tests that put nothing into them.
        host.loadSchema(QStringLiteral("KANGO"));
        // Gives area 03 the name that the first test expects back when it loads the institution.
        host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('地域区分', '03', '北部')"));
    }

    // Department 0 leaves the department unset, which suits a physician added to a department's
    // own list. In the institution-wide list the entry itself has to say which department it
    // belongs to.
    static void addPhysician(TZXList& list, const char* sei, const char* seiKana, int department = 0)
    {
        auto& syujii = *zx::zx_cast<TZBSyujiiM>(list.ZXAdd());
        syujii.PersonName()->SetSei(QString::fromUtf8(sei));
        syujii.PersonName()->SetMei(QStringLiteral("太郎"));
        syujii.PersonName()->SetSeiKana(QString::fromUtf8(seiKana));
        syujii.PersonName()->SetMeiKana(QStringLiteral("ﾀﾛｳ"));
        if (department != 0)
            syujii.SinryoKamokuCD->SetNumber(department);
    }

    // A hospital with two departments, each with its physicians.
    static void fill(TZBIryouKikanM& kikan, const QString& name)
    {
        kikan.IryouKikanBunrui->SetText(QStringLiteral("病院"));
        kikan.IryouKikanName->SetText(name);
        kikan.IryouKikanKana->SetText(QStringLiteral("ｹﾝﾘﾂﾋﾞｮｳｲﾝ"));
        kikan.Yubin->SetYubinText(QStringLiteral("100-0001"));
        kikan.Address->SetAddress1(QStringLiteral("千代田区千代田1-1"));
        kikan.Tel1->SetTelText(QStringLiteral("03-1234-5678"));
        kikan.TiikiCD->SetText(QStringLiteral("03"));
        kikan.BushoName->SetText(QStringLiteral("地域連携室"));
        // Both departments get the same two physicians, so their numbering can be compared. Inside
        // the loop, name is the department and hides the parameter, which has been used by then.
        for (const char* name : {"内科", "整形外科"}) {
            auto& kamoku = *zx::zx_cast<TZBSinryouKamokuM>(kikan.SinryoKamokuList->ZXAdd());
            kamoku.SinryoKamoku->SetText(QString::fromUtf8(name));
            addPhysician(*kamoku.SyujiiList, "佐藤", "ｻﾄｳ");
            addPhysician(*kamoku.SyujiiList, "鈴木", "ｽｽﾞｷ");
        }
    }

    bool save(TZBIryouKikanM& kikan) { return inTransaction([&] { return kikan.SaveToDB(); }); }

    // The condition is appended as it stands and so has to begin with a blank. The count comes
    // back as text, which is why the tests compare it with "4" and not with 4.
    QString physicians(const QString& where = QString())
    {
        return host.scalar(QStringLiteral("select count(*) from BASIC.主治医マスタ") + where);
    }
};

// Follows institutions through numbering, loading, saving again and deletion, with a second
// hospital and a clinic beside the first to show that they are left alone.
TEST_P(MedicalInstitutionTest, AnInstitutionIsNumberedWithinItsClassificationAndComesBackWhole)
{
    TZBIryouKikanM kikan;
    fill(kikan, QStringLiteral("県立病院"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(kikan); });
    // The save itself accounts for 3 + 1 + 1 + 2 + 4 = 11 and the guard for 1 + 3 + 3 = 7,
    // together 18. A statement added to or taken from the save changes this number.
    EXPECT_EQ(failures, 18) << "three deletions, numbering, institution, two departments, four physicians; the guard's "
                                "claim of the new key and its reads of the three tables before and at the commit";
    EXPECT_EQ(kikan.IryouKikanCD->Number(), 1) << "the first of its classification";
    // Positions count from 0 and codes from 1, so the entry at position 1 is the department with
    // code 2.
    EXPECT_EQ(kikan.SinryoKamoku(1)->SinryoKamokuCD->Number(), 2);
    // Numbering across the whole institution would give 4 here, as two physicians of department 1
    // come before this one.
    EXPECT_EQ(kikan.SinryoKamoku(1)->Syujii(1)->SyujiiCD->Number(), 2) << "numbered within its department";

    TZBIryouKikanM second;
    fill(second, QStringLiteral("市民病院"));
    ASSERT_TRUE(save(second));
    EXPECT_EQ(second.IryouKikanCD->Number(), 2);
    TZBIryouKikanM clinic;
    fill(clinic, QStringLiteral("山田医院"));
    clinic.IryouKikanBunrui->SetText(QStringLiteral("診療所"));
    ASSERT_TRUE(save(clinic));
    EXPECT_EQ(clinic.IryouKikanCD->Number(), 1) << "another classification numbers on its own";

    // Classification and number are needed together: number 1 now belongs to a hospital and to a
    // clinic.
    TZBIryouKikanM loaded;
    loaded.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    loaded.IryouKikanCD->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.IryouKikanName->Text(), QStringLiteral("県立病院"));
    EXPECT_EQ(loaded.Yubin->GetYubinText(), QStringLiteral("100-0001"));
    EXPECT_EQ(loaded.Tel1->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(loaded.Address->Address1(), QStringLiteral("千代田区千代田1-1"));
    EXPECT_EQ(loaded.Meisyou->Text(), QStringLiteral("北部")) << "the area's name";
    EXPECT_EQ(loaded.BushoName->Text(), QStringLiteral("地域連携室"));
    ASSERT_EQ(loaded.SinryoKamokuList->Count(), 2);
    EXPECT_EQ(loaded.SyujiiList->Count(), 0) << "per-department mode leaves the institution-wide list empty";
    // The arguments are codes, department first, and not positions in the lists.
    const TZBSyujiiM* suzuki = loaded.FindSyujii(2, 2);
    ASSERT_NE(suzuki, nullptr);
    EXPECT_EQ(suzuki->PersonName()->Sei(), QStringLiteral("鈴木"));
    // An unknown department and an unknown physician of a known department both give null.
    EXPECT_EQ(loaded.FindSyujii(3, 1), nullptr);
    EXPECT_EQ(loaded.FindSyujii(2, 3), nullptr);

    // Saved again, nothing is duplicated; deleted, nothing of it is left.
    ASSERT_TRUE(save(loaded));
    // Two departments with two physicians each make 4. The classification is part of the condition
    // because clinic 1 has physicians of its own.
    EXPECT_EQ(physicians(QStringLiteral(" where 医療機関分類 = '病院' and 医療機関ＣＤ = 1")), QStringLiteral("4"));
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(physicians(QStringLiteral(" where 医療機関分類 = '病院' and 医療機関ＣＤ = 1")), QStringLiteral("0"));
    // The second hospital and the clinic remain, with two departments each.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.医療機関マスタ")), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.診療科目マスタ")), QStringLiteral("4"));
}

// Uses the second load mode, in which one list holds the physicians of all departments.
TEST_P(MedicalInstitutionTest, InstitutionWidePhysiciansAreNumberedPerDepartmentAndNeedTheirDepartment)
{
    TZBIryouKikanM kikan;
    fill(kikan, QStringLiteral("県立病院"));
    ASSERT_TRUE(save(kikan));
    // A physician of department 9, which the institution does not have.
    host.run(QStringLiteral("insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名姓カナ) "
                            "values ('病院', 1, 9, 7, '孤立', 'ｱｱ')"));

    TZBIryouKikanM wide;
    wide.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    wide.IryouKikanCD->SetNumber(1);
    wide.CLoadType->SetText(QStringLiteral("2"));
    ASSERT_TRUE(wide.LoadFromDB());
    ASSERT_EQ(wide.SyujiiList->Count(), 4) << "the physician of a missing department is not loaded";
    // Each department has a 佐藤 and a 鈴木, so sorting by reading puts both 佐藤 at positions 0 and 1
    // and both 鈴木 at 2 and 3.
    EXPECT_EQ(wide.Syujii(0)->PersonName()->Sei(), QStringLiteral("佐藤")) << "by full reading";
    EXPECT_EQ(wide.SinryoKamoku(0)->SyujiiList->Count(), 0) << "the departments' own lists stay empty";
    EXPECT_NE(wide.FindSyujii(1, 2), nullptr);

    // Department 1 uses codes 1 and 2; a third physician of department 1 gets 3 even
    // though department 2 had a higher one.
    wide.Syujii(3)->SyujiiCD->SetNumber(5);
    // The last argument puts the new physician into department 1; the code is left empty for the
    // save to assign.
    addPhysician(*wide.SyujiiList, "高橋", "ﾀｶﾊｼ", 1);
    ASSERT_TRUE(save(wide));
    // Four physicians were loaded, so the added one is at position 4.
    EXPECT_EQ(wide.Syujii(4)->SyujiiCD->Number(), 3);
    // The save removes the institution's stored physicians and writes those of the list. The one
    // of department 9 was not loaded and so is not written again.
    EXPECT_EQ(physicians(QStringLiteral(" where 診療科目ＣＤ = 9")), QStringLiteral("0")) << "dropped by the save";
    EXPECT_EQ(physicians(QStringLiteral(" where 診療科目ＣＤ = 1 and 主治医ＣＤ = 3 and 氏名姓 = '高橋'")), QStringLiteral("1"));
    // The four loaded physicians and the added one make 5.
    EXPECT_EQ(physicians(), QStringLiteral("5"));
}

// One situation for the delete check. The name also becomes part of the test's name.
struct UseCase {
    const char* name;
    const char* insert;    // a record referring to institution 1; empty: none
    bool visitNursing;     // system 70 installed
    const char* message;   // empty: the delete passes
};

// The parameter pairs an engine with a case, so every case runs on every engine and each failure
// names both.
class MedicalInstitutionDeleteCheckTest
    : public zxtest::OnEngines<MastersHost, std::tuple<db::EngineKind, UseCase>> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("KANGO"));
    }
};

TEST_P(MedicalInstitutionDeleteCheckTest, AnInstitutionStillReferredToIsNotDeleted)
{
    const UseCase& c = std::get<1>(GetParam());
    TZBIryouKikanM kikan;
    kikan.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    kikan.IryouKikanName->SetText(QStringLiteral("県立病院"));
    auto& kamoku = *zx::zx_cast<TZBSinryouKamokuM>(kikan.SinryoKamokuList->ZXAdd());
    kamoku.SinryoKamoku->SetText(QStringLiteral("内科"));
    ASSERT_TRUE(inTransaction([&] { return kikan.SaveToDB(); }));
    // The records inserted by the cases refer to the institution by the fixed number 1, so another
    // number would make them point at nothing.
    ASSERT_EQ(kikan.IryouKikanCD->Number(), 1);
    if (*c.insert != '\0')
        host.run(QString::fromUtf8(c.insert));
    // This row alone decides whether a nursing plan blocks the delete; the plan cases with and
    // without it insert the same plan.
    if (c.visitNursing)
        host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)"));

    // The check only answers and reports; deleting is a separate call, so the counts at the end
    // must still be 1.
    const bool passes = kikan.DeleteCheck();
    EXPECT_FALSE(host.messages().busyVisible()) << "the loading window is closed in every case";
    if (*c.message == '\0') {
        EXPECT_TRUE(passes);
        EXPECT_TRUE(host.messages().messages().empty());
        return;
    }
    EXPECT_FALSE(passes);
    // Stops the test before the last message is read from an empty list.
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.message));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.医療機関マスタ")), QStringLiteral("1")) << "nothing deleted";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.診療科目マスタ")), QStringLiteral("1"));
}

// A check that could not read a table where the institution may be used lets no delete
// pass: the system table, then each of the five tables.
TEST_P(MedicalInstitutionTest, AFailedReadOfTheDeleteCheckLetsNoDeletePass)
{
    TZBIryouKikanM kikan;
    kikan.IryouKikanBunrui->SetText(QStringLiteral("病院"));
    kikan.IryouKikanName->SetText(QStringLiteral("県立病院"));
    ASSERT_TRUE(inTransaction([&] { return kikan.SaveToDB(); }));
    // With system 70 present the check goes through all its reads: the system table and five
    // tables, hence the six rounds below.
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)"));
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE(failing);
        // Cleared in each round, so that the expected single message is the one of this round.
        host.messages().clear();
        // Starts as true so that the false expected below must have come from the check.
        bool passes = true;
        {
            // The inner block ends the injected fault before the messages are examined and the
            // next round begins.
            db::testing::FaultInjector fault(host.database(), failing);
            passes = kikan.DeleteCheck();
            // Proves that the check reached this read; without it a check with fewer reads could
            // go unnoticed.
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_FALSE(passes);
        EXPECT_EQ(host.messages().messages().size(), 1u) << "the database error is shown";
        EXPECT_FALSE(host.messages().busyVisible());
    }
    // With no fault the same institution passes, so the refusals above came from the failed reads
    // and not from a record in use.
    host.messages().clear();
    EXPECT_TRUE(kikan.DeleteCheck());
    EXPECT_TRUE(host.messages().messages().empty());
}

// The names must be unique and made of letters, digits or underscores, as the test framework
// requires. Unused has system 70 installed, so the nursing tables are read as well and found
// empty. The hospital stay blocks without system 70, and a stay that refers to institution 2 does
// not block institution 1.
const UseCase kUseCases[] = {
    {"Unused", "", true, ""},
    {"HospitalStay",
     "insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 医療機関ＣＤ) values ('0000001********', to_date('2024/05/01','yyyy/mm/dd'), 1)",
     false, "「入退院情報」で使用中です。このデータは削除できません。"},
    {"HospitalStayOfAnotherInstitution",
     "insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 医療機関ＣＤ) values ('0000001********', to_date('2024/05/01','yyyy/mm/dd'), 2)",
     true, ""},
    {"AttendingPhysician",
     "insert into BASIC.HK主治医情報 (運用グループID, イベント日, イベントID, 医療機関ID) values (1, to_date('2024/05/01','yyyy/mm/dd'), 1, 1)",
     true, "「異動情報（主治医）」で使用中です。このデータは削除できません。"},
    {"NursingInstruction",
     "insert into BASIC.HK訪問看護指示書 (運用グループID, イベント日, イベントID, 医療機関ID) values (1, to_date('2024/05/01','yyyy/mm/dd'), 1, 1)",
     true, "「訪問看護指示書」で使用中です。このデータは削除できません。"},
    {"NursingPlan",
     "insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 医療機関ＣＤ) values ('0000000001', 1, 1)",
     true, "「訪問看護計画書」で使用中です。このデータは削除できません。"},
    {"NursingPlanWithoutVisitNursing",
     "insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 医療機関ＣＤ) values ('0000000001', 1, 1)",
     false, ""},
    {"InformationLetter",
     "insert into KANGO.訪問看護情報提供書 (ＩＤ番号, 履歴ＮＯ, 医療機関ＣＤ) values ('0000000001', 1, 1)",
     true, "「訪問看護情報提供書」で使用中です。このデータは削除できません。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MedicalInstitutionDeleteCheckTest, db::testing::casesOnEngines(::testing::ValuesIn(kUseCases)),
                         db::testing::engineAndCaseName<UseCase>([](const ::testing::TestParamInfo<UseCase>& info) {
                             // Supplies the case's half of the test name; without it the cases
                             // would be told apart by number.
                             return std::string(info.param.name);
                         }));

// The conditions narrow the list together, and an empty one selects everything.
TEST_P(MedicalInstitutionTest, TheListSelectsByItsConditionsAndFindsByNumber)
{
    const struct {
        const char* bunrui;
        const char* name;
        const char* kana;
        const char* area;
    } rows[] = {{"病院", "県立病院", "ｹﾝﾘﾂ", "03"}, {"病院", "市民病院", "ｼﾐﾝ", "04"}, {"診療所", "県北クリニック", "ｹﾝﾎｸ", "03"},
                {"診療所", "100%クリニック", "ﾋｬｸ", "04"}};
    // Each classification numbers on its own, so the four rows get the numbers 1 and 2 twice. The
    // set-up names only area 03; institutions of area 04 have to be listed all the same.
    for (const auto& row : rows) {
        TZBIryouKikanM kikan;
        kikan.IryouKikanBunrui->SetText(QString::fromUtf8(row.bunrui));
        kikan.IryouKikanName->SetText(QString::fromUtf8(row.name));
        kikan.IryouKikanKana->SetText(QString::fromUtf8(row.kana));
        kikan.TiikiCD->SetText(QString::fromUtf8(row.area));
        ASSERT_TRUE(save(kikan));
    }
    // Names are matched from their beginning: "%" finds nothing although 100%クリニック contains the
    // sign, while "100%" finds it. 県 finds 県立病院 and 県北クリニック, one in each classification.
    const struct {
        const char* bunrui;
        const char* name;
        const char* kana;
        const char* area;
        const char* expected;
    } cases[] = {
        {"", "", "", "", "県立病院,市民病院,県北クリニック,100%クリニック"},
        {"病院", "", "", "", "県立病院,市民病院"},
        {"", "県", "", "", "県立病院,県北クリニック"},
        {"", "", "ｹﾝ", "03", "県立病院,県北クリニック"},
        {"", "", "", "04", "市民病院,100%クリニック"},
        // A wildcard typed into the condition is taken literally.
        {"", "100%", "", "", "100%クリニック"},
        {"", "%", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bunrui) + "/" + c.name + "/" + c.kana + "/" + c.area);
        // A new view for each case, so no condition or entry is left from the one before.
        TZBIryouKikanListView view;
        view.CIryouKikanBunrui->SetText(QString::fromUtf8(c.bunrui));
        view.CIryouKikanName->SetText(QString::fromUtf8(c.name));
        view.CIryouKikanKana->SetText(QString::fromUtf8(c.kana));
        view.CTiikiCD->SetText(QString::fromUtf8(c.area));
        ASSERT_TRUE(view.LoadFromDB());
        QStringList names;
        for (int index = 0; index < view.IryouKikanList->Count(); ++index)
            names << view.IryouKikan(index)->IryouKikanName->Text();
        EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromUtf8(c.expected));
    }
    // Number 1 exists in both classifications: the first in list order (classification
    // order) is found.
    TZBIryouKikanListView view;
    // Without conditions all four institutions are loaded, which makes number 1 ambiguous for the
    // search.
    ASSERT_TRUE(view.LoadFromDB());
    const TZBIryouKikanM* found = view.FindIryouKikan(1);
    ASSERT_NE(found, nullptr);
    // Compared with the first entry instead of a fixed text, so the test does not depend on which
    // classification the engine sorts first.
    EXPECT_EQ(found->IryouKikanBunrui->Text(), view.IryouKikan(0)->IryouKikanBunrui->Text());
    EXPECT_EQ(found->IryouKikanCD->Number(), 1);
    // Both classifications end at number 2, so 3 gives null.
    EXPECT_EQ(view.FindIryouKikan(3), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, MedicalInstitutionTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
