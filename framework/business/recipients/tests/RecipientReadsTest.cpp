// Loading a recipient reads its child rows a few tables to a statement: what each
// recipient gets is what it gets when every table is read by a statement of its own,
// the diagram is the one the diagram's own load reads, the statements stay few, and a
// read that fails fails the load. On both engines.

#include "framework/business/recipients/tests/RecipientFixture.h"
#include "framework/business/recipients/RecipientRows.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recipientstest;

template <class Item> Item* added(TZXList* list)
{
    return zx::zx_cast<Item>(list->ZXAdd());
}

// Rows beyond the complete recipient's, stored out of their reading order.
void addRowsOutOfOrder(TZBRiyosyaB& p)
{
    for (int index = 0; index < 3; ++index) {
        auto* member = added<TZBKazoku>(p.KazokuList);
        member->PersonName()->SetSei(QStringLiteral("家族%1").arg(index));
        member->Biko->SetText(QStringLiteral("備考%1").arg(index));
    }
    for (const int year : {2019, 2023, 2021}) {
        auto* rate = added<TZBKyufuritu>(p.KyufurituList);
        rate->TekiyoKikan->FrDate()->SetDate(ymd(year, 4, 1));
        rate->Kyufuritu->SetNumber(year - 1930);
        auto* keigen = added<TZBHojinKeigen>(p.HojinKeigenList);
        keigen->TekiyoKikan->FrDate()->SetDate(ymd(year, 5, 1));
        keigen->Biko->SetText(QStringLiteral("軽減%1").arg(year));
    }
    // Calculation settings of several resources, organisations, items and start dates.
    int item = 0;
    for (const auto& [sigen, kikan] : {std::pair{6001, 4}, std::pair{430, 1}, std::pair{510, 3}, std::pair{430, 1}}) {
        for (const int month : {4, 9}) {
            auto* setting = added<TZBRiyosyaSantei>(p.ZBRiyosyaSanteiView()->RiyosyaSanteiList);
            setting->SigenID->SetNumber(sigen);
            setting->SvcKikanID->SetNumber(kikan);
            setting->SanteiID->SetNumber(20 + item % 3);
            setting->TekiyoDateRange->FrDate()->SetDate(ymd(2023, month, 1 + item));
            setting->SanteiKbn->SetNumber(1);
            setting->SiyoKbn->SetText(QStringLiteral("1"));
            ++item;
        }
    }
    for (const int day : {20, 3, 11}) {
        auto* home = added<TZBRiyoJyokyo>(p.KyotakuRiyoList);
        home->RiyoKikan->FrDate()->SetDate(ymd(2023, 6, day));
        home->KikanCD->SetText(QStringLiteral("2"));
        home->Naiyo->SetText(QStringLiteral("利用%1").arg(day));
    }
}

// Only a few lists hold rows: the reads between them find none.
void fillSparse(TZBRiyosyaB& p)
{
    p.PersonName()->SetSei(QStringLiteral("疎"));
    auto* illness = added<TZBShippeiJyoukyou>(p.SippeiJyoukyouList);
    illness->Byoumei->SetText(QStringLiteral("糖尿病"));
    illness->Biko->SetText(QStringLiteral("疾病の備考"));
    auto* account = added<TZBRiyosyaKoza>(p.RiyosyaKozaList);
    account->GinkoCD->SetText(QStringLiteral("0009"));
    account->KozaNum->SetText(QStringLiteral("555"));
}

struct ReadCase
{
    const char* name;
    std::function<void(TZBRiyosyaB&)> fill;
    // The list options of the load: certifications newest first, usage by start date.
    bool newestFirst;
    bool usageByStartDate;
};

const ReadCase readCases[] = {
    {"Complete", [](TZBRiyosyaB& p) { fillComplete(p, 3); }, false, false},
    {"CompleteNewestFirstByStartDate", [](TZBRiyosyaB& p) { fillComplete(p, 4); }, true, true},
    {"MoreRowsOutOfOrder",
     [](TZBRiyosyaB& p) {
         fillComplete(p, 5);
         addRowsOutOfOrder(p);
     },
     false, true},
    {"OnlyTheMasterRow", [](TZBRiyosyaB& p) { p.PersonName()->SetSei(QStringLiteral("単独")); }, false,
     false},
    {"AFewListsOnly", fillSparse, true, false},
};

class RecipientReadsTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, ReadCase>>
{
protected:
    // The case's recipient saved beside a complete neighbour whose rows must not be read.
    void SetUp() override
    {
        RecipientHost::SetUp();
        if (IsSkipped())
            return;
        auto neighbour = recipient(QStringLiteral("N1"));
        fillComplete(*neighbour, 9);
        addRowsOutOfOrder(*neighbour);
        ASSERT_TRUE(save(*neighbour));
        auto person = recipient(QStringLiteral("R1"));
        std::get<1>(GetParam()).fill(*person);
        ASSERT_TRUE(save(*person));
    }

    std::unique_ptr<TZBRiyosyaB> loadedBy(TZBRiyosyaB::TReadMode mode)
    {
        const ReadCase& c = std::get<1>(GetParam());
        auto person = recipient(QStringLiteral("R1"));
        person->CIsListKojun->SetValue(c.newestFirst);
        person->CRiyoJyokyoSort->SetText(c.usageByStartDate ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_TRUE(person->LoadFromDB(mode));
        return person;
    }
};

TEST_P(RecipientReadsTest, ReadTogetherEveryMemberIsWhatEachTableReadAloneGives)
{
    const auto each = loadedBy(TZBRiyosyaB::TReadMode::Each);
    const auto together = loadedBy(TZBRiyosyaB::TReadMode::Together);
    const QStringList eachLines = describe(each.get());
    const QStringList togetherLines = describe(together.get());
    EXPECT_EQ(togetherLines, eachLines);
    for (int line = 0; line < std::min(eachLines.size(), togetherLines.size()); ++line) {
        if (eachLines[line] != togetherLines[line])
            ADD_FAILURE() << togetherLines[line].left(200).toStdString() << " <> "
                          << eachLines[line].left(200).toStdString();
    }
    EXPECT_EQ(describe(together->KazokuKousei()), describe(each->KazokuKousei()));
    EXPECT_EQ(describe(together->ZBRiyosyaSanteiView()), describe(each->ZBRiyosyaSanteiView()));
    EXPECT_EQ(together->FaceImage()->Picture()->SaveToBytes(), each->FaceImage()->Picture()->SaveToBytes());
    EXPECT_EQ(together->FaceImage()->Picture()->GetPictureType(),
              each->FaceImage()->Picture()->GetPictureType());
    // Nothing of the neighbour came along.
    for (const QString& line : togetherLines)
        EXPECT_FALSE(line.contains(QStringLiteral("N1*"))) << line.left(120).toStdString();
}

// The diagram read with the recipient is the one the diagram's own load reads; its
// pictures are decoded only when drawn, to the image of their stored bytes.
TEST_P(RecipientReadsTest, TheDiagramIsTheOneItsOwnLoadReadsAndItsPicturesDecodeWhenDrawn)
{
    const auto together = loadedBy(TZBRiyosyaB::TReadMode::Together);
    TZVKazokuKousei alone;
    alone.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
    ASSERT_TRUE(alone.LoadFromDB());
    EXPECT_EQ(describe(together->KazokuKousei()), describe(&alone));

    for (const TZXPicture* picture :
         {together->KazokuKousei()->AS_Picture, together->KazokuKousei()->BG_Picture,
          together->FaceImage()->Picture()}) {
        EXPECT_FALSE(picture->IsDecoded());
        if (picture->IsNull())
            continue;
        const QImage eager = QImage::fromData(
            picture->SaveToBytes(), picture->GraphicKind() == TZXPicture::Graphic::Bitmap ? "BMP" : "JPEG");
        ASSERT_FALSE(eager.isNull());
        EXPECT_EQ(picture->Image(), eager);
    }
}

// The certifications read with the other lists are those their own load reads, in the
// case's order, with their limits.
TEST_P(RecipientReadsTest, TheCertificationsReadTogetherAreThoseTheirOwnLoadReads)
{
    const ReadCase& c = std::get<1>(GetParam());
    for (const auto mode : {TZBRiyosyaB::TReadMode::Together, TZBRiyosyaB::TReadMode::Each}) {
        const auto person = loadedBy(mode);
        auto alone = recipient(QStringLiteral("R1"));
        ASSERT_TRUE(recipients::loadCertifications(*recipients::hostQuery(), QStringLiteral("R1").leftJustified(15, QLatin1Char('*')),
                                                   c.newestFirst, *alone->KaigoJyohoList));
        EXPECT_EQ(describe(person->KaigoJyohoList), describe(alone->KaigoJyohoList));
    }
}

// The two reads of the stored version that the record's guard notes for the save (the
// master row, and every child row the save rewrites in one), which give the keyed rows
// too, and the lists with the calculation settings nine to a statement (two).
TEST_P(RecipientReadsTest, ARecipientLoadsInFourStatements)
{
    const qint64 before = host.database().executedStatements();
    const auto together = loadedBy(TZBRiyosyaB::TReadMode::Together);
    EXPECT_EQ(host.database().executedStatements() - before, 2 + 2);
}

// Whichever statement of the load fails, the load says so.
TEST_P(RecipientReadsTest, AFailedReadFailsTheLoad)
{
    for (qint64 failing = 1;; ++failing) {
        auto person = recipient(QStringLiteral("R1"));
        const db::testing::FaultInjector fault(host.database(), failing);
        const bool loadedWell = person->LoadFromDB();
        if (!fault.fired()) {
            EXPECT_TRUE(loadedWell);
            EXPECT_GT(failing, 3) << "the load ran fewer statements than expected";
            break;
        }
        EXPECT_FALSE(loadedWell) << "statement " << failing;
    }
}

INSTANTIATE_TEST_SUITE_P(Recipients, RecipientReadsTest,
                         db::testing::casesOnEngines(::testing::ValuesIn(readCases)),
                         db::testing::engineAndCaseName<ReadCase>([](const auto& info) {
                             return info.param.name;
                         }));

} // namespace
