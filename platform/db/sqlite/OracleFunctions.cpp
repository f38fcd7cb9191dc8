/*
 * Gives an SQLite connection functions that follow Oracle's rules for dates, numbers, text, LIKE,
 * tree ordering and LISTAGG, under names that begin with ora_. Registration walks a table of
 * scalar functions, then adds the aggregate and the column type checks. In a call, small helpers
 * read the SQLite values by their storage type, and others write the result back, giving NULL for
 * empty text and INTEGER for whole numbers. A date travels as a day number in a REAL, which some
 * functions rely on to tell it from an integer. Scalar functions keep nothing between calls;
 * LISTAGG keeps one object per group until its final step.
 */
#include "platform/db/sqlite/OracleFunctions.h"

#include "platform/db/sqlite/ColumnTypes.h"

#include "platform/db/oracle/OracleFormats.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/KanaWidth.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace db::oracle {

namespace {

using Arguments = sqlite3_value**;

// ---------------------------------------------------------------- values

bool isNull(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

bool anyNull(int argc, Arguments argv)
{
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            return true;
    }
    return false;
}

// Goes by the storage type, not the content: the text '12' is not numeric here and takes the text
// path of the callers.
bool isNumeric(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// For text and blobs. SQLite's own rendering of a REAL keeps the ".0" (5.0 gives "5.0"), so
// numbers that must look like Oracle's go through textOf instead.
QString rawText(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// The value as Oracle turns it into text: numbers without a trailing ".0".
QString textOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return numberText(static_cast<qint64>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return numberText(sqlite3_value_double(v));
    case SQLITE_NULL:
        return {};
    default:
        return rawText(v);
    }
}

// Only records the error with SQLite, which copies the message. It does not leave the calling
// function, so callers must see to it that no result is set afterwards.
void fail(sqlite3_context* context, const QString& message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

// Oracle has no empty text: a function that would give one gives NULL.
void resultText(sqlite3_context* context, const QString& text)
{
    if (text.isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the buffer is gone when this function
    // returns.
    sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* context, double value)
{
    // Whole results become INTEGER, so 6.0 is returned as 6 and 2.5 stays REAL. The limit lies
    // just below 2^53 (about 9.007e15), where a double still holds every whole number exactly; it
    // also keeps infinities and values too large for 64 bits away from the cast.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(context, value);
}

// A number argument; text must read as a number (ORA-01722 otherwise).
std::optional<double> numberOf(sqlite3_context* context, sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    // Text and blobs come here. NULL would too, so callers test for it before they ask for a
    // number.
    default: {
        const Converted<double> n = parseNumber(rawText(v));
        if (!n.value)
            fail(context, n.error);
        return n.value;
    }
    }
}

// Drops the decimals toward zero: 2.9 gives 2 and -2.9 gives -2. An empty result means the error
// is already set and the caller must just return.
std::optional<int> wholeNumberOf(sqlite3_context* context, sqlite3_value* v)
{
    const auto n = numberOf(context, v);
    if (!n)
        return std::nullopt;
    // Converting a double outside the range of int is undefined in C++, so huge values are held to
    // a billion either way first. That is far beyond any text position or length, and leaves room
    // to add or subtract one.
    return static_cast<int>(std::clamp(std::trunc(*n), -1.0e9, 1.0e9));
}

// A date argument: a TDateTime value, or text in the system's date format.
std::optional<double> dateOf(sqlite3_context* context, sqlite3_value* v)
{
    // A number of either storage type is taken as a day number as it stands; only other values are
    // parsed.
    if (isNumeric(v))
        return sqlite3_value_double(v);
    const Converted<rtl::TDateTime> d = parseDate(rawText(v), QLatin1StringView(defaultDateMask), rtl::now());
    if (!d.value)
        fail(context, d.error);
    return d.value;
}

// ---------------------------------------------------------------- dates

void sysdate(sqlite3_context* context, int, Arguments)
{
    // Oracle's DATE holds whole seconds.
    const rtl::TDateTime now = rtl::now();
    // The time is taken apart and put together again without its milliseconds: 10:15:30.750
    // becomes 10:15:30.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    rtl::decodeDate(now, year, month, day);
    rtl::decodeTime(now, hour, minute, second, millisecond);
    // Returned as REAL even at midnight, when the day number is whole: toDate recognises a date
    // value by that type, and resultNumber would have made it an INTEGER.
    sqlite3_result_double(context, rtl::encodeDateTime(year, month, day, hour, minute, second));
}

void toDate(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    // A date value (a bound date-time) is already what TO_DATE makes.
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
        return;
    }
    const QString mask = argc > 1 ? rawText(argv[1]) : QLatin1StringView(defaultDateMask).toString();
    // An INTEGER also comes this way and is read by its digits, not as a day number: 20240131 with
    // the mask 'YYYYMMDD' reaches the parser as the text "20240131".
    const Converted<rtl::TDateTime> d = parseDate(textOf(argv[0]), mask, rtl::now());
    if (!d.value) {
        fail(context, d.error);
        return;
    }
    sqlite3_result_double(context, *d.value);
}

void toChar(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    // Without a mask a number is written plainly, a date value included, since its REAL looks like
    // any other. Text is returned as it is, whatever the mask says.
    if (argc == 1 || !isNumeric(argv[0])) {
        resultText(context, textOf(argv[0]));
        return;
    }
    const QString mask = rawText(argv[1]);
    // A date and a number are both plain numbers here, so the mask alone decides how the value is
    // read.
    const Converted<QString> text = isNumberMask(mask) ? formatNumber(sqlite3_value_double(argv[0]), mask)
                                                       : formatDate(sqlite3_value_double(argv[0]), mask);
    if (!text.value)
        fail(context, text.error);
    else
        resultText(context, *text.value);
}

// Unlike toChar with one argument, this takes a number of either storage type for a date and
// writes it as one. Text is passed through unchanged.
void dateAsText(sqlite3_context* context, int, Arguments argv)
{
    if (isNull(argv[0]))
        sqlite3_result_null(context);
    else if (isNumeric(argv[0]))
        resultText(context, dateText(sqlite3_value_double(argv[0])));
    else
        resultText(context, rawText(argv[0]));
}

void toNumber(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    if (isNumeric(argv[0])) {
        // Hands back the very value, with its storage type, so a large INTEGER does not lose
        // digits on a way through double.
        sqlite3_result_value(context, argv[0]);
        return;
    }
    QString text = rawText(argv[0]);
    if (argc > 1) {
        const QString mask = rawText(argv[1]).toUpper();
        // Commas are removed only when the mask has a group separator: '1,234' with '9,999' is
        // parsed as "1234", while without such a mask the comma stays for parseNumber to judge.
        if (mask.contains(u',') || mask.contains(u'G'))
            text.remove(u',');
    }
    const Converted<double> n = parseNumber(text);
    if (!n.value)
        fail(context, n.error);
    else
        resultNumber(context, *n.value);
}

// TRUNC and ROUND take a date unit as text, or a number of decimals.
template <bool round>
void truncOrRound(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    // Text that reads as a number is a count of decimals, so '2' rounds to two places while 'MM'
    // is a date unit. With a unit, the first argument is read as a date, from text if need be.
    if (argc == 2 && sqlite3_value_type(argv[1]) == SQLITE_TEXT && !parseNumber(rawText(argv[1])).value) {
        const auto date = dateOf(context, argv[0]);
        if (!date)
            return;
        const QString unit = rawText(argv[1]);
        if constexpr (round) {
            const QString u = unit.trimmed().toUpper();
            if (u != QLatin1StringView("DD") && u != QLatin1StringView("DDD") && u != QLatin1StringView("J")) {
                fail(context, QStringLiteral("ORA-01821: date format not recognized"));
                return;
            }
            // A day is 1 in a day number, so rounding to whole numbers rounds to the nearest
            // midnight: 45000.75 (18:00) becomes 45001. This is why only the units that mean a day
            // are let through above.
            sqlite3_result_double(context, roundNumber(*date, 0));
        } else {
            const Converted<rtl::TDateTime> d = truncateDate(*date, unit);
            if (!d.value)
                fail(context, d.error);
            else
                sqlite3_result_double(context, *d.value);
        }
        return;
    }
    const auto value = numberOf(context, argv[0]);
    if (!value)
        return;
    // Without a second argument both functions work to whole numbers, which for a date value means
    // whole days.
    int decimals = 0;
    if (argc == 2) {
        const auto d = wholeNumberOf(context, argv[1]);
        if (!d)
            return;
        decimals = *d;
    }
    const double result = round ? roundNumber(*value, decimals) : truncateNumber(*value, decimals);
    // A truncated date stays a date value (REAL) for the engine's date columns.
    if (!round && argc == 1 && sqlite3_value_type(argv[0]) == SQLITE_FLOAT)
        sqlite3_result_double(context, result);
    else
        resultNumber(context, result);
}

// ---------------------------------------------------------------- numbers

void mod(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    // Two integers are handled apart from the rest to stay exact beyond 2^53, where a double drops
    // digits.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 a = sqlite3_value_int64(argv[0]);
        const sqlite3_int64 b = sqlite3_value_int64(argv[1]);
        // A zero divisor gives back the dividend, as Oracle's MOD does. -1 is answered directly
        // because the remainder of the smallest 64-bit integer by -1 overflows in C++. The sign
        // follows the dividend, here and with fmod below: -7 and 3 give -1.
        sqlite3_result_int64(context, b == 0 ? a : (b == -1 ? 0 : a % b));
        return;
    }
    const auto a = numberOf(context, argv[0]);
    if (!a)
        return;
    const auto b = numberOf(context, argv[1]);
    if (!b)
        return;
    resultNumber(context, *b == 0 ? *a : std::fmod(*a, *b));
}

void divide(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 a = sqlite3_value_int64(argv[0]);
        const sqlite3_int64 b = sqlite3_value_int64(argv[1]);
        // Only a division without remainder is done in integers: 6 by 3 gives 2 here, 7 by 2 goes
        // on to the double division and gives 3.5. A divisor of 0 goes on to the error below, and
        // -1 is kept out because the smallest 64-bit integer divided by it overflows.
        if (b != 0 && b != -1 && a % b == 0) {
            sqlite3_result_int64(context, a / b);
            return;
        }
    }
    const auto a = numberOf(context, argv[0]);
    if (!a)
        return;
    const auto b = numberOf(context, argv[1]);
    if (!b)
        return;
    if (*b == 0) {
        fail(context, QStringLiteral("ORA-01476: divisor is equal to zero"));
        return;
    }
    resultNumber(context, *a / *b);
}

// ---------------------------------------------------------------- text

void substr(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    const auto position = wholeNumberOf(context, argv[1]);
    if (!position)
        return;
    // Turns Oracle's position, counted from 1, into an index from 0. Position 0 counts as 1, and a
    // negative one counts from the end: in 'ABCDE', 2 gives index 1 and -2 gives index 3.
    qsizetype start = *position > 0 ? *position - 1 : (*position == 0 ? 0 : text.size() + *position);
    // A start beyond either end gives NULL, not a shortened text: -7 in 'ABCDE' comes to index -2.
    if (start < 0 || start >= text.size()) {
        sqlite3_result_null(context);
        return;
    }
    qsizetype length = text.size() - start;
    if (argc == 3) {
        const auto l = wholeNumberOf(context, argv[2]);
        if (!l)
            return;
        if (*l < 1) {
            sqlite3_result_null(context);
            return;
        }
        // A length that runs past the end is cut to what is left.
        length = std::min<qsizetype>(length, *l);
    }
    resultText(context, text.mid(start, length));
}

void instr(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    const QString search = textOf(argv[1]);
    int position = 1;
    int occurrence = 1;
    if (argc > 2) {
        const auto p = wholeNumberOf(context, argv[2]);
        if (!p)
            return;
        position = *p;
    }
    if (argc > 3) {
        const auto o = wholeNumberOf(context, argv[3]);
        if (!o)
            return;
        occurrence = *o;
    }
    if (occurrence < 1) {
        fail(context, QStringLiteral("ORA-01428: argument '%1' is out of range").arg(occurrence));
        return;
    }
    // Stays -1, and so the result 0, when position is 0: neither search below runs.
    qsizetype found = -1;
    if (position > 0) {
        qsizetype from = position - 1;
        for (int k = 0; k < occurrence; ++k) {
            found = text.indexOf(search, from);
            if (found < 0)
                break;
            // The next search begins one character after the last match began, not after it ended,
            // so matches may overlap: the second 'AA' in 'AAA' is found at position 2.
            from = found + 1;
        }
    } else if (position < 0) {
        // A negative position searches backwards from that character, counted from the end: for
        // 'BC' in 'ABCABC' with -1 the search starts at index 5 and finds index 4, which is
        // returned as 5. The result always counts from the start of the text.
        qsizetype from = text.size() + position;
        for (int k = 0; k < occurrence && from >= 0; ++k) {
            found = text.lastIndexOf(search, from);
            if (found < 0)
                break;
            from = found - 1;
        }
    }
    sqlite3_result_int64(context, found < 0 ? 0 : found + 1);
}

// The length of a BLOB is its number of bytes, as in Oracle.
void length(sqlite3_context* context, int, Arguments argv)
{
    if (isNull(argv[0]))
        sqlite3_result_null(context);
    else if (sqlite3_value_type(argv[0]) == SQLITE_BLOB)
        sqlite3_result_int64(context, sqlite3_value_bytes(argv[0]));
    else
        sqlite3_result_int64(context, textOf(argv[0]).size());
}

// One body for LPAD and RPAD; the parameter only decides on which side the padding goes.
template <bool left>
void pad(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    const auto requested = wholeNumberOf(context, argv[1]);
    if (!requested)
        return;
    const QString filler = argc > 2 ? textOf(argv[2]) : QStringLiteral(" ");
    // A width below 1 or an empty filler gives NULL, even if the text is long enough already. An
    // empty filler must not get further: the loop that builds the padding would never end.
    if (*requested < 1 || filler.isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    // The result is a text value of SQL: no longer than the longest one.
    const qsizetype width = std::min(*requested, maximumTextLength);
    // Text that is too long loses its end on either side's variant: 'ABCDE' to width 3 is 'ABC'
    // for LPAD too.
    if (text.size() >= width) {
        resultText(context, text.left(width));
        return;
    }
    QString padding;
    const qsizetype needed = width - text.size();
    // Whole fillers are added until there is enough, then the surplus is cut: 'AB' to width 5 with
    // 'xy' needs 3, builds 'xyxy', keeps 'xyx', and LPAD gives 'xyxAB'.
    while (padding.size() < needed)
        padding += filler;
    padding.truncate(needed);
    resultText(context, left ? padding + text : text + padding);
}

template <bool upper>
void changeCase(sqlite3_context* context, int, Arguments argv)
{
    if (isNull(argv[0]))
        sqlite3_result_null(context);
    else
        resultText(context, upper ? textOf(argv[0]).toUpper() : textOf(argv[0]).toLower());
}

// Oracle's TO_MULTI_BYTE: the single-byte characters in their full-width form (half-width
// katakana with a voiced mark after it as one character), the rest as it is.
void toMultiByte(sqlite3_context* context, int, Arguments argv)
{
    if (isNull(argv[0]))
        sqlite3_result_null(context);
    else
        resultText(context, rtl::toFullWidth(textOf(argv[0])));
}

// Only a NULL first argument makes the result NULL. textOf reads the others as empty when NULL, so
// a NULL search text changes nothing and a NULL or absent replacement deletes each match.
void replace(sqlite3_context* context, int argc, Arguments argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    QString text = textOf(argv[0]);
    const QString search = textOf(argv[1]);
    if (!search.isEmpty())
        text.replace(search, argc > 2 ? textOf(argv[2]) : QString());
    resultText(context, text);
}

enum class TrimSide { Left, Right, Both };

// The second argument is a set of characters, not a word: trimming 'xyxA' on the left with 'yx'
// leaves 'A'. If every character belongs to the set, the result is empty and so NULL.
template <TrimSide side>
void trim(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    const QString set = argc > 1 ? textOf(argv[1]) : QStringLiteral(" ");
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (side != TrimSide::Right) {
        while (begin < end && set.contains(text.at(begin)))
            ++begin;
    }
    if (side != TrimSide::Left) {
        while (end > begin && set.contains(text.at(end - 1)))
            --end;
    }
    resultText(context, text.mid(begin, end - begin));
}

// NULL counts as empty text here, where SQLite's own || would make the whole result NULL. The
// result is NULL only if all pieces are empty.
void concat(sqlite3_context* context, int argc, Arguments argv)
{
    QString text;
    for (int i = 0; i < argc; ++i)
        text += textOf(argv[i]);
    resultText(context, text);
}

// Oracle's LIKE: case-sensitive, '%' any text, '_' one character.
struct LikeToken {
    enum Kind { Character, One, Any } kind;
    // Meaningful for Character only; the wildcards leave it null.
    QChar c;
};

// Walks text and pattern together and remembers only the latest '%'. Going back to an earlier one
// is never needed, as the parts before the latest already matched as early as they could. This
// keeps the work within the product of the two lengths.
bool likeMatches(const QString& text, const std::vector<LikeToken>& pattern)
{
    qsizetype t = 0;
    size_t p = 0;
    qsizetype starText = -1;
    size_t starPattern = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].kind != LikeToken::Any
            && (pattern[p].kind == LikeToken::One || pattern[p].c == text.at(t))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p].kind == LikeToken::Any) {
            starPattern = ++p;
            starText = t;
        } else if (starText >= 0) {
            // On a mismatch the latest '%' takes one more character and the pattern resumes right
            // after it. With 'aXbXc' and '%Xc', the first X matches but 'b' is not 'c', so the
            // search moves on until the second X fits.
            p = starPattern;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up; what remains of the pattern may only be '%', which also matches
    // nothing.
    while (p < pattern.size() && pattern[p].kind == LikeToken::Any)
        ++p;
    return p == pattern.size();
}

void like(sqlite3_context* context, int argc, Arguments argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString pattern = textOf(argv[1]);
    QChar escape;
    if (argc > 2) {
        const QString e = textOf(argv[2]);
        if (e.size() != 1) {
            fail(context, QStringLiteral("ORA-01425: escape character must be character string of length 1"));
            return;
        }
        escape = e.at(0);
    }
    // The pattern is split into tokens first, so that an escaped wildcard becomes an ordinary
    // character: with '!' as escape, 'A!%' gives the characters 'A' and '%'.
    std::vector<LikeToken> tokens;
    tokens.reserve(static_cast<size_t>(pattern.size()));
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Tested before the wildcards, so an escape character that is itself '%' or '_' acts as
        // the escape.
        if (argc > 2 && c == escape) {
            if (i + 1 >= pattern.size()
                || !(pattern.at(i + 1) == u'%' || pattern.at(i + 1) == u'_' || pattern.at(i + 1) == escape)) {
                fail(context, QStringLiteral("ORA-01424: missing or illegal character following the escape character"));
                return;
            }
            tokens.push_back({LikeToken::Character, pattern.at(++i)});
        } else if (c == u'%') {
            // Several '%' in a row match the same as one and are kept as one token.
            if (tokens.empty() || tokens.back().kind != LikeToken::Any)
                tokens.push_back({LikeToken::Any, {}});
        } else if (c == u'_') {
            tokens.push_back({LikeToken::One, {}});
        } else {
            tokens.push_back({LikeToken::Character, c});
        }
    }
    sqlite3_result_int(context, likeMatches(textOf(argv[0]), tokens) ? 1 : 0);
}

// ---------------------------------------------------------------- ordering keys

// Appends a byte string that compares (as SQLite compares blobs) the way the
// value sorts: numbers before texts before blobs, as SQLite orders them, with
// NULLs first or last and descending keys inverted. Each key ends itself, so
// keys placed one after another compare key by key.
void appendSortKey(QByteArray& out, sqlite3_value* v, bool descending, bool nullsFirst)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL) {
        // NULL is a single byte below or above every other first byte (0x10, 0x20, 0x30 and their
        // inversions 0xEF, 0xDF, 0xCF). It returns before the inversion, so its place depends on
        // nullsFirst alone, not on the direction.
        out += static_cast<char>(nullsFirst ? 0x00 : 0xFF);
        return;
    }
    QByteArray piece;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        piece += static_cast<char>(0x10);
        double d = sqlite3_value_double(v);
        if (d == 0)
            d = 0; // -0 and 0 are one value
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        // Makes the bits of a double sort as unsigned numbers. A positive value gets its top bit
        // set; a negative one is inverted whole, since a larger magnitude must sort lower. 1.0
        // turns from 3FF0... into BFF0..., -1.0 into 400F... and -2.0 into 3FFF..., which gives
        // -2, -1, 1.
        bits = (bits & 0x8000000000000000ULL) ? ~bits : (bits | 0x8000000000000000ULL);
        // Highest byte first, because blobs are compared from their first byte on.
        for (int shift = 56; shift >= 0; shift -= 8)
            piece += static_cast<char>((bits >> shift) & 0xFF);
    } else {
        piece += static_cast<char>(type == SQLITE_TEXT ? 0x20 : 0x30);
        const auto* bytes = static_cast<const char*>(type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v))
                                                                         : sqlite3_value_blob(v));
        const int size = sqlite3_value_bytes(v);
        // A zero byte inside the value is followed by FF, so it cannot be mistaken for the two
        // zero bytes that end the key. 'A' becomes 41 00 00 and 'AB' becomes 41 42 00 00, and the
        // shorter text sorts first whatever key follows.
        for (int i = 0; i < size; ++i) {
            piece += bytes[i];
            if (bytes[i] == 0)
                piece += static_cast<char>(0xFF);
        }
        piece += '\0';
        piece += '\0';
    }
    // The first byte and the end mark are inverted as well, so the order of the kinds turns round
    // too and 'AB' comes before 'A'.
    if (descending) {
        for (auto& b : piece)
            b = static_cast<char>(~static_cast<unsigned char>(b));
    }
    out += piece;
}

// The order SQLite uses for blobs: unsigned bytes, and of two keys that agree so far the shorter
// one first. LISTAGG sorts by it in memory, so its order agrees with that of keys sorted by
// SQLite.
bool keyLess(const QByteArray& a, const QByteArray& b)
{
    const int c = std::memcmp(a.constData(), b.constData(), static_cast<size_t>(std::min(a.size(), b.size())));
    return c < 0 || (c == 0 && a.size() < b.size());
}

// flags: two letters per key, 'a'/'d' and then 'f'/'l' for where NULLs go.
QByteArray sortKey(const QByteArray& flags, Arguments keys, int keyCount)
{
    QByteArray key;
    for (int i = 0; i < keyCount; ++i) {
        // 'dfal' means a first key descending with NULLs first and a second ascending with NULLs
        // last. Keys without letters are ascending with NULLs last, which is what empty flags
        // give.
        const bool descending = flags.size() > 2 * i && flags.at(2 * i) == 'd';
        const bool nullsFirst = flags.size() > 2 * i + 1 && flags.at(2 * i + 1) == 'f';
        appendSortKey(key, keys[i], descending, nullsFirst);
    }
    return key;
}

QByteArray flagsOf(sqlite3_value* v)
{
    return isNull(v) ? QByteArray() : QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// ora_tree_key(parent key, flags, sibling keys..., row ids...): the parent's key
// followed by this row's, so that sorting by it walks the tree depth first.
void treeKey(sqlite3_context* context, int argc, Arguments argv)
{
    if (argc < 2) {
        fail(context, QStringLiteral("ora_tree_key needs a parent key and flags"));
        return;
    }
    QByteArray key;
    // A root row has a NULL parent key and starts from nothing. Any other key begins with the
    // whole key of its parent, so a parent sorts before its descendants and they stay together.
    if (!isNull(argv[0]))
        key = QByteArray(static_cast<const char*>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0]));
    const QByteArray flags = flagsOf(argv[1]);
    // The flags tell where the sibling keys end: with 'al' and the arguments parent, flags, name,
    // row id, there is one sibling key and the rest is row ids.
    const int keyCount = std::min(static_cast<int>(flags.size() / 2), argc - 2);
    key += sortKey(flags, argv + 2, keyCount);
    // The row ids separate siblings whose sort keys are equal; otherwise such siblings would share
    // a key and their children would mix.
    key += sortKey(QByteArray(), argv + 2 + keyCount, argc - 2 - keyCount);
    sqlite3_result_blob(context, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// ora_tree_path(parent path, row ids...): the row ids from the root down; a row
// that is its own ancestor is Oracle's CONNECT BY loop.
void treePath(sqlite3_context* context, int argc, Arguments argv)
{
    QByteArray entry;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            entry += ',';
        entry += textOf(argv[i]).toUtf8();
    }
    // An entry ends with a slash and joins several row ids with commas, such as "7/" or "7,3/".
    // The path starts as "/", so each entry in it stands between slashes.
    entry += '/';
    QByteArray path = isNull(argv[0]) ? QByteArray("/")
                                       : QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                                    sqlite3_value_bytes(argv[0]));
    // Searching with the slash in front compares whole entries: row 2 is not found in "/1/12/",
    // while row 5 is found in "/5/7/" and reported as a loop.
    if (path.contains('/' + entry)) {
        fail(context, QStringLiteral("ORA-01436: CONNECT BY loop in user data"));
        return;
    }
    path += entry;
    sqlite3_result_text(context, path.constData(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
}

// ora_listagg(value, separator, flags, keys...): LISTAGG with its WITHIN GROUP
// ordering, which SQLite cannot put inside an aggregate call itself.
struct ListAggregation {
    QString separator;
    // The sort key and the text of each value, in order of arrival until the final step sorts
    // them.
    std::vector<std::pair<QByteArray, QString>> entries;
};

// The slot SQLite keeps for one group; null before the first row when not creating.
ListAggregation** listAggregationSlot(sqlite3_context* context, bool create)
{
    // SQLite hands out this memory zeroed, returns the same block for each row of the group, and
    // frees it without running destructors. So it holds only a pointer, null at first, to an
    // object that listaggFinal deletes.
    return static_cast<ListAggregation**>(sqlite3_aggregate_context(context, create ? sizeof(ListAggregation*) : 0));
}

void listaggStep(sqlite3_context* context, int argc, Arguments argv)
{
    ListAggregation** slot = listAggregationSlot(context, true);
    if (!slot) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (!*slot) {
        *slot = new ListAggregation;
        // The separator comes from the first row of the group, even if that row's value is NULL
        // and left out; later rows' separators are not read.
        if (argc > 1 && !isNull(argv[1]))
            (*slot)->separator = textOf(argv[1]);
    }
    if (isNull(argv[0]))
        return; // LISTAGG leaves NULL values out
    const QByteArray flags = argc > 2 ? flagsOf(argv[2]) : QByteArray();
    (*slot)->entries.emplace_back(sortKey(flags, argv + 3, std::max(argc - 3, 0)), textOf(argv[0]));
}

void listaggFinal(sqlite3_context* context)
{
    ListAggregation** slot = listAggregationSlot(context, false);
    // A group without rows never ran the step function, so there is no object and the result is
    // NULL.
    if (!slot || !*slot) {
        sqlite3_result_null(context);
        return;
    }
    // Takes over the object so that it is freed on return; the slot is then cleared so nothing
    // points to it any more.
    const std::unique_ptr<ListAggregation> state(*slot);
    *slot = nullptr;
    // A stable sort keeps rows with equal keys in order of arrival. Without any keys all are
    // equal, and the values are joined as they came.
    std::stable_sort(state->entries.begin(), state->entries.end(),
                     [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
    QString text;
    for (size_t i = 0; i < state->entries.size(); ++i) {
        if (i)
            text += state->separator;
        text += state->entries[i].second;
    }
    // When all values of the group were NULL the text is empty, and resultText turns it into NULL.
    resultText(context, text);
}

// ---------------------------------------------------------------- registration

using ScalarFunction = void (*)(sqlite3_context*, int, Arguments);

struct Scalar {
    const char* name;
    int arguments; // -1: any number
    ScalarFunction function;
    // Tells SQLite that equal arguments give equal results within a statement, so it may reuse
    // one. ora_sysdate reads the clock and does not promise this.
    bool deterministic;
};

// A function with optional arguments has one entry for each count it accepts. SQLite refuses other
// counts when it prepares the statement, so functions with a fixed count read their required
// arguments unchecked; a new entry must match what its function reads.
constexpr Scalar scalars[] = {
    {"ora_sysdate", 0, sysdate, false},
    {"ora_to_date", 1, toDate, true},
    {"ora_to_date", 2, toDate, true},
    {"ora_to_char", 1, toChar, true},
    {"ora_to_char", 2, toChar, true},
    {"ora_date_text", 1, dateAsText, true},
    {"ora_to_number", 1, toNumber, true},
    {"ora_to_number", 2, toNumber, true},
    {"ora_trunc", 1, truncOrRound<false>, true},
    {"ora_trunc", 2, truncOrRound<false>, true},
    {"ora_round", 1, truncOrRound<true>, true},
    {"ora_round", 2, truncOrRound<true>, true},
    {"ora_mod", 2, mod, true},
    {"ora_div", 2, divide, true},
    {"ora_substr", 2, substr, true},
    {"ora_substr", 3, substr, true},
    {"ora_instr", 2, instr, true},
    {"ora_instr", 3, instr, true},
    {"ora_instr", 4, instr, true},
    {"ora_length", 1, length, true},
    {"ora_lpad", 2, pad<true>, true},
    {"ora_lpad", 3, pad<true>, true},
    {"ora_rpad", 2, pad<false>, true},
    {"ora_rpad", 3, pad<false>, true},
    {"ora_upper", 1, changeCase<true>, true},
    {"ora_lower", 1, changeCase<false>, true},
    {"ora_to_multi_byte", 1, toMultiByte, true},
    {"ora_replace", 2, replace, true},
    {"ora_replace", 3, replace, true},
    {"ora_ltrim", 1, trim<TrimSide::Left>, true},
    {"ora_ltrim", 2, trim<TrimSide::Left>, true},
    {"ora_rtrim", 1, trim<TrimSide::Right>, true},
    {"ora_rtrim", 2, trim<TrimSide::Right>, true},
    {"ora_trim", 1, trim<TrimSide::Both>, true},
    {"ora_concat", -1, concat, true},
    {"ora_like", 2, like, true},
    {"ora_like", 3, like, true},
    {"ora_tree_key", -1, treeKey, true},
    {"ora_tree_path", -1, treePath, true},
};

} // namespace

// Works on this connection only, so each new connection needs its own call. A refusal throws and
// leaves the functions registered before it in place. The memory is passed on to the column type
// checks, which keep using it after this returns.
void registerSqliteFunctions(sqlite3* connection, sqlite::ColumnCheckMemory* memory)
{
    for (const Scalar& s : scalars) {
        const int flags = SQLITE_UTF8 | (s.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(connection, s.name, s.arguments, flags, nullptr, s.function, nullptr, nullptr,
                                       nullptr)
            != SQLITE_OK)
            throw std::runtime_error(std::string("cannot register SQL function ") + s.name);
    }
    // An aggregate has no scalar function but a step for each row and a final call for each group.
    // It takes any number of arguments because the sort keys follow the flags.
    if (sqlite3_create_function_v2(connection, "ora_listagg", -1, SQLITE_UTF8, nullptr, nullptr, listaggStep,
                                   listaggFinal, nullptr)
        != SQLITE_OK)
        throw std::runtime_error("cannot register SQL function ora_listagg");
    // The declared types the translator's table definitions have enforced.
    sqlite::registerColumnTypeFunctions(connection, memory);
}

} // namespace db::oracle
