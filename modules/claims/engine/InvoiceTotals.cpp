/*
 * Rebuilds an office's monthly invoice from its confirmed claims. The sum functions add care fees,
 * meals or special-resident costs, and care plans into an array of 20 rows, whose positions
 * correspond to kRowKeys, and writeRows stores that array. pSeikyusyoSyukei drives this: it sums
 * the overall invoice, deletes the stored rows, writes the new ones, then repeats summing and
 * writing for each service type. All steps share one query, so each closes it before handing it
 * on. Deletes, inserts and the service-type read report their database errors themselves, while
 * errors in the sums pass to the caller.
 */
#include "modules/claims/engine/InvoiceTotals.h"

#include "framework/business/MasterInfo.h"
#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterLookups.h"
#include "modules/claims/engine/SeikyuBessi.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace claims {

namespace {

const QString kCaption = QStringLiteral("介護給付費点数計算");

// One invoice row being summed.
struct InvoiceRow {
    // Statement count, units, total cost and its split between insurance, public programmes and
    // recipients. The syoku fields below keep the same kinds of figure for meals, or for the
    // special-resident costs that take their place from October 2005.
    qint64 kensu = 0;
    qint64 tensu = 0;
    qint64 hiyo = 0;
    qint64 hokenSeikyu = 0;
    qint64 kohiSeikyu = 0;
    qint64 riyosyaFutan = 0;
    qint64 syokuKensu = 0;
    qint64 syokuNissu = 0;
    qint64 syokuKingaku = 0;
    qint64 syokuHyojun = 0;
    qint64 syokuKohi = 0;
    qint64 syokuHoken = 0;
    QString lastKey;  // the last statement counted (form, ID, municipality, insured number)

    // Counts the statement once however many of its rows arrive in a row.
    void count(const QString& key)
    {
        // Only neighbouring repeats are recognised, so the rows must arrive ordered by the parts
        // of the key. Keys A, A, B count 2, but A, B, A would count 3. A key holds slashes even
        // when its parts are empty, so it cannot equal the initial empty lastKey.
        if (key != lastKey) {
            ++kensu;
            lastKey = key;
        }
    }
};

// The rows in writing order: 保険・公費等区分, 法別番号, 請求情報区分.
struct RowKey {
    int hokenKohi;
    int hobetu;
    int seikyuKbn;
};
// Positions matter, as the sums address the first four by number: 0 is insurance, 1 insurance care
// plans, 2 law 12, and 3 care plans of recipients with an "H" number. From 4 on lawRow searches by
// law number. New rows go at the end, with the size here and in InvoiceRows raised together.
constexpr std::array<RowKey, 20> kRowKeys = {{
    {1, 0, 1}, {1, 0, 2}, {2, 12, 1}, {2, 12, 2},
    {2, 10, 0}, {2, 11, 0}, {2, 21, 0}, {2, 15, 0}, {2, 19, 0}, {2, 51, 0}, {2, 56, 0}, {2, 57, 0},
    {2, 81, 0}, {2, 86, 0}, {2, 87, 0}, {2, 88, 0}, {2, 66, 0}, {2, 58, 0}, {2, 25, 0}, {2, 54, 0},
}};

using InvoiceRows = std::array<InvoiceRow, 20>;

// The law row of a public-expense name (its first two characters); nothing for a name
// without one of the invoice's laws.
std::optional<std::size_t> lawRow(const QString& kohiName)
{
    // A name that does not begin with a number yields -1, which matches no row.
    const qint64 law = readIntOr(kohiName.left(2), -1);
    // Law 12 has two rows; the search below would not reach either, and row 3 is filled by care
    // plans alone.
    if (law == 12)
        return 2;
    // Starting at 4 also keeps a name beginning with "00" from matching the insurance rows, whose
    // law number is 0.
    for (std::size_t r = 4; r < kRowKeys.size(); ++r) {
        if (kRowKeys[r].hobetu == law)
            return r;
    }
    return std::nullopt;
}

bool isWelfareOnly(const QString& hihokenNo)
{
    // Such recipients have no insurance benefit, so their amounts stay out of the insurance rows.
    // An empty number is not welfare and counts as insured.
    return hihokenNo.startsWith(u'H');
}

QString table(bool tanki, const char* name)
{
    // The prefix goes between schema and table name: "集計情報" becomes RECEIPT.短＿集計情報 when tanki is
    // set.
    return QStringLiteral("RECEIPT.") + (tanki ? QStringLiteral("短＿") : QString()) + QString::fromUtf8(name);
}

void bindMonths(db::Query& query, int seikyuYM, int teikyoYM, int jigyosyoCD)
{
    query.parameter(QStringLiteral("snen")).setInteger(seikyuYM);
    query.parameter(QStringLiteral("nen")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
    // Date 0 is the lower bound for the confirmation date. A null date fails the comparison as
    // well, so an unconfirmed claim drops out without a separate test.
    query.parameter(QStringLiteral("hzk")).setDateTime(0);
}

qint64 integer(db::Query& query, const char* name)
{
    // Fields are looked up by plain column name without the table alias, so a select list must not
    // hold the same column name twice.
    return query.field(QString::fromUtf8(name)).asInteger();
}

QString text(db::Query& query, const char* name)
{
    return query.field(QString::fromUtf8(name)).asText();
}

// The confirmed, not withdrawn claim headers of the months and office (alias d).
const char* const kConfirmed = " and d.請求年月 = :snen and d.サービス提供年月 = :nen and d.事業所ＣＤ = :Jigyo_ID"
                               " and d.請求状況 <> '2' and d.確定日付 > :hzk";

// An empty syurui sums all service types for the overall invoice; otherwise only rows of that type
// are read. Each row read is one payer's share of a statement's service type, so a statement
// usually spans several rows.
void sumCareFees(db::Query& query, InvoiceRows& rows, int seikyuYM, int teikyoYM, int jigyosyoCD,
                 bool tanki, const QString& syurui)
{
    QString sql = QStringLiteral(
        "select a.様式ＣＤ, a.ＩＤ番号, a.適用順位, a.点数合計, a.点数単価, a.請求額, a.利用者負担額, a.公費点数合計,"
        " a.公費請求額, a.公費本人負担額, a.医療費点数合計, a.医療費請求額, a.医療費利用者負担額, a.公費医療点数合計,"
        " a.公費医療請求額, a.公費医療利用者負担額, b.公費名称, b.公費負担者番号, b.公費受給者番号, c.被保険者番号, c.市町村ＣＤ"
        " from %1 a, %2 b, %3 c, %4 d"
        " where a.請求年月 = b.請求年月 and a.サービス提供年月 = b.サービス提供年月 and a.事業所ＣＤ = b.事業所ＣＤ"
        " and a.ＩＤ番号 = b.ＩＤ番号 and a.様式ＣＤ = b.様式ＣＤ and a.適用順位 = b.適用順位"
        " and a.市町村ＣＤ = b.市町村ＣＤ and a.被保険者番号 = b.被保険者番号"
        " and a.請求年月 = c.請求年月 and a.サービス提供年月 = c.サービス提供年月 and a.事業所ＣＤ = c.事業所ＣＤ"
        " and a.ＩＤ番号 = c.ＩＤ番号 and a.様式ＣＤ = c.様式ＣＤ and a.市町村ＣＤ = c.市町村ＣＤ and a.被保険者番号 = c.被保険者番号"
        " and a.請求年月 = d.請求年月 and a.サービス提供年月 = d.サービス提供年月 and a.事業所ＣＤ = d.事業所ＣＤ"
        " and a.ＩＤ番号 = d.ＩＤ番号 and a.様式ＣＤ = d.様式ＣＤ and a.市町村ＣＤ = d.市町村ＣＤ and a.被保険者番号 = d.被保険者番号"
        " and a.請求年月 = :snen and a.サービス提供年月 = :nen and a.事業所ＣＤ = :Jigyo_ID")
                      .arg(table(tanki, "集計情報"), table(tanki, "基本情報"), table(tanki, "利用者情報"),
                           table(tanki, "利用者請求情報"));
    sql += QString::fromUtf8(kConfirmed);
    if (!syurui.isEmpty())
        sql += QStringLiteral(" and a.サービス種類コード = :Syurui");
    // Keeps the rows of one statement together, which the counting relies on. The four columns are
    // the same ones that make up the key below.
    sql += QStringLiteral(" order by a.様式ＣＤ, a.ＩＤ番号, c.市町村ＣＤ, c.被保険者番号");
    query.close();
    query.setSql(sql);
    bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
    if (!syurui.isEmpty())
        query.parameter(QStringLiteral("Syurui")).setText(syurui);
    query.open();
    for (; !query.eof(); query.next()) {
        const QString hihokenNo = text(query, "被保険者番号");
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(integer(query, "様式ＣＤ"))
                                .arg(text(query, "ＩＤ番号"))
                                .arg(integer(query, "市町村ＣＤ"))
                                .arg(hihokenNo);
        // Payer order 1 marks the row that brings units, cost and the insurance claim into the
        // insurance row. Rows of further payers add only their public amounts there; taking their
        // units too would count the same service again.
        const bool first = integer(query, "適用順位") == 1;
        const qint64 tensu = integer(query, "点数合計");
        const qint64 iryoTensu = integer(query, "医療費点数合計");
        // Care units are priced with the row's own unit price, medical units at a fixed 10 each:
        // 500 medical units add 5000 to the cost.
        const qint64 hiyo = costOf(tensu, integer(query, "点数単価")) + iryoTensu * 10;
        const qint64 kohiSeikyu = integer(query, "公費請求額");
        const qint64 kohiAll = kohiSeikyu + integer(query, "公費医療請求額");
        // An "H" recipient skips the insurance row entirely and can appear only under a law.
        if (!isWelfareOnly(hihokenNo)) {
            InvoiceRow& row = rows[0];
            if (first) {
                row.count(key);
                row.tensu += tensu + iryoTensu;
                row.hokenSeikyu += integer(query, "請求額") + integer(query, "医療費請求額");
                row.riyosyaFutan += integer(query, "利用者負担額") + integer(query, "医療費利用者負担額");
                row.hiyo += hiyo;
            }
            // Outside the test for the first payer, because each payer's row carries its own
            // public claim and recipient share.
            row.kohiSeikyu += kohiAll;
            row.riyosyaFutan += integer(query, "公費本人負担額") + integer(query, "公費医療利用者負担額");
        }
        // A claim of 0 passes, so a statement with a programme is counted under its law even if
        // the programme pays nothing. The meal sums differ here and ask for at least 1.
        if (kohiSeikyu >= 0) {
            if (const auto law = lawRow(text(query, "公費名称"))) {
                InvoiceRow& row = rows[*law];
                // Each invoice row remembers its own last key, so a statement with programmes of
                // two laws counts once under each, and several service types under one law still
                // count once.
                row.count(key);
                row.tensu += tensu + iryoTensu;
                row.kohiSeikyu += kohiAll;
                row.hiyo += hiyo;
            }
        }
    }
    query.close();
}

// The joins of a per-payer statement table (alias b) to the payer, recipient and header.
QString payerJoins(const char* payerTable)
{
    // Alias a must be joined on payer order as well as on the statement's key, as it supplies the
    // programme name of exactly that payer. The recipient and header tables have no payer order
    // and are joined on the key alone. The text ends with the confirmed condition, so callers may
    // append further "and" clauses.
    return QStringLiteral(
               " from %1 b, RECEIPT.基本情報 a, RECEIPT.利用者情報 c, RECEIPT.利用者請求情報 d"
               " where b.請求年月 = a.請求年月 and b.サービス提供年月 = a.サービス提供年月 and b.事業所ＣＤ = a.事業所ＣＤ"
               " and b.ＩＤ番号 = a.ＩＤ番号 and b.様式ＣＤ = a.様式ＣＤ and b.適用順位 = a.適用順位"
               " and b.市町村ＣＤ = a.市町村ＣＤ and b.被保険者番号 = a.被保険者番号"
               " and b.請求年月 = c.請求年月 and b.サービス提供年月 = c.サービス提供年月 and b.事業所ＣＤ = c.事業所ＣＤ"
               " and b.ＩＤ番号 = c.ＩＤ番号 and b.様式ＣＤ = c.様式ＣＤ and b.市町村ＣＤ = c.市町村ＣＤ and b.被保険者番号 = c.被保険者番号"
               " and b.請求年月 = d.請求年月 and b.サービス提供年月 = d.サービス提供年月 and b.事業所ＣＤ = d.事業所ＣＤ"
               " and b.ＩＤ番号 = d.ＩＤ番号 and b.様式ＣＤ = d.様式ＣＤ and b.市町村ＣＤ = d.市町村ＣＤ and b.被保険者番号 = d.被保険者番号"
               " and b.請求年月 = :snen and b.サービス提供年月 = :nen and b.事業所ＣＤ = :Jigyo_ID")
               .arg(QStringLiteral("RECEIPT.") + QString::fromUtf8(payerTable))
           + QString::fromUtf8(kConfirmed);
}

void sumMeals(db::Query& query, InvoiceRows& rows, int seikyuYM, int teikyoYM, int jigyosyoCD)
{
    query.close();
    query.setSql(QStringLiteral("select b.適用順位, b.ＩＤ番号, b.食事延べ日数, b.食事提供費合計, b.標準負担額月額,"
                                " b.公費食事請求分, b.食事請求額, a.公費名称, a.公費負担者番号, a.公費受給者番号, c.被保険者番号")
                 + payerJoins("食事費用情報"));
    bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
    query.open();
    for (; !query.eof(); query.next()) {
        const qint64 nissu = integer(query, "食事延べ日数");
        // A record without meal days is not a meal statement and must not raise the count.
        if (nissu < 1)
            continue;
        const qint64 kingaku = integer(query, "食事提供費合計");
        const qint64 hyojun = integer(query, "標準負担額月額");
        const qint64 kohi = integer(query, "公費食事請求分");
        const qint64 hoken = integer(query, "食事請求額");
        if (!isWelfareOnly(text(query, "被保険者番号"))) {
            InvoiceRow& row = rows[0];
            if (integer(query, "適用順位") == 1) {
                // Counted directly rather than through count(), since the rows are unordered and a
                // payer has one meal record per statement.
                ++row.syokuKensu;
                row.syokuNissu += nissu;
                row.syokuKingaku += kingaku;
                row.syokuHyojun += hyojun;
                row.syokuHoken += hoken;
            }
            row.syokuKohi += kohi;
        }
        // Only a programme that actually pays for meals gets the statement in its law row, and
        // there the full days and cost are entered, not just the programme's part.
        if (kohi >= 1) {
            if (const auto law = lawRow(text(query, "公費名称"))) {
                InvoiceRow& row = rows[*law];
                ++row.syokuKensu;
                row.syokuNissu += nissu;
                row.syokuKingaku += kingaku;
                row.syokuHyojun += hyojun;
                row.syokuKohi += kohi;
                row.syokuHoken += hoken;
            }
        }
    }
    query.close();
}

// Fills the same meal columns as sumMeals, so only one of the two may run on a set of rows. There
// is no day count in this source, and syokuNissu stays 0. A negative yosikiCD leaves out the form
// filter; the matching parameter is bound under the same condition.
void sumSpecialResidents(db::Query& query, InvoiceRows& rows, int seikyuYM, int teikyoYM, int jigyosyoCD,
                         int yosikiCD)
{
    QString sql = QStringLiteral("select b.適用順位, b.ＩＤ番号, b.費用額合計, b.利用者負担額合計, b.公費本人負担月額,"
                                 " b.公費請求額, b.保険分請求額合計, a.公費名称, a.公費負担者番号, a.公費受給者番号, c.被保険者番号")
                  + payerJoins("特定入所介護SVC費等") + QStringLiteral(" and b.順次番号 = 99");
    if (yosikiCD >= 0)
        sql += QStringLiteral(" and a.様式ＣＤ = :Yosiki");
    query.close();
    query.setSql(sql);
    bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
    if (yosikiCD >= 0)
        query.parameter(QStringLiteral("Yosiki")).setInteger(yosikiCD);
    query.open();
    for (; !query.eof(); query.next()) {
        const qint64 hiyo = integer(query, "費用額合計");
        // The recipient's charge is the share under insurance plus the share left by the
        // programme; 3000 and 500 are entered as 3500.
        const qint64 hyojun = integer(query, "利用者負担額合計") + integer(query, "公費本人負担月額");
        const qint64 kohi = integer(query, "公費請求額");
        const qint64 hoken = integer(query, "保険分請求額合計");
        if (!isWelfareOnly(text(query, "被保険者番号"))) {
            InvoiceRow& row = rows[0];
            // The insurance row takes cost and count from payer order 1 alone, while the public
            // claim below is added for each payer.
            if (integer(query, "適用順位") == 1) {
                ++row.syokuKensu;
                row.syokuKingaku += hiyo;
                row.syokuHyojun += hyojun;
                row.syokuHoken += hoken;
            }
            row.syokuKohi += kohi;
        }
        if (kohi >= 1) {
            if (const auto law = lawRow(text(query, "公費名称"))) {
                InvoiceRow& row = rows[*law];
                ++row.syokuKensu;
                row.syokuKingaku += hiyo;
                row.syokuHyojun += hyojun;
                row.syokuHoken += hoken;
                row.syokuKohi += kohi;
            }
        }
    }
    query.close();
}

void sumCarePlans(db::Query& query, InvoiceRows& rows, int seikyuYM, int teikyoYM, int jigyosyoCD)
{
    query.close();
    query.setSql(QStringLiteral(
        "select k.点数, k.請求金額, k.公費負担者番号, r.被保険者番号"
        " from RECEIPT.居宅SVC計画費情報 k, RECEIPT.利用者情報 r, RECEIPT.利用者請求情報 d"
        " where k.請求年月 = r.請求年月 and k.サービス提供年月 = r.サービス提供年月 and k.事業所ＣＤ = r.事業所ＣＤ"
        " and k.市町村ＣＤ = r.市町村ＣＤ and k.被保険者番号 = r.被保険者番号 and k.ＩＤ番号 = r.ＩＤ番号"
        " and k.請求年月 = d.請求年月 and k.サービス提供年月 = d.サービス提供年月 and k.事業所ＣＤ = d.事業所ＣＤ"
        " and k.市町村ＣＤ = d.市町村ＣＤ and k.被保険者番号 = d.被保険者番号 and k.ＩＤ番号 = d.ＩＤ番号"
        " and r.様式ＣＤ in (6, 72, 73) and d.様式ＣＤ in (6, 72, 73)"
        " and k.請求年月 = :snen and k.サービス提供年月 = :nen and k.事業所ＣＤ = :Jigyo_ID")
                 + QString::fromUtf8(kConfirmed));
    bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
    query.open();
    for (; !query.eof(); query.next()) {
        const qint64 tensu = integer(query, "点数");
        const qint64 kingaku = integer(query, "請求金額");
        const bool welfare = isWelfareOnly(text(query, "被保険者番号"));
        // A care plan has a single payer, so the full amount goes to one side: an insured
        // recipient's 10000 enters row 1 as insurance claim, an "H" recipient's enters row 3 as
        // public claim. Cost and claim are therefore equal in these rows.
        InvoiceRow& row = rows[welfare ? 3 : 1];
        ++row.kensu;
        row.tensu += tensu;
        row.hiyo += kingaku;
        (welfare ? row.kohiSeikyu : row.hokenSeikyu) += kingaku;
    }
    query.close();
}

// Runs one step; a database error is shown with the table and fails the step, so that
// the invoice is never left half rebuilt.
bool runReported(db::Query& query, const QString& tableName, const std::function<void()>& work)
{
    // Only engine errors are turned into a message and false; other exceptions still leave through
    // here.
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        // Closing comes first so that the shared query is usable again after the message.
        query.close();
        ShowCalcDatabaseError(QStringLiteral("M3025"), kCaption, error, tableName);
        return false;
    }
}

// Writes the office's invoice annex again for a service month before January 2002, whose
// rows the rebuild deleted; later months have none.
bool rebuildAnnex(db::Query& query, int seikyuYM, int teikyoYM, int jigyosyoCD)
{
    if (fChkSinTeikyo(teikyoYM))
        return true;
    // The annex builder takes two query objects; the second one is opened on the same database as
    // the first.
    db::Query second;
    second.setDatabase(query.database());
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    // The annex is saved only if building it succeeded, and a failure of either makes the invoice
    // rebuild fail.
    return fMakeSeikyuBessi(query, second, jigyosyoCD, teikyoYM, annex)
           && fSaveSeikyuBessi(query, annex, seikyuYM, teikyoYM, jigyosyoCD);
}

// Writes the 20 rows, then the annex of an early month; nothing when no row counts a
// statement.
bool writeRows(db::Query& query, const InvoiceRows& rows, int seikyuYM, int teikyoYM, int jigyosyoCD,
               const QString& syurui, const QString& seidoKbn)
{
    // Care-service and care-plan statements decide this, as meal counts are kept in syokuKensu.
    // Having nothing to write is a success, and the annex is then not rebuilt either.
    const bool any = std::any_of(rows.begin(), rows.end(), [](const InvoiceRow& row) { return row.kensu > 0; });
    if (!any)
        return true;
    // One statement text serves both tables: the per-type table has an extra service-type column,
    // whose name and parameter are put in or left empty together.
    const bool perType = !syurui.isEmpty();
    const QString tableName = perType ? QStringLiteral("介護給付費請求書サ種") : QStringLiteral("介護給付費請求書情報");
    const QString sql =
        QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, %2\"保険・公費等区分\", 法別番号,"
                       " 請求情報区分, サービス件数, サービス点数, サービス合計, サービス保険請求額, サービス公費請求額,"
                       " サービス利用者負担, 食費件数, 食費延べ日数, 食費金額, 食費標準負担額, 食費公費請求額, 食費保険請求額,"
                       " 制度区分) values (:snen, :nen, :Jigyo_ID, %3:Kubun, :Hobetu, :SeikyuKbn, :Kensu, :Tensu, :Hiyo,"
                       " :HokenSeikyu, :KohiSeikyu, :Futan, :SyokuKensu, :SyokuNissu, :SyokuKingaku, :SyokuHyojun,"
                       " :SyokuKohi, :SyokuHoken, :SeidoKbn)")
            .arg(tableName, perType ? QStringLiteral("サービス種類コード, ") : QString(),
                 perType ? QStringLiteral(":Syurui, ") : QString());
    // Once anything is written all 20 rows are, including those with zeros, so a stored invoice
    // has its full set of rows. Index r ties the sums to their key in kRowKeys.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const InvoiceRow& row = rows[r];
        const bool written = runReported(query, tableName, [&] {
            query.close();
            query.setSql(sql);
            query.parameter(QStringLiteral("snen")).setInteger(seikyuYM);
            query.parameter(QStringLiteral("nen")).setInteger(teikyoYM);
            query.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
            if (perType)
                query.parameter(QStringLiteral("Syurui")).setText(syurui);
            query.parameter(QStringLiteral("Kubun")).setInteger(kRowKeys[r].hokenKohi);
            query.parameter(QStringLiteral("Hobetu")).setInteger(kRowKeys[r].hobetu);
            query.parameter(QStringLiteral("SeikyuKbn")).setInteger(kRowKeys[r].seikyuKbn);
            const std::pair<const char*, qint64> values[] = {
                {"Kensu", row.kensu}, {"Tensu", row.tensu}, {"Hiyo", row.hiyo},
                {"HokenSeikyu", row.hokenSeikyu}, {"KohiSeikyu", row.kohiSeikyu}, {"Futan", row.riyosyaFutan},
                {"SyokuKensu", row.syokuKensu}, {"SyokuNissu", row.syokuNissu}, {"SyokuKingaku", row.syokuKingaku},
                {"SyokuHyojun", row.syokuHyojun}, {"SyokuKohi", row.syokuKohi}, {"SyokuHoken", row.syokuHoken},
            };
            for (const auto& [name, value] : values)
                query.parameter(QString::fromLatin1(name)).setInteger(value);
            query.parameter(QStringLiteral("SeidoKbn")).setText(seidoKbn);
            query.execute();
            query.close();
        });
        // Stops at the first failed insert, whose message has been shown; going on would repeat it
        // for the remaining rows.
        if (!written)
            return false;
    }
    return rebuildAnnex(query, seikyuYM, teikyoYM, jigyosyoCD);
}

// The office's service types of the month: those of the stored statements, then those of
// the care-plan forms. A type appears once. Nothing when a read failed (after its message).
std::optional<QStringList> serviceTypes(db::Query& query, int seikyuYM, int teikyoYM, int jigyosyoCD)
{
    QStringList types;
    const bool statements = runReported(query, QStringLiteral("集計情報"), [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select a.サービス種類コード from RECEIPT.集計情報 a, RECEIPT.利用者請求情報 d"
            " where a.請求年月 = d.請求年月 and a.サービス提供年月 = d.サービス提供年月 and a.事業所ＣＤ = d.事業所ＣＤ"
            " and a.市町村ＣＤ = d.市町村ＣＤ and a.ＩＤ番号 = d.ＩＤ番号 and a.被保険者番号 = d.被保険者番号"
            " and a.様式ＣＤ = d.様式ＣＤ")
                     + QString::fromUtf8(kConfirmed) + QStringLiteral(" group by a.サービス種類コード"));
        bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next())
            types << text(query, "サービス種類コード");
        query.close();
    });
    if (!statements)
        return std::nullopt;
    // Care-plan records have no service type of their own, so it is derived from the form: 6 gives
    // "43", 72 gives "46" and 73 gives "AF". Other forms add nothing.
    const bool carePlans = runReported(query, QStringLiteral("集計情報"), [&] {
        query.close();
        query.setSql(QStringLiteral(
            "select k.様式ＣＤ from RECEIPT.居宅SVC計画費情報 k, RECEIPT.利用者請求情報 d"
            " where k.請求年月 = d.請求年月 and k.サービス提供年月 = d.サービス提供年月 and k.事業所ＣＤ = d.事業所ＣＤ"
            " and k.市町村ＣＤ = d.市町村ＣＤ and k.ＩＤ番号 = d.ＩＤ番号 and k.被保険者番号 = d.被保険者番号"
            " and k.様式ＣＤ = d.様式ＣＤ")
                     + QString::fromUtf8(kConfirmed) + QStringLiteral(" group by k.様式ＣＤ"));
        bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next()) {
            switch (integer(query, "様式ＣＤ")) {
            case 6: types << QStringLiteral("43"); break;
            case 72: types << QStringLiteral("46"); break;
            case 73: types << QStringLiteral("AF"); break;
            default: break;
            }
        }
        query.close();
    });
    if (!carePlans)
        return std::nullopt;
    // A type may come from both reads. Writing it twice would store its rows twice, since the old
    // rows are deleted just once, before any type is written.
    types.removeDuplicates();
    return types;
}

} // namespace

// The query is left open on return, so the caller has to close it. Withdrawn claims are not
// filtered out, unlike in the sums, so the result can be true while the sums are empty; writeRows
// then stores nothing. Database errors pass to the caller.
bool fExistKakuteiSeikyu(db::Query& query, int seikyuYM, int teikyoYM, int formRange, bool tanki,
                         int jigyosyoCD)
{
    Q_UNUSED(formRange);
    query.close();
    query.setSql(QStringLiteral("select ＩＤ番号 from %1 where 請求年月 = :snen and サービス提供年月 = :nen"
                                " and 事業所ＣＤ = :Jigyo_ID and (様式ＣＤ between 1 and 9 or 様式ＣＤ >= 13)"
                                " and 確定日付 > :hzk")
                     .arg(table(tanki, "利用者請求情報")));
    bindMonths(query, seikyuYM, teikyoYM, jigyosyoCD);
    query.open();
    return !query.eof();
}

bool pSeikyusyoSyukei(db::Query& query, const TMasterInfo& master, int seikyuYM, int teikyoYM,
                      int jigyosyoCD, bool tanki)
{
    // From October 2005 the special-resident costs take the place of meals in the meal columns.
    // The month is compared as year * 100 + month.
    const bool tokunyu = teikyoYM >= 200510;
    InvoiceRows rows{};
    // The overall sums are read before anything is deleted, so an error here leaves the stored
    // invoice as it was.
    sumCareFees(query, rows, seikyuYM, teikyoYM, jigyosyoCD, tanki, {});
    if (tokunyu)
        sumSpecialResidents(query, rows, seikyuYM, teikyoYM, jigyosyoCD, -1);
    else
        sumMeals(query, rows, seikyuYM, teikyoYM, jigyosyoCD);
    sumCarePlans(query, rows, seikyuYM, teikyoYM, jigyosyoCD);

    // Deletion comes before the test for confirmed claims, so that a month whose confirmations
    // were all undone ends without an invoice instead of keeping the old one. The names are
    // spliced into the statement from this fixed list, because a table name cannot be bound.
    for (const char* name : {"介護給付費請求書情報", "介護給付費請求書サ種", "介護給付費請求書別紙"}) {
        const QString tableName = QString::fromUtf8(name);
        const bool deleted = runReported(query, tableName, [&] {
            query.close();
            query.setSql(QStringLiteral("DELETE FROM \"RECEIPT\".\"%1\" WHERE \"請求年月\" = :snen and"
                                        " \"サービス提供年月\" = :nen and \"事業所ＣＤ\" = :Jigyo_ID")
                             .arg(tableName));
            query.parameter(QStringLiteral("snen")).setInteger(seikyuYM);
            query.parameter(QStringLiteral("nen")).setInteger(teikyoYM);
            query.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
            query.execute();
            query.close();
        });
        if (!deleted)
            return false;
    }

    const bool confirmed = fExistKakuteiSeikyu(query, seikyuYM, teikyoYM, 0, tanki, jigyosyoCD);
    query.close();
    // Having no confirmed claim is a normal outcome: the old rows are gone and no new ones are
    // due.
    if (!confirmed)
        return true;
    const QString seidoKbn = LoadJigyosyoSeidoKbn(query, jigyosyoCD);
    query.close();
    // The empty service type selects the overall table.
    if (!writeRows(query, rows, seikyuYM, teikyoYM, jigyosyoCD, {}, seidoKbn))
        return false;

    // An empty result means no types, but no value means the read failed, so the two must be told
    // apart.
    const std::optional<QStringList> types = serviceTypes(query, seikyuYM, teikyoYM, jigyosyoCD);
    if (!types)
        return false;
    for (const QString& syurui : *types) {
        // An empty type would mean "all types" to sumCareFees and writeRows and store the overall
        // invoice a second time.
        if (syurui.isEmpty())
            continue;
        const int yosikiCD = master.GetYousikiCDBySyurui(teikyoYM, syurui);
        // Fresh rows for each type; reusing them would carry the previous type's sums and last
        // statement keys along.
        InvoiceRows typeRows{};
        sumCareFees(query, typeRows, seikyuYM, teikyoYM, jigyosyoCD, tanki, syurui);
        if (tokunyu)
            sumSpecialResidents(query, typeRows, seikyuYM, teikyoYM, jigyosyoCD, yosikiCD);
        else
            sumMeals(query, typeRows, seikyuYM, teikyoYM, jigyosyoCD);
        // Only these types stand for care plans; for others the care-plan rows 1 and 3 stay zero.
        if (syurui == QLatin1String("43") || syurui == QLatin1String("46") || syurui == QLatin1String("AF"))
            sumCarePlans(query, typeRows, seikyuYM, teikyoYM, jigyosyoCD);
        if (!writeRows(query, typeRows, seikyuYM, teikyoYM, jigyosyoCD, syurui, seidoKbn))
            return false;
    }
    return true;
}

} // namespace claims
