// Each recipient's claim header through create, check, withdraw, confirm and reset, on both
// engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// Saves, updates, reads and deletes the header row of a claim through TRiyosyaSkInfo and compares
// the stored row with expected text. A test first saves a header for the sample claim, then
// changes it; header() reads the table directly, while kakuteiState() asks the class, so both
// views are checked. One flag of each call picks the regular table or its 短＿ twin, which hold
// separate rows. A failing call returns false and leaves one message. The last test remakes a
// header inside a transaction while statements are made to fail.
class ClaimStatus : public ClaimEngineTest {
protected:
    // 請求区分|請求状況|エラー有無|取下有無|確定日付 of the sample claim's header.
    QString header(bool shortStay = false, int yosikiCD = 1)
    {
        db::Query select(database());
        select.setSql(QStringLiteral("select 請求区分, 請求状況, エラー有無, 取下有無, 確定日付 from ")
                      + (shortStay ? QStringLiteral("RECEIPT.短＿利用者請求情報") : QStringLiteral("RECEIPT.利用者請求情報"))
                      + QStringLiteral(" where 様式ＣＤ = :Y and 被保険者番号 = '0000012345'"));
        select.parameter(QStringLiteral("Y")).setInteger(yosikiCD);
        select.open();
        if (select.eof())
            return QStringLiteral("<none>");
        QStringList values;
        // The four codes are read as text; the date at index 4 is handled apart because it can be
        // null.
        for (int i = 0; i < 4; ++i)
            values << select.field(i).asText();
        values << (select.field(4).isNull() ? QStringLiteral("null")
                                             : rtl::formatDateTime(u"yyyy/mm/dd", select.field(4).asDateTime()));
        return values.join(u'|');
    }

    int kakuteiState(const TClaimKey& claim, bool shortStay = false)
    {
        // The sign carries the return value: true gives the state as it is, false gives it
        // negated. With -7 as the start, a false that left the state alone comes out as 7, which
        // cannot be mistaken for state 1 or 2.
        int state = -7;
        TRiyosyaSkInfo info(hoken);
        return info.fGetRiyosyaKakuteiJyokyo(query, claim, shortStay, state) ? state : -state;
    }

    // GoogleTest builds a new fixture for each test, so a test may change YosikiCD here without
    // affecting the next.
    TClaimKey claim = claimtest::sampleClaim();
};

TEST_P(ClaimStatus, NewClaimReadsBackWithItsKindAndNoResult)
{
    TRiyosyaSkInfo info(hoken);
    // Kind 2 and error mark 1 are passed in; status 0, withdrawal 0 and the empty confirmation
    // date are filled in by the save.
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 2, 1, false));
    EXPECT_EQ(header(), QStringLiteral("2|0|1|0|null"));
    EXPECT_EQ(scalar(QStringLiteral("select ＩＤ番号 || '/' || 被保険者番号 || '/' || 市町村ＣＤ from RECEIPT.利用者請求情報")),
              QStringLiteral("123************/0000012345/131016"));
    int kind = 0, status = 0, error = 0;
    ASSERT_TRUE(info.fGetRiyosyaSeikyuJyokyo(query, claim, kind, status, error, false));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(kakuteiState(claim), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ClaimStatus, MissingClaimReadsAsOnesAndHasNoConfirmationState)
{
    TRiyosyaSkInfo info(hoken);
    int kind = 0, status = 0, error = 0;
    // A missing header is not a failure: the read returns true and sets all three values to 1.
    // They start at 0, so the 1s must come from the call.
    ASSERT_TRUE(info.fGetRiyosyaSeikyuJyokyo(query, claim, kind, status, error, false));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(kakuteiState(claim), 7);  // false, state untouched
}

TEST_P(ClaimStatus, StatusKeptThroughCheckWithdrawConfirmAndReset)
{
    TRiyosyaSkInfo info(hoken);
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, false));
    ASSERT_TRUE(info.fUpdRiyosyaErrUm(query, claim, 2, false));
    EXPECT_EQ(header(), QStringLiteral("1|0|2|0|null"));

    // Nothing but the stamp: status -1, withdrawal 0, date 0.
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, 0, 0, false, hoken.SichosonCD, hoken.HiHokensyaNo, -1));
    EXPECT_EQ(header(), QStringLiteral("1|0|2|0|null"));

    // The insurer's result: returned and withdrawn.
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, 0, 2, false, hoken.SichosonCD, hoken.HiHokensyaNo, 3));
    // Date 0, withdrawal 0 and status -1 each leave their column alone. Here status goes from 0 to
    // 3 and withdrawal from 0 to 2, while error mark 2 and the empty date stay.
    EXPECT_EQ(header(), QStringLiteral("1|3|2|2|null"));

    // Confirmed by the target list.
    const rtl::TDateTime may10 = rtl::encodeDateTime(2024, 5, 10, 14, 30, 0);
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, may10, 0, false, hoken.SichosonCD, hoken.HiHokensyaNo, -1));
    // Withdrawal 0 and status -1 were passed, so the insurer's 3 and 2 have to survive the
    // confirmation.
    EXPECT_EQ(header(), QStringLiteral("1|3|2|2|2024/05/10"));
    EXPECT_EQ(kakuteiState(claim), 2);

    // Unconfirmed again: the reset marker 1899-12-29.
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, -1, 0, false, hoken.SichosonCD, hoken.HiHokensyaNo, -1));
    // TDateTime counts days from 1899-12-30, so -1 is stored as 1899-12-29. Zero could not serve
    // as the reset, since it already means no change. The column is not null afterwards, yet the
    // state reads 1 again.
    EXPECT_EQ(header(), QStringLiteral("1|3|2|2|1899/12/29"));
    EXPECT_EQ(kakuteiState(claim), 1);
    EXPECT_EQ(scalar(QStringLiteral("select to_char(更新日付, 'yyyy/mm/dd hh24:mi:ss') from RECEIPT.利用者請求情報")),
              rtl::formatDateTime(u"yyyy/mm/dd", rtl::today()) + QStringLiteral(" 00:00:00"));
}

TEST_P(ClaimStatus, StatusUpdateUsesTheInsuranceItIsGiven)
{
    TRiyosyaSkInfo info(hoken);
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, false));
    // The insured number takes part in finding the row. 0000099999 matches none, and the update
    // still returns true, so a caller cannot take true as proof that a header changed.
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, 0, 0, false, hoken.SichosonCD, QStringLiteral("0000099999"), 1));
    EXPECT_EQ(header(), QStringLiteral("1|0|1|0|null"));
    ASSERT_TRUE(info.fUpdRiyosyaSeikyuJyokyo(query, claim, 0, 0, false, hoken.SichosonCD, hoken.HiHokensyaNo, 1));
    EXPECT_EQ(header(), QStringLiteral("1|1|1|0|null"));
}

TEST_P(ClaimStatus, SecondInsertNeedsDeleteFirst)
{
    TRiyosyaSkInfo info(hoken);
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 2, false));
    // Without the delete the second row meets the unique key, and the caller gets false with one
    // message naming the table.
    EXPECT_FALSE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 3, 1, false));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("データの書き込み中")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00001")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用者請求情報")));
    // With the second argument true the old row goes first: kind 1 and error mark 2 are replaced
    // by 3 and 1.
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, true, claim, 3, 1, false));
    EXPECT_EQ(header(), QStringLiteral("3|0|1|0|null"));
    ASSERT_TRUE(info.fDelRiyosyaSeikyuInfo(query, claim, false));
    EXPECT_EQ(header(), QStringLiteral("<none>"));
}


TEST_P(ClaimStatus, ShortStayHeaderTakesTheLatestProxyReceiptKind)
{
    TRiyosyaSkInfo info(hoken);
    claim.YosikiCD = 2;
    // No earlier twin row: "2".
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, true));
    EXPECT_EQ(scalar(QStringLiteral("select 代理受領区分 from RECEIPT.短＿利用者請求情報")), QStringLiteral("2"));
    // The row just saved would count as an earlier twin and would collide with the next save of
    // the same claim.
    exec(QStringLiteral("delete from RECEIPT.短＿利用者請求情報"));

    const auto earlier = [&](int skNengetsu, int teikyo, const QString& insured, const QString& kind) {
        exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 代理受領区分) values (%1, %2, 7, 1, '123************', '%3', 2, '%4')")
                 .arg(skNengetsu)
                 .arg(teikyo)
                 .arg(insured, kind));
    };
    earlier(202402, 202401, QStringLiteral("A"), QStringLiteral("3"));
    earlier(202404, 202402, QStringLiteral("B"), QStringLiteral("5"));  // latest claim month, another insurance
    earlier(202404, 202401, QStringLiteral("C"), QStringLiteral("4"));
    earlier(202406, 202405, QStringLiteral("D"), QStringLiteral("9"));  // service month after the claim's
    // D is out, as its service month 202405 lies after the claim's. B and C share the latest claim
    // month, 202404, and B wins by its later service month, 202402 against 202401, so kind 5 is
    // taken. The insured number plays no part in the choice.
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, true));
    EXPECT_EQ(scalar(QStringLiteral("select 代理受領区分 from RECEIPT.短＿利用者請求情報 where 被保険者番号 = '0000012345'")),
              QStringLiteral("5"));
    EXPECT_EQ(header(true, 2), QStringLiteral("1|0|1|0|null"));
    // The twin save must leave the regular table without a row.
    EXPECT_EQ(header(false, 2), QStringLiteral("<none>"));
}

TEST_P(ClaimStatus, FailuresAreShownWithTheirTable)
{
    exec(QStringLiteral("drop table RECEIPT.短＿利用者請求情報"));
    TRiyosyaSkInfo info(hoken);
    EXPECT_FALSE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, true));
    int state = 0, kind = 0, status = 0, error = 0;
    EXPECT_FALSE(info.fGetRiyosyaKakuteiJyokyo(query, claim, true, state));
    EXPECT_FALSE(info.fGetRiyosyaSeikyuJyokyo(query, claim, kind, status, error, true));
    EXPECT_FALSE(info.fUpdRiyosyaErrUm(query, claim, 2, true));
    EXPECT_FALSE(info.fDelRiyosyaSeikyuInfo(query, claim, true));
    const std::vector<ui::Message>& shown = messages.messages();
    // Five calls give five messages: the save needs several statements on the dropped table but
    // stops at the first that fails.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("短＿利用者請求情報")));
    for (const ui::Message& message : shown)
        EXPECT_TRUE(message.text.contains(QStringLiteral("ORA-00942"))) << message.text.toStdString();
    EXPECT_TRUE(shown[4].text.startsWith(QStringLiteral("データの削除中")));
}

TEST_P(ClaimStatus, RemakingTheHeaderIsAtomic)
{
    TRiyosyaSkInfo info(hoken);
    claim.YosikiCD = 2;
    ASSERT_TRUE(info.fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 2, true));
    const int failures = db::testing::expectAtomic(database(), [&] {
        // The transaction begins and ends inside the callback because the callback is run again
        // for each failing statement, and a rollback has to bring back the row saved above.
        database().startTransaction();
        const bool done = info.fSaveRiyosyaSeikyuInfo(query, true, claim, 3, 1, true);
        if (done)
            database().commit();
        else
            database().rollback();
        return done;
    });
    EXPECT_EQ(failures, 3);  // the proxy-receipt lookup, the delete and the insert
    EXPECT_EQ(header(true, 2), QStringLiteral("3|0|1|0|null"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimStatus, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
