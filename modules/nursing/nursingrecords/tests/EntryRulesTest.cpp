// The entry screen's rules without a screen: the history list's texts, the input-item
// tab captions, the revision of April 2020, the time checks by service status and the
// same-day overlap of visits.

#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kiroku2entry;

// Calls the entry rules directly, mostly through tables of cases that go through one call each.
// visit builds a record from a status, a planned and an actual range and an event ID, and the
// history, time and overlap tests share it; addItems fills the claim items for the qualification
// test. No fixture or state is shared, so each test builds its own data and the tests can run in
// any order.
rtl::TDateTime day(int AYear, int AMonth, int ADay)
{
    return rtl::encodeDate(AYear, AMonth, ADay);
}

// Takes the planned range before the actual one, as hour and minute digits; an empty text leaves
// that time unset. The event date stays at 1 May whatever ADay is, so two records with the same
// AEventID count as the same one even on different days.
std::unique_ptr<TZLKangoKiroku2> visit(const char* AStatus, const char* APlanFrom, const char* APlanTo,
                                       const char* AFrom, const char* ATo, int AEventID = 1, int ADay = 10)
{
    auto r = std::make_unique<TZLKangoKiroku2>();
    r->ServiceStatus->SetText(QString::fromUtf8(AStatus));
    r->HomonDate->SetDate(day(2024, 5, ADay));
    r->HomonTimeRangeY->FrTime()->SetTime(QString::fromUtf8(APlanFrom));
    r->HomonTimeRangeY->ToTime()->SetTime(QString::fromUtf8(APlanTo));
    r->HomonTimeRange->FrTime()->SetTime(QString::fromUtf8(AFrom));
    r->HomonTimeRange->ToTime()->SetTime(QString::fromUtf8(ATo));
    r->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    r->ZXOpenKey()->ZXEventDate()->SetDate(day(2024, 5, 1));
    r->ZXOpenKey()->ZXEventID()->SetNumber(AEventID);
    return r;
}

TEST(EntryRules, TheHistoryListShowsThePlannedAndActualRangesByStatus)
{
    // The records carry both ranges in each case, so the status alone decides which lines appear:
    // the planned one for 1 and 3, the actual one for 4, both for 2.
    const struct {
        const char* status;
        const char* dateTail; // what follows the date
        const char* mark;
    } cases[] = {
        {"1", "\r\n【予】10:00-11:00", ""},
        {"2", "\r\n【予】10:00-11:00\r\n【実】10:05-11:05", "○"},
        {"3", "\r\n【予】10:00-11:00", "×"},
        {"4", "\r\n【実】10:05-11:05", "外"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto r = visit(c.status, "1000", "1100", "1005", "1105");
        // The date part is taken from the record itself, so the table fixes only the lines that
        // follow it.
        EXPECT_EQ(HistoryDateText(*r), r->HomonDate->WarekiShortString() + QString::fromUtf8(c.dateTail));
        EXPECT_EQ(HistoryStatusText(r->ServiceStatus->Text()), QString::fromUtf8(c.mark));
    }
    // Starts at a value that no status gives, and each call after that expects a different number,
    // so a call that left color alone would be noticed.
    int color = -1;
    EXPECT_EQ(HistoryStatusMark(QStringLiteral("3"), color), QStringLiteral("　[キ]"));
    EXPECT_EQ(color, 2);
    EXPECT_EQ(HistoryStatusMark(QStringLiteral("4"), color), QStringLiteral("　[外]"));
    EXPECT_EQ(color, 1);
    EXPECT_EQ(HistoryStatusMark(QStringLiteral("1"), color), QStringLiteral("　[予]"));
    EXPECT_EQ(color, 0);
}

TEST(EntryRules, AnInputItemCaptionOfTwentyBytesStaysWholeAndALongerOneIsCut)
{
    // A double-byte character counts as two, although these literals take three bytes for it in
    // UTF-8. Up to 20 bytes are kept and the ellipsis comes on top. With a leading A, nine
    // characters make 19 bytes and a tenth would make 21, so the cut falls at 19.
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"観察項目その一二三四", "観察項目その一二三四"},         // 20 bytes
        {"観察項目その一二三四A", "観察項目その一二三四…"},      // 21 bytes
        {"ABCDEFGHIJ観察項目その一", "ABCDEFGHIJ観察項目そ…"},  // 24 bytes
        {"A観察項目その一二三四", "A観察項目その一二三…"},      // a double-byte character is never halved
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BikoTabCaption(QString::fromUtf8(c.name)), QString::fromUtf8(c.caption)) << c.name;
}

TEST(EntryRules, TheRevisionStartsInApril2020AndPsychiatricKindsAreTheirOwn)
{
    // Besides the two days at the boundary, January 2021 and December 2019 are tried: a comparison
    // of the month without the year would get both wrong.
    EXPECT_FALSE(IsRevision202004(day(2020, 3, 31)));
    EXPECT_TRUE(IsRevision202004(day(2020, 4, 1)));
    EXPECT_TRUE(IsRevision202004(day(2021, 1, 5)));
    EXPECT_FALSE(IsRevision202004(day(2019, 12, 31)));
    for (int kind : {11, 12, 13, 14, 110})
        EXPECT_TRUE(IsSeisinKaigoNaiyo(kind)) << kind;
    // The neighbours of 11 to 14 and of 110 are included, so a range drawn one too wide fails.
    for (int kind : {0, 10, 15, 50, 111})
        EXPECT_FALSE(IsSeisinKaigoNaiyo(kind)) << kind;
}

TEST(EntryRules, TheTimesAVisitNeedsFollowItsStatus)
{
    // Statuses 1 and 3 need the planned range, 4 the actual one and 2 both. Within a range a
    // missing start is reported before a missing end, and the focus names the range to go to.
    const struct {
        const char* status;
        const char* planFrom;
        const char* planTo;
        const char* from;
        const char* to;
        const char* message; // empty: passes
        const char* focus;
    } cases[] = {
        {"1", "", "", "", "", "訪問時間（予定）の開始時間が未設定です", "planned"},
        {"1", "1000", "", "", "", "訪問時間（予定）の終了時間が未設定です", "planned"},
        {"1", "1000", "1100", "", "", "", ""},
        {"2", "1000", "1100", "", "", "訪問時間の開始時間が未設定です", "actual"},
        {"2", "1000", "1100", "1000", "", "訪問時間の終了時間が未設定です", "actual"},
        {"2", "", "", "1000", "1100", "訪問時間（予定）の開始時間が未設定です", "planned"},
        {"2", "1000", "1100", "1000", "1100", "", ""},
        {"3", "1000", "1100", "", "", "", ""},
        {"3", "", "", "1000", "1100", "訪問時間（予定）の開始時間が未設定です", "planned"},
        {"4", "", "", "1000", "1100", "", ""},
        {"4", "", "", "", "1100", "訪問時間の開始時間が未設定です", "actual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.planFrom + "-" + c.planTo + " " + c.from + "-" + c.to);
        const auto r = visit(c.status, c.planFrom, c.planTo, c.from, c.to);
        const TCheckResult result = CheckTimes(*r);
        // An empty message in the table stands for a pass, so the flag and the text are checked
        // against each other as well.
        EXPECT_EQ(result.Failed, *c.message != '\0');
        EXPECT_EQ(result.Message, QString::fromUtf8(c.message));
        EXPECT_EQ(result.Focus, QString::fromUtf8(c.focus));
    }
}

TEST(EntryRules, AVisitOverlapsAnotherOfTheSameDayButNeverItself)
{
    // Ranges that only touch do not overlap: 09:00 to 10:00 is clear of a visit starting at 10:00,
    // while 09:00 to 10:01 shares one minute with it.
    const struct {
        const char* what;
        const char* status;
        const char* from;
        const char* to;
        int day;
        bool overlaps;
    } cases[] = {
        {"inside the other", "2", "1015", "1045", 10, true},
        {"ending where the other starts", "2", "0900", "1000", 10, false},
        {"starting where the other ends", "2", "1100", "1200", 10, false},
        {"one minute into the other", "2", "0900", "1001", 10, true},
        {"another day", "2", "1015", "1045", 11, false},
        {"planned, judged by its planned range", "1", "1030", "1130", 10, true},
        {"cancelled, its planned range clear of the other", "3", "1200", "1300", 10, false},
    };
    TZXList history(nullptr, TZXDataClass::Of<TZLKangoKiroku2>());
    // The other visit: done from 10:00 to 11:00 on the 10th.
    history.Add(visit("2", "0800", "0830", "1000", "1100", 7));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's range goes into the planned fields for statuses 1 and 3 and into the actual
        // ones otherwise, with the other pair left unset. Event ID 8 keeps the record distinct
        // from the listed one, which has 7.
        const bool planned = *c.status == '1' || *c.status == '3';
        auto selected = planned ? visit(c.status, c.from, c.to, "", "", 8, c.day)
                                : visit(c.status, "", "", c.from, c.to, 8, c.day);
        EXPECT_EQ(FindOverlap(history, *selected) != nullptr, c.overlaps);
    }
    // A range past midnight: 23:30 to 00:30 against a visit from 23:00 to 23:45.
    TZXList night(nullptr, TZXDataClass::Of<TZLKangoKiroku2>());
    night.Add(visit("2", "", "", "2300", "2345", 7));
    // An end before the start means the next day, so 23:30 to 00:30 shares the 15 minutes up to
    // 23:45. Starting at 23:45 only touches the other visit.
    EXPECT_NE(FindOverlap(night, *visit("2", "", "", "2330", "0030", 8)), nullptr);
    EXPECT_EQ(FindOverlap(night, *visit("2", "", "", "2345", "0030", 8)), nullptr);

    // The record itself, by pointer or by its group, event date and event ID, never counts.
    TZXList own(nullptr, TZXDataClass::Of<TZLKangoKiroku2>());
    own.Add(visit("2", "", "", "1000", "1100", 7));
    auto* listed = static_cast<TZLKangoKiroku2*>(own.Items(0));
    // The first call passes the very object in the list, the second a separate record with the
    // same key. Neither may be reported, though both ranges match exactly.
    EXPECT_EQ(FindOverlap(own, *listed), nullptr);
    EXPECT_EQ(FindOverlap(own, *visit("2", "", "", "1000", "1100", 7)), nullptr);
    const auto otherGroup = visit("2", "", "", "1000", "1100", 7);
    // The group alone is changed, which is enough to make it a different record, and the same
    // times now count as an overlap.
    otherGroup->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    EXPECT_NE(FindOverlap(own, *otherGroup), nullptr);
}

TEST(EntryRules, TheMinutesOfARangeAreShownOnlyForAValidRange)
{
    // An end before the start runs past midnight, so 23:30 to 00:30 gives 60 minutes. Equal times
    // give no text and not zero minutes, and 00:00 to 23:59 gives 23 times 60 plus 59.
    const struct {
        const char* from;
        const char* to;
        const char* text;
    } cases[] = {{"1000", "1100", "（60分）"}, {"2330", "0030", "（60分）"}, {"1000", "1000", ""},
                 {"1000", "", ""},          {"", "", ""},                 {"0000", "2359", "（1439分）"}};
    for (const auto& c : cases) {
        TZXTimeRange range;
        range.FrTime()->SetTime(QString::fromUtf8(c.from));
        range.ToTime()->SetTime(QString::fromUtf8(c.to));
        EXPECT_EQ(RangeMinutesText(range), QString::fromUtf8(c.text)) << c.from << "-" << c.to;
    }
}

// The addition/subtraction items of the claim: code, use flag, content kind, office,
// binding to a visitor and qualifications.
struct TItem {
    // The fields are filled by position in the test's braces, so their order must stay code,
    // binding, kind, qualifications.
    const char* code;
    const char* binding;
    const char* kind;
    const char* qualifications;
    // This and the office come last with defaults, so rows that do not care about them can leave
    // them out.
    const char* use = "1";
    const char* office = "";
};

void addItems(TZXList& AList, std::initializer_list<TItem> AItems)
{
    for (const TItem& i : AItems) {
        auto* item = zx::zx_cast<TZXSanteiKomoku>(AList.ZXAdd());
        item->Code()->SetText(QString::fromUtf8(i.code));
        item->SanteiKbn()->SetText(QString::fromUtf8(i.use));
        item->KindText()->SetText(QString::fromUtf8(i.kind));
        item->OfficeText()->SetText(QString::fromUtf8(i.office));
        item->SyujyuKbn()->SetText(QString::fromUtf8(i.binding));
        // The qualifications are given as one comma text, so "4,5" makes an item fit either of the
        // two.
        item->SikakuIDs()->SetCommaText(QString::fromUtf8(i.qualifications));
    }
}

TEST(EntryRules, AVisitorsQualificationRemovesTheItemsBoundToThatVisitorBeforeAddingAtMostOne)
{
    TZXSanteiKomokuM master;
    TZXList& items = *master.CodeList();
    // 10 and 11 bound to the main visitor, 12 to the sub visitor, 13 to nobody.
    addItems(items, {{"10", "1", "50", "4,5"}, {"11", "1", "", "5"}, {"12", "2", "", "5"}, {"13", "", "", "5"}});
    // In the first case item 10 fits kind 50 and qualification 5 and is appended; 11 would fit
    // too, but the search stops at one. For kind 51 item 10 drops out, and 11, which names no
    // kind, is taken. With qualification 9 both bound items go and only the unbound 13 stays.
    const struct {
        const char* what;
        const char* binding;
        const char* kind;
        const char* qualification;
        const char* before;
        const char* after;
    } cases[] = {
        {"the first matching item of the main visitor", "1", "50", "5", "13,12", "13,12,10"},
        {"one of another kind is passed over", "1", "51", "5", "", "11"},
        {"bound items go though none fits", "1", "50", "9", "10,11,13", "13"},
        {"an item already chosen is not doubled", "1", "50", "4", "10", "10"},
        {"the sub visitor's own items only", "2", "50", "5", "10,12", "10,12"},
        {"the sub visitor without qualification", "2", "50", "", "10,12", "10"},
    };
    for (const auto& c : cases) {
        // Empty parts are skipped so that an empty text gives no codes at all and not one empty
        // code.
        QStringList codes = QString::fromUtf8(c.before).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Changes codes in place. In the fourth case 10 is removed as a bound item and then added
        // again, which is why it appears once and not twice.
        ApplyVisitorQualification(codes, items, QString::fromUtf8(c.binding), QString::fromUtf8(c.kind),
                                  QString::fromUtf8(c.qualification));
        EXPECT_EQ(codes.join(QLatin1Char(',')), QString::fromUtf8(c.after)) << c.what;
    }
}

TEST(EntryRules, APictureRowGrowsToItsPictureAndTextAndNeverShrinks)
{
    // The numbers fit the largest of the current height, the text plus 8, the picture plus 6 and a
    // least height of 24. For 24, 30, 40 that is 46 from the picture, for 24, 50, 10 it is 58 from
    // the text, and a row already at 60 stays there.
    const struct {
        int current;
        int text;
        int picture;
        int height;
    } cases[] = {{20, 10, 0, 24}, {24, 30, 40, 46}, {24, 50, 10, 58}, {60, 10, 10, 60}, {46, 12, 16, 46}};
    for (const auto& c : cases)
        EXPECT_EQ(GrownRowHeight(c.current, c.text, c.picture), c.height) << c.current << " " << c.text << " " << c.picture;
}

} // namespace
