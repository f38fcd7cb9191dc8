// The home-help code masters: the kinds of the system, a group's codes with the shared
// ones of group 9999, the exact-group lookups, the order by 順位, the renumbering save and
// the atomicity of a save and a delete.

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"

#include "framework/core/tests/HostEngineTest.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

class KakusyuCodeTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("HELPER"));
        host.run(QStringLiteral("insert into HELPER.M各種コード種別 values ('01', '担当区分', '2')"));
        host.run(QStringLiteral("insert into HELPER.M各種コード種別 values ('02', '資格', '2')"));
        host.run(QStringLiteral("insert into HELPER.M各種コード種別 values ('09', '他システム', '1')"));
        // Group 1's charge kinds out of code order, a shared charge kind and qualification,
        // and a code of group 2.
        code(1, "01", "5", "主", 2);
        code(1, "01", "3", "副", 1);
        code(1, "01", "7", "同行", 2);
        code(9999, "01", "1", "共通担当", 1);
        code(9999, "02", "1", "介護福祉士", 1);
        code(2, "02", "4", "初任者", 1);
    }

    void code(int group, const char* kind, const char* code, const char* name, int order)
    {
        host.run(QStringLiteral("insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, "
                                "コード略称１, コード略称２, 順位) values (%1, '%2', '%3', '%4', '%4略', '', %5)")
                     .arg(group)
                     .arg(QString::fromUtf8(kind), QString::fromUtf8(code), QString::fromUtf8(name))
                     .arg(order));
    }

    // "group:kind:code:name" of every item in list order.
    static QStringList items(const TZPKakusyuCodeM& master)
    {
        QStringList out;
        for (int i = 0; i < master.CodeList()->Count(); ++i) {
            const TZPKakusyuCode* item = master.Item(i);
            out << item->UnyoGroupCD()->GetNumberText() + QLatin1Char(':') + item->CodeSyubetu()->Text() +
                       QLatin1Char(':') + item->Code()->Text() + QLatin1Char(':') + item->Name()->Text();
        }
        return out;
    }

    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }
};

TEST_P(KakusyuCodeTest, TheKindsOfTheSystemByKindCode)
{
    TZPCodeSyubetuM kinds;
    ASSERT_TRUE(kinds.LoadFromDB());
    ASSERT_EQ(kinds.CodeList()->Count(), 2);
    EXPECT_EQ(kinds.GetNameByCode(QStringLiteral("01")), QStringLiteral("担当区分"));
    EXPECT_EQ(kinds.GetNameByCode(QStringLiteral("02")), QStringLiteral("資格"));
    EXPECT_EQ(kinds.IndexOfCode(QStringLiteral("09")), -1);
}

TEST_P(KakusyuCodeTest, AGroupSeesItsOwnAndTheSharedCodesByKindThenOrderThenCode)
{
    TZPKakusyuCodeM master;
    master.CUnyoGroupCD()->SetNumber(1);
    ASSERT_TRUE(master.LoadFromDB()) << qPrintable(host.messages().lastMessage().text);
    EXPECT_EQ(items(master), (QStringList{QStringLiteral("9999:01:1:共通担当"),
                                          QStringLiteral("1:01:3:副"), QStringLiteral("1:01:5:主"),
                                          QStringLiteral("1:01:7:同行"), QStringLiteral("9999:02:1:介護福祉士")}));
    const TZPKakusyuCode* first = master.Item(1);
    EXPECT_EQ(first->SyubetuName()->Text(), QStringLiteral("担当区分"));
    EXPECT_EQ(first->CodeSyubetuName()->Text(), QStringLiteral("担当区分"));
    EXPECT_EQ(first->Ryaku1()->Text(), QStringLiteral("副略"));
    EXPECT_EQ(first->CodeNO()->Number(), 3);

    master.CSyubetu()->SetText(QStringLiteral("02"));
    ASSERT_TRUE(master.LoadFromDB());
    EXPECT_EQ(items(master), QStringList{QStringLiteral("9999:02:1:介護福祉士")});
}

TEST_P(KakusyuCodeTest, TheLookupsCompareTheGroupExactlySoSharedCodesServeOnlyGroup9999)
{
    TZPKakusyuCodeM master;
    master.CUnyoGroupCD()->SetNumber(1);
    ASSERT_TRUE(master.LoadFromDB());
    struct Case {
        const char* group;
        const char* kindName;
        const char* code;
        bool found;
    };
    const Case cases[] = {
        {"1", "担当区分", "5", true},       {"1", "担当区分", "1", false}, {"9999", "担当区分", "1", true},
        {"1", "資格", "1", false},          {"9999", "資格", "1", true},   {"1", "資格", "5", false},
        {"2", "担当区分", "5", false},
    };
    for (const Case& c : cases) {
        const TZPKakusyuCode* found = master.FindByCode(QString::fromUtf8(c.group), QString::fromUtf8(c.kindName),
                                                        QString::fromUtf8(c.code));
        EXPECT_EQ(found != nullptr, c.found) << c.group << " " << c.kindName << " " << c.code;
        if (found != nullptr) {
            EXPECT_EQ(found->Code()->Text(), QString::fromUtf8(c.code));
        }
    }
    // The first by 順位, not by code; the group's own, not the shared one listed before it.
    EXPECT_EQ(master.GetFirstCode(1, QStringLiteral("担当区分")), QStringLiteral("3"));
    EXPECT_EQ(master.GetFirstCode(9999, QStringLiteral("担当区分")), QStringLiteral("1"));
    EXPECT_EQ(master.GetFirstCode(1, QStringLiteral("資格")), QString());
    EXPECT_EQ(master.GetFirstCode(2, QStringLiteral("担当区分")), QString());
}

TEST_P(KakusyuCodeTest, AGroupWithoutCodesOfItsOwnStillListsTheSharedOnes)
{
    TZPKakusyuCodeM master;
    master.CUnyoGroupCD()->SetNumber(3);
    master.CSyubetu()->SetText(QStringLiteral("01"));
    ASSERT_TRUE(master.LoadFromDB());
    EXPECT_EQ(items(master), QStringList{QStringLiteral("9999:01:1:共通担当")});
    EXPECT_EQ(master.GetFirstCode(3, QStringLiteral("担当区分")), QString());
}

TEST_P(KakusyuCodeTest, ASaveRewritesOneKindOfTheGroupWithOrderFromOneAndNumbersNewCodes)
{
    TZPKakusyuCodeM master;
    master.CUnyoGroupCD()->SetNumber(1);
    master.CSyubetu()->SetText(QStringLiteral("01"));
    ASSERT_TRUE(master.LoadFromDB());
    // Keep the group's own codes only, reversed, and add a new one.
    for (int i = master.CodeList()->Count() - 1; i >= 0; --i)
        if (master.Item(i)->UnyoGroupCD()->Number() != 1)
            master.CodeList()->Delete(i);
    ASSERT_EQ(master.CodeList()->Count(), 3);
    master.CodeList()->SortItems([](const TObject* a, const TObject* b) {
        return static_cast<const TZPKakusyuCode*>(a)->CodeNO()->Number() >
               static_cast<const TZPKakusyuCode*>(b)->CodeNO()->Number();
    });
    auto* added = zx::zx_cast<TZPKakusyuCode>(master.CodeList()->ZXAdd());
    added->Name()->SetText(QStringLiteral("新規"));
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
    EXPECT_EQ(added->Code()->Text(), QStringLiteral("8"));

    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.M各種コード where 運用グループＣＤ = 1")),
              QStringLiteral("4"));
    const QStringList order = db::testing::rows(
        host.database(), QStringLiteral("select コード, 順位 from HELPER.M各種コード where 運用グループＣＤ = 1 "
                                        "order by 順位"));
    ASSERT_EQ(order.size(), 4);
    EXPECT_TRUE(order[0].startsWith(QStringLiteral("7"))) << qPrintable(order.join('|'));
    EXPECT_TRUE(order[1].startsWith(QStringLiteral("5"))) << qPrintable(order.join('|'));
    EXPECT_TRUE(order[2].startsWith(QStringLiteral("3"))) << qPrintable(order.join('|'));
    EXPECT_TRUE(order[3].startsWith(QStringLiteral("8"))) << qPrintable(order.join('|'));
    // The shared codes and the other group stay.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.M各種コード where 運用グループＣＤ <> 1")),
              QStringLiteral("3"));
}

TEST_P(KakusyuCodeTest, AnUnchangedSaveKeepsTheSharedCodesOutOfTheGroup)
{
    const QString all = QStringLiteral("select 運用グループＣＤ, コード種別, コード, 順位 from HELPER.M各種コード "
                                       "order by 運用グループＣＤ, コード種別, 順位");
    struct Case {
        const char* kind; // empty: every kind
    };
    for (const Case& c : {Case{"01"}, Case{""}}) {
        TZPKakusyuCodeM master;
        master.CUnyoGroupCD()->SetNumber(1);
        master.CSyubetu()->SetText(QString::fromUtf8(c.kind));
        ASSERT_TRUE(master.LoadFromDB());
        ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); })) << c.kind;
        // Group 1's codes renumbered in list order (3, 5, 7), the others untouched.
        EXPECT_EQ(db::testing::rows(host.database(), all),
                  (QStringList{QStringLiteral("1|01|3|1"), QStringLiteral("1|01|5|2"), QStringLiteral("1|01|7|3"),
                               QStringLiteral("2|02|4|1"), QStringLiteral("9999|01|1|1"),
                               QStringLiteral("9999|02|1|1")}))
            << c.kind;
    }
}

TEST_P(KakusyuCodeTest, WithoutAGroupASaveAndADeleteTouchNothing)
{
    TZPKakusyuCodeM master;
    master.CSyubetu()->SetText(QStringLiteral("01"));
    ASSERT_TRUE(master.LoadFromDB());
    ASSERT_GT(master.CodeList()->Count(), 0);
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return master.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.M各種コード")), QStringLiteral("6"));
}

TEST_P(KakusyuCodeTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTableAsBefore)
{
    TZPKakusyuCodeM master;
    master.CUnyoGroupCD()->SetNumber(1);
    master.CSyubetu()->SetText(QStringLiteral("01"));
    ASSERT_TRUE(master.LoadFromDB());
    master.CodeList()->Delete(1); // one of the group's own codes
    auto* added = zx::zx_cast<TZPKakusyuCode>(master.CodeList()->ZXAdd());
    added->Name()->SetText(QStringLiteral("新規"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] {
                  added->CodeNO()->SetIsNull(true);
                  return inTransaction([&] { return master.SaveToDB(); });
              }),
              4);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return master.DeleteDB(); }); }),
              1);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from HELPER.M各種コード where 運用グループＣＤ = 1")),
              QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Engines, KakusyuCodeTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
