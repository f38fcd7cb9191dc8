/*
 * Derives lighter and darker shades of a colour by converting it to hue, luminance and saturation,
 * moving the luminance and converting back. System colours are negative values and are first
 * resolved through a fixed table, so results do not depend on the desktop's settings. The
 * conversions work on a 0 to 240 scale in floating point and round halves to even, which the two
 * directions rely on to meet again. The highlight and shadow functions each remember their last
 * result per thread.
 */
#include "framework/core/GraphUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace GraphUtil {

namespace {

constexpr double HLSMAX = 240;
constexpr double RGBMAX = 255;
// 160, the hue reported for greys; ColorHLSToRGB ignores the hue when the saturation is 0.
constexpr double UNDEFINED_HUE = HLSMAX * 2 / 3;

// Red sits in the lowest byte: rgb(255, 0, 0) is 0x0000FF.
constexpr TColor rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// The standard desktop scheme, by system-colour index.
constexpr std::array<TColor, 25> systemColors = {
    rgb(200, 200, 200), // scroll bar
    rgb(58, 110, 165),  // desktop
    rgb(10, 36, 106),   // active caption
    rgb(128, 128, 128), // inactive caption
    rgb(212, 208, 200), // menu
    rgb(255, 255, 255), // window
    rgb(0, 0, 0),       // window frame
    rgb(0, 0, 0),       // menu text
    rgb(0, 0, 0),       // window text
    rgb(255, 255, 255), // caption text
    rgb(212, 208, 200), // active border
    rgb(212, 208, 200), // inactive border
    rgb(128, 128, 128), // application work space
    rgb(10, 36, 106),   // highlight
    rgb(255, 255, 255), // highlight text
    rgb(212, 208, 200), // button face
    rgb(128, 128, 128), // button shadow
    rgb(128, 128, 128), // grey text
    rgb(0, 0, 0),       // button text
    rgb(212, 208, 200), // inactive caption text
    rgb(255, 255, 255), // button highlight
    rgb(64, 64, 64),    // 3D dark shadow
    rgb(212, 208, 200), // 3D light
    rgb(0, 0, 0),       // information text
    rgb(255, 255, 225), // information background
};

// Rounding to the nearest integer, halves to the even neighbour.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The valid flag tells an unused entry from a cached black, whose input is 0 as well.
struct CacheEntry {
    bool valid = false;
    TColor input = 0;
    TColor result = 0;
};

TColor lowerLuminance(TColor rgbColor, int steps)
{
    quint16 hue = 0, luminance = 0, saturation = 0;
    ColorRGBToHLS(rgbColor, hue, luminance, saturation);
    // Held at 0 because a negative value would wrap in quint16: 10 - 20 would become 65526.
    const int lowered = luminance - steps;
    return ColorHLSToRGB(hue, static_cast<quint16>(lowered < 0 ? 0 : lowered), saturation);
}

} // namespace

TColor ColorToRGB(TColor Color)
{
    if (Color >= 0)
        return Color;
    // The low byte is the index into the table: 15 gives the button face, 25 and above give
    // clGray.
    const int index = Color & 0xFF;
    return index < static_cast<int>(systemColors.size()) ? systemColors[index] : clGray;
}

int Max(int A, int B)
{
    return A > B ? A : B;
}

double Min(double A, double B)
{
    return A < B ? A : B;
}

void ColorRGBToHLS(TColor clrRGB, quint16& Hue, quint16& Luminance, quint16& Saturation)
{
    const double R = clrRGB & 0xFF;
    const double G = (clrRGB >> 8) & 0xFF;
    const double B = (clrRGB >> 16) & 0xFF;
    const double cMax = std::max({R, G, B});
    const double cMin = std::min({R, G, B});
    const double L = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    // Greys leave here, since the divisions below would be by zero for them. White has L = 240.5
    // and black 0.5; rounding to even gives 240 and 0.
    if (cMax == cMin) {
        Hue = static_cast<quint16>(UNDEFINED_HUE);
        Luminance = static_cast<quint16>(roundEven(L));
        Saturation = 0;
        return;
    }
    const double d = cMax - cMin;
    double S;
    if (L <= HLSMAX / 2)
        S = (d * HLSMAX + (cMax + cMin) / 2) / (cMax + cMin);
    else
        S = (d * HLSMAX + (2 * RGBMAX - cMax - cMin) / 2) / (2 * RGBMAX - cMax - cMin);
    const double Rdelta = ((cMax - R) * (HLSMAX / 6) + d / 2) / d;
    const double Gdelta = ((cMax - G) * (HLSMAX / 6) + d / 2) / d;
    const double Bdelta = ((cMax - B) * (HLSMAX / 6) + d / 2) / d;
    double H;
    if (R == cMax)
        H = Bdelta - Gdelta;
    else if (G == cMax)
        H = HLSMAX / 3 + Rdelta - Bdelta;
    else
        H = 2 * HLSMAX / 3 + Gdelta - Rdelta;
    // Reds leaning to blue come out negative: (255, 0, 128) gives about -20, which wraps to 220.
    if (H < 0)
        H += HLSMAX;
    if (H > HLSMAX)
        H -= HLSMAX;
    Hue = static_cast<quint16>(roundEven(H));
    Luminance = static_cast<quint16>(roundEven(L));
    Saturation = static_cast<quint16>(roundEven(S));
}

// Gives one channel on the 0 to 240 scale, which the caller stretches to 255. Hue is wrapped once
// only, enough for the caller's offsets of 80 either way.
int HueToRGB(double Magic1, double Magic2, double Hue)
{
    if (Hue < 0)
        Hue += HLSMAX;
    if (Hue > HLSMAX)
        Hue -= HLSMAX;
    double result;
    if (Hue < HLSMAX / 6)
        result = Magic1 + ((Magic2 - Magic1) * Hue + HLSMAX / 12) / (HLSMAX / 6);
    else if (Hue < HLSMAX / 2)
        result = Magic2;
    else if (Hue < HLSMAX * 2 / 3)
        result = Magic1 + ((Magic2 - Magic1) * (HLSMAX * 2 / 3 - Hue) + HLSMAX / 12) / (HLSMAX / 6);
    else
        result = Magic1;
    return roundEven(result);
}

TColor ColorHLSToRGB(quint16 Hue, quint16 Luminance, quint16 Saturation)
{
    const double H = Hue;
    const double L = Luminance;
    const double S = Saturation;
    double R, G, B;
    if (S == 0) {
        R = G = B = L * RGBMAX / HLSMAX;
    } else {
        double Magic2;
        if (L <= HLSMAX / 2)
            Magic2 = (L * (HLSMAX + S) + HLSMAX / 2) / HLSMAX;
        else
            Magic2 = L + S - (L * S + HLSMAX / 2) / HLSMAX;
        const double Magic1 = 2 * L - Magic2;
        R = (HueToRGB(Magic1, Magic2, H + HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
        G = (HueToRGB(Magic1, Magic2, H) * RGBMAX + HLSMAX / 2) / HLSMAX;
        B = (HueToRGB(Magic1, Magic2, H - HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
    }
    // The cap must precede the mask. Pure red (hue 0, luminance 120, saturation 240) yields R =
    // 255.5, which would round to 256 and be masked to 0.
    auto channel = [](double value) { return value > RGBMAX ? 255 : roundEven(value) & 0xFF; };
    return channel(R) | (channel(G) << 8) | (channel(B) << 16);
}

TColor ColorAdjustLuma(TColor clrRGB, int n, bool fScale)
{
    quint16 hue = 0, luminance = 0, saturation = 0;
    ColorRGBToHLS(ColorToRGB(clrRGB), hue, luminance, saturation);
    // No upper limit here: white raised by 20 has luminance 260 and stays white through the
    // channel cap in ColorHLSToRGB.
    const int adjusted = luminance + n;
    return ColorHLSToRGB(hue, static_cast<quint16>(adjusted < 0 ? 0 : adjusted), saturation);
}

TColor GetHighLightColor(TColor Color)
{
    thread_local CacheEntry cache;
    // Keyed by the colour as passed, before it is resolved; the fixed table keeps the entry from
    // going stale. Black gives (21, 21, 21).
    if (!cache.valid || cache.input != Color) {
        cache.result = ColorAdjustLuma(ColorToRGB(Color), 20, false);
        cache.input = Color;
        cache.valid = true;
    }
    return cache.result;
}

TColor GetShadowColor(TColor Color)
{
    thread_local CacheEntry cache;
    if (!cache.valid || cache.input != Color) {
        // The button face is recognised before ColorToRGB, so a plain RGB value of the same shade
        // takes the luminance route; clBtnShadow is returned unresolved.
        cache.result = Color == clBtnFace ? clBtnShadow : lowerLuminance(ColorToRGB(Color), 20);
        cache.input = Color;
        cache.valid = true;
    }
    return cache.result;
}

} // namespace GraphUtil
