/*
 * Fills the body-function menu with ID and caption entries from one of two fixed tables. The plain
 * load and the layout-dependent fill share one append helper, which adds to whatever the list
 * holds. Only the layout-dependent fill empties the list first and can therefore be repeated
 * without doubling entries.
 */
#include "modules/care/rehabplan/plan/ZBAccessSinsinKinoMenu.h"

#include "modules/care/rehabplan/plan/AssessMenu.h"

ZX_REGISTER_CLASS(TZBAccessSinsinKinoMenu, TZXBasic)
ZX_REGISTER_CLASS(TZBAccessSinsinKinoMenuView, TZXBasic)

namespace {

// IDs shared with the older table may carry another caption: 20 is 感覚機能障害 here and 感覚機能障害(聴覚、視覚等)
// there. IDs 10, 30 and 50 do not occur here.
const assessmenu::Table kNewer = {
    "130,筋力低下", "140,麻痺", "20,感覚機能障害", "150,関節可動域制限", "60,摂食嚥下障害",
    "70,失語症・構音障害", "90,見当識障害", "100,記憶障害", "110,その他の高次脳機能障害", "120,栄養障害",
    "160,褥瘡", "40,疼痛", "80,精神行動障害(BPSD)",
};

const assessmenu::Table kOlder = {
    "10,運動機能障害", "20,感覚機能障害(聴覚、視覚等)", "30,関節拘縮", "40,疼痛",
    "50,口腔機能障害", "60,摂食嚥下障害", "70,失語症・構音障害", "80,精神行動障害(BPSD)",
    "90,見当識障害", "100,記憶障害", "110,その他の高次脳機能障害", "120,栄養障害",
};

void append(TZBAccessSinsinKinoMenuView& AView, assessmenu::Table ATable)
{
    assessmenu::append(*AView.AccessSinsinKinoMenuList, ATable, &TZBAccessSinsinKinoMenu::SinsinKinoID,
                       &TZBAccessSinsinKinoMenu::SinsinKino);
}

} // namespace

TZBAccessSinsinKinoMenu::TZBAccessSinsinKinoMenu(TObject* AOwner) : TZXBasic(AOwner) {}

TZBAccessSinsinKinoMenuView::TZBAccessSinsinKinoMenuView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBAccessSinsinKinoMenuView::LoadFromDB()
{
    append(*this, kOlder);
    return true;
}

TZBAccessSinsinKinoMenu* TZBAccessSinsinKinoMenuView::Menu(int AIndex) const
{
    return zx::zx_cast<TZBAccessSinsinKinoMenu>(AccessSinsinKinoMenuList->Items(AIndex));
}

bool SetSinsinKinoMenuList(TZBAccessSinsinKinoMenuView& AView, const QString& ASyosikiKbn)
{
    AView.AccessSinsinKinoMenuList->Clear();
    append(AView, ASyosikiKbn == QLatin1String("2") ? kNewer : kOlder);
    return true;
}
