#pragma once

// The last search conditions of the recipient extraction, kept per service
// organisation and staff member (the open key's). The condition texts are stored and
// restored as they stand, always as bound values; the usage status always comes back
// as "5" whatever was stored.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZBRiyosyaCyusyutu : public TZXBasic {
    ZX_CLASS(TZBRiyosyaCyusyutu)
public:
    explicit TZBRiyosyaCyusyutu(TObject* AOwner = nullptr);

    // The stored row, when there is one; then the usage status "5".
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const RiyoKbnCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KensakuKbnCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TikiKbnCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyoJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TantosyaC = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenKyufuKbn = MemberInsert(std::make_unique<TZXText>());
    // Null when no care manager was chosen.
    TZXNumber* const SienSenmoninCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HyojiJyun = MemberInsert(std::make_unique<TZXText>());
};
