#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db::testing {

// One case of the conformance corpus: a statement in the system's dialect
// and what every engine must answer to it.
struct ConformanceCase {
    struct Parameter {
        QString name;
        QString type;  // text, int, float, date or null
        QString value;
    };
    enum class Expectation { Rows, UnorderedRows, Error, RowsAffected };

    QString file;  // the case file's base name
    int line = 0;  // the line of "=== name"
    QString name;
    QString sql;
    QStringList setup;  // statements run first
    QString check;      // a query run after the statement, whose rows are expected
    std::vector<Parameter> parameters;
    Expectation expectation = Expectation::Rows;
    QStringList header;               // column names, a ":date" suffix kept
    std::vector<QStringList> rows;    // values as written; "<null>" for null
    int errorCode = 0;
    qint64 rowsAffected = 0;
    QString problem;  // what is wrong with the case as written, if anything
};

// Reads the cases of one case file.
std::vector<ConformanceCase> parseConformanceCases(const QString& text, const QString& file);

// Splits a line of the expected rows at " | ".
QStringList splitConformanceRow(const QString& line);

} // namespace db::testing
