#pragma once

// The smaller provider objects the user-charge billing modules and the import of
// consignee benefit-management slips use: operators, offices and service organisations
// with a subset of the columns of the same tables as the full objects. They keep no
// history, regional category, holidays, provision times, facility items or standard
// organisations, check no usage before deleting and clear no account levels; since a
// save replaces the row, the columns they do not know are empty after it.
//
// Integer columns held as texts are written as the text's integer, -1 when it is none;
// the account type as its integer, NULL when empty.

#include "framework/business/providers/ProviderRows.h"
#include "framework/core/ZXStringList.h"

class TZBBankAccount : public TZXData {
    ZX_CLASS(TZBBankAccount)
public:
    explicit TZBBankAccount(TObject* AOwner = nullptr);

    TZXText* const ItakuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ItakuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BankCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const AccountType = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Account = MemberInsert(std::make_unique<TZXText>());
};

class TZBSvKikan : public TZXCorporation {
    ZX_CLASS(TZBSvKikan)
public:
    explicit TZBSvKikan(TObject* AOwner = nullptr);

    // Does not clear the members first.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // The highest code other than 9999, plus 1; 1 for none; -1 when it cannot be read.
    int NewSvKikanCD() const;

    TZXAutoNumber* const CSvKikanCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const SySigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SvSyoruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SvKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KikanNmPrint = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JisyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SisetuToKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JininHaitiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const WaribikiRitu = MemberInsert(std::make_unique<TZXNumber>());
    // Read only.
    TZXNumber* const SiKyuRitu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SeihoSiUmu = MemberInsert(std::make_unique<TZXText>());
    TZBBankAccount* const BankAccount = MemberInsert(std::make_unique<TZBBankAccount>());
    TZXText* const SvJigyoCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IjyoMimanKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KoGakuJyuni = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TeikyoKbn = MemberInsert(std::make_unique<TZXText>());
};

class TZBJigyosyo : public TZXCorporation {
    ZX_CLASS(TZBJigyosyo)
public:
    explicit TZBJigyosyo(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // The highest office code plus 1, 1 for none; -1 when it cannot be read.
    int NewJisyoCD() const;
    // Fills the organisation list: the organisations the staff member belongs to (-1:
    // every affiliation row, so an organisation once per row), of this office when its
    // code is set, of the social resource CSigenCD when set.
    bool LoadSvKikan(int ASyokuinCD);
    TZBSvKikan* SvKikan(int Index) const;

    TZXAutoNumber* const CJisyoCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    // Left-padded with "0" to ten characters after a load.
    TZXText* const JisyoNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JisyoKbnCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JisyaCD = MemberInsert(std::make_unique<TZXNumber>());
    TZBBankAccount* const BankAccount = MemberInsert(std::make_unique<TZBBankAccount>());
    TZXText* const PrintNmKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JiTaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyuTKbn = MemberInsert(std::make_unique<TZXText>());
    TZXList* const SvKikanList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSvKikan>()));
    TZXText* const CSigenCD = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const HokensyaCD = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBJigyosya : public TZXCorporation {
    ZX_CLASS(TZBJigyosya)
public:
    // Inside a list the operator takes the list's highest code plus 1.
    explicit TZBJigyosya(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXAutoNumber* const CJisyaCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const SyukeiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HikiotosiKbn = MemberInsert(std::make_unique<TZXText>());
    TZBBankAccount* const BankAccount = MemberInsert(std::make_unique<TZBBankAccount>());
    TZXText* const JisyaKbn = MemberInsert(std::make_unique<TZXText>());
    // Emptied by the load; nothing here fills it.
    TZXList* const JigyosyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosyo>()));
};

class TZBJigyosyaListView : public TZXBasic {
    ZX_CLASS(TZBJigyosyaListView)
public:
    explicit TZBJigyosyaListView(TObject* AOwner = nullptr);

    // The operators with an office that has an organisation of the social resource
    // CService (all operators of code 0 or more without it), whose names begin with
    // CName.
    bool LoadFromDB() override;
    TZBJigyosya* Jigyosya(int Index) const;

    TZXText* const CService = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CName = KeyInsert(std::make_unique<TZXText>());
    TZXList* const JigyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosya>()));
    TZXText* const SyukeiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HikiotosiKbn = MemberInsert(std::make_unique<TZXText>());
};

class TZBJigyosyoListView : public TZXBasic {
    ZX_CLASS(TZBJigyosyoListView)
public:
    explicit TZBJigyosyoListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBJigyosyo* Jigyosyo(int Index) const;
    // The first listed office with that code, none when none.
    TZBJigyosyo* FindJigyosyo(int AJisyoCD) const;
    // The first listed office whose number (as held, ten characters) is exactly the
    // text, none when none.
    TZBJigyosyo* FindJigyosyoByBango(const QString& AJisyoNo) const;

    TZXText* const CSeikyuTKbn = KeyInsert(std::make_unique<TZXText>());
    // Comma-separated social-resource codes.
    TZXText* const CSigenList = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CDistinct = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CJiTaKbn = KeyInsert(std::make_unique<TZXText>());
    TStringList* const CKikanList = KeyInsert(std::make_unique<TStringList>());
    TZXList* const JigyosyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBJigyosyo>()));
};
