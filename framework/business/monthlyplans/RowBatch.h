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

namespace db {
class Query;
}

namespace monthlyplans {

class RowBatch
{
public:
    using RowBinder = std::function<void(db::Query &Query, const QString &Suffix)>;

    // Within what every engine takes in one statement (parameters, terms of a union).
    static constexpr int RowsPerStatement = 40;

    RowBatch(QString Table, QStringList Columns);

    // The binder is kept, with what it refers to, until insert() has run.
    void add(RowBinder Row);
    int size() const { return static_cast<int>(FRows.size()); }

    // Inserts the rows in the order added; no rows run no statement. False at the first
    // refused statement, after the database message.
    bool insert(db::Query &Query) const;

    // The text of the insert of `Rows` rows (1 to RowsPerStatement), row k's parameters
    // suffixed by suffix(k).
    QString statementFor(int Rows) const;
    static QString suffix(int Row);

private:
    QString FTable;
    QStringList FColumns;
    std::vector<RowBinder> FRows;
};

} // namespace monthlyplans
