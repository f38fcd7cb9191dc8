#pragma once

// What a record's save holds against the other workstations that share the database.
//
// A record screen loads a copy of a record, the user changes it and saves it: the save
// deletes the record's rows and writes the copy again. Another workstation may have
// saved the same record meanwhile; writing the copy would then undo that save. So each
// record notes the version of its stored rows when it is loaded and, in the save's
// transaction before anything is written, locks its stored row and reads the version
// again. A save goes on only when nothing changed since the load; otherwise it is
// refused with a message and writes nothing. The lock makes two saves of one record
// at once wait for each other; the second then sees the first one's version and is
// refused in the same way. A new record (none loaded under its key) is saved only
// while no stored record has its key; as a key not yet stored has no row to lock, its
// save first claims the key in the system's exclusive-control table (a row of
// BASIC.ＺＸ汎用排他制御 numbered from the table and the key, 10000 to 99999, made
// and removed again within the transaction), so that two first saves of one key at
// once wait for each other too and the second is refused with the message rather
// than meeting the first one's rows; a key just drawn from the numbering row under its
// lock is the save's own and is not claimed (KeyDrawnUnderNumberingLock). A delete is
// held in the same way: a copy
// changed or deleted by another workstation after its load deletes nothing.
//
// The version is the main row as stored where the table has update stamps (every save
// renews them, and the row tells a change made within the stamps' second too),
// otherwise the record's rows as stored, in the main table and the further tables
// named. After a save the version it stored is noted when its
// transaction commits (a version that cannot be read then fails the commit), so the
// same copy can be saved again; a save that rolls back leaves the noted version.
//
// The framework's save step (TZXBasic::SaveToDB) makes the check and the load step
// (TZXBasic::LoadFromDB) notes the version, for every record that has a guard.

#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TObject;
class TZXSQL;

namespace db {
class Database;
class Query;
}

// Rows of one table that belong to a record: the table and its key columns, each
// with the value that names the record (asked for each time, so a key set or
// numbered later counts). A value of none leaves its column out: a record whose
// scope is at times wider (every group rather than one) holds the rows of the scope
// it has then.
struct TZXGuardedRows {
    using KeyValue = std::function<const TObject*()>;
    // A record that covers a period (a month of a recipient) holds the rows whose date
    // column lies in it, first and last day included; asked for each time as the key.
    using Period = std::function<std::pair<rtl::TDateTime, rtl::TDateTime>()>;
    // A choice of rows that no key column equal to a value tells (rows reached through
    // another table, a column among several values): Add puts the record's own condition
    // on the select, Key gives the values it names as one text, part of the record's key.
    struct Condition {
        std::function<void(TZXSQL&)> Add;
        std::function<QString()> Key;
    };
    // A key column that narrows the rows only while its value is set (a record of one
    // item of a set, or of the whole set when none is named).
    static Condition KeyWhenSet(const QString& AColumn, KeyValue AValue);
    QString Table;
    std::vector<std::pair<QString, KeyValue>> Key;
    std::vector<std::pair<QString, Period>> Periods = {};
    std::vector<Condition> Conditions = {};
    // A record of the rows whose text column begins with a value (the entries of the
    // kinds under a kind prefix) holds those rows; the value is taken literally and
    // asked for each time, and a null value or none holds the rows of every value.
    std::vector<std::pair<QString, KeyValue>> Prefixes = {};
    // A record whose table is named at run time gives the name here, asked for each
    // time in place of Table.
    std::function<QString()> NamedTable = {};
};

class TZXRecordGuard {
public:
    // A record whose main row carries update stamps (更新日時, 更新者ID) that every save
    // of it renews: the main row alone tells each save.
    static std::unique_ptr<TZXRecordGuard> Stamped(TZXGuardedRows AMain);
    // A record without stamps: its version is its rows as stored, in the main table
    // and in each further table.
    static std::unique_ptr<TZXRecordGuard> Compared(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows = {});
    // The same for a record whose further tables are many and are told by key columns
    // alone (the child rows of a person): they are read in one statement, so that a
    // record loaded for each of many persons pays one statement for them, not one a
    // table. Update stamps of a main row are no version here: a stamp of whole
    // seconds stays as it was when a save in the same second changed child rows only.
    static std::unique_ptr<TZXRecordGuard> ComparedTogether(TZXGuardedRows AMain,
                                                            std::vector<TZXGuardedRows> AOtherRows);
    // A record without stamps kept in several tables told by key columns and periods
    // (a recipient's month of lines), loaded and saved once for each of many recipients:
    // its main and further rows are read in one statement (the check locks the main rows
    // by a statement before it). Such a record writes its rows straight, holding none
    // back for the commit: a save that ran no statement after its check wrote nothing,
    // and the version its check read is noted at the commit without reading it again.
    static std::unique_ptr<TZXRecordGuard> ComparedInOne(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows);

    ~TZXRecordGuard();
    TZXRecordGuard(const TZXRecordGuard&) = delete;
    TZXRecordGuard& operator=(const TZXRecordGuard&) = delete;

    // The connection the record's save runs its transaction on, where it is not the
    // host's: the guard reads, locks and notes on the save's own transaction, so what
    // it notes at the commit is what that save committed.
    void UseDatabase(db::Database& ADatabase) { FDatabase = &ADatabase; }

    // Notes the stored version; called before the record reads its rows, so that a
    // save by another workstation in between is refused rather than overwritten.
    // False (the failure shown) when it cannot be read: the load fails.
    bool Loaded();

    // What the read of a load sees, for a record that reads some of the same rows anyway:
    // called, while Loaded reads the version, with each row of the main table and of the
    // further tables, the table's name, the query standing on the row and the columns
    // [AFrom, ATo) of the query that are the table's. A record that takes rows from here
    // has them in the very state its version notes, and spares reading them twice. The
    // checks of a save and of a delete call it never.
    using RowSeen = std::function<void(const QString& ATable, const db::Query& AQuery, int AFrom, int ATo)>;
    void SetRowSeen(RowSeen ASeen) { FRowSeen = std::move(ASeen); }
    // The tables whose rows the version holds, the main table first: after Loaded
    // succeeded, a table of these without a row seen has none of the record.
    QStringList Tables() const;
    // Inside the save's transaction, before the record writes: locks the main row and
    // compares. False, with the message shown, when another workstation changed or
    // deleted the record after it was loaded, or stored one under the key of a new
    // record, and when the version cannot be read.
    bool CheckBeforeSave();
    // The same for a delete, inside its transaction before anything is deleted: false,
    // with the message shown, when the record as stored is no longer the version
    // loaded under its key (changed, deleted, or stored meanwhile where none was
    // loaded); a copy never loaded under its key deletes by its key alone.
    bool CheckBeforeDelete();

    // Whether the copy was loaded as a stored record under the key it has now: its save
    // follows that version; any other save is one of a record not stored.
    bool LoadedAsStored() const;

    // Tells the next check of a save alone that the record's key has just been drawn from
    // the numbering row (one past the largest stored) under that row's lock, which the
    // save's transaction holds until it ends. No stored record has such a key, and no
    // other save can store one under it meanwhile where every save of a record not stored
    // holds the same lock: one that numbers waits for it and then draws past this key, and
    // the record's own save under a key given takes it first (its caller's part). So the
    // check claims no key and locks no row: it reads the rows under the key (in one
    // statement where the guard reads its further tables together), to refuse, as ever, a
    // key a record is stored under and to tell the save which tables hold its rows.
    // ANoRowsStored: the read that drew the key, under the same lock, found that no table
    // of the record holds rows under it; the check then reads nothing, and tells the save
    // that no table holds its rows.
    void KeyDrawnUnderNumberingLock(bool ANoRowsStored = false)
    {
        FKeyDrawn = ANoRowsStored ? TKeyDrawn::NoRowsStored : TKeyDrawn::RowsToRead;
    }

    // Whether the check that has just let a save or a delete go on found rows of the
    // table (the main one or a further one) under the record's key, read under the
    // check's lock; none before a check, after a failed one, or for a table the guard
    // does not hold. A record's save asks right after the check, within its transaction,
    // to leave out the delete of a table that holds none of its rows.
    std::optional<bool> FoundAtCheck(const QString& ATable) const;

    // The messages of a refused save.
    static const QString ChangedMessage;
    static const QString ExistsMessage;

private:
    struct Version {
        QString Key;   // the key values the version was read for
        bool Exists = false;
        QByteArray Digest;
        bool operator==(const Version&) const = default;
    };
    struct State;

    TZXRecordGuard(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows, bool AOthersTogether = false);
    // The stored version now; none when it cannot be read (the failure is shown).
    // AFound, when given, gets the tables among the record's that hold rows of it; the
    // rows read are shown to ASeen when one is given.
    // AInOne: the main rows read with the further ones in one statement, where the guard
    // reads those together and the main rows are told by key columns and periods.
    std::optional<Version> Read(bool ALock, QStringList* AFound = nullptr, const RowSeen* ASeen = nullptr,
                                bool AInOne = false) const;
    QString KeyText() const;
    // The version of the record's key with no rows in any of its tables, as a read gives it.
    Version NoRowsVersion() const;
    // Waits for and holds, until the transaction ends, the claim of the main key for
    // a record not yet stored; false (the failure shown) when it cannot be taken.
    bool ClaimKey() const;
    // Notes, when the open transaction commits, the version it leaves stored; AChecked
    // the version the check read in it.
    void NoteAtCommit(std::optional<Version> AChecked);
    // The save's connection: the one given, else the host's.
    db::Database* Database() const;

    TZXGuardedRows FMain;
    std::vector<TZXGuardedRows> FOtherRows;
    bool FOthersTogether = false;
    bool FAllTogether = false;
    db::Database* FDatabase = nullptr;
    RowSeen FRowSeen;
    // Whether the key of the next save's check was drawn under the numbering row's lock.
    enum class TKeyDrawn { No, RowsToRead, NoRowsStored };
    TKeyDrawn FKeyDrawn = TKeyDrawn::No;
    // The tables the last check found rows in; none before a check or after a failed one.
    std::optional<QStringList> FFoundAtCheck;
    // Shared with the commit of a save, which may come after the guard is gone.
    std::shared_ptr<State> FState;
};
