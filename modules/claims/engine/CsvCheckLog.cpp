/*
 * Reads single fields of an already split CSV record and collects the findings made about such
 * records. The readers all go through one bounds check, so a record that is too short raises
 * std::out_of_range instead of passing for an empty field. Adding a finding extends the structured
 * list and the text lines in the same call, which keeps the two in the same order.
 */
#include "modules/claims/engine/CsvCheckLog.h"

#include "platform/rtl/ConversionError.h"

#include <QDate>

#include <algorithm>
#include <stdexcept>

namespace {

const QString& fieldOf(const QStringList& record, int index)
{
    if (index < 0 || index >= record.size())
        throw std::out_of_range("CSV record: field " + std::to_string(index) + " of "
                                + std::to_string(record.size()));
    return record[index];
}

int numberOr0(QStringView text)
{
    // toInt leaves ok false for empty text, letters or a value beyond the int range. All of these
    // become 0, so a caller cannot tell them from a real 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

int fGetCSVInt(const QStringList& record, int index)
{
    return numberOr0(fieldOf(record, index).trimmed());
}

void pGetCSVStr(const QStringList& record, int index, QString& text)
{
    text = fieldOf(record, index).trimmed();
}

bool fIsCSVNull(const QStringList& record, int index)
{
    return fieldOf(record, index).trimmed().isEmpty();
}

rtl::TDateTime fCsvFieldDate(const QStringList& record, int index)
{
    const QString& field = fieldOf(record, index);
    const int year = numberOr0(QStringView(field).mid(0, 4));
    const int month = numberOr0(QStringView(field).mid(4, 2));
    const int day = numberOr0(QStringView(field).mid(6, 2));
    // "20240230" splits into 2024, 2 and 30 and throws, and so does a blank field, which gives 0,
    // 0 and 0. The year test adds the negative years, which QDate accepts. The field is not
    // trimmed, so a leading blank shifts every part.
    if (!QDate(year, month, day).isValid() || year < 1)
        throw rtl::ConversionError(QStringLiteral("'%1' is not a valid date").arg(field));
    return rtl::encodeDate(year, month, day);
}

void AddCsvLog(TCSVLogList& logs, QStringList& resultLines, quint8 level, const QString& key, const QString& title,
               const QString& detail, const QString& advice, const QStringList& record)
{
    auto log = std::make_unique<TCSVLog>();
    log->Level = level;
    log->Key = key;
    log->Title = title;
    log->Detail = detail;
    log->Advice = advice;
    log->Record = record;
    QString levelName;
    fLogKindName(*log, levelName);
    resultLines.append(u'[' + levelName + QStringLiteral("] ") + title);
    logs.push_back(std::move(log));
}

void fLogKindName(const TCSVLog& log, QString& name)
{
    switch (log.Level) {
    case 1:
        name = QStringLiteral("警告");
        break;
    case 2:
        name = QStringLiteral("エラー");
        break;
    default:
        name.clear();
        break;
    }
}

int fLogKindCount(const TCSVLogList& logs, int level)
{
    return static_cast<int>(std::count_if(logs.begin(), logs.end(),
                                          [level](const std::unique_ptr<TCSVLog>& log) { return log->Level == level; }));
}
