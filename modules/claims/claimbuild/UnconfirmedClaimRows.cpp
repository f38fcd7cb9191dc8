/*
 * Builds and runs the deletes that clear an office's claim month before it is created again. Each
 * public delete joins a condition on its table A with shared SQL fragments, and run binds the
 * values and executes the text on the caller's query. Most deletes spare a recipient through a
 * subquery for a confirmed header, while the header deletes test the date on the row itself. The
 * plan-kind deletes find their recipients through the slip table, so they must run before
 * DeleteMikakuteiKyufuKanri removes those slips.
 */
#include "UnconfirmedClaimRows.h"

#include "platform/db/Query.h"

#include <functional>

namespace unconfirmed {

namespace {

// The confirmed header of the row's recipient (A) with the keys (the form as the condition on
// K.様式ＣＤ gives it); the zero date is :Hzk.
QString confirmedHeaderOf(const QString& office, const QString& claimMonth, const QString& serviceMonth,
                          const QString& form = QStringLiteral("K.様式ＣＤ = :YosikiCD"))
{
    // A null 確定日付 fails the comparison, so such a header does not count as confirmed. The office
    // and month columns are parameters because the slip table names them differently from the
    // claim tables.
    return QStringLiteral("select 1 from RECEIPT.利用者請求情報 K where K.請求年月 = A.%2 and K.サービス提供年月 = A.%3"
                          " and K.事業所ＣＤ = A.%1 and %4 and K.ＩＤ番号 = A.ＩＤ番号"
                          " and K.被保険者番号 = A.被保険者番号 and K.市町村ＣＤ = A.市町村ＣＤ and K.確定日付 > :Hzk")
        .arg(office, claimMonth, serviceMonth, form);
}

// The slip of the header's recipient (A) with the plan-creator kind or 0.
const QString kSlipOfPlanKind = QStringLiteral(
    " and exists (select 1 from RECEIPT.給付管理票情報 B where B.提出年月 = A.請求年月 and B.対象年月 = A.サービス提供年月"
    " and B.居宅介護支援事業所CD = A.事業所ＣＤ and B.市町村ＣＤ = A.市町村ＣＤ and B.被保険者番号 = A.被保険者番号"
    " and B.計画作成区分コード in (:KyotakuSakuseiKbn, 0))");

// Each statement here names all four keys, if only inside its subquery; a new statement has to do
// the same or bind its own.
void bindKeys(db::Query& query, const TUnconfirmedKeys& keys)
{
    query.parameter(QStringLiteral("sNgt")).setInteger(keys.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoHi")).setInteger(keys.TeikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(keys.JigyosyoCD);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(keys.YosikiCD);
}

void run(db::Query& query, const QString& sql, const TUnconfirmedKeys& keys, bool withZeroDate,
         const std::function<void(db::Query&)>& more = {})
{
    // The query belongs to the caller and may still hold an earlier result. The text is set before
    // the values because they are bound to the parameters it names.
    query.close();
    query.setSql(sql);
    bindKeys(query, keys);
    if (withZeroDate)
        query.parameter(QStringLiteral("Hzk")).setDateTime(0);
    if (more)
        more(query);
    query.execute();
}

// The four keys of a claim table A.
const QString kKeysOfA = QStringLiteral(" where A.請求年月 = :sNgt and A.サービス提供年月 = :TeikyoHi"
                                        " and A.事業所ＣＤ = :JigyosyoCD and A.様式ＣＤ = :YosikiCD");

QString withoutConfirmed()
{
    return QStringLiteral(" and not exists (%1)")
        .arg(confirmedHeaderOf(QStringLiteral("事業所ＣＤ"), QStringLiteral("請求年月"), QStringLiteral("サービス提供年月")));
}

} // namespace

QStringList statementTables(int teikyoYM)
{
    QStringList tables{QStringLiteral("利用者情報"), QStringLiteral("基本情報"), QStringLiteral("明細情報"),
                       QStringLiteral("集計情報"), QStringLiteral("利用状況"), QStringLiteral("食事費用情報"), QStringLiteral("摘要情報"),
                       QStringLiteral("緊急時施設療養情報")};
    // Months are yyyymm numbers, so plain comparison follows the calendar: 200303 gives nine
    // tables with 特定診療費情報, 200304 nine with 特定診療費明細情報, and 200510 eleven.
    tables << (teikyoYM >= 200304 ? QStringLiteral("特定診療費明細情報") : QStringLiteral("特定診療費情報"));
    if (teikyoYM >= 200510)
        tables << QStringLiteral("特定入所介護SVC費等") << QStringLiteral("社福利用者負担軽減");
    return tables;
}

void DeleteMikakutei(db::Query& query, const QString& table, const TUnconfirmedKeys& keys)
{
    // The table is one of statementTables, never a text from outside.
    run(query, QStringLiteral("delete from RECEIPT.%1 A").arg(table) + kKeysOfA + withoutConfirmed(), keys, true);
}

void DeleteMikakuteiSeikyuInfo(db::Query& query, const TUnconfirmedKeys& keys)
{
    // The null test is written out because a null date satisfies no comparison, and a header
    // without a date would otherwise stay behind.
    run(query,
        QStringLiteral("delete from RECEIPT.利用者請求情報 A") + kKeysOfA
            + QStringLiteral(" and (A.確定日付 < :Hzk or A.確定日付 is null)"),
        keys, true);
}

void DeleteErrLog(db::Query& query, const TUnconfirmedKeys& keys)
{
    run(query, QStringLiteral("delete from RECEIPT.利用者エラーログ A") + kKeysOfA + withoutConfirmed(), keys, true);
}

// A slip of plan-creator kind 0 matches whatever planKind is, so its recipient's header goes in a
// run for any kind. A recipient without a slip in the month is left alone.
void DeleteMikakuteiKyotakuSeikyuInfo(db::Query& query, const TUnconfirmedKeys& keys, int planKind)
{
    run(query,
        QStringLiteral("delete from RECEIPT.利用者請求情報 A") + kKeysOfA
            + QStringLiteral(" and (A.確定日付 < :Hzk or A.確定日付 is null)") + kSlipOfPlanKind,
        keys, true, [planKind](db::Query& q) { q.parameter(QStringLiteral("KyotakuSakuseiKbn")).setInteger(planKind); });
}

void DeleteKyotakuErrLog(db::Query& query, const TUnconfirmedKeys& keys, int planKind)
{
    run(query, QStringLiteral("delete from RECEIPT.利用者エラーログ A") + kKeysOfA + withoutConfirmed() + kSlipOfPlanKind,
        keys, true, [planKind](db::Query& q) { q.parameter(QStringLiteral("KyotakuSakuseiKbn")).setInteger(planKind); });
}

// For example, a run for form 6 leaves the fee rows of a recipient whose form 72 header is
// confirmed. The parentheses around the form condition keep its "or" from escaping the other key
// comparisons it is joined to.
void DeleteMikakuteiKeikakuhi(db::Query& query, const TUnconfirmedKeys& keys)
{
    // The fee rows of an office's month are those of all its care-plan fee forms (the lines
    // name none): a recipient whose fee of any of them is confirmed keeps its rows, also when
    // another agency of the office makes its fees again.
    const QString confirmedFee =
        confirmedHeaderOf(QStringLiteral("事業所ＣＤ"), QStringLiteral("請求年月"), QStringLiteral("サービス提供年月"),
                          QStringLiteral("(K.様式ＣＤ = :YosikiCD or K.様式ＣＤ in (6, 72, 73))"));
    for (const QString& table : {QStringLiteral("居宅SVC計画費情報"), QStringLiteral("居宅SVC計画費情報明細")}) {
        run(query,
            QStringLiteral("delete from RECEIPT.%1 A where A.請求年月 = :sNgt and A.サービス提供年月 = :TeikyoHi"
                           " and A.事業所ＣＤ = :JigyosyoCD and not exists (%2)")
                .arg(table, confirmedFee),
            keys, true);
    }
}

// Confirmation is looked up by the form in keys, not by syubetu: with form 12 in keys, a confirmed
// fee of form 6 does not protect the slip.
void DeleteMikakuteiKyufuKanri(db::Query& query, const TUnconfirmedKeys& keys, int syubetu, const QList<int>& planKinds)
{
    // The kinds 1 and 2 become "1, 2" in the condition; an empty list drops the condition and
    // takes slips of every plan-creator kind. Kind 0 is not added here, so a caller that wants
    // those slips has to list it.
    QString kinds;
    for (int kind : planKinds)
        kinds += (kinds.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(kind);
    run(query,
        QStringLiteral("delete from RECEIPT.給付管理票情報 A where A.提出年月 = :sNgt and A.対象年月 = :TeikyoHi"
                       " and A.居宅介護支援事業所CD = :JigyosyoCD and A.種別区分コード = :Syubetu")
            + (kinds.isEmpty() ? QString() : QStringLiteral(" and A.計画作成区分コード in (%1)").arg(kinds))
            + QStringLiteral(" and not exists (%1)")
                  .arg(confirmedHeaderOf(QStringLiteral("居宅介護支援事業所CD"), QStringLiteral("提出年月"),
                                         QStringLiteral("対象年月"))),
        keys, true, [syubetu](db::Query& q) { q.parameter(QStringLiteral("Syubetu")).setInteger(syubetu); });
}

} // namespace unconfirmed
