/*
 * Describes the database through SQLite's own catalogue. createSystemViews builds two temporary
 * views, of which the second reads the first: the first splits a declared type into its base and
 * length, the second turns these into Oracle's names and sizes. tableNames reads the catalogue
 * directly and needs neither view.
 */
#include "platform/db/sqlite/SqliteCatalogue.h"

#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteSupport.h"

namespace db::sqlite {

void createSystemViews(sqlite3* connection)
{
    // Declared types as the translator writes them (NUMERIC(p,s), TEXT(n), TEXT BYTE(n),
    // TEXT for long texts, REAL, DATE, BLOB) or as Oracle names them.
    executeSql(connection, QStringLiteral(R"(
CREATE TEMP VIEW IF NOT EXISTS tessivane_table_columns AS
SELECT t.name AS table_name, p.cid, p.name, p."notnull",
  upper(trim(CASE WHEN instr(p.type, '(') > 0 THEN substr(p.type, 1, instr(p.type, '(') - 1)
                  ELSE p.type END)) AS base,
  CASE WHEN instr(p.type, '(') > 0 THEN CAST(trim(substr(p.type, instr(p.type, '(') + 1)) AS INTEGER)
  END AS length
FROM main.sqlite_master AS t, pragma_table_info(t.name, 'main') AS p
WHERE t.type IN ('table', 'view') AND t.name NOT LIKE 'sqlite!_%' ESCAPE '!'
)"));
    // A name splits at its first dot: "BASIC.ORDERS" gives OWNER BASIC and TABLE_NAME ORDERS, and
    // a name without a dot has a null OWNER. NUMERIC(10,2) arrives as base NUMERIC and length 10
    // and becomes NUMBER with 22; TEXT(20) becomes VARCHAR2 with 20; TEXT without a length becomes
    // CLOB with 4000. The CLOB case has to precede the VARCHAR2 case, which also lists TEXT.
    executeSql(connection, QStringLiteral(R"(
CREATE TEMP VIEW IF NOT EXISTS "SYS.ALL_TAB_COLUMNS" AS
SELECT
  CASE WHEN instr(c.table_name, '.') > 0 THEN substr(c.table_name, 1, instr(c.table_name, '.') - 1) END AS OWNER,
  CASE WHEN instr(c.table_name, '.') > 0 THEN substr(c.table_name, instr(c.table_name, '.') + 1)
       ELSE c.table_name END AS TABLE_NAME,
  c.name AS COLUMN_NAME,
  CASE
    WHEN c.base IN ('NUMERIC', 'NUMBER', 'INTEGER', 'INT', 'DECIMAL') THEN 'NUMBER'
    WHEN c.base IN ('REAL', 'FLOAT', 'DOUBLE') THEN 'FLOAT'
    WHEN c.base IN ('TEXT', 'CLOB') AND c.length IS NULL THEN 'CLOB'
    WHEN c.base IN ('TEXT', 'TEXT BYTE', 'VARCHAR2', 'VARCHAR', 'NVARCHAR2') THEN 'VARCHAR2'
    ELSE c.base
  END AS DATA_TYPE,
  CASE
    WHEN c.base IN ('NUMERIC', 'NUMBER', 'INTEGER', 'INT', 'DECIMAL', 'REAL', 'FLOAT', 'DOUBLE') THEN 22
    WHEN c.base = 'DATE' THEN 7
    WHEN c.length IS NOT NULL THEN c.length
    ELSE 4000
  END AS DATA_LENGTH,
  CASE WHEN c."notnull" THEN 'N' ELSE 'Y' END AS NULLABLE,
  c.cid + 1 AS COLUMN_ID
FROM tessivane_table_columns AS c
)"));
}

QStringList tableNames(sqlite3* connection)
{
    // The escape makes the underscore literal; as a wildcard it would also hide a table named
    // "sqlitex".
    SqliteStatement names(connection,
                          QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"
                                         " AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name"));
    QStringList result;
    while (names.step())
        result << names.column(0).textValue();
    return result;
}

} // namespace db::sqlite
