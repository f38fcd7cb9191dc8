#pragma once

// A transaction on the host database for as long as it lives: rolled back unless
// committed. Without a host database it does nothing and Finish answers its argument.

#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"

namespace nursingclaims {

class HostTransaction {
public:
    HostTransaction() : FDatabase(gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr)
    {
        if (FDatabase != nullptr)
            FDatabase->startTransaction();
    }
    ~HostTransaction()
    {
        if (FDatabase != nullptr && FDatabase->inTransaction())
            FDatabase->rollback();
    }
    // Commits when ACommit, else rolls back; answers ACommit.
    bool Finish(bool ACommit)
    {
        if (FDatabase == nullptr || !FDatabase->inTransaction())
            return ACommit;
        if (ACommit)
            FDatabase->commit();
        else
            FDatabase->rollback();
        return ACommit;
    }
    HostTransaction(const HostTransaction&) = delete;
    HostTransaction& operator=(const HostTransaction&) = delete;

private:
    db::Database* FDatabase;
};

} // namespace nursingclaims
