// The claim data check's record writers: each kind runs its writer in check mode, logs the
// findings of the claim and writes nothing; a claim of the short-stay twins is read there;
// on both engines.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/ClaimFileCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace claimfiletest;

class ClaimFileCheck : public ClaimFileTest {
public:
    void SetUp() override
    {
        ClaimFileTest::SetUp();
        if (IsSkipped())
            return;
        third.setDatabase(&database());
        office();
    }

    QStringList check(TCsvRecWriterKind kind, int form, int slipKind = 0, bool shortStay = false)
    {
        findings.logged.clear();
        claimfile::TClaimFileCheckWriters writers(master);
        const TCsvRecWriterArgs args{source, lookup, third, form, key.SkNengetsu, key.TeikyoYM, key.JigyosyoCD,
                                     QStringLiteral("1370000001"), key.RiyosyaID, key.HiHokensyaNo, key.SichosonCD, 1, slipKind,
                                     shortStay};
        EXPECT_TRUE(writers.write(kind, args, findings));
        return findings.logged;
    }

    db::Query third;
};

TEST_P(ClaimFileCheck, EachKindChecksItsClaimAndWritesNothing)
{
    using K = TCsvRecWriterKind;
    recipient();
    row("基本情報", QStringLiteral("適用順位=1|保険給付率=90"));
    // A statement without service lines or totals.
    const QStringList statement = check(K::Rec7131, 1);
    EXPECT_TRUE(statement.contains(QStringLiteral("04002:")));
    EXPECT_TRUE(statement.contains(QStringLiteral("04003:")));
    // A recipient without a slip of the kind.
    row("利用者請求情報", QStringLiteral("様式ＣＤ=10|請求状況='1'"));
    EXPECT_EQ(check(K::Rec8221, 10, 1), QStringList{QStringLiteral("04004:")});
    // A care-plan fee of the month before the claim month without slip and without unit price.
    row("利用者請求情報", QStringLiteral("様式ＣＤ=6|請求状況='1'"));
    row("居宅SVC計画費情報", QStringLiteral("様式ＣＤ=6|点数=1000|請求金額=10000|届出年月日=to_date('20240110', 'yyyymmdd')"));
    const QStringList fee = check(K::Rec8121Old, 6);
    EXPECT_TRUE(fee.contains(QStringLiteral("04004:"))) << fee.join(u' ').toStdString();
    EXPECT_TRUE(fee.contains(QStringLiteral("05001:指定／基準該当等事業所区分コード")));
    EXPECT_TRUE(written.isEmpty());
}

TEST_P(ClaimFileCheck, ShortStayClaimIsReadFromTheTwins)
{
    using K = TCsvRecWriterKind;
    key.RecordID = QStringLiteral("7143");
    twin = true;
    recipient();
    row("基本情報", QStringLiteral("適用順位=1|保険給付率=90"));
    row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='21'|サービス実日数=2|点数合計=1000|点数単価=1000|請求額=9000"));
    twin = false;
    // Its rows are where the claim is held: read from the main tables, the statement has no
    // insurance benefit rate.
    const QString noRate = QStringLiteral("08001:保険給付率または公費給付率");
    const QStringList fromMain = check(K::Rec7141, 2, 0, false);
    const QStringList fromTwins = check(K::Rec7141, 2, 0, true);
    EXPECT_TRUE(fromMain.contains(noRate)) << fromMain.join(u' ').toStdString();
    EXPECT_FALSE(fromTwins.contains(noRate)) << fromTwins.join(u' ').toStdString();
    EXPECT_TRUE(fromTwins.contains(QStringLiteral("04002:"))) << fromTwins.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimFileCheck, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
