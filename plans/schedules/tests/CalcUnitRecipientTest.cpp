#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/RecordText.h"
#include "plans/schedules/DayServiceMonth.h"
#include "plans/schedules/PerDiemDays.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"

// The calculation unit's recipient reloaded from the rows a run read ahead and with the
// month's shared master rows is the recipient reloaded on its own, every member, on both
// engines; and it runs what is left of the load only. The same for the per-diem days read
// ahead, the unit prices kept for a run's months and the master narrowed once by a load.

namespace {

using namespace schedtest;

class CalcUnitRecipient : public StoredSchedules {
protected:
    struct Loaded {
        QStringList record;
        qint64 statements = 0;
        bool loaded = false;
    };

    Loaded reload(TCarecalcUnit& calcUnit, const QString& recipient, int kikan, rtl::TDateTime month,
                  const QString& schema)
    {
        TZXOpenKey key;
        key.ZXRiyosyaID()->SetRiyosyaID(recipient);
        key.ZXKikanID()->SetKikanID(kikan);
        key.ZXMonthDate()->SetDate(month);
        Loaded result;
        const qint64 before = database().executedStatements();
        result.loaded = inTransaction([&] { return calcUnit.LoadRiyosyaInfo(key, schema); });
        result.statements = database().executedStatements() - before;
        result.record = calctest::recordText(calcUnit.Riyosya().Old());
        return result;
    }
};

TEST_P(CalcUnitRecipient, ARecipientReloadedFromReadRowsIsTheRecipientReloadedAlone)
{
    const QStringList recipients{QStringLiteral("0000001"), QStringLiteral("0000002"), QStringLiteral("0000003")};
    int served = 0;
    for (const rtl::TDateTime month : {june(1), day(2025, 1, 1), day(2023, 8, 1)}) {
        carecalc::RecipientMonthBatch readAhead(*query2, month, 300);
        QStringList stored;
        for (const QString& id : recipients) {
            TZXRiyosyaID storedId;
            storedId.SetRiyosyaID(id);
            stored << storedId.RiyosyaID();
        }
        ASSERT_TRUE(inTransaction([&] { return readAhead.read(stored); }));
        carecalc::RecipientMonthMasters masters(month);
        TCarecalcUnit withRows(*query, master, 300);
        withRows.SetRecipientRows(&readAhead);
        TCarecalcUnit withMasters(*query, master, 300);
        withMasters.SetMonthMasters(&masters);
        bool firstShared = true;
        for (const QString& schema : {QStringLiteral("DAY"), QStringLiteral("HOMECARE"), QString()}) {
            for (const QString& id : recipients) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(id).arg(rtl::toMonthKey(month)).arg(schema)));
                const Loaded alone = reload(*unit, id, 102, month, schema);
                const Loaded fromRows = reload(withRows, id, 102, month, schema);
                const Loaded shared = reload(withMasters, id, 102, month, schema);
                EXPECT_EQ(fromRows.loaded, alone.loaded);
                EXPECT_EQ(shared.loaded, alone.loaded);
                EXPECT_EQ(fromRows.record, alone.record);
                EXPECT_EQ(shared.record, alone.record);
                // The rows read ahead leave the schema's per-diem days (when there is a
                // schema) and the master narrowed to the month.
                EXPECT_LE(fromRows.statements, 2);
                if (alone.loaded) {
                    EXPECT_LE(fromRows.statements + 15, alone.statements);
                }
                // Once the month's masters are read, a recipient loaded whole reads its own
                // rows only: not the month's items, their limits, the level names, the
                // municipalities and the system row.
                if (alone.loaded && !firstShared) {
                    EXPECT_EQ(alone.statements - shared.statements, 5);
                    ++served;
                }
                firstShared = firstShared && !alone.loaded;
            }
        }
    }
    EXPECT_GT(served, 10);
    EXPECT_TRUE(messages.messages().empty());
}

QString storedIdOf(const QString& id)
{
    TZXRiyosyaID stored;
    stored.SetRiyosyaID(id);
    return stored.RiyosyaID();
}

// What narrowing leaves in the master: the month's prices, resources with their service
// category, categories and each agency's facility rows of the month.
QStringList narrowedMaster(const TMasterInfo& master)
{
    QStringList text{QStringLiteral("month %1").arg(master.TukiDate)};
    for (const auto& row : master.SigenTankaList)
        text << QStringLiteral("price %1 %2 %3 %4/%5")
                    .arg(row->SigenCD)
                    .arg(row->TaiseiKbnCD)
                    .arg(row->TaiseiCD)
                    .arg(row->Bunsi)
                    .arg(row->Bunbo);
    for (const TSigen* sigen : master.TukiSigenList)
        text << QStringLiteral("resource %1 %2").arg(sigen->SigenCD).arg(sigen->ServiceKbnCD);
    for (const TKyotaku* category : master.TukiKyotakuList)
        text << QStringLiteral("category %1").arg(category->CD);
    for (const auto& kikan : master.KikanList)
        text << QStringLiteral("agency %1 %2").arg(kikan->KikanCD).arg(kikan->TukiTaiseiList.size());
    return text;
}

TEST_P(CalcUnitRecipient, PerDiemDaysReadAheadAreTheDaysReadOneByOne)
{
    db::Query insert(database());
    for (const char* row : {
             "insert into DAY.月間例外日割日 values (102, '0000001********', '202406', '2', '0010000000000000000000000000000')",
             "insert into DAY.月間例外日割日 values (103, '0000002********', '202406', '1', '1100000000000000000000000000000')",
             "insert into DAY.月間例外日割日 values (102, '0000002********', '202407', '1', '0000000000000000000000000000011')",
             "insert into HELPER.月間例外日割日 values (102, '0000003********', '202406', '2', '0000000001000000000000000000000')",
             "insert into HOMECARE.月間例外日割日 values ('0000002********', '202406', '1', '0100000000000000000000000000000')",
         }) {
        insert.setSql(QString::fromUtf8(row));
        insert.execute();
    }
    QStringList stored;
    for (const char* id : {"0000001", "0000002", "0000003"}) {
        TZXRiyosyaID storedId;
        storedId.SetRiyosyaID(QString::fromLatin1(id));
        stored << storedId.RiyosyaID();
    }
    const QStringList readFor = stored.mid(0, 2);  // the third recipient is not read ahead

    struct Case {
        const char* schema;
        int readKikan;    // the organisation the days were read ahead for
        int readMonth;    // and the month
        int kikan;        // the organisation and month of the reload
        rtl::TDateTime month;
    };
    const Case cases[] = {
        {"DAY", 102, 202406, 102, june(1)},      {"DAY", 103, 202406, 103, june(1)},
        {"DAY", 102, 202406, 103, june(1)},      {"DAY", 102, 202407, 102, day(2024, 7, 1)},
        {"DAY", 102, 202406, 102, day(2024, 7, 1)}, {"HELPER", 102, 202406, 102, june(1)},
        {"HOMECARE", 102, 202406, 103, june(1)}, {"KANGO", 102, 202406, 102, june(1)},
    };
    int served = 0;
    for (const Case& c : cases) {
        const QString schema = QString::fromLatin1(c.schema);
        schedules::PerDiemMonthRows ahead(schema, c.readMonth, c.readKikan);
        ASSERT_TRUE(inTransaction([&] { return ahead.read(*query2, readFor); }));
        TCarecalcUnit withDays(*query, master, 300);
        withDays.SetPerDiemRows(&ahead);
        for (const QString& id : stored) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3 %4").arg(schema, id).arg(c.kikan).arg(rtl::toMonthKey(c.month))));
            const Loaded alone = reload(*unit, id, c.kikan, c.month, schema);
            const Loaded fromDays = reload(withDays, id, c.kikan, c.month, schema);
            EXPECT_EQ(fromDays.loaded, alone.loaded);
            EXPECT_EQ(fromDays.record, alone.record);
            const bool organisationServed = !schedules::perDiemByOrganisation(schema) || c.kikan == c.readKikan;
            const bool serves =
                readFor.contains(id) && organisationServed && rtl::toMonthKey(c.month) == c.readMonth;
            EXPECT_EQ(alone.statements - fromDays.statements, serves ? 1 : 0);
            served += serves ? 1 : 0;
        }
    }
    EXPECT_EQ(served, 12);
    // The stored days did reach the records: a recipient without days has 31 zeros.
    reload(*unit, stored[0], 102, june(1), QStringLiteral("DAY"));
    EXPECT_EQ(unit->Riyosya().Old().ReigaiHiwariKbn, QStringLiteral("2"));
    reload(*unit, stored[2], 102, june(1), QStringLiteral("DAY"));
    EXPECT_EQ(unit->Riyosya().Old().ReigaiHiwariKbn, QString());
    EXPECT_TRUE(messages.messages().empty());
}

// Recipients beyond one statement's share are read by the next statement, and each finds its
// own days.
TEST_P(CalcUnitRecipient, PerDiemDaysOfManyRecipientsAreReadInSharesOfAStatement)
{
    constexpr int share = schedules::PerDiemMonthRows::RecipientsPerStatement;
    db::Query insert(database());
    QStringList ids;
    for (int index = 0; index < share + 2; ++index) {
        TZXRiyosyaID id;
        id.SetRiyosyaID(QString::number(2000000 + index));
        ids << id.RiyosyaID();
        if (index % 250 == 1) {
            insert.setSql(QStringLiteral("insert into DAY.月間例外日割日 values (102, :ID, '202406', '2', :Days)"));
            insert.parameter(QStringLiteral("ID")).setText(id.RiyosyaID());
            insert.parameter(QStringLiteral("Days")).setText(QString(index / 250, u'0') + u'1' + QString(30 - index / 250, u'0'));
            insert.execute();
        }
    }
    schedules::PerDiemMonthRows ahead(QStringLiteral("DAY"), 202406, 102);
    const qint64 before = database().executedStatements();
    ASSERT_TRUE(inTransaction([&] { return ahead.read(*query2, ids); }));
    EXPECT_EQ(database().executedStatements() - before, 2);
    for (int index = 0; index < ids.size(); ++index) {
        SCOPED_TRACE(index);
        const schedules::PerDiemDays* days = ahead.find(QStringLiteral("DAY"), 202406, 102, ids[index]);
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(*days, schedules::readPerDiemDays(*query, QStringLiteral("DAY"), ids[index], 202406, 102));
        EXPECT_EQ(days->kind.isEmpty(), index % 250 != 1);
    }
    EXPECT_EQ(ahead.find(QStringLiteral("DAY"), 202406, 102, storedIdOf(QStringLiteral("0000001"))), nullptr);
}

// A run's unit prices read once a month narrow the master as a narrowing that reads them.
TEST_P(CalcUnitRecipient, UnitPricesKeptForARunNarrowTheMasterAsTheirReadDoes)
{
    carecalc::SigenTankaMonths months;
    TCarecalcUnit kept(*query, master, 300);
    kept.SetPriceMonths(&months);
    struct Step {
        rtl::TDateTime month;
        int keptStatements;
    };
    for (const Step step : {Step{june(1), 1}, Step{day(2025, 1, 1), 1}, Step{june(15), 0}, Step{day(2025, 1, 1), 0}}) {
        SCOPED_TRACE(rtl::toMonthKey(step.month));
        ASSERT_TRUE(inTransaction([&] { return unit->NarrowMaster(step.month); }));
        const QStringList read = narrowedMaster(master);
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(inTransaction([&] { return kept.NarrowMaster(step.month); }));
        EXPECT_EQ(database().executedStatements() - before, step.keptStatements);
        EXPECT_EQ(narrowedMaster(master), read);
        EXPECT_FALSE(master.SigenTankaList.empty());
    }
}

// A recipient's day-service month narrows the master once, and leaves it as narrowing it a
// second time for the reloaded recipient would.
TEST_P(CalcUnitRecipient, AMonthLoadNarrowsTheMasterOnceAndAsTwice)
{
    for (const rtl::TDateTime month : {june(1), day(2025, 1, 1)}) {
        TZDGekkanViewR view;
        view.SetCalcUnit(unit.get());
        setOrganisation(*view.ZXOpenKey());
        view.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000001"));
        view.ZXOpenKey()->ZXMonthDate()->SetDate(month);
        int priceReads = 0;
        database().setStatementHook([&](const QString& sql) {
            priceReads += sql.contains(QStringLiteral("社会資源別単価マスタ")) ? 1 : 0;
        });
        const bool loaded = inTransaction([&] { return view.LoadFromDB(); });
        database().setStatementHook({});
        ASSERT_TRUE(loaded);
        EXPECT_EQ(priceReads, 1);
        const QStringList once = narrowedMaster(master);
        const QStringList totals{view.JissekiList()->TanniTotal()->GetValueText(),
                                 view.YoteiList()->TanniTotal()->GetValueText()};
        ASSERT_TRUE(inTransaction([&] { return unit->NarrowMaster(month); }));
        EXPECT_EQ(narrowedMaster(master), once);
        view.MakeSyukeiList();
        EXPECT_EQ((QStringList{view.JissekiList()->TanniTotal()->GetValueText(),
                               view.YoteiList()->TanniTotal()->GetValueText()}),
                  totals);
    }
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, CalcUnitRecipient, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
