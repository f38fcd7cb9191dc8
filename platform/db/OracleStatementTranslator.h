#pragma once

#include "platform/db/StatementTranslator.h"
#include "platform/db/oracle/Translator.h"

namespace db {

// The dialect translator for one engine, reporting what it cannot translate
// as an engine error ORA-00900 with the translator's message.
class OracleStatementTranslator final : public StatementTranslator {
public:
    explicit OracleStatementTranslator(oracle::TargetEngine engine);

    oracle::Translation translate(const QString& sql) const override;
    std::vector<bool> dateColumns(const oracle::Translation& translation, int columnCount) const override;

private:
    oracle::Translator m_translator;
};

} // namespace db
