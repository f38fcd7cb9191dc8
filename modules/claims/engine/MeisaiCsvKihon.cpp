#include "modules/claims/engine/MeisaiCsvKihon.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/ClaimFileFields.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QIODevice>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace {

bool isOneOf(const QString& recordID, std::initializer_list<const char*> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const char* id) { return recordID == QLatin1String(id); });
}

bool isShortStayRecord(const QString& id)
{
    return isOneOf(id, {"7142", "7143", "7144", "7152", "7153", "7154", "7155", "7156", "7162", "7163", "7164", "7165",
                        "7175", "7176", "7177"});
}

bool isFacilityRecord(const QString& id)
{
    return isOneOf(id, {"7171", "7172", "7173", "7174", "7181", "7182", "7183", "7191", "7192", "7193", "7194", "7195",
                        "7196", "71A1", "71A2", "71A3"});
}

bool isStayRecord(const QString& id)
{
    return isShortStayRecord(id) || isFacilityRecord(id);
}

bool isCarePlanRecord(const QString& id)
{
    return isOneOf(id, {"7131", "7132", "7141", "7151", "7161", "71R1", "7157", "7158"}) || isShortStayRecord(id);
}

bool isWelfareFacilityRecord(const QString& id)
{
    return isOneOf(id, {"7181", "7182", "7183"});
}

bool isFormOf(int yosikiCD, std::initializer_list<int> forms)
{
    return std::find(forms.begin(), forms.end(), yosikiCD) != forms.end();
}

// The text as an integer; 0 when it is not one.
qint64 numberOf(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The text as an integer; -1 when it is not one.
int codeOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

QString dateText(rtl::TDateTime value)
{
    return rtl::formatDateTime(u"yyyymmdd", value);
}

// A stored date as yyyymmdd; empty when null.
QString storedDate(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QString() : dateText(field.asDateTime());
}

QString storedText(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QString() : field.asText();
}

int storedInt(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? 0 : static_cast<int>(field.asInteger());
}

rtl::TDateTime dateOf(const QString& yyyymmdd)
{
    const std::optional<rtl::TDateTime> date = rtl::fromDayKey(yyyymmdd.toInt());
    return date ? *date : 0;
}

// The statement's service lines of the main payer (all lines in the twin).
QString detailSql(const QString& table, bool shortStay, const QString& condition)
{
    return QStringLiteral("select サービス項目コード, 日数回数 from ") + table + condition
           + (shortStay ? QString() : QStringLiteral(" and 適用順位 = 1"));
}

// A failure of one of the reading steps: shown with the step's table, the record given up.
struct ReadFailure {
    db::EngineError error;
    QString table;
};

// Runs one reading step; an engine error becomes a ReadFailure of that table.
template <class Step>
void readStep(const QString& table, Step&& step)
{
    try {
        step();
    } catch (const db::EngineError& error) {
        throw ReadFailure{error, table};
    }
}

// The record of one statement, built by one call.
class KihonRecord {
public:
    KihonRecord(db::Query& query1, db::Query& query2, const TMeisaiCsvRequest& request, TCsvErrLogger& logger)
        : m_query(query1), m_detailQuery(query2), m_request(request), m_logger(logger),
          m_id(request.RecordID), m_yosikiCD(fGetYosikiCd(request.RecordID)),
          m_teikyoYM(codeOf(request.TeikyoYM))
    {
        const int year = m_teikyoYM / 100;
        const int month = m_teikyoYM % 100;
        m_firstDay = rtl::encodeDate(year, month, 1);
        m_lastDay = zxcommon::fGetLastDate(m_firstDay);
        m_first = dateText(m_firstDay);
        m_last = dateText(m_lastDay);
    }

    void readRecipientKeys();
    void checkOfficeNumber();
    void readUsage();
    void readRecipient();
    void readAmounts();
    void buildLine(bool allMunicipal);
    void checkTotals();
    void logUnencodable();

    const THknDnsKihon& kihon() const { return m_kihon; }
    const TCsvRecord& line() const { return m_line; }

private:
    void log(const QString& code, const QString& item = {}) { m_logger.fCsvErrLog(item, code, m_request.Mode); }
    QString table(const QString& name) const { return claims::receiptTable(name, m_request.ShortStay); }
    // The statement's seven keys, bound under the reading steps' names.
    QString keyCondition(const QString& alias = {}) const;
    void bindKeys(db::Query& query) const;
    // A stop reason or post-discharge code the exchange format knows in the service month.
    bool isValidCode(int code) const;
    void readOnlyLeaveMarker();
    void checkNutritionDays();
    void checkStayDates();
    void checkShortStayLength();
    void checkFacilityPeriod();
    void appendEntryFields(bool allMunicipal);

    db::Query& m_query;
    db::Query& m_detailQuery;
    const TMeisaiCsvRequest& m_request;
    TCsvErrLogger& m_logger;
    const QString m_id;
    const int m_yosikiCD;
    const int m_teikyoYM;
    rtl::TDateTime m_firstDay = 0;
    rtl::TDateTime m_lastDay = 0;
    QString m_first;
    QString m_last;

    THknDnsKihon m_kihon;
    bool m_hasUsage = false;
    bool m_hasRecipient = false;
    bool m_nyusyoDaysNull = true;
    bool m_onlyLeave = false;
    QString m_keySichoson;   // municipality and insured number of the stored recipient row
    QString m_keyInsured;
    TCsvRecord m_line;
};

QString KihonRecord::keyCondition(const QString& alias) const
{
    return QStringLiteral(" where %1請求年月 = :SeikyYM and %1サービス提供年月 = :SvsYM and %1事業所ＣＤ = :JigyosyoCD"
                          " and %1ＩＤ番号 = :RiyousyaID and %1市町村ＣＤ = :SichosonCD and %1被保険者番号 = :HHknsBng"
                          " and %1様式ＣＤ = :YousikiCD")
        .arg(alias);
}

void KihonRecord::bindKeys(db::Query& query) const
{
    query.parameter(QStringLiteral("SeikyYM")).setInteger(codeOf(m_request.SkNengetsu));
    query.parameter(QStringLiteral("SvsYM")).setInteger(m_teikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(numberOf(m_request.JigyosyoCD));
    query.parameter(QStringLiteral("RiyousyaID")).setText(m_request.RiyosyaKey);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(m_request.SichosonCD);
    query.parameter(QStringLiteral("HHknsBng")).setText(m_request.HiHokensyaNo);
    query.parameter(QStringLiteral("YousikiCD")).setInteger(m_yosikiCD);
}

bool KihonRecord::isValidCode(int code) const
{
    if (!fChkSinTeikyo200604(m_teikyoYM))
        return code >= 1 && code <= 5;
    const int highest = fChkSinTeikyo201804(m_teikyoYM) ? 9 : 8;
    return code == 1 || (code >= 3 && code <= highest);
}

void KihonRecord::readRecipientKeys()
{
    if (fOpenRiyosyaInfo(m_query, m_request.JigyosyoCD, codeOf(m_request.SkNengetsu), m_teikyoYM, m_request.RiyosyaKey,
                         m_request.HiHokensyaNo, m_request.SichosonCD, m_yosikiCD, m_request.ShortStay)) {
        m_keySichoson = m_query.field(QStringLiteral("市町村ＣＤ")).asText();
        m_keyInsured = m_query.field(QStringLiteral("被保険者番号")).asText();
    }
    m_query.close();
}

void KihonRecord::checkOfficeNumber()
{
    if (!fChkMojiType(m_request.JigyosyoNo, 3))
        log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
}

void KihonRecord::readUsage()
{
    readStep(QStringLiteral("利用状況"), [&] {
        m_query.close();
        m_query.setSql(QStringLiteral("select 開始年月日, 中止年月日, 中止理由コード, 入所年月日, 退所年月日, 入所実日数,"
                                      " 外泊日数, 退所後状態コード from ")
                       + table(QStringLiteral("利用状況")) + keyCondition());
        bindKeys(m_query);
        m_query.open();
        m_hasUsage = !m_query.eof();
        if (!m_hasUsage) {
            m_query.close();
            return;
        }
        THknDnsKihon& k = m_kihon;
        k.StartDate = storedDate(m_query, QStringLiteral("開始年月日"));
        k.StopDate = storedDate(m_query, QStringLiteral("中止年月日"));
        k.StopReason = storedInt(m_query, QStringLiteral("中止理由コード"));
        if ((m_id == QLatin1String("7131") || m_id == QLatin1String("7132")) && !k.StopDate.isEmpty()
            && !isValidCode(k.StopReason))
            log(QStringLiteral("05001"), QStringLiteral("中止理由コード"));
        if (isFormOf(m_yosikiCD, {1, 22, 23})) {
            if (!k.StartDate.isEmpty() && k.StartDate > m_last)
                log(QStringLiteral("08001"), QStringLiteral("開始年月日"));
            if (!k.StopDate.isEmpty() && k.StopDate < m_first)
                log(QStringLiteral("08001"), QStringLiteral("中止年月日"));
            if (!k.StartDate.isEmpty() && !k.StopDate.isEmpty() && k.StartDate > k.StopDate)
                log(QStringLiteral("08001"), QStringLiteral("開始年月日／中止年月日"));
        }
        if (fChkSinTeikyo200904(m_teikyoYM) && isFormOf(m_yosikiCD, {5, 7, 8, 9, 62, 63, 64})) {
            const int highest = fChkSinTeikyo201804(m_teikyoYM) ? 9 : 8;
            if (k.StopReason < 1 || k.StopReason > highest)
                log(QStringLiteral("05001"), QStringLiteral("入所前の状況コード"));
        }
        k.NyusyoDate = storedDate(m_query, QStringLiteral("入所年月日"));
        if (isStayRecord(m_id) && k.NyusyoDate.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("入所年月日"));
        k.TaisyoDate = storedDate(m_query, QStringLiteral("退所年月日"));
        m_nyusyoDaysNull = m_query.field(QStringLiteral("入所実日数")).isNull();
        k.NyusyoDays = storedText(m_query, QStringLiteral("入所実日数"));
        k.GaihakuDays = storedText(m_query, QStringLiteral("外泊日数"));
        k.AfterTaisyo = storedInt(m_query, QStringLiteral("退所後状態コード"));
        m_query.close();

        if (isFormOf(m_yosikiCD, {7, 8, 9}) && (k.TaisyoDate.isEmpty() || k.TaisyoDate < m_first))
            readOnlyLeaveMarker();
        if (fChkSinTeikyo200604(m_teikyoYM) && isFormOf(m_yosikiCD, {7, 8, 9}))
            checkNutritionDays();
        if (isShortStayRecord(m_id)) {
            checkStayDates();
            checkShortStayLength();
        } else if (isFacilityRecord(m_id)) {
            checkStayDates();
            if (m_nyusyoDaysNull)
                log(QStringLiteral("05001"), QStringLiteral("入所実日数"));
            if (numberOf(k.NyusyoDays) == 0 && numberOf(k.GaihakuDays) == 0 && !m_onlyLeave)
                log(QStringLiteral("05001"), QStringLiteral("入所実日数と外泊日数"));
            checkFacilityPeriod();
            if (!k.TaisyoDate.isEmpty() && !isValidCode(k.AfterTaisyo))
                log(QStringLiteral("05001"), QStringLiteral("退所後状態コード"));
        }
    });
}

void KihonRecord::readOnlyLeaveMarker()
{
    static const QStringList kLeaveCodes7{QStringLiteral("6501"), QStringLiteral("6502"), QStringLiteral("6276"),
                                          QStringLiteral("6277")};
    static const QStringList kLeaveCodes8{QStringLiteral("6501"), QStringLiteral("6502")};
    static const QStringList kLeaveCodes9{QStringLiteral("2851"), QStringLiteral("2852"), QStringLiteral("3851"),
                                          QStringLiteral("3852"), QStringLiteral("4851"), QStringLiteral("4852"),
                                          QStringLiteral("6851"), QStringLiteral("6852")};
    const QStringList& codes = m_yosikiCD == 7 ? kLeaveCodes7 : m_yosikiCD == 8 ? kLeaveCodes8 : kLeaveCodes9;
    m_detailQuery.close();
    m_detailQuery.setSql(detailSql(table(QStringLiteral("明細情報")), m_request.ShortStay, keyCondition()));
    bindKeys(m_detailQuery);
    m_detailQuery.open();
    bool any = false;
    bool onlyLeave = true;
    for (; !m_detailQuery.eof(); m_detailQuery.next()) {
        any = true;
        if (!codes.contains(m_detailQuery.field(QStringLiteral("サービス項目コード")).asText())) {
            onlyLeave = false;
            break;
        }
    }
    m_detailQuery.close();
    m_onlyLeave = any && onlyLeave;
}

void KihonRecord::checkNutritionDays()
{
    static const QStringList kCodes78{QStringLiteral("6274"), QStringLiteral("6275"), QStringLiteral("6280"),
                                      QStringLiteral("6281")};
    static const QStringList kCodes9{QStringLiteral("2774"), QStringLiteral("2775"), QStringLiteral("2780"),
                                     QStringLiteral("2781"), QStringLiteral("3774"), QStringLiteral("3775"),
                                     QStringLiteral("3780"), QStringLiteral("3781"), QStringLiteral("4774"),
                                     QStringLiteral("4775"), QStringLiteral("4780"), QStringLiteral("4781")};
    const QStringList& codes = m_yosikiCD == 9 ? kCodes9 : kCodes78;
    m_detailQuery.close();
    m_detailQuery.setSql(detailSql(table(QStringLiteral("明細情報")), m_request.ShortStay, keyCondition()));
    bindKeys(m_detailQuery);
    m_detailQuery.open();
    qint64 days = 0;
    for (; !m_detailQuery.eof(); m_detailQuery.next()) {
        if (codes.contains(m_detailQuery.field(QStringLiteral("サービス項目コード")).asText()))
            days += storedInt(m_detailQuery, QStringLiteral("日数回数"));
    }
    m_detailQuery.close();
    if (!fChkSinTeikyo201504(m_teikyoYM) && numberOf(m_kihon.NyusyoDays) < days)
        log(QStringLiteral("08015"));
}

void KihonRecord::checkStayDates()
{
    const THknDnsKihon& k = m_kihon;
    if (!k.NyusyoDate.isEmpty() && !k.TaisyoDate.isEmpty() && k.TaisyoDate < k.NyusyoDate)
        log(QStringLiteral("08001"), QStringLiteral("入所年月日／退所年月日"));
    if (!k.NyusyoDate.isEmpty() && k.NyusyoDate > m_last)
        log(QStringLiteral("08001"), QStringLiteral("入所年月日"));
    if (!k.TaisyoDate.isEmpty() && k.TaisyoDate < m_first && !m_onlyLeave)
        log(QStringLiteral("08001"), QStringLiteral("退所年月日"));
}

void KihonRecord::checkShortStayLength()
{
    // Both days count; a stay without an admission date counts from the zero date.
    const rtl::TDateTime from = m_kihon.NyusyoDate.isEmpty() ? 0 : dateOf(m_kihon.NyusyoDate);
    const rtl::TDateTime to = m_kihon.TaisyoDate.isEmpty() ? m_lastDay : dateOf(m_kihon.TaisyoDate);
    if (to - from + 1 > 30)
        log(QStringLiteral("08012"));
}

void KihonRecord::checkFacilityPeriod()
{
    rtl::TDateTime start = m_firstDay;
    if (!m_kihon.NyusyoDate.isEmpty())
        start = std::max(start, dateOf(m_kihon.NyusyoDate));
    rtl::TDateTime end = m_lastDay;
    if (!m_kihon.TaisyoDate.isEmpty())
        end = std::min(end, dateOf(m_kihon.TaisyoDate));
    int startYear = 0, startMonth = 0, startDay = 0, endYear = 0, endMonth = 0, endDay = 0;
    rtl::decodeDate(start, startYear, startMonth, startDay);
    rtl::decodeDate(end, endYear, endMonth, endDay);
    const int length = endDay - startDay + 1;
    if (length > 0 && numberOf(m_kihon.NyusyoDays) + numberOf(m_kihon.GaihakuDays) > length)
        log(QStringLiteral("08004"));
}

void KihonRecord::readRecipient()
{
    const bool twin = m_request.ShortStay;
    const QString kyusoti = twin ? QStringLiteral("旧措置入所者特例コード") : QStringLiteral("旧措置入所者特例CD");
    const QString keikakuKbn = twin ? QStringLiteral("居宅サービス計画作成区分コード") : QStringLiteral("居宅SVC計画作成区分CD");
    const QString keikakuCD = twin ? QStringLiteral("居宅介護支援事業所ＣＤ") : QStringLiteral("居宅介護支援事業所CD");
    readStep(QStringLiteral("利用者情報"), [&] {
        m_query.close();
        m_query.setSql(QStringLiteral("select 市町村ＣＤ, 保険者番号, 被保険者番号, 氏名, 生年月日, 性別, 要介護状態区分コード,"
                                      " 認定有効期間開始, 認定有効期間終了, %1, %2, %3 from ")
                           .arg(kyusoti, keikakuKbn, keikakuCD)
                       + table(QStringLiteral("利用者情報")) + keyCondition());
        bindKeys(m_query);
        m_query.open();
        m_hasRecipient = !m_query.eof();
        if (!m_hasRecipient) {
            m_query.close();
            return;
        }
        THknDnsRiyosya& r = m_kihon.Riyosya;
        r.HokensyaNo = storedText(m_query, QStringLiteral("保険者番号"));
        r.HiHokensyaNo = storedText(m_query, QStringLiteral("被保険者番号"));
        const db::Field birth = m_query.field(QStringLiteral("生年月日"));
        r.BirthDay = birth.isNull() ? 0 : birth.asDateTime();
        const db::Field sex = m_query.field(QStringLiteral("性別"));
        r.Seibetu = codeOf(sex.asText());
        r.SeibetuSet = !sex.isNull() && r.Seibetu >= 0;
        r.YokaigoKbn = storedInt(m_query, QStringLiteral("要介護状態区分コード"));
        r.NinteiStart = storedDate(m_query, QStringLiteral("認定有効期間開始"));
        r.NinteiEnd = storedDate(m_query, QStringLiteral("認定有効期間終了"));
        const bool kyusotiNull = m_query.field(kyusoti).isNull();
        r.Kyusoti = storedInt(m_query, kyusoti);
        const bool keikakuKbnNull = m_query.field(keikakuKbn).isNull();
        r.KeikakuKbn = storedInt(m_query, keikakuKbn);
        r.KeikakuJigyosyoCD = storedInt(m_query, keikakuCD);
        m_query.close();

        if (!fChkMojiType(r.HokensyaNo, 3))
            log(QStringLiteral("05001"), QStringLiteral("保険者番号"));
        if (!fChkMojiType(r.HiHokensyaNo, 3))
            log(QStringLiteral("05001"), QStringLiteral("被保険者番号"));
        if (rtl::byteLength(r.HiHokensyaNo) != 10 || r.HiHokensyaNo.startsWith(u'h'))
            log(QStringLiteral("08001"), QStringLiteral("被保険者番号"));
        if (r.BirthDay == 0)
            log(QStringLiteral("05001"), QStringLiteral("生年月日"));
        if (!r.SeibetuSet)
            log(QStringLiteral("05001"), QStringLiteral("性別"));

        const int level = r.YokaigoKbn;
        const int kind = r.KeikakuKbn;
        const bool levelOutside = (kind == 1 && (level < 1 || level > 7))
                                  || (!fChkSinTeikyo201504(m_teikyoYM) && kind == 3 && level != 8 && level != 9)
                                  || (fChkSinTeikyo201504(m_teikyoYM) && kind == 3 && level != 8 && level != 9
                                      && level != 10);
        if (levelOutside) {
            const bool passes = level >= 1 && level <= 10 && fChkSinTeikyo200604(m_teikyoYM)
                                && isFormOf(m_yosikiCD, {5, 7, 8, 9, 62, 63, 64});
            if (!passes)
                log(QStringLiteral("08001"), QStringLiteral("要介護認定区分コード"));
        }
        if (fChkSinTeikyo200904(m_teikyoYM) && level == 2)
            log(QStringLiteral("08017"));
        if (r.NinteiStart.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("認定有効期間開始"));
        if (r.NinteiEnd.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("認定有効期間終了"));
        if (isWelfareFacilityRecord(m_id)) {
            if (kyusotiNull || r.Kyusoti == 0)
                log(QStringLiteral("05001"), QStringLiteral("旧措置入所者特例コード"));
            if (r.Kyusoti == 1 && m_kihon.NyusyoDate < QLatin1String("20000401"))
                log(QStringLiteral("08010"));
        }
        if (isCarePlanRecord(m_id) && keikakuKbnNull)
            log(QStringLiteral("05001"), QStringLiteral("居宅サービス計画作成区分コード"));
    });
}

void KihonRecord::readAmounts()
{
    const bool sumView = m_id == QLatin1String("8171") && !m_request.ShortStay;
    const QString amountTable = sumView ? QStringLiteral("RECEIPT.基本情報_計VIEW") : table(QStringLiteral("基本情報"));
    const bool mainTable = !m_request.ShortStay;
    readStep(QStringLiteral("基本情報"), [&] {
        m_query.close();
        m_query.setSql(QStringLiteral("select K.適用順位, K.保険給付率, K.サービス点数, K.保険請求額, K.保険利用者負担額,"
                                      " K.保険緊急療養合計額, K.保険特定診療合計額, K.保険食事提供費請求額, K.公費負担者番号,"
                                      " K.公費受給者番号, K.公費給付率, K.公費サービス点数, K.公費請求額, K.公費本人負担額,"
                                      " K.公費緊急療養合計額, K.公費特定診療合計額, K.公費食事提供費請求分,"
                                      " R.被保険者番号 as 利用者被保険者番号 from ")
                       + amountTable + QStringLiteral(" K, ") + table(QStringLiteral("利用者情報"))
                       + QStringLiteral(" R") + keyCondition(QStringLiteral("K."))
                       + QStringLiteral(" and R.請求年月 = K.請求年月 and R.サービス提供年月 = K.サービス提供年月"
                                        " and R.事業所ＣＤ = K.事業所ＣＤ and R.ＩＤ番号 = K.ＩＤ番号 and R.市町村ＣＤ = K.市町村ＣＤ"
                                        " and R.被保険者番号 = K.被保険者番号 and R.様式ＣＤ = K.様式ＣＤ order by K.適用順位"));
        bindKeys(m_query);
        m_query.open();
        for (; !m_query.eof(); m_query.next()) {
            const auto text = [&](const char16_t* column) { return storedText(m_query, QString::fromUtf16(column)); };
            const bool hNumber = text(u"利用者被保険者番号").startsWith(u'H');
            if (storedInt(m_query, QStringLiteral("適用順位")) == 1) {
                THknDnsKohiBetu insurance;
                insurance.Kyufuritu = text(u"保険給付率");
                insurance.Tensu = text(u"サービス点数");
                insurance.SeikyuGaku = text(u"保険請求額");
                insurance.FutanGaku = text(u"保険利用者負担額");
                insurance.KinkyuGaku = text(u"保険緊急療養合計額");
                insurance.TokuteiGaku = text(u"保険特定診療合計額");
                insurance.SyokujiGaku = text(u"保険食事提供費請求額");
                const qint64 rate = numberOf(insurance.Kyufuritu);
                const qint64 claim = numberOf(insurance.SeikyuGaku);
                if (mainTable && rate == 0 && !hNumber)
                    log(QStringLiteral("05001"), QStringLiteral("保険給付率"));
                if (mainTable && rate >= 1 && hNumber)
                    log(QStringLiteral("08001"), QStringLiteral("保険給付率"));
                if (numberOf(insurance.Tensu) == 0)
                    log(QStringLiteral("05001"), QStringLiteral("サービス単位数"));
                if (mainTable && claim == 0 && !hNumber)
                    log(QStringLiteral("05001"), QStringLiteral("保険請求額"));
                if (mainTable && claim >= 1 && hNumber)
                    log(QStringLiteral("08001"), QStringLiteral("保険請求額"));
                m_kihon.KohiList.push_back(insurance);
            }
            THknDnsKohiBetu kohi;
            kohi.FutansyaNo = text(u"公費負担者番号");
            kohi.JukyusyaNo = text(u"公費受給者番号");
            kohi.Kyufuritu = text(u"公費給付率");
            kohi.Tensu = text(u"公費サービス点数");
            kohi.SeikyuGaku = text(u"公費請求額");
            kohi.FutanGaku = text(u"公費本人負担額");
            kohi.KinkyuGaku = text(u"公費緊急療養合計額");
            kohi.TokuteiGaku = text(u"公費特定診療合計額");
            kohi.SyokujiGaku = text(u"公費食事提供費請求分");
            const bool payerNull = m_query.field(QStringLiteral("公費負担者番号")).isNull();
            if (!kohi.FutansyaNo.isEmpty() && numberOf(kohi.Kyufuritu) == 0)
                log(QStringLiteral("05001"), QStringLiteral("公費給付率"));
            if (!payerNull) {
                if (!fChkMojiType(kohi.FutansyaNo, 3))
                    log(QStringLiteral("08001"), QStringLiteral("公費負担者番号"));
                if (!fChkMojiType(kohi.JukyusyaNo, 3))
                    log(QStringLiteral("08001"), QStringLiteral("公費受給者番号"));
                const qint64 extras = numberOf(kohi.KinkyuGaku) + numberOf(kohi.TokuteiGaku) + numberOf(kohi.SyokujiGaku);
                if (numberOf(kohi.Tensu) == 0 && extras == 0)
                    log(QStringLiteral("05001"), QStringLiteral("公費サービス単位数"));
                if (numberOf(kohi.SeikyuGaku) + numberOf(kohi.FutanGaku) + extras == 0)
                    log(QStringLiteral("08001"), QStringLiteral("公費"));
            }
            m_kihon.KohiList.push_back(kohi);
        }
        m_query.close();
    });
}

void KihonRecord::buildLine(bool allMunicipal)
{
    const THknDnsKihon& k = m_kihon;
    const THknDnsRiyosya& r = k.Riyosya;
    const std::vector<THknDnsKohiBetu>& entries = k.KohiList;
    const bool sumRecord = m_id == QLatin1String("8171");
    TCsvRecord& line = m_line;
    line.begin();

    pCsvQuote(m_id, line);                                     // 1
    pCsvQuote(QStringLiteral("01"), line);                     // 2
    pCsvQuote(m_request.TeikyoYM, line);                       // 3
    pCsvZeroPadText(m_request.JigyosyoNo, line, 10);           // 4
    pCsvZeroPadText(r.HokensyaNo, line, 8);                    // 5
    pCsvQuote(r.HiHokensyaNo, line);                           // 6
    for (std::size_t i = 1; i <= 3; ++i) {                     // 7 to 12
        const bool present = i < entries.size();
        const auto numberField = [&](const QString& number, int width) {
            if (!present || number.isEmpty() || number == QLatin1String("-1"))
                fCsvAddComma(line);
            else
                pCsvZeroPadText(number, line, width);
        };
        numberField(present ? entries[i].FutansyaNo : QString(), 8);
        numberField(present ? entries[i].JukyusyaNo : QString(), 7);
    }
    pCsvDateTime(QStringLiteral("yyyymmdd"), line, r.BirthDay);  // 13
    if (r.SeibetuSet)                                            // 14
        pCsvQuote(QString::number(r.Seibetu), line);
    else
        fCsvAddComma(line);
    QString level;                                               // 15
    pGetYokaigoKbnCd(r.YokaigoKbn, level);
    pCsvQuote(level, line);
    if (sumRecord || r.Kyusoti == 0)                             // 16
        fCsvAddComma(line);
    else
        pCsvQuote(QString::number(r.Kyusoti), line);
    pCsvQuote(r.NinteiStart, line);                              // 17
    pCsvQuote(r.NinteiEnd, line);                                // 18
    if (isCarePlanRecord(m_id) && m_hasRecipient) {              // 19, 20
        pCsvQuote(QString::number(r.KeikakuKbn), line);
        const QString planOffice = pGetJigyosyoNo(m_query, r.KeikakuJigyosyoCD);
        if (planOffice.isEmpty())
            fCsvAddComma(line);
        else
            pCsvZeroPadText(planOffice, line, 10);
        if ((r.KeikakuKbn == 1 || r.KeikakuKbn == 3) && !fChkMojiType(planOffice, 3)) {
            log(QStringLiteral("05001"), r.KeikakuKbn == 1 ? QStringLiteral("居宅介護支援事業所番号")
                                                           : QStringLiteral("介護予防支援事業所番号"));
        }
    } else {
        fCsvAddComma(line);
        fCsvAddComma(line);
    }
    pCsvQuote(k.StartDate, line);                                // 21
    pCsvQuote(k.StopDate, line);                                 // 22
    if (k.StopReason < 1 || m_id == QLatin1String("71R1"))       // 23
        fCsvAddComma(line);
    else
        pCsvQuote(QString::number(k.StopReason), line);
    pCsvQuote(k.NyusyoDate, line);                               // 24
    pCsvQuote(k.TaisyoDate, line);                               // 25
    if (sumRecord) {                                             // 26, 27
        fCsvAddComma(line);
        fCsvAddComma(line);
    } else {
        pCsvIntField(numberOf(k.NyusyoDays), line);
        pCsvIntField(numberOf(k.GaihakuDays), line);
    }
    if (k.AfterTaisyo < 1)                                       // 28
        fCsvAddComma(line);
    else
        pCsvQuote(QString::number(k.AfterTaisyo), line);
    appendEntryFields(allMunicipal);                             // 29 to 56

    if (isFacilityRecord(m_id) && !k.NyusyoDate.isEmpty() && numberOf(k.NyusyoDays) > rtl::daysInMonth(m_firstDay))
        log(QStringLiteral("08001"), QStringLiteral("入所（院）実日数"));
}

void KihonRecord::appendEntryFields(bool allMunicipal)
{
    const std::vector<THknDnsKohiBetu>& entries = m_kihon.KohiList;
    const bool sumRecord = m_id == QLatin1String("8171");
    TCsvRecord& line = m_line;
    qint64 rateSum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool present = i < entries.size();
        const qint64 rate = present ? numberOf(entries[i].Kyufuritu) : 0;
        rateSum += rate;
        if ((i == 0 && allMunicipal) || (sumRecord && (i == 0 || !present || rate == 0)))
            fCsvAddComma(line);
        else
            pCsvZeroPadText(present ? entries[i].Kyufuritu : QString(), line, 3);
    }
    if (rateSum == 0 && !m_request.ShortStay)
        log(QStringLiteral("08001"), QStringLiteral("保険給付率または公費給付率"));
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= entries.size()) {
            for (int field = 0; field < 6; ++field) {
                if (sumRecord)
                    fCsvAddComma(line);
                else
                    pCsvIntField(0, line);
            }
            continue;
        }
        const THknDnsKohiBetu& entry = entries[i];
        if (sumRecord) {
            for (const QString* amount : {&entry.Tensu, &entry.SeikyuGaku}) {
                if (numberOf(*amount) == 0)
                    fCsvAddComma(line);
                else
                    pCsvIntField(numberOf(*amount), line);
            }
            for (int field = 0; field < 4; ++field)
                fCsvAddComma(line);
        } else {
            for (const QString* amount : {&entry.Tensu, &entry.SeikyuGaku, &entry.FutanGaku, &entry.KinkyuGaku,
                                          &entry.TokuteiGaku, &entry.SyokujiGaku})
                pCsvIntField(numberOf(*amount), line);
        }
    }
}

void KihonRecord::checkTotals()
{
    const bool sumView = m_id == QLatin1String("8171") && !m_request.ShortStay;
    const QString totalsTable = sumView ? QStringLiteral("RECEIPT.集計情報_計VIEW") : table(QStringLiteral("集計情報"));
    readStep(QStringLiteral("集計情報"), [&] {
        m_query.close();
        m_query.setSql(QStringLiteral("select 適用順位, sum(請求額) as 請求額計, sum(利用者負担額) as 利用者負担額計,"
                                      " sum(公費請求額) as 公費請求額計, sum(公費本人負担額) as 公費本人負担額計 from ")
                       + totalsTable
                       + QStringLiteral(" where 請求年月 = :SeikyYM and サービス提供年月 = :SvsYM and 事業所ＣＤ = :JigyosyoCD"
                                        " and ＩＤ番号 = :ID and 様式ＣＤ = :YoskCd and 被保険者番号 = :HiHokensyaCD"
                                        " and 市町村ＣＤ = :SichosonCD group by 適用順位 order by 適用順位"));
        m_query.parameter(QStringLiteral("SeikyYM")).setInteger(codeOf(m_request.SkNengetsu));
        m_query.parameter(QStringLiteral("SvsYM")).setInteger(m_teikyoYM);
        m_query.parameter(QStringLiteral("JigyosyoCD")).setInteger(numberOf(m_request.JigyosyoCD));
        m_query.parameter(QStringLiteral("ID")).setText(m_request.RiyosyaKey);
        m_query.parameter(QStringLiteral("YoskCd")).setInteger(m_yosikiCD);
        m_query.parameter(QStringLiteral("HiHokensyaCD")).setText(m_keyInsured);
        m_query.parameter(QStringLiteral("SichosonCD")).setInteger(numberOf(m_keySichoson));
        m_query.open();
        const std::vector<THknDnsKohiBetu>& entries = m_kihon.KohiList;
        const auto amountOf = [&](std::size_t entry, QString THknDnsKohiBetu::*member) {
            return entry < entries.size() ? numberOf(entries[entry].*member) : 0;
        };
        for (; !m_query.eof(); m_query.next()) {
            const int order = storedInt(m_query, QStringLiteral("適用順位"));
            if (order >= 4) {
                log(QStringLiteral("08011"));
                break;
            }
            const auto sum = [&](const char16_t* column) { return static_cast<qint64>(storedInt(m_query, QString::fromUtf16(column))); };
            if (order == 1) {
                if (amountOf(0, &THknDnsKohiBetu::SeikyuGaku) != sum(u"請求額計"))
                    log(QStringLiteral("08005"));
                if (amountOf(0, &THknDnsKohiBetu::FutanGaku) != sum(u"利用者負担額計"))
                    log(QStringLiteral("08006"));
            }
            const std::size_t entry = order < 0 ? entries.size() : static_cast<std::size_t>(order);
            if (amountOf(entry, &THknDnsKohiBetu::SeikyuGaku) != sum(u"公費請求額計"))
                log(QStringLiteral("08007"));
            if (amountOf(entry, &THknDnsKohiBetu::FutanGaku) != sum(u"公費本人負担額計"))
                log(QStringLiteral("08008"));
        }
        m_query.close();
    });
}

void KihonRecord::logUnencodable()
{
    for (const TCsvRecord::Unencodable& place : m_line.unencodable()) {
        const char32_t character = place.character;
        log(QStringLiteral("05002"), QStringLiteral("基本情報レコードの%1番目の項目に使用できない文字「%2」があります。")
                                         .arg(place.field)
                                         .arg(QString::fromUcs4(&character, 1)));
    }
}

} // namespace

bool fMakeMeisaiCsv(db::Query& query1, db::Query& query2, QIODevice* claimFile, const TMeisaiCsvRequest& request,
                    TMeisaiCsvOutputs& outputs, TCsvErrLogger& logger, TJitaiKanriCheck& master)
{
    KihonRecord record(query1, query2, request, logger);
    const bool allMunicipal = master.IsAllJitaiKanriService(
        query1, codeOf(request.SkNengetsu), request.HiHokensyaNo, request.RiyosyaKey, request.SichosonCD,
        fGetYosikiCd(request.RecordID), codeOf(request.JigyosyoCD), codeOf(request.TeikyoYM));
    try {
        record.readRecipientKeys();
        record.checkOfficeNumber();
        record.readUsage();
        record.readRecipient();
        record.readAmounts();
        record.buildLine(allMunicipal);
        record.checkTotals();
    } catch (const ReadFailure& failure) {
        query1.close();
        query2.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), failure.error, failure.table);
        return false;
    }
    record.logUnencodable();

    const THknDnsKihon& kihon = record.kihon();
    outputs.NyusyoDays = static_cast<int>(numberOf(kihon.NyusyoDays));
    outputs.GaihakuDays = static_cast<int>(numberOf(kihon.GaihakuDays));
    for (std::size_t i = 0; i < 3; ++i)
        outputs.KohiFutansyaNo[i] = i + 1 < kihon.KohiList.size() ? kihon.KohiList[i + 1].FutansyaNo : QString();

    if (request.Mode == 0 || request.Mode == 2) {
        if (!claimFile)
            throw std::invalid_argument("fMakeMeisaiCsv: writing without a claim file");
        // A line the file did not take whole is no record: the statement's other records
        // must not follow it.
        const QByteArray bytes = record.line().bytes() + "\r\n";
        if (claimFile->write(bytes) != bytes.size())
            return false;
    }
    return true;
}
