#pragma once

// Recipients' transfer contracts (RYOKIN.M口座振替情報): a recipient's invoices are
// debited through one creditor account of a transfer group from one of the recipient's
// own accounts, from a start month on until the contract is ended (適用終了区分 "2").
// Unless the group allows one account to be contracted more than once, saving a live
// contract ends the recipient's other contracts of the group.

#include "framework/business/recipients/ZBKazoku.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXListedRowGuard.h"

#include <memory>
#include <optional>

namespace db {
class Query;
} // namespace db

// One contract, identified by group, creditor account, recipient, recipient account and
// start month.
class TZUKofuriInfoRiyosya : public TZXBasic {
    ZX_CLASS(TZUKofuriInfoRiyosya)
public:
    explicit TZUKofuriInfoRiyosya(TObject* AOwner = nullptr);

    // Replaces the stored contract (ending the recipient's other contracts of the group
    // where the group allows only one); in the caller's transaction or one of its own.
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Refused (with the reason shown) while a transfer line uses the contract's account.
    bool DeleteCheck() override;
    // Whether a contract of this group, creditor account, recipient and recipient account
    // is stored (any start month); none when the read fails (shown).
    std::optional<bool> ExistsInfo() const;
    // The members and the contract's row as read, as a screen copies a listed contract.
    void Assign(const TZXObject* Source) override;
    // The stored end kind, end month and note of the query's contract row into the
    // members. The row as read is what this copy's save and delete hold against: a
    // contract is read with the others of its group (TZUKofuriInfo) and edited as a copy.
    void ReadStoredColumns(const db::Query& AQuery);

    TZXNumber* const KofuriGroupNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TorihikiKozaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = MemberInsert(std::make_unique<TZXRiyosyaID>());
    TZBRiyosyaKoza* const RiyosyaKoza = MemberInsert(std::make_unique<TZBRiyosyaKoza>(this));
    // Start month .. end month (the end only for an ended contract).
    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXBoolean* const TekiyoEndKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());

private:
    QString RowKey() const;
    QString RowVersion() const;
    // The version of the stored row of the contract's key; none when none is stored.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

// The contracts of a group (of one creditor account when CTorihikiKozaCD is set), by kana
// name, ID and account rank.
class TZUKofuriInfo : public TZXBasic {
    ZX_CLASS(TZUKofuriInfo)
public:
    explicit TZUKofuriInfo(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Deletes the contracts of the group and account that no transfer line uses; false
    // when the statement fails.
    bool DeleteMisiyoInfo();
    TZUKofuriInfoRiyosya* Info(int AIndex) const;

    TZXNumber* const CKofuriGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    // Null: every account of the group.
    TZXNumber* const CTorihikiKozaCD = KeyInsert(std::make_unique<TZXNumber>());
    // "2": live contracts only.
    TZXText* const CSiteiTukiYukoUmu = KeyInsert(std::make_unique<TZXText>());
    // Held for the screens; the load does not read it.
    TZXDate* const CSiteiTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const KofuriInfoRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriInfoRiyosya>()));
    // Search conditions: ID prefix, kana prefix, account kind, bank, branch.
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKozaKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CGinkoCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSitenCD = KeyInsert(std::make_unique<TZXText>());
    // Held for the screens.
    TZXDateRange* const T_TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
};
