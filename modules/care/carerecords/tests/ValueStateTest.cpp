// The value-state rules: which rule a record value meets, the states and destinations
// it then gets, and the rules' load, save and delete on both engines.

#include "modules/care/common/ValueState.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXStateRelation.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

constexpr int kChoice = 11; // a one-choice list: the value is the entry ID as text

// Appends a rule to the list, and the order of the calls is the rank: of two rules for the same
// item and value, the one added first wins. Both item IDs get the same number, as the records in
// the test below do.
void addRule(TZXKirokuValueStateView& view, int project, int item, const char* value, const char* states)
{
    auto* rule = static_cast<TZBKirokuValueState*>(view.KirokuValueStateList()->ZXAdd());
    rule->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    rule->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    rule->CKKomokuID()->SetNumber(item);
    rule->KomokuID()->SetNumber(item);
    rule->SetClassTypeName(kChoice);
    rule->SetValueText(QString::fromUtf8(value));
    rule->StateIDS()->SetCommaText(QString::fromUtf8(states));
}

// Kind "1" asks for all the listed states, kind "2" for at least one of them. Each call adds a
// relation with one target in group 2.
void addRelation(TZXStateRelationView& view, int project, const char* kind, const char* states, int toProject,
                 int toTask)
{
    auto* relation = static_cast<TZXStateRelation*>(view.StateRelationList()->ZXAdd());
    relation->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    relation->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    relation->JyokenKbn()->SetText(QString::fromUtf8(kind));
    relation->StateIDS()->SetCommaText(QString::fromUtf8(states));
    auto* target = static_cast<TZXRelationGyomu*>(relation->RelationGyomuList()->ZXAdd());
    target->TransUnyoGroupID()->SetNumber(2);
    target->TransUnyoProjectID()->SetNumber(toProject);
    target->TransUnyoGyomuID()->SetNumber(toTask);
}

QString statesOf(const TZBCareKiroku& record)
{
    QStringList states;
    for (int index = 0; index < record.StateList()->Count(); ++index)
        states << QString::number(static_cast<const TZXState*>(record.StateList()->Items(index))->StateID()->Number());
    return states.join(QLatin1Char(','));
}

// Writes each destination as group/project/task, for example "2/20/5", in list order.
QString destinationsOf(const TZBCareKiroku& record)
{
    QStringList destinations;
    const TZXList& list = *record.FrTransInfo()->ToTransList();
    for (int index = 0; index < list.Count(); ++index) {
        const TZXOpenKey& key = *static_cast<const TZXToTrans*>(list.Items(index))->ZXOpenKey();
        destinations << QStringLiteral("%1/%2/%3")
                            .arg(key.ZXUnyoGroupID()->Number())
                            .arg(key.ZXUnyoProjectID()->Number())
                            .arg(key.ZXUnyoGyomuID()->Number());
    }
    return destinations.join(QLatin1Char(' '));
}

// Value "3" of item 1 takes states 1 and 2 from the first rule, which meets the relation to
// project 20 but not the one that also needs state 4. A value without a rule clears states and
// destinations if the item has rules in the project. If it has none, the record is left alone, so
// states set by hand survive.
TEST(ValueState, ARecordValueTakesTheStatesAndDestinationsOfItsRule)
{
    TZXKirokuValueStateView rules;
    addRule(rules, 10, 1, "3", "1,2");
    addRule(rules, 10, 1, "3", "4"); // later in rank: never wins
    addRule(rules, 10, 1, "5", "3");
    addRule(rules, 11, 2, "3", "3");
    TZXStateRelationView relations;
    addRelation(relations, 10, "1", "1,2", 20, 5);  // both states
    addRelation(relations, 10, "2", "3,9", 21, 6);  // any state
    addRelation(relations, 10, "1", "1,4", 22, 7);  // 4 is not given with 1
    addRelation(relations, 11, "2", "1", 29, 9);    // another project

    const struct {
        const char* name;
        int project;
        int item;
        const char* value;
        const char* states;
        const char* destinations;
        // The span goes from 1 to 3 when a rule gives states and stays 1 otherwise, also when the
        // states are cleared.
        int span;
    } cases[] = {
        {"a rule with both states met", 10, 1, "3", "1,2", "2/20/5", 3},
        {"a rule met by any state", 10, 1, "5", "3", "2/21/6", 3},
        {"a value without rule of a rule-driven item", 10, 1, "9", "", "", 1},
        {"an item without rules keeps what it had", 10, 2, "3", "7", "2/99/1", 1},
        {"the rules of another project", 11, 1, "3", "7", "2/99/1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCareKiroku record;
        record.CKKomokuID()->SetNumber(c.item);
        record.KomokuID()->SetNumber(c.item);
        record.SetClassTypeName(kChoice);
        record.SetValueText(QString::fromUtf8(c.value));
        record.TaisyoSpanKbn()->SetNumber(1);
        // State 7 and destination 2/99/1 come from no rule or relation here, so a kept record can
        // be told from a cleared or rewritten one.
        static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(7);
        auto* old = static_cast<TZXToTrans*>(record.FrTransInfo()->ToTransList()->ZXAdd());
        old->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
        old->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(99);
        old->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(1);

        carerecords::ApplyKirokuValueState(record, c.project, rules, relations, TZBTransTargets{});
        EXPECT_EQ(statesOf(record), QString::fromUtf8(c.states));
        EXPECT_EQ(destinationsOf(record), QString::fromUtf8(c.destinations));
        EXPECT_EQ(record.TaisyoSpanKbn()->Number(), c.span);
    }
}

// Subject 1 takes the record's resident and ignores the room group. Subject 2 takes the chosen
// room group, where 0 means none was chosen and leaves the field null. Subject 3 takes neither.
// The group, project, task, type and task kind come from the target in all cases.
TEST(ValueState, ADestinationIsAboutTheResidentOrTheChosenRoomGroupAsItsProgramSays)
{
    TZXRelationGyomu target;
    target.TransUnyoGroupID()->SetNumber(2);
    target.TransUnyoProjectID()->SetNumber(20);
    target.TransUnyoGyomuID()->SetNumber(5);
    target.TransGyomuKbnID()->SetNumber(3);
    target.TransUnyoTypeID()->SetNumber(40);
    const struct {
        int subject;
        int roomGroup;
        // A resident ID is stored padded with asterisks, so "R1" does not read back as it was set.
        const char* resident;
        int roomGroupOut; // 0: none
    } cases[] = {{1, 8, "R1*************", 0}, {2, 8, "", 8}, {2, 0, "", 0}, {3, 8, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        TZBCareKiroku record;
        record.Riyosya()->SetRiyosyaID(QStringLiteral("R1"));
        TZBTransTargets targets;
        // Captures the loop variable by reference, which is sound because targets does not outlive
        // this pass of the loop.
        targets.SubjectOf = [&c](const TZXRelationGyomu&) { return c.subject; };
        targets.RoomGroupID = c.roomGroup;
        const TZXToTrans* destination = carerecords::AddDestination(record, target, targets);
        ASSERT_NE(destination, nullptr);
        EXPECT_EQ(destination->ZXOpenKey()->ZXSubjectID()->Number(), c.subject);
        EXPECT_EQ(destination->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QString::fromUtf8(c.resident));
        EXPECT_EQ(destination->RoomGroupID()->IsNull() ? 0 : destination->RoomGroupID()->Number(), c.roomGroupOut);
        EXPECT_EQ(destination->GyomuKbnID()->Number(), 3);
        EXPECT_EQ(destination->ZXOpenKey()->ZXUnyoTypeID()->Number(), 40);
        // Shows that the returned destination was also added to the record's own list.
        EXPECT_EQ(destinationsOf(record), QStringLiteral("2/20/5"));
    }
}

// Runs on a real database with three rules: two for project 10, and one for project 11 that shows
// whether a load, save or delete stays within its project.
class ValueStateDatabaseTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip inside the base SetUp ends only that function, so without this return the
        // statements below would still run.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Generic item 100 has component 11, the same number as kChoice, so the values of the
        // rules are read as entry IDs of a one-choice list.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (100, 11, 1)");
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 非表示フラグ) "
            "values (1, 10, 1, 100, '排便', '1')");
        // The last column is '2' here and '1' for the other items: this is the hidden item, which
        // the sorted load puts last.
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 非表示フラグ) "
            "values (1, 10, 2, 100, '嘔吐', '2')");
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 非表示フラグ) "
            "values (1, 11, 1, 100, '排尿', '1')");
        // The values follow the table's column order: group, project, SEQ, item, value, an unused
        // null, states and rank. SEQ identifies a rule within its project, while the rank orders
        // the rules.
        run("insert into GROUPWARE.RCケア記録自動転送 values (1, 10, 1, 2, '1', null, '5', 1)");
        run("insert into GROUPWARE.RCケア記録自動転送 values (1, 10, 2, 1, '3', null, '1,2', 2)");
        run("insert into GROUPWARE.RCケア記録自動転送 values (1, 11, 1, 1, '2', null, '3', 1)");
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // Writes each rule as project:item=value>states, so "10:1=3>1,2" gives states 1 and 2 for
    // value 3 of item 1 in project 10.
    static QString rulesOf(const TZXKirokuValueStateView& view)
    {
        QStringList rules;
        for (int index = 0; index < view.KirokuValueStateList()->Count(); ++index) {
            const TZBKirokuValueState& rule = *view.ValueState(index);
            rules << QStringLiteral("%1:%2=%3>%4")
                         .arg(rule.ZXOpenKey()->ZXUnyoProjectID()->Number())
                         .arg(rule.CKKomokuID()->Number())
                         .arg(rule.ValueTextOf(1), rule.StateIDS()->CommaText());
        }
        return rules.join(QLatin1Char(' '));
    }
};

// Rank comes before project: over the whole group, both rules of rank 1 precede the rank 2 rule of
// project 10. Sort 1 puts hidden items behind the others, so item 2 drops to the end despite its
// better rank.
TEST_P(ValueStateDatabaseTest, LoadsTheRulesInRankOrderWithTheirTypedValues)
{
    const struct {
        const char* name;
        int project; // 0: the whole group
        int sort;
        const char* expected;
    } cases[] = {
        {"one project", 10, 0, "10:2=1>5 10:1=3>1,2"},
        {"hidden items last", 10, 1, "10:1=3>1,2 10:2=1>5"},
        {"the whole group", 0, 0, "10:2=1>5 11:1=2>3 10:1=3>1,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXKirokuValueStateView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        // Leaving the project unset, not setting it to 0, is what loads the whole group.
        if (c.project != 0)
            view.CUnyoProjectID()->SetNumber(c.project);
        view.CSort()->SetNumber(c.sort);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(rulesOf(view), QString::fromUtf8(c.expected));
    }
    TZXKirokuValueStateView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    ASSERT_TRUE(view.LoadFromDB());
    // HasValueState returns the rule in the list itself, here the third one in the group's order,
    // and null for an item without a rule.
    EXPECT_EQ(view.HasValueState(10, 1), view.ValueState(2));
    EXPECT_EQ(view.HasValueState(10, 3), nullptr);
}

// SEQ and rank part ways here. After the move, the rule with SEQ 2 comes first and gets rank 1 but
// keeps its SEQ, while the added rule gets SEQ 3. A reload then returns the rules in the new list
// order.
TEST_P(ValueStateDatabaseTest, ASaveRewritesTheProjectsRulesInListOrder)
{
    TZXKirokuValueStateView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.CUnyoProjectID()->SetNumber(10);
    ASSERT_TRUE(view.LoadFromDB());
    view.KirokuValueStateList()->Move(1, 0);
    addRule(view, 10, 2, "4", "6,7");
    // Save and delete are run inside a transaction that the caller opens, and their result is
    // passed on to it.
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(view.ValueState(2)->SEQ()->Number(), 3);
    EXPECT_EQ(scalar("select 状態IDS from GROUPWARE.RCケア記録自動転送 where 運用事業ID = 10 and SEQ = 3"),
              QStringLiteral("6,7"));
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.RCケア記録自動転送 where 運用事業ID = 10 and SEQ = 2"),
              QStringLiteral("1"));
    // Rewriting project 10 must leave the rule of project 11 in the table.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録自動転送 where 運用事業ID = 11"), QStringLiteral("1"));

    TZXKirokuValueStateView reloaded;
    reloaded.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    reloaded.CUnyoProjectID()->SetNumber(10);
    ASSERT_TRUE(reloaded.LoadFromDB());
    EXPECT_EQ(rulesOf(reloaded), QStringLiteral("10:1=3>1,2 10:2=1>5 10:2=4>6,7"));

    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return view.SaveToDB(); }); }),
              4);
    // Deletes by the view's project, so of the four rules now stored the one of project 11
    // remains.
    EXPECT_TRUE(inTransaction([&] { return view.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録自動転送"), QStringLiteral("1"));
}

// The TEST_P cases above run once for each engine listed here; without this line they would have
// no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Engines, ValueStateDatabaseTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
