/*
 * Each check loads the module file through its own SharedLibrary and calls an export by its
 * resolved address, without linking against the module. The library object is local, so nothing
 * obtained from the module is kept past the call: class names are compared or copied into a
 * QString while it is still loaded.
 */
#include "framework/host/tests/ModuleFileChecks.h"

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"

#include "framework/core/FuncParam.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPushButton>

namespace testhost {

void expectFormTable(const QString& AModuleFile, std::initializer_list<FormTableEntry> AEntries)
{
    os::SharedLibrary module(AModuleFile);
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    for (const FormTableEntry& entry : AEntries) {
        SCOPED_TRACE(entry.index);
        // Classes no table hands out, so that an entry left unwritten shows.
        const QMetaObject* form = &QObject::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXData>();
        formClass(entry.index, &form, &data);
        if (entry.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
        } else {
            // A null form compares as an empty name, so a missing class is a reported mismatch and
            // the loop goes on to the next entry.
            EXPECT_STREQ(form != nullptr ? form->className() : "", entry.form);
            EXPECT_EQ(data.ClassName(), QString::fromUtf8(entry.data));
        }
    }
}

QString mainFormOfStart(const QString& AModuleFile, TFuncParam& AContext, ui::ScriptedModalService& AModal,
                        const QString& ACloseButton)
{
    os::SharedLibrary module(AModuleFile);
    EXPECT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    // The ASSERT macros need a void function; here EXPECT reports the failure and the null pointer
    // carries it to the early return.
    auto* run = module.isLoaded() ? module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun) : nullptr;
    EXPECT_NE(run, nullptr) << "the module's entry";
    if (run == nullptr)
        return {};
    QString shown;
    // Queued before the entry runs, since the form appears during that call. Without the named
    // button the form is cancelled, so the run can still end.
    AModal.queueAction([&](ui::Form& AForm) {
        shown = QString::fromLatin1(AForm.metaObject()->className());
        auto* close = AForm.findChild<QPushButton*>(ACloseButton);
        EXPECT_NE(close, nullptr) << ACloseButton.toStdString();
        if (close != nullptr)
            close->click();
        else
            AForm.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&AContext));
    return shown;
}

} // namespace testhost
