// 利用料金集計 started from the administrator's menu on the demonstration database of each
// engine, with nothing added: December 2026 and each service of the billing group chosen,
// the aggregate table's preview shows each recipient's charges of the month in the columns of
// the office's charges, as the month's per-type charges hold them.

#include "calc/tests/DemonstrationHost.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "platform/report/PreviewWindow.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

class DemonstrationTotals : public calctest::DemonstrationHost {
protected:
    DemonstrationTotals() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, true}) {}

    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(DemonstrationTotals, TheTableShowsTheMonthsChargesOfEachService)
{
    auto* run = menuModuleEntry(QStringLiteral("利用料金集計"), QStringLiteral(CHARGETOTALS_MODULE));
    ASSERT_NE(run, nullptr);
    // The texts of each service's preview, by the service's office and resource.
    std::map<QString, QStringList> previews;
    QString caption;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        auto* month = form.findChild<TZXSelMonth*>(QStringLiteral("slmSeikyuTaisyoiTukiFr"));
        auto* services = form.findChild<QComboBox*>(QStringLiteral("cmbServiceSyurui"));
        auto* preview = form.findChild<QPushButton*>(QStringLiteral("btnPV1"));
        auto* close = form.findChild<QPushButton*>(QStringLiteral("btnClose"));
        ASSERT_TRUE(month && services && preview && close);
        // The screen opens on the month of the day: stepped to December 2026.
        const int today = rtl::toMonthKey(rtl::today());
        const int steps = (today / 100 - 2026) * 12 + today % 100 - 12;
        for (int step = 0; step < std::abs(steps); ++step)
            (steps > 0 ? month->PrevButton() : month->NextButton())->click();
        for (int index = 0; index < services->count(); ++index) {
            services->setCurrentIndex(index);
            preview->click();
            QStringList& texts = previews[services->itemData(index).toString()];
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* shownPreview = dynamic_cast<report::PreviewWindow*>(window); shownPreview && shownPreview->isVisible()) {
                    for (const report::Page& page : shownPreview->document().pages)
                        page.forEachItem([&](const report::PageItem& item) {
                            if (item.isText())
                                texts << item.text();
                        });
                    shownPreview->close();
                }
        }
        close->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(caption, QStringLiteral("利用料金集計"));
    // Each column of the table is an office charge, each row a recipient with the amount and
    // the count under each column and the row's total.
    const struct {
        const char* service;
        const char* recipient;
        std::vector<const char*> texts;
    } expected[] = {{"1,110", "伊藤 正男", {"5,736", "13"}},
                    {"1,300", "伊藤 正男", {"7,125", "5,600", "8", "12,725"}},
                    {"2,320", "渡辺 キヨ", {"5,156", "7,225", "4,575", "5", "16,956"}},
                    {"2,500", "中村 ハル", {"26,226", "43,350", "27,450", "30", "97,026"}}};
    for (const auto& service : expected) {
        const QStringList& texts = previews[QString::fromLatin1(service.service)];
        ASSERT_FALSE(texts.isEmpty()) << service.service << " was not previewed\n" << qPrintable(shown());
        for (const char* text : service.texts)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text)))
                << service.service << ": " << text << "\n" << qPrintable(texts.join(u'|'));
        EXPECT_TRUE(texts.join(u'|').contains(QString::fromUtf8(service.recipient))) << service.service;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationTotals, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
