/*
 * Deletes, rewrites and inspects the rows one claim statement has in the claim tables. The Delete
 * methods differ in the table name they hand to deleteTable, so the key, the twin choice and the
 * failure message are handled in one place. MakeHokenOnly can run such a delete first and then
 * writes a payer row, with a rate worked out from the recipient, the insured number and, for the
 * twin, earlier rows. TStoredClaim keeps the answer of one union query, from which a re-make can
 * tell which deletes to skip.
 */
#include "modules/claims/engine/ClaimTableDeletes.h"

#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace claimtables {

namespace {

bool deleteTable(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, const QString& table,
                 bool shortStay)
{
    return claims::deleteStatementRows(query, hoken, claim, table, shortStay, QStringLiteral("M3014"), QString(), table);
}

// The benefit rate of the newest twin payer row of the office, form and recipient in a service
// month before the claim's; false when there is none.
bool newestTwinRate(db::Query& query, const TClaimKey& claim, int& rate)
{
    query.close();
    // Claim month sorts before service month, so a month claimed late counts as newest: service
    // month 202403 claimed in 202406 is taken before 202404 claimed in 202405. Only the first row
    // is read.
    query.setSql(QStringLiteral("select 保険給付率 from RECEIPT.短＿基本情報 where 事業所ＣＤ = :JigyosyoCD"
                                " and 様式ＣＤ = :YosikiCD and ＩＤ番号 = :RiyosyaID and サービス提供年月 < :TeikyoYM"
                                " order by 請求年月 desc, サービス提供年月 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(claim.JigyosyoCD);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
    query.parameter(QStringLiteral("RiyosyaID")).setText(claims::riyosyaKey(claim.RiyosyaID));
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(claim.TeikyoYM);
    query.open();
    const bool found = !query.eof();
    // Without a row the caller's rate stays as it was, which MakeHokenOnly relies on when it
    // ignores the result.
    if (found)
        rate = static_cast<int>(query.field(QStringLiteral("保険給付率")).asInteger());
    query.close();
    return found;
}

} // namespace

bool TRiyosyaJk::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("利用状況"), shortStay);
}

bool TKihonInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("基本情報"), shortStay);
}

bool TKihonInfo::MakeHokenOnly(db::Query& query, bool deleteFirst, const THokenInfo& hoken, const TClaimKey& claim,
                               const TRiyosyaInfo& riyosya, bool shortStay) const
{
    if (deleteFirst && !Delete(query, hoken, claim, shortStay))
        return false;

    THknRepKohiBetu payer;
    payer.Order = 1;
    payer.KohiFutansyaNo = QStringLiteral("0");
    payer.KohiName = QStringLiteral("(公費適用なし)");

    int rate = riyosya.GetDayValue(riyosya.KijyunDate);
    // The old-measure rate can only raise the rate: 90 replaces a day value of 80, while 70 leaves
    // it at 80.
    if (claim.YosikiCD == 7 && riyosya.Kyusoti == QLatin1String("1") && riyosya.KyusotiKyufuRitu > rate)
        rate = riyosya.KyusotiKyufuRitu;
    // Tested after the old-measure rate, so that an H number gets 0 whatever the steps above gave.
    const bool withoutBenefit = hoken.HiHokensyaNo.startsWith(u'H');
    if (withoutBenefit)
        rate = 0;
    // The stored twin rate comes last and overrides everything before it: an H number starts at
    // 100 here, but an earlier twin row with 80 makes it 80.
    if (shortStay) {
        if (withoutBenefit)
            rate = 100;
        newestTwinRate(query, claim, rate);
    }
    payer.HokenRitu = rate;
    payer.HokenRituText = QString::number(rate);
    return fInsKihonInfo(query, hoken, claim, 1, payer, shortStay);
}

bool TMeisaiInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("明細情報"), shortStay);
}

bool TKinkyuInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("緊急時施設療養情報"), shortStay);
}

bool TTokuteiInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("特定診療費情報"), shortStay);
}

bool TTokuteiInfo::DeleteMeisai(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim) const
{
    // The fixed false keeps to the main table, even for a short-stay statement.
    return deleteTable(query, hoken, claim, QStringLiteral("特定診療費明細情報"), false);
}

bool TSyokujiInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("食事費用情報"), false);
}

bool TTekiyoInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("摘要情報"), shortStay);
}

bool TSyukeiInfo::Delete(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay) const
{
    return deleteTable(query, hoken, claim, QStringLiteral("集計情報"), shortStay);
}

const QStringList& TStoredClaim::StatementTables()
{
    // These names go into Read's SQL as literals, come back in the row's first column and are
    // matched by Holds, so callers must spell them the same. A new table without a twin also
    // belongs in Read's withoutTwin, or a short-stay read would query a 短＿ table for it.
    static const QStringList tables{
        QStringLiteral("利用状況"),         QStringLiteral("利用者情報"),           QStringLiteral("基本情報"),
        QStringLiteral("明細情報"),         QStringLiteral("緊急時施設療養情報"),   QStringLiteral("特定診療費情報"),
        QStringLiteral("特定診療費明細情報"), QStringLiteral("食事費用情報"),       QStringLiteral("摘要情報"),
        QStringLiteral("集計情報"),         QStringLiteral("特定入所介護SVC費等"), QStringLiteral("社福利用者負担軽減"),
        QStringLiteral("利用者エラーログ")};
    return tables;
}

bool TStoredClaim::Read(db::Query& query, const THokenInfo& hoken, const TClaimKey& claim, bool shortStay,
                        bool statementTables)
{
    // The tables without a short-stay twin: the twin's statements keep theirs in the main table.
    static const QSet<QString> withoutTwin{QStringLiteral("特定診療費明細情報"), QStringLiteral("食事費用情報"),
                                           QStringLiteral("特定入所介護SVC費等"), QStringLiteral("社福利用者負担軽減")};
    const QString key = claims::statementKeyCondition();
    // The header first: its confirmation date types the union's third column on every engine.
    QString sql = QStringLiteral("select '' as 表, 1 as 件数, 確定日付 from ")
                  + claims::receiptTable(QStringLiteral("利用者請求情報"), shortStay) + key;
    // Each count(*) select returns a row even when it counts nothing, while the header select
    // returns none when the header is missing. With shortStay, 明細情報 is counted in RECEIPT.短＿明細情報
    // but 食事費用情報 in RECEIPT.食事費用情報.
    if (statementTables) {
        for (const QString& table : StatementTables())
            sql += QStringLiteral(" union all select '") + table + QStringLiteral("', count(*), null from ")
                   + claims::receiptTable(table, shortStay && !withoutTwin.contains(table)) + key;
    }
    // Cleared first so that a reused object keeps nothing from an earlier statement; while m_asked
    // is false, Holds answers true for every table.
    m_headerExists = false;
    m_confirmed = false;
    m_asked = false;
    m_holding.clear();
    try {
        query.close();
        query.setSql(sql);
        // One binding serves every select of the union, as all repeat the same key condition.
        claims::bindStatementKeys(query, hoken, claim);
        query.open();
        for (; !query.eof(); query.next()) {
            const QString table = query.field(0).asText();
            if (table.isEmpty()) {
                // The first header row decides, as the header's own read takes it.
                if (!m_headerExists) {
                    const db::Field date = query.field(2);
                    m_confirmed = !date.isNull() && date.asDateTime() > 0;
                }
                m_headerExists = true;
            } else if (query.field(1).asInteger() > 0) {
                m_holding.insert(table);
            }
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        // The failure may come midway through the rows, so partial answers are dropped; m_asked is
        // still false, and Holds then rules out no delete.
        m_holding.clear();
        m_headerExists = m_confirmed = false;
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("利用者請求情報"));
        return false;
    }
    m_asked = statementTables;
    return true;
}

} // namespace claimtables
