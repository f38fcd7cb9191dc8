#pragma once

// The database helpers of the routine object for plain queries, and the texts of
// database errors that they share with the statement builder (ZXSql.h).
//
// A failure of the engine is caught at the call and turned into a text of the
// engine's messages (one per line); the guarded calls show it to the user as
//
//   データベースエラーです。
//
//   「ORA-00942: ...
//
//
//   SQLの内容：
//   delete from ...」
//
// (the SQL part only for executed statements). Error 955 (the object exists
// already) of an executed statement counts as success.

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Dataset;
class EngineError;
class Query;
} // namespace db

namespace zx {

// --- Texts -----------------------------------------------------------------------------

// Every entry's message, trimmed and followed by CR LF.
QString EngineMessages(const db::EngineError& AError);
// The error text followed by three line breaks, "SQLの内容：", a line break, the SQL
// text and a line break.
QString AppendSQLText(const QString& AErrorMsg, const QString& ASQL);
// "データベースエラーです。", two line breaks, "「", the trimmed error text and "」".
QString DatabaseErrorText(const QString& AErrorText);

// --- Guarded calls without display --------------------------------------------------------

// Opens the query or table; false with the error text on a database failure. Other
// exceptions reach the caller.
bool OpenDataSetCapturing(db::Dataset& ADataSet, QString& AErrorMsg);
// Executes the query: ASQL receives its lines (each followed by CR LF, then trimmed),
// AErrorMsg the trimmed messages of an engine failure. Error 955 counts as success.
// Failures of the access layer that are no engine errors reach the caller.
bool ExecQueryCapturing(db::Query& AQuery, QString& ASQL, QString& AErrorMsg);

// --- The routine object's database helpers ----------------------------------------------
//
// They report a failure through the utility library's message "M1012" with the
// composed error text and the routine object's caption, and answer false.

bool DBOpenSQL(db::Dataset& DataSet);
bool DBExecSQL(db::Query& DataSet);
// Shows nothing.
bool DBExecSQL2(db::Query& DataSet, QString& ASQL, QString& AErrorMsg);

// Closes the query, sets its text to "delete from " + ATable + " where " + ACondition,
// lets ABind give the condition's parameters their values, runs it with DBExecSQL and
// closes it. Table and condition are SQL written by the calling program; values belong
// in parameters.
bool DBDeleteSQL(db::Query& Query, const QString& ATable, const QString& ACondition,
                 const std::function<void(db::Query&)>& ABind = {});
// The number of rows of the open query, counted by walking them; the query is back on
// its first row afterwards.
int DBGetRecordCount(db::Query& DataSet);
// The declared length of a column from the server's column catalogue; 0 when the
// catalogue cannot be read (after the message).
int DBGetFieldLength(db::Query& Query, const QString& AOwner, const QString& ATableName,
                     const QString& AFieldName);
// True when a row of ATable has AValue (bound as text) in column AField; false also
// when the count cannot be read.
bool DBExistValue(db::Query& Query, const QString& ATable, const QString& AField, const QString& AValue);
// The same with a failed read told apart: nothing after it (its message shown through
// DBOpenSQL), for a check that must not pass on a table it could not read.
std::optional<bool> DBValueExists(db::Query& Query, const QString& ATable, const QString& AField,
                                  const QString& AValue);
// True when a row of ATable meets ACondition. Database failures reach the caller.
bool DBExistRecord(db::Query& Query, const QString& ATable, const QString& ACondition);

} // namespace zx
