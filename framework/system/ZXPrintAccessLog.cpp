/*
 * Completes the log row the host's security control currently holds and has it written, leaving
 * early when the context offers no way to reach that control.
 */
#include "framework/system/ZXPrintAccessLog.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"

namespace zx {

void writePrintAccessLog(const TFuncParam& AContext, int AOperation, const TZXData* ATarget)
{
    if (AContext.inSystemKind == 0 || AContext.clMenu == nullptr)
        return;
    TZXSecurityCtrl* security = AContext.clMenu->SecurityCtrl();
    if (security == nullptr)
        return;
    TZXAccessLog& log = *security->CurrentLog();
    log.LogKind = 1;
    log.OperationKind = static_cast<quint8>(AOperation);
    // Without an event the note is emptied, so no text left in the current row goes out with this
    // entry.
    if (const auto* event = dynamic_cast<const TZXEventRec*>(ATarget))
        log.Note()->SetText(event->GetEventTitle(QStringLiteral("／")));
    else
        log.Note()->Clear();
    security->WriteLog();
}

} // namespace zx
