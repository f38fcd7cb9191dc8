// The base form: its open and save sequences against the database, the question
// asked when a changed screen is left, the show modes and the standard keys.

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/Application.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A one-row note: loaded from and saved to the table MEMO of the test.
class TMemo : public TZXBasic {
public:
    using TZXBasic::TZXBasic;
    QString Text;
    // Makes a save fail at its worst moment, after the old row is deleted and before the new one
    // is inserted. Without a rollback the note would be lost.
    bool FailAfterDelete = false;
    // Counts calls, whatever their outcome, and is not reset by Clear, so a test can tell whether
    // the form reached the database at all.
    int Loads = 0;
    int Saves = 0;

    void Clear() override
    {
        TZXBasic::Clear();
        Text.clear();
    }
    bool LoadFromDB() override
    {
        ++Loads;
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("select TEXT from MEMO where ID = 1"));
        query.open();
        // A missing row is not an error: the text becomes empty and the load still reports
        // success.
        Text = query.eof() ? QString() : query.field(0).asText();
        return true;
    }
    bool SaveToDB() override
    {
        ++Saves;
        db::Query query(*gFuncParam->clDatabase);
        // Deleting first lets the same code serve a new and an existing note, since inserting ID 1
        // over a row already there would break the primary key. The pair is only sound inside a
        // transaction, which this class leaves to the form.
        query.setSql(QStringLiteral("delete from MEMO where ID = 1"));
        query.execute();
        if (FailAfterDelete)
            return false;
        query.setSql(QStringLiteral("insert into MEMO (ID, TEXT) values (1, :TEXT)"));
        query.parameter(QStringLiteral("TEXT")).setText(Text);
        query.execute();
        return true;
    }
};

// A screen with one text edit bound to the note.
class TfrmMemo : public TfrmZXBase {
public:
    TfrmMemo()
    {
        setObjectName(QStringLiteral("frmMemo"));
        edtText = new QLineEdit(this);
        edtText->setObjectName(QStringLiteral("edtText"));
        // Gives the keyboard test a second place to go. It is created after edtText, and Qt's
        // default focus order follows creation.
        edtOther = new QLineEdit(this);
        edtOther->setObjectName(QStringLiteral("edtOther"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edtText);
        layout->addWidget(edtOther);
        layout->addWidget(btnSave);
        layout->addWidget(btnClose);
        // textEdited comes from a person's typing and not from setText, so filling the edit after
        // a load does not mark the form as changed.
        connect(edtText, &QLineEdit::textEdited, this, [this] { ZXChange(edtText); });
        // The two handlers carry the text between note and edit: into the edit once the note is
        // loaded, and back into the note on saving. The second must run before the record is
        // written, or the old text would be stored again.
        ZXFormSet->OnLoadClassAfter = [this](QObject*) { edtText->setText(memo().Text); };
        ZXFormSet->OnSaveClassAfter = [this](QObject*) { memo().Text = edtText->text(); };
    }
    // An unchecked cast: ZXTarget has to be set, and to a TMemo, before this is called.
    TMemo& memo() { return *static_cast<TMemo*>(ZXTarget); }
    QLineEdit* edtText;
    QLineEdit* edtOther;
};

class BaseFormTest : public ::testing::Test {
protected:
    // Creates the table with one row, 最初, the text that tests expect when nothing was saved. The
    // form is given the note and the parameter by address and opens in the mode that clears the
    // target and loads it.
    BaseFormTest()
    {
        host.run(QStringLiteral("create table MEMO (ID integer primary key, TEXT varchar(40))"));
        host.run(QStringLiteral("insert into MEMO (ID, TEXT) values (1, '最初')"));
        param.ShowMode = smClearLoad;
        form.ZXTarget = &memo;
        form.ZXShowParam = &param;
    }
    QString stored() { return host.scalar(QStringLiteral("select TEXT from MEMO where ID = 1")); }
    // Shows the form modally; the action plays the person.
    int show(ui::ScriptedModalService::FormAction action)
    {
        modal.queueAction(std::move(action));
        return form.showModal();
    }
    // setText alone does not emit textEdited, so the signal is sent by hand; otherwise the form
    // would not notice the change.
    void type(const QString& text)
    {
        form.edtText->setText(text);
        emit form.edtText->textEdited(text);
    }

    testhost::TestHost host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    // Note and parameter stand before the form, so they are destroyed after it and its pointers to
    // them stay valid throughout its life.
    TMemo memo;
    TZXShowParam param;
    TfrmMemo form;
};

TEST_F(BaseFormTest, OpenLoadsTheTargetAndFillsTheControlsUnchanged)
{
    // A leftover in the target that the load must replace; if it appeared in the edit, the form
    // would have skipped loading.
    memo.Text = QStringLiteral("古い");
    const int result = show([this](ui::Form&) {
        EXPECT_EQ(form.edtText->text(), QStringLiteral("最初"));
        EXPECT_FALSE(form.ZXChanged());
        EXPECT_EQ(form.btnSave->text(), QStringLiteral("保存"));
        EXPECT_EQ(form.ShowState(), 2);
        form.btnClose->click();
    });
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_TRUE(host.messages().messages().empty()); // an unchanged form asks nothing
}

TEST_F(BaseFormTest, SaveButtonAsksThenSavesInOneTransactionAndTheFormStaysOpen)
{
    // Answers are queued ahead, because the question is asked and answered within the click
    // itself.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    const int result = show([this](ui::Form&) {
        type(QStringLiteral("変えた"));
        EXPECT_TRUE(form.ZXChanged());
        form.btnSave->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("保存しますか？"));
        EXPECT_EQ(form.modalResult(), ui::mrNone); // without ftSaveReturn it stays open
        EXPECT_FALSE(form.ZXChanged());
        EXPECT_TRUE(form.ZXIsSaveExec);
        // The transaction is over by the time the click returns, although the form is still open.
        EXPECT_FALSE(host.database().inTransaction());
        form.btnClose->click();
    });
    EXPECT_EQ(result, ui::mrOk); // a save ran during the form's life
    EXPECT_EQ(stored(), QStringLiteral("変えた"));
    // Saving also changes the caller's parameter: it went in as smClearLoad and comes back as
    // smExisting, since the record is now stored.
    EXPECT_EQ(param.ShowMode, smExisting);
}

TEST_F(BaseFormTest, SaveAnsweredNoSavesNothing)
{
    host.messages().queueAnswer(ui::MessageAnswer::No);
    show([this](ui::Form&) {
        type(QStringLiteral("変えた"));
        form.btnSave->click();
        EXPECT_TRUE(form.ZXChanged());
        // The set of types is replaced as a whole. With just these three, closing the form, which
        // is still changed, saves nothing, so the count of saves stays 0.
        form.ZXFormSet->SetZXFormTypes({ftDBLoad, ftDBSave, ftSaveMsg});
        form.btnClose->click();
    });
    EXPECT_EQ(stored(), QStringLiteral("最初"));
    EXPECT_EQ(memo.Saves, 0);
}

TEST_F(BaseFormTest, SaveWithSaveReturnClosesWithOk)
{
    // The save button closes the form by itself here, so the action has no click on the close
    // button.
    form.ZXFormSet->SetZXFormTypes({ftDBLoad, ftDBSave, ftSaveReturn});
    const int result = show([this](ui::Form&) {
        type(QStringLiteral("戻る"));
        form.btnSave->click();
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(stored(), QStringLiteral("戻る"));
    EXPECT_TRUE(host.messages().messages().empty()); // no ftSaveMsg: no question
}

// One answer to the question on leaving, with what must follow. expectedResult is the form's state
// right after the click on close, and expectedStored the text then in the table.
struct LeaveCase {
    const char* name;
    ui::MessageAnswer answer;
    int expectedResult; // mrNone: the form stays open
    const char* expectedStored;
};

class LeaveChangedTest : public BaseFormTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveChangedTest, ClosingAChangedFormAsksToSave)
{
    const LeaveCase& c = GetParam();
    host.messages().queueAnswer(c.answer);
    // A start value that none of the cases expects, so the test fails if the action never runs.
    int stayed = -1;
    const int result = show([&](ui::Form&) {
        type(QStringLiteral("変更後"));
        form.btnClose->click();
        const ui::Message& asked = host.messages().lastMessage();
        EXPECT_EQ(asked.buttons, ui::MessageButtons::YesNoCancel);
        EXPECT_EQ(asked.text, QStringLiteral("内容が変更されています。\n保存しますか？"));
        // Read at once, before the clean-up below can change it.
        stayed = form.modalResult();
        // After Cancel the form is still open and changed. Clearing the mark lets the second close
        // go through without another question, for which no answer is queued.
        if (stayed == ui::mrNone) {
            form.ZXChangedClear();
            form.btnClose->click();
        }
    });
    EXPECT_EQ(stayed, c.expectedResult);
    // For Cancel the result comes from the closing click that merely ends the test, so it is not
    // compared.
    if (c.expectedResult != ui::mrNone) {
        EXPECT_EQ(result, c.expectedResult);
    }
    EXPECT_EQ(stored(), QString::fromUtf8(c.expectedStored));
}

// Yes saves and ends with mrOk; No drops the change and ends with mrCancel; Cancel keeps the form
// open. The stored row changes for Yes alone.
INSTANTIATE_TEST_SUITE_P(Answers, LeaveChangedTest,
                         ::testing::Values(LeaveCase{"Yes", ui::MessageAnswer::Yes, ui::mrOk, "変更後"},
                                           LeaveCase{"No", ui::MessageAnswer::No, ui::mrCancel, "最初"},
                                           LeaveCase{"Cancel", ui::MessageAnswer::Cancel, ui::mrNone, "最初"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseFormTest, AScreenWithoutItsSaveButtonNamesItsSaveWhenAskingOnClosing)
{
    // The question uses the word 保存 just as it does when the button is visible, so hiding the
    // button must not leave a gap in the text.
    form.btnSave->hide();
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QString asked;
    const int result = show([&](ui::Form&) {
        type(QStringLiteral("変更後"));
        form.btnClose->click();
        asked = host.messages().lastMessage().text;
    });
    EXPECT_EQ(asked, QStringLiteral("内容が変更されています。\n保存しますか？"));
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_EQ(stored(), QStringLiteral("最初"));
}

TEST_F(BaseFormTest, FailedSaveRollsBackAndLeavesTheFormUsable)
{
    // The save deletes the row and then reports failure. The form has to end the transaction,
    // enable its controls again and keep the change marked, so that the person can retry or is
    // still asked on closing.
    memo.FailAfterDelete = true;
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    show([this](ui::Form&) {
        type(QStringLiteral("失敗"));
        form.btnSave->click();
        EXPECT_FALSE(form.ZXIsSaveExec);
        EXPECT_TRUE(form.ZXChanged());
        EXPECT_TRUE(form.edtText->isEnabled());
        EXPECT_FALSE(host.database().inTransaction());
        // Not busy any more: the next click runs again.
        memo.FailAfterDelete = false;
        // A new answer is needed, because the second click asks again; the first answer was used
        // up by the failed attempt.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnSave->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        form.btnClose->click();
    });
    // One failed and one successful attempt. Had the form still counted itself busy, the second
    // click would have been ignored and this would be 1.
    EXPECT_EQ(memo.Saves, 2);
    EXPECT_EQ(stored(), QStringLiteral("失敗"));
}

TEST_F(BaseFormTest, ASecondClickWhileSavingIsIgnored)
{
    form.ZXFormSet->SetZXFormTypes({ftDBLoad, ftDBSave});
    // Clicks save again from within a running save. Only the form's own busy state stops this:
    // without it each save would start another one through the same handler and never come to an
    // end.
    form.ZXFormSet->OnSaveDBBefore = [this](QObject*) { form.btnSaveClick(); };
    show([this](ui::Form&) {
        type(QStringLiteral("一度"));
        form.btnSave->click();
        form.btnClose->click();
    });
    EXPECT_EQ(memo.Saves, 1);
}

TEST_F(BaseFormTest, FailedCheckStopsTheSaveWithItsWarning)
{
    // The check reports through its two reference arguments. When error is set, the form shows the
    // message as a warning and goes no further.
    form.ZXFormSet->OnCheck = [](bool& error, QString& message) {
        error = true;
        message = QStringLiteral("入力が足りません");
    };
    show([this](ui::Form&) {
        type(QStringLiteral("x"));
        form.btnSave->click();
        EXPECT_EQ(host.messages().lastMessage().kind, ui::MessageKind::Warning);
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("入力が足りません"));
        // The refused change is still marked, so it is cleared to let the form close without a
        // question.
        form.ZXChangedClear();
        form.btnClose->click();
    });
    EXPECT_EQ(memo.Saves, 0);
}

TEST_F(BaseFormTest, ShowModes)
{
    {
        SCOPED_TRACE("1: the caller's target as it is");
        // In this mode the form neither clears nor loads the target. The text given by the caller
        // is shown, and the load counter must stay at 0.
        param.ShowMode = smNoLoad;
        memo.Text = QStringLiteral("呼び出し元");
        show([this](ui::Form&) {
            EXPECT_EQ(form.edtText->text(), QStringLiteral("呼び出し元"));
            form.btnClose->click();
        });
        EXPECT_EQ(memo.Loads, 0);
    }
    {
        SCOPED_TRACE("7: view only");
        // A second form with its own parameter but the same note. Since the first block left the
        // counter at 0, the 1 checked at the end is this form's load.
        TfrmMemo view;
        view.ZXTarget = &memo;
        TZXShowParam viewParam;
        viewParam.ShowMode = smViewOnly;
        view.ZXShowParam = &viewParam;
        modal.queueAction([&](ui::Form&) {
            EXPECT_TRUE(view.btnSave->isHidden());
            // Viewing takes the save type out of the form's set and keeps the load type, so the
            // record is still read.
            EXPECT_FALSE(view.ZXFormSet->ZXFormTypes().Contains(ftDBSave));
            EXPECT_TRUE(view.ZXFormSet->ZXFormTypes().Contains(ftDBLoad));
            // Imitates typing that would mark an ordinary form as changed. Closing must still give
            // mrCancel and ask nothing.
            view.edtText->setText(QStringLiteral("見るだけ"));
            emit view.edtText->textEdited(view.edtText->text());
            view.btnClose->click();
        });
        EXPECT_EQ(view.showModal(), ui::mrCancel);
        EXPECT_TRUE(host.messages().messages().empty()); // never asks to save
        EXPECT_EQ(memo.Loads, 1);
    }
}

TEST_F(BaseFormTest, ShowModeZeroClearsTheTargetBeforeLoading)
{
    // With no row to load, the note ends up empty either way. The handler set below therefore
    // looks earlier, just before the load, to see that the leftover text was already cleared.
    host.run(QStringLiteral("delete from MEMO"));
    memo.Text = QStringLiteral("残り");
    memo.FailAfterDelete = false;
    form.ZXFormSet->OnLoadDBBefore = [this](QObject*) { EXPECT_TRUE(memo.Text.isEmpty()); };
    show([this](ui::Form&) { form.btnClose->click(); });
    EXPECT_EQ(memo.Loads, 1);
}

TEST_F(BaseFormTest, ChangeStatusIndicator)
{
    // The form is never shown in this test: the indicator has to follow each call of SetZXChanged
    // directly.
    TZXChangeStatusCtrl status(&form);
    form.ZXFormSet->SetZXChangeStatusCtrl(&status);
    form.SetZXChanged(false);
    EXPECT_EQ(status.Caption(), QStringLiteral("参照"));
    form.SetZXChanged(true);
    EXPECT_EQ(status.Caption(), QStringLiteral("変更"));
    // Being new is a state of the record, being changed one of the form. A record marked as new
    // shows 新規 while the form is unchanged; an ordinary one shows 参照.
    memo.SetDataStatus(dsNewData);
    form.SetZXChanged(false);
    EXPECT_EQ(status.Caption(), QStringLiteral("新規"));
    // Without a target there is no record whose state could be shown, so the indicator hides, even
    // though the form is marked as changed.
    form.ZXTarget = nullptr;
    form.SetZXChanged(true);
    EXPECT_TRUE(status.isHidden());
}

TEST_F(BaseFormTest, EnterAndArrowsMoveTheFocusEscCloses)
{
    const int result = show([this](ui::Form&) {
        // Keyboard focus is only given to widgets of the active window, so the form is activated
        // before the focus is set.
        form.activateWindow();
        form.edtText->setFocus();
        // Return and Down go forward, Shift+Return and Up go back. The steps lead from one edit to
        // the other and back, so each check also sets the starting point of the next one.
        QTest::keyClick(form.edtText, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form.edtOther);
        QTest::keyClick(form.edtOther, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.edtText);
        QTest::keyClick(form.edtText, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), form.edtOther);
        QTest::keyClick(form.edtOther, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), form.edtText);
        QTest::keyClick(form.edtText, Qt::Key_Escape);
    });
    EXPECT_EQ(result, ui::mrCancel);
}

TEST_F(BaseFormTest, EscOnAChangedFormAsksLikeTheCloseButton)
{
    host.messages().queueAnswer(ui::MessageAnswer::No);
    const int result = show([this](ui::Form&) {
        type(QStringLiteral("Esc"));
        form.edtText->setFocus();
        QTest::keyClick(form.edtText, Qt::Key_Escape);
    });
    EXPECT_EQ(result, ui::mrCancel);
    // Exactly one question: Esc and the closing it causes must not each ask.
    EXPECT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(stored(), QStringLiteral("最初"));
}

TEST_F(BaseFormTest, TheMessageHookPassesInputToTheIdleTimer)
{
    // Set before the timer is started below, so that the timer has a waiting time to work with.
    ZXR().ZXIniWrite(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("60000"));
    auto idle = std::make_unique<QWidget>();
    // Ownership moves to the context in the next step, so the plain pointer is taken first; it is
    // used only to look at the window.
    QWidget* idleForm = idle.get();
    host.context().SetIdleForm(std::move(idle));
    host.context().IdleTimerStart();
    // Called directly in place of waiting for the timer. The assertion after it matters: if the
    // idle form had never appeared, finding it hidden later would prove nothing.
    host.context().IdleTimerTick();
    ASSERT_TRUE(idleForm->isVisible());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(form.AppMessage(form.edtText, &key)); // the key goes on to its control
    EXPECT_FALSE(idleForm->isVisible());
}

// Two forms are created one above the other, each with its hook, and the upper one is destroyed
// first. That must remove the upper hook and leave the lower one at work; destroying the lower
// form must then leave no hook at all.
TEST(BaseFormHookTest, AClosedScreensHookEndsWithItAndTheScreenBelowKeepsPassingInputToTheIdleTimer)
{
    testhost::TestHost host;
    ZXR().ZXIniWrite(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("60000"));
    auto idle = std::make_unique<QWidget>();
    QWidget* idleForm = idle.get();
    host.context().SetIdleForm(std::move(idle));

    ui::Application application;
    std::unique_ptr<TfrmZXBase> below = application.createForm<TfrmZXBase>();
    below->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(below.get()));
    std::unique_ptr<TfrmZXBase> above = application.createForm<TfrmZXBase>();
    above->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(above.get()));
    // Destroys the upper form rather than just closing it, since its hook has to end with the
    // object.
    above.reset();

    // A click on the screen below reaches its hook, and only its hook.
    host.context().IdleTimerStart();
    host.context().IdleTimerTick();
    ASSERT_TRUE(idleForm->isVisible());
    // The click is sent to the native window, as real input would be, so it travels through the
    // application and its hook instead of going straight to a widget. That is also why the window
    // had to be exposed first.
    QTest::mouseClick(below->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(idleForm->isVisible());

    below.reset();
    EXPECT_FALSE(application.hasMessageHook());
}

TEST(ShowParamTest, ClearResetsValuesButLeavesTheCallersRecordList)
{
    TZXShowParam param;
    TZXList records;
    TZXShowParam other;
    param.ParamValue = 5;
    param.ShowMode = smViewOnly;
    param.ParamStrings << QStringLiteral("a");
    // Points to an object on the stack. Clear may empty the list but must not delete what it
    // points to.
    param.ParamObjects.push_back(&other);
    param.RecordList = &records;
    param.Clear();
    EXPECT_EQ(param.ParamValue, 0);
    EXPECT_EQ(param.ShowMode, smClearLoad);
    EXPECT_TRUE(param.ParamStrings.isEmpty());
    EXPECT_TRUE(param.ParamObjects.empty());
    // The record list belongs to the caller, so the pointer must survive although the other values
    // return to their defaults.
    EXPECT_EQ(param.RecordList, &records);
    EXPECT_NE(param.OpenKey(), nullptr);
}

} // namespace

#include "framework/forms/addin/PanelEx.h"
#include "framework/forms/addin/ToolBarEx.h"

namespace {

// Writes the picture of a base form holding a panel and a tool-bar combo to the
// folder named by TESSIVANE_GRAB_DIR, to look at; nothing to check otherwise.
TEST(BaseFormPicture, GrabsWhenAskedTo)
{
    // Without the variable the test is reported as skipped, not as passed, so an ordinary run
    // writes no file.
    const QString folder = qEnvironmentVariable("TESSIVANE_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSIVANE_GRAB_DIR not set";
    TfrmZXBase form;
    form.setCaption(QStringLiteral("基本画面"));
    auto* panel = new TPanelEx(&form);
    auto* combo = new TTBComboBox(panel);
    combo->SetItems({QStringLiteral("訪問介護"), QStringLiteral("通所介護")});
    combo->SetItemIndex(0);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(combo);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(panel);
    // Has no parent at first; addLayout below hands it over to the form's layout, which then owns
    // it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(form.btnSave);
    buttons->addWidget(form.btnClose);
    layout->addLayout(buttons);
    // The picture is taken without opening the form through showModal, so the button's text is set
    // by hand.
    form.btnSave->setText(QStringLiteral("保存"));
    form.resize(360, 160);
    EXPECT_TRUE(ui::grabToPng(form, folder + QStringLiteral("/baseform.png")));
}

} // namespace
