// The statement screen driven as a person would, offscreen, on the demonstration database of
// each engine: the visit month of recipient 0000001 in April 2024 at office 1 (visit care
// 111211 387 units × 3, 114001 200 × 1; day service 151521 777 × 2, 155301 40 × 2; unit
// prices 11.40 and 10.90 yen, 90 %), and the welfare-facility month of 0000003 in June 2024
// at office 2 (511241 802 units × 25 = 20050, 10.90 yen: 196690 claimed, 21855 paid).

#include "StatementEditorFixture.h"

#include "modules/claims/statementforms/LaterForms.h"

#include "framework/core/ZXRecordGuard.h"
#include "modules/claims/statementeditor/RKD00340.h"
#include "modules/claims/statementeditor/RKD00370.h"

namespace {

using editortest::StatementEditor;
using editortest::d;
using ui::MessageAnswer;

// One session carries the statement through delete, change, add, payer, recalculation and save,
// and the database is read after it. Answers and dialog actions are queued before the call that
// needs them, because the question or dialog opens and closes inside that call.
TEST_P(StatementEditor, AVisitStatementCorrectedRecalculatedSavedAndReopened)
{
    // The helper's ASSERTs return from the helper alone; without this wrapper the test would go on
    // with a claim that was not made.
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    // The programme and the recipient's right to it are inserted after the claim is made, so the
    // creation run has not seen them. The statement therefore opens with the placeholder payer,
    // and the programme comes in later through the dialog.
    execute(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号,"
                           " 優先順位, 公費給付率) values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '生活保護', '12', 1, 100)"));
    execute(QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費負担者番号,"
                           " 公費受給者番号) values ('0000001********', 1, to_date('2024/01/01', 'yyyy/mm/dd'), 12130011, 1234567)"));
    messages.clear();

    // An ASSERT in this action leaves the lambda and not the test, so the checks of the stored
    // rows below still run after a failure in here.
    session([&](TfrmPMeisai& screen) {
        // Opened on its form's tabs, with its one payer and the check's finding.
        EXPECT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsMeisai)));
        EXPECT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyukei_1)));
        EXPECT_FALSE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyukei_2)));
        EXPECT_EQ(screen.cboKohi->count(), 1);
        EXPECT_EQ(screen.cboKohi->itemText(0), QStringLiteral("(公費適用なし)"));
        // RowCount includes the heading, so four lines give 5.
        EXPECT_EQ(screen.lvsMeisai->RowCount(), 5);
        // Column 1 holds the first service kind and the rows its figures: row 0 the kind code, row
        // 6 the units, row 8 the unit price. Visit care is 387 × 3 + 200 = 1361.
        EXPECT_EQ(screen.sgdItiran->Cells(1, 0), QStringLiteral("11"));
        EXPECT_EQ(screen.sgdItiran->Cells(1, 6), QStringLiteral("1361"));
        EXPECT_EQ(screen.sgdItiran->Cells(1, 8), QStringLiteral("11.40"));
        EXPECT_EQ(screen.lboErr->count(), 0);
        EXPECT_FALSE(screen.Modified());
        shot(screen, QStringLiteral("visit-opened"));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_1);
        shot(screen, QStringLiteral("visit-totals"));
        screen.pgcSyurui->setCurrentWidget(screen.tbsMeisai);

        // The first-visit line deleted.
        select(screen, rowOf(screen, "114001"));
        // The deletion asks first; this Yes is what lets BitBtn7Click remove the line.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn7Click();
        EXPECT_EQ(rowOf(screen, "114001"), -1);
        EXPECT_TRUE(screen.Modified());

        // The day-service line changed to three days.
        select(screen, rowOf(screen, "151521"));
        // The action runs while BitBtn6Click shows the line dialog. The cast is unchecked, so the
        // action must stay directly before the click that opens this type of dialog.
        modal.queueAction([](ui::Form& form) {
            auto& dialog = static_cast<TfrmTeire&>(form);
            dialog.Edit3->setText(QStringLiteral("3"));
            // The product follows the typed count at once, before the line is set: 777 × 3 = 2331.
            EXPECT_EQ(dialog.Edit4->text(), QStringLiteral("2331"));
            dialog.bib_1->click();
        });
        screen.BitBtn6Click();
        // rowOf gives the row among the data, from 0, while Cells counts the heading as row 0;
        // hence the + 1.
        EXPECT_EQ(screen.lvsMeisai->Cells(3, rowOf(screen, "151521") + 1), QStringLiteral("3"));

        // The first-visit line added again from the master.
        modal.queueAction([](ui::Form& form) {
            auto& dialog = static_cast<TfrmTeire&>(form);
            // The service kind is found by its leading code, so the test does not depend on how
            // many kinds the list offers or in which order.
            for (int i = 0; i < dialog.ComboBox1->count(); ++i)
                if (dialog.ComboBox1->itemText(i).startsWith(QLatin1String("11")))
                    dialog.ComboBox1->setCurrentIndex(i);
            int row = -1;
            for (int r = 1; r < dialog.lvsMeisai->RowCount(); ++r)
                if (dialog.lvsMeisai->Cells(0, r) == QStringLiteral("11･4001"))
                    row = r - 1;
            ASSERT_GE(row, 0);
            dialog.lvsMeisaiClick(row);
            dialog.Edit3->setText(QStringLiteral("1"));
            // 200 units × 1.
            EXPECT_EQ(dialog.Edit4->text(), QStringLiteral("200"));
            dialog.bib_1->click();
        });
        screen.BitBtn5Click();
        EXPECT_GE(rowOf(screen, "114001"), 0);

        // A public-expense programme added (the placeholder becomes it), then removed again.
        modal.queueAction([](ui::Form& form) {
            auto& dialog = static_cast<TfrmKohiAdd&>(form);
            // The payer number is that of the recipient's row inserted above, shown without a
            // choice having been made in the dialog.
            EXPECT_EQ(dialog.lblFutanNO->text(), QStringLiteral("12130011"));
            dialog.BitBtn6->click();
        });
        screen.bibKohiAddClick();
        ASSERT_EQ(screen.cboKohi->count(), 1);
        // The entry joins the law number 12 and the name from the programme master.
        EXPECT_EQ(screen.cboKohi->itemText(0), QStringLiteral("12：生活保護"));
        EXPECT_EQ(screen.CurKohi()->KohiFutansyaNo, QStringLiteral("12130011"));
        // Removing the last programme must not leave the statement without a payer: the
        // placeholder comes back with an empty payer number, and the record behind the list
        // changes with it.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibKohiDelClick();
        EXPECT_EQ(screen.cboKohi->itemText(0), QStringLiteral("(公費適用なし)"));
        EXPECT_TRUE(screen.CurKohi()->KohiFutansyaNo.isEmpty());

        // Recalculated with the plan units taken from the new lines, and saved; closing asks
        // nothing more.
        screen.ragNotKotei->setChecked(true);
        // Recalculation and save ask one question each, so each gets its own Yes directly before
        // its click.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4Click();
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        // No answer is queued for the close: the save cleared Modified, so there is nothing to
        // ask.
        screen.bibEnd->click();
    });
    // An answer left over would mean that one of the steps above did not ask its question.
    EXPECT_EQ(messages.pendingAnswers(), 0u);

    // By hand: visit care 1161 + 200 = 1361 units × 11.40 = 15515 yen, 90 % = 13963, user 1552;
    // day service 2331 + 80 = 2411 units × 10.90 = 26279 yen, 90 % = 23651, user 2628.
    EXPECT_EQ(stored(QStringLiteral("select サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額 from RECEIPT.集計情報"), visitKey
                     + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("11|1361|1140|13963|1552"), QStringLiteral("15|2411|1090|23651|2628")}));
    // The payer row sums both kinds: 13963 + 23651 = 37614 claimed and 1552 + 2628 = 4180 for the
    // user. The placeholder's empty payer number reads back as "-".
    EXPECT_EQ(stored(QStringLiteral("select 公費負担者番号, 保険請求額, 保険利用者負担額, 公費名称 from RECEIPT.基本情報"), visitKey),
              (QStringList{QStringLiteral("-|37614|4180|(公費適用なし)")}));
    // 114001 was deleted and added again and must be there once. 155301 was not touched and keeps
    // 40 × 2 = 80, while 151521 has its third day, 777 × 3 = 2331.
    EXPECT_EQ(stored(QStringLiteral("select サービス種類コード || サービス項目コード, 日数回数, サービス点数 from RECEIPT.明細情報"),
                     visitKey + QStringLiteral(" order by 1")),
              (QStringList{QStringLiteral("111211|3|1161"), QStringLiteral("114001|1|200"), QStringLiteral("151521|3|2331"),
                           QStringLiteral("155301|2|80")}));

    // A fresh run of the claim engine on the stored lines gives the same figures.
    {
        // A record and recipient details of their own, so that nothing left in the fixture's hoken
        // by the creation run can influence the comparison.
        THknRepKyotaku fresh;
        THokenInfo freshHoken;
        freshHoken.RiyosyaID = calctest::stored("0000001");
        freshHoken.HiHokensyaNo = QStringLiteral("0000012345");
        freshHoken.SichosonCD = 1;
        TClaimKey claim{202405, 202404, 1, calctest::stored("0000001"), 1};
        // The lines come back from the database through the reader of form 1; the screen's record
        // takes no part in this check.
        ASSERT_TRUE(claims::meisaiLayoutReader(1)(TMeisaiLoadContext{freshHoken, master}, query, query2, query3,
                                                  claims::meisaiLoadKey(claim, freshHoken.HiHokensyaNo, 1, false), fresh));
        // The calculation works on the record in place, so the amounts checked below are its
        // result. They equal the editor's only if the saved lines and the saved totals belong
        // together.
        claims::pMeisaiKeisan(master, 1, fresh, 202404, claims::fMasterKohiExclusion(query3));
        ASSERT_EQ(fresh.KohiBetu.size(), 1u);
        EXPECT_EQ(fresh.KohiBetu[0]->HokenSeikyu, QStringLiteral("37614"));
        EXPECT_EQ(fresh.KohiBetu[0]->HokenFutan, QStringLiteral("4180"));
    }

    // Reopened: the saved statement is shown.
    session([&](TfrmPMeisai& screen) {
        // The heading and four lines again, as one line was deleted and one added.
        EXPECT_EQ(screen.lvsMeisai->RowCount(), 5);
        // Column 2 is the day service: 2331 + 80 = 2411 units.
        EXPECT_EQ(screen.sgdItiran->Cells(2, 6), QStringLiteral("2411"));
        EXPECT_EQ(screen.Edit1->text(), QStringLiteral("37614"));
        EXPECT_FALSE(screen.Modified());
        // The claim data check of the save found the office number wanting.
        EXPECT_EQ(screen.lboErr->count(), 1);
        // A failed EXPECT does not stop the action, and item(0) of an empty list is null.
        if (screen.lboErr->count() > 0) {
            EXPECT_TRUE(screen.lboErr->item(0)->text().startsWith(QStringLiteral("5001：事業所番号")));
        }
        screen.bibEnd->click();
    });
}

// The order is followed through the places that hold it: the list on the screen, the payer's
// Lines, the stored print order and the list after opening again.
TEST_P(StatementEditor, ALineMovedUpAndDownIsSavedInItsNewPlace)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    // Reads the codes from row 1 on, past the heading, into one string, so that a wrong order
    // shows whole in the failure text.
    const auto listed = [](TfrmPMeisai& screen) {
        QStringList codes;
        for (int r = 1; r < screen.lvsMeisai->RowCount(); ++r)
            codes << screen.lvsMeisai->Cells(1, r);
        return codes.join(u' ');
    };
    const auto selected = [](TfrmPMeisai& screen) { return screen.lvsMeisai->currentIndex().row(); };
    session([&](TfrmPMeisai& screen) {
        ASSERT_EQ(listed(screen), QStringLiteral("111211 114001 151521 155301"));
        select(screen, rowOf(screen, "151521"));
        screen.bibMPrior->click();
        EXPECT_EQ(listed(screen), QStringLiteral("111211 151521 114001 155301"));
        // The line stood in data row 2 and is now in row 1; the selection must have moved with it
        // for the next clicks to take the same line.
        EXPECT_EQ(selected(screen), 1);
        EXPECT_TRUE(screen.Modified());
        // A move marks the statement for recalculation as well as for saving.
        EXPECT_TRUE(ui::visibleFlag(screen.lblIsReCalc));
        // Down twice: the selection goes with the line.
        screen.bibMNext->click();
        // The second click proves that the selection followed. Had it stayed on row 1, it would
        // have taken 114001 down and given 111211 151521 114001 155301; with the selection on
        // 151521, that line passes 114001 and then 155301.
        screen.bibMNext->click();
        EXPECT_EQ(listed(screen), QStringLiteral("111211 114001 155301 151521"));
        EXPECT_EQ(selected(screen), 3);
        // The last row goes no further down, the first no further up.
        screen.bibMNext->click();
        // From the first row the upward move has to leave the order alone, as the downward move
        // just did from the last.
        select(screen, 0);
        screen.bibMPrior->click();
        EXPECT_EQ(listed(screen), QStringLiteral("111211 114001 155301 151521"));
        // Moved in the record the save writes.
        QStringList codes;
        for (const auto& line : screen.CurKohi()->Lines)
            codes << line->ServiceCode;
        EXPECT_EQ(codes.join(u' '), QStringLiteral("111211 114001 155301 151521"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEnd->click();
    });
    EXPECT_EQ(messages.pendingAnswers(), 0u);
    // Sorted by print order on purpose: sorted by code, 151521 would come before 155301 whether or
    // not the move had been saved.
    EXPECT_EQ(stored(QStringLiteral("select サービス種類コード || サービス項目コード from RECEIPT.明細情報"),
                     visitKey + QStringLiteral(" order by 印刷順")),
              (QStringList{QStringLiteral("111211"), QStringLiteral("114001"), QStringLiteral("155301"),
                           QStringLiteral("151521")}));
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(listed(screen), QStringLiteral("111211 114001 155301 151521"));
        screen.bibEnd->click();
    });
}

// Another workstation rebuilds the statement while it is open here: the save of the
// copy read before is refused with the guard's message and writes nothing; opened
// again, the statement saves.
TEST_P(StatementEditor, AStatementChangedElsewhereAfterItWasOpenedIsNotOverwritten)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    // Without a key the query covers the lines of every statement in the table, so a refused save
    // that wrote anywhere among them would show.
    const QString lines = QStringLiteral("select サービス種類コード || サービス項目コード from RECEIPT.明細情報 "
                                         "order by サービス種類コード, サービス項目コード");
    // The line deleted below has to exist, or the other workstation would change nothing and the
    // guard would have nothing to notice.
    ASSERT_TRUE(rows(lines).contains(QStringLiteral("114001")));
    // Searches all messages instead of the last one, so the result does not depend on what else
    // the save shows before or after the refusal.
    const auto changedShown = [&] {
        for (const ui::Message& message : messages.messages())
            if (message.text == TZXRecordGuard::ChangedMessage)
                return true;
        return false;
    };
    messages.clear();
    QStringList elsewhere;
    session([&](TfrmPMeisai& screen) {
        // Run inside the session, when the editor has already read the statement. Deleted earlier,
        // the line would be missing from the editor's copy too and the save would be no conflict.
        execute(QStringLiteral("delete from RECEIPT.明細情報 where サービス種類コード = '11' and サービス項目コード = '4001'"));
        // Taken between the deletion and the save: this is the state the refused save has to
        // leave.
        elsewhere = rows(lines);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_TRUE(changedShown());
        // Nothing was edited here, so the close asks nothing even though the save was refused.
        screen.bibEnd->click();
    });
    EXPECT_EQ(rows(lines), elsewhere) << "the other workstation's statement stays";
    // Shows that the deletion took effect; otherwise the comparison above would also hold for a
    // table nobody had changed.
    EXPECT_FALSE(elsewhere.contains(QStringLiteral("114001")));

    messages.clear();
    // Showing the editor again reads the statement as it now stands, so the same save, again
    // without an edit, meets no difference.
    session([&](TfrmPMeisai& screen) {
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(changedShown());
        screen.bibEnd->click();
    });
    EXPECT_EQ(messages.pendingAnswers(), 0u);
}

TEST_P(StatementEditor, AFailedReadOfTheServiceMasterIsShownAndTheLineCanStillBeTyped)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        modal.queueAction([&](ui::Form& form) {
            auto& dialog = static_cast<TfrmTeire&>(form);
            // The list must hold something before the fault, or its being empty afterwards would
            // prove nothing.
            EXPECT_GT(dialog.ListedCount(), 0);
            messages.clear();
            {
                // The braces limit the fault to this one reading of the list; the entry of the
                // line and the work after it run on a database that answers normally.
                db::testing::FaultInjector fault(database(), 1);
                dialog.ComboBox1Change();
                // Confirms that changing the kind did reach the database, so the message below
                // comes from the failed read.
                EXPECT_TRUE(fault.fired());
            }
            // The entries of the earlier read must not stay: they could be picked as if they
            // belonged to the kind now chosen.
            EXPECT_EQ(dialog.ListedCount(), 0);
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("介護マスタVIEW")))
                << qPrintable(messages.lastMessage().text);
            // Name, units and count are typed by hand, and no listed service is picked; this must
            // be enough to set a line.
            dialog.Edit1->setText(QStringLiteral("身体介護２"));
            dialog.Edit2->setText(QStringLiteral("387"));
            dialog.Edit3->setText(QStringLiteral("1"));
            dialog.bib_1->click();
        });
        screen.BitBtn5Click();
        // The heading, the four lines of the claim and the typed one.
        EXPECT_EQ(screen.lvsMeisai->RowCount(), 6);
        // The added line is given up at the close.
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
}

TEST_P(StatementEditor, ClosingWithUnsavedChangesAsksAndAFailedSaveLeavesTheStatementAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    // The whole database is compared, so a write to any table by the abandoned session would show.
    const QStringList before = db::testing::databaseSnapshot(database());
    session([&](TfrmPMeisai& screen) {
        // The deletion gives the screen an unsaved change; without one the close would ask
        // nothing.
        select(screen, rowOf(screen, "155301"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn7Click();
        // Cancel keeps the screen open, No closes it without writing.
        messages.queueAnswer(MessageAnswer::Cancel);
        // The first click meets Cancel and must leave the screen visible, and the second meets No
        // and ends the session. The answers are queued one at a time so that each belongs to its
        // own click.
        screen.bibEnd->click();
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(messages.lastMessage().buttons, ui::MessageButtons::YesNoCancel);
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);

    // Shown without the modal loop, so the test body itself can press the save repeatedly. The
    // deletion was given up with No, so 155301 is listed again and has to be deleted once more.
    editor->show();
    select(*editor, rowOf(*editor, "155301"));
    messages.queueAnswer(MessageAnswer::Yes);
    editor->BitBtn7Click();
    // The save is tried more than once, so the confirmation is queued inside the lambda for each
    // attempt. Success is read from Modified: a save that failed leaves it set, and the next
    // attempt still has the deletion to write.
    const int failures = db::testing::expectAtomic(database(), [&] {
        messages.queueAnswer(MessageAnswer::Yes);
        editor->bibRepUpdClick();
        return !editor->Modified();
    });
    // A low count would mean that hardly any step of the save had been made to fail, and the
    // atomicity check would say little.
    EXPECT_GT(failures, 10);
    // Four lines less the deleted one: the attempt that succeeds at last writes the deletion.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from RECEIPT.明細情報"), visitKey), (QStringList{QStringLiteral("3")}));
    editor->hide();
}

// A save without a change writes back every column of every row it loaded, in every table the
// editor writes: the statement's recipient row, which carries the municipality's insurer
// number 139998, keeps it (the editor knows the recipient's insured number and municipality,
// not the insurer's number), and no other column of any table changes.
class StatementRoundTrip : public StatementEditor {
protected:
    // The statement under the key, shown and saved without a change.
    void expectSaveKeepsEveryColumn(const QString& key)
    {
        // Written before the editor is shown, so that the editor loads the row with the number in
        // it. A save that rebuilt the row from what the editor knows would lose it.
        execute(QStringLiteral("update RECEIPT.利用者情報 set 保険者番号 = 139998") + key);
        // Makes sure that the key meets exactly one row; with a key that meets none the update
        // would pass silently and the test would check nothing.
        ASSERT_EQ(stored(QStringLiteral("select 保険者番号 from RECEIPT.利用者情報"), key), QStringList{QStringLiteral("139998")});
        messages.clear();
        // Read after the update above, so that the update itself does not count as a difference.
        const QStringList before = statementRows();
        editor->show();
        messages.queueAnswer(MessageAnswer::Yes);
        // The save asks and writes even though nothing is modified, which is what makes this round
        // trip possible.
        editor->bibRepUpdClick();
        EXPECT_FALSE(editor->SaveStopped());
        editor->hide();
        const QStringList after = statementRows();
        // The rows are compared in both directions. A changed column appears as a pair, the old
        // row with "- " and the new one with "+ ", while a lost or added row appears alone; the
        // failure text then names table and row.
        QStringList changed;
        for (const QString& row : before)
            if (!after.contains(row))
                changed << QStringLiteral("- ") + row;
        for (const QString& row : after)
            if (!before.contains(row))
                changed << QStringLiteral("+ ") + row;
        EXPECT_TRUE(changed.isEmpty()) << qPrintable(changed.join(u'\n'));
        EXPECT_EQ(stored(QStringLiteral("select 保険者番号 from RECEIPT.利用者情報"), key), QStringList{QStringLiteral("139998")});
    }

    // Every row of every table, named by its table, but the claim check's outcome that a save
    // stores afresh: the error log and the header's error mark.
    QStringList statementRows()
    {
        // Whole tables are left out, not just columns, so a change to another column of the header
        // tables would not be noticed here.
        static const QStringList checkOutcome{QStringLiteral("RECEIPT.利用者エラーログ"), QStringLiteral("RECEIPT.短＿利用者エラーログ"),
                                              QStringLiteral("RECEIPT.利用者請求情報"), QStringLiteral("RECEIPT.短＿利用者請求情報")};
        QStringList named;
        QString table;
        for (const QString& line : db::testing::databaseSnapshot(database())) {
            // In the snapshot a line without a leading blank opens a table, with its name before
            // the bracket; the indented lines after it are its rows. The name is kept until the
            // next heading.
            if (!line.startsWith(u' ')) {
                table = line.left(line.indexOf(u'('));
                continue;
            }
            if (!checkOutcome.contains(table))
                named << table + line;
        }
        return named;
    }

    // The key of the welfare-facility statement of June 2024 stored under the form.
    static QString facilityKeyOf(int form)
    {
        // The same recipient, office and months as facilityKey, with the form left open.
        return QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 202407"
                              " and サービス提供年月 = 202406 and 様式ＣＤ = %1").arg(form);
    }
};

TEST_P(StatementRoundTrip, TheVisitStatement)
{
    // The claim is opened as the creation run left it; the months and form of visitKey must match
    // those that makeVisitClaim uses.
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    expectSaveKeepsEveryColumn(visitKey);
}

// The payer row's meal claim, 0 as the creation run writes it without special-resident
// items, is written back 0.
TEST_P(StatementRoundTrip, TheWelfareFacilityStatement)
{
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    expectSaveKeepsEveryColumn(facilityKey);
}

// The facility month stored under the other forms the editor writes: the short stay (2, as a
// short stay's statement, without the facility's days), the health facility (8), the
// medical-care facility (9) and the care medical facility (92). The emergency record the
// screen gives the emergency tab of 8 and 92, stored without one, is no row of the save.
TEST_P(StatementRoundTrip, TheFacilityMonthUnderEachOtherForm)
{
    // Form 2 has to come first: its branch calls storeFacilityAs, which creates the form-7
    // statement that the other passes read and fills hoken with the recipient's details for them.
    const int forms[] = {2, 8, 9, 92};
    for (const int form : forms) {
        // Names the form in a failure, since the checks sit in a helper shared by all passes.
        SCOPED_TRACE(form);
        if (form == forms[0]) {
            // The claim and service months are passed explicitly, because the defaults of
            // storeFacilityAs are April and March 2003.
            ASSERT_NO_FATAL_FAILURE(storeFacilityAs(form, [](THknRepKyotaku&) {}, 202407, 202406));
        } else {
            // The form-7 statement the first store made, stored again under this form.
            const TClaimKey june{202407, 202406, 2, calctest::stored("0000003"), 7};
            // Differs from the June key by the form alone, so the statements of all passes stand
            // side by side under their own keys.
            const TClaimKey other{202407, 202406, 2, calctest::stored("0000003"), form};
            THknRepKyotaku statement;
            // Read with the layout of form 7, in which it was stored; the new form applies from
            // the save on.
            ASSERT_TRUE(claims::meisaiLayoutReader(7)(TMeisaiLoadContext{hoken, master}, query, query2, query3,
                                                      claims::meisaiLoadKey(june, hoken.HiHokensyaNo, 1, false), statement));
            if (form == 8 || form == 9)
                statement.KohiBetu.front()->TokuteiSinryo.clear();
            {
                TKaigoSeikyu claim(master, hoken, context, check, logQuery, 202407, 2);
                claim.SetSeikyuKey(202406, calctest::stored("0000003"), -1, form, QStringLiteral("0000034567"), 1, false);
                TRiyosyaSkInfo header(hoken);
                // The claim header of this form is stored before its statement, in the same order
                // as in storeFacilityAs.
                ASSERT_TRUE(header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false));
            }
            ASSERT_TRUE(inTransaction([&] {
                return fSaveMeisai(TMeisaiWriteContext{hoken, master}, TMeisaiCheckRun{check, logQuery}, query, query2,
                                   query3, other, statement, true, false);
            }));
            // In the first pass storeFacilityAs has already pointed the editor at its statement;
            // here it has to be done for the new form.
            editor->SetMeisaiParam(QStringLiteral("0000003"), QStringLiteral("デモ 利用者"), 0, 1, QStringLiteral("0000034567"),
                                   1, 202406, 202407, form, QStringLiteral("デモ施設"), 2);
        }
        // Compares the rows of the whole database before and after, so the statements stored by
        // earlier passes are checked again for stray writes.
        expectSaveKeepsEveryColumn(facilityKeyOf(form));
    }
}

// The medical-care facility's month of March 2003, stored without special treatment: the
// record the screen gives the special-treatment tab of those months, which keeps one row a
// record, is no row of the save.
TEST_P(StatementRoundTrip, AnOldMonthWithoutSpecialTreatment)
{
    // The default months of storeFacilityAs apply, claimed April 2003 for March; the key below has
    // to name the same two.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(9, [](THknRepKyotaku& s) { s.KohiBetu.front()->TokuteiSinryo.clear(); }));
    expectSaveKeepsEveryColumn(QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200304"
                                              " and サービス提供年月 = 200303 and 様式ＣＤ = 9"));
}

// Tests of a derived fixture form a suite of their own, which the instantiation of StatementEditor
// at the end does not cover. The tests of StatementEditor are not repeated for this class.
INSTANTIATE_TEST_SUITE_P(Engines, StatementRoundTrip, db::testing::testEngines(), db::testing::engineTestName);

TEST_P(StatementEditor, AConfirmedStatementRefusesEveryEdit)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    // The confirmation date is put in the header row and also passed to the editor, which
    // makeVisitClaim had opened with 0, meaning not confirmed.
    execute(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('2024/05/10', 'yyyy/mm/dd')") + visitKey);
    editor->SetMeisaiParam(QStringLiteral("0000001"), QStringLiteral("山田 花子"), d(2024, 5, 10), 1, QStringLiteral("0000012345"),
                           1, 202404, 202405, 1, QStringLiteral("デモ在宅ケアセンター"), 1);
    // Taken after the date is set, so that the update is not taken for a write of the editor.
    const QStringList before = db::testing::databaseSnapshot(database());
    session([&](TfrmPMeisai& screen) {
        EXPECT_TRUE(screen.ReadOnlyMode());
        for (QWidget* control : std::initializer_list<QWidget*>{screen.BitBtn5, screen.BitBtn6, screen.BitBtn7, screen.BitBtn4,
                                                                screen.bibRepUpd, screen.bibKohiAdd, screen.bibKohiDel, screen.Edit1,
                                                                screen.bibMPrior, screen.bibMNext})
            EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
        // The disease searches of the emergency page would fill the disease names.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(screen.BitBtnByomei[i]->isEnabled()) << i;
            EXPECT_FALSE(screen.SYBtn[i]->isEnabled()) << i;
        }
        // Choosing a payer and previewing change nothing in the statement, so both stay available.
        EXPECT_TRUE(screen.cboKohi->isEnabled());
        EXPECT_TRUE(screen.bibPreView->isEnabled());
        // The handlers are called directly from here on: click() on a disabled button does nothing
        // and would test the button alone. The handlers have to refuse by themselves, for which a
        // selected line is needed, as they might otherwise stop for want of one.
        select(screen, 0);
        screen.BitBtn6Click();   // opens nothing
        screen.bibMNextClick();  // moves nothing
        screen.BitBtn5Click();   // adds nothing
        screen.BitBtn7Click();   // deletes nothing
        EXPECT_EQ(screen.CurKohi()->Lines.size(), 4u);
        // If the downward move had worked, the first line would now be 114001.
        EXPECT_EQ(screen.CurKohi()->Lines[0]->ServiceCode, QStringLiteral("111211"));
        EXPECT_FALSE(screen.Modified());
        // No answers are queued for these calls. A question asked by any of them would be found in
        // the message list after the session.
        screen.bibKohiAddClick();
        screen.BitBtn4Click();
        screen.bibRepUpdClick();
        // Text set by code changes the entry even while it is disabled, so this reaches the
        // handler behind it; the close below must still find nothing to save.
        screen.Edit1->setText(QStringLiteral("1"));
        // The one form shown is the editor itself, so neither the line dialog nor the programme
        // dialog was opened.
        EXPECT_EQ(modal.shownForms().size(), 1u);
        screen.bibEnd->click();  // asks nothing
    });
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
    EXPECT_EQ(db::testing::databaseSnapshot(database()), before);
}

// The figures by hand: 802 × 25 = 20050 units × 10.90 = 218545 yen; 90 % of it is 196690.5, cut to
// 196690, and the rest of 21855 is the user's.
TEST_P(StatementEditor, AFacilityStatementShownRecalculatedPreviewedAndPrinted)
{
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        EXPECT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyukei_2)));
        EXPECT_FALSE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyukei_1)));
        EXPECT_FALSE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyokuji2)));
        EXPECT_EQ(screen.pgcSyurui->tabText(screen.pgcSyurui->indexOf(screen.tabTokuteiHojin)),
                  QStringLiteral("特定入所/社福軽減"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 4), QStringLiteral("20050"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 5), QStringLiteral("10.90"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 7), QStringLiteral("196690"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 8), QStringLiteral("21855"));
        EXPECT_TRUE(ui::visibleFlag(screen.bibNyusyo200904));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        shot(screen, QStringLiteral("facility-totals"));
        screen.pgcSyurui->setCurrentWidget(screen.tbsMeisai);
        shot(screen, QStringLiteral("facility-lines"));

        // A recalculation of what was stored changes no figure.
        messages.queueAnswer(MessageAnswer::Yes);
        // The amounts were made by the creation run, so agreement here means that the editor's
        // calculation cuts fractions in the same way.
        screen.BitBtn4Click();
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 7), QStringLiteral("196690"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 8), QStringLiteral("21855"));

        // False asks for the preview and true, further down, for the print.
        screen.bibPreViewClick(false);
        ASSERT_NE(runner->LastForm(), nullptr);
        const QStringList previewed = runner->LastForm()->Document().pages.at(0).texts();
        // The name is taken from the statement the printer last used, so the check holds whatever
        // the service master calls the code.
        EXPECT_TRUE(previewed.contains(QStringLiteral("511241 ") + printer->LastStatement()->KohiBetu[0]->Lines[0]->ServiceName));
        EXPECT_TRUE(previewed.contains(QStringLiteral("196690/21855")));
        ASSERT_NE(runner->Preview(), nullptr);
        EXPECT_NE(runner->Preview()->Window(), nullptr);

        // The engine's number is part of the file name, so the runs for two engines do not write
        // to the same file.
        runner->Settings.OutputFileName = QDir::temp().filePath(QStringLiteral("editor-print-%1.pdf").arg(int(GetParam())));
        // With the box ticked the service certificate is added, and it is looked for on the last
        // page.
        screen.chkService->setChecked(true);
        screen.bibPreViewClick(true);
        EXPECT_TRUE(QFileInfo::exists(runner->Settings.OutputFileName));
        EXPECT_TRUE(runner->LastForm()->Document().pages.back().texts().contains(QStringLiteral("サービス提供証明書")));
        QFile::remove(runner->Settings.OutputFileName);
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
}

TEST_P(StatementEditor, TheStatementPrintsOnTheFormOfItsRevision)
{
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    // Stands in for the output device and keeps the documents in two lists, so that the test can
    // tell a preview from a print and read the pages.
    class Recording : public statementforms::StatementOutput {
    public:
        void preview(report::Document document, int) override { previewed.push_back(std::move(document)); }
        bool print(report::Document document, int) override
        {
            printed.push_back(std::move(document));
            // Reports the print as done to the caller.
            return true;
        }
        std::vector<report::Document> previewed, printed;
    } output;
    TStatementFormPrinter forms(database(), master, output);
    TPrintYosikiArgs args;
    args.YosikiCD = 7;
    // The number is given here without the asterisks that the stored keys carry.
    args.RiyosyaID = QStringLiteral("0000003");
    args.SityosonCD = 1;
    args.HihokenNo = QStringLiteral("0000034567");
    args.ServiceYM = 202406;
    args.SeikyuYM = 202407;
    args.JigyosyoCD = 2;
    // Print has not been set yet, so this run has to end in the preview list.
    forms.pPrintYosiki(args);
    EXPECT_EQ(forms.LastResult(), statementforms::DispatchResult::Printed);
    ASSERT_EQ(output.previewed.size(), 1u);
    // The welfare facility's statement on its form of the month (the fee revision of 2024).
    EXPECT_EQ(output.previewed.front().title, statementforms::formRKR00730().reportTitle);
    EXPECT_GE(output.previewed.front().pageCount(), 1);
    // The same arguments are used again with two switches turned on: the output goes to the
    // printer and the certificate is asked for.
    args.Print = true;
    args.Syomeisyo = true;
    forms.pPrintYosiki(args);
    ASSERT_EQ(output.printed.size(), 1u);
    // The texts of the page are joined before the search, so a heading drawn in several pieces is
    // still found.
    EXPECT_TRUE(output.printed.front().pages.front().texts().join(QString()).contains(QStringLiteral("証明書")));
    EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
}

// The welfare-facility statement of June 2024 stored again as one of March 2003, with meal
// costs, so that the screen shows it on the meal tab of those months.
TEST_P(StatementEditor, AFacilityStatementBeforeApril2003ShowsAndKeepsItsMealCosts)
{
    // The meal figures agree with each other: 25 days × 2120 = 53000 yen, less the monthly
    // standard share of 23000, leaves 30000 claimed.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(7, [](THknRepKyotaku& statement) {
        THknRepSyokuji& meals = statement.KohiBetu[0]->Syokuji;
        meals.KihonNissu = QStringLiteral("25");
        meals.KihonTanka = QStringLiteral("2120");
        meals.KihonKingaku = QStringLiteral("53000");
        meals.NobeNissu = QStringLiteral("25");
        meals.TeikyohiGokei = QStringLiteral("53000");
        meals.HyojunGetugaku = QStringLiteral("23000");
        meals.HyojunNitigaku = QStringLiteral("780");
        meals.Seikyu = QStringLiteral("30000");
    }));
    const QString marchKey = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200304"
                                            " and サービス提供年月 = 200303 and 様式ＣＤ = 7");

    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyokuji)));
        // In this grid row 1 is the basic meal and row 3 the total; the columns after the name are
        // days, unit price and amount. The total has no unit price and shows "-".
        EXPECT_EQ(screen.sgdSyokuji->Cells(0, 1), QStringLiteral("基本"));
        EXPECT_EQ(screen.sgdSyokuji->Cells(1, 1), QStringLiteral("25"));
        EXPECT_EQ(screen.sgdSyokuji->Cells(2, 1), QStringLiteral("2120"));
        EXPECT_EQ(screen.sgdSyokuji->Cells(3, 3), QStringLiteral("53000"));
        EXPECT_EQ(screen.sgdSyokuji->Cells(2, 3), QStringLiteral("-"));
        EXPECT_EQ(screen.Edit6->text(), QStringLiteral("23000"));
        EXPECT_EQ(screen.Edit7->text(), QStringLiteral("780"));
        EXPECT_EQ(screen.Edit8->text(), QStringLiteral("30000"));
        // The meal lines are listed with the others before April 2003.
        EXPECT_FALSE(screen.Modified());
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyokuji);
        shot(screen, QStringLiteral("facility-meals-2003"));

        // The special-meal days typed into the grid and the claimed amount corrected.
        screen.sgdSyokuji->Grid().setData(screen.sgdSyokuji->Grid().index(1, 1), QStringLiteral("3"), Qt::EditRole);
        EXPECT_EQ(screen.CurKohi()->Syokuji.TokubetuNissu, QStringLiteral("3"));
        // The entry must reach its own field and leave the basic meal in the row above alone.
        EXPECT_EQ(screen.CurKohi()->Syokuji.KihonNissu, QStringLiteral("25"));
        screen.Edit8->setText(QStringLiteral("29000"));
        EXPECT_EQ(screen.CurKohi()->Syokuji.Seikyu, QStringLiteral("29000"));
        // The entries of this page are handled apart: correcting the claimed amount leaves the
        // monthly share as it was.
        EXPECT_EQ(screen.CurKohi()->Syokuji.HyojunGetugaku, QStringLiteral("23000"));
        EXPECT_TRUE(screen.Modified());
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEnd->click();
    });
    // The typed values are stored as they are, with no new sum: the total days stay 25 although 3
    // special days were added, and the claimed amount is the typed 29000.
    EXPECT_EQ(stored(QStringLiteral("select 基本食日数, 特別食日数, 食事延べ日数, 食事提供費合計, 標準負担額月額, 食事請求額"
                                    " from RECEIPT.食事費用情報"),
                     marchKey),
              (QStringList{QStringLiteral("25|3|25|53000|23000|29000")}));

    // Opened again confirmed: the meal entries refuse edits.
    editor->SetMeisaiParam(QStringLiteral("0000003"), QStringLiteral("デモ 利用者"), d(2003, 4, 10), 1,
                           QStringLiteral("0000034567"), 1, 200303, 200304, 7, QStringLiteral("デモ施設"), 2);
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.sgdSyokuji->Cells(1, 2), QStringLiteral("3"));
        // The entries are disabled, whereas the grid refuses edits through its edit triggers; both
        // ways have to be checked.
        for (QWidget* control : std::initializer_list<QWidget*>{screen.Edit5, screen.Edit6, screen.Edit7, screen.Edit8, screen.Edit9})
            EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
        EXPECT_EQ(screen.sgdSyokuji->editTriggers(), QAbstractItemView::NoEditTriggers);
        screen.bibEnd->click();
    });
}

// A medical-care facility statement of March 2003 with the special treatment summed by
// category: shown, its units changed and summed again, its disease name corrected, saved.
TEST_P(StatementEditor, ASpecialTreatmentSummaryBeforeApril2003IsSummedAndSaved)
{
    // The units of the six categories are 100, 50 and 30 with three left empty, together 180. The
    // one item gives 5 units × 20 times = 100.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(9, [](THknRepKyotaku& statement) {
        THknRepKohiBetu& payer = *statement.KohiBetu[0];
        // The records that came with the June statement are dropped, so the one built here is the
        // sole record and front() finds it.
        payer.TokuteiSinryo.clear();
        auto treatment = std::make_unique<THknRepTokuteiSinryo>();
        treatment->Syobyo = QStringLiteral("肺炎");
        treatment->Tensu = {QStringLiteral("100"), {}, {}, QStringLiteral("50"), QStringLiteral("30"), {}};
        treatment->HokenGokei = QStringLiteral("180");
        auto item = std::make_unique<TTokuteiMeisai>();
        item->Kubun = QStringLiteral("1");
        item->Name = QStringLiteral("感染対策指導管理");
        item->Tanisu = QStringLiteral("5");
        item->HokenKaisu = QStringLiteral("20");
        item->HokenTanisu = QStringLiteral("100");
        treatment->Items.push_back(std::move(item));
        treatment->Tekiyo.add(QStringLiteral("ABC"));
        payer.TokuteiSinryo.push_back(std::move(treatment));
    }));
    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200304"
                                       " and サービス提供年月 = 200303 and 様式ＣＤ = 9");
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSinryo)));
        EXPECT_EQ(screen.Edit17->text(), QStringLiteral("肺炎"));
        EXPECT_EQ(screen.HEdit[0]->text(), QStringLiteral("100"));
        EXPECT_EQ(screen.HEdit[3]->text(), QStringLiteral("50"));
        EXPECT_EQ(screen.Edit18->text(), QStringLiteral("180"));
        ASSERT_EQ(screen.lvsTokuteiMeisai->RowCount(), 2);
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(0, 1), QStringLiteral("1"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(2, 1), QStringLiteral("5"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(3, 1), QStringLiteral("20"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(4, 1), QStringLiteral("100"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 1), QStringLiteral("ABC"));
        // Filling the entries raises their change handlers too; opening must not count as an edit
        // because of that.
        EXPECT_FALSE(screen.Modified());
        screen.pgcSyurui->setCurrentWidget(screen.tbsSinryo);
        screen.pgcSinryo->setCurrentWidget(screen.tbsSinryoGokei);
        shot(screen, QStringLiteral("facility-treatment-2003"));

        // Emptied, one category no longer counts; the public side sums the same way.
        screen.HEdit[3]->clear();
        EXPECT_EQ(screen.Edit18->text(), QStringLiteral("130"));
        screen.KEdit[0]->setText(QStringLiteral("40"));
        screen.KEdit[5]->setText(QStringLiteral("2"));
        // 40 + 2 = 42, the other four categories being empty.
        EXPECT_EQ(screen.Edit19->text(), QStringLiteral("42"));
        // A reference to the payer's own record, not a copy: the entries write to it as they
        // change, before any save.
        const THknRepTokuteiSinryo& record = *screen.CurKohi()->TokuteiSinryo.front();
        EXPECT_EQ(record.HokenGokei, QStringLiteral("130"));
        EXPECT_TRUE(record.Tensu[3].isEmpty());
        EXPECT_EQ(record.KohiGokei, QStringLiteral("42"));
        EXPECT_TRUE(screen.Modified());
        screen.Edit17->setText(QStringLiteral("気管支炎"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEnd->click();
    });
    // The positions of the entries show in the columns: 0 is 指導管理料, 3 画像診断, 4 処置 and 5 手術. The
    // emptied category is stored empty and reads back as "-", not as 0.
    EXPECT_EQ(stored(QStringLiteral("select 傷病名, 指導管理料点数, 画像診断点数, 処置点数, 合計点数, 公費指導管理料点数, 公費手術点数,"
                                    " 公費合計点数 from RECEIPT.特定診療費情報"),
                     key),
              (QStringList{QStringLiteral("気管支炎|100|-|30|130|40|2|42")}));
}

// Each form family opens on its own tabs; code 6 shows none, an unknown code no page control.
TEST_P(StatementEditor, TabsAreLaidOutByFormCodeAndServiceMonth)
{
    // One form and service month with the object names of the tabs expected, in the order of the
    // page control.
    struct Case {
        int form;
        int month;
        std::vector<const char*> tabs;
        int basicRemarks = -1;  // -1 none; 0 the recipient's condition only; 1 with the DPC code
    };
    // Several forms appear with more than one month because the tabs change with it: form 7 has
    // tbsSyokuji in 200303 and tbsSyokuji2 in 200504, and form 3 gains tbsSinryo2 between 200804
    // and 202404.
    const Case cases[] = {
        {43, 202404, {"tbsMeisai", "tbsRyoyo", "tbsSinryo2", "tbsSyukei_2", "tabTokuteiHojin"}, 0},
        {92, 202404, {"tbsMeisai", "tbsRyoyo", "tbsSinryo2", "tbsSyukei_2", "tabTokuteiHojin"}, 1},
        {1, 202404, {"tbsMeisai", "tbsSyukei_1", "tabTokuteiHojin"}},
        {23, 201803, {"tbsMeisai", "tbsSyukei_1"}},
        {2, 202404, {"tbsMeisai", "tbsSyukei_2", "tabTokuteiHojin"}},
        {3, 202404, {"tbsMeisai", "tbsRyoyo", "tbsSinryo2", "tbsSyukei_2", "tabTokuteiHojin"}},
        {3, 200804, {"tbsMeisai", "tbsRyoyo", "tbsSyukei_2", "tabTokuteiHojin"}},
        {4, 200303, {"tbsMeisai", "tbsSinryo", "tbsSyukei_2"}},
        {5, 202404, {"tbsMeisai", "tbsSyukei_2"}},
        {7, 200303, {"tbsMeisai", "tbsSyokuji", "tbsSyukei_2"}},
        {7, 200504, {"tbsMeisai", "tbsSyokuji2", "tbsSyukei_2"}},
        {8, 202404, {"tbsMeisai", "tbsRyoyo", "tbsSinryo2", "tbsSyukei_2", "tabTokuteiHojin"}},
        {9, 200303, {"tbsMeisai", "tbsSyokuji", "tbsSinryo", "tbsSyukei_2"}},
        {6, 202404, {}},
    };
    for (const Case& c : cases) {
        // Puts form and month into one number for the failure text: form 7 in 200303 gives
        // 7200303.
        SCOPED_TRACE(c.form * 1000000 + c.month);
        // The layout is checked without making a claim for this recipient. The claim month is the
        // service month + 1, which works as long as no case uses December: 202412 + 1 would be no
        // month.
        editor->SetMeisaiParam(QStringLiteral("0000009"), QStringLiteral("該当 なし"), 0, 1, QStringLiteral("0000099999"), 1,
                               c.month, c.month + 1, c.form, QStringLiteral("デモ"), 1);
        session([&](TfrmPMeisai& screen) {
            QStringList shown;
            // Hidden tabs stay in the page control, so they are passed over one by one; the order
            // of those shown is compared too.
            for (int i = 0; i < screen.pgcSyurui->count(); ++i)
                if (screen.pgcSyurui->isTabVisible(i))
                    shown << screen.pgcSyurui->widget(i)->objectName();
            QStringList expected;
            for (const char* tab : c.tabs)
                expected << QString::fromLatin1(tab);
            EXPECT_EQ(shown, expected);
            // Holds for form 6 as well: its page control is shown with no tab in it, unlike that
            // of the unknown code below.
            EXPECT_TRUE(ui::visibleFlag(screen.pgcSyurui));
            EXPECT_EQ(ui::visibleFlag(screen.grpKihonTekiyo), c.basicRemarks >= 0);
            EXPECT_EQ(ui::visibleFlag(screen.edtRiyosyaDPCCode), c.basicRemarks == 1);
            // The caption is found through the layout row of its entry. It has to be hidden
            // together with the entry, or a label would stand there without a field.
            const QWidget* dpcLabel =
                static_cast<QFormLayout*>(screen.grpKihonTekiyo->layout())->labelForField(screen.edtRiyosyaDPCCode);
            ASSERT_NE(dpcLabel, nullptr);
            EXPECT_EQ(ui::visibleFlag(dpcLabel), c.basicRemarks == 1);
            // The emergency pages are narrower by 176 while the remarks box is shown.
            EXPECT_EQ(screen.pagKinkyu->width(), c.basicRemarks >= 0 ? 689 : 865);
            screen.bibEnd->click();
        });
    }
    // Code 0 stands for the unknown form.
    editor->SetMeisaiParam(QStringLiteral("0000009"), {}, 0, 1, QStringLiteral("0000099999"), 1, 202404, 202405, 0, {}, 1);
    session([&](TfrmPMeisai& screen) {
        EXPECT_FALSE(ui::visibleFlag(screen.pgcSyurui));
        screen.bibEnd->click();
    });
}

TEST_P(StatementEditor, ALineOpenedForAChangeShowsItsFiguresAsStoredAndEscSetsThem)
{
    // The day-service line with its units typed below the products: 777 × 2 would be 1554
    // and 1554 for two public times; the line holds 1500 and 1000.
    TTeireExchange exchange;
    exchange.Mode = QStringLiteral("修正");
    // The values are given by position: name, code, units, count, service units, public count,
    // public units and, further on, the rate of 90.
    exchange.Line = {QStringLiteral("通所介護"), QStringLiteral("151521"), QStringLiteral("777"), QStringLiteral("2"),
                     QStringLiteral("1500"), QStringLiteral("2"), QStringLiteral("1000"), {}, {}, QStringLiteral("90"),
                     {}, {}};
    TfrmTeire dialog(database(), master, exchange);
    dialog.YosikiCD = 1;
    dialog.ServiceYM = 202404;
    modal.queueAction([&](ui::Form&) {
        // Filling units and count on opening must not set off the multiplication, or the stored
        // 1500 and 1000 would both turn into 1554 unnoticed.
        EXPECT_EQ(dialog.Edit4->text(), QStringLiteral("1500"));
        EXPECT_EQ(dialog.Edit6->text(), QStringLiteral("1000"));
        EXPECT_EQ(dialog.edtKyufuritu->text(), QStringLiteral("90"));
        // Esc sets as 設定 does.
        dialog.Edit7->setFocus();
        QTest::keyClick(dialog.Edit7, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    // The dialog returns its result in the exchange it was given, so the check after the close
    // reads the caller's own object.
    EXPECT_EQ(exchange.Line.ServiceTani, QStringLiteral("1500"));
    EXPECT_EQ(exchange.Line.KohiTani, QStringLiteral("1000"));
    EXPECT_EQ(exchange.Line.Naiyo, QStringLiteral("通所介護"));
}

TEST_P(StatementEditor, TheLineDialogOffersOnlyTheStatutoryKindsOfTheForm)
{
    TTeireExchange exchange;
    TfrmTeire dialog(database(), master, exchange);
    dialog.YosikiCD = 1;
    dialog.ServiceYM = 202404;
    // Shows the same dialog, notes the first two characters of each kind offered and leaves by
    // bib_2 without setting a line. It is called twice, so the list has to be built anew at each
    // showing.
    const auto offered = [&] {
        QStringList kinds;
        modal.queueAction([&](ui::Form&) {
            for (int i = 0; i < dialog.ComboBox1->count(); ++i)
                kinds << dialog.ComboBox1->itemText(i).left(2);
            dialog.bib_2->click();
        });
        dialog.showModal();
        return kinds;
    };
    const QStringList all = offered();
    // The day service must be offered at first, or its absence later would prove nothing.
    ASSERT_TRUE(all.contains(QStringLiteral("15")));
    // The day-service resources made not statutory are no longer offered.
    for (const auto& sigen : master.SigenList)
        if (sigen->ServiceSyuruiCode == QLatin1String("15"))
            sigen->KouseisyoSeitei = false;
    const QStringList statutory = offered();
    EXPECT_FALSE(statutory.contains(QStringLiteral("15")));
    // The other kinds must stay, so an emptied list does not pass.
    EXPECT_TRUE(statutory.contains(QStringLiteral("11")));
}

// Another service and another count are entered before the close, so a dialog that wrote to the
// line while being filled in would be caught in either the code or the count.
TEST_P(StatementEditor, ALineDialogClosedByItsCloseBoxChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        select(screen, rowOf(screen, "151521"));
        modal.queueAction([](ui::Form& form) {
            auto& dialog = static_cast<TfrmTeire&>(form);
            int row = -1;
            for (int r = 1; r < dialog.lvsMeisai->RowCount(); ++r)
                if (dialog.lvsMeisai->Cells(0, r) == QStringLiteral("15･5301"))
                    row = r - 1;
            ASSERT_GE(row, 0);
            dialog.lvsMeisaiClick(row);
            dialog.Edit3->setText(QStringLiteral("5"));
            // Sends the event as the window system does, which a handler can tell apart from a
            // close() called by the dialog's own buttons.
            editortest::pressCloseBox(dialog);
        });
        screen.BitBtn6Click();
        EXPECT_GE(rowOf(screen, "151521"), 0) << "the line keeps its code";
        EXPECT_EQ(screen.lvsMeisai->Cells(3, rowOf(screen, "151521") + 1), QStringLiteral("2"));
        EXPECT_FALSE(screen.Modified());
        screen.bibEnd->click();
    });
}

TEST_P(StatementEditor, EscOnTheProgrammeAndDayDialogsSetsAsTheirButtonsDo)
{
    execute(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号,"
                           " 優先順位, 公費給付率) values (1, to_date('2000/04/01', 'yyyy/mm/dd'), '生活保護', '12', 1, 100)"));
    execute(QStringLiteral("insert into BASIC.利用者公費負担医療等 (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日, 公費負担者番号,"
                           " 公費受給者番号) values ('0000001********', 1, to_date('2024/01/01', 'yyyy/mm/dd'), 12130011, 1234567)"));
    TfrmKohiAdd programmes(database());
    // The dialog is used without the editor here, so the recipient's number is given in its stored
    // form, asterisks included. The date lies after the start of the right on 1 January 2024.
    programmes.RiyosyaID = QStringLiteral("0000001********");
    programmes.KohiDate = d(2024, 4, 1);
    modal.queueAction([&](ui::Form&) {
        programmes.cboKohiNM->setFocus();
        QTest::keyClick(programmes.cboKohiNM, Qt::Key_Escape);
    });
    EXPECT_EQ(programmes.showModal(), ui::mrOk);
    EXPECT_EQ(programmes.SelKohi.KohiName, QStringLiteral("生活保護"));

    // Ten planned days, no actual days yet, and a map of 31 marks, all unset.
    TTankiExchange days{QStringLiteral("10"), {}, QString(31, u'0')};
    TfrmTeikyoubi dialog(days);
    modal.queueAction([&](ui::Form&) {
        messages.clear();
        dialog.Edit2->setFocus();
        // The first Esc tries to set and is refused because the actual days are empty; the dialog
        // stays open. With 9 entered, the same key sets and closes it.
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("短期入所実日数を入力してください。"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.Edit2->setText(QStringLiteral("9"));
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(days.JituNissu, QStringLiteral("9"));
}

TEST_P(StatementEditor, TheShortStayDaysBefore2002SetMarkTheStatementAndTheCloseBoxChangesNothing)
{
    // December 2001 under form 2 is a short-stay month before 2002; the two months replace the
    // defaults of 2003.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 200201, 200112));
    session([&](TfrmPMeisai& screen) {
        ASSERT_NE(screen.CurMeisai(), nullptr);
        // A copy of the map, to be compared after the dialog is closed without setting.
        const QString days = screen.CurMeisai()->DayMap;
        modal.queueAction([&](ui::Form&) {
            // This dialog belongs to the screen, so the action reaches it there and not through
            // the form it is handed.
            TfrmTeikyoubi& dialog = *screen.frmTeikyoubi;
            dialog.Edit1->setText(QStringLiteral("12"));
            // The mark is reversed instead of set, so the entry differs from the stored map
            // whatever the first day was.
            dialog.CheckBox[0]->setChecked(!dialog.CheckBox[0]->isChecked());
            editortest::pressCloseBox(dialog);
        });
        screen.bibTankiClick();
        EXPECT_EQ(screen.CurMeisai()->DayMap, days);
        EXPECT_FALSE(screen.Modified());
        modal.queueAction([&](ui::Form&) {
            TfrmTeikyoubi& dialog = *screen.frmTeikyoubi;
            dialog.Edit1->setText(QStringLiteral("12"));
            dialog.Edit2->setText(QStringLiteral("11"));
            dialog.bib_1->click();
        });
        // Opened a second time and left by its button: the typed texts arrive in the statement as
        // the numbers 12 and 11.
        screen.bibTankiClick();
        EXPECT_EQ(screen.CurMeisai()->TankiKeikakuNissu, 12);
        EXPECT_EQ(screen.CurMeisai()->TankiJitNissu, 11);
        EXPECT_TRUE(screen.Modified()) << "closing asks to save the days";
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
}

// Runs the tests above once for each engine that testEngines gives, with the engine's name in the
// name of the test.
INSTANTIATE_TEST_SUITE_P(Engines, StatementEditor, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
