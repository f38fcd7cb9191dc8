#pragma once

// What a program started from the menu offers the event records it saves: the menu
// object's current user, rights check, access log, numbering, registry and operation
// groups, for the task the program serves.

#include "framework/system/ZXEventRec.h"

class TTessivaneAppEx;

class TZXProgramHost : public TZXEventRecHost {
public:
    // The menu object outlives the host.
    TZXProgramHost(TTessivaneAppEx& AApplication, int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID);

    // The current user's ID; 0 without one.
    int UserID() const override;
    int UnyoGroupID() const override { return FUnyoGroupID; }
    int UnyoProjectID() const override { return FUnyoProjectID; }
    int UnyoGyomuID() const override { return FUnyoGyomuID; }
    bool CheckAccessRight(int AOperationKind) override;
    TZXSecurityCtrl* SecurityCtrl() override;
    TZXSystemCtrl* SystemCtrl() override;
    // None when the start-up load failed.
    TZXUnyoTypeCtrl* UnyoTypeCtrl() override;
    TZXUnyoGroupCtrl* UnyoGroupCtrl() override;

private:
    TTessivaneAppEx& FApplication;
    int FUnyoGroupID;
    int FUnyoProjectID;
    int FUnyoGyomuID;
};
