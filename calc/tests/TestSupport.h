#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace calctest {

// The source tree (for the sample master files and the schema).
QString sourceTree();

// A recipient's ID as the database stores it: padded to 15 characters with '*'.
QString stored(const char* recipient);

// Creates the demonstration database (schema/ with its seeds) in the file
// through the installation's own tool. Empty on success, else what went wrong.
QString createDemonstrationDatabase(const QString& file);

// The demonstration database on one engine: a file in a temporary folder, or a
// database of its own on the test server (see platform/testing/EngineDatabases.h),
// removed with this object. Each is a copy of one made through the installation's
// tool once per build folder (or server) and schema, which every test process shares.
// The tests of the months of 2024 count the rows they store in whole tables: unless asked
// for, the copy goes without the performed lines of the demonstration month (November 2026),
// the home care's and the visiting nursing's.
class DemonstrationDatabase {
public:
    enum class Month { Without, WithDemonstrationMonth };
    explicit DemonstrationDatabase(db::EngineKind engine, Month month = Month::Without);
    ~DemonstrationDatabase();
    DemonstrationDatabase(const DemonstrationDatabase&) = delete;
    DemonstrationDatabase& operator=(const DemonstrationDatabase&) = delete;

    // Why the engine is not available here (the tests skip); empty when it is.
    const QString& unavailableReason() const { return m_unavailableReason; }
    // What went wrong making the database; empty when it was made.
    const QString& creationError() const { return m_creationError; }
    // The open database; only when it was made.
    db::Database& database() { return *m_database; }
    // Where it is, for another connection of its own (a second workstation).
    const db::ConnectionParameters& parameters() const { return m_parameters; }

private:
    QTemporaryDir m_folder;
    db::ConnectionParameters m_parameters;
    bool m_onServer = false;
    QString m_unavailableReason;
    QString m_creationError;
    std::unique_ptr<db::Database> m_database;
};

// The module file (its name, as the program registry gives it) that the administrator's
// demonstration menu starts for its item of that name; empty when the menu has none.
QString demonstrationMenuModule(db::Database& database, const QString& item);

} // namespace calctest
