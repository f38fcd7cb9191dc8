#pragma once

// The installation's settings of the recipient data document: its entries by kind and,
// for the entries filled from care records, the conditions by which records are taken;
// beside them the record-II settings (vital-sign and further care-record items), from
// which the patient-state entries are derived in style 2. Stored as the XML of the
// published properties in the program-environment store.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXProgramEnv.h"

// Entry kinds.
enum TZBRiyosyaDataKind : int {
    rdkADL = 10,
    rdkCareRecord = 20,
    rdkCaseRecord = 30,
    rdkAchievement = 50,
    rdkNextAppointment = 60,
    rdkPatientState = 70,
    rdkNursingContent = 80,
};

// One condition by which care records are taken into an entry.
class TZBRiyosyaDataSakuseiCK : public TZXBasic {
    ZX_CLASS(TZBRiyosyaDataSakuseiCK)
public:
    // Numbered on creation from the conditions of its list.
    explicit TZBRiyosyaDataSakuseiCK(TObject* AOwner = nullptr);

    TZXAutoNumber* const CareKirokuJyokenID = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const CareKirokuKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const DispKomokuName = MemberInsert(std::make_unique<TZXText>());
    // 1: only records whose value is KirokuValueListID; 2: only records carrying one of
    // the statuses of StateIDS; anything else: every record of the item.
    TZXNumber* const KirokuValueSyutokuJyoken = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KirokuValueListID = MemberInsert(std::make_unique<TZXNumber>());
    // 1: the newest matching record of any date; 2: the newest of the document's day or
    // period; anything else: every matching record of the day or period.
    TZXNumber* const SyutokuHani = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const StateIDS = MemberInsert(std::make_unique<TZXText>());
};

// One entry of the document.
class TZBRiyosyaDataSakusei : public TZXBasic {
    ZX_CLASS(TZBRiyosyaDataSakusei)
public:
    // Numbered on creation from the entries of its list.
    explicit TZBRiyosyaDataSakusei(TObject* AOwner = nullptr);

    // The kind's caption; empty for an unknown kind.
    QString KankyoSyubetuName() const;
    TZBRiyosyaDataSakuseiCK* Condition(const TZXList& AList, int AIndex) const;

    TZXAutoNumber* const KankyoID = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const KankyoSyubetuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const ADLKomokuIDS = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CaseKirokuSyutokuJyoken = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const RiyosyaDataSakuseiCKList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaDataSakuseiCK>()));
    TZXText* const CaseKirokuStateIDS = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BikoDispName = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const BikoNoneDataDispKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const ADLEnvVersionID = MemberInsert(std::make_unique<TZXNumber>());
    // Layout kind ("1", "2") of the patient-state and nursing-content entries.
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXList* const KanjyaJyotaiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaDataSakuseiCK>()));
    TZXList* const JissiKangoNaiyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaDataSakuseiCK>()));
    TZXBoolean* const IsNotDispTokki = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const BikoNoneDataHeightKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const BikoRowCnt = MemberInsert(std::make_unique<TZXNumber>());
};

// A further care-record item of the record-II settings.
class TZBKiroku2NewCKKomoku : public TZXBasic {
    ZX_CLASS(TZBKiroku2NewCKKomoku)
public:
    explicit TZBKiroku2NewCKKomoku(TObject* AOwner = nullptr);

    TZXNumber* const CKKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const DispKomokuName = MemberInsert(std::make_unique<TZXText>());
};

// The record-II settings: the care-record items of the vital signs (null when not set)
// and further items, in order.
class TZBKiroku2NewEnv : public TZXBasic {
    ZX_CLASS(TZBKiroku2NewEnv)
public:
    explicit TZBKiroku2NewEnv(TObject* AOwner = nullptr);

    TZBKiroku2NewCKKomoku* Other(int AIndex) const;

    TZXNumber* const CKBunruiID_Baital = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKKomokuID_Taion = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKKomokuID_Myakuhaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKKomokuID_Kokyu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKKomokuID_Ketuatu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const CKKomokuDispName_Taion = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CKKomokuDispName_Myakuhaku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CKKomokuDispName_Kokyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CKKomokuDispName_Ketuatu = MemberInsert(std::make_unique<TZXText>());
    TZXList* const CKKomokuOtherList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKiroku2NewCKKomoku>()));
    TZXNumber* const CKKomokuID_JissiNaiyo = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBRiyosyaDataEnv : public TZXProgramEnv {
    ZX_CLASS(TZBRiyosyaDataEnv)
public:
    explicit TZBRiyosyaDataEnv(TObject* AOwner = nullptr);

    // The stored environment; in style 2 the patient-state entries (layout "1" and a
    // copy as layout "2") then get a condition for each record-II item that is set.
    bool LoadFromDB() override;
    // In style 2 the derived conditions are emptied first: they are never stored.
    bool SaveToDB() override;

    // The first entry of the kind whose layout kind is exactly ASyosikiKbn.
    TZBRiyosyaDataSakusei* FindRiyosyaDataSakusei(int AKind, const QString& ASyosikiKbn) const;
    TZBRiyosyaDataSakusei* FindRiyosyaDataSakuseiBySyubetu(int AKind) const;
    // The first item of the list whose first member (its ID) holds the value; a null ID
    // holds 0 and is not numbered by the search.
    static TZXData* FindListItem(const TZXList& AList, int AID);
    TZBRiyosyaDataSakusei* Entry(int AIndex) const;

    TZXList* const RiyosyaDataSakuseiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaDataSakusei>()));
    // 2: the patient-state entries follow the record-II settings.
    TZXNumber* const YosikiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZBKiroku2NewEnv* const ZBKiroku2NewEnv = MemberInsert(std::make_unique<TZBKiroku2NewEnv>(this));

private:
    // The entry of kind 70 and the layout, appended when missing.
    TZBRiyosyaDataSakusei& PatientStateEntry(const QString& ASyosikiKbn);
};
