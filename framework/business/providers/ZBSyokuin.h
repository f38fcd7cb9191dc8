#pragma once

// The staff master: a staff member's name, address, employment dates and roles (care
// manager with number, certification surveyor, plan manager, backup person), the
// service organisations the staff member belongs to, the recipients in charge with the
// consignment rows kept for them, and a few personal settings. Staff code 9999999 is
// the reserved administrative staff member: numbering and the staff lists leave it
// out. Booleans are stored as "2"/"1", retirement as "有"/"無".
//
// The settings-month mode (CNewRun) serves programs that only read and change the
// current staff member's month: loading takes the month kept by the host's settings,
// saving hands the month back to them instead of writing staff rows, deleting does
// nothing.

#include "framework/business/providers/ProviderRows.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"

class TZXFixedMonthStore;

// A recipient the staff member is in charge of, per organisation, benefit category
// and period; with the consignment between a support and a care-management
// organisation when there is one. The open key names the organisation, the staff
// member and the recipient.
class TZBTantoRiyosya : public TZXBasic {
    ZX_CLASS(TZBTantoRiyosya)
public:
    explicit TZBTantoRiyosya(TObject* AOwner = nullptr);

    // The latest consignment history of the three keys (1 without the consignment
    // system, without rows or when it is 0); -1 when it cannot be read.
    int CurrentItakuRirekiNO() const;
    // The next sequence number within that history (1 without the consignment system
    // or without rows); -1 when it cannot be read.
    int NewSEQNO() const;

    TZXText* const HokenKyufuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const FromToDate = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const ItakumotoKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    // For screens; not loaded here.
    TZXText* const ItakumotoKikanNm = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const ItakuAri = MemberInsert(std::make_unique<TZXBoolean>());
    TZXKikanID* const ItakuKikanCD = MemberInsert(std::make_unique<TZXKikanID>());
    TZXSyokuinID* const ItakuSyokuinCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const ItakuRirekiNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXAutoNumber* const SEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
};

class TZBSyokuin : public TZXPerson {
    ZX_CLASS(TZBSyokuin)
public:
    explicit TZBSyokuin(TObject* AOwner = nullptr);

    // Loads without clearing first; false when a query cannot be opened.
    bool LoadFromDB() override;
    bool LoadSyokuinMaster();
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Only a staff member registered for consignment management whom no consignment
    // row names may be deleted; an ordinary one is refused without a message.
    bool DeleteCheck() override;

    // The highest code of the staff who are neither the administrative member nor
    // registered for consignment management only, plus 1; 1 for none; -1 when it
    // cannot be read.
    int NewSyokuinCD() const;
    TZBTantoRiyosya* TantoRiyosya(int Index) const;

    // Numbered only when the caller asks.
    TZXAutoNumber* const CSyokuinCD = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXBoolean* const KozaDispUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const OldRyokinSystem = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyokuinKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SaiyoDay = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const TaisyokuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const TaisyokuDay = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TikiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KanriKbn = MemberInsert(std::make_unique<TZXText>());
    // Read and written exactly as the column holds it; never compared here.
    TZXText* const PassWord = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SakuteiSya = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KaigoCyos = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const BkTanto = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const ZenSrvCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const KaigoSenmoninKbn = MemberInsert(std::make_unique<TZXBoolean>());
    // Saved only for a care manager.
    TZXText* const KaigoSenmoninNo = MemberInsert(std::make_unique<TZXText>());
    // The organisation codes as decimal texts.
    TStringList* const SyozokuList = MemberInsert(std::make_unique<TStringList>());
    TZXList* const TantoRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBTantoRiyosya>()));
    // Filters for screens that show the recipients in charge.
    TZXDate* const CTantoRiyosyaKijyunDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const CTantoRiyosyaHokenKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CTantoRiyosyaFurigana = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CTantoRiyosyaServiceJigyo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const CTantoRiyosyaRiyosyaID = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CTantoRiyosyaAddYotei = MemberInsert(std::make_unique<TZXBoolean>());
    // The first day of the month fixed for month selection; stored as yyyymm.
    TZXDate* const SetteiNengetu = MemberInsert(std::make_unique<TZXDate>());
    // "2": registered only for consignment management.
    TZXText* const ItakuKanriToroku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JitaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const MyMenuOnly = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyokuinNumber = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CNewRun = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyokusekiCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SikakuID = MemberInsert(std::make_unique<TZXNumber>());
    // What the store held for the password when it was read: a save keeps PassWord
    // as it stands only while it is still this hash; whatever else it holds is typed.
    TZXText* const StoredPassWord = MemberInsert(std::make_unique<TZXText>());

    // Where the host keeps the current staff member's settings month (the settings-
    // month mode reads and writes it); none outside a host.
    TZXFixedMonthStore* SettingsMonthStore = nullptr;

private:
    bool LoadTantoRiyosya(db::Query& query);
    bool SaveTantoRiyosya(db::Query& query);
    bool DeleteTantoRiyosya(db::Query& query);
};

// Staff lists for pickers and selection screens, filtered by organisation or office,
// reading, category, employment state, care-manager role and area.
class TZBSyokuinListView : public TZXBasic {
    ZX_CLASS(TZBSyokuinListView)
public:
    explicit TZBSyokuinListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZBSyokuin* Syokuin(int Index) const;
    // The first listed care manager whose number is exactly the text (blanks
    // included); none for an empty or blank text.
    TZBSyokuin* FindSenmoninNO(const QString& ASenmoninNO) const;

    TZXList* const SyokuinList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyokuin>()));
    TZXNumber* const CSyokuin = KeyInsert(std::make_unique<TZXNumber>());
    // A prefix of the reading.
    TZXText* const CKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSvJigyosya = KeyInsert(std::make_unique<TZXText>());
    // Staff of the office's organisations, never the administrative member.
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    // "9" all, "2" retired, any other value working.
    TZXText* const CKinmuTai = KeyInsert(std::make_unique<TZXText>());
    // "1" by reading, "3" by category, any other value by code.
    TZXText* const CHyojiJyun = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CTikiCD = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CKaigoSenmoninKbn = KeyInsert(std::make_unique<TZXBoolean>());
    TZXDateRange* const CSaiyoDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXBoolean* const CIsAdminLoad = KeyInsert(std::make_unique<TZXBoolean>());
    TStringList* const CKikanIDS = KeyInsert(std::make_unique<TStringList>());
};
