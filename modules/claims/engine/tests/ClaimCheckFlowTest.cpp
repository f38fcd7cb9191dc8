// A claim checked through its basic-information record: the writer runs in check mode,
// nothing reaches a claim file, and the claim's error list shows each faulty stored value
// with its code and message; on both engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/MeisaiCsvKihon.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// The home-care statement writer as far as its basic-information record goes.
class BasicRecordWriters : public TCsvRecordWriters, public TJitaiKanriCheck {
public:
    // Serves two roles in one object: the check calls it as the claim's writer, and it hands
    // itself on to fMakeMeisaiCsv, which takes the IsAllJitaiKanriService answer from it. The
    // errors found go straight to the logger the check passed in, so nothing is collected here.
    bool write(TCsvRecWriterKind writer, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) override
    {
        // Other kinds answer true without writing, because false would count as a failed writer
        // and fail the whole check.
        if (writer != TCsvRecWriterKind::Rec7131)
            return true;
        // The months and the office code arrive as numbers and are turned into text, while the
        // record ID is fixed. Mode carries the check level on, and it is what keeps the builder
        // from writing file data.
        TMeisaiCsvRequest request;
        request.SkNengetsu = QString::number(args.SkNengetsu);
        request.TeikyoYM = QString::number(args.TeikyoYM);
        request.JigyosyoCD = QString::number(args.JigyosyoCD);
        request.JigyosyoNo = args.JigyosyoNo;
        request.RiyosyaKey = args.RiyosyaKey;
        request.HiHokensyaNo = args.HiHokensyaNo;
        request.SichosonCD = args.SichosonCD;
        request.RecordID = QStringLiteral("7131");
        request.Mode = args.CheckLevel;
        TMeisaiCsvOutputs outputs;
        // A real open buffer is passed even in check mode, so any byte written by mistake would
        // land in written and be seen by the test.
        file.open(QIODevice::WriteOnly);
        const bool made = fMakeMeisaiCsv(args.Query1, args.Query2, &file, request, outputs, logger, *this);
        file.close();
        return made;
    }

    bool IsAllJitaiKanriService(db::Query&, int, const QString&, const QString&, int, int, int, int) override
    {
        return false;
    }

    // Must stay declared before file: the buffer is built on this array's address and must be
    // destroyed first.
    QByteArray written;
    QBuffer file{&written};
};

class ClaimCheckFlow : public ClaimEngineTest {};

TEST_P(ClaimCheckFlow, FaultyStoredValuesAppearInTheErrorListWithTheirMessages)
{
    // Only the RECEIPT tables are loaded by the fixture, so this one is made by hand. Office 31 is
    // the one the recipient row below names, and its number is present so that it adds no error of
    // its own.
    exec(QStringLiteral("create table BASIC.事業所マスタ (事業所ＣＤ number(10), 事業所番号 varchar2(10))"));
    exec(QStringLiteral("insert into BASIC.事業所マスタ values (31, '1370000031')"));
    // The office has no exchange number; the recipient no birth date and a stop date with an
    // invalid reason; the totals do not match the insurance claim.
    exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 点数単価)"
                        " values (202405, 202404, 7, '0000000000', 1072)"));
    // Shared by the four inserts below; the two lists must keep the same order and length. They
    // are also the key of sampleClaim(1), so a change here would leave the check without its rows.
    const QString keys = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
    const QString values = QStringLiteral("202405, 202404, 7, 131016, '123************', '0000012345', 1");
    exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 保険者番号, 性別, 要介護状態区分コード, 認定有効期間開始,"
                        " 認定有効期間終了, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD) values (%2, 131016, '1', 3,"
                        " to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2025/12/31', 'yyyy/mm/dd'), 1, 31)")
             .arg(keys, values));
    exec(QStringLiteral("insert into RECEIPT.利用状況 (%1, 開始年月日, 中止年月日, 中止理由コード) values (%2,"
                        " to_date('2024/04/01', 'yyyy/mm/dd'), to_date('2024/04/15', 'yyyy/mm/dd'), 2)")
             .arg(keys, values));
    // 9648 is claimed here but the row below sums to 9600, and this difference of 48 raises 8005.
    // The recipient's share is 1072 in both, so it raises nothing.
    exec(QStringLiteral("insert into RECEIPT.基本情報 (%1, 適用順位, 保険給付率, サービス点数, 保険請求額, 保険利用者負担額)"
                        " values (%2, 1, 90, 1000, 9648, 1072)")
             .arg(keys, values));
    exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, 請求額, 利用者負担額) values (%2, 1, 9600, 1072)")
             .arg(keys, values));

    const TClaimKey claim = claimtest::sampleClaim(1);
    // The header must exist before the check, which stores its error flag there.
    ASSERT_TRUE(TRiyosyaSkInfo(hoken).fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 1, false));
    BasicRecordWriters writers;
    db::Query query2(database());
    db::Query query3(database());
    db::Query logQuery(database());
    TSeikyuDataCheck check(hoken, writers);
    // True says that the check ran to its end, not that the claim has no errors: four are expected
    // below.
    EXPECT_TRUE(check.fSeikyuDataCheck(query, query2, query3, logQuery, claim, hoken.HiHokensyaNo, hoken.SichosonCD,
                                       false));
    EXPECT_TRUE(writers.written.isEmpty());

    QStringList lines;
    ASSERT_TRUE(TRiyosyaErrLog(hoken).fGetErrLogList(query, claim, false, lines));
    // The whole list is compared, so an extra error, a missing one or another order fails the
    // test.
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("5001：中止理由コードが設定されていません。"),
                         QStringLiteral("5001：事業所番号が設定されていません。"),
                         QStringLiteral("5001：生年月日が設定されていません。"),
                         QStringLiteral("8005：保険請求額合計とサービス種類毎の保険請求額を集計した値が一致しません。"),
                     }));
    int kind = 0, status = 0, error = 0;
    ASSERT_TRUE(TRiyosyaSkInfo(hoken).fGetRiyosyaSeikyuJyokyo(query, claim, kind, status, error, false));
    // The stored flag is 2 once errors were logged; a claim without errors has 1.
    EXPECT_EQ(error, 2);
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimCheckFlow, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
