// What a claim takes from the recipient's nursing records: the document whose main
// diseases it shows, the disease record, the instruction periods by kind and service
// month, and the visit period with its end only when the visits ended in the month.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLTaRiyoJisseki.h"

#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/ui/ScriptedMessageService.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Dates act as plain day numbers below: 0 stands for an absent date, and one date less another
// gives a count of days.
rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// Holds one list of instruction documents, which a test refills through fill before it hands the
// list to a claim. The claims are built in memory, and the last three tests leave the list empty.
class ClaimRecordsFillTest : public ::testing::Test {
protected:
    struct Doc {
        int kind;
        bool hk;
        rtl::TDateTime from, to;
        // A start of 0 means no drip period; fill then leaves the record's drip range untouched.
        rtl::TDateTime dripFrom = 0, dripTo = 0;
        const char* disease = "";
    };

    // Replaces the whole list, so a test can call it again for a new scenario. The position of a
    // document in docs is its index in list, which the tests use to name the expected document.
    void fill(const std::vector<Doc>& docs)
    {
        list.Clear();
        for (const Doc& d : docs) {
            auto& sijisyo = *zx::zx_cast<TZLHKSijisyo>(list.ZXAdd());
            sijisyo.SijisyoKbn->SetNumber(d.kind);
            sijisyo.IsHKSijisyo->SetValue(d.hk);
            sijisyo.SijiDateRnage->FrDate()->SetDate(d.from);
            sijisyo.SijiDateRnage->ToDate()->SetDate(d.to);
            // The start alone decides, so a drip period has to be given with both ends.
            if (d.dripFrom != 0) {
                sijisyo.TentekiSijiDateRnage->FrDate()->SetDate(d.dripFrom);
                sijisyo.TentekiSijiDateRnage->ToDate()->SetDate(d.dripTo);
            }
            // The slot number is appended to the name, so "指示" becomes 指示1 to 指示4 and an expected
            // text tells which slot it came from.
            for (int which = 1; which <= 4; ++which)
                sijisyo.SetSyusyobyo(which, QString::fromUtf8(d.disease) + QString::number(which));
        }
    }

    // A range counts as empty when its start is null, whatever its end holds, and is shown as a
    // single dash.
    static QString range(const TZXDateRange& r)
    {
        return r.FrDate()->IsNull() ? QStringLiteral("-")
                                    : QStringLiteral("%1-%2").arg(r.FrDate()->AsYYYYMMDD()).arg(r.ToDate()->AsYYYYMMDD());
    }

    TZXList list{nullptr, TZXDataClass::Of<TZLHKSijisyo>()};
};

// Two steps are checked: ChooseSyusyobyoSijisyo picks one document for the month or returns null,
// and TakeSyobyo then fills the claim from that document, from the disease record, or leaves the
// claim's disease names alone.
TEST_F(ClaimRecordsFillTest, MainDiseasesComeFromTheOverlappingDocumentOrTheRecord)
{
    const auto from = ymd(2024, 4, 1), to = ymd(2024, 4, 30);
    // The kind 3 document lies inside April but is passed over for its kind. The kind 1 document
    // ended in June 2023. The kind 2 document ended on 31 March, a day too early, and reaches
    // April only through its drip dates.
    fill({{3, true, ymd(2024, 4, 1), ymd(2024, 4, 14), 0, 0, "特"},
          {1, true, ymd(2023, 1, 1), ymd(2023, 6, 30), 0, 0, "古"},
          {2, true, ymd(2023, 10, 1), ymd(2024, 3, 31), ymd(2024, 4, 1), ymd(2024, 4, 7), "点滴"}});
    ASSERT_NE(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), nullptr);
    EXPECT_EQ(TZLRyoyohiSeikyuKanri::ChooseSyusyobyoSijisyo(list, from, to), list.Items(2))
        << "the drip-injection period overlaps";
    // Deleting from the back keeps the lower indexes valid. With no overlap left, the choice falls
    // back to the kind 1 document of 2023 and still not to the overlapping kind 3.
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
    // The table below stores a pointer to this record, so the list must be filled before the table
    // is built and must stay unchanged until the loop ends.
    fill({{1, true, ymd(2024, 4, 1), ymd(2024, 9, 30), 0, 0, "指示"}});
    const struct {
        const char* what;
        int month;
        // Kept apart from the pointer because a null document has two meanings: with false the
        // names come from the disease record, with true the claim keeps the names it already has.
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
        // Text set before the call tells a field that was left alone from one that was
        // overwritten; the third row expects it back unchanged.
        claim.Syusyobyo1->SetText(QStringLiteral("前"));
        claim.SyusyobyoNaiyo->SetText(QStringLiteral("前"));
        claim.TakeSyobyo(syobyo, c.withDocuments, c.document);
        EXPECT_EQ(claim.Syusyobyo1->Text(), QString::fromUtf8(c.first));
        // With a document the content is its fourth disease, 指示4, while without documents it is
        // the record's own content text.
        EXPECT_EQ(claim.SyusyobyoNaiyo->Text(), QString::fromUtf8(c.content));
        EXPECT_EQ(claim.GaitoSippeiCodeList->CommaText(), QString::fromUtf8(c.codes));
        // State, tube use and designated diseases come from the record even when the names come
        // from a document.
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
    // An old value in the second special period. April has a single kind 3 document, so this value
    // has to survive the call.
    claim.TokubetuSijiKikan2->FrDate()->SetDate(ymd(2000, 1, 1));
    claim.TokubetuSijiKikan2->ToDate()->SetDate(ymd(2000, 1, 2));
    claim.TakeSijiKikan(list);
    // The document of 10 April starts after the 1st, so the search goes on to the one of 1 October
    // 2019, which covers the start of the month. Two were taken, and the older one becomes period
    // 1.
    EXPECT_EQ(range(*claim.SijiKikan1), QStringLiteral("20191001-20200409")) << "the second taken is period 1";
    EXPECT_EQ(range(*claim.SijiKikan2), QStringLiteral("20200410-20200930"));
    EXPECT_EQ(range(*claim.TokubetuSijiKikan1), QStringLiteral("20200405-20200418"));
    EXPECT_EQ(range(*claim.TokubetuSijiKikan2), QStringLiteral("20000101-20000102")) << "one period leaves period 2";
    // The psychiatric documents stand in the list behind the ordinary one that ended the ordinary
    // search, and are still taken: reaching back before the month stops only the documents of that
    // sort.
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
    // The rows set the end after the month, on its last day, inside it, and not at all. The last
    // day, 30 April, still counts as ended in the month.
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
        // The details of the end and of the death are filled in for all rows, so a claim that
        // copied them without checking the end date would fail the rows that did not end in April.
        homon.HomonSyuryoTime->SetTime(QStringLiteral("1530"));
        homon.HomonSyuryoJyokyo->SetText(QStringLiteral("3"));
        homon.HomonSyuryoNaiyoHoka->SetText(QStringLiteral("転居"));
        homon.SiboUmu->SetValue(c.died);
        // The death date lies in April in each row, so when the claim has none, the reason is the
        // visit end or the death flag and not this date.
        homon.SiboDate->SetDate(ymd(2020, 4, 19));
        homon.SiboBasyoKbn->SetText(QStringLiteral("2"));
        homon.SiboBasyoHoka->SetText(QStringLiteral("施設"));
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(ymd(2020, 4, 1));
        claim.TakeHomon(homon);
        EXPECT_EQ(claim.HomonDate->FrDate()->Date(), ymd(2019, 6, 1));
        EXPECT_EQ(claim.HomonDate->ToDate()->IsNull(), !c.ended);
        // In Qt a null QString equals an empty one, so this accepts either for a time that was not
        // taken.
        EXPECT_EQ(claim.HomonSyuryoTime->Time(), c.ended ? QStringLiteral("1530") : QString());
        EXPECT_EQ(claim.HokaSyuryoNaiyo->Text(), c.ended ? QStringLiteral("転居") : QString());
        // Both conditions are needed: the row ending on 10 May has a death but no end in April,
        // and the row ending on 20 April has an end but no death.
        EXPECT_EQ(claim.SiboDate->IsNull(), !(c.ended && c.died));
        EXPECT_EQ(claim.SiboHokaBasyo->Text(), c.ended && c.died ? QStringLiteral("施設") : QString());
    }
}

TEST_F(ClaimRecordsFillTest, SameDayEmergencyVisitsOfAnotherStationGiveNoteEight)
{
    // Emergency visits on the 5th (station 501, an unplanned visit: a line of its actual
    // side alone) and twice on the 12th (station 502), the last basic visit before the
    // first of them on the 2nd.
    const struct {
        // The 25th lies after the last day of the period, 20, and so must not show up among the
        // days. The two visits on the 12th must give that day once.
        int day;
        const char* kind;
        bool unplanned = false;
    } visits[] = {{2, "1"}, {5, "140", true}, {9, "11"}, {12, "150"}, {12, "140"}, {25, "150"}};
    const struct {
        const char* what;
        int month;
        // Zero leaves the station unregistered in the service record.
        int station1, station2;
        int otherOn12th;   // 0: no record of the 12th
        int to;            // last day of the period
        const char* note;
        const char* days;  // the other station's days taken
        const char* warning;
    } cases[] = {
        {"days named before April 2020", 202003, 501, 502, 502, 20, "前回基本療養費算定日：3月2日  他①（5日）  他②（12日）", "5,12", ""},
        {"marks only from April 2020", 202004, 501, 502, 502, 20, "前回基本療養費算定日：4月2日  他①  他②", "5,12", ""},
        {"both days at station one", 202003, 501, 0, 501, 20, "前回基本療養費算定日：3月2日  他①（5日、12日）", "5,12", ""},
        {"no other station registered", 202003, 0, 0, 502, 20, "前回基本療養費算定日：3月2日", "", "様の異動情報の他訪問看護が未登録のため"},
        {"no record of the 12th", 202003, 501, 502, 0, 20, "前回基本療養費算定日：3月2日", "", "様の他訪問看護の実績が未登録のため"},
        {"a record of another station", 202003, 501, 502, 999, 20, "前回基本療養費算定日：3月2日", "", "様の異動情報の他訪問看護と"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto date = [&](int d) { return ymd(c.month / 100, c.month % 100, d); };
        TZXList lines(nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>());
        for (const auto& v : visits) {
            auto& line = *zx::zx_cast<TCarecalcHknTimeJ>(lines.ZXAdd());
            // An unplanned visit has its date only on the actual side, so the 5th is found only if
            // the claim looks at that side too.
            TZXTimePattern& pattern = v.unplanned ? *line.ZXTimePatternJ() : *line.ZXTimePattern();
            pattern.PatternKbn = 2;
            pattern.BaseDate()->SetDate(date(v.day));
            line.KaigoNaiyoKbnJ()->SetText(QString::fromLatin1(v.kind));
        }
        TZLTaSvcRiyo service;
        if (c.station1 != 0)
            service.TaSvcKikanID1->SetNumber(c.station1);
        if (c.station2 != 0)
            service.TaSvcKikanID2->SetNumber(c.station2);
        TZLTaRiyoJissekiView jisseki;
        const auto record = [&](int d, int station) {
            auto& row = *zx::zx_cast<TZLTaRiyoJisseki>(jisseki.TaRiyoJissekiList->ZXAdd());
            row.RiyoDate->SetDate(date(d));
            row.TaKikanID->SetNumber(station);
        };
        // The 5th is at station 501 in each row; only the station of the 12th varies, so that day
        // decides whether the stations can be settled.
        record(5, 501);
        if (c.otherOn12th != 0)
            record(12, c.otherOn12th);

        // Takes the place of the user interface for this row, so warnings are collected instead of
        // shown. It is new in each pass, which lets the size check below count the messages of one
        // call.
        ui::ScriptedMessageService messages;
        ui::ScopedMessageService guard{messages};
        TZLRyoyohiSeikyuKanri claim;
        claim.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        claim.TaisyoNentuki->SetDate(date(1));
        claim.TakeDoituKinkyu(lines, date(1), date(c.to), service, jisseki);
        // The flag is set even when the stations cannot be settled. The note then keeps only the
        // last basic visit, and one unmatched day drops the other too: without a record of the
        // 12th, the 5th is not listed either.
        EXPECT_TRUE(claim.Tokki8_DoituKinkyuUmu->Value());
        EXPECT_EQ(claim.Tokki8_DoituKinkyuNaiyo->Text(), QString::fromUtf8(c.note));
        QStringList days;
        for (int index = 0; index < claim.TaHoumonDateInfoList->Count(); ++index)
            days << QString::number(claim.TaHoumonDate(index)->HoumonDate() - date(1) + 1);
        EXPECT_EQ(days.join(QLatin1Char(',')), QString::fromLatin1(c.days));
        if (*c.warning == '\0') {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            // One message for the whole call, even in the row where neither the 5th nor the 12th
            // finds a station.
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("山田 花子") + QString::fromUtf8(c.warning)));
            EXPECT_TRUE(messages.lastMessage().text.endsWith(QStringLiteral("同一緊急の特記事項を設定できません")));
        }
    }

    // Without emergency visits the note is cleared; without an earlier basic visit it
    // says why the day is missing.
    TZXList none(nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>());
    // This line, the service and the station record are shared by the three calls below; changing
    // the kind of the line is all that separates the first call from the second.
    auto& only = *zx::zx_cast<TCarecalcHknTimeJ>(none.ZXAdd());
    only.ZXTimePattern()->PatternKbn = 2;
    only.ZXTimePattern()->BaseDate()->SetDate(ymd(2020, 3, 3));
    only.KaigoNaiyoKbnJ()->SetText(QStringLiteral("1"));
    TZLTaSvcRiyo service;
    service.TaSvcKikanID1->SetNumber(501);
    TZLTaRiyoJissekiView jisseki;
    auto& row = *zx::zx_cast<TZLTaRiyoJisseki>(jisseki.TaRiyoJissekiList->ZXAdd());
    row.RiyoDate->SetDate(ymd(2020, 3, 3));
    row.TaKikanID->SetNumber(501);
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    TZLRyoyohiSeikyuKanri claim;
    claim.TaisyoNentuki->SetDate(ymd(2020, 3, 1));
    claim.Tokki8_DoituKinkyuNaiyo->SetText(QStringLiteral("前の内容"));
    claim.TakeDoituKinkyu(none, ymd(2020, 3, 1), ymd(2020, 3, 31), service, jisseki);
    EXPECT_FALSE(claim.Tokki8_DoituKinkyuUmu->Value());
    EXPECT_TRUE(claim.Tokki8_DoituKinkyuNaiyo->IsNull());
    EXPECT_TRUE(messages.messages().empty());

    // The same visit is now an emergency visit with no basic visit before it, so the note starts
    // directly with the station mark.
    only.KaigoNaiyoKbnJ()->SetText(QStringLiteral("140"));
    claim.TakeDoituKinkyu(none, ymd(2020, 3, 1), ymd(2020, 3, 31), service, jisseki);
    EXPECT_TRUE(claim.Tokki8_DoituKinkyuUmu->Value());
    EXPECT_EQ(claim.Tokki8_DoituKinkyuNaiyo->Text(), QStringLiteral("他①（3日）"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.endsWith(QStringLiteral("同一緊急の前回基本療養費算定日を設定できません")));

    // Before April 2016 there is no such note: the claim keeps what it has.
    TZLRyoyohiSeikyuKanri older;
    older.TaisyoNentuki->SetDate(ymd(2016, 3, 1));
    older.Tokki8_DoituKinkyuNaiyo->SetText(QStringLiteral("前の内容"));
    // The visit is dated 2020 and lies outside this period. From April 2016 a month without
    // emergency visits clears the note, so the kept text shows that the claim month is checked
    // first.
    older.TakeDoituKinkyu(none, ymd(2016, 3, 1), ymd(2016, 3, 31), service, jisseki);
    EXPECT_EQ(older.Tokki8_DoituKinkyuNaiyo->Text(), QStringLiteral("前の内容"));
    EXPECT_EQ(older.TaHoumonDateInfoList->Count(), 0);
}

// The earliest matching visit gives the day of each note: the 6th wins over the 9th for discharge
// support, and the 9th over the 11th for cooperation. The 3rd, with 2300 alone and kihon 1, gives
// neither.
TEST_F(ClaimRecordsFillTest, DischargeSupportAndCooperationDaysGiveNotesNineAndTen)
{
    const struct {
        int day;
        const char* kind;
        int kihon;
        std::vector<const char*> selected;
        bool unplanned = false;
    } visits[] = {{3, "1", 1, {"2300"}}, {6, "1", 2, {"10", "2300"}}, {9, "120", 1, {"93"}, true}, {11, "1", 1, {"93"}}};
    const struct {
        const char* what;
        // The claim's month only switches the rule on. The visits lie in June 2018 in each row,
        // and their days are taken although the claim is for April.
        int month;
        // An index into visits and not a day: 2 starts at the 9th, 3 at the 11th.
        int firstVisit;
        const char *taiin, *renkei;
    } cases[] = {
        {"all visits", 201804, 0, "6月6日", "6月9日"},
        {"from the 9th", 201804, 2, "6月9日", "6月9日"},
        {"from the 11th", 201804, 3, "", "6月11日"},
        {"before April 2018", 201803, 0, "前", "前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TZXList lines(nullptr, TZXDataClass::Of<TCarecalcHknTimeJ>());
        for (std::size_t index = c.firstVisit; index < std::size(visits); ++index) {
            const auto& v = visits[index];
            auto& line = *zx::zx_cast<TCarecalcHknTimeJ>(lines.ZXAdd());
            // The 9th is an unplanned visit: a line of its actual side alone.
            TZXTimePattern& pattern = v.unplanned ? *line.ZXTimePatternJ() : *line.ZXTimePattern();
            pattern.PatternKbn = 2;
            pattern.BaseDate()->SetDate(ymd(2018, 6, v.day));
            line.KaigoNaiyoKbnJ()->SetText(QString::fromLatin1(v.kind));
            line.KihonSanteiKbn()->SetNumber(v.kihon);
            for (const char* item : v.selected)
                line.SanteiKomokuSelListJ()->Add(QString::fromLatin1(item));
        }
        TZLRyoyohiSeikyuKanri claim;
        claim.TaisyoNentuki->SetDate(ymd(c.month / 100, c.month % 100, 1));
        // Old texts show the difference between clearing and leaving alone: from the 11th on the
        // discharge note must become empty, while a claim of March 2018 keeps both.
        claim.Tokki9_TaiinSienNaiyo->SetText(QStringLiteral("前"));
        claim.Tokki10_RenkeiNaiyo->SetText(QStringLiteral("前"));
        claim.TakeTaiinRenkei(lines);
        EXPECT_EQ(claim.Tokki9_TaiinSienNaiyo->Text(), QString::fromUtf8(c.taiin));
        EXPECT_EQ(claim.Tokki10_RenkeiNaiyo->Text(), QString::fromUtf8(c.renkei));
        // The month is part of the condition because the March 2018 row expects the old text,
        // which is not empty, together with a flag that was never set.
        EXPECT_EQ(claim.Tokki9_TaiinSienUmu->Value(), c.month >= 201804 && *c.taiin != '\0');
    }
}

} // namespace
