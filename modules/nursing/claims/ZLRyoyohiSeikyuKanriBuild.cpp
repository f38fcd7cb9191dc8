// Building a claim for one medical-insurance record and its part of the service month:
// the records it is filled from are read here and handed to the steps that fill it.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "modules/nursing/claims/ClaimStationRecords.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLKangoGekkanView.h"
#include "modules/nursing/common/ZLTaRiyoJisseki.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "platform/rtl/DateTime.h"

#include <optional>
#include <vector>

using nursingclaims::DayPeriod;

namespace {

// The program of the task whose ID keys the visit-status records, the benefit class of
// medical-insurance lines and the service classification of the other visit-nursing stations.
constexpr int kIdoTaskProgram = 11;
const QString kIryoKyufuKbn = QStringLiteral("8");
const QString kTaStationBunrui = QStringLiteral("030");

// The host's current operation group and project.
void hostProjectKey(TZXOpenKey& AKey)
{
    // Without a host context both IDs are set to 0 rather than left unset, so a reused key never
    // keeps IDs from an earlier use.
    const TFuncParam* context = gFuncParam;
    AKey.ZXUnyoGroupID()->SetNumber(context != nullptr ? context->inUnyoGroupID : 0);
    AKey.ZXUnyoProjectID()->SetNumber(context != nullptr ? context->inUnyoProjectID : 0);
}

void setPeriod(TZXDateRange& ARange, TDateTime AFrom, TDateTime ATo)
{
    ARange.FrDate()->SetDate(AFrom);
    ARange.ToDate()->SetDate(ATo);
}

// Both ends count as inside, and a null bound is open on its side. For 1 to 31 May, an entry from
// 10 April to 1 May overlaps because its end equals AFrom, and an entry with a null end overlaps
// once it starts by 31 May.
bool overlaps(const TZXDateRange& ARange, TDateTime AFrom, TDateTime ATo)
{
    const TZXDate& start = *ARange.FrDate();
    const TZXDate& end = *ARange.ToDate();
    return (start.IsNull() || start.Date() <= ATo) && (end.IsNull() || end.Date() >= AFrom);
}

int kindOf(const TZLHKSijisyo& ASijisyo)
{
    // A document without a kind yields 0, so callers can compare the result without testing for
    // null first.
    return ASijisyo.SijisyoKbn->IsNull() ? 0 : ASijisyo.SijisyoKbn->Number();
}

// The special-instruction periods: documents of kind 3 or 5 that are nursing instructions.
std::vector<DayPeriod> tokubetuSijiPeriods(const TZXList& ASijisyoList)
{
    std::vector<DayPeriod> periods;
    for (int index = 0; index < ASijisyoList.Count(); ++index) {
        const auto* sijisyo = zx::zx_cast<TZLHKSijisyo>(ASijisyoList.Items(index));
        const int kind = kindOf(*sijisyo);
        // Both tests must hold: a document of a matching kind that is not flagged as a nursing
        // instruction adds no period.
        if ((kind != skHKTokuSijisyo && kind != skHKTokuSijisyoSeisin) || !sijisyo->IsHKSijisyo->Value())
            continue;
        const TZXDateRange& range = *sijisyo->SijiDateRnage;
        // A missing bound is carried as 0, because DayPeriod is filled with plain day values here
        // and has no null of its own.
        periods.push_back({range.FrDate()->IsNull() ? 0 : range.FrDate()->Date(),
                           range.ToDate()->IsNull() ? 0 : range.ToDate()->Date()});
    }
    return periods;
}

// The period of the certificate a claim's public expense names; none when the code is
// not a number or no listed certificate matches.
std::optional<DayPeriod> kohiPeriod(const TZLIryoRiyosyaKouhiView& ACertificates, const TZXText& ACode,
                                    const TZXDate& AStart)
{
    bool numeric = false;
    // toInt gives 0 for text that is not a number, so the flag is what separates a real 0 from a
    // failed conversion. The lookup below gets -1 in the failed case.
    const int code = ACode.Text().trimmed().toInt(&numeric);
    const TZLIryoRiyosyaKouhi* certificate =
        ACertificates.FindKouhi(numeric ? code : -1, AStart.IsNull() ? 0 : AStart.Date());
    if (certificate == nullptr)
        return std::nullopt;
    const TZXDateRange& range = *certificate->TekiyoKikan;
    return DayPeriod{range.FrDate()->IsNull() ? 0 : range.FrDate()->Date(),
                     range.ToDate()->IsNull() ? 0 : range.ToDate()->Date()};
}

// The other station's address text, two blanks and its name; empty when it is not listed.
QString stationText(const TZBSvcKikanMListView& AStations, int AID)
{
    // The first station with a matching code supplies the text and ends the search. A station
    // without an address gives its name alone, with no leading blanks.
    for (int index = 0; index < AStations.SvcKikanList->Count(); ++index) {
        const TZBSvcKikanM& station = *AStations.SvcKikan(index);
        if (station.SvcKikanCD->IsNull() || station.SvcKikanCD->Number() != AID)
            continue;
        const QString address = station.Address()->GetAddressText();
        return address.isEmpty() ? station.SvcKikanName->Text()
                                 : address + QStringLiteral("  ") + station.SvcKikanName->Text();
    }
    return QString();
}

} // namespace

// Fills AInfo with the first visit-status record of one kind for the period. The result tells
// whether reading worked, not whether a record exists: with none found it returns true and leaves
// AInfo empty, so callers need no separate test. The run's records are asked first and the
// database is read when they give None.
bool TZLRyoyohiSeikyuKanri::LoadIdoHomonInfo(const QString& AKind, TDateTime AFrom, TDateTime ATo,
                                             TZLIdoHomonInfo& AInfo)
{
    if (FStationRecords != nullptr) {
        const TClaimStationRecords::TLookup ahead =
            FStationRecords->TakeVisitStatus(FUnyoGroupID, FUnyoProjectID, FUnyoGyomuID,
                                             ZXOpenKey()->ZXRiyosyaID()->Text(), AKind, AFrom, ATo, AInfo);
        // Found and Failed both settle the request here, as true and false. None means the run has
        // no answer, and the read below takes over.
        if (ahead != TClaimStationRecords::TLookup::None)
            return ahead == TClaimStationRecords::TLookup::Found;
    }
    // ImportKihonInfo passes the same object for one kind after another. Without clearing it, a
    // kind that has no record would hand on the data of the kind read before.
    AInfo.Clear();
    TZLIdoHomonInfoView view;
    TZXOpenKey& key = *view.ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    // A task ID of 0 stands for no task, so that part of the key stays unset instead of being set
    // to 0.
    if (FUnyoGyomuID != 0)
        key.ZXUnyoGyomuID()->SetNumber(FUnyoGyomuID);
    key.ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    view.CIsUseRiyosyaOpenKey->SetValue(true);
    TZXDateRange* period = nullptr;
    // The kind decides which one of the view's period conditions is set; the others stay as the
    // view created them.
    if (AKind == QStringLiteral("HOMON"))
        period = view.CHomonJyokyoKikan;
    else if (AKind == QStringLiteral("SYUJII"))
        period = view.CSyujiiInfoKikan;
    else if (AKind == QStringLiteral("JYOHO"))
        period = view.CJyohoTeikyoKikan;
    else if (AKind == QStringLiteral("SYOBYO"))
        period = view.CSyusyobyoKikan;
    else if (AKind == QStringLiteral("TASERVICE"))
        period = view.CTaSvcRiyoKikan;
    // An unknown kind counts as nothing found: AInfo stays empty, no read takes place and the
    // result is true.
    if (period == nullptr)
        return true;
    setPeriod(*period, AFrom, ATo);
    if (!view.LoadFromDB())
        return false;
    // Further records of the period are ignored; the view's order decides which one comes first.
    if (view.IdoHomonInfoList->Count() > 0)
        AInfo.Assign(view.Info(0));
    return true;
}

// Runs the whole build in a fixed order: find the station and the IDs it is operated under, fill
// the claim's basic data, visit days and detail lines, then calculate the amounts. The first step
// that fails ends the build with false. FImportError holds a text for the causes named here and in
// the steps, and stays empty when a read merely failed.
bool TZLRyoyohiSeikyuKanri::ImportSeikyu(int AEventID, TDateTime AEventDate, TDateTime AFrom, TDateTime ATo)
{
    // Cleared first so that a message from an earlier attempt cannot be mistaken for the outcome
    // of this one.
    FImportError.clear();
    const std::optional<int> office =
        JigyosyoID->IsNull() ? std::nullopt : std::optional<int>(static_cast<int>(JigyosyoID->Number()));
    int organisation = 0;
    const TClaimStationRecords::TLookup lookup = FStationRecords != nullptr
                                                     ? FStationRecords->Organisation(office, organisation)
                                                     : TClaimStationRecords::ReadOrganisation(office, organisation);
    // A failed read returns without a message, while a read that finds no organisation is reported
    // below as missing registration.
    if (lookup == TClaimStationRecords::TLookup::Failed)
        return false;
    if (lookup == TClaimStationRecords::TLookup::None) {
        FImportError = QStringLiteral("事業所に訪問看護の機関が登録されていません");
        return false;
    }
    FSvcKikanID = organisation;
    const TZXUnyoGroupCtrl* groups = HostGroups();
    int group = 0, project = 0;
    if (groups == nullptr || !groups->GetUnyoIDByKikan(FSvcKikanID, group, project)) {
        FImportError = QStringLiteral("訪問看護の機関を運用する事業がありません");
        return false;
    }
    bool numeric = false;
    // The task ID arrives as text. Text that is not a number means the project has no such task,
    // and the build stops before any step uses the ID.
    const int task = groups->GetUnyoGyomuIDByProgram(group, project, kIdoTaskProgram).toInt(&numeric);
    if (!numeric) {
        FImportError = QStringLiteral("訪問看護の事業に異動情報の業務がありません");
        return false;
    }
    // The three IDs are stored together once all of them are known. LoadIdoHomonInfo and the
    // insurance and certificate keys are built from them, so this must come before the first
    // import step.
    FUnyoGroupID = group;
    FUnyoProjectID = project;
    FUnyoGyomuID = task;

    // Every step saves the claim when called alone; the build saves it once, at its end.
    TSavesHeld saves(*this);
    // The order matters: ImportHoumonDate reads the public-expense codes and start dates held on
    // the claim, and the later steps reuse the documents and priced lines that earlier ones loaded
    // for the same period.
    if (!ImportKihonInfo(AEventID, AEventDate, AFrom, ATo) || !ImportHoumonDate(AFrom, ATo) || !ImportMeisai(AFrom, ATo))
        return false;
    CalcFutanGaku();
    if (!CalcKogakuRyoyohi(AFrom, ATo))
        return false;
    SetKohi2Unneeded(false);
    if (!CalcKohiFutanGaku(AFrom, ATo))
        return false;
    // The extra SaveStep runs when the check returns true. A false from the check is not an error
    // and leads straight on to Finish.
    if (CheckHokenSyurui2(true) && !SaveStep())
        return false;
    // The outcome of the held save becomes the outcome of the build. Every failure above returns
    // before reaching this call.
    return saves.Finish();
}

// Fills the claim's basic data and special notes. The main records are read first and then handed
// to the Take steps, so a failed read among them leaves before any of those steps has run. Later
// reads sit between the steps and can still end the method after part of the claim is filled.
bool TZLRyoyohiSeikyuKanri::ImportKihonInfo(int AEventID, TDateTime AEventDate, TDateTime AFrom, TDateTime ATo)
{
    // Without the nursing operation there is nothing to import, and this counts as success so that
    // the caller carries on.
    if (!GetKangoUnyoID())
        return true;
    // The month as one number, April 2016 being 201604, so the month limits below are plain
    // comparisons. A missing month becomes 0 and skips those parts.
    const int month = TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->AsYYYYMM();
    const auto& recipient = *ZXOpenKey()->ZXRiyosyaID();

    TZLIryoHokenJyoho hoken;
    {
        TZXOpenKey& key = *hoken.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
        key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
        key.ZXRiyosyaID()->Assign(&recipient);
        key.ZXEventDate()->SetDate(AEventDate);
        key.ZXEventID()->SetNumber(AEventID);
    }
    TZLIryoRiyosyaKouhiView certificates;
    certificates.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    certificates.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    certificates.ZXOpenKey()->ZXRiyosyaID()->Assign(&recipient);
    setPeriod(*certificates.CKijyunDateRange, AFrom, ATo);
    certificates.COrder->SetText(TZLIryoRiyosyaKouhiView::OrderByPriority);
    TZLKangoKeikakusyoListView plans;
    // Plans are looked up under the host's current group and project, whereas insurance and
    // certificates use the IDs stored on the claim. The two sets of IDs must not be interchanged.
    hostProjectKey(*plans.ZXOpenKey());
    plans.ZXOpenKey()->ZXRiyosyaID()->Assign(&recipient);
    plans.ZXOpenKey()->ZXMonthDate()->Assign(TaisyoNentuki);
    plans.CHokokusyoUmu->SetText(QStringLiteral("2"));
    plans.COrder->SetNumber(2);
    // The database is read when there is no run or when the run cannot supply this record.
    if (!(FStationRecords != nullptr && FStationRecords->TakeInsurance(hoken)) && !hoken.LoadFromDB())
        return false;
    // The view belongs to the claim, not to this method. The pointer, and documentList taken from
    // it below, stay valid until Documents replaces or drops its view.
    const TZLHKSijisyoView* const documents = Documents(AFrom, ATo);
    if (documents == nullptr || !LoadCertificates(certificates))
        return false;
    const TClaimStationRecords::TLookup plansAhead =
        FStationRecords != nullptr ? FStationRecords->TakePlans(plans) : TClaimStationRecords::TLookup::None;
    // Failed ends the import, None falls back to the database, and Found uses the plans as the run
    // filled them.
    if (plansAhead == TClaimStationRecords::TLookup::Failed ||
        (plansAhead == TClaimStationRecords::TLookup::None && !plans.LoadFromDB()))
        return false;
    TZBSvcKikanM ownStation;
    // Points either to the local record or to one held by the run, so the code below need not know
    // where the station came from.
    const TZBSvcKikanM* station = &ownStation;
    if (FStationRecords != nullptr) {
        station = FStationRecords->Station(FSvcKikanID);
        if (station == nullptr)
            return false;
    } else {
        ownStation.SvcKikanCD->SetNumber(FSvcKikanID);
        if (!ownStation.LoadFromDB())
            return false;
    }

    TakeIryoHoken(hoken, AEventID, AEventDate);
    TakeStation(*station);
    TakeKohi(certificates);

    // Diseases and instruction periods.
    TZLIdoHomonInfo info;
    if (!LoadIdoHomonInfo(QStringLiteral("SYOBYO"), AFrom, ATo, info))
        return false;
    const TZXList& documentList = *documents->HKSijisyoList;
    std::unique_ptr<TZLHKSijisyo> diseaseDocument;
    // The chosen document is loaded again by its own key into a separate record. When none is
    // chosen the pointer stays null, and TakeSyobyo receives that null together with whether the
    // period had any documents.
    if (const TZLHKSijisyo* chosen = ChooseSyusyobyoSijisyo(documentList, AFrom, ATo)) {
        diseaseDocument = std::make_unique<TZLHKSijisyo>();
        diseaseDocument->OpenKeyAssign(chosen->ZXOpenKey());
        if (!diseaseDocument->LoadFromDB())
            return false;
    }
    TakeSyobyo(*info.IdoRiyoSyusyobyo, documentList.Count() > 0, diseaseDocument.get());
    TakeSijiKikan(documentList);

    if (!LoadIdoHomonInfo(QStringLiteral("HOMON"), AFrom, ATo, info))
        return false;
    TakeHomon(*info.IdoHomonJyokyo);

    // The physician: of the latest document of the period when it names an institution,
    // else of the visit-status record.
    bool physicianTaken = false;
    if (documentList.Count() > 0) {
        TZLHKSijisyo latest;
        // The list entry supplies the key, and the document itself is loaded in full before its
        // physician keys are read.
        latest.OpenKeyAssign(documents->Sijisyo(0)->ZXOpenKey());
        if (!latest.LoadFromDB())
            return false;
        const QString kikanKey = latest.GetSyujiiKeyText(1);
        if (!kikanKey.isEmpty()) {
            // Set as soon as the document names an institution, even if the lookup below finds
            // none. Both names then stay empty, and the visit-status record is not used in their
            // place.
            physicianTaken = true;
            TZBIryouKikanListView institutions;
            if (!institutions.LoadFromDB())
                return false;
            bool numeric = false;
            const int kikanID = kikanKey.toInt(&numeric);
            IryoKikanName->Clear();
            SyujiiName->Clear();
            if (const TZBIryouKikanM* found = institutions.FindIryouKikan(numeric ? kikanID : -1)) {
                TZBIryouKikanM institution;
                // The list entry is copied and the copy loaded, which leaves the list untouched
                // and gives the physician search a loaded institution.
                institution.Assign(found);
                if (!institution.LoadFromDB())
                    return false;
                IryoKikanName->Assign(institution.IryouKikanName);
                const QString kamokuKey = latest.GetSyujiiKeyText(2);
                const QString syujiiKey = latest.GetSyujiiKeyText(3);
                bool kamokuNumeric = false, syujiiNumeric = false;
                const int kamoku = kamokuKey.toInt(&kamokuNumeric);
                const int syujii = syujiiKey.toInt(&syujiiNumeric);
                // Department and physician keys that are not numbers are searched as -1. If nobody
                // matches, the institution's name is kept and the physician's name stays empty.
                if (const TZBSyujiiM* physician =
                        institution.FindSyujii(kamokuNumeric ? kamoku : -1, syujiiNumeric ? syujii : -1))
                    SyujiiName->SetText(physician->PersonName()->GetFullName(0));
            }
        }
    }
    if (!physicianTaken) {
        if (!LoadIdoHomonInfo(QStringLiteral("SYUJII"), AFrom, ATo, info))
            return false;
        IryoKikanName->Assign(info.IdoSyujiiInfo->IryoKikanName);
        SyujiiName->Assign(info.IdoSyujiiInfo->SyujiiName);
    }

    if (!LoadIdoHomonInfo(QStringLiteral("JYOHO"), AFrom, ATo, info))
        return false;
    // The report date comes from the first plan in the view's order, and is null when the month
    // has no plan.
    const TZXDate* reportDate = plans.KangoKeikakusyoList->Count() > 0
                                    ? plans.Keikakusyo(0)->ZLKangoHokokusyo->SakuseiDate
                                    : nullptr;
    if (!TakeJyohoTeikyo(*info.IdoJyohoTeikyo, reportDate, AFrom))
        return false;

    // Other stations (notes 1 and 2).
    TZBSvcKikanMListView ownOthers;
    const TZBSvcKikanMListView* others = &ownOthers;
    if (FStationRecords != nullptr) {
        others = FStationRecords->OtherStations();
        if (others == nullptr)
            return false;
    } else {
        ownOthers.CServiceBunruiKbn->SetText(kTaStationBunrui);
        if (!ownOthers.LoadFromDB())
            return false;
    }
    if (!LoadIdoHomonInfo(QStringLiteral("TASERVICE"), AFrom, ATo, info))
        return false;
    const TZLTaSvcRiyo& taService = *info.IdoTaSvcRiyo;
    const auto otherNote = [&](const TZXNumber& AID, TZXBoolean& AUmu, TZXText& ANaiyo) {
        // Flag and text are reset before the ID is tested, so importing again removes a note whose
        // station has since been dropped. A null or 0 ID means no other station. An ID that is not
        // listed still sets the flag, with an empty text.
        AUmu.SetValue(false);
        ANaiyo.Clear();
        if (AID.IsNull() || AID.Number() == 0)
            return;
        AUmu.SetValue(true);
        ANaiyo.SetText(stationText(*others, AID.Number()));
    };
    otherNote(*taService.TaSvcKikanID1, *Tokki1_Hoka_Umu, *Tokki1_Hoka_Naiyo);
    otherNote(*taService.TaSvcKikanID2, *Tokki2_Hoka_Umu, *Tokki2_Hoka_Naiyo);

    // Same-day emergency visits of another station (note 8).
    if (month >= 201604) {
        if (FCalcUnit == nullptr) {
            FImportError = QStringLiteral("計算ユニットがありません");
            return false;
        }
        // Within a build the period's own lines, which its later steps read too, tell
        // first whether there is an emergency visit at all; without one the other
        // station's visits and the month before have nothing to add.
        const TZLKangoGekkanViewR* period = nullptr;
        // Called alone, with FBuilds at 0, period stays null and the full read below is used.
        // Within a build a null from PricedMonth is a failure, not an absence of lines.
        if (FBuilds > 0 && (period = PricedMonth(AFrom, ATo)) == nullptr)
            return false;
        if (period != nullptr && !HasEmergencyVisit(*period->GekkanTimeList(), AFrom, ATo)) {
            // The same step runs with an empty list of the other station's visits, so the claim's
            // fields go through one path in either case and two reads are saved.
            TakeDoituKinkyu(*period->GekkanTimeList(), AFrom, ATo, taService, TZLTaRiyoJissekiView());
        } else {
            // A separate view is used because its range is wider than the claim's period; the
            // lines cached by PricedMonth stay as the later steps expect them.
            TZLKangoGekkanViewR view;
            view.SetReadOnly(true);
            view.SetCalcUnit(FCalcUnit);
            hostProjectKey(*view.ZXOpenKey());
            view.ZXOpenKey()->ZXRiyosyaID()->Assign(&recipient);
            view.ZXOpenKey()->ZXMonthDate()->Assign(TaisyoNentuki);
            view.CKikanMode = 2;
            // Starts on the first day of the month before. From 16 May, the inner call gives 1
            // May, one day less is 30 April, and the outer call gives 1 April. The end remains
            // ATo.
            setPeriod(*view.ZXOpenKey()->ZXDateRange(), rtl::firstDayOfMonth(rtl::firstDayOfMonth(AFrom) - 1), ATo);
            view.CHokenKyufuKbn()->SetText(kIryoKyufuKbn);
            TZLTaRiyoJissekiView jisseki;
            jisseki.ZXOpenKey()->ZXRiyosyaID()->Assign(&recipient);
            setPeriod(*jisseki.CDateRange, AFrom, ATo);
            if (!view.LoadFromDB() || !jisseki.LoadFromDB())
                return false;
            TakeDoituKinkyu(*view.GekkanTimeList(), AFrom, ATo, taService, jisseki);
        }
    }

    // Care insurance (note 5): an entry of the recipient's master overlapping the period.
    std::optional<bool> kaigo =
        FStationRecords != nullptr ? FStationRecords->CareInsured(recipient.Text(), AFrom, ATo) : std::nullopt;
    // An empty value means the run could not answer or there is no run. A known false is an answer
    // and skips the read.
    if (!kaigo) {
        TZBRiyosyaB master;
        master.ZXOpenKey()->ZXRiyosyaID()->Assign(&recipient);
        if (!master.LoadFromDB())
            return false;
        // Set to false before the loop, which both gives the result for an empty list and lets the
        // loop condition read the value. The loop ends at the first overlapping entry.
        kaigo = false;
        for (int index = 0; index < master.KaigoJyohoList->Count() && !*kaigo; ++index)
            kaigo = overlaps(*zx::zx_cast<TZBKaigoJyoho>(master.KaigoJyohoList->Items(index))->YukoKikan, AFrom, ATo);
    }
    Tokki5_KaigoUmu->SetValue(*kaigo);

    // The GAF score (note 10) of the first psychiatric plan whose report has one.
    if (month >= 202004) {
        for (int index = 0; index < plans.KangoKeikakusyoList->Count(); ++index) {
            const TZLKangoKeikakusyo& plan = *plans.Keikakusyo(index);
            const TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
            // A plan is passed over unless its form code is 3 and its report has a score or a
            // judgement date. One of the two is enough, so the other may be copied as null.
            if (plan.SyosikiKbn->Text() != QStringLiteral("3") ||
                (report.GafHanteiAtai->IsNull() && report.GafHanteiDate->IsNull()))
                continue;
            Tokki10_GAFUmu->SetValue(true);
            Tokki10_GAFTensu->Assign(report.GafHanteiAtai);
            Tokki10_GAFHanteiDate->Assign(report.GafHanteiDate);
            break;
        }
    }
    return SaveStep();
}

namespace {

// The recipient's month of medical-insurance lines from the host's project, priced: taken
// from the run's lines read ahead where it has them, else read.
bool loadMonth(TZLKangoGekkanViewR& AView, TCarecalcUnit* AUnit, const TZXOpenKey& AClaimKey, const TZXDate& AMonth,
               TDateTime AFrom, TDateTime ATo, TClaimStationRecords* ARun)
{
    // The claim only reads the lines: no version of them is noted for a save.
    AView.SetReadOnly(true);
    // The calculation unit and every condition must be set before the lines are taken or loaded,
    // since both ways work from the view as prepared here.
    AView.SetCalcUnit(AUnit);
    hostProjectKey(*AView.ZXOpenKey());
    AView.ZXOpenKey()->ZXRiyosyaID()->Assign(AClaimKey.ZXRiyosyaID());
    AView.ZXOpenKey()->ZXMonthDate()->Assign(&AMonth);
    AView.CKikanMode = 2;
    setPeriod(*AView.ZXOpenKey()->ZXDateRange(), AFrom, ATo);
    AView.CHokenKyufuKbn()->SetText(kIryoKyufuKbn);
    const TClaimStationRecords::TLookup ahead =
        ARun != nullptr ? ARun->TakeMonth(AView) : TClaimStationRecords::TLookup::None;
    if (ahead == TClaimStationRecords::TLookup::Failed ||
        (ahead == TClaimStationRecords::TLookup::None && !AView.LoadFromDB()))
        return false;
    // The totals are built here, after either source, because ImportMeisai works from the list of
    // totals and not from the single lines.
    AView.GekkanTimeList()->CalcSyukei(true);
    return true;
}

} // namespace

// Returns the instruction documents of a period, or null when they cannot be read. Within a build
// the view is kept, so ImportKihonInfo and ImportHoumonDate share one load. The claim owns it, and
// callers must not hold the pointer across a call for another period.
const TZLHKSijisyoView* TZLRyoyohiSeikyuKanri::Documents(TDateTime AFrom, TDateTime ATo)
{
    // Reuse needs a build in progress as well as the same period. Outside a build each call loads
    // afresh, so a step called alone sees the current records.
    if (FDocuments && FBuilds > 0 && FDocumentsPeriod == std::make_pair(AFrom, ATo))
        return FDocuments.get();
    FDocuments = std::make_unique<TZLHKSijisyoView>();
    FDocumentsPeriod = {AFrom, ATo};
    hostProjectKey(*FDocuments->ZXOpenKey());
    FDocuments->ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    setPeriod(*FDocuments->CDateRange, AFrom, ATo);
    const TClaimStationRecords::TLookup ahead =
        FStationRecords != nullptr ? FStationRecords->TakeDocuments(*FDocuments) : TClaimStationRecords::TLookup::None;
    if (ahead == TClaimStationRecords::TLookup::Failed ||
        (ahead == TClaimStationRecords::TLookup::None && !FDocuments->LoadFromDB())) {
        // Dropped on failure, since a view left behind would pass the test above on the next call
        // and be returned as if it had been loaded.
        FDocuments.reset();
        return nullptr;
    }
    return FDocuments.get();
}

// Returns the priced lines of the period with their totals, or null on failure. It keeps them
// under the same rules as Documents, so the emergency check, the visit days and the detail lines
// of one build rest on the same data. Callers test FCalcUnit before they come here.
const TZLKangoGekkanViewR* TZLRyoyohiSeikyuKanri::PricedMonth(TDateTime AFrom, TDateTime ATo)
{
    if (FPricedMonth && FBuilds > 0 && FPricedPeriod == std::make_pair(AFrom, ATo))
        return FPricedMonth.get();
    FPricedMonth = std::make_unique<TZLKangoGekkanViewR>();
    FPricedPeriod = {AFrom, ATo};
    if (!loadMonth(*FPricedMonth, FCalcUnit, *ZXOpenKey(), *TaisyoNentuki, AFrom, ATo, FStationRecords)) {
        // As with the documents, a view that failed to load must not remain for a later call to
        // reuse.
        FPricedMonth.reset();
        return nullptr;
    }
    return FPricedMonth.get();
}

// Derives the visit days from the period's priced lines, the special-instruction periods and the
// periods of up to two public-expense certificates. It relies on the codes and start dates already
// on the claim, so it follows ImportKihonInfo.
bool TZLRyoyohiSeikyuKanri::ImportHoumonDate(TDateTime AFrom, TDateTime ATo)
{
    if (!GetKangoUnyoID())
        return true;
    if (FCalcUnit == nullptr) {
        FImportError = QStringLiteral("計算ユニットがありません");
        return false;
    }
    // The certificates are read with the same conditions and priority order as in ImportKihonInfo,
    // so both steps choose from the same list.
    TZLIryoRiyosyaKouhiView certificates;
    certificates.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    certificates.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    certificates.ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
    setPeriod(*certificates.CKijyunDateRange, AFrom, ATo);
    certificates.COrder->SetText(TZLIryoRiyosyaKouhiView::OrderByPriority);
    const TZLHKSijisyoView* const documents = Documents(AFrom, ATo);
    if (documents == nullptr || !LoadCertificates(certificates))
        return false;
    const TZLKangoGekkanViewR* month = PricedMonth(AFrom, ATo);
    if (month == nullptr)
        return false;
    // Each public expense is matched to its own certificate. One that has no match is passed as no
    // period at all, which differs from a period whose bounds are 0.
    BuildHoumonDates(*month->GekkanTimeList(), AFrom, ATo, tokubetuSijiPeriods(*documents->HKSijisyoList),
                     kohiPeriod(certificates, *KohiFutanCD1, *KohiStartDate1),
                     kohiPeriod(certificates, *KohiFutanCD2, *KohiStartDate2));
    return SaveStep();
}

// Builds the detail lines from the totals of the priced month and then takes the discharge data
// from the same lines. Within a build it reuses what PricedMonth has kept; called alone it loads
// the month itself and saves through SaveStep.
bool TZLRyoyohiSeikyuKanri::ImportMeisai(TDateTime AFrom, TDateTime ATo)
{
    if (FCalcUnit == nullptr) {
        FImportError = QStringLiteral("計算ユニットがありません");
        return false;
    }
    const TZLKangoGekkanViewR* month = PricedMonth(AFrom, ATo);
    if (month == nullptr)
        return false;
    BuildMeisai(*month->GekkanTimeList()->SyukeiList());
    TakeTaiinRenkei(*month->GekkanTimeList());
    return SaveStep();
}
