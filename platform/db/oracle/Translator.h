#pragma once

// Translation of one statement in Oracle's dialect (the only dialect the
// system's code writes) into the SQL of the engine in use.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace db::oracle {

enum class TargetEngine { SQLite, PostgreSQL };
enum class StatementKind { Select, Insert, Update, Delete, Ddl, Other };
enum class ColumnHint { Unknown, Date };

struct Translation {
    // The engine's SQL. Empty when the statement has nothing to do on the engine
    // (grants, comments, users, storage). A few Oracle statements need several
    // engine statements (ALTER TABLE ... ADD (a, b), CREATE OR REPLACE VIEW):
    // they are separated by ";\n" and must all be run, in order.
    QString sql;
    StatementKind kind = StatementKind::Other;
    QStringList parameterNames;          // position i-1 is the name of ?i / $i
    // The positions of parameterNames ordered by the hash of their folded names, then by
    // position: what parameterPosition() searches. Made by indexParameters().
    std::vector<std::pair<std::size_t, int>> parameterIndex;
    // One entry per column of the result when the select list is fully known;
    // otherwise one entry per select-list item, where an item "*" or "x.*"
    // stands for all the columns it expands to (see columnHintsFor).
    std::vector<ColumnHint> columnHints;
    bool forUpdate = false;              // the statement locks rows (for update)
    int lockWaitSeconds = -1;            // "wait n"; 0 for nowait; -1 wait forever
    std::vector<bool> starItems;         // per entry of columnHints: it is a "*" item

    // The position in parameterNames of the parameter of that name (ASCII letters without
    // case; the first of equal names), -1 for none. Searches the index when it was made for
    // the names, the names one by one otherwise.
    int parameterPosition(QStringView name) const;
    // Makes parameterIndex for parameterNames.
    void indexParameters();
};

// Hints per result column of a statement that returned columnCount columns.
// Items before the first star and after the last star are placed exactly;
// columns that stars expand to, or that lie between two stars, are Unknown.
std::vector<ColumnHint> columnHintsFor(const Translation& translation, int columnCount);

// A statement the translator cannot read or cannot express for the engine. The
// message names what was found and where ("line 2, column 14").
class TranslationError : public std::runtime_error {
public:
    TranslationError(const QString& message, int position);

    // Builds the message from what went wrong and where in the statement text.
    static TranslationError at(const QString& sql, int position, const QString& what);

    QString message() const { return QString::fromUtf8(what()); }
    int position() const { return m_position; } // offset in the statement text, -1 unknown

private:
    int m_position;
};

class Translator {
public:
    explicit Translator(TargetEngine engine);

    // Translates one statement; a trailing ';' is allowed. Throws TranslationError.
    Translation translate(const QString& oracleSql) const;

    TargetEngine engine() const { return m_engine; }

private:
    TargetEngine m_engine;
};

} // namespace db::oracle
