// Every operation the claim screens run on the claim object, under the fault injector: a
// failure at any statement leaves every table as it was, and no failure passes as a
// success. On the demonstration database, both engines.
//
// The claim is the visit-care and day-service month of recipient 0000001 in April 2024 at
// office 1 (claim month May), made before each operation; the care-plan fee claim is the
// one of June 2024 (claim month July).

#include "DemoClaimFixture.h"

#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

rtl::TDateTime d(int y, int m, int day)
{
    return rtl::encodeDate(y, m, day);
}

class ClaimAtomicity : public claimtest::DemoClaimTest {
protected:
    void SetUp() override
    {
        DemoClaimTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int day : {3, 10, 17})
            schedule("0000001", 101, 110, 10, d(2024, 4, day), 1000, 1045);
        for (int day : {5, 12})
            schedule("0000001", 102, 300, 10, d(2024, 4, day), 900, 1630);
        // The care manager of 0000001 claims the care-plan fee.
        execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1' where ＩＤ番号 = '0000001********'"));
        visit = claimOf(202405, 202404, 1);
        carePlan = claimOf(202407, 202406, 6);
    }

    std::unique_ptr<TKaigoSeikyu> claimOf(int claimMonth, int serviceMonth, int form)
    {
        auto object = std::make_unique<TKaigoSeikyu>(master, hoken, context, check, logQuery, claimMonth, 1);
        object->SetSeikyuKey(serviceMonth, calctest::stored("0000001"), -1, form, QStringLiteral("0000012345"), 1, false);
        return object;
    }

    // The office row and header the creation run writes, then the claim made; committed.
    bool made(TKaigoSeikyu& claim, int claimMonth, int serviceMonth)
    {
        return inTransaction([&] {
            TRiyosyaSkInfo header(hoken);
            return fSaveJigyosyoInfo(query, claimMonth, serviceMonth, 1, false)
                && header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false)
                && claim.MakeSeikyu(query, query2, query3);
        });
    }

    std::unique_ptr<TKaigoSeikyu> visit;
    std::unique_ptr<TKaigoSeikyu> carePlan;
};

// How an operation is tried. Repeatable: run once before, so that a run made again stores
// the same rows (a tolerated read that answered with a safe value after its message must not
// change them); stamped, when a run stamps its header with the time of day. Once: the
// operation changes what it finds, and every failed run must leave the rows as they were.
enum class Trial { Repeatable, RepeatableStamped, Once };

struct Operation {
    const char* name;
    Trial trial;
    // The state the operation starts from; false when it could not be made.
    std::function<bool()> prepare;
    std::function<bool()> run;
    // At least this many runs must fail: the operation takes that many statements.
    int failuresAtLeast;
};

TEST_P(ClaimAtomicity, EveryOperationOfTheClaimScreensIsAllOrNothing)
{
    const auto madeVisit = [&] { return made(*visit, 202405, 202404); };
    const auto madeCarePlan = [&] { return made(*carePlan, 202407, 202406); };
    const Operation operations[] = {
        {"MakeMeisai", Trial::Repeatable, madeVisit,
         [&] { return visit->MakeMeisai(query, query2, query3); }, 60},
        {"ReMakeSeikyu", Trial::RepeatableStamped, madeVisit,
         [&] { return visit->ReMakeSeikyu(query, query2, query3, 2); }, 30},
        {"ReMakeSeikyu of a care-plan fee", Trial::RepeatableStamped, madeCarePlan,
         [&] { return carePlan->ReMakeSeikyu(query, query2, query3, 2); }, 30},
        {"SeikyuCopy of a statement", Trial::RepeatableStamped, madeVisit,
         [&] { return visit->SeikyuCopy(query, query2, query3, 202405, 202404, 202406, 202404, 3); }, 45},
        {"UpdSeikyuJyokyo", Trial::Once, madeVisit, [&] { return visit->UpdSeikyuJyokyo(query, 3); }, 1},
        {"DeleteSeikyu", Trial::Once, madeVisit, [&] { return visit->DeleteSeikyu(query, query2, query3); }, 10},
        {"DeleteSeikyu of a care-plan fee", Trial::Once, madeCarePlan,
         [&] { return carePlan->DeleteSeikyu(query, query2, query3); }, 5},
        {"fSaveJigyosyoInfo (the office row)", Trial::Once, [] { return true; },
         [&] { return fSaveJigyosyoInfo(query, 202408, 202407, 1, false); }, 3},
        {"TJigyosyoInfo::Delete (the office row)", Trial::Once, madeVisit,
         [&] {
             TJigyosyoInfo office;
             return office.Delete(query, 202405, 202404, 1, false);
         },
         1},
        // Last: the confirmed claim is never made over again.
        {"KakuteiSeikyu (the invoice totals)", Trial::Once,
         [&] {
             TRiyosyaSkInfo header(hoken);
             return madeVisit() && inTransaction([&] {
                        return header.fUpdRiyosyaSeikyuJyokyo(query, visit->ClaimKey(), d(2024, 5, 10), 0, false, 1,
                                                              QStringLiteral("0000012345"), -1);
                    });
         },
         [&] { return visit->KakuteiSeikyu(query); }, 40},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        messages.clear();
        ASSERT_TRUE(operation.prepare()) << qPrintable(messages.lastMessage().text);
        int failures = 0;
        switch (operation.trial) {
        case Trial::Repeatable:
        case Trial::RepeatableStamped: {
            ASSERT_TRUE(inTransaction(operation.run)) << qPrintable(messages.lastMessage().text);
            failures = expectClaimAtomic(operation.run, 25, operation.trial == Trial::RepeatableStamped);
            break;
        }
        case Trial::Once:
            failures = db::testing::expectAtomic(database(), [&] { return inTransaction(operation.run); });
            break;
        }
        EXPECT_GE(failures, operation.failuresAtLeast);
    }
    // The invoice was rebuilt from the confirmed claim.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.介護給付費請求書情報 where 請求年月 = 202405 and 事業所ＣＤ = 1")),
              (QStringList{QStringLiteral("20")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimAtomicity, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
