// The facility records of a statement: emergency facility care (kinds 03 and 13), special
// medical costs (kind 04, both stored layouts) and the meal costs (kind 05).

#include "modules/claims/claimfile/StatementRecordKinds.h"

#include "platform/db/Query.h"

#include <array>
#include <optional>

namespace claimfile {

namespace {

// Three writers turn the stored facility rows of one statement into file lines, each opening its
// source inside run and passing the rows on one by one. The emergency writer gives at most one
// line per row and also relies on flags filled earlier by the note rules. The first special
// medical layout keeps one row per payer, so its writer gathers consecutive rows of one sequence
// number before it finishes a line. The second layout has its payers joined by the SQL and again
// gives a line per row. Failed checks are logged and the line is still written; only a group
// without its head row is left out.
class EmergencyWriter : public TRecordWriter {
public:
    // The record id decides between kinds 03 and 13 once for the whole run. The flags are held by
    // reference, so they must outlive the writer.
    EmergencyWriter(const TRecordWriterArgs& args, const TNoteFlags& flags)
        : TRecordWriter(args), m_flags(flags), m_withDisease(key().RecordID == QLatin1String("7195"))
    {
    }

    int write()
    {
        return run([this] {
            // Reading in order of 順次番号 lets checkSequence see the numbers in the order in which
            // the lines are written.
            openSource({QStringLiteral("*"), table(QStringLiteral("緊急時施設療養情報"), twin()), {}, {}, QStringLiteral("順次番号")},
                       QStringLiteral("緊急時施設療養情報"));
            for (db::RowCursor& row = rows(); !row.eof(); row.next())
                take(row);
            return m_result;
        });
    }

private:
    void take(const db::RowCursor& row)
    {
        // The restatement checks run for every row, also for one without amounts.
        if (m_flags.DesignatedDisease && intOf(row, QStringLiteral("所定疾患小計")) == 0)
            log(QStringLiteral("05001"), QStringLiteral("所定疾患施設療養費の再掲"));
        if (m_flags.EmergencyTreatment && intOf(row, QStringLiteral("緊急時治療管理小計")) == 0)
            log(QStringLiteral("05001"), QStringLiteral("緊急時治療管理の再掲"));
        // A skipped row also bypasses checkSequence, so the number check sees only rows that
        // become lines.
        if (!hasAmounts(row))
            return;

        // The same kind must go to writeHead and to finish, which is why it is chosen once here.
        const char* kind = m_withDisease ? "13" : "03";
        writeHead(m_line, kind);
        pCsvFieldText(row, QStringLiteral("順次番号"), m_line, 2);
        checkSequence(row, QStringLiteral("順次番号"), QStringLiteral("順次番号"), QStringLiteral("06002"));
        diagnoses(row, u"緊急時傷病名");
        for (const char16_t* column : {u"緊急治療開始年月日１", u"緊急治療開始年月日２", u"緊急治療開始年月日３"})
            pCsvFieldDate(row, QString::fromUtf16(column), m_line);
        daysAndName(row, QStringLiteral("往診日数"), QStringLiteral("往診医療機関名"), QStringLiteral("08062"));
        daysAndName(row, QStringLiteral("通院日数"), QStringLiteral("通院医療機関名"), QStringLiteral("08063"));
        unitsDaysSubtotal(row, QStringLiteral("緊急時治療管理点数"), QStringLiteral("緊急時治療管理日数"),
                          QStringLiteral("緊急時治療管理小計"));
        for (const char16_t* column : {u"リハビリ点数", u"処理点数", u"手術点数", u"麻酔点数", u"放射線治療点数"})
            pCsvFieldNumber(row, QString::fromUtf16(column), m_line);

        const QStringList notes = readNotes(QStringLiteral("1"), intOf(row, QStringLiteral("適用順位")), twin());
        // With the designated-disease flag set, a restated amount alone is not enough: the line
        // must also carry at least one note.
        if (m_flags.DesignatedDisease && notes.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("所定疾患施設療養費の摘要"));
        appendNotes(m_line, notes);
        pCsvFieldNumber(row, QStringLiteral("緊急時施設療養費合点"), m_line);

        // Kind 13 is the kind 03 line with the designated-disease block added after the total, so
        // the fields before this point are the same for both kinds.
        if (m_withDisease) {
            diagnoses(row, u"所定疾患傷病名");
            for (const char16_t* column : {u"所定疾患開始年月日１", u"所定疾患開始年月日２", u"所定疾患開始年月日３"})
                pCsvFieldDate(row, QString::fromUtf16(column), m_line);
            unitsDaysSubtotal(row, QStringLiteral("所定疾患点数"), QStringLiteral("所定疾患日数"), QStringLiteral("所定疾患小計"));
        }
        finish(m_line, kind);
    }

    // Decides whether the row earns a line. Amounts are compared with 0 rather than tested for
    // being positive, so a negative amount also counts.
    bool hasAmounts(const db::RowCursor& row) const
    {
        // The designated-disease subtotal counts only for kind 13, because a kind 03 line has no
        // field to show it.
        if (m_withDisease && intOf(row, QStringLiteral("所定疾患小計")) != 0)
            return true;
        for (const char16_t* column : {u"緊急時治療管理小計", u"リハビリ点数", u"処理点数", u"手術点数", u"麻酔点数", u"放射線治療点数"}) {
            if (intOf(row, QString::fromUtf16(column)) != 0)
                return true;
        }
        return false;
    }

    // Three diagnoses "<prefix>１" to "３": the first must be full-width only, the others when given.
    void diagnoses(const db::RowCursor& row, const char16_t* prefix)
    {
        // The digits are full-width, as in the column names: the prefix 緊急時傷病名 gives 緊急時傷病名１ and
        // so on.
        for (const QChar digit : {u'１', u'２', u'３'}) {
            const QString column = QString::fromUtf16(prefix) + digit;
            // The field is written before its text is looked at, so an empty diagnosis still takes
            // its place in the line.
            pCsvFieldText(row, column, m_line, 0);
            const QString text = textOf(row, column);
            if (digit == u'１' || !text.isEmpty())
                checkFullWidth(text, column);
        }
    }

    // Days and the institution's name go together: days without name or a name without days.
    void daysAndName(const db::RowCursor& row, const QString& days, const QString& name, const QString& code)
    {
        pCsvFieldNumber(row, days, m_line);
        pCsvFieldText(row, name, m_line, 0);
        const qint64 count = intOf(row, days);
        const bool named = !textOf(row, name).isEmpty();
        // Two days without a name are logged, and so is a name with 0 days; 0 days without a name
        // pass.
        if ((count > 0 && !named) || (count == 0 && named))
            log(code);
    }

    // Units times days is the subtotal; units and days are given both or neither.
    void unitsDaysSubtotal(const db::RowCursor& row, const QString& units, const QString& days, const QString& subtotal)
    {
        for (const QString& column : {units, days, subtotal})
            pCsvFieldNumber(row, column, m_line);
        // NULL is tested apart from 0: two NULLs mean the treatment was not given and pass, while
        // a stored 0 goes on to the product check.
        const bool noUnits = isNull(row, units);
        const bool noDays = isNull(row, days);
        if (noUnits != noDays) {
            log(QStringLiteral("08064"));
        } else if (!noUnits) {
            const qint64 u = intOf(row, units);
            const qint64 d = intOf(row, days);
            // 500 units on 3 days need a subtotal of 1500. The tests for 0 are needed because 0
            // times 3 would match a subtotal of 0 and pass.
            if (u == 0 || d == 0 || u * d != intOf(row, subtotal))
                log(QStringLiteral("08064"));
        }
    }

    const TNoteFlags& m_flags;
    const bool m_withDisease;
    TCsvRecord m_line;
};

// The seven payer columns of a special medical cost row of the first layout.
constexpr std::array<const char16_t*, 7> kPayerPoints{u"公費指導管理料点数", u"公費リハビリ点数", u"公費精神専門療法点数",
                                                      u"公費画像診断点数", u"公費処置点数", u"公費手術点数", u"公費合計点数"};

// Collects the rows of one 順次番号 into one line. The payer-order-1 row writes the head and the
// treatment points at once, while the payer blocks wait in m_blocks until complete adds them in
// fixed order.
class SpecialMedicalWriter : public TRecordWriter {
public:
    explicit SpecialMedicalWriter(const TRecordWriterArgs& args) : TRecordWriter(args) {}

    int write()
    {
        return run([this] {
            // Both sort columns matter: rows of one number must be adjacent or the line would be
            // split, and payer order 1 comes first within its number.
            openSource({QStringLiteral("*"), table(QStringLiteral("特定診療費情報"), twin()), {}, {}, QStringLiteral("順次番号, 適用順位")},
                       QStringLiteral("特定診療費情報"));
            for (db::RowCursor& row = rows(); !row.eof(); row.next())
                take(row);
            // No further row follows the last group to trigger its closing, so it is closed here.
            complete();
            return m_result;
        });
    }

private:
    void take(const db::RowCursor& row)
    {
        // A row without points is dropped before it can open a group. If it is the payer-order-1
        // row and a payer row of the same number has points, the group ends without a head.
        if (intOf(row, QStringLiteral("合計点数")) == 0)
            return;
        const qint64 sequence = intOf(row, QStringLiteral("順次番号"));
        if (m_open && sequence != m_sequence)
            complete();
        m_open = true;
        m_sequence = sequence;
        const qint64 order = intOf(row, QStringLiteral("適用順位"));
        if (order == 1)
            start(row);
        // The range test guards the index order - 1. Payer order 1 fills block 0 from its own row,
        // and a repeated order replaces the earlier block.
        if (order >= 1 && order <= 3) {
            std::array<qint64, 7>& block = m_blocks[order - 1].emplace();
            for (std::size_t i = 0; i < kPayerPoints.size(); ++i)
                block[i] = intOf(row, QString::fromUtf16(kPayerPoints[i]));
        }
    }

    void start(const db::RowCursor& row)
    {
        // Tells complete that m_line holds a head; without it the payer blocks would be added to a
        // line that was never begun.
        m_started = true;
        writeHead(m_line, "04");
        pCsvFieldText(row, QStringLiteral("順次番号"), m_line, 2);
        checkSequence(row, QStringLiteral("順次番号"), QStringLiteral("順次番号"), QStringLiteral("06003"));
        pCsvFieldText(row, QStringLiteral("傷病名"), m_line, 0);
        if (textOf(row, QStringLiteral("傷病名")).isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("傷病名"));
        // The six point columns are summed as they are written and compared with the stored total.
        // 100 + 50 + 30 with the rest 0 needs 180; on a mismatch the stored total is still what
        // goes into the line.
        qint64 sum = 0;
        for (const char16_t* column : {u"指導管理料点数", u"リハビリ点数", u"精神科専門療法点数", u"画像診断点数", u"処置点数", u"手術点数"}) {
            pCsvFieldNumber(row, QString::fromUtf16(column), m_line);
            sum += intOf(row, QString::fromUtf16(column));
        }
        pCsvFieldNumber(row, QStringLiteral("合計点数"), m_line);
        if (sum != intOf(row, QStringLiteral("合計点数")))
            log(QStringLiteral("05001"), QStringLiteral("合計点数"));
    }

    // Each payer's block in its own place (zeros when the payer has no row), then the notes.
    // A line whose payer-order-1 row is missing has no head to carry it: it is logged and
    // not written.
    void complete()
    {
        // Makes the call after the loop harmless when there were no rows or none with points.
        if (!m_open)
            return;
        if (m_started) {
            // This gives 3 times 7 fields whatever rows were found, so the notes after them keep
            // their position.
            for (const std::optional<std::array<qint64, 7>>& block : m_blocks) {
                for (std::size_t i = 0; i < kPayerPoints.size(); ++i)
                    pCsvIntField(block ? (*block)[i] : 0, m_line);
            }
            appendNotes(m_line, readNotes(QStringLiteral("2"), 1, twin()));
            finish(m_line, "04");
        } else {
            log(QStringLiteral("08081"), QStringLiteral("特定診療費情報"));
        }
        // The blocks must be emptied as well, or the next number would inherit a payer's points
        // from this one. m_sequence may stay, since it is read only while m_open is set.
        m_open = false;
        m_started = false;
        m_blocks = {};
    }

    TCsvRecord m_line;
    bool m_open = false;
    bool m_started = false;
    qint64 m_sequence = 0;
    // An empty entry means that the payer had no row; index 0 belongs to payer order 1.
    std::array<std::optional<std::array<qint64, 7>>, 3> m_blocks{};
};

// Lets the database put the three payers of a line side by side, so each row read is a complete
// record. Across rows it keeps only what the diagnosis check at the end needs.
class SpecialMedicalDetailWriter : public TRecordWriter {
public:
    explicit SpecialMedicalDetailWriter(const TRecordWriterArgs& args) : TRecordWriter(args) {}

    int write()
    {
        return run([this] {
            QString payers;
            QString joins;
            // Builds the select list and the joins together. For n = 2 the columns come from T2
            // and are renamed to 公費回数２ and so on, the names record reads back; n = 1 needs no
            // join, as T1 is the head row itself.
            for (int n = 1; n <= 3; ++n) {
                const QString t = QStringLiteral("T%1.").arg(n);
                for (const char16_t* column : {u"公費回数", u"公費サービス単位数", u"公費合計単位数"})
                    payers += QStringLiteral(", %1%2 as %2%3").arg(t, QString::fromUtf16(column), QString(QChar(u'０' + n)));
                if (n > 1) {
                    // The payer order stands in the join condition and not in the where clause, so
                    // a line without payer 2 or 3 is kept with NULLs instead of being lost.
                    joins += QStringLiteral(" left join RECEIPT.特定診療費明細情報 T%1 on T%1.適用順位 = %1").arg(n);
                    // Every key column has to match. Leaving one out could pair the line with rows
                    // of another statement or number and multiply it.
                    for (const char16_t* column : {u"請求年月", u"サービス提供年月", u"事業所ＣＤ", u"ＩＤ番号", u"被保険者番号",
                                                   u"市町村ＣＤ", u"様式ＣＤ", u"順次番号"})
                        joins += QStringLiteral(" and T%1.%2 = T1.%2").arg(n).arg(QString::fromUtf16(column));
                }
            }
            openSource({QStringLiteral("T1.順次番号, T1.傷病名, T1.識別番号, T1.単位数, T1.摘要, T1.保険回数,"
                                       " T1.保険サービス単位数, T1.保険合計単位数")
                            + payers,
                        QStringLiteral("RECEIPT.特定診療費明細情報 T1") + joins, QStringLiteral("T1."), QStringLiteral(" and T1.適用順位 = 1"),
                        QStringLiteral("T1.順次番号")},
                       QStringLiteral("特定診療費明細情報"));
            for (db::RowCursor& row = rows(); !row.eof(); row.next())
                record(row);
            // One diagnosis is enough for the whole statement: of three lines only one has to
            // carry it. A statement without records is not logged.
            if (m_records > 0 && !m_diagnosed)
                log(QStringLiteral("05001"), QStringLiteral("傷病名"));
            return m_result;
        });
    }

private:
    void record(const db::RowCursor& row)
    {
        // Writes the number first and then logs a zero or missing value, so the line keeps its
        // field either way.
        const auto required = [&](const QString& column) {
            pCsvFieldNumber(row, column, m_line);
            if (zeroOrMissing(row, column))
                log(QStringLiteral("05001"), column);
        };
        writeHead(m_line, "04");
        pCsvFieldText(row, QStringLiteral("順次番号"), m_line, 2);
        checkSequence(row, QStringLiteral("順次番号"), QStringLiteral("順次番号"), QStringLiteral("06003"));
        // A comma inside the diagnosis is written full-width, as the readers split at commas.
        const QString diagnosis = textOf(row, QStringLiteral("傷病名")).replace(u',', u'，');
        pCsvQuote(diagnosis, m_line);
        if (!diagnosis.isEmpty())
            m_diagnosed = true;
        // The check sees the text after the comma has been replaced, so a half-width comma in the
        // stored diagnosis is not reported.
        checkFullWidth(diagnosis, QStringLiteral("傷病名"));
        pCsvFieldText(row, QStringLiteral("識別番号"), m_line, 2);
        const QString code = textOf(row, QStringLiteral("識別番号"));
        if (code.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("識別番号"));
        if (!fChkMojiType(code, 3))
            log(QStringLiteral("05001"), QStringLiteral("識別番号"));
        required(QStringLiteral("単位数"));
        required(QStringLiteral("保険回数"));
        required(QStringLiteral("保険サービス単位数"));
        pCsvFieldNumber(row, QStringLiteral("保険合計単位数"), m_line);
        // The insurance total is demanded only on the line numbered 99; on other lines it may be
        // zero or missing.
        if (intOf(row, QStringLiteral("順次番号")) == 99 && zeroOrMissing(row, QStringLiteral("保険合計単位数")))
            log(QStringLiteral("05001"), QStringLiteral("保険合計単位数"));
        // The nine payer fields go payer by payer, under the aliases built in write. None of them
        // is required, as a payer may have no row.
        for (int n = 1; n <= 3; ++n) {
            for (const char16_t* column : {u"公費回数", u"公費サービス単位数", u"公費合計単位数"})
                pCsvFieldNumber(row, QString::fromUtf16(column) + QChar(u'０' + n), m_line);
        }
        pCsvFieldText(row, QStringLiteral("摘要"), m_line, 0);
        checkFullWidth(textOf(row, QStringLiteral("摘要")), QStringLiteral("摘要"));
        finish(m_line, "04");
        ++m_records;
    }

    TCsvRecord m_line;
    int m_records = 0;
    bool m_diagnosed = false;
};

} // namespace

// Must run after the detail lines of the same statement, because the note rules clear and set the
// flags there. The writer lives only for this call, so holding the flags by reference is enough.
int fMakeKinkyuJohoCsv(const TRecordWriterArgs& args, const TNoteFlags& flags)
{
    return EmergencyWriter(args, flags).write();
}

// For the layout of 特定診療費情報, with one row per payer. It shares kind 04 and the sequence code 06003
// with the detail layout below.
int fMakeTokuteiSinryoCsv(const TRecordWriterArgs& args)
{
    return SpecialMedicalWriter(args).write();
}

int fMakeTokuteiSinryoMeisaiCsv(const TRecordWriterArgs& args)
{
    return SpecialMedicalDetailWriter(args).write();
}

} // namespace claimfile
