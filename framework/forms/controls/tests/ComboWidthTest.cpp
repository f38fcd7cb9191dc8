// A combo kept wide enough for its entries shows each whole, as the layout checker
// measures it, when its entries come after it is laid out, grow, or change.

#include "framework/forms/controls/ComboWidth.h"
#include "framework/forms/tests/LayoutCheck.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ComboWidth, EachEntryShowsWholeAsEntriesComeAndChange)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("表示条件"));
    auto* row = new QHBoxLayout(&window);
    auto* combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("cboShown"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    zxforms::keepWideEnoughForEntries(*combo);
    row->addWidget(combo);
    row->addStretch(1);
    window.resize(400, 60);
    window.show();
    const auto faultsShowing = [&](int AIndex) {
        combo->setCurrentIndex(AIndex);
        return layoutcheck::LayoutChecker().faults(window).join(QLatin1Char('\n')).toStdString();
    };
    // The entries come after the layout, the longest last.
    combo->addItem(QStringLiteral("表示する"));
    combo->addItem(QStringLiteral("表示しない"));
    EXPECT_EQ(faultsShowing(1), "");
    combo->addItem(QStringLiteral("入院・外泊中も表示する"));
    EXPECT_EQ(faultsShowing(2), "");
    // An entry's text grows.
    combo->setItemText(0, QStringLiteral("退所者も含めてすべて表示する"));
    EXPECT_EQ(faultsShowing(0), "");
}

} // namespace
