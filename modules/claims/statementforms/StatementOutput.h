#pragma once

// Where laid-out statements go, and the one print job of a command that prints several: a
// run of statements sent as one job is one document with every font and picture once, not a
// job per statement that carries them all again.

#include "platform/report/PageModel.h"

#include <map>
#include <memory>
#include <vector>

namespace statementforms {

struct FormDefinition;
class StatementFormPrinter;

// The form printers of one print job: the statements of a job are laid out with one printer a
// form, which makes the form's sheet (its captions and rules) and measures its texts once for
// the job, where a printer of its own would for every statement. The pages they lay out share
// the sheet and stay good after the printers are gone.
class JobPrinters {
public:
    JobPrinters();
    ~JobPrinters();
    JobPrinters(const JobPrinters&) = delete;
    JobPrinters& operator=(const JobPrinters&) = delete;

    StatementFormPrinter& printerFor(const FormDefinition& form);

private:
    std::map<const FormDefinition*, std::unique_ptr<StatementFormPrinter>> m_printers;
};

// Where a laid-out statement goes.
class StatementOutput {
public:
    virtual ~StatementOutput() = default;
    virtual void preview(report::Document document, int copies) = 0;
    // False when the printer cannot be used; the output has told so. While a batch is open on
    // an output that gathers (PrintJobOutput), the statement joins the batch's job and the
    // printer answers when the batch ends.
    virtual bool print(report::Document document, int copies) = 0;

    // What StatementBatch calls: the prints between the two are one job, sent at the end, which
    // is false when the job could not be printed (the output has told so). An output that sends
    // every print on its own keeps these, and a batch on it changes nothing.
    virtual void beginJob() {}
    virtual bool endJob() { return true; }
    // The form printers of the job of the open batch; none outside one, or on an output that
    // does not gather (each statement is then laid out by a printer of its own).
    virtual JobPrinters* jobPrinters() { return nullptr; }
};

// The pages of the prints of one job, in the order printed, a statement's pages once for each
// of its copies one after the other (collated, as a statement's own job prints them). Held as
// the documents to send one after the other: one, unless a document that draws its texts
// another way (report::Document::reuseShapedText) comes between.
class GatheredJob {
public:
    void add(report::Document document, int copies);
    bool empty() const { return m_documents.empty(); }
    // The gathered documents, the job left empty.
    std::vector<report::Document> take();

private:
    std::vector<report::Document> m_documents;
};

// An output that sends print jobs: one for each print, or one for all the prints of an open
// batch. Batches may nest; the outermost sends.
class PrintJobOutput : public StatementOutput {
public:
    bool print(report::Document document, int copies) final;
    void beginJob() final;
    // Sends the gathered documents in order; the first that fails ends the sending.
    bool endJob() final;
    JobPrinters* jobPrinters() final { return m_printers.get(); }

protected:
    // Sends one job of the document, the copies collated. False when it could not be printed,
    // which this has told.
    virtual bool send(const report::Document& document, int copies) = 0;

private:
    int m_depth = 0;
    GatheredJob m_job;
    std::unique_ptr<JobPrinters> m_printers;  // while a batch is open
};

// The one print job of a command that prints several statements, opened around its loop in
// print mode: every print of the output in the batch's life joins the job, which is sent when
// the batch ends (end(), else when it goes out of scope). A preview is never gathered.
class StatementBatch {
public:
    // Gathers nothing when `gather` is false (a preview run).
    explicit StatementBatch(StatementOutput& output, bool gather = true);
    // The same on an output that may be missing: nothing gathered without one.
    explicit StatementBatch(StatementOutput* output);
    ~StatementBatch();

    StatementBatch(const StatementBatch&) = delete;
    StatementBatch& operator=(const StatementBatch&) = delete;

    // Sends the job. False when it could not be printed, which the output has told once; a
    // later call sends nothing and answers the same.
    bool end();

private:
    StatementOutput* m_output;
    bool m_sent = true;
};

} // namespace statementforms
