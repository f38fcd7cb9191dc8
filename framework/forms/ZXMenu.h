#pragma once

// The record of the two menu lists the host's menu object keeps: two numbers and two
// texts, created in the order number, text, number, text. It loads and saves nothing
// of its own.

#include "framework/core/ZXData.h"

class TZXNumber;
class TZXText;

class TZXMenu : public TZXBasic {
    ZX_CLASS(TZXMenu)
public:
    explicit TZXMenu(TObject* AOwner = nullptr);
};

// A list of menu records, created empty.
class TZXMenuList : public TZXList {
    ZX_CLASS(TZXMenuList)
public:
    explicit TZXMenuList(TZXObject* AOwner = nullptr);
};
