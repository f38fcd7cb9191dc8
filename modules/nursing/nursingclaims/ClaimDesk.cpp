/*
 * Adds, reimports, deletes and reclaims monthly nursing claims, each built from a recipient's
 * medical insurance record. Adding a month first reads the targets' records ahead into FRun, then
 * imports one claim for each insurance record while FAdding is set. Reimports and deletes go
 * through onOwnCopy, which decides which object is changed. The imports run through FImport and
 * FVisitImport, which fall back to the desk's own versions and share one calculation unit. A
 * reclaimed claim and its source are tied by the SaiSeikyuSaki fields on the source, which Reclaim
 * fills and restoreSource clears again.
 */
#include "modules/nursing/nursingclaims/ClaimDesk.h"

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/WriteBehind.h"

#include <algorithm>
#include <functional>

namespace nursingclaims {

namespace {

constexpr int kSocialResourceNursing = 4910;

// Month as a number, April 2024 giving 202404, and 0 for a null date.
int monthKey(const TZXDate& ADate)
{
    return ADate.IsNull() ? 0 : ADate.AsYYYYMM();
}

// A claim of a list is read with the list and held by it, so its own guard does not
// hold it. A command that rebuilds or deletes such a claim works on a copy of its own,
// read anew just before: its save or delete is then held against the other
// workstations' saves from that read on, and what another one saved before it is
// kept in the copy, not undone. The list's claim takes the result. A claim of its own
// (an entry screen's) is worked on as it is: its guard holds it from its load.
RowResult onOwnCopy(TZLRyoyohiSeikyuKanri& AClaim, const std::function<RowResult(TZLRyoyohiSeikyuKanri&)>& AWork)
{
    if (AClaim.RecordGuard() != nullptr)
        return AWork(AClaim);
    TZLRyoyohiSeikyuKanri own;
    // The key, the office and the claim number say which row to read, so all three are set before
    // the load.
    own.OpenKeyAssign(AClaim.ZXOpenKey());
    own.JigyosyoID->Assign(AClaim.JigyosyoID);
    own.SeikyuNo->Assign(AClaim.SeikyuNo);
    if (!own.LoadFromDB())
        return RowResult::Stop;
    // Only Done changes the caller's claim. After Passed or Stop it keeps the values it had, even
    // if the copy was altered on the way.
    const RowResult result = AWork(own);
    if (result == RowResult::Done)
        AClaim.Assign(&own);
    return result;
}

} // namespace

// Going to the first day before stepping back keeps month lengths out of it: 31 May 2024 becomes 1
// May, then 1 April. A January claim gives December of the year before.
rtl::TDateTime serviceMonthOf(rtl::TDateTime AClaimMonth)
{
    return rtl::incMonth(rtl::firstDayOfMonth(AClaimMonth), -1);
}

// Undoes on the source what Reclaim wrote there, once the claim made from it is deleted. Only
// kinds 2 and 3, the ones Reclaim gives, have a source; another kind returns NotFound without a
// read.
SourceResult restoreSource(const TZLRyoyohiSeikyuKanri& ADeleted)
{
    const int kind = ADeleted.SeikyuKbn->Number();
    if (kind != 2 && kind != 3)
        return SourceResult::NotFound;
    TZLRyoyohiSeikyuKanri source;
    // The link is stored on the source and points forward, so the source is found by searching for
    // the claim whose SaiSeikyuSaki fields name the deleted one.
    switch (source.LoadBySaiSeikyuSaki(monthKey(*ADeleted.ZXOpenKey()->ZXMonthDate()), ADeleted.JigyosyoID->Number(),
                                       ADeleted.ZXOpenKey()->ZXRiyosyaID()->Text(), ADeleted.SeikyuNo->Number())) {
    case TZLRyoyohiSeikyuKanri::TFindResult::Loaded:
        break;
    case TZLRyoyohiSeikyuKanri::TFindResult::NotFound:
        return SourceResult::NotFound;
    case TZLRyoyohiSeikyuKanri::TFindResult::Failed:
        return SourceResult::Failed;
    }
    // Reclaim sets the result to 2 on the source of a kind 3 claim, so it is cleared here. The
    // source of a kind 2 claim already had result 1 before the reclaim and keeps it.
    if (kind == 3)
        source.SeikyuKekka->Clear();
    source.SaiSeikyuSaki_SeikyuNentuki->Clear();
    source.SaiSeikyuSaki_JigyosyoID->Clear();
    source.SaiSeikyuSaki_SeikyuNo->Clear();
    return source.SaveToDB() ? SourceResult::Restored : SourceResult::Failed;
}

TClaimDesk::TClaimDesk() : TClaimDesk(TImport{}, TVisitImport{}) {}

TClaimDesk::TClaimDesk(TImport AImport) : TClaimDesk(std::move(AImport), TVisitImport{}) {}

// An empty function stands for the desk's own import. Those defaults capture this desk, so they
// work with its FUnit, FRun and FLastError.
TClaimDesk::TClaimDesk(TImport AImport, TVisitImport AVisitImport)
    : FImport(std::move(AImport))
    , FVisitImport(std::move(AVisitImport))
{
    if (!FImport)
        FImport = [this](TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokenJyoho& ARecord) {
            return CoreImport(AClaim, ARecord);
        };
    if (!FVisitImport)
        FVisitImport = [this](TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime AFrom, rtl::TDateTime ATo) {
            return CoreVisitImport(AClaim, AFrom, ATo);
        };
}

TClaimDesk::~TClaimDesk() = default;

// The unit is built at the first claim for which the host's database and master information are at
// hand. Until then FUnit is null, and the claim is given a null unit; a later call tries again.
void TClaimDesk::PriceWithUnit(TZLRyoyohiSeikyuKanri& AClaim)
{
    // The month's visits are priced with the host's calculation master; one unit
    // serves every claim of the desk.
    if (!FUnit && gFuncParam != nullptr && gFuncParam->clDatabase != nullptr && gFuncParam->clMasterLoader != nullptr &&
        gFuncParam->clMasterLoader->MasterInfo != nullptr) {
        FQuery = std::make_unique<db::Query>(*gFuncParam->clDatabase);
        // The unit is built on FQuery, so the query is kept as a member and must live as long as
        // the unit does.
        FUnit = std::make_unique<TCarecalcUnit>(*FQuery, *gFuncParam->clMasterLoader->MasterInfo, kSocialResourceNursing);
    }
    AClaim.SetCalcUnit(FUnit.get());
}

bool TClaimDesk::CoreVisitImport(TZLRyoyohiSeikyuKanri& AClaim, rtl::TDateTime AFrom, rtl::TDateTime ATo)
{
    PriceWithUnit(AClaim);
    // Each step saves the claim when called alone; the two together save it once.
    TZLRyoyohiSeikyuKanri::TSavesHeld saves(AClaim);
    // The order matters: visit dates first, then the details, and the one held save only when both
    // have succeeded. A failure skips the steps after it.
    const bool built = AClaim.ImportHoumonDate(AFrom, ATo) && AClaim.ImportMeisai(AFrom, ATo) && saves.Finish();
    // Taken on success as well, so FLastError reflects the latest import and not an earlier
    // failure.
    FLastError = AClaim.ImportError();
    return built;
}

bool TClaimDesk::CoreImport(TZLRyoyohiSeikyuKanri& AClaim, const TZLIryoHokenJyoho& ARecord)
{
    PriceWithUnit(AClaim);
    // The records read ahead serve only claims made inside AddTarget. A reimport gets null here
    // even while FRun still holds the last add's records.
    TClaimStationRecords* const run = FAdding ? FRun.get() : nullptr;
    AClaim.SetStationRecords(run);
    // The claims of an add run price their visits with the unit prices read once for the
    // run, a month's master rows the same for every claim.
    if (FUnit && run != nullptr)
        FUnit->SetPriceMonths(&run->PriceMonths());
    // The record's key supplies the event ID and date that FindRecord later matches on, and its
    // TekiyoKikan the period to claim.
    const bool built = AClaim.ImportSeikyu(ARecord.ZXOpenKey()->ZXEventID()->Number(),
                                           ARecord.ZXOpenKey()->ZXEventDate()->Date(),
                                           ARecord.TekiyoKikan->FrDate()->Date(), ARecord.TekiyoKikan->ToDate()->Date());
    // The unit outlives this claim and also prices later reimports, while the prices belong to the
    // run, which the next LoadAddTargets drops. The result is held in built so that a failed
    // import is unhooked too.
    if (FUnit)
        FUnit->SetPriceMonths(nullptr);
    FLastError = AClaim.ImportError();
    return built;
}

QString TClaimDesk::WorkText(const TZLRyoyohiSeikyuKanri& AClaim)
{
    return AClaim.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral("様のデータ処理を行っています");
}

QString TClaimDesk::MissingRecordText(const TZLRyoyohiSeikyuKanri& AClaim)
{
    const QString month =
        AClaim.TaisyoNentuki->IsNull() ? QString() : zx::formatDateTime(u"gee\".\"mm", AClaim.TaisyoNentuki->Date());
    return QStringLiteral("当該利用者は医療保険情報と関連付いてない為\r\n"
                          "再取込処理を行えません。\r\n"
                          "このまま処理を続行しますか？\r\n"
                          "\r\n"
                          "<対象データ>\r\n") +
           QStringLiteral("  【利用者名】    ") + AClaim.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral("\r\n") +
           QStringLiteral("  【提供年月】    ") + month + QStringLiteral("\r\n") + QStringLiteral("  【保険者番号】  ") +
           AClaim.HokensyaNo->Text() + QStringLiteral("\r\n");
}

// A null result has two meanings: with AReadFailed set the read went wrong, without it no record
// matches or the claim has no service month. Callers must test the flag first.
std::unique_ptr<TZLIryoHokenJyoho> TClaimDesk::FindRecord(const TZLRyoyohiSeikyuKanri& AClaim, bool& AReadFailed) const
{
    AReadFailed = false;
    if (AClaim.TaisyoNentuki->IsNull())
        return nullptr;
    const rtl::TDateTime first = rtl::firstDayOfMonth(AClaim.TaisyoNentuki->Date());
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    TZLRiyosyaIryoHokenInfo records;
    records.ZXOpenKey()->ZXRiyosyaID()->Assign(AClaim.ZXOpenKey()->ZXRiyosyaID());
    if (!records.LoadForMonth(first, last)) {
        AReadFailed = true;
        return nullptr;
    }
    for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
        TZLIryoHokenJyoho* record = records.Jyoho(index);
        // Both the event ID and the date must agree with those held on the claim; a recipient may
        // have several records in the same month.
        if (record->ZXOpenKey()->ZXEventID()->Number() == AClaim.IryoHknEventID->Number() &&
            record->ZXOpenKey()->ZXEventDate()->Date() == AClaim.IryoHknEventDate->Date()) {
            // The record found belongs to the local list and goes with it, so the caller gets a
            // copy. The key is assigned too because CoreImport reads the event ID and date from
            // it.
            auto copy = std::make_unique<TZLIryoHokenJyoho>();
            copy->Assign(record);
            copy->OpenKeyAssign(record->ZXOpenKey());
            return copy;
        }
    }
    return nullptr;
}

// Reads the month's targets and, where GetKangoUnyoID succeeds, the records their claims will
// need. The old run and the left-out names are dropped first, so a failure cannot leave the
// previous month's behind.
bool TClaimDesk::LoadAddTargets(TZLRyoyohiSeikyuKanriView& AList)
{
    FRun.reset();
    FLeftOut.clear();
    const rtl::TDateTime serviceMonth = serviceMonthOf(AList.ZXOpenKey()->ZXMonthDate()->Date());
    AList.CTaisyonentuki->SetDate(serviceMonth);
    if (!AList.LoadTaisyosyaList())
        return false;
    // The targets' records, a statement a table for all of them rather than a few dozen
    // for each.
    TZLRyoyohiSeikyuKanri nursing;
    // Not a failure: the targets are loaded and FRun stays empty, so AddTarget's claims are
    // imported without records read ahead.
    if (!nursing.GetKangoUnyoID())
        return true;
    QStringList recipients;
    for (int index = 0; index < AList.RyoyohiSeikyuKanriTaisyosyaList->Count(); ++index)
        recipients << AList.Taisyosya(index)->ZXOpenKey()->ZXRiyosyaID()->Text();
    auto run = std::make_unique<TClaimStationRecords>();
    if (!run->ReadAhead(nursing.KangoUnyoGroupID(), nursing.KangoUnyoProjectID(), recipients, serviceMonth))
        return false;
    // The month is added in one transaction, which holds the numbering row's lock from the
    // first claim on: the claims draw their numbers together. A run read for the next add
    // starts afresh.
    run->DrawNumbers(TClaimStationRecords::kNumbersARead);
    // Stored only once the read has succeeded; after a failed ReadAhead the desk has no run at
    // all.
    FRun = std::move(run);
    return true;
}

// Makes one claim for each insurance record the recipient has in the service month. The first
// failed import ends it with false; claims imported before that are not taken back here.
bool TClaimDesk::AddTarget(const TZLRyoyohiSeikyuKanriView& AList, const TZLRyoyohiSeikyuKanri& ATarget)
{
    const rtl::TDateTime claimMonth = AList.ZXOpenKey()->ZXMonthDate()->Date();
    const rtl::TDateTime serviceMonth = serviceMonthOf(claimMonth);
    TZLRiyosyaIryoHokenInfo records;
    records.ZXOpenKey()->ZXRiyosyaID()->Assign(ATarget.ZXOpenKey()->ZXRiyosyaID());
    if (!records.LoadForMonth(serviceMonth, rtl::lastDayOfMonth(serviceMonth)))
        return false;
    if (records.RiyosyaIryoHokenList->Count() == 0) {
        // Nothing to claim under; the run says so once it is over.
        const QString name = ATarget.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        // Names are listed once, so two recipients of the same name share one entry.
        if (!FLeftOut.contains(name))
            FLeftOut << name;
        return true;
    }
    // The claims of the targets take the records read ahead for them.
    struct Adding {
        // The destructor lowers the flag on every way out, including the early return from a
        // failed import. Left raised, it would make later reimports use the run's records.
        bool& flag;
        explicit Adding(bool& AFlag) : flag(AFlag) { flag = true; }
        ~Adding() { flag = false; }
    } adding(FAdding);
    // A recipient with two insurance records in the month gets two claims.
    for (int r = 0; r < records.RiyosyaIryoHokenList->Count(); ++r) {
        TZLRyoyohiSeikyuKanri claim;
        claim.Assign(&ATarget);
        claim.OpenKeyAssign(ATarget.ZXOpenKey());
        // Set after the key is copied, since the copy would overwrite it. The claim is filed under
        // the claim month and covers the one before: a claim of May 2024 has TaisyoNentuki April
        // 2024.
        claim.ZXOpenKey()->ZXMonthDate()->SetDate(claimMonth);
        claim.TaisyoNentuki->SetDate(serviceMonth);
        if (!FImport(claim, *records.Jyoho(r)))
            return false;
    }
    return true;
}

// Keeps the first row of each recipient, in list order. AddTarget already goes through all the
// insurance records of a recipient, so a second row would add the same claims again. The pointers
// belong to AList and are valid only while its rows are.
std::vector<TZLRyoyohiSeikyuKanri*> TClaimDesk::DistinctTargets(const TZLRyoyohiSeikyuKanriView& AList)
{
    std::vector<TZLRyoyohiSeikyuKanri*> targets;
    QStringList recipients;
    for (int index = 0; index < AList.RyoyohiSeikyuKanriTaisyosyaList->Count(); ++index) {
        TZLRyoyohiSeikyuKanri* target = AList.Taisyosya(index);
        const QString recipient = target->ZXOpenKey()->ZXRiyosyaID()->Text();
        if (recipients.contains(recipient))
            continue;
        recipients << recipient;
        targets.push_back(target);
    }
    return targets;
}

QString TClaimDesk::LeftOutText(const QStringList& ANames)
{
    QString text = QStringLiteral("次の利用者は提供年月の医療保険情報が登録されていない為、\r\n"
                                  "療養費請求管理を追加していません。\r\n");
    for (const QString& name : ANames)
        text += QStringLiteral("\r\n  ") + name + QStringLiteral("様");
    return text;
}

// Runs the work with its inserts collected and written together at the end. Without a database,
// outside a transaction, or when a WriteBehind is already active on it, the work simply runs as it
// is, and an outer holder keeps charge of the writing.
bool TClaimDesk::WithInsertsHeld(const std::function<bool()>& AWork)
{
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    if (database == nullptr || !database->inTransaction() || db::WriteBehind::of(*database) != nullptr)
        return AWork();
    db::WriteBehind held(*database);
    // Failed work returns before write() is called.
    if (!AWork())
        return false;
    try {
        // Held rows reach the database only here, after the work has reported success, so an
        // insert error surfaces at this point and must still turn the result into false.
        held.write();
    } catch (const db::DatabaseError& error) {
        ZXR().MError(QStringLiteral("データベースエラーです。\n") + error.message());
        return false;
    }
    return true;
}

// Targets are loaded before the inserts are held, and the first target that fails stops the month.
// Recipients without an insurance record do not stop it; their names gather in FLeftOut.
bool TClaimDesk::AddMonth(TZLRyoyohiSeikyuKanriView& AList, const TLabel& ALabel)
{
    if (!LoadAddTargets(AList))
        return false;
    return WithInsertsHeld([&] {
        for (const TZLRyoyohiSeikyuKanri* target : DistinctTargets(AList)) {
            if (ALabel)
                ALabel(WorkText(*target));
            if (!AddTarget(AList, *target))
                return false;
        }
        return true;
    });
}

RowResult TClaimDesk::Reimport(TZLRyoyohiSeikyuKanri& AListed, const TAsk& AAsk)
{
    return onOwnCopy(AListed, [&](TZLRyoyohiSeikyuKanri& AClaim) { return ReimportOwn(AClaim, AAsk); });
}

RowResult TClaimDesk::ReimportOwn(TZLRyoyohiSeikyuKanri& AClaim, const TAsk& AAsk)
{
    bool failed = false;
    const std::unique_ptr<TZLIryoHokenJyoho> record = FindRecord(AClaim, failed);
    if (failed)
        return RowResult::Stop;
    // With no matching record the user decides: yes passes over this claim and lets the caller go
    // on, no stops. Without a question to ask, it stops.
    if (!record)
        return AAsk && AAsk(MissingRecordText(AClaim)) ? RowResult::Passed : RowResult::Stop;
    return FImport(AClaim, *record) ? RowResult::Done : RowResult::Stop;
}

RowResult TClaimDesk::ReimportVisits(TZLRyoyohiSeikyuKanri& AListed)
{
    return onOwnCopy(AListed, [this](TZLRyoyohiSeikyuKanri& AClaim) { return ReimportVisitsOwn(AClaim); });
}

// Rebuilds only the visits, leaving the claim's insurance data alone. Unlike ReimportOwn it passes
// over a claim without a matching record and asks nothing.
RowResult TClaimDesk::ReimportVisitsOwn(TZLRyoyohiSeikyuKanri& AClaim)
{
    bool failed = false;
    const std::unique_ptr<TZLIryoHokenJyoho> record = FindRecord(AClaim, failed);
    if (failed)
        return RowResult::Stop;
    if (!record)
        return RowResult::Passed;
    // The record's part of the service month.
    const rtl::TDateTime first = rtl::firstDayOfMonth(AClaim.TaisyoNentuki->Date());
    // FindRecord returns a record only for a claim with a service month, so TaisyoNentuki holds a
    // date by now.
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    const TZXDate& from = *record->TekiyoKikan->FrDate();
    const TZXDate& to = *record->TekiyoKikan->ToDate();
    // An open end of the record's period falls back to the month's own. A record from 10 April
    // 2024 with no end gives 10 to 30 April; one from 1 January to 20 April gives 1 to 20 April.
    const rtl::TDateTime start = from.IsNull() ? first : std::max(first, from.Date());
    const rtl::TDateTime end = to.IsNull() ? last : std::min(last, to.Date());
    return FVisitImport(AClaim, start, end) ? RowResult::Done : RowResult::Stop;
}

RowResult TClaimDesk::Delete(TZLRyoyohiSeikyuKanri& AListed)
{
    return onOwnCopy(AListed, [](TZLRyoyohiSeikyuKanri& AClaim) { return DeleteOwn(AClaim); });
}

RowResult TClaimDesk::DeleteOwn(TZLRyoyohiSeikyuKanri& AClaim)
{
    // A claim that has itself been reclaimed is passed over: its SaiSeikyuSaki fields point to the
    // later claim, which needs this one as its source.
    if (!AClaim.SaiSeikyuSaki_SeikyuNo->IsNull())
        return RowResult::Passed;
    if (!AClaim.DeleteRecord())
        return RowResult::Stop;
    // Kind and keys are read from the object in memory, after its row has gone; restoreSource
    // relies on them to find the source.
    const int kind = AClaim.SeikyuKbn->Number();
    if (kind != 2 && kind != 3)
        return RowResult::Done;
    // A source that cannot be found counts as Stop here, just like a failed save.
    return restoreSource(AClaim) == SourceResult::Restored ? RowResult::Done : RowResult::Stop;
}

// Makes a new claim in the list's month from an earlier one, then links the source to it. The new
// claim is saved first because the link needs its number; the source is saved last.
RowResult TClaimDesk::Reclaim(TZLRyoyohiSeikyuKanriView& AList, TZLRyoyohiSeikyuKanri& ASource, bool AReimport,
                              const TAsk& AAsk)
{
    // Read anew so that the copy and the later save start from the stored row, not from what the
    // list held.
    if (!ASource.LoadFromDB())
        return RowResult::Stop;
    // The new claim is created in the list and owned by it, hence the reference.
    auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(AList.RyoyohiSeikyuKanriList->ZXAdd());
    claim.Assign(&ASource);
    claim.OpenKeyAssign(ASource.ZXOpenKey());
    claim.ZXOpenKey()->ZXMonthDate()->Assign(AList.ZXOpenKey()->ZXMonthDate());
    // The number copied over belongs to the source's row. Cleared, it leaves the new claim to get
    // its own, which the link below then takes.
    claim.SeikyuNo->Clear();
    // Result 1 on the source means a deferred claim and leads to kind 2; any other result leads to
    // kind 3. The choice is kept in a variable because it is needed again after the save.
    const bool deferred = ASource.SeikyuKekka->Number() == 1;
    if (deferred) {
        claim.SeikyuKbn->SetNumber(2);
        // A deferred claim was billed to the recipient or not; the late claim does the
        // reverse.
        claim.RiyosyaSeikyuUmu->SetText(ASource.RiyosyaSeikyuUmu->Text() == QLatin1String("2") ? QStringLiteral("1")
                                                                                                 : QStringLiteral("2"));
    } else {
        claim.SeikyuKbn->SetNumber(3);
    }
    // Result and link came over with Assign but describe the source's history; the new claim
    // starts with neither.
    claim.SeikyuKekka->Clear();
    claim.SaiSeikyuSaki_SeikyuNentuki->Clear();
    claim.SaiSeikyuSaki_JigyosyoID->Clear();
    claim.SaiSeikyuSaki_SeikyuNo->Clear();

    if (AReimport) {
        bool failed = false;
        const std::unique_ptr<TZLIryoHokenJyoho> record = FindRecord(claim, failed);
        if (failed)
            return RowResult::Stop;
        // The same choice as in ReimportOwn, but both answers return before the new claim is saved
        // or the source linked.
        if (!record)
            return AAsk && AAsk(MissingRecordText(claim)) ? RowResult::Passed : RowResult::Stop;
        if (!FImport(claim, *record))
            return RowResult::Stop;
    } else if (!claim.SaveToDB()) {
        return RowResult::Stop;
    }
    // A deferred source keeps result 1, any other gets 2. restoreSource relies on this difference
    // when the new claim is deleted.
    if (!deferred)
        ASource.SeikyuKekka->SetNumber(2);
    // Month, office and number together are what LoadBySaiSeikyuSaki searches by, so all three
    // must be written from the saved claim.
    ASource.SaiSeikyuSaki_SeikyuNentuki->Assign(claim.ZXOpenKey()->ZXMonthDate());
    ASource.SaiSeikyuSaki_JigyosyoID->Assign(claim.JigyosyoID);
    ASource.SaiSeikyuSaki_SeikyuNo->Assign(claim.SeikyuNo);
    return ASource.SaveToDB() ? RowResult::Done : RowResult::Stop;
}

} // namespace nursingclaims
