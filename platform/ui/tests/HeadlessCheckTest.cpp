/*
 * Checks ui::canOpenWindows against a table of environments, each built from nothing so that the
 * variables of the machine running the tests play no part. Every row becomes one named test.
 */
#include "platform/ui/HeadlessCheck.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the variables to set and whether windows are expected to open.
struct EnvironmentCase {
    const char* name;
    const char* display;   // nullptr: not set
    const char* wayland;   // nullptr: not set
    const char* platform;  // nullptr: not set
    bool windows;
};

// Found by GoogleTest through the argument's namespace; a failing row is then reported by name.
void PrintTo(const EnvironmentCase& environmentCase, std::ostream* out)
{
    *out << environmentCase.name;
}

class HeadlessCheckTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(HeadlessCheckTest, WindowsNeedADisplayOrAPlatformWithoutOne)
{
    QProcessEnvironment environment;
    const EnvironmentCase& environmentCase = GetParam();
    // A null pointer leaves the variable out altogether.
    if (environmentCase.display)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(environmentCase.display));
    if (environmentCase.wayland)
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(environmentCase.wayland));
    if (environmentCase.platform)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(environmentCase.platform));
    EXPECT_EQ(ui::canOpenWindows(environment), environmentCase.windows);
}

// A platform that is named needs its own display: "xcb" with only a Wayland display fails, and so
// does "wayland" with only DISPLAY. In "xcb;offscreen" the second entry needs no display, so the
// list as a whole works.
INSTANTIATE_TEST_SUITE_P(
    Environments, HeadlessCheckTest,
    ::testing::Values(EnvironmentCase{"Nothing", nullptr, nullptr, nullptr, false},
                      EnvironmentCase{"EmptyDisplay", "", nullptr, nullptr, false},
                      EnvironmentCase{"X11", ":0", nullptr, nullptr, true},
                      EnvironmentCase{"Wayland", nullptr, "wayland-0", nullptr, true},
                      EnvironmentCase{"Offscreen", nullptr, nullptr, "offscreen", true},
                      EnvironmentCase{"OffscreenWithOptions", nullptr, nullptr, "offscreen:fontengine=freetype", true},
                      EnvironmentCase{"Minimal", nullptr, nullptr, "minimal", true},
                      EnvironmentCase{"XcbWithoutDisplay", nullptr, "wayland-0", "xcb", false},
                      EnvironmentCase{"XcbWithDisplay", ":0", nullptr, "xcb", true},
                      EnvironmentCase{"WaylandWithoutDisplay", ":0", nullptr, "wayland", false},
                      EnvironmentCase{"FallbackToOffscreen", nullptr, nullptr, "xcb;offscreen", true}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

} // namespace
