#pragma once

// The writer of the instruction of a health-care facility for the elderly (kind 2): its facility and physician in place of an institution
// into its official form.

#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"

class TZLHKSijisyoRokenExcelRep : public TZLSijisyoSheetRep {
protected:
    TZLSijisyoCells Cells(const TZLHKSijisyo& ADocument) const override;
    void WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups) override;
    bool HasPhysician() const override { return false; }
    bool HasCareLevel() const override { return true; }
};
