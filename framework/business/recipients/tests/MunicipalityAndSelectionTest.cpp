// The municipality master with its municipal services, the light recipient record,
// the staff members' recipient selection history and the list of the recipients a
// staff member chose last; the care level of a list's month.

#include "framework/business/recipients/ZBRiyosyaBListView.h"
#include "framework/business/recipients/ZBKohi.h"
#include "framework/business/recipients/ZBSityouson.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// Runs the municipality master against a real table on each engine. A record is built in memory by
// the two helpers below, saved inside a transaction, then read back through the record, the list
// view or plain SQL. The code of a new municipality is left unset, because the save assigns it.
class MunicipalityTest : public zxtest::OnEngines<RecipientHost> {
protected:
    static std::unique_ptr<TZBSityouson> municipality(const QString& name, int insurer)
    {
        auto item = std::make_unique<TZBSityouson>();
        item->SityousonName->SetText(name);
        item->HokensyaCD->SetNumber(insurer);
        item->HoujinCD->SetText(QStringLiteral("1"));
        return item;
    }
    // Appends one service to the record in memory; nothing reaches the database until the
    // municipality itself is saved. A `to` of 0 means a period without an end, so the end date is
    // cleared and not set to day zero.
    static void addService(TZBSityouson& item, const char* type, const char* code, TDateTime from, TDateTime to,
                           int units)
    {
        auto* service = zx::zx_cast<TZBSityousonSvc>(item.ServiceList->ZXAdd());
        service->ServiceSyuruiCD->SetText(QString::fromLatin1(type));
        service->ServiceKoumokuCD->SetText(QString::fromLatin1(code));
        service->TekiyouYmd->FrDate()->SetDate(from);
        if (to != 0)
            service->TekiyouYmd->ToDate()->SetDate(to);
        else
            service->TekiyouYmd->ToDate()->Clear();
        service->Tanisu->SetNumber(units);
    }
};

TEST_P(MunicipalityTest, NumbersSavesLoadsListsAndPricesItsServices)
{
    auto first = municipality(QStringLiteral("千代田区"), 131011);
    addService(*first, "A1", "1111", ymd(2024, 4, 1), 0, 250);
    addService(*first, "A1", "1112", ymd(2024, 4, 1), ymd(2025, 3, 31), 120);
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    EXPECT_EQ(first->SityousonCD->Number(), 1) << "an empty master gives code 1";
    // An open end is cleared in memory but stored as the text 99999999, not as NULL, so SQL on
    // this table has to compare with that value.
    EXPECT_EQ(host.scalar(QStringLiteral("select 適用終了年月日 from BASIC.M市町村介護サービス where サービス項目ＣＤ = '1111'")),
              QStringLiteral("99999999"));
    auto second = municipality(QStringLiteral("中央区"), 131003);
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    EXPECT_EQ(second->SityousonCD->Number(), 2);

    // Loads by the code alone; comparing the two descriptions shows that the name, numbers and
    // services survived the round trip.
    TZBSityouson loaded;
    loaded.SityousonCD->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(describe(&loaded), describe(first.get()));

    // -1 means that no such service is valid on the day. Both ends of a period belong to it: 1112
    // still gives 120 on 2025/3/31 and -1 on 2025/4/1, while the open-ended 1111 gives 250 even in
    // 2099.
    EXPECT_EQ(loaded.GetTanisu(QStringLiteral("A1"), QStringLiteral("1111"), ymd(2024, 3, 31)), -1);
    EXPECT_EQ(loaded.GetTanisu(QStringLiteral("A1"), QStringLiteral("1111"), ymd(2024, 4, 1)), 250);
    EXPECT_EQ(loaded.GetTanisu(QStringLiteral("A1"), QStringLiteral("1111"), ymd(2099, 1, 1)), 250);
    EXPECT_EQ(loaded.GetTanisu(QStringLiteral("A1"), QStringLiteral("1112"), ymd(2025, 3, 31)), 120);
    EXPECT_EQ(loaded.GetTanisu(QStringLiteral("A1"), QStringLiteral("1112"), ymd(2025, 4, 1)), -1);
    // The type counts as offered while one of its services is valid: on 2025/4/1 item 1112 has
    // ended, but 1111 keeps A1 alive.
    EXPECT_TRUE(loaded.IsServiceSyurui(QStringLiteral("A1"), ymd(2025, 4, 1)));
    EXPECT_FALSE(loaded.IsServiceSyurui(QStringLiteral("A2"), ymd(2025, 4, 1)));

    TZBSityousonListView list;
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.SityousonList->Count(), 2);
    // The list is not in the order of the codes: 中央区 was saved second and has code 2, yet it comes
    // first. Its insurer number 131003 is below 131011.
    EXPECT_EQ(zx::zx_cast<TZBSityouson>(list.SityousonList->Items(0))->SityousonName->Text(), QStringLiteral("中央区"));
    ASSERT_NE(list.FindSityouson(QStringLiteral("1")), nullptr);
    EXPECT_EQ(list.FindSityouson(QStringLiteral("1"))->HokensyaCD->Number(), 131011);
    EXPECT_EQ(list.FindSityouson(QStringLiteral("3")), nullptr);

    // Deleting a municipality takes its services along. 中央区 has none, so the service table ends up
    // empty while one master row remains.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M市町村介護サービス")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.市町村マスタ")), QStringLiteral("1"));
}

TEST_P(MunicipalityTest, AFailedSaveLeavesTheMasterAsItWas)
{
    auto item = municipality(QStringLiteral("港区"), 131038);
    addService(*item, "A1", "1111", ymd(2024, 4, 1), 0, 250);
    // This first save runs outside the injector, so that the save under test has stored rows to
    // replace.
    ASSERT_TRUE(inTransaction([&] { return item->SaveToDB(); }));
    // The second service makes the record differ from what is stored; without a difference, a
    // half-finished save could look like an untouched table.
    addService(*item, "A2", "2222", ymd(2024, 4, 1), 0, 100);
    // The expected count is exact: 2 deletions + 1 master row + 2 services = 5, plus 2 tables read
    // twice = 4, together 9. Adding a service or a statement to the save changes it.
    EXPECT_EQ(db::testing::expectAtomic(host.database(),
                                        [&] { return inTransaction([&] { return item->SaveToDB(); }); }),
              9)
        << "two deletions, the master row and two services; the guard's reads of the two tables before and at "
           "the commit";
}

TEST_P(MunicipalityTest, BurdenStagesValidOnTheReferenceDate)
{
    // Inserts one stage row. An empty `to` becomes the bare word null, so the end date is passed
    // as a whole SQL expression with its own quotes, and %4 stands unquoted. In this table an open
    // end is NULL, unlike the 99999999 of the services.
    const auto stageRow = [&](const char* code, const char* from, const char* to, int food) {
        host.run(QStringLiteral("insert into BASIC.M特入負担限度額 (利用者負担段階ＣＤ, 利用者負担段階名称, 食費負担限度額, "
                                "多床室, 適用開始日, 適用終了日) values ('%1', '第%1段階', %2, 0, to_date('%3', 'yyyy/mm/dd'), %4)")
                     .arg(QString::fromLatin1(code))
                     .arg(food)
                     .arg(QString::fromLatin1(from),
                          *to ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromLatin1(to))
                              : QStringLiteral("null")));
    };
    stageRow("2", "2021/08/01", "2024/07/31", 390);
    stageRow("2", "2024/08/01", "", 390);
    // Stage 3 is the one whose food limit differs between the periods, 650 and then 1000, so its
    // amount tells which row was loaded.
    stageRow("3", "2021/08/01", "2024/07/31", 650);
    stageRow("3", "2024/08/01", "", 1000);

    for (const auto& [day, food] : {std::pair{ymd(2024, 7, 31), 650}, std::pair{ymd(2024, 8, 1), 1000}}) {
        // The days tried are the last of the old period and the first of the new one. Of the four
        // stored rows two must remain, one for each stage; a limit wrongly treated as exclusive
        // would lose or double a stage.
        TZBFutanDankaiGendoM master;
        master.CKijyunDate->SetDate(day);
        ASSERT_TRUE(master.LoadFromDB());
        EXPECT_EQ(master.CodeList()->Count(), 2);
        auto* third = dynamic_cast<TZBFutanDankaiGendo*>(master.FindByCode(QStringLiteral("3")));
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->SyokuhiGendoGaku->Number(), food);
        EXPECT_EQ(third->Name()->Text(), QStringLiteral("第3段階"));
        EXPECT_EQ(master.FindByCode(QStringLiteral("4")), nullptr);
    }
}

// A billing date may carry the hour of the moment it was taken: the period is one of
// whole days, so its first and last days count at any hour.
TEST(MunicipalServiceTest, TheFirstAndLastDaysOfAPeriodCountAtAnyHour)
{
    // No database is needed here: the lookups work on the service list held in memory.
    TZBSityouson item;
    auto* service = zx::zx_cast<TZBSityousonSvc>(item.ServiceList->ZXAdd());
    service->ServiceSyuruiCD->SetText(QStringLiteral("A1"));
    service->ServiceKoumokuCD->SetText(QStringLiteral("1112"));
    service->TekiyouYmd->FrDate()->SetDate(ymd(2024, 4, 1));
    service->TekiyouYmd->ToDate()->SetDate(ymd(2025, 3, 31));
    service->Tanisu->SetNumber(120);
    const QString type = QStringLiteral("A1");
    const QString code = QStringLiteral("1112");
    // The fraction of a TDateTime is the part of the day gone by, so 0.75 is 18:00. The noon case
    // fails if the raw value is compared with an end date at midnight; the 0.99 case fails if the
    // time is rounded, since that would turn 31 March into 1 April.
    const struct {
        TDateTime date;
        int units;
    } cases[] = {
        {ymd(2024, 4, 1) + 0.75, 120},  // 18:00 on the first day
        {ymd(2025, 3, 31) + 0.5, 120},  // noon on the last day
        {ymd(2025, 4, 1) + 0.01, -1},   // just after midnight of the day after
        {ymd(2024, 3, 31) + 0.99, -1},  // the evening before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(item.GetTanisu(type, code, c.date), c.units);
        // With a single service in the list, both lookups must agree: a type is offered exactly
        // when units are found.
        EXPECT_EQ(item.IsServiceSyurui(type, c.date), c.units != -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MunicipalityTest, db::testing::testEngines(), db::testing::engineTestName);

class SelectionHistoryTest : public zxtest::OnEngines<RecipientHost> {
protected:
    void SetUp() override
    {
        RecipientHost::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // Four recipients, one more than the three that choose() keeps, so that one can be pushed
        // out.
        for (const char* id : {"S1", "S2", "S3", "S4"}) {
            auto person = recipient(QString::fromLatin1(id));
            person->PersonName()->SetSei(QStringLiteral("姓") + QString::fromLatin1(id));
            person->PersonName()->SetMei(QStringLiteral("名"));
            person->Tel()->SetTelText(QStringLiteral("03-0000-0001"));
            ASSERT_TRUE(save(*person));
        }
        // These must match the 2 and 501 written by chosenAt() and choose(): chosenList() passes
        // neither to the view.
        host.context().inKikanCD = 2;
        host.context().inSyokuinCD = 501;
    }
    // The recipient chosen at the given time (stored as it is).
    void chosenAt(const char* id, const char* time)
    {
        // Written by SQL so that the time is fixed and the order known. Stored IDs are filled up
        // with asterisks to 15 characters, S1 becoming S1*************; an unpadded ID would not
        // match the recipient.
        host.run(QStringLiteral("insert into BASIC.M職員別選択利用者 (サービス機関ＣＤ, 職員ＣＤ, ＩＤ番号, 最終選択日時) "
                                "values (2, 501, '%1', to_date('%2', 'yyyy/mm/dd hh24:mi:ss'))")
                     .arg(QString::fromLatin1(id).leftJustified(15, QLatin1Char('*')), QString::fromLatin1(time)));
    }
    // Saves a choice through the record, which needs just its ID and no load beforehand. The last
    // argument, 3, is how many recipients the history keeps.
    bool choose(const char* id)
    {
        TZBRiyosyaA person;
        person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromLatin1(id));
        return inTransaction([&] { return person.SaveStaffSelection(2, 501, 3); });
    }
    // Returns the IDs in the order of the view, newest choice first. The load is checked with
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    QString chosenList()
    {
        TZBRiyosyaBListView view;
        view.CRiyoJyokyo->SetText(QStringLiteral("9"));
        EXPECT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.RiyosyaList->Count(); ++index)
            ids << view.Riyosya(index)->DispRiyosyaID->Text();
        return ids.join(QLatin1Char(','));
    }
};

TEST_P(SelectionHistoryTest, AFourthRecipientPushesOutTheOldest)
{
    chosenAt("S1", "2024/01/01 09:00:00");
    chosenAt("S2", "2024/01/02 09:00:00");
    chosenAt("S3", "2024/01/03 09:00:00");
    ASSERT_TRUE(choose("S4"));
    EXPECT_EQ(chosenList(), QStringLiteral("S4,S3,S2"));
}

TEST_P(SelectionHistoryTest, ChoosingAgainOnlyMovesTheRecipientForward)
{
    chosenAt("S1", "2024/01/01 09:00:00");
    chosenAt("S2", "2024/01/02 09:00:00");
    chosenAt("S3", "2024/01/03 09:00:00");
    // S1 is the oldest entry. Choosing it again must renew its row: a second row would list it
    // twice or push out S2.
    ASSERT_TRUE(choose("S1"));
    EXPECT_EQ(chosenList(), QStringLiteral("S1,S3,S2"));
}

TEST_P(SelectionHistoryTest, TheLightRecordLoadsThePersonalData)
{
    TZBRiyosyaA person;
    person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("S2"));
    ASSERT_TRUE(person.LoadFromDB());
    EXPECT_EQ(person.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("姓S2 名"));
    EXPECT_EQ(person.Tel()->GetTelText(), QStringLiteral("03-0000-0001"));
    TZBRiyosyaA nobody;
    nobody.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("none"));
    // Loading an unknown ID still reports success; the empty name is what shows that nobody was
    // found.
    EXPECT_TRUE(nobody.LoadFromDB());
    EXPECT_TRUE(nobody.PersonName()->IsNull());
}

TEST_P(SelectionHistoryTest, CareLevelOfTheMonthAndTheLevelBeforeAMidMonthChange)
{
    auto person = loaded(QStringLiteral("S1"));
    for (int index = 0; index < 2; ++index) {
        auto* item = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
        item->KofuDate->SetDate(index == 0 ? ymd(2024, 1, 5) : ymd(2024, 5, 10));
        item->YokaigoKubunCD->SetText(index == 0 ? QStringLiteral("2") : QStringLiteral("3"));
        // The two periods meet without a gap: level 2 until 2024/5/14, level 3 from 2024/5/15.
        item->YukoKikan->FrDate()->SetDate(index == 0 ? ymd(2024, 1, 1) : ymd(2024, 5, 15));
        item->YukoKikan->ToDate()->SetDate(index == 0 ? ymd(2024, 5, 14) : ymd(2025, 5, 31));
        item->NinteiJyokyo->SetText(QStringLiteral("1"));
        item->HihokensyaNum->SetText(QStringLiteral("0000012345"));
        // This is the code of the municipality inserted below, not its insurer number; the search
        // by insured number further down is given the number 131011.
        item->HokensyaCD->SetText(QStringLiteral("7"));
    }
    ASSERT_TRUE(save(*person));
    host.run(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (7, 131011, '千代田区')"));

    // The certification conditions and the insured number, on the list of everybody.
    for (const auto& [other, day, expected] :
         {std::tuple{"1", ymd(2024, 5, 20), "S1"}, std::tuple{"2", ymd(2024, 5, 20), "S1"},
          std::tuple{"3", ymd(2024, 5, 20), ""}, std::tuple{"2", ymd(2024, 6, 20), ""}}) {
        TZBRiyosyaBListView view;
        // Validity alone does not decide condition 2: the certification from 15 May covers both 20
        // May and 20 June, yet S1 is listed for the first day and not for the second.
        view.CJyoukenSonota->SetText(QString::fromLatin1(other));
        view.CKijyunbi->SetDate(day);
        ASSERT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.RiyosyaList->Count(); ++index)
            ids << view.Riyosya(index)->DispRiyosyaID->Text();
        EXPECT_EQ(ids.join(QLatin1Char(',')), QString::fromLatin1(expected)) << other;
    }
    TZBRiyosyaBListView everybody;
    ASSERT_TRUE(everybody.LoadFromDB());
    // 1 May falls in the first certification. The two searches after this one fail for one reason
    // each: a day before any certification, and an unknown insurer.
    const TZBRiyosyaB* insured = everybody.FindByHihokensya(QStringLiteral("131011"), ymd(2024, 5, 1),
                                                             QStringLiteral("0000012345"));
    ASSERT_NE(insured, nullptr);
    EXPECT_EQ(insured->DispRiyosyaID->Text(), QStringLiteral("S1"));
    EXPECT_EQ(everybody.FindByHihokensya(QStringLiteral("131011"), ymd(2023, 12, 1), QStringLiteral("0000012345")),
              nullptr);
    EXPECT_EQ(everybody.FindByHihokensya(QStringLiteral("999999"), ymd(2024, 5, 1), QStringLiteral("0000012345")),
              nullptr);

    for (const auto& [status, day, level, before] :
         {std::tuple{"", ymd(2024, 5, 14), 2, -1}, std::tuple{"", ymd(2024, 5, 15), 3, -1},
          std::tuple{"5", ymd(2024, 5, 20), 3, 2}, std::tuple{"5", ymd(2024, 6, 20), 3, -1}}) {
        // The level is the one valid on the day itself. The level before is filled for status 5
        // when the change falls in the month of that day: 20 May gives 3 with 2 before it, 20 June
        // gives 3 and none.
        TZBRiyosyaBListView view;
        view.CRiyoJyokyo->SetText(QString::fromLatin1(status));
        view.CKikanCD->SetText(QStringLiteral("9"));
        view.CKijyunbi->SetDate(day);
        view.CRiyosyaID->SetText(QStringLiteral("S1"));
        if (QString::fromLatin1(status) == QStringLiteral("5")) {
            // In use at organisation 9 for the whole time.
            host.run(QStringLiteral("delete from BASIC.利用履歴"));
            host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values "
                                    "('S1*************', 9, to_date('2024/01/01', 'yyyy/mm/dd'))"));
        }
        ASSERT_TRUE(view.LoadFromDB());
        ASSERT_EQ(view.RiyosyaList->Count(), 1);
        const TZBRiyosyaB* listed = view.Riyosya(0);
        EXPECT_EQ(listed->VYokaigoKubunCD->Number(), level) << status << " " << rtl::toQDate(day).day();
        EXPECT_EQ(listed->VYokaigoKubunCD_P->IsNull() ? -1 : listed->VYokaigoKubunCD_P->Number(), before);
    }
}

// A certification still pending has no care level (NULL): the older certification valid on the
// day gives the level and its validity, and the care or prevention filter keeps the recipient
// by it. S2 is 要介護３ (level 5) by the certification of January; the one issued in May is
// pending.
TEST_P(SelectionHistoryTest, APendingCertificationLeavesTheLevelToTheOlderOne)
{
    auto person = loaded(QStringLiteral("S2"));
    for (int index = 0; index < 2; ++index) {
        auto* item = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
        item->KofuDate->SetDate(index == 0 ? ymd(2024, 1, 5) : ymd(2024, 5, 10));
        item->YokaigoKubunCD->SetText(index == 0 ? QStringLiteral("5") : QString());
        item->YukoKikan->FrDate()->SetDate(index == 0 ? ymd(2024, 1, 1) : ymd(2024, 5, 1));
        // Both periods cover 2024/5/20, so the pending certification, the newer one, would win if
        // the missing level were not considered.
        item->YukoKikan->ToDate()->SetDate(index == 0 ? ymd(2025, 5, 31) : ymd(2025, 4, 30));
        item->NinteiJyokyo->SetText(index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        item->HihokensyaNum->SetText(QStringLiteral("0000012345"));
        item->HokensyaCD->SetText(QStringLiteral("7"));
    }
    ASSERT_TRUE(save(*person));
    // Sets the level to NULL in the stored row itself, whatever the save made of the empty text.
    // The issue date picks out the pending certification.
    host.run(QStringLiteral("update BASIC.要介護認定情報履歴 set 二次要介護区分ＣＤ = null"
                            " where 交付年月日 = to_date('2024/05/10', 'yyyy/mm/dd')"));

    for (const auto& [kind, expected] : {std::pair{"1", "S2"}, std::pair{"2", ""}}) {
        TZBRiyosyaBListView view;
        view.CKikanCD->SetText(QStringLiteral("2"));
        view.CKijyunbi->SetDate(ymd(2024, 5, 20));
        view.CHokenKyufuKbn->SetText(QString::fromLatin1(kind));
        ASSERT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.RiyosyaList->Count(); ++index)
            ids << view.Riyosya(index)->DispRiyosyaID->Text();
        EXPECT_EQ(ids.join(QLatin1Char(',')), QString::fromLatin1(expected)) << kind;
        // The search takes the padded ID. For kind 2 the list is empty, so the checks inside run
        // for kind 1.
        if (const TZBRiyosyaB* listed = view.FindByRiyosyaID(QStringLiteral("S2*************"))) {
            ASSERT_FALSE(listed->VYokaigoKubunCD->IsNull());
            EXPECT_EQ(listed->VYokaigoKubunCD->Number(), 5);
            // The end date must come from the same certification as the level: 2025/5/31 belongs
            // to January's, 2025/4/30 to the pending one.
            EXPECT_EQ(listed->VNinteiYukoKikan->ToDate()->Date(), ymd(2025, 5, 31));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SelectionHistoryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
