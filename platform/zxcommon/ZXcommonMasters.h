#pragma once

// The utility library's check before a provider master row is deleted: whether any
// record outside the master's own rows still names it.

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace zxcommon {

// Whether the row of the master ("事業者マスタ", "事業所マスタ" or "サービス機関")
// with the code (the first key text, decimal) may be deleted: true when no record
// names it; false when one does, when the code is no number, for another master,
// or when a table cannot be read.
//   事業者マスタ  the offices of the business
//   事業所マスタ  plans, planned units and aggregated claims of the office
//   サービス機関  usage histories, plans, staff in charge, standard providers,
//                 stays away and care-planning fees of the organisation
bool fMastDeleteCheck(const QString& master, const QStringList& keys, db::Query& query);

} // namespace zxcommon
