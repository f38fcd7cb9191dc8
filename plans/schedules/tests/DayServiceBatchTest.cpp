/*
 * Builds a day-service month in memory, saves it through the month view or visit by visit, and
 * compares the rows that reach the database. The fixture supplies the record items, the shared key
 * and a generated month large enough to need several statements per table. One test compares both
 * ways of saving and bounds the number of statements, another makes the save fail and expects all
 * or nothing, and the last checks the numbering of visits that arrive without a SEQ. Saves and
 * deletes run inside a transaction.
 */
#include "plans/schedules/DayServiceMonth.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/RowBatch.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <functional>

// A day-service month saved together (its visits, items and contents in a few statements)
// stores what the same month saved visit by visit stores, on both engines.

namespace {

using namespace schedtest;

const QString kRecipient = QStringLiteral("0000001");
// The form in which the recipient's number is looked up in the ＩＤ番号 column; the objects themselves
// are keyed with kRecipient.
const QString kStored = QStringLiteral("0000001********");
// Taken from RowBatch, so the size checks and the statement bound follow a change of its limit.
constexpr int kLimit = db::RowBatch::RowsPerStatement;

class DayServiceBatch : public StoredSchedules {
protected:
    void SetUp() override
    {
        StoredSchedules::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        db::Query insert(database());
        // Four record items for office 1 and resource 300, one per input mode. Item code and mode
        // are the same number, which buildMonth relies on when it sets both from one counter.
        for (const char* row : {
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 1, '回数', 'B', '1', 1)",
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 2, '体温', 'B', '2', 2)",
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 3, '食事量', 'B', '3', 3)",
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 4, '様子', 'A', '4', 4)",
             }) {
            insert.setSql(QString::fromUtf8(row));
            insert.execute();
        }
    }

    // The view and each of its visits get the same organisation, recipient and month, so their
    // rows belong to one month.
    void setKey(TZXBasic& object)
    {
        setOrganisation(*object.ZXOpenKey());
        object.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        object.ZXOpenKey()->ZXMonthDate()->SetDate(june(1));
    }

    // Each call gives an empty view that holds only the key and conditions. The calculation unit
    // is passed as a raw pointer and stays owned by the fixture, so the view must not outlive it.
    std::unique_ptr<TZDGekkanViewR> recipientView()
    {
        auto view = std::make_unique<TZDGekkanViewR>();
        view->SetCalcUnit(unit.get());
        view->CRyokinJogai()->SetValue(true);
        setKey(*view);
        return view;
    }

    // Two visits a day over June (60), of every status, with items on both sides, remarks and
    // branch numbers, and four contents each (one of every input mode, some values null): more
    // rows in each table than one statement takes. Visit i gets SEQ i + 1 when `numbered`.
    void buildMonth(TZDGekkanViewR& view, bool numbered)
    {
        const QString statuses[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        for (int i = 0; i < 60; ++i) {
            auto* entry = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
            setKey(*entry);
            const bool morning = i % 2 == 0;
            const QString status = statuses[i % 4];
            entry->ZXTimePattern()->PatternKbn = 2;
            // Integer division puts two visits on each day: i = 0 and 1 fall on 1 June, i = 58 and
            // 59 on 30 June.
            entry->ZXTimePattern()->BaseDate()->SetDate(june(i / 2 + 1));
            entry->ZXTimeRange()->FrTime()->SetTime(morning ? QStringLiteral("0900") : QStringLiteral("1300"));
            entry->ZXTimeRange()->ToTime()->SetTime(morning ? QStringLiteral("1200") : QStringLiteral("1630"));
            entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
            entry->ServiceStatus()->SetText(status);
            entry->StartTimeEdaNO()->SetNumber(i % 3);
            if (i % 5 != 0)
                entry->TokkiJiko()->SetText(QStringLiteral("特記%1").arg(i));
            // Two selections per visit make 120, and the 30 visits with status 2 or 4 add one more
            // each below, 150 in all. The varying codes, 20 to 26, keep the rows of neighbouring
            // visits different.
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QString::number(20 + i % 7));
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QStringLiteral("9"));
            // Statuses 2 and 4 fall on odd i, so it is the afternoon visits that get the J side,
            // with times that differ from the first side's.
            if (status == QLatin1String("2") || status == QLatin1String("4")) {
                entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
                entry->ZXTimePatternJ()->BaseDate()->SetDate(june(i / 2 + 1));
                entry->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("0930"));
                entry->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1130"));
                TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), QString::number(30 + i % 5));
            }
            // Visits saved singly get the number in advance; in a month saved together SEQ is left
            // for the save to assign. Both must end up equal for the stored rows to match.
            if (numbered)
                entry->ZXTimeSEQ()->SetNumber(i + 1);
            entry->SetDataStatus(dsNewData);
            for (int item = 1; item <= 4; ++item) {
                auto* content = zx::zx_cast<TZDKirokuNaiyo>(entry->RiyosyaCaseKirokuList()->ZXAdd());
                content->OpenKeyAssign(entry->ZXOpenKey());
                content->KirokuKomokuCD()->SetNumber(item);
                content->MNyuryokuMode()->SetText(QString::number(item));
                // False only for item 2 of every ninth visit, starting at i = 4, so the month also
                // holds contents with this switch off.
                content->DispKirokuTaisyo()->SetValue(i % 9 != 4 || item != 2);
                // Every fourth visit, starting at i = 1, keeps its values null, so null and filled
                // values share a batch.
                if (i % 4 != 1) {
                    content->KirokuNaiyoSeisu()->SetNumber(i);
                    content->KirokuNaiyoSeisuJ()->SetNumber(i + 1);
                    content->KirokuNaiyoSyosuJ()->SetValue(36.0 + i / 10.0);
                    content->KirokuNaiyoListCDJ()->SetNumber(i % 4);
                    content->KirokuNaiyoMojiJ()->SetText(QStringLiteral("様子%1").arg(i));
                }
                content->KirokuJyokyo()->SetText(i % 3 == 0 ? QString() : QStringLiteral("1"));
                content->Biko()->SetText(i % 2 == 0 ? QString() : QStringLiteral("備考%1").arg(i));
            }
        }
    }

    // Every stored row of the recipient in the three tables.
    QStringList storedRows()
    {
        return StoredSchedules::storedRows({QStringLiteral("DAY.G月間スケジュール"), QStringLiteral("DAY.G月間ＳＣＨ算定項目"),
                                            QStringLiteral("DAY.Cケース記録内容")},
                                           QStringLiteral("ＩＤ番号 = :ID"),
                                           [](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(kStored); });
    }

    // Deletes through a view that has loaded no visits, so the key alone decides what goes. The
    // tables must be empty before the second save, or its rows would be compared together with the
    // first save's.
    void removeMonth()
    {
        auto view = recipientView();
        ASSERT_TRUE(inTransaction([&] { return view->DeleteDB(); }));
        ASSERT_EQ(count(QStringLiteral("DAY.G月間スケジュール")), 0);
        ASSERT_EQ(count(QStringLiteral("DAY.Cケース記録内容")), 0);
    }
};

TEST_P(DayServiceBatch, AMonthSavedTogetherStoresWhatItsVisitsSavedOneByOneStore)
{
    auto together = recipientView();
    buildMonth(*together, false);
    const qint64 before = database().executedStatements();
    ASSERT_TRUE(inTransaction([&] { return together->SaveToDB(); }));
    const qint64 statements = database().executedStatements() - before;
    const QStringList savedTogether = storedRows();
    const int visits = count(QStringLiteral("DAY.G月間スケジュール"));
    const int items = count(QStringLiteral("DAY.G月間ＳＣＨ算定項目"));
    const int contents = count(QStringLiteral("DAY.Cケース記録内容"));
    ASSERT_EQ(visits, 60);
    // Guards the point of the test: with fewer rows, a batch would never be split over several
    // statements.
    ASSERT_GT(items, 2 * kLimit);
    ASSERT_GT(contents, 4 * kLimit);
    // Each table's rows in statements of the limit's size: a few statements besides the month's
    // reads, deletes and the stamp of its main rows.
    const auto statementsFor = [](int rows) { return (rows + kLimit - 1) / kLimit; };
    // statementsFor rounds up: with a limit of 25, 60 rows would need (60 + 24) / 25 = 3
    // statements. Saving row by row would go far beyond this bound.
    EXPECT_LE(statements, statementsFor(visits) + statementsFor(items) + statementsFor(contents) + 8);

    removeMonth();
    auto oneByOne = recipientView();
    buildMonth(*oneByOne, true);
    for (int i = 0; i < oneByOne->GekkanTimeList()->Count(); ++i)
        ASSERT_TRUE(inTransaction([&] { return oneByOne->Entry(i)->SaveToDB(); })) << "visit " << i;
    const QStringList savedOneByOne = storedRows();
    // Must be fatal, since the loop below indexes both lists by the same row number.
    ASSERT_EQ(savedOneByOne.size(), savedTogether.size());
    for (int row = 0; row < savedTogether.size(); ++row)
        EXPECT_EQ(savedTogether[row].toStdString(), savedOneByOne[row].toStdString()) << "row " << row;
    EXPECT_TRUE(messages.messages().empty());
}

// A month of many rows saved together is all or nothing whichever of its statements fails.
TEST_P(DayServiceBatch, AMonthSavedTogetherIsAtomic)
{
    auto month = recipientView();
    buildMonth(*month, false);
    // The return value counts the failures that were provoked. Requiring more than five shows that
    // the save was interrupted at many points and not just at its first statement.
    const int failures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    EXPECT_GT(failures, 5);
    messages.clear();
    // Exactly 60 rows also shows that the attempts that failed left no extra visits behind.
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール")), 60);
}

// Visits of one day without a SEQ that the save does not number itself are numbered from the
// stored rows: those gathered before must already be stored, or both would take SEQ 1.
TEST_P(DayServiceBatch, VisitsNumberedFromTheStoredRowsTakeEachTheirOwnSeq)
{
    auto month = recipientView();
    // All three visits lie on 4 June and differ only in their start time, so they compete for the
    // same numbers.
    for (const char* from : {"0900", "1300", "1500"}) {
        auto* entry = zx::zx_cast<TZDGekkanTime>(month->GekkanTimeList()->ZXAdd());
        setKey(*entry);
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(june(4));
        entry->ZXTimeRange()->FrTime()->SetTime(QString::fromLatin1(from));
        entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1630"));
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->ServiceStatus()->SetText(QStringLiteral("1"));
        // Clears the status after the fields are filled, whereas buildMonth marks its visits as
        // new data; this is what leaves the numbering to the stored rows.
        entry->DataStatusClear();
        ASSERT_TRUE(entry->ZXTimeSEQ()->IsNull());
    }
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // Three distinct numbers with a maximum of 3 mean 1, 2 and 3 with no gap. If every visit were
    // numbered before any was stored, the distinct count would be 1.
    EXPECT_EQ(value(QStringLiteral("select count(distinct SEQ) from DAY.G月間スケジュール")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("select max(SEQ) from DAY.G月間スケジュール")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, DayServiceBatch, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
