// The special treatment of a health-facility statement of June 2024 (特別療養費), edited as a
// person would on each engine: items added through their dialog with the units worked out
// from the counts, refused while a figure is missing, summed into the payer's totals, saved
// and read back, and carried over from the recipient's previous claim.

#include "StatementEditorFixture.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXInplaceEdit.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/TokuteiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai2.h"
#include "platform/rtl/ShiftJis.h"

#include <QComboBox>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using ui::MessageAnswer;

// Prepares a June 2024 statement whose treatment items are entered through a dialog, and a master
// with two items of 6 and 10 units. A test queues the work on the dialog, opens it from the screen
// or directly, and then checks the item, the payer's sums and the marker for unsaved changes.
// Setting an item asks whether another follows: Yes keeps it and empties the dialog for the next,
// No closes with mrOk. Giving up an item that was begun asks as well, and items set earlier in the
// same round stay.
class SpecialTreatment : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        // The base SetUp may have skipped or failed; returning from it does not stop this
        // function, so the inserts below wait for this check.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor2");
        // The first entry spells out std::tuple, which fixes the element type of the list; the
        // entries after it are bare braces converted to that type. Taking the type off the first
        // one would leave the loop with nothing to deduce from.
        for (auto [code, name, units] : {std::tuple{"0012", "感染対策指導管理", 6}, {"0025", "褥瘡対策指導管理", 10}})
            execute(QStringLiteral("insert into BASIC.介護特別診療マスタ (\"０１サービス種類CD\", \"０２識別番号\", \"０３履歴番号\","
                                   " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６介護特定診療名称\", \"０７単位数\")"
                                   " values ('60', '%1', '01', '20240401', '20270331', '%2', %3)")
                        .arg(QString::fromUtf8(code), QString::fromUtf8(name))
                        .arg(units));
    }

    // The health-facility statement of June 2024 with no special treatment yet.
    void makeHealthFacilityClaim()
    {
        // Stores the statement as form 8, claimed in July 2024 for June, and empties the payer's
        // special treatments before it is written. Tests therefore start with no item and count
        // from zero.
        storeFacilityAs(8, [](THknRepKyotaku& s) { s.KohiBetu.front()->TokuteiSinryo.clear(); }, 202407, 202406);
    }

    // Writes rows of an older claim straight into the table, in place of editing one through the
    // screen. A row is given as its sequence number, the item's identification and its units.
    void previousClaim(int seikyuYM, int serviceYM, const std::vector<std::tuple<const char*, const char*, int>>& rows)
    {
        // The row has 10 insured and 3 public times, so an item of 10 units gets 100 insured and
        // 30 public units. Marker %6 stands twice, for the insured units and for their total, and
        // one arg call fills both.
        for (const auto& [number, code, units] : rows)
            execute(QStringLiteral("insert into RECEIPT.特定診療費明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                   " 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 傷病名, 識別番号, 介護特定診療名称, 単位数, 保険回数,"
                                   " 保険サービス単位数, 公費回数, 公費サービス単位数, 保険合計単位数)"
                                   " values (%1, %2, 2, 1, '0000003********', '0000034567', 8, 1, '%3', '肺炎', '%4', '前回の項目',"
                                   " %5, 10, %6, 3, %7, %6)")
                        .arg(seikyuYM)
                        .arg(serviceYM)
                        .arg(QString::fromUtf8(number), QString::fromUtf8(code))
                        .arg(units)
                        .arg(units * 10)
                        .arg(units * 3));
    }

    // The dialog of the next add: the master row chosen, the counts typed, set.
    void addItem(TfrmPMeisai& screen, int row, const char* count, bool more)
    {
        // Queues the dialog's work and then presses the button that opens it; the other order
        // would block in the open dialog with no action waiting. The row, the text and the flag
        // are captured by value, and the screen by reference, as it outlives the call.
        modal.queueAction([&screen, row, count, more, this](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            dialog.sagTokuteiMeisai->selectRow(row);
            dialog.sagTokuteiMeisaiClick(row);
            QTest::keyClicks(dialog.edtHokenKai, QString::fromUtf8(count));
            messages.queueAnswer(more ? MessageAnswer::Yes : MessageAnswer::No);
            dialog.bibSetteiClick();
            // After Yes the dialog is open again for a further item. Leaving it untouched closes
            // it, and the blank item is not kept.
            if (more)
                dialog.bibModoruClick();
        });
        screen.bibAdd2->click();
    }
};

TEST(SpecialTreatmentMaster, TheMasterFollowsTheMonthAndTheKindOfFacility)
{
    struct Case {
        int serviceYM;
        int form;
        const char* table;
        const char* caption;
    };
    // Form 92 stands here twice, because its master depends on the month: 200804 still uses the
    // 特定診療 master, 202406 the second 特別診療 master. Forms 8 and 42 share one table and caption. The
    // cases do not pin the month in which the change takes place.
    const Case cases[] = {{202406, 8, "介護特別診療マスタ", "特別療養費明細設定"},
                          {202406, 42, "介護特別診療マスタ", "特別療養費明細設定"},
                          {202406, 92, "介護特別診療マスタ2", "特別診療費明細設定"},
                          {200804, 92, "介護特定診療マスタ", "特定診療費明細設定"},
                          {202406, 9, "介護特定診療マスタ", "特定診療費明細設定"}};
    for (const Case& c : cases) {
        const auto master = TfrmTokuteiMeisai2::masterOf(c.serviceYM, c.form);
        EXPECT_EQ(master.Table, QString::fromUtf8(c.table)) << c.serviceYM << " " << c.form;
        EXPECT_EQ(master.Caption, QString::fromUtf8(c.caption)) << c.serviceYM << " " << c.form;
    }
}

TEST_P(SpecialTreatment, AnItemIsRefusedWhileAFigureIsMissing)
{
    THknRepKyotaku statement;
    TTokuteiMeisai item;
    TfrmTokuteiMeisai2 dialog(database());
    dialog.Meisai = &item;
    dialog.SyoriMode = 0;
    dialog.YosikiCD = 8;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("特別療養費明細設定"));
        // The number is shown without its leading zeros: 0012 in the master is 12 in the list, and
        // the item picked below is likewise written as 25, not 0025.
        ASSERT_EQ(dialog.sagTokuteiMeisai->Cells(0, 1), QStringLiteral("12"));
        messages.clear();
        // Nothing has been picked yet, so the item is asked for before any of the figures.
        dialog.bibSetteiClick();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("特定診療費項目を選択してください。"));
        dialog.sagTokuteiMeisai->selectRow(2);
        dialog.sagTokuteiMeisaiClick(2);
        EXPECT_EQ(dialog.edtTen->text(), QStringLiteral("10"));
        struct Case {
            const char* hokenKai;
            const char* hokenTen;
            const char* kohiKai;
            const char* kohiTen;
            const char* missing;
        };
        // A count and its units belong together. On either side, insured or public, one without
        // the other is refused and the message names the absent one; with all four empty one
        // message names both pairs.
        const Case cases[] = {{"3", "", "", "", "保険分単位数"},
                              {"", "30", "", "", "回数"},
                              {"", "", "2", "", "公費分単位数"},
                              {"", "", "", "20", "公費回数"},
                              {"", "", "", "", "日数・回数、保険対象単位数、又は、公費分回数等、公費対象単位数"}};
        for (const Case& c : cases) {
            // The count goes in ahead of its units, because changing the count works the units
            // out. For the first case 3 × 10 puts 30 into the units, and the next line empties
            // them again; set the other way round, the 30 would stay and the item would be
            // complete.
            dialog.edtHokenKai->setText(QString::fromUtf8(c.hokenKai));
            dialog.edtHokenTen->setText(QString::fromUtf8(c.hokenTen));
            dialog.edtKohiKai->setText(QString::fromUtf8(c.kohiKai));
            dialog.edtKohiTen->setText(QString::fromUtf8(c.kohiTen));
            messages.clear();
            dialog.bibSetteiClick();
            EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.missing) + QStringLiteral("を入力してください。"));
            EXPECT_TRUE(dialog.isVisible());
        }
        // The five refusals and the one before them have left the record as it was created.
        EXPECT_TRUE(item.SikibetuNo.isEmpty()) << "nothing written while refused";
        // 10 units, 3 times and 2 of them public.
        dialog.edtHokenKai->setText(QStringLiteral("3"));
        dialog.edtKohiKai->setText(QStringLiteral("2"));
        // 10 units × 3 times = 30 insured and 10 × 2 = 20 public.
        EXPECT_EQ(dialog.edtHokenTen->text(), QStringLiteral("30"));
        EXPECT_EQ(dialog.edtKohiTen->text(), QStringLiteral("20"));
        // An emptied count empties its units too, instead of leaving a stale 30 or showing 0.
        // Typing the 3 again brings the 30 back.
        dialog.edtHokenKai->clear();
        EXPECT_TRUE(dialog.edtHokenTen->text().isEmpty());
        dialog.edtHokenKai->setText(QStringLiteral("3"));
        // Two lines in the box become one text in the record, joined by a comma, as the last check
        // of this test shows.
        dialog.edtSyobyo->setPlainText(QStringLiteral("肺炎\n尿路感染症"));
        // No further item is wanted, so setting this one closes the dialog with mrOk.
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(item.SikibetuNo, QStringLiteral("25"));
    EXPECT_EQ(item.HokenTanisu, QStringLiteral("30"));
    EXPECT_EQ(item.KohiTanisu, QStringLiteral("20"));
    EXPECT_EQ(item.Syobyo, QStringLiteral("肺炎,尿路感染症"));
}

TEST_P(SpecialTreatment, ItemsAreAddedSummedSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSinryo2)));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSinryo2);
        // A cancelled add leaves no row behind.
        modal.queueAction([&](ui::Form&) { screen.frmTokuteiMeisai2->bibModoruClick(); });
        screen.bibAdd2->click();
        // The claim was stored without any treatment, yet the screen has a record to add into;
        // after the cancelled add it exists and holds no item.
        ASSERT_NE(screen.CurTokutei(), nullptr);
        EXPECT_TRUE(screen.CurTokutei()->Items.empty());
        // Two in one go (the empty third is not kept), then a third.
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            dialog.sagTokuteiMeisai->selectRow(1);
            dialog.sagTokuteiMeisaiClick(1);
            // Typed key by key into the emptied field, so the units come from the same path a
            // user's input takes: 6 × 30 = 180.
            QTest::keyClicks(dialog.edtHokenKai, QStringLiteral("30"));
            shot(dialog, QStringLiteral("special-treatment-dialog"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            dialog.sagTokuteiMeisai->selectRow(2);
            dialog.sagTokuteiMeisaiClick(2);
            QTest::keyClicks(dialog.edtHokenKai, QStringLiteral("4"));
            // Yes here opens a third, blank item, and the close that follows drops it. That is why
            // two items are expected below.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            dialog.bibModoruClick();
        });
        screen.bibAdd2->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 2u);
        EXPECT_EQ(screen.CurTokutei()->HokenGokei, QStringLiteral("220"));  // 6 × 30 + 10 × 4
        EXPECT_TRUE(screen.Modified());
        // Moved down and back.
        screen.lvsTokuteiMeisai2->SetRow(1);
        screen.bibDown2->click();
        EXPECT_EQ(screen.lvsTokuteiMeisai2->Cells(1, 1), QStringLiteral("25"));
        // The selection has gone down with the item and is on the last row now, so this click
        // changes nothing. Had it stayed on row 1, the two items would have changed places again.
        screen.bibDown2->click();
        EXPECT_EQ(screen.lvsTokuteiMeisai2->Cells(1, 2), QStringLiteral("12")) << "the last row stays last";
        shot(screen, QStringLiteral("special-treatment-tab"));
        // Saving asks first. Once it is done the statement is no longer marked, and ending the
        // screen needs no answer.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    session([&](TfrmPMeisai& screen) {
        ASSERT_NE(screen.CurTokutei(), nullptr);
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 2u);
        // The order after the move was saved, not the order in which the items were added.
        EXPECT_EQ(screen.lvsTokuteiMeisai2->Cells(1, 1), QStringLiteral("25"));
        // Column 5 shows the insured units, here of the item now in second place: 6 × 30 = 180.
        EXPECT_EQ(screen.lvsTokuteiMeisai2->Cells(5, 2), QStringLiteral("180"));
        // Changed: the count of the first.
        screen.lvsTokuteiMeisai2->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            // For a change the list is closed: the item stays what it is and its figures alone can
            // be edited.
            EXPECT_FALSE(dialog.sagTokuteiMeisai->isEnabled());
            EXPECT_EQ(dialog.edtHokenKai->text(), QStringLiteral("4"));
            dialog.edtHokenKai->setText(QStringLiteral("5"));
            // No answer is queued here, since changing an item, unlike adding one, does not go on
            // to a next.
            dialog.bibSetteiClick();
        });
        screen.bibEdit2->click();
        // The sum is taken anew after the change: 10 × 5 + 6 × 30 = 230.
        EXPECT_EQ(screen.CurTokutei()->HokenGokei, QStringLiteral("230"));
        messages.queueAnswer(MessageAnswer::Yes);
        // Deletes the selected first row after the Yes queued above, which takes its 50 units out
        // of the sum: 230 − 50 = 180.
        screen.bibDel2->click();
        EXPECT_EQ(screen.CurTokutei()->Items.size(), 1u);
        EXPECT_EQ(screen.CurTokutei()->HokenGokei, QStringLiteral("180"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(SpecialTreatment, ThePreviousClaimsItemsReplaceTheItemsWhenAskedAndFromApril2003Only)
{
    ASSERT_NO_FATAL_FAILURE(makeHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSinryo2);
        // One item is entered first, so that the test can tell replacing the items from adding to
        // them.
        addItem(screen, 1, "30", false);
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 1u);
        messages.clear();
        screen.btnGetPreTokutei->click();
        // With no older claim in the table the command tells so and asks nothing.
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("前回データはありません"));

        // Claimed in April 2003 but for services of March 2003: the service month decides, and it
        // lies before the limit, Heisei 15 being 2003.
        previousClaim(200304, 200303, {{"01", "0012", 6}});
        messages.clear();
        screen.btnGetPreTokutei->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("平成15年3月以前のデータは複写できません"));

        // This claim is newer than the one of 2003, which is still in the table, and it is the one
        // offered. The question names its service month, May of Reiwa 6, and not the claim month
        // 202406.
        previousClaim(202406, 202405, {{"01", "0012", 6}, {"02", "0025", 10}, {"99", "", 0}});
        messages.clear();
        messages.queueAnswer(MessageAnswer::No);
        screen.btnGetPreTokutei->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("令和6年5月提供分の前回データがあります\r\n置き換えてもよろしいですか？"));
        EXPECT_EQ(screen.CurTokutei()->Items.size(), 1u) << "answered No";
        // Yes puts the three rows in place of the item entered above; had they been added to it
        // there would be four.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.btnGetPreTokutei->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 3u);
        // Taken from the row as stored: 10 units × 10 times = 100.
        EXPECT_EQ(screen.CurTokutei()->Items[1]->HokenTanisu, QStringLiteral("100"));
        EXPECT_TRUE(screen.CurTokutei()->Items[1]->KohiTanisu.isEmpty()) << "no public expense on this statement";
        // The name of the disease comes over with the items.
        EXPECT_EQ(screen.CurTokutei()->Syobyo, QStringLiteral("肺炎"));
        // A copied item keeps the number as the old row has it, 0025, whereas one picked in the
        // dialog is written as 25.
        EXPECT_EQ(screen.lvsTokuteiMeisai2->Cells(1, 2), QStringLiteral("0025"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(SpecialTreatment, EmergencyDiseasesDatesUnitsRemarksAndInstitutionsAreWrittenSavedAndReadBack)
{
    // The region and the institution are needed by the search window opened near the end of the
    // first session; the institution refers to the region by its code 01.
    execute(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('地域区分', '01', '東地区')"));
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 地域ＣＤ) values ('1', 0, '東病院', '01')"));
    ASSERT_NO_FATAL_FAILURE(makeHealthFacilityClaim());
    // The character 検 takes two bytes in Shift_JIS and a Latin letter one: 30 × 2 + 6 = 66, two
    // bytes over the limit.
    const QString longRemark = QString(30, u'検') + QStringLiteral("ABCDEF");  // 66 bytes
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsRyoyo)));
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        // Points into the statement the screen holds, so the checks below read what an edit wrote
        // without asking the screen again. It is not to be used once the session is over.
        THknRepKinkyuRyoyo* k = screen.CurKinkyu();
        ASSERT_NE(k, nullptr);
        screen.BEdit[0]->setText(QStringLiteral("肺炎"));
        // Choosing the third date sets it as for the others; clearing its box takes it back.
        screen.DateTimePicker[2]->setDate(QDate(2024, 6, 5));
        EXPECT_TRUE(screen.CheckBoxKI[2]->isChecked());
        EXPECT_EQ(k->TiryoStartDate[2], editortest::d(2024, 6, 5));
        screen.CheckBoxKI[2]->click();
        // A date not set is -1 in the record, and its text is empty.
        EXPECT_EQ(k->TiryoStartDate[2], -1);
        EXPECT_TRUE(k->TiryoStart[2].isEmpty());
        // The picker keeps its date while the box is clear, so ticking the box again brings back 5
        // June without another choice.
        screen.CheckBoxKI[2]->click();
        EXPECT_EQ(k->TiryoStart[2], QStringLiteral("2024/06/05"));
        EXPECT_EQ(k->Syobyo[0], QStringLiteral("肺炎"));
        // Specified disease: units × days, "0単位" while either is missing.
        screen.pagKinkyu->setCurrentWidget(screen.tabSyotei);
        screen.SYEdit[0]->setText(QStringLiteral("尿路感染症"));
        screen.SYEdit4->setText(QStringLiteral("239"));
        // The days are still empty, so no product can be made. With 3 days it becomes 239 × 3 =
        // 717.
        EXPECT_EQ(screen.SYPanel6->text(), QStringLiteral("0単位"));
        screen.SYEdit5->setText(QStringLiteral("3"));
        EXPECT_EQ(screen.SYPanel6->text(), QStringLiteral("717単位"));
        EXPECT_EQ(k->SyoteiSyokei, QStringLiteral("717"));
        // Days that are no whole number (put in past the key filter) are told; the texts stay
        // in the record and no product is stored, as for the emergency management units.
        messages.clear();
        // Setting the text from code passes by the filter on keys, which is how such a value can
        // reach the calculation here.
        screen.SYEdit5->setText(QStringLiteral("3x"));
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("'3x' は整数ではありません。"));
        EXPECT_EQ(k->SyoteiNissu, QStringLiteral("3x"));
        EXPECT_EQ(k->SyoteiSyokei, QStringLiteral("0"));
        EXPECT_EQ(screen.SYPanel6->text(), QStringLiteral("0単位"));
        // The emergency management units get the same treatment with their own pair of fields: a
        // good first factor, then 2x as the second.
        screen.Edit10->setText(QStringLiteral("30"));
        messages.clear();
        screen.Edit11->setText(QStringLiteral("2x"));
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("'2x' は整数ではありません。"));
        EXPECT_EQ(k->KinkyuSyokei, QStringLiteral("0"));
        // Both faulty entries are taken back before saving. The 717 has to be restored, because
        // the second session expects to read it.
        screen.Edit11->clear();
        screen.SYEdit5->setText(QStringLiteral("3"));
        EXPECT_EQ(k->SyoteiSyokei, QStringLiteral("717"));
        // Remarks: cut to 64 bytes at a whole character; only filled rows kept, in order.
        screen.pagKinkyu->setCurrentWidget(screen.tabKinkyuji);
        screen.TekiyoGrid1->SetCells(1, 1, QStringLiteral("往診あり"));
        // Row 2 stays blank on purpose. The record then holds two remarks, with the one from row 3
        // at index 1.
        screen.TekiyoGrid1->SetCells(1, 3, longRemark);
        // 60 bytes for the 30 wide characters leave room for four letters, so E and F are dropped.
        EXPECT_EQ(rtl::byteLength(screen.TekiyoGrid1->Cells(1, 3)), 64);
        ASSERT_EQ(k->Tekiyo.count(), 2);
        EXPECT_EQ(k->Tekiyo.at(1), QString(30, u'検') + QStringLiteral("ABCD"));
        // Typed, a remark takes no key past its 64 bytes; backspace still works at the limit.
        screen.TekiyoGrid1->setFocus();
        // The model's index takes the row first and the column second, the reverse of Cells(1, 3),
        // which names the same cell.
        screen.TekiyoGrid1->edit(screen.TekiyoGrid1->Grid().index(3, 1));
        TInplaceEditList* editor = screen.TekiyoGrid1->InplaceEditor();
        // The editor exists while a cell is being edited; the rest of this part depends on it, so
        // its absence ends the action.
        ASSERT_NE(editor, nullptr);
        // The key events are built by hand so that their text can carry a character such as 検,
        // which has no Latin key. sendEvent delivers them at once, so the editor's text can be
        // compared directly afterwards.
        const auto typeText = [editor](const QString& text) {
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 : Qt::Key_A, Qt::NoModifier, QString(c));
                QApplication::sendEvent(editor, &press);
            }
        };
        editor->clear();
        // 31 × 2 + 2 = 64 bytes, exactly the limit, so everything typed is still taken.
        typeText(QString(31, u'検') + QStringLiteral("AB"));
        const QString full = QString(31, u'検') + QStringLiteral("AB");
        EXPECT_EQ(editor->text(), full);
        typeText(QStringLiteral("C検"));
        EXPECT_EQ(editor->text(), full) << "no key past 64 bytes";
        // Takes the B away and leaves 63 bytes. The wide character would make 65 and is refused,
        // while the letter Z fills the last byte.
        QTest::keyClick(editor, Qt::Key_Backspace);
        typeText(QStringLiteral("検"));
        EXPECT_EQ(editor->text(), QString(31, u'検') + QStringLiteral("A")) << "two bytes do not fit in one";
        typeText(QStringLiteral("Z"));
        EXPECT_EQ(editor->text(), QString(31, u'検') + QStringLiteral("AZ"));
        screen.TekiyoGrid1->setFocus();
        // The institution of the visits picked from the master.
        modal.queueAction([&](ui::Form&) {
            screen.frmByoinKensaku->sgdByoin->SetRow(1);
            screen.frmByoinKensaku->bibSentaku->click();
        });
        // Opens the search window in which the queued action picks the first institution. Its name
        // has to reach both the field and the record.
        screen.BitBtn8->click();
        EXPECT_EQ(screen.Edit13->text(), QStringLiteral("東病院"));
        EXPECT_EQ(k->OusinKikan, QStringLiteral("東病院"));
        shot(screen, QStringLiteral("emergency-tab"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.BEdit[0]->text(), QStringLiteral("肺炎"));
        EXPECT_TRUE(screen.CheckBoxKI[2]->isChecked());
        // A date never chosen comes back with its box clear, which shows that the saved blank was
        // not read as some day.
        EXPECT_FALSE(screen.CheckBoxKI[0]->isChecked());
        EXPECT_EQ(screen.DateTimePicker[2]->date(), QDate(2024, 6, 5));
        EXPECT_EQ(screen.SYEdit[0]->text(), QStringLiteral("尿路感染症"));
        EXPECT_EQ(screen.SYPanel6->text(), QStringLiteral("717単位"));
        // The blank row was not kept, so the remark from row 3 is now in row 2. It is the text cut
        // from longRemark, not what was tried out in the cell editor afterwards.
        EXPECT_EQ(screen.TekiyoGrid1->Cells(1, 2), QString(30, u'検') + QStringLiteral("ABCD"));
        EXPECT_EQ(screen.Edit13->text(), QStringLiteral("東病院"));
        // Filling the fields on opening must not count as an edit, or ending the screen would ask
        // about changes nobody made.
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
}

TEST_P(SpecialTreatment, AClickOnAnItemRowPicksThatItem)
{
    TTokuteiMeisai item;
    TfrmTokuteiMeisai2 dialog(database());
    dialog.Meisai = &item;
    dialog.SyoriMode = 0;
    dialog.YosikiCD = 8;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        // The first row is 0012 (6 units), the second 0025 (10 units).
        editortest::clickRow(*dialog.sagTokuteiMeisai, 1);
        EXPECT_EQ(dialog.edtTen->text(), QStringLiteral("6"));
        EXPECT_EQ(dialog.sagTokuteiMeisai->Row(), 1);
        // The second click has to move the selection and replace the units of the first item, 6,
        // by those of the second, 10.
        editortest::clickRow(*dialog.sagTokuteiMeisai, 2);
        EXPECT_EQ(dialog.edtTen->text(), QStringLiteral("10"));
        EXPECT_EQ(dialog.sagTokuteiMeisai->Row(), 2);
        dialog.edtHokenKai->setText(QStringLiteral("2"));
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(item.SikibetuNo, QStringLiteral("25"));
    EXPECT_EQ(item.Name, QStringLiteral("褥瘡対策指導管理"));
    // 10 units × 2 times, worked out from the count although the item was chosen with the mouse.
    EXPECT_EQ(item.HokenTanisu, QStringLiteral("20"));
}

TEST_P(SpecialTreatment, ACountChangedLeavesTheUnitsTypedForTheOtherCount)
{
    TTokuteiMeisai item;
    TfrmTokuteiMeisai2 dialog(database());
    dialog.Meisai = &item;
    dialog.SyoriMode = 0;
    dialog.YosikiCD = 8;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        // Row 2 is the item of 10 units, the base of all the products below.
        dialog.sagTokuteiMeisai->SetRow(2);
        dialog.sagTokuteiMeisaiClick(2);
        // 10 units: 2 public times make 20, typed over as 15; then 3 insured times make 30.
        dialog.edtKohiKai->setText(QStringLiteral("2"));
        EXPECT_EQ(dialog.edtKohiTen->text(), QStringLiteral("20"));
        dialog.edtKohiTen->setText(QStringLiteral("15"));
        // Changing the insured count works out the insured units alone. If both products were made
        // again, the 15 typed for the public side would turn back into 20.
        dialog.edtHokenKai->setText(QStringLiteral("3"));
        EXPECT_EQ(dialog.edtHokenTen->text(), QStringLiteral("30"));
        EXPECT_EQ(dialog.edtKohiTen->text(), QStringLiteral("15"));
        // And the other way round: 25 typed over the 30, then the public count changed to 1.
        dialog.edtHokenTen->setText(QStringLiteral("25"));
        dialog.edtKohiKai->setText(QStringLiteral("1"));
        EXPECT_EQ(dialog.edtKohiTen->text(), QStringLiteral("10"));
        EXPECT_EQ(dialog.edtHokenTen->text(), QStringLiteral("25"));
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    // The record gets the mixture as it stands in the fields: 25 typed by hand and 10 worked out
    // from the count of 1.
    EXPECT_EQ(item.HokenTanisu, QStringLiteral("25"));
    EXPECT_EQ(item.KohiTanisu, QStringLiteral("10"));
}

TEST_P(SpecialTreatment, AnItemSettledBeforeTheNextIsDiscardedStaysAndMarksTheStatement)
{
    ASSERT_NO_FATAL_FAILURE(makeHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSinryo2);
        // The starting point for the check further down: opening the tab has not marked the
        // statement.
        EXPECT_FALSE(screen.Modified());
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            dialog.sagTokuteiMeisai->SetRow(1);
            dialog.sagTokuteiMeisaiClick(1);
            dialog.edtHokenKai->setText(QStringLiteral("30"));
            // Yes settles the first item at once and clears the dialog for the next one.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            // The next one begun, then given up.
            dialog.sagTokuteiMeisai->SetRow(2);
            dialog.sagTokuteiMeisaiClick(2);
            // No discards the item begun in row 2. It has no hold on the one already settled.
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibModoruClick();
        });
        screen.bibAdd2->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 1u);
        EXPECT_EQ(screen.CurTokutei()->Items[0]->SikibetuNo, QStringLiteral("12"));
        EXPECT_EQ(screen.CurTokutei()->HokenGokei, QStringLiteral("180"));  // 6 × 30
        EXPECT_TRUE(screen.Modified()) << "closing asks to save the item";
        // The window's close box after typing asks as 閉じる does.
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            dialog.sagTokuteiMeisai->SetRow(2);
            dialog.sagTokuteiMeisaiClick(2);
            dialog.edtHokenKai->setText(QStringLiteral("4"));
            messages.clear();
            // Cancel takes back the attempt to close: the dialog stays open with the count of 4
            // still in it, for the second attempt to keep.
            messages.queueAnswer(MessageAnswer::Cancel);
            editortest::pressCloseBox(dialog);
            EXPECT_EQ(messages.lastMessage().caption, dialog.caption()) << "the question to keep what was typed";
            EXPECT_TRUE(dialog.isVisible());
            // Yes keeps the item as the set button would, and the dialog then closes.
            messages.queueAnswer(MessageAnswer::Yes);
            editortest::pressCloseBox(dialog);
        });
        screen.bibAdd2->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 2u);
        EXPECT_EQ(screen.CurTokutei()->HokenGokei, QStringLiteral("220"));  // 6 × 30 + 10 × 4
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

// The suite's tests are expanded when the test program starts, so those defined below this line
// are run for the engines too.
INSTANTIATE_TEST_SUITE_P(Engines, SpecialTreatment, db::testing::testEngines(), db::testing::engineTestName);

TEST_P(SpecialTreatment, TheEmergencyAndSpecialCareTotalsAreWrittenToTheirOwnBlockWithThePayersRates)
{
    ASSERT_NO_FATAL_FAILURE(makeHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        // The grids for the totals of emergency and special care sit on pages of their own, shown
        // for this kind of facility.
        ASSERT_TRUE(screen.pagIryo->isTabVisible(screen.pagIryo->indexOf(screen.tabKinkyu)));
        struct Case {
            TZXStringDataGrid* grid;
            // Index into the payer's Iryohi blocks. Blocks 1 and 2 belong to the two grids here;
            // block 0 holds the other totals and has to stay untouched.
            std::size_t block;
        };
        // The grids name the columns they write.
        EXPECT_EQ(screen.sgdBill_2_Kinkyu->Cells(1, 0), QStringLiteral("保険分特定治療"));
        EXPECT_EQ(screen.sgdBill_2_Kinkyu->Cells(2, 0), QStringLiteral("公費分特定治療"));
        EXPECT_EQ(screen.sgdBill_2_Tokutei->Cells(1, 0), QStringLiteral("保険分特別療養費"));
        EXPECT_EQ(screen.sgdBill_2_Tokutei->Cells(0, 1), QStringLiteral("単位数合計(単位)"));
        const Case cases[] = {{screen.sgdBill_2_Kinkyu, 1}, {screen.sgdBill_2_Tokutei, 2}};
        for (const Case& c : cases) {
            // A copy, not a reference: compared with the live block after the typing, it shows
            // whether anything in block 0 was changed.
            const THknRepIryohiBlock before = screen.CurKohi()->Syukei.Iryohi[0];
            // Column, row and text of a cell. Column 1 is the insured side and column 2 the public
            // one; row 1 takes the units, row 4 the amount claimed and row 5 the amount paid. The
            // six texts differ, so a value landing in a wrong field is noticed.
            const QString cells[][3] = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("120")},
                                        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("30")},
                                        {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("1188")},
                                        {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("132")},
                                        {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("327")},
                                        {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")}};
            for (const auto& [col, row, text] : cells)
                c.grid->SetCells(col.toInt(), row.toInt(), text);
            // Row 3 is the rate. It is 81 for the first grid and 82 for the second, so the second
            // round cannot pass on the value left by the first.
            c.grid->SetCells(1, 3, QString::number(80 + int(c.block)));
            const THknRepIryohiBlock& b = screen.CurKohi()->Syukei.Iryohi[c.block];
            EXPECT_EQ(b.Tensu, QStringLiteral("120")) << c.block;
            EXPECT_EQ(b.KohiTensu, QStringLiteral("30"));
            EXPECT_EQ(b.Seikyu, QStringLiteral("1188"));
            EXPECT_EQ(b.Futan, QStringLiteral("132"));
            EXPECT_EQ(b.KohiSeikyu, QStringLiteral("327"));
            EXPECT_EQ(b.KohiFutan, QStringLiteral("0"));
            // The rate typed in either grid is the payer's one rate; the block of the other
            // totals is left as it was.
            EXPECT_EQ(screen.CurKohi()->HokenRitu, 80 + int(c.block));
            EXPECT_EQ(screen.CurKohi()->Syukei.Iryohi[0].Tensu, before.Tensu);
            EXPECT_EQ(screen.CurKohi()->Syukei.Iryohi[0].Seikyu, before.Seikyu);
        }
        EXPECT_FALSE(screen.Modified()) << "typing into the grids does not mark the statement";
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
}

TEST_P(SpecialTreatment, TheBasicRemarksOfAMedicalCareInstitutionAreWrittenSavedAndReadBack)
{
    // Stored as form 92 with nothing altered, since the two fields under test are filled in
    // through the screen.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(92, [](THknRepKyotaku&) {}, 202407, 202406));
    // Picks the stored row of exactly this statement: the months and the form are those given to
    // storeFacilityAs.
    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 202407"
                                       " and サービス提供年月 = 202406 and 様式ＣＤ = 92");
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        ASSERT_TRUE(ui::visibleFlag(screen.grpKihonTekiyo));
        // The entry for no setting and twenty codes. The codes are in half-width kana, so a text
        // to be looked up has to be written the same way.
        ASSERT_EQ(screen.cboRiyosyaJyotai->count(), 21);
        EXPECT_EQ(screen.cboRiyosyaJyotai->itemText(0), QStringLiteral("(設定なし)"));
        EXPECT_EQ(screen.cboRiyosyaJyotai->itemText(20), QStringLiteral("ﾇ"));
        // The code holds six characters; what goes beyond is not taken.
        QTest::keyClicks(screen.edtRiyosyaDPCCode, QStringLiteral("0401201"));
        EXPECT_EQ(screen.CurMeisai()->DpcCode, QStringLiteral("040120"));
        screen.cboRiyosyaJyotai->setCurrentIndex(screen.cboRiyosyaJyotai->findText(QStringLiteral("ﾊA")));
        EXPECT_EQ(screen.CurMeisai()->RiyosyaJotaiCode, QStringLiteral("ﾊA"));
        // The first entry stands for no code: the record becomes empty and does not take the label
        // (設定なし).
        screen.cboRiyosyaJyotai->setCurrentIndex(0);
        EXPECT_TRUE(screen.CurMeisai()->RiyosyaJotaiCode.isEmpty());
        // The choice that is saved; the earlier ones only showed setting and clearing.
        screen.cboRiyosyaJyotai->setCurrentIndex(screen.cboRiyosyaJyotai->findText(QStringLiteral("ﾘC")));
        // Without the sibling module the picker offers nothing and changes nothing.
        messages.clear();
        screen.btnRiyosyaDPCCode->click();
        screen.BitBtnByomei[0]->click();
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(screen.edtRiyosyaDPCCode->text(), QStringLiteral("040120"));
        shot(screen, QStringLiteral("basic-remarks"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEnd->click();
    });
    // The two columns of the row come joined by a bar. value(0) yields an empty text if no row was
    // found, so the comparison fails cleanly instead of reading past the list.
    EXPECT_EQ(stored(QStringLiteral("select DPCコード, 利用者状態等コード from RECEIPT.利用状況"), key).value(0),
              QStringLiteral("040120|ﾘC"));
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.edtRiyosyaDPCCode->text(), QStringLiteral("040120"));
        EXPECT_EQ(screen.cboRiyosyaJyotai->currentText(), QStringLiteral("ﾘC"));
        screen.bibEnd->click();
    });
}

// ---- the special treatment before April 2003 --------------------------------------------

class EarlierSpecialTreatment : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        // As in the other fixtures, a skip in the base SetUp must keep the inserts below from
        // running.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor3");
        // Two categories under the code kind C050, valid until the end of March 2003. Their codes
        // 1 and 2 are what the items below refer to in their last column.
        for (auto [code, name] : {std::pair{"1", "指導管理等"}, {"2", "リハビリテーション"}})
            execute(QStringLiteral("insert into BASIC.各種コードファイル (\"０１コード種別番号\", \"０３分類コード種別NO\","
                                   " \"０４分類コード\", \"０５コード\", \"０６コード略称\", \"０７適用開始年月日\", \"０８適用終了年月日\")"
                                   " values ('C050', '0', '0', '%1', '%2', '20000401', '20030331')")
                        .arg(QString::fromUtf8(code), QString::fromUtf8(name)));
        // The last item is not valid in January 2001, whose items the dialog offers.
        for (auto [code, name, units, category, from] :
             {std::tuple{"0012", "感染対策指導管理", 5, 1, "20000401"}, {"0013", "褥瘡対策指導管理", 10, 1, "20000401"},
              {"0021", "理学療法", 30, 2, "20000401"}, {"0014", "新しい指導", 7, 1, "20020401"}})
            execute(QStringLiteral("insert into BASIC.介護特定診療マスタ (\"０１サービス種類CD\", \"０２識別番号\", \"０３履歴番号\","
                                   " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６介護特定診療名称\", \"０７単位数\","
                                   " \"１１介護特定診療区分\") values ('60', '%1', '01', '%2', '20030331', '%3', %4, %5)")
                        .arg(QString::fromUtf8(code), QString::fromUtf8(from), QString::fromUtf8(name))
                        .arg(units)
                        .arg(category));
    }

    // A medical-care facility statement of March 2003 with its special treatment but no item.
    void makeEarlierClaim()
    {
        // The months are left to the defaults of storeFacilityAs. The statement read back further
        // down is the one claimed in April 2003 for March.
        storeFacilityAs(9, [](THknRepKyotaku& statement) {
            THknRepKohiBetu& payer = *statement.KohiBetu[0];
            payer.TokuteiSinryo.clear();
            // Built anew with a disease and no items, then handed to the payer, which owns it from
            // there on. The lambda runs before the statement is stored.
            auto treatment = std::make_unique<THknRepTokuteiSinryo>();
            treatment->Syobyo = QStringLiteral("肺炎");
            payer.TokuteiSinryo.push_back(std::move(treatment));
        });
    }

    static void choose(TfrmTokuteiMeisai& dialog, int category, int row)
    {
        // The category comes first, because it decides which items the list holds. It counts from
        // 0, the row from 1: category 1 and row 1 give 理学療法.
        dialog.cbbTokuteiKubun->setCurrentIndex(category);
        dialog.sagTokuteiMeisai->selectRow(row - 1);
        dialog.sagTokuteiMeisaiClick(row);
    }
};

TEST_P(EarlierSpecialTreatment, TheRemarkIsMadeFromTheItemAndItsFiguresInFullWidth)
{
    struct Case {
        const char* ten;
        const char* hokenKai;
        const char* kohiKai;
        const char* remark;
        const char* hokenTen;
        const char* kohiTen;
    };
    // The remark shows the units and one count. The insured count is used when there is one, as in
    // 5 × 20 of the third case, which also has 4 public times; without it the public count takes
    // its place, as in 150 × 2. The units are still worked out for both sides: 5 × 20 = 100 and 5
    // × 4 = 20.
    const Case cases[] = {
        {"150", "3", "", "＠１２　感染対策指導管理　１５０×３　／", "450", ""},
        {"150", "", "2", "＠１２　感染対策指導管理　１５０×２　／", "", "300"},
        {"5", "20", "4", "＠１２　感染対策指導管理　５×２０　／", "100", "20"},
    };
    TTokuteiMeisai item;
    TfrmTokuteiMeisai dialog(database());
    dialog.Meisai = &item;
    dialog.ServiceYM = 200303;
    // One dialog and one item serve all the cases, so a round also shows that figures left from
    // the round before are replaced.
    for (const Case& c : cases) {
        modal.queueAction([&](ui::Form&) {
            ASSERT_EQ(dialog.cbbTokuteiKubun->count(), 2);
            EXPECT_EQ(dialog.cbbTokuteiKubun->currentText(), QStringLiteral("指導管理等"));
            ASSERT_EQ(dialog.sagTokuteiMeisai->RowCount(), 3) << "only the items of January 2001";
            // The list puts a full-width sign before half-width digits, while the remark has the
            // number in full width throughout.
            EXPECT_EQ(dialog.sagTokuteiMeisai->Cells(0, 1), QStringLiteral("＠12"));
            choose(dialog, 0, 1);
            // Picking the item brings the master's 5 units back, even after a round that set 150.
            EXPECT_EQ(dialog.edtTen->text(), QStringLiteral("5"));
            dialog.edtTen->setText(QString::fromUtf8(c.ten));
            dialog.edtHokenKai->setText(QString::fromUtf8(c.hokenKai));
            dialog.edtKohiKai->setText(QString::fromUtf8(c.kohiKai));
            EXPECT_EQ(dialog.edtTekiyo->text(), QString::fromUtf8(c.remark));
            EXPECT_EQ(dialog.edtHokenTen->text(), QString::fromUtf8(c.hokenTen));
            EXPECT_EQ(dialog.edtKohiTen->text(), QString::fromUtf8(c.kohiTen));
            dialog.bibSetteiClick();
        });
        ASSERT_EQ(dialog.showModal(), ui::mrOk) << c.remark;
        // This dialog writes the number with its leading zeros, and the category by its code 1
        // rather than by its place 0 in the box.
        EXPECT_EQ(item.SikibetuNo, QStringLiteral("0012"));
        EXPECT_EQ(item.Kubun, QStringLiteral("1"));
        EXPECT_EQ(item.Name, QStringLiteral("感染対策指導管理"));
        EXPECT_EQ(item.Tekiyo, QString::fromUtf8(c.remark));
        EXPECT_EQ(item.HokenTanisu, QString::fromUtf8(c.hokenTen));
        // The item is filled from now on, so the following rounds open it as a change.
        dialog.SyoriMode = 1;
    }
}

TEST_P(EarlierSpecialTreatment, AnItemIsRefusedNamingTheFirstMissingFigureAndNothingIsWritten)
{
    struct Case {
        bool chosen;
        const char* ten;
        const char* hokenKai;
        const char* hokenTen;
        const char* kohiKai;
        const char* kohiTen;
        const char* tekiyo;  // null: the remark as made
        const char* message;
    };
    // A case is complete up to the one thing it lacks. A remark of two blanks counts as none. The
    // case without units brings its own remark, so that the refusal can only concern the units.
    // The last case has neither count nor units on either side and is answered by one message that
    // names both pairs.
    const Case cases[] = {
        {false, "5", "2", "10", "", "", nullptr, "特定診療費項目を選択してください。"},
        {true, "5", "2", "10", "", "", "  ", "摘要を入力してください。"},
        {true, "", "2", "10", "", "", "＠１２", "単位数を入力してください。"},
        {true, "5", "2", "", "", "", nullptr, "保険対象単位数を入力してください。"},
        {true, "5", "", "10", "", "", nullptr, "日数・回数を入力してください。"},
        {true, "5", "", "", "3", "", nullptr, "公費対象単位数を入力してください。"},
        {true, "5", "", "", "", "15", nullptr, "公費分回数等を入力してください。"},
        {true, "5", "", "", "", "", nullptr, "日数・回数、保険対象単位数、又は、公費分回数等、公費対象単位数を入力してください。"},
    };
    TTokuteiMeisai item;
    TfrmTokuteiMeisai dialog(database());
    dialog.Meisai = &item;
    dialog.ServiceYM = 200303;
    for (const Case& c : cases) {
        messages.clear();
        modal.queueAction([&](ui::Form&) {
            if (c.chosen)
                choose(dialog, 0, 1);
            dialog.edtTen->setText(QString::fromUtf8(c.ten));
            // Counts before units: a count works out its units, and the case's own text has to
            // have the last word, as with the count of 2 whose 10 units are then emptied.
            dialog.edtHokenKai->setText(QString::fromUtf8(c.hokenKai));
            dialog.edtKohiKai->setText(QString::fromUtf8(c.kohiKai));
            dialog.edtHokenTen->setText(QString::fromUtf8(c.hokenTen));
            dialog.edtKohiTen->setText(QString::fromUtf8(c.kohiTen));
            // The remark goes in last, since the changes to the figures above make it anew.
            if (c.tekiyo != nullptr)
                dialog.edtTekiyo->setText(QString::fromUtf8(c.tekiyo));
            dialog.bibSetteiClick();
            EXPECT_TRUE(dialog.isVisible()) << c.message;
            EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("特定診療費明細設定"));
            // Closing with the input asks first; No leaves it unsaved.
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibModoruClick();
        });
        EXPECT_EQ(dialog.showModal(), ui::mrCancel) << c.message;
        // The item is shared by all the cases, so a single write in any round would show here.
        EXPECT_TRUE(item.SikibetuNo.isEmpty()) << c.message;
    }
}

TEST_P(EarlierSpecialTreatment, ItemsAreAddedSummedByCategoryMovedWithTheirRemarksSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeEarlierClaim());
    // Restricts the queries to this one statement: form 9, claimed in April 2003 for March.
    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200304"
                                       " and サービス提供年月 = 200303 and 様式ＣＤ = 9");
    const QString first = QStringLiteral("＠１２　感染対策指導管理　５×２０　／");
    const QString second = QStringLiteral("＠２１　理学療法　３０×３　／");
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSinryo);
        ASSERT_TRUE(ui::visibleFlag(screen.bibAdd));
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai& dialog = *screen.frmTokuteiMeisai;
            choose(dialog, 0, 1);
            QTest::keyClicks(dialog.edtHokenKai, QStringLiteral("20"));
            shot(dialog, QStringLiteral("treatment-item-dialog-2003"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            choose(dialog, 1, 1);
            // Only the public count is given, so the remark takes the 3 from it and the insured
            // side stays without units.
            QTest::keyClicks(dialog.edtKohiKai, QStringLiteral("3"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            // Nothing typed for a third: it is not kept.
            dialog.bibModoruClick();
        });
        screen.bibAdd->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 2u);
        // 感染対策指導管理 5 units × 20 = 100 insurance units in category 1; 理学療法 30 × 3 =
        // 90 public units in category 2.
        EXPECT_EQ(screen.HEdit[0]->text(), QStringLiteral("100"));
        // The fields are arrays with one place per category, category 2 being at index 1. HEdit
        // holds the insured units, KEdit the public ones.
        EXPECT_EQ(screen.KEdit[1]->text(), QStringLiteral("90"));
        // The totals over the categories, insured in Edit18 and public in Edit19.
        EXPECT_EQ(screen.Edit18->text(), QStringLiteral("100"));
        EXPECT_EQ(screen.Edit19->text(), QStringLiteral("90"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 1), first);
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 2), second);
        EXPECT_TRUE(screen.Modified());
        // A cancelled add leaves nothing behind.
        modal.queueAction([&](ui::Form&) { screen.frmTokuteiMeisai->bibModoruClick(); });
        screen.bibAdd->click();
        EXPECT_EQ(screen.CurTokutei()->Items.size(), 2u);
        // Changed: the category and item stay, the figures are typed again.
        screen.lvsTokuteiMeisai->SetRow(1);
        // The row selected above is the one opened. The category is closed for a change, and the
        // remark must come back as it was made.
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai& dialog = *screen.frmTokuteiMeisai;
            EXPECT_FALSE(dialog.cbbTokuteiKubun->isEnabled());
            EXPECT_EQ(dialog.cbbTokuteiKubun->currentText(), QStringLiteral("指導管理等"));
            EXPECT_EQ(dialog.edtTekiyo->text(), first);
            dialog.edtHokenKai->setText(QStringLiteral("10"));
            dialog.bibSetteiClick();
        });
        screen.bibEdit->click();
        // 5 units × 10 times = 50; the category's sum follows the changed item.
        EXPECT_EQ(screen.HEdit[0]->text(), QStringLiteral("50"));
        const QString changed = QStringLiteral("＠１２　感染対策指導管理　５×１０　／");
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 1), changed);
        // Moved down, the remark goes with its item; the last row goes no further.
        screen.lvsTokuteiMeisai->SetRow(1);
        screen.bibDown->click();
        // The selection has followed the item to the last row, so the second click leaves the
        // order as it is.
        screen.bibDown->click();
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(1, 1), QStringLiteral("理学療法"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 2), changed);
        // The record keeps the remarks in a list beside the items. It has to have the same length
        // and order, or a remark would be read with another item's number.
        ASSERT_EQ(screen.CurTokutei()->Tekiyo.count(), 2);
        EXPECT_EQ(screen.CurTokutei()->Tekiyo.at(0), second);
        shot(screen, QStringLiteral("treatment-items-2003"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEnd->click();
    });
    // Category 1 has 50 insured units and category 2 has 90 public ones; the same two figures are
    // also the totals, as no other category has any.
    EXPECT_EQ(stored(QStringLiteral("select 指導管理料点数, 公費リハビリ点数, 合計点数, 公費合計点数 from RECEIPT.特定診療費情報"), key),
              (QStringList{QStringLiteral("50|90|50|90")}));
    // Sorted by the remark's number, the rows show the order after the move, with each remark
    // stored beside its own item's number.
    EXPECT_EQ(stored(QStringLiteral("select 識別番号, 摘要 from RECEIPT.摘要情報"), key + QStringLiteral(" order by 摘要番号")),
              (QStringList{QStringLiteral("0021|") + second, QStringLiteral("0012|") + QStringLiteral("＠１２　感染対策指導管理　５×１０　／")}));
    session([&](TfrmPMeisai& screen) {
        ASSERT_EQ(screen.lvsTokuteiMeisai->RowCount(), 3);
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(1, 1), QStringLiteral("理学療法"));
        EXPECT_EQ(screen.lvsTokuteiMeisai->Cells(7, 1), second);
        // Deleted when the user agrees; the units are summed again.
        screen.lvsTokuteiMeisai->SetRow(1);
        // The first try is answered No and must leave both items; the same click deletes after the
        // Yes.
        messages.queueAnswer(MessageAnswer::No);
        screen.bibDel->click();
        EXPECT_EQ(screen.CurTokutei()->Items.size(), 2u);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibDel->click();
        ASSERT_EQ(screen.CurTokutei()->Items.size(), 1u);
        // With 理学療法 gone there are no public units left, and the total shows 0 rather than an
        // empty field. Its remark has left the list as well.
        EXPECT_EQ(screen.Edit19->text(), QStringLiteral("0"));
        EXPECT_EQ(screen.CurTokutei()->Tekiyo.count(), 1);
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEnd->click();
    });
}

TEST_P(EarlierSpecialTreatment, TheRemarkNamesTheItemPickedAlsoWhenItsUnitsAreTheSame)
{
    TTokuteiMeisai item;
    TfrmTokuteiMeisai dialog(database());
    dialog.Meisai = &item;
    dialog.SyoriMode = 0;
    dialog.ServiceYM = 200303;
    modal.queueAction([&](ui::Form&) {
        editortest::clickRow(*dialog.sagTokuteiMeisai, 1);
        EXPECT_EQ(dialog.edtTen->text(), QStringLiteral("5"));
        // Sets the first item's units to 10, the very number the second item has in the master.
        dialog.edtTen->setText(QStringLiteral("10"));
        dialog.edtHokenKai->setText(QStringLiteral("3"));
        EXPECT_EQ(dialog.edtTekiyo->text(), QStringLiteral("＠１２　感染対策指導管理　１０×３　／"));
        // ＠13 holds 10 units too: the units stay, the remark follows the item.
        editortest::clickRow(*dialog.sagTokuteiMeisai, 2);
        // Because the units field already shows 10, picking the second item changes no text there
        // and a line edit reports no change. The remark has to be made from the pick itself, or it
        // would go on naming ＠１２.
        EXPECT_EQ(dialog.edtTekiyo->text(), QStringLiteral("＠１３　褥瘡対策指導管理　１０×３　／"));
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(item.SikibetuNo, QStringLiteral("0013"));
    EXPECT_EQ(item.Tekiyo, QStringLiteral("＠１３　褥瘡対策指導管理　１０×３　／"));
    // 10 units × 3 times: the count typed for the first item is kept for the second.
    EXPECT_EQ(item.HokenTanisu, QStringLiteral("30"));
}

// This fixture is a suite of its own and needs its own list of engines; the one given for
// SpecialTreatment does not reach it.
INSTANTIATE_TEST_SUITE_P(Engines, EarlierSpecialTreatment, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
