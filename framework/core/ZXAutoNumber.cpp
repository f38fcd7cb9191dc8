#include "framework/core/ZXAutoNumber.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZXAutoNumber, TZXNumber)

int TZXAutoNumber::ZXGetNewNumber() const
{
    if (FOwner == nullptr)
        return -1;
    if (OnGetNewNumber)
        return OnGetNewNumber();
    if (FOwnerList == nullptr)
        return -1;
    const auto& ownNumbers = FOwner->AutoNumberList();
    const auto found = std::find(ownNumbers.begin(), ownNumbers.end(), this);
    if (found == ownNumbers.end())
        return -1;
    const std::size_t position = static_cast<std::size_t>(found - ownNumbers.begin());

    int max = FStartMax - 1;
    for (int i = 0; i < FOwnerList->Count(); ++i) {
        TZXData* item = FOwnerList->Data(i);
        if (item == nullptr)
            continue;
        if (item->AutoNumberList().size() < position + 1)
            break;
        const TZXAutoNumber* number = item->AutoNumberList()[position];
        if (number->IsNull())
            continue;
        if (OnGroupKeyEqual) {
            bool equal = false;
            OnGroupKeyEqual(FOwner, item, equal);
            if (!equal)
                continue;
        }
        max = std::max(max, number->Number());
    }
    return max + 1;
}

int TZXAutoNumber::ZXGetAndSetNewNumber()
{
    if (IsNull()) {
        const int number = ZXGetNewNumber();
        if (number != -1)
            SetNumber(number);
    }
    return IsNull() ? 0 : Number();
}
