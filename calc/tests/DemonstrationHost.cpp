/*
 * Gives a test a fresh demonstration database and a host on it, then helpers that start a menu
 * item's module, sign in and read what forms show. SetUp builds the parts in order of dependence
 * and TearDown takes them apart in reverse. The helpers work through the host's context, which the
 * module's entry receives, so group, project and module path must be put there before the entry
 * runs.
 */
#include "calc/tests/DemonstrationHost.h"

#include "calc/MasterCache.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QFileInfo>

namespace calctest {

// Each test gets its own database, so what a module writes cannot reach the next test.
void DemonstrationHost::SetUp()
{
    demo = std::make_unique<DemonstrationDatabase>(GetParam(), m_options.month);
    if (!demo->unavailableReason().isEmpty())
        GTEST_SKIP() << qPrintable(demo->unavailableReason());
    ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
    host = std::make_unique<testhost::TestHost>(demo->database().parameters());
    // The context receives a plain pointer to the fixture's loader, which in turn points to the
    // fixture's masters. Both are hooked up only after the masters were read.
    if (m_options.masters) {
        m_query = std::make_unique<db::Query>(demo->database());
        m_query2 = std::make_unique<db::Query>(demo->database());
        ASSERT_TRUE(fGetMasterInfo(*m_query, *m_query2, m_master));
        m_loader.MasterInfo = &m_master;
        host->context().clMasterLoader = &m_loader;
    }
}

// Also runs after a skipped or failed SetUp, so each member may still be empty.
void DemonstrationHost::TearDown()
{
    // Unhooks the loader first, as the context holds only a plain pointer to it.
    if (host)
        host->context().clMasterLoader = nullptr;
    // The module and the sign-in go before the host they work with, and the queries before the
    // database they were made on.
    m_module.reset();
    m_signedIn.reset();
    host.reset();
    m_query2.reset();
    m_query.reset();
    demo.reset();
}

// Failures are recorded without ending the test, so the caller must check the result for null
// before calling it.
zxexports::TessivaneApRunFn* DemonstrationHost::menuModuleEntry(const QString& AItem, const QString& ABuiltModule)
{
    const QString file = demonstrationMenuModule(demo->database(), AItem);
    const QFileInfo built(ABuiltModule);
    EXPECT_EQ(file, built.fileName()) << "the menu item " << AItem.toStdString();
    if (file != built.fileName())
        return nullptr;
    // The module's file is named in the context, as the host's start of a menu item names it:
    // modules find what lies beside their file (their templates) through it.
    host->context().stModulePath = built.dir().filePath(file);
    // Kept in a member because the returned entry points into the library; a second call replaces
    // it, and the earlier entry must not be used after that.
    m_module = std::make_unique<os::SharedLibrary>(host->context().stModulePath);
    EXPECT_TRUE(m_module->isLoaded()) << m_module->errorText().toStdString();
    auto* run = m_module->isLoaded() ? m_module->resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun)
                                     : nullptr;
    EXPECT_NE(run, nullptr) << "the module's entry";
    return run;
}

QString DemonstrationHost::shown() const
{
    QStringList texts;
    for (const ui::Message& message : host->messages().messages())
        texts << message.text;
    return texts.join(QStringLiteral("\n---\n"));
}

// The reading is queued before the entry runs, because the entry may not return until its modal
// form is closed.
DemonstrationHost::ShownChoice DemonstrationHost::choiceOfShownForm(zxexports::TessivaneApRunFn& ARun,
                                                                    const QString& AName, bool& ARan)
{
    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    ShownChoice shown;
    // Runs while the form is open. The choice is copied as texts, so it stays valid after the
    // click closes the form.
    modal.queueAction([&](ui::Form& AForm) {
        shown = shownChoice(AForm, AName);
        if (auto* close = AForm.findChild<QPushButton*>(QStringLiteral("spbClose")))
            close->click();
    });
    ARan = ARun(&host->context());
    return shown;
}

DemonstrationHost::ShownChoice DemonstrationHost::shownChoice(const QWidget& AForm, const QString& AName)
{
    ShownChoice shown;
    auto* control = AForm.findChild<QWidget*>(AName);
    auto* combo = qobject_cast<QComboBox*>(control);
    // The name may belong to a composite control, so the combo is then looked for among its
    // children.
    if (combo == nullptr && control != nullptr)
        combo = control->findChild<QComboBox*>();
    if (combo == nullptr)
        return shown;
    shown.current = combo->currentText();
    shown.placeholder = combo->placeholderText();
    for (int index = 0; index < combo->count(); ++index)
        shown.items << combo->itemText(index);
    return shown;
}

QString DemonstrationHost::enterItemsProject(const QString& AItem)
{
    const QStringList project = rows(QStringLiteral("select 運用グループID || '|' || 運用事業ID from GROUPWARE.SUメニュー項目"
                                                    " where ユーザーID = 10 and メニュー項目名 = '%1'")
                                         .arg(AItem));
    // No match or several leave the context untouched and return an empty text.
    if (project.size() != 1)
        return {};
    // Splits the joined pair: "3|12" gives group 3 and project 12.
    host->context().inUnyoGroupID = project.front().section(u'|', 0, 0).toInt();
    host->context().inUnyoProjectID = project.front().section(u'|', 1, 1).toInt();
    return project.front();
}

bool DemonstrationHost::signInForTask(int AGroup, int AProject, int ATask)
{
    // Held by the fixture so that the sign-in outlasts this call.
    m_signedIn = std::make_unique<testhost::SignedIn>(*host, 10, 1);
    TTessivaneAppEx& menu = *host->context().clMenu;
    // Has to be set before LoadFromDB, so that the loads below bring the details too.
    menu.UnyoTypeCtrl()->LoadAllDetail()->SetValue(true);
    menu.UnyoGroupCtrl()->LoadAllDetail()->SetValue(true);
    // Stops at the first failing read, before the context or the menu's key is changed.
    if (!menu.UnyoTypeCtrl()->LoadFromDB() || !menu.UnyoGroupCtrl()->LoadFromDB() || !menu.User()->LoadFromDB())
        return false;
    host->context().inUnyoGroupID = AGroup;
    host->context().inUnyoProjectID = AProject;
    menu.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AGroup);
    menu.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AProject);
    menu.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(ATask);
    return true;
}

QString DemonstrationHost::showMonth(TZXSelMonth& AMonth, const QString& AText)
{
    // Joins the combos' texts without a separator, so AText must be written the same way.
    const auto shown = [&] {
        QString text;
        for (QComboBox* combo : AMonth.findChildren<QComboBox*>())
            text += combo->currentText();
        return text;
    };
    // Compares before each click, so a month already shown needs none. Steps only go back: a later
    // month is not found, and the selector ends twelve steps earlier, which the returned text
    // reveals to the caller.
    for (int step = 0; step < 12 && shown() != AText; ++step)
        AMonth.PrevButton()->click();
    return shown();
}

} // namespace calctest
