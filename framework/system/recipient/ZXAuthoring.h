#pragma once

// Authored pictures: a picture the user composes on a fixed-size canvas from placed
// materials over an optional background, with a remarks text beside it. The settings
// (kind, canvas size, the editor's captions) are key members, so Clear keeps them; the
// background, the materials and the composed image are content.
//
// The family diagram of a recipient is the authored picture kept in three tables
// keyed by the recipient ID: the background and remarks, the placed materials, and the
// composed image.

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QImage>
#include <QString>

class QPainter;

// One placed material. Its visual component is a box at (Left, Top) of Width x Height
// that shows either its picture (an image material, kind "3") turned by Rotate quarter
// turns, or its caption text. The component's state travels as text in ComponentRes;
// an image material's picture is left out of that text, it belongs to the material
// master the material's own number points at.
class TZXAuthoringSozai : public TZXBasic {
    ZX_CLASS(TZXAuthoringSozai)
public:
    static inline const QString ImageObjectType = QStringLiteral("3");

    // Numbers SeqNo as one more than the largest in the owning list.
    explicit TZXAuthoringSozai(TObject* AOwner = nullptr);

    TZXAutoNumber* SeqNo() const { return FSeqNo; }
    TZXText* SikibetuID() const { return FSikibetuID; }
    TZXNumber* SozaiSeqNo() const { return FSozaiSeqNo; }
    TZXText* ObjectType() const { return FObjectType; }
    TZXText* ComponentRes() const { return FComponentRes; }
    TZXNumber* Rotate() const { return FRotate; }

    // The visual component.
    TZXNumber* Left() const { return FLeft; }
    TZXNumber* Top() const { return FTop; }
    TZXNumber* Width() const { return FWidth; }
    TZXNumber* Height() const { return FHeight; }
    TZXText* Caption() const { return FCaption; }
    TZXPicture* Picture() const { return FPicture; }

    bool IsImage() const { return FObjectType->Text() == ImageObjectType; }

    // Writes the component's state (position, size, caption) into ComponentRes.
    void StoreComponent();
    // Sets the component from ComponentRes; unknown or malformed entries are ignored.
    void RestoreComponent();
    // Draws the component at its left and top without filling its box first.
    void Draw(QPainter& APainter) const;

private:
    TZXAutoNumber* FSeqNo;
    TZXText* FSikibetuID;
    TZXNumber* FSozaiSeqNo;
    TZXText* FObjectType;
    TZXText* FComponentRes;
    TZXNumber* FRotate;
    TZXNumber* FLeft;
    TZXNumber* FTop;
    TZXNumber* FWidth;
    TZXNumber* FHeight;
    TZXText* FCaption;
    TZXPicture* FPicture;
};

class TZXAuthoring : public TZXBasic {
    ZX_CLASS(TZXAuthoring)
public:
    explicit TZXAuthoring(TObject* AOwner = nullptr);

    TZXText* SikibetuID() const { return FSikibetuID; }
    TZXText* BunruiCD() const { return FBunruiCD; }
    TZXPicture* AS_Picture() const { return FAS_Picture; }
    TZXPicture* BG_Picture() const { return FBG_Picture; }
    TZXBoolean* BG_Stretch() const { return FBG_Stretch; }
    TZXNumber* CanvasWidth() const { return FCanvasWidth; }
    TZXNumber* CanvasHeight() const { return FCanvasHeight; }
    TZXText* GamenTitle() const { return FGamenTitle; }
    TZXBoolean* BikoDispUmu() const { return FBikoDispUmu; }
    TZXText* BikoTitle() const { return FBikoTitle; }
    TZXText* BikoTKey() const { return FBikoTKey; }
    TZXText* Biko() const { return FBiko; }
    // TZXAuthoringSozai, in drawing order.
    TZXList* SozaiList() const { return FSozaiList; }

    // A new material at the end of the list, of this picture's kind.
    TZXAuthoringSozai* AddSozai();

    // Every material stores its component's state in its ComponentRes.
    void StoreSozaiComponents();
    // Rebuilds the composed image: white canvas, background (stretched or at 0,0),
    // then each material in list order; kept as a JPEG image. With neither background
    // nor material the composed image is emptied.
    void MakeAuthoringImage();

protected:
    // Fills in the settings of a derived kind; called by its constructor.
    virtual void InitAuthoring() {}

private:
    TZXText* FSikibetuID;
    TZXText* FBunruiCD;
    TZXPicture* FAS_Picture;
    TZXPicture* FBG_Picture;
    TZXBoolean* FBG_Stretch;
    TZXNumber* FCanvasWidth;
    TZXNumber* FCanvasHeight;
    TZXText* FGamenTitle;
    TZXBoolean* FBikoDispUmu;
    TZXText* FBikoTitle;
    TZXText* FBikoTKey;
    TZXText* FBiko;
    TZXList* FSozaiList;
};

// The family diagram of the recipient of the open key.
class TZVKazokuKousei : public TZXAuthoring {
    ZX_CLASS(TZVKazokuKousei)
public:
    explicit TZVKazokuKousei(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Rewrites the diagram row (always), the composed image (when there is one) and
    // the materials with their drawing order 1..n. The caller holds the transaction.
    bool SaveToDB() override;
    bool DeleteDB() override;

protected:
    void InitAuthoring() override;
};
