#pragma once

#include <QtGlobal>

class QObject;
class QWidget;

namespace ui {

// The number every component carries for its form's own use (which report
// variant a label belongs to, which action a menu item runs); 0 until set.
qintptr tag(const QObject* component);
void setTag(QObject* component, qintptr value);

// A control's own Enabled and Visible settings, whatever its parents' state:
// a control inside a disabled panel is still enabled by its own setting, and a
// control on a form not shown yet is visible by its own setting. (Qt's
// isEnabled and isVisible answer for the control together with its parents.)
bool enabledFlag(const QWidget* control);
bool visibleFlag(const QWidget* control);

// The form that owns a control placed on it: the nearest form (ui::Form)
// around it, else the window it lies in; none for a control that lies in no
// other widget.
QWidget* ownerOf(const QWidget* control);

} // namespace ui
