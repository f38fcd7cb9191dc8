// The recipient data document compiled from care records and plan achievements for a
// day and for a period, as the environment's conditions say; stored and reloaded whole,
// every save atomic; edited notes kept over a rebuild; on both engines.

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The recipient of the documents and, by default, of the records. The other recipient used below
// differs in a single digit, so the ID has to be compared whole.
const QString kRecipient = QStringLiteral("0000000042*****");

// The year is fixed here and in dateSql(), so day(5, 10) and dateSql(5, 10) name the same date.
TDateTime day(int month, int dayOfMonth)
{
    return rtl::encodeDate(2026, month, dayOfMonth);
}

QString dateSql(int month, int dayOfMonth)
{
    return QStringLiteral("to_date('2026/%1/%2', 'yyyy/mm/dd')").arg(month).arg(dayOfMonth);
}

// Care-record items: 40 body temperature (decimal, 1 place), 41 observation (text),
// 42 meal amount (number), 43 condition (text, with statuses), 44 weight (decimal).
struct Item {
    int id;
    int component;
    // Decimal places stored for the item; the temperature has one, and a reloaded value is checked
    // for a precision of 1.
    int places;
};
const Item kItems[] = {{40, 4, 1}, {41, 1, 0}, {42, 3, 0}, {43, 1, 0}, {44, 4, 1}};

struct Condition {
    int item;
    // 0 takes a record whatever its value, 1 takes those whose value equals valueListID, 2 those
    // carrying one of the states.
    int valueCondition;
    // Counts with value condition 1: with 3 here, a meal amount of 3 is taken and one of 5 is not.
    int valueListID;
    // 1 takes the newest record even from before the document's day, 2 the newest within its day
    // or period, 3 all of the day or period.
    int range;
    // Status IDs separated by commas, used with value condition 2. One match is enough: "3,5"
    // takes a record carrying 5 and 8.
    const char* states;
};

// The tests write care records straight into the tables, store an environment whose conditions
// select among them, and let InitKomoku compile a document from both. The results are compared as
// one string from values(), first on the compiled document and then on a second object loaded by
// reload(). The environment has to be saved before InitKomoku runs, and it is found because
// taskKey() gives environment and document the same group, project, task and version.
class DataCompilationTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // The skip in the base SetUp does not end this function; without the check the inserts
        // below would run against an engine that is not available.
        if (IsSkipped())
            return;
        installed.emplace(services);
        for (const char* schema : {"BASIC", "GROUPWARE", "DAY"})
            host.loadSchema(QString::fromUtf8(schema));
        run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 90)"));
        run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) values (1, 2, 3, '利用者提供記録')"));
        for (const Item& item : kItems) {
            // The general item gets the care-record item's ID plus 100, so item 40 refers to 140.
            // With different numbers, a mix-up of the two IDs cannot go unnoticed.
            run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 小数点桁数) values (%1, %2, %3)")
                    .arg(item.id + 100).arg(item.component).arg(item.places));
            // The items share category 7, which a compiled value returns through BunruiCD().
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, ケア記録分類ID) "
                               "values (1, 2, %1, %2, 7)")
                    .arg(item.id).arg(item.id + 100));
        }
    }

    void run(const QString& sql) { host.run(sql); }

    // A care record of the recipient (or another) with its value and note.
    void record(int id, int item, int month, int dayOfMonth, int time, const QString& text, const QString& number,
                const QString& note = QString(), const QString& recipient = kRecipient)
    {
        // A negative time and an empty text, number or note are stored as null. User 5 and room
        // group 9 are fixed and are looked for again in the compiled document. The texts are put
        // between quotes as they are, so a value passed in must hold no quote itself.
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, ケア記録項目ID, 記録時間, "
                           "特記事項, 記録値TEXT, 記録値NUM, 主体ID, 居室グループID) values (1, 2, 5, %1, %2, '%3', %4, %5, %6, %7, %8, 1, 9)")
                .arg(dateSql(month, dayOfMonth)).arg(id).arg(recipient).arg(item).arg(time < 0 ? QStringLiteral("null") : QString::number(time))
                .arg(note.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + note + QLatin1Char('\''))
                .arg(text.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + text + QLatin1Char('\''))
                .arg(number.isEmpty() ? QStringLiteral("null") : number));
    }

    void state(int id, int month, int dayOfMonth, int stateID)
    {
        // A status belongs to its record through user, date and record ID, so the date given must
        // be that of the record. Several calls give one record several statuses.
        run(QStringLiteral("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) values (1, 2, 5, %1, %2, %3)")
                .arg(dateSql(month, dayOfMonth)).arg(id).arg(stateID));
    }

    static void taskKey(TZXOpenKey& key)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(101);
    }

    // The environment: a care-record entry with the conditions, an achievement entry.
    void saveEnvironment(std::initializer_list<Condition> conditions)
    {
        TZBRiyosyaDataEnv env;
        taskKey(*env.ZXOpenKey());
        auto& care = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
        care.KankyoSyubetuID->SetNumber(rdkCareRecord);
        // The order given matters: the compiled values follow the order of the conditions and not
        // the item numbers.
        for (const Condition& c : conditions) {
            auto& condition = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(care.RiyosyaDataSakuseiCKList->ZXAdd());
            condition.CareKirokuKomokuID->SetNumber(c.item);
            condition.KirokuValueSyutokuJyoken->SetNumber(c.valueCondition);
            condition.KirokuValueListID->SetNumber(c.valueListID);
            condition.SyutokuHani->SetNumber(c.range);
            condition.StateIDS->SetText(QString::fromUtf8(c.states));
        }
        // Added whatever the conditions are, so a rebuild with this environment reads the plans as
        // well as the records.
        auto& achievement = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
        achievement.KankyoSyubetuID->SetNumber(rdkAchievement);
        ZXS().StartTransaction();
        ASSERT_TRUE(env.SaveToDB());
        ZXS().EndTransaction();
    }

    // The document of the recipient for a day (or, with a second date, a period).
    std::unique_ptr<TZVRiyosyaDataSakusei> document(TDateTime from, TDateTime to = 0)
    {
        // The document is only keyed, not loaded or compiled; the caller goes on with InitKomoku.
        auto doc = std::make_unique<TZVRiyosyaDataSakusei>();
        TZXOpenKey& key = *doc->ZXOpenKey();
        taskKey(key);
        key.ZXUnyoTypeID()->SetNumber(90);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kRecipient);
        // The event date is the same for all documents made here and lies outside the days
        // compiled, so the day or period alone decides which records are taken.
        key.ZXEventDate()->SetDate(day(5, 31));
        key.ZXEventID()->SetNumber(1);
        // A second date of 0 means none was given. The time span has to agree with the date fields
        // filled: ZXDate for a day, ZXDateRange for a period.
        if (to == 0) {
            key.ZXTimeSpanID()->SetNumber(tsDate);
            key.ZXDate()->SetDate(from);
        } else {
            key.ZXTimeSpanID()->SetNumber(tsPeriod);
            key.ZXDateRange()->FrDate()->SetDate(from);
            key.ZXDateRange()->ToDate()->SetDate(to);
        }
        return doc;
    }

    // Returns a separate object filled from the database alone, so a comparison with the original
    // shows what was stored. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function
    // that returns a value.
    std::unique_ptr<TZVRiyosyaDataSakusei> reload(const TZVRiyosyaDataSakusei& stored)
    {
        auto doc = std::make_unique<TZVRiyosyaDataSakusei>();
        doc->OpenKeyAssign(stored.ZXOpenKey());
        EXPECT_TRUE(doc->LoadFromDB());
        return doc;
    }

    bool save(TZVRiyosyaDataSakusei& doc)
    {
        // The rollback after a failed save is what lets a failing statement leave nothing behind;
        // the test of atomic saving depends on it.
        host.database().startTransaction();
        const bool saved = doc.SaveToDB();
        saved ? host.database().commit() : host.database().rollback();
        return saved;
    }

    // Each value as "item:date/time=value[note]".
    static QString values(const TZVRiyosyaDataSakusei& doc, const TZXList& list)
    {
        // Record 2 of the first test, for example, gives "40:10/1500=37.2[微熱]". Only the day of
        // the month is written, and a null time becomes "-".
        QStringList listed;
        for (int index = 0; index < list.Count(); ++index) {
            const TZVRiyosyaCareKiroku& item = *doc.CareKiroku(list, index);
            QString text = QStringLiteral("%1:%2/%3=%4")
                               .arg(item.CareKirokuKomokuID->Number())
                               .arg(rtl::toQDate(item.KirokuDate->Date()).day())
                               .arg(item.KirokuTime->IsNull() ? QStringLiteral("-") : QString::number(item.KirokuTime->Value()))
                               .arg(item.ValueTextOf(1));
            // The note comes from the document's editable field, not from the care record, so a
            // rewritten note shows here.
            if (!item.EditTokkiJiko->IsNull())
                text += QLatin1Char('[') + item.EditTokkiJiko->Text() + QLatin1Char(']');
            listed << text;
        }
        return listed.join(QLatin1Char(','));
    }

    HostCoreServices services;
    std::optional<zx::ScopedCoreServices> installed;
};

TEST_P(DataCompilationTest, ADaysDocumentIsCompiledFromTheRecordsAsTheConditionsSay)
{
    // Temperature: two on the day (the newest counts), one the day before.
    record(1, 40, 5, 10, 900, QString(), QStringLiteral("36.5"));
    record(2, 40, 5, 10, 1500, QString(), QStringLiteral("37.2"), QStringLiteral("微熱"));
    record(3, 40, 5, 9, 1500, QString(), QStringLiteral("36.4"));
    // Observations: every one of the day, ordered by time, one without a time last.
    record(4, 41, 5, 10, 1400, QStringLiteral("午後は穏やか"), QString());
    // Recorded under a higher ID than the afternoon's observation but at an earlier time, so
    // ordering by ID would give a different result.
    record(5, 41, 5, 10, 800, QStringLiteral("朝食を完食"), QString());
    record(6, 41, 5, 10, -1, QStringLiteral("時刻なし"), QString());
    // Meal amounts: only those equal to 3.
    record(7, 42, 5, 10, 800, QString(), QStringLiteral("3"));
    record(8, 42, 5, 10, 1200, QString(), QStringLiteral("5"));
    // Conditions: only those carrying status 3 or 5.
    record(9, 43, 5, 10, 1000, QStringLiteral("咳"), QString());
    record(10, 43, 5, 10, 1100, QStringLiteral("くしゃみ"), QString());
    record(11, 43, 5, 10, 1200, QStringLiteral("鼻水"), QString());
    state(9, 5, 10, 3);
    // Status 4 is not in the list "3,5", so record 10 is left out.
    state(10, 5, 10, 4);
    state(11, 5, 10, 5);
    // The second status is not asked for; record 11 is taken because of its 5 all the same.
    state(11, 5, 10, 8);
    // Weight: the newest of any date, recorded last week and yesterday, not today.
    record(12, 44, 5, 2, 900, QString(), QStringLiteral("51.0"));
    record(13, 44, 5, 9, 900, QString(), QStringLiteral("50.5"));
    // Another recipient's record of the day is never taken.
    record(14, 41, 5, 10, 900, QStringLiteral("他人"), QString(), QString(), QStringLiteral("0000000043*****"));
    // From the 14 records these conditions leave eight values: one temperature, three
    // observations, one meal amount, two conditions and one weight. The weight is the one from the
    // day before, since range 1 is not bound to the document's day.
    saveEnvironment({{40, 0, 0, 2, ""}, {41, 0, 0, 3, ""}, {42, 1, 3, 3, ""}, {43, 2, 0, 3, "3,5"}, {44, 0, 0, 1, ""}});
    // A day-service plan goal with its achievement of the day.
    run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID) values (1, %1, 7, '%2')")
            .arg(dateSql(4, 1), kRecipient));
    run(QStringLiteral("insert into DAY.PT通所計画 (運用ID, イベント日, イベントID, 計画NO) values (1, %1, 7, 2)").arg(dateSql(4, 1)));
    // The goal hangs on the plan through event date and event ID, 1 April and 7, and the
    // achievement below adds the goal's ID 1 to these.
    run(QStringLiteral("insert into DAY.PT通所計画課題 (運用ID, イベント日, イベントID, 課題ID, 課題, 短期目標, 短期目標開始日, 短期目標実績管理区分, "
                       "短期目標期間区分, 順位) values (1, %1, 7, 1, '歩行', '廊下を一往復', %1, '2', '1', 1)")
            .arg(dateSql(4, 1)));
    // Recorded on the document's day, which is what brings it into a document for 10 May although
    // the plan dates from April.
    run(QStringLiteral("insert into DAY.PT通所計画達成記録 (運用ID, イベント日, イベントID, 課題ID, 記録日, 目標達成度ID, 備考) values "
                       "(1, %1, 7, 1, %2, '3', '介助なし')")
            .arg(dateSql(4, 1), dateSql(5, 10)));

    auto doc = document(day(5, 10));
    // The compiled values are in memory only; no row of the document exists until the save below.
    ASSERT_TRUE(doc->InitKomoku());
    EXPECT_EQ(values(*doc, *doc->RiyosyaCareKirokuList),
              QStringLiteral("40:10/1500=37.2[微熱],41:10/800=朝食を完食,41:10/1400=午後は穏やか,41:10/-=時刻なし,"
                             "42:10/800=3,43:10/1000=咳,43:10/1200=鼻水,44:9/900=50.5"));
    const TZVRiyosyaCareKiroku& temperature = *doc->CareKiroku(*doc->RiyosyaCareKirokuList, 0);
    // 1 marks a value as compiled; a test further down sets 2 on values edited by hand.
    EXPECT_EQ(temperature.SakuseiKbn->Number(), 1);
    // Record 2 and not record 1: the temperature of 15:00 is newer than that of 9:00.
    EXPECT_EQ(temperature.CK_KirokuID->Number(), 2);
    EXPECT_EQ(temperature.CK_UserID->Number(), 5);
    EXPECT_EQ(temperature.BunruiCD()->Text(), QStringLiteral("7"));
    EXPECT_EQ(doc->RoomGroupID()->Number(), 9) << "the room group of the records taken";
    ASSERT_EQ(doc->CarePlanTasseiList->Count(), 1);
    EXPECT_EQ(doc->Tassei(0)->V_TankiMokuhyo->Text(), QStringLiteral("廊下を一往復"));
    EXPECT_EQ(doc->Tassei(0)->AchieveID->Text(), QStringLiteral("3"));
    EXPECT_EQ(doc->Tassei(0)->Biko->Text(), QStringLiteral("介助なし"));

    // Stored with a case record and remarks, every statement of the save atomic.
    auto& entry = *zx::zx_cast<TZVRiyosyaCaseKiroku>(doc->RiyosyaCaseKirokuList->ZXAdd());
    entry.KirokuDate->SetDate(day(5, 10));
    // The quotes inside the text must reach the database and come back unchanged.
    entry.Naiyo->SetText(QStringLiteral("家族より電話'連絡'あり"));
    doc->Biko->SetText(QStringLiteral("特記なし"));
    doc->SakuseiDate->SetDate(day(5, 11));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(*doc); });
    // The header, eight values, one case and one achievement make 11 statements, and the event
    // rows come on top, so more than 11 failures must have been tried.
    EXPECT_GT(failures, 11) << "event rows, header, eight values, a case and an achievement";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RC利用者提供記録値 where データ種別 = '1'")), QStringLiteral("8"));
    EXPECT_EQ(host.scalar(QStringLiteral("select max(順位) from GROUPWARE.RC利用者提供記録値")), QStringLiteral("8"));
    // The rank is the position in the document: breakfast stands second, after the temperature,
    // although its record ID is 5. The highest rank is therefore 8, equal to the number of values.
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from GROUPWARE.RC利用者提供記録値 where 記録値TEXT = '朝食を完食'")), QStringLiteral("2"));

    auto loaded = reload(*doc);
    // Equal strings mean that values, times, notes and order survived storing, including the value
    // without a time.
    EXPECT_EQ(values(*loaded, *loaded->RiyosyaCareKirokuList), values(*doc, *doc->RiyosyaCareKirokuList));
    EXPECT_EQ(loaded->Biko->Text(), QStringLiteral("特記なし"));
    ASSERT_EQ(loaded->RiyosyaCaseKirokuList->Count(), 1);
    EXPECT_EQ(loaded->CaseKiroku(0)->Naiyo->Text(), QStringLiteral("家族より電話'連絡'あり"));
    ASSERT_EQ(loaded->CarePlanTasseiList->Count(), 1);
    EXPECT_EQ(loaded->Tassei(0)->TasseiID->Number(), 1);
    EXPECT_EQ(loaded->Tassei(0)->Biko->Text(), QStringLiteral("介助なし"));
    EXPECT_EQ(loaded->CareKiroku(*loaded->RiyosyaCareKirokuList, 0)->ValueFloat()->Precision(), 1);

    // The transaction is ended inside the lambda, before the assertion looks at the result, so a
    // failed delete is rolled back and leaves nothing open.
    ASSERT_TRUE([&] {
        host.database().startTransaction();
        const bool deleted = loaded->DeleteDB();
        deleted ? host.database().commit() : host.database().rollback();
        return deleted;
    }());
    // Deleting the document has to take its values, cases and achievements along, not just the
    // header.
    for (const char* table : {"RC利用者提供記録", "RC利用者提供記録値", "RC利用者提供ケース", "RC利用者提供達成記録"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.%1").arg(QString::fromUtf8(table))), QStringLiteral("0")) << table;
}

TEST_P(DataCompilationTest, APeriodsDocumentTakesTheRecordsOfThePeriod)
{
    // The records lie one day before, on the first day, on the last day and one day after the
    // period, which shows that both end dates belong to it.
    record(1, 41, 5, 9, 900, QStringLiteral("前日"), QString());
    record(2, 41, 5, 10, 900, QStringLiteral("初日"), QString());
    record(3, 41, 5, 12, 900, QStringLiteral("最終日"), QString());
    record(4, 41, 5, 13, 900, QStringLiteral("翌日"), QString());
    record(5, 40, 5, 11, 900, QString(), QStringLiteral("36.6"));
    // Later in date but earlier in the day than record 5: the date decides before the time, so
    // 36.9 is the newest value.
    record(6, 40, 5, 12, 800, QString(), QStringLiteral("36.9"));
    saveEnvironment({{41, 0, 0, 3, ""}, {40, 0, 0, 2, ""}});

    auto doc = document(day(5, 10), day(5, 12));
    ASSERT_TRUE(doc->InitKomoku());
    EXPECT_EQ(values(*doc, *doc->RiyosyaCareKirokuList), QStringLiteral("41:10/900=初日,41:12/900=最終日,40:12/800=36.9"))
        << "in the conditions' order; the newest temperature of the period";
    ASSERT_TRUE(save(*doc));
    auto loaded = reload(*doc);
    EXPECT_EQ(values(*loaded, *loaded->RiyosyaCareKirokuList), values(*doc, *doc->RiyosyaCareKirokuList));
}

TEST_P(DataCompilationTest, ARebuildKeepsEditedNotesOfRecordsThatStillQualify)
{
    record(1, 41, 5, 10, 900, QStringLiteral("朝"), QString(), QStringLiteral("元の記述"));
    record(2, 40, 5, 10, 900, QString(), QStringLiteral("36.5"));
    // Both items take all records of the day, observation first, so the note edited below is at
    // index 0 and the temperature at index 1.
    saveEnvironment({{41, 0, 0, 3, ""}, {40, 0, 0, 3, ""}});
    auto doc = document(day(5, 10));
    ASSERT_TRUE(doc->InitKomoku());
    ASSERT_EQ(doc->RiyosyaCareKirokuList->Count(), 2);
    // The note edited on the document and marked as edited; then the temperature
    // record is withdrawn.
    TZVRiyosyaCareKiroku& note = *doc->CareKiroku(*doc->RiyosyaCareKirokuList, 0);
    note.EditTokkiJiko->SetText(QStringLiteral("書き直した記述"));
    // 2 marks the value as edited. The mark is stored with the document, so a later rebuild can
    // tell this note from one taken over from the record.
    note.SakuseiKbn->SetNumber(2);
    // The temperature is marked as well, to show that the mark alone does not keep a value whose
    // record is gone.
    doc->CareKiroku(*doc->RiyosyaCareKirokuList, 1)->SakuseiKbn->SetNumber(2);
    ASSERT_TRUE(save(*doc));
    run(QStringLiteral("delete from GROUPWARE.RCケア記録 where 記録ID = 2"));

    auto rebuilt = reload(*doc);
    // The rebuild starts from the stored document with its edited note and reads the records
    // again, where record 2 is now missing.
    ASSERT_TRUE(rebuilt->InitKomoku());
    EXPECT_EQ(values(*rebuilt, *rebuilt->RiyosyaCareKirokuList), QStringLiteral("41:10/900=朝[書き直した記述]"))
        << "the edited note kept; the item of the withdrawn record dropped";
    EXPECT_EQ(rebuilt->CareKiroku(*rebuilt->RiyosyaCareKirokuList, 0)->SakuseiKbn->Number(), 2);

    // Without an edited note the rebuild takes the record's note again.
    auto fresh = document(day(5, 10));
    // Another event ID makes this a different document with nothing stored, so there is no edited
    // note to keep. The original text also shows that the edit never reached the care record.
    fresh->ZXOpenKey()->ZXEventID()->SetNumber(2);
    ASSERT_TRUE(fresh->InitKomoku());
    EXPECT_EQ(values(*fresh, *fresh->RiyosyaCareKirokuList), QStringLiteral("41:10/900=朝[元の記述]"));
}

// A rebuild that cannot read the environment, the records or the plans says so, and the
// list it was rebuilding keeps the values (and the notes edited on them) it had.
TEST_P(DataCompilationTest, ARebuildThatCannotReadSaysSoAndKeepsTheValues)
{
    record(1, 41, 5, 10, 900, QStringLiteral("朝"), QString(), QStringLiteral("元の記述"));
    saveEnvironment({{41, 0, 0, 3, ""}});
    auto doc = document(day(5, 10));
    ASSERT_TRUE(doc->InitKomoku());
    ASSERT_EQ(doc->RiyosyaCareKirokuList->Count(), 1);
    doc->CareKiroku(*doc->RiyosyaCareKirokuList, 0)->EditTokkiJiko->SetText(QStringLiteral("書き直した記述"));
    doc->CareKiroku(*doc->RiyosyaCareKirokuList, 0)->SakuseiKbn->SetNumber(2);
    // The edited note is stored first, because the rebuilds below work on new objects that can
    // know it only from the database.
    ASSERT_TRUE(save(*doc));
    const QString stored = QStringLiteral("41:10/900=朝[書き直した記述]");

    // The statements of the load the rebuild starts with; every later one is the rebuild's.
    qint64 loading = 0;
    {
        // The number is far beyond what a load issues, so no fault occurs and the injector merely
        // counts statements. It ends with this block, before the next injectors are set up on the
        // same database.
        db::testing::FaultInjector counter(host.database(), 1000000);
        reload(*doc);
        loading = counter.statementsSeen();
    }
    int failed = 0;
    // Fails one later statement per round. If the load takes 5 statements, the rounds fail the
    // 6th, the 7th and so on, until a rebuild finishes before the chosen number is reached.
    for (qint64 failing = loading + 1;; ++failing) {
        SCOPED_TRACE(failing);
        // A new object in each round, so that nothing left from the previous failure can supply
        // the values compared.
        auto rebuilt = std::make_unique<TZVRiyosyaDataSakusei>();
        rebuilt->OpenKeyAssign(doc->ZXOpenKey());
        db::testing::FaultInjector fault(host.database(), failing);
        const bool done = rebuilt->InitKomoku();
        // No fault means that all statements of the rebuild have had their turn. This last,
        // undisturbed run must succeed and still keep the edited note.
        if (!fault.fired()) {
            EXPECT_TRUE(done);
            EXPECT_EQ(values(*rebuilt, *rebuilt->RiyosyaCareKirokuList), stored);
            break;
        }
        ++failed;
        EXPECT_FALSE(done);
        // A failed read must not empty the list: the values loaded before the failure are still
        // there, with the edited note.
        EXPECT_EQ(values(*rebuilt, *rebuilt->RiyosyaCareKirokuList), stored);
    }
    EXPECT_GE(failed, 3) << "the environment, the records and the plans";
}

// A document of a day and time takes the care-record values of the whole day, while the
// patient state of the nursing layout keeps to the records of that day and time.
TEST_P(DataCompilationTest, ADayAndTimeDocumentTakesTheDaysCareRecordsAndThePatientStateOfItsTime)
{
    record(1, 41, 5, 10, 900, QStringLiteral("朝"), QString());
    record(2, 41, 5, 10, 1400, QStringLiteral("午後"), QString());
    record(3, 41, 5, 11, 900, QStringLiteral("翌日"), QString());
    record(4, 40, 5, 10, 900, QString(), QStringLiteral("36.5"));
    record(5, 40, 5, 10, 1400, QString(), QStringLiteral("37.0"));
    {
        // Built by hand because saveEnvironment() has no patient-state entry. The style is left
        // unset, since saving in style 2 would empty the patient-state conditions given here.
        TZBRiyosyaDataEnv env;
        taskKey(*env.ZXOpenKey());
        auto& care = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
        care.KankyoSyubetuID->SetNumber(rdkCareRecord);
        auto& observation = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(care.RiyosyaDataSakuseiCKList->ZXAdd());
        observation.CareKirokuKomokuID->SetNumber(41);
        observation.SyutokuHani->SetNumber(3);
        auto& state = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
        state.KankyoSyubetuID->SetNumber(rdkPatientState);
        // Has to equal the layout set on the document below, as a patient-state entry belongs to
        // one layout.
        state.SyosikiKbn->SetText(QStringLiteral("1"));
        auto& temperature = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(state.KanjyaJyotaiList->ZXAdd());
        temperature.CareKirokuKomokuID->SetNumber(40);
        temperature.SyutokuHani->SetNumber(3);
        ZXS().StartTransaction();
        ASSERT_TRUE(env.SaveToDB());
        ZXS().EndTransaction();
    }
    auto doc = document(day(5, 10));
    TZXOpenKey& key = *doc->ZXOpenKey();
    // document() has made this a document of a day; changing the time span to day and time brings
    // ZXDateTime into play.
    key.ZXTimeSpanID()->SetNumber(tsDateTime);
    // 9:00 corresponds to the time 900 in the records, which are kept as hours and minutes in one
    // number.
    key.ZXDateTime()->SetDateTime(day(5, 10) + rtl::encodeTime(9, 0, 0, 0));
    doc->SyosikiKbn->SetText(QStringLiteral("1"));
    ASSERT_TRUE(doc->InitKomoku());
    // The record of 14:00 is taken although the document is for 9:00, and that of the next day is
    // not: care records follow the day.
    EXPECT_EQ(values(*doc, *doc->RiyosyaCareKirokuList), QStringLiteral("41:10/900=朝,41:10/1400=午後"));
    // Range 3 again, but for the patient state it covers the document's time alone, so the 37.0 of
    // 14:00 is left out.
    EXPECT_EQ(values(*doc, *doc->KanjyaJyotaiList), QStringLiteral("40:10/900=36.5"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DataCompilationTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
