#pragma once

// The medical parts of a health or medical-care facility's statement, attached to every payer
// of a payer group: the month's special medical treatment (特定診療費: one detail line per
// treatment with its units, count, diseases and days, and the public share on the days a
// programme covers) and the month's emergency facility care (緊急時施設療養). Each is read
// from the recipient's month at every institution of the office that claims on the form.
// Nothing is written here; the records' loaders show their own database errors.

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <vector>

class TMasterInfo;

namespace db {
class Query;
}

struct TSpecialMedicalInput {
    db::Query& Query;
    const TMasterInfo& Master;
    const TRiyosyaInfo& Recipient;
    QString RiyosyaKey;              // the recipient ID in key form
    int ServiceYM = 0;
    int JigyosyoCD = 0;
    int YosikiCD = 0;
    rtl::TDateTime StayStart = -1;   // the entry date; -1 when none
};

// One payer of the group and the programme it claims for (none for the insurance alone).
struct TSpecialMedicalPayer {
    THknRepKohiBetu* Payer = nullptr;
    const TRituTable* Kohi = nullptr;
    int KohiRate = 0;                // the payer's public rate in percent
};

// The forms that carry the parts.
bool hasKinkyuRyoyo(int yosikiCD);
bool hasTokuteiSinryo(int yosikiCD);

// The type of the special-medical item master of a resource: "1" health facility, "2"
// medical-care facility, "3" care medical facility; empty for other resources.
QString fTokuteiSinryoType(int sigenCD);

// The special-medical part of every payer, for each institution whose month has treatments.
void pMakeTokuteiSinryo(const TSpecialMedicalInput& input, const std::vector<TSpecialMedicalPayer>& group);
// The emergency-care part of every payer, for each institution whose month has emergency care.
void pMakeKinkyuRyoyo(const TSpecialMedicalInput& input, const std::vector<TSpecialMedicalPayer>& group);
