#pragma once

// The record-item choice the care schedule's screens share: a combo of the item master's
// items by name, the value their ID, items hidden for the period not offered.

class TZXComboBoxEdit;

namespace careschedule {

void BindItemCombo(TZXComboBoxEdit& ACombo);

} // namespace careschedule
