// The specified-resident care costs (kind 11), the social-welfare reductions (kind 12) and
// the basic summary (kind 16) of a statement.

#include "modules/claims/claimfile/StatementRecordKinds.h"

#include "platform/db/Query.h"

#include <cmath>

namespace claimfile {

namespace {

// These prefixes open each finding's label, so the log shows which record kind a column name
// belongs to.
const QString kResident = QStringLiteral("《特定入所･･･》");
const QString kWelfare = QStringLiteral("《社会福祉･･･》");
const QString kSummary = QStringLiteral("《基本摘要》");

// The code column as stored: 05001 when it is not the length or NULL, and again when it is
// not a set value.
void checkCode(const db::RowCursor& row, const QString& column, int length, bool lengthFirst,
               const std::function<void()>& logIt)
{
    const QString text = textOf(row, column);
    const bool wrongLength = isNull(row, column) || text.size() != length;
    const bool unset = !fChkMojiType(text, 3);
    // The two tests are independent, so a code that fails both is logged twice; the flag sets
    // which one is tested first.
    if (lengthFirst ? wrongLength : unset)
        logIt();
    if (lengthFirst ? unset : wrongLength)
        logIt();
}

// Writes a kind 11 record for each service line and keeps running sums until the row numbered 99,
// whose stored totals are compared with them. The sums are not reset between rows, so an instance
// serves one statement, and the selection is ordered by 順次番号 to bring row 99 after the lines it
// totals.
class ResidentWriter : public TRecordWriter {
public:
    explicit ResidentWriter(const TRecordWriterArgs& args) : TRecordWriter(args) {}

    int write()
    {
        return run([this] {
            // One service line can be stored as several rows that differ in 適用順位. The self-join
            // brings ranks 1 to 3 side by side as T1, T2 and T3, so that one record can hold all
            // three payers.
            QString payers;
            QString joins;
            for (int n = 1; n <= 3; ++n) {
                const QString t = QStringLiteral("T%1.").arg(n);
                // For n = 2 this adds ", T2.公費日数 as 公費日数２" and so on. The full-width digit has to
                // match the one payer() appends in record(), which finds the columns by these
                // names.
                for (const char16_t* column : {u"公費日数", u"公費負担額", u"公費負担額合計", u"公費請求額", u"公費本人負担月額"})
                    payers += QStringLiteral(", %1%2 as %2%3").arg(t, QString::fromUtf16(column), QString(QChar(u'０' + n)));
                if (n > 1) {
                    // For n = 2 the condition starts with T2.適用順位 = 2, and the key columns tie it
                    // to the same service line of the same statement. A left join keeps lines that
                    // have no second or third payer.
                    joins += QStringLiteral(" left join RECEIPT.特定入所介護SVC費等 T%1 on T%1.適用順位 = %1").arg(n);
                    for (const char16_t* column : {u"請求年月", u"サービス提供年月", u"事業所ＣＤ", u"ＩＤ番号", u"被保険者番号",
                                                   u"市町村ＣＤ", u"様式ＣＤ", u"順次番号"})
                        joins += QStringLiteral(" and T%1.%2 = T1.%2").arg(n).arg(QString::fromUtf16(column));
                }
            }
            // An absent T2 or T3 gives NULL, and NULL in an SQL addition makes the whole sum NULL,
            // hence nvl on each part: 300, NULL and 200 give 500. T1 is held to rank 1, so a line
            // comes out once and not once per payer.
            openSource({QStringLiteral(
                           "T1.順次番号, T1.サービス種類コード, T1.サービス項目コード, T1.費用単価, T1.負担限度額, T1.日数,"
                           " T1.費用額, T1.保険分請求額, T1.費用額合計, T1.保険分請求額合計,"
                           " nvl(T1.利用者負担額, 0) + nvl(T2.利用者負担額, 0) + nvl(T3.利用者負担額, 0) as 利用者負担額,"
                           " nvl(T1.利用者負担額合計, 0) + nvl(T2.利用者負担額合計, 0) + nvl(T3.利用者負担額合計, 0) as 利用者負担額合計")
                           + payers,
                        QStringLiteral("RECEIPT.特定入所介護SVC費等 T1") + joins, QStringLiteral("T1."), QStringLiteral(" and T1.適用順位 = 1"),
                        QStringLiteral("T1.順次番号")},
                       QStringLiteral("特定入所介護SVC費等"));
            for (db::RowCursor& row = rows(); !row.eof(); row.next())
                record(row);
            return kWriterEmpty;
        });
    }

private:
    void record(const db::RowCursor& row)
    {
        const auto value = [&](const QString& column) { return intOf(row, column); };
        const auto payer = [](const char16_t* column, int n) { return QString::fromUtf16(column) + QChar(u'０' + n); };
        const auto missing = [&](const QString& column, const QString& label) {
            if (zeroOrMissing(row, column))
                log(QStringLiteral("05001"), kResident + label);
        };
        const THeadRows& head = writeHead(m_line, "11", kResident);
        pCsvFieldText(row, QStringLiteral("順次番号"), m_line, 2);
        checkSequence(row, QStringLiteral("順次番号"), kResident + QStringLiteral("順次番号"), QStringLiteral("06003"));
        pCsvFieldText(row, QStringLiteral("サービス種類コード"), m_line, 2);
        checkCode(row, QStringLiteral("サービス種類コード"), 2, true,
                  [&] { log(QStringLiteral("05001"), kResident + QStringLiteral("サービス種類コード")); });
        pCsvFieldText(row, QStringLiteral("サービス項目コード"), m_line, 4);
        checkCode(row, QStringLiteral("サービス項目コード"), 4, false,
                  [&] { log(QStringLiteral("05001"), kResident + QStringLiteral("サービス項目コード")); });
        pCsvFieldNumber(row, QStringLiteral("費用単価"), m_line);
        missing(QStringLiteral("費用単価"), QStringLiteral("費用単価"));
        pCsvFieldNumber(row, QStringLiteral("負担限度額"), m_line);
        // Only NULL is a finding here; a limit of 0 is accepted, so missing() would be too strict.
        // Insured numbers starting with H are exempt.
        if (isNull(row, QStringLiteral("負担限度額")) && !head.HiHokensyaNo.startsWith(u'H'))
            log(QStringLiteral("05001"), kResident + QStringLiteral("負担限度額"));
        pCsvFieldNumber(row, QStringLiteral("日数"), m_line);
        missing(QStringLiteral("日数"), QStringLiteral("日数"));
        for (int n = 1; n <= 3; ++n)
            pCsvFieldNumber(row, payer(u"公費日数", n), m_line);
        pCsvFieldNumber(row, QStringLiteral("費用額"), m_line);
        missing(QStringLiteral("費用額"), QStringLiteral("費用額"));
        // Summed before the test for row 99, so that row's own amounts count as well: 1000 on row
        // 01 and 500 on row 99 call for a 費用額合計 of 1500.
        m_cost += value(QStringLiteral("費用額"));
        pCsvFieldNumber(row, QStringLiteral("保険分請求額"), m_line);
        m_insurance += value(QStringLiteral("保険分請求額"));
        for (int n = 1; n <= 3; ++n) {
            pCsvFieldNumber(row, payer(u"公費負担額", n), m_line);
            m_payerBurden += value(payer(u"公費負担額", n));
        }
        pCsvFieldNumber(row, QStringLiteral("利用者負担額"), m_line);
        m_ownShare += value(QStringLiteral("利用者負担額"));
        if (value(QStringLiteral("順次番号")) == 99) {
            for (const char16_t* column : {u"費用額合計", u"保険分請求額合計", u"利用者負担額合計"})
                pCsvFieldNumber(row, QString::fromUtf16(column), m_line);
            qint64 payerTotals = 0;
            // Rebuilds the cost total from who pays it: insurer, recipient, and each payer's claim
            // and 本人負担月額. With 9000, 0, 700 and 300 it comes to 10000. The payers' 公費負担額合計 stays
            // out of it and is compared with its own running sum.
            qint64 parts = value(QStringLiteral("保険分請求額合計")) + value(QStringLiteral("利用者負担額合計"));
            for (int n = 1; n <= 3; ++n) {
                for (const char16_t* column : {u"公費負担額合計", u"公費請求額", u"公費本人負担月額"})
                    pCsvFieldNumber(row, payer(column, n), m_line);
                payerTotals += value(payer(u"公費負担額合計", n));
                parts += value(payer(u"公費請求額", n)) + value(payer(u"公費本人負担月額", n));
            }
            // Each of the four comparisons logs on its own under the same label, so one statement
            // can give 8013 up to four times.
            for (const bool differs : {value(QStringLiteral("費用額合計")) != m_cost,
                                       value(QStringLiteral("保険分請求額合計")) != m_insurance,
                                       value(QStringLiteral("利用者負担額合計")) != m_ownShare, payerTotals != m_payerBurden}) {
                if (differs)
                    log(QStringLiteral("8013"), kResident);
            }
            // A total that is 0 or NULL gives only 05001; comparing the parts with it would report
            // the same gap again.
            if (zeroOrMissing(row, QStringLiteral("費用額合計")))
                log(QStringLiteral("05001"), kResident + QStringLiteral("費用額合計"));
            else if (parts != value(QStringLiteral("費用額合計")))
                log(QStringLiteral("8014"), kResident);
        } else {
            // Stands in for the totals of row 99: 3 sums plus 3 columns for each of 3 payers make
            // 12 fields, so every kind 11 record has the same number of fields.
            for (int i = 0; i < 12; ++i)
                fCsvAddComma(m_line);
        }
        finish(m_line, "11");
    }

    TCsvRecord m_line;
    qint64 m_cost = 0;
    qint64 m_insurance = 0;
    qint64 m_payerBurden = 0;
    qint64 m_ownShare = 0;
};

// The social-welfare reduction rows with the recipient's rate, each statement's reduction
// rows joined to its recipient row; the columns in the order of the enumeration below, taken
// by position.
const TSourceSelect& welfareSelect()
{
    // Built on the first call and kept, since nothing in it depends on the statement.
    static const TSourceSelect select = [] {
        QString join;
        for (const char16_t* column : {u"請求年月", u"サービス提供年月", u"事業所ＣＤ", u"市町村ＣＤ", u"ＩＤ番号", u"被保険者番号", u"様式ＣＤ"})
            join += QStringLiteral(" and R.%1 = S.%1").arg(QString::fromUtf16(column));
        return TSourceSelect{QStringLiteral("R.社福軽減率, S.サービス種類コード, S.受領利用者負担総額, S.軽減額,"
                                            " S.軽減後利用者負担額, S.備考"),
                             QStringLiteral("RECEIPT.利用者情報 R, RECEIPT.社福利用者負担軽減 S"), QStringLiteral("S."), join,
                             QStringLiteral("S.サービス種類コード")};
    }();
    return select;
}
// Has to match the select list above one for one, from WRate = 0 for R.社福軽減率 to WRemark = 5 for
// S.備考. A column inserted in one of them alone shifts all later readings.
enum WelfareColumn { WRate, WKind, WReceived, WReduction, WAfterReduction, WRemark };

// Writes a kind 12 record for each reduction row that holds an amount or a remark; blank rows are
// passed over without a finding.
class WelfareWriter : public TRecordWriter {
public:
    explicit WelfareWriter(const TRecordWriterArgs& args) : TRecordWriter(args) {}

    int write()
    {
        return run([this] {
            const bool any = openSource(welfareSelect(), QStringLiteral("社福利用者負担軽減"));
            // The rate is the recipient's, repeated on each joined row, so the first row decides
            // for all: a NULL there ends the writing without a record. The test of any comes first
            // because isNull needs a current row.
            if (!any || isNull(rows(), WRate))
                return kWriterWrote;
            for (db::RowCursor& row = rows(); !row.eof(); row.next())
                record(row);
            return m_result;
        });
    }

private:
    struct Amount {
        WelfareColumn Column;
        const char16_t* Label;
    };
    // Drives both the test for blank rows and the output, so its order is the order of the fields
    // in the record.
    static constexpr Amount kAmounts[] = {
        {WReceived, u"受領利用者負担総額"}, {WReduction, u"軽減額"}, {WAfterReduction, u"軽減後利用者負担額"}};

    void record(const db::RowCursor& row)
    {
        // The amounts are read as integers with NULL as 0, so a row is blank when all three give 0
        // and the remark is empty.
        bool hasValue = !textOf(row, WRemark).isEmpty();
        for (const Amount& amount : kAmounts)
            hasValue = hasValue || intOf(row, amount.Column) != 0;
        if (!hasValue)
            return;
        writeHead(m_line, "12", kWelfare);
        const double rate = fieldOf(row, WRate).asFloat();
        // The rate is written in tenths with four digits: 25 becomes "0250" and 12.5 becomes
        // "0125".
        const QString formatted = zeroFilled(QString::number(std::llround(rate * 10)), 4);
        pCsvZeroPadText(formatted, m_line, 4);
        if (!fChkMojiType(formatted, 3))
            log(QStringLiteral("05001"), kWelfare + QStringLiteral("社福軽減率"));
        pCsvFieldText(row, WKind, m_line, 2);
        // checkCode looks up by name the same column that was just written by position.
        checkCode(row, QStringLiteral("サービス種類コード"), 2, true,
                  [&] { log(QStringLiteral("05001"), kWelfare + QStringLiteral("サービス種類コード")); });
        for (const Amount& amount : kAmounts) {
            pCsvFieldNumber(row, amount.Column, m_line);
            // One amount or a remark is enough to bring a row here, so the others may still be 0
            // or NULL; they are written and logged as well.
            if (zeroOrMissing(row, amount.Column))
                log(QStringLiteral("05001"), kWelfare + QString::fromUtf16(amount.Label));
        }
        pCsvFieldText(row, WRemark, m_line, 0);
        if (!fChkMojiType(textOf(row, WRemark), 0))
            log(QStringLiteral("05003"), kWelfare + QStringLiteral("備考"));
        finish(m_line, "12");
    }

    TCsvRecord m_line;
};

// Writes up to two kind 16 records from one 利用状況 row. The number goes with the content, 01 for the
// DPC code and 02 for the state code, so a state record written alone is still 02.
class SummaryWriter : public TRecordWriter {
public:
    explicit SummaryWriter(const TRecordWriterArgs& args) : TRecordWriter(args) {}

    int write()
    {
        return run([this] {
            // The whole row, as the basic record reads it: one read of the table for both.
            const bool any = openSource({QStringLiteral("*"), QStringLiteral("RECEIPT.利用状況"), {}, {}, {}},
                                        QStringLiteral("基本摘要"));
            // Without a row both texts stay empty, and rows() is not touched.
            const QString dpc = any ? textOf(rows(), QStringLiteral("DPCコード")) : QString();
            const QString state = any ? textOf(rows(), QStringLiteral("利用者状態等コード")) : QString();
            // For these two record identifiers the 01 record is left out and an empty DPC code is
            // no finding. For the others it is written even when the code is empty, together with
            // the finding.
            if (key().RecordID != QLatin1String("7157") && key().RecordID != QLatin1String("7158")) {
                writeHead(m_line, "16", kSummary);
                pCsvZeroPadText(QStringLiteral("01"), m_line, 2);
                pCsvQuote(dpc, m_line);
                if (dpc.isEmpty())
                    log(QStringLiteral("05001"), kSummary + QStringLiteral("DPCコード"));
                finish(m_line, "16");
            }
            // The state code is optional: when empty, neither a record nor a finding results.
            if (!state.isEmpty()) {
                writeHead(m_line, "16", kSummary);
                pCsvZeroPadText(QStringLiteral("02"), m_line, 2);
                pCsvQuote(state, m_line);
                finish(m_line, "16");
            }
            return m_result;
        });
    }

private:
    TCsvRecord m_line;
};

} // namespace

// Each call makes a new writer, so the running sums start from 0 for every statement.
int fMakeTokuteiNyusyoCsv(const TRecordWriterArgs& args)
{
    return ResidentWriter(args).write();
}

int fMakeSyafukuKeigenCsv(const TRecordWriterArgs& args)
{
    return WelfareWriter(args).write();
}

int fMakeKihonTekiyoCsv(const TRecordWriterArgs& args)
{
    return SummaryWriter(args).write();
}

} // namespace claimfile
