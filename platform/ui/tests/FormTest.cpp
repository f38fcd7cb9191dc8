/*
 * Tests how ui::Form and ui::Application open, close, route keys and focus, and pass window-system
 * events to message hooks. Most tests drive a RecordingForm, which notes its events in a list and
 * takes its close decisions and key handling from public members. Real modal tests block inside
 * showModal, so the step that ends the form has to be queued with whenShown beforehand; scripted
 * ones run no such step and take their answers from a queue filled before the form is shown.
 * Scoped guards install the modal or message service in use, so each guard must be destroyed
 * before the service it refers to.
 */
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalService.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using ui::CloseAction;

// A form that writes down its events and lets a test decide how it closes and
// which keys it takes.
class RecordingForm : public ui::Form {
public:
    // The controls are created in the order first, second, okButton. Qt takes creation order as
    // the tab order, and the focus test depends on it.
    RecordingForm()
    {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        okButton = new QPushButton(QStringLiteral("OK"), this);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(okButton);
        // The handler goes on working after it has set the result. The entry it then writes shows
        // whether closing started inside setModalResult or waited for the handler to return.
        QObject::connect(okButton, &QPushButton::clicked, this, [this] {
            setModalResult(ui::mrOk);
            events << QStringLiteral("after result");
        });
    }

    // Entries stand in the order of the calls, so tests compare positions as well as counts. A
    // subclass that overrides one of the hooks without calling this class leaves that entry out.
    QStringList events;
    // With false, closing stops at the query and doClose is not reached.
    bool allowClose = true;
    // Copied into the action when doClose runs, so a test must set it before the close attempt it
    // is meant for. None keeps the form open even though the query agreed.
    CloseAction closeAction = CloseAction::Hide;
    // An empty function takes no key. The overrides test for that first, because calling an empty
    // std::function throws.
    std::function<bool(int, Qt::KeyboardModifiers)> keyDown;
    std::function<bool(QChar)> keyPress;
    int closeBoxPresses = 0;

    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void doShow() override { events << QStringLiteral("show"); }
    void doActivate() override { events << QStringLiteral("activate"); }
    void doDeactivate() override { events << QStringLiteral("deactivate"); }
    void doHide() override { events << QStringLiteral("hide"); }
    bool doCloseQuery() override
    {
        events << QStringLiteral("close query");
        return allowClose;
    }
    void doClose(CloseAction& action) override
    {
        events << QStringLiteral("close");
        action = closeAction;
    }
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override
    {
        return keyDown && keyDown(key, shift);
    }
    bool doKeyPress(QChar key) override { return keyPress && keyPress(key); }
    // Counts the command, then leaves the closing to the base class. Without the base call the
    // close box tests would see the press counted but nothing closed.
    void windowCloseCommand() override
    {
        ++closeBoxPresses;
        Form::windowCloseCommand();
    }
};

// Runs the step once the event loop of a modal showing is running.
void whenShown(std::function<void()> step)
{
    // A zero timer fires only when an event loop turns. Queued before showModal, the step
    // therefore runs inside the loop of the showing; queued from within another step, it runs
    // after that step has returned.
    QTimer::singleShot(0, std::move(step));
}

// What the window system sends when the close box of the window is pressed.
void pressCloseBox(QWidget& window)
{
    QCloseEvent closeBox;
    // An event built by the program counts as non-spontaneous. The flag gives it the look of one
    // sent by the window system, as opposed to a close made in code.
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    // The event goes to the native window through the application, the way a real one arrives. The
    // window handle is null until the widget has been shown, so the caller must show it first.
    qApp->notify(window.windowHandle(), &closeBox);
}

// Runs forms in a real modal loop. A test has to queue a step that ends the form, or have the form
// end itself, because showModal otherwise never returns. The guard is declared after the service
// it installs, so it is destroyed first.
class RealModalTest : public ::testing::Test {
protected:
    ui::QtModalService screen;
    ui::ScopedModalService guard{screen};
};

TEST_F(RealModalTest, AResultSetByAHandlerEndsTheShowingAfterTheHandlerFinished)
{
    RecordingForm form;
    whenShown([&] { form.okButton->click(); });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    // The handler ran to its end before the form was asked to close.
    const qsizetype after = form.events.indexOf(QStringLiteral("after result"));
    // indexOf gives -1 for a missing entry, and -1 would pass the comparison below, so presence is
    // checked first.
    ASSERT_GE(after, 0);
    EXPECT_LT(after, form.events.indexOf(QStringLiteral("close query")));
}

// No result is set here: close() alone has to turn into mrCancel.
TEST_F(RealModalTest, ClosingAModalFormGivesCancel)
{
    RecordingForm form;
    whenShown([&] { form.close(); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
}

TEST_F(RealModalTest, TheCloseBoxGoesThroughTheWindowCloseCommand)
{
    RecordingForm form;
    whenShown([&] { pressCloseBox(form); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_EQ(form.closeBoxPresses, 1);
}

// Runs the same key press twice. With the extra button, Esc presses it once and the form ends with
// mrCancel; without it Esc presses nothing, and the step ends the form through OK so that the loop
// does not run on.
TEST_F(RealModalTest, EscThatNoControlTakesPressesTheDialogsCancelButton)
{
    struct Case {
        const char* name;
        bool withCancel;
    };
    for (const Case& c : {Case{"a dialog with キャンセル", true}, Case{"a form without one", false}}) {
        SCOPED_TRACE(c.name);
        RecordingForm form;
        int cancelPresses = 0;
        if (c.withCancel) {
            // Only the caption, parent and layout place are set on this button. No role or object
            // name marks it as the one for Esc.
            auto* cancel = new QPushButton(QStringLiteral("キャンセル(&C)"), &form);
            form.layout()->addWidget(cancel);
            QObject::connect(cancel, &QPushButton::clicked, &form, [&] {
                ++cancelPresses;
                form.setModalResult(ui::mrCancel);
            });
        }
        whenShown([&] {
            form.first->setFocus();
            // keyClick delivers the key before it returns, so the count read next already includes
            // a press caused by Esc.
            QTest::keyClick(form.first, Qt::Key_Escape);
            // Without a cancel button Esc does nothing: the form ends by its OK.
            if (cancelPresses == 0)
                form.okButton->click();
        });
        EXPECT_EQ(form.showModal(), c.withCancel ? ui::mrCancel : ui::mrOk);
        EXPECT_EQ(cancelPresses, c.withCancel ? 1 : 0);
    }
}

// Three attempts to close one showing, each started from its own step. The nesting matters: an
// attempt begins only after the step that set the result has returned, so its outcome can be read
// only in the next step.
TEST_F(RealModalTest, ARefusedCloseResetsTheResultAndKeepsTheFormOpen)
{
    RecordingForm form;
    form.allowClose = false;
    int resultAfterRefusal = -1;
    bool openAfterRefusal = false;
    whenShown([&] {
        form.setModalResult(ui::mrOk);
        whenShown([&] {
            // By now the close query has said no. The result must be back at mrNone, or the loop
            // would still hold the mrOk that was refused.
            resultAfterRefusal = form.modalResult();
            openAfterRefusal = form.isVisible();
            // Now the close action says no.
            form.allowClose = true;
            form.closeAction = CloseAction::None;
            form.setModalResult(ui::mrOk);
            whenShown([&] {
                // The action has to be changed before the result is set, since the last attempt
                // reads it. This attempt is the one that ends the showing.
                form.closeAction = CloseAction::Hide;
                form.setModalResult(ui::mrCancel);
            });
        });
    });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_EQ(resultAfterRefusal, ui::mrNone);
    EXPECT_TRUE(openAfterRefusal);
    // The first attempt stops at the query, the second gets as far as the close action None, and
    // the third hides the form: three queries but two closes.
    EXPECT_EQ(form.events.count(QStringLiteral("close query")), 3);
    EXPECT_EQ(form.events.count(QStringLiteral("close")), 2);
}

// No step is queued, so the test ends only if a result set before the loop starts is noticed. If
// it were not, showModal would wait forever.
TEST_F(RealModalTest, AResultSetWhileTheFormShowsEndsTheShowingAtOnce)
{
    class ClosingOnShow : public RecordingForm {
        void doShow() override { setModalResult(ui::mrCancel); }
    } form;
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(RealModalTest, EventsComeInTheirOrder)
{
    RecordingForm form;
    whenShown([&] {
        form.activateWindow();
        // Activation arrives through events. Waiting for it here puts "activate" in the list
        // before the result starts the closing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.setModalResult(ui::mrOk);
    });
    ASSERT_EQ(form.showModal(), ui::mrOk);
    // Delivers what is still queued after the showing, so that a late second "show" or "hide"
    // would be counted below.
    QApplication::processEvents();

    const QStringList& events = form.events;
    const auto at = [&](const char* name) { return events.indexOf(QLatin1String(name)); };
    // A missing entry has position -1 and would count as coming before everything, so both names
    // are required before their order is compared.
    ASSERT_GE(at("show"), 0);
    ASSERT_GE(at("activate"), 0);
    EXPECT_LT(at("show"), at("activate"));
    EXPECT_LT(at("activate"), at("close query"));
    // The close has to follow its query directly, with no other event between them. Where
    // "deactivate" falls is left unchecked.
    EXPECT_EQ(at("close query") + 1, at("close"));
    EXPECT_LT(at("close"), at("hide"));
    EXPECT_EQ(events.count(QStringLiteral("show")), 1);
    EXPECT_EQ(events.count(QStringLiteral("hide")), 1);
}

// No guard is used, so the form meets the service that is in place by default. The empty event
// list shows that mrCancel came back without the form being shown, queried or closed.
TEST(FormTest, WithoutAScreenTheDefaultServiceCancelsInsteadOfWaiting)
{
    // Tests run offscreen: nobody could end a real modal showing.
    RecordingForm form;
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_TRUE(form.events.isEmpty());
}

// Tries a form that is already visible, one that is disabled and one that is a child of another
// widget. No answer is queued, because none of them should get as far as the service.
TEST(FormTest, OnlyAFormThatIsHiddenEnabledAndAWindowCanBeShownModally)
{
    ui::ScriptedModalService script;
    ui::ScopedModalService guard(script);

    RecordingForm visible;
    visible.show();
    EXPECT_THROW(visible.showModal(), std::logic_error);

    RecordingForm disabled;
    disabled.setEnabled(false);
    EXPECT_THROW(disabled.showModal(), std::logic_error);

    QWidget container;
    ui::Form embedded(&container);
    EXPECT_THROW(embedded.showModal(), std::logic_error);

    // The scripted service records even a form it has no answer for. An empty list therefore
    // proves that the form itself refused, before the service was asked.
    EXPECT_TRUE(script.shownForms().empty());
}

// close() returns whether the form really closed: false when the query refuses, false again when
// the query agrees but the action is None, and true once the action is Hide.
TEST(FormTest, ANonModalFormClosesThroughItsCloseQueryAndCloseAction)
{
    RecordingForm form;
    form.show();
    form.allowClose = false;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());

    form.allowClose = true;
    form.closeAction = CloseAction::None;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());

    form.closeAction = CloseAction::Hide;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.events.last(), QStringLiteral("hide"));
}

TEST(FormTest, TheCloseBoxOfANonModalFormClosesItThroughItsEvents)
{
    RecordingForm form;
    form.show();
    form.allowClose = false;
    pressCloseBox(form);
    EXPECT_TRUE(form.isVisible());
    form.allowClose = true;
    pressCloseBox(form);
    EXPECT_FALSE(form.isVisible());
    // Both presses pass through the command and the query. Only the second gets past the query,
    // hence a single "close".
    EXPECT_EQ(form.closeBoxPresses, 2);
    EXPECT_EQ(form.events.count(QStringLiteral("close query")), 2);
    EXPECT_EQ(form.events.count(QStringLiteral("close")), 1);
}

TEST(FormTest, TheCaptionIsShownExactlyAsGiven)
{
    ui::Form form;
    form.setCaption(QStringLiteral("[*]利用者一覧"));
    // The caption read back and the title of the native window are checked separately: whatever is
    // done to get the mark past Qt must not show up in caption().
    EXPECT_EQ(form.caption(), QStringLiteral("[*]利用者一覧"));
    // The native window exists only after showing; before that windowHandle() is null.
    form.show();
    // Qt would take a bare "[*]" for the modified mark and drop it.
    EXPECT_EQ(form.windowHandle()->title(), QStringLiteral("[*]利用者一覧"));
}

// Answers forms from a script instead of a person. A queued result or action must be there before
// showModal is called, and each showing uses up one answer.
class ScriptedModalTest : public ::testing::Test {
protected:
    ui::ScriptedModalService script;
    ui::ScopedModalService guard{script};
};

// Adds nothing but a class name of its own for the record of shown forms.
class TfrmSample : public RecordingForm {};

// A plain queued result bypasses the form's events altogether, yet it is returned and also stored
// as the form's modal result.
TEST_F(ScriptedModalTest, AQueuedResultAnswersTheFormWithoutShowingIt)
{
    script.queueResult(ui::mrOk);
    TfrmSample form;
    form.setObjectName(QStringLiteral("frmSample"));
    form.setCaption(QStringLiteral("サービス機関選択"));

    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_EQ(form.modalResult(), ui::mrOk);
    EXPECT_TRUE(form.events.isEmpty());

    ASSERT_EQ(script.shownForms().size(), 1u);
    const ui::ShownForm& shown = script.shownForms().front();
    // The class sits in an unnamed namespace, so its recorded name may carry a prefix. Only the
    // ending is compared.
    EXPECT_TRUE(shown.className.endsWith(QStringLiteral("TfrmSample")));
    EXPECT_EQ(shown.objectName, QStringLiteral("frmSample"));
    EXPECT_EQ(shown.caption, QStringLiteral("サービス機関選択"));
    EXPECT_EQ(shown.result, ui::mrOk);
}

// Unlike a queued result, an action needs the form really shown. It runs while the form is visible
// and modal, and the form then closes through its usual events, from "show" to "hide".
TEST_F(ScriptedModalTest, AnActionWorksOnTheShownFormAndItsResultIsTheForms)
{
    script.queueAction([](ui::Form& shown) {
        // The cast is unchecked. It holds because the only form shown in this test is a
        // RecordingForm.
        auto& form = static_cast<RecordingForm&>(shown);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isModal());
        form.first->setText(QStringLiteral("介護"));
        form.okButton->click();
    });
    RecordingForm form;
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_EQ(form.first->text(), QStringLiteral("介護"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.events.first(), QStringLiteral("show"));
    EXPECT_EQ(form.events.last(), QStringLiteral("hide"));
    EXPECT_EQ(script.shownForms().front().result, ui::mrOk);
}

// Answers are used in the order the forms open. The outer form takes the action, and while that
// action is still running the inner form takes mrOk, so the action must already count as used when
// it starts.
TEST_F(ScriptedModalTest, FormsOpenedFromAShownFormTakeTheNextAnswers)
{
    RecordingForm inner;
    inner.setCaption(QStringLiteral("inner"));
    int innerResult = -1;
    script.queueAction([&](ui::Form& outer) {
        innerResult = inner.showModal();
        outer.setModalResult(ui::mrCancel);
    });
    script.queueResult(ui::mrOk);

    RecordingForm outer;
    outer.setCaption(QStringLiteral("outer"));
    EXPECT_EQ(outer.showModal(), ui::mrCancel);
    EXPECT_EQ(innerResult, ui::mrOk);
    ASSERT_EQ(script.shownForms().size(), 2u);
    // Forms are recorded when they open, not when they end: the outer form comes first although it
    // finishes last.
    EXPECT_EQ(script.shownForms()[0].caption, QStringLiteral("outer"));
    EXPECT_EQ(script.shownForms()[1].caption, QStringLiteral("inner"));
    EXPECT_EQ(script.pendingAnswers(), 0u);
}

// Two ways to fail: no answer is queued at all, or the action runs but the form is still open
// afterwards because its query refuses the result.
TEST_F(ScriptedModalTest, AFormNobodyAnsweredOrThatStaysOpenFailsLoudly)
{
    RecordingForm form;
    form.setCaption(QStringLiteral("確認"));
    EXPECT_THROW(form.showModal(), ui::UnexpectedForm);
    ASSERT_EQ(script.shownForms().size(), 1u);
    EXPECT_EQ(script.shownForms().front().caption, QStringLiteral("確認"));

    form.allowClose = false;
    script.queueAction([](ui::Form& shown) { shown.setModalResult(ui::mrOk); });
    EXPECT_THROW(form.showModal(), ui::UnexpectedForm);
    // The form does not stay behind, modal, on the screen.
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
}

// The exception does not leave showModal as itself. Its text goes to the message service, the form
// counts as not closed, and the scripted service then throws because the form is still open.
TEST_F(ScriptedModalTest, AFailingCloseHandlerIsReportedAndTheFormStaysOpen)
{
    class FailingClose : public RecordingForm {
        bool doCloseQuery() override { throw std::runtime_error("ORA-00054"); }
    } form;
    ui::ScriptedMessageService messages;
    // Catches the report of the failed handler, so that the test can read it from the script.
    ui::ScopedMessageService messageGuard(messages);
    script.queueAction([](ui::Form& shown) { shown.setModalResult(ui::mrOk); });

    EXPECT_THROW(form.showModal(), ui::UnexpectedForm);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("ORA-00054"));
}

// Key preview: the form sees keys before the control with the focus.
class KeyPreviewTest : public ::testing::Test {
protected:
    // Key tests need an active window with the focus already placed. This is done in SetUp and not
    // in a constructor because a fatal assertion may only be used in a function returning void; if
    // it fails, the test body is skipped.
    void SetUp() override
    {
        form.setKeyPreview(true);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.first->setFocus();
    }

    RecordingForm form;
};

// The handler is shown both keys but takes only A. B goes on to the edit and arrives as a
// lower-case letter, as no Shift is held.
TEST_F(KeyPreviewTest, AConsumedKeyNeverReachesTheControl)
{
    QList<int> seen;
    form.keyDown = [&](int key, Qt::KeyboardModifiers) {
        seen << key;
        return key == Qt::Key_A;
    };
    QTest::keyClick(form.first, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(form.first, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(form.first->text(), QStringLiteral("b"));
    EXPECT_EQ(seen, (QList<int>{Qt::Key_A, Qt::Key_B}));
}

// The key is offered to the button first and then to the form as its parent. Previewing at both
// stops would give more than one call.
TEST_F(KeyPreviewTest, EachKeyIsPreviewedOnceEvenWhenItTravelsToTheParents)
{
    // A push button ignores letters, so Qt passes them on to the form.
    form.okButton->setFocus();
    int calls = 0;
    form.keyDown = [&](int, Qt::KeyboardModifiers) {
        ++calls;
        return false;
    };
    QTest::keyClick(form.okButton, Qt::Key_Q);
    EXPECT_EQ(calls, 1);
}

// Enter on the keypad must look like Return, without the keypad modifier, while Shift has to be
// kept. Simulating Shift+Return also presses Shift itself, which is why the handler filters that
// key out.
TEST_F(KeyPreviewTest, KeypadEnterArrivesAsEnterWithItsShiftState)
{
    QList<std::pair<int, Qt::KeyboardModifiers>> seen;
    form.keyDown = [&](int key, Qt::KeyboardModifiers shift) {
        // Shift itself is a key too.
        if (key != Qt::Key_Shift)
            seen.append({key, shift});
        return true;
    };
    QTest::keyClick(form.first, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(form.first, Qt::Key_Return, Qt::ShiftModifier);
    // Checked fatally, because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].first, Qt::Key_Return);
    EXPECT_EQ(seen[0].second, Qt::NoModifier);
    EXPECT_EQ(seen[1].first, Qt::Key_Return);
    EXPECT_EQ(seen[1].second, Qt::ShiftModifier);
}

// Of the typed x, y, x the handler sees all three and takes each x, leaving "y" in the edit. With
// preview off the next x is no longer seen and goes straight in, giving "yx".
TEST_F(KeyPreviewTest, TypedCharactersCanBeTakenTooAndPreviewCanBeTurnedOff)
{
    QString typed;
    form.keyPress = [&](QChar key) {
        typed += key;
        return key == u'x';
    };
    QTest::keyClicks(form.first, QStringLiteral("xyx"));
    EXPECT_EQ(typed, QStringLiteral("xyx"));
    EXPECT_EQ(form.first->text(), QStringLiteral("y"));

    form.setKeyPreview(false);
    QTest::keyClicks(form.first, QStringLiteral("x"));
    EXPECT_EQ(typed, QStringLiteral("xyx"));
    EXPECT_EQ(form.first->text(), QStringLiteral("yx"));
}

TEST_F(KeyPreviewTest, KeysOfAnotherWindowAreNotPreviewed)
{
    int calls = 0;
    // Counts the key and would also take it. A wrongly previewed key thus shows twice, in the
    // count and as a missing "z" in the other form.
    form.keyDown = [&](int, Qt::KeyboardModifiers) { return ++calls, true; };
    RecordingForm other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.first->setFocus();
    QTest::keyClick(other.first, Qt::Key_Z);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other.first->text(), QStringLiteral("z"));
}

TEST_F(KeyPreviewTest, FocusMovesThroughTheControlsThatQualifyAndWraps)
{
    // True means that the control is passed over.
    const auto skipButtons = [](QWidget* control) { return qobject_cast<QPushButton*>(control) != nullptr; };
    ASSERT_EQ(form.activeControl(), form.first);

    EXPECT_TRUE(form.selectNext(form.first, true, skipButtons));
    EXPECT_EQ(form.activeControl(), form.second);
    // Past the last edit (the button skipped) the focus wraps to the first.
    EXPECT_TRUE(form.selectNext(form.second, true, skipButtons));
    EXPECT_EQ(form.activeControl(), form.first);
    // Going backwards from the first control wraps to the last one. No filter is given this time,
    // so the button qualifies.
    EXPECT_TRUE(form.selectNext(form.first, false));
    EXPECT_EQ(form.activeControl(), form.okButton);

    // Hidden and disabled controls are passed over; with none left the focus stays.
    form.second->hide();
    form.okButton->setEnabled(false);
    // The button had the focus when it was disabled. The focus is put on a known control again, so
    // that the check below really shows it staying in place.
    form.setActiveControl(form.first);
    EXPECT_FALSE(form.selectNext(form.first, true));
    EXPECT_EQ(form.activeControl(), form.first);
}

// The caller owns the forms it gets. The application only lists them, in order of creation, and a
// destroyed form has to leave the list by itself.
TEST(ApplicationTest, FormsCreatedThroughItAreItsOwnUntilDestroyed)
{
    ui::Application application;
    auto first = application.createForm<RecordingForm>();
    auto second = application.createForm<ui::Form>();
    EXPECT_EQ(first->application(), &application);
    ASSERT_EQ(application.forms().size(), 2u);
    EXPECT_EQ(application.forms()[0], first.get());

    first.reset();
    ASSERT_EQ(application.forms().size(), 1u);
    EXPECT_EQ(application.forms()[0], second.get());
}

TEST(ApplicationTest, AModalFormStaysAboveItsApplicationsWindow)
{
    ui::QtModalService screen;
    ui::ScopedModalService guard(screen);
    ui::Application application;
    QWidget hostWindow;
    // Showing the host creates its native window, which is what the form's owner is compared with
    // later.
    hostWindow.show();
    application.setHandle(&hostWindow);

    auto form = application.createForm<RecordingForm>();
    QWindow* ownerDuringShowing = nullptr;
    bool modalDuringShowing = false;
    whenShown([&] {
        // Owner and modality are read while the form is open, because the modality is set back to
        // non-modal once the showing ends.
        ownerDuringShowing = form->windowHandle()->transientParent();
        modalDuringShowing = form->windowModality() == Qt::ApplicationModal;
        form->setModalResult(ui::mrOk);
    });
    EXPECT_EQ(form->showModal(), ui::mrOk);
    EXPECT_EQ(ownerDuringShowing, hostWindow.windowHandle());
    EXPECT_TRUE(modalDuringShowing);
    EXPECT_EQ(form->windowModality(), Qt::NonModal);

    // The handle 0: the form is a window of its own.
    application.setHandle(nullptr);
    EXPECT_EQ(application.handle(), nullptr);
}

TEST(ApplicationTest, TheMessageHookSeesEachWindowSystemEventOnceAndMayTakeIt)
{
    ui::Application application;
    RecordingForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    int presses = 0;
    // The returned registration keeps the hook installed, so it must be held for as long as the
    // hook is wanted.
    ui::MessageHookRegistration hook = application.installMessageHook([&](QObject*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        ++presses;
        // Only the press is taken; the release still passes. Since the button never saw the press,
        // the first click does not reach its clicked signal.
        return presses == 1;  // takes the first click only
    });
    int clicks = 0;
    QObject::connect(form.okButton, &QPushButton::clicked, [&] { ++clicks; });

    // The clicks are sent to the window and not to the button, so the button's centre is converted
    // to the form's coordinates.
    const QPoint centre = form.okButton->mapTo(&form, form.okButton->rect().center());
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    // Two clicks give exactly two presses, although each event may go from the window on to a
    // widget inside it.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 1);

    // Without the hook events pass untouched.
    hook.reset();
    EXPECT_FALSE(application.hasMessageHook());
    // The press count stays at 2 while the button gets its second click.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 2);
}

// Forms of one application, each with a message hook that writes down which
// form's hook saw a click on a window of its own.
class FormMessageHookTest : public ::testing::TestWithParam<bool> {
protected:
    // A fatal assertion cannot be used in a constructor, so a failed wait is only noted here. The
    // size leaves room for the click at (10, 10).
    FormMessageHookTest()
    {
        probe.resize(100, 100);
        probe.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&probe));
    }

    // The name is copied into the hook, which lives longer than this call. The hook takes nothing
    // and returns false, so any other hook that was asked as well would also write its name.
    std::unique_ptr<RecordingForm> formWithHook(const QString& name)
    {
        auto form = application.createForm<RecordingForm>();
        form->setMessageHook([this, name](QObject*, QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress)
                seen << name;
            return false;
        });
        return form;
    }

    // The hooks that saw one click.
    QStringList click()
    {
        // Cleared first, so the result covers this one click.
        seen.clear();
        QTest::mouseClick(probe.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        return seen;
    }

    ui::Application application;
    QWidget probe;
    QStringList seen;
};

// Both forms are alive at first and only the newer one's hook is asked. If the newest ends first,
// the events fall back to the older form; if the oldest ends first, nothing changes for the newer
// one. After both have ended no hook is left.
TEST_P(FormMessageHookTest, AFormsHookEndsWithTheFormAndTheNewestLivingFormsHookTakesTheEvents)
{
    const bool newestEndsFirst = GetParam();
    std::unique_ptr<RecordingForm> first = formWithHook(QStringLiteral("first"));
    std::unique_ptr<RecordingForm> second = formWithHook(QStringLiteral("second"));
    EXPECT_EQ(click(), QStringList{QStringLiteral("second")});

    (newestEndsFirst ? second : first).reset();
    EXPECT_EQ(click(), QStringList{newestEndsFirst ? QStringLiteral("first") : QStringLiteral("second")});

    (newestEndsFirst ? first : second).reset();
    EXPECT_FALSE(application.hasMessageHook());
    EXPECT_TRUE(click().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EndingOrder, FormMessageHookTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "NewestEndsFirst" : "OldestEndsFirst");
                         });

// Setting a hook again makes it the newest, so the older form overtakes the second. Releasing it
// hands the events to the second form and does not bring back the first form's earlier hook. This
// test runs without a parameter and must not call GetParam.
TEST_F(FormMessageHookTest, AFormsNewHookReplacesItsOldOne)
{
    std::unique_ptr<RecordingForm> first = formWithHook(QStringLiteral("first"));
    std::unique_ptr<RecordingForm> second = formWithHook(QStringLiteral("second"));
    first->setMessageHook([this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            seen << QStringLiteral("first again");
        return false;
    });
    EXPECT_EQ(click(), QStringList{QStringLiteral("first again")});
    first->releaseMessageHook();
    EXPECT_EQ(click(), QStringList{QStringLiteral("second")});
    second.reset();
    EXPECT_FALSE(application.hasMessageHook());
}

TEST_F(FormMessageHookTest, AHookMayEndItsOwnFormWhileItRuns)
{
    std::unique_ptr<RecordingForm> first = formWithHook(QStringLiteral("first"));
    std::unique_ptr<RecordingForm> second = application.createForm<RecordingForm>();
    second->setMessageHook([&](QObject*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        // Destroys the form that owns this hook. The lines after it still use the captured
        // variables, so the callable has to stay alive until it returns, even though its form is
        // gone.
        second.reset();
        seen << QStringLiteral("second ended");
        return true;
    });
    EXPECT_EQ(click(), QStringList{QStringLiteral("second ended")});
    // With the second form gone, the next click reaches the older form's hook.
    EXPECT_EQ(click(), QStringList{QStringLiteral("first")});
}

TEST(ApplicationTest, ProcessMessagesRunsWhatIsWaiting)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    ui::Application::processMessages();
    EXPECT_TRUE(ran);
}

// Activation is awaited for each window, since the result depends on which one is active. A plain
// widget in front gives null, not the form that was active before it.
TEST(ActiveFormTest, IsTheActiveWindowWhenItIsAForm)
{
    RecordingForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(ui::activeForm(), &form);

    QWidget plain;
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    EXPECT_EQ(ui::activeForm(), nullptr);
}

} // namespace
