// A dialog grown to hold its input panel's contents shows each of them whole, and a dialog
// whose contents fit keeps its size.

#include "framework/forms/reports/DialogFit.h"
#include "framework/forms/reports/ZXSub.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/TestHost.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(DialogFit, TheDialogGrowsUntilItsContentsAreWholeAndKeepsItsSizeWhereTheyFit)
{
    testhost::TestHost host;
    TfrmZXSub dialog;
    dialog.setCaption(QStringLiteral("取込条件"));
    dialog.SetDialogSize(300, 200);
    auto* layout = new QVBoxLayout(dialog.shpInput);
    auto* list = new QListWidget(dialog.shpInput);
    list->setObjectName(QStringLiteral("lstSources"));
    list->setMinimumSize(200, 240);
    auto* note = new QLabel(QStringLiteral("※記録書Ⅱから取り込む場合は、その月の訪問日をすべて取り込みます"), dialog.shpInput);
    note->setObjectName(QStringLiteral("lblNote"));
    layout->addWidget(list);
    layout->addWidget(note);
    zxforms::growToHoldContents(dialog);
    dialog.show();
    const QStringList faults = layoutcheck::LayoutChecker().faults(dialog);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    EXPECT_GE(dialog.shpInput->height(), layout->totalMinimumSize().height());
    EXPECT_GE(dialog.shpInput->width(), layout->totalMinimumSize().width());
    // The buttons stand at the right of the grown dialog's strip.
    EXPECT_EQ(dialog.btnClose->geometry().right(), dialog.width() - 17);
    EXPECT_EQ(dialog.shpButtons->geometry().bottom(), dialog.height() - 13);

    const QSize grown = dialog.size();
    zxforms::growToHoldContents(dialog);
    EXPECT_EQ(dialog.size(), grown);
}

} // namespace
