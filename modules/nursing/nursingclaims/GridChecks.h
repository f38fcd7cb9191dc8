#pragma once

// The checked rows of a multi grid as the processing menu walks them.

#include "framework/forms/edits/ZXRunSelectCtrl.h"

class TZXMultiGrid;

namespace nursingclaims {

class TGridChecks : public TZXRunSelectGrid {
public:
    explicit TGridChecks(TZXMultiGrid& AGrid) : FGrid(AGrid) {}
    int GetCheckCount(int ACheckNO) const override;
    QList<TObject*> GetCheckList(int ACheckNO) const override;
    void RefreshRow(TObject* AObject) override;

private:
    TZXMultiGrid& FGrid;
};

} // namespace nursingclaims
