// The print menu of the claim statement lists at the size it opens with, on a claim month of
// both engines, started from the host and from the claim target list, with each claim form
// of the month chosen in turn (each shows its own condition pages), each page of each: no
// caption cut, no controls over each other or outside the window, and a title naming it.

#include "ListWorld.h"

#include "modules/claims/claimlists/RKD00900.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

// What the menu shows on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

void expectLaidOutWhole(QWidget& window, const QString& state)
{
    const layoutcheck::LayoutChecker checker;
    const QStringList faults = checker.faults(window, kAllowed) + checker.readingFaults(window, kAllowed);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(state) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

class ClaimListsLayout : public ListWorld {
protected:
    void SetUp() override
    {
        ListWorld::SetUp();
        if (IsSkipped())
            return;
        // A statement of each form the menu has condition pages for.
        int number = 0;
        for (const int form : {2, 3, 5, 6, 8, 10, 11, 12}) {
            StoredStatement statement = make(QStringLiteral("S%1").arg(++number), QStringLiteral("ｱ"), 131016, 1000, 9648, 1072);
            statement.yosikiCD = form;
            store(statement);
        }
    }

    std::unique_ptr<TfrmMenu> open()
    {
        auto menu = std::make_unique<TfrmMenu>();
        menu->SetContext(query, lookup, nullptr, nullptr);
        return menu;
    }
};

TEST_P(ClaimListsLayout, TheMenuOfEachFormIsLaidOutWhole)
{
    {
        std::unique_ptr<TfrmMenu> menu = open();
        menu->show();
        expectLaidOutWhole(*menu, QStringLiteral("started from the host"));
    }
    std::unique_ptr<TfrmMenu> menu = open();
    menu->RunMode = 2;
    menu->StartJigyosyoCD = kOffice;
    menu->StartSeikyuYM = kClaimMonth;
    menu->StartYosikiCD = 2;
    menu->show();
    ASSERT_GE(menu->cboYosiki->count(), 5);
    for (int index = 0; index < menu->cboYosiki->count(); ++index) {
        menu->cboYosiki->setCurrentIndex(index);
        expectLaidOutWhole(*menu, QStringLiteral("form ") + menu->cboYosiki->currentText());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimListsLayout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
