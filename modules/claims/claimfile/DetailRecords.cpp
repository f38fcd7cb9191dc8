/*
 * Turns the service detail rows of one claim into CSV records, folding up to three payer rows of
 * the same service into a single line. The writer walks the sorted rows; a row of payer order 1
 * starts a line and fills its head and service fields, rows of order 2 and 3 only add their
 * figures, and the line is completed when the next service begins or the rows end. Values whose
 * place comes later in the record are held in members until then. Missing or contradictory values
 * are reported through log along the way.
 */
#include "modules/claims/claimfile/DetailRecords.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "modules/claims/claimfile/MonthBounds.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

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

// Text that is not a number gives 0, so a kind such as "A1" falls outside the numeric kind ranges
// tested later.
int numberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The columns of the service lines the writer reads, listed in the order of the enumeration
// below: the fields are taken by position, not looked up by name in every row.
const QString& detailColumns()
{
    static const QString columns = QStringLiteral(
        "サービス種類コード, サービス項目コード, 適用順位, 事業所ＣＤ, ＩＤ番号, 社会資源ＣＤ, 点数, 日数回数, サービス点数,"
        " 公費対象日数回数, 公費対象サービス点数, 保険者番号, 摘要, サービス名称");
    return columns;
}
// CInsurer is 11 and stands for 保険者番号, the twelfth column. A column added to the list needs its
// enumerator at the same position, or every later field is read from the wrong column without an
// error.
enum DetailColumn {
    CKind, CItem, COrder, COffice, CRecipient, CResource, CUnits, CCount, CServiceUnits, CPublicCount, CPublicUnits,
    CInsurer, CNote, CServiceName
};

// A numeric column rounded as the number fields are; nothing when NULL.
std::optional<qint64> kept(const db::RowCursor& row, int column)
{
    const db::Field field = fieldOf(row, column);
    if (field.isNull())
        return std::nullopt;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return static_cast<qint64>(std::nearbyint(field.asFloat()));
}

// The note without its double-byte characters and without one trailing comma.
QString singleBytePart(const QString& note)
{
    QString result;
    // Walks code points rather than QChars, so a character stored as a surrogate pair is measured
    // whole. "1,多床室" is reduced to "1," and then to "1"; of two trailing commas one stays.
    for (const char32_t codePoint : note.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (rtl::byteLength(character) == 1)
            result += character;
    }
    if (result.endsWith(u','))
        result.chop(1);
    return result;
}

// The items of a note separated by commas or blanks, a double-quoted run being one item.
QStringList noteItems(const QString& note)
{
    QStringList items;
    QString item;
    bool quoted = false;
    for (const QChar character : note) {
        // The quotes themselves are dropped. The note 1, 2 gives "1", an empty item and "2", while
        // "1,2" in quotes gives the one item 1,2; an empty note gives one empty item.
        if (character == u'"') {
            quoted = !quoted;
        } else if (!quoted && (character == u',' || character == u' ')) {
            items << item;
            item.clear();
        } else {
            item += character;
        }
    }
    items << item;
    return items;
}

// Holds one line at a time. The kind of the previous line outlives complete(), which clears the
// payer figures, note and insurer number; the caller's flags are reset at the start of each run.
class DetailWriter : public TRecordWriter {
public:
    DetailWriter(const TRecordWriterArgs& args, db::Query& ruleQuery, TClaimFileMaster& master, TNoteFlags& flags,
                 bool kind14)
        : TRecordWriter(args), m_ruleQuery(ruleQuery), m_master(master), m_flags(flags), m_kind14(kind14),
          m_sum(key().RecordID == QLatin1String("8171")), m_group(detailGroupNumber(key().RecordID))
    {
    }

    int write()
    {
        return run([this] {
            m_flags = {};
            const QString table = m_sum ? QStringLiteral("RECEIPT.明細情報_計VIEW") : QStringLiteral("RECEIPT.明細情報");
            // The insurer condition splits the rows between the two record kinds, so no row is
            // written under both. Sorting by payer order last puts the order 1 row ahead of the
            // others of its service, which take() relies on.
            openSource({detailColumns(), table, {},
                        m_kind14 ? QStringLiteral(" and 保険者番号 is not null") : QStringLiteral(" and 保険者番号 is null"),
                        QStringLiteral("印刷順, サービス種類コード, サービス項目コード, 点数, 適用順位")},
                       QStringLiteral("明細情報"));
            db::RowCursor& rows = this->rows();
            for (; !rows.eof(); rows.next())
                take(rows);
            // A line is otherwise completed only by the row after it, so without this call the
            // last one would be lost.
            if (m_open)
                complete();
            return m_result;
        });
    }

private:
    struct Payer {
        std::optional<qint64> Count;
        std::optional<qint64> Units;
    };

    void take(const db::RowCursor& row)
    {
        const QString kind = textOf(row, CKind);
        const QString item = textOf(row, CItem);
        const qint64 order = intOf(row, COrder);
        // Order 1 always begins a new line, even for the same service: orders 1, 2, 1 of one code
        // give two lines. The old line must be completed before m_kind changes, because
        // appendFacilityInsurer still tests it.
        if (m_open && (kind != m_kind || item != m_item || order == 1))
            complete();
        m_kind = kind;
        m_item = item;
        if (order == 1) {
            start(row);
        } else if (order == 2 || order == 3) {
            // Opens the line even when no order 1 row came first, so that complete() can report
            // the orphaned payer row.
            m_open = true;
            Payer& payer = m_payers[order - 1];
            payer.Count = kept(row, CPublicCount).value_or(0);
            if (const auto units = kept(row, CPublicUnits))
                payer.Units = units;
        }
    }

    // The append calls follow the field order of the record, so moving one changes the layout and
    // not just the sequence of checks.
    void start(const db::RowCursor& row)
    {
        m_open = true;
        m_hasOrder1 = true;
        const int rowOffice = static_cast<int>(intOf(row, COffice));
        const THeadRows& head = appendHead(m_line, m_kind14 ? "14" : "02", rowOffice, textOf(row, CRecipient));
        if (!fChkMojiType(head.HokensyaNo, 3))
            log(QStringLiteral("05001"), QStringLiteral("保険者番号"));
        if (!fChkMojiType(textOf(row, COffice), 3))
            log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
        checkInsured(head, QStringLiteral("被保険者番号"));

        pCsvFieldText(row, CKind, m_line, 2);
        if (m_kind.isEmpty()) {
            log(QStringLiteral("05001"), QStringLiteral("サービス種類コード"));
        } else {
            // An empty kind leaves the remembered one alone: for 33, empty, 35 the last is
            // compared with 33. Only record 7171 has group 60.
            if (!m_previousKind.isEmpty() && m_previousKind != m_kind && m_group == 60)
                log(QStringLiteral("08009"));
            m_previousKind = m_kind;
        }
        pCsvFieldText(row, CItem, m_line, 4);
        if (m_item.isEmpty())
            log(QStringLiteral("05001"), QStringLiteral("サービス項目コード"));

        const int sigenCD = static_cast<int>(intOf(row, CResource));
        const QString code = m_kind + m_item;
        const int teikyo = key().TeikyoYM;
        const bool monthly = isMonthly(sigenCD, code);
        const bool specialArea = m_master.isYoguTokubetuTiiki(sigenCD, code);
        const bool rental = isOneOf(m_kind, {"17", "67"});

        pCsvFieldNumber(row, CUnits, m_line);
        if (zeroOrMissing(row, CUnits) && !specialArea && !rental
            && !isOneOf(code.left(4), {"3320", "3519"}) && !monthly
            && !TMasterInfo::IsKyouseigata(textOf(row, CServiceName)))
            log(QStringLiteral("05001"), QStringLiteral("単位数"));
        pCsvFieldNumber(row, CCount, m_line);
        // Fewer exceptions than for the units: a monthly service may have zero units but is still
        // reported when its count is zero.
        if (zeroOrMissing(row, CCount) && !specialArea && !rental)
            log(QStringLiteral("05001"), QStringLiteral("日数回数"));

        // Kept for appendPayerFields, since the service units come after the three payer counts in
        // the record.
        m_serviceUnits = kept(row, CServiceUnits);
        if (zeroOrMissing(row, CServiceUnits))
            log(QStringLiteral("05001"), QStringLiteral("サービス単位数"));
        if (!isNull(row, CInsurer))
            m_jusyochi = textOf(row, CInsurer);

        const int kindNo = numberOf(m_kind);
        const bool before2018 = !fChkSinTeikyo201804(teikyo);
        if (!isNull(row, CNote)) {
            m_note = textOf(row, CNote);
            if (before2018 && kindNo >= 21 && kindNo <= 26 && fChkSinTeikyo200604(teikyo)
                && m_note->trimmed() == QLatin1String("2"))
                log(QStringLiteral("08001"), QStringLiteral("摘要（多床室のｻｰﾋﾞｽｺｰﾄﾞ適用理由’2’）"));
        } else {
            // These rules are asked only when the note column is NULL; a note that is present but
            // blank takes the other branch.
            const TNoteLine line{m_kind, m_item, sigenCD, teikyo};
            for (const QString& label : noteFindings(lookup(), m_ruleQuery, line, m_flags))
                log(QStringLiteral("05001"), label);
        }
        if (before2018 && ((kindNo >= 21 && kindNo <= 26) || (kindNo >= 51 && kindNo <= 54))) {
            const bool multiBed = guardedRead(QStringLiteral("M3025"), QStringLiteral("サービス項目部分Ｍ"), [&] {
                return m_master.isTasyosituCode(lookup(), sigenCD, m_item, teikyo);
            });
            if (multiBed) {
                bool reason = false;
                // An item must equal one of the digits: "1,abc" gives a reason, "12" does not. A
                // missing note is read as empty text and so gives none.
                for (const QString& item : noteItems(m_note.value_or(QString())))
                    reason = reason || isOneOf(item, {"1", "2", "3", "4", "5"});
                if (!reason)
                    log(QStringLiteral("05001"), QStringLiteral("多床室のサービスコードの摘要に多床室の適用理由"));
            }
        }
        Payer& first = m_payers[0];
        first.Count = kept(row, CPublicCount).value_or(0);
        if (const auto units = kept(row, CPublicUnits))
            first.Units = units;
    }

    // The kind and item are tested first so that the master is read only for services that can be
    // monthly. Kind 33 with item 1311, for example, is answered without a read.
    bool isMonthly(int sigenCD, const QString& code)
    {
        if (!isOneOf(m_kind, {"76", "77", "71", "73", "61", "65", "66", "75", "A1", "A5", "33", "35", "A2", "A3", "A6", "A7"}))
            return false;
        if (m_kind == QLatin1String("33") && isOneOf(m_item.left(2), {"13", "17", "18"}))
            return false;
        const QString unit = guardedRead(QStringLiteral("M3025"), QStringLiteral("サービスマスタ"), [&] {
            return m_master.serviceSanteiTani(lookup(), code, sigenCD, monthBounds(key().TeikyoYM).First);
        });
        return unit == QLatin1String("03");
    }

    void complete()
    {
        // Without an order 1 row start() never ran and the line has no head, so the problem is
        // logged and nothing is written.
        if (!m_hasOrder1) {
            log(QStringLiteral("08081"));
        } else {
            appendPayerFields();
            if (m_kind14)
                appendFacilityInsurer();
            if (m_note)
                pCsvQuote(singleBytePart(*m_note), m_line);
            else
                fCsvAddComma(m_line);
            finish(m_line, m_kind14 ? "14" : "02");
        }
        // start() sets the note, the insurer number and the units only when their columns are not
        // NULL. Without this reset a service lacking them would take over those of the line
        // before.
        m_open = false;
        m_hasOrder1 = false;
        m_payers = {};
        m_serviceUnits.reset();
        m_jusyochi.reset();
        m_note.reset();
    }

    void appendPayerFields()
    {
        // Each payer's count and units in its own place; the sum view carries the first
        // payer's values only.
        for (int payer = 0; payer < 3; ++payer) {
            // Counts of 5, 3 and none are written as 5, 3, 0 in a detail record, but as 5 and two
            // empty fields in the sum record. A first count of zero is left empty there too.
            const qint64 count = m_payers[payer].Count.value_or(0);
            if (m_sum && (payer > 0 || count == 0))
                fCsvAddComma(m_line);
            else
                pCsvIntField(count, m_line);
        }
        // The flag marks the values that the sum record may carry, and even those are left empty
        // when zero. Detail records write a missing value as 0.
        const auto units = [&](const std::optional<qint64>& value, bool always) {
            if (m_sum && (!always || value.value_or(0) == 0))
                fCsvAddComma(m_line);
            else
                pCsvIntField(value.value_or(0), m_line);
        };
        units(m_serviceUnits, true);
        units(m_payers[0].Units, true);
        units(m_payers[1].Units, false);
        units(m_payers[2].Units, false);
    }

    void appendFacilityInsurer()
    {
        // The empty field keeps the note that follows in its place.
        if (!m_jusyochi) {
            fCsvAddComma(m_line);
            return;
        }
        const QString& number = *m_jusyochi;
        if (!fChkSinTeikyo201504(key().TeikyoYM))
            log(QStringLiteral("05002"), QStringLiteral("ｻｰﾋﾞｽ提供年月が平成27年3月以前に施設所在保険者番号が設定されています。"));
        if (!m_master.isJusyochiTokureiSyurui(m_kind))
            log(QStringLiteral("05002"), QStringLiteral("住所地特例対象外のｻｰﾋﾞｽ種類に施設所在保険者番号が設定されています。"));
        bool isNumber = false;
        const qint64 value = number.toLongLong(&isNumber);
        // "12345" fails on its length and "12345A" on the conversion. The number is still appended
        // as it stands after a finding.
        if (number.size() != 6 || !isNumber || value == -1)
            log(QStringLiteral("05002"), QStringLiteral("施設所在保険者番号の設定値に誤りがあります。"));
        pCsvQuote(number, m_line);
    }

    db::Query& m_ruleQuery;
    TClaimFileMaster& m_master;
    TNoteFlags& m_flags;
    const bool m_kind14;
    const bool m_sum;
    const int m_group;

    QString m_previousKind;
    bool m_open = false;
    bool m_hasOrder1 = false;
    QString m_kind;
    QString m_item;
    TCsvRecord m_line;
    // Indexed by payer order minus one.
    std::array<Payer, 3> m_payers{};
    std::optional<qint64> m_serviceUnits;
    std::optional<QString> m_jusyochi;
    std::optional<QString> m_note;
};

} // namespace

// Gives 0 for an ID that is not listed, the sum record 8171 among them; "7143" gives 30.
int detailGroupNumber(const QString& recordID)
{
    struct Group {
        std::initializer_list<const char*> ids;
        int number;
    };
    static const Group groups[] = {
        {{"7131"}, 20},
        {{"7141", "7142", "7143"}, 30},
        {{"7151", "7152", "7153", "7155"}, 40},
        {{"7161", "7162", "7163", "7164"}, 50},
        {{"7171"}, 60},
        {{"7181", "7182", "7183"}, 80},
        {{"7191", "7192", "7193", "7194", "7195"}, 90},
        {{"71A1", "71A2", "71A3"}, 100},
    };
    for (const Group& group : groups) {
        if (isOneOf(recordID, group.ids))
            return group.number;
    }
    return 0;
}

// Each call has its own writer, so neither an open line nor the previous kind carries over to the
// next claim. Only the flags, which belong to the caller, remain afterwards.
int fMakeMeisaiJohoCsv(const TRecordWriterArgs& args, db::Query& ruleQuery, TClaimFileMaster& master,
                       TNoteFlags& flags, bool kind14)
{
    return DetailWriter(args, ruleQuery, master, flags, kind14).write();
}

} // namespace claimfile
