/*
 * OnPaint draws on top because QLabel has already painted.
 */
#include "LabelEx.h"

void TLabelEx::DoPaint()
{
    if (OnPaint)
        OnPaint(this);
}

void TLabelEx::paintEvent(QPaintEvent* AEvent)
{
    QLabel::paintEvent(AEvent);
    DoPaint();
}
