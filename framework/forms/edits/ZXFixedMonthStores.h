#pragma once

// Where the logged-in person's fixed month is kept: in the user's configuration when
// the installation runs the integrated system, else in the logged-in staff member's
// record. The month selector takes the host's store unless a screen gives it another.

#include "framework/forms/edits/ZXSelMonth.h"

#include <memory>

class TZXUserConfig;

class TZXUserConfigMonthStore : public TZXFixedMonthStore {
public:
    // The configuration stays the caller's.
    explicit TZXUserConfigMonthStore(TZXUserConfig& AConfig) : FConfig(AConfig) {}

    void Load(TZXDate& AFixedMonth) override;
    bool Save(const TZXDate& AFixedMonth) override;

private:
    TZXUserConfig& FConfig;
};

class TZXStaffMonthStore : public TZXFixedMonthStore {
public:
    explicit TZXStaffMonthStore(int ASyokuinCD) : FSyokuinCD(ASyokuinCD) {}

    // Null when the staff member cannot be read.
    void Load(TZXDate& AFixedMonth) override;
    // Reads the staff member again and saves the record with the new month; false
    // when either fails.
    bool Save(const TZXDate& AFixedMonth) override;

private:
    const int FSyokuinCD;
};

// The store of the host context; none outside a host or without a logged-in user.
std::unique_ptr<TZXFixedMonthStore> ZXHostFixedMonthStore();
