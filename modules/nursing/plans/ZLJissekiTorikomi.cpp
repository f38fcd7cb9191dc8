/*
 * Rebuilds a report's visit days from recorded or scheduled visits and marks each day with the
 * kinds of visit that took place. The owning plan supplies the insurance kind and layout number
 * that decide which agencies count and which marks apply. Visits are taken agency by agency in the
 * given order, and visits on the same date gather on one day entry, so the order of marking
 * matters. Two separate helpers add activity texts to the report and limit the import period.
 */
#include "modules/nursing/plans/ZLJissekiTorikomi.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXStringList.h"

#include <algorithm>
#include <initializer_list>

namespace {

const QString kCare = QStringLiteral("1");
const QString kMedical = QStringLiteral("2");
const QString kPsychiatric = QStringLiteral("3");

bool hasAny(const QStringList& ACodes, std::initializer_list<const char*> AWanted)
{
    return std::any_of(AWanted.begin(), AWanted.end(),
                       [&](const char* code) { return ACodes.contains(QLatin1String(code)); });
}

bool isLongVisit(const QStringList& ACodes)
{
    return hasAny(ACodes, {"2040", "2042", "2041"});
}

bool isRepeatedVisit(const QStringList& ACodes)
{
    return hasAny(ACodes, {"2263", "2264", "65"});
}

bool isTherapistVisit(const QStringList& ACodes)
{
    return hasAny(ACodes, {"104", "126", "127", "128", "2011", "2013", "2081", "2083"});
}

bool isGafKind(int AKaigoNaiyoKbn)
{
    return (AKaigoNaiyoKbn >= 11 && AKaigoNaiyoKbn <= 14) || AKaigoNaiyoKbn == 110;
}

// The marks of one visit day: layouts before 3 keep a single kind that a later mark
// replaces, later layouts a list of kinds.
class DayMarks {
public:
    DayMarks(TZLHoumonDate& ADay, int ALayout) : FDay(ADay), FLayout(ALayout) {}

    // Before layout 3 the last call wins, so the order of calls in markVisit sets the priority
    // between kinds.
    void Mark(const QString& AKind)
    {
        if (FLayout >= 3)
            Add(AKind);
        else
            FDay.HoumonKbn->SetText(AKind);
    }

    // Writes to the list whatever the layout is, so callers outside this class must test for
    // layout 3 or later first. A kind already present is not added twice, which lets several
    // visits share a day.
    void Add(const QString& AKind)
    {
        if (!FDay.HoumonKbnList->Strings().contains(AKind))
            FDay.HoumonKbnList->Add(AKind);
    }

    void Remove(const QString& AKind)
    {
        QStringList kinds = FDay.HoumonKbnList->Strings();
        kinds.removeAll(AKind);
        FDay.HoumonKbnList->SetStrings(kinds);
    }

    // A kind that stands for the day instead of a normal visit.
    void Replace(const QString& AKind)
    {
        // From layout 3 only the normal mark "1" gives way; other kinds already on the day, such
        // as "5", stay beside the new one.
        if (FLayout >= 3) {
            Remove(QStringLiteral("1"));
            Add(AKind);
        } else {
            FDay.HoumonKbn->SetText(AKind);
        }
    }

private:
    TZLHoumonDate& FDay;
    const int FLayout;
};

// Reuses the entry of that date if there is one, so a second visit on a day adds to its marks
// instead of creating a second day.
TZLHoumonDate& visitDay(TZLKangoHokokusyo& AReport, rtl::TDateTime ADate)
{
    TZLHoumonDate* day = AReport.FindHoumonDateByValue(ADate);
    if (day == nullptr)
        day = zx::zx_cast<TZLHoumonDate>(AReport.HoumonDateList->ZXAdd());
    day->SetHoumonDate(ADate);
    return *day;
}

// Counts only the visits that qualify for the source, and only within the one agency passed in.
int visitsOfDay(TZLJissekiSource ASource, const TZLJissekiAgency& AAgency, rtl::TDateTime ADate)
{
    return static_cast<int>(std::count_if(AAgency.Visits.begin(), AAgency.Visits.end(), [&](const TZLJissekiVisit& v) {
        return fIsJissekiVisit(ASource, v) && v.Date == ADate;
    }));
}

// The plan's kind and layout as the marking rules read them.
struct PlanShape {
    QString kind;
    int layout = 0;
    QString layoutText;
};

void markVisit(TZLKangoHokokusyo& AReport, TZLJissekiSource ASource, const PlanShape& APlan,
               const TZLJissekiAgency& AAgency, const TZLJissekiVisit& AVisit, const TZLJissekiRules& ARules)
{
    const int n = APlan.layout;
    const QString& k = APlan.kind;
    TZLHoumonDate& day = visitDay(AReport, AVisit.Date);
    DayMarks marks(day, n);

    // Each qualifying visit overwrites the value, so the last one in processing order stays on the
    // report.
    if (ASource == TZLJissekiSource::Kiroku2 && n >= 8 && k == kPsychiatric && isGafKind(AVisit.KaigoNaiyoKbn) &&
        AVisit.Gaf.has_value()) {
        AReport.GafHanteiAtai->SetNumber(*AVisit.Gaf);
        if (AVisit.Date != 0)
            AReport.GafHanteiDate->SetDate(AVisit.Date);
    }

    // Every visit starts as a normal one; the rules below add to this mark or replace it, so it
    // has to come first.
    marks.Mark(QStringLiteral("1"));

    // Scheduled visits never get mark "2". For the other sources it also needs the IsSijiKikan
    // rule to be set and to hold on the visit's date.
    if (ASource != TZLJissekiSource::Schedule) {
        const bool special = k == kCare || (k == kMedical && n >= 3) ||
                             (k == kPsychiatric && APlan.layoutText != QLatin1String("1"));
        if (special && ARules.IsSijiKikan && ARules.IsSijiKikan(AVisit.Date))
            marks.Replace(QStringLiteral("2"));
    }

    const int visits = visitsOfDay(ASource, AAgency, day.HoumonDate());
    const QStringList& codes = AVisit.SanteiCodes;
    // Example: a visit with codes 2040 and 2263 and no mark "2" ends as "5" and "4" in layout 8,
    // because "4" removes only "1". In layout 2 the single kind goes from "1" to "5" to "4".
    if (k == kMedical) {
        if (isLongVisit(codes))
            marks.Mark(QStringLiteral("5"));
        if (visits >= 2 || isRepeatedVisit(codes))
            marks.Replace(QStringLiteral("4"));
        if (n >= 8 && isTherapistVisit(codes))
            marks.Add(QStringLiteral("7"));
    } else if (k == kPsychiatric) {
        if (n >= 2) {
            if (isLongVisit(codes)) {
                marks.Mark(QStringLiteral("5"));
            } else if (AVisit.Minutes >= 0 && AVisit.Minutes <= 30 && ARules.MonthSwitch) {
                // The switch decides whether exactly 30 minutes is still short: with true 30 gets
                // "6", with false only 29 or less does. Without an answer no mark is set.
                if (const std::optional<bool> atMost = ARules.MonthSwitch(AVisit.KikanCD, AVisit.PlannedDate)) {
                    const bool shortVisit = *atMost ? AVisit.Minutes <= 30 : AVisit.Minutes < 30;
                    if (shortVisit)
                        marks.Mark(QStringLiteral("6"));
                }
            }
        }
        // Both visits of a day reach this step, so the "1" that the second one has just put back
        // is removed again.
        if (n >= 3 && (visits >= 2 || isRepeatedVisit(codes))) {
            marks.Add(QStringLiteral("4"));
            marks.Remove(QStringLiteral("1"));
        }
        if (n >= 8 && isTherapistVisit(codes))
            marks.Add(QStringLiteral("8"));
    } else if (k == kCare && n >= 5 && AVisit.KaigoNaiyoKbn == 50) {
        marks.Add(QStringLiteral("7"));
    }
}

} // namespace

TZLKangoKeikakusyo* fFindJissekiPlan(const TZLKangoHokokusyo& AReport)
{
    return dynamic_cast<TZLKangoKeikakusyo*>(AReport.FindOwner(u"TZLKangoKeikakusyo"));
}

// The schedule accepts every agency. Otherwise the agency's benefit kind must suit the plan's: "1"
// or "2" for care, "8" for medical and psychiatric. A plan of another kind accepts all.
bool fIsJissekiAgency(TZLJissekiSource ASource, const QString& AKind, const QString& AHokenKyufuKbn)
{
    if (ASource == TZLJissekiSource::Schedule)
        return true;
    if (AKind == kCare)
        return AHokenKyufuKbn == QLatin1String("1") || AHokenKyufuKbn == QLatin1String("2");
    if (AKind == kMedical || AKind == kPsychiatric)
        return AHokenKyufuKbn == QLatin1String("8");
    return true;
}

// Status "2" always counts. Status "4" counts without condition for Kiroku2, but for the other
// sources only when the visit is flagged as in the target month.
bool fIsJissekiVisit(TZLJissekiSource ASource, const TZLJissekiVisit& AVisit)
{
    if (AVisit.ServiceStatus == QLatin1String("2"))
        return true;
    const bool doneWithoutPlan = AVisit.ServiceStatus == QLatin1String("4");
    if (ASource == TZLJissekiSource::Kiroku2)
        return doneWithoutPlan;
    return doneWithoutPlan && AVisit.InTaisyoMonth;
}

void pApplyJisseki(TZLKangoHokokusyo& AReport, TZLJissekiSource ASource, const std::vector<TZLJissekiAgency>& AAgencies,
                   const TZLJissekiRules& ARules)
{
    const TZLKangoKeikakusyo* plan = fFindJissekiPlan(AReport);
    // Without an owning plan the report keeps its existing days, so this test must come before the
    // list is cleared.
    if (plan == nullptr)
        return;
    // Days from an earlier import do not survive, even when no visit qualifies this time.
    AReport.HoumonDateList->Clear();
    const PlanShape shape{plan->SyosikiKbn->Text(), plan->YosikiNo(), plan->YosikiKbn->Text()};
    for (const TZLJissekiAgency& agency : AAgencies) {
        if (!fIsJissekiAgency(ASource, shape.kind, agency.HokenKyufuKbn))
            continue;
        for (const TZLJissekiVisit& visit : agency.Visits)
            if (fIsJissekiVisit(ASource, visit))
                markVisit(AReport, ASource, shape, agency, visit, ARules);
    }
}

// Drops repeated texts regardless of case, keeping the first spelling and the order. Text already
// in the report is not compared, so a second call with the same texts appends them again.
void pAppendJissiNaiyo(TZLKangoHokokusyo& AReport, const QStringList& ATexts)
{
    TStringList collected;
    for (const QString& text : ATexts) {
        const bool known = std::any_of(collected.Strings().begin(), collected.Strings().end(), [&](const QString& kept) {
            return kept.compare(text, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            collected.Add(text);
    }
    if (collected.Count() == 0)
        return;
    QString naiyo = AReport.KangoRihaNaiyo->Text();
    if (!naiyo.isEmpty())
        naiyo += QStringLiteral("\r\n");
    AReport.KangoRihaNaiyo->SetText(naiyo + collected.CommaText());
}

// Returns true when the import may go on, which includes a period with an open end. The start may
// be moved, so callers must read the period again afterwards.
bool fCheckJissekiPeriod(TZXDateRange& APeriod, const std::function<bool(const QString& AQuestion)>& AAsk)
{
    TZXDate& from = *APeriod.FrDate();
    const TZXDate& to = *APeriod.ToDate();
    if (from.IsNull() || to.IsNull())
        return true;
    TZXDate lower;
    // The earliest start is the first day of the month before the end date: for an end of 20 May
    // it is 1 April, so 1 April passes and 31 March raises the question.
    lower.SetDate(rtl::incMonth(rtl::firstDayOfMonth(to.Date()), -1));
    if (from.Date() >= lower.Date())
        return true;
    const QString question = QStringList{QStringLiteral("取込み期間が２ヶ月を超えて設定されているため取込めません。"),
                                         QStringLiteral("下記の期間で取込んでもよろしいですか？"), QString(),
                                         QStringLiteral("【取込み期間】"),
                                         QStringLiteral("    ") + lower.WarekiShortString() + QStringLiteral("～") +
                                             to.WarekiShortString()}
                                 .join(QStringLiteral("\r\n"));
    // With no callback to ask, a period that is too long is refused and left unchanged.
    if (!AAsk || !AAsk(question))
        return false;
    from.SetDate(lower.Date());
    return true;
}
