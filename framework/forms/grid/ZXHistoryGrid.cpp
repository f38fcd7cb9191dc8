/*
 * Configures a grid for double-click selection and single-row database work, with its looks taken
 * from the layout.
 */
#include "framework/forms/grid/ZXHistoryGrid.h"

void SetUpZXHistoryGrid(TZXMultiGrid& AGrid, const TZXHistoryGridLayout& ALayout)
{
    AGrid.SetZXMultiButtons(ALayout.Buttons);
    AGrid.SetZXColCount(int(ALayout.Columns.size()));
    AGrid.ZXInsertPos = ipFirst;
    AGrid.ZXSelectRowMode = srmDblClick;
    AGrid.ZXGridTypes = TZXGridTypes{gtDBLoad} | gtDBDelete | gtDBSaveRow;
    AGrid.setMinimumWidth(ALayout.MinimumWidth);
    // The handler copies the columns because later loads call it again, when ALayout may be gone.
    AGrid.OnZXColSet = [columns = ALayout.Columns](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= int(columns.size()))
            return;
        ASet.Title = columns[ACol].Title;
        ASet.Width = columns[ACol].Width;
        ASet.ColKind = columns[ACol].ColKind;
    };
}
