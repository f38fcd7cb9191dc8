/*
 * Keeps one batch per table, looked up by name, and on writing inserts the batches one after
 * another until one fails.
 */
#include "plans/schedules/PendingRows.h"

#include "plans/schedules/ScheduleStatements.h"

#include <algorithm>
#include <stdexcept>

namespace schedules {

db::RowBatch& PendingRows::table(const QString& Table, const QStringList& Columns)
{
    for (const auto& batch : FTables) {
        if (batch->table() != Table)
            continue;
        if (batch->columns() != Columns)
            throw std::logic_error("the rows of one table are written with one list of columns");
        return *batch;
    }
    // Each batch is allocated separately, so references returned earlier stay valid when the
    // vector grows.
    FTables.push_back(std::make_unique<db::RowBatch>(Table, Columns));
    return *FTables.back();
}

bool PendingRows::isEmpty() const
{
    // A table that was named but given no rows still counts as empty.
    return std::all_of(FTables.begin(), FTables.end(), [](const auto& batch) { return batch->isEmpty(); });
}

bool PendingRows::write(db::Query& Query)
{
    // Moved to a local first, so an early return also drops the batches not yet written.
    const auto tables = std::move(FTables);
    FTables.clear();
    for (const auto& batch : tables) {
        const bool written = batch->insert(Query, [&](db::Query& Statement) {
            return guarded(kWriteFailed, batch->table(), [&] { Statement.execute(); });
        });
        // Tables inserted before the refused one are not undone here.
        if (!written)
            return false;
    }
    return true;
}

} // namespace schedules
