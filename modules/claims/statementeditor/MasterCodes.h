#pragma once

// What the statement editor's two pick-list masters (disease names, medical institutions)
// share: the lowest free code of a master, and whether a stored statement still names a
// row, so that the row is not deleted from under it.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Query;
}

namespace statementeditor {

// The lowest code from 0 to 9,999,999 that no row of BASIC.<table> holds in its column
// <item>ＣＤ. -1 after showing why there is none: the read failed ("M3025") or every code
// is taken ("M3902"). A failed read is passed on only as -1; the caller's transaction
// decides.
int fGetAkiCD(db::Query& query, const QString& item, const QString& table);

// The lowest code not among the codes (the rule of fGetAkiCD); -1 when all are taken.
int lowestFreeCode(const std::vector<long long>& codes);

// A column of a claim table (schema RECEIPT) that names a master row by its text.
struct TNamingColumn {
    const char* Table;
    const char* Column;
};
// Whether a statement of the claim tables names the text in one of the columns; a read
// failure throws on.
bool statementNames(db::Query& query, const std::vector<TNamingColumn>& columns, const QString& text);

// Tells the user that a statement still names the row, which is therefore not deleted.
void showUsedByStatement();

} // namespace statementeditor
