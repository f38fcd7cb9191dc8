/*
 * Builds media records of 120 bytes field by field, joins them into files and checks what
 * TransferResultFile reads from them: the header and trailer comparison, the sums of the data
 * records, the lengths and the cutting into records. Later tests put the result codes and debit
 * dates into ResultLine lists, by row number or by position. Many cases put one defect into an
 * otherwise matching file, so that the expected text shows that defect and what follows from it.
 * Positions given to ExpectedRecord count from 1, indexes into a QByteArray from 0: position 112
 * is index 111.
 */
#include "modules/billing/transfer/TransferResultFile.h"

#include "modules/billing/transfer/tests/ExpectedRecord.h"

#include <gtest/gtest.h>

namespace accounttransfer {
namespace {

using transfertest::ExpectedRecord;
using transfertest::x;

// The fields adjoin without a gap and end at 109 + 12 - 1 = 120, so a changed width has to be made
// up in the positions after it. The month-days 0527 and 0610 are those of kPostOfficeRun's two
// dates. Only the bank name and the mark at 108 vary, the two fields on which the header
// comparison is tried.
QByteArray postOfficeHeader(const QString& bankName, const QString& redebitMark)
{
    return ExpectedRecord()
        .at(1, "130")
        .blanks(4, 3)
        .at(7, "00004455")
        .at(15, x("ｼﾞｷﾞﾖｳﾇｼ", 40))
        .at(55, "0527")
        .at(59, "9900")
        .at(63, x(bankName, 15))
        .at(78, "000")
        .blanks(81, 17)
        .at(98, "000000")
        .at(104, "0610")
        .at(108, redebitMark)
        .blanks(109, 12)
        .bytes();
}

// The amount at 81 to 90 stays blank, which is enough for tests that look only at the result code
// or the trailer. Tests that add up amounts use debitRecord.
QByteArray dataRecord(const QString& code)
{
    return ExpectedRecord().at(1, "2").blanks(2, 110).at(112, code).blanks(113, 8).bytes();
}

// A data record of the amount (ten digits at 81) with its result code at 112.
QByteArray debitRecord(const QString& amount, const QString& code)
{
    return ExpectedRecord().at(1, "2").blanks(2, 79).at(81, amount).blanks(91, 21).at(112, code).blanks(113, 8).bytes();
}

// The count takes 2 to 7, the total 8 to 19 and the results 20 to 55, so the arguments have to
// come at their full 6, 12 and 36 characters. The results are four fields in a row: debited count
// (6) and amount (12), failed count (6) and amount (12).
QByteArray trailerRecord(const QString& count, const QString& total, const QString& results)
{
    return ExpectedRecord().at(1, "8").at(2, count).at(8, total).at(20, results).blanks(56, 65).bytes();
}

// Result fields as in a file just sent: all zero, which totalsSet takes as not set.
const QString kNoResults(36, u'0');
// One record of 1000 yen debited, one of 2000 yen failed.
const QString kResults = QStringLiteral("000001000000001000000001000000002000");

// The end goes after the last record too, so a file built here closes with a line end, from which
// parse must not make an empty record.
QByteArray lines(std::initializer_list<QByteArray> records, const char* end = "\r\n")
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record + end;
    return bytes;
}

// A run in format 2 with the debit date 27 May 2021 and the redebit date 10 June.
const ResultRun kPostOfficeRun{QStringLiteral("2"), QDate(2021, 5, 27), QDate(2021, 6, 10)};

// The second argument of headerMatches decides whether the mark at 108 is left out of the
// comparison. The run's header has 0 there and the returned one 2, with nothing else different, so
// true matches and false does not.
TEST(TransferResultFile, TheHeaderIsComparedWithTheRunsExceptForTheRedebitMark)
{
    const QByteArray runHeader = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), QStringLiteral("0"));
    const auto returned = TransferResultFile::parse(lines({postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "2")}));
    EXPECT_TRUE(returned.hasRedebitMark());
    EXPECT_TRUE(returned.headerMatches(runHeader, true));
    EXPECT_FALSE(returned.headerMatches(runHeader, false));

    // A header differing in a small kana is shown under the run's own, for the question.
    const QByteArray small = postOfficeHeader(QStringLiteral("ｭｳﾋﾞﾝｷｮｸ"), "0");
    // LF alone ends this header, unlike the one above. The redebit mark is the same in both
    // headers, which leaves the first kana of the bank name, at 63, as the only difference.
    const auto differing = TransferResultFile::parse(lines({small}, "\n"));
    EXPECT_FALSE(differing.headerMatches(runHeader, true));
    const QStringList question = differing.headerDifference(runHeader);
    // ASSERT ends the test when the list has another length, as the indexes below would otherwise
    // reach past its end.
    ASSERT_EQ(question.size(), 13);
    EXPECT_EQ(question[0], QStringLiteral("Ｔｅｓｓｉｖａｎｅ上のデータと返却データ間に相違があります。\r\n取り込み処理を続行しますか？"));
    // Both headers are shown decoded from CP932 behind one space, the run's above the file's, so
    // that the differing kana stand in the same column.
    EXPECT_EQ(question[8], u' ' + rtl::fromCp932(runHeader));
    EXPECT_EQ(question[9], u' ' + rtl::fromCp932(small));
    EXPECT_EQ(question[12], QStringLiteral(" ※ｶﾀｶﾅの大文字・小文字の相違（「ﾕ」と「ｭ」等）が原因となる場合があります"));

    // A header cut short never matches, and an empty file has none.
    EXPECT_FALSE(TransferResultFile::parse(runHeader.left(119)).headerMatches(runHeader, true));
    EXPECT_FALSE(TransferResultFile::parse(QByteArray()).headerMatches(runHeader, true));
    // 100 bytes end before position 108, so there is no mark to read and the answer has to be
    // false.
    EXPECT_FALSE(TransferResultFile::parse(runHeader.left(100)).hasRedebitMark());
}

// totalsSet and trailerMatches answer separate questions, and each case fixes both: whether the
// result fields are filled in, and whether count and total are the run's. A file as sent matches
// the run and still has no results.
TEST(TransferResultFile, TheTrailerMustCarryResultsAndTheRunsCountAndTotal)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    struct Case {
        const char* name;
        QByteArray file;
        bool totalsSet;
        bool trailerMatches;
    };
    // Cut at 30 bytes, the trailer keeps its whole count and total and the first 11 characters of
    // the results, 00000100000, which is enough to count as set. Cut at 10 bytes, it has 3 of the
    // total's 12 digits left and neither answer is true. Letters in the results count as not set,
    // like zeros, but leave count and total matching.
    const std::vector<Case> cases{
        {"as sent", lines({header, dataRecord("0"), trailerRecord("000002", "000000003000", kNoResults)}), false, true},
        {"returned", lines({header, dataRecord("0"), trailerRecord("000002", "000000003000", kResults)}), true, true},
        {"another count", lines({header, trailerRecord("000003", "000000003000", kResults)}), true, false},
        {"another total", lines({header, trailerRecord("000002", "000000003001", kResults)}), true, false},
        {"no trailer", lines({header, dataRecord("0")}), false, false},
        {"trailer cut short", lines({header, trailerRecord("000002", "000000003000", kResults).left(30)}), true, true},
        {"trailer cut before its total", lines({header, QByteArray("8000002000")}), false, false},
        {"letters in the results", lines({header, trailerRecord("000002", "000000003000", QString(36, u'A'))}), false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = TransferResultFile::parse(c.file);
        EXPECT_EQ(file.totalsSet(), c.totalsSet);
        // The arguments are the run's count and its total in yen, compared with 000002 and
        // 000000003000 in the trailer.
        EXPECT_EQ(file.trailerMatches(2, 3000), c.trailerMatches);
    }
    // Each bar stands for a break between two lines of the message; the double bar is the empty
    // line before the list of items.
    EXPECT_EQ(unsetTotalsWarning().join(u'|'),
              QStringLiteral("選択された媒体データに振替結果件数／金額が未設定のため|媒体入力を実行できません||<未設定項目>|"
                             "  振替済件数、振替済金額、振替不能件数、振替不能金額"));
    EXPECT_EQ(trailerDifferenceWarning().join(u'|'),
              QStringLiteral("口座振替データと媒体データ間で、以下のいづれかの項目に|相違があるため媒体入力を実行できません||"
                             "<相違項目>|  合計件数、合計金額"));
}

TEST(TransferResultFile, TheDataRecordsReadMustAddUpToTheTrailer)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    const QByteArray first = debitRecord("0000001000", "0");
    const QByteArray second = debitRecord("0000002000", "1");
    const QByteArray trailer = trailerRecord("000002", "000000003000", kResults);
    const QString head = QStringLiteral("選択された媒体データのデータレコードがトレーラーレコードと合わないため|媒体入力を実行できません||<相違項目>|");
    QByteArray noCode = second;
    // 0x82 is the first byte of a double-byte character in CP932, so by itself it is no code.
    noCode[111] = '\x82';
    QByteArray letters = second;
    // Index 85 is the sixth of the ten amount digits, so 0000002000 becomes 00000O2000 with a
    // letter O, and the record keeps its 120 bytes.
    letters.replace(85, 1, "O");
    struct Case {
        const char* name;
        QByteArray file;
        QString difference;
    };
    // An unreadable data record still counts as a record but gives neither amount nor result: with
    // the split one the trailer's count of 2 agrees, while the total is 1000 for 3000 and the
    // failed count 0 for 1. The tail of the split record does not begin with 2 and is named as no
    // data record. A record after the trailer is named and not counted, so the count is then 1.
    // Without a trailer only count and total are listed.
    const std::vector<Case> cases{
        {"adding up", lines({header, first, second, trailer, QByteArray(120, '9')}), QString()},
        {"a record lost", lines({header, first, trailer}),
         head + QStringLiteral("  合計件数（トレーラーレコード 2、データレコード 1件）|  合計金額（トレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（3行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（3行目のトレーラーレコード 2000、データレコード 0円）")},
        {"a record more", lines({header, first, second, first, trailer}),
         head + QStringLiteral("  合計件数（トレーラーレコード 2、データレコード 3件）|  合計金額（トレーラーレコード 3000、データレコード 4000円）|"
                               "  振替済件数（5行目のトレーラーレコード 1、データレコード 2件）|"
                               "  振替済金額（5行目のトレーラーレコード 1000、データレコード 2000円）")},
        {"another amount", lines({header, first, debitRecord("0000002001", "1"), trailer}),
         head + QStringLiteral("  合計金額（トレーラーレコード 3000、データレコード 3001円）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 2001円）")},
        {"a record split by a line end", lines({header, first, second.left(60), second.mid(60), trailer}),
         head + QStringLiteral("  3行目のデータレコード（引落金額または振替結果コードを読めません）|"
                               "  4行目のレコード（データレコードではありません）|"
                               "  合計金額（トレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（5行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（5行目のトレーラーレコード 2000、データレコード 0円）")},
        {"a second header", lines({header, header, first, second, trailer}),
         head + QStringLiteral("  2行目のレコード（データレコードではありません）")},
        {"a record after the trailer", lines({header, first, trailer, second}),
         head + QStringLiteral("  4行目のレコード（トレーラーレコードの後にあります）|"
                               "  合計件数（トレーラーレコード 2、データレコード 1件）|"
                               "  合計金額（トレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（3行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（3行目のトレーラーレコード 2000、データレコード 0円）")},
        {"no result code", lines({header, first, noCode, trailer}),
         head + QStringLiteral("  3行目のデータレコード（引落金額または振替結果コードを読めません）|"
                               "  合計金額（トレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 0円）")},
        {"a letter in the amount", lines({header, first, letters, trailer}),
         head + QStringLiteral("  3行目のデータレコード（引落金額または振替結果コードを読めません）|"
                               "  合計金額（トレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 0円）")},
        {"no trailer", lines({header, first, second}),
         head + QStringLiteral("  合計件数（トレーラーレコード なし、データレコード 2件）|  合計金額（トレーラーレコード なし、データレコード 3000円）")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list joins to an empty string, which is what the case that adds up expects.
        EXPECT_EQ(TransferResultFile::parse(c.file).recordsDifference(kPostOfficeRun.OutputFormat).join(u'|'), c.difference);
    }
}

// Which codes exist depends on the output format passed in, so a code can be readable and still be
// refused. Such a record keeps its part in count and total, unlike an unreadable one, and is
// missing only from the debited or failed sums.
TEST(TransferResultFile, ResultCodesMustBeTheFormatsAndAddUpByResultToTheTrailer)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    const QByteArray debited = debitRecord("0000001000", "0");
    const QByteArray failed = debitRecord("0000002000", "1");
    const QByteArray trailer = trailerRecord("000002", "000000003000", kResults);
    const QByteArray end(120, '9');
    const QString head = QStringLiteral("選択された媒体データのデータレコードがトレーラーレコードと合わないため|媒体入力を実行できません||<相違項目>|");
    // Changes only the 36 result characters. Count and total go on agreeing, so a difference must
    // come from the division into debited and failed.
    const auto withResults = [](const char* results) { return trailerRecord("000002", "000000003000", QString::fromLatin1(results)); };
    // The same E is an unknown code under format 2 and a failed debit under format 1, where one
    // failed record of 2000 yen then adds up. Results of 2 debited with 3000 yen disagree in all
    // four lines, since the failed fields are 0 as well. The count 00000A is reported as absent by
    // itself; the three other fields are still read and agree.
    const struct {
        const char* name;
        QString format;
        QByteArray file;
        QString difference;
    } cases[] = {
        {"adding up", "2", lines({header, debited, failed, trailer, end}), QString()},
        {"a blank code", "2", lines({header, debited, debitRecord("0000002000", " "), trailer, end}),
         head + QStringLiteral("  3行目のデータレコード（振替結果コードがありません）|"
                               "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 0円）")},
        {"an unknown code", "1", lines({header, debited, debitRecord("0000002000", "X"), trailer, end}),
         head + QStringLiteral("  3行目のデータレコード（振替結果コード「X」はありません）|"
                               "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 0円）")},
        // "E" is a code of the bank formats only.
        {"E from the post office", "2", lines({header, debited, debitRecord("0000002000", "E"), trailer, end}),
         head + QStringLiteral("  3行目のデータレコード（振替結果コード「E」はありません）|"
                               "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）|"
                               "  振替不能金額（4行目のトレーラーレコード 2000、データレコード 0円）")},
        {"E from a bank", "1", lines({header, debited, debitRecord("0000002000", "E"), trailer, end}), QString()},
        {"a failed record counted as debited", "2",
         lines({header, debited, failed, withResults("000002000000003000000000000000000000"), end}),
         head + QStringLiteral("  振替済件数（4行目のトレーラーレコード 2、データレコード 1件）|"
                               "  振替済金額（4行目のトレーラーレコード 3000、データレコード 1000円）|"
                               "  振替不能件数（4行目のトレーラーレコード 0、データレコード 1件）|"
                               "  振替不能金額（4行目のトレーラーレコード 0、データレコード 2000円）")},
        {"another debited amount", "2", lines({header, debited, failed, withResults("000001000000001001000001000000002000"), end}),
         head + QStringLiteral("  振替済金額（4行目のトレーラーレコード 1001、データレコード 1000円）")},
        {"letters in the failed count", "2",
         lines({header, debited, failed, withResults("00000100000000100000000A000000002000"), end}),
         head + QStringLiteral("  振替不能件数（4行目のトレーラーレコード なし、データレコード 1件）")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransferResultFile::parse(c.file).recordsDifference(c.format).join(u'|'), c.difference);
    }
}

// recordLengthError holds header, data, trailer and end record alike to 120 bytes. The data record
// cut to 112 still has its amount and code and is refused all the same, so it does not matter
// whether the needed fields are there.
TEST(TransferResultFile, ARecordOfAnotherLengthThan120IsRefusedNamingItsLine)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    const QByteArray debited = debitRecord("0000001000", "0");
    const QByteArray failed = debitRecord("0000002000", "1");
    const QByteArray trailer = trailerRecord("000002", "000000003000", kResults);
    const QByteArray end(120, '9');
    const QString refused = QStringLiteral("|媒体入力を実行できません");
    // Empty lines and the 0x1A byte are accepted after the last record, but an empty line between
    // data records is a record of 0 bytes, refused under its own line number, here 3. Line ends
    // are not part of the length: the record a byte short is reported as 119, not 121.
    const struct {
        const char* name;
        QByteArray file;
        QString error;
    } cases[] = {
        {"whole records", lines({header, debited, failed, trailer, end}), QString()},
        {"an end-of-file mark and empty lines after the trailer", lines({header, debited, failed, trailer, end, "", ""}) + '\x1A',
         QString()},
        {"a data record a byte short", lines({header, debited, failed.chopped(1), trailer, end}),
         QStringLiteral("選択された媒体データの3行目の長さ（119バイト）が120バイトでないため") + refused},
        {"a data record holding no more than its code", lines({header, debited.left(112), failed, trailer, end}),
         QStringLiteral("選択された媒体データの2行目の長さ（112バイト）が120バイトでないため") + refused},
        {"a short header", lines({header.left(110), debited, failed, trailer, end}),
         QStringLiteral("選択された媒体データの1行目の長さ（110バイト）が120バイトでないため") + refused},
        {"a short trailer", lines({header, debited, failed, trailer.left(55), end}),
         QStringLiteral("選択された媒体データの4行目の長さ（55バイト）が120バイトでないため") + refused},
        {"a short end record", lines({header, debited, failed, trailer, QByteArray("9")}),
         QStringLiteral("選択された媒体データの5行目の長さ（1バイト）が120バイトでないため") + refused},
        {"an empty line among the data", lines({header, debited, "", failed, trailer, end}),
         QStringLiteral("選択された媒体データの3行目の長さ（0バイト）が120バイトでないため") + refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransferResultFile::parse(c.file).recordLengthError().join(u'|'), c.error);
    }
}

// A stretch without line ends is cut at every 120 bytes, so five records in one piece of 600 bytes
// give the same list as five lines.
TEST(TransferResultFile, RecordsOf120BytesAreReadWithOrWithoutLineEnds)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    const QByteArray first = debitRecord("0000001000", "0");
    const QByteArray second = debitRecord("0000002000", "1");
    const QByteArray trailer = trailerRecord("000002", "000000003000", kResults);
    const QByteArray end(120, '9');
    const std::vector<QByteArray> records{header, first, second, trailer, end};
    const QByteArray joined = header + first + second + trailer + end;
    std::vector<QByteArray> marked = records;
    // The arguments build a QByteArray of the one byte 0x1A. Behind joined records the mark stays
    // a short record of its own, and the 601 bytes are not taken for a wrong length.
    marked.emplace_back(1, '\x1A');
    const struct {
        const char* name;
        QByteArray file;
        std::vector<QByteArray> records;
    } cases[] = {
        {"with line ends", lines({header, first, second, trailer, end}), records},
        {"without line ends", joined, records},
        {"without line ends and an end-of-file mark", joined + '\x1A', marked},
        {"a line end only after the last record", joined + "\r\n", records},
        {"two records on one line", lines({header, first + second, trailer + end}, "\n"), records},
        {"a record without line ends", header, {header}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = TransferResultFile::parse(c.file);
        EXPECT_TRUE(file.layoutError().isEmpty()) << file.layoutError().join(u'|').toStdString();
        EXPECT_EQ(file.records(), c.records);
    }
    // The later steps go by record index and have to work on a file without line ends too. Index 0
    // is the header, so resultCode(2) is that of the second data record.
    const auto file = TransferResultFile::parse(joined);
    EXPECT_TRUE(file.totalsSet());
    EXPECT_TRUE(file.trailerMatches(2, 3000));
    EXPECT_EQ(file.resultCode(2), QStringLiteral("1"));
    EXPECT_TRUE(file.recordsDifference(kPostOfficeRun.OutputFormat).isEmpty());
}

// layoutError tells whether the bytes can be cut into whole records. Without line ends the whole
// file is judged: three records are 360 bytes, so 359 and 361 are refused. With line ends the line
// at fault is named by its number.
TEST(TransferResultFile, ALengthThatIsNoMultipleOf120IsRefused)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    const QByteArray data = debitRecord("0000001000", "0");
    // Only the layout is asked here, so kResults, which speaks of two records, need not agree with
    // the count of 1.
    const QByteArray trailer = trailerRecord("000001", "000000001000", kResults);
    const QByteArray joined = header + data + trailer;
    const QString refused = QStringLiteral("|媒体入力を実行できません");
    const struct {
        const char* name;
        QByteArray file;
        QString error;
    } cases[] = {
        {"a byte short", joined.chopped(1), QStringLiteral("選択された媒体データは改行のないファイルですが、長さ（359バイト）が120バイトの倍数でないため") + refused},
        {"a byte more", joined + ' ', QStringLiteral("選択された媒体データは改行のないファイルですが、長さ（361バイト）が120バイトの倍数でないため") + refused},
        {"shorter than a record", header.left(100), QStringLiteral("選択された媒体データは改行のないファイルですが、長さ（100バイト）が120バイトの倍数でないため") + refused},
        {"a long line among lines", lines({header, data + data.left(60), trailer}),
         QStringLiteral("選択された媒体データの2行目の長さ（180バイト）が120バイトの倍数でないため") + refused},
        {"a line a byte too long", lines({header, data, trailer + ' '}, "\n"),
         QStringLiteral("選択された媒体データの3行目の長さ（121バイト）が120バイトの倍数でないため") + refused},
        // Short lines stay records of their own, which the header and trailer checks judge.
        {"short lines", lines({header.left(100), data.left(100)}), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransferResultFile::parse(c.file).layoutError().join(u'|'), c.error);
    }
}

// The header takes index 0, so a row number is also the index of its record. Several lines may
// share one row and then get the same code.
TEST(TransferResultFile, EveryLineOfAMediaRowTakesItsRecordsCode)
{
    const QByteArray header = postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0");
    // Cutting the third data record to 111 bytes takes away the code at 112. The file has seven
    // records, index 0 to 6, so row 7 asks for one beyond the last.
    const auto file = TransferResultFile::parse(
        lines({header, dataRecord("0"), dataRecord("1"), dataRecord("0").left(111), dataRecord("E"),
               trailerRecord("000004", "000000003000", kResults), QByteArray("9")}));
    const QDate earlier(2021, 5, 1);
    // From here on the name means this vector and hides the helper that joins records, so the file
    // has to be built before it.
    std::vector<ResultLine> lines{{1, "0", {}}, {2, "0", earlier}, {1, "0", {}}, {3, "9", earlier}, {4, "0", {}},
                                  {7, "3", earlier}, {std::nullopt, "0", {}}};
    // Code 0 sets the run's debit date, another code clears the date: row 2 comes with 1 May and
    // ends with code 1 and no date. A line without a row number stays as it is.
    applyResultsByRowNO(file, kPostOfficeRun, lines);
    // Rows 1 and 2 aggregated two invoices and one; row 3's record is too short to hold a
    // result and row 7 has no record: those keep what they had.
    const std::vector<ResultLine> expected{{1, "0", kPostOfficeRun.FurikaeDate}, {2, "1", {}},
                                           {1, "0", kPostOfficeRun.FurikaeDate}, {3, "9", earlier},
                                           {4, "E", {}}, {7, "3", earlier}, {std::nullopt, "0", {}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].KekkaCode, expected[i].KekkaCode);
        EXPECT_EQ(lines[i].FurikaeDate, expected[i].FurikaeDate);
    }
}

// Both data records have code 0, so the dates can differ only through the format and through the
// date a line had before.
TEST(TransferResultFile, APostOfficeFileOfTheRedebitDateDatesTheLinesNotYetDebited)
{
    const QByteArray records = lines({postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "2"), dataRecord("0"),
                                      dataRecord("0"), trailerRecord("000002", "000000003000", kResults)});
    const QDate earlier(2021, 5, 27);
    struct Case {
        QString format;
        QDate undated;
        QDate dated;
    };
    // Only the post-office formats read the mark; a dated line takes the debit date again.
    const std::vector<Case> cases{{"2", QDate(2021, 6, 10), QDate(2021, 5, 27)},
                                  {"5", QDate(2021, 6, 10), QDate(2021, 5, 27)},
                                  {"1", QDate(2021, 5, 27), QDate(2021, 5, 27)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        // The results are written into the vector, so each format needs a fresh pair: one line
        // without a date and one dated 20 May.
        std::vector<ResultLine> lines{{1, "0", {}}, {2, "0", QDate(2021, 5, 20)}};
        applyResultsByRowNO(TransferResultFile::parse(records), {c.format, earlier, QDate(2021, 6, 10)}, lines);
        EXPECT_EQ(lines[0].FurikaeDate, c.undated);
        EXPECT_EQ(lines[1].FurikaeDate, c.dated);
    }
}

// Without row numbers the first data record goes to the first line and the second to the second,
// so the order of the list decides which line gets which result. The third record, with code 2,
// finds no line and changes nothing.
TEST(TransferResultFile, ReadingByPositionSetsTheLinesInListOrder)
{
    const auto file = TransferResultFile::parse(
        lines({postOfficeHeader(QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ"), "0"), dataRecord("1"), dataRecord("0"), dataRecord("2"),
               trailerRecord("000003", "000000003000", kResults)}));
    std::vector<ResultLine> lines{{std::nullopt, "0", {}}, {std::nullopt, "0", {}}};
    applyResultsByOrder(file, kPostOfficeRun, lines);
    EXPECT_EQ(lines[0].KekkaCode, QStringLiteral("1"));
    EXPECT_FALSE(lines[0].FurikaeDate.isValid());
    EXPECT_EQ(lines[1].KekkaCode, QStringLiteral("0"));
    EXPECT_EQ(lines[1].FurikaeDate, kPostOfficeRun.FurikaeDate);
}

// resultCode gives no value when a record is too short to reach 112, when the byte there only
// begins a double-byte character, or when the index lies past the end. A half-width kana is a
// single byte in CP932 and is read as a code; whether the format has such a code is judged by
// recordsDifference.
TEST(TransferResultFile, ADataRecordWithoutASingleByteCodeMatchesNothing)
{
    QByteArray doubleByte = dataRecord("0");
    doubleByte[111] = '\x82';
    QByteArray kana = dataRecord("0");
    kana[111] = '\xB1';  // ｱ
    // Four records, index 0 to 3: the first and the last are a single byte long, and index 9 lies
    // outside.
    const auto file = TransferResultFile::parse(lines({QByteArray("1"), doubleByte, kana, QByteArray("2")}));
    EXPECT_FALSE(file.resultCode(1));
    EXPECT_EQ(file.resultCode(2), QStringLiteral("ｱ"));
    EXPECT_FALSE(file.resultCode(3));
    EXPECT_FALSE(file.resultCode(0));
    EXPECT_FALSE(file.resultCode(9));
    // Records end at LF and CR LF; the end-of-file byte is a record of its own.
    EXPECT_EQ(TransferResultFile::parse(QByteArray("1\r\n2\n8\r\n\x1A")).records(),
              (std::vector<QByteArray>{"1", "2", "8", "\x1A"}));
}

} // namespace
} // namespace accounttransfer
