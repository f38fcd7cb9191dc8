#pragma once

// The base of the modules' sub dialogs: a small modal window on the form base
// with a white background, a large rounded panel for the inputs and a narrow
// one for the save and close buttons. A designed caption of "#" becomes the
// system and program names when the dialog shows.

#include "framework/forms/ZXBase.h"

class QFrame;
class QLabel;

class TfrmZXSub : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub(QWidget* AParent = nullptr);

    QLabel* imgZXBackground = nullptr; // stretched over the whole form
    QFrame* shpInput = nullptr;         // the panel of the inputs
    QFrame* shpButtons = nullptr;       // the panel of the buttons

    // The dialog of that size: the input panel above, the button panel 50 pixels high
    // along the bottom, and the save and close buttons at its right end.
    void SetDialogSize(int AWidth, int AHeight);

protected:
    void doShow() override;
    void resizeEvent(QResizeEvent* AEvent) override;
};
