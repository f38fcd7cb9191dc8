// The registration-state edit offers pending, provisional and registered in that
// order, draws each with exactly the one picture of its code, and shows the linked
// value's state.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(RegistStateEditTest, TheThreeStatesInOrderEachWithItsOwnPicture)
{
    TZXText state;
    state.SetText(QStringLiteral("2"));
    TZXRegistStateEdit edit;
    // The value has to be linked before the load below, which takes the state to show from it.
    edit.SetCodeValue(&state);
    edit.ZXLoadFromClass();

    // Fatal, because the loop and the picture comparisons rely on three entries.
    ASSERT_EQ(edit.ItemCount(), 3);
    const QStringList names{QStringLiteral("保留"), QStringLiteral("仮登録"), QStringLiteral("本登録")};
    QList<QImage> pictures;
    for (int index = 0; index < 3; ++index) {
        const TZXItemDrawOptions options = edit.ItemDrawOptions(index);
        EXPECT_EQ(options.ItemName, names.at(index));
        EXPECT_EQ(options.BitmapCount, 1);
        EXPECT_EQ(options.BitmapWidth, 26);
        EXPECT_EQ(options.BitmapBasePos, 2);
        EXPECT_EQ(options.BitmapAlign, 0);
        EXPECT_EQ(options.Bitmap1.size(), QSize(21, 21));
        EXPECT_TRUE(options.Bitmap2.isNull());
        // Kept as images because QImage compares by content, while QPixmap has no such comparison.
        pictures << options.Bitmap1.toImage();
    }
    // All three pairs are compared, as two differences alone would still allow the first and last
    // picture to be the same.
    EXPECT_NE(pictures.at(0), pictures.at(1));
    EXPECT_NE(pictures.at(1), pictures.at(2));
    EXPECT_NE(pictures.at(0), pictures.at(2));
    EXPECT_EQ(edit.ItemDrawOptions(1).Bitmap1.toImage(), edit.StatePicture(QStringLiteral("2")).toImage());

    // The linked value's state is the one shown.
    EXPECT_EQ(edit.ItemIndex(), 1);
}

TEST(RegistStateEditTest, AnEntryOfAnotherCodeGetsNoPicture)
{
    TZXRegistStateEdit edit;
    TZXCodeName other;
    other.Code()->SetText(QStringLiteral("9"));
    TZXItemDrawOptions options;
    // The handler is called directly with a code the list does not offer. It leaves the picture
    // empty but still sets the width of 26.
    edit.OnZXItemSetEx(&other, options);
    EXPECT_TRUE(options.Bitmap1.isNull());
    EXPECT_EQ(options.BitmapWidth, 26);
}

TEST(RegistStateEditTest, ItsShape)
{
    // A fresh edit, neither linked nor loaded, so these are the values its constructor leaves.
    TZXRegistStateEdit edit;
    EXPECT_EQ(edit.ZXDefault(), 3);
    EXPECT_EQ(edit.ZXHeight(), 29);
    EXPECT_EQ(edit.ZXLabelAlign(), laTop);
    EXPECT_EQ(edit.width(), 120);
}

TEST(RegistStateEditTest, TheListStandsThreePixelsInAndCentredWhereverTheCaptionGoes)
{
    QWidget form;
    // The form owns the edit as its parent and deletes it at the end of the test.
    auto* edit = new TZXRegistStateEdit(&form);
    edit->SetZXCaption(QStringLiteral("登録状態"));
    form.resize(300, 120);
    form.show();
    // The top position comes twice, so that going back from the left one is tested as well as the
    // start.
    for (const TLabelAlign align : {laTop, laLeft, laTop}) {
        edit->SetZXLabelAlign(align);
        edit->adjustSize();
        // At least 60 high, which leaves room above and below the list; in a tight fit a list that
        // is not centred could go unnoticed.
        edit->resize(120, std::max(edit->height(), 60));
        // Lets pending layout events run, as the geometry read below may otherwise be the old one.
        QCoreApplication::processEvents();
        const QWidget* list = edit->GetComboBox();
        const QWidget* body = list->parentWidget();
        const QRect inBody = list->geometry();
        EXPECT_EQ(inBody.left(), 3) << int(align);
        // Three pixels on the left and three on the right make the 6.
        EXPECT_EQ(inBody.width(), body->width() - 6) << int(align);
        // One pixel of tolerance, because QRect rounds its centre to whole pixels.
        EXPECT_LE(std::abs(inBody.center().y() - body->rect().center().y()), 1) << int(align);
    }
    // With the caption above, the body spans the edit: the list is 6 narrower than the edit.
    edit->SetZXLabelAlign(laTop);
    QCoreApplication::processEvents();
    // Mapped to the edit's own coordinates, since the list's position is relative to the body it
    // sits in.
    EXPECT_EQ(edit->GetComboBox()->mapTo(edit, QPoint(0, 0)).x() - edit->contentsRect().left(), 3);
}

} // namespace
