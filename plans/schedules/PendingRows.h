#pragma once

// The rows of a save gathered per table and written together: a table's rows go in
// statements of up to db::RowBatch::RowsPerStatement rows, the tables in the order they were
// first given rows. A row's binder reads its values when the rows are written: what it refers
// to must live until then.

#include "platform/db/RowBatch.h"

#include <memory>
#include <vector>

namespace schedules {

class PendingRows {
public:
    // The batch of the table; the first call names its columns, a later call with other
    // columns throws std::logic_error.
    db::RowBatch& table(const QString& Table, const QStringList& Columns);
    bool isEmpty() const;

    // Writes every row gathered and forgets them; nothing gathered runs nothing. A refused
    // statement is shown (write failed, with its table) and gives false; the rows are
    // forgotten then too.
    bool write(db::Query& Query);

private:
    std::vector<std::unique_ptr<db::RowBatch>> FTables;
};

} // namespace schedules
