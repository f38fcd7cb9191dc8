/*
 * Turns the selects that several builders describe into one statement and deals its rows back to
 * their readers. Run first calls each builder on a scratch statement to collect texts and
 * parameters, then gives each read the number of its place in FParts. That number runs through the
 * marker, order column, parameter and join names, and is how a row finds its reader again. The
 * rows are copied into one set in memory per read before the first reader is called. A builder may
 * be called a second time when the reads fall back to running alone, so it must describe the same
 * read each time.
 */
#include "framework/core/ZXReadTogether.h"

#include "framework/core/ZXFieldType.h"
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
    // Empty when the term names none; the statement's order-by then gets no suffix for it.
    QString Direction;
};

// A list text (columns, order terms) split at the commas outside parentheses and quotes.
QStringList topLevelPieces(const QString& AText)
{
    // The quotes and parentheses stay in the pieces: "nvl(a, b), c desc" gives "nvl(a, b)" and " c
    // desc". A doubled quote inside a literal closes it and opens it again at once, so a comma
    // after it is still protected.
    QStringList pieces;
    QString piece;
    int depth = 0;
    QChar quote;
    for (const QChar c : AText) {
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
    // The last piece has no comma behind it. An empty text therefore gives one empty piece, not
    // none.
    pieces << piece;
    return pieces;
}

std::vector<OrderTerm> orderTerms(const QString& AOrderBy)
{
    const QStringList pieces = topLevelPieces(AOrderBy);
    // The first group is lazy and grows only until the rest of the term is a direction or nothing:
    // "nvl(a, 0) desc nulls last" gives "nvl(a, 0)" and "desc nulls last". The dot matches line
    // breaks too, as an expression may run over several lines.
    static const QRegularExpression direction(
        QStringLiteral("^(.*?)((?:\\s+(?:asc|desc))?(?:\\s+nulls\\s+(?:first|last))?)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    std::vector<OrderTerm> terms;
    for (const QString& text : pieces) {
        const QString trimmed = text.trimmed();
        // A read without an order arrives here as one empty piece and must give no term, or an
        // empty expression would be selected for it.
        if (trimmed.isEmpty())
            continue;
        const QRegularExpressionMatch match = direction.match(trimmed);
        terms.push_back({match.captured(1).trimmed(), match.captured(2).trimmed()});
    }
    return terms;
}

// A read as built: the texts of its select and the parameters its conditions bind.
struct BuiltRead {
    bool Distinct = false;
    QString Fields;  // empty: every column
    QString Tables;
    QString Where;
    QString GroupBy;
    std::vector<OrderTerm> Order;
    // Names without quotes, and the objects the builder bound. The objects are not copied, so they
    // must live until the statement has run.
    std::vector<std::pair<QString, const TObject*>> Params;
    // What a select beside others cannot give as the read's own does: a row limit or a row
    // count in the condition (taken in the read's order), an order term naming a column by
    // its place or by its alias (beside others it would name a constant, or the table's
    // column of that name).
    bool OnlyAlone = false;
};

// The aliases the read's columns are given ("expression alias", "expression as alias").
QStringList columnAliases(const QString& AFields)
{
    // Takes the last word behind a space: "t.x as y" and "t.x y" give Y, "t.x" gives none. An
    // expression such as "a + b" gives B as well; a name too many can only send the reads to run
    // alone. The "end" of a case expression is left out below.
    static const QRegularExpression alias(QStringLiteral("\\s(?:as\\s+)?\"?([\\p{L}\\p{N}_$#]+)\"?$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    QStringList aliases;
    for (const QString& piece : topLevelPieces(AFields)) {
        const QRegularExpressionMatch match = alias.match(piece.trimmed());
        if (match.hasMatch() && match.captured(1).compare(QLatin1String("end"), Qt::CaseInsensitive) != 0)
            aliases << match.captured(1).toUpper();
    }
    return aliases;
}

bool onlyAlone(const TZXSQL& ASql, const BuiltRead& ARead)
{
    static const QRegularExpression rowCount(QStringLiteral("\\brownum\\b"), QRegularExpression::CaseInsensitiveOption);
    if (ASql.SelectLimitCnt() > 0 || rowCount.match(ARead.Where).hasMatch())
        return true;
    static const QRegularExpression place(QStringLiteral("^\\d+$"));
    const QStringList aliases = columnAliases(ARead.Fields);
    for (const OrderTerm& term : ARead.Order) {
        // Quotes go and the case is levelled because the aliases were collected without quotes and
        // in upper case.
        const QString expression = QString(term.Expression).remove(QLatin1Char('"')).trimmed();
        if (place.match(expression).hasMatch() || aliases.contains(expression.toUpper()))
            return true;
    }
    return false;
}

BuiltRead builtRead(const TZXReadTogether::Builder& ABuild)
{
    TZXSQL sql;
    // No query stands behind this statement: it only collects what the builder puts on it and is
    // never run.
    sql.Ini(nullptr, rmSelect);
    ABuild(sql);
    BuiltRead read;
    read.Distinct = sql.IsDistinct();
    read.Fields = sql.FieldList().join(QStringLiteral(", "));
    read.Tables = sql.TableList().join(QStringLiteral(", "));
    read.GroupBy = sql.GroupByList().join(QStringLiteral(", "));
    read.Order = orderTerms(sql.OrderByList().join(QStringLiteral(", ")));
    QStringList conditions;
    const auto bind = [&read](const QString& AName, const TObject* AObject) {
        // A boolean binds the condition's text as its false value: none is read together.
        if (dynamic_cast<const TZXBoolean*>(AObject) != nullptr)
            throw std::logic_error("a read made with others binds no boolean");
        // partSelect looks for the name with or without quotes around it, so the bare name is
        // kept.
        read.Params.emplace_back(QString(AName).remove(QLatin1Char('"')), AObject);
    };
    for (int index = 0; index < sql.WhereParamList()->Count(); ++index) {
        const auto* condition = static_cast<const TZXParam*>(sql.WhereParamList()->Items(index));
        conditions << condition->String1;
        switch (condition->ParamType) {
        case ptNone:
            break;
        case ptClass:
            bind(condition->Param->Text(), condition->Obj);
            break;
        case ptClasses:
            for (const auto& [name, object] : condition->ObjList->Pairs())
                bind(name, object);
            break;
        default:
            throw std::logic_error("a read's conditions bind objects");
        }
    }
    read.Where = conditions.join(QStringLiteral(" and "));
    // Comes last because it looks through the fields, the order and the joined conditions.
    read.OnlyAlone = onlyAlone(sql, read);
    return read;
}

// The read's select beside the others: its number, its order terms and its columns, its
// parameters renamed for it alone.
QString partSelect(const BuiltRead& ARead, int ANumber)
{
    // The marker is a constant, so it is null in the joined result only where the read has no row.
    // For read 1 ordered by "code desc" the list begins "1 as zm1, code as zo1_0"; the direction
    // is left to the outer order-by.
    QStringList leading{QStringLiteral("%1 as zm%1").arg(ANumber)};
    for (std::size_t term = 0; term < ARead.Order.size(); ++term)
        leading << QStringLiteral("%1 as zo%2_%3").arg(ARead.Order[term].Expression).arg(ANumber).arg(term);
    QString rest = QStringLiteral(" from ") + ARead.Tables;
    if (!ARead.Where.isEmpty())
        rest += QStringLiteral(" where ") + ARead.Where;
    if (!ARead.GroupBy.isEmpty())
        rest += QStringLiteral(" group by ") + ARead.GroupBy;
    const QString distinct = ARead.Distinct ? QStringLiteral("distinct ") : QString();
    QString select;
    // Oracle takes no bare * beside other columns, so the two cases need selects of different
    // shape.
    if (ARead.Fields.isEmpty()) {
        // Every column: the read's own select in a subquery, its order terms on its columns.
        select = QStringLiteral("select %1, zq.* from (select %2*%3) zq")
                     .arg(leading.join(QStringLiteral(", ")), distinct, rest);
    } else {
        select = QStringLiteral("select %1%2, %3%4").arg(distinct, leading.join(QStringLiteral(", ")), ARead.Fields, rest);
    }
    for (const auto& [name, object] : ARead.Params) {
        // The lookahead keeps a name from matching the start of a longer one: for read 1, :code
        // becomes :code_z1 while :code2 stays. It also keeps an already renamed :code_z1 from
        // being renamed again.
        const QRegularExpression use(QStringLiteral(":\"?%1\"?(?![\\p{L}\\p{N}_])").arg(QRegularExpression::escape(name)),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
        select.replace(use, QStringLiteral(":%1_z%2").arg(name).arg(ANumber));
    }
    return select;
}

} // namespace

void TZXReadTogether::Add(Builder ABuild, Reader AReader)
{
    FParts.push_back({std::move(ABuild), std::move(AReader)});
}

bool TZXReadTogether::ReadAlone(db::Query* AQuery, const Builder& ABuild, const Reader& AReader)
{
    TZXSQL& sql = ZXS();
    sql.Ini(AQuery, rmSelect);
    ABuild(sql);
    sql.Run();
    // Fin is called on both ways out, since the statement object is shared and the next user must
    // find it free.
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    const bool read = AReader(sql);
    sql.Fin();
    return read;
}

bool TZXReadTogether::RunEachAlone()
{
    // Stops at the first failure; what earlier readers have already taken stays with them.
    for (const Part& part : FParts)
        if (!ReadAlone(FQuery, part.Build, part.Give))
            return false;
    return true;
}

bool TZXReadTogether::Run()
{
    if (FParts.empty())
        return true;
    // A single read gains nothing from the joins and keeps its own select.
    if (FParts.size() == 1)
        return ReadAlone(FQuery, FParts.front().Build, FParts.front().Give);
    std::vector<BuiltRead> reads;
    for (const Part& part : FParts)
        reads.push_back(builtRead(part.Build));
    // Each read alone then, still in the order added: a later reader may look for what an
    // earlier one read.
    if (std::any_of(reads.begin(), reads.end(), [](const BuiltRead& ARead) { return ARead.OnlyAlone; }))
        return RunEachAlone();
    QStringList numbers;
    QStringList joins;
    // The number leads, so a read's rows come together. Within them the order columns of the other
    // reads are all null and cannot disturb the read's own order.
    QStringList order{QStringLiteral("k.zpart")};
    for (std::size_t index = 0; index < reads.size(); ++index) {
        const int number = int(index);
        for (std::size_t term = 0; term < reads[index].Order.size(); ++term) {
            const QString& direction = reads[index].Order[term].Direction;
            // The second term of read 1, descending, becomes "z1.zo1_1 desc".
            order << QStringLiteral("z%1.zo%1_%2%3")
                         .arg(number)
                         .arg(term)
                         .arg(direction.isEmpty() ? QString() : QLatin1Char(' ') + direction);
        }
        numbers << QStringLiteral("select %1 as zpart from dual").arg(number);
        // A left join keeps the driving row of a read that found nothing; its null marker is what
        // the loop over the rows skips.
        joins << QStringLiteral("left join (%1) z%2 on z%2.zm%2 = k.zpart").arg(partSelect(reads[index], number)).arg(number);
    }
    TZXSQL& sql = ZXS();
    sql.Ini(FQuery, rmSelect);
    sql.AddTable(QStringLiteral("(%1) k %2").arg(numbers.join(QStringLiteral(" union all ")), joins.join(QLatin1Char(' '))));
    for (std::size_t index = 0; index < reads.size(); ++index)
        for (const auto& [name, object] : reads[index].Params)
            sql.AddWhereParam(QStringLiteral("%1_z%2").arg(name).arg(index), object);
    // Holds for every driving row, as the numbers start at 0, so it filters nothing.
    sql.AddWhereString(QStringLiteral("k.zpart >= 0"));
    sql.AddOrderBy(order.join(QStringLiteral(", ")));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // Each read's columns: from behind its marker and its order columns to the next marker.
    db::Query& query = *FQuery;
    // Markers are found by name because a read of every column does not tell beforehand how many
    // columns it brings. The engine's names are lowered for the comparison.
    QHash<QString, int> markerNames;
    for (std::size_t index = 0; index < FParts.size(); ++index)
        markerNames.insert(QStringLiteral("zm") + QString::number(index), int(index));
    std::vector<int> markers(FParts.size(), -1);
    const QStringList names = query.fieldNames();
    for (int column = 0; column < names.size(); ++column)
        if (const auto found = markerNames.constFind(names[column].toLower()); found != markerNames.cend())
            markers[std::size_t(found.value())] = column;
    // Without every marker the columns cannot be divided among the reads, so no reader is called.
    if (std::find(markers.begin(), markers.end(), -1) != markers.end()) {
        sql.Fin();
        ZXR().MError(QStringLiteral("データベースエラーです。"));
        return false;
    }
    std::vector<db::RowSet> rows;
    std::vector<int> starts;
    for (std::size_t index = 0; index < FParts.size(); ++index) {
        // With zpart, zm0, zo0_0, a, b, zm1 in columns 0 to 5, read 0 has one order term: from is
        // 1 + 1 + 1 = 3 and to is 5, which leaves a and b.
        const int from = markers[index] + 1 + int(reads[index].Order.size());
        const int to = index + 1 < markers.size() ? markers[index + 1] : query.fieldCount();
        std::vector<db::RowSet::Column> columns;
        for (int column = from; column < to; ++column)
            columns.push_back({names[column], query.field(column).isDate()});
        rows.emplace_back(std::move(columns));
        starts.push_back(from);
    }
    for (; !sql.GetEOF(); sql.Next()) {
        // Column 0 is zpart, as the driving rows stand first in the join and the statement names
        // no columns.
        const qint64 part = query.value(0).isNull() ? -1 : query.field(0).asInteger();
        if (part < 0 || std::size_t(part) >= FParts.size() || query.value(markers[std::size_t(part)]).isNull())
            continue;
        const int from = starts[std::size_t(part)];
        // The set counts its columns from 0; from shifts them to the read's place in the
        // statement.
        rows[std::size_t(part)].appendRowOf([&](int column) { return query.value(from + column); });
    }
    // Closed before any reader is called, because the readers get the shared statement object
    // again, now standing on their own rows.
    sql.Fin();
    bool read = true;
    for (std::size_t index = 0; index < FParts.size() && read; ++index) {
        db::Query partRows(*query.database());
        // A read without rows is opened too, so its reader is still called and can tell that
        // nothing was found. After a reader returns false the later ones are not called.
        partRows.openOn(rows[index]);
        TZXSQL& partSql = ZXS();
        partSql.Ini(&partRows, rmSelect);
        read = FParts[index].Give(partSql);
        partSql.Fin();
    }
    return read;
}
