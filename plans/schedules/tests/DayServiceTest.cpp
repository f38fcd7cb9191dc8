#include "calc/MasterCache.h"
#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/tests/RecordText.h"
#include "plans/schedules/DayServiceMonth.h"
#include "plans/schedules/tests/GuardedMonthTests.h"
#include "plans/schedules/PerDiemDays.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Day-service entries and months stored on both engines: the stored forms of an entry, a
// recipient's month and an office's month loaded with their sub-lists and totals and saved
// in bulk, each save tried with every one of its statements failing.

namespace {

using namespace schedtest;

const QString kRecipient1 = QStringLiteral("0000001");
const QString kRecipient2 = QStringLiteral("0000002");
const QString kStored1 = QStringLiteral("0000001********");

class DayService : public StoredSchedules {
protected:
    void SetUp() override
    {
        StoredSchedules::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Record items of office 1: a decimal (体温), a list (食事量) and a text (様子); the
        // text item's class ranks first.
        db::Query insert(database());
        for (const char* row : {
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 1, '体温', 'B', '2', 1)",
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 2, '食事量', 'B', '3', 2)",
                 "insert into DAY.M記録項目マスタ (事業所ＣＤ, 社会資源ＣＤ, 記録項目ＣＤ, 記録項目名, 記録分類ＣＤ, 入力モード, 順位) "
                 "values (1, 300, 3, '様子', 'A', '4', 3)",
                 "insert into DAY.M各種コード (事業所ＣＤ, 社会資源ＣＤ, コード種別, コード, 名称, 順位) "
                 "values (1, 300, '0060', 'A', '様子', 1)",
                 "insert into DAY.M各種コード (事業所ＣＤ, 社会資源ＣＤ, コード種別, コード, 名称, 順位) "
                 "values (1, 300, '0060', 'B', '体調', 2)",
             }) {
            insert.setSql(QString::fromUtf8(row));
            insert.execute();
        }
    }

    void setKey(TZXBasic& object, const QString& recipient)
    {
        setOrganisation(*object.ZXOpenKey());
        object.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipient);
        object.ZXOpenKey()->ZXMonthDate()->SetDate(june(1));
    }

    std::unique_ptr<TZDGekkanViewR> recipientView(const QString& recipient)
    {
        auto view = std::make_unique<TZDGekkanViewR>();
        view->SetCalcUnit(unit.get());
        setKey(*view, recipient);
        return view;
    }

    // A new visit of the view on a June day, kind 10, planned from..to, with its status.
    TZDGekkanTime* addVisit(TZDGekkanView& view, const QString& recipient, int dayOfMonth, const QString& from,
                            const QString& to, const QString& status = QStringLiteral("1"))
    {
        auto* entry = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*entry, recipient);
        entry->ZXTimePattern()->PatternKbn = 2;
        entry->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        entry->ZXTimeRange()->FrTime()->SetTime(from);
        entry->ZXTimeRange()->ToTime()->SetTime(to);
        entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        entry->ServiceStatus()->SetText(status);
        if (status == QLatin1String("2"))
            entry->YoteiToJisseki();
        entry->SetDataStatus(dsNewData);
        return entry;
    }

    TZDKirokuNaiyo* addContent(TZDGekkanTime& entry, int item, const QString& mode)
    {
        auto* content = zx::zx_cast<TZDKirokuNaiyo>(entry.RiyosyaCaseKirokuList()->ZXAdd());
        content->OpenKeyAssign(entry.ZXOpenKey());
        content->KirokuKomokuCD()->SetNumber(item);
        content->MNyuryokuMode()->SetText(mode);
        content->DispKirokuTaisyo()->SetValue(true);
        return content;
    }

    // A June month of recipient 1: six 7-8 hour visits, four of them done (one of those cut to
    // 3-4 hours), one cancelled, one unplanned actual, and a charge line; with contents.
    void buildMonth(TZDGekkanViewR& view)
    {
        for (int d : {3, 4, 5, 6})
            addVisit(view, kRecipient1, d, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("2"));
        TZDGekkanTime* shortened = view.Entry(3);
        shortened->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1230"));
        addVisit(view, kRecipient1, 7, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("3"));
        addVisit(view, kRecipient1, 10, QStringLiteral("0900"), QStringLiteral("1630"));
        TZDGekkanTime* unplanned = addVisit(view, kRecipient1, 11, QString(), QString(), QStringLiteral("4"));
        unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(11));
        unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("0900"));
        unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1630"));
        unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));

        TZDGekkanTime* first = view.Entry(0);
        addContent(*first, 1, QStringLiteral("2"))->KirokuNaiyoSyosuJ()->SetValue(36.5);
        addContent(*first, 2, QStringLiteral("3"))->KirokuNaiyoListCDJ()->SetNumber(3);
        addContent(*first, 3, QStringLiteral("4"))->KirokuNaiyoMojiJ()->SetText(QStringLiteral("元気"));

        auto* charge = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
        setKey(*charge, kRecipient1);
        charge->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
        charge->ZXTimePattern()->PatternKbn = 2;
        charge->ZXTimePattern()->BaseDate()->SetDate(june(3));
        TCarecalcHknTime::AddSelected(*charge->SanteiKomokuSelList(), QStringLiteral("9001"));
        charge->Suryo()->SetNumber(2);
        charge->Kingaku()->SetNumber(1300);
    }
};

TEST_P(DayService, AnEntryIsStoredInItsStoredForms)
{
    auto view = recipientView(kRecipient1);
    TZDGekkanTime* noTimes = addVisit(*view, kRecipient1, 3, QString(), QString());
    TZDGekkanTime* fromOnly = addVisit(*view, kRecipient1, 4, QStringLiteral("0930"), QString());
    TZDGekkanTime* unplanned = addVisit(*view, kRecipient1, 5, QString(), QString(), QStringLiteral("4"));
    unplanned->KaigoNaiyoKbn()->Clear();
    unplanned->ZXTimePatternJ()->BaseDate()->SetDate(june(6));
    unplanned->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1000"));
    unplanned->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1500"));
    unplanned->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
    TZDGekkanTime* cancelled = addVisit(*view, kRecipient1, 7, QStringLiteral("0900"), QStringLiteral("1630"),
                                        QStringLiteral("3"));
    cancelled->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("0900"));
    cancelled->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1100"));
    cancelled->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
    TZDGekkanTime* first = addVisit(*view, kRecipient1, 8, QStringLiteral("0900"), QStringLiteral("1200"));
    TZDGekkanTime* second = addVisit(*view, kRecipient1, 8, QStringLiteral("1300"), QStringLiteral("1600"));
    addContent(*second, 1, QStringLiteral("2"))->KirokuNaiyoSyosu()->SetValue(36.8);
    addContent(*second, 3, QStringLiteral("4"))->DispKirokuTaisyo()->SetValue(false);

    // Saved one by one, without numbers: each takes the next free SEQ of its day.
    for (TZDGekkanTime* entry : {noTimes, fromOnly, unplanned, cancelled, first, second})
        ASSERT_TRUE(inTransaction([&] { return entry->SaveToDB(); }));
    EXPECT_TRUE(messages.messages().empty());

    const QString visits = QStringLiteral("DAY.G月間スケジュール where ＩＤ番号 = '0000001********' and ");
    struct Row {
        const char* condition;
        int rows;
    } rows[] = {
        {"日付 = to_date('2024-06-03', 'YYYY-MM-DD') and 開始時間 is null and 終了時間 is null and SEQ = 1", 1},
        {"日付 = to_date('2024-06-04', 'YYYY-MM-DD') and 開始時間 = 930 and 終了時間 = 0", 1},
        // The unplanned actual stores its actual kind and keeps its own plan date.
        {"日付 = to_date('2024-06-05', 'YYYY-MM-DD') and 社会資源種類ＣＤ = 10 and 実施状況 = '4' and 開始時間 = 1000 and 実施終了時間 = 1500", 1},
        // The cancelled visit keeps its actual side.
        {"日付 = to_date('2024-06-07', 'YYYY-MM-DD') and 実施状況 = '3' and 実施開始時間 = 900 and 実施終了時間 = 1100 and 実施社会資源種類ＣＤ = 10", 1},
        {"日付 = to_date('2024-06-08', 'YYYY-MM-DD') and 開始時間 = 900 and SEQ = 1", 1},
        {"日付 = to_date('2024-06-08', 'YYYY-MM-DD') and 開始時間 = 1300 and SEQ = 2", 1},
        // Stamped with the staff member signed in to the host context.
        {"更新者ＣＤ = 31 and 作成者ＣＤ = 31", 6},
    };
    for (const Row& row : rows)
        EXPECT_EQ(count(visits + QString::fromUtf8(row.condition)), row.rows) << row.condition;
    EXPECT_EQ(unplanned->EntryDate(), june(5));
    EXPECT_EQ(unplanned->ZXTimeRange()->GetValueText(), QStringLiteral("1000,1500"));
    // Only the content to be recorded is written.
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録内容")), 1);
    EXPECT_EQ(value(QStringLiteral("select 記録内容数値予定 from DAY.Cケース記録内容 where SEQ = 2")).toDouble(), 36.8);

    // The entry loads back by its key; saving the content alone deletes its row when it is
    // no longer to be recorded.
    TZDGekkanTime loaded;
    loaded.SetCalcUnit(unit.get());
    setKey(loaded, kRecipient1);
    loaded.ZXTimePattern()->BaseDate()->SetDate(june(8));
    loaded.ZXTimeSEQ()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return loaded.LoadFromDB(); }));
    EXPECT_EQ(loaded.ZXTimeRange()->GetValueText(), QStringLiteral("1300,1600"));
    ASSERT_EQ(loaded.RiyosyaCaseKirokuList()->Count(), 1);
    TZDKirokuNaiyo* content = loaded.KirokuNaiyo(0);
    content->SetCalcUnit(unit.get());
    EXPECT_EQ(content->KirokuNaiyoSyosu()->Value(), 36.8);
    content->DispKirokuTaisyo()->SetValue(false);
    ASSERT_TRUE(inTransaction([&] { return content->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録内容")), 0);
}

TEST_P(DayService, ARecipientsMonthLoadsWithItsSubListsAndTotalsAndSavesInBulk)
{
    auto month = recipientView(kRecipient1);
    buildMonth(*month);
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month->SaveToDB(); }); });
    // Reads, deletes, one insert a table for the visits' rows, the stamps and the charges.
    EXPECT_GT(failures, 7);
    messages.clear();

    auto view = recipientView(kRecipient1);
    ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_EQ(view->GekkanTimeList()->Count(), 8);  // seven visits and the charge line
    // New visits were numbered 1 to 7 in the order they were saved.
    EXPECT_EQ(value(QStringLiteral("select max(SEQ) from DAY.G月間スケジュール")).toInt(), 7);
    EXPECT_EQ(value(QStringLiteral("select SEQ from DAY.G月間スケジュール where 日付 = to_date('2024-06-11', 'YYYY-MM-DD')")).toInt(), 7);

    // Plan side: every visit but the unplanned one, 7-8 hours for 要介護２ (777 units) with
    // the recipient's bathing addition (40): 6 × 817 = 4902 units.
    EXPECT_EQ(view->YoteiList()->Count(), 6);
    EXPECT_EQ(view->YoteiList()->TanniTotal()->Number(), 4902);
    // Actual side: three full visits (3 × 817 = 2451), one cut to 3-4 hours (423 + 40 = 463)
    // and the cancelled visit, which counts nothing: 2914 units; with no switch month set
    // every month takes the unplanned actual too: 2914 + 817 = 3731.
    ASSERT_FALSE(master.TaisyoSwitch);
    EXPECT_EQ(view->JissekiList()->Count(), 6);
    EXPECT_EQ(view->JissekiList()->TanniTotal()->Number(), 3731);
    // Before the switch month the unplanned actual stays out of the actual side.
    master.TaisyoSwitch = true;
    master.TaisyoEnable = true;
    master.TaisyoStartYM = 202407;
    view->MakeSyukeiList();
    EXPECT_EQ(view->JissekiList()->Count(), 5);
    EXPECT_EQ(view->JissekiList()->TanniTotal()->Number(), 2914);
    // The unplanned actual: 817.
    EXPECT_EQ(view->YoteigaiList()->Count(), 1);
    EXPECT_EQ(view->YoteigaiList()->TanniTotal()->Number(), 817);
    // The charge line comes back with its quantity and amount.
    ASSERT_EQ(view->RyokinList()->Count(), 1);
    const TCarecalcHknTime* charge = view->RyokinList()->Entry(0);
    EXPECT_EQ(charge->Suryo()->Number(), 2);
    EXPECT_EQ(charge->Kingaku()->Number(), 1300);

    // The contents of the first visit, in the order of their classes and ranks.
    const TZDGekkanTime* first = view->Entry(0);
    ASSERT_EQ(first->RiyosyaCaseKirokuList()->Count(), 3);
    EXPECT_EQ(first->KirokuNaiyo(0)->KirokuNaiyoMojiJ()->Text(), QStringLiteral("元気"));
    EXPECT_EQ(first->KirokuNaiyo(1)->KirokuNaiyoSyosuJ()->Value(), 36.5);
    EXPECT_EQ(first->KirokuNaiyo(2)->KirokuNaiyoListCDJ()->Number(), 3);

    // A second save replaces the month: a visit added without a number takes the next SEQ
    // after the largest stored one, not 1.
    addVisit(*view, kRecipient1, 12, QStringLiteral("0900"), QStringLiteral("1630"));
    EXPECT_EQ(view->GetMaxSEQ(), 7);
    const int resaveFailures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return view->SaveToDB(); }); });
    EXPECT_GT(resaveFailures, 7);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール where 日付 = to_date('2024-06-12', 'YYYY-MM-DD') and SEQ = 8")), 1);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール")), 8);
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録内容")), 3);
    EXPECT_EQ(count(QStringLiteral("homecare.月間利用計画料金")), 1);
}

TEST_P(DayService, UnplannedActualsAsDoneVisitsAndOnlyPerformedRows)
{
    auto month = recipientView(kRecipient1);
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));

    struct Case {
        bool yoteigaiJisseki;
        bool jissiNomi;
        int visits;    // entries other than the charge line
        int unplanned; // in YoteigaiList
    } cases[] = {
        {false, false, 7, 1},
        // The unplanned actual loads as a done visit whose plan is its actual side.
        {true, false, 7, 0},
        // Only done visits and unplanned actuals: the planned visit of the 10th and the
        // cancelled one of the 7th are skipped.
        {false, true, 5, 1},
    };
    for (const Case& c : cases) {
        auto view = recipientView(kRecipient1);
        view->CYoteigaiJisseki()->SetValue(c.yoteigaiJisseki);
        view->CJissiNomi()->SetValue(c.jissiNomi);
        view->CRyokinJogai()->SetValue(true);
        ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
        EXPECT_EQ(view->GekkanTimeList()->Count(), c.visits) << c.yoteigaiJisseki << c.jissiNomi;
        EXPECT_EQ(view->YoteigaiList()->Count(), c.unplanned) << c.yoteigaiJisseki << c.jissiNomi;
        EXPECT_EQ(view->RyokinList()->Count(), 0);
    }
}

TEST_P(DayService, ASaveOfTheDoneVisitsOnlyKeepsTheVisitsItDidNotLoad)
{
    auto month = recipientView(kRecipient1);
    buildMonth(*month);
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    // The cancelled visit of the 7th and the planned one of the 10th, with any items.
    const QString notLoaded = QStringLiteral(" where 日付 in (to_date('2024-06-07', 'YYYY-MM-DD'), "
                                             "to_date('2024-06-10', 'YYYY-MM-DD')) order by 日付, SEQ");
    const auto rowsNotLoaded = [&] {
        return db::testing::rows(database(), QStringLiteral("select 日付, SEQ, 実施状況, 開始時間, 終了時間 "
                                                            "from DAY.G月間スケジュール") + notLoaded)
               + db::testing::rows(database(), QStringLiteral("select 日付, SEQ, 算定項目ＣＤ, データ区分 "
                                                              "from DAY.G月間ＳＣＨ算定項目") + notLoaded + QStringLiteral(", 算定項目ＣＤ"));
    };
    const QStringList before = rowsNotLoaded();
    ASSERT_EQ(before.size(), 2) << before.join(u'\n').toStdString(); // the two visits, without items
    const int visits = count(QStringLiteral("DAY.G月間スケジュール"));

    auto view = recipientView(kRecipient1);
    view->CJissiNomi()->SetValue(true);
    view->CRyokinJogai()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
    ASSERT_EQ(view->GekkanTimeList()->Count(), 5);
    for (int i = 0; i < view->GekkanTimeList()->Count(); ++i)
        view->Entry(i)->TokkiJiko()->SetText(QStringLiteral("送迎あり"));
    const int failures =
        db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return view->SaveToDB(); }); });
    EXPECT_GT(failures, 3);

    EXPECT_EQ(rowsNotLoaded(), before);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール")), visits);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール where 特記事項 = '送迎あり'")), 5);
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録内容")), 3);
}

TEST_P(DayService, AnOfficesMonthLoadsEveryRecipientAndSavesInBulk)
{
    for (const QString& recipient : {kRecipient1, kRecipient2}) {
        auto month = recipientView(recipient);
        for (int d : {3, 5, 7})
            addVisit(*month, recipient, d, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("2"));
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }

    TZDGekkanViewT office;
    office.SetCalcUnit(unit.get());
    setKey(office, QString());
    office.CJigyosyoCD()->SetNumber(1);
    office.CSigenCD()->SetNumber(300);
    office.CJissiJokyo()->SetText(QStringLiteral("9"));
    ASSERT_TRUE(inTransaction([&] { return office.LoadFromDB(); }));
    ASSERT_EQ(office.GekkanTimeList()->Count(), 6);
    // By day, then by the recipients' readings: 山田 (ヤマダ) after 佐藤 (サトウ).
    EXPECT_EQ(office.Entry(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), kRecipient2);
    EXPECT_EQ(office.Entry(1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D(), kRecipient1);
    EXPECT_EQ(office.Entry(1)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));

    // Totals priced for recipient 1 (要介護２, with bathing): 6 × 817.
    TZXOpenKey key;
    key.Assign(office.ZXOpenKey());
    key.ZXRiyosyaID()->SetRiyosyaID(kRecipient1);
    ASSERT_TRUE(inTransaction([&] { return unit->LoadRiyosyaInfo(key, QStringLiteral("DAY")); }));
    office.MakeSyukeiList();
    EXPECT_EQ(office.JissekiList()->Count(), 6);
    EXPECT_EQ(office.JissekiList()->TanniTotal()->Number(), 6 * 817);

    // The day's remark changed on every visit; the office's month is saved in one go.
    for (int i = 0; i < office.GekkanTimeList()->Count(); ++i)
        office.Entry(i)->TokkiJiko()->SetText(QStringLiteral("送迎あり"));
    messages.clear();
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return office.SaveToDB(); }); });
    EXPECT_GT(failures, 20);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール where 特記事項 = '送迎あり'")), 6);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間ＳＣＨ算定項目")), 0);
}

TEST_P(DayService, TheSearchViewOrdersPerformedVisitsByTheirActualTimes)
{
    auto month = recipientView(kRecipient1);
    TZDGekkanTime* early = addVisit(*month, kRecipient1, 3, QStringLiteral("0900"), QStringLiteral("1200"), QStringLiteral("2"));
    early->ZXTimeRangeJ()->FrTime()->SetTime(QStringLiteral("1300"));
    early->ZXTimeRangeJ()->ToTime()->SetTime(QStringLiteral("1600"));
    addVisit(*month, kRecipient1, 3, QStringLiteral("1000"), QStringLiteral("1200"), QStringLiteral("2"));
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));

    const struct {
        const char* status;
        const char* firstPlanStart;
    } cases[] = {{"", "0900"}, {"9", "1000"}, {"2", "1000"}};
    for (const auto& c : cases) {
        TZDGekkanViewT search;
        search.SetCalcUnit(unit.get());
        setKey(search, QString());
        search.CTeikyoDate()->SetDate(june(3));
        search.CJissiJokyo()->SetText(QString::fromLatin1(c.status));
        ASSERT_TRUE(inTransaction([&] { return search.LoadFromDB(); }));
        ASSERT_EQ(search.GekkanTimeList()->Count(), 2) << c.status;
        EXPECT_EQ(search.Entry(0)->ZXTimeRange()->FrTime()->Time(), QString::fromLatin1(c.firstPlanStart)) << c.status;
    }
}

// The search view narrows the recipients by their area and, when asked, by a usage history of
// the organisation in the month with its usage and search kinds.
TEST_P(DayService, TheSearchViewNarrowsByAreaAndUsageHistory)
{
    for (const QString& recipient : {kRecipient1, kRecipient2}) {
        auto month = recipientView(recipient);
        addVisit(*month, recipient, 3, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("2"));
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
    db::Query update(database());
    for (const char* sql : {"update BASIC.要介護者マスタ set 地域ＣＤ = 'N1' where ＩＤ番号 = '0000001********'",
                            "update BASIC.要介護者マスタ set 地域ＣＤ = 'S2' where ＩＤ番号 = '0000002********'",
                            // Only recipient 1 has a usage history of the day service.
                            "update BASIC.利用履歴 set 利用区分ＣＤ = 1, 検索区分ＣＤ = 2 "
                            "where ＩＤ番号 = '0000001********' and サービス機関ＣＤ = 102"}) {
        update.setSql(QString::fromUtf8(sql));
        update.execute();
    }

    const struct {
        const char* area;
        const char* history;
        const char* usage;
        const char* search;
        QStringList recipients;
    } cases[] = {
        {"", "", "", "", {kRecipient2, kRecipient1}},
        {"N1", "", "", "", {kRecipient1}},
        {"S2", "", "", "", {kRecipient2}},
        {"X9", "", "", "", {}},
        {"", "1", "", "", {kRecipient1}},
        {"", "1", "1", "2", {kRecipient1}},
        {"", "1", "2", "", {}},
        {"", "1", "", "3", {}},
        {"N1", "1", "", "", {kRecipient1}},
        {"S2", "1", "", "", {}},
        // The usage kinds are read only with the history.
        {"", "", "2", "3", {kRecipient2, kRecipient1}},
    };
    for (const auto& c : cases) {
        TZDGekkanViewT search;
        search.SetCalcUnit(unit.get());
        setKey(search, QString());
        search.CTikiCD()->SetText(QString::fromLatin1(c.area));
        search.CRirekiKbn()->SetText(QString::fromLatin1(c.history));
        search.CRiyoKbnCD()->SetText(QString::fromLatin1(c.usage));
        search.CKensakuKbnCD()->SetText(QString::fromLatin1(c.search));
        ASSERT_TRUE(inTransaction([&] { return search.LoadFromDB(); })) << c.area << c.history;
        QStringList found;
        for (int i = 0; i < search.GekkanTimeList()->Count(); ++i)
            found << search.Entry(i)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D();
        EXPECT_EQ(found, c.recipients) << c.area << "/" << c.history << "/" << c.usage << "/" << c.search;
    }
}

TEST_P(DayService, APeriodLineIsSpreadOverItsDaysAndWrittenOnce)
{
    // A content kind calculated per period (unit "3") of the day service.
    db::Query insert(database());
    insert.setSql(QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, システム区分) "
                                 "values (300, 60, to_date('2000-04-01', 'YYYY-MM-DD'), '期間利用', '3', '1')"));
    insert.execute();
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));

    auto month = recipientView(kRecipient1);
    TZDGekkanTime* period = addVisit(*month, kRecipient1, 28, QStringLiteral("0900"), QStringLiteral("1630"));
    period->KaigoNaiyoKbn()->SetText(QStringLiteral("60"));
    period->TekiyoKikan()->FrDate()->SetDate(june(28));
    period->TekiyoKikan()->ToDate()->SetDate(june(30));
    addVisit(*month, kRecipient1, 29, QStringLiteral("0900"), QStringLiteral("1630"));
    ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール where 社会資源種類ＣＤ = 60")), 1);

    auto loaded = recipientView(kRecipient1);
    ASSERT_TRUE(inTransaction([&] { return loaded->LoadFromDB(); }));
    QList<int> periodDays;
    for (int i = 0; i < loaded->GekkanTimeList()->Count(); ++i) {
        const TZDGekkanTime* entry = loaded->Entry(i);
        if (entry->KaigoNaiyoKbn()->Text() == QLatin1String("60"))
            periodDays << static_cast<int>(entry->EntryDate() - june(1)) + 1;
    }
    std::sort(periodDays.begin(), periodDays.end());
    EXPECT_EQ(periodDays, (QList<int>{28, 29, 30}));

    // Saved again: still one row for the period, beside the visit of the 29th.
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール where 社会資源種類ＣＤ = 60")), 1);
    EXPECT_EQ(count(QStringLiteral("DAY.G月間スケジュール")), 2);
}

TEST_P(DayService, TheCalculationRecipientTakesTheExceptionalPerDiemDaysOfItsSchema)
{
    db::Query insert(database());
    insert.setSql(QStringLiteral("insert into DAY.月間例外日割日 values (102, '0000001********', '202406', '2', '0010000000000000000000000000000')"));
    insert.execute();
    struct Case {
        const char* name;
        int kikan;
        rtl::TDateTime month;
        QString schema;
        QString kbn;
        QString third;  // the flag of the 3rd
    } cases[] = {
        {"OwnRow", 102, june(1), QStringLiteral("DAY"), QStringLiteral("2"), QStringLiteral("1")},
        // No row of this organisation: every flag "0".
        {"OtherOrganisation", 101, june(1), QStringLiteral("DAY"), QString(), QStringLiteral("0")},
        // Before April 2012 the rows are not read.
        {"March2012", 102, day(2012, 3, 1), QStringLiteral("DAY"), QString(), QString()},
        {"NoSchema", 102, june(1), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        TZXOpenKey key;
        key.ZXRiyosyaID()->SetRiyosyaID(kRecipient1);
        key.ZXKikanID()->SetKikanID(c.kikan);
        key.ZXMonthDate()->SetDate(c.month);
        inTransaction([&] { return unit->LoadRiyosyaInfo(key, c.schema); });
        const TRiyosyaInfo& old = unit->Riyosya().Old();
        EXPECT_EQ(old.ReigaiHiwariKbn, c.kbn) << c.name;
        EXPECT_EQ(old.ReigaiHiwari[3], c.third) << c.name;
        EXPECT_EQ(unit->Riyosya().BirthDay()->Date(), day(1940, 5, 10)) << c.name;
        EXPECT_EQ(rtl::toMonthKey(master.TukiDate), rtl::toMonthKey(c.month)) << c.name;
    }

    // A copy of another calculation recipient reloads the record for the copied key.
    TZXRiyosya other;
    other.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000002"));
    other.ZXOpenKey()->ZXKikanID()->SetKikanID(101);
    other.ZXOpenKey()->ZXMonthDate()->SetDate(june(1));
    inTransaction([&] {
        unit->Riyosya().Assign(&other);
        return true;
    });
    EXPECT_EQ(unit->Riyosya().Old().SimeiSei, QStringLiteral("佐藤"));
    EXPECT_EQ(unit->Riyosya().BirthDay()->Date(), day(1935, 11, 3));
}

// A visit line that counts how often it is asked for its class.
class CountedVisit : public TZDGekkanTime {
public:
    const zx::ClassInfo& ClassType() const override
    {
        ++asked;
        return TZDGekkanTime::staticClass();
    }
    mutable int asked = 0;
};

// Adding lines to a month reads none of the lines already there (a month of thousands of
// lines would otherwise read them all for every line added), and the new lines wait for
// their numbers until they are saved.
TEST_P(DayService, AddingALineToAMonthReadsNoOtherLine)
{
    CountedVisit standing;
    auto view = recipientView(kRecipient1);
    view->GekkanTimeList()->AddRef(&standing);
    standing.asked = 0;
    for (int i = 0; i < 20; ++i) {
        auto* entry = zx::zx_cast<TZDGekkanTime>(view->GekkanTimeList()->ZXAdd());
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->ZXTimeSEQ()->IsNull());
        EXPECT_EQ(entry->ZXTimeSEQ()->OwnerList(), view->GekkanTimeList());
        EXPECT_EQ(entry->Owner(), view->GekkanTimeList());
    }
    EXPECT_EQ(standing.asked, 0);
    EXPECT_EQ(view->GekkanTimeList()->Count(), 21);
}


INSTANTIATE_TEST_SUITE_P(Engines, DayService, db::testing::testEngines(), db::testing::engineTestName);

// A recipient's month of day service held against other workstations' saves.
class DayServiceGuard : public DayService {
protected:
    schedtest::GuardedMonth guardedMonth()
    {
        return {300,
                [this](TCarecalcUnit& AUnit) {
                    auto view = std::make_unique<TZDGekkanViewR>();
                    view->SetCalcUnit(&AUnit);
                    setKey(*view, kRecipient1);
                    return std::unique_ptr<TZXBasic>(std::move(view));
                },
                [this](TZXBasic& AView, int AVariant) {
                    addVisit(static_cast<TZDGekkanView&>(AView), kRecipient1, 12 + AVariant, QStringLiteral("0900"),
                             QStringLiteral("1630"));
                }};
    }
    void storeMonth()
    {
        auto month = recipientView(kRecipient1);
        buildMonth(*month);
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
    QStringList storedMonth()
    {
        return storedRows({QStringLiteral("DAY.G月間スケジュール"), QStringLiteral("DAY.G月間ＳＣＨ算定項目"),
                           QStringLiteral("DAY.Cケース記録内容"), QStringLiteral("homecare.月間利用計画料金")},
                          QStringLiteral("ＩＤ番号 = '%1'").arg(kStored1));
    }
};

SCHEDTEST_GUARDED_MONTH_TESTS(DayServiceGuard)

INSTANTIATE_TEST_SUITE_P(Engines, DayServiceGuard, db::testing::testEngines(), db::testing::engineTestName);

// What an entry holds once loaded: its visit columns, its items of both sides and its
// case-record contents in order.
QString entryText(const TZDGekkanTime& entry)
{
    QStringList parts{entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QString::number(entry.GetKikanCD()),
                      entry.ZXTimeSEQ()->GetValueText(), QString::number(entry.EntryDate()),
                      entry.ZXTimeRange()->GetValueText(), entry.ZXTimeRangeJ()->GetValueText(),
                      entry.ServiceStatus()->Text(), entry.KaigoNaiyoKbn()->Text(), entry.KaigoNaiyoKbnJ()->Text(),
                      entry.TokkiJiko()->Text(), entry.SanteiKomokuSelList()->CommaText(),
                      entry.SanteiKomokuSelListJ()->CommaText()};
    for (int i = 0; i < entry.RiyosyaCaseKirokuList()->Count(); ++i) {
        const TZDKirokuNaiyo* content = entry.KirokuNaiyo(i);
        parts << content->KirokuKomokuCD()->GetValueText() + QLatin1Char(':') + content->MNyuryokuMode()->Text()
                     + QLatin1Char(':') + content->KirokuNaiyoSyosuJ()->GetValueText() + QLatin1Char(':')
                     + content->KirokuNaiyoListCDJ()->GetValueText() + QLatin1Char(':')
                     + content->KirokuNaiyoMojiJ()->Text();
    }
    return parts.join(QLatin1Char('|'));
}

// Two recipients' months at organisation 102 on the same days, so that the visits of both
// have the same dates and SEQs: each visit with an item on either side and its contents.
class DayServiceMonths : public DayService {
protected:
    void saveMonth(const QString& recipient, const QString& remark)
    {
        auto month = recipientView(recipient);
        buildMonth(*month);
        for (int i = 0; i < month->GekkanTimeList()->Count(); ++i) {
            TZDGekkanTime* entry = month->Entry(i);
            if (entry->KaigoNaiyoKbn()->Text() == QLatin1String("999"))
                continue;
            setKey(*entry, recipient);
            entry->TokkiJiko()->SetText(remark);
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), QStringLiteral("20"));
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), QString::number(20 + i));
            for (int item = entry->RiyosyaCaseKirokuList()->Count() + 1; item <= 3; ++item)
                addContent(*entry, item, QStringLiteral("4"))->KirokuNaiyoMojiJ()->SetText(remark + QString::number(i));
        }
        ASSERT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
    }
};

// A recipient's month read in one statement a table gives every visit what the visit
// loaded alone by its key gives.
TEST_P(DayServiceMonths, TheMonthsReadsGiveWhatEachVisitsOwnReadsGive)
{
    saveMonth(kRecipient1, QStringLiteral("一"));
    saveMonth(kRecipient2, QStringLiteral("二"));
    for (const QString& recipient : {kRecipient1, kRecipient2}) {
        auto view = recipientView(recipient);
        view->CRyokinJogai()->SetValue(true);
        ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
        ASSERT_EQ(view->GekkanTimeList()->Count(), 7) << recipient.toStdString();
        for (int i = 0; i < view->GekkanTimeList()->Count(); ++i) {
            const TZDGekkanTime* fromMonth = view->Entry(i);
            TZDGekkanTime alone;
            alone.SetCalcUnit(unit.get());
            setKey(alone, recipient);
            alone.ZXTimePattern()->BaseDate()->SetDate(fromMonth->EntryDate());
            alone.ZXTimeSEQ()->Assign(fromMonth->ZXTimeSEQ());
            ASSERT_TRUE(inTransaction([&] { return alone.LoadFromDB(); }));
            const QString text = entryText(*fromMonth);
            EXPECT_EQ(text, entryText(alone)) << recipient.toStdString() << " visit " << i;
            EXPECT_TRUE(text.contains(recipient == kRecipient1 ? QStringLiteral("一") : QStringLiteral("二"))) << text.toStdString();
        }
        EXPECT_EQ(view->Entry(0)->RiyosyaCaseKirokuList()->Count(), 3);
        EXPECT_EQ(view->Entry(0)->SanteiKomokuSelListJ()->CommaText(), QStringLiteral("20"));
    }
    EXPECT_TRUE(messages.messages().empty());
}

// A run over an office's months that reads its recipients and their per-diem days ahead and
// keeps the month's unit prices loads each month as the month loaded alone, with only the
// month's own reads left.
TEST_P(DayServiceMonths, AMonthOfARunThatReadAheadIsTheMonthLoadedAlone)
{
    saveMonth(kRecipient1, QStringLiteral("一"));
    saveMonth(kRecipient2, QStringLiteral("二"));
    db::Query insert(database());
    insert.setSql(QStringLiteral("insert into DAY.月間例外日割日 values (102, '0000002********', '202406', '1', "
                                 "'0000011000000000000000000000000')"));
    insert.execute();
    QStringList stored;
    for (const QString& recipient : {kRecipient1, kRecipient2}) {
        TZXRiyosyaID id;
        id.SetRiyosyaID(recipient);
        stored << id.RiyosyaID();
    }
    carecalc::RecipientMonthBatch recipients(*query2, june(1), 300);
    schedules::PerDiemMonthRows perDiem(QStringLiteral("DAY"), 202406, 102);
    ASSERT_TRUE(inTransaction([&] { return recipients.read(stored) && perDiem.read(*query2, stored); }));
    carecalc::SigenTankaMonths prices;
    TCarecalcUnit run(*query, master, 300);
    run.SetRecipientRows(&recipients);
    run.SetPerDiemRows(&perDiem);
    run.SetPriceMonths(&prices);

    struct Loaded {
        QStringList text;
        qint64 statements = 0;
    };
    const auto load = [&](TCarecalcUnit& on, const QString& recipient) {
        TZDGekkanViewR view;
        view.SetCalcUnit(&on);
        setKey(view, recipient);
        Loaded loaded;
        const qint64 before = database().executedStatements();
        EXPECT_TRUE(inTransaction([&] { return view.LoadFromDB(); }));
        loaded.statements = database().executedStatements() - before;
        for (int i = 0; i < view.GekkanTimeList()->Count(); ++i)
            loaded.text << entryText(*view.Entry(i));
        for (TCarecalcHknTimeList* side : {view.YoteiList(), view.JissekiList(), view.YoteigaiList(), view.RyokinList()})
            loaded.text << QStringLiteral("%1 lines, %2 units").arg(side->Count()).arg(side->TanniTotal()->Number());
        loaded.text << calctest::recordText(on.Riyosya().Old());
        return loaded;
    };
    for (const QString& recipient : {kRecipient1, kRecipient2, kRecipient1}) {
        SCOPED_TRACE(recipient.toStdString());
        const Loaded alone = load(*unit, recipient);
        const bool pricesKept = prices.Find(202406) != nullptr;
        const Loaded inRun = load(run, recipient);
        ASSERT_GT(alone.text.size(), 8);
        EXPECT_EQ(inRun.text, alone.text);
        // The visits, their items, contents and charges; the prices once for the month.
        EXPECT_EQ(inRun.statements, pricesKept ? 4 : 5);
        EXPECT_GT(alone.statements, inRun.statements + 10);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Opening one recipient's month reads that recipient's rows: another recipient's month at
// the same organisation adds no row to what crosses from the engine.
TEST_P(DayServiceMonths, ARecipientsMonthReadsOnlyItsOwnRows)
{
    saveMonth(kRecipient1, QStringLiteral("一"));
    const auto rowsOfLoad = [&] {
        auto view = recipientView(kRecipient1);
        const qint64 before = database().receivedRows();
        EXPECT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
        EXPECT_EQ(view->GekkanTimeList()->Count(), 8);
        return database().receivedRows() - before;
    };
    const qint64 alone = rowsOfLoad();
    saveMonth(kRecipient2, QStringLiteral("二"));
    EXPECT_GT(count(QStringLiteral("DAY.Cケース記録内容 where ＩＤ番号 = '0000002********'")), 10);
    EXPECT_EQ(rowsOfLoad(), alone);
}

// Saving a recipient's month gives each visit's case-record main row the visit's stamps, as
// saving the visit alone does, and leaves the main rows of others alone; the month stamps
// them with one statement however many visits it has.
TEST_P(DayServiceMonths, AMonthsSaveStampsItsCaseRecordMainRowsOnce)
{
    const auto mainRow = [&](const QString& stored, int dayOfMonth, int seq) {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into DAY.Cケース記録メイン (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, 作成日時, "
                                     "作成者ＣＤ, 更新日時, 更新者ＣＤ) values (1, 102, :ID, :Day, :SEQ, :Old, 5, :Old, 5)"));
        insert.parameter(QStringLiteral("ID")).setText(stored);
        insert.parameter(QStringLiteral("Day")).setDateTime(june(dayOfMonth));
        insert.parameter(QStringLiteral("SEQ")).setInteger(seq);
        insert.parameter(QStringLiteral("Old")).setDateTime(june(1));
        insert.execute();
    };
    saveMonth(kRecipient1, QStringLiteral("一"));
    saveMonth(kRecipient2, QStringLiteral("二"));
    // Main rows of two visits of recipient 1 (SEQ 1 on the 3rd, SEQ 5 on the 7th), one of
    // recipient 2 and one of recipient 1 without a visit.
    mainRow(kStored1, 3, 1);
    mainRow(kStored1, 7, 5);
    mainRow(QStringLiteral("0000002********"), 3, 1);
    mainRow(kStored1, 20, 1);
    ASSERT_EQ(count(QStringLiteral("DAY.G月間スケジュール where ＩＤ番号 = '0000001********' and SEQ = 5 and 日付 = to_date('2024-06-07', 'YYYY-MM-DD')")), 1);

    auto view = recipientView(kRecipient1);
    ASSERT_TRUE(inTransaction([&] { return view->LoadFromDB(); }));
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return view->SaveToDB(); }); });
    EXPECT_GT(failures, 7);
    messages.clear();
    const QString stamped = QStringLiteral(
        "DAY.Cケース記録メイン M where 作成者ＣＤ = %1 and 更新者ＣＤ = %1 and exists (select 1 from DAY.G月間スケジュール V "
        "where V.ＩＤ番号 = M.ＩＤ番号 and V.日付 = M.日付 and V.SEQ = M.SEQ and V.サービス機関ＣＤ = M.サービス機関ＣＤ "
        "and V.作成日時 = M.作成日時 and V.更新日時 = M.更新日時 and V.作成者ＣＤ = M.作成者ＣＤ)")
                                .arg(kStampStaff);
    EXPECT_EQ(count(stamped + QStringLiteral(" and M.ＩＤ番号 = '0000001********'")), 2);
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録メイン where 作成者ＣＤ = 5")), 2);
    EXPECT_EQ(count(QStringLiteral("DAY.Cケース記録メイン where 作成者ＣＤ = 5 and (ＩＤ番号 = '0000002********' or 日付 = to_date('2024-06-20', 'YYYY-MM-DD'))")), 2);

    // The statements of a save: more visits within one statement's rows add none.
    const auto statementsOfSave = [&](int visits) {
        auto month = recipientView(kRecipient1);
        month->CRyokinJogai()->SetValue(true);
        for (int d = 1; d <= visits; ++d)
            addVisit(*month, kRecipient1, d, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("2"));
        const qint64 before = database().executedStatements();
        EXPECT_TRUE(inTransaction([&] { return month->SaveToDB(); }));
        return database().executedStatements() - before;
    };
    const qint64 three = statementsOfSave(3);
    EXPECT_EQ(statementsOfSave(6), three);
    EXPECT_TRUE(messages.messages().empty());
}

// The recipient view as it saved before it kept what its load read: every save reads the
// largest stored SEQ and names the rows it replaces by organisation alone.
class ReadingDayServiceMonth : public TZDGekkanViewR {
protected:
    bool KeepsLoadedScope() const override { return false; }
};

// A save that follows a load takes the largest SEQ and the office of the stored rows from what
// the load read, and leaves the charge rows it read alone when it would write them again as
// they are: it stores what the save that reads and writes them stores, for everyone's rows,
// and reads and writes them again when the load cannot vouch for them.
TEST_P(DayServiceMonths, ASaveAfterALoadStoresWhatASaveReadingTheStoredRowsStores)
{
    saveMonth(kRecipient1, QStringLiteral("一"));
    saveMonth(kRecipient2, QStringLiteral("二"));
    const auto mainRow = [&](int office, const QString& stored, int dayOfMonth, int seq) {
        db::Query insert(database());
        insert.setSql(QStringLiteral("insert into DAY.Cケース記録メイン (事業所ＣＤ, サービス機関ＣＤ, ＩＤ番号, 日付, SEQ, "
                                     "作成者ＣＤ, 更新者ＣＤ) values (:Office, 102, :ID, :Day, :SEQ, 5, 5)"));
        insert.parameter(QStringLiteral("Office")).setInteger(office);
        insert.parameter(QStringLiteral("ID")).setText(stored);
        insert.parameter(QStringLiteral("Day")).setDateTime(june(dayOfMonth));
        insert.parameter(QStringLiteral("SEQ")).setInteger(seq);
        insert.execute();
    };
    mainRow(1, kStored1, 3, 1);
    mainRow(1, QStringLiteral("0000002********"), 4, 2);
    const QString otherOffice = QStringLiteral(
        "insert into DAY.G月間スケジュール (事業所ＣＤ, ＩＤ番号, サービス機関ＣＤ, SEQ, 日付, 社会資源ＣＤ, 開始時間, 終了時間, 実施状況) "
        "values (2, '0000001********', 102, 40, to_date('2024-06-12', 'YYYY-MM-DD'), 300, 900, 1630, '1')");
    const QStringList tables{QStringLiteral("DAY.G月間スケジュール"), QStringLiteral("DAY.G月間ＳＣＨ算定項目"),
                             QStringLiteral("DAY.Cケース記録内容"), QStringLiteral("DAY.Cケース記録メイン"),
                             QStringLiteral("homecare.月間利用計画料金")};

    enum class Charge { Kept, Changed, Added, Removed };
    struct Case {
        const char* name;
        bool rowOfOtherOffice;  // a stored visit of recipient 1 at 102 under office 2
        bool keyMoved;          // the key names recipient 2 once the load of recipient 1 is done
        bool entryMoved;        // a loaded visit is given office 2 before the save
        Charge charge;          // what becomes of the loaded charge line
        int spared;             // the statements the kept reads spare
    };
    for (const Case& c : {Case{"as loaded", false, false, false, Charge::Kept, 3},
                          Case{"a visit of another office", true, false, false, Charge::Kept, 3},
                          Case{"the key moved on", false, true, false, Charge::Kept, 0},
                          Case{"a visit moved to another office", false, false, true, Charge::Kept, 3},
                          Case{"a charge changed", false, false, false, Charge::Changed, 1},
                          Case{"a charge added", false, false, false, Charge::Added, 1},
                          Case{"a charge removed", false, false, false, Charge::Removed, 1}}) {
        SCOPED_TRACE(c.name);
        struct Saved {
            QStringList rows;
            qint64 statements = 0;
        };
        const auto loadAndSave = [&](TZDGekkanViewR& view) {
            Saved saved;
            database().startTransaction();
            if (c.rowOfOtherOffice) {
                db::Query insert(database());
                insert.setSql(otherOffice);
                insert.execute();
            }
            view.SetCalcUnit(unit.get());
            setKey(view, kRecipient1);
            EXPECT_TRUE(view.LoadFromDB());
            const QString recipient = c.keyMoved ? kRecipient2 : kRecipient1;
            if (c.keyMoved) {
                setKey(view, kRecipient2);
                for (int i = 0; i < view.GekkanTimeList()->Count(); ++i)
                    setKey(*view.Entry(i), kRecipient2);
            }
            if (c.entryMoved)
                view.Entry(1)->ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(2);
            TZDGekkanTime* charge = nullptr;
            for (int i = 0; i < view.GekkanTimeList()->Count(); ++i) {
                if (view.Entry(i)->KaigoNaiyoKbn()->Text() == QLatin1String("999"))
                    charge = view.Entry(i);
            }
            EXPECT_NE(charge, nullptr);
            if (charge != nullptr && c.charge == Charge::Changed)
                charge->Suryo()->SetNumber(3);
            if (charge != nullptr && c.charge == Charge::Removed)
                charge->SanteiKomokuSelList()->Clear();
            if (c.charge == Charge::Added) {
                auto* added = zx::zx_cast<TZDGekkanTime>(view.GekkanTimeList()->ZXAdd());
                setKey(*added, recipient);
                added->KaigoNaiyoKbn()->SetText(QStringLiteral("999"));
                added->ZXTimePattern()->PatternKbn = 2;
                added->ZXTimePattern()->BaseDate()->SetDate(june(3));
                TCarecalcHknTime::AddSelected(*added->SanteiKomokuSelList(), QStringLiteral("9002"));
                added->Kingaku()->SetNumber(500);
            }
            // Two new visits without a SEQ, numbered by the save after the stored ones.
            addVisit(view, recipient, 20, QStringLiteral("0900"), QStringLiteral("1630"), QStringLiteral("2"));
            addVisit(view, recipient, 20, QStringLiteral("1300"), QStringLiteral("1630"));
            const qint64 before = database().executedStatements();
            EXPECT_TRUE(view.SaveToDB());
            saved.statements = database().executedStatements() - before;
            saved.rows = storedRows(tables);
            database().rollback();
            return saved;
        };
        TZDGekkanViewR keeping;
        const Saved kept = loadAndSave(keeping);
        ReadingDayServiceMonth reading;
        const Saved read = loadAndSave(reading);
        ASSERT_GT(kept.rows.size(), 30);
        EXPECT_EQ(kept.rows, read.rows);
        EXPECT_EQ(kept.rows.filter(QStringLiteral("homecare.")).size(),
                  c.charge == Charge::Added ? 3 : c.charge == Charge::Removed ? 1 : 2);
        // While the key names the scope the load read: the read of the largest SEQ, and the
        // delete and insert of unchanged charges.
        EXPECT_EQ(kept.statements, read.statements - c.spared);
    }
    EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DayServiceMonths, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
