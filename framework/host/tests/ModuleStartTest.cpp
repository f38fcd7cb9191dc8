// A screen starts a module file of another delivery by the name it knows it under: a
// stand-in installed under that name in the test's own program folder is shown with
// the call's form, call option, mode, key, caption and hand-overs, and what it answers
// comes back; a name that is not installed, or that would reach outside the program
// folder, shows nothing and says nothing.

#include "framework/host/ZXModuleStart.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kProgramDir = QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR);

class ModuleStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.context().stProgramDir = kProgramDir;
        host.context().clModuleFiles = QStringList{kProgramDir + QStringLiteral("/ZB310.so")};
        host.context().stSavedTitle = QStringLiteral("訪問看護記録書Ⅱ");
        host.context().stTitle = host.context().stSavedTitle;
        runtime.SetFuncParam(&host.context());
    }
    void TearDown() override { runtime.SetFuncParam(nullptr); }

    // The stand-in's form, when shown, notes how it was called and answers with the text
    // (none: closed without an answer).
    void answer(const QString& text)
    {
        modal.queueAction([this, text](ui::Form& form) {
            call = form.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
            if (text.isEmpty()) {
                form.setModalResult(ui::mrCancel);
                return;
            }
            form.findChild<QLineEdit*>(QStringLiteral("edtAnswer"))->setText(text);
            form.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
    }

    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalGuard{modal};
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    QString call;
};

TEST_F(ModuleStart, AnInstalledModuleIsShownAsTheCallSaysAndItsAnswerComesBack)
{
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("123"));
    TZXOpenKey handed;
    struct Case {
        const char* file;
        int form;
        int value;
        std::optional<quint8> mode;
        const char* suffix;
        const char* reply;
        const char* shown;
        int result;
    };
    const Case cases[] = {
        // A folder below the program folder, the host's separator, no extension.
        {"基本情報\\ZB015", 0, 1, std::nullopt, "", "",
         "form0 value=1 mode=0 riyosya=123 title=訪問看護記録書Ⅱ strings=a|b objects=1", ui::mrCancel},
        // A name of the host's module list, shown in update mode under its own caption.
        {"ZB310", 1, 0, quint8{smExisting}, "(医療機関マスタ登録)", "K01",
         "form1 value=0 mode=2 riyosya=123 title=訪問看護記録書Ⅱ(医療機関マスタ登録) strings=a|b objects=1",
         ui::mrOk},
        // The same file named with its extension and the other separator.
        {"基本情報/ZB015.so", 1, 3, std::nullopt, "", "X",
         "form1 value=3 mode=0 riyosya=123 title=訪問看護記録書Ⅱ strings=a|b objects=1", ui::mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TZXModuleStart start;
        start.File = QString::fromUtf8(c.file);
        start.FormIndex = c.form;
        start.ShowValue = c.value;
        start.ShowMode = c.mode;
        start.Key = &key;
        start.TitleSuffix = QString::fromUtf8(c.suffix);
        start.Strings = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        start.Objects = {&handed};
        answer(QString::fromUtf8(c.reply));
        const std::optional<TZXModuleAnswer> answered = ZXStartModule(runtime, start);
        ASSERT_TRUE(answered.has_value());
        EXPECT_EQ(call.toStdString(), std::string(c.shown));
        EXPECT_EQ(answered->Result, c.result);
        if (*c.reply != '\0')
            EXPECT_EQ(answered->Strings, QStringList{QString::fromUtf8(c.reply)});
        // The file is unloaded and the caption is the screen's own again.
        EXPECT_EQ(runtime.Module().LoadedCount(), 0);
        EXPECT_EQ(host.context().stTitle, QStringLiteral("訪問看護記録書Ⅱ"));
        EXPECT_EQ(modal.pendingAnswers(), 0u);
    }
}

TEST_F(ModuleStart, AModuleThatIsNotInstalledShowsNothingAndSaysNothing)
{
    const char* const names[] = {
        "訪問看護\\ZL110",      // no such file in its folder
        "ZB320",                // not in the module list
        "..\\基本情報\\ZB015",  // outside the program folder
        "/基本情報/ZB015",
        "",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TZXModuleStart start;
        start.File = QString::fromUtf8(name);
        start.TitleSuffix = QStringLiteral("(医療機関マスタ登録)");
        EXPECT_FALSE(ZXStartModule(runtime, start).has_value());
        EXPECT_EQ(runtime.Module().LoadedCount(), 0);
        EXPECT_EQ(host.context().stTitle, QStringLiteral("訪問看護記録書Ⅱ"));
    }
    EXPECT_TRUE(modal.shownForms().empty());
    EXPECT_TRUE(host.messages().messages().empty());
}

} // namespace
