#pragma once

// Statement helpers the schedule objects share: every statement runs on the unit's shared
// query inside the caller's transaction; a database error is shown once (message code, "ORA-"
// and the native code, the table) and the step reports false.

#include <QString>

#include <QStringList>

#include "platform/db/Query.h"

#include <functional>
#include <vector>

class TZXDate;
class TZXFloat;
class TZXNumber;
class TZXTime;
class TZXTimeRange;

namespace db {
class Query;
}

namespace schedules {

// Message codes of a failed read, write and delete.
inline const QString kReadFailed = QStringLiteral("M3006");
inline const QString kWriteFailed = QStringLiteral("M3008");
inline const QString kDeleteFailed = QStringLiteral("M3014");

// Runs the step; an engine error is shown with the code and the table and gives false.
bool guarded(const QString& Code, const QString& Table, const std::function<void()>& Step);

// A time column read as hhmm into the time (left as it is for null).
void readTime(const db::Query& Query, const QString& Column, TZXTime& Time);
// The from and to columns into the range, each only when not null.
void readRange(const db::Query& Query, const QString& FromColumn, const QString& ToColumn, TZXTimeRange& Range);
// Binds the range's from and to times as integers hhmm: both null when the range is empty,
// else each time's digits (0 when none).
void bindRange(db::Query& Query, const QString& FromName, const QString& ToName, const TZXTimeRange& Range);
// Values bound as null when they are null.
void bindNumber(db::Query& Query, const QString& Name, const TZXNumber* Number);
void bindFloat(db::Query& Query, const QString& Name, const TZXFloat* Value);
void bindDate(db::Query& Query, const QString& Name, const TZXDate* Date);
// Columns of the current row read into values; a null column clears the value.
void readNumber(const db::Query& Query, const QString& Column, TZXNumber* Number);
void readFloat(const db::Query& Query, const QString& Column, TZXFloat* Value);
void readDate(const db::Query& Query, const QString& Column, TZXDate* Date);
// A column as text, and a number column as its decimal text; empty for null.
QString textOf(const db::Query& Query, const QString& Column);
QString numberText(const db::Query& Query, const QString& Column);
// An integer column; the value given for null.
int integerOf(const db::Query& Query, const QString& Column, int NullValue);

// A text read as a number; the fallback when it is none.
int textNumber(const QString& Text, int Fallback);

// A statement put together in parts: its lines, and the bindings of its parameters, which
// are applied once the whole text is on the query.
class StatementText {
public:
    using Binding = std::function<void(db::Query&)>;

    void add(const QString& Line) { FLines.append(Line); }
    void bind(Binding Bind) { FBindings.push_back(std::move(Bind)); }
    // Closes the query, gives it the text and binds the parameters.
    void applyTo(db::Query& Query) const;

private:
    QStringList FLines;
    std::vector<Binding> FBindings;
};

// The office and the resource as conditions on the organisations' table of alias C,
// bound; a null one adds none.
void addOfficeAndResource(StatementText& Statement, const TZXNumber& Office, const TZXNumber& Sigen);

} // namespace schedules
