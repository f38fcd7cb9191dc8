// The installation's demonstration month listed from the menu: November 2026 claimed in
// December 2026 as the claim creation makes it, on the demonstration database of each engine,
// the claims confirmed (the menu offers the confirmed claims unless told otherwise), then
// 介護給付費明細書一覧印刷 started from the administrator's menu as the host starts it,
// the claim month, the visit-care office and its statements' form chosen, and the recipients'
// list previewed: its pages carry the month's recipient of the form.

#include "DemonstrationClaims.h"

#include "calc/MasterCache.h"
#include "calc/tests/DemonstrationHost.h"
#include "framework/business/MasterInfo.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "platform/db/Query.h"
#include "platform/report/PreviewWindow.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DemonstrationList : public calctest::DemonstrationHost {
protected:
    DemonstrationList() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth}) {}

    static bool choose(QComboBox& box, const QString& start)
    {
        for (int i = 0; i < box.count(); ++i)
            if (box.itemText(i).startsWith(start)) {
                box.setCurrentIndex(i);
                return true;
            }
        return false;
    }

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationList, TheMenuItemPreviewsTheMonthsRecipients)
{
    ASSERT_EQ(claimbuildtest::claimDemonstrationMonth(demo->database()), QString());
    {
        db::Query confirm(demo->database());
        confirm.setSql(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = :Day where 請求年月 = 202612"));
        confirm.parameter(QStringLiteral("Day")).setDateTime(rtl::encodeDate(2026, 12, 5));
        confirm.execute();
    }
    TMasterInfo master;
    {
        db::Query first(demo->database()), second(demo->database());
        ASSERT_TRUE(fGetMasterInfo(first, second, master));
    }
    auto* run = menuModuleEntry(QStringLiteral("介護給付費明細書一覧印刷"), QStringLiteral(CLAIMLISTS_MODULE));
    ASSERT_NE(run, nullptr);
    QString caption;
    QStringList offices;
    QStringList texts;
    int pages = 0;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        // The menu opens on the claim month of the day: stepped to December 2026.
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("cobTaisyoDate"));
        ASSERT_NE(month, nullptr);
        const int today = rtl::toMonthKey(rtl::today());
        const int steps = (today / 100 - 2026) * 12 + today % 100 - 12;
        for (int step = 0; step < std::abs(steps); ++step)
            (steps > 0 ? month->PrevButton() : month->NextButton())->click();
        auto* office = form.findChild<QComboBox*>(QStringLiteral("cboJigyosyo"));
        auto* kind = form.findChild<QComboBox*>(QStringLiteral("cboYosiki"));
        ASSERT_TRUE(office && kind);
        for (int i = 0; i < office->count(); ++i)
            offices << office->itemText(i);
        ASSERT_TRUE(choose(*office, QStringLiteral("1370100011"))) << qPrintable(offices.join(u'\n'));
        ASSERT_TRUE(choose(*kind, master.GetYousikiName(1, 202612)));
        auto* reports = form.findChild<QListWidget*>(QStringLiteral("clbReport"));
        ASSERT_NE(reports, nullptr);
        bool ticked = false;
        for (int i = 0; i < reports->count(); ++i)
            if (reports->item(i)->text() == QStringLiteral("被保険者情報等一覧")) {
                reports->item(i)->setCheckState(Qt::Checked);
                ticked = true;
            }
        ASSERT_TRUE(ticked);
        form.findChild<QPushButton*>(QStringLiteral("bibPreView"))->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = dynamic_cast<report::PreviewWindow*>(window)) {
                pages = int(preview->document().pages.size());
                for (const report::Page& page : preview->document().pages)
                    page.forEachItem([&](const report::PageItem& item) {
                        if (item.isText())
                            texts << item.text();
                    });
                preview->close();
            }
        form.findChild<QPushButton*>(QStringLiteral("bibClose"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(caption, QStringLiteral("介護給付費明細書一覧印刷"));
    ASSERT_GE(pages, 1) << qPrintable(shown());
    const QString all = texts.join(u'|');
    // 0000004 伊藤 正男 (0000045678) has the visit care and the day service of the month.
    for (const char* expected : {"伊藤", "正男", "0000045678"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(all);
    // 0000005's short stay is claimed by the other office; 0000006 is in the facility.
    for (const char* other : {"渡辺", "0000056789"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(other))) << other;
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
