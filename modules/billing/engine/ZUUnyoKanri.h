#pragma once

// A billing group's operation records by month (RYOKIN.U運用管理): whether the month is
// closed ("2") and the settings last used to create, change and number its documents.
// The …Umu flags are what a settings dialog asks to apply; they are not stored.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

// One service day of a per-type charge record with its performance state.
class TZUServiceTeikyobi : public TZXBasic {
    ZX_CLASS(TZUServiceTeikyobi)
public:
    explicit TZUServiceTeikyobi(TObject* AOwner = nullptr);

    // "○" for state "1", "△" for "2", "□" for "3", else empty.
    QString GetJissiJyokyoMark() const;

    TZXDate* const TeikyoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const JissiJyokyo = MemberInsert(std::make_unique<TZXText>());
};

class TZUUnyoKanri : public TZXBasic {
    ZX_CLASS(TZUUnyoKanri)
public:
    explicit TZUUnyoKanri(TObject* AOwner = nullptr);

    // The record of the month and group; none stored leaves it open ("1").
    bool LoadFromDB() override;
    // Writes the record in place of the stored one.
    bool SaveToDB() override;
    bool IsKakutei() const { return KakuteiJyokyo->Text() == QLatin1String("2"); }

    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXText* const KakuteiJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const CyohyoPatternCDUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const CyohyoPatternCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const KobetuSiteiKaijoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SeikyusyoHakkoCyohyoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SeikyusyoHakkoCyohyo = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RyosyuHakkoTaniUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RyosyuHakkoTani = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const GenkinKijituUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const HikiotosiKijituUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FurikomiKijituUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const GenkinKijitu = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const HikiotosiKijitu = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const FurikomiKijitu = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const RiyosyaJyohoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SeikyusyoHakkoDateUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const SeikyusyoHakkoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const SeikyusyoHakkoKbnUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SeikyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RyosyusyoHakkoDateUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const RyosyusyoHakkoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const RyosyusyoHakkoKbnUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RyosyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RyosyusyoHikaePrintKbnUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RyosyusyoHikaePrintKbn = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const RCyohyoPatternCDUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const RCyohyoPatternCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const RKobetuSiteiKaijoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const NyukinDateUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const NyukinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXBoolean* const NyukinHohoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const NyukinHoho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusyoNOJunjyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YosikiType = MemberInsert(std::make_unique<TZXText>());
    TZXText* const PrevCopyKbn = MemberInsert(std::make_unique<TZXText>());
};

class TZUUnyoKanriListView : public TZXBasic {
    ZX_CLASS(TZUUnyoKanriListView)
public:
    explicit TZUUnyoKanriListView(TObject* AOwner = nullptr);

    // Every stored month of the group CSeikyuGroupNO.
    bool LoadFromDB() override;
    TZUUnyoKanri* FindUnyoKanri(int AYYYYMM) const;
    // Whether a month from the date's month on is closed.
    bool IsKakuteiAfter(TDateTime AMonth) const;
    // Walking from the first month to the last: true at the first month without a record
    // or not closed; false when every month is closed or the range is empty.
    bool IsAllKakutei(TDateTime ALastMonth, TDateTime AFirstMonth) const;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const UnyoKanriList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUUnyoKanri>()));
};
