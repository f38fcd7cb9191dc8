#pragma once

// Authored pictures: a picture the user composes on a fixed-size canvas from drawing
// materials placed over an optional background, with a remarks text beside it. The
// settings (kind, material category, canvas size, the editor's captions) are key
// members, so Clear keeps them; the background, the materials and the composed image
// are content.
//
// The family diagram of a recipient is the authored picture kept in three tables
// keyed by the recipient ID: the background and remarks, the placed materials, and the
// composed image.

#include "framework/business/recipients/ZXSozai.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QImage>

// A drawing material placed in a picture, with its own number in the picture
// (one more than the largest in the owning list when made).
class TZXAuthoringSozai : public TZXSozaiM {
    ZX_CLASS(TZXAuthoringSozai)
public:
    explicit TZXAuthoringSozai(TObject* AOwner = nullptr);

    TZXAutoNumber* const SeqNo = MemberInsert(std::make_unique<TZXAutoNumber>());
};

class TZXAuthoring : public TZXBasic {
    ZX_CLASS(TZXAuthoring)
public:
    explicit TZXAuthoring(TObject* AOwner = nullptr);

    // A new material at the end of the list, of this picture's kind.
    TZXAuthoringSozai* AddSozai();
    // Every material stores its drawing control's current state in its ComponentRes.
    void StoreSozaiComponents();
    // The picture painted on a white canvas of its size: the background (stretched to
    // the canvas or drawn at its corner), then every material at its position, in list
    // order, none filling its box first.
    QImage Render();
    // Stores the materials' components, then rebuilds the composed image from Render,
    // kept with JPEG compression as stored pictures are. With neither background nor
    // material the composed image is emptied.
    void MakeAuthoringImage();

    TZXText* const SikibetuID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const BunruiCD = KeyInsert(std::make_unique<TZXText>());
    // The composed picture of the whole.
    TZXPicture* const AS_Picture = MemberInsert(std::make_unique<TZXPicture>());
    TZXPicture* const BG_Picture = MemberInsert(std::make_unique<TZXPicture>());
    TZXBoolean* const BG_Stretch = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const CanvasWidth = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CanvasHeight = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const GamenTitle = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const BikoDispUmu = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const BikoTitle = KeyInsert(std::make_unique<TZXText>());
    TZXText* const BikoTKey = KeyInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    // TZXAuthoringSozai, in drawing order.
    TZXList* const SozaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAuthoringSozai>()));

protected:
    // Fills in the settings of a derived kind; its constructor calls it.
    virtual void InitAuthoring() {}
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
