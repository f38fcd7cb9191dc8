/*
 * Turns date-times and floats into the system's texts, and reads date texts back. Reading accepts
 * more forms than writing produces, such as one-digit months or a time without seconds.
 */
#include "platform/db/ValueText.h"

#include <QRegularExpression>

namespace db {

QString dateTimeText(rtl::TDateTime value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    rtl::decodeDate(value, year, month, day);
    rtl::decodeTime(value, hour, minute, second, millisecond);
    const QString date = QStringLiteral("%1/%2/%3")
                             .arg(year, 4, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'))
                             .arg(day, 2, 10, QLatin1Char('0'));
    // Milliseconds count here although they are not printed: half a second past midnight gives the
    // date followed by 00:00:00.
    if (hour == 0 && minute == 0 && second == 0 && millisecond == 0)
        return date;
    return date + QStringLiteral(" %1:%2:%3")
                      .arg(hour, 2, 10, QLatin1Char('0'))
                      .arg(minute, 2, 10, QLatin1Char('0'))
                      .arg(second, 2, 10, QLatin1Char('0'));
}

std::optional<rtl::TDateTime> parseDateTimeText(const QString& text)
{
    // The seconds are optional only inside the time part, so an hour without minutes does not
    // match. The pattern is static, to be built once.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})[/-](\d{1,2})[/-](\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    // The pattern checks digits only; 2023/2/30 matches it and is refused here.
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    // Parts left out are captured as empty and count as 0: 2024/3/5 7:30 is read as 07:30:00.
    const int hour = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
    const int minute = match.captured(5).isEmpty() ? 0 : match.captured(5).toInt();
    const int second = match.captured(6).isEmpty() ? 0 : match.captured(6).toInt();
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return rtl::encodeDateTime(year, month, day, hour, minute, second);
}

QString floatText(double value)
{
    QString text = QString::number(value, 'g', 15);
    const qsizetype exponentAt = text.indexOf(QLatin1Char('e'));
    if (exponentAt < 0)
        return text;
    // Qt writes "1e+20" and "1e-05"; the system's form is "1E20" and "1E-5".
    const QString mantissa = text.left(exponentAt);
    // Going through an integer drops the plus sign and leading zeros: 1.5e-07 becomes 1.5E-7.
    const int exponent = text.mid(exponentAt + 1).toInt();
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

} // namespace db
