#pragma once

// The demonstration database on one engine with its care-insurance master and a
// calculation unit of visit care (resource 110) on it; skips when the engine is not
// available. Organisation 101 is the visit care of office 1 (unit price 11.40 yen);
// recipient 0000001 is 要介護２ (limit 19,705 units) at a benefit rate of 90.

#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace plantest {

rtl::TDateTime june(int dayOfMonth);

inline const QString kRecipient = QStringLiteral("0000001");

class StoredPlans : public ::testing::TestWithParam<db::EngineKind>
{
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database &database() { return demo->database(); }
    // Runs a statement of the test's own (setup rows).
    void run(const QString &sql);
    // The first column of the first row of a select, as text ("" for null or no row).
    QString value(const QString &sql);
    int count(const QString &tableAndCondition);
    // The rows of a select, each row's columns joined by "|".
    QStringList rows(const QString &sql);
    // Runs the work in a transaction of its own: committed when it reports success.
    bool inTransaction(const std::function<bool()> &work);
    // Loads the master again (after the test added master rows).
    void reloadMaster();
    // The recipient, organisation 101 (resource 110, office 1) and June 2024 in a key.
    static void setKey(TZXOpenKey &key);

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    ui::ScriptedMessageService messages;
    std::unique_ptr<ui::ScopedMessageService> messageGuard;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> query2;
    std::unique_ptr<TMasterInfo> master = std::make_unique<TMasterInfo>();
    std::unique_ptr<TCarecalcUnit> unit;
    // The session's database, as a screen's save cycle and the record guards read it.
    THostFuncParam session;
};

} // namespace plantest
