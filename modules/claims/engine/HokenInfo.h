#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

// The insurance selection of the claim being worked on: the claim screens and the batch
// printing fill it before they call the claim operations, which bind the insured number
// and the municipality code of their rows from it rather than from their own arguments.
// The caller owns it and hands it to the claim objects that need it.
struct THokenInfo {
    QString RiyosyaID;                 // the recipient of the selection
    int SichosonCD = 0;                // municipality code
    QString HokensyaNo;                // insurer number
    QString Reserved;                  // kept for the screens; no claim operation reads it
    QString HiHokensyaNo;              // insured number ("H..." marks a recipient without benefit)
    rtl::TDateTime StartDate = -1;     // start of the insurance period, -1 when unset
    rtl::TDateTime EndDate = -1;       // end of the insurance period, -1 when unset
};
