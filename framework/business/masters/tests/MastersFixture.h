#pragma once

// The host on a fresh database of each engine with the BASIC schema, and saving in a
// transaction of the host's database, for the master tests.

#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"

#include <QDate>

#include <functional>

namespace masterstest {

class MastersHost : public zxtest::HostOnEngine {
protected:
    explicit MastersHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
    }

    // Runs the work in a transaction, committed when it answers true and rolled back
    // otherwise (also when it throws).
    bool inTransaction(const std::function<bool()>& work)
    {
        db::Database& database = host.database();
        database.startTransaction();
        try {
            const bool done = work();
            done ? database.commit() : database.rollback();
            return done;
        } catch (...) {
            database.rollback();
            throw;
        }
    }
};

inline rtl::TDateTime ymd(int year, int month, int day)
{
    return rtl::fromQDate(QDate(year, month, day));
}

} // namespace masterstest
