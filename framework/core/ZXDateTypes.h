#pragma once

// Date and time field values: a date, a date with hour and minute, a full date-time,
// a time of day as "hhnn", and ranges of dates and date-times.

#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

#include <memory>

using rtl::TDateTime;

class TZXTime;

namespace zx {
// Today's date as a cleared date holds it. Loading a month clears thousands of dates,
// and reading the clock for each was a measurable part of the load: the day read last
// is kept while the kernel's coarse clock stays on the same tick (a few milliseconds),
// so the value is the one rtl::today() gives.
TDateTime clearedDateToday();
} // namespace zx

// A date with a null flag; a cleared date holds today with the flag set.
class TZXDate : public TZXFieldType {
    ZX_CLASS(TZXDate)
public:
    TZXDate();

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // Empty when null, else "yyyy/mm/dd".
    QString GetValueText() const override;
    // An empty text sets null; any other is parsed as year/month/day (a text that is no
    // date raises zx::ConversionError).
    void SetValueText(const QString& Value) override;
    // Empty when null, else era name, era year, month and day separated by points.
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TDateTime Date() const { return FDate; }
    // Stores the whole day of the value and clears the null flag.
    void SetDate(TDateTime Value);
    TDateTime DateTime() const { return FDate; }
    // Stores the value as it is (not truncated) and clears the null flag.
    void SetDate2(TDateTime Value);
    bool IsNull() const { return FIsNull; }
    void SetIsNull(bool Value) { FIsNull = Value; }
    void SetCurDate();

    // The stored date as yyyy, yyyymm or yyyymmdd (index 1, 2, anything else); setting
    // them gives 1 January, day 1 of the month, or the day. Neither reads nor changes
    // the null flag; a value that is no date raises zx::ConversionError.
    int GetYYYYMMDD(int Index) const;
    void SetYYYYMMDD(int Index, int Value);
    int AsYYYY() const { return GetYYYYMMDD(1); }
    void SetAsYYYY(int Value) { SetYYYYMMDD(1, Value); }
    int AsYYYYMM() const { return GetYYYYMMDD(2); }
    void SetAsYYYYMM(int Value) { SetYYYYMMDD(2, Value); }
    int AsYYYYMMDD() const { return GetYYYYMMDD(3); }
    void SetAsYYYYMMDD(int Value) { SetYYYYMMDD(3, Value); }

    // The texts below are empty when null.
    QString FormatString(const QString& AFormat) const;
    QString WarekiShortString() const;
    QString WarekiString() const;
    QString WarekiMonthString() const;
    QString MonthDayString() const;
    // The short era date with the weekday in brackets.
    virtual QString ToString() const;

    // Compare whole days or months; the null flag is not consulted.
    bool IsEqualDate(TDateTime ADate) const;
    bool IsEqualMonthDate(TDateTime ADate) const;

protected:
    TDateTime FDate = 0;
    bool FIsNull = true;
};

// A time of day as four digits "hhnn", empty for null.
class TZXTime : public TZXFieldType {
    ZX_CLASS(TZXTime)
public:
    TZXTime() = default;

    void Clear() override { FTime.clear(); }
    void Assign(const TZXObject* Source) override;
    QString GetValueText() const override { return FTime; }
    void SetValueText(const QString& Value) override { SetTime(Value); }
    QString GetDispValue() const override { return ShortText(); }
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    const QString& Time() const { return FTime; }
    // An integer from 0 to 2400, or "h:mm" / "hh:mm" (minutes 00 to 59) up to 24:00,
    // is stored with four digits; any other text changes nothing.
    void SetTime(const QString& Value);
    bool IsNull() const { return FTime.isEmpty(); }
    // Any value makes the time null.
    void SetIsNull(bool Value) { FTime.clear(); }

    QString Hour() const { return FTime.mid(0, 2); }
    QString Min() const { return FTime.mid(2, 2); }
    // "hh:mm", empty when null; ShortText without a leading zero of the hour.
    QString Text() const;
    QString ShortText() const;
    bool IsError() const;
    // The four digits as a number, -1 when null.
    int Value() const;
    // Minutes since midnight (0 for empty parts).
    int ValueMin() const;
    // From 0 to 1440 minutes; any other value changes nothing.
    void SetValueMin(int Value);
    // Null times sort last.
    int SortCompare(const TZXTime& Other) const;

private:
    QString FTime;
};

// A date with a time of day (hour and minute) held in its own time member.
class TZXDateTime : public TZXDate {
    ZX_CLASS(TZXDateTime)
public:
    TZXDateTime();
    ~TZXDateTime() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // Empty when null, else the date and time in the date-time text form.
    QString GetValueText() const override;
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    // The stored day plus the time member's hour and minute.
    TDateTime GetDateTime() const;
    TDateTime DateTime() const { return GetDateTime(); }
    // The whole day, null flag cleared, and the time member's hhnn.
    void SetDateTime(TDateTime Value);
    TZXTime* Time() const { return &FTime; }
    TDateTime DateOnly() const;
    QString ToString() const override;

private:
    mutable TZXTime FTime;  // handed out writable by Time()
};

// One date-time value with seconds and a null flag.
class TZXDateTime2 : public TZXFieldType {
    ZX_CLASS(TZXDateTime2)
public:
    TZXDateTime2();

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TDateTime DateTime() const { return FValue; }
    void SetDateTime(TDateTime Value);
    bool IsNull() const { return FIsNull; }
    void SetIsNull(bool Value) { FIsNull = Value; }
    QString FormatString(const QString& AFormat) const;

private:
    TDateTime FValue = 0;
    bool FIsNull = true;
};

// A period of two dates; either end may be null (open).
class TZXDateRange : public TZXFieldType {
    ZX_CLASS(TZXDateRange)
public:
    TZXDateRange();
    ~TZXDateRange() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // From and to as "yyyy/mm/dd" (empty when null) joined by ",".
    QString GetValueText() const override;
    // A text without "," changes nothing.
    void SetValueText(const QString& Value) override;
    QString GetDispValue() const override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXDate* FrDate() const { return &FFrDate; }
    TZXDate* ToDate() const { return &FToDate; }
    bool IsNull() const;

    // The next period of the same number of months, beginning after the to date.
    void SetNextDateRangeByMonth();

    // Index 0 short era form, 1 month and day, 2 long era form.
    QString GetText(int Index) const;
    QString Text() const { return GetText(0); }
    QString ShortText() const { return GetText(1); }
    QString LongText() const { return GetText(2); }

    // Overlap in whole days; a null end is open.
    bool IsDuplicate(const TZXDateRange& AZXDateRange) const;
    bool IsDuplicateA(TDateTime AFrDate, TDateTime AToDate) const;
    bool IsDuplicateDate(const TZXDate& AZXDate) const;
    bool IsDuplicateDateA(TDateTime ADateTime) const;

private:
    // Handed out writable by FrDate() and ToDate().
    mutable TZXDate FFrDate;
    mutable TZXDate FToDate;
};

// A window from one date-time to another.
class TZXDateTimeRange : public TZXFieldType {
    ZX_CLASS(TZXDateTimeRange)
public:
    TZXDateTimeRange();
    ~TZXDateTimeRange() override;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    TZXDateTime* From() const { return &FFrom; }
    TZXDateTime* To() const { return &FTo; }

private:
    // Handed out writable by From() and To().
    mutable TZXDateTime FFrom;
    mutable TZXDateTime FTo;
};
