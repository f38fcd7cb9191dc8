#pragma once

#include <QString>

namespace db {

class Database;

// What queries and tables share: the database they run on. A dataset is
// closed when its database closes, and forgets a database that is destroyed
// before it.
class Dataset {
public:
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;
    virtual ~Dataset();

    Database* database() const { return m_database; }
    // Closes the dataset and binds it to another database (or none).
    void setDatabase(Database* database);

    virtual void close() = 0;

protected:
    explicit Dataset(Database* database);
    // The database; throws DatabaseError when there is none.
    Database& requireDatabase() const;
    // Called after the dataset was bound to another database or forgot its own.
    virtual void databaseChanged() {}

private:
    friend class Database;
    void forgetDatabase();

    Database* m_database = nullptr;
};

} // namespace db
