#pragma once

// Inserts of one write transaction held back and written together: a unit of work that inserts
// the rows of many items one item at a time (a month's claims of thousands of recipients) has
// them written as a few multi-row statements per table (RowBatch) instead of one statement per
// insert, so a server sees a round trip for dozens of rows.
//
// Nothing held is ever out of sight: the database writes every held row before it runs any
// other statement (a read sees what was held; an update or delete finds it), before it sets a
// savepoint and before it commits. A rollback forgets the held rows with the transaction, and a
// savepoint rolled back forgets those held since it was set.
//
// A held insert the engine refuses is reported by the statement that made the rows be written
// (the refused insert's error, its text included). The rows it should have stored are then
// missing from the middle of the transaction, so every later statement of the transaction and
// its commit fail with the same error until the transaction (or a savepoint set before the rows
// were held) is rolled back: a caller that answers a failed read with a safe value and goes on
// cannot commit a transaction with rows missing.
//
// Rows of one table are written in the order held; the tables are written in the order of their
// first held row since the last write.
//
// On an engine that sends statements together (a server) the inserts go in one round trip with
// the statement that made them be written (a table's further statements' worth of rows too: the
// engine prepares their text once for them all); that statement runs only when they all were
// stored, and is counted as a statement only then. The statements counted, and what each sees, are
// the same as if each insert had run alone before it.

#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;

class WriteBehind {
public:
    // At most this many rows are held: holding one more writes them all first.
    static constexpr int MaxHeldRows = 100 * RowBatch::RowsPerStatement;

    // Holds the inserts given to it in the database's open write transaction, until that
    // transaction ends; it must not outlive the database. Throws DatabaseError outside a write
    // transaction or when the database already has a write-behind.
    explicit WriteBehind(Database& database);
    // Rows still held in the open transaction are written (as the next statement would); if
    // that fails the transaction is rolled back, so that it cannot be committed without them.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // The write-behind holding the inserts of the database's open transaction; nullptr when
    // there is none (or its transaction has ended): insert at once then.
    static WriteBehind* of(Database& database);

    // Holds a row of the table: one value per column, in the columns' order. Throws
    // std::invalid_argument without columns or for another number of values, and the refused
    // insert's error (see above) when the held rows are written first.
    void hold(const QString& table, const QStringList& columns, std::vector<Value> values);
    int heldRows() const { return m_heldRows; }
    // Lets `edit` change the values of the table's rows still held (columns and values as
    // held). What it changes is written as if it had been held so: no statement has seen
    // the rows yet.
    using RowEdit = std::function<void(const QStringList& columns, std::vector<Value>& values)>;
    void editHeld(const QString& table, const RowEdit& edit);

    // Writes the held rows now. Throws the engine's error of a refused insert (and that error
    // again until the transaction is rolled back, see above).
    void write();

private:
    friend class Database;
    friend class Savepoint;

    // Whether it belongs to the database's open transaction.
    bool current() const;
    // Readies the held rows' inserts (admitted and bound by the database, not run) to go to the
    // engine with the statement that makes them be written; the rows are no longer held.
    // Throws the refused insert's error (one refused before it reached the engine after the
    // inserts readied before it have run).
    void ready();
    // A readied insert was refused: every later statement fails with its error.
    void refuse(std::exception_ptr error);
    std::vector<std::unique_ptr<RowBatch>> takeBatches();
    // The transaction was rolled back (to a savepoint set after the last write, or whole):
    // the held rows and a refused insert's error go with it.
    void forget();

    Database& m_database;
    const qint64 m_transaction;  // the database's transaction it holds the inserts of
    Query m_query;               // runs the held rows' statements
    // The rows held: a batch per table and columns; a table's rows of other columns after its
    // latest batch start a new one.
    std::vector<std::unique_ptr<RowBatch>> m_batches;
    QHash<QString, std::size_t> m_latestBatch;  // by table: its latest batch in m_batches
    int m_heldRows = 0;
    bool m_writing = false;
    std::exception_ptr m_refused;  // the error of a held insert the engine refused
};

} // namespace db
