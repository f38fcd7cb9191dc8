#pragma once

// The guard of a record of the schedules that runs its statements on the calculation
// unit's query (a recipient's month view of each kind, a helper), tried the same way for
// each: two workstations (each a program with its own connection, master and calculation
// unit) hold copies of one stored record; the first saves its change, and the second's save
// and delete are refused with the guard's message and write nothing; two saves at once
// store one and refuse the other; a copy saved twice in a row by the same workstation saves
// both times and can then be deleted.
//
// The fixture (a test of the demonstration database, with `demo`, `unit`, `messages` and
// `inTransaction`) gives:
//     schedtest::GuardedMonth guardedMonth();   // the record on a unit and its change
//     void storeMonth();                        // stores the record the copies load
//     QStringList storedMonth();                // every row of the record's tables
//     SCHEDTEST_GUARDED_MONTH_TESTS(Fixture);

#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/host/HostFuncParam.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/Workstations.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace schedtest {

struct GuardedMonth {
    // The calculation unit's resource.
    int Sigen = 0;
    // A copy of the stored record on the unit (its query), not loaded.
    std::function<std::unique_ptr<TZXBasic>(TCarecalcUnit&)> View;
    // A user's change of a loaded copy: each variant (1, 2, ...) another one.
    std::function<void(TZXBasic&, int AVariant)> Change;
};

enum GuardOutcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };

// The database is the host's for the scope (a loaded month is then held by its guard);
// the host context before comes back at its end.
class HostDatabaseScope {
public:
    explicit HostDatabaseScope(db::Database& ADatabase) : m_previous(gFuncParam)
    {
        if (m_previous != nullptr)
            m_context.inSyokuinCD = m_previous->inSyokuinCD;
        m_context.clDatabase = &ADatabase;
        gFuncParam = &m_context;
    }
    ~HostDatabaseScope() { gFuncParam = m_previous; }
    HostDatabaseScope(const HostDatabaseScope&) = delete;
    HostDatabaseScope& operator=(const HostDatabaseScope&) = delete;

private:
    THostFuncParam m_context;
    TFuncParam* const m_previous;
};

inline bool inOwnTransaction(db::Database& ADatabase, const std::function<bool()>& AWork)
{
    ADatabase.startTransaction();
    bool done = false;
    try {
        done = AWork();
        if (done)
            ADatabase.commit();
    } catch (...) {
        done = false;
    }
    ADatabase.rollback();
    return done;
}

// Another workstation on its own connection: loads its copy of the record, changes it
// (the variant), waits for the others when given the barrier, and saves it.
inline int saveElsewhere(const db::ConnectionParameters& AShared, const GuardedMonth& AMonth, int AVariant,
                         const db::testing::Meet* AMeet)
{
    db::Database own(QStringLiteral("TESSIVANE"), AShared);
    own.open();
    db::Query first(own);
    db::Query second(own);
    TMasterInfo master;
    if (!fGetMasterInfo(first, second, master))
        return kOtherFailure;
    TCarecalcUnit unit(first, master, AMonth.Sigen);
    HostDatabaseScope host(own);
    ui::ScriptedMessageService shown;
    ui::ScopedMessageService shownHere(shown);
    std::unique_ptr<TZXBasic> copy = AMonth.View(unit);
    if (!inOwnTransaction(own, [&] { return copy->LoadFromDB(); }))
        return kOtherFailure;
    AMonth.Change(*copy, AVariant);
    if (AMeet != nullptr)
        (*AMeet)();
    if (inOwnTransaction(own, [&] { return copy->SaveToDB(); }))
        return kSaved;
    return shown.messages().size() == 1 && shown.lastMessage().text == TZXRecordGuard::ChangedMessage ? kRefused
                                                                                                     : kOtherFailure;
}

} // namespace schedtest

// The tests of the guard, defined for the fixture name of the including file.
#define SCHEDTEST_GUARDED_MONTH_TESTS(Fixture)                                                                       \
    TEST_P(Fixture, AStaleCopyIsRefusedAndWritesNothing)                                                            \
    {                                                                                                                \
        storeMonth();                                                                                                \
        const schedtest::GuardedMonth month = guardedMonth();                                                        \
        schedtest::HostDatabaseScope host(database());                                                               \
        std::unique_ptr<TZXBasic> stale = month.View(*unit);                                                         \
        ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));                                            \
        const QStringList before = storedMonth();                                                                    \
        const std::vector<int> other = db::testing::runWorkstations(                                                 \
            1, [&](int, const db::testing::Meet&) { return schedtest::saveElsewhere(demo->parameters(), month, 1, nullptr); }); \
        ASSERT_EQ(other, std::vector<int>{schedtest::kSaved}) << "the other workstation's save";                     \
        const QStringList newer = storedMonth();                                                                     \
        ASSERT_NE(newer, before) << "the other workstation's visit is stored";                                      \
        month.Change(*stale, 2);                                                                                     \
        EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));                                             \
        ASSERT_FALSE(messages.messages().empty());                                                                   \
        EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);                                      \
        EXPECT_EQ(storedMonth(), newer) << "the newer save stays whole";                                            \
    }                                                                                                                \
    TEST_P(Fixture, AStaleCopysDeleteIsRefusedAndDeletesNothing)                                                    \
    {                                                                                                                \
        storeMonth();                                                                                                \
        const schedtest::GuardedMonth month = guardedMonth();                                                        \
        schedtest::HostDatabaseScope host(database());                                                               \
        std::unique_ptr<TZXBasic> stale = month.View(*unit);                                                         \
        ASSERT_TRUE(inTransaction([&] { return stale->LoadFromDB(); }));                                            \
        const std::vector<int> other = db::testing::runWorkstations(                                                 \
            1, [&](int, const db::testing::Meet&) { return schedtest::saveElsewhere(demo->parameters(), month, 1, nullptr); }); \
        ASSERT_EQ(other, std::vector<int>{schedtest::kSaved}) << "the other workstation's save";                     \
        const QStringList newer = storedMonth();                                                                     \
        EXPECT_FALSE(inTransaction([&] { return stale->DeleteRecord(); }));                                         \
        ASSERT_FALSE(messages.messages().empty());                                                                   \
        EXPECT_EQ(messages.lastMessage().text, TZXRecordGuard::ChangedMessage);                                      \
        EXPECT_EQ(storedMonth(), newer) << "nothing deleted";                                                       \
    }                                                                                                                \
    TEST_P(Fixture, ALoadedCopySavedTwiceInARowSavesBothTimesAndDeletes)                                            \
    {                                                                                                                \
        storeMonth();                                                                                                \
        const schedtest::GuardedMonth month = guardedMonth();                                                        \
        schedtest::HostDatabaseScope host(database());                                                               \
        std::unique_ptr<TZXBasic> copy = month.View(*unit);                                                          \
        ASSERT_TRUE(inTransaction([&] { return copy->LoadFromDB(); }));                                             \
        const QStringList before = storedMonth();                                                                    \
        month.Change(*copy, 1);                                                                                      \
        ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); }));                                               \
        const QStringList first = storedMonth();                                                                     \
        EXPECT_NE(first, before);                                                                                    \
        month.Change(*copy, 2);                                                                                      \
        ASSERT_TRUE(inTransaction([&] { return copy->SaveToDB(); })) << "its own save is no other workstation's";   \
        EXPECT_NE(storedMonth(), first);                                                                             \
        EXPECT_TRUE(inTransaction([&] { return copy->DeleteRecord(); }));                                           \
        EXPECT_TRUE(storedMonth().isEmpty());                                                                        \
        EXPECT_TRUE(messages.messages().empty());                                                                    \
    }                                                                                                                \
    TEST_P(Fixture, TwoSavesAtOnceStoreOneAndRefuseTheOther)                                               \
    {                                                                                                                \
        storeMonth();                                                                                                \
        const schedtest::GuardedMonth month = guardedMonth();                                                        \
        const db::ConnectionParameters shared = demo->parameters();                                                  \
        std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) { \
            return schedtest::saveElsewhere(shared, month, station + 1, &meet);                                      \
        });                                                                                                          \
        std::sort(outcomes.begin(), outcomes.end());                                                                 \
        EXPECT_EQ(outcomes, (std::vector<int>{schedtest::kSaved, schedtest::kRefused}))                              \
            << "one stored, the other refused with the message";                                                     \
    }
