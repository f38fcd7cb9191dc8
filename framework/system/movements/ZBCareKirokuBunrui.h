#pragma once

// The care-record categories of one operation group and business: a short ordered list
// in GROUPWARE.RCケア記録分類, loaded and saved whole (a save deletes the business's
// rows and writes the list again, its position as 順位).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZBCareKirokuBunrui : public TZXBasic {
    ZX_CLASS(TZBCareKirokuBunrui)
public:
    // Created in a list, it takes the next ID among its siblings; the ID is the item's
    // code and the name its display text.
    explicit TZBCareKirokuBunrui(TObject* AOwner = nullptr);

    TZXAutoNumber* CareKirokuBunruiID() const { return FCareKirokuBunruiID; }
    TZXText* CareKirokuBunruiName() const { return FCareKirokuBunruiName; }

private:
    TZXAutoNumber* FCareKirokuBunruiID;
    TZXText* FCareKirokuBunruiName;
};

// The categories of the open key's operation group (ZXUnyoGroupID) and business
// (ZXUnyoProjectID).
class TZBCareKirokuBunruiView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuBunruiView)
public:
    explicit TZBCareKirokuBunruiView(TObject* AOwner = nullptr);

    TZXList* CareKirokuBunruiList() const { return FCareKirokuBunruiList; }
    TZBCareKirokuBunrui* Bunrui(int AIndex) const;
    TZBCareKirokuBunrui* AddBunrui();
    // The first category of the ID; none when none. A category still without an ID
    // holds 0, and the search does not number it.
    TZBCareKirokuBunrui* FindBunrui(int AID) const;

    bool LoadFromDB() override;
    // Writes the list in its order (順位 1, 2, 3 ...); a category whose ID was cleared
    // gets the next number after the highest in the list. Stops at the first failing
    // insert with false.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXList* FCareKirokuBunruiList;
};
