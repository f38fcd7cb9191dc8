// Every list the claim statement list menu offers for the home-service statements of an office
// month with ten thousand confirmed statements, printed in one run as PDF files, subtotalled
// by insurer: the totals, the service details, the insured persons, the basic remarks and the
// social-welfare reductions. Reported: the time of the run, the statements the database ran
// per claim statement, the lists and the pages written. On the server the planner's
// statistics are gathered once the tables are filled.

#include "EngineBenchmarks.h"
#include "ServerStatistics.h"

#include "modules/claims/claimlists/ReportOffer.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/report/Output.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Also the divisor of the "queries" counter, so the seeded rows and the reported figure stay in
// step. Half of the statements go to each of the two insurers.
constexpr int kStatements = 10000;
// The month after the service month; the confirmation date that seed() writes, 10 May 2024, lies
// within it.
constexpr int kClaimMonth = 202405;
constexpr int kServiceMonth = 202404;
constexpr int kOffice = 7;
// Written into each seeded row and asked for again in printAll(); if the two differed, the request
// would not match the seeded statements.
constexpr int kForm = 1;

// Each list as a PDF file of its own, as the printer would take it.
class PdfOutput : public statementforms::StatementOutput {
public:
    // A list sent to the preview is written and counted like a printed one, so it cannot drop out
    // of the figures.
    void preview(report::Document document, int copies) override { print(std::move(document), copies); }
    bool print(report::Document document, int) override
    {
        titles << document.title;
        pages += document.pageCount();
        // Raised before the file name is formed, so the first list becomes list1.pdf and no list
        // overwrites another.
        ++lists;
        // A failed write ends the run with an exception rather than a false result, so a caller
        // that ignores the return value cannot hide it.
        if (!report::writePdf(document, m_folder.filePath(QStringLiteral("list%1.pdf").arg(lists))))
            throw std::runtime_error("a list was not written");
        return true;
    }
    int pages = 0;
    int lists = 0;
    QStringList titles;

private:
    // Removed with its files when the output is destroyed, so each output starts with an empty
    // folder.
    QTemporaryDir m_folder;
};

// A database of its own, filled in the constructor and then printed from. Any step that fails
// there throws, so an existing object holds the complete month. The database belongs to the
// object, and the reference from database() is valid only as long as it lives.
class ListMonth {
public:
    ListMonth(db::EngineKind engine, const ui::ScriptedMessageService&) : m_fresh(db::testing::freshDatabase(engine))
    {
        if (!m_fresh)
            throw std::runtime_error(db::testing::unavailableReason(engine).toStdString());
        // Both schemas have to exist before seed() runs, because it inserts into tables of each.
        for (const char* schema : {"RECEIPT", "BASIC"}) {
            const db::ScriptFile file = db::ScriptFile::read(QStringLiteral(TESSIVANE_SOURCE_TREE "/schema/")
                                                             + QLatin1String(schema) + QStringLiteral(".sql"));
            if (!file.isRead())
                throw std::runtime_error("the schema could not be read");
            for (const db::Script::Statement& statement : db::Script::parse(file.text).statements)
                execute(statement.sql);
        }
        seed();
        // Must follow seed(): the statistics are gathered on a second connection, which sees only
        // committed rows, and seed() commits as its last step. On an engine other than PostgreSQL
        // the call returns at once.
        benchsupport::gatherServerStatistics(m_fresh->parameters());
    }

    db::Database& database() { return m_fresh->database(); }

    // Every offered list of the month, printed.
    void printAll(PdfOutput& output)
    {
        claimdocuments::StatementListRequest request;
        request.subtotalKey = 1;
        request.seikyuYM = kClaimMonth;
        request.jigyosyoCD = kOffice;
        request.yosikiCD = kForm;
        request.print = true;
        claimdocuments::TSeikyuJyoken& all = request.jyoken;
        // Every condition named here is switched on, although the seeded statements all carry the
        // same single state, so the selection does not depend on which one that is.
        all.Sinki = all.Tukiokure = all.Saiseikyu = true;
        all.Mikakutei = all.Miokuri = all.Seijo = all.Nasi = all.Henrei = all.Satei = true;
        all.Horyu = all.HoryuFukkatu = all.HoryuHenrei = all.Torisage = true;
        // Both queries are created once and handed to every list in turn, rather than opened anew
        // for each.
        db::Query query(database());
        db::Query lookup(database());
        for (const QString& list : claimlists::offeredReports(kForm, kClaimMonth))
            claimlists::dispatchReport(list, query, lookup, request, output);
        // Without this check a month that matched nothing would be reported as a very fast run.
        if (output.lists == 0)
            throw std::runtime_error("no list was printed");
    }

private:
    // Binds only the names that occur in the statement. That lets the seeding pass the same three
    // values everywhere, though :Kana appears in just one of the inserts.
    void execute(const QString& sql, const std::vector<std::pair<QString, QString>>& texts = {})
    {
        db::Query query(database());
        query.setSql(sql);
        const QStringList names = query.parameterNames();
        for (const auto& [name, value] : texts) {
            if (names.contains(name))
                query.parameter(name).setText(value);
        }
        query.execute();
    }

    // The office and its masters, then the statements of form 1 at two insurers: a recipient
    // with its claim header, usage, payer, two service lines, their totals and a reduction.
    void seed()
    {
        // The key columns shared by the statement tables. The order must match that of the values
        // in key below, since both are spliced into the inserts by position.
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // One transaction spans the whole seeding: six master and office rows, then eight rows for
        // each statement, about 80,000 in all. This spares a commit per row, and an exception on
        // the way leaves nothing committed.
        database().startTransaction();
        execute(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名) values (3, 'ケア法人')"));
        execute(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ)"
                               " values (%1, 'ケア本店', '1370000007', 3)")
                    .arg(kOffice));
        execute(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                               " values (%1, %2, %3, '1370000007', 'ケア本店', 1000)")
                    .arg(kClaimMonth)
                    .arg(kServiceMonth)
                    .arg(kOffice));
        execute(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (131, '千代田区')"));
        execute(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (132, '中央区')"));
        // Code 23 is the care level that every recipient row below carries, and the name is valid
        // from 2000, well before the service month.
        execute(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                               " values (14, 23, to_date('20000401', 'yyyymmdd'), '要介２')"));
        for (int n = 0; n < kStatements; ++n) {
            const int sichoson = n % 2 == 0 ? 131 : 132;
            // The numbers are written into the text, while the two identifiers stay parameters.
            // For n = 5 the key reads 202405, 202404, 7, 132, :Id, :No, 1, with R000005 and
            // 0000000005 bound to it.
            const QString key = QStringLiteral("%1, %2, %3, %4, :Id, :No, %5")
                                    .arg(kClaimMonth)
                                    .arg(kServiceMonth)
                                    .arg(kOffice)
                                    .arg(sichoson)
                                    .arg(kForm);
            const std::vector<std::pair<QString, QString>> ids{
                {QStringLiteral("Id"), QStringLiteral("R%1").arg(n, 6, 10, QChar(u'0'))},
                {QStringLiteral("No"), QStringLiteral("%1").arg(n, 10, 10, QChar(u'0'))},
                {QStringLiteral("Kana"), QStringLiteral("ｶﾅ%1").arg(n, 6, 10, QChar(u'0'))}};
            execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求区分, 請求状況, 取下有無, 確定日付)"
                                   " values (%2, '1', '1', '1', to_date('20240510', 'yyyymmdd'))")
                        .arg(columns, key),
                    ids);
            // The insurer number has to follow the municipality: 131016 goes with 131 and 132019
            // with 132. The reduction rate of 25 at the end is the one the reduction row below is
            // worked out from.
            execute(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 保険者番号, 氏名, フリガナ, 生年月日, 性別, 要介護状態区分コード,"
                                   " 認定有効期間開始, 認定有効期間終了, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 社福軽減率)"
                                   " values (%2, %3, '介護 太郎', :Kana, to_date('19400506', 'yyyymmdd'), '1', 23,"
                                   " to_date('20240101', 'yyyymmdd'), to_date('20251231', 'yyyymmdd'), 1, 31, 25)")
                        .arg(columns, key, sichoson == 131 ? QStringLiteral("131016") : QStringLiteral("132019")),
                    ids);
            execute(QStringLiteral("insert into RECEIPT.利用状況 (%1, 開始年月日) values (%2, to_date('20240401', 'yyyymmdd'))")
                        .arg(columns, key),
                    ids);
            // The amounts fit together: 1,200 points at a unit price of 10.00 make 12,000, of
            // which 90 percent, 10,800, is claimed and 1,200 is left to the recipient.
            execute(QStringLiteral("insert into RECEIPT.基本情報 (%1, 適用順位, 請求区分, 保険給付率, サービス点数, 保険請求額,"
                                   " 保険利用者負担額) values (%2, 1, '1', 90, 1200, 10800, 1200)")
                        .arg(columns, key),
                    ids);
            // Each literal fills the six columns after the payer's rank, in their order. 400
            // points twice make 800 and once make 400, together the 1,200 points of the payer's
            // row.
            for (const char* line : {"'11', '1111', 400, 2, 800, 1", "'11', '2111', 400, 1, 400, 2"})
                execute(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス種類コード, サービス項目コード, 点数,"
                                       " 日数回数, サービス点数, 印刷順) values (%2, 1, %3)")
                            .arg(columns, key, QLatin1String(line)),
                        ids);
            // Repeats the sums of the two lines: all 1,200 points fall under the limit and 0
            // outside it, and the price of 1000 is the one stored for the office.
            execute(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, サービス種類コード, サービス実日数, 計画点数,"
                                   " 限度額管理対象点数, 限度額管理対象外点数, 点数合計, 点数単価, 請求額, 利用者負担額)"
                                   " values (%2, 1, '11', 2, 1200, 1200, 0, 1200, 1000, 10800, 1200)")
                        .arg(columns, key),
                    ids);
            // 25 percent of the recipient's 1,200 is 300, which leaves 900.
            execute(QStringLiteral("insert into RECEIPT.社福利用者負担軽減 (%1, サービス種類コード, 受領利用者負担総額, 軽減額,"
                                   " 軽減後利用者負担額) values (%2, '11', 1200, 300, 900)")
                        .arg(columns, key),
                    ids);
        }
        database().commit();
    }

    std::unique_ptr<db::testing::FreshDatabase> m_fresh;
};

void WholeMonth(benchmark::State& state, ListMonth* month)
{
    // Declared outside the measured call so that the counts of the last run can be read
    // afterwards. Each run replaces it, so lists and pages do not add up over runs.
    std::unique_ptr<PdfOutput> output;
    const double statements = benchsupport::statementsOf(state, month->database(), [&] {
        output = std::make_unique<PdfOutput>();
        month->printAll(*output);
    });
    // Still null when the measured body never ran; there is then nothing to report.
    if (output == nullptr)
        return;
    // Statements run on the database per claim statement: 20,000 of them would show as 2.
    state.counters["queries"] = benchmark::Counter(statements / kStatements);
    state.counters["lists"] = benchmark::Counter(double(output->lists));
    state.counters["pages"] = benchmark::Counter(double(output->pages));
    // The titles show which lists were actually printed, which the bare count does not tell.
    state.SetLabel(output->titles.join(QStringLiteral(", ")).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<ListMonth>(argc, argv, "statement_lists_benchmark", [](ListMonth* month, const std::string& engine) {
        // The month arrives already seeded, so filling the database is not part of the time. One
        // iteration is fixed because a run covers the whole month, and real time is used because a
        // server's work does not show in this process's CPU time.
        benchmark::RegisterBenchmark(("WholeMonth/" + engine).c_str(), WholeMonth, month)
            ->Unit(benchmark::kSecond)
            ->UseRealTime()
            ->Iterations(1);
    });
}
