#include "framework/core/DateFormatting.h"

#include "framework/core/ZXErrors.h"

#include <QDate>
#include <QTime>

#include <array>
#include <cmath>

namespace zx {

namespace {

struct Era {
    const char16_t* name;
    QDate firstDay;
};

// The eras of the Japanese calendar, newest first.
const std::array<Era, 5>& eras()
{
    static const std::array<Era, 5> table = {{
        {u"令和", QDate(2019, 5, 1)},
        {u"平成", QDate(1989, 1, 8)},
        {u"昭和", QDate(1926, 12, 25)},
        {u"大正", QDate(1912, 7, 30)},
        {u"明治", QDate(1868, 1, 1)},
    }};
    return table;
}

const Era* eraOf(const QDate& date)
{
    for (const Era& era : eras()) {
        if (date >= era.firstDay)
            return &era;
    }
    return nullptr;
}

const std::array<const char16_t*, 7> shortDayNames = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

QString shortDayName(const QDate& date)
{
    return QString::fromUtf16(shortDayNames[date.dayOfWeek() % 7]);
}

QString number(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

const QString shortDatePattern = QStringLiteral("yyyy/mm/dd");
const QString longDatePattern = QStringLiteral("yyyy\"年\"m\"月\"d\"日\"");
const QString shortTimePattern = QStringLiteral("h:nn");
const QString longTimePattern = QStringLiteral("h:nn:ss");

bool hasTimeOfDay(TDateTime value)
{
    return value != std::trunc(value);
}

class Scanner {
public:
    explicit Scanner(QStringView text) : text_(text) {}

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_.at(pos_) == QLatin1Char(' '))
            ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    bool take(QChar c)
    {
        if (pos_ < text_.size() && text_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Up to maxDigits decimal digits; false when there is none.
    bool number(int& value, int& digits, int maxDigits = 9)
    {
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && digits < maxDigits && text_.at(pos_) >= QLatin1Char('0')
               && text_.at(pos_) <= QLatin1Char('9')) {
            value = value * 10 + (text_.at(pos_).unicode() - u'0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

bool scanDate(Scanner& scanner, TDateTime& result)
{
    scanner.skipBlanks();
    int n1 = 0, n2 = 0, n3 = 0, d1 = 0, d2 = 0, d3 = 0;
    if (!scanner.number(n1, d1) || !scanner.take(QLatin1Char('/')) || !scanner.number(n2, d2))
        return false;
    int year = 0, month = 0, day = 0;
    if (scanner.take(QLatin1Char('/'))) {
        if (!scanner.number(n3, d3))
            return false;
        year = n1;
        month = n2;
        day = n3;
        if (d1 <= 2) {
            // Two-digit years fall within the fifty years around the current year.
            const int currentYear = QDate::currentDate().year();
            year += currentYear / 100 * 100;
            if (year < currentYear - 50)
                year += 100;
            else if (year > currentYear + 50)
                year -= 100;
        }
    } else {
        year = QDate::currentDate().year();
        month = n1;
        day = n2;
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1)
        return false;
    result = rtl::fromQDate(date);
    return true;
}

bool scanTime(Scanner& scanner, TDateTime& result)
{
    scanner.skipBlanks();
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!scanner.number(hour, digits) || !scanner.take(QLatin1Char(':')) || !scanner.number(minute, digits))
        return false;
    if (scanner.take(QLatin1Char(':')) && !scanner.number(second, digits))
        return false;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    result = rtl::encodeTime(hour, minute, second);
    return true;
}

[[noreturn]] void invalidDate(QStringView text)
{
    throw ConversionError(QStringLiteral("'%1' は正しい日付ではありません").arg(text));
}

} // namespace

QString formatDateTime(QStringView pattern, TDateTime value)
{
    // The date and the time of day as they are: no time zone to consult.
    const QDate date = rtl::toQDate(value);
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    rtl::decodeTime(value, hour, minute, second, millisecond);
    const QTime time(hour, minute, second, millisecond);
    const Era* era = eraOf(date);
    const int eraYear = era != nullptr ? date.year() - era->firstDay.year() + 1 : date.year();

    QString out;
    QChar lastToken;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar starter = pattern.at(i);
        if (starter == QLatin1Char('"') || starter == QLatin1Char('\'')) {
            ++i;
            while (i < n && pattern.at(i) != starter)
                out += pattern.at(i++);
            ++i;
            continue;
        }
        QChar token = starter.toUpper();
        int count = 1;
        if (token.isLetter() && token.unicode() < 128) {
            while (i + count < n && pattern.at(i + count).toUpper() == token)
                ++count;
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            lastToken = token;
        }
        switch (token.unicode()) {
        case u'Y':
            out += count <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            break;
        case u'M':
            if (count <= 2)
                out += number(date.month(), count);
            else
                out += QString::number(date.month()) + QStringLiteral("月");
            break;
        case u'D':
            if (count <= 2)
                out += number(date.day(), count);
            else if (count == 3)
                out += shortDayName(date);
            else if (count == 4)
                out += shortDayName(date) + QStringLiteral("曜日");
            else if (count == 5)
                out += formatDateTime(shortDatePattern, value);
            else
                out += formatDateTime(longDatePattern, value);
            break;
        case u'A':
            if (count >= 4) {
                out += shortDayName(date) + QStringLiteral("曜日");
            } else if (count == 3) {
                out += shortDayName(date);
            } else {
                out += pattern.mid(i, count);
            }
            break;
        case u'G':
            if (era != nullptr)
                out += count == 1 ? QString::fromUtf16(era->name, 1) : QString::fromUtf16(era->name);
            break;
        case u'E':
            out += number(eraYear, count == 1 ? 1 : 2);
            break;
        case u'H':
            out += number(time.hour(), count == 1 ? 1 : 2);
            break;
        case u'N':
            out += number(time.minute(), count == 1 ? 1 : 2);
            break;
        case u'S':
            out += number(time.second(), count == 1 ? 1 : 2);
            break;
        case u'Z':
            out += number(time.msec(), count == 1 ? 1 : 3);
            break;
        case u'T':
            out += formatDateTime(count == 1 ? shortTimePattern : longTimePattern, value);
            break;
        case u'C':
            out += formatDateTime(shortDatePattern, value);
            if (hasTimeOfDay(value))
                out += QLatin1Char(' ') + formatDateTime(longTimePattern, value);
            break;
        default:
            out += pattern.mid(i, count);
            break;
        }
        i += count;
    }
    return out;
}

QString dateToText(TDateTime value)
{
    return formatDateTime(shortDatePattern, value);
}

QString dateTimeToText(TDateTime value)
{
    return formatDateTime(u"c", value);
}

TDateTime textToDate(QStringView text)
{
    Scanner scanner(text);
    TDateTime result = 0;
    if (!scanDate(scanner, result))
        invalidDate(text);
    scanner.skipBlanks();
    if (!scanner.atEnd())
        invalidDate(text);
    return result;
}

TDateTime textToDateTime(QStringView text)
{
    Scanner dateScanner(text);
    TDateTime date = 0;
    TDateTime time = 0;
    if (scanDate(dateScanner, date)) {
        dateScanner.skipBlanks();
        if (!dateScanner.atEnd() && !scanTime(dateScanner, time))
            invalidDate(text);
        dateScanner.skipBlanks();
        if (!dateScanner.atEnd())
            invalidDate(text);
    } else {
        Scanner timeScanner(text);
        if (!scanTime(timeScanner, time))
            invalidDate(text);
        timeScanner.skipBlanks();
        if (!timeScanner.atEnd())
            invalidDate(text);
    }
    return date >= 0 ? date + time : date - time;
}

TDateTime encodeDateChecked(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1 || year > 9999)
        throw ConversionError(QStringLiteral("日付の引数が正しくありません（%1/%2/%3）").arg(year).arg(month).arg(day));
    return rtl::fromQDate(date);
}

TDateTime encodeDateTimeChecked(int year, int month, int day, int hour, int minute, int second)
{
    const TDateTime date = encodeDateChecked(year, month, day);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ConversionError(QStringLiteral("時刻の引数が正しくありません（%1:%2:%3）").arg(hour).arg(minute).arg(second));
    const TDateTime time = rtl::encodeTime(hour, minute, second);
    return date >= 0 ? date + time : date - time;
}

TDateTime wholeDay(TDateTime value)
{
    return std::trunc(value);
}

TDateTime firstDayOfMonth(TDateTime value)
{
    const QDate date = rtl::toQDate(value);
    return rtl::fromQDate(QDate(date.year(), date.month(), 1));
}

TDateTime lastDayOfMonth(TDateTime value)
{
    const QDate date = rtl::toQDate(value);
    return rtl::fromQDate(QDate(date.year(), date.month(), date.daysInMonth()));
}

TDateTime addMonths(TDateTime value, int months)
{
    const TDateTime day = wholeDay(value);
    return rtl::fromQDate(rtl::toQDate(day).addMonths(months)) + (value - day);
}

int monthsBetween(TDateTime from, TDateTime to)
{
    const QDate a = rtl::toQDate(from);
    const QDate b = rtl::toQDate(to);
    return (b.year() * 12 + b.month()) - (a.year() * 12 + a.month());
}

int yyyymmddOf(TDateTime value)
{
    const QDate date = rtl::toQDate(value);
    return date.year() * 10000 + date.month() * 100 + date.day();
}

} // namespace zx
