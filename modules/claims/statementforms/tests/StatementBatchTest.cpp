// The one print job of a command that prints several statements: a month printed a job per
// statement and printed as one batch gives the same pages in the same order, each statement's
// copies included, on both engines; a printer that fails in a batch is told once and the batch
// ends as a failure.

#include "ClaimSchema.h"
#include "FormTestSupport.h"

#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementDispatch.h"
#include "modules/claims/statementforms/StatementOutput.h"

#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/report/PrinterDialog.h"
#include "platform/report/tests/Poppler.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// Each job sent written as a PDF file of its own, in the order sent; a broken one writes
// nothing and tells of the failure, as the printer output does.
class PdfJobs : public PrintJobOutput {
public:
    explicit PdfJobs(QString folder) : m_folder(std::move(folder)) {}

    void preview(report::Document document, int) override { previewed.push_back(std::move(document)); }

    struct Job {
        QString path;
        int copies = 0;
    };
    std::vector<Job> jobs;
    std::vector<report::Document> previewed;
    bool broken = false;
    int attempts = 0;

protected:
    bool send(const report::Document& document, int copies) override
    {
        ++attempts;
        if (broken) {
            report::tellPrintFailure(document.title);
            return false;
        }
        const QString path = QDir(m_folder).filePath(QStringLiteral("job%1.pdf").arg(jobs.size()));
        if (!report::writePdf(document, path))
            return false;
        jobs.push_back({path, copies});
        return true;
    }

private:
    QString m_folder;
};

// The text of each page of the PDF file as pdftotext reads it, page by page.
QStringList pageTexts(const QString& path)
{
    QStringList pages;
    const int count = report::testing::pdfPageCount(path);
    for (int page = 1; page <= count; ++page)
        pages << report::testing::pdfText(path, page, page);
    return pages;
}

// The pages a printer puts out for the jobs: each job's pages once per copy.
QStringList printedPages(const std::vector<PdfJobs::Job>& jobs)
{
    QStringList pages;
    for (const PdfJobs::Job& job : jobs) {
        const QStringList own = pageTexts(job.path);
        for (int copy = 0; copy < job.copies; ++copy)
            pages << own;
    }
    return pages;
}

report::Document documentOf(const QString& title, const QSizeF& size, const QStringList& pageTitles,
                            bool reuseShapedText)
{
    report::Document document;
    document.title = title;
    document.pageSize = size;
    document.reuseShapedText = reuseShapedText;
    for (const QString& text : pageTitles) {
        report::Page page;
        page.number = document.pageCount() + 1;
        report::PageItem item;
        item.kind = report::ItemKind::Label;
        item.lines = {text};
        page.items.push_back(item);
        document.pages.push_back(std::move(page));
    }
    return document;
}

QStringList firstTexts(const report::Document& document)
{
    QStringList texts;
    for (const report::Page& page : document.pages)
        texts << page.items.front().lines.front() + QLatin1Char('@') + QString::number(page.number) + QLatin1Char('@')
                     + QString::number(document.pageSizeOf(page.number).width());
    return texts;
}

TEST(GatheredJobTest, PagesInPrintOrderEachCopyWholeOnItsOwnPaper)
{
    const QSizeF a4(210, 297);
    const QSizeF a4Landscape(297, 210);
    GatheredJob job;
    job.add(documentOf(QStringLiteral("明細書"), a4, {QStringLiteral("a1"), QStringLiteral("a2")}, true), 2);
    job.add(documentOf(QStringLiteral("一覧"), a4Landscape, {QStringLiteral("b1")}, true), 0);
    job.add(documentOf(QStringLiteral("明細書"), a4, {QStringLiteral("c1")}, true), 1);
    // A document that draws its texts the other way goes in a document of its own.
    job.add(documentOf(QStringLiteral("請求書"), a4, {QStringLiteral("d1")}, false), 1);
    job.add(documentOf(QStringLiteral("明細書"), a4, {QStringLiteral("e1")}, true), 1);
    ASSERT_FALSE(job.empty());
    const std::vector<report::Document> documents = job.take();
    EXPECT_TRUE(job.empty());
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(documents[0].title, QStringLiteral("明細書"));
    EXPECT_TRUE(documents[0].reuseShapedText);
    EXPECT_EQ(firstTexts(documents[0]),
              (QStringList{QStringLiteral("a1@1@210"), QStringLiteral("a2@2@210"), QStringLiteral("a1@3@210"),
                           QStringLiteral("a2@4@210"), QStringLiteral("b1@5@297"), QStringLiteral("c1@6@210")}));
    EXPECT_FALSE(documents[1].reuseShapedText);
    EXPECT_EQ(firstTexts(documents[1]), (QStringList{QStringLiteral("d1@1@210")}));
    EXPECT_EQ(firstTexts(documents[2]), (QStringList{QStringLiteral("e1@1@210")}));
}

class StatementBatchTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
        db::Query query(database());
        query.setSql(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号) values (7, '2512345678')"));
        query.execute();
        units.add(QStringLiteral("RKR00910"), [this](int yosikiCD) {
            FormDefinition& form = forms[yosikiCD];
            form = formRKR00910(yosikiCD);
            form.load = [](const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&, const TMeisaiLoadKey& key,
                           THknRepKyotaku& statement) {
                statement = recipientStatement(key.RiyosyaID.toInt());
                return true;
            };
            return &form;
        });
    }

    // The recipient's statement: its own name and number, and more lines the further down the
    // month, so that some statements run to a second page.
    static THknRepKyotaku recipientStatement(int recipient)
    {
        THknRepKyotaku statement = sampleStatement();
        statement.Riyosya.Name = QStringLiteral("利用者　%1").arg(recipient);
        statement.Riyosya.HihokenNo = QStringLiteral("%1").arg(recipient, 10, 10, QLatin1Char('0'));
        THknRepKohiBetu& payer = addPayer(statement, {}, {});
        for (int line = 0; line <= recipient * 4; ++line)
            addLine(payer, QStringLiteral("身体介護%1").arg(line), QStringLiteral("1112%1").arg(line % 100, 2, 10, QLatin1Char('0')),
                    QString::number(400 + recipient), QString::number(1 + line % 9), QString::number(recipient * 100 + line));
        addColumn(payer, QStringLiteral("11"), QStringLiteral("訪問介護"), QString::number(1000 + recipient),
                  QStringLiteral("1000"));
        return statement;
    }

    // The month's requests: form 1 and form 22 in turn, one or two copies.
    static std::vector<YosikiPrintRequest> month()
    {
        std::vector<YosikiPrintRequest> requests;
        for (int recipient = 1; recipient <= 6; ++recipient) {
            YosikiPrintRequest r;
            r.yosikiCD = recipient % 2 == 0 ? 22 : 1;
            r.riyosyaID = QString::number(recipient);
            r.jigyosyoCD = 7;
            r.seikyuYM = 202405;
            r.serviceYM = 202404;
            r.hhknsBng = QStringLiteral("%1").arg(recipient, 10, 10, QLatin1Char('0'));
            r.sichosonCD = 131016;
            r.printMode = 1;
            r.previewCopies = recipient == 3 ? 2 : 1;
            requests.push_back(r);
        }
        return requests;
    }

    // Prints the month to the output; a batch around it when asked.
    void printMonth(StatementOutput& output, bool batched)
    {
        const StatementBatch batch(output, batched);
        for (const YosikiPrintRequest& request : month()) {
            hoken.RiyosyaID = request.riyosyaID;
            hoken.HiHokensyaNo = request.hhknsBng;
            hoken.SichosonCD = request.sichosonCD;
            ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, output}, units), DispatchResult::Printed)
                << request.riyosyaID.toStdString();
        }
    }

    PrintUnitCatalog units;
    std::map<int, FormDefinition> forms;
    THokenInfo hoken;
    TMasterInfo master;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    // A folder of its own: the test runs once per engine, possibly at the same time.
    const QTemporaryDir folder;
};

TEST_P(StatementBatchTest, AMonthInOneJobPrintsThePagesOfAJobPerStatement)
{
    PdfJobs each(folder.filePath(QStringLiteral("each")));
    PdfJobs batched(folder.filePath(QStringLiteral("batched")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("each"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("batched"))));

    printMonth(each, false);
    ASSERT_EQ(each.jobs.size(), 6u);
    printMonth(batched, true);
    ASSERT_EQ(batched.jobs.size(), 1u);
    EXPECT_EQ(batched.jobs.front().copies, 1);
    EXPECT_TRUE(messages.messages().empty());

    const QStringList expected = printedPages(each.jobs);
    const QStringList pages = pageTexts(batched.jobs.front().path);
    // Some statements run to a second page, and the third is printed twice.
    ASSERT_GT(expected.size(), 8);
    ASSERT_EQ(pages.size(), expected.size());
    for (int page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_FALSE(pages[page].trimmed().isEmpty());
        EXPECT_EQ(pages[page], expected[page]);
    }
    EXPECT_TRUE(expected.last().contains(QStringLiteral("身体介護24"))) << qPrintable(expected.last());

    // Without a batch (a preview run) nothing is gathered: each statement is previewed alone.
    PdfJobs previewed(folder.path());
    {
        const StatementBatch none(previewed, false);
        YosikiPrintRequest request = month().front();
        request.printMode = 0;
        ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, previewed}, units), DispatchResult::Printed);
        EXPECT_EQ(previewed.previewed.size(), 1u);
    }
    EXPECT_TRUE(previewed.jobs.empty());
}

TEST_P(StatementBatchTest, APrinterFailingInABatchIsToldOnceAndTheBatchFails)
{
    PdfJobs output(folder.path());
    output.broken = true;
    {
        StatementBatch batch(output);
        for (const YosikiPrintRequest& request : month()) {
            hoken.RiyosyaID = request.riyosyaID;
            // The statements join the job: the printer is not asked yet.
            ASSERT_EQ(pPrintYosiki(request, {database(), hoken, master, output}, units), DispatchResult::Printed);
        }
        EXPECT_EQ(output.attempts, 0);
        EXPECT_FALSE(batch.end());
        EXPECT_FALSE(batch.end());  // ended once: nothing sent again, still a failure
    }
    EXPECT_EQ(output.attempts, 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("印刷できませんでした。"));

    // A batch the command leaves without ending it is sent when it goes out of scope.
    messages.clear();
    output.broken = false;
    output.attempts = 0;
    {
        const StatementBatch batch(output);
        printMonth(output, false);
        EXPECT_TRUE(output.jobs.empty());
    }
    EXPECT_EQ(output.attempts, 1);
    EXPECT_EQ(output.jobs.size(), 1u);
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementBatchTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace statementforms
