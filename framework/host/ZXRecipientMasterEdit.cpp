/*
 * Refuses to go on without a recipient, then starts the edit module on the screen's own key and
 * reloads the selector only if that start succeeded.
 */
#include "framework/host/ZXRecipientMasterEdit.h"

#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/host/ZXModuleStart.h"

void ZXEditRecipientMaster(TZXModuleRuntime& ARuntime, const TZXOpenKey* AKey, TZXCustomEdit& ASelector,
                           const QString& ANoRecipient)
{
    // The null test stands first because the second test dereferences the key.
    if (AKey == nullptr || AKey->ZXRiyosyaID()->RiyosyaID().isEmpty()) {
        ZXR().MWarning(ANoRecipient);
        ASelector.ZXSetFocus();
        return;
    }
    TZXModuleStart start;
    start.File = QStringLiteral("日常業務支援\\ZB99920");
    start.FormIndex = 1;
    start.ShowMode = smExisting;
    start.Key = AKey;
    if (!ZXStartModule(ARuntime, start))
        return;
    ASelector.ZXLoadFromClass();
}
