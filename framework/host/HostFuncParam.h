#pragma once

// The host context as the host makes it: a TFuncParam with the host's link to its menu
// and master objects installed (TFuncParamHost). The host program, a module's own copy
// of the context, a module library that runs without a host and every test host make
// their contexts as this.

#include "framework/core/FuncParam.h"

class THostFuncParam : public TFuncParam {
public:
    THostFuncParam();
};
