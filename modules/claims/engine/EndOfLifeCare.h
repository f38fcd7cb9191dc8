#pragma once

// The end-of-life care addition (看取り加算) of a facility's statement: from the recipient's
// date of death, the days of care before it are claimed in three tiers (the day of death, the
// two days before it, the 3rd to the 29th day before it), each tier one line with its care
// service, its count of days and the remark the facility's addition needs.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <array>
#include <optional>

class TKaigoService;
class TMasterInfo;

namespace db {
class Query;
}

// The tiers of the addition.
enum TMitoriTier { mtEarlierDays = 1, mtTwoDaysBefore = 2, mtDayOfDeath = 3 };

// The recipient's end-of-life care settings (BASIC.要介護者マスタ); dates -1 when none.
struct TMitoriInfo {
    bool Santei = false;            // 看取り加算算定有無 is "2"
    rtl::TDateTime KaisiDate = -1;  // 看取り加算算定開始日
    rtl::TDateTime SiboDate = -1;   // 看取り加算死亡日
    QString SiboBasyo;              // 看取り加算死亡場所
    QString SiboTime;               // 看取り加算死亡時間
};

// The settings of the recipient (ID in key form); all unset when the recipient has no row.
// Database errors reach the caller.
TMitoriInfo fLoadMitoriInfo(db::Query& query, const QString& riyosyaKey);

// The resources that claim the addition.
bool isMitoriResource(int sigenCD);

// The staffing class whose setting decides the addition's service: 450 for group homes and
// specified facilities, 45 for welfare facilities, 600 for health facilities; 0 for others.
int fMitoriTaiseiKbn(int sigenCD);

// The office's staffing setting of the addition for the resource in force on the date of
// death (a setting above 10, the newest first), with the institution's facility class; empty
// when none. Database errors reach the caller.
struct TMitoriTaisei {
    int TaiseiCD = 0;
    int SisetuKbn = 0;
};
std::optional<TMitoriTaisei> fLoadMitoriTaisei(db::Query& query, int jigyosyoCD, int sigenCD,
                                               rtl::TDateTime siboDate);

// The last day the addition counts: the earlier of exit and death; empty when the addition
// does not apply (not claimed, no exit, an exit after the death, or a death outside the
// month).
std::optional<rtl::TDateTime> fMitoriEnd(const TMitoriInfo& info, rtl::TDateTime exitDate, int serviceYM);

// The days of each tier (index 1 to 3) among the day of death and the 29 days before it that
// lie between the start of the addition and the last day it counts.
std::array<int, 4> fCountMitoriDays(rtl::TDateTime kaisiDate, rtl::TDateTime endDate, rtl::TDateTime siboDate);

// The remark of the addition's lines: the date of death (yyyymmdd) for group homes, specified
// facilities and health facilities; the time of death and "/" with the place for welfare
// facilities, each when present.
QString fMitoriTekiyo(int sigenCD, const TMitoriInfo& info);

// The care service of a tier: the resource's separate-code partial item in force on the date
// of death whose choice is the tier, whose facility class is unset or the facility's and whose
// condition on the staffing class, when it has one, is the staffing setting found; its code
// is the resource's service kind and the item's code. The place of death selects nothing of
// the master's partial items. Null when none.
const TKaigoService* fGetMitoriService(const TMasterInfo& master, int sigenCD, int tier, int sisetuKbn,
                                       rtl::TDateTime siboDate, const QString& siboBasyo, int taiseiCD);
