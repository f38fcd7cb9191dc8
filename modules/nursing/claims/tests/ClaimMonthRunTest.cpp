// A month run builds its recipients' claims a window of recipients to a transaction,
// their claim numbers drawn together: it stores exactly what recipients built each in a
// transaction of its own store, a recipient that fails at any statement leaves nothing
// while the others of its window are stored as they would be, and workstations drawing
// claim numbers at once on their own connections get every number once.

#include "modules/nursing/claims/ClaimMonthRun.h"
#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/tests/PricedMonthFixture.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <map>
#include <optional>
#include <thread>

namespace {

using namespace claimstest;

constexpr int kMonth = 202404;
constexpr int kOffice = kPricedOffice;

class ClaimMonthRunTest : public zxtest::OnEngines<PricedMonthHost>
{
protected:
    // The priced recipient (two insurance records in the month, so two claims) and three
    // more with an insurance record and eight visits each.
    QStringList storeRecipients()
    {
        storeMonth(kMonth, 30);
        QStringList recipients{kPricedPatient};
        int event = 60;
        for (const QString &recipient : {QStringLiteral("0000043********"), QStringLiteral("0000044********"),
                                         QStringLiteral("0000045********")}) {
            addRecipient(recipient, QStringLiteral("佐藤"), recipient.left(7), QStringLiteral("ｻﾄｳ"),
                         QStringLiteral("ﾀﾛｳ"));
            TZLIryoHokenJyoho hoken;
            eventKeyOf(*hoken.ZXOpenKey(), ++event, recipient);
            hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
            hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2011, 1, 1));
            hoken.TekiyoKikan->FrDate()->SetDate(ymd(2011, 1, 1));
            hoken.HokensyaNum->SetNumber(1234567);
            hoken.HokenSyurui1->SetText(QStringLiteral("1"));
            hoken.HokenSyurui2->SetText(QStringLiteral("1"));
            hoken.KyufuWariaiKbn->SetNumber(3);
            EXPECT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
            for (const int day : {1, 3, 8, 15, 17, 22, 24, 29})
                storeVisit(recipient,
                           {dayOf(kMonth, day), kOrdinaryVisit, 900 + event, 1000 + event, {}, "2"});
            recipients << recipient;
        }
        return recipients;
    }

    // The recipient's claims of the month, one a medical-insurance record, built and saved
    // on the open transaction.
    bool buildRecipient(const QString &ARecipient, TClaimStationRecords *AStation)
    {
        const rtl::TDateTime first = dayOf(kMonth, 1);
        TZLRiyosyaIryoHokenInfo records;
        records.ZXOpenKey()->ZXRiyosyaID()->SetText(ARecipient);
        if (!records.LoadForMonth(first, rtl::lastDayOfMonth(first)))
            return false;
        for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
            const TZLIryoHokenJyoho &record = *records.Jyoho(index);
            TZLRyoyohiSeikyuKanri claim;
            keyOf(claim, kMonth + 1, kOffice, ARecipient, kMonth);
            claim.SetCalcUnit(unit.get());
            claim.SetStationRecords(AStation);
            const rtl::TDateTime from = std::max(first, record.TekiyoKikan->FrDate()->Date());
            const rtl::TDateTime to =
                record.TekiyoKikan->ToDate()->IsNull()
                    ? rtl::lastDayOfMonth(first)
                    : std::min(rtl::lastDayOfMonth(first), record.TekiyoKikan->ToDate()->Date());
            if (!claim.ImportSeikyu(record.ZXOpenKey()->ZXEventID()->Number(),
                                    record.ZXOpenKey()->ZXEventDate()->Date(), from, to))
                return false;
        }
        return true;
    }

    // The claims stored before the run: the third recipient has a claim of the month
    // already, so that its new one is numbered 2.
    void clearClaims(const QString &AEarlier)
    {
        for (const QString &table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        TClaimStationRecords own;
        ASSERT_TRUE(inTransaction([&] { return buildRecipient(AEarlier, &own); }));
    }

    // Every column of every row of the three claim tables, sorted.
    QStringList storedRows()
    {
        QStringList rows = claimRows();
        rows.sort();
        return rows;
    }
};

TEST_P(ClaimMonthRunTest,
       ARecipientFailingAtAnyStatementFailsAloneAndTheOthersStoreWhatTheirOwnTransactionsStore)
{
    const QStringList recipients = storeRecipients();
    const QString earlier = recipients[2];
    // What the recipients store built each in a transaction of its own, each claim
    // numbering itself.
    clearClaims(earlier);
    {
        TClaimStationRecords station;
        ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
        for (const QString &recipient : recipients)
            ASSERT_TRUE(inTransaction([&] { return buildRecipient(recipient, &station); }))
                << recipient.toStdString();
    }
    const QStringList own = storedRows();
    // The priced recipient's two claims, one claim of each other, the earlier claim.
    ASSERT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("6"));
    const auto rowsOf = [&](const QStringList &ARows, const QString &ARecipient) {
        QStringList of;
        for (const QString &row : ARows)
            if (row.contains(ARecipient))
                of << row;
        return of;
    };
    ASSERT_FALSE(rowsOf(own, recipients[3]).isEmpty());

    // The same built by a run, the failing recipient first of its window (its claims
    // draw the window's numbers), or after three done in the window (done again).
    for (const int failing : {0, 3}) {
        SCOPED_TRACE(recipients[failing].toStdString());
        QStringList withoutFailing;
        for (const QString &row : own)
            if (!row.contains(recipients[failing]))
                withoutFailing << row;
        int failures = 0;
        for (qint64 statement = 1;; ++statement) {
            SCOPED_TRACE(statement);
            clearClaims(earlier);
            TClaimStationRecords station;
            ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
            bool injected = false;
            bool fired = false;
            std::vector<TClaimMonthRun::TOutcome> outcomes;
            {
                TClaimMonthRun run(host.database(), station);
                for (int index = 0; index < recipients.size(); ++index) {
                    const QString recipient = recipients[index];
                    outcomes.push_back(run.Step([&, index, recipient] {
                        std::optional<db::testing::FaultInjector> fault;
                        if (index == failing && !injected) {
                            injected = true;
                            fault.emplace(host.database(), statement);
                        }
                        const bool built = buildRecipient(recipient, &station);
                        if (fault)
                            fired = fault->fired();
                        return built;
                    }));
                }
                EXPECT_TRUE(run.Finish());
            }
            if (!fired)
                break;
            for (int index = 0; index < recipients.size(); ++index)
                EXPECT_TRUE(index == failing ||
                            outcomes[std::size_t(index)] == TClaimMonthRun::TOutcome::Done)
                    << index;
            if (outcomes[std::size_t(failing)] == TClaimMonthRun::TOutcome::Failed) {
                ++failures;
                EXPECT_EQ(storedRows(), withoutFailing);
            } else {
                // A read whose failure the records ignore: the build finishes as a clean one.
                EXPECT_EQ(outcomes[std::size_t(failing)], TClaimMonthRun::TOutcome::Done);
                EXPECT_EQ(storedRows(), own);
            }
        }
        EXPECT_GE(failures, 5) << "the recipient's reads and its saves each fail it";
    }
    // A clean run stores what the recipients' own transactions store, the earlier claim's
    // recipient's new claim numbered 2.
    clearClaims(earlier);
    TClaimStationRecords station;
    ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
    {
        TClaimMonthRun run(host.database(), station);
        for (const QString &recipient : recipients)
            EXPECT_EQ(run.Step([&, recipient] { return buildRecipient(recipient, &station); }),
                      TClaimMonthRun::TOutcome::Done);
        ASSERT_TRUE(run.Finish());
    }
    EXPECT_EQ(storedRows(), own);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || ':' || max(請求NO) from ") + kBasicTable +
                          QStringLiteral(" where 利用者ID = '%1'").arg(earlier)),
              QStringLiteral("2:2"));
    EXPECT_EQ(
        host.scalar(QStringLiteral("select count(*) || ':' || min(請求NO) || ':' || max(請求NO) from ") +
                    kBasicTable + QStringLiteral(" where 利用者ID = '%1'").arg(kPricedPatient)),
        QStringLiteral("2:1:2"));
}

TEST_P(ClaimMonthRunTest, AnUnfinishedRunLeavesNothingOfItsOpenWindow)
{
    const QStringList recipients = storeRecipients();
    for (const QString &table : {kBasicTable, kDayTable, kLineTable})
        host.run(QStringLiteral("delete from ") + table);
    TClaimStationRecords station;
    ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
    {
        TClaimMonthRun run(host.database(), station);
        ASSERT_EQ(run.Step([&] { return buildRecipient(recipients[1], &station); }),
                  TClaimMonthRun::TOutcome::Done);
    }
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(storedRows(), QStringList{});
}

// Workstations that draw claim numbers for the same recipients at once, each on its own
// connection and in transactions of its own, take every number once: the numbering row's
// lock keeps a window's reading and counting on from another's.
TEST_P(ClaimMonthRunTest, WorkstationsDrawingAtOnceTakeEveryClaimNumberOnce)
{
    if (GetParam() != db::EngineKind::PostgreSQL)
        GTEST_SKIP() << "concurrent writers need the server";
    constexpr int kWriters = 4;
    constexpr int kTransactions = 15;
    const QStringList recipients{kPricedPatient, QStringLiteral("0000043********"),
                                 QStringLiteral("0000044********")};
    std::vector<std::unique_ptr<TClaimStationRecords>> stations;
    for (int writer = 0; writer < kWriters; ++writer) {
        stations.push_back(std::make_unique<TClaimStationRecords>());
        ASSERT_TRUE(stations.back()->ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
        stations.back()->DrawNumbers(TClaimMonthRun::kWindow);
    }
    std::vector<std::unique_ptr<db::Database>> databases;
    for (int writer = 0; writer < kWriters; ++writer) {
        databases.push_back(std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), host.parameters()));
        databases.back()->open();
    }
    TFuncParam *const context = gFuncParam;
    gFuncParam = nullptr;
    std::atomic<int> failures{0};
    std::barrier start(kWriters);
    {
        std::vector<std::thread> threads;
        for (int writer = 0; writer < kWriters; ++writer)
            threads.emplace_back([&, writer] {
                db::Database &database = *databases[std::size_t(writer)];
                TClaimStationRecords &station = *stations[std::size_t(writer)];
                db::Query query(database);
                const TZXSystemConnection connection{&database, &query};
                start.arrive_and_wait();
                try {
                    for (int transaction = 0; transaction < kTransactions; ++transaction) {
                        database.startTransaction();
                        bool drew = true;
                        for (const QString &recipient : recipients) {
                            // Two claims of the recipient in the transaction: the second
                            // counts on from the first.
                            for (int claim = 0; claim < 2 && drew; ++claim) {
                                const std::optional<int> number =
                                    station.NextClaimNumber(connection, kMonth + 1, kOffice, recipient);
                                drew = number.has_value() && *number > 0;
                                if (!drew)
                                    break;
                                db::Query insert(database);
                                insert.setSql(QStringLiteral("insert into KANGO.療養費明細基本情報 "
                                                             "(請求年月, 事業所ID, 利用者ID, 請求NO) "
                                                             "values (:m, :o, :r, :n)"));
                                insert.parameter(QStringLiteral("m")).setInteger(kMonth + 1);
                                insert.parameter(QStringLiteral("o")).setInteger(kOffice);
                                insert.parameter(QStringLiteral("r")).setText(recipient);
                                insert.parameter(QStringLiteral("n")).setInteger(*number);
                                insert.execute();
                            }
                        }
                        database.commit();
                        station.ForgetNumbers();
                        if (!drew)
                            ++failures;
                    }
                } catch (...) {
                    // A number taken twice breaks the claim table's key.
                    ++failures;
                    database.rollback();
                }
            });
        for (std::thread &thread : threads)
            thread.join();
    }
    gFuncParam = context;
    EXPECT_EQ(failures.load(), 0);
    for (const QString &recipient : recipients)
        EXPECT_EQ(
            host.scalar(QStringLiteral("select count(*) || ':' || min(請求NO) || ':' || max(請求NO) from ") +
                        kBasicTable + QStringLiteral(" where 利用者ID = '%1'").arg(recipient)),
            QStringLiteral("%1:1:%1").arg(2 * kWriters * kTransactions))
            << recipient.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimMonthRunTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
