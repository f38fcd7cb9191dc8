#pragma once

// What the actuals tests read and store of plans: a report's visit days as text, and the
// medical plan of layout 8 in the nursing project that the imports fill.

#include "modules/nursing/plans/ZLKangoHokokusyo.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "platform/rtl/DateTime.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace planstest {

// The report's visit days as "day:kind/kind", in list order.
inline QStringList daysOf(const TZLKangoHokokusyo& AReport)
{
    QStringList days;
    for (int i = 0; i < AReport.HoumonDateList->Count(); ++i) {
        const TZLHoumonDate& day = *AReport.HoumonDate(i);
        int y = 0, m = 0, d = 0;
        rtl::decodeDate(day.HoumonDate(), y, m, d);
        days << QString::number(d) + QLatin1Char(':') + day.HoumonKbnList->Strings().join(QLatin1Char('/'));
    }
    return days;
}

// A medical plan of layout 8 of group 1 and project 2, with or without its report.
inline void fillMedicalPlan(TZLKangoKeikakusyo& APlan, bool AReport)
{
    APlan.UnyoGroupID->SetNumber(1);
    APlan.UnyoProjectID->SetNumber(2);
    APlan.SyosikiKbn->SetText(QStringLiteral("2"));
    APlan.YosikiKbn->SetText(QStringLiteral("8"));
    APlan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(AReport);
}

// An emergency visit on the 20th of May 2024, which an import must drop.
inline void addStaleDay(TZLKangoHokokusyo& AReport)
{
    auto& stale = *zx::zx_cast<TZLHoumonDate>(AReport.HoumonDateList->ZXAdd());
    stale.SetHoumonDate(rtl::encodeDate(2024, 5, 20));
    stale.HoumonKbnList->Add(QStringLiteral("3"));
}

// A letter to the addressee with counts a count must replace.
inline void fillStaleCounts(TZLKangoJyohoteikyo& ALetter, const char* AAddressee)
{
    ALetter.JyohoTeikyoSakiKbn->SetText(QString::fromLatin1(AAddressee));
    ALetter.HoumonKaisu->SetNumber(99);
    ALetter.HoumonNissu->SetNumber(99);
}

// The letter's visit days and visits; AVisits -1: no visit count.
inline void expectCounts(const TZLKangoJyohoteikyo& ALetter, int ADays, int AVisits)
{
    EXPECT_EQ(ALetter.HoumonNissu->Number(), ADays);
    if (AVisits < 0)
        EXPECT_TRUE(ALetter.HoumonKaisu->IsNull());
    else
        EXPECT_EQ(ALetter.HoumonKaisu->Number(), AVisits);
}

} // namespace planstest
