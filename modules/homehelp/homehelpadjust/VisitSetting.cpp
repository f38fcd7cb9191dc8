/*
 * Holds the rules for editing one visit and its helper assignments: which side a status shows, how
 * helper lines follow the visit's times and content, which entries collide, and how the visit is
 * saved. The functions keep nothing themselves; they change the visit passed in, and the caller
 * also holds the previous status. Status "1" or "3" stands on the plan side, "2" (done) on both
 * and "4" (unplanned) on the actual side. Saving tests for overlaps, then completes the visit,
 * then writes it inside the caller's transaction.
 */
#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "plans/homehelp/HomeHelpCodes.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

namespace homehelpadjust {

namespace {

bool isOneOf(const QString& AStatus, const char* AFirst, const char* ASecond)
{
    return AStatus == QLatin1String(AFirst) || AStatus == QLatin1String(ASecond);
}

void setStatus(TZPGekkanTime& AVisit, const QString& AStatus)
{
    AVisit.ServiceStatus()->SetText(AStatus);
}

const QString kDone = QStringLiteral("2");
const QString kUnplanned = QStringLiteral("4");

bool sameHelper(const TZPHelperAssign& ALeft, const TZPHelperAssign& ARight)
{
    // The group belongs to the identity: the same helper code in two groups means two different
    // helpers.
    return ALeft.CUnyoGroupCD()->GetValueText() == ARight.CUnyoGroupCD()->GetValueText()
           && ALeft.HelperCD()->GetValueText() == ARight.HelperCD()->GetValueText();
}

// The first other assignment of the list for the same helper whose working time overlaps the
// tested one's. A working time in error is no time at all, so it overlaps nothing either way.
const TZPHelperAssign* overlapping(const TZXList& AList, const TZPHelperAssign& ATested)
{
    for (int index = 0; index < AList.Count(); ++index) {
        const auto* other = zx::zx_cast<TZPHelperAssign>(AList.Items(index));
        // The tested assignment is left out by its address, not by its contents, so a second line
        // with equal values is still compared with it.
        if (other == nullptr || other == &ATested || !sameHelper(*other, ATested) || other->JitudoTimeRange()->IsError())
            continue;
        if (other->JitudoTimeRange()->IsDuplicateEx(*ATested.JitudoTimeRange()))
            return other;
    }
    return nullptr;
}

// The first overlap of one side's list, tested in list order.
std::optional<OverlapRefusal> overlapOn(const TZXList& AList, bool AActual)
{
    for (int index = 0; index < AList.Count(); ++index) {
        const auto* tested = zx::zx_cast<TZPHelperAssign>(AList.Items(index));
        if (tested == nullptr || tested->JitudoTimeRange()->IsError())
            continue;
        const TZPHelperAssign* other = overlapping(AList, *tested);
        if (other == nullptr)
            continue;
        OverlapRefusal refusal;
        refusal.Actual = AActual;
        // The row is that of the other assignment, while the message names the tested one. If rows
        // 0 and 2 overlap, row 0 is tested first and the refusal points to row 2.
        refusal.Row = AList.IndexOf(other);
        refusal.Message = tested->PersonName()->GetFullName(0) + QStringLiteral(" さんの")
                          + (AActual ? QStringLiteral("実働時間（実績）が重複しています") : QStringLiteral("実働時間（予定）が重複しています"));
        return refusal;
    }
    return std::nullopt;
}

} // namespace

VisitOwner fVisitOwner(const TObject* AView)
{
    if (zx::zx_cast<TZPGekkanViewH>(AView) != nullptr)
        return VisitOwner::HelperSchedule;
    if (zx::zx_cast<TZPGekkanViewT>(AView) != nullptr)
        return VisitOwner::Adjustment;
    // Anything that is neither of the two views above counts as the recipient's schedule, the one
    // owner for which fSavesInPlace gives false.
    return VisitOwner::RecipientSchedule;
}

bool fSavesInPlace(VisitOwner AOwner)
{
    return AOwner != VisitOwner::RecipientSchedule;
}

void fAddHelper(TZPGekkanTime& AVisit, bool AActual, int AUnyoGroupCD, const QString& AHelperCD, const QString& ATantoKbnCD)
{
    // A blank code adds nothing, so a caller may pass an empty selection.
    if (AHelperCD.trimmed().isEmpty())
        return;
    TZPHelperAssignInfo add;
    add.HelperCD()->SetText(AHelperCD.trimmed());
    add.UnyoGroupCD()->SetNumber(AUnyoGroupCD);
    add.TantoKbnCD()->SetText(ATantoKbnCD);
    // Added to what the side has.
    add.UpdateMode()->SetText(QStringLiteral("2"));
    // The two flags are opposites, so the change is marked for exactly one side.
    add.YoteiChange()->SetValue(!AActual);
    add.JissekiChange()->SetValue(AActual);
    pApplyHelperAssign(AVisit, add);
}

void fLoadContentKinds(TCarecalcNaiyoKbnM& AKinds, const TZPGekkanTime& AVisit)
{
    AKinds.CodeList()->Clear();
    // Without a calculation unit there is no master to load from, and the list stays empty.
    if (AVisit.CalcUnit() == nullptr)
        return;
    AKinds.ZXOpenKey()->Assign(AVisit.ZXOpenKey());
    AKinds.CKijyunDate()->Assign(AVisit.ZXTimePattern()->BaseDate());
    AKinds.CSanteiTanni()->SetText(QStringLiteral("1"));
    if (AVisit.ZXOpenKey()->ZXKikanID()->IsNull())
        AKinds.CKikanCD()->Clear();
    else
        AKinds.CKikanCD()->SetNumber(AVisit.GetKikanCD());
    TCarecalcMasterSource source;
    source.Master = &AVisit.CalcUnit()->Master();
    // A month the master cannot be narrowed to, or an organisation it does not know, offers
    // no kinds.
    if (!AKinds.LoadFromMaster(source))
        AKinds.CodeList()->Clear();
    // Done after the load and its possible clearing, so the kinds the visit already carries are
    // handed over even when the master offered none.
    for (const TZXText* kind : {AVisit.KaigoNaiyoKbn(), AVisit.KaigoNaiyoKbnJ()})
        fKeepContentKind(AKinds, kind->Text());
}

void fAlignActualSide(TZPGekkanTime& AVisit)
{
    // The actual side takes the plan's pattern kind and date; only the times of day remain its
    // own.
    AVisit.ZXTimePatternJ()->PatternKbn = AVisit.ZXTimePattern()->PatternKbn;
    AVisit.ZXTimePatternJ()->BaseDate()->SetDate(AVisit.PlanDate());
}

// Copies the filled side to the other one when the new status needs it. From "1" or "3" to "2" or
// "4" the plan goes to the actual; from "4" to "1", "2" or "3" the actual goes to the plan. From
// "2" nothing is copied, since both sides stand already. The caller must pass the same APrevious
// each time: it is compared here and then replaced by the chosen status.
VisitSides fApplyStatusChange(TZPGekkanTime& AVisit, QString& APrevious, VisitSides ACurrent)
{
    fAlignActualSide(AVisit);
    const QString chosen = AVisit.ServiceStatus()->Text();
    // A status outside "1" to "4" copies nothing and leaves the sides as they were.
    VisitSides sides = ACurrent;
    if (isOneOf(chosen, "1", "3")) {
        if (APrevious == kUnplanned) {
            // The copies act on a done visit only.
            setStatus(AVisit, kDone);
            AVisit.JissekiToYotei();
            setStatus(AVisit, chosen);
        }
        sides = {true, false};
    } else if (chosen == kDone) {
        // No detour over another status is needed here, because the visit already carries "2".
        if (isOneOf(APrevious, "1", "3"))
            AVisit.YoteiToJisseki();
        else if (APrevious == kUnplanned)
            AVisit.JissekiToYotei();
        sides = {true, true};
    } else if (chosen == kUnplanned) {
        if (isOneOf(APrevious, "1", "3")) {
            // Set to done just for the copy, then back to the chosen status, as above for the
            // other direction.
            setStatus(AVisit, kDone);
            AVisit.YoteiToJisseki();
            setStatus(AVisit, kUnplanned);
        }
        sides = {false, true};
    }
    APrevious = chosen;
    return sides;
}

void fFollowProvisionTime(TZPGekkanTime& AVisit, bool AActual)
{
    const TZXList& list = AActual ? *AVisit.HelperListJ() : *AVisit.HelperList();
    const TZXTimeRange* provision = AActual ? AVisit.ZXTimeRangeJ() : AVisit.ZXTimeRange();
    const TZXTime* seikatu = AActual ? AVisit.SeikatuTimeJ() : AVisit.SeikatuTime();
    for (int index = 0; index < list.Count(); ++index) {
        auto* line = zx::zx_cast<TZPHelperAssign>(list.Items(index));
        if (line == nullptr)
            continue;
        // The two links are separate: a line may follow the provision time but keep its own living
        // support time, or the reverse. A line with neither link is left untouched.
        if (line->IsTeikyoLinkToJitudo()->Value())
            line->JitudoTimeRange()->Assign(provision);
        if (line->IsAutoLinkKaigoNaiyoKbn()->Value())
            line->SeikatuTime()->Assign(seikatu);
    }
}

void fFollowContent(TZPGekkanTime& AVisit, bool AActual)
{
    const TZXList& list = AActual ? *AVisit.HelperListJ() : *AVisit.HelperList();
    const QString kind = AActual ? AVisit.KaigoNaiyoKbnJ()->Text() : AVisit.KaigoNaiyoKbn()->Text();
    const TZXTime* seikatu = AActual ? AVisit.SeikatuTimeJ() : AVisit.SeikatuTime();
    for (int index = 0; index < list.Count(); ++index) {
        auto* line = zx::zx_cast<TZPHelperAssign>(list.Items(index));
        // Here one flag governs both the kind and the living support time; the provision time link
        // plays no part.
        if (line == nullptr || !line->IsAutoLinkKaigoNaiyoKbn()->Value())
            continue;
        line->KaigoNaiyoKbn()->SetText(kind);
        line->SeikatuTime()->Assign(seikatu);
    }
}

bool fLivingSupportMinutes(const TMasterInfo& AMaster, int ASigenCD, const QString& AKind, int& AMinutes)
{
    bool numeric = false;
    // An empty or non-numeric kind matches no row. In each false case AMinutes keeps the caller's
    // value.
    const int kind = AKind.toInt(&numeric);
    if (!numeric)
        return false;
    for (const TSigenSyu* row : AMaster.TukiSigenSyuList) {
        if (row->SigenCD == ASigenCD && row->SyuruiCD == kind && row->SiikitiUmu) {
            AMinutes = row->Siikiti;
            return true;
        }
    }
    return false;
}

bool fChangeContentKind(TZPGekkanTime& AVisit, bool AActual, const TMasterInfo& AMaster)
{
    // The order matters: default items, then the living support time, then the helper lines, which
    // copy that time. If the master's row gives 45 minutes, the visit and its linked lines get 45;
    // without a row the time is cleared for them too.
    if (AVisit.CalcUnit() != nullptr) {
        if (AActual)
            AVisit.SetDefaultSanteiKomokuJ();
        else
            AVisit.SetDefaultSanteiKomoku();
    }
    TZXTime& living = AActual ? *AVisit.SeikatuTimeJ() : *AVisit.SeikatuTime();
    int minutes = 0;
    const bool has = fLivingSupportMinutes(AMaster, AVisit.GetSigenCD(), (AActual ? AVisit.KaigoNaiyoKbnJ() : AVisit.KaigoNaiyoKbn())->Text(), minutes);
    if (has)
        living.SetValueMin(minutes);
    else
        living.Clear();
    fFollowContent(AVisit, AActual);
    return has;
}

// Two plans collide when date, start time, content kind and branch number all agree; the end time
// is not compared.
bool fHasDuplicatePlan(const TZPGekkanTime& AVisit, const TZXList& AOthers, int AEdaNO)
{
    const TZXDate* date = AVisit.ZXTimePattern()->BaseDate();
    for (int index = 0; index < AOthers.Count(); ++index) {
        const auto* other = zx::zx_cast<TZPGekkanTime>(AOthers.Items(index));
        if (other == nullptr || other == &AVisit)
            continue;
        const TZXDate* otherDate = other->ZXTimePattern()->BaseDate();
        // Two missing dates count as equal, a missing and a set one as different; set dates are
        // compared by whole days.
        if (otherDate->IsNull() != date->IsNull() || (!date->IsNull() && int(otherDate->Date()) != int(date->Date())))
            continue;
        if (other->ZXTimeRange()->FrTime()->GetValueText() != AVisit.ZXTimeRange()->FrTime()->GetValueText()
            || other->KaigoNaiyoKbn()->Text() != AVisit.KaigoNaiyoKbn()->Text())
            continue;
        // A missing number counts as 1, so such a visit collides with AEdaNO 1 but not with 2.
        const int otherEda = other->StartTimeEdaNO()->IsNull() ? 1 : other->StartTimeEdaNO()->Number();
        if (otherEda == AEdaNO)
            return true;
    }
    return false;
}

std::optional<OverlapRefusal> fFindHelperOverlap(const TZPGekkanTime& AVisit)
{
    const QString status = AVisit.ServiceStatus()->Text();
    // For a done visit the plan is tested first, and its overlap is reported before one on the
    // actual side.
    if (status == QLatin1String("1") || status == kDone || status == QLatin1String("3")) {
        if (auto refusal = overlapOn(*AVisit.HelperList(), false))
            return refusal;
    }
    if (status == kDone || status == kUnplanned)
        return overlapOn(*AVisit.HelperListJ(), true);
    return std::nullopt;
}

void fCopyUnplannedActualToPlan(TZPGekkanTime& AVisit, int AEdaNO)
{
    // The number is set for every status; only the copy is limited to unplanned visits.
    AVisit.StartTimeEdaNO()->SetNumber(AEdaNO);
    if (AVisit.ServiceStatus()->Text() == kUnplanned) {
        setStatus(AVisit, kDone);
        AVisit.JissekiToYotei();
        setStatus(AVisit, kUnplanned);
    }
}

void fPrepareVisitSave(TZPGekkanTime& AVisit, int AEdaNO)
{
    // The copy comes first, so JissekiAdjust already finds the plan side of an unplanned visit
    // filled.
    fCopyUnplannedActualToPlan(AVisit, AEdaNO);
    AVisit.JissekiAdjust();
}

QString fDifferenceText(TZPGekkanTime& AVisit)
{
    // Only a done visit has both sides to compare.
    if (AVisit.ServiceStatus()->Text() != kDone)
        return QString();
    return AVisit.GetChangeText().trimmed();
}

bool fSaveVisit(TZPGekkanTime& AVisit, int AEdaNO, const std::function<bool(const std::function<bool()>&)>& AInTransaction)
{
    // Tested before anything is changed, so a refused visit stays as it was entered.
    if (const auto refusal = fFindHelperOverlap(AVisit)) {
        ZXR().MWarning(refusal->Message);
        return false;
    }
    fPrepareVisitSave(AVisit, AEdaNO);
    // The callback holds the visit by reference and has to run before AInTransaction returns; the
    // result is whatever AInTransaction reports.
    return AInTransaction([&AVisit] { return AVisit.SaveToDB(); });
}

} // namespace homehelpadjust
