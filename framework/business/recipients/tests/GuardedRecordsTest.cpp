// Every record of the business masters, the recipients, the providers and the common
// masters that a screen loads and saves back holds against the other workstations:
// each case stores one record, and the fixture's tests have two workstations save
// and delete copies of it (see GuardedRecordCases.h).

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXOpenKey.h"

namespace {

using zxtest::GuardedRecordCase;

template <class T>
T& as(TZXBasic& ARecord)
{
    return static_cast<T&>(ARecord);
}

// The recipient "R1" complete with every child record; the change of the first
// variant is the one of the measured case: a new surname and one family member
// fewer; the others change the address.
const GuardedRecordCase kRecipient{
    "CareRecipient",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        recipientstest::seedOrganisations(AHost);
        TZBRiyosyaB person;
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        recipientstest::fillComplete(person);
        AHost.database().startTransaction();
        ASSERT_TRUE(person.SaveToDB());
        AHost.database().commit();
    },
    [] {
        auto person = std::make_unique<TZBRiyosyaB>();
        person->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        return std::unique_ptr<TZXBasic>(std::move(person));
    },
    [](TZXBasic& ARecord, int AVariant) {
        auto& person = as<TZBRiyosyaB>(ARecord);
        if (AVariant == 1) {
            person.PersonName()->SetSei(QStringLiteral("新姓"));
            person.KazokuList->Delete(0);
        } else {
            person.Address()->SetAddress1(QStringLiteral("大阪府大阪市%1丁目").arg(AVariant));
        }
    },
    {QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("BASIC.家族状況"), QStringLiteral("BASIC.利用者疾病状況"),
     QStringLiteral("BASIC.介護保険証"), QStringLiteral("BASIC.R利用者口座情報")},
};

const GuardedRecordCase kCases[] = {kRecipient};

using BusinessGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(BusinessGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, BusinessGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
