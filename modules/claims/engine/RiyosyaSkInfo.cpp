/*
 * Runs the statements that create, change, delete and read a claim's header row, on the main table
 * or its short-stay twin. Deletes and updates pick the row through keyCondition and bindKeys,
 * which have to be given the same parameter names; the two readers share openHeader instead.
 * Saving is the longest path: for a short stay it first reads the proxy-receipt kind, then deletes
 * the old row if asked, then inserts. Nothing here commits or rolls back, so after a false the
 * caller decides what becomes of the work already done in its transaction.
 */
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

// Failure messages built from this constant show the main table's name even when the statement ran
// on the short-stay twin.
const QString kTableName = QStringLiteral("利用者請求情報");

QString headerTable(bool shortStay)
{
    return claims::receiptTable(kTableName, shortStay);
}

// The claim's seven keys; the insured number and the municipality under the given names.
QString keyCondition(const QString& insuredParameter, const QString& municipalityParameter)
{
    // The colon stays in the text and only the name is filled in, so "HHknsyaBng" becomes
    // ":HHknsyaBng" while bindKeys takes the same name without the colon. All seven conditions are
    // needed: with one left out, a delete or update could reach headers of another form, month or
    // insurance of the same recipient.
    return QStringLiteral(" where 請求年月 = :SkNenget and サービス提供年月 = :TeikyoHi and 事業所ＣＤ = :JgyosyoCd"
                          " and ＩＤ番号 = :ID and 様式ＣＤ = :YosikiCD and 被保険者番号 = :%1 and 市町村ＣＤ = :%2")
        .arg(insuredParameter, municipalityParameter);
}

// Called after setSql, with the names that went into keyCondition. The insured number and
// municipality are arguments because the status update gets them from its caller, not from the
// insurance selection.
void bindKeys(db::Query& query, const TClaimKey& claim, const QString& insuredParameter, const QString& insuredNo,
              const QString& municipalityParameter, int sichosonCD)
{
    query.parameter(QStringLiteral("SkNenget")).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoHi")).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JgyosyoCd")).setInteger(claim.JigyosyoCD);
    // The insert stores the ID in this same 15-character form, so the comparison has to use it
    // too.
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(claim.RiyosyaID, 15));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
    query.parameter(insuredParameter).setText(insuredNo);
    query.parameter(municipalityParameter).setInteger(sichosonCD);
}

} // namespace

// The number of rows removed is not looked at, so a claim that has no header yet also gives true.
// That lets a first save run with deleteFirst set.
bool TRiyosyaSkInfo::fDelRiyosyaSeikyuInfo(db::Query& query, const TClaimKey& claim, bool shortStay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("delete from ") + headerTable(shortStay)
                     + keyCondition(QStringLiteral("HHknsyaBng"), QStringLiteral("SichosonCd")));
        bindKeys(query, claim, QStringLiteral("HHknsyaBng"), m_hokenInfo.HiHokensyaNo, QStringLiteral("SichosonCd"),
                 m_hokenInfo.SichosonCD);
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3014"), QString(), error, kTableName);
        return false;
    }
}

bool TRiyosyaSkInfo::fSaveRiyosyaSeikyuInfo(db::Query& query, bool deleteFirst, const TClaimKey& claim,
                                            int claimKind, int errorFlag, bool shortStay, bool stampedDay)
{
    QString dairiKbn = QStringLiteral("2");
    if (shortStay) {
        // The proxy-receipt kind carries over from the recipient's latest twin claim of the
        // office and form, whatever its insurance.
        try {
            query.close();
            // The claim month sorts before the service month. For service month 202404, a row
            // claimed in 202405 for 202403 therefore wins over one claimed in 202404 for 202404.
            // The insured number and municipality are left out of the condition, so the kind
            // survives a change of insurance.
            query.setSql(QStringLiteral("select 代理受領区分 from ") + headerTable(true)
                         + QStringLiteral(" where 事業所ＣＤ = :JgyosyoCd and 様式ＣＤ = :YosikiCD and ＩＤ番号 = :ID"
                                          " and サービス提供年月 <= :TeikyoHi"
                                          " order by 請求年月 desc, サービス提供年月 desc"));
            query.parameter(QStringLiteral("JgyosyoCd")).setInteger(claim.JigyosyoCD);
            query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
            query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(claim.RiyosyaID, 15));
            query.parameter(QStringLiteral("TeikyoHi")).setInteger(claim.TeikyoYM);
            query.open();
            // Only the first row counts; with no row the "2" set above stays.
            if (!query.eof())
                dairiKbn = query.field(QStringLiteral("代理受領区分")).asText();
            query.close();
        } catch (const db::EngineError& error) {
            // Leaving here happens before the delete, so a failed read leaves the existing header
            // in place.
            claims::showClaimDatabaseError(QStringLiteral("M3006"), claims::claimCalcCaption(), error,
                                           QStringLiteral("短＿利用者請求情報"));
            return false;
        }
    }
    // This has to come after the read above: when a claim is saved again, the row deleted here may
    // be the very one that supplied the proxy-receipt kind.
    if (deleteFirst && !fDelRiyosyaSeikyuInfo(query, claim, shortStay))
        return false;
    try {
        claims::ClaimRow row;
        // Kind, result, error flag and withdrawal go in as text digits, which is why the reader
        // turns them back with digitOf. 確定日付 is not among the columns, so a header that was
        // confirmed loses its confirmation when it is deleted and saved anew.
        row.integer(QStringLiteral("請求年月"), claim.SkNengetsu)
            .integer(QStringLiteral("サービス提供年月"), claim.TeikyoYM)
            .integer(QStringLiteral("事業所ＣＤ"), claim.JigyosyoCD)
            .integer(QStringLiteral("市町村ＣＤ"), m_hokenInfo.SichosonCD)
            .text(QStringLiteral("ＩＤ番号"), zxcommon::fChrKeyGet(claim.RiyosyaID, 15))
            .text(QStringLiteral("被保険者番号"), m_hokenInfo.HiHokensyaNo)
            .integer(QStringLiteral("様式ＣＤ"), claim.YosikiCD)
            .text(QStringLiteral("請求区分"), QString::number(claimKind))
            .text(QStringLiteral("請求状況"), QStringLiteral("0"))
            .text(QStringLiteral("エラー有無"), QString::number(errorFlag))
            .text(QStringLiteral("取下有無"), QStringLiteral("0"))
            .set(QStringLiteral("更新日付"), db::Value::dateTime(stampedDay ? rtl::today() : rtl::now()));
        // The main table has no such column, so naming it there would make the insert fail.
        if (shortStay)
            row.text(QStringLiteral("代理受領区分"), dairiKbn);
        row.insertInto(query, headerTable(shortStay));
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}

bool TRiyosyaSkInfo::fUpdRiyosyaSeikyuJyokyo(db::Query& query, const TClaimKey& claim, rtl::TDateTime kakuteiDate,
                                             int torisage, bool shortStay, int sichosonCD,
                                             const QString& hiHokensyaNo, int status)
{
    // The three limits differ. A status of 0 is written, but a withdrawal of 0 means "leave as
    // is", so this method cannot put 取下有無 back to 0. A date of 0 also leaves the column alone,
    // while exactly -1 is written. With status -1, withdrawal 0 and date -1, only 確定日付 and 更新日付
    // change.
    const bool setStatus = status >= 0;
    const bool setTorisage = torisage > 0;
    const bool setKakutei = kakuteiDate > 0 || kakuteiDate == -1;
    try {
        query.close();
        QStringList assignments;
        if (setStatus)
            assignments << QStringLiteral("請求状況 = :SkJk");
        if (setTorisage)
            assignments << QStringLiteral("取下有無 = :TorisageUm");
        if (setKakutei)
            assignments << QStringLiteral("確定日付 = :KakuteiHzk");
        // Added unconditionally, so the set list is never empty and the statement stays valid even
        // when the three other values are all left alone.
        assignments << QStringLiteral("更新日付 = :KosinHzk");
        query.setSql(QStringLiteral("update ") + headerTable(shortStay) + QStringLiteral(" set ")
                     + assignments.join(QStringLiteral(", "))
                     + keyCondition(QStringLiteral("HiHokensyaCD"), QStringLiteral("SichosonCD")));
        bindKeys(query, claim, QStringLiteral("HiHokensyaCD"), hiHokensyaNo, QStringLiteral("SichosonCD"), sichosonCD);
        // Each value is bound under the same condition that put its name into the statement; the
        // two sets of tests have to be changed together.
        if (setStatus)
            query.parameter(QStringLiteral("SkJk")).setText(QString::number(status));
        if (setTorisage)
            query.parameter(QStringLiteral("TorisageUm")).setText(QString::number(torisage));
        if (setKakutei)
            query.parameter(QStringLiteral("KakuteiHzk")).setDateTime(kakuteiDate);
        query.parameter(QStringLiteral("KosinHzk")).setDateTime(rtl::today());
        // As with the delete, an update that matches no header still gives true.
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}

// Without stampedDay the update date keeps its old value, so a check alone does not make the
// header look newly saved. The key comes from the insurance selection, unlike in
// fUpdRiyosyaSeikyuJyokyo.
bool TRiyosyaSkInfo::fUpdRiyosyaErrUm(db::Query& query, const TClaimKey& claim, int errorFlag, bool shortStay,
                                      bool stampedDay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("update ") + headerTable(shortStay) + QStringLiteral(" set エラー有無 = :ErrUm")
                     + (stampedDay ? QStringLiteral(", 更新日付 = :KosinHzk") : QString())
                     + keyCondition(QStringLiteral("HHknsBng"), QStringLiteral("SichosonCd")));
        bindKeys(query, claim, QStringLiteral("HHknsBng"), m_hokenInfo.HiHokensyaNo, QStringLiteral("SichosonCd"),
                 m_hokenInfo.SichosonCD);
        query.parameter(QStringLiteral("ErrUm")).setText(QString::number(errorFlag));
        if (stampedDay)
            query.parameter(QStringLiteral("KosinHzk")).setDateTime(rtl::today());
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}

namespace {

// Opens the claim's header row for the two readers.
void openHeader(db::Query& query, const TClaimKey& claim, const THokenInfo& hokenInfo, bool shortStay,
                const QString& columns)
{
    // Leaves the query open, on the row or at its end, so the reader has to close it after taking
    // its fields. It catches nothing: an engine error passes to the reader's own handler. The
    // column list goes into the SQL text as it is, and both readers pass fixed names.
    query.close();
    query.setSql(QStringLiteral("select ") + columns + QStringLiteral(" from ") + headerTable(shortStay)
                 + QStringLiteral(" where 請求年月 = :SeikyuNen and サービス提供年月 = :SvsNen and 事業所ＣＤ = :JigyoshoCd"
                                  " and ＩＤ番号 = :ID and 様式ＣＤ = :YoshikiCd and 市町村ＣＤ = :ScsnCd"
                                  " and 被保険者番号 = :HiHknsyCd"));
    query.parameter(QStringLiteral("SeikyuNen")).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("SvsNen")).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JigyoshoCd")).setInteger(claim.JigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(claim.RiyosyaID, 15));
    query.parameter(QStringLiteral("YoshikiCd")).setInteger(claim.YosikiCD);
    query.parameter(QStringLiteral("ScsnCd")).setInteger(hokenInfo.SichosonCD);
    query.parameter(QStringLiteral("HiHknsyCd")).setText(hokenInfo.HiHokensyaNo);
    query.open();
}

// Reads a flag stored as text: " 2 " gives 2, while a blank or non-numeric text gives 0 instead of
// an error.
int digitOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

bool TRiyosyaSkInfo::fGetRiyosyaSeikyuJyokyo(db::Query& query, const TClaimKey& claim, int& claimKind,
                                             int& status, int& errorFlag, bool shortStay)
{
    try {
        openHeader(query, claim, m_hokenInfo, shortStay, QStringLiteral("請求区分, 請求状況, エラー有無"));
        // A missing header is a successful read here, and the three 1s look just like stored
        // values. A caller that has to know whether the row exists uses fReadRiyosyaKakutei.
        if (query.eof()) {
            claimKind = 1;
            status = 1;
            errorFlag = 1;
        } else {
            claimKind = digitOf(query.field(QStringLiteral("請求区分")).asText());
            status = digitOf(query.field(QStringLiteral("請求状況")).asText());
            errorFlag = digitOf(query.field(QStringLiteral("エラー有無")).asText());
        }
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        return false;
    }
}

bool TRiyosyaSkInfo::fGetRiyosyaKakuteiJyokyo(db::Query& query, const TClaimKey& claim, bool shortStay, int& state)
{
    bool exists = false;
    bool kakutei = false;
    // The read's result is tested before exists, because exists says nothing about the claim after
    // a failure.
    if (!fReadRiyosyaKakutei(query, claim, shortStay, exists, kakutei) || !exists)
        return false;
    state = kakutei ? 2 : 1;
    return true;
}

// When opening the header fails, both flags keep the values the caller passed in, so the result
// has to be tested before they are used.
bool TRiyosyaSkInfo::fReadRiyosyaKakutei(db::Query& query, const TClaimKey& claim, bool shortStay, bool& exists,
                                         bool& kakutei)
{
    try {
        openHeader(query, claim, m_hokenInfo, shortStay, QStringLiteral("確定日付"));
        exists = !query.eof();
        kakutei = false;
        if (exists) {
            const db::Field kakuteiDate = query.field(QStringLiteral("確定日付"));
            // Null, 0 and the reset marker -1 all count as not confirmed, so a header that
            // fUpdRiyosyaSeikyuJyokyo has reset with -1 reads as open again.
            kakutei = !kakuteiDate.isNull() && kakuteiDate.asDateTime() > 0;
        }
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, kTableName);
        return false;
    }
}
