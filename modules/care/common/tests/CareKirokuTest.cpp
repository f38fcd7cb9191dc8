// The care record: its edit status against the snapshot, the condition test of the
// warnings, the save with its numbering, states and transfer targets, the delete, the
// deletion trail, pictures read on demand, and the view's day load in at most four
// queries with its time windows and time index.

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/system/ZXHanyoKomoku.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Component 3 is the number kind: its records keep their value in ValueNumber, stored in the
// column 記録値NUM. The same 3 is written out as a plain number in the SQL that seeds the database
// tests and in the case tables, so changing it here alone would leave them disagreeing.
constexpr int kNumberComponent = 3;
constexpr int kChoicesComponent = 13;

// Sets the group, unit and user parts of the key. The database tests use 1, 10, 3, and the raw
// inserts into the file tables repeat that triple, so the two have to stay in step.
void setKey(TZXBasic& object, int group, int unit, int user)
{
    object.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    object.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(unit);
    object.ZXOpenKey()->ZXUserID()->SetNumber(user);
}

// A number record of item 1 for resident R1 on the day, as a screen makes it.
void newNumberRecord(TZBCareKiroku& record, TDateTime day)
{
    setKey(record, 1, 10, 3);
    record.KirokuDate()->SetDate(day);
    record.CKKomokuID()->SetNumber(1);
    record.Riyosya()->SetRiyosyaID(QStringLiteral("R1"));
    record.SubjectID()->SetNumber(1);
    record.SetClassTypeName(kNumberComponent);
    record.KirokusuKbn()->SetNumber(1);
    record.TaisyoSpanKbn()->SetNumber(1);
    // Marked as new before the snapshot is taken, and the snapshot comes last, so nothing set
    // above counts as an edit. Whatever a test sets after this helper returns does count as one.
    record.IsNewData()->SetValue(true);
    record.CopyToEditMember();
}

// Runs without a database and pins the four results of GetEditStatus: 0 for nothing changed, 1 for
// a new record with something entered, 2 for a stored record that differs from its snapshot, 3 for
// a stored record whose value has been emptied.
TEST(CareKirokuEditStatus, FollowsTheSnapshot)
{
    const TDateTime day = rtl::encodeDate(2024, 4, 1);
    {
        TZBCareKiroku untouched;
        newNumberRecord(untouched, day);
        EXPECT_EQ(untouched.GetEditStatus(), 0);
    }
    {
        TZBCareKiroku noteOnly;
        newNumberRecord(noteOnly, day);
        // A note is enough to turn a new record from 0 to 1; no value has been entered here.
        noteOnly.Tokki()->SetText(QStringLiteral("食欲なし"));
        EXPECT_EQ(noteOnly.GetEditStatus(), 1);
    }
    TZBCareKiroku stored;
    newNumberRecord(stored, day);
    stored.ValueNumber()->SetNumber(5);
    // Stands in for a record read from the database: the value is set, the new mark is taken off,
    // and a fresh snapshot is taken after both. With the older snapshot the 5 would still count as
    // a change.
    stored.IsNewData()->SetValue(false);
    stored.CopyToEditMember();
    EXPECT_EQ(stored.GetEditStatus(), 0);
    stored.ValueNumber()->SetNumber(6);
    EXPECT_EQ(stored.GetEditStatus(), 2);
    // The value goes back to the 5 of the snapshot first, so the status 2 that follows can come
    // only from the added state.
    stored.ValueNumber()->SetNumber(5);
    static_cast<TZXState*>(stored.StateList()->ZXAdd())->StateID()->SetNumber(4);
    EXPECT_EQ(stored.GetEditStatus(), 2);
    stored.CopyToEditMember();
    EXPECT_EQ(stored.GetEditStatus(), 0);
    stored.KirokusyaID()->SetNumber(77);
    EXPECT_EQ(stored.GetEditStatus(), 2);
    // The recorder set above still differs from the snapshot, which by itself gives 2. The emptied
    // value takes precedence and gives 3, the status that stands for a delete.
    stored.ValueNumber()->SetIsNull(true);
    EXPECT_EQ(stored.GetEditStatus(), 3);
}

// The members the record holds itself and the parts it makes when first reached: each
// filled, copied and cleared as the registered members are (keys only by ClearAll). A
// part the source never reached copies as an empty one.
struct PartCase {
    const char* name;
    // Fills the part on a record that may already hold the values of newNumberRecord, so it should
    // write values different from those; otherwise a copy that did nothing would look right.
    std::function<void(TZBCareKiroku&)> fill;
    // Has to be true right after fill and false on a blank record. The tests rely on both answers:
    // true after a copy, false after copying from an untouched record or after a full clear.
    std::function<bool(const TZBCareKiroku&)> holds;
    // True for parts that belong to the snapshot. AssignRecord with false as its second argument
    // leaves these out and takes the others.
    bool inEditSnapshot;
    // True for parts that outlive Clear and go only with ClearAll; of the cases below, that is the
    // date and the record ID.
    bool isKey = false;
};

// GoogleTest prints the parameter of a failed case through this operator. Without it the struct
// would be shown as raw bytes instead of by its name.
std::ostream& operator<<(std::ostream& out, const PartCase& part)
{
    return out << part.name;
}

void addState(TZXList& states)
{
    static_cast<TZXState*>(states.ZXAdd())->StateID()->SetNumber(4);
}

// Asks for exactly one state, not at least one, so a copy that appends to the target's list
// instead of replacing it is caught. The count is tested first, which keeps Items(0) from being
// read on an empty list.
bool holdsState(const TZXList& states)
{
    return states.Count() == 1 && static_cast<const TZXState*>(states.Items(0))->StateID()->Number() == 4;
}

void addTransfer(TZXFrTransInfo& info)
{
    auto* target = static_cast<TZXToTrans*>(info.ToTransList()->ZXAdd());
    target->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20);
    target->RoomGroupID()->SetNumber(5);
}

bool holdsTransfer(const TZXFrTransInfo& info)
{
    return info.ToTransList()->Count() == 1 && info.ToTrans(0)->RoomGroupID()->Number() == 5;
}

// Differs from the 1 April that the tests put into their records, so the key case can tell a
// copied date from one the target already had.
const TDateTime kMay2 = rtl::encodeDate(2024, 5, 2);

const PartCase kParts[] = {
    {"keys",
     [](TZBCareKiroku& r) {
         r.KirokuDate()->SetDate(kMay2);
         r.KirokuID()->SetNumber(42);
     },
     [](const TZBCareKiroku& r) {
         return !r.KirokuDate()->IsNull() && r.KirokuDate()->Date() == kMay2 && !r.KirokuID()->IsNull() &&
                r.KirokuID()->Number() == 42;
     },
     false, true},
    {"members",
     [](TZBCareKiroku& r) {
         // These values differ from what newNumberRecord sets: subject 2 against 1, R9 against R1,
         // item 9 against 1, span 3 against 1, and the new mark off instead of on. The check below
         // is one chain of conditions, so a single member left out of a copy makes it false.
         r.RoleID()->SetNumber(7);
         r.SubjectID()->SetNumber(2);
         r.Riyosya()->SetRiyosyaID(QStringLiteral("R9"));
         r.Riyosya()->SetRiyosyaName(QStringLiteral("山田 花子"));
         r.RoomGroupID()->SetNumber(4);
         r.CKKomokuID()->SetNumber(9);
         r.TaisyoSpanKbn()->SetNumber(3);
         r.KirokuTime()->SetTime(QStringLiteral("0930"));
         r.Tokki()->SetText(QStringLiteral("食欲なし"));
         r.TransKobetu()->SetValue(true);
         r.UpdateInfoEx()->KosinsyaID()->SetNumber(8);
         r.IsNewData()->SetValue(false);
         r.MobileID()->SetText(QStringLiteral("M1"));
         r.KirokusyaID()->SetNumber(77);
         r.WarningLevelID()->SetNumber(2);
     },
     [](const TZBCareKiroku& r) {
         // The resident ID is set as R9 but reads back filled up with asterisks, the form the
         // resident master also stores. The check therefore looks for the beginning R9* and not
         // for equality.
         return r.RoleID()->Number() == 7 && r.SubjectID()->Number() == 2 && r.Riyosya()->RiyosyaID().startsWith(QLatin1String("R9*")) &&
                r.Riyosya()->RiyosyaName() == QStringLiteral("山田 花子") && r.RoomGroupID()->Number() == 4 &&
                r.CKKomokuID()->Number() == 9 && r.TaisyoSpanKbn()->Number() == 3 &&
                r.KirokuTime()->Time() == QLatin1String("0930") && r.Tokki()->Text() == QStringLiteral("食欲なし") &&
                r.TransKobetu()->Value() && r.UpdateInfoEx()->KosinsyaID()->Number() == 8 && !r.IsNewData()->Value() &&
                r.MobileID()->Text() == QLatin1String("M1") && r.KirokusyaID()->Number() == 77 &&
                r.WarningLevelID()->Number() == 2;
     },
     false},
    {"edit members",
     [](TZBCareKiroku& r) {
         // The snapshot members are written directly here, without CopyToEditMember, so the case
         // shows that Assign copies the snapshot itself and does not rebuild it from the record's
         // current values.
         r.Edit_KirokuDate()->SetDate(kMay2);
         r.Edit_KirokuTime()->SetTime(QStringLiteral("0930"));
         r.Edit_Tokki()->SetText(QStringLiteral("食欲なし"));
         r.Edit_KirokusyaID()->SetNumber(77);
         r.Edit_WarningLevelID()->SetNumber(2);
     },
     [](const TZBCareKiroku& r) {
         return r.Edit_KirokuDate()->Date() == kMay2 && r.Edit_KirokuTime()->Time() == QLatin1String("0930") &&
                r.Edit_Tokki()->Text() == QStringLiteral("食欲なし") && r.Edit_KirokusyaID()->Number() == 77 &&
                r.Edit_WarningLevelID()->Number() == 2;
     },
     true},
    {"states", [](TZBCareKiroku& r) { addState(*r.StateList()); },
     [](const TZBCareKiroku& r) { return holdsState(*r.StateList()); }, false},
    {"transfers", [](TZBCareKiroku& r) { addTransfer(*r.FrTransInfo()); },
     [](const TZBCareKiroku& r) { return holdsTransfer(*r.FrTransInfo()); }, false},
    {"pictures",
     [](TZBCareKiroku& r) { static_cast<TZBCareKirokuImage*>(r.CareKirokuImageList()->ZXAdd())->SEQNO()->SetNumber(2); },
     [](const TZBCareKiroku& r) {
         // The last condition checks the link back to the owner. A copied picture has to point to
         // the record that now holds it, not to the record it was copied from.
         return r.CareKirokuImageList()->Count() == 1 && r.CareKirokuImage(0)->SEQNO()->Number() == 2 &&
                r.CareKirokuImage(0)->Kiroku() == &r;
     },
     false},
    {"room",
     [](TZBCareKiroku& r) {
         r.V_RoomID()->SetNumber(3);
         r.V_RoomName()->SetText(QStringLiteral("桜"));
         r.V_Juni_RoomGroupID()->SetNumber(2);
         r.V_Juni_RoomID()->SetNumber(1);
     },
     [](const TZBCareKiroku& r) {
         return !r.V_RoomID()->IsNull() && r.V_RoomID()->Number() == 3 && r.V_RoomName()->Text() == QStringLiteral("桜") &&
                !r.V_Juni_RoomGroupID()->IsNull() && r.V_Juni_RoomGroupID()->Number() == 2 &&
                !r.V_Juni_RoomID()->IsNull() && r.V_Juni_RoomID()->Number() == 1;
     },
     false},
    {"edit value",
     [](TZBCareKiroku& r) {
         r.Edit_KirokuKomokuValue()->SetClassTypeName(kNumberComponent);
         r.Edit_KirokuKomokuValue()->SetValueText(QStringLiteral("5"));
     },
     [](const TZBCareKiroku& r) { return r.Edit_KirokuKomokuValue()->ValueTextOf(1) == QLatin1String("5"); }, true},
    {"edit states", [](TZBCareKiroku& r) { addState(*r.Edit_StateList()); },
     [](const TZBCareKiroku& r) { return holdsState(*r.Edit_StateList()); }, true},
    {"edit transfers", [](TZBCareKiroku& r) { addTransfer(*r.Edit_FrTransInfo()); },
     [](const TZBCareKiroku& r) { return holdsTransfer(*r.Edit_FrTransInfo()); }, true},
};

// Needs no state of its own and no database. Each test below runs once per entry of kParts, so a
// new part of the record is covered by three tests as soon as it gets an entry there.
class CareKirokuPartTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(CareKirokuPartTest, AssignCopiesThePartOrEmptiesItWhenTheSourceNeverReachedIt)
{
    const PartCase& part = GetParam();
    const TDateTime day = rtl::encodeDate(2024, 4, 1);
    TZBCareKiroku filled;
    newNumberRecord(filled, day);
    part.fill(filled);
    // Checks the case itself before the copy: if fill and holds disagree, the test stops here
    // instead of blaming Assign.
    ASSERT_TRUE(part.holds(filled));

    TZBCareKiroku copy;
    newNumberRecord(copy, day);
    copy.Assign(&filled);
    EXPECT_TRUE(part.holds(copy));
    // The source must keep its part as well: Assign copies and does not hand the part over.
    EXPECT_TRUE(part.holds(filled));

    TZBCareKiroku untouched;
    // The untouched record has never reached the part, while the target holds a filled one from
    // the first copy. Assign has to empty the target's part here; skipping parts the source lacks
    // would leave the old data standing.
    copy.Assign(&untouched);
    EXPECT_FALSE(part.holds(copy));
}

TEST_P(CareKirokuPartTest, ClearEmptiesThePart)
{
    const PartCase& part = GetParam();
    TZBCareKiroku record;
    newNumberRecord(record, rtl::encodeDate(2024, 4, 1));
    part.fill(record);
    record.Clear();
    // One line covers both kinds: for a key the part must still be there after Clear, for anything
    // else it must be gone.
    EXPECT_EQ(part.holds(record), part.isKey);
    record.ClearAll();
    EXPECT_FALSE(part.holds(record));
}

TEST_P(CareKirokuPartTest, ACopyWithoutTheSnapshotTakesOnlyTheRecordsOwnParts)
{
    const PartCase& part = GetParam();
    TZBCareKiroku filled;
    part.fill(filled);
    TZBCareKiroku copy;
    copy.AssignRecord(filled, false);
    EXPECT_EQ(part.holds(copy), !part.inEditSnapshot);
    // Copies a second time onto the same target. A list part such as the states already has its
    // item from the first copy, and since holds asks for a count of one, this copy must replace
    // the list and not add to it.
    copy.AssignRecord(filled, true);
    EXPECT_TRUE(part.holds(copy));
}

// A list part reached only after the record took its key hands its items the blank key
// a list made with the record hands them.
TEST(CareKirokuParts, ListsReachedLateHandTheirItemsABlankKey)
{
    TZBCareKiroku record;
    newNumberRecord(record, rtl::encodeDate(2024, 4, 1));
    for (TZXList* list : {record.StateList(), record.Edit_StateList(), record.CareKirokuImageList()}) {
        auto* item = static_cast<TZXBasic*>(list->ZXAdd());
        // The record itself carries unit 10 from setKey, so an item that had taken over the
        // record's key would show 10 here instead of null.
        EXPECT_TRUE(item->ZXOpenKey()->ZXUnyoProjectID()->IsNull());
    }
}

// Transfer targets added after the snapshot change a stored record; a new snapshot
// takes them.
TEST(CareKirokuParts, TransfersFollowTheSnapshot)
{
    TZBCareKiroku stored;
    newNumberRecord(stored, rtl::encodeDate(2024, 4, 1));
    stored.IsNewData()->SetValue(false);
    ASSERT_EQ(stored.GetEditStatus(), 0);
    addTransfer(*stored.FrTransInfo());
    EXPECT_EQ(stored.GetEditStatus(), 2);
    stored.CopyToEditMember();
    EXPECT_EQ(stored.GetEditStatus(), 0);
    // Taking a target away counts as a change just as adding one does: the snapshot now holds one
    // target, the record none.
    stored.FrTransInfo()->ToTransList()->Clear();
    EXPECT_EQ(stored.GetEditStatus(), 2);
}

INSTANTIATE_TEST_SUITE_P(Parts, CareKirokuPartTest, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<PartCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterized case, so the blanks are replaced: "edit value"
                             // becomes edit_value. A new entry of kParts needs a name that is
                             // unique and meets this rule after the replacement.
                             QString name = QString::fromUtf8(info.param.name);
                             return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

std::unique_ptr<TZBCKKomoku> itemOf(int component, int kirokusu)
{
    auto item = std::make_unique<TZBCKKomoku>();
    item->HanyoKomoku()->ComponentID()->SetNumber(component);
    item->HanyoKomoku()->KirokusuKbn()->SetNumber(kirokusu);
    // Entries 3, 12 and 7 in the list order 1, 2, 3.
    int rank = 0;
    for (int id : {3, 12, 7}) {
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(item->HanyoKomoku()->HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListID()->SetNumber(id);
        entry->HanyoKomokuListName()->SetText(QStringLiteral("E%1").arg(id));
        // The rank runs against the ID on purpose of comparison: 3 gets 1, 12 gets 2, 7 gets 3.
        // Choices are compared by rank, so 7 is greater than 12 here (3 against 2), although as
        // numbers it would be smaller.
        entry->Jyuni()->SetNumber(++rank);
    }
    return item;
}

// Feeds CheckKirokuValue with one condition per case, without a database. The item supplies the
// kind, the number of values and the ranks of its entries; the record supplies the value; the
// judgement and its one or two comparison values come from the case.
TEST(CareKirokuCheck, JudgesValuesAsTheirItemKindSays)
{
    const struct {
        const char* name;
        int component;
        int kirokusu;
        const char* value;
        // Picks which value of the record is judged, counted from 1. With "36,38" and the
        // condition greater than 37, branch 2 looks at 38 and holds, branch 1 looks at 36 and does
        // not.
        int branch;
        // The code of the comparison. Numbers are compared as numbers: 9 is not at least 10,
        // though the text "9" sorts after "10". Code 11 means "contains" for a text but "is one of
        // the choices" for choices, where whole entries count: "1" is not found in "3,12". Codes 0
        // and 13 never hold, whatever the value.
        int judgement;
        const char* value1;
        // Matters for the range, code 15, as its upper end: 37 lies within 36 to 38, 39 does not.
        // The other cases leave it empty.
        const char* value2;
        bool expected;
    } cases[] = {
        {"at least, empty value", 3, 1, "", 1, 3, "10", "", false},
        {"equal, both empty", 3, 1, "", 1, 1, "", "", true},
        {"at least, numbers not texts", 3, 1, "9", 1, 3, "10", "", false},
        {"at most", 3, 1, "9", 1, 4, "10", "", true},
        {"greater", 3, 1, "11", 1, 5, "10", "", true},
        {"less", 3, 1, "11", 1, 6, "10", "", false},
        {"second value of two", 3, 2, "36,38", 2, 5, "37", "", true},
        {"first value of two", 3, 2, "36,38", 1, 5, "37", "", false},
        {"within the range", 3, 1, "37", 1, 15, "36", "38", true},
        {"outside the range", 3, 1, "39", 1, 15, "36", "38", false},
        {"never", 3, 1, "5", 1, 0, "5", "", false},
        {"never either", 3, 1, "5", 1, 13, "5", "", false},
        {"set", 3, 1, "5", 1, 14, "", "", true},
        {"one of the choices", 13, 1, "3,12", 1, 11, "12", "", true},
        {"not one of the choices", 13, 1, "3,12", 1, 11, "1", "", false},
        {"negated choice", 13, 1, "3,12", 1, 12, "1", "", true},
        {"a later entry by list order", 11, 1, "7", 1, 5, "12", "", true},
        {"an earlier entry by list order", 11, 1, "3", 1, 5, "12", "", false},
        {"text begins", 1, 1, "よく眠れた", 1, 7, "よく", "", true},
        {"text does not end", 1, 1, "よく眠れた", 1, 10, "た", "", false},
        {"text contains", 1, 1, "よく眠れた", 1, 11, "眠", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = itemOf(c.component, c.kirokusu);
        TZBCareKiroku record;
        // The kind and the number of values are set ahead of the text, so "36,38" goes into a
        // record that already holds two numbers and "3,12" into one that already holds choices.
        record.SetClassTypeName(c.component);
        record.KirokusuKbn()->SetNumber(c.kirokusu);
        record.SetValueText(QString::fromUtf8(c.value));
        EXPECT_EQ(TZBCareKiroku::CheckKirokuValue(record, *item, c.branch, c.judgement, QString::fromUtf8(c.value1),
                                                  QString::fromUtf8(c.value2)),
                  c.expected);
    }
}

// Works on lists filled by hand, so no query is involved. The last two arguments of GetSyukeiText
// choose the figure (1 the sum, 2 the count, 3 the tally of the entries' own values) and the day
// (1 the day given, 2 the day before).
TEST(CareKirokuDayFigures, SumsCountsAndTalliesOfAResidentsItem)
{
    TZBCareKirokuView view;
    const TDateTime day = rtl::encodeDate(2024, 4, 2);
    const auto add = [&](TZXKirokuKomokuValueList& list, TDateTime date, int component, const char* value,
                         const char* resident) {
        auto* record = static_cast<TZBCareKiroku*>(list.ZXAdd());
        // The unit is set on each record because the figures are kept apart by it: asking for unit
        // 11 below counts 0, though the resident, item and day all match.
        record->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record->KirokuDate()->SetDate(date);
        record->CKKomokuID()->SetNumber(1);
        record->Riyosya()->SetRiyosyaID(QString::fromLatin1(resident));
        record->SetClassTypeName(component);
        record->KirokusuKbn()->SetNumber(1);
        record->SetValueText(QString::fromLatin1(value));
    };
    TZBCKKomoku numbers;
    numbers.CKKomokuID()->SetNumber(1);
    numbers.HanyoKomoku()->ComponentID()->SetNumber(3);
    add(*view.CareKirokuList(), day, 3, "120", "R1");
    add(*view.CareKirokuList(), day, 3, "80", "R1");
    // This record of another resident and the next one of another day must stay out of the result.
    // With them the sum would be 205 or 207 instead of 200.
    add(*view.CareKirokuList(), day, 3, "5", "R2");
    add(*view.CareKirokuList(), day - 1, 3, "7", "R1");
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, numbers, 1, 1), QStringLiteral("200"));
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, numbers, 2, 1), QStringLiteral("2"));
    // A number item has no entries with values to tally, so the result is zero, still written with
    // one decimal place.
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, numbers, 3, 1), QStringLiteral("0.0"));
    EXPECT_EQ(view.GetSyukeiText(11, QStringLiteral("R1"), day, numbers, 2, 1), QStringLiteral("0"));

    // The other day's list is read for the day before.
    add(*view.PrevCareKirokuList(), day - 1, 3, "7", "R1");
    // Both lists now hold a 7 for the day before. The answer is 7 and not 14, so the day before is
    // taken from its own list and the main list is left aside.
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, numbers, 1, 2), QStringLiteral("7"));

    TZBCKKomoku choices;
    choices.CKKomokuID()->SetNumber(1);
    choices.HanyoKomoku()->ComponentID()->SetNumber(11);
    for (const auto& [id, tally] : {std::pair{1, 0.5}, std::pair{2, 0.25}}) {
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(choices.HanyoKomoku()->HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListID()->SetNumber(id);
        entry->SyukeiTaisyo()->SetValue(true);
        entry->SyukeiValue()->SetValue(tally);
    }
    // The choice item below has the same ID 1 as the number item, so the earlier records are
    // removed first; otherwise they would belong to this item too and its count would no longer be
    // 2.
    view.CareKirokuList()->Clear();
    add(*view.CareKirokuList(), day, 11, "1", "R1");
    add(*view.CareKirokuList(), day, 11, "2", "R1");
    // 0.5 + 0.25 = 0.75, which is rounded to one decimal place and shown as 0.8; cutting it off
    // would give 0.7.
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, choices, 3, 1), QStringLiteral("0.8"));
    EXPECT_EQ(view.GetSyukeiText(10, QStringLiteral("R1"), day, choices, 2, 1), QStringLiteral("2"));
}

// ---- in the database, on both engines ------------------------------------------------------

class CareKirokuTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp ends only that function, not this one. Without this
        // check the schema loading below would run although no engine is available.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Both care items refer to this one general item of component 3 with one value, so the
        // records that the tests save for item 1 and item 2 are number records alike. It has to
        // exist before the care items that name it.
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 小数点桁数) values (100, 3, 1, 0)");
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
            "values (1, 10, 1, 100, '水分', 1)");
        run("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
            "values (1, 10, 2, 100, '尿量', 2)");
        // The ID is stored here in its filled-up form, while the tests set a plain R1 on their
        // records. The names come out on loading because the record brings its ID into the same
        // form.
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
            "values ('R1*************', '山田', '花子', 'ヤマダ', 'ハナコ')");
    }

    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }
    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    // The saves and deletes of records and pictures in these tests run inside this wrapper,
    // several calls together where they must succeed or fail as one. Loads are called without it.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    static TDateTime day(int dayOfMonth) { return rtl::encodeDate(2024, 4, dayOfMonth); }

    // A saved record of item 1 with the value, at the time (none for an empty text).
    std::unique_ptr<TZBCareKiroku> saved(TDateTime date, const char* time, int value, int item = 1)
    {
        auto record = std::make_unique<TZBCareKiroku>();
        newNumberRecord(*record, date);
        record->CKKomokuID()->SetNumber(item);
        record->KirokuTime()->SetTime(QString::fromLatin1(time));
        record->ValueNumber()->SetNumber(value);
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void. The
        // returned record keeps the ID it was given, so a test can add states or transfers and
        // save the same row again.
        EXPECT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
        return record;
    }

    // Loads one day of group 1 and unit 10 into the view. The ASSERT at its end leaves only this
    // helper when the load fails; the calling test carries on.
    void loadDay(TZBCareKirokuView& view, TDateTime date)
    {
        setKey(view, 1, 10, 3);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        view.CKirokuDate()->SetDate(date);
        // Makes each loaded record take its snapshot, so that GetEditStatus starts from 0 after
        // the load and later changes are measured against the stored data.
        view.CIsCopyToEditMember()->SetValue(true);
        ASSERT_TRUE(view.LoadFromDB());
    }

    // Writes the records as day@time in the order of the list, so that one comparison checks which
    // records were loaded and how they are sorted. A record without a time would show as "01@".
    static QString timesOf(const TZBCareKirokuView& view)
    {
        QStringList times;
        for (int index = 0; index < view.CareKirokuList()->Count(); ++index) {
            const TZBCareKiroku* record = view.CareKiroku(index);
            times << rtl::toQDate(record->KirokuDate()->Date()).toString(QStringLiteral("dd")) + QLatin1Char('@') +
                         record->KirokuTime()->Time();
        }
        return times.join(QLatin1Char(','));
    }
};

TEST_P(CareKirokuTest, RecordIdsAreNumberedPerGroupAndDate)
{
    const auto first = saved(day(1), "0900", 100);
    const auto second = saved(day(1), "0900", 150);
    const auto otherDay = saved(day(2), "0900", 120);
    EXPECT_EQ(first->KirokuID()->Number(), 1);
    EXPECT_EQ(second->KirokuID()->Number(), 2);
    EXPECT_EQ(otherDay->KirokuID()->Number(), 1);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録 where ケア記録項目ID = 1"), QStringLiteral("3"));
    EXPECT_EQ(scalar("select 記録値NUM from GROUPWARE.RCケア記録 where 記録ID = 2"), QStringLiteral("150"));
    // The creator is the user number 3 from the record's key; the tests do not set it separately.
    EXPECT_EQ(scalar("select 作成者ID from GROUPWARE.RCケア記録 where 記録ID = 2"), QStringLiteral("3"));
    EXPECT_FALSE(scalar("select 更新日時 from GROUPWARE.RCケア記録 where 記録ID = 2").isEmpty());

    TZBCareKiroku numbered;
    newNumberRecord(numbered, day(1));
    // Two records are stored on the 1st, so the next number is 3; the 9th has none and starts at
    // 1. The date must be set before a number is asked for, since it decides which series is used.
    EXPECT_EQ(numbered.ZXGetNewNumber(), 3);
    numbered.KirokuDate()->SetDate(day(9));
    EXPECT_EQ(numbered.ZXGetNewNumber(), 1);

    // A failed read gives no number, not the first of an empty day nor 0.
    TZBCareKiroku unread;
    newNumberRecord(unread, day(1));
    {
        db::testing::FaultInjector fault(host.database(), 1);
        // Makes the first statement fail. The answer has to be distinct from any real number: a 1
        // would look like the first record of an empty day and could meet a stored one. The check
        // of fired() proves that the read was really hit.
        EXPECT_EQ(unread.ZXGetNewNumber(), -1);
        EXPECT_TRUE(fault.fired());
    }
    {
        db::testing::FaultInjector fault(host.database(), 1);
        unread.KirokuID()->ZXGetAndSetNewNumber();
        EXPECT_TRUE(fault.fired());
        // The ID stays null and does not take the -1, so a failed read cannot end up as a record
        // ID.
        EXPECT_TRUE(unread.KirokuID()->IsNull());
    }
}

// The group's daily numbering can lag behind the stored rows (restored or moved data); a
// new record then takes the next ID past the stored ones and leaves them as they are.
TEST_P(CareKirokuTest, ANewRecordNeverTakesTheIdOfAStoredOneWhenTheNumberingIsBehind)
{
    const auto first = saved(day(1), "0900", 100);
    // Item 2 and the value 150 make this row recognisable, so the check on ID 2 at the end shows
    // that it was not overwritten by the later save.
    const auto second = saved(day(1), "0930", 150, 2);
    ASSERT_EQ(second->KirokuID()->Number(), 2);
    // Throws away the counter while rows 1 and 2 remain. A number taken from the counter alone
    // would be 1 again; the expected 3 comes from the highest stored ID of that day plus one.
    run("delete from GROUPWARE.SC運用採番管理");
    const auto third = saved(day(1), "1000", 120);
    EXPECT_EQ(third->KirokuID()->Number(), 3);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("3"));
    EXPECT_EQ(scalar("select 記録値NUM from GROUPWARE.RCケア記録 where 記録ID = 1"), QStringLiteral("100"));
    EXPECT_EQ(scalar("select 記録値NUM || '/' || ケア記録項目ID from GROUPWARE.RCケア記録 where 記録ID = 2"),
              QStringLiteral("150/2"));
    // Another day of the group starts again from its own numbering.
    EXPECT_EQ(saved(day(2), "0900", 90)->KirokuID()->Number(), 1);
}

TEST_P(CareKirokuTest, ADayLoadsInFourQueriesWithStatesTransfersAndPictureList)
{
    const auto record = saved(day(1), "0800", 100);
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(2);
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(5);
    auto* target = static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd());
    target->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    target->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20);
    target->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(7);
    // Saves the record a second time, now with its states and its target. It already has its ID,
    // so the row is updated: the day still holds two records at the end, this one and the one
    // saved next.
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    saved(day(1), "1230", 200, 2);
    saved(day(2), "0800", 300);
    // The insert names no columns and so depends on their order in the table: after the key come
    // the sequence number and the file kind. This row is a picture; the next, of kind 2, must not
    // be listed.
    run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1, 1)");
    run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 2, 2)");

    TZBCareKirokuView view;
    qint64 statements = 0;
    {
        // The injector serves as a counter here: the failing statement is set so far away that it
        // is never reached. The count is copied out inside the block because the injector ends
        // with it.
        db::testing::FaultInjector counter(host.database(), 1000000);
        loadDay(view, day(1));
        statements = counter.statementsSeen();
    }
    EXPECT_LE(statements, 4);
    ASSERT_EQ(view.CareKirokuList()->Count(), 2);
    const TZBCareKiroku* loaded = view.FindKiroku(1, 10, 3, day(1), record->KirokuID()->Number());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ValueNumber()->Number(), 100);
    EXPECT_EQ(loaded->Riyosya()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_FALSE(loaded->IsNewData()->Value());
    ASSERT_EQ(loaded->StateList()->Count(), 2);
    EXPECT_EQ(static_cast<const TZXState*>(loaded->StateList()->Items(1))->StateID()->Number(), 5);
    ASSERT_EQ(loaded->FrTransInfo()->ToTransList()->Count(), 1);
    EXPECT_EQ(loaded->FrTransInfo()->ToTrans(0)->ZXOpenKey()->ZXUnyoGyomuID()->Number(), 7);
    // Only pictures (file kind 1) are listed, without their data.
    ASSERT_EQ(loaded->CareKirokuImageList()->Count(), 1);
    EXPECT_FALSE(loaded->CareKirokuImage(0)->V_IsLoadImage()->Value());
    // The snapshot must be taken after the states and transfers have been attached. Taken earlier
    // it would lack them, and a record just loaded would report 2.
    EXPECT_EQ(loaded->GetEditStatus(), 0);

    // A single record loads the same.
    TZBCareKiroku single;
    // A single record is found by its full key: group, unit, user, date and record ID. The date
    // and the ID belong together, since IDs start again each day.
    setKey(single, 1, 10, 3);
    single.KirokuDate()->SetDate(day(1));
    single.KirokuID()->SetNumber(record->KirokuID()->Number());
    ASSERT_TRUE(single.LoadFromDB());
    EXPECT_EQ(single.StateList()->Count(), 2);
    EXPECT_EQ(single.FrTransInfo()->ToTransList()->Count(), 1);
    EXPECT_EQ(single.CareKirokuImageList()->Count(), 1);

    TZBCareKirokuView quiet;
    quiet.CIsNotLoadState()->SetValue(true);
    quiet.CIsNotLoadFile()->SetValue(true);
    {
        db::testing::FaultInjector counter(host.database(), 1000000);
        loadDay(quiet, day(1));
        // With states and files switched off, one statement is left, the one that reads the
        // records; both records of the day still arrive.
        EXPECT_EQ(counter.statementsSeen(), 1);
    }
    EXPECT_EQ(quiet.CareKirokuList()->Count(), 2);
}

// Two residents of one family name and two recorders of one family name, their records
// read grouped by resident and interleaved by time: each record shows its own names.
TEST_P(CareKirokuTest, EveryLoadedRecordShowsItsOwnResidentsAndRecordersNames)
{
    // This resident has a comment, the other has none. The comment must appear with this name
    // alone and not stay behind on the next record of the other resident.
    run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 補足コメント) "
        "values ('R2*************', '山田', '一郎', 'ヤマダ', 'イチロウ', '要注意')");
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (5, '看護', '花子')");
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (6, '看護', '次郎')");
    const struct {
        const char* time;
        const char* resident;
        // The record without a recorder lies between two that have one, so a name carried over
        // from a neighbour would show up as a wrong text where an empty one is expected.
        int recorder; // 0 for none
    } records[] = {{"0800", "R1", 5}, {"0900", "R2", 6}, {"1000", "R1", 6}, {"1100", "R2", 0}, {"1200", "R2", 5}};
    for (const auto& spec : records) {
        auto record = std::make_unique<TZBCareKiroku>();
        newNumberRecord(*record, day(1));
        record->Riyosya()->SetRiyosyaID(QString::fromLatin1(spec.resident));
        record->KirokuTime()->SetTime(QString::fromLatin1(spec.time));
        record->ValueNumber()->SetNumber(1);
        if (spec.recorder != 0)
            record->KirokusyaID()->SetNumber(spec.recorder);
        ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    }
    // The empty sort order groups the records by resident, "2" puts them in order of time. By time
    // the residents come as R1, R2, R1, R2, R2, so names shared between records have to be found
    // again after each change.
    for (const char* sort : {"", "2"}) {
        SCOPED_TRACE(sort);
        TZBCareKirokuView view;
        view.CSortJun()->SetText(QString::fromLatin1(sort));
        loadDay(view, day(1));
        ASSERT_EQ(view.CareKirokuList()->Count(), 5);
        for (int index = 0; index < view.CareKirokuList()->Count(); ++index) {
            const TZBCareKiroku& record = *view.CareKiroku(index);
            // The time serves to find the expected entry, as the position in the list depends on
            // the sort order. This works because the five times differ from one another.
            const auto& spec = *std::find_if(std::begin(records), std::end(records), [&](const auto& r) {
                return record.KirokuTime()->Time() == QLatin1String(r.time);
            });
            SCOPED_TRACE(spec.time);
            const bool first = QLatin1String(spec.resident) == QLatin1String("R1");
            const TZXRiyosyaID& person = *record.Riyosya();
            EXPECT_EQ(person.RiyosyaName(), first ? QStringLiteral("山田 花子") : QStringLiteral("山田 一郎"));
            EXPECT_EQ(person.RiyosyaKanaName(), first ? QStringLiteral("ヤマダ ハナコ") : QStringLiteral("ヤマダ イチロウ"));
            EXPECT_EQ(person.GetRiyosyaNameWithComment(),
                      first ? QStringLiteral("山田 花子") : QStringLiteral("山田 一郎 要注意"));
            EXPECT_EQ(record.KirokusyaID()->SyokuinName(), spec.recorder == 5   ? QStringLiteral("看護 花子")
                                                           : spec.recorder == 6 ? QStringLiteral("看護 次郎")
                                                                                : QString());
        }
    }
}

TEST_P(CareKirokuTest, EveryLoadedRecordCarriesItsOwnStatesAndTransfersHoweverTheViewIsNarrowed)
{
    // 1 April: item 1 at 08:00 (states 2, 5 and a transfer), item 2 at 12:30 (state 3);
    // 2 April: item 1 at 08:00 (state 9).
    const auto withStates = [&](TDateTime date, const char* time, int value, int item, std::initializer_list<int> states,
                                bool transfer) {
        // The record is saved first and then again with its states and its target, so that the
        // second save adds them to a row that already exists.
        const auto record = saved(date, time, value, item);
        for (int state : states)
            static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(state);
        if (transfer) {
            auto* target = static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd());
            target->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
            target->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(20);
            target->ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(7);
        }
        EXPECT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    };
    withStates(day(1), "0800", 100, 1, {2, 5}, true);
    withStates(day(1), "1230", 200, 2, {3}, false);
    // This record has ID 1 on the 2nd, just as the 08:00 record has on the 1st. Its state 9 can
    // land on the right one only if states are matched by date as well as by ID.
    withStates(day(2), "0800", 300, 1, {9}, false);
    const struct {
        const char* name;
        std::function<void(TZBCareKirokuView&)> narrow;
        const char* loaded;  // each record as day@time:states/transfers
    } cases[] = {
        {"the day", [](TZBCareKirokuView& v) { v.CKirokuDate()->SetDate(day(1)); }, "01@0800:2,5/1,01@1230:3/0"},
        {"two days",
         [](TZBCareKirokuView& v) {
             // Loads both days at once, the case in which two records with the same ID stand side
             // by side in the view.
             v.CKirokuDateRange()->FrDate()->SetDate(day(1));
             v.CKirokuDateRange()->ToDate()->SetDate(day(2));
         },
         "01@0800:2,5/1,01@1230:3/0,02@0800:9/0"},
        {"the day's item 2",
         [](TZBCareKirokuView& v) {
             v.CKirokuDate()->SetDate(day(1));
             v.CCKKomokuID()->SetNumber(2);
         },
         "01@1230:3/0"},
        {"two days of item 1 for R1",
         [](TZBCareKirokuView& v) {
             v.CKirokuDateRange()->FrDate()->SetDate(day(1));
             v.CKirokuDateRange()->ToDate()->SetDate(day(2));
             v.CCKKomokuID()->SetNumber(1);
             v.CRiyosya()->SetRiyosyaID(QStringLiteral("R1"));
         },
         "01@0800:2,5/1,02@0800:9/0"},
        {"from 12:00 on the 1st",
         [](TZBCareKirokuView& v) {
             // The day and the time of each end are set separately. The window starts at 12:00 on
             // the 1st, so the 08:00 record and its states 2 and 5 are left out, while 08:00 on
             // the 2nd is in.
             v.CKirokuDateTimeRange()->From()->SetDateTime(day(1));
             v.CKirokuDateTimeRange()->From()->Time()->SetTime(QStringLiteral("1200"));
             v.CKirokuDateTimeRange()->To()->SetDateTime(day(2));
             v.CKirokuDateTimeRange()->To()->Time()->SetTime(QStringLiteral("2359"));
         },
         "01@1230:3/0,02@0800:9/0"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        TZBCareKirokuView view;
        setKey(view, 1, 10, 3);
        view.CUnyoID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(10);
        // Applied after the group and unit, which all cases share, and before the load, as the
        // conditions are read when LoadFromDB runs.
        entry.narrow(view);
        ASSERT_TRUE(view.LoadFromDB());
        QStringList loaded;
        for (int index = 0; index < view.CareKirokuList()->Count(); ++index) {
            const TZBCareKiroku* record = view.CareKiroku(index);
            QStringList states;
            for (int state = 0; state < record->StateList()->Count(); ++state)
                states << QString::number(static_cast<const TZXState*>(record->StateList()->Items(state))->StateID()->Number());
            loaded << rtl::toQDate(record->KirokuDate()->Date()).toString(QStringLiteral("dd")) + QLatin1Char('@') +
                          record->KirokuTime()->Time() + QLatin1Char(':') + states.join(QLatin1Char(',')) + QLatin1Char('/') +
                          QString::number(record->FrTransInfo()->ToTransList()->Count());
        }
        // Compares the whole text, so a record too many, a state on the wrong record or a
        // different order each make the case fail.
        EXPECT_EQ(loaded.join(QLatin1Char(',')), QLatin1String(entry.loaded));
    }
}

TEST_P(CareKirokuTest, AClearedValueDeletesTheRecordItsStatesAndTransfers)
{
    const auto record = saved(day(1), "0800", 100);
    static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(2);
    auto* target = static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd());
    target->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return record->SaveToDB(); }));
    run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1, 1)");

    TZBCareKirokuView view;
    loadDay(view, day(1));
    TZBCareKiroku& loaded = *view.CareKiroku(0);
    loaded.ValueNumber()->SetIsNull(true);
    // GetEditStatus only reports that the record is to be deleted; the delete itself is called
    // separately below.
    ASSERT_EQ(loaded.GetEditStatus(), 3);
    ASSERT_TRUE(inTransaction([&] {
        // The trail is written after the row has gone, from the loaded object passed to it. It is
        // called twice on purpose: the second call must succeed too and must not add a second row,
        // hence the count of 1 below.
        return loaded.DeleteDB() && TZBCareKiroku::SaveDeleteLog(loaded) && TZBCareKiroku::SaveDeleteLog(loaded);
    }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録状態"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RC転送先"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T"), QStringLiteral("1"));
    // The trail keeps the time as a number, so "0800" comes back as 800 without its leading zero.
    EXPECT_EQ(scalar("select 記録時間 from GROUPWARE.RCケア記録_T"), QStringLiteral("800"));
    // Files go only with their own delete.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILE"), QStringLiteral("1"));
    ASSERT_TRUE(inTransaction([&] { return TZBCareKiroku::DeleteKirokuFile(loaded); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILE"), QStringLiteral("0"));
}

TEST_P(CareKirokuTest, TimeWindowsTakeTheEndDaysFromAndUpToTheirTimes)
{
    // The times lie on both sides of each limit, one minute outside and exactly on it. The empty
    // text is a record without a time.
    for (const char* time : {"0859", "0900", "1700", "1701", ""})
        saved(day(1), time, 1);
    for (const char* time : {"0100", "1000", "1100", ""})
        saved(day(2), time, 1);
    const auto window = [&](int fromDay, const char* fromTime, int toDay, const char* toTime) {
        TZBCareKirokuView view;
        setKey(view, 1, 10, 3);
        view.CUnyoID()->SetNumber(1);
        view.CSortJun()->SetText(QStringLiteral("2"));
        // States and files play no part in the times, so their queries are left out.
        view.CIsNotLoadState()->SetValue(true);
        view.CIsNotLoadFile()->SetValue(true);
        view.CKirokuDateTimeRange()->From()->SetDateTime(day(fromDay));
        view.CKirokuDateTimeRange()->From()->Time()->SetTime(QString::fromLatin1(fromTime));
        view.CKirokuDateTimeRange()->To()->SetDateTime(day(toDay));
        view.CKirokuDateTimeRange()->To()->Time()->SetTime(QString::fromLatin1(toTime));
        EXPECT_TRUE(view.LoadFromDB());
        return timesOf(view);
    };
    // On a single day both limits apply to it and both are included: 09:00 and 17:00 are in, 08:59
    // and 17:01 are out, and so is the record without a time.
    EXPECT_EQ(window(1, "0900", 1, "1700"), QStringLiteral("01@0900,01@1700"));
    // Over two days the start time limits only the first day and the end time only the last. 17:01
    // on the 1st is in although it is later than 10:00, and 01:00 on the 2nd is in although it is
    // earlier than 17:00; 11:00 on the 2nd is out.
    EXPECT_EQ(window(1, "1700", 2, "1000"), QStringLiteral("01@1700,01@1701,02@0100,02@1000"));
}

TEST_P(CareKirokuTest, TheTimeIndexHoldsEachDateTimeOnceAndTheLatestRecordIsFound)
{
    saved(day(1), "0800", 1);
    saved(day(1), "0800", 2);
    saved(day(1), "1230", 3);
    TZBCareKirokuView view;
    loadDay(view, day(1));
    // Built from the records already loaded, so it has to follow the load. Three records with two
    // different times give two entries.
    view.MakeTimeIndexList();
    ASSERT_EQ(view.V_KirokuTimeIndexList()->Count(), 2);
    auto* second = static_cast<TZBCareKirokuTimeIndex*>(view.V_KirokuTimeIndexList()->Items(1));
    // The key is the date followed by the time, twelve digits in all, from which the entry gives
    // back its time and its date.
    EXPECT_EQ(second->IndexKey()->Text(), QStringLiteral("202404011230"));
    EXPECT_EQ(second->GetIndexTime()->Time(), QStringLiteral("1230"));
    EXPECT_EQ(second->GetIndexDate()->Date(), day(1));

    // The fraction of a TDateTime is the part of the day that has passed: 0.55 of 24 hours is
    // 13:12, so the 12:30 record is within the limit and is the latest.
    const TZBCareKiroku* latest = view.GetLatestKiroku(QStringLiteral("R1"), 1, day(1), day(1) + 0.55);
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->ValueNumber()->Number(), 3);
    // Two records at the same latest time: the first one found.
    const TZBCareKiroku* tie = view.GetLatestKiroku(QStringLiteral("R1"), 1, day(1), day(1) + 0.5);
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->ValueNumber()->Number(), 1);
    // 0.3 is 07:12, before the first record, and the result is a null pointer; callers have to
    // expect it.
    EXPECT_EQ(view.GetLatestKiroku(QStringLiteral("R1"), 1, day(1), day(1) + 0.3), nullptr);
    EXPECT_EQ(view.GetLatestKiroku(QStringLiteral("R2"), 1, day(1), day(2)), nullptr);
}

TEST_P(CareKirokuTest, PicturesAreReadOneAtATimeOnDemand)
{
    const auto record = saved(day(1), "0800", 100);
    // A picture lies in two tables: this row lists it, and a second table, filled below, holds its
    // data under the same key and sequence number. Loading the day reads the first, the picture's
    // own LoadFromDB the second.
    run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1, 1)");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    {
        TZXPicture picture;
        picture.LoadFromBytes(jpeg);
        TZXNumber seq;
        seq.SetNumber(1);
        TZXSQL sql;
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録FILEデータ"));
        sql.SaveClass(QStringLiteral("運用ID"), record->ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), record->ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("ユーザーID"), record->ZXOpenKey()->ZXUserID());
        sql.SaveClass(QStringLiteral("記録日"), record->KirokuDate());
        sql.SaveClass(QStringLiteral("記録ID"), record->KirokuID());
        sql.SaveClass(QStringLiteral("SEQNO"), &seq);
        sql.SaveClass(QStringLiteral("記録ファイル"), &picture);
        // The columns take their values from the record's own key objects, including the ID that
        // its save assigned, so the data row matches the list row. An error shows only in Error()
        // after the run, which is why it is checked next.
        sql.Run();
        ASSERT_FALSE(sql.Error());
    }
    TZBCareKirokuView view;
    loadDay(view, day(1));
    TZBCareKirokuImage& picture = *view.CareKiroku(0)->CareKirokuImage(0);
    EXPECT_EQ(picture.Kiroku(), view.CareKiroku(0));
    EXPECT_FALSE(picture.V_IsLoadImage()->Value());
    ASSERT_TRUE(picture.LoadFromDB());
    EXPECT_TRUE(picture.V_IsLoadImage()->Value());
    // The bytes must come back exactly as they were stored. Encoding the picture as JPEG again on
    // the way would be likely to change them.
    EXPECT_EQ(picture.Picture()->SaveToBytes(), jpeg);
    // The picture's delete clears both tables, the list row and the data, as the two counts below
    // show.
    ASSERT_TRUE(inTransaction([&] { return picture.DeleteDB(); }));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILE"), QStringLiteral("0"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録FILEデータ"), QStringLiteral("0"));
}

TEST_P(CareKirokuTest, SavesAndDeletesAreAllOrNothing)
{
    auto record = saved(day(1), "0800", 100);
    // Two states and, below, two targets make the save run several statements for each part, so a
    // failure can also strike halfway through a part.
    for (int state : {2, 5})
        static_cast<TZXState*>(record->StateList()->ZXAdd())->StateID()->SetNumber(state);
    for (int group : {2, 3})
        static_cast<TZXToTrans*>(record->FrTransInfo()->ToTransList()->ZXAdd())->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    TZBCareKiroku fresh;
    newNumberRecord(fresh, day(3));
    fresh.ValueNumber()->SetNumber(9);
    static_cast<TZXState*>(fresh.StateList()->ZXAdd())->StateID()->SetNumber(1);
    run("insert into GROUPWARE.RCケア記録FILE values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1, 1)");
    run("insert into GROUPWARE.RCケア記録FILEデータ (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, SEQNO) "
        "values (1, 10, 3, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1)");
    auto* picture = static_cast<TZBCareKirokuImage*>(record->CareKirokuImageList()->ZXAdd());
    // Only the sequence number is set on the picture. The rest of what identifies its rows has to
    // come from the record whose list it was made in.
    picture->SEQNO()->SetNumber(1);
    const struct {
        const char* name;
        std::function<bool()> run;
        // The least number of failures the unit must have gone through. It keeps the check from
        // passing on a unit that hardly touches the database, and a change that adds or saves
        // statements may call for another figure.
        int failuresAtLeast;
    } units[] = {
        {"save with states and transfers", [&] { return inTransaction([&] { return record->SaveToDB(); }); }, 7},
        {"first save of a new record", [&] { return inTransaction([&] { return fresh.SaveToDB(); }); }, 4},
        {"picture delete", [&] { return inTransaction([&] { return picture->DeleteDB(); }); }, 2},
        {"delete with its trail and files",
         [&] {
             // The delete, the trail and the files share one transaction, so a failure in the last
             // step must also bring back the record and take back the trail.
             return inTransaction([&] {
                 return record->DeleteDB() && TZBCareKiroku::SaveDeleteLog(*record) &&
                        TZBCareKiroku::DeleteKirokuFile(*record);
             });
         },
         5},
    };
    // The order of the units matters: the record is saved, then its picture is deleted, then the
    // record itself goes. Each unit ends with its work done, and the next one builds on that.
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
    // Limited to the 1st because the new record saved by the second unit is on the 3rd and stays.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録 where 記録日 = TO_DATE('2024/04/01', 'YYYY/MM/DD')"),
              QStringLiteral("0"));
    // One row, although the delete was tried several times: the failed attempts left no trail
    // behind.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケア記録_T"), QStringLiteral("1"));
}

TEST_P(CareKirokuTest, HiddenItemsShowWhileTheyHoldRecordsInThePeriod)
{
    run("update GROUPWARE.RCケア記録項目 set 非表示フラグ = '2'");
    saved(day(2), "0800", 1, 1);
    // The record lies on the 2nd, within the period from the 1st to the 3rd, so its item is
    // listed. For the 3rd to the 4th the answer is an empty text, meaning that the read succeeded
    // and found nothing.
    EXPECT_EQ(TZBCareKirokuView::GetKirokuKomokuIDList(1, 10, day(1), day(3), {}), QStringLiteral("1"));
    EXPECT_EQ(TZBCareKirokuView::GetKirokuKomokuIDList(1, 10, day(3), day(4), {}), QString());
    EXPECT_EQ(TZBCareKirokuView::GetKirokuKomokuIDList(1, 10, day(1), day(3), {QStringLiteral("2")}), QString());

    TZBCareKirokuM master;
    setKey(master, 1, 10, 3);
    ASSERT_TRUE(master.LoadFromDB());
    // Works on a master that is already loaded and marks items in memory: item 1 has a record in
    // the period and stays in view, item 2 has none and is marked as not displayed.
    ASSERT_TRUE(TZBCareKirokuView::pSetNoKirokuFlag(master, 1, 10, day(1), day(3)));
    EXPECT_FALSE(master.GetCKKomoku(10, 1)->V_IsNotDisp()->Value());
    EXPECT_TRUE(master.GetCKKomoku(10, 2)->V_IsNotDisp()->Value());
}

// A failed read of the recorded items is no answer: it is not "nothing recorded", so no
// hidden item is taken out of view on its account.
TEST_P(CareKirokuTest, AFailedReadOfTheRecordedItemsHidesNothing)
{
    run("update GROUPWARE.RCケア記録項目 set 非表示フラグ = '2'");
    saved(day(2), "0800", 1, 1);
    TZBCareKirokuM master;
    setKey(master, 1, 10, 3);
    ASSERT_TRUE(master.LoadFromDB());
    {
        // Armed after the master has been loaded, so the first statement to fail is the read of
        // the recorded items and not one of the master's own.
        db::testing::FaultInjector fault(host.database(), 1);
        // No value at all, in contrast to the empty text for "nothing recorded". A caller must
        // test for it before using the list.
        EXPECT_EQ(TZBCareKirokuView::GetKirokuKomokuIDList(1, 10, day(1), day(3), {}), std::nullopt);
        EXPECT_TRUE(fault.fired());
    }
    {
        db::testing::FaultInjector fault(host.database(), 1);
        EXPECT_FALSE(TZBCareKirokuView::pSetNoKirokuFlag(master, 1, 10, day(1), day(3)));
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_FALSE(master.GetCKKomoku(10, 1)->V_IsNotDisp()->Value());
    // With a successful read item 2 would be marked, as it has no records. After the failed one it
    // stays in view.
    EXPECT_FALSE(master.GetCKKomoku(10, 2)->V_IsNotDisp()->Value());
}

// Runs each database test once per engine, under the engine's name. The tests further up that use
// no database are not part of this and run once.
INSTANTIATE_TEST_SUITE_P(Engines, CareKirokuTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
