/*
 * Builds the two code-and-text lists that several assessment dialogs share, each passed through
 * withUnset so that the empty code comes first.
 */
#include "modules/care/rehabplan/dialogs/AssessChoices.h"

namespace rehabplan {

Choices yesNoChoices()
{
    return withUnset({{QStringLiteral("2"), QStringLiteral("あり")}, {QStringLiteral("1"), QStringLiteral("なし")}});
}

Choices mikomiChoices()
{
    return withUnset({{QStringLiteral("10"), QStringLiteral("改善")},
                      {QStringLiteral("5"), QStringLiteral("維持")},
                      {QStringLiteral("1"), QStringLiteral("悪化")}});
}

} // namespace rehabplan
