#pragma once

// The update program's generation of the data-object classes: the framework's
// classes with the operations this generation adds.
//   - a data object can load itself on a thread of its own;
//   - a list counts its items through the caller's counter events and appends
//     copies of another list's items;
//   - an organisation number is found from an operation project;
//   - dates, date-times and numbers gain a few texts and tests.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>

namespace updater {

enum TThreadLoadStatus : quint8 {
    tlsNone,    // never loaded in the background
    tlsLoading, // a background load runs
    tlsLoaded,  // the last background load has ended
};

// The load a background load runs instead of LoadFromDB.
using TZXBasicLoadMethod = std::function<bool()>;

class TZXBasic;

// The thread of one background load of a data object: it runs the object's
// load at the lowest priority and marks the object loaded, whatever the load did.
class TZXBasicLoadThread : public QThread {
public:
    explicit TZXBasicLoadThread(TZXBasic& AZXTarget) : FZXTarget(AZXTarget) {}

protected:
    void run() override;

private:
    TZXBasic& FZXTarget;
};

// A data object that can load itself in the background.
//
// While ThreadLoadStatus is tlsLoading the load owns the object and the
// program's shared queries: the caller reads only ThreadLoadStatus, sets
// BreakLoad or calls ThreadTerminate. The status is published after the load
// has written the object, so a caller that sees tlsLoaded sees what was loaded.
// The object owns its thread: a new background load waits for the previous one
// to finish.
//
// A load writes the fields of the most derived class, which end before any
// destructor of this class runs. So the deletion of an object, whoever deletes
// it through whichever pointer (an owner list, a std::unique_ptr of any base),
// first asks the load to stop (BreakLoad) and waits for it, and only then
// destroys the object; no descendant does anything for it. An object of
// automatic storage is not deleted: it must see its load end (ThreadTerminate
// true) before it goes out of scope.
class TZXBasic : public ::TZXBasic {
    ZX_CLASS(TZXBasic)
public:
    explicit TZXBasic(TObject* AOwner = nullptr);
    ~TZXBasic() override;

    // The deletion described above (a destroying operator delete), and the
    // allocation it pairs with.
    static void* operator new(std::size_t ASize);
    void operator delete(TZXBasic* AObject, std::destroying_delete_t);
    // Frees the memory of an object whose construction failed.
    void operator delete(void* AMemory);

    TThreadLoadStatus ThreadLoadStatus() const { return FThreadLoadStatus.load(std::memory_order_acquire); }
    void SetThreadLoadStatus(TThreadLoadStatus Value) { FThreadLoadStatus.store(Value, std::memory_order_release); }
    const QString& ThreadName() const { return FThreadName; }
    void SetThreadName(const QString& Value) { FThreadName = Value; }
    const TZXBasicLoadMethod& ZXBasicLoadMethod() const { return FZXBasicLoadMethod; }
    void SetZXBasicLoadMethod(TZXBasicLoadMethod Value) { FZXBasicLoadMethod = std::move(Value); }

    // The request to stop a load early, safe to set and read from both threads.
    // A load of this generation looks at these, not at the framework's flag.
    bool BreakLoad() const { return FBreakLoad.load(std::memory_order_acquire); }
    void SetBreakLoad(bool Value) { FBreakLoad.store(Value, std::memory_order_release); }

    // Starts the load (ZXBasicLoadMethod, else LoadFromDB) on its own thread,
    // then lets the user interface process its pending messages once. The
    // status is tlsLoading from the moment this returns.
    void ThreadLoadFromDB();
    // Sets BreakLoad, then true at once when the status is tlsLoaded; otherwise
    // up to ACheckCnt times: true when the status is not tlsLoading, else let
    // the user interface process its messages and sleep AWaitTime milliseconds.
    // False when the load is still running after that.
    bool ThreadTerminate(unsigned AWaitTime, int ACheckCnt);

    // Clear.
    void UnLoad() { Clear(); }

private:
    friend class TZXBasicLoadThread;
    void RunBackgroundLoad();
    void WaitForBackgroundLoad();
    // Asks the load to stop and waits for it.
    void EndBackgroundLoad();

    std::atomic<TThreadLoadStatus> FThreadLoadStatus{tlsNone};
    std::unique_ptr<TZXBasicLoadThread> FZXBasicLoadThread;
    QString FThreadName;
    TZXBasicLoadMethod FZXBasicLoadMethod;
    std::atomic<bool> FBreakLoad{false};
};

// Called for each item while counting: may set AEqual to false to leave the item out.
using TCounterEqualEvent = std::function<void(int AType, TZXData* AZXData, bool& AEqual)>;
// Called for each counted item: gives the key of the group the item belongs to.
using TCounterGroupEvent = std::function<void(int AType, TZXData* AZXData, QString& AGroupKeys)>;

class TZXList : public ::TZXList {
    ZX_CLASS(TZXList)
public:
    explicit TZXList(TZXObject* AOwner = nullptr, TZXDataClass AZXDataClass = {});

    const TCounterEqualEvent& OnCounterEqual() const { return FOnCounterEqualEvent; }
    void SetOnCounterEqual(TCounterEqualEvent Value) { FOnCounterEqualEvent = std::move(Value); }
    const TCounterGroupEvent& OnCounterGroup() const { return FOnCounterGroupEvent; }
    void SetOnCounterGroup(TCounterGroupEvent Value) { FOnCounterGroupEvent = std::move(Value); }

    // Without counter events the number of items. Otherwise the items OnCounterEqual
    // keeps (all without it): with OnCounterGroup the number of distinct group
    // keys among them, else their number.
    int ZXCount(int AType) const;
    // Appends a new item copied from every data object of the source; other
    // items are skipped and the list's own items stay.
    void AddList(const ::TZXList* Source);

private:
    TCounterEqualEvent FOnCounterEqualEvent;
    TCounterGroupEvent FOnCounterGroupEvent;
};

class TZXKikanID : public ::TZXKikanID {
    ZX_CLASS(TZXKikanID)
public:
    TZXKikanID() = default;

    // The number becomes the first of the service organisations of the operation
    // project (-1 when that entry is no number); a project without any, or no
    // project, leaves it as it was. False only when the select failed or the
    // program has no connection.
    bool LoadKikanID(int AUnyoGroupID, int AUnyoProjectID);
};

// The date texts and test this generation adds, for dates and date-times alike.
template <class Base>
class TZXDateAdditions : public Base {
public:
    // Empty when null, else the date with its short weekday.
    QString WeekDayShortString() const;
    // Empty when null, else era, era year and month.
    QString WarekiMonthString() const;
    // The stored value equals ADateTime exactly, time included; null or not.
    bool IsEqualDateTime(TDateTime ADateTime) const { return Base::DateTime() == ADateTime; }
};

class TZXDate : public TZXDateAdditions<::TZXDate> {
    ZX_CLASS(TZXDate)
public:
    TZXDate() = default;
};

class TZXDateTime : public TZXDateAdditions<::TZXDateTime> {
    ZX_CLASS(TZXDateTime)
public:
    TZXDateTime() = default;
    // The current date and time.
    void SetCurDateTime();
};

class TZXNumber : public ::TZXNumber {
    ZX_CLASS(TZXNumber)
public:
    TZXNumber() = default;
    // The number read as minutes, written as hours and minutes; null or not.
    QString GetTimeText() const;
    QString TimeText() const { return GetTimeText(); }
};

} // namespace updater
