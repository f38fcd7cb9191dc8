#pragma once

// Master rows the claim module's tests share.

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/tests/MastersFixture.h"

namespace nclaimstest {

// Public expense 12, valid from 2000, whose care costs are claimed separately: its
// statements from April 2012 come with a copy receipt.
inline void fillSeparateKouhi(TZLIryoKouhiM& AKouhi)
{
    AKouhi.KouhiFutanID->SetNumber(12);
    AKouhi.TekiyouDate->FrDate()->SetDate(masterstest::ymd(2000, 1, 1));
    AKouhi.HoubetuNo->SetNumber(12);
    AKouhi.RyoyohiSeikyusakiKbn->SetValue(true);
}

} // namespace nclaimstest
