#pragma once

// The recipients a creation run reads ahead for its claims, a thousand at a time, with their
// home-care plans of the service month (carecalc::RecipientMonthBatch). The rows read stay,
// up to ten thousand recipients' (then the oldest read goes first): a recipient a later
// organisation claims for again (the care-planning agency after the services it planned) is
// served from the rows read for the first, not read again. They cannot go stale: the run's
// transaction writes only the claim tables, and the rows come from the recipients' master,
// certificate and plan tables.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace carecalc {
class RecipientMonthBatch;
}

namespace db {
class Database;
}

class TRecipientReadAhead {
public:
    static constexpr int DefaultBatchSize = 1000;
    static constexpr std::size_t DefaultMaxBatches = 10;

    // For the service month of its first day, on the run's connection; a read takes at most
    // batchSize recipients (at most carecalc::RecipientMonthBatch::MaxRecipients), and the
    // rows of at most maxBatches reads are held.
    TRecipientReadAhead(db::Database& database, rtl::TDateTime monthFirst, int batchSize = DefaultBatchSize,
                        std::size_t maxBatches = DefaultMaxBatches);
    ~TRecipientReadAhead();
    TRecipientReadAhead(const TRecipientReadAhead&) = delete;
    TRecipientReadAhead& operator=(const TRecipientReadAhead&) = delete;

    // Makes sure the rows of the entry at index are held: when they are not, reads those of
    // the entries from index on that are not held yet, a thousand recipients at most. False
    // after a database error (shown by the read); nothing is held of that read then. When
    // maxBatches are held already, the oldest go first: what Holding gave before may be gone.
    bool Cover(const std::vector<TListRiyoSya>& entries, std::size_t index);
    // The rows holding the recipient (the ID as the entries give it); nullptr when none do.
    const carecalc::RecipientMonthBatch* Holding(const QString& riyosyaID) const;

private:
    struct Batch;

    db::Database& m_database;
    const rtl::TDateTime m_monthFirst;
    const int m_batchSize;
    const std::size_t m_maxBatches;
    std::vector<std::unique_ptr<Batch>> m_batches;
    // The batch of each recipient read, by the ID in key form.
    QHash<QString, const carecalc::RecipientMonthBatch*> m_holding;
};
