#include "updater/ZXClassA.h"

#include "framework/core/TextConversion.h"
#include "platform/db/Query.h"
#include "updater/ZXLink.h"
#include "updater/ZXRoutine.h"
#include "updater/ZXSql.h"

#include <QCoreApplication>

#include <set>

namespace updater {

ZX_REGISTER_CLASS(TZXBasic, ::TZXBasic)
ZX_REGISTER_CLASS(TZXList, ::TZXList)
ZX_REGISTER_CLASS(TZXKikanID, ::TZXKikanID)
ZX_REGISTER_CLASS(TZXDate, ::TZXDate)
ZX_REGISTER_CLASS(TZXDateTime, ::TZXDateTime)
ZX_REGISTER_CLASS(TZXNumber, ::TZXNumber)

namespace {

void processPendingMessages()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
}

} // namespace

// TZXBasicLoadThread

void TZXBasicLoadThread::run()
{
    setPriority(QThread::LowestPriority);
    FZXTarget.RunBackgroundLoad();
}

// TZXBasic

TZXBasic::TZXBasic(TObject* AOwner) : ::TZXBasic(AOwner) {}

TZXBasic::~TZXBasic()
{
    // Deleted objects have ended their load already; an automatic one must have
    // seen it end, since its descendants' fields are gone by now.
    Q_ASSERT_X(ThreadLoadStatus() != tlsLoading, "updater::TZXBasic",
               "a data object went out of scope while its background load ran");
    EndBackgroundLoad();
}

void* TZXBasic::operator new(std::size_t ASize)
{
    return ::operator new(ASize);
}

void TZXBasic::operator delete(TZXBasic* AObject, std::destroying_delete_t)
{
    AObject->EndBackgroundLoad();
    // The start of the most derived object, which is what was allocated.
    void* const memory = dynamic_cast<void*>(AObject);
    AObject->~TZXBasic();
    ::operator delete(memory);
}

void TZXBasic::operator delete(void* AMemory)
{
    ::operator delete(AMemory);
}

void TZXBasic::EndBackgroundLoad()
{
    SetBreakLoad(true);
    WaitForBackgroundLoad();
}

void TZXBasic::WaitForBackgroundLoad()
{
    if (FZXBasicLoadThread != nullptr) {
        FZXBasicLoadThread->wait();
        FZXBasicLoadThread.reset();
    }
}

void TZXBasic::ThreadLoadFromDB()
{
    // One load at a time writes the object.
    WaitForBackgroundLoad();
    // Loading from now on, so that a caller asking at once does not take the
    // load for ended before its thread has begun.
    SetThreadLoadStatus(tlsLoading);
    FZXBasicLoadThread = std::make_unique<TZXBasicLoadThread>(*this);
    FZXBasicLoadThread->start();
    processPendingMessages();
}

void TZXBasic::RunBackgroundLoad()
{
    SetThreadLoadStatus(tlsLoading);
    try {
        if (FZXBasicLoadMethod)
            FZXBasicLoadMethod();
        else
            LoadFromDB();
    } catch (...) {
        // The result of a background load is not kept, a failure included; an
        // exception must not end the program from a thread.
    }
    SetThreadLoadStatus(tlsLoaded);
}

bool TZXBasic::ThreadTerminate(unsigned AWaitTime, int ACheckCnt)
{
    SetBreakLoad(true);
    if (ThreadLoadStatus() == tlsLoaded)
        return true;
    for (int check = 0; check < ACheckCnt; ++check) {
        if (ThreadLoadStatus() != tlsLoading)
            return true;
        processPendingMessages();
        QThread::msleep(AWaitTime);
    }
    return false;
}

// TZXList

TZXList::TZXList(TZXObject* AOwner, TZXDataClass AZXDataClass) : ::TZXList(AOwner, AZXDataClass) {}

int TZXList::ZXCount(int AType) const
{
    if (!FOnCounterEqualEvent && !FOnCounterGroupEvent)
        return Count();
    int counted = 0;
    std::set<QString> groupKeys;
    for (int index = 0; index < Count(); ++index) {
        TZXData* item = Data(index);
        bool equal = true;
        if (FOnCounterEqualEvent)
            FOnCounterEqualEvent(AType, item, equal);
        if (!equal)
            continue;
        if (FOnCounterGroupEvent) {
            QString keys;
            FOnCounterGroupEvent(AType, item, keys);
            groupKeys.insert(keys);
        } else {
            ++counted;
        }
    }
    return FOnCounterGroupEvent ? static_cast<int>(groupKeys.size()) : counted;
}

void TZXList::AddList(const ::TZXList* Source)
{
    if (Source == nullptr || Source == this)
        return;
    for (int index = 0; index < Source->Count(); ++index) {
        const TObject* item = Source->Items(index);
        if (!zx::isClassType(item, u"TZXData"))
            continue;
        if (TZXData* copy = ZXAdd())
            copy->Assign(static_cast<const TZXData*>(item));
    }
}

// TZXKikanID

bool TZXKikanID::LoadKikanID(int AUnyoGroupID, int AUnyoProjectID)
{
    TFuncParam* context = FuncParam();
    if (context == nullptr || context->clQuery1 == nullptr)
        return false;
    TZXSQL& builder = ZXS();
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("GROUPWARE.UG運用事業"));
    builder.AddField(QStringLiteral("サービス機関IDS"));
    builder.AddWhereString(QStringLiteral("運用グループID = ") + QString::number(AUnyoGroupID));
    builder.AddWhereString(QStringLiteral("運用事業ID  = ") + QString::number(AUnyoProjectID));
    builder.Run();
    const bool failed = builder.Error();
    if (!failed && !builder.GetEOF()) {
        const QString ids = builder.LoadString(QStringLiteral("サービス機関IDS"));
        if (!ids.isEmpty())
            SetNumber(zx::strToIntDef(ids.section(QLatin1Char(','), 0, 0), -1));
    }
    builder.Fin();
    return !failed;
}

// TZXDateAdditions

template <class Base>
QString TZXDateAdditions<Base>::WeekDayShortString() const
{
    return Base::IsNull() ? QString() : ZXR().DWeekDayShortString(Base::DateTime());
}

template <class Base>
QString TZXDateAdditions<Base>::WarekiMonthString() const
{
    return Base::IsNull() ? QString() : ZXR().DWarekiMonthString(Base::DateTime());
}

template class TZXDateAdditions<::TZXDate>;
template class TZXDateAdditions<::TZXDateTime>;

void TZXDateTime::SetCurDateTime()
{
    SetDateTime(rtl::now());
}

QString TZXNumber::GetTimeText() const
{
    return ZXR().TMinToTimeText(Number());
}

} // namespace updater
