// The claim data check: the writer of each form in check mode, its errors logged, the
// header's error flag stored; on both engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using claimtest::ClaimEngineTest;
using K = TCsvRecWriterKind;

// Stands in for the claim issuance module's writers: notes what it was asked, reports the
// errors it was given and answers as told.
class RecordingWriters : public TCsvRecordWriters {
public:
    // The texts are copied, since the arguments are only lent for the length of the call while the
    // tests look at them after the check has returned.
    struct Call {
        K kind;
        int yosikiCD;
        QString jigyosyoNo;
        QString riyosyaKey;
        QString hiHokensyaNo;
        int sichosonCD;
        int checkLevel;
        int slipKind;
        bool shortStay;
    };

    // The call is noted before anything else, so it is on record even when the answer is false.
    // The errors are logged before answering, as a writer that fails halfway would have done.
    bool write(K writer, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) override
    {
        calls.push_back({writer, args.YosikiCD, args.JigyosyoNo, args.RiyosyaKey, args.HiHokensyaNo, args.SichosonCD,
                         args.CheckLevel, args.SlipKind, args.ShortStay});
        // The check's own level is passed back to the logger, which stores a row only for a level
        // other than 0.
        for (const auto& [text, code] : errors)
            logResults.push_back(logger.fCsvErrLog(text, code, args.CheckLevel));
        return answer;
    }

    // Pairs of text and code, reported in this order. Codes have five digits here and are stored
    // as numbers: "05001" becomes 5001.
    std::vector<std::pair<QString, QString>> errors;
    bool answer = true;
    std::vector<Call> calls;
    std::vector<bool> logResults;
};

// Holds a claim's tables with the office row in place, a writer under the test's control, and the
// readers for the two results of a check: the error rows and the header's flag.
class DataCheck : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        // A return from the base SetUp does not end this one, so the skip must be tested again
        // before the database is used.
        ClaimEngineTest::SetUp();
        if (IsSkipped())
            return;
        query2.setDatabase(&database());
        query3.setDatabase(&database());
        logQuery.setDatabase(&database());
        // The same office goes into the normal table and its short-stay twin, as each check reads
        // only the one its claim is held in. Without the row the check stops before it does
        // anything.
        exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 点数単価)"
                            " values (202405, 202404, 7, '1370000001', 1072)"));
        exec(QStringLiteral("insert into RECEIPT.短＿事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 点数単価)"
                            " values (202405, 202404, 7, '1370000001', 1072)"));
    }

    // Makes the claim's header (error flag 1) and one stale error row.
    void prepare(const TClaimKey& claim, bool shortStay)
    {
        // The stale row carries 8013, a code no test reports through its writer, so it can be told
        // apart from new errors when a test looks at what was deleted.
        ASSERT_TRUE(TRiyosyaSkInfo(hoken).fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, shortStay));
        ASSERT_TRUE(TRiyosyaErrLog(hoken).fAddErrLog(query, false, claim, 8013, QStringLiteral("stale"), shortStay));
    }

    // Has no where clause and relies on the test holding one claim per table. Without a header it
    // gives "<no row>", which matches neither flag.
    QString errorFlag(bool shortStay)
    {
        return scalar(QStringLiteral("select エラー有無 from ")
                      + (shortStay ? QStringLiteral("RECEIPT.短＿利用者請求情報") : QStringLiteral("RECEIPT.利用者請求情報")));
    }

    // Gives each row as "number|branch|text", for example "8001|2|中止年月日". The order by makes the
    // result independent of the order of logging.
    QStringList errorRows(bool shortStay)
    {
        db::Query select(database());
        select.setSql(QStringLiteral("select エラー番号, 枝番, エラー内容 from ")
                      + (shortStay ? QStringLiteral("RECEIPT.短＿利用者エラーログ") : QStringLiteral("RECEIPT.利用者エラーログ"))
                      + QStringLiteral(" order by エラー番号, 枝番"));
        select.open();
        QStringList rows;
        for (; !select.eof(); select.next())
            rows << select.field(0).asText() + u'|' + select.field(1).asText() + u'|' + select.field(2).asText();
        return rows;
    }

    // A new checker for each call, so no state is carried from one check to the next.
    bool check(const TClaimKey& claim, bool shortStay)
    {
        TSeikyuDataCheck checker(hoken, writers);
        return checker.fSeikyuDataCheck(query, query2, query3, logQuery, claim, hoken.HiHokensyaNo, hoken.SichosonCD,
                                        shortStay);
    }

    RecordingWriters writers;
    db::Query query2;
    db::Query query3;
    db::Query logQuery;
};

TEST_P(DataCheck, WriterErrorsAreLoggedAndFlagTheClaim)
{
    const TClaimKey claim = claimtest::sampleClaim(1);
    prepare(claim, false);
    // 08012 is reported second but comes last in the sorted rows. 08001 is reported twice and must
    // be kept as branches 1 and 2, not overwritten or refused as a duplicate key.
    writers.errors = {{QStringLiteral("事業所番号"), QStringLiteral("05001")}, {QString(), QStringLiteral("08012")},
                      {QStringLiteral("開始年月日"), QStringLiteral("08001")}, {QStringLiteral("中止年月日"), QStringLiteral("08001")}};
    EXPECT_TRUE(check(claim, false));
    EXPECT_EQ(errorRows(false), (QStringList{QStringLiteral("5001|1|事業所番号"), QStringLiteral("8001|1|開始年月日"),
                                             QStringLiteral("8001|2|中止年月日"), QStringLiteral("8012|1|")}));
    EXPECT_EQ(errorFlag(false), QStringLiteral("2"));
    ASSERT_EQ(writers.calls.size(), 1u);
    const RecordingWriters::Call& call = writers.calls.front();
    EXPECT_EQ(call.kind, K::Rec7131);
    EXPECT_EQ(call.checkLevel, 1);
    EXPECT_EQ(call.jigyosyoNo, QStringLiteral("1370000001"));
    EXPECT_EQ(call.riyosyaKey, QStringLiteral("123************"));
    EXPECT_EQ(call.hiHokensyaNo, hoken.HiHokensyaNo);
    EXPECT_EQ(call.sichosonCD, hoken.SichosonCD);
    EXPECT_FALSE(call.shortStay);
    // One true per reported error: the writer is told that its row was stored.
    EXPECT_EQ(writers.logResults, (std::vector<bool>{true, true, true, true}));
}

TEST_P(DataCheck, CleanClaimLosesItsOldErrorsAndFlag)
{
    const TClaimKey claim = claimtest::sampleClaim(2);
    prepare(claim, true);
    // Sets the flag to 2 beforehand, so the 1 expected below can only come from the check and not
    // from the header as it was made.
    exec(QStringLiteral("update RECEIPT.短＿利用者請求情報 set エラー有無 = '2'"));
    EXPECT_TRUE(check(claim, true));
    ASSERT_EQ(writers.calls.size(), 1u);
    // The writer reads the twins the claim is held in.
    EXPECT_TRUE(writers.calls.front().shortStay);
    EXPECT_TRUE(errorRows(true).isEmpty());
    EXPECT_EQ(errorFlag(true), QStringLiteral("1"));
}

TEST_P(DataCheck, FormWithoutShortStayWriterRunsNothingButClearsTheOldErrors)
{
    const TClaimKey claim = claimtest::sampleClaim(5);
    prepare(claim, true);
    // Would show up as an error row if a writer were run after all. Form 5 has a writer for the
    // normal tables, but none for the twins.
    writers.errors = {{QString(), QStringLiteral("08012")}};
    EXPECT_TRUE(check(claim, true));
    EXPECT_TRUE(writers.calls.empty());
    EXPECT_TRUE(errorRows(true).isEmpty());
    EXPECT_EQ(errorFlag(true), QStringLiteral("1"));
}

TEST_P(DataCheck, FailingWriterStillStoresTheFlagOfWhatItLogged)
{
    const TClaimKey claim = claimtest::sampleClaim(7);
    prepare(claim, false);
    writers.errors = {{QStringLiteral("入所実日数"), QStringLiteral("05001")}};
    // The writer logs its error and then fails. The check has to hand on the false, yet only after
    // storing flag 2, so that the header agrees with the row already logged.
    writers.answer = false;
    EXPECT_FALSE(check(claim, false));
    EXPECT_EQ(errorRows(false), QStringList{QStringLiteral("5001|1|入所実日数")});
    EXPECT_EQ(errorFlag(false), QStringLiteral("2"));
}

// A check whose error row could not be stored fails: its claim must not be committed as
// one without errors while the writer found one.
TEST_P(DataCheck, AnErrorRowThatCannotBeStoredFailsTheCheck)
{
    const TClaimKey claim = claimtest::sampleClaim(1);
    prepare(claim, false);
    writers.errors = {{QStringLiteral("入所実日数"), QStringLiteral("05001")}};
    int failedRuns = 0;
    // Run n fails at the n-th statement. The loop has no fixed end: it stops at the first n beyond
    // the last statement, where the fault no longer fires and the check must succeed.
    for (qint64 n = 1;; ++n) {
        SCOPED_TRACE(n);
        bool ok = false;
        bool fired = false;
        {
            // Lives in its own block, so the fault is gone before the rows are read below; fired
            // must be taken while it still exists.
            db::testing::FaultInjector fault(database(), n);
            ok = db::testing::inTransaction(database(), [&] { return check(claim, false); });
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_TRUE(ok);
            break;
        }
        // Success in spite of a fault is allowed only if nothing was lost: the error row and flag
        // 2 must both be there.
        if (ok) {
            EXPECT_EQ(errorRows(false), QStringList{QStringLiteral("5001|1|入所実日数")});
            EXPECT_EQ(errorFlag(false), QStringLiteral("2"));
        } else {
            ++failedRuns;
        }
        // Ends the test with a failure at run 50, should the fault never stop firing.
        ASSERT_LT(n, 50);
    }
    EXPECT_GE(failedRuns, 4) << "the office row, the deletion, the error row and the flag";
    // State after the last, undisturbed run: one row with branch 1, so the runs before it left no
    // extra rows behind.
    EXPECT_EQ(errorRows(false), QStringList{QStringLiteral("5001|1|入所実日数")});
    EXPECT_EQ(errorFlag(false), QStringLiteral("2"));
}

TEST_P(DataCheck, WithoutTheOfficeRowNothingIsTouched)
{
    TClaimKey claim = claimtest::sampleClaim(1);
    // Changed before prepare, so the header and the stale error belong to office 8, for which
    // SetUp made no office row.
    claim.JigyosyoCD = 8;
    prepare(claim, false);
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set エラー有無 = '2'"));
    EXPECT_FALSE(check(claim, false));
    EXPECT_TRUE(writers.calls.empty());
    // The old error and flag 2 survive: the office row is read before the deletion, so a check
    // that cannot start leaves the last result standing. A missing row shows no message either.
    EXPECT_EQ(errorRows(false), QStringList{QStringLiteral("8013|1|stale")});
    EXPECT_EQ(errorFlag(false), QStringLiteral("2"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(DataCheck, FailedDeletionOfOldErrorsEndsTheCheck)
{
    const TClaimKey claim = claimtest::sampleClaim(1);
    // Makes the header alone, not through prepare, since the error table is dropped next and no
    // stale row is needed.
    ASSERT_TRUE(TRiyosyaSkInfo(hoken).fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, false));
    exec(QStringLiteral("drop table RECEIPT.利用者エラーログ"));
    EXPECT_FALSE(check(claim, false));
    // The writer is not asked once the deletion has failed, as new errors would mix with old ones.
    // The flag keeps the 1 it was made with, and one message tells of the failure.
    EXPECT_TRUE(writers.calls.empty());
    EXPECT_EQ(errorFlag(false), QStringLiteral("1"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("データの削除中")));
}

TEST_P(DataCheck, LoggingOutsideACheckOrAtLevelZero)
{
    TSeikyuDataCheck checker(hoken, writers);
    // Level 0 is answered with true before any claim is needed. Level 1 needs the claim of a
    // running check to store a row under, and without one it gives false.
    EXPECT_TRUE(checker.fCsvErrLog(QStringLiteral("x"), QStringLiteral("05001"), 0));
    EXPECT_FALSE(checker.fCsvErrLog(QStringLiteral("x"), QStringLiteral("05001"), 1));
    // A writer building the file (level 0) logs nothing.
    const TClaimKey claim = claimtest::sampleClaim(1);
    prepare(claim, false);
    // Returns the logger's own answer, so the check below succeeds only if logging at level 0
    // gives true during a check too.
    struct FileWriter : TCsvRecordWriters {
        bool write(K, const TCsvRecWriterArgs&, TCsvErrLogger& logger) override
        {
            return logger.fCsvErrLog(QStringLiteral("x"), QStringLiteral("05001"), 0);
        }
    } fileWriter;
    TSeikyuDataCheck building(hoken, fileWriter);
    EXPECT_TRUE(building.fSeikyuDataCheck(query, query2, query3, logQuery, claim, hoken.HiHokensyaNo,
                                          hoken.SichosonCD, false));
    EXPECT_TRUE(errorRows(false).isEmpty());
    EXPECT_EQ(errorFlag(false), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DataCheck, db::testing::testEngines(), db::testing::engineTestName);

struct WriterCase {
    const char* name;
    int yosikiCD;
    int teikyoYM;
    bool shortStay;
    // Empty when the form has no writer, which is an expected result and not an error.
    std::optional<K> kind;
    int slipKind;
};

class WriterChoice : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterChoice, ByFormMonthAndTwin)
{
    const WriterCase& c = GetParam();
    const std::optional<TCheckWriter> writer = checkWriterFor(c.yosikiCD, c.teikyoYM, c.shortStay);
    // Must be an ASSERT: it stops the test before c.kind is dereferenced while empty. When both
    // are empty there is nothing further to compare.
    ASSERT_EQ(writer.has_value(), c.kind.has_value());
    if (writer) {
        EXPECT_EQ(writer->Kind, *c.kind);
        EXPECT_EQ(writer->SlipKind, c.slipKind);
    }
}

// The cases sit at the points where the choice turns. Form 6 takes the old writer up to 200903 and
// the new one from 200904. Forms 10 and 12 share a writer and differ by slip kind 1 and 3. Among
// the twins here, forms 2, 42 and 52 have a writer, while 1, 5 and 11 have none. Form 13 has none
// even in the normal tables.
INSTANTIATE_TEST_SUITE_P(
    Forms, WriterChoice,
    ::testing::Values(WriterCase{"Home1", 1, 202404, false, K::Rec7131, 0},
                      WriterCase{"Home23", 23, 202404, false, K::Rec7131, 0},
                      WriterCase{"Home1Twin", 1, 202404, true, std::nullopt, 0},
                      WriterCase{"Stay2Twin", 2, 202404, true, K::Rec7141, 0},
                      WriterCase{"Stay67", 67, 202404, false, K::Rec7141, 0},
                      WriterCase{"Stay42Twin", 42, 202404, true, K::Rec7151, 0},
                      WriterCase{"Stay44", 44, 202404, false, K::Rec7157, 0},
                      WriterCase{"Stay52Twin", 52, 202404, true, K::Rec7161, 0},
                      WriterCase{"Facility64", 64, 202404, false, K::Rec7171, 0},
                      WriterCase{"Facility5Twin", 5, 202404, true, std::nullopt, 0},
                      WriterCase{"CarePlanMarch2009", 6, 200903, false, K::Rec8121Old, 0},
                      WriterCase{"CarePlanApril2009", 6, 200904, false, K::Rec8121, 0},
                      WriterCase{"CarePlan73", 73, 202404, false, K::Rec8121, 0},
                      WriterCase{"Welfare7", 7, 202404, false, K::Rec7181, 0},
                      WriterCase{"Health8", 8, 202404, false, K::Rec7191, 0},
                      WriterCase{"Medical92", 92, 202404, false, K::Rec7196, 0},
                      WriterCase{"Medical9", 9, 202404, false, K::Rec71A1, 0},
                      WriterCase{"Slip10", 10, 202404, false, K::Rec8221, 1},
                      WriterCase{"Slip12", 12, 202404, false, K::Rec8221, 3},
                      WriterCase{"Slip11Twin", 11, 202404, true, std::nullopt, 0},
                      WriterCase{"NoForm", 13, 202404, false, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

} // namespace
