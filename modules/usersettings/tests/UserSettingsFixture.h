#pragma once

// The user-settings module driven as a person would, offscreen: the module file is
// loaded for each run, its form shown through the module protocol, and the scripted
// modal and message services stand in for the person at every dialog and question.

#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class QFileDialog;
class QTreeWidget;
class QWidget;
class TZXMultiGrid;
class TZXShowParam;

namespace ustest {

template <class T>
T* child(QObject& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// What a person types into a text edit.
void type(ui::Form& form, const char* edit, const QString& text);
void click(ui::Form& form, const char* button);
// The user list's rows as "login|name|refused".
QStringList rows(ui::Form& list);
void selectRow(ui::Form& list, const QString& login);
// Picks the entry with the text in a combo edit, as a person does.
void choose(ui::Form& form, const char* combo, const QString& text);
// Clicks the tree node with the text (anywhere in the tree).
void clickNode(QTreeWidget& tree, const QString& text);
// The node texts of a tree, depth first, indented by two blanks per level.
QStringList nodes(const QTreeWidget& tree);
// A multi grid's data rows, cells joined by "|".
QStringList gridRows(const TZXMultiGrid& grid);
// Saves a picture of the form under TESSIVANE_SCREENSHOT_DIR when it is set.
void saveShot(ui::Form& form, const QString& name);
TZXMultiGrid* gridOf(ui::Form& form, const char* name);
QTreeWidget& treeOf(ui::Form& form, const char* name);
// The text a combo edit shows.
QString comboText(ui::Form& form, const char* name);
// A left click on an edit's caption.
void clickCaption(ui::Form& form, const char* edit);
// The person double-clicks, or presses the left button on, the control.
void doubleClick(QWidget& widget);
void press(QWidget& widget);
// The next file dialog, once it shows, is answered by the action (which ends it); a
// dialog that never shows fails the test.
void answerFileDialog(const std::function<void(QFileDialog& dialog)>& action);
// The next file dialog is answered with the file, as a person choosing it.
void chooseFile(const QString& file);
// The progress dialog, its walk done, closes as its timer would a moment later.
void finishProgress(ui::Form& dialog);

class UserSettingsTest : public ::testing::Test {
protected:
    // On a private in-memory database of the embedded engine.
    UserSettingsTest() = default;
    // On a fresh database of the engine; the test skips where the engine is missing.
    explicit UserSettingsTest(db::EngineKind AEngine)
        : host(AEngine)
    {
    }

    // The GROUPWARE schema with the administrator and "suzuki" (120, login refused),
    // and settings of the installation that nobody has written yet.
    void SetUp() override;

    // Shows the module's form (loading the module file for the run) and lets the
    // action work on it before the close button is clicked; the modal result.
    int runForm(int AFormIndex, const std::function<void(ui::Form&)>& AAction,
                const std::function<void(TZXShowParam&)>& APrepare = {});
    // The user list.
    int runList(const std::function<void(ui::Form&)>& AAction) { return runForm(0, AAction); }

    int count(const QString& sql) { return host.scalar(sql).toInt(); }
    // From now on the module file is loaded from a copy in the test's folder, which is
    // then the module's folder.
    void runModuleFromFolder();

    // The module file runForm loads.
    QString modulePath = QStringLiteral(USERSETTINGS_MODULE);
    // A folder of the test's own, removed with it.
    QTemporaryDir folder;
    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// The user editor's fixture: the operation group "さくら会" with the nursing home
// "特養さくら" (type 1, rooms 東棟 and 西棟, tasks ケア記録 and バイタル) and the day
// care "デイさくら" (type 2, task 送迎), their programs, and the user groups 看護部
// and 介護部. A new user saved in a test gets the ID newUserID.
class UserEditorTest : public UserSettingsTest {
protected:
    using UserSettingsTest::UserSettingsTest;
    void SetUp() override;

    // Opens the editor on the user from the list (a new one for an empty login).
    void editUser(const QString& ALogin, const std::function<void(ui::Form&)>& AAction);
    // The grid's new button, with the dialog's action queued before.
    void addRow(ui::Form& AForm, const char* AGrid, const std::function<void(ui::Form&)>& ADialog);
    QString userScalar(const QString& ASql) { return host.scalar(ASql.arg(newUserID)); }

    int newUserID = 121;
};

// A fixture on each engine the tests run on (the server's only where one is set up).
template <class Fixture>
class OnEngines : public Fixture, public ::testing::WithParamInterface<db::EngineKind> {
protected:
    OnEngines()
        : Fixture(this->GetParam())
    {
    }
};

} // namespace ustest
