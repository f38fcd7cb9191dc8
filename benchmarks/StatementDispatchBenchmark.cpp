#include "modules/claims/statementforms/StatementDispatch.h"

#include "platform/report/Output.h"

#include "benchmarks/ClaimMonthRun.h"
#include "benchmarks/EngineBenchmarks.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

// An office's whole month printed: every claim statement of the office's claim month, each
// through the print call by form code and service month (the master narrowed to the month,
// the statement loaded by its form's loader and laid out on the form of its revision), each
// written as a PDF file as a printer receives its job. The month is the demonstration database
// grown to STATEMENT_PRINT_RECIPIENTS recipients (200 when unset), their claims made as the
// creation run makes them: office 1 prints form 2 (visit care and day service), office 2
// form 3 (a week of short stay).
//
// The same month once more as one job: the same print calls, each statement's pages gathered
// into one document written as one PDF file at the end (what the form benchmark writes). Each
// job's PDF file embeds the fonts of the pages it holds: a job of one statement pays for
// them, and carries them, for every statement.
//
// Reported per office: the time of the month, the statements and pages printed, the pages a
// second, the time per statement and the PDF's size per page. On the embedded engine, and on the PostgreSQL server named by
// TESSIVANE_TEST_POSTGRES when it is set.

namespace {

using namespace statementforms;

int recipientCount()
{
    const int asked = qEnvironmentVariableIntValue("STATEMENT_PRINT_RECIPIENTS");
    return asked > 0 ? asked : 200;
}

// Each printed statement written as a PDF file, as a printer receives its job; the pages and
// bytes written are counted.
class PdfJobOutput : public StatementOutput {
public:
    explicit PdfJobOutput(QString path) : m_path(std::move(path)) {}

    void preview(report::Document, int) override { throw std::runtime_error("a statement was previewed"); }
    bool print(report::Document document, int) override
    {
        if (!report::writePdf(document, m_path))
            return false;
        ++statements;
        pages += document.pageCount();
        bytes += QFileInfo(m_path).size();
        return true;
    }

    int statements = 0;
    int pages = 0;
    qint64 bytes = 0;

private:
    QString m_path;
};

// Every printed statement's pages gathered into one job, written as one PDF file at the end.
class MonthJobOutput : public StatementOutput {
public:
    void preview(report::Document, int) override { throw std::runtime_error("a statement was previewed"); }
    bool print(report::Document document, int) override
    {
        if (m_job.pages.empty()) {
            m_job.title = document.title;
            m_job.pageSize = document.pageSize;
            m_job.reuseShapedText = document.reuseShapedText;
        }
        for (report::Page& page : document.pages) {
            if (page.size.isEmpty() && document.pageSize != m_job.pageSize)
                page.size = document.pageSize;
            page.number = m_job.pageCount() + 1;
            m_job.pages.push_back(std::move(page));
        }
        ++statements;
        return true;
    }
    // Writes the job; its pages and bytes are counted.
    void write(const QString& path)
    {
        if (!report::writePdf(m_job, path))
            throw std::runtime_error("the month's job was not written");
        pages = m_job.pageCount();
        bytes = QFileInfo(path).size();
        m_job = {};
    }

    int statements = 0;
    int pages = 0;
    qint64 bytes = 0;

private:
    report::Document m_job;
};

struct StoredStatement {
    YosikiPrintRequest request;
    THokenInfo hoken;
};

class PrintMonth {
public:
    PrintMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages)
        : m_messages(messages), m_claims(std::make_unique<benchsupport::ClaimMonth>(engine, messages, recipientCount()))
    {
        db::Database& database = m_claims->database();
        database.startTransaction();
        for (std::size_t index = 0; index < m_claims->size(); ++index)
            m_claims->make(index);
        database.commit();
        db::Query query(database);
        query.setSql(QStringLiteral("select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号, 市町村ＣＤ from RECEIPT.利用者情報"
                                    " where 請求年月 = :snen and サービス提供年月 = :ym order by 事業所ＣＤ, ＩＤ番号"));
        query.parameter(QStringLiteral("snen")).setInteger(benchsupport::kClaimMonth);
        query.parameter(QStringLiteral("ym")).setInteger(benchsupport::kServiceMonth);
        query.open();
        for (; !query.eof(); query.next()) {
            StoredStatement s;
            s.request.jigyosyoCD = static_cast<int>(query.field(QStringLiteral("事業所ＣＤ")).asInteger());
            s.request.riyosyaID = query.field(QStringLiteral("ＩＤ番号")).asText().remove(QLatin1Char('*'));
            s.request.yosikiCD = static_cast<int>(query.field(QStringLiteral("様式ＣＤ")).asInteger());
            s.request.hhknsBng = query.field(QStringLiteral("被保険者番号")).asText();
            s.request.sichosonCD = static_cast<int>(query.field(QStringLiteral("市町村ＣＤ")).asInteger());
            s.request.seikyuYM = benchsupport::kClaimMonth;
            s.request.serviceYM = benchsupport::kServiceMonth;
            s.request.printMode = 1;
            s.hoken.RiyosyaID = s.request.riyosyaID;
            s.hoken.HiHokensyaNo = s.request.hhknsBng;
            s.hoken.SichosonCD = s.request.sichosonCD;
            m_offices[s.request.jigyosyoCD].push_back(s);
        }
        query.close();
        if (m_offices.empty())
            throw std::runtime_error("the month has no statements");
    }

    std::vector<int> offices() const
    {
        std::vector<int> codes;
        for (const auto& [office, statements] : m_offices)
            codes.push_back(office);
        return codes;
    }

    // Prints every statement of the office; throws when one prints nothing.
    void printOffice(int office, StatementOutput& output)
    {
        for (const StoredStatement& s : m_offices.at(office)) {
            const DispatchResult result =
                pPrintYosiki(s.request, {m_claims->database(), s.hoken, m_claims->master(), output});
            if (result != DispatchResult::Printed)
                throw std::runtime_error("a statement of " + s.request.riyosyaID.toStdString() + " did not print");
        }
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

private:
    const ui::ScriptedMessageService& m_messages;
    std::unique_ptr<benchsupport::ClaimMonth> m_claims;
    std::map<int, std::vector<StoredStatement>> m_offices;
};

void OfficeMonth(benchmark::State& state, PrintMonth* run, int office)
{
    QTemporaryDir dir;
    PdfJobOutput output(dir.filePath(QStringLiteral("statement.pdf")));
    for (auto _ : state) {
        output = PdfJobOutput(dir.filePath(QStringLiteral("statement.pdf")));
        run->printOffice(office, output);
    }
    state.counters["statements"] = benchmark::Counter(output.statements);
    state.counters["pages"] = benchmark::Counter(output.pages);
    state.counters["seconds_per_statement"] = benchmark::Counter(
        double(state.iterations()) * output.statements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()) * output.pages, benchmark::Counter::kIsRate);
    state.counters["PDF bytes/page"] = output.pages > 0 ? double(output.bytes) / output.pages : 0;
}

void OfficeMonthOneJob(benchmark::State& state, PrintMonth* run, int office)
{
    QTemporaryDir dir;
    MonthJobOutput output;
    for (auto _ : state) {
        output = MonthJobOutput();
        run->printOffice(office, output);
        output.write(dir.filePath(QStringLiteral("month.pdf")));
    }
    state.counters["statements"] = benchmark::Counter(output.statements);
    state.counters["pages"] = benchmark::Counter(output.pages);
    state.counters["seconds_per_statement"] = benchmark::Counter(
        double(state.iterations()) * output.statements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pages/s"] = benchmark::Counter(double(state.iterations()) * output.pages, benchmark::Counter::kIsRate);
    state.counters["PDF bytes/page"] = output.pages > 0 ? double(output.bytes) / output.pages : 0;
}

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runPerEngine<PrintMonth>(
        argc, argv, "statement_dispatch_benchmark", [](PrintMonth* run, const std::string& name) {
            for (const int office : run->offices()) {
                benchmark::RegisterBenchmark(("OfficeMonth/" + name + "/office" + std::to_string(office)).c_str(),
                                             OfficeMonth, run, office)
                    ->Unit(benchmark::kSecond)
                    ->UseRealTime()
                    ->Iterations(1);
                benchmark::RegisterBenchmark(("OfficeMonthOneJob/" + name + "/office" + std::to_string(office)).c_str(),
                                             OfficeMonthOneJob, run, office)
                    ->Unit(benchmark::kSecond)
                    ->UseRealTime()
                    ->Iterations(1);
            }
        });
}
