#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Writes rows as comma-separated values: a field holding a comma, a double
// quote or a line break is quoted, its quotes doubled.
class CsvWriter {
public:
    explicit CsvWriter(QTextStream& out) : m_out(out) {}

    void writeRow(const QStringList& fields);

    static QString field(const QString& text);

private:
    QTextStream& m_out;
};
