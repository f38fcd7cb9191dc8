#pragma once

// The monthly summary of one recipient that the calculation library builds from the
// calculated service lines (units within and over the benefit limit, costs, benefit and the
// recipient's charge per line, per service type and in total), the rows of the usage slip
// and its attachment, the allocation priorities and the care-manager record.
//
// Units are ints; unit prices are ints in hundredths of a yen; amounts in yen are 64-bit.

#include "framework/business/CalcRecords.h"

#include <QString>

#include <array>

// The care-management office and care manager of a period.
class TSienInfo {
public:
    int KikanCD = 0;      // service agency of the care-planning office
    int JigyosyoCD = 0;   // its office (事業所ＣＤ)
    QString KikanName;    // サービス機関名
    QString Tel;          // ＴＥＬ
    int SyokuinCD = 0;    // staff code of the care manager
    QString SeiKana;      // 職員姓カナ
    QString MeiKana;      // 職員名カナ
    QString Sei;          // 職員姓
    QString Mei;          // 職員名
    QString SenmoninNo;   // 介護支援専門員番号
};

// One allocation priority: the first entry's agency absorbs over-limit units first.
class TYusen {
public:
    int KikanCD = 0;
    QString JigyosyoNo;      // office number (short-stay priorities)
    QString JigyosyoName;    // office name of the agency
    int Tanisu = 0;          // units of the line that created the priority
    bool SentakuFlag = false;  // selected
    int Juni = 0;            // priority number
    int Tanka = 0;           // unit price of that line
    int SigenCD = 0;
    int TajiKbn = 0;         // the agency's 他自区分 (own or other office)
};

// A detail entry or summary line of the home services.
class THSyukeiMeisai {
public:
    quint8 HokenTaisyoKbn = 1;  // insurance class of the line (1 insurance; 2 and 4 not)
    int GendoFlag = 0;        // 0 counts towards the benefit limit, 1 lies outside it
    int SyukeiKbn = 0;        // summary category of the line
    int SigenCD = 0;
    QString JigyosyoNo;       // office number of the agency's office
    int KikanCD = 0;
    QString ServiceCD;        // six-character service code
    int KasanFlag = 0;        // add-on flag of the service code
    int Tanisu = 0;           // units per time
    int Kaisu = 0;            // count
    int SoTanisu = 0;         // total units
    int SyuruiChokaTanisu = 0;  // units cut by the per-type limit
    int HaibunTanisu = 0;     // units left after the per-type cut
    int ChokaTanisu = 0;      // units over the benefit limit
    int GendoNaiTanisu = 0;   // units within the benefit limit
    int Tanka = 0;            // unit price
    qint64 HiyoGaku = 0;      // cost
    int KyufuRitu = 0;        // benefit rate
    qint64 KyufuGaku = 0;     // insurance benefit
    qint64 FutanGaku = 0;     // user charge
    qint64 ZengakuFutan = 0;  // full charge of the over-limit units
    QString ServiceName;
    QString KikanName;        // agency name as printed on the attachment; "他事業所" for
                              // other offices
    int GyoKbn = 0;           // attachment row class: 0 service, 1 subtotal, 2 outside limit
    int WaribikiTanisu = 0;   // units after the agency discount
    int WaribikiRitu = 0;     // the agency's discount rate (割引率), hundredths of a percent
    QString KihonServiceCD;   // the line's first service code
    rtl::TDateTime HiwariKaisi = 0;   // prorated period of the line
    rtl::TDateTime HiwariSyuryo = 0;
    QString RituFlag;         // "2" for a rate-type code (attachment rows outside the limit)
    int GoseiKbn = 0;         // composition class (allocation); group number (attachment)

    // Characters 1-2 of the code followed by "ZZZZ" when the name contains "合計"; else
    // the code.
    QString GetSortKey() const;
};

// The home services of the month under the benefit limit.
class THSyukei {
public:
    int HoumonGendo = 0;      // benefit limit in units
    int TaisyoTanisu = 0;     // units subject to the limit
    int SyuruiChoka = 0;      // units over the per-type limits
    int SyuruiGoTanisu = 0;   // units left after the per-type cut
    int ChokaTanisu = 0;      // units over the benefit limit
    int GendoNaiTanisu = 0;   // units within the benefit limit
    int FutanTanisu = 0;      // user-share units
    int ChokaGokei = 0;       // over the benefit limit plus over the per-type limits
    qint64 HiyoGokei = 0;     // total cost
    qint64 KyufuGokei = 0;    // total insurance benefit
    qint64 FutanGokei = 0;    // user charge total
    qint64 ZengakuGokei = 0;  // full charge total of over-limit units
    TOwnedList<THSyukeiMeisai> MeisaiList;  // one per distinct service code of the lines
    TOwnedList<THSyukeiMeisai> SyukeiList;  // merged per code, agency and office
};

// A short-stay detail.
class TTSyukeiMeisai {
public:
    int GendoFlag = 0;
    int SigenCD = 0;
    QString JigyosyoNo;
    int KikanCD = 0;
    QString ServiceCD;
    int KasanFlag = 0;
    int Tanisu = 0;           // units per day
    int GendoNaiNissu = 0;    // days within the allowance
    int GendoGaiNissu = 0;    // days beyond it
    int Tanka = 0;
    qint64 HiyoGaku = 0;
    int KyufuRitu = 0;
    qint64 KyufuGaku = 0;
    int GendoNaiTanisu = 0;
    int ChokaTanisu = 0;
    qint64 FutanGaku = 0;
    qint64 ZengakuFutan = 0;
    QString ServiceName;
    QString KikanName;        // agency name as printed on the attachment
    int WaribikiTanisu = 0;
    int WaribikiRitu = 0;     // hundredths of a percent
};

// The short stays of the month.
class TTSyukei {
public:
    int TankiGendo = 0;       // allowed short-stay days
    int ZenkaiNissu = 0;      // days used before this month (kept on a rebuild)
    int TukiNissu = 0;        // days counted in the month
    int RuikeiNissu = 0;      // ZenkaiNissu plus the days counted
    int GendoNaiNissu = 0;
    int GendoGaiNissu = 0;
    int ChokaTanisu2 = 0;     // a second total of ChokaTanisu
    int GendoNaiTanisu = 0;
    int FutanTanisu = 0;
    int ChokaTanisu = 0;
    qint64 FutanGokei = 0;
    qint64 ZengakuGokei = 0;
    TOwnedList<TTSyukeiMeisai> MeisaiList;
};

// An other-services detail.
class TPSyukeiMeisai {
public:
    int SigenCD = 0;
    QString JigyosyoNo;
    int KikanCD = 0;
    QString ServiceCD;
    int Tanisu = 0;
    int Tanka = 0;
    QString ServiceName;
    int SoTanisu = 0;         // the units again, for the user share and the per-type totals
    int FutanTanisu = 0;
    qint64 HiyoGaku = 0;
};

// The other services of the month, outside the limit.
class TPSyukei {
public:
    int SoTanisu = 0;
    int FutanTanisu = 0;
    qint64 FutanGokei = 0;
    TOwnedList<TPSyukeiMeisai> MeisaiList;
};

// The totals of one service type.
class TSyuruiSyukei {
public:
    int SigenCD = 0;          // the type's social resource
    int Gendo = 0;            // per-type limit (allowed days for short stay)
    int SoTanisu = 0;         // total units (days for short stay)
    int FutanTanisu = 0;      // user-share units
    int ChokaTanisu = 0;      // units over the per-type limit (days beyond, short stay)
    QString SyuruiName;
    QString SyuruiNameHan;    // the type name in half-width characters
};

// One row of the usage slip.
class TServiceTeikyoItem {
public:
    quint8 HokenTaisyoKbn = 1;  // 1 insurance, 2 outside insurance
    QString StartTime;        // "HH:MM", or empty for rows shown without times
    QString EndTime;
    QString SortStart;        // sort keys
    QString SortEnd;
    QString ServiceName;      // the name shown on the slip
    QString KikanName;        // the agency's name as printed
    QString JigyosyoNo;
    QString ServiceCD;
    QString KihonServiceCD;   // the first service code of the line the row came from
    int SigenCD = 0;
    int SigenSyuruiCD = 0;
    int KikanCD = 0;
    std::array<QString, 32> Days;   // index 1 to 31: the day's count as text; 0 unused
    std::array<QString, 32> Days2;  // a second set of day texts
};

// One recipient's month.
class TSyukeiInfo {
public:
    TSyukeiInfo();
    ~TSyukeiInfo();
    TSyukeiInfo(const TSyukeiInfo&) = delete;
    TSyukeiInfo& operator=(const TSyukeiInfo&) = delete;

    rtl::TDateTime TeikyoTuki = 0;  // service month
    TOwnedList<TSyuruiSyukei> SyuruiSyukeiList;  // per-type totals
    THSyukei HSyukei;         // home services under the benefit limit
    TTSyukei TSyukei;         // short stay
    TPSyukei PSyukei;         // other services
    TOwnedList<TYusen> YusenList;   // home-service priorities, in priority order
    TOwnedList<TYusen> TYusenList;  // short-stay priorities
    qint64 FutanSogaku = 0;   // grand total the recipient pays
    TOwnedList<TServiceTeikyoItem> ServiceList;  // the usage-slip rows
};

// One month of a range summary.
class TMonthSyukei {
public:
    rtl::TDateTime TukiDate = 0;  // the month
    int Kind = 0;             // 1 home services, 2 short stay, 3 plan
    int Gendo = 0;            // the six figures of the kind's summary; -1 where the kind
    int GendoNai = 0;         // has none
    int Choka = 0;
    int SyuruiChoka = 0;
    int FutanTanisu = 0;
    qint64 FutanGaku = 0;
};

// One printed welfare-equipment line.
class TFukushiYoguItem {
public:
    TTimeData* TimeData = nullptr;  // the line it was made from (not owned)
    QString JigyosyoName;
    QString ServiceCD;        // service code, or the title of a total line
    QString Tanisu;           // units as text; "(" total ")" on a total line
    QString ServiceName;
    QString Kingaku;          // amount in yen as text
};
