#pragma once

// What the host context asks of the host's objects that stand above the core: the
// signed-in user, the operation groups and the menu key of the host's menu object, and
// the calculation masters. The host installs its implementation in every context it
// makes (THostFuncParam of framework/host); the context owns it.

class TMasterInfo;
class TTessivaneAppEx;
class TZXAutoNumber;
class TZXKankyoSet;
class TZXOpenKey;
class TZXUnyoGroupCtrl;

namespace db {
class Query;
} // namespace db

class TFuncParamHost {
public:
    virtual ~TFuncParamHost() = default;

    // The user ID of the menu object's signed-in user; nullptr when it has no user.
    virtual const TZXAutoNumber* UserID(const TTessivaneAppEx& AMenu) const = 0;
    // The menu object's operation groups and projects.
    virtual TZXUnyoGroupCtrl* UnyoGroupCtrl(TTessivaneAppEx& AMenu) const = 0;
    // The key of the menu item the menu object started; nullptr for none.
    virtual const TZXOpenKey* MenuKey(const TTessivaneAppEx& AMenu) const = 0;
    // Hands the environment settings the calculation reads to the master object.
    virtual void ApplyKankyoSet(TMasterInfo& AMasterInfo, const TZXKankyoSet& ASettings) const = 0;
    // Whether the office has an agency of the resource with staffing class 20; a failed
    // read throws the database's error.
    virtual bool IsJininHaiti20(db::Query& AQuery, int AJigyosyoCD, int ASigenCD) const = 0;
};
