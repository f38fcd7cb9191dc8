#pragma once

// One line of the home-care monthly management: for a recipient, a service month and
// (optionally) an organisation, the care levels of the month, the numbers of planned, done,
// cancelled and unplanned visits, the monthly fixed-rate lines, the welfare-equipment
// rentals with their fee, the special-treatment records, whether an allocation priority and
// an outside-benefit-management entry exist, and the planned units.

#include "plans/schedules/CarecalcHknTime.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

class TZBRiyosyaSanteiView;

class TZKGekkanKanri : public TZXBasic {
    ZX_CLASS(TZKGekkanKanri)
public:
    explicit TZKGekkanKanri(TObject* AOwner = nullptr);

    // Sex, public-expense presence, start of use and a number the management screens give
    // the line: the line's own operations neither read nor change them.
    TZXText* Seibetu() const { return FSeibetu; }
    TZXText* KohiUmu() const { return FKohiUmu; }
    TZXDate* RiyoStart() const { return FRiyoStart; }
    TZXNumber* TeigenNO() const { return FTeigenNO; }

    TZXText* SinseiCD() const { return FSinseiCD; }                  // 認定状況 of the newest certification
    TZXText* YokaigoKubunCD() const { return FYokaigoKubunCD; }      // its care level
    TZXText* YokaigoKubunCD_P() const { return FYokaigoKubunCDP; }   // the other level at the month's start
    TZXDateRange* NinteiYukoKikan() const { return FNinteiYukoKikan; }
    TZXNumber* YoteiCnt() const { return FYoteiCnt; }
    TZXNumber* JissekiCnt() const { return FJissekiCnt; }
    TZXNumber* CancelCnt() const { return FCancelCnt; }
    TZXNumber* YoteiGaiCnt() const { return FYoteiGaiCnt; }
    TZXNumber* FukusiCnt() const { return FFukusiCnt; }
    TZXNumber* FukusiRyokin() const { return FFukusiRyokin; }
    TZXNumber* TukiTeigakuCnt() const { return FTukiTeigakuCnt; }
    TZXNumber* TokuteiCnt() const { return FTokuteiCnt; }
    TZXText* CyokaUmu() const { return FCyokaUmu; }                  // "*" when the month has a priority
    TZXBoolean* KyufuKanriGai() const { return FKyufuKanriGai; }
    TZXNumber* KeikakuTanni() const { return FKeikakuTanni; }        // null without an organisation filter
    TStringList* CKikanIDS() const { return FKikanIDS; }             // organisations of the flag
    // The calculation items of the month's care-plan support fee that apply, and those the
    // month forces on and off.
    TStringList* SienSanteikomokuList() const { return FSienSanteikomokuList; }
    TStringList* SienSanteiOnList() const { return FSienSanteiOnList; }
    TStringList* SienSanteiOffList() const { return FSienSanteiOffList; }

    // The filters a management screen gives its lines: resource and organisation codes as
    // texts, empty for none.
    QString FilterSigenCD;
    QString FilterKikanCD;
    // The recipient calculation settings a management screen has loaded for its lines; none:
    // the record reads the recipient's own.
    const TZBRiyosyaSanteiView* ViewSettings = nullptr;
    // A month's stored care-plan support items of one recipient at one organisation
    // (HOMECARE.月間居宅介護支援費): item code and 算定有無, in the order of the code.
    using SupportItems = std::vector<std::pair<QString, QString>>;
    // The line's stored items when the caller read them for many lines at once
    // (ReadSupportItemMonth); none: GetSanteiKomoku reads them.
    const SupportItems* StoredSupportItems = nullptr;
    // Reads the month's (yyyymm) stored items of every recipient (ID as stored) at the
    // organisation in one statement; false after showing a failed read.
    static bool ReadSupportItemMonth(db::Query& query, int yyyymm, int kikanCD,
                                     std::map<QString, SupportItems>& items);

    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }
    // Fills the levels, counts and flags of the month; what the screens gave the line
    // (Seibetu, KohiUmu, RiyoStart, TeigenNO) and the item lists stay as they are.
    bool LoadFromDB() override;
    // Fills the three item lists: the recipient's settings of the organisation's resource in
    // the month, then the month's items stored as claimed ("2", added) or not (removed).
    // True unless the month's items could not be read.
    bool GetSanteiKomoku();

private:
    void AddSetting(const TZBRiyosyaSanteiView& Settings);

    TZXText* FSeibetu;
    TZXText* FSinseiCD;
    TZXText* FYokaigoKubunCD;
    TZXText* FYokaigoKubunCDP;
    TZXDateRange* FNinteiYukoKikan;
    TZXNumber* FYoteiCnt;
    TZXNumber* FJissekiCnt;
    TZXNumber* FCancelCnt;
    TZXNumber* FYoteiGaiCnt;
    TZXText* FKohiUmu;
    TZXNumber* FFukusiCnt;
    TZXNumber* FFukusiRyokin;
    TZXNumber* FTukiTeigakuCnt;
    TZXNumber* FTokuteiCnt;
    TZXText* FCyokaUmu;
    TZXBoolean* FKyufuKanriGai;
    TZXNumber* FKeikakuTanni;
    TStringList* FKikanIDS;
    TStringList* FSienSanteikomokuList;
    TZXDate* FRiyoStart;
    TStringList* FSienSanteiOnList;
    TStringList* FSienSanteiOffList;
    TZXNumber* FTeigenNO;
    TCarecalcUnit* FCalcUnit = nullptr;
};
