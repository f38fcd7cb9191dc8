#pragma once

// The user-settings module driven as a person would, offscreen: the module file is
// loaded for each run, its form shown through the module protocol, and the scripted
// modal and message services stand in for the person at every dialog and question.

#include "framework/host/tests/TestHost.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class QTreeWidget;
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

class UserSettingsTest : public ::testing::Test {
protected:
    // The GROUPWARE schema with the administrator and "suzuki" (120, login refused).
    void SetUp() override;

    // Shows the module's form (loading the module file for the run) and lets the
    // action work on it before the close button is clicked; the modal result.
    int runForm(int AFormIndex, const std::function<void(ui::Form&)>& AAction,
                const std::function<void(TZXShowParam&)>& APrepare = {});
    // The user list.
    int runList(const std::function<void(ui::Form&)>& AAction) { return runForm(0, AAction); }

    int count(const QString& sql) { return host.scalar(sql).toInt(); }

    // The module file runForm loads; a test may load a copy from a folder of its own.
    QString modulePath = QStringLiteral(USERSETTINGS_MODULE);
    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

} // namespace ustest
