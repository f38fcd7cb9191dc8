/*
 * Holds a colour, a picture and a byte stream as data fields and moves them to and from XML text.
 * In the XML calls xrwRead takes the value out of the field and xrwWrite puts it in. Picture bytes
 * pass one header check in Load before they replace the old ones, and the pixels are decoded only
 * when Image is first called. The stream keeps a position that writes start from and move on.
 */
#include "framework/core/ZXBinaryTypes.h"

#include "framework/core/Base64.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

ZX_REGISTER_CLASS(TZXColor, TZXFieldType)
ZX_REGISTER_CLASS(TZXPicture, TZXFieldType)
ZX_REGISTER_CLASS(TZXMemoryStream, TZXFieldType)

// TZXColor

void TZXColor::Assign(const TZXObject* Source)
{
    if (const TZXColor* source = zx::zx_cast<TZXColor>(Source))
        FColor = source->FColor;
}

TColor TZXColor::GetColor() const
{
    // System colours are resolved here and FColor keeps its index, so XML, which is filled from
    // this method, carries the plain red-green-blue value.
    return GraphUtil::ColorToRGB(FColor);
}

bool TZXColor::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex != 0)
        return false;
    if (AXMLReadWrite == xrwRead) {
        AKey = QStringLiteral("Color");
        AValue = QString::number(GetColor());
    } else {
        // A text that is no whole number gives black instead of an error.
        FColor = zx::strToIntDef(AValue, clBlack);
    }
    return true;
}

namespace {

bool startsWithBM(const QByteArray& bytes)
{
    // Lower-case letters count too, and the size test keeps the indexing valid for arrays of 0 or
    // 1 byte.
    return bytes.size() >= 2 && (bytes[0] == 'B' || bytes[0] == 'b') && (bytes[1] == 'M' || bytes[1] == 'm');
}

// The XML value of a binary field: its bytes as Base64 text; an empty text clears it.
template <class TBinary>
bool base64XMLValue(TBinary& AField, const QByteArray& ABytes, TXMLReadWrite AXMLReadWrite,
                    QString& AValue)
{
    if (AXMLReadWrite == xrwRead)
        AValue = AField.IsNull() ? QString() : Base64::StreamToBase64(ABytes);
    else if (AValue.isEmpty())
        AField.Clear();
    else
        AField.LoadFromBytes(Base64::Base64ToStream(AValue));
    return true;
}

} // namespace

// TZXPicture

void TZXPicture::Clear()
{
    FGraphic = Graphic::None;
    FBytes.clear();
    FImage = QImage();
    // The flag must fall together with the image, or Image would go on returning the cached one
    // for new bytes.
    FDecoded = false;
}

void TZXPicture::Assign(const TZXObject* Source)
{
    if (const TZXPicture* source = zx::zx_cast<TZXPicture>(Source)) {
        FGraphic = source->FGraphic;
        FBytes = source->FBytes;
        FImage = source->FImage;
        FDecoded = source->FDecoded;
    }
}

namespace {

const char* formatOf(TZXPicture::Graphic graphic)
{
    return graphic == TZXPicture::Graphic::Bitmap ? "BMP" : "JPEG";
}

// The size the header of the graphic gives, with its kind: what loading checks, without
// decoding the pixels. An invalid size when the header cannot be read.
QSize headerSize(const QByteArray& bytes, TZXPicture::Graphic graphic)
{
    // QBuffer needs a non-const array, hence the local one; it shares the bytes until someone
    // writes to it.
    QByteArray data(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(graphic));
    // Only the named format is tried, so another kind of image that Qt could recognise from its
    // content is refused.
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

} // namespace

void TZXPicture::LoadFromBytes(const QByteArray& ABytes)
{
    Load(ABytes, false);
}

void TZXPicture::TakeBytes(const QByteArray& ABytes)
{
    Load(ABytes, true);
}

void TZXPicture::Load(const QByteArray& ABytes, bool AWithinMaxSize)
{
    // Empty input clears the picture and is not an error.
    if (ABytes.isEmpty()) {
        Clear();
        return;
    }
    // Anything that does not start with BM is taken as JPEG here; the header check then decides
    // whether it really is one.
    const Graphic graphic = startsWithBM(ABytes) ? Graphic::Bitmap : Graphic::Jpeg;
    const QSize size = headerSize(ABytes, graphic);
    if (!size.isValid())
        throw zx::ImageError(graphic == Graphic::Bitmap ? QStringLiteral("ビットマップの画像データが正しくありません")
                                                        : QStringLiteral("JPEG の画像データが正しくありません"));
    // A maximum with a zero or negative side means no limit. A size equal to the maximum passes:
    // with 100×100, 100×100 is accepted and 101×50 is refused.
    if (AWithinMaxSize && !FMaxSize.isEmpty()
        && (size.width() > FMaxSize.width() || size.height() > FMaxSize.height()))
        throw zx::ImageError(QStringLiteral("画像が大きすぎます（%1×%2 ピクセル）。%3×%4 ピクセル以内の画像を使ってください。")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(FMaxSize.width())
                                 .arg(FMaxSize.height()));
    // Fields change only after every check has passed, so an exception leaves the previous picture
    // whole.
    FGraphic = graphic;
    FBytes = ABytes;
    FImage = QImage();
    FDecoded = false;
}

void TZXPicture::LoadFromFile(const QString& AFileName)
{
    // A missing file or a directory is passed over silently and the current picture stays; a file
    // that exists but cannot be opened raises ImageError.
    if (!QFileInfo(AFileName).isFile())
        return;
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw zx::ImageError(QStringLiteral("画像ファイルを開けません：%1").arg(AFileName));
    const QByteArray bytes = file.readAll();
    // The signature is tested before Load, which would treat unknown bytes as JPEG and an empty
    // file as a request to clear.
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    if (!startsWithBM(bytes) && !jpeg)
        throw zx::ImageError(QStringLiteral("ビットマップまたは JPEG の画像ではありません：%1").arg(AFileName));
    TakeBytes(bytes);
}

int TZXPicture::GetPictureType() const
{
    if (FGraphic == Graphic::None)
        return 0;
    return startsWithBM(FBytes) ? 1 : 2;
}

QImage TZXPicture::Image() const
{
    if (FGraphic == Graphic::None)
        return QImage();
    if (!FDecoded) {
        FImage = QImage();
        FImage.loadFromData(FBytes, formatOf(FGraphic));
        // Set even when decoding fails, so a broken body yields a null image once and is not
        // decoded again on later calls.
        FDecoded = true;
    }
    return FImage;
}

bool TZXPicture::XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue)
{
    // A document is read from outside the store: its picture is taken in.
    if (AXMLReadWrite == xrwWrite && !AValue.isEmpty()) {
        // The maximum size applies on this path, unlike in LoadFromBytes, which the shared helper
        // would call. Reading out and clearing by an empty text are left to that helper.
        TakeBytes(Base64::Base64ToStream(AValue));
        return true;
    }
    return base64XMLValue(*this, FBytes, AXMLReadWrite, AValue);
}

bool TZXPicture::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex < 0 || AIndex > 2)
        return false;
    // The attributes follow from the bytes, so incoming ones are accepted and ignored.
    if (AXMLReadWrite == xrwWrite)
        return true;
    switch (AIndex) {
    case 0:
        AKey = QStringLiteral("Encode");
        AValue = QStringLiteral("Base64");
        break;
    case 1: {
        static const char* const kinds[] = {"none", "bitmap", "jpeg"};
        AKey = QStringLiteral("ImageType");
        AValue = QString::fromLatin1(kinds[GetPictureType()]);
        break;
    }
    default:
        AKey = QStringLiteral("Size");
        AValue = QString::number(IsNull() ? 0 : FBytes.size());
        break;
    }
    return true;
}

// TZXMemoryStream

void TZXMemoryStream::Clear()
{
    FBytes.clear();
    FPosition = 0;
}

void TZXMemoryStream::Assign(const TZXObject* Source)
{
    // The bytes go in at this stream's current position, so what lies before it, and any tail
    // beyond the written run, remains.
    if (const TZXMemoryStream* source = zx::zx_cast<TZXMemoryStream>(Source))
        Write(QByteArray(source->FBytes)); // a copy: the source may be this stream
}

void TZXMemoryStream::SetPosition(qsizetype Value)
{
    FPosition = Value < 0 ? 0 : Value;
}

void TZXMemoryStream::Write(const QByteArray& ABytes)
{
    // A position past the end is allowed; the gap is filled with zero bytes, so position 8 in a
    // stream of 5 adds three.
    if (FPosition > FBytes.size())
        FBytes.append(QByteArray(FPosition - FBytes.size(), '\0'));
    // Only bytes that exist can be overwritten and the rest extends the stream: 4 bytes written at
    // position 3 of 5 replace 2, giving size 7 and position 7.
    const qsizetype overlap = std::min<qsizetype>(ABytes.size(), FBytes.size() - FPosition);
    FBytes.replace(FPosition, overlap, ABytes);
    FPosition += ABytes.size();
}

void TZXMemoryStream::LoadFromBytes(const QByteArray& ABytes)
{
    FBytes = ABytes;
    // Loading replaces the whole content and rewinds, whereas Write continues from the position.
    FPosition = 0;
}

bool TZXMemoryStream::XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue)
{
    return base64XMLValue(*this, FBytes, AXMLReadWrite, AValue);
}

bool TZXMemoryStream::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    if (AIndex < 0 || AIndex > 1)
        return false;
    if (AXMLReadWrite == xrwWrite)
        return true;
    if (AIndex == 0) {
        AKey = QStringLiteral("Encode");
        AValue = QStringLiteral("Base64");
    } else {
        AKey = QStringLiteral("Size");
        AValue = QString::number(FBytes.size());
    }
    return true;
}
