// The care-plan fee lines of a care-plan recipient (8121 to 8125, 8171).

#include "modules/claims/claimfile/OfficeRecords.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimfile/MonthBounds.h"
#include "modules/claims/claimfile/OfficeRecipient.h"
#include "platform/db/Query.h"

#include <cmath>
#include <map>
#include <vector>

namespace claimfile {

// Returns the price numerator that applies to the office in the service month, or 0 when no row
// matches. Callers keep it undivided: `amounts` multiplies by it and then divides by 100, and
// `record` logs a zero as a missing price.
qint64 loadUnitNumerator(db::Query& query, int jigyosyoCD, int teikyoYM, int sigenCD)
{
    const TMonthBounds bounds = monthBounds(teikyoYM);
    query.close();
    // Both periods need only overlap the month: begun by its last day and not ended before its
    // first, with a null end counting as open. Several rows can therefore match. The ordering puts
    // the latest facility period first, then the latest price within it, and only that first row
    // is read, so a price that starts mid-month wins over the one it follows.
    query.setSql(QStringLiteral(
        "select B.単価分子 from BASIC.M事業所体制設備 A, BASIC.社会資源別単価マスタ B"
        " where A.体制設備区分ＣＤ = B.体制設備区分ＣＤ and A.体制設備ＣＤ = B.体制設備ＣＤ and A.事業所ＣＤ = :JigyosyoCD"
        " and B.社会資源ＣＤ = :SigenCD and A.適用開始日 <= :LastDay and (A.適用終了日 is null or A.適用終了日 >= :FirstDay)"
        " and B.適用開始日 <= :LastDay and (B.適用終了日 is null or B.適用終了日 >= :FirstDay)"
        " order by A.適用開始日 desc, B.適用開始日 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("FirstDay")).setDateTime(bounds.First);
    query.parameter(QStringLiteral("LastDay")).setDateTime(bounds.Last);
    query.open();
    const qint64 value = query.eof() ? 0 : intOf(query, QStringLiteral("単価分子"));
    query.close();
    return value;
}

// Picks the record number by service month first and form second. For form 73, a month failing the
// 200604 check gives 8121, one failing only the 200904 check gives 8122, and a later one gives
// 8171, or 8124 in the earlier layout.
QString carePlanRecordID(int yosikiCD, int teikyoYM, bool earlier)
{
    if (!fChkSinTeikyo200604(teikyoYM))
        return QStringLiteral("8121");
    if (!fChkSinTeikyo200904(teikyoYM))
        return yosikiCD == 72 ? QStringLiteral("8123") : QStringLiteral("8122");
    if (yosikiCD == 72)
        return QStringLiteral("8125");
    // Form 72 has already returned, so 8124 takes form 6 and, in the earlier layout, form 73 too.
    return yosikiCD == 73 && !earlier ? QStringLiteral("8171") : QStringLiteral("8124");
}

namespace {

// The confirmed claim of the request joined to a table of alias B on the six keys.
QString claimJoin(const QString& office)
{
    // An empty `office` means B names its months and office as A does. Otherwise B is the slip
    // table, whose months are 提出年月 and 対象年月 and whose office column is the one passed in. The form
    // is tested on A alone. A null 請求状況 counts as '0' through nvl, so such claims stay in; without
    // it the comparison with '2' would drop them.
    return QStringLiteral(" A.請求年月 = :SkYM and A.サービス提供年月 = :SvsYM and A.事業所ＣＤ = :JigyosyoCD and A.ＩＤ番号 = :RiyosyaID"
                          " and A.被保険者番号 = :HHknsBng and A.市町村ＣＤ = :SichosonCD and A.様式ＣＤ = :YoskCD"
                          " and nvl(A.請求状況, '0') <> '2' and B.%1 = A.請求年月 and B.%2 = A.サービス提供年月 and B.%3 = A.事業所ＣＤ"
                          " and B.ＩＤ番号 = A.ＩＤ番号 and B.被保険者番号 = A.被保険者番号 and B.市町村ＣＤ = A.市町村ＣＤ")
        .arg(office.isEmpty() ? QStringLiteral("請求年月") : QStringLiteral("提出年月"),
             office.isEmpty() ? QStringLiteral("サービス提供年月") : QStringLiteral("対象年月"),
             office.isEmpty() ? QStringLiteral("事業所ＣＤ") : office);
}

// Writes the lines of one claim in one of two layouts, chosen by `m_earlier`. The position and the
// unit total run on from row to row and are not reset, so an object serves a single `write`. It
// holds references to the queries, sink and request, which must outlive it.
class CarePlanWriter {
public:
    CarePlanWriter(db::Query& query, db::Query& recipientQuery, const TRecordSink& sink, const TCarePlanRequest& request,
                   bool earlier)
        : m_query(query), m_recipientQuery(recipientQuery), m_sink(sink), m_request(request), m_earlier(earlier),
          m_from200604(fChkSinTeikyo200604(request.Office.TeikyoYM))
    {
    }

    // Fetches the price, then reads the claim's rows and writes a line for each. A failed price
    // read returns false before any row is read; a claim without rows writes no line.
    bool write()
    {
        const TOfficeRecordKey& office = m_request.Office;
        if (!m_earlier) {
            // The price depends on the resource the form claims for: 600 for form 6, 2600 for form
            // 73, and 1600 for the rest.
            const int sigenCD = m_request.YosikiCD == 6 ? 600 : m_request.YosikiCD == 73 ? 2600 : 1600;
            if (!readOrShow(QStringLiteral("M事業所体制設備"),
                            [&] { m_price = loadUnitNumerator(m_query, office.JigyosyoCD, office.TeikyoYM, sigenCD); }))
                return false;
        } else {
            // The earlier layout does no price lookup; the caller supplies the price in the
            // request.
            m_price = m_request.UnitPrice;
        }
        return readOrShow(QStringLiteral("居宅SVC計画費情報"), [&] {
            // The lines are read whole first: the numbering depends on their count, and the
            // recipient and slip reads run between them.
            open();
            std::vector<std::map<QString, db::Field>> rows;
            while (!m_query.eof()) {
                std::map<QString, db::Field> row;
                // Only the columns listed by `columns` are kept, so a field that a later step
                // reads must be added there as well.
                for (const QString& column : columns())
                    row.emplace(column, m_query.field(column));
                rows.push_back(std::move(row));
                m_query.next();
            }
            // The fields have been copied into `rows`, so the cursor can be closed before the
            // lines are made.
            m_query.close();
            m_count = static_cast<int>(rows.size());
            for (const auto& row : rows) {
                // Points into the local `rows`, so the value helpers work only inside this loop.
                m_row = &row;
                record();
                ++m_position;
            }
        });
    }

private:
    void log(const char* code, const QString& label = {}) const { m_sink.log(QLatin1String(code), label); }

    QStringList columns() const
    {
        QStringList names{QStringLiteral("ＩＤ番号"), QStringLiteral("市町村ＣＤ"), QStringLiteral("被保険者番号"), QStringLiteral("公費負担者番号"),
                          QStringLiteral("公費受給者番号"), QStringLiteral("届出年月日"), QStringLiteral("担当支援専門員番号"),
                          QStringLiteral("担当職員ＣＤ"), QStringLiteral("点数"), QStringLiteral("請求金額")};
        // The earlier layout takes code and note from the plan row itself; the other takes them,
        // with the units, from the joined detail row. Asking for a column of the wrong layout
        // makes `at` throw in `value`.
        if (m_earlier)
            names << QStringLiteral("サービスコード") << QStringLiteral("摘要");
        else
            names << QStringLiteral("明細サービスコード") << QStringLiteral("単位数") << QStringLiteral("日数回数")
                  << QStringLiteral("サービス単位数") << QStringLiteral("明細摘要");
        return names;
    }

    // Opens the rows of the claim: one for each plan row in the earlier layout, one for each
    // detail row in the other.
    void open()
    {
        const TOfficeRecordKey& office = m_request.Office;
        m_query.close();
        if (m_earlier) {
            m_query.setSql(QStringLiteral("select B.* from RECEIPT.居宅SVC計画費情報 B, RECEIPT.利用者請求情報 A where")
                           + claimJoin({}));
        } else {
            QString join;
            // Builds the detail join as "C.請求年月 = B.請求年月 and C.サービス提供年月 = ..."; the empty check
            // keeps "and" off the first term. It compares with B and not with A, since A comes
            // after the comma and is out of scope in the ON clause.
            for (const char16_t* column : {u"請求年月", u"サービス提供年月", u"事業所ＣＤ", u"市町村ＣＤ", u"ＩＤ番号", u"被保険者番号"})
                join += QStringLiteral("%1C.%2 = B.%2").arg(join.isEmpty() ? QString() : QStringLiteral(" and "), QString::fromUtf16(column));
            // The left join keeps a plan row that has no detail: it yields one row with null
            // detail columns, which `amounts` then logs. The detail note needs its own alias
            // because B.* already brings a 摘要. The order by 順位 settles the line numbers and which
            // line comes last.
            m_query.setSql(QStringLiteral("select B.*, C.サービス種類コード || C.サービス項目コード as 明細サービスコード, C.単位数, C.日数回数,"
                                          " C.サービス単位数, C.摘要 as 明細摘要 from RECEIPT.居宅SVC計画費情報 B"
                                          " left join RECEIPT.居宅SVC計画費情報明細 C on ")
                           + join + QStringLiteral(", RECEIPT.利用者請求情報 A where") + claimJoin({})
                           + QStringLiteral(" order by C.順位"));
        }
        bindClaim(m_query);
        m_query.parameter(QStringLiteral("SkYM")).setInteger(office.SkNengetsu);
        m_query.open();
    }

    // Fills the seven parameters that `claimJoin` names; any statement built on that text needs
    // them all.
    void bindClaim(db::Query& query) const
    {
        const TOfficeRecordKey& office = m_request.Office;
        query.parameter(QStringLiteral("SkYM")).setInteger(office.SkNengetsu);
        query.parameter(QStringLiteral("SvsYM")).setInteger(office.TeikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office.JigyosyoCD);
        query.parameter(QStringLiteral("RiyosyaID")).setText(m_request.RiyosyaKey);
        query.parameter(QStringLiteral("HHknsBng")).setText(m_request.HiHokensyaNo);
        query.parameter(QStringLiteral("SichosonCD")).setInteger(m_request.SichosonCD);
        query.parameter(QStringLiteral("YoskCD")).setInteger(m_request.YosikiCD);
    }

    // The kept row's value.
    const db::Field& value(const QString& column) const { return m_row->at(column); }
    bool null(const QString& column) const { return value(column).isNull(); }
    QString text(const QString& column) const { return null(column) ? QString() : value(column).asText(); }
    // Reads the column through its text and rounds to a whole number, halves going to the even
    // neighbour in the default rounding mode (2.5 gives 2). Null and unreadable text both give 0,
    // so callers that must tell a missing value from a zero test `null` as well.
    qint64 number(const QString& column) const
    {
        if (null(column))
            return 0;
        bool ok = false;
        const double v = value(column).asText().trimmed().toDouble(&ok);
        return ok ? static_cast<qint64>(std::nearbyint(v)) : 0;
    }
    void appendNumber(TCsvRecord& line, const QString& column) const { pCsvIntField(number(column), line); }
    void appendDate(TCsvRecord& line, const QString& column) const
    {
        if (null(column))
            fCsvAddComma(line);
        else
            pCsvDateTime(QStringLiteral("yyyymmdd"), line, value(column).asDateTime());
    }

    // Builds one line in fixed column order. A missing value still takes its place as an empty
    // field, or the later columns would shift. A failed check is logged and the line goes on, so
    // one pass reports every problem and the line is still finished.
    void record()
    {
        const TOfficeRecordKey& office = m_request.Office;
        const int form = m_request.YosikiCD;
        const TOfficeRecipient recipient = readOfficeRecipient(m_recipientQuery, office.JigyosyoCD, office.SkNengetsu, office.TeikyoYM,
                                                               text(QStringLiteral("ＩＤ番号")), text(QStringLiteral("被保険者番号")),
                                                               static_cast<int>(number(QStringLiteral("市町村ＣＤ"))), form);
        const QString recordID = carePlanRecordID(form, office.TeikyoYM, m_earlier);
        TCsvRecord line;
        line.begin();
        pCsvQuote(recordID, line);
        pCsvZeroPadText(office.JigyosyoNo, line, 10);
        if (!fChkMojiType(office.JigyosyoNo, 3))
            log("05001", QStringLiteral("事業所番号"));
        pCsvQuote(QString::number(m_request.JigyosyoKbn), line);
        // The office class may run from 1 to 5 from the 200604 change on, and from 1 to 4 before
        // it.
        if (m_request.JigyosyoKbn < 1 || m_request.JigyosyoKbn > (m_from200604 ? 5 : 4))
            log("05001", QStringLiteral("指定／基準該当等事業所区分コード"));
        pCsvQuote(QString::number(office.TeikyoYM), line);
        if (recipient.Found) {
            pCsvZeroPadText(recipient.HokensyaNo, line, 6);
            if (!fChkMojiType(recipient.HokensyaNo, 3))
                log("05001", QStringLiteral("保険者番号"));
        } else {
            fCsvAddComma(line);
        }
        pCsvIntField(m_price, line);
        if (m_price == 0)
            log("05001", QStringLiteral("点数単価"));
        insured(line, recipient);
        person(line, recipient);
        appendDate(line, QStringLiteral("届出年月日"));
        // A zero date counts as no notice, like null. Only form 73 in the current layout may go
        // without one.
        const bool noNotice = null(QStringLiteral("届出年月日")) || value(QStringLiteral("届出年月日")).asDateTime() == 0;
        if (noNotice && (m_earlier || form != 73))
            log("05001", QStringLiteral("届出年月日"));
        if (m_earlier)
            earlierAmounts(line);
        else
            amounts(line);
        // Lines of months before the 200604 change end with the amounts; the manager number and
        // the note exist only after it.
        if (m_from200604) {
            const qint64 staff = number(QStringLiteral("担当職員ＣＤ"));
            const bool staffSet = !null(QStringLiteral("担当職員ＣＤ")) && staff != -1;
            // Form 6 must always name its care manager. Form 72, and form 73 in the current
            // layout, do so only when a staff member is recorded, where null and -1 both mean
            // none; otherwise the field stays empty and nothing is logged.
            const bool own = form == 6 || ((form == 72 || (!m_earlier && form == 73)) && staffSet);
            if (own) {
                const QString manager = text(QStringLiteral("担当支援専門員番号"));
                pCsvZeroPadText(manager, line, 8);
                if (!fChkMojiType(manager, 3))
                    log("05001", QStringLiteral("担当支援専門員番号"));
                // The length is tested on the stored text, not the padded field, so a stored
                // number of seven digits is logged although the field is padded to eight.
                if (manager.size() != 8)
                    log("08001", QStringLiteral("担当支援専門員番号"));
            } else {
                fCsvAddComma(line);
            }
            const QString note = text(m_earlier ? QStringLiteral("摘要") : QStringLiteral("明細摘要"));
            pCsvQuote(note, line);
            if (!fChkMojiType(note, 0))
                log("05003", QStringLiteral("摘要"));
        }
        // The slip is looked for only when the claim follows directly on the service month: a
        // 202407 request for 202406 is checked, one for 202405 is not.
        if (office.TeikyoYM == previousMonth(office.SkNengetsu))
            slipCheck();
        m_sink.finish(line, recordID);
    }

    // Writes the insured number and the two public-expense numbers. The number must have exactly
    // ten characters and must not begin with a small h.
    void insured(TCsvRecord& line, const TOfficeRecipient& recipient) const
    {
        if (recipient.Found)
            pCsvQuote(recipient.HiHokensyaNo, line);
        else
            fCsvAddComma(line);
        if (!recipient.Found || !fChkMojiType(recipient.HiHokensyaNo, 3))
            log("05001", QStringLiteral("被保険者番号"));
        if (recipient.Found && (recipient.HiHokensyaNo.size() != 10 || recipient.HiHokensyaNo.startsWith(u'h')))
            log("08001", QStringLiteral("被保険者番号"));
        const auto missing = [&](const QString& column) { return null(column) || text(column) == QLatin1String("-1"); };
        // A number beginning with a capital H makes both public-expense numbers compulsory. For
        // other recipients the loop below leaves a missing one empty without a log entry.
        if (recipient.HiHokensyaNo.startsWith(u'H')) {
            for (const QString& column : {QStringLiteral("公費負担者番号"), QStringLiteral("公費受給者番号")}) {
                if (missing(column))
                    log("05001", column);
            }
        }
        for (const auto& [column, width] : {std::pair{QStringLiteral("公費負担者番号"), 8}, std::pair{QStringLiteral("公費受給者番号"), 7}}) {
            if (missing(column)) {
                fCsvAddComma(line);
                continue;
            }
            pCsvZeroPadText(text(column), line, width);
            if (!fChkMojiType(text(column), 3))
                log("08001", column);
        }
    }

    void person(TCsvRecord& line, const TOfficeRecipient& recipient) const
    {
        const auto date = [&](const std::optional<rtl::TDateTime>& value, const QString& label) {
            if (value)
                pCsvDateTime(QStringLiteral("yyyymmdd"), line, *value);
            else
                fCsvAddComma(line);
            // A zero date is written but logged just like a missing one.
            if (!value || *value == 0)
                log("05001", label);
        };
        date(recipient.BirthDay, QStringLiteral("生年月日"));
        pCsvQuote(recipient.Seibetu.value_or(QString()), line);
        if (!recipient.Seibetu)
            log("05001", QStringLiteral("性別"));
        QString level;
        pGetYokaigoKbnCd(static_cast<int>(recipient.Level), level);
        pCsvQuote(recipient.Found ? level : QString(), line);
        if (recipient.Found) {
            const qint64 l = recipient.Level;
            const int form = m_request.YosikiCD;
            // The care level must suit the form: 1 to 7 for form 6, 8 or 9 for form 72, and 8 to
            // 10 for form 73. The earlier layout does not test form 73.
            const bool wrong = (form == 6 && (l < 1 || l > 7)) || (form == 72 && l != 8 && l != 9)
                               || (!m_earlier && form == 73 && l != 8 && l != 9 && l != 10);
            if (wrong)
                log("08001", QStringLiteral("要介護認定区分コード"));
            if (fChkSinTeikyo200904(m_request.Office.TeikyoYM) && l == 2)
                log("08017");
        } else {
            log("05001", QStringLiteral("要介護認定区分コード"));
        }
        date(recipient.NinteiStart, QStringLiteral("認定有効期間開始"));
        date(recipient.NinteiEnd, QStringLiteral("認定有効期間終了"));
    }

    // The plan lines are numbered 01, 02, ... and the last 99: the last line ends the recipient's
    // lines and alone carries the points of them all and the amount claimed.
    void amounts(TCsvRecord& line)
    {
        const bool last = m_position == m_count;
        // With three rows the lines are 01, 02 and 99; a single row is 99 at once.
        pCsvQuote(last ? QStringLiteral("99") : QStringLiteral("%1").arg(m_position, 2, 10, QChar(u'0')), line);
        const QString code = text(QStringLiteral("明細サービスコード"));
        if (null(QStringLiteral("明細サービスコード")) || code.isEmpty()) {
            fCsvAddComma(line);
            log("05001", QStringLiteral("サービスコード"));
        } else {
            pCsvZeroPadText(code, line, 6);
        }
        for (const char16_t* column : {u"単位数", u"日数回数", u"サービス単位数"}) {
            const QString name = QString::fromUtf16(column);
            appendNumber(line, name);
            if (null(name))
                log("05001", name);
        }
        // Added before the early return below, so the total covers every line, the last one
        // included, by the time it is compared with 点数.
        if (!null(QStringLiteral("サービス単位数")))
            m_unitSum += number(QStringLiteral("サービス単位数"));
        if (!last) {
            fCsvAddComma(line);
            fCsvAddComma(line);
            return;
        }
        appendNumber(line, QStringLiteral("点数"));
        if (null(QStringLiteral("点数")))
            log("05001", QStringLiteral("点数"));
        else if (number(QStringLiteral("点数")) != m_unitSum)
            log("8018");
        appendNumber(line, QStringLiteral("請求金額"));
        // Whole-number division drops the fraction: 1053 points at a price of 1021 make 1075113,
        // and so an expected amount of 10751. Rounding here would log correct claims.
        if (null(QStringLiteral("請求金額")))
            log("05001", QStringLiteral("請求金額"));
        else if (number(QStringLiteral("請求金額")) != number(QStringLiteral("点数")) * m_price / 100)
            log("8019");
    }

    // In this layout each row carries its own points and amount, so there is no line number and no
    // total to compare.
    void earlierAmounts(TCsvRecord& line) const
    {
        if (null(QStringLiteral("サービスコード"))) {
            fCsvAddComma(line);
            log("05001", QStringLiteral("サービスコード"));
        } else {
            pCsvZeroPadText(text(QStringLiteral("サービスコード")), line, 2);
        }
        for (const char16_t* column : {u"点数", u"請求金額"}) {
            const QString name = QString::fromUtf16(column);
            appendNumber(line, name);
            if (null(name))
                log("05001", name);
        }
    }

    // The benefit-management slip of the claim: 04004 when there is none; for the
    // comprehensive programme's forms, whether it plans other services than the programme's.
    void slipCheck()
    {
        const QString from = QStringLiteral("select count(*) as 件数 from RECEIPT.給付管理票情報 B, RECEIPT.利用者請求情報 A where")
                             + claimJoin(QStringLiteral("居宅介護支援事業所CD"));
        if (count(from) == 0) {
            log("04004");
            return;
        }
        const int form = m_request.YosikiCD;
        if (m_earlier || (form != 72 && form != 73))
            return;
        const qint64 others = count(from + QStringLiteral(" and B.明細行番号 <> 99 and B.サービス種類コード not like 'A%'"));
        if ((form == 72 && others == 0) || (form == 73 && others > 0))
            log("04005");
    }

    // Runs a counting statement on the recipient query, which is free by then because the
    // recipient has already been read into a local value. The statement must name its result 件数.
    qint64 count(const QString& sql)
    {
        db::Query& query = m_recipientQuery;
        query.close();
        query.setSql(sql);
        bindClaim(query);
        query.open();
        const qint64 value = query.eof() ? 0 : intOf(query, QStringLiteral("件数"));
        query.close();
        return value;
    }

    db::Query& m_query;
    db::Query& m_recipientQuery;
    const TRecordSink& m_sink;
    const TCarePlanRequest& m_request;
    const bool m_earlier;
    const bool m_from200604;
    qint64 m_price = 0;
    int m_count = 0;
    // Starts at 1 so that it equals `m_count` on the last row.
    int m_position = 1;
    qint64 m_unitSum = 0;
    const std::map<QString, db::Field>* m_row = nullptr;
};

} // namespace

bool fMakeKyotakuKeikakuCsv(db::Query& query, db::Query& recipientQuery, const TRecordSink& sink,
                            const TCarePlanRequest& request)
{
    return CarePlanWriter(query, recipientQuery, sink, request, false).write();
}

bool fMakeKyotakuKeikakuCsvOld(db::Query& query, db::Query& recipientQuery, const TRecordSink& sink,
                               const TCarePlanRequest& request)
{
    return CarePlanWriter(query, recipientQuery, sink, request, true).write();
}

} // namespace claimfile
