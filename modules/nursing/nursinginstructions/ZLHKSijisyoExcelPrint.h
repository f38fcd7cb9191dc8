#pragma once

// The writer of the visiting-nursing instruction (kind 1)
// into its official form.

#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"

class TZLHKSijisyoExcelRep : public TZLSijisyoSheetRep {
protected:
    TZLSijisyoCells Cells(const TZLHKSijisyo& ADocument) const override;
    void WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups) override;
    bool HasCareLevel() const override { return true; }
};
