// The fixed-phrase dictionary's saves and deletes, as the phrase screens run them, under
// the fault injector on both engines: a failure at any statement leaves every table as
// it was and is reported.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXTeikeiBun.h"
#include "framework/host/HostCoreServices.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CoreAtomicityTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, '山田', '太郎')"));
    }
    void TearDown() override
    {
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // Run in a transaction of the host's own, kept only when the work succeeded.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(CoreAtomicityTest, PhrasesAndSearchKeysAreSavedAndDeletedAllOrNothing)
{
    TZXTeikeiBun phrase;
    phrase.SetDataStatus(dsNewData);
    phrase.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    phrase.AccessKey()->SetText(QStringLiteral("ケア記録.特記事項"));
    phrase.TeikeiBun()->SetText(QStringLiteral("食事は全量摂取された。"));
    phrase.Key1()->SetText(QStringLiteral("食事"));

    host.run(QStringLiteral("insert into BASIC.M定型文検索キー (アクセスキー, 検索分類, 検索キー, 順位, 名称) "
                            "values ('A', '1', 'OLD', 7, '古い')"));
    TZXTeikeiKensakuM master;
    master.CAccessKey()->SetText(QStringLiteral("A"));
    master.CKensakuBunrui()->SetText(QStringLiteral("1"));
    // Loaded and its keys replaced, as the screen does: a save holds what the load read.
    ASSERT_TRUE(master.LoadFromDB());
    ASSERT_EQ(master.CodeList()->Count(), 1);
    master.CodeList()->Clear();
    for (const char* key : {"食事", "入浴", "排泄"}) {
        auto* entry = static_cast<TZXCodeName*>(master.CodeList()->ZXAdd());
        entry->Code()->SetText(QString::fromUtf8(key));
        entry->Name()->SetText(QString::fromUtf8(key) + QStringLiteral("の記録"));
    }

    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZXTeikeiBun::SaveToDB", [&] { return inTransaction([&] { return phrase.SaveToDB(); }); }, 1},
        {"TZXTeikeiBun::DeleteDB", [&] { return inTransaction([&] { return phrase.DeleteDB(); }); }, 1},
        {"TZXTeikeiKensakuM::SaveToDB", [&] { return inTransaction([&] { return master.SaveToDB(); }); }, 4},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M定型文データ")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.M定型文検索キー")), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CoreAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
