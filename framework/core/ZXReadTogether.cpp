#include "framework/core/ZXReadTogether.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "platform/db/RowSet.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <stdexcept>

namespace {

// The order terms of an order-by text, split at the commas outside parentheses and
// quotes: each its expression and what follows it (asc, desc, nulls first or last).
struct OrderTerm {
    QString Expression;
    QString Direction;
};

std::vector<OrderTerm> orderTerms(const QString& AOrderBy)
{
    QStringList pieces;
    QString piece;
    int depth = 0;
    QChar quote;
    for (const QChar c : AOrderBy) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            pieces << piece;
            piece.clear();
            continue;
        }
        piece += c;
    }
    pieces << piece;
    static const QRegularExpression direction(
        QStringLiteral("^(.*?)((?:\\s+(?:asc|desc))?(?:\\s+nulls\\s+(?:first|last))?)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    std::vector<OrderTerm> terms;
    for (const QString& text : pieces) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QRegularExpressionMatch match = direction.match(trimmed);
        terms.push_back({match.captured(1).trimmed(), match.captured(2).trimmed()});
    }
    return terms;
}

// The text with each of the part's parameters renamed to a name of the part alone, so
// that two reads may bind one name to different values.
QString renamedParameters(QString AText, const TZXReadPart& APart, int AIndex)
{
    for (const auto& [name, object] : APart.Params) {
        const QRegularExpression use(QStringLiteral(":\"?%1\"?(?![\\p{L}\\p{N}_])").arg(QRegularExpression::escape(name)),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
        AText.replace(use, QStringLiteral(":%1_z%2").arg(name).arg(AIndex));
    }
    return AText;
}

void addPart(TZXSQL& ASql, const TZXReadPart& APart)
{
    ASql.AddTable(APart.From);
    ASql.AddField(APart.Fields);
    if (!APart.Where.isEmpty()) {
        for (const auto& [name, object] : APart.Params)
            ASql.AddWhereParam(name, object);
        ASql.AddWhereString(APart.Where);
    }
    if (!APart.OrderBy.isEmpty())
        ASql.AddOrderBy(APart.OrderBy);
}

} // namespace

void TZXReadTogether::Add(TZXReadPart APart, Reader AReader)
{
    if (APart.Fields.trimmed() == QStringLiteral("*"))
        throw std::logic_error("a read made with others names or qualifies its columns");
    if (!APart.Params.empty() && APart.Where.isEmpty())
        throw std::logic_error("a read's parameters belong to its condition");
    FParts.push_back({std::move(APart), std::move(AReader)});
}

bool TZXReadTogether::ReadAlone(db::Query* AQuery, const TZXReadPart& APart, const Reader& AReader)
{
    TZXSQL& sql = ZXS();
    sql.Ini(AQuery, rmSelect);
    addPart(sql, APart);
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    const bool read = AReader(sql);
    sql.Fin();
    return read;
}

bool TZXReadTogether::Run()
{
    if (FParts.empty())
        return true;
    if (FParts.size() == 1)
        return ReadAlone(FQuery, FParts.front().Read, FParts.front().Give);
    QStringList numbers;
    QStringList joins;
    QStringList order{QStringLiteral("k.zpart")};
    std::vector<int> orderColumns;
    for (std::size_t index = 0; index < FParts.size(); ++index) {
        const TZXReadPart& read = FParts[index].Read;
        const int number = int(index);
        QStringList columns{QStringLiteral("%1 as zm%1").arg(number)};
        const std::vector<OrderTerm> terms = orderTerms(read.OrderBy);
        for (std::size_t term = 0; term < terms.size(); ++term) {
            const QString name = QStringLiteral("zo%1_%2").arg(number).arg(term);
            columns << QStringLiteral("%1 as %2").arg(terms[term].Expression, name);
            order << QStringLiteral("z%1.%2%3").arg(number).arg(name,
                                                                  terms[term].Direction.isEmpty()
                                                                      ? QString()
                                                                      : QLatin1Char(' ') + terms[term].Direction);
        }
        orderColumns.push_back(int(terms.size()));
        columns << read.Fields;
        const QString select =
            QStringLiteral("select %1 from %2%3")
                .arg(columns.join(QStringLiteral(", ")), read.From,
                     read.Where.isEmpty() ? QString() : QStringLiteral(" where ") + read.Where);
        numbers << QStringLiteral("select %1 as zpart from dual").arg(number);
        joins << QStringLiteral("left join (%1) z%2 on z%2.zm%2 = k.zpart").arg(renamedParameters(select, read, number)).arg(number);
    }
    TZXSQL& sql = ZXS();
    sql.Ini(FQuery, rmSelect);
    sql.AddTable(QStringLiteral("(%1) k %2").arg(numbers.join(QStringLiteral(" union all ")), joins.join(QLatin1Char(' '))));
    for (std::size_t index = 0; index < FParts.size(); ++index)
        for (const auto& [name, object] : FParts[index].Read.Params)
            sql.AddWhereParam(QStringLiteral("%1_z%2").arg(name).arg(index), object);
    sql.AddWhereString(QStringLiteral("k.zpart >= 0"));
    sql.AddOrderBy(order.join(QStringLiteral(", ")));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // Each read's columns: from behind its marker and its order columns to the next marker.
    db::Query& query = *FQuery;
    QHash<QString, int> markerNames;
    for (std::size_t index = 0; index < FParts.size(); ++index)
        markerNames.insert(QStringLiteral("zm") + QString::number(index), int(index));
    std::vector<int> markers(FParts.size(), -1);
    const QStringList names = query.fieldNames();
    for (int column = 0; column < names.size(); ++column)
        if (const auto found = markerNames.constFind(names[column].toLower()); found != markerNames.cend())
            markers[std::size_t(found.value())] = column;
    if (std::find(markers.begin(), markers.end(), -1) != markers.end()) {
        sql.Fin();
        ZXR().MError(QStringLiteral("データベースエラーです。"));
        return false;
    }
    std::vector<db::RowSet> rows;
    std::vector<std::pair<int, int>> spans;
    for (std::size_t index = 0; index < FParts.size(); ++index) {
        const int from = markers[index] + 1 + orderColumns[index];
        const int to = index + 1 < markers.size() ? markers[index + 1] : query.fieldCount();
        std::vector<db::RowSet::Column> columns;
        for (int column = from; column < to; ++column)
            columns.push_back({names[column], query.field(column).isDate()});
        rows.emplace_back(std::move(columns));
        spans.emplace_back(from, to);
    }
    for (; !sql.GetEOF(); sql.Next()) {
        const qint64 part = query.value(0).isNull() ? -1 : query.field(0).asInteger();
        if (part < 0 || std::size_t(part) >= FParts.size() || query.value(markers[std::size_t(part)]).isNull())
            continue;
        const auto [from, to] = spans[std::size_t(part)];
        rows[std::size_t(part)].appendRowOf([&](int column) { return query.value(from + column); });
    }
    sql.Fin();
    bool read = true;
    for (std::size_t index = 0; index < FParts.size() && read; ++index) {
        db::Query partRows(*query.database());
        partRows.openOn(rows[index]);
        TZXSQL& partSql = ZXS();
        partSql.Ini(&partRows, rmSelect);
        read = FParts[index].Give(partSql);
        partSql.Fin();
    }
    return read;
}
