#pragma once

// A claim object's world on the demonstration database (schema/seed) of one engine: the
// queries, host context, master cache, insurance selection and claim data check the claim
// object works with, the message service answering for the person, and the helpers that
// store a month's performed lines, read rows back and run a claim operation under the fault
// injector. Skips when the engine is not here.

#include "ClaimStorageFixture.h"

#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/HokenInfo.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace claimtest {

class DemoClaimTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demo->unavailableReason());
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        for (auto* q : {&query, &query2, &query3, &logQuery})
            q->setDatabase(&demo->database());
        context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        ASSERT_TRUE(fGetMasterInfo(query, query2, master));
    }

    db::Database& database() { return demo->database(); }

    void execute(const QString& sql)
    {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }

    // A performed line of the month's care plan, of the resource's kind on the day.
    void schedule(const char* id, int kikan, int sigen, int kind, rtl::TDateTime day, int start, int end)
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral(
            "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
            " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
            " 適用開始日, 適用終了日)"
            " values (:ID, :Day, :Sigen, :Kind, :Start, 1, :End, :Kikan, '1', :Day, :Start, :End, '2', :Kind, '1', :Day, :Day)"));
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
        insert.parameter(QStringLiteral("Day")).setDateTime(day);
        insert.parameter(QStringLiteral("Sigen")).setInteger(sigen);
        insert.parameter(QStringLiteral("Kind")).setInteger(kind);
        insert.parameter(QStringLiteral("Start")).setInteger(start);
        insert.parameter(QStringLiteral("End")).setInteger(end);
        insert.parameter(QStringLiteral("Kikan")).setInteger(kikan);
        insert.execute();
    }

    // Runs the work in a transaction of its own, committed when it succeeds.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(database(), work); }
    QStringList rows(const QString& sql) { return db::testing::rows(database(), sql); }

    // Whether a message reported the injected database failure.
    bool shownFault() const
    {
        for (const ui::Message& message : messages.messages()) {
            if (message.text.contains(QStringLiteral("ORA-00600")))
                return true;
        }
        return false;
    }

    bool shownWriteFault() const
    {
        for (const ui::Message& message : messages.messages()) {
            if (message.text.contains(QStringLiteral("書き込み中")))
                return true;
        }
        return false;
    }

    // A run that fails at any statement leaves every table as it was; the run is one whose
    // result is already stored, so that a run passing a tolerated fault changes nothing. A few reads answer a
    // failure with a safe value after showing it (the schedule store's reload of the
    // recipient among them): those runs succeed with the fault fired, but no failure may pass
    // unseen and no failed write may pass at all; each is run again without a fault, which
    // must store the same result. Returns the failed runs.
    // stamped: the run writes a header stamped with the time of day, so a run made again
    // stores another stamp: each failed run is then compared with the tables as the last
    // successful run left them.
    int expectClaimAtomic(const std::function<bool()>& run, int toleratedAtMost, bool stamped = false)
    {
        const QStringList before = db::testing::databaseSnapshot(database());
        QStringList lastStored = before;
        int failedRuns = 0;
        int toleratedRuns = 0;
        QStringList tolerated;
        for (qint64 n = 1;; ++n) {
            bool ok = false;
            bool fired = false;
            messages.clear();
            {
                db::testing::FaultInjector fault(database(), n);
                ok = inTransaction(run);
                fired = fault.fired();
            }
            if (!fired) {
                EXPECT_TRUE(ok);
                break;
            }
            if (ok) {
                ++toleratedRuns;
                tolerated << QString::number(n);
                EXPECT_TRUE(shownFault()) << "a fault at statement " << n << " was lost";
                EXPECT_FALSE(shownWriteFault()) << "a failed write at statement " << n << " passed";
                EXPECT_TRUE(inTransaction(run));
                lastStored = db::testing::databaseSnapshot(database());
                if (!stamped) {
                    EXPECT_EQ(lastStored, before) << "made again after a tolerated fault at statement " << n;
                }
            } else {
                ++failedRuns;
                const QStringList after = db::testing::databaseSnapshot(database());
                EXPECT_EQ(after, lastStored) << "statement " << n;
                if (after != lastStored)
                    break;
            }
            if (n >= 2000) {
                ADD_FAILURE() << "no end of statements";
                break;
            }
        }
        EXPECT_LE(toleratedRuns, toleratedAtMost) << qPrintable(tolerated.join(u','));
        if (!stamped) {
            EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
        }
        return failedRuns;
    }

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    db::Query query;
    db::Query query2;
    db::Query query3;
    db::Query logQuery;
    TMasterInfo master;
    THostFuncParam context;
    THokenInfo hoken;
    NotingWriters writers;
    TSeikyuDataCheck check{hoken, writers};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

} // namespace claimtest
