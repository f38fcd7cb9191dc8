/*
 * Finds the next number for a row by scanning the list that holds it: one more than the largest
 * number among the siblings in its group. A handler for new numbers replaces the scan, and a group
 * handler narrows it. The list rule needs both the owner and the list to be set; -1 means no
 * number.
 */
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
    // The same index picks the matching number in each sibling, so rows must register their
    // automatic numbers in the same order.
    const std::size_t position = static_cast<std::size_t>(found - ownNumbers.begin());

    // Called for every row a list adds: the rows' class check is made once per class met, not
    // once per row, so that numbering a long list stays cheap.
    int max = FStartMax - 1;
    const zx::ClassInfo* rowClass = nullptr;
    const int count = FOwnerList->Count();
    for (int i = 0; i < count; ++i) {
        TObject* object = FOwnerList->Items(i);
        if (object == nullptr)
            continue;
        const zx::ClassInfo& type = object->ClassType();
        if (&type != rowClass) {
            if (!type.inheritsFrom(TZXData::staticClass()))
                continue;
            rowClass = &type;
        }
        TZXData* item = static_cast<TZXData*>(object);
        const auto& numbers = item->AutoNumberList();
        if (numbers.size() < position + 1)
            break;
        const TZXAutoNumber* number = numbers[position];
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
    // With a start of 1 and no numbered sibling, max is still 0 and the result is 1; siblings 3
    // and 7 give 8.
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
