// The edit base: the caption label, the change notification through parts, owners,
// dependents and the form, the enabled state, and files dropped onto an edit.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/TestHost.h"

#include <QDateEdit>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Stands in for typing. QLineEdit::setText sends textChanged but not textEdited, which Qt keeps
// for input by a person, so that signal is emitted by hand once the text is in place.
void type(QLineEdit& AEdit, const QString& AText)
{
    AEdit.setText(AText);
    emit AEdit.textEdited(AText);
}

TEST(EditBaseTest, CaptionShowsWithAColonAndAnEmptyCaptionHidesTheLabel)
{
    // Declared first and so destroyed last: the edit still has its host while it goes away.
    testhost::TestHost host;
    TZXTextEdit edit;
    edit.SetZXCaption(QStringLiteral("氏名"));
    // The label adds the colon itself; ZXCaption() returns the caption without one, as the end of
    // the test shows.
    EXPECT_EQ(edit.CaptionLabel()->text(), QStringLiteral("氏名:"));
    EXPECT_FALSE(edit.CaptionLabel()->isHidden());
    edit.SetZXCaption(QString());
    EXPECT_TRUE(edit.CaptionLabel()->isHidden());
    EXPECT_EQ(edit.CaptionLabel()->text(), QString());
    // The property the installation's adjustments use reaches the same caption.
    edit.setProperty("ZXCaption", QStringLiteral("お名前"));
    EXPECT_EQ(edit.ZXCaption(), QStringLiteral("お名前"));
}

TEST(EditBaseTest, ValueTextByKind)
{
    testhost::TestHost host;
    TZXDate date;
    date.SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
    TZXDateEdit dates;
    dates.SetZXObject(&date);
    EXPECT_EQ(dates.GetDataText(), QStringLiteral("2024/04/01"));
    dates.SetDataText(QString());
    // An empty text makes the date null instead of keeping the old one. A null date then reads
    // back as an empty text and as -1.
    EXPECT_TRUE(date.IsNull());
    EXPECT_EQ(dates.GetDataText(), QString());
    EXPECT_EQ(dates.GetDataInt(), -1);
    dates.SetDataText(QStringLiteral("2025/01/31"));
    EXPECT_EQ(rtl::toQDate(date.Date()), QDate(2025, 1, 31));

    // A time as minutes since midnight; an empty text leaves it alone.
    TZXTime time;
    time.SetTime(QStringLiteral("0130"));
    TZXTimeEdit times;
    times.SetZXObject(&time);
    // "0130" is 1 * 60 + 30 = 90 minutes. Writing goes the other way: 600 minutes are 10 hours and
    // 0 minutes, stored as "1000".
    EXPECT_EQ(times.GetDataInt(), 90);
    times.SetDataText(QString());
    EXPECT_EQ(time.Time(), QStringLiteral("0130"));
    times.SetDataText(QStringLiteral("600"));
    EXPECT_EQ(time.Time(), QStringLiteral("1000"));

    // A flag as "2" and "1".
    TZXBoolean flag;
    TZXCheckBoxEdit flags;
    flags.SetZXObject(&flag);
    // A flag that has not been set reads as "1", the text for false; "2" is the text for true.
    EXPECT_EQ(flags.GetDataText(), QStringLiteral("1"));
    flags.SetDataText(QStringLiteral("2"));
    EXPECT_TRUE(flag.Value());
}

TEST(EditBaseTest, AChangeOfARangesPartReachesTheRangeWithThePartAsSender)
{
    testhost::TestHost host;
    TZXDateRange range;
    TZXDateRangeEdit edit;
    edit.SetZXObject(&range);
    edit.ZXLoadFromClass();
    std::vector<TZXCustomEdit*> senders;
    // Set after the load, so the list holds what the pick below causes and nothing from filling
    // the edit.
    edit.OnZXChange = [&senders](TZXCustomEdit* sender, TZXObject*) { senders.push_back(sender); };
    edit.FromEdit()->Picker()->setDate(QDate(2024, 7, 1));
    // Fatal on failure, because senders[0] would otherwise be read from an empty vector. The count
    // of one also means that the change is reported once, although it passes through both the part
    // and the range edit.
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], edit.FromEdit());
}

TEST(EditBaseTest, ChangingSaveWritesTheValueAtOnce)
{
    testhost::TestHost host;
    TZXText text;
    TZXTextEdit edit;
    edit.SetZXObject(&text);
    type(*edit.Edit(), QStringLiteral("途中"));
    // Without the setting, typed text stays in the inner control and the bound object keeps its
    // old value, here an empty one.
    EXPECT_EQ(text.Text(), QString());
    edit.SetZXChangingSave(true);
    type(*edit.Edit(), QStringLiteral("すぐ"));
    EXPECT_EQ(text.Text(), QStringLiteral("すぐ"));
}

TEST(EditBaseTest, DependentsHearEveryChange)
{
    testhost::TestHost host;
    TZXTextEdit source;
    TZXTextEdit dependent;
    // Neither edit has a data object, so the notification has to work with no value behind it.
    source.SetZXObject(nullptr);
    dependent.SetZXObject(nullptr);
    source.AddDependent(&dependent);
    int heard = 0;
    dependent.OnZXChange = [&heard](TZXCustomEdit*, TZXObject*) { ++heard; };
    type(*source.Edit(), QStringLiteral("a"));
    EXPECT_EQ(heard, 1);
}

// Two text edits on a real form. The form is their parent and deletes them, so first and second
// are plain pointers, valid while the form lives. host stands before form because members are
// destroyed in reverse order.
class EditOnFormTest : public ::testing::Test {
protected:
    EditOnFormTest()
    {
        auto* layout = new QVBoxLayout(&form);
        first = new TZXTextEdit(&form);
        second = new TZXTextEdit(&form);
        layout->addWidget(first);
        layout->addWidget(second);
        first->SetZXObject(nullptr);
        second->SetZXObject(nullptr);
        form.btnSave->setText(QStringLiteral("保存"));
    }
    testhost::TestHost host;
    TfrmZXBase form;
    TZXTextEdit* first;
    TZXTextEdit* second;
};

TEST_F(EditOnFormTest, AnEditWithAControlOwnerNeverMarksTheFormChangedItself)
{
    second->SetZXControlOwner(first);
    // Both link sets are emptied so that the owner's alone can make the difference: "x" typed into
    // second leaves the form clean, then flChange goes to first and "y" typed into second marks
    // the form.
    second->SetZXFormLinks({});
    first->SetZXFormLinks({});
    type(*second->Edit(), QStringLiteral("x"));
    EXPECT_FALSE(form.ZXChanged());
    first->SetZXFormLinks(flChange);
    type(*second->Edit(), QStringLiteral("y"));
    EXPECT_TRUE(form.ZXChanged());
}

TEST_F(EditOnFormTest, GroupNumberReachesTheFormSet)
{
    first->SetZXGroupChangeNO(7);
    // Starts at a number the edit does not have, so a handler that is not called fails the test.
    int group = -1;
    QObject* source = nullptr;
    form.ZXFormSet->OnGroupChange = [&](QObject*, QObject* edit, int number) {
        source = edit;
        group = number;
    };
    type(*first->Edit(), QStringLiteral("x"));
    EXPECT_EQ(group, 7);
    EXPECT_EQ(source, first);
}

TEST_F(EditOnFormTest, AnOpeningEditReopensTheFormAndClearsItsChangedState)
{
    TZXDate date;
    auto* selector = new TZXDateEdit(&form);
    form.layout()->addWidget(selector);
    selector->SetZXObject(&date);
    selector->SetZXFormLinks(flChange | flOpen);
    int opens = 0;
    // OnClear serves as the count of openings: ZXOpen brings it to 1 and the date picked below to
    // 2.
    form.ZXFormSet->OnClear = [&opens](QObject*) { ++opens; };
    form.ZXOpen();
    selector->Picker()->setDate(QDate(2024, 8, 1));
    EXPECT_EQ(opens, 2);
    // The selector carries flChange too, but the reopening leaves the form without the mark.
    EXPECT_FALSE(form.ZXChanged());
    // Text edits reopen on Enter instead.
    first->SetZXFormLinks(flChange | flOpen);
    // Same links as the selector, yet typing leaves the count at 2 and the changed mark in place.
    type(*first->Edit(), QStringLiteral("x"));
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(form.ZXChanged());
}

TEST_F(EditOnFormTest, ADateThatSelectsTheDataAsksBeforeChanging)
{
    TZXDate date;
    date.SetDate(rtl::fromQDate(QDate(2024, 4, 1)));
    auto* selector = new TZXDateEdit(&form);
    form.layout()->addWidget(selector);
    selector->SetZXObject(&date);
    selector->SetZXFormLinks(flChange | flSaveCheck);
    form.ZXOpen();
    // The form must already be changed, or the new date would give no reason to ask.
    type(*first->Edit(), QStringLiteral("変更"));
    // The answer is queued before the pick because the question comes up inside setDate.
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    selector->Picker()->setDate(QDate(2024, 5, 1));
    // Cancel puts the picker back to the old date and keeps the form changed; with No the same
    // pick goes through.
    EXPECT_EQ(selector->Picker()->date(), QDate(2024, 4, 1));
    EXPECT_TRUE(form.ZXChanged());
    host.messages().queueAnswer(ui::MessageAnswer::No);
    selector->Picker()->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(selector->Picker()->date(), QDate(2024, 5, 1));
}

TEST(EditBaseTest, DisabledEditStaysReadableAndLeavesTheTabOrder)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    edit.SetZXEnabled(false);
    // Disabling works through read-only and the focus policy and leaves Qt's own enabled flag on.
    // Qt::NoFocus is what takes the control out of the tab order.
    EXPECT_TRUE(edit.Edit()->isEnabled());
    EXPECT_TRUE(edit.Edit()->isReadOnly());
    EXPECT_EQ(edit.Edit()->focusPolicy(), Qt::NoFocus);
    edit.SetZXEnabled(true);
    EXPECT_FALSE(edit.Edit()->isReadOnly());
    EXPECT_NE(edit.Edit()->focusPolicy(), Qt::NoFocus);
}

TEST(EditBaseTest, DroppedLinkReportsItsTarget)
{
    testhost::TestHost host;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("記録.txt"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString link = dir.filePath(QStringLiteral("shortcut.lnk"));
    // On Windows QFile::link makes a shortcut, which needs the .lnk ending; elsewhere it makes a
    // symbolic link, for which any name will do.
    ASSERT_TRUE(QFile::link(target, link));
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    QFile other(plain);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    // The drop as the window system delivers it to the edit.
    struct TDropTarget : TZXTextEdit {
        // dropEvent is protected in QWidget, so a derived edit hands the event on and no real drag
        // is needed.
        void Drop(QDropEvent& AEvent) { dropEvent(&AEvent); }
    } edit;
    edit.SetZXDragAccept(true);
    QStringList dropped;
    edit.OnZXDragAccept = [&dropped](TZXCustomEdit*, int, int, const QStringList& files) { dropped = files; };
    QMimeData data;
    // One link and one ordinary file: the link must come out as the path it points to, the other
    // file as it is, both in the order they were dropped.
    data.setUrls({QUrl::fromLocalFile(link), QUrl::fromLocalFile(plain)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    edit.Drop(drop);
    EXPECT_EQ(dropped, (QStringList{target, plain}));
    EXPECT_EQ(edit.DragAcceptFiles(), dropped);
}

TEST(EditDragTest, SkippedPressStartsNoDragAndTheNextOneDoes)
{
    testhost::TestHost host;
    TZXTextEdit edit;
    EXPECT_FALSE(edit.DragMouseDown(edit.Edit(), Qt::LeftButton)); // no drag source
    edit.SetZXDragDirection(ddFrom);
    // The skip is spent by one left press. The right press after it is refused for its button, and
    // the next left press arms the drag.
    edit.SkipDragStart();
    EXPECT_FALSE(edit.DragMouseDown(edit.Edit(), Qt::LeftButton));
    EXPECT_FALSE(edit.DragArmed());
    EXPECT_FALSE(edit.DragMouseDown(edit.Edit(), Qt::RightButton));
    EXPECT_TRUE(edit.DragMouseDown(edit.Edit(), Qt::LeftButton));
    EXPECT_TRUE(edit.DragArmed());
}

TEST(EditDragTest, TheSenderFillsTheDragObjectAndTheReceiverReadsIt)
{
    testhost::TestHost host;
    TZXText row;
    TZXTextEdit sender;
    TZXTextEdit receiver;
    EXPECT_EQ(sender.DragSend(sender.Edit()), nullptr); // no drag source
    sender.SetZXDragDirection(ddFromTo);
    sender.OnZXDragSend = [&row](TZXCustomEdit*, TZXDragObject& object) {
        QPixmap picture(40, 20);
        picture.fill(Qt::white);
        object.Image = picture;
        // A pointer to the row, not a copy, so the row has to outlive the drag.
        object.DragData = &row;
        object.Strings << QStringLiteral("行1");
    };
    TZXDragObject* object = sender.DragSend(sender.Edit());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Control, sender.Edit());
    // The handler left CenterHotSpot alone, so the hot spot is the middle of the 40 by 20 picture:
    // 20 and 10.
    EXPECT_EQ(QPoint(object->HotSpotX, object->HotSpotY), QPoint(20, 10));
    EXPECT_EQ(object->Bitmap.size(), QSize(40, 20));
    // The object is made once and reset for every drag.
    sender.OnZXDragSend = [](TZXCustomEdit*, TZXDragObject& next) {
        // Switched off so that the HotSpotX given here is kept instead of the middle of the
        // picture.
        next.CenterHotSpot = false;
        next.HotSpotX = 3;
    };
    // The same pointer as before, so object now shows the second drag. This handler sets neither
    // DragData nor Strings; without the reset they would still hold the first drag's row and text.
    EXPECT_EQ(sender.DragSend(sender.Edit()), object);
    EXPECT_EQ(object->DragData, nullptr);
    EXPECT_TRUE(object->Strings.isEmpty());
    EXPECT_EQ(object->HotSpotX, 3);

    EXPECT_FALSE(receiver.DragOverCheck(sender.Edit(), 1, 1)); // no drop target
    receiver.SetZXDragDirection(ddTo);
    EXPECT_TRUE(receiver.DragOverCheck(sender.Edit(), 1, 1));
    // With no handler the receiver accepted; now the handler's accept decides. Looking for the 3
    // shows that the object it is given is the one the sender filled.
    receiver.OnZXDragOver = [](TZXCustomEdit*, QObject*, int, int, bool& accept, TZXDragObject* dragged) {
        accept = dragged != nullptr && dragged->HotSpotX == 3;
    };
    EXPECT_TRUE(receiver.DragOverCheck(sender.Edit(), 1, 1));
    QObject* source = nullptr;
    TZXDragObject* received = nullptr;
    receiver.OnZXDragRecieve = [&](TZXCustomEdit*, QObject* from, int, int, TZXDragObject* dragged) {
        source = from;
        received = dragged;
    };
    receiver.DragRecieve(sender.Edit(), 5, 5);
    // The receiver was handed the inner line edit but reports the edit around it as the source.
    EXPECT_EQ(source, &sender);
    EXPECT_EQ(received, object);

    int stops = 0;
    sender.OnZXDragSendStop = [&stops](TZXCustomEdit*, int, int, TZXDragObject&) { ++stops; };
    sender.DragSendStop(0, 0);
    EXPECT_EQ(stops, 1);
}

} // namespace
