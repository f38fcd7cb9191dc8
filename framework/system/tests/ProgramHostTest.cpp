// The menu object checks the current user's rights for a task: allowed kinds pass
// silently, a refusal warns with the right's name and the task's menu path; a program
// host hands the event records the menu object's user, rights and controllers for its
// task.

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramHost.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"

#include <gtest/gtest.h>

namespace {

// Checks what a program host reports and allows for one task, against a menu object filled from a
// small test database. SetUp inserts a group, project, type, program and task, loads them through
// the menu's group controller, and then gives the menu a user with rights. Each test builds a
// TZXProgramHost on that menu and reads the outcome from its return values and from the messages
// the test host records. The host member comes before the menu, so it exists first and is
// destroyed last.
class ProgramHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ values (1, '北グループ', '北', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 運用種別ID, 順番) "
                                "values (1, 2, '本体', 20, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 values (20, '施設', '2', '1', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別子, "
                                "電子回覧可否, 順番) values (20, 100, 'ケア記録', 'KIROKU', '2', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (1, 2, 4, 'ケア記録', 100, 1)"));
        // Set before the load it belongs to. The refusal texts below take their group, project and
        // task names from this tree.
        menu.UnyoGroupCtrl()->LoadAllDetail()->SetValue(true);
        ASSERT_TRUE(menu.UnyoGroupCtrl()->LoadFromDB());

        // Reference by default; the task (1, 2, 4) may also be changed.
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(120);
        TZXAccessGroup& rights = *user->AccessGroup();
        rights.DefaultRole()->SetRights(arReference);
        auto* task = static_cast<TZXAccessRole*>(rights.RoleList()->ZXAdd());
        task->Level()->SetNumber(3);
        task->UnyoGroupID()->SetNumber(1);
        task->UnyoProjectID()->SetNumber(2);
        task->UnyoGyomuID()->SetNumber(4);
        // The rights are bits joined into one value. On task (1, 2, 4) okAccess and okChange
        // therefore pass, while okAdd and okDelete find no bit.
        task->SetRights(arReference | arChange);
        // Ownership moves to the menu, so the local user pointer is empty from here on.
        menu.SetUser(std::move(user));
    }

    testhost::TestHost host;
    TTessivaneAppEx menu;
};

struct AccessCase {
    const char* name;
    int kind;
    int group, project, task;
    const char* refusal; // none: allowed
};

TEST_F(ProgramHostTest, RefusalsNameTheRightAndTheMenuPath)
{
    // The path goes only as deep as the IDs are found: task 9 does not exist and gives 北->本体,
    // while group 7 leaves just the sentence and its blank line.
    const AccessCase cases[] = {
        {"StartAllowed", okAccess, 1, 2, 4, nullptr},
        {"ChangeAllowedOnTheTask", okChange, 1, 2, 4, nullptr},
        {"AddRefused", okAdd, 1, 2, 4, "下記業務への「新規追加」は許可されていません\r\n\r\n北->本体->ケア記録"},
        {"DeleteRefused", okDelete, 1, 2, 4, "下記業務への「削除」は許可されていません\r\n\r\n北->本体->ケア記録"},
        {"ChangeRefusedElsewhere", okChange, 1, 2, 9, "下記業務への「変更」は許可されていません\r\n\r\n北->本体"},
        {"UnknownGroupHasNoPath", okAdd, 7, 7, 7, "下記業務への「新規追加」は許可されていません\r\n\r\n"},
    };
    for (const AccessCase& c : cases) {
        // Emptied for each case, so that the count of one below belongs to this check alone.
        host.messages().clear();
        TZXProgramHost program(menu, c.group, c.project, c.task);
        EXPECT_EQ(program.CheckAccessRight(c.kind), c.refusal == nullptr) << c.name;
        if (c.refusal == nullptr) {
            EXPECT_TRUE(host.messages().messages().empty()) << c.name;
        } else {
            ASSERT_EQ(host.messages().messages().size(), 1u) << c.name;
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.refusal)) << c.name;
        }
    }
}

TEST_F(ProgramHostTest, WithoutAUserNothingIsAllowed)
{
    // The menu path in the refusal still appears, because it comes from the loaded groups and not
    // from the user.
    menu.SetUser(nullptr);
    TZXProgramHost program(menu, 1, 2, 4);
    EXPECT_FALSE(program.CheckAccessRight(okAccess));
    EXPECT_EQ(program.UserID(), 0);
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("下記業務への「アクセス」は許可されていません\r\n\r\n北->本体->ケア記録"));
}

TEST_F(ProgramHostTest, TheHostHandsOverTheMenuObjectsParts)
{
    TZXProgramHost program(menu, 1, 2, 4);
    EXPECT_EQ(program.UserID(), 120);
    EXPECT_EQ(program.UnyoGroupID(), 1);
    EXPECT_EQ(program.UnyoProjectID(), 2);
    EXPECT_EQ(program.UnyoGyomuID(), 4);
    // The pointers must be equal: a program works on the menu's own controllers, not on copies.
    EXPECT_EQ(program.SecurityCtrl(), menu.SecurityCtrl());
    EXPECT_EQ(program.SystemCtrl(), menu.SystemCtrl());
    EXPECT_EQ(program.UnyoGroupCtrl(), menu.UnyoGroupCtrl());
    EXPECT_EQ(program.UnyoTypeCtrl(), menu.UnyoTypeCtrl());
}

} // namespace
