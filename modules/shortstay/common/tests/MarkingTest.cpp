// The usage record screen's rules without a window: the default quarter and fiscal year
// of a day, the code lists, the price labels, and the marking of a day on a calendar.

#include "modules/shortstay/common/ZORiyoJissekiMarking.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using namespace shortstay;

// Checks the screen's free functions against fixed dates and codes, comparing their texts as UTF-8
// strings. The tests of defaults, lists, labels and units call functions whose results depend on
// the arguments alone, so their cases stand apart. The marking test instead carries one usage
// record through a series of MarkDay calls and reads the day back through state(), so there the
// order of the steps matters.
TEST(ScreenDefaults, TheQuarterBeforeTodaysInItsOwnFiscalYear)
{
    // The rows hold both ends of every calendar quarter, so a border shifted by a day or a month
    // fails.
    struct Case {
        int year, month, day;
        const char* quarter;
        int nendo;
    } const cases[] = {
        // January to March: quarter 3, October to December of the year before.
        {2025, 2, 15, "3", 2024},
        {2025, 1, 1, "3", 2024},
        {2025, 3, 31, "3", 2024},
        // April to June: quarter 4, January to March of this year, fiscal year before.
        {2025, 4, 1, "4", 2024},
        {2025, 6, 30, "4", 2024},
        // July to September: quarter 1 of this fiscal year; October to December: 2.
        {2025, 7, 1, "1", 2025},
        {2025, 9, 30, "1", 2025},
        {2025, 10, 1, "2", 2025},
        {2025, 12, 31, "2", 2025},
    };
    for (const auto& c : cases) {
        const rtl::TDateTime today = rtl::encodeDate(c.year, c.month, c.day);
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(DefaultSihankiKbn(today).toStdString(), c.quarter);
        EXPECT_EQ(DefaultNendo(today), c.nendo);
        // The default never points at a quarter that has not begun.
        TZXDateRange range;
        // The quarter and year go back in as text to get the quarter's dates. For 1 April 2025
        // that is quarter 4 of 2024, which ended on 31 March, one day before.
        GetSihankiKikan(DefaultSihankiKbn(today), QString::number(DefaultNendo(today)), range);
        EXPECT_LT(range.ToDate()->Date(), today);
    }
}

TEST(ScreenDefaults, CodeListsOfTheCriteria)
{
    const CodeList years = NendoCodes(rtl::encodeDate(2025, 2, 15));
    // Stops the test on a wrong size, because front(), back() and index 5 below would read outside
    // a shorter list.
    ASSERT_EQ(years.size(), 7u);
    EXPECT_EQ(years.front().first.toStdString(), "2020");
    EXPECT_EQ(years.back().first.toStdString(), "2026");
    EXPECT_EQ(years[5].first.toStdString(), "2025");
    // The label counts in the era: 2020 is Reiwa 2, padded with a zero to two digits.
    EXPECT_EQ(years[0].second.toStdString(), "令和02年度");
    EXPECT_EQ(SihankiCodes()[3].second.toStdString(), "第４四半期（ 1月～ 3月）");
    const CodeList stages = HokenryoCodes();
    ASSERT_EQ(stages.size(), 15u);
    // Code and label are joined with a bar so that one comparison shows both; code 0 has an empty
    // label.
    EXPECT_EQ(stages[0].first.toStdString() + "|" + stages[0].second.toStdString(), "0|");
    EXPECT_EQ(stages[1].second.toStdString() + stages[2].second.toStdString(), "生１");
    // From code 2 on the printed number is one less than the code, in full-width digits: 2 prints
    // １ and 14 prints １３.
    EXPECT_EQ(stages[14].first.toStdString() + "|" + stages[14].second.toStdString(), "14|１３");
}

TEST(ScreenDefaults, PriceLabelsOfTheProgrammes)
{
    const PriceLabels komorebi = PriceLabelsOf(QStringLiteral("1"));
    // The blanks belong to the expected text: amounts are right-aligned in eight characters, three
    // blanks before "2,900" and five before "600".
    EXPECT_EQ(komorebi.basic.toStdString(), "市への請求額   2,900円/日");
    EXPECT_EQ(komorebi.welfare.toStdString(), "市への請求額   5,800円/日");
    EXPECT_EQ(komorebi.sougei.toStdString(), "市への請求額     600円/回");
    EXPECT_TRUE(komorebi.sougeiButton);
    const PriceLabels yunagi = PriceLabelsOf(QStringLiteral("2"));
    EXPECT_EQ(yunagi.basic.toStdString(), "市への請求額   2,500円/日");
    EXPECT_EQ(yunagi.welfare.toStdString(), "市への請求額   5,000円/日");
    // Programme 2 has no transport price, and the empty label and the button flag must agree on
    // that.
    EXPECT_TRUE(yunagi.sougei.isEmpty());
    EXPECT_FALSE(yunagi.sougeiButton);
}

TEST(ScreenDefaults, TheUnitsAreKeptForProgrammeOneFrom2014)
{
    // Both conditions have to hold: 2013 and 2014 show the border for programme 1, while programme
    // 2 stays false on either side of it.
    const std::tuple<const char*, int, bool> cases[] = {
        {"1", 2014, true}, {"1", 2025, true}, {"1", 2013, false}, {"2", 2014, false}, {"2", 2025, false}};
    for (const auto& [programme, year, shown] : cases)
        EXPECT_EQ(KaigoRiyoTaniShown(QString::fromLatin1(programme), year), shown) << programme << " " << year;
}

// The day's entry as "kind/transport", "none" without one.
std::string state(const TZORiyoJisseki& ARecord, rtl::TDateTime ADate)
{
    // A null entry becomes "none", which keeps it apart from an entry whose stay was erased but
    // whose transport remains; that one reads "/2".
    const TZORiyoSougeiData* entry = EntryOf(ARecord, ADate);
    return entry == nullptr ? "none"
                            : (entry->ServiceRiyoKbn()->Text() + QLatin1Char('/') + entry->SougeiRiyoUmu()->Text())
                                  .toStdString();
}

TEST(MarkDay, StaysTransportRefusalsAndErasing)
{
    const char* const transportRefusal = "送迎が既に設定されていますので、サービス利用を取り消す事はできません。";
    const char* const stayRefusal = "サービスを利用していない状態で、送迎のみの設定は行えません。";
    // The steps of a case act on the same record, so each one starts from the state the step
    // before it left.
    struct Step {
        MarkMode mode;
        // True adds, replaces or toggles; false erases, and erasing is not refused even when
        // transport is set on the stay.
        bool down;
        const char* after;    // the day's state afterwards
        bool changed;
        // Empty when nothing was refused. An unchanged day alone does not mean a refusal: erasing
        // an empty day gives changed = false and no text.
        const char* refusal;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } const cases[] = {
        {"a stay added and removed", {{MarkMode::Basic, true, "1/1", true, ""}, {MarkMode::Basic, true, "none", true, ""}}},
        {"the other rate replaces the stay",
         {{MarkMode::Basic, true, "1/1", true, ""}, {MarkMode::Welfare, true, "2/1", true, ""}}},
        {"transport toggles on a stay",
         {{MarkMode::Welfare, true, "2/1", true, ""},
          {MarkMode::Sougei, true, "2/2", true, ""},
          {MarkMode::Sougei, true, "2/1", true, ""}}},
        {"a stay with transport cannot be removed",
         {{MarkMode::Basic, true, "1/1", true, ""},
          {MarkMode::Sougei, true, "1/2", true, ""},
          {MarkMode::Basic, true, "1/2", false, transportRefusal}}},
        {"transport without a stay is refused", {{MarkMode::Sougei, true, "none", false, stayRefusal}}},
        {"erasing the stay keeps the transport",
         {{MarkMode::Basic, true, "1/1", true, ""},
          {MarkMode::Sougei, true, "1/2", true, ""},
          {MarkMode::Basic, false, "/2", true, ""},
          {MarkMode::Sougei, false, "none", true, ""}}},
        {"erasing an empty day changes nothing", {{MarkMode::Welfare, false, "none", false, ""}}},
    };
    const rtl::TDateTime day = rtl::encodeDate(2024, 4, 2);
    const rtl::TDateTime other = rtl::encodeDate(2024, 4, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZORiyoJisseki record;
        // Another day stays as it is.
        MarkDay(record, other, MarkMode::Welfare, true);
        for (const auto& step : c.steps) {
            const MarkResult result = MarkDay(record, day, step.mode, step.down);
            EXPECT_EQ(state(record, day), step.after);
            EXPECT_EQ(result.changed, step.changed);
            EXPECT_EQ(result.refusal.toStdString(), step.refusal);
        }
        // The welfare stay set before the steps has kind 2 and transport 1, and no step on the
        // neighbouring day may alter it.
        EXPECT_EQ(state(record, other), "2/1");
        // A day that reads "none" must have left the list altogether: only the other day's entry
        // is then counted, otherwise two.
        EXPECT_EQ(record.RiyoSougeiDataList()->Count(), state(record, day) == "none" ? 1 : 2);
    }
}

} // namespace
