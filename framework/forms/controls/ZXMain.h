#pragma once

#include "framework/forms/ZXBase.h"

class QLabel;
class TZXButton;
class TZXShapeA;

// The base of every module's main form: a background picture filling the form
// and three translucent rounded panels (a title strip, the work area, a button
// strip with the preview button) on which the module lays its controls. When
// shown, the caption comes from the host context ("[system] - title").
class TfrmZXMain : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXMain(QWidget* parent = nullptr);

    QLabel* imgZXBackground = nullptr;
    TZXShapeA* shpFixed1 = nullptr;
    TZXShapeA* shpFixed2 = nullptr;
    TZXShapeA* shpFixed3 = nullptr;
    TZXButton* btnPreview = nullptr;

    void btnPreviewClick() { TfrmZXBase::btnPreviewClick(); }

    // The work area made to scroll: a frameless scroll box fills shpFixed2 and holds the
    // widget returned, on which the screen lays its work; a screen larger than a small
    // screen then scrolls within it, its title and button strips staying in view.
    QWidget* ScrollingWorkArea();

protected:
    void doShow() override;
    void resizeEvent(QResizeEvent* event) override;
};
