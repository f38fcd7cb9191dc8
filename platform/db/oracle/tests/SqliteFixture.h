#pragma once

#include "platform/db/oracle/Translator.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

struct sqlite3;

namespace db::oracle::testing {

using Parameters = std::vector<std::pair<QString, QVariant>>;

// An in-memory SQLite database with the Oracle functions registered, on which
// statements written in Oracle's dialect are translated and run.
class OracleOnSqlite {
public:
    OracleOnSqlite();
    ~OracleOnSqlite();
    OracleOnSqlite(const OracleOnSqlite&) = delete;
    OracleOnSqlite& operator=(const OracleOnSqlite&) = delete;

    struct Result {
        QStringList columns;
        std::vector<QStringList> rows; // values as text: "<null>", numbers, dates yyyy/mm/dd [hh:nn:ss]
    };

    // Translates and runs a statement; throws std::runtime_error with SQLite's
    // message and the translated text when SQLite refuses it.
    Result run(const QString& oracleSql, const Parameters& parameters = {});

    // Runs statements each ended by a line holding only "/".
    void runScript(const QString& script);

    // The error SQLite reports for the translated statement, empty when it runs.
    QString errorOf(const QString& oracleSql, const Parameters& parameters = {});

    // Rows the last statement changed.
    int changes() const;

    sqlite3* handle() const { return m_db; }
    const Translator& translator() const { return m_translator; }

private:
    sqlite3* m_db = nullptr;
    Translator m_translator{TargetEngine::SQLite};
};

// A result as text: the column names joined by " | ", then one line per row.
QString asTable(const OracleOnSqlite::Result& result);

// A date-time value for a parameter: QDateTime binds as a TDateTime.
QVariant dateValue(const QString& text);

} // namespace db::oracle::testing
