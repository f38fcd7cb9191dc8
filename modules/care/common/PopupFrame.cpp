/*
 * Creates the popups' command buttons and works out where a popup fits beside its cell.
 */
#include "modules/care/common/PopupFrame.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace popupframe {

QPushButton* commandButton(QWidget* AParent, const QString& ACaption, const QString& AName,
                           const std::function<void()>& AClick)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, AClick);
    return button;
}

void placeBeside(QWidget& APopup, const std::function<QRect()>& AWorkArea, int ALeft, int ATop, const QRect& AAnchor)
{
    // The caller's work area wins; without one and without a screen, a fixed rectangle is used.
    const QRect area = AWorkArea ? AWorkArea()
                                 : (QApplication::primaryScreen() != nullptr
                                        ? QApplication::primaryScreen()->availableGeometry()
                                        : QRect(0, 0, 1024, 768));
    int left = ALeft;
    int top = ATop;
    // QRect::right() is the last column inside, hence the + 1. With an area 1024 wide, a popup of
    // 200 at 900 would end at 1100, so beside a cell of 80 it moves to 620.
    if (left + APopup.width() > area.right() + 1)
        left -= APopup.width() + AAnchor.width();
    if (top + APopup.height() > area.bottom() + 1)
        top -= APopup.height() + AAnchor.height();
    APopup.move(left, std::max(top, area.top()));
}

} // namespace popupframe
