/*
 * Adjusts parts of a statement tree in place and looks up the prices and ceilings this needs. The
 * database lookups are wrapped as function objects, so the tree operations take them as parameters
 * and do not depend on a query themselves. Per-type totals follow the lines: they are created or
 * completed for a line's service type and dropped once a payer has no such line. Capping a public
 * payer's charge changes figures that others depend on, so it hands the statement back to the
 * calculator after each cap.
 */
#include "modules/claims/engine/EditorOperations.h"

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterLookups.h"
#include "framework/business/recipients/ZBJogenGakuKanri.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "platform/db/Query.h"

#include <QDate>

#include <algorithm>

namespace claims {

KohiExclusionTest fMasterKohiExclusion(db::Query& query)
{
    // The query is captured by reference, so it must outlive the returned test, and each call of
    // the test uses that same query object.
    return [&query](const QString& hobetuNo, const QString& serviceCode, int sichosonCD, rtl::TDateTime date) {
        return IsKohiTaisyogai(query, hobetuNo, serviceCode, sichosonCD, date);
    };
}

// Resolves the price in two steps on one query object: first the office's structure class and
// code, then the price row for that pair. Each step closes the query before setting new SQL, so a
// result the caller still has open on it is lost.
int fGetSigenTanka(db::Query& query, int jigyosyoCD, const QString& serviceSyurui, int serviceYM)
{
    const int sigenCD = LoadSigenCDBySyurui(query, serviceSyurui);
    const int year = serviceYM / 100;
    const int month = serviceYM % 100;
    const rtl::TDateTime first = rtl::encodeDate(year, month, 1);
    const rtl::TDateTime last = rtl::encodeDate(year, month, QDate(year, month, 1).daysInMonth());

    query.close();
    query.setSql(QStringLiteral(
        "SELECT \"体制設備区分ＣＤ\", \"体制設備ＣＤ\" FROM \"BASIC\".\"M事業所体制設備\""
        " WHERE \"事業所ＣＤ\" = :JigyosyoCD AND \"適用開始日\" <= :TkyuBDate"
        " AND ( \"適用終了日\" >= :TkyuEDate OR \"適用終了日\" IS NULL ) ORDER BY \"適用開始日\" DESC"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    // The bounds are crossed on purpose of the overlap test: the start is compared with the
    // month's last day and the end with its first. For 202404, a row starting on 15 April is still
    // found, and the descending order makes the latest start win.
    query.parameter(QStringLiteral("TkyuBDate")).setDateTime(last);
    query.parameter(QStringLiteral("TkyuEDate")).setDateTime(first);
    query.open();
    // These zeros are real search values: without a structure row the price is looked up for class
    // 0 and code 0.
    qint64 taiKbn = 0;
    qint64 taisei = 0;
    if (!query.eof()) {
        taiKbn = query.field(QStringLiteral("体制設備区分ＣＤ")).asInteger();
        taisei = query.field(QStringLiteral("体制設備ＣＤ")).asInteger();
    }

    query.close();
    query.setSql(QStringLiteral(
        "SELECT \"単価分子\" FROM \"BASIC\".\"社会資源別単価マスタ\""
        " WHERE \"社会資源ＣＤ\" = :SigenCD AND \"体制設備区分ＣＤ\" = :TaiKbnCD AND \"体制設備ＣＤ\" = :TaiseiCD"
        " AND \"適用開始日\" <= :TkyuBDate AND ( \"適用終了日\" >= :TkyuEDate OR \"適用終了日\" IS NULL )"
        " ORDER BY \"適用開始日\" DESC"));
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("TaiKbnCD")).setInteger(taiKbn);
    query.parameter(QStringLiteral("TaiseiCD")).setInteger(taisei);
    query.parameter(QStringLiteral("TkyuBDate")).setDateTime(last);
    query.parameter(QStringLiteral("TkyuEDate")).setDateTime(first);
    query.open();
    const int price = query.eof() ? 0 : int(query.field(QStringLiteral("単価分子")).asInteger());
    query.close();
    return price;
}

void pAddSyuruiSyukei(const QString& serviceCode, THknRepKyotaku& statement, const TankaLookup& tanka,
                      const std::function<QString(const QString&)>& syuruiName)
{
    const QString syurui = serviceCode.left(2);
    for (const auto& payer : statement.KohiBetu) {
        auto found = std::find_if(payer->SyuruiSyukei.begin(), payer->SyuruiSyukei.end(),
                                  [&](const auto& totals) { return totals->ServiceSyurui == syurui; });
        THknRepKohiBetuSyukei* totals = nullptr;
        if (found != payer->SyuruiSyukei.end()) {
            totals = found->get();
        } else {
            auto added = std::make_unique<THknRepKohiBetuSyukei>();
            added->ServiceSyurui = syurui;
            added->ServiceSyuruiName = syuruiName(syurui);
            // The pointer is taken before the move. It stays valid because moving a unique_ptr
            // into the list does not move the object it owns.
            totals = added.get();
            payer->SyuruiSyukei.push_back(std::move(added));
        }
        // A price already present is kept, so the lookup runs only for payers that lack one.
        // TankaNumber and its text are set together and must stay equal.
        if (isBlank(totals->Tanka)) {
            totals->TankaNumber = tanka(syurui);
            totals->Tanka = numText(totals->TankaNumber);
        }
        // The overall totals take the price of whichever type fills them first; types added later
        // do not change it.
        if (isBlank(payer->Syukei.Tanka))
            payer->Syukei.Tanka = totals->Tanka;
    }
}

void pAddSyuruiSyukei(db::Query& query, const QString& serviceCode, THknRepKyotaku& statement,
                      int serviceYM, int jigyosyoCD)
{
    pAddSyuruiSyukei(
        serviceCode, statement,
        [&](const QString& syurui) { return fGetSigenTanka(query, jigyosyoCD, syurui, serviceYM); },
        [&](const QString& syurui) { return LoadNaiyoRyakusyo(query, syurui); });
}

// The line has to be removed from the payer before this is called, since a remaining line of the
// type keeps its totals. Each payer is judged by its own lines, so one may lose the totals while
// another keeps them.
void pDelSyuruiSyukei(const QString& serviceCode, THknRepKyotaku& statement)
{
    const QStringView syurui = QStringView(serviceCode).left(2);
    for (const auto& payer : statement.KohiBetu) {
        const bool hasLine = std::any_of(payer->Lines.begin(), payer->Lines.end(), [&](const auto& line) {
            return QStringView(line->ServiceCode).left(2) == syurui;
        });
        if (hasLine)
            continue;
        auto& list = payer->SyuruiSyukei;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const auto& totals) { return totals->ServiceSyurui == syurui; });
        if (found != list.end())
            list.erase(found);
    }
}

TokuteiUnits pKohiBetuTaniSyukei(THknRepKohiBetu& payer)
{
    TokuteiUnits result;
    for (const auto& record : payer.TokuteiSinryo) {
        std::array<qint64, 6> units{};
        std::array<qint64, 6> kohiUnits{};
        for (const auto& item : record->Items) {
            const qint64 category = readInt(item->Kubun);
            // Items outside the six categories are left out of the totals as well as the columns.
            // pKohiBetuTaniSyukei2 has no such filter and counts every item.
            if (category < 1 || category > 6)
                continue;
            units[std::size_t(category - 1)] += readInt(item->HokenTanisu);
            kohiUnits[std::size_t(category - 1)] += readInt(item->KohiTanisu);
        }
        qint64 total = 0;
        qint64 kohiTotal = 0;
        for (std::size_t c = 0; c < 6; ++c) {
            record->Tensu[c] = numTextOrEmpty(units[c]);
            record->KohiTensu[c] = numTextOrEmpty(kohiUnits[c]);
            total += units[c];
            kohiTotal += kohiUnits[c];
        }
        record->HokenGokei = numText(total);
        record->KohiGokei = numText(kohiTotal);
        // Overwritten for every record, so the caller gets the last record's sums, not a sum over
        // records; it is 0 and 0 when there are none.
        result = {total, kohiTotal};
    }
    return result;
}

TokuteiUnits pKohiBetuTaniSyukei2(THknRepKohiBetu& payer)
{
    TokuteiUnits result;
    for (const auto& record : payer.TokuteiSinryo) {
        qint64 total = 0;
        qint64 kohiTotal = 0;
        for (const auto& item : record->Items) {
            total += readInt(item->HokenTanisu);
            kohiTotal += readInt(item->KohiTanisu);
        }
        record->HokenGokei = numText(total);
        record->KohiGokei = numText(kohiTotal);
        result = {total, kohiTotal};
    }
    return result;
}

JikofutanLookup fJikofutanKanriLookup()
{
    return [](const QString& hobetuNo, int jigyosyoCD, const QString& riyosyaID, const QString& serviceSyurui,
              rtl::TDateTime date) -> std::optional<qint64> {
        TZBJikofutanKanri kanri;
        if (!kanri.LoadByClaimKeys(hobetuNo, jigyosyoCD, riyosyaID, serviceSyurui, date))
            return std::nullopt;
        const std::optional<int> remaining = kanri.GetZangaku();
        // A ceiling row without a remaining amount is treated like no row at all: the caller then
        // applies no cap. A remaining amount of 0 is different and caps the charge at 0.
        if (!remaining)
            return std::nullopt;
        return qint64(*remaining);
    };
}

void pKohiJogenKeisan(TStatementCalculator& calculator, const TMasterInfo& master,
                      const TRiyosyaInfo& riyosya, THknRepKyotaku& statement, int yosikiCD,
                      int serviceYM, int jigyosyoCD, const JikofutanLookup& ceiling)
{
    // The payer list is not changed by the recalculation; index it so that the loop holds.
    for (std::size_t i = 0; i < statement.KohiBetu.size(); ++i) {
        THknRepKohiBetu& payer = *statement.KohiBetu[i];
        // A payer number that reads as 0 marks a payer without public expense, which has no
        // ceiling to look up.
        if (readInt(payer.KohiFutansyaNo) == 0)
            continue;
        THknRepKohiBetuSyukei* totals = nullptr;
        if (!payer.SyuruiSyukei.empty()) {
            totals = payer.SyuruiSyukei.back().get();
        } else {
            totals = &payer.Syukei;
            // The ceiling is looked up by service type. Overall totals have none of their own, so
            // the type of the payer's last line is stored in them, or an empty one when there are
            // no lines.
            totals->ServiceSyurui = payer.Lines.empty() ? QString() : payer.Lines.back()->ServiceCode.left(2);
        }
        const std::optional<qint64> remaining =
            ceiling(payer.KohiFutansyaNo.left(2), jigyosyoCD, riyosya.RiyosyaID, totals->ServiceSyurui,
                    riyosya.KijyunDate);
        if (!remaining)
            continue;
        const qint64 kohiSeikyu = readInt(totals->KohiSeikyu);
        // The smaller amount wins: a claim of 3000 with 2000 remaining gives a charge of 2000, and
        // with 5000 remaining it gives 3000.
        const QString futan = numText(kohiSeikyu < *remaining ? kohiSeikyu : *remaining);
        totals->KohiFutan = futan;
        payer.KohiFutan = futan;
        // Runs inside the loop so that the next payer's claim is read from figures that already
        // reflect this cap. The totals pointer is fetched anew for each payer and is not used
        // after this call.
        calculator.pMeisaiKeisan(master, yosikiCD, statement, serviceYM);
    }
}

} // namespace claims
