/*
 * Fills a TRiyosyaInfo with what the calculation of a recipient's month needs: personal data,
 * calculation settings, certifications, rates, public expenses and planned units. RecipientLoad
 * holds the steps and takes its rows from a RowSource, so the same steps serve a recipient read
 * alone and one of a batch read ahead. Each step's SQL stands once in Statements and is turned
 * into a form for one recipient or for many. The order of the steps matters: the certification is
 * chosen first, loadCertifications then builds the month's cards, and later steps complete those
 * cards. Where a batch does not hold the recipient or the month, loading falls back to statements
 * for the one recipient.
 */
#include "calc/RecipientLoader.h"
#include "calc/PlanMonthRows.h"

#include "calc/FeeRevisionDates.h"
#include "calc/StatementRows.h"
#include "framework/business/MasterLookups.h"
#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <functional>

namespace {

// Whether the system row that turns address exceptions on exists. A database error reaches the
// caller's step, which reports it: a setting that could not be read must not pass for "off".
bool addressExceptionRowExists(db::Query& query)
{
    query.close();
    query.setSql(QStringLiteral(
        "select * from BASIC.\"ＺＸシステム情報\" where SYSTEM_CD = :SystemCD and SYSTEM_SEQNO = :SystemSeqNo"));
    query.parameter(QStringLiteral("SystemCD")).setInteger(999);
    query.parameter(QStringLiteral("SystemSeqNo")).setInteger(1);
    query.open();
    const bool exists = !query.eof();
    query.close();
    return exists;
}

using carecalc::RowCursor;
using carecalc::StatementParameter;
using carecalc::StatementRows;

QString text(const RowCursor& rows, const QString& name)
{
    return rows.field(name).asText();
}

// Null gives 0. Where null and 0 must differ, the caller tests the field itself first, as
// loadReductions does for its rates.
int number(const RowCursor& rows, const QString& name)
{
    const carecalc::RowField field = rows.field(name);
    return field.isNull() ? 0 : static_cast<int>(field.asInteger());
}

// Null gives 0, which this code takes as an open end when it stands for the end of a period.
rtl::TDateTime date(const RowCursor& rows, const QString& name)
{
    const carecalc::RowField field = rows.field(name);
    return field.isNull() ? 0 : field.asDateTime();
}

// A text parameter as a query binds it: empty text is null.
db::Value textValue(const QString& value)
{
    return value.isEmpty() ? db::Value() : db::Value::text(value);
}

// For these codes loadCertifications takes the limit from GaibuItakuGendo instead of HomonGendo.
// The ranges include both ends: 4017 belongs to them and 4018 does not, and 4072 and 4074 count
// while 4073 does not. The -1 of a load of settings alone matches nothing here.
bool isOutsourcedSigen(int sigenCD)
{
    return sigenCD == 410 || sigenCD == 1410 || (sigenCD >= 4011 && sigenCD <= 4017)
           || (sigenCD >= 4061 && sigenCD <= 4067) || sigenCD == 4072 || sigenCD == 4074;
}

// A certification row with its working period.
struct CertificationRow {
    int SeqNo = 0;
    rtl::TDateTime KofuDate = 0;
    QString Jyokyo;
    int SinseiSyubetu = 0;
    int YokaigoKbnCD = 0;
    rtl::TDateTime YukoStart = 0;
    rtl::TDateTime YukoEnd = 0;  // 0 = open
    rtl::TDateTime HomonFrom = 0;
    rtl::TDateTime HomonTo = 0;
    int HomonGendo = 0;
    rtl::TDateTime TankiFrom = 0;
    rtl::TDateTime TankiTo = 0;
    int TankiGendo = 0;
    int PairFlag = 0;
    int GaibuItakuGendo = 0;
    // Derived in loadCertifications once the rows are there: the stored period, cut where the next
    // row starts.
    rtl::TDateTime WorkStart = 0;
    rtl::TDateTime WorkEnd = 0;  // 0 = open

    // Compares months, not days, so one day in the month is enough: a period from 20 May to 3 June
    // covers both May and June.
    bool CoversMonth(int yyyymm) const
    {
        return rtl::toMonthKey(WorkStart) <= yyyymm
               && (WorkEnd == 0 || rtl::toMonthKey(WorkEnd) >= yyyymm);
    }
};

// ---- The statements of a load

// What a load reads, one statement each.
enum class Step {
    // The values index Statements and the per-step arrays of the masters and the batch, so a new
    // step takes the same position here and in Statements.
    Choice,
    Recipient,
    Settings,
    MonthItems,
    Qualifications,
    Certifications,
    Notification,
    LevelNames,
    Card,
    Municipality,
    BoardLimits,
    Restriction,
    SocialReduction,
    Reductions,
    PublicExpense,
    BurdenStage,
    AddressExceptions,
    PlannedUnits,
};
// Taken from the last enumerator; a step added behind PlannedUnits has to be named here instead.
constexpr int StepCount = int(Step::PlannedUnits) + 1;

// A statement written once for one recipient and for many: {who} stands for the condition on
// the recipient column, {id} for that column in the select list (many recipients only), and
// {only} for a condition of one recipient's statement that a load of many applies to the rows
// itself. A statement without a recipient column reads rows every recipient shares.
struct StepStatement {
    Step step;
    const char* detail;           // the table a database error names
    // The nullptr does more than leave out {who}: it is also the sign by which the masters keep a
    // step's rows for a whole month and a batch hands them out ungrouped.
    const char* recipientColumn;  // as written in the statement; nullptr for shared rows
    const char* only;             // the one-recipient condition of {only}
    const char* sql;
};

// The reads offer a common set of parameters by name, and a statement names those it needs. Month
// conditions have the form "start <= :Last and (end >= :First or end is null)", which takes a row
// in force on at least one day: for June, a row starting on 30 June counts and one ended on 31 May
// does not. The order by clauses are part of the logic, since loaders rely on them to take the
// first row, or to let a later row replace an earlier one.
const StepStatement Statements[] = {
    {Step::Choice, "要介護認定情報履歴", "ＩＤ番号", "",
     "select {id}ＳＥＱＮＯ, 実質有効開始日, 有効期間終了 from basic.要介護認定情報VIEW where {who}"
     " and 実質有効開始日 <= :Last and (有効期間終了 >= :First or 有効期間終了 is null)"
     " order by 実質有効開始日 desc"},
    // The columns the load takes (the table has many more).
    {Step::Recipient, "要介護者マスタ", "ＩＤ番号", "",
     "select {id}氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 生年月日, 性別, 自己負担上限額,"
     " 旧措置対象, 旧措置給付率, 痴呆専門棟加算有無, 標準負担額, 精神科医療養指導加算, 特別食加算, 保険料段階,"
     " 訪個別リハ摘要, 通個別リハ摘要, 通リ重度療養管理摘要, 短老重度療養管理摘要, 居住環境区分,"
     " 栄養マネジ加算有無, 経口移行加算有無, 短期多床理由, 施設多床理由, 経口維持加算, リハマネジメント加算,"
     " 短期集中リハ実施加算, 在宅入所相互利用加算, 福祉施設個別機能訓練, 口腔機能維持管理加算, 認知症専門ケア加算,"
     " 認知症専門加算GH, 中山間地域提供加算F, 口腔機能維持体制加算, 医療機関連携加算有無, 特定診療重度,"
     " 特別診療重度, 主傷病名, 短生医療連携強化, 療養機能強化型摘要, 療養機能強化型DCP, DPCコード,"
     " 利用者状態等コード"
     " from BASIC.\"要介護者マスタ\" where {who}"},
    {Step::Settings, "請求情報", "a.利用者ID", "",
     "select {id}a.社会資源ID, a.サービス機関ID, a.算定項目ID, a.適用開始日, a.適用終了日,"
     " a.システム区分, a.起算日, a.月加算算定不可, b.社会資源種類ＣＤ, b.社会資源種類リスト,"
     " b.算定区分, b.日割判断有無, b.算定方法, b.算定下限日数, b.算定上限日数, b.月間展開方法,"
     " b.算定下限時間"
     " from BASIC.\"RK利用者算定情報\" a, BASIC.\"社会資源算定項目Ｍ\" b"
     " where {who} and a.社会資源ID = b.社会資源ＣＤ and a.算定項目ID = b.算定項目ＣＤ"
     " and a.適用開始日 <= :Last and (a.適用終了日 >= :First or a.適用終了日 is null)"
     " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
     " and nvl(b.基本サービス減算区分, ' ') <> '8'"
     " order by a.社会資源ID, a.サービス機関ID desc, a.算定項目ID, a.適用開始日"},
    {Step::MonthItems, "請求情報", nullptr, "",
     "select 社会資源ＣＤ, 社会資源種類ＣＤ, 社会資源種類リスト, 算定項目ＣＤ, 適用開始日, 適用終了日,"
     " 算定区分, 日割判断有無, 算定方法, 算定下限日数, 算定上限日数, 月間展開方法, 算定下限時間"
     " from BASIC.\"社会資源算定項目Ｍ\" where 算定区分 in (4, 5)"
     " and 適用開始日 <= :Last and (適用終了日 >= :First or 適用終了日 is null)"
     " and nvl(基本サービス減算区分, ' ') <> '8'"
     " order by 社会資源ＣＤ, 算定項目ＣＤ, 適用開始日"},
    {Step::Qualifications, "請求情報", nullptr, "",
     "select a.社会資源ＣＤ, a.算定項目ＣＤ, a.資格IDS, a.制限区分"
     " from BASIC.社資算定Ｍ資格制限 a, BASIC.社会資源算定項目Ｍ b"
     " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.社会資源種類ＣＤ = b.社会資源種類ＣＤ"
     " and a.施設等区分ＣＤ = b.施設等区分ＣＤ and a.人員配置区分ＣＤ = b.人員配置区分ＣＤ"
     " and a.算定項目ＣＤ = b.算定項目ＣＤ and a.適用開始日 = b.適用開始日"
     " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
     " order by a.社会資源ＣＤ, a.社会資源種類ＣＤ, a.施設等区分ＣＤ, a.人員配置区分ＣＤ,"
     " a.算定項目ＣＤ, a.適用開始日, a.SEQNO"},
    // The certification in use and those of its pair; many recipients read all theirs.
    {Step::Certifications, "要介護認定情報履歴", "ＩＤ番号",
     " and (ＳＥＱＮＯ = :SeqNo or ペアフラグ = (select ペアフラグ from BASIC.\"要介護認定情報VIEW\""
     " where ＩＤ番号 = :RiyoID2 and ＳＥＱＮＯ = :SeqNo2))",
     "select ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ, 有効期間開始,"
     " 有効期間終了, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, 短期入所管理期間自,"
     " 短期入所管理期間至, 短期入所限度基準額, ペアフラグ, 外部委託上限額"
     " from BASIC.\"要介護認定情報VIEW\" where {who}{only}"
     " order by ＳＥＱＮＯ"},
    // The offices of the provider kind are few: they are found once for all the usage rows
    // (each office and its resource are one row by their keys, so no usage row is repeated).
    {Step::Notification, "利用履歴", "a.ＩＤ番号", "",
     "select {id}a.届出年月日 from BASIC.\"利用履歴\" a"
     " where {who} and a.サービス機関ＣＤ in (select b.サービス機関ＣＤ from BASIC.サービス機関 b, BASIC.社会資源マスタ c"
     " where b.社会資源ＣＤ = c.社会資源ＣＤ and c.事業者区分 = '1')"
     " and a.開始年月日 <= :Kijun and nvl(a.終了年月日, to_date('9999/12/31')) >= :Kijun2"},
    {Step::LevelNames, "介護保険名称マスタ", nullptr, "",
     "select ＣＤ, 内容 from BASIC.\"介護保険名称マスタ\" where 項番 = 14"
     " and 適用開始日 <= :Kijun and (適用終了日 >= :Kijun2 or 適用終了日 is null)"
     " order by ＣＤ, 適用開始日"},
    // The card of the certification in use; many recipients read all theirs.
    {Step::Card, "介護保険証", "ＩＤ番号", " and 交付年月日 = :Kofu",
     "select {id}交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分 from BASIC.\"介護保険証\""
     " where {who}{only}"},
    // The card's municipality; many recipients read the whole (small) table.
    {Step::Municipality, "市町村マスタ", nullptr, " where 市町村ＣＤ = :SichosonCD",
     "select 市町村ＣＤ, 保険者番号, 市町村名 from BASIC.\"市町村マスタ\"{only}"},
    {Step::BoardLimits, "審査会指定SVC種類", "ＩＤ番号", "",
     "select {id}ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額 from BASIC.\"審査会指定SVC種類\""
     " where {who} order by ＳＥＱＮＯ, 社会資源ＣＤ"},
    {Step::Restriction, "給付制限", "ＩＤ番号", "",
     "select {id}制限開始年月日, 制限終了年月日, 給付制限率, 給付制限内容 from BASIC.\"給付制限\""
     " where {who} and 制限開始年月日 <= :Last"
     " and (制限終了年月日 >= :First or 制限終了年月日 is null) order by 制限開始年月日"},
    {Step::SocialReduction, "社会福祉利用負担軽減", "ＩＤ番号", "",
     "select {id}減額割合, 確認番号, 介護費軽減非対象, 介護費計算区分 from BASIC.\"社会福祉利用負担軽減\""
     " where {who} and 適用年月日 <= :Last and (有効期限 >= :First or 有効期限 is null)"
     " order by 適用年月日 desc"},
    {Step::Reductions, "給付制限", "ＩＤ番号", "",
     "select {id}減免開始年月日, 減免終了年月日, 減免給付率, 負担割合証給付率 from BASIC.\"利用者減免給付\""
     " where {who} and 減免開始年月日 <= :Last"
     " and (減免終了年月日 >= :First or 減免終了年月日 is null) order by 減免開始年月日"},
    {Step::PublicExpense, "給付制限", "a.ＩＤ番号", "",
     "select {id}b.公費負担医療等名称, a.公費開始年月日, a.公費終了年月日, a.公費給付率, a.条件１,"
     " a.利用者本人負担額, a.公費負担者番号, a.公費受給者番号, b.法別番号, b.優先順位"
     " from BASIC.\"利用者公費負担医療等\" a, BASIC.\"公費負担医療等マスタ\" b"
     " where {who} and a.公費負担医療等ＣＤ = b.公費負担医療等ＣＤ"
     " and a.公費開始年月日 <= :Last and (a.公費終了年月日 >= :First or a.公費終了年月日 is null)"
     " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
     " order by b.優先順位, a.公費負担医療等ＣＤ, a.公費開始年月日"},
    {Step::BurdenStage, "特入介護サービス費等", "ＩＤ番号", "",
     "select {id}適用年月日, 有効期限, 利用者負担段階ＣＤ from BASIC.\"特入介護サービス費等\""
     " where {who} and 適用年月日 <= :Last and (有効期限 >= :First or 有効期限 is null)"
     " order by 適用年月日"},
    {Step::AddressExceptions, "住所地特例", "b.利用者ID", "",
     "select {id}a.市町村ＣＤ, c.保険者番号, c.市町村名, a.適用開始日, a.適用終了日"
     " from BASIC.RK住所地特例 a, GROUPWARE.REイベント記録 b, basic.市町村マスタ c"
     " where a.運用ID = b.運用グループID and a.イベント日 = b.イベント日 and a.イベントID = b.イベントID"
     " and {who} and a.市町村ＣＤ = c.市町村ＣＤ"
     " and a.適用開始日 <= :Last and (a.適用終了日 >= :First or a.適用終了日 is null)"
     " order by a.適用開始日"},
    {Step::PlannedUnits, "計画単位数", "a.ＩＤ番号", "",
     "select {id}a.事業所ＣＤ, b.事業所番号, a.社会資源ＣＤ, a.計画単位数"
     " from BASIC.計画単位数 a, BASIC.事業所マスタ b"
     " where a.事業所ＣＤ = b.事業所ＣＤ and a.提供年月 = :Month and {who}"
     " order by a.事業所ＣＤ, a.社会資源ＣＤ"},
};

// This checks the number of entries, not their order. Two entries swapped would still compile, and
// statementOf would hand out the wrong SQL.
static_assert(std::size(Statements) == StepCount, "one statement per step, in the order of the steps");

const StepStatement& statementOf(Step step)
{
    return Statements[int(step)];
}

// The name a recipient column has in the rows ("a.利用者ID" gives "利用者ID").
QString resultName(const char* column)
{
    const QString name = QString::fromUtf8(column);
    // Without a dot indexOf gives -1 and mid(0) keeps the whole name, so a column written without
    // an alias passes unchanged.
    return name.mid(name.indexOf(QLatin1Char('.')) + 1);
}

// The statement for one recipient (parameter :RiyoID).
QString oneRecipientSql(const StepStatement& statement)
{
    QString sql = QString::fromUtf8(statement.sql);
    if (statement.recipientColumn != nullptr)
        sql.replace(QLatin1String("{who}"), QString::fromUtf8(statement.recipientColumn) + QStringLiteral(" = :RiyoID"));
    // The recipient column is left out of the select list because the rows belong to one known
    // recipient. The {only} condition goes in as written: the card's statement ends in "ＩＤ番号 =
    // :RiyoID and 交付年月日 = :Kofu".
    return sql.replace(QLatin1String("{id}"), QString()).replace(QLatin1String("{only}"), QString::fromUtf8(statement.only));
}

// The statement for many recipients, their column first: `count` of them listed (parameters
// :R0 to :Rcount-1), or, with a count below zero, every recipient from :Low to :High.
QString manyRecipientsSql(const StepStatement& statement, int count)
{
    // With a count of 3 the condition becomes "ＩＤ番号 in (:R0, :R1, :R2)". A statement without a
    // recipient column ignores the count, which lets MonthMasterRows pass 0; for the others a
    // count of 0 would leave an empty list in the SQL, so RecipientMonthBatch::read returns before
    // it gets here with no recipients.
    QString sql = QString::fromUtf8(statement.sql);
    if (statement.recipientColumn != nullptr) {
        const QString column = QString::fromUtf8(statement.recipientColumn);
        if (count < 0) {
            sql.replace(QLatin1String("{who}"), column + QStringLiteral(" between :Low and :High"));
        } else {
            QStringList names;
            for (int index = 0; index < count; ++index)
                names << QStringLiteral(":R%1").arg(index);
            sql.replace(QLatin1String("{who}"), column + QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + u')');
        }
        // A statement that does not select the column selects it first.
        if (sql.contains(QLatin1String("{id}")))
            sql.replace(QLatin1String("{id}"), column + QStringLiteral(", "));
    }
    // Dropping {only} widens the result, so loadCertifications, loadCard and loadMunicipality test
    // the rows again themselves.
    return sql.replace(QLatin1String("{only}"), QString());
}

// Digits, then nothing but the '*' that pads an ID to its column's width.
bool digitsThenPadding(const QByteArray& AID)
{
    // Everything before the first '*' must be digits and everything from it on must be '*':
    // "0012**" passes and "12*4" fails. Text of nothing but '*' passes too, as both parts may be
    // empty.
    const auto padding = std::find(AID.cbegin(), AID.cend(), '*');
    return std::all_of(AID.cbegin(), padding, [](char c) { return c >= '0' && c <= '9'; })
           && std::all_of(padding, AID.cend(), [](char c) { return c == '*'; });
}

// What a read of many asks before its rows: whether the system row that turns address
// exceptions on exists, and how many recipients the master holds from :Low to :High.
const QString& batchProbeSql()
{
    // The two counts are read by position, 0 for the system row and 1 for the recipients in range,
    // so their order here is fixed. The statement selects from dual and gives one row even when
    // both counts are 0.
    static const QString sql = QStringLiteral(
        "select (select count(*) from BASIC.\"ＺＸシステム情報\" where SYSTEM_CD = 999 and SYSTEM_SEQNO = 1) as 住所地特例行,"
        " (select count(*) from BASIC.\"要介護者マスタ\" where ＩＤ番号 between :Low and :High) as 範囲内人数 from dual");
    return sql;
}

// ---- Where a load's rows come from

class RowSource {
public:
    virtual ~RowSource() = default;
    // The step's rows for the recipient. `parameters` are the step's own values beside the
    // recipient and the month's first and last days.
    virtual RowCursor rows(Step step, const std::vector<StatementParameter>& parameters) = 0;
    // The recipient's certifications in force in part of the month (the choice's rows for
    // the month, whatever period the record names).
    virtual RowCursor monthChoiceRows() = 0;
    // Whether BASIC.ＺＸシステム情報 holds the row that turns address exceptions on.
    virtual bool addressExceptionsOn() = 0;
    // The day the rows were read.
    virtual rtl::TDateTime readDate() = 0;
};

db::Database& databaseOf(db::Query& query)
{
    db::Database* database = query.database();
    if (database == nullptr)
        throw db::DatabaseError(QStringLiteral("The query has no database."));
    return *database;
}

} // namespace

namespace carecalc {

// The shared rows of a month, each read at its first use.
class MonthMasterRows {
public:
    explicit MonthMasterRows(rtl::TDateTime kijyunDate) : kijyunDate_(kijyunDate) {}

    // The step's rows as a read of many recipients reads them (the municipalities whole).
    const StatementRows& rows(db::Query& query, Step step)
    {
        // The slot is filled only after a read has succeeded; one that throws leaves it empty, and
        // the next recipient tries again.
        std::optional<StatementRows>& kept = steps_[std::size_t(step)];
        if (!kept) {
            const std::vector<StatementParameter> parameters = {
                {QStringLiteral("First"), db::Value::dateTime(rtl::firstDayOfMonth(kijyunDate_))},
                {QStringLiteral("Last"), db::Value::dateTime(rtl::lastDayOfMonth(kijyunDate_))},
                {QStringLiteral("Kijun"), db::Value::dateTime(kijyunDate_)},
                {QStringLiteral("Kijun2"), db::Value::dateTime(kijyunDate_)}};
            // The count of 0 has no effect, because OneRecipientRows asks here only for steps
            // without a recipient column. Such a step is read without its {only} condition, and
            // the caller picks its row.
            kept = StatementRows(databaseOf(query), manyRecipientsSql(statementOf(step), 0), parameters);
        }
        return *kept;
    }

    bool addressExceptionsOn(db::Query& query)
    {
        // The optional tells "not asked yet" from "asked and off", so an answer of false is kept
        // as well and not asked again for the next recipient.
        if (!addressExceptionsOn_)
            addressExceptionsOn_ = addressExceptionRowExists(query);
        return *addressExceptionsOn_;
    }

private:
    // A day and not just a month: the level names are read as of this day, so rows kept for 1 June
    // may not fit a calculation for 15 June.
    const rtl::TDateTime kijyunDate_;
    std::array<std::optional<StatementRows>, StepCount> steps_;
    std::optional<bool> addressExceptionsOn_;
};

RecipientMonthMasters::RecipientMonthMasters(rtl::TDateTime kijyunDate)
    : m_kijyunDate(kijyunDate), m_rows(std::make_unique<MonthMasterRows>(kijyunDate))
{
}

// Defined here, where MonthMasterRows is complete; the unique_ptr that owns it cannot be destroyed
// from a place that has only the forward declaration.
RecipientMonthMasters::~RecipientMonthMasters() = default;

} // namespace carecalc

namespace {

// One recipient: each step runs its statement, except the shared rows a month's masters
// hold (masters may be nullptr).
class OneRecipientRows : public RowSource {
public:
    OneRecipientRows(db::Query& query, const QString& id, rtl::TDateTime first, rtl::TDateTime last,
                     carecalc::MonthMasterRows* masters = nullptr)
        : query_(query), id_(id), first_(first), last_(last), masters_(masters)
    {
    }

    RowCursor rows(Step step, const std::vector<StatementParameter>& parameters) override
    {
        // The kept rows do not depend on the step's own parameters, which are dropped here. A
        // loader that passes some, such as loadMunicipality, must therefore find its row itself.
        if (masters_ != nullptr && statementOf(step).recipientColumn == nullptr)
            return RowCursor(masters_->rows(query_, step));
        std::vector<StatementParameter> all = {{QStringLiteral("RiyoID"), textValue(id_)},
                                               {QStringLiteral("First"), db::Value::dateTime(first_)},
                                               {QStringLiteral("Last"), db::Value::dateTime(last_)}};
        // The step's own values follow the month's. They may repeat a name: the choice for a
        // period passes its own First and Last.
        all.insert(all.end(), parameters.begin(), parameters.end());
        // The rows live in this one member and are replaced by the next statement, so a step has
        // to be done with its cursor before rows() is called again.
        current_ = StatementRows(databaseOf(query_), oneRecipientSql(statementOf(step)), all);
        return RowCursor(current_);
    }

    // Passing no values of its own leaves the choice with the month's first and last day.
    RowCursor monthChoiceRows() override { return rows(Step::Choice, {}); }

    bool addressExceptionsOn() override
    {
        return masters_ != nullptr ? masters_->addressExceptionsOn(query_) : addressExceptionRowExists(query_);
    }
    rtl::TDateTime readDate() override { return rtl::today(); }

private:
    db::Query& query_;
    // A reference: the caller's ID has to outlive this source.
    const QString& id_;
    const rtl::TDateTime first_;
    const rtl::TDateTime last_;
    carecalc::MonthMasterRows* masters_;
    StatementRows current_;
};

} // namespace

namespace carecalc {

// The rows of many recipients, read once per step, and each recipient's share of them.
class RecipientRowsOfMonth {
public:
    struct StepRows {
        StatementRows rows;
        RecipientRowGroups groups;  // shared rows: none
    };

    // Steps that the batch leaves out stay empty here. RecipientLoad skips those steps under the
    // same conditions, so the empty rows are not mistaken for "nothing stored".
    std::array<StepRows, StepCount> steps;
    // Numbers run from 0 in the order in which the IDs first appear. The same number names the
    // recipient's parameter in a listed read (:R0, :R1) and selects the recipient's group of rows.
    QHash<QString, int> recipients;  // ID to its number in the read
    bool addressExceptionsOn = false;
    rtl::TDateTime readDate = 0;

    RowCursor rowsOf(Step step, int recipient) const
    {
        const StepRows& read = steps[std::size_t(step)];
        if (statementOf(step).recipientColumn == nullptr)
            return RowCursor(read.rows);
        return read.groups.rowsOf(read.rows, recipient);
    }

    // The recipient's certifications of the month in force in part of the period, in the
    // order of the choice: what its statement selects for that period, within the month.
    std::vector<int> choiceRowsIn(int recipient, rtl::TDateTime from, rtl::TDateTime to) const
    {
        const StepRows& read = steps[std::size_t(Step::Choice)];
        const int startColumn = read.rows.column(QStringLiteral("実質有効開始日"));
        const int endColumn = read.rows.column(QStringLiteral("有効期間終了"));
        std::vector<int> chosen;
        const auto [first, last] = read.groups.indicesOf(recipient);
        for (const int* row = first; row != last; ++row) {
            const carecalc::RowField start = read.rows.field(*row, startColumn);
            const carecalc::RowField end = read.rows.field(*row, endColumn);
            // Does in memory what the statement does for a period. For 10 to 20 June, a row ended
            // on 9 June is out and an open one starting on 20 June is in. A null start is refused,
            // as the comparison in SQL would not hold either.
            if (!start.isNull() && start.asDateTime() <= to && (end.isNull() || end.asDateTime() >= from))
                chosen.push_back(*row);
        }
        return chosen;
    }

    // Groups the step's rows by recipient, each group in the rows' order.
    void group(Step step)
    {
        StepRows& read = steps[std::size_t(step)];
        const char* column = statementOf(step).recipientColumn;
        if (column == nullptr)
            return;
        // Recipients that are not in the map, which a read by range can bring along, have no
        // number and so no group.
        read.groups = RecipientRowGroups(read.rows, read.rows.column(resultName(column)), recipients);
    }
};

// The statements of a read of many: those listing the recipients made once per number of
// them, those of a range once.
class ManyRecipientStatements {
public:
    // count < 0: the range's statement.
    const QString& text(const StepStatement& statement, int count)
    {
        // The range's text does not depend on how many recipients there are, so it survives a
        // change of the count.
        if (count < 0) {
            QString& sql = m_rangeTexts[std::size_t(statement.step)];
            if (sql.isEmpty())
                sql = manyRecipientsSql(statement, -1);
            return sql;
        }
        // A new count drops the listed texts of all steps. Reads of 50, 50 and 20 recipients build
        // them for the first, use them again for the second and build them anew for the third.
        if (count != m_count) {
            m_texts = {};
            m_count = count;
        }
        QString& sql = m_texts[std::size_t(statement.step)];
        if (sql.isEmpty())
            sql = manyRecipientsSql(statement, count);
        return sql;
    }

private:
    // A number no listed read has, so the first one sets the count.
    int m_count = -1;
    std::array<QString, StepCount> m_texts;
    std::array<QString, StepCount> m_rangeTexts;
};

} // namespace carecalc

namespace {

// A recipient of a read of many: its share of the rows. A record of a period of the caller's
// (NinteiSeqNo -2) chooses its certification among those in force in the period, which lies
// within the month.
class ReadRecipientRows : public RowSource {
public:
    ReadRecipientRows(const carecalc::RecipientRowsOfMonth& read, int recipient, const TRiyosyaInfo& riyosya)
        : read_(read), recipient_(recipient)
    {
        // Settled in the constructor, before the load runs, because chooseCertification overwrites
        // the -2 that marks a record with a period.
        if (riyosya.NinteiSeqNo == -2)
            periodChoice_ = read.choiceRowsIn(recipient, riyosya.TaisyoFrom, riyosya.TaisyoTo);
    }

    // The parameters are not used: the rows were read for many recipients at once, and the loaders
    // apply the narrower conditions themselves.
    RowCursor rows(Step step, const std::vector<StatementParameter>&) override
    {
        // The optional counts, not the number of rows in it. A period with nothing in force gives
        // an empty cursor here and does not fall back to the month's rows; chooseCertification
        // asks for those separately.
        if (step == Step::Choice && periodChoice_) {
            const int* first = periodChoice_->data();
            return RowCursor(read_.steps[std::size_t(step)].rows, first, first + periodChoice_->size());
        }
        return read_.rowsOf(step, recipient_);
    }
    RowCursor monthChoiceRows() override { return read_.rowsOf(Step::Choice, recipient_); }
    bool addressExceptionsOn() override { return read_.addressExceptionsOn; }
    rtl::TDateTime readDate() override { return read_.readDate; }

private:
    const carecalc::RecipientRowsOfMonth& read_;
    const int recipient_;
    std::optional<std::vector<int>> periodChoice_;
};

// ---- The load of one recipient

class RecipientLoad {
public:
    RecipientLoad(RowSource& source, const QString& id, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate,
                  int sigenCD)
        : source_(source), id_(id), riyosya_(riyosya), kijyunDate_(kijyunDate), sigenCD_(sigenCD),
          first_(rtl::firstDayOfMonth(kijyunDate)), last_(rtl::lastDayOfMonth(kijyunDate)),
          month_(rtl::toMonthKey(kijyunDate))
    {
    }

    bool run();
    // The calculation settings alone.
    bool runSettings();
    // Whether a false run ended at a database error (shown), rather than for want of a
    // certification in force.
    bool readFailed() const { return failed_; }

private:
    // Runs one step; a database error shows M3006 with the step's table and ends the load.
    bool step(Step which, const std::function<bool()>& work)
    {
        // A step that returns false without an exception leaves failed_ unset. That is how runLoad
        // tells a recipient without a certification from a failed read. Exceptions other than
        // engine errors pass through to the caller.
        try {
            return work();
        } catch (const db::EngineError& error) {
            ShowCalcDatabaseError(QStringLiteral("M3006"), QString(), error, QString::fromUtf8(statementOf(which).detail));
            failed_ = true;
            return false;
        }
    }
    RowCursor read(Step step, const std::vector<StatementParameter>& parameters = {})
    {
        return source_.rows(step, parameters);
    }
    std::vector<StatementParameter> kijunParameters() const
    {
        return {{QStringLiteral("Kijun"), db::Value::dateTime(kijyunDate_)},
                {QStringLiteral("Kijun2"), db::Value::dateTime(kijyunDate_)}};
    }

    void chooseCertification();
    bool loadRecipient();
    bool loadSettings();
    bool loadMonthItems();
    bool loadQualifications();
    // The setting of the resource, organisation (-1: any) and item from `start`; made from
    // the row, with the fields both setting tables hold, when there is none yet (`created`).
    TSeikyuInfo& settingOf(const RowCursor& rows, int sigen, int kikan, int item, rtl::TDateTime start,
                           bool& created);
    void addSettingKinds(const RowCursor& rows, TSeikyuInfo& setting);
    bool loadCertifications();
    bool loadNotification();
    bool loadLevelNames();
    bool loadCard();
    bool loadMunicipality();
    bool loadBoardLimits();
    bool loadRestriction();
    bool loadSocialReduction();
    bool loadReductions();
    bool loadPublicExpense();
    bool loadBurdenStage();
    bool loadAddressExceptions();
    bool loadPlannedUnits();

    RowSource& source_;
    const QString id_;
    TRiyosyaInfo& riyosya_;
    const rtl::TDateTime kijyunDate_;
    const int sigenCD_;
    const rtl::TDateTime first_;
    const rtl::TDateTime last_;
    const int month_;
    // The issue day of the certification in use, handed from loadCertifications to loadCard.
    rtl::TDateTime cardDate_ = 0;
    // The certification whose pair is read when the record names none (NinteiSeqNo -1).
    int chosenSeqNo_ = -1;
    bool failed_ = false;
};

void RecipientLoad::chooseCertification()
{
    // -1 asks for the certification in force in the month and -2 for one in force from TaisyoFrom
    // to TaisyoTo; another number is a choice already made and is kept. This runs outside step(),
    // so a database error here is not shown as M3006 but goes to the caller.
    if (riyosya_.NinteiSeqNo != -1 && riyosya_.NinteiSeqNo != -2)
        return;
    const bool period = riyosya_.NinteiSeqNo == -2;
    RowCursor rows = read(Step::Choice,
                          {{QStringLiteral("First"), db::Value::dateTime(period ? riyosya_.TaisyoFrom : first_)},
                           {QStringLiteral("Last"), db::Value::dateTime(period ? riyosya_.TaisyoTo : last_)}});
    // The rows come with the latest start first, so of certifications from 1 April and from 16
    // June, a load for June takes the second. With no row the number is -1, and loadCertifications
    // looks for one itself.
    riyosya_.NinteiSeqNo = rows.eof() ? -1 : number(rows, QStringLiteral("ＳＥＱＮＯ"));
    if (!period || riyosya_.NinteiSeqNo != -1)
        return;
    // Nothing in force in the period: the month's certifications are read, from the pair of
    // the highest-numbered one in force in part of the month, and the one in force in the
    // month is taken among them.
    for (RowCursor month = source_.monthChoiceRows(); !month.eof(); month.next())
        chosenSeqNo_ = std::max(chosenSeqNo_, number(month, QStringLiteral("ＳＥＱＮＯ")));
}

bool RecipientLoad::loadRecipient()
{
    riyosya_.RiyosyaKey = zxcommon::fChrKeyPut(id_);
    riyosya_.RiyosyaID = id_;
    RowCursor rows = read(Step::Recipient);
    // A missing master row does not end the load: the ID and its key are set, the personal fields
    // stay as they were, and the next steps go on.
    if (rows.eof())
        return true;
    auto t = [&rows](const QString& name) { return text(rows, name); };
    TRiyosyaInfo& r = riyosya_;
    r.SimeiSei = t(QStringLiteral("氏名姓"));
    r.SimeiMei = t(QStringLiteral("氏名名"));
    r.SimeiSeiKana = t(QStringLiteral("氏名姓カナ"));
    r.SimeiMeiKana = t(QStringLiteral("氏名名カナ"));
    r.BirthDate = date(rows, QStringLiteral("生年月日"));
    const QString sex = t(QStringLiteral("性別"));
    r.Seibetu = sex == QLatin1String("1")   ? QStringLiteral("男")
                : sex == QLatin1String("2") ? QStringLiteral("女")
                                            : QString();
    r.JikoFutanJyogen = number(rows, QStringLiteral("自己負担上限額"));
    r.Kyusoti = t(QStringLiteral("旧措置対象"));
    // Tested for null first, because number() would turn a missing rate into 0 instead of 90.
    r.KyusotiKyufuRitu = rows.field(QStringLiteral("旧措置給付率")).isNull()
                             ? 90
                             : number(rows, QStringLiteral("旧措置給付率"));
    r.ChihoSenmonto = t(QStringLiteral("痴呆専門棟加算有無"));
    r.HyojunFutangaku = t(QStringLiteral("標準負担額"));
    r.SeisinkaRyoyo = rtl::toIntDef(t(QStringLiteral("精神科医療養指導加算")), 1);
    r.TokubetuSyoku = t(QStringLiteral("特別食加算"));
    // Kept as a number beside the text above; text that gives no number counts as 1, as it does
    // for SeisinkaRyoyo.
    r.TokubetuSyokuNo = rtl::toIntDef(r.TokubetuSyoku, 1);
    r.HokenryoDankai = t(QStringLiteral("保険料段階"));
    r.HoKobetuRiha = t(QStringLiteral("訪個別リハ摘要"));
    r.TuKobetuRiha = t(QStringLiteral("通個別リハ摘要"));
    r.TuRihaJyudo = t(QStringLiteral("通リ重度療養管理摘要"));
    r.TanRoJyudo = t(QStringLiteral("短老重度療養管理摘要"));
    r.KyojuKankyoKbn = t(QStringLiteral("居住環境区分"));
    r.EiyoManeKasan = t(QStringLiteral("栄養マネジ加算有無"));
    r.KeikoIkoKasan = t(QStringLiteral("経口移行加算有無"));
    r.TankiTasyoRiyu = t(QStringLiteral("短期多床理由"));
    r.SisetuTasyoRiyu = t(QStringLiteral("施設多床理由"));
    r.KeikoIjiKasan = t(QStringLiteral("経口維持加算"));
    r.RihaManeKasan = t(QStringLiteral("リハマネジメント加算"));
    r.TankiSyutyuRiha = t(QStringLiteral("短期集中リハ実施加算"));
    r.ZaitakuNyusyoSogo = t(QStringLiteral("在宅入所相互利用加算"));
    r.FukusiKobetuKinou = t(QStringLiteral("福祉施設個別機能訓練"));
    r.KokuIjiKanri = t(QStringLiteral("口腔機能維持管理加算"));
    r.NinchiSenmonCare = t(QStringLiteral("認知症専門ケア加算"));
    r.NinchiSenmonGH = t(QStringLiteral("認知症専門加算GH"));
    r.TyusankanTeikyoF = t(QStringLiteral("中山間地域提供加算F"));
    r.KokuIjiTaisei = t(QStringLiteral("口腔機能維持体制加算"));
    r.IryoKikanRenkei = t(QStringLiteral("医療機関連携加算有無"));
    r.TokuteiSinryoJyudo = t(QStringLiteral("特定診療重度"));
    r.TokubetuSinryoJyudo = t(QStringLiteral("特別診療重度"));
    r.SyuSyobyoName = t(QStringLiteral("主傷病名"));
    r.TanseiIryoRenkei = t(QStringLiteral("短生医療連携強化"));
    r.RyoyoKinoKyoka = t(QStringLiteral("療養機能強化型摘要"));
    r.RyoyoKinoKyokaDCP = t(QStringLiteral("療養機能強化型DCP"));
    r.DPCCode = t(QStringLiteral("DPCコード"));
    r.RiyosyaJyotaiCode = t(QStringLiteral("利用者状態等コード"));
    return true;
}

void RecipientLoad::addSettingKinds(const RowCursor& rows, TSeikyuInfo& setting)
{
    // Keeps a kind from being listed twice, within a row or over several rows of one setting: kind
    // 11 with the list "11,12" gives 11 and 12.
    const auto addKind = [&setting](const QString& kind) {
        if (!kind.isEmpty() && !setting.SyuruiList.contains(kind))
            setting.SyuruiList.add(kind);
    };
    const int kind = number(rows, QStringLiteral("社会資源種類ＣＤ"));
    // A kind of -1 stands for no single kind; the kinds then come from the list alone.
    if (kind != -1)
        addKind(QString::number(kind));
    for (const QString& entry : rtl::splitCommaText(text(rows, QStringLiteral("社会資源種類リスト"))))
        addKind(entry.trimmed());
}

TSeikyuInfo& RecipientLoad::settingOf(const RowCursor& rows, int sigen, int kikan, int item, rtl::TDateTime start,
                                      bool& created)
{
    created = false;
    // Rows that agree in resource, agency, item and start share one setting. The first of them
    // gives the fields, and the callers let the later ones add their kinds only.
    if (TSeikyuInfo* setting = riyosya_.FindSanteiSettei(sigen, kikan, item, start))
        return *setting;
    created = true;
    auto made = std::make_unique<TSeikyuInfo>();
    made->SigenCD = sigen;
    made->KikanCD = kikan;
    made->SanteiKomokuCD = item;
    made->TekiyoStart = start;
    // Kept beside the end date because a null end is stored there as 0.
    made->TekiyoOpen = rows.field(QStringLiteral("適用終了日")).isNull();
    made->TekiyoEnd = date(rows, QStringLiteral("適用終了日"));
    made->SanteiKbn = number(rows, QStringLiteral("算定区分"));
    made->HiwariHandan = text(rows, QStringLiteral("日割判断有無")) == QLatin1String("2");
    made->SanteiHoho = number(rows, QStringLiteral("算定方法"));
    made->KagenNissu = text(rows, QStringLiteral("算定下限日数"));
    made->JyogenNissu = text(rows, QStringLiteral("算定上限日数"));
    made->GekkanTenkai = number(rows, QStringLiteral("月間展開方法"));
    made->KagenJikan = text(rows, QStringLiteral("算定下限時間"));
    riyosya_.SeikyuInfoList.push_back(std::move(made));
    // The list owns the setting through a pointer, so this reference stays good while the list
    // grows.
    return *riyosya_.SeikyuInfoList.back();
}

bool RecipientLoad::loadSettings()
{
    RowCursor rows = read(Step::Settings);
    for (; !rows.eof(); rows.next()) {
        bool created = false;
        TSeikyuInfo& setting = settingOf(rows, number(rows, QStringLiteral("社会資源ID")),
                                         number(rows, QStringLiteral("サービス機関ID")),
                                         number(rows, QStringLiteral("算定項目ID")),
                                         date(rows, QStringLiteral("適用開始日")), created);
        // These three columns stand in the recipient's own table alone, which is why settingOf
        // does not read them and settings made by loadMonthItems keep their defaults.
        if (created) {
            setting.SystemKbn = number(rows, QStringLiteral("システム区分"));
            setting.KisanDate = date(rows, QStringLiteral("起算日"));
            setting.TukiKasanFuka = text(rows, QStringLiteral("月加算算定不可")) == QLatin1String("2");
        }
        addSettingKinds(rows, setting);
    }
    return true;
}

bool RecipientLoad::loadMonthItems()
{
    RowCursor rows = read(Step::MonthItems);
    for (; !rows.eof(); rows.next()) {
        bool created = false;
        // The shared items name no agency, so -1 is passed. When a setting is found for the item,
        // the row adds its kinds and changes nothing else.
        TSeikyuInfo& setting = settingOf(rows, number(rows, QStringLiteral("社会資源ＣＤ")), -1,
                                         number(rows, QStringLiteral("算定項目ＣＤ")),
                                         date(rows, QStringLiteral("適用開始日")), created);
        addSettingKinds(rows, setting);
    }
    return true;
}

bool RecipientLoad::loadQualifications()
{
    // Needs the complete list of settings and therefore runs after loadSettings and
    // loadMonthItems; a setting added later would have no restrictions.
    RowCursor rows = read(Step::Qualifications);
    for (; !rows.eof(); rows.next()) {
        const int sigen = number(rows, QStringLiteral("社会資源ＣＤ"));
        const int item = number(rows, QStringLiteral("算定項目ＣＤ"));
        for (const auto& setting : riyosya_.SeikyuInfoList) {
            // Agency and start day are not compared, so settings that share resource and item get
            // a restriction object each. Two such settings and three rows give three restrictions
            // in both.
            if (setting->SigenCD != sigen || setting->SanteiKomokuCD != item)
                continue;
            auto seigen = std::make_unique<TSikakuSeigen>();
            for (const QString& id : rtl::splitCommaText(text(rows, QStringLiteral("資格IDS"))))
                seigen->SikakuIDs.add(id);
            seigen->SeigenKbn = number(rows, QStringLiteral("制限区分"));
            setting->SikakuSeigenList.push_back(std::move(seigen));
        }
    }
    return true;
}

bool RecipientLoad::loadCertifications()
{
    // When no number is known, the highest one of the month found by chooseCertification leads to
    // the pair. With neither, this is -1.
    const int chosen = riyosya_.NinteiSeqNo != -1 ? riyosya_.NinteiSeqNo : chosenSeqNo_;
    const db::Value seqNo = db::Value::integer(chosen);
    RowCursor read = this->read(Step::Certifications, {{QStringLiteral("RiyoID2"), textValue(id_)},
                                                       {QStringLiteral("SeqNo"), seqNo},
                                                       {QStringLiteral("SeqNo2"), seqNo}});
    // The certification in use and those that share its pair flag (a pair flag that is not
    // set pairs nothing).
    std::optional<int> pairFlag;
    // A pass of its own over a copy of the cursor: rows come by number, so a partner can stand
    // before the chosen row, and the pair flag has to be known before partners are sorted out.
    for (RowCursor probe = read; !probe.eof(); probe.next()) {
        if (number(probe, QStringLiteral("ＳＥＱＮＯ")) == chosen
            && !probe.field(QStringLiteral("ペアフラグ")).isNull())
            pairFlag = number(probe, QStringLiteral("ペアフラグ"));
    }
    std::vector<CertificationRow> rows;
    for (; !read.eof(); read.next()) {
        const int rowSeqNo = number(read, QStringLiteral("ＳＥＱＮＯ"));
        const carecalc::RowField rowPair = read.field(QStringLiteral("ペアフラグ"));
        // Repeats the statement's condition for a batch, which holds all certifications of the
        // recipient. With number 5 chosen and pair flag 2, row 4 with flag 2 stays and row 3
        // without a flag is skipped.
        if (rowSeqNo != chosen
            && (!pairFlag || rowPair.isNull() || number(read, QStringLiteral("ペアフラグ")) != *pairFlag))
            continue;
        CertificationRow row;
        row.SeqNo = number(read, QStringLiteral("ＳＥＱＮＯ"));
        row.KofuDate = date(read, QStringLiteral("交付年月日"));
        row.Jyokyo = text(read, QStringLiteral("認定状況"));
        row.SinseiSyubetu = number(read, QStringLiteral("申請種別ＣＤ"));
        row.YokaigoKbnCD = number(read, QStringLiteral("二次要介護区分ＣＤ"));
        row.YukoStart = date(read, QStringLiteral("有効期間開始"));
        row.YukoEnd = date(read, QStringLiteral("有効期間終了"));
        row.HomonFrom = date(read, QStringLiteral("訪問通所適用期間自"));
        row.HomonTo = date(read, QStringLiteral("訪問通所適用期間至"));
        row.HomonGendo = number(read, QStringLiteral("訪問通所限度基準額"));
        row.TankiFrom = date(read, QStringLiteral("短期入所管理期間自"));
        row.TankiTo = date(read, QStringLiteral("短期入所管理期間至"));
        row.TankiGendo = number(read, QStringLiteral("短期入所限度基準額"));
        row.PairFlag = number(read, QStringLiteral("ペアフラグ"));
        row.GaibuItakuGendo = number(read, QStringLiteral("外部委託上限額"));
        rows.push_back(row);
    }

    // A certification runs up to the day before the next one starts.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].WorkStart = rows[i].YukoStart;
        rows[i].WorkEnd = rows[i].YukoEnd;
        // With a row from 1 April to 30 September followed by one from 16 June, the first ends on
        // 15 June. A next row that starts on the same day or earlier cuts nothing, as the end
        // would fall before the start.
        if (i + 1 < rows.size() && rows[i + 1].YukoStart > rows[i].YukoStart)
            rows[i].WorkEnd = rows[i + 1].YukoStart - 1;
    }

    const CertificationRow* inForce = nullptr;
    // Without a number the search goes from the highest number down, so the newest entry that
    // covers the month wins. Finding none returns false with no error shown, which becomes
    // Uncertified.
    if (riyosya_.NinteiSeqNo == -1) {
        for (auto it = rows.rbegin(); it != rows.rend() && inForce == nullptr; ++it) {
            if (it->CoversMonth(month_))
                inForce = &*it;
        }
        if (inForce == nullptr)
            return false;
    } else {
        for (const auto& row : rows) {
            if (row.SeqNo == riyosya_.NinteiSeqNo)
                inForce = &row;
        }
        // A named certification outside the month also ends the load. A number that matches no row
        // leaves the row list empty, so no card is made and the check after the card loop returns
        // false.
        if (inForce != nullptr && !inForce->CoversMonth(month_))
            return false;
    }
    if (inForce != nullptr) {
        // From here on the record carries a real number, also where it came in with -1 or -2.
        riyosya_.NinteiSeqNo = inForce->SeqNo;
        riyosya_.YukoKikanHajime = inForce->WorkStart;
        riyosya_.YukoKikanOwari = inForce->WorkEnd;
        riyosya_.PairFlag = inForce->PairFlag;
        riyosya_.SinseiSyubetuCD = inForce->SinseiSyubetu;
        cardDate_ = inForce->KofuDate;
    }

    // Cards that were in the list before this call are kept; the checks and corrections below
    // concern those added from here on.
    const std::size_t before = riyosya_.YokaigoList.size();
    for (const auto& row : rows) {
        if (!row.CoversMonth(month_))
            continue;
        auto card = std::make_unique<TYokaigoInfo>();
        card->NinteiJyokyo = row.Jyokyo == QLatin1String("0")   ? QStringLiteral("認定済")
                             : row.Jyokyo == QLatin1String("1") ? QStringLiteral("申請中")
                                                                 : QString();
        card->YokaigoKbnCD = row.YokaigoKbnCD;
        // The resource the caller calculates for decides which limit goes on the card: with 410 it
        // is GaibuItakuGendo.
        card->HomonTusyoGendo = isOutsourcedSigen(sigenCD_) ? row.GaibuItakuGendo : row.HomonGendo;
        card->HomonTusyoFrom = row.HomonFrom;
        card->HomonTusyoTo = row.HomonTo;
        card->TankiGendo = row.TankiGendo;
        card->TankiKanriFrom = row.TankiFrom;
        card->TankiKanriTo = row.TankiTo;
        card->SeqNo = row.SeqNo;
        card->YukoKikanHajime = row.YukoStart;
        card->YukoKikanOwari = row.YukoEnd;
        // The working period cut to the month. A change on 16 June gives one card from the 1st to
        // the 15th and one from the 16th to the 30th, while YukoKikanHajime and YukoKikanOwari
        // keep the stored dates.
        card->KikanFrom = std::max(row.WorkStart, first_);
        card->KikanTo = row.WorkEnd == 0 ? last_ : std::min(row.WorkEnd, last_);
        riyosya_.YokaigoList.push_back(std::move(card));
    }
    if (riyosya_.YokaigoList.size() == before)
        return false;
    // The month's cards cover it from its first to its last day.
    riyosya_.YokaigoList[before]->KikanFrom = first_;
    riyosya_.YokaigoList.back()->KikanTo = last_;
    auto& cards = riyosya_.YokaigoList;
    // Of neighbouring cards with the same start, the one from the later row stays. The loop runs
    // from the back so that an erase does not shift the cards still to be compared; with a single
    // new card it does not run at all.
    for (std::size_t i = cards.size() - 1; i-- > before;) {
        if (cards[i]->YukoKikanHajime == cards[i + 1]->YukoKikanHajime)
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
}

bool RecipientLoad::loadNotification()
{
    RowCursor rows = read(Step::Notification, kijunParameters());
    // Only a single row gives the date. With none or several the record's date stays as it was.
    if (rows.count() == 1)
        riyosya_.TodokedeDate = date(rows, QStringLiteral("届出年月日"));
    return true;
}

bool RecipientLoad::loadLevelNames()
{
    RowCursor rows = read(Step::LevelNames, kijunParameters());
    // The first name of each code (a dozen codes: a list serves).
    std::vector<std::pair<int, QString>> names;
    const auto nameOf = [&names](int cd) {
        return std::find_if(names.begin(), names.end(), [cd](const auto& name) { return name.first == cd; });
    };
    for (; !rows.eof(); rows.next()) {
        const int cd = number(rows, QStringLiteral("ＣＤ"));
        // Rows of one code come by start day, so the name kept is the earliest of those in force
        // on the day.
        if (nameOf(cd) == names.end())
            names.emplace_back(cd, text(rows, QStringLiteral("内容")));
    }
    for (const auto& card : riyosya_.YokaigoList) {
        const auto name = nameOf(card->YokaigoKbnCD);
        // A level code without a name in force gives empty text; the cards come from
        // loadCertifications, which has to run first.
        card->YokaigoName = name == names.end() ? QString() : name->second;
    }
    return true;
}

bool RecipientLoad::loadCard()
{
    // A load of one recipient gets just the cards of that day, a batch all cards of the recipient,
    // hence the search. The null test comes first because a null date reads as 0 and would match a
    // cardDate_ of 0.
    RowCursor rows = read(Step::Card, {{QStringLiteral("Kofu"), db::Value::dateTime(cardDate_)}});
    // The card issued on the certification's day.
    while (!rows.eof()
           && (rows.field(QStringLiteral("交付年月日")).isNull() || date(rows, QStringLiteral("交付年月日")) != cardDate_))
        rows.next();
    // No card for that day is not an error; the insured's data on the month's cards is left as it
    // was.
    if (rows.eof())
        return true;
    const int sichoson = number(rows, QStringLiteral("市町村ＣＤ"));
    const QString hihokenNo = text(rows, QStringLiteral("被保険者番号"));
    const QString sikaku = text(rows, QStringLiteral("被保険者資格区分"));
    const QString sikakuKbn = sikaku == QLatin1String("1")   ? QStringLiteral("１号保険者")
                              : sikaku == QLatin1String("2") ? QStringLiteral("２号保険者")
                                                             : QString();
    for (const auto& card : riyosya_.YokaigoList) {
        card->SichosonCD = sichoson;
        card->HihokenNo = hihokenNo;
        card->SikakuKbn = sikakuKbn;
    }
    return true;
}

bool RecipientLoad::loadMunicipality()
{
    if (riyosya_.YokaigoList.empty())
        return true;
    // loadCard gave the month's cards one municipality code, so the first card speaks for them,
    // and this step has to come after it.
    const int sichosonCD = riyosya_.YokaigoList.front()->SichosonCD;
    // Batch and masters hold the whole table, so the row is searched for here too. A null code is
    // passed over, since it would read as 0 and match a card whose code is 0.
    RowCursor rows = read(Step::Municipality, {{QStringLiteral("SichosonCD"), db::Value::integer(sichosonCD)}});
    while (!rows.eof()
           && (rows.field(QStringLiteral("市町村ＣＤ")).isNull() || number(rows, QStringLiteral("市町村ＣＤ")) != sichosonCD))
        rows.next();
    if (rows.eof())
        return true;
    const QString hokensyaNo = text(rows, QStringLiteral("保険者番号"));
    const QString name = text(rows, QStringLiteral("市町村名"));
    for (const auto& card : riyosya_.YokaigoList) {
        card->HokensyaNo = hokensyaNo;
        card->SichosonName = name;
    }
    return true;
}

bool RecipientLoad::loadBoardLimits()
{
    RowCursor rows = read(Step::BoardLimits);
    for (; !rows.eof(); rows.next()) {
        const int seqNo = number(rows, QStringLiteral("ＳＥＱＮＯ"));
        for (const auto& card : riyosya_.YokaigoList) {
            // Limits of certifications that have no card in this month are dropped.
            if (card->SeqNo != seqNo)
                continue;
            auto limit = std::make_unique<TSyuruiGendo>();
            limit->SigenCD = number(rows, QStringLiteral("社会資源ＣＤ"));
            limit->SikyuGendo = number(rows, QStringLiteral("支給限度額"));
            card->SyuruiGendoList.push_back(std::move(limit));
        }
    }
    return true;
}

bool RecipientLoad::loadRestriction()
{
    // The rate when no restriction is in force on the first of the month.
    riyosya_.KyufuSeigenRitu = QStringLiteral("90");
    RowCursor rows = read(Step::Restriction);
    bool inForceFound = false;
    for (; !rows.eof(); rows.next()) {
        const rtl::TDateTime start = date(rows, QStringLiteral("制限開始年月日"));
        const rtl::TDateTime end = date(rows, QStringLiteral("制限終了年月日"));
        const int rate = number(rows, QStringLiteral("給付制限率"));
        // The record takes the first row in force on the first of the month. A restriction that
        // starts on 10 June is not taken here but still goes into the rate table below with its
        // own dates.
        if (!inForceFound && start <= first_ && (end == 0 || end >= first_)) {
            inForceFound = true;
            riyosya_.KyufuSeigenRitu = QString::number(rate);
            riyosya_.KyufuSeigenNaiyo = text(rows, QStringLiteral("給付制限内容"));
        }
        riyosya_.FindRituTable(QStringLiteral("給付制限率"))->SetRitu(QStringLiteral("給付制限率"), rate, first_, 2, start, end);
    }
    // Reset here because loadSocialReduction can only set it to true and is not run for every
    // month. Without this, a record used again could carry the reduction over from an earlier
    // load.
    riyosya_.SyafukuKeigen = false;
    return true;
}

bool RecipientLoad::loadSocialReduction()
{
    RowCursor rows = read(Step::SocialReduction);
    // The rows come with the latest start first and only the first is used. Without one,
    // SyafukuKeigen keeps the false set by loadRestriction.
    if (rows.eof())
        return true;
    riyosya_.GengakuWariai = rows.field(QStringLiteral("減額割合")).asFloat();
    riyosya_.SyafukuKeigen = true;
    riyosya_.KakuninNo = text(rows, QStringLiteral("確認番号"));
    riyosya_.KaigohiKeigenHitaisyo = text(rows, QStringLiteral("介護費軽減非対象")) == QLatin1String("2");
    riyosya_.KaigohiKeisanKbn = text(rows, QStringLiteral("介護費計算区分")) == QLatin1String("2");
    return true;
}

bool RecipientLoad::loadReductions()
{
    RowCursor rows = read(Step::Reductions);
    // Rows come by start day and replace each other: a reduction rate of 80, then a certificate
    // rate of 70, then a row with neither rate ends at 70. Without rows it stays 90.
    riyosya_.KyufuRitu = 90;
    for (; !rows.eof(); rows.next()) {
        const int rate = number(rows, QStringLiteral("減免給付率"));
        riyosya_.FindRituTable(QStringLiteral("利用者減免給付"))
            ->SetRitu(QStringLiteral("利用者減免給付"), rate, first_, 1,
                      date(rows, QStringLiteral("減免開始年月日")),
                      date(rows, QStringLiteral("減免終了年月日")));
        // The latest row gives the month's rate; the burden-ratio certificate goes first. A
        // row that names neither rate gives none: a benefit rate of 0 would charge the
        // recipient the whole cost.
        if (!rows.field(QStringLiteral("負担割合証給付率")).isNull())
            riyosya_.KyufuRitu = number(rows, QStringLiteral("負担割合証給付率"));
        else if (!rows.field(QStringLiteral("減免給付率")).isNull())
            riyosya_.KyufuRitu = rate;
    }
    // The base rate for the whole month is entered whether or not there were rows above.
    riyosya_.FindRituTable(QStringLiteral("保険給付率"))
        ->SetRitu(QStringLiteral("保険給付率"), 90, first_, 3, first_, last_);
    return true;
}

bool RecipientLoad::loadPublicExpense()
{
    RowCursor rows = read(Step::PublicExpense);
    for (; !rows.eof(); rows.next()) {
        // Passed over whole, since number() would otherwise enter the missing number as 0.
        if (rows.field(QStringLiteral("公費受給者番号")).isNull())
            continue;
        const QString name = text(rows, QStringLiteral("公費負担医療等名称"));
        riyosya_.FindKohiTable(name)->SetKohi(
            name, number(rows, QStringLiteral("公費給付率")), first_,
            number(rows, QStringLiteral("優先順位")),
            rtl::toIntDef(text(rows, QStringLiteral("法別番号")), 0),
            number(rows, QStringLiteral("公費受給者番号")),
            number(rows, QStringLiteral("公費負担者番号")),
            number(rows, QStringLiteral("利用者本人負担額")), text(rows, QStringLiteral("条件１")),
            date(rows, QStringLiteral("公費開始年月日")), date(rows, QStringLiteral("公費終了年月日")));
    }
    return true;
}

bool RecipientLoad::loadBurdenStage()
{
    // Called before the read, so the day classes are initialised even when no stage is stored. The
    // rows come by start day, which sets a later stage after the one before it.
    riyosya_.InitDayKbn();
    RowCursor rows = read(Step::BurdenStage);
    for (; !rows.eof(); rows.next()) {
        riyosya_.SetDayKbn(text(rows, QStringLiteral("利用者負担段階ＣＤ")),
                           date(rows, QStringLiteral("適用年月日")),
                           date(rows, QStringLiteral("有効期限")), first_);
    }
    return true;
}

bool RecipientLoad::loadAddressExceptions()
{
    // When the setting is off, the list in the record is not even cleared. The batch asks the same
    // question before its statements and does not read the step.
    if (!source_.addressExceptionsOn())
        return true;
    riyosya_.JyushoTokureiList.clear();
    RowCursor rows = read(Step::AddressExceptions);
    for (; !rows.eof(); rows.next()) {
        auto entry = std::make_unique<TJyushoTokurei>();
        entry->SichosonCD = text(rows, QStringLiteral("市町村ＣＤ"));
        // Filled with zeros on the left to six characters: "12345" becomes "012345".
        entry->HokensyaNo = text(rows, QStringLiteral("保険者番号")).rightJustified(6, QLatin1Char('0'));
        entry->SichosonName = text(rows, QStringLiteral("市町村名"));
        entry->TekiyoStart = date(rows, QStringLiteral("適用開始日"));
        entry->TekiyoOpen = rows.field(QStringLiteral("適用終了日")).isNull();
        entry->TekiyoEnd = date(rows, QStringLiteral("適用終了日"));
        riyosya_.JyushoTokureiList.push_back(std::move(entry));
    }
    return true;
}

bool RecipientLoad::loadPlannedUnits()
{
    // Emptied first, so that loading into a record used before does not add the units a second
    // time.
    riyosya_.KeikakuTaniList.clear();
    RowCursor rows = read(Step::PlannedUnits, {{QStringLiteral("Month"), db::Value::integer(month_)}});
    for (; !rows.eof(); rows.next()) {
        auto entry = std::make_unique<TKeikakuTani>();
        entry->JigyosyoCD = number(rows, QStringLiteral("事業所ＣＤ"));
        entry->JigyosyoNo = text(rows, QStringLiteral("事業所番号"));
        entry->SigenCD = number(rows, QStringLiteral("社会資源ＣＤ"));
        entry->KeikakuTanisu = number(rows, QStringLiteral("計画単位数"));
        riyosya_.KeikakuTaniList.push_back(std::move(entry));
    }
    return true;
}

bool RecipientLoad::runSettings()
{
    // Emptied first so that a repeated load does not double the settings. The three steps build on
    // each other, and a failed one stops those after it.
    riyosya_.SeikyuInfoList.clear();
    return step(Step::Settings, [this] { return loadSettings(); })
           && step(Step::MonthItems, [this] { return loadMonthItems(); })
           && step(Step::Qualifications, [this] { return loadQualifications(); });
}

bool RecipientLoad::run()
{
    // Comes before the other steps because loadCertifications starts from the number settled here.
    chooseCertification();
    riyosya_.KijyunDate = kijyunDate_;
    if (!step(Step::Recipient, [this] { return loadRecipient(); }))
        return false;
    if (!runSettings())
        return false;
    riyosya_.LoadDate = source_.readDate();
    // False here means a shown error or no certification for the month. Either way the recipient's
    // data and settings are already in the record, so after a false result it is partly filled.
    if (!step(Step::Certifications, [this] { return loadCertifications(); }))
        return false;
    // The order is needed: the level names, card, municipality and board limits go onto the cards
    // just built, the municipality needs the code from the card, and the restriction step resets
    // the flag that the social reduction sets. The first failure skips the rest.
    const bool loaded =
        step(Step::Notification, [this] { return loadNotification(); })
        && step(Step::LevelNames, [this] { return loadLevelNames(); })
        && step(Step::Card, [this] { return loadCard(); })
        && step(Step::Municipality, [this] { return loadMunicipality(); })
        && step(Step::BoardLimits, [this] { return loadBoardLimits(); })
        && step(Step::Restriction, [this] { return loadRestriction(); })
        && (!fChkSinTeikyo200510(month_) || step(Step::SocialReduction, [this] { return loadSocialReduction(); }))
        && step(Step::Reductions, [this] { return loadReductions(); })
        && step(Step::PublicExpense, [this] { return loadPublicExpense(); })
        && step(Step::BurdenStage, [this] { return loadBurdenStage(); })
        && step(Step::AddressExceptions, [this] { return loadAddressExceptions(); })
        && step(Step::PlannedUnits, [this] { return loadPlannedUnits(); });
    if (!loaded)
        return false;
    riyosya_.ApplyYokaigoInfo(10);
    return true;
}

carecalc::RecipientLoadResult runLoad(RowSource& source, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                                      rtl::TDateTime kijyunDate, int sigenCD)
{
    RecipientLoad load(source, riyosyaID, riyosya, kijyunDate, sigenCD);
    if (load.run())
        return carecalc::RecipientLoadResult::Loaded;
    // Apart from errors caught by step(), loadCertifications is the one step that can return
    // false, so what is left is a recipient without a certification for the month.
    return load.readFailed() ? carecalc::RecipientLoadResult::ReadFailed : carecalc::RecipientLoadResult::Uncertified;
}

carecalc::RecipientLoadResult loadAlone(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                                        rtl::TDateTime kijyunDate, int sigenCD)
{
    query.close();
    OneRecipientRows source(query, riyosyaID, rtl::firstDayOfMonth(kijyunDate), rtl::lastDayOfMonth(kijyunDate));
    return runLoad(source, riyosyaID, riyosya, kijyunDate, sigenCD);
}

} // namespace

bool fGetRiyosyaInfo(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                     rtl::TDateTime kijyunDate, int /*spare*/, int sigenCD)
{
    // False covers both a failed read and a missing certification; loadRecipientResult keeps the
    // two apart.
    return loadAlone(query, riyosyaID, riyosya, kijyunDate, sigenCD) == carecalc::RecipientLoadResult::Loaded;
}

namespace carecalc {

bool loadCalculationSettings(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                             rtl::TDateTime kijyunDate)
{
    query.close();
    OneRecipientRows source(query, riyosyaID, rtl::firstDayOfMonth(kijyunDate), rtl::lastDayOfMonth(kijyunDate));
    // The -1 stands in for a resource code, which the settings do not use.
    return RecipientLoad(source, riyosyaID, riyosya, kijyunDate, -1).runSettings();
}

// The statement texts are kept for the life of the batch, so later reads can use them again.
RecipientMonthBatch::RecipientMonthBatch(db::Query& query, rtl::TDateTime kijyunDate, int sigenCD)
    : m_query(query), m_kijyunDate(kijyunDate), m_sigenCD(sigenCD),
      m_statements(std::make_unique<ManyRecipientStatements>())
{
}

RecipientMonthBatch::~RecipientMonthBatch() = default;

void RecipientMonthBatch::readPlansToo()
{
    // A second call keeps the rows already held. The plans themselves are read by the next call of
    // read().
    if (!m_plans)
        m_plans = std::make_unique<PlanMonthRows>(m_kijyunDate);
}

bool RecipientMonthBatch::read(const QStringList& riyosyaIDs)
{
    // Dropped before anything can fail: after a failed or refused read the batch holds no
    // recipients, serves() says no, and loads run their own statements.
    m_rows.reset();
    if (m_plans)
        m_plans->clear();  // whatever this read gives, nothing of an earlier one stays
    auto read = std::make_unique<RecipientRowsOfMonth>();
    for (const QString& id : riyosyaIDs) {
        // An ID listed twice gets one number: A, B, A gives A 0 and B 1, and two recipients count
        // towards the limit.
        if (!read->recipients.contains(id))
            read->recipients.insert(id, int(read->recipients.size()));
    }
    if (read->recipients.size() > MaxRecipients)
        throw std::invalid_argument("a read of recipients takes at most " + std::to_string(MaxRecipients) + " of them");
    // True with m_rows still unset, so a later load goes to the database by itself.
    if (read->recipients.isEmpty())
        return true;
    // The lowest and highest ID listed. A range is read only over IDs of digits and their
    // padding (digits, then '*' to the column's width), all of one length: those every
    // collation a database may be made with orders as their bytes are ordered here, the
    // padding ignored or not, so no listed recipient can lie outside the range the database
    // reads. An empty ID is null and finds no rows either way.
    QByteArray low;
    QByteArray high;
    bool orderedAlike = true;
    // The hash gives the IDs in no useful order, so both bounds are compared for each one. The
    // first ID that is not empty sets the length: "0012" and "0150" may be read by range, "12" and
    // "150" may not.
    for (auto it = read->recipients.cbegin(); it != read->recipients.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        const QByteArray bytes = it.key().toUtf8();
        orderedAlike = orderedAlike && (low.isNull() || bytes.size() == low.size())
                       && digitsThenPadding(bytes);
        if (low.isNull() || bytes < low)
            low = bytes;
        if (high.isNull() || bytes > high)
            high = bytes;
    }
    // One set for the probe and the steps. Low and High are bound even when the recipients are
    // listed in the end, because the probe counts with them.
    std::vector<StatementParameter> parameters = {
        {QStringLiteral("First"), db::Value::dateTime(rtl::firstDayOfMonth(m_kijyunDate))},
        {QStringLiteral("Last"), db::Value::dateTime(rtl::lastDayOfMonth(m_kijyunDate))},
        {QStringLiteral("Kijun"), db::Value::dateTime(m_kijyunDate)},
        {QStringLiteral("Kijun2"), db::Value::dateTime(m_kijyunDate)},
        {QStringLiteral("Month"), db::Value::integer(rtl::toMonthKey(m_kijyunDate))},
        {QStringLiteral("Low"), low.isNull() ? db::Value() : db::Value::text(QString::fromUtf8(low))},
        {QStringLiteral("High"), high.isNull() ? db::Value() : db::Value::text(QString::fromUtf8(high))}};

    m_query.close();
    db::Database* database = m_query.database();
    if (database == nullptr)
        throw db::DatabaseError(QStringLiteral("The query has no database."));
    bool addressExceptionsOn = false;
    qint64 inRange = 0;
    try {
        const carecalc::StatementRows probe(*database, batchProbeSql(), parameters);
        addressExceptionsOn = probe.field(0, 0).asInteger() > 0;
        inRange = probe.field(0, 1).asInteger();
    } catch (const db::EngineError& error) {
        ShowCalcDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("ＺＸシステム情報"));
        return false;
    }
    // Recipients that lie together in the order of their IDs (a run reads them in that order)
    // are read by their range: a list of hundreds of values costs each engine more than the
    // rows it finds, even when it finds none. The range's other recipients' rows are read
    // too and left out of the groups, so the range is taken only while they are few: at most
    // a quarter more recipients than listed. Recipients scattered over the IDs are listed.
    const int listed = int(read->recipients.size());
    // The factors stand for a quarter more in whole numbers: with 100 listed, 125 in range give
    // 500 <= 500 and the range is read, while 126 give 504 and the IDs are listed. If all IDs are
    // empty, the bounds are null, the probe counts 0, and the range read finds no recipient.
    const bool byRange = orderedAlike && 4 * inRange <= 5 * qint64(listed);
    if (!byRange) {
        // The number in the name is the recipient's own, so it fits the :R0, :R1 of the statement
        // whatever order the hash gives.
        for (auto it = read->recipients.cbegin(); it != read->recipients.cend(); ++it)
            parameters.push_back({QStringLiteral("R%1").arg(it.value()), textValue(it.key())});
    }
    const carecalc::StatementParameters values(parameters);
    for (const StepStatement& statement : Statements) {
        // Steps a load of this month does not take are not read.
        if ((statement.step == Step::AddressExceptions && !addressExceptionsOn)
            || (statement.step == Step::SocialReduction && !fChkSinTeikyo200510(rtl::toMonthKey(m_kijyunDate))))
            continue;
        try {
            auto& step = read->steps[std::size_t(statement.step)];
            step.rows = StatementRows(*database, m_statements->text(statement, byRange ? -1 : listed), values);
            read->group(statement.step);
        } catch (const db::EngineError& error) {
            ShowCalcDatabaseError(QStringLiteral("M3006"), QString(), error, QString::fromUtf8(statement.detail));
            // What was read so far is dropped with the local object, so a batch is not left with
            // some of its steps missing.
            return false;
        }
    }
    // Read while m_rows is still unset: when the plans fail, the recipients' rows are given up too
    // and the batch serves nobody.
    if (m_plans) {
        try {
            m_plans->read(*database, riyosyaIDs);
        } catch (const db::EngineError& error) {
            ShowCalcDatabaseError(QStringLiteral("M3025"), QStringLiteral("介護給付費点数計算"), error, m_plans->failedTable());
            return false;
        }
    }
    read->addressExceptionsOn = addressExceptionsOn;
    read->readDate = rtl::today();
    // Handed over as the last act, so m_rows holds either a complete read or nothing.
    m_rows = std::move(read);
    return true;
}

bool RecipientMonthBatch::load(const QString& riyosyaID, TRiyosyaInfo& riyosya) const
{
    return load(riyosyaID, riyosya, m_kijyunDate, m_sigenCD);
}

bool RecipientMonthBatch::serves(const QString& riyosyaID, const TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate) const
{
    // The choice was read for the month, so a period has to lie inside it. In a batch for June, 10
    // to 20 June is served, while 25 June to 5 July is not, as certifications starting in July
    // were not read.
    const bool periodInMonth = riyosya.NinteiSeqNo != -2
                               || (riyosya.TaisyoFrom >= rtl::firstDayOfMonth(m_kijyunDate)
                                   && riyosya.TaisyoTo <= rtl::lastDayOfMonth(m_kijyunDate));
    // The day has to be the same, not just the month, because the notification and the level names
    // were read as of that day.
    return m_rows && kijyunDate == m_kijyunDate && periodInMonth && m_rows->recipients.contains(riyosyaID);
}

bool RecipientMonthBatch::load(const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate,
                               int sigenCD) const
{
    return loadResult(riyosyaID, riyosya, kijyunDate, sigenCD) == RecipientLoadResult::Loaded;
}

RecipientLoadResult RecipientMonthBatch::loadResult(const QString& riyosyaID, TRiyosyaInfo& riyosya,
                                                    rtl::TDateTime kijyunDate, int sigenCD) const
{
    // Falls back to statements of its own on the query the batch was made with, so a caller gets a
    // result for recipients outside the read as well.
    if (!serves(riyosyaID, riyosya, kijyunDate))
        return loadAlone(m_query, riyosyaID, riyosya, kijyunDate, sigenCD);
    ReadRecipientRows source(*m_rows, m_rows->recipients.value(riyosyaID), riyosya);
    return runLoad(source, riyosyaID, riyosya, kijyunDate, sigenCD);
}

bool RecipientMonthBatch::loadSettings(const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate) const
{
    // The settings rows were read for the batch's month whatever the day of it.
    if (!m_rows || rtl::toMonthKey(kijyunDate) != rtl::toMonthKey(m_kijyunDate) || !m_rows->recipients.contains(riyosyaID))
        return false;
    // The period test of serves() is not needed here, because the settings steps do not use the
    // chosen certification.
    ReadRecipientRows source(*m_rows, m_rows->recipients.value(riyosyaID), riyosya);
    return RecipientLoad(source, riyosyaID, riyosya, kijyunDate, -1).runSettings();
}

bool loadCalculationSettings(const RecipientMonthBatch* readAhead, db::Query& query, const QString& riyosyaID,
                             TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate)
{
    // False leads to a read from the database. That read empties the settings list first, so
    // nothing from the first attempt stays in it.
    if (readAhead != nullptr && readAhead->loadSettings(riyosyaID, riyosya, kijyunDate))
        return true;
    return loadCalculationSettings(query, riyosyaID, riyosya, kijyunDate);
}

bool loadRecipient(const RecipientMonthBatch* readAhead, db::Query& query, const QString& riyosyaID,
                   TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate, int sigenCD, RecipientMonthMasters* masters)
{
    return loadRecipientResult(readAhead, query, riyosyaID, riyosya, kijyunDate, sigenCD, masters)
           == RecipientLoadResult::Loaded;
}

RecipientLoadResult loadRecipientResult(const RecipientMonthBatch* readAhead, db::Query& query,
                                        const QString& riyosyaID, TRiyosyaInfo& riyosya, rtl::TDateTime kijyunDate,
                                        int sigenCD, RecipientMonthMasters* masters)
{
    // The batch goes first, as its rows are already read; next come masters that serve this day,
    // which save the shared statements, and last a load that reads everything itself.
    if (readAhead != nullptr && readAhead->serves(riyosyaID, riyosya, kijyunDate))
        return readAhead->loadResult(riyosyaID, riyosya, kijyunDate, sigenCD);
    if (masters == nullptr || !masters->serves(kijyunDate))
        return loadAlone(query, riyosyaID, riyosya, kijyunDate, sigenCD);
    query.close();
    // The recipient's own steps still run their statements; the steps without a recipient column
    // are answered from the masters.
    OneRecipientRows source(query, riyosyaID, rtl::firstDayOfMonth(kijyunDate), rtl::lastDayOfMonth(kijyunDate),
                            &masters->rows());
    return runLoad(source, riyosyaID, riyosya, kijyunDate, sigenCD);
}

} // namespace carecalc

// Has three outcomes: true, false, and no value when the query could not be opened. Test for a
// value before using the answer, because an optional that holds false still counts as true in a
// condition.
std::optional<bool> fExistsSystemInfo(db::Query& query, int systemCD, int systemSeqNo)
{
    query.close();
    query.setSql(QStringLiteral(
        "select * from BASIC.\"ＺＸシステム情報\" where SYSTEM_CD = :SystemCD and SYSTEM_SEQNO = :SystemSeqNo"));
    query.parameter(QStringLiteral("SystemCD")).setInteger(systemCD);
    query.parameter(QStringLiteral("SystemSeqNo")).setInteger(systemSeqNo);
    if (!zx::DBOpenSQL(query)) {
        query.close();
        return std::nullopt;
    }
    const bool exists = !query.eof();
    query.close();
    return exists;
}
