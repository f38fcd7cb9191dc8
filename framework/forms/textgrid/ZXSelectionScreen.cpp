/*
 * Wraps a module loader in a callable that shows one selection screen and moves its answer into
 * the call record: load, add the texts, show form 0, take the results, unload.
 */
#include "framework/forms/textgrid/ZXSelectionScreen.h"

#include "framework/core/ZXPerson.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/ZXModuleLoader.h"
#include "framework/forms/ZXShowParam.h"

TZXSelectionScreen selectionScreenThrough(TZXModuleLoader& AModule)
{
    // The loader is captured by reference, so it must outlive the returned function.
    return [&AModule](TZXSelectionCall& ACall) {
        if (!AModule.LoadModule(ACall.Module))
            return;
        ACall.Loaded = true;
        for (const QString& text : ACall.Texts)
            AModule.AddParamString(text);
        ACall.Result = AModule.ShowForm(0, ACall.Mode, ACall.Key);
        // The results are taken before UnloadModule, while the module that filled them is still
        // loaded.
        if (TZXShowParam* param = AModule.GetShowParam()) {
            // The chosen person is the caller's to free from here on.
            if (!param->ParamObjects.empty())
                if (auto* person = dynamic_cast<TZXPerson*>(param->ParamObjects.front())) {
                    ACall.Chosen.reset(person);
                    param->ParamObjects.erase(param->ParamObjects.begin());
                }
            ACall.Texts2 = param->ParamStrings2;
        }
        AModule.UnloadModule();
    };
}
