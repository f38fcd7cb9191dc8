#pragma once

#include "platform/db/StatementTranslator.h"

namespace db::testing {

// A translator for tests of the data-access layer itself: the SQL is the
// engine's own; only the parameters (:name, :"name") become positional
// placeholders, as the dialect translator makes them.
class PlainSqlTranslator final : public StatementTranslator {
public:
    oracle::Translation translate(const QString& sql) const override;
    std::vector<bool> dateColumns(const oracle::Translation& translation, int columnCount) const override;
};

} // namespace db::testing
