/*
 * Converts numbers and dates to and from text by Oracle's format masks, and rounds and truncates
 * them. Date masks are split by parseMask into parts, which parseDate matches against the input
 * and formatDate turns into output. Number formatting lays digits into the mask from right to left
 * after roundNumber has fixed the value. Input that doesn't fit is reported through Converted with
 * an ORA message instead of an exception. Rounding and truncating share a table of powers of ten
 * and a small tolerance for binary fractions.
 */
#include "platform/db/oracle/OracleFormats.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace db::oracle {

namespace {

// Messages used by more than one check are named here; those tied to a single element stand where
// they are raised.
constexpr const char* badNumber = "ORA-01722: invalid number";
constexpr const char* badDateFormat = "ORA-01821: date format not recognized";
constexpr const char* badNumberFormat = "ORA-01481: invalid number format model";
constexpr const char* yearOutOfRange = "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// A date value the system's dates can be: in the years 1 to 9999, as TO_DATE reads them.
bool isDateInRange(rtl::TDateTime value)
{
    // formatDate and truncateDate ask this before they decode the value; parseDate checks its year
    // as a plain number instead.
    const QDate date = rtl::toQDate(value);
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

bool isAsciiDigit(QChar c)
{
    // Compares code points because QChar::isDigit would also accept digits of other scripts, such
    // as full-width ones.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Whatever fails this test counts as a separator in a date mask, including characters outside
// ASCII.
bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The YY and RR kinds are kept apart because they pick the century differently when read; when
// written they give the same text.
enum class DateElement { Text, Separator, Year4, Year2, RoundYear4, RoundYear2, Month, Day, DayOfYear, DayOfWeek,
                         Hour24, Hour12, Minute, Second, FillMode, ExactMode };

struct MaskPart {
    DateElement element;
    QString text; // Text and Separator
};

struct ElementName {
    const char* name;
    DateElement element;
};

// Longest names first, so that DDD wins over DD and HH24 over HH.
constexpr ElementName elementNames[] = {
    {"YYYY", DateElement::Year4}, {"RRRR", DateElement::RoundYear4}, {"HH24", DateElement::Hour24},
    {"HH12", DateElement::Hour12}, {"DDD", DateElement::DayOfYear}, {"YY", DateElement::Year2},
    {"RR", DateElement::RoundYear2}, {"MM", DateElement::Month}, {"DD", DateElement::Day},
    {"HH", DateElement::Hour12}, {"MI", DateElement::Minute}, {"SS", DateElement::Second},
    {"FM", DateElement::FillMode}, {"FX", DateElement::ExactMode}, {"D", DateElement::DayOfWeek},
};

// Splits a mask into parts, so "HH24:MI" becomes Hour24, a separator and Minute. On false, parts
// may already hold the pieces found before the bad one, so callers drop it.
bool parseMask(const QString& mask, std::vector<MaskPart>& parts)
{
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar c = mask.at(i);
        if (c == u'"') {
            const qsizetype close = mask.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            // Quoted text is kept without its quotes and may be empty.
            parts.push_back({DateElement::Text, mask.mid(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        if (!isAsciiAlnum(c)) {
            parts.push_back({DateElement::Separator, QString(c)});
            ++i;
            continue;
        }
        bool matched = false;
        for (const ElementName& e : elementNames) {
            const QLatin1StringView name(e.name);
            // At the end of the mask the slice is shorter than the name and so does not match. The
            // first hit wins, which is why the table's order matters.
            if (QStringView(mask).mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                parts.push_back({e.element, {}});
                i += name.size();
                matched = true;
                break;
            }
        }
        // A letter or digit that starts no known element spoils the whole mask; MON, for instance,
        // is not in the table.
        if (!matched)
            return false;
    }
    return true;
}

// An upper limit for reading: fewer digits are accepted, and the limit is what splits "20240301"
// under YYYYMMDD into 2024, 03 and 01.
int maxDigits(DateElement e)
{
    switch (e) {
    case DateElement::Year4:
    case DateElement::RoundYear4:
    case DateElement::RoundYear2: // RR also takes four digits
        return 4;
    case DateElement::DayOfYear:
        return 3;
    case DateElement::DayOfWeek:
        return 1;
    default:
        return 2;
    }
}

QString padded(int value, int width, bool fill)
{
    // With fill on, as set by FM, leading zeros are left out: 7 gives "7" instead of "07".
    return fill ? QString::number(value) : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString numberText(qint64 value)
{
    return QString::number(value);
}

QString numberText(double value)
{
    // NaN compares false both ways and so reaches the last case; the infinities become "~" and
    // "-~".
    if (!std::isfinite(value))
        return value > 0 ? QStringLiteral("~") : (value < 0 ? QStringLiteral("-~") : QStringLiteral("NaN"));
    // Whole values below this bound fit a qint64 and print without an exponent. Zero ends here
    // too, which keeps it away from the logarithm below.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e18)
        return QString::number(static_cast<qint64>(value));
    QString text;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4) {
        // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as .3.
        text = QString::number(value, 'g', 15);
    } else {
        // Fixed notation avoids an exponent for small values. For 0.000012 the logarithm's floor
        // is -5, so 15 + 5 - 1 = 19 decimals hold 15 significant digits, and the padding zeros are
        // then cut.
        const int decimals = 15 - static_cast<int>(std::floor(std::log10(magnitude))) - 1;
        text = QString::number(value, 'f', std::min(decimals, 60));
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    // Oracle writes no zero before the point: 0.5 becomes ".5" and -0.5 becomes "-.5".
    if (text.startsWith(QLatin1StringView("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1StringView("-0.")))
        text.remove(1, 1);
    return text;
}

Converted<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    int digits = 0;
    while (i < n && isAsciiDigit(t.at(i))) {
        ++i;
        ++digits;
    }
    if (i < n && t.at(i) == u'.') {
        ++i;
        while (i < n && isAsciiDigit(t.at(i))) {
            ++i;
            ++digits;
        }
    }
    // Digits are counted on both sides of the point together, so "5." and ".5" pass while "." and
    // blank text fail.
    if (digits == 0)
        return Converted<double>::failure(badNumber);
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        int exponentDigits = 0;
        while (i < n && isAsciiDigit(t.at(i))) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return Converted<double>::failure(badNumber);
    }
    // Anything left over, as in "12a" or "1,234", makes the text no number.
    if (i != n)
        return Converted<double>::failure(badNumber);
    return Converted<double>{t.toDouble(), {}};
}

// Tells number masks from date masks: "YYYY" fails on its letters, and "MM" has allowed letters
// but no digit position. This set is wider than what formatNumber carries out, so a true result
// does not promise that formatting succeeds.
bool isNumberMask(const QString& mask)
{
    bool digit = false;
    for (QChar c : mask) {
        const char16_t u = c.toUpper().unicode();
        if (u == '9' || u == '0') {
            digit = true;
            continue;
        }
        if (!QStringView(u",.$BCDEFGLMPRSVX").contains(QChar(u)))
            return false;
    }
    return digit;
}

// Builds the text in steps: split the mask, round, place the digits, add the fraction, then the
// sign. 1234.5 under "9,999.00" gives " 1,234.50", where the leading blank is the place of the
// sign.
Converted<QString> formatNumber(double value, const QString& mask)
{
    QString m = mask;
    bool fill = false;
    if (m.startsWith(QLatin1StringView("FM"), Qt::CaseInsensitive)) {
        fill = true;
        m.remove(0, 2);
    }
    QString integerPattern;
    QString fractionPattern;
    bool inFraction = false;
    for (QChar c : m) {
        const QChar u = c.toUpper();
        if (u == u'.' || u == u'D') {
            // A second decimal point is an error, and so is a group separator behind the point.
            if (inFraction)
                return Converted<QString>::failure(badNumberFormat);
            inFraction = true;
        } else if (u == u'9' || u == u'0') {
            (inFraction ? fractionPattern : integerPattern) += u;
        } else if ((u == u',' || u == u'G') && !inFraction) {
            integerPattern += QLatin1Char(',');
        } else {
            return Converted<QString>::failure(badNumberFormat);
        }
    }
    const int fractionDigits = static_cast<int>(fractionPattern.size());
    // Rounds the absolute value, so the sign plays no part until the end, where a result of zero
    // can drop it.
    const double rounded = roundNumber(std::fabs(value), fractionDigits);
    const QString fixed = QString::number(rounded, 'f', fractionDigits);
    QString integerDigits = fractionDigits ? fixed.section(u'.', 0, 0) : fixed;
    QString fractionText = fractionDigits ? fixed.section(u'.', 1, 1) : QString();
    // A zero integer part has no digits of its own; the mask decides whether one shows. 0.5 gives
    // "  .5" under "9.9" but " 0.5" under "0.9".
    if (integerDigits == QLatin1StringView("0"))
        integerDigits.clear();

    const qsizetype positions = integerPattern.count(u'9') + integerPattern.count(u'0');
    // Too many digits fill the field with '#', one more than the mask's length: 1234 under "999"
    // gives "####".
    if (integerDigits.size() > positions)
        return Converted<QString>{QString(mask.size() + 1, u'#'), {}};
    // From the leftmost 0 of the mask on, every digit position shows a digit, so 12 under "0999"
    // becomes "0012".
    const qsizetype firstZero = integerPattern.indexOf(u'0');
    QString integerText(integerPattern.size(), u' ');
    qsizetype nextDigit = integerDigits.size() - 1;
    bool digitLeft = false;
    // Runs from right to left so that the last digit meets the last position; places left over
    // stay blank.
    for (qsizetype p = integerPattern.size() - 1; p >= 0; --p) {
        const QChar c = integerPattern.at(p);
        if (c == u',') {
            // A separator is shown between digits only.
            bool digitBefore = nextDigit >= 0 || (firstZero >= 0 && firstZero < p);
            // For 12 under "9,999" no digit remains when the comma is reached, so it becomes a
            // blank and the width is kept.
            integerText[p] = digitBefore ? u',' : u' ';
            continue;
        }
        if (nextDigit >= 0) {
            integerText[p] = integerDigits.at(nextDigit--);
            digitLeft = true;
        } else if (firstZero >= 0 && p >= firstZero) {
            integerText[p] = u'0';
            digitLeft = true;
        }
    }
    // Zero under "999" would otherwise print as blanks only; the last position gets a 0 when there
    // is no fraction to show.
    if (!digitLeft && fractionDigits == 0 && !integerText.isEmpty())
        integerText[integerText.size() - 1] = u'0';

    QString text = QLatin1String(" ") + integerText;
    if (inFraction) {
        if (fill) {
            // FM removes trailing zeros only where the mask has a 9: 1.5 gives "1.5" under
            // "FM9.99" but "1.50" under "FM9.90".
            for (qsizetype p = fractionPattern.size() - 1; p >= 0 && fractionPattern.at(p) == u'9'
                 && fractionText.endsWith(u'0'); --p)
                fractionText.chop(1);
        }
        text += QLatin1Char('.') + fractionText;
    }
    // The minus goes directly before the first visible character, so -12 under "9999" gives "
    // -12". A value rounded to zero, such as -0.4 under "9", gets none.
    if (value < 0 && rounded != 0) {
        qsizetype first = 0;
        while (first < text.size() && text.at(first) == u' ')
            ++first;
        text[first > 0 ? first - 1 : 0] = u'-';
    }
    if (fill)
        text = text.trimmed();
    return Converted<QString>{text, {}};
}

// Reads text part by part along the mask, then fills what is missing and checks the ranges. Year
// and month default to those of now, the day to 1 and the time to midnight: "2024/3" under
// "YYYY/MM/DD" is 1 March 2024.
Converted<rtl::TDateTime> parseDate(const QString& text, const QString& mask, rtl::TDateTime now)
{
    std::vector<MaskPart> parts;
    if (!parseMask(mask, parts))
        return Converted<rtl::TDateTime>::failure(badDateFormat);
    int nowYear = 0;
    int nowMonth = 0;
    int nowDay = 0;
    rtl::decodeDate(now, nowYear, nowMonth, nowDay);
    // -1 marks a part that was not given, which keeps it apart from a zero in the input; a month
    // of "00" is an error, not a default.
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&]() {
        while (pos < n && text.at(pos).isSpace())
            ++pos;
    };
    for (const MaskPart& part : parts) {
        // FM and FX consume no input here, and they must be passed over before the end test below.
        if (part.element == DateElement::FillMode || part.element == DateElement::ExactMode)
            continue;
        skipBlanks();
        if (pos >= n)
            break; // the rest takes its defaults
        if (part.element == DateElement::Separator) {
            // Takes a run of any punctuation, or none at all, so both "2024-03-01" and "20240301"
            // fit "YYYY/MM/DD".
            while (pos < n && !isAsciiAlnum(text.at(pos)) && !text.at(pos).isSpace())
                ++pos;
            continue;
        }
        if (part.element == DateElement::Text) {
            if (QStringView(text).mid(pos, part.text.size()).compare(part.text, Qt::CaseInsensitive) != 0)
                return Converted<rtl::TDateTime>::failure("ORA-01861: literal does not match format string");
            pos += part.text.size();
            continue;
        }
        // Punctuation the mask does not mention is skipped as well, which lets "2024/03/01" match
        // "YYYYMMDD".
        while (pos < n && !isAsciiAlnum(text.at(pos)) && !text.at(pos).isSpace())
            ++pos;
        const qsizetype start = pos;
        const int width = maxDigits(part.element);
        while (pos < n && pos - start < width && isAsciiDigit(text.at(pos)))
            ++pos;
        // No digit at the end of the text means the remaining parts take their defaults; a letter
        // here, as in "2024/Mar", is an error.
        if (pos == start) {
            if (pos >= n)
                break;
            return Converted<rtl::TDateTime>::failure(
                "ORA-01858: a non-numeric character was found where a numeric was expected");
        }
        const int value = QStringView(text).mid(start, pos - start).toInt();
        const int digits = static_cast<int>(pos - start);
        switch (part.element) {
        case DateElement::Year4:
            year = value;
            break;
        case DateElement::Year2:
            // YY stays in the century of now: in 2024, "99" means 2099.
            year = digits <= 2 ? nowYear / 100 * 100 + value : value;
            break;
        case DateElement::RoundYear4:
        case DateElement::RoundYear2:
            // RR picks the century by halves. In 2024 "49" means 2049 and "50" means 1950; in 2060
            // they mean 2149 and 2050.
            if (digits <= 2) {
                const int century = nowYear / 100 * 100;
                const int current = nowYear % 100;
                if (value < 50)
                    year = (current < 50 ? century : century + 100) + value;
                else
                    year = (current < 50 ? century - 100 : century) + value;
            } else {
                year = value;
            }
            break;
        case DateElement::Month:
            month = value;
            break;
        case DateElement::Day:
            day = value;
            break;
        case DateElement::DayOfYear:
            if (value < 1 || value > 366)
                return Converted<rtl::TDateTime>::failure("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
            // The year may follow DDD in the mask, so day holds the day number until everything is
            // read.
            month = 1;
            day = value; // resolved below
            break;
        case DateElement::DayOfWeek:
            // The digit is consumed but does not affect the date.
            break;
        case DateElement::Hour24:
            hour = value;
            break;
        case DateElement::Hour12:
            if (value < 1 || value > 12)
                return Converted<rtl::TDateTime>::failure("ORA-01849: hour must be between 1 and 12");
            // Maps 12 to 0 and leaves 1 to 11 as they are.
            hour = value % 12;
            break;
        case DateElement::Minute:
            minute = value;
            break;
        case DateElement::Second:
            second = value;
            break;
        default:
            break;
        }
    }
    skipBlanks();
    // Input beyond the mask is refused; trailing blanks have just been skipped.
    if (pos < n)
        return Converted<rtl::TDateTime>::failure(
            "ORA-01830: date format picture ends before converting entire input string");
    if (year < 0)
        year = nowYear;
    if (month < 0)
        month = nowMonth;
    if (day < 0)
        day = 1;
    // Checked before any QDate is built, so the calendar code below gets a usable year and month.
    if (year < 1 || year > 9999)
        return Converted<rtl::TDateTime>::failure(yearOutOfRange);
    if (month < 1 || month > 12)
        return Converted<rtl::TDateTime>::failure("ORA-01843: not a valid month");
    QDate date(year, month, 1);
    const bool dayOfYear = std::any_of(parts.begin(), parts.end(),
                                       [](const MaskPart& p) { return p.element == DateElement::DayOfYear; });
    if (dayOfYear) {
        // Day 60 is 29 February in 2024 and 1 March in 2023. Day 366 of 2023 lands in the next
        // year, which the following test catches.
        date = QDate(year, 1, 1).addDays(day - 1);
        if (date.year() != year)
            return Converted<rtl::TDateTime>::failure("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
    } else {
        if (day < 1 || day > 31)
            return Converted<rtl::TDateTime>::failure("ORA-01847: day of month must be between 1 and last day of month");
        // A day that exists in some month but not this one (2021/02/29, 04/31).
        if (day > date.daysInMonth())
            return Converted<rtl::TDateTime>::failure("ORA-01839: date not valid for month specified");
        date = QDate(year, month, day);
    }
    // Lower bounds need no test, since only digits were read and a sign is never part of a value.
    if (hour > 23)
        return Converted<rtl::TDateTime>::failure("ORA-01850: hour must be between 0 and 23");
    if (minute > 59)
        return Converted<rtl::TDateTime>::failure("ORA-01851: minutes must be between 0 and 59");
    if (second > 59)
        return Converted<rtl::TDateTime>::failure("ORA-01852: seconds must be between 0 and 59");
    return Converted<rtl::TDateTime>{
        rtl::encodeDateTime(date.year(), date.month(), date.day(), hour, minute, second), {}};
}

Converted<QString> formatDate(rtl::TDateTime value, const QString& mask)
{
    std::vector<MaskPart> parts;
    // The mask is checked before the value, so a bad mask is reported even when the date is out of
    // range as well.
    if (!parseMask(mask, parts))
        return Converted<QString>::failure(badDateFormat);
    if (!isDateInRange(value))
        return Converted<QString>::failure(yearOutOfRange);
    int year, month, day, hour, minute, second, millisecond;
    rtl::decodeDate(value, year, month, day);
    rtl::decodeTime(value, hour, minute, second, millisecond);
    const QDate date(year, month, day);
    bool fill = false;
    QString text;
    for (const MaskPart& part : parts) {
        switch (part.element) {
        case DateElement::Text:
        case DateElement::Separator:
            text += part.text;
            break;
        case DateElement::FillMode:
            // Each FM flips the mode for the parts after it: 3 May under "FMMM/FMDD" gives "5/03".
            fill = !fill;
            break;
        case DateElement::ExactMode:
            break;
        case DateElement::Year4:
        case DateElement::RoundYear4:
            text += padded(year, 4, fill);
            break;
        case DateElement::Year2:
        case DateElement::RoundYear2:
            text += padded(year % 100, 2, fill);
            break;
        case DateElement::Month:
            text += padded(month, 2, fill);
            break;
        case DateElement::Day:
            text += padded(day, 2, fill);
            break;
        case DateElement::DayOfYear:
            text += padded(date.dayOfYear(), 3, fill);
            break;
        case DateElement::DayOfWeek:
            // Qt counts Monday as 1 up to Sunday as 7; the remainder moves Sunday to the front, so
            // Monday becomes 2 and Saturday 7.
            text += QString::number(date.dayOfWeek() % 7 + 1); // Sunday is 1
            break;
        case DateElement::Hour24:
            text += padded(hour, 2, fill);
            break;
        case DateElement::Hour12:
            // Midnight and noon both show as 12, and 13 shows as 01.
            text += padded(hour % 12 == 0 ? 12 : hour % 12, 2, fill);
            break;
        case DateElement::Minute:
            text += padded(minute, 2, fill);
            break;
        case DateElement::Second:
            text += padded(second, 2, fill);
            break;
        }
    }
    return Converted<QString>{text, {}};
}

// The fixed text form of a date, without a mask and without a range check.
QString dateText(rtl::TDateTime value)
{
    int year, month, day, hour, minute, second, millisecond;
    rtl::decodeDate(value, year, month, day);
    rtl::decodeTime(value, hour, minute, second, millisecond);
    QString text = QStringLiteral("%1/%2/%3")
                       .arg(year, 4, 10, QLatin1Char('0'))
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(day, 2, 10, QLatin1Char('0'));
    // The time is left out at midnight, giving "2024/03/01", and otherwise written in full, as in
    // "2024/03/01 09:05:00". Milliseconds are dropped and do not bring the time part out by
    // themselves.
    if (hour || minute || second)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(hour, 2, 10, QLatin1Char('0'))
                    .arg(minute, 2, 10, QLatin1Char('0'))
                    .arg(second, 2, 10, QLatin1Char('0'));
    return text;
}

Converted<rtl::TDateTime> truncateDate(rtl::TDateTime value, const QString& unit)
{
    if (!isDateInRange(value))
        return Converted<rtl::TDateTime>::failure(yearOutOfRange);
    int year, month, day, hour, minute, second, millisecond;
    rtl::decodeDate(value, year, month, day);
    rtl::decodeTime(value, hour, minute, second, millisecond);
    // The unit is compared as a whole word after trimming and upper-casing; it does not go through
    // parseMask, so names such as MONTH or Q work here.
    const QString u = unit.trimmed().toUpper();
    auto is = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return u == QLatin1StringView(n); });
    };
    if (is({"DD", "DDD", "J"}))
        return {rtl::encodeDate(year, month, day), {}};
    if (is({"MM", "MON", "MONTH", "RM"}))
        return {rtl::encodeDate(year, month, 1), {}};
    if (is({"YYYY", "SYYYY", "YYY", "YY", "Y", "YEAR", "SYEAR", "RRRR", "RR"}))
        return {rtl::encodeDate(year, 1, 1), {}};
    // Integer division finds the quarter's first month: for August (8 - 1) / 3 * 3 + 1 = 7.
    if (is({"Q"}))
        return {rtl::encodeDate(year, (month - 1) / 3 * 3 + 1, 1), {}};
    // Hours are on the 24-hour clock for all three names, so 15:40 becomes 15:00 even with HH12.
    if (is({"HH", "HH12", "HH24"}))
        return {rtl::encodeDateTime(year, month, day, hour, 0, 0), {}};
    if (is({"MI"}))
        return {rtl::encodeDateTime(year, month, day, hour, minute, 0), {}};
    return Converted<rtl::TDateTime>::failure(badDateFormat);
}

double powerOfTen(int exponent)
{
    constexpr int lowest = -40;
    constexpr int highest = 80;
    // A local static is filled once, on the first call, and only read afterwards.
    static const std::array<double, highest - lowest + 1> powers = [] {
        // Made by the library's pow as the program runs: the compiler's folding of calls whose
        // exponent it knows rounds some powers (10^23) to the other neighbour than the library.
        volatile int unknownToTheCompiler = lowest;
        const int first = unknownToTheCompiler;
        std::array<double, highest - lowest + 1> table{};
        for (int index = 0; index < int(table.size()); ++index)
            table[std::size_t(index)] = std::pow(10.0, first + index);
        return table;
    }();
    // Exponents outside the table are computed on each call. roundNumber and truncateNumber clamp
    // to -18 to 18 and so stay inside it.
    if (exponent < lowest || exponent > highest)
        return std::pow(10.0, exponent);
    // Index 0 holds 10^-40, so exponent 2 is found at index 42.
    return powers[std::size_t(exponent - lowest)];
}

// Rounds half away from zero: -2.5 gives -3. Negative decimals round left of the point, so 1234
// with -2 is scaled to 12.34, rounded to 12 and returned as 1200.
double roundNumber(double value, int decimals)
{
    decimals = std::clamp(decimals, -18, 18);
    const double scale = powerOfTen(decimals);
    const double scaled = std::fabs(value * scale);
    const double whole = std::floor(scaled);
    // Oracle rounds exact decimals; binary fractions such as 1.005 * 100 =
    // 100.49999999999999 are taken for the decimal they stand for.
    const double tolerance = std::max(scaled, 1.0) * 1e-12;
    // For 1.005 with 2 decimals the remainder is just under 0.5 but within the tolerance, so 100
    // becomes 101 and the result is 1.01. The tolerance grows with the scaled value, as the error
    // of a double does.
    const double rounded = (scaled - whole) >= 0.5 - tolerance ? whole + 1 : whole;
    const double result = std::copysign(rounded, value) / scale;
    // Replaces a negative zero, which copysign yields for a small negative value, with plain zero.
    return result == 0 ? 0.0 : result;
}

double truncateNumber(double value, int decimals)
{
    decimals = std::clamp(decimals, -18, 18);
    const double scale = powerOfTen(decimals);
    const double scaled = std::fabs(value * scale);
    double whole = std::floor(scaled);
    const double tolerance = std::max(scaled, 1.0) * 1e-12;
    // 0.29 * 100 comes out as 28.999999999999996, and a bare floor would cut it to 0.28. A
    // remainder this close to 1 is taken for the next whole number, giving 0.29.
    if (scaled - whole > 1.0 - tolerance)
        whole += 1;
    // The sign returns after the floor of the absolute value, so the cut goes towards zero: -1.29
    // with 1 decimal gives -1.2.
    const double result = std::copysign(whole, value) / scale;
    return result == 0 ? 0.0 : result;
}

} // namespace db::oracle
