#include "framework/business/recipients/RecipientRows.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Binding.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace recipients {

db::Query* hostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

QString storedId(const TZXBasic& object)
{
    return object.ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(0);
}

qint64 integerOf(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QString literalLikeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return escaped;
}

QString integerText(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QStringLiteral("0") : QString::number(field.asInteger());
}

QString joinedTel(const TZXTel& tel)
{
    return tel.IsNull() ? QString() : tel.GetTelText();
}

QString joinedYubin(const TZXYubin& yubin)
{
    return yubin.Yubin1().isEmpty() && yubin.Yubin2().isEmpty() ? QString() : yubin.GetYubinText();
}

void readText(const db::Query& query, const QString& column, TZXText& value)
{
    value.SetText(query.field(column).asText());
}

void readDate(const db::Query& query, const QString& column, TZXDate& value)
{
    const db::Field field = query.field(column);
    if (field.isNull())
        value.Clear();
    else
        value.SetDate(field.asDateTime());
}

void readNumber(const db::Query& query, const QString& column, TZXNumber& value)
{
    const db::Field field = query.field(column);
    if (field.isNull())
        value.Clear();
    else
        value.SetNumber(static_cast<qint32>(field.asInteger()));
}

void readFloat(const db::Query& query, const QString& column, TZXFloat& value)
{
    const db::Field field = query.field(column);
    if (field.isNull())
        value.Clear();
    else
        value.SetValue(field.asFloat());
}

void readRange(const db::Query& query, const QString& fromColumn, const QString& toColumn, TZXDateRange& value)
{
    readDate(query, fromColumn, *value.FrDate());
    readDate(query, toColumn, *value.ToDate());
}

void readTel(const db::Query& query, const QString& column, TZXTel& value)
{
    value.SetTelText(query.field(column).asText());
}

void readYubin(const db::Query& query, const QString& column, TZXYubin& value)
{
    value.SetYubinText(query.field(column).asText());
}

// Statement

Statement& Statement::add(const QString& name, Binder binder)
{
    m_binders.emplace_back(name, std::move(binder));
    return *this;
}

Statement& Statement::text(const QString& name, const QString& value)
{
    return add(name, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setText(value); });
}

Statement& Statement::integer(const QString& name, qint64 value)
{
    return add(name, [value](db::Binding b) { b.setInteger(value); });
}

Statement& Statement::integerOfText(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return null(name);
    return integer(name, integerOf(value));
}

Statement& Statement::number(const QString& name, const TZXNumber& value)
{
    if (value.IsNull())
        return null(name);
    return integer(name, value.Number());
}

Statement& Statement::decimal(const QString& name, const TZXFloat& value)
{
    if (value.IsNull())
        return null(name);
    const double v = value.Value();
    return add(name, [v](db::Binding b) { b.setFloat(v); });
}

Statement& Statement::date(const QString& name, const TZXDate& value)
{
    if (value.IsNull())
        return null(name);
    return dateTime(name, value.Date());
}

Statement& Statement::dateTime(const QString& name, rtl::TDateTime value)
{
    return add(name, [value](db::Binding b) { b.setDateTime(value); });
}

Statement& Statement::blob(const QString& name, const QByteArray& value)
{
    return add(name, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setBlob(value); });
}

Statement& Statement::null(const QString& name)
{
    return add(name, [](db::Binding b) { b.setNull(); });
}

void Statement::prepare(db::Query& query) const
{
    query.close();
    query.setSql(m_sql);
    for (const auto& [name, binder] : m_binders)
        binder(query.parameter(name));
}

bool Statement::open(db::Query& query) const
{
    prepare(query);
    return zx::DBOpenSQL(query);
}

bool Statement::eachRow(db::Query& query, const std::function<void()>& readRow) const
{
    if (!open(query))
        return false;
    for (; !query.eof(); query.next())
        readRow();
    query.close();
    return true;
}

bool Statement::eachRow(db::Query& query, const std::function<void()>& readHead,
                        const std::function<void()>& readRow) const
{
    if (!open(query))
        return false;
    for (bool first = true; !query.eof(); query.next(), first = false) {
        if (first)
            readHead();
        if (readRow)
            readRow();
    }
    query.close();
    return true;
}

bool Statement::execute(db::Query& query) const
{
    prepare(query);
    const bool done = zx::DBExecSQL(query);
    query.close();
    return done;
}

// RowInsert

RowInsert& RowInsert::add(const QString& column, Statement::Binder binder)
{
    m_columns.emplace_back(column, std::move(binder));
    return *this;
}

RowInsert& RowInsert::text(const QString& column, const QString& value)
{
    return add(column, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setText(value); });
}

RowInsert& RowInsert::integer(const QString& column, qint64 value)
{
    return add(column, [value](db::Binding b) { b.setInteger(value); });
}

RowInsert& RowInsert::integerOfText(const QString& column, const QString& value)
{
    if (value.isEmpty())
        return null(column);
    return integer(column, integerOf(value));
}

RowInsert& RowInsert::number(const QString& column, const TZXNumber& value)
{
    if (value.IsNull())
        return null(column);
    return integer(column, value.Number());
}

RowInsert& RowInsert::decimal(const QString& column, const TZXFloat& value)
{
    if (value.IsNull())
        return null(column);
    const double v = value.Value();
    return add(column, [v](db::Binding b) { b.setFloat(v); });
}

RowInsert& RowInsert::date(const QString& column, const TZXDate& value)
{
    if (value.IsNull())
        return null(column);
    return dateTime(column, value.Date());
}

RowInsert& RowInsert::range(const QString& fromColumn, const QString& toColumn, const TZXDateRange& value)
{
    date(fromColumn, *value.FrDate());
    return date(toColumn, *value.ToDate());
}

RowInsert& RowInsert::dateTime(const QString& column, rtl::TDateTime value)
{
    return add(column, [value](db::Binding b) { b.setDateTime(value); });
}

RowInsert& RowInsert::blob(const QString& column, const QByteArray& value)
{
    return add(column, [value](db::Binding b) { value.isEmpty() ? b.setNull() : b.setBlob(value); });
}

RowInsert& RowInsert::null(const QString& column)
{
    return add(column, [](db::Binding b) { b.setNull(); });
}

bool RowInsert::execute(db::Query& query) const
{
    // Parameters are numbered: column names may hold characters a parameter name cannot.
    QStringList columns;
    QStringList parameters;
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        columns << m_columns[index].first;
        parameters << QStringLiteral(":P%1").arg(index + 1);
    }
    Statement insert(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(m_table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
    for (std::size_t index = 0; index < m_columns.size(); ++index)
        insert.add(QStringLiteral("P%1").arg(index + 1), m_columns[index].second);
    return insert.execute(query);
}

void StatementBuilder::text(const QString& name, const QString& value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setText(value); });
}

void StatementBuilder::integer(const QString& name, qint64 value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setInteger(value); });
}

void StatementBuilder::dateTime(const QString& name, rtl::TDateTime value)
{
    m_parameters.emplace_back(name, [value](db::Binding b) { b.setDateTime(value); });
}

void StatementBuilder::integerIn(const QString& column, const QString& name, const QStringList& values)
{
    QStringList names;
    for (int index = 0; index < values.size(); ++index) {
        const QString parameter = name + QString::number(index);
        names << QLatin1Char(':') + parameter;
        integer(parameter, integerOf(values[index]));
    }
    add(QStringLiteral("and %1 in (%2)").arg(column, names.join(QStringLiteral(", "))));
}

Statement StatementBuilder::build() const
{
    Statement statement(m_pieces.join(QLatin1Char(' ')));
    for (const auto& [name, binder] : m_parameters)
        statement.add(name, binder);
    return statement;
}

bool deleteRows(db::Query& query, const QString& table, const QString& idColumn, const QString& storedId)
{
    return Statement(QStringLiteral("delete from %1 where %2 = :ID").arg(table, idColumn))
        .text(QStringLiteral("ID"), storedId)
        .execute(query);
}

} // namespace recipients
