// What a claim takes from the recipient's nursing records: the document whose main
// diseases it shows, the disease record, the instruction periods by kind and service
// month, and the visit period with its end only when the visits ended in the month.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

class ClaimRecordsFillTest : public ::testing::Test {
protected:
    struct Doc {
        int kind;
        bool hk;
        rtl::TDateTime from, to;
        rtl::TDateTime dripFrom = 0, dripTo = 0;
        const char* disease = "";
    };

    void fill(const std::vector<Doc>& docs)
    {
        list.Clear();
        for (const Doc& d : docs) {
            auto& sijisyo = *zx::zx_cast<TZLHKSijisyo>(list.ZXAdd());
            sijisyo.SijisyoKbn->SetNumber(d.kind);
            sijisyo.IsHKSijisyo->SetValue(d.hk);
            sijisyo.SijiDateRnage->FrDate()->SetDate(d.from);
            sijisyo.SijiDateRnage->ToDate()->SetDate(d.to);
            if (d.dripFrom != 0) {
                sijisyo.TentekiSijiDateRnage->FrDate()->SetDate(d.dripFrom);
                sijisyo.TentekiSijiDateRnage->ToDate()->SetDate(d.dripTo);
            }
            for (int which = 1; which <= 4; ++which)
                sijisyo.SetSyusyobyo(which, QString::fromUtf8(d.disease) + QString::number(which));
        }
    }

    static QString range(const TZXDateRange& r)
    {
        return r.FrDate()->IsNull() ? QStringLiteral("-")
                                    : QStringLiteral("%1-%2").arg(r.FrDate()->AsYYYYMMDD()).arg(r.ToDate()->AsYYYYMMDD());
    }

    TZXList list{nullptr, TZXDataClass::Of<TZLHKSijisyo>()};
};

TEST_F(ClaimRecordsFillTest, MainDiseasesComeFromTheOverlappingDocumentOrTheRecord)
{
    const auto from = ymd(2024, 4, 1), to = ymd(2024, 4, 30);
    fill({{3, true, ymd(2024, 4, 1), ymd(2024, 4, 14), 0, 0, "特"},
          {1, true, ymd(2023, 1, 1), ymd(2023, 6, 30), 0, 0, "古"},
          {2, true, ymd(2023, 10, 1), ymd(2024, 3, 31), ymd(2024, 4, 1), ymd(2024, 4, 7), "点滴"}});
    ASSERT_NE(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), nullptr);
    EXPECT_EQ(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), list.Items(2))
        << "the drip-injection period overlaps";
    list.Delete(2);
    EXPECT_EQ(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), list.Items(1)) << "none overlaps";
    list.Delete(1);
    EXPECT_EQ(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), nullptr) << "a special instruction only";

    TZLIdoRiyoSyusyobyo syobyo;
    syobyo.SinsinJyotai->SetText(QStringLiteral("状態"));
    syobyo.Syobyo1->SetText(QStringLiteral("記録1"));
    syobyo.Syobyo3->SetText(QStringLiteral("記録3"));
    syobyo.SyobyoNaiyo->SetText(QStringLiteral("記録内容"));
    syobyo.KikanKanyureSiyoUmu->SetValue(true);
    syobyo.GaitoSippeiCodeList->SetCommaText(u"01,02");
    fill({{1, true, ymd(2024, 4, 1), ymd(2024, 9, 30), 0, 0, "指示"}});
    const struct {
        const char* what;
        int month;
        bool withDocuments;
        const TZLHKSijisyo* document;
        const char *first, *content, *codes;
    } cases[] = {
        {"no documents", 201804, false, nullptr, "記録1", "記録内容", "01,02"},
        {"a document", 201804, true, zx::zx_cast<TZLHKSijisyo>(list.Items(0)), "指示1", "指示4", "01,02"},
        {"documents, none of a disease kind", 201804, true, nullptr, "前", "前", "01,02"},
        {"before April 2018 no designated diseases", 201803, false, nullptr, "記録1", "記録内容", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(ymd(c.month / 100, c.month % 100, 1));
        claim.Syusyobyo1->SetText(QStringLiteral("前"));
        claim.SyusyobyoNaiyo->SetText(QStringLiteral("前"));
        claim.TakeSyobyo(syobyo, c.withDocuments, c.document);
        EXPECT_EQ(claim.Syusyobyo1->Text(), QString::fromUtf8(c.first));
        EXPECT_EQ(claim.SyusyobyoNaiyo->Text(), QString::fromUtf8(c.content));
        EXPECT_EQ(claim.GaitoSippeiCodeList->CommaText(), QString::fromUtf8(c.codes));
        EXPECT_EQ(claim.SinsinJyotai->Text(), QStringLiteral("状態"));
        EXPECT_TRUE(claim.KikanKanyuUmu->Value());
        EXPECT_FALSE(claim.JyokusoUmu->Value());
    }
}

TEST_F(ClaimRecordsFillTest, InstructionPeriodsAreCollectedByKindAndMonth)
{
    // April 2020, newest first: ordinary a, special b, a kind 1 that is no nursing
    // instruction, ordinary d reaching back before the month (the last one taken),
    // psychiatric e and its special instruction f.
    fill({{1, true, ymd(2020, 4, 10), ymd(2020, 9, 30)},
          {3, true, ymd(2020, 4, 5), ymd(2020, 4, 18)},
          {1, false, ymd(2020, 4, 8), ymd(2020, 10, 7)},
          {2, true, ymd(2019, 10, 1), ymd(2020, 4, 9)},
          {1, true, ymd(2019, 4, 1), ymd(2019, 9, 30)},
          {4, true, ymd(2020, 4, 1), ymd(2020, 9, 30)},
          {5, true, ymd(2020, 4, 20), ymd(2020, 5, 3)}});
    TZLRyoyohiSeikyuKanri claim;
    claim.TaisyoNentuki->SetDate(ymd(2020, 4, 1));
    claim.TokubetuSijiKikan2->FrDate()->SetDate(ymd(2000, 1, 1));
    claim.TokubetuSijiKikan2->ToDate()->SetDate(ymd(2000, 1, 2));
    claim.TakeSijiKikan(list);
    EXPECT_EQ(range(*claim.SijiKikan1), QStringLiteral("20191001-20200409")) << "the second taken is period 1";
    EXPECT_EQ(range(*claim.SijiKikan2), QStringLiteral("20200410-20200930"));
    EXPECT_EQ(range(*claim.TokubetuSijiKikan1), QStringLiteral("20200405-20200418"));
    EXPECT_EQ(range(*claim.TokubetuSijiKikan2), QStringLiteral("20000101-20000102")) << "one period leaves period 2";
    EXPECT_EQ(range(*claim.SeisinSijiKikan1), QStringLiteral("20200401-20200930"));
    EXPECT_EQ(range(*claim.SeisinSijiKikan2), QStringLiteral("-"));
    EXPECT_EQ(range(*claim.SeisinTokubetuSijiKikan1), QStringLiteral("20200420-20200503"));

    // March 2014: the psychiatric kinds count as ordinary and special instructions.
    fill({{5, true, ymd(2014, 3, 10), ymd(2014, 3, 23)}, {4, true, ymd(2014, 3, 1), ymd(2014, 8, 31)},
          {1, true, ymd(2013, 9, 1), ymd(2014, 2, 28)}});
    TZLRyoyohiSeikyuKanri older;
    older.TaisyoNentuki->SetDate(ymd(2014, 3, 1));
    older.TakeSijiKikan(list);
    EXPECT_EQ(range(*older.SijiKikan1), QStringLiteral("20140301-20140831")) << "starting on the first day ends it";
    EXPECT_EQ(range(*older.SijiKikan2), QStringLiteral("-"));
    EXPECT_EQ(range(*older.TokubetuSijiKikan1), QStringLiteral("20140310-20140323"));
    EXPECT_EQ(range(*older.SeisinSijiKikan1), QStringLiteral("-"));
    EXPECT_EQ(range(*older.SeisinTokubetuSijiKikan1), QStringLiteral("-"));
}

TEST_F(ClaimRecordsFillTest, TheVisitEndIsTakenOnlyWhenTheVisitsEndedInTheMonth)
{
    const struct {
        rtl::TDateTime end;
        bool died;
        bool ended;
    } cases[] = {{ymd(2020, 5, 10), true, false}, {ymd(2020, 4, 30), true, true}, {ymd(2020, 4, 20), false, true}, {0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        TZLIdoHomonJyokyo homon;
        homon.HomonDate->FrDate()->SetDate(ymd(2019, 6, 1));
        if (c.end != 0)
            homon.HomonDate->ToDate()->SetDate(c.end);
        homon.HomonSyuryoTime->SetTime(QStringLiteral("1530"));
        homon.HomonSyuryoJyokyo->SetText(QStringLiteral("3"));
        homon.HomonSyuryoNaiyoHoka->SetText(QStringLiteral("転居"));
        homon.SiboUmu->SetValue(c.died);
        homon.SiboDate->SetDate(ymd(2020, 4, 19));
        homon.SiboBasyoKbn->SetText(QStringLiteral("2"));
        homon.SiboBasyoHoka->SetText(QStringLiteral("施設"));
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(ymd(2020, 4, 1));
        claim.TakeHomon(homon);
        EXPECT_EQ(claim.HomonDate->FrDate()->Date(), ymd(2019, 6, 1));
        EXPECT_EQ(claim.HomonDate->ToDate()->IsNull(), !c.ended);
        EXPECT_EQ(claim.HomonSyuryoTime->Time(), c.ended ? QStringLiteral("1530") : QString());
        EXPECT_EQ(claim.HokaSyuryoNaiyo->Text(), c.ended ? QStringLiteral("転居") : QString());
        EXPECT_EQ(claim.SiboDate->IsNull(), !(c.ended && c.died));
        EXPECT_EQ(claim.SiboHokaBasyo->Text(), c.ended && c.died ? QStringLiteral("施設") : QString());
    }
}

} // namespace
