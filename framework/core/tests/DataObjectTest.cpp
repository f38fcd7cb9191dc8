/*
 * Checks the core's data objects, lists, code master and person list with small business classes
 * that hold text, number, string-list and child-list members. The constructors register members in
 * a fixed order, and copying pairs the members of two objects by that position. An open key passes
 * from an object to a list when the list is created, and from the list to an item when the item is
 * created, so it matters whether the key is filled before or after. The ownership tests share one
 * static counter of living objects, which each of them sets to zero before it creates any.
 */
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Business classes of the kind modules declare: members registered in the
// constructor, a child list, key members.
class TZTLine : public TZXBasic {
    ZX_CLASS(TZTLine)
public:
    explicit TZTLine(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        // Registered as a key member, not a plain one: Clear leaves it alone, ClearAll empties it,
        // and it is asked for an auto-set string before the plain members are.
        Code = KeyInsert(std::make_unique<TZXText>());
        Name = MemberInsert(std::make_unique<TZXText>());
        Amount = MemberInsert(std::make_unique<TZXNumber>());
    }
    // These raw pointers refer to members whose ownership went to the registration call, so the
    // class must not delete them.
    TZXText* Code;
    TZXText* Name;
    TZXNumber* Amount;
};

// Has one member of each kind that clearing and copying have to treat in their own way: a text, a
// child list, a string list and a number.
class TZTOrder : public TZXBasic {
    ZX_CLASS(TZTOrder)
public:
    explicit TZTOrder(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        // The order of these calls is the order of copying: Title is at position 0, Lines at 1,
        // Tags at 2 and Count at 3.
        Title = MemberInsert(std::make_unique<TZXText>());
        // Made while the order's key is still blank, so the list and its items have a blank key
        // until a test passes a filled one on with OpenKeyAssign.
        Lines = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZTLine>()));
        Tags = MemberInsert(std::make_unique<TStringList>());
        Count = MemberInsert(std::make_unique<TZXNumber>());
    }
    TZXText* Title;
    TZXList* Lines;
    TStringList* Tags;
    TZXNumber* Count;
};

// Registers the same kinds of members as TZTOrder, and one more.
class TZTLongOrder : public TZTOrder {
    ZX_CLASS(TZTLongOrder)
public:
    explicit TZTLongOrder(TObject* AOwner = nullptr) : TZTOrder(AOwner)
    {
        // The base constructor has already registered its four members, so this one lands at
        // position 4 and the first four positions stay aligned between the two classes.
        Extra = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText* Extra;
};

// Replaces the deletion with one that notes the mode in force and then succeeds, returns false or
// throws as the test has set it, which lets a test look into the middle of SaveToDB.
class TZTDeleting : public TZXBasic {
    ZX_CLASS(TZTDeleting)
public:
    explicit TZTDeleting(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        Number = MemberInsert(std::make_unique<TZXAutoNumber>());
        // The number is due at saving and not at creation, so the field is still null after
        // construction.
        AutoNumberInsert(Number, atSaving);
    }
    bool DeleteDB() override
    {
        // Noted here because the mode is back at its former value by the time SaveToDB returns or
        // throws.
        modeSeen = DeleteMode();
        if (raise)
            throw std::runtime_error("engine failure");
        return answer;
    }
    TZXAutoNumber* Number;
    // Starts with a mode other than the one expected during a save, so the check fails if DeleteDB
    // was not reached.
    TZXDeleteMode modeSeen = zdmDelete;
    bool answer = true;
    bool raise = false;
};

ZX_REGISTER_CLASS(TZTLine, TZXBasic)
ZX_REGISTER_CLASS(TZTOrder, TZXBasic)
ZX_REGISTER_CLASS(TZTLongOrder, TZTOrder)
ZX_REGISTER_CLASS(TZTDeleting, TZXBasic)

namespace {

// The list creates and owns the line; the returned pointer is good only while the list keeps the
// item. The cast holds because Lines was created with TZTLine as its item class.
TZTLine* addLine(TZTOrder& order, const char* code, const char* name, int amount)
{
    auto* line = static_cast<TZTLine*>(order.Lines->ZXAdd());
    line->Code->SetText(QString::fromUtf8(code));
    line->Name->SetText(QString::fromUtf8(name));
    line->Amount->SetNumber(amount);
    return line;
}

TEST(DataObject, WithoutMembersClearAndAssignOnlyCopyTheStatus)
{
    TZXData source;
    source.SetDataStatus(dsNewData);
    TZXData target;
    target.Clear();
    target.Assign(&source);
    EXPECT_EQ(target.DataStatus(), dsNewData);
    EXPECT_EQ(target.AutoSetCode(), QString());
    // A null pointer is refused: nothing is registered, null comes back and the member count stays
    // 0.
    EXPECT_EQ(target.MemberInsert(std::unique_ptr<TZXText>()), nullptr);
    EXPECT_EQ(target.MemberCount(), 0);
}

TEST(DataObject, ClearDispatchesOnTheMembersClass)
{
    TZTOrder order;
    order.Title->SetText(QStringLiteral("注文"));
    order.Tags->Add(QStringLiteral("a"));
    order.Count->SetNumber(3);
    addLine(order, "01", "品", 100);
    // One call has to empty four kinds of member: the text and the number turn null, the string
    // list and the child list end without entries.
    order.Clear();
    EXPECT_TRUE(order.Title->IsNull());
    EXPECT_EQ(order.Tags->Count(), 0);
    EXPECT_TRUE(order.Count->IsNull());
    EXPECT_EQ(order.Lines->Count(), 0);
}

TEST(DataObject, AssignCopiesMembersByPositionIncludingListsAndStringLists)
{
    TZTOrder source;
    source.SetDataStatus(dsNewData);
    source.Title->SetText(QStringLiteral("注文"));
    source.Tags->SetStrings({QStringLiteral("a"), QStringLiteral("b")});
    source.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("9"));
    // The list took its key when the order's was blank, so the filled key is passed on before the
    // lines are created.
    source.Lines->OpenKeyAssign(source.ZXOpenKey());
    addLine(source, "01", "品A", 100);
    addLine(source, "02", "品B", 200);

    TZTOrder target;
    // The target starts with a line of its own. The count of 2 after the copy, not 3, shows that
    // the source's lines replace it.
    addLine(target, "99", "old", 1);
    target.Assign(&source);
    EXPECT_EQ(target.DataStatus(), dsNewData);
    EXPECT_EQ(target.Title->Text(), QStringLiteral("注文"));
    EXPECT_EQ(target.Tags->Strings(), source.Tags->Strings());
    EXPECT_EQ(target.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), source.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    ASSERT_EQ(target.Lines->Count(), 2);
    auto* second = static_cast<TZTLine*>(target.Lines->Data(1));
    // The copied line is a new object that belongs to the target's list, so changing or freeing
    // one order leaves the other's lines alone.
    EXPECT_NE(second, source.Lines->Data(1));
    EXPECT_EQ(second->Code->Text(), QStringLiteral("02"));
    EXPECT_EQ(second->Amount->Number(), 200);
    EXPECT_EQ(second->Owner(), target.Lines);
}

TEST(DataObject, AssignBetweenDifferentMemberCountsCopiesTheCommonLeadingMembers)
{
    TZTLongOrder longer;
    longer.Title->SetText(QStringLiteral("長い"));
    longer.Extra->SetText(QStringLiteral("余分"));
    TZTOrder shorter;
    // Five members onto four: positions 0 to 3 are copied, and Extra at position 4 has no partner
    // and is passed over.
    shorter.Assign(&longer);
    EXPECT_EQ(shorter.Title->Text(), QStringLiteral("長い"));

    TZTLongOrder target;
    target.Extra->SetText(QStringLiteral("そのまま"));
    // Four members onto five: nothing arrives for position 4, so Extra keeps the text set before
    // the copy.
    target.Assign(&shorter);
    EXPECT_EQ(target.Title->Text(), QStringLiteral("長い"));
    EXPECT_EQ(target.Extra->Text(), QStringLiteral("そのまま"));
}

TEST(DataObject, PersonsOfDifferentClassesCopyTheirPersonMembers)
{
    // Its extra member is registered after those of the person class, so the person members lie at
    // the same positions in both classes and Qualification is left untouched by the copy.
    class TZTStaff : public TZXPerson {
    public:
        TZTStaff() { Qualification = MemberInsert(std::make_unique<TZXText>()); }
        TZXText* Qualification;
    };
    TZXPerson person;
    person.PersonName()->SetFullName(0, QStringLiteral("山田 花子"));
    person.Tel()->SetTelText(QStringLiteral("03-1234-5678"));
    TZTStaff staff;
    staff.Qualification->SetText(QStringLiteral("看護師"));
    staff.Assign(&person);
    EXPECT_EQ(staff.PersonName()->GetFullName(0), QStringLiteral("山田 花子"));
    EXPECT_EQ(staff.Tel()->GetTelText(), QStringLiteral("03-1234-5678"));
    EXPECT_EQ(staff.Qualification->Text(), QStringLiteral("看護師"));
}

TEST(DataObject, AutoSetStringsTakeTheFirstMarkedMember)
{
    TZXData data;
    auto* number = data.MemberInsert(std::make_unique<TZXNumber>());
    auto* text = data.MemberInsert(std::make_unique<TZXText>());
    // Both members carry the name marking. The number was registered first, so its text 12 is
    // given; no member carries the code marking, which gives an empty string.
    number->SetListAutoSetType(laName);
    number->SetNumber(12);
    text->SetListAutoSetType(laName);
    text->SetText(QStringLiteral("名前"));
    EXPECT_EQ(data.AutoSetName(), QStringLiteral("12"));
    EXPECT_EQ(data.AutoSetCode(), QString());

    // The same markings with the registration order swapped: now the text gives the name, so the
    // position decides and not the type of the member.
    TZXData textFirst;
    auto* t = textFirst.MemberInsert(std::make_unique<TZXText>());
    auto* n = textFirst.MemberInsert(std::make_unique<TZXNumber>());
    t->SetListAutoSetType(laName);
    t->SetText(QStringLiteral("名前"));
    n->SetListAutoSetType(laName);
    EXPECT_EQ(textFirst.AutoSetName(), QStringLiteral("名前"));
    t->SetListAutoSetType(laCode);
    EXPECT_EQ(textFirst.GetAutoSetString(7), QStringLiteral("名前"));
}

TEST(DataObject, KeyMembersGiveTheAutoSetStringFirst)
{
    TZTLine line;
    line.Code->SetListAutoSetType(laCode);
    line.Code->SetText(QStringLiteral("K"));
    line.Name->SetListAutoSetType(laCode);
    line.Name->SetText(QStringLiteral("M"));
    EXPECT_EQ(line.AutoSetCode(), QStringLiteral("K"));
}

TEST(DataObject, OwnerChainThroughListsAndDataObjects)
{
    TZTOrder order;
    TZTLine* first = addLine(order, "01", "a", 1);
    TZTLine* second = addLine(order, "02", "b", 2);
    TZTLine* third = addLine(order, "03", "c", 3);

    // An item's owner is its list. Parent steps over the list to the data object that holds it,
    // while RootOwner climbs to the end of the chain, which here is the same order.
    EXPECT_EQ(second->Owner(), order.Lines);
    EXPECT_EQ(second->RootOwner(), &order);
    EXPECT_EQ(second->Parent(), &order);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->NextData(), third);
    EXPECT_EQ(second->PriorData(), first);
    EXPECT_EQ(first->PriorData(), nullptr);
    EXPECT_EQ(third->NextData(), nullptr);
    // The class name is compared without regard to upper and lower case.
    EXPECT_EQ(second->FindOwner(u"tztorder"), &order);
    EXPECT_EQ(second->FindOwner(u"TZXList"), order.Lines);
    // Only the owner's own class counts, not its ancestors.
    EXPECT_EQ(second->FindOwner(u"TZXBasic"), nullptr);
    // An object without an owner is its own root. It has no parent and no place in a list, which
    // shows as null and -1 instead of an error.
    EXPECT_EQ(order.RootOwner(), &order);
    EXPECT_EQ(order.Parent(), nullptr);
    EXPECT_EQ(order.Index(), -1);
    EXPECT_EQ(order.NextData(), nullptr);
}

TEST(DataObject, AListOwnedByAFieldValueEndsTheWalk)
{
    TZXText holder;
    TZXList list(&holder, TZXDataClass::Of<TZTLine>());
    TZXData* item = list.ZXAdd();
    // The walk goes from the item over the list to the text field and stops there. The field
    // counts as the root, but it is no data object, so Parent gives null.
    EXPECT_EQ(item->RootOwner(), &holder);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(item->FindOwner(u"TZXText"), &holder);
    EXPECT_EQ(item->FindOwner(u"TZXNumber"), nullptr);
}

TEST(DataObject, OwnerTakesOnlyDataObjectsAndLists)
{
    TZXData first;
    TZXData data(&first);
    TZXText notAnOwner;
    // A field value is ignored as an owner, and so is null below: the owner set in the constructor
    // stays. An owner can be exchanged for another data object or list but not taken away by
    // passing null.
    data.SetOwner(&notAnOwner);
    EXPECT_EQ(data.Owner(), &first);
    data.SetOwner(nullptr);
    EXPECT_EQ(data.Owner(), &first);
    TZXList list;
    data.SetOwner(&list);
    EXPECT_EQ(data.Owner(), &list);
}

TEST(BasicObject, ClearKeepsTheKeyAndClearAllEmptiesIt)
{
    TZTLine line;
    line.ZXOpenKey()->ZXSyokuinID()->SetNumber(8);
    line.Code->SetText(QStringLiteral("K"));
    line.Name->SetText(QStringLiteral("N"));
    // Empties Name but leaves the key member and the open key, so the cleared record still says
    // which record it is.
    line.Clear();
    EXPECT_TRUE(line.Name->IsNull());
    EXPECT_EQ(line.Code->Text(), QStringLiteral("K"));
    EXPECT_EQ(line.ZXOpenKey()->ZXSyokuinID()->Number(), 8);
    // Filled once more so that the load has something to empty: the inherited LoadFromDB clears
    // the plain members and returns true.
    line.Name->SetText(QStringLiteral("N"));
    EXPECT_TRUE(line.LoadFromDB());
    EXPECT_TRUE(line.Name->IsNull());
    line.ClearAll();
    EXPECT_TRUE(line.Code->IsNull());
    EXPECT_TRUE(line.ZXOpenKey()->ZXSyokuinID()->IsNull());
}

TEST(BasicObject, CopyingAKeyNobodyReachedBlanksTheTargetsKey)
{
    const auto riyosya = [](const TZXOpenKey* key) { return key->ZXRiyosyaID()->RiyosyaID(); };
    // An ID set as 1 is read back padded with asterisks, so the expectations compare with the
    // padded form.
    const QString keyed = QStringLiteral("1**************");
    // An object: from an untouched one onto a keyed one, and the other way round.
    {
        // Nobody asks this object for its open key before the copy. The target's key, already
        // filled with 1, must still turn blank and not stay as it was.
        TZTLine untouched;
        TZTLine target;
        target.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("1"));
        target.Assign(&untouched);
        EXPECT_EQ(riyosya(target.ZXOpenKey()), QString());
        TZTLine source;
        source.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("1"));
        TZTLine fresh;
        fresh.Assign(&source);
        EXPECT_EQ(riyosya(fresh.ZXOpenKey()), keyed);
    }
    // A list: the same for the list's key; the items keep the keys of the items copied.
    {
        TZXList untouched(nullptr, TZXDataClass::Of<TZTLine>());
        TZXList target(nullptr, TZXDataClass::Of<TZTLine>());
        target.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("1"));
        target.AssignList(&untouched);
        EXPECT_EQ(riyosya(target.ZXOpenKey()), QString());

        TZXList source(nullptr, TZXDataClass::Of<TZTLine>());
        source.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("1"));
        // The item gets a key of its own, 2, which differs from the list's 1. After the copy the
        // item must still show 2, so the list's key may not be spread over the items.
        static_cast<TZTLine*>(source.ZXAdd())->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("2"));
        TZXList fresh(nullptr, TZXDataClass::Of<TZTLine>());
        fresh.AssignList(&source);
        EXPECT_EQ(riyosya(fresh.ZXOpenKey()), keyed);
        ASSERT_EQ(fresh.Count(), 1);
        EXPECT_EQ(riyosya(static_cast<TZTLine*>(fresh.Data(0))->ZXOpenKey()), QStringLiteral("2**************"));
    }
    // An item made by a list whose key nobody reached has a blank key.
    TZXList plain(nullptr, TZXDataClass::Of<TZTLine>());
    EXPECT_EQ(riyosya(static_cast<TZTLine*>(plain.ZXAdd())->ZXOpenKey()), QString());
}

TEST(BasicObject, SaveDeletesInDeleteInsertModeAndRestoresTheMode)
{
    TZTDeleting object;
    EXPECT_TRUE(object.Number->IsNull());
    object.answer = false;
    EXPECT_FALSE(object.SaveToDB());
    // During the deletion the mode was delete-insert; after the failed save the object is back at
    // the plain delete.
    EXPECT_EQ(object.modeSeen, zdmDeleteInsert);
    EXPECT_EQ(object.DeleteMode(), zdmDelete);
    // Numbered on saving, although the save failed; no list, so the owner rule gives
    // no number and the field stays null.
    EXPECT_TRUE(object.Number->IsNull());

    // The mode has to be restored on the way out of an exception too, or a later deletion of the
    // same object would run in the mode meant for saving.
    object.raise = true;
    EXPECT_THROW(object.SaveToDB(), std::runtime_error);
    EXPECT_EQ(object.DeleteMode(), zdmDelete);
}

TEST(List, ItemsGetTheListsKeyAtTheTimeOfCreation)
{
    TZTOrder order;
    order.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("1"));
    // The list was created with the order's then empty key.
    EXPECT_EQ(order.Lines->ZXAdd()->ClassName(), QStringLiteral("TZTLine"));
    // Filling the order's key after construction does not reach the list, and so not the items it
    // creates either.
    EXPECT_EQ(static_cast<TZTLine*>(order.Lines->Data(0))->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QString());
    order.Lines->OpenKeyAssign(order.ZXOpenKey());
    auto* line = static_cast<TZTLine*>(order.Lines->ZXAdd());
    EXPECT_EQ(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("1**************"));
    EXPECT_EQ(order.Lines->CountText(), QStringLiteral("2"));

    // Created after the order's key was filled, this list takes the key at construction and needs
    // no OpenKeyAssign.
    TZXList keyed(&order, TZXDataClass::Of<TZTLine>());
    EXPECT_EQ(keyed.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("1**************"));
}

// Fills its key in the constructor before it makes its list.
class TZTKeyedOrder : public TZXBasic {
    ZX_CLASS(TZTKeyedOrder)
public:
    explicit TZTKeyedOrder(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        // Has to come before the list is made: the list takes the key over at its creation and
        // would start with a blank one if the two lines were swapped.
        ZXOpenKey()->ZXKikanID()->SetNumber(12);
        Lines = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZTLine>()));
    }
    TZXList* Lines;
};
ZX_REGISTER_CLASS(TZTKeyedOrder, TZXBasic)

TEST(List, AListTakesItsOwnersKeyHoweverTheKeyWasFilled)
{
    TZTKeyedOrder keyedInConstructor;
    EXPECT_EQ(keyedInConstructor.Lines->ZXOpenKey()->ZXKikanID()->Number(), 12);
    // The 12 travels in two steps, from the order to the list when the list is made and from the
    // list to the line in ZXAdd.
    EXPECT_EQ(static_cast<TZTLine*>(keyedInConstructor.Lines->ZXAdd())->ZXOpenKey()->ZXKikanID()->Number(), 12);

    // Each entry fills an owner's key with the same 7 by another way, so the loop below can hold
    // all of them to one result.
    const std::vector<std::pair<const char*, std::function<void(TZXBasic&)>>> fillings = {
        {"the accessor", [](TZXBasic& o) { o.ZXOpenKey()->ZXKikanID()->SetNumber(7); }},
        {"assigning a key",
         [](TZXBasic& o) {
             TZXOpenKey key;
             key.ZXKikanID()->SetNumber(7);
             // The key given here ends with the lambda, so the object has to copy its contents;
             // the next way hands the key object itself over.
             o.OpenKeyAssign(&key);
         }},
        {"a new key",
         [](TZXBasic& o) {
             auto key = std::make_unique<TZXOpenKey>();
             key->ZXKikanID()->SetNumber(7);
             o.SetZXOpenKey(std::move(key));
         }},
        {"the published property",
         [](TZXBasic& o) {
             // Finds the key by its published name instead of calling the object. If no property
             // had that name, nothing would be filled and the checks for 7 would fail.
             for (const zx::PublishedProperty* property : o.ClassType().publishedProperties())
                 if (property->name() == QStringLiteral("_OpenKey"))
                     zx::zx_cast<TZXOpenKey>(property->value(o))->ZXKikanID()->SetNumber(7);
         }},
    };
    for (const auto& [way, fill] : fillings) {
        // Puts the name of the way into a failure message, since all ways run through the same
        // checks.
        SCOPED_TRACE(way);
        TZTLine owner;
        fill(owner);
        TZXList list(&owner, TZXDataClass::Of<TZTLine>());
        EXPECT_EQ(list.ZXOpenKey()->ZXKikanID()->Number(), 7);
        EXPECT_EQ(static_cast<TZTLine*>(list.ZXAdd())->ZXOpenKey()->ZXKikanID()->Number(), 7);
    }

    // An owner whose key nobody reached gives a blank one, which the list's items get too.
    TZTOrder untouched;
    EXPECT_TRUE(untouched.Lines->ZXOpenKey()->ZXKikanID()->IsNull());
    EXPECT_TRUE(untouched.Lines->ZXOpenKey()->ZXMonthDate()->IsNull());
    EXPECT_TRUE(static_cast<TZTLine*>(untouched.Lines->ZXAdd())->ZXOpenKey()->ZXKikanID()->IsNull());
    // A list's key filled before it is first read stays filled.
    TZXList unowned(nullptr, TZXDataClass::Of<TZTLine>());
    TZXOpenKey key;
    key.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
    unowned.OpenKeyAssign(&key);
    EXPECT_EQ(unowned.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("3**************"));
}

TEST(List, AssignListFromAnEmptySourceLeavesTheSourcesKey)
{
    TZXList source(nullptr, TZXDataClass::Of<TZTLine>());
    source.ZXOpenKey()->ZXKikanID()->SetNumber(4);
    TZXList target(nullptr, TZXDataClass::Of<TZTLine>());
    // This item has to go although the source has none to put in its place; the key with 4 is
    // still taken over.
    target.ZXAdd();
    target.AssignList(&source);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.ZXOpenKey()->ZXKikanID()->Number(), 4);
}

// Counts the lines alive, to see which list frees them.
class TZTCounted : public TZXData {
    ZX_CLASS(TZTCounted)
public:
    explicit TZTCounted(TObject* AOwner = nullptr) : TZXData(AOwner) { ++alive; }
    ~TZTCounted() override { --alive; }
    // Shared by all objects of the class, so a test sets it to zero first and does not depend on
    // what ran before it.
    static inline int alive = 0;
};
ZX_REGISTER_CLASS(TZTCounted, TZXData)

TEST(List, AnOwningListFreesItsItemsAndAViewDoesNot)
{
    TZTCounted::alive = 0;
    {
        TZXList owning(nullptr, TZXDataClass::Of<TZTCounted>());
        owning.ZXAdd();
        owning.ZXAdd();
        owning.ZXInsert(0);
        EXPECT_EQ(TZTCounted::alive, 3);
        {
            // Lives in an inner block and so ends before the list that owns the items it refers
            // to.
            TZXList view;
            view.SetItemLinked(false);
            for (int i = 0; i < owning.Count(); ++i)
                view.AddRef(owning.Items(i));
            EXPECT_FALSE(view.Owns(0));
            // The owning list has the items 0, 1 and 2; the reversed view begins with item 2.
            view.ZXReverse();
            EXPECT_EQ(view.Items(0), owning.Items(2));
            view.Clear();
            EXPECT_EQ(TZTCounted::alive, 3);
            // A reference is put back so that the view is not empty when it ends. The count of 3
            // after the block thus covers its destructor as well as Clear.
            view.AddRef(owning.Items(0));
        }
        EXPECT_EQ(TZTCounted::alive, 3);
        owning.Delete(1);
        EXPECT_EQ(TZTCounted::alive, 2);
        owning.Clear();
        EXPECT_EQ(TZTCounted::alive, 0);
        // Left in the list so that the destructor has an item to free.
        owning.ZXAdd();
    }
    EXPECT_EQ(TZTCounted::alive, 0);
}

TEST(List, AViewThatCopiesAnotherListOwnsTheCopiesItMade)
{
    TZTCounted::alive = 0;
    {
        TZXList source(nullptr, TZXDataClass::Of<TZTCounted>());
        source.ZXAdd();
        source.ZXAdd();
        TZXList view(nullptr, TZXDataClass::Of<TZTCounted>());
        view.SetItemLinked(false);
        view.AddRef(source.Items(0));
        view.AssignList(&source);
        EXPECT_EQ(view.Count(), 2);
        EXPECT_NE(view.Items(0), source.Items(0));
        // Two items in the source and two copies in the view make 4; the reference the view held
        // before is gone without its item being freed.
        EXPECT_EQ(TZTCounted::alive, 4);
    }
    // The view frees the copies although it was set not to link its items; if it did not, 2 would
    // be left.
    EXPECT_EQ(TZTCounted::alive, 0);
}

TEST(List, DataStatusClearReachesEveryItem)
{
    TZXList list(nullptr, TZXDataClass::Of<TZTLine>());
    list.ZXAdd()->SetDataStatus(dsNewData);
    list.ZXAdd()->SetDataStatus(dsNewData);
    // An entry that is no data object. The status clearing has to step over it, and Data gives
    // null at its index though the entry is there.
    TZXText notData;
    list.AddRef(&notData);
    list.DataStatusClear();
    EXPECT_EQ(list.Data(0)->DataStatus(), dsNone);
    EXPECT_EQ(list.Data(1)->DataStatus(), dsNone);
    EXPECT_EQ(list.Data(2), nullptr);
}

TEST(List, WithoutAnItemClassNothingIsCreated)
{
    TZXList list;
    // With no item class there is nothing to create: the result is null and the list does not
    // grow.
    EXPECT_EQ(list.ZXAdd(), nullptr);
    EXPECT_EQ(list.Count(), 0);
}

TEST(CodeMaster, FindsCodesAndNamesAndCopiesItsCodeList)
{
    TZXCodeMasterA master;
    master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(3);
    // The code list has a key apart from the master's. It is filled by hand here, and the copy
    // below carries it over while the master's own key stays behind.
    master.CodeList()->OpenKeyAssign(master.ZXOpenKey());
    auto add = [&master](const char* code, const char* name) {
        auto* entry = static_cast<TZXCodeName*>(master.CodeList()->ZXAdd());
        entry->Code()->SetText(QString::fromUtf8(code));
        entry->Name()->SetText(QString::fromUtf8(name));
    };
    EXPECT_EQ(master.IndexOfCode(QStringLiteral("1")), -1);
    add("1", "男");
    add("2", "女");
    // Code 1 now belongs to two entries. The search by code stops at the first, index 0, while the
    // name of the second still leads to code 1.
    add("1", "重複");
    EXPECT_EQ(master.IndexOfCode(QStringLiteral("1")), 0);
    EXPECT_EQ(master.GetNameByCode(QStringLiteral("2")), QStringLiteral("女"));
    EXPECT_EQ(master.GetCodeByName(QStringLiteral("重複")), QStringLiteral("1"));
    EXPECT_EQ(master.GetNameByCode(QStringLiteral("9")), QString());
    EXPECT_EQ(master.FindByCode(QStringLiteral("1")), nullptr);

    TZXCodeMasterA copy;
    copy.Assign(&master);
    ASSERT_EQ(copy.CodeList()->Count(), 3);
    EXPECT_NE(copy.CodeList()->Items(0), master.CodeList()->Items(0));
    EXPECT_EQ(copy.GetNameByCode(QStringLiteral("2")), QStringLiteral("女"));
    EXPECT_EQ(copy.CodeList()->ZXOpenKey()->ZXUnyoGroupID()->Number(), 3);
    // The code master's own key is not copied.
    EXPECT_TRUE(copy.ZXOpenKey()->ZXUnyoGroupID()->IsNull());
    copy.Clear();
    EXPECT_EQ(copy.CodeList()->Count(), 0);
}

TEST(PersonList, JoinsTheNamesOfItsPersons)
{
    TZXPersonList list(nullptr, TZXDataClass::Of<TZXPerson>());
    static_cast<TZXPerson*>(list.ZXAdd())->PersonName()->SetFullName(0, QStringLiteral("山田 太郎"));
    static_cast<TZXPerson*>(list.ZXAdd())->PersonName()->SetFullName(0, QStringLiteral("鈴木 花子"));
    // Passed over when the names are joined: it leaves neither a text nor an extra separator.
    TZXText notAPerson;
    list.AddRef(&notAPerson);
    EXPECT_EQ(list.GetNameList(QStringLiteral("、")), QStringLiteral("山田 太郎、鈴木 花子"));
}

} // namespace

TEST(List, AnExtractedItemPassesToAnotherListThatFreesIt)
{
    TZTCounted::alive = 0;
    {
        TZXList target(nullptr, TZXDataClass::Of<TZTCounted>());
        {
            TZXList source(nullptr, TZXDataClass::Of<TZTCounted>());
            source.ZXAdd();
            TZXData* moving = source.ZXAdd();
            source.ZXAdd();
            // Hands the item to the caller as its owner and closes the gap: two of three entries
            // remain, and the item is no longer found in the source.
            std::unique_ptr<TObject> item = source.Extract(1);
            EXPECT_EQ(item.get(), moving);
            EXPECT_EQ(source.Count(), 2);
            EXPECT_EQ(source.IndexOf(moving), -1);
            target.Add(std::move(item));
            EXPECT_TRUE(target.Owns(0));
            // A referred-to entry has nothing to hand over; the owner keeps the item.
            source.AddRef(target.Items(0));
            // Index 2 is the reference just added. Null comes back, yet the entry is removed, as
            // the count of 2 shows, so the same index is out of range in the next call and throws.
            EXPECT_EQ(source.Extract(2), nullptr);
            EXPECT_EQ(source.Count(), 2);
            EXPECT_THROW(source.Extract(2), std::out_of_range);
        }
        // The source has freed its own two items. The moved one lives on in the target, which was
        // declared in the outer block.
        EXPECT_EQ(TZTCounted::alive, 1);
    }
    EXPECT_EQ(TZTCounted::alive, 0);
}
