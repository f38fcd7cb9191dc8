// The statement screen's dialogs over the dated part (start, stop, admission, discharge and
// their situations), the care plan and the care level, driven as a person would on the
// demonstration statements of each engine: values typed, refused where they are wrong (the
// statement then unchanged), written to the statement, saved and read back.

#include "StatementEditorFixture.h"

#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"
#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00380.h"
#include "modules/claims/statementeditor/RKD00390.h"
#include "modules/claims/statementeditor/RKD00391.h"
#include "modules/claims/statementeditor/RKD00394.h"
#include "modules/claims/statementeditor/RKD00395.h"
#include "modules/claims/statementeditor/RKD00400.h"
#include "modules/claims/statementeditor/YokaigoJyoho.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using editortest::d;
using ui::MessageAnswer;

// Every test below runs on this fixture, once for each engine named at the end. It adds two things
// to its base: the global context from which the era-date edits read their eras, and a way of
// keying a date that raises the same signals as a person's typing. Tests either build a dialog on
// its own, filling its public fields first, or open the statement screen through session() and
// press its buttons.
class StatementDialogs : public editortest::StatementEditor {
protected:
    // The base is set up first, because the context handed out here points at the query that
    // belongs to the fixture.
    void SetUp() override
    {
        StatementEditor::SetUp();
        // A return inside the base's SetUp leaves only that function, so a skip or a fatal failure
        // there has to be looked for here. Without the check the query would be published for a
        // test that is not going to run.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor2");
        // The era-date edits take their eras from the host's era table.
        context.clQuery1 = &query;
        // The date edits reach the era table through this global, so it must be set before a test
        // builds its first dialog or opens the screen.
        gFuncParam = &context;
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped or failed SetUp, and clearing a null
        // pointer again does no harm. The global goes before the base is torn down so that it
        // never points at a context whose query is already being dismantled.
        gFuncParam = nullptr;
        StatementEditor::TearDown();
    }

    // Types the date into the edit as a person would: the era chosen, the numbers keyed.
    static void type(TZXWarekiEdit& edit, const QString& era, const QString& year, const QString& month, const QString& day)
    {
        // findText gives -1 for an era that is not in the list, which would leave the combo box
        // without a selection. An empty era does not use this result: it takes item 0, the entry
        // that stands for no era.
        const int index = edit.Era()->findText(era);
        edit.Era()->setCurrentIndex(era.isEmpty() ? 0 : index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand. Without it a dialog listening for the user's choice would not
        // notice the new era.
        emit edit.Era()->activated(edit.Era()->currentIndex());
        // The parts are handled one after another, year, month, day: each is emptied and refilled
        // before the next is touched. When a whole date is typed over another whole date, the edit
        // therefore passes through incomplete dates but is never entirely empty.
        for (auto [part, text] : {std::pair{edit.Year(), year}, {edit.Month(), month}, {edit.Day(), day}}) {
            part->clear();
            // clear() changes the text without emitting textEdited, so the emptying is announced
            // by hand. keyClicks needs no such help, since its key events make the line edit emit
            // the signal for each character. A part given as empty text thus still reports that it
            // was cleared.
            emit part->textEdited(QString());
            if (!text.isEmpty())
                QTest::keyClicks(part, text);
        }
    }

    QString stopReason(const QString& where) { return rows(QStringLiteral("select 中止理由コード from RECEIPT.利用状況") + where).value(0); }
};

// ---- the stop dialog ------------------------------------------------------------------

TEST_P(StatementDialogs, TheStopReasonsOfferedFollowTheRevisionOfTheMonth)
{
    // The numbers in shown are the reasons as stored, counted from 1, while the dialog's array
    // counts from 0: reason 2 is RadioButton[1].
    struct Case {
        int serviceYM;
        std::vector<int> shown;
    };
    // The months sit on the borders of the revisions. March 2006 is the last with reason 2, April
    // 2006 drops it and brings in 6 to 8, and April 2018 adds 9.
    const Case cases[] = {{200603, {1, 2, 3, 4, 5}}, {200604, {1, 3, 4, 5, 6, 7, 8}}, {201804, {1, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        Tfrm_1 dialog;
        dialog.ServiceYM = c.serviceYM;
        dialog.YosikiCD = 1;
        dialog.TyusiYMD = QStringLiteral("平成18年04月20日");
        dialog.TyusiRiyu = 2;
        // showModal does not return until the dialog is closed, so whatever is to happen inside it
        // has to be queued beforehand. The queued action runs while the dialog is open and must
        // end by closing it. The tests below all follow this order.
        modal.queueAction([&](ui::Form&) {
            std::vector<int> shown;
            for (int n = 1; n <= 9; ++n)
                if (ui::visibleFlag(dialog.RadioButton[std::size_t(n - 1)]))
                    shown.push_back(n);
            EXPECT_EQ(shown, c.shown) << c.serviceYM;
            EXPECT_TRUE(dialog.grpTyusiRiyu->isEnabled());
            // Reason 2, hidden from April 2006, stays chosen unless another is picked.
            dialog.bibExtract->click();
        });
        ASSERT_EQ(dialog.showModal(), ui::mrOk);
        EXPECT_EQ(dialog.TyusiRiyu, 2);
        EXPECT_EQ(dialog.TyusiYMD, QStringLiteral("平成18年04月20日"));
    }
}

TEST_P(StatementDialogs, AStopDateTypedWrongIsRefusedNamingThePartAndNothingIsHandedBack)
{
    struct Case {
        const char* era;
        const char* year;
        const char* month;
        const char* day;
        const char* code;
        const char* text;
    };
    // The first five rows leave out a part or put it out of range, and the message names that
    // part. 30 February has parts that are each possible alone, so only the date as a whole is
    // named. 平成32年 would be 2020, after the era ended, and the message gives the limits of the
    // era.
    const Case cases[] = {
        {"令和", "", "4", "20", "M3001", "中止年月日の年"},
        {"令和", "6", "", "20", "M3001", "中止年月日の月"},
        {"令和", "6", "13", "20", "M3010", "中止年月日の月"},
        {"令和", "6", "4", "", "M3001", "中止年月日の日"},
        {"令和", "6", "4", "32", "M3010", "中止年月日の日"},
        {"令和", "6", "2", "30", "M3010", "中止年月日"},
        {"平成", "32", "4", "1", "M3902", "中止年月日に誤りがあります。平成は平成1年1月8日から平成31年4月30日の間です。"},
    };
    // One dialog serves all the cases, so the fields and the recorded messages are reset at the
    // top of the loop. Otherwise the result of one case could pass for that of the next.
    Tfrm_1 dialog;
    dialog.ServiceYM = 202404;
    dialog.YosikiCD = 1;
    for (const Case& c : cases) {
        // The start date is valid in every case, so a refusal can only come from the stop date.
        dialog.KaisiYMD = QStringLiteral("令和06年04月01日");
        dialog.TyusiYMD.clear();
        dialog.TyusiRiyu = -1;
        messages.clear();
        modal.queueAction([&](ui::Form&) {
            type(*dialog.edtTaisyoDate, QString::fromUtf8(c.era), QString::fromUtf8(c.year), QString::fromUtf8(c.month),
                 QString::fromUtf8(c.day));
            dialog.bibExtract->click();
            EXPECT_TRUE(dialog.isVisible()) << c.text << ": the dialog stays open";
            // Exactly one message is expected: the check ends at the first fault and does not go
            // on to complain about the remaining parts.
            ASSERT_EQ(messages.messages().size(), 1u) << c.text;
            EXPECT_TRUE(messages.lastMessage().text.contains(QString::fromUtf8(c.text)))
                << qPrintable(messages.lastMessage().text);
            EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("開始終了日・中止理由入力"));
            dialog.bibCancel->click();
        });
        EXPECT_EQ(dialog.showModal(), ui::mrCancel);
        // The stop date and reason still hold what they were given before the dialog opened,
        // although a date had been typed. The public fields are written only when the input is
        // accepted.
        EXPECT_TRUE(dialog.TyusiYMD.isEmpty());
        EXPECT_EQ(dialog.TyusiRiyu, -1);
    }
}

TEST_P(StatementDialogs, TheStopReasonIsChosenOnlyWithAWholeStopDateAndClearedWithIt)
{
    Tfrm_1 dialog;
    dialog.ServiceYM = 202404;
    dialog.YosikiCD = 1;
    dialog.TyusiYMD = QStringLiteral("令和06年04月20日");
    dialog.TyusiRiyu = 3;
    modal.queueAction([&](ui::Form&) {
        // Reason 3 is the third button, at index 2. It starts out checked because the dialog was
        // given a whole stop date along with it.
        EXPECT_TRUE(dialog.RadioButton[2]->isChecked());
        type(*dialog.edtTaisyoDate, QString(), QString(), QString(), QString());
        EXPECT_FALSE(dialog.RadioButton[2]->isChecked()) << "clearing the stop date clears the reason";
        EXPECT_FALSE(dialog.grpTyusiRiyu->isEnabled());
        // The reasons depend on the date being complete, not on something having been typed, so a
        // lone day leaves the group disabled just as an empty date does.
        type(*dialog.edtTaisyoDate, QString(), QString(), QString(), QStringLiteral("20"));
        EXPECT_FALSE(dialog.grpTyusiRiyu->isEnabled()) << "only a day typed";
        // Only the era chosen: 設定 takes nothing and says nothing.
        type(*dialog.edtTaisyoDate, QStringLiteral("令和"), QString(), QString(), QString());
        messages.clear();
        dialog.bibExtract->click();
        EXPECT_TRUE(messages.messages().empty());
        // With all four parts present the group opens again, but the earlier reason 3 does not
        // come back. A new one has to be picked, here index 3, which is handed back as reason 4.
        type(*dialog.edtTaisyoDate, QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("25"));
        EXPECT_TRUE(dialog.grpTyusiRiyu->isEnabled());
        dialog.RadioButton[3]->click();
        dialog.bibExtract->click();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(dialog.TyusiYMD, QStringLiteral("令和06年04月25日"));
    EXPECT_EQ(dialog.TyusiRiyu, 4);
}

TEST_P(StatementDialogs, StartAndStopOfAVisitStatementSetSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(ui::visibleFlag(screen.bibCyusi));
        // Cancelled: nothing changes.
        modal.queueAction([&](ui::Form&) { screen.frm_1->bibCancel->click(); });
        screen.bibCyusi->click();
        EXPECT_FALSE(screen.Modified());
        modal.queueAction([&](ui::Form&) {
            // The screen keeps this dialog as a member, so the test reaches it through the screen
            // and not through the form passed to the action.
            Tfrm_1& dialog = *screen.frm_1;
            type(*dialog.edtKaisiDate, QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("3"));
            type(*dialog.edtTaisyoDate, QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("20"));
            dialog.RadioButton[2]->click();
            shot(dialog, QStringLiteral("stop-dialog"));
            dialog.bibExtract->click();
        });
        screen.bibCyusi->click();
        EXPECT_TRUE(screen.Modified());
        // Setting the dialog changes only the statement held by the screen, which is then marked
        // as modified. Nothing is in the database until the update below.
        EXPECT_EQ(screen.CurMeisai()->KaisiDate, QStringLiteral("令和06年04月03日"));
        EXPECT_EQ(screen.CurMeisai()->TyusiDate, QStringLiteral("令和06年04月20日"));
        EXPECT_EQ(screen.CurMeisai()->TyusiRiyu, 3);
        // The update asks for confirmation, so the answer has to be queued before it is called.
        // Ending the screen afterwards needs no answer, because the save has cleared the modified
        // mark.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    // The columns of a row are joined with a bar and the dates are stored in the western calendar.
    // 令和6年 is 2018 + 6 = 2024, so 令和06年04月03日 is expected as 2024/04/03.
    EXPECT_EQ(stored(QStringLiteral("select 開始年月日, 中止年月日, 中止理由コード from RECEIPT.利用状況"), visitKey).value(0),
              QStringLiteral("2024/04/03|2024/04/20|3"));
    // A second session loads the statement afresh, so the dialog shows what was stored and not
    // what the first screen still had in memory.
    session([&](TfrmPMeisai& screen) {
        modal.queueAction([&](ui::Form&) {
            Tfrm_1& dialog = *screen.frm_1;
            EXPECT_EQ(dialog.edtTaisyoDate->Day()->text(), QStringLiteral("20"));
            EXPECT_TRUE(dialog.RadioButton[2]->isChecked());
            dialog.bibCancel->click();
        });
        screen.bibCyusi->click();
        screen.bibEndClick();
    });
}

// ---- the admission dialogs -------------------------------------------------------------

TEST_P(StatementDialogs, TheAdmissionSituationsListTheDestinationsOfTheRevision)
{
    struct Case {
        int serviceYM;
        int before;
        int after;
        int storedCode;
        int shownIndex;
    };
    // 介護医療院 (9) only from April 2018; a stored 9 before then selects nothing.
    const Case cases[] = {{201803, 9, 9, 9, -1}, {201804, 10, 10, 9, 9}, {202406, 10, 10, 6, 6}};
    for (const Case& c : cases) {
        Tfrm_2_2 dialog;
        dialog.ServiceYM = c.serviceYM;
        dialog.YosikiCD = 7;
        dialog.NyusyoYMD = QStringLiteral("平成30年01月10日");
        // A discharge date is supplied because the situation after discharge can be chosen only
        // when there is one. The admission date does the same service for a realistic stay and
        // lets the setting pass.
        dialog.TaisyoYMD = QStringLiteral("平成30年03月20日");
        dialog.TaisyoGo = c.storedCode;
        dialog.NyusyoMae = c.storedCode;
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(dialog.cboNyusyoMae->count(), c.before) << c.serviceYM;
            EXPECT_EQ(dialog.cboTaisyoGo->count(), c.after) << c.serviceYM;
            EXPECT_EQ(dialog.cboNyusyoMae->currentIndex(), c.shownIndex) << c.serviceYM;
            EXPECT_EQ(dialog.cboTaisyoGo->currentIndex(), c.shownIndex) << c.serviceYM;
            dialog.bibExtract->click();
        });
        ASSERT_EQ(dialog.showModal(), ui::mrOk);
        // The selection is what is handed back, so accepting the dialog in March 2018 replaces the
        // stored 9 with -1 in both fields.
        EXPECT_EQ(dialog.NyusyoMae, c.shownIndex);
        EXPECT_EQ(dialog.TaisyoGo, c.shownIndex);
    }
}

TEST_P(StatementDialogs, OnlyAFormerPlacementMayBeAdmittedBeforeApril2000)
{
    struct Case {
        int kyusoti;
        int day;
        bool taken;
    };
    // 平成12年 is 1988 + 12 = 2000, so day 31 stands for 31 March 2000 and day 1 for 1 April 2000.
    // The three rows show that the last day before the limit needs a placement kind of 2, and that
    // the first day after it is open to kind 1.
    const Case cases[] = {{1, 31, false}, {2, 31, true}, {1, 1, true}};
    for (const Case& c : cases) {
        Tfrm_2_2 dialog;
        dialog.ServiceYM = 202406;
        dialog.YosikiCD = 7;
        dialog.KyuSotiKbn = c.kyusoti;
        messages.clear();
        modal.queueAction([&](ui::Form&) {
            const QString month = c.day == 31 ? QStringLiteral("3") : QStringLiteral("4");
            type(*dialog.edtNyusyoDate, QStringLiteral("平成"), QStringLiteral("12"), month, QString::number(c.day));
            dialog.bibExtract->click();
            // An accepted date has already closed the dialog at this point. A refused one leaves
            // it open, so the action has to cancel it or showModal would never return.
            if (!c.taken) {
                ASSERT_EQ(messages.messages().size(), 1u);
                EXPECT_TRUE(messages.lastMessage().text.contains(
                    QStringLiteral("旧措置者以外は入所年月日に平成１２年４月１日以降を指定してください。")));
                dialog.bibCancel->click();
            }
        });
        // The dialog runs inside this expectation, so it has to stand before the check of the
        // admission date, which is filled in only by an accepted input.
        EXPECT_EQ(dialog.showModal() == ui::mrOk, c.taken) << c.kyusoti << " " << c.day;
        EXPECT_EQ(dialog.NyusyoYMD.isEmpty(), !c.taken);
    }
}

TEST_P(StatementDialogs, AdmissionAndDischargeOfAFacilityStatementSetSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        // The screen has two admission buttons, and a service month from April 2009 on shows this
        // one. The test for January 2009 below finds it hidden and uses the other.
        ASSERT_TRUE(ui::visibleFlag(screen.bibNyusyo200904));
        modal.queueAction([&](ui::Form&) {
            Tfrm_2_2& dialog = *screen.frm_2_2;
            type(*dialog.edtNyusyoDate, QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("3"));
            type(*dialog.edtTaisyoDate, QString(), QString(), QString(), QString());
            EXPECT_FALSE(dialog.cboTaisyoGo->isEnabled()) << "no discharge date, no situation after it";
            type(*dialog.edtTaisyoDate, QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("28"));
            EXPECT_TRUE(dialog.cboTaisyoGo->isEnabled());
            // These two indexes are the codes that are stored. They differ on purpose: were the
            // fields before admission and after discharge exchanged on the way, the row read back
            // would show 3 and 2 instead of 2 and 3.
            dialog.cboNyusyoMae->setCurrentIndex(2);
            dialog.cboTaisyoGo->setCurrentIndex(3);
            QTest::keyClicks(dialog.edtNyusyoNissu, QStringLiteral("25"));
            // Enter in a day count moves on and neither types nor closes the dialog.
            dialog.edtNyusyoNissu->setFocus();
            // In many dialogs Return presses the default button. Here it must act as a move to the
            // next field, so the test looks at the focus, at the unchanged text and at the dialog
            // still being open.
            QTest::keyClick(dialog.edtNyusyoNissu, Qt::Key_Return);
            EXPECT_EQ(dialog.activeControl(), dialog.edtGaihakuNissu);
            EXPECT_EQ(dialog.edtNyusyoNissu->text(), QStringLiteral("25"));
            EXPECT_TRUE(dialog.isVisible());
            dialog.edtGaihakuNissu->setText(QStringLiteral("1"));
            shot(dialog, QStringLiteral("admission-dialog"));
            dialog.bibExtract->click();
        });
        screen.bibNyusyo200904->click();
        EXPECT_TRUE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->NyusyoDate, QStringLiteral("令和06年06月03日"));
        EXPECT_EQ(screen.CurMeisai()->TaisyoDate, QStringLiteral("令和06年06月28日"));
        EXPECT_EQ(screen.CurMeisai()->NyusyoJitNissu, QStringLiteral("25"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // The situation before admission is kept in 中止理由コード, the column that holds the stop reason for
    // a visit statement. Its meaning therefore depends on the form: the 2 here is the choice made
    // in cboNyusyoMae, and the 3 is the one made in cboTaisyoGo.
    EXPECT_EQ(stored(QStringLiteral("select 入所年月日, 退所年月日, 入所実日数, 外泊日数, 中止理由コード, 退所後状態コード"
                                    " from RECEIPT.利用状況"),
                     facilityKey)
                  .value(0),
              QStringLiteral("2024/06/03|2024/06/28|25|1|2|3"));
    session([&](TfrmPMeisai& screen) {
        modal.queueAction([&](ui::Form&) {
            Tfrm_2_2& dialog = *screen.frm_2_2;
            EXPECT_EQ(dialog.cboNyusyoMae->currentIndex(), 2);
            EXPECT_EQ(dialog.cboTaisyoGo->currentIndex(), 3);
            EXPECT_EQ(dialog.edtNyusyoNissu->text(), QStringLiteral("25"));
            dialog.bibCancel->click();
        });
        screen.bibNyusyo200904->click();
        // Opening the dialog and cancelling it must not mark the statement as modified, or leaving
        // the screen would have an unsaved change to deal with.
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
}

TEST_P(StatementDialogs, TheMainDiseaseIsPickedFromTheMasterOrCopiedFromThePreviousClaimFromApril2003)
{
    execute(QStringLiteral("insert into BASIC.病名マスタ (病名ＣＤ, 病名カナ, 病名) values (0, 'ハイエン', '肺炎')"));
    // The helper adds an earlier claim for the same person, office 2 and form 8, as the dialog
    // below is set up to look for. It is called while the dialog is open, so each press of the
    // copy button has to look in the database again.
    const auto previous = [&](int seikyuYM, int serviceYM, const char* disease) {
        execute(QStringLiteral("insert into RECEIPT.利用状況 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                               " 様式ＣＤ, 主傷病) values (%1, %2, 2, 1, '0000003********', '0000034567', 8, '%3')")
                    .arg(seikyuYM)
                    .arg(serviceYM)
                    .arg(QString::fromUtf8(disease)));
    };
    // The search form is declared before the dialog because the callback holds it by reference and
    // must be able to use it for as long as the dialog lives.
    TfrmByomeiKensaku search(database());
    // The dialog does not know the search form. It only calls this function, which writes the
    // chosen name into the argument and returns whether one was chosen. The disease code that the
    // search also yields is not passed on.
    Tfrm_3_2 dialog(database(), [&](QString& name) {
        QString code;
        return search.fByomeiKensaku(name, code);
    });
    dialog.ServiceYM = 202406;
    dialog.SeikyuYM = 202407;
    dialog.YosikiCD = 8;
    dialog.JigyosyoCD = 2;
    dialog.RiyosyaID = QStringLiteral("0000003");
    dialog.SyuSyobyo = QStringLiteral("骨折");
    modal.queueAction([&](ui::Form&) {
        // No previous claim.
        messages.clear();
        dialog.btnGetPreTokutei->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("前回データはありません"));
        // The previous claim served before April 2003 is not copied.
        previous(200304, 200303, "脳梗塞");
        messages.clear();
        dialog.btnGetPreTokutei->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("平成15年3月以前のデータは複写できません"));
        EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("骨折"));
        // One of April 2003 is copied when the user agrees.
        previous(200305, 200304, "脳梗塞");
        messages.clear();
        // The question names the month it would copy from: service month 200304 is 平成15年4月, since
        // 2003 - 1988 = 15. Answering No comes first so that the unchanged text can be seen before
        // Yes replaces it.
        messages.queueAnswer(MessageAnswer::No);
        dialog.btnGetPreTokutei->click();
        EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("平成15年4月")))
            << qPrintable(messages.lastMessage().text);
        EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("骨折"));
        messages.queueAnswer(MessageAnswer::Yes);
        dialog.btnGetPreTokutei->click();
        EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("脳梗塞"));
        // Picked from the master.
        modal.queueAction([&](ui::Form&) {
            ASSERT_EQ(search.sgdByomei->Cells(0, 1), QStringLiteral("肺炎"));
            search.sgdByomei->SetRow(1);
            search.BitBtn2->click();
        });
        dialog.BitBtn8->click();
        EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("肺炎"));
        dialog.bibExtract->click();
    });
    ASSERT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(dialog.SyuSyobyo, QStringLiteral("肺炎"));
}

// ---- the admission dialogs before April 2009 ---------------------------------------------

TEST_P(StatementDialogs, TheRadioAdmissionDialogsOfferTheSituationsAndWordingOfTheMonthAndForm)
{
    // The form number matters as well as the month: it decides the wording, while the buttons
    // shown follow the month alone.
    struct Case {
        bool hospital;
        int serviceYM;
        int form;
        std::vector<int> shown;
        const char* admissionLabel;
        const char* situationTitle;
    };
    const Case cases[] = {
        {false, 200603, 7, {1, 2, 3, 4, 5}, "入所年月日：", "退所後の状況"},
        {false, 200604, 7, {1, 3, 4, 5, 6, 7, 8}, "入所年月日：", "退所後の状況"},
        // Residents move in and out of group living from April 2006 on.
        {false, 200603, 5, {1, 2, 3, 4, 5}, "入所年月日：", "退所後の状況"},
        {false, 200604, 5, {1, 3, 4, 5, 6, 7, 8}, "入居年月日：", "退居後の状況"},
        {true, 200603, 8, {1, 2, 3, 4, 5}, "入所(院)年月日:", "退所（院）後の状況"},
        {true, 200812, 8, {1, 3, 4, 5, 6, 7, 8}, "入所(院)年月日:", "退所（院）後の状況"},
    };
    // The dialogs are reused over the cases, so each opening has to set the buttons both ways. The
    // third case goes back to March 2006 after April 2006 was shown: button 2 must reappear and 6
    // to 8 must go.
    Tfrm_2 facility;
    // The hospital dialog needs a function for picking a disease. This test never picks one, so
    // the function simply reports that nothing was chosen.
    Tfrm_3 hospital(database(), [](QString&) { return false; });
    for (const Case& c : cases) {
        // Both dialogs share a base with the dates, buttons and labels, so one set of checks
        // serves for the two. Only the row for the main disease is asked of the hospital dialog
        // itself.
        TNyusyoRadioDialog& dialog = c.hospital ? static_cast<TNyusyoRadioDialog&>(hospital) : facility;
        dialog.ServiceYM = c.serviceYM;
        dialog.YosikiCD = c.form;
        dialog.TaisyoYMD = QStringLiteral("平成18年03月20日");
        // Situation 4 is on offer in every case, so it can be checked on opening and handed back
        // unchanged. The discharge date set with it is needed to keep the group enabled.
        dialog.TaisyoGo = 4;
        modal.queueAction([&](ui::Form&) {
            std::vector<int> shown;
            for (int n = 1; n <= 9; ++n)
                if (ui::visibleFlag(dialog.RadioButton[std::size_t(n - 1)]))
                    shown.push_back(n);
            EXPECT_EQ(shown, c.shown) << c.serviceYM << " " << c.form;
            EXPECT_EQ(dialog.RadioButton[0]->text(), QStringLiteral("１．居宅"));
            EXPECT_EQ(dialog.lblNyusyoDate->text(), QString::fromUtf8(c.admissionLabel));
            EXPECT_EQ(dialog.grpTaisyoGo->title(), QString::fromUtf8(c.situationTitle));
            EXPECT_TRUE(dialog.RadioButton[3]->isChecked());
            EXPECT_TRUE(dialog.grpTaisyoGo->isEnabled());
            if (c.hospital) {
                EXPECT_TRUE(ui::visibleFlag(hospital.rowSyuSyobyo));
            }
            dialog.bibExtract->click();
        });
        ASSERT_EQ(dialog.showModal(), ui::mrOk);
        EXPECT_EQ(dialog.TaisyoGo, 4);
        EXPECT_EQ(dialog.TaisyoYMD, QStringLiteral("平成18年03月20日"));
    }
}

TEST_P(StatementDialogs, AnIncompleteDischargeDateWithdrawsTheSituationAsEachRadioDialogDoes)
{
    // The facility's dialog keeps the choice until the whole date is cleared; the hospital's
    // drops it as soon as a part is missing. Neither offers it without a whole date.
    struct Case {
        bool hospital;
        const char* day;
        bool keptChecked;
        bool enabled;
    };
    // Typing a part again empties it first: the hospital's dialog has dropped the choice by then.
    const Case cases[] = {{false, "", true, false}, {true, "", false, false}, {false, "20", true, true},
                          {true, "20", false, true}};
    Tfrm_2 facility;
    Tfrm_3 hospital(database(), [](QString&) { return false; });
    for (const Case& c : cases) {
        TNyusyoRadioDialog& dialog = c.hospital ? static_cast<TNyusyoRadioDialog&>(hospital) : facility;
        dialog.ServiceYM = 200812;
        dialog.YosikiCD = c.hospital ? 8 : 7;
        dialog.TaisyoYMD = QStringLiteral("平成20年12月20日");
        dialog.TaisyoGo = 3;
        modal.queueAction([&](ui::Form&) {
            // The starting state is asserted because an expected "not checked" further down would
            // otherwise prove nothing.
            ASSERT_TRUE(dialog.RadioButton[2]->isChecked());
            type(*dialog.edtTaisyoDate, QStringLiteral("平成"), QStringLiteral("20"), QStringLiteral("12"),
                 QString::fromUtf8(c.day));
            EXPECT_EQ(dialog.RadioButton[2]->isChecked(), c.keptChecked) << c.hospital << " " << c.day;
            EXPECT_EQ(dialog.grpTaisyoGo->isEnabled(), c.enabled) << c.hospital << " " << c.day;
            // Now every part ends empty, the one state in which both dialogs agree, so the
            // remaining checks no longer depend on the case.
            type(*dialog.edtTaisyoDate, QString(), QString(), QString(), QString());
            EXPECT_FALSE(dialog.RadioButton[2]->isChecked()) << "a cleared date clears the situation";
            // A click without the date is taken back.
            dialog.RadioButton[4]->click();
            EXPECT_FALSE(dialog.RadioButton[4]->isChecked());
            dialog.bibExtract->click();
        });
        ASSERT_EQ(dialog.showModal(), ui::mrOk);
        // An empty discharge date is acceptable. The dialog closes with OK, and the 3 it was given
        // comes back as -1, meaning that no situation is chosen.
        EXPECT_EQ(dialog.TaisyoGo, -1);
        EXPECT_TRUE(dialog.TaisyoYMD.isEmpty());
    }
}

TEST_P(StatementDialogs, TheFacilityRadioDialogAdmitsBeforeApril2000OnlyAFormerPlacement)
{
    struct Case {
        int kyusoti;
        const char* month;
        const char* day;
        bool taken;
    };
    // The limit is the same 1 April 2000 as in the later dialog: 平成12年3月31日 passes only with
    // placement kind 2, and 平成12年4月1日 passes with kind 1.
    const Case cases[] = {{1, "3", "31", false}, {2, "3", "31", true}, {1, "4", "1", true}};
    for (const Case& c : cases) {
        Tfrm_2 dialog;
        dialog.ServiceYM = 200812;
        dialog.YosikiCD = 7;
        dialog.KyuSotiKbn = c.kyusoti;
        messages.clear();
        modal.queueAction([&](ui::Form&) {
            type(*dialog.edtNyusyoDate, QStringLiteral("平成"), QStringLiteral("12"), QString::fromUtf8(c.month),
                 QString::fromUtf8(c.day));
            dialog.bibExtract->click();
            if (!c.taken) {
                ASSERT_EQ(messages.messages().size(), 1u);
                EXPECT_TRUE(messages.lastMessage().text.contains(
                    QStringLiteral("旧措置者以外は入所年月日に平成１２年４月１日以降を指定してください。")));
                dialog.bibCancel->click();
            }
        });
        EXPECT_EQ(dialog.showModal() == ui::mrOk, c.taken) << c.kyusoti << " " << c.day;
        EXPECT_EQ(dialog.NyusyoYMD.isEmpty(), !c.taken);
    }
}

TEST_P(StatementDialogs, AdmissionOfAFacilityStatementBeforeApril2009SetSavedAndReadBack)
{
    // The statement is stored as form 7, claimed in February 2009 for service in January 2009, and
    // the empty function leaves its contents as they are. The service month before April 2009 is
    // what brings up the older dialog.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(7, [](THknRepKyotaku&) {}, 200902, 200901));
    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200902"
                                       " and サービス提供年月 = 200901 and 様式ＣＤ = 7");
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(ui::visibleFlag(screen.bibNyusyo));
        ASSERT_FALSE(ui::visibleFlag(screen.bibNyusyo200904));
        // A wrong date is refused and nothing reaches the statement.
        modal.queueAction([&](ui::Form&) {
            Tfrm_2& dialog = *screen.frm_2;
            type(*dialog.edtNyusyoDate, QStringLiteral("平成"), QStringLiteral("21"), QStringLiteral("13"), QStringLiteral("5"));
            messages.clear();
            dialog.bibExtract->click();
            EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("入所年月日の月")))
                << qPrintable(messages.lastMessage().text);
            EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("入退所状況"));
            dialog.bibCancel->click();
        });
        screen.bibNyusyo->click();
        EXPECT_FALSE(screen.Modified());
        modal.queueAction([&](ui::Form&) {
            Tfrm_2& dialog = *screen.frm_2;
            type(*dialog.edtNyusyoDate, QStringLiteral("平成"), QStringLiteral("21"), QStringLiteral("1"), QStringLiteral("5"));
            type(*dialog.edtTaisyoDate, QStringLiteral("平成"), QStringLiteral("21"), QStringLiteral("1"), QStringLiteral("20"));
            // This dialog has buttons in place of a list, and they count from 1: index 2 gives
            // situation 3, whereas in the list of the later dialog index 3 gives 3.
            dialog.RadioButton[2]->click();
            dialog.edtNyusyoNissu->setText(QStringLiteral("15"));
            dialog.edtGaihakuNissu->setText(QStringLiteral("2"));
            shot(dialog, QStringLiteral("admission-dialog-2008"));
            dialog.bibExtract->click();
        });
        screen.bibNyusyo->click();
        EXPECT_TRUE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->NyusyoDate, QStringLiteral("平成21年01月05日"));
        EXPECT_EQ(screen.CurMeisai()->TaisyoGoJotai, 3);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // 平成21年 is 1988 + 21 = 2009. The older dialog does not ask for a situation before admission,
    // so only the one after discharge is read back, as 3.
    EXPECT_EQ(stored(QStringLiteral("select 入所年月日, 退所年月日, 入所実日数, 外泊日数, 退所後状態コード from RECEIPT.利用状況"),
                     key)
                  .value(0),
              QStringLiteral("2009/01/05|2009/01/20|15|2|3"));
    session([&](TfrmPMeisai& screen) {
        modal.queueAction([&](ui::Form&) {
            Tfrm_2& dialog = *screen.frm_2;
            EXPECT_TRUE(dialog.RadioButton[2]->isChecked());
            EXPECT_EQ(dialog.edtNyusyoNissu->text(), QStringLiteral("15"));
            dialog.bibCancel->click();
        });
        screen.bibNyusyo->click();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
}

TEST_P(StatementDialogs, TheHospitalRadioDialogTakesTheMainDiseasePickedOrCopiedAndSavesIt)
{
    execute(QStringLiteral("insert into BASIC.病名マスタ (病名ＣＤ, 病名カナ, 病名) values (0, 'ハイエン', '肺炎')"));
    // A previous claim of the office and form, from April 2003.
    execute(QStringLiteral("insert into RECEIPT.利用状況 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                           " 様式ＣＤ, 主傷病) values (200805, 200804, 2, 1, '0000003********', '0000034567', 8, '脳梗塞')"));
    // The statement starts with a disease of its own, different from the copied and the picked
    // one, so each step below shows a visible change of text.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(8, [](THknRepKyotaku& s) { s.Syusyobyo = QStringLiteral("骨折"); }, 200902,
                                            200901));
    const QString key = QStringLiteral(" where 事業所ＣＤ = 2 and ＩＤ番号 = '0000003********' and 請求年月 = 200902"
                                       " and サービス提供年月 = 200901 and 様式ＣＤ = 8");
    session([&](TfrmPMeisai& screen) {
        ASSERT_TRUE(ui::visibleFlag(screen.bibNyusyo));
        modal.queueAction([&](ui::Form&) {
            Tfrm_3& dialog = *screen.frm_3;
            EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("骨折"));
            messages.clear();
            // The answer is queued before the button is pressed because the copy asks first. The
            // question names 平成20年4月, the service month 200804 of the earlier claim, not its claim
            // month of May.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.btnGetPreTokutei->click();
            EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("平成20年4月")))
                << qPrintable(messages.lastMessage().text);
            EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("脳梗塞"));
            // The screen supplies its own search form to the dialog, so the nested action works on
            // that one. As before, it must be queued before BitBtn8 opens the search.
            modal.queueAction([&](ui::Form&) {
                ASSERT_EQ(screen.frmByomeiKensaku->sgdByomei->Cells(0, 1), QStringLiteral("肺炎"));
                screen.frmByomeiKensaku->sgdByomei->SetRow(1);
                screen.frmByomeiKensaku->BitBtn2->click();
            });
            dialog.BitBtn8->click();
            EXPECT_EQ(dialog.edtSyuSyobyo->text(), QStringLiteral("肺炎"));
            dialog.bibExtract->click();
        });
        screen.bibNyusyo->click();
        // The picked disease replaces the copied one, and only the last text in the field reaches
        // the statement when the dialog is set.
        EXPECT_EQ(screen.CurMeisai()->Syusyobyo, QStringLiteral("肺炎"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    EXPECT_EQ(stored(QStringLiteral("select 主傷病 from RECEIPT.利用状況"), key).value(0), QStringLiteral("肺炎"));
}

TEST_P(StatementDialogs, AConfirmedStatementOpensTheDateDialogsReadOnly)
{
    Tfrm_2_2 admission;
    admission.ServiceYM = 202406;
    admission.KakuteiDate = d(2024, 7, 10);
    // The discharge date is there to make the check mean something: without one the situation
    // after discharge would be disabled anyway. With it, the confirmation date is the only reason
    // left.
    admission.TaisyoYMD = QStringLiteral("令和06年06月28日");
    modal.queueAction([&](ui::Form&) {
        for (QWidget* w : std::initializer_list<QWidget*>{admission.bibExtract, admission.cboNyusyoMae, admission.cboTaisyoGo,
                                                          admission.edtNyusyoDate, admission.edtNyusyoNissu})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        // Cancelling has to remain possible in a confirmed statement, since it is the way out once
        // the setting button is disabled.
        admission.bibCancel->click();
    });
    EXPECT_EQ(admission.showModal(), ui::mrCancel);
    Tfrm_1 stop;
    stop.ServiceYM = 202404;
    stop.KakuteiDate = d(2024, 5, 10);
    // As with the discharge date above, a whole stop date would normally enable the reasons, so
    // their being disabled is due to the confirmation.
    stop.TyusiYMD = QStringLiteral("令和06年04月20日");
    modal.queueAction([&](ui::Form&) {
        EXPECT_FALSE(stop.bibExtract->isEnabled());
        EXPECT_FALSE(stop.grpTyusiRiyu->isEnabled());
        stop.bibCancel->click();
    });
    EXPECT_EQ(stop.showModal(), ui::mrCancel);
}

// ---- the care plan ---------------------------------------------------------------------

TEST_P(StatementDialogs, TheCarePlanOfficeIsChosenFromTheOfficesOfThePlanKind)
{
    // Office 1 also plans its own care (2350): listed once with both kinds.
    execute(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (2350, '小規模多機能型居宅介護')"));
    // Office 1 now has two service entries of different kinds. The list is built by office and not
    // by entry, so it must still show one row for it, with the names of both kinds joined.
    execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                           " values (104, '小規模', 2350, 1)"));
    // Office 2 becomes a second choice. Without it neither the refusal of two ticked offices nor
    // the change from office 1 to 2 could be tried.
    execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                           " values (203, '居宅支援２', 600, 2)"));
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        // The values are put straight into the loaded statement before the dialog opens. The
        // dialog reads them on opening, which is why office 1 starts out ticked.
        screen.CurMeisai()->Riyosya.KeikakuSakuseiKbn = 1;
        screen.CurMeisai()->Riyosya.KyotakuJigyosyoCD = 1;
        TfrmKyotaku& dialog = *screen.frmKyotaku;
        modal.queueAction([&](ui::Form&) {
            ASSERT_EQ(dialog.lsvKyotaku->topLevelItemCount(), 2);
            QTreeWidgetItem* first = dialog.lsvKyotaku->topLevelItem(0);
            EXPECT_EQ(first->text(2), QStringLiteral("居宅介護支援、小規模多機能型居宅介護"));
            EXPECT_EQ(first->checkState(0), Qt::Checked);
            EXPECT_EQ(dialog.lsvKyotaku->topLevelItem(1)->checkState(0), Qt::Unchecked);
            shot(dialog, QStringLiteral("care-plan-dialog"));
            // Two offices ticked: refused when closing asks to set, the dialog stays.
            dialog.lsvKyotaku->topLevelItem(1)->setCheckState(0, Qt::Checked);
            messages.clear();
            // Two messages follow from this click: the question whether to set, answered here with
            // Yes, and then the refusal. The refusal is the last one recorded, and it also stops
            // the closing.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibEnd->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("居宅支援事業所が複数選択されています。"));
            dialog.lsvKyotaku->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            dialog.lsvKyotaku->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
            dialog.bibRepUpd->click();
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("居宅支援事業所が選択されていません。"));
            // The tick is on office 2 alone, so the setting is accepted and closes the dialog.
            // Kind 1 stays as it was, and only the office changes.
            dialog.lsvKyotaku->topLevelItem(1)->setCheckState(0, Qt::Checked);
            dialog.bibRepUpd->click();
        });
        screen.bibKyotaku->click();
        EXPECT_TRUE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->Riyosya.KyotakuJigyosyoCD, 2);
        EXPECT_EQ(screen.CurMeisai()->Riyosya.KeikakuSakuseiKbn, 1);
        // Made by the insured person: the list goes, no office is kept.
        modal.queueAction([&](ui::Form&) {
            // The kinds count from 1 and the buttons from 0, so index 1 is kind 2. This kind needs
            // no office, so the plan is accepted without a tick, and the office 2 set before is
            // replaced by -1.
            dialog.RdSksiItems[1]->click();
            EXPECT_FALSE(dialog.lsvKyotaku->isVisible());
            dialog.bibRepUpd->click();
        });
        screen.bibKyotaku->click();
        EXPECT_EQ(screen.CurMeisai()->Riyosya.KyotakuJigyosyoCD, -1);
        EXPECT_EQ(screen.CurMeisai()->Riyosya.KeikakuSakuseiKbn, 2);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // The -1 is stored as it stands, so a plan without an office can be told from one that has an
    // office code.
    EXPECT_EQ(stored(QStringLiteral("select 居宅SVC計画作成区分CD, 居宅介護支援事業所CD from RECEIPT.利用者情報"), visitKey).value(0),
              QStringLiteral("2|-1"));
}

TEST_P(StatementDialogs, ThePlanKindsOfferedFollowTheMonth)
{
    THknRepKyotaku statement;
    statement.Riyosya.KeikakuSakuseiKbn = 3;
    struct Case {
        int serviceYM;
        bool prevention;
        int selected;
    };
    // Before April 2006 there is no prevention plan: a stored kind 3 selects the last item.
    const Case cases[] = {{200603, false, 1}, {200604, true, 2}};
    for (const Case& c : cases) {
        TfrmKyotaku dialog(database());
        dialog.Kyotaku = &statement;
        dialog.ServiceYM = c.serviceYM;
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(ui::visibleFlag(dialog.RdSksiItems[2]), c.prevention);
            EXPECT_EQ(dialog.ItemIndex(), c.selected);
            // In March 2006 the item shown does not match the stored kind, yet that alone does not
            // count as a change. The dialog compares with what it showed on opening, so closing it
            // neither asks nor writes kind 2 over the stored 3.
            EXPECT_FALSE(dialog.Changed());
            dialog.bibEnd->click();
        });
        EXPECT_EQ(dialog.showModal(), ui::mrCancel) << "closed unchanged, nothing asked";
    }
}

// ---- the care level --------------------------------------------------------------------

TEST_P(StatementDialogs, TheCareLevelShownFollowsTheItemsOfTheMonth)
{
    struct Case {
        int serviceYM;
        int code;
        const char* shown;  // empty: none selected
        int items;
    };
    // Code 2 is in the list in both early months but under another label from April 2006. Code 8
    // has no item in March 2006, and code 10 gets one only in April 2015, when the list grows from
    // 8 to 9. Codes 0 and 1 have no item in April 2024 either. Codes and positions do not run in
    // step, so the label is compared and not the index.
    const Case cases[] = {{200603, 2, "要支援", 6},  {200603, 8, "", 6},      {200604, 2, "要支(経)（～平21.3.31）", 8},
                          {201503, 10, "", 8},        {201504, 10, "事業対象者", 9}, {202404, 1, "", 9},
                          {202404, 0, "", 9},         {202404, 5, "要介護３", 9}};
    for (const Case& c : cases) {
        THknRepKyotaku statement;
        statement.Riyosya.YokaigoKbn = c.code;
        TfrmYokaigoJyoho dialog;
        dialog.Meisai = &statement;
        dialog.ServiceYM = c.serviceYM;
        modal.queueAction([&](ui::Form&) {
            EXPECT_EQ(dialog.cbYokaigoNiteiKubun->count(), c.items) << c.serviceYM;
            // No selection is turned into an empty text, which is how the table writes a code
            // without an item.
            const QString shown = dialog.cbYokaigoNiteiKubun->currentIndex() < 0 ? QString()
                                                                                   : dialog.cbYokaigoNiteiKubun->currentText();
            EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.serviceYM << " " << c.code;
            dialog.bibEnd->click();
        });
        // A code that cannot be shown is not a change made by the user, so the dialog closes
        // without a question in these cases too.
        EXPECT_EQ(dialog.showModal(), ui::mrCancel);
    }
}

TEST_P(StatementDialogs, ACertificationPeriodTheStatementLacksStaysWithoutDatesWhenOnlyTheLevelIsSet)
{
    // A statement without certification dates (0): setting the level alone must not invent a
    // period; dates the user enters are taken as entered.
    THknRepKyotaku statement;
    statement.Riyosya.YokaigoKbn = 5;
    TfrmYokaigoJyoho dialog;
    dialog.Meisai = &statement;
    dialog.ServiceYM = 202404;
    modal.queueAction([&](ui::Form&) {
        // The item is looked up by its label because its position depends on the service month.
        // 要介護４ is written to the statement as code 6.
        dialog.cbYokaigoNiteiKubun->setCurrentIndex(dialog.cbYokaigoNiteiKubun->findText(QStringLiteral("要介護４")));
        dialog.bibRepUpd->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 6);
    // The level has changed from 5 to 6, while both dates stay 0 and their texts empty. Blank
    // pickers must therefore be handed back as no date and not as the day they would fall back to.
    EXPECT_EQ(statement.Riyosya.NinteiStart, 0);
    EXPECT_EQ(statement.Riyosya.NinteiEnd, 0);
    EXPECT_TRUE(statement.Riyosya.NinteiStartText.isEmpty());
    EXPECT_TRUE(statement.Riyosya.NinteiEndText.isEmpty());
    // A blank picker's calendar opens at the service month.
    modal.queueAction([&](ui::Form&) {
        // The calendar is looked at without picking a day, so the picker stays blank. The dialog
        // then closes without a question, which shows that opening the calendar does not count as
        // entering a date.
        QCalendarWidget& calendar = *dialog.dtpStartDate->calendarWidget();
        calendar.window()->show();
        EXPECT_EQ(calendar.yearShown(), 2024);
        EXPECT_EQ(calendar.monthShown(), 4);
        calendar.window()->hide();
        dialog.bibEnd->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);

    // Esc answers as 設定 does.
    modal.queueAction([&](ui::Form&) {
        // The level set in the first round is still selected when the dialog opens again, so only
        // the dates have to be entered for the setting to be accepted.
        dialog.dtpStartDate->setDate(QDate(2024, 4, 1));
        dialog.dtpEndDate->setDate(QDate(2025, 3, 31));
        QTest::keyClick(dialog.cbYokaigoNiteiKubun, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    // The statement keeps its dates as day numbers, so the expected dates are converted the same
    // way before they are compared.
    EXPECT_EQ(statement.Riyosya.NinteiStart, rtl::fromQDate(QDate(2024, 4, 1)));
    EXPECT_EQ(statement.Riyosya.NinteiEnd, rtl::fromQDate(QDate(2025, 3, 31)));
}

TEST_P(StatementDialogs, EscOnTheCareLevelDialogSetsLikeItsButtonAndIsRefusedAsItIs)
{
    THknRepKyotaku statement;
    statement.Riyosya.YokaigoKbn = 1;  // 非該当: no item
    TfrmYokaigoJyoho dialog;
    dialog.Meisai = &statement;
    dialog.ServiceYM = 202404;
    modal.queueAction([&](ui::Form&) {
        // Code 1 has no item in this list, so the dialog opens with nothing selected and the first
        // Esc runs into the check for a level. The dialog stays open, and the same key works once
        // a level is chosen: 要支援２ gives code 9.
        messages.clear();
        QTest::keyClick(dialog.cbYokaigoNiteiKubun, Qt::Key_Escape);
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("要介護状態区分を選択して下さい"));
        EXPECT_TRUE(dialog.isVisible());
        dialog.cbYokaigoNiteiKubun->setCurrentIndex(dialog.cbYokaigoNiteiKubun->findText(QStringLiteral("要支援２")));
        QTest::keyClick(dialog.cbYokaigoNiteiKubun, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.showModal(), ui::mrOk);
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 9);
    // Confirmed: Esc sets nothing, 閉じる closes without asking.
    dialog.KakuteiDate = rtl::fromQDate(QDate(2024, 5, 10));
    modal.queueAction([&](ui::Form&) {
        // The selection is changed on purpose. It gives Esc something to write and 閉じる something
        // to ask about, and neither happens: the level is still 9 at the end.
        dialog.cbYokaigoNiteiKubun->setCurrentIndex(0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.bibEnd->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::mrCancel);
    EXPECT_EQ(statement.Riyosya.YokaigoKbn, 9);
}

TEST_P(StatementDialogs, TheCareLevelAndPeriodAreCheckedSetSavedAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        TfrmYokaigoJyoho& dialog = *screen.frmYokaigoJyoho;
        // This is a copy and not a reference, so it keeps the values from before the dialog while
        // the screen's statement may change.
        const THknRepRiyosyaInfo before = screen.CurMeisai()->Riyosya;
        modal.queueAction([&](ui::Form&) {
            dialog.cbYokaigoNiteiKubun->setCurrentIndex(-1);
            messages.clear();
            dialog.bibRepUpd->click();
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("要介護状態区分を選択して下さい"));
            dialog.cbYokaigoNiteiKubun->setCurrentIndex(dialog.cbYokaigoNiteiKubun->findText(QStringLiteral("要介護４")));
            dialog.dtpStartDate->setDate(QDate(2024, 4, 1));
            // The end lies one day before the start, the smallest error possible. Together with
            // the equal dates further down it fixes the limit: an end on the start day is valid,
            // the day before is not.
            dialog.dtpEndDate->setDate(QDate(2024, 3, 31));
            dialog.bibRepUpd->click();
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("要介護認定有効期間の終了日が開始日より小さくなっています"));
            EXPECT_TRUE(dialog.isVisible());
            // The level had already been picked in the dialog when the dates were refused. All
            // checks come before the first write, so the statement does not end up with a new
            // level and the old period.
            EXPECT_EQ(screen.CurMeisai()->Riyosya.YokaigoKbn, before.YokaigoKbn) << "a refusal changes nothing";
            EXPECT_EQ(screen.CurMeisai()->Riyosya.NinteiEnd, before.NinteiEnd);
            // Equal dates are taken; closing asks and sets.
            dialog.dtpEndDate->setDate(QDate(2024, 4, 1));
            shot(dialog, QStringLiteral("care-level-dialog"));
            // Closing with changes asks whether to set them. Yes goes the same way as the setting
            // button, so the level and both dates reach the statement.
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibEnd->click();
        });
        screen.bibYokaigoJyoho->click();
        EXPECT_TRUE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->Riyosya.YokaigoKbn, 6);
        EXPECT_EQ(screen.CurMeisai()->Riyosya.KyusotiCD, 1) << "the hidden check box writes 1";
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    EXPECT_EQ(stored(QStringLiteral("select 要介護状態区分コード, 認定有効期間開始, 認定有効期間終了 from RECEIPT.利用者情報"), visitKey)
                  .value(0),
              QStringLiteral("6|2024/04/01|2024/04/01"));
}

// The suite is repeated for each engine that testEngines() gives, and the engine's name becomes
// part of the test's name, so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Engines, StatementDialogs, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
