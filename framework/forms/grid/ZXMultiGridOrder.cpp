// Sorting, the column filter and the nesting of rows.

#include "framework/forms/grid/ZXMultiGrid.h"

#include "framework/core/ZXData.h"
#include "framework/forms/grid/ZXExtractDialog.h"

#include <map>

// Sorts the linked list, filters rows by values picked for a column, and folds nested rows.
// Sorting changes the order in FList and filtering changes the column's ExtractList; both then
// rely on ZXLoadFromClass to rebuild the rows. Folding needs no reload: it changes NestState and
// the row heights, where a negative height marks a hidden row.
void TZXMultiGrid::ZXListSort(bool AReload)
{
    if (FList == nullptr || !OnZXSortCompare)
        return;
    FList->SortItems([this](const TObject *AItem1, const TObject *AItem2) {
        int compare = 0;
        OnZXSortCompare(*this, const_cast<TObject *>(AItem1), const_cast<TObject *>(AItem2), compare);
        return compare < 0;
    });
    if (AReload)
        ZXLoadFromClass();
}

std::vector<std::pair<QString, int>> TZXMultiGrid::ExtractValues(int ACol) const
{
    // The map merges equal texts and returns them in QString order, so rows reading b, a, b give
    // (a, 1), (b, 2).
    std::map<QString, int> counts;
    const TZXColSet *set = ColSet(ACol);
    for (int row = 1; row <= RowObjectCount(); ++row) {
        QString text;
        bool checked = false;
        if (OnZXCellSet)
            OnZXCellSet(*FGrid, ACol, row, FRowList[size_t(row - 1)], text, checked);
        // The display rules of the column, applied to the text the screen gives.
        if (set != nullptr && set->ColKind == ckSex)
            text = text == QStringLiteral("1") ? QStringLiteral("男") : QStringLiteral("女");
        else if (set != nullptr && set->ColKind == ckNo)
            text = QString::number(ZXInsertPos == ipFirst ? RowObjectCount() - (row - 1) : row);
        ++counts[text];
    }
    return {counts.begin(), counts.end()};
}

void TZXMultiGrid::ApplyExtract(int ACol, const QStringList &AValues)
{
    TZXColSet *set = ColSet(ACol);
    if (set == nullptr)
        return;
    set->ExtractList = AValues;
    if (AValues.isEmpty()) {
        ZXLoadFromClass();
    } else {
        // The flag is up during this reload alone; the guard's destructor lowers it even if the
        // load throws.
        FFiltering = true;
        struct Done
        {
            bool &flag;
            ~Done() { flag = false; }
        } done{FFiltering};
        ZXLoadFromClass();
    }
    // If the reload leaves no object selected, the first remaining row is taken.
    if (GetZXSelClass(0) == nullptr && RowObjectCount() > 0)
        SetZXSelClass(0, GetRowObject(1));
}

void TZXMultiGrid::ShowExtractDialog(int ACol)
{
    TZXColSet *set = ColSet(ACol);
    if (set == nullptr)
        return;
    TZXExtractDialog dialog(set->Title, ExtractValues(ACol), set->ExtractList);
    if (dialog.showModal() != ui::mrOk)
        return;
    const QString hint = dialog.CheckedHint();
    ApplyExtract(ACol, dialog.CheckedValues());
    FGrid->Grid().SetHintCell(ACol, 0, hint);
}

bool TZXMultiGrid::RowHidden(int ARow) const
{
    return FGrid->RowHeights(ARow) < 0;
}

void TZXMultiGrid::CollapseRow(int ARow)
{
    if (ARow < 1 || ARow > RowObjectCount() || FRowSets[size_t(ARow - 1)].NestState == 0)
        return;
    TZXRowSet &own = FRowSets[size_t(ARow - 1)];
    own.NestState = 1;
    // Rows below keep their own NestState, so ExpandRow can later restore inner folds.
    for (int row = ARow + 1; row <= RowObjectCount() && FRowSets[size_t(row - 1)].Level > own.Level; ++row)
        FGrid->SetRowHeights(row, -1);
}

void TZXMultiGrid::ExpandRow(int ARow)
{
    if (ARow < 1 || ARow > RowObjectCount() || FRowSets[size_t(ARow - 1)].NestState == 0)
        return;
    TZXRowSet &own = FRowSets[size_t(ARow - 1)];
    own.NestState = 2;
    int row = ARow + 1;
    while (row <= RowObjectCount() && FRowSets[size_t(row - 1)].Level > own.Level) {
        const TZXRowSet &set = FRowSets[size_t(row - 1)];
        FGrid->SetRowHeights(row, FGrid->DefaultRowHeight());
        ++row;
        // With levels 0, 1, 2, 1 and row 2 collapsed, expanding row 1 shows rows 2 and 4 and skips
        // row 3.
        if (set.NestState == 1) {
            // A collapsed row keeps its children hidden.
            while (row <= RowObjectCount() && FRowSets[size_t(row - 1)].Level > set.Level)
                ++row;
        }
    }
}
