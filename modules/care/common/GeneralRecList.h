#pragma once

// The general record list: records of different kinds (care records, case records and
// the installation's other records presented by the record relation view), or the event
// records of every installed system, as one searchable list of rows with a common set of
// columns. Every condition is a bound parameter or a number checked as one; the value
// keyword runs over each row's display text in memory, since that text is computed, not
// stored.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Query;
}

class TZBCareKirokuM;
class TZXSQL;

// One row; the inherited value members hold the record value and its item.
class TZXGeneralRec : public TZXKirokuKomokuValue {
    ZX_CLASS(TZXGeneralRec)
public:
    static constexpr int kCareRecord = 2;
    static constexpr int kCaseRecord = 3;

    explicit TZXGeneralRec(TObject* AOwner = nullptr);

    TZXDate* RegistDate() const { return FRegistDate; }
    TZXNumber* RegistID() const { return FRegistID; }
    TZXText* ItemName() const { return FItemName; }
    TZXText* DispValue() const { return FDispValue; }
    TZXText* Contents() const { return FContents; }
    TZXDateTimeRange* KirokuDateRange() const { return FKirokuDateRange; }
    TZXTime* KirokuTime() const { return FKirokuTime; }
    TZXSyokuinID* KirokusyaID() const { return FKirokusyaID; }
    // The states of a care or case row, as TZXState.
    TZXList* StateList() const { return FStateList; }
    TZXNumber* Syubetu() const { return FSyubetu; }
    TZXText* TaniID() const { return FTaniID; }
    TZXText* V_UnyoGroupName() const { return FV_UnyoGroupName; }
    TZXText* V_UnyoProjectName() const { return FV_UnyoProjectName; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    TZXText* MobileID() const { return FMobileID; }

private:
    TZXDate* FRegistDate;
    TZXNumber* FRegistID;
    TZXText* FItemName;
    TZXText* FDispValue;
    TZXText* FContents;
    TZXDateTimeRange* FKirokuDateRange;
    TZXTime* FKirokuTime;
    TZXSyokuinID* FKirokusyaID;
    TZXList* FStateList;
    TZXNumber* FSyubetu;
    TZXText* FTaniID;
    TZXText* FV_UnyoGroupName;
    TZXText* FV_UnyoProjectName;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXText* FMobileID;
};

// The rows under the conditions; an empty condition is not applied.
class TZXGeneralRecListView : public TZXBasic {
    ZX_CLASS(TZXGeneralRecListView)
public:
    // CLoadType of the event records; any other value reads the record relation view.
    static constexpr int kEventRecords = 2;

    explicit TZXGeneralRecListView(TObject* AOwner = nullptr);
    ~TZXGeneralRecListView() override;

    TZXList* GeneralRecList() const { return FGeneralRecList; }
    TZXGeneralRec* GeneralRec(int AIndex) const;

    TZXNumber* CUnyoGroupID() const { return FCUnyoGroupID; }
    TZXNumber* CUnyoProjectID() const { return FCUnyoProjectID; }
    TZXNumber* CUnyoGyomuID() const { return FCUnyoGyomuID; }
    TZXRiyosyaID* CRiyosyaID() const { return FCRiyosyaID; }
    // The target period; either end may be open.
    TZXDateRange* CDateRange() const { return FCDateRange; }
    // 0 none; 1 created newest first, 2 oldest first; 3 target date and time newest
    // first, 4 oldest first; 5 updated newest first; 6 by group, project and task.
    TZXNumber* CSort() const { return FCSort; }
    // The registration kind case rows must have; care rows are not affected.
    TZXNumber* CTorokuKbn() const { return FCTorokuKbn; }
    TZXBoolean* CIsLoadState() const { return FCIsLoadState; }
    // A state the row must have; -1: any state, but at least one.
    TZXNumber* CStateID() const { return FCStateID; }
    // The reference date of CRegistDateKbn; today when empty.
    TZXDate* CKijyunDate() const { return FCKijyunDate; }
    // Blank-separated keywords that must all occur in the row's text.
    TZXText* CSearchKeyWord() const { return FCSearchKeyWord; }
    // Blank-separated keywords of which one must occur in the value's display text.
    TZXText* CKirokuValueKeyWord() const { return FCKirokuValueKeyWord; }
    // The kinds (種別) to list, as numbers; the caller keeps at least one.
    TStringList* CSearchTarget() const { return FCSearchTarget; }
    // Rows created within that many days back from the reference date ("1": on it).
    TZXText* CRegistDateKbn() const { return FCRegistDateKbn; }
    // The most rows listed; 0 no limit.
    TZXNumber* CLimitCnt() const { return FCLimitCnt; }
    TZXText* CMobileID() const { return FCMobileID; }
    // Item IDs care rows must have; other kinds are not affected.
    TStringList* CCKKomokuIDS() const { return FCCKKomokuIDS; }
    // Rows created within the period.
    TZXDateRange* CRegistDateRange() const { return FCRegistDateRange; }
    // The source: kEventRecords, or the record relation view.
    TZXNumber* CLoadType() const { return FCLoadType; }
    // Operation-type IDs whose programs' event queries join the event records; empty: all.
    TStringList* CUnyoTypeList() const { return FCUnyoTypeList; }
    // Event records only: one row per task node under CExecSummaryTargetParentNode of
    // CExecSummaryUserID's menu, with the task's newest event (empty without one); the
    // resident condition does not apply.
    TZXBoolean* CExecSummary() const { return FCExecSummary; }
    TZXNumber* CExecSummaryTargetParentNode() const { return FCExecSummaryTargetParentNode; }
    TZXUserID* CExecSummaryUserID() const { return FCExecSummaryUserID; }

    // The item master that formats the values; loaded by the caller.
    TZBCareKirokuM* KomokuMaster() const { return FKomokuMaster.get(); }

    // Replaces the list. A database error is shown with its statement and ends the load
    // with false; the rows read before it stay.
    bool LoadFromDB() override;

private:
    void AddConditions(TZXSQL& ASql);
    // The operation keys, the target period over the source's period columns and the
    // resident.
    void AddCommonConditions(TZXSQL& ASql, const QString& AFromColumn, const QString& AToColumn);
    // CKijyunDate, today when empty; the first day of CRegistDateKbn's days back from it.
    TDateTime Reference() const;
    std::optional<TDateTime> RecentFrom() const;
    bool LoadStates(TZXGeneralRec& ARow);
    void SetDispValue(TZXGeneralRec& ARow) const;
    // The event records: the event view and the installed systems' event queries, each
    // in the standard columns, with the resident bound in every part.
    QString EventSource(TZXSQL& ASql);
    // The menu node's tasks, each with the newest of its events in ASource.
    QString EventSummary(TZXSQL& ASql, const QString& ASource);
    void AddEventConditions(TZXSQL& ASql);
    bool LoadEventRecords();
    // Reads the run row query's rows into the list, at most CLimitCnt: each starts with
    // the view's key and the columns both sources share, AFill adds the source's own; a
    // row whose display value misses the value keywords is dropped. AKept, when given,
    // runs on each row kept before it is added; false from it ends the load with false.
    bool ReadRows(TZXSQL& ASql, const std::function<void(TZXGeneralRec&)>& AFill,
                  const std::function<bool(TZXGeneralRec&)>& AKept = {});

    TZXList* FGeneralRecList;
    TZXNumber* FCUnyoGroupID;
    TZXNumber* FCUnyoProjectID;
    TZXNumber* FCUnyoGyomuID;
    TZXRiyosyaID* FCRiyosyaID;
    TZXDateRange* FCDateRange;
    TZXNumber* FCSort;
    TZXNumber* FCTorokuKbn;
    TZXBoolean* FCIsLoadState;
    TZXNumber* FCStateID;
    TZXDate* FCKijyunDate;
    TZXText* FCSearchKeyWord;
    TZXText* FCKirokuValueKeyWord;
    TStringList* FCSearchTarget;
    TZXText* FCRegistDateKbn;
    TZXNumber* FCLimitCnt;
    TZXText* FCMobileID;
    TStringList* FCCKKomokuIDS;
    TZXDateRange* FCRegistDateRange;
    TZXNumber* FCLoadType;
    TStringList* FCUnyoTypeList;
    TZXBoolean* FCExecSummary;
    TZXNumber* FCExecSummaryTargetParentNode;
    TZXUserID* FCExecSummaryUserID;

    const std::unique_ptr<TZBCareKirokuM> FKomokuMaster;
    // The row query and the state query that runs while the row query stays open, each
    // with its own builder, on the host database's connection.
    std::unique_ptr<db::Query> FRowQuery;
    std::unique_ptr<db::Query> FStateQuery;
    const std::unique_ptr<TZXSQL> FRowSql;
    const std::unique_ptr<TZXSQL> FStateSql;
    // The bound values of the conditions built for the current load.
    std::vector<std::unique_ptr<TObject>> FBound;
};

// "select " with the 44 standard columns of the installation's event queries, one a
// line, then "from " and "  (" + the query + ")".
QString WrapStandardColumns(const QString& AQuery);
