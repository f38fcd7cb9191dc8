// Certifications entered as events: saved with their certificate, history and limit
// rows, loaded back by the event's key, listed newest first, deleted; every save
// renumbers the pair numbers of all the recipient's certifications.

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;
// Recipient IDs are text with leading zeros, so they are set with SetText and quoted in SQL.
const QString kRecipient = QStringLiteral("0000000042");

TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

// Every test runs once per database engine, with a new host and freshly loaded schemas, so
// sequence numbers start at 1 each time.
class RiyosyaNinteiTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        // An engine that is not installed skips its tests rather than failing them. Nothing may
        // use the database before this check.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("GROUPWARE"));
    }

    // A certification event of the kind, issued and valid from the day, filed as event
    // number AEventID of the event day.
    std::unique_ptr<TZBRiyosyaNintei> event(int AEventID, const QString& AKind, TDateTime AIssued,
                                            const QString& ARecipient = kRecipient)
    {
        auto record = std::make_unique<TZBRiyosyaNintei>();
        TZXOpenKey& key = *record->ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXUnyoProjectID()->SetNumber(kProject);
        key.ZXUnyoGyomuID()->SetNumber(kTask);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(ARecipient);
        key.ZXTimeSpanID()->SetNumber(tsDate);
        key.ZXDate()->SetDate(AIssued);
        // All events share one event day, which leaves AEventID as the only part of the key that
        // tells them apart.
        key.ZXEventDate()->SetDate(kEventDay);
        key.ZXEventID()->SetNumber(AEventID);
        TZBKaigoJyoho& nintei = *record->ZBKaigoJyoho;
        nintei.SinseiSyubetuCD->SetText(AKind);
        nintei.KofuDate->SetDate(AIssued);
        nintei.HihokensyaNum->SetText(QStringLiteral("0001234567"));
        nintei.HokensyaCD->SetText(QStringLiteral("131016"));
        nintei.YokaigoKubunCD->SetText(QStringLiteral("3"));
        nintei.YukoKikan->FrDate()->SetDate(AIssued);
        // Dates count in days, so 364 days after the first day gives a full year with both ends
        // included: 2024-04-01 to 2025-03-31.
        nintei.YukoKikan->ToDate()->SetDate(AIssued + 364);
        return record;
    }

    // Plays the caller's part: SaveToDB neither commits nor rolls back, so a false result has to
    // be undone here.
    bool save(TZXBasic& record)
    {
        host->database().startTransaction();
        const bool saved = record.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        return saved;
    }

    // Reads the stored numbers rather than the PairFlg members, which a save does not refresh. The
    // rows are not limited to a recipient, so it suits tests with a single one.
    QString pairNumbers()
    {
        db::Query query(host->database());
        query.setSql(QStringLiteral("select ペアフラグ from BASIC.要介護認定情報履歴 order by ＳＥＱＮＯ"));
        query.open();
        QStringList numbers;
        for (; !query.eof(); query.next())
            numbers << (query.field(0).isNull() ? QStringLiteral("null") : query.field(0).asText());
        return numbers.join(QLatin1Char(' '));
    }

    int rows(const QString& table) { return host->scalar(QStringLiteral("select count(*) from ") + table).toInt(); }

    const TDateTime kEventDay = day(2024, 6, 3);
    std::unique_ptr<testhost::TestHost> host;
};

// Runs the kinds 1, 3, 1, 4, 4 through five separate saves, each of which numbers the whole
// sequence again. The first row has no pair after its own save and gets number 1 only when the 3
// follows.
TEST_P(RiyosyaNinteiTest, PairNumbersFollowTheCategoryChangesInSequence)
{
    const QString kinds[] = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"),
                             QStringLiteral("4")};
    int eventId = 0;
    for (const QString& kind : kinds) {
        ++eventId;
        // The issue dates lie 100 days apart, the first on 2020-07-10. They must differ because a
        // certificate is keyed by recipient and issue date.
        auto record = event(eventId, kind, day(2020, 4, 1) + 100 * eventId);
        ASSERT_TRUE(save(*record));
        EXPECT_EQ(record->ZBKaigoJyoho->SeqNO->Number(), eventId) << "numbered per recipient";
    }
    EXPECT_EQ(pairNumbers(), QStringLiteral("1 1 2 2 2"));
}

// Kind 3 would pair with a neighbour, but with one row the number is 0 whatever the kind, and 0 is
// read back as null.
TEST_P(RiyosyaNinteiTest, ASingleCategoryChangeHasNoPair)
{
    ASSERT_TRUE(save(*event(1, QStringLiteral("3"), day(2024, 4, 1))));
    EXPECT_EQ(pairNumbers(), QStringLiteral("null"));
}

TEST_P(RiyosyaNinteiTest, SavedAndLoadedByTheEventsKeyThenDeletedWithItsRows)
{
    auto record = event(7, QStringLiteral("2"), day(2024, 4, 1));
    record->RomusiName->SetText(QStringLiteral("山田 太郎"));
    record->RomusiYubin->SetYubinText(QStringLiteral("160-0023"));
    record->RomusiAddress->SetAddress1(QStringLiteral("東京都新宿区西新宿"));
    record->RomusiAddress->SetAddress2(QStringLiteral("1-2-3"));
    record->RomusiTel->SetTelText(QStringLiteral("03-1234-5678"));
    record->NinteiTyosaDate->SetDate(day(2024, 3, 10));
    record->HanteiKekkaRiyu->SetText(QStringLiteral("状態の変化"));
    auto* limit = zx::zx_cast<TZBSyuruiGendo>(record->ZBKaigoJyoho->SyuruiGendoList->ZXAdd());
    limit->SyakaiSigenCD->SetNumber(11);
    limit->SyuruiGendogaku->SetNumber(16765);
    ASSERT_TRUE(save(*record));
    // The test never sets this column; the save derives it from care level code 3.
    EXPECT_EQ(host->scalar(QStringLiteral("select 保険給付区分 from BASIC.要介護認定情報履歴")), QStringLiteral("1"));

    TZBRiyosyaNintei loaded;
    // The new object gets nothing but the key, so every value checked below must have come from
    // the database.
    loaded.ZXOpenKey()->Assign(record->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.CSeqNO->Number(), 1);
    EXPECT_EQ(loaded.CKoufuDate->Date(), day(2024, 4, 1));
    const TZBKaigoJyoho& nintei = *loaded.ZBKaigoJyoho;
    EXPECT_EQ(nintei.HihokensyaNum->Text(), QStringLiteral("0001234567"));
    EXPECT_EQ(nintei.SinseiSyubetuCD->Text(), QStringLiteral("2"));
    EXPECT_EQ(nintei.YukoKikan->ToDate()->Date(), day(2024, 4, 1) + 364);
    EXPECT_EQ(loaded.RomusiName->Text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(loaded.RomusiYubin->GetYubinText(), QStringLiteral("160-0023"));
    EXPECT_EQ(loaded.RomusiAddress->Address2(), QStringLiteral("1-2-3"));
    EXPECT_EQ(loaded.RomusiTel->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(loaded.NinteiTyosaDate->Date(), day(2024, 3, 10));
    EXPECT_EQ(loaded.HanteiKekkaRiyu->Text(), QStringLiteral("状態の変化"));
    ASSERT_EQ(nintei.SyuruiGendoList->Count(), 1);
    EXPECT_EQ(zx::zx_cast<TZBSyuruiGendo>(nintei.SyuruiGendoList->Items(0))->SyuruiGendogaku->Number(), 16765);

    host->database().startTransaction();
    // Deletes through the loaded object, which shows that LoadFromDB sets the link fields DeleteDB
    // relies on. The event record in GROUPWARE has to go as well, by way of the base class.
    ASSERT_TRUE(loaded.DeleteDB());
    host->database().commit();
    for (const char* table : {"BASIC.RK要介護認定情報", "BASIC.要介護認定情報履歴", "BASIC.介護保険証",
                              "BASIC.審査会指定SVC種類", "GROUPWARE.REイベント記録"})
        EXPECT_EQ(rows(QString::fromUtf8(table)), 0) << table;
}

// Clearing the date must hold back the certificate only: the history row is still written.
TEST_P(RiyosyaNinteiTest, WithoutAnIssueDateNoCertificateIsWritten)
{
    auto record = event(1, QStringLiteral("1"), day(2024, 4, 1));
    record->ZBKaigoJyoho->KofuDate->Clear();
    ASSERT_TRUE(save(*record));
    EXPECT_EQ(rows(QStringLiteral("BASIC.介護保険証")), 0);
    EXPECT_EQ(rows(QStringLiteral("BASIC.要介護認定情報履歴")), 1);
}

TEST_P(RiyosyaNinteiTest, TheCertificateOfThePreviousIssueDateGoesWhenAsked)
{
    auto record = event(1, QStringLiteral("1"), day(2024, 4, 1));
    ASSERT_TRUE(save(*record));
    // Another recipient's certificate of the same day stays.
    ASSERT_TRUE(save(*event(2, QStringLiteral("1"), day(2024, 4, 1), QStringLiteral("0000000099"))));
    // Moves the issue date from April to May on a record already saved. One certificate may be
    // left for this recipient, the new one; the April row of the other recipient shares the date
    // and must survive.
    record->ZBKaigoJyoho->KofuDate->SetDate(day(2024, 5, 1));
    record->CDeletePreKey->SetValue(true);
    ASSERT_TRUE(save(*record));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from BASIC.介護保険証 where ＩＤ番号 = '0000000042'")),
              QStringLiteral("1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from BASIC.介護保険証 where ＩＤ番号 = '0000000099'")),
              QStringLiteral("1"));
    // After the save the remembered date is the new one, ready for another change.
    EXPECT_EQ(record->CKoufuDate_OldPreKey->Date(), day(2024, 5, 1));
}

TEST_P(RiyosyaNinteiTest, TheViewListsNewestFirstAndCanLeaveOutLimitChanges)
{
    ASSERT_TRUE(save(*event(1, QStringLiteral("1"), day(2023, 4, 1))));
    ASSERT_TRUE(save(*event(2, QStringLiteral("6"), day(2023, 10, 1))));
    ASSERT_TRUE(save(*event(3, QStringLiteral("2"), day(2024, 4, 1))));

    TZBRiyosyaNinteiView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    // No task is set in the key although the events were saved with one, so the condition on the
    // task is left out and all three are found.
    key.ZXUnyoGroupID()->SetNumber(kGroup);
    key.ZXUnyoProjectID()->SetNumber(kProject);
    key.ZXRiyosyaID()->SetText(kRecipient);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.RiyosyaNinteiList->Count(), 3);
    const auto* newest = zx::zx_cast<TZBRiyosyaNintei>(view.RiyosyaNinteiList->Items(0));
    EXPECT_EQ(newest->CSeqNO->Number(), 3);
    EXPECT_EQ(newest->ZBKaigoJyoho->KofuDate->Date(), day(2024, 4, 1));
    // Newest first puts sequence number 2 in the middle, at index 1. The same ID on another day
    // must not match.
    EXPECT_EQ(view.FindByEvent(2, kEventDay), view.RiyosyaNinteiList->Items(1));
    EXPECT_EQ(view.FindByEvent(2, kEventDay + 1), nullptr);

    view.CNotGendoHenko->SetValue(true);
    // Loading the same view again must replace the three entries, not add to them. The event of
    // kind 6 is then out of reach for FindByEvent too.
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.RiyosyaNinteiList->Count(), 2);
    EXPECT_EQ(view.FindByEvent(2, kEventDay), nullptr);

    // A key without a recipient is no error, and it must empty a list that was filled before.
    key.ZXRiyosyaID()->Clear();
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.RiyosyaNinteiList->Count(), 0);
}

TEST_P(RiyosyaNinteiTest, AFailureAtAnyStatementOfTheSaveLeavesNothing)
{
    ASSERT_TRUE(save(*event(1, QStringLiteral("1"), day(2023, 4, 1))));
    const int failures = db::testing::expectAtomic(host->database(), [&] {
        // The record is built inside the callback so that each attempt starts from an unsaved
        // object, free of numbers from a failed one.
        auto record = event(2, QStringLiteral("3"), day(2024, 4, 1));
        auto* limit = zx::zx_cast<TZBSyuruiGendo>(record->ZBKaigoJyoho->SyuruiGendoList->ZXAdd());
        limit->SyakaiSigenCD->SetNumber(11);
        limit->SyuruiGendogaku->SetNumber(5);
        return save(*record);
    });
    // Guards against a run that injects too few failures to mean anything. The save shown needs at
    // least seven statements: four inserts for link, certificate, history and limit, the select
    // for the pairs and two updates.
    EXPECT_GT(failures, 6);
    // Two rows with pair 1 show that an attempt went through in the end and that the failed ones
    // left no history rows behind.
    EXPECT_EQ(pairNumbers(), QStringLiteral("1 1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RiyosyaNinteiTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
