// The meal costs of a welfare-facility statement between April 2003 and September 2005 (the
// June 2024 statement stored again as one of June 2003), edited as a person would on each
// engine: meal lines picked from the month's meal items with the amount worked out, refused
// while a figure is missing, kept after the service lines, moved and deleted, and the meal
// totals written as typed; saved and read back.

#include "StatementEditorFixture.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/statementeditor/SyokujiMeisai.h"

#include <QTest>

namespace {

using ui::MessageAnswer;

// Adds the meal items of 2003 to the statement editor's fixture. Two tests use the meal dialog by
// itself with a line of their own; the others store a statement and work through the whole editor
// screen.
class MealCosts : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        // The base SetUp may have skipped or failed, and its return does not end this method.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor2");
        // Three items of service kind 50, valid from April 2003 to September 2005 and so in June
        // 2003. The units column serves as the price of a day: 2120 for 基本食 and 350 for 特別食. The
        // third differs in its compound class, 3, and is there to be left out of the list.
        for (auto [item, name, units, gosei] : {std::tuple{"1111", "基本食", 2120, "1"}, {"1121", "特別食", 350, "2"},
                                                {"1131", "合成項目", 999, "3"}})
            execute(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
                                   " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"１５合成識別区分\")"
                                   " values ('50', '%1', '001', '20030401', '20050930', '%2', %3, '%4')")
                        .arg(QString::fromUtf8(item), QString::fromUtf8(name))
                        .arg(units)
                        .arg(QString::fromUtf8(gosei)));
    }

    // Stores the facility statement, form 7, for service month June 2003 claimed in July 2003. The
    // empty function leaves the statement's contents as they are. The tests call it inside
    // ASSERT_NO_FATAL_FAILURE, because a fatal failure in here would otherwise only end this
    // helper.
    void makeMealClaim()
    {
        storeFacilityAs(7, [](THknRepKyotaku&) {}, 200307, 200306);
    }
};

TEST_P(MealCosts, AMealLineIsPickedWithItsAmountWorkedOutAndRefusedWhileAFigureIsMissing)
{
    // The dialog writes its result into this line through the pointer set below, so the line is
    // declared first and outlives the dialog.
    THknRepKohiBetuMeisai line;
    TfrmSyokujiMeisai dialog(database());
    dialog.Meisai = &line;
    dialog.SyoriMode = 0;
    // Set before the dialog is shown, since the items offered depend on the month: June 2003 lies
    // within their validity.
    dialog.ServiceYM = 200306;
    modal.queueAction([&](ui::Form&) {
        // The heading and the two items that can be picked.
        ASSERT_EQ(dialog.sagSyokujiMeisai->RowCount(), 3) << "the compound item is not offered";
        EXPECT_EQ(dialog.sagSyokujiMeisai->Cells(1, 1), QStringLiteral("50･1111"));
        messages.clear();
        dialog.bibSetteiClick();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("食事費用項目を選択してください。"));
        dialog.sagSyokujiMeisaiClick(2);
        // The price may be changed from the master's 350; the amount follows it, 150 × 30 = 4500.
        dialog.edtTanka->setText(QStringLiteral("150"));
        QTest::keyClicks(dialog.edtHi, QStringLiteral("30"));
        EXPECT_EQ(dialog.edtGaku->text(), QStringLiteral("4500"));
        dialog.edtHi->clear();
        // Without days the amount is empty rather than 0, so no stale 4500 is left standing.
        EXPECT_TRUE(dialog.edtGaku->text().isEmpty());
        messages.clear();
        dialog.bibSetteiClick();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("日数を入力してください。"));
        // Now the price is the missing figure and the days are there, so each of the two messages
        // is seen on its own.
        dialog.edtTanka->clear();
        dialog.edtHi->setText(QStringLiteral("30"));
        dialog.bibSetteiClick();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("単価を入力してください。"));
        EXPECT_TRUE(line.ServiceCode.isEmpty()) << "nothing written while refused";
        dialog.edtTanka->setText(QStringLiteral("150"));
        // The amount may be typed over the product.
        dialog.edtGaku->setText(QStringLiteral("4400"));
        // No means that no further line is wanted: the line is taken and the dialog closes with
        // mrOk.
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    // The line holds kind and item run together, 501121, where the list shows them with a dot
    // between.
    EXPECT_EQ(line.ServiceCode, QStringLiteral("501121"));
    EXPECT_EQ(line.ServiceName, QStringLiteral("特別食"));
    // The typed 4400 is kept and not worked out again on the way into the line.
    EXPECT_EQ(line.ServiceTensu, QStringLiteral("4400"));
}

TEST_P(MealCosts, AClickOnAnItemRowPicksThatItem)
{
    THknRepKohiBetuMeisai line;
    TfrmSyokujiMeisai dialog(database());
    dialog.Meisai = &line;
    dialog.SyoriMode = 0;
    dialog.ServiceYM = 200306;
    modal.queueAction([&](ui::Form&) {
        // A click on the grid itself, where the other tests call the click handler directly; this
        // shows that the grid is connected to it.
        editortest::clickRow(*dialog.sagSyokujiMeisai, 1);
        EXPECT_EQ(dialog.edtNaiyo->text(), QStringLiteral("基本食"));
        EXPECT_EQ(dialog.edtTanka->text(), QStringLiteral("2120"));
        // A second click replaces the first choice with its name and price, so the days entered
        // next are multiplied by 350 and not by 2120.
        editortest::clickRow(*dialog.sagSyokujiMeisai, 2);
        EXPECT_EQ(dialog.edtNaiyo->text(), QStringLiteral("特別食"));
        dialog.edtHi->setText(QStringLiteral("2"));
        EXPECT_EQ(dialog.edtGaku->text(), QStringLiteral("700"));  // 350 × 2
        messages.queueAnswer(MessageAnswer::No);
        dialog.bibSetteiClick();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(line.ServiceCode, QStringLiteral("501121"));
    // Tensu holds the price of a day, ServiceTensu the amount.
    EXPECT_EQ(line.Tensu, QStringLiteral("350"));
}

TEST_P(MealCosts, MealLinesAndTotalsOfAFacilityStatementAreEditedSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeMealClaim());
    session([&](TfrmPMeisai& screen) {
        // The meal tab has to be offered for a statement of this month before it can be made the
        // current one.
        ASSERT_TRUE(screen.pgcSyurui->isTabVisible(screen.pgcSyurui->indexOf(screen.tbsSyokuji2)));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyokuji2);
        // Service and meal lines share one list, so the meal lines are counted from what was there
        // before.
        const std::size_t serviceLines = screen.CurKohi()->Lines.size();
        modal.queueAction([&](ui::Form&) {
            TfrmSyokujiMeisai& dialog = *screen.frmSyokujiMeisai;
            dialog.sagSyokujiMeisaiClick(1);
            QTest::keyClicks(dialog.edtHi, QStringLiteral("30"));
            EXPECT_EQ(dialog.edtGaku->text(), QStringLiteral("63600"));
            // Yes takes the line and leaves the dialog open for the next one. After the second Yes
            // a third, empty line is waiting, and the return button leaves it unused.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            dialog.sagSyokujiMeisaiClick(2);
            QTest::keyClicks(dialog.edtHi, QStringLiteral("10"));
            shot(dialog, QStringLiteral("meal-dialog"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            dialog.bibModoruClick();
        });
        screen.bibSAdd->click();
        ASSERT_EQ(screen.CurKohi()->Lines.size(), serviceLines + 2) << "the empty third line is not kept";
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(1, 2), QStringLiteral("50･1121"));
        // The second meal line: 350 × 10 = 3500.
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(4, 2), QStringLiteral("3500"));
        screen.lvsSyokujiMeisai->SetRow(2);
        screen.bibSUp->click();
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(1, 1), QStringLiteral("50･1121"));
        // The selection went up with the line. Had it stayed on row 2, this second click would
        // have put 基本食 first again.
        screen.bibSUp->click();
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(1, 1), QStringLiteral("50･1121")) << "the first row stays first";
        // The totals as typed, each into its own field.
        screen.SEdit[2]->setText(QStringLiteral("67100"));
        screen.SEdit[5]->setText(QStringLiteral("48000"));
        EXPECT_EQ(screen.CurKohi()->Syokuji.TeikyohiGokei, QStringLiteral("67100"));
        EXPECT_EQ(screen.CurKohi()->Syokuji.Seikyu, QStringLiteral("48000"));
        // Figures that were not typed stay empty; entering totals by hand sets off no calculation.
        EXPECT_TRUE(screen.CurKohi()->Syokuji.KohiSeikyu.isEmpty());
        shot(screen, QStringLiteral("meal-tab"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    // Stored after the service lines, in the order the list shows them, with the totals as typed.
    // The facility line, whose code the master of 2003 does not know, is written back as stored.
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード, サービス項目コード, 日数回数, サービス点数 from RECEIPT.明細情報"
                                  " where 請求年月 = 200307 and 様式ＣＤ = 7 order by 印刷順")),
              (QStringList{QStringLiteral("51|1241|25|20050"), QStringLiteral("50|1121|10|3500"),
                           QStringLiteral("50|1111|30|63600")}));
    // The totals are stored as typed: 48000 is kept although nothing in the meal lines gives that
    // figure.
    EXPECT_EQ(rows(QStringLiteral("select 食事提供費合計, 食事請求額 from RECEIPT.食事費用情報 where 請求年月 = 200307 and 様式ＣＤ = 7")),
              (QStringList{QStringLiteral("67100|48000")}));
    // Opened again, so the texts come from the stored statement and not from the screen that was
    // just edited.
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.SEdit[2]->text(), QStringLiteral("67100"));
        EXPECT_EQ(screen.SEdit[5]->text(), QStringLiteral("48000"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(MealCosts, AMealLineAddedToAFacilityStatementIsShownAgainAfterTheStatementIsReopened)
{
    ASSERT_NO_FATAL_FAILURE(makeMealClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyokuji2);
        modal.queueAction([&](ui::Form&) {
            TfrmSyokujiMeisai& dialog = *screen.frmSyokujiMeisai;
            dialog.sagSyokujiMeisaiClick(1);
            QTest::keyClicks(dialog.edtHi, QStringLiteral("30"));
            // No ends the entry after one line, so the return button is not needed here.
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibSetteiClick();
        });
        screen.bibSAdd->click();
        ASSERT_EQ(screen.lvsSyokujiMeisai->Cells(1, 1), QStringLiteral("50･1111"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // The line reopened as it was stored: a meal line of the facility's own service kind.
    session([&](TfrmPMeisai& screen) {
        // The checks that follow read the lines of the current public-expense entry, so there has
        // to be one.
        ASSERT_NE(screen.CurKohi(), nullptr);
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(1, 1), QStringLiteral("50･1111"));
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(3, 1), QStringLiteral("30"));
        // 2120 × 30 = 63600, read back together with the 30 days in column 3.
        EXPECT_EQ(screen.lvsSyokujiMeisai->Cells(4, 1), QStringLiteral("63600"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
    // Stored under the resource of the office's facility, as the claim run stores its meal lines.
    const QString facility = rows(QStringLiteral("select 社会資源ＣＤ from BASIC.サービス機関 where 事業所ＣＤ = 2")).value(0);
    // value(0) gives an empty text when the query finds no row, and the comparison below would
    // then say nothing about the facility.
    ASSERT_FALSE(facility.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select 社会資源ＣＤ, サービス種類コード, サービス項目コード from RECEIPT.明細情報"
                                  " where 請求年月 = 200307 and 様式ＣＤ = 7 and サービス種類コード = '50'")),
              (QStringList{facility + QStringLiteral("|50|1111")}));
}

TEST_P(MealCosts, TheMealTotalsAreRecalculatedFromTheMealLinesToTheFiguresByHand)
{
    ASSERT_NO_FATAL_FAILURE(makeMealClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyokuji2);
        modal.queueAction([&](ui::Form&) {
            TfrmSyokujiMeisai& dialog = *screen.frmSyokujiMeisai;
            dialog.sagSyokujiMeisaiClick(1);
            QTest::keyClicks(dialog.edtHi, QStringLiteral("30"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSetteiClick();
            dialog.sagSyokujiMeisaiClick(2);
            QTest::keyClicks(dialog.edtHi, QStringLiteral("10"));
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibSetteiClick();
        });
        screen.bibSAdd->click();
        // The resident's standard charge of a day, typed; the totals typed wrong on purpose.
        screen.SEdit[3]->setText(QStringLiteral("780"));
        screen.SEdit[0]->setText(QStringLiteral("99"));
        screen.SEdit[5]->setText(QStringLiteral("1"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4->click();
        // 基本食 2120 yen × 30 days = 63600, 特別食 350 × 10 = 3500, no public expense:
        //   延べ日数        30 + 10             = 40
        //   食事提供費合計  63600 + 3500        = 67100
        //   標準負担額月額  40 × 780            = 31200
        //   請求額(保険分)  67100 − 31200 − 0  = 35900
        EXPECT_EQ(screen.SEdit[0]->text(), QStringLiteral("40"));
        // No calculated figure belongs in this field here, so it stays empty, while the last field
        // checked below is written as 0.
        EXPECT_TRUE(screen.SEdit[1]->text().isEmpty());
        EXPECT_EQ(screen.SEdit[2]->text(), QStringLiteral("67100"));
        // The typed daily charge is used and left as it was.
        EXPECT_EQ(screen.SEdit[3]->text(), QStringLiteral("780"));
        EXPECT_EQ(screen.SEdit[4]->text(), QStringLiteral("31200"));
        EXPECT_EQ(screen.SEdit[5]->text(), QStringLiteral("35900"));
        EXPECT_EQ(screen.SEdit[6]->text(), QStringLiteral("0"));
        shot(screen, QStringLiteral("meal-totals-recalculated"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // The recalculated figures are what gets stored, in place of the 99 and 1 typed before.
    EXPECT_EQ(rows(QStringLiteral("select 食事延べ日数, 食事提供費合計, 標準負担額日額, 標準負担額月額, 食事請求額"
                                  " from RECEIPT.食事費用情報 where 請求年月 = 200307 and 様式ＣＤ = 7")),
              (QStringList{QStringLiteral("40|67100|780|31200|35900")}));
}

// Runs each test above once for every engine that testEngines gives.
INSTANTIATE_TEST_SUITE_P(Engines, MealCosts, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
