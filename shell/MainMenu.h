#pragma once

// The host's main menu after log-in: the logged-in user's work as the user settings
// define it (the business menus under their categories, the header items and the
// MyTop page), who is logged in and which database is open. An item is started
// through the menu object's program start: a whole module through its entry point,
// one form of a module file through the module loader; the access check comes
// first. After a program ends the user is read again, so that settings changed
// meanwhile show at once.

#include "platform/ui/Form.h"
#include "platform/ui/MessageHook.h"

#include <vector>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TZXUserMenuItem;

namespace host {

class HostContext;

class TfrmHostMenu : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmHostMenu(HostContext& AHost, QWidget* AParent = nullptr);
    ~TfrmHostMenu() override;

    QLabel* lblLogin = nullptr;
    QLabel* lblDatabase = nullptr;
    QGroupBox* grpHeader = nullptr;
    QTreeWidget* tvMenu = nullptr;
    QGroupBox* grpMyTop = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnClose = nullptr;

    // Starts the item's program; false when it was refused or could not start
    // (a message says why).
    bool RunItem(const TZXUserMenuItem& AItem);
    // Fills the screen from the current user.
    void ShowUser();

protected:
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;

private:
    void RunSelected();
    QPushButton* ItemButton(const TZXUserMenuItem& AItem, QWidget* AParent);

    HostContext& FHost;
    QHBoxLayout* FHeaderRow = nullptr;
    QGridLayout* FMyTopGrid = nullptr;
    // The items the tree's task nodes stand for, by the node's index in it.
    std::vector<const TZXUserMenuItem*> FTreeItems;
    // Passes the input to the idle count while the menu is the screen in front (every
    // screen of a module passes it too).
    ui::MessageHookRegistration FIdleHook;
};

} // namespace host
