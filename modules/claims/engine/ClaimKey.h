#pragma once

#include <QString>

// The keys of one claim as the claim operations take them; the insured number and the
// municipality come from the insurance selection (THokenInfo).
struct TClaimKey {
    int SkNengetsu = 0;     // claim month, yyyymm
    int TeikyoYM = 0;       // service month, yyyymm
    int JigyosyoCD = 0;     // office code
    QString RiyosyaID;      // recipient (either form; bound in key form)
    int YosikiCD = 0;       // statement form code
};
