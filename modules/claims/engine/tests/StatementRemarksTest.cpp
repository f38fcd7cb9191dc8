// The remarks a statement line carries, as a table of cases.

#include "StatementFixture.h"

#include "modules/claims/engine/StatementRemarks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the remarks text that fMakeTekiyo returns for a statement line, and the small helpers
// that turn a code into a letter or a digit. Two parameterised fixtures build the master data, and
// one of them the recipient too, in their constructors from the case; the test body then builds
// the matching line and item and compares the returned text with the expected one. Line and
// fixture meet through the institution code 900 and the case's sigenCD, so both sides have to keep
// the same values. Hand-written tests at the end cover results that depend on several lines at
// once. Service days lie in April 2024.
rtl::TDateTime april(int day)
{
    return rtl::encodeDate(2024, 4, day);
}

struct RemarkCase {
    const char* name;
    // Given to both the institution and the line, so the two agree in each case.
    int sigenCD;
    const char* code;
    // Read by fixed column, so hours and minutes need two digits each. An empty text leaves the
    // line's time fields at their defaults.
    const char* times;        // "hh:mm-hh:mm" of the plan and the performance
    int adjustment;           // the institution's one-minute adjustment mark
    bool satelliteOffice;     // classification 1300/20 valid in April
    // Becomes both the planned and the performed date of the line.
    int day;
    const char* current;      // current remarks
    const char* expected;
};

class Remarks : public ::testing::TestWithParam<RemarkCase> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can be used here
    // already.
    Remarks()
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 900;
        kikan->SigenCD = GetParam().sigenCD;
        kikan->JigyosyoCD = 7;
        kikan->IjoMimanKbn = GetParam().adjustment;
        if (GetParam().satelliteOffice) {
            auto row = std::make_unique<TTaiseiData>();
            row->KikanCD = 900;
            row->TaiseiKbnCD = 1300;
            row->TaiseiCD = 20;
            // Starts in January and gets no end here, so the days the cases use in April all fall
            // after its start.
            row->TekiyoStart = rtl::encodeDate(2024, 1, 1);
            kikan->TaiseiList.push_back(std::move(row));
        }
        // Ownership passes to the master, so the classification row has to be attached before this
        // move; kikan is null afterwards.
        fixture.master.KikanList.push_back(std::move(kikan));
    }

    claimtest::TestMaster fixture;
};

// Plan and performance get equal dates and times, so these cases do not tell which of the two a
// rule reads.
TEST_P(Remarks, Built)
{
    const RemarkCase& c = GetParam();
    TTimeData line;
    line.SigenCD = c.sigenCD;
    line.KikanCD = 900;
    line.Date = april(c.day);
    line.JisiDate = april(c.day);
    line.JisiJyokyo = 2;
    const QString times = QString::fromLatin1(c.times);
    if (!times.isEmpty()) {
        // Offsets 0, 3, 6 and 9 skip the colons and the dash: "22:00-02:00" gives 22, 00, 02 and
        // 00.
        line.StartHour = line.JisiStartHour = times.mid(0, 2);
        line.StartMin = line.JisiStartMin = times.mid(3, 2);
        line.EndHour = line.JisiEndHour = times.mid(6, 2);
        line.EndMin = line.JisiEndMin = times.mid(9, 2);
    }
    // Set in each case, though just the rental case expects it; the others also show that this
    // text does not slip into their remarks.
    line.Tekiyo = QStringLiteral("貸与品A");
    TService item;
    item.ServiceCode = QString::fromLatin1(c.code);
    // Holds a pointer to the local line itself, which therefore has to outlive the call.
    const std::vector<TTimeData*> lines{&line};
    EXPECT_EQ(fMakeTekiyo(line, item, fixture.master, QString::fromUtf8(c.current), lines), QString::fromUtf8(c.expected));
}

// The time cases sit around 240 minutes. 22:00-02:00 runs past midnight, 120 minutes before and
// 120 after, and gives "240"; the adjustment mark takes one minute off, and 239 gives no remark,
// as does 08:00-11:59. In the byte limit a half-width kana, a digit and a comma count one and 日
// counts two: ｻ3日 is 4 and ｻ10日 is 5, so three days make 4+1+5+1+5 = 16.
const RemarkCase kCases[] = {
    {"NightVisitOfFourHours", 100, "111111", "22:00-02:00", 0, false, 3, "", "240"},
    {"NightVisitAdjustedBelowFourHours", 100, "111111", "22:00-02:00", 1, false, 3, "", ""},
    {"VisitBelowFourHours", 100, "111111", "08:00-11:59", 0, false, 3, "", ""},
    {"VisitDropsCurrentRemarks", 100, "111111", "08:00-13:00", 0, false, 3, "999", "300"},
    {"NursingDayItem", 130, "137000", "", 0, false, 9, "", "9日"},
    {"NursingDayItemJoined", 130, "137000", "", 0, false, 23, "3日,9日", "3日,9日,23日"},
    {"OtherNursingCodeKeepsRemarks", 130, "131111", "", 0, false, 9, "3日", "3日"},
    {"RentalTakesItsRemark", 150, "171111", "", 0, false, 9, "old", "貸与品A"},
    {"SatelliteDay", 420, "781111", "", 0, true, 3, "", "ｻ3日"},
    {"PlainDayWithoutSatellite", 420, "781111", "", 0, false, 10, "3日", "3日,10日"},
    // ｻ3日,ｻ10日,ｻ17日 is 16 bytes; a fourth day would make 22 and is left out.
    {"SatelliteDaysUpToTwentyBytes", 420, "781111", "", 0, true, 17, "ｻ3日,ｻ10日", "ｻ3日,ｻ10日,ｻ17日"},
    {"SatelliteDayBeyondTwentyBytes", 420, "781111", "", 0, true, 24, "ｻ3日,ｻ10日,ｻ17日", "ｻ3日,ｻ10日,ｻ17日"},
};

// The case name becomes part of the test name, so it has to be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Remarks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemarkLetters, CodesOneToNineOnly)
{
    // Each half-width letter is one UTF-16 unit, so position code - 1 picks exactly one: code 3
    // gives ﾊ.
    const QString letters = QStringLiteral("ｲﾛﾊﾆﾎﾍﾄﾁﾘ");
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(fDayRemarkLetter(QString::number(code)), letters.mid(code - 1, 1));
    // "10" makes sure that a two-digit code is not cut to its first digit; the empty text and "a"
    // stand for input that is no number.
    for (const char* other : {"0", "10", "", "a"})
        EXPECT_TRUE(fDayRemarkLetter(QString::fromLatin1(other)).isEmpty()) << other;
}

TEST(RemarkVisitCount, PerformedVisitsOfKindHundredOnly)
{
    claimtest::TestMaster fixture;
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    // kind 100 performed on 2, 9, 16; kind 100 cancelled on 23; kind 110 performed on 24.
    for (const auto& [day, kind, state] : std::vector<std::tuple<int, int, int>>{
             {2, 100, 2}, {9, 100, 2}, {16, 100, 4}, {23, 100, 3}, {24, 110, 2}}) {
        // The raw pointer goes into lines before the move empties the unique_ptr. The object stays
        // at its heap address when owned grows, so the pointers remain valid.
        auto line = std::make_unique<TTimeData>();
        line->SigenCD = 130;
        line->JisiDate = april(day);
        line->JisiSyuruiCD = kind;
        line->JisiJyokyo = state;
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    TService item;
    item.ServiceCode = QStringLiteral("133111");
    EXPECT_EQ(fMakeTekiyo(*lines[0], item, fixture.master, QString(), lines), QStringLiteral("3"));
    // The period is set on the line being remarked, yet it filters the whole list: the visit on
    // the 2nd, that line's own, drops out, and the 9th and 16th leave 2.
    lines[0]->HiwariFrom = april(5);
    lines[0]->HiwariTo = april(30);
    EXPECT_EQ(fMakeTekiyo(*lines[0], item, fixture.master, QString(), lines), QStringLiteral("2"));
}

// The rules that place the recipient's dated entries and texts, the stay start, the
// institution's business start, the room reasons, the enhanced-function remarks and the days
// of a medical-care facility's kind-200 lines.
struct RecipientRemarkCase {
    const char* name;
    int sigenCD;
    int kind;             // 社会資源種類ＣＤ of the line
    const char* code;
    // When false, the line gets institution code -1, while the master still holds institution 900.
    bool withInstitution;
    const char* current;
    const char* expected;
    // This and the members below have defaults, so a row may stop after expected. Rows are filled
    // by position, so a new member belongs at the end.
    bool enhanced = false;      // the institution has classification 1180/30 at the month's end
    bool careContent = false;   // the line's resource kind has care-content kind "1"
    // Year and month as one number, yyyymm. The table uses 201803 and 202404 for the two sides of
    // the 2018 rule.
    int serviceYM = 202404;
    bool addOn = false;         // the item is an add-on code
};

class RecipientRemarks : public ::testing::TestWithParam<RecipientRemarkCase> {
protected:
    RecipientRemarks()
    {
        const RecipientRemarkCase& c = GetParam();
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 900;
        kikan->SigenCD = c.sigenCD;
        kikan->JigyoKaisiDate = QStringLiteral("20240401");
        if (c.enhanced) {
            auto row = std::make_unique<TTaiseiData>();
            row->TaiseiKbnCD = 1180;
            row->TaiseiCD = 30;
            // The line is dated the 7th, so looking the classification up on the service day would
            // miss this row and fail the enhanced cases.
            row->TekiyoStart = april(20);  // in force at the month's end only
            kikan->TaiseiList.push_back(std::move(row));
        }
        fixture.master.KikanList.push_back(std::move(kikan));
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = c.sigenCD;
        kind->SyuruiCD = c.kind;
        kind->KaigoNaiyoSyubetu = c.careContent ? QStringLiteral("1") : QStringLiteral("2");
        // This list holds a plain pointer to the object that SigenSyuList owns, so it is filled
        // before the move on the next line.
        fixture.master.TukiSigenSyuList.push_back(kind.get());
        fixture.master.SigenSyuList.push_back(std::move(kind));
        // The texts differ from field to field, so a result shows which field was read. ｲ is less
        // telling: it is stored in RyoyoKinoKyoka and is also the letter for code 1, the value of
        // TanRoJyudo.
        recipient.HoKobetuRiha = QStringLiteral("退院時指導");
        recipient.TuKobetuRiha = QStringLiteral("個別リハ");
        recipient.TuRihaJyudo = QStringLiteral("3");
        recipient.TanseiIryoRenkei = QStringLiteral("連携強化");
        recipient.TanRoJyudo = QStringLiteral("1");
        recipient.TankiTasyoRiyu = QStringLiteral("短期多床");
        recipient.SisetuTasyoRiyu = QStringLiteral("施設多床");
        recipient.RyoyoKinoKyoka = QStringLiteral("ｲ");
        recipient.RyoyoKinoKyokaDCP = QStringLiteral("DPC9");
        // Dated entries: a discharge (780) of any institution reported as the 20th of March; an
        // admission (785) at another institution; at the day centre a certification (880) that
        // is withdrawn (system class 2), a discharge that ended in March and an admission here.
        datedEntry(140, -1, 780, rtl::encodeDate(2024, 3, 1), 0, rtl::encodeDate(2024, 3, 20));
        // The reported dates run from the 20th to the 24th, one for each entry, so a date in the
        // result names its source. Institution 901 is not the line's 900, so code 145002 falls
        // back to the discharge text.
        datedEntry(140, 901, 785, rtl::encodeDate(2024, 3, 1), 0, rtl::encodeDate(2024, 3, 21));
        datedEntry(310, 900, 880, rtl::encodeDate(2024, 3, 1), 0, rtl::encodeDate(2024, 3, 22), 2);
        // Over before the line's day, 7 April, so code 165602 gives the rehabilitation text
        // instead of 20240323.
        datedEntry(310, 900, 780, rtl::encodeDate(2024, 3, 1), rtl::encodeDate(2024, 3, 31), rtl::encodeDate(2024, 3, 23));
        // Start and reported date differ on purpose: the expected 20240324 is the reported date,
        // not the start on 1 April.
        datedEntry(310, 900, 785, rtl::encodeDate(2024, 4, 1), 0, rtl::encodeDate(2024, 3, 24));
    }

    // An end of 0 means open-ended and sets TekiyoOpen. The institution code -1 stands for an
    // entry that holds for any institution.
    void datedEntry(int sigenCD, int kikanCD, int kind, rtl::TDateTime from, rtl::TDateTime to, rtl::TDateTime reported,
                    int systemKbn = 0)
    {
        auto entry = std::make_unique<TSeikyuInfo>();
        entry->SigenCD = sigenCD;
        entry->KikanCD = kikanCD;
        entry->SanteiKomokuCD = kind;
        entry->TekiyoStart = from;
        entry->TekiyoOpen = to == 0;
        entry->TekiyoEnd = to;
        entry->KisanDate = reported;
        entry->SystemKbn = systemKbn;
        recipient.SeikyuInfoList.push_back(std::move(entry));
    }

    claimtest::TestMaster fixture;
    TRiyosyaInfo recipient;
};

// The line is always on 7 April, which is where the 7 in the expected "3,7" comes from.
TEST_P(RecipientRemarks, Placed)
{
    const RecipientRemarkCase& c = GetParam();
    TTimeData line;
    line.SigenCD = c.sigenCD;
    line.SyuruiCD = c.kind;
    line.KikanCD = c.withInstitution ? 900 : -1;
    line.Date = line.JisiDate = april(7);
    line.JisiJyokyo = 2;
    TService item;
    item.ServiceCode = QString::fromLatin1(c.code);
    item.Kasan = c.addOn ? 1 : 0;
    const std::vector<TTimeData*> lines{&line};
    // The stay start, 15 March, lies apart from the other dates, so 20240315 can come from here
    // alone.
    const TTekiyoContext context{fixture.master, lines, &recipient, rtl::encodeDate(2024, 3, 15), c.serviceYM};
    EXPECT_EQ(fMakeTekiyo(line, item, QString::fromUtf8(c.current), context), QString::fromUtf8(c.expected));
}

// Rows that begin with "old" or "x" show that the current remarks are replaced or cleared; those
// with "keep" show that they stay. Parts are joined by commas in a fixed order: an enhanced 520
// facility with room kind 50 and care content gives the room reason, then ｲ, then DPC9. Without
// the classification DPC9 alone remains from 2018 on, and for 201803 nothing does.
const RecipientRemarkCase kRecipientCases[] = {
    {"DischargeText", 140, 10, "142112", true, "", "退院時指導"},
    {"DischargeTextWithoutDatedEntry", 1140, 10, "645001", true, "", "退院時指導"},
    {"DischargeDateOfAnyInstitution", 140, 10, "145001", true, "", "20240320"},
    {"AdmissionAtAnotherInstitutionIsNotOurs", 140, 10, "145002", true, "", "退院時指導"},
    {"WithdrawnCertificationGivesTheText", 310, 10, "165613", true, "", "個別リハ"},
    {"EndedDischargeGivesTheText", 310, 10, "165602", true, "", "個別リハ"},
    {"AdmissionDateAtTheDayCentre", 310, 10, "165603", true, "old", "20240324"},
    {"RehabilitationText", 310, 10, "165501", true, "old", "個別リハ"},
    {"LetterCodeThree", 310, 10, "165610", true, "", "ﾊ"},
    {"BusinessStartOfAStartUpAddition", 2350, 10, "736139", true, "", "20240401"},
    {"BusinessStartOfAMedicalCareHospital", 530, 10, "556451", true, "", "20240401"},
    {"BusinessStartWithoutInstitution", 3350, 10, "756140", false, "x", ""},
    {"ShortStayText", 320, 10, "216116", true, "", "連携強化"},
    {"HealthShortStayLetter", 330, 10, "226278", true, "", "ｲ"},
    {"StayStartOfHealthFacility", 510, 10, "526252", true, "", "20240315"},
    {"PressureUlcerOnlyWithTheEventSystem", 500, 10, "516356", true, "x", ""},
    {"ShortStaySharedRoomReason", 320, 50, "211111", true, "", "短期多床"},
    {"ShortStayOtherRoomHasNone", 320, 10, "211111", true, "old", ""},
    {"ShortStayWithoutInstitution", 320, 50, "211111", false, "", ""},
    {"FacilitySharedRoomReason", 500, 50, "511111", true, "", "施設多床"},
    {"MedicalCareKind200Days", 520, 200, "521111", true, "3", "3,7"},
    {"FacilityWithoutInstitution", 520, 200, "521111", false, "3", ""},
    {"OtherCodeKeepsRemarks", 310, 10, "161111", true, "keep", "keep"},
    {"EnhancedShortStayAppendsRemarksOne", 330, 50, "221111", true, "", "短期多床,ｲ", true},
    {"EnhancedShortStayOtherRoom", 330, 10, "221111", true, "old", "ｲ", true},
    {"ShortStayNotEnhanced", 330, 10, "221111", true, "old", ""},
    {"EnhancedFacilityWithCareContent", 520, 50, "521111", true, "", "施設多床,ｲ,DPC9", true, true},
    {"EnhancedFacilityWithoutCareContent", 520, 10, "521111", true, "", "", true, false},
    {"MedicalCareFacilityFrom2018WithoutClassification", 520, 10, "521111", true, "", "DPC9", false, true},
    {"MedicalCareFacilityBefore2018", 520, 10, "521111", true, "", "", false, true, 201803},
    {"HealthFacilityNeedsTheClassification", 510, 10, "521111", true, "", "", false, true},
    // An add-on code of the line takes none of its resource's remarks: no room reason, no
    // enhanced-function remarks; what the line has stays.
    {"AddOnOfASharedRoomTakesNoReason", 320, 50, "216100", true, "", "", false, false, 202404, true},
    {"AddOnOfAnEnhancedFacilityKeepsTheLines", 520, 50, "526000", true, "keep", "keep", true, true, 202404, true},
};

// The prefix Cases can be used again because gtest joins it with the fixture's name.
INSTANTIATE_TEST_SUITE_P(Cases, RecipientRemarks, ::testing::ValuesIn(kRecipientCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A service that plans its own care reports its days by performed kind: the counts already in
// the remarks plus the distinct service dates of the month's lines of the resource.
TEST(RemarkKindDays, CountedByPerformedKind)
{
    claimtest::TestMaster fixture;
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    // Returns a reference to the heap object, which stays valid while both vectors grow; the test
    // changes these lines later through it.
    const auto add = [&](int sigenCD, int day, int kind, int state) -> TTimeData& {
        auto line = std::make_unique<TTimeData>();
        line->SigenCD = sigenCD;
        // The same planned kind on each line, so the differing counts can come only from the
        // performed kind.
        line->SyuruiCD = 10;
        line->Date = line->JisiDate = april(day);
        line->JisiSyuruiCD = kind;
        line->JisiJyokyo = state;
        lines.push_back(line.get());
        owned.push_back(std::move(line));
        return *lines.back();
    };
    // Kind 40 on the 2nd and twice on the 3rd, kind 50 on the 5th, kind 60 cancelled on the
    // 9th, kind 35 (not counted by 2350) on the 10th; a 2370 line of kind 40 on the 11th.
    TTimeData& first = add(2350, 2, 40, 2);
    add(2350, 3, 40, 2);
    // State 4 on a day already counted: a second visit on the 3rd must not raise the number of
    // days.
    add(2350, 3, 40, 4);
    add(2350, 5, 50, 2);
    add(2350, 9, 60, 3);
    add(2350, 10, 35, 2);
    TTimeData& other = add(2370, 11, 40, 2);
    TService item;
    item.ServiceCode = QStringLiteral("731111");
    // No recipient and no stay start are given; counting days needs neither.
    const TTekiyoContext context{fixture.master, lines, nullptr, -1, 202404};
    // Two digits for each of the kinds 40, 50 and 60. The current 01 00 00 plus two days of kind
    // 40 (the 2nd and 3rd) and one of kind 50 (the 5th) gives 03 01 00; the cancelled kind 60 adds
    // nothing.
    EXPECT_EQ(fMakeTekiyo(first, item, QStringLiteral("010000"), context), QStringLiteral("030100"));
    EXPECT_EQ(fMakeTekiyo(first, item, QString(), context), QStringLiteral("020100"));
    // Four counts for 2370 (kinds 35, 40, 50, 60).
    EXPECT_EQ(fMakeTekiyo(other, item, QString(), context), QStringLiteral("00010000"));
    // The line's own performed kind decides first: for 2370, kind 70 leaves the remarks alone and
    // kind 200 clears them, as kind 30 does for 2350 below.
    other.JisiSyuruiCD = 70;
    EXPECT_EQ(fMakeTekiyo(other, item, QStringLiteral("keep"), context), QStringLiteral("keep"));
    other.JisiSyuruiCD = 200;
    EXPECT_TRUE(fMakeTekiyo(other, item, QStringLiteral("keep"), context).isEmpty());
    first.JisiSyuruiCD = 30;
    EXPECT_TRUE(fMakeTekiyo(first, item, QStringLiteral("keep"), context).isEmpty());
    // An add-on code counts no days: the line keeps what it has.
    first.JisiSyuruiCD = 40;
    // Kind 40 is back in place, for which the ordinary item turned the same 010000 into 030100
    // above; the unchanged text is thus due to the add-on item.
    TService addOn;
    addOn.ServiceCode = QStringLiteral("736100");
    addOn.Kasan = 1;
    EXPECT_EQ(fMakeTekiyo(first, addOn, QStringLiteral("010000"), context), QStringLiteral("010000"));
}

// The record is lowered by one and the first digit of the result is kept: 10 gives 9, and 25 gives
// 24, hence 2. Text without a number gives 0 rather than a minus sign.
TEST(PressureUlcerDigits, OneLessThanTheRecord)
{
    EXPECT_EQ(fJyokusoDigit(QStringLiteral("1")), u'0');
    EXPECT_EQ(fJyokusoDigit(QStringLiteral("6")), u'5');
    EXPECT_EQ(fJyokusoDigit(QStringLiteral("10")), u'9');
    EXPECT_EQ(fJyokusoDigit(QStringLiteral("25")), u'2');
    EXPECT_EQ(fJyokusoDigit(QString()), u'0');
    EXPECT_EQ(fJyokusoDigit(QStringLiteral("x")), u'0');
}

TEST(RemarkLetterCodes, OnlyOneToNineGiveALetter)
{
    claimtest::TestMaster fixture;
    TRiyosyaInfo recipient;
    TTimeData line;
    line.SigenCD = 310;
    TService item;
    item.ServiceCode = QStringLiteral("165610");
    const std::vector<TTimeData*> lines{&line};
    // The context carries a pointer to the recipient, so each code set in the loop is seen by the
    // next call without building a new context.
    const TTekiyoContext context{fixture.master, lines, &recipient};
    for (const char* code : {"0", "10"}) {
        recipient.TuRihaJyudo = QString::fromLatin1(code);
        EXPECT_TRUE(fMakeTekiyo(line, item, QString(), context).isEmpty()) << code;
    }
}

} // namespace
