// The per-organisation names, loaded and saved back by their screen for one
// organisation and kind prefix, hold against the other workstations: two workstations
// save and delete copies of those entries (see GuardedRecordCases.h); another
// organisation's entries and kinds outside the prefix are no part of the copy, and a
// copy of a table named at run time holds that table's entries.

#include "framework/core/tests/GuardedRecordCases.h"

#include "framework/business/commonmasters/ZBKikanBetuM.h"
#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

namespace {

// Returns an unloaded master for organisation 12 and the prefix 方法, which covers 方法1 and 方法2 but
// not 分類1. Without a table name CTableName stays unset and the master works on the default table.
std::unique_ptr<TZBKikanBetuM> names(const QString& ATable = QString())
{
    auto master = std::make_unique<TZBKikanBetuM>();
    master->ZXOpenKey()->ZXKikanID()->SetKikanID(12);
    master->CKubun->SetText(QStringLiteral("方法"));
    if (!ATable.isEmpty())
        master->CTableName->SetText(ATable);
    return master;
}

// Puts four rows into the table, two of them within the scope of names(). The third differs by
// kind and the fourth by organisation, so a guard or a delete that reaches too far has something
// to hit.
void insertRows(testhost::TestHost& AHost, const QString& ATable)
{
    for (const char* row : {"(12, '方法1', '1', '訪問', 1)", "(12, '方法2', '1', '通所', 2)", "(12, '分類1', '1', '身体', 1)",
                            "(13, '方法1', '1', '訪問', 1)"})
        AHost.run(QStringLiteral("insert into %1 (サービス機関ＣＤ, 区分, ＣＤ, 名称, 順位) values ").arg(ATable) +
                  QString::fromUtf8(row));
}

// The full name of the table the master uses when CTableName is unset. The set-up, the direct
// updates and the guarded record case all refer to it.
const QString kDefaultTable = QStringLiteral("BASIC.機関別各種名称マスタ");
const QString kOtherTable = QStringLiteral("BASIC.機関別名称控");

// The first variant changes the entry of the second kind only.
const zxtest::GuardedRecordCase kNames{
    "OrganisationNamesOfAKindPrefix",
    [](testhost::TestHost& AHost) {
        AHost.loadSchema(QStringLiteral("BASIC"));
        insertRows(AHost, kDefaultTable);
    },
    [] { return std::unique_ptr<TZBKikanBetuM>(names()); },
    [](TZXBasic& ARecord, int AVariant) {
        // The cast holds because the factory of this case creates only this type.
        auto& master = static_cast<TZBKikanBetuM&>(ARecord);
        // An empty list gives -1, and the function then returns without a change because there is
        // no entry to rename.
        const int last = master.CodeList()->Count() - 1;
        if (last < 0)
            return;
        // With both entries loaded, variant 1 renames 方法2 at the end of the list and other
        // variants rename 方法1 at the start, for example to 名称2. A guard that looked at the first
        // entry alone would miss variant 1.
        if (AVariant == 1)
            master.Meisyo(last)->Name()->SetText(QStringLiteral("短期"));
        else
            master.Meisyo(0)->Name()->SetText(QStringLiteral("名称%1").arg(AVariant));
    },
    {kDefaultTable},
};

const zxtest::GuardedRecordCase kCases[] = {kNames};

using OrganisationNamesGuardTest = zxtest::GuardedRecordTest;
ZXTEST_GUARDED_RECORD_TESTS(OrganisationNamesGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, OrganisationNamesGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

// Two tables of the same layout start with identical rows, so reading, guarding or writing the
// wrong one shows up as a difference. The tests load a copy first, then change rows directly as
// another workstation would, and then save or delete the copy.
class OrganisationNamesScopeGuardTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        // insertRows fills five of these eight columns. The protection flag and both dates stay
        // null.
        host.run(QStringLiteral("create table %1 (サービス機関ＣＤ NUMBER(10), 区分 VARCHAR2(20), ＣＤ VARCHAR2(20), "
                                "名称 VARCHAR2(100), 削除不可FLG VARCHAR2(1), 適用開始日 DATE, 適用終了日 DATE, 順位 NUMBER(5))")
                     .arg(kOtherTable));
        insertRows(host, kDefaultTable);
        insertRows(host, kOtherTable);
    }
    bool save(TZXBasic& ACopy)
    {
        return zxtest::inTransaction(host.database(), [&] { return ACopy.SaveToDB(); });
    }
    // Reads the table directly, past the master. Organisation and kind together match one row of
    // insertRows.
    QString firstName(const QString& ATable)
    {
        return host.scalar(QStringLiteral("select 名称 from %1 where サービス機関ＣＤ = 12 and 区分 = '方法1'").arg(ATable));
    }
    // Looks at the latest message shown, and is false when none has been shown.
    bool refused()
    {
        const auto& shown = host.messages().messages();
        return !shown.empty() && shown.back().text == TZXRecordGuard::ChangedMessage;
    }
};

TEST_P(OrganisationNamesScopeGuardTest, ChangesOutsideTheOrganisationKindsAndTableRefuseNothing)
{
    auto copy = names(kOtherTable);
    ASSERT_TRUE(copy->LoadFromDB());
    ASSERT_EQ(copy->CodeList()->Count(), 2);
    // The updates come after the load, since earlier ones would simply be part of the copy. This
    // one touches the copy's own table, but only rows of another organisation or another kind.
    host.run(QStringLiteral("update %1 set 名称 = '他の端末' where サービス機関ＣＤ = 13 or 区分 = '分類1'").arg(kOtherTable));
    // Here organisation and kinds do match, but the table is the other one. Its 方法1 must still
    // read 他の端末 after the save, which shows that the save did not write there either.
    host.run(QStringLiteral("update %1 set 名称 = '他の端末' where サービス機関ＣＤ = 12").arg(kDefaultTable));
    copy->Meisyo(0)->Name()->SetText(QStringLiteral("訪問介護"));
    EXPECT_TRUE(save(*copy));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(firstName(kOtherTable), QStringLiteral("訪問介護"));
    EXPECT_EQ(firstName(kDefaultTable), QStringLiteral("他の端末"));
}

// The other workstation changes 方法2 while the copy edits 方法1. The save is still refused, so the
// guard covers all entries of the copy and not just the edited one.
TEST_P(OrganisationNamesScopeGuardTest, AChangeOfTheNamedTablesEntriesRefusesTheSaveAndTheDelete)
{
    auto copy = names(kOtherTable);
    ASSERT_TRUE(copy->LoadFromDB());
    host.run(QStringLiteral("update %1 set 名称 = '他の端末' where サービス機関ＣＤ = 12 and 区分 = '方法2'").arg(kOtherTable));
    copy->Meisyo(0)->Name()->SetText(QStringLiteral("訪問介護"));
    EXPECT_FALSE(save(*copy));
    EXPECT_TRUE(refused());
    EXPECT_FALSE(zxtest::inTransaction(host.database(), [&] { return copy->DeleteRecord(); }));
    EXPECT_TRUE(refused());
    EXPECT_EQ(firstName(kOtherTable), QStringLiteral("訪問"));
    // A save deletes the entries in scope before it inserts them again, so four remaining rows
    // show that neither refused call left a deletion behind.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from %1").arg(kOtherTable)), QStringLiteral("4"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OrganisationNamesScopeGuardTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
