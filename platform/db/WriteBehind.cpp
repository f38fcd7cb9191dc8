/*
 * Collects inserted rows in batches and writes them when asked, when too many are held or when the
 * object is destroyed. Rows go into the latest batch of their table, and writing takes all batches
 * out at once, then either runs their inserts one after another or readies them to be sent
 * together. An error on the way is kept and thrown again by each later write until the held state
 * is forgotten. The object registers itself with the database and acts only for the transaction it
 * was created in.
 */
#include "platform/db/WriteBehind.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <stdexcept>

namespace db {

namespace {

// Runs each batch's inserts on the query (or readies them, while the database readies held rows).
void insertAll(const std::vector<std::unique_ptr<RowBatch>>& batches, Query& query)
{
    for (const std::unique_ptr<RowBatch>& batch : batches)
        std::move(*batch).insert(query, [](Query& statement) {
            statement.execute();
            return true;
        });
}

} // namespace

WriteBehind::WriteBehind(Database& database)
    : m_database(database), m_transaction(database.m_transactionNumber), m_query(database)
{
    if (!database.m_inTransaction || database.m_readOnly)
        throw DatabaseError(QStringLiteral("Inserts are held back only in a write transaction on database %1.")
                                .arg(database.m_name));
    if (database.m_writeBehind != nullptr)
        throw DatabaseError(QStringLiteral("Database %1 already holds its inserts back.").arg(database.m_name));
    // Registered after both checks, so a constructor that throws leaves the database as it was.
    database.m_writeBehind = this;
}

WriteBehind::~WriteBehind()
{
    if (current()) {
        try {
            // This also throws when an insert was refused earlier, even with nothing held now, so
            // that case is rolled back too. No exception may leave the destructor, as that would
            // end the program.
            write();
        } catch (...) {
            // Without the rows it held the transaction must not be committed.
            try {
                m_database.rollback();
            } catch (const EngineError&) {
                // An engine that cannot roll back has lost the transaction anyway.
            }
        }
    }
    // Cleared last, so that the write and the rollback above run with the object still registered.
    m_database.m_writeBehind = nullptr;
}

WriteBehind* WriteBehind::of(Database& database)
{
    WriteBehind* writeBehind = database.m_writeBehind;
    return writeBehind != nullptr && writeBehind->current() ? writeBehind : nullptr;
}

bool WriteBehind::current() const
{
    // The number tells its own transaction from a later one: created in transaction 7, it is no
    // longer current while 8 is open.
    return m_database.m_inTransaction && !m_database.m_readOnly && m_database.m_transactionNumber == m_transaction;
}

void WriteBehind::hold(const QString& table, const QStringList& columns, std::vector<Value> values)
{
    if (values.size() != std::size_t(columns.size()))
        throw std::invalid_argument("a held row has one value per column");
    // Tested before the row is added, so the count never passes the limit; after the write it
    // starts again from 0.
    if (m_heldRows >= MaxHeldRows)
        write();
    const auto latest = m_latestBatch.constFind(table);
    RowBatch* batch = latest == m_latestBatch.constEnd() ? nullptr : m_batches[*latest].get();
    // Only the table's latest batch is considered, to keep its rows in order: rows with columns A,
    // then B, then A again make three batches, not two.
    if (batch == nullptr || batch->columns() != columns) {
        m_batches.push_back(std::make_unique<RowBatch>(table, columns));
        m_latestBatch.insert(table, m_batches.size() - 1);
        batch = m_batches.back().get();
    }
    batch->addValues(std::move(values));
    ++m_heldRows;
}

void WriteBehind::editHeld(const QString& table, const RowEdit& edit)
{
    // A table's held rows may be spread over several batches with different columns, so every
    // batch is looked at.
    for (const std::unique_ptr<RowBatch>& batch : m_batches) {
        if (batch->table() == table)
            batch->editValues([&](std::vector<Value>& values) { edit(batch->columns(), values); });
    }
}

void WriteBehind::write()
{
    // The held rows' own statements pass through here too.
    if (m_writing)
        return;
    // Comes before the test for empty batches: the error must be reported even when no row is held
    // any more.
    if (m_refused)
        std::rethrow_exception(m_refused);
    if (m_batches.empty())
        return;
    if (m_database.connection().sendsTogether()) {
        // One round trip for the inserts of every table.
        ready();
        m_database.runReadyStatements(nullptr);
        return;
    }
    // The rows stop being held before they are run; after a failure they are not tried again, and
    // the kept error stands for them.
    std::vector<std::unique_ptr<RowBatch>> batches = takeBatches();
    m_writing = true;
    try {
        insertAll(batches, m_query);
    } catch (...) {
        m_writing = false;
        m_query.close();
        m_refused = std::current_exception();
        throw;
    }
    m_writing = false;
}

void WriteBehind::ready()
{
    if (m_refused)
        std::rethrow_exception(m_refused);
    std::vector<std::unique_ptr<RowBatch>> batches = takeBatches();
    m_writing = true;
    // Set only around the readying and cleared on both ways out, since the same query calls would
    // otherwise be run at once.
    m_database.m_readyingHeldRows = true;
    try {
        insertAll(batches, m_query);
    } catch (...) {
        // Refused before it reached the engine (a statement hook, a failed transaction): the
        // inserts readied before it run first, as they would have.
        const std::exception_ptr refused = std::current_exception();
        m_writing = false;
        m_database.m_readyingHeldRows = false;
        m_query.close();
        m_database.runReadyStatements(nullptr);
        m_refused = refused;
        throw;
    }
    m_writing = false;
    m_database.m_readyingHeldRows = false;
}

void WriteBehind::refuse(std::exception_ptr error)
{
    m_query.close();
    m_refused = std::move(error);
}

std::vector<std::unique_ptr<RowBatch>> WriteBehind::takeBatches()
{
    std::vector<std::unique_ptr<RowBatch>> batches = std::move(m_batches);
    // A moved-from vector has no promised content, so it is emptied explicitly. The map holds
    // positions in this vector and has to be cleared with it.
    m_batches.clear();
    m_latestBatch.clear();
    m_heldRows = 0;
    return batches;
}

void WriteBehind::forget()
{
    m_batches.clear();
    m_latestBatch.clear();
    m_heldRows = 0;
    // With the error gone, rows can be held and written again.
    m_refused = nullptr;
}

} // namespace db
