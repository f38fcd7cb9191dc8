#pragma once

// The data-object model: data objects made of registered members (TZXData), data
// objects that live in the database with an open key and virtual load, save and delete
// operations (TZXBasic), and lists of data objects of one item class (TZXList).
//
// Members are cleared and copied by their registration: Clear, ClearAll, Assign and
// AssignList walk the registration lists and dispatch on the member's class (list,
// field value or data object, string list). Assign pairs members by position.

#include "framework/core/ZXObject.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TZXAutoNumber;
class TZXBasic;
class TZXData;
class TZXList;
class TZXOpenKey;
class TZXRecordGuard;

enum TZXDataStatus : quint8 {
    dsNone,    // unchanged: as loaded or as created
    dsNewData, // a row added by the user that is not yet in the database
};

enum TZXDeleteMode : quint8 {
    zdmDelete,       // a real delete
    zdmDeleteInsert, // the delete that opens a save, after which the rows are written again
};

enum TZXAutoTiming : quint8 {
    atManual,   // numbered when the business code asks
    atCreating, // numbered when registered, inside the constructor
    atSaving,   // numbered at the start of every save while still null
};

// The screen behaviours a screen's settings combine.
enum TZXFormType : quint8 { ftDBLoad, ftDBSave, ftSaveMsg, ftSaveReturn, ftChangeMsg };

class TZXFormTypes {
public:
    TZXFormTypes() = default;
    TZXFormTypes(std::initializer_list<TZXFormType> types)
    {
        for (TZXFormType type : types)
            Include(type);
    }
    bool Contains(TZXFormType type) const { return (bits_ & bit(type)) != 0; }
    void Include(TZXFormType type) { bits_ |= bit(type); }
    void Exclude(TZXFormType type) { bits_ &= static_cast<quint8>(~bit(type)); }
    bool operator==(const TZXFormTypes&) const = default;

private:
    static quint8 bit(TZXFormType type) { return static_cast<quint8>(1u << type); }
    quint8 bits_ = 0;
};

// A class reference to TZXData or a descendant: creating through it calls the class's
// virtual constructor with the owner.
class TZXDataClass {
public:
    TZXDataClass() = default;
    // Raises std::invalid_argument when the class is not a data-object class.
    explicit TZXDataClass(const zx::ClassInfo& info);
    template <class C>
    static TZXDataClass Of()
    {
        return TZXDataClass(C::staticClass());
    }
    // The registered class of that name; an empty reference when there is none or it
    // is no data-object class.
    static TZXDataClass FindByName(QStringView className);

    explicit operator bool() const { return info_ != nullptr; }
    const zx::ClassInfo* Info() const { return info_; }
    QString ClassName() const;
    std::unique_ptr<TZXData> Create(TObject* AOwner) const;

private:
    const zx::ClassInfo* info_ = nullptr;
};

class TZXData : public TZXObject {
    ZX_CLASS(TZXData)
public:
    // Called with the root object of an XML exchange, the object whose property or the
    // list whose item is visited (none for the root element), the property value, item
    // or root, the default name (property name, list property name or class name), the
    // element name to use and a cancel flag that skips the property, item or document.
    using TOnXMLFilterSetEvent = std::function<void(TZXData* AOwner, TObject* AParentObject, TObject* AObject,
                                                    const QString& APropNameDefault, QString& APropName,
                                                    bool& ACancel)>;

    // The virtual constructor: descendants construct their members after it.
    explicit TZXData(TObject* AOwner = nullptr);
    ~TZXData() override;

    TObject* Owner() const { return FOwner; }
    // Takes the value only when it is a data object or a list; anything else leaves
    // the owner as it was.
    void SetOwner(TObject* Value);
    // The top of the owner chain: the last object reached walking up through data
    // objects and lists.
    TObject* RootOwner() const;
    // The nearest data object above this one, skipping lists.
    TZXData* Parent() const;
    // The position in the owner list, -1 when the owner is not a list.
    int Index() const;
    TZXData* NextData() const;
    TZXData* PriorData() const;
    // The first owner up the chain whose own class is named AClassName, ignoring case.
    TObject* FindOwner(QStringView AClassName) const;

    TZXDataStatus DataStatus() const { return FDataStatus; }
    void SetDataStatus(TZXDataStatus Value) { FDataStatus = Value; }
    void DataStatusClear() { FDataStatus = dsNone; }
    qint32 Tag() const { return FTag; }
    void SetTag(qint32 Value) { FTag = Value; }
    void* Data() const { return FData; }
    void SetData(void* Value) { FData = Value; }

    // Registers a member, owned by this object, and returns it; none is not registered.
    template <class T>
    T* MemberInsert(std::unique_ptr<T> Member)
    {
        T* member = Member.get();
        if (member != nullptr)
            FMemberList.push_back(std::move(Member));
        return member;
    }
    int MemberCount() const { return static_cast<int>(FMemberList.size()); }
    TObject* Member(int Index) const { return FMemberList.at(Index).get(); }
    // Room for that many members in all: a class with many members registers them
    // without the list growing step by step (thousands of records are made at once).
    void MemberReserve(int ACount) { FMemberList.reserve(static_cast<std::size_t>(ACount)); }

    // Registers an automatic number (a member registered separately) with its timing
    // and numbers the atCreating numbers at once.
    void AutoNumberInsert(TZXAutoNumber* AZXAutoNumber, TZXAutoTiming AZXAutoTiming);
    void AutoNumberRun(TZXAutoTiming AZXAutoTiming);
    void AutoNumberReset();
    const std::vector<TZXAutoNumber*>& AutoNumberList() const { return FAutoNumberList; }

    // Clears every member in registration order.
    void Clear() override;
    // Copies the source's data status and its members by position.
    void Assign(const TZXObject* Source) override;
    void MemberAssign(const TZXObject* Source);

    // Index 1 the name, 2 the key, any other the code: the text of the first member
    // marked so.
    virtual QString GetAutoSetString(int Index) const;
    QString AutoSetCode() const { return GetAutoSetString(0); }
    QString AutoSetName() const { return GetAutoSetString(1); }
    QString AutoSetKey() const { return GetAutoSetString(2); }

    // Whether the object may be deleted; a business class tells the user why not.
    virtual bool DeleteCheck();

    const TOnXMLFilterSetEvent& OnXMLFilterSet() const { return FOnXMLFilterSet; }
    void SetOnXMLFilterSet(TOnXMLFilterSetEvent Value) { FOnXMLFilterSet = std::move(Value); }

    // The object and everything reachable through its published properties as an XML
    // document (text, or a Shift-JIS file), and back. Loading a document of another
    // class warns and loads nothing; a document that cannot be read or parsed raises
    // zx::XmlError and leaves the object as it was.
    QString SaveToXMLText();
    void LoadFromXMLText(const QString& AXMLText);
    void SaveToXML(const QString& AFileName);
    void LoadFromXML(const QString& AFileName);
    QString SaveXML(bool AFileLoad, const QString& AParam);
    void LoadXML(bool AFileLoad, const QString& AParam);

protected:
    // The common dispatch of clearing and copying registered members.
    static void ClearMember(TObject* Member);
    static void AssignMember(TObject* Target, const TObject* Source);
    static void AssignMembers(const std::vector<std::unique_ptr<TObject>>& Targets,
                              const std::vector<std::unique_ptr<TObject>>& Sources);
    // The marked text of the first member of the list, or none.
    static bool FindAutoSetString(const std::vector<std::unique_ptr<TObject>>& Members, int Index,
                                  QString& Text);

private:
    TOnXMLFilterSetEvent FOnXMLFilterSet;
    TObject* FOwner = nullptr;
    TZXDataStatus FDataStatus = dsNone;
    std::vector<std::unique_ptr<TObject>> FMemberList;
    std::vector<TZXAutoNumber*> FAutoNumberList;
    qint32 FTag = 0;
    void* FData = nullptr;
};

class TZXBasic : public TZXData {
    ZX_CLASS(TZXBasic)
public:
    explicit TZXBasic(TObject* AOwner = nullptr);
    ~TZXBasic() override;

    // Made when first reached: the many data objects inside a loaded record (its
    // snapshots, transfer parts) mostly never use theirs.
    TZXOpenKey* ZXOpenKey() const;
    void SetZXOpenKey(std::unique_ptr<TZXOpenKey> Value);

    // Registers a key member: a part that identifies the object beyond the open key.
    template <class T>
    T* KeyInsert(std::unique_ptr<T> Key)
    {
        T* key = Key.get();
        if (key != nullptr)
            FKeyList.push_back(std::move(Key));
        return key;
    }
    int KeyCount() const { return static_cast<int>(FKeyList.size()); }
    void KeyReserve(int ACount) { FKeyList.reserve(static_cast<std::size_t>(ACount)); }
    TObject* Key(int Index) const { return FKeyList.at(Index).get(); }

    TZXDeleteMode DeleteMode() const { return FDeleteMode; }
    bool BreakLoad() const { return FBreakLoad; }
    void SetBreakLoad(bool Value) { FBreakLoad = Value; }

    // The members as TZXData does, then the open key and the key members.
    void Assign(const TZXObject* Source) override;
    // The key members first, then the members.
    QString GetAutoSetString(int Index) const override;

    virtual void OpenKeyAssign(const TZXOpenKey* AOpenKey);
    // Base: clears the content (not the key), notes the stored version of a guarded
    // record (see TZXRecordGuard) and answers true.
    virtual bool LoadFromDB();
    // Base: takes the on-save numbers; a guarded record then locks its stored row and
    // is refused (false, with a message, nothing written) when another workstation
    // changed it after it was loaded, or stored one under the key of a new record;
    // then deletes in delete-insert mode and answers what the delete answered. The
    // caller holds the transaction.
    virtual bool SaveToDB();
    virtual bool DeleteDB();
    // The delete of a record as a screen asks for it: a guarded record locks its
    // stored row and is refused (false, with a message, nothing deleted) when another
    // workstation changed or deleted it after it was loaded; then DeleteDB. The
    // caller holds the transaction. DeleteDB itself is the step a save or an owner
    // runs and checks nothing.
    bool DeleteRecord();
    // Clears the open key and the key members, then the content.
    virtual void ClearAll();
    virtual void LastKeySet();

    // What the saves of a record of its own hold against other workstations' saves;
    // none for objects that are no record. A record that is part of another (owned
    // by a data object or a list) is held by that one's guard, which its parent's
    // save checks: none then too.
    TZXRecordGuard* RecordGuard() const { return Owner() == nullptr ? FRecordGuard.get() : nullptr; }

    // A copy that is only read where it is held (masters a screen or a list shows and
    // never saves): its loads note no stored version, since no save of it is to compare
    // one, and so read only its rows; its saves and deletes are refused (false, nothing
    // written), so no write goes unguarded.
    void SetReadOnlyCopy() { FReadOnlyCopy = true; }
    bool ReadOnlyCopy() const { return FReadOnlyCopy; }

protected:
    // Given by the constructor of a record class.
    void SetRecordGuard(std::unique_ptr<TZXRecordGuard> AGuard);

private:
    friend class TZXList;
    // True while nobody has reached the open key since the object was made: the key is
    // then still blank, and a list made in the constructor need not copy it.
    bool OpenKeyUntouched() const { return !FOpenKeyReached; }

    std::unique_ptr<TZXRecordGuard> FRecordGuard;
    std::vector<std::unique_ptr<TObject>> FKeyList;
    mutable std::unique_ptr<TZXOpenKey> FZXOpenKey;
    // Set by every way into the key (the accessor, the published property, assigning).
    mutable bool FOpenKeyReached = false;
    TZXDeleteMode FDeleteMode = zdmDelete;
    bool FBreakLoad = false;
    bool FReadOnlyCopy = false;
};

// A list of data objects of one item class with its own open key, which it hands to
// every item it creates. Each entry is owned by the list when the list created it or
// was given it, and only referred to when it was added as a reference (the entries of
// a view over another list); clearing and destroying the list free what it owns.
// A blank key is made only when first reached: most lists inside a loaded line never
// use theirs.
class TZXList : public TObject {
    ZX_CLASS(TZXList)
public:
    // The list starts with its owner's key when the owner is a TZXBasic.
    explicit TZXList(TZXObject* AOwner = nullptr, TZXDataClass AZXDataClass = {});
    ~TZXList() override;
    static std::unique_ptr<TZXList> CreateZXList(TZXObject* AOwner, TZXDataClass AZXDataClass);

    // True for a list that owns its items (the default), false for a view.
    bool ItemLinked() const { return FItemLinked; }
    void SetItemLinked(bool Value) { FItemLinked = Value; }
    TZXDataClass ZXDataClass() const { return FZXDataClass; }
    void SetZXDataClass(TZXDataClass Value) { FZXDataClass = Value; }
    TZXOpenKey* ZXOpenKey() const;
    TZXObject* Owner() const { return FOwner; }
    void SetOwner(TZXObject* Value) { FOwner = Value; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TObject* Items(int Index) const { return FItems.at(Index).get(); }
    // The item as a data object; none when it is not one.
    TZXData* Data(int Index) const;
    QString CountText() const { return QString::number(Count()); }
    int IndexOf(const TObject* Item) const;
    bool Owns(int Index) const { return static_cast<bool>(FItems.at(Index).owned); }

    // Appends or inserts an item the list takes over.
    int Add(std::unique_ptr<TObject> Item);
    void Insert(int Index, std::unique_ptr<TObject> Item);
    // Appends or inserts a reference to an item owned elsewhere.
    int AddRef(TObject* Item);
    void InsertRef(int Index, TObject* Item);
    // Removes the entry, freeing the item when the list owns it.
    void Delete(int Index);
    // Removes the entry and hands its item over to the caller, who may give it to
    // another list; none for an entry the list only referred to.
    std::unique_ptr<TObject> Extract(int Index);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    // Puts the entries in the order of the comparison (a strict weak order),
    // keeping equal entries in their order; ownership stays as it was.
    void SortItems(const std::function<bool(const TObject* Item1, const TObject* Item2)>& Less);

    // A new item of the list's class owned by the caller, with the list as its owner and
    // the list's key; not added.
    std::unique_ptr<TZXData> ZXCreateObject();
    // A new item appended (inserted) and owned by the list; none without an item class.
    TZXData* ZXAdd();
    TZXData* ZXInsert(int Index);
    void ZXReverse();

    virtual void OpenKeyAssign(const TZXOpenKey* AOpenKey);
    virtual bool LoadFromDB() { return true; }
    virtual bool SaveToDB() { return true; }
    virtual bool DeleteDB() { return true; }
    // Frees the owned items and empties the list.
    virtual void Clear();
    // Empties the list, takes the source's key and appends a new copy of every item.
    virtual void AssignList(const TZXList* Source);
    void DataStatusClear();

private:
    struct Entry {
        std::unique_ptr<TObject> owned;
        TObject* borrowed = nullptr;
        TObject* get() const { return owned ? owned.get() : borrowed; }
    };

    bool FItemLinked = true;
    TZXDataClass FZXDataClass;
    // None until reached: the list's key is blank until then.
    mutable std::unique_ptr<TZXOpenKey> FZXOpenKey;
    TZXObject* FOwner = nullptr;
    std::vector<Entry> FItems;
};
