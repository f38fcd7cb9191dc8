#pragma once

// The recipient data document: for one recipient and one event (a day, a day and time,
// or a period) it keeps its own copy of what the care staff recorded elsewhere: values
// of care records for the items the environment lists (and of the nursing layouts'
// patient state and performed content), case records and the achievement of care-plan
// goals, with remarks and hand corrections. InitKomoku rebuilds the copy from the
// records; a note edited earlier survives a rebuild while its record still qualifies.
//
// Stored in four tables keyed by the event record's key.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/system/ZXEventRec.h"

class TZBRiyosyaDataSakusei;
class TZBRiyosyaDataSakuseiCK;
class TZXLockingSQL;

// One care record as the compilation reads it; its open key carries the group,
// business and user key of the record.
class TZVCollectedCareKiroku : public TZXKirokuKomokuValue {
    ZX_CLASS(TZVCollectedCareKiroku)
public:
    explicit TZVCollectedCareKiroku(TObject* AOwner = nullptr);

    TZXDate* const KirokuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const KirokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SubjectID = MemberInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = MemberInsert(std::make_unique<TZXRiyosyaID>());
    TZXNumber* const RoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXTime* const KirokuTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const Tokki = MemberInsert(std::make_unique<TZXText>());
    // The status IDs the record carries.
    TStringList* const StateList = MemberInsert(std::make_unique<TStringList>());
};

// One value of the document, taken from a care record.
class TZVRiyosyaCareKiroku : public TZXKirokuKomokuValue {
    ZX_CLASS(TZVRiyosyaCareKiroku)
public:
    // Numbered when created.
    explicit TZVRiyosyaCareKiroku(TObject* AOwner = nullptr);

    TZXAutoNumber* const KirokuID = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KirokuKomokuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CareKirokuKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KirokuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTime* const KirokuTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const Tokki = MemberInsert(std::make_unique<TZXText>());
    // 1 taken from a care record; 2 taken and carrying a note edited earlier. Items of
    // 2 and 9 survive the pruning before a rebuild.
    TZXNumber* const SakuseiKbn = MemberInsert(std::make_unique<TZXNumber>());
    // The note as the document shows it.
    TZXText* const EditTokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CareKirokuJyokenID = MemberInsert(std::make_unique<TZXNumber>());
    // The source record's user key (stored) and ID (set when taking, not stored).
    TZXNumber* const CK_UserID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CK_KirokuID = MemberInsert(std::make_unique<TZXNumber>());
    // While rebuilding the condition's position; once saved the 1-based position.
    TZXNumber* const Index_Env = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const V_Value = MemberInsert(std::make_unique<TZXText>());
};

class TZVRiyosyaCaseKiroku : public TZXBasic {
    ZX_CLASS(TZVRiyosyaCaseKiroku)
public:
    explicit TZVRiyosyaCaseKiroku(TObject* AOwner = nullptr);

    TZXAutoNumber* const CaseID = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXDate* const KirokuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTime* const KirokuTime = MemberInsert(std::make_unique<TZXTime>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
};

class TZVCarePlanTassei : public TZXBasic {
    ZX_CLASS(TZVCarePlanTassei)
public:
    explicit TZVCarePlanTassei(TObject* AOwner = nullptr);

    TZXNumber* const KeikakuNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KadaiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const RecDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const AchieveID = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_Kadai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_TankiMokuhyo = MemberInsert(std::make_unique<TZXText>());
    // Numbered when the document is saved.
    TZXAutoNumber* const TasseiID = MemberInsert(std::make_unique<TZXAutoNumber>());
};

class TZVRiyosyaDataSakusei : public TZXEventRec {
    ZX_CLASS(TZVRiyosyaDataSakusei)
public:
    // The contents live in the document's tables, not in the event's XML.
    explicit TZVRiyosyaDataSakusei(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Rebuilds the contents from the records as the environment of the document's key
    // says; case records are not rebuilt. False when the document, its environment or
    // the records could not be read: the list being rebuilt then stays as it was, those
    // rebuilt before it stay rebuilt.
    bool InitKomoku();
    // Fills the value list afresh from the recipient's care records that the conditions
    // (an environment entry's list) take at the document's day and time, or day or
    // period; notes edited on the values it replaces are kept. False, with the list as
    // it was, when the records could not be read.
    bool LoadCareKirokuValues(TZXList& AValues, const TZXList& AConditions);

    // The staff member of the logged-in user, for a new document with
    // CSakuseisyaIDIniSet; none (0) outside a host.
    static int LoginSyokuinID();

    TZVRiyosyaCareKiroku* CareKiroku(const TZXList& AList, int AIndex) const;
    TZVRiyosyaCaseKiroku* CaseKiroku(int AIndex) const;
    TZVCarePlanTassei* Tassei(int AIndex) const;

    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const SakuseisyaID = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXKirokuKomokuValueList* const RiyosyaCareKirokuList =
        MemberInsert(std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZVRiyosyaCareKiroku>()));
    TZXList* const RiyosyaCaseKirokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVRiyosyaCaseKiroku>()));
    TZXList* const CarePlanTasseiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVCarePlanTassei>()));
    TZXText* const Biko2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko4 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko5 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyosikiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXKirokuKomokuValueList* const KanjyaJyotaiList =
        MemberInsert(std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZVRiyosyaCareKiroku>()));
    TZXKirokuKomokuValueList* const JissiKangoNaiyoList =
        MemberInsert(std::make_unique<TZXKirokuKomokuValueList>(this, TZXDataClass::Of<TZVRiyosyaCareKiroku>()));
    TZXBoolean* const CSakuseisyaIDIniSet = KeyInsert(std::make_unique<TZXBoolean>());

private:
    // The whole rebuild of one value list from the conditions: the records of the
    // conditions' items collected, taken condition by condition, ordered and given the
    // edited notes of the items they replace. With AAtTime a document of a day and time
    // takes the records of that time only (the nursing layouts' lists); without it those
    // of its day (the care-record values). With APrune only the items kept over a rebuild
    // (SakuseiKbn 2 or 9) hand their notes on. False, with the list as it was, when the
    // records could not be read.
    bool CollectRecordItemList(TZXList& ATarget, const TZXList& AConditions, bool AAtTime, bool APrune);
    // False, with the list as it was, when the plans could not be read.
    bool CollectPlanAchievements();
    // The collected records of the item list: of the document's day or period, or of
    // every date; with the statuses of the status-filtered items.
    bool CollectRecords(TZXList& ACollected, const QStringList& AItems, const QStringList& AStatusItems,
                        bool AAllDates, bool AAtTime);
    void AddDateRule(TZXLockingSQL& ASql, const QString& ADateColumn, bool AAllDates) const;
    static TZVCollectedCareKiroku* FindCollectedRecord(const TZXList& AList, int AUnyoID, int AUnyoJigyoID, int AKirokuID,
                                              TDateTime AKirokuDate, int AUserID);
    static bool CompareItems(const TObject* A, const TObject* B);
};

// The same document under a class identity of its own.
class TZVRiyosyaDataSakuseiEx : public TZVRiyosyaDataSakusei {
    ZX_CLASS(TZVRiyosyaDataSakuseiEx)
public:
    explicit TZVRiyosyaDataSakuseiEx(TObject* AOwner = nullptr) : TZVRiyosyaDataSakusei(AOwner) {}
};
