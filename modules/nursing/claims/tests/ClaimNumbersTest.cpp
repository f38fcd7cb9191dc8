// A month's claims built in one transaction (as the add run of the month builds them) draw
// their numbers together, under one lock of the numbering row: they store exactly what
// claims numbering themselves store, a failure at any statement leaves nothing, and
// workstations drawing claim numbers at once on their own connections get every number
// once.

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/tests/PricedMonthFixture.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/WriteBehind.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace claimstest;

constexpr int kMonth = 202404;
constexpr int kOffice = kPricedOffice;

class ClaimNumbersTest : public zxtest::OnEngines<PricedMonthHost>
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
            storeInsurance(++event, ymd(2011, 1, 1), 0, 1234567, "1", "1", 3, recipient);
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

    // The month built in one transaction after the claims stored before it (and the rows
    // AStore adds), its numbers drawn together or each claim numbering itself: the rows
    // stored and the statements the build ran.
    std::pair<QStringList, qint64> buildMonth(const QStringList &ARecipients, const QString &AEarlier, bool ADraw,
                                              const std::function<void()> &AStore = {}, bool AHold = false)
    {
        clearClaims(AEarlier);
        if (AStore)
            AStore();
        const qint64 before = host.database().executedStatements();
        EXPECT_TRUE(runMonth(ARecipients, ADraw, AHold));
        return std::make_pair(storedRows(), host.database().executedStatements() - before);
    }

    // The month's claims in one transaction, which holds its inserts back where AHold
    // (as the screen's add run does) and writes them before its commit.
    bool runMonth(const QStringList &ARecipients, bool ADraw, bool AHold)
    {
        TClaimStationRecords station;
        if (!station.ReadAhead(1, 2, ARecipients, dayOf(kMonth, 1)))
            return false;
        station.DrawNumbers(ADraw ? TClaimStationRecords::kNumbersARead : 0);
        return inTransaction([&] {
            std::optional<db::WriteBehind> held;
            if (AHold)
                held.emplace(host.database());
            for (const QString &recipient : ARecipients)
                if (!buildRecipient(recipient, &station))
                    return false;
            if (held)
                held->write();
            return true;
        });
    }
};

TEST_P(ClaimNumbersTest, AMonthDrawingItsNumbersInOneTransactionStoresWhatClaimsNumberingThemselvesStore)
{
    const QStringList recipients = storeRecipients();
    const QString earlier = recipients[2];
    const auto buildMonth = [&](bool ADraw) { return this->buildMonth(recipients, earlier, ADraw); };
    const auto [own, ownStatements] = buildMonth(false);
    // The priced recipient's two claims (1 and 2), one claim of each other, the earlier
    // claim of the third recipient and its new one (2).
    ASSERT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("6"));
    EXPECT_EQ(host.scalar(QStringLiteral("select max(請求NO) from ") + kBasicTable +
                          QStringLiteral(" where 利用者ID = '%1'").arg(earlier)),
              QStringLiteral("2"));
    const auto [drawn, drawnStatements] = buildMonth(true);
    EXPECT_EQ(drawn, own);
    // Five claims: each numbering itself locks the numbering row and reads its largest
    // number (ten statements); drawn, the lock and one read serve them all, and that read
    // finds no visit days or lines under the numbers drawn, so no claim's check reads
    // its rows (five statements).
    EXPECT_EQ(ownStatements - drawnStatements, 10 - 2 + 5);
}

// A month whose transaction holds its inserts back (as the screen's add run does) stores
// every column of every row as its claims writing each their own rows store, in a
// statement a table for all of them, and leaves nothing when any statement fails.
TEST_P(ClaimNumbersTest, AMonthHoldingItsInsertsBackStoresWhatItsClaimsWritingTheirOwnStore)
{
    const QStringList recipients = storeRecipients();
    const QString earlier = recipients[2];
    const auto [own, ownStatements] = buildMonth(recipients, earlier, true);
    const auto [held, heldStatements] = buildMonth(recipients, earlier, true, {}, true);
    ASSERT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("6"));
    EXPECT_EQ(held, own);
    // Each build reads the recipient's records, which writes the rows held before it.
    EXPECT_EQ(heldStatements, ownStatements);

    clearClaims(earlier);
    const QStringList before = storedRows();
    const int failures = db::testing::expectAtomic(host.database(), [&] { return runMonth(recipients, true, true); });
    EXPECT_GT(failures, 5);
    EXPECT_EQ(storedRows(), own) << "the run that did not fail stored its claims";
    EXPECT_NE(before, own);
}

// Claims saved one after the other with nothing read between them (their numbers drawn
// ahead) are written together: a statement a table for all of them.
TEST_P(ClaimNumbersTest, ClaimsSavedOneAfterTheOtherWhileInsertsAreHeldAreWrittenTogether)
{
    const QStringList recipients = storeRecipients();
    const auto saveAll = [&](bool AHold) {
        for (const QString &table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        TClaimStationRecords station;
        EXPECT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
        station.DrawNumbers(TClaimStationRecords::kNumbersARead);
        const qint64 before = host.database().executedStatements();
        EXPECT_TRUE(inTransaction([&] {
            std::optional<db::WriteBehind> held;
            if (AHold)
                held.emplace(host.database());
            for (const QString &recipient : recipients) {
                TZLRyoyohiSeikyuKanri claim;
                keyOf(claim, kMonth + 1, kOffice, recipient, kMonth);
                claim.SetStationRecords(&station);
                claim.HokensyaNo->SetText(QStringLiteral("01130012"));
                claim.Tokki5_KaigoUmu->SetValue(true);
                claim.HoumonDateOf(dayOf(kMonth, 3))->HoumonKbnList->Add(QStringLiteral("1"));
                auto &line = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
                line.TaisyoNentuki->Assign(claim.TaisyoNentuki);
                line.ServiceKomokuCD->SetText(QStringLiteral("1010"));
                line.Tanka->SetNumber(5550);
                if (!claim.SaveToDB())
                    return false;
            }
            if (held)
                held->write();
            return true;
        }));
        return std::make_pair(storedRows(), host.database().executedStatements() - before);
    };
    // The numbering row made by its first use, which either run could be.
    ASSERT_TRUE(inTransaction([] { return TZXLockingSQL::LockNumbering({}); }));
    const auto [own, ownStatements] = saveAll(false);
    const auto [held, heldStatements] = saveAll(true);
    ASSERT_EQ(own.size(), 4 * 3);
    EXPECT_EQ(held, own);
    // The numbers' lock and read, then four claims of three rows each: twelve inserts,
    // or three held.
    EXPECT_EQ(ownStatements, 2 + 12);
    EXPECT_EQ(heldStatements, 2 + 3);
}

// Claims first saved under numbers drawn ahead with their inserts held are noted as stored:
// the same copy saves again in a later transaction, under its version (a change another
// copy made meanwhile refuses it with the message).
TEST_P(ClaimNumbersTest, ClaimsSavedWithTheirInsertsHeldSaveAgainUnderTheirVersion)
{
    const QStringList recipients = storeRecipients();
    TClaimStationRecords station;
    ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
    station.DrawNumbers(TClaimStationRecords::kNumbersARead);
    std::vector<std::unique_ptr<TZLRyoyohiSeikyuKanri>> claims;
    ASSERT_TRUE(inTransaction([&] {
        db::WriteBehind held(host.database());
        for (const QString &recipient : recipients.mid(0, 2)) {
            auto &claim = *claims.emplace_back(std::make_unique<TZLRyoyohiSeikyuKanri>());
            keyOf(claim, kMonth + 1, kOffice, recipient, kMonth);
            claim.SetStationRecords(&station);
            claim.HokensyaNo->SetText(QStringLiteral("01130012"));
            claim.HoumonDateOf(dayOf(kMonth, 3))->HoumonKbnList->Add(QStringLiteral("1"));
            if (!claim.SaveToDB())
                return false;
        }
        held.write();
        return true;
    }));
    ASSERT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable +
                          QStringLiteral(" where 保険者番号 = '01130012'")),
              QStringLiteral("2"));
    // The first copy again, under the version its save left.
    claims[0]->HokensyaNo->SetText(QStringLiteral("01130020"));
    EXPECT_TRUE(inTransaction([&] { return claims[0]->SaveToDB(); }));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable +
                          QStringLiteral(" where 保険者番号 = '01130020'")),
              QStringLiteral("1"));
    // The second claim changed by another workstation since its copy's save.
    host.run(QStringLiteral("update ") + kBasicTable + QStringLiteral(" set 保険者番号 = '01130099' where 保険者番号 = '01130012'"));
    claims[1]->HokensyaNo->SetText(QStringLiteral("01130030"));
    EXPECT_FALSE(inTransaction([&] { return claims[1]->SaveToDB(); }));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable +
                          QStringLiteral(" where 保険者番号 = '01130099'")),
              QStringLiteral("1"));
}

// Visit days and detail lines stored without their claim row under numbers a month draws
// (or above them) are read by the claims' checks and deleted by their saves, as when each
// claim numbers itself: the month stores the same rows either way, and none of those.
TEST_P(ClaimNumbersTest, RowsOfTheFurtherTablesUnderTheNumbersDrawnAreDeletedAsWhenClaimsNumberThemselves)
{
    const QStringList recipients = storeRecipients();
    const QString earlier = recipients[2];
    const auto storeStray = [&] {
        // The second recipient's first claim and the earlier recipient's second.
        host.run(QStringLiteral("insert into %1 (請求年月, 事業所ID, 利用者ID, 請求NO, 訪問日, 訪問記号ID1) values "
                                "(%2, %3, '%4', 1, to_date('2024/04/09', 'yyyy/mm/dd'), 7)")
                     .arg(kDayTable)
                     .arg(kMonth + 1)
                     .arg(kOffice)
                     .arg(recipients[1]));
        host.run(QStringLiteral("insert into %1 (請求年月, 事業所ID, 利用者ID, 請求NO, 明細NO, サービス名, 単価) values "
                                "(%2, %3, '%4', 2, 9, '残り', 99999)")
                     .arg(kLineTable)
                     .arg(kMonth + 1)
                     .arg(kOffice)
                     .arg(earlier));
    };
    const auto [own, ownStatements] = buildMonth(recipients, earlier, false, storeStray);
    ASSERT_EQ(rows(kDayTable, QStringLiteral("利用者ID = '%1' and 訪問日 = to_date('2024/04/09', 'yyyy/mm/dd')")
                                  .arg(recipients[1])),
              0);
    ASSERT_EQ(rows(kLineTable, QStringLiteral("単価 = 99999")), 0);
    const auto [drawn, drawnStatements] = buildMonth(recipients, earlier, true, storeStray);
    EXPECT_EQ(drawn, own);
    // The two claims over stray rows read their rows; the other three read none.
    EXPECT_EQ(ownStatements - drawnStatements, 10 - 2 + 3);
}

TEST_P(ClaimNumbersTest, AMonthDrawingItsNumbersThatFailsAtAnyStatementLeavesTheTablesAsTheyWere)
{
    const QStringList recipients = storeRecipients();
    clearClaims(recipients[2]);
    const QStringList before = storedRows();
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        TClaimStationRecords station;
        if (!station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)))
            return false;
        station.DrawNumbers(TClaimStationRecords::kNumbersARead);
        return inTransaction([&] {
            for (const QString &recipient : recipients)
                if (!buildRecipient(recipient, &station))
                    return false;
            return true;
        });
    });
    EXPECT_GT(failures, 10) << "the numbering's lock and read among the others";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable), QStringLiteral("6"));
    EXPECT_NE(storedRows(), before) << "the run that did not fail stored its claims";
}

// Concurrent writers need the server.
class ServerClaimNumbersTest : public ClaimNumbersTest {};

TEST_P(ServerClaimNumbersTest, WorkstationsDrawingAtOnceTakeEveryClaimNumberOnce)
{
    constexpr int kWriters = 4;
    constexpr int kTransactions = 15;
    const QStringList recipients{kPricedPatient, QStringLiteral("0000043********"),
                                 QStringLiteral("0000044********")};
    std::vector<std::unique_ptr<TClaimStationRecords>> stations;
    for (int writer = 0; writer < kWriters; ++writer) {
        stations.push_back(std::make_unique<TClaimStationRecords>());
        ASSERT_TRUE(stations.back()->ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
        stations.back()->DrawNumbers(TClaimStationRecords::kNumbersARead);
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

INSTANTIATE_TEST_SUITE_P(Engines, ClaimNumbersTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Server, ServerClaimNumbersTest, ::testing::Values(db::EngineKind::PostgreSQL),
                         db::testing::engineTestName);

} // namespace
