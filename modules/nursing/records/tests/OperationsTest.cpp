// The operations on one record II: copying an earlier record, the next visit strictly
// after a time, the care records of a visit moved to its new time, the previous visit's
// count, and the format class of a benefit class and content kind.

#include "modules/nursing/records/tests/RecordsFixture.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <optional>

namespace {

using namespace recordstest;

// Runs the record operations against a live database on each engine. The fixture supplies the host
// and ready-made records, and the helpers below add rows for the same owner as the records:
// operation 1, project 2, user 101.
class OperationsTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skip in the base SetUp() only leaves that function, so this one must stop by itself.
        // Without the check the services would be installed for an engine that is not being
        // tested.
        if (IsSkipped())
            return;
        installed.emplace(services);
    }

    // The environment of task 3, version 1: patient state of layout "1" from items 22
    // and 21, nursing content from item 23; item 24 belongs to layout "2". Each entry
    // lists its items in its own value list and, unless asked not to, as its conditions.
    bool storeEnvironment(bool AsConditions = true)
    {
        TZBRiyosyaDataEnv env;
        // Task 3 and version 1 complete the key. The tests pick this environment by setting
        // version 1 on a record, and use version 2 to ask for one that is not stored.
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(101);
        env.YosikiKbn->SetNumber(1);
        // The patient-state items are listed as 22 then 21, against their numeric order, so that a
        // test can tell the entry's own order from sorting by id.
        const struct {
            int kind;
            const char* layout;
            std::vector<int> items;
        } entries[] = {{rdkPatientState, "1", {22, 21}}, {rdkNursingContent, "1", {23}}, {rdkNursingContent, "2", {24}}};
        for (const auto& e : entries) {
            auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
            entry.KankyoSyubetuID->SetNumber(e.kind);
            entry.SyosikiKbn->SetText(QString::fromUtf8(e.layout));
            // The kind decides which of the entry's two value lists receives the items; the other
            // stays empty.
            TZXList& values = e.kind == rdkPatientState ? *entry.KanjyaJyotaiList : *entry.JissiKangoNaiyoList;
            // Each item goes through both the condition list and the value list. With AsConditions
            // false the condition list is passed over: the first entry then holds 22 and 21 in
            // KanjyaJyotaiList and nothing in RiyosyaDataSakuseiCKList.
            for (int item : e.items)
                for (TZXList* list : {entry.RiyosyaDataSakuseiCKList, &values})
                    if (AsConditions || list == &values)
                        zx::zx_cast<TZBRiyosyaDataSakuseiCK>(list->ZXAdd())->CareKirokuKomokuID->SetNumber(item);
        }
        return inTransaction([&] { return env.SaveToDB(); });
    }

    // The care-record items with a text value each.
    void careItems(std::initializer_list<int> items)
    {
        // Each care item points to a general item of its own, numbered 300 higher so that the two
        // ids cannot be mixed up: item 21 uses general item 321. The general item is written first
        // because the care item refers to it.
        for (int item : items) {
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (%1, 1)").arg(300 + item));
            host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) "
                                    "values (1, 2, %1, %2)")
                         .arg(item)
                         .arg(300 + item));
        }
    }

    // The time is a number in hours and minutes, so 1005 is 10:05 and 900 is 09:00. The month is
    // fixed to May 2024 and the day is padded to two digits for the date mask, 7 becoming 07.
    void careRecord(int id, int item, int time, const QString& recipient = nursingtest::kRecipient, int day = 7)
    {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                                "ケア記録項目ID, 記録時間) values (1, 2, 101, to_date('2024/05/%1','yyyy/mm/dd'), %2, '%3', %4, %5)")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(id)
                     .arg(recipient)
                     .arg(item)
                     .arg(time));
    }

    HostCoreServices services;
    // Declared after the services it installs, because members are destroyed in reverse order: the
    // installation ends while the services still exist.
    std::optional<zx::ScopedCoreServices> installed;
};

// A visitor already on the target, main or accompanying, makes CopyFrom leave both visitors and
// their qualifications as they are. Billing items are taken over only if the target has none. The
// count becomes the source's plus one, and with no count in the source the target keeps its own.
TEST_P(OperationsTest, CopyingAnEarlierRecordKeepsTheVisitorsAndItemsTheRecordHas)
{
    auto source = record(1, ymd(2024, 5, 1));
    source->MainHomonsyaID->SetNumber(kHelper);
    source->SubHomonsyaID->SetNumber(kNurse);
    source->MainHomonsyaSikakuID->SetNumber(4);
    source->SubHomonsyaSikakuID->SetNumber(5);
    source->AddSanteiKomoku(QStringLiteral("8"));
    source->Homonsaki->SetText(QStringLiteral("2"));
    source->Biko->SetText(QStringLiteral("前回の所見"));
    source->Biko5->SetText(QStringLiteral("計画"));
    source->SyujiiID->SetNumber(9);
    source->IryoKikanID->SetNumber(7);

    // In the inputs -1 stands for no visitor, an empty string for no items and 0 for no count. In
    // the first case the source's 12 and 11 come over with qualifications 4 and 5, item 8 and
    // count 3 + 1 = 4. In the last case the missing main visitor reads as 0 and the blank
    // qualifications show that none were copied.
    const struct {
        const char* what;
        int main;
        int sub;
        const char* items;
        int sourceCount;
        int count;
        const char* expected;  // main,sub,qualifications,items,count
    } cases[] = {
        {"no visitor: all taken", -1, -1, "", 3, 0, "12,11,4,5,8,4"},
        {"a main visitor keeps visitors and items", kNurse, -1, "6", 3, 0, "11,,,,6,4"},
        {"a main visitor without items takes the items", kNurse, -1, "", 0, 2, "11,,,,8,2"},
        {"an accompanying visitor alone also keeps them", 0, kHelper, "6", 0, 2, "0,12,,,6,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One source serves all cases, so the count of the case before has to be removed. A count
        // of 0 in the table leaves the field empty instead of storing a zero.
        source->HomonKaisu->Clear();
        if (c.sourceCount != 0)
            source->HomonKaisu->SetNumber(c.sourceCount);
        auto target = record(2, ymd(2024, 5, 8));
        // Cleared first so that the cases without a main visitor do not depend on what record()
        // fills in.
        target->MainHomonsyaID->Clear();
        if (c.main != -1)
            target->MainHomonsyaID->SetNumber(c.main);
        if (c.sub != -1)
            target->SubHomonsyaID->SetNumber(c.sub);
        if (c.items[0] != 0)
            target->AddSanteiKomoku(QString::fromUtf8(c.items));
        if (c.count != 0)
            target->HomonKaisu->SetNumber(c.count);
        target->CopyFrom(*source);
        EXPECT_EQ(QStringList({target->MainHomonsyaID->Text(), target->SubHomonsyaID->Text(),
                               target->MainHomonsyaSikakuID->Text(), target->SubHomonsyaSikakuID->Text(),
                               target->SanteiKomokuList->CommaText(), target->HomonKaisu->Text()})
                      .join(QLatin1Char(',')),
                  QString::fromUtf8(c.expected));
        // The remarks, the place of the visit and the physician are expected in every case,
        // whether or not the target keeps its own visitors.
        EXPECT_EQ(target->Biko->Text(), QStringLiteral("前回の所見"));
        EXPECT_EQ(target->Biko5->Text(), QStringLiteral("計画"));
        EXPECT_EQ(target->Homonsaki->Text(), QStringLiteral("2"));
        EXPECT_EQ(target->SyujiiID->Number(), 9);
        EXPECT_EQ(target->IryoKikanID->Number(), 7);
        // The copy must not bring the source's date along. A TDateTime counts in days, so 10:05 is
        // 605 minutes out of 1440 added to the 8th.
        EXPECT_EQ(target->ZXOpenKey()->ZXDateTime()->DateTime(), ymd(2024, 5, 8) + (10 * 60 + 5) / 1440.0);
    }
}

// CopyFrom also works on the care-record table. For each item among the source's values it puts
// the source visit's record at the new visit's date and time, in place of one already there.
TEST_P(OperationsTest, CopyingAnEarlierRecordCopiesTheCareRecordsOfItsValuesToTheNewVisit)
{
    careItems({21, 22});
    // The source visit of the 1st at 10:05 has a value of item 21; its care records of
    // items 21 and 22. The new visit of the 8th already has a record of item 21.
    careRecord(1, 21, 1005, nursingtest::kRecipient, 1);
    // Item 22 is the counter-check: it has a care record at the source visit but is not among the
    // source's values, so it must not appear on the 8th.
    careRecord(2, 22, 1005, nursingtest::kRecipient, 1);
    careRecord(3, 21, 1005, nursingtest::kRecipient, 8);
    // The text carries the record's id, which shows later where a copied row took its value from:
    // 前回1 on the 8th can only come from record 1.
    host.run(QStringLiteral("update GROUPWARE.RCケア記録 set 記録値TEXT = '前回' || 記録ID"));
    auto source = record(1, ymd(2024, 5, 1));
    zx::zx_cast<TZVRiyosyaCareKiroku>(source->KanjyaJyotaiList->ZXAdd())->CareKirokuKomokuID->SetNumber(21);
    auto target = record(2, ymd(2024, 5, 8));
    // This copy deletes and inserts care records, so it runs in a transaction. CopyFrom's outcome
    // is judged by the rows below, and the lambda simply returns true to have them kept.
    ASSERT_TRUE(inTransaction([&] {
        target->CopyFrom(*source);
        return true;
    }));
    // Each row reads day:item:time:value, and the ordering inside listagg makes the text the same
    // on each run. Both rows of the 1st must still be there: the source visit is copied from, not
    // moved.
    EXPECT_EQ(value(QStringLiteral("select listagg(to_char(記録日, 'dd') || ':' || ケア記録項目ID || ':' || 記録時間 || ':' || "
                                   "記録値TEXT, ',') within group (order by 記録日, ケア記録項目ID) from GROUPWARE.RCケア記録")),
              QStringLiteral("01:21:1005:前回1,01:22:1005:前回2,08:21:1005:前回1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録ID = 3")), QStringLiteral("0"))
        << "the new visit's own record was replaced";
}

// After copying the care records, CopyFrom rebuilds the target's two value lists from the rows at
// the new visit's time, using the items of the environment. The lists therefore hold the visit's
// own records as well as the copied ones.
TEST_P(OperationsTest, ACopyTakesItsValuesFromTheCareRecordsOfTheNewVisit)
{
    ASSERT_TRUE(storeEnvironment());
    careItems({21, 22, 23});
    // The source visit of the 1st at 10:05 has values of items 21 and 23 with their care
    // records; the new visit of the 8th at 10:05 has its own record of item 22 and one
    // of item 21 in the afternoon.
    careRecord(1, 21, 1005, nursingtest::kRecipient, 1);
    careRecord(2, 23, 1005, nursingtest::kRecipient, 1);
    careRecord(3, 22, 1005, nursingtest::kRecipient, 8);
    careRecord(4, 21, 1400, nursingtest::kRecipient, 8);
    host.run(QStringLiteral("update GROUPWARE.RCケア記録 set 記録値TEXT = '記録' || 記録ID"));
    // Writes each value as item@day time=text, for example 22@8 1005=記録3. A value without time or
    // text leaves those places blank, so the untouched entry of 30 April reads "24@0 =".
    const auto valuesOf = [](const TZXList& list) {
        QStringList texts;
        for (int index = 0; index < list.Count(); ++index) {
            const auto& v = *zx::zx_cast<TZVRiyosyaCareKiroku>(list.Items(index));
            // The day of May (0 for the 30th of April).
            const int day = static_cast<int>(v.KirokuDate->Date() - ymd(2024, 5, 1)) + 1;
            texts << QStringLiteral("%1@%2 %3=%4")
                         .arg(v.CareKirokuKomokuID->Text(), QString::number(day),
                              v.KirokuTime->IsNull() ? QString() : QString::number(v.KirokuTime->Value()),
                              v.ValueDBText()->Text());
        }
        return texts.join(QLatin1Char(','));
    };
    // With version 1, item 22 shows the new visit's own record 3, while 21 and 23 show records 1
    // and 2 copied from the 1st. Version 2 has no environment to name the items, so the target's
    // lists are left alone. Rows written by the first case are still there in the second, which
    // looks only at the lists.
    const struct {
        const char* what;
        int envVersion;
        const char* state;
        const char* content;
    } cases[] = {
        // Item 22 comes before 21 as the entry lists them; the afternoon's record stays out.
        {"with the environment", 1, "22@8 1005=記録3,21@8 1005=記録1", "23@8 1005=記録2"},
        {"without one the lists stay", 2, "24@0 =", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = record(1, ymd(2024, 5, 1));
        zx::zx_cast<TZVRiyosyaCareKiroku>(source->KanjyaJyotaiList->ZXAdd())->CareKirokuKomokuID->SetNumber(21);
        zx::zx_cast<TZVRiyosyaCareKiroku>(source->JissiKangoNaiyoList->ZXAdd())->CareKirokuKomokuID->SetNumber(23);
        auto target = record(2, ymd(2024, 5, 8));
        target->ZXOpenKey()->ZXEnvVersion()->SetNumber(c.envVersion);
        // An entry that matches neither the environment's items for this layout nor the day of the
        // visit. It must disappear when the lists are rebuilt and survive when they are not.
        auto& stale = *zx::zx_cast<TZVRiyosyaCareKiroku>(target->KanjyaJyotaiList->ZXAdd());
        stale.CareKirokuKomokuID->SetNumber(24);
        stale.KirokuDate->SetDate(ymd(2024, 4, 30));
        ASSERT_TRUE(inTransaction([&] {
            target->CopyFrom(*source);
            return true;
        }));
        EXPECT_EQ(valuesOf(*target->KanjyaJyotaiList), QString::fromUtf8(c.state));
        EXPECT_EQ(valuesOf(*target->JissiKangoNaiyoList), QString::fromUtf8(c.content));
    }
}

// FindNextHomon takes the planned times for a visit of status 1 and the actual times for 2 and 4,
// and passes over status 3. The search runs on into later days when the given day has nothing
// more.
TEST_P(OperationsTest, TheNextVisitIsTheFirstStrictlyAfterTheTime)
{
    // On the 7th: a planned visit planned at 13:00 (done at 09:00 would not matter),
    // a done visit started 14:00 though planned 12:00; on the 9th a cancelled one; on
    // the 10th an unplanned one. Another recipient's visit at 12:30.
    const struct {
        int id;
        int day;
        const char* status;
        const char* planned;
        const char* actual;
        const QString recipient;
    } visits[] = {
        {1, 7, "1", "1300", "0900", nursingtest::kRecipient}, {2, 7, "2", "1200", "1400", nursingtest::kRecipient},
        {3, 9, "3", "0900", "0900", nursingtest::kRecipient}, {4, 10, "4", "0800", "1000", nursingtest::kRecipient},
        {5, 7, "2", "1230", "1230", kRecipient2},
    };
    for (const auto& v : visits) {
        auto r = record(v.id, ymd(2024, 5, v.day), QString::fromUtf8(v.status), v.recipient);
        r->HomonTimeRangeY->FrTime()->SetTime(QString::fromUtf8(v.planned));
        // The planned and the actual range end at different times, 15:30 and 15:45, so the end
        // returned shows which of the two was read.
        r->HomonTimeRangeY->ToTime()->SetTime(QStringLiteral("1530"));
        r->HomonTimeRange->FrTime()->SetTime(QString::fromUtf8(v.actual));
        r->HomonTimeRange->ToTime()->SetTime(QStringLiteral("1545"));
        ASSERT_TRUE(save(*r));
    }
    // From 12:00 on the 7th the other recipient's 12:30 is ignored and 13:00 is found. From 13:00
    // that visit no longer counts, being equal, and 14:00 follows. From 14:00 the cancelled visit
    // of the 9th is skipped in favour of the 10th. From 10:00 on the 10th nothing is left.
    const struct {
        const char* time;
        int day;
        const char* next;  // day start-end, or empty
    } cases[] = {
        {"1200", 7, "7 1300-1530"},  {"1300", 7, "7 1400-1545"}, {"1400", 7, "10 1000-1545"},
        {"0000", 8, "10 1000-1545"}, {"1000", 10, ""},
    };
    // The search starts from a record that is never saved and whose id 99 matches none of the
    // visits; recipient, time and day are passed as arguments.
    TZLKangoKiroku2 base;
    eventKeyOf(*base.ZXOpenKey(), 99);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        TDateTime next = 0;
        QString from;
        QString to;
        // The result has three states: no value when the search failed, false when there is no
        // later visit, true when the last three arguments have been filled.
        const std::optional<bool> found =
            base.FindNextHomon(nursingtest::kRecipient, QString::fromUtf8(c.time), ymd(2024, 5, c.day), next, from, to);
        ASSERT_TRUE(found.has_value());
        // A TDateTime counts days from 30 December 1899, so 45419 is 7 May 2024. The cast drops a
        // time of day if there is one.
        const QString text = *found ? QString::number(QDate(1899, 12, 30).addDays(static_cast<qint64>(next)).day()) +
                                         QLatin1Char(' ') + from + QLatin1Char('-') + to
                                   : QString();
        EXPECT_EQ(text, QString::fromUtf8(c.next));
    }
    // A search that fails is no "no next visit".
    db::testing::FaultInjector fault(host.database(), 1);
    TDateTime next = 0;
    QString from;
    QString to;
    // The same arguments found the visit of 13:00 above, so only the injected fault can explain a
    // missing result.
    EXPECT_EQ(base.FindNextHomon(nursingtest::kRecipient, QStringLiteral("1200"), ymd(2024, 5, 7), next, from, to),
              std::nullopt);
    // Confirms that the fault really struck during the search and that the empty result has no
    // other cause.
    EXPECT_TRUE(fault.fired());
}

// MoveCareKirokuTime changes a care record only if recipient, day, old time and item all match,
// the items being those the environment names for the visit's layout. Records 3 to 6 each differ
// in exactly one of these and must keep their time.
TEST_P(OperationsTest, TheVisitsCareRecordsMoveToTheNewTime)
{
    ASSERT_TRUE(storeEnvironment());
    careRecord(1, 21, 1000);
    careRecord(2, 23, 1000);
    careRecord(3, 24, 1000);                        // the other layout's item
    careRecord(4, 22, 1030);                        // another time
    careRecord(5, 21, 1000, kRecipient2);           // another recipient
    careRecord(6, 22, 1000, nursingtest::kRecipient, 8);  // another day
    auto r = record(1, ymd(2024, 5, 7));
    r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    // The times are passed as text but stored as numbers, so "1115" appears as 1115 in the rows.
    ASSERT_TRUE(inTransaction([&] { return r->MoveCareKirokuTime(QStringLiteral("1000"), QStringLiteral("1115")); }));
    EXPECT_EQ(value(QStringLiteral("select listagg(記録ID || ':' || 記録時間, ',') within group (order by 記録ID) "
                                   "from GROUPWARE.RCケア記録")),
              QStringLiteral("1:1115,2:1115,3:1000,4:1030,5:1000,6:1000"));

    // Without an environment nothing moves.
    auto other = record(2, ymd(2024, 5, 7));
    other->ZXOpenKey()->ZXEnvVersion()->SetNumber(2);
    // Records 1 and 2 now stand at 11:15 on this very day, so they would move to 09:00 if items
    // were found. The false result and the count of zero together show that the missing
    // environment stops the move.
    EXPECT_FALSE(other->MoveCareKirokuTime(QStringLiteral("1115"), QStringLiteral("0900")));
    EXPECT_EQ(value(QStringLiteral("select count(*) from GROUPWARE.RCケア記録 where 記録時間 = 900")), QStringLiteral("0"));
}

// The items must also be found when the entries have no conditions. Item 21 comes from a
// patient-state list and item 23 from a nursing-content list, so both kinds are covered, and the
// layout still keeps item 24 out.
TEST_P(OperationsTest, TheVisitsCareRecordsMoveByTheItemsOfTheEntriesValueLists)
{
    // An environment whose entries name their items only in their patient-state and
    // nursing-content lists, as the new layout keeps its vital signs.
    ASSERT_TRUE(storeEnvironment(false));
    careRecord(1, 21, 1000);
    careRecord(2, 23, 1000);
    careRecord(3, 24, 1000);  // the other layout's item
    auto r = record(1, ymd(2024, 5, 7));
    r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    ASSERT_TRUE(inTransaction([&] { return r->MoveCareKirokuTime(QStringLiteral("1000"), QStringLiteral("1115")); }));
    EXPECT_EQ(value(QStringLiteral("select listagg(記録ID || ':' || 記録時間, ',') within group (order by 記録ID) "
                                   "from GROUPWARE.RCケア記録")),
              QStringLiteral("1:1115,2:1115,3:1000"));
}

// GetPrevHomonKaisu looks for the latest visit strictly before the record's own start and gives
// that visit's count. If that visit has none the result is empty, and the search does not go on to
// an older one.
TEST_P(OperationsTest, ThePreviousVisitGivesItsCount)
{
    // An older record kept as XML with its count (the 1st), and a later one of the
    // tables without one (the 7th at 10:05).
    auto older = record(1, ymd(2024, 5, 1));
    older->HomonKaisu->SetNumber(4);
    older->ZXOpenKey()->ZXSubjectID()->SetNumber(skRecipient);
    older->ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsDateTime);
    older->XMLUmu()->SetValue(true);
    // The qualified call runs the base class's save in place of an override in the record class,
    // so the row of the visit table is inserted by hand below.
    ASSERT_TRUE(inTransaction([&] { return older->TZXEventRec::SaveToDB(); }));
    // The inserted columns include no count, so the 4 expected below can come only from the
    // record's XML.
    host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, "
                            "サービス機関ID) values (1, to_date('2024/05/01','yyyy/mm/dd'), 1, to_date('2024/05/01','yyyy/mm/dd'), "
                            "1005, 500)"));
    auto stored = record(2, ymd(2024, 5, 7));
    ASSERT_TRUE(save(*stored));

    // At 10:05 on the 7th the visit of that same minute does not count and the 1st gives 4. One
    // minute later it is the previous visit, and its missing count gives an empty text, as it does
    // on the 8th. On the 1st itself the count appears only after 10:05.
    const struct {
        int day;
        const char* start;
        const char* count;
    } cases[] = {{7, "1005", "4"}, {7, "1006", ""}, {1, "1005", ""}, {1, "1006", "4"}, {8, "0000", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + c.start);
        auto r = record(3, ymd(2024, 5, c.day));
        r->HomonTimeRange->FrTime()->SetTime(QString::fromUtf8(c.start));
        // Filled beforehand so that an empty result proves the method cleared the text; had it
        // left the argument alone, "x" would remain.
        QString count = QStringLiteral("x");
        r->GetPrevHomonKaisu(count);
        EXPECT_EQ(count, QString::fromUtf8(c.count));
    }
}

// ImportSyujii prefers an instruction whose period covers the visit day, takes the newest of
// several, and passes over one without an institution. A recipient without instructions gets the
// physician from the visit status.
TEST_P(OperationsTest, ThePhysicianComesFromTheInstructionInForceOrTheVisitStatus)
{
    // Instructions of the first recipient: from the 10th (institution 1), the month
    // without an institution, and from 20 April to the 15th (institution 7).
    const struct {
        int id;
        TDateTime from;
        TDateTime to;
        const char* kikan;
    } documents[] = {{1, ymd(2024, 5, 10), ymd(2024, 5, 31), "1"},
                     {2, ymd(2024, 5, 1), ymd(2024, 5, 31), ""},
                     {3, ymd(2024, 4, 20), ymd(2024, 5, 15), "7"}};
    for (const auto& d : documents) {
        TZLHKSijisyo document;
        eventKeyOf(*document.ZXOpenKey(), d.id);
        document.SijisyoKbn->SetNumber(skHKSijisyo);
        document.IsHKSijisyo->SetValue(true);
        document.SijiDateRnage->FrDate()->SetDate(d.from);
        document.SijiDateRnage->ToDate()->SetDate(d.to);
        document.SetSyujiiKeyText(1, QString::fromUtf8(d.kikan));
        // The three key texts are institution, department and physician, built from one digit so
        // that they identify the document: institution 7 gives 7, 71 and 72. The document without
        // an institution leaves all three empty.
        document.SetSyujiiKeyText(2, d.kikan[0] == 0 ? QString() : QString::fromUtf8(d.kikan) + QLatin1Char('1'));
        document.SetSyujiiKeyText(3, d.kikan[0] == 0 ? QString() : QString::fromUtf8(d.kikan) + QStringLiteral("2"));
        document.SetEventPeriod();
        ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    }
    // The second recipient has no instruction, only a visit start with its physician.
    auto start = std::make_unique<TZLIdoHomonInfo>();
    eventKeyOf(*start->ZXOpenKey(), 9, kRecipient2);
    start->GyomuKbnID()->SetNumber(ikHomonKaisi);
    start->IdoDate->SetDate(ymd(2024, 4, 1));
    start->IdoHomonJyokyo->SvcKikanID->SetNumber(kKikan130);
    start->IdoSyujiiInfo->IryoKikanID->SetNumber(40);
    start->IdoSyujiiInfo->SinryoKamokuID->SetNumber(41);
    start->IdoSyujiiInfo->SyujiiID->SetNumber(42);
    ASSERT_TRUE(inTransaction([&] { return start->SaveToDB(); }));

    // On the 7th documents 2 and 3 are in force, but 2 names no institution, so 7 is taken. On the
    // 12th document 1 covers the day too and goes before 3. The 31st is the last day of document 1
    // and still belongs to it.
    const struct {
        QString recipient;
        int day;
        const char* physician;
    } cases[] = {{nursingtest::kRecipient, 7, "7,71,72"},
                 {nursingtest::kRecipient, 12, "1,11,12"},
                 {nursingtest::kRecipient, 1, "7,71,72"},
                 {nursingtest::kRecipient, 30, "1,11,12"},
                 {nursingtest::kRecipient, 31, "1,11,12"},
                 {kRecipient2, 7, "40,41,42"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient.toStdString() + " " + std::to_string(c.day));
        auto r = record(20, ymd(2024, 5, c.day), QStringLiteral("2"), c.recipient);
        r->ImportSyujii();
        EXPECT_EQ(QStringList({r->IryoKikanID->Text(), r->SinryoKamokuID->Text(), r->SyujiiID->Text()}).join(QLatin1Char(',')),
                  QString::fromUtf8(c.physician));
    }
    // Outside every period the first document (the newest) gives it.
    auto june = record(21, ymd(2024, 6, 15));
    june->ImportSyujii();
    EXPECT_EQ(june->IryoKikanID->Number(), 1);
}

// ImportSyujii finds the project's movement task through the application menu, by the task's UID,
// and reads the visit status under that task alone. A newer event under another task must not win.
TEST_P(OperationsTest, ThePhysicianOfTheVisitStatusIsTheOneOfTheProjectsMovementTask)
{
    // The second recipient has no instruction and a visit start under two tasks: task 3
    // (institution 40, the newer event, listed first among all tasks) and task 4
    // (institution 50), the project's movement task.
    for (const auto& [eventID, task, kikan] : {std::tuple{10, 3, 40}, std::tuple{9, 4, 50}}) {
        auto start = std::make_unique<TZLIdoHomonInfo>();
        eventKeyOf(*start->ZXOpenKey(), eventID, kRecipient2, task);
        start->GyomuKbnID()->SetNumber(ikHomonKaisi);
        start->IdoDate->SetDate(ymd(2024, 4, 1));
        start->IdoHomonJyokyo->SvcKikanID->SetNumber(kKikan130);
        start->IdoSyujiiInfo->IryoKikanID->SetNumber(kikan);
        start->IdoSyujiiInfo->SinryoKamokuID->SetNumber(kikan + 1);
        start->IdoSyujiiInfo->SyujiiID->SetNumber(kikan + 2);
        ASSERT_TRUE(inTransaction([&] { return start->SaveToDB(); }));
    }
    TTessivaneAppEx menu;
    // The menu's ids must equal those in the records' keys, group 1 and project 2, or the task
    // would not be found for this record.
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(2);
    for (const auto& [id, uid] : {std::pair{3, ""}, std::pair{4, "UID_IDOIRYO"}}) {
        auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(id);
        task->UnyoGyomuUID()->SetText(QString::fromUtf8(uid));
    }
    TTessivaneAppEx* const previous = host.context().clMenu;
    host.context().clMenu = &menu;
    auto r = record(20, ymd(2024, 5, 7), QStringLiteral("2"), kRecipient2);
    r->ImportSyujii();
    // The menu is a local object, so the shared context must get its former pointer back before
    // the test ends. The result is checked only after that.
    host.context().clMenu = previous;
    EXPECT_EQ(QStringList({r->IryoKikanID->Text(), r->SinryoKamokuID->Text(), r->SyujiiID->Text()}).join(QLatin1Char(',')),
              QStringLiteral("50,51,52"));
}

// CheckSanteiKomoku returns true when it has found a conflict and shown the warning, and false
// when the items may be claimed together.
TEST_P(OperationsTest, TwoClaimedItemsOfOneExclusionGroupGiveOneWarningNamingBoth)
{
    TMasterInfo master;
    std::vector<std::unique_ptr<TKasan>> items;
    const struct {
        int code;
        const char* name;
        int group;
    } entries[] = {{10, "緊急時訪問看護加算", 3}, {11, "特別管理加算", 0}, {12, "24時間対応体制加算", 3}, {13, "長時間訪問看護加算", 5}};
    for (const auto& m : entries) {
        auto item = std::make_unique<TKasan>();
        item->SigenCD = 130;
        item->SanteiKomokuCD = m.code;
        item->SanteiName = QString::fromUtf8(m.name);
        item->JufukuCheck = m.group;
        // The master's list holds plain pointers while the vector owns the items. The pointer has
        // to be taken before the move, which leaves the local unique_ptr empty.
        master.TukiKasanList.push_back(item.get());
        items.push_back(std::move(item));
    }
    // Items 10 and 12 share group 3. Item 11 has group 0, 13 is alone in group 5 and 99 is not in
    // the master, so none of these conflicts. The names follow the order of claiming: with 13, 12,
    // 11, 10 claimed, 12 is named before 10.
    const struct {
        std::vector<const char*> claimed;
        const char* warning;
    } cases[] = {
        {{"10", "11"}, nullptr},
        {{"10", "12"}, "下記加減算項目は同時算定できません\r\n\r\n・緊急時訪問看護加算\r\n・24時間対応体制加算"},
        {{"13", "12", "11", "10"}, "下記加減算項目は同時算定できません\r\n\r\n・24時間対応体制加算\r\n・緊急時訪問看護加算"},
        {{"11", "13", "99"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed.front());
        auto r = record(1, ymd(2024, 5, 7));
        r->SetMaster(&master);
        for (const char* code : c.claimed)
            r->AddSanteiKomoku(QString::fromUtf8(code));
        // The host collects messages across the cases, so the list is emptied before each check to
        // make the count of one meaningful.
        host.messages().clear();
        EXPECT_EQ(r->CheckSanteiKomoku(), c.warning != nullptr);
        if (c.warning == nullptr) {
            EXPECT_TRUE(host.messages().messages().empty());
        } else {
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_EQ(host.messages().lastMessage().text, QString::fromUtf8(c.warning));
        }
    }
    // The items are declared after the master and so are destroyed before it. Emptying the list
    // keeps the master from holding pointers to destroyed items.
    master.TukiKasanList.clear();
}

// GetSyosikiKbn is static and needs no database, so this is a plain test that runs once and not
// per engine. Among the cases, class 8 gives format 2 for kinds 110, 11 and 14 but 1 for 15 and
// for -1; classes 1 and 2 give 1, and an unknown or empty class gives an empty text.
TEST(FormatClassTest, BenefitClassAndContentKindGiveTheFormat)
{
    const struct {
        const char* benefit;
        int kind;
        const char* format;
    } cases[] = {
        {"1", 110, "1"}, {"2", 15, "1"}, {"8", 110, "2"}, {"8", 11, "2"}, {"8", 14, "2"},
        {"8", 15, "1"},  {"8", -1, "1"}, {"3", 110, ""},  {"", 110, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.benefit) + "/" + std::to_string(c.kind));
        // The preset "x" shows that the method overwrites the argument even when there is no
        // format to give.
        QString format = QStringLiteral("x");
        TZLKangoKiroku2::GetSyosikiKbn(QString::fromUtf8(c.benefit), c.kind, format);
        EXPECT_EQ(format, QString::fromUtf8(c.format));
    }
}

// Repeats each OperationsTest case for every engine that testEngines() lists, with the engine's
// name as part of the test name.
INSTANTIATE_TEST_SUITE_P(Engines, OperationsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
