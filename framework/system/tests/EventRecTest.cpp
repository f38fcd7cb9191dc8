// The event record: a save checks the user's right, numbers the event per group and
// day, writes the access log on its own connection, the event row, its XML document
// and its circulation, and marks the earlier events of its chain; a failure at any
// statement leaves no partial rows while the log row of the attempt stays. Loads find
// events by key or by target, with their document, circulation and children; the
// previous event of a chain is found; deletes clear the chain's flags.

#include "SystemTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/system/ZXEventRec.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

#include <functional>

// A care record with one property of its own, kept in the event's XML document.
class TTestCareRecord : public TZXEventRec {
    ZX_CLASS(TTestCareRecord)
public:
    // The flag is set here and again in Clear(), because a virtual call made while the base is
    // being constructed would not reach the override below.
    explicit TTestCareRecord(TObject* AOwner = nullptr) : TZXEventRec(AOwner)
    {
        // MemberInsert takes the text over by unique_ptr and hands back a plain pointer, so the
        // record's member list owns Memo and this class must not delete it.
        FMemo = MemberInsert(std::make_unique<TZXText>());
        XMLUmu()->SetValue(true);
    }
    TZXText* Memo() const { return FMemo; }

    void Clear() override
    {
        // The base clears first and the flag is set afterwards, so a cleared record still counts
        // as one with an XML document, whatever the base leaves in the flag.
        TZXEventRec::Clear();
        XMLUmu()->SetValue(true);
    }

private:
    // Borrowed pointer to the member inserted by the constructor; it stays valid as long as the
    // record keeps its members.
    TZXText* FMemo;
};

// Memo is published by name. Without that entry the text would have no route into the XML
// document, and the tests that load it back would find it missing.
ZX_REGISTER_CLASS(TTestCareRecord, TZXEventRec, zx::publish(QStringLiteral("Memo"), &TTestCareRecord::Memo))

// The same record as a screen loads and saves it back, held against other workstations.
class TGuardedCareRecord : public TTestCareRecord {
public:
    // The guard is switched on in the constructor, so it is in force before the first load or save
    // of a copy.
    TGuardedCareRecord() { GuardByEvent(); }
};

namespace {

// Group, project and task match the row that SetUp inserts into UG運用業務 (1, 2, 3). Change them
// together, or the program ID and task name read back in the first test are no longer found.
constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;
constexpr int kUser = 101;
// Ten digits padded with zeros, the same shape the workstation test builds for its recipients.
const QString kRecipient = QStringLiteral("0000000042");

TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

// The running program as the event record sees it: user 101 on task (1, 2, 3) with the
// rights of a group, the access log on its own connection and the numbering.
class TestProgram : public TZXEventRecHost {
public:
    // Loads the security settings from the database, so the rows SetUp inserts must be there
    // before a program is built.
    explicit TestProgram(const testhost::TestHost& host)
    {
        // The log gets a second connection built from the host's parameters. On the host's own
        // connection its rows would vanish with the rollback of a failed save.
        security.SetLogConnection(std::make_unique<db::Database>(QStringLiteral("LOG"), host.parameters()));
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(security.LoadFromDB());
        security.CurrentLog()->UserID()->SetNumber(kUser);
    }

    int UserID() const override { return kUser; }
    int UnyoGroupID() const override { return kGroup; }
    int UnyoProjectID() const override { return kProject; }
    int UnyoGyomuID() const override { return kTask; }
    // The right is checked for the fixed task (1, 2, 3), not for the key of the event at hand. A
    // refusal leaves a warning that ARefusedSaveWritesNothing reads back.
    bool CheckAccessRight(int AOperationKind) override
    {
        if (rights.IsAccessRight(AOperationKind, kGroup, kProject, kTask))
            return true;
        ZXR().MWarning(QStringLiteral("権限がありません。"));
        return false;
    }
    TZXSecurityCtrl* SecurityCtrl() override { return &security; }
    TZXSystemCtrl* SystemCtrl() override { return &system; }
    // No type or group control is supplied: the saves and loads of these tests run with null for
    // both.
    TZXUnyoTypeCtrl* UnyoTypeCtrl() override { return nullptr; }
    TZXUnyoGroupCtrl* UnyoGroupCtrl() override { return nullptr; }

    // Public so that a test can narrow the rights after construction; left as built, they let the
    // saves of the other tests through.
    TZXAccessGroup rights;
    TZXSecurityCtrl security;
    TZXSystemCtrl system;
};

class EventRecTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // The suite is parameterised by engine, so each test starts with a host made for the
        // engine at hand.
        host = systemtest::makeHost(GetParam());
        // GTEST_SKIP returns from SetUp and the test body does not run, which is why program may
        // stay null here.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // ConcurrentWorkstationsStoreEveryNewRecordOfADate deletes this row again to start as a
        // fresh installation does.
        host->run(QStringLiteral("insert into GROUPWARE.SC運用排他管理 (運用グループID, 管理区分) values (1, 1)"));
        host->run(QStringLiteral("insert into GROUPWARE.SCアクセス管理 (ログ有無) values ('2')"));
        host->run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID) "
                                 "values (1, 2, 3, 'ケア記録', 40)"));
        // Built last, since its constructor reads the tables filled above.
        program = std::make_unique<TestProgram>(*host);
    }

    std::unique_ptr<TTestCareRecord> record(TDateTime target, const QString& recipient = kRecipient)
    {
        return careRecord(*program, target, recipient);
    }

    // Static, with the program passed in, so that a workstation can build records for its own
    // program without touching the fixture's.
    static std::unique_ptr<TTestCareRecord> careRecord(TestProgram& program, TDateTime target,
                                                        const QString& recipient = kRecipient)
    {
        auto event = std::make_unique<TTestCareRecord>();
        // The record keeps a plain pointer to the program, so the program must outlive the record.
        event->SetHost(&program);
        TZXOpenKey& key = *event->ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXUnyoProjectID()->SetNumber(kProject);
        key.ZXUnyoGyomuID()->SetNumber(kTask);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(recipient);
        // The name is set by hand and not read from a table; it turns up again in the remark of
        // the access log and in the event title.
        key.ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("佐藤 花子"));
        key.ZXTimeSpanID()->SetNumber(tsDate);
        // The target date, which is not the event date: the save sets that one to today. The month
        // tests pass 0 and set a month instead.
        key.ZXDate()->SetDate(target);
        key.ZXUserID()->SetNumber(kUser);
        // A preset text, so a test that wants to prove a load has to clear or compare it with
        // care.
        event->Memo()->SetText(QStringLiteral("食事全量摂取"));
        return event;
    }

    // Saves in a transaction of its own, as a screen does; the kept log rows follow.
    bool save(TZXEventRec& event)
    {
        // SaveToDB runs inside the caller's transaction and does not undo its own rows; the
        // rollback below is what removes a half-finished save.
        host->database().startTransaction();
        const bool saved = event.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        // Flushed after the commit or the rollback, so logRows() also counts the attempt of a save
        // that was rolled back.
        program->security.FlushLog();
        return saved;
    }

    // Commits whatever DeleteDB returns, so it is meant for deletes expected to succeed. The tests
    // of failing deletes run their own transaction and roll it back.
    bool remove(TZXEventRec& event)
    {
        host->database().startTransaction();
        const bool removed = event.DeleteDB();
        host->database().commit();
        program->security.FlushLog();
        return removed;
    }

    // Gives one "event ID:flag" pair per event in order of ID. Flag 2 means a later event of the
    // chain exists, 1 that none is marked: "1:2 2:1" is event 1 followed by event 2.
    QString flags()
    {
        db::Query query(host->database());
        query.setSql(QStringLiteral("select イベントID, 次回有無 from GROUPWARE.REイベント記録 order by イベントID"));
        query.open();
        QStringList texts;
        for (; !query.eof(); query.next())
            texts << query.field(0).asText() + QLatin1Char(':') + query.field(1).asText();
        return texts.join(QLatin1Char(' '));
    }

    int logRows() { return host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ")).toInt(); }

    // Declared before program, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<testhost::TestHost> host;
    std::unique_ptr<TestProgram> program;
};

TEST_P(EventRecTest, ASaveNumbersTheEventAndStoresItsRowDocumentAndLog)
{
    auto first = record(day(2024, 5, 1));
    ASSERT_TRUE(save(*first));
    // The event date is the day of the save, while the target, 1 May 2024, lives in the open key.
    // Both events are saved under one date and so count up as 1 and 2.
    EXPECT_EQ(first->GetEventDate()->Date(), rtl::today());
    EXPECT_EQ(first->GetEventID()->Number(), 1);
    auto second = record(day(2024, 5, 2));
    ASSERT_TRUE(save(*second));
    EXPECT_EQ(second->GetEventID()->Number(), 2);

    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録XML")), QStringLiteral("2"));
    EXPECT_FALSE(host->scalar(QStringLiteral("select XMLデータ from GROUPWARE.REイベント記録XML where イベントID = 1"))
                     .contains(QStringLiteral("OpenKey"), Qt::CaseInsensitive))
        << "the key never travels inside the document";
    // The author comes from the host's UserID().
    EXPECT_EQ(host->scalar(QStringLiteral("select 作成者ID from GROUPWARE.REイベント記録 where イベントID = 1")),
              QString::number(kUser));
    EXPECT_EQ(logRows(), 2);
    // A new event is logged as operation 6, a change as 7 and a delete as 8. The pattern picks the
    // first event's row, because the second one's remark ends in 5月2日.
    EXPECT_EQ(host->scalar(QStringLiteral("select 操作種類 || ' ' || 備考 from GROUPWARE.SCアクセスログ "
                                          "where 備考 like '%5月1日'")),
              QStringLiteral("6 佐藤 花子／") + first->ZXOpenKey()->ZXDate()->WarekiString());

    // Group, event date and event ID are the full key. The load gets by without a host; only the
    // later save needs one.
    TTestCareRecord loaded;
    loaded.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(kGroup);
    loaded.GetEventDate()->SetDate(rtl::today());
    loaded.GetEventID()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_TRUE(loaded.Exists()->Value());
    EXPECT_EQ(loaded.Memo()->Text(), QStringLiteral("食事全量摂取"));
    EXPECT_EQ(loaded.ZXOpenKey()->ZXRiyosyaID()->Text(), kRecipient);
    EXPECT_EQ(loaded.ZXOpenKey()->ZXDate()->Date(), day(2024, 5, 1));
    EXPECT_EQ(loaded.ZXOpenKey()->ZXProgramID()->Number(), 40) << "read from the view";
    EXPECT_EQ(loaded.UnyoGyomuName()->Text(), QStringLiteral("ケア記録"));
    EXPECT_EQ(loaded.TourokuJyokyo()->Number(), 3);
    EXPECT_TRUE(loaded.JikaiUmu()->Value()) << "the second event came later";

    // A change is logged as one.
    loaded.Memo()->SetText(QStringLiteral("半量"));
    // The save asks the host for the user, the right and the log, so it has to be set before
    // saving a record that was built bare.
    loaded.SetHost(program.get());
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ where 操作種類 = 7")),
              QStringLiteral("1"));
    // The change rewrote the stored event: still two rows, no third number.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("2"));
}

// Everything but the access log, which stays whatever the save's transaction does.
QStringList withoutLog(const QStringList& snapshot)
{
    QStringList kept;
    bool inLog = false;
    for (const QString& line : snapshot) {
        // An unindented line opens a table and the lines with two leading spaces are its rows. A
        // heading naming SCアクセスログ switches the filter on, and it stays on until the next heading.
        if (!line.startsWith(QStringLiteral("  ")))
            inLog = line.contains(QStringLiteral("SCアクセスログ"));
        if (!inLog)
            kept << line;
    }
    return kept;
}

TEST_P(EventRecTest, AFailureAtAnyStatementOfTheSaveLeavesNoPartialRowsButItsLogRow)
{
    // An earlier event gives each attempt a chain to mark, so the marking statement is among those
    // that are made to fail.
    auto earlier = record(day(2024, 4, 30));
    ASSERT_TRUE(save(*earlier));
    int failures = 0;
    int loggedFailures = 0;
    // Pass n fails the nth statement, until n lies beyond the last one and nothing fires. The
    // bound only stops a runaway loop; if it were reached, no save would have gone through and the
    // final counts would fail.
    for (int failing = 1; failing < 200; ++failing) {
        auto event = record(day(2024, 5, 1));
        // A circulation with one approver brings the workflow statements into the save.
        event->WorkFlow()->HasWorkFlow()->SetValue(true);
        auto* state = static_cast<TZXWorkFlowApprovalState*>(event->WorkFlow()->ApprovalStateList()->ZXAdd());
        state->ApprovalUserID()->SetNumber(102);
        state->ApprovalKbn()->SetNumber(akNotApproved);
        // Taken anew in each pass and without the log, whose rows are meant to grow.
        const QStringList before = withoutLog(db::testing::databaseSnapshot(host->database()));
        const int logsBefore = logRows();
        bool saved = false;
        bool fired = false;
        {
            // The injector lives only in this block. Were it still active below, it could hit the
            // statements of the snapshot or the row count instead of the save.
            db::testing::FaultInjector fault(host->database(), failing);
            saved = save(*event);
            fired = fault.fired();
        }
        // The fault lay past the last statement, so this pass was an undisturbed save and has to
        // succeed.
        if (!fired) {
            ASSERT_TRUE(saved);
            break;
        }
        ++failures;
        EXPECT_FALSE(saved) << "statement " << failing << " failed unnoticed";
        EXPECT_EQ(withoutLog(db::testing::databaseSnapshot(host->database())), before)
            << "statement " << failing << " left partial rows";
        // Failures before the log step leave no log row, those after it leave one. Once a failure
        // has been logged, each later one must be too, so an unlogged failure is accepted only
        // while the count is still 0.
        if (logRows() > logsBefore)
            ++loggedFailures;
        else
            EXPECT_EQ(loggedFailures, 0) << "a later failure lost the log row of its attempt";
    }
    EXPECT_GE(failures, 8);
    EXPECT_GE(loggedFailures, 4) << "the row, its document, the chain and the circulation come after the log";
    // One approval row, from the single save that went through; the failed attempts before it
    // added none.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況")), QStringLiteral("1"));
    // The event that was finally saved has number 2, so the failed attempts used up no number: the
    // numbering is rolled back with the rest.
    EXPECT_EQ(flags(), QStringLiteral("1:2 2:1"));
}

TEST_P(EventRecTest, ARefusedSaveWritesNothing)
{
    // The default role may now only refer to events, which makes CheckAccessRight refuse the save.
    program->rights.DefaultRole()->SetRights(arReference);
    auto event = record(day(2024, 5, 1));
    EXPECT_FALSE(save(*event));
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("権限がありません。"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("0"));
    // No log row either: the right is checked before the log is written.
    EXPECT_EQ(logRows(), 0);
}

// A stored event changed and saved again, and the newest event of a chain deleted: a failure
// at any of their statements leaves every row as it was (the access log aside), and the
// work that reaches no failure is done.
TEST_P(EventRecTest, AFailureAtAnyStatementOfAChangeOrADeleteLeavesTheRowsAsTheyWere)
{
    auto earlier = record(day(2024, 4, 30));
    ASSERT_TRUE(save(*earlier));
    auto event = record(day(2024, 5, 1));
    event->WorkFlow()->HasWorkFlow()->SetValue(true);
    auto* state = static_cast<TZXWorkFlowApprovalState*>(event->WorkFlow()->ApprovalStateList()->ZXAdd());
    state->ApprovalUserID()->SetNumber(102);
    state->ApprovalKbn()->SetNumber(akNotApproved);
    ASSERT_TRUE(save(*event));
    ASSERT_EQ(flags(), QStringLiteral("1:2 2:1"));

    // One operation to be broken at each statement: run does the work and reports success, done
    // checks the stored result after the undisturbed pass.
    struct Operation {
        const char* name;
        std::function<bool(TZXEventRec&)> run;
        std::function<void()> done;
    };
    // The order matters: the delete removes the very event that the change needs to load.
    const Operation operations[] = {
        {"a change of the stored event",
         [](TZXEventRec& AEvent) {
             // The cast holds because the loop below passes only records built by record().
             static_cast<TTestCareRecord&>(AEvent).Memo()->SetText(QStringLiteral("半量摂取"));
             return AEvent.SaveToDB();
         },
         [&] {
             auto loaded = record(day(2024, 5, 1));
             // A failed ASSERT in here leaves just this lambda, not the test around it.
             ASSERT_TRUE(loaded->LoadFromDB());
             EXPECT_EQ(loaded->Memo()->Text(), QStringLiteral("半量摂取"));
             EXPECT_EQ(flags(), QStringLiteral("1:2 2:1"));
         }},
        {"the delete of the newest event", [](TZXEventRec& AEvent) { return AEvent.DeleteDB(); },
         [&] {
             // Deleting event 2 puts the flag of event 1 back to 1, and the approval row goes with
             // its event.
             EXPECT_EQ(flags(), QStringLiteral("1:1"));
             EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況")), QStringLiteral("0"));
         }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        int failures = 0;
        for (int failing = 1; failing < 200; ++failing) {
            // Loaded afresh in each pass, as a failed attempt may have changed the object in
            // memory. It happens before the injector starts, so the load's statements are not
            // counted.
            auto loaded = record(day(2024, 5, 1));
            ASSERT_TRUE(loaded->LoadFromDB());
            const QStringList before = withoutLog(db::testing::databaseSnapshot(host->database()));
            bool done = false;
            bool fired = false;
            // The transaction opens and ends outside the injector's block, so the faults fall on
            // the operation's own statements.
            host->database().startTransaction();
            {
                db::testing::FaultInjector fault(host->database(), failing);
                done = operation.run(*loaded);
                fired = fault.fired();
            }
            // A fault that the operation did not report is rolled back as well; the expectation
            // below then names the statement.
            if (done && !fired)
                host->database().commit();
            else
                host->database().rollback();
            program->security.FlushLog();
            if (!fired) {
                ASSERT_TRUE(done);
                break;
            }
            ++failures;
            EXPECT_FALSE(done) << "statement " << failing << " failed unnoticed";
            EXPECT_EQ(withoutLog(db::testing::databaseSnapshot(host->database())), before)
                << "statement " << failing << " left partial rows";
        }
        EXPECT_GE(failures, 2);
        // Checked only after the undisturbed pass has been committed; the next operation starts
        // from this state.
        operation.done();
    }
}

TEST_P(EventRecTest, TheChainMarksEarlierEventsAndADeleteClearsThem)
{
    auto first = record(day(2024, 5, 1));
    auto second = record(day(2024, 5, 2));
    // Same target date as the first event but another recipient. It is saved second and gets ID 2,
    // so the recipients' events are interleaved: 1, 3 and 4 are one chain, 2 stands alone.
    auto other = record(day(2024, 5, 1), QStringLiteral("0000000099"));
    ASSERT_TRUE(save(*first));
    ASSERT_TRUE(save(*other));
    ASSERT_TRUE(save(*second));
    EXPECT_EQ(flags(), QStringLiteral("1:2 2:1 3:1")) << "another recipient's event is no part of the chain";
    auto third = record(day(2024, 5, 3));
    ASSERT_TRUE(save(*third));
    // Event 4 marks event 3; event 1 was marked already when 3 was saved.
    EXPECT_EQ(flags(), QStringLiteral("1:2 2:1 3:2 4:1"));

    ASSERT_TRUE(remove(*third));
    // The delete of event 4 resets both 1 and 3, not just its nearest predecessor.
    EXPECT_EQ(flags(), QStringLiteral("1:1 2:1 3:1"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SCアクセスログ where 操作種類 = 8")),
              QStringLiteral("1"));

    // With the same-day flag an earlier event of the same target date counts.
    auto sameDay = record(day(2024, 5, 2));
    sameDay->SameDay()->SetText(QStringLiteral("1"));
    ASSERT_TRUE(save(*sameDay));
    // Event 3 has the same target date, 2 May, and is marked along with event 1. The new event is
    // number 5: the deleted 4 is not given out again.
    EXPECT_EQ(flags(), QStringLiteral("1:2 2:1 3:2 5:1"));
}

TEST_P(EventRecTest, ThePreviousEventIsTheLatestEarlierOneOfTheChain)
{
    for (int dayOfMonth : {1, 2, 3})
        ASSERT_TRUE(save(*record(day(2024, 5, dayOfMonth))));
    // Its target, 9 May, lies after the three stored ones of 1 to 3 May, so event 3 is the nearest
    // earlier one.
    auto unsaved = record(day(2024, 5, 9));
    // The class says what kind of record to build for the previous event; an empty list of
    // business kinds leaves the search unrestricted.
    ASSERT_TRUE(unsaved->LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QString()));
    EXPECT_EQ(unsaved->PrevEventRec()->GetEventID()->Number(), 3) << "without an ID the latest counts";
    EXPECT_EQ(static_cast<TTestCareRecord*>(unsaved->PrevEventRec())->Memo()->Text(), QStringLiteral("食事全量摂取"));

    // Loaded by its key, event 2 has a target of 2 May, so the search must pass over event 3 and
    // find event 1.
    TTestCareRecord second;
    second.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(kGroup);
    second.GetEventDate()->SetDate(rtl::today());
    second.GetEventID()->SetNumber(2);
    ASSERT_TRUE(second.LoadFromDB());
    ASSERT_TRUE(second.LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QString()));
    EXPECT_EQ(second.PrevEventRec()->GetEventID()->Number(), 1);
    EXPECT_FALSE(second.PrevEventRec()->LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QString()))
        << "a previous event does not look further back";

    // The stored events belong to task 3, so a search limited to 5 and 6 finds nothing.
    EXPECT_FALSE(unsaved->LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QStringLiteral("5, 6")))
        << "no event of those business kinds";
    // The failed search also drops event 3, found by the earlier call, so no outdated previous
    // event is left behind.
    EXPECT_EQ(unsaved->PrevEventRec(), nullptr);
    EXPECT_FALSE(unsaved->LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QStringLiteral("1) or (1=1")))
        << "the business kinds are values, not statement text";
}

TEST_P(EventRecTest, ParentsAndChildren)
{
    auto parent = record(day(2024, 5, 1));
    ASSERT_TRUE(save(*parent));
    for (int dayOfMonth : {2, 3}) {
        auto child = record(day(2024, 5, dayOfMonth));
        // A child points to its parent by event date and event ID together, as the ID alone is
        // counted anew per day.
        child->ParentEventDate()->Assign(parent->GetEventDate());
        child->ParentEventID()->Assign(parent->GetEventID());
        ASSERT_TRUE(save(*child));
    }
    // Event 4 has no parent. It must stay out of the child list and out of the same-parent search
    // below.
    auto unrelated = record(day(2024, 5, 4));
    ASSERT_TRUE(save(*unrelated));

    TTestCareRecord loaded;
    loaded.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(kGroup);
    loaded.GetEventDate()->SetDate(rtl::today());
    loaded.GetEventID()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.ChildList()->Count(), 2);
    EXPECT_EQ(static_cast<TZXEventRec*>(loaded.ChildList()->Items(0))->GetEventID()->Number(), 3) << "newest first";

    // With the same-parent flag only the parent and its children are searched.
    auto sibling = record(day(2024, 5, 9));
    // The target is 9 May. Without the flag the latest earlier event would be the unrelated number
    // 4 of 4 May; with it, the answer is child 3.
    sibling->SameParent()->SetValue(true);
    sibling->ParentEventDate()->Assign(parent->GetEventDate());
    sibling->ParentEventID()->Assign(parent->GetEventID());
    ASSERT_TRUE(sibling->LoadPrevEventRec(TZXDataClass::Of<TTestCareRecord>(), QString()));
    EXPECT_EQ(sibling->PrevEventRec()->GetEventID()->Number(), 3);

    // The record was built without a host, and the delete needs one.
    loaded.SetHost(program.get());
    ASSERT_TRUE(remove(loaded));
    // The delete of the parent does not cascade: events 2 and 3 keep pointing to event 1.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where 親イベントID = 1")),
              QStringLiteral("2"))
        << "children stay with their parent key";
}

TEST_P(EventRecTest, AnEventIsFoundByItsTargetAndStaysNewWithoutOne)
{
    auto stored = record(day(2024, 5, 1));
    ASSERT_TRUE(save(*stored));
    auto lookup = record(day(2024, 5, 1));
    // record() presets the same text, so it is cleared to make sure that the comparison below sees
    // the loaded one.
    lookup->Memo()->Clear();
    ASSERT_TRUE(lookup->LoadFromDB());
    EXPECT_TRUE(lookup->Exists()->Value());
    EXPECT_EQ(lookup->GetEventID()->Number(), 1);
    EXPECT_EQ(lookup->Memo()->Text(), QStringLiteral("食事全量摂取"));

    auto none = record(day(2024, 6, 1));
    none->ZXOpenKey()->ZXUserID()->SetNumber(7);
    // Finding nothing is no failure: the load returns true and Exists() tells the two cases apart.
    // False is for a read that failed.
    ASSERT_TRUE(none->LoadFromDB());
    EXPECT_FALSE(none->Exists()->Value());
    EXPECT_TRUE(none->GetEventID()->IsNull());
    EXPECT_EQ(none->ZXOpenKey()->ZXUserID()->Number(), kUser) << "the current user writes it";

    // A document that went missing makes the event read as not existing.
    host->run(QStringLiteral("delete from GROUPWARE.REイベント記録XML"));
    // The event row itself is still there. The load again returns true but reports no event, and
    // it clears the preset Memo rather than leaving it.
    auto lost = record(day(2024, 5, 1));
    ASSERT_TRUE(lost->LoadFromDB());
    EXPECT_FALSE(lost->Exists()->Value());
    EXPECT_TRUE(lost->Memo()->IsNull());
}

TEST_P(EventRecTest, ACirculationIsSavedAndLoadedWithItsEvent)
{
    auto event = record(day(2024, 5, 1));
    TZXWorkFlow& flow = *event->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApprovalOrderKbn()->SetNumber(aokFixed);
    // Two approvers, both still to approve, so the load has to bring back more than one state.
    for (int user : {102, 103}) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
        state->ApprovalUserID()->SetNumber(user);
        state->ApprovalKbn()->SetNumber(akNotApproved);
    }
    ASSERT_TRUE(save(*event));
    // The circulation points back to its event through the group and the event ID, both 1 here.
    EXPECT_EQ(host->scalar(QStringLiteral("select 回覧種別 || ',' || RE運用グループID || ',' || REイベントID "
                                          "from GROUPWARE.WF電子回覧")),
              QStringLiteral("1,1,1"));

    auto loaded = record(day(2024, 5, 1));
    ASSERT_TRUE(loaded->LoadFromDB());
    EXPECT_TRUE(loaded->WorkFlow()->HasWorkFlow()->Value());
    EXPECT_EQ(loaded->WorkFlow()->ApprovalStateList()->Count(), 2);
    EXPECT_EQ(loaded->WorkFlow()->GetApprovalStateText(102), QStringLiteral("他の承認待ち"));

    ASSERT_TRUE(remove(*loaded));
    // Deleting the event removes its circulation too.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧")), QStringLiteral("0"));
}

TEST_P(EventRecTest, AFailedReadOfAnyStatementOfTheLoadFailsIt)
{
    // An event with its circulation: the load reads the event, then the circulation.
    auto event = record(day(2024, 5, 1));
    TZXWorkFlow& flow = *event->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApprovalOrderKbn()->SetNumber(aokFixed);
    auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    state->ApprovalUserID()->SetNumber(102);
    state->ApprovalKbn()->SetNumber(akNotApproved);
    ASSERT_TRUE(save(*event));

    int approvals = 0;
    // The lambda may run many times, once for each failing statement, so it builds a new record in
    // each run and keeps nothing from a failed one.
    const int failures = db::testing::expectAtomic(host->database(), [&] {
        auto loaded = record(day(2024, 5, 1));
        const bool done = loaded->LoadFromDB();
        // Set only by a load that succeeded, so the 1 checked at the end comes from a complete
        // read and not from a partial one.
        if (done)
            approvals = loaded->WorkFlow()->ApprovalStateList()->Count();
        return done;
    });
    // The event found by its target, its row, the circulation, its states and the children.
    EXPECT_GE(failures, 4);
    EXPECT_EQ(approvals, 1) << "the load that succeeded has the circulation's state";
}

TEST_P(EventRecTest, AMonthIsStoredAsYearAndMonth)
{
    // The 0 is only a placeholder date; the day is set to null below and the month takes its
    // place.
    auto monthly = record(0);
    monthly->ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsMonth);
    monthly->ZXOpenKey()->ZXDate()->SetIsNull(true);
    monthly->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 5, 1));
    ASSERT_TRUE(save(*monthly));
    auto daily = record(day(2024, 5, 1));
    ASSERT_TRUE(save(*daily));
    EXPECT_EQ(host->scalar(QStringLiteral("select 対象月 from GROUPWARE.REイベント記録 where イベントID = 1")),
              QStringLiteral("202405"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where 対象月 is null")),
              QStringLiteral("1"));
    auto next = record(0);
    next->ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsMonth);
    next->ZXOpenKey()->ZXDate()->SetIsNull(true);
    next->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 6, 1));
    ASSERT_TRUE(save(*next));
    // The month of May is event 1, the day 1 May event 2 and the month of June event 3. June marks
    // only event 1: months and days are separate chains, even for the same recipient.
    EXPECT_EQ(flags(), QStringLiteral("1:2 2:1 3:1")) << "the earlier month is marked";
    auto lookup = record(0);
    lookup->ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsMonth);
    lookup->ZXOpenKey()->ZXMonthDate()->SetDate(day(2024, 5, 1));
    // Finds event 1 and not the daily event 2, whose target date lies in the same month.
    ASSERT_TRUE(lookup->LoadFromDB());
    EXPECT_EQ(lookup->GetEventID()->Number(), 1);
    EXPECT_EQ(lookup->ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405);
}

// Four workstations, each a program of its own on the shared database, save new
// records of one date at once on a fresh installation: every save succeeds and every
// record and its circulation is stored under a number of its own, none deleted by
// another's save.
TEST_P(EventRecTest, ConcurrentWorkstationsStoreEveryNewRecordOfADate)
{
    constexpr int kStations = 4;
    // The environment variable raises or lowers the load. Unset, not a number, zero or negative,
    // it falls back to 15, because qEnvironmentVariableIntValue gives 0 when it cannot read a
    // number.
    const int perStation = qEnvironmentVariableIntValue("TESSIVANE_EVENTS_PER_STATION") > 0
                               ? qEnvironmentVariableIntValue("TESSIVANE_EVENTS_PER_STATION")
                               : 15;
    host->run(QStringLiteral("delete from GROUPWARE.SC運用排他管理"));
    const db::ConnectionParameters shared = host->parameters();
    const std::vector<int> statuses =
        db::testing::runWorkstations(kStations, [&](int station, const db::testing::Meet& meet) {
            // Each station has its own connection and its own program; sharing the fixture's would
            // put the saves into one transaction.
            testhost::TestHost workstation(shared);
            TestProgram stationProgram(workstation);
            // Called once connection and program are ready, so the time they take does not spread
            // out the first saves.
            meet();
            int saved = 0;
            for (int index = 0; index < perStation; ++index) {
                // Station 2, index 7 gives "0000000207". The recipients stay distinct only up to
                // 100 records per station: index 100 of station 0 would equal index 0 of station
                // 1.
                auto event = careRecord(stationProgram, day(2024, 5, 1),
                                        QStringLiteral("%1").arg(station * 100 + index, 10, 10, QLatin1Char('0')));
                // Each record goes round for approval: circulations of one day, numbered at once.
                TZXWorkFlow& flow = *event->WorkFlow();
                flow.HasWorkFlow()->SetValue(true);
                flow.ApprovalOrderKbn()->SetNumber(aokFixed);
                auto* approver = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
                approver->ApprovalUserID()->SetNumber(102);
                approver->ApprovalKbn()->SetNumber(akNotApproved);
                workstation.database().startTransaction();
                if (event->SaveToDB()) {
                    workstation.database().commit();
                    ++saved;
                } else {
                    workstation.database().rollback();
                }
                stationProgram.security.FlushLog();
            }
            // The station reports through its status, 0 if each of its saves went through; the
            // expectations follow once the stations are done.
            return saved == perStation ? 0 : 3;
        });
    for (int station = 0; station < kStations; ++station)
        EXPECT_EQ(statuses[station], 0) << "workstation " << station << " had a save fail";
    const int total = kStations * perStation;
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QString::number(total));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(distinct 利用者ID) from GROUPWARE.REイベント記録")),
              QString::number(total))
        << "no workstation's record was replaced by another's";
    // With 4 stations of 15 there are 60 events, and a highest ID of 60 means the numbers have no
    // gaps.
    EXPECT_EQ(host->scalar(QStringLiteral("select max(イベントID) from GROUPWARE.REイベント記録")),
              QString::number(total));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(distinct 回覧NO) from GROUPWARE.WF電子回覧")),
              QString::number(total))
        << "every circulation of the day has a number of its own";
    // Joined on event ID and event date; a circulation tied to a wrong or missing event would
    // change the count.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧 w, GROUPWARE.REイベント記録 e "
                                          "where w.REイベントID = e.イベントID and w.REイベント日 = e.イベント日")),
              QString::number(total))
        << "and belongs to its record";
}

// A numbering left behind the stored events (restored data) numbers a new record past
// them; a new record given the key of a stored one fails its save and deletes nothing of
// the stored one.
TEST_P(EventRecTest, ANewRecordNeverReplacesAStoredOneOfItsKey)
{
    auto stored = record(day(2024, 5, 1), QStringLiteral("0000000001"));
    ASSERT_TRUE(save(*stored));
    // Counting on from 0 would give number 1 again, which the stored event already holds.
    host->run(QStringLiteral("update GROUPWARE.SC運用採番管理 set 最終番号 = 0"));
    auto numbered = record(day(2024, 5, 2), QStringLiteral("0000000002"));
    ASSERT_TRUE(save(*numbered));
    EXPECT_EQ(numbered->GetEventID()->Number(), stored->GetEventID()->Number() + 1);

    auto fresh = record(day(2024, 5, 3), QStringLiteral("0000000003"));
    fresh->GetEventDate()->Assign(stored->GetEventDate());
    fresh->GetEventID()->Assign(stored->GetEventID());
    // Marks the record as new although its key is already filled in, so the save has to insert it
    // and runs into the stored row.
    fresh->SetDataStatus(dsNewData);
    EXPECT_FALSE(save(*fresh));
    EXPECT_EQ(host->scalar(QStringLiteral("select 利用者ID from GROUPWARE.REイベント記録 where イベントID = %1")
                               .arg(stored->GetEventID()->Number())),
              QStringLiteral("0000000001"));
    // Only stored and numbered remain; the refused record left neither a row nor a document.
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("2"));
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録XML")), QStringLiteral("2"));
}

TEST_P(EventRecTest, AStaleCopyOfAGuardedEventIsRefusedOnSaveAndDelete)
{
    const auto copyOf = [&](TDateTime target) {
        auto copy = std::make_unique<TGuardedCareRecord>();
        copy->SetHost(program.get());
        // Only the key is taken over from the temporary record, which lives until the end of this
        // statement; Memo stays as the constructor made it.
        copy->ZXOpenKey()->Assign(record(target)->ZXOpenKey());
        return copy;
    };
    auto first = copyOf(day(2024, 5, 1));
    first->Memo()->SetText(QStringLiteral("記録"));
    ASSERT_TRUE(save(*first));
    const auto loadedCopy = [&] {
        auto copy = copyOf(day(2024, 5, 1));
        copy->GetEventID()->Assign(first->GetEventID());
        copy->GetEventDate()->Assign(first->GetEventDate());
        // EXPECT, because the ASSERT macros cannot be used in a lambda that returns a value.
        EXPECT_TRUE(copy->LoadFromDB());
        return copy;
    };
    // Both copies are loaded before either is saved, so they hold the same state of the event.
    auto mine = loadedCopy();
    auto stale = loadedCopy();
    const auto storedMemo = [&] { return loadedCopy()->Memo()->Text(); };

    mine->Memo()->SetText(QStringLiteral("一回目"));
    ASSERT_TRUE(save(*mine));
    // Saved twice without a reload in between: a successful save has to bring the copy's own guard
    // up to date.
    mine->Memo()->SetText(QStringLiteral("二回目"));
    ASSERT_TRUE(save(*mine)) << "its own save is no other workstation's";

    stale->Memo()->SetText(QStringLiteral("古い写し"));
    EXPECT_FALSE(save(*stale));
    EXPECT_EQ(host->messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(storedMemo(), QStringLiteral("二回目"));
    // The refused delete is tried in a transaction that is rolled back, so the count below speaks
    // of the stored rows alone.
    host->database().startTransaction();
    EXPECT_FALSE(stale->DeleteRecord());
    host->database().rollback();
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("1"));

    // A copy found by its target at the load goes by the event found.
    auto byTarget = copyOf(day(2024, 5, 1));
    // No event ID is set beforehand; the load fills it in, and the guard then has to hold for that
    // event.
    ASSERT_TRUE(byTarget->LoadFromDB());
    ASSERT_EQ(byTarget->GetEventID()->Number(), first->GetEventID()->Number());
    byTarget->Memo()->SetText(QStringLiteral("対象から"));
    ASSERT_TRUE(save(*byTarget));
    EXPECT_EQ(storedMemo(), QStringLiteral("対象から"));
    host->database().startTransaction();
    // This copy was current until the save by target; now it is the stale one.
    EXPECT_FALSE(mine->DeleteRecord()) << "the save by target came after this copy's";
    host->database().rollback();
    host->database().startTransaction();
    EXPECT_TRUE(byTarget->DeleteRecord());
    host->database().commit();
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("0"));
}

TEST(EventTitleTest, TheTitleJoinsTheNonEmptyParts)
{
    // Needs neither database nor host, so it is a plain TEST and runs once rather than per engine.
    TZXEventRec event;
    TZXOpenKey& key = *event.ZXOpenKey();
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(kRecipient);
    key.ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("佐藤 花子"));
    key.ZXTimeSpanID()->SetNumber(tsDate);
    key.ZXDate()->SetDate(day(2024, 5, 1));
    // The year is given in the Japanese era: 2024 is the sixth year of Reiwa.
    EXPECT_EQ(event.GetEventTitle(QStringLiteral("／")), QStringLiteral("佐藤 花子／令和6年5月1日"));
    // The time span decides which date is read. The day set above stays in the key but no longer
    // shows.
    key.ZXTimeSpanID()->SetNumber(tsMonth);
    key.ZXMonthDate()->SetDate(day(2024, 5, 1));
    EXPECT_EQ(event.GetTargetText(), QStringLiteral("令和6年5月"));
    key.ZXTimeSpanID()->SetNumber(tsPeriodTitle);
    key.ZXDateRange()->FrDate()->SetDate(day(2024, 5, 1));
    key.ZXDateRange()->ToDate()->SetDate(day(2024, 5, 31));
    EXPECT_EQ(event.GetTargetText(), QStringLiteral("5/1～5/31"));
    // With this time span the target text is empty, so the title is the name alone.
    key.ZXTimeSpanID()->SetNumber(9);
    EXPECT_EQ(event.GetEventTitle(QStringLiteral("／")), QStringLiteral("佐藤 花子")) << "no separator at the end";
}

// Runs the EventRecTest cases once for each engine in the list; engines that are not available are
// skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Engines, EventRecTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
