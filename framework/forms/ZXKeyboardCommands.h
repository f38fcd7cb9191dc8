#pragma once

// Commands a screen keeps for the keyboard only: buttons the tab order reaches and a
// press runs, placed where the screen does not show them, as screens whose visible links
// run the same work have always had them. They are marked as such, so that what looks at
// a screen as a person sees it (the layout check) leaves them out like hidden controls.

#include <QRect>
#include <QWidget>

#include <initializer_list>

namespace zxforms {

// The property that marks a command kept for the keyboard only.
inline constexpr char kKeyboardOnlyProperty[] = "zxKeyboardOnly";

// Places each command out of view and marks it as kept for the keyboard only.
inline void keepForKeyboardOnly(std::initializer_list<QWidget*> commands)
{
    for (QWidget* command : commands) {
        command->setGeometry(QRect(-200, -200, 80, 24));
        command->setProperty(kKeyboardOnlyProperty, true);
    }
}

// Whether the control is a command kept for the keyboard only.
inline bool isKeptForKeyboardOnly(const QWidget& control)
{
    return control.property(kKeyboardOnlyProperty).toBool();
}

} // namespace zxforms
