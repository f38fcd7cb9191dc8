#pragma once

// Lists that screens offer for choosing: the service organisations (with pseudo entries for
// all, own and other providers and, on request, a recipient's family members), the service
// kinds, a recipient's standard services and the provision times a recipient has used
// before. Each loads on the host's first shared query of the call (a load without a host
// query fails). A module's screens share one set of them (ZBServiceKikanShared,
// ZKServiceSelShared).

#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/ZXCodeMaster.h"

// One organisation (or pseudo entry, or family member) of the list: code and name, then the
// texts resource code, business class, service classification, own/other class and service
// type code.
class TZBServiceKikan : public TZXCodeName {
    ZX_CLASS(TZBServiceKikan)
public:
    explicit TZBServiceKikan(TObject* AOwner = nullptr);

    TZXText* SigenCD() const { return FSigenCD; }
    TZXText* JigyosyaKbn() const { return FJigyosyaKbn; }
    TZXText* ServiceBunruiKbn() const { return FServiceBunruiKbn; }
    TZXText* JitaKbn() const { return FJitaKbn; }
    TZXText* ServiceSyuruiCode() const { return FServiceSyuruiCode; }
    TZXNumber* SyokuinCnt() const { return FSyokuinCnt; }  // staff members belonging to it
    TZXNumber* JigyosyoCD() const { return FJigyosyoCD; }

private:
    TZXText* FSigenCD;
    TZXText* FJigyosyaKbn;
    TZXText* FServiceBunruiKbn;
    TZXText* FJitaKbn;
    TZXText* FServiceSyuruiCode;
    TZXNumber* FSyokuinCnt;
    TZXNumber* FJigyosyoCD;
};

class TZBServiceKikanM : public TZXCodeMaster {
    ZX_CLASS(TZBServiceKikanM)
public:
    explicit TZBServiceKikanM(TObject* AOwner = nullptr);

    TZXText* CKubun() const { return FKubun; }                      // business class; "4" class 2 above 5000
    TZXText* CSigenCD() const { return FSigenCD; }                  // resource codes, comma separated
    TZXBoolean* CJiTaAdd() const { return FJiTaAdd; }               // pseudo entries own and other
    TZXBoolean* CNameAddCD() const { return FNameAddCD; }           // names after the service type code
    TZXText* CServiceBunruiKbn() const { return FServiceBunruiKbn; }  // classifications, comma separated
    TZXBoolean* CSyozokuSvKikanUmu() const { return FSyozokuSvKikanUmu; }
    TStringList* CSyozokuSvKikanList() const { return FSyozokuSvKikanList; }
    TZXText* CHokenKyufuKbn() const { return FHokenKyufuKbn; }
    TZXText* CJitaKbn() const { return FJitaKbn; }
    TZXRiyosyaID* CRiyosyaID_ForKazoku() const { return FRiyosyaIDForKazoku; }
    TZXBoolean* CAddAll() const { return FAddAll; }                 // pseudo entry all
    TZXBoolean* CAddUserSigenCD() const { return FAddUserSigenCD; }  // with CSigenCD, also above 5000
    TZXBoolean* CSyokuinUmu() const { return FSyokuinUmu; }          // only organisations with staff
    TZXBoolean* CGetSyozokuSyokuinCnt() const { return FGetSyozokuSyokuinCnt; }  // fill the staff counts

    int Count() const { return CodeList()->Count(); }
    TZBServiceKikan* Item(int Index) const;
    TZBServiceKikan* FindKikan(const QString& Code) const;

    bool LoadFromDB() override;
    // Every item's staff count: the staff members belonging to the organisation; empty for an
    // organisation without any.
    bool SetSyokuinCnt();

private:
    TZBServiceKikan* AddItem(const QString& Code, const QString& Name);
    bool LoadFamily(db::Query& Query);

    TZXText* FKubun;
    TZXText* FSigenCD;
    TZXBoolean* FJiTaAdd;
    TZXBoolean* FNameAddCD;
    TZXText* FServiceBunruiKbn;
    TZXBoolean* FSyozokuSvKikanUmu;
    TStringList* FSyozokuSvKikanList;
    TZXText* FHokenKyufuKbn;
    TZXText* FJitaKbn;
    TZXRiyosyaID* FRiyosyaIDForKazoku;
    TZXBoolean* FAddAll;
    TZXBoolean* FAddUserSigenCD;
    TZXBoolean* FSyokuinUmu;
    TZXBoolean* FGetSyozokuSyokuinCnt;
};

// The service-kind list: its filters are kept with it; a load gives an empty list.
class TZBServiceSyuruiM : public TZXCodeMasterA {
    ZX_CLASS(TZBServiceSyuruiM)
public:
    explicit TZBServiceSyuruiM(TObject* AOwner = nullptr);

    TZXText* CKubun() const { return FKubun; }
    TZXBoolean* CKazoku() const { return FKazoku; }
    TZXText* CHokenKubun() const { return FHokenKubun; }
    TZXBoolean* CAddCode() const { return FAddCode; }

private:
    TZXText* FKubun;
    TZXBoolean* FKazoku;
    TZXText* FHokenKubun;
    TZXBoolean* FAddCode;
};

// One standard service of a recipient.
class TZKServiceSel : public TZXData {
    ZX_CLASS(TZKServiceSel)
public:
    explicit TZKServiceSel(TObject* AOwner = nullptr);

    TZXNumber* SigenCD() const { return FSigenCD; }
    TZXNumber* KikanCD() const { return FKikanCD; }
    TZXBoolean* Default() const { return FDefault; }
    TZXText* Biko() const { return FBiko; }

private:
    TZXNumber* FSigenCD;
    TZXNumber* FKikanCD;
    TZXBoolean* FDefault;
    TZXText* FBiko;
};

// The open key's recipient's standard services, of one resource when the filter is set.
class TZKServiceSelListView : public TZXBasic {
    ZX_CLASS(TZKServiceSelListView)
public:
    explicit TZKServiceSelListView(TObject* AOwner = nullptr);

    TZXNumber* CSigenCD() const { return FSigenCD; }
    TZXList* ServiceSelList() const { return FServiceSelList; }
    TZKServiceSel* Item(int Index) const;

    bool LoadFromDB() override;

private:
    TZXNumber* FSigenCD;
    TZXList* FServiceSelList;
};

// The provision times of per-visit kinds a recipient used before, newest first, at most
// CGetCnt + 1, then in schedule order.
class TZKTeikyoTimeSelListView : public TZXBasic {
    ZX_CLASS(TZKTeikyoTimeSelListView)
public:
    explicit TZKTeikyoTimeSelListView(TObject* AOwner = nullptr);
    ~TZKTeikyoTimeSelListView() override;

    TZXRiyosyaID* CRiyosyaID() const { return FRiyosyaID; }
    TZXNumber* CKikanCD() const { return FKikanCD; }
    TZXNumber* CSigenCD() const { return FSigenCD; }
    TZXNumber* CGetCnt() const { return FGetCnt; }
    TCarecalcHknTimeList* TeikyoTimeSelList() const { return FTeikyoTimeSelList.get(); }
    bool KeepList = false;  // a load adds to the entries instead of replacing them

    bool LoadFromDB() override;

private:
    TZXRiyosyaID* FRiyosyaID;
    TZXNumber* FKikanCD;
    TZXNumber* FSigenCD;
    TZXNumber* FGetCnt;
    std::unique_ptr<TCarecalcHknTimeList> FTeikyoTimeSelList;
};

// The organisation and service-kind lists a module's screens share: made when the module
// first asks for them, freed when it is unloaded (ZXModuleObjects.h).
struct TZBServiceKikanShared {
    TZBServiceKikanM ServiceKikanM1;
    TZBServiceKikanM ServiceKikanM2;
    TZBServiceSyuruiM ServiceSyuruiM;
};
TZBServiceKikanShared& ZBServiceKikanShared();

// The standard-service and provision-time views a module's screens share.
struct TZKServiceSelShared {
    TZKServiceSelListView ServiceSelListView;
    TZKTeikyoTimeSelListView TeikyoTimeSelListView;
};
TZKServiceSelShared& ZKServiceSelShared();
