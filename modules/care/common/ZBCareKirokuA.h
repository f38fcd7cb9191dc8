#pragma once

// The care record: one value a staff member wrote for one resident and record item on
// one day, optionally at a time of day, with a special note, states, transfer targets
// and pictures; its edit snapshot and status, which decide whether a screen saves or
// deletes it; its deletion trail; the condition test of the warnings; and the list view
// that loads the records of a day, a period or a time window. The record's open key
// gives its operation group, business unit and user.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXOnDemand.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include <array>
#include <memory>
#include <optional>

class TZBCKKomoku;
class TZBCareKirokuM;
class TZXFrTransInfo;
class TZXSQL;

class TZBCareKiroku;

// One picture attached to a care record; its data is read on demand, one at a time.
class TZBCareKirokuImage : public TZXImageData {
    ZX_CLASS(TZBCareKirokuImage)
public:
    explicit TZBCareKirokuImage(TObject* AOwner = nullptr);

    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    // True once the picture data has been read.
    TZXBoolean* V_IsLoadImage() const { return FV_IsLoadImage; }

    // The record the picture belongs to: the first owner that is a care record.
    TZBCareKiroku* Kiroku() const;

    // Reads the picture data of this picture (a missing row leaves it empty).
    bool LoadFromDB() override;
    bool DeleteDB() override;

private:
    TZXAutoNumber* FSEQNO;
    TZXBoolean* FV_IsLoadImage;
};

class TZBCareKiroku : public TZXKirokuKomokuValue {
    ZX_CLASS(TZBCareKiroku)
public:
    explicit TZBCareKiroku(TObject* AOwner = nullptr);
    ~TZBCareKiroku() override;

    TZXDate* KirokuDate() const { return &FKirokuDate; }
    TZXAutoNumber* KirokuID() const { return &FKirokuID; }
    TZXNumber* RoleID() const { return &FRoleID; }
    TZXNumber* SubjectID() const { return &FSubjectID; }
    TZXRiyosyaID* Riyosya() const { return &FRiyosya; }
    TZXNumber* RoomGroupID() const { return &FRoomGroupID; }
    TZXNumber* CKKomokuID() const { return &FCKKomokuID; }
    // 1 for a new record, 3 when it has transfer targets.
    TZXNumber* TaisyoSpanKbn() const { return &FTaisyoSpanKbn; }
    TZXTime* KirokuTime() const { return &FKirokuTime; }
    TZXText* Tokki() const { return &FTokki; }
    TZXBoolean* TransKobetu() const { return &FTransKobetu; }
    // The states, the transfer info, the edit snapshot's value, states and transfer info
    // and the picture list are made when first reached: most records of a loaded day
    // have no transfer targets or pictures, and a summary entry never takes a snapshot.
    TZXList* StateList() const;
    TZXFrTransInfo* FrTransInfo() const;
    TZXUpdateInfoEx* UpdateInfoEx() const { return &FUpdateInfoEx; }
    TZXBoolean* IsNewData() const { return &FIsNewData; }
    TZXDate* Edit_KirokuDate() const { return &FEdit_KirokuDate; }
    TZXTime* Edit_KirokuTime() const { return &FEdit_KirokuTime; }
    TZXText* Edit_Tokki() const { return &FEdit_Tokki; }
    TZXKirokuKomokuValue* Edit_KirokuKomokuValue() const;
    TZXList* Edit_StateList() const;
    TZXFrTransInfo* Edit_FrTransInfo() const;
    // The room and the room orders a list sorts by, made when first reached: a day's
    // load never fills them.
    TZXNumber* V_RoomID() const;
    TZXText* V_RoomName() const;
    TZXNumber* V_Juni_RoomGroupID() const;
    TZXNumber* V_Juni_RoomID() const;
    TZXList* CareKirokuImageList() const;
    TZBCareKirokuImage* CareKirokuImage(int AIndex) const;
    TZXText* MobileID() const { return &FMobileID; }
    TZXSyokuinID* KirokusyaID() const { return &FKirokusyaID; }
    TZXSyokuinID* Edit_KirokusyaID() const { return &FEdit_KirokusyaID; }
    TZXNumber* WarningLevelID() const { return &FWarningLevelID; }
    TZXNumber* Edit_WarningLevelID() const { return &FEdit_WarningLevelID; }

    // The record date plus the time of day; the date alone without a time.
    TDateTime GetKirokuDateTime() const;
    // One more than the largest record ID of the key's group, unit, user and date; 1
    // without any; -1, no number, when the table cannot be read.
    int ZXGetNewNumber();
    // 0 unchanged, 1 a new record changed, 2 a stored record changed, 3 the stored value
    // cleared (the record is to be deleted).
    int GetEditStatus() const;
    void CopyToEditMember();
    // The value's registered members as the data objects clear and copy them, and this
    // class's own members, keys and parts with them, in the same way: its members and
    // keys live inside the record (a day's records are tens of thousands, and each
    // member of its own would be one more heap block to make and to free), and a part
    // never made holds what a new one holds, so clearing leaves it unmade and copying
    // one the source never made copies a new one. Clear keeps the keys; ClearAll
    // clears them too.
    void Clear() override;
    void ClearAll() override;
    void Assign(const TZXObject* Source) override;
    // What this class adds to the value, copied from the source as Assign copies it:
    // the keys, members, states, transfer info, pictures and room, and the edit
    // snapshot (its members, value, states and transfer info) when asked.
    void AssignRecord(const TZBCareKiroku& ASource, bool AWithEditSnapshot);
    bool IsStateListChanged() const;
    bool IsTransListChanged() const;

    // The record's row and states (and its transfer targets through its transfer
    // info), pictures listed without their data.
    bool LoadFromDB() override;
    // Numbers a new record per group and date, then rewrites its row, states and
    // transfer targets; pictures are left as they are.
    bool SaveToDB() override;
    // Removes the row, states and transfer targets; files and the trail are separate.
    bool DeleteDB() override;

    // The record's files (all pictures and their data).
    static bool DeleteKirokuFile(const TZBCareKiroku& ARecord);
    // The deletion trail: one row per record key, written once.
    static bool SaveDeleteLog(TZBCareKiroku& ARecord);

    // The condition test of the warnings on a record value of the item: branch is the
    // value (1 or 2) of a two-value item, judgement 0 to 15.
    static bool CheckKirokuValue(const TZXKirokuKomokuValue& AValue, const TZBCKKomoku& AItem, int ABranch,
                                 int AJudgement, const QString& AValue1, const QString& AValue2);

    // The five key columns restricted to this record.
    void AddKeyWhere(TZXSQL& ASql, const QString& AAlias = QString()) const;
    // The positions of the record's columns in the rows of a select, kept from row to
    // row of one select.
    struct RowColumns;
    // The record's columns of the running select into the members.
    void ReadRow(TZXSQL& ASql);
    void ReadRow(TZXSQL& ASql, RowColumns& AColumns);

private:
    // A cell is saved on its own (delete and insert of its row), never as part of a
    // record: its guard is at the cell's grain, the cell's row as this copy last read
    // or stored it (see TZXListedRowGuard); a copy given another key is a new cell.
    QString RowKey() const;
    // The cell's stored columns as read into the members, as one text.
    QString RowVersion() const;
    // The version of the stored row of the cell's key; none when none is stored. False
    // when the read failed (shown).
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    void PrepareTransSource();
    // The members this class holds, in one order for clearing and copying: the keys, the
    // content and the edit snapshot's own.
    std::array<TZXFieldType*, 2> KeyMembers() const;
    std::array<TZXFieldType*, 14> ContentMembers() const;
    std::array<TZXFieldType*, 5> SnapshotMembers() const;
    void AssignParts(const TZBCareKiroku& ASource, bool AWithEditSnapshot);

    // Mutable: the record's users fill its members through the accessors of a const
    // record, as they did when each member was an object of its own.
    mutable TZXDate FKirokuDate;
    mutable TZXAutoNumber FKirokuID;
    mutable TZXNumber FRoleID;
    mutable TZXNumber FSubjectID;
    mutable TZXRiyosyaID FRiyosya;
    mutable TZXNumber FRoomGroupID;
    mutable TZXNumber FCKKomokuID;
    mutable TZXNumber FTaisyoSpanKbn;
    mutable TZXTime FKirokuTime;
    mutable TZXText FTokki;
    mutable TZXBoolean FTransKobetu;
    TZXOnDemand<TZXList> FStateList;
    TZXOnDemand<TZXFrTransInfo> FFrTransInfo;
    mutable TZXUpdateInfoEx FUpdateInfoEx;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
    mutable TZXBoolean FIsNewData;
    mutable TZXDate FEdit_KirokuDate;
    mutable TZXTime FEdit_KirokuTime;
    mutable TZXText FEdit_Tokki;
    TZXOnDemand<TZXKirokuKomokuValue> FEdit_KirokuKomokuValue;
    TZXOnDemand<TZXList> FEdit_StateList;
    TZXOnDemand<TZXFrTransInfo> FEdit_FrTransInfo;
    TZXOnDemand<TZXNumber> FV_RoomID;
    TZXOnDemand<TZXText> FV_RoomName;
    TZXOnDemand<TZXNumber> FV_Juni_RoomGroupID;
    TZXOnDemand<TZXNumber> FV_Juni_RoomID;
    TZXOnDemand<TZXList> FCareKirokuImageList;
    mutable TZXText FMobileID;
    mutable TZXSyokuinID FKirokusyaID;
    mutable TZXSyokuinID FEdit_KirokusyaID;
    mutable TZXNumber FWarningLevelID;
    mutable TZXNumber FEdit_WarningLevelID;
};

// One distinct record date-time: twelve digits yyyymmddhhmm.
class TZBCareKirokuTimeIndex : public TZXData {
    ZX_CLASS(TZBCareKirokuTimeIndex)
public:
    explicit TZBCareKirokuTimeIndex(TObject* AOwner = nullptr);

    TZXText* IndexKey() const { return FIndexKey; }
    TZXDate* IndexDate() const { return FIndexDate; }
    TZXTime* IndexTime() const { return FIndexTime; }
    TZXDate* GetIndexDate();
    TZXTime* GetIndexTime();

private:
    TZXText* FIndexKey;
    TZXDate* FIndexDate;
    TZXTime* FIndexTime;
};

// The care records under the search conditions; an empty condition is not applied.
class TZBCareKirokuView : public TZXBasic {
    ZX_CLASS(TZBCareKirokuView)
public:
    explicit TZBCareKirokuView(TObject* AOwner = nullptr);

    TZXNumber* CUnyoID() const { return FCUnyoID; }
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CUserID() const { return FCUserID; }
    TZXDate* CKirokuDate() const { return FCKirokuDate; }
    // A window of date and time of day; an end with a date always has a time.
    TZXDateTimeRange* CKirokuDateTimeRange() const { return FCKirokuDateTimeRange; }
    TZXDateRange* CKirokuDateRange() const { return FCKirokuDateRange; }
    TZXNumber* CCKKomokuID() const { return FCCKKomokuID; }
    // Several items, their IDs as texts.
    TStringList* CCKKomokuIDList() const { return FCCKKomokuIDList; }
    TZXRiyosyaID* CRiyosya() const { return FCRiyosya; }
    // Several residents as a list of quoted IDs separated by commas; each ID is bound.
    TZXText* CRiyosyaIDS() const { return FCRiyosyaIDS; }
    TZXNumber* CRoomGroupID() const { return FCRoomGroupID; }
    TZXTime* CKirokuTime() const { return FCKirokuTime; }
    // "2" by date and time, "3" by item, "4" by resident then item, else by resident
    // then date.
    TZXText* CSortJun() const { return FCSortJun; }
    TZXBoolean* CIsCopyToEditMember() const { return FCIsCopyToEditMember; }
    TZXKirokuKomokuValueList* CareKirokuList() const { return FCareKirokuList; }
    TZBCareKiroku* CareKiroku(int AIndex) const;
    TZXList* V_KirokuTimeIndexList() const { return FV_KirokuTimeIndexList; }
    TZXBoolean* CIsNotLoadState() const { return FCIsNotLoadState; }
    TZXNumber* CSubjectID() const { return FCSubjectID; }
    TStringList* TaisyoRiyosyaList() const { return FTaisyoRiyosyaList; }
    TZXBoolean* CIsNotLoadFile() const { return FCIsNotLoadFile; }
    TZXKirokuKomokuValueList* PrevCareKirokuList() const { return FPrevCareKirokuList; }
    TZXNumber* CSyukeiHani() const { return FCSyukeiHani; }

    // The records, then (unless told not to) their states, transfer targets and the
    // list of their pictures: at most four queries.
    bool LoadFromDB() override;

    TZBCareKiroku* FindKiroku(int AUnyoID, int AUnyoProjectID, int AUserID, TDateTime AKirokuDate,
                              int AKirokuID) const;
    // ATime is the hhmm value, -1 for a record without time.
    TZBCareKiroku* FindRoomGroupKiroku(int ARoomGroupID, int ACKKomokuID, int ATime) const;
    // The latest timed record of the resident and item within the date-times.
    TZBCareKiroku* GetLatestKiroku(const QString& ARiyosyaID, int ACKKomokuID, TDateTime AFrom, TDateTime ATo) const;

    void ClearCondition();
    void AssignCondition(const TZBCareKirokuView& AOther);
    bool LoadTaisyoRiyosyaList();
    void MakeTimeIndexList();
    // The records of another day under the same conditions into PrevCareKirokuList.
    bool LoadPrevCareKirokuList(TDateTime ADate);
    // The day's figure of a resident's item: mode 1 the sum of the numbers, 3 the sum of
    // the tally values of the chosen list entries, otherwise the count of records. List
    // 2 reads the other day's records (the day before ADate), any other the loaded ones.
    QString GetSyukeiText(int AUnyoProjectID, const QString& ARiyosyaID, TDateTime ADate, const TZBCKKomoku& AItem,
                          int AMode, int AList) const;
    // The comma list of the items among AKomokuIDs (all when empty) that have records
    // in the period; none when the records cannot be read (reported).
    static std::optional<QString> GetKirokuKomokuIDList(int AUnyoID, int AUnyoProjectID, TDateTime AFrom,
                                                        TDateTime ATo, const QStringList& AKomokuIDs);
    // Marks the hidden items of the group and unit that have no records in the period
    // as not shown; hidden items with records keep showing. False, every item left
    // shown, when the records cannot be read.
    static bool pSetNoKirokuFlag(TZBCareKirokuM& AMaster, int AUnyoID, int AUnyoProjectID, TDateTime AFrom,
                                 TDateTime ATo);

private:
    // The conditions of every query of the load; the subject and 集計範囲 only for the
    // records themselves.
    void AddConditions(TZXSQL& ASql, bool AWithSubjectAndSyukei, std::vector<std::unique_ptr<TObject>>& ABound) const;
    // The conditions name only key columns a record shares with its state, transfer and
    // picture rows (group, project, user, day or days).
    bool ConditionsOnKeysOnly() const;
    // Those conditions on the columns of the prefix (an alias and a column-name prefix).
    void AddKeyConditions(TZXSQL& ASql, const QString& APrefix) const;

    TZXNumber* FCUnyoID;
    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCUserID;
    TZXDate* FCKirokuDate;
    TZXDateTimeRange* FCKirokuDateTimeRange;
    TZXDateRange* FCKirokuDateRange;
    TZXNumber* FCCKKomokuID;
    TStringList* FCCKKomokuIDList;
    TZXRiyosyaID* FCRiyosya;
    TZXText* FCRiyosyaIDS;
    TZXNumber* FCRoomGroupID;
    TZXTime* FCKirokuTime;
    TZXText* FCSortJun;
    TZXBoolean* FCIsCopyToEditMember;
    TZXKirokuKomokuValueList* FCareKirokuList;
    TZXList* FV_KirokuTimeIndexList;
    TZXBoolean* FCIsNotLoadState;
    TZXNumber* FCSubjectID;
    TStringList* FTaisyoRiyosyaList;
    TZXBoolean* FCIsNotLoadFile;
    TZXKirokuKomokuValueList* FPrevCareKirokuList;
    TZXNumber* FCSyukeiHani;
};
