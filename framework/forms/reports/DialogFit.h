#pragma once

class TfrmZXSub;

namespace zxforms {

// Makes the dialog, laid out at its given size, as wide and as tall as its input panel's
// contents need at their least sizes (never smaller than it is): a panel smaller than its
// contents squeezes each of them below the room its text or its parts need. The panels
// and buttons take their places for the new size as SetDialogSize gives them.
void growToHoldContents(TfrmZXSub& ADialog);

} // namespace zxforms
