// The warning-level strip: the project's levels in their colours, the choice written into
// the record at once, no choice clearing it.

#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/carerecords/Warnings.h"

#include "framework/core/ZXFieldType.h"

#include "platform/testing/ScratchFolder.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The high byte is blue, the middle green and the low one red: 0xFFD8B0 splits into FF (255), D8
// (216) and B0 (176), which gives QColor(176, 216, 255). The two pure colours would come out
// exchanged if red and blue were swapped.
TEST(WarningLevelForm, StoredColoursAreBlueGreenRed)
{
    EXPECT_EQ(carerecords::windowsColour(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(carerecords::windowsColour(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(carerecords::windowsColour(0xFFD8B0), QColor(176, 216, 255));
}

TEST(WarningLevelForm, TheChoiceIsWrittenIntoTheRecordAtOnce)
{
    TZBWarningLevelView levels;
    const std::pair<const char*, int> entries[] = {{"危険", 0x0000FF}, {"注意", 0x00FFFF}, {"白", 0xFFFFFF}};
    int id = 1;
    for (const auto& [name, colour] : entries) {
        auto* level = static_cast<TZBWarningLevel*>(levels.WarningLevelList()->ZXAdd());
        // The IDs become 10, 20 and 30, so none equals its row number 0 to 2 and a row index
        // written in place of an ID would show.
        level->WarningLevelID()->SetNumber(id++ * 10);
        level->WarningLevelName()->SetText(QString::fromUtf8(name));
        level->DispColor()->SetColor(colour);
    }
    TZXNumber recordLevel;
    recordLevel.SetNumber(20);
    TfrmZXWarningLevel strip;
    int changes = 0;
    strip.OnChange = [&] { ++changes; };
    strip.Bind(&levels, &recordLevel);
    strip.show();
    QComboBox& box = *strip.LevelBox();
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentText(), QStringLiteral("注意"));
    EXPECT_EQ(box.itemData(0, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    // Bind selects the record's level, yet it must not report that as a change by the user.
    EXPECT_EQ(changes, 0);

    box.setFocus();
    // One step down from row 1 (ID 20) reaches row 2, hence ID 30 in the record.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(recordLevel.Number(), 30);
    EXPECT_EQ(changes, 1);
    strip.Choose(-1);
    EXPECT_TRUE(recordLevel.IsNull());
    EXPECT_EQ(box.currentIndex(), -1);
    // QPixmap::save creates no folders, so the path has to exist before the picture is written.
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/care70")));
    strip.Choose(0);
    EXPECT_TRUE(strip.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/care70/warning-strip.png"))));

    // Without levels nothing is bound and nothing written.
    TZXNumber untouched;
    untouched.SetNumber(5);
    TfrmZXWarningLevel empty;
    empty.Bind(nullptr, &untouched);
    empty.Choose(0);
    EXPECT_EQ(untouched.Number(), 5);
    EXPECT_EQ(empty.LevelBox()->count(), 0);
}

} // namespace
