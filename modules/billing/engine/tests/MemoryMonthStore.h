#pragma once

// The staff member's fixed month kept in a date of the test: what the billing desks'
// screens are given instead of the host's store. With a failure flag set, saving fails.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFixedMonthStore.h"

namespace billingtest {

class MemoryMonthStore : public TZXFixedMonthStore {
public:
    explicit MemoryMonthStore(TZXDate& AMonth, const bool* AFails = nullptr) : FMonth(AMonth), FFails(AFails) {}
    void Load(TZXDate& AFixedMonth) override { AFixedMonth.Assign(&FMonth); }
    bool Save(const TZXDate& AFixedMonth) override
    {
        if (FFails != nullptr && *FFails)
            return false;
        FMonth.Assign(&AFixedMonth);
        return true;
    }

private:
    TZXDate& FMonth;
    const bool* FFails;
};

} // namespace billingtest
