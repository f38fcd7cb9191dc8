#pragma once

// One home-help visit line of a recipient's month at one organisation: the planned visit and
// its performed side (or an unplanned actual), with the helpers in charge of each side, the
// row's created and updated stamps and a cancellation reason. Stored in
// HELPER.G月間スケジュール (the visit), HELPER.G月間ＳＣＨ算定項目 (its items) and
// HELPER.G月間ＳＣＨ担当者 (its helpers), データ区分 "1" for the plan and "2" for the actual
// side; keyed by organisation, recipient, date and SEQ.
//
// Every statement runs on the calculation unit's shared query inside the caller's
// transaction; a failed statement is shown and the operation gives false.

#include "plans/homehelp/Helper.h"
#include "plans/schedules/VisitEntry.h"
#include "framework/core/ZXUpdateInfo.h"

class TZPGekkanTime : public schedules::VisitEntry {
    ZX_CLASS(TZPGekkanTime)
public:
    explicit TZPGekkanTime(TObject* AOwner = nullptr);
    ~TZPGekkanTime() override;

    TZXList* HelperList() const { return FHelperList; }    // plan helpers, rank 1 first
    TZXList* HelperListJ() const { return FHelperListJ; }  // helpers who performed the visit
    TZPHelperAssign* Helper(int Index) const;
    TZPHelperAssign* HelperJ(int Index) const;
    TZXUpdateInfo* UpdateInfo() const { return FUpdateInfo; }
    TZXText* CancelRiyu() const { return FCancelRiyu; }

    // A new helper line at the end of the side's list, with the entry's key.
    TZPHelperAssign* AddHelper(bool Actual);

    // A planned or cancelled visit has no actual helpers; an unplanned actual has no plan
    // helpers and keeps its own plan date.
    void JissekiAdjust() override;
    // The base notice, and "★担当ヘルパーが変更されています。" when a done visit's helpers
    // differ from the plan's.
    QString GetChangeText() override;
    bool IsNoChange() override;
    void YoteiToJisseki() override;
    void JissekiToYotei() override;

    // The visit columns of the current row of a schedule query.
    void ReadVisitRow(const db::Query& Query) override;
    // A helper line from the current row of a helper query, on the side of its データ区分.
    TZPHelperAssign* AddHelperRow(const db::Query& Query);

protected:
    // The helpers of both sides by rank, each with its master data.
    bool LoadLines(db::Query& Query) override;
    // The visit, its items and its helpers, written together (a statement a table).
    bool InsertRows(bool InPeriod) override;
    // Gathers the visit's row, its items' rows and its helpers' rows into `Rows`.
    bool AddRows(schedules::PendingRows& Rows) override;
    void AlignActualDate() override;

private:
    bool HelpersDiffer() const;

    TZXList* FHelperList;
    TZXList* FHelperListJ;
    TZXUpdateInfo* FUpdateInfo;
    TZXText* FCancelRiyu;
};

// The entry of the claim and charge side: its helper lines carry the transport cost, read
// from and written to 交通費 with each helper row. An entry without it writes the column null.
class TZPGekkanTimeK : public TZPGekkanTime {
    ZX_CLASS(TZPGekkanTimeK)
public:
    explicit TZPGekkanTimeK(TObject* AOwner = nullptr);
    TZPHelperAssignK* HelperK(int Index) const;
    TZPHelperAssignK* HelperKJ(int Index) const;
};

// The entry as seen from one of its helper lines.
class TZPGekkanTimeH : public TZPGekkanTime {
    ZX_CLASS(TZPGekkanTimeH)
public:
    explicit TZPGekkanTimeH(TObject* AOwner = nullptr);
    TZXNumber* V_HelperEdaNO() const { return FHelperEdaNO; }

private:
    TZXNumber* FHelperEdaNO;
};

// Applies a bulk helper assignment to one entry (the caller saves it afterwards).
void pApplyHelperAssign(TZPGekkanTime& Entry, const TZPHelperAssignInfo& Info);
