// The invoice (7111, 7113) and invoice annex (7121) lines of an office's claim file.

#include "modules/claims/claimfile/OfficeRecords.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <functional>

namespace claimfile {

namespace {

// Opens the office's rows of the table of the months and hands each to the body; a failed
// read shows M3006 with the table and gives false.
bool forOfficeRows(db::Query& query, const QString& sql, const TOfficeRecordKey& key, const QString& table,
                   const std::function<void(db::Query&)>& bindMore, const std::function<void(const db::Query&)>& body)
{
    // Rows are handed on while they are read, so after a failure midway the lines of the earlier
    // rows have already reached the sink although the result is false.
    return readOrShow(table, [&] {
        // The caller's query is reused from call to call, so it is closed before it gets new SQL
        // and parameters.
        query.close();
        query.setSql(sql);
        query.parameter(QStringLiteral("SkYM")).setInteger(key.SkNengetsu);
        query.parameter(QStringLiteral("SvsYM")).setInteger(key.TeikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(key.JigyosyoCD);
        // An empty function tests as false, which lets the annex pass {} for it. Further
        // parameters have to be set after setSql and before open.
        if (bindMore)
            bindMore(query);
        query.open();
        for (; !query.eof(); query.next())
            body(query);
        query.close();
    });
}

QString yearMonthText(int yyyymm)
{
    // 202405 becomes 2024年05月: the division gives the year and the remainder the month, padded to
    // two digits.
    return QStringLiteral("%1年%2月").arg(yyyymm / 100, 4, 10, QChar(u'0')).arg(yyyymm % 100, 2, 10, QChar(u'0'));
}

QString missingInvoiceText(const TOfficeRecordKey& key, bool programme, const QString& officeName)
{
    return QStringLiteral("大変申し訳ございません。\r\n原因不明の理由で以下の")
           + (programme ? QStringLiteral("介護予防・日常生活支援総合事業費請求書情報") : QStringLiteral("介護給付費請求書"))
           + QStringLiteral("が作成されておりません。\r\n\r\n請求年月：") + yearMonthText(key.SkNengetsu)
           + QStringLiteral("\r\n提供年月：") + yearMonthText(key.TeikyoYM) + QStringLiteral("\r\n事業所名： ") + officeName
           + QStringLiteral("\r\n\r\n【対処方法】\r\n") + yearMonthText(key.TeikyoYM)
           + QStringLiteral("提供分の任意の利用者１名の請求明細書について確定解除→再確定を行ってください。\r\n当月分の介護給付費請求書が作成されます。");
}

// The payer's label: the plain label for the insurance, "<法別番号>公費の<label>" for a payer.
QString payerLabel(qint64 hobetu, const QString& label)
{
    return hobetu > 0 ? QString::number(hobetu) + QStringLiteral("公費の") + label : label;
}

// Writes one 7111 or 7113 line from a row. A failed check only adds a log entry; the remaining
// fields and the line itself are still written. The order of the calls is the order of the fields.
void invoiceLine(const db::Query& row, const TRecordSink& sink, const TOfficeRecordKey& key, bool programme)
{
    TCsvRecord line;
    line.begin();
    pCsvQuote(programme ? QStringLiteral("7113") : QStringLiteral("7111"), line);
    pCsvQuote(QString::number(key.TeikyoYM), line);
    pCsvZeroPadText(key.JigyosyoNo, line, 10);
    // The check looks at the number as given, not at the padded text in the line.
    if (!fChkMojiType(key.JigyosyoNo, 3))
        sink.log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
    pCsvFieldText(row, QStringLiteral("保険・公費等区分"), line, 0);
    pCsvFieldText(row, QStringLiteral("法別番号"), line, 2);
    // For the programme, 1 and 2 are renumbered to 05 and 06; any other value, and every value on
    // a 7111 line, is only padded, so there 1 becomes 01.
    const QString infoKind = textOf(row, QStringLiteral("請求情報区分"));
    if (programme && infoKind == QLatin1String("1"))
        pCsvQuote(QStringLiteral("05"), line);
    else if (programme && infoKind == QLatin1String("2"))
        pCsvQuote(QStringLiteral("06"), line);
    else
        pCsvZeroPadText(infoKind, line, 2);
    // 0 marks the insurance's own row and a positive number a payer's row; the checks and log
    // labels below depend on it.
    const qint64 hobetu = intOf(row, QStringLiteral("法別番号"));
    pCsvFieldNumber(row, QStringLiteral("サービス件数"), line);
    pCsvFieldNumber(row, QStringLiteral("サービス点数"), line);
    if (intOf(row, QStringLiteral("サービス点数")) == 0)
        sink.log(QStringLiteral("05001"), payerLabel(hobetu, QStringLiteral("サービス点数")));
    pCsvFieldNumber(row, QStringLiteral("サービス合計"), line);
    if (intOf(row, QStringLiteral("サービス合計")) == 0)
        sink.log(QStringLiteral("05001"), payerLabel(hobetu, QStringLiteral("サービス合計")));
    pCsvFieldNumber(row, QStringLiteral("サービス保険請求額"), line);
    // A zero insurance claim is an error only on the insurance row, since a payer's row may
    // rightly have none. The payer claim below is the reverse case.
    if (intOf(row, QStringLiteral("サービス保険請求額")) == 0 && hobetu == 0)
        sink.log(QStringLiteral("05001"), QStringLiteral("サービス保険請求額"));
    pCsvFieldNumber(row, QStringLiteral("サービス公費請求額"), line);
    if (hobetu > 0 && intOf(row, QStringLiteral("サービス公費請求額")) == 0)
        sink.log(QStringLiteral("05001"), payerLabel(hobetu, QStringLiteral("サービス公費請求額")));
    pCsvFieldNumber(row, QStringLiteral("サービス利用者負担"), line);
    // The meal fields exist only on the 7111 line; a 7113 line ends with the user's burden.
    if (!programme) {
        pCsvFieldNumber(row, QStringLiteral("食費件数"), line);
        // When the date check holds for the service month, the day count is left blank. The bare
        // comma keeps the field, so the amounts after it do not move.
        if (fChkSinTeikyo200510(key.TeikyoYM))
            fCsvAddComma(line);
        else
            pCsvFieldNumber(row, QStringLiteral("食費延べ日数"), line);
        for (const char16_t* column : {u"食費金額", u"食費標準負担額", u"食費公費請求額", u"食費保険請求額"})
            pCsvFieldNumber(row, QString::fromUtf16(column), line);
    }
    sink.finish(line, programme ? QStringLiteral("7113") : QStringLiteral("7111"));
}

// One annex line; gives the row's 事業所区分コード (0 when NULL).
int annexLine(const db::Query& row, const TRecordSink& sink, const TOfficeRecordKey& key)
{
    TCsvRecord line;
    line.begin();
    pCsvQuote(QStringLiteral("7121"), line);
    pCsvQuote(QString::number(key.TeikyoYM), line);
    pCsvZeroPadText(key.JigyosyoNo, line, 10);
    if (!fChkMojiType(key.JigyosyoNo, 3))
        sink.log(QStringLiteral("05001"), QStringLiteral("事業所番号"));
    pCsvFieldNumber(row, QStringLiteral("事業所区分コード"), line);
    const qint64 officeKind = intOf(row, QStringLiteral("事業所区分コード"));
    // The accepted codes are 1 to 4. One outside the range is logged but is still written and
    // returned to the caller.
    if (officeKind < 1 || officeKind > 4)
        sink.log(QStringLiteral("05001"), QStringLiteral("事業所区分コード"));
    pCsvFieldText(row, QStringLiteral("地域区分"), line, 1);
    const qint64 area = intOf(row, QStringLiteral("地域区分"));
    if (area < 1 || area > 5)
        sink.log(QStringLiteral("05001"), QStringLiteral("地域区分"));
    pCsvFieldText(row, QStringLiteral("サービス種類コード"), line, 2);
    if (isNull(row, QStringLiteral("サービス種類コード")))
        sink.log(QStringLiteral("05001"), QStringLiteral("サービス種類コード"));
    // These flags are copied without a check, and the order of the list is their order in the
    // line.
    for (const char16_t* column : {u"施設等区分", u"人員配置区分", u"特別地域加算有無", u"緊急訪問看護加算有無", u"特別管理体制",
                                   u"機能訓練体制有無", u"食事提供体制有無", u"入浴介助加算有無", u"特別入浴介助加算有無", u"リハビリ体制有無",
                                   u"基準省令附則", u"常勤専従医師配置有無", u"看護職員勤務条件基準", u"平成１０年省令", u"医師配置",
                                   u"精神科医師定診有無"})
        pCsvFieldText(row, QString::fromUtf16(column), line, 1);
    const QString kind = textOf(row, QStringLiteral("サービス種類コード"));
    // Kind 52, and kind 22 with 施設等区分 1, leave the night-duty condition blank. The comma holds its
    // place for the fields that follow.
    if (kind == QLatin1String("52") || (kind == QLatin1String("22") && intOf(row, QStringLiteral("施設等区分")) == 1))
        fCsvAddComma(line);
    else
        pCsvFieldText(row, QStringLiteral("夜間勤務条件"), line, 1);
    for (const char16_t* column : {u"痴呆専門棟有無", u"食事管理状況", u"特別食提供有無", u"送迎体制", u"職員欠員状況"})
        pCsvFieldText(row, QString::fromUtf16(column), line, 1);
    // The stored flag is translated: 1 is written as 2, and everything else as 1.
    pCsvQuote(intOf(row, QStringLiteral("生活保護法指定有無")) == 1 ? QStringLiteral("2") : QStringLiteral("1"), line);
    sink.finish(line, QStringLiteral("7121"));
    return static_cast<int>(officeKind);
}

} // namespace

bool fMakeSeikyusyoCsv(db::Query& query, const TRecordSink& sink, const TOfficeRecordKey& key, const QString& seidoKbn,
                       const QString& officeName)
{
    // The same table serves both schemes; this one switch sets the record id, the kind codes, the
    // meal fields and the form named in the message.
    const bool programme = seidoKbn == QLatin1String("2");
    bool any = false;
    const bool read = forOfficeRows(
        query,
        QStringLiteral("select * from RECEIPT.介護給付費請求書情報 where 請求年月 = :SkYM and サービス提供年月 = :SvsYM"
                       " and 事業所ＣＤ = :JigyosyoCD and 制度区分 = :SeidoKbn order by \"保険・公費等区分\", 法別番号, 請求情報区分"),
        key, QStringLiteral("介護給付費請求書情報"), [&](db::Query& q) { q.parameter(QStringLiteral("SeidoKbn")).setText(seidoKbn); },
        [&](const db::Query& row) {
            // Set before the count is looked at: a row with a サービス件数 of 0 gives no line, but it
            // proves that the invoice was made and so prevents the message below.
            any = true;
            if (intOf(row, QStringLiteral("サービス件数")) != 0)
                invoiceLine(row, sink, key, programme);
        });
    // readOrShow has already shown the failed read. Going on would also claim that the invoice is
    // missing, which is not known after a failure.
    if (!read)
        return false;
    // No row at all for the office and month counts as a failure, and the message tells the user
    // how to have the invoice made.
    if (!any) {
        ZXR().MError(missingInvoiceText(key, programme, officeName));
        return false;
    }
    return true;
}

// Writes one 7121 line per row. Unlike for the invoice, finding no rows is no error: the result is
// true and lastJigyosyoKbn is 0.
bool fMakeSeikyusyoBessiCsv(db::Query& query, const TRecordSink& sink, const TOfficeRecordKey& key, int& lastJigyosyoKbn)
{
    // Cleared before the read, so a value from an earlier office cannot remain when there are no
    // rows or the read fails.
    lastJigyosyoKbn = 0;
    // Each row overwrites the office kind, so the caller gets the one of the highest サービス種類コード.
    return forOfficeRows(
        query,
        QStringLiteral("select * from RECEIPT.介護給付費請求書別紙 where 請求年月 = :SkYM and サービス提供年月 = :SvsYM"
                       " and 事業所ＣＤ = :JigyosyoCD order by サービス種類コード"),
        key, QStringLiteral("介護給付費請求書別紙"), {}, [&](const db::Query& row) { lastJigyosyoKbn = annexLine(row, sink, key); });
}

} // namespace claimfile
