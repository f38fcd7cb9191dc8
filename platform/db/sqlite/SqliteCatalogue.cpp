#include "platform/db/sqlite/SqliteCatalogue.h"

#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteSupport.h"

namespace db::sqlite {

void createSystemViews(sqlite3* connection)
{
    executeSql(connection, QStringLiteral(R"(
CREATE TEMP VIEW IF NOT EXISTS "SYS.ALL_TAB_COLUMNS" AS
SELECT
  CASE WHEN instr(t.name, '.') > 0 THEN substr(t.name, 1, instr(t.name, '.') - 1) END AS OWNER,
  CASE WHEN instr(t.name, '.') > 0 THEN substr(t.name, instr(t.name, '.') + 1) ELSE t.name END AS TABLE_NAME,
  c.name AS COLUMN_NAME,
  upper(trim(CASE WHEN instr(c.type, '(') > 0 THEN substr(c.type, 1, instr(c.type, '(') - 1)
                  ELSE c.type END)) AS DATA_TYPE,
  CASE
    WHEN upper(c.type) LIKE 'NUMBER%' OR upper(c.type) LIKE 'INT%' OR upper(c.type) LIKE 'FLOAT%'
         OR upper(c.type) = 'REAL' THEN 22
    WHEN upper(c.type) = 'DATE' THEN 7
    WHEN instr(c.type, '(') > 0 THEN CAST(trim(substr(c.type, instr(c.type, '(') + 1)) AS INTEGER)
    ELSE 4000
  END AS DATA_LENGTH,
  CASE WHEN c."notnull" THEN 'N' ELSE 'Y' END AS NULLABLE,
  c.cid + 1 AS COLUMN_ID
FROM main.sqlite_master AS t, pragma_table_info(t.name, 'main') AS c
WHERE t.type IN ('table', 'view') AND t.name NOT LIKE 'sqlite!_%' ESCAPE '!'
)"));
}

QStringList tableNames(sqlite3* connection)
{
    SqliteStatement names(connection,
                          QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"
                                         " AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name"));
    QStringList result;
    while (names.step())
        result << names.column(0).textValue();
    return result;
}

} // namespace db::sqlite
