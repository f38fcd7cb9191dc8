// The claim target list driven as a person would, offscreen, on a demonstration month of
// each engine: 0000001's real claim of July 2024 (visit care of June, confirmed, with the
// office's invoice) beside four statements of other recipients in every state; listed,
// filtered and sorted; confirmed and un-confirmed with the invoice re-totalled; results
// entered; a statement re-created from the actuals and one copied from the month before;
// statements deleted, printed and previewed, edited; a run cancelled half way and runs
// failing at each statement leave the month as before; failed reads told; and the list
// opened from the issuance screen.

#include "IssueWorld.h"

#include "modules/claims/claimissue/RKD00300.h"
#include "modules/claims/targets/ClaimStateCodes.h"
#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00330.h"
#include "modules/claims/targets/RKD00350.h"
#include "modules/claims/targets/RKD00470.h"
#include "modules/claims/targets/RKD00480.h"
#include "modules/claims/targets/RKD00490.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementeditor/RKD00310.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "modules/claims/statementforms/StatementOutput.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PrinterDialog.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimissuetest::IssueWorld;
using claimtargets::TClaimTargetRow;
using ui::MessageAnswer;

// Runs the target list and the benefit slip screen against a real database per engine and compares
// what the screens show with what the tables hold. The fixture ClaimTargetList builds the month,
// and withList opens the list and runs an action inside its modal loop; SlipEntry adds the slip
// masters and withSlip, which goes one dialog deeper. Actions for nested dialogs and answers to
// questions are queued before the click that needs them. Values are mostly copied out of the
// screens and checked after these have closed. This folder receives the pictures that shoot takes.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/targets55"));
// withList hands this moment to the list as its clock, so a confirmation is stored as 20240710
// 09:30 and listed as R06.07.10 whatever day the tests run.
const rtl::TDateTime kNow = rtl::encodeDateTime(2024, 7, 10, 9, 30, 0, 0);

// The claim check passes every claim: the statements here carry no errors.
class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

// The statements asked for, in order; with an output, each also sent there as a page that
// names its recipient, as the statement forms print or preview it.
class NotedPrinter : public TStatementPrinter {
public:
    // The request is noted before the output is looked at, so printed counts requests even where a
    // test leaves output null.
    void pPrintYosiki(const TPrintYosikiArgs& args) override
    {
        printed.push_back(args);
        if (output == nullptr)
            return;
        report::Document document;
        document.title = QStringLiteral("明細書");
        document.pageSize = QSizeF(210, 297);
        report::Page page;
        page.number = 1;
        report::PageItem item;
        item.kind = report::ItemKind::Label;
        // The recipient's ID is the page's one text, which lets JobPrinter tell from page.texts()
        // whose statement a page is and in what order the pages came.
        item.lines = {args.RiyosyaID};
        page.items.push_back(item);
        document.pages.push_back(std::move(page));
        if (args.Print)
            output->print(std::move(document), 1);
        else
            output->preview(std::move(document), 1);
    }
    std::vector<TPrintYosikiArgs> printed;
    statementforms::StatementOutput* output = nullptr;
};

// A printer that takes jobs and keeps the recipients of each job's pages; broken, it tells of
// the failure and keeps nothing.
class JobPrinter : public statementforms::PrintJobOutput {
public:
    // Every preview call adds the texts of its first page, so two windows leave two entries, while
    // a print job of two pages leaves one entry in jobs.
    void preview(report::Document document, int) override { previews << document.pages.front().texts(); }
    QList<QStringList> jobs;
    QStringList previews;
    bool broken = false;

protected:
    bool send(const report::Document& document, int) override
    {
        // The failure is told here, once for each job sent. A caller that told it again, or sent
        // one job per statement, would raise the number of messages the test counts.
        if (broken) {
            report::tellPrintFailure(document.title);
            return false;
        }
        QStringList pages;
        for (const report::Page& page : document.pages)
            pages << page.texts();
        jobs << pages;
        return true;
    }
};

// A progress that notes its messages and answers "cancelled" from its nth question on.
class NotedProgress : public claimtargets::TClaimRunProgress {
public:
    void Show(const QString& caption) override { captions << caption; }
    void SetProgress(int position, int maximum, const QString& message) override
    {
        // A step is kept as position/maximum and message, for example "1/1 山田…", so a test can
        // check the counter and the text in one string.
        steps << QString::number(position) + u'/' + QString::number(maximum) + u' ' + message;
    }
    // With cancelAt 0 the question is not even counted. With cancelAt 2 the first question makes
    // asked 1 and gets false, the second makes it 2 and gets true, and every later one stays true.
    bool Cancelled() override { return cancelAt > 0 && ++asked >= cancelAt; }
    void Hide() override {}

    int cancelAt = 0;
    int asked = 0;
    QStringList captions;
    QStringList steps;
};

// Hidden columns are included, since columnCount counts them too. A cell's place between the bars
// is therefore its column number, which the section() calls in the tests rely on.
QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The recipient IDs of the list, in order.
QStringList idsOf(const QTreeWidget& list)
{
    QStringList ids;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        ids << list.topLevelItem(row)->text(TClaimTargetRow::colIdBng);
    return ids;
}

// A person's choice of the rows of these recipients (a click on each, the rest cleared).
void choose(Tfrm_RKD00410& form, const QStringList& ids)
{
    // The list opens with its first row chosen, so the selection is emptied before the wanted rows
    // are picked.
    form.bibAllCancel->click();
    // The first row by a click, the others added with Ctrl as a person does.
    Qt::KeyboardModifiers modifiers;
    for (const QString& id : ids) {
        bool found = false;
        for (int row = 0; row < form.Itiran->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = form.Itiran->topLevelItem(row);
            if (item->text(TClaimTargetRow::colIdBng) == id) {
                // visualItemRect answers in coordinates of the viewport, so the click is sent
                // there and not to the list itself. A later row is clicked with Ctrl because a
                // plain click would drop the rows chosen before it.
                QTest::mouseClick(form.Itiran->viewport(), Qt::LeftButton, modifiers, form.Itiran->visualItemRect(item).center());
                modifiers = Qt::ControlModifier;
                found = true;
            }
        }
        // A missing row is reported without ending the helper, so the caller goes on with the rows
        // that were found.
        EXPECT_TRUE(found) << "no row " << id.toStdString();
    }
}

// Text committed through the input method, as Japanese is typed.
void type(QLineEdit& edit, const QString& text)
{
    // sendEvent delivers the text before it returns, so a filter that reacts to the edit has
    // already run when the caller reads the list.
    edit.setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &commit);
}

void shoot(QWidget& widget, const QString& name)
{
    // mkpath succeeds when the folder is already there. The picture is not compared with anything;
    // the test fails only if it cannot be written.
    QDir().mkpath(kShots);
    EXPECT_TRUE(ui::grabToPng(widget, QDir(kShots).filePath(name)));
}

class ClaimTargetList : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // Each test gets its own world, so changes to the month made by one test are not met by
        // the next.
        world = std::make_unique<IssueWorld>(GetParam());
        // An engine that cannot be used here skips the test, while any other reason given by
        // whyNot() fails it. The skip has to be looked at first, since both give a reason.
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeConfirmedClaim());
        // Four more statements of the month, one in each state.
        addStatement("0000091", "青木 花子", "アオキ ハナコ", "131001", 3, "1", "", "1", std::nullopt, "1", 1);
        // 0000092 is unconfirmed by the date 1899-12-29 and has the result "0", where 0000091 has
        // null and an empty result. Code that knows only one of the two forms shows up in the
        // filter tests.
        addStatement("0000092", "井上 一郎", "イノウエ イチロウ", "131002", 8, "2", "0", "2", claimtargets::kUnconfirmedDate, "1", 1);
        // Level 5 with former 2 is listed as 要３※, and the result 2 as 見送り. The statements with
        // former 1 get no ※.
        addStatement("0000093", "上田 三郎", "ウエダ サブロウ", "131001", 5, "3", "2", "1", rtl::encodeDate(2024, 7, 6), "1", 2);
        // Level 10 is listed as 事業 and withdrawal 2 as *. As this one has a result, it also serves
        // as the statement that a confirmation refuses.
        addStatement("0000094", "江藤 四郎", "エトウ シロウ", "131001", 10, "1", "1", "1", rtl::encodeDate(2024, 7, 6), "2", 1);
        world->startHost();
    }

    // A statement is two rows under the same key: its state in 利用者請求情報 and the person in 利用者情報.
    // Both use office 1, city 1 and the ID followed by 001 as the insured number, so 0000091 gets
    // 0000091001; a row in just one table would leave the statement incomplete.
    void addStatement(const char* id, const char* name, const char* kana, const char* insurer, int level,
                      const char* category, const char* result, const char* error, std::optional<rtl::TDateTime> kakutei,
                      const char* withdrawal, int former, int form = 1)
    {
        db::Query insert(world->database());
        insert.setSql(QStringLiteral(
            "insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ, 被保険者番号,"
            " 請求状況, 確定日付, 請求区分, エラー有無, 取下有無)"
            " values (202407, 202406, 1, :ID, :Form, 1, :Hihoken, :Result, :Kakutei, :Category, :Error, :Withdrawal)"));
        insert.parameter(QStringLiteral("Form")).setInteger(form);
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
        insert.parameter(QStringLiteral("Hihoken")).setText(QString::fromLatin1(id) + QStringLiteral("001"));
        insert.parameter(QStringLiteral("Result")).setText(QString::fromUtf8(result));
        // No value becomes a database null, which must stay distinct from kUnconfirmedDate: both
        // mean unconfirmed, and both have to be met by the code under test.
        if (kakutei)
            insert.parameter(QStringLiteral("Kakutei")).setDateTime(*kakutei);
        else
            insert.parameter(QStringLiteral("Kakutei")).setNull();
        insert.parameter(QStringLiteral("Category")).setText(QString::fromLatin1(category));
        insert.parameter(QStringLiteral("Error")).setText(QString::fromLatin1(error));
        insert.parameter(QStringLiteral("Withdrawal")).setText(QString::fromLatin1(withdrawal));
        insert.execute();
        insert.close();
        insert.setSql(QStringLiteral(
            "insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ, 被保険者番号,"
            " 氏名, フリガナ, 保険者番号, 要介護状態区分コード, 旧措置入所者特例CD)"
            " values (202407, 202406, 1, :ID, :Form, 1, :Hihoken, :Name, :Kana, :Insurer, :Level, :Former)"));
        insert.parameter(QStringLiteral("Form")).setInteger(form);
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
        insert.parameter(QStringLiteral("Hihoken")).setText(QString::fromLatin1(id) + QStringLiteral("001"));
        insert.parameter(QStringLiteral("Name")).setText(QString::fromUtf8(name));
        insert.parameter(QStringLiteral("Kana")).setText(QString::fromUtf8(kana));
        insert.parameter(QStringLiteral("Insurer")).setInteger(QString::fromLatin1(insurer).toInt());
        insert.parameter(QStringLiteral("Level")).setInteger(level);
        insert.parameter(QStringLiteral("Former")).setInteger(former);
        insert.execute();
    }

    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    // All messages so far in one text. Most checks pass it on as their explanation, so a failure
    // shows what the program told the user.
    QString shown()
    {
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }
    // The header state of a recipient's statements of the claim month.
    QString header(const char* id, int claimMonth = 202407, int form = 0)
    {
        // The fields are service month, category, result, withdrawal and confirmation date, with -
        // for a null, as in "202406|1|0|0|-". Several statements are joined with ; in the order of
        // month and form, and no statement gives an empty string. Form 0 leaves the form out of
        // the condition.
        return world
            ->rows(QStringLiteral("select サービス提供年月, 請求区分, 請求状況, 取下有無, to_char(確定日付, 'yyyymmdd hh24:mi')"
                                  " from RECEIPT.利用者請求情報 where 請求年月 = %1 and ＩＤ番号 = '%2'%3 order by 1, 様式ＣＤ")
                       .arg(claimMonth)
                       .arg(calctest::stored(id))
                       .arg(form > 0 ? QStringLiteral(" and 様式ＣＤ = %1").arg(form) : QString()))
            .join(u';');
    }
    QStringList invoice()
    {
        // The invoice totals of office 1 for June services claimed in July. The tests compare
        // whole results taken before and after a run instead of spelling out amounts.
        return world->rows(QStringLiteral(
            "select 保険・公費等区分, 請求情報区分, サービス件数, サービス点数, サービス保険請求額 from RECEIPT.介護給付費請求書情報"
            " where 請求年月 = 202407 and サービス提供年月 = 202406 and 事業所ＣＤ = 1 order by 1, 2"));
    }

    // Opens the list on office 1, July 2024 and form 1, lets the action act, closes it.
    void withList(const std::function<void(Tfrm_RKD00410&)>& action, int claimMonth = 202407, int form12 = 1)
    {
        // A new form for each call, so no filter or selection carries over from one withList to
        // another. A claim month other than 202407 opens the list on a month without the
        // statements made in SetUp.
        Tfrm_RKD00410 form;
        form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), claimMonth,
                      *rtl::fromMonthKey(claimMonth), form12, *world->master);
        form.SetDatabase(&world->database());
        form.SetRecordWriters(writers);
        form.SetPrinter(printer);
        form.SetClock([] { return kNow; });
        // Without a progress of its own a test leaves the form with the one it has. A test that
        // needs to cancel or to read the steps creates progress before it calls withList.
        if (progress)
            form.SetRunProgress(*progress);
        if (documentOutput != nullptr)
            form.SetDocumentOutput(*documentOutput);
        // The action is queued first because showModal returns only after the form has closed. A
        // failed ASSERT inside the action leaves just the lambda, so the list is still closed by
        // the next line and the checks after withList still run.
        modal.queueAction([&](ui::Form&) {
            action(form);
            form.bibEnd->click();
        });
        EXPECT_EQ(form.showModal(), 1);
    }

    std::unique_ptr<IssueWorld> world;
    PassingWriters writers;
    NotedPrinter printer;
    std::unique_ptr<NotedProgress> progress;
    // Not owned. The object has to live as long as the list that uses it, which is why the tests
    // point it to a local declared before withList.
    statementforms::StatementOutput* documentOutput = nullptr;
    ui::ScriptedModalService modal;
    // Declared after modal, so the scope is gone before the service it installs.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(ClaimTargetList, AMonthsTargetsListedFilteredAndSorted)
{
    QStringList all, byKana, late, noResult, unconfirmed, deferred, insurer, errors, support, descending, byInsurer,
        afterClear;
    QString count;
    withList([&](Tfrm_RKD00410& form) {
        all = rowsOf(*form.Itiran);
        count = form.LblNsu->text();
        EXPECT_EQ(form.SelectedRows().size(), 1u) << "the first row is chosen";
        // Form 1 is a statement form: it offers the over-limit condition, while the consignee
        // summary and the creation kind belong to the slips. The slip test checks the opposite for
        // form 12.
        EXPECT_TRUE(form.chkChokaOnly->isVisibleTo(&form));
        EXPECT_FALSE(form.chkSyukei->isVisibleTo(&form));
        EXPECT_TRUE(form.Itiran->isColumnHidden(TClaimTargetRow::colSakuseiKbn));
        shoot(form, QStringLiteral("list.png"));

        // Conditions add up, so each one is cleared before the next is tried. Without bibJClear in
        // between, a result would be what all conditions so far have in common.
        type(*form.edtHuri, QStringLiteral("イノ"));
        byKana = idsOf(*form.Itiran);
        form.bibJClear->click();
        form.cboSkKbn->setCurrentIndex(2);   // 月遅れ請求
        late = idsOf(*form.Itiran);
        form.bibJClear->click();
        form.cboSkJky->setCurrentIndex(1);   // （なし）
        noResult = idsOf(*form.Itiran);
        form.bibJClear->click();
        form.cboKakutei->setCurrentIndex(1);   // 未確定
        unconfirmed = idsOf(*form.Itiran);
        form.cboKakutei->setCurrentIndex(3);   // 確定済（見送有）
        form.cboSkJky->setCurrentIndex(2);     // 正常
        deferred = idsOf(*form.Itiran);
        // 見送り with 確定済（見送無） can match nothing: refused, the list left as it was.
        form.cboKakutei->setCurrentIndex(2);
        // Taken after the confirmation condition was changed and before the contradictory result
        // is asked for, so the comparison covers the refused step alone.
        const QStringList before = idsOf(*form.Itiran);
        form.cboSkJky->setCurrentIndex(3);
        EXPECT_EQ(idsOf(*form.Itiran), before);
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("抽出条件に整合性がありません"))) << qPrintable(shown());
        form.bibJClear->click();
        QTest::keyClicks(form.edtHknsBng, QStringLiteral("131002"));
        insurer = idsOf(*form.Itiran);
        form.bibJClear->click();
        EXPECT_TRUE(form.edtHknsBng->text().isEmpty());
        form.cboErr->setCurrentIndex(2);   // ×：エラーあり
        errors = idsOf(*form.Itiran);
        form.bibJClear->click();
        // The items stand in the order of the stored levels, so index 8 finds level 8, which is
        // the level of 0000092.
        form.cboKigKbn->setCurrentIndex(8);   // 要支援１
        support = idsOf(*form.Itiran);
        form.bibJClear->click();
        form.cboHyoji->setCurrentIndex(1);   // 利用者ＩＤ
        form.rgOrder->SetItemIndex(1);       // 降順
        descending = idsOf(*form.Itiran);
        form.rgOrder->SetItemIndex(0);
        form.cboHyoji->setCurrentIndex(0);
        // The insurer order is a tick box of its own, apart from the sort field and the direction.
        // The second click further down takes it off before the last listing.
        form.cbHokensya->click();
        byInsurer = idsOf(*form.Itiran);
        form.cbHokensya->click();
        form.bibJClear->click();
        afterClear = idsOf(*form.Itiran);
    });
    // The checks stand outside the action because the list is closed by then and a failed ASSERT
    // ends the test itself and not just the lambda.
    EXPECT_EQ(count, QStringLiteral("5人"));
    ASSERT_EQ(all.size(), 5) << qPrintable(all.join(u'\n'));
    // By kana: ア, イ, ウ, エ, then ヤマダ.
    EXPECT_EQ(all.at(0), QStringLiteral("R06.06|0000091|青木 花子|||131001|0000091001|要１|○|||||"));
    // The cells begin with month, ID, name and category; insurer, insured number, level and error
    // mark are cells 5 to 8, then come date, result and withdrawal in cells 9 to 11. The date cell
    // is empty although the database holds 1899-12-29.
    EXPECT_EQ(all.at(1), QStringLiteral("R06.06|0000092|井上 一郎|月遅れ||131002|0000092001|支１|×|||||"));
    EXPECT_EQ(all.at(2), QStringLiteral("R06.06|0000093|上田 三郎|再請求||131001|0000093001|要３※|○|R06.07.06|見送り|||"))
        << qPrintable(all.at(2));
    EXPECT_EQ(all.at(3), QStringLiteral("R06.06|0000094|江藤 四郎|||131001|0000094001|事業|○|R06.07.06|正常|*||"));
    // 0000001 comes from the demonstration data and not from addStatement, so only the parts the
    // test relies on are compared.
    EXPECT_TRUE(all.at(4).startsWith(QStringLiteral("R06.06|0000001|山田"))) << qPrintable(all.at(4));
    EXPECT_TRUE(all.at(4).contains(QStringLiteral("|R06.07.05|"))) << qPrintable(all.at(4));
    EXPECT_EQ(byKana, QStringList{QStringLiteral("0000092")});
    EXPECT_EQ(late, QStringList{QStringLiteral("0000092")});
    EXPECT_EQ(noResult, (QStringList{QStringLiteral("0000092"), QStringLiteral("0000001")}))
        << "'0' matches （なし）, an empty result does not";
    EXPECT_EQ(unconfirmed, (QStringList{QStringLiteral("0000091"), QStringLiteral("0000092")}))
        << "null and 1899-12-29 are unconfirmed";
    EXPECT_EQ(deferred, QStringList{QStringLiteral("0000093")}) << "見送有 lists the deferred ones whatever the result asks";
    EXPECT_EQ(insurer, QStringList{QStringLiteral("0000092")});
    EXPECT_EQ(errors, QStringList{QStringLiteral("0000092")});
    EXPECT_EQ(support, QStringList{QStringLiteral("0000092")});
    // Sorted by ID and not by kana: 0000001, last by kana in the first listing, is last here
    // because its ID is the lowest.
    EXPECT_EQ(descending, (QStringList{QStringLiteral("0000094"), QStringLiteral("0000093"), QStringLiteral("0000092"),
                                       QStringLiteral("0000091"), QStringLiteral("0000001")}));
    // Insurer 131001 has three statements, which keep their kana order, then follow 131002 and
    // 0000001's 139998.
    EXPECT_EQ(byInsurer, (QStringList{QStringLiteral("0000091"), QStringLiteral("0000093"), QStringLiteral("0000094"),
                                      QStringLiteral("0000092"), QStringLiteral("0000001")}))
        << "by insurer, then by kana: " << qPrintable(all.at(4));
    EXPECT_EQ(afterClear.size(), 5);
}

TEST_P(ClaimTargetList, OverTheLimitMarkedAndListedAlone)
{
    // 0000091 planned below its units under the limit; 0000092 within it.
    const std::pair<const char*, int> planned[] = {{"0000091", 1000}, {"0000092", 5000}};
    // The units subject to the limit are 2000 for both. A plan of 1000 is below that, so 0000091
    // is over the limit; a plan of 5000 is not exceeded.
    for (const auto& [id, units] : planned)
        world->execute(QStringLiteral("insert into RECEIPT.集計情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                                      " 被保険者番号, 適用順位, 計画点数, 限度額管理対象点数)"
                                      " values (202407, 202406, 1, '%1', 1, 1, '%2', 1, %3, 2000)")
                           .arg(calctest::stored(id))
                           .arg(QString::fromLatin1(id) + QStringLiteral("001"))
                           .arg(units));
    QStringList marks, over;
    withList([&](Tfrm_RKD00410& form) {
        for (int row = 0; row < form.Itiran->topLevelItemCount(); ++row)
            marks << form.Itiran->topLevelItem(row)->text(TClaimTargetRow::colErrUm);
        form.chkChokaOnly->click();
        over = idsOf(*form.Itiran);
    });
    // 0000091 had ○ and now shows ●超. 0000092 keeps a plain ×, which shows that an error alone
    // does not count as over the limit.
    EXPECT_EQ(marks, (QStringList{QStringLiteral("●超"), QStringLiteral("×"), QStringLiteral("○"), QStringLiteral("○"),
                                  QStringLiteral("○")}));
    EXPECT_EQ(over, QStringList{QStringLiteral("0000091")});
}

TEST_P(ClaimTargetList, StatementsConfirmedAndUnconfirmedWithTheInvoiceRetotalled)
{
    // The invoice as the confirmed claim left it. The test compares against it twice: it must
    // differ once 0000001 is un-confirmed and be equal again after the new confirmation.
    const QStringList confirmedInvoice = invoice();
    ASSERT_FALSE(confirmedInvoice.isEmpty());
    QStringList afterUnconfirm, afterConfirm;
    QStringList unconfirmedInvoice;
    withList([&](Tfrm_RKD00410& form) {
        choose(form, {QStringLiteral("0000001")});
        // The action receives whichever form is shown next, so the cast holds because Label17
        // opens the confirmation dialog. If another dialog came first, the action would run on the
        // wrong type.
        modal.queueAction([&](ui::Form& dialog) {
            auto& confirmation = static_cast<Tfrm_RKD00470&>(dialog);
            EXPECT_EQ(confirmation.RadioGroup1->ItemIndex(), 0) << "a confirmed statement is offered 未確定";
            confirmation.bibToroku->click();
        });
        // The click returns after the dialog has closed, the run has ended and the list has been
        // read again, so rows and invoice can be taken straight away.
        form.Label17->Click();
        afterUnconfirm = rowsOf(*form.Itiran);
        EXPECT_EQ(form.SelectedRows().size(), 1u);
        EXPECT_EQ(form.SelectedRows().front().RiyosyaID, calctest::stored("0000001")) << "the row is chosen again";
        unconfirmedInvoice = invoice();

        // Confirmed again, with 0000091: both get the moment of the confirmation.
        choose(form, {QStringLiteral("0000001"), QStringLiteral("0000091")});
        modal.queueAction([&](ui::Form& dialog) {
            auto& confirmation = static_cast<Tfrm_RKD00470&>(dialog);
            // The state is set here instead of relying on the proposal, so this step tests the
            // writing and not the dialog's default.
            confirmation.RadioGroup1->SetItemIndex(1);
            confirmation.bibToroku->click();
        });
        form.Label17->Click();
        afterConfirm = rowsOf(*form.Itiran);

        // A statement with a result cannot be confirmed or un-confirmed.
        choose(form, {QStringLiteral("0000094")});
        // 0000094 has the result 1. No action is queued for this click, because the refusal has to
        // come before a dialog is opened.
        form.Label17->Click();
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("請求結果が入力されているので確定処理はできません")))
            << qPrintable(shown());
    });
    // The result is still - and the withdrawal still 1: confirming writes the date and leaves the
    // other state fields alone.
    EXPECT_EQ(header("0000091"), QStringLiteral("202406|1|-|1|20240710 09:30"));
    EXPECT_EQ(header("0000001").section(u'|', 4), QStringLiteral("20240710 09:30"));
    EXPECT_NE(unconfirmedInvoice, confirmedInvoice) << "the invoice leaves the unconfirmed statement out";
    // 0000091 is confirmed by now as well, but addStatement gave it no service lines or amounts,
    // so the invoice comes back to the same totals.
    EXPECT_EQ(invoice(), confirmedInvoice) << "confirmed again, the invoice is as before";
    ASSERT_EQ(afterUnconfirm.size(), 5);
    EXPECT_EQ(afterUnconfirm.at(4).section(u'|', 9, 9), QString()) << "no date shown for 1899-12-29";
    EXPECT_EQ(afterConfirm.at(0).section(u'|', 9, 9), QStringLiteral("R06.07.10"));
    EXPECT_EQ(afterConfirm.at(4).section(u'|', 9, 9), QStringLiteral("R06.07.10"));
    // The list and two confirmations. A third confirmation would mean that the refused statement
    // had reached the dialog.
    EXPECT_EQ(modal.shownForms().size(), 3u) << "the refused command opened no dialog";
}

TEST_P(ClaimTargetList, ResultsEnteredAndWithdrawn)
{
    QStringList rows;
    withList([&](Tfrm_RKD00410& form) {
        // A single statement opens the dialog on its stored result; with several chosen it opens
        // empty, as the second part of this test uses it.
        choose(form, {QStringLiteral("0000001")});
        modal.queueAction([&](ui::Form& dialog) {
            auto& result = static_cast<Tfrm_RKD00480&>(dialog);
            EXPECT_EQ(result.Choice().Chosen, claimtargets::TResultChoice::Nashi) << "'0' opens on 請求結果なし";
            EXPECT_FALSE(result.KkRBtn8->isVisibleTo(&result)) << "修正 is for the slips only";
            result.KkRBtn3->click();   // 返戻
            result.bibToroku->click();
        });
        form.Label18->Click();
        // 返戻 is result code 3, which writes status 3 and withdrawal 1. The confirmation date stays
        // at 5 July, since entering a result does not confirm again.
        EXPECT_EQ(header("0000001"), QStringLiteral("202406|1|3|1|20240705 00:00")) << "the withdrawal set to 1";

        // Two statements accepted and withdrawn.
        choose(form, {QStringLiteral("0000093"), QStringLiteral("0000094")});
        modal.queueAction([&](ui::Form& dialog) {
            auto& result = static_cast<Tfrm_RKD00480&>(dialog);
            // Ticking the withdrawal alone is enough: the dialog chooses 正常 with it, which gives
            // code 8 and writes status 1 with withdrawal 2 to both statements.
            result.ToriCBox->click();
            EXPECT_TRUE(result.KkRBtn2->isChecked());
            result.bibToroku->click();
        });
        form.Label18->Click();
        rows = rowsOf(*form.Itiran);

        // An unconfirmed statement takes no result.
        choose(form, {QStringLiteral("0000091")});
        form.Label18->Click();
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("確定されていないと入力できません"))) << qPrintable(shown());
    });
    // 0000093 had the result 2 and 0000094 the result 1. Both end with the same state, while each
    // keeps its own category and date.
    EXPECT_EQ(header("0000093"), QStringLiteral("202406|3|1|2|20240706 00:00"));
    EXPECT_EQ(header("0000094"), QStringLiteral("202406|1|1|2|20240706 00:00"));
    ASSERT_EQ(rows.size(), 5);
    // Cells 10 and 11 are the result and the withdrawal mark. 0000001 shows 返戻 with no mark,
    // because withdrawal 1 is listed as empty.
    EXPECT_EQ(rows.at(2).section(u'|', 10, 11), QStringLiteral("正常|*"));
    EXPECT_EQ(rows.at(4).section(u'|', 10, 11), QStringLiteral("返戻|"));
    EXPECT_EQ(modal.shownForms().size(), 3u);
}

TEST_P(ClaimTargetList, AStatementRecreatedFromTheActuals)
{
    // A confirmed statement is refused for a re-creation, so its date is taken away directly in
    // the table before the list is opened.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    const QString lines = QStringLiteral(
        "select サービス項目コード, 日数回数, サービス点数 from RECEIPT.明細情報 where 請求年月 = 202407 and ＩＤ番号 = '%1' order by 1")
                              .arg(calctest::stored("0000001"));
    // The lines are remembered and then deleted. Equal lines at the end can therefore come only
    // from the re-creation and not from rows that were left in place.
    const QStringList made = world->rows(lines);
    ASSERT_FALSE(made.isEmpty());
    world->execute(QStringLiteral("delete from RECEIPT.明細情報 where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    progress = std::make_unique<NotedProgress>();
    QStringList before;
    withList([&](Tfrm_RKD00410& form) {
        // With a confirmed statement among the chosen the whole command is refused.
        choose(form, {QStringLiteral("0000001"), QStringLiteral("0000093")});
        form.Label15->Click();
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("既に確定された利用者がいます"))) << qPrintable(shown());
        // The refusal covers 0000001 too, although it could have been re-created by itself: one
        // confirmed statement stops the run for all chosen.
        EXPECT_TRUE(world->rows(lines).isEmpty());

        choose(form, {QStringLiteral("0000001")});
        // Queued after the refused command on purpose: that command asks nothing, and an answer
        // queued earlier would have been waiting for the wrong question.
        messages().queueAnswer(MessageAnswer::Yes);
        form.Label15->Click();
    });
    // Message 0 is the refusal, so the question is message 1.
    EXPECT_TRUE(messages().messages().at(1).text.contains(QStringLiteral("選択された利用者の請求データを再作成しますか？")));
    EXPECT_EQ(world->rows(lines), made);
    EXPECT_EQ(header("0000001"), QStringLiteral("202406|1|0|0|-")) << "the header keeps its state";
    EXPECT_EQ(progress->captions, QStringList{QStringLiteral("請求データ作成状況")});
    ASSERT_EQ(progress->steps.size(), 1);
    EXPECT_TRUE(progress->steps.front().startsWith(QStringLiteral("1/1 山田"))) << qPrintable(progress->steps.front());
    EXPECT_TRUE(progress->steps.front().endsWith(QStringLiteral("様の介護給付費請求明細書を作成しています。")));
}

// A statement re-created from the list takes the base-service reductions of its month, as the
// monthly build's does: a reduction of 101 on a visit day names calculation item 10 (初回加算,
// 114001), once for the month; one of another month adds nothing.
TEST_P(ClaimTargetList, ARecreatedStatementTakesTheReductionsOfItsMonth)
{
    // Lines are looked up under the ID in its stored form, which calctest::stored gives, and not
    // under the plain number.
    const QString stored = calctest::stored("0000001");
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = '%1'").arg(stored));
    const QString reductionLine = QStringLiteral(
        "select サービス種類コード || サービス項目コード, 日数回数 from RECEIPT.明細情報 where 請求年月 = 202407"
        " and ＩＤ番号 = '%1' and サービス項目コード = '4001'").arg(stored);
    ASSERT_TRUE(world->rows(reductionLine).isEmpty());
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    NotedProgress quiet;
    // The runs are used without the list, since only the database matters here. The arguments
    // include the claim month 202407 and office 1, as in the list of the other tests.
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, quiet, 202407, 1);
    db::Query query(world->database());
    claimtargets::TClaimTargetFilter unconfirmed;
    // The value 1 is the same as index 1 of the confirmation box, 未確定. Remake is then given rows
    // read the way the list reads them.
    unconfirmed.Kakutei = 1;
    // The rows are read again before each run, so the second run starts from what the first one
    // stored. The ASSERTs leave only this lambda, and the checks after each call show whether the
    // run did its work.
    const auto remakeTheFirst = [&] {
        std::vector<TClaimTargetRow> rows = claimtargets::readClaimTargets(query, 202407, 1, 1, unconfirmed);
        std::erase_if(rows, [&](const TClaimTargetRow& row) { return row.RiyosyaID != stored; });
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(runs.Remake(rows), claimtargets::TRunEnd::Done) << qPrintable(shown());
    };
    // The reduction of the wrong month is entered first and stays there, so the line found at the
    // end can be put down to the June one.
    world->execute(QStringLiteral("insert into RECEIPT.基本サービス減算実績 (日付, サービス機関ＣＤ, 減算率, 算定項目ＣＤ)"
                                  " values (to_date('2024/07/03', 'yyyy/mm/dd'), 101, 30, 10)"));
    remakeTheFirst();
    EXPECT_TRUE(world->rows(reductionLine).isEmpty()) << "a reduction of July is not June's";
    world->execute(QStringLiteral("insert into RECEIPT.基本サービス減算実績 (日付, サービス機関ＣＤ, 減算率, 算定項目ＣＤ)"
                                  " values (to_date('2024/06/05', 'yyyy/mm/dd'), 101, 30, 10)"));
    remakeTheFirst();
    // Kind 11 and item 4001 joined give 114001. The count is 1, since the addition is made once
    // for the month.
    EXPECT_EQ(world->rows(reductionLine), QStringList{QStringLiteral("114001|1")});
}

TEST_P(ClaimTargetList, ARunCancelledHalfWayLeavesTheMonthAsBefore)
{
    // The snapshot is compared as a whole, so a change left behind in any table it covers is found
    // and not just one in the statement's state.
    const QStringList before = db::testing::databaseSnapshot(world->database());
    progress = std::make_unique<NotedProgress>();
    // The first statement is let through and the question at the second one is answered with
    // cancel, so the run has already worked on 0000091 when it has to take everything back.
    progress->cancelAt = 2;
    QStringList rows;
    withList([&](Tfrm_RKD00410& form) {
        choose(form, {QStringLiteral("0000091"), QStringLiteral("0000092")});
        modal.queueAction([&](ui::Form& dialog) { static_cast<Tfrm_RKD00470&>(dialog).bibToroku->click(); });
        form.Label17->Click();
        rows = rowsOf(*form.Itiran);
    });
    // The step is shown before the question is asked, so the cancelled statement still leaves its
    // step.
    EXPECT_EQ(progress->steps.size(), 2) << "cancelled after the second statement";
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
    // Cell 9 is the date. The list must not show a confirmation that was taken back in the
    // database.
    EXPECT_EQ(rows.at(0).section(u'|', 9, 9), QString());
    EXPECT_EQ(rows.at(1).section(u'|', 9, 9), QString());
}

TEST_P(ClaimTargetList, RunsFailingAtEachStatementLeaveTheMonthAsBefore)
{
    // With 0000001 opened up, three statements are unconfirmed: this one, 0000091 and 0000092. The
    // run below therefore has three headers to write.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    THostFuncParam context;
    NotedProgress quiet;
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, quiet, 202407, 1);
    db::Query query(world->database());
    claimtargets::TClaimTargetFilter unconfirmed;
    unconfirmed.Kakutei = 1;
    std::vector<TClaimTargetRow> rows = claimtargets::readClaimTargets(query, 202407, 1, 1, unconfirmed);
    ASSERT_EQ(rows.size(), 3u);
    // The action answers true only for TRunEnd::Done, so a run that swallowed an error and
    // reported another end counts as failed. The count returned must exceed the three header
    // updates because the invoice is written in the same run.
    const int confirms = db::testing::expectAtomic(world->database(), [&] {
        return runs.WriteState(rows, claimtargets::TClaimTargetRuns::StateMode::Confirm, 0, kNow) == claimtargets::TRunEnd::Done;
    });
    EXPECT_GT(confirms, 3) << "each header and the invoice re-totalled";
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("ORA-"))) << qPrintable(shown());
    // The confirmation went through in the end, so 0000001 has a date again and would not be found
    // by the unconfirmed filter.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    rows = claimtargets::readClaimTargets(query, 202407, 1, 1, unconfirmed);
    std::erase_if(rows, [](const TClaimTargetRow& row) { return row.RiyosyaID != calctest::stored("0000001"); });
    ASSERT_EQ(rows.size(), 1u);
    // A re-creation failing for one statement (0000092 has no certificate) takes back the
    // statement re-created before it (0000001, first in descending kana).
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where サービス提供年月 = 202406"
                                  " and (請求状況 is null or 請求状況 = '0')"));
    world->execute(QStringLiteral("delete from RECEIPT.明細情報 where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    // Descending kana puts ヤマダ first. The order matters: the statement that can be made has to
    // come before the one that fails, otherwise nothing would have been written that needs taking
    // back.
    unconfirmed.Descending = true;
    // Taken after the lines were deleted. A correct rollback thus leaves 0000001 without lines,
    // although the run had made them anew before it failed.
    const QStringList damaged = db::testing::databaseSnapshot(world->database());
    rows = claimtargets::readClaimTargets(query, 202407, 1, 1, unconfirmed);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows.front().RiyosyaID, calctest::stored("0000001"));
    EXPECT_EQ(runs.Remake(rows), claimtargets::TRunEnd::Failed);
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), damaged);
    // A failed run has to end its transaction too, or later writes on this connection would fall
    // into it.
    EXPECT_FALSE(world->database().inTransaction());
}

// A re-creation of several statements shares what they read alike and the office row they
// write, and stores every row of every table as the statements made one at a time by the claim
// object alone do, in fewer statements.
TEST_P(ClaimTargetList, ARemakeOfSeveralStoresWhatEachMadeAloneStoresInFewerStatements)
{
    // Adds a slip for 0000001, so the remake handles two different kinds of document for the same
    // person.
    ASSERT_TRUE(world->makeConfirmedSlip());
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where ＩＤ番号 = '%1'").arg(calctest::stored("0000001")));
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where サービス提供年月 = 202406"
                                  " and (請求状況 is null or 請求状況 = '0')"));
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    NotedProgress quiet;
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, quiet, 202407, 1);
    db::Query query(world->database());
    claimtargets::TClaimTargetFilter unconfirmed;
    unconfirmed.Kakutei = 1;
    std::vector<TClaimTargetRow> rows = claimtargets::readClaimTargets(query, 202407, 1, 1, unconfirmed);
    // The reader takes one form at a time, so the slips are read in a second call and appended
    // behind the statements.
    for (const TClaimTargetRow& slip : claimtargets::readClaimTargets(query, 202407, 1, claimtargets::kSlipForm, unconfirmed))
        rows.push_back(slip);
    // Only 0000001 has actuals and a certificate: its statement and its slip.
    std::erase_if(rows, [](const TClaimTargetRow& row) { return row.RiyosyaID != calctest::stored("0000001"); });
    ASSERT_EQ(rows.size(), 2u);
    // Both ways of making the statements start from the same tables without detail lines. Rows
    // left from the first way would otherwise hide something the second fails to write.
    const auto cleared = [&] {
        for (const TClaimTargetRow& row : rows)
            world->execute(QStringLiteral("delete from RECEIPT.明細情報 where ＩＤ番号 = '%1'").arg(row.RiyosyaID));
    };
    // The update time differs between two runs by nature, so it is emptied before the tables are
    // compared. Everything else has to match.
    const auto snapshot = [&] {
        world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 更新日付 = null"));
        return db::testing::databaseSnapshot(world->database());
    };

    cleared();
    // The counter keeps running for the connection, so each way is measured as a difference. The
    // clearing and the snapshot lie outside the measured stretch.
    const qint64 beforeRemake = world->database().executedStatements();
    ASSERT_EQ(runs.Remake(rows), claimtargets::TRunEnd::Done) << qPrintable(shown());
    const qint64 byTheRemake = world->database().executedStatements() - beforeRemake;
    const QStringList remade = snapshot();

    cleared();
    db::Query first(world->database()), second(world->database()), third(world->database());
    const qint64 beforeAlone = world->database().executedStatements();
    // The claim object is called directly here, so the test supplies the transaction that encloses
    // the statements.
    world->database().startTransaction();
    for (const TClaimTargetRow& row : rows) {
        // The current row tells the claim object which statement to make and has to be set before
        // each MakeSeikyu.
        runs.SetCurrent(row);
        ASSERT_TRUE(runs.Claim().MakeSeikyu(first, second, third)) << qPrintable(shown());
        if (row.YosikiCD == claimtargets::kSlipForm) {
            // The remake keeps a slip's creation kind.
            world->execute(QStringLiteral("update RECEIPT.給付管理票情報 set 作成区分コード = '%1' where ＩＤ番号 = '%2'")
                               .arg(std::max(1, row.SakuseiKbn))
                               .arg(row.RiyosyaID));
        }
    }
    world->database().commit();
    const qint64 byEachAlone = world->database().executedStatements() - beforeAlone;
    const QStringList madeAlone = snapshot();

    QStringList onlyRemade, onlyAlone;
    // The differences are gathered in both directions, so a failure lists the very rows instead of
    // two whole databases. Order and repeated rows play no part in this comparison.
    for (const QString& line : remade) {
        if (!madeAlone.contains(line))
            onlyRemade << line;
    }
    for (const QString& line : madeAlone) {
        if (!remade.contains(line))
            onlyAlone << line;
    }
    EXPECT_TRUE(onlyRemade.isEmpty() && onlyAlone.isEmpty())
        << "remade only:\n" << qPrintable(onlyRemade.join(u'\n')) << "\nalone only:\n" << qPrintable(onlyAlone.join(u'\n'));
    // Two empty results would also be equal. This makes sure that lines were really made.
    EXPECT_NE(world->rows(QStringLiteral("select count(*) from RECEIPT.明細情報 where 請求年月 = 202407")),
              QStringList{QStringLiteral("0")});
    EXPECT_LT(byTheRemake, byEachAlone) << rows.size() << " statements";
}

TEST_P(ClaimTargetList, AStatementCopiedFromThePreviousMonth)
{
    QStringList offered, listed;
    int sourceMonth = 0;
    withList(
        [&](Tfrm_RKD00410& form) {
            EXPECT_EQ(form.LblNsu->text(), QStringLiteral("0人"));
            // The action is queued before bibDataCopy is clicked further down, because that click
            // does not return until the copy dialog has closed.
            modal.queueAction([&](ui::Form& dialog) {
                auto& copy = static_cast<Tfrm_RKD00490&>(dialog);
                // The months stand in the same order as the entries of the box, so its index finds
                // the month proposed.
                sourceMonth = copy.SourceMonths().at(static_cast<std::size_t>(copy.cboSelYM->currentIndex()));
                offered = rowsOf(*copy.Itiran);
                // The rows chosen on opening are dropped first, otherwise statements other than
                // 0000001 would be copied as well.
                copy.bibAllCancel->click();
                for (int row = 0; row < copy.Itiran->topLevelItemCount(); ++row) {
                    QTreeWidgetItem* item = copy.Itiran->topLevelItem(row);
                    if (item->text(0) == QStringLiteral("0000001"))
                        QTest::mouseClick(copy.Itiran->viewport(), Qt::LeftButton, {}, copy.Itiran->visualItemRect(item).center());
                }
                // Asked to copy, then whether to copy more.
                messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::No});
                // The first answer starts the copy and the second, No, ends the dialog, so no
                // click on a closing button is needed here.
                copy.bibCopy->click();
                EXPECT_EQ(copy.AddedIDs(), QStringList{calctest::stored("0000001")});
                EXPECT_EQ(copy.AddedMonths(), QStringList{QStringLiteral("202407")});
            });
            form.bibDataCopy->click();
            listed = rowsOf(*form.Itiran);
        },
        202408);
    // For the claim month 202408 the month directly before it is proposed.
    EXPECT_EQ(sourceMonth, 202407);
    // Only new claims are offered: the late claim and the re-claim are not.
    ASSERT_EQ(offered.size(), 3) << qPrintable(offered.join(u'\n'));
    // The order is by kana here as in the list. The three are the statements with category 1:
    // 0000091, 0000094 and 0000001.
    EXPECT_EQ(offered.at(0).section(u'|', 0, 1), QStringLiteral("0000091|青木 花子"));
    EXPECT_EQ(offered.at(1).section(u'|', 0, 0), QStringLiteral("0000094"));
    EXPECT_EQ(offered.at(1).section(u'|', 4, 4), QString()) << "order 10 shows nothing in the copy";
    // The service month moves along with the claim month, from 202406 to 202407. The copy starts
    // unconfirmed and without a result, whatever the state of its source.
    EXPECT_EQ(header("0000001", 202408), QStringLiteral("202407|1|0|0|-")) << qPrintable(shown());
    EXPECT_FALSE(world->rows(QStringLiteral("select * from RECEIPT.明細情報 where 請求年月 = 202408")).isEmpty());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.front().startsWith(QStringLiteral("R06.07|0000001|山田"))) << qPrintable(listed.front());
    EXPECT_EQ(header("0000001"), QStringLiteral("202406|1|0|0|20240705 00:00")) << "the source is not changed";
}

// A copy run refreshes the target list at once: kept open for more copies, the dialog has the
// list behind it show the statement copied.
TEST_P(ClaimTargetList, ACopyKeptOpenForMoreHasTheListShowWhatItCopied)
{
    QStringList listedWhileOpen;
    withList(
        [&](Tfrm_RKD00410& form) {
            modal.queueAction([&](ui::Form& dialog) {
                auto& copy = static_cast<Tfrm_RKD00490&>(dialog);
                copy.bibAllCancel->click();
                for (int row = 0; row < copy.Itiran->topLevelItemCount(); ++row) {
                    QTreeWidgetItem* item = copy.Itiran->topLevelItem(row);
                    if (item->text(0) == QStringLiteral("0000001"))
                        item->setSelected(true);
                }
                // Asked to copy, then whether to copy more: yes, the dialog stays.
                messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
                // The run itself has to refresh the list. The list is read two lines below while
                // the dialog is still open, so a refresh made only on closing would come too late.
                copy.bibCopy->click();
                EXPECT_EQ(copy.modalResult(), ui::mrNone);
                listedWhileOpen = idsOf(*form.Itiran);
                copy.bibEnd->click();
            });
            form.bibDataCopy->click();
        },
        202408);
    EXPECT_EQ(listedWhileOpen, QStringList{QStringLiteral("0000001")}) << qPrintable(shown());
}

TEST_P(ClaimTargetList, TheCopyListsEqualKanaByInsurerAndInsuredNumber)
{
    // Two new claims of the same kana and insurer, the lower ID with the higher insured number.
    addStatement("0000096", "岡 太郎", "オカ タロウ", "131001", 3, "1", "", "1", std::nullopt, "1", 1);
    // 0000095 gets the insured number ending in 002 and 0000096 the one ending in 001. Sorted by
    // ID the two would stand the other way round from what is expected.
    addStatement("0000095", "岡 太郎", "オカ タロウ", "131001", 3, "1", "", "1", std::nullopt, "1", 1);
    // The insured number is part of what ties the two tables together, so it is changed in both.
    // Changed in one, the statement would fall apart into unrelated rows.
    for (const char* table : {"利用者請求情報", "利用者情報"})
        for (const auto& [id, number] : {std::pair{"0000095", "0000099002"}, std::pair{"0000096", "0000099001"}})
            world->execute(QStringLiteral("update RECEIPT.%1 set 被保険者番号 = '%2' where ＩＤ番号 = '%3'")
                               .arg(QString::fromUtf8(table), QLatin1String(number), calctest::stored(id)));
    QStringList offered;
    withList(
        [&](Tfrm_RKD00410& form) {
            modal.queueAction([&](ui::Form& dialog) {
                const QTreeWidget& list = *static_cast<Tfrm_RKD00490&>(dialog).Itiran;
                for (int row = 0; row < list.topLevelItemCount(); ++row)
                    offered << list.topLevelItem(row)->text(0);
                static_cast<Tfrm_RKD00490&>(dialog).bibEnd->click();
            });
            form.bibDataCopy->click();
        },
        202408);
    // 0000096 stands before 0000095 through its lower insured number; the rest keeps its kana
    // order around them, with オ between エ and ヤ.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("0000091"), QStringLiteral("0000094"), QStringLiteral("0000096"),
                                    QStringLiteral("0000095"), QStringLiteral("0000001")}));
}

TEST_P(ClaimTargetList, UnconfirmedStatementsDeleted)
{
    QStringList rows;
    withList([&](Tfrm_RKD00410& form) {
        choose(form, {QStringLiteral("0000093")});
        form.bibDel->click();
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("既に確定された利用者がいます")));
        choose(form, {QStringLiteral("0000091")});
        // No answer is queued for the refused statement above, since it is refused without a
        // question. Here No has to leave all five rows in place.
        messages().queueAnswer(MessageAnswer::No);
        form.bibDel->click();
        EXPECT_EQ(form.Rows().size(), 5u);
        messages().queueAnswer(MessageAnswer::Yes);
        form.bibDel->click();
        rows = idsOf(*form.Itiran);
    });
    EXPECT_EQ(rows, (QStringList{QStringLiteral("0000092"), QStringLiteral("0000093"), QStringLiteral("0000094"),
                                 QStringLiteral("0000001")}));
    // No header row at all gives an empty string. The row of the person is looked at separately,
    // because deleting must remove both.
    EXPECT_EQ(header("0000091"), QString());
    EXPECT_TRUE(world->rows(QStringLiteral("select * from RECEIPT.利用者情報 where ＩＤ番号 = '%1'").arg(calctest::stored("0000091"))).isEmpty());
}

TEST_P(ClaimTargetList, StatementsPrintedAndPreviewed)
{
    withList([&](Tfrm_RKD00410& form) {
        form.bibAllCancel->click();
        form.bibPreView->click();
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者を選択してください")));
        // Two previewed: asked for each, the first skipped.
        choose(form, {QStringLiteral("0000091"), QStringLiteral("0000092")});
        // A preview asks for each statement, and No skips that one alone, so 0000092 is still
        // shown.
        messages().queueAnswers({MessageAnswer::No, MessageAnswer::Yes});
        form.bibPreView->click();
        // Printed as certificates, asked once.
        form.chkService->click();
        // Printing asks a single question for all chosen rows; one answer has to do for two
        // statements.
        messages().queueAnswer(MessageAnswer::Yes);
        form.bibPriMonitor->click();
    });
    // One preview and two prints. The first preview was declined before the printer was reached,
    // so it does not appear in the notes.
    ASSERT_EQ(printer.printed.size(), 3u) << qPrintable(shown());
    EXPECT_EQ(printer.printed[0].RiyosyaID, calctest::stored("0000092"));
    EXPECT_FALSE(printer.printed[0].Print);
    EXPECT_FALSE(printer.printed[0].Syomeisyo);
    for (std::size_t index : {1u, 2u}) {
        EXPECT_TRUE(printer.printed[index].Print);
        EXPECT_TRUE(printer.printed[index].Syomeisyo);
        EXPECT_EQ(printer.printed[index].YosikiCD, 1);
        EXPECT_EQ(printer.printed[index].SeikyuYM, 202407);
        EXPECT_EQ(printer.printed[index].ServiceYM, 202406);
        EXPECT_EQ(printer.printed[index].JigyosyoCD, 1);
    }
    EXPECT_EQ(printer.printed[1].HihokenNo, QStringLiteral("0000091001"));
    EXPECT_TRUE(messages().messages().at(1).text.contains(QStringLiteral("青木 花子様の帳票"))) << qPrintable(shown());
}

// The chosen rows printed are one job, their statements in the list's order; previewed, each
// is its own window. A printer that fails the job is told once.
TEST_P(ClaimTargetList, TheChosenRowsPrintAsOneJob)
{
    JobPrinter jobs;
    // The list and the statement printer share one output, so single pages and whole jobs arrive
    // at the same place and can be told apart there.
    documentOutput = &jobs;
    printer.output = &jobs;
    withList([&](Tfrm_RKD00410& form) {
        choose(form, {QStringLiteral("0000091"), QStringLiteral("0000092")});
        messages().queueAnswer(MessageAnswer::Yes);
        form.bibPriMonitor->click();
        EXPECT_EQ(jobs.jobs.size(), 1) << qPrintable(shown());
        messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
        form.bibPreView->click();
        jobs.broken = true;
        // The messages are cleared so that the count below belongs to the failed job alone.
        messages().clear();
        messages().queueAnswer(MessageAnswer::Yes);
        form.bibPriMonitor->click();
        EXPECT_EQ(shown().count(QStringLiteral("印刷できませんでした。")), 1) << qPrintable(shown());
    });
    // Two printed, two previewed and two more for the job that failed: the pages are asked for
    // before the printer refuses them.
    ASSERT_EQ(printer.printed.size(), 6u) << qPrintable(shown());
    const QStringList chosen{printer.printed[0].RiyosyaID, printer.printed[1].RiyosyaID};
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_NE(chosen[0], chosen[1]);
    ASSERT_EQ(jobs.jobs.size(), 1);
    // One job holding both recipients in the order they were asked for. The failed job left no
    // entry, so the first is still the only one.
    EXPECT_EQ(jobs.jobs.front(), chosen);
    EXPECT_EQ(jobs.previews, (QStringList{printer.printed[2].RiyosyaID, printer.printed[3].RiyosyaID}));
    // The output is a local of this test, so the fixture's pointer to it is dropped before it goes
    // out of scope.
    documentOutput = nullptr;
}

TEST_P(ClaimTargetList, AStatementOpenedInTheStatementEditor)
{
    QString shownName;
    withList([&](Tfrm_RKD00410& form) {
        choose(form, {QStringLiteral("0000091"), QStringLiteral("0000092")});
        form.bibUpdate->click();
        // Editing takes one statement, so two chosen rows are refused and the queue for dialogs is
        // not touched.
        EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者の複数選択はできません")));
        choose(form, {QStringLiteral("0000001")});
        modal.queueAction([&](ui::Form& editor) {
            shownName = static_cast<TfrmPMeisai&>(editor).lblName->text();
            // Setting the modal result closes the editor without pressing any of its buttons.
            editor.setModalResult(2);
        });
        form.bibUpdate->click();
        EXPECT_EQ(form.SelectedRows().size(), 1u) << "the row is chosen again after the editor";
    });
    ASSERT_EQ(modal.shownForms().size(), 2u) << "the list, then the editor";
    EXPECT_EQ(modal.shownForms()[1].className, QStringLiteral("TfrmPMeisai"));
    EXPECT_TRUE(shownName.contains(QStringLiteral("山田"))) << qPrintable(shownName);
}

TEST_P(ClaimTargetList, ACareManagementStatementWithoutItsModuleOpensNothing)
{
    // A care-plan fee statement of June 2024 belongs to the care-management module; with no
    // module to load, the edit does nothing and tells nothing.
    addStatement("0000095", "大野 五郎", "オオノ ゴロウ", "131001", 3, "1", "", "1", std::nullopt, "1", 1, 6);
    std::size_t before = 0, after = 0;
    withList([&](Tfrm_RKD00410& form) {
        // The form is looked up by its name because its position depends on the forms the office
        // has. findText gives -1 if it is absent, which the ASSERT stops before it is used as an
        // index.
        const int six = form.cboYosiki->findText(QStringLiteral("様式第七"), Qt::MatchContains);
        ASSERT_GE(six, 0);
        form.cboYosiki->setCurrentIndex(six);
        choose(form, {QStringLiteral("0000095")});
        ASSERT_EQ(form.SelectedRows().size(), 1u);
        // The messages are counted around the click, so something told earlier does not disturb
        // the check that this command tells nothing.
        before = messages().messages().size();
        form.bibUpdate->click();
        after = messages().messages().size();
    });
    EXPECT_EQ(after, before) << qPrintable(shown());
    EXPECT_EQ(modal.shownForms().size(), 1u) << "the list alone";
}

TEST_P(ClaimTargetList, AClickChoosesItsRowAloneSoThatEditTakesIt)
{
    QString shownName;
    withList([&](Tfrm_RKD00410& form) {
        // Unlike choose, this does not empty the selection first. The second plain click has to
        // drop the first row by itself, or the edit would be refused for several rows.
        const auto click = [&form](const QString& id, Qt::KeyboardModifiers modifiers = {}) {
            for (int row = 0; row < form.Itiran->topLevelItemCount(); ++row) {
                QTreeWidgetItem* item = form.Itiran->topLevelItem(row);
                if (item->text(TClaimTargetRow::colIdBng) == id)
                    QTest::mouseClick(form.Itiran->viewport(), Qt::LeftButton, modifiers,
                                      form.Itiran->visualItemRect(item).center());
            }
        };
        click(QStringLiteral("0000091"));
        click(QStringLiteral("0000001"));
        ASSERT_EQ(form.SelectedRows().size(), 1u);
        modal.queueAction([&](ui::Form& editor) {
            shownName = static_cast<TfrmPMeisai&>(editor).lblName->text();
            editor.setModalResult(2);
        });
        form.bibUpdate->click();
        EXPECT_FALSE(shown().contains(QStringLiteral("利用者の複数選択はできません"))) << qPrintable(shown());
        // Ctrl adds a row, as in any list.
        click(QStringLiteral("0000091"), Qt::ControlModifier);
        EXPECT_EQ(form.SelectedRows().size(), 2u);
    });
    EXPECT_TRUE(shownName.contains(QStringLiteral("山田"))) << qPrintable(shownName);
}

// The month picker's button of that caption ("前月", "次月").
QPushButton* monthButton(Tfrm_RKD00410& form, const QString& caption)
{
    // The picker's buttons are found by their caption, and nullptr is returned if there is none.
    // The callers check for that before they click.
    for (QPushButton* button : form.cobTaisyoDate->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

TEST_P(ClaimTargetList, AnotherMonthListedAtTheSameOffice)
{
    QString nextCount, backCount, officeNext;
    int nextMonth = 0, backMonth = 0;
    withList([&](Tfrm_RKD00410& form) {
        QPushButton* next = monthButton(form, QStringLiteral("次月"));
        QPushButton* previous = monthButton(form, QStringLiteral("前月"));
        ASSERT_TRUE(next != nullptr && previous != nullptr);
        // The click reads the list of the new month before it returns, so month, count and office
        // can be taken at once. Going back then has to bring all five statements again.
        next->click();
        nextMonth = form.SeikyuYM();
        nextCount = form.LblNsu->text();
        officeNext = form.cboJigyosyo->currentText();
        previous->click();
        backMonth = form.SeikyuYM();
        backCount = form.LblNsu->text();
    });
    EXPECT_EQ(nextMonth, 202408);
    EXPECT_EQ(nextCount, QStringLiteral("0人"));
    EXPECT_EQ(officeNext, QStringLiteral("1370100011 デモ在宅ケアセンター"));
    EXPECT_EQ(backMonth, 202407);
    EXPECT_EQ(backCount, QStringLiteral("5人"));
}

// Another office chosen: its forms are listed and the form the list was opened with is chosen
// among them (the first when it has none of that code); the form at the same position of the
// office before is no guide. The month keeps the position, as another month lists the same
// offices.
TEST_P(ClaimTargetList, AnotherOfficeListsItsFormsWithTheOpeningFormChosen)
{
    // The first office alone is offered as the demonstration data stands. This makes the second
    // one a claim target too, so that there is an office to change to.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ = 2"));
    std::vector<int> formsOfTheFirst, formsOfTheSecond;
    int chosenAtTheSecond = -1;
    QString office;
    withList([&](Tfrm_RKD00410& form) {
        ASSERT_EQ(form.cboJigyosyo->count(), 2);
        formsOfTheFirst = form.Forms();
        ASSERT_GE(formsOfTheFirst.size(), 2u);
        // Position 1 is chosen on purpose: if the list carried the position over to the other
        // office, it would choose the second form there and not the opening one.
        form.cboYosiki->setCurrentIndex(1);
        ASSERT_NE(form.YosikiCD(), 1);
        form.cboJigyosyo->setCurrentIndex(1);
        office = form.cboJigyosyo->currentText();
        formsOfTheSecond = form.Forms();
        chosenAtTheSecond = form.YosikiCD();
    });
    EXPECT_TRUE(office.startsWith(QStringLiteral("1370100029"))) << qPrintable(office);
    // The demonstration's second office claims forms 2 and 7 only: its first is chosen.
    ASSERT_GE(formsOfTheSecond.size(), 2u);
    // The expected form is worked out from the forms the office really lists, by the same rule:
    // the opening form 1 if present, otherwise the first.
    const bool hasTheFirstForm = std::find(formsOfTheSecond.begin(), formsOfTheSecond.end(), 1) != formsOfTheSecond.end();
    EXPECT_EQ(chosenAtTheSecond, hasTheFirstForm ? 1 : formsOfTheSecond.front());
}

TEST_P(ClaimTargetList, ShownAgainTheInsurerConditionStays)
{
    // The form is built here and not by withList, since the same object has to be shown twice.
    // What a second showing keeps can be seen only that way.
    Tfrm_RKD00410 form;
    form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), 202407, rtl::encodeDate(2024, 7, 1), 1, *world->master);
    form.SetDatabase(&world->database());
    form.SetRecordWriters(writers);
    form.SetPrinter(printer);
    QStringList first, second;
    QString insurer, kana;
    int result = -1;
    modal.queueAction([&](ui::Form&) {
        // The condition is the beginning of a number: 13100 finds 131001 and 131002 but not
        // 139998. Together with the kana ウ and 見送り, only 0000093 is left.
        QTest::keyClicks(form.edtHknsBng, QStringLiteral("13100"));
        type(*form.edtHuri, QStringLiteral("ウ"));
        form.cboSkJky->setCurrentIndex(3);   // 見送り
        first = idsOf(*form.Itiran);
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    modal.queueAction([&](ui::Form&) {
        second = idsOf(*form.Itiran);
        insurer = form.edtHknsBng->text();
        kana = form.edtHuri->text();
        result = form.cboSkJky->currentIndex();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(first, QStringList{QStringLiteral("0000093")});
    EXPECT_EQ(insurer, QStringLiteral("13100"));
    EXPECT_EQ(kana, QString());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(second, (QStringList{QStringLiteral("0000091"), QStringLiteral("0000092"), QStringLiteral("0000093"),
                                   QStringLiteral("0000094")}))
        << "the insurer condition 13100 holds; 0000001's insurer is 139998";
}

TEST_P(ClaimTargetList, FailedReadsAreTold)
{
    withList([&](Tfrm_RKD00410& form) {
        // The first statement after this point fails, which is the read caused by changing the box
        // below. The injector is built inside the action, so opening the list is not affected.
        db::testing::FaultInjector fault(world->database(), 1);
        form.cboErr->setCurrentIndex(1);
        EXPECT_TRUE(fault.fired());
        // The rows listed before must not stay on screen after a failed read, as they would no
        // longer match the condition shown.
        EXPECT_EQ(form.LblNsu->text(), QStringLiteral("0人"));
    });
    ASSERT_FALSE(messages().messages().empty());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("ORA-"))) << qPrintable(shown());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("利用者請求情報"))) << qPrintable(shown());
}

TEST_P(ClaimTargetList, AFailedReadOfTheFormListIsCaptionedWithTheApplicationTitle)
{
    QString formsCaption, listCaption;
    withList([&](Tfrm_RKD00410& form) {
        QPushButton* next = monthButton(form, QStringLiteral("次月"));
        QPushButton* previous = monthButton(form, QStringLiteral("前月"));
        ASSERT_TRUE(next != nullptr && previous != nullptr);
        // A month change reads the offices, the forms and the list: each read failed in turn.
        for (int statement = 1; statement <= 12 && (formsCaption.isEmpty() || listCaption.isEmpty()); ++statement) {
            messages().clear();
            {
                db::testing::FaultInjector fault(world->database(), statement);
                next->click();
            }
            // A failure is told with the name of what was read, which shows whether the form list
            // or the target list was hit.
            for (const ui::Message& message : messages().messages()) {
                if (message.text.contains(QStringLiteral("サービス機関")))
                    formsCaption = message.caption;
                if (message.text.contains(QStringLiteral("利用者請求情報")))
                    listCaption = message.caption;
            }
            // The injector's block has ended, so the way back to July reads normally and the next
            // round starts from the same state.
            previous->click();
        }
    });
    // Without these two checks a loop that never hit one of the reads would compare empty captions
    // and prove nothing.
    ASSERT_FALSE(formsCaption.isEmpty()) << "the form list's read was reached";
    ASSERT_FALSE(listCaption.isEmpty()) << "the list's read was reached";
    EXPECT_NE(formsCaption, QStringLiteral("請求対象者一覧"));
    EXPECT_EQ(formsCaption, listCaption) << "both the application title";
}

TEST_P(ClaimTargetList, OpenedFromTheIssuanceScreen)
{
    ASSERT_TRUE(world->leaveHandOff());
    TfrmSeikyuHako issuance;
    issuance.SetToday(rtl::encodeDate(2024, 7, 10));
    issuance.SetBaseFolder(world->folder(QStringLiteral("base")));
    QStringList listed;
    QString office;
    int month = 0;
    // The outer action runs in the issuance screen. It queues the inner one for the list before
    // bibDetails opens it; queued outside, the two would also depend on the order of the showing.
    modal.queueAction([&](ui::Form&) {
        modal.queueAction([&](ui::Form& dialog) {
            auto& list = static_cast<Tfrm_RKD00410&>(dialog);
            listed = idsOf(*list.Itiran);
            office = list.cboJigyosyo->currentText();
            month = list.SeikyuYM();
            list.bibEnd->click();
        });
        issuance.bibDetails->click();
        issuance.bibBack->click();
    });
    EXPECT_EQ(issuance.showModal(), 1);
    EXPECT_EQ(month, 202407);
    EXPECT_EQ(office, QStringLiteral("1370100011 デモ在宅ケアセンター"));
    EXPECT_EQ(listed.size(), 5) << qPrintable(shown());
}

// With two offices chosen the claim data list opens on the last chosen; with none chosen on
// the first of the list.
TEST_P(ClaimTargetList, OpenedFromTheIssuanceScreenOnTheLastChosenOffice)
{
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ = 2"));
    ASSERT_TRUE(world->leaveHandOff());
    TfrmSeikyuHako issuance;
    issuance.SetToday(rtl::encodeDate(2024, 7, 10));
    issuance.SetBaseFolder(world->folder(QStringLiteral("base")));
    QStringList opened;
    int rows = 0;
    const auto open = [&] {
        // Each call leaves exactly one entry in opened, the office the list started with, and
        // closes the list again at once.
        modal.queueAction([&](ui::Form& dialog) {
            opened << static_cast<Tfrm_RKD00410&>(dialog).cboJigyosyo->currentText();
            static_cast<Tfrm_RKD00410&>(dialog).bibEnd->click();
        });
        issuance.bibDetails->click();
    };
    modal.queueAction([&](ui::Form&) {
        QTreeWidget& list = *issuance.lvsJigyosyo;
        rows = list.topLevelItemCount();
        // A plain if is used in place of an ASSERT, so the screen is still closed below. The
        // number of rows is asserted after it has closed.
        if (rows == 2) {
            open();
            list.topLevelItem(0)->setSelected(true);
            list.topLevelItem(1)->setSelected(true);
            open();
            // Now the second office alone is chosen. The three entries are thus: none chosen, both
            // chosen, and only the second.
            list.topLevelItem(0)->setSelected(false);
            open();
        }
        issuance.bibBack->click();
    });
    EXPECT_EQ(issuance.showModal(), 1);
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("1370100011"))) << qPrintable(opened[0]);
    EXPECT_TRUE(opened[1].startsWith(QStringLiteral("1370100029"))) << qPrintable(opened[1]);
    EXPECT_TRUE(opened[2].startsWith(QStringLiteral("1370100029"))) << qPrintable(opened[2]);
}

TEST_P(ClaimTargetList, ABenefitManagementSlipEnteredLineByLine)
{
    ASSERT_TRUE(world->makeConfirmedSlip());
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where 様式ＣＤ = 12"));
    // The masters offer the slip form to the care-management agency.
    world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番,"
                                  " 様式枝番, 給付区分, 様式名) values (12, 200604, 999999, '2', '11', '11', '2', '1', '給付管理票')"));
    world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                  " values (12, 600, 200604, 999999, '43')"));
    // Field 0 is the line number, 1 the creation kind, 2 the service kind and 3 the planned units.
    // Kind and lines are compared separately below, since a correction changes the kind and
    // nothing else.
    const QString slipRows = QStringLiteral(
        "select 明細行番号, 作成区分コード, サービス種類コード, 給付計画点数日数, 合計点数日数 from RECEIPT.給付管理票情報"
        " where 提出年月 = 202407 and 居宅介護支援事業所CD = 1 order by 明細行番号");
    const QStringList stored = world->rows(slipRows);
    ASSERT_GE(stored.size(), 2) << "a line and the total";
    QStringList listed, linesBefore, linesAfter, reopened, afterSave;
    QString totalBefore, totalAfter, kindAfterReopen;
    bool slipColumns = false;
    withList(
        [&](Tfrm_RKD00410& form) {
            listed = rowsOf(*form.Itiran);
            ASSERT_EQ(form.YosikiCD(), 12) << qPrintable(form.cboYosiki->currentText());
            slipColumns = !form.Itiran->isColumnHidden(TClaimTargetRow::colSakuseiKbn) && form.chkSyukei->isVisibleTo(&form)
                          && !form.chkChokaOnly->isVisibleTo(&form);
            choose(form, {QStringLiteral("0000001")});
            modal.queueAction([&](ui::Form& screen) {
                // The type is checked before the cast, because the same button opens the statement
                // editor for other forms.
                ASSERT_TRUE(qobject_cast<TfrmKyuhuKanri*>(&screen) != nullptr);
                auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                linesBefore = rowsOf(*slip.lsvKyuhuKanri);
                totalBefore = slip.pnlTotal->text();
                EXPECT_EQ(slip.RdGSksiKbn->ItemIndex(), 0) << "a new slip";
                EXPECT_FALSE(slip.KyufuChanged());
                // A line of 1,200 units added through the line dialog.
                modal.queueAction([&](ui::Form& dialog) {
                    auto& line = static_cast<TfrmInpKyufuKanri&>(dialog);
                    line.cmbJigyosyoNM->setFocus();
                    // The key moves the box to an office as a person would, and the dialog fills
                    // in its number and service kind. Setting the fields directly would pass by
                    // that step.
                    QTest::keyClick(line.cmbJigyosyoNM, Qt::Key_Down);
                    EXPECT_FALSE(line.lblJigyosyoNo->text().isEmpty());
                    EXPECT_FALSE(line.lblSrvSyuruiCD->text().isEmpty());
                    QTest::keyClicks(line.edtTanni, QStringLiteral("1200"));
                    line.bibSettei->click();
                });
                slip.bibSinki->click();
                // Accepting the line marks the slip as changed; before, it was opened unchanged.
                // The save further down has to take the mark off again.
                EXPECT_TRUE(slip.KyufuChanged());
                // Corrected slip.
                slip.RdGSksiKbn->SetItemIndex(1);
                linesAfter = rowsOf(*slip.lsvKyuhuKanri);
                totalAfter = slip.pnlTotal->text();
                shoot(slip, QStringLiteral("slip.png"));
                messages().queueAnswer(MessageAnswer::Yes);
                slip.bibUpdate->click();
                EXPECT_FALSE(slip.KyufuChanged()) << qPrintable(shown());
                // Read while the slip is still open, so it shows what the save stored and not
                // something written on closing.
                afterSave = world->rows(slipRows);
                slip.bibEnd->click();
            });
            form.bibUpdate->click();
            // Opened again: the stored slip.
            choose(form, {QStringLiteral("0000001")});
            modal.queueAction([&](ui::Form& screen) {
                auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                reopened = rowsOf(*slip.lsvKyuhuKanri);
                kindAfterReopen = slip.RdGSksiKbn->Items().value(slip.RdGSksiKbn->ItemIndex());
                slip.bibEnd->click();
            });
            form.bibUpdate->click();
            // Re-created from the actuals, the corrected slip stays corrected.
            choose(form, {QStringLiteral("0000001")});
            messages().queueAnswer(MessageAnswer::Yes);
            form.Label15->Click();
        },
        202407, 12);
    ASSERT_EQ(listed.size(), 1) << qPrintable(shown());
    EXPECT_TRUE(slipColumns);
    ASSERT_FALSE(linesBefore.isEmpty());
    // The list of lines does not contain the total, which is shown in a panel of its own, so one
    // new line adds one row.
    EXPECT_EQ(linesAfter.size(), linesBefore.size() + 1);
    EXPECT_TRUE(linesAfter.last().endsWith(QStringLiteral("|1,200"))) << qPrintable(linesAfter.last());
    ASSERT_EQ(reopened.size(), linesAfter.size());
    for (int row = 0; row < reopened.size(); ++row) {
        // The kind's name is read back from the master.
        EXPECT_EQ(reopened.at(row).section(u'|', 0, 2), linesAfter.at(row).section(u'|', 0, 2));
        EXPECT_EQ(reopened.at(row).section(u'|', 4, 5), linesAfter.at(row).section(u'|', 4, 5));
    }
    EXPECT_EQ(kindAfterReopen, QStringLiteral("修正"));
    // Saved: the added line and the total over both, every row corrected.
    ASSERT_EQ(afterSave.size(), stored.size() + 1) << qPrintable(afterSave.join(u'\n'));
    EXPECT_EQ(afterSave.at(1).section(u'|', 0, 3), QStringLiteral("1|2|11|1200"));
    for (const QString& row : afterSave)
        EXPECT_EQ(row.section(u'|', 1, 1), QStringLiteral("2")) << "every row of the slip corrected: " << qPrintable(row);
    // Re-created from the actuals: the lines of the actuals again, still a corrected slip.
    const QStringList remade = world->rows(slipRows);
    // The line of 1,200 units was entered by hand, so it is gone after the re-creation and the
    // number of rows is the original one.
    ASSERT_EQ(remade.size(), stored.size());
    for (int row = 0; row < remade.size(); ++row) {
        EXPECT_EQ(remade.at(row).section(u'|', 1, 1), QStringLiteral("2"));
        // From field 2 on, the rows equal those stored at the start; field 1 is left out because
        // it went from new to corrected.
        EXPECT_EQ(remade.at(row).section(u'|', 2), stored.at(row).section(u'|', 2));
    }
    // The panel shows thousands separators, so the commas are removed before the text is read as a
    // number. "1,200" would otherwise not convert.
    const qint64 before = ZXR().SDelChar(totalBefore, u',').toLongLong();
    EXPECT_EQ(ZXR().SDelChar(totalAfter, u',').toLongLong(), before + 1200);
}

// Where the slips went, page counts in order.
class NotedOutput : public statementforms::StatementOutput {
public:
    // Page counts are enough for the tests that use this class; the test that reads what is on the
    // pages has its own output.
    void preview(report::Document document, int) override { previews.push_back(document.pageCount()); }
    bool print(report::Document document, int) override
    {
        prints.push_back(document.pageCount());
        return true;
    }
    std::vector<int> previews, prints;
};

class SlipEntry : public ClaimTargetList {
protected:
    void SetUp() override
    {
        ClaimTargetList::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns from that function alone. Without
        // this check the lines below would go on with a world that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(world->makeConfirmedSlip());
        // The form and the link to its kind of office are both needed in the masters. They hold
        // for service months from 200604, so the June 2024 slip lies within them.
        world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番,"
                                      " 様式枝番, 給付区分, 様式名) values (12, 200604, 999999, '2', '11', '11', '2', '1', '給付管理票')"));
        world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                      " values (12, 600, 200604, 999999, '43')"));
    }
    // Only the slip's date is taken away. The slip opens for editing after this; 0000001's
    // ordinary statement stays confirmed.
    void unconfirm() { world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where 様式ＣＤ = 12")); }
    // 0000001's slip made a short-stay slip (form 11, kind 2), not confirmed: its rows made
    // new (作成区分 1) by the insured person (計画作成区分 2), a maker the short-stay slip
    // does not show.
    void makeShortStaySlip()
    {
        // Rows for form 11 are removed before new ones are inserted, so it makes no difference
        // whether the masters already had some.
        for (const char* table : {"Mレセプト様式", "Mレセプト社会資源"})
            world->execute(QStringLiteral("delete from BASIC.%1 where 様式ＣＤ = 11").arg(QString::fromUtf8(table)));
        world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番,"
                                      " 様式枝番, 給付区分, 様式名) values (11, 200004, 999999, '2', '12', '12', '1', '1', '給付管理票')"));
        world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                      " values (11, 600, 200004, 999999, '43')"));
        // Both tables have to move to form 11 together, since the statement is found by its form
        // in each. The date is cleared afterwards, under the new form.
        for (const char* table : {"利用者請求情報", "利用者情報"})
            world->execute(QStringLiteral("update RECEIPT.%1 set 様式ＣＤ = 11 where 様式ＣＤ = 12").arg(QString::fromUtf8(table)));
        world->execute(QStringLiteral("update RECEIPT.給付管理票情報 set 種別区分コード = 2, 作成区分コード = 1, 計画作成区分コード = 2"));
        world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = null where 様式ＣＤ = 11"));
    }
    // Opens 0000001's slip from the list and lets the action act on it.
    void withSlip(const std::function<void(TfrmKyuhuKanri&)>& action)
    {
        withList(
            [&](Tfrm_RKD00410& form) {
                ASSERT_EQ(form.YosikiCD(), 12);
                // The list holds the slip screen itself, so the output has to be set before the
                // slip is opened.
                form.frmKyuhuKanri->SetOutput(output);
                choose(form, {QStringLiteral("0000001")});
                modal.queueAction([&](ui::Form& screen) {
                    ASSERT_TRUE(qobject_cast<TfrmKyuhuKanri*>(&screen) != nullptr);
                    action(static_cast<TfrmKyuhuKanri&>(screen));
                    // Reached even if the action stopped at an ASSERT or a refused save kept the
                    // slip open. Closing it here lets the click in the list return.
                    if (screen.isVisible())
                        screen.setModalResult(1);
                });
                form.bibUpdate->click();
            },
            202407, 12);
    }
    // Field 1 is the creation kind and field 3 the benefit limit, the two fields most tests pick
    // out. Taken before and after, the rows show whether a save changed the slip.
    QStringList slip()
    {
        return world->rows(QStringLiteral("select 明細行番号, 作成区分コード, 給付計画点数日数, 支給限度額, to_char(限度額適用期間終了, 'yyyymmdd')"
                                          " from RECEIPT.給付管理票情報 where 提出年月 = 202407 and 居宅介護支援事業所CD = 1 order by 1"));
    }
    NotedOutput output;
};

// The slip and its line dialog at the size they open with: no caption cut, no controls over
// each other or outside the window, and a title naming the screen.
TEST_P(SlipEntry, TheSlipAndItsLineDialogAreLaidOutWhole)
{
    unconfirm();
    QStringList looked;
    const auto expectWhole = [&](QWidget& window) {
        // The class name is noted for every window looked at, so the test also fails if the line
        // dialog never opened.
        looked << QString::fromLatin1(window.metaObject()->className());
        const QStringList faults = layoutcheck::LayoutChecker().faults(window);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    };
    withSlip([&](TfrmKyuhuKanri& screen) {
        expectWhole(screen);
        modal.queueAction([&](ui::Form& dialog) {
            expectWhole(dialog);
            // Cancelled, the dialog adds no line, so the slip is unchanged and closes without a
            // question.
            dialog.setModalResult(ui::mrCancel);
        });
        screen.bibSinki->click();
        screen.bibEnd->click();
    });
    EXPECT_EQ(looked, (QStringList{QStringLiteral("TfrmKyuhuKanri"), QStringLiteral("TfrmInpKyufuKanri")}));
}

TEST_P(SlipEntry, AConfirmedSlipOpensReadOnly)
{
    bool editable = true;
    int rows = 0;
    withSlip([&](TfrmKyuhuKanri& screen) {
        // The controls are joined with "or", so a single one left enabled makes the slip count as
        // editable. It starts as true, so an action that did not run fails the test.
        editable = screen.bibSinki->isEnabled() || screen.bibUpdate->isEnabled() || screen.RdGSksiKbn->isEnabled()
                   || screen.edtSikyuGendo->isEnabled() || screen.chkItakuUmu->isEnabled();
        rows = screen.lsvKyuhuKanri->topLevelItemCount();
        // A double click on a line does nothing.
        QTreeWidgetItem* line = screen.lsvKyuhuKanri->topLevelItem(0);
        ASSERT_NE(line, nullptr);
        const QPoint at = screen.lsvKyuhuKanri->visualItemRect(line).center();
        QTest::mouseClick(screen.lsvKyuhuKanri->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(screen.lsvKyuhuKanri->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(screen.bibPreView->isEnabled());
        screen.bibPreView->click();
        screen.bibEnd->click();
    });
    EXPECT_FALSE(editable);
    EXPECT_GE(rows, 1);
    // The list and the slip. The double click above would have added the line dialog as a third
    // form.
    EXPECT_EQ(modal.shownForms().size(), 2u) << "no line dialog";
    // Reading and previewing stay possible for a confirmed slip; one preview of one page arrives
    // at the output.
    EXPECT_EQ(output.previews, std::vector<int>{1}) << qPrintable(shown());
    EXPECT_TRUE(output.prints.empty());
}

// The slips of forms 10 and 11 print and preview on their own units, with the care-plan office
// the list names; a preview of the short-stay slip no longer comes to nothing.
TEST_P(SlipEntry, EachSlipPrintsOnTheUnitOfItsOwnForm)
{
    class KeptOutput : public statementforms::StatementOutput {
    public:
        void preview(report::Document document, int) override { previews.push_back(std::move(document)); }
        bool print(report::Document document, int) override
        {
            prints.push_back(std::move(document));
            return true;
        }
        std::vector<report::Document> previews, prints;
    };
    // A text's lines in order; digit boxes are drawn from the right.
    const auto joined = [](const report::Page& page, const char* name, bool digits = false) {
        // Boxes drawn from the right come out last digit first, so each one is put in front of the
        // text so far. Ordinary lines are appended, as with an address in two parts.
        QString text;
        for (const report::PageItem* item : page.itemsNamed(QString::fromLatin1(name)))
            text = digits ? item->text() + text : text + item->text();
        return text;
    };
    // Forms 10 and 11 are the care-plan office's as form 12 is.
    for (const int form : {10, 11}) {
        // The form's number in the master is one higher than its code: 10 gets 11 and 11 gets 12.
        for (const char* table : {"Mレセプト様式", "Mレセプト社会資源"})
            world->execute(QStringLiteral("delete from BASIC.%1 where 様式ＣＤ = %2").arg(QString::fromUtf8(table)).arg(form));
        world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番,"
                                      " 様式枝番, 給付区分, 様式名) values (%1, 200004, 999999, '2', '%2', '%2', '1', '1', '給付管理票')")
                           .arg(form)
                           .arg(form + 1));
        world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                      " values (%1, 600, 200004, 999999, '43')")
                           .arg(form));
    }
    const struct {
        int form;
        int kind;  // 種別区分コード of the slip's rows
        const char* title;
    } cases[] = {{10, 3, "訪問通所サービス給付管理票"}, {11, 2, "短期入所サービス給付管理票"}};
    // The office's address, which the list hands to the slip with its number.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 住所１ = '東京都千代田区', 住所２ = '一丁目２番' where 事業所ＣＤ = 1"));
    // There is one slip, and it changes its form from case to case: from 12 to 10, then from 10 to
    // 11. The form to move away from has to be remembered for that.
    int from = 12;
    for (const auto& c : cases) {
        for (const char* table : {"利用者請求情報", "利用者情報"})
            world->execute(QStringLiteral("update RECEIPT.%1 set 様式ＣＤ = %2 where 様式ＣＤ = %3").arg(QString::fromUtf8(table)).arg(c.form).arg(from));
        world->execute(QStringLiteral("update RECEIPT.給付管理票情報 set 種別区分コード = %1").arg(c.kind));
        from = c.form;
        KeptOutput kept;
        withList(
            [&](Tfrm_RKD00410& form) {
                form.frmKyuhuKanri->SetOutput(kept);
                choose(form, {QStringLiteral("0000001")});
                modal.queueAction([&](ui::Form& screen) {
                    ASSERT_TRUE(qobject_cast<TfrmKyuhuKanri*>(&screen) != nullptr);
                    auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                    slip.bibPreView->click();
                    slip.bibPriMonitor->click();
                    slip.bibEnd->click();
                });
                form.bibUpdate->click();
            },
            202407, c.form);
        // Exactly one document each way. An empty list here would be a command that came to
        // nothing, and front() below must not be reached then.
        ASSERT_EQ(kept.previews.size(), 1u) << c.form << " " << qPrintable(shown());
        ASSERT_EQ(kept.prints.size(), 1u) << c.form;
        for (const report::Document* document : {&kept.previews.front(), &kept.prints.front()}) {
            const report::Page& page = document->pages.front();
            EXPECT_TRUE(page.texts().contains(QString::fromUtf8(c.title))) << c.form;
            EXPECT_EQ(joined(page, "sienJigyosyoNo", true), QStringLiteral("1370100011")) << c.form;
            EXPECT_EQ(joined(page, "sienAddress"), QStringLiteral("東京都千代田区一丁目２番")) << c.form;
        }
    }
}

TEST_P(SlipEntry, TheSaveChecksAndALineRemoved)
{
    unconfirm();
    const QStringList before = slip();
    QStringList told;
    QStringList afterDelete;
    withSlip([&](TfrmKyuhuKanri& screen) {
        EXPECT_EQ(screen.cbYokaigoNiteiKubun->currentText(), QStringLiteral("要介護２"));
        // An end one day before the start is refused; equal dates pass.
        screen.PageControl1->setCurrentIndex(2);
        // The checks follow a fixed order: the period is refused first, although the limit and the
        // lines are still in order.
        screen.dtpEndDate->setDate(screen.dtpStartDate->date().addDays(-1));
        screen.bibUpdate->click();
        told << messages().lastMessage().text;
        EXPECT_EQ(screen.PageControl1->currentIndex(), 2);
        // An end equal to the start passes, so the next save gets as far as the missing limit.
        screen.dtpEndDate->setDate(screen.dtpStartDate->date());
        screen.edtSikyuGendo->clear();
        screen.bibUpdate->click();
        told << messages().lastMessage().text;
        // The limit is put back so that the last save can fail only for its missing lines.
        QTest::keyClicks(screen.edtSikyuGendo, QStringLiteral("16765"));
        // The only line removed: no line, no save.
        QTreeWidgetItem* line = screen.lsvKyuhuKanri->topLevelItem(0);
        QTest::mouseClick(screen.lsvKyuhuKanri->viewport(), Qt::LeftButton, {}, screen.lsvKyuhuKanri->visualItemRect(line).center());
        // Removing a line asks first, and the answer belongs to that question. The saves above
        // were refused before they asked anything.
        messages().queueAnswer(MessageAnswer::Yes);
        screen.bibSakujo->click();
        afterDelete = rowsOf(*screen.lsvKyuhuKanri);
        EXPECT_EQ(screen.pnlTotal->text(), QStringLiteral("0"));
        screen.bibUpdate->click();
        told << messages().lastMessage().text;
        // Closing the changed slip asks; No leaves it as stored.
        messages().queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told[0].contains(QStringLiteral("要介護認定有効期間が不正です"))) << qPrintable(told[0]);
    EXPECT_TRUE(told[1].contains(QStringLiteral("支給限度基準額が設定されていません"))) << qPrintable(told[1]);
    EXPECT_TRUE(told[2].contains(QStringLiteral("明細情報を登録して下さい"))) << qPrintable(told[2]);
    EXPECT_TRUE(afterDelete.isEmpty());
    EXPECT_TRUE(messages().lastMessage().text.contains(QStringLiteral("保存しますか？"))
                || messages().lastMessage().text.contains(QStringLiteral("内容が変更されています")))
        << qPrintable(shown());
    // None of the three saves got through and the changes were dropped on closing, so the stored
    // slip is the one from the start.
    EXPECT_EQ(slip(), before);
}

// The short-stay slip shows no header (care level, limit, period), so the header's checks of
// the visit and day slip are not asked of it: it saves with its header left as loaded, the
// kind of creation chosen and the plan made by the care-plan office.
TEST_P(SlipEntry, AShortStaySlipSavesWithoutTheHeaderItDoesNotShow)
{
    makeShortStaySlip();
    // The starting values are ones the screen must not return, so an empty limit and an index of
    // -1 below were really read from it.
    QString limit = QStringLiteral("?");
    int planMaker = 0;
    QStringList told;
    withList(
        [&](Tfrm_RKD00410& form) {
            form.frmKyuhuKanri->SetOutput(output);
            choose(form, {QStringLiteral("0000001")});
            modal.queueAction([&](ui::Form& screen) {
                ASSERT_TRUE(qobject_cast<TfrmKyuhuKanri*>(&screen) != nullptr);
                auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                limit = slip.edtSikyuGendo->text();
                planMaker = slip.rgSakuseiKbn->ItemIndex();
                slip.RdGSksiKbn->SetItemIndex(1);
                // The handler is called directly after the index is set, so the choice takes
                // effect as a person's click would.
                slip.RdGSksiKbn->OnClick(*slip.RdGSksiKbn);
                // Cleared just before the save, so told holds what the save said and nothing from
                // opening the slip.
                messages().clear();
                messages().queueAnswer(MessageAnswer::Yes);
                slip.bibUpdate->click();
                for (const ui::Message& message : messages().messages())
                    told << message.text;
                slip.bibEnd->click();
                if (slip.isVisible())
                    slip.setModalResult(1);
            });
            form.bibUpdate->click();
        },
        202407, 11);
    // Neither is shown, so neither is set: the visit and day slip's checks would refuse.
    EXPECT_EQ(limit, QString());
    EXPECT_EQ(planMaker, -1);
    EXPECT_EQ(told, QStringList{QStringLiteral("保存しますか？")}) << "no check of the header refuses the save";
    // With distinct, rows that disagree would give more than one result. The plan maker was stored
    // as 2 and has become 1, although the screen shows no such field.
    const QStringList rows = world->rows(QStringLiteral(
        "select distinct 作成区分コード, 計画作成区分コード from RECEIPT.給付管理票情報 where 提出年月 = 202407 and 種別区分コード = 2"));
    EXPECT_EQ(rows, QStringList{QStringLiteral("2|1")}) << "saved: corrected, made by the care-plan office";
}

// A short-stay slip of the short-stay system, opened with its short-stay key, is checked and
// saved in that system's twin tables, so that it reads back from them with its offices.
TEST_P(SlipEntry, AShortStaySlipOfTheShortStaySystemIsSavedAndReadBackInItsOwnTables)
{
    makeShortStaySlip();
    const QString recipientColumns = QStringLiteral(
        "請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ, 被保険者番号, 氏名, フリガナ, 保険者番号,"
        " 生年月日, 性別, 要介護状態区分コード, 認定有効期間開始, 認定有効期間終了");
    const QString stateColumns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ, 被保険者番号,"
                                                " 請求状況, 確定日付, 請求区分, エラー有無, 取下有無, 更新日付");
    // The slip's two rows are copied into the tables of the short-stay system under the same key,
    // so both systems know the statement. A save into the wrong one would still find its row.
    for (const auto& [table, columns] : {std::pair{QStringLiteral("利用者情報"), recipientColumns},
                                         std::pair{QStringLiteral("利用者請求情報"), stateColumns}})
        world->execute(QStringLiteral("insert into RECEIPT.短＿%1 (%2) select %2 from RECEIPT.%1 where 様式ＣＤ = 11")
                           .arg(table, columns));
    // Emptied first, so an office found there at the end was written by the save.
    world->execute(QStringLiteral("delete from RECEIPT.短＿事業所情報"));
    const QString offices = QStringLiteral("select 請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称 from RECEIPT.%1事業所情報"
                                           " where 請求年月 = 202407 order by 1, 2, 3");
    const QStringList ordinaryBefore = world->rows(offices.arg(QString()));

    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    NotedProgress quiet;
    claimtargets::TClaimTargetRuns runs(world->database(), *world->master, context, writers, quiet, 202407, 1);
    // No list leads to this slip, so the key that the list would pass on is filled in by hand.
    TClaimTargetRow row;
    row.SeikyuYM = 202407;
    row.ServiceYM = 202406;
    row.JigyosyoCD = 1;
    row.RiyosyaID = calctest::stored("0000001");
    row.YosikiCD = 11;
    row.SichosonCD = 1;
    row.HihokenNo = QStringLiteral("0000012345");
    row.HokensyaNo = QStringLiteral("139998");
    // The row has to be current before the runs are handed to the screen, which works on the
    // statement they point to.
    runs.SetCurrent(row);
    TfrmKyuhuKanri screen;
    screen.SetParam(row.RiyosyaID, QStringLiteral("山田 花子"), 1, QStringLiteral("デモ在宅ケアセンター"), QStringLiteral("1370100011"),
                    QString(), 11, 202407, 202406, 1, row.HihokenNo, 1, 1);
    screen.SetClaim(world->database(), *world->master, runs);
    screen.SetOutput(output);
    int lines = 0;
    modal.queueAction([&](ui::Form&) {
        lines = screen.lsvKyuhuKanri->topLevelItemCount();
        screen.RdGSksiKbn->SetItemIndex(1);
        screen.RdGSksiKbn->OnClick(*screen.RdGSksiKbn);
        messages().clear();
        messages().queueAnswer(MessageAnswer::Yes);
        screen.bibUpdate->click();
        EXPECT_FALSE(screen.KyufuChanged()) << qPrintable(shown());
        screen.bibEnd->click();
        if (screen.isVisible())
            screen.setModalResult(1);
    });
    screen.showModal();
    ASSERT_GT(lines, 0);

    // The offices of the slip and of its lines are the short-stay system's; the ordinary
    // tables are as they were.
    EXPECT_EQ(world->rows(offices.arg(QString())), ordinaryBefore);
    const QStringList twin = world->rows(offices.arg(QStringLiteral("短＿")));
    EXPECT_TRUE(std::any_of(twin.begin(), twin.end(), [](const QString& r) { return r.startsWith(QStringLiteral("202407|202406|1|")); }))
        << qPrintable(twin.join(u'\n'));

    THokenInfo hoken;
    // The loader is given the person's keys and fills a new slip object. What it returns therefore
    // comes from the tables and not from the screen.
    hoken.RiyosyaID = row.RiyosyaID;
    hoken.HiHokensyaNo = row.HihokenNo;
    hoken.SichosonCD = 1;
    db::Query query(world->database()), query2(world->database());
    TTKyufuKanri slip;
    ASSERT_TRUE(fLoadKyufuKanriT(hoken, query, query2, row.RiyosyaID, 1, 202407, 202406, 1, slip));
    EXPECT_EQ(slip.Header.SakuseiKbn, 2);
    EXPECT_FALSE(slip.Header.JigyosyoNo.isEmpty()) << "the slip's office read back";
    // The slip has to come back with as many lines as the screen showed.
    ASSERT_EQ(int(slip.Rep.Items.size()), lines);
    for (const auto& item : slip.Rep.Items)
        EXPECT_FALSE(item->JigyosyoNo.isEmpty()) << "the office of the line read back";
}

TEST_P(SlipEntry, ASlipSavedWhollyOrNotAtAll)
{
    unconfirm();
    const QStringList before = slip();
    QString limitOfScreen;
    withSlip([&](TfrmKyuhuKanri& screen) {
        limitOfScreen = screen.edtSikyuGendo->text();
        screen.edtSikyuGendo->clear();
        // The limit is typed so that the slip counts as changed and there is something to save.
        QTest::keyClicks(screen.edtSikyuGendo, QStringLiteral("20000"));
        // Each statement of the save failing in turn: a save told as failed leaves the slip and
        // the statement as stored. (A failed read of the system table is answered as "not in
        // use" by the calculation library and the save goes on.)
        qint64 statements = 0;
        {
            // An injector set so far ahead does not fire; it counts the statements of a save that
            // succeeds. That count is the number of rounds below.
            db::testing::FaultInjector probe(world->database(), 1000000);
            messages().queueAnswer(MessageAnswer::Yes);
            screen.bibUpdate->click();
            statements = probe.statementsSeen();
        }
        ASSERT_FALSE(screen.KyufuChanged()) << qPrintable(shown());
        int toldFailed = 0;
        for (qint64 failing = 1; failing <= statements; ++failing) {
            // Typing the same limit again marks the slip as changed, so each round has a save to
            // do although the value is already stored.
            screen.edtSikyuGendo->clear();
            QTest::keyClicks(screen.edtSikyuGendo, QStringLiteral("20000"));
            const QStringList before = db::testing::databaseSnapshot(world->database());
            {
                db::testing::FaultInjector fault(world->database(), failing);
                messages().queueAnswer(MessageAnswer::Yes);
                screen.bibUpdate->click();
            }
            EXPECT_FALSE(world->database().inTransaction()) << failing;
            // The mark tells how the save ended: still changed means it failed, and then the
            // database must equal the snapshot taken just before. A round whose save went through
            // has nothing to compare.
            if (screen.KyufuChanged()) {
                ++toldFailed;
                EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before) << "statement " << failing;
            }
        }
        // Guards against a loop in which the failures were all swallowed and nothing was ever
        // compared.
        EXPECT_GT(toldFailed, 3) << "of " << statements << " statements";
        screen.edtSikyuGendo->clear();
        QTest::keyClicks(screen.edtSikyuGendo, QStringLiteral("20000"));
        // A last save without a failure shows that the open screen can still save after all those
        // that failed.
        messages().queueAnswer(MessageAnswer::Yes);
        screen.bibUpdate->click();
        // Unchanged since the save: closing asks nothing.
        screen.bibEnd->click();
    });
    const QStringList after = slip();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front().section(u'|', 3, 3), QStringLiteral("20000")) << qPrintable(after.join(u'\n'));
    // An answer left over would mean that a save did not ask, or that the closing took a different
    // path.
    EXPECT_EQ(messages().pendingAnswers(), 0u);
}

// Another workstation saves the slip while it is open here: the save of the copy read
// before is refused with the guard's message and writes nothing (the statement's care
// level neither); a copy opened afterwards saves, twice in a row too.
TEST_P(SlipEntry, ASlipChangedElsewhereAfterItWasOpenedIsNotOverwritten)
{
    unconfirm();
    // All messages are searched, not just the last one, because the guard's message need not be
    // the last thing told.
    const auto changedShown = [&] {
        for (const ui::Message& message : messages().messages())
            if (message.text == TZXRecordGuard::ChangedMessage)
                return true;
        return false;
    };
    const auto typeLimit = [](TfrmKyuhuKanri& screen, const QString& limit) {
        screen.edtSikyuGendo->clear();
        QTest::keyClicks(screen.edtSikyuGendo, limit);
    };
    QStringList elsewhere;
    withSlip([&](TfrmKyuhuKanri& screen) {
        // The other workstation's save of the same slip, on its own connection.
        db::Query other(world->host->database());
        other.setSql(QStringLiteral("update RECEIPT.給付管理票情報 set 支給限度額 = 31000 where 提出年月 = 202407"
                                    " and 居宅介護支援事業所CD = 1"));
        other.execute();
        elsewhere = slip();
        // Taken after the other workstation's change, so "nothing written" is measured against
        // that state and its limit of 31000.
        const QStringList stored = db::testing::databaseSnapshot(world->database());
        typeLimit(screen, QStringLiteral("20000"));
        messages().clear();
        messages().queueAnswer(MessageAnswer::Yes);
        screen.bibUpdate->click();
        EXPECT_TRUE(changedShown()) << qPrintable(shown());
        // The slip stays changed after the refusal: the user's entry is still on screen and not
        // taken for saved.
        EXPECT_TRUE(screen.KyufuChanged());
        EXPECT_FALSE(world->database().inTransaction());
        EXPECT_EQ(db::testing::databaseSnapshot(world->database()), stored) << "nothing written";
        // Closing asks about the unsaved limit. Yes would try the refused save once more.
        messages().queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
    ASSERT_FALSE(elsewhere.isEmpty());
    EXPECT_EQ(slip(), elsewhere) << "the other workstation's slip stays";

    messages().clear();
    withSlip([&](TfrmKyuhuKanri& screen) {
        // The second save follows the first without reopening. The screen's own save must not look
        // to the guard like a change made elsewhere.
        for (const QString& limit : {QStringLiteral("20000"), QStringLiteral("21000")}) {
            typeLimit(screen, limit);
            messages().queueAnswer(MessageAnswer::Yes);
            screen.bibUpdate->click();
            EXPECT_FALSE(screen.KyufuChanged()) << qPrintable(limit) << ": " << qPrintable(shown());
        }
        screen.bibEnd->click();
    });
    EXPECT_FALSE(changedShown()) << qPrintable(shown());
    const QStringList after = slip();
    ASSERT_EQ(after.size(), elsewhere.size());
    EXPECT_EQ(after.front().section(u'|', 3, 3), QStringLiteral("21000")) << qPrintable(after.join(u'\n'));
    EXPECT_EQ(messages().pendingAnswers(), 0u);
}

// The short-stay slip as the visit slip: each statement of its save failing in turn, a save
// told as failed leaves the database as it was, and the copy still saves afterwards.
TEST_P(SlipEntry, AShortStaySlipSavedWhollyOrNotAtAll)
{
    makeShortStaySlip();
    const QStringList before = slip();
    ASSERT_FALSE(before.isEmpty());
    withList(
        [&](Tfrm_RKD00410& form) {
            form.frmKyuhuKanri->SetOutput(output);
            choose(form, {QStringLiteral("0000001")});
            modal.queueAction([&](ui::Form& screen) {
                ASSERT_TRUE(qobject_cast<TfrmKyuhuKanri*>(&screen) != nullptr);
                auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                // Setting the kind of creation again is this slip's way of counting as changed, as
                // it shows no limit that could be typed.
                const auto correct = [&] {
                    slip.RdGSksiKbn->SetItemIndex(1);
                    slip.RdGSksiKbn->OnClick(*slip.RdGSksiKbn);
                };
                int toldFailed = 0;
                // The number of statements is not counted beforehand. The loop goes on until the
                // injector no longer fires, which means the save ran to its end, and the bound of
                // 2000 stops it if that never happens.
                for (qint64 failing = 1;; ++failing) {
                    correct();
                    ASSERT_TRUE(slip.KyufuChanged());
                    const QStringList stored = db::testing::databaseSnapshot(world->database());
                    bool fired = false;
                    {
                        db::testing::FaultInjector fault(world->database(), failing);
                        messages().queueAnswer(MessageAnswer::Yes);
                        slip.bibUpdate->click();
                        fired = fault.fired();
                    }
                    EXPECT_FALSE(world->database().inTransaction()) << failing;
                    if (slip.KyufuChanged()) {
                        ++toldFailed;
                        EXPECT_EQ(db::testing::databaseSnapshot(world->database()), stored) << "statement " << failing;
                    }
                    if (!fired || failing > 2000)
                        break;
                }
                EXPECT_GT(toldFailed, 3);
                // The last round was the one without a failure, so it has to leave the slip saved.
                EXPECT_FALSE(slip.KyufuChanged()) << qPrintable(shown());
                slip.bibEnd->click();
                if (slip.isVisible())
                    slip.setModalResult(1);
            });
            form.bibUpdate->click();
        },
        202407, 11);
    const QStringList after = slip();
    ASSERT_EQ(after.size(), before.size());
    for (const QString& row : after)
        EXPECT_EQ(row.section(u'|', 1, 1), QStringLiteral("2")) << "saved corrected: " << qPrintable(row);
    EXPECT_EQ(messages().pendingAnswers(), 0u);
}

TEST_P(SlipEntry, ASlipUnconfirmedAndConfirmedWithTheSummaryRetotalled)
{
    // The number of new and of corrected slips in the summary. The stored counts are compared
    // before, between and after the two runs.
    const QString summary = QStringLiteral("select 自訪新規件数, 自訪修正件数 from RECEIPT.給付管理票総括票 where 提出年月 = 202407"
                                           " and 居宅介護支援事業所CD = 1");
    const QStringList confirmedSummary = world->rows(summary);
    ASSERT_EQ(confirmedSummary.size(), 1);
    QStringList afterUnconfirm;
    withList(
        [&](Tfrm_RKD00410& form) {
            choose(form, {QStringLiteral("0000001")});
            // The result first reset, then the confirmation cancelled.
            modal.queueAction([&](ui::Form& dialog) {
                static_cast<Tfrm_RKD00480&>(dialog).KkRBtn1->click();
                static_cast<Tfrm_RKD00480&>(dialog).bibToroku->click();
            });
            form.Label18->Click();
            // The confirmation dialog proposes the opposite of the present state. Accepting it
            // once un-confirms the slip, and accepting it again below confirms it.
            modal.queueAction([&](ui::Form& dialog) { static_cast<Tfrm_RKD00470&>(dialog).bibToroku->click(); });
            form.Label17->Click();
            afterUnconfirm = world->rows(summary);
            modal.queueAction([&](ui::Form& dialog) { static_cast<Tfrm_RKD00470&>(dialog).bibToroku->click(); });
            form.Label17->Click();
        },
        202407, 12);
    // The result was reset to 0 first, as a slip with a result is refused here. The date is now
    // that of the test's clock.
    EXPECT_EQ(header("0000001", 202407, 12).section(u'|', 2, 4), QStringLiteral("0|1|20240710 09:30")) << qPrintable(shown());
    EXPECT_NE(afterUnconfirm, confirmedSummary) << qPrintable(afterUnconfirm.join(u'\n'));
    EXPECT_EQ(world->rows(summary), confirmedSummary);
}

TEST_P(SlipEntry, ANewReClaimSlipStartsCorrectedWithTheRecipientsLimit)
{
    unconfirm();
    world->execute(QStringLiteral("delete from RECEIPT.給付管理票情報 where 提出年月 = 202407"));
    // The slip rows are gone, so the screen has to start a new slip, and category 3 marks the
    // statement as a re-claim. Together they make the screen propose 修正.
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 請求区分 = '3' where 様式ＣＤ = 12"));
    QString kind, limit;
    int lines = -1;
    // The flags start with the opposite of what is expected, so the test cannot pass on values
    // that were never read.
    bool consignable = true, consignmentShown = true, consignableAsPrevention = false, shownWhenTicked = false,
         clearedWhenOff = false;
    withSlip([&](TfrmKyuhuKanri& screen) {
        kind = screen.RdGSksiKbn->Items().value(screen.RdGSksiKbn->ItemIndex());
        limit = screen.edtSikyuGendo->text();
        lines = screen.lsvKyuhuKanri->topLevelItemCount();
        consignable = screen.chkItakuUmu->isEnabled();
        consignmentShown = screen.cboItakuJigyosyo->isVisibleTo(&screen);
        // Consignment only for a plan of a care-prevention support office.
        screen.rgSakuseiKbn->SetItemIndex(2);
        consignableAsPrevention = screen.chkItakuUmu->isEnabled();
        screen.PageControl1->setCurrentIndex(1);
        screen.chkItakuUmu->click();
        shownWhenTicked = screen.cboItakuJigyosyo->isVisibleTo(&screen);
        // An office number is typed before the tick is taken off, so the check below shows that
        // the field is emptied and not just hidden.
        QTest::keyClicks(screen.edtItakuJigyosyoNO, QStringLiteral("1370100037"));
        screen.chkItakuUmu->click();
        clearedWhenOff = screen.edtItakuJigyosyoNO->text().isEmpty() && !screen.cboItakuJigyosyo->isVisibleTo(&screen);
        messages().queueAnswer(MessageAnswer::No);   // not saved
        screen.bibEnd->click();
    });
    EXPECT_EQ(kind, QStringLiteral("修正"));
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(limit, QStringLiteral("19705")) << "the recipient's limit of the month";
    EXPECT_FALSE(consignable);
    EXPECT_FALSE(consignmentShown);
    EXPECT_TRUE(consignableAsPrevention);
    EXPECT_TRUE(shownWhenTicked);
    EXPECT_TRUE(clearedWhenOff);
}

TEST_P(SlipEntry, ALineEditedAndTheDialogClosedLeavesItAsItWas)
{
    unconfirm();
    QString unitsInDialog, kindInDialog;
    QStringList before, after;
    withSlip([&](TfrmKyuhuKanri& screen) {
        before = rowsOf(*screen.lsvKyuhuKanri);
        QTreeWidgetItem* line = screen.lsvKyuhuKanri->topLevelItem(0);
        ASSERT_NE(line, nullptr);
        modal.queueAction([&](ui::Form& dialog) {
            auto& edit = static_cast<TfrmInpKyufuKanri&>(dialog);
            unitsInDialog = edit.edtTanni->text();
            kindInDialog = edit.cmbSyubetu->currentText();
            edit.edtTanni->clear();
            // The dialog is closed by bibEnd and not by bibSettei, so the 99 units typed here must
            // not reach the slip.
            QTest::keyClicks(edit.edtTanni, QStringLiteral("99"));
            edit.bibEnd->click();
        });
        const QPoint at = screen.lsvKyuhuKanri->visualItemRect(line).center();
        // The double click follows a single one, as with a real mouse. On an unconfirmed slip it
        // opens the line, while a confirmed slip ignores it.
        QTest::mouseClick(screen.lsvKyuhuKanri->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(screen.lsvKyuhuKanri->viewport(), Qt::LeftButton, {}, at);
        after = rowsOf(*screen.lsvKyuhuKanri);
        EXPECT_FALSE(screen.KyufuChanged());
        screen.bibEnd->click();
    });
    ASSERT_FALSE(before.isEmpty());
    // The list shows 4,644 with its separator and the dialog 4644 without, since the field has to
    // be typed in.
    EXPECT_TRUE(before.front().endsWith(QStringLiteral("|4,644"))) << qPrintable(before.front());
    EXPECT_EQ(unitsInDialog, QStringLiteral("4644")) << "the digits alone";
    EXPECT_EQ(kindInDialog, QStringLiteral("指定"));
    EXPECT_EQ(after, before);
}

TEST_P(SlipEntry, TheSlipAndCarePlanFeeMarks)
{
    // 0000001's care-plan fee statement (form 6) of the month beside its slip, with a fee line.
    for (const char* table : {"利用者請求情報", "利用者情報"})
        world->execute(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 市町村ＣＤ,"
                                      " 被保険者番号) select 請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 6, 市町村ＣＤ, 被保険者番号"
                                      " from RECEIPT.%1 where 請求年月 = 202407 and 様式ＣＤ = 12")
                           .arg(QString::fromUtf8(table)));
    world->execute(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                  " 被保険者番号, SEQNO, 単位数) values (202407, 202406, 1, 1, '%1', '0000012345', 1, '1076')")
                       .arg(calctest::stored("0000001")));
    QStringList slipRows, feeRows;
    bool slipMarkShown = false, feeMarkShown = false;
    withList(
        [&](Tfrm_RKD00410& form) {
            slipRows = rowsOf(*form.Itiran);
            // Each list shows the mark for the other document and hides the one for its own, so
            // both columns are checked together.
            slipMarkShown = !form.Itiran->isColumnHidden(TClaimTargetRow::colYosiki7)
                            && form.Itiran->isColumnHidden(TClaimTargetRow::colKyufuKanri);
            const int six = form.cboYosiki->findText(QStringLiteral("様式第七"), Qt::MatchContains);
            ASSERT_GE(six, 0);
            form.cboYosiki->setCurrentIndex(six);
            feeRows = rowsOf(*form.Itiran);
            feeMarkShown = form.Itiran->isColumnHidden(TClaimTargetRow::colYosiki7)
                           && !form.Itiran->isColumnHidden(TClaimTargetRow::colKyufuKanri);
        },
        202407, 12);
    ASSERT_EQ(slipRows.size(), 1);
    // Cells 12 and 13 are the two mark columns. The slip's row is marked in the first of them and
    // the fee's row, further down, in the second.
    EXPECT_EQ(slipRows.front().section(u'|', 12, 13), QStringLiteral("ﾚ|")) << qPrintable(slipRows.front());
    EXPECT_TRUE(slipMarkShown);
    ASSERT_EQ(feeRows.size(), 1);
    EXPECT_EQ(feeRows.front().section(u'|', 12, 13), QStringLiteral("|ﾚ")) << qPrintable(feeRows.front());
    EXPECT_TRUE(feeMarkShown);
}

TEST_P(SlipEntry, SlipsListedByConsignee)
{
    // 0000001's slip consigned to office 3; a slip of 0000091 kept by the office itself.
    world->execute(QStringLiteral("update RECEIPT.給付管理票情報 set 委託先事業所ＣＤ = 3, 委託先事業所番号 = '1370100037'"
                                  " where 提出年月 = 202407 and 居宅介護支援事業所CD = 1"));
    addStatement("0000091", "青木 花子", "アオキ ハナコ", "131001", 3, "1", "", "2", std::nullopt, "1", 1, 12);
    // addStatement makes no slip rows, and the summary takes the consignee from them, so one is
    // added without a consignee.
    world->execute(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                                  " 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード)"
                                  " values (202407, 202406, 1, 1, '%1', '0000091001', 3, 99, 2)")
                       .arg(calctest::stored("0000091")));
    QStringList all, summary, own, consigned;
    bool panelBefore = true, panelAfter = false;
    withList(
        [&](Tfrm_RKD00410& form) {
            all = idsOf(*form.Itiran);
            panelBefore = form.pnlSyukei->isVisibleTo(&form);
            // Ticking the summary shows the panel and narrows the list at once to its first row,
            // the office itself. Before that, both slips are listed.
            form.chkSyukei->click();
            panelAfter = form.pnlSyukei->isVisibleTo(&form);
            summary = rowsOf(*form.dbgSyukei);
            own = idsOf(*form.Itiran);
            QTreeWidgetItem* second = form.dbgSyukei->topLevelItem(1);
            ASSERT_NE(second, nullptr);
            // Choosing a row in the summary filters the list below: the second row is office 3 and
            // leaves 0000001 alone.
            QTest::mouseClick(form.dbgSyukei->viewport(), Qt::LeftButton, {}, form.dbgSyukei->visualItemRect(second).center());
            consigned = idsOf(*form.Itiran);
            shoot(form, QStringLiteral("consignees.png"));
        },
        202407, 12);
    EXPECT_EQ(all, (QStringList{QStringLiteral("0000091"), QStringLiteral("0000001")}));
    EXPECT_FALSE(panelBefore);
    EXPECT_TRUE(panelAfter);
    // The office itself comes first and each consignee follows with a row of its own, found by
    // number and name.
    EXPECT_EQ(summary, (QStringList{QStringLiteral("1370100011|デモ在宅ケアセンター|1|0|1|0|1|1"),
                                    QStringLiteral("1370100037|みなみヘルパーステーション|1|1|0|0|0|0")}));
    EXPECT_EQ(own, QStringList{QStringLiteral("0000091")});
    EXPECT_EQ(consigned, QStringList{QStringLiteral("0000001")});
}

TEST_P(SlipEntry, TheConsigneeListsPreviewTheCurrentRowAndPrintEveryRowWithSlips)
{
    // 0000001's slip consigned to office 3; the office's own row then has no slip.
    world->execute(QStringLiteral("update RECEIPT.給付管理票情報 set 委託有無 = '2', 委託先事業所ＣＤ = 3,"
                                  " 委託先事業所番号 = '1370100037' where 提出年月 = 202407 and 居宅介護支援事業所CD = 1"));
    // 0000091's slip kept by the office, without slip lines: the detail list has nothing to
    // print for the office's own row and passes it over without a word.
    addStatement("0000091", "青木 花子", "アオキ ハナコ", "131001", 3, "1", "", "2", std::nullopt, "1", 1, 12);
    world->execute(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                                  " 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード, 委託有無)"
                                  " values (202407, 202406, 1, 1, '%1', '0000091001', 3, 99, 1, '1')")
                       .arg(calctest::stored("0000091")));
    NotedOutput output;
    // This local hides the fixture's output of the same name, which the slip screen uses. The
    // consignee lists go through the list's own output.
    documentOutput = &output;
    QString asked;
    int rows = 0;
    withList(
        [&](Tfrm_RKD00410& form) {
            form.chkSyukei->click();
            rows = form.dbgSyukei->topLevelItemCount();
            // The last row is the consignee, which has a slip with lines. It is made current by a
            // click because the single preview works on the current row.
            QTreeWidgetItem* consignee = form.dbgSyukei->topLevelItem(rows - 1);
            ASSERT_NE(consignee, nullptr);
            QTest::mouseClick(form.dbgSyukei->viewport(), Qt::LeftButton, {},
                              form.dbgSyukei->visualItemRect(consignee).center());
            form.lblItakubetuPrint->Click();
            form.ragCyohyoType->SetItemIndex(1);
            form.lblItakubetuPrint->Click();
            // Refused: nothing printed; then every row printed that has lines to print.
            messages().queueAnswers({MessageAnswer::No, MessageAnswer::Yes});
            form.lblItakubetuIkkatuPrint->Click();
            form.lblItakubetuIkkatuPrint->Click();
            asked = messages().lastMessage().text;
            EXPECT_EQ(form.dbgSyukei->currentItem(), consignee) << "back on the row that was current";
        },
        202407, 12);
    ASSERT_EQ(rows, 2);
    // Two previews of one page, one for each type of list. A single print of one page shows that
    // the declined run and the row without lines added nothing.
    EXPECT_EQ(output.previews, (std::vector<int>{1, 1}));
    EXPECT_EQ(output.prints, std::vector<int>{1});
    EXPECT_EQ(asked, QStringLiteral("【給付管理票明細一覧】の一括印刷を行います。\nよろしいですか？"));
}

// The slip's logged errors are listed, each line's whole text its hint under the mouse.
TEST_P(SlipEntry, TheLoggedErrorsListedEachWithItsTextAsItsHint)
{
    unconfirm();
    // The key is selected from the slip's own state row, so the error belongs to exactly the
    // statement that is opened.
    world->execute(QStringLiteral("insert into RECEIPT.利用者エラーログ (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                  " 被保険者番号, 様式ＣＤ, エラー番号, 枝番, エラー内容)"
                                  " select 請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ, 5001, 1, '届出年月日'"
                                  " from RECEIPT.利用者請求情報 where 様式ＣＤ = 12"));
    QStringList texts, hints;
    withSlip([&](TfrmKyuhuKanri& screen) {
        for (int row = 0; row < screen.lboErr->count(); ++row) {
            texts << screen.lboErr->item(row)->text();
            hints << screen.lboErr->item(row)->toolTip();
        }
        screen.bibEnd->click();
    });
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.front().contains(QStringLiteral("届出年月日"))) << qPrintable(texts.join(u'\n'));
    // Text and hint are gathered side by side, so equal lists mean that each line carries its own
    // text.
    EXPECT_EQ(hints, texts);
}

// The line dialog's offices and service kinds read with the database failing: the failure
// is told and the dialog not opened, the slip's lines as they were; nothing escapes the
// button as an exception.
TEST_P(SlipEntry, TheLineDialogsListsFailingToReadAreToldAndOpenNothing)
{
    unconfirm();
    QStringList before, after;
    bool escaped = false;
    withSlip([&](TfrmKyuhuKanri& screen) {
        before = rowsOf(*screen.lsvKyuhuKanri);
        // A new line reads the offices; an edit reads them, then the kinds of the line's office.
        for (const qint64 failing : {1, 2}) {
            for (const bool edit : {false, true}) {
                messages().clear();
                // Queued in case a dialog opens all the same. It would close it so that the test
                // does not hang, and its being still pending below is the proof that none opened.
                modal.queueAction([&](ui::Form& dialog) { dialog.setModalResult(ui::mrCancel); });
                try {
                    db::testing::FaultInjector fault(world->database(), failing);
                    if (edit) {
                        QTreeWidgetItem* line = screen.lsvKyuhuKanri->topLevelItem(0);
                        screen.lsvKyuhuKanri->setCurrentItem(line);
                        line->setSelected(true);
                        screen.bibSyusei->click();
                    } else {
                        screen.bibSinki->click();
                    }
                    // A command that needs fewer statements than the number set to fail is not
                    // disturbed and opens its dialog normally. There is nothing to check then, and
                    // the next case follows.
                    if (!fault.fired()) {
                        modal.clear();
                        continue;
                    }
                } catch (const std::exception&) {
                    escaped = true;
                }
                EXPECT_FALSE(messages().messages().empty()) << "the failure is told (" << failing << ", " << edit << ")";
                EXPECT_EQ(modal.pendingAnswers(), 1u) << "no dialog opened (" << failing << ", " << edit << ")";
                // The unused action is dropped, or the next round would run it for its own dialog
                // and spoil the count.
                modal.clear();
            }
        }
        after = rowsOf(*screen.lsvKyuhuKanri);
        EXPECT_FALSE(screen.KyufuChanged());
        screen.bibEnd->click();
    });
    EXPECT_FALSE(escaped) << "a database error escaped the command";
    EXPECT_EQ(after, before);
}

// The slip opened, previewed, saved and printed with the database failing at each of the
// statements in turn: a failure is told where it happens, and none escapes a command as an
// exception (out of an event handler it would end the program).
TEST_P(SlipEntry, ASlipWithTheDatabaseFailingAtEachStatementEndsNoCommandAbruptly)
{
    unconfirm();
    QStringList escapedAt;
    // Eighty is a fixed bound and not a count of statements. Where a command runs fewer, the
    // injector does not fire and the command simply goes through.
    for (qint64 failing = 1; failing <= 80; ++failing) {
        withList(
            [&](Tfrm_RKD00410& form) {
                form.frmKyuhuKanri->SetOutput(output);
                choose(form, {QStringLiteral("0000001")});
                modal.queueAction([&](ui::Form& screen) {
                    auto& slip = static_cast<TfrmKyuhuKanri&>(screen);
                    TZXButton* const commands[] = {slip.bibPreView, slip.bibUpdate, slip.bibPriMonitor};
                    // Each command gets a new injector, so the same number is counted from the
                    // start of each one.
                    for (TZXButton* command : commands) {
                        try {
                            db::testing::FaultInjector fault(world->database(), failing);
                            messages().queueAnswers({MessageAnswer::Yes, MessageAnswer::Yes});
                            command->click();
                        } catch (const std::exception& error) {
                            escapedAt << QString::number(failing) + u' ' + command->text() + u' ' + QString::fromUtf8(error.what());
                        }
                    }
                    // Failed saves may leave the slip changed, so closing can ask; No is there for
                    // it as often as needed to get out without another save.
                    messages().queueAnswers({MessageAnswer::No, MessageAnswer::No, MessageAnswer::No});
                    slip.bibEnd->click();
                });
                try {
                    // The opening has an injector of its own, which stays until the slip has
                    // closed again, because the click returns only then.
                    db::testing::FaultInjector fault(world->database(), failing);
                    form.bibUpdate->click();
                } catch (const std::exception& error) {
                    escapedAt << QString::number(failing) + QStringLiteral(" opening ") + QString::fromUtf8(error.what());
                    // If the opening failed, the action for the slip is still waiting and would
                    // otherwise be run on the next form shown.
                    modal.clear();
                }
            },
            202407, 12);
        // Messages from this round are dropped before the next one begins.
        messages().clear();
    }
    EXPECT_TRUE(escapedAt.isEmpty()) << qPrintable(escapedAt.join(u'\n'));
}

// The tests of each fixture need their own instantiation to run. SlipEntry inherits the setup and
// the helpers of ClaimTargetList but not its tests, so those are not run twice.
INSTANTIATE_TEST_SUITE_P(Engines, SlipEntry, db::testing::testEngines(), db::testing::engineTestName);

INSTANTIATE_TEST_SUITE_P(Engines, ClaimTargetList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
