#pragma once

// The findings of a benefit-management slip file import: every record of the file is split
// into its fields and checked, and each finding is kept as a log entry with its level, what
// is wrong, what to do and a copy of the record's fields, for the import screen and the log
// report. With it the small readers of one field of a split record.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One finding.
struct TCSVLog {
    quint8 Level = 0;   // 1 warning, 2 error
    QString Key;        // a key the adder may give
    QString Title;      // the short statement shown on the screen and the report
    QString Detail;     // what exactly is missing or wrong
    QString Advice;     // what the user should do
    QStringList Record; // the split fields of the record the finding is about
};

// The findings of one import, in the order they were found.
using TCSVLogList = std::vector<std::unique_ptr<TCSVLog>>;

// The readers of field `index` (0 is the first field) of a split record throw
// std::out_of_range for an index beyond the record's last field.

// The field without surrounding blanks as an integer; 0 when it is not a whole number.
int fGetCSVInt(const QStringList& record, int index);
// The field without surrounding blanks.
void pGetCSVStr(const QStringList& record, int index, QString& text);
// True when the field is blank.
bool fIsCSVNull(const QStringList& record, int index);
// The date of a yyyymmdd field (each part 0 when not a number); throws rtl::ConversionError
// when that is no date.
rtl::TDateTime fCsvFieldDate(const QStringList& record, int index);

// Adds a finding about the record to the import's list and the line "[" level name "] "
// title to its result lines.
void AddCsvLog(TCSVLogList& logs, QStringList& resultLines, quint8 level, const QString& key, const QString& title,
               const QString& detail, const QString& advice, const QStringList& record);

// "警告" for level 1, "エラー" for level 2, empty for any other level.
void fLogKindName(const TCSVLog& log, QString& name);
// How many findings have the level.
int fLogKindCount(const TCSVLogList& logs, int level);
