/*
 * Builds single visit lines in memory, stores, saves again or deletes them through their own
 * database methods inside a transaction, and compares what the tables then hold with literal rows,
 * whose columns are joined by "|". The status set on a line decides its path: 1 and 3 store a plan
 * row without an actual side, 2 stores both sides in that row, and 4 goes to the separate
 * unplanned tables. The helpers fill in the shared key, office and insurance fields, so a test
 * sets just what it is about. Storing can also change the line object, so some tests check its
 * members after the insert.
 */
#include "plans/monthlyplans/ZHGekkanTimeA.h"
#include "plans/monthlyplans/tests/MonthlyPlanFixture.h"
#include "framework/core/ZXOpenKey.h"

// The lines of the home-care monthly plan on both engines: the rows a planned, done and
// unplanned line write, and a line saved or deleted on its own beside the other lines of
// its day.

namespace {

using namespace plantest;

// The sort puts plan items (データ区分 1) before actual items (2) and orders each group by item code,
// so the expected lists can be written in one fixed order on both engines.
const QString kPlanItems =
    QStringLiteral("select データ区分, 社会資源種類ＣＤ, 開始時間, 算定項目ＣＤ, 開始時間枝番 "
                   "from HOMECARE.月間利用計画算定項目 order by データ区分, 算定項目ＣＤ");

// Makes lines that exist in memory until a test stores them. The calculation unit is passed as a
// plain pointer and stays owned by the fixture.
class HomeCarePlanLine : public StoredPlans
{
protected:
    // A line of 身体介護 (kind 10) at 101 on a June day; a done line takes its plan as
    // its actual side.
    std::unique_ptr<TZHGekkanTime> line(int dayOfMonth, const QString &from, const QString &to,
                                        const QString &status = QStringLiteral("1"))
    {
        auto made = std::make_unique<TZHGekkanTime>();
        made->SetCalcUnit(unit.get());
        setKey(*made->ZXOpenKey());
        made->ZXTimePattern()->PatternKbn = 2;
        made->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        made->ZXTimeRange()->FrTime()->SetTime(from);
        made->ZXTimeRange()->ToTime()->SetTime(to);
        made->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        made->StartTimeEdaNO()->SetNumber(1);
        made->HokenKbn()->SetText(QStringLiteral("1"));
        made->KyufuKbn()->SetText(QStringLiteral("1"));
        made->ServiceStatus()->SetText(status);
        // The copy takes the plan as it stands here, so it has to follow the setters above.
        // Anything a test sets on the plan afterwards, such as its item list, is missing from the
        // actual side unless the test copies again.
        if (status == QLatin1String("2"))
            made->YoteiToJisseki();
        return made;
    }

    // An actual visit that was not planned, on a June day.
    std::unique_ptr<TZHGekkanTime> unplanned(int dayOfMonth, const QString &from, const QString &to)
    {
        // The null strings leave the plan times blank, and status 4 skips the copy from plan to
        // actual. The key, branch number and insurance fields still come from the shared helper.
        auto made = line(dayOfMonth, QString(), QString(), QStringLiteral("4"));
        // With the plan kind emptied, a 20 found there after the insert can only have come from
        // the actual side.
        made->KaigoNaiyoKbn()->Clear();
        made->ZXTimePatternJ()->PatternKbn = 2;
        made->ZXTimePatternJ()->BaseDate()->SetDate(june(dayOfMonth));
        made->ZXTimeRangeJ()->FrTime()->SetTime(from);
        made->ZXTimeRangeJ()->ToTime()->SetTime(to);
        made->KaigoNaiyoKbnJ()->SetText(QStringLiteral("20"));
        made->SeikatuTimeJ()->SetValueMin(50);
        return made;
    }
};

TEST_P(HomeCarePlanLine, ADoneLineWritesItsRowAndTheItemsOfBothSidesUnderThePlan)
{
    auto done = line(3, QStringLiteral("0900"), QStringLiteral("1000"), QStringLiteral("2"));
    // Set after the helper made its copy, so 10 and 11 belong to the plan side alone and the
    // actual side gets just the 12 set below.
    done->SanteiKomokuSelList()->SetStrings({QStringLiteral("10"), QStringLiteral("11")});
    // The actual visit was of another kind and later, with one item.
    done->KaigoNaiyoKbnJ()->SetText(QStringLiteral("20"));
    done->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("0930"));
    done->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1030"));
    done->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("12")});
    // Also set after the copy: the plan threshold is stored as 40 while the actual one stays null.
    done->SeikatuTime()->SetValueMin(40);
    // The period gets a start but no end, which is why the last column expected below is null.
    done->TekiyoKikan()->FrDate()->SetDate(june(1));

    ASSERT_TRUE(inTransaction([&] { return done->InsertDB(); }));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(rows(QStringLiteral(
                  "select ＩＤ番号, サービス機関ＣＤ, 実施状況, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                  "終了時間, "
                  "実施社会資源種類ＣＤ, 実施開始時間, 実施終了時間, 開始時間枝番, 事業所ＣＤ, 給付区分, "
                  "保険対象区分, 実施保険対象区分, 保険給付区分, しきい値, 実施しきい値, 適用終了日 "
                  "from HOMECARE.月間利用計画")),
              QStringList{QStringLiteral(
                  "0000001********|101|2|110|10|900|1000|20|930|1030|1|1|1|1|1|1|40|null|null")});
    // The helper's copy gave the actual side the plan's date; the changes above touched its kind
    // and times but not its day.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where 日付 = 実施日付")), 1);
    // Plan and actual items alike carry the plan kind and the plan from-time.
    EXPECT_EQ(rows(kPlanItems), (QStringList{QStringLiteral("1|10|900|10|1"), QStringLiteral("1|10|900|11|1"),
                                             QStringLiteral("2|10|900|12|1")}));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.計画外実績")), 0);
}

TEST_P(HomeCarePlanLine, APlannedOrCancelledLineLosesItsActualSideOnTheWay)
{
    for (const char *status : {"1", "3"}) {
        SCOPED_TRACE(status);
        // Each status gets its own day, the 4th or the 5th, because both rows stay stored until
        // the query after the loop, whose order by date then lists status 1 before 3.
        auto planned = line(status[0] == '1' ? 4 : 5, QStringLiteral("0900"), QStringLiteral("1000"),
                            QString::fromLatin1(status));
        planned->ZXTimePatternJ()->BaseDate()->SetDate(june(6));
        planned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1100"));
        planned->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10")});
        ASSERT_TRUE(inTransaction([&] { return planned->InsertDB(); }));
        // The insert empties the actual side of the object as well as leaving its columns null in
        // the row.
        EXPECT_TRUE(planned->ZXTimeRangeJ()->FrTime()->IsNull());
        EXPECT_EQ(planned->SanteiKomokuSelListJ()->Count(), 0);
    }
    EXPECT_EQ(rows(QStringLiteral(
                  "select 実施状況, 実施日付, 実施開始時間 from HOMECARE.月間利用計画 order by 日付")),
              (QStringList{QStringLiteral("1|null|null"), QStringLiteral("3|null|null")}));
    // The one item given was on the actual side, so dropping that side leaves no item row at all.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目")), 0);
}

TEST_P(HomeCarePlanLine, AnUnplannedLineWritesOnlyTheUnplannedTablesAndTakesItsActualAsPlan)
{
    auto actual = unplanned(8, QStringLiteral("1400"), QStringLiteral("1445"));
    actual->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("10"), QStringLiteral("13")});

    ASSERT_TRUE(inTransaction([&] { return actual->InsertDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目")), 0);
    EXPECT_EQ(
        rows(QStringLiteral(
            "select ＩＤ番号, サービス機関ＣＤ, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施終了時間, "
            "実施開始時間枝番, 実施しきい値, 保険給付区分 from HOMECARE.計画外実績")),
        QStringList{QStringLiteral("0000001********|101|110|20|1400|1445|1|50|1")});
    EXPECT_EQ(rows(QStringLiteral("select 社会資源種類ＣＤ, 実施開始時間, 実施算定項目ＣＤ, 実施開始時間枝番 "
                                  "from HOMECARE.計画外実績算定項目 order by 実施算定項目ＣＤ")),
              (QStringList{QStringLiteral("20|1400|10|1"), QStringLiteral("20|1400|13|1")}));
    // The plan side is a copy of the actual side, and the line stays unplanned.
    EXPECT_EQ(actual->ServiceStatus()->Text(), QStringLiteral("4"));
    EXPECT_EQ(actual->KaigoNaiyoKbn()->Text(), QStringLiteral("20"));
    // The plan range was blank before the insert, so equal texts show that the times were copied
    // too.
    EXPECT_EQ(actual->ZXTimeRange()->GetValueText(), actual->ZXTimeRangeJ()->GetValueText());
    EXPECT_EQ(actual->EntryDate(), june(8));
    EXPECT_EQ(actual->SanteiKomokuSelList()->Strings(),
              (QStringList{QStringLiteral("10"), QStringLiteral("13")}));
}

TEST_P(HomeCarePlanLine, AKindThatIsNoNumberIsStoredAsTen)
{
    auto planned = line(3, QStringLiteral("0900"), QStringLiteral("1000"));
    planned->KaigoNaiyoKbn()->Clear();
    planned->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return planned->InsertDB(); }));
    // The row and its item are checked separately because the item row carries the kind of its
    // plan row: a fallback applied to one table alone would part them.
    EXPECT_EQ(value(QStringLiteral("select 社会資源種類ＣＤ from HOMECARE.月間利用計画")),
              QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("select 社会資源種類ＣＤ from HOMECARE.月間利用計画算定項目")),
              QStringLiteral("10"));
}

TEST_P(HomeCarePlanLine, APlanLineWithoutTimesIsRefusedAndShown)
{
    // The plan table keys its rows on the start time: a line without one cannot be stored.
    auto planned = line(3, QString(), QString());
    planned->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
    // The database error ends as a false result and one shown message; it does not leave the
    // insert as an exception.
    EXPECT_FALSE(inTransaction([&] { return planned->InsertDB(); }));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("データベースエラーです。")));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目")), 0);
}

TEST_P(HomeCarePlanLine, LinesOfOneDayAreSavedAndDeletedEachOnItsOwn)
{
    auto planned = line(10, QStringLiteral("0900"), QStringLiteral("1000"));
    planned->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
    auto done = line(10, QStringLiteral("1300"), QStringLiteral("1400"), QStringLiteral("2"));
    done->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("11")});
    auto actual = unplanned(10, QStringLiteral("1800"), QStringLiteral("1830"));
    actual->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("12")});
    // Each line is saved in its own transaction, so the second and third saves meet rows already
    // stored for the same day and must leave them in place.
    for (TZHGekkanTime *each : {planned.get(), done.get(), actual.get()})
        ASSERT_TRUE(inTransaction([&] { return each->SaveToDB(); }));
    // Joins the plan rows, plan items, unplanned rows and unplanned items in that order. Start
    // times sort as numbers, so 900 comes before 1300, which text order would reverse.
    const auto stored = [&] {
        return rows(
                   QStringLiteral("select 開始時間, 実施状況 from HOMECARE.月間利用計画 order by 開始時間")) +
               rows(QStringLiteral("select 開始時間, 算定項目ＣＤ from HOMECARE.月間利用計画算定項目 order "
                                   "by 開始時間, 算定項目ＣＤ")) +
               rows(QStringLiteral("select 実施開始時間 from HOMECARE.計画外実績")) +
               rows(QStringLiteral("select 実施算定項目ＣＤ from HOMECARE.計画外実績算定項目"));
    };
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("900|1"), QStringLiteral("1300|2"), QStringLiteral("900|10"),
                           QStringLiteral("1300|11"), QStringLiteral("1800"), QStringLiteral("12")}));

    // Saving a line again replaces its own rows only.
    done->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("13")});
    // The item 11 has to give way to 13: a save that merely added rows would leave both under
    // 1300.
    ASSERT_TRUE(inTransaction([&] { return done->SaveToDB(); }));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("900|1"), QStringLiteral("1300|2"), QStringLiteral("900|10"),
                           QStringLiteral("1300|13"), QStringLiteral("1800"), QStringLiteral("12")}));

    // Takes away the 1300 row together with its item; the planned line at 900 and the unplanned
    // one at 1800 keep theirs.
    ASSERT_TRUE(inTransaction([&] { return done->DeleteDB(); }));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("900|1"), QStringLiteral("900|10"),
                                     QStringLiteral("1800"), QStringLiteral("12")}));
    ASSERT_TRUE(inTransaction([&] { return actual->DeleteDB(); }));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("900|1"), QStringLiteral("900|10")}));
    ASSERT_TRUE(inTransaction([&] { return planned->DeleteDB(); }));
    EXPECT_TRUE(stored().isEmpty());
}

TEST_P(HomeCarePlanLine, AFailedStatementOfALineSaveLeavesTheDayAsItWas)
{
    // A bystander on the same day, there to show that neither the failed tries nor the final save
    // touches another line's rows.
    auto other = line(10, QStringLiteral("0900"), QStringLiteral("1000"));
    other->SanteiKomokuSelList()->SetStrings({QStringLiteral("10")});
    ASSERT_TRUE(inTransaction([&] { return other->SaveToDB(); }));
    auto done = line(10, QStringLiteral("1300"), QStringLiteral("1400"), QStringLiteral("2"));
    done->SanteiKomokuSelList()->SetStrings({QStringLiteral("10"), QStringLiteral("11")});
    // The helper copied the plan before the items were set, so copying again gives the actual side
    // 10 and 11 as well. The save below therefore stores four item rows.
    done->YoteiToJisseki();
    ASSERT_TRUE(inTransaction([&] { return done->SaveToDB(); }));
    // Leaves two plan items and one actual item, so the stored content differs from what the next
    // save writes.
    done->SanteiKomokuSelListJ()->SetStrings({QStringLiteral("12")});

    const int failures = db::testing::expectAtomic(
        database(), [&] { return inTransaction([&] { return done->SaveToDB(); }); });
    // Two deletes, the row, and its three items in one insert.
    EXPECT_EQ(failures, 4);
    // Three rows instead of the earlier four show that the save did go through in the end and
    // replaced the old items: 10 and 11 for the plan, 12 for the actual side.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 開始時間 = 1300")), 3);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where 開始時間 = 900")), 1);
}

// Runs every test above once for each engine in the list, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, HomeCarePlanLine, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
