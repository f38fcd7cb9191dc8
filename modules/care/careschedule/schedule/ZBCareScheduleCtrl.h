#pragma once

// The dated care schedule of a business unit: the residents with their rooms (those in
// hospital or staying away left out or marked), their repeating and one-off patterns
// expanded into occurrences for a day or a period, and the occurrences that users
// edited, recorded or deleted laid over them. Patterns live in
// GROUPWARE.CSJスケジュールPT, stored occurrences in GROUPWARE.CSJスケジュールEDIT, each
// linked to the care record written for it.
//
// Every query and write reports a database failure as false. Saves and deletes of a
// single object run in the caller's transaction; the functions that say so take their
// own.

#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"

#include "framework/core/ZXListedRowGuard.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class TZBCareKiroku;
class TZBCareKirokuM;
class TZXSQL;

// One pattern: a repeating entry (kinds 5 to 9 of the time pattern, with its period,
// times and kind columns) or a one-off entry (kind 10, its date-time period).
class TZXCareSchedulePattern : public TZXCustomSchedulePattern {
    ZX_CLASS(TZXCareSchedulePattern)
public:
    explicit TZXCareSchedulePattern(TObject* AOwner = nullptr);

    // A pattern without PatternID is numbered first: today's date and the next number of
    // the operation group's numbering kind 2. Then its row is written again.
    bool SaveToDB() override;
    // Removes the pattern's row (its stored occurrences stay; see fDeletePatternWithEdits).
    bool DeleteDB() override;
    // The members and the row as read, as a screen copies a listed pattern.
    void Assign(const TZXObject* Source) override;
    // The schedule's load read the pattern from the running select's row: the row as
    // read is what this copy's save and delete hold against (see TZXListedRowGuard).
    void RowRead(const TZXSQL& ASql);

private:
    QString RowKey() const;
    // The version of the stored row of the pattern's key; none when none is stored.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

// One occurrence of a pattern on a date, with its care record.
class TZXCareScheduleExec : public TZXCustomSchedulePattern {
    ZX_CLASS(TZXCareScheduleExec)
public:
    explicit TZXCareScheduleExec(TObject* AOwner = nullptr);
    ~TZXCareScheduleExec() override;

    TZXDate* ScheduleDate() const { return FScheduleDate; }
    TZXNumber* ScheduleID() const { return FScheduleID; }
    // A stored deletion: the generated occurrence no longer shows.
    TZXBoolean* DeleteFlg() const { return FDeleteFlg; }
    // The key of the linked care record (with the occurrence's group and unit).
    TZXNumber* LinkUserID() const { return FLinkUserID; }
    TZXDate* LinkKirokuDate() const { return FLinkKirokuDate; }
    TZXNumber* LinkKirokuID() const { return FLinkKirokuID; }
    // The occurrence's care record (owned).
    TZBCareKiroku* CareKiroku() const { return FCareKiroku; }

    // True when the care record carries nothing: no value, note, recorder or state.
    bool IsCareKirokuEmpty() const;

    // Stores the occurrence with its care record: numbers a new occurrence (today, kind
    // 3), deletes its row and stored record, saves the record again when it carries
    // something (else forgets the link), writes the row and, for a one-off pattern,
    // moves the pattern row's dates and times with the occurrence. False at the first
    // failure; the caller holds the transaction and rolls it back.
    bool SaveToDB() override;
    // Removes the row and the linked care record.
    bool DeleteDB() override;
    // The members and the row as read, as a screen copies a listed occurrence.
    void Assign(const TZXObject* Source) override;
    // The schedule's load read the stored occurrence from the running select's row: the
    // row as read is what this copy's save and delete hold against.
    void RowRead(const TZXSQL& ASql);

private:
    QString RowKey() const;
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXDate* FScheduleDate;
    TZXNumber* FScheduleID;
    TZXBoolean* FDeleteFlg;
    TZXNumber* FLinkUserID;
    TZXDate* FLinkKirokuDate;
    TZXNumber* FLinkKirokuID;
    TZBCareKiroku* FCareKiroku;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

// The conditions and the two result lists of a schedule load. The open key gives the
// operation group and the business unit.
class TZXCareScheduleCtrl : public TZXBasic {
    ZX_CLASS(TZXCareScheduleCtrl)
public:
    explicit TZXCareScheduleCtrl(TObject* AOwner = nullptr);
    ~TZXCareScheduleCtrl() override;

    // The period to generate, used when either end is set.
    TZXDateRange* CDateRange() const { return FCDateRange; }
    // The day; also the period when CDateRange is empty.
    TZXDate* CDate() const { return FCDate; }
    // Load the patterns with their number of stored occurrences instead of generating.
    TZXBoolean* CIsEditCount() const { return FCIsEditCount; }
    TZXRiyosyaID* CRiyosyaID() const { return FCRiyosyaID; }
    // Lay the schedule out by resident: every resident gets at least one row.
    TZXBoolean* CIsRiyosyaList() const { return FCIsRiyosyaList; }
    TZXNumber* CFloor() const { return FCFloor; }
    TZXNumber* CRoomGroupID() const { return FCRoomGroupID; }
    // 1 kana name, 2 recipient ID, 3 room group and room position; others as 1.
    TZXNumber* CSortKbn() const { return FCSortKbn; }
    // Only patterns of the role's items, and patterns without an item.
    TZXNumber* CRoleID() const { return FCRoleID; }
    // "2": list residents in hospital or staying away too, marked by IdoStatus.
    TZXText* CIdoKbn() const { return FCIdoKbn; }

    // The patterns (with the resident layout, one placeholder per resident first).
    TZXTimeList* PatternList() const { return FPatternList; }
    TZXCareSchedulePattern* Pattern(int AIndex) const;
    // The occurrences.
    TZXTimeList* ExecList() const { return FExecList; }
    TZXCareScheduleExec* Exec(int AIndex) const;

    // Fills both lists from the conditions.
    bool LoadFromDB() override;

    TZXCareSchedulePattern* GetPattern(int APatternID, TDateTime APatternDate) const;
    TZXCareScheduleExec* GetExec(int APatternID, TDateTime APatternDate) const;
    // The resident's last occurrence, or none.
    TZXCareScheduleExec* GetRiyosyaExec(int AUnyoGroupID, int AUnyoProjectID, const QString& ARiyosyaID) const;
    // Stores, in a transaction of its own, an untimed one-off pattern on CDate for a
    // resident of PatternList (not added to the list); false without such a resident or
    // after a database failure.
    bool AddOneTimePattern(int AUnyoGroupID, int AUnyoProjectID, const QString& ARiyosyaID);
    // Orders ExecList by CSortKbn, then start and end time (an empty time after a set one).
    void SortExecList();

private:
    struct Absences;

    bool LoadResidents(const Absences& AAbsent);
    bool LoadAbsences(Absences& AAbsent);
    bool LoadPatterns();
    bool LoadEditCounts();
    bool Generate();
    bool LoadStoredExecs();
    bool LoadStates();
    bool LoadTransfers();
    // The rows of a table linked to the stored occurrences' care records (the table as L,
    // the occurrences as E, their patterns as P), each handed with its occurrence.
    bool ForEachLinkedRow(const QString& ATable, const QString& AFields, const QString& ALink, const QString& AOrder,
                          const std::function<void(TZXSQL&, TZXCareScheduleExec&)>& ARow);
    void AddPatternConditions(TZXSQL& ASql, const QString& AAlias, bool ADayOnPeriod) const;
    void AddStoredConditions(TZXSQL& ASql) const;
    int LastEntryOf(const TZXOpenKey& AKey) const;
    bool HasExecOf(const TZXOpenKey& AKey) const;
    void PrepareGeneratedRecord(TZXCareScheduleExec& AExec) const;

    TZXDateRange* FCDateRange;
    TZXDate* FCDate;
    TZXBoolean* FCIsEditCount;
    TZXRiyosyaID* FCRiyosyaID;
    TZXBoolean* FCIsRiyosyaList;
    TZXNumber* FCFloor;
    TZXNumber* FCRoomGroupID;
    TZXNumber* FCSortKbn;
    TZXNumber* FCRoleID;
    TZXText* FCIdoKbn;
    TZXTimeList* FPatternList;
    TZXTimeList* FExecList;
    // The input component of each care-record item the loaded patterns record.
    std::map<int, int> FItemComponents;
};

// For a repeating pattern: whether stored, not deleted occurrences overlap its period.
// False for a one-off pattern.
bool fPatternHasEdit(const TZXCustomSchedulePattern& APattern);
// In one transaction of its own: the pattern's row and all its stored occurrences.
// True when committed; false, rolled back, otherwise.
bool fDeletePatternWithEdits(TZXCareSchedulePattern& APattern);
// The rows of the pattern key in both tables, in a transaction of its own when asked
// (committed when both deletes succeeded, rolled back otherwise).
bool pDeletePattern(const TZXCustomSchedulePattern& APattern, bool AOwnTransaction);
// Whether a not-deleted stored occurrence of the pattern is linked to an existing care record.
bool fPatternHasKiroku(const TZXCustomSchedulePattern& APattern);
// The occurrence's care record, when it has a record number; in a transaction of its
// own when asked, which is ended in every case.
bool fDeleteExecKiroku(TZXCareScheduleExec& AExec, bool AOwnTransaction);
// In one transaction: the occurrence stored as deleted, so the generated one stays hidden.
bool pDeleteExec(TZXCareScheduleExec& AExec);
// The comma text of the care-record item IDs (among AKomokuIDs when given) that have a
// pattern valid within the period (open ends allowed); nothing after a database failure.
std::optional<QString> pGetPatternCKKomokuIDs(int AUnyoGroupID, int AUnyoProjectID, const QStringList& AKomokuIDs,
                                              TDateTime AFrom, TDateTime ATo);
// Marks the hidden items of the group and unit as not shown unless a pattern or a care
// record of the period uses them; every other item is shown.
bool pCheckNotDispCKKomoku(TZBCareKirokuM& AMaster, int AUnyoGroupID, int AUnyoProjectID, TDateTime AFrom,
                           TDateTime ATo);
