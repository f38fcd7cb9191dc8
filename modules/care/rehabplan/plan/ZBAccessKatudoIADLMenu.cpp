/*
 * Appends a fixed table of 15 entries to the view's list through the shared append() and returns
 * them by index. The IDs run from 170 to 310 in steps of 10, a range that neither table of the ADL
 * menu uses, so an ID identifies one item across both menus.
 */
#include "modules/care/rehabplan/plan/ZBAccessKatudoIADLMenu.h"

#include "modules/care/rehabplan/plan/AssessMenu.h"

ZX_REGISTER_CLASS(TZBAccessKatudoIADLMenu, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessKatudoIADLMenuView, TZXBasic)

TZBAccessKatudoIADLMenu::TZBAccessKatudoIADLMenu(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessKatudoIADLMenuView::TZBAccessKatudoIADLMenuView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBAccessKatudoIADLMenuView::LoadFromDB()
{
    // The list is not emptied, so a second call gives 30 entries.
    assessmenu::append(*AccessKatudoIADLMenuList,
                       {"170,食事の用意", "180,食事の片付け", "190,洗濯", "200,掃除や整頓", "210,力仕事",
                        "220,買物", "230,外出", "240,屋外歩行", "250,趣味", "260,交通手段の利用", "270,旅行",
                        "280,庭仕事", "290,家や車の手入れ", "300,読書", "310,仕事"},
                       &TZBAccessKatudoIADLMenu::AssessmentID, &TZBAccessKatudoIADLMenu::Assessment);
    return true;
}

TZBAccessKatudoIADLMenu* TZBAccessKatudoIADLMenuView::Menu(int AIndex) const
{
    return zx::zx_cast<TZBAccessKatudoIADLMenu>(AccessKatudoIADLMenuList->Items(AIndex));
}
