// Every record of the business masters, the recipients, the providers and the common
// masters that a screen loads and saves back holds against the other workstations:
// each case stores one record, and the fixture's tests have two workstations save
// and delete copies of it (see GuardedRecordCases.h).

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBKaigoHknMeisyo.h"
#include "framework/business/masters/ZBTaiseiSetubi.h"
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

// A record of the BASIC schema stored by a save of its own.
void storeOnce(testhost::TestHost& AHost, TZXBasic& ARecord)
{
    AHost.loadSchema(QStringLiteral("BASIC"));
    AHost.database().startTransaction();
    ASSERT_TRUE(ARecord.SaveToDB());
    AHost.database().commit();
}

std::unique_ptr<TZBKaigoHknMeisyoKbnM> insuranceNames()
{
    auto category = std::make_unique<TZBKaigoHknMeisyoKbnM>();
    category->KbnCD->SetNumber(5);
    return category;
}

// A category of the insurance names, its entries the rows of one table.
const GuardedRecordCase kInsuranceNames{
    "InsuranceNames",
    [](testhost::TestHost& AHost) {
        auto category = insuranceNames();
        category->KbnName->SetText(QStringLiteral("サービス区分"));
        auto* entry = zx::zx_cast<TZBKaigoHknMeisyoM>(category->KaigoHknMeisyoList->ZXAdd());
        entry->Naiyo->SetText(QStringLiteral("訪問"));
        entry->TekiyoKikan->FrDate()->SetDate(recipientstest::ymd(2024, 4, 1));
        storeOnce(AHost, *category);
    },
    [] { return std::unique_ptr<TZXBasic>(insuranceNames()); },
    [](TZXBasic& ARecord, int AVariant) { as<TZBKaigoHknMeisyoKbnM>(ARecord).KbnName->SetText(QStringLiteral("区分%1").arg(AVariant)); },
    {QStringLiteral("BASIC.介護保険名称マスタ")},
};

std::unique_ptr<TZBTaiseiSetubiKbnM> equipment()
{
    auto category = std::make_unique<TZBTaiseiSetubiKbnM>();
    category->TaiseiSetubiKbnCD->SetNumber(10);
    return category;
}

// A division of the equipment master with its items.
const GuardedRecordCase kEquipment{
    "Equipment",
    [](testhost::TestHost& AHost) {
        auto category = equipment();
        category->TaiseiSetubiKbnName->SetText(QStringLiteral("地域区分"));
        category->TaiseiSetubiKbnSyubetu->SetText(QStringLiteral("1"));
        category->TekiyoKikan->FrDate()->SetDate(recipientstest::ymd(2024, 4, 1));
        zx::zx_cast<TZBTaiseiSetubiM>(category->TaiseiSetubiList->ZXAdd())->TaiseiSetubiName->SetText(QStringLiteral("1級地"));
        storeOnce(AHost, *category);
    },
    [] { return std::unique_ptr<TZXBasic>(equipment()); },
    [](TZXBasic& ARecord, int AVariant) {
        as<TZBTaiseiSetubiKbnM>(ARecord).TaiseiSetubiKbnName->SetText(QStringLiteral("区分%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.体制設備マスタ")},
};

std::unique_ptr<TZLIryoKouhiM> medicalProgramme()
{
    auto kouhi = std::make_unique<TZLIryoKouhiM>();
    kouhi->KouhiFutanID->SetNumber(28);
    kouhi->TekiyouDate->FrDate()->SetDate(recipientstest::ymd(2024, 4, 1));
    return kouhi;
}

// A medical public-expense programme, one row per version.
const GuardedRecordCase kMedicalProgramme{
    "MedicalProgramme",
    [](testhost::TestHost& AHost) {
        auto kouhi = medicalProgramme();
        kouhi->Meisyou->SetText(QStringLiteral("難病医療"));
        kouhi->Futanritu->SetNumber(80);
        storeOnce(AHost, *kouhi);
    },
    [] { return std::unique_ptr<TZXBasic>(medicalProgramme()); },
    [](TZXBasic& ARecord, int AVariant) { as<TZLIryoKouhiM>(ARecord).Meisyou->SetText(QStringLiteral("医療%1").arg(AVariant)); },
    {QStringLiteral("BASIC.M医療公費")},
};

const GuardedRecordCase kCases[] = {kRecipient, kInsuranceNames, kEquipment, kMedicalProgramme};

using BusinessGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(BusinessGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, BusinessGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
