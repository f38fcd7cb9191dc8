// The fields of the electronic claim file: bytes, separators, fills and checks.

#include "ClaimEngineTest.h"

#include "modules/claims/engine/ClaimFileFields.h"
#include "platform/rtl/ShiftJis.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Keeps only the bytes and drops the note of characters that could not be encoded, so a test that
// cares about those must ask toCp932 itself.
QByteArray sjis(const QString& text)
{
    return rtl::toCp932(text).bytes;
}

// One appender run on a fresh record: the field it writes alone, then the same after a
// first field "A" (with its comma).
struct FieldCase {
    // Also used as the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::function<void(TCsvRecord&)> append;
    QByteArray expected;
};

class FieldForm : public ::testing::TestWithParam<FieldCase> {};

// Runs the same appender in both positions, because the comma belongs to the field that follows:
// it is written only when a field came before. For 1234 the record is 1234 alone and "A",1234
// after the first field.
TEST_P(FieldForm, WrittenAloneAndAfterAnotherField)
{
    TCsvRecord alone;
    GetParam().append(alone);
    EXPECT_EQ(alone.bytes(), GetParam().expected);
    // Has to hold for an empty field too. It adds no bytes, so an empty record cannot serve as the
    // sign that no field was written yet.
    EXPECT_FALSE(alone.firstField());

    TCsvRecord second;
    pCsvQuote(QStringLiteral("A"), second);
    GetParam().append(second);
    EXPECT_EQ(second.bytes(), "\"A\"," + GetParam().expected);
    EXPECT_EQ(second.fieldCount(), 2);
}

// Padding never shortens: 123456 at width 3 stays whole. An empty text gives no quotes when
// written plainly, but "000" when padded to 3, and nothing again at width 0. Quotes inside a text
// are doubled. Only the pair CR LF turns into two blanks, which keeps the length; a lone CR, a
// lone LF and the reversed pair are copied as they are.
INSTANTIATE_TEST_SUITE_P(
    Appenders, FieldForm,
    ::testing::Values(
        FieldCase{"EmptyField", [](TCsvRecord& r) { fCsvAddComma(r); }, ""},
        FieldCase{"Integer", [](TCsvRecord& r) { pCsvIntField(1234, r); }, "1234"},
        FieldCase{"NegativeInteger", [](TCsvRecord& r) { pCsvIntField(-3, r); }, "-3"},
        FieldCase{"Int64", [](TCsvRecord& r) { pCsvInt64Field(r, 9876543210123LL); }, "9876543210123"},
        FieldCase{"IntZeroPad", [](TCsvRecord& r) { pCsvIntZeroPad(42, r, 5); }, "00042"},
        FieldCase{"IntZeroPadNeverCuts", [](TCsvRecord& r) { pCsvIntZeroPad(123456, r, 3); }, "123456"},
        FieldCase{"ZeroPadText", [](TCsvRecord& r) { pCsvZeroPadText(QStringLiteral("123"), r, 5); }, "\"00123\""},
        FieldCase{"ZeroPadTextNeverCuts", [](TCsvRecord& r) { pCsvZeroPadText(QStringLiteral("123"), r, 2); },
                  "\"123\""},
        FieldCase{"ZeroPadEmptyText", [](TCsvRecord& r) { pCsvZeroPadText(QString(), r, 3); }, "\"000\""},
        FieldCase{"ZeroPadWithoutWidth", [](TCsvRecord& r) { pCsvZeroPadText(QString(), r, 0); }, ""},
        FieldCase{"EmptyTextIsNoQuotes", [](TCsvRecord& r) { pCsvQuote(QString(), r); }, ""},
        FieldCase{"TextWithComma", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("a,b"), r); }, "\"a,b\""},
        FieldCase{"TextWithQuote", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("5\"x"), r); }, "\"5\"\"x\""},
        FieldCase{"CrLfBecomesTwoBlanks", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("上\r\n下"), r); },
                  "\"" + sjis(QStringLiteral("上  下")) + "\""},
        FieldCase{"LoneCrAndLfStay", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("a\rb\nc\n\rd"), r); },
                  "\"a\rb\nc\n\rd\""},
        FieldCase{"CrBeforeQuote", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("a\r\"b"), r); }, "\"a\r\"\"b\""},
        // 表 and ソ have the trail byte 5C (a backslash): copied, never taken for a sign.
        FieldCase{"DoubleByteInCp932", [](TCsvRecord& r) { pCsvQuote(QStringLiteral("表ソ①髙"), r); },
                  QByteArray("\"\x95\x5c\x83\x5c\x87\x40\xfb\xfc\"")},
        FieldCase{"DateTime", [](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyymmdd"), r, rtl::encodeDate(2006, 4, 1)); },
                  "\"20060401\""},
        FieldCase{"DateTimePattern", [](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyymm"), r, rtl::encodeDate(2024, 11, 30)); },
                  "\"202411\""}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(CsvRecord, ThreeFieldsHaveTwoCommasAndTheFlagDropsAnOldLine)
{
    TCsvRecord line;
    pCsvQuote(QStringLiteral("7131"), line);
    // The empty middle field shows only as two commas in a row, which keeps the 7 in third place.
    fCsvAddComma(line);
    pCsvIntField(7, line);
    EXPECT_EQ(line.bytes(), QByteArray("\"7131\",,7"));
    // A record object can be used again: begin drops the old bytes and sets the flag back, so the
    // next field gets no comma in front.
    line.begin();
    EXPECT_TRUE(line.firstField());
    pCsvIntField(1, line);
    EXPECT_EQ(line.bytes(), QByteArray("1"));
}

// Each character CP932 does not have becomes one question mark, and the record notes its field and
// the character. The emoji takes two UTF-16 units but must give one mark and one note. In the
// padded field the mark counts as one byte, so width 3 gives 00?.
TEST(CsvRecord, UnencodableCharacterIsWrittenWellFormedAndNoted)
{
    TCsvRecord line;
    pCsvQuote(QStringLiteral("ok"), line);
    pCsvQuote(QStringLiteral("a😀b"), line);
    pCsvZeroPadText(QStringLiteral("♫"), line, 3);
    // The line stays valid CP932 with every field in its quotes.
    EXPECT_EQ(line.bytes(), QByteArray("\"ok\",\"a?b\",\"00?\""));
    ASSERT_EQ(line.unencodable().size(), 2u);
    // Fields are counted from 1, so the text after "ok" is field 2.
    EXPECT_EQ(line.unencodable()[0].field, 2);
    EXPECT_EQ(line.unencodable()[0].character, U'😀');
    EXPECT_EQ(line.unencodable()[1].field, 3);
    EXPECT_EQ(line.unencodable()[1].character, U'♫');
    // The notes belong to the line and go with it; otherwise the next record would be blamed for
    // characters of this one.
    line.begin();
    EXPECT_TRUE(line.unencodable().empty());
}

// Every character below 0x80, alone, among double-byte text and in a long text, gives the
// bytes CP932 holds it as, quoted by the field rule; numbers and dates of every size.
TEST(CsvRecord, EverySingleByteCharacterIsItsCp932Byte)
{
    const QString doubleByte = QStringLiteral("表");
    // Long enough to take the text well past the length of the other fields tried here, so that a
    // path depending on length is covered as well.
    const QString longText(70, u'x');
    // Starts at 0, so NUL and the other control characters are included; they are copied like
    // letters. The unit is char16_t so that it makes a QChar directly.
    for (char16_t code = 0; code < 0x80; ++code) {
        SCOPED_TRACE(int(code));
        const QString character(QChar{code});
        const QByteArray byte = sjis(character);
        ASSERT_EQ(byte.size(), 1);
        ASSERT_TRUE(rtl::toCp932(character).isComplete());
        // The quote sign is the one character in this range that changes, being doubled inside the
        // quotes. A CR is never followed by LF here, so the rule for the pair does not come into
        // play.
        const QByteArray quoted = code == u'"' ? QByteArray("\"\"") : byte;
        for (const QString& around : {QString(), doubleByte, longText}) {
            TCsvRecord line;
            pCsvQuote(around + character + around, line);
            const QByteArray aroundBytes = sjis(around);
            EXPECT_EQ(line.bytes(), '"' + aroundBytes + quoted + aroundBytes + '"');
            EXPECT_TRUE(line.unencodable().empty());
            line.begin();
            // The width is counted in bytes and before quotes are doubled. With 表 around, the text
            // has 2 + 1 bytes and the width is 5, so two zeros are added; counting characters
            // would give three. For a lone quote sign the width is 3, which gives two zeros and
            // then the doubled sign.
            pCsvZeroPadText(around + character, line, int(aroundBytes.size()) + 3);
            EXPECT_EQ(line.bytes(), "\"00" + aroundBytes + quoted + '"');
        }
    }
}

TEST(CsvRecord, NumbersAndDaysOfEverySize)
{
    struct Case {
        std::function<void(TCsvRecord&)> append;
        QByteArray expected;
    };
    // The smallest qint64 has no positive counterpart, so it would go wrong if the sign were
    // simply turned. Zeros are put in front of the sign and the sign counts towards the width: -7
    // at 4 gives 00-7. For the year 999 the expected text is taken from formatDateTime, so the
    // field must agree with the general formatter whatever it gives for a year of three digits.
    const Case cases[] = {
        {[](TCsvRecord& r) { pCsvIntField(0, r); }, "0"},
        {[](TCsvRecord& r) { pCsvIntField(-42, r); }, "-42"},
        {[](TCsvRecord& r) { pCsvIntField(std::numeric_limits<qint64>::min(), r); }, "-9223372036854775808"},
        {[](TCsvRecord& r) { pCsvIntField(std::numeric_limits<qint64>::max(), r); }, "9223372036854775807"},
        {[](TCsvRecord& r) { pCsvIntZeroPad(7, r, 3); }, "007"},
        {[](TCsvRecord& r) { pCsvIntZeroPad(-7, r, 4); }, "00-7"},
        {[](TCsvRecord& r) { pCsvIntZeroPad(12345, r, 3); }, "12345"},
        {[](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyymmdd"), r, rtl::encodeDate(1000, 1, 1)); }, "\"10000101\""},
        {[](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyymmdd"), r, rtl::encodeDate(9999, 12, 31)); }, "\"99991231\""},
        {[](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyymmdd"), r, rtl::encodeDate(999, 12, 31)); },
         '"' + rtl::formatDateTime(u"yyyymmdd", rtl::encodeDate(999, 12, 31)).toLatin1() + '"'},
        // A pattern's own characters are written in the file's encoding.
        {[](TCsvRecord& r) { pCsvDateTime(QStringLiteral("yyyy年mm月"), r, rtl::encodeDate(2024, 4, 1)); },
         rtl::toCp932(QStringLiteral("\"2024年04月\"")).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.constData());
        TCsvRecord line;
        // Every case follows a first field, so the comma is tested along with the value.
        pCsvQuote(QStringLiteral("A"), line);
        c.append(line);
        EXPECT_EQ(line.bytes(), "\"A\"," + c.expected);
    }
}

struct CheckCase {
    const char* name;
    // Held as UTF-16 because a QString cannot be made at compile time here; the test converts it.
    const char16_t* text;
    int type;
    bool expected;
};

class CharacterCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CharacterCheck, ByType)
{
    EXPECT_EQ(fChkMojiType(QString::fromUtf16(GetParam().text), GetParam().type), GetParam().expected);
}

// Types 0 to 2 accept an empty text, type 3 refuses it. Type 0 asks for single-byte characters,
// and half-width kana pass. Type 1 takes the digits 0 to 9 alone, so a minus or a full-width digit
// fails. Type 2 fails on a single half-width letter. Type 3 wants a number above zero: 010 passes
// as 10, while 000 and -1 do not. Other types are not checked and give true.
INSTANTIATE_TEST_SUITE_P(
    Types, CharacterCheck,
    ::testing::Values(CheckCase{"HankakuEmpty", u"", 0, true}, CheckCase{"HankakuKana", u"ｱｲ12", 0, true},
                      CheckCase{"HankakuDoubleByte", u"ab全", 0, false}, CheckCase{"SujiEmpty", u"", 1, true},
                      CheckCase{"SujiDigits", u"0123456789", 1, true}, CheckCase{"SujiMinus", u"-1", 1, false},
                      CheckCase{"SujiFullWidthDigit", u"１", 1, false}, CheckCase{"ZenkakuEmpty", u"", 2, true},
                      CheckCase{"ZenkakuOnly", u"全角①", 2, true}, CheckCase{"ZenkakuMixed", u"全a", 2, false},
                      CheckCase{"NotZeroEmpty", u"", 3, false}, CheckCase{"NotZeroZeros", u"000", 3, false},
                      CheckCase{"NotZeroMinusOne", u"-1", 3, false}, CheckCase{"NotZeroTen", u"010", 3, true},
                      CheckCase{"OtherTypeAlwaysTrue", u"全a-1", 7, true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(ClaimFileCodes, FormCodesOfRecordIDs)
{
    // The form does not follow from the digits by a formula: 7154 and 7156 both give 42 while 7155
    // gives 3. An unknown or empty ID gives 0, and letters must match in case, so 71a1 is unknown
    // although 71A3 is form 9.
    const std::pair<const char*, int> cases[] = {
        {"7131", 1},  {"7143", 2},  {"7155", 3},  {"7164", 4},  {"7171", 5},  {"7183", 7},  {"7195", 8},
        {"71A3", 9},  {"7132", 22}, {"71R1", 23}, {"7144", 32}, {"7154", 42}, {"7156", 42}, {"7157", 43},
        {"7158", 44}, {"7165", 52}, {"7172", 62}, {"7173", 63}, {"7174", 64}, {"7175", 65}, {"7176", 66},
        {"7177", 67}, {"8171", 73}, {"7196", 92}, {"7145", 0},  {"", 0},     {"71a1", 0},
    };
    for (const auto& [id, form] : cases)
        EXPECT_EQ(fGetYosikiCd(QString::fromLatin1(id)), form) << id;
}

TEST(ClaimFileCodes, CareNeedLevelsToExchangeCodes)
{
    // Entry level - 1 belongs to the level, since levels start at 1. The codes do not rise with
    // the level: 7 gives 25, 8 gives 12 and 10 gives 06.
    const char* expected[] = {"01", "11", "21", "22", "23", "24", "25", "12", "13", "06"};
    for (int level = 1; level <= 10; ++level) {
        QString code;
        pGetYokaigoKbnCd(level, code);
        EXPECT_EQ(code, QString::fromLatin1(expected[level - 1])) << level;
    }
    // Outside 1 to 10 the text passed in stays as it was. A caller that reuses a variable must
    // clear it first, or it keeps the code of the recipient before.
    for (const int outside : {0, 11, -1}) {
        QString code = QStringLiteral("kept");
        pGetYokaigoKbnCd(outside, code);
        EXPECT_EQ(code, QStringLiteral("kept")) << outside;
    }
}

TEST(ClaimFileCodes, Int64Text)
{
    EXPECT_EQ(fInt64ToStr(0), QStringLiteral("0"));
    EXPECT_EQ(fInt64ToStr(-42), QStringLiteral("-42"));
    EXPECT_EQ(fInt64ToStr(9223372036854775807LL), QStringLiteral("9223372036854775807"));
}

// ---- fields from the database ------------------------------------------------------------

class ColumnFields : public claimtest::ClaimEngineTest {};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A null number is written as 0,
// while a null text or date leaves an empty field, even with a pad width of 4; this differs from
// pCsvZeroPadText, which fills an empty text with zeros.
TEST_P(ColumnFields, ColumnsAsFieldsWithNullsAndHalvesToEven)
{
    exec(QStringLiteral("create table RECEIPT.欄 (番号 number(3), 数 number(10,2), 文 varchar2(20), 日 date)"));
    exec(QStringLiteral("insert into RECEIPT.欄 values (1, 2.5, '12', to_date('2024/02/29', 'yyyy/mm/dd'))"));
    exec(QStringLiteral("insert into RECEIPT.欄 values (2, null, null, null)"));
    exec(QStringLiteral("insert into RECEIPT.欄 values (3, 3.5, '1\"2', null)"));
    exec(QStringLiteral("insert into RECEIPT.欄 values (4, -3, 'x', null)"));
    ASSERT_TRUE(fOpenSql(query, QStringLiteral("select * from RECEIPT.欄 order by 番号")));
    QList<QByteArray> lines;
    // fOpenSql answers true with the first row already current, so the row is read before moving
    // on. A while loop on fNextRecord would skip row 1.
    do {
        TCsvRecord line;
        pCsvFieldNumber(query, QStringLiteral("数"), line);
        // The same column is written at width 4 and at 0, where 0 means no padding. In row 3 the
        // text 1"2 counts as three characters, so one zero is added before the quote sign is
        // doubled.
        pCsvFieldText(query, QStringLiteral("文"), line, 4);
        pCsvFieldText(query, QStringLiteral("文"), line, 0);
        pCsvFieldDate(query, QStringLiteral("日"), line);
        pCsvFieldDateFmt(query, QStringLiteral("日"), QStringLiteral("yyyy/mm"), line);
        lines << line.bytes();
    } while (fNextRecord(query));
    EXPECT_EQ(lines, (QList<QByteArray>{"2,\"0012\",\"12\",\"20240229\",\"2024/02\"", "0,,,,",
                                        "4,\"01\"\"2\",\"1\"\"2\",,", "-3,\"000x\",\"x\",,"}));
}

TEST_P(ColumnFields, OfficeAndRecipientRowsOfTheClaim)
{
    exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 点数単価)"
                        " values (202405, 202404, 7, '1370000001', 1072)"));
    exec(QStringLiteral("insert into RECEIPT.短＿事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号)"
                        " values (202405, 202404, 8, '1370000002')"));
    EXPECT_TRUE(fOpenJigyosyoInfo(query, 202405, 202404, 7, false));
    EXPECT_EQ(query.field(QStringLiteral("点数単価")).asInteger(), 1072);
    // Office 8 is stored in the twin table alone. It is found only with the last argument true,
    // which shows that neither table stands in for the other.
    EXPECT_FALSE(fOpenJigyosyoInfo(query, 202405, 202404, 8, false));
    EXPECT_TRUE(fOpenJigyosyoInfo(query, 202405, 202404, 8, true));
    // Office and service month match here, but the claim month does not: it is part of the key.
    EXPECT_FALSE(fOpenJigyosyoInfo(query, 202404, 202404, 7, false));

    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (31, '0170000031')"));
    EXPECT_EQ(pGetJigyosyoNo(query, 31), QStringLiteral("0170000031"));
    EXPECT_EQ(pGetJigyosyoNo(query, 32), QString());
    // pGetJigyosyoNo leaves the query closed, also after finding no row, so the caller can use it
    // again at once. The fOpen functions leave it open on the row they found.
    EXPECT_FALSE(query.isActive());

    exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                        " 被保険者番号, 氏名) values (202405, 202404, 7, 131016, '123************', 1, '0000012345', '介護 太郎')"));
    EXPECT_TRUE(fOpenRiyosyaInfo(query, QStringLiteral("7"), 202405, 202404, QStringLiteral("123************"),
                                 QStringLiteral("0000012345"), 131016, 1, false));
    EXPECT_EQ(query.field(QStringLiteral("氏名")).asText(), QStringLiteral("介護 太郎"));
    // The row is stored under form 1, so form 2 finds nothing, and neither does the twin table in
    // the next call.
    EXPECT_FALSE(fOpenRiyosyaInfo(query, QStringLiteral("7"), 202405, 202404, QStringLiteral("123************"),
                                  QStringLiteral("0000012345"), 131016, 2, false));
    EXPECT_FALSE(fOpenRiyosyaInfo(query, QStringLiteral("7"), 202405, 202404, QStringLiteral("123************"),
                                  QStringLiteral("0000012345"), 131016, 1, true));
    // A row that does not exist is a plain false or an empty text without a message; only a read
    // that fails is shown to the user.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(ColumnFields, ReadFailuresAreShownWithTheTable)
{
    exec(QStringLiteral("drop table RECEIPT.事業所情報"));
    exec(QStringLiteral("drop table RECEIPT.短＿利用者情報"));
    EXPECT_FALSE(fOpenJigyosyoInfo(query, 202405, 202404, 7, false));
    // Gives the same empty text as for an unknown office, so the result alone does not tell a
    // failed read from a missing row; the message does.
    EXPECT_EQ(pGetJigyosyoNo(query, 7), QString());  // no BASIC tables in this database
    EXPECT_FALSE(fOpenRiyosyaInfo(query, QStringLiteral("7"), 202405, 202404, QStringLiteral("1"), QStringLiteral("2"),
                                  1, 2, true));
    const QStringList texts = shownTexts();
    // One message per failed call, in the order of the calls. The size must be asserted first, as
    // the lines below index the list.
    ASSERT_EQ(texts.size(), 3);
    // The Oracle number for a missing table is expected on both engines, so the messages do not
    // depend on which one is in use.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("事業所情報")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("事業所マスタ")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("利用者情報")));
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith(QStringLiteral("データの読み込み中"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ColumnFields, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
