#pragma once

// A system user, as far as the framework core reads it: the user's ID. The user with
// ID 10 is the system administrator.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"

class TZXUser : public TZXBasic {
    ZX_CLASS(TZXUser)
public:
    explicit TZXUser(TObject* AOwner = nullptr);

    TZXAutoNumber* UserID() const { return FUserID; }

private:
    TZXAutoNumber* FUserID;
};
