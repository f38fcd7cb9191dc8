#pragma once

// The shipped short-stay templates of the source tree, for the report tests.

#include <QString>

namespace shortstaytest {

inline QString templateFolder()
{
    const QString environment = qEnvironmentVariable("TESSIVANE_SOURCE_DIR");
    const QString tree = environment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : environment;
    return tree + QStringLiteral("/resources/templates/ショートステイ");
}

} // namespace shortstaytest
