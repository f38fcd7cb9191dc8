// The drawing (DR), colour (CL) and picture (G) routines of the routine object.

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXRoutine.h"

#include <QFont>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

QColor toQColor(TColor color)
{
    const TColor rgb = GraphUtil::ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TRect shrunk(const TRect& rect, int margin)
{
    return {rect.Left + margin, rect.Top + margin, rect.Right - margin, rect.Bottom - margin};
}

// The rectangle whose outline a one-pixel pen draws on the pixels inside the
// edges, as filled shapes cover them.
QRect outlineOf(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
}

void useColor(QPainter* canvas, TColor color)
{
    const QColor qcolor = toQColor(color);
    canvas->setBrush(qcolor);
    canvas->setPen(qcolor);
}

} // namespace

// ---- rectangles and drawing ------------------------------------------------------------

TRect TZXRoutine::DRAdjustRect(const TRect& ARect, int ALeft, int ATop, int ARight, int ABottom) const
{
    return {ARect.Left + ALeft, ARect.Top + ATop, ARect.Right + ARight, ARect.Bottom + ABottom};
}

TRect TZXRoutine::DRSetRect(int ALeft, int ATop, int ARight, int ABottom) const
{
    return {ALeft, ATop, ARight, ABottom};
}

TRect TZXRoutine::DRMoveRect(const TRect& ARect, int ALeft, int ATop) const
{
    return DRAdjustRect(ARect, ALeft, ATop, ALeft, ATop);
}

bool TZXRoutine::DRIsRectRange(const TRect& ARect, int X, int Y) const
{
    return ARect.Left <= X && X <= ARect.Right && ARect.Top <= Y && Y <= ARect.Bottom;
}

TRect TZXRoutine::DRDrawCircle(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    useColor(ACanvas, BrushColor);
    ACanvas->drawEllipse(outlineOf(rect));
    return rect;
}

TRect TZXRoutine::DRDrawBackGround(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    useColor(ACanvas, BrushColor);
    ACanvas->fillRect(rect.toQRect(), toQColor(BrushColor));
    return rect;
}

TRect TZXRoutine::DRDrawRoundRect(QPainter* ACanvas, const TRect& ARect, int Mirgin, int Round,
                                  TColor BrushColor) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    useColor(ACanvas, BrushColor);
    ACanvas->drawRoundedRect(outlineOf(rect), Round / 2.0, Round / 2.0);
    return rect;
}

TRect TZXRoutine::DRDrawFocusRect(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    useColor(ACanvas, BrushColor);
    ACanvas->setBrush(Qt::NoBrush);
    ACanvas->setPen(QPen(toQColor(BrushColor), 1, Qt::DotLine));
    ACanvas->drawRect(outlineOf(rect));
    return rect;
}

TRect TZXRoutine::DRDrawFrame(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    useColor(ACanvas, BrushColor);
    ACanvas->setBrush(Qt::NoBrush);
    ACanvas->drawRect(outlineOf(rect));
    return rect;
}

TRect TZXRoutine::DRDrawText(QPainter* ACanvas, const TRect& ARect, int Mirgin, const QString& Text,
                             const QFont* AssignFont, int uFormat) const
{
    const TRect rect = shrunk(ARect, Mirgin);
    if (AssignFont != nullptr)
        ACanvas->setFont(*AssignFont);
    ACanvas->setBackgroundMode(Qt::TransparentMode);
    ACanvas->drawText(rect.toQRect(), uFormat, Text);
    return rect;
}

int TZXRoutine::DRGetMemoTextHeight(QPainter* ACanvas, const QFont& AMemoFont, int AMemoWidth,
                                    const QString& AText) const
{
    if (ACanvas != nullptr)
        ACanvas->setFont(AMemoFont);
    const QFontMetrics metrics = ACanvas != nullptr && ACanvas->device() != nullptr
                                     ? QFontMetrics(AMemoFont, ACanvas->device())
                                     : QFontMetrics(AMemoFont);
    return metrics.boundingRect(QRect(0, 0, AMemoWidth, INT_MAX / 2), Qt::TextWordWrap, AText).height();
}

void TZXRoutine::DRRotateBitmap(QImage& ABitmap, TZXRotateType AZXRotateType,
                                TZXRotateOffSetValue& AZXRotateOffSetValue) const
{
    const QImage source = ABitmap.convertToFormat(QImage::Format_RGB888);
    const int width = source.width();
    const int height = source.height();
    const bool quarter = AZXRotateType != qrt180;
    QImage target(quarter ? height : width, quarter ? width : height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source.pixel(x, y);
            switch (AZXRotateType) {
            case qrtR90:
                target.setPixel(height - 1 - y, x, pixel);
                break;
            case qrtL90:
                target.setPixel(y, width - 1 - x, pixel);
                break;
            case qrt180:
                target.setPixel(width - 1 - x, height - 1 - y, pixel);
                break;
            }
        }
    }
    ABitmap = target;

    int& turns = AZXRotateOffSetValue.Rotate;
    turns += AZXRotateType == qrtR90 ? 1 : AZXRotateType == qrtL90 ? -1 : 2;
    if (std::abs(turns) > 3)
        turns %= 4; // keeps the sign
}

void TZXRoutine::DRApplyRotateBitmap(const QImage& AOriginal, QImage& ATarget,
                                     const TZXRotateOffSetValue& AZXRotateOffSetValue) const
{
    QImage turned = AOriginal;
    TZXRotateOffSetValue counted;
    const int turns = AZXRotateOffSetValue.Rotate;
    for (int i = 0; i < std::abs(turns); ++i)
        DRRotateBitmap(turned, turns > 0 ? qrtR90 : qrtL90, counted);
    ATarget = turned;
}

// ---- colours and pictures --------------------------------------------------------------------

TColor TZXRoutine::CLGetHighLightColor(TColor AColor, int ALevel) const
{
    TColor color = AColor;
    for (int i = 0; i < ALevel; ++i)
        color = GraphUtil::GetHighLightColor(color);
    return color;
}

TColor TZXRoutine::CLGetShadowColor(TColor AColor, int ALevel) const
{
    TColor color = AColor;
    for (int i = 0; i < ALevel; ++i)
        color = GraphUtil::GetShadowColor(color);
    return color;
}

bool TZXRoutine::GIsBitMap(QIODevice& AStream) const
{
    const QByteArray head = AStream.peek(2).toUpper();
    return head == "BM";
}

void TZXRoutine::GStreamToPicture(QIODevice& AStream, TZXPicture& APicture) const
{
    APicture.LoadFromBytes(AStream.readAll());
}

void TZXRoutine::GStreamToPicture(QIODevice& AStream, QImage& APicture) const
{
    TZXPicture picture;
    GStreamToPicture(AStream, picture);
    APicture = picture.Image();
}

TColor TZXRoutine::GColorToGreyScale(TColor AColor, int AGreyScale) const
{
    const TColor rgb = GraphUtil::ColorToRGB(AColor);
    const int red = rgb & 0xFF;
    const int green = (rgb >> 8) & 0xFF;
    const int blue = (rgb >> 16) & 0xFF;
    const int value = static_cast<int>(std::nearbyint(0.3 * red + 0.59 * green + 0.11 * blue)) + 1;

    int level = 256;
    if (AGreyScale >= 2) {
        const int bands = AGreyScale - 1;
        const int bandWidth = 256 / bands;
        int low = 1;
        int high = bandWidth;
        for (int band = 0; band < bands; ++band) {
            if (value < low + (high - low + 1) / 2 - 1) {
                level = low;
                break;
            }
            low = high + 1;
            high += bandWidth;
        }
    }
    const int grey = level - 1;
    return grey | (grey << 8) | (grey << 16);
}

void TZXRoutine::GPictureToGreyScale(QImage& APicture, int AGreyScale) const
{
    QImage image = APicture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A pixel holds blue in its lowest byte, a colour value red: the
            // channels are put in colour order before the grey is chosen.
            const TColor color = qRed(line[x]) | (qGreen(line[x]) << 8) | (qBlue(line[x]) << 16);
            const int grey = GColorToGreyScale(color, AGreyScale) & 0xFF;
            line[x] = qRgb(grey, grey, grey);
        }
    }
    APicture = image;
}
