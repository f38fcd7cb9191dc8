#pragma once

// A number that numbers the rows of a list: a new row takes one more than the largest
// number its siblings of the same group already carry.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <functional>

class TZXAutoNumber : public TZXNumber {
    ZX_CLASS(TZXAutoNumber)
public:
    // Whether two rows belong to the same numbering group.
    using TGroupKeyEqualEvent = std::function<void(TZXData* ZXTarget1, TZXData* ZXTarget2, bool& Equal)>;
    // A number from elsewhere (a numbering table) in place of the list rule.
    using TGetNewNumberEvent = std::function<int()>;

    TZXAutoNumber() = default;

    // The data object that registered the number, and the list that owns that object.
    TZXData* Owner() const { return FOwner; }
    void SetOwner(TZXData* Value) { FOwner = Value; }
    TZXList* OwnerList() const { return FOwnerList; }
    void SetOwnerList(TZXList* Value) { FOwnerList = Value; }

    TZXAutoTiming ZXAutoTiming() const { return FZXAutoTiming; }
    void SetZXAutoTiming(TZXAutoTiming Value) { FZXAutoTiming = Value; }
    int ZXStartMax() const { return FStartMax; }
    void SetZXStartMax(int Value) { FStartMax = Value; }

    TGroupKeyEqualEvent OnGroupKeyEqual;
    TGetNewNumberEvent OnGetNewNumber;

    // The next number by the list rule, or -1 when none can be given.
    int ZXGetNewNumber() const;
    // Numbers a null number (a set one is never renumbered) and returns the number,
    // 0 when it stays null.
    int ZXGetAndSetNewNumber();

private:
    TZXData* FOwner = nullptr;
    TZXList* FOwnerList = nullptr;
    TZXAutoTiming FZXAutoTiming = atManual;
    int FStartMax = 1;
};
