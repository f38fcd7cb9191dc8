#pragma once

// The care-cost statement of a service month before April 2012 written into its
// template ("訪問看護療養費明細書.zxt").

#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

class TZLRyoyohiMeisaiExcelRep : public TZLRyoyohiMeisaiRep {
public:
    TZLRyoyohiMeisaiExcelRep() = default;

    // Fills the claim (a TZLRyoyohiSeikyuKanri) into the active sheet.
    void WriteData(TObject* AData) override;

private:
    void WriteMarksAndPeriods(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteTotals(const TZLRyoyohiSeikyuKanri& AClaim);
    void WriteDetails(TZLRyoyohiSeikyuKanri& AClaim);
};
