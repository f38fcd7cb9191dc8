// The benefit-management slip summary (8211) and slip lines (8221, 8222) of a care-plan
// office's benefit-slip file.

#include "modules/claims/claimfile/OfficeRecords.h"

#include "modules/claims/claimfile/OfficeRecipient.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <optional>

namespace claimfile {

namespace {

// The national benefit limit of a stored care level in the service month; nothing before
// April 2014, when the limit is not checked.
std::optional<qint64> nationalLimit(qint64 level, int teikyoYM)
{
    // An empty optional means no check at all, while 0 is a real value that record() compares with
    // the stored limit. The two results must stay distinct.
    if (!fChkSinTeikyo201404(teikyoYM))
        return std::nullopt;
    // Both tables are indexed by level - 3, so they need one entry for each of the levels 3 to 10,
    // in that order. Level 5 reads index 2: 27048 for 201910 and 26931 for 201909.
    static constexpr qint64 kFrom201910[] = {16765, 19705, 27048, 30938, 36217, 5032, 10531, 5032};
    static constexpr qint64 kFrom201404[] = {16692, 19616, 26931, 30806, 36065, 5003, 10473, 5003};
    // This also guards the array index below. A level outside 3 to 10 gives 0, so on a total row
    // any stored limit other than 0 then logs 08001.
    if (level < 3 || level > 10)
        return 0;
    return teikyoYM >= 201910 ? kFrom201910[level - 3] : kFrom201404[level - 3];
}

// The care-planning resources that make the office the recipient's preventive-care agency.
bool isPreventiveAgency(int sigenCD)
{
    return sigenCD == 2350 || sigenCD == 2370 || sigenCD == 3350;
}

} // namespace

bool fMakeKyufuSoukatuCsv(db::Query& query, const TRecordSink& sink, int skNengetsu, int jigyosyoCD)
{
    // The list is used twice, for the select columns and for the fields after 作成区分, so its order
    // is the field order of the 8211 line. Inserting a name shifts every count after it.
    static const char16_t* const kCounts[] = {u"他訪新規件数", u"他訪修正件数", u"他訪取消件数", u"他短新規件数", u"他短修正件数", u"他短取消件数",
                                              u"自訪新規件数", u"自訪修正件数", u"自訪取消件数", u"自短新規件数", u"自短修正件数", u"自短取消件数"};
    QString columns;
    for (const char16_t* column : kCounts)
        columns += QStringLiteral(", K.") + QString::fromUtf16(column);
    return readOrShow(QStringLiteral("給付管理票総括票"), [&] {
        query.close();
        // The join to 事業所情報 uses only the office and the claim month, so it can meet several rows
        // there. The distinct folds those that agree on the office number into one line; rows with
        // differing numbers would still give a line each.
        query.setSql(QStringLiteral("select distinct K.作成区分, K.保険者番号, J.事業所番号") + columns
                     + QStringLiteral(" from RECEIPT.給付管理票総括票 K, RECEIPT.事業所情報 J where K.提出年月 = :SkYM"
                                      " and K.居宅介護支援事業所CD = :JigyosyoCD and K.居宅介護支援事業所CD = J.事業所ＣＤ"
                                      " and K.提出年月 = J.請求年月 order by K.作成区分, K.保険者番号"));
        query.parameter(QStringLiteral("SkYM")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next()) {
            TCsvRecord line;
            line.begin();
            pCsvQuote(QStringLiteral("8211"), line);
            pCsvQuote(QString::number(skNengetsu), line);
            pCsvFieldText(query, QStringLiteral("保険者番号"), line, 8);
            pCsvFieldText(query, QStringLiteral("事業所番号"), line, 10);
            // A failed check is only logged. The line is still completed and handed to the sink.
            if (!fChkMojiType(textOf(query, QStringLiteral("事業所番号")), 3))
                sink.log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
            pCsvFieldText(query, QStringLiteral("作成区分"), line, 0);
            for (const char16_t* column : kCounts)
                pCsvFieldNumber(query, QString::fromUtf16(column), line);
            sink.finish(line, QStringLiteral("8211"));
        }
        query.close();
    });
}

namespace {

// Turns each row read on m_query into one slip line. The three queries have to be separate
// objects: m_query stays open over the whole loop while every row runs its own lookups on the
// other two. m_kind and m_expected carry the line numbering from row to row, so an instance serves
// one slip and one write().
class SlipWriter {
public:
    SlipWriter(db::Query& query, db::Query& recipientQuery, db::Query& officeQuery, const TRecordSink& sink,
               const TSlipRequest& request, TClaimFileMaster& master)
        : m_query(query), m_recipientQuery(recipientQuery), m_officeQuery(officeQuery), m_sink(sink), m_request(request),
          m_master(master), m_from200604(fChkSinTeikyo200604(request.Office.TeikyoYM))
    {
    }

    bool write()
    {
        return readOrShow(QStringLiteral("給付管理票情報"), [&] {
            const TOfficeRecordKey& office = m_request.Office;
            m_query.close();
            // The slip rows are reached through the recipient's request row A, so a slip without a
            // matching request row is not read. The ordering by 明細行番号 matters as well, because
            // record() checks the numbers against a running count.
            m_query.setSql(QStringLiteral(
                "select B.* from RECEIPT.給付管理票情報 B, RECEIPT.利用者請求情報 A where A.請求年月 = :SkYM"
                " and A.サービス提供年月 = :SvsYM and A.事業所ＣＤ = :JigyosyoCD and A.ＩＤ番号 = :RiyosyaID"
                " and A.被保険者番号 = :HHknsBng and A.市町村ＣＤ = :SichosonCD and A.様式ＣＤ = :YoskCD and B.種別区分コード = :SlipKind"
                " and B.提出年月 = A.請求年月 and B.対象年月 = A.サービス提供年月 and B.居宅介護支援事業所CD = A.事業所ＣＤ"
                " and B.ＩＤ番号 = A.ＩＤ番号 and B.被保険者番号 = A.被保険者番号 and B.市町村ＣＤ = A.市町村ＣＤ"
                " order by B.種別区分コード, B.明細行番号"));
            m_query.parameter(QStringLiteral("SkYM")).setInteger(office.SkNengetsu);
            m_query.parameter(QStringLiteral("SvsYM")).setInteger(office.TeikyoYM);
            m_query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office.JigyosyoCD);
            m_query.parameter(QStringLiteral("RiyosyaID")).setText(m_request.RiyosyaKey);
            m_query.parameter(QStringLiteral("HHknsBng")).setText(m_request.HiHokensyaNo);
            m_query.parameter(QStringLiteral("SichosonCD")).setInteger(m_request.SichosonCD);
            m_query.parameter(QStringLiteral("YoskCD")).setInteger(yosikiCD());
            m_query.parameter(QStringLiteral("SlipKind")).setInteger(m_request.SlipKind);
            m_query.open();
            // Finding no slip row is not a failed read. It is remembered here and logged as 04004
            // once the query is closed.
            bool any = false;
            for (; !m_query.eof(); m_query.next()) {
                any = true;
                record(m_query);
            }
            m_query.close();
            if (!any)
                m_sink.log(QStringLiteral("04004"));
        });
    }

private:
    // Slip kind 1 gives form code 10 and kind 2 gives 11. The select in write() and the recipient
    // lookup in record() must use the same code, or they would look at different forms.
    int yosikiCD() const { return 9 + m_request.SlipKind; }
    void log(const char* code, const QString& label = {}) const { m_sink.log(QLatin1String(code), label); }

    // Appends the fields strictly in file order. Every branch that has nothing to write still adds
    // an empty field, since a skipped one would shift all that follow. The checks only log; no
    // path leaves before the line is finished.
    void record(const db::Query& row)
    {
        const TOfficeRecordKey& office = m_request.Office;
        const qint64 slipKind = intOf(row, QStringLiteral("種別区分コード"));
        // The first row always enters here because m_kind is still empty. Restarting at -1 makes 0
        // the first number expected.
        if (!m_kind || *m_kind != slipKind)
            m_expected = -1;
        m_kind = slipKind;
        const qint64 lineNo = intOf(row, QStringLiteral("明細行番号"));
        // Numbers from 99 up mark the total row. This flag decides which of the later fields are
        // filled and which checks apply.
        const bool total = lineNo >= 99;
        const TOfficeRecipient recipient = readOfficeRecipient(m_recipientQuery, office.JigyosyoCD, office.SkNengetsu, office.TeikyoYM,
                                                     textOf(row, QStringLiteral("ＩＤ番号")), textOf(row, QStringLiteral("被保険者番号")),
                                                     static_cast<int>(intOf(row, QStringLiteral("市町村ＣＤ"))), yosikiCD());

        TCsvRecord line;
        line.begin();
        pCsvQuote(m_from200604 ? QStringLiteral("8222") : QStringLiteral("8221"), line);
        pCsvQuote(QString::number(office.TeikyoYM), line);
        if (recipient.Found)
            pCsvZeroPadText(recipient.HokensyaNo, line, 8);
        else
            fCsvAddComma(line);
        if (!fChkMojiType(recipient.HokensyaNo, 3))
            log("05001", QStringLiteral("保険者番号"));
        pCsvZeroPadText(office.JigyosyoNo, line, 10);
        if (!fChkMojiType(office.JigyosyoNo, 3))
            log("05001", QStringLiteral("事業所番号"));
        pCsvFieldText(row, QStringLiteral("作成区分コード"), line, 0);
        // A creation date stored without its day takes the day the file is made; no date
        // stays no date.
        const QString made = textOf(row, QStringLiteral("作成年月日"));
        // The stored month is kept and only the day is added, padded to two digits: 201405 with
        // Today 7 becomes 20140507.
        if (made.isEmpty())
            fCsvAddComma(line);
        else
            pCsvQuote(made.size() == 8 ? made : made + QStringLiteral("%1").arg(m_request.Today, 2, 10, QChar(u'0')), line);
        pCsvFieldText(row, QStringLiteral("種別区分コード"), line, 0);
        if (total) {
            pCsvIntZeroPad(99, line, 2);
            m_expected = -1;
        } else {
            // Stored detail numbers count from 0 and are written from 1. Rows 0, 1, 3 are written
            // as 01, 02, 04, and the third logs 06001 because 2 was expected. The count is not
            // moved to the stored number, so after a gap the following rows log too.
            ++m_expected;
            pCsvIntZeroPad(lineNo + 1, line, 2);
            if (lineNo != m_expected)
                log("06001", QStringLiteral("明細行番号"));
        }
        recipientFields(line, recipient);
        for (const char16_t* column : {u"限度額適用期間開始", u"限度額適用期間終了"}) {
            const QString name = QString::fromUtf16(column);
            pCsvFieldDateFmt(row, name, QStringLiteral("yyyymm"), line);
            // The zero date is no period either.
            if (isNull(row, name) || textOf(row, name).isEmpty() || row.field(name).asDateTime() == 0)
                log("05001", name);
        }
        const qint64 limit = intOf(row, QStringLiteral("支給限度額"));
        if (total) {
            // Only the total row carries the stored limit; a detail line gets 0 whatever its row
            // holds.
            pCsvFieldNumber(row, QStringLiteral("支給限度額"), line);
            if (limit == 0)
                log("05001", QStringLiteral("支給限度額"));
            // For level 5 in 201910 a stored limit of 26931 logs 08001, as 27048 is expected. A
            // stored 0 logs this in addition to the 05001 above, since the table has no zero
            // entry.
            const std::optional<qint64> national = nationalLimit(recipient.Level, office.TeikyoYM);
            if (national && *national != limit)
                log("08001", QStringLiteral("支給限度額"));
        } else {
            pCsvIntField(0, line);
        }
        const QString planKind = textOf(row, QStringLiteral("計画作成区分コード"));
        pCsvFieldText(row, QStringLiteral("計画作成区分コード"), line, 0);
        if (planKind.isEmpty())
            log("05001", QStringLiteral("計画作成区分コード"));
        serviceOffice(row, line, total);
        pCsvFieldNumber(row, QStringLiteral("給付計画点数日数"), line);
        // Only a negative value is rejected, so a detail line planned with 0 passes.
        if (!total && intOf(row, QStringLiteral("給付計画点数日数")) < 0)
            log("05001", QStringLiteral("給付計画点数日数"));
        pCsvFieldNumber(row, QStringLiteral("前月給付計画日数"), line);
        // The test is for NULL and not for zero: a previous month with nothing planned is valid
        // when it is stored as 0.
        if (total && m_request.SlipKind == 2 && isNull(row, QStringLiteral("前月給付計画日数")))
            log("05001", QStringLiteral("前月給付計画日数"));
        // The two subtotals belong to the total row of the 8221 line. In the 8222 line, and on
        // detail rows, their places stay empty.
        for (const char16_t* column : {u"指定サービス分小計", u"基準該当サービス小計"}) {
            if (total && !m_from200604)
                pCsvFieldNumber(row, QString::fromUtf16(column), line);
            else
                fCsvAddComma(line);
        }
        const qint64 planned = intOf(row, QStringLiteral("合計点数日数"));
        pCsvFieldNumber(row, QStringLiteral("合計点数日数"), line);
        if (total && planned == 0)
            log("05001", QStringLiteral("合計点数日数"));
        if (total) {
            // Kind 2 counts the previous month's plan against the same limit. With 20000 planned,
            // 10000 from last month and a limit of 27048, kind 2 compares 30000 and logs 08082,
            // while kind 1 compares 20000 and passes. Reaching the limit exactly is allowed.
            const qint64 withLastMonth = m_request.SlipKind == 2 ? planned + intOf(row, QStringLiteral("前月給付計画日数")) : planned;
            if (withLastMonth > limit)
                log("08082");
        }
        // The 8221 line ends with 合計点数日数 as its field 24; only the 8222 line goes on to fields 25
        // to 27.
        if (m_from200604)
            careManagers(row, line, total, planKind);
        m_sink.finish(line, m_from200604 ? QStringLiteral("8222") : QStringLiteral("8221"));
    }

    // Appends four fields, found recipient or not: insured number, birth date, sex and care level.
    // The only early return comes after the fourth, so the field count holds on every path.
    void recipientFields(TCsvRecord& line, const TOfficeRecipient& recipient) const
    {
        if (recipient.Found) {
            pCsvQuote(recipient.HiHokensyaNo, line);
        } else {
            fCsvAddComma(line);
        }
        if (!recipient.Found || !fChkMojiType(recipient.HiHokensyaNo, 3))
            log("05001", QStringLiteral("被保険者番号"));
        // This is checked apart from the character type above, so one number can log both 05001
        // and 08001. Only a lower-case h at the start is refused.
        if (recipient.Found && (recipient.HiHokensyaNo.size() != 10 || recipient.HiHokensyaNo.startsWith(u'h')))
            log("08001", QStringLiteral("被保険者番号"));
        if (recipient.BirthDay)
            pCsvDateTime(QStringLiteral("yyyymmdd"), line, *recipient.BirthDay);
        else
            fCsvAddComma(line);
        // A zero birth date is written to the line and logged as well; a missing one leaves the
        // field empty.
        if (!recipient.BirthDay || *recipient.BirthDay == 0)
            log("05001", QStringLiteral("生年月日"));
        pCsvQuote(recipient.Seibetu.value_or(QString()), line);
        if (!recipient.Seibetu)
            log("05001", QStringLiteral("性別"));
        QString level;
        pGetYokaigoKbnCd(static_cast<int>(recipient.Level), level);
        pCsvQuote(recipient.Found ? level : QString(), line);
        // Without a recipient row there is no level to judge, so the checks below are skipped and
        // only the missing value is logged.
        if (!recipient.Found) {
            log("05001", QStringLiteral("要介護認定区分コード"));
            return;
        }
        // This range is wider than the limit tables. Levels 1 and 2 pass here but have no national
        // limit, so nationalLimit() gives 0 for them.
        if (recipient.Level < 1 || recipient.Level > 10)
            log("08001", QStringLiteral("要介護認定区分コード"));
        if (fChkSinTeikyo200904(m_request.Office.TeikyoYM) && recipient.Level == 2)
            log("08017");
    }

    // Appends three fields on every path: office number, office kind and service kind. On the
    // total row the last two are empty, and a missing office is not logged.
    void serviceOffice(const db::Query& row, TCsvRecord& line, bool total)
    {
        const TOfficeRecordKey& office = m_request.Office;
        bool found = false;
        QString number;
        if (!isNull(row, QStringLiteral("サービス事業所ＣＤ"))) {
            found = openJigyosyoInfoRow(m_officeQuery, office.SkNengetsu, office.TeikyoYM,
                                        static_cast<int>(intOf(row, QStringLiteral("サービス事業所ＣＤ"))), false);
            // The number has to be copied out before the query is closed, which happens whether or
            // not a row was found, so that the next slip row can reuse it.
            if (found)
                number = textOf(m_officeQuery, QStringLiteral("事業所番号"));
            m_officeQuery.close();
        }
        if (found)
            pCsvZeroPadText(number, line, 10);
        else
            fCsvAddComma(line);
        if (!total && (!found || !fChkMojiType(textOf(row, QStringLiteral("サービス事業所ＣＤ")), 3)))
            log("05001", QStringLiteral("事業所番号"));
        const QString kind = textOf(row, QStringLiteral("事業所区分コード"));
        const QString serviceKind = textOf(row, QStringLiteral("サービス種類コード"));
        if (total) {
            fCsvAddComma(line);
            fCsvAddComma(line);
            return;
        }
        // Office kind 9 is written as 6; all other kinds go out as stored.
        pCsvZeroPadText(kind == QLatin1String("9") ? QStringLiteral("6") : kind, line, 1);
        if (kind.isEmpty())
            log("05001", QStringLiteral("事業所区分コード"));
        if (serviceKind.isEmpty())
            fCsvAddComma(line);
        else
            pCsvZeroPadText(serviceKind, line, 2);
        if (serviceKind.isEmpty())
            log("05001", QStringLiteral("サービス種類コード"));
    }

    // Fields 25 to 27 of the 8222 line: the care managers of the plan on the total row.
    void careManagers(const db::Query& row, TCsvRecord& line, bool total, const QString& planKind)
    {
        const qint64 staff = intOf(row, QStringLiteral("担当職員ＣＤ"));
        // A stored -1 means no staff member, just as NULL does.
        const bool staffSet = !isNull(row, QStringLiteral("担当職員ＣＤ")) && staff != -1;
        bool own = total && (planKind == QLatin1String("1") || (planKind == QLatin1String("3") && staffSet));
        // The care-planning resource is looked up only when the plan kind has not settled the
        // question. With plan kind 3, staff -1 and resource 2350 the office's own care manager
        // number is still written. m_recipientQuery is free again here, as the recipient was
        // returned by value.
        if (total && !own)
            own = isPreventiveAgency(m_master.loadSienSigenCD(m_recipientQuery, m_request.Office.TeikyoYM, m_request.RiyosyaKey,
                                                              m_request.Office.JigyosyoCD));
        number(row, line, own, QStringLiteral("担当支援専門員番号"), 8, true);
        // Entrustment is decided apart from the office's own care manager: plan kind 3 with a
        // staff member set and 委託有無 2 fills all three fields.
        const bool entrusted = total && planKind == QLatin1String("3") && textOf(row, QStringLiteral("委託有無")) == QLatin1String("2");
        number(row, line, entrusted, QStringLiteral("委託先事業所番号"), 10, false);
        number(row, line, entrusted, QStringLiteral("委託先支援専門員番号"), 8, true);
    }

    // A number written when it applies: not set logs 05001; a length other than the width
    // (exact), or above it, logs 08001.
    void number(const db::Query& row, TCsvRecord& line, bool applies, const QString& column, int width, bool exact) const
    {
        if (!applies) {
            fCsvAddComma(line);
            return;
        }
        const QString text = textOf(row, column);
        pCsvZeroPadText(text, line, width);
        if (!fChkMojiType(text, 3))
            log("05001", column);
        // The length is judged on the stored text, not on the padded one. Seven characters against
        // the exact width 8 log 08001, while nine against the loose width 10 pass.
        if (exact ? text.size() != width : text.size() > width)
            log("08001", column);
    }

    db::Query& m_query;
    db::Query& m_recipientQuery;
    db::Query& m_officeQuery;
    const TRecordSink& m_sink;
    const TSlipRequest& m_request;
    TClaimFileMaster& m_master;
    const bool m_from200604;
    std::optional<qint64> m_kind;
    // The last detail number counted; record() raises it before comparing, so the first detail row
    // must be 0.
    qint64 m_expected = -1;
};

} // namespace

bool fMakeKyufuKanriCsv(db::Query& query, db::Query& recipientQuery, db::Query& officeQuery, const TRecordSink& sink,
                        const TSlipRequest& request, TClaimFileMaster& master)
{
    // The writer lives only for this call, so each slip starts with a fresh line count.
    return SlipWriter(query, recipientQuery, officeQuery, sink, request, master).write();
}

} // namespace claimfile
