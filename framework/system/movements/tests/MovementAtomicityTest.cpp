// The detail rows and stay histories that the movement screens save and delete on
// their own (a room, the weekly validity, a care manager, a suspension, the billing
// values, a hospital stay, a stay-out), each run under the fault injector on both
// engines: a failure at any statement leaves every table as it was and is reported.

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/movements/ZBIdoDetails.h"
#include "framework/system/movements/ZBIdoHistories.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

constexpr int kGroup = 1;
constexpr int kFacility = 501;
const QString kRecipient = QStringLiteral("0000000042");

TDateTime day(int month, int dayOfMonth)
{
    return rtl::encodeDate(2026, month, dayOfMonth);
}

class MovementAtomicityTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("GROUPWARE"));
    }

    // The owning movement's event key on a record.
    static void eventKey(TZXBasic& record)
    {
        TZXOpenKey& key = *record.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXEventDate()->SetDate(day(12, 1));
        key.ZXEventID()->SetNumber(9);
        key.ZXRiyosyaID()->SetText(kRecipient);
    }

    static void detailKey(TZBIdoDetail& detail)
    {
        eventKey(detail);
        detail.EventDate()->SetDate(day(12, 1));
        detail.EventID()->SetNumber(9);
    }

    bool inTransaction(const std::function<bool()>& work)
    {
        return db::testing::inTransaction(host->database(), work);
    }

    int rowsOf(const char* table)
    {
        return host->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))).toInt();
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(MovementAtomicityTest, DetailsAndStaysAreSavedAndDeletedAllOrNothing)
{
    TZBIdoKyositu room;
    detailKey(room);
    room.UnyoID()->SetNumber(kGroup);
    room.KyosituID()->SetNumber(11);
    room.StDate()->SetDate(day(4, 1));
    room.StTime()->SetTime(QStringLiteral("0930"));
    room.ServiceKikanID()->SetNumber(kFacility);

    TZBIdoSyukanRireki weekly;
    detailKey(weekly);
    weekly.ServiceKikanID()->SetNumber(kFacility);
    weekly.TekiyoDate()->FrDate()->SetDate(day(4, 1));

    TZBCaremanage careManager;
    detailKey(careManager);
    careManager.TekiyoDate()->FrDate()->SetDate(day(4, 1));
    careManager.CaremanID()->SetNumber(77);

    TZBIdoIntervalCancel suspension;
    detailKey(suspension);
    suspension.ServiceKikanID()->SetNumber(kFacility);
    suspension.TekiyoDate()->FrDate()->SetDate(day(4, 20));

    TZBSeikyuJyoho billing;
    eventKey(billing);
    TZXDate movementDate;
    movementDate.SetDate(day(4, 1));
    TZXKikanID organisation;
    organisation.SetNumber(kFacility);
    billing.SetMovement(&movementDate, &organisation);
    for (const char* item : {"K1", "K2", "K3"}) {
        TZBSeikyuJyohoValue& value = *billing.AddValue();
        value.ItemID()->SetText(QString::fromLatin1(item));
        value.ValueText()->SetText(QStringLiteral("あり"));
    }
    // A value that holds nothing is not stored.
    billing.AddValue()->ItemID()->SetText(QStringLiteral("EMPTY"));

    TZBRiyosyaNyuin hospital;
    hospital.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    hospital.FrDate()->SetDate(day(4, 10));
    hospital.FrTime()->SetTime(QStringLiteral("1000"));
    hospital.OldBiko()->SetText(QStringLiteral("肺炎"));

    TZBRiyosyaGaihaku stayOut;
    stayOut.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    stayOut.ZXOpenKey()->ZXKikanID()->SetNumber(kFacility);
    stayOut.FrDate()->SetDate(day(5, 1));
    stayOut.ToDate()->SetDate(day(5, 3));
    stayOut.OldIdoKbn()->SetText(QStringLiteral("1"));

    // A new stay is numbered at each try, as the screen's first save does.
    const auto newStay = [&](TZBRiyosyaStay& stay) {
        return inTransaction([&] {
            stay.ZXOpenKey()->ZXRirekiNO()->SetIsNull(true);
            return stay.SaveToDB();
        });
    };
    const auto saved = [&](TZXBasic& record) { return inTransaction([&] { return record.SaveToDB(); }); };
    const auto deleted = [&](TZXBasic& record) { return inTransaction([&] { return record.DeleteDB(); }); };
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZBIdoKyositu::SaveToDB", [&] { return saved(room); }, 1},
        {"TZBIdoSyukanRireki::SaveToDB", [&] { return saved(weekly); }, 1},
        {"TZBCaremanage::SaveToDB", [&] { return saved(careManager); }, 1},
        {"TZBIdoIntervalCancel::SaveToDB", [&] { return saved(suspension); }, 1},
        {"TZBSeikyuJyoho::SaveToDB", [&] { return saved(billing); }, 3},
        {"TZBRiyosyaNyuin::SaveToDB, new", [&] { return newStay(hospital); }, 2},
        {"TZBRiyosyaGaihaku::SaveToDB, new", [&] { return newStay(stayOut); }, 2},
        {"TZBIdoKyositu::DeleteDB", [&] { return deleted(room); }, 1},
        {"TZBIdoSyukanRireki::DeleteDB", [&] { return deleted(weekly); }, 1},
        {"TZBCaremanage::DeleteDB", [&] { return deleted(careManager); }, 1},
        {"TZBIdoIntervalCancel::DeleteDB", [&] { return deleted(suspension); }, 1},
        {"TZBSeikyuJyoho::DeleteDB", [&] { return deleted(billing); }, 1},
        {"TZBRiyosyaNyuin::DeleteDB", [&] { return deleted(hospital); }, 1},
        {"TZBRiyosyaGaihaku::DeleteDB", [&] { return deleted(stayOut); }, 1},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host->database(), unit.run), unit.failuresAtLeast);
        if (std::string_view(unit.name) == "TZBSeikyuJyoho::SaveToDB") {
            EXPECT_EQ(rowsOf("BASIC.RK請求情報"), 3);
        }
        if (std::string_view(unit.name) == "TZBRiyosyaNyuin::SaveToDB, new") {
            EXPECT_EQ(hospital.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
        }
    }
    for (const char* table : {"BASIC.RI異動居室", "BASIC.RI異動週間履歴", "BASIC.RI異動ケアマネ", "BASIC.RI異動一時中止",
                              "BASIC.RK請求情報", "BASIC.R利用者入退院履歴", "BASIC.R利用者外泊外出履歴"})
        EXPECT_EQ(rowsOf(table), 0) << table;
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
