// Stamp patterns and the report environment's bands: the whole set of patterns is
// saved as the list holds it and loaded back by pattern ID with the approvers' names;
// rows of unknown patterns are ignored; one pattern saves and deletes alone; a report
// environment keeps its bands and chosen pattern in its XML and comes back empty when
// it has no row.

#include "RecipientTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXReportBands.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// Takes stamp patterns and report bands through save and load, once for each database engine the
// suite is instantiated with. The tests build objects in memory, save them inside a transaction
// opened by inTransaction, then check the outcome through a freshly loaded object or by reading
// the tables with SQL. addPattern builds the input, and describe flattens a loaded view into text
// lines, so that one comparison covers IDs, names, order and approver names. The host made in
// SetUp holds the database that the steps of a test share, and it must exist before any of them
// runs.
class ReportBandsTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        // GTEST_SKIP returns from SetUp at once, so the insert below does not run against an
        // engine that is not there, and the test body is left out too.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // User 8 is the approver whose name the loads look up. Approver 99 in the first test gets
        // no row here, which is what leaves that name empty.
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 名前) values (8, '主任 髙木')"));
    }

    // The result of the work alone decides between commit and rollback, and it is handed back so
    // that a test can assert on it. Work that returns false therefore leaves none of its writes
    // behind, which the atomicity test depends on.
    template <class T>
    bool inTransaction(T&& AWork)
    {
        host->database().startTransaction();
        const bool done = AWork();
        if (done)
            host->database().commit();
        else
            host->database().rollback();
        return done;
    }

    // Sets no IDs: the tests expect patterns and their stampers to be numbered 1, 2 and so on in
    // the order they are added.
    static TZXKeninPattern* addPattern(TZXKeninPatternView& AView, const QString& AName,
                                       std::initializer_list<std::pair<QString, int>> AStampers)
    {
        auto* pattern = static_cast<TZXKeninPattern*>(AView.KeninPatternList()->ZXAdd());
        pattern->PatternName()->SetText(AName);
        for (const auto& [caption, approver] : AStampers) {
            auto* stamper = static_cast<TZXKeninPatternKeninsya*>(pattern->KeninsyaList()->ZXAdd());
            stamper->KeninsyaName()->SetText(caption);
            // An approver of 0 stands for a stamper without approver: the field is left untouched
            // instead of being given the number 0.
            if (approver != 0)
                stamper->ApprovalUserID()->SetNumber(approver);
        }
        return pattern;
    }

    // Pattern ID, name and stampers "ID:caption:approver name" of the loaded view.
    static QStringList describe(const TZXKeninPatternView& AView)
    {
        QStringList lines;
        for (int i = 0; i < AView.KeninPatternList()->Count(); ++i) {
            const auto* pattern = static_cast<const TZXKeninPattern*>(AView.KeninPatternList()->Items(i));
            QString line = pattern->PatternID()->Text() + u' ' + pattern->PatternName()->Text();
            for (int j = 0; j < pattern->KeninsyaList()->Count(); ++j) {
                const auto* stamper = static_cast<const TZXKeninPatternKeninsya*>(pattern->KeninsyaList()->Items(j));
                // The three texts go into one arg call, which replaces the markers in a single
                // pass, so a caption that itself holds a percent sign and digit is not replaced
                // again. A stamper without approver name ends in a bare colon, as in "3:係:".
                line += QStringLiteral(" %1:%2:%3").arg(stamper->KeninsyaID()->Text(), stamper->KeninsyaName()->Text(),
                                                       stamper->V_ApprovalUserName()->Text());
            }
            lines << line;
        }
        return lines;
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(ReportBandsTest, TheWholeSetIsSavedAndLoadedWithApproverNames)
{
    TZXKeninPatternView view;
    // Three kinds of approver in one pattern: 8 has a user row, 99 has none and 0 means not set.
    // The last two must both load with an empty name, and the stamper itself must not be lost.
    addPattern(view, QStringLiteral("通常"), {{QStringLiteral("管理者"), 8}, {QStringLiteral("担当"), 99}, {QStringLiteral("係"), 0}});
    addPattern(view, QStringLiteral("簡易"), {{QStringLiteral("確認"), 0}});
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));

    // A second view is loaded, so nothing left in the saved objects can make the comparison pass.
    TZXKeninPatternView loaded;
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(describe(loaded), (QStringList{QStringLiteral("1 通常 1:管理者:主任 髙木 2:担当: 3:係:"),
                                             QStringLiteral("2 簡易 1:確認:")}));
    // The rank columns hold positions counted from 1: the second pattern gets 2, and the third
    // stamper of the first pattern gets 3.
    EXPECT_EQ(host->scalar(QStringLiteral("select 順位 from GROUPWARE.MK検印パターン where 検印パターンID = 2")), QStringLiteral("2"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 順位 from GROUPWARE.MK検印パターン検印者 where 検印パターンID = 1 and 検印者ID = 3")),
              QStringLiteral("3"));
    EXPECT_EQ(loaded.FindKeninPattern(2)->PatternName()->Text(), QStringLiteral("簡易"));
    EXPECT_EQ(loaded.FindKeninPattern(3), nullptr);
}

TEST_P(ReportBandsTest, PatternsLoadByIdAndUnknownPatternsAreIgnored)
{
    // The ranks run against the IDs: pattern 5 has rank 1 and pattern 3 has rank 2. The expected
    // list starts with 3, which shows that loading sorts by ID and not by rank.
    host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン values (5, 'B', 1)"));
    host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン values (3, 'A', 2)"));
    host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン検印者 values (5, 1, '係', 1, null)"));
    // Approver 8 does exist, so the missing pattern 9 is the one reason for this stamper to be
    // ignored.
    host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン検印者 values (9, 1, '迷子', 1, 8)"));
    TZXKeninPatternView view;
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(describe(view), (QStringList{QStringLiteral("3 A"), QStringLiteral("5 B 1:係:")}));

    // Saving writes the order of the list: by ID now, and drops the stray stamper.
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(host->scalar(QStringLiteral("select 順位 from GROUPWARE.MK検印パターン where 検印パターンID = 3")), QStringLiteral("1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.MK検印パターン検印者")), QStringLiteral("1"));

    // An empty list is a valid set: saving it must remove the rows stored before, in both tables,
    // and not be taken for nothing to do.
    view.KeninPatternList()->Clear();
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.MK検印パターン")), QStringLiteral("0"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.MK検印パターン検印者")), QStringLiteral("0"));
}

TEST_P(ReportBandsTest, SavingTheSetIsAtomic)
{
    TZXKeninPatternView view;
    addPattern(view, QStringLiteral("通常"), {{QStringLiteral("管理者"), 8}, {QStringLiteral("担当"), 0}});
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    // One pattern is already stored, so the save under test has to replace existing rows as well
    // as write new ones.
    addPattern(view, QStringLiteral("追加"), {{QStringLiteral("確認"), 8}});
    // The work passed in opens and ends its own transaction, so each failing run goes through the
    // rollback branch of inTransaction.
    const int failures = db::testing::expectAtomic(host->database(), [&] { return inTransaction([&] { return view.SaveToDB(); }); });
    // The set now has two patterns and three stampers, five rows in all. The number is a lower
    // bound, so a save that needs more statements still passes.
    EXPECT_GE(failures, 7);
}

TEST_P(ReportBandsTest, OnePatternSavesAndDeletesAlone)
{
    TZXKeninPatternView view;
    addPattern(view, QStringLiteral("通常"), {{QStringLiteral("管理者"), 8}});
    // The pointer is kept for saving this pattern alone further down. It stays usable because the
    // view outlives it and the list is not cleared in between.
    TZXKeninPattern* second = addPattern(view, QStringLiteral("簡易"), {{QStringLiteral("確認"), 0}});
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));

    second->PatternName()->SetText(QStringLiteral("簡易2"));
    ASSERT_TRUE(inTransaction([&] { return second->SaveToDB(); }));
    // The save of the whole set had stored rank 2. A pattern saved alone leaves the rank null, and
    // nvl turns that into a word the comparison can see.
    EXPECT_EQ(host->scalar(QStringLiteral("select nvl(to_char(順位), 'NULL') from GROUPWARE.MK検印パターン where 検印パターンID = 2")),
              QStringLiteral("NULL"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 検印パターン名 from GROUPWARE.MK検印パターン where 検印パターンID = 2")),
              QStringLiteral("簡易2"));

    // Two patterns with one stamper each were stored, so one row must be left in each table: the
    // delete takes its own stamper along and spares the other pattern's.
    ASSERT_TRUE(inTransaction([&] { return second->DeleteDB(); }));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.MK検印パターン")), QStringLiteral("1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.MK検印パターン検印者")), QStringLiteral("1"));
}

TEST_P(ReportBandsTest, AReportEnvironmentKeepsItsBandsAndComesBackEmptyWithoutRow)
{
    // Group 1 and project 2 are fixed, so two environments differ by report number alone. The key
    // has to be set before a save and before a load.
    const auto keyed = [](TZXReportEnv& AEnv, int AReport) {
        AEnv.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AEnv.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        AEnv.ZXOpenKey()->ZXUnyoReportID()->SetNumber(AReport);
    };
    TZXReportEnv env;
    keyed(env, 3);
    // The title has both switches on, the footer only the system one and the stamp band only the
    // user one. A load that mixed up the two switches would fail on one of the bands.
    env.ReportTitle()->SystemEnabled()->SetValue(true);
    env.ReportTitle()->UserEnabled()->SetValue(true);
    // Angle brackets, ampersand and quotes have a meaning in XML, so this text comes back intact
    // only if it is escaped on saving and unescaped on loading.
    env.ReportTitle()->Text()->SetText(QStringLiteral("フェイスシート <様式1> & \"控\""));
    env.Footer()->SystemEnabled()->SetValue(true);
    env.Footer()->Text()->SetText(QStringLiteral("社会福祉法人　テスト会"));
    env.KeninPattern()->UserEnabled()->SetValue(true);
    TZXKeninPattern& chosen = *env.KeninPattern()->KeninPattern();
    // This test saves no pattern 4 to the pattern tables, so the name and stamper checked after
    // the load must come from what the environment itself stored.
    chosen.PatternID()->SetNumber(4);
    chosen.PatternName()->SetText(QStringLiteral("通常"));
    auto* stamper = static_cast<TZXKeninPatternKeninsya*>(chosen.KeninsyaList()->ZXAdd());
    stamper->KeninsyaName()->SetText(QStringLiteral("管理者"));
    stamper->ApprovalUserID()->SetNumber(8);
    ASSERT_TRUE(inTransaction([&] { return env.SaveToDB(); }));

    TZXReportEnv back;
    keyed(back, 3);
    ASSERT_TRUE(back.LoadFromDB());
    EXPECT_TRUE(back.ReportTitle()->SystemEnabled()->Value());
    EXPECT_TRUE(back.ReportTitle()->UserEnabled()->Value());
    EXPECT_EQ(back.ReportTitle()->Text()->Text(), env.ReportTitle()->Text()->Text());
    EXPECT_TRUE(back.Footer()->SystemEnabled()->Value());
    EXPECT_FALSE(back.Footer()->UserEnabled()->Value());
    EXPECT_EQ(back.Footer()->Text()->Text(), env.Footer()->Text()->Text());
    EXPECT_FALSE(back.KeninPattern()->SystemEnabled()->Value());
    EXPECT_TRUE(back.KeninPattern()->UserEnabled()->Value());
    const TZXKeninPattern& backPattern = *back.KeninPattern()->KeninPattern();
    EXPECT_EQ(backPattern.PatternID()->Number(), 4);
    EXPECT_EQ(backPattern.PatternName()->Text(), QStringLiteral("通常"));
    // An ASSERT, because the next line takes item 0 and must not run on an empty list.
    ASSERT_EQ(backPattern.KeninsyaList()->Count(), 1);
    const auto* backStamper = static_cast<const TZXKeninPatternKeninsya*>(backPattern.KeninsyaList()->Items(0));
    EXPECT_EQ(backStamper->KeninsyaName()->Text(), QStringLiteral("管理者"));
    EXPECT_EQ(backStamper->ApprovalUserID()->Number(), 8);

    // Another report of the business has no row: every band is off and empty.
    TZXReportEnv missing;
    keyed(missing, 4);
    // Old values are put in first, so the checks below prove that the load resets the object. A
    // missing row still counts as a successful load.
    missing.ReportTitle()->UserEnabled()->SetValue(true);
    missing.KeninPattern()->KeninPattern()->PatternName()->SetText(QStringLiteral("stale"));
    ASSERT_TRUE(missing.LoadFromDB());
    EXPECT_FALSE(missing.ReportTitle()->UserEnabled()->Value());
    EXPECT_TRUE(missing.ReportTitle()->Text()->Text().isEmpty());
    EXPECT_TRUE(missing.KeninPattern()->KeninPattern()->PatternName()->Text().isEmpty());
    EXPECT_EQ(missing.KeninPattern()->KeninPattern()->KeninsyaList()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportBandsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
