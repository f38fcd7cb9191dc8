/*
 * Stores, reloads, checks and deletes one care-plan fee claim held as a header row and detail rows
 * in two RECEIPT tables. Both tables are addressed by the same six key columns: four come from the
 * caller, while the insured number and the municipality come from the object's own insurance
 * record. Saving runs the optional delete, then the check that sets the status, then the header
 * and at last the details, and the first step that fails ends it with false. Loading and deleting
 * go through header and details in the same order.
 */
#include "modules/claims/engine/KyotakuKikkInfo.h"

#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/StoredColumns.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <functional>

using namespace claims::stored;

namespace {

const QString kHeaderTable = QStringLiteral("居宅SVC計画費情報");
const QString kDetailTable = QStringLiteral("居宅SVC計画費情報明細");

// The leading blank lets the text follow a table name directly. Its parameter names must match
// those set in Keys::bind, since one condition serves the reads and the deletes of both tables.
QString keyCondition()
{
    return QStringLiteral(" where 請求年月 = :SkNengetsu and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"
                          " and ＩＤ番号 = :RiyosyaID and 被保険者番号 = :HHknsBng and 市町村ＣＤ = :SichosonCD");
}

// The insurance record is held by reference, so the keys may be used only while it exists.
// riyosyaKey takes the recipient ID already converted by fChrKeyGet, the form that is also written
// to the rows.
struct Keys {
    int skNengetsu;
    int teikyoYM;
    int jigyosyoCD;
    QString riyosyaKey;
    const THokenInfo& hoken;

    void bind(db::Query& query) const
    {
        query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("RiyosyaID")).setText(riyosyaKey);
        query.parameter(QStringLiteral("HHknsBng")).setText(hoken.HiHokensyaNo);
        query.parameter(QStringLiteral("SichosonCD")).setInteger(hoken.SichosonCD);
    }
};

// Runs the statement work of one table; a database failure is shown with the message code
// and the table, and answered with false.
bool tableWork(const QString& messageCode, const QString& table, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(messageCode, QString(), error, table);
        return false;
    }
}

// A number made of the digit 0 only; "-1" and an empty number are no such number.
bool isAllZeros(const QString& number)
{
    // Without the first test an empty number would pass as all zeros, because its count of zeros
    // and its size are both 0.
    return !number.isEmpty() && number.count(QLatin1Char('0')) == number.size();
}

} // namespace

bool TKyotakuKikkInfo::fLoadKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD,
                                        const QString& riyosyaID)
{
    // Only the detail lines are emptied beforehand. When no header row is found, the header fields
    // keep their earlier values, so they may be used only after a true result.
    Meisai.clear();
    const Keys keys{skNengetsu, teikyoYM, jigyosyoCD, zxcommon::fChrKeyGet(riyosyaID, 15), m_hokenInfo};
    bool found = false;
    const bool headerRead = tableWork(QStringLiteral("M3008"), kHeaderTable, [&] {
        query.close();
        query.setSql(QStringLiteral("select * from RECEIPT.") + kHeaderTable + keyCondition());
        keys.bind(query);
        query.open();
        found = !query.eof();
        if (found) {
            KohiFutansyaNo = text(query, u"公費負担者番号");
            KohiJukyusyaNo = text(query, u"公費受給者番号");
            TodokedeDate = dateOrZero(query, u"届出年月日");
            ServiceCode = text(query, u"サービスコード");
            Tensu = static_cast<int>(integer(query, u"点数"));
            Kingaku = static_cast<int>(integer(query, u"請求金額"));
            CareManagerNo = text(query, u"担当支援専門員番号");
            Tekiyo = text(query, u"摘要");
            StaffCD = static_cast<int>(integer(query, u"担当職員ＣＤ"));
        }
        query.close();
    });
    if (!headerRead)
        return false;
    const bool detailRead = tableWork(QStringLiteral("M3008"), kDetailTable, [&] {
        query.close();
        // The lines are sorted by the position written on saving and not by SEQNO, so they come
        // back in the order in which they were stored.
        query.setSql(QStringLiteral("select * from RECEIPT.") + kDetailTable + keyCondition()
                     + QStringLiteral(" order by 順位"));
        keys.bind(query);
        query.open();
        for (; !query.eof(); query.next()) {
            auto line = std::make_unique<TKyotakuMeisai>();
            line->SeqNo = static_cast<int>(integer(query, u"SEQNO"));
            line->ServiceSyurui = text(query, u"サービス種類コード");
            line->ServiceKomoku = text(query, u"サービス項目コード");
            line->Tanisu = text(query, u"単位数");
            line->Kaisu = text(query, u"日数回数");
            line->ServiceTanisu = text(query, u"サービス単位数");
            line->Tekiyo = text(query, u"摘要");
            line->ServiceName = text(query, u"サービス名称");
            line->HokensyaNo = text(query, u"保険者番号");
            Meisai.push_back(std::move(line));
        }
        query.close();
    });
    // False stands for a missing header as well as for a failed read. The details are read even
    // without a header, so Meisai may be filled although the answer is false.
    return detailRead && found;
}

bool TKyotakuKikkInfo::fChkKyotakuKikk(db::Query& query, TRiyosyaErrLog& errLog, const TClaimKey& claim,
                                       bool shortStay, int& status, bool logFindings)
{
    struct Rule {
        bool fails;
        int code;
        const char16_t* item;
    };
    // The tests are worked out here from the current fields and do not exclude one another: a
    // claim calculated with 0 units also has an amount of 0 and so gets two findings. The order of
    // the rows is the order in which findings are logged.
    const Rule rules[] = {
        {isAllZeros(KohiFutansyaNo), 8001, u"公費負担者番号"},
        {isAllZeros(KohiJukyusyaNo), 8001, u"公費受給者番号"},
        {TodokedeDate <= 0, 5001, u"届出年月日"},
        {ServiceCode.isEmpty(), 5001, u"サービスコード"},
        {Tensu < 1, 5001, u"点数"},
        {Kingaku < 1, 5001, u"請求金額"},
    };
    status = 1;
    for (const Rule& rule : rules) {
        if (!rule.fails)
            continue;
        // The claim's old findings go with the first new one; the later ones join it.
        const bool first = status == 1;
        // Status 1 means no finding and 2 at least one. The value of first has to be taken before
        // this assignment, or no finding would ever count as the first.
        status = 2;
        // Without logFindings the status is still worked out, but the log is left alone. A claim
        // without findings does not touch the log either, so this method then removes no old
        // entries.
        if (logFindings && !errLog.fAddErrLog(query, first, claim, rule.code, QString::fromUtf16(rule.item), shortStay))
            return false;
    }
    return true;
}

bool TKyotakuKikkInfo::fDelKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD,
                                       const QString& riyosyaID)
{
    const Keys keys{skNengetsu, teikyoYM, jigyosyoCD, zxcommon::fChrKeyGet(riyosyaID, 15), m_hokenInfo};
    // The header goes first, and a failure there leaves the details undeleted. The number of
    // deleted rows is not looked at, so a claim that was not stored also answers true.
    for (const QString& table : {kHeaderTable, kDetailTable}) {
        const bool deleted = tableWork(QStringLiteral("M3014"), table, [&] {
            query.close();
            query.setSql(QStringLiteral("delete from RECEIPT.") + table + keyCondition());
            keys.bind(query);
            query.execute();
        });
        if (!deleted)
            return false;
    }
    return true;
}

bool TKyotakuKikkInfo::fSaveKyotakuKikk(db::Query& query, bool deleteFirst, const TClaimKey& claim,
                                        TRiyosyaErrLog& errLog, int& status, std::optional<int> staffCD,
                                        const QString& tekiyo,
                                        const QString& careManagerNo, bool logFindings)
{
    // The code below only inserts. A caller that passes false for deleteFirst must make sure that
    // no rows with this key exist.
    if (deleteFirst && !fDelKyotakuKikk(query, claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, claim.RiyosyaID))
        return false;
    // Findings do not prevent saving: the check answers false only when writing to the log fails,
    // and a claim with status 2 is stored like any other.
    if (!fChkKyotakuKikk(query, errLog, claim, false, status, logFindings))
        return false;
    const Keys keys{claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, zxcommon::fChrKeyGet(claim.RiyosyaID, 15),
                    m_hokenInfo};
    // Each call builds a new row with the six key columns, so header and details carry exactly the
    // values that keyCondition searches for.
    const auto keyed = [&] {
        claims::ClaimRow row;
        row.integer(QStringLiteral("請求年月"), keys.skNengetsu)
            .integer(QStringLiteral("サービス提供年月"), keys.teikyoYM)
            .integer(QStringLiteral("事業所ＣＤ"), keys.jigyosyoCD)
            .text(QStringLiteral("ＩＤ番号"), keys.riyosyaKey)
            .text(QStringLiteral("被保険者番号"), m_hokenInfo.HiHokensyaNo)
            .integer(QStringLiteral("市町村ＣＤ"), m_hokenInfo.SichosonCD);
        return row;
    };
    // A missing notification date is replaced in the stored row only: form 72 gets 1 April 2006,
    // any other form 1 April 2000. The field itself stays as it is, and the check has already run,
    // so the missing date is still reported.
    const bool headerSaved = tableWork(QStringLiteral("M3008"), kHeaderTable, [&] {
        // The form code goes with the row: the office invoice counts the care-plan claims by it.
        const rtl::TDateTime todokede = TodokedeDate > 0 ? TodokedeDate
                                        : claim.YosikiCD == 72 ? rtl::encodeDate(2006, 4, 1)
                                                               : rtl::encodeDate(2000, 4, 1);
        // Care manager number, remark and staff code are taken from the arguments and not from the
        // fields of the same meaning that loading fills. To keep them when a loaded claim is saved
        // again, they must be passed in.
        keyed()
            .integer(QStringLiteral("様式ＣＤ"), claim.YosikiCD)
            .text(QStringLiteral("公費負担者番号"), KohiFutansyaNo)
            .text(QStringLiteral("公費受給者番号"), KohiJukyusyaNo)
            .set(QStringLiteral("届出年月日"), db::Value::dateTime(todokede))
            .text(QStringLiteral("サービスコード"), ServiceCode)
            .integer(QStringLiteral("点数"), Tensu)
            .integer(QStringLiteral("請求金額"), Kingaku)
            .text(QStringLiteral("担当支援専門員番号"), careManagerNo)
            .text(QStringLiteral("摘要"), tekiyo)
            .set(QStringLiteral("担当職員ＣＤ"), staffCD ? db::Value::integer(*staffCD) : db::Value())
            .insertInto(query, QStringLiteral("RECEIPT.") + kHeaderTable);
    });
    if (!headerSaved)
        return false;
    // The rows are collected first and inserted with one call. The position counts 1, 2, 3 without
    // gaps even where SeqNo runs 1, 3, and it is what loading sorts by.
    return tableWork(QStringLiteral("M3008"), kDetailTable, [&] {
        std::vector<claims::ClaimRow> rows;
        int position = 0;
        for (const auto& line : Meisai) {
            rows.push_back(keyed()
                               .integer(QStringLiteral("SEQNO"), line->SeqNo)
                               .text(QStringLiteral("サービス種類コード"), line->ServiceSyurui)
                               .text(QStringLiteral("サービス項目コード"), line->ServiceKomoku)
                               .text(QStringLiteral("単位数"), line->Tanisu)
                               .text(QStringLiteral("日数回数"), line->Kaisu)
                               .text(QStringLiteral("サービス単位数"), line->ServiceTanisu)
                               .text(QStringLiteral("摘要"), line->Tekiyo)
                               .text(QStringLiteral("サービス名称"), line->ServiceName)
                               .integer(QStringLiteral("順位"), ++position)
                               .text(QStringLiteral("保険者番号"), line->HokensyaNo));
        }
        claims::insertRows(query, QStringLiteral("RECEIPT.") + kDetailTable, rows);
    });
}
