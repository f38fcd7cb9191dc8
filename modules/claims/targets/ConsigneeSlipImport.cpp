/*
 * Walks the records of a slip file, compares each slip with the registered masters and, in write
 * mode, stores it for the submission month. CheckFile loads the master lists and runs walk, which
 * gathers line records in m_slip until the closing record is checked, written if it may be, and
 * cleared away. Log level 1 is a warning and level 2 an error; a warning can leave a slip out,
 * while one error keeps the entire file from being written. Both modes share this path, and a
 * write run holds its changes in one transaction, rolled back unless every step succeeds.
 */
#include "modules/claims/targets/ConsigneeSlipImport.h"

#include "calc/RecipientLoader.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimKey.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/StatementHeader.h"
#include "modules/claims/engine/StatementWriter.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>

namespace claimtargets {

namespace {

namespace f = slipfield;

// Form part of the claim key under which the recipient row, the header and the slip are saved. The
// SQL in countConsigneeClaims repeats the 12 as a literal, so the two must change together.
constexpr int kSlipForm = 12;
constexpr int kCareManagementForm = 72;
constexpr int kCarePlanResource = 600;

const QString kCaption = QStringLiteral("給付管理票提出ファイル取り込み");
const QString kAsk = QStringLiteral("委託先居宅介護支援事業所に確認ください。");
const QString kCsvSide = QStringLiteral("①CSV側の誤りの場合は、委託先居宅介護支援事業所に確認ください。");
const QString kOfficeScreen = QStringLiteral("事業者登録画面（ﾒﾆｭｰ/基本情報/事業者/介護ｻｰﾋﾞｽ事業者）にて");
const QString kStaffScreen = QStringLiteral("職員登録画面（ﾒﾆｭｰ/基本情報/事業者/職員）にて");
const QString kRecipientScreen = QStringLiteral("利用者登録画面（ﾒﾆｭｰ/基本情報/利用者/利用者）にて");
// This text and kR4 tell the person that the record is skipped, so a check that uses either must
// also clear its process flag.
const QString kR3 = QStringLiteral("委託先居宅介護支援事業所に内容の確認を行ってください。警告を無視して取り込んだ場合、当レコードは処理されません。");
const QString kR4 = kAsk + QStringLiteral("警告を無視して取り込んだ場合、当レコードは処理されません。");

QString lines(std::initializer_list<QString> parts)
{
    QStringList list(parts);
    return list.join(u'\n');
}

QString r5(const QString& n)
{
    return lines({kCsvSide,
                  QStringLiteral("②登録データがない場合は、") + kOfficeScreen + QStringLiteral("事業所番号 '") + n
                      + QStringLiteral("' の委託先居宅介護支援事業所を登録してください。"),
                  QStringLiteral("③登録データの誤りの場合は、") + kOfficeScreen
                      + QStringLiteral("委託先居宅介護支援事業所の事業所番号を '") + n + QStringLiteral("' に訂正してください。")});
}

// The consignee's care manager (R6) or the responsible one (R6').
QString r6(const QString& n, const QString& whom)
{
    return lines({kCsvSide,
                  QStringLiteral("②登録データがない場合は、") + kStaffScreen + QStringLiteral("介護支援専門員番号 '") + n
                      + QStringLiteral("' の") + whom + QStringLiteral("を登録してください。"),
                  QStringLiteral("③登録データの誤りの場合は、") + kStaffScreen + whom + QStringLiteral("の介護支援専門員番号を '")
                      + n + QStringLiteral("' に訂正してください。")});
}

QString r7(const QString& item)
{
    // The item brings its own opening quote and its value, for example a field name followed by を
    // ' and the new value; the closing quote is added here.
    return lines({kCsvSide, QStringLiteral("②登録データ側の誤りの場合は、") + kRecipientScreen + item
                                + QStringLiteral("' に訂正してください。")});
}

QString serviceOfficeThird(const QString& n)
{
    return QStringLiteral("③登録データの誤りの場合は、") + kOfficeScreen + QStringLiteral("サービス事業所の事業所番号を '") + n
           + QStringLiteral("' に訂正してください。");
}

QString monthOf(rtl::TDateTime date)
{
    // A date of 0 gives an empty text, which equals an empty month field of the file in the limit
    // period checks.
    return date > 0 ? rtl::formatDateTime(u"yyyymm", date) : QString();
}

// The column of the slip line's identification kind for the office's 事業所区分ＣＤ.
int identificationKind(const QString& kbnCD)
{
    static const QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("9")};
    // The result is the position in the list: 9 gives 5, and a code not listed gives 0, the same
    // as code 1.
    const qsizetype index = codes.indexOf(kbnCD.trimmed());
    return index < 0 ? 0 : static_cast<int>(index);
}

QString sexName(const QString& code)
{
    if (code == u"1")
        return QStringLiteral("男");
    if (code == u"2")
        return QStringLiteral("女");
    return QStringLiteral("？");
}

QString padded(const QString& number)
{
    // Office numbers from the masters, the setting and the file all pass through here, so 12345
    // and 0000012345 compare equal. rightJustified does not cut longer numbers, and an empty one
    // becomes ten zeros, which is why officeByNumber tests for empty first.
    return number.trimmed().rightJustified(10, u'0');
}

} // namespace

// ---- masters --------------------------------------------------------------------------

TConsigneeImportMasters::TConsigneeImportMasters(db::Database& database)
    : m_query(std::make_unique<db::Query>(database))
{
}

TConsigneeImportMasters::~TConsigneeImportMasters() = default;

void TConsigneeImportMasters::Load()
{
    // Refilling the lists invalidates the pointers the lookups returned earlier. CheckFile
    // therefore clears the slip before it calls this.
    db::Query& query = *m_query;
    m_offices.clear();
    m_insurers.clear();
    m_staff.clear();
    query.close();
    // The lookups return the first match, so with a repeated office number the lowest 事業所ＣＤ wins.
    query.setSql(QStringLiteral("select 事業所ＣＤ, 事業所番号, 事業所名, 事業所区分ＣＤ from BASIC.事業所マスタ order by 事業所ＣＤ"));
    query.open();
    for (; !query.eof(); query.next())
        m_offices.push_back(TImportOffice{static_cast<int>(query.field(0).asInteger()), padded(query.field(1).asText()),
                                          query.field(2).asText().trimmed(), query.field(3).asText()});
    query.close();
    // Insurer numbers are read as integers and kept as six-digit texts: 12345 becomes 012345, the
    // form that is cut out of the file's insurer field.
    query.setSql(QStringLiteral("select 市町村ＣＤ, 保険者番号, 市町村名 from BASIC.市町村マスタ"
                                " where 保険者番号 is not null order by 保険者番号, 市町村ＣＤ"));
    query.open();
    for (; !query.eof(); query.next())
        m_insurers.push_back(TImportInsurer{static_cast<int>(query.field(0).asInteger()),
                                            zxcommon::fZeroPadding(query.field(1).asInteger(), 6),
                                            query.field(2).asText().trimmed()});
    query.close();
    query.setSql(QStringLiteral("select 職員ＣＤ, 介護支援専門員番号 from BASIC.職員マスタ"
                                " where 介護支援専門員番号 is not null order by 職員ＣＤ"));
    query.open();
    for (; !query.eof(); query.next())
        m_staff.push_back(TImportStaff{static_cast<int>(query.field(0).asInteger()), query.field(1).asText().trimmed()});
    query.close();
}

const TImportOffice* TConsigneeImportMasters::officeByCode(int code) const
{
    const auto found = std::find_if(m_offices.begin(), m_offices.end(), [&](const TImportOffice& o) { return o.Code == code; });
    return found == m_offices.end() ? nullptr : &*found;
}

const TImportOffice* TConsigneeImportMasters::officeByNumber(const QString& number) const
{
    if (number.trimmed().isEmpty())
        return nullptr;
    const QString key = padded(number);
    const auto found = std::find_if(m_offices.begin(), m_offices.end(), [&](const TImportOffice& o) { return o.Number == key; });
    return found == m_offices.end() ? nullptr : &*found;
}

const TImportInsurer* TConsigneeImportMasters::insurer(const QString& number) const
{
    const QString key = number.trimmed();
    if (key.isEmpty())
        return nullptr;
    const auto found = std::find_if(m_insurers.begin(), m_insurers.end(), [&](const TImportInsurer& i) { return i.Number == key; });
    return found == m_insurers.end() ? nullptr : &*found;
}

const TImportStaff* TConsigneeImportMasters::staffByNumber(const QString& senmoninNo) const
{
    // Compared as trimmed text without padding, so unlike in an office number a leading zero makes
    // a difference.
    const QString key = senmoninNo.trimmed();
    if (key.isEmpty())
        return nullptr;
    const auto found = std::find_if(m_staff.begin(), m_staff.end(), [&](const TImportStaff& s) { return s.SenmoninNo == key; });
    return found == m_staff.end() ? nullptr : &*found;
}

std::optional<TImportRecipient> TConsigneeImportMasters::recipient(const QString& insurerNo, const QString& hihokenNo,
                                                                   int serviceYM) const
{
    const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(serviceYM);
    bool numeric = false;
    const qint64 insurer = insurerNo.trimmed().toLongLong(&numeric);
    // An unusable month, insurer number or insured number counts as not found, and no query is
    // run.
    if (!first || !numeric || hihokenNo.trimmed().isEmpty())
        return std::nullopt;
    // The one query is shared by the lookups that go to the database. The earlier result is closed
    // first, and no such lookup may start while another is still reading its rows.
    db::Query& query = *m_query;
    query.close();
    // A certification matches when its validity overlaps the month: for 202405 it must start by 31
    // May and end on or after 1 May. With several matches the row with the lowest ＩＤ番号 is taken.
    query.setSql(QStringLiteral(
        "select N.ＩＤ番号, P.氏名姓, P.氏名名, P.生年月日, P.性別"
        " from BASIC.要介護認定情報履歴 N, BASIC.介護保険証 H, BASIC.市町村マスタ C, BASIC.要介護者マスタ P"
        " where N.有効期間開始 <= :ToDate and N.有効期間終了 >= :FrDate and N.ＩＤ番号 = H.ＩＤ番号"
        " and N.交付年月日 = H.交付年月日 and H.被保険者番号 = :Hihoken and H.市町村ＣＤ = C.市町村ＣＤ"
        " and C.保険者番号 = :Insurer and P.ＩＤ番号 = N.ＩＤ番号 order by N.ＩＤ番号"));
    query.parameter(QStringLiteral("ToDate")).setDateTime(rtl::lastDayOfMonth(*first));
    query.parameter(QStringLiteral("FrDate")).setDateTime(*first);
    query.parameter(QStringLiteral("Hihoken")).setText(hihokenNo.trimmed());
    query.parameter(QStringLiteral("Insurer")).setInteger(insurer);
    query.open();
    std::optional<TImportRecipient> found;
    if (!query.eof()) {
        TImportRecipient recipient;
        recipient.ID = query.field(0).asText();
        recipient.Sei = query.field(1).asText().trimmed();
        recipient.Mei = query.field(2).asText().trimmed();
        recipient.BirthDate = query.field(3).isNull() ? 0 : query.field(3).asDateTime();
        recipient.SexCode = query.field(4).asText().trimmed();
        found = recipient;
    }
    query.close();
    return found;
}

bool TConsigneeImportMasters::hasAgency(int office, int sigenCD) const
{
    db::Query& query = *m_query;
    query.close();
    query.setSql(QStringLiteral("select count(*) from BASIC.サービス機関 where 事業所ＣＤ = :Office and 社会資源ＣＤ = :Sigen"));
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.parameter(QStringLiteral("Sigen")).setInteger(sigenCD);
    query.open();
    const bool found = !query.eof() && query.field(0).asInteger() > 0;
    query.close();
    return found;
}

int TConsigneeImportMasters::sigenOfKind(const QString& serviceKind) const
{
    return LoadSigenCDBySyurui(*m_query, serviceKind);
}

QString TConsigneeImportMasters::insurerName(const QString& insurerNo) const
{
    const TImportInsurer* found = insurer(insurerNo);
    return found == nullptr ? QString() : found->Name;
}

// The id and name are set on success alone; on false the caller's values stay as they were.
bool TConsigneeImportMasters::recipientOf(const QString& insurerNo, const QString& hihokenNo, int serviceYM, QString& id,
                                          QString& name) const
{
    std::optional<TImportRecipient> found;
    try {
        found = recipient(insurerNo, hihokenNo, serviceYM);
    } catch (const db::EngineError&) {
        // The log still prints; the person is then told as unknown.
        return false;
    }
    if (!found)
        return false;
    id = zxcommon::fChrKeyPut(found->ID);
    name = found->fullName();
    return true;
}

int countConsigneeClaims(db::Query& query, int teisyutuYM, int jigyosyoCD, int itakuJigyosyoCD)
{
    // Counts the slips that name the consignee and have a claim header of the same months, office,
    // insurer, ID and insured number; a slip without such a header is not counted.
    query.close();
    query.setSql(QStringLiteral(
        "select count(*) from RECEIPT.利用者請求情報 A, RECEIPT.給付管理票情報 B"
        " where A.請求年月 = B.提出年月 and A.サービス提供年月 = B.対象年月 and A.事業所ＣＤ = B.居宅介護支援事業所CD"
        " and A.市町村ＣＤ = B.市町村ＣＤ and A.ＩＤ番号 = B.ＩＤ番号 and A.被保険者番号 = B.被保険者番号"
        " and A.請求年月 = :SeikyuYM and A.事業所ＣＤ = :Office and A.様式ＣＤ = 12 and B.委託先事業所ＣＤ = :Itaku"));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(teisyutuYM);
    query.parameter(QStringLiteral("Office")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("Itaku")).setInteger(itakuJigyosyoCD);
    query.open();
    const int count = query.eof() ? 0 : static_cast<int>(query.field(0).asInteger());
    query.close();
    return count;
}

// ---- the walk -------------------------------------------------------------------------

// The slip being assembled from its line records, and what its closing record found.
struct TConsigneeSlipImport::Slip {
    THKyufuKanri Kanri;
    qint64 UnitSum = 0;
    // This pointer and the office and staff pointers below lead into the lists of m_masters and
    // hold until its next Load. Null stands for a number that is empty or not registered.
    const TImportInsurer* Insurer = nullptr;
    std::optional<TImportRecipient> Recipient;
    const TImportOffice* Consignee = nullptr;
    const TImportStaff* ConsigneeStaff = nullptr;
    const TImportStaff* CareManager = nullptr;
    std::unique_ptr<TRiyosyaInfo> Record;   // the recipient record of the service month
    bool ReadFailed = false;                // the record's read failed (shown): the walk stops

    void clear()
    {
        // The header and the subtotals of Kanri are left alone here; writeSlip resets them before
        // it saves the slip.
        Kanri.Rep.Items.clear();
        UnitSum = 0;
        Insurer = nullptr;
        Recipient.reset();
        Consignee = nullptr;
        ConsigneeStaff = nullptr;
        CareManager = nullptr;
        Record.reset();
        ReadFailed = false;
    }
};

TConsigneeSlipImport::TConsigneeSlipImport(db::Database& database, TMasterInfo& master, TSeikyuDataCheck& check,
                                           db::Query& logQuery, THokenInfo& hoken)
    : m_database(database)
    , m_master(master)
    , m_check(check)
    , m_logQuery(logQuery)
    , m_hoken(hoken)
    , m_masters(database)
    , m_slip(std::make_unique<Slip>())
{
}

// Defined here because m_slip can only be destroyed where Slip is a complete type.
TConsigneeSlipImport::~TConsigneeSlipImport() = default;

// Returns true when the walk reached the end and, in write mode, everything was committed. A check
// run that found errors also returns true, so the caller must read the log to learn whether the
// file may be written.
bool TConsigneeSlipImport::CheckFile(const TSlipFileContent& file, const TConsigneeImportSetting& setting, Mode mode)
{
    m_setting = setting;
    // The setting's number is padded once here, as the comparisons with the file's office numbers
    // pad only the file's side.
    m_setting.JigyosyoNo = padded(setting.JigyosyoNo);
    m_log.clear();
    m_result.clear();
    m_slips = 0;
    m_processed = 0;
    m_slip->clear();
    bool completed = false;
    try {
        m_masters.Load();
        // Started after the masters are loaded, so a failure while loading leaves no transaction
        // of this run open.
        if (mode == Mode::Write)
            m_database.startTransaction();
        completed = walk(file, mode);
        // Level 2 entries do not stop the walk, so slips may already have been written when the
        // count is taken; clearing completed sends them to the rollback below.
        if (completed && mode == Mode::Write && fLogKindCount(m_log, 2) > 0) {
            // An error the check before did not meet (a read that failed meanwhile) leaves the
            // month as it was.
            ZXR().MError(QStringLiteral("ファイル内にエラーが存在するため取り込むことができません"));
            completed = false;
        }
        if (completed && mode == Mode::Write) {
            db::Query query(m_database);
            // Made once, after the last slip and inside the same transaction, so a false result
            // here takes the slips back as well.
            completed = TKyufSoktInfo().Make(query, true, m_setting.TeisyutuYM, m_setting.JigyosyoCD, m_setting.JigyosyoNo);
        }
        if (mode == Mode::Write) {
            if (completed)
                m_database.commit();
            else
                m_database.rollback();
        }
    } catch (const db::EngineError& error) {
        // The error may come from Load, before the transaction is started, or from check mode,
        // which starts none.
        if (m_database.inTransaction())
            m_database.rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("給付管理票情報"));
        completed = false;
    } catch (...) {
        // Whatever else goes wrong, nothing written stays.
        if (m_database.inTransaction())
            m_database.rollback();
        m_slip->clear();
        throw;
    }
    m_slip->clear();
    if (completed)
        finishResult();
    return completed;
}

bool TConsigneeSlipImport::walk(const TSlipFileContent& file, Mode mode)
{
    // Findings and records are both in line order, so a single index that only moves forward pairs
    // them.
    std::size_t nextFinding = 0;
    for (const TSlipFileRecord& record : file.Records) {
        if (OnProgress)
            OnProgress(record.Line, file.LineCount);
        // What the reader found on the line is told first, whatever the line's kind.
        bool faulty = false;
        for (; nextFinding < file.Findings.size() && file.Findings[nextFinding].Line <= record.Line; ++nextFinding) {
            const TSlipFileFinding& finding = file.Findings[nextFinding];
            addLog(2, finding.Title, finding.Detail, finding.Advice, record);
            faulty = true;
        }
        if (record.Kind == TSlipRecordKind::Control) {
            if (!controlRecord(record))
                return false;
            continue;
        }
        // Data records with an exchange id that is neither slip nor summary stay in, so that
        // recordChecks can warn about them.
        if (record.Kind != TSlipRecordKind::Data || record.text(f::ExchangeId) == kSummaryExchangeId)
            continue;
        bool process = !faulty;
        recordChecks(record, process);
        // A line record just adds to m_slip. The closing record carries the person, the limits and
        // the total, so checks on the whole slip wait until it arrives.
        if (!record.isClosing()) {
            lineRecord(record);
            continue;
        }
        if (!closingRecord(record, process, mode))
            return false;
    }
    // Blank lines yield no record, so the last report in the loop may stop short of LineCount.
    if (OnProgress)
        OnProgress(file.LineCount, file.LineCount);
    return true;
}

bool TConsigneeSlipImport::controlRecord(const TSlipFileRecord& record)
{
    QString refusal;
    // The tests run in this order and the first that fails gives the message. A control record cut
    // off just before its month reads the month as 0 and is refused by the last test.
    if (record.text(f::DataKind) != kSlipDataKind)
        refusal = QStringLiteral("このファイルは給付管理票情報ではありません");
    else if (padded(record.text(f::AddressedOffice)) != m_setting.JigyosyoNo)
        refusal = QStringLiteral("このファイルは提出事業所への給付管理票情報ではありません");
    else if (record.number(f::ProcessMonth) != m_setting.TeisyutuYM)
        refusal = QStringLiteral("提出年月が一致しません");
    if (refusal.isEmpty())
        return true;
    ZXR().MError(refusal);
    return false;
}

void TConsigneeSlipImport::recordChecks(const TSlipFileRecord& record, bool& process)
{
    const QString exchange = record.text(f::ExchangeId);
    if (exchange != kSlipExchangeId && exchange != kSummaryExchangeId) {
        addLog(1, QStringLiteral("交換識別番号が不正"),
               QStringLiteral("交換識別番号に給付管理票情報以外の '") + exchange + QStringLiteral("' が設定されています。"), kR3,
               record);
        process = false;
    }
    const QString month = record.text(f::ServiceMonth);
    if (month.isEmpty()) {
        addLog(1, QStringLiteral("対象年月が未設定"), QStringLiteral("対象年月が設定されていません。"), kR4, record);
        process = false;
    } else {
        // Numbers in yyyymm form compare in calendar order: with a submission month of 202405, the
        // months 200604 to 202404 pass, 200603 is too early and 202405 too late. A month that is
        // not a number reads 0 and is reported as too early.
        const int value = record.number(f::ServiceMonth);
        if (value < 200604) {
            addLog(1, QStringLiteral("対象年月が無効"),
                   QStringLiteral("対象年月に平成18年3月以前の '") + month + QStringLiteral("' が設定されています。"), kR4, record);
            process = false;
        }
        if (value >= m_setting.TeisyutuYM) {
            addLog(1, QStringLiteral("対象年月が無効"),
                   QStringLiteral("対象年月に提出年月以降の '") + month + QStringLiteral("' が設定されています。"), kR4, record);
            process = false;
        }
    }
    const QString plan = record.text(f::PlanKind);
    if (plan != u"3") {
        addLog(1, QStringLiteral("居宅サービス計画作成区分コードが不正"),
               QStringLiteral("居宅サービス計画作成区分コードに '3' 以外の値 '") + plan + QStringLiteral("' が設定されています。 "),
               kR4, record);
        process = false;
    }
}

void TConsigneeSlipImport::lineRecord(const TSlipFileRecord& record)
{
    const QString number = record.text(f::ServiceOffice);
    const QString kind = record.text(f::ServiceKind);
    // Added before the office is looked up, so an unregistered office does not also cause a
    // difference in the total: lines of 1000 and 500 units give 1500 even when the second office
    // is unknown. Units that are not a number add 0.
    m_slip->UnitSum += record.number(f::Units);
    const int sigen = m_masters.sigenOfKind(kind);
    const QString sigenName = sigen >= 0 ? m_master.GetSigenName(sigen) : QString();
    const TImportOffice* office = m_masters.officeByNumber(number);
    if (office == nullptr) {
        addLog(2, QStringLiteral("サービス事業所が未登録"), QStringLiteral("給付管理票明細のサービス事業所の登録データがありません。"),
               lines({kCsvSide,
                      QStringLiteral("②登録データがない場合は、") + kOfficeScreen + QStringLiteral("事業所番号 '") + number
                          + QStringLiteral("' サービス事業所および '") + sigenName
                          + QStringLiteral("' サービス事業を登録してください。"),
                      serviceOfficeThird(number)}),
               record);
        // The line is missing from the slip from here on. The level 2 entry keeps such an
        // incomplete slip from being committed.
        return;
    }
    // The agency lookup is asked only with a real resource code, so the sign test must stay first.
    if (sigen < 0 || !m_masters.hasAgency(office->Code, sigen)) {
        addLog(2, QStringLiteral("サービス事業所サービス種類が未登録"), QStringLiteral("給付管理票明細のサービス事業の登録データがありません。"),
               lines({kCsvSide,
                      QStringLiteral("②登録データがない場合は、") + kOfficeScreen + QStringLiteral("'") + number + u' '
                          + office->Name + QStringLiteral("' サービス事業所に '") + sigenName
                          + QStringLiteral("' サービス事業を登録してください。"),
                      serviceOfficeThird(number)}),
               record);
        return;
    }
    // Lines join the slip in file order. The item keeps the units as the file's text, while
    // UnitSum holds the numeric reading used for the total.
    auto item = std::make_unique<THKyufuItem>();
    item->ServiceJigyosyoCD = office->Code;
    item->JigyosyoName = office->Name;
    item->JigyosyoNo = office->Number;
    item->JigyosyoKbnIndex = identificationKind(office->KbnCD);
    item->ServiceSyurui = kind;
    item->KeikakuTensu = record.text(f::Units);
    m_slip->Kanri.Rep.Items.push_back(std::move(item));
}

bool TConsigneeSlipImport::closingRecord(const TSlipFileRecord& record, bool process, Mode mode)
{
    Slip& slip = *m_slip;
    const QString hihoken = record.text(f::Hihoken);
    // Takes characters 3 to 8: 00123456 gives 123456. A shorter field gives fewer characters and
    // finds no insurer, as the list holds six-digit numbers.
    slip.Insurer = m_masters.insurer(record.text(f::Insurer).mid(2, 6));
    if (slip.Insurer != nullptr)
        slip.Recipient = m_masters.recipient(slip.Insurer->Number, hihoken, record.number(f::ServiceMonth));
    slip.CareManager = m_masters.staffByNumber(record.text(f::CareManager));
    // Fills in the consignee, its care manager and the certification of the slip as it checks, so
    // it must run before writeSlip.
    checkSlipRecord(record, process);
    if (slip.ReadFailed)
        return false;
    if (slip.Insurer == nullptr || !slip.Recipient)
        process = false;
    // With process still true, Insurer, Recipient and Record are all set, since checkSlipRecord
    // clears it when one is missing; writeSlip relies on this and does not test them. The
    // consignee and the staff may still be null.
    if (process) {
        // writeSlip hands m_hoken to the save functions and takes the insured number and the
        // insurer for the data check from it, so it must describe this person first.
        m_hoken.RiyosyaID = slip.Recipient->ID;
        m_hoken.SichosonCD = slip.Insurer->SichosonCD;
        m_hoken.HokensyaNo = slip.Insurer->Number;
        m_hoken.HiHokensyaNo = hihoken;
        if (mode == Mode::Write && !writeSlip(record))
            return false;
        // Counted in check mode too, where it shows how many slips a write run would take.
        ++m_processed;
    }
    ++m_slips;
    if (slip.Recipient)
        m_result << QStringLiteral("*** ") + hihoken + u' ' + slip.Recipient->fullName()
                        + (process ? QStringLiteral(" 様 処理対象○") : QStringLiteral(" 様 処理対象外×"));
    else
        m_result << QStringLiteral("*** (不明な被保険者) 処理対象外×");
    m_result << QString();
    // The next line record belongs to another slip; without this its units and items would be
    // added to the ones just closed.
    slip.clear();
    return true;
}

// Goes on through the groups of checks rather than stopping at the first finding, so that one pass
// reports as much as possible; a failed read of the certification is the exception. Findings that
// clear process leave the slip out, others are reported while the slip goes on.
void TConsigneeSlipImport::checkSlipRecord(const TSlipFileRecord& record, bool& process)
{
    Slip& slip = *m_slip;
    // The consignee and its care manager.
    const QString consignee = record.text(f::ConsigneeOffice);
    if (consignee.isEmpty()) {
        addLog(1, QStringLiteral("委託先居宅介護支援事業所が未設定"), QStringLiteral("委託先居宅介護支援事業所番号が設定されていません。"),
               kR4, record);
        process = false;
    } else {
        // An unregistered consignee leaves process as it is; its level 2 entry is what keeps the
        // file from being written.
        slip.Consignee = m_masters.officeByNumber(consignee);
        if (slip.Consignee == nullptr)
            addLog(2, QStringLiteral("委託先居宅介護支援事業所が未登録"),
                   QStringLiteral("委託先居宅介護支援事業所 '") + consignee + QStringLiteral("' の登録データがありません。"),
                   r5(consignee), record);
        const QString manager = record.text(f::ConsigneeManager);
        // A missing manager number is a warning and an unknown one an error. With the number
        // missing, the slip is written with -1 and an empty number for the consignee's manager.
        if (manager.isEmpty()) {
            addLog(1, QStringLiteral("委託先担当介護支援専門員が未設定"), QStringLiteral("委託先担当介護支援専門員番号が設定されていません。"),
                   kAsk + QStringLiteral("警告を無視して取り込んだ場合、委託先担当介護支援専門員番号が未設定のエラーとなります。"), record);
        } else {
            slip.ConsigneeStaff = m_masters.staffByNumber(manager);
            if (slip.ConsigneeStaff == nullptr)
                addLog(2, QStringLiteral("委託先担当介護支援専門員が未登録"),
                       QStringLiteral("委託先担当介護支援専門員 '") + manager + QStringLiteral("' の登録データがありません。"),
                       r6(manager, QStringLiteral("委託先担当介護支援専門員")), record);
        }
        // Compares office codes, so it applies only to a registered consignee. A slip for another
        // consignee than the chosen one is skipped with a warning, and the rest of the file can
        // still be taken in.
        if (slip.Consignee != nullptr && slip.Consignee->Code != m_setting.ItakuJigyosyoCD) {
            addLog(1, QStringLiteral("委託先居宅介護支援事業所が不一致"),
                   QStringLiteral("指定された委託先居宅介護支援事業所と異なる事業所 '") + slip.Consignee->Name + u'('
                       + slip.Consignee->Number + QStringLiteral(")' が設定されています。 "),
                   QStringLiteral("指定のファイルが他の委託先居宅介護支援事業所のものであるか、設定に誤りがあります。委託先居宅介護支援事業所に内容の確認を行ってください。警告を無視して取り込んだ場合、当レコードは処理されません。"),
                   record);
            process = false;
        }
    }

    // The insurer, the insured person and the certification.
    const QString hihoken = record.text(f::Hihoken);
    const QString insurerNo = record.text(f::Insurer).mid(2, 6);
    const QString levelName = TMasterInfo::GetYokaigodoName(TMasterInfo::GetYokaigodoOrder(record.text(f::CareLevel)));
    // Built before the branches because both the unknown person and the missing certification
    // advise registering these values.
    const QString listL = lines({QStringLiteral("[保険者番号] ") + insurerNo, QStringLiteral("[被保険者番号] ") + hihoken,
                                 QStringLiteral("[要介護状態区分] ") + levelName,
                                 QStringLiteral("[限度額適用期間(開始)] ") + record.text(f::LimitStart),
                                 QStringLiteral("[限度額適用期間(終了)] ") + record.text(f::LimitEnd),
                                 QStringLiteral("[居宅・介護予防支給限度額] ") + record.text(f::Limit)});
    if (slip.Insurer == nullptr) {
        addLog(2, QStringLiteral("保険者が未登録"),
               QStringLiteral("保険者番号 '") + insurerNo + QStringLiteral("' の保険者が登録データにありません。"),
               lines({QStringLiteral("①保険者番号の誤りの場合は、委託先居宅介護支援事業所に確認ください。"),
                      QStringLiteral("②未登録の場合は、保険者登録画面（ﾒﾆｭｰ/基本情報/行政・機関/保険者）にて保険者番号 '") + insurerNo
                          + QStringLiteral("' の保険者を登録してください。")}),
               record);
        process = false;
    } else if (!slip.Recipient) {
        addLog(2, QStringLiteral("被保険者が未登録"),
               QStringLiteral("被保険者番号 '") + hihoken + QStringLiteral("' の被保険者番号が登録データにありません。"),
               lines({QStringLiteral("①被保険者番号の誤りの場合は、委託先居宅介護支援事業所に確認ください。"),
                      QStringLiteral("②未登録の場合は、") + kRecipientScreen + QStringLiteral("以下の被保険者および要介護認定情報を登録してください。"),
                      listL}),
               record);
        process = false;
    } else {
        const TImportRecipient& person = *slip.Recipient;
        const QString birth = record.text(f::BirthDate);
        // A person without a registered birth date is reported too. The difference is a warning:
        // the slip goes on, and writeSlip takes the file's date when it can be read.
        if (person.BirthDate <= 0 || birth != rtl::formatDateTime(u"yyyymmdd", person.BirthDate))
            addLog(1, QStringLiteral("生年月日が不一致"),
                   QStringLiteral("被保険者の生年月日'") + birth + QStringLiteral("'が登録データと一致しません。"),
                   lines({kCsvSide, QStringLiteral("②登録データ側の誤りの場合は、") + kRecipientScreen + QStringLiteral("被保険者の生年月日を訂正してください。")}),
                   record);
        const QString sex = record.text(f::Sex);
        if (sex != person.SexCode)
            addLog(1, QStringLiteral("性別が不一致"),
                   QStringLiteral("被保険者の性別 '") + sexName(sex) + QStringLiteral("' が登録データと一致しません。"),
                   lines({kCsvSide, QStringLiteral("②登録データ側の誤りの場合は、") + kRecipientScreen + QStringLiteral("被保険者の性別を訂正してください。")}),
                   record);
        // The certification the calculation library finds valid on the month's first day.
        slip.Record = std::make_unique<TRiyosyaInfo>();
        slip.Record->NinteiSeqNo = -1;
        db::Query query(m_database);
        // The month key can be dereferenced here: a recipient was found, and the lookup gives one
        // only for a valid month.
        const carecalc::RecipientLoadResult loaded = carecalc::loadRecipientResult(
            nullptr, query, person.ID, *slip.Record, *rtl::fromMonthKey(record.number(f::ServiceMonth)), kCarePlanResource);
        // A failed read is no missing certification: the import stops with the error shown.
        if (loaded == carecalc::RecipientLoadResult::ReadFailed) {
            slip.Record.reset();
            slip.ReadFailed = true;
            process = false;
            return;
        }
        if (loaded != carecalc::RecipientLoadResult::Loaded) {
            addLog(2, QStringLiteral("要介護認定情報が未登録"), QStringLiteral("当月有効で一致する要介護認定情報が登録データにありません。"),
                   lines({kRecipientScreen + QStringLiteral("以下の要介護認定情報を登録してください。"), listL}), record);
            // Without a record the slip cannot be written: it is left out rather than
            // stopping the walk, so the rest of the file is still checked.
            slip.Record.reset();
            process = false;
        } else {
            TRiyosyaInfo& held = *slip.Record;
            held.ApplyYokaigoInfo(kSlipForm);
            // The file's care level code is converted to its order first, the form in which it is
            // compared with the certification.
            if (TMasterInfo::GetYokaigodoOrder(record.text(f::CareLevel)) != held.YokaigoKbnCD)
                addLog(1, QStringLiteral("要介護状態区分コードが不一致"),
                       QStringLiteral("要介護認定情報の要介護状態区分 '") + levelName + QStringLiteral("' が登録データと一致しません。"),
                       r7(QStringLiteral("要介護状態区分を '") + levelName), record);
            const QString start = record.text(f::LimitStart);
            // Months are compared as yyyymm texts, so the day within the registered date plays no
            // part.
            if (start != monthOf(held.HomonTusyoFrom))
                addLog(1, QStringLiteral("限度額適用期間（開始）が不一致"),
                       QStringLiteral("要介護認定情報の限度額適用期間（開始） '") + start + QStringLiteral("' が登録データと一致しません。"),
                       r7(QStringLiteral("限度額適用期間（開始）を '") + start), record);
            const QString end = record.text(f::LimitEnd);
            if (end != monthOf(held.HomonTusyoTo))
                addLog(1, QStringLiteral("限度額適用期間（終了）が不一致"),
                       QStringLiteral("要介護認定情報の限度額適用期間（終了） '") + end + QStringLiteral("' が登録データと一致しません。"),
                       r7(QStringLiteral("限度額適用期間（終了）を '") + end), record);
            const QString limit = record.text(f::Limit);
            if (record.number(f::Limit) != held.HomonTusyoGendo)
                addLog(1, QStringLiteral("居宅・介護予防支給限度額が不一致"),
                       QStringLiteral("要介護認定情報の居宅・介護予防支給限度額 '") + limit + QStringLiteral("' が登録データと一致しません。"),
                       r7(QStringLiteral("居宅・介護予防支給限度額を '") + limit), record);
        }
    }

    // The slip's own items.
    const QString issuer = record.text(f::IssuingOffice);
    if (padded(issuer) != m_setting.JigyosyoNo) {
        addLog(1, QStringLiteral("介護予防支援事業所が不一致"),
               QStringLiteral("指定された介護予防支援事業所の事業所番号と異なる事業所番号 '") + issuer + QStringLiteral("' が設定されています。 "),
               kR4, record);
        process = false;
    }
    const QString sakusei = record.text(f::SakuseiKbn);
    if (sakusei != u"1" && sakusei != u"2" && sakusei != u"3")
        addLog(1, QStringLiteral("給付管理票情報作成区分コードが設定範囲外"),
               QStringLiteral("給付管理票情報作成区分コードに 1:新規,2:修正,3:取消 以外の値 '") + sakusei
                   + QStringLiteral("' が設定されています。 "),
               kAsk + QStringLiteral("警告を無視して取り込んだ場合、給付管理票情報作成区分が未設定のまま取り込まれます。"), record);
    if (record.text(f::SakuseiDate).isEmpty())
        addLog(1, QStringLiteral("給付管理票の作成年月日が未設定"), QStringLiteral("給付管理票の作成年月日が設定されていません。"),
               kAsk + QStringLiteral("警告を無視して取り込んだ場合、現在日付が設定されます。"), record);
    if (record.text(f::SlipKind) != u"3") {
        addLog(1, QStringLiteral("給付管理票種別区分コードが不正"),
               QStringLiteral("給付管理票種別区分コードに3:居宅サービス・介護予防サービス給付管理票 以外の値が設定されています。 "), kR4,
               record);
        process = false;
    }
    const QString careManager = record.text(f::CareManager);
    // An empty number is accepted without a warning; the slip is then written with -1 and no
    // number.
    if (!careManager.isEmpty() && slip.CareManager == nullptr)
        addLog(1, QStringLiteral("担当介護支援専門員が未登録"),
               QStringLiteral("担当介護支援専門員 '") + careManager + QStringLiteral("' の登録データがありません。"),
               r6(careManager, QStringLiteral("担当介護支援専門員")), record);
    const QString sum = QString::number(slip.UnitSum);
    const QString total = record.text(f::TotalUnits);
    // Lines of 1000 and 500 units with a stated total of 1400 give this warning, and writeSlip
    // stores 1500, the sum of the lines.
    if (record.number(f::TotalUnits) != slip.UnitSum)
        addLog(1, QStringLiteral("給付計画単位数／日数の合計単位数と合計単位数が不一致"),
               QStringLiteral("給付管理票明細の給付計画単位数／日数を合計した単位数(") + sum + QStringLiteral(")と合計単位数(") + total
                   + QStringLiteral(")が不一致"),
               kAsk + QStringLiteral("警告を無視して取り込んだ場合、合計単位数には、給付計画単位数／日数の合計単位数が設定されます。"), record);
    // A total equal to the limit passes. Both figures compared are the closing record's own, not
    // the registered limit.
    if (record.number(f::TotalUnits) > record.number(f::Limit))
        addLog(1, QStringLiteral("給付計画単位数／日数が居宅・介護予防限度額をオーバー"),
               QStringLiteral("給付管理票明細の給付計画単位数／日数を合計した単位数(") + sum + QStringLiteral(")が居宅・介護予防限度額(")
                   + record.text(f::Limit) + QStringLiteral(")を超えています。"),
               kAsk + QStringLiteral("警告を無視して取り込んだ場合、居宅・介護予防限度額オーバーのエラーとなります。"), record);
}

// Saves the recipient row, the claim header, the slip and the consignee's office row, with the
// data check before the last. It neither commits nor rolls back: a false result travels through
// closingRecord and walk to CheckFile, which undoes the whole run.
bool TConsigneeSlipImport::writeSlip(const TSlipFileRecord& record)
{
    Slip& slip = *m_slip;
    TRiyosyaInfo& held = *slip.Record;
    const int serviceYM = record.number(f::ServiceMonth);
    const TClaimKey claim{m_setting.TeisyutuYM, serviceYM, m_setting.JigyosyoCD, slip.Recipient->ID, kSlipForm};
    db::Query query1(m_database), query2(m_database), query3(m_database);

    // The recipient row.
    THknRepRiyosyaInfo person;
    // Fills the row from the certification first; the assignments after it replace some of the
    // fields, so the order matters.
    fSetRiyosyaInfo(person, held, kSlipForm, serviceYM);
    person.Name = held.SimeiSei + u' ' + held.SimeiMei;
    person.Kana = held.SimeiSeiKana + u' ' + held.SimeiMeiKana;
    try {
        // The field list is indexed from 0 while slipfield counts from 1, so position 12 becomes
        // index 11.
        person.BirthDate = fCsvFieldDate(record.Fields, f::BirthDate - 1);
    } catch (const std::exception&) {
        // A birth date that is no date keeps the recipient's own; the check has warned.
    }
    person.Sex = record.number(f::Sex);
    // Fixed at 3, the one plan kind recordChecks lets through for a closing record that is
    // processed.
    person.KeikakuSakuseiKbn = 3;
    person.KyotakuJigyosyoCD = m_setting.JigyosyoCD;
    person.KyusotiCD = held.Kyusoti == u"1" ? 2 : 1;
    person.HokensyaNo = slip.Insurer->Number;
    person.HihokenNo = record.text(f::Hihoken);
    person.SichosonCD = slip.Insurer->SichosonCD;
    if (!fSaveRiyosyaInfo(query1, m_hoken, claim, person, false))
        return false;

    // The claim header: a new claim for the month before the submission month (or later),
    // else a late claim when the slip is new and a re-claim when it corrects or cancels.
    const int monthBefore = rtl::addMonthsToKey(m_setting.TeisyutuYM, -1);
    const int sakusei = record.number(f::SakuseiKbn);
    // With a submission month of 202405, a slip for 202404 gets 1. One for 202403 gets 2 with
    // creation kind 1, and 3 with any other kind.
    const int category = serviceYM >= monthBefore ? 1 : sakusei == 1 ? 2 : 3;
    if (!TRiyosyaSkInfo(m_hoken).fSaveRiyosyaSeikyuInfo(query1, true, claim, category, 1, false))
        return false;

    // The slip.
    TKyufuHeader& header = slip.Kanri.Header;
    // The slip object is reused through the file, so values of the person before would stay in the
    // header without this reset.
    header = TKyufuHeader{};
    header.HokensyaNo = slip.Insurer->Number;
    header.HihokenNo = person.HihokenNo;
    header.Name = person.Name;
    header.Kana = person.Kana;
    header.BirthDate = person.BirthDate;
    header.Sex = person.Sex;
    // The limit comes from the registered certification, whereas the care level and the limit
    // period below come from the file; the check has warned where they differ.
    header.SikyuGendo = QString::number(held.HomonTusyoGendo);
    header.SakuseiKbn = sakusei;
    header.KeikakuSakuseiKbn = 3;
    header.YokaigoKbn = TMasterInfo::GetYokaigodoOrder(record.text(f::CareLevel));
    const std::optional<rtl::TDateTime> start = rtl::fromMonthKey(record.number(f::LimitStart));
    const std::optional<rtl::TDateTime> end = rtl::fromMonthKey(record.number(f::LimitEnd));
    // The period runs from the first day of the start month to the last day of the end month:
    // 202404 to 202503 is stored as 1 April 2024 to 31 March 2025. An unreadable month is stored
    // as 0.
    header.GendoStart = start ? *start : 0;
    header.GendoEnd = end ? rtl::lastDayOfMonth(*end) : 0;
    // Here -1 and an empty number stand for no care manager; the consignee's manager below follows
    // the same rule.
    header.SyokuinCD = slip.CareManager != nullptr ? slip.CareManager->Code : -1;
    header.SienSenmoninNo = slip.CareManager != nullptr ? slip.CareManager->SenmoninNo : QString();
    // The consignment flag depends on the registered office that was found, not on the number in
    // the file.
    header.Itaku = slip.Consignee != nullptr;
    header.ItakuJigyosyoCD = slip.Consignee != nullptr ? QString::number(slip.Consignee->Code) : QString();
    header.ItakuJigyosyoNo = slip.Consignee != nullptr ? slip.Consignee->Number : QString();
    header.ItakuSyokuinCD = slip.ConsigneeStaff != nullptr ? slip.ConsigneeStaff->Code : -1;
    header.ItakuSenmoninNo = slip.ConsigneeStaff != nullptr ? slip.ConsigneeStaff->SenmoninNo : QString();
    slip.Kanri.Rep.SiteiSyokei.clear();
    slip.Kanri.Rep.KijunGaitoSyokei.clear();
    slip.Kanri.Rep.Gokei = QString::number(slip.UnitSum);
    const TMeisaiCheckRun checkRun{m_check, m_logQuery};
    if (!fSaveKyufuKanriH(checkRun, query1, query2, query3, m_hoken, claim, slip.Kanri, false))
        return false;
    // The data check runs on the form 72 claim of the same person and months, not on the slip's
    // own key, and after the slip has been saved.
    const TClaimKey careManagement{m_setting.TeisyutuYM, serviceYM, m_setting.JigyosyoCD, slip.Recipient->ID,
                                   kCareManagementForm};
    if (!m_check.fSeikyuDataCheck(query1, query2, query3, m_logQuery, careManagement, m_hoken.HiHokensyaNo,
                                  m_hoken.SichosonCD, false))
        return false;

    // The consignee's office row of the months.
    if (slip.Consignee != nullptr
        && !fSaveJigyosyoInfo(query1, m_setting.TeisyutuYM, serviceYM, slip.Consignee->Code, false))
        return false;
    return true;
}

void TConsigneeSlipImport::addLog(quint8 level, const QString& title, const QString& detail, const QString& advice,
                                  const TSlipFileRecord& record)
{
    AddCsvLog(m_log, m_result, level, QString(), title, detail, advice, record.Fields);
}

void TConsigneeSlipImport::finishResult()
{
    // m_slips counts closing records, processed or not, so a file without one is reported as
    // having no data.
    if (m_slips == 0) {
        m_result << QStringLiteral("【結果】 データなし") << QStringLiteral("【件数】 0件");
        return;
    }
    const int warnings = fLogKindCount(m_log, 1);
    const int errors = fLogKindCount(m_log, 2);
    m_result << QStringLiteral("--------------------------------------------------------------") << QString();
    // Errors outrank warnings, so a file with both is shown as having errors.
    m_result << (errors > 0     ? QStringLiteral("【結果】 エラーあり")
                 : warnings > 0 ? QStringLiteral("【結果】 警告あり")
                                : QStringLiteral("【結果】 正常終了"));
    m_result << QStringLiteral("【データ件数】 ") + QString::number(m_slips) + QStringLiteral("件")
             << QStringLiteral("【処理対象件数】 ") + QString::number(m_processed) + QStringLiteral("件")
             << QStringLiteral("【警告】 ") + QString::number(warnings) + QStringLiteral("件")
             << QStringLiteral("【エラー】 ") + QString::number(errors) + QStringLiteral("件");
}

} // namespace claimtargets
