/*
 * Loads one recipient's schedule lines for a period from the tables of a schedule kind, and stores
 * such a list again. A load appends to the caller's list step by step: stored lines, their
 * calculation items, one line per day for period lines, rentals, generated registration days and
 * lines made from registered settings; the per-diem flags go into the recipient record. A save
 * first deletes the rows it replaces and then inserts the list line by line. Both are made of
 * guarded steps: a database error is shown inside the step and becomes StepFailed, which the entry
 * points turn into false. Nothing here begins, commits or rolls back a transaction, so statements
 * that ran before a failed step are not undone by this code.
 */
#include "calc/ScheduleStore.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterFiles.h"
#include "calc/PlanMonthRows.h"
#include "calc/RecipientLoader.h"
#include "calc/ScheduleStatements.h"
#include "calc/TimeDataHelpers.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/MasterLookups.h"
#include "framework/business/SanteiKomokuList.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/FuncParam.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessagePump.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace {

const QString kCaption = QStringLiteral("介護給付費点数計算");
// The two codes go into the error message, so that a failed load step and a failed save step can
// be told apart; shared helpers such as projectAgencies take the code from their caller for this
// reason.
const QString kLoadCode = QStringLiteral("M3025");
const QString kSaveCode = QStringLiteral("M3019");
const QString kCarePlanSubject = QStringLiteral("月間ケアプラン");
const QString kPerDiemSubject = QStringLiteral("月間例外日割日");
const QString kProjectSubject = QStringLiteral("UG運用事業");

// Registration-day lines carry this import state; they are never written.
constexpr int kGeneratedMark = 999999999;
// The resource without an office.
constexpr int kNoOfficeSigen = 9999;

// A step whose database error was shown; the operation ends with false.
struct StepFailed {};

// Runs one statement step; a database error is shown with the step's code and subject.
template <class Work>
void guarded(const QString& code, const QString& subject, Work work)
{
    // Only db::EngineError is turned into StepFailed; any other exception passes through
    // unchanged, and so does a StepFailed thrown inside the work.
    try {
        work();
    } catch (const db::EngineError& error) {
        // The message comes before the throw, so whoever catches StepFailed must not report the
        // error a second time.
        ShowCalcDatabaseError(code, kCaption, error, subject);
        throw StepFailed{};
    }
}

// The tables of a schedule kind.
struct KindTables {
    // The schema goes with the line and item tables only; equipment() puts its own schema in
    // front.
    QString schema;
    QString lineTable;
    QString itemTable;
    QString equipmentTable;  // always in HOMECARE
    bool plan = false;       // the plan tables hold the actual side

    QString line() const { return schema + QLatin1Char('.') + lineTable; }
    QString item() const { return schema + QLatin1Char('.') + itemTable; }
    QString equipment() const { return QStringLiteral("HOMECARE.") + equipmentTable; }
};

// Picks the tables by kind: 2, 4 and 5 use the same table names in three schemas, while their
// rentals all come from the one HOMECARE table. Kinds such as 1 or 3 have no tables and give
// nullopt. Kind 5 can be loaded but is refused by saveTimeList.
std::optional<KindTables> tablesOf(quint8 kind)
{
    const QString planLine = QStringLiteral("月間利用計画");
    const QString planItem = QStringLiteral("月間利用計画算定項目");
    const QString planEquipment = QStringLiteral("月間利用計画福祉用具");
    switch (kind) {
    case 0:
        return KindTables{QStringLiteral("HOMECARE"), QStringLiteral("月間ｼﾐｭﾚｰｼｮﾝ"),
                          QStringLiteral("月間シミュ算定項目"), QStringLiteral("月間シミュ福祉用具"),
                          false};
    case 2:
        return KindTables{QStringLiteral("HOMECARE"), planLine, planItem, planEquipment, true};
    case 4:
        return KindTables{QStringLiteral("KANGO"), planLine, planItem, planEquipment, true};
    case 5:
        return KindTables{QStringLiteral("CAREPLAN"), planLine, planItem, planEquipment, true};
    default:
        return std::nullopt;
    }
}

// ---- Field and time conversions

// The row helpers read the current row of a query or of rows read ahead (RowCursor).
template <class Row>
int integerOr(const Row& query, const QString& name, int nullValue)
{
    // The caller chooses what a null becomes, so that it can stay distinct from a real 0: a
    // missing agency is read as -1, for example, and bindKikan turns -1 into null again.
    const auto field = query.field(name);
    return field.isNull() ? nullValue : static_cast<int>(field.asInteger());
}

// A number kept as text; the fallback when it is not a number.
template <class Row>
int textNumber(const Row& query, const QString& name, int fallback)
{
    // Blanks around the number are allowed, so " 2 " gives 2; an empty text is not a number and
    // gives the fallback.
    bool ok = false;
    const int value = query.field(name).asText().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Within the lines the date 0 stands for "no date"; bindDate is the counterpart that writes 0 as
// null.
template <class Row>
rtl::TDateTime dateOf(const Row& query, const QString& name)
{
    const auto field = query.field(name);
    return field.isNull() ? 0 : field.asDateTime();
}

// Amounts are read as floating point and rounded to a whole number, so 1234.5 becomes 1235 and not
// 1234; a null counts as 0.
template <class Row>
qint64 amountOf(const Row& query, const QString& name)
{
    const auto field = query.field(name);
    return field.isNull() ? 0 : qRound64(field.asFloat());
}

// An hhmm column split into hour and minute texts; a null leaves both empty.
template <class Row>
void readTime(const Row& query, const QString& name, QString& hour, QString& minute)
{
    const auto field = query.field(name);
    if (field.isNull()) {
        hour.clear();
        minute.clear();
        return;
    }
    splitHhmm(static_cast<int>(field.asInteger()), hour, minute);
}

// The hour and minute texts joined and read as a number; the fallback when not a number.
int joinedTime(const QString& hour, const QString& minute, int fallback)
{
    // The texts are joined, not calculated, so the minute needs its leading zero: "09" and "05"
    // give 905, the hhmm form of the time columns, while "9" and "5" would give 95. Two empty
    // texts are not a number and give the fallback.
    bool ok = false;
    const int value = (hour + minute).toInt(&ok);
    return ok ? value : fallback;
}

// Counterpart of readTime: two empty texts go back as null. If just one is empty the rest is still
// joined, and texts that form no number are stored as 0.
void bindTime(db::Query& query, const QString& name, const QString& hour, const QString& minute)
{
    if (hour.isEmpty() && minute.isEmpty())
        query.parameter(name).setNull();
    else
        query.parameter(name).setInteger(joinedTime(hour, minute, 0));
}

void bindDate(db::Query& query, const QString& name, rtl::TDateTime date)
{
    if (date == 0)
        query.parameter(name).setNull();
    else
        query.parameter(name).setDateTime(date);
}

// -1 is how integerOr marks a line without an agency; it must not reach the column as a number.
void bindKikan(db::Query& query, const QString& name, int kikanCD)
{
    if (kikanCD == -1)
        query.parameter(name).setNull();
    else
        query.parameter(name).setInteger(kikanCD);
}

// An item code is a number column; a code that is not a number is handed over as text and
// refused by the database.
void bindCode(db::Query& query, const QString& name, const QString& code)
{
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    if (ok)
        query.parameter(name).setInteger(value);
    else
        query.parameter(name).setText(code);
}

// The year and month as text, for the statements that compare 年月 with a text parameter; monthOf
// gives the same key as a number for the month checks.
QString monthText(rtl::TDateTime date)
{
    return QString::number(rtl::toMonthKey(date));
}

int monthOf(rtl::TDateTime date)
{
    return rtl::toMonthKey(date);
}

// A whole day runs from 0000 to 2400, not to 2359; joinedTime turns the two ends into 0 and 2400.
void setWholeDay(QString& startHour, QString& startMin, QString& endHour, QString& endMin)
{
    startHour = QStringLiteral("00");
    startMin = QStringLiteral("00");
    endHour = QStringLiteral("24");
    endMin = QStringLiteral("00");
}

// ---- Calculation unit of a line's resource kind

bool unitIs2(const TMasterInfo& master, int sigenCD, int syuruiCD)
{
    return master.IsSanteiTani2(sigenCD, syuruiCD);
}

bool unitIs3(const TMasterInfo& master, int sigenCD, int syuruiCD)
{
    return master.IsSanteiTani3(sigenCD, syuruiCD);
}

// Not a per-visit line: some kind row of the resource has a unit other than "1".
bool unitNot1(const TMasterInfo& master, int sigenCD, int syuruiCD)
{
    // The called method's name reads like the opposite of what its result is used for: true means
    // that the line is not a per-visit line. Check each caller against this before changing the
    // condition.
    return master.IsSanteiTani1(sigenCD, syuruiCD);
}

// ---- The agencies of the nursing plan's operation project

// The project's agencies restrict the nursing plan when its list is not empty. An entry that
// is not an integer names no agency: it restricts like the others but matches nothing.
struct AgencyFilter {
    // Three states matter: not restricted (no condition at all), restricted with codes (an "in"
    // list), and restricted without a usable code (no row matches). An empty code list alone
    // therefore does not mean "all agencies".
    bool restricted = false;
    QList<int> codes;

    QString sql(const QString& column) const
    {
        if (!restricted)
            return {};
        // An empty "in ()" list is not valid SQL, so a condition that is false for every row
        // stands in for it.
        if (codes.isEmpty())
            return QStringLiteral(" and 1 = 0");
        QStringList names;
        // Codes 12 and 30 give "in (:Kikan0, :Kikan1)". The names are numbered by position, and
        // bind() must number them the same way.
        for (int i = 0; i < codes.size(); ++i)
            names << QStringLiteral(":Kikan%1").arg(i);
        return QStringLiteral(" and ") + column + QStringLiteral(" in (") + names.join(QStringLiteral(", "))
               + QLatin1Char(')');
    }

    // Call this on every statement that contains the text of sql(). Without a restriction the code
    // list is empty and nothing is bound, which fits the empty condition.
    void bind(db::Query& query) const
    {
        for (int i = 0; i < codes.size(); ++i)
            query.parameter(QStringLiteral("Kikan%1").arg(i)).setInteger(codes.at(i));
    }
};

// Reads the comma-separated agency list of the project given by the context's group and project.
// It runs a statement of its own on the query, so the caller must have the filter before it
// prepares its own statement there.
AgencyFilter projectAgencies(db::Query& query, const TFuncParam& context, const QString& code)
{
    AgencyFilter filter;
    guarded(code, kProjectSubject, [&] {
        query.close();
        query.setSql(QStringLiteral("select サービス機関IDS from GROUPWARE.UG運用事業"
                                    " where 運用グループID = :GroupID and 運用事業ID = :ProjectID"));
        query.parameter(QStringLiteral("GroupID")).setInteger(context.inUnyoGroupID);
        query.parameter(QStringLiteral("ProjectID")).setInteger(context.inUnyoProjectID);
        query.open();
        const QString list = query.eof() ? QString() : query.field(QStringLiteral("サービス機関IDS")).asText();
        query.close();
        // No row and a blank list both leave the filter unrestricted; the return leaves just the
        // lambda, and the unrestricted filter is handed back below.
        if (list.trimmed().isEmpty())
            return;
        filter.restricted = true;
        // The restriction is set before the entries are checked. The list "12, x, 12" gives the
        // single code 12, and the list "x" gives no code but still restricts.
        for (const QString& entry : list.split(QLatin1Char(','))) {
            bool ok = false;
            const int kikanCD = entry.trimmed().toInt(&ok);
            if (ok && !filter.codes.contains(kikanCD))
                filter.codes << kikanCD;
        }
    });
    return filter;
}

// Loads a temporary recipient record for the month. Whatever it gives, the load goes on:
// the loader shows its own database errors, and the one it leaves to its caller is shown here.
void loadTemporaryRecipient(db::Query& query, const QString& id, TRiyosyaInfo& recipient,
                            rtl::TDateTime date, int mode, int sigenCD)
{
    recipient.NinteiSeqNo = -1;
    try {
        fGetRiyosyaInfo(query, id, recipient, date, mode, sigenCD);
    } catch (const db::EngineError& error) {
        // The loader can throw while its statement is still open; the same query object is used
        // again by the steps that follow.
        query.close();
        ShowCalcDatabaseError(QStringLiteral("M3006"), QString(), error, QString());
    }
}

// ---- Loading

class TimeListLoad {
public:
    // The object keeps references to the queries, tables, master, recipient, list and context, so
    // these must outlive run(). The length of the list is taken here to mark where this load's
    // lines begin, so nothing may be added to the list between construction and run().
    TimeListLoad(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD, const QString& id,
                 rtl::TDateTime from, rtl::TDateTime to, quint8 kind, const KindTables& tables,
                 TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                 TOwnedList<TTimeData>& lines, TFuncParam& context,
                 const carecalc::RecipientMonthBatch* recipientRows, ui::MessagePump* pump)
        : query1_(query1), query2_(query2), sigen_(sigenCD), kikan_(kikanCD), id_(id), from_(from),
          to_(to), kind_(kind), tables_(tables), master_(master), mode_(mode), riyosya_(riyosya),
          lines_(lines), context_(context), recipientRows_(recipientRows), pump_(pump != nullptr ? *pump : ownPump_),
          first_(lines.size()),
          monthFirst_(rtl::firstDayOfMonth(from)), monthLast_(rtl::lastDayOfMonth(to)),
          readAhead_(readAheadOf(recipientRows, kind, id, from, to))
    {
    }

    // The order of the steps matters. Items are matched to their lines by the stored date, so they
    // come before spreadPeriodLines, which changes dates. Rentals and registration days come after
    // it, so that the spreading does not redate them. The step that drops other resources is last
    // because it must also see the lines made from the registered settings.
    void run()
    {
        // For the 150 group the load takes no service lines or items, just the rentals further
        // down.
        if (!TMasterInfo::IsSigenCD150Group(sigen_)) {
            loadLines();
            loadItems();
        }
        spreadPeriodLines();
        if (TMasterInfo::IsSienSigenCD(sigen_) || TMasterInfo::IsSigenCD150Group(sigen_))
            loadEquipment();
        if (TMasterInfo::IsSigenCD410Group(sigen_))
            addRegistrationDays();
        loadPerDiemDays();
        // The codes are collected before the call, so they come from the lines gathered so far and
        // not from those the call adds.
        if (fChkSinTeikyo201204(monthOf(from_)))
            addRegisteredItems(collectedCodes());
        if (TMasterInfo::IsSigenCD410Group(sigen_))
            dropOtherResources();
    }

private:
    // Both ends belong to the period.
    bool inPeriod(rtl::TDateTime date) const { return date >= from_ && date <= to_; }

    // The plans a run read ahead, when they hold this load: the home-care plan of the
    // recipient within their month.
    static const carecalc::PlanMonthRows* readAheadOf(const carecalc::RecipientMonthBatch* recipientRows, quint8 kind,
                                                      const QString& id, rtl::TDateTime from, rtl::TDateTime to)
    {
        const carecalc::PlanMonthRows* plans = recipientRows != nullptr ? recipientRows->plans() : nullptr;
        return kind == 2 && plans != nullptr && plans->serves(id, from, to) ? plans : nullptr;
    }

    // Reads the recipient's rows of the table a run read ahead, as walkRows reads a query's.
    template <class ReadRow>
    void walkReadAhead(carecalc::PlanMonthRows::Table table, ReadRow readRow)
    {
        // No guarded step is needed here: the rows are in memory already and no statement runs.
        // The pump still runs for each row, as in walkRows.
        for (carecalc::RowCursor rows = readAhead_->rowsOf(table, id_); !rows.eof(); rows.next()) {
            pump_.pump();
            readRow(rows);
        }
    }

    // The statement covers whole months even if the period is shorter, because a line that stands
    // for a month may be stored under a day outside the period. For 10 to 20 June it asks for 1 to
    // 30 June, and readLine and readItem then sort out the days that do not belong.
    void bindMonthRange(db::Query& query) const
    {
        query.parameter(QStringLiteral("ID")).setText(id_);
        query.parameter(QStringLiteral("FDate")).setDateTime(monthFirst_);
        query.parameter(QStringLiteral("TDate")).setDateTime(monthLast_);
    }

    // Opens the prepared query and reads its rows one by one, letting the host's window
    // answer between rows; closes the query afterwards.
    template <class ReadRow>
    void walkRows(ReadRow readRow)
    {
        // readRow works on the open query1_, so it must not run another statement on it. If a row
        // throws, the close below is skipped; the steps that follow therefore begin by closing the
        // query.
        query1_.open();
        for (; !query1_.eof(); query1_.next()) {
            pump_.pump();
            readRow();
        }
        query1_.close();
    }

    void loadLines()
    {
        if (readAhead_ != nullptr) {
            walkReadAhead(carecalc::PlanMonthRows::Table::Lines, [this](const carecalc::RowCursor& q) { readLine(q); });
            return;
        }
        // The filter is fetched before the step because projectAgencies uses query1_ too. Only
        // kind 4 is narrowed in SQL; for the other kinds readLine compares the agency.
        const AgencyFilter filter = kind_ == 4 ? projectAgencies(query1_, context_, kLoadCode) : AgencyFilter{};
        guarded(kLoadCode, QStringLiteral("月間ｼﾐｭﾚｰｼｮﾝ"), [&] {
            query1_.close();
            query1_.setSql(carecalc::schedulesql::lines(tables_.line(), tables_.plan, QStringLiteral(" = :ID"),
                                                        filter.sql(QStringLiteral("A.サービス機関ＣＤ"))));
            bindMonthRange(query1_);
            filter.bind(query1_);
            walkRows([this] { readLine(query1_); });
        });
    }

    // One reader for both sources, a query's current row and a row read ahead, so that the same
    // filters and defaults apply to both.
    template <class Row>
    void readLine(const Row& q)
    {
        const rtl::TDateTime date = dateOf(q, QStringLiteral("日付"));
        const int sigenCD = integerOr(q, QStringLiteral("社会資源ＣＤ"), 0);
        const int syuruiCD = integerOr(q, QStringLiteral("社会資源種類ＣＤ"), 0);
        const int kikanCD = integerOr(q, QStringLiteral("サービス機関ＣＤ"), -1);
        // A line outside the period survives only if its kind has unit 2. With a period of 10 to
        // 20 June, a per-visit line of 5 June is skipped while a unit 2 line stored under 1 June
        // is kept and later dated by spreadPeriodLines.
        if (!(inPeriod(date) || unitIs2(master_, sigenCD, syuruiCD)))
            return;
        // The support resources take the lines of all agencies, and for kind 4 the statement has
        // already applied the project's agencies. In the remaining cases only the load's own
        // agency counts.
        if (!(TMasterInfo::IsSienSigenCD(sigen_) || kind_ == 4 || kikanCD == kikan_))
            return;

        auto line = std::make_unique<TTimeData>();
        line->Date = date;
        line->SigenCD = sigenCD;
        line->SyuruiCD = syuruiCD;
        readTime(q, QStringLiteral("開始時間"), line->StartHour, line->StartMin);
        line->StartTimeEdaNo = integerOr(q, QStringLiteral("開始時間枝番"), 0);
        readTime(q, QStringLiteral("終了時間"), line->EndHour, line->EndMin);
        line->Siikiti = integerOr(q, QStringLiteral("しきい値"), 0);
        line->TekiyoStart = dateOf(q, QStringLiteral("適用開始日"));
        line->TekiyoEnd = dateOf(q, QStringLiteral("適用終了日"));
        line->KikanCD = kikanCD;
        line->KyufuKbn = q.field(QStringLiteral("給付区分")).asText();
        line->HokenTaisyo = static_cast<quint8>(textNumber(q, QStringLiteral("保険対象区分"), 1));
        if (tables_.plan) {
            line->JisiDate = dateOf(q, QStringLiteral("実施日付"));
            readTime(q, QStringLiteral("実施開始時間"), line->JisiStartHour, line->JisiStartMin);
            readTime(q, QStringLiteral("実施終了時間"), line->JisiEndHour, line->JisiEndMin);
            // A missing status is read as 1, which the save treats as planned: insertItems writes
            // no actual items for it, and insertLine takes the actual kind from the plan.
            line->JisiJyokyo = textNumber(q, QStringLiteral("実施状況"), 1);
            line->TorikomiJyotai = integerOr(q, QStringLiteral("取込状態"), 0);
            line->TorikomiRenban = integerOr(q, QStringLiteral("取込連番"), 0);
            line->KeisanJyunban = integerOr(q, QStringLiteral("計算順番"), 0);
            // -1 marks an actual kind that was not stored; insertLine replaces it with the planned
            // kind before writing.
            line->JisiSyuruiCD = integerOr(q, QStringLiteral("実施社会資源種類ＣＤ"), -1);
            line->JisiHokenTaisyo = static_cast<quint8>(textNumber(q, QStringLiteral("実施保険対象区分"), 1));
            line->JisiSiikiti = integerOr(q, QStringLiteral("実施しきい値"), 0);
        }
        line->KeyText.clear();
        // The check looks at the month of the line, not of the load, so a load over several months
        // can clear the class on some lines and keep it on others. insertLine applies the same
        // rule when saving.
        if (fChkSinTeikyo(monthOf(date)))
            line->KyufuKbn.clear();
        lines_.push_back(std::move(line));
    }

    // The first line of this load with the key; null when none.
    TTimeData* findLine(rtl::TDateTime date, int sigenCD, int syuruiCD, int edaNo, int start) const
    {
        // The search starts at first_, so an item cannot end up on a line the caller already had
        // in the list. The five values compared are also those by which deleteLines finds a line's
        // items. A line without a start time compares as -1, and readItem passes -1 for a null
        // start, so the two find each other.
        for (std::size_t i = first_; i < lines_.size(); ++i) {
            TTimeData* line = lines_[i].get();
            if (line->Date == date && line->SigenCD == sigenCD && line->SyuruiCD == syuruiCD
                && line->StartTimeEdaNo == edaNo && joinedTime(line->StartHour, line->StartMin, -1) == start)
                return line;
        }
        return nullptr;
    }

    void loadItems()
    {
        if (readAhead_ != nullptr) {
            walkReadAhead(carecalc::PlanMonthRows::Table::Items, [this](const carecalc::RowCursor& q) { readItem(q); });
            return;
        }
        guarded(kLoadCode, tables_.itemTable, [&] {
            query1_.close();
            query1_.setSql(carecalc::schedulesql::items(tables_.item(), tables_.plan, QStringLiteral(" = :ID")));
            bindMonthRange(query1_);
            walkRows([this] { readItem(query1_); });
        });
    }

    template <class Row>
    void readItem(const Row& q)
    {
        const rtl::TDateTime date = dateOf(q, QStringLiteral("日付"));
        const int sigenCD = integerOr(q, QStringLiteral("社会資源ＣＤ"), 0);
        const int syuruiCD = integerOr(q, QStringLiteral("社会資源種類ＣＤ"), 0);
        // This lets through more than readLine does, since any unit other than 1 passes. Items
        // whose line was not taken are dropped by the failed search below.
        if (!(inPeriod(date) || unitNot1(master_, sigenCD, syuruiCD)))
            return;
        TTimeData* line = findLine(date, sigenCD, syuruiCD, integerOr(q, QStringLiteral("開始時間枝番"), 0),
                                   integerOr(q, QStringLiteral("開始時間"), -1));
        // Normal for an item of another agency: the item rows carry no agency, so the missing line
        // is what shows that the item does not belong to this load.
        if (!line)
            return;
        // A line holds a single amount, so with several items the last one read decides it;
        // insertItems later writes this amount with each item of the line.
        line->Kingaku = amountOf(q, QStringLiteral("金額"));
        const QString code = QString::number(q.field(QStringLiteral("算定項目ＣＤ")).asInteger());
        // The simulation tables have no side column, so all their codes go to the planned list. In
        // the plan tables "1" is the planned side and any other value the actual side, matching
        // the "1" and "2" that insertItems writes.
        const bool planSide = !tables_.plan || q.field(QStringLiteral("データ区分")).asText() == QLatin1String("1");
        (planSide ? line->SanteiKomokuList : line->JisiKomokuList).add(code);
    }

    // Lines that stand for every day of their validity become one line per day; lines dated
    // once for their validity are dated at its start.
    void spreadPeriodLines()
    {
        // The index starts at the old end of the list and runs down, so the copies appended inside
        // the loop are not visited and cannot be spread again.
        for (std::size_t i = lines_.size(); i > first_; --i) {
            // The reference is to the line object, not to its slot in the list, so it stays valid
            // while push_back makes the list grow.
            TTimeData& line = *lines_[i - 1];
            if (unitIs3(master_, line.SigenCD, line.SyuruiCD)) {
                line.Date = line.TekiyoStart;
                // With a validity of 3 to 6 June the line itself becomes 3 June and three copies
                // follow for 4, 5 and 6 June. The days follow the validity, not the load's period.
                // An end of 0 (none stored) lies before the start, so no copy is made.
                for (rtl::TDateTime day = line.TekiyoStart + 1; day <= line.TekiyoEnd; day += 1) {
                    auto copy = std::make_unique<TTimeData>();
                    pCopyTimeData(line, *copy);
                    copy->Date = day;
                    copy->CopyPlanToActual();
                    // The actual date and times are set after CopyPlanToActual, so that they hold
                    // whatever it copied from the plan.
                    copy->JisiDate = day;
                    setWholeDay(copy->JisiStartHour, copy->JisiStartMin, copy->JisiEndHour, copy->JisiEndMin);
                    lines_.push_back(std::move(copy));
                }
            } else if (unitNot1(master_, line.SigenCD, line.SyuruiCD)) {
                // Such a line is not multiplied; its planned and actual dates both move to the
                // start of the validity.
                line.Date = line.TekiyoStart;
                line.JisiDate = line.TekiyoStart;
            }
        }
    }

    void loadEquipment()
    {
        if (readAhead_ != nullptr) {
            walkReadAhead(carecalc::PlanMonthRows::Table::Rentals,
                          [this](const carecalc::RowCursor& q) { readEquipment(q); });
            return;
        }
        guarded(kLoadCode, tables_.equipmentTable, [&] {
            query1_.close();
            query1_.setSql(carecalc::schedulesql::rentals(tables_.equipment(), QStringLiteral(" = :ID")));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("FYM")).setText(monthText(from_));
            query1_.parameter(QStringLiteral("TYM")).setText(monthText(to_));
            walkRows([this] { readEquipment(query1_); });
        });
    }

    template <class Row>
    void readEquipment(const Row& q)
    {
        // Unlike in readLine, kind 4 is no exception here: apart from the support resources, a
        // load takes only its own agency's rentals.
        const int kikanCD = integerOr(q, QStringLiteral("サービス機関ＣＤ"), -1);
        if (!(TMasterInfo::IsSienSigenCD(sigen_) || kikanCD == kikan_))
            return;
        const std::optional<rtl::TDateTime> month =
            rtl::fromMonthKey(q.field(QStringLiteral("年月")).asText().toInt());
        auto line = std::make_unique<TTimeData>();
        // Hour and minute join to 9999, which is no time of day, so a rental line does not look
        // like a timed visit.
        line->StartHour = line->StartMin = line->EndHour = line->EndMin = QStringLiteral("99");
        // A month text that cannot be read as a month leaves the date at 0, "no date".
        line->Date = month.value_or(0);
        // The rental statement selects no resource column, so the resource is derived from the
        // agency.
        line->SigenCD = master_.GetSigenCD(kikanCD);
        line->SyuruiCD = 0;
        line->KikanCD = kikanCD;
        // Each rental row has one item, so the list of a rental line holds a single code;
        // writeEquipment relies on this and stores the first entry.
        line->SanteiKomokuList.add(QString::number(q.field(QStringLiteral("算定項目ＣＤ")).asInteger()));
        line->Kingaku = amountOf(q, QStringLiteral("金額"));
        line->JisiJyokyo = 2;
        // For rentals the field for the start time's branch number carries the item's branch
        // number instead; writeEquipment writes it back from there.
        line->StartTimeEdaNo = integerOr(q, QStringLiteral("算定項目枝番"), 0);
        line->JituNissu = integerOr(q, QStringLiteral("実日数"), 0);
        line->TaiyoStart = dateOf(q, QStringLiteral("貸与開始日"));
        line->TaiyoEnd = dateOf(q, QStringLiteral("貸与終了日"));
        line->YoguSeq = integerOr(q, QStringLiteral("福祉用具貸与SEQ"), 0);
        line->Tekiyo = q.field(QStringLiteral("摘要記載内容")).asText();
        line->Biko = q.field(QStringLiteral("備考")).asText();
        lines_.push_back(std::move(line));
    }

    // ---- Registration days of the resources 410, 1410 and 2410

    void addRegistrationDays()
    {
        // The days are built in a list of their own, so that the removal of stays and the setting
        // of codes touch nothing but the generated lines.
        TOwnedList<TTimeData> days;
        try {
            generateRegistrationDays(days);
        } catch (const StepFailed&) {
            // Shown already; the load goes on with the lines generated so far.
        }
        TRiyosyaInfo recipient;
        // A separate recipient record is filled for the first month, so that the caller's riyosya_
        // is not changed by this step.
        loadTemporaryRecipient(query1_, id_, recipient, from_, mode_, sigen_);
        pSetSanteiKomokuList(master_, recipient, days, -1, nullptr, nullptr);
        for (auto& day : days)
            lines_.push_back(std::move(day));
    }

    // Fills one whole-day line for each day of the agency's usage history, takes out stays and
    // absences if the settings ask for it, and then adds the month's codes. If the last read
    // fails, the days already built stay in the list without these codes.
    void generateRegistrationDays(TOwnedList<TTimeData>& days)
    {
        // The days are generated for the month of from_ alone, in full, even if the period begins
        // later in that month or ends in another one.
        const rtl::TDateTime first = rtl::firstDayOfMonth(from_);
        const rtl::TDateTime last = rtl::lastDayOfMonth(from_);
        guarded(kLoadCode, QStringLiteral("利用履歴"), [&] {
            query1_.close();
            query1_.setSql(QStringLiteral(
                "select サービス機関ＣＤ, 開始年月日, 終了年月日 from BASIC.利用履歴"
                " where ＩＤ番号 = :ID and サービス機関ＣＤ = :KikanCD"
                " and (終了年月日 >= :First or 終了年月日 is null) and 開始年月日 <= :Last"
                " order by 開始年月日"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("KikanCD")).setInteger(kikan_);
            query1_.parameter(QStringLiteral("First")).setDateTime(first);
            query1_.parameter(QStringLiteral("Last")).setDateTime(last);
            walkRows([&] {
                // The history is cut to the month: use from 20 May to 10 June gives 1 to 10 June
                // when June is loaded. A row without an end runs to the last day of the month.
                const rtl::TDateTime start = std::max(dateOf(query1_, QStringLiteral("開始年月日")), first);
                const rtl::TDateTime end = query1_.field(QStringLiteral("終了年月日")).isNull()
                                               ? last
                                               : std::min(dateOf(query1_, QStringLiteral("終了年月日")), last);
                for (rtl::TDateTime day = start; day <= end; day += 1)
                    addRegistrationDay(days, day);
            });
        });

        QString source;
        // A source that could not be read (shown already) ends the step without its days:
        // they would count the stays and absences as registration days.
        if (!context_.GetSisetuMeisaiSyutoku(&query1_, master_.GetJigyosyoCD(kikan_), source, monthOf(from_), sigen_)) {
            days.clear();
            throw StepFailed{};
        }
        // Stays and absences are taken out for the source "1" only; with another value the days
        // remain as the history gives them.
        if (source == QLatin1String("1"))
            removeStaysAndAbsences(days, first, last);

        rtl::StringList codes;
        guarded(kLoadCode, QStringLiteral("月間居宅介護支援費"), [&] {
            query1_.close();
            query1_.setSql(QStringLiteral("select 算定項目ＣＤ from HOMECARE.月間居宅介護支援費"
                                          " where ＩＤ番号 = :ID and サービス機関ＣＤ = :KikanCD and 年月 = :YM"
                                          " order by 算定項目ＣＤ"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("KikanCD")).setInteger(kikan_);
            // Here the month is bound as a number, unlike the rental and per-diem statements,
            // which bind it as text.
            query1_.parameter(QStringLiteral("YM")).setInteger(monthOf(from_));
            query1_.open();
            for (; !query1_.eof(); query1_.next())
                codes.add(QString::number(query1_.field(QStringLiteral("算定項目ＣＤ")).asInteger()));
            query1_.close();
        });
        // This runs after the removal, so only the days that remain get the codes, on both the
        // planned and the actual side.
        for (auto& day : days) {
            for (int i = 0; i < codes.count(); ++i) {
                day->SanteiKomokuList.add(codes.at(i));
                day->JisiKomokuList.add(codes.at(i));
            }
        }
    }

    void addRegistrationDay(TOwnedList<TTimeData>& days, rtl::TDateTime day) const
    {
        // History rows can overlap: with 1 to 10 June and 8 to 15 June, the days 8 to 10 would
        // otherwise get two lines.
        const bool present = std::any_of(days.begin(), days.end(), [&](const std::unique_ptr<TTimeData>& line) {
            return line->Date == day && line->KikanCD == kikan_;
        });
        if (present)
            return;
        auto line = std::make_unique<TTimeData>();
        line->Date = day;
        line->JisiDate = day;
        setWholeDay(line->StartHour, line->StartMin, line->EndHour, line->EndMin);
        setWholeDay(line->JisiStartHour, line->JisiStartMin, line->JisiEndHour, line->JisiEndMin);
        line->JisiJyokyo = 2;
        // The mark keeps the line out of the database: writeLine skips it, and the next load
        // generates the day anew.
        line->TorikomiJyotai = kGeneratedMark;
        line->TorikomiRenban = 0;
        line->KeisanJyunban = 0;
        line->KikanCD = kikan_;
        line->KeyText.clear();
        line->SigenCD = sigen_;
        line->SyuruiCD = 10;
        line->JisiSyuruiCD = 10;
        line->KyufuKbn = QStringLiteral("0");
        days.push_back(std::move(line));
    }

    // Hospital stays and overnight absences: the agency's lines of the days in between are
    // removed. A start or end day counts as a stay day only when its day class is "1".
    void removeStaysAndAbsences(TOwnedList<TTimeData>& days, rtl::TDateTime first, rtl::TDateTime last)
    {
        // Both ends are excluded days. A span whose end lies before its start matches no day, so
        // readSpans need not sort such spans out.
        struct Span {
            rtl::TDateTime from;
            rtl::TDateTime to;
        };
        std::vector<Span> spans;
        // Shared by hospital stays and absences, which differ only in their column names. The
        // caller opens the query before and closes it after.
        const auto readSpans = [&](const QString& startColumn, const QString& endColumn,
                                   const QString& startClass, const QString& endClass) {
            for (; !query1_.eof(); query1_.next()) {
                pump_.pump();
                const rtl::TDateTime start = dateOf(query1_, startColumn);
                const bool open = query1_.field(endColumn).isNull();
                const rtl::TDateTime end = dateOf(query1_, endColumn);
                Span span;
                // In on 5 June and out on 9 June with neither class "1" gives the span 6 to 8, so
                // both end days remain as registration days. With both classes "1" the span is 5
                // to 9. In on the 5th and out on the 6th with neither gives 6 to 5, which excludes
                // nothing.
                span.from = query1_.field(startClass).asText() == QLatin1String("1") ? start : start + 1;
                span.from = std::max(span.from, first);
                // A stay without an end runs to the last day of the month; the end read above is
                // then 0 and must not be used.
                span.to = open ? last
                               : (query1_.field(endClass).asText() == QLatin1String("1") ? end : end - 1);
                span.to = std::min(span.to, last);
                spans.push_back(span);
            }
        };
        guarded(kLoadCode, QStringLiteral("入退院・外泊"), [&] {
            query1_.close();
            // Hospital stays are read for the recipient whatever the agency, while the absences
            // below are limited to the load's agency. Both conditions pick stays that touch the
            // month, including those that began earlier.
            query1_.setSql(QStringLiteral(
                "select 入院日, 退院日, 入院日算定区分, 退院日算定区分 from BASIC.R利用者入退院履歴"
                " where ＩＤ番号 = :ID and (退院日 >= :First or 退院日 is null) and 入院日 <= :Last"
                " order by 入院日"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("First")).setDateTime(first);
            query1_.parameter(QStringLiteral("Last")).setDateTime(last);
            query1_.open();
            readSpans(QStringLiteral("入院日"), QStringLiteral("退院日"), QStringLiteral("入院日算定区分"),
                      QStringLiteral("退院日算定区分"));
            query1_.close();
            query1_.setSql(QStringLiteral(
                "select A.外泊外出日, A.帰所日, A.外泊外出日算定区分, A.帰所日算定区分"
                " from BASIC.R利用者外泊外出履歴 A, BASIC.サービス機関 B"
                " where A.サービス機関ＣＤ = B.サービス機関ＣＤ and A.ＩＤ番号 = :ID"
                " and A.サービス機関ＣＤ = :KikanCD and A.外泊外出区分 = '1'"
                " and (A.帰所日 >= :First or A.帰所日 is null) and A.外泊外出日 <= :Last"
                " order by A.外泊外出日"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("KikanCD")).setInteger(kikan_);
            query1_.parameter(QStringLiteral("First")).setDateTime(first);
            query1_.parameter(QStringLiteral("Last")).setDateTime(last);
            query1_.open();
            readSpans(QStringLiteral("外泊外出日"), QStringLiteral("帰所日"), QStringLiteral("外泊外出日算定区分"),
                      QStringLiteral("帰所日算定区分"));
            query1_.close();
        });
        const auto excluded = [&](const std::unique_ptr<TTimeData>& line) {
            return line->KikanCD == kikan_
                   && std::any_of(spans.begin(), spans.end(), [&](const Span& span) {
                          return line->Date >= span.from && line->Date <= span.to;
                      });
        };
        days.erase(std::remove_if(days.begin(), days.end(), excluded), days.end());
    }

    // ---- Exceptional per-diem days

    void loadPerDiemDays()
    {
        if (readAhead_ != nullptr) {
            readPerDiemDays(readAhead_->rowsOf(carecalc::PlanMonthRows::Table::PerDiemDays, id_));
            return;
        }
        guarded(kLoadCode, kPerDiemSubject, [&] {
            query1_.close();
            query1_.setSql(carecalc::schedulesql::perDiemDays(QStringLiteral(" = :ID")));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("FYM")).setText(monthText(from_));
            query1_.parameter(QStringLiteral("TYM")).setText(monthText(to_));
            query1_.open();
            readPerDiemDays(query1_);
            query1_.close();
        });
    }

    // The first row of the months, when there is one.
    template <class Rows>
    void readPerDiemDays(const Rows& rows)
    {
        // The rows are ordered by month, so with several months the earliest one counts. Without a
        // row the recipient's values stay as the caller passed them.
        if (!rows.eof()) {
            riyosya_.ReigaiHiwariKbn = rows.field(QStringLiteral("自動手動区分")).asText();
            riyosya_.SetReigaiHiwari(rows.field(QStringLiteral("例外日割日")).asText());
        }
    }

    // ---- Registered monthly and daily items

    // The codes every generated item line starts with: "1040" when a line of the list
    // carries it.
    QStringList collectedCodes() const
    {
        const QString code = QStringLiteral("1040");
        // The search covers the whole list, including lines the caller had before this load, and
        // accepts the code on either side.
        const bool carried = std::any_of(lines_.begin(), lines_.end(), [&](const std::unique_ptr<TTimeData>& line) {
            return line->SanteiKomokuList.contains(code) || line->JisiKomokuList.contains(code);
        });
        return carried ? QStringList{code} : QStringList{};
    }

    // Builds a whole-day line for one registered setting, with the planned side filled only; the
    // callers run CopyPlanToActual once the codes are complete.
    std::unique_ptr<TTimeData> itemLine(const TSeikyuInfo& setting, rtl::TDateTime date, int syuruiCD,
                                        const QStringList& codes) const
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = date;
        line->HiwariFrom = 0;
        line->HiwariTo = 0;
        line->SyukeiTaisyo = 1;
        line->SigenCD = setting.SigenCD;
        line->KikanCD = setting.KikanCD;
        line->SyuruiCD = syuruiCD;
        setWholeDay(line->StartHour, line->StartMin, line->EndHour, line->EndMin);
        for (const QString& code : codes)
            line->SanteiKomokuList.add(code);
        line->SanteiKomokuList.add(QString::number(setting.SanteiKomokuCD));
        return line;
    }

    // Chooses the kind of a line made for each day: item 3370 gives 200, items 1835 and 82 give
    // 40, and 3265 gives 70. Other items give 210 if they are support items of the resource, or
    // else 30. Items counted once for the period get their kind in addRegisteredItems.
    static int dailyKind(const TSeikyuInfo& setting)
    {
        switch (setting.SanteiKomokuCD) {
        case 3370:
            return 200;
        case 1835:
        case 82:
            return 40;
        case 3265:
            return 70;
        default:
            return TMasterInfo::IsYoboSienItem(setting.SigenCD, setting.SanteiKomokuCD) ? 210 : 30;
        }
    }

    void addRegisteredItems(const QStringList& codes)
    {
        // Only the settings of the month are read: the items and their part-month test use
        // nothing else of the recipient. A failed read is shown; the load goes on without them.
        TRiyosyaInfo recipient;
        // query2_ is used here, and the recipient number comes from the caller's record, not from
        // id_, so riyosya_ must be filled before the load.
        carecalc::loadCalculationSettings(recipientRows_, query2_, riyosya_.RiyosyaID, recipient, from_);
        for (const auto& settingHolder : recipient.SeikyuInfoList) {
            const TSeikyuInfo& setting = *settingHolder;
            // Settings that begin after the period or name no agency give no line; the next test
            // drops those that ended before it. An open setting has no end to compare, so
            // TekiyoEnd is looked at only when TekiyoOpen is false.
            if (setting.SanteiKbn != 2 || setting.TekiyoStart > to_ || setting.KikanCD == -1)
                continue;
            if (!setting.TekiyoOpen && setting.TekiyoEnd < from_)
                continue;
            const TKasan* item = master_.FindSanteiKomoku(master_.GetJigyosyoCD(setting.KikanCD),
                                                          setting.SigenCD, setting.SanteiKomokuCD);
            // A setting whose item the master does not know for that office and resource is passed
            // over without a message.
            if (!item)
                continue;
            // The validity is cut to the period: a setting from 10 June that is still open gives
            // 10 to 30 June when 1 to 30 June is loaded.
            const rtl::TDateTime start = setting.TekiyoStart > from_ ? setting.TekiyoStart : from_;
            const rtl::TDateTime end = (setting.TekiyoOpen || setting.TekiyoEnd >= to_) ? to_ : setting.TekiyoEnd;
            // Method 3 gives one line for the whole period, dated at its start, and method 4 gives
            // one line for each day. Items with another method give no line.
            if (item->SigenSanteiHoho == 3) {
                const int syuruiCD = TMasterInfo::IsSigenCD2350Group(setting.SigenCD) && setting.SanteiKomokuCD == 3200
                                         ? 10
                                         : 5;
                auto owned = itemLine(setting, start, syuruiCD, codes);
                // The line lives on the heap and moving its owner into the list does not move it,
                // so the reference can still be used to complete the line.
                TTimeData& line = *owned;
                lines_.push_back(std::move(owned));
                // 3145 is added when the item has a per-diem variant. If the recipient is in fact
                // counted by the day, 3140 takes its place, so the two codes do not stand
                // together, and the counted days are noted in HiwariFrom and HiwariTo.
                if (item->HiwariUmu)
                    line.SanteiKomokuList.add(QStringLiteral("3145"));
                if (recipient.IsHiwari(setting.SigenCD, setting.KikanCD, line.Date, setting.SanteiKomokuCD)) {
                    const int at = line.SanteiKomokuList.indexOf(QStringLiteral("3145"));
                    if (at >= 0)
                        line.SanteiKomokuList.removeAt(at);
                    line.SanteiKomokuList.add(QStringLiteral("3140"));
                    line.HiwariFrom = start;
                    line.HiwariTo = end;
                }
                // The copy comes last, so that it is taken after the codes and the per-diem days
                // have their final values.
                line.CopyPlanToActual();
            } else if (item->SigenSanteiHoho == 4) {
                for (rtl::TDateTime day = start; day <= end; day += 1) {
                    auto line = itemLine(setting, day, dailyKind(setting), codes);
                    line->CopyPlanToActual();
                    lines_.push_back(std::move(line));
                }
            }
        }
    }

    // The registration resources keep only their own lines and those of the 4000 group.
    void dropOtherResources()
    {
        const auto other = [](const std::unique_ptr<TTimeData>& line) {
            return !TMasterInfo::IsSigenCD410Group(line->SigenCD) && !TMasterInfo::IsSigenCD4000Group(line->SigenCD);
        };
        // The removal starts at first_, so lines the caller had before the load stay even if they
        // belong to other resources.
        lines_.erase(std::remove_if(lines_.begin() + static_cast<std::ptrdiff_t>(first_), lines_.end(), other),
                     lines_.end());
    }

    db::Query& query1_;
    db::Query& query2_;
    const int sigen_;
    const int kikan_;
    const QString id_;
    const rtl::TDateTime from_;
    const rtl::TDateTime to_;
    const quint8 kind_;
    // Belongs to the function that creates this object, which must keep the tables alive until
    // run() has returned.
    const KindTables& tables_;
    TMasterInfo& master_;
    const int mode_;
    // Read for the recipient number and written with the per-diem flags; the rest of the load
    // leaves it alone.
    TRiyosyaInfo& riyosya_;
    TOwnedList<TTimeData>& lines_;
    TFuncParam& context_;
    const carecalc::RecipientMonthBatch* recipientRows_;
    ui::MessagePump ownPump_;  // for a load given no pump of its caller's
    ui::MessagePump& pump_;    // keeps the screens alive between rows
    const std::size_t first_;  // the caller's lines before this load stay untouched
    const rtl::TDateTime monthFirst_;
    const rtl::TDateTime monthLast_;
    const carecalc::PlanMonthRows* const readAhead_;  // none: the load reads its own rows
};

// ---- Saving

class TimeListSave {
public:
    TimeListSave(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD, const QString& id,
                 rtl::TDateTime from, rtl::TDateTime to, quint8 kind, const KindTables& tables,
                 TMasterInfo& master, TRiyosyaInfo& riyosya, TOwnedList<TTimeData>& lines,
                 TFuncParam& context, bool expansion)
        : query1_(query1), query2_(query2), sigen_(sigenCD), kikan_(kikanCD), id_(id), from_(from),
          to_(to), kind_(kind), tables_(tables), master_(master), riyosya_(riyosya), lines_(lines),
          context_(context), expansion_(expansion)
    {
    }

    // The resource decides what is replaced: the 150 group replaces its own agency's rentals and
    // leaves the service lines, the support resources replace the rentals of all agencies and the
    // service lines, and other resources replace service lines only. Each of these paths also
    // deletes the per-diem row, so the insert at the end finds its place free.
    void run()
    {
        const bool equipment = TMasterInfo::IsSigenCD150Group(sigen_);
        const bool planHolder = TMasterInfo::IsSienSigenCD(sigen_);
        if (equipment || planHolder)
            deleteEquipment(!planHolder);
        if (!equipment)
            deleteLines();
        ui::MessagePump pump;  // keeps the screens alive between lines
        for (const auto& line : lines_) {
            pump.pump();
            writeLine(*line);
        }
        writePerDiemDays();
    }

private:
    // Only the month of from_ is cleared, the same month writePerDiemDays fills.
    void deletePerDiemDays()
    {
        guarded(kSaveCode, kPerDiemSubject, [&] {
            query1_.close();
            query1_.setSql(QStringLiteral("delete from HOMECARE.月間例外日割日 where 利用者ID = :ID and 年月 = :YM"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("YM")).setText(monthText(from_));
            query1_.execute();
        });
    }

    // With ownAgencyOnly the condition and its parameter are added together; binding a parameter
    // the statement does not contain, or leaving one out, would break the step.
    void deleteEquipment(bool ownAgencyOnly)
    {
        guarded(kSaveCode, kCarePlanSubject, [&] {
            query1_.close();
            QString sql = QStringLiteral("delete from ") + equipmentTable()
                          + QStringLiteral(" where ＩＤ番号 = :ID and 年月 between :FYM and :TYM");
            if (ownAgencyOnly)
                sql += QStringLiteral(" and サービス機関ＣＤ = :KikanCD");
            query1_.setSql(sql);
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("FYM")).setText(monthText(from_));
            query1_.parameter(QStringLiteral("TYM")).setText(monthText(to_));
            if (ownAgencyOnly)
                query1_.parameter(QStringLiteral("KikanCD")).setInteger(kikan_);
            query1_.execute();
        });
        deletePerDiemDays();
    }

    QString equipmentTable() const
    {
        // For the kinds a save accepts, this names the same table as the equipment() of the kind's
        // tables.
        return QStringLiteral("HOMECARE.")
               + (kind_ == 0 ? QStringLiteral("月間シミュ福祉用具") : QStringLiteral("月間利用計画福祉用具"));
    }

    // The condition that picks the rows of the month the save replaces.
    QString lineCondition(const AgencyFilter& filter) const
    {
        // The condition is used twice, to read the keys and to delete the lines. Both must pick
        // the same rows, or items would be left without their line. Its three scopes are the
        // project's agencies for kind 4, the whole recipient for the support resources, and
        // otherwise the one agency. The days run from from_ to to_ and are not widened to whole
        // months as in a load.
        QString sql = QStringLiteral(" where ＩＤ番号 = :ID and 日付 between :FDate and :TDate");
        if (kind_ == 4)
            sql += filter.sql(QStringLiteral("サービス機関ＣＤ"));
        else if (!TMasterInfo::IsSienSigenCD(sigen_))
            sql += QStringLiteral(" and サービス機関ＣＤ = :KikanCD");
        return sql;
    }

    // Its branches mirror those of lineCondition; change the two together, so that each parameter
    // in the text gets a value.
    void bindLineCondition(db::Query& query, const AgencyFilter& filter) const
    {
        query.parameter(QStringLiteral("ID")).setText(id_);
        query.parameter(QStringLiteral("FDate")).setDateTime(from_);
        query.parameter(QStringLiteral("TDate")).setDateTime(to_);
        if (kind_ == 4)
            filter.bind(query);
        else if (!TMasterInfo::IsSienSigenCD(sigen_))
            query.parameter(QStringLiteral("KikanCD")).setInteger(kikan_);
    }

    // In an expansion the stored rows of resources with the class "090" stay. The delete of the
    // lines repeats this rule in SQL, and the two have to agree so that lines and items are kept
    // or removed together.
    bool keptByExpansion(int sigenCD) const
    {
        return expansion_ && master_.GetServiceBunruiKbn(sigenCD) == QLatin1String("090");
    }

    // The item statement finds its rows by the key of their line and not by agency, so the keys
    // are read first, then the items are deleted, and the lines go last. Were the lines deleted
    // first, nothing would tell which items belonged to them.
    void deleteLines()
    {
        const AgencyFilter filter = kind_ == 4 ? projectAgencies(query1_, context_, kSaveCode) : AgencyFilter{};
        const QString lineSubject = tables_.line() + QStringLiteral(" A");
        const QString itemSubject = tables_.item() + QStringLiteral(" A");

        struct Key {
            rtl::TDateTime date;
            int sigenCD;
            int syuruiCD;
            int start;
            int edaNo;
        };
        // The keys are collected in memory because the deletes below use the same query object.
        std::vector<Key> keys;
        guarded(kSaveCode, lineSubject, [&] {
            query1_.close();
            query1_.setSql(QStringLiteral("select 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番 from ")
                           + tables_.line() + lineCondition(filter));
            bindLineCondition(query1_, filter);
            query1_.open();
            for (; !query1_.eof(); query1_.next()) {
                // A null start is read as 0, the value insertLine stores for a line without a
                // start.
                keys.push_back({dateOf(query1_, QStringLiteral("日付")),
                                integerOr(query1_, QStringLiteral("社会資源ＣＤ"), 0),
                                integerOr(query1_, QStringLiteral("社会資源種類ＣＤ"), 0),
                                integerOr(query1_, QStringLiteral("開始時間"), 0),
                                integerOr(query1_, QStringLiteral("開始時間枝番"), 0)});
            }
            query1_.close();
        });
        guarded(kSaveCode, itemSubject, [&] {
            query1_.close();
            // The statement is set once and runs again for each key with new parameter values.
            query1_.setSql(QStringLiteral("delete from ") + tables_.item()
                           + QStringLiteral(" where ＩＤ番号 = :ID and 日付 = :Day and 社会資源ＣＤ = :SigenCD"
                                            " and 社会資源種類ＣＤ = :SyuruiCD and 開始時間 = :StartTime"
                                            " and 開始時間枝番 = :EdaNo"));
            for (const Key& key : keys) {
                if (keptByExpansion(key.sigenCD))
                    continue;
                query1_.parameter(QStringLiteral("ID")).setText(id_);
                query1_.parameter(QStringLiteral("Day")).setDateTime(key.date);
                query1_.parameter(QStringLiteral("SigenCD")).setInteger(key.sigenCD);
                query1_.parameter(QStringLiteral("SyuruiCD")).setInteger(key.syuruiCD);
                query1_.parameter(QStringLiteral("StartTime")).setInteger(key.start);
                query1_.parameter(QStringLiteral("EdaNo")).setInteger(key.edaNo);
                query1_.execute();
            }
        });
        guarded(kSaveCode, lineSubject, [&] {
            query1_.close();
            QString sql = QStringLiteral("delete from ") + tables_.line() + lineCondition(filter);
            if (expansion_)
                sql += QStringLiteral(" and 社会資源ＣＤ not in (select 社会資源ＣＤ from basic.社会資源マスタ"
                                      " where サービス分類区分 = '090')");
            query1_.setSql(sql);
            bindLineCondition(query1_, filter);
            query1_.execute();
        });
        deletePerDiemDays();
    }

    // 保険給付区分 of the resource of the line's agency, read once per resource in a save.
    QString hokenKyufuKbn(int kikanCD)
    {
        const int sigenCD = master_.GetSigenCD(kikanCD);
        // The lookup is by resource, so agencies of the same resource share one read. An empty
        // result is remembered as well and not asked for again.
        const auto found = kyufuKbn_.constFind(sigenCD);
        if (found != kyufuKbn_.constEnd())
            return *found;
        // The read uses query2_, so it does not disturb a statement on query1_.
        const QString value = master_.LoadHokenKyufuKbn(query2_, sigenCD);
        kyufuKbn_.insert(sigenCD, value);
        return value;
    }

    // Tells whether an equal line was stored earlier in this save. The date is left out on purpose
    // of the comparison: the lines a load spread over 3 to 6 June agree in the rest, so the first
    // one is stored and the other three are skipped, which makes them one row again.
    bool writtenBefore(const TTimeData& line) const
    {
        return std::any_of(written_.begin(), written_.end(), [&](const TTimeData* other) {
            return other->Pattern.SameAs(line.Pattern) && other->TekiyoStart == line.TekiyoStart
                   && other->TekiyoEnd == line.TekiyoEnd && other->SigenCD == line.SigenCD
                   && other->SyuruiCD == line.SyuruiCD && other->KikanCD == line.KikanCD
                   && other->StartTimeEdaNo == line.StartTimeEdaNo;
        });
    }

    void writeLine(TTimeData& line)
    {
        if (line.TorikomiJyotai == kGeneratedMark)
            return;
        // An expansion does not write the lines of these resources.
        if (expansion_ && TMasterInfo::IsTusyoSigenCD(line.SigenCD))
            return;
        const bool equipment = TMasterInfo::IsSigenCD150Group(line.SigenCD);
        // In the months this check accepts, a load makes its monthly and daily lines from the
        // registered settings; lines of units 2 and 3 are therefore not stored with the schedule.
        // Rentals are exempt and go on to their own table.
        if (fChkSinTeikyo201204(monthOf(from_)) && !equipment
            && (unitIs2(master_, line.SigenCD, line.SyuruiCD) || unitIs3(master_, line.SigenCD, line.SyuruiCD)))
            return;
        if (equipment) {
            writeEquipment(line);
            return;
        }
        if (unitNot1(master_, line.SigenCD, line.SyuruiCD)) {
            if (writtenBefore(line))
                return;
            // The line is noted by address, so the list must not change while the save runs.
            written_.push_back(&line);
        }
        insertLine(line);
        insertItems(line);
    }

    void writeEquipment(const TTimeData& line)
    {
        // The item code is a column of the rental row, so a rental line without an item has
        // nothing to store and is passed over.
        if (line.SanteiKomokuList.isEmpty())
            return;
        const QString kyufuKbn = hokenKyufuKbn(line.KikanCD);
        guarded(kSaveCode, kCarePlanSubject, [&] {
            query1_.close();
            // The office is looked up by the database within the insert; an agency that is not
            // found gives a null office.
            query1_.setSql(QStringLiteral("insert into ") + equipmentTable()
                           + QStringLiteral(
                               " (ＩＤ番号, 年月, サービス機関ＣＤ, 算定項目ＣＤ, 算定項目枝番, 実日数, 貸与開始日,"
                               " 貸与終了日, 福祉用具貸与SEQ, 摘要記載内容, 備考, 金額, 保険給付区分, 事業所ＣＤ)"
                               " values (:ID, :YM, :KikanCD, :Code, :EdaNo, :Nissu, :TaiyoStart, :TaiyoEnd,"
                               " :Seq, :Tekiyo, :Biko, :Kingaku, :KyufuKbn,"
                               " (select 事業所ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = :OfficeKikanCD))"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("YM")).setText(monthText(line.Date));
            bindKikan(query1_, QStringLiteral("KikanCD"), line.KikanCD);
            bindCode(query1_, QStringLiteral("Code"), line.SanteiKomokuList.at(0));
            query1_.parameter(QStringLiteral("EdaNo")).setInteger(line.StartTimeEdaNo);
            query1_.parameter(QStringLiteral("Nissu")).setInteger(line.JituNissu);
            bindDate(query1_, QStringLiteral("TaiyoStart"), line.TaiyoStart);
            bindDate(query1_, QStringLiteral("TaiyoEnd"), line.TaiyoEnd);
            query1_.parameter(QStringLiteral("Seq")).setInteger(line.YoguSeq);
            query1_.parameter(QStringLiteral("Tekiyo")).setText(line.Tekiyo);
            query1_.parameter(QStringLiteral("Biko")).setText(line.Biko);
            query1_.parameter(QStringLiteral("Kingaku")).setInteger(line.Kingaku);
            query1_.parameter(QStringLiteral("KyufuKbn")).setText(kyufuKbn);
            query1_.parameter(QStringLiteral("OfficeKikanCD")).setInteger(line.KikanCD);
            query1_.execute();
        });
    }

    void insertLine(TTimeData& line)
    {
        // This and the next step change the caller's line itself, so after a save the list shows
        // the values as they were stored.
        if (fChkSinTeikyo(monthOf(line.Date)))
            line.KyufuKbn.clear();
        // A line with status 1, or without an actual kind, takes over the planned kind, so that
        // the -1 from the load is not written.
        if (tables_.plan && (line.JisiSyuruiCD == -1 || line.JisiJyokyo == 1))
            line.JisiSyuruiCD = line.SyuruiCD;
        // These resources have the fixed class "9"; for the others the class comes from the master
        // through the cache.
        const QString kyufuKbn = TMasterInfo::IsSogoJigyoSigen(line.SigenCD) ? QStringLiteral("9")
                                                                             : hokenKyufuKbn(line.KikanCD);
        guarded(kSaveCode, kCarePlanSubject, [&] {
            QString columns = QStringLiteral(
                "ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間, しきい値,"
                " 適用開始日, 適用終了日, サービス機関ＣＤ, 給付区分, 保険対象区分, 保険給付区分, 事業所ＣＤ");
            QString values = QStringLiteral(
                ":ID, :Day, :SigenCD, :SyuruiCD, :StartTime, :EdaNo, :EndTime, :Siikiti, :TekiyoStart,"
                " :TekiyoEnd, :KikanCD, :KyufuKbn, :HokenTaisyo, :HokenKyufuKbn, ");
            // For the resource 9999 the office is the constant -1 and the text holds no
            // :OfficeKikanCD, so the binding further down is made under the same condition.
            values += line.SigenCD == kNoOfficeSigen
                          ? QStringLiteral("-1")
                          : QStringLiteral("(select 事業所ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = :OfficeKikanCD)");
            if (tables_.plan) {
                columns += QStringLiteral(", 実施日付, 実施開始時間, 実施終了時間, 実施状況, 取込状態,"
                                          " 実施社会資源種類ＣＤ, 実施保険対象区分, 実施しきい値");
                values += QStringLiteral(", :JisiDate, :JisiStart, :JisiEnd, :JisiJyokyo, :Torikomi, :JisiSyuruiCD,"
                                         " :JisiHokenTaisyo, :JisiSiikiti");
            }
            query1_.close();
            query1_.setSql(QStringLiteral("insert into ") + tables_.line() + QStringLiteral(" (") + columns
                           + QStringLiteral(") values (") + values + QLatin1Char(')'));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("Day")).setDateTime(line.Date);
            query1_.parameter(QStringLiteral("SigenCD")).setInteger(line.SigenCD);
            query1_.parameter(QStringLiteral("SyuruiCD")).setInteger(line.SyuruiCD);
            // The start is part of the key by which deleteLines finds a line's items, and a
            // comparison with "=" does not match null; an empty start is therefore stored as 0,
            // while an empty end may be null.
            query1_.parameter(QStringLiteral("StartTime")).setInteger(joinedTime(line.StartHour, line.StartMin, 0));
            query1_.parameter(QStringLiteral("EdaNo")).setInteger(line.StartTimeEdaNo);
            bindTime(query1_, QStringLiteral("EndTime"), line.EndHour, line.EndMin);
            query1_.parameter(QStringLiteral("Siikiti")).setInteger(line.Siikiti);
            bindDate(query1_, QStringLiteral("TekiyoStart"), line.TekiyoStart);
            bindDate(query1_, QStringLiteral("TekiyoEnd"), line.TekiyoEnd);
            bindKikan(query1_, QStringLiteral("KikanCD"), line.KikanCD);
            query1_.parameter(QStringLiteral("KyufuKbn")).setText(line.KyufuKbn);
            query1_.parameter(QStringLiteral("HokenTaisyo")).setText(QString::number(line.HokenTaisyo));
            query1_.parameter(QStringLiteral("HokenKyufuKbn")).setText(kyufuKbn);
            if (line.SigenCD != kNoOfficeSigen)
                bindKikan(query1_, QStringLiteral("OfficeKikanCD"), line.KikanCD);
            if (tables_.plan) {
                // For the resources this check accepts, the actual insurance class follows the
                // planned one while the status is 1 or 3; otherwise the line's own actual value is
                // written.
                const bool tanki = TMasterInfo::IsTankiSigenCD(line.SigenCD);
                const bool planned = line.JisiJyokyo == 1 || line.JisiJyokyo == 3;
                bindDate(query1_, QStringLiteral("JisiDate"), line.JisiDate);
                bindTime(query1_, QStringLiteral("JisiStart"), line.JisiStartHour, line.JisiStartMin);
                bindTime(query1_, QStringLiteral("JisiEnd"), line.JisiEndHour, line.JisiEndMin);
                // A status that was not set (0) is stored as 1.
                query1_.parameter(QStringLiteral("JisiJyokyo"))
                    .setText(QString::number(line.JisiJyokyo == 0 ? 1 : line.JisiJyokyo));
                query1_.parameter(QStringLiteral("Torikomi")).setInteger(line.TorikomiJyotai);
                query1_.parameter(QStringLiteral("JisiSyuruiCD")).setInteger(line.JisiSyuruiCD);
                query1_.parameter(QStringLiteral("JisiHokenTaisyo"))
                    .setText(QString::number(tanki && planned ? line.HokenTaisyo : line.JisiHokenTaisyo));
                query1_.parameter(QStringLiteral("JisiSiikiti")).setInteger(line.JisiSiikiti);
            }
            query1_.execute();
        });
    }

    void insertItems(const TTimeData& line)
    {
        // Writes one row per code with the key of the line. The statement must be set before the
        // first call, as both calls share it; an empty list writes nothing.
        const auto insert = [&](const rtl::StringList& codes, const char* dataKbn) {
            for (int i = 0; i < codes.count(); ++i) {
                query1_.parameter(QStringLiteral("ID")).setText(id_);
                query1_.parameter(QStringLiteral("Day")).setDateTime(line.Date);
                query1_.parameter(QStringLiteral("SigenCD")).setInteger(line.SigenCD);
                query1_.parameter(QStringLiteral("SyuruiCD")).setInteger(line.SyuruiCD);
                query1_.parameter(QStringLiteral("StartTime")).setInteger(joinedTime(line.StartHour, line.StartMin, 0));
                query1_.parameter(QStringLiteral("EdaNo")).setInteger(line.StartTimeEdaNo);
                bindCode(query1_, QStringLiteral("Code"), codes.at(i));
                query1_.parameter(QStringLiteral("Kingaku")).setInteger(line.Kingaku);
                // The simulation statement has no :DataKbn, so the side is bound for the plan
                // tables only.
                if (tables_.plan)
                    query1_.parameter(QStringLiteral("DataKbn")).setText(QString::fromLatin1(dataKbn));
                query1_.execute();
            }
        };
        guarded(kSaveCode, kCarePlanSubject, [&] {
            query1_.close();
            query1_.setSql(QStringLiteral("insert into ") + tables_.item()
                           + (tables_.plan ? QStringLiteral(" (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                                            " 開始時間枝番, データ区分, 算定項目ＣＤ, 金額)"
                                                            " values (:ID, :Day, :SigenCD, :SyuruiCD, :StartTime,"
                                                            " :EdaNo, :DataKbn, :Code, :Kingaku)")
                                           : QStringLiteral(" (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                                                            " 開始時間枝番, 算定項目ＣＤ, 金額)"
                                                            " values (:ID, :Day, :SigenCD, :SyuruiCD, :StartTime,"
                                                            " :EdaNo, :Code, :Kingaku)")));
            insert(line.SanteiKomokuList, "1");
            // While a line has status 1 or 3 its actual codes are not stored, even if the list
            // holds some.
            if (tables_.plan && line.JisiJyokyo != 1 && line.JisiJyokyo != 3)
                insert(line.JisiKomokuList, "2");
        });
    }

    void writePerDiemDays()
    {
        const QString flags = riyosya_.GetReigaiHiwari();
        // Only flags with the class "2" are stored. Since the month's row is already deleted,
        // empty flags or another class leave the month without a row.
        if (TRiyosyaInfo::IsReigaiHiwariEmpty(flags) || riyosya_.ReigaiHiwariKbn != QLatin1String("2"))
            return;
        guarded(kSaveCode, kPerDiemSubject, [&] {
            query1_.close();
            query1_.setSql(QStringLiteral("insert into HOMECARE.月間例外日割日 (利用者ID, 年月, 自動手動区分, 例外日割日)"
                                          " values (:ID, :YM, :Kbn, :Flags)"));
            query1_.parameter(QStringLiteral("ID")).setText(id_);
            query1_.parameter(QStringLiteral("YM")).setText(monthText(from_));
            query1_.parameter(QStringLiteral("Kbn")).setText(riyosya_.ReigaiHiwariKbn);
            query1_.parameter(QStringLiteral("Flags")).setText(flags);
            query1_.execute();
        });
    }

    db::Query& query1_;
    db::Query& query2_;
    const int sigen_;
    const int kikan_;
    const QString id_;
    const rtl::TDateTime from_;
    const rtl::TDateTime to_;
    const quint8 kind_;
    const KindTables& tables_;
    TMasterInfo& master_;
    TRiyosyaInfo& riyosya_;
    TOwnedList<TTimeData>& lines_;
    TFuncParam& context_;
    const bool expansion_;
    // Points into the caller's list and owns nothing; it holds only lines that are not per-visit,
    // as writeLine checks the others no further.
    std::vector<const TTimeData*> written_;
    QHash<int, QString> kyufuKbn_;
};

bool saveTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD, const QString& riyosyaID,
                  rtl::TDateTime from, rtl::TDateTime to, quint8 kind, TMasterInfo& master,
                  TRiyosyaInfo& riyosya, TOwnedList<TTimeData>& lines, TFuncParam& context, bool expansion)
{
    // Refuses a kind without a message, before anything is deleted. The kinds let through all have
    // tables, so the result of tablesOf can be used unchecked below.
    if (kind != 0 && kind != 2 && kind != 4)
        return false;
    const KindTables tables = *tablesOf(kind);
    try {
        TimeListSave(query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, tables, master, riyosya,
                     lines, context, expansion)
            .run();
        return true;
    } catch (const StepFailed&) {
        // The error has been shown, and the caller gets just the result; rows deleted or inserted
        // before the failed step are not restored here.
        return false;
    }
}

} // namespace

// The load without rows read ahead: each step runs its own statements.
bool fLoadTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                   const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                   TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                   TOwnedList<TTimeData>& lines, TFuncParam& context)
{
    return carecalc::loadTimeList(nullptr, query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, master, mode,
                                  riyosya, lines, context);
}

bool carecalc::loadTimeList(const RecipientMonthBatch* recipientRows, db::Query& query1, db::Query& query2,
                            int sigenCD, int kikanCD, const QString& riyosyaID, rtl::TDateTime from,
                            rtl::TDateTime to, quint8 kind, TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                            TOwnedList<TTimeData>& lines, TFuncParam& context, ui::MessagePump* pump)
{
    const std::optional<KindTables> tables = tablesOf(kind);
    // An unknown kind gives false without a message and leaves the list as it was.
    if (!tables)
        return false;
    try {
        TimeListLoad(query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, *tables, master, mode,
                     riyosya, lines, context, recipientRows, pump)
            .run();
        return true;
    } catch (const StepFailed&) {
        // Lines appended before the failed step remain in the caller's list, so a false result
        // does not mean that the list is unchanged.
        return false;
    }
}

bool fSaveTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                   const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                   TMasterInfo& master, int /*mode*/, TRiyosyaInfo& riyosya,
                   TOwnedList<TTimeData>& lines, TFuncParam& context)
{
    return saveTimeList(query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, master, riyosya, lines,
                        context, false);
}

// Saves with the expansion rules: stored rows of the class "090" resources are kept, and lines of
// the resources IsTusyoSigenCD accepts are not written. Otherwise the save runs the same steps as
// fSaveTimeList.
bool fSaveGekkanTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                         const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to,
                         quint8 kind, TMasterInfo& master, int /*mode*/, TRiyosyaInfo& riyosya,
                         TOwnedList<TTimeData>& lines, TFuncParam& context)
{
    return saveTimeList(query1, query2, sigenCD, kikanCD, riyosyaID, from, to, kind, master, riyosya, lines,
                        context, true);
}
