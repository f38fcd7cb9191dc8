#pragma once

// The shared bank master (BASIC.銀行テーブル with its branches in BASIC.支店テーブル): the
// list of every bank, one bank with its branches, and the checks that keep a bank or a
// branch while a recipient's account or a creditor account of the account transfer
// names it. Bank "9900" is Japan Post Bank and is never deleted.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// One branch; its owner is its bank's SitenList.
class TZBSiten : public TZXBasic {
    ZX_CLASS(TZBSiten)
public:
    explicit TZBSiten(TObject* AOwner = nullptr);

    // Refused (with the reason shown) while a recipient's account or a creditor account
    // names the branch, and without a message when the branch has no bank.
    bool DeleteCheck() override;

    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenName = MemberInsert(std::make_unique<TZXText>());
};

// One bank with its branches.
class TZBBank : public TZXBasic {
    ZX_CLASS(TZBBank)
public:
    explicit TZBBank(TObject* AOwner = nullptr);

    // The bank's names and branches of BankCD; false when a read fails.
    bool LoadFromDB() override;
    // The bank's row and its branches in list order, replacing what is stored; in the
    // caller's transaction or one of its own.
    bool SaveToDB() override;
    // The bank's row and every branch row of its code.
    bool DeleteDB() override;
    // Refused (with the reason shown) for Japan Post Bank and while a recipient's account
    // or a creditor account names the bank.
    bool DeleteCheck() override;

    TZBSiten* FindSiten(const QString& ASitenCD) const;

    TZXText* const BankCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const BankKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BankName = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SitenList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSiten>()));
};

// Every bank, without its branches until LoadSitenAll.
class TZBBankListView : public TZXBasic {
    ZX_CLASS(TZBBankListView)
public:
    explicit TZBBankListView(TObject* AOwner = nullptr);

    // The banks by code; false when the read fails.
    bool LoadFromDB() override;
    // Loads the branches of every listed bank; false at the first read that fails.
    bool LoadSitenAll();
    // The first bank of the code; none when it is not listed.
    TZBBank* FindBank(const QString& ABankCD) const;
    // The branch of the bank and branch codes; none when the bank is not listed or its
    // branches were not loaded.
    TZBSiten* FindSiten(const QString& ABankCD, const QString& ASitenCD) const;

    TZXList* const BankList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBBank>()));
};

namespace accounttransfer {

// The code of Japan Post Bank in the bank master.
inline const QString& japanPostBankCode()
{
    static const QString code = QStringLiteral("9900");
    return code;
}

} // namespace accounttransfer
