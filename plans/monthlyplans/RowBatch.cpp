/*
 * Hands zx::DBExecSQL to the base batch as the way each insert statement is run.
 */
#include "plans/monthlyplans/RowBatch.h"

#include "framework/core/ZXSqlRoutines.h"

namespace monthlyplans {

bool RowBatch::insert(db::Query &Query) const
{
    return db::RowBatch::insert(Query, [](db::Query &Statement) { return zx::DBExecSQL(Statement); });
}

} // namespace monthlyplans
