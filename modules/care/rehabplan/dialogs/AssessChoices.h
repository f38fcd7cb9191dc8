#pragma once

// The choices of the assessment dialogs that several dialogs offer.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

namespace rehabplan {

// "(設定しない)", "2" あり, "1" なし.
Choices yesNoChoices();
// "(設定しない)", 10 改善, 5 維持, 1 悪化.
Choices mikomiChoices();

} // namespace rehabplan
