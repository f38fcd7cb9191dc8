/*
 * Runs the schedule checks against a small master and compares their result codes and output
 * values. The fixture's constructor fills the master lists and then sets June 2024 as the month;
 * the tests build lines with makeLine and addService and call the two larger checks through gekkan
 * and month. From those two, 0 means passed and another number tells which rule failed. Several
 * tests change one property of the same lines and check again, so the steps inside a test depend
 * on their order.
 */
#include "calc/ScheduleChecks.h"

#include "framework/business/MasterInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Controls.h"

#include <QWidget>

#include <gtest/gtest.h>

// The schedule checks on a small master: visit care (110, time-set, per visit) at agency 101,
// a resource dated once for its validity (120), a resource without time setting (130), a
// calculation item that needs the facility system 30/2 (registered at agency 101 from the
// 10th) and one that needs none, and two counted services: "111111" four times a month and
// "112222" once a day.

namespace {

rtl::TDateTime day(int year, int month, int d)
{
    return rtl::encodeDate(year, month, d);
}

// Times come as four digits and are cut in two: "0930" gives hour "09" and minute "30", and "2400"
// gives "24" and "00". A three-digit time would be cut wrongly. The branch number defaults to 1,
// so two lines with one start clash unless a test sets another.
std::unique_ptr<TTimeData> makeLine(int sigenCD, int kikanCD, rtl::TDateTime date, const QString& start,
                                    const QString& end, int edaNo = 1)
{
    auto line = std::make_unique<TTimeData>();
    line->SigenCD = sigenCD;
    // The same kind number that addKind registers, so a line agrees with the master's entry for
    // its resource.
    line->SyuruiCD = 10;
    line->KikanCD = kikanCD;
    line->Date = date;
    line->StartHour = start.left(2);
    line->StartMin = start.right(2);
    line->EndHour = end.left(2);
    line->EndMin = end.right(2);
    line->StartTimeEdaNo = edaNo;
    return line;
}

// The line takes ownership of the service. The code is the two-digit ServiceSyuruiCD followed by
// the four-digit ServiceKomokuCD of addCounted: "11" and "1111" make "111111".
void addService(TTimeData& line, const QString& code, const QString& name)
{
    auto service = std::make_unique<TService>();
    service->ServiceCode = code;
    service->ServiceName = name;
    line.ServiceList.push_back(std::move(service));
}

// GoogleTest creates a new fixture object for each test, so changes to the master, the summary or
// the output members do not reach the next test.
class ScheduleChecks : public ::testing::Test {
protected:
    ScheduleChecks()
    {
        addSigen(110, true);
        addSigen(120, true);
        addSigen(130, false);
        // 110 and 120 have the same time setting and differ here in SanteiTani.
        addKind(110, "1");
        addKind(120, "2");
        addKind(130, "1");
        // 320 gets a kind but no TSigen entry; the short stay test uses it.
        addKind(320, "1");

        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 101;
        kikan->SigenCD = 110;
        auto taisei = std::make_unique<TTaiseiData>();
        taisei->KikanCD = 101;
        taisei->TaiseiKbnCD = 30;
        taisei->TaiseiCD = 2;
        taisei->TekiyoStart = day(2024, 6, 10);
        // The facility system is attached before the agency moves into the master, because kikan
        // is null after that move.
        kikan->TaiseiList.push_back(std::move(taisei));
        master.KikanList.push_back(std::move(kikan));

        // The spaces around the name are deliberate: the test of the facility system expects the
        // name back without them.
        addKasan(100, 30, 2, QStringLiteral(" 特定事業所加算 "));
        addKasan(200, -1, -1, QStringLiteral("初回加算"));

        addCounted("1111", "01", 4, "身体介護１");
        addCounted("2222", "08", 1, "緊急時加算");
        // Called after the lists are filled. The tests read TukiSigenList, which is not filled
        // directly anywhere in this fixture.
        master.SetTaisyoMonth(day(2024, 6, 1));
    }

    void addSigen(int sigenCD, bool timeSet)
    {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = sigenCD;
        sigen->TekiyoStart = day(2000, 4, 1);
        sigen->JikanSettei = timeSet;
        master.SigenList.push_back(std::move(sigen));
    }

    void addKind(int sigenCD, const char* santeiTani)
    {
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = sigenCD;
        kind->SyuruiCD = 10;
        kind->TekiyoStart = day(2000, 4, 1);
        kind->SanteiTani = QString::fromLatin1(santeiTani);
        master.SigenSyuList.push_back(std::move(kind));
    }

    void addKasan(int code, int taiseiKbn, int taisei, const QString& name)
    {
        auto kasan = std::make_unique<TKasan>();
        kasan->SigenCD = 110;
        kasan->SanteiKomokuCD = code;
        kasan->TaiseiKbn = taiseiKbn;
        kasan->Taisei = taisei;
        kasan->SanteiName = name;
        kasan->TekiyoKaisi = day(2000, 4, 1);
        master.KasanList.push_back(std::move(kasan));
    }

    void addCounted(const char* item, const char* period, int count, const char* name)
    {
        auto service = std::make_unique<TKaigoService>();
        service->ServiceSyuruiCD = QStringLiteral("11");
        service->ServiceKomokuCD = QString::fromLatin1(item);
        // The period is stored with a leading space, as " 01" or " 08", so the checks have to cope
        // with the padding.
        service->SanteiKikanJiki = QStringLiteral(" ") + QString::fromLatin1(period);
        service->KaisuNissu = count;
        service->ServiceRyakusyo = QString::fromUtf8(name);
        service->TekiyoStart = day(2000, 4, 1);
        master.KaigoServiceList.push_back(std::move(service));
    }

    // Hands the fixture's output members to the check and does not reset them first, so a test
    // that wants to see whether outText was written sets it to "keep" again.
    int gekkan(const TOwnedList<TTimeData>& lines)
    {
        return fCheckGekkanTime(0, QString(), master, lines, outLine, outText);
    }

    // The list is not const because the check puts it in date order. The tests switch full off to
    // leave out the count checks.
    int month(TOwnedList<TTimeData>& lines, bool full = true)
    {
        return fMonthTimeChk(0, riyosya, master, lines, summary, full, outLine, outText, outCount);
    }

    TMasterInfo master;
    TRiyosyaInfo riyosya;
    TSyukeiInfo summary;
    const TTimeData* outLine = nullptr;
    // Start values that no expected result uses, so a test can tell an untouched output from a
    // written one.
    QString outText = QStringLiteral("keep");
    int outCount = -1;
};

TEST(TimePositions, TimesBecomeTwoMinuteStepsAndAnEndAtMidnightEndsTheDay)
{
    struct Case {
        int end;
        const char* hour;
        const char* minute;
        int position;
    };
    // Positions are minutes of the day divided by two: 9:31 is minute 571 and gives 285, the half
    // step being dropped. The first number marks an end time, for which 0:00 becomes 1440 / 2 =
    // 720 and not 0. Hour -1 counts as 23 (1380 / 2 = 690), and 25:00 runs past midnight to 750.
    const Case cases[] = {{1, "0", "0", 720}, {0, "0", "0", 0},   {0, "9", "31", 285},
                          {1, "24", "0", 720}, {0, "-1", "0", 690}, {1, "25", "0", 750}};
    for (const Case& c : cases)
        EXPECT_EQ(fGetTimePos(c.end, QString::fromLatin1(c.hour), QString::fromLatin1(c.minute)), c.position)
            << c.end << " " << c.hour << ":" << c.minute;
}

TEST_F(ScheduleChecks, OnlyResourcesWithTheirTimeSettingTakePartInTheTimeChecks)
{
    EXPECT_TRUE(fCheckTimeSet(master.TukiSigenList, 110));
    EXPECT_FALSE(fCheckTimeSet(master.TukiSigenList, 130));
    // A resource the master does not know counts as one without time setting.
    EXPECT_FALSE(fCheckTimeSet(master.TukiSigenList, 999));
}

TEST_F(ScheduleChecks, TwoVisitsOfOneResourceWithOneStartAndBranchAreDuplicates)
{
    TOwnedList<TTimeData> lines;
    lines.push_back(makeLine(110, 101, day(2024, 6, 3), "0900", "1000"));
    lines.push_back(makeLine(110, 101, day(2024, 6, 3), "0900", "0930"));
    // The ends differ (1000 and 0930), so the clash rests on date, start and branch. The first
    // line of the pair is reported.
    EXPECT_EQ(gekkan(lines), 2);
    EXPECT_EQ(outLine, lines[0].get());
    // Without a panel the line is compared with the list; false means it is not unique.
    EXPECT_FALSE(fCheckTimeDup(*lines[1], nullptr, master, lines));

    lines[1]->StartTimeEdaNo = 2;
    EXPECT_EQ(gekkan(lines), 0);

    // Another date, a resource without time setting, and lines dated for their validity pass.
    lines[1]->StartTimeEdaNo = 1;
    lines[1]->Date = day(2024, 6, 4);
    EXPECT_EQ(gekkan(lines), 0);
    TOwnedList<TTimeData> others;
    others.push_back(makeLine(130, 101, day(2024, 6, 3), "0900", "1000"));
    others.push_back(makeLine(130, 101, day(2024, 6, 3), "0900", "1000"));
    others.push_back(makeLine(120, 101, day(2024, 6, 3), "0000", "2400"));
    others.push_back(makeLine(120, 101, day(2024, 6, 3), "0000", "2400"));
    EXPECT_EQ(gekkan(others), 0);
}

TEST_F(ScheduleChecks, OnAPanelOverlappingTimesOfOneDateAreDuplicates)
{
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        const char* otherStart;
        const char* otherEnd;
        bool unique;
    };
    // In two-minute steps, touching ends are allowed: 1100 is 330 as an end and as a start. An end
    // before the start lies on the next day, so 2200 to 0100 spans 660 to 750 and meets 2330 to
    // 2400 at 705 to 720. Equal start and end do not count as an empty span, which is why the zero
    // length case clashes.
    const Case cases[] = {
        {"overlap", "1000", "1100", "1030", "1200", false},
        {"adjacent", "1000", "1100", "1100", "1200", true},
        {"same times", "1000", "1100", "1000", "1100", false},
        {"inside", "1000", "1200", "1030", "1100", false},
        {"zero length", "1000", "1000", "1500", "1600", false},
        {"overnight", "2200", "0100", "2330", "2400", false},
        {"before an overnight", "2000", "2100", "2200", "0100", true},
    };
    for (const Case& c : cases) {
        TOwnedList<TTimeData> lines;
        auto line = makeLine(110, 101, day(2024, 6, 3), c.start, c.end);
        // The other line belongs to 130, which has no time setting, and still clashes: on a panel
        // the resource makes no difference.
        auto other = makeLine(130, 101, day(2024, 6, 3), c.otherStart, c.otherEnd);
        QWidget panel;
        // The tags hold plain addresses of the two lines while the list stays empty, so the times
        // are found through the panel's children. The panel is declared after both lines and is
        // destroyed first. The checked line is on the panel too and must not clash with itself.
        ui::setTag(new QWidget(&panel), reinterpret_cast<qintptr>(other.get()));
        ui::setTag(new QWidget(&panel), reinterpret_cast<qintptr>(line.get()));
        EXPECT_EQ(fCheckTimeDup(*line, &panel, master, lines), c.unique) << c.name;
        other->Date = day(2024, 6, 4);
        EXPECT_TRUE(fCheckTimeDup(*line, &panel, master, lines)) << c.name << " on another date";
    }
}

TEST_F(ScheduleChecks, VisitsNeedAnAgencyAndItemsTheAgencysFacilitySystem)
{
    TOwnedList<TTimeData> none;
    EXPECT_EQ(gekkan(none), 1);

    TOwnedList<TTimeData> lines;
    lines.push_back(makeLine(110, 101, day(2024, 6, 12), "0900", "1000"));
    // 200 needs no facility system, 100 needs the one valid from the 10th, and 777 is unknown to
    // the master. All three pass on the 12th.
    lines.back()->SanteiKomokuList.add(QStringLiteral("200"));
    lines.back()->SanteiKomokuList.add(QStringLiteral("100"));
    lines.back()->SanteiKomokuList.add(QStringLiteral("777"));
    EXPECT_EQ(gekkan(lines), 0);
    EXPECT_EQ(outText, QStringLiteral("keep"));

    // Before the facility system's start the item is not backed.
    lines.back()->Date = day(2024, 6, 9);
    EXPECT_EQ(gekkan(lines), 6);
    EXPECT_EQ(outLine, lines.back().get());
    EXPECT_EQ(outText, QStringLiteral("特定事業所加算"));

    // An agency the master does not know fails without a name.
    outText = QStringLiteral("keep");
    lines.back()->Date = day(2024, 6, 12);
    lines.back()->KikanCD = 555;
    EXPECT_EQ(gekkan(lines), 6);
    EXPECT_EQ(outText, QStringLiteral("keep"));

    // Item 100 is still on the line, yet the missing agency is what gets reported.
    lines.back()->KikanCD = -1;
    EXPECT_EQ(gekkan(lines), 4);
    EXPECT_EQ(outLine, lines.back().get());

    // The registration resources and the facility resources pass as they are.
    TOwnedList<TTimeData> passing;
    passing.push_back(makeLine(410, -1, day(2024, 6, 12), "0000", "2400"));
    passing.push_back(makeLine(410, -1, day(2024, 6, 12), "0000", "2400"));
    passing.push_back(makeLine(500, 555, day(2024, 6, 12), "0000", "2400"));
    passing.back()->SanteiKomokuList.add(QStringLiteral("100"));
    EXPECT_EQ(gekkan(passing), 0);
}

TEST_F(ScheduleChecks, AServiceUsedMoreOftenThanItsMonthlyCountPointsAtItsLastLine)
{
    riyosya.KijyunDate = day(2024, 6, 1);
    TOwnedList<TTimeData> lines;
    // The 20th is added first on purpose, so that list order and date order differ.
    for (const int d : {20, 5, 10, 15}) {
        lines.push_back(makeLine(110, 101, day(2024, 6, d), "0900", "1000"));
        addService(*lines.back(), QStringLiteral("111111"), QStringLiteral("身体介護１"));
    }
    // A plain pointer to the line itself, which stays valid when the check reorders the list.
    const TTimeData* twentieth = lines.front().get();
    // The registration resources are not counted.
    lines.push_back(makeLine(410, 101, day(2024, 6, 2), "0000", "2400"));
    addService(*lines.back(), QStringLiteral("111111"), QStringLiteral("身体介護１"));
    EXPECT_EQ(month(lines), 0);
    EXPECT_EQ(outLine, nullptr);
    EXPECT_EQ(outCount, 0);
    EXPECT_TRUE(outText.isEmpty());

    lines.push_back(makeLine(110, 101, day(2024, 6, 1), "0900", "1000"));
    addService(*lines.back(), QStringLiteral("111111"), QStringLiteral("身体介護１"));
    // The fifth use is dated the 1st and was added last, but the line reported is the latest by
    // date. outCount is the allowed count of 4, not the 5 uses found.
    EXPECT_EQ(month(lines), 7);
    EXPECT_EQ(outLine, twentieth);
    EXPECT_EQ(outCount, 4);
    EXPECT_EQ(outText, QStringLiteral("身体介護１"));
    EXPECT_EQ(lines.front()->Date, day(2024, 6, 1));  // put in date order
}

TEST_F(ScheduleChecks, AServiceUsedTwiceOnADayWithADailyCountOfOneFails)
{
    riyosya.KijyunDate = day(2024, 6, 1);
    TOwnedList<TTimeData> lines;
    lines.push_back(makeLine(110, 101, day(2024, 6, 3), "0900", "1000"));
    addService(*lines.back(), QStringLiteral("112222"), QStringLiteral("緊急時加算"));
    lines.push_back(makeLine(110, 101, day(2024, 6, 4), "0900", "1000"));
    addService(*lines.back(), QStringLiteral("112222"), QStringLiteral("緊急時加算"));
    EXPECT_EQ(month(lines), 0);

    // A second use on the 4th. The one on the 3rd belongs to another day and does not add to it.
    lines.push_back(makeLine(110, 101, day(2024, 6, 4), "1500", "1600"));
    addService(*lines.back(), QStringLiteral("112222"), QStringLiteral("緊急時加算"));
    const TTimeData* last = lines.back().get();
    EXPECT_EQ(month(lines), 8);
    EXPECT_EQ(outLine, last);
    EXPECT_EQ(outCount, 1);
    EXPECT_EQ(outText, QStringLiteral("緊急時加算"));

    // Without the full checks nothing of this is asked.
    EXPECT_EQ(month(lines, false), 0);
}

TEST_F(ScheduleChecks, ShortStayClassesBefore2002MustFitTheRemainingAllowanceInOrder)
{
    // Care level 要介護１ (984 units a day), limit 16580 with 14612 units used: 1968 units
    // left buy two converted days.
    auto card = std::make_unique<TYokaigoInfo>();
    card->YokaigoKbnCD = 3;
    card->HomonTusyoGendo = 16580;
    riyosya.YokaigoList.push_back(std::move(card));
    summary.HSyukei.TaisyoTanisu = 14612;

    struct Case {
        int allowed;
        int carried;
        QStringList classes;
        int result;
    };
    // Allowed minus carried days gives the room for class 0: 10 - 7 = 3. More than that, or a
    // later class before the room is used up, gives 9; stopping early is fine. Class 1 takes the
    // two converted days, and a third gives 10. Going back in class gives a negative result: 0
    // after 1 is -1, 0 after 2 is -2, 1 after 2 is -3.
    const Case cases[] = {
        {10, 7, {"0", "0", "0", "2"}, 0},
        {10, 7, {"0", "0", "2"}, 9},
        {10, 7, {"0", "2", "0", "0"}, -2},
        {10, 7, {"0", "0"}, 0},
        {10, 7, {"0", "0", "0", "0"}, 9},
        {10, 7, {"0", "3"}, 9},
        {5, 9, {"2"}, 0},
        {10, 9, {"0", "1", "1"}, 0},
        {10, 9, {"0", "1", "1", "1"}, 10},
        {10, 9, {"1", "0", "1"}, -1},
        {10, 9, {"0", "2", "1"}, -3},
    };
    for (const Case& c : cases) {
        summary.TSyukei.TankiGendo = c.allowed;
        summary.TSyukei.ZenkaiNissu = c.carried;
        TOwnedList<TTimeData> lines;
        int d = 1;
        // One line a day from June 1, so the order of the classes is also the date order.
        for (const QString& kbn : c.classes) {
            lines.push_back(makeLine(320, 202, day(2001, 6, d++), "0000", "2400"));
            lines.back()->KyufuKbn = kbn;
        }
        // A line of the next month does not count.
        lines.push_back(makeLine(320, 202, day(2001, 7, 1), "0000", "2400"));
        lines.back()->KyufuKbn = QStringLiteral("0");

        riyosya.KijyunDate = day(2001, 6, 1);
        // The full checks are off, so the classes are checked independently of them.
        EXPECT_EQ(month(lines, false), c.result) << c.classes.join(QLatin1Char(',')).toStdString();
        // From January 2002 on the classes are not checked.
        riyosya.KijyunDate = day(2002, 1, 1);
        EXPECT_EQ(month(lines, false), 0);
    }
}

} // namespace
