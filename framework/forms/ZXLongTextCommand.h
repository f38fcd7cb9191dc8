#pragma once

// The long-text command of a grid cell: the cell's text is edited in the text
// dialog of the fixed-phrase module "ZXTeikei", loaded for the command and unloaded
// afterwards. The grid hands in its loader and the current cell text and writes the
// returned text into the cell.

#include <QString>

#include <functional>

class TZXMemoDlgInf;
class TZXModuleLoader;

class TZXLongTextCommand {
public:
    // Before the dialog: may fill the dialog settings, or cancel the command.
    using TBeforeEvent = std::function<void(bool& ACancel, TZXMemoDlgInf& AMemoDlgInf, const QString& ACellText)>;
    // After a confirmed dialog: may change the text before it goes into the cell.
    using TAfterEvent = std::function<void(TZXMemoDlgInf& AMemoDlgInf, QString& ANewText)>;

    TBeforeEvent OnBefore;
    TAfterEvent OnAfter;

    // True when the dialog was confirmed: ACellText then holds the new text. False
    // when the module cannot be loaded, the command was cancelled or the dialog
    // ended without confirming; ACellText is then unchanged.
    bool Execute(TZXModuleLoader& AModule, QString& ACellText) const;

    static constexpr char ModuleName[] = "ZXTeikei";
};
