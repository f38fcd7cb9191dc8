// The records of the text-grid screens that are loaded and saved back hold against the
// other workstations: a staff member with its affiliations and the forwarding
// destinations of a record; two workstations save and delete copies of one stored
// record (see GuardedRecordCases.h).

#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Runs SaveToDB inside one transaction on the host's database and passes the outcome back, so that
// a seed can stop at ASSERT_TRUE when its record was not stored.
bool seeded(testhost::TestHost& AHost, TZXBasic& ARecord)
{
    return zxtest::inTransaction(AHost.database(), [&] { return ARecord.SaveToDB(); });
}

// ---- a staff member

std::unique_ptr<TZVSyokuin> staffMember()
{
    // Sets the key number alone. The seed adds the other fields to it, while the case's factory
    // hands out the bare key, so both name the same stored record, number 7.
    auto staff = std::make_unique<TZVSyokuin>();
    staff->SyokuinCD()->SetNumber(7);
    return staff;
}

const zxtest::GuardedRecordCase kStaff{
    "StaffMember",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        // The link number column comes with the recipient masters' schema.
        try {
            // The query is a probe whose count is ignored: if it throws, the column is added, and
            // if it succeeds, ALTER TABLE is skipped, since adding an existing column would fail.
            AHost.scalar(QStringLiteral("select count(連携用職員番号) from BASIC.職員マスタ"));
        } catch (const std::exception&) {
            AHost.run(QStringLiteral("ALTER TABLE BASIC.職員マスタ ADD (連携用職員番号 VARCHAR2(20 CHAR))"));
        }
        auto staff = staffMember();
        staff->PersonName()->SetSei(QStringLiteral("山田"));
        staff->PersonName()->SetMei(QStringLiteral("花子"));
        staff->LinkCD()->SetText(QStringLiteral("7"));
        // Two affiliations are stored so that variant 1 has one to take away: 31,32 becomes 31.
        staff->SyozokuList()->SetCommaText(u"31,32");
        ASSERT_TRUE(seeded(AHost, *staff));
    },
    [] { return std::unique_ptr<TZXBasic>(staffMember()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& staff = static_cast<TZVSyokuin&>(ARecord);
        // Variant 1 changes the affiliations and leaves the staff member's own fields alone. Other
        // variants write a remark carrying their number, so variant 2 writes 備考2 and different
        // variants stay distinguishable.
        if (AVariant == 1)
            staff.SyozokuList()->SetCommaText(u"31");
        else
            staff.Biko()->SetText(QStringLiteral("備考%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.職員マスタ"), QStringLiteral("BASIC.職員所属")},
};

// ---- the destinations of a forwarded record

std::unique_ptr<TZXFrTransInfo> forwarding()
{
    // Fills in the key fields and no destinations, so the seed and the factory address the same
    // record.
    auto info = std::make_unique<TZXFrTransInfo>();
    TZXOpenKey* key = info->FrTrans()->ZXOpenKey();
    key->ZXUnyoGroupID()->SetNumber(1);
    key->ZXUnyoProjectID()->SetNumber(10);
    key->ZXUserID()->SetNumber(101);
    info->FrTrans()->KirokuKbn()->SetNumber(2);
    info->FrTrans()->KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    info->FrTrans()->KirokuID()->SetNumber(77);
    return info;
}

const zxtest::GuardedRecordCase kForwarding{
    "ForwardingDestinations",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        auto info = forwarding();
        // The two destinations differ in their project only, and both start with GyomuKbnID 7, a
        // value that variants 1 and 2 (11 and 12) do not reuse.
        for (const int project : {20, 30}) {
            auto* destination = static_cast<TZXToTrans*>(info->ToTransList()->ZXAdd());
            destination->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
            destination->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
            destination->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
            destination->GyomuKbnID()->SetNumber(7);
        }
        ASSERT_TRUE(seeded(AHost, *info));
    },
    [] { return std::unique_ptr<TZXBasic>(forwarding()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& info = static_cast<TZXFrTransInfo&>(ARecord);
        // A copy without destinations has no element 0 to change, so the variant then leaves it as
        // it is.
        if (info.ToTransList()->Count() > 0)
            info.ToTrans(0)->GyomuKbnID()->SetNumber(10 + AVariant);
    },
    {QStringLiteral("GROUPWARE.RC転送先")},
};

// Copies the cases above, so it has to stay below them: objects of one source file are initialised
// in the order of their definitions.
const zxtest::GuardedRecordCase kCases[] = {kStaff, kForwarding};

using TextgridGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(TextgridGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, TextgridGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
