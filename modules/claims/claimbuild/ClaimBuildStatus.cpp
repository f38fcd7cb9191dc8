/*
 * Keeps the state of a claim month's work in two tables, on a query that the caller lends to each
 * call. Each method closes that query first, so an earlier result left open on it is gone
 * afterwards. The writers neither commit nor look at how many rows they touched, so the caller
 * decides between Insert and Update, for instance from the Exists flag that Read gives.
 */
#include "ClaimBuildStatus.h"

#include "platform/db/Query.h"

QString TSyoriJyotai::StateText() const
{
    if (!Exists)
        return QStringLiteral("未取込");
    if (JyotaiKbn == QLatin1String("0"))
        return QStringLiteral("未処理");
    if (JyotaiKbn == QLatin1String("1"))
        return QStringLiteral("取込完了");
    if (JyotaiKbn == QLatin1String("2"))
        return QStringLiteral("確認済み");
    if (JyotaiKbn == QLatin1String("3"))
        return QStringLiteral("完了");
    // A code outside "0" to "3" gives an empty text, which sets it apart from a missing row.
    return QString();
}

QString TSyoriJyotai::DateText() const
{
    // A check dated 2024/05/12 hides a creation dated 2024/05/10; with no check date the creation
    // date is taken.
    const rtl::TDateTime date = KakuninBi > 0 ? KakuninBi : TorikomiBi;
    return date > 0 ? rtl::formatDateTime(QStringLiteral("yyyy/mm/dd"), date) : QString();
}

namespace {

// Binds the key shared by the three statements on the status table. The statement must be set
// before, and its placeholders must carry exactly these names.
void bindRow(db::Query& query, int office, int claimMonth, int kikanCD)
{
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SeikyuNen")).setInteger(claimMonth);
    query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
}

} // namespace

TSyoriJyotai TClaimBuildStatus::Read(db::Query& query, int office, int kikanCD) const
{
    query.close();
    query.setSql(QStringLiteral("select 状態区分, 確認日, 取込日 from RECEIPT.請求処理状態 where 事業所ＣＤ = :JigyosyoCD"
                                " and 請求年月 = :SeikyuNen and サービス機関ＣＤ = :KikanCD"));
    bindRow(query, office, m_claimMonth, kikanCD);
    query.open();
    TSyoriJyotai state;
    // Without a row the defaults stay: Exists false, an empty state and both dates 0. A null date
    // in a row is read as 0 too.
    if (!query.eof()) {
        state.Exists = true;
        state.JyotaiKbn = query.field(0).asText();
        state.KakuninBi = query.field(1).isNull() ? 0 : query.field(1).asDateTime();
        state.TorikomiBi = query.field(2).isNull() ? 0 : query.field(2).asDateTime();
    }
    query.close();
    return state;
}

void TClaimBuildStatus::Insert(db::Query& query, int office, int kikanCD) const
{
    query.close();
    query.setSql(QStringLiteral("insert into RECEIPT.請求処理状態 (事業所ＣＤ, 請求年月, サービス機関ＣＤ, 状態区分, 取込日)"
                                " values (:JigyosyoCD, :SeikyuNen, :KikanCD, '1', :Today)"));
    bindRow(query, office, m_claimMonth, kikanCD);
    query.parameter(QStringLiteral("Today")).setDateTime(m_today);
    query.execute();
}

void TClaimBuildStatus::Update(db::Query& query, int office, int kikanCD, int mode) const
{
    query.close();
    // Any mode other than 1 and 2 means done, which keeps both dates as they were.
    const char* set = mode == 1   ? "状態区分 = '1', 取込日 = :Today"
                      : mode == 2 ? "状態区分 = '2', 確認日 = :Today"
                                  : "状態区分 = '3'";
    query.setSql(QStringLiteral("update RECEIPT.請求処理状態 set %1 where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuNen"
                                " and サービス機関ＣＤ = :KikanCD")
                     .arg(QString::fromUtf8(set)));
    bindRow(query, office, m_claimMonth, kikanCD);
    // The statement for done has no :Today placeholder, so it is bound only for the two modes that
    // write a date.
    if (mode == 1 || mode == 2)
        query.parameter(QStringLiteral("Today")).setDateTime(m_today);
    query.execute();
}

void TClaimBuildStatus::CheckSeikyuKanri(db::Query& query, int office) const
{
    query.close();
    query.setSql(QStringLiteral("select 1 from RECEIPT.請求管理 where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuNen"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SeikyuNen")).setInteger(m_claimMonth);
    query.open();
    const bool exists = !query.eof();
    query.close();
    // An existing row is left alone, so its start date remains that of the first call for the
    // month.
    if (exists)
        return;
    query.setSql(QStringLiteral("insert into RECEIPT.請求管理 (事業所ＣＤ, 請求年月, 開始年月日) values (:JigyosyoCD, :SeikyuNen, :Today)"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SeikyuNen")).setInteger(m_claimMonth);
    query.parameter(QStringLiteral("Today")).setDateTime(m_today);
    query.execute();
}
