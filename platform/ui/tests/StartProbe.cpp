// A windowed program reduced to its start: starts as every windowed program
// does, asks for the runtime folder as the windowing platform does, and prints
// it. Run by the start-up tests.

#include "platform/ui/ApplicationStart.h"

#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    ui::ApplicationStart application(argc, argv);
    std::cout << QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString() << std::endl;
    return 0;
}
