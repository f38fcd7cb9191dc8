#pragma once

// Colour values and colour arithmetic: conversion between red-green-blue and the
// hue-luminance-saturation form on the 0-240 scale of the standard colour dialog, and
// the one-step lighter and darker variants used for highlights and shadows.

#include <QtGlobal>

// A colour: bits 0-7 red, 8-15 green, 16-23 blue. A value with the top bit set names a
// system colour by its index in the low byte.
using TColor = qint32;

constexpr TColor systemColor(int index)
{
    return static_cast<TColor>(0x80000000u | static_cast<quint32>(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clScrollBar = systemColor(0);
constexpr TColor clBackground = systemColor(1);
constexpr TColor clActiveCaption = systemColor(2);
constexpr TColor clInactiveCaption = systemColor(3);
constexpr TColor clMenu = systemColor(4);
constexpr TColor clWindow = systemColor(5);
constexpr TColor clWindowFrame = systemColor(6);
constexpr TColor clMenuText = systemColor(7);
constexpr TColor clWindowText = systemColor(8);
constexpr TColor clCaptionText = systemColor(9);
constexpr TColor clActiveBorder = systemColor(10);
constexpr TColor clInactiveBorder = systemColor(11);
constexpr TColor clAppWorkSpace = systemColor(12);
constexpr TColor clHighlight = systemColor(13);
constexpr TColor clHighlightText = systemColor(14);
constexpr TColor clBtnFace = systemColor(15);
constexpr TColor clBtnShadow = systemColor(16);
constexpr TColor clGrayText = systemColor(17);
constexpr TColor clBtnText = systemColor(18);
constexpr TColor clInactiveCaptionText = systemColor(19);
constexpr TColor clBtnHighlight = systemColor(20);
constexpr TColor cl3DDkShadow = systemColor(21);
constexpr TColor cl3DLight = systemColor(22);
constexpr TColor clInfoText = systemColor(23);
constexpr TColor clInfoBk = systemColor(24);

namespace GraphUtil {

// The red-green-blue value of a colour; a system colour is resolved to the standard
// desktop scheme's colour of that index (grey for an unknown index).
TColor ColorToRGB(TColor Color);

int Max(int A, int B);
double Min(double A, double B);

// The colour taken as given (no system-colour resolution) in HLS, each 0-240.
void ColorRGBToHLS(TColor clrRGB, quint16& Hue, quint16& Luminance, quint16& Saturation);
// One channel of the HLS-to-RGB conversion on the 0-240 scale.
int HueToRGB(double Magic1, double Magic2, double Hue);
TColor ColorHLSToRGB(quint16 Hue, quint16 Luminance, quint16 Saturation);
// The colour with its luminance moved by n steps (not below 0); fScale has no effect.
TColor ColorAdjustLuma(TColor clrRGB, int n, bool fScale);
// One step lighter; channels are cut at 255.
TColor GetHighLightColor(TColor Color);
// One step darker; the button face gives the button shadow colour.
TColor GetShadowColor(TColor Color);

} // namespace GraphUtil
