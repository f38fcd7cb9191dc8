#include "framework/core/ZXFormSet.h"
#include "framework/forms/reports/ZXSub.h"
#include "framework/host/tests/TestHost.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/ScriptedModalService.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct CaptionCase {
    const char* name;
    const char* designed;
    const char* systemName;
    const char* shown;
};

class SubDialogTest : public ::testing::TestWithParam<CaptionCase> {
protected:
    SubDialogTest()
    {
        host.loadSchema(QStringLiteral("BASIC"));
        host.context().stTitle = QStringLiteral("利用者情報");
    }
    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(SubDialogTest, CaptionHashTakesTheSystemAndProgramNames)
{
    host.context().stSystemName = QString::fromUtf8(GetParam().systemName);
    TfrmZXSub dialog;
    dialog.setCaption(QString::fromUtf8(GetParam().designed));
    QString shown;
    modal.queueAction([&](ui::Form&) {
        shown = dialog.caption();
        dialog.btnClose->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Captions, SubDialogTest,
                         ::testing::Values(CaptionCase{"withSystem", "#", "基本情報", "[基本情報] - 利用者情報"},
                                           CaptionCase{"withoutSystem", "#", "", "利用者情報"},
                                           CaptionCase{"designed", "家族情報", "基本情報", "家族情報"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubDialogTest, LayoutPanelsButtonsAndSavingThatReturns)
{
    TfrmZXSub dialog;
    EXPECT_EQ(dialog.size(), QSize(509, 493));
    EXPECT_EQ(dialog.font().pointSize(), 12);
    EXPECT_EQ(dialog.shpInput->geometry(), QRect(8, 8, 497, 425));
    EXPECT_EQ(dialog.shpButtons->geometry(), QRect(8, 438, 497, 50));
    // The designed colours 16773087 and 15138815 (blue, green, red from the high byte
    // down): #DFEFFF and #FFFFE6, at alpha 200.
    EXPECT_TRUE(dialog.shpInput->styleSheet().contains(QStringLiteral("rgba(223, 239, 255, 200)")))
        << dialog.shpInput->styleSheet().toStdString();
    EXPECT_TRUE(dialog.shpButtons->styleSheet().contains(QStringLiteral("rgba(255, 255, 230, 200)")))
        << dialog.shpButtons->styleSheet().toStdString();
    EXPECT_EQ(dialog.btnSave->pos(), QPoint(328, 448));
    EXPECT_EQ(dialog.btnClose->pos(), QPoint(416, 448));
    const TZXFormTypes types = dialog.ZXFormSet->ZXFormTypes();
    EXPECT_TRUE(types.Contains(ftSaveReturn));
    EXPECT_TRUE(types.Contains(ftChangeMsg));
    EXPECT_FALSE(types.Contains(ftDBSave));

    modal.queueAction([&](ui::Form&) {
        // The white background fills the form behind everything else.
        EXPECT_EQ(dialog.imgZXBackground->geometry(), dialog.rect());
        EXPECT_EQ(dialog.imgZXBackground->pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
        const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(children.front(), dialog.imgZXBackground);
        if (const QByteArray keep = qgetenv("TESSIVANE_SUB_PNG"); !keep.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(keep));
        dialog.btnClose->click();
    });
    dialog.showModal();
}

} // namespace
