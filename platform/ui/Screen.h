#pragma once

namespace ui {

// True when the program shows its windows to a person: a widget application on
// a real display (not the offscreen or minimal platform of tests and tools).
bool hasScreen();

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
