#pragma once

// The menu of the basic movements and ADL items of the activity grid. The newer layout
// ("2") has 20 entries, the older 16; followed by the IADL menu they list exactly the
// plan's activity items in the plan's order.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

class TZBAccessKatudoADLMenu : public TZXBasic {
    ZX_CLASS(TZBAccessKatudoADLMenu)
public:
    explicit TZBAccessKatudoADLMenu(TObject* AOwner = nullptr);

    TZXNumber* const AssessmentID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Assessment = MemberInsert(std::make_unique<TZXText>());
};

class TZBAccessKatudoADLMenuView : public TZXBasic {
    ZX_CLASS(TZBAccessKatudoADLMenuView)
public:
    explicit TZBAccessKatudoADLMenuView(TObject* AOwner = nullptr);

    // Appends the older layout's entries (the list is not emptied); no database access.
    bool LoadFromDB() override;
    TZBAccessKatudoADLMenu* Menu(int AIndex) const;

    TZXList* const AccessKatudoADLMenuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessKatudoADLMenu>()));
};

// Empties the menu and fills it for the layout: the newer layout's entries when the code
// is exactly "2", otherwise the older layout's.
bool SetKatudoADLMenuList(TZBAccessKatudoADLMenuView& AView, const QString& ASyosikiKbn);
