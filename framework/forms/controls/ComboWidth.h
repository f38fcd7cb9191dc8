#pragma once

class QComboBox;

namespace zxforms {

// Keeps the combo at least as wide as its longest entry needs as the style draws it (a
// pixel in from each side of the text field), while entries come, change and go. A
// combo's own fit to its contents leaves the text a pixel or two short of that.
void keepWideEnoughForEntries(QComboBox& ACombo);

} // namespace zxforms
