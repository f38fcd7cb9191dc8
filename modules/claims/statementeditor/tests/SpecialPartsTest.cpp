// The specified-resident costs and the social-welfare reduction of a facility statement,
// edited through their dialogs as a person would, on the welfare-facility statement of June
// 2024 (its care: 196690 claimed, 21855 paid by the resident): figures derived in the
// dialogs, the statement recalculated to the totals worked out by hand, saved and read back;
// a reduction without a usable rate is not saved.

#include "StatementEditorFixture.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/statementeditor/RKD00322.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "modules/claims/statementeditor/RKD00323.h"
#include "modules/claims/statementeditor/ScreenControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using ui::MessageAnswer;

// Drives the statement screen and its two dialogs against a prepared database. A test inserts the
// master items it needs, queues an action on modal and then opens a dialog; the action works the
// controls while the dialog is up and closes it, after which the test looks at the result code and
// at the record behind the dialog. Answers to message boxes are queued in messages before the
// click that raises the question. The tests of the whole screen go through session, and a second
// session shows what was saved.
class SpecialParts : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so the
        // state is asked for here before anything is built on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor2");
    }

    // Items of the care-service master of kind 59 valid in 2024.
    void masterItem(const char* item, const char* name, int units)
    {
        // The call of arg with two strings fills %1 and %2 in one pass, and the number then takes
        // %3, the lowest marker left. The validity from April 2024 to March 2027 covers the
        // service month 202406 the tests use.
        execute(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                               " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\")"
                               " values ('59', '%1', '001', '20240401', '20270331', '%2', %3)")
                    .arg(QString::fromUtf8(item), QString::fromUtf8(name))
                    .arg(units));
    }
    void masterItems()
    {
        // The dialog lists 5111 and 5123 for form 7 and 5214 for form 8, so with all three in the
        // master a test can tell whether the list was filtered. The last argument becomes the unit
        // cost per day, as in 1445 × 30 days = 43350.
        masterItem("5111", "福祉施設食費", 1445);
        masterItem("5123", "福祉施設従来型個室", 1231);
        masterItem("5214", "保健施設多床室", 437);
    }

    // Looks a row up by the code as the grid shows it, the kind and the item with a half-width dot
    // between them, such as 59･5111. The result is -1 when the item is not listed, so a caller
    // that clicks the row relies on the item being there.
    static int rowOfCode(TfrmTokuteiKaigoMeisai& dialog, const QString& code)
    {
        // Row 0 holds the headings, so the items start at row 1 and a list with one item has a
        // RowCount of 2.
        for (int r = 1; r < dialog.sagTokuteiNyusyosyaMeisai->RowCount(); ++r)
            if (dialog.sagTokuteiNyusyosyaMeisai->Cells(1, r) == code)
                return r;
        return -1;
    }
};

TEST(SpecialPartFigures, TheLimitsOfferedFollowTheKindOfCost)
{
    struct Case {
        const char* code;
        QStringList limits;
    };
    // The lists are compared with their order, so the sequence offered in the box is part of the
    // rule. 595124 offers a limit of 0 as an entry of its own, while 595131 has no candidates at
    // all and yields an empty list.
    const Case cases[] = {{"595111", {"300", "390", "650"}},
                          {"595124", {"0", "320"}},
                          {"595123", {"320", "420", "820"}},
                          {"595223", {"490", "1310"}},
                          {"595121", {"820", "1640"}},
                          {"595122", {"490", "1310"}},
                          {"595131", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(TfrmTokuteiKaigoMeisai::limitCandidates(QString::fromUtf8(c.code)), c.limits) << c.code;
}

// The dialog derives the reduction the statement's recalculation stores: the rate's share cut
// to the yen. 1003 × 25 % = 250.75 → 250; 21855 × 25 % = 5463.75 → 5463; 1004 × 12.5 % = 125.5
// → 125; a negative total is cut toward zero. Each case agrees with the recalculation's own
// reduction of that total.
TEST(SpecialPartFigures, TheReductionIsCutToTheYenAsTheRecalculationCutsIt)
{
    struct Case {
        long long total;
        double rate;
        long long reduction;
    };
    // Besides the figures worked out above, 1002 × 12.5 % = 125.25 and 1007 × 12.5 % = 125.875
    // both give 125, so neither a small nor a large fraction rounds up. For -1003 the exact share
    // is -250.75; cutting toward zero gives -250, where rounding down would give -251.
    const Case cases[] = {{1003, 25.0, 250}, {1000, 25.0, 250}, {21855, 25.0, 5463}, {1002, 12.5, 125},
                          {1004, 12.5, 125}, {1007, 12.5, 125}, {-1003, 25.0, -250}, {0, 50.0, 0}};
    for (const Case& c : cases) {
        // Two comparisons are needed: the first pins the figure worked out by hand, the second
        // ties the dialog to the recalculation. With the second alone, a change made to both in
        // the same way would go unnoticed.
        EXPECT_EQ(TfrmSyafukuKeigenMeisai::reductionOf(c.total, c.rate), c.reduction) << c.total << " " << c.rate;
        EXPECT_EQ(TfrmSyafukuKeigenMeisai::reductionOf(c.total, c.rate), claims::percentOfRate(c.total, c.rate))
            << c.total << " " << c.rate;
    }
}

TEST_P(SpecialParts, TheDialogDerivesTheSharesFromLimitDaysAndUnitCost)
{
    // The items go into the master before a dialog is opened, since the dialog's list is made from
    // them.
    masterItems();
    struct Case {
        const char* publicDays;
        const char* user;
        const char* publicShare;
        const char* insurance;
        const char* cost;
    };
    // 390 yen limit, 10 days, 1380 yen unit cost.
    const Case cases[] = {{"", "3900", "", "9900", "13800"}, {"4", "2340", "1560", "9900", "13800"}, {"0", "3900", "0", "9900", "13800"}};
    for (const Case& c : cases) {
        THknRepTokuteiNyusyosyaMeisai line;
        TfrmTokuteiKaigoMeisai dialog(database());
        // The dialog keeps a plain pointer to the line and writes to it when the input is set. The
        // line is declared before the dialog and so outlives it.
        dialog.Meisai = &line;
        dialog.SyoriMode = 1;
        dialog.YosikiCD = 7;
        dialog.ServiceYM = 202406;
        // The action has to be queued before showModal, which does not return until the dialog is
        // closed. A failed ASSERT in here leaves the lambda and not the test, so the result of
        // showModal is checked separately.
        modal.queueAction([&](ui::Form&) {
            EXPECT_TRUE(dialog.rbAuto->isChecked());
            EXPECT_TRUE(dialog.edtHiyoGaku->isReadOnly());
            const int row = rowOfCode(dialog, QStringLiteral("59･5111"));
            ASSERT_GT(row, 0);
            EXPECT_EQ(rowOfCode(dialog, QStringLiteral("59･5214")), -1) << "a health facility's item";
            // Calls the grid's click handler with the row instead of sending a mouse click; the
            // way from a real click to the item has a test of its own below.
            dialog.sagTokuteiNyusyosyaMeisaiClick(row);
            EXPECT_EQ(dialog.edtCode->text(), QStringLiteral("595111"));
            // The three limits of 595111: 300, 390 and 650.
            EXPECT_EQ(dialog.edtFutanGendoGaku->count(), 3);
            // The item's own unit cost of 1445 is replaced by 1380, so that the expected shares
            // cannot come from the master's figure by chance.
            dialog.edtHiyoTanka->setReadOnly(false);
            dialog.edtHiyoTanka->setText(QStringLiteral("1380"));
            dialog.edtFutanGendoGaku->setEditText(QStringLiteral("390"));
            QTest::keyClicks(dialog.edtNissuu, QStringLiteral("10"));
            // Enter and the down arrow move on from a field; the limit list keeps its choice.
            dialog.edtNissuu->setFocus();
            QTest::keyClick(dialog.edtNissuu, Qt::Key_Return);
            EXPECT_EQ(dialog.activeControl(), dialog.edtHiyoGaku);
            // A plain combo box would take the down arrow as a step through its list and so change
            // the limit, and with it the shares. Here the key has to move the focus and leave 390
            // in place.
            dialog.edtFutanGendoGaku->setFocus();
            QTest::keyClick(dialog.edtFutanGendoGaku, Qt::Key_Down);
            EXPECT_EQ(dialog.edtFutanGendoGaku->currentText(), QStringLiteral("390"));
            EXPECT_EQ(dialog.activeControl(), dialog.edtNissuu);
            // For the first case this types nothing, which leaves the public days empty. They come
            // last because the four figures checked next depend on the limit, the unit cost and
            // the days as well.
            QTest::keyClicks(dialog.edtKohiNissu, QString::fromUtf8(c.publicDays));
            EXPECT_EQ(dialog.edtRiyosyaFutanGaku->text(), QString::fromUtf8(c.user));
            EXPECT_EQ(dialog.edtKohiBun->text(), QString::fromUtf8(c.publicShare));
            EXPECT_EQ(dialog.edtHokenBun->text(), QString::fromUtf8(c.insurance));
            EXPECT_EQ(dialog.edtHiyoGaku->text(), QString::fromUtf8(c.cost));
            dialog.bibSettei->click();
        });
        // The record is looked at after the dialog has closed with mrOk; a cancelled dialog would
        // leave the line blank and the comparisons below without meaning.
        ASSERT_EQ(dialog.showModal(), ui::mrOk);
        EXPECT_EQ(line.Hiyo, QString::fromUtf8(c.cost));
        EXPECT_EQ(line.RiyosyaFutan, QString::fromUtf8(c.user));
        EXPECT_EQ(line.ServiceName, QStringLiteral("福祉施設食費"));
    }
}

TEST_P(SpecialParts, AClickOnAnItemRowPicksThatItemAndAChangedLineShowsItsOwnRow)
{
    masterItems();
    THknRepTokuteiNyusyosyaMeisai line;
    TfrmTokuteiKaigoMeisai dialog(database());
    dialog.Meisai = &line;
    dialog.SyoriMode = 0;
    dialog.YosikiCD = 7;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        ASSERT_EQ(dialog.sagTokuteiNyusyosyaMeisai->Cells(1, 1), QStringLiteral("59･5111"));
        ASSERT_EQ(dialog.sagTokuteiNyusyosyaMeisai->Cells(1, 2), QStringLiteral("59･5123"));
        // Sends the click to the grid itself, so the selection and the handler both have to follow
        // it. The second click checks that a new choice replaces the code and the name of the
        // first.
        editortest::clickRow(*dialog.sagTokuteiNyusyosyaMeisai, 1);
        EXPECT_EQ(dialog.edtCode->text(), QStringLiteral("595111"));
        editortest::clickRow(*dialog.sagTokuteiNyusyosyaMeisai, 2);
        EXPECT_EQ(dialog.edtCode->text(), QStringLiteral("595123"));
        EXPECT_EQ(dialog.edtNaiyo->text(), QStringLiteral("福祉施設従来型個室"));
        // Leaving after an item was picked asks whether to keep it. The answer No has to be
        // waiting before the close is called, and it ends the dialog with mrCancel.
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibModoruClick();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
    // A line of the first item opened for a change shows that item's row.
    line.ServiceCode = QStringLiteral("595111");
    line.ServiceName = QStringLiteral("福祉施設食費");
    dialog.SyoriMode = 1;
    modal.queueAction([&](ui::Form&) {
        // The row comes from the line's service code, not from the last click: the same dialog
        // object was left on row 2 before.
        EXPECT_EQ(dialog.sagTokuteiNyusyosyaMeisai->Row(), 1);
        dialog.bibModoruClick();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
}

TEST_P(SpecialParts, AHealthFacilityListsOnlyItsOwnItems)
{
    masterItems();
    TfrmTokuteiKaigoMeisai dialog(database());
    dialog.YosikiCD = 8;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        // The headings and one item: 5111 and 5123 are in the master as well but do not belong to
        // form 8.
        EXPECT_EQ(dialog.sagTokuteiNyusyosyaMeisai->RowCount(), 2);
        EXPECT_EQ(dialog.sagTokuteiNyusyosyaMeisai->Cells(1, 1), QStringLiteral("59･5214"));
        dialog.bibModoru->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
}

TEST_P(SpecialParts, ALineIsRefusedWithoutItsRequiredFiguresAndClosingAsksFirst)
{
    THknRepTokuteiNyusyosyaMeisai line;
    line.ServiceName = QStringLiteral("福祉施設食費");
    line.ServiceCode = QStringLiteral("595111");
    line.HiyoTanka = QStringLiteral("1445");
    line.Nissu = QStringLiteral("30");
    line.Hiyo = QStringLiteral("43350");
    TfrmTokuteiKaigoMeisai dialog(database());
    dialog.Meisai = &line;
    dialog.SyoriMode = 1;
    dialog.YosikiCD = 7;
    dialog.ServiceYM = 202406;
    modal.queueAction([&](ui::Form&) {
        // Manual input keeps the figures apart: in automatic mode the cost is derived from the
        // unit cost and the days, so emptying one of these would disturb the cost field too.
        dialog.rbManual->click();
        struct Case {
            TZXEdit* edit;
            const char* typed;
            const char* code;
            const char* text;
        };
        // An empty code is not among the cases; 5951 stands for one that is too short beside the
        // six digits of 595111, and it is told in other words than an empty field.
        const Case cases[] = {{dialog.edtNaiyo, "", "M3001", "サービス内容を入力してください。"},
                              {dialog.edtCode, "5951", "M3902", "サービスコードが不正です"},
                              {dialog.edtHiyoTanka, "", "M3001", "費用単価を入力してください。"},
                              {dialog.edtNissuu, "", "M3001", "日数を入力してください。"},
                              {dialog.edtHiyoGaku, "", "M3001", "費用額を入力してください。"}};
        for (const Case& c : cases) {
            // The field gets its text back at the end of the round, so every case starts from a
            // complete line with one thing wrong and the message has to name that field.
            const QString kept = c.edit->text();
            c.edit->setText(QString::fromUtf8(c.typed));
            // Without clearing, the refusal of the round before could pass for the one expected
            // now.
            messages.clear();
            dialog.bibSettei->click();
            EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.text));
            EXPECT_TRUE(dialog.isVisible());
            c.edit->setText(kept);
        }
        EXPECT_EQ(line.Hiyo, QStringLiteral("43350")) << "a refusal writes nothing";
        dialog.edtHiyoGaku->clear();
        messages.clear();
        // Yes to the question on closing means setting the input first. As the cost is empty this
        // is refused, the refusal is the last message, and the dialog stays open until the second
        // attempt is answered No.
        messages.queueAnswer(MessageAnswer::Yes);
        dialog.bibModoru->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("費用額を入力してください。"));
        EXPECT_TRUE(dialog.isVisible());
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibModoru->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
    EXPECT_EQ(line.Hiyo, QStringLiteral("43350"));
}

// The reduction's rate and list look open to input exactly while "対象有無" is ticked; clearing
// it closes the rate and its command and keeps the rate and the details.
TEST_P(SpecialParts, TheReductionRateAndListLookOpenOnlyWhileTheReductionIsOn)
{
    // A fatal failure in the helper ends the helper alone; the macro ends the test too, instead of
    // opening a screen on a claim that was not stored.
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tabTokuteiHojin);
        ASSERT_FALSE(screen.chkSyafukuTaisyo->isChecked());
        EXPECT_FALSE(statementeditor::hasInputColour(*screen.edtKeigenRitu)) << "opened without the reduction";
        EXPECT_FALSE(statementeditor::hasInputColour(*screen.lvsSyafukuKeigenMeisai));
        // The rate is put in before the tick, because ticking the reduction without a usable rate
        // is refused. Setting the text from code also works while the field is closed.
        screen.edtKeigenRitu->setText(QStringLiteral("25.0"));
        screen.chkSyafukuTaisyo->click();
        EXPECT_TRUE(screen.edtKeigenRitu->isEnabled());
        EXPECT_TRUE(screen.btnSyEdit->isEnabled());
        EXPECT_TRUE(statementeditor::hasInputColour(*screen.edtKeigenRitu));
        EXPECT_TRUE(statementeditor::hasInputColour(*screen.lvsSyafukuKeigenMeisai));
        // Ticking has made at least one detail row. The count is taken now to compare it after the
        // tick is cleared, which must close the list without emptying it.
        const std::size_t details = screen.CurMeisai()->SyafukuKeigen.size();
        EXPECT_GE(details, 1u);
        screen.chkSyafukuTaisyo->click();
        EXPECT_FALSE(screen.edtKeigenRitu->isEnabled());
        EXPECT_FALSE(screen.btnSyEdit->isEnabled());
        EXPECT_FALSE(statementeditor::hasInputColour(*screen.edtKeigenRitu));
        EXPECT_FALSE(statementeditor::hasInputColour(*screen.lvsSyafukuKeigenMeisai));
        EXPECT_EQ(screen.CurMeisai()->Riyosya.SyafukuKeigenRitu, 25.0);
        EXPECT_EQ(screen.CurMeisai()->SyafukuKeigen.size(), details);
        // The edits have not been saved, so ending the screen asks. No drops them.
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(SpecialParts, SpecifiedResidentCostsAndTheReductionAreRecalculatedToTheFiguresByHandAndSaved)
{
    masterItems();
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tabTokuteiHojin)));
        screen.pgcSyurui->setCurrentWidget(screen.tabTokuteiHojin);
        TfrmTokuteiKaigoMeisai& dialog = *screen.frmTokuteiKaigoMeisai;
        // Two lines added in one go; the empty third the second 引き続き would add is not kept.
        modal.queueAction([&](ui::Form&) {
            dialog.sagTokuteiNyusyosyaMeisaiClick(rowOfCode(dialog, QStringLiteral("59･5111")));
            dialog.edtFutanGendoGaku->setEditText(QStringLiteral("390"));
            QTest::keyClicks(dialog.edtNissuu, QStringLiteral("30"));
            EXPECT_EQ(dialog.edtHiyoGaku->text(), QStringLiteral("43350"));
            // Yes asks for another line: the first one is kept, and the dialog stays open with its
            // fields emptied, which is why the days can be typed afresh below.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSettei->click();
            EXPECT_TRUE(dialog.edtCode->text().isEmpty());
            dialog.sagTokuteiNyusyosyaMeisaiClick(rowOfCode(dialog, QStringLiteral("59･5123")));
            // The limits now belong to 595123, that is 320, 420 and 820; they replace those of the
            // first item.
            EXPECT_EQ(dialog.edtFutanGendoGaku->count(), 3);
            dialog.edtFutanGendoGaku->setEditText(QStringLiteral("820"));
            QTest::keyClicks(dialog.edtNissuu, QStringLiteral("30"));
            shot(dialog, QStringLiteral("specified-resident-dialog"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSettei->click();
            dialog.bibModoru->click();
        });
        screen.btnTadd->click();
        ASSERT_EQ(screen.CurKohi()->TokuteiNyusyosya.Lines.size(), 2u);
        EXPECT_EQ(screen.lvsTokuteiNyusyosyaMeisai->Cells(1, 2), QStringLiteral("595123"));
        // Column 5 holds the cost and row 2 the second line: 1231 × 30 = 36930.
        EXPECT_EQ(screen.lvsTokuteiNyusyosyaMeisai->Cells(5, 2), QStringLiteral("36930"));
        EXPECT_TRUE(screen.Modified());

        // The reduction ticked without a rate: refused, then with 25 %.
        messages.clear();
        // An empty rate is the unusable one here. The refusal leaves the list of details without a
        // row, which its blank first cell shows.
        screen.edtKeigenRitu->clear();
        screen.chkSyafukuTaisyo->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("軽減率が正しく入力されていません"));
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(0, 1), QString());
        screen.edtKeigenRitu->setText(QStringLiteral("25.0"));
        // The refused tick stays in the box, so two clicks are needed: the first clears it, the
        // second sets it again, this time with 25.0 in the rate.
        screen.chkSyafukuTaisyo->click();
        screen.chkSyafukuTaisyo->click();
        ASSERT_EQ(screen.CurMeisai()->SyafukuKeigen.size(), 1u);
        EXPECT_EQ(screen.CurMeisai()->SyafukuKeigen.front()->ServiceSyurui, QStringLiteral("51"));

        // Recalculated: the cost totals are the lines' sums, the reduction a quarter of the
        // resident's 21855 yen, cut to the yen (5463.75 → 5463), as the dialog derives it too.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4Click();
        EXPECT_EQ(screen.edtTHiyoGakuGokei->text(), QStringLiteral("80280"));      // 43350 + 36930
        EXPECT_EQ(screen.edtTHokenSeikyu->text(), QStringLiteral("43980"));        // 1055×30 + 411×30
        EXPECT_EQ(screen.edtTRiyosyaFutanGokei->text(), QStringLiteral("36300"));  // 390×30 + 820×30
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(1, 1), QStringLiteral("21855"));
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(2, 1), QStringLiteral("5463"));
        // What remains for the resident: 21855 − 5463 = 16392.
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(3, 1), QStringLiteral("16392"));

        // The reduction row corrected by hand: the rest follows from the reduction typed.
        screen.lvsSyafukuKeigenMeisai->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmSyafukuKeigenMeisai& reduction = *screen.frmSyafukuKeigenMeisai;
            EXPECT_EQ(reduction.lblKeigenRitu->text(), QStringLiteral("25.0％"));
            // Automatic: typing the total again derives the reduction the recalculation gave.
            reduction.edtRiyosyaFutanSogaku->clear();
            QTest::keyClicks(reduction.edtRiyosyaFutanSogaku, QStringLiteral("21855"));
            EXPECT_EQ(reduction.edtKeigenGaku->text(), QStringLiteral("5463"));
            EXPECT_EQ(reduction.edtKeigenGoRiyosyaFutan->text(), QStringLiteral("16392"));
            // Switches the dialog to manual input, so that the 5000 typed next is not worked out
            // again as 5463. The remainder is then entered by hand as well: 21855 − 5000 = 16855.
            reduction.cboInputMode->setCurrentIndex(1);
            reduction.edtKeigenGaku->setText(QStringLiteral("5000"));
            reduction.edtKeigenGoRiyosyaFutan->setText(QStringLiteral("16855"));
            reduction.edtBiko->setText(QStringLiteral("軽減確認済"));
            shot(reduction, QStringLiteral("reduction-dialog"));
            reduction.bibSettei->click();
        });
        screen.btnSyEditClick();
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(2, 1), QStringLiteral("5000"));
        shot(screen, QStringLiteral("specified-resident-tab"));

        // A rate of 0 is not saved.
        screen.edtKeigenRitu->setText(QStringLiteral("0"));
        messages.clear();
        screen.bibRepUpdClick();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("軽減割合に0より大きい値を設定してください。"));
        // The stopped save leaves the statement marked as changed, so nothing is lost. Once the
        // rate is back at 25.0 the same command saves, and the screen can be ended without a
        // question.
        EXPECT_TRUE(screen.SaveStopped());
        EXPECT_TRUE(screen.Modified());
        screen.edtKeigenRitu->setText(QStringLiteral("25.0"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    // Read back as saved.
    session([&](TfrmPMeisai& screen) {
        ASSERT_EQ(screen.CurKohi()->TokuteiNyusyosya.Lines.size(), 2u);
        EXPECT_EQ(screen.lvsTokuteiNyusyosyaMeisai->Cells(1, 1), QStringLiteral("595111"));
        EXPECT_EQ(screen.edtTHiyoGakuGokei->text(), QStringLiteral("80280"));
        EXPECT_TRUE(screen.chkSyafukuTaisyo->isChecked());
        // Shown with three places before the point, as its entry mask has them.
        EXPECT_EQ(screen.edtKeigenRitu->text(), QStringLiteral("025.0"));
        // The 5000 typed by hand comes back, not the 5463 the rate would give: opening a saved
        // statement does not derive the reduction again.
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(2, 1), QStringLiteral("5000"));
        EXPECT_EQ(screen.lvsSyafukuKeigenMeisai->Cells(4, 1), QStringLiteral("軽減確認済"));
        // Moved and deleted.
        screen.lvsTokuteiNyusyosyaMeisai->SetRow(2);
        screen.btnTup->click();
        EXPECT_EQ(screen.lvsTokuteiNyusyosyaMeisai->Cells(1, 1), QStringLiteral("595123"));
        // The selection moves with the line, so the second click acts on row 1. Had it stayed on
        // row 2, this click would have swapped the two lines back.
        screen.btnTup->click();
        EXPECT_EQ(screen.lvsTokuteiNyusyosyaMeisai->Cells(1, 1), QStringLiteral("595123")) << "the first row stays first";
        messages.queueAnswer(MessageAnswer::Yes);
        screen.btnTdel->click();
        EXPECT_EQ(screen.CurKohi()->TokuteiNyusyosya.Lines.size(), 1u);
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

// Runs the TEST_P cases once for each engine testEngines() returns, with the engine in the test's
// name. The two SpecialPartFigures tests are plain TESTs and need no database.
INSTANTIATE_TEST_SUITE_P(Engines, SpecialParts, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
