#pragma once

// Raw rows the calculation library reads while it assembles the master cache, and the
// working rows of its count checks. They live only for one load or one check.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QString>

// A row of one of the agency tables, keyed by the agency.
class TServiceKikanWk {
public:
    virtual ~TServiceKikanWk() = default;
    int KikanCD = 0;  // サービス機関ＣＤ
};

// A provision time (サービス提供時間).
class TTeikyoTimeWk : public TServiceKikanWk {
public:
    int YoubiCD = 0;
    QString StartHour;
    QString StartMin;
    QString EndHour;
    QString EndMin;
};

// A holiday (サービス機関休日).
class TKHolidayDataWk : public TServiceKikanWk {
public:
    rtl::TDateTime Date = 0;
    QString Name;
    int Syukujitu = 0;  // 1 = public holiday
    QString TeikyoUmu;
};

// A weekday of a facility system (MSVC機関体制設備曜日).
class TTaiseiYobiWk : public TServiceKikanWk {
public:
    int TaiseiKbnCD = 0;
    rtl::TDateTime TekiyoStart = 0;
    int YoubiCD = 0;
};

// A facility system (MSVC機関体制設備VIEW).
class TTaiseiDataWk : public TServiceKikanWk {
public:
    int TaiseiKbnCD = 0;
    rtl::TDateTime TekiyoStart = 0;
    int TaiseiCD = 0;
    rtl::TDateTime TekiyoEnd = 0;
    rtl::StringList YoubiList;
};

// A count limit of an addition code for a period.
class TRimitKasan {
public:
    QString ServiceCD;
    QString Kikan;      // period text
    int Gendo = 0;      // count limit
};

// The count of an addition code within one period.
class TKasanUtiwake {
public:
    QString KikanKey;   // period key
    QString ServiceCD;
    int Gendo = 0;
    int Kaisu = 0;
};
