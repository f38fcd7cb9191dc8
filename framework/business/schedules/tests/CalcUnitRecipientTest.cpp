#include "calc/RecipientLoader.h"
#include "calc/tests/RecordText.h"
#include "framework/business/schedules/tests/ScheduleFixture.h"
#include "framework/business/schedules/tests/StoredSchedules.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"

// The calculation unit's recipient reloaded from the rows a run read ahead and with the
// month's shared master rows is the recipient reloaded on its own, every member, on both
// engines; and it runs what is left of the load only.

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
                if (alone.loaded)
                    EXPECT_LE(fromRows.statements + 15, alone.statements);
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

INSTANTIATE_TEST_SUITE_P(Engines, CalcUnitRecipient, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
