/*
 * The tests cover what loading a module sets for the whole process, namely date and currency
 * formats and the default QLocale, and what a TZXModuleRuntime does with its form table and its
 * stay-on-top form. Formats are set either by calling ZXModuleLoad() or by constructing a runtime.
 */
#include "framework/host/ZXModuleLoad.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"

#include "framework/core/DateFormatting.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ModuleLoadTest, DatesWithoutAFormatReadYearMonthDayWithSlashes)
{
    ZXModuleLoad();
    const rtl::TDateTime date = rtl::encodeDate(2021, 4, 1);
    EXPECT_EQ(DateToStr(date), QStringLiteral("2021/04/01"));
    // The framework's own conversion and Qt's date controls agree.
    EXPECT_EQ(zx::dateToText(date), QStringLiteral("2021/04/01"));
    EXPECT_EQ(QLocale().toString(QDate(2021, 4, 1), QLocale::ShortFormat), QStringLiteral("2021/04/01"));
    EXPECT_EQ(FormatSettings().DateSeparator, QLatin1Char('/'));
}

TEST(ModuleLoadTest, ANegativeAmountShowsTheSymbolBeforeTheMinusSign)
{
    ZXModuleLoad();
    // Format 2 puts the symbol first, then the minus sign, then the digits: -1000 becomes ¥-1,000.
    EXPECT_EQ(FormatSettings().NegCurrFormat, 2);
    EXPECT_EQ(CurrToStr(-1000), QStringLiteral("¥-1,000"));
    EXPECT_EQ(CurrToStr(1234567), QStringLiteral("¥1,234,567"));
    EXPECT_EQ(CurrToStr(0), QStringLiteral("¥0"));
    EXPECT_EQ(CurrToStr(-5), QStringLiteral("¥-5"));
}

TEST(ModuleLoadTest, AModuleFileSetsTheFormatsWhenItLoads)
{
    // The default locale is process-wide and may be left Japanese by an earlier test. Resetting it
    // to C means the Japanese locale found below comes from constructing the runtime.
    QLocale::setDefault(QLocale::c());
    const TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().toString(QDate(2021, 4, 1), QLocale::ShortFormat), QStringLiteral("2021/04/01"));
    // The module's own class references.
    EXPECT_EQ(runtime.ClassTypes()[TZXClassTypes::ctZXBasic].ClassName(), QStringLiteral("TZXBasic"));
}

} // namespace

TEST(ModuleLoadTest, APrintFormsEntryGivesNoScreen)
{
    // Only the class is filled in, so the table knows the form but CreateForm answers null for it.
    std::vector<TZXFormEntry> forms(1);
    forms[0].FormClass = &QObject::staticMetaObject;  // named for the printer, made by no one
    TZXModuleRuntime runtime{std::move(forms)};
    EXPECT_EQ(runtime.CreateForm(&QObject::staticMetaObject), nullptr);
}

TEST(ModuleLoadTest, TheStayOnTopFormGoesWhenTheModuleIsUnloaded)
{
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{ZXForm<ui::Form>()}};
    // QPointer turns null when the form is destroyed, so the check after Released() never touches
    // a deleted object.
    QPointer<ui::Form> form = runtime.Application().ShowStayOnTopForm(&ui::Form::staticMetaObject, nullptr, nullptr);
    ASSERT_FALSE(form.isNull());
    // The host lets the module file go: nothing the module showed stays on the screen.
    runtime.Released();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(runtime.Application().StayOnTopForm(), nullptr);
}
