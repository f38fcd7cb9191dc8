// Every record of the business masters, the recipients, the providers and the common
// masters that a screen loads and saves back holds against the other workstations:
// each case stores one record, and the fixture's tests have two workstations save
// and delete copies of it (see GuardedRecordCases.h).

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"
#include "framework/business/masters/ZBKaigoHknMeisyo.h"
#include "framework/business/masters/ZBTaiseiSetubi.h"
#include "framework/business/providers/ZBJigyosya.h"
#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/business/recipients/ZBRiyosyaImage.h"
#include "framework/business/recipients/ZBSityouson.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Query.h"
#include "platform/testing/Workstations.h"
#include "framework/system/ZXHanyoKomoku.h"

namespace {

using zxtest::GuardedRecordCase;

// The cast is unchecked. It holds because a case's change function is given records of the class
// that its own factory creates, so factory and change function must be altered together.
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
        // Schema and organisations come before the person is saved, and the recipient ID is set
        // before the children are filled in.
        AHost.loadSchema(QStringLiteral("BASIC"));
        recipientstest::seedOrganisations(AHost);
        TZBRiyosyaB person;
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        recipientstest::fillComplete(person);
        AHost.database().startTransaction();
        // ASSERT_TRUE leaves the function on a failed save, so the commit is not reached. It
        // compiles only in a function returning void, which the seeding lambda therefore has to
        // remain.
        ASSERT_TRUE(person.SaveToDB());
        AHost.database().commit();
    },
    [] {
        // The factory sets nothing but the key. The remaining contents have to come from a load,
        // so a copy shows what is stored and not what the test filled in.
        auto person = std::make_unique<TZBRiyosyaB>();
        person->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        return std::unique_ptr<TZXBasic>(std::move(person));
    },
    [](TZXBasic& ARecord, int AVariant) {
        auto& person = as<TZBRiyosyaB>(ARecord);
        // Variant 1 touches the master row and a child table in one change, and needs at least one
        // family member in the loaded copy. The other variants put their number into the address,
        // so variants 0 and 2 give 0丁目 and 2丁目 and can be told apart.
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
    // Saves one prepared record in a transaction of its own, so that it is committed before any
    // copy is loaded. The schema is loaded here as well, which means a case using this helper
    // needs no schema step for BASIC.
    AHost.loadSchema(QStringLiteral("BASIC"));
    AHost.database().startTransaction();
    ASSERT_TRUE(ARecord.SaveToDB());
    AHost.database().commit();
}

std::unique_ptr<TZBKaigoHknMeisyoKbnM> insuranceNames()
{
    // Seeding and loading both start from this function, so they address the same category. A key
    // changed in only one of them would make the load miss the stored record.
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
        // The entry is added to the category's list and not saved separately: saving the category
        // has to write it too.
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
    // The division code is the only thing set here; name, type and period belong to the stored
    // contents and are added by the seeding alone.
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
        // The item hangs on the division and is written by the division's save. The variants
        // change only the division's name, so the item is there to be carried along unchanged.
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
    // The start date is set along with the programme number, because the table holds one row per
    // version and the number alone would not tell versions apart.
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

std::unique_ptr<TZXHanyoKomoku> genericItem()
{
    auto item = std::make_unique<TZXHanyoKomoku>();
    item->HanyoKomokuID()->SetNumber(7);
    return item;
}

// A generic item with its list entries.
const GuardedRecordCase kGenericItem{
    "GenericItem",
    [](testhost::TestHost& AHost) {
        // The item's two tables lie in the GROUPWARE schema, so this case loads that schema as
        // well and runs its transaction itself, where the other masters go through storeOnce.
        AHost.loadSchema(QStringLiteral("GROUPWARE"));
        AHost.loadSchema(QStringLiteral("BASIC"));
        auto item = genericItem();
        item->KirokuKomokuName1()->SetText(QStringLiteral("食事量"));
        // The list entry gives the second table a row, so the case covers an item with children
        // and not just a bare one.
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListName()->SetText(QStringLiteral("全量"));
        AHost.database().startTransaction();
        ASSERT_TRUE(item->SaveToDB());
        AHost.database().commit();
    },
    [] { return std::unique_ptr<TZXBasic>(genericItem()); },
    [](TZXBasic& ARecord, int AVariant) {
        as<TZXHanyoKomoku>(ARecord).KirokuKomokuName1()->SetText(QStringLiteral("項目%1").arg(AVariant));
    },
    {QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("GROUPWARE.MK汎用項目リスト内容")},
};

std::unique_ptr<TZBRyokinSyubetuM> chargeKind()
{
    // The kind code is text and not a number, so its leading zero is part of the key: "0101" is
    // not the same as "101".
    auto kind = std::make_unique<TZBRyokinSyubetuM>();
    kind->Syubetu->SetText(QStringLiteral("0101"));
    return kind;
}

// A charge kind, one row.
const GuardedRecordCase kChargeKind{
    "ChargeKind",
    [](testhost::TestHost& AHost) {
        auto kind = chargeKind();
        kind->Name->SetText(QStringLiteral("食費"));
        storeOnce(AHost, *kind);
    },
    [] { return std::unique_ptr<TZXBasic>(chargeKind()); },
    [](TZXBasic& ARecord, int AVariant) { as<TZBRyokinSyubetuM>(ARecord).Name->SetText(QStringLiteral("料金%1").arg(AVariant)); },
    {QStringLiteral("BASIC.M利用料金種別")},
};

std::unique_ptr<TZBCategory> chargeCategory()
{
    // Type and number are set together in the one place used for both storing and loading, so the
    // two parts of the key cannot drift apart.
    auto category = std::make_unique<TZBCategory>();
    category->CategoryType->SetText(QStringLiteral("0010"));
    category->CategoryCD->SetNumber(3);
    return category;
}

// A charge category with its groups and their charge kinds.
const GuardedRecordCase kChargeCategory{
    "ChargeCategory",
    [](testhost::TestHost& AHost) {
        auto category = chargeCategory();
        category->KanriKbn->SetText(QStringLiteral("9"));
        category->CategoryName->SetText(QStringLiteral("基本分類"));
        // Three levels are built from the top: the category holds the group, and the group holds
        // the charge kind. One save of the category has to write all three tables listed for this
        // case.
        auto* group = zx::zx_cast<TZBCategoryGroup>(category->CategoryGroupList->ZXAdd());
        group->GroupName->SetText(QStringLiteral("食費"));
        zx::zx_cast<TZBCategoryGroupRyokin>(group->RyokinSyubetuList->ZXAdd())->RyokinSyubetu->SetText(QStringLiteral("0101"));
        storeOnce(AHost, *category);
    },
    [] { return std::unique_ptr<TZXBasic>(chargeCategory()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& category = as<TZBCategory>(ARecord);
        category.CategoryName->SetText(QStringLiteral("分類%1").arg(AVariant));
        // Variant 1 changes a group besides the category's name, so two tables are affected by one
        // save. The count is checked first because Group(0) needs a group to exist in the copy.
        if (AVariant == 1 && category.CategoryGroupList->Count() > 0)
            category.Group(0)->GroupName->SetText(QStringLiteral("日用品"));
    },
    {QStringLiteral("BASIC.Mカテゴリ"), QStringLiteral("BASIC.Mカテゴリグループ"), QStringLiteral("BASIC.Mカテゴリ料金種別")},
};

std::unique_ptr<TZBIryouKikanM> institution()
{
    // The classification is set together with the number, both when the institution is stored and
    // when a copy is to be loaded.
    auto kikan = std::make_unique<TZBIryouKikanM>();
    kikan->IryouKikanBunrui->SetText(QStringLiteral("病院"));
    kikan->IryouKikanCD->SetNumber(1);
    return kikan;
}

// A medical institution with a department and its physician.
const GuardedRecordCase kInstitution{
    "MedicalInstitution",
    [](testhost::TestHost& AHost) {
        auto kikan = institution();
        kikan->IryouKikanName->SetText(QStringLiteral("県立病院"));
        // The department is added to the institution's list before the save, so one save covers
        // parent and child.
        auto* department = zx::zx_cast<TZBSinryouKamokuM>(kikan->SinryoKamokuList->ZXAdd());
        department->SinryoKamoku->SetText(QStringLiteral("内科"));
        storeOnce(AHost, *kikan);
    },
    [] { return std::unique_ptr<TZXBasic>(institution()); },
    [](TZXBasic& ARecord, int AVariant) {
        as<TZBIryouKikanM>(ARecord).IryouKikanName->SetText(QStringLiteral("病院%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.医療機関マスタ"), QStringLiteral("BASIC.診療科目マスタ"), QStringLiteral("BASIC.主治医マスタ")},
};

std::unique_ptr<TZBSityouson> municipality()
{
    // The same number is used for the stored municipality and for each copy, so that they all
    // stand for one record.
    auto item = std::make_unique<TZBSityouson>();
    item->SityousonCD->SetNumber(4);
    return item;
}

// A municipality with the units of its own services; the first variant changes a unit only.
const GuardedRecordCase kMunicipality{
    "Municipality",
    [](testhost::TestHost& AHost) {
        auto item = municipality();
        item->SityousonName->SetText(QStringLiteral("中央区"));
        item->HokensyaCD->SetNumber(131011);
        // The service line starts at 250 units. Variant 1 later sets 300, a value that differs
        // from the stored one, so the line really changes.
        auto* service = zx::zx_cast<TZBSityousonSvc>(item->ServiceList->ZXAdd());
        service->ServiceSyuruiCD->SetText(QStringLiteral("A1"));
        service->ServiceKoumokuCD->SetText(QStringLiteral("1111"));
        service->Tanisu->SetNumber(250);
        storeOnce(AHost, *item);
    },
    [] { return std::unique_ptr<TZXBasic>(municipality()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& item = as<TZBSityouson>(ARecord);
        // Variant 1 also changes a service line, so that the lines' table is compared too.
        if (AVariant == 1 && item.ServiceList->Count() > 0)
            zx::zx_cast<TZBSityousonSvc>(item.ServiceList->Items(0))->Tanisu->SetNumber(300);
        // The name is changed for each variant, also when the copy has no service lines, so that
        // no variant leaves the record as it was.
        item.SityousonName->SetText(QStringLiteral("区%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.市町村マスタ"), QStringLiteral("BASIC.M市町村介護サービス")},
};

// The operator, office and organisation records of the older generation, one row each.
const GuardedRecordCase kOperator{
    "Operator",
    [](testhost::TestHost& AHost) {
        // A local record is enough for seeding, since storeOnce only borrows it by reference and
        // has finished with it on return. The factory below has to allocate its record because the
        // caller takes ownership.
        TZBJigyosya record;
        record.CJisyaCD->SetNumber(5);
        record.CorpName()->SetText(QStringLiteral("さくら会"));
        storeOnce(AHost, record);
    },
    [] {
        auto record = std::make_unique<TZBJigyosya>();
        record->CJisyaCD->SetNumber(5);
        return std::unique_ptr<TZXBasic>(std::move(record));
    },
    [](TZXBasic& ARecord, int AVariant) { as<TZBJigyosya>(ARecord).CorpName()->SetText(QStringLiteral("会%1").arg(AVariant)); },
    {QStringLiteral("BASIC.事業者マスタ")},
};

const GuardedRecordCase kOffice{
    "Office",
    [](testhost::TestHost& AHost) {
        TZBJigyosyo record;
        // The code here and the one in the factory below must stay equal; they are written out
        // twice, as this case has no shared function for its key.
        record.CJisyoCD->SetNumber(3);
        record.CorpName()->SetText(QStringLiteral("東センター"));
        record.JisyoNo->SetText(QStringLiteral("1370100011"));
        storeOnce(AHost, record);
    },
    [] {
        auto record = std::make_unique<TZBJigyosyo>();
        record->CJisyoCD->SetNumber(3);
        return std::unique_ptr<TZXBasic>(std::move(record));
    },
    [](TZXBasic& ARecord, int AVariant) { as<TZBJigyosyo>(ARecord).CorpName()->SetText(QStringLiteral("所%1").arg(AVariant)); },
    {QStringLiteral("BASIC.事業所マスタ")},
};

const GuardedRecordCase kOrganisation{
    "Organisation",
    [](testhost::TestHost& AHost) {
        TZBSvKikan record;
        // As with the office, the code that identifies the record appears in the seeding and in
        // the factory and has to be changed in both. The other codes are contents that only the
        // seeding sets.
        record.CSvKikanCD->SetNumber(11);
        record.SySigenCD->SetNumber(110);
        record.JisyoCD->SetNumber(3);
        record.SvKikanName->SetText(QStringLiteral("東訪問"));
        storeOnce(AHost, record);
    },
    [] {
        auto record = std::make_unique<TZBSvKikan>();
        record->CSvKikanCD->SetNumber(11);
        return std::unique_ptr<TZXBasic>(std::move(record));
    },
    [](TZXBasic& ARecord, int AVariant) { as<TZBSvKikan>(ARecord).SvKikanName->SetText(QStringLiteral("機関%1").arg(AVariant)); },
    {QStringLiteral("BASIC.サービス機関")},
};

std::unique_ptr<TZBJikofutanKanri> coPaymentCeiling()
{
    // Four values identify the record: month, organisation, recipient and programme. They are set
    // through the open key and CKohiID before any save or load, and the month is given as its
    // first day.
    auto record = std::make_unique<TZBJikofutanKanri>();
    record->ZXOpenKey()->ZXMonthDate()->SetDate(recipientstest::ymd(2024, 6, 1));
    record->ZXOpenKey()->ZXKikanID()->SetNumber(2);
    record->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
    record->CKohiID->SetNumber(21);
    return record;
}

// A recipient's ceiling of a public-expense programme in a month with its items; the
// first variant changes an item only.
const GuardedRecordCase kCoPaymentCeiling{
    "CoPaymentCeiling",
    [](testhost::TestHost& AHost) {
        auto record = coPaymentCeiling();
        record->JikofutanJyogenGaku->SetNumber(15000);
        // The other-burden amount of 4000 equals the single item of 4000 added below, so the
        // stored figures agree with each other.
        record->SonotaJikofutanGaku->SetNumber(4000);
        auto* item = zx::zx_cast<TZBJikofutanMeisai>(record->JikofutanMeisaiList->ZXAdd());
        item->KikanName->SetText(QStringLiteral("他事業所"));
        item->JikofutanGaku->SetNumber(4000);
        storeOnce(AHost, *record);
    },
    [] { return std::unique_ptr<TZXBasic>(coPaymentCeiling()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& record = as<TZBJikofutanKanri>(ARecord);
        // Variant 1 lowers the item from 4000 to 3000 and leaves the parent's amount alone, so the
        // change is visible in the item table only. If the copy had no items, it would fall to the
        // other branch and set 1000 on the parent. Variant 2 sets 2000 there.
        if (AVariant == 1 && record.JikofutanMeisaiList->Count() > 0)
            zx::zx_cast<TZBJikofutanMeisai>(record.JikofutanMeisaiList->Items(0))->JikofutanGaku->SetNumber(3000);
        else
            record.SonotaJikofutanGaku->SetNumber(1000 * AVariant);
    },
    {QStringLiteral("BASIC.RI公費負担上限管理"), QStringLiteral("BASIC.RI公費負担上限明細")},
};

std::unique_ptr<TZBRiyosyaKanrenImage> relatedImage()
{
    // Recipient and history number pick out one image. The listed case below derives its
    // recipient's stored ID from the same record, so both cases read the same row.
    auto image = std::make_unique<TZBRiyosyaKanrenImage>();
    image->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
    image->ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    return image;
}

void storeRelatedImage(testhost::TestHost& AHost)
{
    // Only kind, title and memo are filled in; no picture is given. Both image cases share this
    // seeding, so they differ solely in how the copies are read.
    auto image = relatedImage();
    image->ImageSyuruiCD->SetText(QStringLiteral("01"));
    image->Title->SetText(QStringLiteral("居室"));
    image->Memo->SetText(QStringLiteral("入所時"));
    storeOnce(AHost, *image);
}

void changeRelatedImage(TZXBasic& ARecord, int AVariant)
{
    // The title changes for each variant. Variant 1 also changes the memo, so its save differs
    // from the stored row in two fields.
    auto& image = as<TZBRiyosyaKanrenImage>(ARecord);
    image.Title->SetText(QStringLiteral("変更%1").arg(AVariant));
    if (AVariant == 1)
        image.Memo->SetText(QStringLiteral("退所時"));
}

// A related image of the recipient, loaded whole, and as a screen edits it: a copy of
// an image of the recipient's list, read without its picture.
const GuardedRecordCase kRelatedImage{
    "RelatedImage",
    storeRelatedImage,
    [] { return std::unique_ptr<TZXBasic>(relatedImage()); },
    changeRelatedImage,
    {QStringLiteral("BASIC.要介護者関連画像")},
};
// The additional last function replaces the plain load: it obtains the copy through the
// recipient's list, the way a screen does. Storing and changing are the same as in the case above,
// so a difference in outcome comes from the way of reading.
const GuardedRecordCase kListedRelatedImage{
    "ListedRelatedImage",
    storeRelatedImage,
    [] { return std::unique_ptr<TZXBasic>(relatedImage()); },
    changeRelatedImage,
    {QStringLiteral("BASIC.要介護者関連画像")},
    []() -> std::unique_ptr<TZXBasic> {
        // The list is told its element class so that the reads can create the items. It has no
        // owner and lives only within this function.
        TZXList list(nullptr, TZXDataClass::Of<TZBRiyosyaKanrenImage>());
        const QString id = recipients::storedId(*relatedImage());
        recipients::RecipientReads reads(id);
        // The reads are first collected and then run together by readEach, so the list is still
        // empty until that call has succeeded.
        recipients::addRelatedImageReads(reads, id, list);
        db::Query* query = recipients::hostQuery();
        // A missing query, a failed read or any count other than one gives null. Checking for
        // exactly one also keeps Items(0) valid and makes clear which image is meant.
        if (query == nullptr || !reads.readEach(*query) || list.Count() != 1)
            return nullptr;
        auto copy = std::make_unique<TZBRiyosyaKanrenImage>();
        // The caller needs a record that outlives the local list, hence the copy. It does not run
        // a load of its own, so what it knows of the stored row has to reach it through Assign.
        copy->Assign(zx::zx_cast<TZBRiyosyaKanrenImage>(list.Items(0)));
        return copy;
    },
};

// A case runs only if it is listed here. The array copies the cases, and objects of one source
// file are initialised in the order of their definition, so it has to stand below all of them.
const GuardedRecordCase kCases[] = {kRecipient,   kInsuranceNames, kEquipment,      kMedicalProgramme, kGenericItem,
                                    kChargeKind,  kChargeCategory, kInstitution,    kMunicipality,
                                    kOperator,    kOffice,         kOrganisation,   kCoPaymentCeiling,
                                    kRelatedImage, kListedRelatedImage};

using BusinessGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(BusinessGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, BusinessGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

// The recipient master's row carries update stamps of whole seconds: a save within the
// second of the stamp that changes child rows only leaves the master row as it was.
class RecipientChildRowsGuardTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        // The base class sets up the host first, as the seeding needs its database. A skip raised
        // there ends only the base function, so it has to be asked for here before anything is
        // stored.
        zxtest::HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        // Seeding stores the complete recipient R1 as the only one, which is why the queries of
        // this fixture get by without a condition.
        kRecipient.Seed(host);
    }
    QString masterRow()
    {
        // Joins surname, address and both stamp columns of the first row into one text, so a
        // single comparison shows whether any of the four changed. Without a row the text is
        // empty.
        db::Query query(host.database());
        query.setSql(QStringLiteral("select 氏名姓, 住所１, 更新日時, 更新者ID from BASIC.要介護者マスタ"));
        query.open();
        QStringList fields;
        for (int index = 0; !query.eof() && index < query.fieldCount(); ++index)
            fields << query.field(index).asText();
        query.close();
        return fields.join(QLatin1Char('|'));
    }
    int familyCount()
    {
        db::Query query(host.database());
        query.setSql(QStringLiteral("select count(*) from BASIC.家族状況"));
        query.open();
        // The row is read without an end check because a count without grouping returns exactly
        // one row, even for an empty table.
        const int count = static_cast<int>(query.field(0).asInteger());
        query.close();
        return count;
    }
};

TEST_P(RecipientChildRowsGuardTest, AChildRowChangedWithinTheSecondOfTheStampIsNotOverwritten)
{
    // This copy has to be loaded before the other workstation saves, because being out of date is
    // what the test is about.
    auto stale = zxtest::loadedCopy(kRecipient);
    ASSERT_NE(stale, nullptr);
    const int familyBefore = familyCount();
    // The other workstation deletes the first family member, so there must be one; otherwise its
    // save would change nothing and the test would prove nothing.
    ASSERT_GT(familyBefore, 0);
    db::Query stamp(host.database());
    stamp.setSql(QStringLiteral("select 更新日時, 更新者ID from BASIC.要介護者マスタ"));
    stamp.open();
    // Time and user of the stamp are kept here while they are still the seeded ones, to be written
    // back after the other save.
    const rtl::TDateTime stampedAt = stamp.field(0).asDateTime();
    const qint64 stampedBy = stamp.field(1).asInteger();
    stamp.close();

    // Another workstation takes a family member out, within the second of the stamp.
    const db::ConnectionParameters shared = host.parameters();
    const std::vector<int> outcome = db::testing::runWorkstations(1, [&](int, const db::testing::Meet&) {
        // The workstation opens its own host on the same database, so its save reaches the first
        // host only through stored data.
        testhost::TestHost workstation(shared);
        std::unique_ptr<TZXBasic> copy = zxtest::loadedCopy(kRecipient);
        if (copy == nullptr)
            return 1;
        static_cast<TZBRiyosyaB&>(*copy).KazokuList->Delete(0);
        // The result is 0 for a successful save and 1 for a failed load or save. One workstation
        // is run, so the expected outcome is a vector with a single 0.
        return zxtest::inTransaction(workstation.database(), [&] { return copy->SaveToDB(); }) ? 0 : 1;
    });
    ASSERT_EQ(outcome, std::vector<int>{0});
    db::Query sameSecond(host.database());
    // Writing the old stamp back reproduces a save within the same second without depending on the
    // clock. Without this step a differing stamp on the master row could reveal the change, and
    // the comparison of the child rows would not be tested.
    sameSecond.setSql(QStringLiteral("update BASIC.要介護者マスタ set 更新日時 = :At, 更新者ID = :By"));
    sameSecond.parameter(QStringLiteral("At")).setDateTime(stampedAt);
    sameSecond.parameter(QStringLiteral("By")).setInteger(stampedBy);
    sameSecond.execute();
    // Taken after the stamp has been restored, so the comparison at the end concerns the refused
    // save alone.
    const QString master = masterRow();
    ASSERT_EQ(familyCount(), familyBefore - 1);

    // The stale copy changes only the address but still holds the family member that was taken
    // out. The master row looks untouched to it, so the refusal has to come from the family rows.
    kRecipient.Change(*stale, 2);
    EXPECT_FALSE(zxtest::inTransaction(host.database(), [&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    // The count is still one below the start: the refused save has not brought the removed member
    // back, and the unchanged master row shows that the new address was not written either.
    EXPECT_EQ(familyCount(), familyBefore - 1) << "the other workstation's family stays";
    EXPECT_EQ(masterRow(), master);

    // A copy read now saves.
    auto fresh = zxtest::loadedCopy(kRecipient);
    ASSERT_NE(fresh, nullptr);
    // Variant 0 gives the address 0丁目, again a change to the master row. That it is saved shows
    // that the refusal was tied to the stale copy and leaves nothing behind that blocks later
    // saves.
    kRecipient.Change(*fresh, 0);
    EXPECT_TRUE(zxtest::inTransaction(host.database(), [&] { return fresh->SaveToDB(); }));
}

// The test is repeated for each engine that testEngines offers, with the engine's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, RecipientChildRowsGuardTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
