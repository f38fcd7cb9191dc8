// The due-task list: each recipient's latest record of a task's business, the due date
// its period gives, the period, kind and attribute conditions, the registry's own
// extraction statement with its organisation bound, a one-recipient refresh, the tasks a
// business unit shows, and when a cell warns.

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// These numbers tie the inserted records, the tasks and the list's own unit together. Tests step
// away from them, as with kGyomu + 1 or kProject + 1, to get something that must not match.
constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kGyomu = 3;
constexpr int kUnyoType = 30;
constexpr int kProgram = 40;
// A program whose records come from the registry's own statement.
constexpr int kSubSqlProgram = 41;

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::fromQDate(QDate(y, m, d));
}

// The same text form goes into the to_date literals of the inserts and into the expected dates, so
// a change here affects both.
QString dateText(rtl::TDateTime ADate)
{
    return rtl::toQDate(ADate).toString(QStringLiteral("yyyy/MM/dd"));
}

// Runs the list against a real schema: SetUp stores three recipients and registers two programs, a
// test adds records and tasks, then load() fills the list and due() reads one cell back as text.
class TaskModelTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        // The former services are kept so that TearDown can put them back for the tests that
        // follow.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The kana readings rise with the IDs, so row 0 is 青木 whether the rows are ordered by ID
        // or by kana.
        for (const auto& [id, sei, kana] : {std::tuple{"0000000001", "青木", "ｱｵｷ"}, std::tuple{"0000000002", "井上", "ｲﾉｳｴ"},
                                            std::tuple{"0000000003", "上野", "ｳｴﾉ"}})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                    "values ('%1', '%2', '太郎', '%3', 'ﾀﾛｳ')")
                         .arg(padded(QString::fromUtf8(id)), QString::fromUtf8(sei), QString::fromUtf8(kana)));
        // Only the second program gets a statement of its own and the organisation switch;
        // kProgram stays without one, so the two ways of finding records can be tested side by
        // side.
        auto* type = zx::zx_cast<TZXUnyoType>(types.UnyoTypeList()->ZXAdd());
        type->UnyoTypeID()->SetNumber(kUnyoType);
        auto* program = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
        program->ProgramID()->SetNumber(kProgram);
        auto* own = zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd());
        own->ProgramID()->SetNumber(kSubSqlProgram);
        own->UseKikanID()->SetValue(true);
        // The organisation the statement is written for picks the business of its records.
        own->OldEventRecViewSubSQL()->SetText(QStringLiteral("select * from GROUPWARE.REイベント記録VIEW where 運用業務ID = :KikanID"));

        list.SetControls(&types, nullptr);
        // The day lies inside June 2025, which makes June the reference month of the period cases.
        list.CKijunDate->SetDate(ymd(2025, 6, 15));
        list.CUnyoGroupID->SetNumber(kGroup);
        list.CUnyoProjectID->SetNumber(kProject);
        list.CUnyoTypeID->SetNumber(kUnyoType);
    }

    void TearDown() override
    {
        // previousServices is still null when SetUp returned early, so the restore depends on the
        // host being available.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // Fills an ID with asterisks to 15 characters: 0000000001 becomes 0000000001*****. Inserts and
    // lookups must both use it, or the keys do not match.
    static QString padded(const QString& AID) { return AID.leftJustified(15, QLatin1Char('*')); }

    // A record of the business (kind 1 unless given) for the recipient over the period.
    void record(const char* ARecipient, rtl::TDateTime AFrom, rtl::TDateTime ATo, int AGyomu = kGyomu, int AKind = 1,
                const QString& AAttributes = QStringLiteral("null, null, null, null"))
    {
        // Event IDs count up from 1 within a test, so the second record inserted has ID 2, which a
        // test checks through KeyID.
        ++lastEvent;
        // The event day is the same for every record, so it cannot decide which one is the latest.
        // Each arg call fills the lowest marker left, so the order of the calls must follow the
        // column order. AAttributes goes in as raw SQL and has to supply exactly four values.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                                "運用業務ID, 業務区分ID, 時間範囲ID, 対象期間S, 対象期間E, 付帯区分ID1, 付帯ID1, 付帯区分ID2, 付帯ID2) "
                                "values (%1, to_date('2025/01/01'), %2, '%3', %4, %5, %6, 4, to_date('%7'), to_date('%8'), %9)")
                     .arg(kGroup)
                     .arg(lastEvent)
                     .arg(padded(QString::fromUtf8(ARecipient)))
                     .arg(kProject)
                     .arg(AGyomu)
                     .arg(AKind)
                     .arg(dateText(AFrom), dateText(ATo), AAttributes));
    }

    // Adds a task to the user's list that matches the fixture's unit. The defaults show the
    // record's start date and accept every period. Add tasks before load(), since SelectTasks
    // picks the shown ones from this list.
    TZXTask& task(int AHyojiNaiyo = 1, int ATimeRange = 1, int AProgram = kProgram)
    {
        auto& made = *zx::zx_cast<TZXTask>(list.CTaskCtrlUserEnv->TaskList->ZXAdd());
        made.TaskName->SetText(QStringLiteral("見直し"));
        made.UnyoGroupID->SetNumber(kGroup);
        made.UnyoProjectID->SetNumber(kProject);
        made.UnyoTypeID->SetNumber(kUnyoType);
        made.UnyoGyomuID->SetNumber(kGyomu);
        made.ProgramID->SetNumber(AProgram);
        made.HyojiNaiyo->SetNumber(AHyojiNaiyo);
        made.TimeRangeKbn->SetNumber(ATimeRange);
        return made;
    }

    // Adds one kind and value pair; the list passed in decides whether it counts as an AND or an
    // OR condition.
    static void condition(TZXList& AList, const char* AKind, const char* AValue)
    {
        auto& futai = *zx::zx_cast<TZXTaskFutai>(AList.ZXAdd());
        futai.FutaiKbnID->SetText(QString::fromUtf8(AKind));
        futai.FutaiID->SetText(QString::fromUtf8(AValue));
    }

    // Selects the tasks first, because the shown ones are what the records are read for. The
    // ASSERT leaves only this helper when it fails, so the calling test still runs on.
    void load()
    {
        list.SelectTasks();
        ASSERT_TRUE(list.LoadFromDB());
        EXPECT_TRUE(host.messages().messages().empty()) << qPrintable(host.messages().lastMessage().text);
    }

    // The due date the recipient shows for the task; empty without a value.
    QString due(const char* ARecipient, const TZXTask& ATask)
    {
        const TZXTaskRiyosya* row = list.FindTaskRiyosya(padded(QString::fromUtf8(ARecipient)));
        // A missing row is reported as a failure, so a test that expects an empty date cannot pass
        // just because the recipient is absent.
        if (row == nullptr) {
            ADD_FAILURE() << "no row " << ARecipient;
            return {};
        }
        // Values are found by task number, which is why each task needs its own.
        const TZXTaskValue* value = row->FindTaskValue(ATask.TaskNO->Number());
        return value == nullptr ? QString() : dateText(value->HyojiDate->Date());
    }

    // Members are destroyed in reverse order, so the list goes before the types it was given, and
    // both go before the services.
    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
    TZXUnyoTypeCtrl types;
    Ttaskcontrol list;
    int lastEvent = 0;
};

// Three tasks read the same records and differ only in the rule: 1 shows the start, 2 the start
// plus KeikaNissuu days, 3 the end. For recipient 1 the chosen record runs from May 1 to June 30,
// giving 05/01, 05/31 with 30 days, and 06/30.
TEST_P(TaskModelTest, EachRecipientShowsTheLatestRecordsDateByTheTasksRule)
{
    // 1: the later start wins over an earlier start with a later end; 2: equal starts,
    // the later end wins; 3: no record.
    record("0000000001", ymd(2025, 4, 1), ymd(2025, 9, 30));
    record("0000000001", ymd(2025, 5, 1), ymd(2025, 6, 30));
    record("0000000002", ymd(2025, 5, 10), ymd(2025, 7, 31));
    record("0000000002", ymd(2025, 5, 10), ymd(2025, 8, 31));
    // Another business's record and a recipient the list does not hold change nothing.
    record("0000000003", ymd(2025, 6, 1), ymd(2025, 6, 30), kGyomu + 1);
    record("0000000099", ymd(2025, 6, 1), ymd(2025, 6, 30));
    TZXTask& start = task(1);
    TZXTask& plus30 = task(2);
    plus30.KeikaNissuu->SetNumber(30);
    TZXTask& end = task(3);
    load();
    ASSERT_EQ(list.TaskRiyosyaList->Count(), 3);
    EXPECT_EQ(list.Row(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("青木 太郎"));
    EXPECT_EQ(due("0000000001", start), QStringLiteral("2025/05/01"));
    EXPECT_EQ(due("0000000001", plus30), QStringLiteral("2025/05/31"));
    EXPECT_EQ(due("0000000001", end), QStringLiteral("2025/06/30"));
    EXPECT_EQ(due("0000000002", end), QStringLiteral("2025/08/31"));
    EXPECT_EQ(due("0000000003", start), QString());
    const TZXTaskValue* value = list.FindTaskRiyosya(padded(QStringLiteral("0000000001")))->FindTaskValue(start.TaskNO->Number());
    ASSERT_NE(value, nullptr);
    // Event 2 is recipient 1's second record, so the value points to the record its date came
    // from.
    EXPECT_EQ(value->KeyID->Number(), 2);
    EXPECT_EQ(dateText(value->TaskEDDate->Date()), QStringLiteral("2025/06/30"));
}

// Each case changes one default task and names the recipients that still show a date. For the
// reference month, periods ending on May 31 and March 31 fall away and only the one covering June
// remains.
TEST_P(TaskModelTest, PeriodKindAndAttributeConditionsNarrowTheRecords)
{
    // 1: a record ended before the reference month; 2: one of kind 2 over the month.
    record("0000000001", ymd(2025, 4, 1), ymd(2025, 5, 31));
    record("0000000002", ymd(2025, 6, 1), ymd(2025, 6, 30), kGyomu, 2);
    // 3: attributes A=1 and B=2 on one record.
    record("0000000003", ymd(2025, 3, 1), ymd(2025, 3, 31), kGyomu, 1, QStringLiteral("'A', '1', 'B', '2'"));
    struct Case {
        const char* name;
        std::function<void(TZXTask&)> set;
        // List the IDs in ascending order, as the comparison with the shown ones depends on order.
        std::vector<const char*> withValue;
    } const cases[] = {
        {"every period", [](TZXTask&) {}, {"0000000001", "0000000002", "0000000003"}},
        {"the reference month", [](TZXTask& t) { t.TimeRangeKbn->SetNumber(2); }, {"0000000002"}},
        {"kind 2", [](TZXTask& t) { t.GyomuKbnID->SetNumber(2); }, {"0000000002"}},
        {"AND both held", [](TZXTask& t) { condition(*t.FutaiANDList, "A", "1"); condition(*t.FutaiANDList, "B", "2"); },
         {"0000000003"}},
        {"AND one missing", [](TZXTask& t) { condition(*t.FutaiANDList, "A", "1"); condition(*t.FutaiANDList, "B", "9"); }, {}},
        {"OR one held", [](TZXTask& t) { condition(*t.FutaiORList, "A", "9"); condition(*t.FutaiORList, "B", "2"); },
         {"0000000003"}},
        {"OR none held", [](TZXTask& t) { condition(*t.FutaiORList, "A", "2"); condition(*t.FutaiORList, "B", "1"); }, {}},
        // A value holds only with its own kind, and a quote stays a value.
        {"kind and value crossed", [](TZXTask& t) { condition(*t.FutaiANDList, "B", "1"); }, {}},
        {"hostile value", [](TZXTask& t) { condition(*t.FutaiORList, "A", "1' or '1'='1"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's task so that its conditions do not carry over; the records
        // stay the same throughout.
        list.CTaskCtrlUserEnv->TaskList->Clear();
        TZXTask& t = task();
        c.set(t);
        load();
        QStringList shown;
        for (const char* id : {"0000000001", "0000000002", "0000000003"})
            if (!due(id, t).isEmpty())
                shown << QString::fromUtf8(id);
        QStringList expected;
        for (const char* id : c.withValue)
            expected << QString::fromUtf8(id);
        EXPECT_EQ(shown, expected);
    }
}

// The organisation number is set to kGyomu, so the statement's :KikanID becomes 3 and selects
// business 3. Recipient 2's record belongs to business 77 and is left out.
TEST_P(TaskModelTest, TheRegistrysStatementTakesTheTasksOrganisationAsABoundValue)
{
    // The statement picks the business named by the organisation: 3 gives the record.
    record("0000000001", ymd(2025, 6, 1), ymd(2025, 6, 30));
    record("0000000002", ymd(2025, 6, 1), ymd(2025, 6, 30), 77);
    TZXTask& t = task(1, 1, kSubSqlProgram);
    t.OldKikanID->SetNumber(kGyomu);
    load();
    EXPECT_EQ(due("0000000001", t), QStringLiteral("2025/06/01"));
    EXPECT_EQ(due("0000000002", t), QString());
    // The organisation of the latest record read comes back into the task.
    EXPECT_EQ(t.OldKikanID->Number(), -1);
}

// Both recipients receive a newer record after the first load, but only recipient 1 is refreshed.
// Recipient 2 must keep June 2 although June 12 is already stored.
TEST_P(TaskModelTest, ARefreshOfOneRecipientReplacesOnlyHisValues)
{
    record("0000000001", ymd(2025, 6, 1), ymd(2025, 6, 30));
    record("0000000002", ymd(2025, 6, 2), ymd(2025, 6, 30));
    TZXTask& t = task();
    load();
    record("0000000001", ymd(2025, 6, 10), ymd(2025, 6, 30));
    record("0000000002", ymd(2025, 6, 12), ymd(2025, 6, 30));
    // Pointing this at a row limits the next LoadFromDB to that recipient. The load resets it to
    // null, so it has to be set again for each refresh.
    list.UpdTaskRiyosya = list.FindTaskRiyosya(padded(QStringLiteral("0000000001")));
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.UpdTaskRiyosya, nullptr);
    EXPECT_EQ(list.TaskRiyosyaList->Count(), 3);
    EXPECT_EQ(due("0000000001", t), QStringLiteral("2025/06/10"));
    EXPECT_EQ(due("0000000002", t), QStringLiteral("2025/06/02"));
}

// The list stands on group 1, project 2. The task of project 3 is left out, while the one of type
// 10 is shown even though its group is 9.
TEST_P(TaskModelTest, AUnitShowsItsOwnTasksAndEveryCommonOne)
{
    TZXTask& own = task();
    TZXTask& other = task();
    other.UnyoProjectID->SetNumber(kProject + 1);
    TZXTask& common = task();
    common.UnyoTypeID->SetNumber(10);
    common.UnyoGroupID->SetNumber(9);
    list.SelectTasks();
    ASSERT_EQ(list.CTaskList->Count(), 2);
    // Comparing addresses proves that the shown list holds the user's task objects themselves and
    // not copies.
    EXPECT_EQ(list.ShownTask(0), &own);
    EXPECT_EQ(list.ShownTask(1), &common);
    // The shown list only refers to the user's tasks.
    list.CTaskList->Clear();
    EXPECT_EQ(list.CTaskCtrlUserEnv->TaskList->Count(), 3);
    EXPECT_NE(own.TaskNO->Number(), other.TaskNO->Number());
}

INSTANTIATE_TEST_SUITE_P(Engines, TaskModelTest, db::testing::testEngines(), db::testing::engineTestName);

// Works on plain objects without a database. A date warns when it is no later than today plus the
// task's days: with 3 days, June 18 warns on June 15, while with 0 days June 16 does not. Past
// dates warn too, unless near warnings are off. The no-data warning applies only when there is no
// value at all.
TEST(TaskCells, WarningsAndTexts)
{
    const rtl::TDateTime today = ymd(2025, 6, 15);
    struct Case {
        const char* name;
        bool hasValue;
        std::optional<rtl::TDateTime> due;
        bool warnNear;
        int days;
        bool warnNoData;
        bool warns;
        QString text;
    } const cases[] = {
        {"due today, 0 days", true, today, true, 0, false, true, {}},
        {"due tomorrow, 0 days", true, today + 1, true, 0, false, false, {}},
        {"due in 3 days, 3 days", true, today + 3, true, 3, false, true, {}},
        {"past, 0 days", true, today - 40, true, 0, false, true, {}},
        {"past, near warnings off", true, today - 40, false, 0, true, false, {}},
        {"a value without a date", true, std::nullopt, true, 10, false, false, QStringLiteral("･･･")},
        {"no value, warn without data", false, std::nullopt, false, 0, true, true, QStringLiteral("（なし）")},
        {"no value, no warning", false, std::nullopt, true, 99, false, false, QStringLiteral("（なし）")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZXTask t;
        t.IsWarningDayCnt->SetValue(c.warnNear);
        t.WarningDayCnt->SetNumber(c.days);
        t.IsNoData->SetValue(c.warnNoData);
        TZXTaskValue value;
        // Without a due date HyojiDate stays unset, which is the case shown as dots.
        if (c.due)
            value.HyojiDate->SetDate(*c.due);
        // A null pointer stands for a recipient with no value, as opposed to a value without a
        // date.
        const TZXTaskValue* shown = c.hasValue ? &value : nullptr;
        EXPECT_EQ(taskcontrol::CellWarns(t, shown, today), c.warns);
        // An empty expected text means the cell must show the date in its short Japanese-era form,
        // taken from the value itself.
        EXPECT_EQ(taskcontrol::CellText(shown), c.text.isEmpty() ? value.HyojiDate->WarekiShortString() : c.text);
    }
}

} // namespace
