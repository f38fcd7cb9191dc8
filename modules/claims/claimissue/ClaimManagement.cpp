/*
 * Reads, writes and words the state row that RECEIPT.請求管理 holds for an office and claim month.
 * SetSeikyuKanri makes sure the row exists and then updates it within one transaction;
 * readClaimState returns the same row as a TClaimState, whose StateText goes through
 * claimStateText. The state is an int when set but text in the table, so the codes compared here
 * must match the kState constants.
 */
#include "modules/claims/claimissue/ClaimManagement.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <cmath>

namespace claimissue {

namespace {

// 2000.0 as a date value: 1999-10-04. Values below stand for "no date".
constexpr rtl::TDateTime kFirstRealDate = 2000.0;

} // namespace

QString claimStateText(const QString& jyokyo)
{
    // Trimmed so that a code stored with padding still matches: "2 " reads as "2". Blank and
    // unknown codes fall through to an empty text.
    const QString code = jyokyo.trimmed();
    if (code == QLatin1String("2"))
        return QStringLiteral("エラー");
    if (code == QLatin1String("3"))
        return QStringLiteral("データ作成済み");
    if (code == QLatin1String("4"))
        return QStringLiteral("出力データ作成済み");
    return QString();
}

QString TClaimState::StateText() const
{
    return claimStateText(Jyokyo);
}

std::optional<TClaimState> readClaimState(db::Query& query, int jigyosyoCD, int seikyuYM)
{
    query.close();
    query.setSql(QStringLiteral("select 請求状況, 発行日 from RECEIPT.請求管理 where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuYM"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
    query.open();
    std::optional<TClaimState> state;
    // No row gives nothing, which callers can tell apart from a row whose state is still blank.
    if (!query.eof()) {
        state = TClaimState{};
        state->Jyokyo = query.field(0).asText();
        if (!query.field(1).isNull())
            state->IssueDate = rtl::formatDateTime(QStringLiteral("yyyy/mm/dd"), query.field(1).asDateTime());
    }
    query.close();
    return state;
}

void SetSeikyuKanri(db::Database& database, int jigyosyoCD, int seikyuYM, rtl::TDateTime issueDate, int state)
{
    db::Query query(database);
    // Begun before the row is looked for, so a new row and its state are committed together or not
    // at all.
    database.startTransaction();
    try {
        query.setSql(QStringLiteral("select 1 from RECEIPT.請求管理 where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuYM"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
        query.open();
        const bool exists = !query.eof();
        query.close();
        if (!exists) {
            query.setSql(QStringLiteral("insert into RECEIPT.請求管理 (事業所ＣＤ, 請求年月, 開始年月日) values (:JigyosyoCD, :SeikyuYM, :First)"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
            // The month is split by division: 202404 gives 2024 and 4, so the first day is
            // 2024-04-01. The state is left to the update below, which runs for new and existing
            // rows alike.
            query.parameter(QStringLiteral("First")).setDateTime(rtl::encodeDate(seikyuYM / 100, seikyuYM % 100, 1));
            query.execute();
        }
        const bool newDate = issueDate >= kFirstRealDate;
        query.setSql(newDate ? QStringLiteral("update RECEIPT.請求管理 set 発行日 = :Issue, 請求状況 = :Jyokyo"
                                              " where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuYM")
                             : QStringLiteral("update RECEIPT.請求管理 set 請求状況 = :Jyokyo"
                                              " where 事業所ＣＤ = :JigyosyoCD and 請求年月 = :SeikyuYM"));
        // :Issue occurs only in the first statement, so it is bound only then. floor drops the
        // time of day: 45000.75 is stored as 45000.
        if (newDate)
            query.parameter(QStringLiteral("Issue")).setDateTime(std::floor(issueDate));
        query.parameter(QStringLiteral("Jyokyo")).setText(QString::number(state));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
        query.execute();
        database.commit();
    } catch (...) {
        // The row goes back to what it was, then the error is passed on; runOffice turns an engine
        // error into its message.
        database.rollback();
        throw;
    }
}

} // namespace claimissue
