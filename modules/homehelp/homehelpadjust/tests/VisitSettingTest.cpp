// The visit plan/actual dialog's rules: the sides a status change converts and leaves
// editable, what a save keeps of each side, the refused overlaps of one helper's working
// times, the difference text of a done visit, and the save of a stored visit on both engines.

#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXData.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace homehelptest;
using homehelpadjust::VisitSides;

const QString kRecipient = QStringLiteral("0000001");

// Builds the visit the tests start from: keyed by organisation, resource, office 1 and recipient
// for June 2024, dated the 3rd, with the given status. Times, kinds and helpers are left empty for
// the caller to set. The rule tests pass a null unit because they never load or save; the database
// tests pass the fixture's unit.
std::unique_ptr<TZPGekkanTime> visit(TCarecalcUnit* AUnit, const QString& AStatus)
{
    auto entry = std::make_unique<TZPGekkanTime>();
    entry->SetCalcUnit(AUnit);
    TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
    kikan->SetKikanID(kKikan);
    kikan->SetSigenCD(kSigen);
    kikan->SetJigyosyoCD(1);
    entry->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
    entry->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 6, 1));
    entry->ZXTimePattern()->PatternKbn = 2;
    entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, 3));
    entry->ServiceStatus()->SetText(AStatus);
    return entry;
}

// Takes both ends as four-digit hour and minute text, so "0900" and "1000" read back as
// "0900,1000". An end earlier than its start, such as "2300" to "0100", is used for work that runs
// past midnight.
void setRange(TZXTimeRange& ARange, const char* AFrom, const char* ATo)
{
    ARange.FrTime()->SetTime(QString::fromLatin1(AFrom));
    ARange.ToTime()->SetTime(QString::fromLatin1(ATo));
}

// AActual picks the list the line joins, and the visit keeps the line that is returned. Helper 5
// is named 田中 陽子 and any other number 中村 健; the overlap messages expected below are built from the
// first name.
TZPHelperAssign* assign(TZPGekkanTime& AEntry, bool AActual, int AHelper, const char* AFrom, const char* ATo, int AGroup = kGroup)
{
    TZPHelperAssign* line = AEntry.AddHelper(AActual);
    line->CUnyoGroupCD()->SetNumber(AGroup);
    line->HelperCD()->SetNumber(AHelper);
    line->PersonName()->SetSei(AHelper == 5 ? QStringLiteral("田中") : QStringLiteral("中村"));
    line->PersonName()->SetMei(AHelper == 5 ? QStringLiteral("陽子") : QStringLiteral("健"));
    setRange(*line->JitudoTimeRange(), AFrom, ATo);
    return line;
}

// ---- Status changes (no database) -------------------------------------------------------------

TEST(VisitStatusChange, ConvertsTheSidesAndWhatTheSaveKeeps)
{
    struct Case {
        const char* name;
        const char* stored;     // the status the visit had when opened
        const char* chosen;
        VisitSides sides;
        // Equal to the chosen status in every case and compared twice, after the change and after
        // the save, so neither step may rewrite the status.
        const char* statusAfter;
        const char* planAfterSave;   // plan time range after the save
        const char* actualAfterSave; // actual time range after the save ("" none)
        int planHelpers;
        int actualHelpers;
    };
    // Plan 09:00-10:00 with helper 5; a done or unplanned visit has the actual 10:00-11:00
    // with helper 7.
    const Case cases[] = {
        {"done back to planned", "2", "1", {true, false}, "1", "0900,1000", "", 1, 0},
        {"done to cancelled", "2", "3", {true, false}, "3", "0900,1000", "", 1, 0},
        {"unplanned to planned", "4", "1", {true, false}, "1", "1000,1100", "", 1, 0},
        {"unplanned to cancelled", "4", "3", {true, false}, "3", "1000,1100", "", 1, 0},
        {"unplanned to done", "4", "2", {true, true}, "2", "1000,1100", "1000,1100", 1, 1},
        {"planned to unplanned", "1", "4", {false, true}, "4", "0900,1000", "0900,1000", 0, 1},
        {"cancelled to unplanned", "3", "4", {false, true}, "4", "0900,1000", "0900,1000", 0, 1},
        {"planned to done", "1", "2", {true, true}, "2", "0900,1000", "0900,1000", 1, 1},
        {"done to unplanned", "2", "4", {false, true}, "4", "1000,1100", "1000,1100", 0, 1},
    };
    // Traced for "unplanned to planned": the visit starts with only the actual 10:00-11:00 of
    // helper 7. The change copies it to the plan and the save drops the actual, which leaves the
    // plan "1000,1100" with one helper and an empty actual side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromLatin1(c.stored);
        auto entry = visit(nullptr, stored);
        const bool hasActual = stored == QLatin1String("2") || stored == QLatin1String("4");
        // Only an unplanned visit starts without a plan, so a plan it has afterwards can only come
        // from the conversion.
        if (stored != QLatin1String("4")) {
            setRange(*entry->ZXTimeRange(), "0900", "1000");
            entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
            assign(*entry, false, 5, "0900", "1000");
        }
        if (hasActual) {
            setRange(*entry->ZXTimeRangeJ(), "1000", "1100");
            entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("11"));
            // Set on the actual side only, so that the null check after the save shows a value
            // really being cleared.
            entry->SeikatuTimeJ()->SetValueMin(20);
            assign(*entry, true, 7, "1000", "1100");
        }
        // Opening records the status without converting anything.
        QString previous;
        homehelpadjust::fApplyStatusChange(*entry, previous, {});
        EXPECT_EQ(previous, stored);

        entry->ServiceStatus()->SetText(QString::fromLatin1(c.chosen));
        // The last argument is the pair of sides editable until now. A known status replaces it,
        // as "planned to done" shows by returning both sides; an unknown one hands it back, as the
        // next test shows.
        const VisitSides sides = homehelpadjust::fApplyStatusChange(*entry, previous, {true, false});
        EXPECT_EQ(sides.Plan, c.sides.Plan);
        EXPECT_EQ(sides.Actual, c.sides.Actual);
        EXPECT_EQ(entry->ServiceStatus()->Text(), QString::fromLatin1(c.statusAfter));
        EXPECT_EQ(previous, QString::fromLatin1(c.chosen));

        // Stores the given branch number and removes what the status does not keep. Planned and
        // cancelled lose the whole actual side. Unplanned loses only the plan's helpers: its plan
        // time stays, as in "planned to unplanned", which ends with "0900,1000" on both sides but
        // no plan helper.
        homehelpadjust::fPrepareVisitSave(*entry, 3);
        EXPECT_EQ(entry->StartTimeEdaNO()->Number(), 3);
        EXPECT_EQ(entry->ServiceStatus()->Text(), QString::fromLatin1(c.statusAfter));
        EXPECT_EQ(entry->ZXTimeRange()->GetValueText(), QString::fromLatin1(c.planAfterSave));
        const QString actualAfter = QString::fromLatin1(c.actualAfterSave);
        if (actualAfter.isEmpty()) {
            EXPECT_TRUE(entry->ZXTimeRangeJ()->IsNull()) << qPrintable(entry->ZXTimeRangeJ()->GetValueText());
            EXPECT_TRUE(entry->KaigoNaiyoKbnJ()->Text().isEmpty());
            EXPECT_TRUE(entry->SeikatuTimeJ()->IsNull());
        } else {
            EXPECT_EQ(entry->ZXTimeRangeJ()->GetValueText(), actualAfter);
        }
        EXPECT_EQ(entry->HelperList()->Count(), c.planHelpers);
        EXPECT_EQ(entry->HelperListJ()->Count(), c.actualHelpers);
    }
}

// The sides passed in are the reverse of those a planned visit gets, so getting them back shows
// they were passed through and not worked out again. The previous status still moves on to "9",
// from where the next change would start.
TEST(VisitStatusChange, UnknownStatusOnlyRecorded)
{
    auto entry = visit(nullptr, QStringLiteral("1"));
    setRange(*entry->ZXTimeRange(), "0900", "1000");
    QString previous = QStringLiteral("1");
    entry->ServiceStatus()->SetText(QStringLiteral("9"));
    const VisitSides sides = homehelpadjust::fApplyStatusChange(*entry, previous, {false, true});
    EXPECT_FALSE(sides.Plan);
    EXPECT_TRUE(sides.Actual);
    EXPECT_EQ(previous, QStringLiteral("9"));
    EXPECT_TRUE(entry->ZXTimeRangeJ()->IsNull());
}

// A planned visit made done, then one helper replaced by another of the same group: the
// single helpers' notice, and the visit is marked changed.
TEST(VisitStatusChange, ReplacedHelperIsTheOnlyDifference)
{
    auto entry = visit(nullptr, QStringLiteral("1"));
    setRange(*entry->ZXTimeRange(), "0900", "1000");
    entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    assign(*entry, false, 5, "0900", "1000");
    // Stands in for the opening call. With an empty previous status the next call would only
    // record "2", and no actual side would be made from the plan.
    QString previous = QStringLiteral("1");
    EXPECT_TRUE(homehelpadjust::fDifferenceText(*entry).isEmpty());

    entry->ServiceStatus()->SetText(QStringLiteral("2"));
    homehelpadjust::fApplyStatusChange(*entry, previous, {});
    EXPECT_TRUE(homehelpadjust::fDifferenceText(*entry).isEmpty());
    EXPECT_EQ(entry->GetStatusMark(), QStringLiteral("○"));

    // Only the number changes. The name and working time copied from the plan stay, so the notice
    // and the "△" mark come from the helper number alone.
    entry->HelperJ(0)->HelperCD()->SetNumber(7);
    EXPECT_EQ(homehelpadjust::fDifferenceText(*entry), QStringLiteral("★担当ヘルパーが変更されています。"));
    EXPECT_EQ(entry->GetStatusMark(), QStringLiteral("△"));

    // Back to planned: no difference is shown.
    entry->ServiceStatus()->SetText(QStringLiteral("1"));
    homehelpadjust::fApplyStatusChange(*entry, previous, {});
    EXPECT_TRUE(homehelpadjust::fDifferenceText(*entry).isEmpty());
}

// ---- Overlapping working times (no database) --------------------------------------------------

TEST(VisitOverlaps, OneHelpersWorkingTimesPerSide)
{
    struct Line {
        bool actual;
        int helper;
        const char* from;
        const char* to;
        // Defaults to the group of every other line, so only the "another group" case has to name
        // one.
        int group = kGroup;
    };
    struct Case {
        const char* name;
        const char* status;
        std::vector<Line> lines;
        bool refused;
        bool onActual;
        // Zero-based index within the refused side's own list; -1 marks cases without a refusal,
        // where it is not compared. In "the other row is the one selected", row 1 (09:30-11:00) is
        // tested first and meets row 2 (09:00-10:00), so 2 is reported although that line starts
        // earlier: list order decides, not time.
        int row;
        const char* message;
    };
    const char* plan = "田中 陽子 さんの実働時間（予定）が重複しています";
    const char* actual = "田中 陽子 さんの実働時間（実績）が重複しています";
    const Case cases[] = {
        {"overlapping plan", "1", {{false, 5, "0900", "1000"}, {false, 5, "0930", "1100"}}, true, false, 1, plan},
        {"touching ends", "1", {{false, 5, "0900", "1000"}, {false, 5, "1000", "1100"}}, false, false, -1, ""},
        {"across midnight", "1", {{false, 5, "2300", "0100"}, {false, 5, "0030", "0200"}}, true, false, 1, plan},
        {"the other row is the one selected", "3", {{false, 7, "0800", "0900"}, {false, 5, "0930", "1100"}, {false, 5, "0900", "1000"}},
         true, false, 2, plan},
        {"invalid tested time", "1", {{false, 5, "0900", "0900"}, {false, 5, "0800", "1000"}}, false, false, -1, ""},
        {"invalid other time", "1", {{false, 5, "0800", "1000"}, {false, 5, "0900", "0900"}}, false, false, -1, ""},
        {"another helper", "1", {{false, 5, "0900", "1000"}, {false, 7, "0930", "1100"}}, false, false, -1, ""},
        {"another group", "1", {{false, 5, "0900", "1000"}, {false, 5, "0930", "1100", 2}}, false, false, -1, ""},
        {"plan and actual are not compared", "2", {{false, 5, "0900", "1000"}, {true, 5, "0930", "1100"}}, false, false, -1, ""},
        {"done: the actual list", "2", {{true, 5, "0900", "1000"}, {true, 5, "0930", "1100"}}, true, true, 1, actual},
        {"unplanned: the actual list", "4", {{true, 5, "0900", "1000"}, {true, 5, "0930", "1100"}}, true, true, 1, actual},
        {"unplanned: the plan list is not tested", "4", {{false, 5, "0900", "1000"}, {false, 5, "0930", "1100"}}, false, false, -1, ""},
        {"planned: the actual list is not tested", "1", {{true, 5, "0900", "1000"}, {true, 5, "0930", "1100"}}, false, false, -1, ""},
        {"done: the plan first", "2",
         {{true, 5, "0900", "1000"}, {true, 5, "0930", "1100"}, {false, 5, "0900", "1000"}, {false, 5, "0930", "1100"}}, true, false, 1, plan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = visit(nullptr, QString::fromLatin1(c.status));
        // Lines are added in the order given, but each side counts its own rows. In "done: the
        // plan first" the actual lines go in first, yet the refusal names row 1 of the plan.
        for (const Line& line : c.lines)
            assign(*entry, line.actual, line.helper, line.from, line.to, line.group);
        const auto refusal = homehelpadjust::fFindHelperOverlap(*entry);
        // A mismatch ends the whole test here, which keeps the checks below from reading an empty
        // refusal.
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->Actual, c.onActual);
        EXPECT_EQ(refusal->Row, c.row);
        EXPECT_EQ(refusal->Message, QString::fromUtf8(c.message));
    }
}

TEST(VisitOverlaps, InvalidTimesAreInError)
{
    // The cases above rest on a range with equal ends being in error.
    TZXTimeRange range;
    setRange(range, "0900", "0900");
    EXPECT_TRUE(range.IsError());
    // The same range is set again, so the error has to follow the current times and not stay from
    // the earlier value.
    setRange(range, "0900", "1000");
    EXPECT_FALSE(range.IsError());
}

// ---- A second plan in the recipient's schedule (no database) ---------------------------------

TEST(VisitDuplicatePlan, SameDateStartBranchAndKind)
{
    struct Case {
        const char* name;
        int day;
        const char* from;
        const char* kind;
        int otherEda; // 0: none stored, taken as 1
        // Passed as an argument of its own, because the edited visit carries no branch number in
        // these cases.
        int chosenEda;
        bool duplicate;
    };
    const Case cases[] = {
        {"all the same", 3, "0900", "10", 1, 1, true},
        {"no branch stored is branch 1", 3, "0900", "10", 0, 1, true},
        {"another branch", 3, "0900", "10", 1, 2, false},
        {"another date", 4, "0900", "10", 1, 1, false},
        {"another start", 3, "0930", "10", 1, 1, false},
        {"another kind", 3, "0900", "11", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto edited = visit(nullptr, QStringLiteral("1"));
        setRange(*edited->ZXTimeRange(), "0900", "1000");
        edited->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        auto others = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZPGekkanTime>());
        // Both visits stay owned by their unique_ptrs; the list only refers to them.
        others->SetItemLinked(false);
        auto other = visit(nullptr, QStringLiteral("1"));
        other->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, c.day));
        // Ends at 11:00 while the edited visit ends at 10:00, so "all the same" also shows that
        // the end time plays no part in the comparison.
        setRange(*other->ZXTimeRange(), c.from, "1100");
        other->KaigoNaiyoKbn()->SetText(QString::fromLatin1(c.kind));
        if (c.otherEda != 0)
            other->StartTimeEdaNO()->SetNumber(c.otherEda);
        others->AddRef(other.get());
        // The edited visit in the list is never its own duplicate.
        others->AddRef(edited.get());
        // The edited visit matches itself in date, start and kind. Were it not skipped, the cases
        // that expect no duplicate with branch 1 would find one.
        EXPECT_EQ(homehelpadjust::fHasDuplicatePlan(*edited, *others, c.chosenEda), c.duplicate);
    }
}

// ---- Saving a stored visit (both engines) -----------------------------------------------------

class VisitSave : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be checked again before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"));
        storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"));
        // A done visit: plan 09:00-10:00 with helper 5, actual 09:30-10:30 with helper 7.
        auto entry = visit(unit.get(), QStringLiteral("2"));
        setRange(*entry->ZXTimeRange(), "0900", "1000");
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        assign(*entry, false, 5, "0900", "1000");
        // Copies the plan, its helper line included, to the actual side. It must follow the plan's
        // set-up and come before the two lines below, which change the copied time and the copied
        // helper.
        entry->YoteiToJisseki();
        setRange(*entry->ZXTimeRangeJ(), "0930", "1030");
        entry->HelperJ(0)->HelperCD()->SetNumber(7);
        ASSERT_TRUE(inTransaction([&] { return entry->SaveToDB(); }));
    }

    // Loads the fixture's only visit, by sequence number 1. The status is left blank so that the
    // one seen afterwards comes from the database.
    std::unique_ptr<TZPGekkanTime> loadStored()
    {
        auto loaded = visit(unit.get(), QString());
        loaded->ZXTimeSEQ()->SetNumber(1);
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }

    // Gives the save its transaction as a function, so the save itself decides when to open one.
    // The function refers to the fixture and must not outlive it.
    std::function<bool(const std::function<bool()>&)> runner()
    {
        return [this](const std::function<bool()>& work) { return inTransaction(work); };
    }

    // Gives status, plan times and actual times as one text. Times are stored without a leading
    // zero, so 09:00 reads "900", and a cleared actual leaves only its dash: "1/900-1000/-". There
    // is no condition because the fixture stores a single visit.
    QString storedRow()
    {
        return value(QStringLiteral("select 実施状況 || '/' || 開始時間 || '-' || 終了時間 || '/' || 実施開始時間 || '-' || 実施終了時間 "
                                    "from HELPER.G月間スケジュール"));
    }
};

TEST_P(VisitSave, DoneBackToPlannedClearsTheStoredActual)
{
    ASSERT_EQ(storedRow(), QStringLiteral("2/900-1000/930-1030"));
    auto loaded = loadStored();
    QString previous = loaded->ServiceStatus()->Text();
    loaded->ServiceStatus()->SetText(QStringLiteral("1"));
    homehelpadjust::fApplyStatusChange(*loaded, previous, {});

    // Every statement of the save is failed once; each failure leaves the stored visit as it was.
    const int failures = db::testing::expectAtomic(database(), [&] { return homehelpadjust::fSaveVisit(*loaded, 2, runner()); });
    EXPECT_GT(failures, 3);
    EXPECT_EQ(storedRow(), QStringLiteral("1/900-1000/-"));
    EXPECT_EQ(value(QStringLiteral("select 開始時間枝番 from HELPER.G月間スケジュール")), QStringLiteral("2"));
    // Helper lines of the actual side are stored with '2' and those of the plan with '1': helper
    // 7's line is gone and helper 5's remains.
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where データ区分 = '2'")), 0);
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where データ区分 = '1' and ヘルパーＣＤ = 5")), 1);
}

TEST_P(VisitSave, OverlapRefusedWithNothingWritten)
{
    auto loaded = loadStored();
    ASSERT_EQ(loaded->HelperList()->Count(), 1);
    TZPHelperAssign* second = loaded->AddHelper(false);
    second->CUnyoGroupCD()->SetNumber(kGroup);
    second->HelperCD()->SetNumber(5);
    second->PersonName()->SetSei(QStringLiteral("田中"));
    second->PersonName()->SetMei(QStringLiteral("陽子"));
    setRange(*second->JitudoTimeRange(), "0930", "1100");
    // Set without applying the change, so the actual side stays in memory. As planned, only the
    // plan list is tested, where 09:00-10:00 meets 09:30-11:00.
    loaded->ServiceStatus()->SetText(QStringLiteral("1"));

    messages.clear();
    bool ran = false;
    // The runner notes whether it was called, which shows that the overlap is refused before any
    // transaction is opened.
    EXPECT_FALSE(homehelpadjust::fSaveVisit(*loaded, 1, [&](const std::function<bool()>& work) {
        ran = true;
        return inTransaction(work);
    }));
    EXPECT_FALSE(ran);
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.lastMessage().kind, ui::MessageKind::Warning);
    // The stored line is the one tested first, so its name from the helper master is shown.
    EXPECT_EQ(messages.lastMessage().text,
              loaded->Helper(0)->PersonName()->GetFullName(0) + QStringLiteral(" さんの実働時間（予定）が重複しています"));
    EXPECT_TRUE(loaded->Helper(0)->PersonName()->GetFullName(0).startsWith(QStringLiteral("田中")));
    EXPECT_EQ(storedRow(), QStringLiteral("2/900-1000/930-1030"));
    EXPECT_EQ(count(QStringLiteral("HELPER.G月間ＳＣＨ担当者 where データ区分 = '1'")), 1);
    // Nothing was prepared either: the visit is still the one being edited.
    EXPECT_EQ(loaded->HelperListJ()->Count(), 1);
}

// The TEST_P cases run only through this line, once for each engine given; the plain TEST cases
// above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, VisitSave, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
