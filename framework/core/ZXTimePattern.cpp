/*
 * Keeps a repeat rule in plain fields, which the texts and the XML exchange read, next to a set of
 * entry members that screens edit. ApplyEntryMembers carries the entry members over into the
 * fields, and nothing here carries them back, so it has to run after an edit before the fields
 * reflect it. The date and the period can be linked to objects owned elsewhere. GetDate and
 * GetDateRange then return those instead of the pattern's own, while the XML exchange stays with
 * the own ones.
 */
#include "framework/core/ZXTimePattern.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXConst.h"

ZX_REGISTER_CLASS(TZXTimePattern, TZXFieldType)

namespace {

// A weekday member holding 1 (Monday) to 7 gives the weekday 0 to 6.
void applyWeekDay(const TZXText& member, quint8& weekDay)
{
    // The text "3" gives 2, Wednesday. Empty text or a number outside 1 to 7 leaves the weekday as
    // it was.
    const int day = member.TextToNumber(0);
    if (day >= 1 && day <= 7)
        weekDay = static_cast<quint8>(day - 1);
}

// Turns an unset date into 0, the value that the occurrence search reads as no end.
TDateTime dateOrDayZero(const TZXDate& date)
{
    return date.IsNull() ? 0 : date.Date();
}

TDateTime dateFromDigits(const QString& value)
{
    // Reads by fixed position: four digits of year, two of month, two of day, matching the
    // yyyymmdd form that XMLAttrib produces.
    return zx::encodeDateChecked(zx::strToInt(QStringView(value).mid(0, 4)), zx::strToInt(QStringView(value).mid(4, 2)),
                                 zx::strToInt(QStringView(value).mid(6, 2)));
}

// The time span's own attributes, kept apart from the period's of the same names.
const QString timeSpanPrefix = QStringLiteral("TimeSpan_");

} // namespace

TZXTimePattern::TZXTimePattern()
{
    // Gives a new pattern the same state as a cleared one. EndDate thus comes from
    // clearedDateToday() and not from the 0 in its declaration.
    Clear();
}

TZXTimePattern::~TZXTimePattern() = default;

void TZXTimePattern::Clear()
{
    PatternKbn = 0;
    WeekDay = 0;
    Sitei = 0;
    Interval = 0;
    StartDate = 0;
    FBaseDate.Clear();
    FPeriod.Clear();
    // Linked objects are emptied too, although they belong to someone else, and the links stay in
    // place. A linked object has to outlive the pattern or be unlinked first.
    if (FLinkedDateRange != nullptr)
        FLinkedDateRange->Clear();
    if (FLinkedDate != nullptr)
        FLinkedDate->Clear();
    FTimeSpan.Clear();
    WeekDaySet.reset();
    EndDate = zx::clearedDateToday();
    FEntryKbn.Clear();
    FEntryWeekDays.Clear();
    FEntryDayOfMonth.Clear();
    FEntryNthWeek.Clear();
    FEntryNthWeekDay.Clear();
    FEntryWeekInterval.Clear();
    FEntryWeekIntervalDay.Clear();
    FEntryDayInterval.Clear();
    FEntryStartDate.Clear();
    FEntryEndDate.Clear();
}

void TZXTimePattern::Assign(const TZXObject* Source)
{
    const TZXTimePattern* source = zx::zx_cast<TZXTimePattern>(Source);
    // A source of another class, or the pattern itself, changes nothing.
    if (source == nullptr || source == this)
        return;
    PatternKbn = source->PatternKbn;
    WeekDay = source->WeekDay;
    Sitei = source->Sitei;
    Interval = source->Interval;
    StartDate = source->StartDate;
    FBaseDate.Assign(&source->FBaseDate);
    FPeriod.Assign(&source->FPeriod);
    // The links themselves are not copied. Content passes between linked objects only when both
    // patterns have one, so the target keeps pointing at its own owner's data.
    if (FLinkedDate != nullptr && source->FLinkedDate != nullptr)
        FLinkedDate->Assign(source->FLinkedDate);
    if (FLinkedDateRange != nullptr && source->FLinkedDateRange != nullptr)
        FLinkedDateRange->Assign(source->FLinkedDateRange);
    FTimeSpan.Assign(&source->FTimeSpan);
    WeekDaySet = source->WeekDaySet;
    EndDate = source->EndDate;
    FEntryKbn.Assign(&source->FEntryKbn);
    FEntryWeekDays.Assign(source->FEntryWeekDays);
    FEntryDayOfMonth.Assign(&source->FEntryDayOfMonth);
    FEntryNthWeek.Assign(&source->FEntryNthWeek);
    FEntryNthWeekDay.Assign(&source->FEntryNthWeekDay);
    FEntryWeekInterval.Assign(&source->FEntryWeekInterval);
    FEntryWeekIntervalDay.Assign(&source->FEntryWeekIntervalDay);
    FEntryDayInterval.Assign(&source->FEntryDayInterval);
    FEntryStartDate.Assign(&source->FEntryStartDate);
    FEntryEndDate.Assign(&source->FEntryEndDate);
}

void TZXTimePattern::ApplyEntryMembers()
{
    // The kind is settled first because the switch below depends on it. An entry outside 1 to 10
    // keeps the former kind, and its members are then the ones applied.
    const int kind = FEntryKbn.TextToNumber(0);
    if (kind >= 1 && kind <= 10)
        PatternKbn = static_cast<quint8>(kind);
    // Rebuilt whatever the kind, so days no longer ticked disappear; entries that are not 1 to 7
    // are passed over.
    WeekDaySet.reset();
    for (const QString& entry : FEntryWeekDays.Strings()) {
        const int day = zx::strToIntDef(entry, 0);
        if (day >= 1 && day <= 7)
            WeekDaySet.set(day - 1);
    }
    // Just the fields of the chosen kind are taken over. Those of other kinds keep their earlier
    // values, so a leftover Sitei or Interval means nothing without looking at PatternKbn.
    switch (PatternKbn) {
    case 6:
        Sitei = FEntryNthWeek.Number();
        applyWeekDay(FEntryNthWeekDay, WeekDay);
        break;
    case 7:
        Sitei = FEntryDayOfMonth.Number();
        break;
    case 8:
        Interval = FEntryDayInterval.Number();
        break;
    case 9:
        Interval = FEntryWeekInterval.Number();
        applyWeekDay(FEntryWeekIntervalDay, WeekDay);
        break;
    default:
        break;
    }
    // Both dates are replaced for every kind, which also removes the EndDate set by Clear when the
    // entry is left empty.
    StartDate = dateOrDayZero(FEntryStartDate);
    EndDate = dateOrDayZero(FEntryEndDate);
}

TZXDateRange* TZXTimePattern::GetDateRange() const
{
    // Never null, as the own period stands in when no link is set. The own members are mutable, so
    // a caller can change the pattern through the pointer even from a const one.
    return FLinkedDateRange != nullptr ? FLinkedDateRange : &FPeriod;
}

TZXDate* TZXTimePattern::GetDate() const
{
    return FLinkedDate != nullptr ? FLinkedDate : &FBaseDate;
}

QString TZXTimePattern::GetText(int Index) const
{
    const bool longForm = Index == 0;
    const QString w = ZXC().DGetWeekDay(static_cast<TZXWeekDay>(WeekDay));
    const QString n = QString::number(Sitei);
    const QString interval = QString::number(Interval);
    switch (PatternKbn) {
    case 4:
        return longForm ? w + QStringLiteral("曜日") : w;
    case 5: {
        QStringList days;
        // Runs from Monday to Sunday, whatever order the days were set in. Long and short form are
        // the same for this kind, and an empty set gives an empty text.
        for (int day = 0; day < 7; ++day) {
            if (WeekDaySet.test(day))
                days.append(ZXC().DGetWeekDay(static_cast<TZXWeekDay>(day)));
        }
        return days.join(QStringLiteral("･"));
    }
    case 6:
        // With a Sitei of 2 the long form ends in (第2週) and the short one starts with 第2; 99
        // switches both to the wording for the last week.
        if (longForm)
            return w + QStringLiteral("曜日") + (Sitei == 99 ? QStringLiteral("(最終週)") : QStringLiteral("(第") + n + QStringLiteral("週)"));
        return Sitei == 99 ? QStringLiteral("最終(") + w + QLatin1Char(')') : QStringLiteral("第") + n + w;
    case 7:
        if (longForm)
            return Sitei == 99 ? QStringLiteral("毎月末") : QStringLiteral("毎月") + n + QStringLiteral("日");
        return n + QStringLiteral("日");
    case 8:
        // The number shown is the stored Interval, the days left out in between: 1 reads 1日置き and
        // falls on every second day.
        return interval + (longForm ? QStringLiteral("日置き") : QStringLiteral("日置"));
    case 9:
        return longForm ? w + QStringLiteral("曜日(") + interval + QStringLiteral("週おき)")
                        : w + QLatin1Char('(') + interval + QLatin1Char(')');
    default:
        return QString();
    }
}

bool TZXTimePattern::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    // Read means reading out of the pattern: key and value are filled from the field. Otherwise
    // the value is parsed into the field. AIndex alone picks the field, and the key is not checked
    // for the plain numbers and dates.
    const bool read = AXMLReadWrite == xrwRead;
    auto numberAttrib = [&](const char* key, auto& field) {
        if (read) {
            AKey = QString::fromLatin1(key);
            AValue = QString::number(field);
        } else {
            field = static_cast<std::remove_reference_t<decltype(field)>>(zx::strToInt(AValue));
        }
        return true;
    };
    auto dateAttrib = [&](const char* key, TDateTime& field) {
        if (read) {
            AKey = QString::fromLatin1(key);
            AValue = zx::formatDateTime(u"yyyymmdd", field);
        } else {
            field = dateFromDigits(AValue);
        }
        return true;
    };
    switch (AIndex) {
    case 0:
        return numberAttrib("PatternKbn", PatternKbn);
    case 1:
        return numberAttrib("WeekDay", WeekDay);
    case 2:
        return numberAttrib("Sitei", Sitei);
    case 3:
        return numberAttrib("Interval", Interval);
    case 4:
        return dateAttrib("StartDate", StartDate);
    case 5:
        return FBaseDate.XMLAttrib(AXMLReadWrite, 0, AKey, AValue);
    case 6:
    case 7:
        // Indexes 6 and 7 become the period's own 0 and 1.
        return FPeriod.XMLAttrib(AXMLReadWrite, AIndex - 6, AKey, AValue);
    case 8:
        if (read) {
            AKey = QStringLiteral("WeekDaySet");
            AValue.clear();
            // One character per day, its number when set and 0 when not: Monday and Wednesday give
            // 1030000.
            for (int day = 0; day < 7; ++day)
                AValue += WeekDaySet.test(day) ? QChar(u'1' + day) : QLatin1Char('0');
        } else {
            WeekDaySet.reset();
            // Goes by the digit and not by its position, so 13 sets the same days as 1030000;
            // other characters are skipped.
            for (QChar c : AValue) {
                const int digit = c.unicode() >= u'1' && c.unicode() <= u'7' ? c.unicode() - u'0' : 0;
                if (digit != 0)
                    WeekDaySet.set(digit - 1);
            }
        }
        return true;
    case 9:
        return dateAttrib("EndDate", EndDate);
    case 10:
    case 11: {
        const bool known = FTimeSpan.XMLAttrib(AXMLReadWrite, AIndex - 10, AKey, AValue);
        // The prefix can be added only after the call, which is what fills in the key.
        if (known && read)
            AKey.prepend(timeSpanPrefix);
        return known;
    }
    default:
        // Tells a caller that counts the index upwards that there are no more attributes.
        return false;
    }
}
