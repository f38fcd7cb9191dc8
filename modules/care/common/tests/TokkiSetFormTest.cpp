// The special-note popup and the picture viewer driven as a person would: typing with
// Alt+Enter line breaks, keys that leave the memo, the closing deadline, the pictures
// stepped through, zoomed and deleted.

#include "modules/care/common/PictureForm.h"
#include "modules/care/common/TokkiSetForm.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes a real encoded picture in memory, so no sample files are needed. The size is drawn on it
// as text, which tells pictures apart in the saved screenshots.
QByteArray jpeg(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("%1x%2").arg(width).arg(height));
    // Painting has to end before the image is encoded below, or the save would run while a painter
    // is still active on it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Holds the popup, the record it edits and a plain widget standing in for the grid. The link keeps
// pointers into the record and its handlers capture this, so a Fixture must stay where it was
// built and not be copied. Members are built in declaration order: the host comes first and is
// destroyed last, after the popup and record.
struct Fixture {
    explicit Fixture(int pictures = 0, std::function<bool(const TZXSimekiriKeys&)> closed = {})
        : popup(environment(std::move(closed)))
    {
        host.loadSchema(QStringLiteral("GROUPWARE"));
        grid.resize(400, 300);
        grid.show();
        record.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record.ZXOpenKey()->ZXUserID()->SetNumber(7);
        record.KirokuDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        record.KirokuID()->SetNumber(3);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        // Each picture is put in two places, as an item in the record's list and as a table row,
        // so a test can check that deleting removes both. Numbers start at 1 (index 0 gives SEQNO
        // 1), and colours repeat after three.
        for (int index = 0; index < pictures; ++index) {
            auto* image = static_cast<TZBCareKirokuImage*>(record.CareKirokuImageList()->ZXAdd());
            image->SEQNO()->SetNumber(index + 1);
            image->Picture()->LoadFromBytes(jpeg(640, 480, colours[index % 3]));
            image->V_IsLoadImage()->SetValue(true);
            // The first five values repeat the keys set on the record above (1, 10, 7, 2024/04/01,
            // 3) and the sixth is the picture's SEQNO. Change them together, or the rows no longer
            // belong to this record.
            host.run(QStringLiteral("insert into GROUPWARE.RCケア記録FILE values (1, 10, 7, "
                                    "TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3, %1, 1)")
                         .arg(index + 1));
        }
        link.KirokuObject = &record;
        // Points at the record's own time, which stays unset unless a test sets it, so a later
        // SetTime on the record is seen through the link.
        link.KirokuTime = record.KirokuTime();
        link.Left = 100;
        link.Top = 100;
        // Collects the keys the popup hands to the grid. The key arrives by reference and is left
        // as it is.
        link.OnKeyDown = [this](QWidget*, TObject* object, int& key, Qt::KeyboardModifiers) {
            EXPECT_EQ(object, &record);
            keys.push_back(key);
        };
        link.OnChange = [this](QWidget*) { ++changes; };
    }

    static TZBTokkiSetEnv environment(std::function<bool(const TZXSimekiriKeys&)> closed)
    {
        TZBTokkiSetEnv env;
        env.IsClosed = std::move(closed);
        // A fixed area keeps the popup's placement independent of the screen the tests run on.
        env.WorkArea = [] { return QRect(0, 0, 1280, 1024); };
        return env;
    }

    void open(const QString& note = QString())
    {
        // The note goes into the record before the popup is shown, since the popup takes its text
        // from there. A closed record leaves the popup hidden, so waiting for an active window is
        // done only when it is visible.
        record.Tokki()->SetText(note);
        popup.TokkiFormShow(&grid, record.Tokki(), link, true);
        if (popup.isVisible()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
        }
    }

    QPlainTextEdit* memo() const { return popup.Memo()->Memo(); }
    // Counts every row with no key filter. It equals the record's pictures only while the
    // constructor is the one place that inserts rows.
    int filesLeft() { return host.scalar(QStringLiteral("select count(*) from GROUPWARE.RCケア記録FILE")).toInt(); }

    testhost::TestHost host;
    QWidget grid;
    TfrmTokkiSet popup;
    TZBCareKiroku record;
    TZBLockLinkTokki link;
    std::vector<int> keys;
    int changes = 0;
};

TEST(TokkiSetForm, TypingWritesTheNoteAndAltEnterBreaksTheLine)
{
    Fixture f;
    f.open(QStringLiteral("朝"));
    EXPECT_EQ(f.memo()->toPlainText(), QStringLiteral("朝"));
    EXPECT_FALSE(f.popup.ImageButton()->isVisible());
    f.memo()->moveCursor(QTextCursor::End);
    // The text is sent as one key event with no key code, much as composed input arrives.
    // QTest::keyClicks works from Latin-1 characters and could not type it. With the caret at the
    // end, 朝 becomes 朝食完食.
    QTest::sendKeyEvent(QTest::Click, f.memo(), Qt::Key_unknown, QStringLiteral("食完食"), Qt::NoModifier);
    QTest::keyClick(f.memo(), Qt::Key_Return, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, f.memo(), Qt::Key_unknown, QStringLiteral("髙木さん確認"), Qt::NoModifier);
    // Splitting on either line ending checks the lines themselves, whichever ending the note
    // stores.
    EXPECT_EQ(f.record.Tokki()->Text().split(QRegularExpression(QStringLiteral("\r?\n"))),
              QStringList({QStringLiteral("朝食完食"), QStringLiteral("髙木さん確認")}));
    EXPECT_GT(f.changes, 0);
    // Enter alone leaves the memo for the grid and breaks nothing.
    const QString before = f.record.Tokki()->Text();
    QTest::keyClick(f.memo(), Qt::Key_Return);
    EXPECT_EQ(f.record.Tokki()->Text(), before);
    EXPECT_EQ(f.keys.back(), Qt::Key_Return);

    // "クリア" asks first.
    f.host.messages().queueAnswer(ui::MessageAnswer::No);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    QTest::mouseClick(f.popup.findChild<QPushButton*>(QStringLiteral("btnClearMemo")), Qt::LeftButton);
    EXPECT_EQ(f.record.Tokki()->Text(), before);
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(f.popup.findChild<QPushButton*>(QStringLiteral("btnClearMemo")), Qt::LeftButton);
    EXPECT_TRUE(f.record.Tokki()->Text().isEmpty());
    EXPECT_TRUE(f.memo()->toPlainText().isEmpty());
}

TEST(TokkiSetForm, ArrowsLeaveTheMemoOnlyAtItsEdges)
{
    // The text has two lines of three characters, so Start is position 0 on the first line and End
    // is position 7 on the second. Each arrow is tried once where it can still move and once at
    // the edge where it must go to the grid.
    const struct {
        const char* name;
        QTextCursor::MoveOperation caret;
        Qt::Key key;
        bool leaves;
    } cases[] = {
        {"left inside", QTextCursor::End, Qt::Key_Left, false},
        {"left at the start", QTextCursor::Start, Qt::Key_Left, true},
        {"right at the end", QTextCursor::End, Qt::Key_Right, true},
        {"right inside", QTextCursor::Start, Qt::Key_Right, false},
        {"up on the first line", QTextCursor::Start, Qt::Key_Up, true},
        {"up on the second line", QTextCursor::End, Qt::Key_Up, false},
        {"down on the last line", QTextCursor::End, Qt::Key_Down, true},
        {"down on the first line", QTextCursor::Start, Qt::Key_Down, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.open(QStringLiteral("一行目\n二行目"));
        f.memo()->moveCursor(c.caret);
        const int before = f.memo()->textCursor().position();
        QTest::keyClick(f.memo(), c.key);
        EXPECT_EQ(f.keys.size(), c.leaves ? 1u : 0u);
        // The caret moved inside the text when the key stayed.
        EXPECT_EQ(f.memo()->textCursor().position() != before, !c.leaves);
    }
    Fixture f;
    f.open(QStringLiteral("メモ"));
    QTest::keyClick(f.memo(), Qt::Key_F24);
    EXPECT_FALSE(f.popup.isVisible());
}

TEST(TokkiSetForm, AClosedRecordOpensNothingAndTypingIntoAClosingOneIsUndone)
{
    // Closed from the outset and with no record time set, so the refusal speaks of the day only.
    Fixture closed(0, [](const TZXSimekiriKeys&) { return true; });
    closed.open(QStringLiteral("記録"));
    EXPECT_FALSE(closed.popup.isVisible());
    EXPECT_EQ(closed.host.messages().lastMessage().text, QStringLiteral("この日は締め切られているため変更できません"));

    // Captured by reference, so setting it later closes the record under a popup that is already
    // open. It is declared before the fixture and therefore outlives the handler that reads it.
    bool closing = false;
    Fixture f(0, [&closing](const TZXSimekiriKeys&) { return closing; });
    f.record.KirokuTime()->SetTime(QStringLiteral("0900"));
    f.open(QStringLiteral("記録"));
    ASSERT_TRUE(f.popup.isVisible());
    f.memo()->moveCursor(QTextCursor::End);
    QTest::sendKeyEvent(QTest::Click, f.memo(), Qt::Key_unknown, QStringLiteral("済"), Qt::NoModifier);
    // This accepted edit sets the text that the refusals below must return to: 記録済, the last
    // accepted note, not 記録, which the popup opened with.
    ASSERT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
    const int changesBefore = f.changes;
    closing = true;
    // Typed, a line break and a chosen phrase once the record is closed: each is undone
    // and the note keeps the text it had, unchanged and not handed to the grid to save.
    QTest::sendKeyEvent(QTest::Click, f.memo(), Qt::Key_unknown, QStringLiteral("追記"), Qt::NoModifier);
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
    EXPECT_EQ(f.memo()->toPlainText(), QStringLiteral("記録済"));
    QTest::keyClick(f.memo(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
    EXPECT_EQ(f.memo()->toPlainText(), QStringLiteral("記録済"));
    // Select all and Backspace would empty the note in one step, so the undo has to bring back the
    // whole text and not just one character.
    f.memo()->selectAll();
    QTest::keyClick(f.memo(), Qt::Key_Backspace);
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
    EXPECT_EQ(f.memo()->toPlainText(), QStringLiteral("記録済"));
    // Inserts through the memo's own method without a key event, so the deadline has to be checked
    // on this path as well as on typing.
    f.popup.Memo()->InsertText(QStringLiteral("定型文"));
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
    EXPECT_EQ(f.memo()->toPlainText(), QStringLiteral("記録済"));
    EXPECT_EQ(f.changes, changesBefore);
    // "クリア" of a closed record asks nothing and clears nothing.
    const std::size_t shown = f.host.messages().messages().size();
    QTest::mouseClick(f.popup.findChild<QPushButton*>(QStringLiteral("btnClearMemo")), Qt::LeftButton);
    // Compares the count because earlier refusals have already left messages, so the last message
    // alone could not show that nothing new was said.
    EXPECT_EQ(f.host.messages().messages().size(), shown);
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("記録済"));
}

TEST(PictureForm, PicturesAreSteppedZoomedAndDeletedInStepWithTheNotePopup)
{
    Fixture f(3);
    f.open(QStringLiteral("写真あり"));
    EXPECT_TRUE(f.popup.ImageButton()->isVisible());
    EXPECT_EQ(f.popup.ImageCounter(), QStringLiteral("1／3"));
    QTest::mouseClick(f.popup.ImageButton(), Qt::LeftButton);
    TfrmAnotherForm& viewer = *f.popup.Viewer();
    ASSERT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("記録写真"));
    EXPECT_EQ(viewer.Counter()->text(), QStringLiteral("1／3"));
    EXPECT_FALSE(viewer.PrevButton()->isEnabled());
    EXPECT_EQ(viewer.Picture()->size(), QSize(640, 480));
    viewer.SetPercent(50);
    EXPECT_EQ(viewer.Picture()->size(), QSize(320, 240));
    // The percentage applies to the picture's own size, not to the size on show: 25 after 50 gives
    // 160x120 from 640x480, not 80x60.
    viewer.SetPercent(25);
    EXPECT_EQ(viewer.Picture()->size(), QSize(160, 120));
    // Left at 50 so that the check after the deletion can tell a kept zoom from one reset to full
    // size.
    viewer.SetPercent(50);

    QTest::mouseClick(viewer.NextButton(), Qt::LeftButton);
    QTest::mouseClick(viewer.NextButton(), Qt::LeftButton);
    EXPECT_EQ(viewer.Counter()->text(), QStringLiteral("3／3"));
    EXPECT_FALSE(viewer.NextButton()->isEnabled());
    EXPECT_EQ(f.popup.ImageCounter(), QStringLiteral("3／3"));
    // Saving an image does not create missing folders, so the folder is made first.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/care70")));
    EXPECT_TRUE(viewer.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/care70/picture-viewer.png"))));
    EXPECT_TRUE(f.popup.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/care70/note-popup.png"))));

    // Deleting the last of three, asked with No first.
    f.host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_EQ(f.record.CareKirokuImageList()->Count(), 3);
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_EQ(f.host.messages().lastMessage().text, QStringLiteral("削除しますか？"));
    EXPECT_EQ(f.record.CareKirokuImageList()->Count(), 2);
    EXPECT_EQ(f.filesLeft(), 2);
    // With the third of three gone, the viewer falls back to the new last picture, so position and
    // total both drop to 2.
    EXPECT_EQ(viewer.Counter()->text(), QStringLiteral("2／2"));
    EXPECT_EQ(f.popup.ImageCounter(), QStringLiteral("2／2"));
    EXPECT_EQ(viewer.Picture()->size(), QSize(320, 240)); // the zoom stays

    // Down to one picture: no stepping bar; deleting it closes the viewer and the
    // note popup offers no pictures any more.
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_FALSE(viewer.NavigationBar()->isVisible());
    f.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_FALSE(f.popup.ImageButton()->isVisible());
    EXPECT_EQ(f.filesLeft(), 0);
    // Deleting every picture leaves the note text alone.
    EXPECT_EQ(f.record.Tokki()->Text(), QStringLiteral("写真あり"));
}

TEST(PictureForm, AClosedRecordShowsItsPicturesButDeletesNone)
{
    bool closing = false;
    // Open at first, because a record closed from the start would not show the note popup and its
    // picture button could not be reached.
    Fixture f(2, [&closing](const TZXSimekiriKeys&) { return closing; });
    f.open();
    closing = true;
    QTest::mouseClick(f.popup.ImageButton(), Qt::LeftButton);
    TfrmAnotherForm& viewer = *f.popup.Viewer();
    ASSERT_TRUE(viewer.isVisible());
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_EQ(f.record.CareKirokuImageList()->Count(), 2);
    EXPECT_EQ(f.filesLeft(), 2);
    // The refusal is silent: neither the delete question nor a deadline message appears.
    EXPECT_TRUE(f.host.messages().messages().empty());
}

// The viewer is modal: while it shows a record's pictures the screen beneath takes no
// input, so it cannot read its records again and free the one shown; and when the screen
// hides its popups (before any such reading) the viewer goes with the note popup.
TEST(PictureForm, TheViewerHoldsTheScreenAndGoesWithTheNotePopup)
{
    Fixture f(2);
    auto* screenButton = new QPushButton(QStringLiteral("再読込"), &f.grid);
    int clicks = 0;
    QObject::connect(screenButton, &QPushButton::clicked, [&clicks] { ++clicks; });
    screenButton->show();
    // A click as the window system delivers it, which a modal window holds back.
    const auto clickScreen = [&f, screenButton] {
        // The click goes to the native window, where modality is checked; sent straight to the
        // button it would skip that check. The window handle exists because the fixture has shown
        // the grid, and the point is given in the grid's coordinates.
        QTest::mouseClick(f.grid.windowHandle(), Qt::LeftButton, {},
                          screenButton->mapTo(&f.grid, screenButton->rect().center()));
        // Lets waiting events be handled before the caller reads the click count.
        QApplication::processEvents();
    };
    f.open();
    QTest::mouseClick(f.popup.ImageButton(), Qt::LeftButton);
    TfrmAnotherForm& viewer = *f.popup.Viewer();
    ASSERT_TRUE(viewer.isVisible());
    clickScreen();
    EXPECT_EQ(clicks, 0);
    // Its own buttons still work.
    QTest::mouseClick(viewer.NextButton(), Qt::LeftButton);
    EXPECT_EQ(viewer.Counter()->text(), QStringLiteral("2／2"));
    f.popup.TokkiFormHide();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_FALSE(f.popup.isVisible());
    clickScreen();
    // The same click now arrives, which shows that the earlier zero came from the modal viewer and
    // not from a click that missed the button.
    EXPECT_EQ(clicks, 1);
}

TEST(PictureForm, AViewerOpenedBeforeTheRecordClosedDeletesNothingAfter)
{
    bool closing = false;
    Fixture later(2, [&closing](const TZXSimekiriKeys&) { return closing; });
    later.open();
    QTest::mouseClick(later.popup.ImageButton(), Qt::LeftButton);
    TfrmAnotherForm& opened = *later.popup.Viewer();
    ASSERT_TRUE(opened.isVisible());
    closing = true;
    // Yes is queued so that a delete question, if one were asked, would be agreed to. The pictures
    // must survive even then, so the deadline has to be checked when delete is pressed, not only
    // when the viewer opens.
    later.host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(opened.findChild<QPushButton*>(QStringLiteral("btnDeletePicture")), Qt::LeftButton);
    EXPECT_EQ(later.record.CareKirokuImageList()->Count(), 2);
    EXPECT_EQ(later.filesLeft(), 2);
}

} // namespace

