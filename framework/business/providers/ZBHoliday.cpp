/*
 * Loads holidays from BASIC.休日マスタ, writes them back, and tells whether a day is a holiday and what
 * it is called. LoadFromDB and DeleteDB take their conditions from AddScope, so a delete covers
 * the rows the same year, month and range would load. SaveToDB builds each date from CSeireki with
 * the entry's month and day, while the lookups go by the entry's full date. SetMonthDay carries
 * the full date over to month and day, so a date changed through SetHolidayDate reaches the save
 * only after it.
 */
#include "framework/business/providers/ZBHoliday.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTimePattern.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDate>

#include <cmath>

ZX_REGISTER_CLASS(TZBHoliday, TZXTimeData)
ZX_REGISTER_CLASS(TZBHolidayViewList, TZXBasic,
                  zx::publish(QStringLiteral("_HolidayList"), &TZBHolidayViewList::HolidayList))

namespace {

using recipients::Statement;

// The day of a date-time value, whatever time of day it carries.
qint64 dayOf(TDateTime value)
{
    // The whole part of the value is the day and the fraction the time, so 45000.0 and 45000.75
    // both give 45000.
    return static_cast<qint64>(std::floor(value));
}

} // namespace

TZBHoliday::TZBHoliday(TObject* AOwner) : TZXTimeData(AOwner) {}

// HolidayMM and HolidayDD keep their old values until SetMonthDay is called.
void TZBHoliday::SetHolidayDate(TDateTime ADate)
{
    ZXTimePattern()->GetDate()->SetDate(ADate);
}

void TZBHoliday::SetMonthDay()
{
    const TZXDate* date = ZXTimePattern()->GetDate();
    // Without a date both numbers are emptied, so no month or day of an earlier date stays behind.
    if (date == nullptr || date->IsNull()) {
        HolidayMM->Clear();
        HolidayDD->Clear();
        return;
    }
    const QDate day = rtl::toQDate(date->Date());
    HolidayMM->SetNumber(day.month());
    HolidayDD->SetNumber(day.day());
}

TZBHolidayViewList::TZBHolidayViewList(TObject* AOwner) : TZXBasic(AOwner)
{
    // A save replaces the rows of the year CSeireki: those rows as stored.
    const TZXGuardedRows::Period year = [this] {
        // The function holds the object itself and reads CSeireki when it is called, so the guard
        // follows a year set after construction. Without a year the period is 0 to 0.
        if (CSeireki->IsNull())
            return std::pair<TDateTime, TDateTime>{0, 0};
        const int seireki = CSeireki->Number();
        return std::pair{rtl::fromQDate(QDate(seireki, 1, 1)), rtl::fromQDate(QDate(seireki, 12, 31))};
    };
    // The guard's period is the whole year, 1 January to 31 December, even when a month or a range
    // narrows what is loaded and deleted.
    SetRecordGuard(TZXRecordGuard::Compared({QStringLiteral("BASIC.休日マスタ"), {}, {{QStringLiteral("日付"), year}}}));
}

TZBHoliday* TZBHolidayViewList::Holiday(int Index) const
{
    return zx::zx_cast<TZBHoliday>(HolidayList->Items(Index));
}

bool TZBHolidayViewList::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::StatementBuilder s;
    // The condition that is always true lets AddScope append each of its own with "and", whichever
    // of them are set. With none set the whole table is read.
    s.add(QStringLiteral("select * from BASIC.休日マスタ where 1 = 1"));
    AddScope(s);
    s.add(QStringLiteral("order by 日付"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* holiday = zx::zx_cast<TZBHoliday>(HolidayList->ZXAdd());
        holiday->SetHolidayDate(query->field(QStringLiteral("日付")).asDateTime());
        holiday->HolidayName->SetText(query->field(QStringLiteral("名称")).asText());
        // Has to follow SetHolidayDate, since month and day are taken from the date set there.
        holiday->SetMonthDay();
    }
    query->close();
    return true;
}

bool TZBHolidayViewList::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The year is required here although loading works without it: with no criteria AddScope adds
    // nothing, and the delete would empty the whole table.
    if (query == nullptr || CSeireki->IsNull())
        return false;
    // The rows the list was read from: a year read by its month or a period keeps
    // its other holidays.
    recipients::StatementBuilder s;
    s.add(QStringLiteral("delete from BASIC.休日マスタ where 1 = 1"));
    AddScope(s);
    return s.build().execute(*query);
}

void TZBHolidayViewList::AddScope(recipients::StatementBuilder& AStatement) const
{
    if (!CSeireki->IsNull()) {
        AStatement.add(QStringLiteral("and to_char(日付, 'yyyy') = :Year"));
        // Padded to four digits because to_char with 'yyyy' gives four: the year 987 is compared
        // as "0987".
        AStatement.text(QStringLiteral("Year"), QStringLiteral("%1").arg(CSeireki->Number(), 4, 10, QLatin1Char('0')));
    }
    if (!CMonthDate->IsNull()) {
        // Any day of the month will do, as the bounds are rebuilt from its year and month:
        // 2024-02-10 gives 2024-02-01 to 2024-02-29, both included.
        const QDate month = rtl::toQDate(CMonthDate->Date());
        AStatement.add(QStringLiteral("and 日付 between :MonthFrom and :MonthTo"));
        AStatement.dateTime(QStringLiteral("MonthFrom"), rtl::fromQDate(QDate(month.year(), month.month(), 1)));
        AStatement.dateTime(QStringLiteral("MonthTo"),
                            rtl::fromQDate(QDate(month.year(), month.month(), month.daysInMonth())));
    }
    // With the month as well, both conditions hold.
    if (!CDateRange->FrDate()->IsNull() && !CDateRange->ToDate()->IsNull()) {
        // Reached only when both ends are set; a range with one open end does not limit the rows
        // at all.
        AStatement.add(QStringLiteral("and 日付 between :RangeFrom and :RangeTo"));
        AStatement.dateTime(QStringLiteral("RangeFrom"), CDateRange->FrDate()->Date());
        AStatement.dateTime(QStringLiteral("RangeTo"), CDateRange->ToDate()->Date());
    }
}

bool TZBHolidayViewList::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (int index = 0; index < HolidayList->Count(); ++index) {
        const TZBHoliday& holiday = *Holiday(index);
        // The year comes from CSeireki, not from the entry's own date, so entries loaded for 2024
        // are written under 2025 once CSeireki is 2025. A missing month or day counts as 0, which
        // makes the date invalid. 29 February passes for 2024 and is refused for 2025.
        const QDate date(CSeireki->Number(), holiday.HolidayMM->IsNull() ? 0 : holiday.HolidayMM->Number(),
                         holiday.HolidayDD->IsNull() ? 0 : holiday.HolidayDD->Number());
        // A month and day that are no date of the year end the save, told; the caller
        // rolls back, so the year's stored holidays stay.
        if (!date.isValid()) {
            ZXR().MError(QStringLiteral("日付の引数が正しくありません（%1/%2/%3）")
                             .arg(CSeireki->Number())
                             .arg(holiday.HolidayMM->IsNull() ? 0 : holiday.HolidayMM->Number())
                             .arg(holiday.HolidayDD->IsNull() ? 0 : holiday.HolidayDD->Number()));
            return false;
        }
        // A refused insert ends the save at once; entries before it have already been inserted in
        // the caller's transaction.
        if (!recipients::RowInsert(QStringLiteral("BASIC.休日マスタ"))
                 .dateTime(QStringLiteral("日付"), rtl::fromQDate(date))
                 .text(QStringLiteral("名称"), holiday.HolidayName->Text())
                 .execute(*query))
            return false;
    }
    return true;
}

// Looks only at the entries in the list, so a holiday outside the loaded year, month or range is
// answered with false.
bool TZBHolidayViewList::IsHoliday(TDateTime ADate) const
{
    for (int index = 0; index < HolidayList->Count(); ++index) {
        const TDateTime date = Holiday(index)->HolidayDate();
        // Entries whose date is 0 are passed over; otherwise one without a date would match an
        // ADate that falls on day 0.
        if (date != 0 && dayOf(date) == dayOf(ADate))
            return true;
    }
    return false;
}

// The first entry of the day wins when there are several. An empty result can also mean a holiday
// stored without a name, so IsHoliday is the test for whether the day is one.
QString TZBHolidayViewList::GetHolidayName(TDateTime ADate) const
{
    for (int index = 0; index < HolidayList->Count(); ++index) {
        const TZBHoliday& holiday = *Holiday(index);
        if (holiday.HolidayDate() != 0 && dayOf(holiday.HolidayDate()) == dayOf(ADate))
            return holiday.HolidayName->Text();
    }
    return QString();
}
