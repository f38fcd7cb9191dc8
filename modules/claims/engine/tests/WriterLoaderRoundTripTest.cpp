// What the statement writer stores, the statement loaders read back: a visit statement and a
// health-facility statement written with fSaveMeisai and loaded again, and a fresh statement
// read back from the payer rows its first write kept in memory as from the stored rows; on
// both engines.

#include "ClaimStorageFixture.h"

#include "StatementFixture.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/WriteSeikyuMeisai.h"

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

    // A fresh statement of two payers (the second public, its numbers padded when read), its
    // lines and totals of the test master's services out of the table's order.
    static std::unique_ptr<THknRepKyotaku> freshStatement(int sigenCD, const std::vector<const char*>& codes,
                                                          const std::vector<const char*>& types)
    {
        auto s = sampleStatement();
        s->Riyosya.SyafukuKeigen = false;
        s->SyafukuKeigen.clear();
        for (auto& payer : s->KohiBetu) {
            payer->Lines.clear();
            payer->SyuruiSyukei.clear();
            payer->KinkyuRyoyo.clear();
            payer->TokuteiSinryo.clear();
            payer->TokuteiNyusyosya.Lines.clear();
            for (const char* code : codes)
                claimtest::addLine(*payer, sigenCD, QString::fromLatin1(code), QStringLiteral("100"), QStringLiteral("2"), 0,
                                   QStringLiteral("200"));
            for (const char* type : types)
                claimtest::addTypeTotals(*payer, QString::fromLatin1(type), QStringLiteral("1090")).TensuGokei =
                    QStringLiteral("7%1").arg(QString::fromLatin1(type));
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

// A facility payer without special-resident items keeps its meal claim through a load and a
// save: its row holds the claim the writer took from the items' totals, 0 as the creation run
// counts it, or none for a welfare-only recipient.
TEST_P(WriterLoaderRoundTrip, AMealClaimWithoutSpecialResidentItemsIsWrittenBackAsLoaded)
{
    claimtest::TestMaster testMaster(202406);
    TClaimKey claim = claimtest::sampleClaim(7);
    claim.TeikyoYM = 202406;
    claim.SkNengetsu = 202407;
    const QString payerRows = QStringLiteral("select 適用順位, 保険食事提供費請求額, 公費食事提供費請求分 from RECEIPT.基本情報"
                                             " order by 1");
    const std::pair<const char*, const char*> claims[] = {{"0", "1|0|-"}, {"", "1|-|-"}};
    for (const auto& [total, expected] : claims) {
        SCOPED_TRACE(total);
        auto written = statementOf(500, QStringLiteral("511111"), QStringLiteral("51"), true);
        for (auto& payer : written->KohiBetu) {
            payer->TokuteiNyusyosya = THknRepTokuteiNyusyosya{};
            payer->TokuteiNyusyosya.HokenSeikyuGokei = QString::fromLatin1(total);
        }
        ASSERT_TRUE(save(claim, *written)) << shownTexts().join(u'/').toStdString();
        const QStringList before = rows(payerRows);
        ASSERT_FALSE(before.isEmpty());
        EXPECT_EQ(before.front().toStdString(), expected);

        THknRepKyotaku loaded;
        ASSERT_TRUE(fLoadMeisaiYosiki8(TMeisaiLoadContext{hoken, testMaster.master}, query, query2, keyOf(claim), loaded));
        ASSERT_TRUE(save(claim, loaded)) << shownTexts().join(u'/').toStdString();
        EXPECT_EQ(rows(payerRows), before);
    }
}

// A stored line whose service the master does not know (an old statement's line) is loaded as
// stored and marked, goes through the recalculation as it was and is written back unchanged
// by the next save; only the creation run's read-back leaves it out.
TEST_P(WriterLoaderRoundTrip, ALineTheMasterDoesNotKnowIsKeptAndWrittenBack)
{
    claimtest::TestMaster testMaster(202404);
    const TClaimKey claim = claimtest::sampleClaim(1);
    auto written = statementOf(110, QStringLiteral("111111"), QStringLiteral("11"), false);
    THknRepKohiBetuMeisai& old = claimtest::addLine(*written->KohiBetu.front(), 110, QStringLiteral("11Z999"),
                                                    QStringLiteral("250"), QStringLiteral("2"));
    old.ServiceTensu = QStringLiteral("500");
    old.ServiceName = QStringLiteral("旧サービス");
    old.KyufuRitu = QStringLiteral("90");
    old.PrintOrder = 2;
    ASSERT_TRUE(save(claim, *written)) << shownTexts().join(u'/').toStdString();
    const QString lines = QStringLiteral("select 適用順位, サービス種類コード || サービス項目コード, 点数, 日数回数, サービス点数,"
                                         " 公費対象日数回数, 公費対象サービス点数, 摘要, サービス名称, 印刷順, 保険者番号,"
                                         " 社会資源ＣＤ, 給付率 from RECEIPT.明細情報 order by 1, 2");
    const QStringList before = rows(lines);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(before.join(u'\n').contains(QStringLiteral("11Z999|250|2|500")));

    THknRepKyotaku loaded;
    const TMeisaiLoadContext editing{hoken, testMaster.master};
    ASSERT_TRUE(fLoadMeisaiYosiki2(editing, query, query2, keyOf(claim), loaded));
    const auto& first = loaded.KohiBetu.front()->Lines;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FALSE(first.front()->StoredOnly);
    EXPECT_TRUE(first.back()->StoredOnly);
    EXPECT_EQ(first.back()->ServiceCode, QStringLiteral("11Z999"));
    EXPECT_EQ(first.back()->ServiceName, QStringLiteral("旧サービス"));
    EXPECT_EQ(first.back()->GendoFlag, 1);
    claims::pMeisaiKeisan(testMaster.master, 1, loaded, claim.TeikyoYM);
    ASSERT_TRUE(save(claim, loaded)) << shownTexts().join(u'/').toStdString();
    EXPECT_EQ(rows(lines), before);

    THknRepKyotaku readBack;
    TMeisaiLoadContext run{hoken, testMaster.master};
    run.skipUnknownLines = true;
    ASSERT_TRUE(fLoadMeisaiYosiki2(run, query, query2, keyOf(claim), readBack));
    ASSERT_EQ(readBack.KohiBetu.front()->Lines.size(), 1u);
    EXPECT_EQ(readBack.KohiBetu.front()->Lines.front()->ServiceCode, QStringLiteral("111111"));
}

using LayoutLoader = bool (*)(const TMeisaiLoadContext&, db::Query&, db::Query&, const TMeisaiLoadKey&, THknRepKyotaku&);

// The recipient and usage parts a statement loads, with the plan office part.
QString recipientAndUsage(const THknRepKyotaku& s)
{
    const THknRepRiyosyaInfo& r = s.Riyosya;
    return QStringList{r.HihokenNo, QString::number(r.SichosonCD), r.HokensyaNo, r.Name, r.Kana, r.BirthDateText,
                       QString::number(r.Sex), QString::number(r.YokaigoKbn), r.NinteiStartText, r.NinteiEndText,
                       QString::number(r.KyusotiCD), QString::number(r.KyotakuJigyosyoCD),
                       QString::number(r.KeikakuSakuseiKbn), QString::number(r.SyafukuKeigenRitu),
                       s.KyotakuJigyosya.JigyosyoNo, s.KyotakuJigyosya.Name, s.KaisiDate, s.TyusiDate,
                       QString::number(s.TyusiRiyu), s.NyusyoDate, s.TaisyoDate, s.DpcCode, s.RiyosyaJotaiCode}
        .join(u'|');
}

// A fresh statement whose first write kept its payer rows in memory, instead of storing them,
// loads as the statement loads from the stored rows: its payers in order, the lines in the
// table's order (by service kind and item, item 8000 after every other item, a line the
// master does not know left out, as the creation run reads it), the totals by kind (a short stay takes the first), the
// short-stay days of the totals; and with the recipient and usage rows as the write put them,
// the plan office's number and name from the office row the run wrote.
TEST_P(WriterLoaderRoundTrip, PayerRowsKeptInMemoryLoadAsTheStoredRowsDo)
{
    struct Case {
        const char* name;
        int form;
        LayoutLoader load;
        int sigenCD;
        std::vector<const char*> codes;
        std::vector<const char*> types;
        QStringList lineOrder;  // the service codes of the first payer as the tables give them
    };
    const Case cases[] = {
        {"visit", 1, fLoadMeisaiYosiki2, 110, {"118000", "119000", "117777", "112222", "111111"}, {"17", "11"},
         {QStringLiteral("111111"), QStringLiteral("112222"), QStringLiteral("119000"), QStringLiteral("118000")}},
        {"short stay", 2, fLoadMeisaiYosiki3, 320, {"216200", "211111", "216100"}, {"22", "21"},
         {QStringLiteral("211111"), QStringLiteral("216100"), QStringLiteral("216200")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claimtest::TestMaster testMaster(202404);
        const TClaimKey claim = claimtest::sampleClaim(c.form);
        for (const char* table : {"基本情報", "明細情報", "集計情報", "利用者情報", "利用状況"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));

        // The plan office's row of the month.
        exec(QStringLiteral("delete from RECEIPT.事業所情報"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                            " values (%1, %2, 31, '1310000031', '支援所', 1090)")
                 .arg(claim.SkNengetsu)
                 .arg(claim.TeikyoYM));
        auto stored = freshStatement(c.sigenCD, c.codes, c.types);
        const TSeikyuMeisaiWriteContext storing{hoken, testMaster.master};
        ASSERT_TRUE(fWriteSeikyuMeisai(storing, query, claim, *stored, false));
        THknRepKyotaku fromTables;
        // Read back as the creation run reads what it has just built.
        TMeisaiLoadContext tables{hoken, testMaster.master};
        tables.skipUnknownLines = true;
        ASSERT_TRUE(c.load(tables, query, query2, keyOf(claim), fromTables));
        ASSERT_EQ(fromTables.KohiBetu.size(), 2u);
        QStringList order;
        for (const auto& line : fromTables.KohiBetu.front()->Lines)
            order << line->ServiceCode;
        EXPECT_EQ(order, c.lineOrder);
        EXPECT_EQ(fromTables.KohiBetu.back()->KohiFutansyaNo, QStringLiteral("12131016"));
        EXPECT_EQ(fromTables.Riyosya.Name, QStringLiteral("介護 花子"));
        EXPECT_EQ(fromTables.KyotakuJigyosya.Name, QStringLiteral("支援所"));

        for (const char* table : {"基本情報", "明細情報", "集計情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        auto kept = freshStatement(c.sigenCD, c.codes, c.types);
        ASSERT_TRUE(fWritesOnlyPayerRows(claim, *kept, false));
        claims::StatementPayerRows rows;
        TRecipientRowsWritten written;
        TSeikyuMeisaiWriteContext keeping{hoken, testMaster.master};
        keeping.keptPayers = &rows;
        keeping.written = &written;
        ASSERT_TRUE(fWriteSeikyuMeisai(keeping, query, claim, *kept, false));
        for (const char* table : {"基本情報", "明細情報", "集計情報"})
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from RECEIPT.") + QString::fromUtf8(table)), QStringLiteral("0"));
        // Read from what was kept, not from the tables.
        for (const char* table : {"利用者情報", "利用状況", "事業所情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        ASSERT_TRUE(written.Recipient && written.Usage);
        TClaimRunContext run;
        run.OfficeRows.Keep({claim.SkNengetsu, claim.TeikyoYM, 31, false},
                            TOfficeRowWritten{QStringLiteral("1310000031"), db::Value::integer(1090), QStringLiteral("支援所"),
                                              {}, {}, {}, {}});
        THknRepKyotaku fromMemory;
        TMeisaiLoadContext memory{hoken, testMaster.master, &run};
        memory.skipUnknownLines = true;
        memory.keptPayers = &rows;
        memory.keptRecipient = &*written.Recipient;
        memory.keptUsage = &*written.Usage;
        ASSERT_TRUE(c.load(memory, query, query2, keyOf(claim), fromMemory));
        EXPECT_EQ(claimtest::dump(fromMemory).join(u'\n').toStdString(),
                  claimtest::dump(fromTables).join(u'\n').toStdString());
        EXPECT_EQ(recipientAndUsage(fromMemory).toStdString(), recipientAndUsage(fromTables).toStdString());
        // A short stay's days come with its totals.
        const auto days = [](const THknRepKyotaku& s) {
            return QStringLiteral("%1|%2|%3").arg(s.TankiKeikakuNissu).arg(s.TankiJitNissu).arg(s.DayMap);
        };
        EXPECT_EQ(days(fromMemory).toStdString(), days(fromTables).toStdString());
        if (c.form == 2) {
            EXPECT_EQ(days(fromTables).toStdString(), "8|7|1100000000000000000000000000011");
        }
    }
}

// Only a statement that writes nothing of its payers but their rows keeps them in memory.
TEST_P(WriterLoaderRoundTrip, OnlyAStatementOfPayerRowsAloneKeepsThem)
{
    struct Case {
        const char* name;
        int form;
        bool shortStay;
        std::function<void(THknRepKyotaku&)> change;
        bool keeps;
    };
    const Case cases[] = {
        {"visit", 1, false, [](THknRepKyotaku&) {}, true},
        {"the short-stay twin", 2, true, [](THknRepKyotaku&) {}, false},
        {"a welfare facility's meals", 7, false, [](THknRepKyotaku&) {}, false},
        {"emergency care", 3, false,
         [](THknRepKyotaku& s) { s.KohiBetu.back()->KinkyuRyoyo.push_back(std::make_unique<THknRepKinkyuRyoyo>()); }, false},
        {"special medical care", 8, false,
         [](THknRepKyotaku& s) { s.KohiBetu.back()->TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>()); },
         false},
        {"special-resident costs", 2, false,
         [](THknRepKyotaku& s) {
             s.KohiBetu.back()->TokuteiNyusyosya.Lines.push_back(std::make_unique<THknRepTokuteiNyusyosyaMeisai>());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto statement = freshStatement(110, {"111111"}, {"11"});
        c.change(*statement);
        EXPECT_EQ(fWritesOnlyPayerRows(claimtest::sampleClaim(c.form), *statement, c.shortStay), c.keeps);
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, WriterLoaderRoundTrip, db::testing::testEngines(), db::testing::engineTestName);
