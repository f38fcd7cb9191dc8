// The report's visit days marked from the actual visits of the station's agencies, and the
// nursing contents appended to the report's text.

#include "modules/nursing/plans/ZLJissekiTorikomi.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Tests the import of actual visits into a plan's report without a database: visits, agencies and
// rules are built in memory and passed to the import functions. The main test runs a table of
// cases in which insurance kind, layout, source and agency decide the kinds marked on 5 April.
// Further tests cover replacing the old visit days, the GAF score, appending the nursing contents,
// and the check of the import period. The plan's kind and layout must be set before the import,
// since the report takes its rules from the plan it belongs to.
const rtl::TDateTime kDay5 = rtl::encodeDate(2024, 4, 5);
const rtl::TDateTime kDay6 = rtl::encodeDate(2024, 4, 6);

// Builds a one-hour visit that took place on its planned day at agency 500, the agency for which
// the tests' month switch gives an answer. The default status "2" is one that counts for the
// sources tested.
TZLJissekiVisit visit(rtl::TDateTime ADate, const QString& AStatus = QStringLiteral("2"), const QStringList& ACodes = {},
                      int AMinutes = 60, int AKaigoNaiyo = 0)
{
    TZLJissekiVisit v;
    v.Date = ADate;
    v.PlannedDate = ADate;
    v.ServiceStatus = AStatus;
    v.SanteiCodes = ACodes;
    v.Minutes = AMinutes;
    v.KaigoNaiyoKbn = AKaigoNaiyo;
    v.KikanCD = 500;
    return v;
}

// The plan's kinds of a day: the list for layouts 3 and later, the single kind before.
QStringList kindsOf(const TZLKangoKeikakusyo& APlan, rtl::TDateTime ADate)
{
    const TZLHoumonDate* day = APlan.ZLKangoHokokusyo->FindHoumonDateByValue(ADate);
    // A day absent from the report is given its own marker, which keeps it apart from a day that
    // exists but has no kind.
    if (day == nullptr)
        return {QStringLiteral("<none>")};
    if (APlan.YosikiNo() >= 3)
        return day->HoumonKbnList->Strings();
    return {day->HoumonKbn->Text()};
}

// One row of the import table. An agency, its visits and the plan's settings go in, and the kinds
// marked on the 5th come out.
struct Case {
    const char* name;
    TZLJissekiSource source;
    const char* kind;    // the plan's insurance kind
    const char* layout;  // its layout version
    std::vector<TZLJissekiVisit> visits;
    const char* benefit; // the agency's insurance-benefit kind
    bool special;        // the day lies in a special-instruction period
    // Has three states: empty means nothing is known for the agency, otherwise the switch is off
    // or on. A 30-minute psychiatric visit gains kind 6 with the switch on and not with it off,
    // and with it unknown even 20 minutes do not add the kind.
    std::optional<bool> monthSwitch;
    // The order of the kinds is compared as well. For layouts before 3 there is a single entry.
    QStringList expected;  // the kinds of the 5th
};

const auto kSchedule = TZLJissekiSource::Schedule;
const auto kNursing = TZLJissekiSource::NursingSchedule;
const auto kKiroku2 = TZLJissekiSource::Kiroku2;

// Before layout 3 a day holds one kind, so a later rule replaces an earlier one: a long visit
// gives 5, and a second visit that day turns it into 4. From layout 3 kinds are collected, so a
// long visit with a therapist in layout 8 gives 1, 5 and 7. The rows often come in pairs on either
// side of a limit, such as 29 and 30 minutes or layouts 4 and 5.
std::vector<Case> cases()
{
    // Equals the default status of visit(), but has to be written out where codes follow it,
    // because arguments are positional.
    const QString s2 = QStringLiteral("2");
    return {
        {"layout 2 medical, one long visit", kNursing, "2", "2", {visit(kDay5, s2, {"2040"})}, "8", false, {}, {"5"}},
        {"layout 2 medical, two visits: the count comes after the long visit", kNursing, "2", "2",
         {visit(kDay5, s2, {"2040"}), visit(kDay5)}, "8", false, {}, {"4"}},
        {"layout 8 medical, long visit with a therapist", kKiroku2, "2", "8", {visit(kDay5, s2, {"2041", "2011"})}, "8",
         false, {}, {"1", "5", "7"}},
        {"layout 7 medical: no therapist kind before 8", kKiroku2, "2", "7", {visit(kDay5, s2, {"2011"})}, "8", false,
         {}, {"1"}},
        {"layout 8 medical, repeated-visit code", kNursing, "2", "8", {visit(kDay5, s2, {"65"})}, "8", false, {}, {"4"}},
        {"layout 8 psychiatric, two visits", kKiroku2, "3", "8", {visit(kDay5), visit(kDay5)}, "8", false, {}, {"4"}},
        {"layout 8 psychiatric, 29 minutes, switch off", kKiroku2, "3", "8", {visit(kDay5, s2, {}, 29)}, "8", false,
         false, {"1", "6"}},
        {"layout 8 psychiatric, 30 minutes, switch off", kKiroku2, "3", "8", {visit(kDay5, s2, {}, 30)}, "8", false,
         false, {"1"}},
        {"layout 8 psychiatric, 30 minutes, switch on", kKiroku2, "3", "8", {visit(kDay5, s2, {}, 30)}, "8", false, true,
         {"1", "6"}},
        {"layout 8 psychiatric, 20 minutes, agency unknown", kKiroku2, "3", "8", {visit(kDay5, s2, {}, 20)}, "8", false,
         {}, {"1"}},
        {"layout 8 psychiatric, therapist", kKiroku2, "3", "8", {visit(kDay5, s2, {"2083"})}, "8", false, {},
         {"1", "8"}},
        {"layout 2 psychiatric, long visit replaces the normal one", kNursing, "3", "2", {visit(kDay5, s2, {"2042"})},
         "8", false, {}, {"5"}},
        {"layout 3 medical under a special instruction", kNursing, "2", "3", {visit(kDay5)}, "8", true, {}, {"2"}},
        {"layout 3 care under a special instruction", kKiroku2, "1", "3", {visit(kDay5)}, "1", true, {}, {"2"}},
        {"layout 2 medical: no special-instruction kind before 3", kNursing, "2", "2", {visit(kDay5)}, "8", true, {},
         {"1"}},
        {"the home-care schedule knows no special instructions", kSchedule, "2", "3", {visit(kDay5)}, "8", true, {},
         {"1"}},
        {"status 1 adds nothing", kKiroku2, "2", "8", {visit(kDay5, QStringLiteral("1"))}, "8", false, {}, {"<none>"}},
        {"status 3 adds nothing", kNursing, "2", "8", {visit(kDay5, QStringLiteral("3"))}, "8", false, {}, {"<none>"}},
        {"status 4 counts in the records", kKiroku2, "2", "8", {visit(kDay5, QStringLiteral("4"))}, "8", false, {},
         {"1"}},
        {"status 4 of a schedule outside a target month adds nothing", kNursing, "2", "8",
         {visit(kDay5, QStringLiteral("4"))}, "8", false, {}, {"<none>"}},
        {"care plan of layout 4, care-content kind 50", kNursing, "1", "4", {visit(kDay5, s2, {}, 60, 50)}, "1", false,
         {}, {"1"}},
        {"care plan of layout 5, care-content kind 50", kNursing, "1", "5", {visit(kDay5, s2, {}, 60, 50)}, "2", false,
         {}, {"1", "7"}},
        {"a care plan takes no nursing agency", kNursing, "1", "5", {visit(kDay5)}, "8", false, {}, {"<none>"}},
        {"a medical plan takes no care agency", kKiroku2, "2", "8", {visit(kDay5)}, "1", false, {}, {"<none>"}},
        {"the home-care schedule takes any agency", kSchedule, "2", "8", {visit(kDay5)}, "1", false, {}, {"1"}},
    };
}

TEST(ImportActuals, VisitsMarkTheirDaysByKindLayoutAndSource)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A new plan per case keeps visit days of an earlier case out of the result.
        TZLKangoKeikakusyo plan;
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.YosikiKbn->SetText(QString::fromLatin1(c.layout));
        TZLJissekiAgency agency{QString::fromLatin1(c.benefit), c.visits};
        TZLJissekiRules rules;
        // The special instruction covers just the 5th and applies only where the case asks for it.
        // Whether it has an effect then depends on source and layout: the home-care schedule and
        // layout 2 still give kind 1.
        rules.IsSijiKikan = [&](rtl::TDateTime d) { return c.special && d == kDay5; };
        // An agency other than 500 gets no answer, so a switch looked up under a wrong agency code
        // would behave as unknown and fail the cases that set it.
        rules.MonthSwitch = [&](int kikan, rtl::TDateTime) { return kikan == 500 ? c.monthSwitch : std::nullopt; };
        pApplyJisseki(*plan.ZLKangoHokokusyo, c.source, {agency}, rules);
        EXPECT_EQ(kindsOf(plan, kDay5), c.expected);
    }
}

TEST(ImportActuals, TheImportReplacesTheVisitDaysAndCountsVisitsPerAgency)
{
    TZLKangoKeikakusyo plan;
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    // A visit day left from earlier, on a date for which no agency reports a visit. It must be
    // gone after the import, which replaces the days and does not merge into them.
    auto& old = *zx::zx_cast<TZLHoumonDate>(plan.ZLKangoHokokusyo->HoumonDateList->ZXAdd());
    old.SetHoumonDate(rtl::encodeDate(2024, 4, 1));
    old.HoumonKbnList->Add(QStringLiteral("3"));
    // One visit of the 5th at each of two agencies: no agency saw two visits that day.
    const TZLJissekiAgency first{QStringLiteral("8"), {visit(kDay5), visit(kDay6)}};
    const TZLJissekiAgency second{QStringLiteral("8"), {visit(kDay5)}};
    // The rules are passed empty, without either callback, so the import has to work when nobody
    // can answer about instructions or the switch.
    pApplyJisseki(*plan.ZLKangoHokokusyo, kNursing, {first, second}, {});
    // Three visits give two days: the 5th is reported by both agencies and must be entered once.
    // Its kind stays 1, where two visits within one agency would count as repeated.
    EXPECT_EQ(plan.ZLKangoHokokusyo->HoumonDateList->Count(), 2);
    EXPECT_EQ(kindsOf(plan, rtl::encodeDate(2024, 4, 1)), QStringList{QStringLiteral("<none>")});
    EXPECT_EQ(kindsOf(plan, kDay5), QStringList{QStringLiteral("1")});
    EXPECT_EQ(kindsOf(plan, kDay6), QStringList{QStringLiteral("1")});
}

TEST(ImportActuals, TheRecordsGiveThePsychiatricGafScoreOfTheLastScoredVisit)
{
    struct GafCase {
        const char* name;
        const char* layout;
        int kaigoNaiyo;
        bool expected;
    };
    // The score is taken over in layout 8 for care-content kinds 12 and 110. Kind 15 shows that
    // the content matters, and layout 7 that the version does.
    const GafCase gafCases[] = {
        {"layout 8, kind 12", "8", 12, true},
        {"layout 8, kind 110", "8", 110, true},
        {"layout 8, kind 15", "8", 15, false},
        {"layout 7, kind 12", "7", 12, false},
    };
    for (const GafCase& c : gafCases) {
        SCOPED_TRACE(c.name);
        TZLKangoKeikakusyo plan;
        plan.SyosikiKbn->SetText(QStringLiteral("3"));
        plan.YosikiKbn->SetText(QString::fromLatin1(c.layout));
        TZLJissekiVisit scored = visit(kDay5, QStringLiteral("2"), {}, 60, c.kaigoNaiyo);
        scored.Gaf = 41;
        TZLJissekiVisit later = visit(kDay6, QStringLiteral("2"), {}, 60, c.kaigoNaiyo);
        later.Gaf = 55;
        // The last visit of the month carries no score. It must not clear the result, so the 55 of
        // the 6th is expected and neither the 41 of the 5th nor an empty field.
        const TZLJissekiVisit unscored = visit(rtl::encodeDate(2024, 4, 7), QStringLiteral("2"), {}, 60, c.kaigoNaiyo);
        pApplyJisseki(*plan.ZLKangoHokokusyo, kKiroku2, {{QStringLiteral("8"), {scored, later, unscored}}}, {});
        const TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        if (c.expected) {
            EXPECT_EQ(report.GafHanteiAtai->Number(), 55);
            // The date has to come from the same visit as the score, not from the last visit on
            // the 7th.
            EXPECT_EQ(report.GafHanteiDate->Date(), kDay6);
        } else {
            EXPECT_TRUE(report.GafHanteiAtai->IsNull());
            EXPECT_TRUE(report.GafHanteiDate->IsNull());
        }
    }
    // The schedules carry no score.
    TZLKangoKeikakusyo plan;
    plan.SyosikiKbn->SetText(QStringLiteral("3"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    TZLJissekiVisit scored = visit(kDay5, QStringLiteral("2"), {}, 60, 12);
    scored.Gaf = 41;
    // The visit would qualify by layout, kind and content and does carry a score. The source is
    // the one difference, so an empty field shows that a schedule is not read for it.
    pApplyJisseki(*plan.ZLKangoHokokusyo, kNursing, {{QStringLiteral("8"), {scored}}}, {});
    EXPECT_TRUE(plan.ZLKangoHokokusyo->GafHanteiAtai->IsNull());
}

TEST(ImportActuals, AReportWithoutPlanIsLeftAlone)
{
    // This report is created on its own and belongs to no plan, so there is no kind or layout to
    // judge visits by. The import must return before it clears the days: the 6th stays and the 5th
    // is not added.
    TZLKangoHokokusyo report;
    auto& day = *zx::zx_cast<TZLHoumonDate>(report.HoumonDateList->ZXAdd());
    day.SetHoumonDate(kDay6);
    pApplyJisseki(report, kNursing, {{QStringLiteral("8"), {visit(kDay5)}}}, {});
    ASSERT_EQ(report.HoumonDateList->Count(), 1);
    EXPECT_EQ(report.HoumonDate(0)->HoumonDate(), kDay6);
}

TEST(ImportActuals, ContentsAreAppendedOnceEachAndQuotedWhereNeeded)
{
    struct ContentCase {
        const char* name;
        QString before;
        QStringList texts;
        QString after;
    };
    // Texts are joined by commas, so one holding a blank, comma or quote is enclosed in quotes and
    // its inner quotes are doubled: say "hi" becomes "say ""hi""". Duplicates are dropped
    // regardless of case, so Bath and bath leave Bath. Without texts no line break may be added to
    // the earlier content.
    const ContentCase contentCases[] = {
        {"no texts leave the report unchanged", QStringLiteral("前回"), {}, QStringLiteral("前回")},
        {"a repeated text is added once", QString(), {QStringLiteral("清拭"), QStringLiteral("清拭")},
         QStringLiteral("清拭")},
        {"letter case is ignored, the first spelling kept", QString(),
         {QStringLiteral("Bath"), QStringLiteral("bath"), QStringLiteral("服薬")}, QStringLiteral("Bath,服薬")},
        {"an earlier text is followed by CR LF", QStringLiteral("前回"), {QStringLiteral("清拭")},
         QStringLiteral("前回\r\n清拭")},
        {"blanks, commas and quotes are quoted", QString(),
         {QStringLiteral("足浴 と清拭"), QStringLiteral("a,b"), QStringLiteral("say \"hi\"")},
         QStringLiteral("\"足浴 と清拭\",\"a,b\",\"say \"\"hi\"\"\"")},
    };
    for (const ContentCase& c : contentCases) {
        SCOPED_TRACE(c.name);
        TZLKangoHokokusyo report;
        // With no earlier text the field is left untouched and not set to an empty string, so the
        // append is tried on a new report's initial state.
        if (!c.before.isEmpty())
            report.KangoRihaNaiyo->SetText(c.before);
        pAppendJissiNaiyo(report, c.texts);
        EXPECT_EQ(report.KangoRihaNaiyo->Text(), c.after);
    }
}

TEST(ImportActuals, APeriodOfMoreThanTwoMonthsIsOfferedFromTheFirstOfTheMonthBefore)
{
    // The answer is what the user would reply, and passes is what the check returns. They are
    // separate because a period within the limit passes without a question, even where the answer
    // is No.
    struct Case {
        const char* name;
        rtl::TDateTime from;
        rtl::TDateTime to;
        bool answer;
        bool passes;
        bool asked;
        rtl::TDateTime start; // the period's start afterwards
    };
    // The limit is the first day of the month before the end date: an end of 31 March 2025 allows
    // a start from 1 February. Calendar months count and not days, so 30 November to 10 January is
    // asked about although it spans about six weeks. The limit there is 1 December of the year
    // before.
    const Case cases[] = {
        {"one month", rtl::encodeDate(2025, 3, 1), rtl::encodeDate(2025, 3, 31), false, true, false, rtl::encodeDate(2025, 3, 1)},
        {"from the first of the month before", rtl::encodeDate(2025, 2, 1), rtl::encodeDate(2025, 3, 31), false, true, false,
         rtl::encodeDate(2025, 2, 1)},
        {"from mid-January, Yes", rtl::encodeDate(2025, 1, 15), rtl::encodeDate(2025, 3, 31), true, true, true,
         rtl::encodeDate(2025, 2, 1)},
        {"from mid-January, No", rtl::encodeDate(2025, 1, 15), rtl::encodeDate(2025, 3, 31), false, false, true,
         rtl::encodeDate(2025, 1, 15)},
        {"over a year's end", rtl::encodeDate(2024, 11, 30), rtl::encodeDate(2025, 1, 10), true, true, true,
         rtl::encodeDate(2024, 12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZXDateRange period;
        period.FrDate()->SetDate(c.from);
        period.ToDate()->SetDate(c.to);
        QStringList questions;
        // The callback stands in for the dialog. It records the question, which lets the test
        // check both the wording and that it was asked once at most.
        EXPECT_EQ(fCheckJissekiPeriod(period, [&](const QString& q) {
                      questions << q;
                      return c.answer;
                  }),
                  c.passes);
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0);
        // Yes moves the start to the limit, and No leaves it as entered. The end date is not
        // changed in either case.
        EXPECT_EQ(period.FrDate()->Date(), c.start);
        EXPECT_EQ(period.ToDate()->Date(), c.to);
        if (c.asked) {
            TZXDate lower, end;
            // The offered start is worked out from the end date and not taken from the expected
            // start. After No the period still begins on 15 January, while the question must have
            // offered 1 February.
            lower.SetDate(rtl::incMonth(rtl::firstDayOfMonth(c.to), -1));
            end.SetDate(c.to);
            EXPECT_EQ(questions.front(), QStringLiteral("取込み期間が２ヶ月を超えて設定されているため取込めません。\r\n"
                                                        "下記の期間で取込んでもよろしいですか？\r\n\r\n【取込み期間】\r\n    ") +
                                             lower.WarekiShortString() + QStringLiteral("～") + end.WarekiShortString());
        }
    }
}

} // namespace
