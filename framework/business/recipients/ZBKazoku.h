#pragma once

// The recipient's family members (relatives and contacts with their roles as
// guarantor, emergency contact and invoice addressee) and bank accounts for the
// automatic account transfer. Both are loaded and saved as part of the recipient;
// an account answers whether it may be deleted.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"

#include <QString>

#include <optional>

namespace db {
class Query;
}

class TZBKazoku : public TZXPerson {
    ZX_CLASS(TZBKazoku)
public:
    explicit TZBKazoku(TObject* AOwner = nullptr);

    // Numbered at creation: one more than the greatest code of the list.
    TZXAutoNumber* const KazokuCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const Zokugara = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ZokugaraCD = MemberInsert(std::make_unique<TZXText>());
    // "1" living together, "2" apart.
    TZXText* const DokyoBetu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const MimotoHikiukeKubun = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const KinkyuRenrakuKubun = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SeikyusakiKubun = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Kinmusaki = MemberInsert(std::make_unique<TZXText>());
    TZXYubin* const KinmuYubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const KinmuAddress = MemberInsert(std::make_unique<TZXAddress>());
    TZXTel* const KinmuTel = MemberInsert(std::make_unique<TZXTel>());
    TZXNumber* const Juni = MemberInsert(std::make_unique<TZXNumber>());
    // The carer category, the care-possible category and the home-help
    // qualification, kept through the recipient's save.
    TZXNumber* const OldKaigosyaKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const OldKaigoKanoKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const OldHelperSikaku = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBRiyosyaKoza : public TZXBasic {
    ZX_CLASS(TZBRiyosyaKoza)
public:
    explicit TZBRiyosyaKoza(TObject* AOwner = nullptr);

    // Refused (with the reason shown) while the automatic transfer uses the account.
    bool DeleteCheck() override;
    // "1" not in use, "2" a contract account of the automatic transfer, "3" transfer
    // data already made for it; nothing after a failed read (its message shown).
    std::optional<QString> GetUseState() const;

    // Numbered at saving: one more than the greatest code of the list.
    TZXAutoNumber* const RiyosyaKozaCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KozaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const GinkoCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YokinSyumoku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KozaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKigo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKozaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KozaMeigi = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KokyakuNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKigo_Kofuri = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKozaNum_Kofuri = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const KofuriSiyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
};

// The transfer accounts over all recipients (only those used for the automatic
// transfer), narrowed by the usage of an organisation, id, reading and account
// criteria; used by the automatic account transfer.
class TZBRiyosyaBKozaListView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaBKozaListView)
public:
    explicit TZBRiyosyaBKozaListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBRiyosyaKoza* Koza(int Index) const;

    TZXList* const RiyosyaKozaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaKoza>()));
    TZXText* const CKikanCD = KeyInsert(std::make_unique<TZXText>());
    // "1" in use on the reference date, "5" in use within its month.
    TZXText* const CRiyoJyokyo = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CKijyunbi = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CKozaKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CGinkoCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSitenCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSiyoKbn = KeyInsert(std::make_unique<TZXText>());
    // "1" by reading, "2" by id, "3" by account.
    TZXText* const CHyojiJyun = KeyInsert(std::make_unique<TZXText>());
};

namespace recipients {
class RecipientReads;

// The family rows of the recipient into the list (in their order), and back: the
// rows are inserted in list order with 順位 the position plus one.
void addFamilyReads(RecipientReads& reads, TZXList& list);
bool saveFamily(db::Query& query, const QString& storedId, const TZXList& list);
// The same for the bank accounts; an account without a code is numbered first.
void addAccountReads(RecipientReads& reads, TZXList& list);
bool saveAccounts(db::Query& query, const QString& storedId, const TZXList& list);

} // namespace recipients
