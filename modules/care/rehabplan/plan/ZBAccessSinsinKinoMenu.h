#pragma once

// The menu of the body-function grid: 13 entries in the newer layout ("2"), 12 in the
// older, exactly the plan's body-function items in the plan's order.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

class TZBAccessSinsinKinoMenu : public TZXBasic {
    ZX_CLASS(TZBAccessSinsinKinoMenu)
public:
    explicit TZBAccessSinsinKinoMenu(TObject* AOwner = nullptr);

    TZXNumber* const SinsinKinoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SinsinKino = MemberInsert(std::make_unique<TZXText>());
};

class TZBAccessSinsinKinoMenuView : public TZXBasic {
    ZX_CLASS(TZBAccessSinsinKinoMenuView)
public:
    explicit TZBAccessSinsinKinoMenuView(TObject* AOwner = nullptr);

    // Appends the older layout's entries (the list is not emptied); no database access.
    bool LoadFromDB() override;
    TZBAccessSinsinKinoMenu* Menu(int AIndex) const;

    TZXList* const AccessSinsinKinoMenuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessSinsinKinoMenu>()));
};

// Empties the menu and fills it for the layout: the newer layout's entries when the code
// is exactly "2", otherwise the older layout's.
bool SetSinsinKinoMenuList(TZBAccessSinsinKinoMenuView& AView, const QString& ASyosikiKbn);
