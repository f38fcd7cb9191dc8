// The corrections of a statement in memory, apart from the screen: which lines the list
// shows, which line a list row stands for in every payer, the copies of a line kept in step
// across payers when it is changed, removed or moved, where a public-expense programme goes
// among the payers and what the placeholder payer becomes.

#include "modules/claims/statementeditor/StatementEdits.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace {

using statementeditor::TKohi;
using statementeditor::TLineEditScope;
using statementeditor::TTeireLine;

std::unique_ptr<THknRepKohiBetuMeisai> line(const QString& code, const QString& kohiNissu = {})
{
    auto l = std::make_unique<THknRepKohiBetuMeisai>();
    l->ServiceCode = code;
    l->ServiceName = QStringLiteral("名称") + code;
    l->Nissu = QStringLiteral("1");
    l->KohiNissu = kohiNissu;
    l->KohiServiceTensu = kohiNissu;
    return l;
}

std::unique_ptr<THknRepKohiBetuSyukei> totals(const QString& syurui)
{
    auto t = std::make_unique<THknRepKohiBetuSyukei>();
    t->ServiceSyurui = syurui;
    return t;
}

// A payer holding lines of the codes, with per-type totals of their types.
std::unique_ptr<THknRepKohiBetu> payer(std::initializer_list<const char*> codes, int order = 0, const char* name = "")
{
    auto p = std::make_unique<THknRepKohiBetu>();
    p->Order = order;
    p->KohiName = QString::fromUtf8(name);
    QStringList types;
    for (const char* code : codes) {
        p->Lines.push_back(line(QString::fromLatin1(code)));
        const QString type = QString::fromLatin1(code).left(2);
        if (!types.contains(type)) {
            types << type;
            p->SyuruiSyukei.push_back(totals(type));
        }
    }
    return p;
}

QStringList codesOf(const THknRepKohiBetu& p)
{
    QStringList codes;
    for (const auto& l : p.Lines)
        codes << l->ServiceCode;
    return codes;
}

QStringList typesOf(const THknRepKohiBetu& p)
{
    QStringList types;
    for (const auto& t : p.SyuruiSyukei)
        types << t->ServiceSyurui;
    return types;
}

QStringList split(const char* codes)
{
    return QString::fromLatin1(codes).split(u' ', Qt::SkipEmptyParts);
}

// The same lines in every payer: the insurance side of a statement with two programmes.
THknRepKyotaku twoPayers(std::initializer_list<const char*> codes)
{
    THknRepKyotaku s;
    s.KohiBetu.push_back(payer(codes, 1, "12：生活保護"));
    s.KohiBetu.push_back(payer(codes, 2, "25：中国残留邦人等"));
    return s;
}

TEST(StatementEdits, TheListLeavesOutMealLinesOnVisitFormsAndOnFacilityFormsFromApril2003)
{
    struct Case {
        int form;
        int month;
        const char* code;
        bool listed;
    };
    const Case cases[] = {
        {1, 202404, "501111", false}, {22, 202404, "501111", false}, {23, 200003, "501111", false},
        {1, 202404, "111211", true},  {7, 200304, "501111", false},  {8, 200304, "501111", false},
        {9, 202404, "501111", false}, {92, 202404, "501111", false}, {7, 200303, "501111", true},
        {9, 200303, "501111", true},  {7, 200304, "511241", true},   {2, 202404, "501111", true},
        {5, 202404, "501111", true},  {3, 202404, "501111", true},   {7, 202404, "150050", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("form %1 month %2 code %3").arg(c.form).arg(c.month).arg(QLatin1String(c.code)).toStdString());
        THknRepKohiBetuMeisai l;
        l.ServiceCode = QString::fromLatin1(c.code);
        EXPECT_EQ(statementeditor::isListedLine(c.form, c.month, l), c.listed);
    }
}

TEST(StatementEdits, ARowStandsForTheLineAtTheSamePositionAmongTheListedLines)
{
    const auto p = payer({"511241", "501111", "511242", "501112", "511243"});
    struct Case {
        int form;
        int month;
        int row;
        int index;
    };
    const Case cases[] = {
        // The meal lines are not listed: the rows skip them.
        {7, 202404, 0, 0}, {7, 202404, 1, 2}, {7, 202404, 2, 4}, {7, 202404, 3, -1}, {7, 202404, -1, -1},
        // Before April 2003 every line is listed.
        {7, 200303, 1, 1}, {7, 200303, 4, 4}, {7, 200303, 5, -1},
        {5, 202404, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("form %1 month %2 row %3").arg(c.form).arg(c.month).arg(c.row).toStdString());
        EXPECT_EQ(statementeditor::lineIndexOfRow(*p, c.row, c.form, c.month), c.index);
    }
}

TEST(StatementEdits, AChangedLineReachesEveryPayerAndThePublicCountsOnlyAsTheScopeSays)
{
    struct Case {
        int shown;
        bool allKohi;
        QString kohi0;  // the public count the payers hold afterwards
        QString kohi1;
    };
    const Case cases[] = {
        {0, false, QStringLiteral("5"), QStringLiteral("9")},
        {1, false, QStringLiteral("9"), QStringLiteral("5")},
        {0, true, QStringLiteral("5"), QStringLiteral("5")},
        {1, true, QStringLiteral("5"), QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown * 10 + int(c.allKohi));
        // A meal line before the row's line, left out by the list of a facility form.
        THknRepKyotaku s = twoPayers({"511241", "501111", "511242", "511243"});
        for (const auto& p : s.KohiBetu)
            for (const auto& l : p->Lines)
                l->KohiNissu = QStringLiteral("9");
        TTeireLine values = statementeditor::teireLineOf(*s.KohiBetu[0]->Lines[2]);
        values.Kaisu = QStringLiteral("7");
        values.KohiKaisu = QStringLiteral("5");
        values.KohiTani = QStringLiteral("50");
        values.SigenCD = QStringLiteral("520");
        TLineEditScope scope;
        scope.ShownPayer = c.shown;
        scope.AllKohi = c.allKohi;
        scope.ManyKohi = true;
        ASSERT_TRUE(statementeditor::editLineOfRow(s, 1, values, scope, 7, 202404));
        for (int p = 0; p < 2; ++p) {
            const auto& lines = s.KohiBetu[std::size_t(p)]->Lines;
            EXPECT_EQ(lines[2]->Nissu, QStringLiteral("7")) << p;
            EXPECT_EQ(lines[2]->SigenCD, 520) << p;
            EXPECT_EQ(lines[2]->KohiNissu, p == 0 ? c.kohi0 : c.kohi1) << p;
            // The neighbours, the meal line above all, are left as they were.
            for (int other : {0, 1, 3}) {
                EXPECT_EQ(lines[std::size_t(other)]->Nissu, QStringLiteral("1")) << p << other;
                EXPECT_EQ(lines[std::size_t(other)]->KohiNissu, QStringLiteral("9")) << p << other;
            }
        }
    }
}

TEST(StatementEdits, ARowThatIsNoLineChangesNothing)
{
    THknRepKyotaku s = twoPayers({"111211", "501111"});
    TTeireLine values;
    values.Kaisu = QStringLiteral("7");
    TLineEditScope scope;
    // On a visit form the meal line is not listed: there is no second row.
    EXPECT_FALSE(statementeditor::editLineOfRow(s, 1, values, scope, 1, 202404));
    EXPECT_TRUE(statementeditor::deleteLineOfRow(s, 1, 0, 1, 202404).isEmpty());
    EXPECT_EQ(statementeditor::moveLineOfRow(s, 0, 1, 0, 1, 202404), -1);
    scope.ShownPayer = 2;
    EXPECT_FALSE(statementeditor::editLineOfRow(s, 0, values, scope, 1, 202404));
    for (const auto& p : s.KohiBetu) {
        EXPECT_EQ(codesOf(*p), (QStringList{QStringLiteral("111211"), QStringLiteral("501111")}));
        EXPECT_EQ(p->Lines[0]->Nissu, QStringLiteral("1"));
    }
}

TEST(StatementEdits, ARemovedLineLeavesEveryPayerAndTakesItsTypeTotalsOnlyWithTheLastLineOfTheType)
{
    struct Case {
        int form;
        int row;
        const char* removed;
        const char* lines;  // left in every payer
        const char* types;  // per-type totals left in every payer
    };
    const Case cases[] = {
        {7, 1, "151521", "111211 501111 155301 111212", "11 50 15"},
        {7, 3, "111212", "111211 501111 151521 155301", "11 50 15"},
        {7, 0, "111211", "501111 151521 155301 111212", "11 50 15"},
        // Before April 2003 the meal line is a row of its own, and its type goes with it.
        {7, 1, "501111", "111211 151521 155301 111212", "11 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        THknRepKyotaku s = twoPayers({"111211", "501111", "151521", "155301", "111212"});
        const int month = QLatin1String(c.removed).startsWith(QLatin1String("50")) ? 200303 : 202404;
        EXPECT_EQ(statementeditor::deleteLineOfRow(s, c.row, 1, c.form, month), QString::fromLatin1(c.removed));
        for (const auto& p : s.KohiBetu) {
            EXPECT_EQ(codesOf(*p), split(c.lines));
            EXPECT_EQ(typesOf(*p), split(c.types));
        }
    }
    // Both lines of a type gone: its totals go from every payer.
    THknRepKyotaku s = twoPayers({"111211", "151521", "155301"});
    statementeditor::deleteLineOfRow(s, 1, 0, 2, 202404);
    for (const auto& p : s.KohiBetu)
        EXPECT_EQ(typesOf(*p), split("11 15"));
    statementeditor::deleteLineOfRow(s, 1, 0, 2, 202404);
    for (const auto& p : s.KohiBetu)
        EXPECT_EQ(typesOf(*p), split("11"));
}

TEST(StatementEdits, AMovedLineChangesPlacesWithItsListedNeighbourInEveryPayer)
{
    struct Case {
        int form;
        int month;
        int row;
        int step;
        int movedTo;        // -1: nothing moves
        const char* lines;  // every payer's lines afterwards
    };
    // Lines A B (meal) C D: the list of a facility form from April 2003 shows A C D.
    const Case cases[] = {
        {7, 202404, 1, -1, 0, "511243 511241 501111 511244"},
        {7, 202404, 0, 1, 1, "501111 511243 511241 511244"},
        {7, 202404, 1, 1, 2, "511241 501111 511244 511243"},
        {7, 202404, 2, -1, 1, "511241 501111 511244 511243"},
        {7, 202404, 0, -1, -1, "511241 501111 511243 511244"},
        {7, 202404, 2, 1, -1, "511241 501111 511243 511244"},
        {7, 202404, 3, -1, -1, "511241 501111 511243 511244"},
        // Where every line is listed the line changes places with the next one.
        {7, 200303, 1, -1, 0, "501111 511241 511243 511244"},
        {5, 202404, 1, 1, 2, "511241 511243 501111 511244"},
        {5, 202404, 3, 1, -1, "511241 501111 511243 511244"},
        // Steps other than one row move nothing.
        {5, 202404, 1, 2, -1, "511241 501111 511243 511244"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("form %1 month %2 row %3 step %4").arg(c.form).arg(c.month).arg(c.row).arg(c.step).toStdString());
        THknRepKyotaku s = twoPayers({"511241", "501111", "511243", "511244"});
        EXPECT_EQ(statementeditor::moveLineOfRow(s, c.row, c.step, 1, c.form, c.month), c.movedTo);
        for (const auto& p : s.KohiBetu)
            EXPECT_EQ(codesOf(*p), split(c.lines));
    }
}

TEST(StatementEdits, AnAddedLineGoesToEveryPayerWithItsTypeTotals)
{
    THknRepKyotaku s = twoPayers({"111211"});
    TTeireLine values;
    values.Naiyo = QStringLiteral("通所介護");
    values.ServiceCD = QStringLiteral("151521");
    values.Kaisu = QStringLiteral("2");
    values.SigenCD = QStringLiteral("x");
    QStringList asked;
    statementeditor::addLineToEveryPayer(s, values, [&](const QString& code, THknRepKyotaku& statement) {
        asked << code;
        for (const auto& p : statement.KohiBetu)
            if (!typesOf(*p).contains(code.left(2)))
                p->SyuruiSyukei.push_back(totals(code.left(2)));
    });
    EXPECT_EQ(asked, (QStringList{QStringLiteral("151521"), QStringLiteral("151521")}));
    for (const auto& p : s.KohiBetu) {
        EXPECT_EQ(codesOf(*p), split("111211 151521"));
        EXPECT_EQ(p->Lines[1]->Nissu, QStringLiteral("2"));
        EXPECT_EQ(p->Lines[1]->SigenCD, 0);
        // No limit mark from the dialog: the service is outside the limit.
        EXPECT_EQ(p->Lines[1]->GendoFlag, 1);
        EXPECT_EQ(typesOf(*p), split("11 15"));
    }
    // The two copies are the payers' own.
    EXPECT_NE(s.KohiBetu[0]->Lines[1].get(), s.KohiBetu[1]->Lines[1].get());
}

TKohi kohi(int yusen, const char* hobetu, const char* name)
{
    TKohi k;
    k.Yusen = yusen;
    k.Hobetu = QString::fromLatin1(hobetu);
    k.KohiName = QString::fromUtf8(name);
    k.FutanNo = k.Hobetu + QStringLiteral("130011");
    k.JyukyuNo = QStringLiteral("1234567");
    k.KyufuRitu = 100;
    k.HonninFutan = 15000;
    return k;
}

TEST(StatementEdits, AProgrammeGoesAfterEveryPayerOfTheSamePriorityAndTheFirstKeepsTheInsuranceRate)
{
    struct Case {
        int yusen;
        int index;
        const char* rates;  // the insurance benefit rate of each payer afterwards
        const char* days;   // of the copied line: whose lines the new payer took
    };
    // The lines come from the payer after the new one, from the first when it goes last.
    const Case cases[] = {
        {0, 0, "90 - 80", "1"},
        {1, 1, "90 90 80", "25"},
        {2, 2, "90 80 90", "1"},
        {5, 2, "90 80 90", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yusen);
        THknRepKyotaku s;
        s.KohiBetu.push_back(payer({"511241", "501111"}, 1, "12：生活保護"));
        s.KohiBetu.push_back(payer({"511241", "501111"}, 2, "25：中国残留邦人等"));
        s.KohiBetu[0]->HokenRituText = QStringLiteral("90");
        s.KohiBetu[1]->HokenRituText = QStringLiteral("80");
        s.KohiBetu[1]->Lines[0]->Nissu = QStringLiteral("25");
        QStringList asked;
        const int index = statementeditor::addKohi(s, kohi(c.yusen, "54", "難病"), 0, 7, 202404, QStringLiteral("0000034567"),
                                                   [&](const QString& code, THknRepKyotaku&) { asked << code; });
        EXPECT_EQ(index, c.index);
        ASSERT_EQ(s.KohiBetu.size(), 3u);
        QStringList rates;
        for (const auto& p : s.KohiBetu)
            rates << (p->HokenRituText.isEmpty() ? QStringLiteral("-") : p->HokenRituText);
        EXPECT_EQ(rates, split(c.rates));
        const THknRepKohiBetu& added = *s.KohiBetu[std::size_t(index)];
        EXPECT_EQ(added.KohiName, QStringLiteral("54：難病"));
        EXPECT_EQ(added.KohiFutansyaNo, QStringLiteral("54130011"));
        EXPECT_EQ(added.KohiRitu, QStringLiteral("100"));
        EXPECT_EQ(added.Order, c.yusen);
        // The service lines of its neighbour, without the meal line.
        EXPECT_EQ(codesOf(added), split("511241"));
        EXPECT_EQ(added.Lines[0]->Nissu, QString::fromLatin1(c.days));
        EXPECT_EQ(asked, split("511241"));
        EXPECT_EQ(added.KinkyuRyoyo.size(), 1u);
        EXPECT_EQ(added.TokuteiSinryo.size(), 1u);
    }
}

TEST(StatementEdits, ThePlaceholderBecomesTheFirstProgrammeAndComesBackWhenTheLastGoes)
{
    THknRepKyotaku s;
    s.KohiBetu.push_back(payer({"511241", "501111"}, 0, "(公費適用なし)"));
    THknRepKohiBetu& only = *s.KohiBetu[0];
    only.HokenRituText = QStringLiteral("90");
    only.Lines[0]->KohiNissu = QStringLiteral("25");
    only.Lines[0]->KohiServiceTensu = QStringLiteral("20050");
    only.Syukei.KohiFutan = QStringLiteral("100");
    auto resident = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
    resident->KohiFutan = QStringLiteral("1200");
    resident->KohiNissu = QStringLiteral("25");
    resident->RiyosyaFutan = QStringLiteral("0");
    only.TokuteiNyusyosya.Lines.push_back(std::move(resident));
    EXPECT_TRUE(statementeditor::hasOnlyPlaceholder(s));
    // Nothing to remove while only the placeholder is there.
    EXPECT_FALSE(statementeditor::deleteKohi(s, 0));

    int asked = 0;
    EXPECT_EQ(statementeditor::addKohi(s, kohi(1, "12", "生活保護"), 0, 7, 202404, QStringLiteral("0000034567"),
                                       [&](const QString&, THknRepKyotaku&) { ++asked; }),
              0);
    ASSERT_EQ(s.KohiBetu.size(), 1u);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(statementeditor::hasOnlyPlaceholder(s));
    EXPECT_EQ(only.KohiName, QStringLiteral("12：生活保護"));
    EXPECT_EQ(only.HokenRituText, QStringLiteral("90"));
    // Public assistance on a facility form: its own payment goes into the payer's totals.
    EXPECT_EQ(only.Syukei.KohiFutan, QStringLiteral("15000"));
    EXPECT_TRUE(only.KinkyuRyoyo.empty());

    EXPECT_TRUE(statementeditor::deleteKohi(s, 0));
    ASSERT_EQ(s.KohiBetu.size(), 1u);
    EXPECT_TRUE(statementeditor::hasOnlyPlaceholder(s));
    EXPECT_TRUE(only.KohiFutansyaNo.isEmpty());
    EXPECT_EQ(only.KohiRitu, QStringLiteral("0"));
    EXPECT_EQ(only.HokenRituText, QStringLiteral("90"));
    EXPECT_EQ(codesOf(only), split("511241 501111"));
    EXPECT_TRUE(only.Lines[0]->KohiNissu.isEmpty());
    EXPECT_TRUE(only.Lines[0]->KohiServiceTensu.isEmpty());
    EXPECT_TRUE(only.Syukei.KohiFutan.isEmpty());
    // The public share of a special-resident line becomes the user's.
    EXPECT_EQ(only.TokuteiNyusyosya.Lines[0]->RiyosyaFutan, QStringLiteral("1200"));
    EXPECT_TRUE(only.TokuteiNyusyosya.Lines[0]->KohiFutan.isEmpty());
}

TEST(StatementEdits, TheOwnPaymentOfPublicAssistanceGoesOnlyToFacilityFormsOfInsuredPersons)
{
    struct Case {
        const char* hobetu;
        int form;
        const char* hihoken;
        const char* kohiFutan;
    };
    const Case cases[] = {
        {"12", 7, "0000034567", "15000"}, {"25", 92, "0000034567", "15000"}, {"12", 9, "H000034567", ""},
        {"12", 5, "0000034567", ""},      {"54", 8, "0000034567", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.hobetu)).arg(c.form).arg(QLatin1String(c.hihoken)).toStdString());
        THknRepKyotaku s;
        s.KohiBetu.push_back(payer({"511241"}, 0, "(公費適用なし)"));
        statementeditor::addKohi(s, kohi(1, c.hobetu, "公費"), 0, c.form, 202404, QString::fromLatin1(c.hihoken), {});
        EXPECT_EQ(s.KohiBetu[0]->Syukei.KohiFutan, QString::fromLatin1(c.kohiFutan));
    }
}

TEST(StatementEdits, RemovingTheFirstOfSeveralProgrammesHandsTheInsuranceRateOn)
{
    struct Case {
        int removed;
        const char* names;  // left
        const char* rates;
    };
    const Case cases[] = {
        {0, "25：中国残留邦人等 54：難病", "90 -"},
        {1, "12：生活保護 54：難病", "90 -"},
        {2, "12：生活保護 25：中国残留邦人等", "90 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        THknRepKyotaku s = twoPayers({"511241"});
        s.KohiBetu.push_back(payer({"511241"}, 3, "54：難病"));
        s.KohiBetu[0]->HokenRituText = QStringLiteral("90");
        EXPECT_TRUE(statementeditor::deleteKohi(s, c.removed));
        QStringList names, rates;
        for (const auto& p : s.KohiBetu) {
            names << p->KohiName;
            rates << (p->HokenRituText.isEmpty() ? QStringLiteral("-") : p->HokenRituText);
        }
        EXPECT_EQ(names, QString::fromUtf8(c.names).split(u' '));
        EXPECT_EQ(rates, split(c.rates));
        EXPECT_EQ(s.KohiBetu[0]->HokenRitu, c.removed == 0 ? 90 : 0);
    }
    THknRepKyotaku s = twoPayers({"511241"});
    EXPECT_FALSE(statementeditor::deleteKohi(s, 2));
    EXPECT_FALSE(statementeditor::deleteKohi(s, -1));
    EXPECT_EQ(s.KohiBetu.size(), 2u);
}

} // namespace
