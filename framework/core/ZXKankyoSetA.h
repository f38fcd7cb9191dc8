#pragma once

// The installation's environment settings: one system-wide row of switches and method
// codes ("basic.M環境設定"), one row per staff member ("BASIC.M環境設定職員別"), one
// row per service organisation ("basic.M環境設定S事業別"), and the component
// properties that change named controls of named screens ("basic.Mコンポプロパティ").
// TZXKankyoSet reads and writes all four at once, for the staff member and the
// organisation of its open key; two values live in section "Network" of the settings
// file.
//
// Booleans are stored "2" for true and "1" for false. A month is stored as a yyyymm
// integer and held as the first day of that month.
//
// The save rewrites the whole system-wide row and the whole property table: load
// first, and run the save inside the caller's transaction, rolled back on false.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

// One component property: which modules, screens, organisations and staff members it
// applies to, and what it changes.
class TZXCompoProperty : public TZXData {
    ZX_CLASS(TZXCompoProperty)
public:
    explicit TZXCompoProperty(TObject* AOwner = nullptr);

    // True when the property applies to a screen of the module (name without folder
    // and extension) shown for the organisation and staff member: the module is one of
    // ModuleNames, FormKbn is "1", FormName is empty or the screen's name, and each of
    // ServiceKikanIDs and SyokuinIDs is empty or holds the code as decimal text.
    bool AppliesTo(const QString& AModuleName, const QString& AFormName, int AKikanCD, int ASyokuinCD) const;

    TStringList* ModuleNames = nullptr;
    TZXText* FormName = nullptr;
    TZXText* ComponentName = nullptr; // empty: every edit control of the screen
    TZXNumber* FontSize = nullptr;
    TZXNumber* PosTop = nullptr;
    TZXNumber* PosLeft = nullptr;
    TZXText* Caption = nullptr;
    TZXText* FontName = nullptr;
    TZXText* FormKbn = nullptr;
    TZXText* TargetCaption = nullptr;
    TStringList* ServiceKikanIDs = nullptr;
    TStringList* SyokuinIDs = nullptr;
};

// The settings of one staff member.
class TZXKankyoSyokuinSet : public TZXData {
    ZX_CLASS(TZXKankyoSyokuinSet)
public:
    explicit TZXKankyoSyokuinSet(TObject* AOwner = nullptr);

    TZXDate* MasterYomikomiKijunDate = nullptr;
    TZXText* SeibetuDispKbn = nullptr;
    TZXText* RiyosyaIDSortHoho = nullptr;
    TZXText* HaikeiStyle = nullptr;
    TZXNumber* InsatuColorKbn = nullptr;
    // "9": the system-wide switch applies; "2": on; anything else: off.
    TZXText* YogoSystemSiyoKbn = nullptr;
};

// The settings of one service organisation.
class TZXKankyoKikanSet : public TZXData {
    ZX_CLASS(TZXKankyoKikanSet)
public:
    explicit TZXKankyoKikanSet(TObject* AOwner = nullptr);

    TZXBoolean* TukiTeigakuDispKbn = nullptr;
    TZXText* CodeFukisaiList = nullptr;
    TZXBoolean* SanteiFukaPrint = nullptr;
    TZXText* SisetuMeisaiSyutokusaki = nullptr;
    TZXDate* SisetuTorikomiStartDate = nullptr;
    TZXText* TokuteiMeisaiSyutokusaki = nullptr;
    TZXDate* TokuteiTorikomiStartDate = nullptr;
    TZXText* RiyohyoMeisaiType = nullptr;
    TZXText* DouiDispKbn = nullptr;
    TZXText* DouiBun1 = nullptr;
    TZXText* DouiBun2 = nullptr;
    TZXNumber* DouiBunFontSize = nullptr;
    TZXText* DouiDateLabel = nullptr;
    TZXText* DouiSignLabel = nullptr;
    TZXBoolean* DouiHoukaiSyukan = nullptr;
    TZXBoolean* Keikakusyo2FirstRow = nullptr;
    TZXBoolean* SyukanSyosaiDisp = nullptr;
    TZXText* RiyohyoTantoDispKbn = nullptr;
    TZXText* RiyohyoKazokuDispKbn = nullptr;
    TZXText* TeikyohyoAtenaKeisyo = nullptr;
};

class TZXKankyoSet : public TZXBasic {
    ZX_CLASS(TZXKankyoSet)
public:
    explicit TZXKankyoSet(TObject* AOwner = nullptr);
    ~TZXKankyoSet() override;

    // Reads the system-wide row, the component properties, the row of the open key's
    // staff member and of its organisation, then the settings-file values, filling
    // the defaults of empty values. False when a select fails (after its message);
    // what was read before keeps its values.
    bool LoadFromDB() override;
    // Deletes, then inserts the system-wide row, every component property and the
    // staff and organisation rows of the open key (each only when its code is set);
    // writes the settings-file values back. After a complete save the host's
    // calculation masters take the three usage-slip methods. False at the first
    // failing statement.
    bool SaveToDB() override;
    // Deletes the system-wide row, the open key's staff and organisation rows and
    // every component property.
    bool DeleteDB() override;

    // The nursing-home switch for the current staff member: the system-wide one when
    // the staff member's value is "9", otherwise whether it is "2".
    bool GetYogoSystemSiyoKbn() const;

    TZXBoolean* IsEtcMenuDisp = nullptr;
    TZXText* RiyohyoFukusiMeisai = nullptr;
    TZXText* AddKyotakuKanriSido = nullptr;
    TZXText* KeepAliveTime = nullptr;
    TZXText* IdleFormPosition = nullptr;
    TZXNumber* RiyosyaIDAutoRange = nullptr;
    TZXBoolean* RiyosyaIDAutoZeroPadding = nullptr;
    TZXBoolean* YogoSystemSiyoKbn = nullptr;
    TZXBoolean* TankiNyusyoSiyoKbn = nullptr;
    TZXBoolean* UseRemoSupport = nullptr;
    TZXBoolean* SicyosonKasanDispKbn = nullptr;
    TZXText* RiyosyaSeikyuCyokaCalcKbn = nullptr;
    TZXText* BeppyoGendoGaiDispKbn = nullptr;
    TZXList* CompoPropertyList = nullptr;
    TZXText* TukiKasanTenkaiHoho = nullptr;
    TZXText* CyokaYusenJunjo = nullptr;
    TZXText* RiyohyoCellDispType = nullptr;
    TZXText* ForceJikanHandanKbn = nullptr;
    TZXText* KyufuKanriMeisaiType = nullptr;
    TZXText* GekkanJissekCtrl = nullptr;
    TZXBoolean* IsNewKyufuKanri = nullptr;
    TZXDate* NewKyufuKanriStartMonth = nullptr;
    TZXBoolean* IsStartMonth_ForceJikanHandanKbn = nullptr;
    TZXDate* StartMonth_ForceJikanHandanKbn = nullptr;
    TZXBoolean* IsNewHomonRihaSantei = nullptr;
    TZXDate* NewHomonRihaSanteiStartMonth = nullptr;
    TZXText* TokumeiDispKbn = nullptr;
    TZXBoolean* UnusedKijunCyokaKojyo = nullptr;
    TZXKankyoSyokuinSet* KankyoSyokuinSet = nullptr;
    TZXKankyoKikanSet* KankyoKikanSet = nullptr;
    TZXText* KangoSikakuAutoSanteiHoho = nullptr;
    TZXText* KangoMainHomonsyaSanteiHoho = nullptr;
    TZXNumber* RiyosyaSiharaiHohoDefault = nullptr;
    TZXText* PrintDouiGengo = nullptr;
    TZXBoolean* IsDocCtrlIniExpand = nullptr;

    TZXCompoProperty* CompoProperty(int Index) const;

private:
    bool LoadSystemRow();
    bool LoadCompoProperties();
    bool LoadSyokuinRow();
    bool LoadKikanRow();
    void ApplyDefaults();
    bool InsertSystemRow();
    bool InsertCompoProperties();
    bool InsertSyokuinRow();
    bool InsertKikanRow();
    void CopyToMasterInfo() const;
};
