// The record buttons: new, edit, copy, delete, up and down.

#include "framework/forms/grid/ZXMultiGrid.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTimeData.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"

#include <QPushButton>

#include <algorithm>

using zxrecords::ListRefCopy;
using zxrecords::MarkNew;
using zxrecords::RemoveRef;

bool TZXMultiGrid::NestsOrGroups() const
{
    return static_cast<bool>(OnNestSet) || static_cast<bool>(OnGroupKeySet);
}

bool TZXMultiGrid::CalendarInUse() const
{
    return FCalenderSet->Visible && FCalenderSet->StartCol >= 0;
}

bool TZXMultiGrid::UsesReload() const
{
    // Rows made by nesting or grouping, and day cells placed per row, are rebuilt whole.
    return NestsOrGroups() || CalendarInUse();
}

void TZXMultiGrid::SelectChangedObject(TObject *AObject)
{
    SetZXSelClass(0, AObject);
    if (!CalendarInUse())
        return;
    // The day cell that holds the object becomes current: the last calendar column with one.
    QModelIndex found;
    for (int col = FCalenderSet->StartCol; col <= FCalenderSet->GetCalenderEndCol(0); ++col)
        for (int row = 1; row <= RowObjectCount(); ++row)
            if (const TZXDayCellSet *cell = FCalenderSet->DayCell(col, row);
                cell != nullptr && std::any_of(cell->TimeList.begin(), cell->TimeList.end(),
                                               [AObject](const TZXTimeData *data) { return static_cast<const TObject *>(data) == AObject; })) {
                found = FGrid->model()->index(row - 1, col);
                break;
            }
    if (found.isValid())
        FGrid->setCurrentIndex(found);
}

bool TZXMultiGrid::RunInTransaction(const std::function<bool()> &AWork)
{
    return zxrecords::RunInTransaction(AWork);
}

int TZXMultiGrid::ShowEditForm(const TZXEditFormClass &AFormClass, TObject *AObject, TZXShowParam &AParam)
{
    return zxrecords::ShowEditForm(AFormClass, AObject, AParam);
}

void TZXMultiGrid::FireBtnClickBefore(TZXMultiButton AKind, TObject *AObject, TObject *ATarget,
                                      TZXShowParam &AParam, bool &ACancel)
{
    if (OnZXBtnClickBefore)
        OnZXBtnClickBefore(*this, AKind, AObject, AParam, ACancel);
    if (OnZXBtnClickBefore2) {
        const int row = FGrid->Row();
        OnZXBtnClickBefore2(*this, AKind, GetRowLevel(row), GetParentTopRowObject(row), GetParentRowObject(row),
                            AObject, ATarget, AParam, ACancel);
    }
}

void TZXMultiGrid::BtnClick(TZXMultiButton AKind)
{
    if (!EditingGuard())
        return;
    if (AKind != mbDel && !CheckOwnerSave())
        return;
    ZXSaveToClass();
    // The screen may give this click another edit form and list.
    struct ClickScope
    {
        TZXMultiGrid &grid;
        ~ClickScope()
        {
            grid.FClickList = nullptr;
            grid.FClickFormClass = {};
        }
    } scope{*this};
    FClickList = FList;
    FClickFormClass = FEditFormClass;
    if (OnZXBtnClickSetting) {
        const int row = FGrid->Row();
        OnZXBtnClickSetting(*this, AKind, GetRowLevel(row), GetParentTopRowObject(row), GetParentRowObject(row),
                            AKind == mbNew ? nullptr : GetRowObject(row), FClickFormClass, FClickList);
    }
    if (FClickList == nullptr)
        return;
    TZXShowParam param;
    const std::unique_ptr<TZXList> copy = ListRefCopy(*FClickList);
    param.RecordList = copy.get();
    bool changed = false;
    const bool hasRow = GetRowObject(FGrid->Row()) != nullptr;
    switch (AKind) {
    case mbNew:
        BtnNew(param, changed);
        break;
    case mbUpd:
        if (hasRow)
            BtnUpd(param, changed);
        break;
    case mbCopy:
        if (hasRow)
            BtnCopy(param, changed);
        break;
    case mbDel:
        if (hasRow)
            BtnDel(param, changed);
        break;
    case mbUp:
    case mbDown:
        if (hasRow)
            BtnMove(AKind, param, changed);
        break;
    }
    if (changed && !ZXNotSelfChange)
        MarkChangedByClick();
    QPushButton *button = FButtons[AKind];
    if (button->isVisible() && button->isEnabled())
        button->setFocus();
}

bool TZXMultiGrid::AddNewObject(std::unique_ptr<TZXData> AWorking)
{
    // Saved before it joins the list: a failed save leaves list and rows as they were.
    if (ZXGridTypes.testFlag(gtDBSave))
        if (auto *basic = zx::zx_cast<TZXBasic>(AWorking.get());
            basic != nullptr && !RunInTransaction([basic] { return basic->SaveToDB(); }))
            return false;
    TZXData *object = AWorking.get();
    if (ZXInsertPos == ipFirst)
        FClickList->Insert(0, std::move(AWorking));
    else
        FClickList->Add(std::move(AWorking));
    if (UsesReload()) {
        ZXLoadFromClass();
        SelectChangedObject(object);
        return true;
    }
    const int row = ZXInsertPos == ipFirst ? 1 : RowObjectCount() + 1;
    FRowList.insert(FRowList.begin() + (row - 1), object);
    FRowSets.insert(FRowSets.begin() + (row - 1), TZXRowSet{1, 0});
    {
        FGrid->SetPaintLocked(true);
        if (ZXInsertPos == ipFirst) {
            FillRows();
        } else {
            FGrid->SetRowCount(1 + RowObjectCount());
            FGrid->SetRowHeights(row, FGrid->DefaultRowHeight());
            for (int col = 0; col < FGrid->ColCount(); ++col)
                RefreshCell(col, row, object);
        }
        FGrid->SetPaintLocked(false);
    }
    FGrid->SetRow(row);
    SelectRow(row, false);
    return true;
}

void TZXMultiGrid::BtnNew(TZXShowParam &AParam, bool &AChanged)
{
    AParam.ShowMode = 1;
    std::unique_ptr<TZXData> working = FClickList->ZXCreateObject();
    if (!working)
        return;
    MarkNew(*working, ZXAutoNumber);
    EditAndAddNew(mbNew, std::move(working), nullptr, AParam, AChanged);
}

void TZXMultiGrid::BtnUpd(TZXShowParam &AParam, bool &AChanged)
{
    AParam.ShowMode = 2;
    const int row = FGrid->Row();
    auto *target = zx::zx_cast<TZXData>(GetRowObject(row));
    if (target == nullptr)
        return;
    RemoveRef(*AParam.RecordList, target);
    std::unique_ptr<TZXData> working = FClickList->ZXCreateObject();
    working->Assign(target);
    if (ZXGridTypes.testFlag(gtDBLoad))
        if (auto *basic = zx::zx_cast<TZXBasic>(working.get()))
            basic->LoadFromDB();
    bool cancel = false;
    FireBtnClickBefore(mbUpd, working.get(), target, AParam, cancel);
    if (cancel)
        return;
    const bool cancelled = ShowEditForm(FClickFormClass, working.get(), AParam) == ui::mrCancel;
    if (!cancelled) {
        // The edited copy is saved first: a failed save leaves the target and its row as they were.
        if (ZXGridTypes.testFlag(gtDBSave))
            if (auto *basic = zx::zx_cast<TZXBasic>(working.get());
                basic != nullptr && !RunInTransaction([basic] { return basic->SaveToDB(); }))
                return;
        target->Assign(working.get());
        if (UsesReload()) {
            ZXLoadFromClass();
            SelectChangedObject(target);
        } else {
            RefreshRow(target);
            FGrid->SetRowHeights(row, FGrid->DefaultRowHeight());
        }
        AChanged = true;
        if (ZXGridTypes.testFlag(gtDBSaveRow))
            MarkChangedByClick();
    }
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*this, mbUpd, target, AParam, AChanged);
}

void TZXMultiGrid::BtnCopy(TZXShowParam &AParam, bool &AChanged)
{
    AParam.ShowMode = 3;
    auto *target = zx::zx_cast<TZXData>(GetRowObject(FGrid->Row()));
    if (target == nullptr)
        return;
    std::unique_ptr<TZXData> working = FClickList->ZXCreateObject();
    working->Assign(target);
    if (ZXGridTypes.testFlag(gtDBLoad))
        if (auto *basic = zx::zx_cast<TZXBasic>(working.get()))
            basic->LoadFromDB();
    MarkNew(*working, ZXAutoNumber);
    EditAndAddNew(mbCopy, std::move(working), target, AParam, AChanged);
}

void TZXMultiGrid::EditAndAddNew(TZXMultiButton AKind, std::unique_ptr<TZXData> AWorking, TObject *ATarget,
                                 TZXShowParam &AParam, bool &AChanged)
{
    bool cancel = false;
    FireBtnClickBefore(AKind, AWorking.get(), ATarget, AParam, cancel);
    if (cancel)
        return;
    if (ShowEditForm(FClickFormClass, AWorking.get(), AParam) == ui::mrCancel) {
        bool changed = false;
        if (OnZXBtnClickAfter)
            OnZXBtnClickAfter(*this, AKind, AWorking.get(), AParam, changed);
        return;
    }
    TZXData *object = AWorking.get();
    if (!AddNewObject(std::move(AWorking)))
        return;
    AChanged = true;
    if (ZXGridTypes.testFlag(gtDBSaveRow))
        MarkChangedByClick();
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*this, AKind, object, AParam, AChanged);
}

void TZXMultiGrid::BtnDel(TZXShowParam &AParam, bool &AChanged)
{
    AParam.ShowMode = 4;
    const int row = FGrid->Row();
    TObject *target = GetRowObject(row);
    RemoveRef(*AParam.RecordList, target);
    bool cancel = false;
    FireBtnClickBefore(mbDel, target, target, AParam, cancel);
    if (cancel) {
        if (OnZXBtnClickAfter)
            OnZXBtnClickAfter(*this, mbDel, target, AParam, AChanged);
        return;
    }
    auto *data = zx::zx_cast<TZXData>(target);
    if (ZXGridTypes.testFlag(gtDeleteCheck) && data != nullptr && !data->DeleteCheck())
        return;
    auto *basic = zx::zx_cast<TZXBasic>(target);
    if (ZXGridTypes.testFlag(gtDBDelete) && basic != nullptr) {
        if (!ZXR().MDelCheckDefNO())
            return;
        if (!RunInTransaction([basic] { return basic->DeleteRecord(); }))
            return;
    } else if (!ZXR().MDelCheck()) {
        return;
    }
    const int index = FClickList->IndexOf(target);
    std::unique_ptr<TObject> removed = index >= 0 ? FClickList->Extract(index) : nullptr;
    if (index >= 0 && !removed)
        FClickList->Delete(index);
    if (UsesReload()) {
        ZXLoadFromClass();
    } else {
        FRowList.erase(FRowList.begin() + (row - 1));
        FRowSets.erase(FRowSets.begin() + (row - 1));
        FGrid->SetPaintLocked(true);
        FGrid->SetRowCount(1);
        FGrid->ClearRows();
        FillRows();
        FGrid->SetPaintLocked(false);
        if (RowObjectCount() > 0)
            FGrid->SetRow(std::min(row, RowObjectCount()));
        SelectRow(FGrid->Row(), true);
    }
    AChanged = !ZXGridTypes.testFlag(gtDBDelete);
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*this, mbDel, target, AParam, AChanged);
}

void TZXMultiGrid::BtnMove(TZXMultiButton AKind, TZXShowParam &AParam, bool &AChanged)
{
    const bool up = AKind == mbUp;
    const int row = FGrid->Row();
    const int other = up ? row - 1 : row + 1;
    if (other < 1 || other > RowObjectCount())
        return;
    AParam.ShowMode = up ? 5 : 6;
    TObject *target = GetRowObject(row);
    RemoveRef(*AParam.RecordList, target);
    bool cancel = false;
    FireBtnClickBefore(AKind, target, target, AParam, cancel);
    if (!cancel && up && NestsOrGroups()) {
        // A row passes its upper neighbour only when a row of a lower level stands
        // above that neighbour: a child never passes its parent.
        int lowest = std::numeric_limits<int>::max();
        for (int above = 1; above < other; ++above)
            lowest = std::min(lowest, GetRowLevel(above));
        if (lowest >= GetRowLevel(row))
            cancel = true;
    }
    if (!cancel) {
        std::swap(FRowList[size_t(row - 1)], FRowList[size_t(other - 1)]);
        std::swap(FRowSets[size_t(row - 1)], FRowSets[size_t(other - 1)]);
        if (NestsOrGroups()) {
            // Nested and grouped rows move with their cells; the list keeps its order.
            FGrid->Grid().ExchangeRow(row, other);
            SetZXSelClass(0, target);
        } else {
            const int index1 = FClickList->IndexOf(FRowList[size_t(row - 1)]);
            const int index2 = FClickList->IndexOf(FRowList[size_t(other - 1)]);
            if (index1 >= 0 && index2 >= 0)
                FClickList->Exchange(index1, index2);
            for (int r : {row, other})
                for (int col = 0; col < FGrid->ColCount(); ++col)
                    RefreshCell(col, r, GetRowObject(r));
            // On a calendar both moves keep the list in the order shown, as a plain list
            // does, and the day cells follow their rows' objects.
            if (CalendarInUse())
                FCalenderSet->BuildDayCells();
            FGrid->SetRow(other);
            SelectRow(other, false);
        }
        AChanged = true;
    }
    if (OnZXBtnClickAfter)
        OnZXBtnClickAfter(*this, AKind, target, AParam, AChanged);
}
