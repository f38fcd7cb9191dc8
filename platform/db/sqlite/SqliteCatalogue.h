#pragma once

#include <QStringList>

struct sqlite3;

namespace db::sqlite {

// The system views the programs read, over SQLite's own catalogue. They are
// temporary views of each connection, so they are never stored in a file
// and always describe the database as it is.
//   SYS.ALL_TAB_COLUMNS: OWNER (the schema), TABLE_NAME, COLUMN_NAME,
//   DATA_TYPE, DATA_LENGTH (the declared length; 22 for numbers, 7 for
//   dates, as Oracle counts them), NULLABLE ('Y'/'N'), COLUMN_ID.
void createSystemViews(sqlite3* connection);

// The tables of the database file, by name, without SQLite's own.
QStringList tableNames(sqlite3* connection);

} // namespace db::sqlite
