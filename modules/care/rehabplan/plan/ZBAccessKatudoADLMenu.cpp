/*
 * Keeps one table of entries per layout and copies the fitting one into the view's list. The local
 * append() fixes the list and the two target fields, so the two ways of filling differ in just two
 * points: LoadFromDB() adds the older table to whatever is there, while SetKatudoADLMenuList()
 * empties the list first and chooses by the layout code.
 */
#include "modules/care/rehabplan/plan/ZBAccessKatudoADLMenu.h"

#include "modules/care/rehabplan/plan/AssessMenu.h"

ZX_REGISTER_CLASS(TZBAccessKatudoADLMenu, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessKatudoADLMenuView, TZXBasic)

namespace {

// Entries appear in table order, not by ID: 320 comes first and 30 stands before 20. Item 60 is
// absent here, and 370 is absent from the older table.
const assessmenu::Table kNewer = {
    "320,寝返り", "10,起き上がり", "330,座位", "340,いすからの立ち上がり", "30,床からの立ち上がり",
    "20,立位保持", "40,6分間歩行/TUG", "370,MMSE/HDS-R", "50,服薬管理", "380,コミュニケーションの状況",
    "70,食事", "80,イスとベッド間の移乗", "90,整容", "100,トイレ動作", "110,入浴",
    "120,平地歩行", "130,階段昇降", "140,更衣", "150,排便コントロール", "160,排尿コントロール",
};

const assessmenu::Table kOlder = {
    "10,起き上がり", "20,立位保持", "30,床からの立ち上がり", "40,移動能力(TUG、6分間歩行)",
    "50,服薬管理", "60,HDS-R", "70,食事", "80,イスとベッド間の移乗",
    "90,整容", "100,トイレ動作", "110,入浴", "120,平地歩行",
    "130,階段昇降", "140,更衣", "150,排便コントロール", "160,排尿コントロール",
};

void append(TZBAccessKatudoADLMenuView& AView, assessmenu::Table ATable)
{
    assessmenu::append(*AView.AccessKatudoADLMenuList, ATable, &TZBAccessKatudoADLMenu::AssessmentID,
                       &TZBAccessKatudoADLMenu::Assessment);
}

} // namespace

TZBAccessKatudoADLMenu::TZBAccessKatudoADLMenu(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessKatudoADLMenuView::TZBAccessKatudoADLMenuView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBAccessKatudoADLMenuView::LoadFromDB()
{
    append(*this, kOlder);
    return true;
}

TZBAccessKatudoADLMenu* TZBAccessKatudoADLMenuView::Menu(int AIndex) const
{
    return zx::zx_cast<TZBAccessKatudoADLMenu>(AccessKatudoADLMenuList->Items(AIndex));
}

bool SetKatudoADLMenuList(TZBAccessKatudoADLMenuView& AView, const QString& ASyosikiKbn)
{
    // Switching layouts without this would leave the old entries in front of the new.
    AView.AccessKatudoADLMenuList->Clear();
    append(AView, ASyosikiKbn == QLatin1String("2") ? kNewer : kOlder);
    return true;
}
