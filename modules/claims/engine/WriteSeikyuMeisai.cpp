/*
 * Turns a built statement record into rows of the claim tables. fWriteSeikyuMeisai puts the
 * recipient and usage rows first, then takes the payers one by one, composing a payer's rows in
 * memory with kihonRowB, meisaiRowB and syukeiRowB before it either hands them to the caller's
 * keptPayers list or inserts them. The fIns...B functions insert a single row made by the same
 * composers, so both routes give the same columns. Composing also changes the statement, because
 * fillRentalDays puts day counts into its lines. The first step that reports failure ends the
 * write with false.
 */
#include "modules/claims/engine/WriteSeikyuMeisai.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using claims::ClaimRow;

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Runs one step through claims::writeStep under a table name and passes on its result. The name
// covers everything the lambda does, so a failure while rows are only being composed is reported
// under that table too.
template <class Step>
bool tableStep(const QString& table, Step&& step)
{
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), table, std::forward<Step>(step));
}

// Starts each payer-level row with the statement's keys and the payer's sequence, so that the
// payer, line and total rows of one payer share the same 適用順位.
ClaimRow payerRow(const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun)
{
    ClaimRow row;
    claims::addStatementKeys(row, hoken, claim);
    row.integer(QStringLiteral("適用順位"), tekiyoJun);
    return row;
}

// Text that integerOfText does not accept counts as 0, so in the comparisons below an unreadable
// day count behaves like a missing one.
qint64 integerOrZero(const QString& text)
{
    qint64 value = 0;
    return claims::integerOfText(text, value) ? value : 0;
}

bool isRentalKind(const QString& kind)
{
    return kind == QLatin1String("17") || kind == QLatin1String("67");
}

// Rental lines (and the codes 3320.., 3519..) are claimed by days of the month: without
// system 110 (or without a day count of their own) they take the actual days of the payer's
// rental total (of its first total for the 3320/3519 codes).
void fillRentalDays(bool systemUse110, const THknRepKohiBetu& payer, THknRepKohiBetuMeisai& line)
{
    const QString kind = line.ServiceCode.left(2);
    const bool rental = isRentalKind(kind);
    // The 3320 and 3519 tests look at the start of the whole code: 332011 qualifies, while another
    // code of kind 33 whose item does not begin with 20 is left alone.
    if (!rental && !line.ServiceCode.startsWith(QLatin1String("3320")) && !line.ServiceCode.startsWith(QLatin1String("3519")))
        return;
    // Decides whether KohiNissu is touched at all: a line without KohiServiceTensu keeps the
    // KohiNissu it came with on every path below.
    const bool withKohi = integerOrZero(line.KohiServiceTensu) > 0;
    // With system 110 a line's own count stands: a Nissu of "12" is kept and copied to KohiNissu.
    // A Nissu of "0" or blank goes on to the payer's totals, just as without the system.
    if (systemUse110 && integerOrZero(line.Nissu) > 0) {
        if (withKohi)
            line.KohiNissu = line.Nissu;
        return;
    }
    if (payer.SyuruiSyukei.empty())
        return;
    // Points into the payer's totals without owning them. It stays null when a rental line finds
    // no rental total, and the line then keeps its day counts.
    const THknRepKohiBetuSyukei* total = nullptr;
    if (rental) {
        const auto found = std::find_if(payer.SyuruiSyukei.begin(), payer.SyuruiSyukei.end(),
                                        [](const auto& t) { return isRentalKind(t->ServiceSyurui); });
        if (found != payer.SyuruiSyukei.end())
            total = found->get();
    } else {
        total = payer.SyuruiSyukei.front().get();
    }
    if (!total)
        return;
    // The text is taken over as it is, replacing even a count of the line's own when system 110 is
    // off.
    line.Nissu = total->JitNissuText;
    if (withKohi)
        line.KohiNissu = total->JitNissuText;
}

// The day map of the totals row: 31 characters, "0" where the statement's map has none.
QString dayMap31(const QString& dayMap)
{
    // The cut comes first because leftJustified alone leaves a longer text at its length. A map of
    // 30 characters gets one "0" at the end, an empty one becomes 31 zeros.
    return dayMap.left(31).leftJustified(31, u'0');
}

} // namespace

namespace {

// The 基本情報 row of a payer.
ClaimRow kihonRowB(const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, const THknRepKohiBetu& payer)
{
    using claims::integerOrNullText;
    // The conversion to null is chosen column by column: rates and payer numbers go through
    // integerZeroNull, claimed and burden amounts through integerMinusOneNull, unit and special
    // sums through integerOrNullText. Before changing one, check which value marks an absent
    // amount in that field.
    return payerRow(hoken, claim, tekiyoJun)
        .text(QStringLiteral("請求区分"), QStringLiteral("0"))
        .set(QStringLiteral("保険給付率"), claims::integerZeroNull(payer.HokenRituText))
        .set(QStringLiteral("公費負担者番号"), claims::integerZeroNull(payer.KohiFutansyaNo))
        .set(QStringLiteral("公費受給者番号"), claims::integerZeroNull(payer.KohiJukyusyaNo))
        .text(QStringLiteral("公費名称"), payer.KohiName)
        .set(QStringLiteral("公費給付率"), claims::integerZeroNull(payer.KohiRitu))
        .set(QStringLiteral("保険請求額"), claims::integerMinusOneNull(payer.HokenSeikyu))
        .set(QStringLiteral("保険利用者負担額"), claims::integerMinusOneNull(payer.HokenFutan))
        .set(QStringLiteral("公費請求額"), claims::integerMinusOneNull(payer.KohiSeikyu))
        .set(QStringLiteral("公費本人負担額"), claims::integerMinusOneNull(payer.KohiFutan))
        .set(QStringLiteral("サービス点数"), integerOrNullText(payer.ServiceTensu))
        .set(QStringLiteral("保険緊急療養合計額"), integerOrNullText(payer.HokenKinkyuGokei))
        .set(QStringLiteral("保険特定診療合計額"), integerOrNullText(payer.HokenTokuteiGokei))
        .set(QStringLiteral("保険食事提供費請求額"), integerOrNullText(payer.HokenSyokujiSeikyu))
        .set(QStringLiteral("公費サービス点数"), integerOrNullText(payer.KohiServiceTensu))
        .set(QStringLiteral("公費緊急療養合計額"), integerOrNullText(payer.KohiKinkyuGokei))
        .set(QStringLiteral("公費特定診療合計額"), integerOrNullText(payer.KohiTokuteiGokei))
        .set(QStringLiteral("公費食事提供費請求分"), integerOrNullText(payer.KohiSyokujiSeikyu));
}

} // namespace

bool fInsKihonInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                    const THknRepKohiBetu& payer, bool shortStay)
{
    const QString table = QStringLiteral("基本情報");
    // The step is reported as 基本情報 in both cases; only the insert itself distinguishes the main
    // table from the short-stay one.
    return tableStep(table, [&] {
        kihonRowB(hoken, claim, tekiyoJun, payer).insertInto(query, claims::receiptTable(table, shortStay));
    });
}

namespace {

// The 明細情報 row of a line (the unit value of a service counted by the month read from the
// masters).
ClaimRow meisaiRowB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                    const THknRepKohiBetuMeisai& line)
{
    // The code is cut by position: "171001" gives kind "17" and item "1001".
    const QString kind = line.ServiceCode.left(2);
    const QString item = line.ServiceCode.mid(2, 4);
    db::Value tensu = claims::integerZeroNull(line.Tensu);
    // Only these services have their unit looked up in the masters; for other lines the condition
    // skips the call. The kind is tested with the item filled up as "0000".
    if (IsSanteiTaniService(kind + QStringLiteral("0000")) || item == QLatin1String("3513")
        || item == QLatin1String("3517") || item == QLatin1String("3518")) {
        // TeikyoYM holds year * 100 + month: 202405 gives 2024 and 5, so the unit is looked up as
        // of 1 May 2024.
        const rtl::TDateTime firstDay = rtl::encodeDate(claim.TeikyoYM / 100, claim.TeikyoYM % 100, 1);
        // A unit of "03" leaves 点数 null whatever the line's Tensu holds; サービス点数 is still written.
        if (LoadServiceSanteiTani(query, kind + item, line.SigenCD, firstDay) == QLatin1String("03"))
            tensu = db::Value();
    }
    // Copies, so that the cap below reaches only the row and the statement record keeps its full
    // counts.
    QString nissu = line.Nissu;
    QString kohiNissu = line.KohiNissu;
    // For item 8000 a count of "120" is written as "99", while "99" itself passes unchanged. The
    // cap of kohiNissu follows nissu, not its own value.
    if (item == QLatin1String("8000") && integerOrZero(nissu) >= 100) {
        nissu = QStringLiteral("99");
        kohiNissu = QStringLiteral("99");
    }
    return payerRow(hoken, claim, tekiyoJun)
        .text(QStringLiteral("サービス種類コード"), kind)
        .text(QStringLiteral("サービス項目コード"), item)
        .set(QStringLiteral("点数"), tensu)
        .set(QStringLiteral("日数回数"), claims::integerZeroNull(nissu))
        .set(QStringLiteral("公費対象日数回数"), claims::integerZeroNull(kohiNissu))
        .set(QStringLiteral("サービス点数"), claims::integerZeroNull(line.ServiceTensu))
        .set(QStringLiteral("公費対象サービス点数"), claims::integerZeroNull(line.KohiServiceTensu))
        .text(QStringLiteral("摘要"), line.Tekiyo)
        .text(QStringLiteral("サービス名称"), line.ServiceName)
        .integer(QStringLiteral("印刷順"), 0)
        .text(QStringLiteral("保険者番号"), line.HokensyaNo)
        .text(QStringLiteral("給付率"), line.KyufuRitu)
        .set(QStringLiteral("社会資源ＣＤ"), line.SigenCD < 1 ? db::Value() : db::Value::integer(line.SigenCD));
}

} // namespace

// Writes the line's day counts as they stand. fillRentalDays is called only from
// fWriteSeikyuMeisai, so a rental line given here directly is not filled in first.
bool fInsMeisaiInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepKohiBetuMeisai& line, bool shortStay)
{
    const QString table = QStringLiteral("明細情報");
    return tableStep(table, [&] {
        meisaiRowB(query, hoken, claim, tekiyoJun, line).insertInto(query, claims::receiptTable(table, shortStay));
    });
}

namespace {

// The 集計情報 row of a service-kind total.
ClaimRow syukeiRowB(const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, const THknRepKyotaku& statement,
                    const THknRepKohiBetuSyukei& t)
{
    using claims::integerMinusOneNull;
    // Forms 63 and 64 leave the planned units and both limit columns null even where the total
    // carries values; the remaining columns are written as for other forms.
    const bool noLimit = claim.YosikiCD == 63 || claim.YosikiCD == 64;
    const auto limited = [&](db::Value value) { return noLimit ? db::Value() : value; };
    // The short-stay day counts and the day map come from the statement, not from the total, so
    // every total row repeats them. 限度額管理対象外点数 has its own null marker, -999999, unlike the
    // columns around it.
    return payerRow(hoken, claim, tekiyoJun)
        .text(QStringLiteral("サービス種類コード"), t.ServiceSyurui)
        .text(QStringLiteral("サービス名称"), t.ServiceSyuruiName)
        .set(QStringLiteral("サービス実日数"), integerMinusOneNull(t.JitNissuText))
        .set(QStringLiteral("計画点数"), limited(integerMinusOneNull(t.KeikakuTensu)))
        .set(QStringLiteral("限度額管理対象点数"), limited(integerMinusOneNull(t.GendoTensu)))
        .set(QStringLiteral("限度額管理対象外点数"), limited(claims::integerOrNull(t.GendogaiTensu, -999999)))
        .set(QStringLiteral("点数合計"), integerMinusOneNull(t.TensuGokei))
        .set(QStringLiteral("点数単価"), integerMinusOneNull(t.Tanka))
        .set(QStringLiteral("請求額"), integerMinusOneNull(t.Seikyu))
        .set(QStringLiteral("利用者負担額"), integerMinusOneNull(t.RiyosyaFutan))
        .set(QStringLiteral("公費点数合計"), integerMinusOneNull(t.KohiTensuGokei))
        .set(QStringLiteral("公費請求額"), integerMinusOneNull(t.KohiSeikyu))
        .set(QStringLiteral("公費本人負担額"), integerMinusOneNull(t.KohiFutan))
        .integer(QStringLiteral("医療費控除額"), t.IryohiKojo)
        .integer(QStringLiteral("短期入所計画日数"), statement.TankiKeikakuNissu)
        .integer(QStringLiteral("短期入所実日数"), statement.TankiJitNissu)
        .text(QStringLiteral("サービス提供日"), dayMap31(statement.DayMap));
}

} // namespace

bool fInsSyukeiInfoB(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepKyotaku& statement, const THknRepKohiBetuSyukei& t, bool shortStay)
{
    const QString table = QStringLiteral("集計情報");
    return tableStep(table, [&] {
        syukeiRowB(hoken, claim, tekiyoJun, statement, t).insertInto(query, claims::receiptTable(table, shortStay));
    });
}

namespace {

// Writes the rows that depend on the form. The three blocks are tested independently: form 3 can
// pass through all of them, form 2 only through the first. The service month gates the first two
// but not the emergency block. A new kind of row added here also needs a test in
// fWritesOnlyPayerRows, or the kept route would leave it out.
bool writeSpecialParts(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                       const THknRepKohiBetu& payer, bool shortStay)
{
    const int form = claim.YosikiCD;
    const bool from200510 = fChkSinTeikyo200510(claim.TeikyoYM);
    if (from200510 && isOneOf(form, {2, 3, 4, 7, 8, 9, 32, 42, 43, 44, 52, 92})) {
        const auto& items = payer.TokuteiNyusyosya.Lines;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!fInsTokuteiNyusyo(query, hoken, claim, tekiyoJun, junjiNumber(i, items.size()), payer.TokuteiNyusyosya,
                                   *items[i]))
                return false;
    }
    if (from200510 && isOneOf(form, {3, 4, 8, 9, 42, 43, 44, 52, 92}) && !payer.TokuteiSinryo.empty()) {
        const THknRepTokuteiSinryo& tokutei = *payer.TokuteiSinryo.front();
        for (std::size_t i = 0; i < tokutei.Items.size(); ++i)
            if (!fInsTokuteiMeisai(query, hoken, claim, tekiyoJun, junjiNumber(i, tokutei.Items.size()), tokutei,
                                   *tokutei.Items[i]))
                return false;
    }
    if (isOneOf(form, {3, 8, 42, 43, 44, 92}) && !payer.KinkyuRyoyo.empty()) {
        const THknRepKinkyuRyoyo& kinkyu = *payer.KinkyuRyoyo.front();
        // The same 99 goes to the emergency row and to its remark rows, so the two calls have to
        // change together.
        if (!fInsKinkyuInfo(query, hoken, claim, tekiyoJun, 99, kinkyu, shortStay))
            return false;
        for (int line = 0; line < kinkyu.Tekiyo.count(); ++line)
            if (!fInsTekiyoInfo(query, hoken, claim, QStringLiteral("1"), tekiyoJun, 99, line + 1, kinkyu.Tekiyo[line],
                                nullptr, shortStay))
                return false;
    }
    return true;
}

} // namespace

// The returned context refers to hoken and master by reference, so both must outlive it.
TSeikyuMeisaiWriteContext fClaimWriteContext(const THokenInfo& hoken, const TMasterInfo& master, TClaimRunContext* run,
                                             TFuncParam& context, db::Query& query)
{
    TSeikyuMeisaiWriteContext write{hoken, master};
    write.systemUse110 = fRunRentalsByTheirDays(run, context, query);
    return write;
}

// Returning false leaves whatever was already written in the caller's transaction, and the line
// counts already filled in remain in the statement; undoing the rows is up to the caller.
bool fWriteSeikyuMeisai(const TSeikyuMeisaiWriteContext& context, db::Query& query, const TClaimKey& claim,
                        THknRepKyotaku& statement, bool shortStay)
{
    const THokenInfo& hoken = context.hoken;
    TRecipientRowsWritten* written = context.written;
    // Each target is the address of a member of written, so it may be formed only when written is
    // not null. The usage rows are not tried once the recipient row has failed.
    if (!fSaveRiyosyaInfo(query, hoken, claim, statement.Riyosya, shortStay, context.recipientRows,
                          written != nullptr ? &written->Recipient : nullptr)
        || !fSaveRiyoJyokyo(query, hoken, claim, statement, shortStay, context.recipientRows,
                            written != nullptr ? &written->Usage : nullptr))
        return false;
    claims::StatementPayerRows* kept = context.keptPayers;
    for (std::size_t p = 0; p < statement.KohiBetu.size(); ++p) {
        THknRepKohiBetu& payer = *statement.KohiBetu[p];
        const int tekiyoJun = static_cast<int>(p) + 1;
        // Done for the first payer only, and before its rows are composed, so that they are read
        // from the payer as this call leaves it.
        if (shortStay && p == 0 && !fUpdDairiKbn(query, hoken, claim, payer))
            return false;
        const QString meisaiTable = QStringLiteral("明細情報");
        claims::PayerRows rows;
        // All rows of the payer are composed before the first of them is inserted. meisaiRowB may
        // read the masters on the same query, so those reads stay apart from the inserts. A
        // failure here is reported under 明細情報, although payer and total rows are built in the step
        // as well.
        const bool built = tableStep(meisaiTable, [&] {
            rows.Payer = kihonRowB(hoken, claim, tekiyoJun, payer);
            for (const auto& line : payer.Lines) {
                // Has to precede meisaiRowB, which copies Nissu and KohiNissu from the line into
                // the row.
                fillRentalDays(context.systemUse110, payer, *line);
                rows.Lines.push_back(meisaiRowB(query, hoken, claim, tekiyoJun, *line));
            }
            for (const auto& total : payer.SyuruiSyukei)
                rows.Totals.push_back(syukeiRowB(hoken, claim, tekiyoJun, statement, *total));
        });
        if (!built)
            return false;
        // The rows are moved to the caller and the rest of the loop body is skipped, meal and
        // special rows included. This is why keptPayers requires fWritesOnlyPayerRows to hold. The
        // recipient and usage rows have been written by then on this route too.
        if (kept != nullptr) {
            kept->push_back(std::move(rows));
            continue;
        }
        // The payer's lines in as few statements as the engines take.
        if (!tableStep(QStringLiteral("基本情報"),
                       [&] { rows.Payer.insertInto(query, claims::receiptTable(QStringLiteral("基本情報"), shortStay)); })
            || !tableStep(meisaiTable, [&] { claims::insertRows(query, claims::receiptTable(meisaiTable, shortStay), rows.Lines); }))
            return false;
        const QString syukeiTable = QStringLiteral("集計情報");
        if (!tableStep(syukeiTable, [&] { claims::insertRows(query, claims::receiptTable(syukeiTable, shortStay), rows.Totals); }))
            return false;
        // fWritesOnlyPayerRows names the same forms 7, 8 and 9; if the lists drift apart, the kept
        // route loses meal rows.
        if (isOneOf(claim.YosikiCD, {7, 8, 9}) && !fInsSyokujiInfo(query, hoken, claim, tekiyoJun, payer.Syokuji))
            return false;
        if (!writeSpecialParts(query, hoken, claim, tekiyoJun, payer, shortStay))
            return false;
    }
    return true;
}

bool fWritesOnlyPayerRows(const TClaimKey& claim, const THknRepKyotaku& statement, bool shortStay)
{
    if (shortStay || isOneOf(claim.YosikiCD, {7, 8, 9}))
        return false;
    // Stricter than writeSpecialParts, because it ignores form and month: an emergency record on
    // form 2 gives false although no emergency row would be written. That costs only the kept
    // route, never a row. A statement without payers gives true.
    return std::all_of(statement.KohiBetu.begin(), statement.KohiBetu.end(), [](const auto& payer) {
        return payer->TokuteiNyusyosya.Lines.empty() && payer->TokuteiSinryo.empty() && payer->KinkyuRyoyo.empty();
    });
}
