#pragma once

// The family-structure diagram the recipient masters load, save and delete with the
// recipient: the one family diagram of the system, kept in the same three tables.

#include "framework/business/recipients/ZXAuthoring.h"

namespace recipients {
class RecipientReads;
}

class TZBKazokuKousei : public TZVKazokuKousei {
    ZX_CLASS(TZBKazokuKousei)
public:
    explicit TZBKazokuKousei(TObject* AOwner = nullptr);

    // Clears the diagram, as a load does, and adds the reads of its three tables, which
    // read it as LoadFromDB does (a stored picture that cannot be read leaves none).
    bool AddReads(recipients::RecipientReads& AReads);
};
