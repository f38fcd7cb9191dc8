// The records II daily list started from the administrator's demonstration menu on each engine's
// demonstration database: the menu item's project is the common one, no visit-nursing
// project, and the project choice names it by its group's and its own names.

#include "calc/tests/DemonstrationHost.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

namespace {

class DemonstrationProject : public calctest::DemonstrationHost {};

TEST_P(DemonstrationProject, TheProjectChoiceNamesTheMenuItemsProject)
{
    const QString item = QStringLiteral("訪問看護記録書Ⅱ");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGRECORDS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    ASSERT_TRUE(signInForTask(1, 1, 65));

    bool ran = false;
    const ShownChoice projects = choiceOfShownForm(*run, QStringLiteral("cboUnyoProject"), ran);
    EXPECT_TRUE(ran);
    EXPECT_EQ(projects.current, QStringLiteral("本部->共通業務"));
    EXPECT_EQ(projects.items, QStringList{QStringLiteral("本部->共通業務")});
    EXPECT_TRUE(projects.placeholder.isEmpty()) << "a bare code in place of a choice: " << projects.placeholder.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationProject, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
