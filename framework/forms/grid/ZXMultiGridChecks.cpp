#include "framework/forms/grid/ZXMultiGridChecks.h"

#include "framework/forms/grid/ZXMultiGrid.h"

int TZXMultiGridChecks::GetCheckCount(int ACheckNO) const
{
    return FGrid.GetCheckCount(ACheckNO);
}

QList<TObject*> TZXMultiGridChecks::GetCheckList(int ACheckNO) const
{
    QList<TObject*> rows;
    for (int row = 1; row <= FGrid.RowObjectCount(); ++row)
        if (TObject* object = FGrid.GetRowObject(row); object != nullptr && FGrid.IsCheckedObject(ACheckNO, object))
            rows.append(object);
    return rows;
}

void TZXMultiGridChecks::RefreshRow(TObject* AObject)
{
    if (FGrid.RowOf(AObject) > 0)
        FGrid.RefreshRow(AObject);
}
