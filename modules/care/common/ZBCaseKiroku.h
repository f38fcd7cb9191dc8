#pragma once

// The case record: a dated free-text note about one resident, or about the operation
// project when it names no resident, with states, transfer targets, a classification and
// a warning level; and the list view that loads the notes under its conditions. Keyed
// like the care record; both draw their record IDs from one numbering per group and
// date. A deleted note leaves one row in its deletion log.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QString>

#include <memory>
#include <optional>

class TZXFrTransInfo;
class TZXSQL;
class TZBCaseKirokuEnv;

class TZBCaseKiroku : public TZXTimeData {
    ZX_CLASS(TZBCaseKiroku)
public:
    explicit TZBCaseKiroku(TObject* AOwner = nullptr);
    ~TZBCaseKiroku() override;

    // Today when empty at save.
    TZXDate* KirokuDate() const { return FKirokuDate; }
    TZXAutoNumber* KirokuID() const { return FKirokuID; }
    // 1 a task-classification note, 2 another special note.
    TZXNumber* TorokuKbn() const { return FTorokuKbn; }
    TZXNumber* TaisyoSpanKbn() const { return FTaisyoSpanKbn; }
    TZXText* Naiyo() const { return FNaiyo; }
    TZXSyokuinID* KirokusyaID() const { return FKirokusyaID; }
    TZXBoolean* TransKobetu() const { return FTransKobetu; }
    TZXList* StateList() const { return FStateList; }
    TZXFrTransInfo* FrTransInfo() const { return FFrTransInfo; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    TZXNumber* RoleID() const { return FRoleID; }
    TZXNumber* GyomuBunruiID() const { return FGyomuBunruiID; }
    TZXNumber* BunruiKbnID() const { return FBunruiKbnID; }
    TZXNumber* SonotaBunruiID() const { return FSonotaBunruiID; }
    TZXText* MobileID() const { return FMobileID; }
    TZXNumber* WarningLevelID() const { return FWarningLevelID; }

    // One more than the largest record ID of the key's group, unit, user and date; -1,
    // no number, when the table cannot be read.
    int ZXGetNewNumber();

    bool LoadFromDB() override;
    // Files a note without a date under today and numbers a new one, then rewrites its
    // row, states and transfer targets.
    bool SaveToDB() override;
    // Removes the note, its states and transfers and writes its deletion log; a delete
    // that is part of a save writes no log.
    bool DeleteDB() override;

    // One log row per record key, written once.
    static bool SaveDeleteLog(TZBCaseKiroku& ARecord);
    // The room group the note's resident lived in on the date, from the latest room
    // movement of the group and project whose period holds the date; empty without one.
    static bool GetRoomGroupID(const TZBCaseKiroku& ARecord, int AUnyoGroupID, int AUnyoProjectID, QString& AText,
                               TDateTime ADate);

    // The note's columns of the running select into the members and the open key; the
    // row as read is what this copy's save and delete hold against (see DeleteDB).
    void ReadRow(TZXSQL& ASql);
    // The members and the row as read, as a screen copies a listed note to edit it.
    void Assign(const TZXObject* Source) override;

private:
    // A note is read with its day's or resident's others (a list's load) and edited as a
    // copy, so its guard is at the note's own row (see TZXListedRowGuard): a copy given
    // another key is a new note.
    QString RowKey() const;
    // The stored columns as the members hold them, as one text.
    QString RowVersion() const;
    // The version of the stored row of the note's key; none when none is stored. False
    // when the read failed (shown).
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    void PrepareTransSource();
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};

    TZXDate* FKirokuDate;
    TZXAutoNumber* FKirokuID;
    TZXNumber* FTorokuKbn;
    TZXNumber* FTaisyoSpanKbn;
    TZXText* FNaiyo;
    TZXSyokuinID* FKirokusyaID;
    TZXBoolean* FTransKobetu;
    TZXList* FStateList;
    TZXFrTransInfo* FFrTransInfo;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXNumber* FRoleID;
    TZXNumber* FGyomuBunruiID;
    TZXNumber* FBunruiKbnID;
    TZXNumber* FSonotaBunruiID;
    TZXText* FMobileID;
    TZXNumber* FWarningLevelID;
};

// The notes of the open key's operation group under the conditions; an empty condition
// is not applied.
class TZBCaseKirokuView : public TZXBasic {
    ZX_CLASS(TZBCaseKirokuView)
public:
    explicit TZBCaseKirokuView(TObject* AOwner = nullptr);

    // The classifications the notes' classification IDs are named from (the holder's, not
    // owned); none when the holder has none.
    const TZBCaseKirokuEnv* CaseKirokuEnv() const { return FCaseKirokuEnv; }
    void SetCaseKirokuEnv(const TZBCaseKirokuEnv* AEnv) { FCaseKirokuEnv = AEnv; }

    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CTorokuKbn() const { return FCTorokuKbn; }
    TZXRiyosyaID* CRiyosya() const { return FCRiyosya; }
    // A resident is required: without one nothing is loaded.
    TZXBoolean* CIsRiyosyaSitei() const { return FCIsRiyosyaSitei; }
    // Only notes without a resident.
    TZXBoolean* CRiyosyaNullLoad() const { return FCRiyosyaNullLoad; }
    TZXDate* CTaisyoDate() const { return FCTaisyoDate; }
    TZXDateRange* CTaisyoDateRange() const { return FCTaisyoDateRange; }
    TZXText* CSortjun() const { return FCSortjun; }
    TZXTimeList* CaseKirokuList() const { return FCaseKirokuList; }
    TZBCaseKiroku* CaseKiroku(int AIndex) const;
    TZXNumber* CGyomuBunruiID() const { return FCGyomuBunruiID; }
    TZXNumber* CBunruiKbnID() const { return FCBunruiKbnID; }
    // Applied only together with the classification kind.
    TZXNumber* CSonotaBunruiID() const { return FCSonotaBunruiID; }
    TZXBoolean* CGyomuBunruiIDNullLoad() const { return FCGyomuBunruiIDNullLoad; }

    bool LoadFromDB() override;
    TZBCaseKiroku* FindKiroku(int AUnyoProjectID, int AUserID, int AKirokuID, TDateTime AKirokuDate) const;

private:
    void AddConditions(TZXSQL& ASql, bool AForRecords) const;

    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCTorokuKbn;
    TZXRiyosyaID* FCRiyosya;
    TZXBoolean* FCIsRiyosyaSitei;
    TZXBoolean* FCRiyosyaNullLoad;
    TZXDate* FCTaisyoDate;
    TZXDateRange* FCTaisyoDateRange;
    TZXText* FCSortjun;
    TZXTimeList* FCaseKirokuList;
    TZXNumber* FCGyomuBunruiID;
    TZXNumber* FCBunruiKbnID;
    TZXNumber* FCSonotaBunruiID;
    TZXBoolean* FCGyomuBunruiIDNullLoad;
    const TZBCaseKirokuEnv* FCaseKirokuEnv = nullptr;
};

// One count of the case records: per resident (in the open key) or per task
// classification.
class TZBCaseKirokuKanri : public TZXBasic {
    ZX_CLASS(TZBCaseKirokuKanri)
public:
    explicit TZBCaseKirokuKanri(TObject* AOwner = nullptr);
    TZXNumber* Cnt() const { return FCnt; }
    TZXNumber* GyomuBunruiID() const { return FGyomuBunruiID; }

private:
    TZXNumber* FCnt;
    TZXNumber* FGyomuBunruiID;
};

// The numbers of case records per resident, or per task classification (CCountType 2).
class TZBCaseKirokuKanriView : public TZXBasic {
    ZX_CLASS(TZBCaseKirokuKanriView)
public:
    explicit TZBCaseKirokuKanriView(TObject* AOwner = nullptr);

    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CTorokuKbn() const { return FCTorokuKbn; }
    TZXRiyosyaID* CRiyosya() const { return FCRiyosya; }
    TZXBoolean* CRiyosyaNullLoad() const { return FCRiyosyaNullLoad; }
    TZXDate* CTaisyoDate() const { return FCTaisyoDate; }
    TZXDateRange* CTaisyoDateRange() const { return FCTaisyoDateRange; }
    TZXNumber* CCountType() const { return FCCountType; }
    TZXNumber* CGyomuBunruiID() const { return FCGyomuBunruiID; }
    TZXList* CaseKirokuKanriList() const { return FCaseKirokuKanriList; }
    TZBCaseKirokuKanri* Kanri(int AIndex) const;

    bool LoadFromDB() override;
    // The count of the resident (the ID compared in its padded form), or none.
    TZBCaseKirokuKanri* FindRiyosya(const QString& ARiyosyaID) const;

private:
    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCTorokuKbn;
    TZXRiyosyaID* FCRiyosya;
    TZXBoolean* FCRiyosyaNullLoad;
    TZXDate* FCTaisyoDate;
    TZXDateRange* FCTaisyoDateRange;
    TZXNumber* FCCountType;
    TZXNumber* FCGyomuBunruiID;
    TZXList* FCaseKirokuKanriList;
};

// One other special-note classification; numbered as soon as it is made.
class TZBCaseKirokuBunrui : public TZXBasic {
    ZX_CLASS(TZBCaseKirokuBunrui)
public:
    explicit TZBCaseKirokuBunrui(TObject* AOwner = nullptr);
    TZXAutoNumber* CaseKirokuBunruiID() const { return FCaseKirokuBunruiID; }
    TZXText* CaseKirokuBunruiName() const { return FCaseKirokuBunruiName; }

private:
    TZXAutoNumber* FCaseKirokuBunruiID;
    TZXText* FCaseKirokuBunruiName;
};

// The other special-note classifications of the open key's group and project, saved
// whole in list order.
class TZBCaseKirokuBunruiView : public TZXBasic {
    ZX_CLASS(TZBCaseKirokuBunruiView)
public:
    explicit TZBCaseKirokuBunruiView(TObject* AOwner = nullptr);
    TZXList* CaseKirokuBunruiList() const { return FCaseKirokuBunruiList; }
    TZBCaseKirokuBunrui* Bunrui(int AIndex) const;

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXList* FCaseKirokuBunruiList;
};

// A task classification of the case records.
class TZBCaseGyomuBunrui : public TZXBasic {
    ZX_CLASS(TZBCaseGyomuBunrui)
public:
    explicit TZBCaseGyomuBunrui(TObject* AOwner = nullptr);
    TZXAutoNumber* GyomuBunruiID() const { return FGyomuBunruiID; }
    TZXText* GyomuBunruiName() const { return FGyomuBunruiName; }

private:
    TZXAutoNumber* FGyomuBunruiID;
    TZXText* FGyomuBunruiName;
};

// An other classification of the case records, numbered within its kind.
class TZBCaseSonotaBunrui : public TZXBasic {
    ZX_CLASS(TZBCaseSonotaBunrui)
public:
    explicit TZBCaseSonotaBunrui(TObject* AOwner = nullptr);
    TZXNumber* BunruiKbnID() const { return FBunruiKbnID; }
    TZXAutoNumber* SonotaBunruiID() const { return FSonotaBunruiID; }
    TZXText* SonotaBunruiName() const { return FSonotaBunruiName; }

private:
    TZXNumber* FBunruiKbnID;
    TZXAutoNumber* FSonotaBunruiID;
    TZXText* FSonotaBunruiName;
};

// The case-record settings of one operation task, kept as the task's environment.
class TZBCaseKirokuEnv : public TZXProgramEnv {
    ZX_CLASS(TZBCaseKirokuEnv)
public:
    explicit TZBCaseKirokuEnv(TObject* AOwner = nullptr);

    // The caption shown for the other classification.
    TZXText* HokaBunrui1_KomokuName() const { return FHokaBunrui1_KomokuName; }
    TZXList* CaseGyomuBunruiList() const { return FCaseGyomuBunruiList; }
    TZXList* CaseSonotaBunruiList() const { return FCaseSonotaBunruiList; }

    TZBCaseGyomuBunrui* FindGyomuBunrui(int AID) const;
    TZBCaseSonotaBunrui* FindSonotaBunrui(int ABunruiKbnID, int AID) const;

    // Numbers the new classifications (the largest plus one, the other classifications
    // within their kind), then stores the settings.
    bool SaveToDB() override;

private:
    TZXText* FHokaBunrui1_KomokuName;
    TZXList* FCaseGyomuBunruiList;
    TZXList* FCaseSonotaBunruiList;
};
