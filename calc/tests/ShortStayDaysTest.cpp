// Short-stay days already used in the counting period, read from the schedule tables of the
// demonstration database, and the printed welfare-equipment lines of a month.

#include "calc/ShortStayDays.h"
#include "calc/tests/SummaryTestMaster.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using rtl::encodeDate;

// One database serves the whole suite through the static members, while the recipient, the message
// service and the kept months are made anew for each test. Tests may therefore change the
// recipient freely, but anything they set on the shared database has to be undone before they end.
class CumulativeShortStayDays : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of a suite. The parameterised suite derived
    // from this fixture inherits it, so the database is built and filled a second time for that
    // suite.
    static void SetUpTestSuite()
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(db::EngineKind::SQLite);
        creationError = demo->creationError();
        // Leaving here keeps the database pointer null, and no test may use it in that state.
        // SetUp reports the stored error and stops each test before its body runs.
        if (!creationError.isEmpty())
            return;
        database = &demo->database();
        db::Query insert(*database);
        const auto run = [&](const QString& sql) {
            insert.setSql(sql);
            insert.execute();
        };
        // A short-stay resource (classification 080) and a visit resource.
        run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス分類区分)"
                           " values (9320, '試験短期入所', '080')"));
        run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス分類区分)"
                           " values (9110, '試験訪問', '010')"));
        // Recipient 8000001 in the home-care plan: counted are the insured short-stay days
        // from 2024-03-01 to 2024-05-31 (4 days).
        plan("HOMECARE.月間利用計画", "2024/02/28", 9320, "1");  // before the period
        // The first day of the period counts, as does its last day, 2024-05-31, below. With
        // 2024-03-02 and 2024-04-10 that makes the four days the tests expect.
        plan("HOMECARE.月間利用計画", "2024/03/01", 9320, "1");
        plan("HOMECARE.月間利用計画", "2024/03/02", 9320, "1");
        plan("HOMECARE.月間利用計画", "2024/04/10", 9320, "1");
        plan("HOMECARE.月間利用計画", "2024/05/31", 9320, "1");
        plan("HOMECARE.月間利用計画", "2024/05/20", 9320, "2");  // outside insurance
        plan("HOMECARE.月間利用計画", "2024/05/10", 9110, "1");  // not a short stay
        plan("HOMECARE.月間利用計画", "2024/06/01", 9320, "1");  // the month itself
        // The simulation table holds one more day.
        plan("HOMECARE.月間ｼﾐｭﾚｰｼｮﾝ", "2024/04/11", 9320, "1");
        // Twelve short-stay days of 2001 for the counting before 2002-01.
        for (int day = 1; day <= 12; ++day)
            plan("HOMECARE.月間利用計画", qPrintable(QStringLiteral("2001/09/%1").arg(day, 2, 10, QLatin1Char('0'))), 9320,
                 "1");
        // Recipient 8000002, certified from 2024-04-01: two stays on one day and one on the
        // last day of May count (3 days); the day before the period does not.
        plan("HOMECARE.月間利用計画", "2024/03/31", 9320, "1", "8000002", 0);
        plan("HOMECARE.月間利用計画", "2024/04/10", 9320, "1", "8000002", 0);
        // The second stay differs only in its start time. Counting distinct dates would give 2 for
        // this recipient, so the expected 3 shows that stays are counted.
        plan("HOMECARE.月間利用計画", "2024/04/10", 9320, "1", "8000002", 600);
        plan("HOMECARE.月間利用計画", "2024/05/31", 9320, "1", "8000002", 0);
    }

    // Adds one schedule row. It is static because the suite's set-up calls it before any fixture
    // object exists, so it can use only the static database pointer. A hoken of "1" marks an
    // insured day and "2" one outside insurance; the id is the seven-digit number without its
    // padding.
    static void plan(const char* table, const char* date, int sigenCD, const char* hoken, const char* id = "8000001",
                     int startTime = 0)
    {
        db::Query insert(*database);
        // Each arg call fills the lowest-numbered markers still left, so the calls must keep this
        // order: table and date take %1 and %2, the resource %3, hoken and id %4 and %5, the start
        // time %6. The stored number is the id followed by eight asterisks, whereas the recipient
        // in the tests carries the seven digits alone.
        insert.setSql(QStringLiteral("insert into %1 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ,"
                                     " 開始時間, 開始時間枝番, 保険対象区分)"
                                     " values ('%5********', to_date('%2'), %3, 1, %6, 1, '%4')")
                          .arg(QString::fromUtf8(table), QString::fromLatin1(date))
                          .arg(sigenCD)
                          .arg(QString::fromLatin1(hoken), QString::fromLatin1(id))
                          .arg(startTime));
        insert.execute();
    }

    static void TearDownTestSuite()
    {
        // The pointer refers to an object inside demo, so it is cleared before demo is destroyed.
        database = nullptr;
        demo.reset();
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise
        // dereference the null database pointer.
        ASSERT_TRUE(creationError.isEmpty()) << qPrintable(creationError);
        recipient.RiyosyaID = QStringLiteral("8000001");
        // A base date in June 2024 ends the counting on 2024-05-31, and the validity start below
        // opens it on 2024-03-01. The single card allows 30 days, well above the four that are
        // stored.
        recipient.KijyunDate = encodeDate(2024, 6, 15);
        recipient.YukoKikanHajime = encodeDate(2024, 3, 1);
        addCard(encodeDate(2024, 3, 1), 30);
    }

    // Appends a certification card, which the recipient then owns. The order of the calls matters:
    // before 2002 the first card alone gives the start of the count and the cap.
    void addCard(rtl::TDateTime tankiFrom, int tankiGendo)
    {
        auto card = std::make_unique<TYokaigoInfo>();
        card->TankiKanriFrom = tankiFrom;
        card->TankiGendo = tankiGendo;
        recipient.YokaigoList.push_back(std::move(card));
    }

    // The days as a claim made alone counts them; the run's reads of every recipient must agree.
    int count(int kind)
    {
        // Kind 1 counts from the monthly plan and kind 0 from the simulation table. A difference
        // between the two ways of counting is recorded without ending the test, and the caller
        // still gets the count made alone.
        db::Query query(*database);
        const int alone = fCalcRuikeiHi(query, recipient, kind);
        EXPECT_EQ(fCalcRuikeiHi(query, recipient, kind, &months), alone);
        return alone;
    }

    // Keeps what was read for a table and month between calls of count in one test. A new object
    // for each test means that no test sees rows read by an earlier one.
    carecalc::ShortStayDayMonths months;

    static std::unique_ptr<calctest::DemonstrationDatabase> demo;
    static db::Database* database;
    static QString creationError;

    ui::ScriptedMessageService messages;
    // Declared after messages because it is initialised with it. Members are destroyed in reverse
    // order, so the guard is gone before the service it refers to.
    ui::ScopedMessageService guard{messages};
    TRiyosyaInfo recipient;
};

std::unique_ptr<calctest::DemonstrationDatabase> CumulativeShortStayDays::demo;
db::Database* CumulativeShortStayDays::database = nullptr;
QString CumulativeShortStayDays::creationError;

TEST_F(CumulativeShortStayDays, CountsTheInsuredShortStayDaysSinceTheCertificationStarted)
{
    EXPECT_EQ(count(1), 4);
    // The simulation table has one day of its own.
    EXPECT_EQ(count(0), 1);
    EXPECT_TRUE(messages.messages().empty());
}

// The run's reads: one statement for the table and month, whatever the recipients asked
// after it, each given its own days from its own period.
TEST_F(CumulativeShortStayDays, OneReadCountsTheDaysOfEveryRecipient)
{
    int statements = 0;
    // The hook counts each statement the shared database is given, whichever query object sends
    // it.
    database->setStatementHook([&](const QString&) { ++statements; });
    EXPECT_EQ(count(1), 4);
    recipient.RiyosyaID = QStringLiteral("8000002");
    recipient.YukoKikanHajime = encodeDate(2024, 4, 1);
    // The later validity start leaves out this recipient's stay on 2024-03-31. The rows kept from
    // the first recipient's read must already hold the other three, since no further shared read
    // is allowed.
    EXPECT_EQ(count(1), 3);
    recipient.RiyosyaID = QStringLiteral("8000003");  // no schedule rows
    EXPECT_EQ(count(1), 0);
    // The hook refers to a local variable and the database outlives this test, so it has to be
    // removed here. The checks above it do not end the test, so this line is reached even when one
    // of them fails.
    database->setStatementHook({});
    // Three counts made alone, one read for all three.
    EXPECT_EQ(statements, 3 + 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CumulativeShortStayDays, ACertificationFromTheCurrentMonthHasNoCarriedDays)
{
    // The period would begin in the base month itself, so no earlier day belongs to it. The stored
    // stay on 2024-06-01 is not a carried day either.
    recipient.YukoKikanHajime = encodeDate(2024, 6, 1);
    EXPECT_EQ(count(1), 0);
}

TEST_F(CumulativeShortStayDays, TwoCertificationsInTheMonthGiveNoCarriedDays)
{
    // SetUp has already added a card from 2024-03-01, so this one makes the certification change
    // within June. The four stored days then no longer carry over.
    addCard(encodeDate(2024, 6, 10), 30);
    EXPECT_EQ(count(1), 0);
}

TEST_F(CumulativeShortStayDays, NoCertificationGivesNoCarriedDays)
{
    // The validity start is still 2024-03-01 and the four rows still exist, so the zero comes from
    // the empty card list alone.
    recipient.YokaigoList.clear();
    EXPECT_EQ(count(1), 0);
}

// One allowance and the count it should lead to, out of the twelve stays stored for September
// 2001. The name also becomes part of the test's name.
struct Before2002Case {
    const char* name;
    int allowed;
    int expected;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter.
// Without it the struct would be printed as raw bytes, which include a pointer value.
void PrintTo(const Before2002Case& c, std::ostream* os)
{
    *os << c.name;
}

class CumulativeShortStayDaysBefore2002
    : public CumulativeShortStayDays,
      public ::testing::WithParamInterface<Before2002Case> {
};

TEST_P(CumulativeShortStayDaysBefore2002, CountFromTheShortStayPeriodAndCapAtTheAllowance)
{
    // December 2001: the count starts at the first card's short-stay period (2001-09-01),
    // whatever the certification's validity start, and is capped at its allowed days.
    recipient.YokaigoList.clear();
    recipient.KijyunDate = encodeDate(2001, 12, 10);
    // This start lies after all twelve stays, so a count made from it would give 0 rather than 10
    // or 12.
    recipient.YukoKikanHajime = encodeDate(2001, 11, 1);
    addCard(encodeDate(2001, 9, 1), GetParam().allowed);
    addCard(encodeDate(2001, 12, 1), 99);  // a second card does not matter before 2002
    EXPECT_EQ(count(1), GetParam().expected);
}

// Twelve stays against 10 allowed days give 10, and against 20 they give 12. The last argument
// turns the case names into test names, so they must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Allowances, CumulativeShortStayDaysBefore2002,
                         ::testing::Values(Before2002Case{"CappedAtTen", 10, 10},
                                           Before2002Case{"BelowTheCap", 20, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CumulativeShortStayDays, ADatabaseErrorIsShownAndGivesMinusOne)
{
    // Nothing has been created in this database, so the count's select fails for want of its
    // table. The helper count cannot be used here because it always queries the demonstration
    // database.
    db::Database empty(QStringLiteral("TESSIVANE"), db::ConnectionParameters::inMemory());
    db::Query query(empty);
    EXPECT_EQ(fCalcRuikeiHi(query, recipient, 5), -1);
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00942"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("月間利用計画"))) << qPrintable(shown.text);
    // The run's read fails alike.
    EXPECT_EQ(fCalcRuikeiHi(query, recipient, 5, &months), -1);
    // The second failure shows a message of its own; having the kept months at hand neither hides
    // the error nor turns it into a count of 0.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942"))) << qPrintable(messages.lastMessage().text);
}

// ---- Welfare-equipment lines -------------------------------------------------------------

class EquipmentLines : public ::testing::Test {
protected:
    // Registers agency 50 for resource 150, the one these tests use as welfare equipment, and sets
    // the base date to June 2024. The entries built by the helpers below refer to the same agency.
    EquipmentLines()
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = 50;
        kikan->JigyosyoCD = 2;
        kikan->SigenCD = 150;
        kikan->JigyosyoName = QStringLiteral("B office");
        masters.master.KikanList.push_back(std::move(kikan));
        recipient.KijyunDate = calctest::june(1);
    }

    // Appends an entry to either the summary list or the detail list and returns it for further
    // amounts. The list holds pointers to its entries, so the reference stays good when more are
    // added. A gendoFlag of 1 puts the entry outside the limit.
    THSyukeiMeisai& add(TOwnedList<THSyukeiMeisai>& list, const char* code, int units,
                        int gendoFlag = 0)
    {
        auto entry = std::make_unique<THSyukeiMeisai>();
        entry->SigenCD = 150;
        entry->KikanCD = 50;
        entry->JigyosyoNo = QStringLiteral("1370000002");
        entry->ServiceCD = QString::fromLatin1(code);
        entry->ServiceName = QStringLiteral("name ") + QString::fromLatin1(code);
        entry->Tanisu = units;
        entry->GendoFlag = gendoFlag;
        list.push_back(std::move(entry));
        return *list.back();
    }

    // Appends a schedule line dated in June 2024. A state of 1 marks it for calculation and 0
    // excludes it. The returned reference stays valid while the list grows, which lets a test
    // compare addresses later.
    TTimeData& addLine(int day, int sigenCD, qint64 kingaku, quint8 state = 1)
    {
        auto line = std::make_unique<TTimeData>();
        line->Date = calctest::june(day);
        line->SigenCD = sigenCD;
        line->KikanCD = 50;
        line->SyukeiTaisyo = state;
        line->Kingaku = kingaku;
        lines.push_back(std::move(line));
        return *lines.back();
    }

    calctest::SummaryMaster masters;
    TRiyosyaInfo recipient;
    TSyukeiInfo summary;
    TOwnedList<TTimeData> lines;
    TFukushiYoguPrint holder;
};

TEST_F(EquipmentLines, ALoneEquipmentServiceGivesOneItemWithTheLinesAmount)
{
    THSyukeiMeisai& line = add(summary.HSyukei.SyukeiList, "171001", 1000);
    line.HiyoGaku = 10900;
    line.ZengakuFutan = 1090;
    add(summary.HSyukei.MeisaiList, "171001", 1000);
    // Were this entry counted there would be two details, and with them a separate total item.
    add(summary.HSyukei.MeisaiList, "178000", 50, 1);  // outside the limit: not counted
    EXPECT_EQ(fGetPrintFukushiYogu(masters.master, summary, holder), 1);
    ASSERT_EQ(holder.Items.size(), 1u);
    EXPECT_EQ(holder.Items[0]->JigyosyoName, QStringLiteral("B office"));
    EXPECT_EQ(holder.Items[0]->ServiceCD, QStringLiteral("171001"));
    EXPECT_EQ(holder.Items[0]->Tanisu, QStringLiteral("1000"));
    // With a single detail the amount comes from the summary line: 10900 + 1090 = 11990. The
    // detail itself was given no amounts.
    EXPECT_EQ(holder.Items[0]->Kingaku, QStringLiteral("11990"));
}

TEST_F(EquipmentLines, TwoDetailsGiveTwoItemsAndATotalInParentheses)
{
    THSyukeiMeisai& line = add(summary.HSyukei.SyukeiList, "171001", 1000);
    line.SoTanisu = 1600;
    line.HiyoGaku = 17440;
    // With several details each item shows its own share, FutanGaku plus ZengakuFutan: 1090 + 0
    // for the first and 654 + 100 = 754 for the second.
    add(summary.HSyukei.MeisaiList, "171001", 1000).FutanGaku = 1090;
    THSyukeiMeisai& second = add(summary.HSyukei.MeisaiList, "171002", 600);
    second.FutanGaku = 654;
    second.ZengakuFutan = 100;
    EXPECT_EQ(fGetPrintFukushiYogu(masters.master, summary, holder), 1);
    ASSERT_EQ(holder.Items.size(), 3u);
    EXPECT_EQ(holder.Items[0]->Kingaku, QStringLiteral("1090"));
    EXPECT_EQ(holder.Items[1]->Kingaku, QStringLiteral("754"));
    EXPECT_EQ(holder.Items[2]->ServiceCD, QStringLiteral("福祉用具貸与合計"));
    EXPECT_EQ(holder.Items[2]->Tanisu, QStringLiteral("(1600)"));
    // The total item takes its service name from the last detail.
    EXPECT_EQ(holder.Items[2]->ServiceName, QStringLiteral("name 171002"));
    // The total is the summary line's HiyoGaku and not the sum of the items above, which would be
    // 1090 + 754 = 1844.
    EXPECT_EQ(holder.Items[2]->Kingaku, QStringLiteral("17440"));

    // In preventive mode the total has the preventive title; items are appended.
    masters.master.YoboKbn = QStringLiteral("2");
    // The holder still has the three items of the first call, so the new total is the sixth item,
    // at index 5.
    fGetPrintFukushiYogu(masters.master, summary, holder);
    ASSERT_EQ(holder.Items.size(), 6u);
    EXPECT_EQ(holder.Items[5]->ServiceCD, QStringLiteral("介護予防福祉用具貸与合計"));
}

TEST_F(EquipmentLines, TheTimeListGivesOneItemPerCalculatedEquipmentLineWithTotals)
{
    // The stand-in unit calculation gives every line one code of 1,000 units and fails for
    // lines of 9,999 yen.
    const TYoguTensuFunc calc = [](const TRiyosyaInfo&, const TMasterInfo&, TTimeData& line,
                                   TOwnedList<TTokuchiService>&) {
        auto service = std::make_unique<TService>();
        service->ServiceCode = QStringLiteral("171001");
        service->ServiceName = QStringLiteral("rental");
        service->Tanni = 1000;
        line.ServiceList.clear();
        line.ServiceList.push_back(std::move(service));
        // The service is already in the line's list when the calculation reports failure, so the
        // caller has to go by the result and not by the presence of a service.
        return line.Kingaku != 9999;
    };
    TTimeData& first = addLine(1, 150, 12000);
    addLine(2, 150, 8000);
    addLine(3, 150, 9999);      // calculation fails: left out
    addLine(4, 150, 5000, 0);   // not to be calculated
    addLine(5, 110, 7000);      // not equipment
    // Built by hand because addLine can only date lines in June. It is marked for calculation and
    // names the equipment resource, so only its date keeps it out.
    auto nextMonth = std::make_unique<TTimeData>();
    nextMonth->Date = rtl::encodeDate(2024, 7, 1);
    nextMonth->SigenCD = 150;
    nextMonth->SyukeiTaisyo = 1;
    lines.push_back(std::move(nextMonth));
    holder.Items.push_back(std::make_unique<TFukushiYoguItem>());  // emptied first

    EXPECT_EQ(fGetPrintFukushiYogu1(masters.master, recipient, lines, holder, calc), 1);
    ASSERT_EQ(holder.Items.size(), 2u);
    // The item points at the caller's own line rather than at a copy, so the list must outlive any
    // use of that pointer.
    EXPECT_EQ(holder.Items[0]->TimeData, &first);
    EXPECT_EQ(holder.Items[0]->ServiceCD, QStringLiteral("171001"));
    EXPECT_EQ(holder.Items[0]->Tanisu, QStringLiteral("1000"));
    EXPECT_EQ(holder.Items[0]->Kingaku, QStringLiteral("12000"));
    EXPECT_EQ(holder.Items[0]->JigyosyoName, QStringLiteral("B office"));
    // Only the first two lines count: 1000 + 1000 units and 12000 + 8000 = 20000 yen, here without
    // parentheses and apart from the items.
    EXPECT_EQ(holder.TanisuTotal, QStringLiteral("2000"));
    EXPECT_EQ(holder.KingakuTotal, QStringLiteral("20000"));
}

TEST_F(EquipmentLines, AMonthWithoutEquipmentLeavesTheTotalsAsTheyWere)
{
    // The calculation below succeeds for any line, so it is the resource, 110, that keeps this one
    // out.
    addLine(5, 110, 7000);
    holder.Items.push_back(std::make_unique<TFukushiYoguItem>());
    holder.TanisuTotal = QStringLiteral("7");
    holder.KingakuTotal = QStringLiteral("70");
    const TYoguTensuFunc calc = [](const TRiyosyaInfo&, const TMasterInfo&, TTimeData&,
                                   TOwnedList<TTokuchiService>&) { return true; };
    // The result is 1 even though nothing was found. The items are emptied, but the totals are
    // written only when there is equipment, so a caller that reuses a holder still sees the
    // earlier values.
    EXPECT_EQ(fGetPrintFukushiYogu1(masters.master, recipient, lines, holder, calc), 1);
    EXPECT_TRUE(holder.Items.empty());
    EXPECT_EQ(holder.TanisuTotal, QStringLiteral("7"));
    EXPECT_EQ(holder.KingakuTotal, QStringLiteral("70"));
}

} // namespace
