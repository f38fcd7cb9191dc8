#pragma once

// A small care-insurance master made by hand for the schedule tests, as the month view of
// June 2024: day service (resource 300, service kind "15") at organisation 102 of office 1,
// with per-visit codes by length and care level, a bathing addition (item 20), a monthly
// addition (item 30, 算定単位 "03"), a prorated monthly service (item 40, １８予備 "2"), a
// same-building reduction (item 50, -10 percent) and a per-month content kind (kind 50).

#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"

namespace schedtest {

rtl::TDateTime day(int year, int month, int dayOfMonth);
inline rtl::TDateTime june(int dayOfMonth)
{
    return day(2024, 6, dayOfMonth);
}

// Units of the fixture's care services.
inline constexpr int k7to8HoursLevel2 = 777;  // 151521
inline constexpr int k3to4HoursLevel2 = 335;  // 151121
inline constexpr int kBathing = 40;           // 155301
inline constexpr int kMonthly = 150;          // 156100, per month
inline constexpr int kProrated = 100;         // A61111, per day of the proration period
inline constexpr int kSameBuildingRate = -10;  // 158001, percent

class ScheduleMaster {
public:
    ScheduleMaster();

    TMasterInfo& master() { return master_; }
    // Rebuilds the month view for the month of the date.
    void narrow(rtl::TDateTime date = day(2024, 6, 1));

private:
    TSabisuKomoku& addKomoku(int ketaNo, const QString& bubunCD, int sigenCD = 300);
    TKaigoService& addService(const QString& code, int tanisu, const QString& name, int sigenCD = 300);

    TMasterInfo master_;
};

// A recipient of 要介護２ for the whole month of the date (June 2024 unless stated) at a
// benefit rate of 90, limit 19705.
void fillRecipient(TRiyosyaInfo& riyosya, rtl::TDateTime month = day(2024, 6, 1));

// The organisation 102 (resource 300, office 1) in a key.
void setOrganisation(TZXOpenKey& key);

// A day-service entry of the list on a June day from..to ("hhmm"), kind 10, with items.
TCarecalcHknTimeJ* addVisit(TCarecalcHknTimeList& list, int dayOfMonth, const QString& from, const QString& to,
                            const QStringList& items = {});

} // namespace schedtest
