#pragma once

#include <QProcessEnvironment>

namespace ui {

// Whether a window can be opened in this environment: Qt is told to use a
// platform that needs no display (offscreen, minimal, vnc, a frame buffer),
// or the display its platform needs is named (DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland; either when no platform is set). A widget
// application made without one ends the program, so a windowed program asks
// this first and, when the answer is no, says what to run instead.
bool canOpenWindows(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

} // namespace ui
