/*
 * Brackets a caller's work with a transaction start and a commit or rollback, and answers true
 * only when the work succeeded without a statement error.
 */
#include "modules/care/carerecords/RecordTransaction.h"

#include "framework/core/ZXSql.h"

#include "platform/db/Database.h"

bool carerecords::inOwnTransaction(const std::function<bool()>& AWork)
{
    TZXSQL& sql = ZXS();
    sql.StartTransaction();
    db::Database* database = sql.DataBase();
    bool done = false;
    try {
        done = AWork() && !sql.Error();
    } catch (...) {
        if (database != nullptr && database->inTransaction())
            database->rollback();
        throw;
    }
    // Work that already ended the transaction itself counts as failed, whatever it answered.
    if (database == nullptr || !database->inTransaction())
        return false;
    if (done)
        database->commit();
    else
        database->rollback();
    return done;
}
