/*
 * Runs plain queries and turns database failures into a false result plus an error text for the
 * user. The work is layered: OpenDataSetCapturing and ExecQueryCapturing catch the failure and
 * hand back its text, and DBOpenSQL and DBExecSQL put the message box on top. The delete,
 * catalogue and existence helpers build their SQL on a query lent by the caller, closing it before
 * the text is set and again once the result is known. DBExistRecord opens without that guard, so
 * its failures travel to the caller as exceptions.
 */
#include "framework/core/ZXSqlRoutines.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/zxcommon/ZXcommon.h"

namespace zx {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// Frames the text with DatabaseErrorText itself, so callers pass the bare message; framing it
// beforehand would double the heading and brackets.
void showThroughUtilityLibrary(const QString& AErrorText)
{
    zxcommon::fMsgBox(QStringLiteral("M1012"), ZXR().MsgTitle, DatabaseErrorText(AErrorText), QString(), QString());
}

} // namespace

QString EngineMessages(const db::EngineError& AError)
{
    // The last entry gets a line break too, and an error without entries gives an empty text.
    // Callers that need a clean end trim the result.
    QString text;
    for (const db::ErrorEntry& entry : AError.entries())
        text += trimBlanks(entry.message) + lineBreak;
    return text;
}

QString AppendSQLText(const QString& AErrorMsg, const QString& ASQL)
{
    return AErrorMsg + lineBreak + lineBreak + lineBreak + QStringLiteral("SQLの内容：") + lineBreak + ASQL + lineBreak;
}

QString DatabaseErrorText(const QString& AErrorText)
{
    // The trim drops the line break that EngineMessages and AppendSQLText leave at the end, so the
    // closing bracket follows the last character directly.
    return QStringLiteral("データベースエラーです。") + lineBreak + lineBreak + QStringLiteral("「") +
           trimBlanks(AErrorText) + QStringLiteral("」");
}

bool OpenDataSetCapturing(db::Dataset& ADataSet, QString& AErrorMsg)
{
    try {
        // A dataset of another kind raises an error here that the second handler below catches, so
        // it also ends as false with a text.
        if (auto* query = dynamic_cast<db::Query*>(&ADataSet))
            query->open();
        else if (auto* table = dynamic_cast<db::Table*>(&ADataSet))
            table->open();
        else
            throw db::DatabaseError(QStringLiteral("This dataset cannot be opened."));
        return true;
    } catch (const db::EngineError& error) {
        AErrorMsg = EngineMessages(error);
    } catch (const db::DatabaseError& error) {
        AErrorMsg = error.message();
    }
    return false;
}

bool ExecQueryCapturing(db::Query& AQuery, QString& ASQL, QString& AErrorMsg)
{
    // Both outputs are emptied first, so a reused variable cannot carry the text of an earlier
    // statement. The SQL is collected before the execution and is therefore there for the report
    // when that fails.
    ASQL.clear();
    AErrorMsg.clear();
    for (const QString& line : AQuery.sqlLines())
        ASQL += line + lineBreak;
    ASQL = trimBlanks(ASQL);
    try {
        AQuery.execute();
        return true;
    } catch (const db::EngineError& error) {
        // AErrorMsg stays empty in this case, so a statement creating an object can be repeated
        // without a report.
        if (error.nativeCode() == db::oracle_code::NameAlreadyUsed)
            return true;
        AErrorMsg = trimBlanks(EngineMessages(error));
        return false;
    }
}

bool DBOpenSQL(db::Dataset& DataSet)
{
    QString errorMsg;
    if (OpenDataSetCapturing(DataSet, errorMsg))
        return true;
    showThroughUtilityLibrary(errorMsg);
    return false;
}

bool DBExecSQL(db::Query& DataSet)
{
    QString sql;
    QString errorMsg;
    if (ExecQueryCapturing(DataSet, sql, errorMsg))
        return true;
    showThroughUtilityLibrary(AppendSQLText(errorMsg, sql));
    return false;
}

bool DBExecSQL2(db::Query& DataSet, QString& ASQL, QString& AErrorMsg)
{
    return ExecQueryCapturing(DataSet, ASQL, AErrorMsg);
}

bool DBDeleteSQL(db::Query& Query, const QString& ATable, const QString& ACondition,
                 const std::function<void(db::Query&)>& ABind)
{
    Query.close();
    Query.setSql(QStringLiteral("delete from ") + ATable + QStringLiteral(" where ") + ACondition);
    // Runs after setSql because the parameters belong to the new text. An empty function is
    // skipped, for conditions without parameters.
    if (ABind)
        ABind(Query);
    const bool result = DBExecSQL(Query);
    Query.close();
    return result;
}

int DBGetRecordCount(db::Query& DataSet)
{
    // Reads every row, so the cost grows with the result, and the caller's position in it is lost.
    int count = 0;
    DataSet.first();
    while (!DataSet.eof()) {
        ++count;
        DataSet.next();
    }
    DataSet.first();
    return count;
}

int DBGetFieldLength(db::Query& Query, const QString& AOwner, const QString& ATableName, const QString& AFieldName)
{
    Query.close();
    // The catalogue is compared with the names exactly as given. Oracle stores unquoted names in
    // upper case, so a table created as emp is found as EMP.
    Query.setSql(QStringLiteral("select DATA_LENGTH from sys.all_tab_columns where owner = :Owner and "
                                "table_name = :TableName and COLUMN_NAME = :FieldName"));
    Query.parameter(QStringLiteral("Owner")).setText(AOwner);
    Query.parameter(QStringLiteral("TableName")).setText(ATableName);
    Query.parameter(QStringLiteral("FieldName")).setText(AFieldName);
    int length = 0;
    if (DBOpenSQL(Query))
        length = static_cast<int>(Query.field(QStringLiteral("DATA_LENGTH")).asInteger());
    Query.close();
    return length;
}

bool DBExistValue(db::Query& Query, const QString& ATable, const QString& AField, const QString& AValue)
{
    // Folds a failed read into "not there"; use DBValueExists where the two must be told apart.
    return DBValueExists(Query, ATable, AField, AValue).value_or(false);
}

std::optional<bool> DBValueExists(db::Query& Query, const QString& ATable, const QString& AField,
                                  const QString& AValue)
{
    Query.close();
    // Table and field names become part of the SQL text, while the value travels as a parameter
    // and needs no quoting.
    Query.setSql(QStringLiteral("select count(*) as cnt from ") + ATable + QStringLiteral(" where ") + AField +
                 QStringLiteral(" = :Value"));
    Query.parameter(QStringLiteral("Value")).setText(AValue);
    std::optional<bool> exists;
    // A count without grouping returns exactly one row, so the field is read without testing for
    // the end. After a failed open the optional stays empty.
    if (DBOpenSQL(Query))
        exists = Query.field(QStringLiteral("Cnt")).asInteger() > 0;
    Query.close();
    return exists;
}

bool DBExistRecord(db::Query& Query, const QString& ATable, const QString& ACondition)
{
    Query.close();
    Query.setSql(QStringLiteral("select count(*) as cnt from ") + ATable + QStringLiteral(" where ") + ACondition);
    // Opened directly and not through DBOpenSQL, so a failure shows no message here.
    Query.open();
    const bool exists = Query.field(QStringLiteral("Cnt")).asInteger() > 0;
    Query.close();
    return exists;
}

} // namespace zx
