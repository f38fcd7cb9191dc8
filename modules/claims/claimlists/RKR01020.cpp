/*
 * Prints two lists of service lines, where several rows in sequence make up one statement. The
 * shared base draws whatever columns a list has set and keeps three running sums: per statement,
 * per group and for the whole list. begin must run before the first detail band, since it sizes
 * and clears those sums; fillDetail then adds to them, and the total bands print them. The two
 * derived lists supply the columns, the query and the amounts of a row. Amounts and sum positions
 * are matched by index, so their order has to be the same.
 */
#include "modules/claims/claimlists/RKR01020.h"

#include "calc/FeeRevisionDates.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <initializer_list>

namespace claimlists {

using claimdocuments::ListBand;
using claimdocuments::ListBandKind;
using claimdocuments::kListLeft;
using claimdocuments::kListRight;
using claimdocuments::pNumText;
using claimdocuments::pNumTextZero;

namespace {

constexpr qreal kLine = 5.6;  // one band, mm
constexpr qreal kText = 6.5;  // points
constexpr int kLines = 22;

QString text(const db::Query& row, const char* name) { return row.field(QString::fromUtf8(name)).asText(); }
qint64 integer(const db::Query& row, const char* name) { return row.field(QString::fromUtf8(name)).asInteger(); }

// Reads a number stored as text, with or without thousands separators: "1,234" gives 1234. Text
// that is empty or not a whole number counts as 0.
qint64 storedNumber(const QString& stored)
{
    QString digits = stored.trimmed();
    digits.remove(u',');
    return digits.toLongLong();
}

bool in(int value, std::initializer_list<int> values)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

// "a.k(+) = b.k" over the keys given.
QString joinOn(const QString& a, const QString& b, std::initializer_list<const char*> keys, bool outer)
{
    // Each condition begins with " and ", so the result can only be added after a where clause
    // that already has a condition. For M2, M1 and outer it starts " and M2.請求年月(+) = M1.請求年月".
    // The (+) has to stand on every key, or the join would behave as an inner one.
    QString sql;
    for (const char* key : keys)
        sql += QStringLiteral(" and %1.%2%3 = %4.%2").arg(a, QString::fromUtf8(key), outer ? QStringLiteral("(+)") : QString(), b);
    return sql;
}

// The keys that tie rows to one statement. The six-key set lacks the form, so a query that joins
// by it has to fix 様式ＣＤ separately where the table has that column, as TfrmMeisai2 does.
const std::initializer_list<const char*> kSevenKeys = {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ",
                                                       "ＩＤ番号",  "被保険者番号",     "様式ＣＤ"};
const std::initializer_list<const char*> kSixKeys = {"請求年月", "サービス提供年月", "事業所ＣＤ",
                                                     "市町村ＣＤ", "ＩＤ番号",         "被保険者番号"};

// The statement's own columns every service line list starts with.
std::vector<ServiceLineColumn> statementColumns(claimdocuments::YokaigoNames& levels)
{
    // A null date is passed on as no value instead of being read as a date, so the result column
    // can tell an unconfirmed statement apart.
    const auto confirmed = [](const db::Query& row) {
        const db::Field date = row.field(QStringLiteral("確定日付"));
        return claimdocuments::isConfirmedDate(date.isNull() ? std::nullopt : std::optional<double>(date.asDateTime()));
    };
    // These columns run without gaps from 8 to 124, where the lists add their own. All are marked
    // as statement columns and so are left blank on continuation lines. The care level column
    // keeps a reference to levels, which therefore has to outlive the columns.
    return {
        {QStringLiteral("qrlSeikyuKbn"), QStringLiteral("区分"), 8, 10, false, true,
         [](const db::Query& row) { return claimdocuments::pGetSeikyuKbnName(text(row, "請求区分")); }},
        {QStringLiteral("qrlSeikyuKekka"), QStringLiteral("結果"), 18, 10, false, true,
         [confirmed](const db::Query& row) {
             return claimdocuments::pGetSeikyuJokyoName(text(row, "請求状況"), text(row, "取下有無"), confirmed(row));
         }},
        {QStringLiteral("qrlNengetu"), QStringLiteral("提供年月"), 28, 11, false, true,
         [](const db::Query& row) {
             return claimdocuments::eraMonthText(static_cast<int>(integer(row, "サービス提供年月")));
         }},
        {QStringLiteral("qrlHokenNum"), QStringLiteral("保険者番号"), 39, 11, false, true,
         [](const db::Query& row) { return zxcommon::fZeroPadding(integer(row, "保険者番号"), 6); }},
        {QStringLiteral("qrlHiHokensya"), QStringLiteral("被保険者番号"), 50, 16, false, true,
         [](const db::Query& row) { return text(row, "被保険者番号"); }},
        {QStringLiteral("qrlID"), QStringLiteral("利用者ＩＤ"), 66, 20, false, true,
         [](const db::Query& row) { return u'[' + zxcommon::fChrKeyPut(text(row, "ＩＤ番号")) + u']'; }},
        {QStringLiteral("qrlName"), QStringLiteral("利用者名"), 86, 24, false, true,
         [](const db::Query& row) { return text(row, "氏名").trimmed() + QStringLiteral(" 様"); }},
        {QStringLiteral("qrlYokaigo"), QStringLiteral("要介護度"), 110, 14, false, true,
         [&levels](const db::Query& row) { return levels.name(integer(row, "要介護状態区分コード")); }},
    };
}

ServiceLineColumn lineColumn(const char* name, const char* heading, qreal left, qreal width, bool amount,
                             const char* field, bool centred = false)
{
    // The field name is turned into a QString once and captured by value, because the function
    // object is called long after this function has returned. The column is not a statement
    // column, so it is printed on continuation lines too.
    const QString column = QString::fromUtf8(field);
    return {QString::fromLatin1(name), QString::fromUtf8(heading), left, width, amount, false,
            [column, amount](const db::Query& row) {
                const QString stored = row.field(column).asText();
                return amount ? moneyText(stored) : stored;
            },
            centred};
}

} // namespace

QString serviceCodeHeader(const QString& syuruiCD, const QString& komokuCD)
{
    // Stars stand for whatever the request leaves open. No type gives "**・****", even if an item
    // code is present; type 11 alone gives "11・****"; type 11 with item "11_1" gives "11・11*1",
    // the underscore being the one-character wildcard of the LIKE in TfrmMeisai::selectSql.
    if (syuruiCD.isEmpty())
        return QStringLiteral("**・****");
    QString code = komokuCD.isEmpty() ? QStringLiteral("****") : komokuCD;
    code.replace(u'_', u'*');
    return syuruiCD + QStringLiteral("・") + code;
}

QString moneyText(const QString& stored)
{
    // Keeps a blank amount blank. Without this test storedNumber would turn it into 0, and a
    // missing value would look like a stored zero.
    if (stored.trimmed().isEmpty())
        return {};
    return pNumTextZero(storedNumber(stored));
}

void ServiceLineList::begin(const db::Query&, const claimdocuments::StatementListRequest& request)
{
    // The sizes come from virtual methods, so this has to happen here and not in the base
    // constructor, where the overrides of the derived lists are not yet in effect. Group and total
    // share one layout and are filled from the same amounts.
    m_statement.assign(statementSums().size(), 0);
    m_group.assign(groupSums().size(), 0);
    m_total.assign(groupSums().size(), 0);
    m_groupCount = 0;
    m_totalCount = 0;
    m_serviceCodeText = serviceCodeHeader(request.syuruiCD, request.komokuCD);
}

void ServiceLineList::drawHeadings(ListBand& band, const claimdocuments::StatementListRequest&,
                                   const claimdocuments::ListHeaderData& header) const
{
    // Negative heights place this text above the top rule of the column headings. The code itself
    // was prepared by begin from the request.
    band.text(QString(), 229, -9, 22, 5, QStringLiteral("サービスコード："), 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QStringLiteral("qrlServiceCode"), 251, -9, 20, 5, m_serviceCodeText, 8);
    drawOwnHeader(band, header);
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    for (const ServiceLineColumn& column : m_columns)
        band.textLines(QString(), column.left, 0, column.width, headingsHeight(), column.heading, 6);
    band.rule(kListLeft, headingsHeight(), kListRight, headingsHeight(), 0.3);
}

qreal ServiceLineList::bandHeight(ListBandKind) const { return kLine; }

void ServiceLineList::fillDetail(ListBand& band, const db::Query& row, const claimdocuments::DetailRow& place)
{
    // Lines of the same statement are parted by a thin rule that leaves the left part open, so
    // they read as one block. A new statement gets a full rule, and so does a continuation at the
    // top of a page, where the block needs an upper edge.
    if (place.continuation && !place.firstBandOfPage)
        band.rule(kListLeft + 115, 0, kListRight, 0, 0.05, QStringLiteral("qrsUpLine2"));
    else
        band.rule(kListLeft, 0, kListRight, 0, 0.2, QStringLiteral("qrsUpLine1"));
    // Band 22 of a page closes with a heavier rule, as no further band follows to draw its own
    // upper edge. The constant has to agree with the number of lines the page break uses.
    if (place.bandOnPage == kLines)
        band.rule(kListLeft, kLine, kListRight, kLine, 0.3, QStringLiteral("qrsBottomLine"));
    for (const ServiceLineColumn& column : m_columns) {
        // Statement columns appear on the first line of a statement only, and are not repeated
        // when the statement runs on to another page.
        if (column.statement && place.continuation)
            continue;
        const QString value = column.value(row);
        if (column.amount)
            band.amount(column.name, column.left, 0, column.width - 0.5, kLine, value, kText);
        else if (column.centred)
            band.text(column.name, column.left, 0, column.width, kLine, value, kText, Qt::AlignCenter);
        else
            band.text(column.name, column.left + 0.3, 0, column.width - 0.3, kLine, value, kText);
    }
    // A row that is not a continuation opens a new statement, so the statement sums restart here
    // and the statement is counted once, however many lines it has. With lines of 500 and 300
    // units the sum goes 0, 500, 800 while both counts rise by 1.
    if (!place.continuation) {
        std::fill(m_statement.begin(), m_statement.end(), 0);
        ++m_groupCount;
        ++m_totalCount;
    }
    const std::vector<qint64> line = lineAmounts(row);
    for (std::size_t i = 0; i < m_statement.size() && i < line.size(); ++i)
        m_statement[i] += line[i];
    // The group amounts are asked for separately because they may include a value that belongs to
    // the statement and not to the line; the flag tells the list whether this is the first line.
    // Subtotal and total grow in step, so the total does not depend on subtotals being printed.
    const std::vector<qint64> group = groupAmounts(row, !place.continuation);
    for (std::size_t i = 0; i < m_group.size() && i < group.size(); ++i) {
        m_group[i] += group[i];
        m_total[i] += group[i];
    }
}

void ServiceLineList::fillStatementTotal(ListBand& band)
{
    band.rule(kListLeft + 115, 0, kListRight, 0, 0.05);
    const std::vector<ServiceLineSum> sums = statementSums();
    // The caption is placed relative to the first sum, in the 12 to its left, so it moves with the
    // list's own columns; there must be at least one sum. For TfrmMeisai it starts at 201 - 12 =
    // 189.
    band.text(QString(), sums.front().left - 12, 0, 10, kLine, QStringLiteral("計"), kText, Qt::AlignCenter);
    // The sums are printed but not cleared: the first line of the next statement does that in
    // fillDetail. This band therefore has to be filled before that line.
    for (std::size_t i = 0; i < sums.size(); ++i)
        band.amount(sums[i].name + QStringLiteral("Kei"), sums[i].left, 0, sums[i].width - 0.5, kLine,
                    pNumText(m_statement[i]), kText);
}

void ServiceLineList::fillGroup(ListBand& band, qint64 count, const std::vector<qint64>& sums, const QString& suffix,
                                const QString& word) const
{
    band.rule(kListLeft, 0, kListRight, 0, 0.3);
    // The field name of the count is spelled with a small k (qrlCntSyokei), while the sums take
    // the suffix as passed (qrlServiceTaniSyoKei). That is why the count's ending is chosen here
    // and not simply appended.
    band.amount(QStringLiteral("qrlCnt") + (suffix == u"SyoKei" ? QStringLiteral("Syokei") : QStringLiteral("Gokei")),
                86, 0, 14, kLine, pNumTextZero(count), kText);
    band.text(QString(), 100, 0, 5, kLine, QStringLiteral("件"), kText);
    band.text(QString(), 105, 0, 12, kLine, word, kText, Qt::AlignCenter);
    const std::vector<ServiceLineSum> names = groupSums();
    // sums is read by the index of groupSums(), so it needs at least as many entries; begin sizes
    // m_group and m_total that way.
    for (std::size_t i = 0; i < names.size(); ++i)
        band.amount(names[i].name + suffix, names[i].left, 0, names[i].width - 0.5, kLine, pNumText(sums[i]), kText);
}

void ServiceLineList::fillSubtotal(ListBand& band, const QString& caption)
{
    band.text(QStringLiteral("qrlHokensya"), 8, 0, 78, kLine, caption, kText);
    fillGroup(band, m_groupCount, m_group, QStringLiteral("SyoKei"), QStringLiteral("小計"));
    // Cleared only after printing, so the next group starts from zero. m_total and m_totalCount
    // are left alone, as they run on to the end of the list.
    m_groupCount = 0;
    std::fill(m_group.begin(), m_group.end(), 0);
}

void ServiceLineList::fillTotal(ListBand& band)
{
    fillGroup(band, m_totalCount, m_total, QStringLiteral("GoKei"), QStringLiteral("合計"));
}

// ---- 明細情報一覧 ----

TfrmMeisai::TfrmMeisai(db::Query& lookup) : ServiceLineList(lookup)
{
    std::vector<ServiceLineColumn> columns = statementColumns(levels());
    columns.push_back({QStringLiteral("qrlServiceJituNissuu"), QStringLiteral("実日数"), 124, 9, false, true,
                       [this](const db::Query& row) {
                           // Forms 1, 22 and 23 show the actual days for any service month, forms
                           // 2, 3, 4, 32, 42 and 52 only when the month passes fChkSinTeikyo, and
                           // other forms show a dash. m_yosikiCD is read when the cell is drawn,
                           // not when the column is built, so the value set in begin is the one
                           // used. As the function holds this, it is tied to this very object.
                           const int serviceYM = static_cast<int>(integer(row, "サービス提供年月"));
                           if (in(m_yosikiCD, {1, 22, 23}))
                               return text(row, "サービス実日数");
                           if (in(m_yosikiCD, {2, 3, 4, 32, 42, 52}) && fChkSinTeikyo(serviceYM))
                               return text(row, "サービス実日数");
                           return QStringLiteral("-");
                       },
                       true});
    columns.push_back(lineColumn("qrlServiceCD", "サービス\nコード", 133, 14, false, "サービスコード", true));
    columns.push_back(lineColumn("qrlServiceName", "サービス内容", 147, 36, false, "サービス名称"));
    columns.push_back(lineColumn("qrlTaniSuu", "単位数", 183, 11, true, "点数"));
    columns.push_back(lineColumn("qrlNissuu", "日数\n回数", 194, 7, false, "日数回数", true));
    columns.push_back(lineColumn("qrlServiceTani", "サービス\n単位数", 201, 13, true, "サービス点数"));
    columns.push_back(lineColumn("qrlKH1Nissuu", "公費1\n日数", 214, 6, false, "公費１日数回数", true));
    columns.push_back(lineColumn("qrlKH1Tani", "公費1対象\n単位数", 220, 11, true, "公費１対象単位数"));
    columns.push_back(lineColumn("qrlKH2Nissuu", "公費2\n日数", 231, 6, false, "公費２日数回数", true));
    columns.push_back(lineColumn("qrlKH2Tani", "公費2対象\n単位数", 237, 11, true, "公費２対象単位数"));
    columns.push_back(lineColumn("qrlKH3Nissuu", "公費3\n日数", 248, 6, false, "公費３日数回数", true));
    columns.push_back(lineColumn("qrlKH3Tani", "公費3対象\n単位数", 254, 11, true, "公費３対象単位数"));
    columns.push_back(lineColumn("qrlTekiyo", "摘要", 265, 24, false, "摘要"));
    setColumns(std::move(columns));
}

void TfrmMeisai::begin(const db::Query& firstRow, const claimdocuments::StatementListRequest& request)
{
    ServiceLineList::begin(firstRow, request);
    // Has to be set before the first detail band, because the actual-days column picks its rule by
    // it.
    m_yosikiCD = request.yosikiCD;
}

QString TfrmMeisai::selectSql(const claimdocuments::StatementListRequest& request, const QString& stateCondition) const
{
    // One printed line is built from up to three rows of 明細情報: M1, M2 and M3 are the same table at
    // 適用順位 1, 2 and 3, and supply the first, second and third public expense. Code, name, points
    // and remarks come from M1.
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号, R.被保険者番号,"
        " R.保険者番号, R.氏名, R.要介護状態区分コード, K.サービス実日数,"
        " M1.サービス種類コード || '･' || M1.サービス項目コード as サービスコード, M1.サービス名称, M1.点数, M1.日数回数,"
        " M1.サービス点数, M1.公費対象日数回数 as 公費１日数回数, M1.公費対象サービス点数 as 公費１対象単位数,"
        " M2.公費対象日数回数 as 公費２日数回数, M2.公費対象サービス点数 as 公費２対象単位数,"
        " M3.公費対象日数回数 as 公費３日数回数, M3.公費対象サービス点数 as 公費３対象単位数, M1.摘要, J.事業所番号, J.事業所名"
        " from RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, RECEIPT.集計情報 K, RECEIPT.明細情報 M1, RECEIPT.明細情報 M2,"
        " RECEIPT.明細情報 M3, BASIC.事業所マスタ J, BASIC.市町村マスタ H"
        " where R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD");
    sql += joinOn(QStringLiteral("S"), QStringLiteral("R"), kSevenKeys, false) + stateCondition;
    sql += joinOn(QStringLiteral("M1"), QStringLiteral("R"), kSevenKeys, false) + QStringLiteral(" and M1.適用順位 = 1");
    // The outer join keeps a line that has no second public expense; its M2 fields are then null.
    // M3 is joined to M2 in the same way, so a third is found only through a second.
    sql += joinOn(QStringLiteral("M2"), QStringLiteral("M1"), kSevenKeys, true)
           + QStringLiteral(" and M2.サービス項目コード(+) = M1.サービス項目コード and M2.適用順位(+) = 2");
    sql += joinOn(QStringLiteral("M3"), QStringLiteral("M2"), kSevenKeys, true)
           + QStringLiteral(" and M3.サービス項目コード(+) = M2.サービス項目コード and M3.適用順位(+) = 3");
    // Adds the summary row of the line's service type, which holds the actual days; the line stays
    // even if there is none.
    sql += joinOn(QStringLiteral("K"), QStringLiteral("M1"), kSevenKeys, true)
           + QStringLiteral(" and K.適用順位(+) = M1.適用順位 and K.サービス種類コード(+) = M1.サービス種類コード");
    if (!request.syuruiCD.isEmpty()) {
        // The type is fixed on all three aliases because item codes are compared without it above:
        // the same item code under another service type would otherwise match M2 or M3 and
        // multiply the line. The parameter occurs three times but is bound once by name.
        sql += QStringLiteral(" and M1.サービス種類コード = :SyuruiCD and M2.サービス種類コード(+) = :SyuruiCD"
                              " and M3.サービス種類コード(+) = :SyuruiCD");
        if (!request.komokuCD.isEmpty())
            sql += request.komokuCD.contains(u'_') ? QStringLiteral(" and M1.サービス項目コード LIKE :KomokuCD")
                                                   : QStringLiteral(" and M1.サービス項目コード = :KomokuCD");
    } else {
        // With no type chosen, the aliases are tied to each other's type for the same reason.
        sql += QStringLiteral(" and M2.サービス種類コード(+) = M1.サービス種類コード and M3.サービス種類コード(+) = M2.サービス種類コード");
    }
    // Lines of service type 50 are left out. The office and municipality joins are inner ones, so
    // a line needs a row in both master tables to appear.
    sql += QStringLiteral(" and M1.サービス種類コード <> '50' and M1.事業所ＣＤ = J.事業所ＣＤ and R.市町村ＣＤ = H.市町村ＣＤ");
    return sql;
}

QStringList TfrmMeisai::orderColumns(const claimdocuments::StatementListRequest& request) const
{
    const QStringList sort = claimdocuments::sortColumns(request.sortKey, request.direction);
    const QString insurer = QStringLiteral("R.保険者番号");
    const QString month = QStringLiteral("R.サービス提供年月");
    const QString print = QStringLiteral("M1.印刷順");
    // The subtotal key comes first, so that the rows of a group follow one another and the
    // subtotal is taken once per group; the chosen sort then works inside the group. For key 2 the
    // order is month, sort columns, insurer, print order. M1.印刷順 stands last and decides only
    // between rows that are equal in everything before it.
    switch (request.subtotalKey) {
    case 1: return QStringList{insurer} + sort + QStringList{month, print};
    case 2: return QStringList{month} + sort + QStringList{insurer, print};
    case 3: return QStringList{QStringLiteral("R.要介護状態区分コード")} + sort + QStringList{insurer, month, print};
    default: return sort + QStringList{insurer, month, print};
    }
}

void TfrmMeisai::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    // Follows the branches of selectSql exactly: the parameters exist in the query text only when
    // a service type is given, and an item code without a type is ignored in both places.
    if (request.syuruiCD.isEmpty())
        return;
    query.parameter(QStringLiteral("SyuruiCD")).setText(request.syuruiCD);
    if (!request.komokuCD.isEmpty())
        query.parameter(QStringLiteral("KomokuCD")).setText(request.komokuCD);
}

std::vector<ServiceLineSum> TfrmMeisai::statementSums() const
{
    // Left edge and width repeat those of the columns with the same names in the constructor, so
    // that the sums stand under their columns; move both together. lineAmounts returns its values
    // in this order.
    return {{QStringLiteral("qrlServiceTani"), 201, 13},
            {QStringLiteral("qrlKH1Tani"), 220, 11},
            {QStringLiteral("qrlKH2Tani"), 237, 11},
            {QStringLiteral("qrlKH3Tani"), 254, 11}};
}

std::vector<qint64> TfrmMeisai::lineAmounts(const db::Query& row) const
{
    return {integer(row, "サービス点数"), integer(row, "公費１対象単位数"), integer(row, "公費２対象単位数"),
            integer(row, "公費３対象単位数")};
}

// ---- 居宅サービス計画費明細情報一覧 ----

TfrmMeisai2::TfrmMeisai2(db::Query& lookup) : ServiceLineList(lookup)
{
    std::vector<ServiceLineColumn> columns = statementColumns(levels());
    // Makes the function that prints a number filled up to a fixed width, 8 for the payer and 7
    // for the recipient. Null and negative values print as blank, so a statement without public
    // expense does not show a row of zeros.
    const auto padded = [](const char* field, int width) {
        const QString column = QString::fromUtf8(field);
        return [column, width](const db::Query& row) {
            const db::Field value = row.field(column);
            const qint64 number = value.asText().trimmed().toLongLong();
            return value.isNull() || number < 0 ? QString() : zxcommon::fZeroPadding(number, width);
        };
    };
    columns.push_back({QStringLiteral("qrlKohiFutan"), QStringLiteral("公費負担者\n番号"), 124, 14, false, true,
                       padded("公費負担者番号", 8)});
    columns.push_back({QStringLiteral("qrlKohiJyukyu"), QStringLiteral("公費受給者\n番号"), 138, 12, false, true,
                       padded("公費受給者番号", 7)});
    columns.push_back(lineColumn("qrlServiceCD", "サービス\nコード", 150, 14, false, "サービスコード", true));
    columns.push_back(lineColumn("qrlServiceName", "サービス内容", 164, 40, false, "サービス名称"));
    columns.push_back(lineColumn("qrlTaniSuu", "単位数", 204, 11, true, "単位数"));
    columns.push_back(lineColumn("qrlNissuu", "日数\n回数", 215, 7, false, "日数回数", true));
    columns.push_back(lineColumn("qrlServiceTani", "サービス\n単位数", 222, 13, true, "サービス単位数"));
    // The units total and the claimed amount belong to the statement, although they stand to the
    // right of the line columns. Marked as statement columns, they are printed on its first line
    // only.
    columns.push_back({QStringLiteral("qrlTaniRiyosyaKei"), QStringLiteral("単位数\n合計"), 235, 13, true, true,
                       [](const db::Query& row) { return pNumTextZero(integer(row, "点数")); }});
    columns.push_back({QStringLiteral("qrlSeikyuRiyosyaKei"), QStringLiteral("請求金額"), 248, 15, true, true,
                       [](const db::Query& row) { return pNumTextZero(integer(row, "請求金額")); }});
    columns.push_back(lineColumn("qrlTekiyo", "摘要", 263, 26, false, "摘要"));
    setColumns(std::move(columns));
}

QString TfrmMeisai2::selectSql(const claimdocuments::StatementListRequest&, const QString& stateCondition) const
{
    // DECODE returns null when the family name is missing; the concatenation alone would leave a
    // single space as the name. The form is fixed on both R and S, because the six keys used below
    // do not contain it and a person with statements on two forms would otherwise be matched
    // twice.
    QString sql = QStringLiteral(
        "select H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, K.サービス提供年月, K.ＩＤ番号, K.被保険者番号,"
        " K.公費負担者番号, K.公費受給者番号, K.届出年月日, K.点数, K.請求金額, K.担当支援専門員番号,"
        " DECODE(TRIM(E.職員姓), NULL, NULL, TRIM(E.職員姓) || ' ' || TRIM(E.職員名)) as 支援専門員名,"
        " R.保険者番号, R.氏名, R.要介護状態区分コード, R.認定有効期間開始, R.認定有効期間終了,"
        " M1.サービス種類コード || '･' || M1.サービス項目コード as サービスコード, M1.サービス名称, M1.単位数, M1.日数回数,"
        " M1.サービス単位数, M1.摘要"
        " from RECEIPT.居宅SVC計画費情報 K, RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, BASIC.職員マスタ E,"
        " RECEIPT.居宅SVC計画費情報明細 M1, BASIC.市町村マスタ H"
        " where K.請求年月 = :SeikyuYM and K.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD and S.様式ＣＤ = :YosikiCD");
    sql += joinOn(QStringLiteral("R"), QStringLiteral("K"), kSixKeys, false);
    sql += joinOn(QStringLiteral("S"), QStringLiteral("K"), kSixKeys, false) + stateCondition;
    // The staff join is an outer one, so a statement without a known care manager stays in the
    // list. The join to M1 below is an inner one: a statement needs at least one line to appear.
    sql += QStringLiteral(" and E.職員ＣＤ(+) = K.担当職員ＣＤ and K.市町村ＣＤ = H.市町村ＣＤ");
    sql += joinOn(QStringLiteral("M1"), QStringLiteral("K"), kSixKeys, false);
    return sql;
}

std::vector<ServiceLineSum> TfrmMeisai2::statementSums() const { return {{QStringLiteral("qrlServiceTani"), 222, 13}}; }

std::vector<ServiceLineSum> TfrmMeisai2::groupSums() const
{
    // Groups sum one value more than a statement does: the claimed amount, set under its column at
    // 248. groupAmounts returns its values in this order.
    return {{QStringLiteral("qrlServiceTani"), 222, 13}, {QStringLiteral("qrlSeikyugaku"), 248, 15}};
}

std::vector<qint64> TfrmMeisai2::lineAmounts(const db::Query& row) const
{
    return {storedNumber(text(row, "サービス単位数"))};
}

std::vector<qint64> TfrmMeisai2::groupAmounts(const db::Query& row, bool firstLine) const
{
    // The claimed amount comes from K and is therefore repeated on each joined row. Adding it on
    // the first line only counts it once: a statement of two lines claiming 10,000 adds 10,000 and
    // then 0, not 20,000.
    return {storedNumber(text(row, "サービス単位数")), firstLine ? integer(row, "請求金額") : 0};
}

void TfrmMeisai2::drawOwnHeader(ListBand& band, const claimdocuments::ListHeaderData& header) const
{
    // Fills the stretch from 200 to 229, directly left of the service code caption that the base
    // draws on the same height.
    band.text(QString(), 200, -9, 12, 5, QStringLiteral("単価："), 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QStringLiteral("qrlTanka"), 212, -9, 12, 5, header.office.tanka, 8, Qt::AlignRight | Qt::AlignVCenter);
    band.text(QString(), 224, -9, 5, 5, QStringLiteral("円"), 8);
}

bool pPrintRKR01020(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmMeisai report(lookup);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

bool pPrintRKR01021(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    // This list takes its rows from the care-planning fee tables, one statement in K with its
    // lines in M1, whereas pPrintRKR01020 reads 明細情報; the printing itself runs the same way.
    TfrmMeisai2 report(lookup);
    return claimdocuments::printStatementList(report, query, lookup, request, output);
}

} // namespace claimlists
