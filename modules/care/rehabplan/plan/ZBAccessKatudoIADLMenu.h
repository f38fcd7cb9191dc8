#pragma once

// The menu of the IADL grid: 15 entries, the same in both layouts.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZBAccessKatudoIADLMenu : public TZXBasic {
    ZX_CLASS(TZBAccessKatudoIADLMenu)
public:
    explicit TZBAccessKatudoIADLMenu(TObject* AOwner = nullptr);

    TZXNumber* const AssessmentID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Assessment = MemberInsert(std::make_unique<TZXText>());
};

class TZBAccessKatudoIADLMenuView : public TZXBasic {
    ZX_CLASS(TZBAccessKatudoIADLMenuView)
public:
    explicit TZBAccessKatudoIADLMenuView(TObject* AOwner = nullptr);

    // Appends the entries (the list is not emptied); no database access.
    bool LoadFromDB() override;
    TZBAccessKatudoIADLMenu* Menu(int AIndex) const;

    TZXList* const AccessKatudoIADLMenuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessKatudoIADLMenu>()));
};
