// Starting a program by its kind: the task is the last of the operation group's common
// projects (or the task named), and of its registry program the first module of the
// kind asked for is shown with the caller's parameter.

#include "ProgramStartFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXContenaForm.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ProgramByKindTest : public ProgramStartFixture {
protected:
    void AddRows() override
    {
        // Group 2 gets two common projects (operation type 10) after its own one: the
        // second's last task runs program 300, whose main module is of kind 5 and whose
        // second module, the probe, of kind 12. Program 301 of the first common project is
        // the probe as main module of kind 12, program 302 is of kind 12 without a module
        // file that loads.
        host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 順番) values (10, '共通', 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, "
                                "運用種別ID, 順番) values (2, 5, '共通A', '共A', 10, 2)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, "
                                "運用種別ID, 順番) values (2, 6, '共通B', '共B', 10, 3)"));
        addTask(5, 1, QStringLiteral("記録A"), 301, 1);
        addTask(6, 1, QStringLiteral("記録B1"), 302, 1);
        addTask(6, 2, QStringLiteral("記録B2"), 300, 2);
        addProgram(300, QStringLiteral("記録入力"), QStringLiteral("missing"), QStringLiteral("ZXNothing.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"), 5, 10);
        host.run(QStringLiteral("update GROUPWARE.UTプログラム set フォルダ名2 = 'probe', モジュール名2 = 'ZXStartProbe.so', "
                                "FormID2 = 0, ParamNO2 = 3, プログラム識別2 = 12 where 運用種別ID = 10 and プログラムID = 300"));
        addProgram(301, QStringLiteral("記録A入力"), QStringLiteral("probe"), QStringLiteral("ZXStartProbe.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"), 12, 10);
        addProgram(302, QStringLiteral("記録B入力"), QStringLiteral("missing"), QStringLiteral("ZXNothing.so"),
                   QStringLiteral("'1', '1', '1', '1', '1'"), 12, 10);
        host.context().inUnyoGroupID = 2;
        host.context().inUnyoProjectID = 5;
    }

    void addTask(int AProject, int ATask, const QString& AName, int AProgram, int AOrder)
    {
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, "
                                "プログラムID, 順番) values (2, %1, %2, '%3', %4, %5)")
                     .arg(AProject)
                     .arg(ATask)
                     .arg(AName)
                     .arg(AProgram)
                     .arg(AOrder));
    }

    // Closes the container the probe is shown in.
    void closeWhenShown()
    {
        modal.queueAction([](ui::Form& AForm) { dynamic_cast<TfrmContenaForm&>(AForm).spbClose->click(); });
    }
};

TEST_F(ProgramByKindTest, TheLastCommonTaskRunsTheModuleOfTheKindWithTheCallersParameter)
{
    TZXShowParam caller;
    caller.ParamValue = 1;
    caller.ParamStrings = {QStringLiteral("2026/12/01"), QStringLiteral("09:00")};
    closeWhenShown();
    EXPECT_EQ(app.RunProgramByKind(&caller, -1, 12), ui::mrCancel);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    const StartProbeData& seen = probe();
    // Task 2 of project 6, through the second module of program 300.
    EXPECT_EQ(seen.keyGroup, 2);
    EXPECT_EQ(seen.keyProject, 6);
    EXPECT_EQ(seen.keyTask, 2);
    EXPECT_EQ(seen.keyProgram, 300);
    EXPECT_EQ(seen.paramValue, 1);
    EXPECT_EQ(seen.modulePathWhileShown, QStringLiteral("ZXStartProbe.so"));
}

TEST_F(ProgramByKindTest, ANamedTaskOfTheContextsProjectRunsItsMainModuleOfTheKind)
{
    closeWhenShown();
    app.RunProgramByKind(nullptr, 1, 12);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(probe().keyProject, 5);
    EXPECT_EQ(probe().keyTask, 1);
    EXPECT_EQ(probe().keyProgram, 301);
}

TEST_F(ProgramByKindTest, NoTaskOrNoModuleOfTheKindGivesTwoAndShowsNothing)
{
    struct Case {
        const char* name;
        int unyoGroup;
        int selector;
        int kind;
    };
    const Case cases[] = {
        {"no module of the kind", 2, -1, 7},
        {"a group without common project", 9, -1, 12},
        {"a task the project does not have", 2, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.context().inUnyoGroupID = c.unyoGroup;
        EXPECT_EQ(app.RunProgramByKind(nullptr, c.selector, c.kind), ui::mrCancel);
        EXPECT_TRUE(modal.shownForms().empty());
        EXPECT_TRUE(host.messages().messages().empty());
    }
}

} // namespace
