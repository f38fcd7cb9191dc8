// Reading a stored run's results back from the returned media file, setting all lines as
// debited and cancelling the results.

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/TransferResult.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "platform/os/IniFile.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/FaultInjector.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using namespace accounttransfer;
using namespace transfertest;
using ui::MessageAnswer;

// Takes a stored run through the whole round: written gives its media file, returned turns that
// into the bank's answer and import reads the answer back into the run. Media rows count from 1 in
// file order, while lineColumn lists the lines by SEQNO, so the expected codes often stand in the
// opposite order to those passed to returned.
class ResultImportTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    // The run's media file as written, from the stored run.
    QByteArray written()
    {
        os::IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini")));
        MediaOutputSettings settings;
        settings.Folder = folder.path();
        settings.FileName = QStringLiteral("KOFURI.TXT");
        // These two dates come back in the tests as 20200327, for a plain debit, and 20200410, for
        // a redebit.
        settings.FurikaeDate.SetDate(billingtest::ymd(2020, 3, 27));
        settings.SaiFurikaeDate.SetDate(billingtest::ymd(2020, 4, 10));
        settings.OutputUnit = QStringLiteral("1");
        settings.MeisaiOrder = 1;
        // The last message is printed with a failed output, as the reading below could only report
        // that the file does not open.
        EXPECT_TRUE(TransferMediaOutput(ini).Output(*run(), false, settings)) << lastMessage().toStdString();
        QFile file(QDir(folder.path()).filePath(QStringLiteral("KOFURI.TXT")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The file as the bank returns it: the codes at 112 of the data records (by media row),
    // the result counts and amounts in the trailer (by default those of the codes).
    static QByteArray returned(const QByteArray& sent, const std::map<int, char>& codes,
                               const std::optional<QByteArray>& results = std::nullopt)
    {
        // Splitting at LF leaves a CR, where there is one, at the end of its record, and join puts
        // the LF back, so the line ends come through unchanged. The header is element 0, which
        // lets the media row serve as the index.
        QList<QByteArray> records = sent.split('\n');
        for (const auto& [row, code] : codes)
            records[row][111] = code;
        // Has to follow the loop above, because the totals are added up from the codes just set.
        // Results passed in are taken as they are, which lets a trailer disagree with its records.
        const QByteArray totals = results ? *results : resultTotals(records);
        // Index 19 with 36 bytes covers positions 20 to 55. The totals have to be 36 bytes as
        // well, or the trailer would change its length.
        for (QByteArray& record : records)
            if (record.startsWith('8'))
                record.replace(19, 36, totals);
        return records.join('\n');
    }

    // The trailer's debited and failed counts and amounts for the data records' codes.
    static QByteArray resultTotals(const QList<QByteArray>& records)
    {
        qint64 counts[2] = {0, 0};
        qint64 amounts[2] = {0, 0};
        for (const QByteArray& record : records) {
            if (!record.startsWith('2'))
                continue;
            // Only 0 counts as debited. A blank or unknown code therefore enters the trailer as
            // failed, and the trailer then claims a failed record that the import does not accept
            // as one.
            const int failed = record[111] == '0' ? 0 : 1;
            ++counts[failed];
            amounts[failed] += record.mid(80, 10).toLongLong();
        }
        // 3500 yen with code 0 and 10000 yen with code 1 give 000001, 000000003500, 000001 and
        // 000000010000, joined to 36 characters.
        return QByteArray::number(counts[0]).rightJustified(6, '0') + QByteArray::number(amounts[0]).rightJustified(12, '0')
               + QByteArray::number(counts[1]).rightJustified(6, '0') + QByteArray::number(amounts[1]).rightJustified(12, '0');
    }

    // Clearing the messages first makes lastMessage speak of this import alone. The default single
    // Yes suits a file that raises only the last question before storing; a header difference or
    // results already set need a further answer. When there is no run to load the result is false,
    // just as for a refusal.
    bool import(const QByteArray& bytes, std::initializer_list<MessageAnswer> answers = {MessageAnswer::Yes})
    {
        host.messages().clear();
        host.messages().queueAnswers(answers);
        const auto loaded = tryRun();
        return loaded && TransferResultImport::ImportBytes(*loaded, bytes);
    }

    QString lastMessage()
    {
        return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
    }
};

TEST_P(ResultImportTest, AReturnedFileSetsEachLinesResultAndDebitDate)
{
    ASSERT_TRUE(import(returned(written(), {{1, '0'}, {2, '1'}})));
    EXPECT_EQ(lastMessage(), QStringLiteral("振替結果を取込みますがよろしいですか？"));
    // Lines in SEQNO order: 山田 (row 2), 鈴木 (row 1).
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"1", "0"}));
    // A column without a value shows as a dash: the line that failed gets no date.
    EXPECT_EQ(lineColumn(QStringLiteral("to_char(振替日, 'yyyymmdd')")), (QStringList{"-", "20200327"}));
    EXPECT_EQ(runColumn(QStringLiteral("振替結果状態")), QStringLiteral("2"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("4"));

    // Results set already: asked before reading again; No keeps them.
    host.messages().queueAnswer(MessageAnswer::No);
    // The bytes are empty, yet the message is the one about overwriting: that question comes
    // before the file is judged, and No ends the import.
    EXPECT_FALSE(TransferResultImport::ImportBytes(*run(), QByteArray()));
    EXPECT_EQ(lastMessage(), QStringLiteral("すでに振替結果が設定済みです。\r\n上書きしますか？"));
}

TEST_P(ResultImportTest, AHeaderDifferingInASmallKanaAsksAndYesImports)
{
    // Has to come before written, which puts the name into the header from position 15.
    setCreditor(kCreditor, QStringLiteral("委託者名"), QStringLiteral("ﾕｳｷｶｲｺﾞ"));
    const QByteArray sent = written();
    QByteArray back = returned(sent, {{1, '0'}, {2, '0'}});
    const QByteArray small = rtl::toCp932(QStringLiteral("ｭ")).bytes;
    // The header opens the file, so index 14 is its position 15. A half-width kana is one byte in
    // CP932, and the header keeps its length.
    back.replace(14, 1, small);
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(import(back, {MessageAnswer::No}));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Ｔｅｓｓｉｖａｎｅ上のデータと返却データ間に相違があります。")));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral(" 19100012345678ｭｳｷｶｲｺﾞ")));
    // No is the default answer to this question, so accepting a differing header takes a
    // deliberate Yes.
    EXPECT_EQ(host.messages().lastMessage().defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);

    // The first Yes accepts the difference, the second answers the usual question before the
    // import.
    EXPECT_TRUE(import(back, {MessageAnswer::Yes, MessageAnswer::Yes}));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("4"));
}

TEST_P(ResultImportTest, AFileAsSentOrWithOtherTotalsIsRefused)
{
    const QByteArray sent = written();
    const QString unset = QStringLiteral("選択された媒体データに振替結果件数／金額が未設定のため\r\n媒体入力を実行できません\r\n\r\n"
                                         "<未設定項目>\r\n  振替済件数、振替済金額、振替不能件数、振替不能金額");
    const QString differing = QStringLiteral("口座振替データと媒体データ間で、以下のいづれかの項目に\r\n相違があるため媒体入力を実行できません\r\n\r\n"
                                             "<相違項目>\r\n  合計件数、合計金額");
    // Even without codes to change, returned fills in the results. The file therefore gets past
    // the check for unset totals and reaches the one for count and total.
    QByteArray otherCount = returned(sent, {});
    // indexOf gives the LF before the trailer, so position p of the trailer lies p bytes after it:
    // 2 for the count, 8 for the total. The run has 2 records of 13500 yen together, against 3 and
    // 13501 here.
    otherCount.replace(otherCount.indexOf("\n8") + 2, 6, "000003");
    QByteArray otherTotal = returned(sent, {});
    otherTotal.replace(otherTotal.indexOf("\n8") + 8, 12, "000000013501");
    const struct {
        const char* name;
        QByteArray file;
        QString message;
    } cases[] = {{"as sent", sent, unset},
                 {"no trailer", sent.left(sent.indexOf("\n8") + 1), unset},
                 {"another count", otherCount, differing},
                 {"another total", otherTotal, differing}};
    const QStringList before = db::testing::databaseSnapshot(host.database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages().clear();
        // No answer is queued, as these files are turned down by a message and not by a question.
        EXPECT_FALSE(import(c.file, {}));
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
}

TEST_P(ResultImportTest, RecordsThatDoNotAddUpToTheTrailerAreRefused)
{
    // The trailer keeps the run's count and total, so that only the records tell.
    const QByteArray back = returned(written(), {{1, '0'}, {2, '1'}});
    const QList<QByteArray> records = back.split('\n');
    QList<QByteArray> split = records;
    // The tail is copied to a line of its own before the record is cut; the other way round, the
    // bytes from 60 on would be gone.
    split.insert(2, split[1].mid(60));
    split[1].truncate(60);
    QList<QByteArray> lost = records;
    lost.removeAt(2);
    QList<QByteArray> noCode = records;
    noCode[2].replace(111, 1, "\x82");
    QList<QByteArray> otherAmount = records;
    // Indexes 88 and 89 are the last two digits of the amount: 3500 becomes 3501, while the
    // trailer goes on holding 3500 as debited and 13500 in total.
    otherAmount[1].replace(88, 2, "01");
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {{"a data record split by a line end", split.join('\n')},
                 {"a data record lost", lost.join('\n')},
                 {"a data record without a result code", noCode.join('\n')},
                 {"an amount the trailer does not hold", otherAmount.join('\n')}};
    const QStringList before = db::testing::databaseSnapshot(host.database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With two Yes answers at hand, a refusal cannot come from a question left unanswered.
        EXPECT_FALSE(import(c.file, {MessageAnswer::Yes, MessageAnswer::Yes}));
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("媒体入力を実行できません"))) << lastMessage().toStdString();
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
    // Looks at the last case, whose records have their full length, so that the sums are what
    // refuses it.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("選択された媒体データのデータレコードがトレーラーレコードと合わないため\r\n")));
}

// Files that a bank's side or a hand edit could give: each is refused naming the line at
// fault, before the question, and nothing is stored; the well-formed file is then read.
TEST_P(ResultImportTest, AMalformedFileIsRefusedNamingItsLineAndStoresNothing)
{
    const QByteArray sent = written();
    // Row 1 is 鈴木's 3,500 yen, row 2 山田's 10,000 yen; the trailer is line 4.
    const QByteArray good = returned(sent, {{1, '0'}, {2, '1'}});
    QList<QByteArray> shortRecord = good.split('\n');
    // Index 100 lies between the amount and the code, so the code moves from position 112 to 111.
    // The message speaks of the 119 bytes only and not of the sums.
    shortRecord[2].remove(100, 1);
    const QString differing = QStringLiteral("選択された媒体データのデータレコードがトレーラーレコードと合わないため\r\n"
                                             "媒体入力を実行できません\r\n\r\n<相違項目>\r\n");
    // The trailer computed by returned takes X on the 3500 yen record as failed and says 2 failed
    // with 13500 yen, while the records have one accepted failure of 10000. The last two cases
    // pass their own results: 2 debited with 13500 yen where the records have 1 with 3500, and a
    // failed amount of 1000 for 10000.
    const struct {
        const char* name;
        QByteArray file;
        QString message;
    } cases[] = {
        {"a data record of 119 bytes", shortRecord.join('\n'),
         QStringLiteral("選択された媒体データの3行目の長さ（119バイト）が120バイトでないため\r\n媒体入力を実行できません")},
        {"a blank result code", returned(sent, {{1, '0'}, {2, ' '}}),
         differing + QStringLiteral("  3行目のデータレコード（振替結果コードがありません）\r\n"
                                    "  振替不能件数（4行目のトレーラーレコード 1、データレコード 0件）\r\n"
                                    "  振替不能金額（4行目のトレーラーレコード 10000、データレコード 0円）")},
        {"an unknown result code", returned(sent, {{1, 'X'}, {2, '1'}}),
         differing + QStringLiteral("  2行目のデータレコード（振替結果コード「X」はありません）\r\n"
                                    "  振替不能件数（4行目のトレーラーレコード 2、データレコード 1件）\r\n"
                                    "  振替不能金額（4行目のトレーラーレコード 13500、データレコード 10000円）")},
        {"the debited count of the trailer", returned(sent, {{1, '0'}, {2, '1'}}, QByteArray("000002000000013500000000000000000000")),
         differing + QStringLiteral("  振替済件数（4行目のトレーラーレコード 2、データレコード 1件）\r\n"
                                    "  振替済金額（4行目のトレーラーレコード 13500、データレコード 3500円）\r\n"
                                    "  振替不能件数（4行目のトレーラーレコード 0、データレコード 1件）\r\n"
                                    "  振替不能金額（4行目のトレーラーレコード 0、データレコード 10000円）")},
        {"the failed amount of the trailer", returned(sent, {{1, '0'}, {2, '1'}}, QByteArray("000001000000003500000001000000001000")),
         differing + QStringLiteral("  振替不能金額（4行目のトレーラーレコード 1000、データレコード 10000円）")},
    };
    const QStringList before = db::testing::databaseSnapshot(host.database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(import(c.file, {MessageAnswer::Yes, MessageAnswer::Yes}));
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
    // Reading the good file on the same run shows that the refusals before it left the run ready
    // to be read.
    ASSERT_TRUE(import(good)) << lastMessage().toStdString();
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"1", "0"}));
    EXPECT_EQ(runColumn(QStringLiteral("振替結果状態")), QStringLiteral("2"));
}

TEST_P(ResultImportTest, AFileWithoutLineEndsIsReadAndOneOfAnotherLengthIsRefused)
{
    QByteArray joined = returned(written(), {{1, '0'}, {2, '1'}});
    // CR LF goes first. Removing the single LF first would leave the CR bytes between the records.
    joined.replace("\r\n", "").replace('\n', "");
    ASSERT_EQ(joined.size() % kMediaRecordBytes, 0);
    const QStringList before = db::testing::databaseSnapshot(host.database());
    // One byte too few and two too many; neither length can be cut into whole records.
    for (const QByteArray& odd : {joined.chopped(1), joined + "  "}) {
        SCOPED_TRACE(odd.size());
        EXPECT_FALSE(import(odd, {}));
        EXPECT_EQ(lastMessage(), QStringLiteral("選択された媒体データは改行のないファイルですが、長さ（%1バイト）が120バイトの倍数でないため\r\n"
                                                "媒体入力を実行できません")
                                     .arg(odd.size()));
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
    ASSERT_TRUE(import(joined)) << lastMessage().toStdString();
    EXPECT_EQ(lastMessage(), QStringLiteral("振替結果を取込みますがよろしいですか？"));
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"1", "0"}));
    EXPECT_EQ(lineColumn(QStringLiteral("to_char(振替日, 'yyyymmdd')")), (QStringList{"-", "20200327"}));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("4"));
}

TEST_P(ResultImportTest, APostOfficeFileOfTheRedebitDateGivesTheRedebitDate)
{
    // The creditor and its lines are set for the post office before the file is written, since
    // format 2 is one of those whose header mark is read. The values for setLines bring their own
    // SQL quotes.
    setCreditor(kCreditor, QStringLiteral("出力形式"), QStringLiteral("2"));
    setLines(kCreditor, QStringLiteral("口座区分"), QStringLiteral("'2'"));
    setLines(kCreditor, QStringLiteral("通帳記号_口振"), QStringLiteral("'123'"));
    setLines(kCreditor, QStringLiteral("郵貯口座番号_口振"), QStringLiteral("'4567'"));
    QByteArray back = returned(written(), {{1, '0'}, {2, '0'}});
    // Index 107 is position 108 of the header. Checking for the 0 first makes sure that the next
    // line changes the mark and not some other field.
    ASSERT_EQ(back.mid(107, 1), "0");
    back[107] = '2';
    ASSERT_TRUE(import(back)) << lastMessage().toStdString();
    // Both lines were undated and debited, so both take the redebit date set in written.
    EXPECT_EQ(lineColumn(QStringLiteral("to_char(振替日, 'yyyymmdd')")), (QStringList{"20200410", "20200410"}));
}

TEST_P(ResultImportTest, AnAggregatedRecordSetsItsResultOnAllItsInvoices)
{
    addLine(kCreditor, QStringLiteral("1"), 3, 1500);
    // The added 1500 yen joins the 10000 yen of row 2 in one record of 11500. The results passed
    // in say 1 debited with 3500 and 1 failed with 11500, which make the total of 15000 written
    // next.
    QByteArray back = returned(written(), {{1, '0'}, {2, '3'}}, QByteArray("000001000000003500000001000000011500"));
    back.replace(back.indexOf("\n8") + 8, 12, "000000015000");
    ASSERT_TRUE(import(back)) << lastMessage().toStdString();
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"3", "0", "3"}));
}

TEST_P(ResultImportTest, ARunOfUnitZeroIsReadByPositionWithoutTheTrailerCheck)
{
    QList<QByteArray> records = returned(written(), {{1, '4'}, {2, '0'}}).split('\n');
    // Set after the file is written, so the file keeps the form it has for unit 1 and only the
    // reading changes.
    setRun(kCreditor, QStringLiteral("媒体出力単位"), QStringLiteral("'0'"));
    // The trailer adds up to the records but not to the run: a record and the total carry
    // 100 yen more than the run has.
    const auto addHundred = [](QByteArray& record, qsizetype at, qsizetype width) {
        // The value goes back at its old width with zeros in front, so the fields after it stay in
        // place: 0000003500 becomes 0000003600.
        const qint64 value = record.mid(at, width).toLongLong() + 100;
        record.replace(at, width, QByteArray::number(value).rightJustified(width, '0'));
    };
    addHundred(records[1], 80, 10);
    for (QByteArray& record : records)
        if (record.startsWith('8')) {
            // The total goes from 13500 to 13600 and the failed amount from 3500 to 3600, matching
            // the record. Index 43 is 19 + 6 + 12 + 6, where the failed amount starts.
            addHundred(record, 7, 12);
            addHundred(record, 43, 12);  // the record failed
        }
    ASSERT_TRUE(import(records.join('\n'))) << lastMessage().toStdString();
    // The lines load by kana: 鈴木 first, then 山田.
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"0", "4"}));

    // Read by position, a record split by a line end would shift the results onto other lines.
    QList<QByteArray> split = records;
    split.insert(2, split[1].mid(60));
    split[1].truncate(60);
    const QStringList before = db::testing::databaseSnapshot(host.database());
    EXPECT_FALSE(import(split.join('\n'), {MessageAnswer::Yes, MessageAnswer::Yes}));
    EXPECT_EQ(lastMessage(), QStringLiteral("選択された媒体データの2行目の長さ（60バイト）が120バイトでないため\r\n媒体入力を実行できません"));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);

    // A file of fewer records than lines, its trailer adding up to them, leaves no line
    // without a result either.
    QList<QByteArray> fewer = records;
    const QByteArray second = fewer.takeAt(2);
    for (QByteArray& record : fewer)
        if (record.startsWith('8')) {
            // The trailer is made to speak for the one record left: count 1, total 3600 and,
            // through its code 4, 1 failed with 3600. Lengths and sums then agree, and only the
            // comparison with the number of lines can refuse the file.
            record.replace(1, 6, "000001");
            record.replace(7, 12, QByteArray::number(fewer[1].mid(80, 10).toLongLong()).rightJustified(12, '0'));
            record.replace(19, 36, resultTotals(fewer));
        }
    // Makes sure that the element taken out was a data record and not the trailer.
    ASSERT_EQ(second.front(), '2');
    EXPECT_FALSE(import(fewer.join('\n'), {MessageAnswer::Yes, MessageAnswer::Yes}));
    EXPECT_EQ(lastMessage(), QStringLiteral("選択された媒体データのデータレコード（1件）が口座振替データの明細（2件）より少ないため\r\n"
                                            "媒体入力を実行できません"));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

TEST_P(ResultImportTest, AllLinesSetDebitedAndResultsCancelledAndReadAgain)
{
    const QByteArray sent = written();
    host.messages().queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(TransferResultImport::SetAllDebited(*run()));
    EXPECT_EQ(lastMessage(), QStringLiteral("全データを振替済みに設定しますがよろしいですか？"));
    EXPECT_EQ(lineColumn(QStringLiteral("to_char(振替日, 'yyyymmdd')")), (QStringList{"20200327", "20200327"}));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("4"));
    // Once results are set this is refused by a message; unlike the import, it does not offer to
    // overwrite them.
    EXPECT_FALSE(TransferResultImport::SetAllDebited(*run()));
    EXPECT_EQ(lastMessage(), QStringLiteral("すでに振替結果が設定済みのためこの処理を実行できません"));

    host.messages().queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(TransferResultImport::Cancel(*run()));
    EXPECT_EQ(lastMessage(), QStringLiteral("全データの振替結果を取消しますがよろしいですか？\r\n※振替結果コードは「0」に初期化されます"));
    EXPECT_EQ(lineColumn(QStringLiteral("振替日")), (QStringList{"-", "-"}));
    EXPECT_EQ(runColumn(QStringLiteral("振替結果状態")), QStringLiteral("1"));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("3"));

    // A single Yes is enough, because a cancelled run counts as having no results and the question
    // about overwriting does not come up.
    ASSERT_TRUE(import(returned(sent, {{1, '2'}, {2, '0'}})));
    EXPECT_EQ(lineColumn(QStringLiteral("振替結果コード")), (QStringList{"0", "2"}));
}

TEST_P(ResultImportTest, AFailureAtAnyStatementOfTheSaveLeavesTheTablesAsBefore)
{
    const QByteArray back = returned(written(), {{1, '0'}, {2, '1'}});
    // import queues its answer anew at each call, so the lambda can be run repeatedly. It returns
    // false both when the run cannot be loaded and when the save fails.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return import(back); });
    // Guards against a pass in which hardly a statement was made to fail.
    EXPECT_GT(failures, 2);
    host.messages().clear();
}

// Broken returned files of every kind the bank's side might give: cut off anywhere, records
// cut short, the trailer missing or repeated, bytes that are not CP932, data records added.
// Whether refused or read, the run's tables hold either what they held or the read results,
// and after every refusal exactly what they held.
TEST_P(ResultImportTest, BrokenFilesAreRefusedWithTheTablesAsTheyWere)
{
    const QByteArray back = returned(written(), {{1, '0'}, {2, '1'}});
    const QList<QByteArray> records = back.split('\n');
    std::vector<QByteArray> files;
    // Cut before the trailer: these must be refused.
    const qsizetype trailer = back.indexOf("\n8") + 1;
    // Counts the files cut before the trailer. They have to be the first in the vector, since the
    // loop at the end tells them by their index.
    std::size_t withoutTrailer = 0;
    // 37 shares no factor with 120, so the cuts fall at changing places in the records: at 37, 74
    // and 111 in the header, then at 148 in the record after it.
    for (qsizetype cut = 0; cut < trailer; cut += 37, ++withoutTrailer)
        files.push_back(back.left(cut));
    for (qsizetype cut = trailer; cut < back.size(); cut += 37)
        files.push_back(back.left(cut));
    for (qsizetype record = 0; record < records.size(); ++record) {
        QList<QByteArray> shortened = records;
        shortened[record].truncate(60);
        files.push_back(shortened.join('\n'));
        QList<QByteArray> without = records;
        without.removeAt(record);
        files.push_back(without.join('\n'));
        QList<QByteArray> repeated = records;
        repeated.insert(record, records[record]);
        files.push_back(repeated.join('\n'));
        QList<QByteArray> broken = records;
        // Three bytes for three keep the record's length. 0xFF cannot follow 0x81 in CP932, so the
        // text here does not decode.
        broken[record].replace(20, 3, "\x81\xFF\x80");
        files.push_back(broken.join('\n'));
    }
    // The two data records come once more behind the whole file, after its trailer.
    files.push_back(back + records[1] + "\n" + records[2]);
    for (std::size_t index = 0; index < files.size(); ++index) {
        SCOPED_TRACE(index);
        const QStringList before = db::testing::databaseSnapshot(host.database());
        // The import runs inside this outer transaction, so that a file that is read can be undone
        // and the next one meets the run without results again.
        host.database().startTransaction();
        const bool read = import(files[index], {MessageAnswer::Yes, MessageAnswer::Yes});
        if (index < withoutTrailer) {
            EXPECT_FALSE(read);
        }
        // Compared before the rollback, which would otherwise hide anything that a refused file
        // had left in the tables.
        if (!read) {
            EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
        }
        host.database().rollback();
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
}

// Runs each of the tests above once for every engine that testEngines gives.
INSTANTIATE_TEST_SUITE_P(Engines, ResultImportTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
