/*
 * Builds the monthly claim list of one office, from reading the confirmed statements to previewing
 * or printing the pages. The statements are read into flat items, sorted by the kind of list,
 * given their amounts in three lines each, then given names and handed to the layout. One
 * db::Query serves these steps in turn, so each read closes it before setting its own SQL. Public
 * expenses travel as slots: a law number becomes an index into kLaws, and the same index is used
 * for amounts, presence flags and captions. Database errors pass through reported(), which shows a
 * message and returns false.
 */
#include "modules/claims/documents/ClaimList.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/documents/ClaimListPages.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFont>

#include <algorithm>
#include <map>

namespace claimdocuments {

namespace {

// The position in this table is the slot index, so kSlotNames must keep the same order and length.
// The order also decides which laws get a heading first: law 12 comes before law 10 because it
// stands in slot 0.
constexpr int kLaws[kListSlots] = {12, 10, 11, 21, 15, 19, 51, 56, 57, 81, 86, 87, 88, 66, 58, 25, 54};
const char* const kSlotNames[kListSlots] = {"生保", "結34", "結35", "精32", "身障", "原爆", "特定", "特低", "特身",
                                            "原福", "原体", "ヒ素", "水俣", "石綿", "特全", "中国", "難病"};
const QString kUnused = QStringLiteral("  ");
const QString kOther = QStringLiteral("その他");

// The statement's header: confirmed and not deferred.
const QString kConfirmed = QStringLiteral(" and d.確定日付 > :Hzk and d.請求状況 <> '2'");

// Each column yields a condition that starts with " and", for example " and b.適用順位 = a.適用順位" for
// the aliases b and a. The result can therefore only follow a where clause that already holds a
// condition.
QString joined(const QString& alias, const QString& other, std::initializer_list<const char*> columns)
{
    QString sql;
    for (const char* column : columns)
        sql += QStringLiteral(" and %1.%3 = %2.%3").arg(alias, other, QString::fromUtf8(column));
    return sql;
}

// The statement's keys between the summary rows a and their statement rows c and header d.
QString statementJoins(const QString& a)
{
    return joined(QStringLiteral("c"), a, {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "様式ＣＤ", "被保険者番号"})
           + joined(QStringLiteral("d"), a,
                    {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "様式ＣＤ", "被保険者番号"});
}

// Besides the statement's keys this matches 適用順位, so an amount row meets the basic information of
// its own payer rank and takes that payer's 公費名称. Without it a row would also pair with the other
// ranks of the statement.
QString basicJoin(const QString& b, const QString& a)
{
    return joined(b, a, {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号", "様式ＣＤ", "適用順位"});
}

qint64 integer(const db::Query& q, const QString& name) { return q.field(name).asInteger(); }
QString text(const db::Query& q, const QString& name) { return q.field(name).asText(); }

// List numbers are compared as text when sorting and grouping, so a numeric one is zero-padded to
// six digits: "12345" becomes "012345". Text that is not a number is kept, only trimmed.
QString sixDigits(const QString& number)
{
    bool ok = false;
    const qint64 value = number.trimmed().toLongLong(&ok);
    return ok ? zxcommon::fZeroPadding(value, 6) : number.trimmed();
}

// Fills every parameter of kStatementKeys and kConfirmed, so the SQL set beforehand must contain
// both. A parameter that a query adds, such as Svs_CD, is left to the caller.
void bindStatement(db::Query& q, int jigyosyoCD, const QString& claimYM, const ClaimListItem& item)
{
    q.parameter(QStringLiteral("snen")).setInteger(claimYM.toInt());
    q.parameter(QStringLiteral("SvsYMD")).setInteger(item.serviceYM.toInt());
    q.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
    q.parameter(QStringLiteral("City_CD")).setInteger(item.sichosonCD);
    q.parameter(QStringLiteral("ID_Bango")).setText(item.riyosyaID);
    q.parameter(QStringLiteral("HiHknsya_Bango")).setText(item.hihokenNo);
    q.parameter(QStringLiteral("Yoshiki_CD")).setInteger(item.yosikiCD);
    // The zero date is the lower bound in kConfirmed: a statement counts once its 確定日付 is later
    // than that. A null date fails the comparison and is left out as well.
    q.parameter(QStringLiteral("Hzk")).setDateTime(0);
}

const QString kStatementKeys = QStringLiteral(
    " where a.請求年月 = :snen and a.サービス提供年月 = :SvsYMD and a.事業所ＣＤ = :Jigyo_ID and a.市町村ＣＤ = :City_CD"
    " and a.ＩＤ番号 = :ID_Bango and a.被保険者番号 = :HiHknsya_Bango and a.様式ＣＤ = :Yoshiki_CD");

// A read whose failure is shown as M3025 with the table word; false then.
template <class Read>
bool reported(db::Query& query, const QString& tableWord, Read&& read)
{
    // Only db::EngineError is handled here; other exceptions pass through to the caller. The query
    // is closed before the message is shown, because callers go on to use the same query object.
    try {
        read();
        return true;
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), QStringLiteral("介護給付費請求一覧"), error, tableWord);
        return false;
    }
}

// A public expense whose law has no slot is not added to the line, so it shows up in none of its
// law amounts.
void addToSlot(ListLine& line, const QString& kohiName, qint64 amount)
{
    const int slot = listSlotOfLaw(lawOfPublicName(kohiName));
    if (slot >= 0)
        line.laws[static_cast<std::size_t>(slot)] += amount;
}

// Where a row's third line comes from: the specified-resident costs' totals row or the meal
// costs, each with the public expenses of its payers.
struct ThirdLineSource {
    QString tableWord;
    QString sql;
    QString present;  // a row counts when this is above 0
    // A null pointer here or in personal means that the source has no such column. The third line
    // then keeps its initial value, and the column is not asked for in the result.
    const char* units;
    QString cost;
    QString claim;
    QString user;
    const char* personal;
    QString publicClaim;
};

// The SQL is put together when the program starts, from the strings defined above. Those constants
// must stay ahead of this one in the file, since globals are initialised in order of definition.
// The row with 順次番号 99 is the one read, and units is null because this table supplies none to the
// list.
const ThirdLineSource kResidentCosts{
    QStringLiteral("特定入所介護SVC費等"),
    QStringLiteral("select a.適用順位, a.費用額合計, a.保険分請求額合計, a.利用者負担額合計, a.公費本人負担月額, a.公費請求額,"
                   " b.公費名称 from RECEIPT.特定入所介護SVC費等 a, RECEIPT.基本情報 b, RECEIPT.利用者情報 c,"
                   " RECEIPT.利用者請求情報 d")
        + kStatementKeys + QStringLiteral(" and a.順次番号 = 99") + basicJoin(QStringLiteral("b"), QStringLiteral("a"))
        + statementJoins(QStringLiteral("a")) + kConfirmed,
    QStringLiteral("費用額合計"), nullptr, QStringLiteral("費用額合計"), QStringLiteral("保険分請求額合計"),
    QStringLiteral("利用者負担額合計"), "公費本人負担月額", QStringLiteral("公費請求額")};

// In this query the amounts are under alias b and the basic information under a, the reverse of
// the other source. The shared where clause is therefore copied with "a." replaced by "b.", and
// the joins are turned round to match. The replacement touches every "a." in that text, so no
// column or parameter name added to kStatementKeys may contain it.
const ThirdLineSource kMealCosts{
    QStringLiteral("食事費集計"),
    QStringLiteral("select a.適用順位, b.食事延べ日数, b.食事提供費合計, b.食事請求額, b.標準負担額月額, b.公費食事請求分,"
                   " a.公費名称 from RECEIPT.基本情報 a, RECEIPT.食事費用情報 b, RECEIPT.利用者情報 c, RECEIPT.利用者請求情報 d")
        + QString(kStatementKeys).replace(QStringLiteral("a."), QStringLiteral("b."))
        + basicJoin(QStringLiteral("a"), QStringLiteral("b")) + statementJoins(QStringLiteral("b")) + kConfirmed,
    QStringLiteral("食事延べ日数"), "食事延べ日数", QStringLiteral("食事提供費合計"), QStringLiteral("食事請求額"),
    QStringLiteral("標準負担額月額"), nullptr, QStringLiteral("公費食事請求分")};

} // namespace

// Returns -1 for a law without a slot, for example 3 for law 21. Callers must test the sign before
// using the result as an index.
int listSlotOfLaw(int law)
{
    for (int i = 0; i < kListSlots; ++i)
        if (kLaws[i] == law)
            return i;
    return -1;
}

// The law is read from the first two characters of the name, so "12" and a longer name starting
// with "12" both give 12. An empty name, a single character or a non-numeric start gives -1, which
// listSlotOfLaw finds in no slot.
int lawOfPublicName(const QString& name)
{
    bool ok = false;
    const int law = name.left(2).toInt(&ok);
    return ok && name.size() >= 2 ? law : -1;
}

int listSlotLaw(int slot) { return kLaws[slot]; }

// Slot 0 gives "12:生保". The index is not checked, so it must lie between 0 and kListSlots - 1.
QString listSlotCaption(int slot)
{
    return QStringLiteral("%1:%2").arg(kLaws[slot]).arg(QString::fromUtf8(kSlotNames[slot]));
}

// Amounts are summed line by line and slot by slot, so a total keeps its split by law and can
// itself be added into a larger total.
void ListAmounts::add(const ListAmounts& other)
{
    for (std::size_t l = 0; l < lines.size(); ++l) {
        ListLine& line = lines[l];
        const ListLine& o = other.lines[l];
        line.units += o.units;
        line.cost += o.cost;
        line.claim += o.claim;
        for (std::size_t s = 0; s < line.laws.size(); ++s)
            line.laws[s] += o.laws[s];
        line.personal += o.personal;
        line.user += o.user;
    }
    count += other.count;
}

// Kind 2 groups by service month, kind 3 by service type, and any other value by insurer. The
// sort, the group key and the subtitles make the same choice with the same default, so a new kind
// has to be added to all of them.
QString claimListTitle(int listKind)
{
    switch (listKind) {
    case 2: return QStringLiteral("サービス提供年月別介護給付費請求一覧");
    case 3: return QStringLiteral("サービス種類別介護給付費請求一覧");
    default: return QStringLiteral("保険者別介護給付費請求一覧");
    }
}

// Both reads run inside one reported() call. If the second fails, data still holds the items of
// the first, so the contents are usable only when the result is true.
bool loadClaimList(db::Query& query, int jigyosyoCD, const QString& claimYM, ClaimListData& data)
{
    data = {};
    return reported(query, QStringLiteral("集計情報"), [&] {
        query.close();
        // Only payer rank 1 is read, which gives one item per statement and service type. The rows
        // of further ranks are not list items; loadListAmounts adds their public expenses to this
        // one.
        query.setSql(QStringLiteral(
                         "select a.サービス提供年月, a.市町村ＣＤ, a.ＩＤ番号, a.被保険者番号, a.様式ＣＤ, a.サービス種類コード,"
                         " a.適用順位, a.点数合計, a.点数単価, a.請求額, a.利用者負担額, a.公費請求額, a.公費本人負担額,"
                         " a.医療費点数合計, a.医療費請求額, a.医療費利用者負担額, a.公費医療請求額, a.公費医療利用者負担額,"
                         " b.公費名称, c.保険者番号, c.氏名, c.フリガナ"
                         " from RECEIPT.集計情報 a, RECEIPT.基本情報 b, RECEIPT.利用者情報 c, RECEIPT.利用者請求情報 d"
                         " where a.請求年月 = :snen and a.事業所ＣＤ = :Jigyo_ID and a.適用順位 = 1")
                     + basicJoin(QStringLiteral("b"), QStringLiteral("a")) + statementJoins(QStringLiteral("a"))
                     + kConfirmed);
        query.parameter(QStringLiteral("snen")).setInteger(claimYM.toInt());
        query.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("Hzk")).setDateTime(0);
        query.open();
        for (; !query.eof(); query.next()) {
            ClaimListItem item;
            item.serviceYM = text(query, QStringLiteral("サービス提供年月"));
            item.sichosonCD = static_cast<int>(integer(query, QStringLiteral("市町村ＣＤ")));
            item.riyosyaID = text(query, QStringLiteral("ＩＤ番号"));
            item.hihokenNo = text(query, QStringLiteral("被保険者番号"));
            item.yosikiCD = static_cast<int>(integer(query, QStringLiteral("様式ＣＤ")));
            item.syuruiCD = text(query, QStringLiteral("サービス種類コード"));
            item.tekiyoJuni = static_cast<int>(integer(query, QStringLiteral("適用順位")));
            item.tensu = integer(query, QStringLiteral("点数合計"));
            item.tanka = integer(query, QStringLiteral("点数単価"));
            item.seikyu = integer(query, QStringLiteral("請求額"));
            item.riyosyaFutan = integer(query, QStringLiteral("利用者負担額"));
            item.kohiSeikyu = integer(query, QStringLiteral("公費請求額"));
            item.kohiHonnin = integer(query, QStringLiteral("公費本人負担額"));
            item.iryoTensu = integer(query, QStringLiteral("医療費点数合計"));
            item.iryoSeikyu = integer(query, QStringLiteral("医療費請求額"));
            item.iryoRiyosya = integer(query, QStringLiteral("医療費利用者負担額"));
            item.kohiIryoSeikyu = integer(query, QStringLiteral("公費医療請求額"));
            item.kohiIryoRiyosya = integer(query, QStringLiteral("公費医療利用者負担額"));
            item.kohiName = text(query, QStringLiteral("公費名称"));
            item.hokensyaNo = sixDigits(text(query, QStringLiteral("保険者番号")));
            item.name = text(query, QStringLiteral("氏名"));
            item.kana = text(query, QStringLiteral("フリガナ"));
            // The law is marked by the payer's name alone, whatever the amount, and the marks
            // later decide the column headings.
            if (const int slot = listSlotOfLaw(lawOfPublicName(item.kohiName)); slot >= 0)
                data.present[static_cast<std::size_t>(slot)] = true;
            data.items.push_back(std::move(item));
        }
        query.close();

        // Care-plan fee statements, which have no summary rows.
        query.setSql(QStringLiteral(
            "select d.サービス提供年月, d.市町村ＣＤ, d.ＩＤ番号, d.被保険者番号, d.様式ＣＤ, b.点数, b.請求金額,"
            " c.保険者番号, c.氏名, c.フリガナ"
            " from RECEIPT.利用者情報 c, RECEIPT.居宅SVC計画費情報 b, RECEIPT.利用者請求情報 d"
            " where b.請求年月 = :snen and b.事業所ＣＤ = :Jigyo_ID"
            " and c.請求年月 = b.請求年月 and c.サービス提供年月 = b.サービス提供年月 and c.事業所ＣＤ = b.事業所ＣＤ"
            " and c.市町村ＣＤ = b.市町村ＣＤ and c.ＩＤ番号 = b.ＩＤ番号 and c.被保険者番号 = b.被保険者番号"
            " and c.様式ＣＤ in (6, 72, 73)"
            " and d.請求年月 = b.請求年月 and d.サービス提供年月 = b.サービス提供年月 and d.事業所ＣＤ = b.事業所ＣＤ"
            " and d.市町村ＣＤ = b.市町村ＣＤ and d.ＩＤ番号 = b.ＩＤ番号 and d.被保険者番号 = b.被保険者番号"
            " and d.様式ＣＤ in (6, 72, 73)")
            + kConfirmed);
        query.parameter(QStringLiteral("snen")).setInteger(claimYM.toInt());
        query.parameter(QStringLiteral("Jigyo_ID")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("Hzk")).setDateTime(0);
        query.open();
        for (; !query.eof(); query.next()) {
            ClaimListItem item;
            item.serviceYM = text(query, QStringLiteral("サービス提供年月"));
            item.sichosonCD = static_cast<int>(integer(query, QStringLiteral("市町村ＣＤ")));
            item.riyosyaID = text(query, QStringLiteral("ＩＤ番号"));
            item.hihokenNo = text(query, QStringLiteral("被保険者番号"));
            item.yosikiCD = static_cast<int>(integer(query, QStringLiteral("様式ＣＤ")));
            // These statements carry no service type of their own, so it is derived from the form:
            // 6 gives "43", 73 gives "AF" and the remaining form 72 gives "46". Sorting, grouping
            // and the type name rely on it.
            item.syuruiCD = item.yosikiCD == 6 ? QStringLiteral("43") : item.yosikiCD == 73 ? QStringLiteral("AF")
                                                                                           : QStringLiteral("46");
            item.tensu = integer(query, QStringLiteral("点数"));
            item.carePlanCost = integer(query, QStringLiteral("請求金額"));
            // A recipient on public assistance (insured number "H...") is claimed from the
            // public payer of law 12.
            if (item.hihokenNo.startsWith(u'H')) {
                // The whole cost goes to one side, either the public payer or the insurer. The
                // bare "12" is enough as a name, because lawOfPublicName reads just the first two
                // characters.
                item.kohiSeikyu = item.carePlanCost;
                item.kohiName = QStringLiteral("12");
            } else {
                item.seikyu = item.carePlanCost;
            }
            item.hokensyaNo = sixDigits(text(query, QStringLiteral("保険者番号")));
            item.name = text(query, QStringLiteral("氏名"));
            item.kana = text(query, QStringLiteral("フリガナ"));
            data.items.push_back(std::move(item));
        }
        query.close();
    });
}

// Items of one group must end up next to each other, so kind 2 sorts first by month and the
// default by insurer, while kind 3 puts the form ahead of the service type. The sort is stable:
// items equal in all keys stay in the order they were read.
void sortClaimList(std::vector<ClaimListItem>& items, int listKind)
{
    // Months are compared as numbers; text that cannot be read as one counts as 0 and sorts to the
    // front.
    const auto month = [](const ClaimListItem& i) { return rtl::toIntDef(i.serviceYM, 0); };
    std::stable_sort(items.begin(), items.end(), [&](const ClaimListItem& a, const ClaimListItem& b) {
        switch (listKind) {
        case 2:
            // The tuples hold references, including one to the temporary returned by month(). They
            // are valid only within this expression and must not be stored in a variable.
            return std::forward_as_tuple(month(a), a.hokensyaNo, a.yosikiCD, a.syuruiCD, a.hihokenNo, a.riyosyaID)
                   < std::forward_as_tuple(month(b), b.hokensyaNo, b.yosikiCD, b.syuruiCD, b.hihokenNo, b.riyosyaID);
        case 3:
            return std::forward_as_tuple(a.yosikiCD, a.syuruiCD, a.hokensyaNo, month(a), a.hihokenNo, a.riyosyaID)
                   < std::forward_as_tuple(b.yosikiCD, b.syuruiCD, b.hokensyaNo, month(b), b.hihokenNo, b.riyosyaID);
        default:
            return std::forward_as_tuple(a.hokensyaNo, month(a), a.yosikiCD, a.syuruiCD, a.hihokenNo, a.riyosyaID)
                   < std::forward_as_tuple(b.hokensyaNo, month(b), b.yosikiCD, b.syuruiCD, b.hihokenNo, b.riyosyaID);
        }
    });
}

// Present laws fill the columns from the left in slot order and the rest stay blank. With laws 54,
// 12 and 21 present the first headings are "12:生保", "21:精32" and "54:難病".
std::array<QString, kListColumns> listColumnHeadings(const std::array<bool, kListSlots>& present)
{
    std::array<QString, kListColumns> headings;
    headings.fill(kUnused);
    int next = 0;
    for (int slot = 0; slot < kListSlots; ++slot) {
        if (!present[static_cast<std::size_t>(slot)])
            continue;
        // The last column is kept for the collective heading, so even when the laws would exactly
        // fill the columns the last one appears there and not under its own caption.
        if (next < kListColumns - 1)
            headings[static_cast<std::size_t>(next++)] = listSlotCaption(slot);
        else
            headings[kListColumns - 1] = kOther;  // the tenth and every further law
    }
    return headings;
}

// The insurer number was already padded to six digits on reading, so "12345" and "012345" fall
// into the same group.
QString listGroupKey(const ClaimListItem& item, int listKind)
{
    switch (listKind) {
    case 2: return item.serviceYM;
    case 3: return item.syuruiCD;
    default: return item.hokensyaNo;
    }
}

bool loadListAmounts(db::Query& query, int jigyosyoCD, const QString& claimYM, const ClaimListItem& item,
                     ListAmounts& amounts)
{
    amounts = {};
    ListLine& care = amounts.lines[0];
    ListLine& medical = amounts.lines[1];
    ListLine& third = amounts.lines[2];
    care.units = item.tensu;
    care.claim = item.seikyu;
    care.user = item.riyosyaFutan;
    care.personal = item.kohiHonnin;
    // The unit price is stored in hundredths: a tanka of 1072 with 1234 units is 10.72 × 1234 =
    // 13228.48, which fUTrunc then turns into the cost. A care-plan statement brings its cost
    // ready-made.
    care.cost = item.carePlan() ? item.carePlanCost
                                : zxcommon::fUTrunc(static_cast<double>(item.tanka) / 100.0 * static_cast<double>(item.tensu));
    medical.units = item.iryoTensu;
    medical.claim = item.iryoSeikyu;
    medical.user = item.iryoRiyosya;
    medical.personal = item.kohiIryoRiyosya;
    // Medical units have a fixed price of 10, so 500 units cost 5000.
    medical.cost = item.carePlan() ? 0 : item.iryoTensu * 10;
    if (item.kohiSeikyu > 0) {
        addToSlot(care, item.kohiName, item.kohiSeikyu);
        addToSlot(medical, item.kohiName, item.kohiIryoSeikyu);
    }
    // Care-plan fee statements have no summary, meal or specified-resident rows.
    if (item.carePlan())
        return true;

    // Further ranks add only personal shares and public claims. Units, cost, insurer's claim and
    // user's share stay those of rank 1, otherwise a service with two payers would be counted
    // twice.
    const bool further = reported(query, QStringLiteral("費用集計"), [&] {
        query.close();
        query.setSql(QStringLiteral("select a.公費本人負担額, a.公費医療利用者負担額, a.公費請求額, a.公費医療請求額, b.公費名称"
                                    " from RECEIPT.集計情報 a, RECEIPT.基本情報 b, RECEIPT.利用者情報 c,"
                                    " RECEIPT.利用者請求情報 d")
                     + kStatementKeys + QStringLiteral(" and a.適用順位 <> 1 and a.サービス種類コード = :Svs_CD")
                     + basicJoin(QStringLiteral("b"), QStringLiteral("a")) + statementJoins(QStringLiteral("a"))
                     + kConfirmed);
        bindStatement(query, jigyosyoCD, claimYM, item);
        query.parameter(QStringLiteral("Svs_CD")).setText(item.syuruiCD);
        query.open();
        for (; !query.eof(); query.next()) {
            care.personal += integer(query, QStringLiteral("公費本人負担額"));
            medical.personal += integer(query, QStringLiteral("公費医療利用者負担額"));
            if (integer(query, QStringLiteral("公費請求額")) > 0) {
                const QString name = text(query, QStringLiteral("公費名称"));
                addToSlot(care, name, integer(query, QStringLiteral("公費請求額")));
                addToSlot(medical, name, integer(query, QStringLiteral("公費医療請求額")));
            }
        }
        query.close();
    });
    if (!further)
        return false;

    // The third line: specified-resident costs from October 2005's services, meals before.
    const bool residents = fChkSinTeikyo200510(item.serviceYM.toInt());
    // Both queries return 適用順位 and 公費名称 under the same names, so one loop can read either. The
    // service type is not among the keys: items of one statement that differ only in type receive
    // the same third line.
    const ThirdLineSource& source = residents ? kResidentCosts : kMealCosts;
    return reported(query, source.tableWord, [&] {
        query.close();
        query.setSql(source.sql);
        bindStatement(query, jigyosyoCD, claimYM, item);
        query.open();
        for (; !query.eof(); query.next()) {
            // A row without a positive value here is passed over entirely, its public claim
            // included.
            if (integer(query, source.present) <= 0)
                continue;
            // The rank 1 row sets the line's own figures by assignment, while the public claims
            // below are added for every rank, each under its own law.
            if (integer(query, QStringLiteral("適用順位")) == 1) {
                if (source.units)
                    third.units = integer(query, QString::fromUtf8(source.units));
                third.cost = integer(query, source.cost);
                third.claim = integer(query, source.claim);
                third.user = integer(query, source.user);
                if (source.personal)
                    third.personal = integer(query, QString::fromUtf8(source.personal));
            }
            if (integer(query, source.publicClaim) > 0)
                addToSlot(third, text(query, QStringLiteral("公費名称")), integer(query, source.publicClaim));
        }
        query.close();
    });
}

} // namespace claimdocuments

namespace claimdocuments {

namespace {

// The name of a service type (社会資源名 of its first resource outside 制度区分 '3' and not
// contracted out) or of a municipality, each looked up once; a failed lookup is shown and the
// name left empty, the list goes on.
class ListNames {
public:
    // Only a reference is kept, so the query must outlive this object. Each new lookup closes
    // whatever the query has open, so names must not be fetched while a result is still being
    // read.
    explicit ListNames(db::Query& query) : m_query(query) {}

    QString typeName(const QString& syuruiCD)
    {
        // The callback sets the SQL and its parameter and returns the column to read. Only the
        // first row is taken, so the ordering by 社会資源ＣＤ decides which name stands for a type that
        // has several.
        return lookUp(m_types, syuruiCD, QStringLiteral("社会資源マスタ"), [&] {
            m_query.setSql(QStringLiteral("select 社会資源名 from BASIC.社会資源マスタ where サービス種類コード = :SvsCD"
                                          " and 制度区分 <> '3' and (外部委託有無 <> '2' or 外部委託有無 is null)"
                                          " order by 社会資源ＣＤ"));
            m_query.parameter(QStringLiteral("SvsCD")).setText(syuruiCD);
            return QStringLiteral("社会資源名");
        });
    }

    QString municipality(int sichosonCD)
    {
        return lookUp(m_cities, QString::number(sichosonCD), QStringLiteral("市町村マスタ"), [&] {
            m_query.setSql(QStringLiteral("select 市町村名 from BASIC.市町村マスタ where 市町村ＣＤ = :CityCD"));
            m_query.parameter(QStringLiteral("CityCD")).setInteger(sichosonCD);
            return QStringLiteral("市町村名");
        });
    }

private:
    template <class Prepare>
    QString lookUp(std::map<QString, QString>& cache, const QString& key, const QString& tableWord, Prepare&& prepare)
    {
        if (const auto found = cache.find(key); found != cache.end())
            return found->second;
        QString name;
        reported(m_query, tableWord, [&] {
            m_query.close();
            // This has to run between close and open, since it replaces the SQL of the shared
            // query.
            const QString column = prepare();
            m_query.open();
            if (!m_query.eof())
                name = m_query.field(column).asText();
            m_query.close();
        });
        // An empty name is stored too, whether the row was absent or the read failed. The same key
        // is then not queried again, and its error message appears once instead of for every item.
        cache.emplace(key, name);
        return name;
    }

    db::Query& m_query;
    std::map<QString, QString> m_types;
    std::map<QString, QString> m_cities;
};

// Year, month and day are padded to two digits, so 5, 4 and 1 give the era followed by
// "05年04月01日". If the conversion to the Japanese calendar fails, the text is empty.
QString todayText()
{
    QString era, year, month, day;
    if (!zxcommon::fDateTimeToWareki(rtl::now(), era, year, month, day))
        return {};
    const auto two = [](const QString& n) { return n.size() < 2 ? QStringLiteral("0") + n : n; };
    return era + two(year) + QStringLiteral("年") + two(month) + QStringLiteral("月") + two(day) + QStringLiteral("日");
}

} // namespace

// A printFlag of 0 previews and any other value prints. False means a failed read, an empty list
// or an unsuccessful print; a preview counts as done once it has been handed over.
bool pPrintRKR00370(db::Database& database, int printFlag, int jigyosyaCD, int jigyosyoCD, int listKind,
                    const QString& businessName, const QString& officeName, const QString& claimYM,
                    statementforms::StatementOutput& output)
{
    (void)jigyosyaCD;  // the business is named by the caller
    ui::Application::processMessages();
    db::Query query(database);
    ClaimListData data;
    if (!loadClaimList(query, jigyosyoCD, claimYM, data))
        return false;
    if (data.items.empty()) {
        // The message about an empty list appears only for a preview; a print run learns of it
        // from the return value alone.
        if (printFlag == 0)
            zxcommon::fMsgBox(QStringLiteral("M3902"), claimListTitle(listKind),
                              QStringLiteral("表示又は印刷すべきデータがありません。"));
        return false;
    }
    // Sorting has to come before the loops below: amounts, type names and subtitles are appended
    // in item order and match the items by index alone.
    sortClaimList(data.items, listKind);

    ClaimListPrint list;
    list.header = {listKind, businessName, officeName, claimYM, todayText()};
    list.headings = listColumnHeadings(data.present);
    // A row whose amounts cannot be read stops the list: its totals would be wrong.
    for (const ClaimListItem& item : data.items) {
        ListAmounts amounts;
        if (!loadListAmounts(query, jigyosyoCD, claimYM, item, amounts))
            return false;
        list.amounts.push_back(amounts);
    }
    // Names are looked up after all amounts have been read, so a list that is stopped costs no
    // lookups, and the query is free again by then.
    ListNames names(query);
    for (const ClaimListItem& item : data.items) {
        const QString type = names.typeName(item.syuruiCD);
        list.typeNames.push_back(type);
        switch (listKind) {
        // The month is the last two digits of the year and month: 200510 gives "10月".
        case 2: list.subtitles.push_back(QString::number(item.serviceYM.toInt() % 100) + QStringLiteral("月")); break;
        case 3: list.subtitles.push_back(type.trimmed()); break;
        default: list.subtitles.push_back(names.municipality(item.sichosonCD).trimmed()); break;
        }
    }
    // The items are moved out only now, because both loops above still read them.
    list.items = std::move(data.items);
    report::Document document = layOutClaimList(list);
    // The result of preview is not used, so the comma expression supplies true in its place. Only
    // the chosen branch runs, so the document is moved once.
    const bool done = printFlag == 0 ? (output.preview(std::move(document), 1), true) : output.print(std::move(document), 1);
    ui::Application::processMessages();
    return done;
}

} // namespace claimdocuments
