#pragma once

// The edit button beside a screen's recipient selector: the recipient master is edited
// in the daily-work support module, and what was saved there shows in the selector
// afterwards.

#include <QString>

class TZXModuleRuntime;
class TZXOpenKey;
class TZXCustomEdit;

// Opens the recipient master edit for the recipient of the screen's key, then reads the
// screen's recipient selector again. Without a key or a recipient in it, shows
// ANoRecipient and puts the focus on the selector; when the module is not installed
// nothing happens.
void ZXEditRecipientMaster(TZXModuleRuntime& ARuntime, const TZXOpenKey* AKey, TZXCustomEdit& ASelector,
                           const QString& ANoRecipient);
