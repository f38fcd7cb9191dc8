/*
 * Works out what the dialogs that add statements to a claim month offer, and reads the recipients
 * and earlier statements they list. Months travel as yyyymm integers and are turned into dates
 * only for era texts and date comparisons. Both readers follow the same path: build the SQL with
 * its optional conditions, close the query, set the text, bind, open, copy the rows and close
 * again. The query belongs to the caller, and whatever it held before is discarded.
 */
#include "modules/claims/targets/ClaimAdditions.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claimtargets {

// Runs from the form's first month to the month before the claim month, both included. Form 12
// claimed in 200203 gives 200201 and 200202; claimed in 200201 it gives an empty list, because the
// last month, 200112, lies before the first.
std::vector<int> newStatementMonths(int claimMonth, int yosikiCD)
{
    const int before = rtl::addMonthsToKey(claimMonth, -1);
    int first = 200004;
    int last = before;
    if (yosikiCD > 12) {
        first = 200604;
    } else if (yosikiCD == 12) {
        first = 200201;
    } else if (yosikiCD == 10 || yosikiCD == 11) {
        // The slips of these forms ended with 2001.
        if (before >= 200201)
            last = 200112;
    }
    std::vector<int> months;
    // Stepping goes through the month helper because adding 1 to the number would run from 200012
    // to 200013 instead of 200101.
    for (int month = first; month <= last; month = rtl::addMonthsToKey(month, 1))
        months.push_back(month);
    return months;
}

// Uses the first day of the month, so a month in which the era changes later on carries the old
// era. A key that is no month, or a date without an era text, gives an empty string.
QString eraMonthText(int yyyymm)
{
    const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(yyyymm);
    QString era, year, month, day;
    if (!first || !zxcommon::fDateTimeToWareki(*first, era, year, month, day))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月");
}

TClaimKbnChoice claimKbnChoice(int claimMonth, int serviceMonth)
{
    // As yyyymm numbers: 1 for the month before, 89 for a December claimed in January.
    const int difference = claimMonth - serviceMonth;
    // 202405 less 202404 is 1 and 202401 less 202312 is 89. No other pair of valid months gives
    // 89: a year apart adds 100 and the month parts differ by at most 11. The list still holds all
    // three categories here, "新規" first, although it is not offered.
    if (difference == 1 || difference == 89)
        return {{QStringLiteral("新規"), QStringLiteral("月遅れ"), QStringLiteral("再請求")}, false};
    return {{QStringLiteral("月遅れ"), QStringLiteral("再請求")}, true};
}

// The texts must match those of claimKbnChoice exactly; anything else, an empty text included,
// counts as 1.
int claimKbnOfItem(const QString& item)
{
    if (item == QStringLiteral("月遅れ"))
        return 2;
    if (item == QStringLiteral("再請求"))
        return 3;
    return 1;
}

// A certification counts when its period overlaps the month: it starts by the last day and ends on
// or after the first, or has no end. For 202404, one ending on 1 April and one starting on 30
// April both qualify. "distinct" keeps a recipient with two such periods from appearing twice. The
// month has to be a valid key, as its conversion is dereferenced directly.
std::vector<TCertifiedRecipient> readCertifiedRecipients(db::Query& query, int serviceMonth, const QString& kana)
{
    const rtl::TDateTime first = *rtl::fromMonthKey(serviceMonth);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    QString sql = QStringLiteral(
        "select distinct A.ＩＤ番号, A.氏名姓, A.氏名名, A.氏名姓カナ, A.氏名名カナ"
        " from BASIC.要介護者マスタ A, BASIC.要介護認定情報履歴 B"
        " where A.ＩＤ番号 = B.ＩＤ番号 and B.有効期間開始 <= :Owari"
        " and (B.有効期間終了 >= :Hajime or B.有効期間終了 is null)");
    if (!kana.isEmpty())
        sql += QStringLiteral(" and trim(A.氏名姓カナ) || trim(A.氏名名カナ) like :Kana");
    sql += QStringLiteral(" order by A.氏名姓カナ, A.氏名名カナ");
    query.close();
    query.setSql(sql);
    query.parameter(QStringLiteral("Hajime")).setDateTime(first);
    query.parameter(QStringLiteral("Owari")).setDateTime(last);
    // Bound under the same condition that added :Kana to the SQL; the two tests have to stay
    // alike, or text and parameters no longer match.
    if (!kana.isEmpty())
        query.parameter(QStringLiteral("Kana")).setText(kana + QLatin1Char('%'));
    query.open();
    std::vector<TCertifiedRecipient> recipients;
    for (; !query.eof(); query.next()) {
        TCertifiedRecipient recipient;
        recipient.RiyosyaID = query.field(0).asText();
        recipient.Sei = query.field(1).asText();
        recipient.Mei = query.field(2).asText();
        recipient.SeiKana = query.field(3).asText();
        recipient.MeiKana = query.field(4).asText();
        recipients.push_back(recipient);
    }
    query.close();
    return recipients;
}

// "2" gives 2, "8" gives 4, and the rest, such as "3" or "7", gives 3. A withdrawn statement is
// judged by its result code too, since the withdrawal filter does not restrict that code.
int TReturnedStatement::ReclaimKbn() const
{
    const QString status = SeikyuJyokyo.trimmed();
    if (status == QLatin1String("8"))
        return 4;
    if (status == QLatin1String("2"))
        return 2;
    return 3;
}

// The join to the latest-claim view keeps a statement only when its claim month is the last one
// for the same office, form, recipient, municipality, insured number and service month. One
// claimed again later is therefore represented by the later claim, and drops out when that claim
// was accepted or is still unconfirmed.
std::vector<TReturnedStatement> readReturnedStatements(db::Query& query, int claimMonth, int office, int yosikiCD,
                                                       const TReturnedFilter& filter)
{
    QString sql = QStringLiteral(
        "select S.最終請求年月 as 請求年月, A.サービス提供年月, A.ＩＤ番号, A.氏名, A.被保険者番号, A.フリガナ,"
        " A.要介護状態区分コード, B.事業所ＣＤ, A.保険者番号, A.市町村ＣＤ, B.請求状況"
        " from RECEIPT.利用者情報 A, RECEIPT.利用者請求情報 B, RECEIPT.最終請求情報VIEW S"
        " where B.事業所ＣＤ = :Office and A.様式ＣＤ = :Form and A.請求年月 <= :Before"
        " and A.請求年月 = B.請求年月 and A.サービス提供年月 = B.サービス提供年月 and A.事業所ＣＤ = B.事業所ＣＤ"
        " and A.市町村ＣＤ = B.市町村ＣＤ and A.ＩＤ番号 = B.ＩＤ番号 and A.被保険者番号 = B.被保険者番号"
        " and A.様式ＣＤ = B.様式ＣＤ"
        " and S.事業所ＣＤ = B.事業所ＣＤ and S.様式ＣＤ = A.様式ＣＤ and S.ＩＤ番号 = A.ＩＤ番号"
        " and S.市町村ＣＤ = A.市町村ＣＤ and S.被保険者番号 = A.被保険者番号 and S.サービス提供年月 = A.サービス提供年月"
        " and S.最終請求年月 = A.請求年月 and S.請求状況 not in ('未確定', '正常')");
    if (!filter.Furigana.isEmpty())
        sql += QStringLiteral(" and replace(A.フリガナ, ' ', '') like :Furigana");
    if (filter.CareLevel > 0)
        sql += QStringLiteral(" and A.要介護状態区分コード = :Level");
    // Returned covers the codes 3 (返戻), 7 (保留→返戻) and 8 (修正). Withdrawn tests a column of its own,
    // so such a statement may carry any result code the view condition lets through.
    switch (filter.Kind) {
    case TReturnKind::Returned: sql += QStringLiteral(" and B.請求状況 in ('3', '7', '8')"); break;
    case TReturnKind::Deferred: sql += QStringLiteral(" and B.請求状況 = '2'"); break;
    case TReturnKind::Withdrawn: sql += QStringLiteral(" and B.取下有無 = '2'"); break;
    }
    sql += QStringLiteral(" order by A.サービス提供年月, A.フリガナ, A.保険者番号, A.被保険者番号");
    query.close();
    query.setSql(sql);
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.parameter(QStringLiteral("Form")).setInteger(yosikiCD);
    query.parameter(QStringLiteral("Before")).setInteger(rtl::addMonthsToKey(claimMonth, -1));
    // Blanks are removed here as in the SQL's replace, so a blank between family and given name
    // does not matter on either side.
    if (!filter.Furigana.isEmpty())
        query.parameter(QStringLiteral("Furigana")).setText(QString(filter.Furigana).remove(QLatin1Char(' ')) + QLatin1Char('%'));
    if (filter.CareLevel > 0)
        query.parameter(QStringLiteral("Level")).setInteger(filter.CareLevel);
    query.open();
    std::vector<TReturnedStatement> rows;
    for (; !query.eof(); query.next()) {
        TReturnedStatement row;
        // Fields are read by position, so a change to the select list has to be carried through
        // these indexes.
        row.SeikyuYM = static_cast<int>(query.field(0).asInteger());
        row.ServiceYM = static_cast<int>(query.field(1).asInteger());
        row.RiyosyaID = query.field(2).asText();
        row.Name = query.field(3).asText().trimmed();
        row.HihokenNo = query.field(4).asText();
        row.Furigana = query.field(5).asText().trimmed();
        row.CareLevel = static_cast<int>(query.field(6).asInteger());
        row.JigyosyoCD = static_cast<int>(query.field(7).asInteger());
        row.HokensyaNo = query.field(8).asText();
        row.SichosonCD = static_cast<int>(query.field(9).asInteger());
        row.SeikyuJyokyo = query.field(10).asText();
        rows.push_back(row);
    }
    query.close();
    return rows;
}

// Orders count from 1 and the array from 0: order 3 reads texts[2], "要介１".
QString returnedCareLevelText(int order)
{
    static const char16_t* const texts[] = {u"非該当", u"経要介", u"要介１", u"要介２", u"要介３",
                                            u"要介４", u"要介５", u"要支１", u"要支２"};
    if (order < 1 || order > 9)
        return {};
    return QString::fromUtf16(texts[order - 1]);
}

// The position is bound as the care-level code by readReturnedStatements, so items cannot be
// reordered or inserted freely: "要介護１" at position 3 selects code 3, and position 0 adds no
// condition.
QStringList returnedCareLevelItems()
{
    return {QStringLiteral("（すべて）"), QStringLiteral("非該当"), QStringLiteral("経過要介（～平21.3.31）"),
            QStringLiteral("要介護１"), QStringLiteral("要介護２"), QStringLiteral("要介護３"), QStringLiteral("要介護４"),
            QStringLiteral("要介護５"), QStringLiteral("要支援１"), QStringLiteral("要支援２"), QStringLiteral("事業対象者")};
}

// Ends in "の" and a line break, so the caller's text continues the sentence on the next line.
QString certificateText(const QString& hokensyaNo, const QString& hihokenNo)
{
    return QStringLiteral("保険者番号 ") + hokensyaNo + QStringLiteral("、") + QStringLiteral("被保険者番号 ") + hihokenNo
           + QStringLiteral("の") + QStringLiteral("\r\n");
}

} // namespace claimtargets
