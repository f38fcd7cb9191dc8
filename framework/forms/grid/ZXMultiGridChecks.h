#pragma once

// The checked rows of a multi grid as the processing menu walks them: the menu's check
// number is the grid's check column (-2 the first, -1 the last check column).

#include "framework/forms/edits/ZXRunSelectCtrl.h"

class TZXMultiGrid;

class TZXMultiGridChecks : public TZXRunSelectGrid {
public:
    explicit TZXMultiGridChecks(TZXMultiGrid& AGrid) : FGrid(AGrid) {}
    int GetCheckCount(int ACheckNO) const override;
    QList<TObject*> GetCheckList(int ACheckNO) const override;
    void RefreshRow(TObject* AObject) override;

private:
    TZXMultiGrid& FGrid;
};
