#include "modules/claims/statementforms/StatementDispatch.h"
#include "modules/claims/statementforms/StatementOutput.h"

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
// The same month once more as one job: the same print calls inside one statement batch, as the
// screens that print many statements open it, the statements' pages gathered into one
// document written as one PDF file when the batch ends (what the form benchmark writes). Each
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

// Each print job written as a PDF file, as a printer receives it: a job per statement, or the
// one job of a batch (the print jobs of the screens that print many statements); the
// statements printed, and the jobs' pages and bytes, are counted.
class PdfJobOutput : public PrintJobOutput {
public:
    explicit PdfJobOutput(QString path) : m_path(std::move(path)) {}

    void preview(report::Document, int) override { throw std::runtime_error("a statement was previewed"); }

    int statements = 0;
    int pages = 0;
    qint64 bytes = 0;

protected:
    bool send(const report::Document& document, int) override
    {
        if (!report::writePdf(document, m_path))
            return false;
        pages += document.pageCount();
        bytes += QFileInfo(m_path).size();
        return true;
    }

private:
    QString m_path;
};

// Counts the statements the units print, on to the job output.
class CountedOutput : public StatementOutput {
public:
    explicit CountedOutput(PdfJobOutput& output) : m_output(output) {}
    void preview(report::Document document, int copies) override { m_output.preview(std::move(document), copies); }
    bool print(report::Document document, int copies) override
    {
        ++m_output.statements;
        return m_output.print(std::move(document), copies);
    }
    void beginJob() override { m_output.beginJob(); }
    bool endJob() override { return m_output.endJob(); }
    JobPrinters* jobPrinters() override { return m_output.jobPrinters(); }

private:
    PdfJobOutput& m_output;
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

    // Prints every statement of the office, each a job of its own or, batched, all one job as
    // the screens that print many statements send them; throws when one prints nothing.
    void printOffice(int office, PdfJobOutput& jobs, bool batched)
    {
        CountedOutput output(jobs);
        StatementBatch job(output, batched);
        for (const StoredStatement& s : m_offices.at(office)) {
            const DispatchResult result =
                pPrintYosiki(s.request, {m_claims->database(), s.hoken, m_claims->master(), output});
            if (result != DispatchResult::Printed)
                throw std::runtime_error("a statement of " + s.request.riyosyaID.toStdString() + " did not print");
        }
        if (!job.end())
            throw std::runtime_error("the month's job was not written");
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

private:
    const ui::ScriptedMessageService& m_messages;
    std::unique_ptr<benchsupport::ClaimMonth> m_claims;
    std::map<int, std::vector<StoredStatement>> m_offices;
};

void OfficeMonth(benchmark::State& state, PrintMonth* run, int office, bool batched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    PdfJobOutput output(path);
    for (auto _ : state) {
        output = PdfJobOutput(path);
        run->printOffice(office, output, batched);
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
                                             OfficeMonth, run, office, false)
                    ->Unit(benchmark::kSecond)
                    ->UseRealTime()
                    ->Iterations(1);
                benchmark::RegisterBenchmark(("OfficeMonthOneJob/" + name + "/office" + std::to_string(office)).c_str(),
                                             OfficeMonth, run, office, true)
                    ->Unit(benchmark::kSecond)
                    ->UseRealTime()
                    ->Iterations(1);
            }
        });
}
