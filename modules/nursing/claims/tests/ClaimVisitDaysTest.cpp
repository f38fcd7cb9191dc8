// A claim's visit days and detail lines from the month's actual visits, worked out by
// hand on a small month: the marks of the newer layout, the codes of the older, the
// special-instruction days, the actual days per payer, the same-building and emergency
// notes by service month, and the detail lines with their totals.

#include "modules/nursing/claims/ClaimVisitCodes.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using nursingclaims::DayPeriod;
using nursingclaims::VisitCodeKind;

// The month is a packed yyyymm number, split by integer division and remainder: day(202404, 5)
// gives year 2024, month 4, so 5 April 2024.
rtl::TDateTime day(int yyyymm, int d)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, d);
}

TEST(VisitCodeTest, CodesFallIntoTheirListsAndEmptyEntriesMatchNothing)
{
    // The match is on the whole text: the same digits without the separator, or with a blank in
    // front, belong to no list. An empty kinds vector therefore means the code is known to none of
    // them, as with 99･9998.
    const struct {
        const char* code;
        std::vector<VisitCodeKind> kinds;
    } cases[] = {
        {"99･1010", {VisitCodeKind::Basic}},        {"99･1212", {VisitCodeKind::Basic}},
        {"99･1637", {VisitCodeKind::Basic}},        {"99･1030", {VisitCodeKind::TwoVisits}},
        {"99･1705", {VisitCodeKind::ThreeVisits}},  {"99･1743", {VisitCodeKind::SeveralStaff}},
        {"99･1670", {VisitCodeKind::LongVisit}},    {"99･9998", {}},
        {"", {}},                                   {"991010", {}},
        {" 99･1010", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nursingclaims::visitCodeKinds(QString::fromUtf8(c.code)), c.kinds) << c.code;
    // Entries are trimmed, so " b" becomes "b", but the gap between two commas is kept as an entry
    // of its own and the four positions stay as written.
    EXPECT_EQ(nursingclaims::commaEntries(QStringLiteral("a, b,, c")), QStringList({"a", "b", "", "c"}));
}

// The month's actual lines: (day, care-content class, service codes).
class VisitDaysTest : public ::testing::Test {
protected:
    // One visit line. The day is a day of the month without month or year, so build() can lay the
    // same table over whichever month a test needs. The codes are six bare digits here, without
    // the separator the code lists are matched with above.
    struct Line {
        int day;
        const char* kind;
        std::vector<const char*> codes;
    };

    // Layout "2" asks for the newer marks and "1" for the older day codes; hs1 "3" stands for a
    // public expense without insurance. A test may call this several times on the same claim, so
    // each call also shows what a rebuild replaces and what it leaves alone.
    void build(int month, const char* layout, const char* hs1 = "1")
    {
        // The list is local and gone when build() returns, so what the tests read afterwards has
        // to be held by the claim itself.
        TZXList lines(nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>());
        for (const Line& l : kLines) {
            auto& line = *zx::zx_cast<TCarecalcHknTimeJ>(lines.ZXAdd());
            line.ZXTimePattern()->PatternKbn = 2;
            line.ZXTimePattern()->BaseDate()->SetDate(day(month, l.day));
            line.KaigoNaiyoKbnJ()->SetText(QString::fromLatin1(l.kind));
            for (const char* code : l.codes)
                line.KaigoHokenSanteiListJ()->AddItem()->ServiceCode = QString::fromLatin1(code);
        }
        // Month, layout and insurance kind go in before BuildHoumonDates, because the marks, the
        // notes and the day counts all turn on them.
        claim.TaisyoNentuki->SetDate(day(month, 1));
        claim.HomonDateSetKbn->SetText(QString::fromLatin1(layout));
        claim.HokenSyurui1->SetText(QString::fromLatin1(hs1));
        // Without the clearing, the other station's days from an earlier build() in the same test
        // would stay in the list beside those of the new month.
        claim.TaHoumonDateInfoList->Clear();
        // The 9th is also a day of our own visits, while the 20th has no line in kLines, so the
        // two cover a shared day and a day known from the other station alone.
        for (int d : {9, 20})
            zx::zx_cast<TZLHoumonDateInfo>(claim.TaHoumonDateInfoList->ZXAdd())->SetHoumonDate(day(month, d));
        // The period runs from the 8th to the 10th, and of the visits in kLines the one on the 9th
        // falls inside it.
        const std::vector<DayPeriod> special = {{day(month, 8), day(month, 10)}};
        // The last two arguments are the periods of the first and second public expense: the 1st
        // to the 6th, which takes in the visits of the 2nd and the 5th, and none for the second,
        // whose day count must then be 0.
        claim.BuildHoumonDates(lines, day(month, 1), rtl::lastDayOfMonth(day(month, 1)), special,
                               DayPeriod{day(month, 1), day(month, 6)}, std::nullopt);
    }

    // "day:marks" of the visit days, in date order.
    QString marks() const
    {
        // Keyed by the day of the month, so the text comes out in date order whatever the order of
        // the claim's list. A later entry for a day would replace an earlier one.
        std::map<int, QString> days;
        for (int index = 0; index < claim.HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& info = *claim.HoumonDate(index);
            int y = 0, m = 0, d = 0;
            rtl::decodeDate(info.HoumonDate(), y, m, d);
            days[d] = info.HoumonKbnList->CommaText();
        }
        QStringList text;
        for (const auto& [d, list] : days)
            text << QStringLiteral("%1:%2").arg(d).arg(list);
        return text.join(QLatin1Char(' '));
    }

    // The 2nd has two lines that must merge into one day. The 12th carries nothing but the error
    // code, so it must give neither a mark nor a counted day. The classes "13" and "3", on the 5th
    // and the 16th, are the ones that count as same building.
    const std::vector<Line> kLines = {
        {2, "1", {"991010"}},
        {2, "1", {"991030"}},
        {5, "13", {"991010", "991080"}},
        {9, "1", {"991050", "991510"}},
        {12, "1", {"999998"}},
        {15, "1", {"991031", "991080"}},
        {16, "3", {"991030", "991050"}},
    };
    // Each test starts with a new claim, but within a test it keeps its contents from one build()
    // to the next.
    TZLRyoyohiSeikyuKanri claim;
};

TEST_F(VisitDaysTest, TheNewerLayoutMarksEachVisitAndCountsTheDaysPerPayer)
{
    // April 2020: special instruction on the 9th, same building on the 5th and the 16th,
    // the other station's emergency visits on the 9th and the 20th (a day of its own).
    build(202004, "2");
    // Reading the marks: 1 basic, 2 special instruction, 3 several staff, 4 two visits, 5 long
    // visit, 6 three visits, 7 same building, 8 the other station's emergency visit. Code marks
    // follow the order of the codes, hence 5 before 1 on the 9th, where 991050 precedes 991510;
    // the marks 2, 7 and 8 come after them.
    EXPECT_EQ(marks(), QStringLiteral("2:1,4 5:1,3,7 9:5,1,2,8 15:6,3 16:4,5,7 20:8"));
    // The five are the 2nd, 5th, 9th, 15th and 16th. The 20th has an entry in the day list but is
    // the other station's visit, so it is not counted.
    EXPECT_EQ(claim.JituNissu_Hoken->Number(), 5);
    EXPECT_EQ(claim.JituNissu_Kohi1->Number(), 2) << "the 2nd and the 5th lie in the certificate's period";
    EXPECT_EQ(claim.JituNissu_Kohi2->Number(), 0);
    EXPECT_FALSE(claim.Tokki7_DoitubiUmu->Value()) << "from April 2020 the days carry the mark instead";

    // March 2020: no marks 7 and 8, the same-building days as the note.
    build(202003, "2");
    // The 20th disappears altogether, since mark 8 was the one thing that gave it an entry.
    EXPECT_EQ(marks(), QStringLiteral("2:1,4 5:1,3 9:5,1,2 15:6,3 16:4,5"));
    EXPECT_TRUE(claim.Tokki7_DoitubiUmu->Value());
    EXPECT_EQ(claim.Tokki7_DoitubiNaiyo->Text(), QStringLiteral("5,16"));

    // Before April 2014 there is no same-building note at all.
    claim.Tokki7_DoitubiNaiyo->SetText(QStringLiteral("前"));
    // The text put in beforehand must survive the build: for this month the note is left
    // untouched, not emptied.
    build(201403, "2");
    EXPECT_EQ(claim.Tokki7_DoitubiNaiyo->Text(), QStringLiteral("前"));

    // A public expense alone counts no insurance days.
    build(202004, "2", "3");
    // The claim still held the 5 of an earlier build, so the count has to be written back to 0,
    // while the public expense keeps its own two days.
    EXPECT_EQ(claim.JituNissu_Hoken->Number(), 0);
    EXPECT_EQ(claim.JituNissu_Kohi1->Number(), 2);
}

TEST_F(VisitDaysTest, TheOlderLayoutGivesEveryDayItsCode)
{
    build(201203, "1");
    // This layout has an entry for every day of the month, with or without a visit, so index 0 is
    // the 1st and index 30 the 31st.
    ASSERT_EQ(claim.HoumonDateInfoList->Count(), 31);
    QString text;
    for (int index = 0; index < claim.HoumonDateInfoList->Count(); ++index) {
        const QString code = claim.HoumonDate(index)->HoumonKbn->Text();
        // One character per day keeps position and date in step: the 15th character is the code of
        // the 15th. The 12th, with its error code, and the 20th, visited by the other station,
        // both read as "0".
        text += code.isEmpty() ? QStringLiteral("0") : code;
    }
    // 2nd basic then two visits "3"; 5th several staff "5"; 9th long visit within the
    // special instruction "2"; 15th third visit by several staff "B"; 16th a long second
    // visit "F".
    EXPECT_EQ(text, QStringLiteral("03005000200000BF000000000000000"));
    // The claim's own text must use the same "0" for a day without a code.
    EXPECT_EQ(claim.GetHoumonDateText(), text);
    // The day counts do not depend on the layout: the same lines gave 5 and 2 with the newer
    // marks.
    EXPECT_EQ(claim.JituNissu_Hoken->Number(), 5);
    EXPECT_EQ(claim.JituNissu_Kohi1->Number(), 2);
}

TEST(MeisaiTest, SummaryItemsBecomeDetailLinesAndTotals)
{
    TZXList items(nullptr, TZXDataClass::Of<TCarecalcHokenSanteiSyukei>());
    // The prices have fractions on purpose. 5550.9 must become 5550, where rounding would give
    // 5551. The amount is taken over and not worked out again from the cut price: 2 times 1234
    // would be 2468, but the line must show 2469.
    const struct {
        const char *kind, *item, *name;
        double price;
        int count, amount;
    } rows[] = {
        {"99", "1010", "訪問看護基本療養費", 5550.9, 3, 16650},
        {"99", "9998", "算定エラー", 0, 1, 0},
        {"99", "1080", "複数名訪問看護加算", 4500, 1, 4500},
        {"99", "1510", "精神科訪問看護基本療養費", 1234.56, 2, 2469},
    };
    for (const auto& r : rows) {
        auto& item = *zx::zx_cast<TCarecalcHokenSanteiSyukei>(items.ZXAdd());
        item.SyuruiCode()->SetText(QString::fromLatin1(r.kind));
        item.KomokuCode()->SetText(QString::fromLatin1(r.item));
        item.ServiceName()->SetText(QString::fromUtf8(r.name));
        item.Tanni()->SetValue(r.price);
        item.Kaisu()->SetNumber(r.count);
        item.TanniGokei()->SetNumber(r.amount);
    }

    // The cases are insurance alone, insurance with one public expense, and two public expenses
    // without insurance. The last must have no insurance total.
    const struct {
        const char* hs1;
        const char *kohi1, *kohi2;
        bool insuranceTotal;
    } cases[] = {{"1", "", "", true}, {"1", "12", "", true}, {"3", "12", "54", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.hs1, c.kohi1, c.kohi2).toStdString());
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(day(202404, 1));
        claim.HokenSyurui1->SetText(QString::fromLatin1(c.hs1));
        claim.KohiFutanCD1->SetText(QString::fromLatin1(c.kohi1));
        claim.KohiFutanCD2->SetText(QString::fromLatin1(c.kohi2));
        claim.BuildMeisai(items);
        // An assertion that stops the test, as the checks below reach lines by index. With the
        // error item left out, index 1 is the 1080 item and index 2 the 1510 item.
        ASSERT_EQ(claim.RyoyohiMeisaiList->Count(), 3) << "the 9998 item gives no line";
        EXPECT_EQ(claim.Meisai(0)->Tanka->Number(), 5550);
        EXPECT_EQ(claim.Meisai(2)->Tanka->Number(), 1234);
        EXPECT_EQ(claim.Meisai(1)->ServiceKomokuCD->Text(), QStringLiteral("1080"));
        EXPECT_EQ(claim.Meisai(0)->Nissu->Number(), 3);
        EXPECT_EQ(claim.Meisai(0)->TaisyoNentuki->AsYYYYMM(), 202404);
        EXPECT_EQ(claim.Meisai(2)->Kingaku->Number(), 2469);
        // A payer that is not on the claim has a null total, which is different from a total of 0.
        EXPECT_EQ(claim.GokeiHokenSeikyuKingaku->IsNull(), !c.insuranceTotal);
        if (c.insuranceTotal) {
            // 16650 + 4500 + 2469 = 23619. The sum is not shared out between payers: with
            // insurance and one public expense, both totals show the full 23619.
            EXPECT_EQ(claim.GokeiHokenSeikyuKingaku->Number(), 23619);
        }
        const bool kohi1 = *c.kohi1 != '\0';
        const bool kohi2 = *c.kohi2 != '\0';
        EXPECT_EQ(claim.Meisai(1)->KohiFutanKingaku1->IsNull(), !kohi1);
        EXPECT_EQ(claim.GokeiKohiSeikyuKingaku1->IsNull(), !kohi1);
        EXPECT_EQ(claim.GokeiKohiSeikyuKingaku2->IsNull(), !kohi2);
        if (kohi1) {
            EXPECT_EQ(claim.GokeiKohiSeikyuKingaku1->Number(), 23619);
        }
        if (kohi2) {
            // The line amount for a public expense is likewise the whole amount of the line.
            EXPECT_EQ(claim.Meisai(2)->KohiFutanKingaku2->Number(), 2469);
        }
    }
}

// A claim is imported again over what it holds: a public expense whose certificate no
// longer covers the period, and the totals of the payers it no longer has, must not stay
// on it to be billed.
TEST(ClaimFillTest, AnImportAgainDropsThePublicExpensesAndTotalsTheRecordsNoLongerGive)
{
    TZXList items(nullptr, TZXDataClass::Of<TCarecalcHokenSanteiSyukei>());
    for (const auto& [code, amount] : {std::pair{"1010", 16650}, std::pair{"1080", 4500}}) {
        auto& item = *zx::zx_cast<TCarecalcHokenSanteiSyukei>(items.ZXAdd());
        item.SyuruiCode()->SetText(QStringLiteral("99"));
        item.KomokuCode()->SetText(QString::fromLatin1(code));
        item.Tanni()->SetValue(amount);
        item.Kaisu()->SetNumber(1);
        item.TanniGokei()->SetNumber(amount);
    }
    // Builds a claim that already holds data, because on a new claim a null field would not prove
    // that anything was cleared. The 21150 is 16650 + 4500, the sum of the two items above.
    const auto built = [](const char* AKind1) {
        // As the first import left it: two public expenses and every total.
        auto claim = std::make_unique<TZLRyoyohiSeikyuKanri>();
        claim->TaisyoNentuki->SetDate(day(202404, 1));
        claim->HokenSyurui1->SetText(QString::fromLatin1(AKind1));
        claim->KohiFutanCD1->SetText(QStringLiteral("12"));
        claim->KohiStartDate1->SetDate(day(202404, 1));
        claim->KohiFutanCD2->SetText(QStringLiteral("54"));
        claim->KohiStartDate2->SetDate(day(202404, 5));
        claim->GokeiHokenSeikyuKingaku->SetNumber(21150);
        claim->GokeiKohiSeikyuKingaku1->SetNumber(21150);
        claim->GokeiKohiSeikyuKingaku2->SetNumber(21150);
        return claim;
    };
    // The callers pass the view as a temporary that ends with the call statement, so the claim has
    // to copy what it needs from the certificates and must not keep a reference to them.
    const auto certificates = [](std::initializer_list<int> AProgrammes) {
        auto view = std::make_unique<TZLIryoRiyosyaKouhiView>();
        for (int programme : AProgrammes) {
            auto& kouhi = *zx::zx_cast<TZLIryoRiyosyaKouhi>(view->IryoRiyosyaKouhiList->ZXAdd());
            kouhi.KouhiFutanID->SetNumber(programme);
            kouhi.TekiyoKikan->FrDate()->SetDate(day(202404, 1));
        }
        return view;
    };

    // The second certificate ended before the period: the claim keeps the first only.
    {
        const auto claim = built("1");
        // TakeKohi comes before BuildMeisai, since the amounts and totals per payer follow the
        // programmes the claim holds when the lines are built.
        claim->TakeKohi(*certificates({12}));
        claim->BuildMeisai(items);
        EXPECT_EQ(claim->KohiFutanCD1->Text(), QStringLiteral("12"));
        EXPECT_TRUE(claim->KohiFutanCD2->IsNull());
        EXPECT_TRUE(claim->KohiStartDate2->IsNull());
        EXPECT_TRUE(claim->Meisai(0)->KohiFutanKingaku2->IsNull());
        EXPECT_TRUE(claim->GokeiKohiSeikyuKingaku2->IsNull()) << "nothing is claimed from a payer the claim lost";
        EXPECT_EQ(claim->GokeiKohiSeikyuKingaku1->Number(), 16650 + 4500);
        EXPECT_EQ(claim->GokeiHokenSeikyuKingaku->Number(), 16650 + 4500);
    }
    // No certificate at all: no public expense is left.
    {
        const auto claim = built("1");
        claim->TakeKohi(*certificates({}));
        claim->BuildMeisai(items);
        EXPECT_TRUE(claim->KohiFutanCD1->IsNull());
        EXPECT_TRUE(claim->KohiStartDate1->IsNull());
        EXPECT_TRUE(claim->KohiFutanCD2->IsNull());
        EXPECT_TRUE(claim->GokeiKohiSeikyuKingaku1->IsNull());
        EXPECT_TRUE(claim->GokeiKohiSeikyuKingaku2->IsNull());
    }
    // The insurance became a public expense alone: no insurance total from the import.
    {
        const auto claim = built("3");
        // Both certificates still apply here, so what changes is the insurance kind alone: the old
        // insurance total must become null while the second public expense gets the full sum.
        claim->TakeKohi(*certificates({12, 54}));
        claim->BuildMeisai(items);
        EXPECT_TRUE(claim->GokeiHokenSeikyuKingaku->IsNull());
        EXPECT_EQ(claim->GokeiKohiSeikyuKingaku2->Number(), 16650 + 4500);
    }
}

TEST(ClaimFillTest, TheInsuranceRecordStationAndCertificatesFillTheClaim)
{
    const struct {
        // The insurer number is stored as eight digits with zeros in front, so 138016 becomes
        // 00138016 and 39131015 stays as it is. A record without a number leaves the claim's
        // earlier text in place.
        std::optional<int> number;
        const char* stored;
    } numbers[] = {{1234567, "01234567"}, {39131015, "39131015"}, {138016, "00138016"}, {std::nullopt, "前の番号"}};
    for (const auto& n : numbers) {
        TZLIryoHokenJyoho jyoho;
        if (n.number)
            jyoho.HokensyaNum->SetNumber(*n.number);
        // The values differ from field to field, so a mix-up between the checked fields shows.
        jyoho.HokenSyurui1->SetText(QStringLiteral("1"));
        jyoho.HokenSyurui2->SetText(QStringLiteral("2"));
        jyoho.HonninKazokuKbn->SetText(QStringLiteral("4"));
        jyoho.KyufuWariaiKbn->SetNumber(5);
        jyoho.HokaKyufuWariai->SetNumber(6);
        jyoho.HokensyaID->SetNumber(17);
        jyoho.KigoBango->SetText(QStringLiteral("記号・123"));
        jyoho.KigoBangoEda->SetText(QStringLiteral("01"));
        TZLRyoyohiSeikyuKanri claim;
        claim.HokensyaNo->SetText(QStringLiteral("前の番号"));
        // The 7 and the date are the insurance event's id and date, which the claim keeps beside
        // the copied record.
        claim.TakeIryoHoken(jyoho, 7, day(202404, 1));
        EXPECT_EQ(claim.HokensyaNo->Text(), QString::fromUtf8(n.stored));
        EXPECT_EQ(claim.HokenSyurui2->Text(), QStringLiteral("2"));
        EXPECT_EQ(claim.HonninKazokuKbn->Text(), QStringLiteral("4"));
        EXPECT_EQ(claim.HokaKyufuWariai->Number(), 6);
        EXPECT_EQ(claim.HokensyaID->Number(), 17);
        EXPECT_EQ(claim.KigoBangoEda->Text(), QStringLiteral("01"));
        EXPECT_EQ(claim.IryoHknEventID->Number(), 7);
        EXPECT_EQ(claim.IryoHknEventDate->Date(), day(202404, 1));
    }

    TZBSvcKikanM kikan;
    kikan.HK_Todofuken->SetText(QStringLiteral("40"));
    kikan.HK_StationCd->SetText(QStringLiteral("1234567"));
    TZLIryoRiyosyaKouhiView certificates;
    // Three certificates for two places: 12 and 54 fill them in list order, and 80 must appear in
    // neither.
    for (int programme : {12, 54, 80}) {
        auto& kouhi = *zx::zx_cast<TZLIryoRiyosyaKouhi>(certificates.IryoRiyosyaKouhiList->ZXAdd());
        kouhi.KouhiFutanID->SetNumber(programme);
        // Integer division gives each certificate its own start: 12 starts on the 1st, 54 on the
        // 5th and 80 on the 8th, so a date paired with the wrong programme is noticed.
        kouhi.TekiyoKikan->FrDate()->SetDate(day(202404, programme / 10));
    }
    TZLRyoyohiSeikyuKanri claim;
    claim.TakeStation(kikan);
    claim.TakeKohi(certificates);
    EXPECT_EQ(claim.Todofuken->Text(), QStringLiteral("40"));
    EXPECT_EQ(claim.StationCd->Text(), QStringLiteral("1234567"));
    EXPECT_EQ(claim.KohiFutanCD1->Text(), QStringLiteral("12"));
    EXPECT_EQ(claim.KohiStartDate1->Date(), day(202404, 1));
    EXPECT_EQ(claim.KohiFutanCD2->Text(), QStringLiteral("54"));
    EXPECT_EQ(claim.KohiStartDate2->Date(), day(202404, 5));

    TZLIryoRiyosyaKouhiView none;
    TZLRyoyohiSeikyuKanri alone;
    // Taking an empty list must work on a new claim too and leave its fields null.
    alone.TakeKohi(none);
    EXPECT_TRUE(alone.KohiFutanCD1->IsNull());
    EXPECT_TRUE(alone.KohiStartDate1->IsNull());
}

} // namespace
