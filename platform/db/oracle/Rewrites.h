#pragma once

// Rewrites of the syntax tree that replace Oracle-only constructs by standard
// ones before the tree is written for an engine. Each throws TranslationError
// (with a position in sql) for a form it cannot express faithfully.

#include "platform/db/oracle/SyntaxTree.h"

namespace db::oracle {

// Drops DUAL from FROM lists and gives every schema-qualified table without an
// alias its own name as alias, so that "t.col" and "SCHEMA.t.col" keep naming
// it once the engine knows the table under another name.
void normalizeNames(Statement& statement);

// Turns the (+) marks of a select block into LEFT JOINs: the marked conditions
// of each optional table become its ON condition (constants and parameters on
// the optional side included); every other condition stays in WHERE.
void rewriteOuterJoins(SelectCore& core, const QString& sql);

// Oracle reads a bare name in ORDER BY as the select-list column of that name
// before any column of the FROM tables; SQLite the other way round. Such
// names are replaced by the select-list expression they stand for.
void resolveOrderByNames(Query& query);

// Turns "ROWNUM <= n", "ROWNUM < n" and "ROWNUM = 1" conditions of a select
// block into the row limit of its query.
void rewriteRowLimit(Query& query, const QString& sql);

// Names the engine-side pieces a hierarchical query is rewritten with.
struct HierarchySupport {
    QString rowIdColumn;   // the engine's row identity of a table row
    QString treeKeyFunction;  // (parent key, flags, sibling keys..., row ids...) -> sortable key
    QString treePathFunction; // (parent path, row ids...) -> path; fails on a loop
};

// Turns START WITH / CONNECT BY into a recursive common table that walks the
// tree depth first, siblings in ORDER SIBLINGS BY order, with WHERE applied
// to the rows the walk reached and LEVEL counted from 1.
void rewriteHierarchy(Query& query, const QString& sql, const HierarchySupport& support);

// For engines whose SELECT DISTINCT orders only by selected values: a
// distinct select ordered by anything else becomes a grouping by its select
// list, ordered by the least (descending: the greatest) value of each group.
void rewriteDistinctOrder(Query& query);

// An insert of a union of one-row selects of values (parameters, literals, NULL) after an empty
// select of the table's own columns ("select <the columns> from <the table> where 1 = 0", which
// types the values as the columns in Oracle) becomes an insert of VALUES rows, one a select:
// a server plans a list of rows many times faster than a union of as many selects. Any other
// insert is left as it stands.
void rewriteInsertedRows(InsertStatement& insert);

} // namespace db::oracle
