#pragma once

// The list of movements: the movements of the operation group (and project and task
// when the open key names them), of the open key's recipient unless told otherwise,
// filtered by movement date, kinds, room group, use kinds and by the periods their
// usage-history row, room, care manager, billing information, usage days and weekly
// validity must overlap; ordered by one of the order codes, "5" grouping the movements
// under the use start they belong to. The items are read-only results: a caller that
// edits a movement loads it by its key.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

class TZBIdoInfo;

class TZBIdoInfoView : public TZXBasic {
    ZX_CLASS(TZBIdoInfoView)
public:
    explicit TZBIdoInfoView(TObject* AOwner = nullptr);

    TZXList* IdoInfoList() const { return FIdoInfoList; }
    TZBIdoInfo* IdoInfo(int AIndex) const;

    // The conditions: all key members, kept by the clearing at the start of a load.
    TZXBoolean* CIsUseRiyosyaOpenKey() const { return FCIsUseRiyosyaOpenKey; }
    // Movement date; without a start no date condition.
    TZXDateRange* CIdoKikan() const { return FCIdoKikan; }
    // Movement kinds, one number per line.
    TStringList* CIdoKbn() const { return FCIdoKbn; }
    // "" newest event first; "1" date, kind, kana; "2" kind, date, kana; "3" kana, date,
    // kind; "4" date, event; "5" grouped under their use start; others unordered.
    TZXText* CSortOrder() const { return FCSortOrder; }
    TZXNumber* CRoomGroupID() const { return FCRoomGroupID; }
    // Use starts whose usage-history row overlaps the period.
    TZXDateRange* CRiyoKikan() const { return FCRiyoKikan; }
    TStringList* CRiyoKbnList() const { return FCRiyoKbnList; }
    // Use starts whose use ends, or without an end is planned to end, in the period.
    TZXDateRange* CTaisyoKikan() const { return FCTaisyoKikan; }
    TZXDateRange* CRoomRiyoKikan() const { return FCRoomRiyoKikan; }
    // Movements whose care-manager row overlaps the period; their items carry the
    // care manager (with the name from the staff master) and the manager's agency.
    TZXDateRange* CCaremanageRiyoKikan() const { return FCCaremanageRiyoKikan; }
    TZXNumber* CCaremanageID() const { return FCCaremanageID; }
    TZXDateRange* CSeikyuTekiyoKikan() const { return FCSeikyuTekiyoKikan; }
    TZXBoolean* CIsSeikyuJyohoLoad() const { return FCIsSeikyuJyohoLoad; }
    TZXDate* CParentEventDate() const { return FCParentEventDate; }
    TZXNumber* CParentEventID() const { return FCParentEventID; }
    TZXBoolean* CIsNotLoadParentEventIDIsNull() const { return FCIsNotLoadParentEventIDIsNull; }
    TZXDateRange* CRiyobiTekiyoKikan() const { return FCRiyobiTekiyoKikan; }
    TZXDateRange* CSyukanTekiyoKikan() const { return FCSyukanTekiyoKikan; }

    // False when the parent condition forbids loading (an empty parent ID while
    // CIsNotLoadParentEventIDIsNull) or a statement failed; true also when nothing is
    // found.
    bool LoadFromDB() override;

    // The first item of the event key, none when there is none.
    TZBIdoInfo* FindIdoInfo(TDateTime AEventDate, int AEventID) const;
    // Groups the items under their use start: the group of the latest use start first,
    // in each group its movements newest event first, then the use start; movements
    // whose use start is not listed come last.
    void SortIdoInfoList();

private:
    bool LoadBillingValues();

    TZXList* FIdoInfoList;
    TZXBoolean* FCIsUseRiyosyaOpenKey;
    TZXDateRange* FCIdoKikan;
    TStringList* FCIdoKbn;
    TZXText* FCSortOrder;
    TZXNumber* FCRoomGroupID;
    TZXDateRange* FCRiyoKikan;
    TStringList* FCRiyoKbnList;
    TZXDateRange* FCTaisyoKikan;
    TZXDateRange* FCRoomRiyoKikan;
    TZXDateRange* FCCaremanageRiyoKikan;
    TZXNumber* FCCaremanageID;
    TZXDateRange* FCSeikyuTekiyoKikan;
    TZXBoolean* FCIsSeikyuJyohoLoad;
    TZXDate* FCParentEventDate;
    TZXNumber* FCParentEventID;
    TZXBoolean* FCIsNotLoadParentEventIDIsNull;
    TZXDateRange* FCRiyobiTekiyoKikan;
    TZXDateRange* FCSyukanTekiyoKikan;
};
