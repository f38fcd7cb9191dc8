#pragma once

// A list whose rows the screen's edits show (each edit names the list as its control
// owner) reloads the row a person goes to and forgets that the screen was changed: what
// was typed for the row left would be gone without a word. The check asks the screen's
// save question first, while the row left is still the list's current one, so that a
// save stores that row; a cancelled question keeps the person on it.

class TfrmZXBase;
class TZXMultiGrid;

namespace nursing {

// Asks AForm's save question before a click on a row of AList or a key that moves its
// current row, when AForm is changed. The check lives as long as the list.
void AskToSaveBeforeLeavingRow(TfrmZXBase& AForm, TZXMultiGrid& AList);

} // namespace nursing
