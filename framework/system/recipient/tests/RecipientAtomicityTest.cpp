// The records the recipient screens save and delete by themselves (the face photo, the
// display-item report environment), each run under the fault injector on both engines:
// a failure at any statement leaves every table as it was and is reported.

#include "RecipientTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/core/ZXReportBands.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs once for each database engine. A host that is not available skips the test with its reason
// before anyone is signed in, so signedIn stays null there. signedIn is declared after host and is
// therefore destroyed first, while the host it was built on still exists.
class RecipientAtomicityTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        signedIn = std::make_unique<testhost::SignedIn>(*host, 31, 501);
    }

    int rowsOf(const char* table)
    {
        return host->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))).toInt();
    }

    std::unique_ptr<testhost::TestHost> host;
    std::unique_ptr<testhost::SignedIn> signedIn;
};

TEST_P(RecipientAtomicityTest, PhotoAndReportEnvironmentAreSavedAndDeletedAllOrNothing)
{
    TZVRiyosyaFaceImage photo;
    photo.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("A-7"));
    photo.Picture()->LoadFromBytes(recipienttest::patternPicture(16, 12, "JPG"));

    TZXReportDispEnv env;
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(9);
    // Two display items, two print items and one content item are added, so the counts checked
    // after the reload (2, 2 and 1) cover all three lists.
    for (const char* cd : {"a1", "b2"}) {
        auto* item = static_cast<TZXDispKomoku*>(env.DispKomokuSelList()->ZXAdd());
        item->CD()->SetText(QString::fromLatin1(cd));
        item->Name()->SetText(QStringLiteral("食事"));
    }
    for (int i = 0; i < 2; ++i) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(40 + i);
        print->GraphDispKbn()->SetNumber(2);
    }
    auto* fixed = zx::zx_cast<TZXKomokuNaiyo>(env.KomokuList()->ZXAdd());
    fixed->SyubetuID()->SetNumber(3);
    fixed->KomokuID()->SetNumber(10);
    fixed->KomokuName()->SetText(QStringLiteral("朝食"));
    env.ReportTitle()->Text()->SetText(QStringLiteral("様式"));

    // The records are saved and deleted through inTransaction, so the statements of one SaveToDB
    // or DeleteDB stand or fall together.
    const auto saved = [&](TZXBasic& record) {
        return db::testing::inTransaction(host->database(), [&] { return record.SaveToDB(); });
    };
    const auto deleted = [&](TZXBasic& record) {
        return db::testing::inTransaction(host->database(), [&] { return record.DeleteDB(); });
    };
    // The order of the units matters because they share photo and env. The first save of each
    // meets no row, the second replaces what the first left, and the photo's delete needs the row
    // from the saves before it.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZVRiyosyaFaceImage::SaveToDB", [&] { return saved(photo); }, 2},
        {"TZVRiyosyaFaceImage::SaveToDB, replaced", [&] { return saved(photo); }, 2},
        {"TZXReportDispEnv::SaveToDB, new", [&] { return saved(env); }, 3},
        {"TZXReportDispEnv::SaveToDB, rewritten", [&] { return saved(env); }, 3},
        {"TZVRiyosyaFaceImage::DeleteDB", [&] { return deleted(photo); }, 1},
    };
    // The lower bound proves that the injector really struck. Without it a unit whose statements
    // were not reached would pass with no failure tried.
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host->database(), unit.run), unit.failuresAtLeast);
    }
    EXPECT_EQ(rowsOf("BASIC.要介護者写真"), 0);
    // Only the key is taken over from env, so the counts come from the database. Two saves have
    // run by now: a rewrite that appended instead of replacing would give 4, 4 and 2.
    TZXReportDispEnv back;
    back.OpenKeyAssign(env.ZXOpenKey());
    ASSERT_TRUE(back.LoadFromDB());
    EXPECT_EQ(back.DispKomokuSelList()->Count(), 2);
    EXPECT_EQ(back.CareKirokuPrintKomokuList()->Count(), 2);
    EXPECT_EQ(back.KomokuList()->Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
