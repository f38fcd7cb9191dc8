// What the recipient pays on a claim: the share by the benefit ratio, the high-cost
// ceiling and the shares under the public expenses.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"

#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include <algorithm>
#include <optional>

using nursingclaims::ClaimShare;

namespace {

// The own-station lines of a self-pay ceiling management.
const QString kOwnStation = QStringLiteral("1");
// The management takes the station's own self-pay from its lines.
const QString kOwnFromLines = QStringLiteral("3");

const TZXUnyoGroupCtrl* hostGroups()
{
    try {
        return gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        return nullptr; // the operation groups did not load: the host showed why
    }
}

std::optional<qint64> numberOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? std::nullopt : std::optional<qint64>(ANumber.Number());
}

qint64 yenOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

// The station's own self-pay within the ceiling: its own lines summed until the
// ceiling is reached; none without a ceiling.
std::optional<qint64> ownSelfPayWithinCeiling(const TZBJikofutanKanri& AKanri)
{
    if (AKanri.JikofutanJyogenGaku->IsNull())
        return std::nullopt;
    const qint64 ceiling = AKanri.JikofutanJyogenGaku->Number();
    qint64 sum = 0;
    for (int index = 0; index < AKanri.JikofutanMeisaiList->Count() && sum < ceiling; ++index) {
        const auto* line = zx::zx_cast<TZBJikofutanMeisai>(AKanri.JikofutanMeisaiList->Items(index));
        if (line->JiTaKbn->Text() == kOwnStation)
            sum += yenOf(*line->JikofutanGaku);
    }
    return std::min(sum, ceiling);
}

// Whether a management row was stored for the key: a loaded row has at least one of
// its values.
bool isManaged(const TZBJikofutanKanri& AKanri)
{
    return !AKanri.JikofutanJyogenGaku->IsNull() || !AKanri.SonotaJikofutanGaku->IsNull() ||
           !AKanri.JikofutanMeisaiUmu->IsNull() || AKanri.JikofutanMeisaiList->Count() > 0;
}

ClaimShare minShare(ClaimShare AShare, qint64 AYen)
{
    return std::min(AShare, ClaimShare::ofYen(AYen));
}

} // namespace

bool TZLRyoyohiSeikyuKanri::GetKangoUnyoID()
{
    const TZXUnyoGroupCtrl* groups = hostGroups();
    int group = 0;
    int project = 0;
    if (groups == nullptr || !groups->FindType10Project(group, project))
        return false;
    FUnyoGroupID = group;
    FUnyoProjectID = project;
    return true;
}

void TZLRyoyohiSeikyuKanri::CalcFutanGaku()
{
    const auto tenths = nursingclaims::benefitTenths(KyufuWariaiKbn->IsNull() ? 0 : KyufuWariaiKbn->Number(),
                                                     HokaKyufuWariai->IsNull() ? 0 : HokaKyufuWariai->Number());
    if (tenths)
        FShare = nursingclaims::shareByRatio(yenOf(*GokeiHokenSeikyuKingaku), *tenths);
}

bool TZLRyoyohiSeikyuKanri::CalcKogakuRyoyohi(TDateTime AFrom, TDateTime ATo)
{
    FKogakuApplied = false;
    GokeiHokenFutanKingaku->Clear();
    if (!GetKangoUnyoID())
        return true;

    const qint64 total = yenOf(*GokeiHokenSeikyuKingaku);
    const bool tenPercent = !KyufuWariaiKbn->IsNull() && KyufuWariaiKbn->Number() == 6;
    TZLKogakuRyoyohiView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    key.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    view.CTekiyoKikan->FrDate()->SetDate(AFrom);
    view.CTekiyoKikan->ToDate()->SetDate(ATo);
    if (!view.LoadFromDB())
        return false;
    if (view.KogakuRyoyohiList->Count() > 0) {
        const TZLKogakuRyoyohi& kogaku = *view.Kogaku(0);
        const nursingclaims::KogakuClass kogakuClass{static_cast<int>(yenOf(*kogaku.NenreiKbnID)),
                                                     static_cast<int>(yenOf(*kogaku.SyotokuKbnID)),
                                                     kogaku.TasukaiGaitoUmu->Value()};
        const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();
        const qint64 ceiling = nursingclaims::kogakuCeiling(kogakuClass, month, total);
        if (ceiling < FShare.RoundedTens()) {
            FKogakuApplied = true;
            qint64 futan = ceiling;
            if (tenPercent)
                futan = std::min(ceiling, nursingclaims::roundHalfAway(total, 100) * 10);
            GokeiHokenFutanKingaku->SetNumber(static_cast<qint32>(futan));
            FShare = ClaimShare::ofYen(futan);
            Tokki->SetText(nursingclaims::appendNoteOnce(Tokki->Text(),
                                                         nursingclaims::kogakuIncomeNote(kogakuClass, month)));
            if (const QString biko = nursingclaims::kogakuBiko(kogakuClass); !biko.isEmpty())
                Gokei_Biko->SetText(biko);
        }
    }
    if (!FKogakuApplied && tenPercent)
        FShare = ClaimShare::ofHundredths(total * 10);
    return SaveToDB();
}

bool TZLRyoyohiSeikyuKanri::CalcKohiFutanGaku(TDateTime AFrom, TDateTime ATo)
{
    if (!GetKangoUnyoID())
        return true;
    TZLIryoKouhiListView& masters = KouhiList();
    TZLIryoRiyosyaKouhiView certificates;
    TZXOpenKey& key = *certificates.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    key.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    certificates.CKijyunDateRange->FrDate()->SetDate(AFrom);
    certificates.CKijyunDateRange->ToDate()->SetDate(ATo);
    certificates.COrder->SetText(TZLIryoRiyosyaKouhiView::OrderByPriority);
    if (!certificates.LoadFromDB())
        return false;

    // One public expense: lowers the share and answers it rounded, or fails to read its
    // management. ALimit, when given, receives the limit the share is compared with.
    const auto kohiShare = [&](const TZLIryoRiyosyaKouhi& ACertificate, const TZXNumber& AClaimed,
                               std::optional<qint64>* ALimit, TZXNumber& AResult) {
        const TZLIryoKouhiM* master = masters.FindKouhiFutanID(ACertificate.KouhiFutanID->Text());
        TZBJikofutanKanri kanri;
        TZXOpenKey& kanriKey = *kanri.ZXOpenKey();
        kanriKey.ZXMonthDate()->Assign(TaisyoNentuki);
        kanriKey.ZXKikanID()->SetNumber(FSvcKikanID);
        kanriKey.ZXRiyosyaID()->Assign(ACertificate.ZXOpenKey()->ZXRiyosyaID());
        kanri.CKohiID->Assign(ACertificate.KouhiFutanID);
        if (!kanri.LoadFromDB())
            return false;
        if (master == nullptr)
            return true;
        const bool managed = isManaged(kanri);
        const bool ownFromLines = managed && kanri.JikofutanMeisaiUmu->Text() == kOwnFromLines;
        const std::optional<int> rest = managed ? kanri.GetZangaku() : std::nullopt;
        const std::optional<qint64> own = numberOf(*ACertificate.KohiJikofutan);
        const qint64 rate = yenOf(*master->Futanritu);
        const qint64 r = nursingclaims::roundHalfAway(yenOf(AClaimed) * rate, 100);
        if (ALimit != nullptr)
            *ALimit = managed ? qint64(rest.value_or(0)) : own.value_or(r);
        if (ALimit != nullptr && FShare <= ClaimShare::ofYen(**ALimit))
            FKohi2Unneeded = true;
        if (ownFromLines) {
            if (const auto within = ownSelfPayWithinCeiling(kanri))
                FShare = ClaimShare::ofYen(*within);
        } else if (rate == 0) {
            if (managed)
                FShare = rest ? minShare(FShare, *rest) : ClaimShare::ofYen(r);
            else
                FShare = own ? minShare(FShare, *own) : ClaimShare::ofYen(r);
        } else {
            FShare = minShare(FShare, r);
            if (managed && rest)
                FShare = minShare(FShare, *rest);
            else if (!managed && own)
                FShare = minShare(FShare, *own);
        }
        AResult.SetNumber(static_cast<qint32>(FKogakuApplied ? FShare.RoundedTens() : FShare.RoundedYen()));
        return true;
    };

    Gokei_Kohi1FutanKingaku->Clear();
    if (certificates.IryoRiyosyaKouhiList->Count() >= 1 &&
        !kohiShare(*certificates.Kouhi(0), *GokeiKohiSeikyuKingaku1, nullptr, *Gokei_Kohi1FutanKingaku))
        return false;
    Gokei_Kohi2FutanKingaku->Clear();
    std::optional<qint64> limit;
    if (certificates.IryoRiyosyaKouhiList->Count() >= 2 &&
        !kohiShare(*certificates.Kouhi(1), *GokeiKohiSeikyuKingaku2, &limit, *Gokei_Kohi2FutanKingaku))
        return false;
    return SaveToDB();
}
