#pragma once

// A system user: a login account with the person's name, an optional link to a staff
// member and the switches the user list shows. The user with ID 10 is the system
// administrator; IDs below 100 belong to the installation's own users.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

class TZXUser : public TZXBasic {
    ZX_CLASS(TZXUser)
public:
    // Created inside a list, the user takes one more than the highest user ID of the
    // list, and never less than 100.
    explicit TZXUser(TObject* AOwner = nullptr);

    // Key.
    TZXAutoNumber* UserID() const { return FUserID; }
    // The login name.
    TZXText* UserName() const { return FUserName; }
    TZXText* Password() const { return FPassword; }
    // The editor's confirmation of the password; loaded with the stored password.
    TZXText* PasswordCheck() const { return FPasswordCheck; }
    // The person's name.
    TZXText* DisplayName() const { return FDisplayName; }
    TZXText* NickName() const { return FNickName; }
    TZXSyokuinID* SyokuinID() const { return FSyokuinID; }
    // "1" male, "2" female.
    TZXText* Seibetu() const { return FSeibetu; }
    // Identifies the user across installations; not published.
    TZXGUID* UserGUID() const { return FUserGUID; }
    // The login is refused.
    TZXBoolean* AccountUnEnabled() const { return FAccountUnEnabled; }
    // Null none, 1 nursing staff.
    TZXNumber* IconID() const { return FIconID; }

private:
    TZXAutoNumber* FUserID;
    TZXText* FUserName;
    TZXText* FPassword;
    TZXText* FPasswordCheck;
    TZXText* FDisplayName;
    TZXText* FNickName;
    TZXSyokuinID* FSyokuinID;
    TZXText* FSeibetu;
    TZXGUID* FUserGUID;
    TZXBoolean* FAccountUnEnabled;
    TZXNumber* FIconID;
};
