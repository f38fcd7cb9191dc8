#pragma once

// The processing state of a claim month per office and service organisation
// (RECEIPT.請求処理状態: 状態区分 "0" untouched, "1" created, "2" checked, "3" done, with the
// dates of the creation and of the check) and the office's claim-management row
// (RECEIPT.請求管理: when the month's work started). Each runs one statement on the caller's
// query; a database error reaches the caller (db::EngineError).

#include "platform/rtl/DateTime.h"

#include <QString>

namespace db {
class Query;
}

struct TSyoriJyotai {
    bool Exists = false;          // a status row is there
    QString JyotaiKbn;            // 状態区分
    rtl::TDateTime TorikomiBi = 0;  // 取込日, 0 none
    rtl::TDateTime KakuninBi = 0;   // 確認日, 0 none

    // "未処理", "取込完了", "確認済み" or "完了" by the state; "未取込" without a row.
    QString StateText() const;
    // The date the list shows: the check's when there is one, else the creation's, as
    // "YYYY/MM/DD"; empty without either.
    QString DateText() const;
};

class TClaimBuildStatus {
public:
    // The claim month (yyyymm) and the day the writers stamp.
    TClaimBuildStatus(int claimMonth, rtl::TDateTime today)
        : m_claimMonth(claimMonth), m_today(today)
    {
    }

    // The status row of the office's organisation.
    TSyoriJyotai Read(db::Query& query, int office, int kikanCD) const;
    // The organisation created now: a new row of state "1" stamped today.
    void Insert(db::Query& query, int office, int kikanCD) const;
    // Mode 1 created (state "1", 取込日 today), 2 checked (state "2", 確認日 today), 3 done.
    void Update(db::Query& query, int office, int kikanCD, int mode) const;
    // The office's claim-management row of the month, inserted (開始年月日 today) when missing.
    void CheckSeikyuKanri(db::Query& query, int office) const;

private:
    const int m_claimMonth;
    const rtl::TDateTime m_today;
};
