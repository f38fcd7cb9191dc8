#pragma once

#include "platform/db/oracle/Translator.h"

#include <QString>

#include <vector>

namespace db {

// Turns SQL as the system writes it into SQL for one engine. The database
// calls it once per distinct statement text and keeps the result.
class StatementTranslator {
public:
    virtual ~StatementTranslator() = default;

    // Throws EngineError (ORA-00900) when the statement cannot be translated.
    virtual oracle::Translation translate(const QString& sql) const = 0;

    // Per result column of a statement that gave `columnCount` columns: true
    // where the translation knows the column to hold dates.
    virtual std::vector<bool> dateColumns(const oracle::Translation& translation, int columnCount) const = 0;
};

} // namespace db
