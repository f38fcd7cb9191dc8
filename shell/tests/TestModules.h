#pragma once

// The host side of the module tests: a host on a private in-memory database with a
// note table and the organisation tables the context reads, the test module files,
// and the scripted message and modal services that answer in place of a person.

#include "TestModuleProbe.h"

#include "shell/HostContext.h"
#include "shell/ModuleFile.h"

#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace testmodules {

// The path of a test module file: "ZXTestModule", "ZXTeikei" or "ZXTestBare".
QString modulePath(const QString& AName);

// Acting on a form shown by a module, by the names of its controls.
void click(ui::Form& AForm, const char* AButton);
void type(ui::Form& AForm, const char* AEdit, const QString& AText);
QString textOf(ui::Form& AForm, const char* AEdit);

class ModuleTest : public ::testing::Test {
protected:
    ModuleTest();
    ~ModuleTest() override;

    // Loads a test module file and empties its probe.
    std::unique_ptr<host::ModuleFile> load(const QString& AName);
    static TestModuleProbe& probe(const host::ModuleFile& AModule);
    // The module's own reference to the host context.
    static TFuncParam* moduleContext(const host::ModuleFile& AModule);

    void run(const QString& ASql);
    // The stored text of note AId; empty when there is none.
    QString stored(int AId);

    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    host::HostContext host{db::ConnectionParameters::inMemory()};
    TFuncParam& context = host.context();
};

} // namespace testmodules
