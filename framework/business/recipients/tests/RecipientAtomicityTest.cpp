// The recipient records a screen saves and deletes by themselves (the face photo, one
// drawing material, the master of materials), each run under the fault injector on
// both engines: a failure at any statement leaves every table as it was and is
// reported, never passed as a success.

#include "framework/business/recipients/ZBRiyosyaImage.h"
#include "framework/business/recipients/ZXSozai.h"
#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recipientstest;

class RecipientAtomicityTest : public zxtest::OnEngines<RecipientHost> {
protected:
    static QByteArray picture(QColor colour)
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        return bitmapBytes(image);
    }

    int rowsOf(const char* table)
    {
        return host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))).toInt();
    }
};

TEST_P(RecipientAtomicityTest, PhotosAndMaterialsAreSavedAndDeletedAllOrNothing)
{
    TZBRiyosyaFaceImage photo;
    photo.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
    photo.Picture()->LoadFromBytes(picture(Qt::red));

    TZXSozaiM material;
    setMaterial(material, "3", 7, QRect(0, 0, 16, 16));
    material.SozaiImage->LoadFromBytes(picture(Qt::blue));
    material.ImageLoaded->SetValue(true);

    TZXSozaiListView master;
    master.CSikibetuID->SetText(QStringLiteral("0010"));
    setMaterial(*zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd()), "1", 1, QRect(0, 0, 30, 30));
    auto* image = zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd());
    setMaterial(*image, "3", 2, QRect(0, 0, 16, 16));
    image->SozaiImage->LoadFromBytes(picture(Qt::green));
    image->ImageLoaded->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
    // The master as a screen loads it, its images read only when painted: a save reads
    // them before it rewrites their rows.
    TZXSozaiListView lazy;
    lazy.CSikibetuID->SetText(QStringLiteral("0010"));
    lazy.CImageAnyTimeLoad->SetValue(true);
    ASSERT_TRUE(lazy.LoadFromDB());
    ASSERT_EQ(lazy.SozaiList->Count(), 2);
    const QString storedImages = host.scalar(QStringLiteral("select count(*) from BASIC.AS素材イメージ"));

    const auto saved = [&](TZXBasic& record) { return inTransaction([&] { return record.SaveToDB(); }); };
    const auto deleted = [&](TZXBasic& record) { return inTransaction([&] { return record.DeleteDB(); }); };
    const struct {
        const char* name;
        std::function<bool()> run;
        int failuresAtLeast;
    } units[] = {
        {"TZBRiyosyaFaceImage::SaveToDB", [&] { return saved(photo); }, 2},
        {"TZBRiyosyaFaceImage::SaveToDB, replaced", [&] { return saved(photo); }, 2},
        // The master as loaded is saved before another material is stored: a save after
        // it would be refused as a stale copy.
        {"TZXSozaiListView::SaveToDB, images not yet read", [&] { return saved(lazy); }, 5},
        {"TZXSozaiM::SaveToDB", [&] { return saved(material); }, 2},
        {"TZXSozaiM::DeleteDB", [&] { return deleted(material); }, 2},
        {"TZBRiyosyaFaceImage::DeleteDB", [&] { return deleted(photo); }, 1},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.AS素材イメージ")), storedImages)
        << "the images of the rewritten master were kept";
    EXPECT_EQ(rowsOf("BASIC.AS素材"), 2);
    EXPECT_EQ(rowsOf("BASIC.要介護者写真"), 0);

    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return deleted(lazy); }), 2);
    EXPECT_EQ(rowsOf("BASIC.AS素材"), 0);
    EXPECT_EQ(rowsOf("BASIC.AS素材イメージ"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientAtomicityTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
