/*
 * Runs a picker screen that lives in a separately loaded module and hands back the first text
 * chosen there, loading and unloading that module within one call.
 */
#include "modules/claims/statementeditor/OutsidePicker.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"

#include <QDir>

namespace statementeditor {

QString diseaseNameModule()
{
    return QStringLiteral("基本情報/ZB340.so");
}

QString dpcCodeModule()
{
    return QStringLiteral("基本情報/ZB345.so");
}

bool pickFromModule(TZXModule* loader, const QString& programDir, const TOutsidePick& pick, QString& chosen)
{
    if (loader == nullptr || programDir.isEmpty() || !loader->LoadModule(QDir(programDir).filePath(pick.File)))
        return false;
    bool picked = false;
    {
        TZXShowParam& param = *loader->GetShowParam();
        param.ParamStrings = pick.Input;
        // Emptied first, so that an old entry cannot pass for a choice after the form closes.
        param.ParamStrings2.clear();
        // The key's life ends with this block, before the module is unloaded.
        TZXOpenKey key;
        if (pick.Date > 0)
            key.ZXDate()->SetDate(pick.Date);
        if (loader->ShowForm(0, 1, &key) == 1 && !param.ParamStrings2.isEmpty()) {
            chosen = param.ParamStrings2.first();
            picked = true;
        }
    }
    loader->UnloadModule();
    return picked;
}

} // namespace statementeditor
