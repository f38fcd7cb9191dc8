#include "modules/nursing/plans/ZLIkkatuSyori.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

#include "modules/nursing/plans/DocumentStatements.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/WriteBehind.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

const QString kCreate = QStringLiteral("1");
const QString kChange = QStringLiteral("2");
const QString kDelete = QStringLiteral("3");

QString kindName(const QString& AKind)
{
    if (AKind == QLatin1String("1"))
        return QStringLiteral("介護");
    if (AKind == QLatin1String("2"))
        return QStringLiteral("医療");
    if (AKind == QLatin1String("3"))
        return QStringLiteral("医療(精神)");
    return QStringLiteral("（指定なし）");
}

int monthKey(rtl::TDateTime AMonth)
{
    return rtl::toMonthKey(AMonth);
}

} // namespace

// The qualifications of the staff members a run has read, by staff code: the run writes
// no staff master row, so each member's row is read once a run.
class TZLStaffQualifications {
public:
    // The staff member's qualification into an empty qualification of a set author; false
    // when the read failed.
    bool Fill(const TZXSyokuinID& AAuthor, TZXNumber& AQualification)
    {
        if (AAuthor.IsNull() || !AQualification.IsNull())
            return true;
        const int code = AAuthor.Number();
        auto known = FRead.find(code);
        if (known == FRead.end()) {
            TZXNumber staff;
            staff.SetNumber(code);
            // A member without a row leaves the qualification empty.
            auto qualification = std::make_unique<TZXNumber>();
            if (!movements::selectRow(QStringLiteral("BASIC.職員マスタ"), {{QStringLiteral("職員ＣＤ"), &staff}},
                                      {{QStringLiteral("資格ID"), qualification.get()}}))
                return false;
            known = FRead.emplace(code, std::move(qualification)).first;
        }
        AQualification.Assign(known->second.get());
        return true;
    }

private:
    std::map<int, std::unique_ptr<TZXNumber>> FRead;
};

// What copies of new plans read of many recipients at once, for the run: each recipient's
// plans up to the month before the desk's (every history of its latest month with its
// problems) and its certification number of the desk's month. A recipient's plans serve
// its first copy only (the copy changes them); the certification numbers serve the run.
class TZLCopySources {
public:
    // Whether the recipient's plans were read and not taken yet.
    bool Knows(const QString& ARecipient) const
    {
        return FPlans.count(ARecipient) != 0 && FTaken.count(ARecipient) == 0;
    }

    // Reads for the rows' recipients (of the first one's group and project) in the desk's
    // month; false when a read failed, nothing read then.
    bool Read(const std::vector<const TZLKangoMonitor*>& ARows, const TZXOpenKey& ADesk)
    {
        const rtl::TDateTime month = rtl::firstDayOfMonth(ADesk.ZXMonthDate()->Date());
        auto list = std::make_unique<TZLKangoKeikakusyoListView>();
        pRowDocumentKey(*list->ZXOpenKey(), *ARows.front(), ADesk);
        list->ZXOpenKey()->ZXMonthDate()->Clear();
        list->CTaisyoTukiRange->ToDate()->SetDate(rtl::incMonth(month, -1));
        list->WholeRows = true;
        QStringList recipients;
        for (const TZLKangoMonitor* row : ARows)
            recipients << row->ZXOpenKey()->ZXRiyosyaID()->Text();
        list->SetRecipients(recipients);
        if (!list->LoadFromDB())
            return false;
        // Each recipient's plans as its own list would give them, and the problems of those of
        // its latest month.
        std::map<QString, std::vector<TZLKangoKeikakusyo*>> plans;
        std::vector<TZLKangoKeikakusyo*> latest;
        for (int index = 0; index < list->KangoKeikakusyoList->Count(); ++index) {
            TZLKangoKeikakusyo* plan = list->Keikakusyo(index);
            std::vector<TZLKangoKeikakusyo*>& own = plans[plan->ZXOpenKey()->ZXRiyosyaID()->Text()];
            const auto monthOf = [](const TZLKangoKeikakusyo& APlan) {
                const TZXDate& date = *APlan.ZXOpenKey()->ZXMonthDate();
                return date.IsNull() ? rtl::TDateTime(0) : date.Date();
            };
            if (own.empty() || monthOf(*own.front()) == monthOf(*plan))
                latest.push_back(plan);
            own.push_back(plan);
        }
        std::map<QString, int> ninteiNos;
        if (!pLoadProblemsOf(latest) || !nursingplans::loadNinteiNos(month, recipients, ninteiNos))
            return false;
        for (const QString& recipient : recipients) {
            FPlans[recipient] = plans[recipient];
            FTaken.erase(recipient);
            FNinteiNos[{recipient, month}] = ninteiNos.count(recipient) != 0 ? ninteiNos.at(recipient) : 0;
        }
        FLists.push_back(std::move(list));
        return true;
    }

    // The recipient's plans read, newest first, once; false where they were not read (or
    // were taken already).
    bool TakePlans(const QString& ARecipient, std::vector<TZLKangoKeikakusyo*>& APlans)
    {
        if (!Knows(ARecipient))
            return false;
        APlans = FPlans.at(ARecipient);
        FTaken.insert(ARecipient);
        return true;
    }

    // The recipient's certification number of the month (0: none) where it was read.
    std::optional<int> NinteiNo(const QString& ARecipient, rtl::TDateTime AMonth) const
    {
        const auto read = FNinteiNos.find({ARecipient, AMonth});
        return read == FNinteiNos.end() ? std::nullopt : std::optional<int>(read->second);
    }

    void Forget()
    {
        FPlans.clear();
        FTaken.clear();
        FNinteiNos.clear();
        FLists.clear();
    }

private:
    std::vector<std::unique_ptr<TZLKangoKeikakusyoListView>> FLists;
    std::map<QString, std::vector<TZLKangoKeikakusyo*>> FPlans;
    std::set<QString> FTaken;
    std::map<std::pair<QString, rtl::TDateTime>, int> FNinteiNos;
};

namespace {

bool takesQualifications(const TZLKangoKeikakusyo& APlan)
{
    const int version = APlan.YosikiNo();
    return (version >= 5 && APlan.SyosikiKbn->Text() == QLatin1String("1")) || version >= 7;
}

// What a run reads for many recipients at once, for the work of one; each part unset where
// the work reads for itself.
struct RunReads {
    // The next history number of the new plan (of its key's recipient); 0 on a failure.
    std::function<int(TZLKangoKeikakusyo& APlan)> PlanNumber;
    // The recipient's plans up to the month before the desk's, newest first, each its row
    // whole, those of the latest month with their problems: false when the read failed,
    // AFound false where the recipient's were not read ahead.
    std::function<bool(const TZLKangoMonitor& ARow, std::vector<TZLKangoKeikakusyo*>& APlans, bool& AFound)> Plans;
    // The plan's certification number of its month (pSetKeikakuNinteiNo); false when the read
    // failed.
    std::function<bool(TZLKangoKeikakusyo& APlan)> NinteiNo;
};

void setAuthorWhenEmpty(TZXSyokuinID& AAuthor, int AStaffCD)
{
    if (AAuthor.IsNull())
        AAuthor.SetNumber(AStaffCD);
}

class PlanRun {
public:
    // AReads: what the run reads for the work (the history numbers of the new plans drawn
    // instead of by the plans' own numbering).
    PlanRun(const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv, const TZLKangoMonitor& ARow,
            TZLStaffQualifications& AQualifications, const RunReads& AReads)
        : FParams(AParams), FEnv(AEnv), FRow(ARow), FQualifications(AQualifications), FReads(AReads),
          FMonth(rtl::firstDayOfMonth(AEnv.ScreenKey->ZXMonthDate()->Date()))
    {
    }

    TZLIkkatuOutcome Create();
    TZLIkkatuOutcome Change();
    TZLIkkatuOutcome Delete();

private:
    // The copy made of one source plan; Cancelled, Passed (skip the recipient) or Done.
    TZLIkkatuOutcome Prepare(TZLKangoKeikakusyo& APlan);
    bool LoadRowPlan(TZLKangoKeikakusyo& APlan);

    const TZLParamSet& FParams;
    const TZLIkkatuEnv& FEnv;
    const TZLKangoMonitor& FRow;
    TZLStaffQualifications& FQualifications;
    const RunReads& FReads;
    const rtl::TDateTime FMonth;
};

TZLIkkatuOutcome PlanRun::Create()
{
    TZLKangoKeikakusyoListView list;
    pRowDocumentKey(*list.ZXOpenKey(), FRow, *FEnv.ScreenKey);
    list.ZXOpenKey()->ZXMonthDate()->Clear();
    list.CTaisyoTukiRange->ToDate()->SetDate(rtl::incMonth(FMonth, -1));
    const bool everyHistory = FParams.CopyKbn->Text() == QLatin1String("1");
    std::vector<TZLKangoKeikakusyo*> entries;
    TZLKangoKeikakusyo latest;
    bool readAhead = false;
    if (everyHistory && FReads.Plans && !FReads.Plans(FRow, entries, readAhead))
        return TZLIkkatuOutcome::Failed;
    if (readAhead) {
        // The recipient's plans as the list gives them, read with those of others.
    } else if (everyHistory) {
        list.WholeRows = true;
        if (!list.LoadFromDB())
            return TZLIkkatuOutcome::Failed;
        for (int index = 0; index < list.KangoKeikakusyoList->Count(); ++index)
            entries.push_back(list.Keikakusyo(index));
    } else {
        pRowDocumentKey(*latest.ZXOpenKey(), FRow, *FEnv.ScreenKey);
        const bool rowHasPlan = !FRow.KeikakuSakuseiRirekiNO->IsNull();
        const int limit = rowHasPlan ? FRow.KeikakuSakuseiRirekiNO->Number() : 0;
        if (!fLoadLatestKeikakusyo(latest, monthKey(rowHasPlan ? FMonth : rtl::incMonth(FMonth, -1)), limit))
            return TZLIkkatuOutcome::Failed;
        entries.push_back(&latest);
    }
    if (entries.empty())
        return TZLIkkatuOutcome::Passed;
    const TZXDate& noted = *entries.front()->ZXOpenKey()->ZXMonthDate();
    const rtl::TDateTime notedMonth = noted.IsNull() ? 0 : noted.Date();
    TZLIkkatuOutcome outcome = TZLIkkatuOutcome::Done;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        TZLKangoKeikakusyo& plan = **entry;
        const TZXDate& month = *plan.ZXOpenKey()->ZXMonthDate();
        if ((month.IsNull() ? 0 : month.Date()) != notedMonth)
            continue;
        // The copy takes none of the report's visit days (see Prepare): the list's whole
        // row and the problems are the plan as its load gives it.
        if (everyHistory && !readAhead && !plan.LoadProblems()) {
            outcome = TZLIkkatuOutcome::Failed;
            continue;
        }
        const TZLIkkatuOutcome prepared = Prepare(plan);
        if (prepared == TZLIkkatuOutcome::Failed) {
            outcome = prepared;
            continue;
        }
        if (prepared != TZLIkkatuOutcome::Done)
            return prepared;
        TZXAutoNumber& number = *plan.ZXOpenKey()->ZXRirekiNO();
        if (FReads.PlanNumber) {
            number.OnGetNewNumber = [this, &plan] {
                const int drawn = FReads.PlanNumber(plan);
                return drawn > 0 ? drawn : -1;
            };
        }
        const bool saved = plan.SaveToDB();
        // The plan may outlive this work (read ahead by the run): it draws no more through it.
        if (FReads.PlanNumber)
            number.OnGetNewNumber = {};
        if (!saved)
            outcome = TZLIkkatuOutcome::Failed;
    }
    return outcome;
}

TZLIkkatuOutcome PlanRun::Prepare(TZLKangoKeikakusyo& APlan)
{
    TZXOpenKey& key = *APlan.ZXOpenKey();
    key.ZXRirekiNO()->Clear();
    key.ZXMonthDate()->SetDate(FMonth);
    if (FEnv.SystemKind) {
        key.ZXUnyoGroupID()->Assign(FEnv.ScreenKey->ZXUnyoGroupID());
        key.ZXUnyoProjectID()->Assign(FEnv.ScreenKey->ZXUnyoProjectID());
        APlan.UnyoGroupID->Assign(FEnv.ScreenKey->ZXUnyoGroupID());
        APlan.UnyoProjectID->Assign(FEnv.ScreenKey->ZXUnyoProjectID());
        if (FParams.SyosikiCopyKbn->Text() == QLatin1String("2")) {
            QString kind;
            if (!fGetSyosikiKbn(APlan, kind))
                return TZLIkkatuOutcome::Failed;
            if (kind != APlan.SyosikiKbn->Text()) {
                const TZLKindAnswer answer =
                    FEnv.AskKind ? FEnv.AskKind(fSyosikiKbnQuestion(FRow.PersonName->GetFullName(0),
                                                                    APlan.SyosikiKbn->Text(), kind))
                                 : TZLKindAnswer::Yes;
                if (answer == TZLKindAnswer::Cancel)
                    return TZLIkkatuOutcome::Cancelled;
                if (answer == TZLKindAnswer::No)
                    return TZLIkkatuOutcome::Passed;
            }
            APlan.SyosikiKbn->SetText(kind);
        }
    } else if (APlan.SyosikiKbn->Text().isEmpty()) {
        APlan.SyosikiKbn->SetText(QStringLiteral("1"));
    }
    setAuthorWhenEmpty(*APlan.SakuseisyaCD, FEnv.StaffCD);
    APlan.YosikiKbn->Assign(FParams.YosikiKbn);
    if (!(FReads.NinteiNo ? FReads.NinteiNo(APlan) : pSetKeikakuNinteiNo(APlan)))
        return TZLIkkatuOutcome::Failed;
    const bool qualifications = takesQualifications(APlan);
    if (qualifications && (!FQualifications.Fill(*APlan.SakuseisyaCD, *APlan.SakuseisyaSikakuID) ||
                           !FQualifications.Fill(*APlan.SakuseisyaCD2, *APlan.SakuseisyaSikakuID2)))
        return TZLIkkatuOutcome::Failed;
    TZLKangoHokokusyo& report = *APlan.ZLKangoHokokusyo;
    if (FParams.IsCopyHokokusyo->Value()) {
        report.HoumonDateList->Clear();
        report.GafHanteiAtai->Clear();
        report.GafHanteiDate->Clear();
        if (qualifications && (!FQualifications.Fill(*report.SakuseisyaCD, *report.SakuseisyaSikakuID) ||
                               !FQualifications.Fill(*report.SakuseisyaCD2, *report.SakuseisyaSikakuID2)))
            return TZLIkkatuOutcome::Failed;
    } else {
        report.Clear();
    }
    return TZLIkkatuOutcome::Done;
}

bool PlanRun::LoadRowPlan(TZLKangoKeikakusyo& APlan)
{
    pRowDocumentKey(*APlan.ZXOpenKey(), FRow, *FEnv.ScreenKey);
    APlan.ZXOpenKey()->ZXRirekiNO()->SetNumber(FRow.KeikakuSakuseiRirekiNO->Number());
    return APlan.LoadFromDB();
}

TZLIkkatuOutcome PlanRun::Change()
{
    if (FRow.KeikakuSakuseiRirekiNO->IsNull())
        return TZLIkkatuOutcome::Passed;
    TZLKangoKeikakusyo plan;
    if (!LoadRowPlan(plan))
        return TZLIkkatuOutcome::Failed;
    const QString kind = FParams.TorikomiSyurui->Text();
    TZXOpenKey& key = *plan.ZXOpenKey();
    key.ZXMonthDate()->SetDate(FMonth);
    TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
    const auto ninteiNo = [&] { return !FParams.IsNinteiTorikomi->Value() || pSetKeikakuNinteiNo(plan); };
    if (kind == QLatin1String("1")) {
        if (FParams.IsSakuseiDate->Value())
            plan.SakuseiDate->Assign(FParams.SakuseiDate);
        if (FParams.IsSakuseisya->Value())
            plan.SakuseisyaCD->Assign(FParams.Sakuseisya);
        if (FParams.IsSyosikiKbn->Value())
            plan.SyosikiKbn->Assign(FParams.SyosikiKbn);
        if (FParams.IsMondaiDate->Value())
            for (int index = 0; index < plan.MondaitenList->Count(); ++index)
                plan.Mondaiten(index)->Hiduke->Assign(FParams.MondaiDate);
        if (FParams.IsDoui->Value()) {
            plan.DouiUmu->Assign(FParams.DouiUmu);
            plan.DouiDate->Assign(FParams.DouiDate);
        }
        if (!ninteiNo())
            return TZLIkkatuOutcome::Failed;
        if (FParams.IsYosikiKbn->Value())
            plan.YosikiKbn->Assign(FParams.YosikiKbn);
    } else if (kind == QLatin1String("2")) {
        key.ZXKikanID()->Assign(FEnv.ScreenKey->ZXKikanID());
        if (FParams.IsSakuseiDate->Value())
            report.SakuseiDate->Assign(FParams.SakuseiDate);
        if (FParams.IsSakuseisya->Value())
            report.SakuseisyaCD->Assign(FParams.Sakuseisya);
        if (FParams.IsHokokusyoUmu->Value())
            report.HokokusyoUmu->SetValue(FParams.HokokusyoUmu->Text() == QLatin1String("2"));
        if (!ninteiNo())
            return TZLIkkatuOutcome::Failed;
        if (FParams.IsGekkanTorikomi->Value() && FEnv.ImportActuals) {
            const TZXDateRange& period = *FParams.JissekiDateRange;
            if (!FEnv.ImportActuals(report, FParams.JissekiGetKbn->Text(), period.FrDate()->Date(),
                                    period.ToDate()->Date()))
                return TZLIkkatuOutcome::Failed;
        }
    } else if (kind == QLatin1String("4")) {
        if (FParams.IsSakuseiDate->Value())
            plan.HyokaSakuseiDate->Assign(FParams.SakuseiDate);
        if (FParams.IsSakuseisya->Value())
            plan.HyokaSakuseisyaCD->Assign(FParams.Sakuseisya);
        if (!ninteiNo())
            return TZLIkkatuOutcome::Failed;
    } else {
        return TZLIkkatuOutcome::Passed;
    }
    return plan.SaveToDB() ? TZLIkkatuOutcome::Done : TZLIkkatuOutcome::Failed;
}

TZLIkkatuOutcome PlanRun::Delete()
{
    if (FRow.KeikakuSakuseiRirekiNO->IsNull())
        return TZLIkkatuOutcome::Passed;
    TZLKangoKeikakusyo plan;
    pRowDocumentKey(*plan.ZXOpenKey(), FRow, *FEnv.ScreenKey);
    plan.ZXOpenKey()->ZXRirekiNO()->SetNumber(FRow.KeikakuSakuseiRirekiNO->Number());
    return plan.DeleteRecord() ? TZLIkkatuOutcome::Done : TZLIkkatuOutcome::Failed;
}

TZLIkkatuOutcome letterRun(const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv, const TZLKangoMonitor& ARow)
{
    const QString syori = AParams.SyoriKbn->Text();
    const rtl::TDateTime month = rtl::firstDayOfMonth(AEnv.ScreenKey->ZXMonthDate()->Date());
    const bool rowHasLetter = !ARow.JyohoTeikyoSakuseiRirekiNO->IsNull();
    TZLKangoJyohoteikyo letter;
    TZXOpenKey& key = *letter.ZXOpenKey();
    pRowDocumentKey(key, ARow, *AEnv.ScreenKey);
    if (syori == kCreate) {
        if (!fLoadLatestJyohoteikyo(letter, monthKey(month), rowHasLetter ? ARow.JyohoTeikyoSakuseiRirekiNO->Number() : 0))
            return TZLIkkatuOutcome::Failed;
        key.ZXRirekiNO()->Clear();
        key.ZXMonthDate()->SetDate(month);
        if (!pSetJyohoteikyoNinteiNo(letter))
            return TZLIkkatuOutcome::Failed;
        setAuthorWhenEmpty(*letter.SakuseisyaCD, AEnv.StaffCD);
        letter.SyosikiKbn->Assign(AParams.YosikiKbn);
        letter.UnyoGroupID->Assign(ARow.ZXOpenKey()->ZXUnyoGroupID());
        letter.UnyoProjectID->Assign(ARow.ZXOpenKey()->ZXUnyoProjectID());
        return letter.SaveToDB() ? TZLIkkatuOutcome::Done : TZLIkkatuOutcome::Failed;
    }
    if (!rowHasLetter)
        return TZLIkkatuOutcome::Passed;
    key.ZXRirekiNO()->SetNumber(ARow.JyohoTeikyoSakuseiRirekiNO->Number());
    if (syori == kDelete)
        return letter.DeleteRecord() ? TZLIkkatuOutcome::Done : TZLIkkatuOutcome::Failed;
    if (syori != kChange)
        return TZLIkkatuOutcome::Passed;
    if (!letter.LoadFromDB())
        return TZLIkkatuOutcome::Failed;
    key.ZXMonthDate()->SetDate(month);
    if (AParams.IsSakuseiDate->Value())
        letter.SakuseiDate->Assign(AParams.SakuseiDate);
    if (AParams.IsSakuseisya->Value())
        letter.SakuseisyaCD->Assign(AParams.Sakuseisya);
    if (AParams.IsNinteiTorikomi->Value() && !pSetJyohoteikyoNinteiNo(letter))
        return TZLIkkatuOutcome::Failed;
    return letter.SaveToDB() ? TZLIkkatuOutcome::Done : TZLIkkatuOutcome::Failed;
}

} // namespace

void pSetIkkatuJissekiRange(TZXDateRange& APeriod, rtl::TDateTime AMonth, const TZXDate* ASakuseiDate)
{
    const rtl::TDateTime first = rtl::firstDayOfMonth(AMonth);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    APeriod.FrDate()->SetDate(first);
    APeriod.ToDate()->SetDate(last);
    if (ASakuseiDate == nullptr || ASakuseiDate->IsNull())
        return;
    const rtl::TDateTime date = ASakuseiDate->Date();
    if (rtl::firstDayOfMonth(date) != first || int(date) == int(last))
        return;
    APeriod.FrDate()->SetDate(rtl::incMonth(date, -1) + 1);
    APeriod.ToDate()->SetDate(date);
}

QString fSyosikiKbnQuestion(const QString& AName, const QString& APrevious, const QString& ANew)
{
    return QStringList{AName + QStringLiteral(" 様の \"書式区分\" が前回と異なります。"),
                       QStringLiteral("処理方法を選択して下さい。"),
                       QString(),
                       QStringLiteral("前回：") + kindName(APrevious),
                       QStringLiteral("今回：") + kindName(ANew),
                       QString(),
                       QStringLiteral("<処理方法>"),
                       QStringLiteral("  【はい】・・・・当該利用者の書式区分を変更して複写を行います"),
                       QStringLiteral("  【いいえ】・・・当該利用者の複写は行わず次へ処理を進めます"),
                       QStringLiteral("  【キャンセル】・すべての複写処理をキャンセルします")}
        .join(QStringLiteral("\r\n"));
}

namespace {

TZLIkkatuOutcome recipientWork(const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv, const TZLKangoMonitor& ARow,
                               TZLStaffQualifications& AQualifications, const RunReads& AReads = {})
{
    if (AEnv.ScreenKey == nullptr || AEnv.ScreenKey->ZXMonthDate()->IsNull())
        return TZLIkkatuOutcome::Passed;
    if (AParams.TorikomiSyurui->Text() == QLatin1String("3"))
        return letterRun(AParams, AEnv, ARow);
    PlanRun run(AParams, AEnv, ARow, AQualifications, AReads);
    const QString syori = AParams.SyoriKbn->Text();
    if (syori == kCreate)
        return run.Create();
    if (syori == kChange)
        return run.Change();
    if (syori == kDelete)
        return run.Delete();
    return TZLIkkatuOutcome::Passed;
}

} // namespace

TZLIkkatuOutcome pIkkatuSyori(const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv, const TZLKangoMonitor& ARow)
{
    TZLStaffQualifications qualifications;
    return recipientWork(AParams, AEnv, ARow, qualifications);
}

QString fIkkatuProgressTitle(const QString& ATorikomiSyurui, const QString& ASyoriKbn)
{
    static const char16_t* const kinds[] = {u"計画書／報告書", u"計画書", u"報告書", u"情報提供書", u"計画書【評価】"};
    static const char16_t* const works[] = {u"（作成）", u"（変更）", u"（削除）"};
    bool kindOk = false;
    bool workOk = false;
    const int kind = ATorikomiSyurui.toInt(&kindOk);
    const int work = ASyoriKbn.toInt(&workOk);
    QString title;
    if (kindOk && kind >= 0 && kind <= 4)
        title = QString::fromUtf16(kinds[kind]);
    if (workOk && work >= 1 && work <= 3)
        title += QString::fromUtf16(works[work - 1]);
    return title;
}

namespace {

// Takes the run's transaction back; a connection already gone committed nothing either.
void rollbackQuietly(db::Database& ADatabase)
{
    try {
        ADatabase.rollback();
    } catch (...) {
    }
}

} // namespace

namespace {

// The recipients whose next plan numbers one read gives, and the most recipients one
// savepoint spans.
constexpr std::size_t kReadAhead = 100;
// The recipients of a savepoint whose held rows are written together: a statement of many
// of the plan table's wide rows costs the server more to plan than the round trips it
// spares, beyond a few dozen rows.
constexpr std::size_t kWrittenTogether = 20;
const QString kPlanNumbers = QStringLiteral("KANGO.訪問看護計画書");

} // namespace

TZLIkkatuRun::TZLIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv)
    : TZLIkkatuRun(ADatabase, AParams, AEnv, {})
{
}

TZLIkkatuRun::TZLIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv,
                           std::vector<const TZLKangoMonitor*> AComing)
    : FDatabase(ADatabase), FParams(AParams), FEnv(AEnv), FQualifications(std::make_unique<TZLStaffQualifications>()),
      FComing(std::move(AComing)),
      FPlanNumbers(std::make_unique<TZXDrawnNumbers>(kPlanNumbers, QStringLiteral("履歴ＮＯ"), QStringLiteral("ＩＤ番号"))),
      FSources(std::make_unique<TZLCopySources>()),
      // New plans, copied without asking the user anything on the way: what a recipient
      // did can be done again alike.
      FRedoable(!FComing.empty() && AParams.SyoriKbn->Text() == kCreate &&
                AParams.TorikomiSyurui->Text() != QLatin1String("3") &&
                !(AEnv.SystemKind && AParams.SyosikiCopyKbn->Text() == QLatin1String("2")))
{
    FDatabase.startTransaction();
    try {
        FHeld = std::make_unique<db::WriteBehind>(FDatabase);
    } catch (const db::DatabaseError&) {
        // A database whose inserts another one holds back already: the rows go at once.
    }
}

bool TZLIkkatuRun::WriteHeld()
{
    if (FHeld == nullptr)
        return true;
    try {
        FHeld->write();
        return true;
    } catch (const db::DatabaseError& error) {
        nursingplans::showDatabaseError(error);
        return false;
    }
}

int TZLIkkatuRun::DrawPlanNumber(TZLKangoKeikakusyo& APlan)
{
    const TZXSystemConnection connection = nursingplans::connection();
    const QString recipient = APlan.ZXOpenKey()->ZXRiyosyaID()->Text();
    if (!FPlanNumbers->Knows(recipient) && FCurrent < FComing.size()) {
        // The recipients from this one on, read at once: the lock they are read under is
        // held until the run's transaction ends (or a savepoint set before is taken back).
        QStringList recipients{recipient};
        for (std::size_t index = FCurrent; index < FComing.size() && std::size_t(recipients.size()) < kReadAhead;
             ++index) {
            const QString coming = FComing[index]->ZXOpenKey()->ZXRiyosyaID()->Text();
            if (!recipients.contains(coming) && !FPlanNumbers->Knows(coming))
                recipients << coming;
        }
        std::map<QString, int> largest;
        if (!FPlanNumbers->ReadAhead(connection, recipients) || !fLoadLargestChildRirekiNOs(recipients, largest)) {
            FPlanNumbers->Forget();
            return 0;
        }
        for (const QString& read : recipients)
            FLargestChild[read] = largest.count(read) != 0 ? largest.at(read) : 0;
    }
    const int number = FPlanNumbers->Next(connection, recipient);
    // The problem and visit-day rows of the recipient read with the numbers lie below the
    // new number: none to remove under it (the run's own copies have lower numbers).
    const auto child = FLargestChild.find(recipient);
    APlan.NoChildRowsUnderNewNumber = number > 0 && child != FLargestChild.end() && child->second < number;
    return number;
}

bool TZLIkkatuRun::SourcePlans(const TZLKangoMonitor& ARow, std::vector<TZLKangoKeikakusyo*>& APlans, bool& AFound)
{
    AFound = false;
    if (FCurrent >= FComing.size())
        return true;
    const QString recipient = ARow.ZXOpenKey()->ZXRiyosyaID()->Text();
    if (!FSources->Knows(recipient)) {
        // The recipients from this one on of the same group and project, whose plans one
        // read gives.
        const TZXOpenKey& own = *ARow.ZXOpenKey();
        const auto sameProject = [&own](const TZLKangoMonitor& AOther) {
            const TZXOpenKey& other = *AOther.ZXOpenKey();
            return other.ZXUnyoGroupID()->IsNull() == own.ZXUnyoGroupID()->IsNull() &&
                   other.ZXUnyoProjectID()->IsNull() == own.ZXUnyoProjectID()->IsNull() &&
                   (own.ZXUnyoGroupID()->IsNull() || other.ZXUnyoGroupID()->Number() == own.ZXUnyoGroupID()->Number()) &&
                   (own.ZXUnyoProjectID()->IsNull() ||
                    other.ZXUnyoProjectID()->Number() == own.ZXUnyoProjectID()->Number());
        };
        std::vector<const TZLKangoMonitor*> rows{&ARow};
        QStringList recipients{recipient};
        for (std::size_t index = FCurrent; index < FComing.size() && std::size_t(rows.size()) < kReadAhead; ++index) {
            const TZLKangoMonitor& coming = *FComing[index];
            const QString comingRecipient = coming.ZXOpenKey()->ZXRiyosyaID()->Text();
            if (!recipients.contains(comingRecipient) && !FSources->Knows(comingRecipient) && sameProject(coming)) {
                rows.push_back(&coming);
                recipients << comingRecipient;
            }
        }
        if (!FSources->Read(rows, *FEnv.ScreenKey))
            return false;
    }
    AFound = FSources->TakePlans(recipient, APlans);
    return true;
}

bool TZLIkkatuRun::SourceNinteiNo(TZLKangoKeikakusyo& APlan)
{
    const TZXOpenKey& key = *APlan.ZXOpenKey();
    const TZXDate& month = *key.ZXMonthDate();
    const std::optional<int> number =
        month.IsNull() ? std::nullopt : FSources->NinteiNo(key.ZXRiyosyaID()->Text(), rtl::firstDayOfMonth(month.Date()));
    if (!number)
        return pSetKeikakuNinteiNo(APlan);
    if (*number > 0)
        APlan.NinteiNo->SetNumber(*number);
    else
        APlan.NinteiNo->Clear();
    return true;
}

TZLIkkatuOutcome TZLIkkatuRun::Work(const TZLKangoMonitor& ARow)
{
    RunReads reads;
    reads.PlanNumber = [this](TZLKangoKeikakusyo& APlan) { return DrawPlanNumber(APlan); };
    reads.Plans = [this](const TZLKangoMonitor& ARecipient, std::vector<TZLKangoKeikakusyo*>& APlans, bool& AFound) {
        return SourcePlans(ARecipient, APlans, AFound);
    };
    reads.NinteiNo = [this](TZLKangoKeikakusyo& APlan) { return SourceNinteiNo(APlan); };
    return recipientWork(FParams, FEnv, ARow, *FQualifications, reads);
}

void TZLIkkatuRun::ForgetReadAhead()
{
    FPlanNumbers->Forget();
    FLargestChild.clear();
    FSources->Forget();
}

bool TZLIkkatuRun::TakeBackRecipient()
{
    // The savepoint gives up the numbering lock taken after it, and the failed recipient's
    // numbers are free again: they are read anew.
    ForgetReadAhead();
    FBlock->rollback();
    FBlock.reset();
    // The recipients done since the savepoint are done again, at once: on the database as
    // before the savepoint, they write what they wrote then.
    const std::vector<std::pair<const TZLKangoMonitor*, TZLIkkatuOutcome>> done = std::move(FBlockDone);
    FBlockDone.clear();
    for (const auto& [row, outcome] : done)
        if (Work(*row) != outcome || !WriteHeld())
            return false;
    return true;
}

TZLIkkatuRun::~TZLIkkatuRun()
{
    if (!FEnded && !FFinished)
        rollbackQuietly(FDatabase);
}

TZLIkkatuOutcome TZLIkkatuRun::Step(const TZLKangoMonitor& ARow)
{
    if (FEnded || FFinished)
        return TZLIkkatuOutcome::Cancelled;
    while (FCurrent < FComing.size() && FComing[FCurrent] != &ARow)
        ++FCurrent;
    try {
        if (FBlock == nullptr)
            FBlock = std::make_unique<db::Savepoint>(FDatabase);
        const TZLIkkatuOutcome outcome = Work(ARow);
        if (outcome == TZLIkkatuOutcome::Cancelled) {
            FEnded = true;
            FDatabase.rollback();
            FBlock.reset();
            return outcome;
        }
        // A recipient whose savepoint the next one shares may leave its rows held, so that
        // the rows of several recipients go in one statement a table. They are written at the
        // end of the step of every kWrittenTogether-th recipient of the savepoint and of its
        // last one: an insert the engine refuses then (or a later statement of the recipient
        // writing them first) fails the recipient of the step, and those before it in the
        // savepoint are done again with their rows written one recipient at a time.
        const bool sharesSavepoint =
            FRedoable && FBlockDone.size() + 1 < kReadAhead && FCurrent + 1 < FComing.size();
        const bool writes = !sharesSavepoint || (FBlockDone.size() + 1) % kWrittenTogether == 0;
        if (outcome == TZLIkkatuOutcome::Failed || (writes && !WriteHeld())) {
            if (!TakeBackRecipient()) {
                // What was reported done could not be done again: nothing of the run stays.
                FEnded = true;
                rollbackQuietly(FDatabase);
                return TZLIkkatuOutcome::Cancelled;
            }
            return TZLIkkatuOutcome::Failed;
        }
        if (sharesSavepoint) {
            FBlockDone.emplace_back(&ARow, outcome);
        } else {
            FBlock->release();
            FBlock.reset();
            FBlockDone.clear();
        }
        return outcome;
    } catch (...) {
        // A savepoint the engine could not set or take back: nothing of the run stays.
        FEnded = true;
        rollbackQuietly(FDatabase);
        FBlock.reset();
        return TZLIkkatuOutcome::Cancelled;
    }
}

bool TZLIkkatuRun::Finish()
{
    if (FEnded || FFinished)
        return false;
    try {
        if (FBlock != nullptr) {
            // Rows still held are those of recipients reported done (a run stopped before the
            // last row it was told): a refused one cannot fail one of them alone, and takes the
            // run back.
            if (!WriteHeld()) {
                FEnded = true;
                rollbackQuietly(FDatabase);
                FBlock.reset();
                return false;
            }
            FBlock->release();
            FBlock.reset();
            FBlockDone.clear();
        }
        FDatabase.commit();
        FFinished = true;
        return true;
    } catch (...) {
        FEnded = true;
        rollbackQuietly(FDatabase);
        FBlock.reset();
        return false;
    }
}

bool pIkkatuRun(db::Database& ADatabase, const TZLParamSet& AParams, const TZLIkkatuEnv& AEnv,
                const std::vector<const TZLKangoMonitor*>& ARows,
                const std::function<void(const TZLKangoMonitor&, TZLIkkatuOutcome)>& AOnRow)
{
    TZLIkkatuRun run(ADatabase, AParams, AEnv, ARows);
    for (const TZLKangoMonitor* row : ARows) {
        const TZLIkkatuOutcome outcome = run.Step(*row);
        if (run.Ended())
            return false;
        if (AOnRow)
            AOnRow(*row, outcome);
    }
    return run.Finish();
}
