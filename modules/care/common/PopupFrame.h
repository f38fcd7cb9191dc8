#pragma once

// What the popups of the record cells (time, special note, transfer) share: their command
// buttons, which never take the focus from the cell, and their place beside the cell.

#include <QRect>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace popupframe {

// A command button of the popup, named for the tests and the key handling, that leaves
// the focus where it is and runs AClick when pressed.
QPushButton* commandButton(QWidget* AParent, const QString& ACaption, const QString& AName,
                           const std::function<void()>& AClick);

// Moves the popup to (ALeft, ATop), the corner of the cell AAnchor it belongs to, and to
// the other side of the cell where it would leave the work area (the screen's available
// area when AWorkArea is empty), never above the area's top.
void placeBeside(QWidget& APopup, const std::function<QRect()>& AWorkArea, int ALeft, int ATop, const QRect& AAnchor);

} // namespace popupframe
