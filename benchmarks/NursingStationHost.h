#pragma once

// The host of the visit-nursing benchmarks: a database of the engine with the basic,
// groupware and nursing schemas, and a menu signed in with operation group 1 holding the
// nursing project 2 (operation type 10). A benchmark adds what else its month needs and
// hands the menu to the host's context when it is set up.

#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <memory>

namespace benchsupport {

class NursingStationHost {
public:
    explicit NursingStationHost(db::EngineKind engine) : host(engine)
    {
        if (!host.available())
            return;
        for (const char* schema : {"BASIC", "GROUPWARE", "KANGO"})
            host.loadSchema(QString::fromLatin1(schema));
        menu.SetUser(std::make_unique<TZXUser>());
        group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(2);
        project->UnyoTypeID()->SetNumber(10);
    }

    bool available() const { return host.available(); }

    testhost::TestHost host;
    TTessivaneAppEx menu;
    TZXUnyoGroup* group = nullptr;  // operation group 1 of the menu
};

} // namespace benchsupport
