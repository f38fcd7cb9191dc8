#pragma once

// The plans' batches of rows: each statement runs as the plans run theirs, a refused one
// shown with the database message and its text (see db::RowBatch).

#include "platform/db/RowBatch.h"

namespace monthlyplans {

class RowBatch : public db::RowBatch
{
public:
    using db::RowBatch::RowBatch;

    // Inserts the rows in the order added; no rows run no statement. False at the first
    // refused statement, after the database message.
    bool insert(db::Query &Query) const;
};

} // namespace monthlyplans
