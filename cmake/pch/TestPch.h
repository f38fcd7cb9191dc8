// The headers of the test executables and their support libraries: the
// libraries' set and GoogleTest, compiled once per build folder
// (cmake/TessivanePch.cmake).
#pragma once

#include "QtPch.h"

#include <QProcess>

#include <gtest/gtest.h>
