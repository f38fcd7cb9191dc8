#pragma once

// A number field read as a plain key, for code that compares keys which may be unset:
// a missing or empty field gives 0, or -1 where 0 is itself a key (a tree's top level).

#include "framework/core/ZXFieldType.h"

inline int ZXNumberOf(const TZXNumber* AValue)
{
    return AValue == nullptr || AValue->IsNull() ? 0 : AValue->Number();
}

inline int ZXNumberOrNone(const TZXNumber* AValue)
{
    return AValue == nullptr || AValue->IsNull() ? -1 : AValue->Number();
}
