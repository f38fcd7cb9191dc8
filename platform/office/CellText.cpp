#include "platform/office/CellText.h"

#include "platform/rtl/JapaneseEra.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace office {

namespace {

// The format's sections, split at the semicolons outside quotes.
QStringList sections(const QString& code)
{
    QStringList result;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < code.size()) {
            current += c;
            current += code[++i];
            continue;
        }
        if (!quoted && c == u';') {
            result << current;
            current.clear();
            continue;
        }
        current += c;
    }
    result << current;
    return result;
}

// One piece of a section: a literal text or a format character.
struct Token {
    bool literal;
    QString text;
};

// The section as tokens: quoted and escaped texts become literals, brackets
// (colours, conditions, locales) and the fill and padding marks go.
std::vector<Token> tokens(const QString& section, bool& japaneseLocale)
{
    std::vector<Token> result;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            result.push_back({true, section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1)});
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            result.push_back({true, QString(section[++i])});
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i);
            const QString inside = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            if (inside.startsWith(QLatin1String("$-")))
                japaneseLocale = inside.contains(QLatin1String("411"));
            else if (inside.startsWith(u'h') || inside.startsWith(u'm') || inside.startsWith(u's'))
                result.push_back({false, inside.left(1)});  // elapsed time, shown as the plain unit
            i = end < 0 ? section.size() : end;
        } else if (c == u'_' && i + 1 < section.size()) {
            result.push_back({true, QStringLiteral(" ")});
            ++i;
        } else if (c == u'*' && i + 1 < section.size()) {
            ++i;
        } else {
            result.push_back({false, QString(c)});
        }
    }
    return result;
}

bool isDateFormat(const std::vector<Token>& pieces)
{
    for (const auto& token : pieces) {
        if (token.literal)
            continue;
        const QChar c = token.text.front().toLower();
        if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's' || c == u'g' || c == u'e' || c == u'a')
            if (!(c == u'e' && token.text.front() == u'E'))
                return true;
    }
    return false;
}

QString dateText(double serial, const std::vector<Token>& pieces)
{
    // Days from 1899-12-30, the fraction the time of day, rounded to the second.
    const qint64 seconds = qRound64(serial * 86400.0);
    qint64 days = seconds / 86400;
    qint64 secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    const int hour = int(secondOfDay / 3600), minute = int(secondOfDay / 60 % 60), second = int(secondOfDay % 60);
    const auto era = rtl::toEraDate(date);
    static const char* const weekdays[] = {"月", "火", "水", "木", "金", "土", "日"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    bool twelveHour = false;
    for (const auto& t : pieces)
        if (!t.literal && (t.text == u'A' || t.text == u'a'))
            twelveHour = true;

    // Runs of one format letter: "yyyy", "mm", ...
    QString result;
    bool afterHour = false;
    for (std::size_t i = 0; i < pieces.size();) {
        if (pieces[i].literal) {
            result += pieces[i++].text;
            continue;
        }
        const QChar letter = pieces[i].text.front();
        const QChar lower = letter.toLower();
        if (lower == u'a' && i + 4 < pieces.size() + 1) {
            // AM/PM, or the Japanese weekday (aaa, aaaa).
            QString run;
            std::size_t j = i;
            while (j < pieces.size() && !pieces[j].literal && run.size() < 5)
                run += pieces[j++].text;
            if (run.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive)) {
                result += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                i += 5;
                continue;
            }
        }
        std::size_t count = 0;
        while (i + count < pieces.size() && !pieces[i + count].literal && pieces[i + count].text.front().toLower() == lower)
            ++count;
        // A minute is an "m" after an hour or before a second.
        bool minuteHere = false;
        if (lower == u'm' && count <= 2) {
            minuteHere = afterHour;
            for (std::size_t j = i + count; j < pieces.size() && !minuteHere; ++j) {
                if (pieces[j].literal)
                    continue;
                const QChar next = pieces[j].text.front().toLower();
                if (next == u's')
                    minuteHere = true;
                if (next != u':' && next != u' ')
                    break;
            }
        }
        const auto padded = [](int v, std::size_t width) { return QString::number(v).rightJustified(int(width), u'0'); };
        switch (lower.unicode()) {
        case 'y': result += count <= 2 ? padded(date.year() % 100, 2) : QString::number(date.year()); break;
        case 'm':
            if (minuteHere)
                result += padded(minute, count);
            else if (count <= 2)
                result += padded(date.month(), count);
            else
                result += QLatin1String(months[date.month() - 1]);
            afterHour = false;
            break;
        case 'd':
            if (count <= 2)
                result += padded(date.day(), count);
            else
                result += QString::fromUtf8(weekdays[date.dayOfWeek() - 1]) + (count > 3 ? QStringLiteral("曜日") : QString());
            break;
        case 'a': result += QString::fromUtf8(weekdays[date.dayOfWeek() - 1]) + (count > 3 ? QStringLiteral("曜日") : QString()); break;
        case 'h': {
            int shown = hour;
            if (twelveHour)
                shown = hour % 12 == 0 ? 12 : hour % 12;
            result += padded(shown, count);
            afterHour = true;
            break;
        }
        case 's': result += padded(second, count); afterHour = false; break;
        case 'g':
            if (era)
                result += count == 1 ? QString(era->era->letter) : count == 2 ? era->era->shortName : era->era->name;
            break;
        case 'e':
            result += era ? padded(era->year, count) : QString::number(date.year());
            break;
        default: result += QString(count, letter); break;
        }
        i += count;
    }
    return result;
}

// The digits of a non-negative number under a digit pattern.
QString numberText(double value, const std::vector<Token>& pieces)
{
    // Where the pattern's parts are: the digit places before and after the point.
    int firstPlace = -1, lastPlace = -1, point = -1;
    int decimals = 0, scaleCommas = 0;
    bool grouping = false, percent = false, exponent = false;
    for (int i = 0; i < int(pieces.size()); ++i) {
        if (pieces[i].literal)
            continue;
        const QChar c = pieces[i].text.front();
        if (c == u'0' || c == u'#' || c == u'?') {
            if (firstPlace < 0)
                firstPlace = i;
            lastPlace = i;
            if (point >= 0)
                ++decimals;
        } else if (c == u'.' && point < 0) {
            point = i;
        } else if (c == u'%') {
            percent = true;
        } else if (c == u'E' || c == u'e') {
            exponent = true;
        }
    }
    if (firstPlace < 0) {
        // No digit places: the literals alone (a format that hides the number).
        QString literals;
        for (const auto& t : pieces)
            literals += t.literal || t.text != u'%' ? t.text : QStringLiteral("%");
        return literals;
    }
    for (int i = firstPlace; i <= lastPlace; ++i)
        if (!pieces[i].literal && pieces[i].text == u',' && (point < 0 || i < point))
            grouping = true;
    // Commas right after the last integer place scale by thousands.
    for (int i = (point >= 0 ? point : lastPlace + 1) - 1; i >= 0 && !pieces[i].literal && pieces[i].text == u','; --i)
        ++scaleCommas;
    if (scaleCommas > 0 && point < 0 && lastPlace + 1 < int(pieces.size())) {
        scaleCommas = 0;
        for (int i = lastPlace + 1; i < int(pieces.size()) && !pieces[i].literal && pieces[i].text == u','; ++i)
            ++scaleCommas;
    }
    if (percent)
        value *= 100;
    value /= std::pow(1000.0, scaleCommas);
    if (exponent)
        return QString::number(value, 'E', decimals);

    const QString fixed = QString::number(value, 'f', decimals);
    QString integerDigits = fixed.section(u'.', 0, 0);
    QString fraction = decimals > 0 ? fixed.section(u'.', 1, 1) : QString();
    if (integerDigits == QLatin1String("0"))
        integerDigits.clear();

    // Integer places from the right take the digits; the leftmost place takes the rest.
    std::vector<int> integerPlaces;
    const int integerEnd = point >= 0 ? point : lastPlace + 1;
    for (int i = firstPlace; i < integerEnd; ++i)
        if (!pieces[i].literal && (pieces[i].text == u'0' || pieces[i].text == u'#' || pieces[i].text == u'?'))
            integerPlaces.push_back(i);
    std::vector<QString> placed(pieces.size());
    qsizetype remaining = integerDigits.size();
    for (int k = int(integerPlaces.size()) - 1; k >= 0; --k) {
        const int at = integerPlaces[std::size_t(k)];
        if (remaining > 0) {
            placed[std::size_t(at)] = k == 0 ? integerDigits.left(remaining) : QString(integerDigits[remaining - 1]);
            remaining = k == 0 ? 0 : remaining - 1;
        } else {
            const QChar c = pieces[std::size_t(at)].text.front();
            placed[std::size_t(at)] = c == u'0' ? QStringLiteral("0") : c == u'?' ? QStringLiteral(" ") : QString();
        }
    }
    if (integerPlaces.empty() && !integerDigits.isEmpty() && firstPlace >= 0)
        placed[std::size_t(firstPlace)] = integerDigits + placed[std::size_t(firstPlace)];

    QString integerText;
    if (grouping) {
        // The grouped digits replace the integer places as a whole.
        QString digits;
        for (int at : integerPlaces)
            digits += placed[std::size_t(at)];
        QString grouped;
        const QString trimmed = digits.trimmed();
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (i > 0 && (trimmed.size() - i) % 3 == 0 && trimmed[i - 1].isDigit())
                grouped += u',';
            grouped += trimmed[i];
        }
        integerText = grouped;
    }

    // Trailing "#" decimals drop their zeros.
    int decimalIndex = 0;
    std::vector<int> decimalPlaces;
    for (int i = point + 1; point >= 0 && i <= lastPlace; ++i)
        if (!pieces[i].literal && (pieces[i].text == u'0' || pieces[i].text == u'#' || pieces[i].text == u'?'))
            decimalPlaces.push_back(i);
    for (int k = int(decimalPlaces.size()) - 1; k >= 0; --k) {
        const int at = decimalPlaces[std::size_t(k)];
        if (pieces[std::size_t(at)].text == u'0' || fraction[k] != u'0')
            break;
        fraction[k] = u'\0';
    }
    bool anyDecimal = false;
    for (int at : decimalPlaces) {
        const QChar digit = fraction[decimalIndex++];
        if (digit != u'\0') {
            placed[std::size_t(at)] = QString(digit);
            anyDecimal = true;
        } else {
            placed[std::size_t(at)] = pieces[std::size_t(at)].text == u'?' ? QStringLiteral(" ") : QString();
        }
    }

    QString result;
    bool integerWritten = false;
    for (int i = 0; i < int(pieces.size()); ++i) {
        const Token& t = pieces[std::size_t(i)];
        if (t.literal) {
            result += t.text;
            continue;
        }
        const QChar c = t.text.front();
        const bool isPlace = c == u'0' || c == u'#' || c == u'?';
        if (isPlace && i < integerEnd) {
            if (grouping) {
                if (!integerWritten)
                    result += integerText;
                integerWritten = true;
            } else {
                result += placed[std::size_t(i)];
            }
        } else if (isPlace) {
            result += placed[std::size_t(i)];
        } else if (c == u'.') {
            if (anyDecimal || (!decimalPlaces.empty() && pieces[std::size_t(decimalPlaces.front())].text != u'#'))
                result += c;
        } else if (c == u',') {
            // Grouping and scaling marks are not shown.
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString generalNumberText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return std::isfinite(value) ? QStringLiteral("0") : QStringLiteral("#NUM!");
    if (std::fabs(value) < 1e11 && std::fabs(value) >= 1e-9) {
        QString text = QString::number(value, 'f', std::max(0, 9 - int(std::floor(std::log10(std::fabs(value))))));
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text;
    }
    return QString::number(value, 'E', 5).replace(QLatin1String("E+0"), QLatin1String("E+")).replace(QLatin1String("E-0"), QLatin1String("E-"));
}

QString cellText(const CellValue& value, const QString& formatCode)
{
    if (value.kind == CellValue::Kind::Empty)
        return {};
    const QStringList parts = sections(formatCode);
    bool japanese = false;
    if (value.kind == CellValue::Kind::Text) {
        // A text shows through the fourth section's "@", or the only one's.
        QString section;
        if (parts.size() >= 4)
            section = parts[3];
        else if (parts.size() == 1 && parts[0].contains(u'@'))
            section = parts[0];
        if (section.isEmpty())
            return value.text;
        QString result;
        for (const auto& t : tokens(section, japanese))
            result += !t.literal && t.text == u'@' ? value.text : t.literal ? t.text : QString();
        return result;
    }
    const double number = value.number;
    const QString general = parts.front().trimmed();
    if (general.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || general == u'@' || general.isEmpty())
        return generalNumberText(number);
    // The section for the sign: one for all, two for not negative and negative,
    // three for positive, negative and zero.
    QString section = parts[0];
    bool signShown = number < 0;
    if (parts.size() >= 2 && number < 0) {
        section = parts[1];
        signShown = false;
    } else if (parts.size() >= 3 && number == 0) {
        section = parts[2];
    }
    const auto pieces = tokens(section, japanese);
    if (isDateFormat(pieces))
        return number < 0 ? QString(32, u'#').left(10) : dateText(number, pieces);
    QString text = numberText(std::fabs(number), pieces);
    if (signShown && text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.prepend(u'-');
    return text;
}

} // namespace office
