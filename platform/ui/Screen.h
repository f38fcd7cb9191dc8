#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace ui {

// True when the program shows its windows to a person: a widget application on
// a real display (not the offscreen or minimal platform of tests and tools).
bool hasScreen();

// Where a window's frame goes so that it lies within the area: moved in from
// the right and bottom edges first, then from the left and top ones, so that a
// window larger than the area keeps its title bar in reach.
QPoint placeWithin(const QRect& frame, const QRect& area);

// Moves a window so that its frame lies within the available geometry (the
// screen without panels and task bars) of the screen under its centre.
void keepOnScreen(QWidget& window);

// Moves a window nobody placed to the centre of the window it stays above (its
// transient parent, when shown), else of its screen, and within the screen: as a
// dialog opens over its caller.
void centreOverCaller(QWidget& window);

// The hourglass cursor for the life of the object: long work shows it and the
// cursor before it comes back however the work ends, an exception included.
// Guards nest. Without a widget application it does nothing.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();

    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    bool m_set = false;
};

} // namespace ui
