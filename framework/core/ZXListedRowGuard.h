#pragma once

// What a record read as one row of a list holds against the other workstations.
//
// Many screens read a list of records with one select and edit a row by copying it
// (Assign) into a record of the screen; the copy is saved or deleted and never
// loaded. TZXRecordGuard notes a version at the record's own load, so such a copy has
// nothing noted and would overwrite whatever another workstation saved after the list
// was read. This guard notes the row where it is read into a record's members (by
// the record's own load or by a list's), Assign carries it to the copy, and the
// copy's save and delete, inside their transaction before anything is written, lock
// the stored row and read it again: they go on only while it is still the row as
// read, otherwise they are refused with the record guard's message. The lock makes
// two saves of one row at once wait for each other; the second then meets the
// first's row and is refused in the same way. After a save or delete the row it left
// stored is noted when the transaction commits, so the same copy can be saved again.
// A copy never read from a row, or given another key since, is a new record: its
// save (CheckBeforeSave) goes on only while no row is stored under its key; the row it
// stored so is its own from then on, and its next saves of that key go on.
//
// The version is the row's stored columns as the record's members hold them after
// reading it, as one text (VersionOf), or the row's own columns as the select gives
// them (VersionOfColumns), so that a list's select and the guard's re-read of the row
// give the same text.

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class TZXFieldType;
class TZXSQL;

class TZXListedRowGuard {
public:
    // The record's stored row read anew by its key, into a record of its own, as the
    // version text; none when no row is stored under the key. Locked until the
    // transaction ends when asked. False when the read failed (shown).
    using StoredRead = std::function<bool(bool ALock, std::optional<QString>& AVersion)>;

    // AKey: the record's key as one text, as it is now. Both are the record's own and
    // are asked for each time.
    TZXListedRowGuard(std::function<QString()> AKey, StoredRead AStored);
    ~TZXListedRowGuard();
    TZXListedRowGuard(const TZXListedRowGuard&) = delete;
    TZXListedRowGuard& operator=(const TZXListedRowGuard&) = delete;

    // The members were read from the stored row: notes the key and the version.
    void Read(const QString& AVersion);
    // A copy made from another record (Assign): what that one read.
    void CarryFrom(const TZXListedRowGuard& ASource);
    // Inside the save's or delete's transaction, before anything is written: false,
    // with the message shown, when the row read under the key was changed or deleted
    // by another workstation since, or when it cannot be read.
    bool CheckBeforeWrite();
    // The same for the write of a save. A copy not read under the key it has now (a new
    // record, or one given a key of its own) is saved only while no row is stored under
    // that key: a row another workstation stored there meanwhile is never replaced
    // unseen; false, with the record guard's message for a stored key, otherwise.
    bool CheckBeforeSave();
    // True when the members were read from the stored row of the key the record has
    // now (or that row was saved by this copy): false for a new record.
    bool ReadUnderKey() const { return FState->Read && FState->Key == FKey(); }
    // The row was written from the members by an owner's save that does not run the
    // record's own (a list written whole): notes the version written, as the members
    // hold it, when the transaction commits (nothing is read then, so that an owner's
    // commit cannot fail for it).
    void Written(const QString& AVersion);

    // The values of the fields as one text: the version of a row read into them.
    static QString VersionOf(std::initializer_list<const TZXFieldType*> AFields);
    // The named columns of the running select's row as one text: the version of a row
    // whose list selects all its columns (a.*) and reads them otherwise than one by one.
    static QString VersionOfColumns(const TZXSQL& ASql, const QStringList& AColumns);

private:
    // Notes at the commit of the open transaction the row it leaves stored.
    void NoteAtCommit();

    struct State {
        bool Read = false;
        QString Key;
        QString Version;
    };
    std::function<QString()> FKey;
    StoredRead FStored;
    // Shared with the commit of a save, which may come after the record is gone.
    std::shared_ptr<State> FState = std::make_shared<State>();
};
