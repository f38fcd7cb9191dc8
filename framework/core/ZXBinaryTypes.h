#pragma once

// Field values that hold a colour, a picture or a run of bytes. Pictures and streams
// exchange their bytes with XML as Base64 text.

#include "framework/core/GraphUtil.h"
#include "framework/core/ZXFieldType.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

class TZXColor : public TZXFieldType {
    ZX_CLASS(TZXColor)
public:
    TZXColor() = default;

    void Clear() override { FColor = clBlack; }
    void Assign(const TZXObject* Source) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    // The colour as a red-green-blue value (system colours resolved).
    TColor GetColor() const;
    TColor Color() const { return GetColor(); }
    void SetColor(TColor Value) { FColor = Value; }

private:
    TColor FColor = clBlack;
};

// A picture: a bitmap, a JPEG image or none. The picture keeps the bytes of its
// graphic as they were loaded, so that saving it gives the same bytes back. Loading
// reads only the graphic's header; the image is decoded when it is first asked for
// (a record that lists pictures it never shows costs no decoding) and kept.
class TZXPicture : public TZXFieldType {
    ZX_CLASS(TZXPicture)
public:
    enum class Graphic { None, Bitmap, Jpeg };

    TZXPicture() = default;

    void Clear() override;
    void Assign(const TZXObject* Source) override;
    // The Base64 text of the graphic's bytes; writing an empty text clears the picture.
    bool XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue) override;
    // Encode, ImageType and Size; writing ignores the values.
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    // Loads the picture from a bitmap or JPEG file when the file exists; nothing happens
    // for a missing file. Other files raise zx::ImageError.
    void LoadFromFile(const QString& AFileName);
    // The graphic's bytes as stored in a database blob or a file.
    QByteArray SaveToBytes() const { return FBytes; }
    // Bytes beginning "BM" (either case) load as a bitmap, others as a JPEG image, no
    // bytes clear the picture. Data without the readable header of such an image
    // (its kind and size) raises zx::ImageError and leaves the picture as it was.
    void LoadFromBytes(const QByteArray& ABytes);
    // As LoadFromBytes, for a picture taken in from outside the store (a file, the text
    // of an XML document, what LoadFromFile and XMLValue read): one larger than MaxSize(),
    // as its header tells before any decoding, also raises zx::ImageError and leaves the
    // picture as it was. LoadFromBytes keeps what the store holds as it was stored.
    void TakeBytes(const QByteArray& ABytes);
    // The largest picture TakeBytes takes; none (an empty size, the default) takes any.
    void SetMaxSize(const QSize& ASize) { FMaxSize = ASize; }
    QSize MaxSize() const { return FMaxSize; }

    bool IsNull() const { return FGraphic == Graphic::None; }
    bool GetIsNull() const { return IsNull(); }
    // 0 with no graphic, 1 for a bitmap, 2 for a JPEG image.
    int GetPictureType() const;
    Graphic GraphicKind() const { return FGraphic; }
    // The decoded image, decoded at the first call; a null image when there is no
    // graphic (or its data past the header cannot be decoded).
    QImage Image() const;
    // Whether the graphic has been decoded yet.
    bool IsDecoded() const { return FDecoded; }

private:
    void Load(const QByteArray& ABytes, bool AWithinMaxSize);

    QSize FMaxSize;
    Graphic FGraphic = Graphic::None;
    QByteArray FBytes;
    // The image of FBytes once decoded (FDecoded).
    mutable QImage FImage;
    mutable bool FDecoded = false;
};

// A run of bytes with a current position, as a memory stream holds them.
class TZXMemoryStream : public TZXFieldType {
    ZX_CLASS(TZXMemoryStream)
public:
    TZXMemoryStream() = default;

    void Clear() override;
    // Writes the whole source stream at the current position (after earlier writes,
    // the end); the stream is not emptied first.
    void Assign(const TZXObject* Source) override;
    bool XMLValue(TXMLReadWrite AXMLReadWrite, QString& AValue) override;
    bool XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue) override;

    bool IsNull() const { return FBytes.isEmpty(); }
    const QByteArray& Bytes() const { return FBytes; }
    qsizetype Size() const { return FBytes.size(); }
    qsizetype Position() const { return FPosition; }
    void SetPosition(qsizetype Value);
    // Writes at the current position, growing the stream, and moves past the bytes.
    void Write(const QByteArray& ABytes);
    // Replaces the content; the position goes to 0.
    void LoadFromBytes(const QByteArray& ABytes);

private:
    QByteArray FBytes;
    qsizetype FPosition = 0;
};
