#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Engine.h"
#include "platform/db/sqlite/ColumnTypes.h"

#include <memory>

struct sqlite3;

namespace db::sqlite {

class SessionRegistry;

// A connection to the embedded engine: one database file per installation
// (write-ahead log, so readers never wait for the writer) or a private
// database in memory. Every schema lives in the one file: table
// "BASIC.職員マスタ" is the schema-qualified name as one identifier.
//
// Transactions take the write lock when they start (BEGIN IMMEDIATE): rows a
// transaction reads "for update" cannot change under it, and a second
// connection's transaction waits (up to the busy timeout) until the first
// ends. A statement that fails is undone alone; the transaction goes on.
class SqliteConnection final : public EngineConnection {
public:
    // Opens and prepares the connection; throws EngineError.
    explicit SqliteConnection(const ConnectionParameters& parameters);
    ~SqliteConnection() override;

    // The database file, its write-ahead log and shared-memory index, and the
    // session registry with its own; none for a database in memory.
    static QStringList databaseFiles(const QString& database);

    std::unique_ptr<EngineStatement> prepare(const QString& engineSql) override;
    // A statement of this engine steps its rows one by one anyway.
    std::unique_ptr<EngineStatement> prepareCursor(const QString& engineSql) override;
    qint64 rowsReceived() const override { return m_rowsReceived; }

    void begin() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void setSavepoint(const QByteArray& name) override;
    void rollbackToSavepoint(const QByteArray& name) override;
    void releaseSavepoint(const QByteArray& name) override;

    void setClientIdentifier(const QString& identifier) override;
    QStringList tableNames() override;

private:
    void configure(const ConnectionParameters& parameters);
    void closeConnection();

    ColumnCheckMemory m_checks;  // what the column checks SQLite calls keep; outlives the connection
    std::unique_ptr<SessionRegistry> m_sessions;  // outlives the connection, whose view reads it
    sqlite3* m_connection = nullptr;
    qint64 m_rowsReceived = 0;  // rows stepped to by this connection's statements
};

} // namespace db::sqlite
