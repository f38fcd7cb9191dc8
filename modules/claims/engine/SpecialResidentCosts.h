#pragma once

// The special-resident cost lines of a payer (特定入所介護サービス費: meals and residence of
// a resident with a daily burden limit): per day of stay a meal line and a residence line of
// the room class, each claiming the unit cost above the recipient's limit, with the public
// share of the programmes that cover the day (laws 12 and 25). A day away from the facility
// (a kind of class "2") claims no meal, and its residence only with the overnight addition
// "440".

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TMasterInfo;

// The recipient's daily burden limits in force on a date; empty when none.
using TFutanGendoSource = std::function<std::optional<TTokunyuGendogaku>(rtl::TDateTime date)>;

// The short name and unit cost (yen a day) of a special-resident code on a date; empty when
// the master has no such service.
struct TTokuteiService {
    QString Name;
    int Tanka = 0;
};
using TTokuteiServiceSource = std::function<std::optional<TTokuteiService>(const QString& code, rtl::TDateTime date)>;

struct TTokuteiNyusyoInput {
    const TMasterInfo& Master;
    const TRiyosyaInfo& Recipient;
    const std::vector<TTimeData*>& Lines;
    const THokenInfo& Hoken;
    int ServiceYM = 0;
    int JigyosyoCD = 0;
    int YosikiCD = 0;
    QString DetailSource;        // "2": the cost a day is capped by the calculation items
    TFutanGendoSource Limits;
    TTokuteiServiceSource Services;
};

// One payer of the group: the statement record and the programme it claims for (none for the
// insurance alone), and the planned units of its first total (short stays stop taking days
// once their units reach them; -1 when the payer has no total).
struct TTokuteiPayer {
    THknRepKohiBetu* Payer = nullptr;
    const TRituTable* Kohi = nullptr;
    int PlannedUnits = -1;
};

// The two-digit service kind of the special-resident codes of a resource; empty for others.
QString fTokuteiSyurui(int sigenCD);

// Builds the special-resident lines of every payer of the group.
void pMakeTokuteiNyusyo(const TTokuteiNyusyoInput& input, const std::vector<TTokuteiPayer>& group);
