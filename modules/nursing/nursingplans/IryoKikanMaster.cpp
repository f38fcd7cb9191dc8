#include "modules/nursing/nursingplans/IryoKikanMaster.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/host/ZXModuleRuntime.h"

TZXModuleRuntime& ZXModuleRuntime();

bool fRegisterIryoKikan(const TZXOpenKey& AKey, TZBIryouKikanListView& AList, TZXComboBoxEdit& ACombo)
{
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    TZXModule& loader = runtime.Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(QStringLiteral("ZB310"))) {
        ZXR().MInformation(QStringLiteral("この機能はこのシステムでは使用できません。"));
        return false;
    }
    TFuncParam* const context = runtime.FuncParam();
    if (context != nullptr)
        context->stTitle = context->stSavedTitle + QStringLiteral("(医療機関マスタ登録)");
    if (TZXShowParam* param = loader.GetShowParam())
        param->ShowMode = smExisting;
    loader.ShowForm(0, 0, &AKey);
    loader.UnloadModule();
    if (context != nullptr)
        context->RestoreCurrentText();
    AList.LoadFromDB();
    ACombo.ReloadItems();
    return true;
}
