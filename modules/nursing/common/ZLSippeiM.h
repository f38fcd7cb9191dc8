#pragma once

// The designated diseases (別表7), the designated states of care (別表8) and the two
// categories of severely disabled children that change how home-visit nursing under
// medical insurance is claimed. The list is fixed in the program; a recipient's
// main-disease record keeps the chosen codes as a comma-separated list.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXData.h"

class TZLSippeiM : public TZXBasic {
    ZX_CLASS(TZLSippeiM)
public:
    explicit TZLSippeiM(TObject* AOwner = nullptr);

    // The 39 entries in their fixed order: code, name and table ("別表7", "別表8" or
    // "他") in the first three texts of each. Reads nothing from the database.
    bool LoadFromDB() override;

    TZXCodeName* Sippei(int AIndex) const;
    // The entry of the code; none when there is none.
    TZXCodeName* FindByCode(const QString& ACode) const;

    TZXList* const SippeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
};
