/*
 * Binds a dataset to at most one database, attaching it on binding and detaching it on rebinding
 * or destruction.
 */
#include "platform/db/Dataset.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

namespace db {

Dataset::Dataset(Database* database) : m_database(database)
{
    if (m_database)
        m_database->attach(*this);
}

Dataset::~Dataset()
{
    if (m_database)
        m_database->detach(*this);
}

void Dataset::setDatabase(Database* database)
{
    // Runs while the old database is still bound, so close() can still reach it.
    close();
    if (m_database)
        m_database->detach(*this);
    m_database = database;
    if (m_database)
        m_database->attach(*this);
    databaseChanged();
}

Database& Dataset::requireDatabase() const
{
    if (!m_database)
        throw DatabaseError(QStringLiteral("The dataset has no database."));
    return *m_database;
}

void Dataset::forgetDatabase()
{
    close();
    // Cleared without detach(), so the destructor will not call into a database that has gone.
    m_database = nullptr;
    databaseChanged();
}

} // namespace db
