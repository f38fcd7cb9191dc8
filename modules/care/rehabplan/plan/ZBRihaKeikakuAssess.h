#pragma once

// A rehabilitation plan: one assessment of one recipient by a home-visit or day-care
// rehabilitation provider, kept as an event record so that the plans of a recipient form
// a history. On top of the event the plan holds its header row (goals, health state,
// participation, other services, evaluation, staff) in DAY.リハビリ計画書アセス and three
// item lists: body functions (DAY.リハ計画アセス心身), activities with basic movements, ADL
// and IADL (DAY.リハ計画アセス活動) and environment factors (DAY.リハ計画アセス環境).
//
// Two layouts exist: SyosikiKbn "2" is the newer layout, anything else the older one
// (stored as "1"). The layout decides which items the lists hold; the stored columns are
// the same for both. Flags are stored as "2" (yes) and "1" (no); on load only "2" reads
// as yes.
//
// Load, save and delete open no transaction: the caller's transaction makes a failed save
// or delete leave the stored rows as they were. Every operation answers false at the
// first failing statement (the SQL layer has told the user).

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXEventRecListView.h"

#include <QString>

#include <vector>

// One body-function item.
class TZBAccessSinsinKino : public TZXBasic {
    ZX_CLASS(TZBAccessSinsinKino)
public:
    explicit TZBAccessSinsinKino(TObject* AOwner = nullptr);

    TZXNumber* const SinsinKinoID = MemberInsert(std::make_unique<TZXNumber>());
    // "2" あり, "1" なし, empty unset.
    TZXText* const JyokyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KatudoSisyoUmu = MemberInsert(std::make_unique<TZXText>());
    // 10 改善, 5 維持, 1 悪化; 0 unset (a stored null loads as 0).
    TZXNumber* const Mikomi = MemberInsert(std::make_unique<TZXNumber>());
    // Carried unchanged: written by other programs.
    TZXText* const KoumokuTEXT = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Jyuni = MemberInsert(std::make_unique<TZXNumber>());
};

// One activity item (basic movement, ADL or IADL).
class TZBAccessKatudo : public TZXBasic {
    ZX_CLASS(TZBAccessKatudo)
public:
    explicit TZBAccessKatudo(TObject* AOwner = nullptr);

    TZXNumber* const AccessID = MemberInsert(std::make_unique<TZXNumber>());
    // Present state, possibility of improvement, priority and monitoring: stored as
    // text; a blank text loads as null, a text that is no number as 0.
    TZXNumber* const Genjyo = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kaizen = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kadai = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Monitoring = MemberInsert(std::make_unique<TZXNumber>());
    // Held for output only, never stored.
    TZXNumber* const ADLGokei = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const IADLGokei = MemberInsert(std::make_unique<TZXNumber>());
    // The free values of items 40 and 60 in the older layout.
    TZXText* const GenjyoTEXT = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KaizenTEXT = MemberInsert(std::make_unique<TZXText>());
    TZXText* const MonitoringTEXT = MemberInsert(std::make_unique<TZXText>());
    // Prospect of the newer layout: 10 改善, 5 維持, 1 悪化 (a stored null loads as 0).
    TZXNumber* const Mikomi = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const JyokyoTEXT = MemberInsert(std::make_unique<TZXText>());
    // Carried unchanged (a stored null loads as 0).
    TZXNumber* const KoumokuKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Jyuni = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HokoSikenUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TUGTUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const MmseUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const HdsrUmu = MemberInsert(std::make_unique<TZXBoolean>());
};

// One environment factor.
class TZBAccessKankyo : public TZXBasic {
    ZX_CLASS(TZBAccessKankyo)
public:
    explicit TZBAccessKankyo(TObject* AOwner = nullptr);

    TZXNumber* const KankyoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const Kadai = MemberInsert(std::make_unique<TZXBoolean>());
    // The stored 課題有無 as text ("2"/"1") after a load; the screen sets it together
    // with Kadai, and only Kadai is written.
    TZXText* const KadaiCheck = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    // Item 10: "2" 独居, "1" 同居, and with whom.
    TZXText* const KazokuDoukyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KazokuDoukyo = MemberInsert(std::make_unique<TZXText>());
    // Item 20: welfare equipment in use.
    TZXBoolean* const FukusiTueUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiSouguUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiHokoukiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiKurumaisuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiTesuriUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiBedoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FukusiPorToireUmu = MemberInsert(std::make_unique<TZXBoolean>());
    // "3" 済, "2" 改修中 (item 30 only), "1" 未調整.
    TZXText* const Tyousei = MemberInsert(std::make_unique<TZXText>());
    // Item 30: the home.
    TZXBoolean* const JyuIkkodateUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuSyugouUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const JyuSyugouKaisu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JyuKaidanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuEleUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuTesuriUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const JyuTesuribasyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const JyuSyokutaku1Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuSyokutaku2Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuToire1Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuToire2Umu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const JyuToire3Umu = MemberInsert(std::make_unique<TZXBoolean>());
    // Item 60: "2" 有, "1" 無, and which transport.
    TZXText* const KoutuUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KoutuAriTEXT = MemberInsert(std::make_unique<TZXText>());
};

// Which total GetGokeiByIndex and GetGokeiByID sum.
enum TZBGokeiKind : int {
    gkGenjyo = 1,
    gkKaizen = 2,
    gkMonitoring = 3,
};
// Group 1 is ADL, any other IADL.
enum TZBGokeiGroup : int {
    ggADL = 1,
    ggIADL = 2,
};

class TZBRihaKeikakuAssess : public TZXEventRec {
    ZX_CLASS(TZBRihaKeikakuAssess)
public:
    explicit TZBRihaKeikakuAssess(TObject* AOwner = nullptr);

    // The layout code of the newer layout; any other code is the older layout.
    static const QString kNewLayout;
    // The item IDs of each list of a layout, in list order.
    static std::vector<int> SinsinKinoIDs(const QString& ASyosikiKbn);
    static std::vector<int> KatudoIDs(const QString& ASyosikiKbn);
    static std::vector<int> KankyoIDs(const QString& ASyosikiKbn);

    // The event, then the header row (a missing one is no error: the members stay empty
    // and the lists follow the older layout), then the lists of the layout read with the
    // stored rows of their items; stored rows of items the layout lacks are skipped.
    bool LoadFromDB() override;
    // The event's target date becomes the creation date; the event is saved (a stored
    // plan's rows are removed first through DeleteDB), then the header row and one row
    // per list entry, also entries without values.
    bool SaveToDB() override;
    // The event, then the rows of the plan in all four tables.
    bool DeleteDB() override;

    // Rebuilds the three lists for the plan's layout, every entry with only its item ID.
    void SetAccessList();
    // Fills the lists item by item from the stored plan of the key (loaded in its own
    // layout), then adapts the activities to this plan's layout: into "2", items 10, 20
    // and 30 lose a present state of 2 or 9; into "1", items 90 and 110 turn a present
    // state of 1 into 0. Entries without a stored counterpart keep their values. False
    // when the stored plan could not be read (the lists are then unchanged).
    bool CopyAccessFromDB(const TZXOpenKey& ASourceKey);

    TZBAccessKatudo* FindAccessKatudo(int AID) const;
    TZBAccessSinsinKino* FindAccessSinsinKino(int AID) const;
    TZBAccessKankyo* FindAccessKankyo(int AID) const;
    TZBAccessKatudo* Katudo(int AIndex) const;
    TZBAccessSinsinKino* SinsinKino(int AIndex) const;
    TZBAccessKankyo* Kankyo(int AIndex) const;

    // The older layout's total: the values of activity list positions 6 to 15 (ADL) or
    // 16 to 30 (IADL), as decimal text; null values count 0.
    QString GetGokeiByIndex(int AKind, int AGroup) const;
    // The newer layout's total by item ID: ADL counts items 70, 80, 100, 120 to 160 with
    // their value and items 90 and 110 only at 5; IADL counts items 170 to 310.
    QString GetGokeiByID(int AKind, int AGroup) const;

    TZXText* const HoumonTusyoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const KaigoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KaigoKubunID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const NinteiUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const NinteiEventDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const NinteiEventID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const EnjyoHousin = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Kadai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyosyaKibo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KazokuKibo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IsiComment = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Byomei = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const HassyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const NyuinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const TaiinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const Keika = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ControlJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HaiyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Haiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IgakuKanri = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KateiYakuwari = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YokaKatudo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiTiikiKatudo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyakaiSankaTorikumi = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokkiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KadaiYouinBunseki = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const TusyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const TusyoKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HoumonUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HoumonKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const RihaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const RihaKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const KangoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KangoKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const SonotaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const Sonota = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HoumonDateUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const HoumonDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const ServiceKeikakuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const NoHoumonRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const ServiceRiyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const HyoukaTusyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaTusyoKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaRihaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaRihaKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaSityosonUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaSityosonKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaTiikiKatudoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HyoukaTiikiKatudo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HyoukaKateiYakuwari = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const HyoukaSeikatuJyokyo = MemberInsert(std::make_unique<TZXText>());
    // Owned by the plan; their entries by the lists.
    TZXList* const AccessSinsinKinoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessSinsinKino>()));
    TZXList* const AccessKatudoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessKatudo>()));
    TZXList* const AccessKankyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBAccessKankyo>()));
    TZXBoolean* const TusyogataUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const TusyogataKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HoumongataUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HoumongataKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const JyuyoKadai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KinoSyogaiKadai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KinoSyogaiIgaiYouin = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const HyoukaTusyogataUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaTusyogataKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaHoumongataUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaHoumongataKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaSyokiboUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaSyokiboKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaKangoSyokiboUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const HyoukaKangoSyokiboKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const HyoukaSyurou = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RihaJyokyo = MemberInsert(std::make_unique<TZXText>());
    // "0" (設定しない), "1" 入院, "2" 外来.
    TZXText* const NyuinGairaiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaTanto = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Tanto = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const TantoPT = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TantoOT = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TantoST = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TantoKango = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const TantoSonota = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const TantoSonotaText = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaTyokiMokuhyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaTankiMokuhyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaKongoHousin = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaJissiRyuiten = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RihaEndMeyasu = MemberInsert(std::make_unique<TZXText>());
    // "2" the newer layout, otherwise the older one.
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    // Codes of the code lists "自立度障害" and "自立度認知".
    TZXText* const JirituSyogai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituNinti = MemberInsert(std::make_unique<TZXText>());
    // "0" (設定しない), "2" 有, "1" 無.
    TZXText* const KanriSheetUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KojiKinoSyogaiTEXT = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
};

// A recipient's plans of the view key's operation group and project (and, when the key
// names one, task), newest event first. Each listed plan holds only its key, creation
// date and layout until it is loaded by itself.
class TZBRihaKeikakuAssessView : public TZXEventRecListView {
    ZX_CLASS(TZBRihaKeikakuAssessView)
public:
    explicit TZBRihaKeikakuAssessView(TObject* AOwner = nullptr);

    // The event list first, then the plans; false at a database error.
    bool LoadFromDB() override;
    TZBRihaKeikakuAssess* FindRihaKeikakuAssess(int AUnyoGroupID, int AEventID, TDateTime AEventDate) const;
    TZBRihaKeikakuAssess* RihaKeikakuAssess(int AIndex) const;

    TZXList* const RihaKeikakuAssessList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRihaKeikakuAssess>()));
};
