#pragma once

#include <Qt>

#include <functional>

class QObject;

namespace ui {

// The event types controls publish for their forms to handle; the sender is
// the control. Positions are in the control's own coordinates.
using NotifyEvent = std::function<void(QObject* sender)>;
using MouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                      Qt::KeyboardModifiers shift, int x, int y)>;
using MouseMoveEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

} // namespace ui
