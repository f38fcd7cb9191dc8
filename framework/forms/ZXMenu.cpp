#include "framework/forms/ZXMenu.h"

#include "framework/core/ZXFieldType.h"

ZX_REGISTER_CLASS(TZXMenu, TZXBasic)
ZX_REGISTER_CLASS(TZXMenuList, TZXList)

TZXMenu::TZXMenu(TObject* AOwner) : TZXBasic(AOwner)
{
    MemberInsert(std::make_unique<TZXNumber>());
    MemberInsert(std::make_unique<TZXText>());
    MemberInsert(std::make_unique<TZXNumber>());
    MemberInsert(std::make_unique<TZXText>());
}

TZXMenuList::TZXMenuList(TZXObject* AOwner) : TZXList(AOwner, TZXDataClass::Of<TZXMenu>())
{
}
