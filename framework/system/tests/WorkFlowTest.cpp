// Circulation patterns and electronic circulations: a pattern's history entries are
// chained into consecutive periods and its approvers stored in list order; the entry
// that applies to a group, project, task and date is found; a circulation is numbered
// per date, saved and reloaded with its approvers' states, and advances in fixed order
// (from the last approver to the first) or in free order.

#include "SystemTestSupport.h"

#include "framework/core/ZXRoutine.h"
#include "framework/system/ZXWorkFlowCtrlA.h"
#include "framework/system/ZXWorkFlowPatternA.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks how circulation patterns and circulations are stored, numbered, found and advanced, on
// each database engine. WorkFlowStoreTest builds objects with addEntry and addApprover, saves them
// in a transaction, and then looks at the rows with SQL or at a freshly loaded object.
// CirculationTest adds a stored circulation with three approvers, plays the approvers by updating
// rows directly, and reloads by target to see what each user is shown. Fault injection covers the
// reading and writing paths: a load or save that loses a statement must answer false. The state
// texts are checked without a database.
TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

QString dateText(const TZXDate* date)
{
    return date->GetValueText();
}

class WorkFlowStoreTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // Skips the test when the engine is not available. The three users supply the names shown for
    // approvers; arg replaces every %1 in the text, so user 3 becomes 'u3' with the name '職員3'.
    void SetUp() override
    {
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        for (int user : {1, 2, 3})
            host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (%1, 'u%1', '職員%1')")
                          .arg(user));
    }

    // Commits before the result is checked, so a failed assertion leaves no transaction open.
    // ASSERT returns from this helper only; the calling test records the failure and goes on.
    template <class Object>
    void save(Object& object)
    {
        host->database().startTransaction();
        const bool saved = object.SaveToDB();
        host->database().commit();
        ASSERT_TRUE(saved);
    }

    // An end of 0 means an open end and leaves the end date unset. The start is set in any case,
    // so a test that wants no period has to clear it afterwards.
    static TZXWorkFlowPattern* addEntry(TZXWorkFlowPatternRec& pattern, TDateTime from, TDateTime to, int task)
    {
        auto* entry = static_cast<TZXWorkFlowPattern*>(pattern.WorkFlowPatternList()->ZXAdd());
        entry->TekiyoDateRange()->FrDate()->SetDate(from);
        if (to > 0)
            entry->TekiyoDateRange()->ToDate()->SetDate(to);
        entry->PatternName()->SetText(QStringLiteral("ケア記録回覧"));
        entry->UnyoGroupID()->SetNumber(1);
        entry->UnyoProjectID()->SetNumber(2);
        entry->UnyoGyomuID()->SetNumber(task);
        entry->RoomGroupIDS()->SetStrings({QStringLiteral("5"), QStringLiteral("6")});
        entry->ApprovalOrderKbn()->SetNumber(aokFixed);
        entry->IsWorkFlowSiyoUmu()->SetValue(true);
        return entry;
    }

    static void addApprover(TZXWorkFlowPattern& entry, int user, const QString& post)
    {
        auto* approver = static_cast<TZXWorkFlowPatternApproval*>(entry.WorkFlowPatternApprovalList()->ZXAdd());
        approver->ApprovalUserID()->SetNumber(user);
        approver->PostName()->SetText(post);
        // Every approver gets the same wrong position, so the positions 1, 2 and 3 found later can
        // only come from the save, which numbers them by their place in the list.
        approver->Jyunban()->SetNumber(9);
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(WorkFlowStoreTest, APatternChainsItsPeriodsAndStoresApproversInListOrder)
{
    TZXWorkFlowPatternRec pattern;
    // This entry is given an end of 2025/03/31 although the next one starts on 2024/10/01. The
    // overlap is intended: the save has to cut the entry off.
    TZXWorkFlowPattern* first = addEntry(pattern, day(2024, 4, 1), day(2025, 3, 31), 3);
    addEntry(pattern, day(2024, 10, 1), 0, 3);
    addApprover(*first, 3, QStringLiteral("施設長"));
    addApprover(*first, 1, QStringLiteral("主任"));
    addApprover(*first, 2, QStringLiteral("リーダー"));
    save(pattern);
    // The ID was not set before, so the save must have assigned it and written it back into the
    // object.
    EXPECT_EQ(pattern.PatternID()->Number(), 1);

    // The end has moved to the day before the next entry's start: 2024/10/01 gives 2024/09/30.
    EXPECT_EQ(host->scalar(QStringLiteral("select to_char(適用開始日, 'YYYY/MM/DD') || '-' || to_char(適用終了日, 'YYYY/MM/DD') "
                                          "from GROUPWARE.WFM回覧パターン where 履歴NO = 1")),
              QStringLiteral("2024/04/01-2024/09/30"));
    // The last entry has no successor to end it, so its open end must be stored as null.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WFM回覧パターン where 履歴NO = 2 "
                                          "and 適用終了日 is null")),
              QStringLiteral("1"));
    // The approvers were added as users 3, 1 and 2, so position 1 is user 3 and position 3 is user
    // 2. An order by user ID would give 1 and 3.
    EXPECT_EQ(host->scalar(QStringLiteral("select 承認者ID from GROUPWARE.WFM回覧パターン承認者 where 順番 = 1")), QStringLiteral("3"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 承認者ID from GROUPWARE.WFM回覧パターン承認者 where 順番 = 3")), QStringLiteral("2"));

    // Removes a user who is still an approver, to show that the load keeps the approver and just
    // has no name for it.
    host->run(QStringLiteral("delete from GROUPWARE.SUユーザー where ユーザーID = 2"));
    TZXWorkFlowPatternRec loaded;
    loaded.PatternID()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.WorkFlowPatternList()->Count(), 2);
    const TZXWorkFlowPattern* entry = loaded.FindPatternByRirekiNO(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RoomGroupIDS()->Strings(), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_TRUE(entry->IsWorkFlowSiyoUmu()->Value());
    EXPECT_EQ(entry->ApprovalOrderKbn()->Number(), aokFixed);
    const TZXList& approvers = *entry->WorkFlowPatternApprovalList();
    ASSERT_EQ(approvers.Count(), 3);
    // The list hands out its base type, so each entry is cast; the lambda refers to the loaded
    // pattern's own list and copies nothing.
    const auto approver = [&](int index) { return static_cast<TZXWorkFlowPatternApproval*>(approvers.Items(index)); };
    EXPECT_EQ(approver(0)->V_ApprovalUserName()->Text(), QStringLiteral("職員3"));
    EXPECT_EQ(approver(0)->PostName()->Text(), QStringLiteral("施設長"));
    EXPECT_EQ(approver(1)->Jyunban()->Number(), 2);
    EXPECT_EQ(approver(2)->ApprovalUserID()->Number(), 2);
    EXPECT_EQ(approver(2)->V_ApprovalUserName()->Text(), QString()) << "a user that no longer exists";

    // A resave keeps the numbers taken and numbers only what is new.
    const int seqNo = approver(1)->SeqNo()->Number();
    // The new entry starts on 2025/04/01, so the save must also end entry 2, open until now, on
    // 2025/03/31.
    addEntry(loaded, day(2025, 4, 1), 0, 3);
    save(loaded);
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WFM回覧パターン")), QStringLiteral("3"));
    EXPECT_EQ(host->scalar(QStringLiteral("select max(履歴NO) from GROUPWARE.WFM回覧パターン")), QStringLiteral("3"));
    // The approver's sequence number must survive the rewrite, since the loaded object carries it
    // back into the save.
    EXPECT_EQ(host->scalar(QStringLiteral("select SEQNO from GROUPWARE.WFM回覧パターン承認者 where 承認者ID = 1")),
              QString::number(seqNo));
    EXPECT_EQ(host->scalar(QStringLiteral("select to_char(適用終了日, 'YYYY/MM/DD') from GROUPWARE.WFM回覧パターン "
                                          "where 履歴NO = 2")),
              QStringLiteral("2025/03/31"));

    // An entry can also be loaded alone. Its key is in two places, the pattern ID in the owner and
    // the history number in the entry, so it has to be in an owner's list before the load.
    auto owner = std::make_unique<TZXWorkFlowPatternRec>();
    owner->PatternID()->SetNumber(1);
    auto* one = static_cast<TZXWorkFlowPattern*>(owner->WorkFlowPatternList()->ZXAdd());
    one->RirekiNO()->SetNumber(1);
    ASSERT_TRUE(one->LoadFromDB());
    EXPECT_EQ(dateText(one->TekiyoDateRange()->FrDate()), QStringLiteral("2024/04/01"));
    // Three, because the approver whose user was deleted still counts.
    EXPECT_EQ(one->WorkFlowPatternApprovalList()->Count(), 3);

    // The delete goes through the pattern object but must take the approvers' rows with it, as
    // well as all three entries.
    ASSERT_TRUE(loaded.DeleteDB());
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WFM回覧パターン承認者")), QStringLiteral("0"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WFM回覧パターン")), QStringLiteral("0"));
}

// A pattern, an entry or the list of patterns read in part is not loaded: a save of a
// pattern rewrites it whole and would drop what was not read, and the circulation
// settings would take a missing entry for "no circulation".
TEST_P(WorkFlowStoreTest, PatternsThatCouldNotBeReadInFullDoNotLoad)
{
    TZXWorkFlowPatternRec pattern;
    TZXWorkFlowPattern* first = addEntry(pattern, day(2024, 4, 1), 0, 3);
    addEntry(pattern, day(2024, 10, 1), 0, 3);
    addApprover(*first, 1, QStringLiteral("主任"));
    save(pattern);

    // Each load gives its result and whether what it holds is the whole stored pattern.
    struct LoadCase {
        // The load builds its own objects at each call, so nothing read in one pass is left for
        // the next. The last field is the least number of statements that the load must issue.
        const char* name;
        std::function<std::pair<bool, bool>()> load;
        int reads;
    };
    const LoadCase cases[] = {
        {"Pattern",
         [] {
             TZXWorkFlowPatternRec back;
             back.PatternID()->SetNumber(1);
             const bool loaded = back.LoadFromDB();
             // Whole means both entries and the one approver of the first, so a lost entry and a
             // lost approver are both noticed.
             return std::pair{loaded, back.WorkFlowPatternList()->Count() == 2 &&
                                          static_cast<TZXWorkFlowPattern*>(back.WorkFlowPatternList()->Items(0))
                                                  ->WorkFlowPatternApprovalList()
                                                  ->Count() == 1};
         },
         3},
        {"Entry",
         [] {
             TZXWorkFlowPatternRec owner;
             owner.PatternID()->SetNumber(1);
             auto* entry = static_cast<TZXWorkFlowPattern*>(owner.WorkFlowPatternList()->ZXAdd());
             entry->RirekiNO()->SetNumber(1);
             const bool loaded = entry->LoadFromDB();
             return std::pair{loaded, !entry->PatternName()->IsNull() && entry->WorkFlowPatternApprovalList()->Count() == 1};
         },
         2},
        {"AllPatterns",
         [] {
             TZXWorkFlowPatternRecView view;
             const bool loaded = view.LoadFromDB();
             // 2024/05/01 lies in the first entry, which the save has ended on 2024/09/30.
             return std::pair{loaded, view.FindPattern(1, 2, 3, day(2024, 5, 1)) != nullptr};
         },
         2},
    };
    for (const LoadCase& load : cases) {
        SCOPED_TRACE(load.name);
        int failures = 0;
        // Fails statement 1, then 2, and so on. The pass in which the injector stays silent is a
        // normal load; it must succeed and be whole, and it ends the loop.
        for (int statement = 1;; ++statement) {
            SCOPED_TRACE(statement);
            db::testing::FaultInjector fault(host->database(), statement);
            const auto [loaded, whole] = load.load();
            if (!fault.fired()) {
                EXPECT_TRUE(loaded);
                EXPECT_TRUE(whole);
                break;
            }
            ++failures;
            EXPECT_FALSE(loaded);
        }
        // Without a lower limit, a load that issued no statement at all would pass on its first
        // round.
        EXPECT_GE(failures, load.reads);
    }
}

TEST_P(WorkFlowStoreTest, TheEntryThatAppliesIsFoundByTaskAndDate)
{
    TZXWorkFlowPatternRec first;
    addEntry(first, day(2024, 4, 1), 0, 3);
    addEntry(first, day(2024, 10, 1), 0, 3);
    save(first);
    TZXWorkFlowPatternRec second;
    // The second pattern's entries have different tasks, 3 and 4, but are still chained: the one
    // for task 3 ends on 2024/01/31 because the one for task 4 starts on 2024/02/01.
    addEntry(second, day(2024, 1, 1), 0, 3);
    addEntry(second, day(2024, 2, 1), 0, 4);
    save(second);
    TZXWorkFlowPatternRec undated;
    auto* noPeriod = addEntry(undated, 0, 0, 5);
    // addEntry has already set a start from its argument 0, so the start must be made null
    // explicitly to get an entry without a period.
    noPeriod->TekiyoDateRange()->FrDate()->SetIsNull(true);
    save(undated);

    TZXWorkFlowPatternRecView view;
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.WorkFlowPatternRecList()->Count(), 3);
    // Gives the hit as pattern ID and history number, such as "1/2" for the second entry of
    // pattern 1, so that one comparison checks both.
    const auto found = [&](int task, TDateTime date) -> QString {
        const TZXWorkFlowPattern* entry = view.FindPattern(1, 2, task, date);
        if (entry == nullptr)
            return QStringLiteral("none");
        return QStringLiteral("%1/%2").arg(entry->OwnerPatternID()).arg(entry->RirekiNO()->Number());
    };
    EXPECT_EQ(found(3, day(2024, 1, 31)), QStringLiteral("2/1")) << "only the second pattern applies in January";
    // A gap: pattern 2 stopped covering task 3 at the end of January, and pattern 1 starts on
    // April 1.
    EXPECT_EQ(found(3, day(2024, 3, 31)), QStringLiteral("none")) << "its entry ends where its next one starts";
    EXPECT_EQ(found(3, day(2024, 4, 1)), QStringLiteral("1/1")) << "the first pattern in ID order wins";
    // This check and the next sit on both sides of a change of entry: the last day of the first
    // and the first day of the second.
    EXPECT_EQ(found(3, day(2024, 9, 30)), QStringLiteral("1/1"));
    EXPECT_EQ(found(3, day(2024, 10, 1)), QStringLiteral("1/2"));
    EXPECT_EQ(found(3, day(2031, 1, 1)), QStringLiteral("1/2")) << "an open end";
    EXPECT_EQ(found(4, day(2024, 1, 31)), QStringLiteral("none")) << "before the entry's start";
    EXPECT_EQ(found(4, day(2024, 2, 1)), QStringLiteral("2/2"));
    EXPECT_EQ(found(5, day(2024, 2, 1)), QStringLiteral("none")) << "an entry without a period applies never";
    EXPECT_EQ(view.FindPattern(1, 9, 3, day(2024, 5, 1)), nullptr) << "another project";
    EXPECT_EQ(view.FindPattern(9, 2, 3, day(2024, 5, 1)), nullptr) << "another group";
    EXPECT_NE(view.FindPatternRec(2), nullptr);
    // The three saves have given the IDs 1, 2 and 3, so 4 is the first one that does not exist.
    EXPECT_EQ(view.FindPatternRec(4), nullptr);
}

TEST_P(WorkFlowStoreTest, CirculationsAreNumberedPerDate)
{
    // Returns the number that the save has put into the object. A new object for each call means
    // that none of them brings a number along.
    const auto saved = [&](TDateTime date) {
        TZXWorkFlow flow;
        flow.KairanDate()->SetDate(date);
        flow.KairanSyubetu()->SetNumber(ksEventRec);
        save(flow);
        return flow.KairanNO()->Number();
    };
    EXPECT_EQ(saved(day(2024, 5, 1)), 1);
    EXPECT_EQ(saved(day(2024, 5, 1)), 2);
    // The numbering starts again at 1 on a new date, so a circulation is identified by date and
    // number together.
    EXPECT_EQ(saved(day(2024, 5, 2)), 1);

    // Saved without a date, a circulation takes today's, and the object shows it afterwards.
    TZXWorkFlow today;
    save(today);
    EXPECT_EQ(today.KairanDate()->Date(), rtl::today());
}

// The circulation screens' saves and deletes under the fault injector: a failure at any
// statement leaves the patterns, circulations and approvers' states as they were and is
// reported, never passed as a success.
TEST_P(WorkFlowStoreTest, PatternsAndCirculationsAreSavedAndDeletedAllOrNothing)
{
    TZXWorkFlowPatternRec pattern;
    TZXWorkFlowPattern* first = addEntry(pattern, day(2024, 4, 1), day(2025, 3, 31), 3);
    TZXWorkFlowPattern* second = addEntry(pattern, day(2024, 10, 1), 0, 3);
    addApprover(*first, 3, QStringLiteral("施設長"));
    addApprover(*first, 1, QStringLiteral("主任"));
    addApprover(*second, 2, QStringLiteral("リーダー"));

    TZXWorkFlow flow;
    flow.KairanDate()->SetDate(day(2024, 5, 1));
    flow.KairanSyubetu()->SetNumber(ksEventRec);
    flow.ApplicantID()->SetNumber(3);
    flow.ApprovalOrderKbn()->SetNumber(aokFixed);
    flow.REUnyoGroupID()->SetNumber(1);
    flow.REEventDate()->SetDate(day(2024, 4, 30));
    flow.REEventID()->SetNumber(7);
    for (int user : {1, 2, 3}) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
        state->ApprovalUserID()->SetNumber(user);
        state->ApprovalKbn()->SetNumber(akNotApproved);
    }
    // A circulation is numbered at each try, as its first save does.
    const auto newFlow = [&] {
        return db::testing::inTransaction(host->database(), [&] {
            // A number left by an earlier try would make the next one look like a save of an
            // existing circulation, so it is cleared inside the transaction function, which runs
            // again for every try.
            flow.KairanNO()->SetIsNull(true);
            return flow.SaveToDB();
        });
    };
    // Takes the common base class, so patterns and circulations share the helper. The save's own
    // result is handed on, so the transaction helper learns of a failure.
    const auto saved = [&](TZXBasic& record) {
        return db::testing::inTransaction(host->database(), [&] { return record.SaveToDB(); });
    };
    const auto deleted = [&](TZXBasic& record) {
        return db::testing::inTransaction(host->database(), [&] { return record.DeleteDB(); });
    };
    // The order matters, because each unit works on what the ones before it stored: a new save,
    // the same object saved again, and the deletes only at the end. The last field is the least
    // number of failures that must have been provoked.
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXWorkFlowPatternRec::SaveToDB, new", [&] { return saved(pattern); }, 5},
        {"TZXWorkFlowPatternRec::SaveToDB, rewritten", [&] { return saved(pattern); }, 5},
        {"TZXWorkFlow::SaveToDB, new", newFlow, 4},
        {"TZXWorkFlow::SaveToDB, rewritten", [&] { return saved(flow); }, 4},
        {"TZXWorkFlow::DeleteDB", [&] { return deleted(flow); }, 2},
        {"TZXWorkFlowPatternRec::DeleteDB", [&] { return deleted(pattern); }, 2},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host->database(), unit.run), unit.failuresAtLeast);
    }
    // Both numbers are still 1 after many failed tries, so a failed save uses up no number.
    EXPECT_EQ(pattern.PatternID()->Number(), 1);
    EXPECT_EQ(flow.KairanNO()->Number(), 1);
    // The deletes were the last units, so an empty table shows that each of them finally went
    // through and left no approver or state behind.
    for (const char* table : {"GROUPWARE.WFM回覧パターン", "GROUPWARE.WFM回覧パターン承認者", "GROUPWARE.WF電子回覧",
                              "GROUPWARE.WF電子回覧承認状況"})
        EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), QStringLiteral("0"))
            << table;
}

// Approvers A (1), B (2) and C (3) in this list order: in a fixed order C approves
// first and A last.
class CirculationTest : public WorkFlowStoreTest {
protected:
    // Writes one circulation whose own date, 2024/05/01, differs from the date of its event,
    // 2024/04/30, so a search that mixed up the two would find nothing. All three approvers start
    // as not approved.
    void saveCirculation(int orderKbn)
    {
        TZXWorkFlow flow;
        flow.KairanDate()->SetDate(day(2024, 5, 1));
        flow.KairanSyubetu()->SetNumber(ksEventRec);
        flow.ApplyDate()->SetDate(day(2024, 5, 1));
        flow.ApplicantID()->SetNumber(3);
        flow.ApprovalOrderKbn()->SetNumber(orderKbn);
        flow.REUnyoGroupID()->SetNumber(1);
        flow.REEventDate()->SetDate(day(2024, 4, 30));
        flow.REEventID()->SetNumber(7);
        flow.Note()->SetText(QStringLiteral("至急"));
        for (int user : {1, 2, 3}) {
            auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
            state->ApprovalUserID()->SetNumber(user);
            state->PostName()->SetText(QStringLiteral("役職%1").arg(user));
            state->ApprovalKbn()->SetNumber(akNotApproved);
        }
        save(flow);
    }

    // What the approvers' side writes when a user approves.
    void approve(int user)
    {
        // 3 is the stored value for approved. The condition names only the approver, which is
        // enough because each of these tests stores a single circulation.
        host->run(QStringLiteral("update GROUPWARE.WF電子回覧承認状況 set 承認区分 = 3, "
                                 "承認日時 = to_date('2024/05/02 10:30', 'YYYY/MM/DD HH24:MI') where 承認者ID = %1")
                      .arg(user));
    }

    // The circulation of event (1, 2024/04/30, 7), loaded by its target.
    std::unique_ptr<TZXWorkFlow> loadOfEvent()
    {
        auto flow = std::make_unique<TZXWorkFlow>();
        // Switches the load from the circulation's own key to the search fields, which describe
        // the event it belongs to.
        flow->SearchByTarget()->SetValue(true);
        flow->SearchKind()->SetNumber(ksEventRec);
        flow->SearchUnyoGroupID()->SetNumber(1);
        flow->SearchDate()->SetDate(day(2024, 4, 30));
        flow->SearchID()->SetNumber(7);
        EXPECT_TRUE(flow->LoadFromDB());
        return flow;
    }

    // User 4 is not an approver, so the last text covers someone who has no part in the
    // circulation.
    static QStringList seenBy(const TZXWorkFlow& flow)
    {
        QStringList texts;
        for (int user : {1, 2, 3, 4})
            texts << flow.GetApprovalStateText(user);
        return texts;
    }
};

TEST_P(CirculationTest, AFixedOrderAdvancesFromTheLastApproverToTheFirst)
{
    saveCirculation(aokFixed);
    auto flow = loadOfEvent();
    ASSERT_TRUE(flow->HasWorkFlow()->Value());
    // Nobody has approved, so it is the turn of user 3, last in the list. Users 1 and 2 are shown
    // as waiting for others although their stored state is also not approved.
    EXPECT_EQ(seenBy(*flow), (QStringList{"他の承認待ち", "他の承認待ち", "未承認", "なし"}));

    approve(3);
    // The approval went directly into the table, so the circulation has to be loaded again to see
    // it.
    flow = loadOfEvent();
    // The turn has moved up by one, to user 2, while user 1 goes on waiting.
    EXPECT_EQ(seenBy(*flow), (QStringList{"他の承認待ち", "未承認", "承認済", "なし"}));
    EXPECT_EQ(flow->GetApprovedCount(), 1);

    approve(2);
    flow = loadOfEvent();
    EXPECT_EQ(seenBy(*flow), (QStringList{"未承認", "承認済", "承認済", "なし"}));
    EXPECT_EQ(flow->GetApprovedCount(), 2);
}

TEST_P(CirculationTest, AFreeOrderLetsEveryApproverApproveAtOnce)
{
    saveCirculation(aokFree);
    approve(3);
    auto flow = loadOfEvent();
    // After the same approval by user 3, user 1 is open here, whereas in the fixed order it would
    // still be waiting for user 2.
    EXPECT_EQ(seenBy(*flow), (QStringList{"未承認", "未承認", "承認済", "なし"}));
}

TEST_P(CirculationTest, StatesAndTheirTimesSurviveASaveOfTheSettings)
{
    saveCirculation(aokFixed);
    approve(3);
    // 2 is the stored value for being checked, so the three approvers now have three different
    // states.
    host->run(QStringLiteral("update GROUPWARE.WF電子回覧承認状況 set 承認区分 = 2 where 承認者ID = 2"));
    auto flow = loadOfEvent();
    EXPECT_EQ(flow->KairanNO()->Number(), 1);
    EXPECT_EQ(flow->Note()->Text(), QStringLiteral("至急"));
    EXPECT_EQ(flow->ApplicantID()->Number(), 3);
    EXPECT_EQ(flow->GetApprovedCount(), 1) << "being checked is not approved";
    ASSERT_EQ(flow->FindApprovalState(2)->GetStateText(), QStringLiteral("確認中"));

    // The applicant moves approver C to the front and saves.
    flow->ApprovalStateList()->Move(2, 0);
    // Saving the settings rewrites the approvers' rows in the new order 3, 1, 2, and must carry
    // their states along instead of resetting them.
    save(*flow);
    auto again = loadOfEvent();
    ASSERT_EQ(again->ApprovalStateList()->Count(), 3);
    const auto* first = static_cast<TZXWorkFlowApprovalState*>(again->ApprovalStateList()->Items(0));
    EXPECT_EQ(first->ApprovalUserID()->Number(), 3);
    // The position follows the move: user 3 was last and is now number 1.
    EXPECT_EQ(first->Jyunban()->Number(), 1);
    EXPECT_EQ(first->ApprovalKbn()->Number(), akApproved);
    // In this format nn stands for the minutes, as mm is taken by the month.
    EXPECT_EQ(ZXR().DFormatString(first->ApprovalDateTime()->DateTime(), QStringLiteral("yyyy/mm/dd hh:nn")), QStringLiteral("2024/05/02 10:30"));
    // The state must stay with its user and not with the place in the list, since every approver
    // has changed position.
    EXPECT_EQ(again->FindApprovalState(2)->ApprovalKbn()->Number(), akChecking);
    // Still one row: the save replaced the circulation under its old number and did not add a
    // second one.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧")), QStringLiteral("1"));
}

TEST_P(CirculationTest, AFailedReadIsAFailureAndLeavesTheCirculationUnloaded)
{
    saveCirculation(aokFixed);
    // The circulation's row, then its states.
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        TZXWorkFlow flow;
        flow.SearchByTarget()->SetValue(true);
        flow.SearchKind()->SetNumber(ksEventRec);
        flow.SearchUnyoGroupID()->SetNumber(1);
        flow.SearchDate()->SetDate(day(2024, 4, 30));
        flow.SearchID()->SetNumber(7);
        {
            // The inner block ends the injection before the checks that follow.
            db::testing::FaultInjector fault(host->database(), failing);
            EXPECT_FALSE(flow.LoadFromDB());
            // Confirms that the load got as far as the failing statement; otherwise its false
            // could have another cause.
            EXPECT_TRUE(fault.fired());
        }
        // Holds for both failures, so when the states cannot be read, the circulation's row that
        // was read just before must be given up too.
        EXPECT_FALSE(flow.HasWorkFlow()->Value());
        EXPECT_EQ(flow.ApprovalStateList()->Count(), 0);
        EXPECT_TRUE(flow.KairanDate()->IsNull()) << "a save of its event would take it for one to replace";
        EXPECT_TRUE(flow.KairanNO()->IsNull());
        EXPECT_TRUE(flow.Note()->IsNull());
    }
    // By its own key, it keeps the key it was asked for.
    TZXWorkFlow byKey;
    byKey.KairanDate()->SetDate(day(2024, 5, 1));
    byKey.KairanNO()->SetNumber(1);
    {
        // The second statement reads the states, so the circulation's own row has already been
        // read when the load fails.
        db::testing::FaultInjector fault(host->database(), 2);
        EXPECT_FALSE(byKey.LoadFromDB());
    }
    EXPECT_EQ(dateText(byKey.KairanDate()), QStringLiteral("2024/05/01"));
    EXPECT_EQ(byKey.KairanNO()->Number(), 1);
    EXPECT_EQ(byKey.ApprovalStateList()->Count(), 0);
    // The same object can be loaded again without setting anything, because the failed load left
    // its key in place.
    ASSERT_TRUE(byKey.LoadFromDB());
    EXPECT_EQ(byKey.ApprovalStateList()->Count(), 3);
}

TEST_P(CirculationTest, ALoadByTargetWithOnlyTheGroupFindsAnyEventOfTheGroup)
{
    saveCirculation(aokFixed);
    // Date and ID stay unset and so do not narrow the search; kind and group are enough to find
    // event 7.
    TZXWorkFlow flow;
    flow.SearchByTarget()->SetValue(true);
    flow.SearchKind()->SetNumber(ksEventRec);
    flow.SearchUnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(flow.LoadFromDB());
    EXPECT_TRUE(flow.HasWorkFlow()->Value());
    EXPECT_EQ(flow.REEventID()->Number(), 7);

    TZXWorkFlow other;
    other.SearchByTarget()->SetValue(true);
    other.SearchKind()->SetNumber(ksEventRec);
    other.SearchUnyoGroupID()->SetNumber(2);
    // Finding nothing is not an error: the load answers true, and HasWorkFlow tells whether there
    // is a circulation. A failed read, in contrast, answers false.
    ASSERT_TRUE(other.LoadFromDB());
    EXPECT_FALSE(other.HasWorkFlow()->Value());
    EXPECT_EQ(other.ApprovalStateList()->Count(), 0);
}

TEST_P(CirculationTest, ADeleteRemovesTheCirculationAndItsStates)
{
    saveCirculation(aokFixed);
    auto flow = loadOfEvent();
    // The object was loaded by its target, so the load must have filled in the key that the delete
    // needs.
    ASSERT_TRUE(flow->DeleteDB());
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧")), QStringLiteral("0"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況")), QStringLiteral("0"));
}

// When isNull is set, kbn is not used and the state stays as it was created.
struct StateTextCase {
    const char* name;
    bool isNull;
    int kbn;
    const char* text;
};

// Zero and null are separate cases with the same result, an empty text.
const StateTextCase kStateTexts[] = {
    {"NotApproved", false, 1, "未承認"}, {"Checking", false, 2, "確認中"}, {"Approved", false, 3, "承認済"},
    {"Zero", false, 0, ""},              {"Empty", true, 0, ""},
};

// A suite of its own, since these cases need no database and would otherwise run again for every
// engine.
class StateTextTest : public ::testing::TestWithParam<StateTextCase> {};

TEST_P(StateTextTest, EachStateHasItsText)
{
    TZXWorkFlowApprovalState state;
    if (!GetParam().isNull)
        state.ApprovalKbn()->SetNumber(GetParam().kbn);
    EXPECT_EQ(state.GetStateText(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(States, StateTextTest, ::testing::ValuesIn(kStateTexts),
                         [](const ::testing::TestParamInfo<StateTextCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Engines, WorkFlowStoreTest, db::testing::testEngines(), db::testing::engineTestName);
// A derived suite needs its own instantiation, or its tests would not run; it does not repeat the
// tests of WorkFlowStoreTest.
INSTANTIATE_TEST_SUITE_P(Engines, CirculationTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
