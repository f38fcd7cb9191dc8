#include "RecipientReadAhead.h"

#include "calc/RecipientLoader.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

// A run reads as many recipients at once as a batch takes.
static_assert(TRecipientReadAhead::DefaultBatchSize == carecalc::RecipientMonthBatch::MaxRecipients);

// Each batch reads on a query of its own, which it keeps while the run lasts.
struct TRecipientReadAhead::Batch {
    Batch(db::Database& database, rtl::TDateTime monthFirst) : Query(database), Rows(Query, monthFirst, 0)
    {
        // The statements and slips load the recipients' plans of the month: read with them.
        Rows.readPlansToo();
    }

    db::Query Query;
    carecalc::RecipientMonthBatch Rows;
};

TRecipientReadAhead::TRecipientReadAhead(db::Database& database, rtl::TDateTime monthFirst, int batchSize,
                                         std::size_t maxBatches)
    : m_database(database), m_monthFirst(monthFirst),
      m_batchSize(std::clamp(batchSize, 1, carecalc::RecipientMonthBatch::MaxRecipients)),
      m_maxBatches(std::max<std::size_t>(maxBatches, 1))
{
}

TRecipientReadAhead::~TRecipientReadAhead() = default;

bool TRecipientReadAhead::Cover(const std::vector<TListRiyoSya>& entries, std::size_t index)
{
    if (index >= entries.size() || Holding(entries[index].RiyosyaID) != nullptr)
        return true;
    QStringList ids;
    QSet<QString> taken;
    for (std::size_t next = index; next < entries.size(); ++next) {
        const QString key = zxcommon::fChrKeyGet(entries[next].RiyosyaID, 15);
        if (m_holding.contains(key) || taken.contains(key))
            continue;
        if (ids.size() == m_batchSize)
            break;
        taken.insert(key);
        ids << key;
    }
    if (m_batches.size() >= m_maxBatches) {
        // The oldest rows go: a recipient of theirs is read again when claimed again.
        const carecalc::RecipientMonthBatch* oldest = &m_batches.front()->Rows;
        m_holding.removeIf([oldest](const auto& held) { return held.value() == oldest; });
        m_batches.erase(m_batches.begin());
    }
    auto batch = std::make_unique<Batch>(m_database, m_monthFirst);
    if (!batch->Rows.read(ids))
        return false;
    for (const QString& key : ids)
        m_holding.insert(key, &batch->Rows);
    m_batches.push_back(std::move(batch));
    return true;
}

const carecalc::RecipientMonthBatch* TRecipientReadAhead::Holding(const QString& riyosyaID) const
{
    return m_holding.value(zxcommon::fChrKeyGet(riyosyaID, 15), nullptr);
}
