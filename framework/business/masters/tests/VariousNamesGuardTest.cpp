// The various-names master, loaded and saved back by its screen a kind prefix at a
// time, holds against the other workstations: two workstations save and delete copies
// of the entries under one prefix (see GuardedRecordCases.h); entries of kinds outside
// the prefix are no part of the copy, and a change of them refuses nothing.

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"

#include <gtest/gtest.h>

namespace {

// "A_" holds the kinds beginning with those two characters taken literally: "A_1" and
// "A_2", not "AX1".
std::unique_ptr<TZBKakusyuMeisyoM> names()
{
    auto master = std::make_unique<TZBKakusyuMeisyoM>();
    master->_CKubun->SetText(QStringLiteral("A_"));
    return master;
}

void seedNames(testhost::TestHost& AHost)
{
    AHost.loadSchema(QStringLiteral("BASIC"));
    for (const char* row : {"('A_1', '1', '朝')", "('A_1', '2', '昼')", "('A_2', '1', '自宅')", "('AX1', '1', '他')"})
        AHost.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ") + QString::fromUtf8(row));
}

// The first variant changes an entry of the second kind only.
const zxtest::GuardedRecordCase kNames{
    "VariousNamesOfAKindPrefix",
    seedNames,
    [] { return std::unique_ptr<TZBKakusyuMeisyoM>(names()); },
    [](TZXBasic& ARecord, int AVariant) {
        auto& master = static_cast<TZBKakusyuMeisyoM&>(ARecord);
        const int last = master.CodeList()->Count() - 1;
        if (last < 0)
            return;
        if (AVariant == 1)
            master.Meisyo(last)->Name()->SetText(QStringLiteral("施設"));
        else
            master.Meisyo(0)->Name()->SetText(QStringLiteral("名称%1").arg(AVariant));
    },
    {QStringLiteral("BASIC.各種名称マスタ")},
};

const zxtest::GuardedRecordCase kCases[] = {kNames};

using VariousNamesGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(VariousNamesGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, VariousNamesGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

class VariousNamesPrefixGuardTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        seedNames(host);
    }
    bool save(TZXBasic& ACopy)
    {
        return zxtest::inTransaction(host.database(), [&] { return ACopy.SaveToDB(); });
    }
};

TEST_P(VariousNamesPrefixGuardTest, AChangeOutsideThePrefixRefusesNothing)
{
    auto copy = names();
    ASSERT_TRUE(copy->LoadFromDB());
    ASSERT_EQ(copy->CodeList()->Count(), 3);
    host.run(QStringLiteral("update BASIC.各種名称マスタ set 名称 = '他の端末' where 区分 = 'AX1'"));
    copy->Meisyo(0)->Name()->SetText(QStringLiteral("朝食"));
    EXPECT_TRUE(save(*copy));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(host.scalar(QStringLiteral("select 名称 from BASIC.各種名称マスタ where 区分 = 'A_1' and ＣＤ = '1'")),
              QStringLiteral("朝食"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 名称 from BASIC.各種名称マスタ where 区分 = 'AX1'")), QStringLiteral("他の端末"));
}

TEST_P(VariousNamesPrefixGuardTest, AChangeInsideThePrefixRefusesTheSave)
{
    auto copy = names();
    ASSERT_TRUE(copy->LoadFromDB());
    host.run(QStringLiteral("update BASIC.各種名称マスタ set 名称 = '他の端末' where 区分 = 'A_2'"));
    copy->Meisyo(0)->Name()->SetText(QStringLiteral("朝食"));
    EXPECT_FALSE(save(*copy));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(host.scalar(QStringLiteral("select 名称 from BASIC.各種名称マスタ where 区分 = 'A_1' and ＣＤ = '1'")),
              QStringLiteral("朝"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VariousNamesPrefixGuardTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
