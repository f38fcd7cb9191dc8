#pragma once

#include "framework/core/GraphUtil.h"

#include <QColor>

// The colour a control paints for a colour value; system colours resolve to
// the standard desktop scheme.
inline QColor QColorOf(TColor Color)
{
    const TColor rgb = GraphUtil::ColorToRGB(Color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
