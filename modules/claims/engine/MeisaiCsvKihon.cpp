/*
 * Builds the basic record of one statement as a CSV line, checking the stored rows on the way, and
 * writes it to the claim file when the mode asks for it. KihonRecord carries the state from step
 * to step: usage, recipient and amounts are read into m_kihon, the line is built from it, and the
 * totals are compared with it. The order matters, because later steps use the dates, the insured
 * number and the entry list of earlier ones. Faults in the content are logged and the record goes
 * on, while an engine error in a read ends it with a message and false.
 */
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
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

bool isOneOf(const QString& recordID, std::initializer_list<const char*> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const char* id) { return recordID == QLatin1String(id); });
}

// Records whose stay is held to the 30-day limit of checkShortStayLength. They also count as
// care-plan records, so they fill fields 19 and 20.
bool isShortStayRecord(const QString& id)
{
    return isOneOf(id, {"7142", "7143", "7144", "7152", "7153", "7154", "7155", "7156", "7162", "7163", "7164", "7165",
                        "7175", "7176", "7177"});
}

bool isFacilityRecord(const QString& id)
{
    // Records whose stay and away days must fit the part of the month the stay covers; the
    // short-stay records are checked by length instead.
    return isOneOf(id, {"7171", "7172", "7173", "7174", "7181", "7182", "7183", "7191", "7192", "7193", "7194", "7195",
                        "7196", "71A1", "71A2", "71A3"});
}

bool isStayRecord(const QString& id)
{
    return isShortStayRecord(id) || isFacilityRecord(id);
}

// Decides whether the plan's creation class is required and whether fields 19 and 20 are filled or
// left empty.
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

// The yyyymmdd form lets the checks below compare dates as plain text: "20240430" sorts before
// "20240501". An empty text sorts before every date, so callers test for it where a missing date
// must not count as early.
QString dateText(rtl::TDateTime value)
{
    // A day from the year 1000 on is its day key; the formatter for the rest.
    const int day = rtl::toDayKey(value);
    return day >= 10000101 ? QString::number(day) : rtl::formatDateTime(u"yyyymmdd", value);
}

// A text that is no valid day key gives the zero date instead of an error.
rtl::TDateTime dateOf(const QString& yyyymmdd)
{
    const std::optional<rtl::TDateTime> date = rtl::fromDayKey(yyyymmdd.toInt());
    return date ? *date : 0;
}

// One stored row of a selection, its fields by their position in the selection's columns.
class StoredRow {
public:
    // Holds a reference to the row set, not a copy, so the set has to outlive this object.
    StoredRow(const db::RowSet& rows, int row) : m_rows(rows), m_row(row) {}

    db::Field field(int column) const { return m_rows.field(m_row, column); }
    bool isNull(int column) const { return field(column).isNull(); }
    // Empty when null.
    QString text(int column) const
    {
        const db::Field stored = field(column);
        return stored.isNull() ? QString() : stored.asText();
    }
    // 0 when null.
    qint64 integer(int column) const
    {
        const db::Field stored = field(column);
        return stored.isNull() ? 0 : stored.asInteger();
    }
    // yyyymmdd; empty when null.
    QString date(int column) const
    {
        const db::Field stored = field(column);
        return stored.isNull() ? QString() : dateText(stored.asDateTime());
    }

private:
    const db::RowSet& m_rows;
    int m_row;
};

// The position of the column in the rows of a selection of every column.
int columnOf(const db::RowSet& rows, const QString& name)
{
    // The lookup happens after the read, outside KihonRecord::read, so this exception does not
    // become a ReadFailure and passes through fMakeMeisaiCsv to its caller.
    const std::optional<int> index = rows.columnIndex(name);
    if (!index)
        throw db::DatabaseError(QStringLiteral("the rows have no column ") + name);
    return *index;
}

// The selections of the record. Whole rows are read where the statement's other records
// read the same table (one read of it serves them all); each enumeration gives the
// positions of a listed selection's columns, in the order they are listed.

const TMeisaiCsvSelect& usageSelect(bool twin)
{
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid. Index 0 is the statement's table, index 1 the twin's.
    static const TMeisaiCsvSelect selects[2] = {
        {QStringLiteral("*"), claims::receiptTable(QStringLiteral("利用状況"), false), {}, {}, {}},
        {QStringLiteral("*"), claims::receiptTable(QStringLiteral("利用状況"), true), {}, {}, {}}};
    return selects[twin ? 1 : 0];
}

const TMeisaiCsvSelect& recipientSelect(bool twin)
{
    static const TMeisaiCsvSelect selects[2] = {
        {QStringLiteral("*"), claims::receiptTable(QStringLiteral("利用者情報"), false), {}, {}, {}},
        {QStringLiteral("*"), claims::receiptTable(QStringLiteral("利用者情報"), true), {}, {}, {}}};
    return selects[twin ? 1 : 0];
}

// The columns the record takes from the usage row, in the order of the enumeration.
enum UsageColumn { UStart, UStop, UStopReason, UAdmission, UDischarge, UStayDays, UAwayDays, UAfterDischarge };
// Positions are looked up by name in this order and then picked by the enumeration, so both lists
// must change together.
constexpr QStringView kUsageColumns[] = {u"開始年月日", u"中止年月日", u"中止理由コード", u"入所年月日",
                                         u"退所年月日", u"入所実日数", u"外泊日数", u"退所後状態コード"};
// Catches a column added to only one of the two lists, but not two names in swapped order.
static_assert(std::size(kUsageColumns) == UAfterDischarge + 1);

// The care-plan offices of the office's recipients with their exchange numbers in the office
// master (a null office code looks up office 0).
enum PlanOfficeColumn { PCode, PNumber };

// Selected by month and office only, without the recipient's keys, so the same rows answer for
// every recipient of the office; planOfficeNumber picks the one it needs.
const TMeisaiCsvSelect& planOfficeSelect(bool twin)
{
    static const auto make = [](bool shortStay) {
        // The two tables spell this column differently: full-width ＣＤ in the twin, half-width CD
        // in the statement's table.
        const QString planOffice = shortStay ? QStringLiteral("居宅介護支援事業所ＣＤ") : QStringLiteral("居宅介護支援事業所CD");
        return TMeisaiCsvSelect{QStringLiteral("distinct M.事業所ＣＤ, M.事業所番号"),
                                claims::receiptTable(QStringLiteral("利用者情報"), shortStay)
                                    + QStringLiteral(" R join BASIC.事業所マスタ M on M.事業所ＣＤ = coalesce(R.") + planOffice
                                    + QStringLiteral(", 0)"),
                                QStringLiteral("R."), {}, {}, true};
    };
    static const TMeisaiCsvSelect selects[2] = {make(false), make(true)};
    return selects[twin ? 1 : 0];
}

// The statement's service lines of the main payer (all lines in the twin).
enum DetailColumn { DItemCode, DCount };

const TMeisaiCsvSelect& detailSelect(bool twin)
{
    // The extra condition is appended directly behind the key condition, which is why it begins
    // with " and ". The two selected columns have to stay in the order of DetailColumn.
    static const auto make = [](bool shortStay) {
        return TMeisaiCsvSelect{QStringLiteral("サービス項目コード, 日数回数"), claims::receiptTable(QStringLiteral("明細情報"), shortStay),
                                {}, shortStay ? QString() : QStringLiteral(" and 適用順位 = 1"), {}};
    };
    static const TMeisaiCsvSelect selects[2] = {make(false), make(true)};
    return selects[twin ? 1 : 0];
}

// The tables of the amounts and the totals: the statement's, its twin's, or the views of the
// care-management statements that leave out the rows of order 9 and above.
enum class AmountSource { Main, Twin, SumView };

// The twin takes precedence over the record ID: 8171 reads the views only when the request is not
// for the short-stay tables.
AmountSource amountSource(const QString& recordID, bool twin)
{
    if (twin)
        return AmountSource::Twin;
    return recordID == QLatin1String("8171") ? AmountSource::SumView : AmountSource::Main;
}

// Positions in the select list of amountSelect: the A names are the order and the insurance
// amounts, the K names the public payer's. KPayer is position 8, the ninth column listed; a column
// inserted in the list needs its name inserted at the same place here.
enum AmountColumn {
    AOrder, ARate, ATensu, AClaim, AShare, AEmergency, ASpecial, AMeal, KPayer, KRecipient, KRate, KTensu, KClaim,
    KShare, KEmergency, KSpecial, KMeal
};

const TMeisaiCsvSelect& amountSelect(AmountSource source)
{
    static const auto make = [](const QString& table) {
        // The order by 適用順位 matters: readAmounts appends entries as the rows come, and the later
        // steps find a payer by its position in that list.
        return TMeisaiCsvSelect{QStringLiteral("適用順位, 保険給付率, サービス点数, 保険請求額, 保険利用者負担額, 保険緊急療養合計額,"
                                               " 保険特定診療合計額, 保険食事提供費請求額, 公費負担者番号, 公費受給者番号, 公費給付率,"
                                               " 公費サービス点数, 公費請求額, 公費本人負担額, 公費緊急療養合計額, 公費特定診療合計額,"
                                               " 公費食事提供費請求分"),
                                table, {}, {}, QStringLiteral("適用順位")};
    };
    static const TMeisaiCsvSelect selects[3] = {make(claims::receiptTable(QStringLiteral("基本情報"), false)),
                                                make(claims::receiptTable(QStringLiteral("基本情報"), true)),
                                                make(QStringLiteral("RECEIPT.基本情報_計VIEW"))};
    // The enumerator is the array index, so the three selections must stand in the order Main,
    // Twin, SumView.
    return selects[static_cast<int>(source)];
}

const TMeisaiCsvSelect& totalsSelect(AmountSource source)
{
    // Rows come one per service kind and payer order; checkTotals regroups them by payer order
    // alone.
    static const auto make = [](const QString& table) {
        return TMeisaiCsvSelect{QStringLiteral("*"), table, {}, {}, QStringLiteral("サービス種類コード, 適用順位")};
    };
    static const TMeisaiCsvSelect selects[3] = {make(claims::receiptTable(QStringLiteral("集計情報"), false)),
                                                make(claims::receiptTable(QStringLiteral("集計情報"), true)),
                                                make(QStringLiteral("RECEIPT.集計情報_計VIEW"))};
    return selects[static_cast<int>(source)];
}

// The statement's seven keys, named after the alias, as the condition of its rows.
QString keyCondition(const QString& alias, bool officeOnly)
{
    QString condition = QStringLiteral(" where %1請求年月 = :SeikyYM and %1サービス提供年月 = :SvsYM and %1事業所ＣＤ = :JigyosyoCD").arg(alias);
    if (!officeOnly)
        condition += QStringLiteral(" and %1ＩＤ番号 = :RiyousyaID and %1市町村ＣＤ = :SichosonCD and %1被保険者番号 = :HHknsBng"
                                    " and %1様式ＣＤ = :YousikiCD")
                         .arg(alias);
    return condition;
}

// Has to be called with the same officeOnly value as keyCondition, since the last four parameters
// exist in the statement only when it is off. A month that is not a number is bound as -1, an
// office code that is not a number as 0.
void bindKeys(db::Query& query, const TMeisaiCsvRequest& request, bool officeOnly)
{
    query.parameter(QStringLiteral("SeikyYM")).setInteger(codeOf(request.SkNengetsu));
    query.parameter(QStringLiteral("SvsYM")).setInteger(codeOf(request.TeikyoYM));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(numberOf(request.JigyosyoCD));
    if (officeOnly)
        return;
    query.parameter(QStringLiteral("RiyousyaID")).setText(request.RiyosyaKey);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(request.SichosonCD);
    query.parameter(QStringLiteral("HHknsBng")).setText(request.HiHokensyaNo);
    query.parameter(QStringLiteral("YousikiCD")).setInteger(fGetYosikiCd(request.RecordID));
}

// A failure of one of the reading steps: shown with the step's table, the record given up.
struct ReadFailure {
    db::EngineError error;
    QString table;
};

// The record of one statement, built by one call.
class KihonRecord {
public:
    // Keeps references to the row source, the request and the logger, which must outlive the
    // record. The service month is split by division: 202404 gives year 2024 and month 4, hence
    // the bounds "20240401" and "20240430" that the date checks compare with.
    KihonRecord(TMeisaiCsvRows& rows, const TMeisaiCsvRequest& request, TCsvErrLogger& logger)
        : m_rows(rows), m_request(request), m_logger(logger), m_id(request.RecordID),
          m_yosikiCD(fGetYosikiCd(request.RecordID)), m_teikyoYM(codeOf(request.TeikyoYM)),
          m_amounts(amountSource(request.RecordID, request.ShortStay))
    {
        const int year = m_teikyoYM / 100;
        const int month = m_teikyoYM % 100;
        m_firstDay = rtl::encodeDate(year, month, 1);
        m_lastDay = zxcommon::fGetLastDate(m_firstDay);
        m_first = dateText(m_firstDay);
        m_last = dateText(m_lastDay);
    }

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
    // The statement's rows of the selection; an engine error becomes a ReadFailure of the table.
    const db::RowSet& read(const QString& table, const TMeisaiCsvSelect& select);
    // The statement's service lines, read at the first call.
    const db::RowSet& serviceLines();
    // The exchange number of the care-plan office in the office master; empty without one.
    QString planOfficeNumber(int jigyosyoCD);
    // A stop reason or post-discharge code the exchange format knows in the service month.
    bool isValidCode(int code) const;
    void readOnlyLeaveMarker();
    void checkNutritionDays();
    void checkStayDates();
    void checkShortStayLength();
    void checkFacilityPeriod();
    void appendEntryFields(bool allMunicipal);

    TMeisaiCsvRows& m_rows;
    const TMeisaiCsvRequest& m_request;
    TCsvErrLogger& m_logger;
    const QString m_id;
    const int m_yosikiCD;
    const int m_teikyoYM;
    const AmountSource m_amounts;
    rtl::TDateTime m_firstDay = 0;
    rtl::TDateTime m_lastDay = 0;
    QString m_first;
    QString m_last;

    // Filled by the three reading steps and only read from buildLine on.
    THknDnsKihon m_kihon;
    bool m_hasUsage = false;
    // Without a recipient row readAmounts and checkTotals do nothing, and fields 19 and 20 stay
    // empty.
    bool m_hasRecipient = false;
    // Kept apart from the day count, because a null and a stored 0 both become 0 through numberOf,
    // and only the null is logged as missing stay days.
    bool m_nyusyoDaysNull = true;
    // Set when the statement has lines and all of them carry leave codes; it then allows a month
    // without stay days and a discharge before the month.
    bool m_onlyLeave = false;
    // Points into a row set held by m_rows, so the row source must keep its earlier results in
    // place while it reads others.
    const db::RowSet* m_serviceLines = nullptr;
    TCsvRecord m_line;
};

// Adds the table name the message needs. Only the read itself is covered; errors raised while the
// rows are evaluated are not converted.
const db::RowSet& KihonRecord::read(const QString& table, const TMeisaiCsvSelect& select)
{
    try {
        return m_rows.rows(select);
    } catch (const db::EngineError& error) {
        throw ReadFailure{error, table};
    }
}

// Two checks share these lines and many forms need neither, so the read waits for the first use
// and happens once per record.
const db::RowSet& KihonRecord::serviceLines()
{
    if (!m_serviceLines)
        m_serviceLines = &read(QStringLiteral("明細情報"), detailSelect(m_request.ShortStay));
    return *m_serviceLines;
}

// A null plan office arrives as 0 from the recipient row, and the selection also joins a null as
// office 0, so both sides agree. The first matching row wins.
QString KihonRecord::planOfficeNumber(int jigyosyoCD)
{
    const db::RowSet& offices = read(QStringLiteral("事業所マスタ"), planOfficeSelect(m_request.ShortStay));
    for (int n = 0; n < offices.rowCount(); ++n) {
        const StoredRow office(offices, n);
        if (office.integer(PCode) == jigyosyoCD)
            return office.text(PNumber);
    }
    return {};
}

// Until the 200604 check holds the codes are 1 to 5. After that code 2 drops out: 1 and 3 to 8 are
// valid, and 9 as well once the 201804 check holds.
bool KihonRecord::isValidCode(int code) const
{
    if (!fChkSinTeikyo200604(m_teikyoYM))
        return code >= 1 && code <= 5;
    const int highest = fChkSinTeikyo201804(m_teikyoYM) ? 9 : 8;
    return code == 1 || (code >= 3 && code <= highest);
}

void KihonRecord::checkOfficeNumber()
{
    if (!fChkMojiType(m_request.JigyosyoNo, 3))
        log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
}

// Uses the first usage row only. Without one the dates stay empty and none of the checks below
// run, but the record is still built.
void KihonRecord::readUsage()
{
    const db::RowSet& rows = read(QStringLiteral("利用状況"), usageSelect(m_request.ShortStay));
    m_hasUsage = rows.rowCount() > 0;
    if (!m_hasUsage)
        return;
    const StoredRow row(rows, 0);
    const std::vector<int> columns = m_rows.positions(usageSelect(m_request.ShortStay), rows, kUsageColumns);
    // The selection reads every column, so the enumeration leads to a position by way of the
    // looked-up list, not directly.
    const auto column = [&](UsageColumn name) { return columns[std::size_t(name)]; };
    THknDnsKihon& k = m_kihon;
    k.StartDate = row.date(column(UStart));
    k.StopDate = row.date(column(UStop));
    k.StopReason = static_cast<int>(row.integer(column(UStopReason)));
    // The stop reason matters here only when there is a stop date; a null reason reads as 0 and is
    // then logged.
    if ((m_id == QLatin1String("7131") || m_id == QLatin1String("7132")) && !k.StopDate.isEmpty()
        && !isValidCode(k.StopReason))
        log(QStringLiteral("05001"), QStringLiteral("中止理由コード"));
    // For service month 202404 a start of 20240501 or a stop of 20240331 lies outside the month.
    // The three tests are independent, so one row can log more than one of them.
    if (isFormOf(m_yosikiCD, {1, 22, 23})) {
        if (!k.StartDate.isEmpty() && k.StartDate > m_last)
            log(QStringLiteral("08001"), QStringLiteral("開始年月日"));
        if (!k.StopDate.isEmpty() && k.StopDate < m_first)
            log(QStringLiteral("08001"), QStringLiteral("中止年月日"));
        if (!k.StartDate.isEmpty() && !k.StopDate.isEmpty() && k.StartDate > k.StopDate)
            log(QStringLiteral("08001"), QStringLiteral("開始年月日／中止年月日"));
    }
    // In these forms the same column holds the situation before admission, so it is tested as a
    // plain range: 2 is accepted here, unlike in isValidCode, and a null, read as 0, is logged.
    if (fChkSinTeikyo200904(m_teikyoYM) && isFormOf(m_yosikiCD, {5, 7, 8, 9, 62, 63, 64})) {
        const int highest = fChkSinTeikyo201804(m_teikyoYM) ? 9 : 8;
        if (k.StopReason < 1 || k.StopReason > highest)
            log(QStringLiteral("05001"), QStringLiteral("入所前の状況コード"));
    }
    k.NyusyoDate = row.date(column(UAdmission));
    if (isStayRecord(m_id) && k.NyusyoDate.isEmpty())
        log(QStringLiteral("05001"), QStringLiteral("入所年月日"));
    k.TaisyoDate = row.date(column(UDischarge));
    const int stayDays = column(UStayDays);
    m_nyusyoDaysNull = row.isNull(stayDays);
    k.NyusyoDays = row.text(stayDays);
    k.GaihakuDays = row.text(column(UAwayDays));
    k.AfterTaisyo = static_cast<int>(row.integer(column(UAfterDischarge)));

    // Must come before the date and day checks below, which ask m_onlyLeave. The lines matter only
    // when the stay is still open or ended before the month, as with a discharge on 20240328 for
    // 202404.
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
        // A month with neither stay days nor days away is accepted only when every service line is
        // a leave code.
        if (numberOf(k.NyusyoDays) == 0 && numberOf(k.GaihakuDays) == 0 && !m_onlyLeave)
            log(QStringLiteral("05001"), QStringLiteral("入所実日数と外泊日数"));
        checkFacilityPeriod();
        if (!k.TaisyoDate.isEmpty() && !isValidCode(k.AfterTaisyo))
            log(QStringLiteral("05001"), QStringLiteral("退所後状態コード"));
    }
}

// Compares every service line with the leave codes of the form and stops at the first other code.
// A statement without lines is not leave only, although the loop leaves the flag true; the row
// count test settles that.
void KihonRecord::readOnlyLeaveMarker()
{
    static const QStringList kLeaveCodes7{QStringLiteral("6501"), QStringLiteral("6502"), QStringLiteral("6276"),
                                          QStringLiteral("6277")};
    static const QStringList kLeaveCodes8{QStringLiteral("6501"), QStringLiteral("6502")};
    static const QStringList kLeaveCodes9{QStringLiteral("2851"), QStringLiteral("2852"), QStringLiteral("3851"),
                                          QStringLiteral("3852"), QStringLiteral("4851"), QStringLiteral("4852"),
                                          QStringLiteral("6851"), QStringLiteral("6852")};
    const QStringList& codes = m_yosikiCD == 7 ? kLeaveCodes7 : m_yosikiCD == 8 ? kLeaveCodes8 : kLeaveCodes9;
    const db::RowSet& lines = serviceLines();
    bool onlyLeave = true;
    for (int n = 0; n < lines.rowCount() && onlyLeave; ++n)
        onlyLeave = codes.contains(StoredRow(lines, n).text(DItemCode));
    m_onlyLeave = lines.rowCount() > 0 && onlyLeave;
}

// Adds up the day counts of the listed item codes, which may not exceed the stay days: two lines
// of 18 and 4 days make 22 and are logged as 08015 against 20 stay days.
void KihonRecord::checkNutritionDays()
{
    static const QStringList kCodes78{QStringLiteral("6274"), QStringLiteral("6275"), QStringLiteral("6280"),
                                      QStringLiteral("6281")};
    static const QStringList kCodes9{QStringLiteral("2774"), QStringLiteral("2775"), QStringLiteral("2780"),
                                     QStringLiteral("2781"), QStringLiteral("3774"), QStringLiteral("3775"),
                                     QStringLiteral("3780"), QStringLiteral("3781"), QStringLiteral("4774"),
                                     QStringLiteral("4775"), QStringLiteral("4780"), QStringLiteral("4781")};
    const QStringList& codes = m_yosikiCD == 9 ? kCodes9 : kCodes78;
    const db::RowSet& lines = serviceLines();
    qint64 days = 0;
    for (int n = 0; n < lines.rowCount(); ++n) {
        const StoredRow line(lines, n);
        if (codes.contains(line.text(DItemCode)))
            days += line.integer(DCount);
    }
    // The limit applies only until the 201504 check holds; stay days that are null count as 0.
    if (!fChkSinTeikyo201504(m_teikyoYM) && numberOf(m_kihon.NyusyoDays) < days)
        log(QStringLiteral("08015"));
}

// Each comparison needs its dates to be present, because an empty text would sort as the earliest
// day. A missing admission date has already been logged by readUsage.
void KihonRecord::checkStayDates()
{
    const THknDnsKihon& k = m_kihon;
    if (!k.NyusyoDate.isEmpty() && !k.TaisyoDate.isEmpty() && k.TaisyoDate < k.NyusyoDate)
        log(QStringLiteral("08001"), QStringLiteral("入所年月日／退所年月日"));
    if (!k.NyusyoDate.isEmpty() && k.NyusyoDate > m_last)
        log(QStringLiteral("08001"), QStringLiteral("入所年月日"));
    // A discharge before the month is accepted when the statement bills leave codes only.
    if (!k.TaisyoDate.isEmpty() && k.TaisyoDate < m_first && !m_onlyLeave)
        log(QStringLiteral("08001"), QStringLiteral("退所年月日"));
}

// April 1 to April 30 makes 30 days and passes; a discharge on May 1 makes 31 and logs 08012. A
// stay without a discharge runs to the end of the month, so one open since March 15 counts 47 days
// in April.
void KihonRecord::checkShortStayLength()
{
    // Both days count; a stay without an admission date counts from the zero date.
    const rtl::TDateTime from = m_kihon.NyusyoDate.isEmpty() ? 0 : dateOf(m_kihon.NyusyoDate);
    const rtl::TDateTime to = m_kihon.TaisyoDate.isEmpty() ? m_lastDay : dateOf(m_kihon.TaisyoDate);
    if (to - from + 1 > 30)
        log(QStringLiteral("08012"));
}

// Cuts the stay to the service month and compares its length with stay days plus days away.
// Admitted on April 10 and still there: 30 - 10 + 1 = 21 days, so 20 stay days and 2 away days log
// 08004.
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

// Relies on readUsage having run, since the check of the former-placement code looks at the
// admission date. Without a row the recipient's fields keep their defaults and nothing is logged
// here.
void KihonRecord::readRecipient()
{
    const db::RowSet& rows = read(QStringLiteral("利用者情報"), recipientSelect(m_request.ShortStay));
    m_hasRecipient = rows.rowCount() > 0;
    if (!m_hasRecipient)
        return;
    const StoredRow row(rows, 0);
    const auto column = [&](const char16_t* name) { return columnOf(rows, QString::fromUtf16(name)); };
    const bool twin = m_request.ShortStay;
    THknDnsRiyosya& r = m_kihon.Riyosya;
    r.HokensyaNo = row.text(column(u"保険者番号"));
    r.HiHokensyaNo = row.text(column(u"被保険者番号"));
    const db::Field birth = row.field(column(u"生年月日"));
    // A null birth date becomes 0, which the check below reports as missing.
    r.BirthDay = birth.isNull() ? 0 : birth.asDateTime();
    const db::Field sex = row.field(column(u"性別"));
    r.Seibetu = codeOf(sex.asText());
    // Kept as a flag of its own because 0 is accepted as a code; a null or a text that is not a
    // number leaves field 14 empty.
    r.SeibetuSet = !sex.isNull() && r.Seibetu >= 0;
    r.YokaigoKbn = static_cast<int>(row.integer(column(u"要介護状態区分コード")));
    r.NinteiStart = row.date(column(u"認定有効期間開始"));
    r.NinteiEnd = row.date(column(u"認定有効期間終了"));
    const int kyusoti = column(twin ? u"旧措置入所者特例コード" : u"旧措置入所者特例CD");
    // integer() gives 0 for a null, so the null is remembered here. For this code null and 0 are
    // both reported; for the creation class only the null is.
    const bool kyusotiNull = row.isNull(kyusoti);
    r.Kyusoti = static_cast<int>(row.integer(kyusoti));
    const int keikakuKbn = column(twin ? u"居宅サービス計画作成区分コード" : u"居宅SVC計画作成区分CD");
    const bool keikakuKbnNull = row.isNull(keikakuKbn);
    r.KeikakuKbn = static_cast<int>(row.integer(keikakuKbn));
    r.KeikakuJigyosyoCD = static_cast<int>(row.integer(column(twin ? u"居宅介護支援事業所ＣＤ" : u"居宅介護支援事業所CD")));

    if (!fChkMojiType(r.HokensyaNo, 3))
        log(QStringLiteral("05001"), QStringLiteral("保険者番号"));
    if (!fChkMojiType(r.HiHokensyaNo, 3))
        log(QStringLiteral("05001"), QStringLiteral("被保険者番号"));
    // The number must be exactly ten bytes long. A lower-case h is reported even then, and
    // readAmounts recognises only the capital H.
    if (rtl::byteLength(r.HiHokensyaNo) != 10 || r.HiHokensyaNo.startsWith(u'h'))
        log(QStringLiteral("08001"), QStringLiteral("被保険者番号"));
    if (r.BirthDay == 0)
        log(QStringLiteral("05001"), QStringLiteral("生年月日"));
    if (!r.SeibetuSet)
        log(QStringLiteral("05001"), QStringLiteral("性別"));

    // Creation class 1 goes with levels 1 to 7, class 3 with 8 and 9, and also with 10 once the
    // 201504 check holds. Other classes are not tested against the level.
    const int level = r.YokaigoKbn;
    const int kind = r.KeikakuKbn;
    const bool levelOutside = (kind == 1 && (level < 1 || level > 7))
                              || (!fChkSinTeikyo201504(m_teikyoYM) && kind == 3 && level != 8 && level != 9)
                              || (fChkSinTeikyo201504(m_teikyoYM) && kind == 3 && level != 8 && level != 9
                                  && level != 10);
    if (levelOutside) {
        // The listed forms accept any level from 1 to 10 once the 200604 check holds, whatever the
        // creation class. Level 0, which a null gives, never passes.
        const bool passes = level >= 1 && level <= 10 && fChkSinTeikyo200604(m_teikyoYM)
                            && isFormOf(m_yosikiCD, {5, 7, 8, 9, 62, 63, 64});
        if (!passes)
            log(QStringLiteral("08001"), QStringLiteral("要介護認定区分コード"));
    }
    // Logged in addition to the test above, which lets level 2 through for creation class 1.
    if (fChkSinTeikyo200904(m_teikyoYM) && level == 2)
        log(QStringLiteral("08017"));
    if (r.NinteiStart.isEmpty())
        log(QStringLiteral("05001"), QStringLiteral("認定有効期間開始"));
    if (r.NinteiEnd.isEmpty())
        log(QStringLiteral("05001"), QStringLiteral("認定有効期間終了"));
    if (isWelfareFacilityRecord(m_id)) {
        if (kyusotiNull || r.Kyusoti == 0)
            log(QStringLiteral("05001"), QStringLiteral("旧措置入所者特例コード"));
        // Code 1 goes with an admission from April 1, 2000 on. An empty admission date sorts
        // before that day and is logged too.
        if (r.Kyusoti == 1 && m_kihon.NyusyoDate < QLatin1String("20000401"))
            log(QStringLiteral("08010"));
    }
    if (isCarePlanRecord(m_id) && keikakuKbnNull)
        log(QStringLiteral("05001"), QStringLiteral("居宅サービス計画作成区分コード"));
}

// Fills KohiList so that a position equals the payer order: the row of order 1 adds two entries,
// the insurance at 0 and its public payer at 1, and each further row adds one. Rows of orders 1
// and 2 make three entries. buildLine and checkTotals rely on these positions.
void KihonRecord::readAmounts()
{
    // The amounts belong to the recipient's statement: without its row there are none.
    if (!m_hasRecipient)
        return;
    const bool mainTable = !m_request.ShortStay;
    // An H number is expected to have no insurance rate and no insurance claim; other numbers must
    // have both. The twin's rows are exempt from these tests.
    const bool hNumber = m_kihon.Riyosya.HiHokensyaNo.startsWith(u'H');
    const db::RowSet& rows = read(QStringLiteral("基本情報"), amountSelect(m_amounts));
    for (int n = 0; n < rows.rowCount(); ++n) {
        const StoredRow row(rows, n);
        if (row.integer(AOrder) == 1) {
            THknDnsKohiBetu insurance;
            insurance.Kyufuritu = row.text(ARate);
            insurance.Tensu = row.text(ATensu);
            insurance.SeikyuGaku = row.text(AClaim);
            insurance.FutanGaku = row.text(AShare);
            insurance.KinkyuGaku = row.text(AEmergency);
            insurance.TokuteiGaku = row.text(ASpecial);
            insurance.SyokujiGaku = row.text(AMeal);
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
            m_kihon.KohiList.push_back(std::move(insurance));
        }
        THknDnsKohiBetu kohi;
        kohi.FutansyaNo = row.text(KPayer);
        kohi.JukyusyaNo = row.text(KRecipient);
        kohi.Kyufuritu = row.text(KRate);
        kohi.Tensu = row.text(KTensu);
        kohi.SeikyuGaku = row.text(KClaim);
        kohi.FutanGaku = row.text(KShare);
        kohi.KinkyuGaku = row.text(KEmergency);
        kohi.TokuteiGaku = row.text(KSpecial);
        kohi.SyokujiGaku = row.text(KMeal);
        if (!kohi.FutansyaNo.isEmpty() && numberOf(kohi.Kyufuritu) == 0)
            log(QStringLiteral("05001"), QStringLiteral("公費給付率"));
        // Tests for null, not for empty: a stored empty payer number still goes through the
        // checks.
        if (!row.isNull(KPayer)) {
            if (!fChkMojiType(kohi.FutansyaNo, 3))
                log(QStringLiteral("08001"), QStringLiteral("公費負担者番号"));
            if (!fChkMojiType(kohi.JukyusyaNo, 3))
                log(QStringLiteral("08001"), QStringLiteral("公費受給者番号"));
            // A public payer may have no units when it pays emergency, special or meal amounts:
            // units 0 with a meal amount of 5000 passes both tests below.
            const qint64 extras = numberOf(kohi.KinkyuGaku) + numberOf(kohi.TokuteiGaku) + numberOf(kohi.SyokujiGaku);
            if (numberOf(kohi.Tensu) == 0 && extras == 0)
                log(QStringLiteral("05001"), QStringLiteral("公費サービス単位数"));
            if (numberOf(kohi.SeikyuGaku) + numberOf(kohi.FutanGaku) + extras == 0)
                log(QStringLiteral("08001"), QStringLiteral("公費"));
        }
        // Added even when the row names no public payer; leaving it out would move the following
        // payers one position forward.
        m_kihon.KohiList.push_back(std::move(kohi));
    }
}

// Appends the fields strictly by position. A value that is not given still needs its comma, or
// every field behind it would shift. Findings logged so far do not stop the line.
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
    // Starts at 1 because entry 0 is the insurance, which has no payer number. Three pairs are
    // written however many payers exist; a missing, empty or "-1" number leaves its field empty.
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
    // Fields 19 and 20 are filled or left empty together. An office without a number in the master
    // leaves only field 20 empty.
    if (isCarePlanRecord(m_id) && m_hasRecipient) {              // 19, 20
        pCsvQuote(QString::number(r.KeikakuKbn), line);
        const QString planOffice = planOfficeNumber(r.KeikakuJigyosyoCD);
        if (planOffice.isEmpty())
            fCsvAddComma(line);
        else
            pCsvZeroPadText(planOffice, line, 10);
        // Only creation classes 1 and 3 need an office number, and the class also decides which
        // item name the log shows.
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
    // Record 71R1 leaves the stop reason out even when one is stored.
    if (k.StopReason < 1 || m_id == QLatin1String("71R1"))       // 23
        fCsvAddComma(line);
    else
        pCsvQuote(QString::number(k.StopReason), line);
    pCsvQuote(k.NyusyoDate, line);                               // 24
    pCsvQuote(k.TaisyoDate, line);                               // 25
    // Record 8171 leaves the day fields empty, while the others write a number, 0 for a null.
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
    // Adds 28 fields in one call: four rates, then six amounts for each of four entries.
    appendEntryFields(allMunicipal);                             // 29 to 56

    // Independent of checkFacilityPeriod: this compares the stay days alone with the whole month,
    // so 31 days in April are logged.
    if (isFacilityRecord(m_id) && !k.NyusyoDate.isEmpty() && numberOf(k.NyusyoDays) > rtl::daysInMonth(m_firstDay))
        log(QStringLiteral("08001"), QStringLiteral("入所（院）実日数"));
}

// Always writes four entries, the insurance first. The rates take fields 29 to 32 and the amounts
// start at 33, six per entry, so entry 2 begins at field 45.
void KihonRecord::appendEntryFields(bool allMunicipal)
{
    const std::vector<THknDnsKohiBetu>& entries = m_kihon.KohiList;
    const bool sumRecord = m_id == QLatin1String("8171");
    TCsvRecord& line = m_line;
    qint64 rateSum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool present = i < entries.size();
        const qint64 rate = present ? numberOf(entries[i].Kyufuritu) : 0;
        // Summed before deciding whether the field is printed, so a rate left blank in the line
        // still counts for the check below.
        rateSum += rate;
        // The insurance rate is blank when all services are municipal ones. Record 8171 leaves it
        // blank as well, and prints only those public rates that are not 0.
        if ((i == 0 && allMunicipal) || (sumRecord && (i == 0 || !present || rate == 0)))
            fCsvAddComma(line);
        else
            pCsvZeroPadText(present ? entries[i].Kyufuritu : QString(), line, 3);
    }
    // One rate above 0 among the four entries is enough; the twin is not tested.
    if (rateSum == 0 && !m_request.ShortStay)
        log(QStringLiteral("08001"), QStringLiteral("保険給付率または公費給付率"));
    for (std::size_t i = 0; i < 4; ++i) {
        // A missing entry still takes six fields, so the entries behind it keep their places.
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
            // Record 8171 carries only units and claim, blank when 0; its other four amounts are
            // always empty.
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

// Sums the total rows of each payer order and compares them with the amounts that readAmounts
// stored, so that step has to come first. Differences are logged and do not stop the record.
void KihonRecord::checkTotals()
{
    // The totals are compared for the recipient's statement: without its row there is none.
    if (!m_hasRecipient)
        return;
    const db::RowSet& rows = read(QStringLiteral("集計情報"), totalsSelect(m_amounts));
    // The sums of each payer's rows, by payer order; a null amount adds nothing, and the rows
    // of a null payer order are a group of their own after the others (payer 0).
    struct Sums {
        qint64 Claim = 0, Share = 0, PublicClaim = 0, PublicShare = 0;
    };
    // The map walks the orders upwards, which the early exit in the comparison loop depends on.
    std::map<qint64, Sums> byOrder;
    std::optional<Sums> nullOrder;
    const int orderColumn = columnOf(rows, QStringLiteral("適用順位"));
    const int claimColumn = columnOf(rows, QStringLiteral("請求額"));
    const int shareColumn = columnOf(rows, QStringLiteral("利用者負担額"));
    const int publicClaimColumn = columnOf(rows, QStringLiteral("公費請求額"));
    const int publicShareColumn = columnOf(rows, QStringLiteral("公費本人負担額"));
    for (int n = 0; n < rows.rowCount(); ++n) {
        const StoredRow row(rows, n);
        // The group for null orders is created at its first row and reused for the later ones.
        Sums& sums = row.isNull(orderColumn) ? (nullOrder ? *nullOrder : nullOrder.emplace()) : byOrder[row.integer(orderColumn)];
        sums.Claim += row.integer(claimColumn);
        sums.Share += row.integer(shareColumn);
        sums.PublicClaim += row.integer(publicClaimColumn);
        sums.PublicShare += row.integer(publicShareColumn);
    }
    std::vector<std::pair<qint64, Sums>> groups(byOrder.begin(), byOrder.end());
    if (nullOrder)
        groups.emplace_back(0, *nullOrder);

    const std::vector<THknDnsKohiBetu>& entries = m_kihon.KohiList;
    // An entry that does not exist counts as 0, so totals for a payer without an amount row are
    // logged unless they are 0 too.
    const auto amountOf = [&](std::size_t entry, QString THknDnsKohiBetu::*member) {
        return entry < entries.size() ? numberOf(entries[entry].*member) : 0;
    };
    for (const auto& [order, sums] : groups) {
        // Orders of 4 and above have no place in the line. Groups come in ascending order, so the
        // first one found is logged once and the rest are skipped.
        if (order >= 4) {
            log(QStringLiteral("08011"));
            break;
        }
        // Rows of order 1 hold two payers: their insurance sums belong to entry 0, checked here,
        // and their public sums to entry 1, checked below.
        if (order == 1) {
            if (amountOf(0, &THknDnsKohiBetu::SeikyuGaku) != sums.Claim)
                log(QStringLiteral("08005"));
            if (amountOf(0, &THknDnsKohiBetu::FutanGaku) != sums.Share)
                log(QStringLiteral("08006"));
        }
        // The order serves directly as the entry position. For order 2, rows with public claims of
        // 7000 and 5000 must match a claim of 12000 in entry 2. A negative order is sent past the
        // end and so compared with 0.
        const std::size_t entry = order < 0 ? entries.size() : static_cast<std::size_t>(order);
        if (amountOf(entry, &THknDnsKohiBetu::SeikyuGaku) != sums.PublicClaim)
            log(QStringLiteral("08007"));
        if (amountOf(entry, &THknDnsKohiBetu::FutanGaku) != sums.PublicShare)
            log(QStringLiteral("08008"));
    }
}

// Works on the finished line, so it can run only after buildLine; each place is logged with its
// field number. Converting from UCS-4 keeps a character outside the basic plane whole, where a
// single QChar could not hold it.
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

// The result follows the order of the names, not that of the row set, so a caller can index it
// with its own enumeration.
std::vector<int> columnPositions(const db::RowSet& rows, std::span<const QStringView> names)
{
    std::vector<int> positions;
    positions.reserve(names.size());
    for (const QStringView name : names)
        positions.push_back(columnOf(rows, name.toString()));
    return positions;
}

// The selection plays no part here; the names are looked up in the row set at each call.
std::vector<int> TMeisaiCsvRows::positions(const TMeisaiCsvSelect&, const db::RowSet& rows, std::span<const QStringView> names)
{
    return columnPositions(rows, names);
}

// Runs the statement again at every call, even for a selection already read. The pieces have to
// follow in this order: columns, source, key condition, extra condition, order.
const db::RowSet& TStatementMeisaiCsvRows::rows(const TMeisaiCsvSelect& select)
{
    m_query.close();
    m_query.setSql(QStringLiteral("select ") + select.Columns + QStringLiteral(" from ") + select.From
                   + keyCondition(select.Alias, select.ByOfficeOnly) + select.Extra
                   + (select.OrderBy.isEmpty() ? QString() : QStringLiteral(" order by ") + select.OrderBy));
    bindKeys(m_query, m_request, select.ByOfficeOnly);
    // Earlier results stay in m_read because callers keep references to them, as KihonRecord does
    // with the service lines.
    return m_read.emplace_back(fReadRowSet(m_query));
}

// Logged findings do not change the result. False means that a read failed, after its message, or
// that the file did not take the whole line; the outputs are filled only when every read
// succeeded.
bool fMakeMeisaiCsv(TMeisaiCsvRows& rows, db::Query& masterQuery, QIODevice* claimFile, const TMeisaiCsvRequest& request,
                    TMeisaiCsvOutputs& outputs, TCsvErrLogger& logger, TJitaiKanriCheck& master)
{
    KihonRecord record(rows, request, logger);
    // Asked before the record's first read, because masterQuery may be the very query the row
    // source uses, as in the overload below. The answer affects only whether the insurance rate is
    // printed.
    const bool allMunicipal = master.IsAllJitaiKanriService(
        masterQuery, codeOf(request.SkNengetsu), request.HiHokensyaNo, request.RiyosyaKey, request.SichosonCD,
        fGetYosikiCd(request.RecordID), codeOf(request.JigyosyoCD), codeOf(request.TeikyoYM));
    try {
        record.checkOfficeNumber();
        record.readUsage();
        record.readRecipient();
        record.readAmounts();
        record.buildLine(allMunicipal);
        record.checkTotals();
    } catch (const ReadFailure& failure) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QString(), failure.error, failure.table);
        return false;
    }
    record.logUnencodable();

    const THknDnsKihon& kihon = record.kihon();
    outputs.NyusyoDays = static_cast<int>(numberOf(kihon.NyusyoDays));
    outputs.GaihakuDays = static_cast<int>(numberOf(kihon.GaihakuDays));
    // Skips entry 0, the insurance: outputs 0 to 2 are the payer numbers of entries 1 to 3, empty
    // where there is none.
    for (std::size_t i = 0; i < 3; ++i)
        outputs.KohiFutansyaNo[i] = i + 1 < kihon.KohiList.size() ? kihon.KohiList[i + 1].FutansyaNo : QString();

    // Other modes only check: the line is built and its findings logged, but nothing is written
    // and the file may be null.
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

// Reads directly through query1, which also serves the municipal check, and leaves both queries
// closed whether the record was made or not.
bool fMakeMeisaiCsv(db::Query& query1, db::Query& query2, QIODevice* claimFile, const TMeisaiCsvRequest& request,
                    TMeisaiCsvOutputs& outputs, TCsvErrLogger& logger, TJitaiKanriCheck& master)
{
    TStatementMeisaiCsvRows rows(query1, request);
    const bool made = fMakeMeisaiCsv(rows, query1, claimFile, request, outputs, logger, master);
    query1.close();
    query2.close();
    return made;
}
