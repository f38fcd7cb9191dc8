/*
 * Serves the rows of a session registry to SQL as a read-only SQLite virtual table.
 * createSessionView registers the callbacks and creates the temporary table, at which point
 * connectTable stores the registry pointer in the table object. A scan then opens a cursor, and
 * filter copies the registry's rows into it, so that next, atEnd, column and rowId work on that
 * copy and not on the registry. The registry is borrowed, so it has to live as long as the table
 * can be read.
 */
#include "platform/db/sqlite/SessionViewTable.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SessionRegistry.h"
#include "platform/db/sqlite/SqliteSupport.h"

#include <QStringList>

#include <sqlite3.h>

#include <new>

namespace db::sqlite {

namespace {

// SQLite knows just `base`. It has to stay the first member, because the callbacks cast SQLite's
// pointer back to the whole struct; the same holds for SessionCursor.
struct SessionTable {
    sqlite3_vtab base{};
    const SessionRegistry* registry = nullptr;
};

struct SessionCursor {
    sqlite3_vtab_cursor base{};
    std::vector<std::vector<Value>> rows;
    std::size_t row = 0;
};

QString declaration()
{
    QStringList columns;
    // The names are quoted because one such as SERIAL# is no plain identifier. The index runs over
    // the names, so columnTypes() needs an entry for each of them.
    for (std::size_t index = 0; index < SessionRegistry::columnNames().size(); ++index)
        columns << QStringLiteral("\"%1\" %2").arg(QLatin1String(SessionRegistry::columnNames()[index]),
                                                    QLatin1String(SessionRegistry::columnTypes()[index]));
    return QStringLiteral("CREATE TABLE x (%1)").arg(columns.join(QStringLiteral(", ")));
}

int connectTable(sqlite3* connection, void* clientData, int, const char* const*, sqlite3_vtab** table, char** error)
{
    const int result = sqlite3_declare_vtab(connection, declaration().toUtf8().constData());
    // The message is allocated with sqlite3_mprintf because SQLite releases it with sqlite3_free.
    if (result != SQLITE_OK) {
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(connection));
        return result;
    }
    auto* created = new (std::nothrow) SessionTable;
    if (!created)
        return SQLITE_NOMEM;
    created->registry = static_cast<const SessionRegistry*>(clientData);
    *table = &created->base;
    return SQLITE_OK;
}

int disconnectTable(sqlite3_vtab* table)
{
    delete reinterpret_cast<SessionTable*>(table);
    return SQLITE_OK;
}

int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    // No constraint is claimed here, so SQLite checks the WHERE conditions itself on the rows
    // filter delivers. The fixed estimates tell the planner that this is a small table when it
    // orders a join.
    info->estimatedCost = 100.0;
    info->estimatedRows = 10;
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    auto* created = new (std::nothrow) SessionCursor;
    if (!created)
        return SQLITE_NOMEM;
    *cursor = &created->base;
    return SQLITE_OK;
}

int closeCursor(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<SessionCursor*>(cursor);
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int, const char*, int, sqlite3_value**)
{
    auto* cursor = reinterpret_cast<SessionCursor*>(base);
    const auto* table = reinterpret_cast<SessionTable*>(base->pVtab);
    try {
        // The registry is read anew at each filter call, so a join that restarts this scan may see
        // sessions that have come or gone since.
        cursor->rows = table->registry->rows();
    } catch (const EngineError& error) {
        // SQLite owns zErrMsg, so an earlier message is freed before the pointer is replaced.
        sqlite3_free(base->pVtab->zErrMsg);
        base->pVtab->zErrMsg = sqlite3_mprintf("%s", error.what());
        return SQLITE_ERROR;
    }
    // SQLite may filter the same cursor again without reopening it, so the position has to go back
    // to the start.
    cursor->row = 0;
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* base)
{
    ++reinterpret_cast<SessionCursor*>(base)->row;
    return SQLITE_OK;
}

int atEnd(sqlite3_vtab_cursor* base)
{
    const auto* cursor = reinterpret_cast<SessionCursor*>(base);
    return cursor->row >= cursor->rows.size();
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int index)
{
    const auto* cursor = reinterpret_cast<SessionCursor*>(base);
    // There is no range check: SQLite asks for a column only while atEnd is false, and the index
    // counts the columns that declaration() listed.
    const Value& value = cursor->rows[cursor->row][std::size_t(index)];
    switch (value.kind()) {
    case Value::Kind::Integer:
        sqlite3_result_int64(context, value.integerValue());
        break;
    case Value::Kind::Float:
        sqlite3_result_double(context, value.floatValue());
        break;
    case Value::Kind::Text: {
        const QByteArray text = value.textValue().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` ends with this block.
        sqlite3_result_text64(context, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    default:
        sqlite3_result_null(context);
        break;
    }
    return SQLITE_OK;
}

int rowId(sqlite3_vtab_cursor* base, sqlite3_int64* id)
{
    *id = sqlite3_int64(reinterpret_cast<SessionCursor*>(base)->row);
    return SQLITE_OK;
}

sqlite3_module sessionModule()
{
    sqlite3_module module{};
    module.iVersion = 0;
    module.xCreate = connectTable;
    module.xConnect = connectTable;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnectTable;
    module.xDestroy = disconnectTable;
    module.xOpen = openCursor;
    module.xClose = closeCursor;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = atEnd;
    module.xColumn = column;
    module.xRowid = rowId;
    return module;
}

} // namespace

void createSessionView(sqlite3* connection, const SessionRegistry& registry)
{
    // SQLite keeps the pointer to the module and does not copy it, hence the static object, which
    // every connection shares.
    static const sqlite3_module module = sessionModule();
    const int result = sqlite3_create_module_v2(connection, "tessivane_sessions", &module,
                                                const_cast<SessionRegistry*>(&registry), nullptr);
    if (result != SQLITE_OK)
        throw lastError(connection, result);
    // The dot is part of one quoted identifier; only `temp.` names a schema, and it keeps the
    // table out of the database file.
    executeSql(connection, QStringLiteral("CREATE VIRTUAL TABLE temp.\"SYS.V_$SESSION\" USING tessivane_sessions"));
}

} // namespace db::sqlite
