#pragma once

// The per-type charge records of a billing group's month as the charge desk shows them:
// one record of a recipient (its service month and charge lines with their sum), and the
// recipients with records of one office and resource.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

// One charge line of a per-type charge record.
class TZUSyuruiSeikyuMeisai : public TZXBasic {
    ZX_CLASS(TZUSyuruiSeikyuMeisai)
public:
    explicit TZUSyuruiSeikyuMeisai(TObject* AOwner = nullptr);

    TZXNumber* const SeqNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RiyoRyokinName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Kaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kingaku = MemberInsert(std::make_unique<TZXNumber>());
};

class TZUSyuruiSeikyuKanri : public TZXBasic {
    ZX_CLASS(TZUSyuruiSeikyuKanri)
public:
    explicit TZUSyuruiSeikyuKanri(TObject* AOwner = nullptr);

    // The record of the six keys with its lines; false when it is not stored or a read fails.
    bool LoadFromDB() override;
    TZUSyuruiSeikyuMeisai* Meisai(int AIndex) const;

    TZXDate* const SeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXNumber* const SyuruiSeikyuNO = KeyInsert(std::make_unique<TZXNumber>());

    TZXDate* const TeikyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const RiyoGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const IryohiKojyogaku = MemberInsert(std::make_unique<TZXNumber>());
    // The sum of the lines' amounts.
    TZXNumber* const Seikyugaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const MeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSyuruiSeikyuMeisai>()));
};

class TZUSyuruiSeikyuRiyosyaListView : public TZXBasic {
    ZX_CLASS(TZUSyuruiSeikyuRiyosyaListView)
public:
    explicit TZUSyuruiSeikyuRiyosyaListView(TObject* AOwner = nullptr);

    // The records of the office and resource in the group's month, each loaded whole, by
    // recipient ID and record number.
    bool LoadFromDB() override;
    TZUSyuruiSeikyuKanri* Kanri(int AIndex) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const SyuruiSeikyuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUSyuruiSeikyuKanri>()));
};
