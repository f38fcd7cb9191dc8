#include "framework/forms/ZXRecordEditing.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"

namespace zxrecords {

int ShowEditForm(const TZXEditFormClass& AFormClass, TObject* AObject, TZXShowParam& AParam)
{
    if (!AFormClass)
        return ui::mrOk;
    std::unique_ptr<TfrmZXBase> form = AFormClass();
    form->ZXTarget = zx::zx_cast<TZXObject>(AObject);
    form->ZXShowParam = &AParam;
    return form->showModal();
}

std::unique_ptr<TZXList> ListRefCopy(const TZXList& AList)
{
    auto copy = std::make_unique<TZXList>(AList.Owner(), AList.ZXDataClass());
    copy->SetItemLinked(false);
    for (int index = 0; index < AList.Count(); ++index)
        copy->AddRef(AList.Items(index));
    return copy;
}

void RemoveRef(TZXList& AList, const TObject* AObject)
{
    const int index = AList.IndexOf(AObject);
    if (index >= 0)
        AList.Delete(index);
}

void MarkNew(TZXData& AData, bool AAutoNumber)
{
    AData.SetDataStatus(dsNewData);
    if (AAutoNumber) {
        AData.AutoNumberReset();
        AData.AutoNumberRun(atCreating);
    }
}

bool RunInTransaction(const std::function<bool()>& AWork)
{
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    const auto rollback = [database] {
        if (database != nullptr && database->inTransaction())
            database->rollback();
    };
    try {
        if (database != nullptr)
            database->startTransaction();
        if (!AWork()) {
            rollback();
            return false;
        }
        if (database != nullptr)
            database->commit();
        return true;
    } catch (const std::exception& error) {
        rollback();
        ZXR().MError(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace zxrecords
