/*
 * Runs one claim through the record writer of its form in check mode and stores what that writer
 * reports. fSeikyuDataCheck looks up the office row, prepares the error log, fills m_context and
 * m_errLog and passes itself to the writer, whose errors come back through fCsvErrLog during that
 * call. With m_outcomes set, the findings are collected in memory and handed over at the end;
 * otherwise each is logged at once and the header flag is updated last. m_errLog is set only while
 * a check runs, so an error reported outside one is refused.
 */
#include "modules/claims/engine/ClaimDataCheck.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <utility>

// Two switches decide: the first serves ordinary and short-stay claims alike, the second ordinary
// claims only. Form 11 gives Rec8221 with slip kind 2 for an ordinary claim and nothing for a
// short-stay one.
std::optional<TCheckWriter> checkWriterFor(int yosikiCD, int teikyoYM, bool shortStay)
{
    using K = TCsvRecWriterKind;
    // Forms the short-stay twins hold as well.
    switch (yosikiCD) {
    case 2: case 32: case 65: case 66: case 67:
        return TCheckWriter{K::Rec7141};
    case 3: case 42:
        return TCheckWriter{K::Rec7151};
    case 43: case 44:
        return TCheckWriter{K::Rec7157};
    case 4: case 52:
        return TCheckWriter{K::Rec7161};
    default:
        break;
    }
    if (shortStay)
        return std::nullopt;
    switch (yosikiCD) {
    case 1: case 22: case 23:
        return TCheckWriter{K::Rec7131};
    case 5: case 62: case 63: case 64:
        return TCheckWriter{K::Rec7171};
    case 6: case 72: case 73:
        // The form codes are the same on both sides of the format change, so the service month
        // picks the writer.
        return TCheckWriter{fChkSinTeikyo200904(teikyoYM) ? K::Rec8121 : K::Rec8121Old};
    case 7:
        return TCheckWriter{K::Rec7181};
    case 8:
        return TCheckWriter{K::Rec7191};
    case 92:
        return TCheckWriter{K::Rec7196};
    case 9:
        return TCheckWriter{K::Rec71A1};
    case 10: case 11: case 12:
        // Forms 10, 11 and 12 become slip kinds 1, 2 and 3.
        return TCheckWriter{K::Rec8221, yosikiCD - 9};
    default:
        return std::nullopt;
    }
}

bool fGetJigyosyoNoTanka(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, QString& jigyosyoNo,
                         int& tanka, bool shortStay, const TClaimRunContext* run)
{
    if (run != nullptr) {
        // The key includes the short-stay flag, so a row written to one twin never answers for the
        // other.
        if (const TOfficeRowWritten* written = run->OfficeRows.Find({skNengetsu, teikyoYM, jigyosyoCD, shortStay})) {
            jigyosyoNo = written->No;
            tanka = written->Tanka.isNull() ? 0 : static_cast<int>(written->Tanka.integerValue());
            return true;
        }
    }
    try {
        query.close();
        query.setSql(QStringLiteral("select 事業所番号, 点数単価 from ")
                     + claims::receiptTable(QStringLiteral("事業所情報"), shortStay)
                     + QStringLiteral(" where 請求年月 = :SkNengetsu and サービス提供年月 = :TeikyoYM"
                                      " and 事業所ＣＤ = :JigyosyoCD"));
        query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        // Without a row both outputs keep the values they came with, so the caller has to go by
        // the return value.
        const bool found = !query.eof();
        if (found) {
            jigyosyoNo = query.field(QStringLiteral("事業所番号")).asText();
            tanka = static_cast<int>(query.field(QStringLiteral("点数単価")).asInteger());
        }
        query.close();
        return found;
    } catch (const db::EngineError& error) {
        // A failure and a missing row both return false; the message is the only difference.
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("事業所情報"));
        return false;
    }
}

TSeikyuDataCheck::TSeikyuDataCheck(const THokenInfo& hokenInfo, TCsvRecordWriters& writers)
    : m_hokenInfo(hokenInfo), m_writers(writers)
{
}

bool TSeikyuDataCheck::fSeikyuDataCheck(db::Query& query1, db::Query& query2, db::Query& query3,
                                        db::Query& logQuery, const TClaimKey& claim, const QString& hiHokensyaNo,
                                        int sichosonCD, bool shortStay)
{
    // The request is used up here, before any early return, so a check that stops below cannot
    // pass it on to a later claim.
    const bool stampWithFlag = std::exchange(m_stampWithFlag, false) && m_outcomes == nullptr;
    QString jigyosyoNo;
    int tanka = 0;
    // This comes before the deletion, so that a claim without an office row keeps its old log and
    // flag.
    if (!fGetJigyosyoNoTanka(query1, claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, jigyosyoNo, tanka, shortStay, m_run))
        return false;

    TClaimKey keyed = claim;
    keyed.RiyosyaID = zxcommon::fChrKeyGet(claim.RiyosyaID, 15);
    // Held locally until the old rows are gone: if the deletion fails, m_errLog stays unset and no
    // error can be logged.
    auto errLog = std::make_unique<TRiyosyaErrLog>(m_hokenInfo);
    // A deferred check deletes the claim's old rows with its outcome (TCheckOutcomes::Write).
    const bool emptyLog = m_emptyLog && m_emptyLog->ShortStay == shortStay
                          && m_emptyLog->HiHokensyaNo == m_hokenInfo.HiHokensyaNo
                          && m_emptyLog->SichosonCD == m_hokenInfo.SichosonCD
                          && m_emptyLog->Claim.SkNengetsu == claim.SkNengetsu && m_emptyLog->Claim.TeikyoYM == claim.TeikyoYM
                          && m_emptyLog->Claim.JigyosyoCD == claim.JigyosyoCD && m_emptyLog->Claim.YosikiCD == claim.YosikiCD
                          && zxcommon::fChrKeyGet(m_emptyLog->Claim.RiyosyaID, 15) == keyed.RiyosyaID;
    // The deletion has to precede the writer; run afterwards, it would remove the new findings
    // too.
    if (m_outcomes == nullptr && !emptyLog && !errLog->fDelErrLog(query1, keyed, shortStay))
        return false;

    m_context = Context{&logQuery, keyed, hiHokensyaNo, sichosonCD, shortStay};
    m_errLog = std::move(errLog);
    // The object is reused from claim to claim, so a count left over here would give the next
    // claim flag 2 without an error of its own.
    m_logged = 0;
    m_logFailed = false;
    m_findings.clear();

    bool result = true;
    if (const std::optional<TCheckWriter> writer = checkWriterFor(claim.YosikiCD, claim.TeikyoYM, shortStay)) {
        // The values are matched by position to the members of TCsvRecWriterArgs. Several
        // neighbours are plain ints, so a changed member order would still compile and swap them.
        // The literal 1 is the check level.
        const TCsvRecWriterArgs args{query1,
                                     query2,
                                     query3,
                                     claim.YosikiCD,
                                     claim.SkNengetsu,
                                     claim.TeikyoYM,
                                     claim.JigyosyoCD,
                                     jigyosyoNo,
                                     keyed.RiyosyaID,
                                     m_hokenInfo.HiHokensyaNo,
                                     m_hokenInfo.SichosonCD,
                                     1,
                                     writer->SlipKind,
                                     shortStay};
        try {
            result = m_writers.write(writer->Kind, args, *this);
        } catch (...) {
            // Ends the check before the exception leaves, so that a late report is not booked to
            // the abandoned claim. The flag is not updated on this path.
            m_errLog.reset();
            throw;
        }
    }

    // The claim's log was emptied above, so it holds exactly the rows logged since. A failed
    // update of the error flag fails the check: the caller must not commit a claim whose flag
    // says something else than its log.
    bool flagged = true;
    if (m_outcomes != nullptr) {
        // The log and the flag take the insurance selection's insured number and municipality.
        m_outcomes->Keep(TCheckedClaim{keyed.SkNengetsu, keyed.TeikyoYM, keyed.JigyosyoCD, keyed.RiyosyaID,
                                       keyed.YosikiCD, m_hokenInfo.HiHokensyaNo, m_hokenInfo.SichosonCD, shortStay},
                         std::move(m_findings));
        // A vector that was moved from has unspecified content; this makes it empty for certain.
        m_findings.clear();
    } else {
        // Only stored rows count: three give 2, none gives 1. If the sole error could not be
        // stored the flag is 1, and m_logFailed then turns the result to false.
        flagged = TRiyosyaSkInfo(m_hokenInfo).fUpdRiyosyaErrUm(query1, keyed, m_logged > 0 ? 2 : 1, shortStay,
                                                               stampWithFlag);
    }
    m_errLog.reset();
    // An error the writer found but the log could not keep fails the check as well: the flag
    // would call the claim clean.
    return flagged && result && !m_logFailed;
}

bool TSeikyuDataCheck::fCsvErrLog(const QString& text, const QString& errorCode, int checkLevel)
{
    // Tested first, so a writer that builds records gets true even when no check is running.
    if (checkLevel < 1)
        return true;
    if (!m_errLog || !m_context.LogQuery)
        return false;
    // The conversion is decimal despite the leading zero; a text that is no number becomes code 0.
    const int code = errorCode.trimmed().toInt();
    if (m_outcomes != nullptr) {
        // The branch number is drawn at report time, which is why a deferred check needs m_errLog
        // although it writes no row through it.
        m_findings.push_back(TCheckFinding{code, m_errLog->NextBranch(code), text});
        ++m_logged;
        return true;
    }
    const bool logged = m_errLog->fAddErrLog(*m_context.LogQuery, false, m_context.Claim, code, text,
                                             m_context.ShortStay);
    // A failure is remembered in m_logFailed, so the check fails even if the writer ignores this
    // return value.
    if (logged)
        ++m_logged;
    else
        m_logFailed = true;
    return logged;
}
