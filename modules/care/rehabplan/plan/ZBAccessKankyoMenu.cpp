/*
 * Fills the environment menu's list from a table written in the code and hands entries out by
 * index. The shared append() splits the texts and stores ID and name through the two member
 * pointers passed to it.
 */
#include "modules/care/rehabplan/plan/ZBAccessKankyoMenu.h"

#include "modules/care/rehabplan/plan/AssessMenu.h"

ZX_REGISTER_CLASS(TZBAccessKankyoMenu, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessKankyoMenuView, TZXBasic)

TZBAccessKankyoMenu::TZBAccessKankyoMenu(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessKankyoMenuView::TZBAccessKankyoMenuView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBAccessKankyoMenuView::LoadFromDB()
{
    // Calling this twice leaves 16 entries.
    assessmenu::append(*AccessKankyoMenuList,
                       {"10,家族・介護者", "20,福祉用具等", "30,住環境", "40,自宅周辺", "50,地域への社会参加等",
                        "60,交通機関", "70,サービス", "80,その他"},
                       &TZBAccessKankyoMenu::KankyoID, &TZBAccessKankyoMenu::Kankyo);
    return true;
}

TZBAccessKankyoMenu* TZBAccessKankyoMenuView::Menu(int AIndex) const
{
    return zx::zx_cast<TZBAccessKankyoMenu>(AccessKankyoMenuList->Items(AIndex));
}
