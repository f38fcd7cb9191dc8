// The rehabilitation plan: the item lists of each layout, the header and item rows as
// stored and read back, values copied from a stored plan of the other layout, the ADL and
// IADL totals, the delete of all four tables, the history of a recipient's plans and the
// atomicity of a save and a delete.

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The ID is a text whose leading zeros count; it is set with SetText and written the same way in
// the SQL below.
const QString kRecipient = QStringLiteral("0000000021");
constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// The tests address these by position, so the order is fixed: 0 the header, 1 body functions, 2
// activities, 3 environment.
const QStringList kTables = {QStringLiteral("DAY.リハビリ計画書アセス"), QStringLiteral("DAY.リハ計画アセス心身"),
                             QStringLiteral("DAY.リハ計画アセス活動"), QStringLiteral("DAY.リハ計画アセス環境")};

// The three item lists hold different classes whose ID fields have different names, so the caller
// passes the accessor. It is a plain function pointer, which means the lambdas given to it can't
// capture anything.
std::vector<int> idsOf(const TZXList& AList, TZXNumber* (*AID)(TObject*))
{
    std::vector<int> ids;
    for (int index = 0; index < AList.Count(); ++index)
        ids.push_back(AID(AList.Items(index))->Number());
    return ids;
}

// The cast result is used without a null check, so the list must hold nothing but TZBAccessKatudo
// objects; the two helpers below rely on the same for their classes.
std::vector<int> katudoIDs(const TZBRihaKeikakuAssess& APlan)
{
    return idsOf(*APlan.AccessKatudoList, [](TObject* O) { return zx::zx_cast<TZBAccessKatudo>(O)->AccessID; });
}

std::vector<int> sinsinIDs(const TZBRihaKeikakuAssess& APlan)
{
    return idsOf(*APlan.AccessSinsinKinoList,
                 [](TObject* O) { return zx::zx_cast<TZBAccessSinsinKino>(O)->SinsinKinoID; });
}

std::vector<int> kankyoIDs(const TZBRihaKeikakuAssess& APlan)
{
    return idsOf(*APlan.AccessKankyoList, [](TObject* O) { return zx::zx_cast<TZBAccessKankyo>(O)->KankyoID; });
}

class RihaFixture : public zxtest::HostOnEngine {
protected:
    explicit RihaFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base class only ends the base SetUp, so control comes back here; without
        // this return the schemas would be loaded for a test that is not going to run.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.loadSchema(QStringLiteral("DAY"));
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }
    void run(const QString& sql) { host.run(sql); }
    // An empty condition counts the whole table.
    int count(const QString& table, const QString& where = QString())
    {
        return scalar(QStringLiteral("select count(*) from ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
            .toInt();
    }
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // Fills a key in place, for a plan as well as for a history view. Group, project, subject and
    // user are the same throughout, so plans differ only by event, date, task and recipient.
    static void keyOf(TZXOpenKey& key, int eventID, rtl::TDateTime eventDate, int task = kTask,
                      const QString& recipient = kRecipient)
    {
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXUnyoProjectID()->SetNumber(kProject);
        key.ZXUnyoGyomuID()->SetNumber(task);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(recipient);
        key.ZXUserID()->SetNumber(9);
        // Event ID 0 stands for a key without an event: its date and ID stay unset, as the history
        // view needs them when it lists many plans instead of reading one.
        if (eventID != 0) {
            key.ZXEventDate()->SetDate(eventDate);
            key.ZXEventID()->SetNumber(eventID);
        }
    }

    // A plan of the layout with its lists built, keyed as given.
    static std::unique_ptr<TZBRihaKeikakuAssess> plan(int eventID, const QString& layout,
                                                      rtl::TDateTime eventDate = ymd(2024, 4, 1), int task = kTask)
    {
        auto created = std::make_unique<TZBRihaKeikakuAssess>();
        keyOf(*created->ZXOpenKey(), eventID, eventDate, task);
        created->SyosikiKbn->SetText(layout);
        created->SakuseiDate->SetDate(eventDate);
        // Must follow the layout, because SetAccessList picks the items by SyosikiKbn; called
        // earlier, it would build the older lists even for "2".
        created->SetAccessList();
        return created;
    }

    // Sets neither a layout nor any lists, so whatever a test finds afterwards came from the
    // database. The event date is part of the key, and its default therefore has to agree with
    // that of plan().
    std::unique_ptr<TZBRihaKeikakuAssess> loaded(int eventID, rtl::TDateTime eventDate = ymd(2024, 4, 1))
    {
        auto created = std::make_unique<TZBRihaKeikakuAssess>();
        keyOf(*created->ZXOpenKey(), eventID, eventDate);
        EXPECT_TRUE(created->LoadFromDB());
        return created;
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper;
    // the calling test goes on with its next line.
    void save(TZBRihaKeikakuAssess& APlan) { ASSERT_TRUE(inTransaction([&] { return APlan.SaveToDB(); })); }

    // Reads the stored value past the plan class, so that a mistake made alike in saving and
    // loading can't cancel itself out.
    QString katudoColumn(int eventID, int item, const char* column)
    {
        return scalar(QStringLiteral("select %1 from DAY.リハ計画アセス活動 where イベントID = %2 and アセスメントID = %3")
                          .arg(QString::fromUtf8(column))
                          .arg(eventID)
                          .arg(item));
    }
};

class RihaKeikakuAssessTest : public zxtest::OnEngines<RihaFixture> {};

// Works for each case struct with a name member; here these are LayoutCase and StoredValueCase.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// --- The lists of each layout --------------------------------------------------------------

struct LayoutCase {
    const char* name;
    const char* layout;
    int sinsin;
    int katudo;
    int kankyo;
    // Tells the layouts apart: item 60 exists in the older lists only and item 320 in the newer
    // ones only, so one flag settles both lookups.
    bool hasItem60;
};

class RihaLayoutTest : public zxtest::OnEngines<RihaFixture, std::tuple<db::EngineKind, LayoutCase>> {};

// The counts are checked three times, in memory, in the tables and after reading back, so a
// failure shows at which step an entry was lost.
TEST_P(RihaLayoutTest, ALayoutSavesAndLoadsEveryEntryOfItsLists)
{
    const LayoutCase& layout = std::get<1>(GetParam());
    auto stored = plan(1, QString::fromUtf8(layout.layout));
    // The lists are checked before the save, since the row counts below would mean nothing if the
    // plan had been built wrongly.
    ASSERT_EQ(stored->AccessSinsinKinoList->Count(), layout.sinsin);
    ASSERT_EQ(stored->AccessKatudoList->Count(), layout.katudo);
    ASSERT_EQ(stored->AccessKankyoList->Count(), layout.kankyo);
    save(*stored);
    // Entries without any value are written too.
    EXPECT_EQ(count(kTables[1]), layout.sinsin);
    EXPECT_EQ(count(kTables[2]), layout.katudo);
    EXPECT_EQ(count(kTables[3]), layout.kankyo);

    auto again = loaded(1);
    EXPECT_EQ(again->AccessSinsinKinoList->Count(), layout.sinsin);
    EXPECT_EQ(again->AccessKatudoList->Count(), layout.katudo);
    EXPECT_EQ(again->AccessKankyoList->Count(), layout.kankyo);
    // Exactly one of items 60 and 320 may be found after loading. For the newer layout the flag is
    // false, so 60 must be missing and 320 present.
    EXPECT_EQ(again->FindAccessKatudo(60) != nullptr, layout.hasItem60);
    EXPECT_EQ(again->FindAccessKatudo(320) == nullptr, layout.hasItem60);
    // The order is compared too: reloaded entries must stand in the order of the layout, whatever
    // order the rows are read in.
    EXPECT_EQ(sinsinIDs(*again), sinsinIDs(*stored));
    EXPECT_EQ(katudoIDs(*again), katudoIDs(*stored));
}

// 35 activities are the 20 ADL and 15 IADL entries of the newer layout, 31 the 16 and 15 of the
// older one. Every code here except the plain "2" falls back to the older lists, the full-width
// "２" included.
const LayoutCase kLayouts[] = {
    {"Newer", "2", 13, 35, 8, false},  {"Older", "1", 12, 31, 8, true},     {"Empty", "", 12, 31, 8, true},
    {"Other", "3", 12, 31, 8, true},   {"FullWidthTwo", "２", 12, 31, 8, true},
};

// Each layout runs once on each engine, and the test name carries both, so a failure tells where
// it happened.
INSTANTIATE_TEST_SUITE_P(Engines, RihaLayoutTest, db::testing::casesOnEngines(::testing::ValuesIn(kLayouts)),
                         db::testing::engineAndCaseName<LayoutCase>(caseName<LayoutCase>));

// A plain TEST without the database fixture, as building the lists needs no stored data.
TEST(RihaKeikakuAssessLists, TheListsFollowTheLayoutInTheirOrder)
{
    TZBRihaKeikakuAssess newer;
    newer.SyosikiKbn->SetText(QStringLiteral("2"));
    newer.SetAccessList();
    EXPECT_EQ(sinsinIDs(newer), (std::vector<int>{130, 140, 20, 150, 60, 70, 90, 100, 110, 120, 160, 40, 80}));
    const std::vector<int> katudo = katudoIDs(newer);
    ASSERT_EQ(katudo.size(), 35u);
    // The newer order isn't ascending: 320 stands first and 30 comes before 20. Lists sorted by ID
    // would fail here.
    EXPECT_EQ(std::vector<int>(katudo.begin(), katudo.begin() + 12),
              (std::vector<int>{320, 10, 330, 340, 30, 20, 40, 370, 50, 380, 70, 80}));
    EXPECT_EQ(katudo.back(), 310);
    EXPECT_EQ(kankyoIDs(newer), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));

    // Rebuilding empties the values and follows a changed layout.
    newer.FindAccessKatudo(10)->Genjyo->SetNumber(3);
    // From here on the object holds the older layout in spite of its variable name.
    newer.SyosikiKbn->SetText(QStringLiteral("1"));
    newer.SetAccessList();
    // Item 10 belongs to both layouts, so the null shows that its entry was made anew and not
    // carried over with the 3 set above.
    EXPECT_TRUE(newer.FindAccessKatudo(10)->Genjyo->IsNull());
    const std::vector<int> older = katudoIDs(newer);
    ASSERT_EQ(older.size(), 31u);
    EXPECT_EQ(older[0], 10);
    // Indexes 6 to 15 are the ten ADL items 70 to 160, and 16 to 30 the fifteen IADL items 170 to
    // 310. GetGokeiByIndex sums by these positions, so moving an entry would change the totals.
    EXPECT_EQ(older[6], 70);
    EXPECT_EQ(older[15], 160);
    EXPECT_EQ(older[16], 170);
    EXPECT_EQ(older[30], 310);
    EXPECT_EQ(sinsinIDs(newer).front(), 10);
    EXPECT_EQ(sinsinIDs(newer).back(), 120);
}

// --- Rows as stored and read back --------------------------------------------------------

TEST_P(RihaKeikakuAssessTest, TheHeaderAndItemValuesComeBackAsSaved)
{
    auto stored = plan(1, QStringLiteral("2"), ymd(2024, 4, 1));
    // Differs from the event date of 1 April, so that the check of 対象日 below can tell which of the
    // two dates was stored.
    stored->SakuseiDate->SetDate(ymd(2024, 3, 28));
    stored->HoumonTusyoKbn->SetText(QStringLiteral("2"));
    stored->KaigoKubunID->SetNumber(23);
    stored->Byomei->SetText(QStringLiteral("脳梗塞"));
    stored->HassyoDate->SetDate(ymd(2023, 12, 1));
    stored->TusyoUmu->SetValue(true);
    stored->TusyoKaisu->SetNumber(2);
    stored->HyoukaSyurou->SetValue(true);
    stored->JirituSyogai->SetText(QStringLiteral("4"));
    stored->JigyosyoCD->SetNumber(1234567);
    // The line break is part of the value and has to survive storing and loading.
    stored->RihaTyokiMokuhyo->SetText(QStringLiteral("屋外を杖で歩く\n買い物に行く"));
    auto& walk = *stored->FindAccessKatudo(40);
    walk.JyokyoTEXT->SetText(QStringLiteral("TUG 12秒"));
    walk.TUGTUmu->SetValue(true);
    walk.Mikomi->SetNumber(10);
    stored->FindAccessKatudo(90)->Genjyo->SetNumber(1);
    stored->FindAccessSinsinKino(130)->JyokyoUmu->SetText(QStringLiteral("2"));
    stored->FindAccessSinsinKino(130)->Mikomi->SetNumber(5);
    auto& home = *stored->FindAccessKankyo(30);
    home.Kadai->SetValue(true);
    home.Tyousei->SetText(QStringLiteral("2"));
    home.JyuSyugouUmu->SetValue(true);
    home.JyuSyugouKaisu->SetText(QStringLiteral("3"));
    save(*stored);

    // The event's target date is the plan's creation date; flags are "2" and "1".
    EXPECT_EQ(scalar("select to_char(対象日, 'yyyy/mm/dd') from GROUPWARE.REイベント記録"), QStringLiteral("2024/03/28"));
    EXPECT_EQ(scalar("select 通所介護有無 from DAY.リハビリ計画書アセス"), QStringLiteral("2"));
    // This flag is never set above: an untouched flag is written as "1" and not left null.
    EXPECT_EQ(scalar("select 訪問介護有無 from DAY.リハビリ計画書アセス"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 課題有無 from DAY.リハ計画アセス環境 where 環境因子ID = 30"), QStringLiteral("2"));
    // Environment entry 10 was not touched either, yet its row exists and holds the code for no.
    EXPECT_EQ(scalar("select 課題有無 from DAY.リハ計画アセス環境 where 環境因子ID = 10"), QStringLiteral("1"));
    EXPECT_EQ(katudoColumn(1, 90, "現状"), QStringLiteral("1"));

    auto again = loaded(1);
    EXPECT_EQ(again->SyosikiKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(again->SakuseiDate->Date(), ymd(2024, 3, 28));
    EXPECT_EQ(again->HoumonTusyoKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(again->KaigoKubunID->Number(), 23);
    EXPECT_EQ(again->Byomei->Text(), QStringLiteral("脳梗塞"));
    EXPECT_EQ(again->HassyoDate->Date(), ymd(2023, 12, 1));
    // A date that was never set comes back as null and not as some default day.
    EXPECT_TRUE(again->NyuinDate->IsNull());
    EXPECT_TRUE(again->TusyoUmu->Value());
    EXPECT_FALSE(again->HoumonUmu->Value());
    EXPECT_EQ(again->TusyoKaisu->Number(), 2);
    EXPECT_TRUE(again->HyoukaSyurou->Value());
    EXPECT_EQ(again->JirituSyogai->Text(), QStringLiteral("4"));
    EXPECT_EQ(again->JigyosyoCD->Number(), 1234567);
    EXPECT_EQ(again->RihaTyokiMokuhyo->Text(), QStringLiteral("屋外を杖で歩く\n買い物に行く"));
    const auto& walkAgain = *again->FindAccessKatudo(40);
    EXPECT_EQ(walkAgain.JyokyoTEXT->Text(), QStringLiteral("TUG 12秒"));
    EXPECT_TRUE(walkAgain.TUGTUmu->Value());
    EXPECT_FALSE(walkAgain.HokoSikenUmu->Value());
    EXPECT_EQ(walkAgain.Mikomi->Number(), 10);
    EXPECT_EQ(again->FindAccessKatudo(90)->Genjyo->Number(), 1);
    EXPECT_TRUE(again->FindAccessKatudo(10)->Genjyo->IsNull());
    EXPECT_EQ(again->FindAccessSinsinKino(130)->JyokyoUmu->Text(), QStringLiteral("2"));
    EXPECT_EQ(again->FindAccessSinsinKino(130)->Mikomi->Number(), 5);
    const auto& homeAgain = *again->FindAccessKankyo(30);
    EXPECT_TRUE(homeAgain.Kadai->Value());
    // KadaiCheck shows the stored code next to the flag Kadai: "2" where the flag was set, "1" for
    // the untouched entry 10.
    EXPECT_EQ(homeAgain.KadaiCheck->Text(), QStringLiteral("2"));
    EXPECT_EQ(again->FindAccessKankyo(10)->KadaiCheck->Text(), QStringLiteral("1"));
    EXPECT_EQ(homeAgain.Tyousei->Text(), QStringLiteral("2"));
    EXPECT_TRUE(homeAgain.JyuSyugouUmu->Value());
    EXPECT_FALSE(homeAgain.JyuIkkodateUmu->Value());
    EXPECT_EQ(homeAgain.JyuSyugouKaisu->Text(), QStringLiteral("3"));

    // A second save replaces the rows instead of adding to them.
    again->FindAccessKatudo(90)->Genjyo->SetNumber(5);
    // The plan saved here was loaded, not built, so its rows already exist: the header count must
    // stay at 1 and the activities at 35, where added rows would make 70.
    save(*again);
    EXPECT_EQ(count(kTables[0]), 1);
    EXPECT_EQ(count(kTables[2]), 35);
    EXPECT_EQ(katudoColumn(1, 90, "現状"), QStringLiteral("5"));
}

// One stored pair of values and what loading must make of it. Plain C strings are used so that a
// null pointer can stand for a database null, apart from a blank text.
struct StoredValueCase {
    const char* name;
    const char* genjyo; // the stored 現状, null when none
    const char* mikomi; // the stored 将来の見込み, null when none
    // When this is true, genjyoValue isn't compared. There is no such flag for the outlook,
    // because a number is expected there in every case.
    bool genjyoNull;
    int genjyoValue;
    int mikomiValue;
};

class RihaStoredValueTest
    : public zxtest::OnEngines<RihaFixture, std::tuple<db::EngineKind, StoredValueCase>> {};

TEST_P(RihaStoredValueTest, StoredTextsAndNullsLoadAsNumbers)
{
    const StoredValueCase& value = std::get<1>(GetParam());
    auto stored = plan(1, QStringLiteral("1"));
    save(*stored);
    // Gives an SQL literal: a null pointer becomes the bare word null and " 3 " becomes ' 3 ' with
    // its blanks inside the quotes.
    const auto literal = [](const char* AText) {
        return AText == nullptr ? QStringLiteral("null") : QStringLiteral("'%1'").arg(QString::fromUtf8(AText));
    };
    // The row is changed by SQL because the plan class sets these values as numbers and so offers
    // no way to store a blank or "x". %1 occurs twice, so 現状 and 改善の可能性 get the same quoted text;
    // 将来の見込み goes in as a bare number.
    run(QStringLiteral("update DAY.リハ計画アセス活動 set 現状 = %1, 改善の可能性 = %1, 将来の見込み = %2 "
                       "where アセスメントID = 20")
            .arg(literal(value.genjyo), value.mikomi == nullptr ? QStringLiteral("null") : QString::fromUtf8(value.mikomi)));
    run(QStringLiteral("update DAY.リハ計画アセス心身 set 将来の見込み = %1 where 心身機能ID = 20")
            .arg(value.mikomi == nullptr ? QStringLiteral("null") : QString::fromUtf8(value.mikomi)));
    auto again = loaded(1);
    const auto& item = *again->FindAccessKatudo(20);
    // Null and 0 are kept apart for 現状 and 改善の可能性: a blank or a database null loads as null, but
    // "x", which is no number, loads as 0.
    EXPECT_EQ(item.Genjyo->IsNull(), value.genjyoNull);
    EXPECT_EQ(item.Kaizen->IsNull(), value.genjyoNull);
    if (!value.genjyoNull) {
        EXPECT_EQ(item.Genjyo->Number(), value.genjyoValue);
        EXPECT_EQ(item.Kaizen->Number(), value.genjyoValue);
    }
    // The outlook follows another rule: a stored null comes back as the number 0, for activities
    // and for body functions alike.
    EXPECT_FALSE(item.Mikomi->IsNull());
    EXPECT_EQ(item.Mikomi->Number(), value.mikomiValue);
    EXPECT_FALSE(again->FindAccessSinsinKino(20)->Mikomi->IsNull());
    EXPECT_EQ(again->FindAccessSinsinKino(20)->Mikomi->Number(), value.mikomiValue);
}

// Padded shows that blanks around a number are ignored, so " 3 " loads as 3, while the single
// blank of the first case counts as no value at all.
const StoredValueCase kStoredValues[] = {
    {"Blank", " ", nullptr, true, 0, 0},
    {"Null", nullptr, "5", true, 0, 5},
    {"Number", "9", "10", false, 9, 10},
    {"Padded", " 3 ", "1", false, 3, 1},
    {"NoNumber", "x", nullptr, false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Engines, RihaStoredValueTest, db::testing::casesOnEngines(::testing::ValuesIn(kStoredValues)),
                         db::testing::engineAndCaseName<StoredValueCase>(caseName<StoredValueCase>));

TEST_P(RihaKeikakuAssessTest, RowsOfItemsTheLayoutLacksAreSkippedAndAMissingHeaderIsNoError)
{
    auto stored = plan(1, QStringLiteral("2"));
    save(*stored);
    // Activity 60 and body function 10 exist only in the older layout. Their rows are put by hand
    // under the key of this newer plan, so the event date here must equal the default of plan().
    run("insert into DAY.リハ計画アセス活動 (運用グループID, イベント日, イベントID, アセスメントID, 現状) "
        "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 60, '7')");
    run("insert into DAY.リハ計画アセス心身 (運用グループID, イベント日, イベントID, 心身機能ID, 状況有無) "
        "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 10, '2')");
    auto again = loaded(1);
    EXPECT_EQ(again->FindAccessKatudo(60), nullptr);
    // Loading fills the entries that the layout has built and passes over rows that match none, so
    // the counts stay at 35 and 13.
    EXPECT_EQ(again->AccessKatudoList->Count(), 35);
    EXPECT_EQ(again->FindAccessSinsinKino(10), nullptr);
    EXPECT_EQ(again->AccessSinsinKinoList->Count(), 13);

    // Without its header row the plan loads empty in the older layout's lists.
    run("delete from DAY.リハビリ計画書アセス");
    auto headless = loaded(1);
    EXPECT_TRUE(headless->SyosikiKbn->IsNull());
    EXPECT_TRUE(headless->SakuseiDate->IsNull());
    // No header means no layout, and a missing layout builds the older lists: 31 entries and not
    // an empty list.
    EXPECT_EQ(headless->AccessKatudoList->Count(), 31);
    ASSERT_NE(headless->FindAccessKatudo(60), nullptr);
    // The same two rows that were passed over above are read now, because the older lists have
    // entries for them. It is the layout that decides, not the row.
    EXPECT_EQ(headless->FindAccessKatudo(60)->Genjyo->Number(), 7);
    EXPECT_EQ(headless->FindAccessSinsinKino(10)->JyokyoUmu->Text(), QStringLiteral("2"));
}

// --- Copies between layouts --------------------------------------------------------------

TEST_P(RihaKeikakuAssessTest, ACopyIntoTheNewerLayoutDropsWatchAndUnknownOfTheBasicMovements)
{
    auto older = plan(1, QStringLiteral("1"));
    // The rule concerns the state of the basic movements: 2 at item 10 and 9 at item 20 are to be
    // dropped, 3 at item 30 stays. Item 50 holds 2 as well and keeps it, which shows that the item
    // counts and not the value alone.
    const struct {
        int item;
        int genjyo;
    } states[] = {{10, 2}, {20, 9}, {30, 3}, {50, 2}, {90, 1}, {110, 0}, {120, 10}};
    for (const auto& state : states)
        older->FindAccessKatudo(state.item)->Genjyo->SetNumber(state.genjyo);
    older->FindAccessKatudo(10)->Kaizen->SetNumber(3);
    // Item 20 now has 9 both as its state and here; only the state may be dropped by the copy.
    older->FindAccessKatudo(20)->Monitoring->SetNumber(9);
    // The newer layout has no item 60, so this text has no entry to go to.
    older->FindAccessKatudo(60)->GenjyoTEXT->SetText(QStringLiteral("25点"));
    older->FindAccessSinsinKino(20)->JyokyoUmu->SetText(QStringLiteral("2"));
    older->FindAccessKankyo(30)->Biko->SetText(QStringLiteral("段差あり"));
    save(*older);

    auto copy = plan(2, QStringLiteral("2"), ymd(2024, 5, 1));
    copy->FindAccessKatudo(320)->Genjyo->SetNumber(3); // no stored counterpart: kept
    // The source is read from the tables by its key, so the older plan must have been saved first;
    // values held only in memory would not be copied.
    ASSERT_TRUE(copy->CopyAccessFromDB(*older->ZXOpenKey()));
    EXPECT_TRUE(copy->FindAccessKatudo(10)->Genjyo->IsNull());
    EXPECT_TRUE(copy->FindAccessKatudo(20)->Genjyo->IsNull());
    EXPECT_EQ(copy->FindAccessKatudo(30)->Genjyo->Number(), 3);
    // Other values and other items keep what was stored.
    EXPECT_EQ(copy->FindAccessKatudo(10)->Kaizen->Number(), 3);
    EXPECT_EQ(copy->FindAccessKatudo(20)->Monitoring->Number(), 9);
    EXPECT_EQ(copy->FindAccessKatudo(50)->Genjyo->Number(), 2);
    EXPECT_EQ(copy->FindAccessKatudo(90)->Genjyo->Number(), 1);
    // A stored 0 is a value and must arrive as 0, not as null.
    EXPECT_EQ(copy->FindAccessKatudo(110)->Genjyo->Number(), 0);
    EXPECT_EQ(copy->FindAccessKatudo(120)->Genjyo->Number(), 10);
    EXPECT_EQ(copy->FindAccessKatudo(320)->Genjyo->Number(), 3);
    EXPECT_EQ(copy->FindAccessKatudo(60), nullptr);
    EXPECT_EQ(copy->FindAccessSinsinKino(20)->JyokyoUmu->Text(), QStringLiteral("2"));
    EXPECT_EQ(copy->FindAccessKankyo(30)->Biko->Text(), QStringLiteral("段差あり"));
    // The copy takes over values, not entries: its lists remain the 35 of its own layout.
    EXPECT_EQ(copy->AccessKatudoList->Count(), 35);
    // The copy keeps its own key.
    EXPECT_EQ(copy->ZXOpenKey()->ZXEventID()->Number(), 2);
}

TEST_P(RihaKeikakuAssessTest, ACopyIntoTheOlderLayoutScoresGroomingAndBathingFiveOrZero)
{
    auto newer = plan(1, QStringLiteral("2"));
    // Items 90 and 110 are the ones to be converted. Item 10 also holds 1 and item 100 a 5, so a
    // conversion applied to other items or to every 1 would be noticed.
    const struct {
        int item;
        int genjyo;
    } states[] = {{10, 1}, {50, 2}, {90, 1}, {110, 1}, {100, 5}, {320, 3}};
    for (const auto& state : states)
        newer->FindAccessKatudo(state.item)->Genjyo->SetNumber(state.genjyo);
    save(*newer);

    // Only the layout code "1" turns the 1 into 0. The empty code uses the same older lists but
    // keeps the stored 1.
    const struct {
        const char* layout;
        int item90;
    } targets[] = {{"1", 0}, {"", 1}};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.layout);
        // Each round starts with a new copy that is never saved, so both can use event 2 without
        // touching what the other reads.
        auto copy = plan(2, QString::fromUtf8(target.layout), ymd(2024, 5, 1));
        ASSERT_TRUE(copy->CopyAccessFromDB(*newer->ZXOpenKey()));
        EXPECT_EQ(copy->FindAccessKatudo(90)->Genjyo->Number(), target.item90);
        EXPECT_EQ(copy->FindAccessKatudo(110)->Genjyo->Number(), target.item90);
        EXPECT_EQ(copy->FindAccessKatudo(10)->Genjyo->Number(), 1);
        EXPECT_EQ(copy->FindAccessKatudo(50)->Genjyo->Number(), 2);
        EXPECT_EQ(copy->FindAccessKatudo(100)->Genjyo->Number(), 5);
        // The items without a counterpart: 60 exists only in the target and stays null, 320 exists
        // only in the source and is not added.
        EXPECT_TRUE(copy->FindAccessKatudo(60)->Genjyo->IsNull());
        EXPECT_EQ(copy->FindAccessKatudo(320), nullptr);
    }
}

TEST_P(RihaKeikakuAssessTest, ACopyFromAPlanThatCannotBeReadChangesNothing)
{
    auto older = plan(1, QStringLiteral("1"));
    older->FindAccessKatudo(10)->Genjyo->SetNumber(3);
    save(*older);
    auto copy = plan(2, QStringLiteral("1"));
    // The stored plan has 3 here and the copy 1, so a copy that went through partly would show as
    // 3.
    copy->FindAccessKatudo(10)->Genjyo->SetNumber(1);
    // The last statement of reading the stored plan (its environment rows) fails.
    qint64 statements = 0;
    {
        // The limit lies far above what one load needs, so this injector merely counts the
        // statements. The block ends it before the failing one is set up.
        db::testing::FaultInjector counter(host.database(), 1000000);
        auto reader = loaded(1);
        statements = counter.statementsSeen();
    }
    // If a load takes n statements, the nth is made to fail. By then the other tables have been
    // read, which is the hardest moment for leaving the copy unchanged.
    db::testing::FaultInjector fault(host.database(), statements);
    EXPECT_FALSE(copy->CopyAccessFromDB(*older->ZXOpenKey()));
    // Proves that the refusal came from the injected failure and not from an earlier step.
    EXPECT_TRUE(fault.fired());
    EXPECT_EQ(copy->FindAccessKatudo(10)->Genjyo->Number(), 1);
}

// --- Totals ---------------------------------------------------------------------------------

TEST(RihaKeikakuAssessTotals, TheNewerTotalCountsGroomingAndBathingOnlyAtFive)
{
    TZBRihaKeikakuAssess newer;
    newer.SyosikiKbn->SetText(QStringLiteral("2"));
    newer.SetAccessList();
    // A list without any values gives the text "0", not an empty one.
    EXPECT_EQ(newer.GetGokeiByID(gkGenjyo, ggADL), QStringLiteral("0"));
    const struct {
        int item;
        int genjyo;
    } states[] = {{90, 5}, {110, 1}, {70, 10}, {80, 15}, {160, 5}, {10, 3}, {50, 2}, {170, 3}, {310, 2}, {240, 1}};
    for (const auto& state : states)
        newer.FindAccessKatudo(state.item)->Genjyo->SetNumber(state.genjyo);
    // Item 90 adds 5, 70 adds 10, 80 adds 15 and 160 adds 5, which makes 35; item 110 holds 1 and
    // adds nothing. Items 10 and 50 belong to neither total. The IADL sum is 3 + 2 + 1 = 6 from
    // items 170, 310 and 240.
    EXPECT_EQ(newer.GetGokeiByID(gkGenjyo, ggADL), QStringLiteral("35"));
    EXPECT_EQ(newer.GetGokeiByID(gkGenjyo, ggIADL), QStringLiteral("6"));
    // Group 0 gives the same sum as the IADL group.
    EXPECT_EQ(newer.GetGokeiByID(gkGenjyo, 0), QStringLiteral("6"));
    newer.FindAccessKatudo(110)->Genjyo->SetNumber(5);
    // At 5 the bathing item counts in full, so the total rises from 35 to 40.
    EXPECT_EQ(newer.GetGokeiByID(gkGenjyo, ggADL), QStringLiteral("40"));
    // The other kinds sum their own values.
    newer.FindAccessKatudo(70)->Kaizen->SetNumber(5);
    newer.FindAccessKatudo(180)->Monitoring->SetNumber(2);
    // Item 70 has 10 as its state and 5 as its Kaizen value; a result of 5 shows that the two
    // aren't mixed.
    EXPECT_EQ(newer.GetGokeiByID(gkKaizen, ggADL), QStringLiteral("5"));
    EXPECT_EQ(newer.GetGokeiByID(gkMonitoring, ggIADL), QStringLiteral("2"));
}

TEST(RihaKeikakuAssessTotals, TheOlderTotalSumsTheListPositions)
{
    TZBRihaKeikakuAssess older;
    older.SyosikiKbn->SetText(QStringLiteral("1"));
    older.SetAccessList();
    // Positions 0 to 5 (items 10 to 60) are no ADL; 6 to 15 are, 16 to 30 IADL.
    const struct {
        int item;
        int value;
    } states[] = {{10, 3}, {60, 30}, {70, 10}, {90, 1}, {160, 5}, {170, 2}, {310, 3}};
    for (const auto& state : states) {
        older.FindAccessKatudo(state.item)->Genjyo->SetNumber(state.value);
        // Twice the state, so that a total taken from the wrong field can't come out right by
        // chance.
        older.FindAccessKatudo(state.item)->Monitoring->SetNumber(state.value * 2);
    }
    // Items 70, 90 and 160 give 10 + 1 + 5 = 16, while 10 and 60 lie before the ADL positions. The
    // 1 of item 90 counts here, unlike in the newer total. IADL is 2 + 3 = 5, and monitoring gives
    // twice 16, which is 32.
    EXPECT_EQ(older.GetGokeiByIndex(gkGenjyo, ggADL), QStringLiteral("16"));
    EXPECT_EQ(older.GetGokeiByIndex(gkGenjyo, ggIADL), QStringLiteral("5"));
    EXPECT_EQ(older.GetGokeiByIndex(gkMonitoring, ggADL), QStringLiteral("32"));
    EXPECT_EQ(older.GetGokeiByIndex(gkKaizen, ggADL), QStringLiteral("0"));

    // A short list stops at its end.
    TZBRihaKeikakuAssess empty;
    // SetAccessList was not called, so the list has no entries, although the IADL range begins at
    // position 16.
    EXPECT_EQ(empty.GetGokeiByIndex(gkGenjyo, ggIADL), QStringLiteral("0"));
}

// --- Delete and history ---------------------------------------------------------------------

TEST_P(RihaKeikakuAssessTest, ADeleteRemovesThePlansRowsOfAllFourTablesOnly)
{
    // The two plans differ in event and layout, so the rows that remain can be told apart by their
    // number.
    auto first = plan(1, QStringLiteral("2"));
    auto second = plan(2, QStringLiteral("1"));
    save(*first);
    save(*second);
    ASSERT_TRUE(inTransaction([&] { return first->DeleteDB(); }));
    // The second check matters as much as the first: a delete that ignored the event would empty
    // the tables and still satisfy the one above it.
    for (const QString& table : kTables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(count(table, QStringLiteral("イベントID = 1")), 0);
        EXPECT_GT(count(table, QStringLiteral("イベントID = 2")), 0);
    }
    // The event record goes together with the plan and must not be left behind without one.
    EXPECT_EQ(count(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("イベントID = 1")), 0);
    // The 31 rows of the older plan remain; the 35 of the deleted one are gone.
    EXPECT_EQ(count(kTables[2]), 31);
}

TEST_P(RihaKeikakuAssessTest, TheHistoryListsNewestFirstAndNarrowsToTheTask)
{
    run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000021', '山本', '一郎')");
    const struct {
        int event;
        rtl::TDateTime date;
        const char* layout;
        int task;
    } plans[] = {
        {1, ymd(2024, 4, 1), "1", kTask},
        {2, ymd(2024, 6, 1), "2", kTask},
        {3, ymd(2024, 6, 1), "2", 4},
        {4, ymd(2024, 5, 1), "1", 4},
    };
    // Events 2 and 3 share the date 1 June, and event 4 is older than both in spite of its higher
    // ID. The order can therefore come neither from the ID alone nor from the order of saving.
    for (const auto& p : plans) {
        auto stored = plan(p.event, QString::fromUtf8(p.layout), p.date, p.task);
        save(*stored);
    }
    // Another recipient's plan is not listed.
    auto other = std::make_unique<TZBRihaKeikakuAssess>();
    // Dated 1 July, later than all the others, so if this plan were listed it would come first.
    keyOf(*other->ZXOpenKey(), 5, ymd(2024, 7, 1), kTask, QStringLiteral("0000000099"));
    save(*other);

    // Returns the event IDs in the order of the view; task 0 stands for a view that isn't narrowed
    // to a task.
    const auto listed = [this](int task) {
        TZBRihaKeikakuAssessView view;
        keyOf(*view.ZXOpenKey(), 0, 0, task);
        // keyOf has just set the number 0. Clearing makes the task ID unset, so the view lists the
        // plans of all tasks instead of looking for a task 0.
        if (task == 0)
            view.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        EXPECT_TRUE(view.LoadFromDB());
        std::vector<int> events;
        for (int index = 0; index < view.RihaKeikakuAssessList->Count(); ++index)
            events.push_back(view.RihaKeikakuAssess(index)->ZXOpenKey()->ZXEventID()->Number());
        return events;
    };
    // Newest date first, and on the same date the higher event ID first, hence 3 before 2. Task 3
    // keeps events 2 and 1, task 4 keeps 3 and 4.
    EXPECT_EQ(listed(0), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(listed(kTask), (std::vector<int>{2, 1}));
    EXPECT_EQ(listed(4), (std::vector<int>{3, 4}));

    TZBRihaKeikakuAssessView view;
    keyOf(*view.ZXOpenKey(), 0, 0, kTask);
    ASSERT_TRUE(view.LoadFromDB());
    // Group, event ID and event date have to match together; the lookup searches the rows already
    // loaded into the view.
    TZBRihaKeikakuAssess* found = view.FindRihaKeikakuAssess(kGroup, 1, ymd(2024, 4, 1));
    ASSERT_NE(found, nullptr);
    // Half loaded: key, creation date and layout only.
    EXPECT_EQ(found->SakuseiDate->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(found->SyosikiKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(found->AccessKatudoList->Count(), 0);
    EXPECT_EQ(found->ZXOpenKey()->ZXRiyosyaID()->Text(), kRecipient);
    // Event 1 is dated 1 April, so this date finds nothing. Event 3 in the next line does exist,
    // but it belongs to task 4 and isn't in a view narrowed to kTask.
    EXPECT_EQ(view.FindRihaKeikakuAssess(kGroup, 1, ymd(2024, 6, 1)), nullptr);
    EXPECT_EQ(view.FindRihaKeikakuAssess(kGroup, 3, ymd(2024, 6, 1)), nullptr);
    // A listed plan carries its full key, so it can load the rest by itself; the 31 activities are
    // those of its older layout.
    ASSERT_TRUE(found->LoadFromDB());
    EXPECT_EQ(found->AccessKatudoList->Count(), 31);
}

// --- Atomicity ------------------------------------------------------------------------------

TEST_P(RihaKeikakuAssessTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTablesAsBefore)
{
    auto stored = plan(1, QStringLiteral("2"));
    stored->FindAccessKatudo(90)->Genjyo->SetNumber(5);
    save(*stored);
    auto fresh = plan(2, QStringLiteral("1"));
    {
        SCOPED_TRACE("new plan");
        // The save is made to fail at its statements, and the tables are compared with their
        // former state. At least one header, 12 body functions, 31 activities and 8 environment
        // rows are written, so 52 failures are the least to expect; fewer would mean that some
        // rows were not covered.
        EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return fresh->SaveToDB(); }); }),
                  1 + 12 + 31 + 8);
    }
    // The new plan's save marks the stored one as followed by it: the copy to change is
    // loaded after that, as a copy loaded before would be another workstation's stale one.
    auto changed = loaded(1);
    changed->FindAccessKatudo(90)->Genjyo->SetNumber(1);
    changed->Byomei->SetText(QStringLiteral("変形性膝関節症"));
    const struct {
        const char* name;
        std::function<bool()> run;
        // A lower bound, as a save also runs statements besides those for the plan's own rows.
        int failuresAtLeast;
    } units[] = {
        {"stored plan", [&] { return inTransaction([&] { return changed->SaveToDB(); }); }, 4 + 1 + 13 + 35 + 8},
        {"delete", [&] { return inTransaction([&] { return changed->DeleteDB(); }); }, 4},
    };
    // The order counts: the delete comes last because it removes the plan that the save before it
    // still needs. Both use the same object, which after its own save is the current copy and may
    // therefore be deleted.
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // Only the plan called fresh is left, with one header and the 31 activities of the older
    // layout.
    EXPECT_EQ(count(kTables[0]), 1);
    EXPECT_EQ(count(kTables[2]), 31);
}

// GoogleTest runs a TEST_P only when its suite is instantiated. This covers the tests of
// RihaKeikakuAssessTest; the two suites with case tables have instantiations of their own.
INSTANTIATE_TEST_SUITE_P(Engines, RihaKeikakuAssessTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
