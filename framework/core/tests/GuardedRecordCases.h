#pragma once

// The guard of a record that a screen loads and saves back, tried the same way for
// each record of a case table: two workstations (each a program with its own
// connection) hold copies of one stored record; the first saves its change, and the
// second's save and delete are refused with the guard's message and write nothing;
// two saves at once store one and refuse the other; a copy saved twice in a row by
// the same workstation saves both times and can then be deleted; a copy loaded after
// those saves saves too.
//
//     const zxtest::GuardedRecordCase cases[] = {{"Name", seed, make, change, {"BASIC.表"}}, ...};
//     using GuardedRecordTest = zxtest::GuardedRecordTest;   // in a file's own namespace
//     ZXTEST_GUARDED_RECORD_TESTS(GuardedRecordTest);
//     INSTANTIATE_TEST_SUITE_P(Records, GuardedRecordTest, db::testing::casesOnEngines(::testing::ValuesIn(cases)),
//                              zxtest::guardedRecordCaseName);
//
// A family whose records need a world of their own (its masters, its staff) runs the
// same tests on its own host fixture, one built on HostOnEngine:
//
//     using FamilyGuardTest = zxtest::GuardedRecordTestOn<familytest::FamilyHost>;

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zxtest {

struct GuardedRecordCase {
    std::string Name;
    // Makes the tables and stores the record on the host's fresh database.
    std::function<void(testhost::TestHost&)> Seed;
    // A copy of the stored record with its key, not loaded.
    std::function<std::unique_ptr<TZXBasic>()> Make;
    // A user's change of a loaded copy; each variant (0, 1, 2) another one that the
    // record's save stores.
    std::function<void(TZXBasic&, int AVariant)> Change;
    // Every table the record's save and delete write.
    QStringList Tables;
    // A loaded copy, where a screen reads the record otherwise than by the record's own
    // load (with the rows of a day, a list); none when it is Make's copy loaded. A
    // copy that cannot be read is none.
    std::function<std::unique_ptr<TZXBasic>()> Load = {};
};

// GoogleTest prints a case by its name.
inline void PrintTo(const GuardedRecordCase& ACase, std::ostream* AOut)
{
    *AOut << ACase.Name;
}

inline std::string guardedRecordCaseName(const ::testing::TestParamInfo<std::tuple<db::EngineKind, GuardedRecordCase>>& AInfo)
{
    return db::testing::engineName(std::get<0>(AInfo.param)) + "_" + std::get<1>(AInfo.param).Name;
}

// The work in a transaction of the database, committed when it answers true and rolled
// back otherwise (also when it throws), as a screen's save cycle runs it; a case's Seed
// stores its record this way.
inline bool inTransaction(db::Database& ADatabase, const std::function<bool()>& AWork)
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

// A loaded copy of the case's record; none when it cannot be read.
inline std::unique_ptr<TZXBasic> loadedCopy(const GuardedRecordCase& ACase)
{
    if (ACase.Load)
        return ACase.Load();
    std::unique_ptr<TZXBasic> copy = ACase.Make();
    if (!copy->LoadFromDB())
        return nullptr;
    return copy;
}

// The tests on the host fixture Host (HostOnEngine or one built on it); the case's
// Seed runs after the fixture's own SetUp.
template <class Host>
class GuardedRecordTestOn : public OnEngines<Host, std::tuple<db::EngineKind, GuardedRecordCase>> {
protected:
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };

    void SetUp() override
    {
        Host::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        recordCase().Seed(this->host);
    }

    const GuardedRecordCase& recordCase() const { return std::get<1>(this->GetParam()); }

    // A loaded copy; the test stops when it cannot be read.
    std::unique_ptr<TZXBasic> loaded()
    {
        std::unique_ptr<TZXBasic> copy = loadedCopy(recordCase());
        EXPECT_NE(copy, nullptr) << "the copy is read";
        return copy;
    }

    // The work in a transaction of the current host's own, as a screen's save cycle runs it.
    static bool inTransaction(db::Database& ADatabase, const std::function<bool()>& AWork)
    {
        return zxtest::inTransaction(ADatabase, AWork);
    }
    bool save(TZXBasic& ACopy) { return inTransaction(this->host.database(), [&] { return ACopy.SaveToDB(); }); }
    bool remove(TZXBasic& ACopy) { return inTransaction(this->host.database(), [&] { return ACopy.DeleteRecord(); }); }

    // Every row of the record's tables, in an order of their own.
    QString stored()
    {
        QStringList text;
        for (const QString& table : recordCase().Tables) {
            db::Query query(this->host.database());
            query.setSql(QStringLiteral("select * from ") + table);
            query.open();
            QStringList rows;
            for (; !query.eof(); query.next()) {
                QStringList fields;
                for (int index = 0; index < query.fieldCount(); ++index)
                    fields << (query.field(index).isNull() ? QStringLiteral("<null>") : query.field(index).asText());
                rows << fields.join(QLatin1Char('|'));
            }
            query.close();
            rows.sort();
            text << table + QLatin1Char(':') << rows;
        }
        return text.join(QLatin1Char('\n'));
    }

    // Another workstation loads its own copy, changes it and saves it.
    void savedElsewhere(int AVariant)
    {
        const db::ConnectionParameters shared = this->host.parameters();
        const GuardedRecordCase& recordCase = this->recordCase();
        const std::vector<int> outcome = db::testing::runWorkstations(1, [&](int, const db::testing::Meet&) {
            testhost::TestHost workstation(shared);
            std::unique_ptr<TZXBasic> copy = loadedCopy(recordCase);
            if (copy == nullptr)
                return int(kOtherFailure);
            recordCase.Change(*copy, AVariant);
            return inTransaction(workstation.database(), [&] { return copy->SaveToDB(); }) ? int(kSaved)
                                                                                            : int(kOtherFailure);
        });
        ASSERT_EQ(outcome, std::vector<int>{kSaved}) << "the other workstation's save";
    }

    bool lastMessageIs(const QString& AText)
    {
        const auto& shown = this->host.messages().messages();
        return !shown.empty() && shown.back().text == AText;
    }
};

using GuardedRecordTest = GuardedRecordTestOn<HostOnEngine>;

} // namespace zxtest

// The tests of the fixture, defined for the fixture name of the including file.
#define ZXTEST_GUARDED_RECORD_TESTS(Fixture)                                                                           \
    TEST_P(Fixture, AStaleCopyIsRefusedAndWritesNothing)                                                               \
    {                                                                                                                  \
        std::unique_ptr<TZXBasic> stale = loaded();                                                                    \
        ASSERT_NE(stale, nullptr);                                                                                     \
        const QString before = stored();                                                                               \
        savedElsewhere(1);                                                                                             \
        const QString newer = stored();                                                                                \
        ASSERT_NE(newer, before) << "the other workstation's change is stored";                                       \
        recordCase().Change(*stale, 2);                                                                                \
        EXPECT_FALSE(save(*stale));                                                                                    \
        EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));                                                    \
        EXPECT_EQ(stored(), newer) << "the newer save stays whole";                                                   \
    }                                                                                                                  \
    TEST_P(Fixture, AStaleDeleteIsRefusedAndDeletesNothing)                                                            \
    {                                                                                                                  \
        std::unique_ptr<TZXBasic> stale = loaded();                                                                    \
        ASSERT_NE(stale, nullptr);                                                                                     \
        savedElsewhere(1);                                                                                             \
        const QString newer = stored();                                                                                \
        EXPECT_FALSE(remove(*stale));                                                                                  \
        EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));                                                    \
        EXPECT_EQ(stored(), newer);                                                                                    \
    }                                                                                                                  \
    TEST_P(Fixture, ACopySavedTwiceInARowSavesBothTimesAndDeletes)                                                     \
    {                                                                                                                  \
        std::unique_ptr<TZXBasic> copy = loaded();                                                                     \
        ASSERT_NE(copy, nullptr);                                                                                      \
        const QString before = stored();                                                                               \
        recordCase().Change(*copy, 1);                                                                                 \
        ASSERT_TRUE(save(*copy));                                                                                      \
        const QString first = stored();                                                                                \
        EXPECT_NE(first, before);                                                                                      \
        recordCase().Change(*copy, 2);                                                                                 \
        ASSERT_TRUE(save(*copy)) << "its own save is no other workstation's";                                         \
        EXPECT_NE(stored(), first);                                                                                    \
        EXPECT_TRUE(remove(*copy));                                                                                    \
        EXPECT_TRUE(host.messages().messages().empty());                                                               \
    }                                                                                                                  \
    TEST_P(Fixture, TwoSavesAtOnceStoreOneAndRefuseTheOther)                                                           \
    {                                                                                                                  \
        const db::ConnectionParameters shared = host.parameters();                                                     \
        const zxtest::GuardedRecordCase& recordCase = this->recordCase();                                              \
        const std::vector<int> outcomes =                                                                              \
            db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {                          \
                testhost::TestHost workstation(shared);                                                                \
                std::unique_ptr<TZXBasic> copy = zxtest::loadedCopy(recordCase);                                       \
                if (copy == nullptr)                                                                                   \
                    return int(kOtherFailure);                                                                         \
                recordCase.Change(*copy, station + 1);                                                                 \
                meet();                                                                                                \
                if (inTransaction(workstation.database(), [&] { return copy->SaveToDB(); }))                          \
                    return int(kSaved);                                                                                \
                const auto& shown = workstation.messages().messages();                                                 \
                return shown.size() == 1 && shown.back().text == TZXRecordGuard::ChangedMessage ? int(kRefused)        \
                                                                                                : int(kOtherFailure);  \
            });                                                                                                        \
        std::vector<int> sorted = outcomes;                                                                            \
        std::sort(sorted.begin(), sorted.end());                                                                       \
        EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused})) << "one stored, the other refused with the message";   \
    }                                                                                                                  \
    TEST_P(Fixture, ACopyLoadedAfterTheSavesSaves)                                                                     \
    {                                                                                                                  \
        std::unique_ptr<TZXBasic> copy = loaded();                                                                     \
        ASSERT_NE(copy, nullptr);                                                                                      \
        recordCase().Change(*copy, 1);                                                                                 \
        ASSERT_TRUE(save(*copy));                                                                                      \
        recordCase().Change(*copy, 2);                                                                                 \
        ASSERT_TRUE(save(*copy));                                                                                      \
        std::unique_ptr<TZXBasic> fresh = loaded();                                                                    \
        ASSERT_NE(fresh, nullptr);                                                                                     \
        const QString before = stored();                                                                               \
        /* variant 0, which neither save above stored: a change of its own whatever fields 1 and 2 set */            \
        recordCase().Change(*fresh, 0);                                                                                \
        EXPECT_TRUE(save(*fresh));                                                                                     \
        EXPECT_NE(stored(), before) << "its change is stored";                                                         \
        EXPECT_TRUE(host.messages().messages().empty());                                                               \
    }
