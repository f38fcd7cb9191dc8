// The warning levels and rules of a project: their load and save, and the level a
// record value gets from the rules in force for its item and resident.

#include "modules/care/carerecords/Warnings.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// Seeds group 1, project 10 for each test. The expected numbers rest on these rows: the highest
// level ID is 4 and the highest rule ID and rank are 7, so new ones become 5 and 8. Adding a row
// here shifts those results.
class WarningsTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the host is used.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Levels: 1 注意 (order 2, red), 2 危険 (order 1, no colour), 3 観察 (order 3), 4 要確認 (order 2).
        run("insert into GROUPWARE.UG警告レベル values (1, 10, 1, '注意', 255, 2)");
        run("insert into GROUPWARE.UG警告レベル values (1, 10, 2, '危険', null, 1)");
        run("insert into GROUPWARE.UG警告レベル values (1, 10, 3, '観察', 65280, 3)");
        // This level shares order 2 with level 1 on purpose: the case of equal orders needs two
        // levels that only the rank of their rules can separate.
        run("insert into GROUPWARE.UG警告レベル values (1, 10, 4, '要確認', 0, 2)");
        // Rules: warning, name, range, level, item, kind, in force, rank.
        const char* rules[] = {
            "(1, 10, 1, '高め', '1', 1, 1, '1', '2', 1)",      "(1, 10, 2, '高熱', '1', 2, 1, '2', '2', 2)",
            "(1, 10, 3, '停止中', '1', 2, 9, '1', '1', 3)",    "(1, 10, 4, 'Bさん', '2', 3, 1, '1', '2', 4)",
            "(1, 10, 5, '条件なし', '1', 1, 2, '1', '2', 5)",  "(1, 10, 6, '同順', '1', 4, 1, '1', '2', 6)",
            "(1, 10, 7, '誰もいない', '2', 1, 8, '1', '2', 7)",
        };
        // Each tuple starts with group and project, then the columns named above. Range '2' limits
        // rules 4 and 7 to listed residents, and '1' in the in-force column switches rule 3 off
        // although its condition would hold.
        for (const char* rule : rules)
            run(QStringLiteral("insert into GROUPWARE.UG警告管理 values ") + QString::fromUtf8(rule));
        // Conditions: warning, condition, branch, value 1, value 2, comparison (3 at least, 4 at most).
        const char* conditions[] = {"(1, 10, 1, 1, 1, '38', null, 3)", "(1, 10, 2, 1, 1, '39', null, 3)",
                                    "(1, 10, 2, 2, 1, '42', null, 4)", "(1, 10, 3, 1, 1, '0', null, 3)",
                                    "(1, 10, 4, 1, 1, '36', null, 3)", "(1, 10, 6, 1, 1, '38', null, 3)",
                                    "(1, 10, 7, 1, 1, '0', null, 3)",  "(1, 10, 99, 1, 1, '0', null, 3)"};
        // Rule 5 gets no condition at all, and the last tuple belongs to warning 99, for which
        // there is no rule. Neither may yield a level or disturb the loading of the others.
        for (const char* condition : conditions)
            run(QStringLiteral("insert into GROUPWARE.UG警告管理条件 values ") + QString::fromUtf8(condition));
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) values "
            "('B**************', '伊藤', '次郎', 'イトウ', 'ジロウ')");
        // Only rule 4 has a resident listed; rule 7 is limited to listed residents but has none,
        // so it applies to nobody.
        run("insert into GROUPWARE.UG警告管理利用者 values (1, 10, 4, 'B**************')");
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // The loads and saves work on the project named in the record's own key, so this has to run
    // before LoadFromDB or SaveToDB. The numbers match the rows seeded in SetUp.
    static void setKey(TZXBasic& object)
    {
        object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    }
};

TEST_P(WarningsTest, LevelsLoadInOrderWithTheirColoursAndSaveTheirOrderAnew)
{
    TZBWarningLevelView view;
    setKey(view);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.WarningLevelList()->Count(), 4);
    // Level 2 has order 1 and therefore comes first, although level 1 has the lower ID.
    EXPECT_EQ(view.Level(0)->WarningLevelName()->Text(), QStringLiteral("危険"));
    // Null and zero are different colours: level 2, stored without a colour, loads as white
    // (0xFFFFFF), while the 0 stored for level 4 stays 0.
    const struct {
        int id;
        TColor colour;
    } colours[] = {{1, 255}, {2, 0xFFFFFF}, {3, 65280}, {4, 0}};
    for (const auto& c : colours) {
        ASSERT_NE(view.FindLevel(c.id), nullptr) << c.id;
        EXPECT_EQ(view.FindLevel(c.id)->DispColor()->Color(), c.colour) << c.id;
    }
    EXPECT_EQ(view.FindLevel(5), nullptr);

    // The save numbers the order from the list position, not from the loaded value. Level 4 moves
    // to the front and is stored with order 1; the level added behind the four others gets order 5
    // and, as the highest ID is 4, the ID 5.
    view.WarningLevelList()->Move(view.WarningLevelList()->IndexOf(view.FindLevel(4)), 0);
    auto* added = static_cast<TZBWarningLevel*>(view.WarningLevelList()->ZXAdd());
    added->WarningLevelName()->SetText(QStringLiteral("新"));
    ASSERT_TRUE(inTransaction([&] { return view.SaveToDB(); }));
    EXPECT_EQ(added->WarningLevelID()->Number(), 5);
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.UG警告レベル where 警告レベルID = 4"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 順位 from GROUPWARE.UG警告レベル where 警告レベルID = 5"), QStringLiteral("5"));
    // 16777215 is 0xFFFFFF: a new level whose colour was never set is stored as white, not as
    // null.
    EXPECT_EQ(scalar("select 色 from GROUPWARE.UG警告レベル where 警告レベルID = 5"), QStringLiteral("16777215"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return view.SaveToDB(); }); }),
              6);
}

TEST_P(WarningsTest, AValueGetsTheLevelOfLowestOrderAmongTheRulesInForce)
{
    TZBWarningManageCtrl rules;
    setKey(rules);
    // Asks for the conditions and residents together with the rules; the counts below and the
    // evaluation of values depend on them.
    rules.CIsLoadDetail()->SetValue(true);
    ASSERT_TRUE(rules.LoadFromDB());
    ASSERT_EQ(rules.WarningManageList()->Count(), 7);
    ASSERT_NE(rules.FindWarning(2), nullptr);
    EXPECT_EQ(rules.FindWarning(2)->JyokenList()->Count(), 2);
    // The rule carries the order of its level, not its own rank: rule 2 has rank 2 but points to
    // level 2, whose order is 1.
    EXPECT_EQ(rules.FindWarning(2)->V_LevelJuni()->Number(), 1);
    ASSERT_EQ(rules.FindWarning(4)->RiyosyaList()->Count(), 1);
    EXPECT_EQ(static_cast<TZBWarningManageRiyosya*>(rules.FindWarning(4)->RiyosyaList()->Items(0))->RiyosyaID()->RiyosyaName(),
              QStringLiteral("伊藤 次郎"));

    // Item 1 is watched by rule 1 (at least 38), rule 2 (39 to 42), rule 6 (at least 38) and, for
    // resident B alone, rule 4 (at least 36). The value 40 meets rules 1, 2 and 6, and level 2
    // wins with order 1. The value 43 fails the upper bound of rule 2, which leaves levels 1 and
    // 4, both of order 2, and rule 1 wins by rank. The value 37 meets only rule 4, so B gets level
    // 3 and A none.
    const struct {
        const char* name;
        int item;
        const char* value;
        const char* resident;
        bool applicable;
        const char* level;
    } cases[] = {
        {"applicable but no match clears the level", 1, "37", "A**************", true, ""},
        {"one rule matches", 1, "38", "A**************", true, "1"},
        {"the level of order 1 beats order 2", 1, "40", "A**************", true, "2"},
        {"all conditions must hold", 1, "43", "A**************", true, "1"},
        {"a rule for listed residents", 1, "37", "B**************", true, "3"},
        {"a rule without conditions never gives its level", 2, "50", "A**************", true, ""},
        {"a rule not in force never applies", 9, "50", "A**************", false, ""},
        {"listed residents only, none listed", 8, "50", "A**************", false, ""},
        {"an item without rules", 3, "50", "A**************", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZBCKKomoku item;
        item.CKKomokuID()->SetNumber(c.item);
        item.HanyoKomoku()->ComponentID()->SetNumber(3);
        item.HanyoKomoku()->KirokusuKbn()->SetNumber(1);
        TZXKirokuKomokuValue value;
        value.SetClassTypeName(3);
        value.KirokusuKbn()->SetNumber(1);
        value.SetValueText(QString::fromUtf8(c.value));
        // Both outputs start with a wrong answer, the opposite flag and an old level, so a call
        // that leaves either of them unwritten fails.
        bool applicable = !c.applicable;
        QString level = QStringLiteral("old");
        // The two outputs say different things. Applicable with an empty level means a rule
        // watches this item for this resident but none is met, so an earlier level is to go; not
        // applicable means no rule in force concerns them.
        rules.GetWarningLevel(item, value, QString::fromUtf8(c.resident), applicable, level);
        EXPECT_EQ(applicable, c.applicable);
        EXPECT_EQ(level, QString::fromUtf8(c.level));
    }

    // Rules of equal level order: the first by rank wins (rule 1 with level 1 before
    // rule 6 with level 4).
    run("update GROUPWARE.UG警告管理 set 有効区分 = '1' where 警告ID = 2");
    // The update went straight to the database, so the loaded rules still have rule 2 in force
    // until they are read again. Without it the value 40 meets only rules 1 and 6.
    ASSERT_TRUE(rules.LoadFromDB());
    TZBCKKomoku item;
    item.CKKomokuID()->SetNumber(1);
    item.HanyoKomoku()->ComponentID()->SetNumber(3);
    TZXKirokuKomokuValue value;
    value.SetClassTypeName(3);
    value.SetValueText(QStringLiteral("40"));
    bool applicable = false;
    QString level;
    rules.GetWarningLevel(item, value, QStringLiteral("A**************"), applicable, level);
    EXPECT_EQ(level, QStringLiteral("1"));
}

// Every member of a rule's conditions and residents, in list order.
QString detailsOf(const TZBWarningManage& rule)
{
    // A null is written as "-", so that it differs from an empty text when two rules are compared.
    const auto text = [](const auto* value) { return value->IsNull() ? QStringLiteral("-") : value->Text(); };
    QStringList lines;
    for (int index = 0; index < rule.JyokenList()->Count(); ++index) {
        const auto& condition = *zx::zx_cast<TZBWarningManageJyoken>(rule.JyokenList()->Items(index));
        lines << QStringList{QStringLiteral("condition"), text(condition.ZXOpenKey()->ZXUnyoGroupID()),
                             text(condition.ZXOpenKey()->ZXUnyoProjectID()), text(condition.JyokenID()),
                             text(condition.KirokuEda()), text(condition.KirokuValue1()),
                             text(condition.KirokuValue2()), text(condition.HanteiKbn())}
                     .join(QLatin1Char(' '));
    }
    for (int index = 0; index < rule.RiyosyaList()->Count(); ++index) {
        const auto& resident = *zx::zx_cast<TZBWarningManageRiyosya>(rule.RiyosyaList()->Items(index));
        lines << QStringList{QStringLiteral("resident"), text(resident.ZXOpenKey()->ZXUnyoGroupID()),
                             text(resident.ZXOpenKey()->ZXUnyoProjectID()), resident.RiyosyaID()->Text(),
                             resident.RiyosyaID()->RiyosyaName()}
                     .join(QLatin1Char(' '));
    }
    // One text for the whole rule lets a single comparison cover the values, the number of entries
    // and their order.
    return lines.join(QLatin1Char('\n'));
}

TEST_P(WarningsTest, TheRulesConditionsAndResidentsReadTogetherAreWhatEachRuleReadsOfItsOwn)
{
    // Rule 4 has residents out of reading order, one of the same reading (ordered by
    // ID), one without a master row (left out); rule 7 has one too; project 11 has its
    // own rule 4 with a resident and a condition.
    for (const auto& [id, family, given, kana] :
         {std::tuple{"A**************", "山田", "花子", "ヤマダ"}, std::tuple{"C**************", "安藤", "一", "アンドウ"},
          std::tuple{"D**************", "安藤", "二", "アンドウ"}})
        run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) values "
                           "('%1', '%2', '%3', '%4', 'ハナコ')")
                .arg(QString::fromUtf8(id), QString::fromUtf8(family), QString::fromUtf8(given), QString::fromUtf8(kana)));
    for (const char* resident : {"(1, 10, 4, 'D**************')", "(1, 10, 4, 'A**************')",
                                 "(1, 10, 4, 'C**************')", "(1, 10, 4, 'Z**************')",
                                 "(1, 10, 7, 'A**************')", "(1, 11, 4, 'C**************')"})
        run(QStringLiteral("insert into GROUPWARE.UG警告管理利用者 values ") + QString::fromUtf8(resident));
    // The same warning ID in another project: a read that matched conditions and residents by
    // warning ID alone would add these rows to rule 4 of project 10.
    run("insert into GROUPWARE.UG警告管理 values (1, 11, 4, '別事業', '2', 1, 1, '1', '2', 1)");
    run("insert into GROUPWARE.UG警告管理条件 values (1, 11, 4, 1, 1, '1', null, 3)");

    TZBWarningManageCtrl rules;
    setKey(rules);
    rules.CIsLoadDetail()->SetValue(true);
    // Taken directly before the load, so the difference counts the load alone. Reading the details
    // rule by rule would raise it with the number of rules; here it stays at 2 for seven rules.
    const qint64 before = host.database().executedStatements();
    ASSERT_TRUE(rules.LoadFromDB());
    // The rules and, in one more read, their conditions and residents.
    EXPECT_EQ(host.database().executedStatements() - before, 2);
    ASSERT_EQ(rules.WarningManageList()->Count(), 7);
    for (int index = 0; index < rules.WarningManageList()->Count(); ++index) {
        const TZBWarningManage& loaded = *rules.Warning(index);
        SCOPED_TRACE(loaded.WarningID()->Number());
        // The same rule read by itself serves as the yardstick for the one filled by the joint
        // read.
        TZBWarningManage own;
        setKey(own);
        own.WarningID()->SetNumber(loaded.WarningID()->Number());
        ASSERT_TRUE(own.LoadFromDB());
        EXPECT_EQ(detailsOf(loaded), detailsOf(own));
    }
    // Worked by hand: rule 4's residents by reading, then ID; the one without a master row
    // left out.
    const TZBWarningManage* rule4 = rules.FindWarning(4);
    ASSERT_NE(rule4, nullptr);
    QStringList residents;
    for (int index = 0; index < rule4->RiyosyaList()->Count(); ++index)
        residents << zx::zx_cast<TZBWarningManageRiyosya>(rule4->RiyosyaList()->Items(index))->RiyosyaID()->Text();
    // C and D share the whole reading アンドウ ハナコ and are ordered by ID, then follow イトウ (B) and ヤマダ
    // (A). Z has no master row and does not appear.
    EXPECT_EQ(residents.join(QLatin1Char(',')),
              QStringLiteral("C**************,D**************,B**************,A**************"));
    EXPECT_EQ(rule4->JyokenList()->Count(), 1);
}

TEST_P(WarningsTest, ARuleSavesWholeWithTheProjectsNextIdAndRank)
{
    // No ID and no rank are set, which is what makes the save assign the project's next ones.
    TZBWarningManage rule;
    setKey(rule);
    rule.WarningName()->SetText(QStringLiteral("脈拍"));
    rule.YukouKbn()->SetText(QStringLiteral("2"));
    rule.CKKomokuID()->SetNumber(5);
    // The conditions get no ID either. The save numbers them in list order, so the second bound,
    // 120, is found under condition ID 2.
    for (const char* bound : {"50", "120"}) {
        auto* jyoken = static_cast<TZBWarningManageJyoken*>(rule.JyokenList()->ZXAdd());
        jyoken->KirokuValue1()->SetText(QString::fromUtf8(bound));
        jyoken->HanteiKbn()->SetNumber(6);
    }
    // The ID is given in its short form. After loading, the rule knows the resident by the padded
    // form only, and asking for the short one finds nothing.
    static_cast<TZBWarningManageRiyosya*>(rule.RiyosyaList()->ZXAdd())->RiyosyaID()->SetRiyosyaID(QStringLiteral("B"));
    ASSERT_TRUE(inTransaction([&] { return rule.SaveToDB(); }));
    EXPECT_EQ(rule.WarningID()->Number(), 8);
    EXPECT_EQ(rule.Juni()->Number(), 8);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG警告管理条件 where 警告ID = 8"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select 記録値1 from GROUPWARE.UG警告管理条件 where 警告ID = 8 and 条件ID = 2"), QStringLiteral("120"));

    // A second object is loaded so that the checks see what the database holds and not what the
    // saved object still has in memory.
    TZBWarningManage loaded;
    setKey(loaded);
    loaded.WarningID()->SetNumber(8);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.WarningName()->Text(), QStringLiteral("脈拍"));
    EXPECT_EQ(loaded.JyokenList()->Count(), 2);
    EXPECT_TRUE(loaded.HasRiyosya(QStringLiteral("B**************")));
    EXPECT_FALSE(loaded.HasRiyosya(QStringLiteral("B")));

    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded.SaveToDB(); }); }),
              6);
    // Deleting takes the rule's residents along. The seven rules left are the seeded ones, which
    // also shows that saving the loaded rule again added no second row for it.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG警告管理利用者 where 警告ID = 8"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.UG警告管理"), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(Engines, WarningsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
