#pragma once

// The care-record modules' view of the staff: one staff record with everything the staff
// master holds and its service-organisation affiliations, filtered and ordered staff lists
// for pickers and menus, and the affiliation tree of an operation group. Booleans are
// stored as "2"/"1", retirement as "有"/"無".

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

class TZVSyokuin : public TZXPerson {
    ZX_CLASS(TZVSyokuin)
public:
    explicit TZVSyokuin(TObject* AOwner = nullptr);

    TZXAutoNumber* SyokuinCD() const { return FSyokuinCD; }
    TZXText* SyokuinKbn() const { return FSyokuinKbn; }
    TZXDate* SaiyoDay() const { return FSaiyoDay; }
    TZXBoolean* TaisyokuUmu() const { return FTaisyokuUmu; }
    TZXDate* TaisyokuDay() const { return FTaisyokuDay; }
    TZXText* Biko() const { return FBiko; }
    TZXText* TikiCD() const { return FTikiCD; }
    TZXText* KanriKbn() const { return FKanriKbn; }
    TZXText* PassWord() const { return FPassWord; }
    // What the store held for the password when it was read: a save keeps PassWord as
    // it stands only while it is still this hash; whatever else it holds is typed.
    TZXText* StoredPassWord() const { return FStoredPassWord; }
    TZXBoolean* BkTanto() const { return FBkTanto; }
    TZXBoolean* KaigoSenmoninKbn() const { return FKaigoSenmoninKbn; }
    TZXText* KaigoSenmoninNo() const { return FKaigoSenmoninNo; }
    TZXText* JitaKbn() const { return FJitaKbn; }
    TZXBoolean* MyMenuOnly() const { return FMyMenuOnly; }
    TZXBoolean* KozaDispUmu() const { return FKozaDispUmu; }
    TZXBoolean* OldRyokinSystem() const { return FOldRyokinSystem; }
    TStringList* SyozokuList() const { return FSyozokuList; }  // service-organisation codes
    TZXText* SyokuinNumber() const { return FSyokuinNumber; }
    TZXText* SyokusekiCD() const { return FSyokusekiCD; }
    TZXNumber* SikakuID() const { return FSikakuID; }
    TZXText* LinkCD() const { return FLinkCD; }
    // The two emergency contacts (index 0 and 1).
    struct Contact {
        TZXText* Name;
        TZXYubin* Yubin;
        TZXAddress* Address;
        TZXTel* Tel1;
        TZXTel* Tel2;
        TZXText* Biko;
    };
    const Contact& Kinkyu(int Index) const { return FKinkyu[Index]; }
    TZXNumber* KoyoKeitaiID() const { return FKoyoKeitaiID; }
    TZXNumber* SakuteiSya() const { return FSakuteiSya; }
    TZXNumber* KaigoCyos() const { return FKaigoCyos; }
    TZXNumber* ZenSrvCD() const { return FZenSrvCD; }
    TZXNumber* SetteiNengetu() const { return FSetteiNengetu; }
    TZXText* ItakuKanriToroku() const { return FItakuKanriToroku; }

    // The smallest staff code of 1 or more that no staff member uses.
    static int NewSyokuinCD();
    // A new link number above every staff link number and every recipient link code;
    // empty when the staff link numbers cannot be read.
    static QString NewLinkCD();

    // The staff member with the affiliations; true also when there is none.
    bool LoadFromDB() override;
    // Replaces the staff row and its affiliations. A retired mark off clears the
    // retirement date; a new staff member without a link number gets one.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXAutoNumber* FSyokuinCD;
    TZXText* FSyokuinKbn;
    TZXDate* FSaiyoDay;
    TZXBoolean* FTaisyokuUmu;
    TZXDate* FTaisyokuDay;
    TZXText* FBiko;
    TZXText* FTikiCD;
    TZXText* FKanriKbn;
    TZXText* FPassWord;
    TZXText* FStoredPassWord;
    TZXBoolean* FBkTanto;
    TZXBoolean* FKaigoSenmoninKbn;
    TZXText* FKaigoSenmoninNo;
    TZXText* FJitaKbn;
    TZXBoolean* FMyMenuOnly;
    TZXBoolean* FKozaDispUmu;
    TZXBoolean* FOldRyokinSystem;
    TStringList* FSyozokuList;
    TZXText* FSyokuinNumber;
    TZXText* FSyokusekiCD;
    TZXNumber* FSikakuID;
    TZXText* FLinkCD;
    Contact FKinkyu[2];
    TZXNumber* FKoyoKeitaiID;
    TZXNumber* FSakuteiSya;
    TZXNumber* FKaigoCyos;
    TZXNumber* FZenSrvCD;
    TZXNumber* FSetteiNengetu;
    TZXText* FItakuKanriToroku;
};

// Staff lists by filter; every filter left empty (null, false) is no condition.
class TZVSyokuinView : public TZXBasic {
    ZX_CLASS(TZVSyokuinView)
public:
    explicit TZVSyokuinView(TObject* AOwner = nullptr);

    TZXText* CKana() const { return FCKana; }  // reading prefix
    TZXText* CSvJigyosya() const { return FCSvJigyosya; }
    TZXText* CJitaKbn() const { return FCJitaKbn; }
    TStringList* CSvJigyosyaList() const { return FCSvJigyosyaList; }
    // 1 reading, 2 personnel number, 3 staff category then reading; otherwise no order.
    TZXText* CHyojiJyun() const { return FCHyojiJyun; }
    TZXText* CSeibetuCD() const { return FCSeibetuCD; }
    // 1 working, 2 retired; otherwise both.
    TZXText* CKinmuJyokyo() const { return FCKinmuJyokyo; }
    TZXText* CSyokuinKbn() const { return FCSyokuinKbn; }
    // Direct members of this affiliation node of the open key's operation group.
    TZXNumber* CNodeID() const { return FCNodeID; }
    TZXBoolean* CIsSystemUser() const { return FCIsSystemUser; }
    TZXBoolean* CKaigoSenmoninKbn() const { return FCKaigoSenmoninKbn; }
    TStringList* COmmitSyokuinList() const { return FCOmmitSyokuinList; }
    // Include the administrative staff member 9999999.
    TZXBoolean* CAddAdmin() const { return FCAddAdmin; }
    TZXBoolean* CExistLinkCD() const { return FCExistLinkCD; }
    TZXNumber* CKoyoKeitaiID() const { return FCKoyoKeitaiID; }
    TStringList* CSikakuIDList() const { return FCSikakuIDList; }
    TZXList* SyokuinList() const { return FSyokuinList; }
    TZVSyokuin* Syokuin(int Index) const;

    TZVSyokuin* FindSyokuin(int ASyokuinCD) const;
    bool LoadFromDB() override;

private:
    TZXText* FCKana;
    TZXText* FCSvJigyosya;
    TZXText* FCJitaKbn;
    TStringList* FCSvJigyosyaList;
    TZXText* FCHyojiJyun;
    TZXText* FCSeibetuCD;
    TZXText* FCKinmuJyokyo;
    TZXText* FCSyokuinKbn;
    TZXNumber* FCNodeID;
    TZXBoolean* FCIsSystemUser;
    TZXBoolean* FCKaigoSenmoninKbn;
    TStringList* FCOmmitSyokuinList;
    TZXBoolean* FCAddAdmin;
    TZXBoolean* FCExistLinkCD;
    TZXNumber* FCKoyoKeitaiID;
    TStringList* FCSikakuIDList;
    TZXList* FSyokuinList;
};

// One organisation unit of an operation group's affiliation tree.
class TZXSyozoku : public TZXBasic {
    ZX_CLASS(TZXSyozoku)
public:
    explicit TZXSyozoku(TObject* AOwner = nullptr);
    TZXNumber* SyozokuID() const { return FSyozokuID; }
    TZXNumber* OyaSyozokuID() const { return FOyaSyozokuID; }
    TZXText* SyozokuName() const { return FSyozokuName; }
    TZXNumber* SyozokuLevel() const { return FSyozokuLevel; }  // 1 at the root

private:
    TZXNumber* FSyozokuID;
    TZXNumber* FOyaSyozokuID;
    TZXText* FSyozokuName;
    TZXNumber* FSyozokuLevel;
};

// The organisation units of the open key's operation group, in depth-first order.
class TZXSyozokuCtrl : public TZXBasic {
    ZX_CLASS(TZXSyozokuCtrl)
public:
    explicit TZXSyozokuCtrl(TObject* AOwner = nullptr);
    TZXList* SyozokuList() const { return FSyozokuList; }
    TZXSyozoku* Syozoku(int Index) const;
    bool LoadFromDB() override;

private:
    TZXList* FSyozokuList;
};
