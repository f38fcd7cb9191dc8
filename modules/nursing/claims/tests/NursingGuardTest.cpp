// The nursing records as two workstations meet them: a copy loaded before another
// workstation saved the record is refused when it is saved, and writes nothing; the copy
// that saved saves again. One case per record a nursing screen loads and saves back.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKangoReport.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/core/ZXOpenKey.h"

#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

namespace {

using zxtest::GuardedRecordCase;
using nursingtest::kRecipient;
using nursingtest::ymd;

// Saves a new record in a transaction of the current connection.
template <class Record>
void storeNew(testhost::TestHost& AHost, Record& ARecord)
{
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only storeNew; the
    // calling lambda goes on. The result of SaveToDB is the lambda's result, so a save that
    // returns false is reported here, before the case depends on a row that was not stored.
    ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return ARecord.SaveToDB(); }));
}

// A copy with its key, for the fixture to load.
template <class Record>
std::unique_ptr<TZXBasic> keyedCopy(const std::function<void(Record&)>& AKey)
{
    // Record cannot be deduced from a lambda passed as a std::function, so callers name it, as in
    // keyedCopy<TZLKangoReport>(formKey), and the lambda is converted.
    auto copy = std::make_unique<Record>();
    // Only the key is filled. The other fields keep what the constructor gave them until the
    // fixture loads the copy, so a key that differs from the stored one would find no record.
    AKey(*copy);
    return copy;
}

// The record as its own type, for the edit functions, which receive it as a TZXBasic. The named
// type must be the one the same case's keyedCopy made, because the cast pointer is dereferenced at
// once.
template <class Record>
Record& as(TZXBasic& ARecord)
{
    return *zx::zx_cast<Record>(&ARecord);
}

// A text that differs for each variant, so that two copies edited with different variants never
// hold the same value: 1 gives 変更1, 2 gives 変更2. It also differs from the texts the cases store
// first, so the edit is a real change.
QString variantText(int AVariant)
{
    return QStringLiteral("変更%1").arg(AVariant);
}

// The full key of a record kept as an event. A case calls it both for the record it stores and for
// the copy it loads, so the two keys agree in every part. Only the event ID varies between the
// cases, from 70 to 74; group, project, task, recipient, user and date are fixed.
void eventKey(TZXOpenKey& AKey, int AEventID)
{
    AKey.ZXUnyoGroupID()->SetNumber(1);
    AKey.ZXUnyoProjectID()->SetNumber(2);
    AKey.ZXUnyoGyomuID()->SetNumber(3);
    AKey.ZXRiyosyaID()->SetText(kRecipient);
    AKey.ZXUserID()->SetNumber(101);
    AKey.ZXEventDate()->SetDate(ymd(2024, 4, 1));
    AKey.ZXEventID()->SetNumber(AEventID);
}

// Named first in the table list of the five cases whose record is an event with further rows of
// its own: the visit record, the two public-expense and high-cost records, the visit start and the
// instruction.
const QString kEventTable = QStringLiteral("GROUPWARE.REイベント記録");

// Builds one row per record, with its members in a fixed order: the case name, a function that
// stores the first version, one that makes an unloaded copy with the key, one that edits a loaded
// copy by variant number, and the tables that hold the record. Nothing touches a database while
// the table is built; records are created only when a test calls these functions.
std::vector<GuardedRecordCase> cases()
{
    std::vector<GuardedRecordCase> table;

    // The monthly plan with its problems (the report of the month is in the plan's row).
    const auto planKey = [](TZLKangoKeikakusyo& p) {
        // The copy is found by recipient and history number, not by month. The store function sets
        // the month and no number, so the case relies on the first plan saved for the recipient
        // getting number 1.
        p.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        p.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    };
    // The key lambda is captured by value here and in the rows below. It is local to cases(),
    // while the stored functions are called after cases() has returned, so a reference would
    // dangle.
    table.push_back({"MonthlyPlan",
                     [](testhost::TestHost& host) {
                         TZLKangoKeikakusyo plan;
                         plan.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
                         plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 4, 1));
                         plan.SyosikiKbn->SetText(QStringLiteral("2"));
                         plan.SakuseiDate->SetDate(ymd(2024, 4, 3));
                         plan.RihaMokuhyo->SetText(QStringLiteral("歩行の自立"));
                         // One problem gives the second table a row. Without it, clearing the list
                         // in variant 1 would change nothing there.
                         zx::zx_cast<TZLMondaiten>(plan.MondaitenList->ZXAdd())->Mondaiten->SetText(QStringLiteral("転倒"));
                         storeNew(host, plan);
                     },
                     [planKey] { return keyedCopy<TZLKangoKeikakusyo>(planKey); },
                     [](TZXBasic& r, int variant) {
                         auto& plan = as<TZLKangoKeikakusyo>(r);
                         plan.RihaMokuhyo->SetText(variantText(variant));
                         // Variant 1 also empties the child list, so its save has rows to remove
                         // besides the plan's own row to update. Other variants change the text
                         // alone and keep the problems as loaded.
                         if (variant == 1)
                             plan.MondaitenList->Clear();
                     },
                     {QStringLiteral("KANGO.訪問看護計画書"), QStringLiteral("KANGO.訪問看護計画書問題点")}});

    // The information letter of a month.
    const auto letterKey = [](TZLKangoJyohoteikyo& l) {
        // As with the plan, the number 1 is expected from the first save, since the store function
        // gives only recipient and month.
        l.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        l.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    };
    table.push_back({"InformationLetter",
                     [](testhost::TestHost& host) {
                         TZLKangoJyohoteikyo letter;
                         letter.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
                         letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 4, 1));
                         letter.KangoMondai->SetText(QStringLiteral("服薬"));
                         storeNew(host, letter);
                     },
                     [letterKey] { return keyedCopy<TZLKangoJyohoteikyo>(letterKey); },
                     [](TZXBasic& r, int variant) { as<TZLKangoJyohoteikyo>(r).KangoMondai->SetText(variantText(variant)); },
                     {QStringLiteral("KANGO.訪問看護情報提供書")}});

    // The visit record: its event, its own row and its value rows.
    const auto recordKey = [](TZLKangoKiroku2& r) { eventKey(*r.ZXOpenKey(), 70); };
    table.push_back({"VisitRecord",
                     [](testhost::TestHost& host) {
                         TZLKangoKiroku2 record;
                         // The same event ID as in recordKey; if one changes, the other must too,
                         // or the copy loads nothing.
                         eventKey(*record.ZXOpenKey(), 70);
                         record.HomonDate->SetDate(ymd(2024, 4, 1));
                         // Times are texts of four digits, hours then minutes: the visit runs from
                         // 10:05 to 11:05, on the date the event key carries.
                         record.HomonTimeRange->FrTime()->SetTime(QStringLiteral("1005"));
                         record.HomonTimeRange->ToTime()->SetTime(QStringLiteral("1105"));
                         record.MainHomonsyaID->SetNumber(recordstest::kNurse);
                         record.ServiceStatus->SetText(QStringLiteral("2"));
                         record.KikanID->SetNumber(recordstest::kKikan130);
                         record.KaigoNaiyoKbn->SetNumber(50);
                         record.SyosikiKbn->SetText(QStringLiteral("1"));
                         record.Biko->SetText(QStringLiteral("入浴"));
                         storeNew(host, record);
                     },
                     [recordKey] { return keyedCopy<TZLKangoKiroku2>(recordKey); },
                     [](TZXBasic& r, int variant) { as<TZLKangoKiroku2>(r).Biko->SetText(variantText(variant)); },
                     {kEventTable, QStringLiteral("KANGO.HK訪問看護記録書2")}});

    // A staff member's visit day.
    const auto dayKey = [](TZLSyokuinHomonKiroku& d) {
        // This key has no recipient: a visit day belongs to a staff member. Half of it lies in the
        // open key and half in the record's own staff and date fields, so both must be set before
        // loading.
        d.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        d.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        d.SyokuinID->SetNumber(recordstest::kNurse);
        d.HomonDate->SetDate(ymd(2024, 5, 7));
    };
    table.push_back({"StaffVisitDay",
                     [dayKey](testhost::TestHost& host) {
                         TZLSyokuinHomonKiroku day;
                         // The store function uses the key lambda itself, because every part of
                         // this key is known before the save; no number is left for the save to
                         // give.
                         dayKey(day);
                         day.Biko->SetText(QStringLiteral("午後直行"));
                         storeNew(host, day);
                     },
                     [dayKey] { return keyedCopy<TZLSyokuinHomonKiroku>(dayKey); },
                     [](TZXBasic& r, int variant) { as<TZLSyokuinHomonKiroku>(r).Biko->SetText(variantText(variant)); },
                     {QStringLiteral("KANGO.HK職員別訪問記録")}});

    // The care-cost claim of a recipient's month, with its visit days and lines.
    const auto claimKey = [](TZLRyoyohiSeikyuKanri& c) {
        // The open key holds May, the month of the claim, while the visits it covers are in April.
        // The claim number is 1 because the store function sets none and this is the first claim
        // saved.
        c.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        c.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        c.JigyosyoID->SetNumber(10);
        c.SeikyuNo->SetNumber(1);
    };
    table.push_back({"CareCostClaim",
                     [](testhost::TestHost& host) {
                         TZLRyoyohiSeikyuKanri claim;
                         claim.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
                         claim.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
                         claim.JigyosyoID->SetNumber(10);
                         // The covered month, one before the month in the key. The claim line
                         // below takes its month from here.
                         claim.TaisyoNentuki->SetDate(ymd(2024, 4, 1));
                         claim.HokensyaNo->SetText(QStringLiteral("01130012"));
                         // HoumonDateOf gives the entry of that day, and adding a visit kind to it
                         // gives the visit-day table its row.
                         claim.HoumonDateOf(ymd(2024, 4, 3))->HoumonKbnList->Add(QStringLiteral("1"));
                         auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
                         // Assigned from the claim rather than written again, so the line and its
                         // claim cannot name different months.
                         line.TaisyoNentuki->Assign(claim.TaisyoNentuki);
                         line.ServiceKomokuCD->SetText(QStringLiteral("1010"));
                         line.Kingaku->SetNumber(11100);
                         storeNew(host, claim);
                     },
                     [claimKey] { return keyedCopy<TZLRyoyohiSeikyuKanri>(claimKey); },
                     [](TZXBasic& r, int variant) {
                         auto& claim = as<TZLRyoyohiSeikyuKanri>(r);
                         claim.Tokki->SetText(variantText(variant));
                         // The variants reach the child rows in both directions. Variant 1 removes
                         // the one line and keeps the visit day of the 3rd; variant 2 keeps the
                         // line and adds a day on the 9th, so the days become the 3rd and the 9th.
                         // The remark changes in each case, so the claim's own row is always
                         // edited too.
                         if (variant == 1)
                             claim.RyoyohiMeisaiList->Clear();
                         if (variant == 2)
                             claim.HoumonDateOf(ymd(2024, 4, 9))->HoumonKbnList->Add(QStringLiteral("2"));
                     },
                     {QStringLiteral("KANGO.療養費明細基本情報"), QStringLiteral("KANGO.療養費明細訪問日"),
                      QStringLiteral("KANGO.療養費明細詳細")}});

    // The recipient's public-expense certificate and high-cost classification, kept as events.
    const auto kouhiKey = [](TZLIryoRiyosyaKouhi& k) { eventKey(*k.ZXOpenKey(), 71); };
    table.push_back({"PublicExpenseCertificate",
                     [](testhost::TestHost& host) {
                         TZLIryoRiyosyaKouhi kouhi;
                         eventKey(*kouhi.ZXOpenKey(), 71);
                         kouhi.KouhiFutanID->SetNumber(54);
                         kouhi.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
                         kouhi.KohiJyukyusyaNum->SetText(QStringLiteral("1234567"));
                         storeNew(host, kouhi);
                     },
                     [kouhiKey] { return keyedCopy<TZLIryoRiyosyaKouhi>(kouhiKey); },
                     [](TZXBasic& r, int variant) {
                         // A seven-digit number like the stored 1234567, but never equal to it:
                         // variant 1 gives 2222222 and variant 2 gives 3333333. The length holds
                         // up to variant 8; from 9 on, the repeated number has two digits and the
                         // text doubles.
                         as<TZLIryoRiyosyaKouhi>(r).KohiJyukyusyaNum->SetText(QString::number(variant + 1).repeated(7));
                     },
                     {kEventTable, QStringLiteral("BASIC.RI医療公費")}});
    const auto kogakuKey = [](TZLKogakuRyoyohi& k) { eventKey(*k.ZXOpenKey(), 72); };
    table.push_back({"HighCostClass",
                     [](testhost::TestHost& host) {
                         TZLKogakuRyoyohi kogaku;
                         eventKey(*kogaku.ZXOpenKey(), 72);
                         kogaku.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
                         // The edit sets variant + 2, so variant 1 gives class 3 and variant 2
                         // gives class 4. Starting above this 1 keeps each edit different from the
                         // stored class.
                         kogaku.SyotokuKbnID->SetNumber(1);
                         storeNew(host, kogaku);
                     },
                     [kogakuKey] { return keyedCopy<TZLKogakuRyoyohi>(kogakuKey); },
                     [](TZXBasic& r, int variant) { as<TZLKogakuRyoyohi>(r).SyotokuKbnID->SetNumber(variant + 2); },
                     {kEventTable, QStringLiteral("BASIC.RI高額療養費")}});

    // A start of visits: its event, its five parts and the recipient's usage history,
    // held as the recipient's movements together.
    const auto movementKey = [](TZLIdoHomonInfo& m) {
        // The key is filled first because OpenKeyAssign is handed that same key; called earlier,
        // it would be given an unfilled one.
        eventKey(*m.ZXOpenKey(), 74);
        m.OpenKeyAssign(m.ZXOpenKey());
    };
    table.push_back({"VisitStart",
                     [movementKey](testhost::TestHost& host) {
                         TZLIdoHomonInfo movement;
                         movementKey(movement);
                         // Set only on the record being stored. The copy gets its key and nothing
                         // else, so the kind of movement has to come from the load.
                         movement.GyomuKbnID()->SetNumber(ikHomonKaisi);
                         movement.IdoDate->SetDate(ymd(2024, 4, 1));
                         movement.IdoHomonJyokyo->SvcKikanID->SetNumber(7001);
                         movement.IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("佐藤医師"));
                         storeNew(host, movement);
                     },
                     [movementKey] { return keyedCopy<TZLIdoHomonInfo>(movementKey); },
                     [](TZXBasic& r, int variant) {
                         // Only the doctor's part is edited and none of the movement's own fields,
                         // so the case also covers a save whose sole change lies in a part.
                         as<TZLIdoHomonInfo>(r).IdoSyujiiInfo->SyujiiName->SetText(variantText(variant));
                     },
                     {kEventTable, QStringLiteral("BASIC.HK訪問状況"), QStringLiteral("BASIC.HK主治医情報"),
                      QStringLiteral("BASIC.利用履歴")}});

    // The doctor's instruction, kept as an event with its header row.
    const auto instructionKey = [](TZLHKSijisyo& s) { eventKey(*s.ZXOpenKey(), 73); };
    table.push_back({"Instruction",
                     [](testhost::TestHost& host) {
                         TZLHKSijisyo instruction;
                         eventKey(*instruction.ZXOpenKey(), 73);
                         // The edit moves this date to 10 + variant, so variant 1 gives 11 April
                         // and variant 2 gives 12 April, both away from the 2nd stored here.
                         instruction.SakuseiDate->SetDate(ymd(2024, 4, 2));
                         instruction.SijiDateRnage->FrDate()->SetDate(ymd(2024, 4, 1));
                         storeNew(host, instruction);
                     },
                     [instructionKey] { return keyedCopy<TZLHKSijisyo>(instructionKey); },
                     [](TZXBasic& r, int variant) { as<TZLHKSijisyo>(r).SakuseiDate->SetDate(ymd(2024, 4, 10 + variant)); },
                     {kEventTable, QStringLiteral("BASIC.HK訪問看護指示書")}});

    // The medical insurer master.
    const auto insurerKey = [](TZLIryoHokensya& h) { h.HokensyaID->SetNumber(5); };
    table.push_back({"MedicalInsurer",
                     [](testhost::TestHost& host) {
                         TZLIryoHokensya insurer;
                         // The insurer's ID is the whole key and is given by the caller, not by
                         // the save, so it must equal the 5 in insurerKey.
                         insurer.HokensyaID->SetNumber(5);
                         insurer.HokensyaCD->SetNumber(1130012);
                         insurer.HokensyaName->SetText(QStringLiteral("保険者"));
                         storeNew(host, insurer);
                     },
                     [insurerKey] { return keyedCopy<TZLIryoHokensya>(insurerKey); },
                     [](TZXBasic& r, int variant) { as<TZLIryoHokensya>(r).HokensyaName->SetText(variantText(variant)); },
                     {QStringLiteral("BASIC.M医療保険者マスタ")}});

    // A nursing report form with its items.
    const auto formKey = [](TZLKangoReport& f) { f.ReportGUID->SetText(QStringLiteral("{GUARD-FORM}")); };
    table.push_back({"ReportForm",
                     [](testhost::TestHost& host) {
                         TZLKangoReport form;
                         // The key is this text itself and must match formKey letter for letter.
                         form.ReportGUID->SetText(QStringLiteral("{GUARD-FORM}"));
                         form.KangoReportName->SetText(QStringLiteral("訪問看護記録"));
                         zx::zx_cast<TZLKangoReportKomoku>(form.KangoReportKomokuList->ZXAdd())
                             ->ReportKomokuName->SetText(QStringLiteral("氏名"));
                         storeNew(host, form);
                     },
                     [formKey] { return keyedCopy<TZLKangoReport>(formKey); },
                     [](TZXBasic& r, int variant) {
                         auto& form = as<TZLKangoReport>(r);
                         form.KangoReportName->SetText(variantText(variant));
                         // Variant 1 drops the form's only item along with the new name, so the
                         // item table changes as well; other variants leave the item in place.
                         if (variant == 1)
                             form.KangoReportKomokuList->Clear();
                     },
                     {QStringLiteral("KANGO.KRM看護帳票"), QStringLiteral("KANGO.KRM看護帳票項目")}});
    return table;
}

using NursingGuardTest = zxtest::GuardedRecordTestOn<recordstest::RecordsHost>;
// Defines the tests for the suite under this alias. The instantiation below must use the same
// name, since GoogleTest joins tests and parameters by suite name.
ZXTEST_GUARDED_RECORD_TESTS(NursingGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, NursingGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         zxtest::guardedRecordCaseName);

} // namespace
