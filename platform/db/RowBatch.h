#pragma once

// Rows of one table written together: one insert statement carries up to RowsPerStatement
// rows, so a month of lines costs a few round trips to the server instead of one per row.
//
// Each row binds its own values: the parameter of a column is the column's name followed by
// the row's suffix (":社会資源ＣＤ_3"). The statement selects the rows as a union of one-row
// selects after an empty select of the table's own columns, so that every engine types the
// values as the columns are typed.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/db/Value.h"

namespace db {

class Query;

class RowBatch
{
public:
    using RowBinder = std::function<void(Query &Query, const QString &Suffix)>;
    // Runs the prepared statement; false when it was refused (the caller reports how).
    using Executor = std::function<bool(Query &Query)>;

    // Within what every engine takes in one statement (parameters, terms of a union).
    static constexpr int RowsPerStatement = 40;

    // Throws std::invalid_argument without columns.
    RowBatch(QString Table, QStringList Columns);

    const QString &table() const { return FTable; }
    const QStringList &columns() const { return FColumns; }

    // The binder is kept, with what it refers to, until insert() has run.
    void add(RowBinder Row);
    // A row of values, one per column in the columns' order, kept by the batch. Throws
    // std::invalid_argument for another number of values.
    void addValues(std::vector<Value> Row);
    int size() const { return static_cast<int>(FRows.size()); }
    bool isEmpty() const { return FRows.empty(); }
    // Forgets the rows added.
    void clear() { FRows.clear(); }
    // Lets `Edit` change the values of each row added as values (in the columns' order).
    void editValues(const std::function<void(std::vector<Value> &Values)> &Edit);

    // Inserts the rows in the order added, each statement run by `Execute`; no rows run no
    // statement. False at the first statement it refuses; the later ones are not tried.
    bool insert(Query &Query, const Executor &Execute) const &;
    // The same for a batch that goes once its rows are written: their values are moved into
    // the statements, not copied.
    bool insert(Query &Query, const Executor &Execute) &&;

    // The text of the insert of `Rows` rows (1 to RowsPerStatement), row k's parameters
    // suffixed by suffix(k).
    QString statementFor(int Rows) const;
    static QString suffix(int Row);

private:
    // A row given by its binder, or (without one) by its values.
    struct Row {
        RowBinder Bind;
        std::vector<Value> Values;
    };

    // The statements of a batch, its values given to the parameters by `Give`.
    template <typename Batch, typename Give>
    static bool insertRows(Batch &Rows, Query &Query, const Executor &Execute, Give give);
    // The text of the insert of `Rows` rows, made once for the statements of as many rows.
    const QString &statementText(int Rows) const;

    QString FTable;
    QStringList FColumns;
    std::vector<Row> FRows;
    // The text last made and the rows it inserts (most statements of a batch are full ones).
    mutable QString FStatement;
    mutable int FStatementRows = 0;
};

} // namespace db
