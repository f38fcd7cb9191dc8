#pragma once

// A type the sample library registers with Qt's type system, and the tests after it.

#include <QMetaType>

struct SampleProbe {
    int value = 0;
};
