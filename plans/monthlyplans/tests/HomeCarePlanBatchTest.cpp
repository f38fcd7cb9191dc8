/*
 * Writes one month in two ways, through the view's batched save and line by line, and compares
 * both the raw table rows and the plans loaded back. buildWideMonth supplies the lines,
 * storedMonth turns the tables into text, and describeView turns a loaded view into text by
 * walking its objects. Between the two writes the month is deleted, so the second starts from
 * empty tables. Two further tests drive RowBatch directly on the charge table, and the database's
 * count of executed statements shows how the rows were split.
 */
#include "plans/monthlyplans/RowBatch.h"
#include "plans/monthlyplans/ZHGekkanViewA.h"
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXStringList.h"
#include "platform/testing/QtPrinters.h"

#include <algorithm>

// A month saved together (one insert per table for many lines) against the same month saved
// line by line: the same rows in every table, column by column, and the same plan loaded
// back, every field of every line and every total. Rows are written in several statements
// when there are more than one statement takes; on both engines.

namespace {

using namespace plantest;

// The recipient as the key gives it to the statements.
const QString kStoredRecipient = QStringLiteral("0000001********");

// One text with an entry on each line lets two whole snapshots be compared as a single value.
QString lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n'));
}

// The value of a field, its parts as it exchanges them with a document, and the values of
// whatever the object holds, depth first.
void describe(const TObject *object, QStringList &out);

void describeKey(const TZXOpenKey &key, QStringList &out)
{
    // The marker separates the key's parts from the fields that follow, so a shift between them
    // shows in the text.
    out << QStringLiteral("key");
    describe(key.ZXRiyosyaID(), out);
    describe(key.ZXKikanID(), out);
    describe(key.ZXMonthDate(), out);
    describe(key.ZXDateRange(), out);
    describe(key.ZXDate(), out);
}

// The first matching cast decides how an object is written, so a more special kind has to be
// tested before a more general one it derives from. Lists and data objects call back into this
// function for what they hold.
void describe(const TObject *object, QStringList &out)
{
    if (object == nullptr) {
        // A missing object still leaves an entry, so the ones after it keep their places in the
        // comparison.
        out << QStringLiteral("none");
        return;
    }
    if (const auto *key = dynamic_cast<const TZXOpenKey *>(object)) {
        describeKey(*key, out);
        return;
    }
    if (const auto *field = dynamic_cast<const TZXFieldType *>(object)) {
        QStringList parts{field->GetValueText()};
        // XMLAttrib serves both directions and is not const; it is called in the reading direction
        // only, so the cast does not serve to change the field.
        auto *writable = const_cast<TZXFieldType *>(field);
        // The loop ends at the first index the field refuses. The bound of 64 stops it for a field
        // that would never refuse.
        for (int index = 0; index < 64; ++index) {
            QString name;
            QString value;
            if (!writable->XMLAttrib(xrwRead, index, name, value))
                break;
            parts << value;
        }
        out << parts.join(QLatin1Char('/'));
        return;
    }
    if (const auto *strings = dynamic_cast<const TStringList *>(object)) {
        out << QStringLiteral("[") + strings->Strings().join(QLatin1Char(',')) + QStringLiteral("]");
        return;
    }
    if (const auto *list = dynamic_cast<const TZXList *>(object)) {
        // The count comes before the items, so a list with a line too many differs at its head as
        // well.
        out << QStringLiteral("list of %1").arg(list->Count());
        for (int i = 0; i < list->Count(); ++i)
            describe(list->Items(i), out);
        // The totals are not items of the list, so the loop above does not reach them and they are
        // added by hand.
        if (const auto *lines = dynamic_cast<const TCarecalcHknTimeList *>(list)) {
            describe(lines->TanniTotal(), out);
            describe(lines->ErrorTanniTotal(), out);
            describe(lines->TimeTotal(), out);
            describe(lines->SyukeiList(), out);
        }
        return;
    }
    if (const auto *data = dynamic_cast<const TZXData *>(object)) {
        if (const auto *basic = dynamic_cast<const TZXBasic *>(data))
            describeKey(*basic->ZXOpenKey(), out);
        for (int i = 0; i < data->MemberCount(); ++i)
            describe(data->Member(i), out);
        // PatternKbn is a plain number and not a field object, so the walk over the members cannot
        // pick it up.
        if (const auto *line = dynamic_cast<const TCarecalcHknTimeJ *>(data)) {
            out << QString::number(line->ZXTimePattern()->PatternKbn)
                << QString::number(line->ZXTimePatternJ()->PatternKbn);
        }
        return;
    }
    // An object of a kind not handled above is compared by this word alone; give a new kind its
    // own branch to have its value compared.
    out << QStringLiteral("unknown");
}

// Describes the split lists as well as the full one, so a line sorted into the wrong list, or a
// list with a wrong total, shows up too.
QStringList describeView(const TZHGekkanView &view)
{
    QStringList out;
    for (const TCarecalcHknTimeList *list : {view.GekkanTimeList(), view.YoteiList(), view.JissekiList(),
                                             view.KeikakugaiList(), view.RyokinList()})
        describe(list, out);
    return out;
}

// Supplies the wide month, the line-by-line way of writing it, and the snapshot of the tables that
// both ways are judged by.
class HomeCarePlanBatch : public StoredPlans
{
protected:
    // Each call gives an empty view on the same key, so a month can be loaded or deleted without
    // the lines of the view that was built.
    std::unique_ptr<TZHGekkanViewR> view()
    {
        auto made = std::make_unique<TZHGekkanViewR>();
        made->SetCalcUnit(unit.get());
        setKey(*made->ZXOpenKey());
        return made;
    }

    static TZHGekkanTime *newLine(TZHGekkanView &month)
    {
        auto *line = zx::zx_cast<TZHGekkanTime>(month.GekkanTimeList()->ZXAdd());
        // The line needs a key of its own because saveLineByLine has it insert itself without the
        // view's save.
        setKey(*line->ZXOpenKey());
        return line;
    }

    // More lines and items than one statement takes: two visits of 身体介護 a day from the
    // 1st to the 28th (planned, done and cancelled in turn; the done ones with the first-visit
    // addition on both sides on even days and living-support minutes on some), a second visit
    // at the same start time as a branch, unplanned actuals with and without items and minutes,
    // and charges.
    static void buildWideMonth(TZHGekkanView &month)
    {
        const QString statuses[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        for (int day = 1; day <= 28; ++day) {
            for (int visit = 0; visit < 2; ++visit) {
                TZHGekkanTime *line = newLine(month);
                // The status rotates with the day and the visit: on the 1st, (1 + 0) % 3 = 1 makes
                // the morning done and (1 + 1) % 3 = 2 makes the afternoon cancelled; on the 2nd
                // the afternoon gives 0, planned.
                const QString status = statuses[(day + visit) % 3];
                line->ZXTimePattern()->PatternKbn = 2;
                line->ZXTimePattern()->BaseDate()->SetDate(june(day));
                line->ZXTimeRange()->FrTime()->SetTime(visit == 0 ? QStringLiteral("0900")
                                                                  : QStringLiteral("1330"));
                line->ZXTimeRange()->ToTime()->SetTime(visit == 0 ? QStringLiteral("1000")
                                                                  : QStringLiteral("1430"));
                line->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
                line->StartTimeEdaNO()->SetNumber(1);
                line->HokenKbn()->SetText(QStringLiteral("1"));
                line->KyufuKbn()->SetText(QStringLiteral("1"));
                if (day % 2 == 0)
                    line->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
                if (day % 5 == 0)
                    line->SeikatuTime()->SetValueMin(20 + day);
                line->ServiceStatus()->SetText(status);
                // Comes after the plan fields and the status are set, because the actual side is
                // taken from them.
                line->YoteiToJisseki();
                // Follows the copy so that the actual end differs from the plan. On the 4th the
                // morning is done, (4 + 0) % 3 = 1, and ends at 1015 instead of 1000.
                if (status == QLatin1String("2") && day % 4 == 0)
                    line->ZXTimeRangeJ()->ToTime()->SetTime(visit == 0 ? QStringLiteral("1015")
                                                                       : QStringLiteral("1445"));
            }
        }
        TZHGekkanTime *branch = newLine(month);
        branch->Assign(month.Line(0));
        branch->StartTimeEdaNO()->SetNumber(2);
        branch->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});

        // These lines fill only the actual side. The 14th and 21st already have visits, the 29th
        // has none. The 21st goes without an item code, which leaves two item rows for three
        // lines.
        for (int day : {14, 21, 29}) {
            TZHGekkanTime *line = newLine(month);
            line->ServiceStatus()->SetText(QStringLiteral("4"));
            line->ZXTimePatternJ()->PatternKbn = 2;
            line->ZXTimePatternJ()->BaseDate()->SetDate(june(day));
            line->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1600"));
            line->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1700"));
            line->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
            line->JisiHokenKbn()->SetText(QStringLiteral("1"));
            if (day != 21)
                line->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10")});
            if (day == 29)
                line->SeikatuTimeJ()->SetValueMin(45);
            line->JissekiAdjust();
        }
        for (int day : {10, 20, 30}) {
            TZHGekkanTime *line = newLine(month);
            line->ZXTimePattern()->BaseDate()->SetDate(june(day));
            // The kind 999 marks a charge; saveLineByLine tells charges from visits by it.
            line->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
            line->SanteiKomokuSelList()->SetStrings({QStringLiteral("9001")});
            line->Suryo()->SetNumber(day / 10);
            // The charge of the 30th has a quantity of 3 but no amount, so an empty number goes
            // through both ways of writing.
            if (day != 30)
                line->Kingaku()->SetNumber(500 * day);
            line->ServiceStatus()->SetText(QStringLiteral("2"));
        }
    }

    // Every column of every row of the month's tables, each table's rows sorted.
    QStringList storedMonth()
    {
        QStringList stored;
        for (const char *table : {"HOMECARE.月間利用計画", "HOMECARE.月間利用計画算定項目", "HOMECARE.計画外実績",
                                  "HOMECARE.計画外実績算定項目", "HOMECARE.月間利用計画料金"}) {
            // Selecting all columns also covers a column added later. The query gives no order, so
            // the rows are sorted before they are compared.
            QStringList tableRows = rows(QStringLiteral("select * from ") + QString::fromUtf8(table));
            std::sort(tableRows.begin(), tableRows.end());
            // The table's name precedes its rows, so a row written to the wrong table makes a
            // difference.
            stored << QString::fromUtf8(table) << tableRows;
        }
        return stored;
    }

    // The month written the way a line saves itself, one line at a time, and its charges
    // one row at a time.
    bool saveLineByLine(TZHGekkanView &month)
    {
        for (int i = 0; i < month.GekkanTimeList()->Count(); ++i) {
            TZHGekkanTime *line = month.Line(i);
            // Visits and unplanned actuals insert themselves; a charge falls through to the
            // explicit insert below.
            if (line->KaigoNaiyoKbn()->Text() != QLatin1String("999")) {
                if (!line->InsertDB())
                    return false;
                continue;
            }
            db::Query insert(database());
            insert.setSql(QStringLiteral("insert into HOMECARE.月間利用計画料金 (ＩＤ番号, サービス機関ＣＤ, 日付, "
                                         "算定項目ＣＤ, 数量, 金額) values (:ID, 101, :Day, :Item, :Count, :Amount)"));
            insert.parameter(QStringLiteral("ID")).setText(kStoredRecipient);
            insert.parameter(QStringLiteral("Day")).setDateTime(line->EntryDate());
            insert.parameter(QStringLiteral("Item")).setInteger(line->SanteiKomokuSelList()->Strings().value(0).toInt());
            schedules::bindNumber(insert, QStringLiteral("Count"), line->Suryo());
            // Takes the number field itself rather than its value, as the amount may be empty,
            // which it is on the 30th.
            schedules::bindNumber(insert, QStringLiteral("Amount"), line->Kingaku());
            insert.execute();
        }
        return true;
    }
};

TEST_P(HomeCarePlanBatch, AMonthSavedTogetherStoresAndLoadsWhatItsLinesSavedOneByOneStore)
{
    auto month = view();
    buildWideMonth(*month);
    // With fewer lines than this the save could fit in one statement, and the splitting of rows
    // would go untested.
    ASSERT_GT(month->GekkanTimeList()->Count(), monthlyplans::RowBatch::RowsPerStatement);

    const qint64 before = database().executedStatements();
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // The difference is taken before storedMonth runs, so its selects are not counted as part of
    // the save.
    const qint64 saveStatements = database().executedStatements() - before;
    const QStringList together = storedMonth();
    // Five deletes, the special treatment replaced in two, and each table's rows in
    // statements of RowsPerStatement rows.
    qint64 inserts = 0;
    for (const char *table : {"HOMECARE.月間利用計画", "HOMECARE.月間利用計画算定項目", "HOMECARE.計画外実績",
                              "HOMECARE.計画外実績算定項目", "HOMECARE.月間利用計画料金"}) {
        const int stored = count(QString::fromUtf8(table));
        // Rounds up: at a limit of 50, 57 rows would give (57 + 49) / 50 = 2 statements, and an
        // empty table gives none.
        inserts += (stored + monthlyplans::RowBatch::RowsPerStatement - 1) / monthlyplans::RowBatch::RowsPerStatement;
    }
    EXPECT_EQ(saveStatements, 5 + 2 + inserts);
    EXPECT_GT(count(QStringLiteral("HOMECARE.月間利用計画算定項目")), monthlyplans::RowBatch::RowsPerStatement / 2);
    auto loadedTogether = view();
    ASSERT_TRUE(inTransaction([&] { return loadedTogether->LoadFromDB(); }));
    // Kept as text now, while the batched rows are stored; the tables are emptied next.
    const QStringList loadedTogetherText = describeView(*loadedTogether);

    // A new view does the delete, so month keeps its lines for the second way of writing.
    ASSERT_TRUE(inTransaction([&] { return view()->DeleteDB(); }));
    // Rows left over from the batched save would either clash with the second write or hide a row
    // it failed to store.
    for (const char *table : {"HOMECARE.月間利用計画", "HOMECARE.月間利用計画算定項目", "HOMECARE.計画外実績",
                              "HOMECARE.計画外実績算定項目", "HOMECARE.月間利用計画料金"})
        ASSERT_EQ(count(QString::fromUtf8(table)), 0) << table;

    ASSERT_TRUE(inTransaction([&] { return saveLineByLine(*month); }));
    const QStringList oneByOne = storedMonth();
    auto loadedOneByOne = view();
    ASSERT_TRUE(inTransaction([&] { return loadedOneByOne->LoadFromDB(); }));

    EXPECT_EQ(lines(together), lines(oneByOne));
    // 56 visits and the branch, 3 unplanned rows with 2 items, 3 charges.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 57);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績")), 3);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績算定項目")), 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画料金")), 3);
    EXPECT_EQ(loadedOneByOne->GekkanTimeList()->Count(), 57 + 3 + 3);
    EXPECT_EQ(lines(loadedTogetherText), lines(describeView(*loadedOneByOne)));
    // Two loads that both calculated nothing would compare as equal, so at least one total has to
    // be above zero.
    EXPECT_GT(loadedTogether->JissekiList()->TanniTotal()->Number(), 0);
    EXPECT_TRUE(messages.messages().empty());
}

// Rows on both sides of a statement's limit, with nulls and dates: every row is written, in
// as many statements as the limit asks for, and reads back as bound.
TEST_P(HomeCarePlanBatch, RowsAreWrittenInStatementsOfAtMostTheLimitAndReadBackAsBound)
{
    constexpr int limit = monthlyplans::RowBatch::RowsPerStatement;
    // Covers an empty batch, a single row, a full statement, one row over, and two full statements
    // with a rest of three.
    for (const int rowCount : {0, 1, limit, limit + 1, 2 * limit + 3}) {
        SCOPED_TRACE(rowCount);
        // Clears the rows of the previous round, which would otherwise be read back with this
        // round's.
        run(QStringLiteral("delete from HOMECARE.月間利用計画料金"));
        monthlyplans::RowBatch batch(QStringLiteral("HOMECARE.月間利用計画料金"),
                                     {QStringLiteral("ＩＤ番号"), QStringLiteral("サービス機関ＣＤ"),
                                      QStringLiteral("日付"), QStringLiteral("算定項目ＣＤ"),
                                      QStringLiteral("数量"), QStringLiteral("金額")});
        QStringList expected;
        for (int row = 0; row < rowCount; ++row) {
            // Keeps the day within June: row 29 falls on the 30th and row 30 is back on the 1st.
            const int day = row % 30 + 1;
            // The row and day are captured by value because the binder runs later, when insert
            // supplies the query. The suffix s is appended to each column name, so that the
            // parameters of many rows can stand in one statement.
            batch.add([row, day](db::Query &q, const QString &s) {
                q.parameter(QStringLiteral("ＩＤ番号") + s).setText(kStoredRecipient);
                q.parameter(QStringLiteral("サービス機関ＣＤ") + s).setInteger(101);
                q.parameter(QStringLiteral("日付") + s).setDateTime(june(day));
                q.parameter(QStringLiteral("算定項目ＣＤ") + s).setInteger(9000 + row);
                if (row % 3 == 0)
                    q.parameter(QStringLiteral("数量") + s).setNull();
                else
                    q.parameter(QStringLiteral("数量") + s).setInteger(row);
                q.parameter(QStringLiteral("金額") + s).setInteger(row * 10);
            });
            // Row 4 expects item 9004, the day key of 5 June, quantity 4 and amount 40; row 3
            // expects null for its quantity. Item codes rise with the row, so the select's order
            // matches the order of adding.
            expected << QStringLiteral("%1|%2|%3|%4")
                            .arg(9000 + row)
                            .arg(rtl::toDayKey(june(day)))
                            .arg(row % 3 == 0 ? QStringLiteral("null") : QString::number(row))
                            .arg(row * 10);
        }
        EXPECT_EQ(batch.size(), rowCount);
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(inTransaction([&] { return batch.insert(*query); }));
        // No rows take no statement, a full limit takes one, one row more takes two, and twice the
        // limit plus three takes three.
        EXPECT_EQ(database().executedStatements() - before, (rowCount + limit - 1) / limit);

        QStringList stored;
        db::Query select(database());
        select.setSql(QStringLiteral("select 算定項目ＣＤ, 日付, 数量, 金額 from HOMECARE.月間利用計画料金 "
                                     "where ＩＤ番号 = :ID and サービス機関ＣＤ = 101 order by 算定項目ＣＤ"));
        select.parameter(QStringLiteral("ID")).setText(kStoredRecipient);
        select.open();
        for (; !select.eof(); select.next()) {
            // Null is written as a word, since a quantity read as 0 would hide the difference
            // between empty and zero.
            stored << QStringLiteral("%1|%2|%3|%4")
                          .arg(select.field(0).asInteger())
                          .arg(rtl::toDayKey(select.field(1).asDateTime()))
                          .arg(select.field(2).isNull() ? QStringLiteral("null")
                                                        : QString::number(select.field(2).asInteger()))
                          .arg(select.field(3).asInteger());
        }
        EXPECT_EQ(lines(stored), lines(expected));
    }
}

// A refused statement of a batch is shown and ends it: the rows of the statements before it
// stay for the caller to roll back, those after it are not tried.
TEST_P(HomeCarePlanBatch, ARefusedStatementEndsTheBatchWithTheDatabaseMessage)
{
    monthlyplans::RowBatch batch(QStringLiteral("HOMECARE.月間利用計画料金"),
                                 {QStringLiteral("ＩＤ番号"), QStringLiteral("サービス機関ＣＤ"),
                                  QStringLiteral("日付"), QStringLiteral("算定項目ＣＤ")});
    // Makes enough rows for three full statements, so one comes before the refused one and one
    // after it.
    for (int row = 0; row < monthlyplans::RowBatch::RowsPerStatement * 3; ++row) {
        batch.add([row](db::Query &q, const QString &s) {
            q.parameter(QStringLiteral("ＩＤ番号") + s).setText(kStoredRecipient);
            q.parameter(QStringLiteral("サービス機関ＣＤ") + s).setInteger(101);
            q.parameter(QStringLiteral("日付") + s).setDateTime(june(1));
            q.parameter(QStringLiteral("算定項目ＣＤ") + s).setInteger(row);
        });
    }
    // Has the second statement refused; the injector stays in force until the test ends.
    const db::testing::FaultInjector fault(database(), 2);
    const qint64 before = database().executedStatements();
    // Called without inTransaction, so that the rows of the first statement are still there to be
    // counted.
    EXPECT_FALSE(batch.insert(*query));
    // The refused statement is counted as well: one that succeeded and one that failed, with the
    // third never sent.
    EXPECT_EQ(database().executedStatements() - before, 2);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画料金")), monthlyplans::RowBatch::RowsPerStatement);
    // One message for the whole batch, although the rows of two statements went unwritten.
    ASSERT_EQ(messages.messages().size(), 1u);
}

// Repeats the tests for each engine, as both have to accept an insert of many rows and split it
// alike.
INSTANTIATE_TEST_SUITE_P(Engines, HomeCarePlanBatch, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
