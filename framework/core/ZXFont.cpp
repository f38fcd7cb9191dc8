/*
 * Stores a font and color, ignoring equal values so that only real changes notify the listener and
 * repaint.
 */
#include "framework/core/ZXFont.h"

void TZXFont::SetFont(const QFont& Value)
{
    if (font_ == Value)
        return;
    font_ = Value;
    Changed();
}

void TZXFont::SetColor(TColor Value)
{
    if (color_ == Value)
        return;
    color_ = Value;
    Changed();
}

void TZXFont::Changed()
{
    if (OnChange)
        OnChange();
    if (ownerControl_ != nullptr)
        ownerControl_->update();
}
