// The nursing record II kept under its event: the record row with names, organisation
// and approval state, the SOAP texts folded when SOAP is off, the values renumbered on
// every save, the claimed items without duplicates, the schedule link refreshed for
// planned visits only, the XML form of older records, and saves and deletes atomic.

#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/system/ZXEventRec.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace recordstest;

// Checks the record model against real tables. Most tests build a record in memory with record(),
// store it through save(), which wraps SaveToDB() in a transaction, and read it into a new object
// with reload(), so nothing left in the saved object can pass for stored data. What the model
// doesn't show, such as row positions and leftover rows, is read with plain SQL. Rows that the
// model itself would not write are inserted by hand.
class RecordModelTest : public zxtest::OnEngines<RecordsHost> {
protected:
    // The base fixture may skip the test for an engine; the return then keeps the inserts from
    // running on a host that was not set up.
    void SetUp() override
    {
        RecordsHost::SetUp();
        if (IsSkipped())
            return;
        // Item 21 records a text (component 1), item 22 a decimal with one decimal (4).
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (301, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 小数点桁数) values (302, 4, 1)"));
        // The first two values are the group 1 and project 2 of the fixture's records. Each
        // care-record item points to its general item, 21 to 301 and 22 to 302, and takes its
        // component from there.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 2, 21, 301)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 2, 22, 302)"));
    }

    // Appends one value in list order. The component must agree with the master rows of SetUp(): 4
    // for item 22, 1 for the others. The remark is built from the text, so a remark that ends up
    // at the wrong value shows in the comparison. staleIndex is a position the save has to
    // overwrite.
    static TZVRiyosyaCareKiroku& addValue(TZXList& list, int item, const QString& text, int staleIndex)
    {
        auto& value = *zx::zx_cast<TZVRiyosyaCareKiroku>(list.ZXAdd());
        value.CareKirokuKomokuID->SetNumber(item);
        value.SetClassTypeName(item == 22 ? 4 : 1);
        value.SetValueText(text);
        value.Tokki->SetText(QStringLiteral("特記") + text);
        value.Index_Env->SetNumber(staleIndex);
        return value;
    }

    // Joins the value texts in list order, so that one comparison covers number, order and
    // content. An empty list gives an empty string.
    static QString texts(const TZXList& list)
    {
        QStringList values;
        for (int index = 0; index < list.Count(); ++index)
            values << zx::zx_cast<TZXKirokuKomokuValue>(list.Items(index))->ValueTextOf(1);
        return values.join(QLatin1Char('|'));
    }
};

TEST_P(RecordModelTest, ARecordKeepsItsRowValuesAndItemsAndReadsItsNames)
{
    // The approval row belongs to the same group, project, day and staff member (11, the fixture's
    // nurse) as the record. The test never sets V_SyoninKbn, so the "2" expected after the load
    // has to come from here.
    host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 承認区分) "
                            "values (1, 2, 11, to_date('2024/05/07','yyyy/mm/dd'), '2')"));
    auto r = record(1, ymd(2024, 5, 7));
    r->SubHomonsyaID->SetNumber(kHelper);
    // Times are four digits, hours then minutes; "0020" is twenty minutes and reads back as the
    // number 20.
    r->IdoTime->SetTime(QStringLiteral("0020"));
    r->HokenKyufuKbn->SetText(QStringLiteral("1"));
    r->Homonsaki->SetText(QStringLiteral("1"));
    r->IryoKikanID->SetNumber(7);
    r->SinryoKamokuID->SetNumber(8);
    r->SyujiiID->SetNumber(9);
    r->NextHomonDate->SetDate(ymd(2024, 5, 14));
    r->NextHomonTimeRange->FrTime()->SetTime(QStringLiteral("0930"));
    r->NextHomonTimeRange->ToTime()->SetTime(QStringLiteral("1030"));
    r->IsSetSOAP->SetValue(true);
    // Biko2 is the odd one out: it holds a text of its own between the S and the O, so the four
    // SOAP texts sit in Biko, Biko3, Biko4 and Biko5.
    for (const auto& [text, field] : {std::pair{"S", r->Biko}, std::pair{"別", r->Biko2}, std::pair{"O", r->Biko3},
                                      std::pair{"A", r->Biko4}, std::pair{"P", r->Biko5}})
        field->SetText(QString::fromUtf8(text));
    r->FaceHandan3->SetNumber(4);
    r->GafHanteiAtai->SetNumber(55);
    r->MainHomonsyaSikakuID->SetNumber(3);
    r->KihonSanteiKbn->SetNumber(2);
    // The repeated 5 and the descending order are deliberate: the list reads back as "5,7" and two
    // rows are stored.
    for (const char* code : {"7", "5", "5"})
        r->AddSanteiKomoku(QString::fromUtf8(code));
    // Positions left over from an earlier order: the save numbers 1, 2, 3 per list.
    addValue(*r->KanjyaJyotaiList, 21, QStringLiteral("良好"), 7);
    // Ordered by the leftover positions 7, 9 and 4, the third value would come first. The expected
    // rows follow the list instead.
    addValue(*r->KanjyaJyotaiList, 22, QStringLiteral("36.5"), 9);
    addValue(*r->KanjyaJyotaiList, 21, QStringLiteral("笑顔"), 4);
    addValue(*r->JissiKangoNaiyoList, 21, QStringLiteral("清拭"), 5);
    ASSERT_TRUE(save(*r));
    EXPECT_EQ(value(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where 利用者ID = '0000000042'")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select to_char(対象日時, 'yyyy/mm/dd hh24:mi') from GROUPWARE.REイベント記録")),
              QStringLiteral("2024/05/07 10:05"))
        << "the event's target is the visit's date and actual start";
    // Each part reads list kind, position, item. Kind 1 is KanjyaJyotaiList and kind 2
    // JissiKangoNaiyoList; the position starts at 1 again for the second list. As all rows are
    // joined into one string, a surplus or missing row fails too.
    EXPECT_EQ(value(QStringLiteral("select listagg(記録区分 || ':' || 順位 || ':' || ケア記録項目ID, ',') within group "
                                   "(order by 記録区分, 順位) from KANGO.HK記録書2記録値")),
              QStringLiteral("1:1:21,1:2:22,1:3:21,2:1:21"));

    auto loaded = reload(*r);
    EXPECT_EQ(loaded->HomonDate->Date(), ymd(2024, 5, 7));
    EXPECT_EQ(loaded->HomonTimeRange->GetShortText(), QStringLiteral("10:05-11:05"));
    // record() sets the actual and the planned range but not this one; after the load it equals
    // the actual range, not the planned 10:00-11:00.
    EXPECT_EQ(loaded->W_HomonTimeRange->GetShortText(), QStringLiteral("10:05-11:05"));
    EXPECT_EQ(loaded->HomonTimeRangeY->GetShortText(), QStringLiteral("10:00-11:00"));
    EXPECT_EQ(loaded->IdoTime->Value(), 20);
    EXPECT_EQ(loaded->MainHomonsyaID->SyokuinName(), QStringLiteral("看護 花子"));
    EXPECT_EQ(loaded->SubHomonsyaID->SyokuinName(), QStringLiteral("補助 一郎"));
    // Organisation 500 was set; the resource 130 is found through the organisation's master row.
    EXPECT_EQ(loaded->KikanID->SigenCD(), 130);
    EXPECT_EQ(loaded->KyufuKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(loaded->V_SyoninKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(loaded->ServiceStatus->Text(), QStringLiteral("2"));
    EXPECT_EQ(loaded->SyujiiID->Number(), 9);
    EXPECT_EQ(loaded->NextHomonDate->Date(), ymd(2024, 5, 14));
    EXPECT_EQ(loaded->NextHomonTimeRange->GetShortText(), QStringLiteral("9:30-10:30"));
    EXPECT_EQ(loaded->FaceHandan3->Number(), 4);
    EXPECT_EQ(loaded->GafHanteiAtai->Number(), 55);
    EXPECT_EQ(loaded->MainHomonsyaSikakuID->Number(), 3);
    EXPECT_EQ(loaded->KihonSanteiKbn->Number(), 2);
    EXPECT_EQ(loaded->SanteiKomokuList->CommaText(), QStringLiteral("5,7"));
    EXPECT_TRUE(loaded->IsSetSOAP->Value());
    EXPECT_EQ(QStringList({loaded->Biko->Text(), loaded->Biko2->Text(), loaded->Biko3->Text(), loaded->Biko4->Text(),
                           loaded->Biko5->Text()})
                  .join(QLatin1Char(',')),
              QStringLiteral("S,別,O,A,P"))
        << "SOAP on keeps the four texts apart";
    EXPECT_EQ(texts(*loaded->KanjyaJyotaiList), QStringLiteral("良好|36.5|笑顔"));
    EXPECT_EQ(texts(*loaded->JissiKangoNaiyoList), QStringLiteral("清拭"));
    // 36.5 has an exact binary form, so comparing for equality needs no tolerance.
    EXPECT_EQ(zx::zx_cast<TZVRiyosyaCareKiroku>(loaded->KanjyaJyotaiList->Items(1))->ValueFloat()->Value(), 36.5);
    EXPECT_EQ(zx::zx_cast<TZVRiyosyaCareKiroku>(loaded->KanjyaJyotaiList->Items(2))->Tokki->Text(),
              QStringLiteral("特記笑顔"));

    // Saved again after a value moved: renumbered again, no rows left over.
    loaded->KanjyaJyotaiList->Delete(0);
    ASSERT_TRUE(save(*loaded));
    // The values loaded at positions 2 and 3 have moved up to 1 and 2. A row still at position 3
    // would show up here as a third entry of kind 1.
    EXPECT_EQ(value(QStringLiteral("select listagg(記録区分 || ':' || 順位 || ':' || ケア記録項目ID, ',') within group "
                                   "(order by 記録区分, 順位) from KANGO.HK記録書2記録値")),
              QStringLiteral("1:1:22,1:2:21,2:1:21"));
    // A second save replaces the record's rows: still one record row, and two claimed items rather
    // than four.
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
    EXPECT_EQ(count(QStringLiteral("KANGO.HK記録書2算定項目")), 2);
}

// IsSetSOAP is left unset here, which counts as off. Each filled text gets its letter as a label
// and the parts are joined by CR LF. An empty text leaves out its label and its line break, so S,
// O and P filled give three lines with no gap for A.
TEST_P(RecordModelTest, WithSOAPOffTheTextsFoldIntoTheFirst)
{
    const struct {
        const char* s;
        const char* o;
        const char* a;
        const char* p;
        const char* folded;
    } cases[] = {
        {"", "観察", "", "", "O）観察"},
        {"訴え", "観察", "", "計画", "S）訴え\r\nO）観察\r\nP）計画"},
        {"訴え", "", "", "", "S）訴え"},
        {"", "", "評価", "計画", "A）評価\r\nP）計画"},
        {"", "", "", "", ""},
    };
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folded);
        // Every case gets an event ID of its own, so the cases don't overwrite each other and the
        // query below can pick out its row.
        auto r = record(++eventID, ymd(2024, 5, 7));
        r->Biko->SetText(QString::fromUtf8(c.s));
        r->Biko2->SetText(QStringLiteral("別記"));
        r->Biko3->SetText(QString::fromUtf8(c.o));
        r->Biko4->SetText(QString::fromUtf8(c.a));
        r->Biko5->SetText(QString::fromUtf8(c.p));
        ASSERT_TRUE(save(*r));
        auto loaded = reload(*r);
        EXPECT_EQ(loaded->Biko->Text(), QString::fromUtf8(c.folded));
        EXPECT_EQ(loaded->Biko2->Text(), QStringLiteral("別記"));
        // The folded parts must be gone from their own fields, or they would appear twice. Biko2
        // takes no part in the folding.
        EXPECT_TRUE(loaded->Biko3->IsNull() && loaded->Biko4->IsNull() && loaded->Biko5->IsNull());
        // Stored again as loaded: the folded text goes into the first column.
        ASSERT_TRUE(save(*loaded));
        // The folded text must not be labelled again as an S text: the first column holds "O）観察",
        // not "S）O）観察". nvl turns null into "-", so the case with no texts gives "-/-".
        EXPECT_EQ(value(QStringLiteral("select nvl(入力項目１, '-') || '/' || nvl(入力項目３, '-') from "
                                       "KANGO.HK訪問看護記録書2 where イベントID = %1")
                            .arg(eventID)),
                  (c.folded[0] == 0 ? QStringLiteral("-") : QString::fromUtf8(c.folded)) + QStringLiteral("/-"));
    }
}

TEST_P(RecordModelTest, ClaimedItemsStoredTwiceLoadOnce)
{
    auto r = record(1, ymd(2024, 5, 7));
    ASSERT_TRUE(save(*r));
    // Written straight into the table because a save through the model drops the second 5 before
    // it gets there.
    for (int code : {7, 5, 5})
        host.run(QStringLiteral("insert into KANGO.HK記録書2算定項目 (運用グループID, イベント日, イベントID, 算定項目ＣＤ) "
                                "values (1, to_date('2024/05/07','yyyy/mm/dd'), 1, %1)")
                     .arg(code));
    auto again = reload(*r);
    EXPECT_EQ(again->SanteiKomokuList->CommaText(), QStringLiteral("5,7"));
    // An entry that is no number is stored as -1.
    again->SanteiKomokuList->Add(QStringLiteral("x"));
    ASSERT_TRUE(save(*again));
    // The other codes are 5 and 7, so the minimum finds the -1.
    EXPECT_EQ(value(QStringLiteral("select min(算定項目ＣＤ) from KANGO.HK記録書2算定項目")), QStringLiteral("-1"));
}

TEST_P(RecordModelTest, APlannedVisitTakesItsScheduleLinkAnUnplannedOneKeepsIt)
{
    // The link lists resource, kind, start time, performed kind and branch number. For status 1 to
    // 3 the first three become 130, 50 and 10:00, matching the visit's organisation, its content
    // class and its planned start, not the actual 10:05. Status 4 keeps what was set. The last two
    // stay 60 and 2 in every case.
    const struct {
        const char* status;
        const char* link;
    } cases[] = {
        {"1", "130,50,10:00,60,2"},
        {"2", "130,50,10:00,60,2"},
        {"3", "130,50,10:00,60,2"},
        {"4", "999,99,09:00,60,2"},
    };
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto r = record(++eventID, ymd(2024, 5, 7), QString::fromUtf8(c.status));
        // These values differ from the visit's own on purpose; with equal ones a refreshed link
        // could not be told from a kept one.
        r->Gekkan_SigenID->SetNumber(999);
        r->Gekkan_SigenSyuruiID->SetNumber(99);
        r->Gekkan_StartTime->SetTime(QStringLiteral("0900"));
        r->Gekkan_JissiSigenSyuruiID->SetNumber(60);
        r->Gekkan_StartTimeEdaNO->SetNumber(2);
        ASSERT_TRUE(save(*r));
        auto loaded = reload(*r);
        const QString link = QStringList({loaded->Gekkan_SigenID->Text(), loaded->Gekkan_SigenSyuruiID->Text(),
                                          loaded->Gekkan_StartTime->Text(), loaded->Gekkan_JissiSigenSyuruiID->Text(),
                                          loaded->Gekkan_StartTimeEdaNO->Text()})
                                 .join(QLatin1Char(','));
        EXPECT_EQ(link, QString::fromUtf8(c.link));
    }
}

TEST_P(RecordModelTest, ARecordWithoutItsOrganisationIsNotFound)
{
    auto r = record(1, ymd(2024, 5, 7));
    r->Biko->SetText(QStringLiteral("本文"));
    ASSERT_TRUE(save(*r));
    // The record row stays in its table; only the organisation it refers to goes. reload() still
    // expects the load to succeed, so the result is an empty record, not an error.
    host.run(QStringLiteral("delete from BASIC.サービス機関 where サービス機関ＣＤ = 500"));
    auto loaded = reload(*r);
    EXPECT_TRUE(loaded->HomonDate->IsNull());
    EXPECT_TRUE(loaded->Biko->IsNull());
    EXPECT_TRUE(loaded->ServiceStatus->IsNull());
}

TEST_P(RecordModelTest, AnOlderRecordKeptAsXmlTakesThoseMembersFromItsXml)
{
    // An older program's save: the event with its XML document, and a record row whose
    // texts, physician, next visit and values disagree with it.
    auto kept = record(1, ymd(2024, 5, 7));
    kept->SyujiiID->SetNumber(5);
    kept->HomonKaisu->SetNumber(3);
    kept->Homonsaki->SetText(QStringLiteral("2"));
    kept->ZXOpenKey()->ZXSubjectID()->SetNumber(skRecipient);
    kept->ZXOpenKey()->ZXTimeSpanID()->SetNumber(tsDateTime);
    kept->XMLUmu()->SetValue(true);
    // The qualified call runs the event's save instead of the record's own, so the record's tables
    // can be filled by hand below. The key's subject and time span are therefore set by hand
    // above.
    ASSERT_TRUE(inTransaction([&] { return kept->TZXEventRec::SaveToDB(); }));
    // Where both sources hold a member, the values differ, so each check below shows which one was
    // read: physician 9 here against 5 in the XML, destination 1 against 2, start 10:10 against
    // 10:05, status 3 against 2.
    host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 開始時間, 実施状況, "
                            "サービス機関ID, 主治医ID, 訪問先区分, 入力項目１, 次回訪問日, SOAP設定) values (1, "
                            "to_date('2024/05/07','yyyy/mm/dd'), 1, to_date('2024/05/07','yyyy/mm/dd'), 1010, '3', 500, 9, "
                            "'1', '表の本文', to_date('2024/05/20','yyyy/mm/dd'), '2')"));
    host.run(QStringLiteral("insert into KANGO.HK記録書2記録値 (運用グループID, イベント日, イベントID, 記録区分, 記録ID, "
                            "ケア記録項目ID, 記録値TEXT, 順位) values (1, to_date('2024/05/07','yyyy/mm/dd'), 1, '1', 1, 21, "
                            "'表の値', 1)"));
    // The XML's record has no claimed items, so the 12 expected below can come from this table
    // alone.
    host.run(QStringLiteral("insert into KANGO.HK記録書2算定項目 (運用グループID, イベント日, イベントID, 算定項目ＣＤ) "
                            "values (1, to_date('2024/05/07','yyyy/mm/dd'), 1, 12)"));

    auto loaded = reload(*kept);
    EXPECT_TRUE(loaded->XMLUmu()->Value());
    EXPECT_EQ(loaded->SyujiiID->Number(), 5) << "the XML's physician";
    EXPECT_EQ(loaded->HomonKaisu->Number(), 3) << "the visit count travels only in the XML";
    EXPECT_EQ(loaded->Homonsaki->Text(), QStringLiteral("2"));
    // The XML has no next visit; the row's 20 May must not fill the gap.
    EXPECT_TRUE(loaded->NextHomonDate->IsNull());
    EXPECT_TRUE(loaded->Biko->IsNull()) << "the texts are not read from the row";
    EXPECT_EQ(loaded->KanjyaJyotaiList->Count(), 0) << "nor the values";
    EXPECT_EQ(loaded->ServiceStatus->Text(), QStringLiteral("3")) << "the always-read columns come from the row";
    EXPECT_EQ(loaded->HomonTimeRange->FrTime()->Value(), 1010);
    EXPECT_EQ(loaded->SanteiKomokuList->CommaText(), QStringLiteral("12"));

    // Saved, it is a record of the tables.
    ASSERT_TRUE(save(*loaded));
    EXPECT_EQ(value(QStringLiteral("select XML有無 from GROUPWARE.REイベント記録")), QStringLiteral("1"));
    // The members taken from the XML replace the row's former 9 and 1.
    EXPECT_EQ(value(QStringLiteral("select 主治医ID || '/' || 訪問先区分 from KANGO.HK訪問看護記録書2")), QStringLiteral("5/2"));
    EXPECT_EQ(reload(*loaded)->HomonKaisu->IsNull(), true) << "no column carries the count";
}

TEST_P(RecordModelTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTablesAsBefore)
{
    auto r = record(1, ymd(2024, 5, 7));
    addValue(*r->KanjyaJyotaiList, 21, QStringLiteral("良好"), 1);
    addValue(*r->JissiKangoNaiyoList, 22, QStringLiteral("1.5"), 1);
    r->AddSanteiKomoku(QStringLiteral("5"));
    r->AddSanteiKomoku(QStringLiteral("7"));
    // The lower bounds keep the check from passing with hardly a statement run. Six matches the
    // rows of a new record: the event, the record row, two values and two claimed items.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return save(*r); }), 6) << "a new record";
    // The reload relies on the check above ending with the record stored, just as the query
    // further down relies on the rewritten text being in place.
    auto loaded = reload(*r);
    loaded->Biko->SetText(QStringLiteral("書き換え"));
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return save(*loaded); }), 9) << "over the stored one";
    EXPECT_EQ(value(QStringLiteral("select 入力項目１ from KANGO.HK訪問看護記録書2")), QStringLiteral("書き換え"));
    // save() brings its own transaction, DeleteDB() is called directly and has to be wrapped here.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return loaded->DeleteDB(); }); }),
              3);
    for (const char* table : {"KANGO.HK訪問看護記録書2", "KANGO.HK記録書2記録値", "KANGO.HK記録書2算定項目", "GROUPWARE.REイベント記録"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
}

// A load that fails at any of the record's own reads (its row, values and claimed items,
// the last three statements after the event's) says so: a record held without them would
// drop them from the tables at its next save.
TEST_P(RecordModelTest, ALoadFailingAtAnyReadOfTheRecordsOwnRowsFails)
{
    auto r = record(1, ymd(2024, 5, 7));
    addValue(*r->KanjyaJyotaiList, 21, QStringLiteral("良好"), 1);
    r->AddSanteiKomoku(QStringLiteral("5"));
    ASSERT_TRUE(save(*r));
    qint64 statements = 0;
    {
        // The fault is set far beyond the statements of a load, so this injector just counts. The
        // block ends its life before the loop installs others on the same database.
        db::testing::FaultInjector counter(host.database(), 1000);
        ASSERT_NE(reload(*r), nullptr);
        statements = counter.statementsSeen();
    }
    // With at least four statements the loop starts at the second or later, so the event's first
    // read is not among the failing ones. A load of six statements would be failed at 4, 5 and 6.
    ASSERT_GE(statements, 4) << "the event, the row, the values and the claimed items";
    for (qint64 statement = statements - 2; statement <= statements; ++statement) {
        SCOPED_TRACE(statement);
        // reload() can't be used here because it expects the load to succeed.
        TZLKangoKiroku2 loaded;
        loaded.OpenKeyAssign(r->ZXOpenKey());
        db::testing::FaultInjector fault(host.database(), statement);
        EXPECT_FALSE(loaded.LoadFromDB());
        // Shows that the load failed through the injected fault and not for some other reason.
        EXPECT_TRUE(fault.fired());
    }
    // A record row that is missing is no failure: the record loads empty.
    host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
    EXPECT_TRUE(reload(*r)->HomonDate->IsNull());
}

// Supplies the engines the tests above run on, and the names that tell their runs apart in the
// output.
INSTANTIATE_TEST_SUITE_P(Engines, RecordModelTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
