// The registration-state edit offers pending, provisional and registered in that
// order, draws each with exactly the one picture of its code, and shows the linked
// value's state.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(RegistStateEditTest, TheThreeStatesInOrderEachWithItsOwnPicture)
{
    TZXText state;
    state.SetText(QStringLiteral("2"));
    TZXRegistStateEdit edit;
    edit.SetCodeValue(&state);
    edit.ZXLoadFromClass();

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
        pictures << options.Bitmap1.toImage();
    }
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
    edit.OnZXItemSetEx(&other, options);
    EXPECT_TRUE(options.Bitmap1.isNull());
    EXPECT_EQ(options.BitmapWidth, 26);
}

TEST(RegistStateEditTest, ItsShape)
{
    TZXRegistStateEdit edit;
    EXPECT_EQ(edit.ZXDefault(), 3);
    EXPECT_EQ(edit.ZXHeight(), 29);
    EXPECT_EQ(edit.ZXLabelAlign(), laTop);
    EXPECT_EQ(edit.width(), 120);
}

} // namespace
