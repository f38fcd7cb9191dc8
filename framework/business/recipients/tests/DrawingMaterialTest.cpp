// Drawing materials paint their shape, label or image onto any canvas; the master
// of materials and a recipient's family-structure diagram are stored, and the
// diagram drawn again from what was stored equals its stored composed picture.

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// The smallest rectangle holding every pixel that is not white.
QRect paintedArea(const QImage& image)
{
    // An invalid QRect leaves a union unchanged, so an all-white image gives a null rectangle. The
    // test of the unknown type relies on that to show that nothing was painted.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QImage paintedOnWhite(TZXSozaiControl& material, int left, int top)
{
    // The canvas is fixed at 200 by 120 and what falls outside it is clipped, so a material has to
    // fit behind its offset for its full area to be measured. The image at (100, 50) with 50 by 30
    // reaches x 149 and y 79, well inside.
    QImage canvas(200, 120, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    material.Draw(painter, false, left, top);
    // The painter is ended before the image is handed back, so none is active on it while its
    // pixels are read.
    painter.end();
    return canvas;
}

// One figure with the area it is expected to cover. Circles and squares take the shorter side and
// are centred: a circle in 40 by 20 has diameter 20 and starts at x = (40 - 20) / 2 = 10, a square
// in 60 by 20 starts at x = 20.
struct ShapeCase {
    const char* name;
    int shape;
    int penWidth;
    QSize size;
    QRect area;  // painted, relative to the material's corner
};

class ShapePaintingTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapePaintingTest, FigureCoversItsRectangle)
{
    const ShapeCase& c = GetParam();
    TZXSozaiControl material;
    material.ObjectType->SetText(QStringLiteral("1"));
    // The control depends on ObjectType, which is therefore set first. qobject_cast gives null
    // both for a missing control and for one of another class, so the assertion below covers the
    // two cases.
    auto* shape = qobject_cast<MaterialShape*>(material.GetDrawControl());
    ASSERT_NE(shape, nullptr);
    shape->setGeometry(0, 0, c.size.width(), c.size.height());
    shape->setShape(c.shape, c.penWidth, Qt::black, Qt::gray);
    // Drawing at (30, 20) instead of the origin shows that the offset is honoured: the circle's
    // area QRect(10, 0, 20, 20) is expected at (40, 20). Black pen and gray fill both differ from
    // white, so outline and interior count alike.
    EXPECT_EQ(paintedArea(paintedOnWhite(material, 30, 20)), c.area.translated(30, 20));
}

// The rounded rectangle with pen 2 still covers exactly 100 by 60, so the pen width has to stay
// inside the figure's rectangle. The plain rectangle with pen 0 must fill its 50 by 30 without
// losing a pixel at the edges.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePaintingTest,
    ::testing::Values(ShapeCase{"Circle40x20Pen1", 5, 1, QSize(40, 20), QRect(10, 0, 20, 20)},
                      ShapeCase{"RoundedRectangle100x60Pen2", 2, 2, QSize(100, 60), QRect(0, 0, 100, 60)},
                      ShapeCase{"RectanglePen0CoversExactly", 0, 0, QSize(50, 30), QRect(0, 0, 50, 30)},
                      ShapeCase{"SquareCentred", 1, 1, QSize(60, 20), QRect(20, 0, 20, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialPaintingTest, UnknownTypePaintsNothingAndLabelsPaintTheirCaption)
{
    TZXSozaiControl nothing;
    nothing.ObjectType->SetText(QStringLiteral("4"));
    EXPECT_EQ(nothing.GetDrawControl(), nullptr);
    // Draw has to cope with a material that has no control, since it is called here right after
    // GetDrawControl returned null.
    EXPECT_TRUE(paintedArea(paintedOnWhite(nothing, 10, 10)).isNull());

    TZXSozaiControl label;
    setMaterial(label, "2", 1, QRect(0, 0, 90, 24));
    EXPECT_EQ(paintedArea(paintedOnWhite(label, 5, 7)), QRect(5, 7, 90, 24));
}

TEST(MaterialPaintingTest, ImageShowsTheTopLeftOfTheRotatedPicture)
{
    QImage picture(40, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A black mark in the bottom-left corner ends up in the top-left after a quarter turn.
    for (int y = 70; y < 80; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    TZXSozaiControl image;
    image.ObjectType->SetText(QStringLiteral("3"));
    // ObjectType must be set before this line, as the returned control is used without a null
    // check.
    image.GetDrawControl()->setGeometry(0, 0, 50, 30);
    image.SozaiImage->LoadFromBytes(bitmapBytes(picture));
    // One step is a quarter turn clockwise: the 40 by 80 picture becomes 80 by 40 and the mark at
    // x 0-9, y 70-79 moves to x 0-9, y 0-9. The control shows only 50 by 30 of it. The mark must
    // keep its 10 by 10 pixels, which proves that the picture is cropped and not scaled to fit.
    image.Rotate->SetNumber(1);
    EXPECT_EQ(paintedArea(paintedOnWhite(image, 100, 50)), QRect(100, 50, 10, 10));
}

class DrawingStoreTest : public zxtest::OnEngines<RecipientHost> {};

TEST_P(DrawingStoreTest, MasterMaterialsKeepTheirNumbersOrderAndImages)
{
    TZXSozaiListView master;
    master.CSikibetuID->SetText(QStringLiteral("0010"));
    setMaterial(*zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd()), "1", 1, QRect(0, 0, 30, 30));
    setMaterial(*zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd()), "2", 2, QRect(0, 0, 60, 20));
    auto* image = zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd());
    setMaterial(*image, "3", 3, QRect(0, 0, 16, 16));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    image->SozaiImage->LoadFromBytes(bitmapBytes(picture));
    // The picture was set from bytes and not read from the store, so the flag is set by hand. The
    // lazy load further down sees the same flag turn true through painting.
    image->ImageLoaded->SetValue(true);
    image->SozaiBunruiList->Add(QStringLiteral("10"));
    image->SozaiBunruiList->Add(QStringLiteral("20"));
    // The order becomes 3, 1, 2. Saving must take the rank from the position in the list and leave
    // the numbers alone, hence number 3 is expected at rank 1.
    master.SozaiList->Move(2, 0);
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select 素材ＳＥＱ from BASIC.AS素材 where 順位 = 1")), QStringLiteral("3"));

    TZXSozaiListView again;
    again.CSikibetuID->SetText(QStringLiteral("0010"));
    // Only the difference counts, because the saves above ran on the same connection. Reading
    // images material by material would need more than the four statements as soon as there are
    // several.
    const qint64 before = host.database().executedStatements();
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(host.database().executedStatements() - before, 2 + 2)
        << "the stored version of both tables, then the materials and all their images at once";
    // The kind is filled in by hand on the three loaded materials, so that this field does not
    // decide the comparison of the descriptions.
    for (int index = 0; index < 3; ++index)
        zx::zx_cast<TZXSozaiM>(again.SozaiList->Items(index))->SikibetuID->SetText(QStringLiteral("0010"));
    EXPECT_EQ(describe(&again), describe(&master));

    // Loaded without images, an image material reads its image when it is painted.
    TZXSozaiListView lazy;
    lazy.CSikibetuID->SetText(QStringLiteral("0010"));
    // The flag has to be set before the load it influences. The first item is the image material,
    // because it was moved to the front before saving.
    lazy.CImageAnyTimeLoad->SetValue(true);
    ASSERT_TRUE(lazy.LoadFromDB());
    auto* first = zx::zx_cast<TZXSozaiM>(lazy.SozaiList->Items(0));
    EXPECT_TRUE(first->SozaiImage->IsNull());
    // Painting has a side effect here, it reads the picture, so the check for a null image must
    // come before it and the check of ImageLoaded after it.
    EXPECT_EQ(paintedArea(paintedOnWhite(*first, 3, 4)), QRect(3, 4, 16, 16));
    EXPECT_TRUE(first->ImageLoaded->Value());
}

TEST_P(DrawingStoreTest, DiagramDrawnFromWhatWasStoredEqualsItsStoredPicture)
{
    // An image material of the master placed in the diagram too.
    TZXSozaiListView master;
    master.CSikibetuID->SetText(QStringLiteral("0010"));
    auto* image = zx::zx_cast<TZXSozaiM>(master.SozaiList->ZXAdd());
    setMaterial(*image, "3", 7, QRect(0, 0, 16, 16));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(0, 120, 0));
    image->SozaiImage->LoadFromBytes(bitmapBytes(picture));
    image->ImageLoaded->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return master.SaveToDB(); }));

    auto person = recipient(QStringLiteral("D1"));
    TZBKazokuKousei& diagram = *person->KazokuKousei();
    fillDiagram(diagram);
    auto* placed = zx::zx_cast<TZXAuthoringSozai>(diagram.SozaiList->ZXAdd());
    // Number 7 ties the placed material to the one in the master, and the refused delete at the
    // end depends on that match.
    setMaterial(*placed, "3", 7, QRect(200, 100, 16, 16));
    placed->SozaiImage->LoadFromBytes(bitmapBytes(picture));
    placed->ImageLoaded->SetValue(true);
    // The picture is composed after the last material is placed and stored together with the
    // person, so both describe the same diagram.
    const QImage drawn = diagram.Render();
    diagram.AS_Picture->LoadFromBytes(bitmapBytes(drawn));
    ASSERT_TRUE(save(*person));

    auto again = loaded(QStringLiteral("D1"));
    const TZBKazokuKousei& stored = *again->KazokuKousei();
    EXPECT_EQ(stored.Biko->Text(), QStringLiteral("長男夫婦と同居"));
    EXPECT_EQ(stored.SozaiList->Count(), 3);
    EXPECT_EQ(stored.CanvasWidth->Number(), 377);
    // QImage equality also compares the pixel format, and a picture decoded from stored bytes may
    // come back in a different one.
    const QImage storedPicture = stored.AS_Picture->Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(storedPicture, drawn);
    EXPECT_EQ(again->KazokuKousei()->Render(), storedPicture) << "drawn again from the stored materials";
    EXPECT_EQ(paintedArea(again->KazokuKousei()->Render().copy(200, 100, 16, 16)), QRect(0, 0, 16, 16));

    // The master material is in use now: its delete is refused with the reason.
    auto* used = zx::zx_cast<TZXSozaiM>(master.SozaiList->Items(0));
    EXPECT_FALSE(used->DeleteCheck());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("基本情報／家族構成図で使用されているため削除できません"));
}

// A material that a diagram of another system places cannot be deleted: the diagrams of
// the care-plan guideline are asked only where that system is installed, the human-body
// diagram of the disability care plan always.
TEST_P(DrawingStoreTest, AMaterialPlacedInAnotherSystemsDiagramIsRefusedForDeletion)
{
    // Each table gets a row using material 5, so whether a case is refused depends on its kind and
    // on the installed systems, not on the data.
    for (const char* table : {"GUIDE.G家族構成図素材", "GUIDE.G屋内図素材", "OPTIONS.ZO910F家族構成図素材",
                              "OPTIONS.ZO910J人体図素材"}) {
        host.run(QStringLiteral("create table %1 (ＩＤ番号 VARCHAR2(15 CHAR), ＳＥＱ NUMBER(5), 素材ＳＥＱ NUMBER(5))")
                     .arg(QString::fromUtf8(table)));
        host.run(QStringLiteral("insert into %1 (ＩＤ番号, ＳＥＱ, 素材ＳＥＱ) values ('1', 1, 5)").arg(QString::fromUtf8(table)));
    }
    const QString guide = QStringLiteral("居宅サービス計画ガイドライン／%1で\r\n使用されているため削除できません");
    const struct {
        const char* kind;
        bool installed; // the system the diagram belongs to
        const char* refusal; // empty: allowed
    } cases[] = {
        {"0010", false, ""},
        {"0010", true, "家族構成図"},
        {"0020", false, ""},
        {"0020", true, "屋内構成図"},
        {"0800", false, ""},
        {"0800", true, "障害者ケアプラン／家族構成図で使用されているため削除できません"},
        {"0810", false, "障害者ケアプラン／人体図で使用されているため削除できません"},
        {"0030", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.installed ? " installed" : ""));
        // The installed systems are reset for each case, since the cases share one database. An
        // installed case registers both systems at once, so the kind alone selects the diagram
        // that is asked.
        host.run(QStringLiteral("delete from BASIC.ＺＸシステム情報"));
        if (c.installed)
            for (const char* system : {"20, 4", "800, 90"})
                host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (%1)")
                             .arg(QLatin1String(system)));
        host.messages().clear();
        // The material is not stored first: kind and number are all the check is given.
        TZXSozaiM material;
        material.SikibetuID->SetText(QLatin1String(c.kind));
        material.SozaiSeqNo->SetNumber(5);
        const QString refusal = QString::fromUtf8(c.refusal);
        const int loadingShown = host.messages().busyShownCount();
        EXPECT_EQ(material.DeleteCheck(), refusal.isEmpty());
        EXPECT_EQ(host.messages().busyShownCount(), loadingShown + 1) << "the loading window while the check reads";
        EXPECT_FALSE(host.messages().busyVisible());
        if (refusal.isEmpty()) {
            EXPECT_TRUE(host.messages().messages().empty());
            continue;
        }
        ASSERT_FALSE(host.messages().messages().empty());
        // Texts starting with the disability prefix are complete, the others are only the
        // diagram's name and go into the guideline sentence at %1.
        EXPECT_EQ(host.messages().lastMessage().text, refusal.startsWith(QStringLiteral("障害者")) ? refusal : guide.arg(refusal));
    }
}

TEST_P(DrawingStoreTest, ADiagramWithoutComposedPictureStoresNone)
{
    auto person = recipient(QStringLiteral("D2"));
    person->KazokuKousei()->Biko->SetText(QStringLiteral("独居"));
    ASSERT_TRUE(save(*person));
    // No row at all is expected in the picture table, not a row with an empty picture.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.R家族構成合成IMG")), QStringLiteral("0"));
    EXPECT_TRUE(loaded(QStringLiteral("D2"))->KazokuKousei()->AS_Picture->IsNull());
}

// The material list a module's screens share: one per module, empty until loaded,
// keeping its materials between uses.
TEST(SharedMaterials, EachModuleHasItsOwnWhichKeepsWhatItHolds)
{
    TZXModuleObjects first;
    TZXModuleObjects second;
    TZXModuleObjects* before = ZXSetCurrentModuleObjects(&first);
    TZXSozaiListView& view = ZXSozaiListView();
    EXPECT_EQ(view.SozaiList->Count(), 0);
    view.SozaiList->ZXAdd();
    EXPECT_EQ(&ZXSozaiListView(), &view);
    EXPECT_EQ(ZXSozaiListView().SozaiList->Count(), 1);
    ZXSetCurrentModuleObjects(&second);
    EXPECT_NE(&ZXSozaiListView(), &view);
    EXPECT_EQ(ZXSozaiListView().SozaiList->Count(), 0);
    // The previous module objects are put back before the two local ones are destroyed, otherwise
    // the current pointer would be left dangling. The checks above are EXPECTs, so a failed one
    // does not skip this line.
    ZXSetCurrentModuleObjects(before);
}

INSTANTIATE_TEST_SUITE_P(Engines, DrawingStoreTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
