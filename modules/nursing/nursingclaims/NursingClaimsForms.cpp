/*
 * Pairs the module's windows with the data classes they work on and hands the table to the module
 * entry.
 */
#include "modules/nursing/nursingclaims/NursingClaimsForms.h"

#include "modules/nursing/nursingclaims/nursingclaimsD00.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"

std::vector<TZXFormEntry> NursingClaimsForms()
{
    std::vector<TZXFormEntry> forms;
    // The position is the form number, so the list must stay first and the entry screen second.
    forms.push_back(ZXForm<TfrmSeikyuTaisyosyaList, TZLRyoyohiSeikyuKanriView>());
    forms.push_back(ZXForm<TfrmRyoyohiSeikyuEntry, TZLRyoyohiSeikyuKanri>());
    forms.push_back(ZXDialog<TfrmAddMeisaisyo, TZLRyoyohiSeikyuKanriView>());
    return forms;
}
