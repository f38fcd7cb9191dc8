/*
 * Turns stored claim values into the texts that statement lists show, and reads the few names
 * those texts need. The number, code and date routines depend only on their arguments, while the
 * lookups that run SQL work on a query the caller lends: they close it, set new SQL, read and
 * close it again, so a result set open on it is lost. pMakeSeikyuJyoken builds a piece of SQL from
 * flags and runs nothing itself. Months travel as integers such as 202405 and reach the formatter
 * as the first day of that month.
 */
#include "modules/claims/documents/StatementListRoutines.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"

#include <QLocale>
#include <QStringList>

namespace claimdocuments {

namespace {

// The zero date 1899/12/30: a confirmation date must lie after it.
constexpr double kZeroDate = 0;

// 202405 splits into 2024 and 5. Day 1 stands for the whole month, so a change of era inside a
// month does not show in the month texts.
rtl::TDateTime firstOfMonth(int yyyymm) { return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1); }

} // namespace

QString pNumText(qint64 number)
{
    return number == 0 ? QString() : pNumTextZero(number);
}

QString pNumTextZero(qint64 number)
{
    const QString digits = QString::number(number < 0 ? -number : number);
    QString text;
    // A comma goes in where the number of digits still to come is a multiple of three: for 1234567
    // that is before index 1 (six left) and index 4 (three left). The sign is added afterwards so
    // that it does not count as a digit.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u',';
        text += digits[i];
    }
    return number < 0 ? u'-' + text : text;
}

int fStrPos(const QString& text, const QString& part)
{
    // indexOf finds an empty part at index 0, which would come out as position 1; here it counts
    // as not found.
    if (part.isEmpty())
        return 0;
    return static_cast<int>(text.indexOf(part)) + 1;
}

QString pStrReplaceAll(const QString& text, const QString& oldText, const QString& newText)
{
    if (oldText.isEmpty())
        return text;
    QString result = text;
    return result.replace(oldText, newText);
}

QString unitPriceText(qint64 price)
{
    const QString digits = QString::number(price);
    return digits.left(2) + u'.' + digits.mid(2, 2);
}

void pGetJigyosyoInfo(db::Query& query, int seikyuYM, int jigyosyoCD, JigyosyoInfo& info)
{
    // Cleared first, so a caller reusing info does not keep the previous office's data when no row
    // is found. The outer join keeps an office whose provider is missing, and only the first row
    // is read, which the descending order makes the newest service month.
    info = JigyosyoInfo{};
    query.close();
    query.setSql(QStringLiteral(
        "select BS.事業者名, J.事業所番号, J.事業所名称, J.点数単価"
        " from RECEIPT.事業所情報 J, BASIC.事業所マスタ BJ, BASIC.事業者マスタ BS"
        " where J.請求年月 = :SeikyuYM and J.事業所ＣＤ = :JigyosyoCD"
        " and J.事業所ＣＤ = BJ.事業所ＣＤ and BJ.事業者ＣＤ = BS.事業者ＣＤ(+)"
        " order by J.サービス提供年月 desc"));
    query.parameter(QStringLiteral("SeikyuYM")).setInteger(seikyuYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    if (!query.eof()) {
        info.jigyosyaName = query.field(QStringLiteral("事業者名")).asText().trimmed();
        info.jigyosyoNum = query.field(QStringLiteral("事業所番号")).asText();
        info.jigyosyoName = query.field(QStringLiteral("事業所名称")).asText().trimmed();
        const db::Field price = query.field(QStringLiteral("点数単価"));
        if (!price.isNull())
            info.tanka = unitPriceText(price.asInteger());
    }
    query.close();
}

QString pGetSeikyuKbnName(const QString& kbn)
{
    bool ok = false;
    const int code = kbn.trimmed().toInt(&ok);
    if (ok && code == 2)
        return QStringLiteral("月遅れ");
    if (ok && code == 3)
        return QStringLiteral("再請求");
    return QStringLiteral("　　　");
}

QString pGetSeikyuJokyoName(const QString& jokyo, const QString& torisage, bool confirmed)
{
    if (!confirmed)
        return QStringLiteral("未確定");
    if (torisage.trimmed() == u"2")
        return QStringLiteral("取下");
    // Indexed by the result code, so the order of the texts and the upper bound 8 below belong
    // together. Only a confirmed statement that is not withdrawn gets here, since those two checks
    // outrank the result.
    static const char16_t* const texts[] = {u"　　", u"正常",   u"見送り", u"返戻", u"査定",
                                            u"保留", u"保→復", u"保→返", u"修正"};
    bool ok = false;
    const int code = jokyo.trimmed().toInt(&ok);
    if (!ok || code < 0 || code > 8)
        return QStringLiteral("　　");
    return QString::fromUtf16(texts[code]);
}

bool isConfirmedDate(std::optional<double> kakutei)
{
    return kakutei.has_value() && *kakutei > kZeroDate;
}

QString pGetYokaigoName(db::Query& query, qint64 yokaigoCD)
{
    query.close();
    query.setSql(QStringLiteral("select M.内容略称１ from BASIC.介護保険名称マスタ M where M.項番 = 14 and M.ＣＤ = :YokaigoCD"
                                " order by M.適用開始日"));
    query.parameter(QStringLiteral("YokaigoCD")).setInteger(yokaigoCD);
    query.open();
    QString name;
    // Each row overwrites the name, so the one with the latest start date remains.
    for (; !query.eof(); query.next())
        name = query.field(QStringLiteral("内容略称１")).asText();
    query.close();
    return name;
}

QString pGetYokaigoNameTrim(db::Query& query, qint64 yokaigoCD) { return pGetYokaigoName(query, yokaigoCD).trimmed(); }

const QString& YokaigoNames::name(qint64 yokaigoCD)
{
    // An empty name is stored too, so an unknown level is queried once. A miss reuses m_query,
    // which therefore must not be one the caller is still reading. The returned reference points
    // into the hash, and a later insertion may move the entry.
    auto found = m_names.find(yokaigoCD);
    if (found == m_names.end())
        found = m_names.insert(yokaigoCD, pGetYokaigoName(m_query, yokaigoCD));
    return *found;
}

QString pGetSyuruiName(db::Query& query, const QString& syuruiCD)
{
    query.close();
    // A null in either column compared with <> makes that test unknown, so such a row is left out
    // as well.
    query.setSql(QStringLiteral("select M.社会資源名 from BASIC.社会資源マスタ M where M.サービス種類コード = :SyuruiCD"
                                " and M.制度区分 <> '3' and M.外部委託有無 <> '2' order by M.社会資源ＣＤ"));
    query.parameter(QStringLiteral("SyuruiCD")).setText(syuruiCD);
    query.open();
    QString name;
    for (; !query.eof(); query.next())
        name = query.field(QStringLiteral("社会資源名")).asText();
    query.close();
    return name;
}

QString pMakeSeikyuJyoken(const TSeikyuJyoken& flags)
{
    // The result reads category AND (term OR term ...). Tukiokure, Seijo and Henrei give 請求区分 in
    // ('2') AND the confirmed term with 請求状況 in ('1','3','8'). With no flag set the text is empty,
    // and it never starts with AND, so the caller has to add its own joining word.
    QStringList categories;
    if (flags.Sinki)
        categories << QStringLiteral("'1'");
    if (flags.Tukiokure)
        categories << QStringLiteral("'2'");
    if (flags.Saiseikyu)
        categories << QStringLiteral("'3'");
    QString category;
    if (!categories.isEmpty())
        category = QStringLiteral(" S.請求区分 in (") + categories.join(u',') + QStringLiteral(") ");

    QStringList terms;
    if (flags.Mikakutei)
        terms << QStringLiteral(" ((S.確定日付 is null) or (S.確定日付 <= TO_DATE('1899/12/29'))) ");
    QStringList statuses;
    const std::pair<bool, const char*> confirmed[] = {
        {flags.Miokuri, "'2'"}, {flags.Nasi, "'0'"},  {flags.Seijo, "'1'"},        {flags.Henrei, "'3','8'"},
        {flags.Satei, "'4'"},   {flags.Horyu, "'5'"}, {flags.HoryuFukkatu, "'6'"}, {flags.HoryuHenrei, "'7'"}};
    for (const auto& [set, codes] : confirmed) {
        if (set)
            statuses << QString::fromLatin1(codes);
    }
    if (!statuses.isEmpty())
        terms << QStringLiteral(" (") + QStringLiteral(" ( S.請求状況 in (") + statuses.join(u',')
                     + QStringLiteral(") ) ")
                     + QStringLiteral(" AND ((S.確定日付 is not null) and (S.確定日付 > TO_DATE('1899/12/29'))) )");
    if (flags.Torisage)
        terms << QStringLiteral(" (S.取下有無 = '2') ");

    QString condition = category;
    if (!category.isEmpty() && !terms.isEmpty())
        condition += QStringLiteral(" AND ");
    if (!terms.isEmpty())
        condition += QStringLiteral(" ( ") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(" ) ");
    return condition;
}

QString pGetSortName(int sortKey, int direction)
{
    static const char16_t* const names[] = {u"利用者名カナ", u"利用者ＩＤ", u"被保険者番号"};
    const QString name = sortKey >= 0 && sortKey <= 2 ? QString::fromUtf16(names[sortKey]) : QString();
    return name + (direction == 1 ? QStringLiteral("（降順）") : QStringLiteral("（昇順）"));
}

int fIntLength(qint64 value) { return static_cast<int>(QString::number(value).size()); }

QString pPadText(const QString& text, int width, int alignment)
{
    // Width counts CP932 bytes, not characters: 港区 takes 4, so a width of 6 adds two blanks.
    if (rtl::byteLength(text) >= width)
        return text;
    return alignment == 1 ? rtl::padLeftBytes(text, width) : rtl::padRightBytes(text, width);
}

QString yosikiText(int yosikiCD)
{
    if (yosikiCD >= 1 && yosikiCD <= 11)
        return QString::number(yosikiCD + 1);
    if (yosikiCD == 12)
        return QStringLiteral("11");
    if (yosikiCD > 12) {
        // Only the first two digits are used: 71 prints as 7-1.
        const QString digits = QString::number(yosikiCD);
        return digits.left(1) + u'-' + digits.mid(1, 1);
    }
    return QString::number(yosikiCD);
}

QString eraMonthText(int yyyymm) { return rtl::formatDateTime(u"gee.mm", firstOfMonth(yyyymm)); }

QString eraYearMonthText(int yyyymm)
{
    return rtl::formatDateTime(u"ggee\"年\"mm\"月\"", firstOfMonth(yyyymm));
}

QString storedDateText(const db::Query& row, const QString& column)
{
    const db::Field field = row.field(column);
    if (field.isNull() || !isConfirmedDate(field.asDateTime()))
        return {};
    return rtl::formatDateTime(u"gee.mm.dd", field.asDateTime());
}

QString eraDateText(double date) { return rtl::formatDateTime(u"ggee\"年\"mm\"月\"dd\"日\"", date); }

} // namespace claimdocuments
