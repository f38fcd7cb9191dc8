#pragma once

// The demonstration database on one engine with its care-insurance master loaded and a
// calculation unit on it, for the tests of the schedules that are stored; skips when the
// engine is not available. Organisation 102 is the day service (resource 300) of office 1;
// recipient 0000001 is 要介護２ with the bathing addition at 102. A host context with staff
// member kStampStaff signed in is current, so the saves are stamped with that staff code.

#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/host/HostFuncParam.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostCoreServices.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace schedtest {

inline constexpr int kStampStaff = 31;

class StoredSchedules : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& database() { return demo->database(); }
    // The first column of the first row of a select, as text ("" for null).
    QString value(const QString& sql);
    int count(const QString& tableAndCondition);
    // Every row of each table that meets the condition (on its own columns), every column as
    // "name=value" (the clock stamps left out: two saves are made at different times), the
    // rows of all tables sorted.
    QStringList storedRows(const QStringList& tables, const QString& condition = QStringLiteral("1 = 1"),
                           const std::function<void(db::Query&)>& bind = {});
    // Runs the work in a transaction of its own: committed when it reports success.
    bool inTransaction(const std::function<bool()>& work);

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    ui::ScriptedMessageService messages;
    std::unique_ptr<ui::ScopedMessageService> messageGuard;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> query2;
    TMasterInfo master;
    std::unique_ptr<TCarecalcUnit> unit;
    THostFuncParam context;
    HostCoreServices services;
    std::unique_ptr<zx::ScopedCoreServices> servicesScope;
    TFuncParam* previousContext = nullptr;
};

} // namespace schedtest
