#pragma once

// One line of the home-care monthly management: for a recipient, a service month and
// (optionally) an organisation, the care levels of the month, the numbers of planned, done,
// cancelled and unplanned visits, the monthly fixed-rate lines, the welfare-equipment
// rentals with their fee, the special-treatment records, whether an allocation priority and
// an outside-benefit-management entry exist, and the planned units.

#include "framework/business/schedules/CarecalcHknTime.h"

class TZKGekkanKanri : public TZXBasic {
    ZX_CLASS(TZKGekkanKanri)
public:
    explicit TZKGekkanKanri(TObject* AOwner = nullptr);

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

    // The filters a management screen gives its lines: resource and organisation codes as
    // texts, empty for none.
    QString FilterSigenCD;
    QString FilterKikanCD;

    void SetCalcUnit(TCarecalcUnit* Value) { FCalcUnit = Value; }
    bool LoadFromDB() override;

private:
    TZXText* FSinseiCD;
    TZXText* FYokaigoKubunCD;
    TZXText* FYokaigoKubunCDP;
    TZXDateRange* FNinteiYukoKikan;
    TZXNumber* FYoteiCnt;
    TZXNumber* FJissekiCnt;
    TZXNumber* FCancelCnt;
    TZXNumber* FYoteiGaiCnt;
    TZXNumber* FFukusiCnt;
    TZXNumber* FFukusiRyokin;
    TZXNumber* FTukiTeigakuCnt;
    TZXNumber* FTokuteiCnt;
    TZXText* FCyokaUmu;
    TZXBoolean* FKyufuKanriGai;
    TZXNumber* FKeikakuTanni;
    TStringList* FKikanIDS;
    TCarecalcUnit* FCalcUnit = nullptr;
};
