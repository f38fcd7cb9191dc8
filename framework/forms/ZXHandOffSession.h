#pragma once

// What the main screen of a module started from the menu does around its work: it reads the
// hand-off record the program before left (a screen started without one closes at once),
// works on a database connection of its own to the host's database (so that its runs'
// transactions are independent of the host's), and at close hands the record on to the next
// program and starts it.
//
// The connection takes the host connection's login, never the record's: the record's
// credentials are only handed on.

#include "platform/zxcommon/ZXcommon.h"

#include <QString>

#include <memory>

class TFuncParam;

namespace db {
class Database;
}

class TZXHandOffSession {
public:
    TZXHandOffSession();
    ~TZXHandOffSession();
    TZXHandOffSession(const TZXHandOffSession&) = delete;
    TZXHandOffSession& operator=(const TZXHandOffSession&) = delete;

    // Hands the module's application and screen to the utility library and reads the record
    // under the context's hand-off key. False when the context has no host connection or
    // there is no record.
    bool readRecord(const TFuncParam& context);

    // Opens the screen's own connection with the host connection's parameters. An engine
    // error reaches the caller (the screen tells it its own way); there is no connection then.
    void openConnection(const TFuncParam& context);

    // The own connection; none before it was opened.
    db::Database* database() const { return m_database.get(); }
    const zxcommon::TSysInfo& record() const { return m_record; }

    // Writes the record for the next program under a new key and starts the program the
    // record before named, in the folder of the record's field 10; when none was named and a
    // launcher is given, starts the launcher in its own folder instead. The key is the only
    // parameter either gets. Then hands the application back. Only after the record was read.
    void handOn(const QString& launcher = {});

    // Closes the own connection.
    void closeConnection();

private:
    std::unique_ptr<db::Database> m_database;
    zxcommon::TSysInfo m_record{};
    bool m_read = false;
};
