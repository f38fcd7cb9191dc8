#pragma once

// The family-structure diagram the recipient masters load, save and delete with the
// recipient: the one family diagram of the system, kept in the same three tables.

#include "framework/business/recipients/ZXAuthoring.h"

class TZBKazokuKousei : public TZVKazokuKousei {
    ZX_CLASS(TZBKazokuKousei)
public:
    explicit TZBKazokuKousei(TObject* AOwner = nullptr);
};
