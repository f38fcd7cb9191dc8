#pragma once

// The XML files of a settings dialog: its button panel holds "XMLから開く" and "XMLに保存"
// at the left and the save and close buttons at the right. Saving writes the dialog's
// contents into its target and the target to a file the user chooses; opening reads a
// file into the target (a file of another settings class is refused with a warning and
// changes nothing), shows the contents and marks the dialog changed.

#include "framework/forms/ZXXmlFileDialog.h"

#include <QString>

#include <functional>

class QPushButton;
class TZXData;
class TfrmZXSub;

class TZXSubXmlFiles {
public:
    // Lays out AForm's button panel; ASaveName is the file name the save dialog offers.
    TZXSubXmlFiles(TfrmZXSub& AForm, TZXXmlFileKind AKind, QString ASaveName);
    TZXSubXmlFiles(const TZXSubXmlFiles&) = delete;
    TZXSubXmlFiles& operator=(const TZXSubXmlFiles&) = delete;

    // Owned by the form's button panel.
    QPushButton* OpenButton() const { return FOpen; }
    QPushButton* SaveButton() const { return FSave; }

    // The file dialogs, then the file; nothing happens when cancelled.
    void OpenClick();
    void SaveClick();
    // Writes and reads the file without a dialog; a failure is told the user. Nothing
    // happens while the dialog has no target.
    void SaveTo(const QString& AFileName);
    void LoadFrom(const QString& AFileName);

    // Runs after a file was read and shown, before the dialog counts as changed.
    std::function<void()> OnLoaded;

private:
    TZXData* Target() const;

    TfrmZXSub& FForm;
    const TZXXmlFileKind FKind;
    const QString FSaveName;
    QPushButton* FOpen = nullptr;
    QPushButton* FSave = nullptr;
};
