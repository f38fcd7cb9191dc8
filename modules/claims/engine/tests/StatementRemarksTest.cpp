// The remarks a statement line carries, as a table of cases.

#include "StatementFixture.h"

#include "modules/claims/engine/StatementRemarks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

rtl::TDateTime april(int day)
{
    return rtl::encodeDate(2024, 4, day);
}

struct RemarkCase {
    const char* name;
    int sigenCD;
    const char* code;
    const char* times;        // "hh:mm-hh:mm" of the plan and the performance
    int adjustment;           // the institution's one-minute adjustment mark
    bool satelliteOffice;     // classification 1300/20 valid in April
    int day;
    const char* current;      // current remarks
    const char* expected;
};

class Remarks : public ::testing::TestWithParam<RemarkCase> {
protected:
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
            row->TekiyoStart = rtl::encodeDate(2024, 1, 1);
            kikan->TaiseiList.push_back(std::move(row));
        }
        fixture.master.KikanList.push_back(std::move(kikan));
    }

    claimtest::TestMaster fixture;
};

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
        line.StartHour = line.JisiStartHour = times.mid(0, 2);
        line.StartMin = line.JisiStartMin = times.mid(3, 2);
        line.EndHour = line.JisiEndHour = times.mid(6, 2);
        line.EndMin = line.JisiEndMin = times.mid(9, 2);
    }
    line.Tekiyo = QStringLiteral("貸与品A");
    TService item;
    item.ServiceCode = QString::fromLatin1(c.code);
    const std::vector<TTimeData*> lines{&line};
    EXPECT_EQ(fMakeTekiyo(line, item, fixture.master, QString::fromUtf8(c.current), lines), QString::fromUtf8(c.expected));
}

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

INSTANTIATE_TEST_SUITE_P(Cases, Remarks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemarkLetters, CodesOneToNineOnly)
{
    const QString letters = QStringLiteral("ｲﾛﾊﾆﾎﾍﾄﾁﾘ");
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(fDayRemarkLetter(QString::number(code)), letters.mid(code - 1, 1));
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
    lines[0]->HiwariFrom = april(5);
    lines[0]->HiwariTo = april(30);
    EXPECT_EQ(fMakeTekiyo(*lines[0], item, fixture.master, QString(), lines), QStringLiteral("2"));
}

// The rules that place the recipient's texts, the stay start, the room reasons and the days of
// a medical-care facility's kind-200 lines.
struct RecipientRemarkCase {
    const char* name;
    int sigenCD;
    int kind;             // 社会資源種類ＣＤ of the line
    const char* code;
    bool withInstitution;
    const char* current;
    const char* expected;
};

class RecipientRemarks : public ::testing::TestWithParam<RecipientRemarkCase> {
protected:
    RecipientRemarks()
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 900;
        kikan->SigenCD = GetParam().sigenCD;
        fixture.master.KikanList.push_back(std::move(kikan));
        recipient.HoKobetuRiha = QStringLiteral("退院20240320");
        recipient.TuRihaJyudo = QStringLiteral("重度管理");
        recipient.TuKobetuRiha = QStringLiteral("3");
        recipient.TanseiIryoRenkei = QStringLiteral("連携強化");
        recipient.TanRoJyudo = QStringLiteral("1");
        recipient.TankiTasyoRiyu = QStringLiteral("短期多床");
        recipient.SisetuTasyoRiyu = QStringLiteral("施設多床");
    }

    claimtest::TestMaster fixture;
    TRiyosyaInfo recipient;
};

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
    const std::vector<TTimeData*> lines{&line};
    const TTekiyoContext context{fixture.master, lines, &recipient, rtl::encodeDate(2024, 3, 15)};
    EXPECT_EQ(fMakeTekiyo(line, item, QString::fromUtf8(c.current), context), QString::fromUtf8(c.expected));
}

const RecipientRemarkCase kRecipientCases[] = {
    {"DischargeText", 140, 10, "142112", true, "", "退院20240320"},
    {"DischargeTextWithoutDatedEntry", 1140, 10, "645001", true, "", "退院20240320"},
    {"MedicalManagementText", 310, 10, "165501", true, "old", "重度管理"},
    {"LetterCodeThree", 310, 10, "165610", true, "", "ﾊ"},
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
};

INSTANTIATE_TEST_SUITE_P(Cases, RecipientRemarks, ::testing::ValuesIn(kRecipientCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemarkLetterCodes, OnlyOneToNineGiveALetter)
{
    claimtest::TestMaster fixture;
    TRiyosyaInfo recipient;
    TTimeData line;
    line.SigenCD = 310;
    TService item;
    item.ServiceCode = QStringLiteral("165610");
    const std::vector<TTimeData*> lines{&line};
    const TTekiyoContext context{fixture.master, lines, &recipient};
    for (const char* code : {"0", "10"}) {
        recipient.TuKobetuRiha = QString::fromLatin1(code);
        EXPECT_TRUE(fMakeTekiyo(line, item, QString(), context).isEmpty()) << code;
    }
}

} // namespace
