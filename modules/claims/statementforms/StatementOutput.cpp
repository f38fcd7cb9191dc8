/*
 * Gathers the prints of a command into one job and sends it when the outermost batch ends. A
 * StatementBatch opens the job on its output; until it ends, each print joins the GatheredJob
 * instead of reaching send(), and the layouts share one set of form printers. Outside a batch a
 * print goes straight to send().
 */
#include "modules/claims/statementforms/StatementOutput.h"

#include "modules/claims/statementforms/StatementFormPrinter.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace statementforms {

// Defined here because the header only declares StatementFormPrinter, and the map's unique_ptr
// needs the complete type to delete it.
JobPrinters::JobPrinters() = default;
JobPrinters::~JobPrinters() = default;

StatementFormPrinter& JobPrinters::printerFor(const FormDefinition& form)
{
    // Keyed by the definition's address, to which the printer keeps a reference, so a form must
    // outlive the job.
    std::unique_ptr<StatementFormPrinter>& printer = m_printers[&form];
    if (!printer)
        printer = std::make_unique<StatementFormPrinter>(form);
    return *printer;
}

void GatheredJob::add(report::Document document, int copies)
{
    copies = std::max(copies, 1);
    // Only the last document is compared, which keeps the print order: settings true, false, true
    // give three documents, not two.
    if (m_documents.empty() || m_documents.back().reuseShapedText != document.reuseShapedText) {
        report::Document next;
        next.title = document.title;
        next.pageSize = document.pageSize;
        next.reuseShapedText = document.reuseShapedText;
        m_documents.push_back(std::move(next));
    }
    report::Document& job = m_documents.back();
    // Each page keeps the paper of the document it came from.
    for (report::Page& page : document.pages)
        if (page.size.isEmpty() && document.pageSize != job.pageSize)
            page.size = document.pageSize;
    job.pages.reserve(job.pages.size() + document.pages.size() * static_cast<std::size_t>(copies));
    for (int copy = 1; copy <= copies; ++copy) {
        for (report::Page& page : document.pages) {
            // Only the last copy may move the pages out, as earlier rounds still need them.
            // Numbers run on through the document: two pages in two copies become 1 to 4.
            job.pages.push_back(copy < copies ? page : std::move(page));
            job.pages.back().number = job.pageCount();
        }
    }
}

std::vector<report::Document> GatheredJob::take()
{
    return std::exchange(m_documents, {});
}

bool PrintJobOutput::print(report::Document document, int copies)
{
    if (m_depth == 0)
        return send(document, copies);
    m_job.add(std::move(document), copies);
    return true;
}

void PrintJobOutput::beginJob()
{
    if (m_depth++ == 0)
        m_printers = std::make_unique<JobPrinters>();
}

bool PrintJobOutput::endJob()
{
    if (m_depth == 0 || --m_depth > 0)
        return true;
    m_printers.reset();
    for (const report::Document& document : m_job.take())
        if (!send(document, 1))
            return false;
    return true;
}

StatementBatch::StatementBatch(StatementOutput& output, bool gather)
    : StatementBatch(gather ? &output : nullptr)
{
}

StatementBatch::StatementBatch(StatementOutput* output)
    : m_output(output)
{
    if (m_output != nullptr)
        m_output->beginJob();
}

StatementBatch::~StatementBatch()
{
    // What was gathered before the command stopped was printed before too.
    try {
        end();
    } catch (const std::exception& error) {
        std::cerr << "印刷ジョブを送れませんでした: " << error.what() << '\n';
    }
}

bool StatementBatch::end()
{
    // The output is let go before endJob() runs, so a later end() or the destructor cannot close
    // the batch twice and upset the nesting depth.
    if (m_output != nullptr)
        m_sent = std::exchange(m_output, nullptr)->endJob();
    return m_sent;
}

} // namespace statementforms
