/*
 * Fills the tables behind the lists with rows written one by one, so that a test knows each stored
 * value. The constructor adds the municipality, the office name and the office rows; after that a
 * statement is made of separate rows in the recipient, header, usage, summary and reduction
 * tables. These rows share the key columns that keyColumns builds from the claim month and a
 * StatementKey, which is how they belong together. Each storing method lays the caller's values
 * over its own defaults and hands the result to insert. storeMonth drives them all, with
 * variations that follow from the statement's index alone, so a month comes out the same on each
 * run.
 */
#include "InsuredListMonth.h"

#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"

#include <map>

namespace insuredliststest {

namespace {

db::Value text(const QString& value)
{
    return db::Value::text(value);
}
db::Value integer(qint64 value)
{
    return db::Value::integer(value);
}
db::Value date(int year, int month, int day)
{
    return db::Value::dateTime(rtl::encodeDate(year, month, day));
}

// The given values over the defaults: a default named again is replaced, new ones are added.
Columns merged(Columns defaults, const Columns& given)
{
    // Names are compared exactly and the order of the defaults is kept. A null value counts as
    // given: a null birth date or sex replaces the default instead of leaving it. A name given
    // twice is added once and its later value wins, as the second pass finds the entry just added.
    for (const auto& [name, value] : given) {
        bool replaced = false;
        for (auto& [defaultName, defaultValue] : defaults) {
            if (defaultName == name) {
                defaultValue = value;
                replaced = true;
            }
        }
        if (!replaced)
            defaults.emplace_back(name, value);
    }
    return defaults;
}

}  // namespace

// The database is made first. If that fails nothing is stored and the object only serves to tell
// the reason, so callers ask whyNot before they use the month.
InsuredListMonth::InsuredListMonth(db::EngineKind engine, int claimYM)
    : m_demo(std::make_unique<calctest::DemonstrationDatabase>(engine)), m_claimYM(claimYM)
{
    if (!whyNot().isEmpty())
        return;
    // The blanks around the name are stored on purpose: the group captions must show it trimmed.
    execute(QStringLiteral(
        "insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (2, 139997, ' デモ町 ')"));
    execute(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名) values (1, ' デモ福祉会 ')"));
    // The month before the claim month can repeat one of the fixed ones: for 202407 it is 202406
    // again. The row check below then finds the rows of the earlier pass and skips the month.
    for (int serviceYM : {202405, 202406, m_claimYM - 1}) {
        // The check asks for office 1 alone, and a hit skips both inserts of that service month.
        if (!rows(QStringLiteral("select 1 from RECEIPT.事業所情報 where 請求年月 = %1 and サービス提供年月 "
                                 "= %2 and 事業所ＣＤ = 1")
                      .arg(m_claimYM)
                      .arg(serviceYM))
                 .isEmpty())
            continue;
        // The unit price is stored in hundredths: 1072 stands for 10.72.
        insert(QStringLiteral("RECEIPT.事業所情報"),
               {{QStringLiteral("請求年月"), integer(m_claimYM)},
                {QStringLiteral("サービス提供年月"), integer(serviceYM)},
                {QStringLiteral("事業所ＣＤ"), integer(kOffice)},
                {QStringLiteral("事業所番号"), text(QStringLiteral("1370100011"))},
                {QStringLiteral("事業所名称"), text(QStringLiteral(" デモ在宅ケアセンター "))},
                {QStringLiteral("点数単価"), integer(1072)}});
        insert(QStringLiteral("RECEIPT.事業所情報"),
               {{QStringLiteral("請求年月"), integer(m_claimYM)},
                {QStringLiteral("サービス提供年月"), integer(serviceYM)},
                {QStringLiteral("事業所ＣＤ"), integer(kPlanningOffice)},
                {QStringLiteral("事業所番号"), text(QStringLiteral("1370100037"))},
                {QStringLiteral("事業所名称"), text(QStringLiteral(" みなみヘルパーステーション "))},
                {QStringLiteral("点数単価"), integer(1000)}});
    }
}

QString InsuredListMonth::whyNot() const
{
    // The unavailable reason comes before the creation error, and an empty text means the database
    // can be used. skipped() looks at the first alone, so a failed creation makes a test fail
    // rather than skip.
    return m_demo->unavailableReason().isEmpty() ? m_demo->creationError() : m_demo->unavailableReason();
}

void InsuredListMonth::execute(const QString& sql)
{
    db::Query statement(database());
    statement.setSql(sql);
    statement.execute();
}

QStringList InsuredListMonth::rows(const QString& sql)
{
    return db::testing::rows(database(), sql);
}

void InsuredListMonth::insert(const QString& table, const Columns& columns)
{
    // Columns get placeholders by position, since their names are Japanese: two columns a and b
    // give "(a, b) values (:P0, :P1)". Only the values are bound; table and column names go into
    // the statement as they are.
    QStringList names, places;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names << columns[i].first;
        places << QStringLiteral(":P%1").arg(i);
    }
    db::Query statement(database());
    statement.setSql(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))));
    for (std::size_t i = 0; i < columns.size(); ++i)
        statement.parameter(QStringLiteral("P%1").arg(i)).setValue(columns[i].second);
    statement.execute();
}

namespace {

// The same seven columns open a row in each of the statement tables. The office is fixed to
// kOffice, so a row of another office needs insert itself.
Columns keyColumns(int claimYM, const StatementKey& key)
{
    return {{QStringLiteral("請求年月"), integer(claimYM)},
            {QStringLiteral("サービス提供年月"), integer(key.serviceYM)},
            {QStringLiteral("事業所ＣＤ"), integer(kOffice)},
            {QStringLiteral("市町村ＣＤ"), integer(key.sichosonCD)},
            {QStringLiteral("ＩＤ番号"), text(key.id)},
            {QStringLiteral("被保険者番号"), text(key.hihokenNo)},
            {QStringLiteral("様式ＣＤ"), integer(key.yosikiCD)}};
}

qint64 insurerOf(int sichosonCD)
{
    // A municipality without a master row still gets an insurer number, 139990, so its statement
    // differs from the others only by the missing master row.
    return sichosonCD == 2 ? 139997 : sichosonCD == 1 ? 139998 : 139990;
}

}  // namespace

void InsuredListMonth::statement(const StatementKey& key, const Columns& recipient, const Columns& header)
{
    // The number 9999000001 gives the name " 利用者001 ", again with blanks around it. No rate, dates
    // or planning office are set by default; a test that needs them passes them.
    Columns r = keyColumns(m_claimYM, key);
    r.emplace_back(QStringLiteral("氏名"), text(QStringLiteral(" 利用者") + key.hihokenNo.right(3) + u' '));
    r.emplace_back(QStringLiteral("フリガナ"), text(QStringLiteral("ﾘﾖｳｼｬ") + key.hihokenNo.right(3)));
    r.emplace_back(QStringLiteral("保険者番号"), integer(insurerOf(key.sichosonCD)));
    r.emplace_back(QStringLiteral("性別"), text(QStringLiteral("2")));
    r.emplace_back(QStringLiteral("要介護状態区分コード"), integer(5));
    insert(QStringLiteral("RECEIPT.利用者情報"), merged(r, recipient));
    Columns s = keyColumns(m_claimYM, key);
    s.emplace_back(QStringLiteral("請求区分"), text(QStringLiteral("1")));
    s.emplace_back(QStringLiteral("請求状況"), text(QStringLiteral("1")));
    s.emplace_back(QStringLiteral("取下有無"), text(QStringLiteral("1")));
    s.emplace_back(QStringLiteral("確定日付"), date(2024, 7, 5));
    insert(QStringLiteral("RECEIPT.利用者請求情報"), merged(s, header));
}

void InsuredListMonth::usage(const StatementKey& key, const Columns& values)
{
    insert(QStringLiteral("RECEIPT.利用状況"), merged(keyColumns(m_claimYM, key), values));
}

void InsuredListMonth::summary(const StatementKey& key, const QString& serviceType, const Columns& values)
{
    Columns c = keyColumns(m_claimYM, key);
    c.emplace_back(QStringLiteral("適用順位"), integer(1));
    c.emplace_back(QStringLiteral("サービス種類コード"), text(serviceType));
    insert(QStringLiteral("RECEIPT.集計情報"), merged(c, values));
}

void InsuredListMonth::reduction(const StatementKey& key, const QString& serviceType, const Columns& values)
{
    Columns k = keyColumns(m_claimYM, key);
    k.emplace_back(QStringLiteral("サービス種類コード"), text(serviceType));
    insert(QStringLiteral("RECEIPT.社福利用者負担軽減"), merged(k, values));
}

std::vector<StatementKey> InsuredListMonth::storeMonth(int yosikiCD, int count, int serviceYM)
{
    // The forms found here get summary rows with day counts and a calendar; a form that is missing
    // gets a plain summary row.
    static const std::map<int, QString> shortStayTypes = {
        {2, QStringLiteral("21")},  {3, QStringLiteral("22")},  {4, QStringLiteral("23")},  {32, QStringLiteral("24")},
        {42, QStringLiteral("25")}, {52, QStringLiteral("26")}, {43, QStringLiteral("2A")}, {44, QStringLiteral("2B")},
        {65, QStringLiteral("38")}, {66, QStringLiteral("39")}};
    const auto shortStay = shortStayTypes.find(yosikiCD);
    std::vector<StatementKey> keys;
    for (int i = 0; i < count; ++i) {
        StatementKey key;
        key.serviceYM = serviceYM;
        key.yosikiCD = yosikiCD;
        // Form 9 and index 3 give the ID 0900003 and, below, the insured number 0009000003. Both
        // begin with the form, so months of several forms can be stored side by side, and the
        // number can serve to find a line on the page.
        key.id = calctest::stored(
            qPrintable(QStringLiteral("%1%2").arg(yosikiCD, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'))));
        key.sichosonCD = i % 3 == 0 ? 2 : 1;
        key.hihokenNo = QStringLiteral("%1%2").arg(yosikiCD, 4, 10, QLatin1Char('0')).arg(i, 6, 10, QLatin1Char('0'));
        Columns recipient = {
            // Names sort against the order of the IDs.
            {QStringLiteral("フリガナ"), text(QStringLiteral("ﾘﾖｳｼｬ%1").arg(count - i, 3, 10, QLatin1Char('0')))},
            {QStringLiteral("性別"), i % 3 == 2 ? db::Value() : text(QString::number(i % 3 + 1))},
            {QStringLiteral("要介護状態区分コード"), integer(3 + i % 7)},
        };
        // Days stop at 28, so each month takes them. Index 4, 9, 14 and so on have no birth date.
        if (i % 5 != 4)
            recipient.emplace_back(QStringLiteral("生年月日"), date(1930 + i % 20, 1 + i % 12, 1 + i % 28));
        if (i % 7 != 6) {
            recipient.emplace_back(QStringLiteral("認定有効期間開始"), date(2023, 1 + i % 12, 1));
            recipient.emplace_back(QStringLiteral("認定有効期間終了"), date(2025, 1 + i % 12, 28));
        }
        // Three of four statements name the planning office, with category 1 or 3; the fourth has
        // category 2 and no office. Of 40 statements 30 therefore belong to the office.
        if (i % 4 != 3) {
            recipient.emplace_back(QStringLiteral("居宅SVC計画作成区分CD"), integer(i % 4 == 2 ? 3 : 1));
            recipient.emplace_back(QStringLiteral("居宅介護支援事業所CD"), integer(kPlanningOffice));
        } else {
            recipient.emplace_back(QStringLiteral("居宅SVC計画作成区分CD"), integer(2));
        }
        recipient.emplace_back(QStringLiteral("旧措置入所者特例CD"), integer(i % 3));
        // The rate is missing only at odd indexes (5, 11, 17), while reductions go to even ones,
        // so each reduction stored here has a recipient with a rate.
        if (i % 6 != 5)
            recipient.emplace_back(QStringLiteral("社福軽減率"), db::Value::real(i / 2 % 2 ? 25 : 10));
        Columns header = {
            {QStringLiteral("請求区分"), text(QString::number(1 + i % 3))},
            {QStringLiteral("請求状況"), text(QString::number(i % 9))},
            {QStringLiteral("取下有無"), text(i % 11 == 10 ? QStringLiteral("2") : QStringLiteral("1"))},
            {QStringLiteral("確定日付"), i % 4 == 1 ? db::Value() : date(2024, 7, 5)},
        };
        statement(key, recipient, header);
        // Index 7, 15 and so on have no usage row at all, which the lists must still show as
        // lines.
        if (i % 8 != 7) {
            Columns usageRow = {
                {QStringLiteral("入所年月日"), date(2024, 4, 1 + i % 20)},
                {QStringLiteral("入所実日数"), integer(i % 10 == 0 ? 0 : 10 + i % 80)},
                {QStringLiteral("外泊日数"), integer(i % 4)},
                {QStringLiteral("退所後状態コード"), integer(i % 11)},
                {QStringLiteral("中止理由コード"), integer(i % 11)},
                {QStringLiteral("主傷病"), text(QStringLiteral(" 病名%1 ").arg(i))},
                {QStringLiteral("開始年月日"), date(2024, 1 + i % 5, 1)},
                {QStringLiteral("利用者状態等コード"), text(QStringLiteral("0%1").arg(i % 7))},
                {QStringLiteral("DPCコード"), text(QStringLiteral("0401%1xx99").arg(i % 10))},
            };
            // State and reason codes are stored on each usage row, but a third of the rows have no
            // end date, so a code without its date occurs too.
            if (i % 3 != 0) {
                usageRow.emplace_back(QStringLiteral("退所年月日"), date(2024, 6, 10 + i % 15));
                usageRow.emplace_back(QStringLiteral("中止年月日"), date(2024, 6, 10 + i % 15));
            }
            usage(key, usageRow);
        }
        if (shortStay != shortStayTypes.end()) {
            if (i % 5 != 4) {
                // One character per day, the first for day 1. Index 1 starts at position 1 and
                // steps by 3, which marks days 2, 5, 8 up to 29. The text is then cut to 28 to 31
                // characters, so a reader must not expect all 31.
                QString days(31, u'0');
                for (int d = i % 3; d < 31; d += 2 + i % 4)
                    days[d] = u'1';
                summary(key, shortStay->second,
                        {{QStringLiteral("短期入所計画日数"), integer(5 + i % 9)},
                         {QStringLiteral("短期入所実日数"), integer(4 + i % 9)},
                         {QStringLiteral("サービス実日数"), text(QString::number(3 + i % 9))},
                         {QStringLiteral("サービス提供日"), text(days.left(31 - i % 4))}});
            }
        } else {
            // Index 4, 9, 14 and so on get type 15, the rest 32: 50 statements hold 10 of type 15,
            // and 12 hold 2.
            summary(key, i % 5 == 4 ? QStringLiteral("15") : QStringLiteral("32"));
        }
        if (i % 2 == 0) {
            // Index 2 gives 3074 in all, 768 reduced (the quarter cut to a whole number) and 2306
            // left. Index 0, 8, 16 reduce by nothing, so that a zero amount has to be printed.
            const int total = 1000 * (i + 1) + 37 * i;
            const int reduced = i % 8 == 0 ? 0 : total / 4;
            reduction(key, QStringLiteral("11"),
                      {{QStringLiteral("受領利用者負担総額"), integer(total)},
                       {QStringLiteral("軽減額"), integer(reduced)},
                       {QStringLiteral("軽減後利用者負担額"), integer(total - reduced)},
                       {QStringLiteral("備考"), text(i % 4 == 0 ? QStringLiteral("備考%1").arg(i) : QString())}});
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace insuredliststest
