// The claim creation started from the administrator's menu on a fresh installation, with
// nothing added to the demonstration database of each engine: December 2026 chosen, the
// screen lists the organisations of the two offices the installation marks for claiming,
// and the month's claims, checked against the claim file's rules as they are made, carry
// no error.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DemonstrationMenu : public calctest::DemonstrationHost {
protected:
    DemonstrationMenu() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, true}) {}

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationMenu, TheMonthIsClaimedForBothOfficesWithoutAnError)
{
    zxcommon::TSysInfo record{};
    record[0] = QStringLiteral("Main");
    QString key, started;
    ASSERT_TRUE(zxcommon::fGetTempFileName(key));
    ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, key, started));
    host->context().stHandOffKey = key;

    auto* run = menuModuleEntry(QStringLiteral("介護報酬請求データ作成"), QStringLiteral(CLAIMBUILD_MODULE));
    ASSERT_NE(run, nullptr);
    QString month;
    QStringList organisations;
    modal.queueAction([&](ui::Form& form) {
        auto* claimMonth = form.findChild<TZXSelMonth*>(QStringLiteral("cobTaisyoDate"));
        auto* list = form.findChild<QTreeWidget*>(QStringLiteral("lvsJigyoList"));
        auto* create = form.findChild<QPushButton*>(QStringLiteral("bibGetData2"));
        auto* end = form.findChild<QPushButton*>(QStringLiteral("bibEnd"));
        ASSERT_TRUE(claimMonth && list && create && end);
        // The screen opens on the claim month of the day: stepped to December 2026.
        const int today = rtl::toMonthKey(rtl::today());
        const int steps = (today / 100 - 2026) * 12 + today % 100 - 12;
        for (int step = 0; step < std::abs(steps); ++step)
            (steps > 0 ? claimMonth->PrevButton() : claimMonth->NextButton())->click();
        month = QString::number(rtl::toMonthKey(claimMonth->ZXSelMonth()));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            organisations << list->topLevelItem(row)->text(0);
        list->selectAll();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        create->click();
        end->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(month, QStringLiteral("202612"));
    // 101 visit care, 102 day service, 103 care planning of office 1; 201 the facility and
    // 202 short stay of office 2.
    EXPECT_EQ(organisations.size(), 5) << qPrintable(organisations.join(u'\n'));
    EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("請求データ作成処理は、正常に終了しました。")))
        << qPrintable(shown());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 請求年月 = 202612")),
              QStringList{QStringLiteral("7")});
    // What the error checklist of the month lists: nothing.
    for (const char* table : {"RECEIPT.利用者エラーログ", "RECEIPT.短＿利用者エラーログ"})
        EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ, エラー番号, エラー内容 from %1 where 請求年月 = 202612"
                                      " order by 1, 2, 3, 4")
                           .arg(QString::fromUtf8(table))),
                  QStringList())
            << table;
    EXPECT_EQ(rows(QStringLiteral("select distinct エラー有無 from RECEIPT.利用者請求情報 where 請求年月 = 202612")),
              QStringList{QStringLiteral("1")});
    // The care-plan claims name their care manager, 高橋 恵子 (staff 1).
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, 担当職員ＣＤ, 担当支援専門員番号 from RECEIPT.居宅SVC計画費情報"
                                  " where 請求年月 = 202612 order by 1")),
              (QStringList{QStringLiteral("0000004********|1|13012345"), QStringLiteral("0000005********|1|13012345")}));
    // The installation's user charges of the month bill each statement's own share: 0000004's
    // visit care 5,736 and day service 7,125, 0000005's short stay 5,156 (4,645 units at 11.10
    // yen make 51,559 yen, of which the insurance pays 46,403), 0000006's facility 26,226.
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額"
                                  " from RECEIPT.集計情報 where 請求年月 = 202612 and 様式ＣＤ in (1, 2, 7) order by 1, 2")),
              (QStringList{QStringLiteral("0000004********|11|5031|1140|51617|5736"),
                           QStringLiteral("0000004********|15|6536|1090|64117|7125"),
                           QStringLiteral("0000005********|21|4645|1110|46403|5156"),
                           QStringLiteral("0000006********|51|24060|1090|236028|26226")}));
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号, サービス種類ＣＤ, 保険内利用額 from RYOKIN.S種類別請求明細"
                                  " where 請求処理対象年月 = 202612 and 保険内利用額 <> 0 order by 1, 2")),
              (QStringList{QStringLiteral("0000004********|11|5736"), QStringLiteral("0000004********|15|7125"),
                           QStringLiteral("0000005********|21|5156"), QStringLiteral("0000006********|51|26226")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationMenu, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
