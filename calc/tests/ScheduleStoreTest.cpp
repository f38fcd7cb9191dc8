/*
 * Saves one recipient's month of schedule lines, loads it back and compares the two, counting the
 * stored rows by SQL in between. The fixture opens one database for the suite and gives a test its
 * own transaction, a pair of queries and an in-memory master that repeats the inserted agencies.
 * Lines come from makeLine or june2011, go through the save and load wrappers, and are compared as
 * text by describeAll. The recipient object is shared state: june2011 sets its per-diem days, a
 * save stores them and a load fills them again. The last test works without the fixture, on a
 * database with no tables, to provoke errors.
 */
#include "calc/ScheduleStore.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/TestSupport.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>

#include <chrono>

#include <algorithm>

#include <gtest/gtest.h>

// The schedule store on the demonstration database with a few agencies of its own: a
// care-planning office (600, agency 9600), visit care (110, agencies 9101 and 9102), a
// resource dated once for its validity (120, unit "2"), one that stands for every day of its
// validity (180, unit "3"), equipment rental (150, agencies 9151 and 9152) and the
// registration resource 410 (agency 9410).

namespace {

rtl::TDateTime day(int year, int month, int d)
{
    return rtl::encodeDate(year, month, d);
}

// The SQL texts below repeat this value as a literal instead of building it in, so a change here
// has to be made in them too, or their counts would look for another recipient.
const QString kId = QStringLiteral("8000001********");

// The three values are agency, resource and office code. buildMaster gives the same triples to
// addKikan, so a new agency belongs in both places: the rows serve the store's SQL, the master its
// lookups in memory.
const char* const kAgencyRows[] = {
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9600, 600, 96)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9101, 110, 91)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9102, 110, 92)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9120, 120, 93)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9180, 180, 94)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9151, 150, 95)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9152, 150, 97)",
    "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (9410, 410, 98)",
};

// A description of every field the store keeps, to compare lines.
QString describe(const TTimeData& line)
{
    // The order of the fields is part of the tests: the round trip compares the beginning of this
    // text, so a field added or moved near the front changes its expected strings. SyukeiTaisyo,
    // HiwariFrom and HiwariTo are not in the text and have to be checked on their own.
    return QStringList{rtl::formatDateTime(u"yyyy/mm/dd", line.Date),
                       QString::number(line.SigenCD),
                       QString::number(line.SyuruiCD),
                       QString::number(line.KikanCD),
                       line.StartHour + line.StartMin + QLatin1Char('-') + line.EndHour + line.EndMin,
                       QString::number(line.StartTimeEdaNo),
                       QString::number(line.Siikiti),
                       QString::number(line.TekiyoStart),
                       QString::number(line.TekiyoEnd),
                       line.KyufuKbn,
                       QString::number(line.HokenTaisyo),
                       line.SanteiKomokuList.strings().join(QLatin1Char('/')),
                       QString::number(line.Kingaku),
                       QString::number(line.JisiDate),
                       line.JisiStartHour + line.JisiStartMin + QLatin1Char('-') + line.JisiEndHour + line.JisiEndMin,
                       QString::number(line.JisiJyokyo),
                       QString::number(line.TorikomiJyotai),
                       QString::number(line.JisiSyuruiCD),
                       QString::number(line.JisiHokenTaisyo),
                       QString::number(line.JisiSiikiti),
                       line.JisiKomokuList.strings().join(QLatin1Char('/')),
                       QString::number(line.JituNissu),
                       QString::number(line.YoguSeq),
                       line.Tekiyo,
                       line.Biko}
        .join(QLatin1Char('|'));
}

// Sorted text makes the comparison independent of the order in which lines were loaded. The date
// stands first as yyyy/mm/dd, so the result runs by day. Nothing is made unique: a line loaded
// twice appears twice and breaks equality.
QStringList describeAll(const TOwnedList<TTimeData>& lines)
{
    QStringList all;
    for (const auto& line : lines)
        all << describe(*line);
    all.sort();
    return all;
}

// Times are given as four digits and cut into hour and minute texts: "0930" becomes "09" and "30",
// and "9999" becomes "99" twice. Fields not named here keep the defaults of TTimeData, so a test
// sets just what it wants to see again.
std::unique_ptr<TTimeData> makeLine(int sigenCD, int syuruiCD, int kikanCD, rtl::TDateTime date,
                                    const QString& start, const QString& end)
{
    auto line = std::make_unique<TTimeData>();
    line->Date = date;
    line->SigenCD = sigenCD;
    line->SyuruiCD = syuruiCD;
    line->KikanCD = kikanCD;
    line->StartHour = start.left(2);
    line->StartMin = start.right(2);
    line->EndHour = end.left(2);
    line->EndMin = end.right(2);
    return line;
}

// Tests share one database and are kept apart by the transaction that SetUp opens and TearDown
// rolls back. A test that commits steps out of this protection and must remove its rows itself.
class ScheduleStore : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(db::EngineKind::SQLite);
        // The error is kept instead of asserted here, so that SetUp can fail each test with its
        // text. After an error the database pointer stays null, which TearDown has to allow for.
        creationError = demo->creationError();
        if (!creationError.isEmpty())
            return;
        database = &demo->database();
        // These inserts run before the first test opens its transaction, so the rollback at the
        // end of a test does not take the agencies away.
        db::Query insert(*database);
        for (const char* row : kAgencyRows) {
            insert.setSql(QString::fromUtf8(row));
            insert.execute();
        }
    }

    static void TearDownTestSuite()
    {
        // The pointer refers to the database held by demo, so it is cleared before its owner is
        // destroyed.
        database = nullptr;
        demo.reset();
    }

    void SetUp() override
    {
        // A failed assertion leaves SetUp at once. GoogleTest then skips the test body but still
        // runs TearDown, which meets empty query pointers and a null database.
        ASSERT_TRUE(creationError.isEmpty()) << qPrintable(creationError);
        // Every test works inside a transaction of its own, rolled back at the end.
        database->startTransaction();
        // Two queries are made because the store's functions take a pair of them. Both work on the
        // fixture's database and therefore inside the transaction just started.
        query1 = std::make_unique<db::Query>(*database);
        query2 = std::make_unique<db::Query>(*database);
        context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        buildMaster(day(2011, 6, 1));
    }

    void TearDown() override
    {
        // The queries are destroyed before the rollback, so no result set of theirs is still open
        // when the transaction ends.
        query1.reset();
        query2.reset();
        if (database)
            database->rollback();
    }

    // The validity begins in April 2000 and no end is set, so a kind covers both months used here,
    // June 2011 and June 2012. The unit decides how a stored period comes back: with "3" a row
    // valid from the 3rd to the 5th is loaded as three lines, with "2" as one.
    void addKind(int sigenCD, int syuruiCD, const char* santeiTani)
    {
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = sigenCD;
        kind->SyuruiCD = syuruiCD;
        kind->TekiyoStart = day(2000, 4, 1);
        kind->SanteiTani = QString::fromLatin1(santeiTani);
        master.SigenSyuList.push_back(std::move(kind));
    }

    // The office code given here is what a save writes beside the agency: a line of agency 9101 is
    // stored with office 91, although the line itself carries no office code.
    void addKikan(int kikanCD, int sigenCD, int jigyosyoCD)
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->SigenCD = sigenCD;
        kikan->JigyosyoCD = jigyosyoCD;
        master.KikanList.push_back(std::move(kikan));
    }

    void addSigen(int sigenCD, const char* bunrui)
    {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = sigenCD;
        sigen->TekiyoStart = day(2000, 4, 1);
        sigen->ServiceBunruiKbn = QString::fromLatin1(bunrui);
        master.SigenList.push_back(std::move(sigen));
    }

    // Appends to the master's lists and does not empty them, so building for another month needs
    // the old kinds and agencies cleared first. SetTaisyoMonth comes after the additions; a test
    // that adds entries later calls it again.
    void buildMaster(rtl::TDateTime month)
    {
        addKind(110, 10, "1");
        addKind(110, 20, "1");
        addKind(120, 10, "2");
        addKind(180, 10, "3");
        addKind(410, 10, "1");
        addKind(600, 10, "1");
        addKikan(9600, 600, 96);
        addKikan(9101, 110, 91);
        addKikan(9102, 110, 92);
        addKikan(9120, 120, 93);
        addKikan(9180, 180, 94);
        addKikan(9151, 150, 95);
        addKikan(9152, 150, 97);
        addKikan(9410, 410, 98);
        addSigen(110, "010");
        addSigen(120, "090");
        master.SetTaisyoMonth(month);
    }

    // The kind selects the tables. As the tests show, 0 is the simulation, 2 the plan in HOMECARE,
    // 4 the plan in KANGO and 5 the one in CAREPLAN, while 3 is refused. Loaded lines are added
    // behind those already in the list, so a list used again must be cleared first. The
    // recipient's per-diem days are filled on the way.
    bool load(int sigenCD, int kikanCD, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
              TOwnedList<TTimeData>& lines)
    {
        return fLoadTimeList(*query1, *query2, sigenCD, kikanCD, kId, from, to, kind, master, 1, riyosya,
                             lines, context);
    }

    // A save replaces what the given office may see in the period, so an empty list deletes. It
    // also stores the per-diem days held in riyosya at that moment. Kinds 1 and 5 are refused
    // here, though 5 can be loaded.
    bool save(int sigenCD, int kikanCD, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
              TOwnedList<TTimeData>& lines)
    {
        return fSaveTimeList(*query1, *query2, sigenCD, kikanCD, kId, from, to, kind, master, 1, riyosya,
                             lines, context);
    }

    // Takes the part of the statement after "from", that is a table and its condition. The query
    // runs on the fixture's own database, so it sees rows that the open transaction has not
    // committed.
    qint64 count(const QString& sql)
    {
        db::Query query(*database);
        query.setSql(QStringLiteral("select count(*) as 件数 from ") + sql);
        query.open();
        return query.field(QStringLiteral("件数")).asInteger();
    }

    void execute(const QString& sql)
    {
        db::Query query(*database);
        query.setSql(sql);
        query.execute();
    }

    // A month of every kind of line the plan holds, as the care-planning office sees it.
    TOwnedList<TTimeData> june2011()
    {
        TOwnedList<TTimeData> lines;
        auto visit = makeLine(110, 10, 9101, day(2011, 6, 10), QStringLiteral("0900"), QStringLiteral("1000"));
        // Planned items 10 and 20 and actual item 30 are kept apart by the store. Together with
        // item 55 of the period line the planned ones make three item rows; the rental's 1001 is
        // not among them, as rentals have a table of their own.
        visit->SanteiKomokuList.add(QStringLiteral("10"));
        visit->SanteiKomokuList.add(QStringLiteral("20"));
        visit->JisiKomokuList.add(QStringLiteral("30"));
        visit->JisiJyokyo = 2;
        visit->JisiDate = day(2011, 6, 10);
        visit->JisiSyuruiCD = 20;
        visit->JisiStartHour = QStringLiteral("09");
        visit->JisiStartMin = QStringLiteral("15");
        visit->JisiEndHour = QStringLiteral("10");
        visit->JisiEndMin = QStringLiteral("05");
        visit->Siikiti = 20;
        visit->KyufuKbn = QStringLiteral("1");  // cleared: a month after January 2002
        lines.push_back(std::move(visit));

        // An agency of -1 stands for none: it is stored as null and loaded as -1 again. The 2 in
        // StartTimeEdaNo differs from the usual 1, so the test can see that the number is kept.
        auto noAgency = makeLine(110, 20, -1, day(2011, 6, 11), QStringLiteral("1400"), QStringLiteral("1530"));
        noAgency->StartTimeEdaNo = 2;
        noAgency->HokenTaisyo = 2;
        lines.push_back(std::move(noAgency));

        // Resource 180 has unit "3", so this one line is stored as one row and loaded as three,
        // dated the 3rd, 4th and 5th, each with item 55 and the amount 1200.
        auto period = makeLine(180, 10, 9180, day(2011, 6, 3), QStringLiteral("0000"), QStringLiteral("2400"));
        period->TekiyoStart = day(2011, 6, 3);
        period->TekiyoEnd = day(2011, 6, 5);
        period->SanteiKomokuList.add(QStringLiteral("55"));
        period->Kingaku = 1200;
        lines.push_back(std::move(period));

        // Resource 120 has unit "2": the line stays a single one dated the 1st, but its validity
        // to the 30th lets it be found by a load that begins later in the month.
        auto once = makeLine(120, 10, 9120, day(2011, 6, 1), QStringLiteral("0000"), QStringLiteral("2400"));
        once->TekiyoStart = day(2011, 6, 1);
        once->TekiyoEnd = day(2011, 6, 30);
        lines.push_back(std::move(once));

        // A rental has no kind (0) and no time of day, which the lines express by 9999 at both
        // ends. Its performed state is left unset here; the load gives it as 2.
        auto rental = makeLine(150, 0, 9151, day(2011, 6, 1), QStringLiteral("9999"), QStringLiteral("9999"));
        rental->SanteiKomokuList.add(QStringLiteral("1001"));
        rental->Kingaku = 5000;
        rental->JituNissu = 30;
        rental->YoguSeq = 3;
        rental->Tekiyo = QStringLiteral("車いす");
        rental->Biko = QStringLiteral("備考");
        lines.push_back(std::move(rental));

        // Building the lines also changes the fixture's recipient, so the next save writes a
        // per-diem row. The third character of "001" is the 3rd of the month, read back as
        // ReigaiHiwari[3].
        riyosya.ReigaiHiwariKbn = QStringLiteral("2");
        riyosya.SetReigaiHiwari(QStringLiteral("001"));
        return lines;
    }

    static std::unique_ptr<calctest::DemonstrationDatabase> demo;
    static db::Database* database;
    static QString creationError;

    // The messages are declared before the guard because members are built in this order and
    // destroyed in reverse: the guard needs the service when it is made and must be gone before
    // the service is.
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    std::unique_ptr<db::Query> query1;
    std::unique_ptr<db::Query> query2;
    TMasterInfo master;
    TRiyosyaInfo riyosya;
    THostFuncParam context;
};

std::unique_ptr<calctest::DemonstrationDatabase> ScheduleStore::demo;
db::Database* ScheduleStore::database = nullptr;
QString ScheduleStore::creationError;

// Both days belong to the period: a stay open from the 1st gives 30 registration lines for June.
const rtl::TDateTime kFrom = day(2011, 6, 1);
const rtl::TDateTime kTo = day(2011, 6, 30);

// Five lines are saved and seven loaded. The rows are four plan rows and one rental; on loading,
// the period row turns into three lines, which gives 2 visits + 3 days + 1 once-dated line + 1
// rental.
TEST_F(ScheduleStore, AMonthSavedAndLoadedAgainIsUnchangedAndEachPeriodLineIsStoredOnce)
{
    TOwnedList<TTimeData> lines = june2011();
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));
    EXPECT_TRUE(messages.messages().empty());

    // The period line valid 3rd to 5th is one row; the rental is a row of its own table.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 4);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具 where ＩＤ番号 = '8000001********'")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間例外日割日 where 利用者ID = '8000001********'"
                                   " and 年月 = '201106' and 例外日割日 like '001%'")),
              1);
    // The office code comes from the agency; a line without an agency stores none.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'"
                                   " and サービス機関ＣＤ = 9101 and 事業所ＣＤ = 91")),
              1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'"
                                   " and サービス機関ＣＤ is null and 事業所ＣＤ is null and 開始時間枝番 = 2")),
              1);
    // Plan items under データ区分 1, the performed line's actual items under 2.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where ＩＤ番号 = '8000001********'"
                                   " and データ区分 = '1'")),
              3);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where ＩＤ番号 = '8000001********'"
                                   " and データ区分 = '2' and 算定項目ＣＤ = 30")),
              1);

    TRiyosyaInfo reloadedRecipient;
    TOwnedList<TTimeData> first;
    // The recipient still holds what june2011 put there, so it is emptied first; the values
    // checked after the load can then have come from the database alone.
    riyosya.SetReigaiHiwari(QString());
    riyosya.ReigaiHiwariKbn.clear();
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 2, first));
    EXPECT_EQ(riyosya.ReigaiHiwariKbn, QStringLiteral("2"));
    EXPECT_EQ(riyosya.ReigaiHiwari[3], QStringLiteral("1"));
    // 2 visits, the period line on three days, the once-dated line and the rental.
    ASSERT_EQ(first.size(), 7u);

    const QStringList loaded = describeAll(first);
    // Compares beginnings, so an expected text can stop at the last field it cares about and leave
    // the remaining ones open.
    const auto has = [&](const QString& text) {
        return std::any_of(loaded.begin(), loaded.end(), [&](const QString& line) { return line.startsWith(text); });
    };
    // Read by the order in describe: branch number 1, Siikiti 20, no validity dates (0 and 0), an
    // empty KyufuKbn, HokenTaisyo 1, planned items 10 and 20, amount 0. The empty field shows that
    // the "1" given to KyufuKbn was not kept.
    EXPECT_TRUE(has(QStringLiteral("2011/06/10|110|10|9101|0900-1000|1|20|0|0||1|10/20|0|")));
    EXPECT_TRUE(has(QStringLiteral("2011/06/11|110|20|-1|1400-1530|2|0|0|0||2||0|")));
    // The text ends after Siikiti, before the validity dates, so these three checks settle the
    // days of the period line without fixing which validity each day carries.
    EXPECT_TRUE(has(QStringLiteral("2011/06/04|180|10|9180|0000-2400|1|0|")));
    EXPECT_TRUE(has(QStringLiteral("2011/06/05|180|10|9180|0000-2400|1|0|")));
    EXPECT_TRUE(has(QStringLiteral("2011/06/03|180|10|9180|0000-2400|1|0|")));
    EXPECT_TRUE(has(QStringLiteral("2011/06/01|150|0|9151|9999-9999|")));
    for (const auto& line : first) {
        if (line->SigenCD == 180) {
            EXPECT_EQ(line->SanteiKomokuList.strings(), QStringList{QStringLiteral("55")});
            EXPECT_EQ(line->Kingaku, 1200);
        }
        if (line->SigenCD == 150) {
            EXPECT_EQ(line->Kingaku, 5000);
            EXPECT_EQ(line->Tekiyo, QStringLiteral("車いす"));
            // Nothing in june2011 sets this for the rental, so the 2 comes from the store and not
            // from the saved line.
            EXPECT_EQ(line->JisiJyokyo, 2);
        }
        if (line->SigenCD == 110 && line->KikanCD == 9101) {
            EXPECT_EQ(line->JisiKomokuList.strings(), QStringList{QStringLiteral("30")});
            EXPECT_EQ(line->JisiStartHour + line->JisiStartMin, QStringLiteral("0915"));
            EXPECT_EQ(line->JisiSyuruiCD, 20);
            EXPECT_TRUE(line->KyufuKbn.isEmpty());
        }
        // Lines read from stored rows have 0 here; the lines generated from registered items in
        // the 2012 test have 1.
        EXPECT_EQ(line->SyukeiTaisyo, 0);
    }

    // Saving what was loaded and loading it again changes nothing.
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, first));
    TOwnedList<TTimeData> second;
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 2, second));
    EXPECT_EQ(describeAll(second), loaded);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 4);
}

// Counts the events it is sent.
class EventCounter : public QObject {
public:
    int events = 0;
    // Counts events of type User and reports them as handled. Other types go on to QObject, whose
    // normal handling must not be lost.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++events;
        return true;
    }
};

// Between its rows a load keeps the screens alive: without a pump of its caller's it handles
// the waiting events at its first row; given the pump of a run, it leaves them to that pump,
// which handles them only once its interval has passed.
TEST_F(ScheduleStore, ALoadHandlesTheWaitingEventsThroughItsOwnPumpOrTheCallers)
{
    TOwnedList<TTimeData> lines = june2011();
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));
    EventCounter screen;

    // Posting only queues the event, and the queue takes ownership of it. The counter stays at 0
    // until something handles posted events, so a 1 after the load proves that the load did.
    QCoreApplication::postEvent(&screen, new QEvent(QEvent::User));
    TOwnedList<TTimeData> own;
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 2, own));
    EXPECT_EQ(screen.events, 1);

    ui::MessagePump runPump(std::chrono::hours(1));
    // This first call starts the hour. Without it the pump's first call would come from inside the
    // load and would handle the event there.
    runPump.pump();
    QCoreApplication::postEvent(&screen, new QEvent(QEvent::User));
    TOwnedList<TTimeData> given;
    // Called directly because the wrapper has no parameter for a pump. The null in front means
    // that no recipient was read ahead, so the load reads everything itself.
    ASSERT_TRUE(carecalc::loadTimeList(nullptr, *query1, *query2, 600, 9600, kId, kFrom, kTo, 2, master, 1, riyosya,
                                       given, context, &runPump));
    EXPECT_EQ(screen.events, 1);
    EXPECT_EQ(describeAll(given), describeAll(own));
    // Delivers what is still queued. The count going from 1 to 2 shows that the load had left the
    // event waiting and had not lost it.
    QCoreApplication::sendPostedEvents(&screen);
    EXPECT_EQ(screen.events, 2);
}

TEST_F(ScheduleStore, TheSimulationKeepsPlanItemsOnlyAndTheCallersLinesStay)
{
    TOwnedList<TTimeData> lines = june2011();
    ASSERT_TRUE(fSaveTimeList(*query1, *query2, 600, 9600, kId, kFrom, kTo, 0, master, 1, riyosya, lines, context));
    // The same split as in the plan, four rows and one rental, but in the simulation's own tables;
    // the plan table has to stay empty.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間ｼﾐｭﾚｰｼｮﾝ where ＩＤ番号 = '8000001********'")), 4);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間シミュ福祉用具 where ＩＤ番号 = '8000001********'")), 1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 0);

    TOwnedList<TTimeData> loaded;
    // A line already in the list, dated in May so that it cannot be mistaken for a loaded one. The
    // load must add behind it: 1 + 7 gives 8, with this line still in front.
    loaded.push_back(makeLine(110, 10, 9101, day(2011, 5, 2), QStringLiteral("0800"), QStringLiteral("0900")));
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 0, loaded));
    ASSERT_EQ(loaded.size(), 8u);
    EXPECT_EQ(loaded.front()->Date, day(2011, 5, 2));
    for (const auto& line : loaded) {
        // The date is needed in this condition, because the line of May has the same resource and
        // agency but no items.
        if (line->SigenCD == 110 && line->KikanCD == 9101 && line->Date == day(2011, 6, 10)) {
            EXPECT_EQ(line->SanteiKomokuList.strings(), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
            // The saved visit did carry actual item 30; the simulation drops it, while the plan of
            // kind 2 keeps it.
            EXPECT_TRUE(line->JisiKomokuList.isEmpty());
        }
    }
}

TEST_F(ScheduleStore, AVisitOutsideThePeriodIsNotLoadedButALineDatedOnceForItsValidityIs)
{
    TOwnedList<TTimeData> lines = june2011();
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));

    TOwnedList<TTimeData> loaded;
    // The period asked for, the 11th to the 20th, is shorter than the month that was saved, so the
    // stored rows fall on both sides of its start.
    ASSERT_TRUE(load(600, 9600, day(2011, 6, 11), day(2011, 6, 20), 2, loaded));
    QList<int> resources;
    for (const auto& line : loaded)
        resources << line->SigenCD;
    std::sort(resources.begin(), resources.end());
    // The visit of the 10th and the period line of the 3rd to 5th stay out; the once-dated
    // line of the 1st and the rental of the month come in.
    EXPECT_EQ(resources, (QList<int>{110, 120, 150}));
}

TEST_F(ScheduleStore, AnOfficeSeesItsOwnLinesAndRentalsAndTheCarePlanningOfficeSeesAll)
{
    TOwnedList<TTimeData> lines = june2011();
    // A second agency of the same resource, so that the loads below have to separate by agency and
    // not merely by resource.
    lines.push_back(makeLine(110, 10, 9102, day(2011, 6, 12), QStringLiteral("1000"), QStringLiteral("1100")));
    auto otherRental = makeLine(150, 0, 9152, day(2011, 6, 1), QStringLiteral("9999"), QStringLiteral("9999"));
    otherRental->SanteiKomokuList.add(QStringLiteral("1002"));
    lines.push_back(std::move(otherRental));
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));

    TOwnedList<TTimeData> visits;
    // Seen from agency 9102, neither the visit of 9101 nor the one without an agency appears,
    // though all three belong to resource 110.
    ASSERT_TRUE(load(110, 9102, kFrom, kTo, 2, visits));
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits.front()->KikanCD, 9102);

    TOwnedList<TTimeData> rentals;
    ASSERT_TRUE(load(150, 9152, kFrom, kTo, 2, rentals));
    ASSERT_EQ(rentals.size(), 1u);
    EXPECT_EQ(rentals.front()->SanteiKomokuList.strings(), QStringList{QStringLiteral("1002")});

    TOwnedList<TTimeData> all;
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 2, all));
    // The seven lines of june2011 and the two added above.
    EXPECT_EQ(all.size(), 9u);

    // An office's save replaces its own lines only.
    TOwnedList<TTimeData> none;
    // An empty list from agency 9102 removes its one visit: five plan rows become four. The rental
    // save after it does the same in the other table, where two rows become one.
    ASSERT_TRUE(save(110, 9102, kFrom, kTo, 2, none));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 4);
    ASSERT_TRUE(save(150, 9152, kFrom, kTo, 2, none));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画福祉用具 where ＩＤ番号 = '8000001********'")), 1);
}

TEST_F(ScheduleStore, UnknownKindsAndSavingTheCarePlanningKindGiveFalseAndTouchNothing)
{
    TOwnedList<TTimeData> lines = june2011();
    // An unsupported kind is a plain false with no message, unlike a database error, which is
    // shown. The count of 0 afterwards makes sure that no rows were written before the refusal.
    EXPECT_FALSE(save(600, 9600, kFrom, kTo, 5, lines));
    EXPECT_FALSE(save(600, 9600, kFrom, kTo, 1, lines));
    EXPECT_FALSE(fSaveGekkanTimeList(*query1, *query2, 600, 9600, kId, kFrom, kTo, 3, master, 1, riyosya, lines,
                                     context));
    TOwnedList<TTimeData> loaded;
    EXPECT_FALSE(load(600, 9600, kFrom, kTo, 3, loaded));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 0);

    // The care-planning kind reads its own schema.
    execute(QStringLiteral("insert into CAREPLAN.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間,"
                           " 開始時間枝番, 終了時間, サービス機関ＣＤ) values ('8000001********',"
                           " to_date('2011/06/07'), 110, 10, 1300, 1, 1400, 9101)"));
    EXPECT_TRUE(load(600, 9600, kFrom, kTo, 5, loaded));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front()->StartHour + loaded.front()->StartMin, QStringLiteral("1300"));
}

TEST_F(ScheduleStore, PerDiemDaysAreStoredOnlyWhenSetByHandWithADaySet)
{
    struct Case {
        const char* kbn;
        const char* flags;
        qint64 rows;
    };
    // A row needs both the setting "2" and at least one day set: "2" without a day and "1" with
    // the 2nd set store nothing. The storing case is last, so the zeros before it mean that
    // nothing was written and not that an older row was removed.
    const Case cases[] = {{"2", "0000000000000000000000000000000", 0},
                          {"1", "0100000000000000000000000000000", 0},
                          {"2", "0100000000000000000000000000000", 1}};
    for (const Case& c : cases) {
        // The list is empty on purpose: the per-diem row depends on the recipient alone and is
        // stored even when the month has no lines.
        TOwnedList<TTimeData> lines;
        riyosya.ReigaiHiwariKbn = QString::fromLatin1(c.kbn);
        riyosya.SetReigaiHiwari(QString::fromLatin1(c.flags));
        ASSERT_TRUE(save(110, 9101, kFrom, kTo, 2, lines));
        EXPECT_EQ(count(QStringLiteral("HOMECARE.月間例外日割日 where 利用者ID = '8000001********'")), c.rows)
            << c.kbn << " " << c.flags;
    }
}

TEST_F(ScheduleStore, AFailingSaveShowsTheSaveMessageAndTheCallerRollsItsWorkBack)
{
    TOwnedList<TTimeData> lines = june2011();
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));
    // The month is committed so that the rollback further down has a stored state to return to. A
    // new transaction must follow, since the failing save is meant to happen inside one.
    database->commit();
    database->startTransaction();

    // Two visits with one key: the second insert fails after the first was written.
    TOwnedList<TTimeData> twice;
    // The two visits differ only in their end, 1000 against 0930. The end time is not part of the
    // key, so the second insert breaks the unique rule, which the message reports as ORA-00001.
    twice.push_back(makeLine(110, 10, 9101, day(2011, 6, 20), QStringLiteral("0900"), QStringLiteral("1000")));
    twice.push_back(makeLine(110, 10, 9101, day(2011, 6, 20), QStringLiteral("0900"), QStringLiteral("0930")));
    EXPECT_FALSE(save(600, 9600, kFrom, kTo, 2, twice));
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& shown = messages.lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("介護給付費点数計算"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("データの保存中"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00001"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("月間ケアプラン"))) << qPrintable(shown.text);
    // Inside the caller's transaction the month is half replaced ...
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 1);

    // ... and the caller's rollback brings the stored month back whole.
    database->rollback();
    database->startTransaction();
    TOwnedList<TTimeData> loaded;
    ASSERT_TRUE(load(600, 9600, kFrom, kTo, 2, loaded));
    EXPECT_EQ(loaded.size(), 7u);

    // Clean up what this test committed.
    TOwnedList<TTimeData> none;
    // The load above set this to "2" again. Left so, the cleaning save would store a per-diem row,
    // and the commit would keep it for the tests that follow.
    riyosya.ReigaiHiwariKbn.clear();
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, none));
    // The deletion has to be committed, or the rollback in TearDown would bring the month back.
    // The transaction opened after it is the one TearDown rolls back.
    database->commit();
    database->startTransaction();
}

TEST_F(ScheduleStore, RegistrationDaysComeFromTheUsageHistoryLessHospitalAndAbsenceDaysAndAreNeverStored)
{
    // The stay begins in May and ends on the 10th, so cut to the period it offers the days 1 to
    // 10.
    execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                           " values ('8000001********', 9410, to_date('2011/05/20'), to_date('2011/06/10'))"));
    // The flag beside a date tells whether that day is taken out. Admission on the 4th has '0' and
    // the 4th stays; discharge on the 6th has '1' and goes, together with the 5th between them.
    execute(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                           " values ('8000001********', to_date('2011/06/04'), '0', to_date('2011/06/06'), '1')"));
    // Item 4000 registered for the agency and the month 201106 is expected at the head of the
    // planned items of each generated day.
    execute(QStringLiteral("insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ)"
                           " values ('8000001********', 9410, 201106, 4000)"));
    // An overnight absence from the 8th (counted) to the 9th (not counted) removes the 8th;
    // an absence of another class and one from another agency remove nothing.
    const char* const absences[] = {"9410, to_date('2011/06/08'), '1', to_date('2011/06/09'), '0', '1'",
                                    "9410, to_date('2011/06/01'), '1', to_date('2011/06/02'), '1', '2'",
                                    "9101, to_date('2011/06/03'), '1', to_date('2011/06/03'), '1', '1'"};
    for (const char* absence : absences)
        execute(QStringLiteral("insert into BASIC.R利用者外泊外出履歴 (ＩＤ番号, サービス機関ＣＤ, 外泊外出日,"
                               " 外泊外出日算定区分, 帰所日, 帰所日算定区分, 外泊外出区分) values ('8000001********', ")
                + QString::fromUtf8(absence) + QLatin1Char(')'));
    // A visit of another resource and a line of the 4000 group are stored for the month.
    TOwnedList<TTimeData> stored;
    stored.push_back(makeLine(110, 9101, 9101, day(2011, 6, 7), QStringLiteral("0900"), QStringLiteral("1000")));
    stored.back()->SyuruiCD = 10;
    stored.push_back(makeLine(4011, 10, 9410, day(2011, 6, 8), QStringLiteral("1000"), QStringLiteral("1100")));
    // Saved as the care-planning office, which may write lines of any of these agencies, so both
    // rows are there when office 410 loads.
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, stored));

    TOwnedList<TTimeData> lines;
    ASSERT_TRUE(load(410, 9410, kFrom, kTo, 2, lines));
    QStringList days;
    for (const auto& line : lines) {
        if (line->SigenCD != 410)
            continue;
        days << rtl::formatDateTime(u"dd", line->Date);
        EXPECT_EQ(line->TorikomiJyotai, 999999999);
        EXPECT_EQ(line->SyuruiCD, 10);
        EXPECT_EQ(line->JisiSyuruiCD, 10);
        EXPECT_EQ(line->KikanCD, 9410);
        EXPECT_EQ(line->JisiJyokyo, 2);
        // A registration day covers the whole day, from 0000 to 2400.
        EXPECT_EQ(line->StartHour + line->StartMin + line->EndHour + line->EndMin, QStringLiteral("00002400"));
        EXPECT_EQ(line->KyufuKbn, QStringLiteral("0"));
        // The month's care-planning item, then the short-stay addition, on both sides (the
        // actual side sorted).
        EXPECT_EQ(line->SanteiKomokuList.strings(), (QStringList{QStringLiteral("4000"), QStringLiteral("340")}));
        EXPECT_EQ(line->JisiKomokuList.strings(), (QStringList{QStringLiteral("340"), QStringLiteral("4000")}));
    }
    // From the days 1 to 10 the hospital stay takes the 5th and 6th and the absence the 8th. The
    // list is not sorted before the comparison, so the order in which the load makes the days is
    // checked as well.
    EXPECT_EQ(days, (QStringList{"01", "02", "03", "04", "07", "09", "10"}));
    // Only the registration resources and the 4000 group stay.
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& line) { return line->SigenCD == 110; }));

    // The list now mixes seven generated days with the stored line of 4011. Saving it must write
    // back that line alone; stored days would be met again by the next load, which makes them
    // itself.
    ASSERT_TRUE(save(410, 9410, kFrom, kTo, 2, lines));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********' and 社会資源ＣＤ = 410")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********' and 社会資源ＣＤ = 4011")), 1);
}

TEST_F(ScheduleStore, HospitalDaysAreTakenOutOnlyWhereTheOfficeTakesItsFacilityDetailsFromTheSchedule)
{
    // A null end means that the stay goes on, so it fills June to its last day and offers 30 days.
    execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                           " values ('8000001********', 9410, to_date('2011/06/01'), null)"));
    // Admission on the 21st counts and there is no discharge, so the days 21 to 30 go: 30 - 10
    // leaves 20 where hospital days are taken out.
    execute(QStringLiteral("insert into BASIC.R利用者入退院履歴 (ＩＤ番号, 入院日, 入院日算定区分, 退院日, 退院日算定区分)"
                           " values ('8000001********', to_date('2011/06/21'), '1', null, null)"));
    // A null source means that no settings row is inserted at all, and a null import start is
    // written as SQL null. The last field is the number of lines expected for the month.
    struct Case {
        const char* source;
        const char* importStart;
        std::size_t days;
    };
    // Without a setting "1"; a setting "1" before its import start counts as "2".
    const Case cases[] = {{nullptr, nullptr, 20}, {"3", nullptr, 30}, {"1", "2011/07/01", 30}, {"1", "2011/06/15", 20}};
    for (const Case& c : cases) {
        // The cases run in one transaction, so the row of the case before has to go first;
        // otherwise its setting would still be there.
        execute(QStringLiteral("delete from BASIC.M環境設定S事業別 where サービス機関ＣＤ = 9410"));
        if (c.source)
            execute(QStringLiteral("insert into BASIC.M環境設定S事業別 (サービス機関ＣＤ, 施設明細取得先, 施設取込適用開始日)"
                                   " values (9410, '%1', %2)")
                        .arg(QString::fromLatin1(c.source),
                             c.importStart ? QStringLiteral("to_date('%1')").arg(QString::fromLatin1(c.importStart))
                                           : QStringLiteral("null")));
        TOwnedList<TTimeData> lines;
        ASSERT_TRUE(load(410, 9410, kFrom, kTo, 2, lines));
        // A start on 1 July lies after the month, so "1" is not yet in force and the 30 days stay
        // whole. A start on 15 June falls within the month, and the ten hospital days are taken
        // out.
        EXPECT_EQ(lines.size(), c.days) << (c.source ? c.source : "none");
    }
}

TEST_F(ScheduleStore, AFailingRegistrationDayStepIsShownAndTheLoadGoesOn)
{
    TOwnedList<TTimeData> stored;
    stored.push_back(makeLine(4011, 10, 9410, day(2011, 6, 8), QStringLiteral("1000"), QStringLiteral("1100")));
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, stored));
    // Dropped inside the test's transaction. SQLite rolls back changes to tables as well, so
    // TearDown restores it for the other tests.
    execute(QStringLiteral("drop table HOMECARE.月間居宅介護支援費"));

    TOwnedList<TTimeData> lines;
    // The result stays true although a step failed. The message is the sign of the failure, and
    // the lines read from the plan are still delivered.
    EXPECT_TRUE(load(410, 9410, kFrom, kTo, 2, lines));
    ASSERT_FALSE(messages.messages().empty());
    const ui::Message& shown = messages.messages().front();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("処理中に"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("ORA-00942"))) << qPrintable(shown.text);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("月間居宅介護支援費"))) << qPrintable(shown.text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->SigenCD, 4011);
}

// A facility-detail source that could not be read is none of the sources: the step ends
// (its error shown) instead of making the days as if stays and absences counted.
TEST_F(ScheduleStore, AFailedReadOfTheFacilityDetailSourceMakesNoRegistrationDays)
{
    execute(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日)"
                           " values ('8000001********', 9410, to_date('2011/06/01'), null)"));
    TOwnedList<TTimeData> lines;
    ASSERT_TRUE(load(410, 9410, kFrom, kTo, 2, lines));
    // The same load succeeds first with 30 days and no message, so the empty result further down
    // can be put down to the dropped table.
    ASSERT_EQ(lines.size(), 30u);
    ASSERT_TRUE(messages.messages().empty());

    execute(QStringLiteral("drop table BASIC.M環境設定S事業別"));
    // A load adds to the list it is given, so without this the 30 earlier lines would still be
    // counted.
    lines.clear();
    EXPECT_TRUE(load(410, 9410, kFrom, kTo, 2, lines));
    EXPECT_EQ(messages.messages().size(), 1u) << "the database error is shown";
    EXPECT_EQ(lines.size(), 0u);
}

TEST_F(ScheduleStore, TheNursingPlanIsRestrictedToTheOperationProjectsAgencies)
{
    // A project of its own: the seed's projects of group 1 are 1 and 2.
    execute(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, サービス機関IDS)"
                           " values (1, 9, '9101, x, 9102')"));
    // These two numbers name the project row inserted above. Its agency list holds an "x" between
    // two codes; the entry that is no number is passed over and the 9102 behind it still counts.
    context.inUnyoGroupID = 1;
    context.inUnyoProjectID = 9;
    TOwnedList<TTimeData> lines;
    lines.push_back(makeLine(110, 10, 9101, day(2011, 6, 7), QStringLiteral("0900"), QStringLiteral("1000")));
    lines.push_back(makeLine(110, 10, 9102, day(2011, 6, 7), QStringLiteral("1100"), QStringLiteral("1200")));
    lines.push_back(makeLine(120, 10, 9120, day(2011, 6, 1), QStringLiteral("0000"), QStringLiteral("2400")));
    // A save is not limited to the project's agencies in what it writes: the line of 9120 is
    // stored too and makes the third row.
    ASSERT_TRUE(save(110, 9101, kFrom, kTo, 4, lines));
    EXPECT_EQ(count(QStringLiteral("KANGO.月間利用計画 where ＩＤ番号 = '8000001********'")), 3);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 0);

    TOwnedList<TTimeData> loaded;
    ASSERT_TRUE(load(110, 9101, kFrom, kTo, 4, loaded));
    QList<int> agencies;
    for (const auto& line : loaded)
        agencies << line->KikanCD;
    std::sort(agencies.begin(), agencies.end());
    // Asked for by 9101, the nursing plan still gives the lines of 9102, because the project's
    // list decides here and not the single agency. The line of 9120 is stored but not in that
    // list, so it stays out.
    EXPECT_EQ(agencies, (QList<int>{9101, 9102}));

    TOwnedList<TTimeData> none;
    ASSERT_TRUE(save(110, 9101, kFrom, kTo, 4, none));
    // The deletion follows the same list: the rows of 9101 and 9102 go and the one of 9120
    // remains, 3 - 2 = 1.
    EXPECT_EQ(count(QStringLiteral("KANGO.月間利用計画 where ＩＤ番号 = '8000001********'")), 1);
}

TEST_F(ScheduleStore, TheExpansionLeavesClassifiedResourcesStoredAndSkipsDayCare)
{
    // Gives resource 120 a class in the database as well as in the master. It is the resource
    // whose stored row has to survive the save below.
    execute(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, サービス分類区分) values (120, '090')"));
    TOwnedList<TTimeData> lines;
    lines.push_back(makeLine(110, 10, 9101, day(2011, 6, 7), QStringLiteral("0900"), QStringLiteral("1000")));
    auto once = makeLine(120, 10, 9120, day(2011, 6, 1), QStringLiteral("0000"), QStringLiteral("2400"));
    once->TekiyoStart = day(2011, 6, 1);
    once->SanteiKomokuList.add(QStringLiteral("77"));
    lines.push_back(std::move(once));
    ASSERT_TRUE(save(600, 9600, kFrom, kTo, 2, lines));

    TOwnedList<TTimeData> expanded;
    expanded.push_back(makeLine(110, 10, 9101, day(2011, 6, 8), QStringLiteral("0900"), QStringLiteral("1000")));
    expanded.push_back(makeLine(500, 10, 9101, day(2011, 6, 9), QStringLiteral("0900"), QStringLiteral("1000")));
    // Replaces the month by the expanded lines with exceptions that the counts show: the stored
    // line of the classified resource 120 stays, and the new line of resource 500 is not written.
    ASSERT_TRUE(fSaveGekkanTimeList(*query1, *query2, 600, 9600, kId, kFrom, kTo, 2, master, 1, riyosya, expanded,
                                    context));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********' and 社会資源ＣＤ = 120")), 1);
    // The kept line must keep its items too. A row without its item 77 would pass the count before
    // this one.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画算定項目 where ＩＤ番号 = '8000001********'"
                                   " and 算定項目ＣＤ = 77")),
              1);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********' and 社会資源ＣＤ = 110"
                                   " and 日付 = to_date('2011/06/08')")),
              1);
    // The two rows are the kept line of 120 and the new visit of the 8th. The visit of the 7th has
    // been replaced and resource 500 has left nothing.
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 2);
}

TEST_F(ScheduleStore, FromApril2012RegisteredItemsAreGeneratedOnReadingAndNotStored)
{
    // SetUp has already filled the master for 2011 and buildMaster only appends, so the kinds and
    // agencies are cleared before it is built for 2012.
    master.SigenSyuList.clear();
    master.KikanList.clear();
    buildMaster(day(2012, 6, 1));
    // The kinds that the generated lines will carry: 5, with unit "2", for an item that counts
    // once in the month, and 200, with unit "3", for one that counts by the day.
    addKind(130, 5, "2");
    addKind(130, 200, "3");
    addKikan(9130, 130, 99);
    // The second number is the way an item is counted. Item 3300 with 3 becomes one line for the
    // month, item 3370 with 4 one line for each registered day.
    for (const auto& [code, hoho] : {std::pair{3300, 3}, std::pair{3370, 4}}) {
        auto kasan = std::make_unique<TKasan>();
        kasan->SigenCD = 130;
        kasan->SyuruiCD = 10;
        kasan->JigyosyoCD = -1;
        kasan->SanteiKomokuCD = code;
        kasan->SigenSanteiHoho = hoho;
        kasan->HiwariUmu = true;
        kasan->TekiyoKaisi = day(2000, 4, 1);
        master.KasanList.push_back(std::move(kasan));
    }
    // Called again because resource 130 was added after buildMaster had set the month.
    master.SetTaisyoMonth(day(2012, 6, 1));
    execute(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ,"
                           " 算定項目ＣＤ, 適用開始日, 算定区分) values (130, 10, 0, 0, 3300, to_date('2000/04/01'), 2)"));
    execute(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ,"
                           " 算定項目ＣＤ, 適用開始日, 算定区分) values (130, 10, 0, 0, 3370, to_date('2000/04/01'), 2)"));
    // Item 3300 runs from the 10th without an end and item 3370 from the 28th to the 29th, so one
    // monthly line and two daily lines are due.
    execute(QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日,"
                           " 適用終了日) values ('8000001********', 130, 9130, 3300, to_date('2012/06/10'), null)"));
    execute(QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日,"
                           " 適用終了日) values ('8000001********', 130, 9130, 3370, to_date('2012/06/28'),"
                           " to_date('2012/06/29'))"));
    riyosya.RiyosyaID = kId;

    const rtl::TDateTime from = day(2012, 6, 1);
    const rtl::TDateTime to = day(2012, 6, 30);
    TOwnedList<TTimeData> stored;
    stored.push_back(makeLine(110, 10, 9101, day(2012, 6, 7), QStringLiteral("0900"), QStringLiteral("1000")));
    stored.back()->SanteiKomokuList.add(QStringLiteral("1040"));
    ASSERT_TRUE(save(600, 9600, from, to, 2, stored));

    TOwnedList<TTimeData> first;
    ASSERT_TRUE(load(600, 9600, from, to, 2, first));
    ASSERT_EQ(first.size(), 4u);
    // The stored visit is first in the list and the generated lines follow it: the monthly one at
    // index 1, the daily ones at 2 and 3. The checks by index rest on this order.
    const TTimeData& monthly = *first[1];
    EXPECT_EQ(monthly.Date, day(2012, 6, 10));
    EXPECT_EQ(monthly.SigenCD, 130);
    EXPECT_EQ(monthly.SyuruiCD, 5);
    EXPECT_EQ(monthly.KikanCD, 9130);
    EXPECT_EQ(monthly.SyukeiTaisyo, 1);
    // Started after the first of the month: prorated from its start to the month's end.
    EXPECT_EQ(monthly.SanteiKomokuList.strings(),
              (QStringList{QStringLiteral("1040"), QStringLiteral("3300"), QStringLiteral("3140")}));
    EXPECT_EQ(monthly.HiwariFrom, day(2012, 6, 10));
    EXPECT_EQ(monthly.HiwariTo, to);
    EXPECT_EQ(monthly.JisiJyokyo, 2);
    EXPECT_EQ(monthly.JisiKomokuList.strings(), monthly.SanteiKomokuList.strings());
    // Index 2 is the 28th and index 3 the 29th (26 + i). These lines carry item 3370 without the
    // 3140 that comes with the prorated monthly line.
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(first[i]->Date, day(2012, 6, 26 + i));
        EXPECT_EQ(first[i]->SyuruiCD, 200);
        EXPECT_EQ(first[i]->SanteiKomokuList.strings(), (QStringList{QStringLiteral("1040"), QStringLiteral("3370")}));
        EXPECT_EQ(first[i]->SyukeiTaisyo, 1);
    }

    // The generated lines are not stored; reading the month again makes them anew.
    ASSERT_TRUE(save(600, 9600, from, to, 2, first));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.月間利用計画 where ＩＤ番号 = '8000001********'")), 1);
    TOwnedList<TTimeData> second;
    // The statements of a load without read-ahead are counted as the measure for the run below.
    const qint64 beforeAlone = database->executedStatements();
    ASSERT_TRUE(load(600, 9600, from, to, 2, second));
    const qint64 alone = database->executedStatements() - beforeAlone;
    EXPECT_EQ(describeAll(second), describeAll(first));

    // A run that read the recipient ahead: the same lines, the settings taken from its rows
    // instead of their three statements.
    carecalc::RecipientMonthBatch readAhead(*query2, from, 0);
    // The reading ahead takes place before the counter is noted, so its own statements are not
    // part of the comparison.
    ASSERT_TRUE(readAhead.read({kId}));
    TOwnedList<TTimeData> third;
    const qint64 beforeRun = database->executedStatements();
    ASSERT_TRUE(carecalc::loadTimeList(&readAhead, *query1, *query2, 600, 9600, kId, from, to, 2, master, 1, riyosya,
                                       third, context));
    // Three statements fewer is an exact figure: a query added to the load, or settings no longer
    // taken from the batch, changes it. The lines must be the same by either way.
    EXPECT_EQ(database->executedStatements() - beforeRun, alone - 3);
    EXPECT_EQ(describeAll(third), describeAll(first));
}

TEST(ScheduleStoreErrors, DatabaseErrorsShowTheLoadOrSaveMessageWithTheTable)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    // An in-memory database with no tables, so the first statement that touches one fails,
    // reported as ORA-00942. No transaction is opened, as nothing can be written.
    db::Database empty(QStringLiteral("TESSIVANE"), db::ConnectionParameters::inMemory());
    db::Query query1(empty);
    db::Query query2(empty);
    TMasterInfo master;
    TRiyosyaInfo riyosya;
    THostFuncParam context;
    TOwnedList<TTimeData> lines;

    // The opening tells a failed load from a failed save, and the subject is the table or plan
    // name that the message must contain.
    struct Case {
        bool save;
        int sigenCD;
        quint8 kind;
        const char* opening;
        const char* subject;
    };
    // Kind 4 fails at the table of operation projects for loading and saving alike, because the
    // project's agencies are read before the plan itself.
    const Case cases[] = {
        {false, 110, 2, "処理中に", "月間ｼﾐｭﾚｰｼｮﾝ"},
        {false, 150, 0, "処理中に", "月間シミュ福祉用具"},
        {false, 110, 4, "処理中に", "UG運用事業"},
        {true, 110, 2, "データの保存中", "HOMECARE.月間利用計画 A"},
        {true, 150, 2, "データの保存中", "月間ケアプラン"},
        {true, 110, 4, "データの保存中", "UG運用事業"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below means one message for this call
        // and not the sum of the calls before.
        messages.clear();
        const bool result = c.save ? fSaveTimeList(query1, query2, c.sigenCD, 9101, kId, kFrom, kTo, c.kind, master, 1,
                                                   riyosya, lines, context)
                                   : fLoadTimeList(query1, query2, c.sigenCD, 9101, kId, kFrom, kTo, c.kind, master, 1,
                                                   riyosya, lines, context);
        EXPECT_FALSE(result) << c.subject;
        ASSERT_EQ(messages.messages().size(), 1u) << c.subject;
        const QString text = messages.lastMessage().text;
        EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("介護給付費点数計算"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.opening))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("ORA-00942"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.subject))) << qPrintable(text);
    }
}

} // namespace
