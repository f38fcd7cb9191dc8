#pragma once

// A recipient chosen through the quick menu of a screen's recipient selector, as a person
// does it: the menu button pressed, the captions followed down to the recipient's item,
// the item chosen and the menu closed.

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QToolButton>

namespace textgridtest {

// The enabled item at the path of captions below the menu; none when a caption is missing
// or its item is disabled (a greyed row).
inline QAction* quickMenuItem(const QMenu& AMenu, const QStringList& APath)
{
    const QMenu* menu = &AMenu;
    QAction* found = nullptr;
    for (const QString& caption : APath) {
        found = nullptr;
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>())
            if (action->text() == caption && action->isEnabled())
                found = action;
        if (found == nullptr)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

// Opens the selector's quick menu and chooses the item at the path (row, kana, name); false
// when the menu did not open or the item is not there.
inline bool chooseFromQuickMenu(TZXRiyosyaSel2& ASelector, const QStringList& APath)
{
    ASelector.MenuButton()->click();
    QMenu* menu = ASelector.Menu();
    if (menu == nullptr || !menu->isVisible())
        return false;
    QAction* item = quickMenuItem(*menu, APath);
    menu->close();
    if (item == nullptr)
        return false;
    item->trigger();
    return true;
}

} // namespace textgridtest
