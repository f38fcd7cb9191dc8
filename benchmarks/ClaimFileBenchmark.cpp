// The claim file of an office with ten thousand confirmed statements: the recipients of the
// month are listed, the invoice line and every statement (basic record, service lines of both
// kinds, totals and social-welfare reduction; the writers' tables read once for the office)
// are written into the intermediate file, and the
// file is framed into its volume files. Reported per office: the time (the goal is under one
// second on the embedded engine), the statements the database ran and the claim statements
// written. The care master answers from memory: no special areas or multi-bed rooms. On the
// server the planner's statistics are gathered once the tables are filled.

#include "EngineBenchmarks.h"
#include "ServerStatistics.h"

#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "modules/claims/claimfile/OfficeRecords.h"
#include "modules/claims/claimfile/OfficeStatements.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"

#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Both the number of recipients seed() creates and the service count it stores in the invoice row,
// so the two stay equal when this changes.
constexpr int kStatements = 10000;
// Months are integers in yyyymm form. The literal dates in seed() depend on these two: the
// confirmation date 20240510 lies in the claim month and the usage start 20240401 in the service
// month, so change them together.
constexpr int kClaimMonth = 202405;
constexpr int kServiceMonth = 202404;
constexpr int kOffice = 7;
// Belongs to the same office as kOffice: seed() stores the pair in one row, and write() passes
// both to the writers.
const QString kOfficeNo = QStringLiteral("1370000007");

// Drops every message and answers true, so nothing is logged during the timed work.
class QuietLogger : public TCsvErrLogger {
public:
    bool fCsvErrLog(const QString&, const QString&, int) override { return true; }
};

// Answers with constants and leaves the query it is handed unused, so these lookups add no
// statements to the reported count.
class PlainMaster : public claimfile::TClaimFileMaster {
public:
    QString serviceSanteiTani(db::Query&, const QString&, int, rtl::TDateTime) override { return QStringLiteral("01"); }
    bool isYoguTokubetuTiiki(int, const QString&) override { return false; }
    bool isTasyosituCode(db::Query&, int, const QString&, int) override { return false; }
    // Only kind 51 answers true, which matches the second service line that seed() gives each
    // recipient.
    bool isJusyochiTokureiSyurui(const QString& kind) override { return kind == QLatin1String("51"); }
    int loadSienSigenCD(db::Query&, int, const QString&, int) override { return -1; }
    bool IsAllJitaiKanriService(db::Query&, int, const QString&, const QString&, int, int, int, int) override { return false; }
};

// The constructor does the costly work once: schema, rows and statistics. After that write() can
// run repeatedly on the same rows, because it truncates its file at each start.
class OfficeMonth {
public:
    OfficeMonth(db::EngineKind engine, const ui::ScriptedMessageService&) : m_fresh(db::testing::freshDatabase(engine))
    {
        // An engine that cannot be reached yields no database; the exception carries the reason,
        // and nothing below may use m_fresh before this check.
        if (!m_fresh)
            throw std::runtime_error(db::testing::unavailableReason(engine).toStdString());
        for (const char* schema : {"RECEIPT", "BASIC"}) {
            const db::ScriptFile file =
                db::ScriptFile::read(QStringLiteral(TESSIVANE_SOURCE_TREE "/schema/") + QLatin1String(schema) + QStringLiteral(".sql"));
            if (!file.isRead())
                throw std::runtime_error("the schema could not be read");
            // The script is split and run one statement at a time, outside the transaction that
            // seed() opens later for the rows.
            for (const db::Script::Statement& statement : db::Script::parse(file.text).statements)
                execute(statement.sql);
        }
        seed();
        // Must follow seed(), which has committed by now; statistics taken earlier would describe
        // empty tables.
        benchsupport::gatherServerStatistics(m_fresh->parameters());
        if (!m_folder.isValid())
            throw std::runtime_error("no folder for the claim file");
    }

    db::Database& database() { return m_fresh->database(); }

    // The office's claim file of the month: its intermediate file and volume files.
    void write()
    {
        const QString path = m_folder.filePath(claimfile::claimFileName(kClaimMonth, kServiceMonth, kOfficeNo));
        QFile file(path);
        // The path is the same on every call, so Truncate is what keeps one iteration's records
        // from remaining in the next one's file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("the claim file could not be made");
        // Three separate query objects let the statement writer keep one result open while it runs
        // another; main serves the invoice first and is then handed on.
        db::Query main(database());
        db::Query recipient(database());
        db::Query rule(database());
        // The sink holds a pointer to the local file, so it must not outlive this call.
        const claimfile::TRecordSink sink(&file, 0, m_logger);
        if (!claimfile::fMakeSeikyusyoCsv(main, sink, {kClaimMonth, kServiceMonth, kOffice, kOfficeNo}, QStringLiteral("1"), {}))
            throw std::runtime_error("the invoice was not written");
        // Gets the same open file as the sink, so the statements follow the invoice line already
        // written.
        const claimfile::TStatementContext context{main, recipient, rule, &file, m_logger, m_master};
        const claimfile::TOfficeStatementsRequest request{kClaimMonth, kServiceMonth, kOffice, kOfficeNo, 0, false};
        if (!claimfile::fMakeOfficeStatementsCsv(context, request, m_written))
            throw std::runtime_error("a statement was not written");
        // QFile buffers its writes. Closing puts the last records on disk before the framing step,
        // which is given only the path.
        file.close();
        claimfile::TVolumeRequest volumes;
        volumes.IntermediatePath = path;
        volumes.VolumePrefix = claimfile::volumePrefix(path);
        volumes.ExchangeID = QStringLiteral("711");
        volumes.OfficeNo = kOfficeNo;
        volumes.ClaimMonth = kClaimMonth;
        // An empty result counts as failure, so an iteration that framed nothing cannot pass as a
        // fast one.
        if (claimfile::writeVolumeFiles(volumes).isEmpty())
            throw std::runtime_error("no volume file was made");
    }

    int written() const { return m_written; }

private:
    void execute(const QString& sql, const std::vector<std::pair<QString, QString>>& texts = {})
    {
        db::Query query(database());
        query.setSql(sql);
        // Names are given without the colon they carry in the SQL: "Id" fills :Id. Statements
        // without parameters leave the list empty.
        for (const auto& [name, value] : texts)
            query.parameter(name).setText(value);
        query.execute();
    }

    // The office, its invoice and the statements of form 1: a recipient with an insurance
    // row, a usage row, two service lines (one under the address-location rule) and their
    // totals.
    void seed()
    {
        // Expands to "202405, 202404, 7, 131016, :Id, :No, 1", the values for the seven names in
        // columns. The order of the two strings must match, since every insert per recipient
        // begins with them.
        const QString key = QStringLiteral("%1, %2, %3, 131016, :Id, :No, 1").arg(kClaimMonth).arg(kServiceMonth).arg(kOffice);
        const QString columns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ");
        // One transaction covers all the rows, eight inserts per recipient or 80,000 in total,
        // instead of a commit for each insert.
        database().startTransaction();
        execute(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 点数単価)"
                               " values (%1, %2, %3, '%4', 1000)")
                    .arg(kClaimMonth)
                    .arg(kServiceMonth)
                    .arg(kOffice)
                    .arg(kOfficeNo));
        // Only the service count follows kStatements; the points and amounts are fixed values, not
        // sums over the statements.
        execute(QStringLiteral("insert into RECEIPT.介護給付費請求書情報 (請求年月, サービス提供年月, 事業所ＣＤ, \"保険・公費等区分\", 法別番号,"
                               " 請求情報区分, サービス件数, サービス点数, サービス合計, サービス保険請求額, サービス公費請求額, サービス利用者負担,"
                               " 制度区分) values (%1, %2, %3, 1, 0, 1, %4, 1, 1, 1, 0, 0, '1')")
                    .arg(kClaimMonth)
                    .arg(kServiceMonth)
                    .arg(kOffice)
                    .arg(kStatements));
        for (int n = 0; n < kStatements; ++n) {
            // Zero-padded so that each n gives a distinct key of constant width: n = 42 becomes
            // "R000042" and "0000000042".
            const std::vector<std::pair<QString, QString>> ids{{QStringLiteral("Id"), QStringLiteral("R%1").arg(n, 6, 10, QChar(u'0'))},
                                                               {QStringLiteral("No"), QStringLiteral("%1").arg(n, 10, 10, QChar(u'0'))}};
            execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求状況, 確定日付) values (%2, '1', to_date('20240510', 'yyyymmdd'))")
                        .arg(columns, key),
                    ids);
            execute(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 保険者番号, 氏名, 生年月日, 性別, 要介護状態区分コード, 認定有効期間開始,"
                                   " 認定有効期間終了, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 社福軽減率) values (%2, 131016, '介護 太郎',"
                                   " to_date('19400506', 'yyyymmdd'), '1', 3, to_date('20240101', 'yyyymmdd'), to_date('20251231', 'yyyymmdd'),"
                                   " 1, 31, 25)")
                        .arg(columns, key),
                    ids);
            execute(QStringLiteral("insert into RECEIPT.利用状況 (%1, 開始年月日) values (%2, to_date('20240401', 'yyyymmdd'))").arg(columns, key),
                    ids);
            // The amounts agree with each other: 10800 + 1200 = 12000, and 10800 is the 90 percent
            // insurance share of it.
            execute(QStringLiteral("insert into RECEIPT.基本情報 (%1, 適用順位, 保険給付率, サービス点数, 保険請求額, 保険利用者負担額) values (%2, 1, 90,"
                                   " 1200, 10800, 1200)")
                        .arg(columns, key),
                    ids);
            // Each string supplies the seven values from service kind to insurer number: 400 x 2 =
            // 800 and 400 x 1 = 400, together the 1200 points of the basic row. Only the kind 51
            // line names an insurer, 131024, different from the statement's own 131016.
            for (const char* line : {"'11', '1111', 400, 2, 800, 1, null", "'51', '1111', 400, 1, 400, 2, '131024'"})
                execute(QStringLiteral("insert into RECEIPT.明細情報 (%1, 適用順位, サービス種類コード, サービス項目コード, 点数, 日数回数, サービス点数,"
                                       " 印刷順, 保険者番号, 摘要, 社会資源ＣＤ) values (%2, 1, %3, 'x', 110)")
                            .arg(columns, key, QLatin1String(line)),
                        ids);
            execute(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, サービス種類コード, サービス実日数, 計画点数, 限度額管理対象点数,"
                                   " 限度額管理対象外点数, 点数合計, 点数単価, 請求額, 利用者負担額) values (%2, 1, '11', 2, 1200, 1200, 0, 1200,"
                                   " 1000, 10800, 1200)")
                        .arg(columns, key),
                    ids);
            // The reduction of 300 is 25 percent of the 1200 borne by the recipient, the rate
            // stored in the recipient's row, and leaves 900.
            execute(QStringLiteral("insert into RECEIPT.社福利用者負担軽減 (%1, サービス種類コード, 受領利用者負担総額, 軽減額, 軽減後利用者負担額)"
                                   " values (%2, '11', 1200, 300, 900)")
                        .arg(columns, key),
                    ids);
        }
        database().commit();
    }

    std::unique_ptr<db::testing::FreshDatabase> m_fresh;
    // Deleted with its contents when the object is destroyed, so the claim and volume files do not
    // outlast the benchmark.
    QTemporaryDir m_folder;
    QuietLogger m_logger;
    PlainMaster m_master;
    int m_written = 0;
};

void WholeOffice(benchmark::State& state, OfficeMonth* run)
{
    const double statements = benchsupport::statementsOf(state, run->database(), [&] {
        // Opened anew in each iteration and held until write() returns, so all reads for one file
        // share a transaction; its cost is part of the measured time.
        db::ReadTransaction read(run->database());
        run->write();
    });
    state.counters["claim_statements"] = benchmark::Counter(double(run->written()));
    // The count covers all iterations, so it is divided to give statements per office file.
    state.counters["queries"] = benchmark::Counter(statements / double(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<OfficeMonth>(
        argc, argv, "claim_file_benchmark", [](OfficeMonth* run, const std::string& name) {
            // The engine name in the label keeps the results of different engines apart. Wall time
            // includes waiting for the database and the disk, which CPU time would leave out; the
            // three iterations reuse one seeded database.
            benchmark::RegisterBenchmark(("WholeOffice/" + name).c_str(), WholeOffice, run)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3);
        });
}
