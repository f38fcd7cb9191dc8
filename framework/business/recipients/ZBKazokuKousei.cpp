#include "framework/business/recipients/ZBKazokuKousei.h"

ZX_REGISTER_CLASS(TZBKazokuKousei, TZVKazokuKousei)

TZBKazokuKousei::TZBKazokuKousei(TObject* AOwner) : TZVKazokuKousei(AOwner) {}
