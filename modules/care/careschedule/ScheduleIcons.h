#pragma once

// The marks the care schedule draws in its grids.

#include <QPixmap>

namespace careschedule {

// The repeat mark of a repeating line or a repeating drag (16 pixels square).
QPixmap RepeatIcon();

} // namespace careschedule
