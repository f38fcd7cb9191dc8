/*
 * Builds expected bank transfer records by hand and compares them with the bytes, errors and row
 * numbers the module produces. Fixture functions return a fresh creditor, run or recipient row; a
 * test alters a few fields, then calls makeMediaFile, or makeHeaderRecord and makeDataRecord when
 * one record is enough. Expected records count positions from 1 and fill 120 bytes, while checks
 * on written bytes use mid from 0, so position 51 is offset 50. The row tests keep a fixed order:
 * setOutPutRowNO numbers the lines, mergeByRowNO sums them by that number, and the merged rows go
 * to the file or the warning.
 */
#include "modules/billing/transfer/TransferMediaRecords.h"

#include "modules/billing/transfer/tests/ExpectedRecord.h"

#include <gtest/gtest.h>

namespace accounttransfer {
namespace {

using transfertest::ExpectedRecord;
using transfertest::x;

// The creditor of a bank in the standard layout.
MediaCreditor bankCreditor(const QString& format)
{
    // The codes are shorter than some of their fields on purpose: the eight-digit consignor code
    // is expected as 0012345678 and the six-digit account number as 0765432, so zero-filling is
    // exercised by each case that writes them.
    MediaCreditor creditor;
    creditor.OutputFormat = format;
    creditor.ItakusyaCD = QStringLiteral("12345678");
    creditor.ItakusyaName = QStringLiteral("ﾃｽｷﾞﾔﾏｶｲｺﾞ");
    creditor.BankCD = QStringLiteral("0001");
    creditor.SitenCD = QStringLiteral("123");
    creditor.YokinSyumoku = QStringLiteral("1");
    creditor.KozaNO = QStringLiteral("765432");
    return creditor;
}

// The dates are fixed so that the expected text is too: the transfer date is written as 0527. The
// second date, SaiFurikaeDate, stays null unless a case sets it, and then a layout with a field
// for it writes 0000.
MediaRun run(const QString& bankKana = QStringLiteral("ﾐｽﾞﾎ"), const QString& branchKana = QStringLiteral("ﾎﾝﾃﾝ"))
{
    return MediaRun{QDate(2021, 5, 27), QDate(), bankKana, branchKana};
}

// Amount and recipient are the only inputs because the tests vary these most; everything else is
// the same for each row. Two rows from here therefore share one account until a test changes
// KozaNum or YokinSyumoku.
MediaRow bankRow(const QString& id, qint64 amount)
{
    MediaRow row;
    row.KozaKbn = QStringLiteral("1");
    row.GinkoCD = QStringLiteral("0005");
    // Twelve bytes in CP932, so three blanks pad the field of fifteen. The small ｪ is expected
    // unchanged in the record: the rewriting of small kana that the holder name undergoes does not
    // apply to the bank name.
    row.GinkoKana = QStringLiteral("ﾐﾂﾋﾞｼﾕ-ｴﾌｼﾞｪ");
    row.SitenCD = QStringLiteral("001");
    row.SitenKana = QStringLiteral("ﾎﾝﾃﾝ");
    row.YokinSyumoku = QStringLiteral("1");
    row.KozaNum = QStringLiteral("1234567");
    row.KozaMeigi = QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ");
    row.KokyakuNum = QStringLiteral("987");
    row.HikiotosiKingaku = amount;
    // Ends up at position 91 of the data record. The default of 1 here and 0 in the post-office
    // row let the bank-association cases tell the two values apart.
    row.SinkiCode = 1;
    row.RiyosyaID = id;
    row.FullName = QStringLiteral("山田 太郎");
    return row;
}

// Counterpart of bankRow with KozaKbn 2. It leaves GinkoCD and GinkoKana unset, so the bank code
// 9900 and the bank name in the expected post-office records have to come from the layout and not
// from the row.
MediaRow postOfficeRow(const QString& id, qint64 amount)
{
    MediaRow row;
    row.KozaKbn = QStringLiteral("2");
    row.TucyoKigo = QStringLiteral("11230");
    row.YucyoKozaNum = QStringLiteral("4567");
    row.TucyoKigoKofuri = QStringLiteral("123");
    // Four digits for a field of seven: the records are expected to hold 0004567.
    row.YucyoKozaNumKofuri = QStringLiteral("4567");
    // A post-office line holds its transfer symbol and number in the bank fields as well.
    row.SitenCD = row.TucyoKigoKofuri;
    row.KozaNum = row.YucyoKozaNumKofuri;
    // Set although the expected records for this row in the Zengin, PostOffice2 and YuchoNet
    // layouts leave position 43 blank; the value shows that it is not simply copied through.
    row.YokinSyumoku = QStringLiteral("1");
    row.KozaMeigi = QStringLiteral("ｽｽﾞｷ ﾊﾅｺ");
    row.KokyakuNum = QStringLiteral("55");
    row.HikiotosiKingaku = amount;
    row.SinkiCode = 0;
    row.RiyosyaID = id;
    row.FullName = QStringLiteral("鈴木 花子");
    return row;
}

// Takes the number of data records and their total amount; header, trailer and end record are not
// counted. Two records of 7000 and 3500 give 000002 at position 2 and 000000010500 at position 8.
// The second and third pairs of count and amount are zero, and the 65 blanks from position 56
// close the record at 120. rightJustified pads but does not cut, so a number wider than its field
// would run into the next one.
QByteArray trailer(int count, qint64 total)
{
    return ExpectedRecord()
        .at(1, "8")
        .at(2, QString::number(count).rightJustified(6, u'0'))
        .at(8, QString::number(total).rightJustified(12, u'0'))
        .at(20, "000000")
        .at(26, "000000000000")
        .at(38, "000000")
        .at(44, "000000000000")
        .blanks(56, 65)
        .bytes();
}

// The record mark and 119 blanks, the same in each fixed-width layout tested here.
QByteArray endRecord()
{
    return ExpectedRecord().at(1, "9").blanks(2, 119).bytes();
}

// The last record gets its CR LF too, so the end-of-file mark stands alone after it. Tests that
// split a file at LF rely on this: they find one more piece than there are records.
QByteArray file(std::initializer_list<QByteArray> records, bool endOfFileMark = false)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record + "\r\n";
    if (endOfFileMark)
        bytes += '\x1A';
    return bytes;
}

// The tail of the bank-association data records from position 44.
ExpectedRecord& zenginTail(ExpectedRecord& record, const QString& number, const QString& holder, qint64 amount,
                           const QString& newCode, const QString& customer)
{
    // Works on the caller's record and returns it, so the caller must fill positions 1 to 43
    // itself. The widths add up from there: 7 for the number, 30 for the holder, 10 for the
    // amount, 1 for the new code, 20 for the customer number, 1 for the zero and 8 blanks end at
    // position 120. An amount of 7000 becomes 0000007000. The number and customer text must come
    // in at full width, because only the holder and the amount are padded here.
    return record.at(44, number)
        .at(51, x(holder, 30))
        .at(81, QString::number(amount).rightJustified(10, u'0'))
        .at(91, newCode)
        .at(92, customer)
        .at(112, "0")
        .blanks(113, 8);
}

// One complete input for makeMediaFile with the whole file it must return. The name is shown in
// the failure trace, as otherwise the loop over the cases would not tell which layout differed.
struct LayoutCase {
    const char* name;
    MediaCreditor creditor;
    MediaRun run;
    std::vector<MediaRow> rows;
    bool endOfFileMark;
    QByteArray expected;
};

// Each block states its records position by position instead of sharing a header builder, since
// the layouts differ in small ways inside the same fields. Reading a block from top to bottom
// gives the layout it checks.
std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;

    {  // "1": the bank-association standard, with the end-of-file mark.
        ExpectedRecord data;
        data.at(1, "2")
            .at(2, "0005")
            .at(6, x("ﾐﾂﾋﾞｼﾕ-ｴﾌｼﾞｪ", 15))
            .at(21, "001")
            .at(24, x("ﾎﾝﾃﾝ", 15))
            .blanks(39, 4)
            .at(43, "1");
        zenginTail(data, "1234567", "ﾔﾏﾀﾞ ﾀﾛｳ", 7000, "1", "00000000000000000987");
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1")
                                      .at(2, "91")
                                      .at(4, "0")
                                      .at(5, "0012345678")
                                      .at(15, x("ﾃｽｷﾞﾔﾏｶｲｺﾞ", 40))
                                      .at(55, "0527")
                                      .at(59, "0001")
                                      .at(63, x("ﾐｽﾞﾎ", 15))
                                      .at(78, "123")
                                      .at(81, x("ﾎﾝﾃﾝ", 15))
                                      .at(96, "1")
                                      .at(97, "0765432")
                                      .blanks(104, 17)
                                      .bytes();
        // The true appears twice and both must agree: the first asks makeMediaFile for the
        // end-of-file mark, the second puts it into the expected bytes.
        cases.push_back({"zengin", bankCreditor(mediaformat::Zengin), run(), {bankRow("1", 7000)}, true,
                         file({header, data.bytes(), trailer(1, 7000), endRecord()}, true)});
    }
    {  // "1" with Japan Post Bank as the creditor's bank: a bank and a post-office recipient.
        // The same format as the case before; only the bank code 9900 changes the header. Compared
        // with that case, position 2 holds 30 instead of 91, the branch name and deposit kind are
        // blank even though the creditor has a deposit kind of 1, and the account number 123456 is
        // filled with a leading blank instead of a zero.
        MediaCreditor creditor = bankCreditor(mediaformat::Zengin);
        creditor.BankCD = QStringLiteral("9900");
        creditor.SitenCD = QStringLiteral("019");
        creditor.KozaNO = QStringLiteral("123456");
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1")
                                      .at(2, "30")
                                      .at(4, "0")
                                      .at(5, "0012345678")
                                      .at(15, x("ﾃｽｷﾞﾔﾏｶｲｺﾞ", 40))
                                      .at(55, "0527")
                                      .at(59, "9900")
                                      .at(63, x("ﾕｳﾁﾖｷﾞﾝｺｳ", 15))
                                      .at(78, "019")
                                      .blanks(81, 15)
                                      .blanks(96, 1)
                                      .at(97, " 123456")
                                      .blanks(104, 17)
                                      .bytes();
        ExpectedRecord bank;
        bank.at(1, "2")
            .at(2, "0005")
            .at(6, x("ﾐﾂﾋﾞｼﾕ-ｴﾌｼﾞｪ", 15))
            .at(21, "001")
            .at(24, x("ﾎﾝﾃﾝ", 15))
            .blanks(39, 4)
            .at(43, "1");
        zenginTail(bank, "1234567", "ﾔﾏﾀﾞ ﾀﾛｳ", 7000, "1", "00000000000000000987");
        ExpectedRecord post;
        // A post-office recipient among bank recipients keeps the record shape, but the 19
        // positions from 24 and the deposit kind at 43 are blank. The symbol 123 takes the place
        // of the branch code.
        post.at(1, "2").at(2, "9900").at(6, x("ﾕｳﾁﾖｷﾞﾝｺｳ", 15)).at(21, "123").blanks(24, 19).blanks(43, 1);
        zenginTail(post, "0004567", "ｽｽﾞｷ ﾊﾅｺ", 3500, "0", "00000000000000000055");
        // The run has no branch name here, matching the blank field in the header. The trailer
        // covers both kinds of recipient together: two records, 7000 + 3500 = 10500.
        cases.push_back({"japanPostBank", creditor, run(QStringLiteral("ﾕｳﾁﾖｷﾞﾝｺｳ"), QString()),
                         {bankRow("1", 7000), postOfficeRow("2", 3500)}, false,
                         file({header, bank.bytes(), post.bytes(), trailer(2, 10500), endRecord()})});
    }
    {  // "6": the customer number after the consignor code's first five digits.
        ExpectedRecord data;
        data.at(1, "2")
            .at(2, "0005")
            .at(6, x("ﾐﾂﾋﾞｼﾕ-ｴﾌｼﾞｪ", 15))
            .at(21, "001")
            .at(24, x("ﾎﾝﾃﾝ", 15))
            .blanks(39, 4)
            .at(43, "1");
        // The adjacent literals join into one text of twenty digits: five of the consignor code,
        // twelve zeros and the customer number 987. The zeros fill whatever the customer number
        // leaves free.
        zenginTail(data, "1234567", "ﾔﾏﾀﾞ ﾀﾛｳ", 7000, "1", "12345" "000000000000" "987");
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1910")
                                      .at(5, "0012345678")
                                      .at(15, x("ﾃｽｷﾞﾔﾏｶｲｺﾞ", 40))
                                      .at(55, "0527")
                                      .at(59, "0001")
                                      .at(63, x("ﾐｽﾞﾎ", 15))
                                      .at(78, "123")
                                      .at(81, x("ﾎﾝﾃﾝ", 15))
                                      .at(96, "1")
                                      .at(97, "0765432")
                                      .blanks(104, 17)
                                      .bytes();
        cases.push_back({"factor", bankCreditor(mediaformat::ZenginFactor), run(), {bankRow("1", 7000)}, false,
                         file({header, data.bytes(), trailer(1, 7000), endRecord()})});
    }
    {  // "3" (払込ぴよ): names blank, the consignor code before the customer number, new code 2 as 1.
        MediaCreditor creditor = bankCreditor(mediaformat::ZenginPiyo);
        // Ten digits, so the code fills its header field without zeros and takes exactly half of
        // the twenty-digit customer field in the data records.
        creditor.ItakusyaCD = QStringLiteral("1234567890");
        MediaRow row = bankRow("1", 7000);
        row.KokyakuNum = QStringLiteral("55");
        row.SinkiCode = 2;
        // The second row covers the other side of both rules: new code 0 stays 0, and a customer
        // number of twenty digits has to be shortened, because only ten places remain behind the
        // consignor code.
        MediaRow old = bankRow("2", 1200);
        old.SinkiCode = 0;
        old.KokyakuNum = QStringLiteral("12345678901234567890");
        // Everything from position 59 is blank, so the bank, branch and account of the creditor
        // and the names in the run must not appear, although the fixtures supply them.
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1")
                                      .at(2, "91")
                                      .at(4, "1")
                                      .at(5, "1234567890")
                                      .at(15, x("ﾃｽｷﾞﾔﾏｶｲｺﾞ", 40))
                                      .at(55, "0527")
                                      .blanks(59, 62)
                                      .bytes();
        // The two data records differ only in amount, new code and customer number. The arguments
        // are written at full width by the caller: 10, 1 and 20 characters.
        auto piyo = [](const QString& amount, const QString& newCode, const QString& customer) {
            return ExpectedRecord()
                .at(1, "2")
                .at(2, "0005")
                .blanks(6, 15)
                .at(21, "001")
                .blanks(24, 19)
                .at(43, "1")
                .at(44, "1234567")
                .at(51, x("ﾔﾏﾀﾞ ﾀﾛｳ", 30))
                .at(81, amount)
                .at(91, newCode)
                .at(92, customer)
                .at(112, "0")
                .blanks(113, 8)
                .bytes();
        };
        cases.push_back({"piyo", creditor, run(), {row, old}, false,
                         file({header, piyo("0000007000", "1", "1234567890" "00000000" "55"),
                               piyo("0000001200", "0", "1234567890" "1234567890"), trailer(2, 8200), endRecord()})});
    }
    {  // "4": Japan Post Bank internet transmission.
        // This layout takes the creditor from its own post-office fields. The bankCreditor values
        // for consignor, bank, branch and account stay set, and the expected header shows none of
        // them.
        MediaCreditor creditor = bankCreditor(mediaformat::ZenginYucho);
        creditor.JigyonusiNO = QStringLiteral("4455");
        creditor.JigyonusiName = QStringLiteral("ｼﾞｷﾞﾖｳﾇｼ");
        // One digit short, so it is first filled to 01234 and then cut to characters 2 to 4.
        // Cutting the unfilled 1234 instead would give 234, not the expected 123.
        creditor.TucyoKigo = QStringLiteral("1234");
        creditor.ToriatukaiTenName = QStringLiteral("ﾆｲｶﾞﾀ");
        creditor.YucyoYokinSyumoku = QStringLiteral("2");
        // Eight digits for a field of seven: the header keeps the first seven, 1234567. A
        // recipient's account number that is too long is refused instead, as the refusal test
        // shows for the bank layout.
        creditor.YucyoKozaNO = QStringLiteral("12345678");
        MediaRow row = postOfficeRow("2", 3500);
        // Only this field changes, while KozaNum still holds 4567. The expected 0456789 therefore
        // proves that the record is written from YucyoKozaNumKofuri.
        row.YucyoKozaNumKofuri = QStringLiteral("456789");
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1910")
                                      .at(5, "0000004455")
                                      .at(15, x("ｼﾞｷﾞﾖｳﾇｼ", 40))
                                      .at(55, "0527")
                                      .at(59, "9900")
                                      .at(63, x("ﾕｳﾁﾖｷﾞﾝｺｳ", 15))
                                      .at(78, "123")  // characters 2 to 4 of 01234
                                      .at(81, x("ﾆｲｶﾞﾀ", 15))
                                      .at(96, "2")
                                      .at(97, "1234567")
                                      .blanks(104, 17)
                                      .bytes();
        ExpectedRecord data;
        data.at(1, "2")
            .at(2, "9900")
            .at(6, x("ﾕｳﾁﾖｷﾞﾝｺｳ", 15))
            .at(21, "123")
            .at(24, x("ﾕｳﾁﾖ", 15))
            .blanks(39, 4)
            .at(43, "1");
        zenginTail(data, "0456789", "ｽｽﾞｷ ﾊﾅｺ", 3500, "0", "00000000000000000055");
        cases.push_back({"yuchoTransmission", creditor, run(), {row}, false,
                         file({header, data.bytes(), trailer(1, 3500), endRecord()})});
    }
    // Builds the case for PostOffice2 or YuchoNet, whose records share their positions. They
    // differ in the bank name, in positions 39 to 42 of the data record and in the three
    // characters at position 4 of the header. The caller passes the re-debit date both as a date
    // and as the text expected for it, so that the conversion is checked and not repeated.
    auto postOfficeCase = [](const char* name, const QString& format, const QString& jc, const QDate& redebit,
                             const QString& redebitText) {
        MediaCreditor creditor = bankCreditor(format);
        creditor.JigyonusiNO = QStringLiteral("4455");
        creditor.JigyonusiName = QStringLiteral("ｼﾞｷﾞﾖｳﾇｼ");
        // Set for both formats, but the expected text is three blanks for PostOffice2 and " 07"
        // for YuchoNet: only the second writes the code.
        creditor.JCCode = QStringLiteral("7");
        const bool yucho = format == mediaformat::YuchoNet;
        const QString bankName = yucho ? QStringLiteral("ﾕｳﾁｮｷﾞﾝｺｳ") : QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ");
        const QByteArray header = ExpectedRecord()
                                      .at(1, "1")
                                      .at(2, "30")
                                      .at(4, jc)
                                      .at(7, "00004455")
                                      .at(15, x("ｼﾞｷﾞﾖｳﾇｼ", 40))
                                      .at(55, "0527")
                                      .at(59, "9900")
                                      .at(63, x(bankName, 15))
                                      .at(78, "000")
                                      .blanks(81, 17)
                                      .at(98, "000000")
                                      .at(104, redebitText)
                                      .at(108, "0")
                                      .blanks(109, 12)
                                      .bytes();
        // The new code at position 91 is 1 although postOfficeRow sets SinkiCode to 0. In the
        // bank-association layouts the same row gives 0.
        const QByteArray data = ExpectedRecord()
                                    .at(1, "2")
                                    .at(2, "9900")
                                    .at(6, x(bankName, 15))
                                    .at(21, "123")
                                    .blanks(24, 15)
                                    .at(39, yucho ? "  " : "00")
                                    .at(41, yucho ? "  " : "00")
                                    .blanks(43, 1)
                                    .at(44, "0004567")
                                    .at(51, x("ｽｽﾞｷ ﾊﾅｺ", 30))
                                    .at(81, "0000003500")
                                    .at(91, "1")
                                    .at(92, "00000000000000000055")
                                    .at(112, "0")
                                    .blanks(113, 8)
                                    .bytes();
        MediaRun postRun = run();
        // This date belongs to the run, not to the creditor or the row. A null date is written as
        // 0000 and 10 June as 0610, at position 104 of the header.
        postRun.SaiFurikaeDate = redebit;
        return LayoutCase{name, creditor, postRun, {postOfficeRow("2", 3500)}, false,
                          file({header, data, trailer(1, 3500), endRecord()})};
    };
    cases.push_back(postOfficeCase("postOfficeWithoutRedebitDate", mediaformat::PostOffice2, "   ", QDate(), "0000"));
    cases.push_back(postOfficeCase("yuchoWithJcCode", mediaformat::YuchoNet, " 07", QDate(2021, 6, 10), "0610"));
    return cases;
}

TEST(TransferMediaFile, EveryLayoutWritesTheBankRecordsByteForByte)
{
    // A failed ASSERT leaves the whole test, so a layout that is refused hides the ones after it;
    // a mere difference in bytes is recorded by EXPECT and the loop goes on.
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        const MediaText written = makeMediaFile(c.creditor, c.run, c.rows, c.endOfFileMark);
        ASSERT_TRUE(written.ok()) << written.Error.toStdString();
        EXPECT_EQ(written.Bytes, c.expected);
        // The whole files were compared above. This second pass splits them at LF so that a
        // failure names the record that differs. It stops at the shorter list, which keeps the
        // index valid when a record is missing; the difference in length has already been reported
        // by then.
        if (written.Bytes != c.expected) {
            const QList<QByteArray> got = written.Bytes.split('\n');
            const QList<QByteArray> want = c.expected.split('\n');
            for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
                EXPECT_EQ(got[i], want[i]) << "record " << i;
        }
    }
}

TEST(TransferMediaFile, NamesAreCutInBytesWithoutSplittingACharacter)
{
    MediaCreditor creditor = bankCreditor(mediaformat::Zengin);
    // One byte and twenty double-byte characters: 41 bytes, cut to 39 and a blank.
    creditor.ItakusyaName = QStringLiteral("A") + QString(20, QChar(0x4ECB));
    // The amount plays no part here. Header and data record are made separately because the
    // consignor name and the holder are cut in different records, to 40 and to 30 bytes.
    MediaRow row = bankRow("1", 100);
    row.KozaMeigi = QStringLiteral("ﾀﾅｶ ｲﾁﾛｳﾀﾛｳｼﾞﾛｳｻﾌﾞﾛｳｼﾛｳｺﾞﾛｳﾛｸﾛｳ");  // 35 bytes
    const MediaText header = makeHeaderRecord(creditor, run());
    ASSERT_TRUE(header.ok()) << header.Error.toStdString();
    ASSERT_EQ(header.Bytes.size(), kMediaRecordBytes);
    // A plain cut at byte 40 would keep the first half of the twentieth character. It is dropped
    // whole: 1 + 19 × 2 = 39 bytes, and a blank restores the width so that the date still starts
    // at offset 54.
    EXPECT_EQ(header.Bytes.mid(14, 40), rtl::toCp932(QStringLiteral("A") + QString(19, QChar(0x4ECB)) + u' ').bytes);
    EXPECT_EQ(header.Bytes.mid(54, 4), "0527");
    const MediaText data = makeDataRecord(creditor, run(), row);
    ASSERT_TRUE(data.ok());
    // In CP932 a half-width kana and its voicing mark take one byte each, so a cut at byte 30
    // cannot split a character here. The name loses its closing ｳ and fills the field with no
    // blank.
    EXPECT_EQ(data.Bytes.mid(50, 30), rtl::toCp932(QStringLiteral("ﾀﾅｶ ｲﾁﾛｳﾀﾛｳｼﾞﾛｳｻﾌﾞﾛｳｼﾛｳｺﾞﾛｳﾛｸﾛ")).bytes);
}

TEST(TransferMediaFile, AHolderInFullWidthIsWrittenInHalfWidthInEveryLayout)
{
    // The postOffice flag chooses the matching row fixture; the creditor can stay a bank creditor
    // because only the data record is made.
    const struct {
        const char* name;
        QString format;
        bool postOffice;
    } layouts[] = {{"zengin", mediaformat::Zengin, false},         {"factor", mediaformat::ZenginFactor, false},
                   {"piyo", mediaformat::ZenginPiyo, false},       {"post office", mediaformat::PostOffice2, true},
                   {"yucho transmission", mediaformat::YuchoNet, true}};
    // The first text is the name as held, the second the name as it must stand in the record
    // before padding. The table covers conversion to half width, full-size kana, capital letters
    // and the removal of blanks at both ends, and names already in the right form that must come
    // through unchanged.
    const struct {
        QString held;
        QString written;
    } names[] = {{QStringLiteral("ヤマダ　タロウ"), QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ")},
                 // Small kana are written full-size and the long vowel mark as the hyphen.
                 {QStringLiteral("パーク　ヴィラ"), QStringLiteral("ﾊﾟ-ｸ ｳﾞｲﾗ")},
                 {QStringLiteral("ＡＢＣ　ｶﾞｯｺｳ１２３"), QStringLiteral("ABC ｶﾞﾂｺｳ123")},
                 {QStringLiteral("　キョウコ　"), QStringLiteral("ｷﾖｳｺ")},
                 {QStringLiteral("ｧｨｩｪｫｬｭｮｯ"), QStringLiteral("ｱｲｳｴｵﾔﾕﾖﾂ")},
                 {QStringLiteral("ｶ)ﾔﾏﾀﾞｼﾖｳｼﾞ"), QStringLiteral("ｶ)ﾔﾏﾀﾞｼﾖｳｼﾞ")},
                 {QStringLiteral("Yamada Taro"), QStringLiteral("YAMADA TARO")},
                 {QStringLiteral("ｦﾝ ﾊﾟﾋﾟ (ｶﾌﾞ) -./\\, ｢ﾃｽﾄ｣"), QStringLiteral("ｦﾝ ﾊﾟﾋﾟ (ｶﾌﾞ) -./\\, ｢ﾃｽﾄ｣")},
                 {QStringLiteral("ｶﾞｲｺｸ ¥"), QStringLiteral("ｶﾞｲｺｸ ¥")},
                 // Fifteen voiced kana are thirty bytes: the name still fills the field exactly.
                 {QString(15, QChar(0x30AC)), QStringLiteral("ｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞ")}};
    for (const auto& layout : layouts) {
        for (const auto& name : names) {
            SCOPED_TRACE(std::string(layout.name) + " " + name.held.toStdString());
            MediaRow row = layout.postOffice ? postOfficeRow("2", 3500) : bankRow("1", 7000);
            // The holder is replaced after the row is built, so each layout sees each name and
            // nothing else varies. The record size is checked as well, because a name converted to
            // a wrong length would move every field behind it.
            row.KozaMeigi = name.held;
            const MediaText data = makeDataRecord(bankCreditor(layout.format), run(), row);
            ASSERT_TRUE(data.ok()) << data.Error.toStdString();
            ASSERT_EQ(data.Bytes.size(), kMediaRecordBytes);
            // The expected name is padded before it is encoded; the comparison therefore covers
            // the blanks behind the name as well as the name.
            EXPECT_EQ(data.Bytes.mid(50, 30), rtl::toCp932(x(name.written, 30)).bytes);
        }
    }
}

TEST(TransferMediaFile, AHolderWithACharacterWithoutAHalfWidthFormRefusesTheFileNamingTheRecipient)
{
    // Hiragana, kanji, full-width brackets and ヰ are each refused. Full-width letters, digits and
    // blanks are converted, as the previous test shows, so being full-width is not in itself a
    // reason for refusal.
    for (const QString& held : {QStringLiteral("やまだ　たろう"), QStringLiteral("髙橋　ハナコ"), QStringLiteral("ヤマダ（タロウ）"),
                                QStringLiteral("ヰセキ")}) {
        SCOPED_TRACE(held.toStdString());
        MediaRow row = bankRow("1", 7000);
        row.KozaMeigi = held;
        // The file has one row, yet the message must say 2: the line number comes from OutPutRowNO
        // and not from the position in the list.
        row.OutPutRowNO = 2;
        const MediaText written = makeMediaFile(bankCreditor(mediaformat::Zengin), run(), {row}, true);
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.Bytes.isEmpty());
        // The message quotes the name as it was held, before any conversion, so that the user can
        // find it in the data. The caller gets either an error or bytes, never a partly written
        // file.
        EXPECT_EQ(written.Error, QStringLiteral("媒体ファイルを作成できません。\r\n\r\n【対象】      データレコード 2行目（1 山田 太郎）\r\n"
                                                "【項目】      口座名義人\r\n【内容】      「") + held
                                     + QStringLiteral("」\r\n【理由】      半角にできない文字が含まれています"));
    }
}

TEST(TransferMediaFile, AHolderWithACharacterTheBanksDoNotReadRefusesTheFileNamingTheRecipient)
{
    // These characters are refused although a single byte could hold each of them. The second text
    // is how the message describes the character: by a word for line breaks and tabs, by its
    // hexadecimal code for another control character, otherwise in quotes. CR LF is reported as
    // one line break, like a lone LF.
    const struct {
        QString held;
        QString character;
    } names[] = {{QStringLiteral("ﾔﾏﾀﾞ\nﾀﾛｳ"), QStringLiteral("改行")},
                 {QStringLiteral("ﾔﾏﾀﾞ\r\nﾀﾛｳ"), QStringLiteral("改行")},
                 {QStringLiteral("ﾔﾏﾀﾞ\tﾀﾛｳ"), QStringLiteral("タブ")},
                 {QStringLiteral("ﾔﾏﾀﾞ\x1bﾀﾛｳ"), QStringLiteral("制御文字 1B")},
                 {QStringLiteral("ﾔﾏﾀﾞ･ﾀﾛｳ"), QStringLiteral("「･」")},
                 {QStringLiteral("ﾔﾏﾀﾞ&ﾀﾛｳ"), QStringLiteral("「&」")},
                 {QStringLiteral("ﾔﾏﾀﾞ#1"), QStringLiteral("「#」")},
                 {QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ｡"), QStringLiteral("「｡」")},
                 {QStringLiteral("ﾔﾏﾀﾞ_ﾀﾛｳ"), QStringLiteral("「_」")}};
    const struct {
        const char* name;
        QString format;
        bool postOffice;
    } layouts[] = {{"zengin", mediaformat::Zengin, false},
                   {"piyo", mediaformat::ZenginPiyo, false},
                   {"post office", mediaformat::PostOffice2, true},
                   {"yucho transmission", mediaformat::YuchoNet, true}};
    for (const auto& layout : layouts) {
        for (const auto& name : names) {
            SCOPED_TRACE(std::string(layout.name) + " " + name.held.toStdString());
            MediaRow row = layout.postOffice ? postOfficeRow("2", 3500) : bankRow("1", 7000);
            row.KozaMeigi = name.held;
            row.OutPutRowNO = 2;
            const MediaText written = makeMediaFile(bankCreditor(layout.format), run(), {row}, true);
            EXPECT_FALSE(written.ok());
            EXPECT_TRUE(written.Bytes.isEmpty());
            // The four values go into one call of arg, which replaces the markers in a single
            // pass. With chained calls, a percent sign and digit inside a name would be taken for
            // a further marker.
            EXPECT_EQ(written.Error, QStringLiteral("媒体ファイルを作成できません。\r\n\r\n【対象】      データレコード 2行目（%1 %2）\r\n"
                                                    "【項目】      口座名義人\r\n【内容】      「%3」\r\n"
                                                    "【理由】      銀行に渡せない文字（%4）が含まれています")
                                         .arg(row.RiyosyaID, row.FullName, name.held, name.character));
        }
    }
}

// A creditor and a row of which one holds the value that does not fit, and the label by which the
// message must name that field.
struct Refusal {
    const char* name;
    MediaCreditor creditor;
    MediaRow row;
    const char* field;
};

TEST(TransferMediaFile, AValueThatDoesNotFitItsFieldRefusesTheFileNamingLineAndField)
{
    // The starting point for the changed creditors. Each case alters one value of an otherwise
    // valid input, so the refusal can only come from that value.
    const MediaCreditor good = bankCreditor(mediaformat::Zengin);
    std::vector<Refusal> cases;
    // Copies before changing, so good stays valid for the cases after it. The changes are passed
    // as lambdas, which keeps the altered field visible next to the name of the case.
    auto creditorWith = [&](auto change) {
        MediaCreditor creditor = good;
        change(creditor);
        return creditor;
    };
    auto rowWith = [&](auto change) {
        MediaRow row = bankRow("1", 7000);
        change(row);
        return row;
    };
    // A bank code that is too short is refused and not filled with zeros, unlike an account or
    // consignor number.
    cases.push_back({"bank code of three", good, rowWith([](MediaRow& r) { r.GinkoCD = QStringLiteral("005"); }),
                     "銀行コード"});
    cases.push_back({"branch code of four", good, rowWith([](MediaRow& r) { r.SitenCD = QStringLiteral("0011"); }),
                     "支店コード"});
    cases.push_back({"account number of eight", good,
                     rowWith([](MediaRow& r) { r.KozaNum = QStringLiteral("12345678"); }), "口座番号"});
    cases.push_back({"letters in the customer number", good,
                     rowWith([](MediaRow& r) { r.KokyakuNum = QStringLiteral("A-12"); }), "顧客番号"});
    // The field has ten places. Eleven digits must not be cut, since a shortened amount would
    // still be a valid number and debit the wrong sum.
    cases.push_back({"an amount of eleven digits", good, rowWith([](MediaRow& r) { r.HikiotosiKingaku = 12345678901; }),
                     "引落金額"});
    cases.push_back({"a holder CP932 cannot hold", good,
                     rowWith([](MediaRow& r) { r.KozaMeigi = QStringLiteral("ﾔﾏﾀﾞ 한"); }), "口座名義人"});
    // Ten digits is the full width of the field; the layout case with eight digits shows that a
    // shorter code is zero-filled.
    cases.push_back({"consignor code of eleven",
                     creditorWith([](MediaCreditor& c) { c.ItakusyaCD = QStringLiteral("12345678901"); }),
                     bankRow("1", 7000), "委託者コード"});
    cases.push_back({"creditor deposit kind of two",
                     creditorWith([](MediaCreditor& c) { c.YokinSyumoku = QStringLiteral("12"); }), bankRow("1", 7000),
                     "預金種目"});
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaText written = makeMediaFile(c.creditor, run(), {c.row}, true);
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.Bytes.isEmpty());
        // The message is checked only for its opening and its field label, because these cases
        // give different reasons for the refusal. The full wording is compared in the holder tests
        // above.
        EXPECT_TRUE(written.Error.startsWith(QStringLiteral("媒体ファイルを作成できません。"))) << written.Error.toStdString();
        EXPECT_TRUE(written.Error.contains(QStringLiteral("【項目】      ") + QString::fromUtf8(c.field)))
            << written.Error.toStdString();
    }
    // A data record names its line: row number, recipient and name.
    MediaRow row = rowWith([](MediaRow& r) { r.GinkoCD = QStringLiteral("5"); });
    row.OutPutRowNO = 3;
    // Called without makeMediaFile to show that the record function itself puts the row into the
    // message: row number, recipient ID and full name.
    EXPECT_TRUE(makeDataRecord(good, run(), row).Error.contains(QStringLiteral("データレコード 3行目（1 山田 太郎）")));
}

TEST(TransferMediaFile, APostOfficeAccountNumberStoredWithBlanksIsWrittenAsItsDigits)
{
    // A blank kept around the stored number would stand in a numeric field; its digits are
    // written, zero-filled, in both post-office layouts.
    for (const QString& format : {mediaformat::PostOffice2, mediaformat::YuchoNet}) {
        SCOPED_TRACE(format.toStdString());
        MediaRow row = postOfficeRow("2", 3500);
        // The blanks are uneven on purpose, one before and two behind. Seven characters in all, so
        // the text would fit the field as it stands and no check of the length alone would notice
        // it.
        row.YucyoKozaNumKofuri = QStringLiteral(" 4567  ");
        const MediaText written = makeDataRecord(bankCreditor(format), run(), row);
        ASSERT_TRUE(written.ok()) << written.Error.toStdString();
        EXPECT_EQ(written.Bytes.mid(43, 7), QByteArray("0004567"));
    }
}

TEST(TransferMediaFile, AFormatWithoutAHeaderIsRefused)
{
    // Bank code 9900 is accepted with the Zengin format, as its layout case shows, so it is the
    // combination with ZenginFactor that is refused. The second call uses a format code for which
    // no file can be made.
    MediaCreditor factor = bankCreditor(mediaformat::ZenginFactor);
    factor.BankCD = QStringLiteral("9900");
    EXPECT_FALSE(makeMediaFile(factor, run(), {bankRow("1", 100)}, false).ok());
    EXPECT_FALSE(makeMediaFile(bankCreditor(QStringLiteral("7")), run(), {bankRow("1", 100)}, false).ok());
    MediaRun undated = run();
    // A null transfer date cannot fill the four digits at position 55, and the error has to name
    // the date.
    undated.FurikaeDate = QDate();
    const MediaText header = makeHeaderRecord(bankCreditor(mediaformat::Zengin), undated);
    EXPECT_TRUE(header.Error.contains(QStringLiteral("振替日")));
}

// Lines of one fixture: 1 and 3 are one recipient's invoices from one account, 4 another
// recipient's invoice from the same account (its number written without the leading zeros),
// 2 a recipient of another account.
std::vector<MediaRow> aggregationLines()
{
    std::vector<MediaRow> lines{bankRow("1", 3000), bankRow("2", 2000), bankRow("1", 4000), bankRow("3", 1000)};
    lines[1].KozaNum = QStringLiteral("7654321");
    lines[0].KozaNum = QStringLiteral("0001234");
    lines[2].KozaNum = QStringLiteral("1234");
    lines[3].KozaNum = QStringLiteral("001234");
    return lines;
}

TEST(TransferMediaRows, LinesAreAggregatedIntoMediaRowsByOutputUnit)
{
    // For one output unit: the row number expected on each line in input order, and the amounts
    // expected after merging.
    struct Case {
        QString unit;
        std::vector<int> rowNumbers;
        std::vector<qint64> amounts;
    };
    const std::vector<Case> cases{{mediaunit::PerRecipient, {1, 2, 1, 3}, {7000, 2000, 1000}},
                                  {mediaunit::PerAccount, {1, 2, 1, 1}, {8000, 2000}},
                                  {mediaunit::None, {1, 2, 3, 4}, {3000, 2000, 4000, 1000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        std::vector<MediaRow> lines = aggregationLines();
        // Must run before mergeByRowNO, which has no other key to go by: lines with the same
        // OutPutRowNO become one row and their amounts are added.
        setOutPutRowNO(lines, c.unit, mediaformat::Zengin);
        std::vector<int> numbers;
        // A line left without a number would show as 0, which none of the expected lists contains.
        for (const MediaRow& line : lines)
            numbers.push_back(line.OutPutRowNO.value_or(0));
        EXPECT_EQ(numbers, c.rowNumbers);
        const std::vector<MediaRow> merged = mergeByRowNO(lines);
        std::vector<qint64> amounts;
        for (const MediaRow& row : merged)
            amounts.push_back(row.HikiotosiKingaku);
        EXPECT_EQ(amounts, c.amounts);
        const MediaText written = makeMediaFile(bankCreditor(mediaformat::Zengin), run(), merged, false);
        ASSERT_TRUE(written.ok());
        const QList<QByteArray> records = written.Bytes.split('\n');
        ASSERT_EQ(records.size(), static_cast<qsizetype>(merged.size()) + 4);  // header, trailer, end, after the last CR LF
        // Index 0 is the header, so the trailer follows the data records at size + 1. The split
        // took the LF but left the CR. The count falls as lines are merged, from 4 to 3 or 2,
        // while the total stays 10000.
        EXPECT_EQ(records[merged.size() + 1], trailer(static_cast<int>(merged.size()), 10000) + "\r");
    }
}

TEST(TransferMediaRows, PostOfficeAccountsAreTheSameBySymbolAndZeroFilledNumber)
{
    // Three different recipients, so only the unit PerAccount can join any of them. The first two
    // hold the same number with and without leading zeros and share row 1; the third has the same
    // number under the symbol 124 and gets row 2.
    std::vector<MediaRow> lines{postOfficeRow("1", 100), postOfficeRow("2", 200), postOfficeRow("3", 300)};
    lines[1].YucyoKozaNumKofuri = QStringLiteral("0004567");
    lines[2].TucyoKigoKofuri = QStringLiteral("124");
    setOutPutRowNO(lines, mediaunit::PerAccount, mediaformat::PostOffice2);
    EXPECT_EQ(lines[0].OutPutRowNO, 1);
    EXPECT_EQ(lines[1].OutPutRowNO, 1);
    EXPECT_EQ(lines[2].OutPutRowNO, 2);
    // A bank account of another deposit kind is another account.
    std::vector<MediaRow> bank{bankRow("1", 100), bankRow("1", 200)};
    bank[1].YokinSyumoku = QStringLiteral("2");
    // The recipient is the same for both lines and the unit is PerRecipient, yet they are kept
    // apart: a recipient's lines join only when they also name the same account.
    setOutPutRowNO(bank, mediaunit::PerRecipient, mediaformat::Zengin);
    EXPECT_EQ(bank[1].OutPutRowNO, 2);
}

TEST(TransferMediaRows, ANegativeMergedAmountGivesTheWarningNamingTheAccount)
{
    // The amounts of the first two lines are 200 and -500 and share an account, so the merged row
    // holds -300. The post-office row is positive and must not be listed.
    std::vector<MediaRow> lines{bankRow("1", 200), bankRow("1", -500), postOfficeRow("2", 100)};
    setOutPutRowNO(lines, mediaunit::PerRecipient, mediaformat::Zengin);
    EXPECT_EQ(negativeAmountWarning(mergeByRowNO(lines)),
              (QStringList{"口座振替データにマイナスの金額が存在するため", "媒体出力を実行できません", "", "<対象データ>",
                           "【口座番号】   （普）1234567", "【口座名義人】 ﾔﾏﾀﾞ ﾀﾛｳ", "【引落金額】   -300円"}));
    std::vector<MediaRow> post{postOfficeRow("2", -100)};
    // Works directly on an unmerged row, as the warning needs no row number. Index 4 is the
    // account line, behind two lines of text, an empty line and the title; a post-office account
    // shows symbol and number instead of a deposit kind.
    EXPECT_EQ(negativeAmountWarning(post).at(4), QStringLiteral("【口座番号】   123 - 4567"));
    // The row numbers from above still hold, so merging again is enough. 200 - 200 = 0, and zero
    // is not a negative amount: an empty list means that the output may go on.
    lines[1].HikiotosiKingaku = -200;
    EXPECT_TRUE(negativeAmountWarning(mergeByRowNO(lines)).isEmpty());
}

TEST(TransferMediaFile, UserCustomisedLinesQuoteWhereNeeded)
{
    MediaRow row = bankRow("1", 7000);
    row.Tekiyo = QStringLiteral("a,b");
    row.MeisaiKbn = QStringLiteral("say \"hi\"");
    row.FurikaeDate = QDate(2021, 5, 27);
    row.SeikyuGaku = 12000;
    row.OutPutRowNO = 4;
    MediaCreditor creditor = bankCreditor(mediaformat::UserCustom);
    // Twelve items give eleven fields: UNKNOWN adds nothing, not even a comma, whereas DAMMY
    // without text and the unset RYOSYUKINGAKU each keep an empty place. A text given with an
    // item, as with the first SIMEI, is written in place of the recipient's value.
    creditor.CustomItems = {{"SIMEI", "固定"},          {"DAMMY", ""},        {"SIMEI", ""},
                            {"TEKIYO", ""},             {"MEISAIKUBUN", ""},  {"UNKNOWN", ""},
                            {"HIKIOTOSIKINGAKU", ""},   {"FURIKAEBI", ""},    {"SEIKYUGAKU", ""},
                            {"RYOSYUKINGAKU", ""},      {"BAITAIGYOBANGO", ""}, {"KOZAMEIGININ", ""}};
    // Quotes inside a value are doubled, and the names are quoted although they hold neither comma
    // nor quote. Amounts are not zero-filled here, but the date keeps its four digits.
    EXPECT_EQ(makeCustomLine(creditor.CustomItems, row),
              QStringLiteral("固定,,\"山田 太郎\",\"a,b\",\"say \"\"hi\"\"\",7000,0527,12000,,4,\"ﾔﾏﾀﾞ ﾀﾛｳ\""));
    // A line made of one empty field is written as a pair of quotes, so it is not an empty line.
    // With two such fields the comma already shows them and no quotes are added.
    EXPECT_EQ(makeCustomLine({{"DAMMY", ""}}, row), QStringLiteral("\"\""));
    EXPECT_EQ(makeCustomLine({{"DAMMY", ""}, {"DAMMY", ""}}, row), QStringLiteral(","));

    // The file holds the lines only, in CP932, each ended by CR LF.
    creditor.CustomItems = {{"SIMEI", ""}, {"HIKIOTOSIKINGAKU", ""}};
    // The items are read from the creditor this time, not passed in. No header, trailer or end
    // record surrounds the lines, and their length varies with the values.
    const MediaText written = makeMediaFile(creditor, run(), {row, bankRow("2", 500)}, false);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.Bytes, rtl::toCp932(QStringLiteral("\"山田 太郎\",7000\r\n\"山田 太郎\",500\r\n")).bytes);
}

} // namespace
} // namespace accounttransfer
