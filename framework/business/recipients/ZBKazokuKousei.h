#pragma once

// Diagrams composed from drawing materials: the authoring record (a background
// picture, the materials placed on it, a remarks text and the composed picture of
// the whole) and the family-structure diagram of a recipient built on it.

#include "framework/business/recipients/ZXSozai.h"
#include "framework/core/ZXBinaryTypes.h"

#include <QImage>

// A drawing material placed in a diagram, with its own number in the diagram.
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

    // The settings of the editor; a descendant's constructor calls it and fills them.
    virtual void GetAuthoring() {}
    // The diagram painted on a white canvas of its size: the background (stretched to
    // the canvas or drawn at its corner), then every placed material at its position,
    // in list order.
    QImage Render();

    TZXText* const SikibetuID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const BunruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CanvasWidth = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CanvasHeight = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const GamenTitle = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const BikoDispUmu = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const BikoTitle = KeyInsert(std::make_unique<TZXText>());
    TZXText* const BikoTKey = KeyInsert(std::make_unique<TZXText>());
    // The composed picture of the whole diagram.
    TZXPicture* const AS_Picture = MemberInsert(std::make_unique<TZXPicture>());
    TZXPicture* const BG_Picture = MemberInsert(std::make_unique<TZXPicture>());
    TZXBoolean* const BG_Stretch = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SozaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAuthoringSozai>()));
};

// The family-structure diagram of the open key's recipient.
class TZBKazokuKousei : public TZXAuthoring {
    ZX_CLASS(TZBKazokuKousei)
public:
    explicit TZBKazokuKousei(TObject* AOwner = nullptr);

    void GetAuthoring() override;
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
};
