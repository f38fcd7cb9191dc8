#pragma once

// The planner's statistics of a freshly filled server database, for the
// benchmarks that time queries right after seeding.

#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace benchsupport {

// The server plans from statistics it gathers of its own accord only some time after tables
// are filled; a benchmark run right after seeding would time a plan made without them. They
// are gathered here on a connection of the set-up's own (the dialect has no such statement).
inline void gatherServerStatistics(const db::ConnectionParameters& parameters)
{
    if (parameters.engine != db::EngineKind::PostgreSQL)
        return;
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty()) {
            keys.emplace_back(key);
            values.push_back(value.toUtf8());
        }
    };
    add("dbname", parameters.database);
    add("host", parameters.host);
    add("port", parameters.port > 0 ? QString::number(parameters.port) : QString());
    add("user", parameters.user);
    add("password", parameters.password);
    add("passfile", parameters.passwordFile);
    std::vector<const char*> keyList;
    std::vector<const char*> valueList;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyList.push_back(keys[i].constData());
        valueList.push_back(values[i].constData());
    }
    keyList.push_back(nullptr);
    valueList.push_back(nullptr);
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdbParams(keyList.data(), valueList.data(), 0),
                                                                  &PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("no connection for the statistics: ") + PQerrorMessage(connection.get()));
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), "ANALYZE"), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(std::string("the statistics were not gathered: ") + PQerrorMessage(connection.get()));
}

} // namespace benchsupport
