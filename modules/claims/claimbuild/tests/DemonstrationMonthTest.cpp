// The installation's own demonstration month, November 2026, claimed in December 2026 from the
// main screen on the demonstration database of each engine with nothing added: the screen
// offers the claim month of the day, the offices marked for claiming list every organisation,
// and the run makes each recipient's statements with their service lines.

#include "ClaimBuildFixture.h"
#include "DemonstrationClaims.h"

#include "framework/host/tests/TestHost.h"
#include "modules/claims/claimbuild/RKD00200.h"
#include "modules/claims/claimbuild/RKD00600.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimbuildtest::ClaimWorld;

class DemonstrationMonth : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<ClaimWorld>(GetParam(), calctest::DemonstrationDatabase::Month::WithDemonstrationMonth);
        if (!world->demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(world->demo->unavailableReason());
        ASSERT_TRUE(world->available()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->reloadMaster());
        host = std::make_unique<testhost::TestHost>(world->database().parameters());
        zxcommon::TSysInfo record{};
        record[0] = QStringLiteral("Main");
        QString started;
        ASSERT_TRUE(zxcommon::fGetTempFileName(handOff));
        ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, handOff, started));
        host->context().stHandOffKey = handOff;
    }

    void TearDown() override
    {
        host.reset();
        world.reset();
    }

    QString shown() const
    {
        QStringList texts;
        for (const ui::Message& message : host->messages().messages())
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    QStringList rows(const QString& sql) { return world->rows(sql); }

    std::unique_ptr<ClaimWorld> world;
    std::unique_ptr<testhost::TestHost> host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QString handOff;
};

TEST_P(DemonstrationMonth, TheScreenClaimsTheMonthWithTheLinesOfEveryService)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2026, 12, 31));
    int claimMonth = 0;
    int organisations = 0;
    modal.queueAction([&](ui::Form&) {
        claimMonth = form.GetSeikyuNen();
        // The two offices of our own are marked for claiming in the screen's settings.
        modal.queueAction([&](ui::Form& dialog) {
            auto& offices = *static_cast<TfrmJigyosyoSeikyuSet&>(dialog).lvsJigyoList;
            for (int row = 0; row < 2; ++row)
                offices.topLevelItem(row)->setCheckState(0, Qt::Checked);
            static_cast<TfrmJigyosyoSeikyuSet&>(dialog).bibSave->click();
        });
        form.bibSeikyuJigyosyo->click();
        organisations = form.lvsJigyoList->topLevelItemCount();
        form.lvsJigyoList->selectAll();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(claimMonth, 202612) << "the screen opens on the claim month of the day";
    // 101 visit care, 102 day service, 103 care planning, 201 the facility, 202 short stay.
    EXPECT_EQ(organisations, 5);
    EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("請求データ作成処理は、正常に終了しました。")))
        << qPrintable(shown());

    // Every recipient's statement of the month, each on its form: 0000004's visit care and day
    // service on form 1, the care plan of both planned recipients on form 6 and their slips on
    // form 12 at the care-planning office; 0000005's short stay on form 2 and 0000006's month
    // in the facility on form 7 at office 2.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報"
                                  " where 請求年月 = 202612 and サービス提供年月 = 202611 order by 1, 2, 3")),
              (QStringList{QStringLiteral("1|0000004********|1"), QStringLiteral("1|0000004********|6"),
                           QStringLiteral("1|0000004********|12"), QStringLiteral("1|0000005********|6"),
                           QStringLiteral("1|0000005********|12"), QStringLiteral("2|0000005********|2"),
                           QStringLiteral("2|0000006********|7")}));
    // The service lines: 13 visits of 身体介護２ (45 minutes, daytime) on the Mondays, Wednesdays
    // and Fridays, 8 days of 7-8 hours of day service for 要介護２ with the bath on the Tuesdays
    // and Thursdays; 5 days of short stay in a shared room for 要介護３ with the transport added
    // to each day's line; the 30 days of the facility in a shared room for 要介護４.
    const QStringList lines = rows(QStringLiteral(
        "select 事業所ＣＤ, ＩＤ番号, サービス種類コード || サービス項目コード, 日数回数 from RECEIPT.明細情報"
        " where 請求年月 = 202612 and サービス提供年月 = 202611 and 様式ＣＤ in (1, 2, 7) order by 1, 2, 3"));
    for (const char* line : {"1|0000004********|111211|13", "1|0000004********|151521|8", "1|0000004********|155301|8",
                             "2|0000005********|212231|5", "2|0000005********|219200|5",
                             "2|0000006********|511241|30"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << qPrintable(lines.join(u'\n'));
    // The care-plan fee of each planned recipient: 居宅介護支援Ⅰｉ by the care level.
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, サービス種類コード || サービス項目コード from RECEIPT.居宅SVC計画費情報明細"
                                  " where 請求年月 = 202612 and サービス提供年月 = 202611 order by 1, 2")),
              (QStringList{QStringLiteral("0000004********|431111"), QStringLiteral("0000005********|431121")}));
}

// The benefit-management slip (form 12) linked to the care-planning agency's resource 600,
// as the claim target list needs to offer the slip there, changes no claim of the month: the
// visit-form test of the statements concerns the organisations claiming on statements only.
TEST_P(DemonstrationMonth, LinkingTheSlipToTheCarePlanningAgencyChangesNoClaim)
{
    const auto claims = [&] {
        QStringList all;
        for (const char* sql :
             {"select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報 where 請求年月 = 202612 order by 1, 2, 3",
              "select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, サービス種類コード || サービス項目コード, 日数回数, サービス点数"
              " from RECEIPT.明細情報 where 請求年月 = 202612 order by 1, 2, 3, 4",
              "select ＩＤ番号, サービス種類コード, 給付計画点数日数, 合計点数日数 from RECEIPT.給付管理票情報"
              " where 提出年月 = 202612 order by 1, 2",
              "select ＩＤ番号, サービス種類コード || サービス項目コード from RECEIPT.居宅SVC計画費情報明細"
              " where 請求年月 = 202612 order by 1, 2"})
            all << rows(QString::fromUtf8(sql)) << QStringLiteral("--");
        return all;
    };
    ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(world->database()), QString());
    const QStringList unlinked = claims();
    ASSERT_GT(unlinked.size(), 8);
    world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                  " values (12, 600, 200201, 999999, '43')"));
    ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(world->database()), QString());
    EXPECT_EQ(claims(), unlinked);
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationMonth, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
