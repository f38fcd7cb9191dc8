#pragma once

// The recipient's care-insurance situation: insurance certificates with the
// care-need certifications issued under them (care level, validity, visit-service
// period and limit), the per-service-kind limits the certification board set, and
// the benefit-rate periods. One certification joins one certificate row and one
// history row that share the issue date; a certification that is a category change
// of the one before it shares a pair number with it.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

namespace db {
class Query;
}

class TZBSyuruiGendo : public TZXBasic {
    ZX_CLASS(TZBSyuruiGendo)
public:
    explicit TZBSyuruiGendo(TObject* AOwner = nullptr);

    TZXAutoNumber* const SeqNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const SyakaiSigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuruiGendogaku = MemberInsert(std::make_unique<TZXNumber>());
};

class TZBKaigoJyoho : public TZXTimeData {
    ZX_CLASS(TZBKaigoJyoho)
public:
    explicit TZBKaigoJyoho(TObject* AOwner = nullptr);

    // The day the certification starts to count: the issue date for application
    // kinds 5 to 7, otherwise the validity start.
    TDateTime GetStartDate() const;
    TDateTime GetEndDate() const { return YukoKikan->ToDate()->Date(); }
    // The care level as an integer, 0 when it is not a number.
    int CareLevel() const;

    TZXDate* const KofuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const KofuDateDisp = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HihokensyaNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SikakuKubun = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const Yukokigen = MemberInsert(std::make_unique<TZXDate>());
    TZXAutoNumber* const SeqNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const NinteiJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinseiSyubetuCD = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SinseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const NinteiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const YokaigoKubunCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinsakaiIken = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const YukoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDateRange* const HomonTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const HomonGendoKijunGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GaibuItakuJyogenGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const SyuruiGendoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyuruiGendo>()));
    TZXAutoNumber* const NinteiKaisu = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The newer survey date (新認定調査日).
    TZXDate* const OldSinNinteiTyosabi = MemberInsert(std::make_unique<TZXDate>());
    // The application: who applied (the family member or the organisation that
    // applied for the recipient, the representative), the survey, opinion and
    // judgement dates and the first judgement's care level, written by the
    // certification screens and kept through the recipient's save.
    TZXText* const SinseisyaKubun = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SinseiKazokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinseiKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const RomusiName = MemberInsert(std::make_unique<TZXText>());
    TZXYubin* const RomusiYubin = MemberInsert(std::make_unique<TZXYubin>());
    TZXAddress* const RomusiAddress = MemberInsert(std::make_unique<TZXAddress>());
    TZXTel* const RomusiTel = MemberInsert(std::make_unique<TZXTel>());
    TZXDate* const NinteiTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const TokkiJikoTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const IkensyoKinyuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const IchijiHanteiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const IchijiYokaigoKubunCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const KekkaKosinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const HanteiKekkaRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RiyoDouiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const TankiKanriKikanFr = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const TankiKanriKikanTo = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const TankiGendoKijunGaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const PairFlg = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const SinTokkiJikoTyosaDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const SinRiyoDouiUmu = MemberInsert(std::make_unique<TZXText>());
};

class TZBKyufuritu : public TZXBasic {
    ZX_CLASS(TZBKyufuritu)
public:
    explicit TZBKyufuritu(TObject* AOwner = nullptr);

    TZXDateRange* const TekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const Kyufuritu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const FutanWariaisyoKyufuritu = MemberInsert(std::make_unique<TZXNumber>());
};

namespace recipients {
class RecipientReads;

// The pair number of a certification of the kind, followed by one of the next kind,
// given the previous certification's number and the last number given so far.
int GetPairFlg(const QString& kind, const QString& nextKind, int previous, int last);

// The care or prevention class of a care level: "1" levels 1 to 7, "2" 8 to 10,
// "9" otherwise.
QString careClassOfLevel(int level);

// A certificate expiry stored as this day means a certificate without expiry.
TDateTime openExpiryDate();

// Certifications in sequence order (newest first when descending), with their
// per-kind limits.
bool loadCertifications(db::Query& query, const QString& storedId, bool descending, TZXList& list);
// One certificate row per distinct issue date, a history row per certification in
// ascending sequence with its pair number, then the per-kind limits.
bool saveCertifications(db::Query& query, const QString& storedId, bool descending, const TZXList& list);
void addBenefitRateReads(RecipientReads& reads, TZXList& list);
bool saveBenefitRates(db::Query& query, const QString& storedId, const TZXList& list);

} // namespace recipients
