// The template files of a plan, a plan with its consent section and a report by form
// kind, layout version and hygiene flag.

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the three inputs and the three file names expected from them. The names
// are UTF-16 literals because they hold Japanese text, while the inputs are plain Latin-1.
struct Case {
    const char* kind;
    const char* version;
    const char* eisei; // the plan's and the report's flag
    const char16_t* plan;
    const char16_t* doui;
    const char16_t* report;
};

// From version "3" on the hygiene flag counts: kind "1" adds 衛生あり for flag "2", while kinds "2"
// and "3" add 衛生なし for flag "1"; the opposite flag adds nothing. A report can carry another suffix
// than its plan, as for 1/3/1 with H24 and H26. The consent name is the plan's with _同意 after 計画書.
// A kind outside "1" to "3" gives empty names.
const Case kCases[] = {
    {"1", "", "1", u"介_訪問看護計画書.zxt", u"介_訪問看護計画書_同意.zxt", u"介_訪問看護報告書.zxt"},
    {"2", "1", "2", u"医_訪問看護計画書.zxt", u"医_訪問看護計画書_同意.zxt", u"医_訪問看護報告書.zxt"},
    {"3", "x", "1", u"医精_訪問看護計画書.zxt", u"医精_訪問看護計画書_同意.zxt", u"医精_訪問看護報告書.zxt"},
    {"1", "2", "2", u"介_訪問看護計画書_H24.zxt", u"介_訪問看護計画書_同意_H24.zxt", u"介_訪問看護報告書_H24.zxt"},
    {"3", "2", "1", u"医精_訪問看護計画書_H24.zxt", u"医精_訪問看護計画書_同意_H24.zxt", u"医精_訪問看護報告書_H24.zxt"},
    {"1", "3", "1", u"介_訪問看護計画書_H24.zxt", u"介_訪問看護計画書_同意_H24.zxt", u"介_訪問看護報告書_H26.zxt"},
    {"1", "3", "2", u"介_訪問看護計画書_H26_衛生あり.zxt", u"介_訪問看護計画書_同意_H26_衛生あり.zxt",
     u"介_訪問看護報告書_H26_衛生あり.zxt"},
    {"2", "3", "1", u"医_訪問看護計画書_H26_衛生なし.zxt", u"医_訪問看護計画書_同意_H26_衛生なし.zxt",
     u"医_訪問看護報告書_H26_衛生なし.zxt"},
    {"1", "4", "1", u"介_訪問看護計画書_H24.zxt", u"介_訪問看護計画書_同意_H24.zxt", u"介_訪問看護報告書_H26.zxt"},
    {"2", "4", "2", u"医_訪問看護計画書_H26.zxt", u"医_訪問看護計画書_同意_H26.zxt", u"医_訪問看護報告書_H30.zxt"},
    {"1", "5", "2", u"介_訪問看護計画書_H30_衛生あり.zxt", u"介_訪問看護計画書_同意_H30_衛生あり.zxt",
     u"介_訪問看護報告書_H30_衛生あり.zxt"},
    {"3", "6", "2", u"医精_訪問看護計画書_H26.zxt", u"医精_訪問看護計画書_同意_H26.zxt", u"医精_訪問看護報告書_H30.zxt"},
    {"3", "7", "1", u"医精_訪問看護計画書_H30_衛生なし.zxt", u"医精_訪問看護計画書_同意_H30_衛生なし.zxt",
     u"医精_訪問看護報告書_H30_2_衛生なし.zxt"},
    {"1", "7", "1", u"介_訪問看護計画書_H30.zxt", u"介_訪問看護計画書_同意_H30.zxt", u"介_訪問看護報告書_H30.zxt"},
    {"2", "8", "2", u"医_訪問看護計画書_R02.zxt", u"医_訪問看護計画書_同意_R02.zxt", u"医_訪問看護報告書_R02.zxt"},
    {"2", "8", "1", u"医_訪問看護計画書_R02_衛生なし.zxt", u"医_訪問看護計画書_同意_R02_衛生なし.zxt",
     u"医_訪問看護報告書_R02_衛生なし.zxt"},
    {"1", "8", "2", u"介_訪問看護計画書_H30_衛生あり.zxt", u"介_訪問看護計画書_同意_H30_衛生あり.zxt",
     u"介_訪問看護報告書_H30_衛生あり.zxt"},
    {"4", "8", "1", u"", u"", u""},
    {"", "2", "1", u"", u"", u""},
};

// A new plan is built for each row, so no value carries over from the row before. The label, for
// example "2/8/1", tells which row failed.
TEST(TemplateNames, KindVersionAndHygieneFlagChooseTheTemplate)
{
    for (const Case& c : kCases) {
        TZLKangoKeikakusyo plan;
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.YosikiKbn->SetText(QString::fromLatin1(c.version));
        plan.EiseiZairyoUmu->SetText(QString::fromLatin1(c.eisei));
        plan.ZLKangoHokokusyo->EiseiZairyoUmu->SetText(QString::fromLatin1(c.eisei));
        const std::string label = std::string(c.kind) + "/" + c.version + "/" + c.eisei;
        EXPECT_EQ(plan.GetTemplateFileName(), QString::fromUtf16(c.plan)) << label;
        EXPECT_EQ(plan.GetDouiTemplateFileName(), QString::fromUtf16(c.doui)) << label;
        EXPECT_EQ(plan.GetHokokusyoTemplateFileName(), QString::fromUtf16(c.report)) << label;
    }
}

// The table sets both flags alike and so cannot show which one the report reads. Here they differ:
// the plan's "2" adds no suffix, while the report's "1" adds 衛生なし.
TEST(TemplateNames, TheReportTakesItsOwnHygieneFlag)
{
    TZLKangoKeikakusyo plan;
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    plan.EiseiZairyoUmu->SetText(QStringLiteral("2"));
    plan.ZLKangoHokokusyo->EiseiZairyoUmu->SetText(QStringLiteral("1"));
    EXPECT_EQ(plan.GetTemplateFileName(), QStringLiteral("医_訪問看護計画書_R02.zxt"));
    EXPECT_EQ(plan.GetHokokusyoTemplateFileName(), QStringLiteral("医_訪問看護報告書_R02_衛生なし.zxt"));
}

} // namespace
