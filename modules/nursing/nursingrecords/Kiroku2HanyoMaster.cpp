/*
 * Opens the item master module on a private copy of a general item and writes the result back to
 * the caller's item only once the call has succeeded. The screen is the caller's function or, when
 * none is given, one reached through the module loader.
 */
#include "modules/nursing/nursingrecords/Kiroku2HanyoMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/ZXHanyoKomoku.h"

TZXModuleRuntime& ZXModuleRuntime();

bool fKiroku2HanyoMaster(const TKiroku2HanyoMasterCommand& ACommand, TZXHanyoKomoku& AGeneral, QString& AID,
                         const TZXHanyoMasterScreen& AScreen)
{
    AID.clear();
    TZXHanyoKomoku copy;
    copy.Assign(&AGeneral);
    const TZXOpenKey key;
    TZXHanyoMasterCall call;
    call.FormIndex = ACommand.Add ? 1 : 2;
    call.Mode = ACommand.CallOption;
    call.ShowMode = ACommand.Add ? 1 : 2;
    call.Key = &key;
    call.HanyoKomoku = &copy;
    call.Texts = ACommand.Texts;
    if (AScreen) {
        call.Module = QStringLiteral("日常業務支援\\ZB99950");
        AScreen(call);
    } else {
        TZXModuleRuntime& runtime = ZXModuleRuntime();
        call.Module = ZXModuleFilePath(runtime, QStringLiteral("日常業務支援\\ZB99950"));
        // Without a path nothing is opened, and the caller's item stays as it was.
        if (call.Module.isEmpty())
            return false;
        hanyoMasterScreenThrough(runtime.Module())(call);
    }
    // Only adding needs result 1; maintenance succeeds once the module was loaded, whatever result
    // it gives.
    if (!call.Loaded || (ACommand.Add && call.Result != 1))
        return false;
    if (call.Returned != nullptr)
        AGeneral.Assign(call.Returned.get());
    if (!call.IDs.isEmpty())
        AID = call.IDs.first();
    return true;
}
