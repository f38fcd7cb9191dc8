// The office invoice totalled from a month of stored statements, on both engines: the
// statements are calculated in memory, stored as the claim tables hold them, and the
// invoice rows must equal their sums.

#include "StatementFixture.h"

#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using namespace claimtest;

// Months are yyyymm integers, and the claim month is the one after the service month. store() and
// invoice() are tied to these constants, so a test for other months has to write and read its own
// rows.
constexpr int kSeikyuYM = 202405;
constexpr int kTeikyoYM = 202404;
// Must equal the 事業所ＣＤ that SetUp puts into BASIC.サービス機関 and the literal 7 in the 別紙 row of the
// second test.
constexpr int kOffice = 7;

// Root for finding schema/RECEIPT.sql. The environment variable wins at run time over the path
// compiled in, so a built test can run against another checkout.
QString sourceTree()
{
    // qgetenv gives an empty array for an unset variable, so unset and set-but-empty both fall
    // back to the compiled path.
    const QByteArray fromEnvironment = qgetenv("TESSIVANE_SOURCE_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TESSIVANE_SOURCE_TREE) : QString::fromLocal8Bit(fromEnvironment);
}

// One invoice row as read back: 件数, 点数, 合計, 保険請求, 公費請求, 利用者負担, 食費件数, 食費金額,
// 食費標準負担, 食費公費請求, 食費保険請求.
using InvoiceLine = std::array<qint64, 11>;

// Fixture run once per database engine. A test calculates statements in memory, writes them with
// store(), has pSeikyusyoSyukei total them, and reads the result back with invoice() and count().
// Messages shown on the way land in a scripted service, so a test can require silence or a given
// text.
class InvoiceTotalsTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the lines
        // below would go on to use the database of a skipped test.
        if (IsSkipped())
            return;
        // The member query is constructed without a database, so it has to be bound here before a
        // test hands it to pSeikyusyoSyukei.
        query.setDatabase(&database());
        // The claim tables come from the schema script itself, run statement by statement, so a
        // column renamed there shows up here as a failing insert or read.
        const db::ScriptFile file = db::ScriptFile::read(QDir(sourceTree()).filePath(QStringLiteral("schema/RECEIPT.sql")));
        for (const auto& statement : db::Script::parse(file.text).statements)
            run(statement.sql);
        // Two BASIC tables are made by hand with just a few columns. They link office 7 to
        // resource 110, and resource 110 to 制度区分 '1'.
        run(QStringLiteral("create table BASIC.サービス機関 (事業所ＣＤ number(10), 社会資源ＣＤ number(5))"));
        run(QStringLiteral("create table BASIC.社会資源マスタ (社会資源ＣＤ number(5), 制度区分 varchar2(1))"));
        run(QStringLiteral("insert into BASIC.サービス機関 values (7, 110)"));
        run(QStringLiteral("insert into BASIC.社会資源マスタ values (110, '1')"));
    }

    // Runs one statement that returns no rows, on a query of its own, so the member query keeps
    // its state.
    void run(const QString& sql)
    {
        db::Query change(database());
        change.setSql(sql);
        change.execute();
    }

    // Writes one row whose columns are the keys of the map. Names are put into the SQL text
    // because identifiers cannot be bound, while values go in as parameters: three columns give
    // "values (:p0, :p1, :p2)". A column left out of the map is not named in the insert at all.
    void insert(const QString& table, const std::map<QString, QVariant>& values)
    {
        QStringList names;
        QStringList params;
        int n = 0;
        for (const auto& [name, value] : values) {
            names << name;
            params << QStringLiteral(":p%1").arg(n++);
        }
        db::Query change(database());
        change.setSql(QStringLiteral("insert into RECEIPT.%1 (%2) values (%3)")
                          .arg(table, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        // The second pass numbers from 0 again. A std::map iterates in the same key order both
        // times, so value n meets the column that was given :pn.
        n = 0;
        for (const auto& [name, value] : values) {
            auto binding = change.parameter(QStringLiteral("p%1").arg(n++));
            // The variant's type picks the binding: text for QString, date for double, integer for
            // everything else. A date must therefore arrive as a double; as an int it would be
            // bound as a plain number.
            if (value.typeId() == QMetaType::QString)
                binding.setText(value.toString());
            else if (value.typeId() == QMetaType::Double)
                binding.setDateTime(value.toDouble());
            else
                binding.setInteger(value.toLongLong());
        }
        change.execute();
    }

    // Stores a calculated statement as the claim tables hold it: the header (confirmed or
    // not, withdrawn or not), the recipient, each payer and its totals per service type.
    void store(const THknRepKyotaku& statement, int yosikiCD, const QString& id, const QString& hihokenNo,
               bool confirmed = true, int jokyo = 1)
    {
        // Key columns shared by every row of the statement. Each table's row starts as a copy of
        // this map, which keeps the rows joined to each other.
        const std::map<QString, QVariant> keys = {
            {QStringLiteral("請求年月"), kSeikyuYM}, {QStringLiteral("サービス提供年月"), kTeikyoYM},
            {QStringLiteral("事業所ＣＤ"), kOffice}, {QStringLiteral("ＩＤ番号"), id},
            {QStringLiteral("様式ＣＤ"), yosikiCD}, {QStringLiteral("市町村ＣＤ"), 131016},
            {QStringLiteral("被保険者番号"), hihokenNo}};
        auto header = keys;
        // Bound as text because it is passed as a QString. The tests use 1 for a statement that
        // counts and 2 for a withdrawn one.
        header[QStringLiteral("請求状況")] = QString::number(jokyo);
        // An unconfirmed statement leaves 確定日付 out of the insert, so the column stays null.
        if (confirmed)
            header[QStringLiteral("確定日付")] = double(rtl::encodeDate(2024, 5, 8));
        insert(QStringLiteral("利用者請求情報"), header);
        insert(QStringLiteral("利用者情報"), keys);
        for (const auto& payer : statement.KohiBetu) {
            auto row = keys;
            row[QStringLiteral("適用順位")] = payer->Order;
            row[QStringLiteral("公費名称")] = payer->KohiName;
            row[QStringLiteral("公費負担者番号")] = payer->KohiFutansyaNo;
            insert(QStringLiteral("基本情報"), row);
            std::vector<const THknRepKohiBetuSyukei*> totals;
            for (const auto& perType : payer->SyuruiSyukei)
                totals.push_back(perType.get());
            // A payer without totals per type is stored from its single Syukei, so each payer
            // yields at least one 集計情報 row.
            if (totals.empty())
                totals.push_back(&payer->Syukei);
            for (const THknRepKohiBetuSyukei* t : totals) {
                auto sums = row;
                // insert() makes a column of each key, so the two 公費 columns meant for 基本情報 have
                // to leave the copied row first.
                sums.erase(QStringLiteral("公費名称"));
                sums.erase(QStringLiteral("公費負担者番号"));
                // A single Syukei may name no service type. It is then taken from the first two
                // characters of the first line's code: "211111" gives "21". The payer must have at
                // least one line, since front() on an empty vector is undefined.
                sums[QStringLiteral("サービス種類コード")] =
                    t->ServiceSyurui.isEmpty() ? payer->Lines.front()->ServiceCode.left(2) : t->ServiceSyurui;
                // Amounts are texts in the statement. toLongLong turns an empty text into 0, so an
                // amount the calculation left unset is stored as 0, not null.
                sums[QStringLiteral("点数合計")] = t->TensuGokei.toLongLong();
                sums[QStringLiteral("点数単価")] = t->Tanka.toLongLong();
                sums[QStringLiteral("請求額")] = t->Seikyu.toLongLong();
                sums[QStringLiteral("利用者負担額")] = t->RiyosyaFutan.toLongLong();
                sums[QStringLiteral("公費点数合計")] = t->KohiTensuGokei.toLongLong();
                sums[QStringLiteral("公費請求額")] = t->KohiSeikyu.toLongLong();
                sums[QStringLiteral("公費本人負担額")] = t->KohiFutan.toLongLong();
                insert(QStringLiteral("集計情報"), sums);
            }
            const THknRepTokuteiNyusyosya& costs = payer->TokuteiNyusyosya;
            // Payers without cost lines get no row here. Otherwise one row with the totals is
            // written under 順次番号 99; the single cost lines are not stored.
            if (!costs.Lines.empty()) {
                auto resident = row;
                resident.erase(QStringLiteral("公費名称"));
                resident.erase(QStringLiteral("公費負担者番号"));
                resident[QStringLiteral("順次番号")] = 99;
                resident[QStringLiteral("費用額合計")] = costs.HiyoGokei.toLongLong();
                resident[QStringLiteral("保険分請求額合計")] = costs.HokenSeikyuGokei.toLongLong();
                resident[QStringLiteral("利用者負担額合計")] = costs.RiyosyaFutanGokei.toLongLong();
                resident[QStringLiteral("公費請求額")] = costs.KohiSeikyu.toLongLong();
                resident[QStringLiteral("公費本人負担月額")] = costs.KohiHonninGetugaku.toLongLong();
                insert(QStringLiteral("特定入所介護SVC費等"), resident);
            }
        }
    }

    // The invoice rows by (法別番号, 請求情報区分); with a type, the type's rows.
    std::map<std::pair<int, int>, InvoiceLine> invoice(const QString& syurui = {})
    {
        db::Query read(database());
        // The whole invoice and the invoice per service type are separate tables with the same
        // amount columns, so one reader serves both.
        read.setSql(QStringLiteral("select * from RECEIPT.%1 where 請求年月 = :s and 事業所ＣＤ = :o%2")
                        .arg(syurui.isEmpty() ? QStringLiteral("介護給付費請求書情報") : QStringLiteral("介護給付費請求書サ種"),
                             syurui.isEmpty() ? QString() : QStringLiteral(" and サービス種類コード = :t")));
        read.parameter(QStringLiteral("s")).setInteger(kSeikyuYM);
        read.parameter(QStringLiteral("o")).setInteger(kOffice);
        // :t occurs in the SQL only when a type is given, so it is bound under the same condition.
        if (!syurui.isEmpty())
            read.parameter(QStringLiteral("t")).setText(syurui);
        read.open();
        // Two rows with the same pair of keys would collapse into one here, so a test that expects
        // 20 entries also proves the pairs distinct.
        std::map<std::pair<int, int>, InvoiceLine> rows;
        for (; !read.eof(); read.next()) {
            InvoiceLine line{};
            // The order defines the positions in InvoiceLine, and the expected rows are written in
            // it. A new column means changing the array size, this list and its copy in the meals
            // test together.
            const char* names[] = {"サービス件数", "サービス点数", "サービス合計", "サービス保険請求額", "サービス公費請求額",
                                   "サービス利用者負担", "食費件数", "食費金額", "食費標準負担額", "食費公費請求額",
                                   "食費保険請求額"};
            for (std::size_t i = 0; i < line.size(); ++i)
                line[i] = read.field(QString::fromUtf8(names[i])).asInteger();
            rows[{int(read.field(QStringLiteral("法別番号")).asInteger()),
                  int(read.field(QStringLiteral("請求情報区分")).asInteger())}] = line;
        }
        return rows;
    }

    // Counts the whole table without filtering by month or office, so rows left over under any key
    // would show.
    qint64 count(const QString& table)
    {
        db::Query read(database());
        read.setSql(QStringLiteral("select count(*) as n from RECEIPT.%1").arg(table));
        read.open();
        return read.field(QStringLiteral("n")).asInteger();
    }

    // guard is built on messages and must be destroyed before it. Members are destroyed in reverse
    // order of declaration, so these two must keep their order.
    db::Query query;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

// The calculator's amounts are texts; an empty one counts as 0, just as store() writes it.
qint64 num(const QString& text)
{
    return text.toLongLong();
}

// Most expected figures are read from the calculated statements, not written as literals, so the
// test checks the totalling and not the calculation.
TEST_P(InvoiceTotalsTest, theInvoiceRowsAreTheSumsOfTheConfirmedStatements)
{
    TestMaster m;
    claims::TStatementCalculator calculator;

    // A visit statement of two types, insurance only.
    THknRepKyotaku visit;
    // Two service types under one payer: 400 × 10 = 4000 units of type 11 and 800 × 2 = 1600 of
    // type 13. They show that the invoice adds up types and that the per-type table keeps them
    // apart.
    THknRepKohiBetu& visitPayer = addPayer(visit, 1, QStringLiteral("90"));
    addTypeTotals(visitPayer, QStringLiteral("11"), QStringLiteral("1090"));
    addTypeTotals(visitPayer, QStringLiteral("13"), QStringLiteral("1000"));
    addLine(visitPayer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("10"));
    addLine(visitPayer, 130, QStringLiteral("131111"), QStringLiteral("800"), QStringLiteral("2"));
    // Has to run before store() and before any expected value is read, because it fills the totals
    // both of them take. The form number passed here is repeated in the matching store() call.
    calculator.pMeisaiKeisan(m.master, 1, visit, kTeikyoYM);

    // A short stay with the insurance and a welfare public expense (law 12).
    THknRepKyotaku shortStay;
    THknRepKohiBetu& insurance = addPayer(shortStay, 1, QStringLiteral("90"));
    // The unit price is in hundredths of a yen: 1072 is 10.72, so 800 × 5 = 4000 units cost 42880
    // yen.
    insurance.Syukei.Tanka = QStringLiteral("1072");
    addLine(insurance, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"));
    THknRepKohiBetu& welfare = addPayer(shortStay, 2, {}, QStringLiteral("100"), QStringLiteral("12123456"),
                                        QStringLiteral("12生活保護"));
    welfare.Syukei.Tanka = QStringLiteral("1072");
    // The recipient's own share under the public expense. It is expected in the 利用者負担 of the
    // insurance row, not in that of law 12.
    welfare.Syukei.KohiFutan = QStringLiteral("1000");
    addLine(welfare, 320, QStringLiteral("211111"), QStringLiteral("800"), QStringLiteral("5"), 0, QStringLiteral("4000"));
    calculator.pMeisaiKeisan(m.master, 2, shortStay, kTeikyoYM);

    // A welfare-only recipient in a welfare facility, with special-resident costs.
    THknRepKyotaku welfareOnly;
    welfareOnly.Riyosya.HihokenNo = QStringLiteral("H000000001");
    // A single payer of order 1 carries both the 90 and the public 100, unlike the short stay,
    // where the public expense is a second payer.
    THknRepKohiBetu& only = addPayer(welfareOnly, 1, QStringLiteral("90"), QStringLiteral("100"),
                                     QStringLiteral("12123456"), QStringLiteral("12生活保護"));
    // 10.00 yen a unit: 700 × 30 = 21000 units make the 210000 yen expected in the law 12 row.
    only.Syukei.Tanka = QStringLiteral("1000");
    addLine(only, 510, QStringLiteral("511111"), QStringLiteral("700"), QStringLiteral("30"), 0, QStringLiteral("21000"));
    auto cost = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
    cost->Hiyo = QStringLiteral("43350");
    cost->KohiFutan = QStringLiteral("43350");
    only.TokuteiNyusyosya.Lines.push_back(std::move(cost));
    calculator.pMeisaiKeisan(m.master, 7, welfareOnly, kTeikyoYM);

    // The insured number is passed apart from the statement, so for the welfare-only recipient it
    // has to repeat Riyosya.HihokenNo. Distinct ＩＤ番号 keep the stored statements apart.
    store(visit, 1, QStringLiteral("000000000000001"), QStringLiteral("0000000001"));
    store(shortStay, 2, QStringLiteral("000000000000002"), QStringLiteral("0000000002"));
    store(welfareOnly, 7, QStringLiteral("000000000000003"), QStringLiteral("H000000001"));
    // Neither an unconfirmed nor a withdrawn statement counts.
    store(visit, 1, QStringLiteral("000000000000004"), QStringLiteral("0000000004"), false);
    // Both extra statements repeat the first visit's amounts. Were one of them counted, the
    // insurance row would show 3 statements instead of 2.
    store(visit, 1, QStringLiteral("000000000000005"), QStringLiteral("0000000005"), true, 2);

    EXPECT_TRUE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
    EXPECT_TRUE(messages.messages().empty());

    const auto rows = invoice();
    // The invoice has a fixed set of 20 rows, whether or not a row has amounts.
    ASSERT_EQ(rows.size(), 20u);
    // Insurance row: the two statements of insured recipients, their first payers' units,
    // costs, claims and charges, and the welfare payer's public claim and charge.
    const auto& t11 = *visitPayer.SyuruiSyukei[0];
    const auto& t13 = *visitPayer.SyuruiSyukei[1];
    // With insurance alone, claim and charge of a type together make its whole cost, so the cost
    // is rebuilt from these two.
    const qint64 visitCost = num(t11.Seikyu) + num(t11.RiyosyaFutan) + num(t13.Seikyu) + num(t13.RiyosyaFutan);
    const qint64 shortCost = 42880;  // 4000 units at 10.72
    // The short stay has two payers but counts as one statement, and its units and cost enter
    // once, from the insurance payer.
    const InvoiceLine insuranceRow = {
        2,
        num(t11.TensuGokei) + num(t13.TensuGokei) + num(insurance.Syukei.TensuGokei),
        visitCost + shortCost,
        num(visitPayer.HokenSeikyu) + num(insurance.HokenSeikyu),
        num(welfare.KohiSeikyu),
        num(visitPayer.HokenFutan) + num(insurance.HokenFutan) + num(welfare.Syukei.KohiFutan),
        0, 0, 0, 0, 0};
    EXPECT_EQ(rows.at({0, 1}), insuranceRow);
    // Law 12: the short stay's welfare payer and the welfare-only statement, with its
    // special-resident costs.
    const InvoiceLine welfareRow = {
        2,
        num(welfare.Syukei.TensuGokei) + num(only.Syukei.TensuGokei),
        shortCost + 210000,
        0,
        num(welfare.KohiSeikyu) + num(only.KohiSeikyu),
        0,
        1,
        num(only.TokuteiNyusyosya.HiyoGokei),
        num(only.TokuteiNyusyosya.RiyosyaFutanGokei) + num(only.TokuteiNyusyosya.KohiHonninGetugaku),
        num(only.TokuteiNyusyosya.KohiSeikyu),
        0};
    // The short stay's cost stands in this row as well as in the insurance row: 42880 + 210000 =
    // 252880 yen.
    EXPECT_EQ(rows.at({12, 1}), welfareRow);
    // A row nothing falls into is still written, with zeros; at() would throw if it were missing.
    EXPECT_EQ(rows.at({54, 0}), InvoiceLine{});

    // Per service type: visit care holds the visit statement's type 11 alone.
    const auto visitRows = invoice(QStringLiteral("11"));
    ASSERT_EQ(visitRows.size(), 20u);
    const InvoiceLine visitRow = {1, num(t11.TensuGokei), num(t11.Seikyu) + num(t11.RiyosyaFutan),
                                  num(t11.Seikyu), 0, num(t11.RiyosyaFutan), 0, 0, 0, 0, 0};
    EXPECT_EQ(visitRows.at({0, 1}), visitRow);
    // Position 4 is サービス公費請求額.
    EXPECT_EQ(invoice(QStringLiteral("21")).at({12, 1})[4], num(welfare.KohiSeikyu));
    // Four types occur: 11 and 13 from the visit's totals per type, 21 and 51 taken by store()
    // from the line codes.
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書サ種")), 4 * 20);

    // Totalling again rewrites the rows rather than adding to them.
    EXPECT_TRUE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
    // Had the second run added to the first, 件数 would be 4 here and the table would hold 40 rows.
    EXPECT_EQ(invoice().at({0, 1}), insuranceRow);
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書情報")), 20);
}

// The tables are filled by a first run, so that the empty tables at the end prove a deletion and
// not merely that nothing was written.
TEST_P(InvoiceTotalsTest, anOfficeWithoutConfirmedStatementsEndsWithEmptyInvoiceTables)
{
    TestMaster m;
    THknRepKyotaku visit;
    THknRepKohiBetu& payer = addPayer(visit, 1, QStringLiteral("90"));
    addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("10"));
    claims::pMeisaiKeisan(m.master, 1, visit, kTeikyoYM);
    store(visit, 1, QStringLiteral("000000000000001"), QStringLiteral("0000000001"));
    EXPECT_TRUE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
    ASSERT_EQ(count(QStringLiteral("介護給付費請求書情報")), 20);

    // Turns the only stored statement into an unconfirmed one; its other rows stay in place.
    run(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null"));
    // Planted by hand so that the 別紙 table has something to lose. The keys must match the month
    // constants and kOffice.
    run(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                       " values (202405, 202404, 7, '11')"));
    // Finding no confirmed statement is a success, not an error.
    EXPECT_TRUE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書情報")), 0);
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書サ種")), 0);
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書別紙")), 0);
}

// Uses March 2004 as service month. The rows are written directly, without the calculator, which
// makes every expected figure a literal that can be followed by hand.
TEST_P(InvoiceTotalsTest, mealsBeforeOctober2005AndCarePlanFees)
{
    // Hand-made stored rows: an insured recipient with meals (30 days, 64200 yen, standard
    // charge 23400, claim 40800) and a welfare payer paying 3000 of them; care-plan fees of an
    // insured recipient (1000 units, 10700 yen) and of a welfare-only one (1200, 12840).
    const auto keys = [](const char* id, const char* hihoken, int yosiki) {
        return std::map<QString, QVariant>{
            {QStringLiteral("請求年月"), 200404}, {QStringLiteral("サービス提供年月"), 200403},
            {QStringLiteral("事業所ＣＤ"), kOffice}, {QStringLiteral("ＩＤ番号"), QString::fromLatin1(id)},
            {QStringLiteral("様式ＣＤ"), yosiki}, {QStringLiteral("市町村ＣＤ"), 131016},
            {QStringLiteral("被保険者番号"), QString::fromLatin1(hihoken)}};
    };
    // Writes the confirmed header and the recipient row, which each recipient here needs besides
    // the fee or meal rows.
    const auto header = [&](const char* id, const char* hihoken, int yosiki) {
        auto row = keys(id, hihoken, yosiki);
        row[QStringLiteral("請求状況")] = QStringLiteral("1");
        row[QStringLiteral("確定日付")] = double(rtl::encodeDate(2004, 4, 8));
        insert(QStringLiteral("利用者請求情報"), row);
        insert(QStringLiteral("利用者情報"), keys(id, hihoken, yosiki));
    };
    header("1", "0000000001", 8);
    // No 集計情報 rows are written, so the service columns must stay 0. The second payer has no
    // 公費負担者番号 either; only the 12 at the start of its name ties it to law 12.
    for (const auto& [order, name, days, cost, standard, claim, kohi] :
         {std::tuple{1, "(公費適用なし)", 30, 64200, 23400, 40800, 0}, std::tuple{2, "12生活保護", 30, 0, 0, 0, 3000}}) {
        auto payer = keys("1", "0000000001", 8);
        payer[QStringLiteral("適用順位")] = order;
        // A copy takes the name, so that payer can go on to the meal table without that column.
        auto kihon = payer;
        kihon[QStringLiteral("公費名称")] = QString::fromUtf8(name);
        insert(QStringLiteral("基本情報"), kihon);
        payer[QStringLiteral("食事延べ日数")] = days;
        payer[QStringLiteral("食事提供費合計")] = cost;
        payer[QStringLiteral("標準負担額月額")] = standard;
        payer[QStringLiteral("食事請求額")] = claim;
        payer[QStringLiteral("公費食事請求分")] = kohi;
        insert(QStringLiteral("食事費用情報"), payer);
    }
    header("2", "0000000002", 6);
    header("3", "H000000003", 6);
    // Both fees work out at 10.70 yen a unit: 1000 gives 10700 and 1200 gives 12840. Neither
    // recipient has a payer row, so only the insured number beginning with H sets the welfare-only
    // one apart.
    for (const auto& [id, hihoken, units, amount] :
         {std::tuple{"2", "0000000002", 1000, 10700}, std::tuple{"3", "H000000003", 1200, 12840}}) {
        auto plan = keys(id, hihoken, 6);
        plan[QStringLiteral("点数")] = units;
        plan[QStringLiteral("請求金額")] = amount;
        insert(QStringLiteral("居宅SVC計画費情報"), plan);
    }
    // The master is made for the service month of these rows, not for the default one.
    TestMaster m(200403);
    db::Query q(database());
    EXPECT_TRUE(claims::pSeikyusyoSyukei(q, m.master, 200404, 200403, kOffice, false));

    db::Query read(database());
    read.setSql(QStringLiteral("select * from RECEIPT.介護給付費請求書情報 where サービス提供年月 = 200403"));
    read.open();
    std::map<std::pair<int, int>, InvoiceLine> rows;
    for (; !read.eof(); read.next()) {
        InvoiceLine line{};
        // Same order as in invoice(), which cannot be used here because it reads kSeikyuYM.
        const char* names[] = {"サービス件数", "サービス点数", "サービス合計", "サービス保険請求額", "サービス公費請求額",
                               "サービス利用者負担", "食費件数", "食費金額", "食費標準負担額", "食費公費請求額",
                               "食費保険請求額"};
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = read.field(QString::fromUtf8(names[i])).asInteger();
        rows[{int(read.field(QStringLiteral("法別番号")).asInteger()),
              int(read.field(QStringLiteral("請求情報区分")).asInteger())}] = line;
    }
    ASSERT_EQ(rows.size(), 20u);
    // Meals: the insured recipient's first payer, plus the welfare payer's public part.
    EXPECT_EQ(rows.at({0, 1}), (InvoiceLine{0, 0, 0, 0, 0, 0, 1, 64200, 23400, 3000, 40800}));
    // The 3000 yen appears in both rows, while the cost, the standard charge and the insurance
    // claim stay in the insurance row alone.
    EXPECT_EQ(rows.at({12, 1}), (InvoiceLine{0, 0, 0, 0, 0, 0, 1, 0, 0, 3000, 0}));
    // Care-plan fees: insurance claim for the insured, public claim for the welfare-only.
    EXPECT_EQ(rows.at({0, 2}), (InvoiceLine{1, 1000, 10700, 10700, 0, 0, 0, 0, 0, 0, 0}));
    // Care-plan fees have rows of their own under 請求情報区分 2. The amount moves from position 3, the
    // insurance claim, to position 4, the public claim.
    EXPECT_EQ(rows.at({12, 2}), (InvoiceLine{1, 1200, 12840, 0, 12840, 0, 0, 0, 0, 0, 0}));
    // The type list holds the care-plan type although no statement summary has it.
    db::Query types(database());
    types.setSql(QStringLiteral("select count(*) as n from RECEIPT.介護給付費請求書サ種 where サービス種類コード = '43'"));
    types.open();
    EXPECT_EQ(types.field(QStringLiteral("n")).asInteger(), 20);
}

// A failed delete is shown with its table and fails the rebuild at once: nothing more is
// written, and the caller's rollback leaves the previous invoice.
TEST_P(InvoiceTotalsTest, aFailedDeleteIsShownAndFailsTheRebuild)
{
    TestMaster m;
    THknRepKyotaku visit;
    THknRepKohiBetu& payer = addPayer(visit, 1, QStringLiteral("90"));
    addTypeTotals(payer, QStringLiteral("11"), QStringLiteral("1090"));
    addLine(payer, 110, QStringLiteral("111111"), QStringLiteral("400"), QStringLiteral("10"));
    claims::pMeisaiKeisan(m.master, 1, visit, kTeikyoYM);
    store(visit, 1, QStringLiteral("000000000000001"), QStringLiteral("0000000001"));
    // The previous invoice.
    ASSERT_TRUE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
    // Without a complete earlier invoice the unchanged counts at the end would prove nothing.
    ASSERT_EQ(count(QStringLiteral("介護給付費請求書情報")), 20);
    {
        // Three sums, then the first delete.
        db::testing::FaultInjector fault(database(), 4);
        // The injector lives only in this block, so the counts below read the tables undisturbed.
        EXPECT_FALSE(claims::pSeikyusyoSyukei(query, m.master, kSeikyuYM, kTeikyoYM, kOffice, false));
        EXPECT_TRUE(fault.fired());
        // Exactly 4 means that no statement followed the failed one. If a sum is added before the
        // first delete, this number and the injector's must move with it.
        EXPECT_EQ(fault.statementsSeen(), 4);
    }
    // The earlier successful run showed nothing, so the single message belongs to the failed
    // delete.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("介護給付費請求書情報")));
    // The invoice as it was: nothing deleted, nothing added.
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書情報")), 20);
    // One service type was stored, hence 20 rows and not a multiple of it.
    EXPECT_EQ(count(QStringLiteral("介護給付費請求書サ種")), 20);
}

// Runs each TEST_P above once for every engine testEngines() returns, with the engine in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, InvoiceTotalsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
