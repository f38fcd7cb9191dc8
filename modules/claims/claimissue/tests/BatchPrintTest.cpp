// The batch print of a claim month's documents, offscreen, on the claim month of the issuance
// world on each engine: the document groups and the order of their rows, one office or all,
// the annex of the first service months only, preview runs answered Yes, No and Cancel, print
// runs and the entries they call, the unconfirmed-claims warning asked once, cancel in the
// progress window, a failed list read, and the documents written as PDFs and read back.

#include "IssueWorld.h"

#include "modules/claims/claimissue/RKD00300.h"
#include "modules/claims/claimissue/RKD00500.h"
#include "modules/claims/statementforms/StatementOutput.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXKeyboardCommands.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "modules/claims/engine/RKD00210.h"
#include "calc/MasterCache.h"
#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/report/PrinterDialog.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimissuetest::IssueWorld;
using ui::MessageAnswer;

// Only the path is formed here; the test that saves a picture makes the folder first.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/batch52"));
// The name of office 1. It goes into the dialog's office list in open() and is expected back in
// the rows, the questions and the progress texts, so it has to match the office that the world
// holds.
const QString kOffice = QStringLiteral("デモ在宅ケアセンター");

// Every call of a print entry, as text.
class RecordingEntries : public claimissue::TSelReceiptEntries {
public:
    // The texts written by these overrides are compared whole or by prefix in the tests, so
    // changing a label or the order of the parts here means changing the expectations as well.
    // Mode 0 is what a preview passes and mode 1 what a print run passes.
    bool Invoice(const QString& unit, const claimdocuments::InvoiceRequest& r) override
    {
        return note(QStringLiteral("%1 office=%2 claim=%3 service=%4 type=%5 copies=%6 mode=%7")
                        .arg(unit).arg(r.jigyosyoCD).arg(r.seikyuYM).arg(r.serviceYM).arg(r.serviceSyurui)
                        .arg(r.copies).arg(r.printMode));
    }
    bool Annex(int office, int claimYM, int serviceYM, int mode, int copies) override
    {
        return note(QStringLiteral("RKR00301 office=%1 claim=%2 service=%3 mode=%4 copies=%5")
                        .arg(office).arg(claimYM).arg(serviceYM).arg(mode).arg(copies));
    }
    bool Summary(int office, int claimYM, int mode, int copies) override
    {
        return note(QStringLiteral("summary office=%1 claim=%2 mode=%3 copies=%4").arg(office).arg(claimYM).arg(mode).arg(copies));
    }
    // The claim month arrives as text here, while the other entries get numbers. The provider
    // stands before the office in the text, which lets a test check the start and the end of the
    // line and leave the provider out.
    bool ClaimList(int mode, int provider, int office, int listKind, const QString& providerName,
                   const QString& officeName, const QString& claimYM) override
    {
        return note(QStringLiteral("RKR00370 mode=%1 provider=%2/%3 office=%4/%5 list=%6 claim=%7")
                        .arg(mode).arg(provider).arg(providerName).arg(office).arg(officeName).arg(listKind).arg(claimYM));
    }
    // The recipient's id passes through fChrKeyPut so that an expectation can hold it readably, as
    // in id=0000001; a request for a whole office shows an empty id. The marker %10 is read by
    // QString::arg as number ten, not as %1 followed by a zero.
    bool Yosiki(const statementforms::YosikiPrintRequest& r) override
    {
        return note(QStringLiteral("form=%1 all=%2 id=%3 office=%4 claim=%5 service=%6 insured=%7 city=%8 mode=%9 care=%10")
                        .arg(r.yosikiCD).arg(r.allRiyosya).arg(zxcommon::fChrKeyPut(r.riyosyaID)).arg(r.jigyosyoCD).arg(r.seikyuYM)
                        .arg(r.serviceYM).arg(r.hhknsBng).arg(r.sichosonCD).arg(r.printMode).arg(r.kyotakuJigyoNo));
    }

    // Also the counter for failAt, so clearing the list between runs starts the count again.
    QStringList calls;
    int failAt = 0;  // the call (from 1) that fails; 0: none
    std::function<void()> during;  // run inside every call

private:
    bool note(const QString& call)
    {
        // The call is recorded before the hook runs, so a hook that cancels the run still finds
        // the current document in the list.
        calls << call;
        if (during)
            during();
        // The size already includes this call, which makes failAt count from 1: with failAt 1 the
        // first call returns false and the second, at size 2, returns true. Zero never matches,
        // since the size is at least 1 here.
        return failAt != calls.size();
    }
};

// Takes the place of the progress window in runs started from the dialog alone, and answers the
// cancel question by count instead of by a click.
class RecordingProgress : public claimissue::TIssueProgress {
public:
    void Show(const QString&) override { ++shown; }
    void Hide() override { ++hidden; }
    // A maximum of zero or less leaves the last real one standing, and blank upper texts are
    // dropped. So uppers.front() and uppers.back() are the first and last texts that named
    // something.
    void SetProgress(int, int outerMaximum, int, int, const QString& upper, const QString&) override
    {
        if (outerMaximum > 0)
            maximum = outerMaximum;
        if (!upper.trimmed().isEmpty())
            uppers << upper;
    }
    // The increment comes first, so every question is counted even when cancelling is off. With
    // cancelAt 2 the first question gets false, the second and all later ones true; with cancelAt
    // 0 the second condition keeps the answer false.
    bool Cancelled() override { return ++asked >= cancelAt && cancelAt > 0; }

    int shown = 0, hidden = 0, asked = 0, maximum = 0;
    int cancelAt = 0;  // the question (from 1) answered with cancel; 0: never
    QStringList uppers;
};

// One text per row as office|service month|form name. Runs of blanks in the form name are reduced
// to one, so that padding in the name does not matter to a comparison.
QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        rows << item->text(TfrmSelReceipt::colJigyosyoName) + QLatin1Char('|') + item->text(TfrmSelReceipt::colTeikyoYM)
                    + QLatin1Char('|') + item->text(TfrmSelReceipt::colYosikiName).simplified();
    }
    return rows;
}

// One text per row as kind@month, with :type added when the row has a service type: 1000@202406:11
// is a row of one type, 102@0 a document without a service month. A row with no receipt behind it
// gives "?" and so fails the comparison instead of crashing the test.
QStringList kindsOf(const TfrmSelReceipt& form)
{
    QStringList kinds;
    for (int row = 0; row < form.lstReceipt->topLevelItemCount(); ++row) {
        const claimissue::TSelReceipt* receipt = form.ReceiptOf(form.lstReceipt->topLevelItem(row));
        kinds << (receipt == nullptr ? QStringLiteral("?")
                                     : QString::number(receipt->Kind) + QLatin1Char('@') + QString::number(receipt->ServiceYM)
                                           + (receipt->SyuruiCD.isEmpty() ? QString() : QLatin1Char(':') + receipt->SyuruiCD));
    }
    return kinds;
}

// Holds one world per test and per engine. The recording entries and progress are members, so what
// they collected can still be read after a dialog has been destroyed.
class BatchPrint : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // Whether the documents carry the test's own names rather than the installation's.
    virtual bool ownNames() const { return true; }

    // The order matters: the claim and the slip are made first, then the form names are replaced,
    // then the master info is read, and the host starts last. Reading the master info before the
    // names were replaced could leave it with the installation's names.
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        // A world that reports itself skipped skips the test; one that has a reason but is not
        // skipped fails it on the next line.
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeConfirmedClaim());
        ASSERT_TRUE(world->makeConfirmedSlip());
        // The names of the documents that are not statements, and of the care-plan slip.
        const char* forms[][2] = {{"12", "給付管理票"}, {"100", "介護給付費請求書"}, {"101", "介護給付費請求書別紙"},
                                  {"102", "給付管理票総括票"}, {"103", "保険者別請求一覧"}, {"104", "提供年月別請求一覧"},
                                  {"105", "サービス種類別請求一覧"}, {"1000", "サービス種類別請求書"}};
        for (const auto& form : forms) {
            // Tested inside the loop but the same on each pass, so a fixture that returns false
            // leaves at the first pass with no row deleted or inserted.
            if (!ownNames())
                break;
            // The test's own names in place of those the installation brings.
            world->execute(QStringLiteral("delete from BASIC.Mレセプト様式 where 様式ＣＤ = %1").arg(QLatin1String(form[0])));
            // The form's code fills both the code and the parent number, since arg replaces each
            // %1. The months 200004 to 999999 make the name valid for every service month used in
            // these tests, from 200112 to 202406.
            world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式親番,"
                                          " 様式枝番, 給付区分, 様式名) values (%1, 200004, 999999, '3', '%1', '0', '1', '%2')")
                               .arg(QLatin1String(form[0]), QString::fromUtf8(form[1])));
        }
        // Owned by the world, and filled through two queries on the same database. The dialogs get
        // a reference to it, so it must be complete before open() is called.
        world->master = std::make_unique<TMasterInfo>();
        db::Query first(world->database()), second(world->database());
        ASSERT_TRUE(fGetMasterInfo(first, second, *world->master));
        world->startHost();
    }

    // Usable only after startHost() at the end of SetUp, as the service belongs to the host.
    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    QString shown()
    {
        // Joins all messages so far, not just the last. Tests use it as failure output and also
        // search it for texts that must not appear anywhere in a run.
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }

    // The dialog on July 2024 with office 1 and an office without documents; shown.
    std::unique_ptr<TfrmSelReceipt> open(claimissue::TSelReceiptEntries& using_)
    {
        // The dialog works with the entries and the progress handed in here, so these have to live
        // longer than the form that is returned. A test can pass the recording entries or the real
        // report entries through the same door.
        auto form = std::make_unique<TfrmSelReceipt>(
            TfrmSelReceipt::Services{world->database(), *world->master, using_, progress});
        // The two lists run side by side: "-1" belongs to the entry for all offices, "1" to
        // kOffice and "2" to the office without documents. A name added to one list needs its id
        // at the same place in the other.
        form->SetClaim(202407, QStringLiteral("令和6年7月"), 0,
                       {QStringLiteral("(すべて)"), kOffice, QStringLiteral("他の事業所")},
                       {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2")});
        form->show();
        return form;
    }
    void group(TfrmSelReceipt& form, const QString& code)
    {
        // Selects by the code stored with the entry, not by position, because the codes stand in
        // the order 1, 4, 2, 3. Changing the index rebuilds the list, so checks made on rows
        // before this call are lost with their rows.
        form.cboIsSeikyuItiranDisp->setCurrentIndex(form.cboIsSeikyuItiranDisp->findData(code));
    }
    // Checks the rows of the kinds.
    void check(TfrmSelReceipt& form, const QStringList& kinds)
    {
        // Compares the whole part before the "@". Kind "1" therefore checks 1@202406 but neither
        // 100@202406 nor 1000@202406:11. Rows already checked stay checked.
        const QStringList all = kindsOf(form);
        for (int row = 0; row < all.size(); ++row) {
            if (kinds.contains(all[row].section(QLatin1Char('@'), 0, 0)))
                form.lstReceipt->topLevelItem(row)->setCheckState(0, Qt::Checked);
        }
    }

    std::unique_ptr<IssueWorld> world;
    RecordingEntries entries;
    RecordingProgress progress;
};

// Walks the group box through its four entries and compares the kinds listed for each, then uses
// the last group, which holds all documents, for the row texts, the office filter and the two
// selection buttons.
TEST_P(BatchPrint, TheGroupsListTheirDocumentsInTheirOrder)
{
    // An annex of a first service month and one of a later month: only the first is listed.
    for (const char* month : {"200112", "200203"})
        world->execute(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                                      " values (202407, %1, 1, '11')").arg(QLatin1String(month)));
    const std::unique_ptr<TfrmSelReceipt> form = open(entries);
    EXPECT_EQ(form->lblSeikyuNen->text(), QStringLiteral("令和6年7月"));
    // Code and text are compared together and in order, since group() relies on the codes and a
    // user sees the order.
    QStringList groups;
    for (int index = 0; index < form->cboIsSeikyuItiranDisp->count(); ++index)
        groups << form->cboIsSeikyuItiranDisp->itemData(index).toString() + QLatin1Char(':') + form->cboIsSeikyuItiranDisp->itemText(index);
    EXPECT_EQ(groups, (QStringList{QStringLiteral("1:国保提出書類"), QStringLiteral("4:介護給付費請求書情報（ｻｰﾋﾞｽ種類別）"),
                                   QStringLiteral("2:介護給付費請求一覧"), QStringLiteral("3:すべて")}));
    EXPECT_EQ(form->cboJigyosyo->currentText(), QStringLiteral("(すべて)"));

    struct Case {
        const char* group;
        QStringList kinds;
    };
    // Expected in list order: the invoice, its annex, the statement, the slip and the month's
    // summary. The summary belongs to no service month, hence the 0.
    const QStringList submitted{QStringLiteral("100@202406"), QStringLiteral("101@200112"), QStringLiteral("1@202406"),
                                QStringLiteral("12@202406"), QStringLiteral("102@0")};
    const QStringList byType{QStringLiteral("1000@202406:11")};
    const QStringList lists{QStringLiteral("103@0"), QStringLiteral("104@0"), QStringLiteral("105@0")};
    // The last group is the other three put together in the order 1, 4, 2: five rows, one row and
    // three rows make nine. It must stay the last case, because the checks after the loop read the
    // list it leaves behind.
    const Case cases[] = {{"1", submitted}, {"4", byType}, {"2", lists}, {"3", submitted + byType + lists}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        group(*form, QLatin1String(c.group));
        EXPECT_EQ(kindsOf(*form), c.kinds) << qPrintable(rowsOf(*form->lstReceipt).join(u'\n'));
    }
    // The texts of the rows: the service month in the era, empty for the month's documents.
    const QStringList rows = rowsOf(*form->lstReceipt);
    ASSERT_EQ(rows.size(), 9);
    // The month is written with the era's letter and year: 202406 is year 6 of Reiwa, R06.06, and
    // 200112 is year 13 of Heisei, H13.12.
    EXPECT_TRUE(rows[0].startsWith(kOffice + QStringLiteral("|R06.06|"))) << qPrintable(rows[0]);
    EXPECT_TRUE(rows[1].startsWith(kOffice + QStringLiteral("|H13.12|"))) << qPrintable(rows[1]);
    // Row 5 is the first after the five submitted documents, the invoice by service type, and
    // carries its type in brackets. Row 6 is the first claim list, where the empty month leaves
    // two bars side by side.
    EXPECT_TRUE(rows[5].contains(QStringLiteral("（11:"))) << qPrintable(rows[5]);
    EXPECT_TRUE(rows[6].startsWith(kOffice + QStringLiteral("||"))) << qPrintable(rows[6]);
    EXPECT_TRUE(messages().messages().empty()) << qPrintable(shown());

    // One office: its rows; an office without documents: none.
    form->cboJigyosyo->setCurrentIndex(1);
    // The count stays at nine because all the documents belong to office 1; the filter shows its
    // effect with the next office, which has none.
    EXPECT_EQ(kindsOf(*form).size(), 9);
    form->cboJigyosyo->setCurrentIndex(2);
    EXPECT_TRUE(kindsOf(*form).isEmpty());

    form->cboJigyosyo->setCurrentIndex(0);
    form->bibAllSel->click();
    // Made before the picture is written, as saving an image does not create missing folders.
    QDir().mkpath(kShots);
    EXPECT_TRUE(ui::grabToPng(*form, QDir(kShots).filePath(QStringLiteral("batchprint.png"))));
    EXPECT_TRUE(form->spbHelp->isHidden()) << "there is no help file";
    form->bibAllCan->click();
    for (int row = 0; row < form->lstReceipt->topLevelItemCount(); ++row)
        EXPECT_EQ(form->lstReceipt->topLevelItem(row)->checkState(0), Qt::Unchecked);
}

// Two documents are checked, and each case queues one answer for each question it should meet. The
// calls recorded and the number of questions asked together show how far the run went.
TEST_P(BatchPrint, APreviewAsksForEachDocumentAndRecipient)
{
    struct Case {
        const char* name;
        std::initializer_list<MessageAnswer> answers;
        QStringList calls;
    };
    const QString invoice = QStringLiteral("RKR00900 office=1 claim=202407 service=202406 type= copies=1 mode=0");
    // The %1 is left unfilled on purpose of the comparison below, which cuts both texts at "
    // city=" and so looks at neither the city nor what follows it.
    const QString statement = QStringLiteral(
        "form=1 all=1 id=0000001 office=1 claim=202407 service=202406 insured=0000012345 city=%1 mode=0 care=");
    // Three outcomes: Yes calls the entry, No goes on to the next document without a call, and
    // Cancel ends the run at once, so that the second question is not asked.
    const Case cases[] = {
        {"yes to both", {MessageAnswer::Yes, MessageAnswer::Yes}, {invoice, statement}},
        {"no skips one", {MessageAnswer::No, MessageAnswer::Yes}, {statement}},
        {"cancel stops", {MessageAnswer::Cancel}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        entries.calls.clear();
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        // Both kinds are in the group the dialog opens with, so no group has to be chosen first.
        check(*form, {QStringLiteral("100"), QStringLiteral("1")});
        messages().queueAnswers(c.answers);
        form->bibPreView->click();
        // Nothing left in the queue proves that each expected question was asked; an answer left
        // over would mean that the run ended too soon.
        EXPECT_EQ(messages().pendingAnswers(), 0u) << qPrintable(shown());
        // An assertion, since the loop below indexes the calls by the expected count.
        ASSERT_EQ(entries.calls.size(), c.calls.size()) << qPrintable(entries.calls.join(u'\n'));
        // The invoice text holds no " city=", so section returns it whole and it is compared in
        // full; only the statement's text is cut.
        for (int call = 0; call < c.calls.size(); ++call)
            EXPECT_EQ(entries.calls[call].section(QStringLiteral(" city="), 0, 0), c.calls[call].section(QStringLiteral(" city="), 0, 0));
        // A preview ends without a message and shows no progress.
        EXPECT_EQ(messages().messages().size(), c.answers.size()) << qPrintable(shown());
        EXPECT_EQ(progress.shown, 0);
        ASSERT_FALSE(messages().messages().empty());
        // The questions give the month in the western calendar, 2024年6月, unlike the rows of the
        // list with their era.
        EXPECT_TRUE(messages().messages().front().text.contains(kOffice + QStringLiteral("の2024年6月の"))) << qPrintable(shown());
        // The second question, which names the recipient, exists only in the cases with two
        // answers; after Cancel there is one message, and it is about the office's invoice.
        if (c.answers.size() > 1) {
            EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("様の2024年6月の請求明細書"))) << qPrintable(shown());
        }
        EXPECT_TRUE(form->bibPreView->isEnabled());
    }
}

// Checks every row of the widest group and follows one print run from the question to the closing
// message, comparing each entry's arguments in list order.
TEST_P(BatchPrint, APrintRunCallsTheEntriesOfEveryCheckedDocument)
{
    for (const char* month : {"200112"})
        world->execute(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                                      " values (202407, %1, 1, '11')").arg(QLatin1String(month)));
    // A confirmed care-plan support claim of the office: its statements print for the office whole.
    world->execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                  " 市町村ＣＤ, 被保険者番号, 請求状況) values (202407, 202406, 1, '%1', 6, 1, '0000012345', '1')")
                       .arg(calctest::stored("0000002")));
    {
        // The insert above leaves the confirmation date empty, and a claim without one brings up
        // the warning about unconfirmed claims. That would be a second question, while this test
        // queues a single answer.
        db::Query confirm(world->database());
        confirm.setSql(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = :Day where 様式ＣＤ = 6"));
        confirm.parameter(QStringLiteral("Day")).setDateTime(rtl::encodeDate(2024, 7, 5));
        confirm.execute();
    }
    const std::unique_ptr<TfrmSelReceipt> form = open(entries);
    group(*form, QStringLiteral("3"));
    form->bibAllSel->click();
    messages().queueAnswers({MessageAnswer::Yes});
    form->bibPrint->click();
    const QStringList& calls = entries.calls;
    // The same invoice unit appears twice, first without a type for the office's whole claim and
    // then with type 11. Form 1 goes out for a named recipient, form 6 for the whole office with
    // no recipient and city -1, and form 12 for one recipient with the number of the care-plan
    // office.
    const QStringList expected{
        QStringLiteral("RKR00900 office=1 claim=202407 service=202406 type= copies=1 mode=1"),
        QStringLiteral("RKR00301 office=1 claim=202407 service=200112 mode=1 copies=1"),
        QStringLiteral("form=1 all=1 id=0000001 office=1 claim=202407 service=202406 insured=0000012345 city=1 mode=1 care="),
        QStringLiteral("form=6 all=1 id= office=1 claim=202407 service=202406 insured= city=-1 mode=1 care="),
        QStringLiteral("form=12 all=0 id=0000001 office=1 claim=202407 service=202406 insured=0000012345 city=1 mode=1 care=1370100011"),
        QStringLiteral("summary office=1 claim=202407 mode=1 copies=1"),
        QStringLiteral("RKR00900 office=1 claim=202407 service=202406 type=11 copies=1 mode=1"),
    };
    // Seven calls are compared in full and three claim lists follow, ten in all. It is an
    // assertion because the loops below index up to the tenth call.
    ASSERT_EQ(calls.size(), expected.size() + 3) << qPrintable(calls.join(u'\n')) << qPrintable(shown());
    for (int call = 0; call < expected.size(); ++call)
        EXPECT_EQ(calls[call], expected[call]);
    // The lists are numbered from 1, so list 1 is at index 7, directly after the seven calls, and
    // list 3 at index 9. The provider is left out of the comparison by checking only the two ends.
    for (int list = 1; list <= 3; ++list) {
        const QString& call = calls[expected.size() + list - 1];
        EXPECT_TRUE(call.startsWith(QStringLiteral("RKR00370 mode=1 provider="))) << qPrintable(call);
        EXPECT_TRUE(call.endsWith(QStringLiteral("office=1/%1 list=%2 claim=202407").arg(kOffice).arg(list))) << qPrintable(call);
    }
    // Asked once, the progress shown and hidden, each document named in it, the end told.
    ASSERT_EQ(messages().messages().size(), 2u) << qPrintable(shown());
    EXPECT_TRUE(messages().messages()[0].text.contains(QStringLiteral("印刷してよろしいですか？")));
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("印刷処理は正常に終了しました。")));
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.hidden, 1);
    // Ten rows were checked, and the progress counts documents by row: the seven above and the
    // three lists.
    EXPECT_EQ(progress.maximum, 10);
    EXPECT_TRUE(progress.uppers.front().startsWith(kOffice + QStringLiteral("の")));
    // The first text ends with the service month in brackets. The last one is for a claim list,
    // which has no service month, and so shows no brackets at all.
    EXPECT_TRUE(progress.uppers.front().endsWith(QStringLiteral("【R06.06】を印刷しています。"))) << qPrintable(progress.uppers.front());
    EXPECT_TRUE(progress.uppers.back().endsWith(QStringLiteral("を印刷しています。")));
    EXPECT_FALSE(progress.uppers.back().contains(QStringLiteral("【")));
}

// Covers a document that fails quietly, a cancelled run, a run with nothing checked and a run
// refused at its question. After each, the closing message and the calls must agree.
TEST_P(BatchPrint, RunsThatEndEarly)
{
    struct Case {
        const char* name;
        int failAt;
        int cancelAt;
        int calls;
        const char* end;
    };
    // A document that prints nothing (its entry has said why where it had to) leaves the run
    // going; the cancel button stops it after the document in hand.
    // Every document of the month is printed once when nothing goes wrong.
    int everyDocument = 0;
    {
        // An undisturbed run gives the number of calls for the full month, so the cases below
        // compare with what the world really holds and not with a number written here.
        entries.calls.clear();
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        group(*form, QStringLiteral("3"));
        form->bibAllSel->click();
        messages().queueAnswers({MessageAnswer::Yes});
        form->bibPrint->click();
        everyDocument = static_cast<int>(entries.calls.size());
        ASSERT_GT(everyDocument, 2);
    }
    // With failAt 1 the first entry returns false but tells no printer failure, and the run still
    // reaches every document and ends normally. With cancelAt 2 the second question stops it,
    // after two calls.
    const Case cases[] = {{"a document printing nothing", 1, 0, everyDocument, "印刷処理は正常に終了しました。"},
                          {"cancelled", 0, 2, 2, "印刷処理は中断されました。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        entries.calls.clear();
        entries.failAt = c.failAt;
        // Assigned in place, so the counters start at zero while the object the dialog refers to
        // stays the same. cancelAt must be set after this line, as the assignment clears it.
        progress = RecordingProgress{};
        progress.cancelAt = c.cancelAt;
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        group(*form, QStringLiteral("3"));
        form->bibAllSel->click();
        messages().queueAnswers({MessageAnswer::Yes});
        form->bibPrint->click();
        EXPECT_EQ(entries.calls.size(), c.calls) << qPrintable(entries.calls.join(u'\n'));
        EXPECT_TRUE(messages().lastMessage().text.contains(QString::fromUtf8(c.end))) << qPrintable(shown());
        EXPECT_EQ(progress.hidden, 1);
        EXPECT_TRUE(form->bibPrint->isEnabled());
    }

    // Nothing checked: told, nothing printed.
    messages().clear();
    entries.calls.clear();
    const std::unique_ptr<TfrmSelReceipt> form = open(entries);
    // A newly opened dialog has nothing checked. The values left by the last case do not matter
    // from here on, since neither of the remaining runs calls an entry.
    form->bibPrint->click();
    EXPECT_TRUE(entries.calls.isEmpty());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("帳票様式が選択されていません。"))) << qPrintable(shown());

    // Print refused at the question: nothing printed.
    messages().clear();
    form->bibAllSel->click();
    messages().queueAnswers({MessageAnswer::No});
    form->bibPrint->click();
    EXPECT_TRUE(entries.calls.isEmpty());
    // Only the question itself: a refused run ends without a closing message.
    EXPECT_EQ(messages().messages().size(), 1u);
}

// The warning belongs to the run and not to the row, so several checked rows of one office must
// bring it up once.
TEST_P(BatchPrint, UnconfirmedClaimsAreWarnedOfOnce)
{
    // Clears the date on the slip's claim alone; one unconfirmed claim is enough for the warning.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where 様式ＣＤ = 12"));
    struct Case {
        const char* name;
        MessageAnswer answer;
        int calls;
    };
    const Case cases[] = {{"go on", MessageAnswer::Yes, 6}, {"stop", MessageAnswer::No, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        entries.calls.clear();
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        form->bibAllSel->click();  // several rows of office 1
        ASSERT_GT(form->lstReceipt->topLevelItemCount(), 1);
        // Two questions come before the printing, and the answer that varies is the second one.
        messages().queueAnswers({MessageAnswer::Yes, c.answer});
        form->bibPrint->click();
        int warnings = 0;
        for (const ui::Message& message : messages().messages())
            warnings += message.text.contains(QStringLiteral("未確定の請求データが含まれています")) ? 1 : 0;
        EXPECT_EQ(warnings, 1) << qPrintable(shown());
        // After Yes each listed row leads to one call; after No the factor is 0 and nothing may be
        // called.
        EXPECT_EQ(entries.calls.size(), form->lstReceipt->topLevelItemCount() * (c.calls > 0 ? 1 : 0))
            << qPrintable(entries.calls.join(u'\n'));
    }
}

// Makes the reads behind the list fail one at a time and checks what stays listed and which table
// the message names.
TEST_P(BatchPrint, AFailedListReadIsToldWithItsTable)
{
    const std::unique_ptr<TfrmSelReceipt> form = open(entries);
    // The full count of an undisturbed load, taken first as the upper bound for the partial list
    // below.
    const int listed = form->lstReceipt->topLevelItemCount();
    ASSERT_GT(listed, 2);
    // The first read fails: nothing listed; a later one: the rows before it stay.
    {
        // The injector lives only in this block. LoadSelReceiptList() is called directly, so that
        // the fault meets the first read of the load.
        db::testing::FaultInjector fault(world->database(), 1);
        form->LoadSelReceiptList();
        EXPECT_TRUE(fault.fired());
    }
    // The rows of the earlier load are gone as well: a reload that fails at once must not leave
    // the old list standing as if it were current.
    EXPECT_EQ(form->lstReceipt->topLevelItemCount(), 0);
    ASSERT_EQ(messages().messages().size(), 1u) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("介護給付費請求書情報"))) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("ORA-"))) << qPrintable(shown());
    bool partial = false;
    // Which read reaches the claim documents is not fixed here, so the number goes up from 2 until
    // the message names their table. If the fault does not fire, the load has fewer reads than
    // that and the search ends; 40 only bounds the loop.
    for (qint64 failing = 2; failing < 40 && !partial; ++failing) {
        messages().clear();
        {
            db::testing::FaultInjector fault(world->database(), failing);
            form->LoadSelReceiptList();
            if (!fault.fired())
                break;
        }
        if (messages().lastMessage().text.contains(QStringLiteral("利用者請求情報"))) {
            partial = true;
            // More than none and fewer than all: the rows added before the failing read stay
            // listed, while those that would have followed are missing.
            EXPECT_GT(form->lstReceipt->topLevelItemCount(), 0);
            EXPECT_LT(form->lstReceipt->topLevelItemCount(), listed);
        }
    }
    // Without this the test would pass even if the loop had ended without ever reaching that read.
    EXPECT_TRUE(partial) << "no read of the claim documents failed";
}

// Writes each document the report units lay out as a PDF named by the entry that made it.
class PdfOutput : public statementforms::StatementOutput {
public:
    // The folder has to exist already; this class does not create it.
    explicit PdfOutput(QString folder) : m_folder(std::move(folder)) {}
    void preview(report::Document document, int) override { write(document); }
    bool print(report::Document document, int) override { return write(document); }
    // Set by LabelledEntries just before the report is made and read when the file is written, so
    // it names the entry at work at that moment.
    QString label;
    QStringList written;

private:
    bool write(const report::Document& document)
    {
        // The number is the count of files written so far, which keeps the order and stops equal
        // labels from overwriting each other: the three lists become three files. A document that
        // cannot be written is not counted and makes print() return false.
        const QString path = QDir(m_folder).filePath(QStringLiteral("%1-%2.pdf").arg(written.size()).arg(label));
        if (!report::writePdf(document, path))
            return false;
        written << path;
        return true;
    }
    QString m_folder;
};

// Passes each call on to the real report entries after setting the label on the output. The label
// must come first, because the document is written while the base method is still running.
class LabelledEntries : public claimissue::TSelReceiptReportEntries {
public:
    // The same output goes to the base class and is kept here by reference, so it must outlive
    // these entries.
    LabelledEntries(db::Database& database, TMasterInfo& master, PdfOutput& output)
        : TSelReceiptReportEntries(database, master, output), m_output(output)
    {
    }
    bool Invoice(const QString& unit, const claimdocuments::InvoiceRequest& request) override
    {
        m_output.label = QStringLiteral("invoice");
        return TSelReceiptReportEntries::Invoice(unit, request);
    }
    bool Annex(int office, int claimYM, int serviceYM, int mode, int copies) override
    {
        m_output.label = QStringLiteral("annex");
        return TSelReceiptReportEntries::Annex(office, claimYM, serviceYM, mode, copies);
    }
    bool Summary(int office, int claimYM, int mode, int copies) override
    {
        m_output.label = QStringLiteral("summary");
        return TSelReceiptReportEntries::Summary(office, claimYM, mode, copies);
    }
    bool ClaimList(int mode, int provider, int office, int kind, const QString& providerName, const QString& officeName,
                   const QString& claimYM) override
    {
        m_output.label = QStringLiteral("list");
        return TSelReceiptReportEntries::ClaimList(mode, provider, office, kind, providerName, officeName, claimYM);
    }
    bool Yosiki(const statementforms::YosikiPrintRequest& request) override
    {
        // The form's code is part of the label, so a statement and a slip can be told apart as
        // form1 and form12.
        m_output.label = QStringLiteral("form%1").arg(request.yosikiCD);
        return TSelReceiptReportEntries::Yosiki(request);
    }

private:
    PdfOutput& m_output;
};

// Runs the pdftotext program, which must be found on the machine; "-" sends the text to standard
// output. If it does not start or takes longer than a minute the result is empty, and the caller's
// search for a word fails.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Uses the real report entries from the dialog down to the files, then reads one file of each
// label back to see that it holds the right kind of document.
TEST_P(BatchPrint, APrintRunWritesAPdfPerDocumentKind)
{
    world->execute(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                                  " values (202407, 200112, 1, '11')"));
    PdfOutput output(world->folder(QString()));
    LabelledEntries real(world->database(), *world->master, output);
    const std::unique_ptr<TfrmSelReceipt> form = open(real);
    group(*form, QStringLiteral("3"));
    form->bibAllSel->click();
    messages().queueAnswers({MessageAnswer::Yes});
    form->bibPrint->click();
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("印刷処理は正常に終了しました。"))) << qPrintable(shown());
    QStringList labels;
    // Takes the part after the dash from each name, so 0-invoice.pdf gives invoice, and keeps the
    // order of writing, which is the order of printing.
    for (const QString& path : output.written)
        labels << QFileInfo(path).completeBaseName().section(QLatin1Char('-'), 1);
    // Two invoices are expected, one for the office's whole claim and one by service type, and one
    // file for each of the three lists.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("invoice"), QStringLiteral("annex"), QStringLiteral("form1"), QStringLiteral("form12"),
                                   QStringLiteral("summary"), QStringLiteral("invoice"), QStringLiteral("list"),
                                   QStringLiteral("list"), QStringLiteral("list")}));
    struct Expect {
        const char* label;
        const char* text;
    };
    const Expect expected[] = {{"invoice", "請求書"}, {"annex", "別紙"}, {"form1", "明細書"}, {"form12", "給付管理票"},
                               {"summary", "総括票"}, {"list", "請求一覧"}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.label);
        // Finds the first file with the label; the later invoice and lists are covered by the
        // label order above, not by their text.
        const int index = labels.indexOf(QLatin1String(e.label));
        ASSERT_GE(index, 0);
        const QString text = pdfText(output.written[index]);
        EXPECT_TRUE(text.contains(QString::fromUtf8(e.text))) << qPrintable(text.left(600));
    }
}

// A printer that cannot print: every print fails and is told, as the Qt output does when
// QPainter::begin fails without a printer.
class BrokenPrinterOutput : public statementforms::StatementOutput {
public:
    void preview(report::Document, int) override { ++previews; }
    bool print(report::Document document, int) override
    {
        ++prints;
        // The failure is told before false is returned. That separates it from an entry that
        // returns false quietly, after which a run goes on to the next document.
        report::tellPrintFailure(document.title);
        return false;
    }
    int prints = 0;
    int previews = 0;
};

// Where a quiet failure lets a run continue, a failure told by the printer has to stop it, and the
// closing message must then be the one for a broken-off run.
TEST_P(BatchPrint, APrinterThatCannotPrintEndsTheRunAsAFailure)
{
    BrokenPrinterOutput output;
    // One set of entries serves both runs and the single statement at the end, so a state left
    // behind by a failed run would show up in the next.
    claimissue::TSelReceiptReportEntries real(world->database(), *world->master, output);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);  // a second run after a failed one fails again, on its own printer
        messages().clear();
        output.prints = 0;
        // Starts the count again, so that hidden being 1 below speaks for this run alone.
        progress = RecordingProgress{};
        const std::unique_ptr<TfrmSelReceipt> form = open(real);
        group(*form, QStringLiteral("3"));
        form->bibAllSel->click();
        ASSERT_GT(form->lstReceipt->topLevelItemCount(), 2);
        messages().queueAnswers({MessageAnswer::Yes});
        form->bibPrint->click();
        // The first document failed: nothing more is sent, the run says it was broken off.
        EXPECT_EQ(output.prints, 1);
        EXPECT_FALSE(shown().contains(QStringLiteral("印刷処理は正常に終了しました。"))) << qPrintable(shown());
        EXPECT_TRUE(shown().contains(QStringLiteral("印刷できませんでした。"))) << qPrintable(shown());
        // The whole last message is compared: the printer's failure is told first, and the notice
        // that the run was broken off closes it.
        EXPECT_EQ(messages().lastMessage().text, QStringLiteral("印刷処理は中断されました。")) << qPrintable(shown());
        EXPECT_EQ(progress.hidden, 1);
        EXPECT_TRUE(form->bibPrint->isEnabled());
    }
    // A statement per recipient stops at its first failed recipient too.
    messages().clear();
    output.prints = 0;
    const std::unique_ptr<TfrmSelReceipt> form = open(real);
    // Only the statement row is checked, so that the first print comes from a form made per
    // recipient and not from the office's invoice.
    check(*form, {QStringLiteral("1")});
    messages().queueAnswers({MessageAnswer::Yes});
    form->bibPrint->click();
    EXPECT_EQ(output.prints, 1);
    EXPECT_EQ(messages().lastMessage().text, QStringLiteral("印刷処理は中断されました。")) << qPrintable(shown());
}

// A printer that takes jobs: each job it is sent written as a PDF file (or, broken, told as
// a failure), so that the jobs of a run can be counted and read back.
class PdfJobOutput : public statementforms::PrintJobOutput {
public:
    // Creates its folder itself, so a test can name a new one.
    explicit PdfJobOutput(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }
    void preview(report::Document, int) override { ++previews; }
    // One entry per job that was written; a job can hold the pages of several documents.
    QStringList written;
    bool broken = false;
    int sent = 0;
    int previews = 0;

protected:
    bool send(const report::Document& document, int) override
    {
        // Counted before the broken check, so failed jobs are included and a test can tell one
        // attempt from several.
        ++sent;
        if (broken) {
            report::tellPrintFailure(document.title);
            return false;
        }
        const QString path = QDir(m_folder).filePath(QStringLiteral("job%1.pdf").arg(written.size()));
        if (!report::writePdf(document, path))
            return false;
        written << path;
        return true;
    }

private:
    QString m_folder;
};

// The text of every page of the files, in order, as pdftotext reads each page.
QStringList pageTexts(const QStringList& paths)
{
    QStringList pages;
    for (const QString& path : paths) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // A failure on one file drops the pages of all, so the counts no longer match and a
        // shortened result cannot pass for a complete one.
        if (!process.waitForFinished(60000))
            return {};
        // pdftotext ends every page with a form feed, so two pages split into three pieces with an
        // empty one at the end. Even empty output gives one piece, so there is something to
        // remove.
        QStringList own = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        own.removeLast();  // after the last page's form feed
        pages << own;
    }
    return pages;
}

// Prints the same month twice, once with a file per document and once collected into jobs, and
// compares the text page by page.
TEST_P(BatchPrint, APrintRunSendsTheDocumentsAsFewJobsOfTheSamePages)
{
    world->execute(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                                  " values (202407, 200112, 1, '11')"));
    // The parameter hides the fixture's recording entries, so both runs go through the real report
    // entries given by the caller. The closing message is compared whole, as later comparisons
    // mean something only after a run that went through.
    const auto run = [&](claimissue::TSelReceiptEntries& entries) {
        messages().clear();
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        group(*form, QStringLiteral("3"));
        form->bibAllSel->click();
        messages().queueAnswers({MessageAnswer::Yes});
        form->bibPrint->click();
        EXPECT_EQ(messages().lastMessage().text, QStringLiteral("印刷処理は正常に終了しました。")) << qPrintable(shown());
    };
    // A document a job, as an output that sends each print on its own receives them.
    ASSERT_TRUE(QDir().mkpath(world->folder(QStringLiteral("each"))));
    // This output does not make its folder, which is why the line above does.
    PdfOutput each(world->folder(QStringLiteral("each")));
    LabelledEntries eachEntries(world->database(), *world->master, each);
    run(eachEntries);
    PdfJobOutput jobs(world->folder(QStringLiteral("jobs")));
    claimissue::TSelReceiptReportEntries jobEntries(world->database(), *world->master, jobs);
    run(jobEntries);
    ASSERT_EQ(each.written.size(), 9);
    // The office documents, the statements on their forms, the office documents again: the
    // statements draw their texts another way and go in a job of their own.
    EXPECT_EQ(jobs.written.size(), 3);
    // Both outputs keep the order in which the documents were printed, so joining their files
    // gives two page lists that can be compared by index, even though the file boundaries differ.
    const QStringList expected = pageTexts(each.written);
    const QStringList pages = pageTexts(jobs.written);
    // At least one page for each of the nine documents. It also catches the empty list returned
    // when the text could not be read, which would otherwise match another empty list.
    ASSERT_GE(expected.size(), 9);
    ASSERT_EQ(pages.size(), expected.size());
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_EQ(pages[page], expected[page]) << page + 1;
}

// The job counterpart of the test with a printer that fails each document: here the failure comes
// when a job is sent, not when a document is laid out.
TEST_P(BatchPrint, APrinterThatFailsTheRunsJobEndsTheRunAsAFailure)
{
    PdfJobOutput output(world->folder(QStringLiteral("broken")));
    output.broken = true;
    claimissue::TSelReceiptReportEntries real(world->database(), *world->master, output);
    const std::unique_ptr<TfrmSelReceipt> form = open(real);
    group(*form, QStringLiteral("3"));
    form->bibAllSel->click();
    ASSERT_GT(form->lstReceipt->topLevelItemCount(), 2);
    messages().queueAnswers({MessageAnswer::Yes});
    form->bibPrint->click();
    // Every document was laid out into the job; the first job failed and nothing more was sent.
    EXPECT_EQ(output.sent, 1);
    // Counted over all messages: one failed job is told once, however many documents it holds.
    EXPECT_EQ(shown().count(QStringLiteral("印刷できませんでした。")), 1) << qPrintable(shown());
    EXPECT_FALSE(shown().contains(QStringLiteral("印刷処理は正常に終了しました。"))) << qPrintable(shown());
    EXPECT_EQ(messages().lastMessage().text, QStringLiteral("印刷処理は中断されました。")) << qPrintable(shown());
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_TRUE(form->bibPrint->isEnabled());
}

// With this system kind the dialog lists only what the user's office ranges allow, although it is
// opened with the choice for all offices.
TEST_P(BatchPrint, TheIntegratedSystemListsTheOfficesOfTheUsersRanges)
{
    TTessivaneAppEx menu;
    TFuncParam& context = world->host->context();
    // Kept so that the context can be given back its own menu; the one put in its place is a local
    // object and ends with this test.
    TTessivaneAppEx* const hostMenu = context.clMenu;
    context.inSystemKind = 1;
    context.clMenu = &menu;
    menu.SetUser(std::make_unique<TZXUser>());
    struct Case {
        const char* name;
        const char* range;
        int rows;
    };
    // Four rows are the opening group without an annex, which this test does not insert: invoice,
    // statement, slip and summary.
    const Case cases[] = {{"another office's range", "2", 0}, {"the office's range", "1", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ranges add up: the second case runs with "2" and "1" in the list. The order of the
        // cases therefore matters, since with "1" added first the other case would still list
        // office 1.
        menu.User()->RangeJigyosyoList()->Add(QLatin1String(c.range));
        const std::unique_ptr<TfrmSelReceipt> form = open(entries);
        EXPECT_EQ(form->lstReceipt->topLevelItemCount(), c.rows) << qPrintable(kindsOf(*form).join(u' '));
    }
    // Put back before the local menu is destroyed. The checks above are expectations, not
    // assertions, so a failed one does not leave the test before this point.
    context.clMenu = hostMenu;
    context.inSystemKind = 0;
}

// Calls the choosing function directly, without a world or an engine, and so runs once.
TEST(BatchPrintUnits, TheInvoiceUnitFollowsTheFeeRevisionOfTheServiceMonth)
{
    struct Case {
        int kind;
        int serviceYM;
        const char* unit;
    };
    // The months stand on both sides of each change: 200509 still gives RKR00300 and 200510 gives
    // RKR00400, and the later changes are at 200604, 200704, 200904 and 201501. Kinds 100 and 1000
    // follow the same months, while 110 and 1010 give RKR01000 in both months tried.
    const Case cases[] = {
        {100, 200004, "RKR00300"}, {100, 200509, "RKR00300"}, {100, 200510, "RKR00400"}, {1000, 200603, "RKR00400"},
        {100, 200604, "RKR00500"}, {100, 200703, "RKR00500"}, {1000, 200704, "RKR00700"}, {100, 200903, "RKR00700"},
        {100, 200904, "RKR00800"}, {100, 201412, "RKR00800"}, {1000, 201501, "RKR00900"}, {100, 202406, "RKR00900"},
        {110, 201504, "RKR01000"}, {1010, 202406, "RKR01000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(claimissue::invoiceUnitFor(c.kind, c.serviceYM), QLatin1String(c.unit)) << c.kind << " " << c.serviceYM;
}

// The main screen's command, and the same command kept for the keyboard only, open the dialog
// on its month and every office of its list.
TEST_P(BatchPrint, TheMainScreenOpensTheDialogOnItsOffices)
{
    // Pointers to members, so that one body runs for both buttons on a new screen each time.
    for (TZXButton* TfrmSeikyuHako::*command : {&TfrmSeikyuHako::SpeedButton2, &TfrmSeikyuHako::bibPrint2}) {
        ASSERT_TRUE(world->leaveHandOff());
        ui::ScriptedModalService modal;
        // Puts the scripted service in place for this block. It is declared after the service and
        // before the screen, so the screen goes first and the service last.
        const ui::ScopedModalService modalScope{modal};
        TfrmSeikyuHako screen;
        // Fixes the day, so that the month the dialog shows does not depend on when the test runs.
        screen.SetToday(rtl::encodeDate(2024, 7, 10));
        screen.SetBaseFolder(world->folder(QStringLiteral("base")));
        screen.SetPrintEntries([] { return std::make_unique<RecordingEntries>(); });
        SCOPED_TRACE((screen.*command)->objectName().toStdString());
        EXPECT_EQ((screen.*command)->text(), QStringLiteral("請求書等印刷"));
        // Expected true for bibPrint2 alone: the other button is an ordinary one with the same
        // text.
        EXPECT_EQ(zxforms::isKeptForKeyboardOnly(*(screen.*command)), command == &TfrmSeikyuHako::bibPrint2);
        QStringList offices, rows;
        QString month;
        // The outer action runs when the screen is shown and queues the inner one before it
        // clicks, because the click opens the dialog and does not return until it is closed. The
        // screen's own back button follows, and it ends showModal().
        modal.queueAction([&](ui::Form&) {
            modal.queueAction([&](ui::Form& shown) {
                auto* dialog = qobject_cast<TfrmSelReceipt*>(&shown);
                ASSERT_NE(dialog, nullptr);
                // Copied while the dialog is open; the comparisons come after showModal() has
                // returned, when the dialog is closed.
                for (int index = 0; index < dialog->cboJigyosyo->count(); ++index)
                    offices << dialog->cboJigyosyo->itemText(index);
                month = dialog->lblSeikyuNen->text();
                rows = kindsOf(*dialog);
                dialog->bibBack->click();
            });
            (screen.*command)->click();
            screen.bibBack->click();
        });
        screen.showModal();
        // The screen builds its own office list, so the extra office that open() adds is not in
        // it.
        EXPECT_EQ(offices, (QStringList{QStringLiteral("(すべて)"), kOffice}));
        EXPECT_EQ(month, QStringLiteral("令和6年7月"));
        EXPECT_EQ(rows, (QStringList{QStringLiteral("100@202406"), QStringLiteral("1@202406"), QStringLiteral("12@202406"),
                                     QStringLiteral("102@0")}));
    }
}

// Cancel pressed in the claim engine's progress window while the first document prints.
TEST_P(BatchPrint, CancelInTheProgressWindowOfTheMainScreen)
{
    // Uses the real progress window of the screen in place of RecordingProgress, so the click has
    // to travel from the window to the running print.
    ASSERT_TRUE(world->leaveHandOff());
    ui::ScriptedModalService modal;
    const ui::ScopedModalService modalScope{modal};
    TfrmSeikyuHako screen;
    screen.SetToday(rtl::encodeDate(2024, 7, 10));
    screen.SetBaseFolder(world->folder(QStringLiteral("base")));
    // Points into the entries that the factory hands over and does not own them. It is set when
    // the screen asks for entries, which must happen before the dialog's print run.
    RecordingEntries* used = nullptr;
    bool windowShown = false;
    screen.SetPrintEntries([&] {
        auto made = std::make_unique<RecordingEntries>();
        used = made.get();
        // Runs inside the entry call, while the document is being printed, and looks among the
        // top-level windows for a visible progress window to press its cancel button.
        made->during = [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progressWindow = dynamic_cast<TfrmRKD00210*>(window);
                if (progressWindow != nullptr && progressWindow->isVisible()) {
                    windowShown = true;
                    progressWindow->button1->click();
                }
            }
        };
        return made;
    });
    QStringList calls;
    modal.queueAction([&](ui::Form&) {
        modal.queueAction([&](ui::Form& shown) {
            auto* dialog = qobject_cast<TfrmSelReceipt*>(&shown);
            ASSERT_NE(dialog, nullptr);
            dialog->bibAllSel->click();
            messages().queueAnswers({MessageAnswer::Yes});
            dialog->bibPrint->click();
            // Copied before the dialog is closed, since the entries belong to the caller of the
            // factory and may not last beyond it.
            calls = used->calls;
            dialog->bibBack->click();
        });
        screen.SpeedButton2->click();
        screen.bibBack->click();
    });
    screen.showModal();
    // Shows that the button was really pressed, so the single call below is the effect of the
    // cancel and not of some other early end.
    EXPECT_TRUE(windowShown);
    // All rows were checked, yet only the document in hand when the button was pressed is printed.
    EXPECT_EQ(calls.size(), 1) << qPrintable(calls.join(u'\n'));
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("印刷処理は中断されました。"))) << qPrintable(shown());
}

// Runs each test of the fixture once per engine, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, BatchPrint, db::testing::testEngines(), db::testing::engineTestName);

// The same month on the installation's own form master, nothing added to it.
class InstalledFormNames : public BatchPrint {
protected:
    // Makes SetUp leave the form table as installed. The tests of the base fixture are not
    // repeated for this class, since googletest registers them under the name of their own suite.
    bool ownNames() const override { return false; }
};

// Every document of the month is offered, the care-plan slip among them, each with the name
// of its form in the month it belongs to.
TEST_P(InstalledFormNames, EveryDocumentIsOfferedWithTheNameOfItsForm)
{
    world->execute(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                                  " values (202407, 200112, 1, '11')"));
    const std::unique_ptr<TfrmSelReceipt> form = open(entries);
    group(*form, QStringLiteral("3"));
    EXPECT_EQ(kindsOf(*form), (QStringList{QStringLiteral("100@202406"), QStringLiteral("101@200112"),
                                           QStringLiteral("1@202406"), QStringLiteral("12@202406"),
                                           QStringLiteral("102@0"), QStringLiteral("1000@202406:11"),
                                           QStringLiteral("103@0"), QStringLiteral("104@0"), QStringLiteral("105@0")}))
        << qPrintable(rowsOf(*form->lstReceipt).join(u'\n'));
    // Takes everything after the second bar, which leaves the form name without office and month.
    QStringList names;
    for (const QString& row : rowsOf(*form->lstReceipt))
        names << row.section(QLatin1Char('|'), 2);
    // A form with a number is named with it ("様 11" the slip of 様式第十一).
    EXPECT_EQ(names, (QStringList{QStringLiteral("様 1 介護給付費請求書"), QStringLiteral("介護給付費請求書別紙"),
                                  QStringLiteral("様 2 様式第二"), QStringLiteral("様 11 給付管理票"), QStringLiteral("給付管理票総括票"),
                                  QStringLiteral("様 1 介護給付費請求書（11:訪問介護）"), QStringLiteral("保険者別介護給付費請求一覧"),
                                  QStringLiteral("サービス提供年月別介護給付費請求一覧"),
                                  QStringLiteral("サービス種類別介護給付費請求一覧")}));
    EXPECT_TRUE(messages().messages().empty()) << qPrintable(shown());
}

// The slips are forms of the care-plan office in their own months: the visit and day slip
// and the short-stay slip to December 2001, the one slip from January 2002; none is claimed
// by a service resource, so that the claim creation lists each organisation once.
TEST_P(InstalledFormNames, TheSlipFormsFollowEachOtherAsCarePlanForms)
{
    // Forms 10 and 11 end at 200112 and form 12 begins at 200201, so there is neither a gap nor an
    // overlap between the old slips and the new one.
    EXPECT_EQ(world->rows(QStringLiteral("select 様式ＣＤ, 適用開始月, 適用終了月, 様式区分 from BASIC.Mレセプト様式"
                                         " where 様式ＣＤ between 10 and 12 order by 1")),
              (QStringList{QStringLiteral("10|200004|200112|2"), QStringLiteral("11|200004|200112|2"),
                           QStringLiteral("12|200201|999999|2")}));
    // One month from each side of the change: 200112 must give form 10 and 202406 form 12, both
    // under the same name.
    for (const int month : {200112, 202406}) {
        SCOPED_TRACE(month);
        const int slip = month <= 200112 ? 10 : 12;
        EXPECT_EQ(world->master->GetYousikiName(slip, month).simplified(), QStringLiteral("様 11 給付管理票"));
        // The slip of the other period must have no name in this month, or a list could offer
        // both.
        EXPECT_TRUE(world->master->GetYousikiName(month <= 200112 ? 12 : 10, month).isEmpty());
    }
    EXPECT_EQ(world->master->GetYousikiName(11, 200112).simplified(), QStringLiteral("様 11 給付管理票（短期入所）"));
    EXPECT_TRUE(world->rows(QStringLiteral("select 社会資源ＣＤ from BASIC.Mレセプト社会資源 where 様式ＣＤ in (11, 12)")).isEmpty());
}

// A derived fixture is a suite of its own and needs its own instantiation; the one above does not
// cover it.
INSTANTIATE_TEST_SUITE_P(Engines, InstalledFormNames, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
