/*
 * Data objects here clear and copy themselves by walking their registered members, dispatching on
 * each member's class, so nested lists and objects recurse through their own Clear, Assign or
 * AssignList. Owner pointers lead upward through objects and lists, and the navigation methods
 * follow that chain. The open key travels the other way, from a record to a list made in it and on
 * to the items that list creates, and is only allocated when needed. Loading clears the content
 * before asking the record guard; saving runs the on-save numbers, lets the guard check, then
 * deletes in delete-insert mode.
 */
#include "framework/core/ZXData.h"


#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXXmlExchange.h"

#include <algorithm>
#include <stdexcept>

ZX_REGISTER_CLASS(TZXData, TZXObject)
ZX_REGISTER_CLASS(TZXBasic, TZXData, zx::publish(QStringLiteral("_OpenKey"), &TZXBasic::ZXOpenKey))
ZX_REGISTER_CLASS(TZXList, TObject)

using zx::zx_cast;

// TZXDataClass

TZXDataClass::TZXDataClass(const zx::ClassInfo& info) : info_(&info)
{
    if (!info.inheritsFrom(TZXData::staticClass()))
        throw std::invalid_argument(info.name().toStdString() + " is not a data-object class");
}

TZXDataClass TZXDataClass::FindByName(QStringView className)
{
    const zx::ClassInfo* info = zx::ClassRegistry::instance().find(className);
    // Tested before constructing, because the constructor throws for such a class while a lookup
    // by name answers an empty reference.
    if (info == nullptr || !info->inheritsFrom(TZXData::staticClass()))
        return {};
    return TZXDataClass(*info);
}

QString TZXDataClass::ClassName() const
{
    return info_ != nullptr ? info_->name() : QString();
}

std::unique_ptr<TZXData> TZXDataClass::Create(TObject* AOwner) const
{
    if (info_ == nullptr)
        return nullptr;
    std::unique_ptr<TObject> object = info_->create(AOwner);
    // The cast is tested while the unique_ptr still owns the object, so a wrong class is destroyed
    // here; release happens only once the type is certain.
    if (zx_cast<TZXData>(object.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<TZXData>(static_cast<TZXData*>(object.release()));
}

// TZXData

TZXData::TZXData(TObject* AOwner)
{
    SetOwner(AOwner);
}

TZXData::~TZXData() = default;

// Null matches neither class, so an owner can be replaced through this method but not taken away.
void TZXData::SetOwner(TObject* Value)
{
    if (zx_cast<TZXData>(Value) != nullptr || zx_cast<TZXList>(Value) != nullptr)
        FOwner = Value;
}

TObject* TZXData::RootOwner() const
{
    // The walk starts at the object itself, so one without an owner is its own root; the
    // const_cast is needed to return it.
    TObject* current = const_cast<TZXData*>(this);
    for (;;) {
        TObject* next = nullptr;
        if (const TZXData* data = zx_cast<TZXData>(current))
            next = data->FOwner;
        else if (const TZXList* list = zx_cast<TZXList>(current))
            next = list->Owner();
        if (next == nullptr)
            return current;
        current = next;
    }
}

TZXData* TZXData::Parent() const
{
    TObject* current = FOwner;
    while (current != nullptr) {
        if (TZXData* data = zx_cast<TZXData>(current))
            return data;
        // Only lists are stepped over: for an item in a list owned by a record the answer is the
        // record, and a list without an owner ends the walk with none.
        const TZXList* list = zx_cast<TZXList>(current);
        if (list == nullptr)
            return nullptr;
        current = list->Owner();
    }
    return nullptr;
}

// The search runs in the owner list, not in a view that merely refers to the item. It is linear,
// and so are NextData and PriorData, which call it.
int TZXData::Index() const
{
    const TZXList* list = zx_cast<TZXList>(FOwner);
    return list != nullptr ? list->IndexOf(this) : -1;
}

TZXData* TZXData::NextData() const
{
    const TZXList* list = zx_cast<TZXList>(FOwner);
    const int index = Index();
    // Index is also -1 for an item whose owner list does not hold it yet, as after ZXCreateObject.
    // In a list of 3, index 2 gives 3 >= 3 and so no next item.
    if (list == nullptr || index < 0 || index + 1 >= list->Count())
        return nullptr;
    return list->Data(index + 1);
}

TZXData* TZXData::PriorData() const
{
    const TZXList* list = zx_cast<TZXList>(FOwner);
    const int index = Index();
    if (list == nullptr || index <= 0)
        return nullptr;
    return list->Data(index - 1);
}

TObject* TZXData::FindOwner(QStringView AClassName) const
{
    // Starts above the object, which therefore never finds itself.
    TObject* current = FOwner;
    while (current != nullptr) {
        if (current->ClassName().compare(AClassName, Qt::CaseInsensitive) == 0)
            return current;
        if (const TZXData* data = zx_cast<TZXData>(current))
            current = data->FOwner;
        else if (const TZXList* list = zx_cast<TZXList>(current))
            current = list->Owner();
        else
            return nullptr;
    }
    return nullptr;
}

void TZXData::AutoNumberInsert(TZXAutoNumber* AZXAutoNumber, TZXAutoTiming AZXAutoTiming)
{
    if (AZXAutoNumber == nullptr)
        return;
    AZXAutoNumber->SetOwner(this);
    if (TZXList* list = zx_cast<TZXList>(FOwner))
        AZXAutoNumber->SetOwnerList(list);
    AZXAutoNumber->SetZXAutoTiming(AZXAutoTiming);
    // Only a plain pointer is kept, so the number must live as long as this object; registering it
    // with MemberInsert as well ensures that.
    FAutoNumberList.push_back(AZXAutoNumber);
    // Runs over the whole list, so atCreating numbers registered earlier are asked again with each
    // further insert, whatever the new number's timing.
    AutoNumberRun(atCreating);
}

void TZXData::AutoNumberRun(TZXAutoTiming AZXAutoTiming)
{
    for (TZXAutoNumber* number : FAutoNumberList) {
        if (number->ZXAutoTiming() == AZXAutoTiming)
            number->ZXGetAndSetNewNumber();
    }
}

void TZXData::AutoNumberReset()
{
    for (TZXAutoNumber* number : FAutoNumberList)
        number->Clear();
}

void TZXData::ClearMember(TObject* Member)
{
    // TZXList descends from TObject and not from TZXObject, hence its own branch. A member of any
    // other class is left untouched.
    if (TZXList* list = zx_cast<TZXList>(Member))
        list->Clear();
    else if (TZXObject* object = zx_cast<TZXObject>(Member))
        object->Clear();
    else if (TStringList* strings = zx_cast<TStringList>(Member))
        strings->Clear();
}

void TZXData::AssignMember(TObject* Target, const TObject* Source)
{
    if (TZXList* list = zx_cast<TZXList>(Target)) {
        if (const TZXList* source = zx_cast<TZXList>(Source))
            list->AssignList(source);
    } else if (TZXObject* object = zx_cast<TZXObject>(Target)) {
        // A source that is no TZXObject arrives as null, so an Assign override must cope with
        // null, as MemberAssign does by returning.
        object->Assign(zx_cast<TZXObject>(Source));
    } else if (TStringList* strings = zx_cast<TStringList>(Target)) {
        if (const TStringList* source = zx_cast<TStringList>(Source))
            strings->SetStrings(source->Strings());
    }
}

void TZXData::AssignMembers(const std::vector<std::unique_ptr<TObject>>& Targets,
                            const std::vector<std::unique_ptr<TObject>>& Sources)
{
    // With 5 targets and 3 sources, members 0 to 2 are copied and 3 and 4 keep their content.
    // Registration order decides the pairs, so changing it in one class changes what is copied
    // from another.
    const std::size_t common = std::min(Targets.size(), Sources.size());
    for (std::size_t i = 0; i < common; ++i)
        AssignMember(Targets[i].get(), Sources[i].get());
}

void TZXData::Clear()
{
    // Data status, tag and owner are not members and survive a clear.
    for (const auto& member : FMemberList)
        ClearMember(member.get());
}

void TZXData::Assign(const TZXObject* Source)
{
    MemberAssign(Source);
}

void TZXData::MemberAssign(const TZXObject* Source)
{
    const TZXData* source = zx_cast<TZXData>(Source);
    // The owner, tag and data pointer are not copied either, so the target keeps its place in its
    // own tree.
    if (source == nullptr || source == this)
        return;
    FDataStatus = source->FDataStatus;
    AssignMembers(FMemberList, source->FMemberList);
}

bool TZXData::FindAutoSetString(const std::vector<std::unique_ptr<TObject>>& Members, int Index, QString& Text)
{
    const TListAutoSetType wanted = Index == 1 ? laName : Index == 2 ? laKey : laCode;
    for (const auto& member : Members) {
        if (const TZXText* text = zx_cast<TZXText>(member.get())) {
            if (text->ListAutoSetType() == wanted) {
                Text = text->Text();
                return true;
            }
        } else if (const TZXNumber* number = zx_cast<TZXNumber>(member.get())) {
            if (number->ListAutoSetType() == wanted) {
                Text = number->GetNumberText();
                return true;
            }
        }
    }
    // Text is left as the caller passed it, which is why GetAutoSetString can return its empty
    // string without testing the result.
    return false;
}

QString TZXData::GetAutoSetString(int Index) const
{
    QString text;
    FindAutoSetString(FMemberList, Index, text);
    return text;
}

bool TZXData::DeleteCheck()
{
    return true;
}

QString TZXData::SaveToXMLText()
{
    return SaveXML(false, QString());
}

void TZXData::LoadFromXMLText(const QString& AXMLText)
{
    LoadXML(false, AXMLText);
}

void TZXData::SaveToXML(const QString& AFileName)
{
    SaveXML(true, AFileName);
}

void TZXData::LoadFromXML(const QString& AFileName)
{
    LoadXML(true, AFileName);
}

// With AFileLoad true AParam is a file name; with false the document is exchanged as text, which a
// save returns and a load takes from AParam.
QString TZXData::SaveXML(bool AFileLoad, const QString& AParam)
{
    return zx::saveDataObjectXml(*this, AFileLoad, AParam);
}

void TZXData::LoadXML(bool AFileLoad, const QString& AParam)
{
    zx::loadDataObjectXml(*this, AFileLoad, AParam);
}

// TZXBasic

namespace {

// What an object's key holds while it is not made: assigning it to a key not made yet
// leaves that one unmade.
const TZXOpenKey& blankKey()
{
    // The OpenKeyAssign methods recognise this key by its address, not its content. Another key
    // that happens to be blank is copied normally and makes the target's key.
    static const TZXOpenKey key;
    return key;
}

} // namespace

TZXBasic::TZXBasic(TObject* AOwner) : TZXData(AOwner) {}

TZXOpenKey* TZXBasic::ZXOpenKey() const
{
    // Set even for a caller that only reads, because the returned pointer lets the key be changed
    // later without this object noticing.
    FOpenKeyReached = true;
    if (FZXOpenKey == nullptr)
        FZXOpenKey = std::make_unique<TZXOpenKey>();
    return FZXOpenKey.get();
}

TZXBasic::~TZXBasic() = default;

void TZXBasic::SetZXOpenKey(std::unique_ptr<TZXOpenKey> Value)
{
    // Null is ignored. Replacing the key destroys the old one, so pointers obtained earlier from
    // ZXOpenKey must not be used afterwards.
    if (Value != nullptr) {
        FZXOpenKey = std::move(Value);
        FOpenKeyReached = true;
    }
}

void TZXBasic::Assign(const TZXObject* Source)
{
    TZXData::Assign(Source);
    const TZXBasic* source = zx_cast<TZXBasic>(Source);
    if (source == nullptr || source == this)
        return;
    // The blank key empties a key the target already has but does not make one where there is
    // none. A source that is a plain TZXData has given its members by now and never gets this far.
    OpenKeyAssign(source->FZXOpenKey != nullptr ? source->FZXOpenKey.get() : &blankKey());
    AssignMembers(FKeyList, source->FKeyList);
}

QString TZXBasic::GetAutoSetString(int Index) const
{
    QString text;
    // A marked key member wins even when its text is empty; the ordinary members are consulted
    // only if no key member carries the mark.
    if (FindAutoSetString(FKeyList, Index, text))
        return text;
    return TZXData::GetAutoSetString(Index);
}

void TZXBasic::OpenKeyAssign(const TZXOpenKey* AOpenKey)
{
    if (AOpenKey == &blankKey() && FZXOpenKey == nullptr)
        return;
    ZXOpenKey()->Assign(AOpenKey);
}

bool TZXBasic::LoadFromDB()
{
    FBreakLoad = false;
    // The open key and key members stay, so a descendant can still use them to find the rows.
    Clear();
    TZXRecordGuard* guard = RecordGuard();
    // The tests run left to right, so the guard is told of the load only for a record that has one
    // and is not a read-only copy.
    return FReadOnlyCopy || guard == nullptr || guard->Loaded();
}

void TZXBasic::SetRecordGuard(std::unique_ptr<TZXRecordGuard> AGuard)
{
    FRecordGuard = std::move(AGuard);
}

bool TZXBasic::SaveToDB()
{
    if (FReadOnlyCopy)
        return false;
    // Runs before the guard's check, so a save that is then refused has already run its on-save
    // numbers.
    AutoNumberRun(atSaving);
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->CheckBeforeSave())
        return false;
    // The delete mode goes back to a real delete however the delete ends.
    struct DeleteModeScope {
        TZXDeleteMode& mode;
        // Tying the mode to a scope restores it on an exception as well as on a normal return.
        explicit DeleteModeScope(TZXDeleteMode& m) : mode(m) { mode = zdmDeleteInsert; }
        ~DeleteModeScope() { mode = zdmDelete; }
    } scope(FDeleteMode);
    // DeleteDB is virtual and finishes before the scope ends, so an override sees zdmDeleteInsert
    // here and can tell a save from a real delete.
    return DeleteDB();
}

bool TZXBasic::DeleteDB()
{
    // The base deletes nothing; its answer only refuses read-only copies.
    return !FReadOnlyCopy;
}

bool TZXBasic::DeleteRecord()
{
    if (FReadOnlyCopy)
        return false;
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->CheckBeforeDelete())
        return false;
    return DeleteDB();
}

void TZXBasic::ClearAll()
{
    // A key never made is already blank, so none is allocated just to be cleared.
    if (FZXOpenKey != nullptr)
        FZXOpenKey->Clear();
    for (const auto& key : FKeyList)
        ClearMember(key.get());
    Clear();
}

void TZXBasic::LastKeySet() {}

// TZXList

TZXList::TZXList(TZXObject* AOwner, TZXDataClass AZXDataClass) : FZXDataClass(AZXDataClass), FOwner(AOwner)
{
    // An owner still being made holds a blank key: the list's own stays unmade.
    if (const TZXBasic* owner = zx_cast<TZXBasic>(AOwner); owner != nullptr && !owner->OpenKeyUntouched())
        TZXList::OpenKeyAssign(owner->FZXOpenKey.get());
}

TZXOpenKey* TZXList::ZXOpenKey() const
{
    if (FZXOpenKey == nullptr)
        FZXOpenKey = std::make_unique<TZXOpenKey>();
    return FZXOpenKey.get();
}

TZXList::~TZXList()
{
    // Inside a destructor this runs TZXList's own Clear, not a descendant's override. It frees the
    // items while the list is still a valid, empty object.
    Clear();
}

std::unique_ptr<TZXList> TZXList::CreateZXList(TZXObject* AOwner, TZXDataClass AZXDataClass)
{
    return std::make_unique<TZXList>(AOwner, AZXDataClass);
}

TZXData* TZXList::Data(int Index) const
{
    // Items checks its range, so a bad index, negative ones included, throws std::out_of_range
    // instead of giving none.
    return zx_cast<TZXData>(Items(Index));
}

int TZXList::IndexOf(const TObject* Item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == Item)
            return static_cast<int>(i);
    }
    return -1;
}

int TZXList::Add(std::unique_ptr<TObject> Item)
{
    // The item's owner pointer is not changed. Items from ZXCreateObject already point to this
    // list; others keep the owner they had, and that one decides their Index.
    FItems.push_back(Entry{std::move(Item), nullptr});
    return Count() - 1;
}

void TZXList::Insert(int Index, std::unique_ptr<TObject> Item)
{
    // Index equal to Count is allowed and appends.
    if (Index < 0 || Index > Count())
        throw std::out_of_range("TZXList::Insert: index out of bounds");
    FItems.insert(FItems.begin() + Index, Entry{std::move(Item), nullptr});
}

int TZXList::AddRef(TObject* Item)
{
    // The list never frees this item, so its real owner must keep it alive for as long as the
    // entry stays.
    FItems.push_back(Entry{nullptr, Item});
    return Count() - 1;
}

void TZXList::InsertRef(int Index, TObject* Item)
{
    if (Index < 0 || Index > Count())
        throw std::out_of_range("TZXList::InsertRef: index out of bounds");
    FItems.insert(FItems.begin() + Index, Entry{nullptr, Item});
}

void TZXList::Delete(int Index)
{
    // Held in a local so that an owned item is destroyed only after its entry has left the list.
    Entry removed = std::move(FItems.at(Index));
    FItems.erase(FItems.begin() + Index);
}

std::unique_ptr<TObject> TZXList::Extract(int Index)
{
    Entry removed = std::move(FItems.at(Index));
    FItems.erase(FItems.begin() + Index);
    // The item still names this list as its owner until SetOwner gives it another.
    return std::move(removed.owned);
}

void TZXList::Exchange(int Index1, int Index2)
{
    // Whole entries are swapped, so ownership moves along with the item.
    std::swap(FItems.at(Index1), FItems.at(Index2));
}

void TZXList::SortItems(const std::function<bool(const TObject* Item1, const TObject* Item2)>& Less)
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&Less](const Entry& a, const Entry& b) { return Less(a.get(), b.get()); });
}

void TZXList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    Entry moving = std::move(FItems.at(CurIndex));
    FItems.erase(FItems.begin() + CurIndex);
    if (NewIndex < 0 || NewIndex > Count())
        throw std::out_of_range("TZXList::Move: index out of bounds");
    // NewIndex counts positions after the removal: in A, B, C, D, moving 0 to 2 leaves B, C, D and
    // then gives B, C, A, D.
    FItems.insert(FItems.begin() + NewIndex, std::move(moving));
}

std::unique_ptr<TZXData> TZXList::ZXCreateObject()
{
    // Without an item class this is null; the cast below then finds nothing and null is returned.
    std::unique_ptr<TZXData> item = FZXDataClass.Create(this);
    // A list whose key was never made hands on a blank one, which leaves the item's unmade.
    if (TZXBasic* basic = zx_cast<TZXBasic>(item.get()))
        basic->OpenKeyAssign(FZXOpenKey != nullptr ? FZXOpenKey.get() : &blankKey());
    return item;
}

TZXData* TZXList::ZXAdd()
{
    std::unique_ptr<TZXData> item = ZXCreateObject();
    TZXData* added = item.get();
    if (added != nullptr)
        Add(std::move(item));
    return added;
}

TZXData* TZXList::ZXInsert(int Index)
{
    std::unique_ptr<TZXData> item = ZXCreateObject();
    TZXData* inserted = item.get();
    if (inserted != nullptr)
        Insert(Index, std::move(item));
    return inserted;
}

void TZXList::ZXReverse()
{
    std::reverse(FItems.begin(), FItems.end());
}

void TZXList::OpenKeyAssign(const TZXOpenKey* AOpenKey)
{
    if (AOpenKey == &blankKey() && FZXOpenKey == nullptr)
        return;
    ZXOpenKey()->Assign(AOpenKey);
}

void TZXList::Clear()
{
    // Taken out first, so that an item's destructor never sees a half-emptied list.
    std::vector<Entry> items = std::move(FItems);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The items
    // themselves die when the local vector goes out of scope.
    FItems.clear();
}

void TZXList::AssignList(const TZXList* Source)
{
    // Assigning a list to itself must stop here, since the Clear below would destroy the items to
    // be copied.
    if (Source == nullptr || Source == this)
        return;
    Clear();
    // Done before the loop because ZXCreateObject hands this key to each new item. If neither list
    // has made a key, both stay without one.
    if (Source->FZXOpenKey != nullptr || FZXOpenKey != nullptr)
        ZXOpenKey()->Assign(Source->FZXOpenKey != nullptr ? Source->FZXOpenKey.get() : &blankKey());
    for (int i = 0; i < Source->Count(); ++i) {
        // Copies take this list's item class, not the source item's, and are owned here even where
        // the source only referred to them.
        std::unique_ptr<TZXData> item = ZXCreateObject();
        if (item == nullptr)
            continue;
        // Runs after the item received the list's key, so a TZXBasic item ends up with its source
        // item's own key.
        item->Assign(zx_cast<TZXObject>(Source->Items(i)));
        Add(std::move(item));
    }
}

void TZXList::DataStatusClear()
{
    for (const Entry& entry : FItems) {
        // Only direct items are reset; objects in lists nested inside them keep their status.
        if (TZXData* data = zx_cast<TZXData>(entry.get()))
            data->DataStatusClear();
    }
}
