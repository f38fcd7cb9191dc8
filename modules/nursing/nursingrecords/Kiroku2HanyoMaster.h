#pragma once

// The general-purpose item master module ("日常業務支援\ZB99950") as the record value
// dialog and the entry screen open it: "新規追加" adds a list entry to a choice item,
// "マスタ管理" maintains its entries. The module works on a copy of the item; what it
// hands back is the item as it now stands and the entry to choose.

#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"

#include <QString>

class TZXHanyoKomoku;

// How the module is shown for one command.
struct TKiroku2HanyoMasterCommand {
    bool Add = true;        // "新規追加" (form 1, show mode 1), else "マスタ管理" (form 2, show mode 2)
    int CallOption = 1;     // the call option the form is shown with
    QStringList Texts;      // handed over as strings
};

// Runs the command on a copy of AGeneral through AScreen (the module loader's when none
// is given); AGeneral takes the item handed back. True when the module was shown and, for
// "新規追加", confirmed; AID the entry it wants chosen (empty when none).
bool fKiroku2HanyoMaster(const TKiroku2HanyoMasterCommand& ACommand, TZXHanyoKomoku& AGeneral, QString& AID,
                         const TZXHanyoMasterScreen& AScreen = {});
