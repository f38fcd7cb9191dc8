// The resident's face-sheet records as two workstations meet them (see
// GuardedRecordCases.h): each is an event with rows of its own (a detail record's link
// and the master row it names, the medicines of a version, the values of a record by
// kind); a copy loaded before another workstation saved the record is refused when it
// is saved or deleted and writes nothing, two saves at once store one, and the copy
// that saved saves again.

#include "modules/care/facesheetdata/ZBOkusuriMain.h"
#include "modules/care/facesheetdata/ZBRiyosyaDetails.h"
#include "modules/care/facesheetdata/ZBRiyosyaKouhi.h"
#include "modules/care/facesheetdata/ZVKirokuKbnBetuKiroku.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using zxtest::GuardedRecordCase;

const QString kResident = QStringLiteral("0000000007");
const QString kEventTable = QStringLiteral("GROUPWARE.REイベント記録");
constexpr int kEventID = 1;

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

template <class Record>
Record& as(TZXBasic& ARecord)
{
    return *zx::zx_cast<Record>(&ARecord);
}

QString variantText(int AVariant)
{
    return QStringLiteral("変更%1").arg(AVariant);
}

// The resident's event of the face sheet, numbered as stored.
template <class Record>
std::unique_ptr<Record> keyed()
{
    auto record = std::make_unique<Record>();
    TZXOpenKey& key = *record->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(1);
    key.ZXUnyoProjectID()->SetNumber(2);
    key.ZXUnyoGyomuID()->SetNumber(3);
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(kResident);
    key.ZXUserID()->SetNumber(9);
    key.ZXEventDate()->SetDate(ymd(2024, 4, 1));
    key.ZXEventID()->SetNumber(kEventID);
    return record;
}

// A case whose record is made complete by AFill and stored as a new event.
template <class Record>
GuardedRecordCase caseOf(std::string AName, std::function<void(Record&)> AFill,
                         std::function<void(Record&, int)> AChange, QStringList ATables)
{
    ATables.prepend(kEventTable);
    return {std::move(AName),
            [AFill](testhost::TestHost& AHost) {
                std::unique_ptr<Record> record = keyed<Record>();
                AFill(*record);
                ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return record->SaveToDB(); }));
            },
            [] { return std::unique_ptr<TZXBasic>(keyed<Record>()); },
            [AChange](TZXBasic& ARecord, int AVariant) { AChange(as<Record>(ARecord), AVariant); }, ATables};
}

std::vector<GuardedRecordCase> cases()
{
    std::vector<GuardedRecordCase> table;
    // A public-expense certificate; the second workstation's change moves its start,
    // and with it the master row.
    table.push_back(caseOf<TZBRiyosyaKouhi>(
        "PublicExpense",
        [](TZBRiyosyaKouhi& r) {
            r.ZBKouhi->KohiFutanCD->SetText(QStringLiteral("12"));
            r.ZBKouhi->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
            r.ZBKouhi->KohiJyukyusyaNum->SetText(QStringLiteral("1234567"));
        },
        [](TZBRiyosyaKouhi& r, int variant) {
            r.ZBKouhi->Biko->SetText(variantText(variant));
            if (variant == 1)
                r.ZBKouhi->TekiyoKikan->FrDate()->SetDate(ymd(2024, 5, 1));
        },
        {QStringLiteral("BASIC.RK公費情報"), QStringLiteral("BASIC.利用者公費負担医療等")}));
    table.push_back(caseOf<TZBRiyosyaTokuNyu>(
        "SpecialAdmission",
        [](TZBRiyosyaTokuNyu& r) {
            r.ZBTokuteiNyusyo->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
            r.ZBTokuteiNyusyo->FutanDankaiGendo->Code()->SetText(QStringLiteral("3"));
        },
        [](TZBRiyosyaTokuNyu& r, int variant) { r.ZBTokuteiNyusyo->Biko->SetText(variantText(variant)); },
        {QStringLiteral("BASIC.RK特入介護サービス費"), QStringLiteral("BASIC.特入介護サービス費等")}));
    table.push_back(caseOf<TZBRiyosyaKyufuSeigen>(
        "BenefitRestriction",
        [](TZBRiyosyaKyufuSeigen& r) {
            r.ZBKyufuritu->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
            r.ZBKyufuritu->Kyufuritu->SetNumber(70);
        },
        [](TZBRiyosyaKyufuSeigen& r, int variant) { r.ZBKyufuritu->Naiyo->SetText(variantText(variant)); },
        {QStringLiteral("BASIC.RK給付制限減免情報"), QStringLiteral("BASIC.利用者減免給付")}));
    table.push_back(caseOf<TZBRiyosyaKougaku>(
        "HighCost",
        [](TZBRiyosyaKougaku& r) {
            r.ZBKogaku->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
            r.ZBKogaku->Jyogengaku->SetNumber(44400);
        },
        [](TZBRiyosyaKougaku& r, int variant) { r.ZBKogaku->Naiyo->SetText(variantText(variant)); },
        {QStringLiteral("BASIC.RK高額サービス費"), QStringLiteral("BASIC.高額サービス費")}));
    table.push_back(caseOf<TZBRiyosyaFukushiKeigen>(
        "WelfareReduction",
        [](TZBRiyosyaFukushiKeigen& r) {
            r.ZBHojinKeigen->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
            r.ZBHojinKeigen->KeigenWariai->SetValue(25);
        },
        [](TZBRiyosyaFukushiKeigen& r, int variant) { r.ZBHojinKeigen->Biko->SetText(variantText(variant)); },
        {QStringLiteral("BASIC.RK社会福祉軽減"), QStringLiteral("BASIC.社会福祉利用負担軽減")}));
    // The medicines of a version: the first workstation's change removes one.
    table.push_back(caseOf<TZBOkusuriMain>(
        "Medicines",
        [](TZBOkusuriMain& r) {
            r.Idodate->SetDate(ymd(2024, 4, 10));
            for (const char* name : {"アムロジン", "マグミット"}) {
                auto& joho = *zx::zx_cast<TZBOkusuriJoho>(r.OkusuriJohoList->ZXAdd());
                joho.YakuzaiName->SetText(QString::fromUtf8(name));
                joho.YakuzaiSyurui->SetNumber(1);
            }
        },
        [](TZBOkusuriMain& r, int variant) {
            r.Joho(0)->Biko->SetText(variantText(variant));
            if (variant == 1 && r.OkusuriJohoList->Count() > 1)
                r.OkusuriJohoList->Delete(1);
        },
        {QStringLiteral("BASIC.RKお薬履歴"), QStringLiteral("BASIC.RKお薬情報")}));
    // A record by kind with one text value.
    table.push_back(caseOf<TZVKirokuKbnBetuKiroku>(
        "RecordByKind",
        [](TZVKirokuKbnBetuKiroku& r) {
            r.IdoDate()->SetDate(ymd(2024, 4, 1));
            auto& value = *zx::zx_cast<TZVKirokuKbnBetuKirokuValue>(r.KirokuKbnBetuKirokuValueList()->ZXAdd());
            value.KomokuID()->SetNumber(1);
            value.KirokuKomokuCD()->SetNumber(1);
            value.SetClassTypeName(1);
            value.SetValueText(QStringLiteral("独居"));
        },
        [](TZVKirokuKbnBetuKiroku& r, int variant) { r.GetKirokuValue(1)->Tokki()->SetText(variantText(variant)); },
        {QStringLiteral("BASIC.RK記録履歴"), QStringLiteral("BASIC.RK区分別記録")}));
    return table;
}

// The schemas of the face sheet and the text item its records by kind use.
class FaceSheetHost : public zxtest::HostOnEngine {
protected:
    explicit FaceSheetHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (1, 1)"));
    }
};

using FaceSheetGuardTest = zxtest::GuardedRecordTestOn<FaceSheetHost>;
ZXTEST_GUARDED_RECORD_TESTS(FaceSheetGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, FaceSheetGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         zxtest::guardedRecordCaseName);

} // namespace
