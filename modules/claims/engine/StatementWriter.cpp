/*
 * Stores one care-claim statement in the receipt tables, row by row. fSaveMeisai drives it:
 * recipient, usage and office rows first, then the removal of old payer rows, then the rows of
 * each payer, and finally the data check. The form number and the service month choose the tables
 * through small predicates that the deletes and the inserts share, so what is written again has
 * been cleared before. Nearly all writes pass a ClaimRow through tableStep, and the first false
 * ends the save. A payer's header amounts are derived from its totals just before the header is
 * inserted, so that order must stay.
 */
#include "modules/claims/engine/StatementWriter.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

using claims::ClaimRow;

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The list entries are read as Latin-1, which is enough for the plain service-kind codes passed
// here, such as "71" or "A1". The match is exact and case-sensitive.
bool isOneOf(const QString& value, std::initializer_list<const char*> values)
{
    return std::any_of(values.begin(), values.end(), [&](const char* v) { return value == QLatin1String(v); });
}

// The text is built at the first call and kept until the program ends, so the reference handed out
// stays valid for each later message.
const QString& caption()
{
    static const QString text = claims::claimCalcCaption();
    return text;
}

// Runs one writer's statements; a database failure is shown with the table's label.
template <class Step>
bool tableStep(const QString& label, Step&& step)
{
    return claims::writeStep(QStringLiteral("M3025"), caption(), label, std::forward<Step>(step));
}

// Clears one table of the statement's rows and reports a failure with the same message number and
// caption as tableStep, so a failed delete and a failed insert look alike to the user.
bool deleteRows(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& table,
                bool shortStay, const QString& label)
{
    return claims::deleteStatementRows(query, hoken, claim, table, shortStay, QStringLiteral("M3025"), caption(), label);
}

// Starts a row with the columns that identify the statement. Inserts build on it, so that their
// rows can be found again by the deletes, which work from the same hoken and claim.
ClaimRow keyedRow(const THokenInfo& hoken, const TClaimKey& claim)
{
    ClaimRow row;
    claims::addStatementKeys(row, hoken, claim);
    return row;
}

// Adds the payer's place to the statement keys. fSaveMeisai counts payers from 1, so the second
// entry of KohiBetu is stored with 適用順位 2 in each of its tables.
ClaimRow payerRow(const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun)
{
    ClaimRow row = keyedRow(hoken, claim);
    row.integer(QStringLiteral("適用順位"), tekiyoJun);
    return row;
}

// A single statement row inserted, or given to the claim's row (TRowWrite).
// Puts the values of the claim's row (its keys added for an insert). written: the values the
// row was last put with, kept up to date; an update to those same values is left out.
void putRow(db::Query& query, const ClaimRow& values, const QString& table, const THokenInfo& hoken,
            const TClaimKey& claim, TRowWrite how, std::optional<ClaimRow>* written)
{
    // Keep sends nothing to the database: the values are merely left in written for the caller.
    // Without that place they would be lost without a sign, hence the exception.
    if (how == TRowWrite::Keep) {
        if (written == nullptr)
            throw std::logic_error("a row kept needs a place to be kept");
    } else if (how == TRowWrite::Update) {
        // The update is left out when an earlier put is on record and equal. With no record it is
        // sent, because nothing is known about what the stored row holds.
        if (written == nullptr || !written->has_value() || !(**written == values))
            values.updateIn(query, table, hoken, claim);
    } else {
        // An insert needs the key columns in the row itself, while updateIn is handed hoken and
        // claim for that. The old row must already be gone at this point: the callers delete it
        // beforehand when the mode is Replace.
        ClaimRow row;
        claims::addStatementKeys(row, hoken, claim);
        row.append(values).insertInto(query, table);
    }
    // Recorded after the put, so an exception on the way leaves the former record untouched and
    // the next update is not skipped on the strength of values that were not stored.
    if (written != nullptr)
        *written = values;
}

// Some columns are spelled differently in the short-stay tables and in the main ones. This picks
// the spelling that belongs to the table being written; both arguments must be null-terminated
// UTF-16 literals.
QString twinName(bool shortStay, const char16_t* mainName, const char16_t* twin)
{
    return QString::fromUtf16(shortStay ? twin : mainName);
}

// Forms whose statements carry emergency facility care.
bool hasKinkyu(int yosikiCD)
{
    // Deriving the payer's totals, deleting old rows and inserting new ones all ask this
    // predicate, so a form added here joins the three steps together.
    return isOneOf(yosikiCD, {3, 8, 42, 43, 44, 92});
}
// Forms whose statements carry special medical care of their own.
bool hasTokutei(int yosikiCD)
{
    // None of these forms is in hasKinkyu's list. A payer's 特定診療 totals are therefore set by one
    // of the two branches in FillDerivedPayerItems, and the one does not overwrite the other.
    return isOneOf(yosikiCD, {4, 9, 52});
}
// Forms with a row in the meal-cost table. The list has no month limit: the row is deleted and
// inserted for these forms in any month, while the payer's header takes its meal claim from it
// only before October 2005.
bool hasSyokuji(int yosikiCD)
{
    return isOneOf(yosikiCD, {7, 8, 9});
}
// Forms with special-resident costs from October 2005.
bool hasTokuteiNyusyo(int yosikiCD, int teikyoYM)
{
    // Forms 7, 8 and 9 are in hasSyokuji as well. For them the service month decides whether the
    // header's meal claim comes from the resident costs or from the meal row.
    return fChkSinTeikyo200510(teikyoYM) && isOneOf(yosikiCD, {2, 3, 4, 7, 8, 9, 32, 42, 43, 44, 52, 92});
}
// Forms with social-welfare reductions from October 2005 (form 23 from April 2018).
bool hasSyafukuKeigen(int yosikiCD, int teikyoYM)
{
    if (!fChkSinTeikyo200510(teikyoYM))
        return false;
    return isOneOf(yosikiCD, {1, 2, 7, 22, 32}) || (yosikiCD == 23 && fChkSinTeikyo201804(teikyoYM));
}
// Forms whose payers carry one total per service kind in SyuruiSyukei, where the other forms have
// the single Syukei. The header sums, the total rows and their service-kind column all branch on
// this.
bool isVisitForm(int yosikiCD)
{
    return isOneOf(yosikiCD, {1, 22, 23});
}

// Text that integerOfText does not accept counts as zero, so one unreadable total leaves the sum
// of the others intact.
qint64 integerOrZero(const QString& text)
{
    qint64 value = 0;
    return claims::integerOfText(text, value) ? value : 0;
}

// Clears the unit value of lines whose unit value is not claimed (and the public count of
// rental lines without public units).
void adjustLine(db::Query& query, const TMasterInfo& master, int teikyoYM, THknRepKohiBetuMeisai& line)
{
    // The line is changed in place, so the caller's statement also carries the cleared values
    // after the save. The first two characters of the code are the service kind, on which the
    // rules below depend.
    const QString code = line.ServiceCode;
    const QString type = code.left(2);
    const bool rental = type == QLatin1String("17") || type == QLatin1String("67");
    // The master marks and the service month narrow the choice, then the service name is searched
    // for 同一建物 or 共生型. It is a plain text search, so renaming the service in the masters would
    // change which lines lose their unit value. Rental kinds can be left out here because the next
    // rule clears them without further conditions.
    if (!rental && master.IsYoguTokubetuTiiki(line.SigenCD, code) && !master.IsYobi51Flag(line.SigenCD, code)
        && fChkSinTeikyo201804(teikyoYM)
        && (line.ServiceName.contains(QStringLiteral("同一建物")) || line.ServiceName.contains(QStringLiteral("共生型"))))
        line.Tensu.clear();
    // Kinds 17 and 67 and codes starting with 3320 or 3519 are stored without a unit value. The
    // public count depends on the public units: with KohiServiceTensu "120" the count in KohiNissu
    // stays, with an empty or all-blank text it is cleared.
    if (rental || code.startsWith(QLatin1String("3320")) || code.startsWith(QLatin1String("3519"))) {
        line.Tensu.clear();
        if (line.KohiServiceTensu.trimmed().isEmpty())
            line.KohiNissu.clear();
    }
    if (IsSanteiTaniService(code)) {
        // The unit is looked up as of the first day of the service month: 202404 is split into
        // year 2024 and month 4, which gives 1 April 2024. A code whose unit changes between
        // months is thus judged by the month of service and not by the day of the save.
        const rtl::TDateTime firstDay = rtl::encodeDate(teikyoYM / 100, teikyoYM % 100, 1);
        if (LoadServiceSanteiTani(query, code, line.SigenCD, firstDay) == QLatin1String("03"))
            line.Tensu.clear();
    }
}

} // namespace

// ---------------------------------------------------------------- deletes

bool fDelKihonInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    // The delete functions tie a table name to the label shown when the delete fails. Where
    // shortStay is offered, it chooses between the main table and its short-stay counterpart, and
    // it must be the same value as in the insert that follows.
    return deleteRows(query, hoken, claim, QStringLiteral("基本情報"), shortStay, QStringLiteral("基本情報"));
}

bool fDelMeisaiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    return deleteRows(query, hoken, claim, QStringLiteral("明細情報"), shortStay, QStringLiteral("明細情報"));
}

bool fDelSyukeiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    return deleteRows(query, hoken, claim, QStringLiteral("集計情報"), shortStay, QStringLiteral("集計情報"));
}

bool fDelTekiyoInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    return deleteRows(query, hoken, claim, QStringLiteral("摘要情報"), shortStay, QStringLiteral("摘要情報"));
}

bool fDelKinkyuInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    return deleteRows(query, hoken, claim, QStringLiteral("緊急時施設療養情報"), shortStay,
                      QStringLiteral("緊急時施設療養情報"));
}

bool fDelTokuteiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    return deleteRows(query, hoken, claim, QStringLiteral("特定診療費情報"), shortStay, QStringLiteral("特定診療情報"));
}

bool fDelSyokujiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim)
{
    // There is no choice of short stay here, as fInsSyokujiInfo writes to the main table alone.
    // The deletes below without that argument follow the same pattern.
    return deleteRows(query, hoken, claim, QStringLiteral("食事費用情報"), false, QStringLiteral("食事費用情報"));
}

bool fDelTokuteiMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim)
{
    return deleteRows(query, hoken, claim, QStringLiteral("特定診療費明細情報"), false,
                      QStringLiteral("特定診療費明細情報"));
}

bool fDelTokuteiNyusyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim)
{
    // The table's name abbreviates with SVC while the label shown to the user is written out. The
    // name has to stay equal to the one in fInsTokuteiNyusyo, otherwise old rows would remain
    // beside new ones.
    return deleteRows(query, hoken, claim, QStringLiteral("特定入所介護SVC費等"), false,
                      QStringLiteral("特定入所介護サービス費等"));
}

bool fDelSyafukuKeigen(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim)
{
    return deleteRows(query, hoken, claim, QStringLiteral("社福利用者負担軽減"), false,
                      QStringLiteral("社福利用者負担軽減"));
}

// ---------------------------------------------------------------- single rows

bool fSaveRiyosyaInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                      const THknRepRiyosyaInfo& riyosya, bool shortStay, TRowWrite how,
                      std::optional<ClaimRow>* written)
{
    const QString table = QStringLiteral("利用者情報");
    // Replace alone clears the old row. Update needs the row to be there still, and Keep touches
    // no table at all.
    if (how == TRowWrite::Replace && !deleteRows(query, hoken, claim, table, shortStay, table))
        return false;
    // The insurer number the recipient part holds (read with a stored statement, or taken from
    // the recipient's certificate when built); the insurance selection's when it holds none. A
    // statement loaded and saved again keeps its insurer whatever the caller's selection knows.
    const QString insurer = riyosya.HokensyaNo.trimmed().isEmpty() ? hoken.HokensyaNo : riyosya.HokensyaNo;
    return tableStep(table, [&] {
        ClaimRow row;
        row.text(QStringLiteral("氏名"), riyosya.Name)
            .text(QStringLiteral("フリガナ"), riyosya.Kana)
            .set(QStringLiteral("生年月日"), claims::dateAboveZero(riyosya.BirthDate))
            .text(QStringLiteral("性別"), QString::number(riyosya.Sex))
            .integer(QStringLiteral("要介護状態区分コード"), riyosya.YokaigoKbn)
            .set(QStringLiteral("認定有効期間開始"), claims::dateAboveZero(riyosya.NinteiStart))
            .set(QStringLiteral("認定有効期間終了"), claims::dateAboveZero(riyosya.NinteiEnd))
            .integer(twinName(shortStay, u"居宅SVC計画作成区分CD", u"居宅サービス計画作成区分コード"),
                     riyosya.KeikakuSakuseiKbn)
            .integer(twinName(shortStay, u"居宅介護支援事業所CD", u"居宅介護支援事業所ＣＤ"), riyosya.KyotakuJigyosyoCD)
            .integer(twinName(shortStay, u"旧措置入所者特例CD", u"旧措置入所者特例コード"), riyosya.KyusotiCD)
            .set(QStringLiteral("保険者番号"), claims::integerMinusOneNull(insurer));
        // The two tables differ from here on. The short-stay row takes the day counts and the
        // unused visit units as text; the main row takes the reduction rate, which is null when
        // the recipient has no reduction, whatever number SyafukuKeigenRitu holds.
        if (shortStay) {
            row.text(QStringLiteral("区分支給限度内日数"), riyosya.TankiGendoNissu)
                .text(QStringLiteral("前月までの利用日数"), riyosya.TankiZengetuNissu)
                .text(QStringLiteral("当月の利用日数"), riyosya.TankiTogetuNissu)
                .text(QStringLiteral("訪問通所未利用単位数"), riyosya.MiriyoTanisu);
        } else {
            row.set(QStringLiteral("社福軽減率"),
                    riyosya.SyafukuKeigen ? db::Value::real(riyosya.SyafukuKeigenRitu) : db::Value());
        }
        putRow(query, row, claims::receiptTable(table, shortStay), hoken, claim, how, written);
    });
}

bool fSaveRiyoJyokyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                     const THknRepKyotaku& statement, bool shortStay, TRowWrite how,
                     std::optional<ClaimRow>* written)
{
    // Follows the steps of fSaveRiyosyaInfo but has a record of its own in written. An unchanged
    // usage row can so be left out even when the recipient row has to be updated, and the other
    // way round.
    const QString table = QStringLiteral("利用状況");
    if (how == TRowWrite::Replace && !deleteRows(query, hoken, claim, table, shortStay, table))
        return false;
    return tableStep(table, [&] {
        ClaimRow row;
        row.set(QStringLiteral("開始年月日"), claims::eraDate(statement.KaisiDate))
            .set(QStringLiteral("中止年月日"), claims::eraDate(statement.TyusiDate))
            .integer(QStringLiteral("中止理由コード"), statement.TyusiRiyu)
            .set(QStringLiteral("入所年月日"), claims::eraDate(statement.NyusyoDate))
            .set(QStringLiteral("退所年月日"), claims::eraDate(statement.TaisyoDate))
            .set(QStringLiteral("入所実日数"), claims::integerMinusOneNull(statement.NyusyoJitNissu))
            .set(QStringLiteral("外泊日数"), claims::integerMinusOneNull(statement.GaihakuNissu))
            .integer(QStringLiteral("退所後状態コード"), statement.TaisyoGoJotai)
            .text(QStringLiteral("主傷病"), statement.Syusyobyo)
            .text(QStringLiteral("DPCコード"), statement.DpcCode)
            .text(QStringLiteral("利用者状態等コード"), statement.RiyosyaJotaiCode);
        putRow(query, row, claims::receiptTable(table, shortStay), hoken, claim, how, written);
    });
}

bool fInsKihonInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                   const THknRepKohiBetu& payer, bool shortStay)
{
    const QString table = QStringLiteral("基本情報");
    return tableStep(table, [&] {
        using claims::integerMinusOneNull;
        // The amounts stored here are partly those that FillDerivedPayerItems puts into the payer,
        // so a caller must run it first. 請求区分 follows from the public payer's number alone: an
        // empty one gives "2", one that is filled gives "1".
        payerRow(hoken, claim, tekiyoJun)
            .text(QStringLiteral("請求区分"), payer.KohiFutansyaNo.isEmpty() ? QStringLiteral("2") : QStringLiteral("1"))
            .set(QStringLiteral("保険給付率"), claims::integerZeroNull(payer.HokenRituText))
            .set(QStringLiteral("公費負担者番号"), claims::integerZeroNull(payer.KohiFutansyaNo))
            .set(QStringLiteral("公費受給者番号"), claims::integerZeroNull(payer.KohiJukyusyaNo))
            .set(QStringLiteral("公費給付率"), claims::integerZeroNull(payer.KohiRitu))
            .set(QStringLiteral("保険請求額"), integerMinusOneNull(payer.HokenSeikyu))
            .set(QStringLiteral("保険利用者負担額"), integerMinusOneNull(payer.HokenFutan))
            .set(QStringLiteral("公費請求額"), integerMinusOneNull(payer.KohiSeikyu))
            .set(QStringLiteral("公費本人負担額"), integerMinusOneNull(payer.KohiFutan))
            .text(QStringLiteral("公費名称"), payer.KohiName)
            .set(QStringLiteral("サービス点数"), integerMinusOneNull(payer.ServiceTensu))
            .set(QStringLiteral("保険緊急療養合計額"), integerMinusOneNull(payer.HokenKinkyuGokei))
            .set(QStringLiteral("保険特定診療合計額"), integerMinusOneNull(payer.HokenTokuteiGokei))
            .set(QStringLiteral("保険食事提供費請求額"), integerMinusOneNull(payer.HokenSyokujiSeikyu))
            .set(QStringLiteral("公費サービス点数"), integerMinusOneNull(payer.KohiServiceTensu))
            .set(QStringLiteral("公費緊急療養合計額"), integerMinusOneNull(payer.KohiKinkyuGokei))
            .set(QStringLiteral("公費特定診療合計額"), integerMinusOneNull(payer.KohiTokuteiGokei))
            .set(QStringLiteral("公費食事提供費請求分"), integerMinusOneNull(payer.KohiSyokujiSeikyu))
            .insertInto(query, claims::receiptTable(table, shortStay));
    });
}

namespace {

// The 明細情報 row of a line, its unit value adjusted first (which may read the masters).
ClaimRow meisaiRow(db::Query& query, const TMeisaiWriteContext& context, const TClaimKey& claim, int tekiyoJun,
                   THknRepKohiBetuMeisai& line, int printOrder)
{
    // This has to come before the columns are filled, since it clears Tensu and KohiNissu in the
    // line that is read below. It may also run a query, which is why the callers build the row
    // inside tableStep: a failed lookup is then reported like a failed insert.
    adjustLine(query, context.master, claim.TeikyoYM, line);
    ClaimRow row = payerRow(context.hoken, claim, tekiyoJun);
    // The six characters of a service code go into two columns: "171001" is stored as kind "17"
    // and item "1001". Anything after the sixth character is dropped.
    row.text(QStringLiteral("サービス種類コード"), line.ServiceCode.left(2))
        .text(QStringLiteral("サービス項目コード"), line.ServiceCode.mid(2, 4))
        .set(QStringLiteral("点数"), claims::integerZeroNull(line.Tensu))
        .set(QStringLiteral("日数回数"), claims::integerZeroNull(line.Nissu))
        .set(QStringLiteral("サービス点数"), claims::integerZeroNull(line.ServiceTensu))
        .set(QStringLiteral("公費対象日数回数"), claims::integerZeroNull(line.KohiNissu))
        .set(QStringLiteral("公費対象サービス点数"), claims::integerZeroNull(line.KohiServiceTensu))
        .text(QStringLiteral("摘要"), line.Tekiyo)
        .text(QStringLiteral("サービス名称"), line.ServiceName)
        .integer(QStringLiteral("印刷順"), printOrder)
        .text(QStringLiteral("保険者番号"), line.HokensyaNo)
        .set(QStringLiteral("社会資源ＣＤ"), line.SigenCD < 1 ? db::Value() : db::Value::integer(line.SigenCD))
        .text(QStringLiteral("給付率"), line.KyufuRitu);
    return row;
}

} // namespace

bool fInsMeisaiInfo(db::Query& query, const TMeisaiWriteContext& context, const TClaimKey& claim, int tekiyoJun,
                    THknRepKohiBetuMeisai& line, int printOrder, bool shortStay)
{
    // Inserts a single line in a statement of its own. writePayer makes its rows with the same
    // meisaiRow but sends them together.
    const QString table = QStringLiteral("明細情報");
    return tableStep(table, [&] {
        meisaiRow(query, context, claim, tekiyoJun, line, printOrder).insertInto(query, claims::receiptTable(table, shortStay));
    });
}

namespace {

// The 集計情報 row of a service-kind total.
ClaimRow syukeiRow(const THokenInfo& hoken, const TClaimKey& claim, int yosikiOrPseudo, int tekiyoJun,
                   const QString& keikakuNissu, const QString& jitNissu, const QString& dayMap,
                   const THknRepKohiBetuSyukei& s, bool shortStay)
{
    using claims::integerMinusOneNull;
    // Visit forms take the service kind from the total itself, since they have several. The other
    // forms have one total, whose kind follows from the form or pseudo form: 540 gives "54". The
    // limit-exempt total further down is given -999999 as its null marker, which leaves -1 usable
    // as a real amount there.
    ClaimRow row = payerRow(hoken, claim, tekiyoJun);
    row.text(QStringLiteral("サービス種類コード"),
             isVisitForm(claim.YosikiCD) ? s.ServiceSyurui : SummaryServiceType(yosikiOrPseudo))
        .text(QStringLiteral("サービス名称"), s.ServiceSyuruiName)
        .set(QStringLiteral("サービス実日数"), integerMinusOneNull(s.JitNissuText))
        .set(QStringLiteral("計画点数"), integerMinusOneNull(s.KeikakuTensu))
        .set(QStringLiteral("限度額管理対象点数"), integerMinusOneNull(s.GendoTensu))
        .set(QStringLiteral("限度額管理対象外点数"), claims::integerOrNull(s.GendogaiTensu, -999999))
        .set(QStringLiteral("点数合計"), integerMinusOneNull(s.TensuGokei))
        .set(QStringLiteral("点数単価"), integerMinusOneNull(s.Tanka))
        .set(QStringLiteral("請求額"), integerMinusOneNull(s.Seikyu))
        .set(QStringLiteral("利用者負担額"), integerMinusOneNull(s.RiyosyaFutan))
        .set(QStringLiteral("公費点数合計"), integerMinusOneNull(s.KohiTensuGokei))
        .set(QStringLiteral("公費請求額"), integerMinusOneNull(s.KohiSeikyu))
        .set(QStringLiteral("公費本人負担額"), integerMinusOneNull(s.KohiFutan));
    if (!shortStay)
        row.set(QStringLiteral("公費本人負担額超"), integerMinusOneNull(s.KohiFutanChoka));
    // The main table has three blocks of medical costs, the short-stay table takes the first
    // alone. Values in the second and third block of a short stay are not stored.
    const int blocks = shortStay ? 1 : 3;
    for (int block = 0; block < blocks; ++block) {
        const THknRepIryohiBlock& b = s.Iryohi[static_cast<std::size_t>(block)];
        // The first block's columns have no number and the next ones count from 1, so the claim
        // amounts go to 医療費請求額, 医療費請求額1 and 医療費請求額2.
        const QString suffix = block == 0 ? QString() : QString::number(block);
        // The last column of the block does not follow the plain pattern: it is 公費医療利用者負担額 for the
        // first block, but 公費医療利用者負担1 and 公費医療利用者負担2 after it, without the closing 額.
        row.set(QStringLiteral("医療費点数合計") + suffix, integerMinusOneNull(b.Tensu))
            .set(QStringLiteral("医療費請求額") + suffix, integerMinusOneNull(b.Seikyu))
            .set(QStringLiteral("医療費利用者負担額") + suffix, integerMinusOneNull(b.Futan))
            .set(QStringLiteral("公費医療点数合計") + suffix, integerMinusOneNull(b.KohiTensu))
            .set(QStringLiteral("公費医療請求額") + suffix, integerMinusOneNull(b.KohiSeikyu))
            .set((block == 0 ? QStringLiteral("公費医療利用者負担額") : QStringLiteral("公費医療利用者負担")) + suffix,
                 integerMinusOneNull(b.KohiFutan));
    }
    // The planned days, the actual days and the day map belong to the statement and not to the
    // payer or service kind, so they are repeated unchanged in each total row of the statement.
    row.set(QStringLiteral("短期入所計画日数"), integerMinusOneNull(keikakuNissu))
        .set(QStringLiteral("短期入所実日数"), integerMinusOneNull(jitNissu))
        .text(QStringLiteral("サービス提供日"), dayMap)
        .integer(QStringLiteral("医療費控除額"), s.IryohiKojo);
    return row;
}

} // namespace

bool fInsSyukeiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int yosikiOrPseudo,
                    int tekiyoJun, const QString& keikakuNissu, const QString& jitNissu, const QString& dayMap,
                    const THknRepKohiBetuSyukei& s, bool shortStay)
{
    // Stores one total in a statement of its own. writePayer uses it for forms with a single
    // total; the totals of visit forms are sent together there.
    const QString table = QStringLiteral("集計情報");
    return tableStep(table, [&] {
        syukeiRow(hoken, claim, yosikiOrPseudo, tekiyoJun, keikakuNissu, jitNissu, dayMap, s, shortStay)
            .insertInto(query, claims::receiptTable(table, shortStay));
    });
}

bool fInsSyokujiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                     const THknRepSyokuji& m)
{
    const QString table = QStringLiteral("食事費用情報");
    return tableStep(table, [&] {
        using claims::integerMinusOneNull;
        payerRow(hoken, claim, tekiyoJun)
            .set(QStringLiteral("基本食日数"), integerMinusOneNull(m.KihonNissu))
            .set(QStringLiteral("基本食単価"), integerMinusOneNull(m.KihonTanka))
            .set(QStringLiteral("基本食金額"), integerMinusOneNull(m.KihonKingaku))
            .set(QStringLiteral("特別食日数"), integerMinusOneNull(m.TokubetuNissu))
            .set(QStringLiteral("特別食単価"), integerMinusOneNull(m.TokubetuTanka))
            .set(QStringLiteral("特別食金額"), integerMinusOneNull(m.TokubetuKingaku))
            .set(QStringLiteral("食事延べ日数"), integerMinusOneNull(m.NobeNissu))
            .set(QStringLiteral("公費食事延べ日数"), integerMinusOneNull(m.KohiNobeNissu))
            .set(QStringLiteral("食事提供費合計"), integerMinusOneNull(m.TeikyohiGokei))
            .set(QStringLiteral("標準負担額月額"), integerMinusOneNull(m.HyojunGetugaku))
            .set(QStringLiteral("食事請求額"), integerMinusOneNull(m.Seikyu))
            .set(QStringLiteral("公費食事請求分"), integerMinusOneNull(m.KohiSeikyu))
            .set(QStringLiteral("標準負担額日額"), integerMinusOneNull(m.HyojunNitigaku))
            .insertInto(query, claims::receiptTable(table, false));
    });
}

// The pair of tekiyoKbn and junjiNo ties a text line to the row it explains: writePayer passes "1"
// for emergency care and "2" for special medical care, with the number of that row. tekiyoNo
// counts the text lines below it from 1.
bool fInsTekiyoInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& tekiyoKbn,
                    int tekiyoJun, int junjiNo, int tekiyoNo, const QString& tekiyo, const TTokuteiMeisai* detail,
                    bool shortStay)
{
    const QString table = QStringLiteral("摘要情報");
    return tableStep(table, [&] {
        ClaimRow row = keyedRow(hoken, claim);
        row.text(QStringLiteral("摘要区分"), tekiyoKbn)
            .integer(QStringLiteral("適用順位"), tekiyoJun)
            .integer(QStringLiteral("順次番号"), junjiNo)
            .integer(QStringLiteral("摘要番号"), tekiyoNo)
            .text(QStringLiteral("摘要"), tekiyo);
        // The detail columns are named for the main table alone. They hold values when the kind is
        // "2" and a detail line is given; in the other cases they are set to null, so the insert
        // has the same columns each time.
        if (!shortStay) {
            const bool withDetail = tekiyoKbn == QLatin1String("2") && detail != nullptr;
            const auto item = [&](const QString& value) { return withDetail ? db::Value::text(value) : db::Value(); };
            // The test is repeated outside item because an argument is evaluated before the call.
            // Without it, detail->SikibetuNo would be read through a null pointer before item
            // could decide on null.
            row.set(QStringLiteral("識別番号"), item(withDetail ? detail->SikibetuNo : QString()))
                .set(QStringLiteral("点数"), item(withDetail ? detail->Tanisu : QString()))
                .set(QStringLiteral("日数回数"), item(withDetail ? detail->HokenKaisu : QString()))
                .set(QStringLiteral("サービス点数"), item(withDetail ? detail->HokenTanisu : QString()))
                .set(QStringLiteral("公費対象日数回数"), item(withDetail ? detail->KohiKaisu : QString()))
                .set(QStringLiteral("公費対象SVC単位数"), item(withDetail ? detail->KohiTanisu : QString()));
        }
        row.insertInto(query, claims::receiptTable(table, shortStay));
    });
}

bool fInsKinkyuInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, int junjiNo,
                    const THknRepKinkyuRyoyo& k, bool shortStay)
{
    const QString table = QStringLiteral("緊急時施設療養情報");
    return tableStep(table, [&] {
        using claims::integerMinusOneNull;
        // The column names end in full-width digits, so the index cannot be turned into text with
        // QString::number. Index 0 leads to 緊急時傷病名１ and index 2 to 緊急時傷病名３.
        static const char16_t* const digits[] = {u"１", u"２", u"３"};
        ClaimRow row = payerRow(hoken, claim, tekiyoJun);
        row.integer(QStringLiteral("順次番号"), junjiNo);
        for (std::size_t i = 0; i < 3; ++i)
            row.text(QStringLiteral("緊急時傷病名") + QString::fromUtf16(digits[i]), k.Syobyo[i]);
        for (std::size_t i = 0; i < 3; ++i)
            row.set(QStringLiteral("緊急治療開始年月日") + QString::fromUtf16(digits[i]),
                    claims::dateAboveZero(k.TiryoStartDate[i]));
        row.set(QStringLiteral("往診日数"), integerMinusOneNull(k.OusinNissu))
            .text(QStringLiteral("往診医療機関名"), k.OusinKikan)
            .set(QStringLiteral("通院日数"), integerMinusOneNull(k.TuinNissu))
            .text(QStringLiteral("通院医療機関名"), k.TuinKikan)
            .set(QStringLiteral("緊急時治療管理点数"), integerMinusOneNull(k.KinkyuTensu))
            .set(QStringLiteral("緊急時治療管理日数"), integerMinusOneNull(k.KinkyuNissu))
            .set(QStringLiteral("緊急時治療管理小計"), integerMinusOneNull(k.KinkyuSyokei));
        // For a short stay the 所定疾患 names, dates and amounts held in k are passed over and not
        // stored.
        if (!shortStay) {
            for (std::size_t i = 0; i < 3; ++i)
                row.text(QStringLiteral("所定疾患傷病名") + QString::fromUtf16(digits[i]), k.SyoteiSyobyo[i]);
            for (std::size_t i = 0; i < 3; ++i)
                row.set(QStringLiteral("所定疾患開始年月日") + QString::fromUtf16(digits[i]),
                        claims::dateAboveZero(k.SyoteiStartDate[i]));
            row.set(QStringLiteral("所定疾患点数"), integerMinusOneNull(k.SyoteiTensu))
                .set(QStringLiteral("所定疾患日数"), integerMinusOneNull(k.SyoteiNissu))
                .set(QStringLiteral("所定疾患小計"), integerMinusOneNull(k.SyoteiSyokei));
        }
        row.set(twinName(shortStay, u"リハビリ点数", u"リハビリテーション点数"), integerMinusOneNull(k.RehabiriTensu))
            .set(QStringLiteral("処理点数"), integerMinusOneNull(k.SyotiTensu))
            .set(QStringLiteral("手術点数"), integerMinusOneNull(k.SyujutuTensu))
            .set(QStringLiteral("麻酔点数"), integerMinusOneNull(k.MasuiTensu))
            .set(QStringLiteral("放射線治療点数"), integerMinusOneNull(k.HosyasenTensu))
            .set(twinName(shortStay, u"緊急時施設療養費合点", u"緊急時施設療養費合計点数"),
                 integerMinusOneNull(k.GoukeiTensu))
            .insertInto(query, claims::receiptTable(table, shortStay));
    });
}

bool fInsTokuteiInfo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun, int junjiNo,
                     const THknRepTokuteiSinryo& t, bool shortStay)
{
    const QString table = QStringLiteral("特定診療費情報");
    return tableStep(table, [&] {
        using claims::integerMinusOneNull;
        // The order of these names must match the positions in Tensu, and that of kohiNames the
        // positions in KohiTensu: index 0 is 指導管理料, index 5 is 手術. Swapping two names would move
        // amounts into the wrong columns without any error.
        const QString names[6] = {QStringLiteral("指導管理料点数"),
                                  twinName(shortStay, u"リハビリ点数", u"リハビリテーション点数"),
                                  QStringLiteral("精神科専門療法点数"),
                                  QStringLiteral("画像診断点数"),
                                  QStringLiteral("処置点数"),
                                  QStringLiteral("手術点数")};
        const QString kohiNames[6] = {QStringLiteral("公費指導管理料点数"),
                                      twinName(shortStay, u"公費リハビリ点数", u"公費リハビリテーション点数"),
                                      twinName(shortStay, u"公費精神専門療法点数", u"公費精神科専門療法点数"),
                                      QStringLiteral("公費画像診断点数"),
                                      QStringLiteral("公費処置点数"),
                                      QStringLiteral("公費手術点数")};
        ClaimRow row = payerRow(hoken, claim, tekiyoJun);
        row.integer(QStringLiteral("順次番号"), junjiNo).text(QStringLiteral("傷病名"), t.Syobyo);
        for (std::size_t i = 0; i < 6; ++i)
            row.set(names[i], integerMinusOneNull(t.Tensu[i]));
        row.set(QStringLiteral("合計点数"), integerMinusOneNull(t.HokenGokei));
        for (std::size_t i = 0; i < 6; ++i)
            row.set(kohiNames[i], integerMinusOneNull(t.KohiTensu[i]));
        row.set(QStringLiteral("公費合計点数"), integerMinusOneNull(t.KohiGokei))
            .insertInto(query, claims::receiptTable(table, shortStay));
    });
}

bool fInsTokuteiMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                       int junjiNo, const THknRepTokuteiSinryo& tokutei, const TTokuteiMeisai& line)
{
    const QString table = QStringLiteral("特定診療費明細情報");
    return tableStep(table, [&] {
        // Number 99 marks the last line of the list, and it alone carries the grand totals of
        // tokutei. The other lines get null there, so adding up the column does not count a total
        // twice.
        const bool last = junjiNo == 99;
        payerRow(hoken, claim, tekiyoJun)
            .integer(QStringLiteral("順次番号"), junjiNo)
            .text(QStringLiteral("傷病名"), line.Syobyo)
            .text(QStringLiteral("介護特定診療費区分CD"), line.KubunCD)
            .text(QStringLiteral("介護特定診療名称"), line.Name)
            .text(QStringLiteral("識別番号"), line.SikibetuNo)
            .text(QStringLiteral("単位数"), line.Tanisu)
            .text(QStringLiteral("保険回数"), line.HokenKaisu)
            .text(QStringLiteral("保険サービス単位数"), line.HokenTanisu)
            .set(QStringLiteral("保険合計単位数"), last ? db::Value::text(tokutei.HokenGokei) : db::Value())
            .text(QStringLiteral("公費回数"), line.KohiKaisu)
            .text(QStringLiteral("公費サービス単位数"), line.KohiTanisu)
            .set(QStringLiteral("公費合計単位数"), last ? db::Value::text(tokutei.KohiGokei) : db::Value())
            .text(QStringLiteral("摘要"), line.Tekiyo)
            .insertInto(query, claims::receiptTable(table, false));
    });
}

bool fInsTokuteiNyusyo(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                       int junjiNo, const THknRepTokuteiNyusyosya& n, const THknRepTokuteiNyusyosyaMeisai& item)
{
    return tableStep(QStringLiteral("特定入所介護サービス費等"), [&] {
        // Two sources meet in this row: n holds the totals of the whole list and item the values
        // of one line. The totals are stored on the line numbered 99 and are null on the others,
        // as in fInsTokuteiMeisai.
        const bool last = junjiNo == 99;
        const auto total = [&](const QString& value) { return last ? db::Value::text(value) : db::Value(); };
        payerRow(hoken, claim, tekiyoJun)
            .integer(QStringLiteral("順次番号"), junjiNo)
            .set(QStringLiteral("費用額合計"), total(n.HiyoGokei))
            .set(QStringLiteral("保険分請求額合計"), total(n.HokenSeikyuGokei))
            .set(QStringLiteral("利用者負担額合計"), total(n.RiyosyaFutanGokei))
            .set(QStringLiteral("公費負担額合計"), total(n.KohiFutanGokei))
            .set(QStringLiteral("公費請求額"), total(n.KohiSeikyu))
            .set(QStringLiteral("公費本人負担月額"), total(n.KohiHonninGetugaku))
            .text(QStringLiteral("サービス種類コード"), item.ServiceCode.left(2))
            .text(QStringLiteral("サービス項目コード"), item.ServiceCode.mid(2, 4))
            .text(QStringLiteral("サービス名称"), item.ServiceName)
            .text(QStringLiteral("費用単価"), item.HiyoTanka)
            .text(QStringLiteral("負担限度額"), item.FutanGendo)
            .text(QStringLiteral("日数"), item.Nissu)
            .text(QStringLiteral("公費日数"), item.KohiNissu)
            .text(QStringLiteral("費用額"), item.Hiyo)
            .text(QStringLiteral("保険分請求額"), item.HokenSeikyu)
            .text(QStringLiteral("公費負担額"), item.KohiFutan)
            .text(QStringLiteral("利用者負担額"), item.RiyosyaFutan)
            .insertInto(query, claims::receiptTable(QStringLiteral("特定入所介護SVC費等"), false));
    });
}

bool fInsSyafukuKeigen(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim,
                       const THknRepKyotaku& statement)
{
    const QString table = QStringLiteral("社福利用者負担軽減");
    return tableStep(table, [&] {
        // The rows carry the statement keys without a payer's place, since the reduction applies
        // to the statement as a whole. The loop is one step: a failure leaves out the remaining
        // entries, and an empty list inserts nothing.
        for (const auto& item : statement.SyafukuKeigen)
            keyedRow(hoken, claim)
                .text(QStringLiteral("サービス種類コード"), item->ServiceSyurui)
                .text(QStringLiteral("受領利用者負担総額"), item->JuryoFutan)
                .text(QStringLiteral("軽減額"), item->Keigen)
                .text(QStringLiteral("軽減後利用者負担額"), item->KeigengoFutan)
                .text(QStringLiteral("備考"), item->Biko)
                .insertInto(query, claims::receiptTable(table, false));
    });
}

bool fUpdKosinHzk(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay)
{
    // Stamps the claim's header row with today's date. It does not go through tableStep because it
    // has a message number of its own and an empty caption.
    return claims::writeStep(QStringLiteral("M3008"), QString(), QStringLiteral("利用者請求情報"), [&] {
        // The query object is shared by all writers of the save, so the previous statement is
        // closed before its text is replaced.
        query.close();
        query.setSql(QStringLiteral("update ") + claims::receiptTable(QStringLiteral("利用者請求情報"), shortStay)
                     + QStringLiteral(" set 更新日付 = :KosinHzk") + claims::statementKeyCondition());
        query.parameter(QStringLiteral("KosinHzk")).setDateTime(rtl::today());
        // The condition added to the update has key parameters of its own, which this call fills.
        // It belongs after setSql and before execute, like the date above.
        claims::bindStatementKeys(query, hoken, claim);
        query.execute();
    });
}

bool fUpdDairiKbn(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const THknRepKohiBetu& payer)
{
    // The table name is fixed to the short-stay header, so this may be called for short stays
    // alone; writePayer tests that first.
    return tableStep(QStringLiteral("短＿利用者請求情報"), [&] {
        query.close();
        query.setSql(QStringLiteral("update RECEIPT.短＿利用者請求情報 set 代理受領区分 = :DairiKbn")
                     + claims::statementKeyCondition());
        query.parameter(QStringLiteral("DairiKbn")).setText(QString::number(payer.DairiJuryo));
        claims::bindStatementKeys(query, hoken, claim);
        query.execute();
    });
}

// ---------------------------------------------------------------- the statement

bool IsSanteiTaniService(const QString& code)
{
    // Whole service kinds and three item groups of kind 35 are mixed here. A code starting with
    // 3513 is accepted by its prefix, while one starting with 3511 is not, as "35" itself is not
    // listed. adjustLine asks this first, which spares other lines a query.
    return isOneOf(code.left(2), {"71", "73", "61", "65", "66", "75", "76", "77", "A1", "A2", "A3", "A5", "A6", "A7"})
           || code.startsWith(QLatin1String("3513")) || code.startsWith(QLatin1String("3517"))
           || code.startsWith(QLatin1String("3518"));
}

int junjiNumber(std::size_t index, std::size_t count)
{
    // Numbers run from 1 and the last entry gets 99 in place of its own: three entries become 1, 2
    // and 99, and a single entry is 99 at once. The writers of totals rely on 99 to recognise the
    // last row.
    return index + 1 == count ? 99 : static_cast<int>(index) + 1;
}

int SummaryPseudoForm(int yosikiCD, int teikyoYM, const QString& type)
{
    // Some forms serve two service kinds, and the pseudo form tells them apart. This pair is
    // tested ahead of the month check and so holds in any month, while the pairs below hold from
    // April 2006: form 7 with kind "54" gives 540 from then on and stays 7 before.
    if (yosikiCD == 5 && type == QLatin1String("32"))
        return 320;
    if (!fChkSinTeikyo200604(teikyoYM))
        return yosikiCD;
    if (yosikiCD == 7 && type == QLatin1String("54"))
        return 540;
    if (yosikiCD == 63 && type == QLatin1String("36"))
        return 360;
    if (yosikiCD == 67 && type == QLatin1String("28"))
        return 280;
    return yosikiCD;
}

QString SummaryServiceType(int yosikiOrPseudo)
{
    struct FormType {
        int form;
        const char* type;
    };
    // Pseudo forms are the kind times ten, such as 280 for "28", which keeps them apart from the
    // two-digit forms. The visit forms 1, 22 and 23 are not listed, as their totals bring their
    // own kind; an unlisted number gives an empty string.
    static constexpr FormType table[] = {
        {2, "21"},  {3, "22"},  {4, "23"},  {5, "33"},  {6, "43"},   {7, "51"},   {8, "52"},   {9, "53"},
        {32, "24"}, {42, "25"}, {43, "2A"}, {44, "2B"}, {52, "26"},  {62, "37"},  {63, "33"},  {64, "35"},
        {65, "38"}, {66, "39"}, {67, "27"}, {92, "55"}, {280, "28"}, {320, "32"}, {360, "36"}, {540, "54"},
    };
    for (const FormType& entry : table)
        if (entry.form == yosikiOrPseudo)
            return QString::fromLatin1(entry.type);
    return {};
}

// Overwrites header amounts of the payer with values taken from its totals. Its sources are not
// among the fields it sets, so a second call gives the same result. Fields that no branch covers
// for the form keep what they held.
void FillDerivedPayerItems(int yosikiCD, int teikyoYM, THknRepKohiBetu& payer)
{
    if (isVisitForm(yosikiCD)) {
        // The header of a visit form is the sum over its service kinds: totals of "1200" and "350"
        // give "1550". A payer without any kinds gets "0" and not an empty text.
        qint64 units = 0;
        qint64 kohiUnits = 0;
        for (const auto& item : payer.SyuruiSyukei) {
            units += integerOrZero(item->TensuGokei);
            kohiUnits += integerOrZero(item->KohiTensuGokei);
        }
        payer.ServiceTensu = QString::number(units);
        payer.KohiServiceTensu = QString::number(kohiUnits);
    } else {
        // Copied as text, so an empty total stays empty here, unlike the sum above.
        payer.ServiceTensu = payer.Syukei.TensuGokei;
        payer.KohiServiceTensu = payer.Syukei.KohiTensuGokei;
    }
    const THknRepKohiBetuSyukei& s = payer.Syukei;
    if (hasKinkyu(yosikiCD)) {
        // The meaning of the medical blocks depends on the month. From May 2008 emergency care is
        // in block 1 and special medical care in block 2. Before that, emergency care is in block
        // 0 and these forms have no special care, so leftover special totals are cleared.
        if (fChkSinTeikyo200805(teikyoYM)) {
            payer.HokenKinkyuGokei = s.Iryohi[1].Seikyu;
            payer.KohiKinkyuGokei = s.Iryohi[1].KohiSeikyu;
            payer.HokenTokuteiGokei = s.Iryohi[2].Seikyu;
            payer.KohiTokuteiGokei = s.Iryohi[2].KohiSeikyu;
        } else {
            payer.HokenTokuteiGokei.clear();
            payer.KohiTokuteiGokei.clear();
            payer.HokenKinkyuGokei = s.Iryohi[0].Seikyu;
            payer.KohiKinkyuGokei = s.Iryohi[0].KohiSeikyu;
        }
    }
    if (hasTokutei(yosikiCD)) {
        // These forms keep their special medical care in the first block, whatever the month.
        payer.HokenTokuteiGokei = s.Iryohi[0].Seikyu;
        payer.KohiTokuteiGokei = s.Iryohi[0].KohiSeikyu;
    }
    // The header has one pair of meal columns for two purposes: resident costs from October 2005,
    // the meal row's claim before. The payer's lists must therefore be complete before this
    // function runs.
    if (hasTokuteiNyusyo(yosikiCD, teikyoYM)) {
        payer.HokenSyokujiSeikyu = payer.TokuteiNyusyosya.HokenSeikyuGokei;
        payer.KohiSyokujiSeikyu = payer.TokuteiNyusyosya.KohiSeikyu;
    } else if (!fChkSinTeikyo200510(teikyoYM) && hasSyokuji(yosikiCD)) {
        payer.HokenSyokujiSeikyu = payer.Syokuji.Seikyu;
        payer.KohiSyokujiSeikyu = payer.Syokuji.KohiSeikyu;
    }
}

namespace {

bool saveOfficeRows(db::Query& query, const TClaimKey& claim, const THknRepKyotaku& statement, bool shortStay,
                    TClaimRunContext* run)
{
    // The care-plan office can be named in two places, in the statement and in its recipient part.
    // The second is added for the listed forms when its number is at least 1. With offices 12, 30
    // and 12 the loop stores 12 and 30 once each.
    std::vector<int> offices{claim.JigyosyoCD, statement.KyotakuJigyosya.JigyosyoCD};
    if (isOneOf(claim.YosikiCD, {1, 2, 3, 4, 22, 23, 32, 42, 43, 44, 52, 65, 66, 67})
        && statement.Riyosya.KyotakuJigyosyoCD >= 1)
        offices.push_back(statement.Riyosya.KyotakuJigyosyoCD);
    // The claiming office is often the care-plan office too: its row is written once, as a
    // second write from the same masters would store the same row again.
    std::vector<int> written;
    for (const int office : offices) {
        if (std::find(written.begin(), written.end(), office) != written.end())
            continue;
        if (!fSaveJigyosyoInfo(query, claim.SkNengetsu, claim.TeikyoYM, office, shortStay, run))
            return false;
        written.push_back(office);
    }
    return true;
}

// Clears under the same form and month conditions under which writePayer inserts. If the two
// drifted apart, rows of an earlier save, for instance of a payer since removed, would stay beside
// the new ones.
bool deleteOldRows(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay,
                   bool noReductionRows)
{
    const int form = claim.YosikiCD;
    const int ym = claim.TeikyoYM;
    if (!fDelKihonInfo(query, hoken, claim, shortStay) || !fDelMeisaiInfo(query, hoken, claim, shortStay)
        || !fDelSyukeiInfo(query, hoken, claim, shortStay))
        return false;
    if (hasKinkyu(form)) {
        if (!fDelKinkyuInfo(query, hoken, claim, shortStay) || !fDelTekiyoInfo(query, hoken, claim, shortStay))
            return false;
        // These forms use the detail table of special medical care from May 2008 on, so for
        // earlier months there is nothing of theirs to clear in it.
        if (fChkSinTeikyo200805(ym) && !fDelTokuteiMeisai(query, hoken, claim))
            return false;
    }
    if (hasTokutei(form)) {
        // The month decides where special medical care is kept: in the detail table alone, or, for
        // earlier months, in a totals table with separate text rows. writePayer makes the same
        // choice.
        if (fChkSinTeikyo2003(ym)) {
            if (!fDelTokuteiMeisai(query, hoken, claim))
                return false;
        } else if (!fDelTokuteiInfo(query, hoken, claim, shortStay) || !fDelTekiyoInfo(query, hoken, claim, shortStay)) {
            return false;
        }
    }
    if (hasSyokuji(form) && !fDelSyokujiInfo(query, hoken, claim))
        return false;
    if (hasTokuteiNyusyo(form, ym) && !fDelTokuteiNyusyo(query, hoken, claim))
        return false;
    if (!noReductionRows && hasSyafukuKeigen(form, ym) && !fDelSyafukuKeigen(query, hoken, claim))
        return false;
    return true;
}

bool writeTokuteiMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, int tekiyoJun,
                        const THknRepTokuteiSinryo& tokutei)
{
    // Each call numbers its lines afresh, ending in 99. An empty list inserts nothing and counts
    // as success; the totals are then not stored either, since they travel on the last line.
    const std::size_t count = tokutei.Items.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!fInsTokuteiMeisai(query, hoken, claim, tekiyoJun, junjiNumber(i, count), tokutei, *tokutei.Items[i]))
            return false;
    return true;
}

bool writePayer(const TMeisaiWriteContext& context, db::Query& query, const TClaimKey& claim,
                THknRepKyotaku& statement, THknRepKohiBetu& payer, int tekiyoJun, bool printOrder, bool shortStay)
{
    const THokenInfo& hoken = context.hoken;
    const int form = claim.YosikiCD;
    const int ym = claim.TeikyoYM;
    // Must come before fInsKihonInfo below, which stores the amounts filled in here.
    FillDerivedPayerItems(form, ym, payer);
    if (shortStay && !fUpdDairiKbn(query, hoken, claim, payer))
        return false;
    // The date stamp is skipped when the caller has stamped the header already or, as fSaveMeisai
    // arranges, when the check will store it together with its error flag.
    if ((!context.headerStamped && !fUpdKosinHzk(query, hoken, claim, shortStay))
        || !fInsKihonInfo(query, hoken, claim, tekiyoJun, payer, shortStay))
        return false;
    // The payer's lines in as few statements as the engines take.
    const QString meisaiTable = QStringLiteral("明細情報");
    // All rows are built before the first insert, because building a row can run a lookup on the
    // same query object that insertRows then uses.
    if (!tableStep(meisaiTable, [&] {
            std::vector<ClaimRow> rows;
            // With printOrder the lines are numbered from 1 in the order of the list; without it
            // they are all stored with 0. meisaiRow also adjusts the payer's line itself.
            for (std::size_t i = 0; i < payer.Lines.size(); ++i)
                rows.push_back(meisaiRow(query, context, claim, tekiyoJun, *payer.Lines[i],
                                         printOrder ? static_cast<int>(i) + 1 : 0));
            claims::insertRows(query, claims::receiptTable(meisaiTable, shortStay), rows);
        }))
        return false;

    const QString keikaku = QString::number(statement.TankiKeikakuNissu);
    const QString jit = QString::number(statement.TankiJitNissu);
    // Visit forms store one total row per service kind, so none when there are no kinds. The other
    // forms store one row in any case, even for a payer without lines.
    if (isVisitForm(form)) {
        const QString syukeiTable = QStringLiteral("集計情報");
        if (!tableStep(syukeiTable, [&] {
                std::vector<ClaimRow> rows;
                for (const auto& item : payer.SyuruiSyukei)
                    rows.push_back(
                        syukeiRow(hoken, claim, form, tekiyoJun, keikaku, jit, statement.DayMap, *item, shortStay));
                claims::insertRows(query, claims::receiptTable(syukeiTable, shortStay), rows);
            }))
            return false;
    } else {
        // The first line's kind stands for the whole payer. On form 67 from April 2006, a first
        // code starting with "28" leads to pseudo form 280 and the total is stored under kind
        // "28"; without lines the kind is empty and the form's own number is used.
        const QString firstType = payer.Lines.empty() ? QString() : payer.Lines.front()->ServiceCode.left(2);
        if (!fInsSyukeiInfo(query, hoken, claim, SummaryPseudoForm(form, ym, firstType), tekiyoJun, keikaku, jit,
                            statement.DayMap, payer.Syukei, shortStay))
            return false;
    }

    if (hasSyokuji(form) && !fInsSyokujiInfo(query, hoken, claim, tekiyoJun, payer.Syokuji))
        return false;

    if (hasKinkyu(form)) {
        const std::size_t count = payer.KinkyuRyoyo.size();
        for (std::size_t i = 0; i < count; ++i) {
            const THknRepKinkyuRyoyo& kinkyu = *payer.KinkyuRyoyo[i];
            // The text lines below are stored with this same number, which is their link to the
            // emergency row. The row goes in first, then its texts counted from 1.
            const int junji = junjiNumber(i, count);
            if (!fInsKinkyuInfo(query, hoken, claim, tekiyoJun, junji, kinkyu, shortStay))
                return false;
            for (int line = 0; line < kinkyu.Tekiyo.count(); ++line)
                if (!fInsTekiyoInfo(query, hoken, claim, QStringLiteral("1"), tekiyoJun, junji, line + 1,
                                    kinkyu.Tekiyo[line], nullptr, shortStay))
                    return false;
        }
        if (fChkSinTeikyo200805(ym))
            for (const auto& tokutei : payer.TokuteiSinryo)
                if (!writeTokuteiMeisai(query, hoken, claim, tekiyoJun, *tokutei))
                    return false;
    }

    if (hasTokutei(form)) {
        const std::size_t count = payer.TokuteiSinryo.size();
        for (std::size_t i = 0; i < count; ++i) {
            const THknRepTokuteiSinryo& tokutei = *payer.TokuteiSinryo[i];
            if (fChkSinTeikyo2003(ym)) {
                if (!writeTokuteiMeisai(query, hoken, claim, tekiyoJun, tokutei))
                    return false;
                // The detail rows are all that is stored for such months. The totals row and the
                // text rows below belong to the older layout, and deleteOldRows would not clear
                // them here.
                continue;
            }
            const int junji = junjiNumber(i, count);
            if (!fInsTokuteiInfo(query, hoken, claim, tekiyoJun, junji, tokutei, shortStay))
                return false;
            for (int line = 0; line < tokutei.Tekiyo.count(); ++line) {
                const std::size_t at = static_cast<std::size_t>(line);
                // Text lines and items are paired by position. With three texts and two items the
                // third text has no detail, and its detail columns become null. Short stays get no
                // detail, matching fInsTekiyoInfo, which does not store it for them.
                const TTokuteiMeisai* detail = !shortStay && at < tokutei.Items.size() ? tokutei.Items[at].get() : nullptr;
                if (!fInsTekiyoInfo(query, hoken, claim, QStringLiteral("2"), tekiyoJun, junji, line + 1,
                                    tokutei.Tekiyo[line], detail, shortStay))
                    return false;
            }
        }
    }

    if (hasTokuteiNyusyo(form, ym)) {
        const auto& items = payer.TokuteiNyusyosya.Lines;
        // The grand totals of the resident costs are stored with the last line, so a payer without
        // such lines leaves no row and no totals in this table.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!fInsTokuteiNyusyo(query, hoken, claim, tekiyoJun, junjiNumber(i, items.size()),
                                   payer.TokuteiNyusyosya, *items[i]))
                return false;
    }
    return true;
}

} // namespace

bool fSaveMeisai(const TMeisaiWriteContext& context, const TMeisaiCheckRun& checkRun, db::Query& query1,
                 db::Query& query2, db::Query& query3, const TClaimKey& claim, THknRepKyotaku& statement,
                 bool printOrder, bool shortStay)
{
    // Nothing in this function commits or rolls back: after a false, the rows already sent are
    // left to the caller's transaction handling. The statement is changed on the way, as derived
    // amounts are filled in and unit values cleared.
    const THokenInfo& hoken = context.hoken;
    // The record is optional and holds the last values of the recipient and usage rows. It must be
    // given when recipientRows is Keep, as putRow throws without it.
    TRecipientRowsWritten* written = context.written;
    if (!fSaveRiyosyaInfo(query1, hoken, claim, statement.Riyosya, shortStay, context.recipientRows,
                          written != nullptr ? &written->Recipient : nullptr)
        || !fSaveRiyoJyokyo(query1, hoken, claim, statement, shortStay, context.recipientRows,
                            written != nullptr ? &written->Usage : nullptr))
        return false;
    if (!saveOfficeRows(query1, claim, statement, shortStay, checkRun.run))
        return false;
    // payerRowsUnstored is the caller's word that no payer rows of this statement exist, which
    // saves the deletes. Set it only when that is certain, since the inserts do not look for
    // existing rows.
    if (!context.payerRowsUnstored && !deleteOldRows(query1, hoken, claim, shortStay, context.noReductionRows))
        return false;
    // The header's stamp, which the payers' writes set, goes with the check's error flag when
    // the check stores that flag at once: one statement for both.
    const bool stampWithFlag =
        !context.headerStamped && !statement.KohiBetu.empty() && checkRun.check.StampsWithTheFlag(hoken);
    // A copy of the context carries the changed mark, so that writePayer leaves out its own stamp
    // while the caller's context stays as it was.
    TMeisaiWriteContext payerContext = context;
    payerContext.headerStamped = context.headerStamped || stampWithFlag;
    // The position in KohiBetu plus one becomes 適用順位 in the rows of the payer, so the order of the
    // list is part of what is stored.
    for (std::size_t i = 0; i < statement.KohiBetu.size(); ++i)
        if (!writePayer(payerContext, query1, claim, statement, *statement.KohiBetu[i], static_cast<int>(i) + 1,
                        printOrder, shortStay))
            return false;
    // Reached when all payers have been written, since a failed one returns above. The request has
    // to be made before the check runs below.
    if (stampWithFlag)
        checkRun.check.StampWithTheFlag();
    // Written once per statement, after the payers. deleteOldRows does not look at the recipient's
    // reduction mark, so when a recipient no longer has the reduction, the old rows can be cleared
    // there without new ones being added here.
    if (hasSyafukuKeigen(claim.YosikiCD, claim.TeikyoYM) && statement.Riyosya.SyafukuKeigen
        && !fInsSyafukuKeigen(query1, hoken, claim, statement))
        return false;
    // The check comes last, when all rows of the statement have been sent, and its result becomes
    // the result of the save. False can therefore also come from the check and not from a failed
    // write.
    return checkRun.check.fSeikyuDataCheck(query1, query2, query3, checkRun.logQuery, claim,
                                           statement.Riyosya.HihokenNo, statement.Riyosya.SichosonCD, shortStay);
}
