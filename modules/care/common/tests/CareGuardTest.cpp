// The care records as two workstations meet them (see GuardedRecordCases.h): a copy
// read before another workstation saved the record is refused when it is saved or
// deleted, and writes nothing; two saves at once store one; the copy that saved saves
// again. A care-record cell is held at its own grain, also when the cell was read with
// the rest of a day.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

namespace {

using zxtest::GuardedRecordCase;
using rtl::TDateTime;

// A table of cases drives the shared guarded-record tests: it pairs a function that stores one
// record with one that names that record by key and one that changes it, and two entries also read
// the record through its day view. The fixture loads the schemas and the masters before a case
// runs, and the key functions then expect the stored record to have ID 1 on the shared date.
// CareNewCellTest stands apart from the table and covers a new cell whose ID was chosen before
// saving, using the same fixture and seed.
constexpr int kNumberComponent = 3;

// The seeds and the key makers share this date. It is part of what a record is found by, so a
// different date on one side would leave the other looking for a record that was not stored.
TDateTime firstOfApril()
{
    return rtl::encodeDate(2024, 4, 1);
}

// Project 10 has to match the care item that the fixture inserts for 1/10, and the seeding and
// reading sides must use the same numbers to meet on one record.
void setKey(TZXBasic& AObject)
{
    AObject.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    AObject.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    AObject.ZXOpenKey()->ZXUserID()->SetNumber(3);
}

// No KirokuID is set here, so the save numbers the cell. On a fresh database it becomes 1, the ID
// that cellKey asks for, so this must be the first cell stored for that day.
void storeCell(testhost::TestHost& AHost)
{
    TZBCareKiroku cell;
    setKey(cell);
    cell.KirokuDate()->SetDate(firstOfApril());
    cell.CKKomokuID()->SetNumber(1);
    cell.Riyosya()->SetRiyosyaID(QStringLiteral("R1"));
    cell.SubjectID()->SetNumber(1);
    cell.SetClassTypeName(kNumberComponent);
    cell.KirokusuKbn()->SetNumber(1);
    cell.TaisyoSpanKbn()->SetNumber(1);
    cell.IsNewData()->SetValue(true);
    cell.KirokuTime()->SetTime(QStringLiteral("0900"));
    cell.ValueNumber()->SetNumber(200);
    cell.CopyToEditMember();
    // ASSERT_TRUE leaves just this function when it fails, not the calling test, so callers that
    // depend on the seed check its outcome themselves.
    ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return cell.SaveToDB(); }));
}

// Two variants never write the same values, and neither repeats the seed: variant 1 gives 150 and
// variant 2 gives 250, while the stored cell holds 200. A lost or wrongly accepted save therefore
// shows in the number as well as in the text.
void changeCell(TZXBasic& ACell, int AVariant)
{
    // The cast result is used without a null check, so the record passed in must be a
    // TZBCareKiroku, as both cell cases supply.
    auto& cell = *zx::zx_cast<TZBCareKiroku>(&ACell);
    cell.ValueNumber()->SetNumber(50 + 100 * AVariant);
    cell.Tokki()->SetText(QStringLiteral("変更%1").arg(AVariant));
}

// Nothing is read here: the object carries the key and the component and has yet to be loaded.
// newCell also starts from it and then replaces the ID.
std::unique_ptr<TZXBasic> cellKey()
{
    auto cell = std::make_unique<TZBCareKiroku>();
    setKey(*cell);
    cell->KirokuDate()->SetDate(firstOfApril());
    cell->KirokuID()->SetNumber(1);
    cell->SetClassTypeName(kNumberComponent);
    return cell;
}

std::vector<GuardedRecordCase> cases()
{
    // The order of the entries matters: the last one takes its functions from table.back(), so the
    // plain case note must stay directly before it. Those copies are made while the argument is
    // built, before push_back can move the elements.
    std::vector<GuardedRecordCase> table;
    // A cell read on its own.
    table.push_back({"CareRecordCell", storeCell, cellKey, changeCell, {QStringLiteral("GROUPWARE.RCケア記録")}});
    // A cell read with its day, as the care-record screen reads it, and edited as a copy.
    table.push_back({"CareRecordCellOfADay", storeCell, cellKey, changeCell, {QStringLiteral("GROUPWARE.RCケア記録")},
                     []() -> std::unique_ptr<TZXBasic> {
                         TZBCareKirokuView day;
                         setKey(day);
                         day.CUnyoID()->SetNumber(1);
                         day.CUnyoProjectID()->SetNumber(10);
                         day.CKirokuDate()->SetDate(firstOfApril());
                         day.CIsCopyToEditMember()->SetValue(true);
                         // A failed read or an unexpected number of cells gives a null pointer, so
                         // the case cannot go on with the wrong record. The seed stores exactly
                         // one cell for the day.
                         if (!day.LoadFromDB() || day.CareKirokuList()->Count() != 1)
                             return nullptr;
                         // The view is local to this function, so the record is handed out as a
                         // separate object that outlives it.
                         auto copy = std::make_unique<TZBCareKiroku>();
                         copy->Assign(day.CareKiroku(0));
                         return copy;
                     }});
    // A case note read on its own.
    table.push_back({"CaseNote",
                     [](testhost::TestHost& AHost) {
                         TZBCaseKiroku note;
                         setKey(note);
                         note.KirokuDate()->SetDate(firstOfApril());
                         note.ZXOpenKey()->ZXDate()->SetDate(firstOfApril());
                         note.TorokuKbn()->SetNumber(2);
                         note.Naiyo()->SetText(QStringLiteral("食欲あり"));
                         ASSERT_TRUE(zxtest::inTransaction(AHost.database(), [&] { return note.SaveToDB(); }));
                         // The key maker of this case asks for note 1. Checking the number here
                         // makes a change in numbering fail at the seed rather than later as a
                         // record that cannot be found.
                         ASSERT_EQ(note.KirokuID()->Number(), 1);
                     },
                     []() -> std::unique_ptr<TZXBasic> {
                         auto note = std::make_unique<TZBCaseKiroku>();
                         setKey(*note);
                         note->KirokuDate()->SetDate(firstOfApril());
                         note->KirokuID()->SetNumber(1);
                         return note;
                     },
                     [](TZXBasic& ARecord, int AVariant) {
                         zx::zx_cast<TZBCaseKiroku>(&ARecord)->Naiyo()->SetText(QStringLiteral("変更%1").arg(AVariant));
                     },
                     {QStringLiteral("GROUPWARE.RCケース記録")}});
    // A case note read with the day's notes, as the case-record list reads it, and edited
    // as a copy.
    table.push_back({"CaseNoteOfAList", table.back().Seed, table.back().Make, table.back().Change,
                     {QStringLiteral("GROUPWARE.RCケース記録")},
                     []() -> std::unique_ptr<TZXBasic> {
                         TZBCaseKirokuView day;
                         setKey(day);
                         // The view is given the group, project and user but no date, and the
                         // single seeded note is expected back.
                         if (!day.LoadFromDB() || day.CaseKirokuList()->Count() != 1)
                             return nullptr;
                         auto copy = std::make_unique<TZBCaseKiroku>();
                         copy->Assign(day.CaseKiroku(0));
                         return copy;
                     }});
    return table;
}

// The care masters the cells name: an item of one number and a recipient.
class CareHost : public zxtest::HostOnEngine {
protected:
    explicit CareHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the schema would still be loaded for an engine that is being skipped.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // General item 100 has component 3, the same as kNumberComponent, and no decimal places.
        // The care item below points to it, which makes item 1 a single-number item.
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 3, 1, 0)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 10, 1, 100, '水分', 1)"));
        // The recipient is stored with the ID padded by asterisks, while the cells set the short
        // form R1.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('R1*************', '山田', '花子', 'ヤマダ', 'ハナコ')"));
    }
};

using CareGuardTest = zxtest::GuardedRecordTestOn<CareHost>;
// The macro puts the shared tests on this fixture; the instantiation below then runs them for the
// product of the cases and the engines.
ZXTEST_GUARDED_RECORD_TESTS(CareGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, CareGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(cases())),
                         zxtest::guardedRecordCaseName);

// A new cell saved under an ID of its own (not numbered at the save).
class CareNewCellTest : public zxtest::OnEngines<CareHost> {
protected:
    // Unlike storeCell, this sets the ID itself and still marks the cell as new, which is the
    // combination the test below needs to collide with a stored cell.
    std::unique_ptr<TZBCareKiroku> newCell(int AKirokuID, int AValue)
    {
        // Ownership moves from the base-class pointer to the derived one without a copy. This
        // relies on cellKey making a TZBCareKiroku.
        auto cell = std::unique_ptr<TZBCareKiroku>(zx::zx_cast<TZBCareKiroku>(cellKey().release()));
        cell->KirokuID()->SetNumber(AKirokuID);
        cell->CKKomokuID()->SetNumber(1);
        cell->Riyosya()->SetRiyosyaID(QStringLiteral("R1"));
        cell->SubjectID()->SetNumber(1);
        cell->KirokusuKbn()->SetNumber(1);
        cell->TaisyoSpanKbn()->SetNumber(1);
        cell->IsNewData()->SetValue(true);
        cell->KirokuTime()->SetTime(QStringLiteral("1000"));
        cell->ValueNumber()->SetNumber(AValue);
        cell->CopyToEditMember();
        return cell;
    }
    QStringList storedValues()
    {
        QStringList values;
        db::Query query(host.database());
        // Sorting by ID gives the list a fixed order, so it can be compared as a whole, for
        // example 1=200 followed by 2=450.
        query.setSql(QStringLiteral("select 記録ID, 記録値NUM from GROUPWARE.RCケア記録 order by 記録ID"));
        query.open();
        for (; !query.eof(); query.next())
            values << query.field(0).asText() + QLatin1Char('=') + query.field(1).asText();
        query.close();
        return values;
    }
};

TEST_P(CareNewCellTest, ACellSavedAsNewUnderAnIdAnotherWorkstationStoredMeanwhileIsRefused)
{
    // This cell exists before the other workstation saves, so nothing in it can know that ID 1
    // will be taken by the time it is saved.
    std::unique_ptr<TZBCareKiroku> mine = newCell(1, 300);
    const db::ConnectionParameters shared = host.parameters();
    const std::vector<int> stored = db::testing::runWorkstations(1, [&](int, const db::testing::Meet&) {
        // The second host is opened on the parameters of the first, so both work on one database
        // while having their own connection and messages.
        testhost::TestHost workstation(shared);
        storeCell(workstation);
        // The seed's own assertion does not stop this function, so an empty message list is what
        // reports success: 0 for none, 1 otherwise.
        return workstation.messages().messages().empty() ? 0 : 1;
    });
    ASSERT_EQ(stored, std::vector<int>{0});
    ASSERT_EQ(storedValues(), QStringList{QStringLiteral("1=200")});

    EXPECT_FALSE(zxtest::inTransaction(host.database(), [&] { return mine->SaveToDB(); }));
    ASSERT_FALSE(host.messages().messages().empty());
    // The text is compared as well, because a save can fail for other reasons and the refusal has
    // to be the one for a record that already exists.
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ExistsMessage);
    EXPECT_EQ(storedValues(), QStringList{QStringLiteral("1=200")}) << "the other workstation's cell stays";

    // Under an ID nobody stored, a new cell saves, and saves again as its own.
    std::unique_ptr<TZBCareKiroku> free = newCell(2, 400);
    ASSERT_TRUE(zxtest::inTransaction(host.database(), [&] { return free->SaveToDB(); }));
    free->ValueNumber()->SetNumber(450);
    // The same object is saved a second time after being stored as new. If it were still taken for
    // new, it would now collide with its own row, so this shows that a save changes its standing.
    EXPECT_TRUE(zxtest::inTransaction(host.database(), [&] { return free->SaveToDB(); }));
    EXPECT_EQ(storedValues(), (QStringList{QStringLiteral("1=200"), QStringLiteral("2=450")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareNewCellTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
