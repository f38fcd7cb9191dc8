#pragma once

// Where a main form's 閉じる stands: at the right end of its button strip, after the
// strip's own buttons, where a person looks for it. The form base makes the button on the
// form itself; a main form that offers it calls this once its strip holds its buttons.

#include "framework/forms/controls/ZXMain.h"
#include "framework/forms/controls/ZXShapeA.h"

#include <QLayout>
#include <QPushButton>

inline void placeCloseInButtonStrip(TfrmZXMain& form)
{
    if (QLayout* strip = form.shpFixed3->layout())
        strip->addWidget(form.btnClose);
}
