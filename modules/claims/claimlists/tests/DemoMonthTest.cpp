// The lists of a claim month the claim engine made on the demonstration database of each
// engine (the claim issuance tests' world: office 1, recipient 0000001's visit care of June
// 2024 claimed in July 2024 and confirmed): the totals list's totals equal to the stored
// summaries, the detail list's lines and sum equal to the stored service lines, the PDF read
// back, and the print menu on the host's masters offering the month's form by its caption.

#include "IssueWorld.h"
#include "ListTestSupport.h"

#include "DocumentTestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/claimlists/RKD00900.h"
#include "modules/claims/claimlists/RKR01020.h"
#include "modules/claims/claimlists/RKR01030.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "modules/claims/targets/RKD00410.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"
#include "platform/os/SharedLibrary.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;

// Runs each test once per database engine on a world of its own, with one confirmed claim. The two
// queries share that world's database, and messages go to a scripted service instead of the
// screen.
class DemoMonth : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<claimissuetest::IssueWorld>(GetParam());
        // An engine that cannot be used here skips the test. Checked first, because whyNot() also
        // has a text in that case and would fail the assertion below.
        if (world->skipped())
            GTEST_SKIP() << world->whyNot().toStdString();
        ASSERT_TRUE(world->whyNot().isEmpty()) << world->whyNot().toStdString();
        // The claim has to exist before any test reads; a failure here keeps the test body from
        // running.
        ASSERT_TRUE(world->makeConfirmedClaim());
        query.setDatabase(&world->database());
        lookup.setDatabase(&world->database());
    }

    claimdocuments::StatementListRequest request() const
    {
        // All categories and statuses are switched on, so no filter can hide the claim whatever
        // its state. The service type stays unset, and print is left for the test to set.
        claimdocuments::StatementListRequest r;
        r.seikyuYM = 202407;
        r.jigyosyoCD = 1;
        r.yosikiCD = 1;
        r.subtotalKey = 1;
        r.jyoken.Sinki = r.jyoken.Tukiokure = r.jyoken.Saiseikyu = true;
        r.jyoken.Mikakutei = r.jyoken.Miokuri = r.jyoken.Seijo = r.jyoken.Nasi = r.jyoken.Henrei = true;
        r.jyoken.Satei = r.jyoken.Horyu = r.jyoken.HoryuFukkatu = r.jyoken.HoryuHenrei = r.jyoken.Torisage = true;
        return r;
    }

    // One value of the stored claim month.
    qint64 stored(const QString& sql)
    {
        const QStringList rows = world->rows(sql);
        // No row gives -1 and a null sum reads as 0, so a missing claim fails the tests' "greater
        // than 0" checks.
        return rows.isEmpty() ? -1 : rows.front().toLongLong();
    }

    // Declared before the queries so that it is destroyed after them and the database outlives
    // both.
    std::unique_ptr<claimissuetest::IssueWorld> world;
    db::Query query;
    db::Query lookup;
    ui::ScriptedMessageService messages;
    // Declared after the service it installs, so it is taken down first.
    ui::ScopedMessageService guard{messages};
};

TEST_P(DemoMonth, TheTotalsListSumsTheStoredSummariesOfTheMonth)
{
    // The shared tail of the four sums; they differ only in the column they add up.
    const QString month = QStringLiteral(" from RECEIPT.集計情報 where 請求年月 = 202407 and 事業所ＣＤ = 1 and 様式ＣＤ = 1 and 適用順位 = 1");
    const qint64 claims = stored(QStringLiteral("select sum(請求額)") + month);
    const qint64 units = stored(QStringLiteral("select sum(点数合計)") + month);
    // Each row is cut to a whole number before adding. Two rows of 10.6 give 20, while cutting the
    // sum would give 21.
    const qint64 cost = stored(QStringLiteral("select sum(trunc(点数合計 * 点数単価 / 100))") + month);
    const qint64 shares = stored(QStringLiteral("select sum(利用者負担額)") + month);
    const qint64 statements = stored(QStringLiteral(
        "select count(*) from RECEIPT.利用者請求情報 where 請求年月 = 202407 and 事業所ＣＤ = 1 and 様式ＣＤ = 1"));
    // Without these checks, an empty month could agree with an empty list and prove nothing.
    ASSERT_GT(claims, 0);
    ASSERT_GT(statements, 0);

    auto r = request();
    // Sends the list to the output's printed documents, which are counted below.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR01030(query, lookup, r, output)) << messages.messages().size();
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    // drawnAll collects every item of that name, so comparing with a list of one also shows that
    // the total is printed just once.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QString::number(statements)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKGSeikyugakuGokei")), QStringList{pNumText(claims)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKyufuTaniGokei")), QStringList{pNumText(units)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceHiyouGokei")), QStringList{pNumText(cost)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKGRiyosyaFutanGakuGokei")), QStringList{pNumText(shares)});
    // With a single group in the list, the subtotal equals the grand total.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKGSeikyugakuSyokei")), QStringList{pNumText(claims)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlJigyosyoNum")), QStringList{QStringLiteral("1370100011")});

    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("demo-totals.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    // The grand total is looked up on the last page; its rectangle tells where to search in the
    // PDF.
    const report::PageItem* total = document.pages.back().itemsNamed(QStringLiteral("qrlKGSeikyugakuGokei")).front();
    // Reads the words back from that same place in millimetres, so a number that is right but
    // printed elsewhere fails too.
    EXPECT_EQ(wordsOnLine(pdfWordsMm(pdf, document.pageCount()), total->rect.left(), total->rect.right(),
                          total->rect.top(), total->rect.height()),
              pNumText(claims));
}

TEST_P(DemoMonth, TheDetailListPrintsTheStoredServiceLinesAndTheirSum)
{
    // Ordered by 印刷順 because the codes are compared as a sequence, not as a set. Lines of service
    // type 50 are left out here, so the list must not print them either.
    const QStringList lines = world->rows(QStringLiteral(
        "select サービス種類コード, サービス項目コード, サービス点数 from RECEIPT.明細情報 where 請求年月 = 202407 and"
        " 事業所ＣＤ = 1 and 様式ＣＤ = 1 and 適用順位 = 1 and サービス種類コード <> '50' order by 印刷順"));
    ASSERT_FALSE(lines.isEmpty());
    QStringList codes;
    qint64 sum = 0;
    for (const QString& line : lines) {
        // A row comes as one string with its cells parted by "|": type code, item code, points.
        const QStringList cells = line.split(u'|');
        // Type 11 with item 1111 is expected as "11･1111".
        codes << cells[0] + QStringLiteral("･") + cells[1];
        sum += cells[2].toLongLong();
    }
    // Laid out directly, without menu or output, to get at the document itself.
    claimlists::TfrmMeisai report(lookup);
    report::Document document;
    ASSERT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, request(), document));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceCD")), codes);
    // A sum is expected only under two or more lines; a single line must stand without one.
    if (lines.size() > 1)
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceTaniKei")), QStringList{pNumText(sum)});
    else
        EXPECT_TRUE(drawnAll(document, QStringLiteral("qrlServiceTaniKei")).isEmpty());
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("1")});
    // Checks that the drawn page is not blank. The picture's name ends in 1 for SQLite and 2
    // otherwise, so the engines do not overwrite each other's picture.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(document, QStringLiteral("frame56"),
                                                      QStringLiteral("demo-detail-list-%1")
                                                          .arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(DemoMonth, TheMenuOffersTheMonthsFormByItsCaption)
{
    TfrmMenu menu;
    menu.SetContext(query, lookup, world->master.get(), nullptr);
    claimdocuments::testing::RecordingOutput output;
    menu.SetOutput(&output);
    menu.RunMode = 2;
    // Office, month and form are given before show(), so the menu opens on them.
    menu.StartJigyosyoCD = 1;
    menu.StartSeikyuYM = 202407;
    menu.StartYosikiCD = 1;
    menu.show();
    // Stops the test here if the form is missing, as everything below depends on it.
    ASSERT_EQ(menu.cboYosiki->count(), 1);
    EXPECT_EQ(menu.cboYosiki->currentText(), world->master->GetYousikiName(1, 202407));
    // The comparison above would also hold if both texts were empty; this rules that out.
    EXPECT_FALSE(menu.cboYosiki->currentText().isEmpty());
    // Found by caption, because a list's position depends on the form and month.
    for (int i = 0; i < menu.clbReport->count(); ++i)
        if (menu.clbReport->item(i)->text() == QStringLiteral("集計情報一覧"))
            menu.clbReport->item(i)->setCheckState(Qt::Checked);
    // False asks for a preview, so the document arrives in previewed, not printed.
    menu.bibPrintClick(false);
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(drawnAll(output.previewed.front(), QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("1")});
}

TEST_P(DemoMonth, AListWhoseReadFailsEndsTheRunOfTickedLists)
{
    TfrmMenu menu;
    menu.SetContext(query, lookup, world->master.get(), nullptr);
    claimdocuments::testing::RecordingOutput output;
    menu.SetOutput(&output);
    menu.RunMode = 2;
    menu.StartJigyosyoCD = 1;
    menu.StartSeikyuYM = 202407;
    menu.StartYosikiCD = 1;
    menu.show();
    int ticked = 0;
    for (int i = 0; i < menu.clbReport->count(); ++i) {
        const QString name = menu.clbReport->item(i)->text();
        if (name == QStringLiteral("明細情報一覧") || name == QStringLiteral("集計情報一覧")) {
            menu.clbReport->item(i)->setCheckState(Qt::Checked);
            ++ticked;
        }
    }
    // Makes sure both captions were found; otherwise the run below would not be one of several
    // lists.
    ASSERT_EQ(ticked, 2);
    // Several lists are printed, not previewed.
    messages.queueAnswer(ui::MessageAnswer::Yes);
    // The run without a fault comes first: it shows that both lists have rows, so an empty result
    // later can only come from the fault.
    menu.bibPrintClick(true);
    ASSERT_EQ(output.printed.size(), 2u) << "both lists have rows";
    // Both records are emptied so that the checks below see the second run alone.
    output.printed.clear();
    messages.clear();
    {
        // The first list's header read is the first statement, its own query the second.
        db::testing::FaultInjector fault(world->database(), 2);
        // The injector lives only inside this block, so the fault is limited to this one run.
        messages.queueAnswer(ui::MessageAnswer::Yes);
        menu.bibPrintClick(true);
        // Shows that the run got as far as the second statement; without it, the empty output
        // could have another cause.
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_TRUE(output.printed.empty()) << "the list after the failed one is not run";
    // Exactly two: a second list that ran and failed as well would add a third.
    ASSERT_EQ(messages.messages().size(), 2u) << "the question, then the failure";
    // The same text is expected on each engine the suite runs on, SQLite included.
    EXPECT_TRUE(messages.messages().back().text.contains(QStringLiteral("ORA-")));
}

// A printer that takes jobs: the texts of each job's pages, in order.
class JobTexts : public statementforms::PrintJobOutput {
public:
    // Left empty because the test only prints.
    void preview(report::Document, int) override {}
    // One entry for each send(), so its size is the number of jobs.
    QList<QStringList> jobs;

protected:
    bool send(const report::Document& document, int copies) override
    {
        QStringList pages;
        // Repeats the whole set for each copy: two copies of pages A and B become A, B, A, B, in
        // step with sets printed one after the other.
        for (int copy = 0; copy < copies; ++copy)
            for (const report::Page& page : document.pages)
                pages << page.texts().join(u'|');
        jobs << pages;
        // Reports the job as taken, so the menu goes on as after a successful print.
        return true;
    }
};

// The ticked lists printed, each set of copies after the other, go to the printer as one job
// of the pages the lists print one by one.
TEST_P(DemoMonth, TheTickedListsPrintAsOneJob)
{
    // Opens a new menu for each output, so both runs take the same steps and differ only in where
    // the pages go.
    const auto run = [&](statementforms::StatementOutput& output) {
        TfrmMenu menu;
        menu.SetContext(query, lookup, world->master.get(), nullptr);
        menu.SetOutput(&output);
        menu.RunMode = 2;
        menu.StartJigyosyoCD = 1;
        menu.StartSeikyuYM = 202407;
        menu.StartYosikiCD = 1;
        menu.show();
        menu.PrintCopies = 2;  // as the print settings leave it
        for (int i = 0; i < menu.clbReport->count(); ++i) {
            const QString name = menu.clbReport->item(i)->text();
            if (name == QStringLiteral("明細情報一覧") || name == QStringLiteral("集計情報一覧"))
                menu.clbReport->item(i)->setCheckState(Qt::Checked);
        }
        // Queued before the click, since printing several lists asks a question first.
        messages.queueAnswer(ui::MessageAnswer::Yes);
        menu.bibPrintClick(true);
    };
    claimdocuments::testing::RecordingOutput each;
    run(each);
    // The recording output keeps each document by itself: 2 lists times 2 copies make 4.
    ASSERT_EQ(each.printed.size(), 4u) << "two lists, two sets";
    QStringList expected;
    // Flattens the pages in the order they were printed, which is the order the single job has to
    // keep.
    for (const report::Document& document : each.printed)
        for (const report::Page& page : document.pages)
            expected << page.texts().join(u'|');
    JobTexts jobs;
    run(jobs);
    // Checked before front() is used, and the point of the test: all four documents in one job.
    ASSERT_EQ(jobs.jobs.size(), 1);
    EXPECT_EQ(jobs.jobs.front(), expected);
}

// The module file: the menu through the host's start and through the claim target list's.
TEST_P(DemoMonth, TheModuleFileOpensTheMenuFromTheHostAndFromTheTargetList)
{
    os::SharedLibrary module(QStringLiteral(CLAIMLISTS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    using Run2 = bool(TFuncParam*, int, int, int);
    // Looked up by name alone, so the signature written here has to agree with the exported
    // function; nothing checks it.
    auto* run2 = module.resolveFunction<Run2>("TessivaneApRun2");
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run2, nullptr);
    // Has to come before the calls below, which pass the host's context.
    world->startHost();
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QString caption;
    QString office;
    QString form;
    QStringList statuses;
    // Runs while the menu is open and notes what it shows. The widgets belong to the module, so
    // they are found by object name.
    const auto look = [&](ui::Form& shown) {
        caption = shown.caption();
        office = shown.findChild<QComboBox*>(QStringLiteral("cboJigyosyo"))->currentText();
        form = shown.findChild<QComboBox*>(QStringLiteral("cboYosiki"))->currentText();
        const auto* list = shown.findChild<QListWidget*>(QStringLiteral("clbSeikyuJokyo"));
        // The same callback serves both openings, so the statuses of the first must not add to the
        // second.
        statuses.clear();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                statuses << list->item(i)->text();
        // Closes the menu; the call that opened it returns only after this.
        shown.findChild<QPushButton*>(QStringLiteral("bibClose"))->click();
    };
    // Queued ahead of the call, because the menu opens inside it.
    modal.queueAction(look);
    // Office 1, claim month 202407 and form 1, the values the menu is expected to open on.
    EXPECT_TRUE(run2(&world->host->context(), 1, 202407, 1));
    EXPECT_EQ(caption, QStringLiteral("介護給付費明細書一覧印刷"));
    EXPECT_EQ(office, QStringLiteral("1370100011 デモ在宅ケアセンター"));
    EXPECT_EQ(form, world->master->GetYousikiName(1, 202407));
    EXPECT_EQ(statuses.size(), 10);
    modal.queueAction(look);
    EXPECT_TRUE(run(&world->host->context()));
    EXPECT_EQ(caption, QStringLiteral("介護給付費明細書一覧印刷"));
    // The host's start ticks eight statuses where the opening with office, month and form ticks
    // ten.
    EXPECT_EQ(statuses.size(), 8);
}

// The claim target list's "介護給付費明細一覧" loads the module file beside its own and opens
// the menu on its office, claim month and form; without the file nothing happens.
TEST_P(DemoMonth, TheClaimTargetListOpensTheMenuOfItsMonthFromTheModuleFileBesideItsOwn)
{
    world->startHost();
    TFuncParam& context = world->host->context();
    // Holds no forms of its own, so the menu can only come from a module file.
    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    TZXModule loader(runtime);
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QStringList menus;
    const auto openList = [&](const QString& ownModule) {
        // The menu's module file is looked for beside this path, so changing the folder decides
        // whether it is found.
        context.stModulePath = ownModule;
        Tfrm_RKD00410 list;
        // The month key is a valid month, so the conversion has a value to dereference.
        list.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), 202407, *rtl::fromMonthKey(202407), 1,
                      *world->master);
        list.SetDatabase(&world->database());
        list.SetModules(&loader);
        // Actions are used in the order they are queued. This one serves the target list: its
        // first click opens the menu, which takes the next action and closes, and only then does
        // the second click close the list.
        modal.queueAction([&](ui::Form&) {
            list.btnMeisaiList->click();
            list.bibEnd->click();
        });
        // Serves the menu, opened from within the action above.
        modal.queueAction([&](ui::Form& menu) {
            menus << menu.caption() + u'|' + menu.findChild<QComboBox*>(QStringLiteral("cboYosiki"))->currentText();
            menu.findChild<QPushButton*>(QStringLiteral("bibClose"))->click();
        });
        list.showModal();
        // When no menu opens, its action is still waiting; it is dropped here so that it cannot
        // meet the next form.
        modal.clear();
    };
    const QString folder = QFileInfo(QStringLiteral(CLAIMLISTS_MODULE)).absolutePath();
    openList(folder + QStringLiteral("/claimissue.so"));
    EXPECT_EQ(menus, QStringList{QStringLiteral("介護給付費明細書一覧印刷|") + world->master->GetYousikiName(1, 202407)});
    EXPECT_EQ(context.stModulePath, folder + QStringLiteral("/claimissue.so")) << "the module path is put back";
    // The menu's module is let go again once the menu has closed.
    EXPECT_EQ(loader.LoadedCount(), 0);

    // Emptied so that the last check speaks only of the folder without the module file.
    menus.clear();
    openList(QStringLiteral("/nowhere/claimissue.so"));
    EXPECT_TRUE(menus.isEmpty());
}

// Creates every test above once for each engine testEngines() returns, with the engine in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, DemoMonth, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
