#pragma once

// Test support shared by the module families' tests (no module's code uses it).
//
// A table of a module family's records as two workstations meet them: for each record a
// screen loads and saves back, a stored record, a way to load a copy of it and two
// changes. The checks run the copies on two connections of one database, each with
// its own host context, as two workstations would:
// - copy A loaded here, copy B loaded, changed and saved on the other connection; A's
//   save is refused with the guard's message and writes nothing;
// - a copy that saved saves again, and its second change is what is stored;
// - a stale copy's delete is refused and deletes nothing.
//
// A family's test is a TEST_P over the engines and the case table:
//
//     TEST_P(NursingGuardTest, AStaleCopyIsRefused) { guardcases::expectStaleCopyRefused(host, guardCase()); }

#include "framework/core/ZXData.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

namespace guardcases {

struct GuardCase {
    std::string name;
    // Writes the stored record the copies are loaded from (on the host it is given).
    std::function<void(testhost::TestHost&)> store;
    // A copy of the stored record, loaded on the current connection.
    std::function<std::unique_ptr<TZXBasic>()> load;
    // A change to a copy: the first workstation's (0) and the second one's (1), each
    // visible in the stored rows.
    std::function<void(TZXBasic&, int AStation)> change;
    // The tables the record is stored in (see tablesText).
    QStringList tables;
};

// Runs the work in a transaction of the host, committed when it answers true and
// rolled back otherwise (also when it throws), as a screen's save runs it.
inline bool inTransaction(testhost::TestHost& AHost, const std::function<bool()>& AWork)
{
    db::Database& database = AHost.database();
    database.startTransaction();
    try {
        const bool done = AWork();
        done ? database.commit() : database.rollback();
        return done;
    } catch (...) {
        database.rollback();
        return false;
    }
}

// Every row of the tables as text, sorted, one table after the other: what a record's
// save left stored, read without the record's own code.
inline QString tablesText(testhost::TestHost& AHost, const QStringList& ATables)
{
    QStringList tables;
    for (const QString& table : ATables) {
        db::Query select(AHost.database());
        select.setSql(QStringLiteral("select * from ") + table);
        select.open();
        QStringList rows;
        for (; !select.eof(); select.next()) {
            QStringList fields;
            for (int index = 0; index < select.fieldCount(); ++index)
                fields << (select.field(index).isNull() ? QStringLiteral("-") : select.field(index).asText());
            rows << fields.join(QLatin1Char('|'));
        }
        rows.sort();
        tables << table + QLatin1Char(':') + rows.join(QLatin1Char(';'));
    }
    return tables.join(QLatin1Char('\n'));
}

inline bool lastMessageIs(testhost::TestHost& AHost, const QString& AText)
{
    const auto& shown = AHost.messages().messages();
    return !shown.empty() && shown.back().text == AText;
}

// Loads a copy, makes the station's change and saves it, all on another workstation's
// connection; true when it saved.
inline bool saveElsewhere(testhost::TestHost& AHost, const GuardCase& ACase, int AStation)
{
    testhost::TestHost other(AHost.parameters());
    std::unique_ptr<TZXBasic> copy = ACase.load();
    if (copy == nullptr)
        return false;
    ACase.change(*copy, AStation);
    return inTransaction(other, [&] { return copy->SaveToDB(); });
}

inline void expectStaleCopyRefused(testhost::TestHost& AHost, const GuardCase& ACase)
{
    ACase.store(AHost);
    const QString before = tablesText(AHost, ACase.tables);
    std::unique_ptr<TZXBasic> stale = ACase.load();
    ASSERT_NE(stale, nullptr);

    ASSERT_TRUE(saveElsewhere(AHost, ACase, 1)) << "the other workstation's save";
    const QString theirs = tablesText(AHost, ACase.tables);
    ASSERT_NE(theirs, before) << "the other workstation's change shows in the stored record";

    AHost.messages().clear();
    ACase.change(*stale, 0);
    EXPECT_FALSE(inTransaction(AHost, [&] { return stale->SaveToDB(); }));
    EXPECT_TRUE(lastMessageIs(AHost, TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(tablesText(AHost, ACase.tables), theirs) << "the refused save wrote nothing";
}

// Copy A loaded, copy B saved by another workstation: A's delete, as a screen asks
// for it, is refused and deletes nothing.
inline void expectStaleDeleteRefused(testhost::TestHost& AHost, const GuardCase& ACase)
{
    ACase.store(AHost);
    std::unique_ptr<TZXBasic> stale = ACase.load();
    ASSERT_NE(stale, nullptr);
    ASSERT_TRUE(saveElsewhere(AHost, ACase, 1)) << "the other workstation's save";
    const QString theirs = tablesText(AHost, ACase.tables);

    AHost.messages().clear();
    EXPECT_FALSE(inTransaction(AHost, [&] { return stale->DeleteRecord(); }));
    EXPECT_TRUE(lastMessageIs(AHost, TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(tablesText(AHost, ACase.tables), theirs) << "the refused delete deleted nothing";
}

inline void expectOwnSavesGoOn(testhost::TestHost& AHost, const GuardCase& ACase)
{
    ACase.store(AHost);
    std::unique_ptr<TZXBasic> copy = ACase.load();
    ASSERT_NE(copy, nullptr);
    AHost.messages().clear();
    ACase.change(*copy, 1);
    ASSERT_TRUE(inTransaction(AHost, [&] { return copy->SaveToDB(); }));
    const QString first = tablesText(AHost, ACase.tables);
    ACase.change(*copy, 0);
    EXPECT_TRUE(inTransaction(AHost, [&] { return copy->SaveToDB(); })) << "its own save is no other workstation's";
    EXPECT_NE(tablesText(AHost, ACase.tables), first) << "the second save is stored";
    EXPECT_TRUE(AHost.messages().messages().empty());

    // A copy loaded after both saves saves too.
    std::unique_ptr<TZXBasic> fresh = ACase.load();
    ASSERT_NE(fresh, nullptr);
    ACase.change(*fresh, 1);
    EXPECT_TRUE(inTransaction(AHost, [&] { return fresh->SaveToDB(); }));
}

// The case's name in the test's name.
inline std::string caseName(const ::testing::TestParamInfo<GuardCase>& AInfo)
{
    return AInfo.param.name;
}

} // namespace guardcases

// GoogleTest prints a case by its name.
namespace guardcases {
inline void PrintTo(const GuardCase& ACase, std::ostream* AOut)
{
    *AOut << ACase.name;
}
} // namespace guardcases
