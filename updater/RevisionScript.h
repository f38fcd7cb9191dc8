#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The syntax of the revision's scripts. A script is CP932 text in lines ending
// with CR LF. A statement is one or more lines followed by a line whose text,
// without the blanks and control characters around it, is exactly "/". A line
// beginning with "/*" in its first column is dropped. Everything else, comment
// lines beginning with "--" included, belongs to the statement. Text after the
// last "/" is never run.
namespace updater {

// The script's lines.
QStringList LoadScriptLines(const QByteArray& AScript);

// A line that is dropped: it begins with "/*".
bool IsDroppedLine(const QString& ALine);
// A line that ends a statement: "/" with blanks and control characters
// around it. Revision scripts are written by hand over many years and have
// always been read this leniently, unlike the maintenance scripts of the SQL
// tools (db::Script), which take only a bare "/".
bool IsTerminatorLine(const QString& ALine);

// The number of statements: the terminator lines that are not dropped.
int CountStatements(const QStringList& ALines);

// The line with every VARCHAR2(n) turned into VARCHAR2(n CHAR), so that column
// lengths count characters: after each "VARCHAR2" (found whatever its letter
// case) the first ")" becomes " CHAR)". A "VARCHAR2" without a ")" after it on
// the line is left as it is. Linear in the line's length.
QString setSemanticsString(const QString& ALine);

} // namespace updater
