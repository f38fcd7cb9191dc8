// A recipient's medical-insurance versions: each saved with its event record and read
// back, saves and deletes atomic, and the recipient's list by period and operation.

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Ten digits with leading zeros, kept as text: the list test compares the loaded key with this
// exact string, and its other recipient differs only in the last digit.
const QString kRecipient = QStringLiteral("0000000042");

// Covers saving, reloading, replacing, deleting and listing of insurance versions on each engine.
// The helpers work together: keyOf fills the key for both a version and a list view, version
// builds an unsaved record, and listed loads a view and reduces it to event IDs.
class MedicalInsuranceTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be checked here
        // before the host is used.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The IDs here and in the loop below match those keyOf sets: group 1, project 2, and tasks
        // 3 and 4.
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 60)"));
        for (int task : {3, 4})
            host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) "
                                    "values (1, 2, %1, '医療保険')")
                         .arg(task));
    }

    // Task 0 leaves the task ID unset. In a list view this widens the selection to all tasks of
    // the project, as the last list case shows.
    static void keyOf(TZXOpenKey& key, int task, const QString& recipient)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        if (task != 0)
            key.ZXUnyoGyomuID()->SetNumber(task);
        key.ZXRiyosyaID()->SetText(recipient);
    }

    // A version of the recipient's insurance, event ID given by the caller.
    std::unique_ptr<TZLIryoHokenJyoho> version(int eventID, TDateTime from, TDateTime to, int task = 3,
                                               const QString& recipient = kRecipient)
    {
        auto jyoho = std::make_unique<TZLIryoHokenJyoho>();
        TZXOpenKey& key = *jyoho->ZXOpenKey();
        keyOf(key, task, recipient);
        key.ZXUserID()->SetNumber(101);
        key.ZXEventDate()->SetDate(ymd(2024, 4, 1));
        key.ZXEventID()->SetNumber(eventID);
        jyoho->TekiyoKikan->FrDate()->SetDate(from);
        // An end of 0 leaves the date unset, giving an open-ended version. The list test checks
        // that it comes back null, not as a zero date.
        if (to != 0)
            jyoho->TekiyoKikan->ToDate()->SetDate(to);
        jyoho->HokenSyurui1->SetText(QStringLiteral("01"));
        jyoho->HokensyaNum->SetNumber(1130012);
        jyoho->KigoBango->SetText(QStringLiteral("記号 12・番号 345"));
        jyoho->KyufuWariaiKbn->SetNumber(7);
        return jyoho;
    }

    // Joins the event IDs in list order, so comparing one string checks both which versions are
    // listed and their order. A date of 0 leaves that bound of the period unset. The load is
    // checked with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a
    // value.
    QString listed(TDateTime from, TDateTime to, int task = 3)
    {
        TZLIryoHokenJyohoListView view;
        keyOf(*view.ZXOpenKey(), task, kRecipient);
        if (from != 0)
            view.CTekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            view.CTekiyoKikan->ToDate()->SetDate(to);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.IryoHokenJyohoList->Count(); ++index)
            ids << QString::number(view.Jyoho(index)->ZXOpenKey()->ZXEventID()->Number());
        return ids.join(QLatin1Char(','));
    }
};

// Goes through one version's life in order: save, reload by key, save again, delete. The later
// steps work on the reloaded object, so they also show that a loaded record can be saved and
// deleted.
TEST_P(MedicalInsuranceTest, AVersionIsSavedWithItsEventAndReadBack)
{
    auto jyoho = version(1, ymd(2024, 4, 1), ymd(2025, 3, 31));
    // The single quotes would end a string literal early if the text were pasted into a statement.
    // The reload below expects them unchanged.
    jyoho->Tokki->SetText(QStringLiteral("被保険者証'再交付'"));
    jyoho->KigoBangoEda->SetText(QStringLiteral("01"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return jyoho->SaveToDB(); }); });
    // A lower bound, so further statements in a save do not break the test, while a save with too
    // few points of failure does.
    EXPECT_GT(failures, 2);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("1"));

    TZLIryoHokenJyoho loaded;
    // The reload needs nothing but the key, so the fields compared below must come from the
    // database.
    loaded.OpenKeyAssign(jyoho->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.HokenSyurui1->Text(), QStringLiteral("01"));
    EXPECT_EQ(loaded.HokensyaNum->Number(), 1130012);
    EXPECT_EQ(loaded.KigoBango->Text(), QStringLiteral("記号 12・番号 345"));
    EXPECT_EQ(loaded.Tokki->Text(), QStringLiteral("被保険者証'再交付'"));
    EXPECT_EQ(loaded.KigoBangoEda->Text(), QStringLiteral("01"));
    EXPECT_EQ(loaded.KyufuWariaiKbn->Number(), 7);
    // This field was not set before saving, so it must come back null and not as 0.
    EXPECT_TRUE(loaded.HokaKyufuWariai->IsNull());
    EXPECT_EQ(rtl::toQDate(loaded.TekiyoKikan->ToDate()->Date()), QDate(2025, 3, 31));

    // Saved again, the row is replaced, not doubled; deleted, event and row are gone.
    loaded.KyufuWariaiKbn->SetNumber(8);
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.RI医療保険情報")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 給付割合区分 from BASIC.RI医療保険情報")), QStringLiteral("8"));
    const int deleteFailures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded.DeleteDB(); }); });
    EXPECT_GE(deleteFailures, 2);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.RI医療保険情報")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("0"));
}

// Versions 1 to 3 follow each other without a gap: April 2022 to March 2023, April 2023 to March
// 2024, and from April 2024 with no end. Start dates and event IDs rise together, so newest first
// means descending IDs.
TEST_P(MedicalInsuranceTest, TheListShowsTheRecipientsVersionsOverlappingThePeriodNewestFirst)
{
    ASSERT_TRUE(inTransaction([&] { return version(1, ymd(2022, 4, 1), ymd(2023, 3, 31))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return version(2, ymd(2023, 4, 1), ymd(2024, 3, 31))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return version(3, ymd(2024, 4, 1), 0)->SaveToDB(); }));
    // Another task's version and another recipient's.
    ASSERT_TRUE(inTransaction([&] { return version(4, ymd(2024, 6, 1), 0, 4)->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return version(5, ymd(2024, 4, 1), 0, 3, QStringLiteral("0000000043"))->SaveToDB(); }));

    // Both ends of a period are inclusive. Version 1 ends on 2023-03-31, so a start on that day
    // still lists it and a start one day later does not. An end on 2023-03-31 leaves out version
    // 2, which begins the next day. For 2023-06-01 to 2024-04-01, version 3 begins on the last day
    // and is listed, while version 1 is already over.
    const struct {
        TDateTime from, to;
        int task;
        const char* expected;
    } cases[] = {
        {0, 0, 3, "3,2,1"},
        // Only a start: every version not ended before it.
        {ymd(2023, 3, 31), 0, 3, "3,2,1"},
        {ymd(2023, 4, 1), 0, 3, "3,2"},
        // Only an end: every version begun by then.
        {0, ymd(2023, 3, 31), 3, "1"},
        {ymd(2023, 6, 1), ymd(2024, 4, 1), 3, "3,2"},
        // Without a task, the versions of every task of the project.
        {0, 0, 0, "4,3,2,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected));
        EXPECT_EQ(listed(c.from, c.to, c.task), QString::fromUtf8(c.expected));
    }

    // The cases above compare only IDs. This view checks that a listed version also carries its
    // own fields, its open end and the recipient in its key.
    TZLIryoHokenJyohoListView view;
    keyOf(*view.ZXOpenKey(), 3, kRecipient);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.IryoHokenJyohoList->Count(), 3);
    const TZLIryoHokenJyoho& newest = *view.Jyoho(0);
    EXPECT_EQ(newest.KigoBango->Text(), QStringLiteral("記号 12・番号 345"));
    EXPECT_TRUE(newest.TekiyoKikan->ToDate()->IsNull());
    EXPECT_EQ(newest.ZXOpenKey()->ZXRiyosyaID()->Text(), kRecipient) << "the list's key";
}

// Runs the suite once for each engine in testEngines; without an instantiation the TEST_P bodies
// would not run.
INSTANTIATE_TEST_SUITE_P(Engines, MedicalInsuranceTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
