#pragma once

// The helper search: the helpers of one operation group matching a set of conditions (start
// of the reading or of the helper ID, six master codes, engagement in the month, no visit at
// a date and time, compatibility with a recipient, helpers left out), each with the wage kind
// and wage table valid on a reference date. The result holds the helpers' master rows without
// their detail lists.

#include "plans/homehelp/Helper.h"
#include "framework/core/ZXIdentifiers.h"

// One recipient-helper compatibility entry of a group.
class TZPAisyou : public TZXBasic {
    ZX_CLASS(TZPAisyou)
public:
    explicit TZPAisyou(TObject* AOwner = nullptr);
    TZXRiyosyaID* RiyosyaID() const { return FRiyosyaID; }
    TZXText* HelperCD() const { return FHelperCD; }
    TZXText* AisyouCD() const { return FAisyouCD; }
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }

private:
    TZXRiyosyaID* FRiyosyaID;
    TZXText* FHelperCD;
    TZXText* FAisyouCD;
    TZXNumber* FUnyoGroupCD;
};

// The compatibility entries of a group (and of the other filters when set), by the
// recipients' readings and IDs.
class TZPAisyouListView : public TZXBasic {
    ZX_CLASS(TZPAisyouListView)
public:
    explicit TZPAisyouListView(TObject* AOwner = nullptr);
    TZXList* AisyouList() const { return FAisyouList; }
    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }
    TZXText* CHelperCD() const { return FHelperCD; }
    TZXText* CAisyouCD() const { return FAisyouCD; }
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    void SetQuery(db::Query* Value) { FQuery = Value; }

    bool LoadFromDB() override;
    // Condition "1": true only when an entry of the helper, recipient (stored form) and
    // compatibility was loaded; any other condition: true only when none was.
    bool Test(const QString& HelperCD, const QString& StoredRiyosyaID, const QString& AisyouCD,
              const QString& Joken) const;

private:
    TZXList* FAisyouList;
    TZXRiyosyaID* FRiyosyaID;
    TZXText* FHelperCD;
    TZXText* FAisyouCD;
    TZXNumber* FUnyoGroupCD;
    db::Query* FQuery = nullptr;
};

// The conditions of a search; an empty member sets none. The code members hold integers.
class TZPHelperCondition : public TZXData {
    ZX_CLASS(TZPHelperCondition)
public:
    explicit TZPHelperCondition(TObject* AOwner = nullptr);
    TZXText* CKana() const { return FKana; }
    TZXText* CHelperID() const { return FHelperID; }
    TZXText* CSikakuCD() const { return FSikakuCD; }
    TZXText* CTikiCD() const { return FTikiCD; }
    TZXText* CGroupCD() const { return FGroupCD; }
    TZXText* CKoyoKeitaiCD() const { return FKoyoKeitaiCD; }
    TZXText* CKinmuTaikeiCD() const { return FKinmuTaikeiCD; }
    TZXText* CIdoSyudanCD() const { return FIdoSyudanCD; }
    TZXBoolean* CJyujiKikanUmu() const { return FJyujiKikanUmu; }  // engaged in the key's month
    TStringList* CJogaiHelperList() const { return FJogaiHelperList; }
    TZXDate* CAkiDate() const { return FAkiDate; }
    TZXTimeRange* CAkiJikan() const { return FAkiJikan; }
    TZXBoolean* CAkiJikanSiteiUmu() const { return FAkiJikanSiteiUmu; }
    TZXText* CDataKbn() const { return FDataKbn; }  // "1" the plan times, else the actual times
    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }
    TZXText* CAisyouCD() const { return FAisyouCD; }
    TZXText* CAisyouJoken() const { return FAisyouJoken; }

private:
    TZXText* FKana;
    TZXText* FHelperID;
    TZXText* FSikakuCD;
    TZXText* FTikiCD;
    TZXText* FGroupCD;
    TZXText* FKoyoKeitaiCD;
    TZXText* FKinmuTaikeiCD;
    TZXText* FIdoSyudanCD;
    TZXBoolean* FJyujiKikanUmu;
    TStringList* FJogaiHelperList;
    TZXDate* FAkiDate;
    TZXTimeRange* FAkiJikan;
    TZXBoolean* FAkiJikanSiteiUmu;
    TZXText* FDataKbn;
    TZXRiyosyaID* FRiyosyaID;
    TZXText* FAisyouCD;
    TZXText* FAisyouJoken;
};

class TZPHelperListView : public TZXBasic {
    ZX_CLASS(TZPHelperListView)
public:
    explicit TZPHelperListView(TObject* AOwner = nullptr);
    TZXNumber* CUnyoGroupCD() const { return FUnyoGroupCD; }
    TZPHelperCondition* CHelperCondition() const { return FHelperCondition; }
    TZXText* CHyojiJyun() const { return FHyojiJyun; }  // "1" by reading, else by helper ID
    TZXDate* CKijyunDate() const { return FKijyunDate; }
    TZXList* HelperList() const { return FHelperList; }
    TZPHelper* Helper(int Index) const;
    void SetQuery(db::Query* Value) { FQuery = Value; }

    // The search; false when the statement cannot be opened.
    bool LoadFromDB() override;
    // The first helper of the result with the code; none when none.
    TZPHelper* FindHelper(int HelperCD) const;

private:
    void LoadWageNames(db::Query& Query);

    TZXNumber* FUnyoGroupCD;
    TZPHelperCondition* FHelperCondition;
    TZXText* FHyojiJyun;
    TZXDate* FKijyunDate;
    TZXList* FHelperList;
    db::Query* FQuery = nullptr;
};
