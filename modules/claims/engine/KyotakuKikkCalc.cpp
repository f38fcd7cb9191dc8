/*
 * Fills a care-plan fee claim for one service month by one of three routes. The 2000 route forms
 * the service code itself and looks its units up in the master; the 2006 and 2009 routes have the
 * calculation library price one line for the month and take codes and units from that. On each
 * route the unit price then turns the units into yen, and the public-expense numbers and the
 * notification date follow. A step that fails ends the route with false, and the fields set by
 * then stay. The optional run carries results from one call to the next.
 */
#include "modules/claims/engine/KyotakuKikkCalc.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterLoaders.h"
#include "calc/ServiceUnits.h"
#include "plans/schedules/HomeCareManagement.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/StoredColumns.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <set>

using namespace claims::stored;

namespace {

// serviceYM is the year times 100 plus the month: 200604 splits into 2006 and 4 and gives 1 April
// 2006.
rtl::TDateTime firstDayOf(int serviceYM)
{
    return rtl::encodeDate(serviceYM / 100, serviceYM % 100, 1);
}

// Only db::EngineError is turned into a message and false; other exceptions pass through to the
// caller. True means that the work came to its end, an early return inside it included, and not
// that a row was found.
template <class Work>
bool readStep(const QString& table, Work&& work)
{
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, table);
        return false;
    }
}

// The comparison is case-sensitive, and an empty number counts as one with benefit.
bool isWithoutBenefit(const THokenInfo& hoken)
{
    return hoken.HiHokensyaNo.startsWith(QLatin1Char('H'));
}

// The units of a care-plan service code in the month; 0 when the master has none.
int unitsOf(const TMasterInfo& master, const QString& code, int serviceYM)
{
    const TKaigoService* service = master.GetKaigoService(600, code, firstDayOf(serviceYM));
    return service ? service->Tanisu : 0;
}

// The 2000 service code by the care level before April 2003; empty for another level.
QString codeByLevel(int level, bool facility)
{
    // A facility with level 4 gives 4381 and 12, so 438112; the same level without the facility
    // flag gives 431112. Levels 1 and 8 fall through to the empty code.
    const QString prefix = facility ? QStringLiteral("4381") : QStringLiteral("4311");
    if (level == 2)
        return prefix + QStringLiteral("11");
    if (level == 3 || level == 4)
        return prefix + QStringLiteral("12");
    if (level >= 5 && level <= 7)
        return prefix + QStringLiteral("13");
    return {};
}

} // namespace

bool fKyotakuKikkTanka(db::Query& query, int jigyosyoCD, int sigenCD, int serviceYM, qint64& tanka,
                       TClaimRunContext* run, int kikanCD)
{
    // A query without rows leaves this 0 and still answers true, so the caller must tell "no
    // price" from "read failed" by the return value and not by the price.
    tanka = 0;
    const TClaimRunContext::MonthResourceOffice key{serviceYM, sigenCD, jigyosyoCD};
    if (run != nullptr) {
        // Find answers with a pointer, so a stored price of 0 is a valid hit and is not read
        // again.
        if (const qint64* known = run->CarePlanPrices.Find(key)) {
            tanka = *known;
            return true;
        }
    }
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    return readStep(QStringLiteral("MSVC機関体制設備・社会資源別単価マスタ"), [&] {
        query.close();
        // The two periods are tested differently. For April, a setting that starts on the 20th is
        // accepted because it overlaps the month, while a price that starts on the 2nd is refused
        // because it does not cover the 1st.
        query.setSql(QStringLiteral(
            "select S.単価分子 from BASIC.サービス機関 K, BASIC.MSVC機関体制設備VIEW V, BASIC.社会資源別単価マスタ S"
            " where K.事業所ＣＤ = :JigyosyoCD and V.サービス機関ＣＤ = K.サービス機関ＣＤ%1"
            " and V.適用開始日 <= :LastDay and (V.適用終了日 >= :FirstDay or V.適用終了日 is null)"
            " and S.体制設備区分ＣＤ = V.体制設備区分ＣＤ and S.体制設備ＣＤ = V.体制設備ＣＤ and S.社会資源ＣＤ = :SigenCD"
            " and S.適用開始日 <= :FirstDay and (S.適用終了日 >= :LastDay or S.適用終了日 is null)"
            " order by V.適用開始日 desc, S.適用開始日 desc")
                         .arg(kikanCD != -1 ? QStringLiteral(" and K.サービス機関ＣＤ = :KikanCD") : QString()));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        // The parameter exists only when the agency condition was put into the statement, so this
        // test and the one that builds the text must stay alike.
        if (kikanCD != -1)
            query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
        query.parameter(QStringLiteral("LastDay")).setDateTime(last);
        query.open();
        if (!query.eof())
            tanka = integer(query, u"単価分子");
        query.close();
        // Reached only when the read ended without an exception: a failure is not remembered, and
        // the next call tries the database again.
        if (run != nullptr)
            run->CarePlanPrices.Keep(key, tanka);
    });
}

bool fKyotakuKikkSetubi(db::Query& query, int jigyosyoCD, int serviceYM, bool& facility)
{
    facility = false;
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    return readStep(QStringLiteral("MSVC機関体制設備"), [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select B.体制設備ＣＤ from BASIC.MSVC機関体制設備 B, BASIC.サービス機関 A"
            " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and A.事業所ＣＤ = :JigyosyoCD and A.社会資源ＣＤ = 600"
            " and B.体制設備区分ＣＤ = 20 and B.適用開始日 <= :LastDay"
            " and (B.適用終了日 >= :FirstDay or B.適用終了日 is null)"
            " order by B.適用開始日 desc"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
        query.parameter(QStringLiteral("LastDay")).setDateTime(last);
        query.open();
        // Only the first row counts. When the newest setting names another equipment, an older one
        // with 20 in the same month no longer makes the office a facility; a null equipment or no
        // row leaves false.
        if (!query.eof())
            facility = !query.field(0).isNull() && query.field(0).asInteger() == 20;
        query.close();
    });
}

// The product is formed in 64 bits and divided last, so the fraction is lost once, at the end.
// 1005 units at a price of 1021 give 1026105 / 100 = 10261 yen, and the remaining 5 hundredths are
// dropped.
int fKyotakuKikkKingaku(int tensu, qint64 tanka)
{
    // Whole-number arithmetic: the price is in hundredths of a yen.
    return static_cast<int>(static_cast<qint64>(tensu) * tanka / 100);
}

void pKyotakuKikkKohi(const THokenInfo& hoken, const TSRiyosyaInfo& recipient, std::initializer_list<int> laws,
                      QString& futansyaNo, QString& jukyusyaNo)
{
    futansyaNo = QStringLiteral("-1");
    jukyusyaNo = QStringLiteral("-1");
    if (!isWithoutBenefit(hoken))
        return;
    // The recipient's slots set the order, not the list of laws: with laws 12 and 25 and slots
    // holding 25 and then 12, the numbers of the 25 slot are taken.
    for (std::size_t slot = 0; slot < recipient.KohiHobetuNo.size(); ++slot) {
        if (std::find(laws.begin(), laws.end(), recipient.KohiHobetuNo[slot]) != laws.end()) {
            futansyaNo = recipient.KohiFutansyaNo[slot];
            jukyusyaNo = recipient.KohiJukyusyaNo[slot];
            return;
        }
    }
}

bool fKyotakuKikkTodokede(db::Query& query, const THokenInfo& hoken, const QString& riyosyaID, int jigyosyoCD,
                          int sigenCD, int serviceYM, rtl::TDateTime& todokede, TClaimRunContext* run)
{
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    return readStep(QStringLiteral("利用履歴・サービス機関"), [&] {
        // When stays are returned they decide alone and the statement further down is skipped; a
        // null pointer leads on to the query, which applies the same rules.
        if (const std::vector<TUsageStay>* stays =
                fRunUsageStays(run, query, serviceYM, zxcommon::fChrKeyGet(riyosyaID, 15))) {
            // The latest stay of the resource in the month (the first of those starting on
            // the same day).
            const TUsageStay* latest = nullptr;
            for (const TUsageStay& stay : *stays) {
                if (stay.SigenCD == sigenCD && (latest == nullptr || stay.Start > latest->Start))
                    latest = &stay;
            }
            if (latest != nullptr && latest->JigyosyoCD.value_or(0) == jigyosyoCD)
                todokede = latest->Todokede;
            // This also wipes a date the caller brought along, such as the consignment date found
            // earlier on the 2009 route.
            if (isWithoutBenefit(hoken))
                todokede = 0;
            return;
        }
        query.close();
        query.setSql(QStringLiteral(
            "select K.事業所ＣＤ, R.届出年月日 from BASIC.利用履歴 R, BASIC.サービス機関 K"
            " where K.サービス機関ＣＤ = R.サービス機関ＣＤ and K.社会資源ＣＤ = :SigenCD and R.ＩＤ番号 = :RiyosyaID"
            " and R.開始年月日 <= :LastDay and (R.終了年月日 >= :FirstDay or R.終了年月日 is null)"
            " order by R.開始年月日 desc"));
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("RiyosyaID")).setText(zxcommon::fChrKeyGet(riyosyaID, 15));
        query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
        query.parameter(QStringLiteral("LastDay")).setDateTime(last);
        query.open();
        // Only the newest row is looked at. Searching on for a row of this office would give a
        // date the recipient's latest use does not support.
        if (!query.eof() && integer(query, u"事業所ＣＤ") == jigyosyoCD)
            todokede = dateOrZero(query, u"届出年月日");
        query.close();
        if (isWithoutBenefit(hoken))
            todokede = 0;
    });
}

bool fKyotakuKikkItakuTodokede(db::Query& query, const TMasterInfo& master, const QString& riyosyaID, int jigyosyoCD,
                               int sigenCD, int serviceYM, rtl::TDateTime& todokede)
{
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    // Two statements run one after the other on the same query object: the first settles whether
    // the office is listed as a consignor at all, and the second is spared when it is not.
    return readStep(QStringLiteral("異動ケアマネ"), [&] {
        query.close();
        query.setSql(QStringLiteral("select サービス機関IDS from GROUPWARE.UG運用事業 where 運用種別ID = 20"
                                    " order by 運用グループID, 運用事業ID"));
        query.open();
        bool consignor = false;
        // The break below leaves only the inner loop; the consignor test in this condition is what
        // ends the reading of further projects.
        for (; !query.eof() && !consignor; query.next()) {
            // The field is a comma-separated list of agency codes. A text such as "12, 34,,x"
            // yields 12 and 34: blanks are trimmed, empty parts are skipped, and a part that is
            // not a number is passed over without an error.
            const QStringList agencies = query.field(0).asText().split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& agency : agencies) {
                bool number = false;
                const int kikanCD = agency.trimmed().toInt(&number);
                // Both conditions must hold for the same agency. One agency of the office with
                // another resource and a second agency with the right resource but of another
                // office do not add up to a match.
                if (number && master.GetJigyosyoCD(kikanCD) == jigyosyoCD && master.GetSigenCD(kikanCD) == sigenCD) {
                    consignor = true;
                    break;
                }
            }
        }
        query.close();
        // Leaving the work here makes readStep answer true: an office that is no consignor is a
        // normal result, and the caller's date stays untouched.
        if (!consignor)
            return;
        // The movement that recorded the consignment: the event's own for business kind 1,
        // otherwise its parent event's.
        query.setSql(QStringLiteral(
            "select M.届出年月日 from GROUPWARE.ZXケアマネVIEW A, BASIC.サービス機関 B, GROUPWARE.UG運用事業 U,"
            " GROUPWARE.REイベント記録 E, BASIC.RI異動 M"
            " where A.利用者ID = :RiyosyaID and A.委託元事業者ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :JigyosyoCD"
            " and B.社会資源ＣＤ = :SigenCD and A.委託元有無 = '2'"
            " and A.開始日 <= :LastDay and (A.終了日 >= :FirstDay or A.終了日 is null)"
            " and U.運用グループID = A.運用グループID and U.運用事業ID = A.運用事業ID and U.運用種別ID = 20"
            " and E.運用グループID = A.運用グループID and E.イベント日 = A.イベント日 and E.イベントID = A.イベントID"
            " and M.運用ID = E.運用グループID"
            " and M.イベント日 = case when E.業務区分ID = 1 then E.イベント日 else E.親イベント日 end"
            " and M.イベントID = case when E.業務区分ID = 1 then E.イベントID else E.親イベントID end"
            " order by A.開始日 desc"));
        query.parameter(QStringLiteral("RiyosyaID")).setText(zxcommon::fChrKeyGet(riyosyaID, 15));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
        query.parameter(QStringLiteral("LastDay")).setDateTime(last);
        query.open();
        if (!query.eof())
            todokede = dateOrZero(query, u"届出年月日");
        query.close();
    });
}

bool fCalcKyotakuKikk2000(const THokenInfo& hoken, const TMasterInfo& master, db::Query& query, db::Query& query2,
                          TSRiyosyaInfo& recipient, int yokaigoKbnCD, bool facility, int jigyosyoCD, int snen,
                          int serviceYM, TKyotakuKikkInfo& claim, int kikanCD)
{
    const bool from2003 = fChkSinTeikyo2003(serviceYM);
    claim.ServiceCode = from2003 ? (facility ? QStringLiteral("438211") : QStringLiteral("431211"))
                                 : codeByLevel(yokaigoKbnCD, facility);
    // An empty code is not looked up but gives 0 units, and hence an amount of 0. The calculation
    // still goes on and can answer true; the check made on saving reports such a claim.
    claim.Tensu = claim.ServiceCode.isEmpty() ? 0 : unitsOf(master, claim.ServiceCode, serviceYM);
    qint64 tanka = 0;
    // No run is handed over, so this route reads the price from the database at each call.
    if (!fKyotakuKikkTanka(query, jigyosyoCD, 600, serviceYM, tanka, nullptr, kikanCD))
        return false;
    claim.Kingaku = fKyotakuKikkKingaku(claim.Tensu, tanka);
    pKyotakuKikkKohi(hoken, recipient, {12}, claim.KohiFutansyaNo, claim.KohiJukyusyaNo);
    claim.TodokedeDate = 0;
    if (!fKyotakuKikkTodokede(query, hoken, hoken.RiyosyaID, jigyosyoCD, 600, serviceYM, claim.TodokedeDate, nullptr))
        return false;
    if (!from2003)
        return true;
    // Four or more service types on the recipient's benefit slip take the higher fee.
    THKyufuKanri slip;
    // The claim already holds the complete lower fee at this point. A failure here answers false
    // but leaves those values in place, so the caller must go by the result and not by the filled
    // fields.
    if (!fLoadKyufuKanriH(hoken, query, query2, hoken.RiyosyaID, jigyosyoCD, snen, serviceYM, 12, slip))
        return false;
    std::set<QString> types;
    // The set counts distinct types, not items. Items of types 11, 13, 22 and 23 make three, since
    // 23 is entered as 22, and the lower fee stays; 11, 13, 15 and 22 make four and switch the
    // code.
    for (const auto& item : slip.Rep.Items)
        types.insert(item->ServiceSyurui == QLatin1String("23") ? QStringLiteral("22") : item->ServiceSyurui);
    if (types.size() >= 4) {
        // Code, units and amount have to change together. The price does not depend on the service
        // code, so the one read above is used again.
        claim.ServiceCode = facility ? QStringLiteral("438212") : QStringLiteral("431212");
        claim.Tensu = unitsOf(master, claim.ServiceCode, serviceYM);
        claim.Kingaku = fKyotakuKikkKingaku(claim.Tensu, tanka);
    }
    return true;
}

void pKyotakuKikkMeisai(const TOwnedList<TService>& services, const std::function<QString(const QString&)>& insurer,
                        TKyotakuKikkInfo& claim)
{
    // Only the first code is tested. A later code without units is not filtered out and still
    // becomes a detail line or raises the count of one.
    if (services.empty() || services.front()->Tanni < 1)
        return;
    for (std::size_t i = 0; i < services.size(); ++i) {
        const TService& service = *services[i];
        const QString type = service.ServiceCode.left(2);
        const QString item = service.ServiceCode.mid(2);
        const QString units = QString::number(service.Tanni);
        // The units belong to the comparison because a line's total is its count times its units.
        // The same code with other units therefore needs a line of its own.
        const auto same = std::find_if(claim.Meisai.begin(), claim.Meisai.end(), [&](const auto& meisai) {
            return meisai->ServiceSyurui == type && meisai->ServiceKomoku == item && meisai->Tanisu == units;
        });
        if (same != claim.Meisai.end()) {
            TKyotakuMeisai& meisai = **same;
            // The count is held as text, so it is parsed, raised and written back. The third
            // occurrence of a code with 500 units gives a count of 3 and a total of 1500.
            const int times = meisai.Kaisu.toInt() + 1;
            meisai.Kaisu = QString::number(times);
            meisai.ServiceTanisu = QString::number(times * service.Tanni);
        } else {
            auto meisai = std::make_unique<TKyotakuMeisai>();
            // The number is the position in services and not in Meisai. For the codes A, A, B the
            // two lines are numbered 1 and 3, so gaps are normal after merging.
            meisai->SeqNo = static_cast<int>(i) + 1;
            meisai->ServiceSyurui = type;
            meisai->ServiceKomoku = item;
            meisai->Tanisu = units;
            meisai->Kaisu = QStringLiteral("1");
            meisai->ServiceTanisu = units;
            meisai->ServiceName = service.ServiceName;
            meisai->HokensyaNo = insurer(service.ServiceCode);
            claim.Meisai.push_back(std::move(meisai));
        }
        // This adds to the units the claim already has, just as lines are merged into those
        // already there. The caller must empty Meisai and set Tensu to 0 first, or a second
        // calculation would double the claim.
        claim.Tensu += service.Tanni;
    }
}

int fKyotakuKikkSigenCD(int yosikiCD, bool from2009)
{
    if (yosikiCD == 6)
        return 600;
    return from2009 && yosikiCD == 73 ? 2600 : 1600;
}

bool fCalcKyotakuKikkLine(TMasterInfo& master, db::Query& query, const QString& riyosyaID, TSRiyosyaInfo& recipient,
                          int kikanCD, int sigenCD, int serviceYM, TTimeData& line, TClaimRunContext* run)
{
    const rtl::TDateTime first = firstDayOf(serviceYM);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    // The unit is declared before the month object, which is given its address, so it is also
    // destroyed after it. Keep this order.
    TCarecalcUnit unit(query, master, sigenCD);
    TZKGekkanKanri month;
    month.SetCalcUnit(&unit);
    month.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(riyosyaID);
    month.ZXOpenKey()->ZXKikanID()->SetKikanID(kikanCD);
    month.ZXOpenKey()->ZXMonthDate()->SetDate(last);
    // With a run, the support items of all the agency's recipients are read once under month and
    // agency, and the single recipient's share is looked up here. A failed read ends the method
    // before anything is kept.
    if (run != nullptr) {
        const std::pair<int, int> key{serviceYM, kikanCD};
        const auto* items = run->SupportItemMonths.Find(key);
        if (items == nullptr) {
            std::map<QString, TZKGekkanKanri::SupportItems> read;
            if (!TZKGekkanKanri::ReadSupportItemMonth(query, serviceYM, kikanCD, read))
                return false;
            items = &run->SupportItemMonths.Keep(key, std::move(read));
        }
        // A recipient without items gets the address of this empty object, so the pointer is set
        // whether or not an entry was found. It is static so that the address outlives the block.
        static const TZKGekkanKanri::SupportItems none;
        const auto found = items->find(month.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        month.StoredSupportItems = found == items->end() ? &none : &found->second;
    }
    // Recipient, agency, month date, unit and stored items must all be in place before this call;
    // the two lists copied into the line below are read after it.
    if (!month.GetSanteiKomoku())
        return false;
    line.KikanCD = kikanCD;
    line.SigenCD = sigenCD;
    line.StartHour = QStringLiteral("00");
    line.StartMin = QStringLiteral("00");
    line.EndHour = QStringLiteral("24");
    line.EndMin = QStringLiteral("00");
    line.Date = last;
    for (const QString& code : month.SienSanteiOnList()->Strings())
        line.SanteiKomokuList.add(code);
    for (const QString& code : month.SienSanteiOffList()->Strings())
        line.JogaiKomoku.add(code);
    // There are two ways to fail. A database exception is caught by readStep, while a plain false
    // from the load arrives in loaded and leaves readStep answering true, so both have to be
    // tested.
    bool loaded = false;
    if (!readStep(QStringLiteral("社会資源別単価マスタ"), [&] { loaded = fGetSigenTukiSanteiList(query, master, first, priceMonthsOf(run)); }) || !loaded)
        return false;
    TOwnedList<TTokuchiService> tokuchi;
    // The prices of the month must be loaded into the master before this runs. What it puts into
    // tokuchi is dropped on return, and a line that ends up without codes still answers true, so
    // callers handle an empty ServiceList.
    fCalcTensu(recipient.Riyosya(), master, line, tokuchi);
    return true;
}

bool fCalcKyotakuKikk2006(const THokenInfo& hoken, TMasterInfo& master, db::Query& query, int kikanCD, int yosikiCD,
                          TSRiyosyaInfo& recipient, int jigyosyoCD, int serviceYM, TKyotakuKikkInfo& claim,
                          TClaimRunContext* run)
{
    const int sigenCD = fKyotakuKikkSigenCD(yosikiCD, false);
    TTimeData line;
    if (!fCalcKyotakuKikkLine(master, query, hoken.RiyosyaID, recipient, kikanCD, sigenCD, serviceYM, line, run))
        return false;
    // Codes after the first are ignored and no detail lines are made. Without any code the amount
    // below is worked out from the units the claim already had.
    if (!line.ServiceList.empty()) {
        claim.ServiceCode = line.ServiceList.front()->ServiceCode;
        claim.Tensu = line.ServiceList.front()->Tanni;
    }
    qint64 tanka = 0;
    if (!fKyotakuKikkTanka(query, jigyosyoCD, sigenCD, serviceYM, tanka, run, kikanCD))
        return false;
    claim.Kingaku = fKyotakuKikkKingaku(claim.Tensu, tanka);
    pKyotakuKikkKohi(hoken, recipient, {12, 25}, claim.KohiFutansyaNo, claim.KohiJukyusyaNo);
    claim.TodokedeDate = 0;
    return fKyotakuKikkTodokede(query, hoken, hoken.RiyosyaID, jigyosyoCD, sigenCD, serviceYM, claim.TodokedeDate, run);
}

bool fCalcKyotakuKikk2009(const THokenInfo& hoken, TMasterInfo& master, db::Query& query, int kikanCD, int yosikiCD,
                          TSRiyosyaInfo& recipient, int jigyosyoCD, int serviceYM, TKyotakuKikkInfo& claim,
                          int systemKind, TClaimRunContext* run)
{
    // pKyotakuKikkMeisai merges into these lines and adds to these units, so they must start
    // empty. The service code is not set again on this route, since the codes go into the detail
    // lines.
    claim.Meisai.clear();
    claim.Tensu = 0;
    claim.ServiceCode.clear();
    const int sigenCD = fKyotakuKikkSigenCD(yosikiCD, true);
    TTimeData line;
    if (!fCalcKyotakuKikkLine(master, query, hoken.RiyosyaID, recipient, kikanCD, sigenCD, serviceYM, line, run))
        return false;
    const rtl::TDateTime last = zxcommon::fGetLastDate(firstDayOf(serviceYM));
    // The insurer is asked for when a new detail line is opened, as of the last day of the month.
    // A code that joins an earlier line keeps that line's insurer.
    pKyotakuKikkMeisai(line.ServiceList, [&](const QString& code) {
        const TJyushoTokurei* entry =
            sigenCD == 2600 ? recipient.Riyosya().FindKikanEntry(master, sigenCD, code, last) : nullptr;
        return entry != nullptr ? entry->HokensyaNo : QString();
    }, claim);
    qint64 tanka = 0;
    if (!fKyotakuKikkTanka(query, jigyosyoCD, sigenCD, serviceYM, tanka, run, kikanCD))
        return false;
    claim.Kingaku = fKyotakuKikkKingaku(claim.Tensu, tanka);
    pKyotakuKikkKohi(hoken, recipient, {12, 25}, claim.KohiFutansyaNo, claim.KohiJukyusyaNo);
    // The order matters. A consignment date of the 10th survives when the newest use belongs to
    // another office, is overwritten when it belongs to this one, and goes back to 0 for a
    // recipient without benefit.
    claim.TodokedeDate = 0;
    if ((sigenCD == 1600 || sigenCD == 2600) && systemKind != 0
        && !fKyotakuKikkItakuTodokede(query, master, hoken.RiyosyaID, jigyosyoCD, sigenCD, serviceYM, claim.TodokedeDate))
        return false;
    return fKyotakuKikkTodokede(query, hoken, hoken.RiyosyaID, jigyosyoCD, sigenCD, serviceYM, claim.TodokedeDate, run);
}
