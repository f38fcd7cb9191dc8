#include "modules/claims/engine/KyotakuKikkInfo.h"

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

QString keyCondition()
{
    return QStringLiteral(" where 請求年月 = :SkNengetsu and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD"
                          " and ＩＤ番号 = :RiyosyaID and 被保険者番号 = :HHknsBng and 市町村ＣＤ = :SichosonCD");
}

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
    return !number.isEmpty() && number.count(QLatin1Char('0')) == number.size();
}

} // namespace

bool TKyotakuKikkInfo::fLoadKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD,
                                        const QString& riyosyaID)
{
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
        status = 2;
        if (logFindings && !errLog.fAddErrLog(query, first, claim, rule.code, QString::fromUtf16(rule.item), shortStay))
            return false;
    }
    return true;
}

bool TKyotakuKikkInfo::fDelKyotakuKikk(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD,
                                       const QString& riyosyaID)
{
    const Keys keys{skNengetsu, teikyoYM, jigyosyoCD, zxcommon::fChrKeyGet(riyosyaID, 15), m_hokenInfo};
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
                                        TRiyosyaErrLog& errLog, int& status, int staffCD, const QString& tekiyo,
                                        const QString& careManagerNo, bool logFindings)
{
    if (deleteFirst && !fDelKyotakuKikk(query, claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, claim.RiyosyaID))
        return false;
    if (!fChkKyotakuKikk(query, errLog, claim, false, status, logFindings))
        return false;
    const Keys keys{claim.SkNengetsu, claim.TeikyoYM, claim.JigyosyoCD, zxcommon::fChrKeyGet(claim.RiyosyaID, 15),
                    m_hokenInfo};
    const QString keyColumns =
        QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 被保険者番号, 市町村ＣＤ");
    const QString keyValues = QStringLiteral(":SkNengetsu, :TeikyoYM, :JigyosyoCD, :RiyosyaID, :HHknsBng, :SichosonCD");
    const bool headerSaved = tableWork(QStringLiteral("M3008"), kHeaderTable, [&] {
        query.close();
        // The form code goes with the row: the office invoice counts the care-plan claims by it.
        query.setSql(QStringLiteral("insert into RECEIPT.") + kHeaderTable + QStringLiteral(" (") + keyColumns
                     + QStringLiteral(", 様式ＣＤ, 公費負担者番号, 公費受給者番号, 届出年月日, サービスコード, 点数,"
                                      " 請求金額, 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (")
                     + keyValues
                     + QStringLiteral(", :YosikiCD, :FutansyaNo, :JukyusyaNo, :Todokede, :ServiceCode, :Tensu,"
                                      " :Kingaku, :CareManagerNo, :Tekiyo, :StaffCD)"));
        keys.bind(query);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
        query.parameter(QStringLiteral("FutansyaNo")).setText(KohiFutansyaNo);
        query.parameter(QStringLiteral("JukyusyaNo")).setText(KohiJukyusyaNo);
        const rtl::TDateTime todokede = TodokedeDate > 0 ? TodokedeDate
                                        : claim.YosikiCD == 72 ? rtl::encodeDate(2006, 4, 1)
                                                               : rtl::encodeDate(2000, 4, 1);
        query.parameter(QStringLiteral("Todokede")).setDateTime(todokede);
        query.parameter(QStringLiteral("ServiceCode")).setText(ServiceCode);
        query.parameter(QStringLiteral("Tensu")).setInteger(Tensu);
        query.parameter(QStringLiteral("Kingaku")).setInteger(Kingaku);
        query.parameter(QStringLiteral("CareManagerNo")).setText(careManagerNo);
        query.parameter(QStringLiteral("Tekiyo")).setText(tekiyo);
        query.parameter(QStringLiteral("StaffCD")).setInteger(staffCD);
        query.execute();
    });
    if (!headerSaved)
        return false;
    return tableWork(QStringLiteral("M3008"), kDetailTable, [&] {
        query.close();
        query.setSql(QStringLiteral("insert into RECEIPT.") + kDetailTable + QStringLiteral(" (") + keyColumns
                     + QStringLiteral(", SEQNO, サービス種類コード, サービス項目コード, 単位数, 日数回数, サービス単位数,"
                                      " 摘要, サービス名称, 順位, 保険者番号) values (")
                     + keyValues
                     + QStringLiteral(", :SeqNo, :Syurui, :Komoku, :Tanisu, :Kaisu, :ServiceTanisu, :Tekiyo, :Name,"
                                      " :Jun, :HokensyaNo)"));
        int position = 0;
        for (const auto& line : Meisai) {
            keys.bind(query);
            query.parameter(QStringLiteral("SeqNo")).setInteger(line->SeqNo);
            query.parameter(QStringLiteral("Syurui")).setText(line->ServiceSyurui);
            query.parameter(QStringLiteral("Komoku")).setText(line->ServiceKomoku);
            query.parameter(QStringLiteral("Tanisu")).setText(line->Tanisu);
            query.parameter(QStringLiteral("Kaisu")).setText(line->Kaisu);
            query.parameter(QStringLiteral("ServiceTanisu")).setText(line->ServiceTanisu);
            query.parameter(QStringLiteral("Tekiyo")).setText(line->Tekiyo);
            query.parameter(QStringLiteral("Name")).setText(line->ServiceName);
            query.parameter(QStringLiteral("Jun")).setInteger(++position);
            query.parameter(QStringLiteral("HokensyaNo")).setText(line->HokensyaNo);
            query.execute();
        }
    });
}
