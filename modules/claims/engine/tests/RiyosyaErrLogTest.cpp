// The claim check's error log on both engines.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/zxcommon/ZXcommon.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// Runs each test once for every engine in the instantiation below. The helper reads the log tables
// with its own SQL, so what the log object writes is checked without relying on that object's own
// reading methods.
class ErrLog : public ClaimEngineTest {
protected:
    // The (code, branch, item) of the claim's rows in code and branch order.
    QStringList rows(bool shortStay = false)
    {
        // There is no filter on the claim, so the result is the whole table and a stray row of
        // another claim would show up. Each row becomes one string of six fields joined by '|':
        // besides code, branch and item, also the insured number, the municipality and the
        // recipient id.
        db::Query select(database());
        select.setSql(QStringLiteral("select エラー番号, 枝番, エラー内容, 被保険者番号, 市町村ＣＤ, ＩＤ番号 from ")
                      + (shortStay ? QStringLiteral("RECEIPT.短＿利用者エラーログ") : QStringLiteral("RECEIPT.利用者エラーログ"))
                      + QStringLiteral(" order by エラー番号, 枝番"));
        select.open();
        QStringList result;
        for (; !select.eof(); select.next()) {
            result << QStringList{select.field(0).asText(), select.field(1).asText(), select.field(2).asText(),
                                  select.field(3).asText(), select.field(4).asText(), select.field(5).asText()}
                          .join(u'|');
        }
        return result;
    }
};

// The branch number counts the entries of one code, whatever their item: 8001 is logged three
// times and gets 1, 2 and 3 although the first and last items are equal, while the 5001 in between
// starts its own count at 1. Repeats are stored, not merged.
TEST_P(ErrLog, BranchNumbersCountPerCodeAndRowsCarryTheInsuranceSelection)
{
    TRiyosyaErrLog log(hoken);
    const TClaimKey claim = claimtest::sampleClaim();
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 8001, QStringLiteral("開始年月日"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 5001, QStringLiteral("事業所番号"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 8001, QStringLiteral("中止年月日"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 8001, QStringLiteral("開始年月日"), false));
    EXPECT_EQ(rows(), (QStringList{
                          QStringLiteral("5001|1|事業所番号|0000012345|131016|123************"),
                          QStringLiteral("8001|1|開始年月日|0000012345|131016|123************"),
                          QStringLiteral("8001|2|中止年月日|0000012345|131016|123************"),
                          QStringLiteral("8001|3|開始年月日|0000012345|131016|123************"),
                      }));
    EXPECT_EQ(log.loggedCount(8001), 3);
    // The last argument of fAddErrLog chooses the table; with false, nothing may reach the
    // short-stay log.
    EXPECT_TRUE(rows(true).isEmpty());
    EXPECT_TRUE(messages.messages().empty());
}

// The branch counter lives in the log object and is not read back from the table. The second
// object starts at 1 again, and this works only because its delete removes the row of the first.
TEST_P(ErrLog, AFreshObjectAfterDeletingStartsAgainAtOne)
{
    const TClaimKey claim = claimtest::sampleClaim();
    {
        TRiyosyaErrLog first(hoken);
        ASSERT_TRUE(first.fAddErrLog(query, false, claim, 8012, QString(), true));
    }
    TRiyosyaErrLog second(hoken);
    ASSERT_TRUE(second.fAddErrLog(query, true, claim, 8012, QString(), true));
    EXPECT_EQ(rows(true), QStringList{QStringLiteral("8012|1||0000012345|131016|123************")});
    // Without deleting first the key of branch 1 is taken: the insert fails and says so.
    TRiyosyaErrLog third(hoken);
    EXPECT_FALSE(third.fAddErrLog(query, false, claim, 8012, QString(), true));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00001")));
    // The short-stay table's name ends with this text, so the check holds for that table too.
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("利用者エラーログ")));
}

TEST_P(ErrLog, ListGivesDistinctPairsWithTheFixedMessage)
{
    TRiyosyaErrLog log(hoken);
    const TClaimKey claim = claimtest::sampleClaim();
    QStringList lines;
    // A claim without log rows is a success with an empty list; false is kept for a failed read.
    ASSERT_TRUE(log.fGetErrLogList(query, claim, false, lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(log.fExistErrLog(query, claim, false));

    const QString sentence = QStringLiteral("給付管理票の明細が一件もありません。");
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 5001, QStringLiteral("事業所番号"), false));
    // The same code and item again, stored as branch 2. The list below still shows the pair once.
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 5001, QStringLiteral("事業所番号"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 5002, sentence, false));
    ASSERT_TRUE(log.fGetErrLogList(query, claim, false, lines));
    // A line is the code, "：", the logged item and the fixed text of the code. 5001 completes its
    // item with が設定されていません。, while 5002 has no fixed text, so its item has to be the whole
    // sentence.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("5001：事業所番号が設定されていません。"),
                                  QStringLiteral("5002：") + sentence}));
    EXPECT_TRUE(log.fExistErrLog(query, claim, false));

    // Another claim of the recipient (another form) has none of them.
    EXPECT_FALSE(log.fExistErrLog(query, claimtest::sampleClaim(2), false));
    ASSERT_TRUE(log.fDelErrLog(query, claim, false));
    EXPECT_FALSE(log.fExistErrLog(query, claim, false));
}

// The insured number comes from the insurance record given to the constructor, not from the claim
// key. The same key used through another insurance therefore finds no rows and deletes none.
TEST_P(ErrLog, RowsOfAnotherInsuranceAreNotTheClaims)
{
    TRiyosyaErrLog log(hoken);
    const TClaimKey claim = claimtest::sampleClaim();
    ASSERT_TRUE(log.fAddErrLog(query, false, claim, 8004, QString(), false));
    THokenInfo other = hoken;
    other.HiHokensyaNo = QStringLiteral("0000099999");
    TRiyosyaErrLog otherLog(other);
    EXPECT_FALSE(otherLog.fExistErrLog(query, claim, false));
    // Deleting nothing still counts as success.
    ASSERT_TRUE(otherLog.fDelErrLog(query, claim, false));
    EXPECT_TRUE(log.fExistErrLog(query, claim, false));
}

// A claim counts when it has a real confirmation date, a 請求状況 other than '2' and an エラー有無 of '2'.
// The first four headers each miss exactly one of these, so together they must still give false.
TEST_P(ErrLog, OfficeHasErrorsOnlyThroughConfirmedNotSkippedClaimsWithErrors)
{
    TRiyosyaErrLog log(hoken);
    EXPECT_FALSE(log.fExistErrSeikyu(query, 202405, 7, false));
    // The date is put into the SQL without quotes, so that null and to_date(...) can both be
    // passed. Note that %4, the error flag, stands before %3 in the statement.
    const auto header = [&](const QString& id, const QString& status, const QString& kakutei, const QString& error) {
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ, 請求区分, 請求状況, エラー有無, 取下有無, 確定日付) values (202405, 202404, 7,"
                            " 131016, '%1', '0000012345', 1, '1', '%2', '%4', '1', %3)")
                 .arg(id, status, kakutei, error));
    };
    header(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("to_date('1899/12/29', 'yyyy/mm/dd')"),
           QStringLiteral("2"));                                     // unconfirmed after a reset
    header(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("null"), QStringLiteral("2"));  // never confirmed
    header(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("to_date('2024/05/10', 'yyyy/mm/dd')"),
           QStringLiteral("2"));                                     // skipped by the insurer
    header(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("to_date('2024/05/10', 'yyyy/mm/dd')"),
           QStringLiteral("1"));                                     // confirmed, no errors
    EXPECT_FALSE(log.fExistErrSeikyu(query, 202405, 7, false));
    // Status '0' counts here, as '3' does further down; among the statuses tried, only '2' shuts a
    // claim out.
    header(QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("to_date('2024/05/10', 'yyyy/mm/dd')"),
           QStringLiteral("2"));
    EXPECT_TRUE(log.fExistErrSeikyu(query, 202405, 7, false));
    // The same data is invisible to another office and to the short-stay side.
    EXPECT_FALSE(log.fExistErrSeikyu(query, 202405, 8, false));
    EXPECT_FALSE(log.fExistErrSeikyu(query, 202405, 7, true));

    // The same claims name their recipients for the claim issue, each once.
    header(QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("to_date('2024/05/11', 'yyyy/mm/dd')"),
           QStringLiteral("2"));
    // Gives recipient 5 a second matching claim under form 2, which the helper cannot write
    // because it fixes the form at 1. Without it, the single entry for 5 would not prove that
    // repeats are dropped.
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                        " 様式ＣＤ, 請求区分, 請求状況, エラー有無, 取下有無, 確定日付) values (202405, 202404, 7, 131016, '5',"
                        " '0000012345', 2, '1', '1', '2', '1', to_date('2024/05/10', 'yyyy/mm/dd'))"));
    QStringList ids{QStringLiteral("before")};
    ASSERT_TRUE(log.fGetErrRiyosyaList(query, 202405, 7, false, ids));
    // Names are appended to what the list already holds, so a caller that reuses a list has to
    // clear it first.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("before"), QStringLiteral("5"), QStringLiteral("6")}));
    ids.clear();
    ASSERT_TRUE(log.fGetErrRiyosyaList(query, 202405, 7, true, ids));
    EXPECT_TRUE(ids.isEmpty());
}

// The data-error checklist: every logged row of the office's claims of the month that have a
// recipient row and a header, by form, service month, kana and code; a form narrows it.
TEST_P(ErrLog, ChecklistListsTheOfficesLoggedErrorsOfTheMonth)
{
    // Writes the recipient row and, on request, the claim header, then returns the key for
    // logging. The row is stored under the id that fChrKeyGet makes for 15 characters, yet the
    // checklist prints the plain id.
    const auto claimOf = [&](const char* id, int form, const char* name, const char* kana, bool withHeader) {
        TClaimKey claim = claimtest::sampleClaim(form);
        claim.RiyosyaID = QString::fromLatin1(id);
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                            " 様式ＣＤ, 氏名, フリガナ, 保険者番号) values (202405, 202404, 7, 131016, '%1', '0000012345', %2,"
                            " '%3', '%4', 131016)")
                 .arg(zxcommon::fChrKeyGet(claim.RiyosyaID, 15))
                 .arg(form)
                 .arg(QString::fromUtf8(name), QString::fromUtf8(kana)));
        if (withHeader) {
            // ASSERT_TRUE cannot stand here: it returns without a value, and this lambda returns
            // the key.
            EXPECT_TRUE(TRiyosyaSkInfo(hoken).fSaveRiyosyaSeikyuInfo(query, false, claim, 1, 2, false));
        }
        return claim;
    };
    TRiyosyaErrLog log(hoken);
    const TClaimKey yamada = claimOf("1", 1, "山田 花子", "ﾔﾏﾀﾞ ﾊﾅｺ", true);
    const TClaimKey abe = claimOf("2", 1, "阿部 一郎", "ｱﾍﾞ ｲﾁﾛｳ", true);
    const TClaimKey shortStay = claimOf("3", 2, "佐藤 次郎", "ｻﾄｳ ｼﾞﾛｳ", true);
    // Has a recipient row and a logged error but no header, so it must be absent from the list.
    const TClaimKey headless = claimOf("4", 1, "鈴木 三郎", "ｽｽﾞｷ ｻﾌﾞﾛｳ", false);
    ASSERT_TRUE(log.fAddErrLog(query, false, yamada, 8001, QStringLiteral("性別"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, yamada, 5001, QStringLiteral("事業所番号"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, abe, 5001, QStringLiteral("開始年月日"), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, shortStay, 8012, QString(), false));
    ASSERT_TRUE(log.fAddErrLog(query, false, headless, 5001, QStringLiteral("氏名"), false));
    // Only the claim month differs from yamada's key, which shows that the month of the logged row
    // is compared as well.
    TClaimKey otherMonth = yamada;
    otherMonth.SkNengetsu = 202406;
    ASSERT_TRUE(log.fAddErrLog(query, false, otherMonth, 5001, QStringLiteral("氏名"), false));

    QStringList lines;
    ASSERT_TRUE(log.WriteList(query, 202405, 7, -1, false, lines));
    // The order comes from the sort, not from logging: recipient 2 precedes recipient 1 because
    // ｱﾍﾞ sorts before ﾔﾏﾀﾞ, 5001 precedes 8001 although it was logged later, and form 2 comes
    // last. 8012 was logged without an item, so its text is the fixed message alone.
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("1\t202404\t2\t0000012345\t阿部 一郎\t5001\t開始年月日が設定されていません。\t131016"),
                         QStringLiteral("1\t202404\t1\t0000012345\t山田 花子\t5001\t事業所番号が設定されていません。\t131016"),
                         QStringLiteral("1\t202404\t1\t0000012345\t山田 花子\t8001\t性別の設定値が誤っています。\t131016"),
                         QStringLiteral("2\t202404\t3\t0000012345\t佐藤 次郎\t8012\t連続入所が３０日を超えています。\t131016"),
                     }));
    lines.clear();
    // A form of -1 means all forms; 2 leaves only the line of recipient 3.
    ASSERT_TRUE(log.WriteList(query, 202405, 7, 2, false, lines));
    EXPECT_EQ(lines.size(), 1);
    lines.clear();
    // An office without errors gives true, no lines and no message, unlike the failed read below.
    ASSERT_TRUE(log.WriteList(query, 202405, 8, -1, false, lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(messages.messages().empty());

    exec(QStringLiteral("drop table RECEIPT.利用者情報"));
    EXPECT_FALSE(log.WriteList(query, 202405, 7, -1, false, lines));
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("ORA-00942")));
}

// When the log cannot be read, both existence checks answer true, so a caller never takes a failed
// read for a claim without errors. The other methods return false.
TEST_P(ErrLog, ReadFailuresCountAsErrorsAndAreShown)
{
    TRiyosyaErrLog log(hoken);
    const TClaimKey claim = claimtest::sampleClaim();
    exec(QStringLiteral("drop table RECEIPT.利用者エラーログ"));
    claimtest::dropTable(database(), QStringLiteral("RECEIPT.利用者請求情報"));
    EXPECT_TRUE(log.fExistErrLog(query, claim, false));
    EXPECT_TRUE(log.fExistErrSeikyu(query, 202405, 7, false));
    QStringList lines{QStringLiteral("before")};
    EXPECT_FALSE(log.fGetErrLogList(query, claim, false, lines));
    // A failed read leaves the caller's list as it was.
    EXPECT_EQ(lines, QStringList{QStringLiteral("before")});
    EXPECT_FALSE(log.fDelErrLog(query, claim, false));
    EXPECT_FALSE(log.fAddErrLog(query, false, claim, 5001, QString(), false));
    // The counter goes up even though the insert failed, so after a failure the same object would
    // go on with branch 2.
    EXPECT_EQ(log.loggedCount(5001), 1);
    const QStringList texts = shownTexts();
    // One message for each of the five calls above, in call order: two existence checks, list,
    // delete, add. Texts 0, 3 and 4 below are thus the first read, the delete and the write.
    ASSERT_EQ(texts.size(), 5);
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains(QStringLiteral("ORA-00942"))) << text.toStdString();
        // This includes the office check: it also needs the claim headers, dropped here too, but
        // its message names the error log.
        EXPECT_TRUE(text.contains(QStringLiteral("利用者エラーログ"))) << text.toStdString();
    }
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("データの読み込み中")));
    EXPECT_TRUE(texts[3].startsWith(QStringLiteral("データの削除中")));
    EXPECT_TRUE(texts[4].startsWith(QStringLiteral("データの書き込み中")));
}

TEST_P(ErrLog, AddWithDeleteFirstIsAtomic)
{
    TRiyosyaErrLog seed(hoken);
    const TClaimKey claim = claimtest::sampleClaim();
    // Gives the delete something to lose: if the insert failed and the delete were kept, this row
    // would be gone.
    ASSERT_TRUE(seed.fAddErrLog(query, false, claim, 8001, QStringLiteral("性別"), false));
    const int failures = db::testing::expectAtomic(database(), [&] {
        database().startTransaction();
        // A new object for every run. Since failed inserts are counted too, a shared one would not
        // end with branch 1 as expected below.
        TRiyosyaErrLog log(hoken);
        const bool done = log.fAddErrLog(query, true, claim, 8012, QString(), false);
        // fAddErrLog leaves the transaction to its caller, so its result has to decide between
        // commit and rollback; ignoring a false here could keep the delete without the insert.
        if (done)
            database().commit();
        else
            database().rollback();
        return done;
    });
    // Two failures match the two statements of this call, the delete and the insert.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("8012|1||0000012345|131016|123************")});
}

INSTANTIATE_TEST_SUITE_P(Engines, ErrLog, db::testing::testEngines(), db::testing::engineTestName);

// The name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. The message is UTF-16, ready for QString::fromUtf16.
struct MessageCase {
    const char* name;
    int code;
    const char16_t* message;
};

class ErrMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrMessage, FixedTextOfTheCode)
{
    TRiyosyaErrLog log(claimtest::sampleHoken());
    // The old text has to be replaced even when the code is unknown or has no fixed text;
    // otherwise a caller that reuses its string would show the message of an earlier code.
    QString text = QStringLiteral("stale");
    log.pGetErrMessage(GetParam().code, text);
    EXPECT_EQ(text, QString::fromUtf16(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrMessage,
    ::testing::Values(MessageCase{"Unknown", 9999, u""}, MessageCase{"Missing", 5001, u"が設定されていません。"},
                      MessageCase{"FreeText", 5002, u""},
                      MessageCase{"Sequence", 6002, u"緊急時施設療養情報の順次番号に誤りがあります。"},
                      MessageCase{"Transitional", 8017, u"平成21年4月以降は経過的要介護を設定することができません。"},
                      MessageCase{"LastEntry", 4005, u"給付管理票情報の明細内容と様式が一致しません。"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace
