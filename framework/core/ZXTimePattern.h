#pragma once

// The repeat pattern of a schedule entry: weekly on one or several weekdays, monthly on
// the n-th weekday or a day of the month, every n days or every n weeks.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <bitset>

// Weekdays 0 (Monday) to 6 (Sunday).
using TZXWeekDaySet = std::bitset<7>;

class TZXTimePattern : public TZXFieldType {
    ZX_CLASS(TZXTimePattern)
public:
    TZXTimePattern();
    ~TZXTimePattern() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    // 4 weekly on one weekday, 5 weekly on several, 6 monthly on the n-th weekday,
    // 7 monthly on a day of the month, 8 every n days, 9 every n weeks on a weekday.
    quint8 PatternKbn = 0;
    // 0 (Monday) to 6 (Sunday).
    quint8 WeekDay = 0;
    // The n of the n-th week (kind 6) or the day of the month (kind 7); 99 the last.
    qint32 Sitei = 0;
    // The n of kinds 8 and 9.
    qint32 Interval = 0;
    TDateTime StartDate = 0;
    TDateTime EndDate = 0;
    TZXWeekDaySet WeekDaySet;

    TZXDate* BaseDate() const { return &FBaseDate; }
    TZXDateRange* Period() const { return &FPeriod; }
    TZXDateTimeRange* TimeSpan() const { return &FTimeSpan; }

    // The entry members that the entry screens bind their controls to; cleared and
    // copied with the pattern, not exchanged, turned into the fields by
    // ApplyEntryMembers.
    TZXText* EntryKbn() const { return &FEntryKbn; }
    TStringList* EntryWeekDays() const { return &FEntryWeekDays; } // "1" Monday to "7"
    TZXNumber* EntryDayOfMonth() const { return &FEntryDayOfMonth; }
    TZXNumber* EntryNthWeek() const { return &FEntryNthWeek; }
    TZXText* EntryNthWeekDay() const { return &FEntryNthWeekDay; }
    TZXNumber* EntryWeekInterval() const { return &FEntryWeekInterval; }
    TZXText* EntryWeekIntervalDay() const { return &FEntryWeekIntervalDay; }
    TZXNumber* EntryDayInterval() const { return &FEntryDayInterval; }
    TZXDate* EntryStartDate() const { return &FEntryStartDate; }
    TZXDate* EntryEndDate() const { return &FEntryEndDate; }
    void ApplyEntryMembers();

    // A base date and a period owned elsewhere that take the place of the own ones.
    void SetLinkedDate(TZXDate* ADate) { FLinkedDate = ADate; }
    void SetDateRange(TZXDateRange* ADateRange) { FLinkedDateRange = ADateRange; }
    TZXDateRange* GetDateRange() const;
    TZXDate* GetDate() const;

    // The pattern in words: index 0 the long form, any other the short form.
    QString GetText(int Index) const;

private:
    mutable TZXDate FBaseDate;
    mutable TZXDateRange FPeriod;
    mutable TZXDateTimeRange FTimeSpan;
    mutable TZXText FEntryKbn;
    mutable TStringList FEntryWeekDays;
    mutable TZXNumber FEntryDayOfMonth;
    mutable TZXNumber FEntryNthWeek;
    mutable TZXText FEntryNthWeekDay;
    mutable TZXNumber FEntryWeekInterval;
    mutable TZXText FEntryWeekIntervalDay;
    mutable TZXNumber FEntryDayInterval;
    mutable TZXDate FEntryStartDate;
    mutable TZXDate FEntryEndDate;
    TZXDate* FLinkedDate = nullptr;
    TZXDateRange* FLinkedDateRange = nullptr;
};
