// The window, drawing, colour, picture and printer families of the update
// program's routine object: what this generation adds to the framework's.

#include "updater/ZXRoutine.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "platform/os/RegistryStore.h"

#include <QBuffer>
#include <QImageWriter>
#include <QWidget>

#include <algorithm>

namespace updater {

namespace {

// The class name, and the name without its namespace.
bool classNamed(const QObject* object, const QString& className)
{
    const QString full = QString::fromLatin1(object->metaObject()->className());
    const qsizetype colons = full.lastIndexOf(QLatin1String("::"));
    const QString plain = colons < 0 ? full : full.mid(colons + 2);
    return full.toUpper() == className.toUpper() || plain.toUpper() == className.toUpper();
}

} // namespace

void TZXRoutine::WAdjustControlPosAndSize(QWidget* AControl) const
{
    if (AControl == nullptr)
        return;
    const QWidget* parent = AControl->isWindow() ? nullptr : AControl->parentWidget();
    const TRect area = parent != nullptr ? TRect{0, 0, parent->width(), parent->height()} : WGetDeskTopRect();
    QRect bounds = AControl->isWindow() ? AControl->frameGeometry() : AControl->geometry();
    int width = std::min(bounds.width(), area.Width());
    int height = std::min(bounds.height(), area.Height());
    int left = bounds.left();
    int top = bounds.top();
    if (left + width > area.Right)
        left = area.Right - width;
    if (top + height > area.Bottom)
        top = area.Bottom - height;
    if (left < area.Left)
        left = area.Left;
    if (top < area.Top)
        top = area.Top;
    AControl->resize(AControl->size() - (bounds.size() - QSize(width, height)));
    AControl->move(left, top);
}

QObject* TZXRoutine::WFindOwner(QObject* AComponent, const QString& AClassName) const
{
    for (QObject* owner = AComponent != nullptr ? AComponent->parent() : nullptr; owner != nullptr;
         owner = owner->parent()) {
        if (classNamed(owner, AClassName))
            return owner;
    }
    return nullptr;
}

QWidget* TZXRoutine::WFindParent(QWidget* AWinControl, const QString& AClassName) const
{
    for (QWidget* parent = AWinControl != nullptr ? AWinControl->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget()) {
        if (classNamed(parent, AClassName))
            return parent;
    }
    return nullptr;
}

QWidget* TZXRoutine::WGetTopParent(QWidget* AWinControl) const
{
    QWidget* top = AWinControl;
    while (top != nullptr && top->parentWidget() != nullptr)
        top = top->parentWidget();
    return top;
}

bool TZXRoutine::DRIsOverlapRect(const TRect& ARect1, const TRect& ARect2) const
{
    return std::max(ARect1.Left, ARect2.Left) < std::min(ARect1.Right, ARect2.Right)
           && std::max(ARect1.Top, ARect2.Top) < std::min(ARect1.Bottom, ARect2.Bottom);
}

TRect TZXRoutine::DRNormalizeRect(const TRect& ARect) const
{
    return {std::min(ARect.Left, ARect.Right), std::min(ARect.Top, ARect.Bottom), std::max(ARect.Left, ARect.Right),
            std::max(ARect.Top, ARect.Bottom)};
}

void TZXRoutine::GBitmapToJpeg(TZXPicture& APicture) const
{
    if (APicture.GraphicKind() != TZXPicture::Graphic::Bitmap)
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    if (!writer.write(APicture.Image().convertToFormat(QImage::Format_RGB32)))
        throw zx::ImageError(QStringLiteral("JPEG に変換できません: %1").arg(writer.errorString()));
    APicture.LoadFromBytes(jpeg);
}

QString TZXRoutine::GColorToHex(TColor AColor) const
{
    int red = 0;
    int green = 0;
    int blue = 0;
    GGetRGBColor(AColor, red, green, blue);
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor TZXRoutine::GHexToColor(const QString& AColorHex) const
{
    bool ok = false;
    const uint value = AColorHex.trimmed().toUInt(&ok, 16);
    if (!ok || AColorHex.trimmed().size() > 6)
        throw zx::ConversionError(QStringLiteral("'%1' は色の16進表記ではありません").arg(AColorHex));
    const int red = int((value >> 16) & 0xFF);
    const int green = int((value >> 8) & 0xFF);
    const int blue = int(value & 0xFF);
    return TColor(red | (green << 8) | (blue << 16));
}

void TZXRoutine::GGetRGBColor(TColor AColor, int& ARed, int& AGreen, int& ABlue) const
{
    const TColor rgb = GraphUtil::ColorToRGB(AColor);
    ARed = rgb & 0xFF;
    AGreen = (rgb >> 8) & 0xFF;
    ABlue = (rgb >> 16) & 0xFF;
}

bool TZXRoutine::PRSetDefaultPrinter(const QString& APrinterName) const
{
    return os::RegistryStore().setText(os::RegistryRoot::CurrentUser,
                                       QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows"),
                                       QStringLiteral("Device"), APrinterName);
}

} // namespace updater
