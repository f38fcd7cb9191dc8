#pragma once

// The medical-institution master registration behind the institution captions of the
// plan and letter screens: an outside module that may not be part of the delivery.

class TZBIryouKikanListView;
class TZXComboBoxEdit;
class TZXOpenKey;

// Shows the registration for the key, the host's current text followed by
// "(医療機関マスタ登録)" meanwhile, then reads the institutions again into the list and
// its combo. False when its module is not installed: nothing is shown and nothing
// changes.
bool fRegisterIryoKikan(const TZXOpenKey& AKey, TZBIryouKikanListView& AList, TZXComboBoxEdit& ACombo);
