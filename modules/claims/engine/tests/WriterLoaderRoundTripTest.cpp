// What the statement writer stores, the statement loaders read back: a visit statement and a
// health-facility statement written with fSaveMeisai and loaded again; on both engines.

#include "ClaimStorageFixture.h"

#include "StatementFixture.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/MeisaiLoad.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimStorageTest;

// The values both sides hold, one "name=value" a line; the totals of the visit forms per
// service type, those of the facility forms per payer.
QStringList stored(const THknRepKyotaku& s, bool facility)
{
    QStringList out;
    const THknRepRiyosyaInfo& r = s.Riyosya;
    out << QStringList{r.Name, r.Kana, QString::number(r.Sex), QString::number(r.YokaigoKbn),
                       QString::number(r.KyotakuJigyosyoCD), QString::number(r.KeikakuSakuseiKbn),
                       QString::number(r.SyafukuKeigenRitu)}
               .join(u'|');
    out << QStringList{s.KaisiDate.trimmed(), s.TyusiDate.trimmed(), s.NyusyoDate.trimmed(), s.NyusyoJitNissu,
                       QString::number(s.TyusiRiyu), s.Syusyobyo}
               .join(u'|');
    for (const auto& p : s.KohiBetu) {
        out << QStringLiteral("payer=") + QStringList{p->KohiFutansyaNo, p->KohiJukyusyaNo, p->HokenRituText, p->KohiRitu,
                                                      p->HokenSeikyu, p->KohiSeikyu, p->KohiName}
                                              .join(u'|');
        for (const auto& l : p->Lines)
            out << QStringLiteral("line=") + QStringList{l->ServiceCode, l->Tensu, l->Nissu, l->ServiceTensu, l->KohiNissu,
                                                         l->KohiServiceTensu, QString::number(l->PrintOrder),
                                                         QString::number(l->SigenCD), l->KyufuRitu, l->Tekiyo}
                                                 .join(u'|');
        // The facility loader takes the name and days of a totals row from elsewhere.
        const auto totals = [&](const THknRepKohiBetuSyukei& t) {
            out << QStringLiteral("totals=") + QStringList{facility ? QString() : t.ServiceSyuruiName,
                                                           facility ? QString() : t.JitNissuText, t.TensuGokei, t.Tanka,
                                                           t.Seikyu, t.Iryohi[1].Seikyu}
                                                   .join(u'|');
        };
        if (facility)
            totals(p->Syukei);
        else
            for (const auto& t : p->SyuruiSyukei)
                totals(*t);
        for (const auto& k : p->KinkyuRyoyo)
            out << QStringLiteral("emergency=") + QStringList{k->Syobyo[0], k->SyoteiSyobyo[0], k->KinkyuTensu,
                                                              k->GoukeiTensu, k->Tekiyo.strings().join(u'/')}
                                                      .join(u'|');
        for (const auto& i : p->TokuteiNyusyosya.Lines)
            out << QStringLiteral("resident=") + QStringList{i->ServiceCode, i->ServiceName, i->Nissu, i->Hiyo}.join(u'|');
    }
    for (const auto& k : s.SyafukuKeigen)
        out << QStringLiteral("reduction=") + QStringList{k->ServiceSyurui, k->JuryoFutan, k->Keigen, k->Biko}.join(u'|');
    return out;
}

class WriterLoaderRoundTrip : public ClaimStorageTest {
protected:
    TMeisaiLoadKey keyOf(const TClaimKey& claim) const
    {
        TMeisaiLoadKey key;
        key.YosikiCD = claim.YosikiCD;
        key.RiyosyaID = claim.RiyosyaID;
        key.JigyosyoCD = claim.JigyosyoCD;
        key.SkNengetsu = claim.SkNengetsu;
        key.TeikyoYM = claim.TeikyoYM;
        return key;
    }

    // A statement of the test master's services with the sample's recipient, holding only
    // the parts its form has (a visit form: start date and reductions; a facility form: the
    // stay, emergency care and special-resident costs).
    std::unique_ptr<THknRepKyotaku> statementOf(int sigenCD, const QString& code, const QString& type, bool facility)
    {
        auto s = sampleStatement();
        if (facility) {
            s->KaisiDate = QString(16, u' ');
            s->Riyosya.SyafukuKeigen = false;
            s->Riyosya.SyafukuKeigenRitu = 0;
            s->SyafukuKeigen.clear();
        } else {
            s->NyusyoDate.clear();
            s->NyusyoJitNissu.clear();
            s->Syusyobyo.clear();
        }
        for (auto& payer : s->KohiBetu) {
            payer->KohiSeikyu = QStringLiteral("0");
            payer->Lines.clear();
            payer->SyuruiSyukei.clear();
            if (!facility) {
                payer->KinkyuRyoyo.clear();
                payer->TokuteiNyusyosya.Lines.clear();
            }
            claimtest::addLine(*payer, sigenCD, code, QStringLiteral("400"), QStringLiteral("4"));
            auto& line = *payer->Lines.back();
            line.ServiceTensu = QStringLiteral("1600");
            line.KyufuRitu = QStringLiteral("90");
            line.Tekiyo = QStringLiteral("摘要");
            line.PrintOrder = 1;  // the writer numbers the lines in print order
            claimtest::addTypeTotals(*payer, type, QStringLiteral("1090"));
            THknRepKohiBetuSyukei& total = facility ? payer->Syukei : *payer->SyuruiSyukei.back();
            total.ServiceSyuruiName = QStringLiteral("種類");
            total.JitNissuText = QStringLiteral("4");
            total.TensuGokei = QStringLiteral("1600");
            total.Tanka = QStringLiteral("1090");
            total.Seikyu = QStringLiteral("15696");
            if (facility)
                payer->SyuruiSyukei.clear();
        }
        return s;
    }
};

TEST_P(WriterLoaderRoundTrip, AVisitStatementLoadsBackAsWritten)
{
    claimtest::TestMaster testMaster(202404);
    const TClaimKey claim = claimtest::sampleClaim(1);
    auto written = statementOf(110, QStringLiteral("111111"), QStringLiteral("11"), false);
    ASSERT_TRUE(save(claim, *written));

    THknRepKyotaku loaded;
    const TMeisaiLoadContext loadContext{hoken, testMaster.master};
    ASSERT_TRUE(fLoadMeisaiYosiki2(loadContext, query, query2, keyOf(claim), loaded));
    EXPECT_EQ(stored(loaded, false).join(u'\n').toStdString(), stored(*written, false).join(u'\n').toStdString());
}

TEST_P(WriterLoaderRoundTrip, AHealthFacilityStatementLoadsBackAsWritten)
{
    claimtest::TestMaster testMaster(200805);
    TClaimKey claim = claimtest::sampleClaim(8);
    claim.TeikyoYM = 200805;
    claim.SkNengetsu = 200806;
    auto written = statementOf(520, QStringLiteral("521111"), QStringLiteral("52"), true);
    ASSERT_TRUE(save(claim, *written));

    THknRepKyotaku loaded;
    const TMeisaiLoadContext loadContext{hoken, testMaster.master};
    ASSERT_TRUE(fLoadMeisaiYosiki9(loadContext, query, query2, query3, keyOf(claim), loaded));
    EXPECT_EQ(stored(loaded, true).join(u'\n').toStdString(), stored(*written, true).join(u'\n').toStdString());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, WriterLoaderRoundTrip, db::testing::testEngines(), db::testing::engineTestName);
