// The statement texts of the builder's run modes: one piece per line, every piece
// followed by CR LF, pieces written exactly as the system has always written them.

#include "framework/core/ZXSql.h"

namespace {

QString joinedPieces(const QStringList& pieces)
{
    // The line break follows the last piece too, so the pieces "select" and "*" give
    // "select\r\n*\r\n".
    QString text;
    for (const QString& piece : pieces)
        text += piece + QStringLiteral("\r\n");
    return text;
}

// The terms with a piece "," between two of them.
void appendSeparated(QStringList& pieces, const QStringList& terms)
{
    for (int index = 0; index < terms.size(); ++index) {
        if (index > 0)
            pieces << QStringLiteral(",");
        pieces << terms[index];
    }
}

// Removes every double quote, not just an outer pair. InsertText uses this for bind names: a field
// written "NO" with its quotes keeps them in the column list and is bound as :NO.
QString withoutDoubleQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

} // namespace

void TZXSQL::AddWhereTextPieces(QStringList& APieces) const
{
    // Without conditions the keyword goes as well, and an update or delete then covers the whole
    // table. TZXStateView::DeleteDB clears its tables this way.
    if (FWhereParamList->Count() == 0)
        return;
    APieces << QStringLiteral("where");
    for (int index = 0; index < FWhereParamList->Count(); ++index) {
        if (index > 0)
            APieces << QStringLiteral("and");
        // Each condition is written as it stands, without brackets around it. One that contains
        // "or" must bring its own, or the "and" before or after it binds tighter.
        APieces << static_cast<const TZXParam*>(FWhereParamList->Items(index))->String1;
    }
}

QString TZXSQL::SelectText() const
{
    QStringList pieces{QStringLiteral("select")};
    if (FDistinct)
        pieces << QStringLiteral("distinct");
    // Callers that add just a table, such as TZXServerInfo::LoadFromDB, get all its columns
    // through this case.
    if (FFieldList.isEmpty())
        pieces << QStringLiteral("*");
    else
        appendSeparated(pieces, FFieldList);
    pieces << QStringLiteral("from");
    appendSeparated(pieces, FTableList);
    AddWhereTextPieces(pieces);
    // From here on the order is that of Oracle's select grammar: the hierarchical clauses after
    // "where", then grouping, then sorting, with the lock clause last.
    if (!FStartWith.isEmpty())
        pieces << QStringLiteral("start with ") + FStartWith;
    if (!FConnectByPrior.isEmpty())
        pieces << QStringLiteral("Connect By Prior ") + FConnectByPrior;
    if (!FGroupByList.isEmpty()) {
        pieces << QStringLiteral("group by");
        appendSeparated(pieces, FGroupByList);
    }
    if (!FOrderByList.isEmpty()) {
        pieces << (FOrderByKeyword.isEmpty() ? QStringLiteral("order by") : FOrderByKeyword);
        appendSeparated(pieces, FOrderByList);
    }
    if (!FForUpdate.isEmpty())
        pieces << FForUpdate;
    return joinedPieces(pieces);
}

QString TZXSQL::InsertText() const
{
    // Just the first table counts. value(0) gives an empty text when no table was added, where an
    // index access would be out of range.
    QStringList pieces{QStringLiteral("insert into "), FTableList.value(0), QStringLiteral("(")};
    appendSeparated(pieces, FFieldList);
    pieces << QStringLiteral(") values (");
    for (int index = 0; index < FFieldList.size(); ++index) {
        if (index > 0)
            pieces << QStringLiteral(",");
        // Parameters belong to fields by position, so both lists must be filled in step. A field
        // beyond the end of the parameters still gets its bind name.
        const auto* param =
            index < FParamList->Count() ? static_cast<const TZXParam*>(FParamList->Items(index)) : nullptr;
        // The server's clock goes into the text itself and needs no bind. Fields A and B, with B
        // of this type, give the values ":A" and "SYSDATE".
        if (param != nullptr && param->ParamType == ptSysDateTime)
            pieces << QStringLiteral("SYSDATE");
        else
            pieces << QLatin1Char(':') + withoutDoubleQuotes(FFieldList[index]);
    }
    pieces << QStringLiteral(")");
    return joinedPieces(pieces);
}

QString TZXSQL::UpdateText() const
{
    QStringList pieces{QStringLiteral("update"), FTableList.value(0), QStringLiteral("set")};
    // The columns come from the parameters here, not from FFieldList. One name serves as column
    // and as bind: 最終番号 becomes "最終番号 = :最終番号".
    for (int index = 0; index < FParamList->Count(); ++index) {
        if (index > 0)
            pieces << QStringLiteral(",");
        const auto* param = static_cast<const TZXParam*>(FParamList->Items(index));
        const QString& name = param->Param->Text();
        pieces << (param->ParamType == ptSysDateTime ? name + QStringLiteral(" = SYSDATE")
                                                     : name + QStringLiteral(" = :") + name);
    }
    AddWhereTextPieces(pieces);
    return joinedPieces(pieces);
}

QString TZXSQL::DeleteText(const QString& ATable) const
{
    // The table is an argument, not taken from FTableList, so the same conditions can be written
    // out for one table after another.
    QStringList pieces{QStringLiteral("delete from"), ATable};
    AddWhereTextPieces(pieces);
    return joinedPieces(pieces);
}
