// Date-time values to text and back: formatDateTime and the yyyy/mm/dd parsers of DateTime.h.

#include "platform/rtl/ConversionError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"

namespace rtl {

namespace {

// write() expands these four formats by calling itself, so none of them may contain ddddd, t or c;
// otherwise the nesting would not end.
const QString shortDateFormat = QStringLiteral("yyyy/mm/dd");
const QString longDateFormat = QStringLiteral("yyyy\"年\"m\"月\"d\"日\"");
const QString shortTimeFormat = QStringLiteral("h:nn");
const QString longTimeFormat = QStringLiteral("h:nn:ss");

// Weekday names, Sunday first.
const QString shortDayNames[] = {
    QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
    QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
};
const QString longDayNames[] = {
    QStringLiteral("日曜日"), QStringLiteral("月曜日"), QStringLiteral("火曜日"), QStringLiteral("水曜日"),
    QStringLiteral("木曜日"), QStringLiteral("金曜日"), QStringLiteral("土曜日"),
};

// Tests ASCII ranges and not QChar::isLetter, which also accepts kanji. In "h時mm" the 時 therefore
// stays a literal, does not replace the remembered H field, and mm still means minutes.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The parts of one value, decoded once for all fields of a format.
struct Parts {
    // date must stay declared before era: members are initialised in declaration order, and era is
    // computed from date.
    QDate date;
    int hour, minute, second, millisecond;
    bool hasTime;
    std::optional<EraDate> era;

    explicit Parts(TDateTime value) : date(toQDate(value)), era(toEraDate(date))
    {
        decodeTime(value, hour, minute, second, millisecond);
        // Judged by the decoded fields, so a fraction that decodes to 0:00:00.000 counts as having
        // no time of day.
        hasTime = hour != 0 || minute != 0 || second != 0 || millisecond != 0;
    }

    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and matches the name
    // tables. An invalid date has weekday 0 in Qt, so the index stays inside the tables.
    int weekdayIndex() const { return date.dayOfWeek() % 7; }  // Sunday 0
};

// minimumDigits pads with zeros but does not cut: 7 with two digits gives "07", 2024 with two
// digits gives "2024".
QString number(int value, int minimumDigits)
{
    return QStringLiteral("%1").arg(value, minimumDigits, 10, QLatin1Char('0'));
}

// Scans a format from left to right and hands each letter run to field(), which calls back into
// write() for the composite fields. It keeps a reference to the Parts, which must outlive the
// writer.
class DateTimeWriter {
public:
    explicit DateTimeWriter(const Parts& parts) : p_(parts) {}

    QString write(QStringView format)
    {
        // Output and last field are local to the call, so a nested write from field() does not
        // disturb the m rule of the outer format. After a t field the outer lastToken is T, and a
        // following mm is the month.
        QString out;
        QChar lastToken;
        for (qsizetype i = 0; i < format.size();) {
            const QChar starter = format[i];
            if (starter == u'"' || starter == u'\'') {
                // There is no escape for a quote inside its own kind, but the other kind may stand
                // there. A missing closing quote makes the rest of the format literal; i then
                // lands past the end and the loop stops.
                const qsizetype close = format.indexOf(starter, i + 1);
                const qsizetype end = close < 0 ? format.size() : close;
                out += format.mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            if (!isAsciiLetter(starter)) {
                out += starter;  // "/" and ":" are the separators themselves
                ++i;
                continue;
            }

            QChar token = starter.toUpper();
            // Literals leave lastToken alone, so in "hh:mm" the colon does not separate the fields
            // and mm becomes minutes. The token is then stored as N, so in "hh:mm mm" the second
            // mm is the month again.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;

            if (token == u'A') {
                // The longer name has to be tested first, since "aaaa" also begins with "aaa".
                // Five letters give the long name and a literal a; one or two are literal.
                if (format.mid(i, 4).compare(u"aaaa", Qt::CaseInsensitive) == 0) {
                    out += longDayNames[p_.weekdayIndex()];
                    i += 4;
                } else if (format.mid(i, 3).compare(u"aaa", Qt::CaseInsensitive) == 0) {
                    out += shortDayNames[p_.weekdayIndex()];
                    i += 3;
                } else {
                    out += starter;
                    ++i;
                }
                continue;
            }

            qsizetype count = 1;
            // The run is compared with the exact starting letter, so a change of case begins a new
            // field: "ddDD" is two fields of two, not one of four.
            while (i + count < format.size() && format[i + count] == starter)
                ++count;
            i += count;
            out += field(token.unicode(), static_cast<int>(count), starter);
        }
        return out;
    }

private:
    QString field(char16_t token, int count, QChar starter)
    {
        switch (token) {
        case u'Y':
            // Three letters or more give the full year, so yyy equals yyyy. For 2005, yy is 5
            // padded to "05".
            return count <= 2 ? number(p_.date.year() % 100, 2) : number(p_.date.year(), 4);
        case u'G':
            if (!p_.era)
                return QString();
            return count == 1 ? QString(p_.era->era->letter) : p_.era->era->name;
        case u'E': {
            const int year = p_.era ? p_.era->year : p_.date.year();
            // Year 6 of an era is "6" for e and "06" for ee. Without an era the calendar year has
            // four digits and the padding has no effect.
            return number(year, count == 1 ? 1 : 2);
        }
        case u'M':
            if (count <= 2)
                return number(p_.date.month(), count);
            return count == 3 ? QString::number(p_.date.month()) : QString::number(p_.date.month()) + u'月';
        case u'D':
            switch (count) {
            case 1:
            case 2:
                return number(p_.date.day(), count);
            case 3:
                return shortDayNames[p_.weekdayIndex()];
            case 4:
                return longDayNames[p_.weekdayIndex()];
            case 5:
                return write(shortDateFormat);
            default:
                return write(longDateFormat);
            }
        case u'H':
            // Longer runs are capped at two digits, so hhh writes the same as hh; minutes and
            // seconds follow the same rule.
            return number(p_.hour, std::min(count, 2));
        case u'N':
            return number(p_.minute, std::min(count, 2));
        case u'S':
            return number(p_.second, std::min(count, 2));
        case u'Z':
            // The count sets only the padding and does not scale the value: 5 milliseconds are
            // "5", "05" or "005".
            return number(p_.millisecond, std::min(count, 3));
        case u'T':
            return write(count == 1 ? shortTimeFormat : longTimeFormat);
        case u'C':
            return write(shortDateFormat) + (p_.hasTime ? u' ' + write(longTimeFormat) : QString());
        default:
            // A letter that names no field is written back as it stood, with its case and count.
            return QString(count, starter);
        }
    }

    const Parts& p_;
};

// Reads the fields of a date-time text from left to right.
class DateTimeReader {
public:
    // Trims blanks and control characters up to U+0020 at both ends; an ideographic space is not
    // trimmed and makes the parse fail. The reader holds a view, so the caller's text must live as
    // long as the reader.
    explicit DateTimeReader(QStringView text) : text_(text)
    {
        while (!text_.isEmpty() && text_.front().unicode() <= 0x20)
            text_ = text_.mid(1);
        while (!text_.isEmpty() && text_.back().unicode() <= 0x20)
            text_.chop(1);
    }

    // A number of minDigits to maxDigits decimal digits.
    std::optional<int> number(int minDigits, int maxDigits)
    {
        // Takes ASCII digits only. With at most four digits asked for here, the value cannot
        // overflow. Digits beyond maxDigits stay unread and fail the next step: "2024/04/155"
        // reads day 15 and leaves a 5, which atEnd() refuses.
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && i_ < text_.size() && text_[i_] >= u'0' && text_[i_] <= u'9') {
            value = value * 10 + (text_[i_].unicode() - u'0');
            ++digits;
            ++i_;
        }
        if (digits < minDigits)
            return std::nullopt;
        return value;
    }

    // Moves on only when the character matches, so it serves both for required separators and for
    // the optional seconds.
    bool skip(QChar c)
    {
        if (i_ < text_.size() && text_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    bool skipBlanks()
    {
        const qsizetype start = i_;
        while (i_ < text_.size() && text_[i_] == u' ')
            ++i_;
        return i_ > start;
    }

    bool atEnd() const { return i_ == text_.size(); }

    std::optional<QDate> date()
    {
        const auto year = number(4, 4);
        if (!year || !skip(u'/'))
            return std::nullopt;
        const auto month = number(1, 2);
        if (!month || !skip(u'/'))
            return std::nullopt;
        const auto day = number(1, 2);
        if (!day)
            return std::nullopt;
        // QDate checks the calendar: 2023/02/29, month 13 and year 0000 are all invalid and give
        // nullopt.
        const QDate result(*year, *month, *day);
        return result.isValid() ? std::optional<QDate>(result) : std::nullopt;
    }

    std::optional<QTime> time()
    {
        const auto hour = number(1, 2);
        if (!hour || !skip(u':'))
            return std::nullopt;
        const auto minute = number(2, 2);
        if (!minute)
            return std::nullopt;
        int second = 0;
        // Seconds are optional, but once the second colon is read two digits must follow, so
        // "9:05:" is refused.
        if (skip(u':')) {
            const auto s = number(2, 2);
            if (!s)
                return std::nullopt;
            second = *s;
        }
        // QTime refuses hours above 23 and minutes or seconds above 59, so 24:00 is not accepted
        // as the end of a day.
        const QTime result(*hour, *minute, second);
        return result.isValid() ? std::optional<QTime>(result) : std::nullopt;
    }

private:
    QStringView text_;
    qsizetype i_ = 0;
};

// Declared noreturn because the callers read their optional right after the failure branch. The
// message quotes the text as passed in, before trimming.
[[noreturn]] void raiseNotDate(QStringView text)
{
    throw ConversionError(QStringLiteral("'%1' は正しい日付ではありません").arg(text));
}

} // namespace

QString formatDateTime(QStringView format, TDateTime value)
{
    // A named local, because the writer refers to it until write() returns.
    const Parts parts(value);
    return DateTimeWriter(parts).write(format.isEmpty() ? QStringView(u"c") : format);
}

std::optional<TDateTime> tryParseDate(QStringView text)
{
    DateTimeReader reader(text);
    const auto date = reader.date();
    if (!date || !reader.atEnd())
        return std::nullopt;
    return fromQDate(*date);
}

std::optional<TDateTime> tryParseDateTime(QStringView text)
{
    DateTimeReader reader(text);
    const auto date = reader.date();
    if (!date)
        return std::nullopt;
    if (reader.atEnd())
        return fromQDate(*date);
    // At least one blank must separate date and time: "2024/04/159:30" reads day 15, finds a 9
    // instead of a blank and is refused.
    if (!reader.skipBlanks())
        return std::nullopt;
    const auto time = reader.time();
    if (!time || !reader.atEnd())
        return std::nullopt;
    // The wall clock's date and time: no zone to consult (see DateTime.cpp).
    return fromQDateTime(QDateTime(*date, *time, Qt::UTC));
}

TDateTime parseDate(QStringView text)
{
    const auto value = tryParseDate(text);
    if (!value)
        raiseNotDate(text);
    return *value;
}

TDateTime parseDateTime(QStringView text)
{
    const auto value = tryParseDateTime(text);
    if (!value)
        raiseNotDate(text);
    return *value;
}

} // namespace rtl
