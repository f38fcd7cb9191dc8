// The general record list over care and case records: each condition as a case of one
// table over one fixture, the resident bound (an ID holding a quote is found), the value
// keyword filtering in memory, the states of the rows and the row limit; and the event
// records, of the event view and of the installed systems' own event queries.

#include "modules/care/common/GeneralRecList.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The ID holds a quote, so a query that pasted it into its text unescaped would break. The SQL
// literals of this file write the same ID with the quote doubled.
const QString kQuoted = QStringLiteral("O'K************");

class GeneralRecListTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The residents' names and sexes come from this table. The event tests inherit these rows
        // and search by the given name 花子.
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('O''K************', '大川', '清', '1')");
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('R2*************', '井上', '花子', '2')");
        run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, '食事', 1)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 汎用項目名) values (100, 1, 1, '文字')");
        // Each text gives the item ID, the generic item, the name, the classification, the subject
        // and the order. It is put in as one piece, so its parts must keep the order of the column
        // list.
        for (const char* item : {"1, 100, '食事量', 1, 1, 1", "2, 100, '入浴', 1, 1, 2"})
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                               "ケア記録分類ID, 主体ID, 順位) values (1, 10, %1)")
                    .arg(QString::fromUtf8(item)));
        // Care records 1, 2 and 5, case records 3 and 4: (id, resident, day, item, value,
        // note, created).
        care(1, "O''K************", "2024/04/01", 1, "全量", "食事よし", "2024/04/10");
        // Record 2 differs from the other care and case rows in its day, 3 April, and from record
        // 1 in its item and creation date, so the period, item and creation conditions each have
        // something to separate.
        care(2, "O''K************", "2024/04/03", 2, "シャワー", "入浴済", "2024/04/09");
        // Record 5 shares day, item and creation date with record 1 but belongs to the other
        // resident. It would turn up in many of the expected lists if the condition on the
        // resident were lost.
        care(5, "R2*************", "2024/04/01", 1, "半量", "発熱", "2024/04/10");
        caseNote(3, 2, "ケース相談", "2024/04/10");
        caseNote(4, 1, "業務連絡", "2024/04/05");
        run("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) values "
            "(1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1)");
        // State 5 is inserted before state 2 on purpose for the order check: the row must list
        // them as 2, 5 and not in the order of insertion.
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3, 5)");
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3, 2)");
    }

    void run(const QString& sql) { host.run(sql); }
    // Takes the literals of the tests, which are UTF-8; the other overload takes texts already put
    // together with arg().
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // The texts are placed inside SQL literals as they are, so a caller must double a quote in
    // them. The time is fixed at 900, read as 09:00, and the creation time at 10:00 of the given
    // day.
    void care(int AID, const char* AResident, const char* ADay, int AItem, const char* AValue, const char* ANote,
              const char* ACreated)
    {
        // Each single arg() fills the lowest numbered place that is left, so the order of the
        // calls must match the numbers. The last call fills places 5 to 7 together.
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "ケア記録項目ID, 記録時間, 主体ID, 記録値TEXT, 特記事項, 作成日時) values (1, 10, 10, "
                           "TO_DATE('%1', 'YYYY/MM/DD'), %2, '%3', %4, 900, 1, '%5', '%6', TO_DATE('%7 10:00', "
                           "'YYYY/MM/DD HH24:MI'))")
                .arg(QString::fromUtf8(ADay))
                .arg(AID)
                .arg(QString::fromUtf8(AResident))
                .arg(AItem)
                .arg(QString::fromUtf8(AValue), QString::fromUtf8(ANote), QString::fromUtf8(ACreated)));
    }

    // Day, resident and time are fixed: 1 April, the quoted resident, 10:00. Cases can therefore
    // separate the two notes by registration kind, text, creation date and state, but not by
    // target date.
    void caseNote(int AID, int ATorokuKbn, const char* AText, const char* ACreated)
    {
        run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                           "利用者ID, 開始時間, 登録区分, 内容, 作成日時) values (1, 10, 10, TO_DATE('2024/04/01', "
                           "'YYYY/MM/DD'), %1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 'O''K************', 1000, %2, "
                           "'%3', TO_DATE('%4 10:00', 'YYYY/MM/DD HH24:MI'))")
                .arg(AID)
                .arg(ATorokuKbn)
                .arg(QString::fromUtf8(AText), QString::fromUtf8(ACreated)));
    }

    // The list of the quoted resident's care and case rows, under more conditions.
    static void base(TZXGeneralRecListView& AView)
    {
        AView.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AView.CUnyoGroupID()->SetNumber(1);
        AView.CUnyoProjectID()->SetNumber(10);
        AView.CRiyosyaID()->SetRiyosyaID(kQuoted);
        // The targets 2 and 3 ask for care rows and case rows. Both are set because an empty
        // target list finds nothing.
        AView.CSearchTarget()->SetStrings({QStringLiteral("2"), QStringLiteral("3")});
        AView.CSort()->SetNumber(4);
        // The item master inside the view has a key of its own. Setting it loads nothing, so a
        // test that uses base() calls LoadFromDB on the master before it loads the view.
        TZBCareKirokuM& master = *AView.KomokuMaster();
        master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        master.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    }

    // The numbers are sorted, so the cases using this check which rows are listed and not in what
    // order.
    static QList<int> ids(const TZXGeneralRecListView& AView)
    {
        QList<int> found;
        for (int index = 0; index < AView.GeneralRecList()->Count(); ++index)
            found << AView.GeneralRec(index)->RegistID()->Number();
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_P(GeneralRecListTest, EachConditionListsItsRows)
{
    // A condition of one kind of row leaves the other kind alone. Registration kind 2 drops case
    // record 4, which has kind 1, and keeps the care records 1 and 2; item 1 drops care record 2
    // and keeps both notes. Words of the value keyword are alternatives: no value here holds 無し,
    // yet シャワー is enough to list record 2. An empty target list, or a target that is not a number,
    // lists nothing.
    const struct {
        const char* Name;
        std::function<void(TZXGeneralRecListView&)> Set;
        QList<int> Expected;
    } cases[] = {
        {"the bound resident alone", [](TZXGeneralRecListView&) {}, {1, 2, 3, 4}},
        {"state -1: rows with any state", [](TZXGeneralRecListView& v) { v.CStateID()->SetNumber(-1); }, {1, 3}},
        {"one state", [](TZXGeneralRecListView& v) { v.CStateID()->SetNumber(5); }, {3}},
        {"registration kind: case rows only", [](TZXGeneralRecListView& v) { v.CTorokuKbn()->SetNumber(2); }, {1, 2, 3}},
        {"item IDs: care rows only", [](TZXGeneralRecListView& v) { v.CCKKomokuIDS()->SetStrings({QStringLiteral("1")}); },
         {1, 3, 4}},
        {"created on the reference date",
         [](TZXGeneralRecListView& v) {
             // The text is a number of days that includes the reference date. With 1 and 10 April,
             // the records 1 and 3 created that day are kept, and record 2 of the 9th is not.
             v.CRegistDateKbn()->SetText(QStringLiteral("1"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 10));
         },
         {1, 3}},
        {"created within two days",
         [](TZXGeneralRecListView& v) {
             // Two days back from 10 April are the 9th and the 10th, so record 2 joins the records
             // 1 and 3, while record 4 of the 5th stays out.
             v.CRegistDateKbn()->SetText(QStringLiteral("2"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 10));
         },
         {1, 2, 3}},
        {"created within a period",
         [](TZXGeneralRecListView& v) {
             // Both ends of the period count. Record 4 was created on the first day and record 2
             // at 10:00 on the last, so the end must cover the whole day and not stop at midnight
             // of the 9th.
             v.CRegistDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 5));
             v.CRegistDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 9));
         },
         {2, 4}},
        {"case rows only", [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({QStringLiteral("3")}); }, {3, 4}},
        {"a target period from the 2nd",
         [](TZXGeneralRecListView& v) { v.CDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 2)); },
         {2}},
        {"a target period up to the 1st",
         [](TZXGeneralRecListView& v) { v.CDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 1)); },
         {1, 3, 4}},
        {"a keyword of the row text", [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("相談")); },
         {3}},
        {"keywords of the note and the item", [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("入浴済　入浴")); },
         {2}},
        {"a value keyword", [](TZXGeneralRecListView& v) { v.CKirokuValueKeyWord()->SetText(QStringLiteral("無し シャワー")); },
         {2}},
        {"a value keyword no value holds", [](TZXGeneralRecListView& v) { v.CKirokuValueKeyWord()->SetText(QStringLiteral("zzz")); },
         {}},
        {"no kind to list", [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({}); }, {}},
        {"a kind that is no number is not pasted",
         [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({QStringLiteral("2) or (1=1")}); },
         {}},
    };
    for (const auto& c : cases) {
        // Each case gets a new view, so no condition carries over from the case before.
        TZXGeneralRecListView view;
        base(view);
        ASSERT_TRUE(view.KomokuMaster()->LoadFromDB());
        // The condition is set after base() and can replace what base() gave, as the cases with
        // another search target do.
        c.Set(view);
        EXPECT_TRUE(view.LoadFromDB()) << c.Name;
        // EXPECT with the case name lets the remaining cases run after one has failed and tells
        // which one it was.
        EXPECT_EQ(ids(view), c.Expected) << c.Name;
    }
}

TEST_P(GeneralRecListTest, RowsCarryTheirValueStatesAndResidentAndTheLimitStopsTheLoad)
{
    TZXGeneralRecListView view;
    base(view);
    ASSERT_TRUE(view.KomokuMaster()->LoadFromDB());
    // The checks below read the states of the rows, so the view is asked to load them.
    view.CIsLoadState()->SetValue(true);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.GeneralRecList()->Count(), 4);
    // Ordered by target date and time: the care record at 09:00, then the notes at 10:00.
    const TZXGeneralRec& first = *view.GeneralRec(0);
    EXPECT_EQ(first.RegistID()->Number(), 1);
    EXPECT_EQ(first.Syubetu()->Number(), TZXGeneralRec::kCareRecord);
    EXPECT_EQ(first.DispValue()->Text(), QStringLiteral("全量"));
    EXPECT_EQ(first.ItemName()->Text(), QStringLiteral("食事量"));
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("大川 清"));
    ASSERT_EQ(first.StateList()->Count(), 1);
    // The note is looked up by its ID and not by its position: records 3 and 4 share the day and
    // the time, so the sort by target date and time does not settle which comes first.
    const TZXGeneralRec* note = nullptr;
    for (int index = 0; index < view.GeneralRecList()->Count(); ++index)
        if (view.GeneralRec(index)->RegistID()->Number() == 3)
            note = view.GeneralRec(index);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Syubetu()->Number(), TZXGeneralRec::kCaseRecord);
    // A case record has no recorded value; the display value stays empty and does not take over
    // the text of the note.
    EXPECT_TRUE(note->DispValue()->Text().isEmpty());
    ASSERT_EQ(note->StateList()->Count(), 2);
    EXPECT_EQ(static_cast<TZXState*>(note->StateList()->Items(0))->StateID()->Number(), 2);
    EXPECT_EQ(static_cast<TZXState*>(note->StateList()->Items(1))->StateID()->Number(), 5);

    // The same view is loaded again with a limit. A count of 2 and not 6 shows that the limit is
    // kept and that the earlier rows are replaced.
    view.CLimitCnt()->SetNumber(2);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.GeneralRecList()->Count(), 2);
}

// Event records: (group, event date, ID, project, task, time span, day, month, period,
// resident, kind) of the quoted resident and 井上, with the tasks' names and a user.
class GeneralRecListEventTest : public GeneralRecListTest {
protected:
    void SetUp() override
    {
        // The parent's SetUp loads the schemas and inserts the residents that the event rows refer
        // to.
        GeneralRecListTest::SetUp();
        if (IsSkipped())
            return;
        run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) values (1, 10, 5, '入所受付')");
        run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) values (1, 10, 6, '月間計画')");
        run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (10, 'kato', '加藤')");
        // 1: a day (5 April); 2: a period (March); 3: a month (April); 4: a day (10 May) of
        // another project.
        event(1, "2024/04/01", 10, 5, 1, "TO_DATE('2024/04/05', 'YYYY/MM/DD'), null, null, null", "O''K************", 1);
        // Event 2 is the one event of the other resident and the one of kind 9. The tests of the
        // installed systems' queries rely on both.
        event(2, "2024/04/02", 10, 5, 4,
              "null, null, TO_DATE('2024/03/01', 'YYYY/MM/DD'), TO_DATE('2024/03/31', 'YYYY/MM/DD')", "R2*************", 9);
        event(3, "2024/04/03", 10, 6, 3, "null, 202404, null, null", "O''K************", 1);
        event(4, "2024/04/04", 11, 5, 1, "TO_DATE('2024/05/10', 'YYYY/MM/DD'), null, null, null", "O''K************", 1);
    }

    // ATarget is a piece of SQL with four values, in the order target day, target month, period
    // start and period end. The span must fit the part that is filled: 1 for a day, 3 for a month,
    // 4 for a period.
    void event(int AID, const char* ADate, int AProject, int ATask, int ASpan, const char* ATarget, const char* AResident,
               int AKind)
    {
        // Place 1 is used twice, so an event is created on its event date, and the newest created
        // come first as 4, 3, 2, 1. The creator is user 10, inserted above as 加藤.
        run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 運用業務ID, "
                           "時間範囲ID, 対象日, 対象月, 対象期間S, 対象期間E, 利用者ID, 業務区分ID, 作成者ID, 作成日時) values "
                           "(1, TO_DATE('%1', 'YYYY/MM/DD'), %2, %3, %4, %5, %6, '%7', %8, 10, TO_DATE('%1', 'YYYY/MM/DD'))")
                .arg(QString::fromUtf8(ADate))
                .arg(AID)
                .arg(AProject)
                .arg(ATask)
                .arg(ASpan)
                .arg(QString::fromUtf8(ATarget), QString::fromUtf8(AResident))
                .arg(AKind));
    }

    // User 10's menu node 1 with its task nodes 100 (入所受付), 101 (月間計画) and 102
    // (退所), a folder and another node's task.
    void menuNode()
    {
        run("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) values (1, '本部', '本', 1)");
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
            "values (1, 10, '特養さくら', '特', 30, 1)");
        run("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) values (1, 10, 7, '退所')");
        // Each text gives the node, its parent, its attribute and its task. Node 102 is inserted
        // first, so a summary in node order cannot come from the order of insertion. Node 103
        // hangs under parent 2, and node 104 has attribute 1 and no task; neither may appear in
        // the summary.
        for (const char* node : {"102, 1, 2, 7", "100, 1, 2, 5", "101, 1, 2, 6", "103, 2, 2, 5", "104, 1, 1, null"})
            run(QStringLiteral("insert into GROUPWARE.SU運用業務構成 (ユーザーID, 構成ID, 親構成ID, 属性, 運用業務ID, 運用グループID, "
                               "運用事業ID) values (10, %1, 1, 10)")
                    .arg(QString::fromUtf8(node)));
    }

    // Without a resident, a project or search targets, this base lists every event of group 1. The
    // item master is neither keyed nor loaded, since it serves the care items.
    static void eventBase(TZXGeneralRecListView& AView)
    {
        AView.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AView.CLoadType()->SetNumber(TZXGeneralRecListView::kEventRecords);
        AView.CUnyoGroupID()->SetNumber(1);
        AView.CSort()->SetNumber(4);
    }

    // Unlike ids(), this keeps the order of the view, so the expected lists of the event cases
    // check the sorting too.
    static QList<int> eventIDs(const TZXGeneralRecListView& AView)
    {
        QList<int> found;
        for (int index = 0; index < AView.GeneralRecList()->Count(); ++index)
            found << AView.GeneralRec(index)->RegistID()->Number();
        return found;
    }
};

TEST_P(GeneralRecListEventTest, EachConditionListsItsEvents)
{
    // Words of the search keyword must all be found: 加藤 created every event, so 月間 is what narrows
    // the list to event 3. The value keyword 入所 lists nothing although it stands in a task name.
    // The limit keeps the first two rows in sort order, events 2 and 3.
    const struct {
        const char* Name;
        std::function<void(TZXGeneralRecListView&)> Set;
        QList<int> Expected;
    } cases[] = {
        // By period start: March, April, 5 April, May.
        {"every event of the group", [](TZXGeneralRecListView&) {}, {2, 3, 1, 4}},
        {"the bound resident", [](TZXGeneralRecListView& v) { v.CRiyosyaID()->SetRiyosyaID(kQuoted); }, {3, 1, 4}},
        {"a project", [](TZXGeneralRecListView& v) { v.CUnyoProjectID()->SetNumber(10); }, {2, 3, 1}},
        {"a task", [](TZXGeneralRecListView& v) { v.CUnyoGyomuID()->SetNumber(6); }, {3}},
        {"a period from the 15th overlaps the month and May",
         [](TZXGeneralRecListView& v) { v.CDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 15)); },
         {3, 4}},
        {"a period up to March 31st",
         [](TZXGeneralRecListView& v) { v.CDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 3, 31)); },
         {2}},
        {"recent on the reference date: periods not ended before it",
         [](TZXGeneralRecListView& v) {
             // One day from 30 April is that day alone. Event 3 covers April and ends on it, and
             // event 4 is still to come, so both stay; event 1 ended on the 5th.
             v.CRegistDateKbn()->SetText(QStringLiteral("1"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 30));
         },
         {3, 4}},
        {"recent within 30 days",
         [](TZXGeneralRecListView& v) {
             // Thirty days counted back from 30 April begin on 1 April. Event 1 of the 5th is now
             // included, while event 2 ended on 31 March, one day too early.
             v.CRegistDateKbn()->SetText(QStringLiteral("30"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 30));
         },
         {3, 1, 4}},
        {"a second period overlapping April's first week",
         [](TZXGeneralRecListView& v) {
             // For events this range is compared with the target period and not with the creation
             // date. The week from 1 to 7 April touches the month of event 3 and the day of event
             // 1. Event 2 was created on 2 April but covers March, so it stays out.
             v.CRegistDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
             v.CRegistDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 7));
         },
         {3, 1}},
        {"a keyword of the resident's name", [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("花子")); },
         {2}},
        {"keywords of the task and the creating user",
         [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("月間 加藤")); },
         {3}},
        {"the record conditions do not apply",
         [](TZXGeneralRecListView& v) {
             // Any of these settings could narrow a list of care and case records, the empty
             // target list down to nothing. All four events must still be listed.
             v.CSearchTarget()->SetStrings({});
             v.CStateID()->SetNumber(-1);
             v.CTorokuKbn()->SetNumber(2);
             v.CCKKomokuIDS()->SetStrings({QStringLiteral("1")});
             v.CMobileID()->SetText(QStringLiteral("T1"));
         },
         {2, 3, 1, 4}},
        {"a value keyword: an event has no value", [](TZXGeneralRecListView& v) { v.CKirokuValueKeyWord()->SetText(QStringLiteral("入所")); },
         {}},
        {"newest created first", [](TZXGeneralRecListView& v) { v.CSort()->SetNumber(1); }, {4, 3, 2, 1}},
        {"the limit", [](TZXGeneralRecListView& v) { v.CLimitCnt()->SetNumber(2); }, {2, 3}},
    };
    for (const auto& c : cases) {
        TZXGeneralRecListView view;
        eventBase(view);
        c.Set(view);
        EXPECT_TRUE(view.LoadFromDB()) << c.Name;
        EXPECT_EQ(eventIDs(view), c.Expected) << c.Name;
    }
}

TEST_P(GeneralRecListEventTest, AnEventRowCarriesItsTaskPeriodResidentAndCreator)
{
    TZXGeneralRecListView view;
    eventBase(view);
    // Only event 3 belongs to task 6, so the single row is known without looking up its ID.
    view.CUnyoGyomuID()->SetNumber(6);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.GeneralRecList()->Count(), 1);
    const TZXGeneralRec& row = *view.GeneralRec(0);
    EXPECT_EQ(row.RegistDate()->Date(), rtl::encodeDate(2024, 4, 3));
    EXPECT_EQ(row.ItemName()->Text(), QStringLiteral("月間計画"));
    // A month's event spans the month.
    EXPECT_EQ(std::floor(row.KirokuDateRange()->From()->GetDateTime()), rtl::encodeDate(2024, 4, 1));
    // The time of day is cut off by floor, so the check holds whether the month ends at the start
    // or at the last moment of 30 April.
    EXPECT_EQ(std::floor(row.KirokuDateRange()->To()->GetDateTime()), rtl::encodeDate(2024, 4, 30));
    const TZXOpenKey& key = *row.ZXOpenKey();
    EXPECT_EQ(key.ZXEventID()->Number(), 3);
    EXPECT_EQ(key.ZXUnyoProjectID()->Number(), 10);
    EXPECT_EQ(key.ZXUnyoGyomuID()->Number(), 6);
    EXPECT_EQ(key.ZXTimeSpanID()->Number(), 3);
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaID(), kQuoted);
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaName(), QStringLiteral("大川 清"));
    // The event row stores the creator as ID 10; the display name has to come from the user table.
    EXPECT_EQ(row.UpdateInfoEx()->SakuseisyaID()->DisplayName(), QStringLiteral("加藤"));
}

// An installed system's event query joins the event records in the standard columns,
// under the same bound resident; a type not in use or not asked for adds nothing. The
// query here lists the kind-9 events once more, as another system's would.
TEST_P(GeneralRecListEventTest, TheInstalledSystemsEventQueriesJoinTheEventRecords)
{
    // The context names the table of the installed systems. It must be the one that the cases
    // below fill and empty.
    host.context().stSystemTable = QStringLiteral("ＺＸシステム情報");
    const testhost::SignedIn signedIn(host, 10, 7);
    auto* type = zx::zx_cast<TZXUnyoType>(host.context().clMenu->UnyoTypeCtrl()->UnyoTypeList()->ZXAdd());
    // The type carries the same number, 70, as the SYSTEM_CD inserted for the installed cases.
    // That match ties the query to an installed system.
    type->UnyoTypeID()->SetNumber(70);
    for (const char* query : {"", "select v.*, r.氏名姓カナ, r.氏名名カナ, r.氏名姓, r.氏名名, r.性別 from GROUPWARE.REイベント記録VIEW v, "
                                  "BASIC.要介護者マスタ r where v.利用者ID = r.ＩＤ番号 (+) and v.業務区分ID = 9"})
        zx::zx_cast<TZXProgram>(type->ProgramList()->ZXAdd())->OldEventRecViewSubSQL()->SetText(QString::fromUtf8(query));
    // The query finds event 2, the one event of kind 9, so an installed system lists it twice.
    // Asking for type 30 alone drops that second copy but none of the event records themselves.
    // The condition on the resident reaches the query too: for R2 both copies remain, and for the
    // quoted resident neither does.
    const struct {
        const char* Name;
        bool Installed;
        QStringList Types;
        QString Resident;
        QList<int> Expected;
    } cases[] = {
        {"not installed", false, {}, {}, {1, 2, 3, 4}},
        {"installed", true, {}, {}, {1, 2, 2, 3, 4}},
        {"installed, of the types asked for", true, {QStringLiteral("30"), QStringLiteral("70")}, {}, {1, 2, 2, 3, 4}},
        {"installed, not asked for", true, {QStringLiteral("30")}, {}, {1, 2, 3, 4}},
        {"the resident of the system's event", true, {}, QStringLiteral("R2*************"), {2, 2}},
        {"a resident holding a quote", true, {}, kQuoted, {1, 3, 4}},
    };
    for (const auto& c : cases) {
        // The row is removed before every case, so a case without the system does not inherit it
        // from the one before.
        run("delete from BASIC.ＺＸシステム情報");
        if (c.Installed)
            run("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (70, 1)");
        TZXGeneralRecListView view;
        eventBase(view);
        view.CSort()->SetNumber(0);
        view.CUnyoTypeList()->SetStrings(c.Types);
        view.CRiyosyaID()->SetRiyosyaID(c.Resident);
        EXPECT_TRUE(view.LoadFromDB()) << c.Name;
        QList<int> found = eventIDs(view);
        // Where the second copy of event 2 falls in the list is not part of this test, so the
        // numbers are sorted before they are compared.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.Expected) << c.Name;
    }
}

// The summary of user 10's menu node 1: its task nodes 100 (入所受付, events 1 and 2),
// 101 (月間計画, event 3) and 102 (退所, no event), in node order; a folder and another
// node's task are left out. The source keeps the resident's events only.
TEST_P(GeneralRecListEventTest, TheSummaryGivesEachTaskOfTheMenuNodeItsNewestEvent)
{
    menuNode();
    // An event number of 0 stands for a task row without an event. Events 1 and 2 share task 5;
    // event 1 is the newest by its target day, 5 April, although event 2, covering March, has the
    // later event date. Event 4 has the same task but belongs to project 11, while the node is of
    // project 10.
    const struct {
        const char* Name;
        QString Resident;
        QList<int> Events;
    } cases[] = {
        {"every resident", {}, {1, 3, 0}},
        {"one resident's events", QStringLiteral("R2*************"), {2, 0, 0}},
    };
    for (const auto& c : cases) {
        TZXGeneralRecListView view;
        eventBase(view);
        view.CExecSummary()->SetValue(true);
        view.CExecSummaryUserID()->SetNumber(10);
        view.CExecSummaryTargetParentNode()->SetNumber(1);
        view.CRiyosyaID()->SetRiyosyaID(c.Resident);
        ASSERT_TRUE(view.LoadFromDB()) << c.Name;
        // The condition on the resident empties the event of a task but does not remove the task,
        // so both cases give three rows.
        ASSERT_EQ(view.GeneralRecList()->Count(), 3) << c.Name;
        QStringList tasks;
        QList<int> events;
        for (int index = 0; index < 3; ++index) {
            const TZXGeneralRec& row = *view.GeneralRec(index);
            tasks << row.ItemName()->Text();
            events << (row.RegistID()->IsNull() ? 0 : row.RegistID()->Number());
        }
        EXPECT_EQ(tasks, (QStringList{QStringLiteral("入所受付"), QStringLiteral("月間計画"), QStringLiteral("退所")})) << c.Name;
        EXPECT_EQ(events, c.Events) << c.Name;
        // Task 7 has no event in either case. Its row still carries the task in the key, taken
        // from the menu node, while the period stays null; a reader must check for null before
        // using the dates.
        const TZXGeneralRec& empty = *view.GeneralRec(2);
        EXPECT_EQ(empty.ZXOpenKey()->ZXUnyoGyomuID()->Number(), 7);
        EXPECT_TRUE(empty.KirokuDateRange()->From()->IsNull());
    }
}

// A keyword narrows the summary's task rows by the text of each task's newest event:
// resident (with sex), task name and creating user.
TEST_P(GeneralRecListEventTest, TheSummaryNarrowsItsTasksByAKeyword)
{
    menuNode();
    // 加藤 finds the two tasks whose newest event he created. 退所 has no event and so no creator to
    // match, and it drops out although the summary without a keyword lists it. A word found
    // nowhere leaves an empty list, and the load still succeeds.
    const struct {
        const char* Keyword;
        QStringList Tasks;
    } cases[] = {
        {"入所受付", {QStringLiteral("入所受付")}},
        {"加藤", {QStringLiteral("入所受付"), QStringLiteral("月間計画")}},
        {"該当なし", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keyword);
        TZXGeneralRecListView view;
        eventBase(view);
        view.CExecSummary()->SetValue(true);
        view.CExecSummaryUserID()->SetNumber(10);
        view.CExecSummaryTargetParentNode()->SetNumber(1);
        view.CSearchKeyWord()->SetText(QString::fromUtf8(c.Keyword));
        ASSERT_TRUE(view.LoadFromDB());
        QStringList tasks;
        for (int index = 0; index < view.GeneralRecList()->Count(); ++index)
            tasks << view.GeneralRec(index)->ItemName()->Text();
        EXPECT_EQ(tasks, c.Tasks);
    }
}

// This works on text alone and needs no database, so it is a plain TEST and not run for each
// engine.
TEST(GeneralRecListText, WrapsAQueryInTheStandardColumns)
{
    const QStringList lines = WrapStandardColumns(QStringLiteral("select * from X")).split(QLatin1Char('\n'));
    // The 47 lines are the select line, 44 column lines, the from line and the wrapped query. The
    // lines are compared exactly, including the space after select and from.
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.at(0), QStringLiteral("select "));
    EXPECT_EQ(lines.at(1), QStringLiteral("  運用グループID,"));
    // The last column has no comma, as the from line follows it. A column added at the end has to
    // move the comma and changes the line numbers checked here.
    EXPECT_EQ(lines.at(44), QStringLiteral("  サービス機関ID"));
    EXPECT_EQ(lines.at(45), QStringLiteral("from "));
    EXPECT_EQ(lines.at(46), QStringLiteral("  (select * from X)"));
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneralRecListTest, db::testing::testEngines(), db::testing::engineTestName);
// The derived fixture is a suite of its own and needs its own instantiation for its tests to run.
// The tests of the parent fixture are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Engines, GeneralRecListEventTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
