#pragma once

// The writer of the special instruction (kind 3)
// into its official form.

#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"

class TZLHKTokuSijisyoExcelRep : public TZLSijisyoSheetRep {
protected:
    TZLSijisyoCells Cells(const TZLHKSijisyo& ADocument) const override;
    void WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups) override;
};
