// The master cache filled from the demonstration database (schema/ with its seeds), the
// unit prices of a month, the stop flag, reloads, the master files and the care-manager
// lookups on the demonstration recipients.

#include "calc/CareManager.h"
#include "calc/MasterCache.h"
#include "calc/MasterFiles.h"
#include "calc/MasterLoaders.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/CalcHelpers.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Over both engines: the database of each is made once for the whole suite.
class MasterCache : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // Destroys the databases of both engines when the suite ends, instead of leaving them to the
    // destruction of static objects at program exit.
    static void TearDownTestSuite() { made.clear(); }

    // Makes the engine's database on first use and opens a transaction for the test. An engine
    // that is not available skips the test, whereas a database that could not be created fails it.
    void SetUp() override
    {
        // The pointer is static and still holds the previous test's database. Clearing it first
        // lets TearDown see that a skipped or failed SetUp opened no transaction.
        database = nullptr;
        // A reference into the map, so that the database made below is stored for the later tests
        // of the same engine.
        std::unique_ptr<calctest::DemonstrationDatabase>& demonstration = made[GetParam()];
        if (!demonstration)
            demonstration = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        if (!demonstration->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demonstration->unavailableReason());
        ASSERT_TRUE(demonstration->creationError().isEmpty()) << qPrintable(demonstration->creationError());
        database = &demonstration->database();
        query = std::make_unique<db::Query>(*database);
        second = std::make_unique<db::Query>(*database);
        // Every test's changes to the demonstration data are rolled back.
        database->startTransaction();
    }

    // GoogleTest calls this even when SetUp skipped or failed, hence the check for a null database
    // before the rollback.
    void TearDown() override
    {
        // The queries go before the rollback, so none is still open on the connection when its
        // transaction ends.
        query.reset();
        second.reset();
        if (database)
            database->rollback();
        // These settings are not part of the database transaction, so the rollback does not undo
        // them. Without this reset a path set by one test would still be in place for the next.
        zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("ServiceKomokuBubunMasterCSVPath"), QString());
        zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("KaigoServiceMasterCSVPath"), QString());
    }

    // Uses a query of its own, so the two that the loaders work with are left alone. The statement
    // runs inside the test's transaction: the loaders see its effect on the same connection, and
    // TearDown takes it back.
    void run(const QString& statement)
    {
        db::Query change(*database);
        change.setSql(statement);
        change.execute();
    }

    // The loader needs two separate query objects. The result has to be checked by the caller, and
    // a master file that cannot be read comes out as an exception instead of false.
    bool load(TMasterInfo& master) { return fGetMasterInfo(*query, *second, master); }

    // Keyed by engine and shared by all tests of the suite. A test that ended its transaction
    // itself would change the data for those after it.
    static inline std::map<db::EngineKind, std::unique_ptr<calctest::DemonstrationDatabase>> made;
    // The database of the running test's engine.
    static inline db::Database* database = nullptr;
    // Built anew for each test on the shared connection.
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> second;
    // Collects the messages shown during a test, so that a test can check their text or that there
    // were none.
    ui::ScriptedMessageService messages;
    // Has to stay below messages: members are built in order and destroyed in reverse, so the
    // service it refers to exists for as long as the guard does.
    ui::ScopedMessageService guard{messages};
};

// Keeps the order of the list, so comparing the result with a vector checks the agencies' order as
// well as their presence.
std::vector<int> kikanCodes(const TMasterInfo& master)
{
    std::vector<int> codes;
    for (const auto& kikan : master.KikanList)
        codes.push_back(kikan->KikanCD);
    return codes;
}

TEST_P(MasterCache, ANewMasterLoadsEveryListForTheWholePeriod)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(master.KikanFrom, rtl::encodeDate(1, 1, 1));
    EXPECT_EQ(master.KikanTo, rtl::encodeDate(2999, 12, 31));
    // The expected order is not ascending by code: 106 and 107 stand before 102. Sorting either
    // side would hide a change in the loader's ordering.
    EXPECT_EQ(kikanCodes(master), (std::vector<int>{101, 106, 107, 102, 103, 201, 202, 301}));
    EXPECT_EQ(master.JigyosyoList.size(), 3u);
    EXPECT_EQ(master.KbnList.commaText(), QStringLiteral("1,3,4,5,7,8"));
    EXPECT_FALSE(master.KyotakuList.empty());
    EXPECT_FALSE(master.SigenSyuList.empty());
    EXPECT_FALSE(master.ServiceKomokuList.empty());
    EXPECT_FALSE(master.YosikiSigenList.empty());
    // The default settings stand when the environment table leaves them empty.
    EXPECT_EQ(master.FukuyoMeisai, 1);
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    // Office 1's care planning proposes 101, 102 and 202.
    EXPECT_EQ(master.HyojunList.size(), 3u);
}

TEST_P(MasterCache, AgenciesCarryTheirTimesHolidaysDiscountAndFacilitySystems)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    const TKikan* visits = master.FindKikan(101);
    ASSERT_NE(visits, nullptr);
    // A fatal check, because front() on an empty list in the next statement would be undefined.
    ASSERT_EQ(visits->TeikyoTimeList.size(), 7u);  // every day
    // Hours and minutes are separate two-digit texts, so 7:00 is "07" and "00" and not a number.
    const TTeikyoTime& monday = *visits->TeikyoTimeList.front();
    EXPECT_EQ(QStringList({monday.StartHour, monday.StartMin, monday.EndHour, monday.EndMin}),
              QStringList({"07", "00", "22", "00"}));
    EXPECT_TRUE(visits->HolidayList.empty());
    const TKikan* day = master.FindKikan(102);
    ASSERT_NE(day, nullptr);
    // Fatal for the same reason: the two entries are read by index below.
    ASSERT_EQ(day->HolidayList.size(), 2u);
    EXPECT_EQ(day->HolidayList[0]->Date, rtl::encodeDate(2024, 12, 31));
    EXPECT_EQ(day->HolidayList[1]->Date, rtl::encodeDate(2025, 1, 1));
    EXPECT_EQ(day->TeikyoTimeList.size(), 6u);  // Monday to Saturday
    EXPECT_EQ(master.FindKikan(301)->WaribikiRitu, 9500);
    EXPECT_EQ(master.FindKikan(301)->JigyosyoName, QStringLiteral("みなみヘルパーステーション"));
    // The area class of each agency is among its facility systems.
    for (const auto& kikan : master.KikanList) {
        // Asks for at least one row of class 10 per agency; rows of other classes may stand beside
        // it.
        EXPECT_TRUE(std::any_of(kikan->TaiseiList.begin(), kikan->TaiseiList.end(),
                                [](const auto& row) { return row->TaiseiKbnCD == 10; }))
            << kikan->KikanCD;
    }
}

TEST_P(MasterCache, CareServicesAreInSearchOrderAndChangeUnitsAtTheMonthEdge)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    ASSERT_FALSE(master.KaigoServiceList.empty());
    // Compares each entry with the one before it. Equal keys are allowed, since one service code
    // can occur once per period of validity, as 111111 does with its two unit values below.
    for (std::size_t i = 1; i < master.KaigoServiceList.size(); ++i) {
        const TKaigoService& before = *master.KaigoServiceList[i - 1];
        const TKaigoService& after = *master.KaigoServiceList[i];
        EXPECT_LE(fStrCompare(KaigoServiceKey(before.SigenCD, before.ServiceCode()),
                              KaigoServiceKey(after.SigenCD, after.ServiceCode())),
                  0)
            << qPrintable(before.ServiceCode()) << " " << qPrintable(after.ServiceCode());
    }
    // 身体介護１: 250 units to 31 March 2024, 244 from 1 April.
    master.SetTaisyoMonth(rtl::encodeDate(2024, 3, 31));
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 250);
    master.SetTaisyoMonth(rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 244);
    // A date far beyond the known periods is still answered by the open-ended row. Its end is held
    // as 0, so code that compares end dates must treat 0 as no end and not as an early day.
    const TKaigoService* open = master.GetKaigoService(110, QStringLiteral("111111"), rtl::encodeDate(2030, 1, 1));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->TekiyoEnd, 0);  // "99999999" is open-ended
}

TEST_P(MasterCache, ACalculationItemBecomesOneItemPerKindOfItsList)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // The kinds are collected in list order, so the expected {10, 20} also fixes the order in
    // which one item is split up.
    std::vector<int> kinds;
    for (const auto& item : master.KasanList) {
        if (item->SigenCD == 110 && item->SanteiKomokuCD == 10)
            kinds.push_back(item->SyuruiCD);
    }
    EXPECT_EQ(kinds, (std::vector<int>{10, 20}));
    // Takes the first entry of resource 110 whatever its item code is, so this also depends on the
    // order of KasanList.
    const auto first = std::find_if(master.KasanList.begin(), master.KasanList.end(),
                                    [](const auto& item) { return item->SigenCD == 110; });
    ASSERT_NE(first, master.KasanList.end());
    EXPECT_EQ((*first)->SanteiName, QStringLiteral("初回加算"));
    EXPECT_EQ((*first)->GendoUmu, 1);
    EXPECT_EQ((*first)->JigyosyoCD, -1);
}

TEST_P(MasterCache, OfficeItemsReachTheMasterOnlyWhenTheEnvironmentAsksForThem)
{
    // An item priced by a charge of its own (9), beside the facility's seeded charges.
    run(QStringLiteral("insert into BASIC.M事業所算定項目 (事業所ＣＤ, 社会資源ＣＤ, 算定項目ＣＤ, 利用料金ＣＤ, 適用開始日,"
                       " 算定項目名, 算定区分, 社会資源種類リスト, 順位) values (2, 500, 9001, 9, to_date('2024/04/01'),"
                       " '日用品費', '1', '10,20', 1)"));
    run(QStringLiteral("insert into BASIC.M事業所利用料金 (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ, 適用開始年月日,"
                       " 適用終了年月日, 単価, 順位) values (2, 500, 9, to_date('2024/01/01'), to_date('2024/12/31'), 150, 9)"));
    // The returned pointers belong to the master passed in. They are valid only while that master
    // lives and its list is not reloaded.
    const auto officeItems = [](const TMasterInfo& master) {
        std::vector<const TKasan*> items;
        for (const auto& item : master.KasanList)
            if (item->SanteiKomokuCD == 9001)
                items.push_back(item.get());
        return items;
    };
    // Loaded before the environment row exists. The item and its price are already in the tables,
    // so their absence here can come only from the missing setting.
    TMasterInfo without;
    ASSERT_TRUE(load(without));
    EXPECT_TRUE(officeItems(without).empty());

    run(QStringLiteral("insert into BASIC.M環境設定 (市町村加算表示区分) values ('2')"));
    // A second, new master, so nothing kept from the first load can influence the result.
    TMasterInfo with;
    ASSERT_TRUE(load(with));
    const auto items = officeItems(with);
    ASSERT_EQ(items.size(), 2u);  // kinds 10 and 20
    EXPECT_EQ(items[0]->SyuruiCD, 10);
    EXPECT_EQ(items[1]->SyuruiCD, 20);
    // The later start and the earlier end of the item and its price.
    EXPECT_EQ(items[0]->TekiyoKaisi, rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(items[0]->TekiyoSyuryo, rtl::encodeDate(2024, 12, 31));
    EXPECT_EQ(items[0]->Tanka, 150);
    EXPECT_EQ(items[0]->JigyosyoCD, 2);
}

TEST_P(MasterCache, EnvironmentSettingsReachTheMaster)
{
    // Four columns are set and the rest stay empty. The 'x' stands in a column read as a number,
    // to show that such a text does not stop the load.
    run(QStringLiteral("insert into BASIC.M環境設定 (福用明細記載方法, 超過優先順序, 月加算展開方法, 終了時間強制算定)"
                       " values ('3', 'x', '2', '2')"));
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    EXPECT_EQ(master.FukuyoMeisai, 3);
    EXPECT_EQ(master.ChokaYusen, 1);  // not a number: the default
    EXPECT_EQ(master.TukiKasanTenkai, 2);
    // This setting is absent from the inserted row, so its default has to survive although a row
    // now exists.
    EXPECT_EQ(master.KyotakuRyoyoKisai, 2);
    // The forced end rule counts every agency's end as "from, up to and including".
    for (const auto& kikan : master.KikanList)
        EXPECT_EQ(kikan->IjoMimanKbn, 1) << kikan->KikanCD;
}

TEST_P(MasterCache, TheResourceRangeSelectsThePartialItems)
{
    // Loads a new master for each selector and returns the resource codes in list order. Only
    // neighbouring repeats are merged, so a resource whose items were scattered over the list
    // would appear more than once and fail the comparison.
    const auto resources = [&](const QString& selector) {
        TMasterInfo master;
        // The selector is read during the load, so it has to be set before it.
        master.SigenHani = selector;
        EXPECT_TRUE(load(master));
        std::vector<int> codes;
        for (const auto& item : master.ServiceKomokuList)
            if (codes.empty() || codes.back() != item->SigenCD)
                codes.push_back(item->SigenCD);
        return codes;
    };
    // The two selections below share no resource, and one after the other they give exactly this
    // list.
    EXPECT_EQ(resources(QString()), (std::vector<int>{110, 300, 320, 500, 600, 4910}));
    EXPECT_EQ(resources(QStringLiteral("0")), (std::vector<int>{110, 300, 320}));
    EXPECT_EQ(resources(QStringLiteral("1")), (std::vector<int>{500, 600, 4910}));
}

TEST_P(MasterCache, TheMonthsUnitPricesAndAreaClass)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 6, 20)));
    EXPECT_EQ(master.TukiDate, rtl::encodeDate(2024, 6, 20));
    EXPECT_EQ(master.GetKikanRitu(110, 101), 1140);  // 1000 x 1140 / 1000: 11.40 yen per unit in area 1
    // Agency 301 gets 1000 for the same resource, which shows that the rate depends on the
    // agency's area class and not on the resource alone.
    EXPECT_EQ(master.GetKikanRitu(110, 301), 1000);  // other areas
    EXPECT_EQ(master.GetKikanRitu(320, 202), 1110);
    // Short stay belongs to the visit category from January 2002.
    EXPECT_EQ(master.GetServiceKbn(320), 1);
}

// A caller that narrows the master to the same month again and again reads the month's unit
// prices once: a price changed since is not seen in that month, another month reads its own.
TEST_P(MasterCache, TheMonthsUnitPricesKeptForManyLoads)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // Owned by the caller and handed over by pointer, so the kept prices last as long as this
    // object and not as long as the master.
    carecalc::SigenTankaMonths months;
    // The counter belongs to the database and includes the statements sent by run(), so each
    // measurement takes its starting value right before the call it measures.
    const qint64 before = database->executedStatements();
    ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 6, 20), &months));
    EXPECT_EQ(database->executedStatements() - before, 1);
    // The key is the year and month without the day: 20 June 2024 is kept under 202406. A month
    // that was not read gives null.
    ASSERT_NE(months.Find(202406), nullptr);
    EXPECT_EQ(months.Find(202407), nullptr);
    // Raises the price behind the kept month. From here on 1140 can come only from months and 1200
    // only from a new read.
    run(QStringLiteral("update BASIC.社会資源別単価マスタ set 単価分子 = 1200 where 社会資源ＣＤ = 110 and 体制設備ＣＤ = 1"));
    // Day 1 differs from the first call and day 20 repeats it. Both belong to 202406, so neither
    // sends a statement, yet TukiDate must follow the exact day.
    for (int day : {1, 20}) {
        SCOPED_TRACE(day);
        const qint64 again = database->executedStatements();
        ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 6, day), &months));
        EXPECT_EQ(database->executedStatements(), again);
        EXPECT_EQ(master.TukiDate, rtl::encodeDate(2024, 6, day));
        EXPECT_EQ(master.GetKikanRitu(110, 101), 1140);
        EXPECT_EQ(master.GetKikanRitu(320, 202), 1110);
    }
    // July is not kept yet, so it is read, gives the new 1200 and is added to months; the kept
    // June stays as it is.
    ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 7, 1), &months));
    EXPECT_EQ(master.GetKikanRitu(110, 101), 1200);
    ASSERT_NE(months.Find(202407), nullptr);
    // Without them every load reads.
    const qint64 plain = database->executedStatements();
    // Without the fourth argument June is read again, at the cost of one statement, and now gives
    // 1200 as well.
    ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 6, 20)));
    EXPECT_EQ(database->executedStatements() - plain, 1);
    EXPECT_EQ(master.GetKikanRitu(110, 101), 1200);
}

TEST_P(MasterCache, AnAreaClassInForceOnTheDateIsKeptAndAnEndedOneDropped)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // Points into the master itself, so the rows placed in its list below are the ones the month's
    // selection works on. No database rows are needed for them.
    TKikan* kikan = master.FindKikan(101);
    ASSERT_NE(kikan, nullptr);
    kikan->TaiseiList.clear();
    // Builds a row of area class 10 for agency 101 and hands over ownership, as the list holds
    // unique pointers.
    auto row = [](int taiseiCD, rtl::TDateTime start, rtl::TDateTime end) {
        auto data = std::make_unique<TTaiseiData>();
        data->KikanCD = 101;
        data->TaiseiKbnCD = 10;
        data->TaiseiCD = taiseiCD;
        data->TekiyoStart = start;
        data->TekiyoEnd = end;
        return data;
    };
    // Both periods touch June 2024, the first to the 10th and the second from the 11th to the
    // 25th. For the 20th only the second is in force, so the choice goes by the exact date and not
    // by the month.
    kikan->TaiseiList.push_back(row(5, rtl::encodeDate(2024, 1, 1), rtl::encodeDate(2024, 6, 10)));
    kikan->TaiseiList.push_back(row(1, rtl::encodeDate(2024, 6, 11), rtl::encodeDate(2024, 6, 25)));
    ASSERT_TRUE(fGetSigenTukiSanteiList(*query, master, rtl::encodeDate(2024, 6, 20)));
    ASSERT_EQ(kikan->TukiTaiseiList.size(), 1u);
    EXPECT_EQ(kikan->TukiTaiseiList.front()->TaiseiCD, 1);
}

TEST_P(MasterCache, TheStopFlagStopsALoadAndAReload)
{
    TMasterInfo stopped;
    // The flag is set before the load starts, so the load returns false without having filled the
    // lists checked below.
    stopped.Cancel = true;
    EXPECT_FALSE(load(stopped));
    EXPECT_TRUE(stopped.KyotakuList.empty());
    EXPECT_TRUE(stopped.KikanList.empty());
    EXPECT_TRUE(stopped.KasanList.empty());

    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // Changes the name in the database after the load. If the stopped reload had read the agencies
    // all the same, the new name would show up in the master.
    run(QStringLiteral("update BASIC.サービス機関 set サービス機関名 = '改称' where サービス機関ＣＤ = 101"));
    // Kept to compare addresses: the same pointer afterwards means the agency object was not
    // replaced, so pointers that callers hold stay valid after a stopped reload.
    const TKikan* before = master.FindKikan(101);
    master.Cancel = true;
    EXPECT_FALSE(fReloadMasterInfo(*query, *second, master));
    EXPECT_EQ(master.FindKikan(101), before);
    EXPECT_NE(master.FindKikan(101)->KikanName, QStringLiteral("改称"));
}

TEST_P(MasterCache, AReloadRefreshesTheListsUsersEdit)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // The month is chosen before the reload, so the reload has month views to rebuild. The checks
    // at the end rely on that.
    master.SetTaisyoMonth(rtl::encodeDate(2024, 6, 1));
    // The count must be the same afterwards: a reload that appended the care services instead of
    // keeping or replacing them would change it.
    const std::size_t services = master.KaigoServiceList.size();
    run(QStringLiteral("update BASIC.サービス機関 set サービス機関名 = '改称' where サービス機関ＣＤ = 101"));
    // The demonstration data has three offices, so this one makes the fourth in the list after the
    // reload.
    run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (4, '新事業所', '1370100045')"));
    ASSERT_TRUE(fReloadMasterInfo(*query, *second, master));
    EXPECT_EQ(master.FindKikan(101)->KikanName, QStringLiteral("改称"));
    EXPECT_EQ(master.JigyosyoList.size(), 4u);
    EXPECT_EQ(master.KaigoServiceList.size(), services);
    // The month views were rebuilt on the new rows.
    EXPECT_EQ(master.GetSigenName(110), QStringLiteral("訪問介護"));
    EXPECT_FALSE(master.TukiSigenList.empty());
}

TEST_P(MasterCache, AMasterFileThatCannotBeReadLeavesTheMasterAsItWas)
{
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    // Remembered from the good load, because the master is loaded a second time below and must
    // keep these items when that load fails.
    const std::size_t partialItems = master.ServiceKomokuList.size();
    const QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.csv"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("110,1,1\r\n");  // far too few fields
    // Closing writes the buffered bytes to disk; the loader opens the file by its path and might
    // otherwise find it empty.
    file.close();
    zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("ServiceKomokuBubunMasterCSVPath"), bad);
    // Caught by hand instead of with EXPECT_THROW, since the text of the error is checked too.
    // FAIL() returns from the test if no exception arrives.
    try {
        load(master);
        FAIL() << "the unreadable file was not reported";
    } catch (const carecalc::MasterFileError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("bad.csv"))) << qPrintable(error.message());
    }
    // The agencies are checked besides the partial items, as the failure must leave the other
    // lists alone and not just the one the file would fill.
    EXPECT_EQ(master.ServiceKomokuList.size(), partialItems);
    EXPECT_EQ(master.KikanList.size(), 8u);
}

TEST_P(MasterCache, TheSampleMasterFilesStandInForTheTables)
{
    const QString masters = QDir(calctest::sourceTree()).filePath(QStringLiteral("resources/masters"));
    zxcommon::pIniInfoput(QStringLiteral("Menu"), QStringLiteral("KaigoServiceMasterCSVPath"),
                          QDir(masters).filePath(QStringLiteral("KaigoServiceMaster.csv")));
    // Empties the table, so the services found afterwards can have come only from the file.
    run(QStringLiteral("delete from BASIC.介護マスタVIEW"));
    TMasterInfo master;
    ASSERT_TRUE(load(master));
    ASSERT_FALSE(master.KaigoServiceList.empty());
    master.SetTaisyoMonth(rtl::encodeDate(2024, 6, 1));
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 244);
}

TEST_P(MasterCache, ADatabaseErrorIsShownAndTheLoadEndsWithFalse)
{
    // Declared before the queries on it, so that it is destroyed after them. It is a new database
    // without the tables the loader reads, unlike the shared one.
    const std::unique_ptr<db::testing::FreshDatabase> empty = db::testing::freshDatabase(GetParam());
    db::Query emptyQuery(empty->database());
    db::Query emptySecond(empty->database());
    TMasterInfo master;
    EXPECT_FALSE(fGetMasterInfo(emptyQuery, emptySecond, master));
    // Exactly one message: the first error ends the load, so the tables that are also missing
    // after it add none of their own.
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
    // ORA-00942 is Oracle's code for a table that does not exist. Both engines have to report it,
    // and the text must also name the table.
    EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00942"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("M環境設定"))) << qPrintable(shown.text);
    EXPECT_TRUE(master.KyotakuList.empty());
}

TEST_P(MasterCache, FamilyMembersWithTheirCareTimes)
{
    // Two members that differ in the relationship column: the first has one, the second has null.
    // That decides whether the name gets a prefix in brackets.
    run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 続柄) values ('0000001********', 1, '山田', '太郎', '長男')"));
    run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓, 氏名名, 続柄) values ('0000001********', 2, '山田', '次郎', null)"));
    // The times are stored as hour times 100 plus minutes: 930 is split and padded to "09" and
    // "30", 1715 to "17" and "15".
    run(QStringLiteral("insert into BASIC.介護可能時間 (ＩＤ番号, ＳＥＱＮＯ, 曜日ＣＤ, 開始時間, 終了時間) values ('0000001********', 1, 6, 930, 1715)"));
    TRiyosyaInfo recipient;
    recipient.RiyosyaID = QStringLiteral("0000001********");
    TOwnedList<TKazoku> family;
    family.push_back(std::make_unique<TKazoku>());  // appended to, not emptied
    ASSERT_TRUE(fGetKazokuList(*query, *second, recipient, family));
    // One entry was there before and two are read, so the members read stand at indexes 1 and 2.
    ASSERT_EQ(family.size(), 3u);
    EXPECT_EQ(family[1]->KazokuName, QStringLiteral("(長男)山田 太郎"));
    EXPECT_EQ(family[2]->KazokuName, QStringLiteral("山田 次郎"));
    // The care-time row carries number 1 and belongs to the member with family code 1; the member
    // with code 2 gets none.
    ASSERT_EQ(family[1]->KaigoKanoList.size(), 1u);
    const TTeikyoTime& time = *family[1]->KaigoKanoList.front();
    EXPECT_EQ(QStringList({time.StartHour, time.StartMin, time.EndHour, time.EndMin}), QStringList({"09", "30", "17", "15"}));
    EXPECT_TRUE(family[2]->KaigoKanoList.empty());
}

// --- Care managers ---------------------------------------------------------------------

TEST_P(MasterCache, TheCareManagerOfADemonstrationRecipient)
{
    TMasterInfo master;
    master.YoboKbn = QStringLiteral("1");
    // The care-manager lookups get the recipient number passed through fChrKeyPut, while
    // fGetKazokuList above is called with the plain number.
    const QString hanako = zxcommon::fChrKeyPut(QStringLiteral("0000001********"));
    TSienInfo byHistory;
    int sigenCD = 0;
    ASSERT_TRUE(fGetSienInfo3(*query, hanako, rtl::encodeDate(2024, 6, 15), master, sigenCD, byHistory));
    EXPECT_EQ(byHistory.KikanCD, 103);
    EXPECT_EQ(byHistory.JigyosyoCD, 1);
    EXPECT_EQ(sigenCD, 600);
    EXPECT_EQ(byHistory.SyokuinCD, 1);
    EXPECT_EQ(byHistory.Sei + byHistory.Mei, QStringLiteral("高橋恵子"));
    EXPECT_EQ(byHistory.SenmoninNo, QStringLiteral("13012345"));

    TSienInfo latest;
    // This lookup takes the record before the date and the master and returns no resource code, so
    // its arguments are not in the order of fGetSienInfo3.
    ASSERT_TRUE(fGetSienInfo2(*query, hanako, latest, rtl::encodeDate(2024, 6, 15), master));
    EXPECT_EQ(latest.KikanCD, 103);
    EXPECT_EQ(latest.SeiKana, QStringLiteral("タカハシ"));

    TSienInfo given;
    // Finds the record directly by agency 103 and staff code 2, without a recipient or a date.
    ASSERT_TRUE(fGetSienInfo(*query, 103, 2, given));
    EXPECT_EQ(given.KikanCD, 103);
    EXPECT_EQ(given.Sei, QStringLiteral("田中"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(MasterCache, ARecipientWithoutCarePlanningGetsTheResetRecord)
{
    TMasterInfo master;
    master.YoboKbn = QStringLiteral("1");
    const QString tome = zxcommon::fChrKeyPut(QStringLiteral("0000003********"));
    TSienInfo info;
    // An old value left in the record on purpose: the lookup has to clear it and not just leave
    // the record untouched when it finds nothing.
    info.KikanName = QStringLiteral("前の値");
    int sigenCD = 0;
    // Finding nothing is no error: the call returns true, and callers have to recognise the case
    // by the codes of -1.
    ASSERT_TRUE(fGetSienInfo4(*query, tome, rtl::encodeDate(2024, 6, 15), master, sigenCD, info));
    EXPECT_EQ(info.KikanCD, -1);
    EXPECT_EQ(info.JigyosyoCD, -1);
    EXPECT_EQ(info.SyokuinCD, -1);
    EXPECT_TRUE(info.KikanName.isEmpty());
    TSienInfo latest;
    ASSERT_TRUE(fGetSienInfo2(*query, tome, latest, rtl::encodeDate(2024, 6, 15), master));
    EXPECT_EQ(latest.SyokuinCD, -1);
    EXPECT_TRUE(latest.Sei.isEmpty());
}

TEST_P(MasterCache, TheChainOfCarePlanningAgenciesReachesTheMonthsEnd)
{
    // Agency 203 has resource 600, the one the care-planning agency 103 was found with above, and
    // 204 has resource 2350. The lookup ranks the two kinds differently.
    run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (203, 'ケアプラン南', 600, 2)"));
    run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (204, '予防支援', 2350, 2)"));
    const QString tome = QStringLiteral("0000003********");
    // Adds one period of use for the recipient. A null end date writes an unquoted SQL null, which
    // leaves the period open; otherwise the date is wrapped in to_date.
    const auto history = [&](int kikan, const char* from, const char* to) {
        run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values ('%1', %2, to_date('%3'), %4)")
                .arg(tome)
                .arg(kikan)
                .arg(QString::fromLatin1(from))
                .arg(to ? QStringLiteral("to_date('%1')").arg(QString::fromLatin1(to)) : QStringLiteral("null")));
    };
    // In June 103 ends on the 10th and 203 follows on the 11th without a gap. Asked for 1 June,
    // when 103 is still in use, the lookup nevertheless answers with 203, the agency reached at
    // the end of that month.
    history(103, "2024/05/01", "2024/06/10");
    history(203, "2024/06/11", nullptr);
    history(204, "2024/04/01", "2024/05/20");
    TMasterInfo master;
    const QString key = zxcommon::fChrKeyPut(tome);
    TSienInfo june;
    int sigenCD = 0;
    ASSERT_TRUE(fGetSienInfo3(*query, key, rtl::encodeDate(2024, 6, 1), master, sigenCD, june));
    EXPECT_EQ(june.KikanCD, 203);
    EXPECT_EQ(june.KikanName, QStringLiteral("ケアプラン南"));
    // In July only 203 remains; in April no care planning, so the preventive support.
    TSienInfo april;
    // Set back so that a code left by the June lookup cannot pass for the result of this one.
    sigenCD = 0;
    // The periods of 103 and 203 start after April, so the one of 204, from 1 April to 20 May, is
    // the only one that covers it.
    ASSERT_TRUE(fGetSienInfo3(*query, key, rtl::encodeDate(2024, 4, 1), master, sigenCD, april));
    EXPECT_EQ(april.KikanCD, 204);
    EXPECT_EQ(sigenCD, 2350);
}

TEST_P(MasterCache, TheCareManagerOfTheMovementRecordsOrOfTheConsignee)
{
    // The two rows belong together through the same group, date and event number. The first names
    // the recipient and the business, the second the agency and the care manager, so changing one
    // key in a single row would break the link.
    run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID)"
                       " values (1, to_date('2024/05/01'), 1, '0000003********', 10)"));
    run(QStringLiteral("insert into BASIC.RI異動ケアマネ (運用ID, イベント日, イベントID, ケアマネ所属機関ID, ケアマネID, 開始日, 終了日)"
                       " values (1, to_date('2024/05/01'), 1, 103, 1, to_date('2024/05/01'), null)"));
    TMasterInfo master;
    const QString key = zxcommon::fChrKeyPut(QStringLiteral("0000003********"));
    const rtl::TDateTime june = rtl::encodeDate(2024, 6, 1);
    TSienInfo movement;
    int sigenCD = 0;
    ASSERT_TRUE(fGetSienInfoNEW_ForService(*query, 1, 10, 103, key, june, 0, master, sigenCD, movement));
    EXPECT_EQ(movement.KikanCD, 103);
    EXPECT_EQ(movement.SyokuinCD, 1);
    EXPECT_EQ(movement.SenmoninNo, QStringLiteral("13012345"));
    EXPECT_EQ(sigenCD, 600);
    // Another operation group has no movement records.
    TSienInfo other;
    sigenCD = 0;
    // Only the group differs from the call before, 2 instead of 1. The call still succeeds and
    // leaves the agency code at -1.
    ASSERT_TRUE(fGetSienInfoNEW_ForService(*query, 2, 10, 103, key, june, 0, master, sigenCD, other));
    EXPECT_EQ(other.KikanCD, -1);

    // The agency's setting names the consignee of the consignment view instead.
    run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ) values (203, 'ケアプラン南', 600, 2)"));
    // The setting belongs to agency 103, the one passed to the lookup, and not to the consignee
    // 203.
    run(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 利用票担当表示区分) values (103, '1')"));
    // Names 103 as the support provider and 203 with staff code 2 as the consignee, so the two
    // possible answers can be told apart.
    run(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援事業者ＣＤ, 開始日, 委託先有無,"
                       " 委託先事業者ＣＤ, 委託先担当者ＣＤ) values (1, 10, '0000003********', 103, to_date('2024/05/01'), '2', 203, 2)"));
    TSienInfo consignee;
    sigenCD = 0;
    // Same arguments as in the first lookup. The movement records are still there, so the change
    // from 103 to 203 shows that the setting takes precedence over them.
    ASSERT_TRUE(fGetSienInfoNEW_ForService(*query, 1, 10, 103, key, june, 0, master, sigenCD, consignee));
    EXPECT_EQ(consignee.KikanCD, 203);
    EXPECT_EQ(consignee.Sei, QStringLiteral("田中"));
    EXPECT_TRUE(messages.messages().empty());
}

// Runs each test above once per engine in the list and adds the engine to the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, MasterCache, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
