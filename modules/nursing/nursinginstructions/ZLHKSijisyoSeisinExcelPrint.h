#pragma once

// The writer of the psychiatric instruction (kind 4), in the layout of April 2020 ("2") or the earlier one
// into its official form.

#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"

class TZLHKSijisyoSeisinExcelRep : public TZLSijisyoSheetRep {
protected:
    TZLSijisyoCells Cells(const TZLHKSijisyo& ADocument) const override;
    void WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups) override;
};
