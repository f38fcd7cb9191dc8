// The host: its context on a database and the module files it knows, a module file
// that cannot be loaded, and running a module by its start export or by a form.

#include "TestModules.h"

#include "framework/forms/ZXShowParam.h"
#include "shell/ModuleRun.h"

#include "platform/db/Query.h"

#include "platform/ui/Form.h"

#include <QFileInfo>

namespace testmodules {
namespace {

// The connection checks compare addresses, so an equal but separate database or application object
// would fail them. A module must work on the very objects the host holds.
TEST_F(ModuleTest, TheHostContextCarriesTheHostsConnectionSessionAndApplication)
{
    EXPECT_EQ(context.clDatabase, &host.database());
    EXPECT_EQ(context.clSession->findDatabase(QStringLiteral("TESSIVANE")), &host.database());
    EXPECT_EQ(context.clApplication, &host.application());
    for (db::Query* query : {context.clQuery1, context.clQuery2, context.clQuery3, context.clQuery4,
                             context.clQuery5, context.clQuery6, context.clQuery7, context.clClassQuery})
        EXPECT_NE(query, nullptr);
    QStringList names;
    for (const QString& path : context.clModuleFiles)
        names << QFileInfo(path).fileName();
    // The list comparison is ordered and complete, so it also fails when the files come in another
    // order or when a further module file lands in the host's module directory.
    EXPECT_EQ(names, (QStringList{QStringLiteral("ZXTeikei.so"), QStringLiteral("ZXTestBare.so"),
                                  QStringLiteral("ZXTestModule.so")}));
}

TEST_F(ModuleTest, AModuleFileThatCannotBeLoadedSaysWhyAndAnswersNothingDone)
{
    host::ModuleFile missing(QStringLiteral("/nowhere/ZXGone.so"));
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.errorText().isEmpty());
    TZXShowParam showParam;
    // The show parameter is left empty on purpose: without a loaded file the answers are mrCancel,
    // false and nullptr, the same values a caller already handles for a screen that did nothing.
    EXPECT_EQ(missing.ZXFormShow(&showParam), ui::mrCancel);
    EXPECT_FALSE(missing.TessivaneApRun(&context));
    EXPECT_EQ(missing.ZXFormCreate(&context, nullptr), nullptr);
}

TEST_F(ModuleTest, WithoutAFormNumberAModuleRunsThroughItsStartExport)
{
    const auto module = load(QStringLiteral("ZXTestModule"));
    modal.queueAction([](ui::Form& form) { click(form, "btnClose"); });
    // std::nullopt picks the start export, whereas 0 would be a real form number. The outcome is
    // Ran although the note was closed unsaved, because the start export does not report whether
    // something was saved.
    EXPECT_EQ(host::runModule(host, *module, std::nullopt), host::RunOutcome::Ran);
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(modal.shownForms()[0].className, QStringLiteral("TfrmTestNote"));
    EXPECT_EQ(context.stModulePath, QStringLiteral("/host/menu")); // the host's own again
}

// One run of a module by form number. With save set, the note is edited and saved before it is
// closed; expected also decides whether a form will open at all.
struct RunCase {
    const char* name;
    const char* module;
    int form;
    bool save;
    host::RunOutcome expected;
};

class RunFormTest : public ModuleTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunFormTest, AFormNumberShowsThatFormWithTheContextsKey)
{
    const RunCase& run = GetParam();
    const auto module = load(QString::fromLatin1(run.module));
    // Record 1 is the one stored(1) reads back below, so the saved text proves that the key
    // travelled from the context into the form.
    context.inRirekiNO = 1;
    // Nothing is queued where no form can open. A leftover action would stay in the queue and fail
    // the pendingAnswers check at the end.
    if (run.expected != host::RunOutcome::NoForm) {
        if (run.save)
            messages.queueAnswer(ui::MessageAnswer::Yes);
        // This runs inside runModule while the form is up, so the action and the Yes answer must
        // both be queued beforehand. The save click raises the question itself.
        modal.queueAction([save = run.save](ui::Form& form) {
            if (save) {
                type(form, "edtText", QStringLiteral("保存した"));
                click(form, "btnSave");
            }
            click(form, "btnClose");
        });
    }
    EXPECT_EQ(host::runModule(host, *module, run.form), run.expected);
    // For the two NoForm rows this also shows that the record was left alone.
    EXPECT_EQ(stored(1), run.save ? QStringLiteral("保存した") : QStringLiteral("最初"));
    EXPECT_EQ(modal.pendingAnswers(), 0u);
}

// ZXTestModule declares forms 0 to 2, so 7 finds none. ZXTestBare gives the same outcome for form
// 0 because it has no show export.
INSTANTIATE_TEST_SUITE_P(
    Forms, RunFormTest,
    ::testing::Values(RunCase{"Saved", "ZXTestModule", 1, true, host::RunOutcome::Saved},
                      RunCase{"ClosedUnsaved", "ZXTestModule", 0, false, host::RunOutcome::NotSaved},
                      RunCase{"UnknownForm", "ZXTestModule", 7, false, host::RunOutcome::NoForm},
                      RunCase{"NoShowExport", "ZXTestBare", 0, false, host::RunOutcome::NoForm}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace testmodules
