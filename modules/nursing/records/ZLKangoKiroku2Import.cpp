/*
 * Collects visits planned in the monthly schedule as unsaved records and drops those a stored
 * record is already linked to. CollectDay and CollectMonth rebuild the run view from the screen's
 * view, and both read the stored records through LoadStored into a separate view to compare
 * against. The caller then passes the remaining candidates one by one to SaveCandidate inside its
 * own open transaction. SetMaster has to come before collecting, because the master is handed to
 * the views that load.
 */
#include "modules/nursing/records/ZLKangoKiroku2Import.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/DateTime.h"

namespace {

// Two records belong to the same schedule row only when recipient, visit date and all five
// schedule fields agree. The branch number is part of it, since rows with the same start can
// differ in nothing else.
bool sameLink(const TZLKangoKiroku2& A, const TZLKangoKiroku2& B)
{
    return A.ZXOpenKey()->ZXRiyosyaID()->Text() == B.ZXOpenKey()->ZXRiyosyaID()->Text() &&
           A.HomonDate->Date() == B.HomonDate->Date() && A.Gekkan_SigenID->Text() == B.Gekkan_SigenID->Text() &&
           A.Gekkan_SigenSyuruiID->Text() == B.Gekkan_SigenSyuruiID->Text() &&
           A.Gekkan_StartTime->Text() == B.Gekkan_StartTime->Text() &&
           A.Gekkan_JissiSigenSyuruiID->Text() == B.Gekkan_JissiSigenSyuruiID->Text() &&
           A.Gekkan_StartTimeEdaNO->Text() == B.Gekkan_StartTimeEdaNO->Text();
}

// Turns an unset schedule number into 0, the form in which ExistsGekkan is given its arguments.
int number(const TZXNumber& AValue)
{
    return AValue.IsNull() ? 0 : AValue.Number();
}

} // namespace

// The screen's view is kept by reference and has to outlive this object; it is read again at every
// collection, so later changes of its key or base day take effect.
TZLKangoKiroku2Import::TZLKangoKiroku2Import(const TZLKangoKiroku2View& AScreenView)
    : FScreenView(AScreenView), FRunView(std::make_unique<TZLKangoKiroku2View>())
{
}

TZLKangoKiroku2Import::~TZLKangoKiroku2Import() = default;

void TZLKangoKiroku2Import::SetMaster(const TMasterInfo* AMaster)
{
    // Kept besides being passed on, because LoadStored makes its check view ready with the same
    // master.
    FMaster = AMaster;
    FRunView->SetMaster(AMaster);
}

int TZLKangoKiroku2Import::Count() const
{
    return FRunView->KangoKiroku2List->Count();
}

TZLKangoKiroku2* TZLKangoKiroku2Import::Candidate(int AIndex) const
{
    return FRunView->Kiroku2(AIndex);
}

bool TZLKangoKiroku2Import::LoadStored(TZLKangoKiroku2View& ACheck, rtl::TDateTime AFirst, rtl::TDateTime ALast) const
{
    // Every stored record of the period counts, whatever the screen's filters: a record
    // the list hides is still tied to its schedule row.
    const TZXOpenKey& screenKey = *FScreenView.ZXOpenKey();
    // Only group, project, organisation and period are carried over. Taking the whole screen key
    // would bring in its recipient too and hide links of other recipients.
    ACheck.SetMaster(FMaster);
    ACheck.ZXOpenKey()->ZXUnyoGroupID()->Assign(screenKey.ZXUnyoGroupID());
    ACheck.ZXOpenKey()->ZXUnyoProjectID()->Assign(screenKey.ZXUnyoProjectID());
    ACheck.CSvcKikanID->Assign(FScreenView.CSvcKikanID);
    ACheck.CHomonDateRange->FrDate()->SetDate(AFirst);
    ACheck.CHomonDateRange->ToDate()->SetDate(ALast);
    return ACheck.LoadFromDB();
}

bool TZLKangoKiroku2Import::CollectDay()
{
    TZXList& list = *FRunView->KangoKiroku2List;
    list.Clear();
    // Key and base day have to be in place before LoadGekkan, which fills the list for them.
    FRunView->OpenKeyAssign(FScreenView.ZXOpenKey());
    FRunView->CKijyunDate->Assign(FScreenView.CKijyunDate);
    FRunView->LoadGekkan();
    const rtl::TDateTime day = FScreenView.CKijyunDate->Date();
    TZLKangoKiroku2View check;
    if (!LoadStored(check, day, day)) {
        // Without the stored records nothing can be ruled out, so the candidates are thrown away
        // and visits already recorded are not offered again.
        list.Clear();
        return false;
    }
    // Runs from the end so that deleting an entry doesn't shift the ones still to be checked.
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TZLKangoKiroku2& c = *FRunView->Kiroku2(i);
        if (check.ExistsGekkan(c.ZXOpenKey()->ZXRiyosyaID()->Text(), c.HomonDate->Date(), number(*c.Gekkan_SigenID),
                               number(*c.Gekkan_SigenSyuruiID), c.Gekkan_StartTime->GetValueText(),
                               number(*c.Gekkan_JissiSigenSyuruiID), number(*c.Gekkan_StartTimeEdaNO)))
            list.Delete(i);
    }
    return true;
}

bool TZLKangoKiroku2Import::CollectMonth()
{
    TZXList& list = *FRunView->KangoKiroku2List;
    list.Clear();
    FRunView->OpenKeyAssign(FScreenView.ZXOpenKey());
    const TZXOpenKey& screenKey = *FScreenView.ZXOpenKey();
    // The key's month wins over the base day. Whichever is used, it is widened to the whole month,
    // so day 15 of a 30-day month gives days 1 to 30.
    const rtl::TDateTime month =
        !screenKey.ZXMonthDate()->IsNull() ? screenKey.ZXMonthDate()->Date() : FScreenView.CKijyunDate->Date();
    const rtl::TDateTime first = rtl::firstDayOfMonth(month);
    const rtl::TDateTime last = rtl::lastDayOfMonth(month);
    FRunView->ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(first);
    FRunView->ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(last);
    if (!FRunView->LoadGekkanEx(2))
        return false;

    TZLKangoKiroku2View check;
    if (!LoadStored(check, first, last))
        return false;
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TZLKangoKiroku2& c = *FRunView->Kiroku2(i);
        for (int j = 0; j < check.KangoKiroku2List->Count(); ++j)
            if (sameLink(c, *check.Kiroku2(j))) {
                list.Delete(i);
                // The loop has to stop here, as c refers to the entry just deleted and can't be
                // compared any further.
                break;
            }
    }
    return true;
}

// Numbers the event if needed, takes the physician in, then saves. Every way out but the
// successful one reaches the rollback, including a number that could not be drawn.
bool TZLKangoKiroku2Import::SaveCandidate(db::Database& ADatabase, TZLKangoKiroku2& ACandidate, bool AImportSyujii)
{
    db::Savepoint savepoint(ADatabase);
    TZXOpenKey& key = *ACandidate.ZXOpenKey();
    // A candidate has no event yet: it is numbered for its group and today inside the
    // savepoint, so that a failed save gives the number back.
    const bool numbered = key.ZXEventID()->IsNull();
    try {
        if (numbered) {
            key.ZXEventDate()->SetDate(rtl::today());
            TZXSystemCtrl numbering;
            const int number = numbering.fGetEventNo(key.ZXUnyoGroupID()->Number(), key.ZXEventDate()->Date());
            // A result of 0 or less leaves the event ID null, so the save below is skipped and the
            // candidate counts as failed.
            if (number > 0)
                key.ZXEventID()->SetNumber(number);
        }
        if (!key.ZXEventID()->IsNull()) {
            // Runs inside the try block, so a database error while the physician is looked up also
            // fails this candidate alone.
            if (AImportSyujii)
                ACandidate.ImportSyujii();
            if (ACandidate.SaveToDB()) {
                savepoint.release();
                return true;
            }
        }
    } catch (const db::DatabaseError&) {
        // the failed statement is undone with the rest of the candidate below
    }
    savepoint.rollback();
    // The drawn number was given back with the rollback, so the candidate must not keep it;
    // cleared, it is numbered afresh on the next attempt. A key the candidate already had is left
    // alone.
    if (numbered) {
        key.ZXEventID()->Clear();
        key.ZXEventDate()->Clear();
    }
    return false;
}
