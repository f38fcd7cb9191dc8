/*
 * Turns a creditor account, a run and its rows into the bytes of a media file, or into a message
 * saying why it was refused. Rows come in numbered by setOutPutRowNO and merged by mergeByRowNO,
 * in that order, since merging goes by the row numbers. makeMediaFile then asks for header, data
 * and trailer records one by one and gives up at the first refusal. Fixed-width records are
 * written through a RecordBuilder, which remembers the first bad value and checks the final
 * length, while the customised line takes its own path with quoting and one encoding check. The
 * creditor's format code selects the layout, and the header and data functions test it in the same
 * order.
 */
#include "modules/billing/transfer/TransferMediaRecords.h"

#include "platform/rtl/KanaWidth.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace accounttransfer {

namespace {

// Line end inside the messages only; makeMediaFile has its own byte version for the records.
const QString kCrLf = QStringLiteral("\r\n");

// True for an empty text, so callers treat a blank value as a number and fill it with zeros.
// Full-width digits are not accepted, which QChar::isDigit would let through.
bool isAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// 5 April gives "0405". An invalid date gives an empty text, which makeHeaderRecord takes as a
// missing transfer date and the customised line writes as an empty field.
QString mmdd(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MMdd")) : QString();
}

QString optionalNumber(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QString();
}

// The characters the banks read in names: digits, capitals, the half-width katakana with the
// voiced marks, the blank and the signs ( ) - . / ¥ , ｢ ｣.
bool isBankNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u' ')
        return true;
    // The yen sign is taken both as the backslash code and as U+00A5, as either may stand for it
    // in the text.
    if (QStringView(u"()-./\\,").contains(c) || u == 0x00A5)
        return true;
    // ｢ ｣, ｦ, ｱ to ﾝ, ﾞ and ﾟ.
    return u == 0xFF62 || u == 0xFF63 || u == 0xFF66 || (u >= 0xFF71 && u <= 0xFF9F);
}

// Small kana as the full-size ones, lower-case letters as capitals and the long vowel mark as
// the hyphen, as the banks take them in names.
QString toBankNameCharacters(QString text)
{
    // Indexed by the distance from U+FF67, so the order must follow the code points: U+FF6C (ｬ) is
    // entry 5 and gives U+FF94 (ﾔ), U+FF6F (ｯ) is entry 8 and gives U+FF82 (ﾂ).
    static constexpr char16_t fullSize[] = {0xFF71, 0xFF72, 0xFF73, 0xFF74, 0xFF75,  // ｧ to ｫ
                                            0xFF94, 0xFF95, 0xFF96,                  // ｬ ｭ ｮ
                                            0xFF82};                                 // ｯ
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF67 && u <= 0xFF6F)
            c = QChar(fullSize[u - 0xFF67]);
        else if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - u'a' + u'A'));
        else if (u == 0xFF70)
            c = u'-';
    }
    return text;
}

// A character of a refused name as the message shows it.
QString characterName(QChar c)
{
    // Line ends and tabs are tested before the general control range, which would otherwise catch
    // them and show only a hex code. Characters without a visible shape are named because they
    // could not be recognised between the brackets; 0x1B is shown as 制御文字 1B.
    if (c == u'\n' || c == u'\r')
        return QStringLiteral("改行");
    if (c == u'\t')
        return QStringLiteral("タブ");
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QStringLiteral("制御文字 %1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("「%1」").arg(c);
}

// Builds one fixed-width record field by field; the first value that does not fit stops the
// record and is kept as the refusal.
class RecordBuilder {
public:
    explicit RecordBuilder(QString lineName) : m_lineName(std::move(lineName)) {}

    // Text as it is.
    RecordBuilder& literal(const QString& text)
    {
        // Neither width nor encoding is checked here, so values from outside go through the field
        // methods below; a literal of the wrong length only shows up in finish().
        m_text += text;
        return *this;
    }
    RecordBuilder& blanks(int width) { return literal(QString(width, u' ')); }

    // Digits filled with zeros on the left (N).
    RecordBuilder& number(const QString& value, int width, const QString& field)
    {
        const QString digits = rtl::trim(value);
        if (!isAsciiDigits(digits))
            return refuse(field, value, QStringLiteral("数字以外の文字が含まれています"));
        if (digits.size() > width)
            return refuse(field, value, QStringLiteral("%1桁を超えています").arg(width));
        return literal(rtl::padLeftBytes(digits, width, u'0'));
    }

    // Text filled with blanks on the right and cut to the width in bytes (X).
    RecordBuilder& text(const QString& value, int width, const QString& field)
    {
        const QString trimmed = rtl::trim(value);
        if (!checkEncodable(trimmed, field))
            return *this;
        return literal(rtl::fitBytes(trimmed, width));
    }

    // An account holder's name in the characters the banks read in names, filled and cut as
    // text: full-width katakana (a voiced one as its base and the mark), digits, letters and
    // blanks are written in their half-width forms, small kana as the full-size ones,
    // lower-case letters as capitals and the long vowel mark as the hyphen. A character left
    // outside that set (a line end, a tab, a sign the banks do not take) refuses the record,
    // as a line end would split it in two and the bank refuses the other characters.
    RecordBuilder& holderName(const QString& value, int width, const QString& field)
    {
        // The width conversion must come first: a full-width small kana becomes its half-width
        // small form, and only then does the table in toBankNameCharacters find it. The trim comes
        // last so that full-width blanks, by then half-width, go from the ends as well.
        const QString half = rtl::trim(toBankNameCharacters(rtl::toHalfWidth(
            value, rtl::WidthKinds::Katakana | rtl::WidthKinds::Digits | rtl::WidthKinds::Letters | rtl::WidthKinds::Blank)));
        if (!checkEncodable(half, field))
            return *this;
        // Tested before the character set so that kanji and the like get the message about width;
        // what passes this test but not the next one is named as a single character. Both messages
        // show the value as it was entered, not the converted text.
        if (!rtl::isSingleByteOnly(half))
            return refuse(field, value, QStringLiteral("半角にできない文字が含まれています"));
        const auto outside = std::find_if_not(half.begin(), half.end(), isBankNameCharacter);
        if (outside != half.end())
            return refuse(field, value, QStringLiteral("銀行に渡せない文字（%1）が含まれています").arg(characterName(*outside)));
        return literal(rtl::fitBytes(half, width));
    }

    // A code written as it is held, which must already have the field's width.
    RecordBuilder& stored(const QString& value, int width, const QString& field)
    {
        const QString trimmed = rtl::trim(value);
        if (!checkEncodable(trimmed, field))
            return *this;
        // The byte length alone is not enough: two full-width digits take four bytes in CP932 and
        // would pass as a four-digit code.
        if (rtl::byteLength(trimmed) != width || !rtl::isSingleByteOnly(trimmed))
            return refuse(field, value, QStringLiteral("%1桁ではありません").arg(width));
        return literal(trimmed);
    }

    // A single-byte text filled with blanks on the left to the width.
    RecordBuilder& rightAligned(const QString& value, int width, const QString& field)
    {
        const QString trimmed = rtl::trim(value);
        if (!checkEncodable(trimmed, field))
            return *this;
        if (rtl::byteLength(trimmed) > width || !rtl::isSingleByteOnly(trimmed))
            return refuse(field, value, QStringLiteral("%1桁を超えています").arg(width));
        return literal(rtl::padLeftBytes(trimmed, width));
    }

    // A value the record needs and does not have.
    RecordBuilder& missing(const QString& field)
    {
        return refuse(field, QString(), QStringLiteral("設定されていません"));
    }

    // A refusal wins over the length check, because a refused field leaves the text short and the
    // length message would hide the real cause. The length check then catches layouts whose widths
    // do not add up to 120.
    MediaText finish() const
    {
        if (!m_error.isEmpty())
            return {{}, m_error};
        QByteArray bytes = rtl::toCp932(m_text).bytes;
        if (bytes.size() != kMediaRecordBytes)
            return {{}, message(QString(), QString(), QStringLiteral("レコード長が%1バイトではありません").arg(kMediaRecordBytes))};
        return {bytes, {}};
    }

private:
    // Registers the refusal itself, so a caller that gets false just returns. It runs before the
    // bytes are counted or cut, so that a character outside CP932 is reported as such and not as a
    // wrong width.
    bool checkEncodable(const QString& value, const QString& field)
    {
        if (rtl::isCp932Encodable(value))
            return true;
        refuse(field, value, QStringLiteral("媒体に書けない文字が含まれています"));
        return false;
    }

    // Later refusals are ignored, so the message names the first bad field in record order.
    // Calling it once more after an error is harmless to the message.
    RecordBuilder& refuse(const QString& field, const QString& value, const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = message(field, value, reason);
        return *this;
    }

    // Without a field name the item and content lines are left out, as for the wrong record
    // length, which belongs to no single field.
    QString message(const QString& field, const QString& value, const QString& reason) const
    {
        QStringList lines{QStringLiteral("媒体ファイルを作成できません。"), QString(),
                          QStringLiteral("【対象】      ") + m_lineName};
        if (!field.isEmpty()) {
            lines << QStringLiteral("【項目】      ") + field;
            lines << QStringLiteral("【内容】      「") + value + QStringLiteral("」");
        }
        lines << QStringLiteral("【理由】      ") + reason;
        return lines.join(kCrLf);
    }

    // Names the record in the messages; it is never written to the file.
    QString m_lineName;
    // Holds UTF-16 until finish() encodes it, so its size() is not the record length when it
    // contains double-byte characters.
    QString m_text;
    // Empty as long as no value was refused; refuse() sets it once.
    QString m_error;
};

QString headerName() { return QStringLiteral("ヘッダーレコード"); }

// The row number is left out for a row that has none, so a refused row can still be found by its
// recipient's ID and name.
QString dataName(const MediaRow& row)
{
    QString name = QStringLiteral("データレコード");
    if (row.OutPutRowNO)
        name += QStringLiteral(" %1行目").arg(*row.OutPutRowNO);
    return name + QStringLiteral("（%1 %2）").arg(row.RiyosyaID, row.FullName);
}

bool isBankAssociation(const QString& format)
{
    return format == mediaformat::Zengin || format == mediaformat::ZenginFactor;
}

// Compared after trimming, so blanks around the stored code do not send the creditor to the wrong
// layout.
bool isJapanPostBank(const MediaCreditor& creditor)
{
    return rtl::trim(creditor.BankCD) == kJapanPostBankCode;
}

QString postOfficeBankName(const QString& format)
{
    // Goes out through text(), which does not replace small kana as holderName() does, so the
    // spelling here is the spelling in the file.
    return format == mediaformat::YuchoNet ? QStringLiteral("ﾕｳﾁｮｷﾞﾝｺｳ") : QStringLiteral("ﾕｳﾋﾞﾝｷｮｸ");
}

// The new code of a line as its one digit; a line without one is not new.
RecordBuilder& sinkiCode(RecordBuilder& record, const MediaRow& row)
{
    return record.number(row.SinkiCode ? QString::number(*row.SinkiCode) : QString(), 1,
                         QStringLiteral("新規コード"));
}

// The recipient's customer number trimmed and cut to 20.
QString customerNumber(const MediaRow& row)
{
    return rtl::copy(rtl::trim(row.KokyakuNum), 1, 20);
}

// Positions 44 to 120 of the bank-association data records.
void zenginTail(RecordBuilder& record, const MediaRow& row, const QString& customer)
{
    record.number(row.KozaNum, 7, QStringLiteral("口座番号"))
        .holderName(row.KozaMeigi, 30, QStringLiteral("口座名義人"))
        .number(QString::number(row.HikiotosiKingaku), 10, QStringLiteral("引落金額"));
    sinkiCode(record, row);
    record.number(customer, 20, QStringLiteral("顧客番号")).literal(QStringLiteral("0")).blanks(8);
}

// Writes positions 1 to 43: 1 + 4 + 15 + 3 + 15 + 4 + 1. Any other head put before zenginTail must
// have the same length.
void bankAccountHead(RecordBuilder& record, const MediaRow& row)
{
    record.literal(QStringLiteral("2"))
        .stored(row.GinkoCD, 4, QStringLiteral("銀行コード"))
        .text(row.GinkoKana, 15, QStringLiteral("銀行名カナ"))
        .stored(row.SitenCD, 3, QStringLiteral("支店コード"))
        .text(row.SitenKana, 15, QStringLiteral("支店名カナ"))
        .blanks(4)
        .stored(row.YokinSyumoku, 1, QStringLiteral("預金種目"));
}

MediaText zenginData(const MediaCreditor& creditor, const MediaRow& row)
{
    RecordBuilder record(dataName(row));
    bankAccountHead(record, row);
    QString customer = customerNumber(row);
    // For this format the first five of the 20 digits give way to the consignor code. With
    // customer "123" and consignor "1234567890", filled is "00000000000000000123" and the result
    // is "12345" followed by "000000000000123". A customer number with other characters skips this
    // step and is refused by zenginTail, which then shows it as it was entered.
    if (creditor.OutputFormat == mediaformat::ZenginFactor && isAsciiDigits(customer)) {
        const QString filled = rtl::padLeftBytes(customer, 20, u'0');
        const QString consignor = rtl::trim(rtl::copy(creditor.ItakusyaCD, 1, 5));
        // Called only for its refusal: the value is known not to be all digits, so nothing is
        // appended. Without it the bad code would be reported under the customer number.
        if (!isAsciiDigits(consignor))
            record.number(consignor, 5, QStringLiteral("委託者コード"));
        customer = rtl::padLeftBytes(consignor, 5, u'0') + rtl::copy(filled, 6, 15);
    }
    zenginTail(record, row, customer);
    return record.finish();
}

MediaText japanPostBankData(const MediaCreditor& creditor, const MediaRun& run, const MediaRow& row)
{
    RecordBuilder record(dataName(row));
    // Bank accounts use the ordinary head. Other accounts carry the creditor's own bank code and
    // name, and SitenCD, which holds the transfer symbol for them, stands in the branch code's
    // place.
    if (row.KozaKbn == QLatin1String("1")) {
        bankAccountHead(record, row);
    } else {
        // The 19 blanks cover the branch name and the four blanks after it, the single one covers
        // the deposit kind; the sum stays 43 so that zenginTail starts at position 44.
        record.literal(QStringLiteral("2"))
            .stored(creditor.BankCD, 4, QStringLiteral("取引先口座の銀行コード"))
            .text(run.GinkoKana, 15, QStringLiteral("取引先口座の銀行名カナ"))
            .stored(row.SitenCD, 3, QStringLiteral("通帳記号"))
            .blanks(19)
            .blanks(1);
    }
    zenginTail(record, row, customerNumber(row));
    return record.finish();
}

MediaText piyoData(const MediaCreditor& creditor, const MediaRow& row)
{
    RecordBuilder record(dataName(row));
    // Bank and branch names stay blank in this layout. New codes 1 and 2 are both written as "1",
    // and any other code or none as "0", so unlike sinkiCode() no value of it can refuse the
    // record.
    record.literal(QStringLiteral("2"))
        .stored(row.GinkoCD, 4, QStringLiteral("銀行コード"))
        .blanks(15)
        .stored(row.SitenCD, 3, QStringLiteral("支店コード"))
        .blanks(19)
        .stored(row.YokinSyumoku, 1, QStringLiteral("預金種目"))
        .number(row.KozaNum, 7, QStringLiteral("口座番号"))
        .holderName(row.KozaMeigi, 30, QStringLiteral("口座名義人"))
        .number(QString::number(row.HikiotosiKingaku), 10, QStringLiteral("引落金額"))
        .literal(row.SinkiCode && (*row.SinkiCode == 1 || *row.SinkiCode == 2) ? QStringLiteral("1")
                                                                               : QStringLiteral("0"))
        .number(creditor.ItakusyaCD, 10, QStringLiteral("委託者コード"));
    // The consignor code takes the place of the customer number's first ten digits.
    const QString customer = rtl::trim(row.KokyakuNum);
    // The whole number is checked before it is shortened, since only its last ten digits are
    // written and a letter further left would go unnoticed.
    if (!isAsciiDigits(customer))
        record.number(customer, 20, QStringLiteral("顧客番号"));
    // "1234567890123" is filled to "00000001234567890123", of which positions 11 to 20,
    // "4567890123", are written after the consignor code.
    const QString filled = rtl::padLeftBytes(rtl::copy(customer, 1, 20), 20, u'0');
    record.number(rtl::copy(filled, 11, 10), 10, QStringLiteral("顧客番号")).literal(QStringLiteral("0")).blanks(8);
    return record.finish();
}

MediaText yuchoNetBankData(const MediaRow& row)
{
    RecordBuilder record(dataName(row));
    // The account comes from the fields ending in Kofuri, not from SitenCD and KozaNum, and the
    // deposit kind is always "1". The bank and branch names are constants, so they pass an empty
    // field name.
    record.literal(QStringLiteral("2"))
        .literal(kJapanPostBankCode)
        .text(QStringLiteral("ﾕｳﾁﾖｷﾞﾝｺｳ"), 15, QString())
        .stored(row.TucyoKigoKofuri, 3, QStringLiteral("通帳記号_口振"))
        .text(QStringLiteral("ﾕｳﾁﾖ"), 15, QString())
        .blanks(4)
        .literal(QStringLiteral("1"))
        .number(row.YucyoKozaNumKofuri, 7, QStringLiteral("郵貯口座番号_口振"))
        .holderName(row.KozaMeigi, 30, QStringLiteral("口座名義人"))
        .number(QString::number(row.HikiotosiKingaku), 10, QStringLiteral("引落金額"));
    sinkiCode(record, row);
    record.number(customerNumber(row), 20, QStringLiteral("顧客番号")).literal(QStringLiteral("0")).blanks(8);
    return record.finish();
}

MediaText postOfficeData(const MediaCreditor& creditor, const MediaRow& row)
{
    // The two post-office formats share this layout and differ in the bank name and in the four
    // characters after the 15 blanks: blanks for YuchoNet, zeros for PostOffice2. The digit after
    // the amount is always "1" here, whatever the row's new code.
    const bool yucho = creditor.OutputFormat == mediaformat::YuchoNet;
    RecordBuilder record(dataName(row));
    record.literal(QStringLiteral("2"))
        .literal(kJapanPostBankCode)
        .text(postOfficeBankName(creditor.OutputFormat), 15, QString())
        .stored(row.TucyoKigoKofuri, 3, QStringLiteral("通帳記号_口振"))
        .blanks(15)
        .literal(yucho ? QStringLiteral("    ") : QStringLiteral("0000"))
        .blanks(1)
        .number(row.YucyoKozaNumKofuri, 7, QStringLiteral("郵貯口座番号_口振"))
        .holderName(row.KozaMeigi, 30, QStringLiteral("口座名義人"))
        .number(QString::number(row.HikiotosiKingaku), 10, QStringLiteral("引落金額"))
        .literal(QStringLiteral("1"))
        .number(customerNumber(row), 20, QStringLiteral("顧客番号"))
        .literal(QStringLiteral("0"))
        .blanks(8);
    return record.finish();
}

// A field of the customised line: quoted when it holds a blank, a control character, a
// double quote or a comma.
QString csvField(const QString& value)
{
    // Comparing with the blank covers all control characters below it too. A full-width blank lies
    // above it and does not cause quoting by itself.
    const bool quote = std::any_of(value.begin(), value.end(),
                                   [](QChar c) { return c <= u' ' || c == u'"' || c == u','; });
    if (!quote)
        return value;
    // Inner quotes are doubled before the outer ones are added, so a"b becomes "a""b".
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// An unknown key gives nullopt and makeCustomLine leaves the field out, while a known key without
// a value gives an empty text and keeps its column. DAMMY uses this to put in an empty column on
// purpose. Keys must match exactly, including case.
std::optional<QString> customValue(const QString& key, const MediaRow& row)
{
    if (key == QLatin1String("SIMEI")) return row.FullName;
    if (key == QLatin1String("SIMEIKANA")) return row.KanaName;
    if (key == QLatin1String("MEISAIKUBUN")) return row.MeisaiKbn;
    if (key == QLatin1String("HIKIOTOSIKINGAKU")) return QString::number(row.HikiotosiKingaku);
    if (key == QLatin1String("SINKICODE")) return optionalNumber(row.SinkiCode);
    if (key == QLatin1String("FURIKAEKEKKACODE")) return row.KekkaCode;
    if (key == QLatin1String("TEKIYO")) return row.Tekiyo;
    if (key == QLatin1String("SEIKYUSYONO")) return optionalNumber(row.SeikyusyoNO);
    if (key == QLatin1String("SEIKYUGAKU")) return optionalNumber(row.SeikyuGaku);
    if (key == QLatin1String("RYOSYUKINGAKU")) return optionalNumber(row.RyosyuKingaku);
    if (key == QLatin1String("KOZAKUBUN")) return row.KozaKbn;
    if (key == QLatin1String("GINKOCODE")) return row.GinkoCD;
    if (key == QLatin1String("GINKOMEI")) return row.GinkoName;
    if (key == QLatin1String("GINKOKANA")) return row.GinkoKana;
    if (key == QLatin1String("SITENCODE")) return row.SitenCD;
    if (key == QLatin1String("SITENMEI")) return row.SitenName;
    if (key == QLatin1String("SITENKANA")) return row.SitenKana;
    if (key == QLatin1String("YOKINSYUMOKU")) return row.YokinSyumoku;
    if (key == QLatin1String("KOZABANGO")) return row.KozaNum;
    if (key == QLatin1String("TUCYOKIGO")) return row.TucyoKigo;
    if (key == QLatin1String("YUCYOKOZABANGO")) return row.YucyoKozaNum;
    if (key == QLatin1String("TUCYOKIGO_KOFURI")) return row.TucyoKigoKofuri;
    if (key == QLatin1String("YUCYOKOZABANGO_KOFURI")) return row.YucyoKozaNumKofuri;
    if (key == QLatin1String("KOZAMEIGININ")) return row.KozaMeigi;
    if (key == QLatin1String("KOKYAKUBANGO")) return row.KokyakuNum;
    if (key == QLatin1String("FURIKAEBI")) return mmdd(row.FurikaeDate);
    if (key == QLatin1String("BAITAIGYOBANGO"))
        return row.OutPutRowNO ? QString::number(*row.OutPutRowNO) : QString();
    if (key == QLatin1String("DAMMY")) return QString();
    return std::nullopt;
}

// Other kinds give an empty text, so the warning shows the bare account number.
QString depositKindMark(const QString& kind)
{
    if (kind == QLatin1String("1")) return QStringLiteral("（普）");
    if (kind == QLatin1String("2")) return QStringLiteral("（当）");
    if (kind == QLatin1String("3")) return QStringLiteral("（納）");
    if (kind == QLatin1String("9")) return QStringLiteral("（他）");
    return QString();
}

// Lets "123" and "0000123" count as the same account number when lines are compared.
QString zeroFilled7(const QString& number)
{
    return rtl::padLeftBytes(rtl::trim(number), 7, u'0');
}

} // namespace

bool isPostOfficeFormat(const QString& format)
{
    return format == mediaformat::PostOffice2 || format == mediaformat::YuchoNet;
}

MediaText makeHeaderRecord(const MediaCreditor& creditor, const MediaRun& run)
{
    const QString& format = creditor.OutputFormat;
    RecordBuilder record(headerName());
    const QString date = mmdd(run.FurikaeDate);
    // Reported before the layout is chosen, so a missing date is the first error of any layout;
    // the empty date appended later does no harm, as the record is already refused.
    if (date.isEmpty())
        record.missing(QStringLiteral("振替日"));
    // Once this branch has taken the other banks, a Zengin creditor in the next one is known to
    // have bank code 9900. ZenginFactor with that bank matches no branch and ends in the refusal
    // at the bottom.
    if (isBankAssociation(format) && !isJapanPostBank(creditor)) {
        record.literal(QStringLiteral("1910"))
            .number(creditor.ItakusyaCD, 10, QStringLiteral("委託者コード"))
            .text(creditor.ItakusyaName, 40, QStringLiteral("委託者名"))
            .literal(date)
            .stored(creditor.BankCD, 4, QStringLiteral("銀行コード"))
            .text(run.GinkoKana, 15, QStringLiteral("銀行名カナ"))
            .stored(creditor.SitenCD, 3, QStringLiteral("支店コード"))
            .text(run.SitenKana, 15, QStringLiteral("支店名カナ"))
            .stored(creditor.YokinSyumoku, 1, QStringLiteral("預金種目"))
            .number(creditor.KozaNO, 7, QStringLiteral("口座番号"))
            .blanks(17);
    } else if (format == mediaformat::Zengin) {
        // Same positions as the layout above, but branch name and deposit kind are blank and the
        // account number is filled with blanks on the left instead of zeros.
        record.literal(QStringLiteral("1300"))
            .number(creditor.ItakusyaCD, 10, QStringLiteral("委託者コード"))
            .text(creditor.ItakusyaName, 40, QStringLiteral("委託者名"))
            .literal(date)
            .stored(creditor.BankCD, 4, QStringLiteral("銀行コード"))
            .text(run.GinkoKana, 15, QStringLiteral("銀行名カナ"))
            .stored(creditor.SitenCD, 3, QStringLiteral("支店コード"))
            .blanks(15)
            .blanks(1)
            .rightAligned(creditor.KozaNO, 7, QStringLiteral("口座番号"))
            .blanks(17);
    } else if (format == mediaformat::ZenginPiyo) {
        record.literal(QStringLiteral("1911"))
            .number(creditor.ItakusyaCD, 10, QStringLiteral("委託者コード"))
            .text(creditor.ItakusyaName, 40, QStringLiteral("委託者名"))
            .literal(date)
            .blanks(62);
    } else if (format == mediaformat::ZenginYucho) {
        // The field takes characters 2 to 4 of a five-character symbol. A shorter one is filled
        // first so that they are the right ones: "1234" becomes "01234" and gives "123".
        QString symbol = rtl::trim(creditor.TucyoKigo);
        if (symbol.size() < 5)
            symbol = rtl::padLeftBytes(symbol, 5, u'0');
        // The account number is cut to its first seven characters before number() sees it, so
        // "12345671" is written as "1234567" and not refused as too long.
        record.literal(QStringLiteral("1910"))
            .number(creditor.JigyonusiNO, 10, QStringLiteral("事業主番号"))
            .text(creditor.JigyonusiName, 40, QStringLiteral("事業主名"))
            .literal(date)
            .literal(kJapanPostBankCode)
            .text(QStringLiteral("ﾕｳﾁﾖｷﾞﾝｺｳ"), 15, QString())
            .stored(rtl::copy(symbol, 2, 3), 3, QStringLiteral("通帳記号"))
            .text(creditor.ToriatukaiTenName, 15, QStringLiteral("取扱店名"))
            .stored(creditor.YucyoYokinSyumoku, 1, QStringLiteral("預金種目"))
            .number(rtl::copy(rtl::trim(creditor.YucyoKozaNO), 1, 7), 7, QStringLiteral("郵貯口座番号"))
            .blanks(17);
    } else if (isPostOfficeFormat(format)) {
        record.literal(QStringLiteral("130"));
        // Both branches must fill three characters, as the business number has to start at
        // position 7 in either format.
        if (format == mediaformat::YuchoNet)
            record.blanks(1).number(creditor.JCCode, 2, QStringLiteral("JCコード"));
        else
            record.blanks(3);
        // The second transfer date is optional: an unset one becomes "0000", unlike the transfer
        // date itself, which refuses the record.
        record.number(creditor.JigyonusiNO, 8, QStringLiteral("事業主番号"))
            .text(creditor.JigyonusiName, 40, QStringLiteral("事業主名"))
            .literal(date)
            .literal(kJapanPostBankCode)
            .text(postOfficeBankName(format), 15, QString())
            .literal(QStringLiteral("000"))
            .blanks(17)
            .literal(QStringLiteral("000000"))
            .literal(run.SaiFurikaeDate.isValid() ? mmdd(run.SaiFurikaeDate) : QStringLiteral("0000"))
            .literal(QStringLiteral("0"))
            .blanks(12);
    } else {
        return {{}, QStringList{QStringLiteral("媒体ファイルを作成できません。"), QString(),
                                QStringLiteral("【理由】      取引先口座の出力形式（%1）にはヘッダーレコードがありません")
                                    .arg(format)}
                        .join(kCrLf)};
    }
    return record.finish();
}

MediaText makeDataRecord(const MediaCreditor& creditor, const MediaRun& run, const MediaRow& row)
{
    const QString& format = creditor.OutputFormat;
    // Handled first, as this line has no fixed width and does not go through RecordBuilder. Its
    // encoding is therefore checked here for the whole line, and the message can name the row but
    // not the field.
    if (format == mediaformat::UserCustom) {
        const QString line = makeCustomLine(creditor.CustomItems, row);
        const rtl::Cp932Bytes bytes = rtl::toCp932(line);
        if (!bytes.isComplete())
            return {{}, QStringList{QStringLiteral("媒体ファイルを作成できません。"), QString(),
                                    QStringLiteral("【対象】      ") + dataName(row),
                                    QStringLiteral("【理由】      媒体に書けない文字が含まれています")}
                            .join(kCrLf)};
        return {bytes.bytes, {}};
    }
    // The order matters: behind this test Zengin can only mean bank code 9900. makeHeaderRecord
    // decides the same way, and the two must stay in step or a file would mix layouts.
    if (isBankAssociation(format) && !isJapanPostBank(creditor))
        return zenginData(creditor, row);
    if (format == mediaformat::Zengin)
        return japanPostBankData(creditor, run, row);
    if (format == mediaformat::ZenginPiyo)
        return piyoData(creditor, row);
    if (format == mediaformat::ZenginYucho)
        return yuchoNetBankData(row);
    if (isPostOfficeFormat(format))
        return postOfficeData(creditor, row);
    return {{}, QStringList{QStringLiteral("媒体ファイルを作成できません。"), QString(),
                            QStringLiteral("【理由】      取引先口座の出力形式（%1）のデータレコードはありません").arg(format)}
                    .join(kCrLf)};
}

// More than 999999 rows, a total of over 12 digits or a negative total refuses the record.
MediaText makeTrailerRecord(qint64 count, qint64 total)
{
    RecordBuilder record(QStringLiteral("トレーラーレコード"));
    record.literal(QStringLiteral("8"))
        .number(QString::number(count), 6, QStringLiteral("合計件数"))
        .number(QString::number(total), 12, QStringLiteral("合計金額"))
        .literal(QStringLiteral("000000000000000000000000000000000000"))
        .blanks(65);
    return record.finish();
}

// Needs no refusal path: one digit and blanks up to the record length, whatever the file holds.
QByteArray makeEndRecord()
{
    return QByteArray("9") + QByteArray(kMediaRecordBytes - 1, ' ');
}

QString makeCustomLine(const std::vector<MediaCustomItem>& items, const MediaRow& row)
{
    QStringList fields;
    for (const MediaCustomItem& item : items) {
        // Fixed text wins over the key, so the key of such an item is not even looked up.
        if (!item.FixedInfo.isEmpty()) {
            fields << item.FixedInfo;
        } else if (const std::optional<QString> value = customValue(item.Key, row)) {
            fields << *value;
        }
    }
    // A single empty field would give a blank line, so it is written as a pair of quotes. With no
    // fields at all the line stays empty.
    if (fields.size() == 1 && fields.front().isEmpty())
        return QStringLiteral("\"\"");
    for (QString& field : fields)
        field = csvField(field);
    return fields.join(u',');
}

// A refused record returns its own message and none of the bytes collected so far, so a caller
// never gets part of a file. Without rows a fixed-width file still has header, trailer with zero
// count and end record. Negative amounts stop the fixed-width formats in number(), but the
// customised line writes them, so negativeAmountWarning has to be asked separately.
MediaText makeMediaFile(const MediaCreditor& creditor, const MediaRun& run, const std::vector<MediaRow>& rows,
                        bool endOfFileMark)
{
    const QByteArray crLf("\r\n");
    const bool fixedWidth = creditor.OutputFormat != mediaformat::UserCustom;
    QByteArray file;
    if (fixedWidth) {
        const MediaText header = makeHeaderRecord(creditor, run);
        if (!header.ok())
            return header;
        file += header.Bytes + crLf;
    }
    qint64 total = 0;
    for (const MediaRow& row : rows) {
        const MediaText record = makeDataRecord(creditor, run, row);
        if (!record.ok())
            return record;
        file += record.Bytes + crLf;
        // Summed from the same rows that are written, so the trailer's total and count agree with
        // the data records.
        total += row.HikiotosiKingaku;
    }
    if (fixedWidth) {
        const MediaText trailer = makeTrailerRecord(static_cast<qint64>(rows.size()), total);
        if (!trailer.ok())
            return trailer;
        file += trailer.Bytes + crLf + makeEndRecord() + crLf;
    }
    // Comes after the last CR LF and has none of its own.
    if (endOfFileMark)
        file += '\x1A';
    return {file, {}};
}

// Not symmetric for the post-office formats: the transfer number of line is compared with KozaNum
// of other, so swapping the two can change the answer. accountKey builds the same comparison into
// a key, and a change to one must be made in the other.
bool isSameKoza(const MediaRow& line, const QString& unit, const QString& format, const MediaRow& other)
{
    bool same = line.KozaKbn == other.KozaKbn;
    if (isPostOfficeFormat(format)) {
        same = same && rtl::trim(line.TucyoKigoKofuri) == rtl::trim(other.TucyoKigoKofuri)
               && zeroFilled7(line.YucyoKozaNumKofuri) == zeroFilled7(other.KozaNum);
    } else {
        // Codes and deposit kind must be equal as stored, without trimming; only the account
        // number is evened out by zero filling.
        same = same && line.GinkoCD == other.GinkoCD && line.SitenCD == other.SitenCD
               && line.YokinSyumoku == other.YokinSyumoku && zeroFilled7(line.KozaNum) == zeroFilled7(other.KozaNum);
    }
    if (unit == mediaunit::PerRecipient)
        same = same && line.RiyosyaID == other.RiyosyaID;
    return same;
}

namespace {

// The account of a line as isSameKoza compares it: the key of the line whose number is given
// (owner) and the key a later line must have to take it (joining). The two differ for the
// post-office formats, where the later line's own transfer number meets the first line's
// account number.
QString accountKey(const MediaRow& line, const QString& unit, const QString& format, bool joining)
{
    // A control character between the parts keeps them apart: without it "12" and "3" would give
    // the same key as "1" and "23".
    const QChar separator(0x1F);
    QStringList parts{line.KozaKbn};
    if (isPostOfficeFormat(format))
        parts << rtl::trim(line.TucyoKigoKofuri) << zeroFilled7(joining ? line.YucyoKozaNumKofuri : line.KozaNum);
    else
        parts << line.GinkoCD << line.SitenCD << line.YokinSyumoku << zeroFilled7(line.KozaNum);
    if (unit == mediaunit::PerRecipient)
        parts << line.RiyosyaID;
    return parts.join(separator);
}

} // namespace

void setOutPutRowNO(std::vector<MediaRow>& lines, const QString& unit, const QString& format)
{
    // Numbers from an earlier run must go first, as the loop below skips each line that has one.
    for (MediaRow& line : lines)
        line.OutPutRowNO.reset();
    // The lines that would join each account, in list order: numbering a line hands its
    // number to every later line of its account at once, so the whole run takes one pass.
    QHash<QString, std::vector<std::size_t>> joining;
    if (unit != mediaunit::None)
        for (std::size_t index = 0; index < lines.size(); ++index)
            joining[accountKey(lines[index], unit, format, true)].push_back(index);
    // Rises only when a line starts a new row, so the numbers run from 1 without gaps: accounts A,
    // B, A get 1, 2, 1.
    int counter = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line that has joined a row does not pass the number on by its own key; only the line
        // that started the row is compared with later ones.
        if (lines[i].OutPutRowNO)
            continue;
        lines[i].OutPutRowNO = ++counter;
        if (unit == mediaunit::None)
            continue;
        // The owner's key may have no list, or one without line i itself, since for the
        // post-office formats the two keys use different number fields.
        const auto found = joining.find(accountKey(lines[i], unit, format, false));
        if (found == joining.end())
            continue;
        for (const std::size_t j : *found)
            if (j > i && !lines[j].OutPutRowNO)
                lines[j].OutPutRowNO = counter;
        // Every line of the list now has a number: those before i had theirs already.
        joining.erase(found);
    }
}

// Rows come out in the order in which their numbers first appear. Only HikiotosiKingaku is added
// up: 300 and 500 under number 1 give one row of 800, whose other fields, invoice amounts
// included, are those of the first line.
std::vector<MediaRow> mergeByRowNO(const std::vector<MediaRow>& lines)
{
    std::vector<MediaRow> merged;
    // Maps a row number to a position in merged rather than a pointer, which would dangle when
    // push_back moves the rows.
    QHash<int, std::size_t> firstOfRow;
    for (const MediaRow& line : lines) {
        if (!line.OutPutRowNO) {
            // Lines without a number are one row together, as equal (null) numbers.
            const int none = std::numeric_limits<int>::min();
            const auto first = firstOfRow.constFind(none);
            if (first == firstOfRow.constEnd()) {
                firstOfRow.insert(none, merged.size());
                merged.push_back(line);
            } else {
                merged[*first].HikiotosiKingaku += line.HikiotosiKingaku;
            }
            continue;
        }
        const auto first = firstOfRow.constFind(*line.OutPutRowNO);
        if (first == firstOfRow.constEnd()) {
            firstOfRow.insert(*line.OutPutRowNO, merged.size());
            merged.push_back(line);
        } else {
            merged[*first].HikiotosiKingaku += line.HikiotosiKingaku;
        }
    }
    return merged;
}

// Expects merged rows, because a negative line may be balanced by others of its row: -200 and 500
// give 300 and no warning. Zero is not negative, and only the first row found is named.
QStringList negativeAmountWarning(const std::vector<MediaRow>& mergedRows)
{
    const auto negative = std::find_if(mergedRows.begin(), mergedRows.end(),
                                       [](const MediaRow& row) { return row.HikiotosiKingaku < 0; });
    if (negative == mergedRows.end())
        return {};
    // Bank accounts show the deposit kind and number, all others the transfer symbol and number.
    const QString account = negative->KozaKbn == QLatin1String("1")
                                ? depositKindMark(negative->YokinSyumoku) + negative->KozaNum
                                : negative->TucyoKigoKofuri + QStringLiteral(" - ") + negative->YucyoKozaNumKofuri;
    return {QStringLiteral("口座振替データにマイナスの金額が存在するため"),
            QStringLiteral("媒体出力を実行できません"),
            QString(),
            QStringLiteral("<対象データ>"),
            QStringLiteral("【口座番号】   ") + account,
            QStringLiteral("【口座名義人】 ") + negative->KozaMeigi,
            QStringLiteral("【引落金額】   ") + QString::number(negative->HikiotosiKingaku) + QStringLiteral("円")};
}

} // namespace accounttransfer
