/*
 * Holds dates, times of day and periods as field values and turns them into stored text, display
 * text and XML attributes. A date with a time keeps its day in the inherited date and its hour and
 * minute in a time member; the periods hold two values and pass clearing, copying and attributes
 * on to them. Attributes are addressed by index: reading fills in key and value, writing goes by
 * the index alone, and false means that the index has no attribute. For dates, null is a flag
 * beside a day that stays stored, so the flag has to be asked separately.
 */
#include "framework/core/ZXDateTypes.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXConst.h"

#include <algorithm>
#include <cmath>
#include <ctime>

ZX_REGISTER_CLASS(TZXDate, TZXFieldType)
ZX_REGISTER_CLASS(TZXDateTime, TZXDate)
ZX_REGISTER_CLASS(TZXDateTime2, TZXFieldType)
ZX_REGISTER_CLASS(TZXTime, TZXFieldType)
ZX_REGISTER_CLASS(TZXDateRange, TZXFieldType)
ZX_REGISTER_CLASS(TZXDateTimeRange, TZXFieldType)

namespace {

// The points are quoted so that the format takes them as literal text. Single dates and both ends
// of a period share this form.
const QString pointedEraDate = QStringLiteral("gge\".\"mm\".\"dd");

// An attribute of a member with a suffix appended to its key.
bool memberAttrib(TZXFieldType& member, TXMLReadWrite direction, int index, QString& key,
                  QString& value, const QString& suffix)
{
    const bool known = member.XMLAttrib(direction, index, key, value);
    // Only reading produces a key, for example "yyyymmdd" becoming "yyyymmdd_Fr". When writing,
    // the index has already picked the member, so the key is left alone.
    if (known && direction == xrwRead)
        key += suffix;
    return known;
}

} // namespace

TDateTime zx::clearedDateToday()
{
    // Each thread keeps its own: nothing is shared between threads.
    struct LastDay {
        // A second of -1 matches no present-day clock reading, so the first call in a thread reads
        // the day.
        timespec tick{-1, 0};
        TDateTime day = 0;
    };
    thread_local LastDay last;
    timespec tick{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &tick) != 0)
        return rtl::today();
    // Compares for any difference, not for a later time, so a clock that is set back also
    // refreshes the day.
    if (tick.tv_sec != last.tick.tv_sec || tick.tv_nsec != last.tick.tv_nsec) {
        // The day is read after the tick. If midnight falls between the two, the new day is kept
        // under the old tick and the next call reads again; in the reverse order yesterday could
        // be kept under a new tick.
        last.day = rtl::today();
        last.tick = tick;
    }
    return last.day;
}

// TZXDate

TZXDate::TZXDate()
{
    // During construction this runs TZXDate::Clear even for a TZXDateTime, whose time member does
    // not exist yet and starts out empty by itself.
    Clear();
}

// Replaces the stored day with today, whereas SetIsNull(true) sets the flag alone and leaves the
// old day in place.
void TZXDate::Clear()
{
    FDate = zx::clearedDateToday();
    FIsNull = true;
}

void TZXDate::Assign(const TZXObject* Source)
{
    // A source of an unrelated class leaves this date unchanged. The flag is copied directly,
    // because SetDate would clear it and lose a null.
    if (const TZXDate* source = zx::zx_cast<TZXDate>(Source)) {
        FDate = source->FDate;
        FIsNull = source->FIsNull;
    }
}

void TZXDate::SetDate(TDateTime Value)
{
    FDate = zx::wholeDay(Value);
    FIsNull = false;
}

void TZXDate::SetDate2(TDateTime Value)
{
    FDate = Value;
    FIsNull = false;
}

void TZXDate::SetCurDate()
{
    SetDate(rtl::today());
}

int TZXDate::GetYYYYMMDD(int Index) const
{
    // Cuts digits off the end: 20240315 / 10000 is 2024 and 20240315 / 100 is 202403.
    const int yyyymmdd = zx::yyyymmddOf(FDate);
    switch (Index) {
    case 1:
        return yyyymmdd / 10000;
    case 2:
        return yyyymmdd / 100;
    default:
        return yyyymmdd;
    }
}

// The parts are taken out by division: for 20240315 the year is 2024, the month 202403 % 100 = 3
// and the day 15. Encoding comes before the assignment, so a value that raises an error leaves the
// stored date as it was.
void TZXDate::SetYYYYMMDD(int Index, int Value)
{
    switch (Index) {
    case 1:
        FDate = zx::encodeDateChecked(Value, 1, 1);
        break;
    case 2:
        FDate = zx::encodeDateChecked(Value / 100, Value % 100, 1);
        break;
    default:
        FDate = zx::encodeDateChecked(Value / 10000, Value / 100 % 100, Value % 100);
        break;
    }
}

QString TZXDate::FormatString(const QString& AFormat) const
{
    // The null test sits here, so the era, month and weekday texts that go through this method
    // need none of their own.
    return FIsNull ? QString() : zx::formatDateTime(AFormat, FDate);
}

QString TZXDate::WarekiShortString() const
{
    return FormatString(ZXC().DShortDateFormat());
}

QString TZXDate::WarekiString() const
{
    return FormatString(QStringLiteral("gge\"年\"m\"月\"d\"日\""));
}

QString TZXDate::WarekiMonthString() const
{
    return FormatString(QStringLiteral("gge\"年\"m\"月\""));
}

QString TZXDate::MonthDayString() const
{
    return FormatString(QStringLiteral("m\"/\"d"));
}

QString TZXDate::ToString() const
{
    return FormatString(ZXC().DShortDateFormat() + QStringLiteral("\"(\"aaa\")\""));
}

bool TZXDate::IsEqualDate(TDateTime ADate) const
{
    // Both sides are cut to the day because SetDate2 can leave a time of day in the stored value.
    return zx::wholeDay(FDate) == zx::wholeDay(ADate);
}

bool TZXDate::IsEqualMonthDate(TDateTime ADate) const
{
    // Dropping the two day digits leaves year and month, so March 2024 (202403) does not equal
    // March 2023 (202303).
    return zx::yyyymmddOf(FDate) / 100 == zx::yyyymmddOf(ADate) / 100;
}

QString TZXDate::GetValueText() const
{
    return FIsNull ? QString() : zx::dateToText(FDate);
}

void TZXDate::SetValueText(const QString& Value)
{
    // An empty text sets only the flag. Any other is parsed before SetDate runs, so a failed
    // conversion changes neither date nor flag.
    if (Value.isEmpty())
        SetIsNull(true);
    else
        SetDate(zx::textToDate(Value));
}

QString TZXDate::GetDispValue() const
{
    return FormatString(pointedEraDate);
}

bool TZXDate::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("yyyymmdd");
        AValue = FormatString(QStringLiteral("yyyymmdd"));
    } else if (AValue.isEmpty()) {
        SetIsNull(true);
    } else {
        // The date first: a value that is no date leaves the field as it was.
        SetYYYYMMDD(3, zx::strToIntDef(AValue, 0));
        // SetYYYYMMDD does not touch the flag, so a field that was null would stay null without
        // this.
        FIsNull = false;
    }
    return true;
}

// TZXDateTime

TZXDateTime::TZXDateTime() = default;

TZXDateTime::~TZXDateTime() = default;

void TZXDateTime::Clear()
{
    TZXDate::Clear();
    FTime.Clear();
}

void TZXDateTime::Assign(const TZXObject* Source)
{
    // A plain TZXDate as source changes nothing here, as it has no time member to copy.
    if (const TZXDateTime* source = zx::zx_cast<TZXDateTime>(Source)) {
        TZXDate::Assign(source);
        FTime.Assign(&source->FTime);
    }
}

TDateTime TZXDateTime::GetDateTime() const
{
    // With "0930" the sum is 9 * 60 + 30 = 570 minutes, or 570 / 1440 of a day. An empty time
    // counts as midnight, and "2400" adds a full day and so gives midnight of the following day.
    const int hour = zx::strToIntDef(FTime.Hour(), 0);
    const int minute = zx::strToIntDef(FTime.Min(), 0);
    return zx::wholeDay(FDate) + (hour * 60 + minute) / 1440.0;
}

void TZXDateTime::SetDateTime(TDateTime Value)
{
    FDate = zx::wholeDay(Value);
    FIsNull = false;
    // Takes the time from the full value, since FDate has already been cut to the day. Seconds are
    // not kept: 14:05:59 is stored as "1405".
    FTime.SetTime(zx::formatDateTime(u"hhnn", Value));
}

TDateTime TZXDateTime::DateOnly() const
{
    return zx::wholeDay(FDate);
}

QString TZXDateTime::ToString() const
{
    if (FIsNull)
        return QString();
    // Without a time only the day and weekday are shown; GetDateTime would present the missing
    // time as midnight.
    if (FTime.IsNull())
        return zx::formatDateTime(u"gee\".\"mm\".\"dd\"(\"aaa\")\"", FDate);
    return zx::formatDateTime(ZXC().DShortDateTimeFormat(), GetDateTime());
}

QString TZXDateTime::GetValueText() const
{
    return FIsNull ? QString() : zx::dateTimeToText(GetDateTime());
}

void TZXDateTime::SetValueText(const QString& Value)
{
    if (Value.isEmpty())
        SetIsNull(true);
    else
        SetDateTime(zx::textToDateTime(Value));
}

QString TZXDateTime::GetDispValue() const
{
    return FIsNull ? QString() : zx::formatDateTime(u"gge\".\"mm\".\"dd hh:nn", GetDateTime());
}

bool TZXDateTime::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    // The day and the time are two separate attributes, each at index 0 of its own part. Writing
    // the time does not change the null flag of the date.
    switch (AIndex) {
    case 0:
        return TZXDate::XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
    case 1:
        return FTime.XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
    default:
        return false;
    }
}

// TZXDateTime2

TZXDateTime2::TZXDateTime2() : FValue(rtl::now()) {}

void TZXDateTime2::Clear()
{
    // A cleared object holds today without a time, while a newly constructed one holds the current
    // moment; both are null.
    FValue = zx::clearedDateToday();
    FIsNull = true;
}

void TZXDateTime2::Assign(const TZXObject* Source)
{
    if (const TZXDateTime2* source = zx::zx_cast<TZXDateTime2>(Source)) {
        FValue = source->FValue;
        FIsNull = source->FIsNull;
    }
}

void TZXDateTime2::SetDateTime(TDateTime Value)
{
    FValue = Value;
    FIsNull = false;
}

QString TZXDateTime2::FormatString(const QString& AFormat) const
{
    return FIsNull ? QString() : zx::formatDateTime(AFormat, FValue);
}

bool TZXDateTime2::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("yyyymmddhhnnss");
        AValue = FormatString(QStringLiteral("yyyymmddhhnnss"));
    } else if (AValue.isEmpty()) {
        SetIsNull(true);
    } else {
        // Cuts the digits by position: "20240315143005" gives 2024, 3, 15, 14, 30 and 5. Positions
        // past the end yield 0, so an eight-digit text means midnight.
        auto part = [&AValue](int position, int length) {
            return zx::strToIntDef(QStringView(AValue).mid(position, length), 0);
        };
        SetDateTime(zx::encodeDateTimeChecked(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2),
                                              part(12, 2)));
    }
    return true;
}

// TZXTime

void TZXTime::Assign(const TZXObject* Source)
{
    if (const TZXTime* source = zx::zx_cast<TZXTime>(Source))
        FTime = source->FTime;
}

namespace {

// "h:mm" or "hh:mm" as the number hhmm; nothing for any other text. Screens and
// imported files write times with the colon as often as without.
std::optional<int> colonTime(QStringView Value)
{
    const qsizetype colon = Value.indexOf(u':');
    // Also refuses a text without a colon, where the position is -1. The length check demands
    // exactly two minute digits: "9:05" has its colon at 1 and length 4, while "12:5" is one
    // character short.
    if (colon < 1 || colon > 2 || Value.size() != colon + 3)
        return std::nullopt;
    // Accepts ASCII digits only, so signs and blanks are refused before the conversions below.
    const auto digits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const QStringView hours = Value.left(colon);
    const QStringView minutes = Value.mid(colon + 1);
    if (!digits(hours) || !digits(minutes))
        return std::nullopt;
    const int minute = minutes.toInt();
    if (minute > 59)
        return std::nullopt;
    // The hour is not limited here; SetTime refuses results above 2400, so "24:30" fails there as
    // 2430.
    return hours.toInt() * 100 + minute;
}

} // namespace

void TZXTime::SetTime(const QString& Value)
{
    const std::optional<int> time = Value.contains(u':') ? colonTime(Value) : zx::parseInteger(Value);
    if (time && *time >= 0 && *time <= 2400) {
        // Four digits with leading zeros, written directly (a day's load sets thousands).
        const int hhnn = *time;
        // Hour and Min cut the text by position and depend on these four digits: 905 gives 0, 9, 0
        // and 5. The limit of 2400 keeps each of them a single digit.
        const QChar digits[4] = {QChar(u'0' + hhnn / 1000), QChar(u'0' + hhnn / 100 % 10),
                                 QChar(u'0' + hhnn / 10 % 10), QChar(u'0' + hhnn % 10)};
        FTime = QString(digits, 4);
    }
}

QString TZXTime::Text() const
{
    return IsNull() ? QString() : Hour() + QLatin1Char(':') + Min();
}

QString TZXTime::ShortText() const
{
    QString text = Text();
    // Removes one zero at most, so "09:05" becomes "9:05" and "00:05" becomes "0:05".
    if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

bool TZXTime::IsError() const
{
    // A null time counts as an error too, so a caller that permits an empty time has to ask IsNull
    // first.
    if (Hour().isEmpty() || Min().isEmpty())
        return true;
    const std::optional<int> value = zx::parseInteger(FTime);
    return !value || *value < 0 || *value > 2400;
}

int TZXTime::Value() const
{
    // This is the number hhmm, fit for comparing but not for durations: 1000 - 959 is 41, though
    // one minute has passed. Use ValueMin for differences.
    return zx::strToIntDef(FTime, -1);
}

int TZXTime::ValueMin() const
{
    return zx::strToIntDef(Hour(), 0) * 60 + zx::strToIntDef(Min(), 0);
}

void TZXTime::SetValueMin(int Value)
{
    // Beyond 1440 minutes the four-digit form would pass 24:00, which it refuses.
    if (Value < 0 || Value > 1440)
        return;
    // 570 minutes give 9 and 30, stored as "0930"; the upper limit 1440 gives "2400".
    FTime = QStringLiteral("%1%2").arg(Value / 60, 2, 10, QLatin1Char('0')).arg(Value % 60, 2, 10, QLatin1Char('0'));
}

int TZXTime::SortCompare(const TZXTime& Other) const
{
    if (IsNull() && Other.IsNull())
        return 0;
    if (IsNull())
        return 1;
    if (Other.IsNull())
        return -1;
    // Only the sign has a meaning, as the difference is not in minutes.
    return Value() - Other.Value();
}

bool TZXTime::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("hhnn");
        AValue = FTime;
    } else {
        SetTime(AValue);
    }
    // True says that the attribute exists, not that its text was accepted; SetTime may have kept
    // the old time.
    return true;
}

// TZXDateRange

TZXDateRange::TZXDateRange() = default;

TZXDateRange::~TZXDateRange() = default;

void TZXDateRange::Clear()
{
    FFrDate.Clear();
    FToDate.Clear();
}

void TZXDateRange::Assign(const TZXObject* Source)
{
    if (const TZXDateRange* source = zx::zx_cast<TZXDateRange>(Source)) {
        FFrDate.Assign(&source->FFrDate);
        FToDate.Assign(&source->FToDate);
    }
}

bool TZXDateRange::IsNull() const
{
    // One null end still leaves a period, open on that side.
    return FFrDate.IsNull() && FToDate.IsNull();
}

void TZXDateRange::SetNextDateRangeByMonth()
{
    if (FFrDate.IsNull() || FToDate.IsNull())
        return;
    // Both the month count and the old end are taken before either date is changed. If the count
    // for 1 January to 31 March is 2, the new period starts on 1 April and ends on 30 June, the
    // last day of the month 2 + 1 months after March.
    const int months = zx::monthsBetween(FFrDate.Date(), FToDate.Date());
    const TDateTime oldTo = FToDate.Date();
    // Going to day 1 before adding months avoids starting from a day, such as the 31st, that the
    // target month may lack.
    FFrDate.SetDate(zx::firstDayOfMonth(zx::addMonths(zx::firstDayOfMonth(oldTo), 1)));
    FToDate.SetDate(zx::lastDayOfMonth(zx::addMonths(zx::firstDayOfMonth(oldTo), months + 1)));
}

QString TZXDateRange::GetText(int Index) const
{
    auto text = [Index](const TZXDate& date) {
        switch (Index) {
        case 1:
            return date.MonthDayString();
        case 2:
            return date.WarekiString();
        default:
            return date.WarekiShortString();
        }
    };
    if (IsNull())
        return QString();
    if (!FFrDate.IsNull())
        return text(FFrDate) + QStringLiteral("～") + text(FToDate);
    // The wide blank takes the place of the missing start. A missing end needs no such case, since
    // its text is simply empty.
    return QStringLiteral("　～") + text(FToDate);
}

QString TZXDateRange::GetValueText() const
{
    // The comma is written even when both dates are null, because SetValueText needs it to split
    // the text.
    return FFrDate.GetValueText() + QLatin1Char(',') + FToDate.GetValueText();
}

void TZXDateRange::SetValueText(const QString& Value)
{
    const qsizetype comma = Value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    FFrDate.SetValueText(Value.left(comma));
    FToDate.SetValueText(Value.mid(comma + 1));
}

QString TZXDateRange::GetDispValue() const
{
    QString text;
    if (!FFrDate.IsNull())
        text = FFrDate.FormatString(pointedEraDate) + QStringLiteral("～");
    if (!FToDate.IsNull()) {
        // The mark is already there when a start date was written, so it is added only for a
        // period without one.
        if (text.isEmpty())
            text = QStringLiteral("～");
        text += FToDate.FormatString(pointedEraDate);
    }
    return text;
}

bool TZXDateRange::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    switch (AIndex) {
    case 0:
        return memberAttrib(FFrDate, AXMLReadWrite, 0, AKey, AValue, QStringLiteral("_Fr"));
    case 1:
        return memberAttrib(FToDate, AXMLReadWrite, 0, AKey, AValue, QStringLiteral("_To"));
    default:
        return false;
    }
}

namespace {

// Whether this period (from, to; a null end is open) meets the other period of whole
// days (start, end; a missing end is open).
bool periodsMeet(const TZXDate& from, const TZXDate& to, std::optional<TDateTime> start,
                 std::optional<TDateTime> end)
{
    if (from.IsNull() && to.IsNull())
        return false;
    // Two periods miss each other only if one starts after the other ends, and the end days belong
    // to them. 1 to 10 March meets 10 to 20 March, but not 11 to 20 March.
    if (!from.IsNull() && end && zx::wholeDay(from.Date()) > zx::wholeDay(*end))
        return false;
    if (start && !to.IsNull() && zx::wholeDay(*start) > zx::wholeDay(to.Date()))
        return false;
    return true;
}

std::optional<TDateTime> dateOf(const TZXDate& date)
{
    // A null date still stores a day, which would act as a real limit if it were passed on.
    return date.IsNull() ? std::nullopt : std::optional<TDateTime>(date.Date());
}

} // namespace

bool TZXDateRange::IsDuplicate(const TZXDateRange& AZXDateRange) const
{
    // A period without dates would otherwise count as open on both sides and meet every period
    // that has a date.
    if (AZXDateRange.IsNull())
        return false;
    return periodsMeet(FFrDate, FToDate, dateOf(AZXDateRange.FFrDate), dateOf(AZXDateRange.FToDate));
}

bool TZXDateRange::IsDuplicateA(TDateTime AFrDate, TDateTime AToDate) const
{
    return periodsMeet(FFrDate, FToDate, AFrDate, AToDate);
}

bool TZXDateRange::IsDuplicateDate(const TZXDate& AZXDate) const
{
    if (AZXDate.IsNull())
        return false;
    // A single day is a period that starts and ends on the same day.
    return periodsMeet(FFrDate, FToDate, AZXDate.Date(), AZXDate.Date());
}

bool TZXDateRange::IsDuplicateDateA(TDateTime ADateTime) const
{
    return periodsMeet(FFrDate, FToDate, ADateTime, ADateTime);
}

// TZXDateTimeRange

TZXDateTimeRange::TZXDateTimeRange() = default;

TZXDateTimeRange::~TZXDateTimeRange() = default;

void TZXDateTimeRange::Clear()
{
    FFrom.Clear();
    FTo.Clear();
}

void TZXDateTimeRange::Assign(const TZXObject* Source)
{
    if (const TZXDateTimeRange* source = zx::zx_cast<TZXDateTimeRange>(Source)) {
        FFrom.Assign(&source->FFrom);
        FTo.Assign(&source->FTo);
    }
}

bool TZXDateTimeRange::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex == 0 || AIndex == 1)
        return memberAttrib(FFrom, AXMLReadWrite, AIndex, AKey, AValue, QStringLiteral("_Fr"));
    // Indexes 2 and 3 become 0 and 1 of the end value, giving "yyyymmdd_To" and "hhnn_To". Another
    // attribute in TZXDateTime would require moving these index ranges.
    if (AIndex == 2 || AIndex == 3)
        return memberAttrib(FTo, AXMLReadWrite, AIndex - 2, AKey, AValue, QStringLiteral("_To"));
    return false;
}
