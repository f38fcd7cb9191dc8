#pragma once

// The user-customised transfer data written into a spreadsheet template: one row per
// customised line of the run (its CSVDataList, one comma text per media row), from the
// creditor account's start row and start column on, one value per cell.

#include "framework/forms/reports/ZXExcelRep.h"

class TZUKofuriCustomExcelRep : public TExcelRep {
public:
    // AData is the transfer run (TZUKofuri); anything else writes nothing.
    void WriteData(TObject* AData) override;
};
