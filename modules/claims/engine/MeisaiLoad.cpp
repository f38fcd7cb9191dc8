/*
 * Fills a statement structure for one recipient, office and service month, from the stored claim
 * tables or from rows that a claim run still holds in memory. The public fLoadMeisaiYosiki
 * functions differ in form number, statement code and whether they hand on a third query; they
 * share one StatementLoader, whose run reads usage, office, recipient and insurer first and then
 * each payer with its parts. Kept rows and table rows pass through the same take and read methods,
 * so both sources fill the fields alike. The queries are shared and reused: the first holds the
 * payer cursor while the second and third read what hangs below it. A step that stops throws
 * ClaimStepStopped, which the public functions turn into false; the statement may then be partly
 * filled.
 */
#include "modules/claims/engine/MeisaiLoad.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include <QWidget>  // the application window that the routine object hands out
#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimSteps.h"
#include "modules/claims/engine/StoredColumns.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/MessagePump.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

using namespace claims::stored;

namespace {

// Serves two ways: a stored name equal to it is not looked up in the public-expense master, and a
// payer whose stored name is empty is given it as its name.
const QString kNoKohi = QStringLiteral("(公費適用なし)");

// Mostly tests the form number against the forms a part applies to. The lists at the calls decide
// what is loaded for which form, so a new form has to be entered in each list that concerns it.
bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A public-expense or recipient number held as digits, left-filled with zeros; empty when the
// stored value is blank or "-1".
QString paddedNumber(const QString& stored, int width)
{
    const QString text = stored.trimmed();
    if (text.isEmpty() || text == QLatin1String("-1"))
        return {};
    // With width 8, "1234567" becomes "01234567". A text already longer than the width comes back
    // whole, since rightJustified does not cut unless told to.
    return text.rightJustified(width, QLatin1Char('0'));
}

using claims::ClaimStepStopped;

// The table name goes along as the label of the step, and the work runs inside claims::claimStep.
// ClaimStepStopped passes up through the callers to run or to one of the public part loaders,
// where it becomes false.
template <class Step>
void tableStep(const QString& table, Step&& step)
{
    claims::claimStep(table, std::forward<Step>(step));
}

// The seven columns of a stored statement, bound under the loaders' parameter names.
QString statementCondition(const QString& alias = {}, const QString& monthParameter = QStringLiteral("snen"))
{
    // The alias carries its own dot: "A." gives "A.請求年月 = :snen", an empty alias plain column
    // names. Both texts are filled in by one arg call, so nothing inside the alias is taken for a
    // placeholder. The month parameter named here must be the one given to StatementKeys::bind.
    return QStringLiteral(" where %1請求年月 = :%2 and %1サービス提供年月 = :ServiceYM and %1事業所ＣＤ = :JigyosyoCD"
                          " and %1ＩＤ番号 = :RiyosyaID and %1様式ＣＤ = :YosikiCD and %1被保険者番号 = :HHknsBng"
                          " and %1市町村ＣＤ = :SichosonCD")
        .arg(alias, monthParameter);
}

// Two loaders further down fill this by position in braces, so the order of the fields is part of
// its use. Five of them are plain int, and two exchanged ones would compile and select another
// statement.
struct StatementKeys {
    int snen = 0;
    int serviceYM = 0;
    int jigyosyoCD = 0;
    QString riyosyaKey;  // 15-character key form
    int yosikiCD = 0;
    QString hhknsBng;
    int sichosonCD = 0;

    // Sets exactly the seven parameters that statementCondition names. A query with further
    // parameters binds those itself after this call.
    void bind(db::Query& query, const QString& monthParameter = QStringLiteral("snen")) const
    {
        query.parameter(monthParameter).setInteger(snen);
        query.parameter(QStringLiteral("ServiceYM")).setInteger(serviceYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("RiyosyaID")).setText(riyosyaKey);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(yosikiCD);
        query.parameter(QStringLiteral("HHknsBng")).setText(hhknsBng);
        query.parameter(QStringLiteral("SichosonCD")).setInteger(sichosonCD);
    }
};

// Narrows the statement to one payer by its sequence number, the eighth key column. The alias is
// applied to this column too, as a joined read needs it on all eight.
QString payerCondition(const QString& alias = {}, const QString& monthParameter = QStringLiteral("snen"))
{
    return statementCondition(alias, monthParameter) + QStringLiteral(" and %1適用順位 = :TekiyoJun").arg(alias);
}

// Counterpart of payerCondition: both must get the same month parameter name. The number is the
// stored 適用順位, not the Order field of the payer, which the master may have changed.
void bindPayer(db::Query& query, const StatementKeys& keys, int tekiyoJun,
               const QString& monthParameter = QStringLiteral("snen"))
{
    keys.bind(query, monthParameter);
    query.parameter(QStringLiteral("TekiyoJun")).setInteger(tekiyoJun);
}

// Replaces the query's statement, binds it and opens it.
template <class Bind>
void openQuery(db::Query& query, const QString& sql, Bind&& bind)
{
    // The query objects are reused from step to step, so the former result is closed before the
    // text is replaced. Anything still to be read from the earlier row must have been copied out
    // by then. Parameters are bound after setSql because they belong to the new text.
    query.close();
    query.setSql(sql);
    bind(query);
    query.open();
}

void readTotals(const StoredRow& q, THknRepKohiBetuSyukei& totals)
{
    totals.TensuGokei = text(q, u"点数合計");
    totals.KohiTensuGokei = text(q, u"公費点数合計");
    totals.Tanka = text(q, u"点数単価");
    totals.Seikyu = text(q, u"請求額");
    totals.RiyosyaFutan = text(q, u"利用者負担額");
    totals.KohiSeikyu = text(q, u"公費請求額");
    totals.KohiFutan = text(q, u"公費本人負担額");
    totals.KohiFutanChoka = text(q, u"公費本人負担額超");
    for (int block = 0; block < 3; ++block) {
        // Block 0 has the plain column name, blocks 1 and 2 have the number appended: 医療費請求額,
        // 医療費請求額1, 医療費請求額2.
        const QString suffix = block == 0 ? QString() : QString::number(block);
        THknRepIryohiBlock& iryohi = totals.Iryohi[static_cast<std::size_t>(block)];
        iryohi.Tensu = text(q, QStringLiteral("医療費点数合計") + suffix);
        iryohi.Seikyu = text(q, QStringLiteral("医療費請求額") + suffix);
        iryohi.Futan = text(q, QStringLiteral("医療費利用者負担額") + suffix);
        iryohi.KohiTensu = text(q, QStringLiteral("公費医療点数合計") + suffix);
        iryohi.KohiSeikyu = text(q, QStringLiteral("公費医療請求額") + suffix);
        // This column breaks the pattern of the others: the plain name ends in 額, the numbered
        // ones do not, as in 公費医療利用者負担1. Building it from the plain name and the suffix would ask
        // for a column of another name.
        iryohi.KohiFutan = text(q, block == 0 ? QStringLiteral("公費医療利用者負担額")
                                              : QStringLiteral("公費医療利用者負担") + suffix);
    }
    totals.IryohiKojo = integer(q, u"医療費控除額");
}

// Kept apart from readTotals because not every form takes these columns: form 6 reads them alone,
// the others that need them get them through readTypeColumns.
void readPlanTotals(const StoredRow& q, THknRepKohiBetuSyukei& totals)
{
    totals.KeikakuTensu = text(q, u"計画点数");
    totals.GendoTensu = text(q, u"限度額管理対象点数");
    totals.GendogaiTensu = text(q, u"限度額管理対象外点数");
}

void readTypeColumns(const StoredRow& q, THknRepKohiBetuSyukei& totals)
{
    totals.ServiceSyurui = text(q, u"サービス種類コード");
    totals.JitNissuText = text(q, u"サービス実日数");
    // An empty column leaves the number as it was, while a text that is no number makes it 0. The
    // text is kept beside it, so the two cases can still be told apart.
    if (!totals.JitNissuText.isEmpty())
        totals.JitNissu = totals.JitNissuText.trimmed().toInt();
    readPlanTotals(q, totals);
    totals.ServiceSyuruiName = text(q, u"サービス名称");
}

// One loading of one statement form.
class StatementLoader {
public:
    // The loader keeps references to the context, the queries and the statement, so it must not
    // outlive the call that made it. The keys take the insured number and municipality from the
    // selected insurance and the rest from the load key; the statement code comes separately
    // because two forms use a fixed one.
    StatementLoader(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2, db::Query* query3,
                    const TMeisaiLoadKey& key, int form, int yosikiCD, THknRepKyotaku& statement)
        : m_context(context), m_q1(query1), m_q2(query2), m_q3(query3), m_form(form), m_shortStay(key.TankiFlag != 0),
          m_statement(statement), m_pump(context.run != nullptr ? context.run->Pump : m_ownPump)
    {
        m_keys.snen = key.SkNengetsu;
        m_keys.serviceYM = key.TeikyoYM;
        m_keys.jigyosyoCD = key.JigyosyoCD;
        m_keys.riyosyaKey = zxcommon::fChrKeyGet(key.RiyosyaID, 15);
        m_keys.yosikiCD = yosikiCD;
        // The statement of the selected insurance is the one loaded.
        m_keys.hhknsBng = context.hoken.HiHokensyaNo;
        m_keys.sichosonCD = context.hoken.SichosonCD;
        // The month is split by division: 202404 gives 2024 and 4, so the first day is 1 April
        // 2024. Master lookups use these two days to find what was in force in the service month.
        m_firstDay = rtl::encodeDate(key.TeikyoYM / 100, key.TeikyoYM % 100, 1);
        m_lastDay = zxcommon::fGetLastDate(m_firstDay);
    }

    // The order of the reads matters. The insurer comes after the recipient because its number
    // replaces the one from the recipient row, and the short-stay tail comes after the payers
    // because it writes into the last of them. False means a step stopped; what was read before
    // that stays in the statement.
    bool run()
    {
        try {
            // Forms 3, 4 and 5 read the usage row only for service months that pass fChkSinTeikyo;
            // the other forms read it for every month.
            if (!isShortStayForm() || fChkSinTeikyo(m_keys.serviceYM))
                readUsage();
            if (isShortStayForm())
                readShortStayDays();
            readOffice();
            readRecipient();
            readInsurer();
            readPayers();
            // The tail takes the last payer by back(), so it may run only when at least one payer
            // was loaded.
            if (isShortStayForm() && m_shortStay && !m_statement.KohiBetu.empty())
                readShortStayTail();
            // When the caller already knows there are no reduction rows, the list is emptied
            // without a query, which gives the same result as a read that finds nothing. For other
            // forms and earlier months the list is not touched at all.
            if (isOneOf(m_form, {2, 3, 8}) && fChkSinTeikyo200510(m_keys.serviceYM) && m_context.noReductionRows)
                m_statement.SyafukuKeigen.clear();
            else if (isOneOf(m_form, {2, 3, 8}) && fChkSinTeikyo200510(m_keys.serviceYM)
                     && !fLoadSyafukuKeigen(m_q1, m_keys.yosikiCD, m_keys.snen, m_keys.serviceYM, m_keys.jigyosyoCD,
                                            m_keys.sichosonCD, m_keys.riyosyaKey, m_keys.hhknsBng, m_statement))
                return false;
        } catch (const ClaimStepStopped&) {
            // Leaving by the exception skips all later reads, so a failed recipient step, for
            // example, means that no payer is loaded.
            return false;
        }
        return true;
    }

private:
    bool isShortStayForm() const { return isOneOf(m_form, {3, 4, 5}); }
    bool isFacilityForm() const { return isOneOf(m_form, {6, 8, 9, 10}); }
    // Picks the table by the short-stay flag of the key, whereas mainTable asks for the main table
    // whatever the flag is. The choice also affects column names, which differ in places between
    // the two sets.
    QString table(const QString& name) const { return claims::receiptTable(name, m_shortStay); }
    QString mainTable(const QString& name) const { return claims::receiptTable(name, false); }

    void readUsage();
    void takeUsage(const StoredRow& row);
    void readShortStayDays();
    void takeShortStayDays(const StoredRow& row);
    void readOffice();
    void readRecipient();
    QString planOfficeColumn() const;
    // The recipient row the statement's first write kept (TMeisaiLoadContext::keptRecipient),
    // with its key columns and, where the form shows the plan office, that office's number
    // and name from the office row the run wrote (or, when it wrote none, from the office's
    // row in the tables); none: nothing was kept, the row is read from the tables.
    std::optional<claims::ClaimRow> keptRecipientRow();
    void takeRecipient(const StoredRow& row);
    void readInsurer();
    void readPayers();
    // One payer from its 基本情報 row with its parts: read from kept rows, or from the tables.
    void readPayer(const StoredRow& row, const claims::PayerRows* kept);
    void readPayerOrder(const QString& kohiName, THknRepKohiBetu& payer);
    void readLines(THknRepKohiBetu& payer, int tekiyoJun, const claims::PayerRows* kept);
    void readLine(const StoredRow& row, THknRepKohiBetu& payer);
    void readEmergencyCare(THknRepKohiBetu& payer, int tekiyoJun);
    void readTokuteiDetail(THknRepKohiBetu& payer, int tekiyoJun);
    void readTokuteiSummary(THknRepKohiBetu& payer, int tekiyoJun);
    void readTotalsStep(THknRepKohiBetu& payer, int tekiyoJun, const claims::PayerRows* kept);
    void takeTypeTotals(const StoredRow& row, THknRepKohiBetu& payer);
    void takeStatementTotals(const StoredRow& row, THknRepKohiBetu& payer);
    void readMeals(THknRepKohiBetu& payer, int tekiyoJun);
    void readShortStayTail();

    const TMeisaiLoadContext& m_context;
    // Holds the payer cursor open during readPayers, so nothing called from readPayer may open
    // another statement on it. The payer's parts therefore go through the second query, and notes
    // below a part through the third.
    db::Query& m_q1;
    db::Query& m_q2;
    // Null for forms 2, 3, 6 and 8. It is used only for the note rows below emergency care (forms
    // 4 and 9) and below the treatment summary (forms 5 and 10), and those four forms pass it. A
    // new read through it has to keep to these forms.
    db::Query* m_q3;
    const int m_form;
    const bool m_shortStay;
    THknRepKyotaku& m_statement;
    StatementKeys m_keys;
    rtl::TDateTime m_firstDay = 0;
    rtl::TDateTime m_lastDay = 0;
    // The screens stay alive through the run's pump, or the load's own without a run.
    ui::MessagePump m_ownPump;
    // A reference, bound in the constructor to the run's pump or to the member above. That member
    // is declared first and so exists when the reference is bound.
    ui::MessagePump& m_pump;
};

// A kept usage row replaces the table read completely. When the table has no row the method simply
// returns, and the usage fields keep the values they had on entry.
void StatementLoader::readUsage()
{
    if (m_context.keptUsage != nullptr) {
        takeUsage(*m_context.keptUsage);
        return;
    }
    tableStep(QStringLiteral("利用状況"), [&] {
        openQuery(m_q1, QStringLiteral("select * from ") + table(QStringLiteral("利用状況")) + statementCondition(),
                  [&](db::Query& q) { m_keys.bind(q); });
        if (m_q1.eof()) {
            m_q1.close();
            return;
        }
        m_pump.pump();
        takeUsage(m_q1);
        m_q1.close();
    });
}

void StatementLoader::takeUsage(const StoredRow& row)
{
    THknRepKyotaku& s = m_statement;
    // The form decides which dates the row stands for: form 2 takes start and stop of the service,
    // the others admission and discharge. Forms 3 to 5 use eraDateOrEmpty where the rest use
    // eraDateOrBlanks, so the two helpers are not interchangeable here.
    if (m_form == 2) {
        s.KaisiDate = eraDateOrBlanks(row, u"開始年月日");
        s.TyusiDate = eraDateOrBlanks(row, u"中止年月日");
        s.TyusiRiyu = integer(row, u"中止理由コード");
        s.TankiFlag = m_shortStay ? 1 : 0;
    } else if (isShortStayForm()) {
        s.NyusyoDate = eraDateOrEmpty(row, u"入所年月日");
        s.TaisyoDate = eraDateOrEmpty(row, u"退所年月日");
    } else {
        s.NyusyoDate = eraDateOrBlanks(row, u"入所年月日");
        s.TaisyoDate = eraDateOrBlanks(row, u"退所年月日");
        s.NyusyoJitNissu = text(row, u"入所実日数");
        s.GaihakuNissu = text(row, u"外泊日数");
        s.TaisyoGoJotai = integer(row, u"退所後状態コード");
        s.TyusiRiyu = integer(row, u"中止理由コード");
        if (m_form == 9 || m_form == 10)
            s.Syusyobyo = text(row, u"主傷病");
    }
    // Read for every form, after the branches.
    s.DpcCode = text(row, u"DPCコード");
    s.RiyosyaJotaiCode = text(row, u"利用者状態等コード");
}

void StatementLoader::readShortStayDays()
{
    if (m_context.keptPayers != nullptr) {
        // Every totals row carries the statement's days: the first one says them.
        for (const claims::PayerRows& payer : *m_context.keptPayers) {
            // Payers without a totals row are passed over until one has it. If none has, the day
            // counts and the day map stay as they were, and the tables are not asked, since kept
            // payers stand for the whole statement.
            if (!payer.Totals.empty()) {
                takeShortStayDays(payer.Totals.front());
                return;
            }
        }
        return;
    }
    tableStep(QStringLiteral("集計情報"), [&] {
        // The same three values are repeated on each totals row of the statement, so distinct
        // folds them together, and only the first resulting row is taken.
        openQuery(m_q1,
                  QStringLiteral("select distinct 短期入所計画日数, 短期入所実日数, サービス提供日 from ")
                      + table(QStringLiteral("集計情報")) + statementCondition(),
                  [&](db::Query& q) { m_keys.bind(q); });
        if (m_q1.eof()) {
            m_q1.close();
            return;
        }
        m_pump.pump();
        takeShortStayDays(m_q1);
        m_q1.close();
    });
}

void StatementLoader::takeShortStayDays(const StoredRow& row)
{
    m_statement.TankiKeikakuNissu = integer(row, u"短期入所計画日数");
    m_statement.TankiJitNissu = integer(row, u"短期入所実日数");
    const QString days = text(row, u"サービス提供日");
    // The map always has 31 places, one for each possible day, whatever the stored text looks
    // like. A stored "101" marks days 1 and 3 and leaves the other 29 places "0"; characters other
    // than "1" count as "0", and anything past place 31 is ignored.
    QString map(31, QLatin1Char('0'));
    for (int day = 0; day < 31 && day < days.size(); ++day)
        if (days.at(day) == QLatin1Char('1'))
            map[day] = QLatin1Char('1');
    m_statement.DayMap = map;
}

void StatementLoader::readOffice()
{
    // The run knows the office rows it wrote.
    if (m_context.run != nullptr) {
        // The short-stay flag is part of the key, because the office row of the short-stay tables
        // is a different row from the main one. An office the run has no entry for falls through
        // to the table read.
        if (const TOfficeRowWritten* written =
                m_context.run->OfficeRows.Find({m_keys.snen, m_keys.serviceYM, m_keys.jigyosyoCD, m_shortStay})) {
            THknRepJigyosya& office = m_statement.Jigyosya;
            office.JigyosyoNo = written->No;
            office.JigyosyoNoPrint = office.JigyosyoNo;
            office.Name = written->Name;
            office.PostalCode = written->PostalCode;
            office.Address1 = written->Address1;
            office.Address2 = written->Address2;
            office.Telephone = written->Tel;
            return;
        }
    }
    tableStep(QStringLiteral("事業所情報"), [&] {
        openQuery(m_q1,
                  QStringLiteral("select 事業所番号, 事業所名称, 郵便番号, 住所１, 住所２, 連絡先, 点数単価 from ")
                      + table(QStringLiteral("事業所情報"))
                      + QStringLiteral(" where 請求年月 = :snen and サービス提供年月 = :ServiceYM and 事業所ＣＤ = :JigyosyoCD"),
                  [&](db::Query& q) {
                      q.parameter(QStringLiteral("snen")).setInteger(m_keys.snen);
                      q.parameter(QStringLiteral("ServiceYM")).setInteger(m_keys.serviceYM);
                      q.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_keys.jigyosyoCD);
                  });
        // Without a row the office part stays as it was and the load goes on; a missing office
        // does not stop it.
        if (!m_q1.eof()) {
            m_pump.pump();
            THknRepJigyosya& office = m_statement.Jigyosya;
            office.JigyosyoNo = text(m_q1, u"事業所番号");
            office.JigyosyoNoPrint = office.JigyosyoNo;
            office.Name = text(m_q1, u"事業所名称");
            office.PostalCode = text(m_q1, u"郵便番号");
            office.Address1 = text(m_q1, u"住所１");
            office.Address2 = text(m_q1, u"住所２");
            office.Telephone = text(m_q1, u"連絡先");
        }
        m_q1.close();
    });
}

void StatementLoader::readRecipient()
{
    // The kept row is given the same column names as the joined select below, so takeRecipient
    // need not know where its row came from.
    if (const std::optional<claims::ClaimRow> kept = keptRecipientRow()) {
        takeRecipient(*kept);
        return;
    }
    tableStep(QStringLiteral("利用者情報"), [&] {
        // Left joins keep the recipient when the care-plan office has no row for these months; the
        // two 支援事業所 columns are then null. The office is matched on claim month and service month
        // as well, since office rows are stored by month.
        openQuery(m_q1,
                  QStringLiteral("select A.*, B.事業所番号 as 支援事業所番号, B.事業所名称 as 支援事業所名称 from ")
                      + table(QStringLiteral("利用者情報")) + QStringLiteral(" A left join ")
                      + table(QStringLiteral("事業所情報"))
                      + QStringLiteral(" B on B.請求年月 = A.請求年月 and B.サービス提供年月 = A.サービス提供年月"
                                       " and B.事業所ＣＤ = A.")
                      + planOfficeColumn()
                      + QStringLiteral(" left join BASIC.市町村マスタ C on C.市町村ＣＤ = A.市町村ＣＤ")
                      + statementCondition(QStringLiteral("A.")),
                  [&](db::Query& q) { m_keys.bind(q); });
        if (m_q1.eof()) {
            m_q1.close();
            return;
        }
        m_pump.pump();
        takeRecipient(m_q1);
        THknRepRiyosyaInfo& r = m_statement.Riyosya;
        const bool readSlip = m_shortStay && isShortStayForm();
        m_q1.close();
        // An empty text, "0" and a text that is no number all give 0 here, and then the day counts
        // are taken from the benefit slip. The second query is used and the first is closed
        // already. The slip loader reports failure as false, so it is turned back into the
        // exception that ends the load.
        if (readSlip && r.TankiGendoNissu.trimmed().toInt() == 0
            && !fLoadTanKyufuKanri(m_q2, m_keys.riyosyaKey, m_keys.jigyosyoCD, m_keys.snen, m_keys.serviceYM,
                                   m_keys.hhknsBng, m_keys.sichosonCD, r))
            throw ClaimStepStopped{};  // shown
    });
}

// Used both to join the office in the select and to read the code from the row, so the two cannot
// drift apart.
QString StatementLoader::planOfficeColumn() const
{
    // The short-stay twin names the care-plan office column differently.
    return m_shortStay ? QStringLiteral("居宅介護支援事業所ＣＤ") : QStringLiteral("居宅介護支援事業所CD");
}

std::optional<claims::ClaimRow> StatementLoader::keptRecipientRow()
{
    if (m_context.keptRecipient == nullptr)
        return std::nullopt;
    claims::ClaimRow row;
    // takeRecipient reads the insured number and the municipality from the row as from a table
    // row, so these two key columns are put in front of the kept ones.
    row.text(QStringLiteral("被保険者番号"), m_keys.hhknsBng).integer(QStringLiteral("市町村ＣＤ"), m_keys.sichosonCD);
    row.append(*m_context.keptRecipient);
    // The same forms for which takeRecipient reads the two 支援事業所 columns. If one list is changed
    // the other must follow, or a kept row would lack columns that are asked for.
    if (isOneOf(m_form, {2, 3, 4, 5})) {
        // The plan office's number and name, from its office row as the run wrote it.
        const TOfficeRowWritten* office =
            m_context.run == nullptr
                ? nullptr
                : m_context.run->OfficeRows.Find({m_keys.snen, m_keys.serviceYM,
                                                  static_cast<int>(integer(row, planOfficeColumn())), m_shortStay});
        if (office != nullptr) {
            row.text(QStringLiteral("支援事業所番号"), office->No).text(QStringLiteral("支援事業所名称"), office->Name);
        } else {
            // Not written by the run: from the office's row in the tables, as the read of the
            // stored recipient row joins it (none: both left empty).
            const db::Value* found = row.find(planOfficeColumn());
            // The code is kept as a stored value, not as a number, so that a null or absent code
            // can be told from a real one. It is bound unchanged in the query below.
            const db::Value planOffice = found != nullptr ? *found : db::Value();
            db::Value number;
            db::Value name;
            tableStep(QStringLiteral("利用者情報"), [&] {
                // Without an office code there is nothing to look up. Number and name then stay
                // unset, but both columns are still added to the row, just as the left join would
                // give them as null.
                if (planOffice.isNull())
                    return;
                openQuery(m_q1,
                          QStringLiteral("select 事業所番号, 事業所名称 from ") + table(QStringLiteral("事業所情報"))
                              + QStringLiteral(" where 請求年月 = :snen and サービス提供年月 = :ServiceYM"
                                               " and 事業所ＣＤ = :JigyosyoCD"),
                          [&](db::Query& q) {
                              q.parameter(QStringLiteral("snen")).setInteger(m_keys.snen);
                              q.parameter(QStringLiteral("ServiceYM")).setInteger(m_keys.serviceYM);
                              q.parameter(QStringLiteral("JigyosyoCD")).setValue(planOffice);
                          });
                if (!m_q1.eof()) {
                    number = m_q1.field(0).value();
                    name = m_q1.field(1).value();
                }
                m_q1.close();
            });
            row.set(QStringLiteral("支援事業所番号"), number).set(QStringLiteral("支援事業所名称"), name);
        }
    }
    return row;
}

void StatementLoader::takeRecipient(const StoredRow& row)
{
    // The plan office column is asked for by the name that fits the table set, and several other
    // columns below change their names with the short-stay flag in the same way.
    const QString planOffice = planOfficeColumn();
    THknRepRiyosyaInfo& r = m_statement.Riyosya;
    r.ServiceMonthText = fGetWarekiDateText(m_firstDay);
    // Form 2 gets its insurer number from readInsurer alone. For the others this is a first value:
    // "12345" becomes "012345", an empty one stays empty, and readInsurer replaces it if the
    // master has the municipality.
    if (m_form != 2) {
        const QString insurer = text(row, u"保険者番号");
        r.HokensyaNo = insurer.isEmpty() ? QString() : insurer.rightJustified(6, QLatin1Char('0'));
    }
    // Form 9 shows the insured number of the selected insurance directly; the other forms show the
    // one from the row.
    r.HihokenNo = m_form == 9 ? m_keys.hhknsBng : text(row, u"被保険者番号");
    r.Name = text(row, u"氏名");
    r.Kana = text(row, u"フリガナ");
    // Dates are held twice: as era text for display and as a date value for calculation, the
    // latter through dateOrZero.
    r.BirthDateText = eraDateOrEmpty(row, u"生年月日");
    r.BirthDate = dateOrZero(row, u"生年月日");
    r.Sex = text(row, u"性別").trimmed().toInt();
    r.YokaigoKbn = integer(row, u"要介護状態区分コード");
    r.NinteiStartText = eraDateOrEmpty(row, u"認定有効期間開始");
    r.NinteiStart = dateOrZero(row, u"認定有効期間開始");
    r.NinteiEndText = eraDateOrEmpty(row, u"認定有効期間終了");
    r.NinteiEnd = dateOrZero(row, u"認定有効期間終了");
    r.KyusotiCD = integer(row, m_shortStay ? u"旧措置入所者特例コード" : u"旧措置入所者特例CD");
    r.KyotakuJigyosyoCD = integer(row, planOffice);
    r.KeikakuSakuseiKbn =
        integer(row, m_shortStay ? u"居宅サービス計画作成区分コード" : u"居宅SVC計画作成区分CD");
    r.SichosonCD = integer(row, u"市町村ＣＤ");
    if (isOneOf(m_form, {2, 3, 4, 5})) {
        THknRepJigyosya& planOfficePart = m_statement.KyotakuJigyosya;
        planOfficePart.JigyosyoNo = text(row, u"支援事業所番号");
        planOfficePart.JigyosyoNoPrint = planOfficePart.JigyosyoNo;
        planOfficePart.Name = text(row, u"支援事業所名称");
    }
    if (isOneOf(m_form, {2, 3, 8})) {
        const double rate = floating(row, u"社福軽減率");
        // Only a rate above zero counts as a reduction. Zero or less clears the flag and stores 0,
        // so flag and rate always agree.
        r.SyafukuKeigen = rate > 0;
        r.SyafukuKeigenRitu = rate > 0 ? rate : 0;
    }
    // These four texts come from the recipient row first. When the row was read from the table and
    // its limit days come to 0, fLoadTanKyufuKanri may replace them afterwards.
    if (m_shortStay && isShortStayForm()) {
        r.TankiGendoNissu = text(row, u"区分支給限度内日数");
        r.TankiZengetuNissu = text(row, u"前月までの利用日数");
        r.TankiTogetuNissu = text(row, u"当月の利用日数");
        r.MiriyoTanisu = text(row, u"訪問通所未利用単位数");
    }
}

void StatementLoader::readInsurer()
{
    // Two kinds of nothing are kept apart. No value means the master has no such municipality, and
    // the number from the recipient row stays; an empty text means the row exists without a
    // number, and the statement's number is cleared.
    const auto take = [&](const std::optional<QString>& insurer) {
        if (insurer)
            m_statement.Riyosya.HokensyaNo =
                insurer->isEmpty() ? QString() : insurer->rightJustified(6, QLatin1Char('0'));
    };
    if (m_context.run != nullptr) {
        // Find gives a pointer to an optional: a null pointer means the municipality was not asked
        // for yet, while a pointer to an empty optional means it was asked for and not found.
        if (const std::optional<QString>* known = m_context.run->Insurers.Find(m_keys.sichosonCD)) {
            take(*known);
            return;
        }
    }
    tableStep(QStringLiteral("市町村マスタ"), [&] {
        openQuery(m_q2, QStringLiteral("select 保険者番号 from BASIC.市町村マスタ where 市町村ＣＤ = :SichosonCD"),
                  [&](db::Query& q) { q.parameter(QStringLiteral("SichosonCD")).setInteger(m_keys.sichosonCD); });
        std::optional<QString> insurer;
        if (!m_q2.eof()) {
            m_pump.pump();
            insurer = text(m_q2, u"保険者番号");
        }
        m_q2.close();
        take(insurer);
        // The missing row is kept as well, so a municipality absent from the master costs one
        // query in a run and not one for each statement.
        if (m_context.run != nullptr)
            m_context.run->Insurers.Keep(m_keys.sichosonCD, insurer);
    });
}

void StatementLoader::readPayerOrder(const QString& kohiName, THknRepKohiBetu& payer)
{
    bool isNumber = false;
    // The law number is taken from the first two characters of the payer's name. If they are no
    // number the method returns, and Order keeps the sequence number that readPayer put there.
    const int lawNumber = kohiName.left(2).toInt(&isNumber);
    if (!isNumber)
        return;
    openQuery(m_q2,
              QStringLiteral("select 優先順位 from BASIC.公費負担医療等マスタ where 法別番号 = :HobetuNo"
                             " and 適用開始日 <= :TkyuBDate and (適用終了日 >= :TkyuEDate or 適用終了日 is null)"
                             " order by 適用開始日 desc"),
              [&](db::Query& q) {
                  q.parameter(QStringLiteral("HobetuNo")).setText(zxcommon::fZeroPadding(lawNumber, 2));
                  // The two bounds look crossed but test for overlap: the entry must start by the
                  // last day of the month and end on or after its first day, or have no end. For
                  // 202404 an entry that starts on 15 April still counts. Of several, the one with
                  // the latest start wins.
                  q.parameter(QStringLiteral("TkyuBDate")).setDateTime(m_lastDay);
                  q.parameter(QStringLiteral("TkyuEDate")).setDateTime(m_firstDay);
              });
    if (!m_q2.eof())
        payer.Order = integer(m_q2, u"優先順位");
    m_q2.close();
}

void StatementLoader::readPayers()
{
    // Passing the kept payer along tells readPayer and its helpers to leave the part tables
    // unread. The order of the list is kept, because readShortStayTail later relies on which payer
    // is last.
    if (m_context.keptPayers != nullptr) {
        // Kept in the order of their sequence.
        for (const claims::PayerRows& payer : *m_context.keptPayers) {
            m_pump.pump();
            readPayer(payer.Payer, &payer);
        }
        return;
    }
    tableStep(QStringLiteral("基本情報"), [&] {
        openQuery(m_q1,
                  QStringLiteral("select * from ") + table(QStringLiteral("基本情報")) + statementCondition()
                      + QStringLiteral(" order by 適用順位"),
                  [&](db::Query& q) { m_keys.bind(q); });
    });
    // Each turn leaves this cursor on its payer while readPayer reads the parts on the other
    // queries; the row must stay current until readPayer returns.
    for (; !m_q1.eof(); m_q1.next()) {
        m_pump.pump();
        readPayer(m_q1, nullptr);
    }
    m_q1.close();
}

void StatementLoader::readPayer(const StoredRow& row, const claims::PayerRows* kept)
{
    // Two ways to load the special treatment costs. Forms 4 and 9 have only the detailed rows,
    // from the month fChkSinTeikyo200805 accepts. Forms 5 and 10 get exactly one of the two for
    // any month: detailed rows if fChkSinTeikyo2003 accepts it, the summary otherwise.
    const bool detailedTokutei = (isOneOf(m_form, {4, 9}) && fChkSinTeikyo200805(m_keys.serviceYM))
                                 || (isOneOf(m_form, {5, 10}) && fChkSinTeikyo2003(m_keys.serviceYM));
    const bool summaryTokutei = isOneOf(m_form, {5, 10}) && !fChkSinTeikyo2003(m_keys.serviceYM);
    auto payer = std::make_unique<THknRepKohiBetu>();
    // Kept apart from payer->Order, which readPayerOrder may overwrite. The parts are stored under
    // this number, so every read below must use it.
    const int tekiyoJun = integer(row, u"適用順位");
    QString kohiName;
    tableStep(QStringLiteral("基本情報"), [&] {
        payer->Order = tekiyoJun;
        payer->KohiFutansyaNo = paddedNumber(text(row, u"公費負担者番号"), 8);
        payer->KohiJukyusyaNo = paddedNumber(text(row, u"公費受給者番号"), 7);
        kohiName = text(row, u"公費名称");
        // The master is asked only for a real public expense. The query runs inside this step, so
        // a failure of the master read is reported under the same table name.
        if (!kohiName.isEmpty() && kohiName != kNoKohi)
            readPayerOrder(kohiName, *payer);
        payer->KohiName = kohiName.isEmpty() ? kNoKohi : kohiName;
        payer->HokenRituText = text(row, u"保険給付率");
        payer->HokenRitu = payer->HokenRituText.toInt();
        payer->KohiRitu = text(row, u"公費給付率");
        payer->HokenSeikyu = text(row, u"保険請求額");
        payer->HokenFutan = text(row, u"保険利用者負担額");
        payer->KohiSeikyu = text(row, u"公費請求額");
        payer->KohiFutan = text(row, u"公費本人負担額");
        // Form 2 leaves these eight totals at their initial values.
        if (m_form != 2) {
            payer->ServiceTensu = text(row, u"サービス点数");
            payer->HokenKinkyuGokei = text(row, u"保険緊急療養合計額");
            payer->HokenTokuteiGokei = text(row, u"保険特定診療合計額");
            payer->HokenSyokujiSeikyu = text(row, u"保険食事提供費請求額");
            payer->KohiServiceTensu = text(row, u"公費サービス点数");
            payer->KohiKinkyuGokei = text(row, u"公費緊急療養合計額");
            payer->KohiTokuteiGokei = text(row, u"公費特定診療合計額");
            payer->KohiSyokujiSeikyu = text(row, u"公費食事提供費請求分");
        }
    });
    readLines(*payer, tekiyoJun, kept);
    // A kept statement has no rows of the other payer parts.
    if (kept == nullptr && isOneOf(m_form, {4, 9}))
        readEmergencyCare(*payer, tekiyoJun);
    if (kept == nullptr && detailedTokutei)
        readTokuteiDetail(*payer, tekiyoJun);
    if (kept == nullptr && summaryTokutei)
        readTokuteiSummary(*payer, tekiyoJun);
    if (isOneOf(m_form, {3, 4, 5, 8, 9, 10}) && fChkSinTeikyo200510(m_keys.serviceYM)) {
        // Kept rows bring no special-resident items, so only a table load asks for them. A false
        // result has been dealt with inside the loader, and the exception just ends the whole
        // load.
        if (kept == nullptr
            && !fLoadTokuteiNyusyosya(m_q2, m_keys.yosikiCD, m_keys.snen, m_keys.serviceYM, m_keys.jigyosyoCD,
                                      m_keys.sichosonCD, tekiyoJun, m_keys.riyosyaKey, m_keys.hhknsBng, *payer))
            throw ClaimStepStopped{};  // shown
        // Without special-resident items no row of theirs holds their claim totals; the
        // payer's row does, as its meal claims are written from them: taken from there, a
        // save writes back the claims it read.
        THknRepTokuteiNyusyosya& resident = payer->TokuteiNyusyosya;
        if (resident.Lines.empty()) {
            resident.HokenSeikyuGokei = payer->HokenSyokujiSeikyu;
            resident.KohiSeikyu = payer->KohiSyokujiSeikyu;
        }
    }
    readTotalsStep(*payer, tekiyoJun, kept);
    if (kept == nullptr && isOneOf(m_form, {8, 9, 10}))
        readMeals(*payer, tekiyoJun);
    // The payer joins the statement only when all its parts are read. If a part stops the load,
    // that payer is dropped and those before it stay.
    m_statement.KohiBetu.push_back(std::move(payer));
}

void StatementLoader::readLines(THknRepKohiBetu& payer, int tekiyoJun, const claims::PayerRows* kept)
{
    if (kept != nullptr) {
        // In the order the table gives them: by print order, service kind and item, the
        // item 8000 last; lines alike in all three in the order written.
        const auto item = [](const claims::ClaimRow& row) {
            // Item "8000" is compared as "9999", which puts it behind the other items of the same
            // kind. This matches the DECODE in the select below; the line itself keeps its real
            // code.
            const QString code = text(row, u"サービス項目コード");
            return code == QLatin1String("8000") ? QStringLiteral("9999") : code;
        };
        // Pointers are sorted rather than rows, so the run's kept list keeps its own order and no
        // row is copied.
        std::vector<const claims::ClaimRow*> rows;
        for (const claims::ClaimRow& row : kept->Lines)
            rows.push_back(&row);
        // Print order counts first: item 8000 of kind 15 with print order 1 comes after item 1111
        // of the same kind and print order, but before any line with print order 2. This key and
        // the order by of the select must be changed together.
        std::stable_sort(rows.begin(), rows.end(), [&](const claims::ClaimRow* a, const claims::ClaimRow* b) {
            return std::make_tuple(integer(*a, u"印刷順"), text(*a, u"サービス種類コード"), item(*a))
                   < std::make_tuple(integer(*b, u"印刷順"), text(*b, u"サービス種類コード"), item(*b));
        });
        for (const claims::ClaimRow* row : rows) {
            m_pump.pump();
            readLine(*row, payer);
        }
        return;
    }
    tableStep(QStringLiteral("明細情報"), [&] {
        openQuery(m_q2,
                  QStringLiteral("select M.* from ") + table(QStringLiteral("明細情報")) + QStringLiteral(" M")
                      + payerCondition(QStringLiteral("M."))
                      + QStringLiteral(" order by M.印刷順, M.サービス種類コード,"
                                       " DECODE(M.サービス項目コード, '8000', '9999', M.サービス項目コード)"),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun); });
        for (; !m_q2.eof(); m_q2.next()) {
            m_pump.pump();
            readLine(m_q2, payer);
        }
        m_q2.close();
    });
}

void StatementLoader::readLine(const StoredRow& row, THknRepKohiBetu& payer)
{
    const int sigenCD = integer(row, u"社会資源ＣＤ");
    const QString code = text(row, u"サービス種類コード") + text(row, u"サービス項目コード");
    // The lookup takes the joined code, kind before item, so "15" and "1111" are looked up as
    // "151111". The first day of the service month picks the master entry, and a null result means
    // that there is none.
    const TKaigoService* service = m_context.master.GetKaigoService(sigenCD, code, m_firstDay);
    // Meal lines (kind 50) are typed, not priced: the calculation master need not
    // know them, and they are outside the limit.
    const bool meal = code.startsWith(QLatin1String("50"));
    const bool unknown = !service && !meal;
    // The caller chooses what happens to a line the master does not know: it is left out, or it is
    // loaded and marked StoredOnly. Meal lines are neither dropped nor marked.
    if (unknown && m_context.skipUnknownLines)
        return;
    auto line = std::make_unique<THknRepKohiBetuMeisai>();
    line->StoredOnly = unknown;
    line->ServiceCode = code;
    line->Tensu = text(row, u"点数");
    line->Nissu = text(row, u"日数回数");
    line->ServiceTensu = text(row, u"サービス点数");
    line->KohiNissu = text(row, u"公費対象日数回数");
    line->KohiServiceTensu = text(row, u"公費対象サービス点数");
    line->Tekiyo = text(row, u"摘要");
    line->ServiceName = text(row, u"サービス名称");
    line->PrintOrder = integer(row, u"印刷順");
    line->HokensyaNo = text(row, u"保険者番号");
    line->SigenCD = sigenCD;
    line->KyufuRitu = text(row, u"給付率");
    // The flag is 1 when there is no master entry or its GendoTaisyoKbn is empty, and 0 otherwise.
    // A meal line without an entry therefore gets 1, as does an unknown line that is kept.
    line->GendoFlag = !service || service->GendoTaisyoKbn.isEmpty() ? 1 : 0;
    payer.Lines.push_back(std::move(line));
}

void StatementLoader::readEmergencyCare(THknRepKohiBetu& payer, int tekiyoJun)
{
    tableStep(QStringLiteral("緊急時施設療養情報"), [&] {
        openQuery(m_q2,
                  QStringLiteral("select * from ") + table(QStringLiteral("緊急時施設療養情報")) + payerCondition()
                      + QStringLiteral(" order by 順次番号"),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun); });
    });
    // The cursor stays on the second query for the whole loop, while the notes of each row are
    // read through the third. Opening anything else on the second query here would lose the
    // remaining rows.
    for (; !m_q2.eof(); m_q2.next()) {
        m_pump.pump();
        auto care = std::make_unique<THknRepKinkyuRyoyo>();
        care->Stored = true;
        tableStep(QStringLiteral("緊急時施設療養情報"), [&] {
            // These columns end in full-width digits, unlike the half-width ones of the medical
            // totals, so the names are built from this list and not from the loop counter.
            static const char16_t* const kDigits[3] = {u"１", u"２", u"３"};
            for (std::size_t i = 0; i < 3; ++i) {
                const QString n = QString::fromUtf16(kDigits[i]);
                care->Syobyo[i] = text(m_q2, QStringLiteral("緊急時傷病名") + n);
                care->TiryoStart[i] = dateTextOrEmpty(m_q2, QStringLiteral("緊急治療開始年月日") + n);
                care->TiryoStartDate[i] = dateOrZero(m_q2, QStringLiteral("緊急治療開始年月日") + n);
                care->SyoteiSyobyo[i] = text(m_q2, QStringLiteral("所定疾患傷病名") + n);
                care->SyoteiStart[i] = dateTextOrEmpty(m_q2, QStringLiteral("所定疾患開始年月日") + n);
                care->SyoteiStartDate[i] = dateOrZero(m_q2, QStringLiteral("所定疾患開始年月日") + n);
            }
            care->SyoteiTensu = text(m_q2, u"所定疾患点数");
            care->SyoteiNissu = text(m_q2, u"所定疾患日数");
            care->SyoteiSyokei = text(m_q2, u"所定疾患小計");
            care->OusinNissu = text(m_q2, u"往診日数");
            care->OusinKikan = text(m_q2, u"往診医療機関名");
            care->TuinNissu = text(m_q2, u"通院日数");
            care->TuinKikan = text(m_q2, u"通院医療機関名");
            care->KinkyuTensu = text(m_q2, u"緊急時治療管理点数");
            care->KinkyuNissu = text(m_q2, u"緊急時治療管理日数");
            care->KinkyuSyokei = text(m_q2, u"緊急時治療管理小計");
            // The column goes by two names, so both are offered; the same holds for the grand
            // total below.
            care->RehabiriTensu = textOfAny(m_q2, {u"リハビリ点数", u"リハビリテーション点数"});
            care->SyotiTensu = text(m_q2, u"処理点数");
            care->SyujutuTensu = text(m_q2, u"手術点数");
            care->MasuiTensu = text(m_q2, u"麻酔点数");
            care->HosyasenTensu = text(m_q2, u"放射線治療点数");
            care->GoukeiTensu = textOfAny(m_q2, {u"緊急時施設療養費合点", u"緊急時施設療養費合計点数"});
        });
        // Joins the notes to their row: note rows carry the payer key and this number, and 摘要番号
        // gives their order.
        const int junjiBan = integer(m_q2, u"順次番号");
        tableStep(QStringLiteral("摘要情報"), [&] {
            openQuery(*m_q3,
                      QStringLiteral("select 摘要 from ") + table(QStringLiteral("摘要情報")) + payerCondition()
                          + QStringLiteral(" and 順次番号 = :JunJiBan order by 摘要番号"),
                      [&](db::Query& q) {
                          bindPayer(q, m_keys, tekiyoJun);
                          q.parameter(QStringLiteral("JunJiBan")).setInteger(junjiBan);
                      });
            for (; !m_q3->eof(); m_q3->next())
                care->Tekiyo.add(text(*m_q3, u"摘要"));
            m_q3->close();
        });
        payer.KinkyuRyoyo.push_back(std::move(care));
    }
    m_q2.close();
}

void StatementLoader::readTokuteiDetail(THknRepKohiBetu& payer, int tekiyoJun)
{
    tableStep(QStringLiteral("特定診療費明細情報"), [&] {
        // This part is read from the main table even for a short stay. The month parameter is
        // called Snen here, so the name is given to the condition and to the binding alike.
        openQuery(m_q2,
                  QStringLiteral("select * from ") + mainTable(QStringLiteral("特定診療費明細情報"))
                      + payerCondition({}, QStringLiteral("Snen")) + QStringLiteral(" order by 順次番号"),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun, QStringLiteral("Snen")); });
        // Returning before anything is created means that a payer without such rows gets no entry
        // at all, not an empty one.
        if (m_q2.eof()) {
            m_q2.close();
            return;
        }
        auto tokutei = std::make_unique<THknRepTokuteiSinryo>();
        tokutei->Stored = true;
        for (; !m_q2.eof(); m_q2.next()) {
            m_pump.pump();
            // The row numbered 99 also carries the disease name and the totals of the whole part.
            // It is added to Items like the others, so whoever goes through the items meets it
            // too.
            if (text(m_q2, u"順次番号") == QLatin1String("99")) {
                tokutei->Syobyo = text(m_q2, u"傷病名");
                tokutei->HokenGokei = text(m_q2, u"保険合計単位数");
                tokutei->KohiGokei = text(m_q2, u"公費合計単位数");
            }
            auto item = std::make_unique<TTokuteiMeisai>();
            item->SikibetuNo = text(m_q2, u"識別番号");
            item->Name = text(m_q2, u"介護特定診療名称");
            item->Tanisu = text(m_q2, u"単位数");
            item->HokenKaisu = text(m_q2, u"保険回数");
            item->HokenTanisu = text(m_q2, u"保険サービス単位数");
            item->KohiKaisu = text(m_q2, u"公費回数");
            item->KohiTanisu = text(m_q2, u"公費サービス単位数");
            item->KubunCD = text(m_q2, u"介護特定診療費区分CD");
            item->Tekiyo = text(m_q2, u"摘要");
            item->Syobyo = text(m_q2, u"傷病名");
            tokutei->Items.push_back(std::move(item));
        }
        m_q2.close();
        // All rows of the payer go into this single entry, unlike the summary load, which makes
        // one entry for each row.
        payer.TokuteiSinryo.push_back(std::move(tokutei));
    });
}

void StatementLoader::readTokuteiSummary(THknRepKohiBetu& payer, int tekiyoJun)
{
    static const char16_t* const kTensu[6] = {u"指導管理料点数", u"リハビリ点数", u"精神科専門療法点数",
                                              u"画像診断点数", u"処置点数", u"手術点数"};
    static const char16_t* const kKohiTensu[6] = {u"公費指導管理料点数", u"公費リハビリ点数",
                                                  u"公費精神専門療法点数", u"公費画像診断点数",
                                                  u"公費処置点数", u"公費手術点数"};
    // The short-stay twin names three of the columns otherwise.
    static const char16_t* const kTwinTensu[6] = {nullptr, u"リハビリテーション点数", nullptr,
                                                  nullptr, nullptr, nullptr};
    // A null entry means the column has one name only. Where a second name stands, textOfAny is
    // given both. All four lists share one index, so position 1 is リハビリ in each of them, and a new
    // column has to go into all four at the same place.
    static const char16_t* const kTwinKohiTensu[6] = {nullptr, u"公費リハビリテーション点数",
                                                      u"公費精神科専門療法点数", nullptr, nullptr, nullptr};
    tableStep(QStringLiteral("特定診療養情報"), [&] {
        openQuery(m_q2,
                  QStringLiteral("select * from ") + table(QStringLiteral("特定診療費情報")) + payerCondition()
                      + QStringLiteral(" order by 順次番号"),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun); });
    });
    for (; !m_q2.eof(); m_q2.next()) {
        m_pump.pump();
        auto tokutei = std::make_unique<THknRepTokuteiSinryo>();
        tokutei->Stored = true;
        tableStep(QStringLiteral("特定診療養情報"), [&] {
            tokutei->Syobyo = text(m_q2, u"傷病名");
            for (std::size_t i = 0; i < 6; ++i) {
                tokutei->Tensu[i] = kTwinTensu[i] ? textOfAny(m_q2, {kTensu[i], kTwinTensu[i]}) : text(m_q2, kTensu[i]);
                tokutei->KohiTensu[i] = kTwinKohiTensu[i] ? textOfAny(m_q2, {kKohiTensu[i], kTwinKohiTensu[i]})
                                                          : text(m_q2, kKohiTensu[i]);
            }
            tokutei->HokenGokei = text(m_q2, u"合計点数");
            tokutei->KohiGokei = text(m_q2, u"公費合計点数");
        });
        const int junjiBan = integer(m_q2, u"順次番号");
        tableStep(QStringLiteral("摘要情報"), [&] {
            const QString yyyymm = QString::number(m_keys.serviceYM);
            // The short-stay table is read for its note texts alone. The main table also holds the
            // single items, and the treatment master is joined for their names and classes as
            // valid in the service month; the left join keeps rows whose number the master lacks.
            const QString sql =
                m_shortStay
                    ? QStringLiteral("select M.摘要 from ") + table(QStringLiteral("摘要情報")) + QStringLiteral(" M")
                          + payerCondition(QStringLiteral("M.")) + QStringLiteral(" and M.順次番号 = :JunJiBan order by M.摘要番号")
                    : QStringLiteral("select M.*, T.１１介護特定診療区分, T.０６介護特定診療名称 from ")
                          + mainTable(QStringLiteral("摘要情報"))
                          + QStringLiteral(" M left join basic.\"介護特定診療マスタ\" T on T.０２識別番号 = M.識別番号"
                                           " and T.０１サービス種類CD = '60' and T.０４適用開始年月日 <= :EndDate"
                                           " and T.０５適用終了年月日 >= :StartDate")
                          + payerCondition(QStringLiteral("M."))
                          + QStringLiteral(" and M.順次番号 = :JunJiBan order by M.摘要番号, T.０１サービス種類CD,"
                                           " T.０２識別番号, T.０３履歴番号 desc");
            openQuery(*m_q3, sql, [&](db::Query& q) {
                bindPayer(q, m_keys, tekiyoJun);
                q.parameter(QStringLiteral("JunJiBan")).setInteger(junjiBan);
                if (!m_shortStay) {
                    q.parameter(QStringLiteral("StartDate")).setText(yyyymm + QStringLiteral("01"));
                    // The bounds are texts in the form yyyymmdd, so 31 serves every month: 202404
                    // gives "20240401" and "20240431", and no real day of April lies above that.
                    // They are bound only for the main table, as the other select has no such
                    // parameters.
                    q.parameter(QStringLiteral("EndDate")).setText(yyyymm + QStringLiteral("31"));
                }
            });
            for (; !m_q3->eof(); m_q3->next()) {
                // A main-table row gives both an item and a note; a short-stay row gives only the
                // note.
                if (!m_shortStay) {
                    auto item = std::make_unique<TTokuteiMeisai>();
                    item->Kubun = text(*m_q3, u"１１介護特定診療区分");
                    item->SikibetuNo = text(*m_q3, u"識別番号");
                    item->Name = text(*m_q3, u"０６介護特定診療名称");
                    item->Tanisu = text(*m_q3, u"点数");
                    item->HokenKaisu = text(*m_q3, u"日数回数");
                    item->HokenTanisu = text(*m_q3, u"サービス点数");
                    item->KohiKaisu = text(*m_q3, u"公費対象日数回数");
                    item->KohiTanisu = text(*m_q3, u"公費対象SVC単位数");
                    tokutei->Items.push_back(std::move(item));
                }
                tokutei->Tekiyo.add(text(*m_q3, u"摘要"));
            }
            m_q3->close();
        });
        payer.TokuteiSinryo.push_back(std::move(tokutei));
    }
    m_q2.close();
}

// Form 2 keeps one totals entry for each service kind, the other forms a single one for the payer.
// For these only the first row by service kind counts: of rows for kinds 21 and 15, the one for 15
// is taken. Without a row the totals stay at their initial values.
void StatementLoader::readTotalsStep(THknRepKohiBetu& payer, int tekiyoJun, const claims::PayerRows* kept)
{
    if (kept != nullptr) {
        // By service kind, as the table gives them; totals of one kind in the order written.
        std::vector<const claims::ClaimRow*> rows;
        for (const claims::ClaimRow& row : kept->Totals)
            rows.push_back(&row);
        // Sorted to match the order by of the table read. This decides which row comes first, and
        // so which one the forms other than 2 use; the stable sort leaves rows of one kind as they
        // were written.
        std::stable_sort(rows.begin(), rows.end(), [](const claims::ClaimRow* a, const claims::ClaimRow* b) {
            return text(*a, u"サービス種類コード") < text(*b, u"サービス種類コード");
        });
        if (m_form == 2) {
            for (const claims::ClaimRow* row : rows) {
                m_pump.pump();
                takeTypeTotals(*row, payer);
            }
        } else if (!rows.empty()) {
            m_pump.pump();
            takeStatementTotals(*rows.front(), payer);
        }
        return;
    }
    tableStep(QStringLiteral("集計情報"), [&] {
        openQuery(m_q2,
                  QStringLiteral("select * from ") + table(QStringLiteral("集計情報")) + payerCondition()
                      + QStringLiteral(" order by サービス種類コード"),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun); });
        if (m_form == 2) {
            for (; !m_q2.eof(); m_q2.next()) {
                m_pump.pump();
                takeTypeTotals(m_q2, payer);
            }
        } else if (!m_q2.eof()) {
            m_pump.pump();
            takeStatementTotals(m_q2, payer);
        }
        m_q2.close();
    });
}

// Each row makes its own entry, with the general amounts and the service kind's days, plan figures
// and name, in the order the rows arrive.
void StatementLoader::takeTypeTotals(const StoredRow& row, THknRepKohiBetu& payer)
{
    auto totals = std::make_unique<THknRepKohiBetuSyukei>();
    readTotals(row, *totals);
    readTypeColumns(row, *totals);
    payer.SyuruiSyukei.push_back(std::move(totals));
}

void StatementLoader::takeStatementTotals(const StoredRow& row, THknRepKohiBetu& payer)
{
    readTotals(row, payer.Syukei);
    // Form 6 takes just the plan figures on top of the amounts. Forms 3 to 5 take the full set of
    // kind columns, which includes the plan figures, but only for months that pass fChkSinTeikyo.
    if (m_form == 6)
        readPlanTotals(row, payer.Syukei);
    if (isShortStayForm() && fChkSinTeikyo(m_keys.serviceYM))
        readTypeColumns(row, payer.Syukei);
}

void StatementLoader::readMeals(THknRepKohiBetu& payer, int tekiyoJun)
{
    tableStep(QStringLiteral("食事費用情報"), [&] {
        // Read from the main table whatever the short-stay flag says. Only the first row is used;
        // without one the meal part keeps its initial values.
        openQuery(m_q2, QStringLiteral("select * from ") + mainTable(QStringLiteral("食事費用情報")) + payerCondition(),
                  [&](db::Query& q) { bindPayer(q, m_keys, tekiyoJun); });
        if (!m_q2.eof()) {
            m_pump.pump();
            THknRepSyokuji& meals = payer.Syokuji;
            meals.KihonNissu = text(m_q2, u"基本食日数");
            meals.KihonTanka = text(m_q2, u"基本食単価");
            meals.KihonKingaku = text(m_q2, u"基本食金額");
            meals.TokubetuNissu = text(m_q2, u"特別食日数");
            meals.TokubetuTanka = text(m_q2, u"特別食単価");
            meals.TokubetuKingaku = text(m_q2, u"特別食金額");
            meals.NobeNissu = text(m_q2, u"食事延べ日数");
            meals.KohiNobeNissu = text(m_q2, u"公費食事延べ日数");
            meals.TeikyohiGokei = text(m_q2, u"食事提供費合計");
            meals.HyojunGetugaku = text(m_q2, u"標準負担額月額");
            meals.Seikyu = text(m_q2, u"食事請求額");
            meals.KohiSeikyu = text(m_q2, u"公費食事請求分");
            meals.HyojunNitigaku = text(m_q2, u"標準負担額日額");
        }
        m_q2.close();
    });
}

void StatementLoader::readShortStayTail()
{
    THknRepKohiBetu& last = *m_statement.KohiBetu.back();
    // Stands when the query below finds no row; a row found replaces it, with 0 if its text is no
    // number.
    last.DairiJuryo = 2;
    tableStep(QStringLiteral("短＿利用者請求情報"), [&] {
        // This does not look for the statement itself but for the newest one of the same
        // recipient, office and form up to the service month: there is no condition on the claim
        // month. For 202404, a row claimed in 202405 comes before one claimed in 202404. The inner
        // join passes over statements without a 利用者請求情報 row.
        openQuery(m_q1,
                  QStringLiteral("select A.保険給付率, B.代理受領区分 from RECEIPT.短＿基本情報 A"
                                 " join RECEIPT.短＿利用者請求情報 B on B.請求年月 = A.請求年月"
                                 " and B.サービス提供年月 = A.サービス提供年月 and B.事業所ＣＤ = A.事業所ＣＤ"
                                 " and B.ＩＤ番号 = A.ＩＤ番号 and B.様式ＣＤ = A.様式ＣＤ"
                                 " and B.被保険者番号 = A.被保険者番号 and B.市町村ＣＤ = A.市町村ＣＤ"
                                 " where A.サービス提供年月 <= :ServiceYM and A.事業所ＣＤ = :JigyosyoCD"
                                 " and A.様式ＣＤ = :YosikiCD and A.市町村ＣＤ = :SichosonCd"
                                 " and A.被保険者番号 = :HHknsBng and A.ＩＤ番号 = :ID"
                                 " order by A.請求年月 desc, A.サービス提供年月 desc"),
                  [&](db::Query& q) {
                      q.parameter(QStringLiteral("ServiceYM")).setInteger(m_keys.serviceYM);
                      q.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_keys.jigyosyoCD);
                      q.parameter(QStringLiteral("YosikiCD")).setInteger(m_keys.yosikiCD);
                      q.parameter(QStringLiteral("SichosonCd")).setInteger(m_keys.sichosonCD);
                      q.parameter(QStringLiteral("HHknsBng")).setText(m_keys.hhknsBng);
                      q.parameter(QStringLiteral("ID")).setText(m_keys.riyosyaKey);
                  });
        if (!m_q1.eof()) {
            m_pump.pump();
            // Overwrites the rate that readPayer took from the payer's own row, as text and as
            // number, so both still say the same.
            last.HokenRituText = text(m_q1, u"保険給付率");
            last.HokenRitu = last.HokenRituText.toInt();
            last.DairiJuryo = text(m_q1, u"代理受領区分").toInt();
        }
        m_q1.close();
    });
}

// The loader lives only for this call, which is what its stored references require. The statement
// is filled in place and is not cleared first, so the caller decides what state it starts from.
bool load(const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query* q3, const TMeisaiLoadKey& key,
          int form, int yosikiCD, THknRepKyotaku& statement)
{
    return StatementLoader(context, q1, q2, q3, key, form, yosikiCD, statement).run();
}

} // namespace

bool fLoadMeisaiYosiki2(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    // No third query: form 2 has no part with notes below its rows, and the pointer is never
    // followed for it.
    return load(context, query1, query2, nullptr, key, 2, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki3(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    return load(context, query1, query2, nullptr, key, 3, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki4(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    // The third query is needed for the notes of the emergency care rows. It must be a different
    // object from the other two, whose cursors are open at that moment.
    return load(context, query1, query2, &query3, key, 4, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki5(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    return load(context, query1, query2, &query3, key, 5, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki6(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    return load(context, query1, query2, nullptr, key, 6, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki8(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    // The statement code is fixed at 7 and key.YosikiCD is not used: form number and stored code
    // are separate things. The number 8 picks the parts to read, the 7 picks the rows.
    return load(context, query1, query2, nullptr, key, 8, 7, statement);
}

bool fLoadMeisaiYosiki9(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                        db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    return load(context, query1, query2, &query3, key, 9, key.YosikiCD, statement);
}

bool fLoadMeisaiYosiki10(const TMeisaiLoadContext& context, db::Query& query1, db::Query& query2,
                         db::Query& query3, const TMeisaiLoadKey& key, THknRepKyotaku& statement)
{
    // Reads the rows stored under code 9, whatever the key says, but with the part selection of
    // form 10. Form 9 goes by the code in its key.
    return load(context, query1, query2, &query3, key, 10, 9, statement);
}

// Loads the special-resident items of one payer, for the statement loader or by itself. True also
// covers the case of no rows, in which the payer is left unchanged; false means the read stopped.
// The query given is closed and reused, so it must not hold a cursor the caller still needs.
bool fLoadTokuteiNyusyosya(db::Query& query, int yosikiCD, int snen, int serviceYM, int jigyosyoCD, int sichosonCD,
                           int tekiyoJun, const QString& riyosyaID, const QString& hhknsBng, THknRepKohiBetu& payer)
{
    StatementKeys keys{snen, serviceYM, jigyosyoCD, zxcommon::fChrKeyGet(riyosyaID, 15), yosikiCD, hhknsBng,
                       sichosonCD};
    ui::MessagePump screen;
    try {
        tableStep(QStringLiteral("特定入所介護SVC費等"), [&] {
            openQuery(query,
                      QStringLiteral("select * from RECEIPT.特定入所介護SVC費等") + payerCondition({}, QStringLiteral("Snen"))
                          + QStringLiteral(" order by 順次番号"),
                      [&](db::Query& q) { bindPayer(q, keys, tekiyoJun, QStringLiteral("Snen")); });
            if (query.eof()) {
                query.close();
                return;
            }
            THknRepTokuteiNyusyosya& part = payer.TokuteiNyusyosya;
            // Emptied before filling, so loading again into the same payer replaces the items and
            // does not add to them. This happens only once a row is known to exist.
            part = THknRepTokuteiNyusyosya{};
            for (; !query.eof(); query.next()) {
                screen.pump();
                // Row 99 supplies the totals of the part and is then added as a line like the
                // rest. A payer with only this row therefore has a non-empty list, and readPayer
                // leaves its totals alone.
                if (text(query, u"順次番号") == QLatin1String("99")) {
                    part.HiyoGokei = text(query, u"費用額合計");
                    part.HokenSeikyuGokei = text(query, u"保険分請求額合計");
                    part.RiyosyaFutanGokei = text(query, u"利用者負担額合計");
                    part.KohiFutanGokei = text(query, u"公費負担額合計");
                    part.KohiSeikyu = text(query, u"公費請求額");
                    part.KohiHonninGetugaku = text(query, u"公費本人負担月額");
                }
                auto line = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
                line->ServiceCode = text(query, u"サービス種類コード") + text(query, u"サービス項目コード");
                line->ServiceName = text(query, u"サービス名称");
                line->HiyoTanka = text(query, u"費用単価");
                line->FutanGendo = text(query, u"負担限度額");
                line->Nissu = text(query, u"日数");
                line->KohiNissu = text(query, u"公費日数");
                line->Hiyo = text(query, u"費用額");
                line->HokenSeikyu = text(query, u"保険分請求額");
                line->KohiFutan = text(query, u"公費負担額");
                line->RiyosyaFutan = text(query, u"利用者負担額");
                part.Lines.push_back(std::move(line));
            }
            query.close();
        });
    } catch (const ClaimStepStopped&) {
        return false;
    }
    return true;
}

bool fLoadSyafukuKeigen(db::Query& query, int yosikiCD, int snen, int serviceYM, int jigyosyoCD, int sichosonCD,
                        const QString& riyosyaID, const QString& hhknsBng, THknRepKyotaku& statement)
{
    StatementKeys keys{snen, serviceYM, jigyosyoCD, zxcommon::fChrKeyGet(riyosyaID, 15), yosikiCD, hhknsBng,
                       sichosonCD};
    // Cleared before the read, so neither an empty result nor a failure leaves entries of an
    // earlier load behind.
    statement.SyafukuKeigen.clear();
    ui::MessagePump screen;
    try {
        tableStep(QStringLiteral("社福利用者負担軽減"), [&] {
            openQuery(query,
                      QStringLiteral("select * from RECEIPT.社福利用者負担軽減") + statementCondition({}, QStringLiteral("Snen"))
                          + QStringLiteral(" order by サービス種類コード"),
                      [&](db::Query& q) { keys.bind(q, QStringLiteral("Snen")); });
            for (; !query.eof(); query.next()) {
                screen.pump();
                auto reduction = std::make_unique<THknRepSyafukuKeigenMeisai>();
                reduction->ServiceSyurui = text(query, u"サービス種類コード");
                // Called after the service kind is set and given the service month, so the entry
                // has both at hand for its name.
                reduction->SetServiceNameFor(serviceYM);
                reduction->JuryoFutan = text(query, u"受領利用者負担総額");
                reduction->Keigen = text(query, u"軽減額");
                reduction->KeigengoFutan = text(query, u"軽減後利用者負担額");
                reduction->Biko = text(query, u"備考");
                statement.SyafukuKeigen.push_back(std::move(reduction));
            }
            query.close();
        });
    } catch (const ClaimStepStopped&) {
        return false;
    }
    return true;
}

bool fLoadTanKyufuKanri(db::Query& query, const QString& riyosyaID, int jigyosyoCD, int snen, int serviceYM,
                        const QString& hhknsBng, int sichosonCD, THknRepRiyosyaInfo& riyosya)
{
    try {
        // One read for each kind of slip: kind 2 gives the three day counts, kind 1 the unused
        // units. A kind without a row leaves its fields alone, and if the second read stops, the
        // values of the first remain.
        for (const int kind : {2, 1}) {
            tableStep(QStringLiteral("給付管理票情報"), [&] {
                openQuery(query,
                          QStringLiteral("select 支給限度額, 合計点数日数, 前月給付計画日数 from RECEIPT.給付管理票情報"
                                         " where 提出年月 = :Teisyutu and 対象年月 = :Taisyo"
                                         " and 居宅介護支援事業所CD = :SienJigyoCd and 市町村ＣＤ = :SichosonCd"
                                         " and ＩＤ番号 = :ID and 被保険者番号 = :HHknBng and 種別区分コード = :SyuBetuKbn"
                                         " and 明細行番号 = :MeiBng"),
                          [&](db::Query& q) {
                              q.parameter(QStringLiteral("Teisyutu")).setInteger(snen);
                              q.parameter(QStringLiteral("Taisyo")).setInteger(serviceYM);
                              // The short-stay office's own code is compared with the care-support
                              // office column of the slip, so only slips held under that same code
                              // are found.
                              q.parameter(QStringLiteral("SienJigyoCd")).setInteger(jigyosyoCD);
                              q.parameter(QStringLiteral("SichosonCd")).setInteger(sichosonCD);
                              q.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(riyosyaID, 15));
                              q.parameter(QStringLiteral("HHknBng")).setText(hhknsBng);
                              q.parameter(QStringLiteral("SyuBetuKbn")).setInteger(kind);
                              // Only the row with line number 99 is asked for, and its limit and
                              // total are used as they stand; no single lines are added up here.
                              q.parameter(QStringLiteral("MeiBng")).setInteger(99);
                          });
                if (!query.eof()) {
                    const qint64 limit = integer(query, u"支給限度額");
                    const qint64 total = integer(query, u"合計点数日数");
                    if (kind == 2) {
                        riyosya.TankiGendoNissu = QString::number(limit);
                        riyosya.TankiZengetuNissu = QString::number(integer(query, u"前月給付計画日数"));
                        riyosya.TankiTogetuNissu = QString::number(total);
                    } else {
                        // Never below zero: a limit of 20000 with 18500 used gives "1500", and
                        // with 21000 used it gives "0".
                        riyosya.MiriyoTanisu = limit - total > 0 ? QString::number(limit - total) : QStringLiteral("0");
                    }
                }
                query.close();
            });
        }
    } catch (const ClaimStepStopped&) {
        return false;
    }
    return true;
}
