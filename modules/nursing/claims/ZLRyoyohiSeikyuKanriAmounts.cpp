// What the recipient pays on a claim (the share by the benefit ratio, the high-cost
// ceiling and the shares under the public expenses) and what it reads through the
// nursing operation project.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using nursingclaims::ClaimShare;

namespace {

// The own-station lines of a self-pay ceiling management.
const QString kOwnStation = QStringLiteral("1");
// The management takes the station's own self-pay from its lines.
const QString kOwnFromLines = QStringLiteral("3");

// Keeps a missing amount apart from a stored zero: a self-pay of 0 on a certificate lowers the
// share to 0, while an empty one lets the caller fall back to another figure.
std::optional<qint64> numberOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? std::nullopt : std::optional<qint64>(ANumber.Number());
}

// For sums and products, where an empty amount counts as 0 yen.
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
    // Stops adding once the ceiling is reached, and the last line may overshoot it, so the result
    // is cut back below. With a ceiling of 5,000 and own lines of 3,000, 1,500 and 2,000 the sum
    // is 6,500 and the answer 5,000.
    for (int index = 0; index < AKanri.JikofutanMeisaiList->Count() && sum < ceiling; ++index) {
        const auto* line = zx::zx_cast<TZBJikofutanMeisai>(AKanri.JikofutanMeisaiList->Items(index));
        if (line->JiTaKbn->Text() == kOwnStation)
            sum += yenOf(*line->JikofutanGaku);
    }
    return std::min(sum, ceiling);
}

// Compares in the share's own unit, so a share with a fraction of a yen keeps it unless the
// whole-yen limit is lower.
ClaimShare minShare(ClaimShare AShare, qint64 AYen)
{
    return std::min(AShare, ClaimShare::ofYen(AYen));
}

} // namespace

// A failed load and an absent host context both come back as null, so callers treat them alike, as
// having no nursing project.
const TZXUnyoGroupCtrl* TZLRyoyohiSeikyuKanri::HostGroups()
{
    try {
        return gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    } catch (const zx::Error&) {
        return nullptr; // the operation groups did not load: the host showed why
    }
}

// The view's key, period and order must be set before the call. The database is read only when the
// shared records are not there or do not answer.
bool TZLRyoyohiSeikyuKanri::LoadCertificates(TZLIryoRiyosyaKouhiView& ACertificates) const
{
    return (FStationRecords != nullptr && FStationRecords->TakeCertificates(ACertificates)) || ACertificates.LoadFromDB();
}

// Looks up into locals first, so a failed search leaves the IDs kept by an earlier call untouched.
bool TZLRyoyohiSeikyuKanri::GetKangoUnyoID()
{
    const TZXUnyoGroupCtrl* groups = HostGroups();
    int group = 0;
    int project = 0;
    if (groups == nullptr || !groups->FindType10Project(group, project))
        return false;
    FUnyoGroupID = group;
    FUnyoProjectID = project;
    return true;
}

// The starting point of the amounts: the ceiling and the public expenses then work on the share
// set here, so the insurance total must be filled before. When the ratio fields give no benefit
// ratio, the share stays as it was.
void TZLRyoyohiSeikyuKanri::CalcFutanGaku()
{
    const auto tenths = nursingclaims::benefitTenths(KyufuWariaiKbn->IsNull() ? 0 : KyufuWariaiKbn->Number(),
                                                     HokaKyufuWariai->IsNull() ? 0 : HokaKyufuWariai->Number());
    if (tenths)
        FShare = nursingclaims::shareByRatio(yenOf(*GokeiHokenSeikyuKingaku), *tenths);
}

// Expects the share by ratio in FShare and replaces it when the ceiling is lower. The flag it
// leaves decides how CalcKohiFutanGaku rounds, so it has to run before that. Without a nursing
// project it answers true and saves nothing.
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
    if (!(FStationRecords != nullptr && FStationRecords->TakeKogaku(view)) && !view.LoadFromDB())
        return false;
    // Only the first record of the view counts; without one the share by ratio goes on, apart from
    // the ten percent case below.
    if (view.KogakuRyoyohiList->Count() > 0) {
        const TZLKogakuRyoyohi& kogaku = *view.Kogaku(0);
        const nursingclaims::KogakuClass kogakuClass{static_cast<int>(yenOf(*kogaku.NenreiKbnID)),
                                                     static_cast<int>(yenOf(*kogaku.SyotokuKbnID)),
                                                     kogaku.TasukaiGaitoUmu->Value()};
        const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();
        const qint64 ceiling = nursingclaims::kogakuCeiling(kogakuClass, month, total);
        // Strictly lower: a ceiling equal to the share rounded to tens does not count as applied,
        // and the insurance share field stays empty.
        if (ceiling < FShare.RoundedTens()) {
            FKogakuApplied = true;
            qint64 futan = ceiling;
            // A tenth of the total, rounded to ten yen, still caps the ceiling. A total of 12,350
            // gives 123.5, rounded to 124, so 1,240 yen.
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
    // Ten hundredths of a yen for each yen is ten percent, kept unrounded: a total of 12,345
    // becomes 123,450 hundredths, or 1,234.50 yen.
    if (!FKogakuApplied && tenPercent)
        FShare = ClaimShare::ofHundredths(total * 10);
    return SaveStep();
}

// Works on the share the earlier steps left and lowers it in place, first expense before second. A
// failed read returns before the save, though FShare may already have changed in memory.
bool TZLRyoyohiSeikyuKanri::CalcKohiFutanGaku(TDateTime AFrom, TDateTime ATo)
{
    if (!GetKangoUnyoID())
        return true;
    const TZLIryoKouhiListView& masters = KouhiList();
    TZLIryoRiyosyaKouhiView certificates;
    TZXOpenKey& key = *certificates.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    key.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    certificates.CKijyunDateRange->FrDate()->SetDate(AFrom);
    certificates.CKijyunDateRange->ToDate()->SetDate(ATo);
    // The order matters: the first certificate is set against the first expense's claimed amount
    // and the second against the second's.
    certificates.COrder->SetText(TZLIryoRiyosyaKouhiView::OrderByPriority);
    if (!LoadCertificates(certificates))
        return false;

    // One public expense: lowers the share and answers it rounded, or fails to read its
    // management. ALimit, when given, receives the limit the share is compared with.
    const auto kohiShare = [&](const TZLIryoRiyosyaKouhi& ACertificate, const TZXNumber& AClaimed,
                               std::optional<qint64>* ALimit, TZXNumber& AResult) {
        const TZLIryoKouhiM* master = masters.FindKouhiFutanID(ACertificate.KouhiFutanID->Text());
        // A certificate without a master entry is no failure: the share stays and the result field
        // remains cleared.
        if (master == nullptr)
            return true;
        TZBJikofutanKanri kanri;
        TZXOpenKey& kanriKey = *kanri.ZXOpenKey();
        kanriKey.ZXMonthDate()->Assign(TaisyoNentuki);
        kanriKey.ZXKikanID()->SetNumber(FSvcKikanID);
        kanriKey.ZXRiyosyaID()->Assign(ACertificate.ZXOpenKey()->ZXRiyosyaID());
        kanri.CKohiID->Assign(ACertificate.KouhiFutanID);
        // Managed when the management row of the key is stored, whatever it holds.
        bool managed = false;
        if (FStationRecords == nullptr || !FStationRecords->TakeKanri(kanri, managed)) {
            if (!kanri.LoadFromDB())
                return false;
            managed = kanri.Exists();
        }
        const bool ownFromLines = managed && kanri.JikofutanMeisaiUmu->Text() == kOwnFromLines;
        std::optional<int> rest;
        if (managed)
            rest = kanri.GetZangaku();
        const std::optional<qint64> own = numberOf(*ACertificate.KohiJikofutan);
        const qint64 rate = yenOf(*master->Futanritu);
        // The master's rate is a percentage: 50,000 yen claimed at 10 gives 5,000.
        const qint64 r = nursingclaims::roundHalfAway(yenOf(AClaimed) * rate, 100);
        // A managed expense is limited by what remains of its ceiling, 0 when no remainder is
        // known; an unmanaged one by the certificate's self-pay, or else by the rate's amount.
        if (ALimit != nullptr)
            *ALimit = managed ? qint64(rest.value_or(0)) : own.value_or(r);
        // Must come before the share is lowered below, as it asks whether the share left by the
        // first expense is already within the second's limit.
        if (ALimit != nullptr && FShare <= ClaimShare::ofYen(**ALimit))
            FKohi2Unneeded = true;
        // The sum of the own lines replaces the share instead of being compared with it; without a
        // ceiling the share stays.
        if (ownFromLines) {
            if (const auto within = ownSelfPayWithinCeiling(kanri))
                FShare = ClaimShare::ofYen(*within);
        } else if (rate == 0) {
            // With a rate of 0 the rate's amount is 0 too, so when there is neither a remainder
            // nor a self-pay the recipient pays nothing.
            if (managed)
                FShare = rest ? minShare(FShare, *rest) : ClaimShare::ofYen(r);
            else
                FShare = own ? minShare(FShare, *own) : ClaimShare::ofYen(r);
        } else {
            // The lowest figure wins: a share of 6,000, a rate amount of 2,000 and a remainder of
            // 1,500 give 1,500. For a managed expense the certificate's self-pay is not consulted.
            FShare = minShare(FShare, r);
            if (managed && rest)
                FShare = minShare(FShare, *rest);
            else if (!managed && own)
                FShare = minShare(FShare, *own);
        }
        // Only the stored amount is rounded, to tens once the high-cost ceiling applied; FShare
        // keeps its hundredths for the next expense.
        AResult.SetNumber(static_cast<qint32>(FKogakuApplied ? FShare.RoundedTens() : FShare.RoundedYen()));
        return true;
    };

    Gokei_Kohi1FutanKingaku->Clear();
    if (certificates.IryoRiyosyaKouhiList->Count() >= 1 &&
        !kohiShare(*certificates.Kouhi(0), *GokeiKohiSeikyuKingaku1, nullptr, *Gokei_Kohi1FutanKingaku))
        return false;
    // Cleared even when there is no second certificate, so no amount of an earlier calculation is
    // left.
    Gokei_Kohi2FutanKingaku->Clear();
    std::optional<qint64> limit;
    if (certificates.IryoRiyosyaKouhiList->Count() >= 2 &&
        !kohiShare(*certificates.Kouhi(1), *GokeiKohiSeikyuKingaku2, &limit, *Gokei_Kohi2FutanKingaku))
        return false;
    return SaveStep();
}

// A month of -1 with a true result means no earlier visit; false is kept for a failed statement.
bool TZLRyoyohiSeikyuKanri::GetPrevJyohoTeikyoMonth(TDateTime ADate, int& AMonth)
{
    AMonth = -1;
    const TZXUnyoGroupCtrl* groups = HostGroups();
    if (!GetKangoUnyoID() || groups == nullptr)
        return true;
    const TZXUnyoProject* project = groups->FindUnyoProject(FUnyoGroupID, FUnyoProjectID);
    // Held by pointer so that each number keeps its address while the vector grows; the statements
    // below are given those addresses.
    std::vector<std::unique_ptr<TZXNumber>> organisations;
    if (project != nullptr)
        for (const QString& line : project->KikanList()->Strings()) {
            bool numeric = false;
            const int code = line.trimmed().toInt(&numeric);
            if (numeric) {
                organisations.push_back(std::make_unique<TZXNumber>());
                organisations.back()->SetNumber(code);
            }
        }
    // An empty list would leave "in ()" in the statement, which is not valid SQL.
    if (organisations.empty())
        return true;

    TZXDate before;
    before.SetDate(ADate);
    TDateTime latest = 0;
    // The planned lines, then the unplanned actuals: their item tables name the item and
    // the line's columns differently.
    const struct {
        const char *lines, *items, *join, *item, *done;
    } sources[] = {
        {"KANGO.月間利用計画", "KANGO.月間利用計画算定項目",
         "A.日付 = B.日付 and A.社会資源種類ＣＤ = B.社会資源種類ＣＤ and A.開始時間 = B.開始時間 and "
         "A.開始時間枝番 = B.開始時間枝番",
         "B.算定項目ＣＤ = 95", "A.実施状況 = '2'"},
        {"KANGO.計画外実績", "KANGO.計画外実績算定項目",
         "A.実施日付 = B.実施日付 and A.社会資源種類ＣＤ = B.社会資源種類ＣＤ and A.実施開始時間 = B.実施開始時間 and "
         "A.実施開始時間枝番 = B.実施開始時間枝番",
         "B.実施算定項目ＣＤ = 95", ""},
    };
    for (const auto& source : sources) {
        TZXLockingSQL sql;
        sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
        sql.AddTable(QString::fromUtf8(source.lines), QStringLiteral("A"));
        sql.AddTable(QString::fromUtf8(source.items), QStringLiteral("B"));
        sql.AddField(QStringLiteral("max(A.実施日付) as 実施日付"));
        sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = B.ＩＤ番号 and A.社会資源ＣＤ = B.社会資源ＣＤ and ") +
                           QString::fromUtf8(source.join));
        sql.AddWhereString(QString::fromUtf8(source.item));
        // Planned lines count only with the status for done; the unplanned actuals have no such
        // condition.
        if (*source.done != '\0')
            sql.AddWhereString(QString::fromUtf8(source.done));
        sql.AddWhereString(QStringLiteral("A.保険給付区分 = '8'"));
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), ZXOpenKey()->ZXRiyosyaID());
        sql.AddWhere(QStringLiteral("A.実施日付 < :Before"), QStringLiteral("Before"), &before);
        QStringList names;
        // One named parameter for each organisation, so two of them give "in (:Kikan0, :Kikan1)".
        for (std::size_t index = 0; index < organisations.size(); ++index) {
            const QString name = QStringLiteral("Kikan%1").arg(index);
            sql.AddWhereParam(name, organisations[index].get());
            names << QLatin1Char(':') + name;
        }
        sql.AddWhereString(QStringLiteral("A.サービス機関ＣＤ in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
        sql.Run();
        if (sql.Error())
            return false;
        // max() returns a row even when nothing matched, with an empty date, so the end-of-data
        // test alone is not enough. The later date of the two tables is kept.
        if (!sql.GetEOF() && !sql.LoadString(QStringLiteral("実施日付")).isEmpty())
            latest = std::max(latest, sql.LoadDateTime(QStringLiteral("実施日付")));
        sql.Fin();
    }
    if (latest != 0)
        AMonth = rtl::toMonthKey(latest);
    return true;
}
