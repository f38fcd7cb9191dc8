#pragma once

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"

#include <QString>

#include <memory>

namespace db::testing {

// A database for a test, translating the system's dialect as every program does.
std::unique_ptr<Database> makeDatabase(const ConnectionParameters& parameters,
                                       const QString& name = QStringLiteral("TESSIVANE"));
std::unique_ptr<Database> makeMemoryDatabase();

// Runs statements (each one whole statement) on the database.
void runStatements(Database& database, std::initializer_list<const char*> statements);

} // namespace db::testing
