// The family diagram: its settings survive loads, an empty diagram still writes its
// row, a composed picture is kept as JPEG at the canvas size and comes back from the
// database as the same image, materials keep their numbers and are stored in drawing
// order, and a delete leaves none of the three tables' rows.

#include "RecipientTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/business/recipients/ZXAuthoring.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

const QString kRecipient = QStringLiteral("12345");
const QString kDiagram = QStringLiteral("BASIC.R家族構成図");
const QString kSozai = QStringLiteral("BASIC.R家族構成図素材");
const QString kImage = QStringLiteral("BASIC.R家族構成合成IMG");

class AuthoringTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    std::unique_ptr<TZVKazokuKousei> diagram()
    {
        auto result = std::make_unique<TZVKazokuKousei>();
        result->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        return result;
    }

    QString storedId() const
    {
        TZXRiyosyaID id;
        id.SetRiyosyaID(kRecipient);
        return id.RiyosyaID();
    }

    int rows(const QString& table) { return recipienttest::rowsOf(*host, table, QStringLiteral("ＩＤ番号"), storedId()); }

    bool saveInTransaction(TZXBasic& AObject)
    {
        host->database().startTransaction();
        const bool saved = AObject.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        return saved;
    }

    std::unique_ptr<testhost::TestHost> host;
};

void expectSettings(const TZVKazokuKousei& ADiagram)
{
    EXPECT_EQ(ADiagram.SikibetuID->Text(), QStringLiteral("0010"));
    EXPECT_EQ(ADiagram.GamenTitle->Text(), QStringLiteral("家族構成図－編集画面"));
    EXPECT_EQ(ADiagram.CanvasWidth->Number(), 377);
    EXPECT_EQ(ADiagram.CanvasHeight->Number(), 255);
    EXPECT_EQ(ADiagram.BikoTitle->Text(), QStringLiteral("家族関係等の状況"));
    EXPECT_TRUE(ADiagram.BikoDispUmu->Value());
    EXPECT_EQ(ADiagram.BikoTKey->Text(), QStringLiteral("ZB_KAZOKU_JYOKYO"));
    EXPECT_EQ(ADiagram.BunruiCD->Text(), QStringLiteral("10"));
}

TEST_P(AuthoringTest, ARecipientWithoutDiagramLoadsEmptyAndKeepsTheSettings)
{
    auto loaded = diagram();
    loaded->BG_Stretch->SetValue(true);
    loaded->Biko->SetText(QStringLiteral("stale"));
    loaded->AddSozai();
    ASSERT_TRUE(loaded->LoadFromDB());
    EXPECT_FALSE(loaded->BG_Stretch->Value());
    EXPECT_TRUE(loaded->BG_Picture->IsNull());
    EXPECT_TRUE(loaded->AS_Picture->IsNull());
    EXPECT_TRUE(loaded->Biko->Text().isEmpty());
    EXPECT_EQ(loaded->SozaiList->Count(), 0);
    expectSettings(*loaded);
}

TEST_P(AuthoringTest, AnEmptyDiagramWritesItsRowButNoComposedImage)
{
    auto empty = diagram();
    empty->MakeAuthoringImage();
    EXPECT_TRUE(empty->AS_Picture->IsNull());
    ASSERT_TRUE(saveInTransaction(*empty));
    EXPECT_EQ(rows(kDiagram), 1);
    EXPECT_EQ(rows(kImage), 0);
    EXPECT_EQ(rows(kSozai), 0);
}

TEST_P(AuthoringTest, AComposedPictureIsStoredAndReloadedAsTheSameImage)
{
    auto composed = diagram();
    composed->BG_Picture->LoadFromBytes(recipienttest::patternPicture(40, 30, "BMP"));
    composed->BG_Stretch->SetValue(true);
    composed->Biko->SetText(QStringLiteral("長男と同居、'引用'と100%_確認"));
    TZXAuthoringSozai* image = composed->AddSozai();
    image->ObjectType->SetText(QStringLiteral("3"));
    image->SozaiSeqNo->SetNumber(7);
    image->Rotate->SetNumber(1);
    image->GetDrawControl()->setGeometry(200, 100, 10, 20);
    image->SozaiImage->LoadFromBytes(recipienttest::patternPicture(20, 10, "BMP"));
    image->ImageLoaded->SetValue(true);
    TZXAuthoringSozai* label = composed->AddSozai();
    label->ObjectType->SetText(QStringLiteral("2"));
    label->SozaiSeqNo->SetNumber(3);
    auto* caption = qobject_cast<MaterialLabel*>(label->GetDrawControl());
    ASSERT_NE(caption, nullptr);
    caption->setGeometry(10, 200, 120, 40);
    caption->setCaption(QStringLiteral("本人\n長女=花子\\"));

    composed->MakeAuthoringImage();
    const QImage drawn = composed->AS_Picture->Image();
    ASSERT_EQ(composed->AS_Picture->GraphicKind(), TZXPicture::Graphic::Jpeg);
    ASSERT_EQ(drawn.size(), QSize(377, 255));
    // The stretched background covers the canvas: its red quarter reaches the middle.
    EXPECT_GT(QColor(drawn.pixel(150, 100)).red(), 150);
    EXPECT_LT(QColor(drawn.pixel(150, 100)).blue(), 100);
    // Composing stored every material's component in its text.
    EXPECT_TRUE(label->ComponentRes->Text().contains(QStringLiteral("Caption")));
    ASSERT_TRUE(saveInTransaction(*composed));

    auto reloaded = diagram();
    ASSERT_TRUE(reloaded->LoadFromDB());
    EXPECT_EQ(reloaded->AS_Picture->SaveToBytes(), composed->AS_Picture->SaveToBytes());
    EXPECT_EQ(reloaded->AS_Picture->Image(), drawn);
    EXPECT_EQ(reloaded->BG_Picture->SaveToBytes(), composed->BG_Picture->SaveToBytes());
    EXPECT_TRUE(reloaded->BG_Stretch->Value());
    EXPECT_EQ(reloaded->Biko->Text(), composed->Biko->Text());
    ASSERT_EQ(reloaded->SozaiList->Count(), 2);
    auto* reloadedLabel = zx::zx_cast<TZXAuthoringSozai>(reloaded->SozaiList->Items(1));
    EXPECT_EQ(reloadedLabel->ComponentRes->Text(), label->ComponentRes->Text());
    EXPECT_EQ(reloadedLabel->SozaiSeqNo->Number(), 3);
    EXPECT_EQ(reloadedLabel->SikibetuID->Text(), QStringLiteral("0010"));
    // A control made from the stored text shows the stored state, so storing it
    // again changes nothing.
    const auto* reloadedCaption = qobject_cast<MaterialLabel*>(reloadedLabel->GetDrawControl());
    ASSERT_NE(reloadedCaption, nullptr);
    EXPECT_EQ(reloadedCaption->left(), 10);
    EXPECT_EQ(reloadedCaption->width(), 120);
    reloaded->StoreSozaiComponents();
    EXPECT_EQ(reloadedLabel->ComponentRes->Text(), label->ComponentRes->Text());
    const auto* reloadedImage = zx::zx_cast<TZXAuthoringSozai>(reloaded->SozaiList->Items(0));
    EXPECT_EQ(reloadedImage->Rotate->Number(), 1);
    EXPECT_EQ(reloadedImage->ObjectType->Text(), QStringLiteral("3"));
}

TEST_P(AuthoringTest, MaterialsKeepTheirNumbersAndAreStoredInDrawingOrder)
{
    auto first = diagram();
    for (int i = 0; i < 3; ++i)
        first->AddSozai()->SozaiSeqNo->SetNumber(100 + i);
    ASSERT_TRUE(saveInTransaction(*first));

    auto reordered = diagram();
    ASSERT_TRUE(reordered->LoadFromDB());
    ASSERT_EQ(reordered->SozaiList->Count(), 3);
    reordered->SozaiList->Move(2, 0);
    ASSERT_TRUE(saveInTransaction(*reordered));

    db::Query query(host->database());
    query.setSql(QStringLiteral("select ＳＥＱ, 素材ＳＥＱ from BASIC.R家族構成図素材 order by 順位"));
    query.open();
    QStringList order;
    for (; !query.eof(); query.next())
        order << QStringLiteral("%1:%2").arg(query.field(0).asInteger()).arg(query.field(1).asInteger());
    EXPECT_EQ(order, (QStringList{QStringLiteral("3:102"), QStringLiteral("1:100"), QStringLiteral("2:101")}));
}

TEST_P(AuthoringTest, ABackgroundAloneIsDrawnUnscaledOnAWhiteCanvas)
{
    auto composed = diagram();
    composed->BG_Picture->LoadFromBytes(recipienttest::patternPicture(40, 30, "BMP"));
    composed->MakeAuthoringImage();
    const QImage drawn = composed->AS_Picture->Image();
    ASSERT_EQ(drawn.size(), QSize(377, 255));
    EXPECT_GT(QColor(drawn.pixel(5, 5)).red(), 150);
    EXPECT_LT(QColor(drawn.pixel(5, 5)).green(), 100);
    const QColor outside(drawn.pixel(200, 150));
    EXPECT_GT(outside.red(), 240);
    EXPECT_GT(outside.green(), 240);
    EXPECT_GT(outside.blue(), 240);
}

TEST_P(AuthoringTest, ASaveIsAtomicAndADeleteLeavesNothing)
{
    auto composed = diagram();
    composed->BG_Picture->LoadFromBytes(recipienttest::patternPicture(40, 30, "BMP"));
    composed->AddSozai()->SozaiSeqNo->SetNumber(1);
    composed->AddSozai()->SozaiSeqNo->SetNumber(2);
    composed->MakeAuthoringImage();
    ASSERT_TRUE(saveInTransaction(*composed));
    composed->Biko->SetText(QStringLiteral("changed"));
    composed->AddSozai();

    const int failures = db::testing::expectAtomic(host->database(), [&] { return saveInTransaction(*composed); });
    EXPECT_GE(failures, 7);
    EXPECT_EQ(rows(kSozai), 3);

    host->database().startTransaction();
    ASSERT_TRUE(composed->DeleteDB());
    host->database().commit();
    EXPECT_EQ(rows(kDiagram), 0);
    EXPECT_EQ(rows(kSozai), 0);
    EXPECT_EQ(rows(kImage), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, AuthoringTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
