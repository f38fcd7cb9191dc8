/*
 * Builds in-memory claim data for tests and flattens a statement into text lines that can be
 * compared. The TestMaster constructor fills a small service master, sorts it and then selects the
 * service month. A statement is built top down: addPayer attaches a payer to it, then addLine and
 * addTypeTotals attach details to that payer. Each of these hands back a reference to the stored
 * object, so a test can set further fields before dump reads the result.
 */
#include "StatementFixture.h"

#include <algorithm>
#include <memory>

namespace claimtest {

namespace {

void addResource(TMasterInfo& master, int sigenCD, const char* syurui, const char* name)
{
    auto sigen = std::make_unique<TSigen>();
    sigen->SigenCD = sigenCD;
    sigen->TekiyoStart = rtl::encodeDate(2000, 4, 1);
    sigen->ServiceSyuruiCode = QString::fromLatin1(syurui);
    // Names hold Japanese text, so they need UTF-8 decoding; Latin-1, which is enough for the
    // ASCII codes, would turn each byte into a separate character.
    sigen->SigenName = QString::fromUtf8(name);
    sigen->Ryakusyo2 = QStringLiteral("略称");
    master.SigenList.push_back(std::move(sigen));
}

// The returned reference points at the heap object owned by the list's unique_ptr, so it stays
// valid when the vector grows or is sorted. The constructor uses it to set fields that have no
// parameter here.
TKaigoService& addService(TMasterInfo& master, int sigenCD, const char* code, int tanisu,
                          const char* name, const char* gendo = "1")
{
    auto service = std::make_unique<TKaigoService>();
    const QString text = QString::fromLatin1(code);
    service->SigenCD = sigenCD;
    // The six-character code is split after its second character: "112222" is stored as "11" and
    // "2222".
    service->ServiceSyuruiCD = text.left(2);
    service->ServiceKomokuCD = text.mid(2);
    service->TekiyoStart = rtl::encodeDate(2000, 4, 1);
    service->Tanisu = tanisu;
    service->ServiceRyakusyo = QString::fromUtf8(name);
    service->GendoTaisyoKbn = QString::fromLatin1(gendo);
    TKaigoService& result = *service;
    master.KaigoServiceList.push_back(std::move(service));
    return result;
}

} // namespace

TestMaster::TestMaster(int serviceYM)
{
    master.YoboKbn = QStringLiteral("1");
    for (const char* kbn : {"1", "3", "4", "5", "7", "8"})
        master.KbnList.add(QString::fromLatin1(kbn));
    // The second argument is the type code that setJitaiKanri matches on. It need not resemble the
    // resource number: 320 carries "21".
    addResource(master, 110, "11", "訪問介護");
    addResource(master, 130, "13", "訪問看護");
    addResource(master, 320, "21", "短期入所生活介護");
    addResource(master, 510, "51", "介護福祉施設");
    addResource(master, 520, "52", "介護保健施設");
    addService(master, 110, "111111", 400, "身体介護").KaigoNaiyoKbn = QStringLiteral("1");
    addService(master, 110, "112222", 200, "生活援助").KaigoNaiyoKbn = QStringLiteral("2");
    addService(master, 110, "118000", 15, "訪問介護特別地域加算", "").TokubetuTiikiKasan = QStringLiteral("2");
    addService(master, 130, "131111", 800, "訪問看護");
    addService(master, 320, "211111", 800, "短期生活");
    addService(master, 320, "216100", 12, "短期生活サービス提供体制加算", "");
    addService(master, 320, "216200", 1370, "短期生活処遇改善加算", "").Yobi51 = QStringLiteral("2");
    addService(master, 320, "216300", 1, "短期生活小加算", "").Yobi51 = QStringLiteral("2");
    addService(master, 320, "219000", -8, "共生型短期生活減算");
    addService(master, 110, "119000", -10, "共生型訪問介護減算");
    addService(master, 510, "511111", 700, "介護福祉施設");
    addService(master, 520, "521111", 800, "保健施設");
    addService(master, 520, "526000", 511, "保健施設緊急時治療管理", "");
    addService(master, 520, "526200", 1000, "保健施設処遇改善加算", "").Yobi51 = QStringLiteral("2");
    addService(master, 520, "501111", 0, "食事", "");
    // Entries above are not added in key order (110 "119000" follows the 320 rows, and 520
    // "501111" comes last), so the sort has to follow the final addService call. The key compares
    // resource number and service code.
    std::sort(master.KaigoServiceList.begin(), master.KaigoServiceList.end(),
              [](const auto& a, const auto& b) {
                  return KaigoServiceKey(a->SigenCD, a->ServiceCode())
                         < KaigoServiceKey(b->SigenCD, b->ServiceCode());
              });
    // Runs once the lists are filled and sorted. serviceYM is year times 100 plus month, so 202404
    // becomes 1 April 2024.
    master.SetTaisyoMonth(rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1));
}

void TestMaster::setJitaiKanri(const QString& syurui, const QString& kbn)
{
    for (const auto& sigen : master.SigenList) {
        // Updates every resource of the type, without stopping at the first; an unknown type
        // changes nothing.
        if (sigen->ServiceSyuruiCode == syurui)
            sigen->JitaiKanriKbn = kbn;
    }
}

THknRepKohiBetu& addPayer(THknRepKyotaku& statement, int order, const QString& hokenRitu,
                          const QString& kohiRitu, const QString& futansyaNo, const QString& kohiName)
{
    auto payer = std::make_unique<THknRepKohiBetu>();
    // The order is stored as given and does not affect placement: payers are appended, and dump
    // numbers them by position.
    payer->Order = order;
    payer->HokenRituText = hokenRitu;
    payer->KohiRitu = kohiRitu;
    payer->KohiFutansyaNo = futansyaNo;
    // An empty name is replaced by a fixed placeholder text, so KohiName is never left empty here.
    payer->KohiName = kohiName.isEmpty() ? QStringLiteral("(公費適用なし)") : kohiName;
    THknRepKohiBetu& result = *payer;
    statement.KohiBetu.push_back(std::move(payer));
    return result;
}

THknRepKohiBetuMeisai& addLine(THknRepKohiBetu& payer, int sigenCD, const QString& code,
                               const QString& tensu, const QString& nissu, int gendoFlag,
                               const QString& kohiServiceTensu)
{
    auto line = std::make_unique<THknRepKohiBetuMeisai>();
    line->SigenCD = sigenCD;
    line->ServiceCode = code;
    line->BuilderServiceCode = code;
    line->Tensu = tensu;
    line->Nissu = nissu;
    // Units times count, so "400" and "3" give "1200". Empty or non-numeric text converts to 0,
    // which makes the product "0".
    line->ServiceTensu = QString::number(tensu.toLongLong() * nissu.toLongLong());
    line->GendoFlag = gendoFlag;
    line->KohiServiceTensu = kohiServiceTensu;
    // The public-expense count is filled only when public-expense units are given, and then equals
    // the full count. A test needing a partial count must change it through the returned
    // reference.
    if (!kohiServiceTensu.isEmpty())
        line->KohiNissu = nissu;
    THknRepKohiBetuMeisai& result = *line;
    payer.Lines.push_back(std::move(line));
    return result;
}

THknRepKohiBetuSyukei& addTypeTotals(THknRepKohiBetu& payer, const QString& syurui, const QString& tanka)
{
    auto totals = std::make_unique<THknRepKohiBetuSyukei>();
    totals->ServiceSyurui = syurui;
    totals->BuilderServiceType = syurui;
    totals->Tanka = tanka;
    THknRepKohiBetuSyukei& result = *totals;
    payer.SyuruiSyukei.push_back(std::move(totals));
    // The first non-empty unit price also becomes the payer's overall price; later types with
    // another price leave it alone.
    if (payer.Syukei.Tanka.isEmpty())
        payer.Syukei.Tanka = tanka;
    return result;
}

namespace {

// Shared by the payer's overall totals and its per-type totals; the prefix tells them apart, as in
// "payer0.totals.units=" and "payer0.type.units=".
void dumpTotals(QStringList& out, const QString& prefix, const THknRepKohiBetuSyukei& t)
{
    out << prefix + QStringLiteral("type=") + t.ServiceSyurui
        << prefix + QStringLiteral("units=") + t.KeikakuTensu + u'/' + t.GendoTensu + u'/' + t.GendogaiTensu
               + u'/' + t.TensuGokei + u'/' + t.KohiTensuGokei
        << prefix + QStringLiteral("yen=") + t.Tanka + u'/' + t.Seikyu + u'/' + t.RiyosyaFutan + u'/'
               + t.KohiSeikyu + u'/' + t.KohiFutan + u'/' + t.KohiFutanChoka
        << prefix + QStringLiteral("kojo=") + QString::number(t.IryohiKojo);
    // Adds one line per block, so the number of lines varies with the content.
    for (const THknRepIryohiBlock& b : t.Iryohi)
        out << prefix + QStringLiteral("iryo=") + b.Tensu + u'/' + b.Seikyu + u'/' + b.Futan + u'/'
                   + b.KohiTensu + u'/' + b.KohiSeikyu + u'/' + b.KohiFutan;
}

} // namespace

// Output follows container order, so reordering payers, lines or totals changes the result. Empty
// fields keep their slashes, which holds every value at a fixed position: a line of 400 units,
// count 3, without public expense ends in "111111/400/3/1200//".
QStringList dump(const THknRepKyotaku& statement)
{
    QStringList out;
    for (std::size_t p = 0; p < statement.KohiBetu.size(); ++p) {
        const THknRepKohiBetu& payer = *statement.KohiBetu[p];
        const QString prefix = QStringLiteral("payer%1.").arg(p);
        out << prefix + QStringLiteral("amounts=") + payer.HokenRituText + u'/' + payer.HokenSeikyu + u'/'
                   + payer.HokenFutan + u'/' + payer.KohiSeikyu + u'/' + payer.KohiFutan;
        for (const auto& line : payer.Lines)
            out << prefix + QStringLiteral("line=") + line->ServiceCode + u'/' + line->Tensu + u'/' + line->Nissu
                       + u'/' + line->ServiceTensu + u'/' + line->KohiNissu + u'/' + line->KohiServiceTensu;
        dumpTotals(out, prefix + QStringLiteral("totals."), payer.Syukei);
        for (const auto& totals : payer.SyuruiSyukei)
            dumpTotals(out, prefix + QStringLiteral("type."), *totals);
        const THknRepSyokuji& m = payer.Syokuji;
        out << prefix + QStringLiteral("meals=") + m.NobeNissu + u'/' + m.KohiNobeNissu + u'/' + m.TeikyohiGokei
                   + u'/' + m.HyojunGetugaku + u'/' + m.Seikyu + u'/' + m.KohiSeikyu;
        const THknRepTokuteiNyusyosya& r = payer.TokuteiNyusyosya;
        out << prefix + QStringLiteral("resident=") + r.HiyoGokei + u'/' + r.HokenSeikyuGokei + u'/'
                   + r.RiyosyaFutanGokei + u'/' + r.KohiFutanGokei + u'/' + r.KohiSeikyu + u'/'
                   + r.KohiHonninGetugaku;
    }
    // These rows belong to the statement, not to a payer, so they come last and carry no payer
    // prefix.
    for (const auto& row : statement.SyafukuKeigen)
        out << QStringLiteral("keigen=") + row->ServiceSyurui + u'/' + row->JuryoFutan + u'/' + row->Keigen
                   + u'/' + row->KeigengoFutan;
    return out;
}

} // namespace claimtest
