/*
 * Turns the totals rows of one statement into kind 10 records, one for each service kind with a
 * row of order 1. Rows come sorted by kind and order: take() passes order 1 to start(), which
 * fills the line up to the own share, and orders 2 and 3 to payer(), which only stores amounts. A
 * change of kind or the end of the rows calls complete(), which appends the stored amounts,
 * compares the sums and clears the state. Findings are logged and do not hold the record back.
 */
#include "modules/claims/claimfile/StatementRecordKinds.h"

#include "modules/claims/claimfile/MonthBounds.h"
#include "modules/claims/claimfile/OfficeRecords.h"
#include "platform/db/Query.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace claimfile {

namespace {

bool isOneOf(const QString& text, std::initializer_list<const char*> values)
{
    for (const char* value : values) {
        if (text == QLatin1String(value))
            return true;
    }
    return false;
}

// The amounts of one payer block and its medical amounts.
struct PayerAmounts {
    bool Given = false;
    qint64 Claim = 0;       // 公費請求額
    qint64 OwnShare = 0;    // 公費本人負担額
    // Index 0 is a number of units that complete() prints but leaves out of the money sum; indexes
    // 1 and 2 are added up.
    std::array<qint64, 3> Medical{};  // 公費医療点数合計, 公費医療請求額, 公費医療利用者負担額
};

// The columns the writer takes from every totals row, in the order of the enumeration: their
// positions are found once for the office run.
enum TotalsColumn {
    TKind, TOrder, TDays, TPlanned, TLimited, TUnlimited, TStayPlanned, TStayDays, TUnits, TUnitPrice, TClaim, TOwnShare,
    TMedicalUnits, TMedicalClaim, TMedicalShare, TPublicClaim, TPublicShare, TPublicMedicalUnits, TPublicMedicalClaim,
    TPublicMedicalShare, TPublicUnits
};
// The assertion below compares only the counts, so two swapped names would compile and put amounts
// in the wrong fields. A new column takes the same place in both lists, and TPublicUnits must stay
// last or the assertion must change.
constexpr QStringView kTotalsColumns[] = {
    u"サービス種類コード", u"適用順位", u"サービス実日数", u"計画点数", u"限度額管理対象点数", u"限度額管理対象外点数",
    u"短期入所計画日数", u"短期入所実日数", u"点数合計", u"点数単価", u"請求額", u"利用者負担額", u"医療費点数合計",
    u"医療費請求額", u"医療費利用者負担額", u"公費請求額", u"公費本人負担額", u"公費医療点数合計", u"公費医療請求額",
    u"公費医療利用者負担額", u"公費点数合計"};
static_assert(std::size(kTotalsColumns) == TPublicUnits + 1);

class TotalsWriter : public TRecordWriter {
public:
    TotalsWriter(const TRecordWriterArgs& args, db::Query* slipQuery, TClaimFileMaster& master)
        : TRecordWriter(args), m_slipQuery(slipQuery), m_master(master), m_sum(key().RecordID == QLatin1String("8171"))
    {
    }

    int write()
    {
        return run([this] {
            // Read before the rows, since start() writes this one value into every record of an
            // 8171 statement in place of the row's unit price.
            if (m_sum)
                m_numerator = guardedRead(QStringLiteral("M3006"), QStringLiteral("M事業所体制設備"), [this] { return unitNumerator(); });
            // The grouping in take() depends on this sort order. Unsorted rows would split a
            // service kind into several groups, and payer rows could arrive before their order 1
            // row.
            const TSourceSelect select{QStringLiteral("*"),
                                       m_sum ? QStringLiteral("RECEIPT.集計情報_計VIEW") : QStringLiteral("RECEIPT.集計情報"), {}, {},
                                       QStringLiteral("サービス種類コード, 適用順位")};
            if (openSource(select, QStringLiteral("集計情報")))
                m_columns = &positions(select, kTotalsColumns);
            db::RowCursor& rows = this->rows();
            for (; !rows.eof(); rows.next())
                take(rows);
            // No following row announces the end of the last service kind, so it is closed here.
            if (m_open)
                complete();
            return m_result;
        });
    }

private:
    int at(TotalsColumn column) const { return (*m_columns)[std::size_t(column)]; }

    qint64 unitNumerator() { return loadUnitNumerator(source(), key().JigyosyoCD, key().TeikyoYM, 2600); }

    // Closes the previous group before the new row touches any state. For the rows 51/1, 51/2 and
    // 52/1, the third one completes the record of 51 with two payers filled and the third payer
    // left at zero.
    void take(const db::RowCursor& row)
    {
        const QString kind = textOf(row, at(TKind));
        if (m_open && kind != m_kind)
            complete();
        m_kind = kind;
        const qint64 order = intOf(row, at(TOrder));
        if (order == 1)
            start(row);
        else if (order == 2 || order == 3)
            payer(row, static_cast<int>(order) - 1);
        // Runs for each row of these identifiers, including rows whose order is not 1, 2 or 3 and
        // that add nothing to the record.
        if (isOneOf(key().RecordID, {"7155", "7156", "7194", "7195"}))
            checkMedicalSplit(row);
    }

    void start(const db::RowCursor& row)
    {
        m_open = true;
        m_hasOrder1 = true;
        const QString& id = key().RecordID;
        const bool dayCheck = isOneOf(id, {"7131", "7132", "71R1"}) || fIsSyukeiCheckRecordID(id);
        // Kind 31 in 7131 and kind 34 in 7132 may lack the three planned values, but their service
        // days are still checked.
        const bool planCheck = dayCheck && !(id == QLatin1String("7131") && m_kind == QLatin1String("31"))
                               && !(id == QLatin1String("7132") && m_kind == QLatin1String("34"));
        // These three identifiers are outside the day check, so they have their short-stay days
        // checked instead of their service days.
        const bool shortStayCheck = isOneOf(id, {"7141", "7151", "7161"});
        const int days = daysInMonth(key().TeikyoYM);

        writeHead(m_line, "10");
        pCsvFieldText(row, at(TKind), m_line, 2);
        if (isNull(row, at(TKind)))
            log(QStringLiteral("05001"), QStringLiteral("サービス種類コード"));
        pCsvFieldNumber(row, at(TDays), m_line);
        if (dayCheck) {
            // Zero counts as missing here. In 202402, with 29 days, a value of 30 logs 08001.
            if (zeroOrMissing(row, at(TDays)))
                log(QStringLiteral("05001"), QStringLiteral("サービス実日数"));
            else if (intOf(row, at(TDays)) > days)
                log(QStringLiteral("08001"), QStringLiteral("サービス実日数"));
        }
        // The findings name these values with other words than the column names, so each column
        // carries its own label.
        const std::pair<TotalsColumn, const char16_t*> planned[] = {
            {TPlanned, u"計画単位数"}, {TLimited, u"限度額管理対象単位数"}, {TUnlimited, u"限度額管理対象外単位数"}};
        for (const auto& [column, label] : planned) {
            pCsvFieldNumber(row, at(column), m_line);
            if (planCheck && isNull(row, at(column)))
                log(QStringLiteral("05001"), QString::fromUtf16(label));
        }
        for (const TotalsColumn column : {TStayPlanned, TStayDays}) {
            pCsvFieldNumber(row, at(column), m_line);
            if (shortStayCheck) {
                const QString name = kTotalsColumns[column].toString();
                // Unlike the service days, a zero is accepted here; only null is missing.
                if (isNull(row, at(column)))
                    log(QStringLiteral("05001"), name);
                else if (intOf(row, at(column)) > days)
                    log(QStringLiteral("08001"), name);
            }
        }
        pCsvFieldNumber(row, at(TUnits), m_line);
        if (zeroOrMissing(row, at(TUnits)))
            log(QStringLiteral("05001"), QStringLiteral("単位数合計"));
        if (m_sum)
            pCsvIntField(m_numerator, m_line);
        else
            pCsvFieldNumber(row, at(TUnitPrice), m_line);
        pCsvFieldNumber(row, at(TClaim), m_line);
        pCsvFieldNumber(row, at(TOwnShare), m_line);

        // The price is in hundredths, and multiplying before dividing keeps its fraction: 1055
        // units at 1072 give 1130960 / 100 = 11309, with the rest cut off. If either value is null
        // the cost stays 0, and complete() compares the amounts with that.
        if (!isNull(row, at(TUnits)) && !isNull(row, at(TUnitPrice)))
            m_serviceCost = intOf(row, at(TUnits)) * intOf(row, at(TUnitPrice)) / 100;
        if (!isNull(row, at(TMedicalUnits)))
            m_medicalBase = intOf(row, at(TMedicalUnits)) * 10;
        m_claim = intOf(row, at(TClaim));
        m_ownShare = intOf(row, at(TOwnShare));
        m_medical = {intOf(row, at(TMedicalUnits)), intOf(row, at(TMedicalClaim)),
                     intOf(row, at(TMedicalShare))};
        // The order 1 row also carries the amounts of the first payer, so it fills block 0 itself.
        payer(row, 0);
        checkSlip(row);
    }

    void payer(const db::RowCursor& row, int index)
    {
        // Opens the group even without an order 1 row. Otherwise complete() would not run at the
        // next kind, and these amounts would slip into that kind's record.
        m_open = true;
        PayerAmounts& payer = m_payers[index];
        payer.Given = true;
        payer.Claim = intOf(row, at(TPublicClaim));
        payer.OwnShare = intOf(row, at(TPublicShare));
        payer.Medical = {intOf(row, at(TPublicMedicalUnits)), intOf(row, at(TPublicMedicalClaim)),
                         intOf(row, at(TPublicMedicalShare))};
        m_blocks[index] = {intOf(row, at(TPublicUnits)), payer.Claim, payer.OwnShare};
    }

    void checkMedicalSplit(const db::RowCursor& row)
    {
        const std::array<std::array<const char16_t*, 3>, 6> splits{{
            {u"医療費点数合計", u"医療費点数合計1", u"医療費点数合計2"},
            {u"医療費請求額", u"医療費請求額1", u"医療費請求額2"},
            {u"医療費利用者負担額", u"医療費利用者負担額1", u"医療費利用者負担額2"},
            {u"公費医療点数合計", u"公費医療点数合計1", u"公費医療点数合計2"},
            {u"公費医療請求額", u"公費医療請求額1", u"公費医療請求額2"},
            {u"公費医療利用者負担額", u"公費医療利用者負担1", u"公費医療利用者負担2"},
        }};
        // Each total must equal its two parts. The first mismatch ends the check, so a row logs
        // 08016 at most once.
        for (const auto& split : splits) {
            const auto value = [&](const char16_t* column) { return intOf(row, QString::fromUtf16(column)); };
            if (value(split[0]) != value(split[1]) + value(split[2])) {
                log(QStringLiteral("08016"));
                return;
            }
        }
    }

    void checkSlip(const db::RowCursor& row)
    {
        // Only the month directly before the claim month is checked, so a claim of 202402 looks at
        // services of 202401. These tests need no read and spare the queries below for other rows.
        if (!m_slipQuery || key().TeikyoYM != previousMonth(key().SkNengetsu) || !isOneOf(m_kind, {"73", "77", "75"}))
            return;
        const int sigenCD = guardedRead(QStringLiteral("M3025"), QStringLiteral("居宅介護支援事業所"), [&] {
            return m_master.loadSienSigenCD(lookup(), key().TeikyoYM, key().RiyosyaID, key().JigyosyoCD);
        });
        if (sigenCD != 2350 && sigenCD != 2370 && sigenCD != 3350)
            return;
        // Only the existence of a slip counts, not its contents. The slip must match a form 12
        // request of the same office, recipient, municipality and insured number, with the same
        // claim and service months.
        const bool found = guardedRead(QStringLiteral("M3025"), QStringLiteral("給付管理票情報"), [&] {
            db::Query& slips = *m_slipQuery;
            // The caller may have used this query for other statements, so it is closed before its
            // text is replaced.
            slips.close();
            slips.setSql(QStringLiteral(
                "select B.明細行番号 from RECEIPT.給付管理票情報 B, RECEIPT.利用者請求情報 A"
                " where A.請求年月 = :SkYM and A.サービス提供年月 = :SvsYM and A.事業所ＣＤ = :JigyosyoCD"
                " and A.ＩＤ番号 = :RiyosyaID and A.様式ＣＤ = 12 and A.請求状況 <> 2 and A.市町村ＣＤ = :SichosonCD"
                " and A.被保険者番号 = :HHknsBng and A.請求年月 = B.提出年月 and A.サービス提供年月 = B.対象年月"
                " and A.事業所ＣＤ = B.居宅介護支援事業所CD and A.ＩＤ番号 = B.ＩＤ番号 and A.市町村ＣＤ = B.市町村ＣＤ"
                " and A.被保険者番号 = B.被保険者番号"));
            slips.parameter(QStringLiteral("SkYM")).setInteger(key().SkNengetsu);
            slips.parameter(QStringLiteral("SvsYM")).setInteger(key().TeikyoYM);
            slips.parameter(QStringLiteral("JigyosyoCD")).setInteger(key().JigyosyoCD);
            slips.parameter(QStringLiteral("RiyosyaID")).setText(key().RiyosyaID);
            slips.parameter(QStringLiteral("SichosonCD")).setInteger(intOf(row, QStringLiteral("市町村ＣＤ")));
            slips.parameter(QStringLiteral("HHknsBng")).setText(textOf(row, QStringLiteral("被保険者番号")));
            slips.open();
            const bool any = !slips.eof();
            slips.close();
            return any;
        });
        if (!found)
            log(QStringLiteral("04004"));
    }

    void complete()
    {
        if (m_hasOrder1) {
            // Each payer's block in its own place.
            for (const std::array<qint64, 3>& block : m_blocks) {
                for (const qint64 amount : block)
                    pCsvIntField(amount, m_line);
            }
            for (const qint64 amount : m_medical)
                pCsvIntField(amount, m_line);
            qint64 payerSum = 0;
            qint64 medicalSum = m_medical[1] + m_medical[2];
            for (const PayerAmounts& payer : m_payers) {
                for (const qint64 amount : payer.Medical)
                    pCsvIntField(amount, m_line);
                payerSum += payer.Claim + payer.OwnShare;
                medicalSum += payer.Medical[1] + payer.Medical[2];
            }
            // A claim of 10178 and an own share of 1131 match a cost of 11309 when no payer has
            // amounts. With payers, the claims and own shares of all three are added.
            if (m_serviceCost != m_claim + m_ownShare + payerSum)
                log(QStringLiteral("08002"));
            // The base is ten times the medical units, so 500 units require claims and shares of
            // 5000 in total.
            if (m_medicalBase != medicalSum)
                log(QStringLiteral("08003"));
            finish(m_line, "10");
        }
        // A payer block without its service kind's order-1 row is no record: its head is
        // missing.
        m_open = false;
        m_hasOrder1 = false;
        m_payers = {};
        m_blocks = {};
        m_medical = {};
        m_serviceCost = m_medicalBase = m_claim = m_ownShare = 0;
    }

    db::Query* m_slipQuery;
    TClaimFileMaster& m_master;
    // Points to the positions found when the source was opened. at() dereferences it, so no column
    // may be read through at() before that.
    const std::vector<int>* m_columns = nullptr;  // by TotalsColumn
    const bool m_sum;
    qint64 m_numerator = 0;

    // From here on the members belong to the service kind in progress. A new amount must also be
    // reset in complete(), or it carries over into the next kind.
    bool m_open = false;
    bool m_hasOrder1 = false;
    QString m_kind;
    TCsvRecord m_line;
    std::array<PayerAmounts, 3> m_payers{};
    std::array<std::array<qint64, 3>, 3> m_blocks{};
    std::array<qint64, 3> m_medical{};
    qint64 m_serviceCost = 0;
    qint64 m_medicalBase = 0;
    qint64 m_claim = 0;
    qint64 m_ownShare = 0;
};

} // namespace

// Leaves out 7131, 7132 and 71R1, which start() adds for its own day check. An identifier added
// here also becomes subject to the check of the planned values.
bool fIsSyukeiCheckRecordID(const QString& recordID)
{
    return isOneOf(recordID, {"7142", "7143", "7144", "7152", "7153", "7154", "7155", "7156", "7162", "7163", "7164",
                              "7165", "7175", "7176", "7177"});
}

int fMakeSyukeiJohoCsv(const TRecordWriterArgs& args, db::Query* slipQuery, TClaimFileMaster& master)
{
    // A new writer for each call means that no totals pass from one statement to the next.
    return TotalsWriter(args, slipQuery, master).write();
}

} // namespace claimfile
