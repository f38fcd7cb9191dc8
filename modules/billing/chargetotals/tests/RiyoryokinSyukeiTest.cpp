// The aggregate data of a closing month: heading columns by charge and by
// category group, the within/outside halves of a split charge, the recipients'
// sums per column worked out here from the seeded lines, the zero-group
// omission on the category basis only, charges outside every group, the row
// orders, the service days and the invoice status.

#include "modules/billing/chargetotals/RiyoryokinSyukei.h"
#include "modules/billing/chargetotals/tests/ChargeWorld.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/testing/FaultInjector.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

using namespace chargetest;

// Loads the aggregate data over the standard month plus one public-expense line. The fixture owns
// the category and the public-expense master, and the data objects borrow both. Each makeData call
// replaces the category, so a test keeps to one data object at a time.
class AggregateDataTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        zxtest::HostEngineTest<>::SetUp();
        if (IsSkipped())
            return;
        world = std::make_unique<ChargeWorld>(host);
        world->seedStandardMonth();
        // A public-expense line of 鈴木 and a second split charge of 山田.
        world->addLine({QStringLiteral("100"), 1, 7, QStringLiteral("公費分"), {}, {}, 12, 300, 0, 1});
        // Read after the seeding, so that the list can hold whatever the seeding wrote to this
        // master.
        kohiMaster.LoadFromDB();
    }

    // The data object on the group's month and service, its category loaded.
    std::unique_ptr<TZURiyoryokinSyukei> makeData(const QString& ABasis, int ACategory)
    {
        auto data = std::make_unique<TZURiyoryokinSyukei>();
        data->CSeikyuGroupNO->SetNumber(kGroupNO);
        data->CSeikyuTaisyoTuki->SetDate(*rtl::fromMonthKey(kClosingMonth));
        data->CJigyosyoCD->SetNumber(kOffice);
        data->CSigenCD->SetNumber(kResource);
        data->CSyuturyokuKubun->SetText(ABasis);
        data->CNarabiJyun->SetText(QStringLiteral("1"));
        data->CHokenNaiGaiSplit->SetText(QStringLiteral("1"));
        data->CLoadMeisai->SetValue(true);
        category = std::make_unique<TZBCategory>();
        category->CategoryType->SetText(QStringLiteral("0010"));
        if (ACategory == kBasicCategory) {
            // The basic category is looked up by its type and code, the others by their number. A
            // failed load is reported with EXPECT, because ASSERT can't be used in a function that
            // returns a value.
            EXPECT_TRUE(category->LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類")));
        } else {
            category->CategoryCD->SetNumber(ACategory);
            EXPECT_TRUE(category->LoadFromDB());
        }
        // Both are bare pointers to members of the fixture, which outlive the data object a test
        // holds.
        data->Category = category.get();
        data->KohiMList = &kohiMaster;
        return data;
    }

    // The heading names in column order. Tests compare the whole list, so a missing, extra or
    // misplaced column fails as well as a wrong name.
    static QStringList names(const TZURiyoryokinSyukei& AData)
    {
        QStringList list;
        for (int index = 0; index < AData.SyukeiLabelList->Count(); ++index)
            list << AData.Label(index)->RyokinName->Text();
        return list;
    }

    // The recipient ids in row order, in the short form the seeds use ("100"); the tables hold
    // them in the form ChargeWorld::storedID gives.
    static QStringList ids(const TZURiyoryokinSyukei& AData)
    {
        QStringList list;
        for (int index = 0; index < AData.RiyosyaSyukeiList->Count(); ++index)
            list << AData.Riyosya(index)->Riyosya->RiyosyaID_D();
        return list;
    }

    // Gives nullptr for a recipient the load left out. The row belongs to the data object and is
    // gone with it.
    static const TZURiyosyaSyukei* row(const TZURiyoryokinSyukei& AData, const QString& AId)
    {
        for (int index = 0; index < AData.RiyosyaSyukeiList->Count(); ++index) {
            if (AData.Riyosya(index)->Riyosya->RiyosyaID_D() == AId)
                return AData.Riyosya(index);
        }
        return nullptr;
    }

    // A line may carry its own charge kind; with none, the kind of its charge applies. The
    // public-expense line added in SetUp has an empty kind and so takes that of charge 7.
    QString kindOf(const SeededLine& ALine) const
    {
        return ALine.kind.isEmpty() ? world->charge(ALine.chargeCD)->kind : ALine.kind;
    }

    std::unique_ptr<ChargeWorld> world;
    TZBKohiMListView kohiMaster;
    std::unique_ptr<TZBCategory> category;
};

// The expected sums are added up here from the seeded lines, apart from the load under test, for
// each split setting, recipient and column.
TEST_P(AggregateDataTest, ChargeColumnsCarryTheSumsOfTheirLinesAndSplitChargesGiveAdjacentHalves)
{
    // 山田's nappies have both halves too: split only with "9". Breakfast and
    // dinner share their kind and have no service item: one column holds both.
    world->addLine({QStringLiteral("1"), 1, 5, QStringLiteral("おむつ代"), {}, {}, 0, 500, 0, 1});
    // With "1" nothing splits and there are 6 columns. With "2" just 超過分 falls into two halves,
    // which makes 7. With "9" each name carries the mark of its half and おむつ代 splits as well,
    // which makes 8; 朝食 has money in the outside half alone and so gets one column, not an empty
    // second one.
    const struct {
        const char* split;
        QStringList expected;
    } cases[] = {
        {"1",
         {QStringLiteral("介護保険分"), QStringLiteral("超過分"), QStringLiteral("(介護)12生保"), QStringLiteral("朝食"),
          QStringLiteral("おむつ代"), QStringLiteral("理美容（カット）")}},
        {"2",
         {QStringLiteral("介護保険分"), QStringLiteral("【内】超過分"), QStringLiteral("【外】超過分"),
          QStringLiteral("(介護)12生保"), QStringLiteral("朝食"), QStringLiteral("おむつ代"),
          QStringLiteral("理美容（カット）")}},
        {"9",
         {QStringLiteral("【内】介護保険分"), QStringLiteral("【内】超過分"), QStringLiteral("【外】超過分"),
          QStringLiteral("【内】(介護)12生保"), QStringLiteral("【外】朝食"),
          QStringLiteral("【内】おむつ代"), QStringLiteral("【外】おむつ代"), QStringLiteral("【外】理美容（カット）")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split);
        auto data = makeData(QStringLiteral("1"), kBasicCategory);
        data->CHokenNaiGaiSplit->SetText(QLatin1String(c.split));
        ASSERT_TRUE(data->LoadFromDB());
        EXPECT_EQ(names(*data), c.expected);
        // Stops the test on a wrong count. 佐藤 is among the three although her meals cancel out;
        // the category basis drops her.
        ASSERT_EQ(data->RiyosyaSyukeiList->Count(), 3) << "the charge basis leaves nobody out";
        for (const SeededRecipient& recipient : world->recipients()) {
            SCOPED_TRACE(recipient.id.toStdString());
            const TZURiyosyaSyukei* r = row(*data, recipient.id);
            ASSERT_NE(r, nullptr);
            qint64 total = 0;
            for (int index = 0; index < data->SyukeiLabelList->Count(); ++index) {
                const TZUSyukeiLabel* label = data->Label(index);
                const QString half = label->HokenTaisyoKbn->Text();
                qint64 amount = 0, count = 0;
                for (const SeededLine& line : world->lines()) {
                    // A line belongs to a column by charge kind and service item, not by charge
                    // code. That is how breakfast and dinner, two charges, meet in the column 朝食.
                    if (line.id != recipient.id || kindOf(line) != label->RyokinSyubetu->Text() ||
                        line.serviceItem != label->ServiceKoumokuCD->Text())
                        continue;
                    // An unsplit column takes both parts of a line. 山田's nappies are 500 within
                    // and 2,000 outside: 2,500 in the one column with "1", but 500 and 2,000 in
                    // the two columns with "9".
                    const int part = half == QLatin1String("1") ? line.within
                                   : half == QLatin1String("2") ? line.outside
                                                                : line.within + line.outside;
                    // In a split column a line without money in that half adds no count either.
                    // The added nappies line of 500 within counts 1 in the within column and
                    // nothing in the outside one, which keeps the 4 of the seeded line. In an
                    // unsplit column the count goes in whatever the amount is.
                    const bool counts = half.isEmpty() || part != 0;
                    amount += counts ? part : 0;
                    count += counts ? line.count : 0;
                }
                // KeyInfo is what ties a heading to the sums of a row. A recipient with no line in
                // the column is expected to give 0 and 0.
                qint64 kaisu = 0, kingaku = 0;
                r->SumByKey(label->KeyInfo->Text(), kaisu, kingaku);
                EXPECT_EQ(kingaku, amount) << label->RyokinName->Text().toStdString();
                EXPECT_EQ(kaisu, count) << label->RyokinName->Text().toStdString();
            }
            // The total runs over all lines of the recipient, not over the columns checked above,
            // so money that reached no column would show up here as a difference.
            for (const SeededLine& line : world->lines())
                total += line.id == recipient.id ? line.within + line.outside : 0;
            EXPECT_EQ(r->RiyosyaGoukei->Number(), total);
        }
    }
}

// With CRiyoryokinSummary set, the service item no longer takes part in the heading: the haircut
// appears as 理美容, without the (カット) of the unmerged column.
TEST_P(AggregateDataTest, MergedChargesTakeOneColumnPerChargeKind)
{
    auto data = makeData(QStringLiteral("1"), kBasicCategory);
    data->CRiyoryokinSummary->SetValue(true);
    ASSERT_TRUE(data->LoadFromDB());
    // The master's names; breakfast and dinner share their kind's column.
    EXPECT_EQ(names(*data), (QStringList{QStringLiteral("介護保険分"), QStringLiteral("超過分"), QStringLiteral("(介護)12生保"),
                                         QStringLiteral("朝食"), QStringLiteral("おむつ代"), QStringLiteral("理美容")}));
    qint64 kaisu = 0, kingaku = 0;
    // Label(3) is the fourth name above, 朝食. 鈴木's meals make 1,200 in 2 counts.
    row(*data, QStringLiteral("100"))->SumByKey(data->Label(3)->KeyInfo->Text(), kaisu, kingaku);
    EXPECT_EQ(kingaku, 1200);
    EXPECT_EQ(kaisu, 2);
}

// On the category basis the headings are the groups of the category. The sums are again worked out
// from the seeded lines, this time by the group of each line's kind.
TEST_P(AggregateDataTest, CategoryGroupsSumTheirKindsAndAZeroGroupLeavesTheRecipientOut)
{
    const struct {
        const char* name;
        bool noneGroup;
        QStringList expected;
    } cases[] = {{"grouped charges only", false,
                  {QStringLiteral("保険"), QStringLiteral("食事"), QStringLiteral("日用品")}},
                 {"with the charges outside every group", true,
                  {QStringLiteral("保険"), QStringLiteral("食事"), QStringLiteral("日用品"), QStringLiteral("理美容（カット）")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = makeData(QStringLiteral("2"), kGroupCategory);
        data->CDispNoneGroup->SetValue(c.noneGroup);
        data->CHokenNaiGaiSplit->SetText(QStringLiteral("9")); // never splits by category
        ASSERT_TRUE(data->LoadFromDB());
        EXPECT_EQ(names(*data), c.expected);
        // 佐藤's meals cancel out: the zero-omitted group leaves her out.
        EXPECT_EQ(ids(*data), (QStringList{QStringLiteral("100"), QStringLiteral("1")}));
        // 佐藤 has no row to look up here, so just the two recipients who stay are checked.
        for (const QString& id : {QStringLiteral("1"), QStringLiteral("100")}) {
            const TZURiyosyaSyukei* r = row(*data, id);
            ASSERT_NE(r, nullptr);
            for (int index = 0; index < data->SyukeiLabelList->Count(); ++index) {
                const TZUSyukeiLabel* label = data->Label(index);
                qint64 expected = 0;
                for (const SeededLine& line : world->lines()) {
                    const QString group = world->groupOfKind(kindOf(line));
                    // A kind outside every group gets a key of its own: ten nines followed by the
                    // charge code. The haircut is charge 6 and so has the key 99999999996. In the
                    // first case no heading has such a key, and the line drops out of the expected
                    // sums too.
                    const QString key = group.isEmpty() ? QStringLiteral("9999999999") + QString::number(line.chargeCD)
                                                        : group;
                    if (line.id == id && key == label->GroupCD->Text())
                        expected += line.within + line.outside;
                }
                qint64 kaisu = 0, kingaku = 0;
                r->SumByKey(label->KeyInfo->Text(), kaisu, kingaku);
                EXPECT_EQ(kingaku, expected) << id.toStdString() << " " << label->RyokinName->Text().toStdString();
            }
        }
        // The fourth label exists in this case alone; without the charges outside the groups the
        // list ends at index 2.
        if (c.noneGroup) {
            EXPECT_EQ(data->Label(3)->GroupCD->Text(), QStringLiteral("99999999996"));
        }
    }
}

// The rule sits on the category's charge kind: 符号区分 '2' turns the sign and 保険対象区分 '2' keeps the
// outside part of a line.
TEST_P(AggregateDataTest, AGroupRuleTurnsTheSignAndKeepsOnlyItsHalf)
{
    // Daily goods count negative and only their outside half.
    host.run(QStringLiteral("update BASIC.Mカテゴリ料金種別 set 符号区分 = '2', 保険対象区分 = '2' where カテゴリＣＤ = %1 "
                            "and 利用料金種別 = '0201'")
                 .arg(kGroupCategory));
    world->addLine({QStringLiteral("1"), 1, 5, QStringLiteral("おむつ代"), {}, {}, 0, 700, 0, 1});
    // Has to come after the update, because makeData reads the category from the database there
    // and then.
    auto data = makeData(QStringLiteral("2"), kGroupCategory);
    ASSERT_TRUE(data->LoadFromDB());
    qint64 kaisu = 0, kingaku = 0;
    const TZURiyosyaSyukei* r = row(*data, QStringLiteral("1"));
    ASSERT_NE(r, nullptr);
    // Key 3 is the group of the daily goods. Without the rule the group would hold 2,000 + 700 =
    // 2,700.
    r->SumByKey(QStringLiteral("3"), kaisu, kingaku);
    EXPECT_EQ(kingaku, -2000) << "the seeded 2,000 outside, the 700 within dropped";
    // The row total follows the groups and their signs, not the raw lines: 10,000 + 5,000 + 9,000
    // - 2,000 = 22,000. 山田's 1,500 for the haircut stays out.
    EXPECT_EQ(r->RiyosyaGoukei->Number(), 10000 + 5000 + 9000 - 2000) << "haircuts belong to no group";
}

TEST_P(AggregateDataTest, RowsFollowTheChosenOrder)
{
    // Order "1" goes by kana: サトウ (12), スズキ (100), ヤマダ (1). Order "2" goes by id as a number,
    // since a text sort of the short ids would give 1, 100, 12. With service months, 鈴木's March
    // row comes before the two of April, and kana decides within April.
    const struct {
        const char* order;
        bool byServiceMonth;
        QStringList expected;
    } cases[] = {{"1", false, {QStringLiteral("12"), QStringLiteral("100"), QStringLiteral("1")}},
                 {"2", false, {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("100")}},
                 {"1", true, {QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("1")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.order) + (c.byServiceMonth ? " by service month" : ""));
        auto data = makeData(QStringLiteral("1"), kBasicCategory);
        data->CNarabiJyun->SetText(QLatin1String(c.order));
        data->CTeikyoTukiSyokei->SetValue(c.byServiceMonth);
        ASSERT_TRUE(data->LoadFromDB());
        EXPECT_EQ(ids(*data), c.expected);
    }
}

// Looks at what hangs on a row beside its sums: one entry per day of the service month, the
// invoice fields, and the separate list of public-expense targets.
TEST_P(AggregateDataTest, RecipientsCarryTheirServiceDaysInvoiceStatusAndPublicExpenseTargets)
{
    auto data = makeData(QStringLiteral("1"), kBasicCategory);
    // Asks for the public-expense details, which the list of targets at the end of the test relies
    // on.
    data->CLoadMeisaiKohi->SetValue(true);
    ASSERT_TRUE(data->LoadFromDB());
    const TZURiyosyaSyukei* yamada = row(*data, QStringLiteral("1"));
    ASSERT_NE(yamada, nullptr);
    // Stops the test on a wrong count, as the entries are reached by index below.
    ASSERT_EQ(yamada->ServiceTeikyobiList->Count(), 30) << "April has 30 days";
    const QStringList marks{QStringLiteral("○"), QStringLiteral("△"), QStringLiteral("□"), QString(), QString()};
    for (int day = 0; day < marks.size(); ++day)
        EXPECT_EQ(yamada->Teikyobi(day)->GetJissiJyokyoMark(), marks[day]) << "day " << day + 1;
    // The index starts at 0, so entry 29 is the 30th. The list follows the recipient's own service
    // month, which is why 鈴木's has 31 days in the same load.
    EXPECT_EQ(rtl::toQDate(yamada->Teikyobi(29)->TeikyoDate->Date()), QDate(2020, 4, 30));
    EXPECT_EQ(row(*data, QStringLiteral("100"))->ServiceTeikyobiList->Count(), 31) << "March";

    const struct {
        const char* id;
        const char* hakko;
        const char* kofuri;
        const char* siharai;
    } status[] = {{"1", "2", "0", "2"}, {"12", "1", "2", "2"}, {"100", "", "", ""}};
    for (const auto& s : status) {
        SCOPED_TRACE(s.id);
        const TZURiyosyaSyukei* r = row(*data, QLatin1String(s.id));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Sub_SeikyusyoHakkoKbn->Text(), QLatin1String(s.hakko));
        EXPECT_EQ(r->Sub_KofuriSyoriJyotai->Text(), QLatin1String(s.kofuri));
        EXPECT_EQ(r->Sub_SiharaiHoho->Text(), QLatin1String(s.siharai));
    }
    // The one target comes from the line SetUp adds for 鈴木 with public expense 12; the standard
    // month alone has no such line.
    ASSERT_EQ(data->KohiTaisyosyaList->Count(), 1);
    EXPECT_EQ(data->KohiTaisyosya(0)->Riyosya->RiyosyaID_D(), QStringLiteral("100"));
    EXPECT_EQ(data->KohiTaisyosya(0)->KouhiFutanCD->Number(), 12);
}

// Finding nothing is a successful load with empty lists, so a caller has to tell an empty month by
// the counts and not by the result of LoadFromDB.
TEST_P(AggregateDataTest, AMonthWithoutRecordsLoadsEmptyLists)
{
    auto data = makeData(QStringLiteral("1"), kBasicCategory);
    data->CSeikyuTaisyoTuki->SetDate(*rtl::fromMonthKey(202005));
    ASSERT_TRUE(data->LoadFromDB());
    EXPECT_EQ(data->RiyosyaSyukeiList->Count(), 0);
    EXPECT_EQ(data->SyukeiLabelList->Count(), 0);
}

TEST_P(AggregateDataTest, TheIntegratedSystemOrdersByRoomAndNamesTheLatestRoom)
{
    // The room tables live in these schemas, which this test loads itself before it fills them.
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.loadSchema(QStringLiteral("GROUPWARE_history"));
    // Service provider 90 stands for the office and the resource the data object asks for. The
    // moves below name 90, and this row is what links them to the report.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (90, %1, %2)")
                 .arg(kOffice)
                 .arg(kResource));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
                            "values (1, 1, 1, '東棟', 2)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
                            "values (1, 1, 2, '西棟', 1)"));
    // The order number counts within a group: both 101 and 201 have 1. Sorting therefore needs the
    // order of the group first.
    const struct {
        int room;
        int group;
        const char* name;
        int order;
    } rooms[] = {{11, 1, "101号室", 1}, {12, 1, "102号室", 2}, {21, 2, "201号室", 1}};
    for (const auto& r : rooms)
        host.run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                                "values (1, 1, %1, '%2', %3, %4)")
                     .arg(r.room)
                     .arg(QString::fromUtf8(r.name))
                     .arg(r.group)
                     .arg(r.order));
    // 山田 moved from 201 to 102 in March; 鈴木 is in 101; 佐藤's move ended before April.
    const struct {
        const char* id;
        int event;
        int room;
        const char* from;
        const char* to;
    } moves[] = {{"1", 1, 21, "2019/04/01", "2020/03/15"},
                 {"1", 2, 12, "2020/03/16", nullptr},
                 {"100", 3, 11, "2019/04/01", nullptr},
                 {"12", 4, 21, "2019/04/01", "2020/03/31"}};
    for (const auto& m : moves) {
        // The move row below names no recipient. The event row with the same date and event number
        // does, so each move needs both.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                                "values (1, to_date('%1', 'yyyy/mm/dd'), %2, '%3', 1)")
                     .arg(QLatin1String(m.from))
                     .arg(m.event)
                     .arg(ChargeWorld::storedID(QLatin1String(m.id))));
        // The end date goes in as a whole SQL expression rather than a quoted value, so that a
        // stay still going on can be written as null.
        host.run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, サービス機関ID, 居室ID, 開始日, 終了日) "
                                "values (1, to_date('%1', 'yyyy/mm/dd'), %2, 90, %3, to_date('%1', 'yyyy/mm/dd'), %4)")
                     .arg(QLatin1String(m.from))
                     .arg(m.event)
                     .arg(m.room)
                     .arg(m.to ? QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QLatin1String(m.to)) : QStringLiteral("null")));
    }
    auto data = makeData(QStringLiteral("1"), kBasicCategory);
    // SystemKind and CIsRoomDisp are set before the load, together with order "3", the order by
    // room.
    data->SystemKind = true;
    data->CIsRoomDisp->SetValue(true);
    data->CNarabiJyun->SetText(QStringLiteral("3"));
    ASSERT_TRUE(data->LoadFromDB());
    // 西棟 before 東棟; within 東棟 101 before 102; without a room last.
    EXPECT_EQ(ids(*data), (QStringList{QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("12")}));
    // The stay in 201 ended on 2020/03/15 and must not win. If it did, 山田 would also move to the
    // front, as 西棟 has the lower order number.
    EXPECT_EQ(row(*data, QStringLiteral("1"))->RoomName->Text(), QStringLiteral("102号室"));
    EXPECT_EQ(row(*data, QStringLiteral("1"))->RoomGroupName->Text(), QStringLiteral("東棟"));
    EXPECT_EQ(row(*data, QStringLiteral("100"))->RoomName->Text(), QStringLiteral("101号室"));
    EXPECT_TRUE(row(*data, QStringLiteral("12"))->RoomName->IsNull()) << "no room in the closing month";
}

// Lets the reads of one load fail and counts the failures, so the test notices both a failure that
// is swallowed and a read that is added or dropped.
TEST_P(AggregateDataTest, AFailedReadFailsTheLoad)
{
    auto prepared = makeData(QStringLiteral("2"), kGroupCategory);
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        // A new object for each run, so nothing a failed load left behind reaches the next one.
        // The category, the master list and the public-expense flag are set by hand after Assign,
        // and the run does not hang on whether Assign carries them.
        TZURiyoryokinSyukei data;
        data.Assign(prepared.get());
        data.CLoadMeisaiKohi->SetValue(true);
        data.Category = prepared->Category;
        data.KohiMList = prepared->KohiMList;
        return data.LoadFromDB();
    });
    // Two heading reads, the recipients, the targets, a line read per
    // recipient, the category (its row, groups and charge kinds, and the
    // same three as the version its guard notes) and the invoice status:
    // each failure fails the load.
    EXPECT_EQ(failures, 2 + 1 + 1 + 3 + 3 + 3 + 1);
}

// Runs each test above once for every engine that testEngines gives, with the engine in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Engines, AggregateDataTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
