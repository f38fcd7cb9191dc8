#pragma once

// What the menu object's ways of starting programs share: where a registry module
// lies, the access-log row of a start, waiting for the host's master load and the
// system the started program works in.

#include <QString>

class TFuncParam;
class TZXSecurityCtrl;
class TZXUser;

namespace zx::programstart {

// The module file below the root in the registry's folder (none: directly below);
// empty when the folder or the file name would lead out of the root.
QString joinPath(const QString& ARoot, const QString& AFolder, const QString& AFile);

// An access-log row of kind 1 for starting the task (operation kind 5).
void writeAccessLog(TZXSecurityCtrl* ASecurity, const TZXUser* AUser, int AUnyoGroupID, int AUnyoProjectID,
                    int AUnyoGyomuID);

// While the host is still loading the calculation masters, the loading window is
// shown and messages are processed; returns once the load is over.
void waitForMasterLoad(const TFuncParam& AContext);

// The started program works in that system: its name (the caption's prefix) and its
// schema go to the context.
void takeOverSystem(TFuncParam& AContext, const QString& AName, const QString& ASchema);

} // namespace zx::programstart
