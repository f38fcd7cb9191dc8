/*
 * Stores slips as rows of RECEIPT.給付管理票情報 and counts the confirmed ones into one summary row per
 * office and claim month. Both public saves differ only in the slip kind and a few values, and
 * pass through saveSlip, which writes the office rows, removes the old slip, inserts the new lines
 * with a total line and runs the data check. The total line, number 99, links the parts:
 * GetZengetuNisu reads it to carry days into a later month, and the summary count leaves it out.
 * No state is kept between calls except in the tables, so the order of the calls matters.
 */
#include "modules/claims/engine/KyufuKanriWriter.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/SeikyuBessi.h"
#include "platform/db/Query.h"

#include <array>
#include <vector>

using claims::ClaimRow;

namespace {

// Used for the failure messages and, with the schema put in front, for the inserts. The delete and
// select statements spell the table names out themselves, so a change here has to be made there
// too.
const QString kSlipTable = QStringLiteral("給付管理票情報");
const QString kSummaryTable = QStringLiteral("給付管理票総括票");

// The slip's key columns and conditions.
QString slipCondition()
{
    // The line number is not part of the condition, so a delete takes all lines of the slip
    // together with its total line. The slip kind is part of it: a short-stay slip of the same
    // recipient and month survives the delete of a visit and day slip.
    return QStringLiteral(" where 提出年月 = :TeisyutuYM and 対象年月 = :TaisyoYM and 居宅介護支援事業所CD = :KyotakuCD"
                          " and ＩＤ番号 = :RiyosyaID and 種別区分コード = :SlipKind and 被保険者番号 = :HiHokensyaNo"
                          " and 市町村ＣＤ = :SichosonCD");
}

// Has no error handling of its own and must run inside a claims::writeStep, as both callers do.
// The bound values have to match those slipLineRow writes, or a second save would leave the first
// slip's rows in place.
void deleteSlip(db::Query& query, const THokenInfo& hoken, int skNengetsu, int teikyoYM, int office,
                const QString& riyosyaID, int slipKind)
{
    query.close();
    query.setSql(QStringLiteral("delete from RECEIPT.給付管理票情報") + slipCondition());
    query.parameter(QStringLiteral("TeisyutuYM")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("TaisyoYM")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("KyotakuCD")).setInteger(office);
    query.parameter(QStringLiteral("RiyosyaID")).setText(claims::riyosyaKey(riyosyaID));
    query.parameter(QStringLiteral("SlipKind")).setInteger(slipKind);
    query.parameter(QStringLiteral("HiHokensyaNo")).setText(hoken.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(hoken.SichosonCD);
    query.execute();
}

// What one slip line row is written from.
struct SlipLine {
    // The defaults are those of the total line, which sets no office, kind or service type. Detail
    // lines leave the three sums at the end unset.
    int lineNo = 0;
    int serviceJigyosyoCD = -1;
    int officeKind = 0;
    QString serviceSyurui;
    QString keikakuTensu;
    db::Value zengetuNissu;
    db::Value siteiSyokei;
    db::Value kijunGaitoSyokei;
    db::Value gokei;
};

ClaimRow slipLineRow(const THokenInfo& hoken, const TClaimKey& claim, int slipKind, const TKyufuHeader& header,
                     bool withStaff, const SlipLine& line)
{
    // Two independent switches. A SyokuinCD below 0 blanks the staff code and the care manager
    // number, but the 委託先 columns are still written when Itaku is set. Without withStaff both
    // groups stay blank and 委託有無 is "1".
    const bool staff = withStaff && header.SyokuinCD >= 0;
    const bool itaku = withStaff && header.Itaku;
    const auto textIf = [](bool on, const QString& value) { return on ? db::Value::text(value) : db::Value(); };
    ClaimRow row;
    row.integer(QStringLiteral("提出年月"), claim.SkNengetsu)
        .integer(QStringLiteral("対象年月"), claim.TeikyoYM)
        .integer(QStringLiteral("居宅介護支援事業所CD"), claim.JigyosyoCD)
        .integer(QStringLiteral("市町村ＣＤ"), hoken.SichosonCD)
        .text(QStringLiteral("ＩＤ番号"), claims::riyosyaKey(claim.RiyosyaID))
        .text(QStringLiteral("被保険者番号"), hoken.HiHokensyaNo)
        .integer(QStringLiteral("作成区分コード"), header.SakuseiKbn)
        .integer(QStringLiteral("作成年月日"), rtl::toDayKey(rtl::today()))
        .integer(QStringLiteral("種別区分コード"), slipKind)
        .integer(QStringLiteral("明細行番号"), line.lineNo)
        .set(QStringLiteral("限度額適用期間開始"), claims::dateAboveZero(header.GendoStart))
        .set(QStringLiteral("限度額適用期間終了"), claims::dateAboveZero(header.GendoEnd))
        .set(QStringLiteral("支給限度額"), claims::integerMinusOneNull(header.SikyuGendo))
        .integer(QStringLiteral("計画作成区分コード"), header.KeikakuSakuseiKbn)
        .integer(QStringLiteral("サービス事業所ＣＤ"), line.serviceJigyosyoCD)
        .integer(QStringLiteral("事業所区分コード"), SlipJigyosyoKbnCode(line.officeKind))
        .text(QStringLiteral("サービス種類コード"), line.serviceSyurui)
        .set(QStringLiteral("給付計画点数日数"), claims::integerMinusOneNull(line.keikakuTensu))
        .set(QStringLiteral("前月給付計画日数"), line.zengetuNissu)
        .set(QStringLiteral("指定サービス分小計"), line.siteiSyokei)
        .set(QStringLiteral("基準該当サービス小計"), line.kijunGaitoSyokei)
        .set(QStringLiteral("合計点数日数"), line.gokei)
        .text(QStringLiteral("委託有無"), itaku ? QStringLiteral("2") : QStringLiteral("1"))
        .set(QStringLiteral("担当職員ＣＤ"), staff ? db::Value::integer(header.SyokuinCD) : db::Value())
        .set(QStringLiteral("担当支援専門員番号"), textIf(staff, header.SienSenmoninNo))
        .set(QStringLiteral("委託先事業所ＣＤ"), textIf(itaku, header.ItakuJigyosyoCD))
        .set(QStringLiteral("委託先事業所番号"), textIf(itaku, header.ItakuJigyosyoNo))
        .set(QStringLiteral("委託先支援専門員番号"), textIf(itaku, header.ItakuSenmoninNo))
        .set(QStringLiteral("委託先職員ＣＤ"), itaku ? db::Value::integer(header.ItakuSyokuinCD) : db::Value());
    return row;
}

// The shared order of both slip writers. Items is the container's line list.
template <class Items>
bool saveSlip(const TMeisaiCheckRun& checkRun, db::Query& query1, db::Query& query2, db::Query& query3,
              const THokenInfo& hoken, const TClaimKey& claim, int slipKind, const TKyufuHeader& header,
              const Items& items, bool withStaff, const db::Value& zengetuNissu, const QString& siteiSyokei,
              const QString& kijunGaitoSyokei, const QString& gokei, bool shortStay, bool deleteFirst)
{
    // Gives the delete and the insert the same message code, caption and table; the office rows
    // and the data check report through their own functions.
    const auto step = [](auto&& work) {
        return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kSlipTable, work);
    };
    // The care-plan office gets its row here; the service offices of the lines follow in the loop,
    // one call per line even if an office repeats.
    if (!fSaveJigyosyoInfo(query1, claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, shortStay, checkRun.run))
        return false;
    // Has to come before the insert, because the new rows carry the same key and would be deleted
    // with the old ones.
    if (deleteFirst && !step([&] {
            deleteSlip(query1, hoken, claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, claim.RiyosyaID, slipKind);
        }))
        return false;
    // The slip's lines and its total line go in together once the office rows are written.
    std::vector<ClaimRow> rows;
    // Rows are only collected here. If an office row fails at the third line, none of the slip's
    // lines has been inserted yet.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = *items[i];
        if (!fSaveJigyosyoInfo(query1, claim.SkNengetsu, claim.TeikyoYM, item.ServiceJigyosyoCD, shortStay, checkRun.run))
            return false;
        SlipLine line;
        // Numbering starts at 0, so a slip of three lines has the numbers 0, 1 and 2, followed by
        // 99 for the total.
        line.lineNo = static_cast<int>(i);
        line.serviceJigyosyoCD = item.ServiceJigyosyoCD;
        line.officeKind = item.JigyosyoKbnIndex;
        line.serviceSyurui = item.ServiceSyurui;
        line.keikakuTensu = item.KeikakuTensu;
        line.zengetuNissu = zengetuNissu;
        rows.push_back(slipLineRow(hoken, claim, slipKind, header, withStaff, line));
    }
    // A slip without lines gets no total line either. With deleteFirst the earlier slip is gone by
    // now, so saving an empty slip amounts to removing it.
    if (!items.empty()) {
        SlipLine total;
        // Other queries recognise the total by this number: countSlips excludes it and
        // GetZengetuNisu selects it. Changing it means changing those conditions and dealing with
        // the rows already stored.
        total.lineNo = 99;
        total.keikakuTensu = QStringLiteral("0");
        // The carried days must be on the total line as well, since GetZengetuNisu adds them to
        // the total from that one row.
        total.zengetuNissu = zengetuNissu;
        total.siteiSyokei = claims::integerMinusOneNull(siteiSyokei);
        total.kijunGaitoSyokei = claims::integerMinusOneNull(kijunGaitoSyokei);
        total.gokei = claims::integerMinusOneNull(gokei);
        rows.push_back(slipLineRow(hoken, claim, slipKind, header, withStaff, total));
    }
    if (!step([&] { claims::insertRows(query1, QStringLiteral("RECEIPT.") + kSlipTable, rows); }))
        return false;
    // Runs after the insert so that the new lines are already stored. A false from the check makes
    // the whole save false, although the rows have been written in the transaction.
    return checkRun.check.fSeikyuDataCheck(query1, query2, query3, checkRun.logQuery, claim, hoken.HiHokensyaNo,
                                           hoken.SichosonCD, shortStay);
}

} // namespace

// The kind depends on the service month and not on the claim month, so a late claim for an old
// month keeps the old kind. Code that deletes a visit and day slip has to pass the same kind, or
// the delete finds no rows.
int HomonSlipKind(int teikyoYM)
{
    return fChkSinTeikyo(teikyoYM) ? 3 : 1;
}

// Turns the zero-based index into the stored code: 0 to 4 become 1 to 5, 5 becomes 9, and anything
// else, negative values included, becomes 0. The total line keeps index 0 and is therefore stored
// with 1.
int SlipJigyosyoKbnCode(int officeKind)
{
    if (officeKind >= 0 && officeKind <= 4)
        return officeKind + 1;
    return officeKind == 5 ? 9 : 0;
}

bool fSaveKyufuKanriH(const TMeisaiCheckRun& checkRun, db::Query& query1, db::Query& query2, db::Query& query3,
                      const THokenInfo& hoken, const TClaimKey& claim, const THKyufuKanri& slip, bool shortStay,
                      bool deleteFirst)
{
    // Visit and day slips carry the staff columns but no days of the previous month, hence true
    // and the empty value.
    return saveSlip(checkRun, query1, query2, query3, hoken, claim, HomonSlipKind(claim.TeikyoYM), slip.Header,
                    slip.Rep.Items, true, db::Value(), slip.Rep.SiteiSyokei, slip.Rep.KijunGaitoSyokei, slip.Rep.Gokei,
                    shortStay, deleteFirst);
}

bool fSaveKyufuKanriT(const TMeisaiCheckRun& checkRun, db::Query& query1, db::Query& query2, db::Query& query3,
                      const THokenInfo& hoken, const TClaimKey& claim, const TTKyufuKanri& slip, bool shortStay,
                      bool deleteFirst)
{
    // Kind 2 is fixed for short stays whatever the month. The staff columns are switched off, and
    // the carried days are written on each line.
    return saveSlip(checkRun, query1, query2, query3, hoken, claim, 2, slip.Header, slip.Rep.Items, false,
                    claims::integerMinusOneNull(slip.Rep.ZengetuKeikakuNissu), slip.Rep.SiteiSyokei,
                    slip.Rep.KijunGaitoSyokei, slip.Rep.Gokei, shortStay, deleteFirst);
}

// Removes one slip outside of a save, under its own message code and without a caption. The caller
// names the slip kind, which is not derived from the month here.
bool TKyufKanriInfo::Delete(db::Query& query, const THokenInfo& hoken, int skNengetsu, int teikyoYM,
                            int kyotakuJigyosyoCD, const QString& riyosyaID, int slipKind) const
{
    return claims::writeStep(QStringLiteral("M3014"), QString(), kSlipTable, [&] {
        deleteSlip(query, hoken, skNengetsu, teikyoYM, kyotakuJigyosyoCD, riyosyaID, slipKind);
    });
}

// Gives the days planned so far in the current limit period, by adding the total of the latest
// earlier slip to the days that slip had itself carried over. With a period from April, an April
// slip of 5 days gives 5 for May; if May has 3 days, its row holds 3 and 5, and June gets 8. Only
// one earlier row is needed, because each slip passes the running sum on.
int TKyufKanriInfo::GetZengetuNisu(db::Query& query, const THokenInfo& hoken, int skNengetsu,
                                   rtl::TDateTime gendoStart, rtl::TDateTime gendoEnd, const QString& riyosyaID,
                                   int kyotakuJigyosyoCD, int teikyoYM) const
{
    // In the first month of the period nothing can have been carried over, so a period starting on
    // 10 April 2024 gives 0 for 202404 without a read.
    if (rtl::toMonthKey(gendoStart) == teikyoYM)
        return 0;
    query.close();
    // Both months must be strictly earlier, which keeps out the slip being replaced. The order
    // puts the latest service month first and, within it, the latest submission; only that first
    // row is used.
    query.setSql(QStringLiteral("select 限度額適用期間開始, 限度額適用期間終了, 合計点数日数, 前月給付計画日数"
                                " from RECEIPT.給付管理票情報 where 種別区分コード = 2 and 明細行番号 = 99"
                                " and ＩＤ番号 = :RiyosyaID and 居宅介護支援事業所CD = :KyotakuCD"
                                " and 提出年月 < :TeisyutuYM and 対象年月 < :TaisyoYM"
                                " and 被保険者番号 = :HiHokensyaNo and 市町村ＣＤ = :SichosonCD"
                                " order by 対象年月 desc, 提出年月 desc"));
    query.parameter(QStringLiteral("RiyosyaID")).setText(claims::riyosyaKey(riyosyaID));
    query.parameter(QStringLiteral("KyotakuCD")).setInteger(kyotakuJigyosyoCD);
    query.parameter(QStringLiteral("TeisyutuYM")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("TaisyoYM")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("HiHokensyaNo")).setText(hoken.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(hoken.SichosonCD);
    query.open();
    // Separates "no matching earlier slip" from a true count of 0. It is also the result when a
    // slip exists but belongs to another limit period.
    int days = -1;
    if (!query.eof()) {
        const rtl::TDateTime start = query.field(QStringLiteral("限度額適用期間開始")).asDateTime();
        const rtl::TDateTime end = query.field(QStringLiteral("限度額適用期間終了")).asDateTime();
        // Start and end are compared by month, so a stored start of 1 April matches one of 15
        // April in the same year. If the latest slip does not match, older ones are not tried.
        if (rtl::toMonthKey(start) == rtl::toMonthKey(gendoStart) && rtl::toMonthKey(end) == rtl::toMonthKey(gendoEnd))
            days = static_cast<int>(query.field(QStringLiteral("合計点数日数")).asInteger()
                                    + query.field(QStringLiteral("前月給付計画日数")).asInteger());
    }
    query.close();
    return days;
}

namespace {

// The twelve counters of the summary: side (0 other prefecture, 1 own), slip (0 visit/day,
// 1 short stay), creation class 1-3.
struct SummaryCounts {
    // The braces set all counters to 0, so combinations without a slip are written as 0. As an
    // example, counts[1][0][2] holds the own-prefecture visit and day slips of class 3.
    std::array<std::array<std::array<int, 3>, 2>, 2> counts{};
    // Stays 1 when neither count finds a slip.
    int sakuseiKbn = 1;
};

// Counts the confirmed slips of one slip group: visit/day (kinds 1, 3; forms 10, 12) or
// short-stay (kind 2; form 11).
void countSlips(db::Query& query, int teisyutuYM, int office, const QString& officeNo, bool tanki,
                SummaryCounts& summary)
{
    // Called once per slip group with the same summary: the counters of the two groups lie apart,
    // but sakuseiKbn is shared, so the order of the calls affects it.
    query.close();
    // A slip has one row per service line. The group by leaves out the line number and so turns
    // them into one row per slip; adding a column that varies by line would count a slip several
    // times. The joins bring in the insurer number and the claim status, and the kinds in %1 must
    // fit the forms in %2.
    query.setSql(QStringLiteral(
                     "select K.ＩＤ番号, R.保険者番号, K.被保険者番号, K.対象年月, K.種別区分コード, K.作成区分コード,"
                     " K.計画作成区分コード"
                     " from RECEIPT.給付管理票情報 K, RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S"
                     " where K.提出年月 = :TeisyutuYM and K.居宅介護支援事業所CD = :KyotakuCD and K.明細行番号 <> 99"
                     " and K.種別区分コード in (%1)"
                     " and R.請求年月 = K.提出年月 and R.サービス提供年月 = K.対象年月"
                     " and R.事業所ＣＤ = K.居宅介護支援事業所CD and R.ＩＤ番号 = K.ＩＤ番号"
                     " and R.被保険者番号 = K.被保険者番号 and R.市町村ＣＤ = K.市町村ＣＤ and R.様式ＣＤ in (%2)"
                     " and S.請求年月 = R.請求年月 and S.サービス提供年月 = R.サービス提供年月 and S.事業所ＣＤ = R.事業所ＣＤ"
                     " and S.ＩＤ番号 = R.ＩＤ番号 and S.被保険者番号 = R.被保険者番号 and S.市町村ＣＤ = R.市町村ＣＤ"
                     " and S.様式ＣＤ = R.様式ＣＤ and nvl(S.請求状況, '0') <> '2' and S.確定日付 > :ZeroDate"
                     " group by K.ＩＤ番号, R.保険者番号, K.被保険者番号, K.対象年月, K.種別区分コード, K.作成区分コード,"
                     " K.計画作成区分コード"
                     " order by K.ＩＤ番号, R.保険者番号, K.被保険者番号, K.対象年月, K.種別区分コード, K.作成区分コード,"
                     " K.計画作成区分コード")
                     .arg(tanki ? QStringLiteral("2") : QStringLiteral("1, 3"),
                          tanki ? QStringLiteral("11") : QStringLiteral("10, 12")));
    query.parameter(QStringLiteral("TeisyutuYM")).setInteger(teisyutuYM);
    query.parameter(QStringLiteral("KyotakuCD")).setInteger(office);
    // The comparison with date 0 keeps only claims with a confirmation date; a NULL date fails it
    // as well.
    query.parameter(QStringLiteral("ZeroDate")).setDateTime(0);
    query.open();
    // Padding on the left restores a dropped leading zero before the first two digits are
    // compared: a nine-digit 170000001 becomes 0170000001 and gives "01", not "17".
    const QString paddedOffice = officeNo.trimmed().rightJustified(10, u'0');
    bool first = true;
    for (; !query.eof(); query.next()) {
        // The number is brought to eight digits so that the prefecture is at positions 2 and 3:
        // 131016 becomes 00131016 and gives "13", 11015 becomes 00011015 and gives "01".
        const QString insurer = QString::number(query.field(QStringLiteral("保険者番号")).asInteger()).rightJustified(8, u'0');
        const int own = insurer.mid(2, 2) == paddedOffice.left(2) ? 1 : 0;
        const qint64 sakusei = query.field(QStringLiteral("作成区分コード")).asInteger();
        // The range test protects the array index. A slip with another class is left out of the
        // counters, but still takes part in the choice of sakuseiKbn below.
        if (sakusei >= 1 && sakusei <= 3)
            ++summary.counts[static_cast<std::size_t>(own)][tanki ? 1 : 0][static_cast<std::size_t>(sakusei - 1)];
        const int keikaku = static_cast<int>(query.field(QStringLiteral("計画作成区分コード")).asInteger());
        // Short stays take the code of the last row read and replace what the visit and day pass
        // found; visit and day slips keep the lowest code. Visit codes 3 and 2 give 2, and a
        // short-stay row with 1 read afterwards makes it 1.
        if (tanki)
            summary.sakuseiKbn = keikaku;
        else if (first || keikaku < summary.sakuseiKbn)
            summary.sakuseiKbn = keikaku;
        // Lets the first row replace the initial 1; without it a group holding only codes 2 and 3
        // would end up as 1.
        first = false;
    }
    query.close();
}

} // namespace

// Rebuilds the summary from the stored slips instead of adjusting it, so with deleteFirst it can
// be repeated after each change of a confirmation.
bool TKyufSoktInfo::Make(db::Query& query, bool deleteFirst, int teisyutuYM, int kyotakuJigyosyoCD,
                         const QString& officeNo) const
{
    if (deleteFirst && !Delete(query, teisyutuYM, kyotakuJigyosyoCD))
        return false;
    return claims::writeStep(QStringLiteral("M3008"), QString(), kSummaryTable, [&] {
        // Without a confirmed claim the step ends early but counts as successful: Make returns
        // true, and with deleteFirst the office is left with no summary row for the month.
        const bool confirmed = fChkKakuteiSeikyu(query, teisyutuYM, 0, kyotakuJigyosyoCD, false, true);
        query.close();
        if (!confirmed)
            return;
        SummaryCounts summary;
        countSlips(query, teisyutuYM, kyotakuJigyosyoCD, officeNo, false, summary);
        countSlips(query, teisyutuYM, kyotakuJigyosyoCD, officeNo, true, summary);
        // The column names are put together from these parts, so the order of each array must
        // follow the index order of the counters. Side 0, slip 0 and class 0 give 他訪新規件数.
        static const char16_t* const sides[] = {u"他", u"自"};
        static const char16_t* const slips[] = {u"訪", u"短"};
        static const char16_t* const classes[] = {u"新規", u"修正", u"取消"};
        ClaimRow row;
        // One row covers all insurers of the office, which is why the insurer number is the fixed
        // text "0".
        row.integer(QStringLiteral("提出年月"), teisyutuYM)
            .integer(QStringLiteral("居宅介護支援事業所CD"), kyotakuJigyosyoCD)
            .text(QStringLiteral("作成区分"), QString::number(summary.sakuseiKbn))
            .text(QStringLiteral("保険者番号"), QStringLiteral("0"));
        // Runs through 2 x 2 x 3 combinations and so fills twelve columns, zero counts included.
        for (std::size_t side = 0; side < 2; ++side)
            for (std::size_t slip = 0; slip < 2; ++slip)
                for (std::size_t kind = 0; kind < 3; ++kind)
                    row.integer(QString::fromUtf16(sides[side]) + QString::fromUtf16(slips[slip])
                                    + QString::fromUtf16(classes[kind]) + QStringLiteral("件数"),
                                summary.counts[side][slip][kind]);
        row.insertInto(query, QStringLiteral("RECEIPT.") + kSummaryTable);
    });
}

// Takes the whole row of the office and claim month, whatever the service months of the slips
// counted in it. Finding no row is not treated as a failure here.
bool TKyufSoktInfo::Delete(db::Query& query, int teisyutuYM, int kyotakuJigyosyoCD) const
{
    return claims::writeStep(QStringLiteral("M3014"), QString(), kSummaryTable, [&] {
        query.close();
        query.setSql(QStringLiteral("delete from RECEIPT.給付管理票総括票 where 提出年月 = :TeisyutuYM"
                                    " and 居宅介護支援事業所CD = :KyotakuCD"));
        query.parameter(QStringLiteral("TeisyutuYM")).setInteger(teisyutuYM);
        query.parameter(QStringLiteral("KyotakuCD")).setInteger(kyotakuJigyosyoCD);
        query.execute();
    });
}
