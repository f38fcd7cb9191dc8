#include "plans/schedules/SpecialTreatment.h"
#include "plans/schedules/tests/StoredSchedules.h"
#include "plans/schedules/tests/ScheduleFixture.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

// Special-treatment masters and a recipient's month of special treatments and emergency care
// on both engines: the month's totals with their units and claim notes, and the stored forms.

namespace {

using namespace schedtest;

struct MasterRow {
    const char* kind;
    int no;
    const char* rireki;
    rtl::TDateTime from;
    rtl::TDateTime to;  // 0 open
    const char* name;
    int units;
    const char* tekiyo;  // how the claim note is made
};

class SpecialTreatment : public StoredSchedules {
protected:
    void SetUp() override
    {
        StoredSchedules::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const MasterRow rows[] = {
            {"60", 12, "1", day(2021, 4, 1), 0, "感染対策指導管理", 6, "1"},
            {"60", 21, "1", day(2021, 4, 1), 0, "重度療養管理", 125, "3"},
            {"60", 30, "1", day(2021, 4, 1), 0, "理学療法", 123, "2"},
            {"60", 40, "1", day(2021, 4, 1), day(2024, 5, 31), "廃止項目", 50, "2"},
            {"61", 13, "1", day(2021, 4, 1), 0, "他種類", 9, "1"},
        };
        for (const MasterRow& row : rows) {
            TCarecalcTokuteiSinryoM entry;
            entry.SetQuery(query.get());
            entry.TokuteiType()->SetText(QStringLiteral("1"));
            entry.ServiceSyuruiCD()->SetText(QString::fromLatin1(row.kind));
            entry.SikibetuNo()->SetNumber(row.no);
            entry.RirekiNum()->SetText(QString::fromLatin1(row.rireki));
            entry.TekiyoKikan()->FrDate()->SetDate(row.from);
            if (row.to != 0)
                entry.TekiyoKikan()->ToDate()->SetDate(row.to);
            entry.SinryoName()->SetText(QString::fromUtf8(row.name));
            entry.Tanni()->SetNumber(row.units);
            entry.TekiyoNyuryoku()->SetText(QString::fromLatin1(row.tekiyo));
            ASSERT_TRUE(inTransaction([&] { return entry.SaveToDB(); }));
        }
        // Every row is stored under kind 60, whatever the entry held; make one another kind
        // to see the kind filter.
        db::Query update(database());
        update.setSql(QStringLiteral("update BASIC.介護特定診療マスタ set ０１サービス種類CD = '61' where ０６介護特定診療名称 = '他種類'"));
        update.execute();
    }

    void monthKey(TZXBasic& object)
    {
        object.ZXOpenKey()->ZXKikanID()->SetKikanID(201);
        object.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000003"));
        object.ZXOpenKey()->ZXMonthDate()->SetDate(june(1));
    }

    void loadMaster(TCarecalcTokuteiSinryoListM& list)
    {
        list.SetQuery(query.get());
        list.CSiteiTukiChk()->SetValue(true);
        list.CSiteiTuki()->SetDate(june(1));
        list.CTokuteiType()->SetText(QStringLiteral("1"));
        list.CServiceSyuruiCD()->SetText(QStringLiteral("60"));
        ASSERT_TRUE(inTransaction([&] { return list.LoadFromDB(); }));
    }

    TZOTokuteiSinryoGekkanMeisai* addLine(TZOTokuteiSinryoGekkan& month, int no, int dayOfMonth, int kaisu,
                                          const QString& names = QString())
    {
        auto* line = zx::zx_cast<TZOTokuteiSinryoGekkanMeisai>(month.TokuteiSinryoGekkanMeisaiList()->ZXAdd());
        line->ServiceSyuruiCD()->SetText(QStringLiteral("60"));
        line->SikibetuNo()->SetNumber(no);
        line->RirekiNum()->SetText(QStringLiteral("1"));
        line->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
        line->Kaisu()->SetNumber(kaisu);
        line->SyobyoName_DB()->SetText(names);
        return line;
    }
};

TEST_P(SpecialTreatment, TheMasterOfAMonthIsReadFromItsTable)
{
    EXPECT_EQ(count(QStringLiteral("BASIC.介護特定診療マスタ where ０２識別番号 = '0012' and ０１サービス種類CD = '60'")), 1);
    EXPECT_EQ(count(QStringLiteral("BASIC.介護特定診療マスタ where ０５適用終了年月日 = '99999999'")), 4);

    TCarecalcTokuteiSinryoListM june2024;
    loadMaster(june2024);
    // Kind 60 only; the entry that ended in May is not valid in June.
    ASSERT_EQ(june2024.KaigoSinryoList()->Count(), 3);
    EXPECT_EQ(june2024.Item(0)->SikibetuNo()->Number(), 12);
    EXPECT_TRUE(june2024.Item(0)->TekiyoKikan()->ToDate()->IsNull());
    EXPECT_EQ(june2024.Item(0)->AutoSetCode(), QStringLiteral("12"));
    EXPECT_EQ(june2024.Item(0)->AutoSetName(), QStringLiteral("感染対策指導管理"));
    EXPECT_EQ(june2024.CSiteiTuki()->Date(), june(30));

    // The identification number compares in plain form.
    EXPECT_NE(FindTokuteiSinryo(june2024, QStringLiteral("60"), QStringLiteral("12"), june(1)), nullptr);
    EXPECT_EQ(FindTokuteiSinryo(june2024, QStringLiteral("60"), QStringLiteral("0012"), june(1)), nullptr);

    // Every kind without the kind filter; the ended entry in May.
    TCarecalcTokuteiSinryoListM may2024;
    may2024.SetQuery(query.get());
    may2024.CSiteiTukiChk()->SetValue(true);
    may2024.CSiteiTuki()->SetDate(day(2024, 5, 10));
    ASSERT_TRUE(inTransaction([&] { return may2024.LoadFromDB(); }));
    EXPECT_EQ(may2024.KaigoSinryoList()->Count(), 5);

    // Favourites of the organisation first, each entry once.
    db::Query insert(database());
    insert.setSql(QStringLiteral("insert into BASIC.サービス機関特定診療 (サービス機関ＣＤ, 識別番号, 順位, よく使う項目) values (201, '0030', 1, '2')"));
    insert.execute();
    insert.setSql(QStringLiteral("insert into BASIC.サービス機関特定診療 (サービス機関ＣＤ, 識別番号, 順位, よく使う項目) values (202, '0021', 1, '2')"));
    insert.execute();
    TCarecalcTokuteiSinryoListM favourites;
    favourites.ZXOpenKey()->ZXKikanID()->SetKikanID(201);
    favourites.CKikanBetu()->SetValue(true);
    loadMaster(favourites);
    ASSERT_EQ(favourites.KaigoSinryoList()->Count(), 3);
    EXPECT_EQ(favourites.Item(0)->SikibetuNo()->Number(), 30);
    EXPECT_TRUE(favourites.Item(0)->V_Favorites()->Value());
    EXPECT_FALSE(favourites.Item(1)->V_Favorites()->Value());

    // Deleting an entry removes its row of the table.
    ASSERT_TRUE(inTransaction([&] { return june2024.Item(0)->DeleteDB(); }));
    EXPECT_EQ(count(QStringLiteral("BASIC.介護特定診療マスタ where ０２識別番号 = '0012'")), 0);
}

TEST_P(SpecialTreatment, AMonthsTreatmentsAreTotalledWithTheirClaimNotes)
{
    TCarecalcTokuteiSinryoListM master;
    loadMaster(master);
    TZOTokuteiSinryoGekkan month;
    month.SetQuery(query.get());
    monthKey(month);
    addLine(month, 30, 3, 1, QStringLiteral("肺炎"));
    addLine(month, 30, 15, 2);
    addLine(month, 30, 3, 1);  // the 3rd again: one day of the note
    addLine(month, 30, 20, 0);  // given no time: no day of the note
    addLine(month, 12, 5, 1);
    addLine(month, 21, 6, 2);
    addLine(month, 40, 7, 1);  // its master entry ended in May

    struct Expected {
        int no;
        int kaisu;
        int gokei;
        const char* tekiyo;
    };
    const auto check = [&](const std::vector<Expected>& expected) {
        ASSERT_EQ(month.TokuteiSinryoGekkanGoukeiList()->Count(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TZOTokuteiSinryoGekkanGoukei* total = month.Goukei(static_cast<int>(i));
            EXPECT_EQ(total->SikibetuNo()->Number(), expected[i].no) << i;
            EXPECT_EQ(total->Kaisu()->Number(), expected[i].kaisu) << i;
            EXPECT_EQ(total->GokeiTanisu()->Number(), expected[i].gokei) << i;
            EXPECT_EQ(total->Tekiyo()->Text(), QString::fromUtf8(expected[i].tekiyo)) << i;
        }
    };
    month.MakeGoukei(202406, true, day(2024, 6, 2), QStringLiteral("4"), master);
    // 理学療法: 1 + 2 + 1 + 0 = 4 times × 123 units = 492, given on the 3rd and 15th.
    // 感染対策: 1 × 6 with the admission date; 重度療養: 2 × 125 with the letter of code 4;
    // the ended treatment: no units, no note.
    check({{30, 4, 492, "３、１５"}, {12, 1, 6, "２０２４０６０２"}, {21, 2, 250, "二"}, {40, 1, 0, ""}});

    // Without the fill the admission date is a placeholder; a code out of range keeps the
    // letter the total had.
    month.MakeGoukei(202406, false, day(2024, 6, 2), QStringLiteral("7"), master);
    check({{30, 4, 492, "３、１５"},
           {12, 1, 6, "（介護報酬請求時に当該施設に入院した日付が設定されます）"},
           {21, 2, 250, "二"},
           {40, 1, 0, ""}});

    // Saved and loaded again: the line given no time is gone; every row of a treatment
    // carries its total's disease names, a name with a blank whole.
    month.Goukei(0)->SyobyoName_EDIT()->SetText(QStringLiteral("肺炎\n脳梗塞 後遺症"));
    month.IsDiffSyusyobyo()->SetValue(true);
    month.SyobyoName_main()->SetText(QStringLiteral("慢性心不全"));
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return month.SaveToDB(); }); });
    EXPECT_GT(failures, 5);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.T特定診療月間明細")), 6);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.T特定診療月間明細 where 識別番号 = '0030' and 傷病名 = '肺炎,\"脳梗塞 後遺症\"'")), 3);

    TZOTokuteiSinryoGekkan loaded;
    loaded.SetQuery(query.get());
    monthKey(loaded);
    ASSERT_TRUE(inTransaction([&] { return loaded.LoadFromDB(); }));
    EXPECT_TRUE(loaded.IsDiffSyusyobyo()->Value());
    EXPECT_EQ(loaded.SyobyoName_main()->Text(), QStringLiteral("慢性心不全"));
    ASSERT_EQ(loaded.TokuteiSinryoGekkanMeisaiList()->Count(), 6);
    // By kind, number, history and date: 感染対策 first.
    EXPECT_EQ(loaded.Meisai(0)->SikibetuNo()->Number(), 12);
    const TZOTokuteiSinryoGekkanMeisai* first = FindMeisai(loaded, QStringLiteral("60"), QStringLiteral("30"), QStringLiteral("1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->EntryDate(), june(3));
    EXPECT_EQ(first->SyobyoName_DB()->Text(), QStringLiteral("肺炎\n脳梗塞 後遺症"));
    loaded.MakeGoukei(202406, true, day(2024, 6, 2), QStringLiteral("4"), master);
    EXPECT_EQ(loaded.FindGoukei(QStringLiteral("60"), QStringLiteral("0030"), QStringLiteral("1"))->GokeiTanisu()->Number(), 492);
}

// A month loads its main disease and its days whichever of them is stored, and nothing of
// another organisation's, recipient's or month's rows.
TEST_P(SpecialTreatment, AMonthLoadsItsMainDiseaseAndItsDaysWhicheverIsStored)
{
    const auto run = [&](const QString& sql) {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    };
    const QString detail = QStringLiteral("insert into HOMECARE.T特定診療月間明細 values (%1, '%2', %3, '60', '%4', '1', "
                                          "to_date('%5', 'YYYY-MM-DD'), %6, %7)");
    // Rows of other keys, which no load of the month reads.
    run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (202, '0000003********', 202406, '他機関')"));
    run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (201, '0000003********', 202405, '前月')"));
    run(detail.arg(201).arg(QStringLiteral("0000004********")).arg(202406).arg(QStringLiteral("0021"), QStringLiteral("2024-06-04")).arg(1).arg(QStringLiteral("null")));
    run(detail.arg(201).arg(QStringLiteral("0000003********")).arg(202407).arg(QStringLiteral("0021"), QStringLiteral("2024-07-04")).arg(1).arg(QStringLiteral("null")));
    const auto loaded = [&] {
        auto month = std::make_unique<TZOTokuteiSinryoGekkan>();
        month->SetQuery(query.get());
        monthKey(*month);
        EXPECT_TRUE(inTransaction([&] { return month->LoadFromDB(); }));
        QStringList days;
        for (int i = 0; i < month->TokuteiSinryoGekkanMeisaiList()->Count(); ++i) {
            const TZOTokuteiSinryoGekkanMeisai* line = month->Meisai(i);
            days << QStringLiteral("%1/%2/%3/%4/%5")
                        .arg(line->SikibetuNo()->Number())
                        .arg(rtl::toMonthKey(line->EntryDate()) * 100 + int(line->EntryDate() - june(1)) + 1)
                        .arg(line->Kaisu()->Number())
                        .arg(line->SyobyoName_DB()->Text())
                        .arg(line->RirekiNum()->Text());
        }
        return QStringLiteral("%1|%2|%3")
            .arg(month->IsDiffSyusyobyo()->Value() ? QStringLiteral("別") : QStringLiteral("同"),
                 month->SyobyoName_main()->Text(), days.join(QLatin1Char(',')));
    };
    EXPECT_EQ(loaded(), QStringLiteral("同||")) << "nothing stored";

    run(QStringLiteral("insert into HOMECARE.T特定診療管理 values (201, '0000003********', 202406, '慢性心不全')"));
    EXPECT_EQ(loaded(), QStringLiteral("別|慢性心不全|")) << "the management row alone";

    run(detail.arg(201).arg(QStringLiteral("0000003********")).arg(202406).arg(QStringLiteral("0030"), QStringLiteral("2024-06-05")).arg(2).arg(QStringLiteral("'肺炎,脱水'")));
    run(detail.arg(201).arg(QStringLiteral("0000003********")).arg(202406).arg(QStringLiteral("0012"), QStringLiteral("2024-06-03")).arg(1).arg(QStringLiteral("null")));
    // By number, then day: 0012 before 0030.
    EXPECT_EQ(loaded(), QStringLiteral("別|慢性心不全|12/20240603/1//1,30/20240605/2/肺炎\n脱水/1")) << "both";

    run(QStringLiteral("delete from HOMECARE.T特定診療管理 where サービス機関ＣＤ = 201 and サービス提供年月 = 202406"));
    EXPECT_EQ(loaded(), QStringLiteral("同||12/20240603/1//1,30/20240605/2/肺炎\n脱水/1")) << "the days alone";
}

// A month its owner's guard found empty under the very key loads as none without a statement,
// once: a note of another organisation, recipient or month reads the stored rows, and so does
// the load after it.
TEST_P(SpecialTreatment, AMonthNotedAsNoneStoredUnderItsKeyLoadsNoneWithoutReadingOnce)
{
    db::Query statement(database());
    statement.setSql(QStringLiteral("insert into HOMECARE.T特定診療管理 values (201, '0000003********', 202406, '慢性心不全')"));
    statement.execute();
    struct Case {
        const char *name;
        int kikan;
        const char *recipient; // none: the key's own
        int yyyymm;
        bool readsNone;
    };
    for (const Case &c : {Case{"the key's own", 201, nullptr, 202406, true},
                          Case{"another organisation", 202, nullptr, 202406, false},
                          Case{"another recipient", 201, "0000004********", 202406, false},
                          Case{"another month", 201, nullptr, 202405, false}}) {
        SCOPED_TRACE(c.name);
        TZOTokuteiSinryoGekkan month;
        month.SetQuery(query.get());
        monthKey(month);
        const QString own = month.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        month.SetNoneStored(c.kikan, c.recipient != nullptr ? QString::fromLatin1(c.recipient) : own, c.yyyymm);
        const qint64 before = database().executedStatements();
        ASSERT_TRUE(inTransaction([&] { return month.LoadFromDB(); }));
        EXPECT_EQ(database().executedStatements() - before, c.readsNone ? 0 : 1);
        EXPECT_EQ(month.SyobyoName_main()->Text(), c.readsNone ? QString() : QStringLiteral("慢性心不全"));
        ASSERT_TRUE(inTransaction([&] { return month.LoadFromDB(); }));
        EXPECT_EQ(month.SyobyoName_main()->Text(), QStringLiteral("慢性心不全")) << "the next load reads";
    }
}

TEST_P(SpecialTreatment, EmergencyCareIsStoredOnlyWhenThereIsCareToClaim)
{
    TZOKinkyujiRyoyoKanri care;
    care.SetQuery(query.get());
    monthKey(care);
    care.IsKinkyuRyoyoSeikyu()->SetValue(true);
    care.SyobyoMei_SY(1)->SetText(QStringLiteral("肺炎"));
    care.SyobyoDate_SY(1)->SetDate(june(4));
    care.SyobyoMei_KI(2)->SetText(QStringLiteral("脱水症"));
    care.IryokikanMei_OU()->SetText(QStringLiteral("デモ病院"));
    care.IryokikanDay_OU()->SetNumber(2);
    care.RihaTen()->SetNumber(100);
    care.TokuteiTiryoGokeiTen()->SetNumber(350);
    for (const char* text : {"点滴", "検査"}) {
        auto* line = zx::zx_cast<TZOKinkyujiRyoyoTekiyo>(care.TekiyoList()->ZXAdd());
        line->Tekiyo()->SetText(QString::fromUtf8(text));
        line->Ten(1)->SetNumber(125);
    }
    const int failures = db::testing::expectAtomic(database(), [&] { return inTransaction([&] { return care.SaveToDB(); }); });
    EXPECT_GT(failures, 3);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.緊急時施設療養摘要 where SEQNO = 2 and 順位 = 2 and 摘要 = '検査'")), 1);

    TZOKinkyujiRyoyoKanri loaded;
    loaded.SetQuery(query.get());
    monthKey(loaded);
    ASSERT_TRUE(inTransaction([&] { return loaded.LoadFromDB(); }));
    EXPECT_TRUE(loaded.IsKinkyuRyoyoSeikyu()->Value());
    EXPECT_EQ(loaded.SyobyoMei_SY(1)->Text(), QStringLiteral("肺炎"));
    EXPECT_EQ(loaded.SyobyoDate_SY(1)->Date(), june(4));
    EXPECT_TRUE(loaded.SyobyoDate_SY(2)->IsNull());
    EXPECT_EQ(loaded.SyobyoMei_KI(2)->Text(), QStringLiteral("脱水症"));
    EXPECT_EQ(loaded.IryokikanDay_OU()->Number(), 2);
    EXPECT_EQ(loaded.TokuteiTiryoGokeiTen()->Number(), 350);
    ASSERT_EQ(loaded.TekiyoList()->Count(), 2);
    EXPECT_EQ(loaded.Tekiyo(1)->Ten(1)->Number(), 125);

    // Application lines without a management row still make a month to claim.
    db::Query remove(database());
    remove.setSql(QStringLiteral("delete from HOMECARE.緊急時施設療養管理"));
    remove.execute();
    ASSERT_TRUE(inTransaction([&] { return loaded.LoadFromDB(); }));
    EXPECT_TRUE(loaded.IsKinkyuRyoyoSeikyu()->Value());
    EXPECT_TRUE(loaded.SyobyoMei_SY(1)->IsNull());

    // Nothing to claim: the month's rows go and none are stored.
    loaded.IsKinkyuRyoyoSeikyu()->SetValue(false);
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("HOMECARE.緊急時施設療養摘要")), 0);
    EXPECT_EQ(count(QStringLiteral("HOMECARE.緊急時施設療養管理")), 0);
}

// An entry read with the master list and edited as a copy of the list's entry: a copy
// taken before another copy of the same row was saved is refused, and neither its save
// nor its delete writes; the copy that saved saves again.
TEST_P(SpecialTreatment, AListedEntrysStaleCopyIsRefused)
{
    // The host's session database, which the guard reads.
    context.clDatabase = &database();
    TCarecalcTokuteiSinryoListM list;
    loadMaster(list);
    ASSERT_GE(list.KaigoSinryoList()->Count(), 1);
    const auto copyOf = [&](const TCarecalcTokuteiSinryoM& AEntry) {
        auto copy = std::make_unique<TCarecalcTokuteiSinryoM>();
        copy->Assign(&AEntry);
        copy->SetQuery(query.get());
        return copy;
    };
    const TCarecalcTokuteiSinryoM& listed = *list.Item(0);
    const QString name = QStringLiteral("select ０６介護特定診療名称 from BASIC.介護特定診療マスタ where ０２識別番号 = '%1'")
                             .arg(listed.SikibetuNo()->Number(), 4, 10, QLatin1Char('0'));
    auto first = copyOf(listed);
    auto stale = copyOf(listed);

    first->SinryoName()->SetText(QStringLiteral("先の保存"));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    ASSERT_EQ(value(name), QStringLiteral("先の保存"));
    ASSERT_TRUE(messages.messages().empty());

    stale->SinryoName()->SetText(QStringLiteral("古い写し"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_FALSE(inTransaction([&] { return stale->DeleteDB(); }));
    EXPECT_EQ(value(name), QStringLiteral("先の保存")) << "the first save stays whole";

    first->SinryoName()->SetText(QStringLiteral("再度の保存"));
    EXPECT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    EXPECT_EQ(value(name), QStringLiteral("再度の保存"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SpecialTreatment, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
