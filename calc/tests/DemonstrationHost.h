#pragma once

// A module of the build started as the host starts it from the administrator's
// demonstration menu, on the installation's own data of each engine with nothing added:
// the demonstration database, a host signed in on it and, when a test asks for them,
// the host's masters read from that database.
//
//     class DemonstrationPlan : public calctest::DemonstrationHost {};
//     TEST_P(DemonstrationPlan, ...) {
//         auto* run = menuModuleEntry(QStringLiteral("リハビリテーション計画書"), QStringLiteral(REHABPLAN_MODULE));
//         ASSERT_NE(run, nullptr);
//         ...
//     }
//     INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationPlan, db::testing::testEngines(), db::testing::engineTestName);

#include "calc/tests/TestSupport.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Query.h"
#include "platform/os/SharedLibrary.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace calctest {

class DemonstrationHost : public ::testing::TestWithParam<db::EngineKind> {
protected:
    struct Options {
        DemonstrationDatabase::Month month = DemonstrationDatabase::Month::Without;
        // The host's master loader on the database's masters, for modules that read them.
        bool masters = false;
    };

    DemonstrationHost() = default;
    explicit DemonstrationHost(Options AOptions) : m_options(AOptions) {}

    void SetUp() override;
    void TearDown() override;

    QStringList rows(const QString& ASql) { return db::testing::rows(demo->database(), ASql); }
    // Every text the host told through its message service, in order, for an assertion's
    // message.
    QString shown() const;

    // The operation group and project of the administrator's menu item, as "group|project"
    // (empty when there is no such item), which the menu hands to the module it starts: the
    // host's context is put in them.
    QString enterItemsProject(const QString& AItem);
    // Signs the administrator (user 10, staff 1) in for the rest of the test and reads what
    // the host's start-up and log-in read: the operation types and groups with their
    // details and the user; the context and the menu's key are put in the group, project
    // and task, as the host's start of a menu item puts them. False when a read fails.
    bool signInForTask(int AGroup, int AProject, int ATask);
    // What a choice of the form shows: the combo named AName (or the combo inside the control
    // of that name), its current text, its placeholder and its items; empty when the form has
    // none.
    struct ShownChoice {
        QString current;
        QString placeholder;
        QStringList items;
    };
    static ShownChoice shownChoice(const QWidget& AForm, const QString& AName);
    // Runs the module's entry in the host's context and reads the choice named AName of the
    // first form it shows, which is then closed by its 閉じる (spbClose); ARan takes the
    // entry's answer. Empty when no form was shown.
    ShownChoice choiceOfShownForm(zxexports::TessivaneApRunFn& ARun, const QString& AName, bool& ARan);
    // Steps the month selector back, a year at the most, until it shows the month text; the
    // text it shows then.
    static QString showMonth(TZXSelMonth& AMonth, const QString& AText);
    // The shown top-level window of the class (a module file's popups are windows of
    // their own); none when there is none.
    template <class T>
    static T* shownWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(window); found != nullptr && found->isVisible())
                return found;
        return nullptr;
    }

    // The entry of the module file the menu item starts, loaded from the folder of the built
    // module ABuiltModule and named in the context as the module's file; none (with the test
    // failed) when the menu names another file than the built one or the file does not load.
    zxexports::TessivaneApRunFn* menuModuleEntry(const QString& AItem, const QString& ABuiltModule);

    std::unique_ptr<DemonstrationDatabase> demo;
    std::unique_ptr<testhost::TestHost> host;

private:
    Options m_options;
    std::unique_ptr<db::Query> m_query;
    std::unique_ptr<db::Query> m_query2;
    TMasterInfo m_master;
    TMasterLoader m_loader;
    std::unique_ptr<os::SharedLibrary> m_module;
    std::unique_ptr<testhost::SignedIn> m_signedIn;
};

} // namespace calctest
