#include "framework/host/ZXModuleLoad.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXClassType.h"

#include "platform/rtl/DateTime.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class ModuleLoadTest : public ::testing::Test {
protected:
    void TearDown() override { ZXModuleUnload(); }
};

TEST_F(ModuleLoadTest, DatesWithoutAFormatReadYearMonthDayWithSlashes)
{
    ZXModuleLoad();
    const rtl::TDateTime date = rtl::encodeDate(2021, 4, 1);
    EXPECT_EQ(DateToStr(date), QStringLiteral("2021/04/01"));
    // The framework's own conversion and Qt's date controls agree.
    EXPECT_EQ(zx::dateToText(date), QStringLiteral("2021/04/01"));
    EXPECT_EQ(QLocale().toString(QDate(2021, 4, 1), QLocale::ShortFormat), QStringLiteral("2021/04/01"));
    EXPECT_EQ(FormatSettings().DateSeparator, QLatin1Char('/'));
}

TEST_F(ModuleLoadTest, ANegativeAmountShowsTheSymbolBeforeTheMinusSign)
{
    ZXModuleLoad();
    EXPECT_EQ(FormatSettings().NegCurrFormat, 2);
    EXPECT_EQ(CurrToStr(-1000), QStringLiteral("¥-1,000"));
    EXPECT_EQ(CurrToStr(1234567), QStringLiteral("¥1,234,567"));
    EXPECT_EQ(CurrToStr(0), QStringLiteral("¥0"));
    EXPECT_EQ(CurrToStr(-5), QStringLiteral("¥-5"));
}

TEST_F(ModuleLoadTest, ModuleWideObjectsLiveFromLoadToUnload)
{
    EXPECT_EQ(ModuleInstallCtrl(), nullptr);
    ZXModuleLoad();
    ASSERT_NE(ModuleInstallCtrl(), nullptr);
    ASSERT_NE(ModuleClassTypes(), nullptr);
    // The table holds this module's own class references.
    EXPECT_EQ((*ModuleClassTypes())[TZXClassTypes::ctZXBasic].ClassName(), QStringLiteral("TZXBasic"));
    ModuleSubSessionName() = QStringLiteral("SUB3");
    ModuleContextText() = QStringLiteral("x");

    // A second load keeps what the first made.
    TZXInstallCtrl* first = ModuleInstallCtrl();
    ZXModuleLoad();
    EXPECT_EQ(ModuleInstallCtrl(), first);
    EXPECT_EQ(ModuleSubSessionName(), QStringLiteral("SUB3"));

    ZXModuleUnload();
    EXPECT_EQ(ModuleInstallCtrl(), nullptr);
    EXPECT_EQ(ModuleClassTypes(), nullptr);
    EXPECT_TRUE(ModuleSubSessionName().isEmpty());
    EXPECT_TRUE(ModuleContextText().isEmpty());
}

} // namespace
