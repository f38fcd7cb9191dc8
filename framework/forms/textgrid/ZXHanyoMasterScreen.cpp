/*
 * Wraps a module loader in a function that serves one master call: it loads the module, passes the
 * definition and texts in, shows the form, then copies the results into the call record and
 * unloads.
 */
#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/forms/ZXModuleLoader.h"
#include "framework/forms/ZXShowParam.h"

TZXHanyoMasterScreen hanyoMasterScreenThrough(TZXModuleLoader& AModule)
{
    // The loader is captured by reference, so it must outlive the returned function.
    return [&AModule](TZXHanyoMasterCall& ACall) {
        if (!AModule.LoadModule(ACall.Module))
            return;
        ACall.Loaded = true;
        if (ACall.HanyoKomoku != nullptr)
            AModule.AddParamObject(ACall.HanyoKomoku);
        for (const QString& text : ACall.Texts)
            AModule.AddParamString(text);
        AModule.GetShowParam()->ShowMode = ACall.ShowMode;
        ACall.Result = AModule.ShowForm(ACall.FormIndex, ACall.Mode, ACall.Key);
        if (TZXShowParam* param = AModule.GetShowParam()) {
            for (TObject* object : param->ParamObjects2) {
                // What the module made is the caller's to free; the caller's own copy stays its.
                std::unique_ptr<TObject> made(object != ACall.HanyoKomoku ? object : nullptr);
                const auto* definition = dynamic_cast<const TZXHanyoKomoku*>(object);
                if (definition != nullptr && ACall.Returned == nullptr) {
                    ACall.Returned = std::make_unique<TZXHanyoKomoku>();
                    // The copy is needed because the module's own object is freed when this
                    // iteration ends.
                    ACall.Returned->Assign(definition);
                }
            }
            param->ParamObjects2.clear();
            ACall.IDs = param->ParamStrings2;
        }
        // Unloading comes last, after the module's objects are freed and the results copied out.
        AModule.UnloadModule();
    };
}
