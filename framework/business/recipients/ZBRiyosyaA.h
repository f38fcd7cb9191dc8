#pragma once

// The light record of a care recipient: the personal data screens need to show and
// address a recipient, read from the recipient master. It only loads. It also keeps,
// per service organisation and staff member, the recipients recently chosen,
// newest first and of bounded length.

#include "framework/core/ZXPerson.h"

namespace db {
class Query;
}

class TZBRiyosyaA : public TZXPerson {
    ZX_CLASS(TZBRiyosyaA)
public:
    explicit TZBRiyosyaA(TObject* AOwner = nullptr);

    // The recipient of the open key; true when the read ran, also when no row matched.
    bool LoadFromDB() override;
    // Records that the open key's recipient was just chosen by the staff member at the
    // organisation, keeping at most the given number of recipients.
    bool SaveStaffSelection(int AKikanCD, int ASyokuinCD, int AMaxCount);
};

namespace recipients {
class Row;
// The columns of the recipient master that the light record reads.
void readPersonRow(const Row& row, TZBRiyosyaA& person);
} // namespace recipients
