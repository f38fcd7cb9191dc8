/*
 * Builds the lines of the claim file field by field in CP932 and reads the rows they are filled
 * from. The pCsv appenders turn a column or value into a field and end in appendField, appendText
 * or appendNumber of TCsvRecord, which share startField for the commas. A record must be reset
 * with begin before it is reused, because bytes, field count and noted characters accumulate. The
 * query helpers leave the query open on the row unless they return a copy or a single value.
 * openJigyosyoInfoRow and openRiyosyaInfoRow pass engine errors on, while their fOpen counterparts
 * show M3006 and return false.
 */
#include "modules/claims/engine/ClaimFileFields.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"

#include <charconv>
#include <cmath>

// ---- the record line -----------------------------------------------------------------------

void TCsvRecord::begin()
{
    m_bytes.clear();
    m_bytes.reserve(256);
    m_first = true;
    m_fields = 0;
    // The notes carry field numbers of the old line, so a writer has to read them before it starts
    // the next record.
    m_unencodable.clear();
}

void TCsvRecord::startField()
{
    // The flag decides, not an empty m_bytes: an empty first field leaves no bytes, yet the second
    // still needs its comma. The text A, an empty field and the number 5 give "A",,5 and a count
    // of 3.
    if (m_first) {
        m_bytes.clear();
        m_first = false;
        m_fields = 1;
    } else {
        m_bytes += ',';
        ++m_fields;
    }
}

void TCsvRecord::appendField(const QByteArray& field)
{
    // Nothing is quoted or doubled here, so a comma or quote within the bytes must already be in
    // its final form.
    startField();
    m_bytes += field;
}

QByteArray TCsvRecord::encode(const QString& text)
{
    rtl::Cp932Bytes encoded = rtl::toCp932(text);
    // startField has not run yet, so the number is worked out ahead: with four fields in the line
    // the text belongs to field 5. The caller must add that field next, or the note points at the
    // wrong one.
    const int field = m_first ? 1 : m_fields + 1;
    for (const rtl::UnmappableCharacter& character : encoded.unmappable)
        m_unencodable.push_back({field, character.codePoint});
    return std::move(encoded.bytes);
}

// The fill is measured on the bytes as they come in, before quotes are doubled. The two bytes A"
// with width 4 get two zeros and are written as "00A""", which is longer than the width.
void TCsvRecord::appendQuoted(const char* bytes, qsizetype size, int width)
{
    const qsizetype fill = width > size ? width - size : 0;
    // Only an empty text without a width ends here, with its comma already written; an empty text
    // with width 3 goes on and gives "000".
    if (size + fill == 0)
        return;
    m_bytes += '"';
    if (fill > 0)
        m_bytes.append(fill, '0');
    // Going byte by byte is sound in CP932: the second byte of a double-byte character is 0x40 or
    // higher, so it is never mistaken for a quote, CR or LF.
    for (qsizetype i = 0; i < size; ++i) {
        const char byte = bytes[i];
        if (byte == '"') {
            m_bytes += "\"\"";
        } else if (byte == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            // Two blanks for two bytes keep the length the fill was based on. A CR or LF on its
            // own is copied as it is.
            m_bytes += "  ";
            ++i;
        } else {
            m_bytes += byte;
        }
    }
    m_bytes += '"';
}

void TCsvRecord::appendText(QStringView text, int width)
{
    // Text of ASCII characters is its own CP932 bytes: the common case needs no encoding.
    bool ascii = true;
    for (const QChar character : text) {
        if (character.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        char buffer[64];
        const qsizetype size = text.size();
        // A longer ASCII text takes the general path below, with the same bytes as result.
        if (size <= qsizetype(sizeof buffer)) {
            for (qsizetype i = 0; i < size; ++i)
                buffer[i] = static_cast<char>(text[i].unicode());
            startField();
            appendQuoted(buffer, size, width);
            return;
        }
    }
    // Unmappable characters are noted against the field about to be added.
    const QByteArray bytes = encode(text.toString());
    // This has to follow encode, which counts one past the fields present; the other way round a
    // character in field 3 would be noted against field 4.
    startField();
    appendQuoted(bytes.constData(), bytes.size(), width);
}

void TCsvRecord::appendNumber(qint64 value, int width)
{
    // The longest qint64 value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    const qsizetype size = end.ptr - digits;
    startField();
    // The sign counts towards the width and the zeros go in front of it: 7 with width 3 gives 007,
    // and -5 with width 4 gives 00-5.
    if (width > size)
        m_bytes.append(width - size, '0');
    m_bytes.append(digits, size);
}

namespace {

QByteArray dateField(const QString& pattern, rtl::TDateTime value)
{
    // The common pattern of a day from the year 1000 on, without the general formatter.
    const int day = pattern == QLatin1String("yyyymmdd") ? rtl::toDayKey(value) : 0;
    // From 10000101 on the number has exactly eight digits, which fill the places between the
    // quotes; 20240401 gives ten bytes in all. Other patterns arrive here as 0 and take the
    // general formatter.
    if (day >= 10000101) {
        char text[10];
        text[0] = '"';
        std::to_chars(text + 1, text + 9, day);
        text[9] = '"';
        return QByteArray(text, 10);
    }
    // The pattern may carry characters of its own: the field is in the file's encoding.
    return '"' + rtl::toCp932(rtl::formatDateTime(pattern, value)).bytes + '"';
}

} // namespace

// ---- appenders -----------------------------------------------------------------------------

void fCsvAddComma(TCsvRecord& line)
{
    line.appendField({});
}

void pCsvIntField(qint64 value, TCsvRecord& line)
{
    line.appendNumber(value);
}

void pCsvInt64Field(TCsvRecord& line, qint64 value)
{
    pCsvIntField(value, line);
}

void pCsvIntZeroPad(qint64 value, TCsvRecord& line, int width)
{
    line.appendNumber(value, width);
}

void pCsvFieldNumber(const db::Query& query, const QString& column, TCsvRecord& line)
{
    const db::Field field = query.field(column);
    // A null number is written as 0, whereas a null text or date gives an empty field. In the
    // default rounding mode 2.5 is written as 2 and 3.5 as 4.
    if (field.isNull()) {
        pCsvIntField(0, line);
        return;
    }
    // Rounded to the nearest whole number, a half to the even neighbour.
    pCsvIntField(static_cast<qint64>(std::nearbyint(field.asFloat())), line);
}

void pCsvFieldText(const db::Query& query, const QString& column, TCsvRecord& line, int width)
{
    const db::Field field = query.field(column);
    // Null is not padded, whatever the width. An empty text that is not null is: with width 5 it
    // becomes "00000".
    if (field.isNull()) {
        fCsvAddComma(line);
        return;
    }
    line.appendText(field.asText(), width);
}

void pCsvZeroPadText(const QString& text, TCsvRecord& line, int width)
{
    line.appendText(text, width);
}

void pCsvQuote(const QString& text, TCsvRecord& line)
{
    line.appendText(text);
}

void pCsvFieldDate(const db::Query& query, const QString& column, TCsvRecord& line)
{
    pCsvFieldDateFmt(query, column, QStringLiteral("yyyymmdd"), line);
}

void pCsvFieldDateFmt(const db::Query& query, const QString& column, const QString& pattern, TCsvRecord& line)
{
    const db::Field field = query.field(column);
    if (field.isNull()) {
        fCsvAddComma(line);
        return;
    }
    line.appendField(dateField(pattern, field.asDateTime()));
}

void pCsvDateTime(const QString& pattern, TCsvRecord& line, rtl::TDateTime value)
{
    // There is no empty form here, since a plain value cannot be null; a caller without a date has
    // to add the empty field itself.
    line.appendField(dateField(pattern, value));
}

// ---- conversions and checks ----------------------------------------------------------------

QString fInt64ToStr(qint64 value)
{
    return QString::number(value);
}

bool fChkSuji(const QString& text)
{
    // The test runs on CP932 bytes, so full-width digits fail at their first byte. A sign, a
    // decimal point or a blank fails as well.
    for (const char byte : rtl::toCp932(text).bytes) {
        if (byte < '0' || byte > '9')
            return false;
    }
    return true;
}

bool fChkHankaku(const QString& text)
{
    return rtl::isSingleByteOnly(text);
}

bool fChkZenkaku(const QString& text)
{
    // A text that mixes both widths fails here and in fChkHankaku, while an empty one passes both.
    return rtl::isDoubleByteOnly(text);
}

bool fChkNotZero(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("-1"))
        return false;
    // One character other than "0" is enough: "010" passes and "000" does not. The text need not
    // be a number.
    for (const QChar character : text) {
        if (character != u'0')
            return true;
    }
    return false;
}

bool fChkMojiType(const QString& text, int checkType)
{
    // Types 0 to 2 accept an empty text and type 3 rejects it, so an optional field needs its own
    // test for emptiness before type 3.
    switch (checkType) {
    case 0:
        return fChkHankaku(text);
    case 1:
        return fChkSuji(text);
    case 2:
        return fChkZenkaku(text);
    case 3:
        return fChkNotZero(text);
    default:
        return true;
    }
}

int fGetYosikiCd(const QString& recordID)
{
    struct Entry {
        const char* id;
        int yosikiCD;
    };
    // Several records of one statement share a form, but neighbouring IDs need not: 7153 and 7155
    // give 3, 7154 and 7156 give 42. No entry has form 0, so 0 always means not found, as for
    // 8221.
    static constexpr Entry kForms[] = {
        {"7131", 1},  {"7141", 2},  {"7142", 2},  {"7143", 2},  {"7151", 3},  {"7152", 3},  {"7153", 3},
        {"7155", 3},  {"7161", 4},  {"7162", 4},  {"7163", 4},  {"7164", 4},  {"7171", 5},  {"7181", 7},
        {"7182", 7},  {"7183", 7},  {"7191", 8},  {"7192", 8},  {"7193", 8},  {"7194", 8},  {"7195", 8},
        {"71A1", 9},  {"71A2", 9},  {"71A3", 9},  {"7132", 22}, {"71R1", 23}, {"7144", 32}, {"7154", 42},
        {"7156", 42}, {"7157", 43}, {"7158", 44}, {"7165", 52}, {"7172", 62}, {"7173", 63}, {"7174", 64},
        {"7175", 65}, {"7176", 66}, {"7177", 67}, {"8171", 73}, {"7196", 92},
    };
    for (const Entry& entry : kForms) {
        // The whole ID must match; one with a trailing blank gives 0.
        if (recordID == QLatin1String(entry.id))
            return entry.yosikiCD;
    }
    return 0;
}

void pGetYokaigoKbnCd(int level, QString& code)
{
    // The position is the stored level less one, so the entries must not be sorted: level 2 gives
    // 11, level 8 gives 12 and level 10 gives 06.
    static constexpr const char* kCodes[] = {"01", "11", "21", "22", "23", "24", "25", "12", "13", "06"};
    // The range test also guards the array, as level 0 would read in front of it. Callers should
    // set the output beforehand, because a level outside the range leaves an earlier code
    // standing.
    if (level >= 1 && level <= 10)
        code = QLatin1String(kCodes[level - 1]);
}

// ---- rows of one claim ---------------------------------------------------------------------

bool fOpenSql(db::Query& query, const QString& sql)
{
    // The query is opened right after its SQL is set, which leaves no step for binding parameters;
    // the statement has to carry its values itself.
    query.close();
    query.setSql(sql);
    query.open();
    return !query.eof();
}

bool fNextRecord(db::Query& query)
{
    // Opening already stands on the first row, so a loop must handle that row before it calls
    // this, or the row is skipped.
    query.next();
    return !query.eof();
}

db::RowSet fReadRowSet(db::Query& query)
{
    try {
        // The query is not closed first: the caller hands it over prepared and not yet open.
        query.open();
    } catch (const db::EngineError&) {
        query.close();
        throw;
    }
    // The columns are taken from the opened query before any row is read, so an empty result still
    // knows its column names and which of them are dates.
    const int count = query.fieldCount();
    std::vector<db::RowSet::Column> columns;
    columns.reserve(std::size_t(count));
    for (int c = 0; c < count; ++c) {
        const db::Field field = query.field(c);
        columns.push_back({field.name(), field.isDate()});
    }
    db::RowSet rows(std::move(columns));
    for (; !query.eof(); query.next()) {
        std::vector<db::Value> row;
        row.reserve(std::size_t(count));
        for (int c = 0; c < count; ++c)
            row.push_back(query.field(c).value());
        rows.appendRow(std::move(row));
    }
    query.close();
    return rows;
}

bool openJigyosyoInfoRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay)
{
    query.close();
    // A table name cannot be a bound parameter, so it is joined into the text, while the key
    // values are bound.
    query.setSql(QStringLiteral("select * from ") + claims::receiptTable(QStringLiteral("事業所情報"), shortStay)
                 + QStringLiteral(" where サービス提供年月 = :TeikyoYM and 請求年月 = :SkNengetsu"
                                  " and 事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    // The query stays open on the row for the caller to read; using the same query for another
    // statement ends that.
    return !query.eof();
}

bool fOpenJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay)
{
    try {
        return openJigyosyoInfoRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay);
    } catch (const db::EngineError& error) {
        // Only a failure shows a message. A caller that sees false cannot tell it from a missing
        // row and should use openJigyosyoInfoRow where that matters.
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("事業所情報"));
        return false;
    }
}

QString pGetJigyosyoNo(db::Query& query, int jigyosyoCD)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select 事業所番号 from BASIC.事業所マスタ where 事業所ＣＤ = :JigyoshoCd"));
        query.parameter(QStringLiteral("JigyoshoCd")).setInteger(jigyosyoCD);
        query.open();
        // The number is copied out while the row is still current, before the close. It comes from
        // the office master, not from the monthly row fGetJigyosyoNoTanka reads, so it does not
        // depend on a claim month.
        const QString number = query.eof() ? QString() : query.field(QStringLiteral("事業所番号")).asText();
        query.close();
        return number;
    } catch (const db::EngineError& error) {
        // Closed here as well, so the caller gets the query back in the same state as after a
        // successful read.
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("事業所マスタ"));
        return {};
    }
}

bool openRiyosyaInfoRow(db::Query& query, const QString& jigyosyoCD, int skNengetsu, int teikyoYM,
                        const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, int yosikiCD,
                        bool shortStay)
{
    query.close();
    query.setSql(QStringLiteral("select * from ") + claims::receiptTable(QStringLiteral("利用者情報"), shortStay)
                 + QStringLiteral(" where サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"
                                  " and 請求年月 = :SkNengetsu and ＩＤ番号 = :ID and 様式ＣＤ = :YosikiCD"
                                  " and 市町村ＣＤ = :SichosonCD and 被保険者番号 = :HiHokensyaNo"));
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
    // A text that is no number converts to 0, so the search then runs for office 0 instead of
    // failing.
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD.toLongLong());
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
    // The ID is compared as given, without any padding here, so the caller must pass it in the
    // form the table stores.
    query.parameter(QStringLiteral("ID")).setText(riyosyaID);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(yosikiCD);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(sichosonCD);
    // Bound as text, so leading zeros of the insured number are part of the comparison.
    query.parameter(QStringLiteral("HiHokensyaNo")).setText(hiHokensyaNo);
    query.open();
    return !query.eof();
}

bool fOpenRiyosyaInfo(db::Query& query, const QString& jigyosyoCD, int skNengetsu, int teikyoYM,
                      const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, int yosikiCD,
                      bool shortStay)
{
    // Only engine errors are handled here; any other exception passes through to the caller.
    try {
        return openRiyosyaInfoRow(query, jigyosyoCD, skNengetsu, teikyoYM, riyosyaID, hiHokensyaNo, sichosonCD,
                                  yosikiCD, shortStay);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("利用者情報"));
        return false;
    }
}
