#pragma once

// The statements every movement record runs: one row read, written, changed or removed,
// each column named together with the field that holds its value. A record lists its
// columns once and shares them between its load and its save.

#include <QString>

#include <vector>

class TObject;
class TZXLockingSQL;

namespace movements {

struct Column {
    QString name;
    TObject* field = nullptr;
    // A flag stored as "2" (true) and "1" (false).
    bool yesNo = false;
};
using Columns = std::vector<Column>;

// The columns of the rows a statement is restricted to, each compared for equality.
using KeyColumns = Columns;

// Reads the first row of the table matching the key into the columns; a missing row
// leaves them as they are. ARows (when given) receives whether a row was found. False
// when the statement failed.
bool selectRow(const QString& ATable, const KeyColumns& AKey, const Columns& AColumns, bool* AFound = nullptr);
bool insertRow(const QString& ATable, const Columns& AColumns);
bool updateRows(const QString& ATable, const Columns& ASets, const KeyColumns& AKey);
bool deleteRows(const QString& ATable, const KeyColumns& AKey);

// Starts a select of the whole rows of the table under the key, ordered as given; the
// caller reads and finishes it.
void openRows(TZXLockingSQL& ASql, const QString& ATable, const KeyColumns& AKey, const QString& AOrderBy = QString());

// Reads the current row of a running select into the columns.
void readColumns(TZXLockingSQL& ASql, const Columns& AColumns);

// Joins column lists.
Columns operator+(Columns ALeft, const Columns& ARight);

} // namespace movements
