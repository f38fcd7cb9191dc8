#pragma once

// The warning levels of an operation project (named, coloured, ordered) and the
// warning rules that give a care record's value its level: for one item, conditions on
// the value, optionally only for listed residents. The level of the lowest order among
// the matching rules wins.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

class TZBCKKomoku;
class TZXReadTogether;
class TZXKirokuKomokuValue;

class TZBWarningLevel : public TZXBasic {
    ZX_CLASS(TZBWarningLevel)
public:
    explicit TZBWarningLevel(TObject* AOwner = nullptr);

    // The code of choice lists; numbered at save as the list's highest plus 1.
    TZXAutoNumber* WarningLevelID() const { return FWarningLevelID; }
    TZXText* WarningLevelName() const { return FWarningLevelName; }
    // White unless the level stores a colour.
    TZXColor* DispColor() const { return FDispColor; }

private:
    TZXAutoNumber* FWarningLevelID;
    TZXText* FWarningLevelName;
    TZXColor* FDispColor;
};

// The levels of the open key's group and project in their order.
class TZBWarningLevelView : public TZXBasic {
    ZX_CLASS(TZBWarningLevelView)
public:
    explicit TZBWarningLevelView(TObject* AOwner = nullptr);

    TZXList* WarningLevelList() const { return FWarningLevelList; }
    TZBWarningLevel* Level(int AIndex) const;
    TZBWarningLevel* FindLevel(int AWarningLevelID) const;

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the levels read when
    // the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites the project's levels, ordered 1, 2, 3 … in list order.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXList* FWarningLevelList;
};

// One condition on the value: branch 1 or 2 of a two-value item, a comparison (0 to 15)
// and its one or two values.
class TZBWarningManageJyoken : public TZXBasic {
    ZX_CLASS(TZBWarningManageJyoken)
public:
    explicit TZBWarningManageJyoken(TObject* AOwner = nullptr);

    TZXAutoNumber* JyokenID() const { return FJyokenID; }
    TZXNumber* KirokuEda() const { return FKirokuEda; }
    TZXText* KirokuValue1() const { return FKirokuValue1; }
    TZXText* KirokuValue2() const { return FKirokuValue2; }
    TZXNumber* HanteiKbn() const { return FHanteiKbn; }

private:
    TZXAutoNumber* FJyokenID;
    TZXNumber* FKirokuEda;
    TZXText* FKirokuValue1;
    TZXText* FKirokuValue2;
    TZXNumber* FHanteiKbn;
};

class TZBWarningManageRiyosya : public TZXBasic {
    ZX_CLASS(TZBWarningManageRiyosya)
public:
    explicit TZBWarningManageRiyosya(TObject* AOwner = nullptr);

    TZXRiyosyaID* RiyosyaID() const { return FRiyosyaID; }

private:
    TZXRiyosyaID* FRiyosyaID;
};

// One rule of the open key's group and project.
class TZBWarningManage : public TZXBasic {
    ZX_CLASS(TZBWarningManage)
public:
    explicit TZBWarningManage(TObject* AOwner = nullptr);

    TZXAutoNumber* WarningID() const { return FWarningID; }
    TZXText* WarningName() const { return FWarningName; }
    // "2": only the listed residents.
    TZXText* TekiyoHani() const { return FTekiyoHani; }
    TZXNumber* WarningLevelID() const { return FWarningLevelID; }
    TZXNumber* CKKomokuID() const { return FCKKomokuID; }
    // "1" any condition, "2" all conditions.
    TZXText* JyokenKbn() const { return FJyokenKbn; }
    // "2": the rule is in force.
    TZXText* YukouKbn() const { return FYukouKbn; }
    TZXNumber* Juni() const { return FJuni; }
    TZXList* JyokenList() const { return FJyokenList; }
    TZXList* RiyosyaList() const { return FRiyosyaList; }
    // The order of the rule's level; filled by the manager's load.
    TZXNumber* V_LevelJuni() const { return FV_LevelJuni; }

    bool HasRiyosya(const QString& ARiyosyaID) const;
    // Any of the conditions ("1"), all of them ("2"); no condition never holds.
    bool CheckJyoken(const TZBCKKomoku& AItem, const TZXKirokuKomokuValue& AValue) const;

    bool LoadFromDB() override;
    // A new rule takes the project's next ID and order; conditions are numbered.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The columns of the running select into the rule, a condition or a resident.
    void ReadRow();
    static void ReadJyoken(TZBWarningManageJyoken& AJyoken);
    static void ReadRiyosya(TZBWarningManageRiyosya& ARiyosya);

private:
    int NextOfProject(const QString& AColumn);

    TZXAutoNumber* FWarningID;
    TZXText* FWarningName;
    TZXText* FTekiyoHani;
    TZXNumber* FWarningLevelID;
    TZXNumber* FCKKomokuID;
    TZXText* FJyokenKbn;
    TZXText* FYukouKbn;
    TZXNumber* FJuni;
    TZXList* FJyokenList;
    TZXList* FRiyosyaList;
    TZXNumber* FV_LevelJuni;
};

// Every rule of the open key's group and project, in their order.
class TZBWarningManageCtrl : public TZXBasic {
    ZX_CLASS(TZBWarningManageCtrl)
public:
    explicit TZBWarningManageCtrl(TObject* AOwner = nullptr);

    TZXList* WarningManageList() const { return FWarningManageList; }
    TZBWarningManage* Warning(int AIndex) const;
    // Load the conditions and residents too.
    TZXBoolean* CIsLoadDetail() const { return FCIsLoadDetail; }

    bool LoadFromDB() override;
    // The load among other reads made in one statement: emptied now, the rules (and their
    // details when asked for) read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    TZBWarningManage* FindWarning(int AWarningID) const;
    // The level the rules give the value of the item for the resident (padded ID), as
    // decimal text, empty when none matches; AApplicable tells whether any rule in force
    // watches the item for the resident.
    void GetWarningLevel(const TZBCKKomoku& AItem, const TZXKirokuKomokuValue& AValue, const QString& ARiyosyaID,
                         bool& AApplicable, QString& ALevel) const;

private:
    void AddDetailsTo(TZXReadTogether& AReads);

    TZXList* FWarningManageList;
    TZXBoolean* FCIsLoadDetail;
};
