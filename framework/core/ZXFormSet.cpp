/*
 * Asks an optional handler whether an operation may run; access stands unless the handler cancels
 * it.
 */
#include "framework/core/ZXFormSet.h"

TZXFormSet::TZXFormSet(QObject* AOwner) : QObject(AOwner) {}

TZXFormSet::~TZXFormSet() = default;

bool TZXFormSet::CanAccess(TZXOpelationType AZXOpelationType) const
{
    bool cancel = false;
    if (OnCanAccess)
        OnCanAccess(AZXOpelationType, cancel);
    return !cancel;
}
