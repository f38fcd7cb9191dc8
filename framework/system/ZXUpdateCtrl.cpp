/*
 * Decides whether this workstation's copy of the master data is older than the last change
 * recorded in the database, and has it reloaded when it is. CheckMasterUpdate drives the work:
 * IsUpdated compares the change row with the entry in memory, the host context reloads, and
 * SetUpdateTime then moves the entry to the row's time, so that the next check finds nothing new.
 * The entries live in memory only.
 */
#include "framework/system/ZXUpdateCtrl.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

ZX_REGISTER_CLASS(TZXUpdateTime, TZXBasic)
ZX_REGISTER_CLASS(TZXUpdateCtrl, TZXBasic)

namespace {

// Null while there is no host context; SetUpdateTime then takes the local clock.
db::Query* updateQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery5 : nullptr;
}

// The loading window for as long as the object lives.
class LoadingWindow {
public:
    LoadingWindow() { zxcommon::fOpenLoading(); }
    // Runs when the reload throws as well, so the window does not stay open.
    ~LoadingWindow() { zxcommon::pCloseLoading(); }
    // A copy would close the window a second time.
    LoadingWindow(const LoadingWindow&) = delete;
    LoadingWindow& operator=(const LoadingWindow&) = delete;
};

} // namespace

TZXUpdateTime::TZXUpdateTime(TObject* AOwner) : TZXBasic(AOwner)
{
    FKind = MemberInsert(std::make_unique<TZXNumber>());
    FUpdateTime = MemberInsert(std::make_unique<TZXDateTime2>());
}

TZXUpdateCtrl::TZXUpdateCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUpdateTime>()));
}

// SetUpdateTime adds an entry only when this search finds none, so it keeps one entry per kind,
// group and project.
TZXUpdateTime* TZXUpdateCtrl::FindUpdateTime(int AKind, int AUnyoGroupID, int AUnyoProjectID) const
{
    for (int index = 0; index < FList->Count(); ++index) {
        auto* entry = static_cast<TZXUpdateTime*>(FList->Items(index));
        const TZXOpenKey& key = *entry->ZXOpenKey();
        if (entry->Kind()->Number() == AKind && key.ZXUnyoGroupID()->Number() == AUnyoGroupID
            && key.ZXUnyoProjectID()->Number() == AUnyoProjectID)
            return entry;
    }
    return nullptr;
}

bool TZXUpdateCtrl::ReadChangeTime(int AKind, int AUnyoGroupID, int AUnyoProjectID, TDateTime& AChangeTime)
{
    TZXNumber group;
    group.SetNumber(AUnyoGroupID);
    TZXNumber project;
    project.SetNumber(AUnyoProjectID);
    TZXNumber kind;
    // Kinds count from 0 in memory and from 1 in the table: kMasterKind 0 is looked up as 業務種類ID
    // 1.
    kind.SetNumber(AKind + 1);
    TZXSQL& sql = ZXS();
    sql.Ini(updateQuery(), rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SC更新日時管理"));
    sql.AddField(QStringLiteral("更新日時"));
    sql.AddWhereEqual(QStringLiteral("運用グループID"), &group);
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), &project);
    sql.AddWhereEqual(QStringLiteral("業務種類ID"), &kind);
    sql.Run();
    // A failed select answers like a missing row, and AChangeTime keeps the caller's value.
    const bool found = !sql.Error() && !sql.GetEOF();
    if (found)
        AChangeTime = sql.LoadDateTime(QStringLiteral("更新日時"));
    sql.Fin();
    return found;
}

bool TZXUpdateCtrl::IsUpdated(int AKind, int AUnyoGroupID, int AUnyoProjectID)
{
    TDateTime changed = 0;
    if (!ReadChangeTime(AKind, AUnyoGroupID, AUnyoProjectID, changed))
        return false;
    const TZXUpdateTime* entry = FindUpdateTime(AKind, AUnyoGroupID, AUnyoProjectID);
    // The comparison is strict: an entry of 10:00 against a row of 10:05 is outdated, and once the
    // entry holds 10:05 too it is not.
    return entry == nullptr || entry->UpdateTime()->IsNull() || entry->UpdateTime()->DateTime() < changed;
}

void TZXUpdateCtrl::SetUpdateTime(int AKind, int AUnyoGroupID, int AUnyoProjectID)
{
    TZXUpdateTime* entry = FindUpdateTime(AKind, AUnyoGroupID, AUnyoProjectID);
    if (entry == nullptr) {
        entry = static_cast<TZXUpdateTime*>(FList->ZXAdd());
        entry->Kind()->SetNumber(AKind);
        entry->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
        entry->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    }
    db::Query* query = updateQuery();
    const TDateTime server = query != nullptr ? ZXR().ORAGetSystemDate(*query) : -1;
    // A provisional time, which stands only when no change row can be read below.
    entry->UpdateTime()->SetDateTime(server > 0 ? server : rtl::now());
    TDateTime changed = 0;
    if (ReadChangeTime(AKind, AUnyoGroupID, AUnyoProjectID, changed))
        entry->UpdateTime()->SetDateTime(changed);
}

bool TZXUpdateCtrl::CheckMasterUpdate(TFuncParam& AContext)
{
    if (!IsUpdated(kMasterKind, -1, -1))
        return false;
    const LoadingWindow loading;
    AContext.ReloadMasterInfo(AContext.clQuery4, AContext.clQuery5);
    // Comes after the reload: if that throws, the entry keeps its old time and the next check
    // tries again.
    SetUpdateTime(kMasterKind, -1, -1);
    return true;
}
