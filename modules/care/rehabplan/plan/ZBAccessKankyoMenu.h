#pragma once

// The menu of the environment grid: 8 entries, the same in both layouts.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZBAccessKankyoMenu : public TZXBasic {
    ZX_CLASS(TZBAccessKankyoMenu)
public:
    explicit TZBAccessKankyoMenu(TObject* AOwner = nullptr);

    TZXNumber* const KankyoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Kankyo = MemberInsert(std::make_unique<TZXText>());
};

class TZBAccessKankyoMenuView : public TZXBasic {
    ZX_CLASS(TZBAccessKankyoMenuView)
public:
    explicit TZBAccessKankyoMenuView(TObject* AOwner = nullptr);

    // Appends the entries (the list is not emptied); no database access.
    bool LoadFromDB() override;
    TZBAccessKankyoMenu* Menu(int AIndex) const;

    TZXList* const AccessKankyoMenuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessKankyoMenu>()));
};
