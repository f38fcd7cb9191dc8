#pragma once

// The claim data creation run's world on the demonstration database (schema/seed) of one
// engine: the master cache, the host context, the claim check's record writers (which note
// the forms checked and pass every claim), a progress that a test can make cancel, the
// message service answering for the person, and the June 2024 schedules of the
// demonstration recipients: 0000001 has visit care at 101 (office 1) on Mondays, Wednesdays
// and Fridays and day service at 102 on Tuesdays and Thursdays; 0000002 a week of short stay
// at 202 (office 2) from the 20th to the 26th. Skips when the engine is not here.

#include "modules/claims/claimbuild/ClaimBuildRun.h"

#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace claimbuildtest {

class NotingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs& args, TCsvErrLogger& logger) override
    {
        checkedForms.push_back(args.YosikiCD);
        // Two findings of one code and one of another for a claim of a finding form.
        if (std::find(findingForms.begin(), findingForms.end(), args.YosikiCD) != findingForms.end())
            return logger.fCsvErrLog(QStringLiteral("被保険者番号"), QStringLiteral("05001"), args.CheckLevel)
                   && logger.fCsvErrLog(QStringLiteral("保険者番号"), QStringLiteral("05001"), args.CheckLevel)
                   && logger.fCsvErrLog(QStringLiteral("ＩＤ番号 ") + args.RiyosyaKey, QStringLiteral("08001"),
                                        args.CheckLevel);
        return true;
    }
    std::vector<int> checkedForms;
    std::vector<int> findingForms;  // the forms whose claims the writers find errors in
};

// A progress that notes what it was shown and answers "cancelled" from its nth question on
// (0: never).
class NotedProgress : public TClaimBuildProgress {
public:
    void SetProgress(int, int, int, int, const QString& outerText, const QString& innerText) override
    {
        if (!outerText.isEmpty())
            outer << outerText;
        if (!innerText.isEmpty())
            inner << innerText;
    }
    bool Cancelled() override { return cancelAt > 0 && ++asked >= cancelAt; }
    void Suspend() override { away << QStringLiteral("suspend"); }
    void Resume() override { away << QStringLiteral("resume"); }

    int cancelAt = 0;
    int asked = 0;
    QStringList outer;
    QStringList inner;
    QStringList away;  // "suspend" and "resume" in the order they came
};

// One world on a demonstration database of its own.
class ClaimWorld {
public:
    explicit ClaimWorld(db::EngineKind engine,
                        calctest::DemonstrationDatabase::Month month = calctest::DemonstrationDatabase::Month::Without);

    bool available() const { return demo->unavailableReason().isEmpty() && demo->creationError().isEmpty(); }
    QString whyNot() const
    {
        return demo->unavailableReason().isEmpty() ? demo->creationError() : demo->unavailableReason();
    }
    db::Database& database() { return demo->database(); }
    void execute(const QString& sql);
    QStringList rows(const QString& sql) { return db::testing::rows(database(), sql); }
    // The June 2024 schedules above.
    void addJuneSchedules();
    // A performed line of the month's care plan.
    void schedule(const char* id, int kikan, int sigen, rtl::TDateTime day, int start, int end);
    // 0000001 certified (要介護２) and planned by agency 103 from 2001-04 to 2006-03 (notified
    // 2001/03/25), the agency priced at 10.00 yen a unit, with the care services of the fee
    // before 2006-04. Reload the master afterwards.
    void addEarlyCarePlan();
    // Office 1's structure rows in place of the installation's: class 10 code 7 (care-plan price 10.72 yen) from 2000-04, and
    // from 2024-01 the special-area row (class 20 code 20), which has no care-plan price.
    // Reload the master afterwards.
    void addOfficeStructures();
    // Reads the master cache again (after the test changed master rows).
    bool reloadMaster();

    // The creation run of the claim month for the organisations, with this world's objects.
    TClaimBuildEnd run(int claimMonth, const std::vector<int>& organisations);
    // The claim of the recipient made alone by the claim object, as a person would at the
    // claim screens: the office rows of the month, the header, then the claim.
    bool makeAlone(int claimMonth, int office, const char* id, int form, const char* hihokenNo);

    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    std::unique_ptr<TMasterInfo> master = std::make_unique<TMasterInfo>();
    THostFuncParam context;
    NotingWriters writers;
    NotedProgress progress;
    bool processed = false;
};

class ClaimBuildTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<ClaimWorld>(GetParam());
        if (!world->demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(world->demo->unavailableReason());
        ASSERT_TRUE(world->available()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->reloadMaster());
    }

    db::Database& database() { return world->database(); }
    QStringList rows(const QString& sql) { return world->rows(sql); }
    void execute(const QString& sql) { world->execute(sql); }
    QString shown() const
    {
        QStringList texts;
        for (const ui::Message& message : messages.messages())
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    std::unique_ptr<ClaimWorld> world;
};

} // namespace claimbuildtest
