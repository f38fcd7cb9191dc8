// The care-service master: a version picked by date at fee-revision boundaries, month
// and name-part searches, the per-resource master, open dates, the notes and the code
// file, whose unreadable rows are reported by row and never half loaded.

#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Entries are written through the model classes or as plain SQL, read back through the list
// classes and compared with what went in. Model saves and deletes run inside inTransaction, while
// loads are called directly. store() fills and saves one service entry, and names() turns a loaded
// list into one string, so a single comparison checks content, count and order together. The exact
// row counts expected in the tests need tables that start without other rows. The suite is
// parameterised, so its tests run against the engines listed at the end.
class CareServiceMasterTest : public zxtest::OnEngines<MastersHost> {
protected:
    // Stores one entry of the common master (or of the resource's when sigen is set).
    void store(const QString& kind, const QString& item, const QString& history, TDateTime from, TDateTime to,
               const QString& name, int units, int sigen = 0)
    {
        // A fresh record per call, so no field of an earlier entry carries over into the next one.
        TZBKaigoServiceM service;
        service.ServiceSyuruiCD->SetText(kind);
        service.ServiceKomokuCD->SetText(item);
        service.RirekiNum->SetText(history);
        // A date of 0 means open: the setter is skipped and the field stays null. Passing 0 on to
        // SetDate would store a date instead of leaving the end free.
        if (from != 0)
            service.TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            service.TekiyoKikan->ToDate()->SetDate(to);
        service.ServiceName->SetText(name);
        service.Tanni->SetNumber(units);
        // A non-zero sigen makes this the resource's own entry. The values 90 and 1 are set just
        // here, and the resource test reads them back. With the default 0 SigenCD stays unset and
        // the entry goes to the common master.
        if (sigen != 0) {
            service.SigenCD->SetNumber(sigen);
            service.Kyufuritu->SetNumber(90);
            service.DataKbn->SetText(QStringLiteral("1"));
        }
        // The lambda hands SaveToDB's result to inTransaction, whose own result is checked.
        // ASSERT_TRUE can be used only in a function returning void, which fixes store's return
        // type.
        ASSERT_TRUE(inTransaction([&] { return service.SaveToDB(); }));
    }

    // Joins the service names in list order, as in 月初まで,月末から. Stored names must not contain a
    // comma, or one entry would read like two.
    QString names(const TZBKaigoServiceListM& list)
    {
        QStringList texts;
        for (int index = 0; index < list.KaigoServiceList->Count(); ++index)
            texts << list.KaigoService(index)->ServiceName->Text();
        return texts.join(QLatin1Char(','));
    }
};

// The list is loaded once without criteria and then asked for a kind, an item and a day. Both ends
// of a period count as valid, so versions that meet at 31 March and 1 April leave neither a gap
// nor an overlap.
TEST_P(CareServiceMasterTest, TheVersionValidOnADayIsPickedAtTheRevisionBoundaries)
{
    // A revision on 1 April 2024 replaced the units of the code; another code ended then.
    store(QStringLiteral("11"), QStringLiteral("1111"), QStringLiteral("1"), ymd(2021, 4, 1), ymd(2024, 3, 31),
          QStringLiteral("身体介護１"), 249);
    // The end date 0 leaves this version open, which the case in 2099 depends on.
    store(QStringLiteral("11"), QStringLiteral("1111"), QStringLiteral("2"), ymd(2024, 4, 1), 0,
          QStringLiteral("身体介護１"), 244);
    store(QStringLiteral("11"), QStringLiteral("2111"), QStringLiteral("1"), ymd(2021, 4, 1), ymd(2024, 3, 31),
          QStringLiteral("生活援助２"), 183);
    TZBKaigoServiceListM list;
    ASSERT_TRUE(list.LoadFromDB());
    // All three versions must be in the list first. Otherwise a nullptr below could come from a
    // row that was not loaded rather than from the dates.
    ASSERT_EQ(list.KaigoServiceList->Count(), 3);

    struct Case {
        const char* item;
        TDateTime day;
        const char* history; // empty: no version on that day
        int units;
    };
    const Case cases[] = {
        {"1111", ymd(2021, 3, 31), "", 0},   // the day before the first version
        {"1111", ymd(2021, 4, 1), "1", 249}, // its first day
        {"1111", ymd(2024, 3, 31), "1", 249}, // the day before the revision
        {"1111", ymd(2024, 4, 1), "2", 244}, // the revision's first day
        {"1111", ymd(2099, 12, 31), "2", 244}, // an open end
        {"2111", ymd(2024, 3, 31), "1", 183}, // the last day of an ended code
        {"2111", ymd(2024, 4, 1), "", 0},    // the first day after it
        {"9999", ymd(2024, 4, 1), "", 0},    // no such code
    };
    for (const Case& c : cases) {
        // Names the item and the day in a failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(QStringLiteral("%1 on %2").arg(QLatin1String(c.item), rtl::toQDate(c.day).toString()).toStdString());
        const TZBKaigoServiceM* found = list.FindKaigoService(QStringLiteral("11"), QLatin1String(c.item), c.day);
        // A case without a version ends here, before the lines that dereference the result.
        if (QLatin1String(c.history).isEmpty()) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // A fatal assertion, because the next two lines read through the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->RirekiNum->Text(), QLatin1String(c.history));
        EXPECT_EQ(found->Tanni->Number(), c.units);
    }
    // Item 1111 has a version on this day under kind 11, so a search that ignored the kind would
    // return it instead of nullptr.
    EXPECT_EQ(list.FindKaigoService(QStringLiteral("12"), QStringLiteral("1111"), ymd(2024, 4, 1)), nullptr)
        << "the kind is part of the code";
}

// The history number decides between overlapping versions, not the order of saving and not the
// later start.
TEST_P(CareServiceMasterTest, OfTwoVersionsValidOnOneDayTheFirstInHistoryOrderWins)
{
    // Saved before history 1, so that the order of storing and the history order differ.
    store(QStringLiteral("15"), QStringLiteral("1000"), QStringLiteral("2"), ymd(2024, 1, 1), 0,
          QStringLiteral("新"), 20);
    store(QStringLiteral("15"), QStringLiteral("1000"), QStringLiteral("1"), ymd(2023, 1, 1), 0,
          QStringLiteral("旧"), 10);
    TZBKaigoServiceListM list;
    ASSERT_TRUE(list.LoadFromDB());
    // On 1 June 2024 both versions are valid: history 1 since 2023, history 2 since January. The
    // lower number wins, which gives 旧 although 新 began later and was stored first.
    EXPECT_EQ(list.FindKaigoService(QStringLiteral("15"), QStringLiteral("1000"), ymd(2024, 6, 1))->ServiceName->Text(),
              QStringLiteral("旧"));
    // On 1 June 2023 history 2 has not begun yet, so history 1 is the one candidate and no choice
    // between versions is made.
    EXPECT_EQ(list.FindKaigoService(QStringLiteral("15"), QStringLiteral("1000"), ymd(2023, 6, 1))->ServiceName->Text(),
              QStringLiteral("旧"));
}

// An entry is kept when its period overlaps the month. For April 2024 it has to start on 30 April
// or earlier and end on 1 April or later. The entries lie a day inside or outside these limits,
// and the last one spans the whole month.
TEST_P(CareServiceMasterTest, AMonthSearchKeepsTheEntriesValidOnAnyDayOfTheMonth)
{
    store(QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("1"), ymd(2023, 1, 1), ymd(2024, 3, 31),
          QStringLiteral("前月末まで"), 1);
    store(QStringLiteral("11"), QStringLiteral("0002"), QStringLiteral("1"), ymd(2023, 1, 1), ymd(2024, 4, 1),
          QStringLiteral("月初まで"), 1);
    store(QStringLiteral("11"), QStringLiteral("0003"), QStringLiteral("1"), ymd(2024, 4, 30), 0,
          QStringLiteral("月末から"), 1);
    store(QStringLiteral("11"), QStringLiteral("0004"), QStringLiteral("1"), ymd(2024, 5, 1), 0,
          QStringLiteral("翌月から"), 1);
    store(QStringLiteral("11"), QStringLiteral("0005"), QStringLiteral("1"), ymd(2020, 1, 1), 0,
          QStringLiteral("以前から継続"), 1);
    TZBKaigoServiceListM list;
    list.CSiteiTukiChk->SetValue(true);
    // A day in mid-month stands for the whole month. The entry ending on 1 April and the one
    // starting on 30 April are both found, though neither is valid on the 17th.
    list.CSiteiTuki->SetDate(ymd(2024, 4, 17));
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(names(list), QStringLiteral("月初まで,月末から,以前から継続"));
    // The load writes to the criterion itself: 17 April goes in and 30 April is read afterwards.
    // Code that reuses the list must expect the changed day.
    EXPECT_EQ(list.CSiteiTuki->Date(), ymd(2024, 4, 30)) << "left on the month's last day";

    // Here no month is set. The two entries with an end date drop out and the open ones stay,
    // including the one that starts in May. The code part 000 occurs in all five item codes, so it
    // removes nothing.
    TZBKaigoServiceListM running;
    running.CIsNotSyuryo->SetValue(true);
    running.CKomokuCodeLike->SetText(QStringLiteral("000"));
    ASSERT_TRUE(running.LoadFromDB());
    EXPECT_EQ(names(running), QStringLiteral("月末から,翌月から,以前から継続"));
}

// A part has to fill the space between ・ marks or the ends of the name: 身体 finds 身体・生活 and 生活・身体
// but not 身体介護. Several parts widen the search, as adding 乗降 brings in 通院・乗降. CServiceNameLike
// matches anywhere in the name instead, so 体介 finds 身体介護.
TEST_P(CareServiceMasterTest, NamePartsMatchOnlyWholePartsBetweenSeparators)
{
    store(QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("1"), ymd(2024, 1, 1), 0,
          QStringLiteral("身体・生活"), 1);
    store(QStringLiteral("11"), QStringLiteral("0002"), QStringLiteral("1"), ymd(2024, 1, 1), 0,
          QStringLiteral("生活・身体"), 1);
    store(QStringLiteral("11"), QStringLiteral("0003"), QStringLiteral("1"), ymd(2024, 1, 1), 0,
          QStringLiteral("身体介護"), 1);
    store(QStringLiteral("11"), QStringLiteral("0004"), QStringLiteral("1"), ymd(2024, 1, 1), 0,
          QStringLiteral("通院・乗降"), 1);
    // The one name with a percent sign. If the sign reached the database as a wildcard, the search
    // for it would return all five names.
    store(QStringLiteral("11"), QStringLiteral("0005"), QStringLiteral("1"), ymd(2024, 1, 1), 0,
          QStringLiteral("100%・身体"), 1);
    // The parts and the name text feed separate criteria. Each case fills one and leaves the other
    // empty, so a result can be traced to a single criterion.
    struct Case {
        QStringList parts;
        QString nameLike;
        const char* expected;
    };
    const Case cases[] = {
        {{QStringLiteral("身体")}, {}, "身体・生活,生活・身体,100%・身体"},
        {{QStringLiteral("身体"), QStringLiteral("乗降")}, {}, "身体・生活,生活・身体,通院・乗降,100%・身体"},
        {{QStringLiteral("介護")}, {}, ""},
        {{}, QStringLiteral("%"), "100%・身体"}, // a wildcard character is matched as itself
        {{}, QStringLiteral("体介"), "身体介護"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts.join(QLatin1Char('/')).toStdString() + " " + c.nameLike.toStdString());
        // A new list for each case keeps the criteria of the case before from narrowing this
        // search.
        TZBKaigoServiceListM list;
        list.CBubunNameList->SetStrings(c.parts);
        list.CServiceNameLike->SetText(c.nameLike);
        ASSERT_TRUE(list.LoadFromDB());
        // The expected names are Japanese text in a char array, so they are decoded as UTF-8; the
        // Latin-1 conversion used for plain codes would garble them.
        EXPECT_EQ(names(list), QString::fromUtf8(c.expected));
    }
}

TEST_P(CareServiceMasterTest, OpenDatesAreStoredAsNinesAndComeBackOpen)
{
    store(QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("1"), 0, 0, QStringLiteral("開放"), 1);
    // Reads the columns past the model. The null dates checked below would also come back if open
    // dates were stored in some other form, so the reload alone does not prove the nines.
    EXPECT_EQ(host.scalar(QStringLiteral("select \"０４適用開始年月日\" || '/' || \"０５適用終了年月日\" "
                                         "from BASIC.介護サービスマスタ")),
              QStringLiteral("99999999/99999999"));
    TZBKaigoServiceListM list;
    ASSERT_TRUE(list.LoadFromDB());
    // Stops the test unless the entry is there, because the lines below read it by index.
    ASSERT_EQ(list.KaigoServiceList->Count(), 1);
    EXPECT_TRUE(list.KaigoService(0)->TekiyoKikan->FrDate()->IsNull());
    EXPECT_TRUE(list.KaigoService(0)->TekiyoKikan->ToDate()->IsNull());
    EXPECT_TRUE(list.KaigoService(0)->KizamiLow->IsNull()) << "an empty number column stays null";
}

// The comparison walks the general member list, so a member added to the class later is compared
// without a change to the loop. It also needs a value in the setup here, or the loop merely
// compares two unset fields.
TEST_P(CareServiceMasterTest, EveryMemberSurvivesASaveAndAReload)
{
    TZBKaigoServiceM service;
    service.ServiceSyuruiCD->SetText(QStringLiteral("15"));
    service.ServiceKomokuCD->SetText(QStringLiteral("1234"));
    service.RirekiNum->SetText(QStringLiteral("3"));
    service.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    service.TekiyoKikan->ToDate()->SetDate(ymd(2027, 3, 31));
    service.ServiceName->SetText(QStringLiteral("通所介護"));
    // The numbers run from 1 to 6 without a repeat, so two number columns swapped in the save or
    // the load would show up.
    int number = 1;
    for (TZXNumber* value : {service.Tanni, service.KizamiLow, service.KizamiUp, service.KizamiHaba,
                             service.KizamiTanni, service.KaisuNissu})
        value->SetNumber(number++);
    // Single digits from a running count: the first nine texts get 1 to 9, the tenth gets 10 % 10
    // = 0, then 1 and 2 follow. HiwariCodeKbn, SyoguKaizen and RiyohyoDispKbn therefore hold 0, 1
    // and 2.
    int text = 1;
    for (TZXText* value : {service.TanniSikibetu, service.SanteiTanni, service.GoseiSikibetuKbn, service.GenzanKbn,
                           service.KaigoNaiyoKbn, service.SikyugendoKbn, service.SanteiJiki, service.TokubetuTiki,
                           service.SogeiTaisei, service.HiwariCodeKbn, service.SyoguKaizen, service.RiyohyoDispKbn})
        value->SetText(QString::number(text++ % 10));
    // The index starts at 0 and the text at 1, so index 0 holds C1 and index 9 holds C10.
    for (int index = 0; index < 10; ++index)
        service.CyukagenCD(index)->SetText(QStringLiteral("C%1").arg(index + 1));
    ASSERT_TRUE(inTransaction([&] { return service.SaveToDB(); }));

    TZBKaigoServiceListM list;
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.KaigoServiceList->Count(), 1);
    const TZBKaigoServiceM& loaded = *list.KaigoService(0);
    // Both records are of one class, so the same index means the same member on either side.
    // Comparing the value texts lets numbers, dates and texts share one loop.
    for (int index = 0; index < service.MemberCount(); ++index)
        EXPECT_EQ(zx::zx_cast<TZXFieldType>(loaded.Member(index))->GetValueText(),
                  zx::zx_cast<TZXFieldType>(service.Member(index))->GetValueText())
            << "member " << index;
    // With the digits given above both sides read 012. The query is needed because the loop passes
    // wherever the values are stored, as long as save and load agree.
    EXPECT_EQ(host.scalar(QStringLiteral("select \"１８予備\" || \"５１予備\" || \"５２予備\" from BASIC.介護サービスマスタ")),
              service.HiwariCodeKbn->Text() + service.SyoguKaizen->Text() + service.RiyohyoDispKbn->Text())
        << "the three properties live in the spare columns";

    ASSERT_TRUE(inTransaction([&] { return service.DeleteDB(); }));
    // The same list is loaded a second time and drops from one entry to none, so a load replaces
    // the earlier content rather than adding to it.
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.KaigoServiceList->Count(), 0);
}

// The common entry and the one of resource 5001 share kind, item, history and period. Their name
// and units differ, which lets the test tell which master was read.
TEST_P(CareServiceMasterTest, AResourceSearchReadsOnlyThatResourcesMasterWithItsInsurer)
{
    // These rows hold the insurer numbers. store() sets none, so a number found on a loaded entry
    // comes from here.
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険者番号) values (5001, '131001')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険者番号) values (5002, '131002')"));
    store(QStringLiteral("A1"), QStringLiteral("0001"), QStringLiteral("1"), ymd(2024, 4, 1), 0,
          QStringLiteral("共通"), 100);
    store(QStringLiteral("A1"), QStringLiteral("0001"), QStringLiteral("1"), ymd(2024, 4, 1), 0,
          QStringLiteral("独自一"), 200, 5001);
    store(QStringLiteral("A1"), QStringLiteral("0002"), QStringLiteral("1"), ymd(2024, 4, 1), 0,
          QStringLiteral("独自二"), 300, 5002);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.介護サービスマスタ")), QStringLiteral("1"))
        << "an entry without a resource goes to the common master only";

    TZBKaigoServiceListM list;
    // Setting the resource turns the search to that resource's entries. 共通 is left out although
    // its key is the same, and so is the entry of 5002.
    list.CSigenCD->SetNumber(5001);
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(names(list), QStringLiteral("独自一"));
    EXPECT_EQ(list.KaigoService(0)->V_HokensyaNum->Text(), QStringLiteral("131001"));
    EXPECT_EQ(list.KaigoService(0)->Kyufuritu->Number(), 90);
    EXPECT_EQ(list.KaigoService(0)->DataKbn->Text(), QStringLiteral("1"));

    TZBKaigoServiceListM common;
    ASSERT_TRUE(common.LoadFromDB());
    EXPECT_EQ(names(common), QStringLiteral("共通"));

    // Deleting the resource's entry leaves the common one of the same key.
    ASSERT_TRUE(inTransaction([&] { return list.KaigoService(0)->DeleteDB(); }));
    ASSERT_TRUE(common.LoadFromDB());
    EXPECT_EQ(names(common), QStringLiteral("共通"));
    // The list still carries resource 5001, so the entry stored for 5002 does not appear and the
    // count is 0.
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.KaigoServiceList->Count(), 0);
}

// Index 0 holds the highest history number. This is the reverse of FindKaigoService, which prefers
// the lowest among versions valid on one day.
TEST_P(CareServiceMasterTest, NotesLoadNewestHistoryFirstAndSurviveAReload)
{
    for (const char* history : {"1", "2"}) {
        TZBCyuKagenzanM note;
        note.ServiceSyuruiCD->SetText(QStringLiteral("11"));
        note.Renban->SetText(QStringLiteral("0001"));
        note.RirekiNum->SetText(QLatin1String(history));
        // The start date follows the history number, so the newest by number is also the newest by
        // date. No end date is set, and the reload below expects it to be null.
        note.TekiyoKikan->FrDate()->SetDate(QLatin1String(history) == QLatin1String("1") ? ymd(2021, 4, 1) : ymd(2024, 4, 1));
        // The name ends in the history number, so the name at index 0 shows which note was loaded.
        note.CodeName->SetText(QStringLiteral("特定事業所加算%1").arg(QLatin1String(history)));
        note.CyukagenTanni->SetNumber(10);
        ASSERT_TRUE(inTransaction([&] { return note.SaveToDB(); }));
    }
    TZBCyuKagenzanListM notes;
    ASSERT_TRUE(notes.LoadFromDB());
    ASSERT_EQ(notes.CyuKagenzanListList->Count(), 2);
    EXPECT_EQ(notes.CyuKagenzan(0)->RirekiNum->Text(), QStringLiteral("2"));
    EXPECT_EQ(notes.CyuKagenzan(0)->AutoSetCode(), QStringLiteral("0001"));
    EXPECT_EQ(notes.CyuKagenzan(0)->AutoSetName(), QStringLiteral("特定事業所加算2"));

    // A single note is loaded by its key: kind, Renban and history number have to be set before
    // LoadFromDB.
    TZBCyuKagenzanM one;
    one.ServiceSyuruiCD->SetText(QStringLiteral("11"));
    one.Renban->SetText(QStringLiteral("0001"));
    one.RirekiNum->SetText(QStringLiteral("1"));
    ASSERT_TRUE(one.LoadFromDB());
    EXPECT_EQ(one.TekiyoKikan->FrDate()->Date(), ymd(2021, 4, 1));
    EXPECT_TRUE(one.TekiyoKikan->ToDate()->IsNull());
    // No note has history 7, yet the load returns true: the result tells that the read worked, not
    // that a note was found. The same record is used again on purpose, since CodeName still holds
    // the text of history 1 and becomes null only if the load clears it.
    one.RirekiNum->SetText(QStringLiteral("7"));
    ASSERT_TRUE(one.LoadFromDB());
    EXPECT_TRUE(one.CodeName->IsNull()) << "a missing note leaves the record cleared";
}

// A code kind with codes, as the code-file tests store it.
void addCode(TZBKakusyuCodeSyubetuM& kind, const QString& code, const QString& name, TDateTime from)
{
    // ZXAdd creates the entry inside the kind's own list and returns it under a more general type,
    // hence the cast. Nothing has to be added or freed here.
    auto* entry = zx::zx_cast<carecalcservice::TZBKakusyuCodeM>(kind.KakusyuCodeList->ZXAdd());
    entry->CodeNO->SetText(code);
    entry->CodeRyakuName->SetText(name);
    entry->CodeTekiyoKikan->FrDate()->SetDate(from);
}

// The table is flat: a row per code, with the number and name of the kind repeated in it. Three
// rows thus load as two kinds, one with two codes and one with a single code.
TEST_P(CareServiceMasterTest, ConsecutiveRowsOfOneKindNumberFormOneCodeKind)
{
    TZBKakusyuCodeSyubetuM composite;
    composite.CodeSyubetu->SetText(QStringLiteral("C005"));
    composite.CodeSyubetuName->SetText(QStringLiteral("合成識別"));
    addCode(composite, QStringLiteral("1"), QStringLiteral("単独"), ymd(2024, 4, 1));
    addCode(composite, QStringLiteral("2"), QStringLiteral("合成"), ymd(2024, 4, 1));
    TZBKakusyuCodeSyubetuM other;
    other.CodeSyubetu->SetText(QStringLiteral("C006"));
    other.CodeSyubetuName->SetText(QStringLiteral("別種"));
    addCode(other, QStringLiteral("9"), QStringLiteral("その他"), ymd(2024, 4, 1));
    // The count follows the statements SaveToDB runs: one deletion and one insert for each of the
    // two codes make 3. It changes when the save gains or loses a statement. The kind is stored
    // when expectAtomic returns, as the load below finds it.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return composite.SaveToDB(); });
    });
    EXPECT_EQ(failures, 3) << "the deletion and the two codes";
    ASSERT_TRUE(inTransaction([&] { return other.SaveToDB(); }));

    TZBKakusyuCodeSyubetuListM file;
    ASSERT_TRUE(file.LoadFromDB());
    ASSERT_EQ(file.KakusyuCodeSyubetuList->Count(), 2);
    EXPECT_EQ(file.CodeSyubetuAt(0)->KakusyuCodeList->Count(), 2);
    EXPECT_EQ(file.CodeSyubetuAt(1)->KakusyuCodeList->Count(), 1);
    ASSERT_NE(file.FindCodeSyubetu(QStringLiteral("C006")), nullptr);
    EXPECT_EQ(file.FindCodeSyubetu(QStringLiteral("C006"))->CodeSyubetuName->Text(), QStringLiteral("別種"));
    // A null number and an unknown one both give nullptr, so callers have to test the result
    // before using it.
    EXPECT_EQ(file.FindCodeSyubetu(QString()), nullptr);
    EXPECT_EQ(file.FindCodeSyubetu(QStringLiteral("C007")), nullptr);

    // A kind is also loaded alone by its number. Its name is not set here and comes from the rows.
    TZBKakusyuCodeSyubetuM reloaded;
    reloaded.CodeSyubetu->SetText(QStringLiteral("C005"));
    ASSERT_TRUE(reloaded.LoadFromDB());
    EXPECT_EQ(reloaded.CodeSyubetuName->Text(), QStringLiteral("合成識別"));
    ASSERT_EQ(reloaded.KakusyuCodeList->Count(), 2);
    EXPECT_EQ(reloaded.Code(1)->AutoSetName(), QStringLiteral("合成"));
    EXPECT_TRUE(reloaded.Code(1)->CodeTekiyoKikan->ToDate()->IsNull());
}

// One bad row makes the whole load fail. The two codes of C001 are read before it, and still the
// list ends up empty.
TEST_P(CareServiceMasterTest, AnUnreadableDateIsReportedWithItsRowAndNothingIsHalfLoaded)
{
    // The rows go in as SQL text, because 31 February has no TDateTime that a model's date field
    // could take.
    const auto code = [&](const char* kind, const char* code, const char* from) {
        host.run(QStringLiteral("insert into BASIC.各種コードファイル (\"０１コード種別番号\", \"０２コード種別名称\", "
                                "\"０５コード\", \"０７適用開始年月日\", \"０８適用終了年月日\") values ('%1', '名', '%2', '%3', '99999999')")
                     .arg(QLatin1String(kind), QLatin1String(code), QLatin1String(from)));
    };
    code("C001", "1", "20240401");
    code("C001", "2", "20240401");
    code("C002", "1", "20240231"); // no such day: the third row of the file
    code("C003", "1", "20240401");
    // Cleared so that the count of exactly one message below belongs to this load alone.
    host.messages().clear();

    TZBKakusyuCodeSyubetuListM file;
    EXPECT_FALSE(file.LoadFromDB());
    EXPECT_EQ(file.KakusyuCodeSyubetuList->Count(), 0) << "nothing half loaded";
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().messages().front().text.contains(QStringLiteral("3行目")))
        << host.messages().messages().front().text.toStdString();
    EXPECT_TRUE(host.messages().messages().front().text.contains(QStringLiteral("20240231")));

    TZBKakusyuCodeSyubetuM broken;
    broken.CodeSyubetu->SetText(QStringLiteral("C002"));
    EXPECT_FALSE(broken.LoadFromDB());
    EXPECT_EQ(broken.KakusyuCodeList->Count(), 0);
    // Rows are counted within what the load reads. The same row is number 3 when the whole file is
    // loaded and number 1 when C002 is loaded alone.
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("1行目")));

    TZBKakusyuCodeSyubetuM sound;
    sound.CodeSyubetu->SetText(QStringLiteral("C001"));
    EXPECT_TRUE(sound.LoadFromDB()) << "the other kinds still read";
    EXPECT_EQ(sound.KakusyuCodeList->Count(), 2);

    // The end date 2024/4/3 has eight characters like a proper value, so a check of the length
    // alone would let it through. The start date is readable, which leaves the end date as the
    // cause of the failure.
    host.run(QStringLiteral("insert into BASIC.介護サービスマスタ (\"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\", "
                            "\"０４適用開始年月日\", \"０５適用終了年月日\") values ('11', '0001', '1', '20240401', '2024/4/3')"));
    TZBKaigoServiceListM services;
    EXPECT_FALSE(services.LoadFromDB());
    EXPECT_EQ(services.KaigoServiceList->Count(), 0);
    // back() takes the latest message, since those of the loads above are still in the list.
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("1行目")));
}

// The TEST_P bodies run only through this line: one run per engine from testEngines(), with
// engineTestName supplying the part of the test name that tells them apart.
INSTANTIATE_TEST_SUITE_P(Engines, CareServiceMasterTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
