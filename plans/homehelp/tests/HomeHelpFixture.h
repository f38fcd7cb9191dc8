#pragma once

// The demonstration database on one engine with its care-insurance master and a calculation
// unit on it, for the home-help tests; skips when the engine is not available. Organisation
// 101 is the home-help service (resource 110) of office 1; recipients 0000001 to 0000003.
// The installation's own home-help group is not there: each test makes its own.

#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TZPHelper;

namespace homehelptest {

inline constexpr int kGroup = 1;
inline constexpr int kKikan = 101;
inline constexpr int kSigen = 110;

rtl::TDateTime day(int year, int month, int dayOfMonth);

class HomeHelpDatabase : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& database() { return demo->database(); }
    // Runs statements one by one (test data).
    void exec(std::initializer_list<const char*> statements);
    // The first column of the first row of a select, as text ("" for null).
    QString value(const QString& sql);
    int count(const QString& tableAndCondition);
    // Runs the work in a transaction of its own: committed when it reports success.
    bool inTransaction(const std::function<bool()>& work);
    // Stores a helper of the group with the code, readings and engagement dates (0 none).
    void storeHelper(int code, const QString& sei, const QString& seiKana, const QString& meiKana,
                     rtl::TDateTime start = 0, rtl::TDateTime end = 0);
    // The organisation 101 (resource 110, office 1), the recipient and the month in a key.
    void setKey(TZXBasic& object, const QString& recipient, rtl::TDateTime month);

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    ui::ScriptedMessageService messages;
    std::unique_ptr<ui::ScopedMessageService> messageGuard;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> query2;
    TMasterInfo master;
    std::unique_ptr<TCarecalcUnit> unit;
};

} // namespace homehelptest
