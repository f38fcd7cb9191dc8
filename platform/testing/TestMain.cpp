#include "platform/ui/ApplicationStart.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test process runs offscreen and with its own, empty installation home,
// so a test can never read or write a person's settings or databases. It starts
// as every windowed program does.
int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QTemporaryDir homeDir;
    ::setenv("TESSIVANE_HOME", homeDir.path().toLocal8Bit().constData(), 1);

    ui::ApplicationStart application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
