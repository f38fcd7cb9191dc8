#pragma once

// The totals of a transfer run by the recipients' banks and branches, as the totals list
// prints them: one row per bank and branch of the run's bank lines (post-office lines,
// which carry no bank code, are left out), with the amount, the lines and the persons,
// and the three sums over all rows.

#include "modules/billing/transfer/ZBBank.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// One bank and branch of the run.
class TZUPrintFurikaeItiran : public TZXBasic {
    ZX_CLASS(TZUPrintFurikaeItiran)
public:
    explicit TZUPrintFurikaeItiran(TObject* AOwner = nullptr);

    // BankCD and BankName filled.
    TZBBank* const Ginko = MemberInsert(std::make_unique<TZBBank>(this));
    // SitenCD and SitenName filled.
    TZBSiten* const Siten = MemberInsert(std::make_unique<TZBSiten>(this));
    TZXNumber* const Kingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kensu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Ninzu = MemberInsert(std::make_unique<TZXNumber>());
};

// The rows of the run of the month, group and creditor account, in the order of bank
// code and branch code.
class TZUPrintFurikaeItiranView : public TZXBasic {
    ZX_CLASS(TZUPrintFurikaeItiranView)
public:
    explicit TZUPrintFurikaeItiranView(TObject* AOwner = nullptr);

    // Replaces the rows and the totals; false when the read fails.
    bool LoadFromDB() override;
    TZUPrintFurikaeItiran* Meisai(int AIndex) const;

    TZXDate* const CKofuriSyoriNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CKofuriGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CTorihikiKozaCD = KeyInsert(std::make_unique<TZXNumber>());

    TZXNumber* const GoukeiNinzu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GoukeiKensu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GoukeiKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const MeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUPrintFurikaeItiran>()));
};
