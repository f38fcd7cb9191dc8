#pragma once

// An office's electronic claim file state of a claim month, one row of RECEIPT.請求管理:
// 請求状況 "2" error, "3" data created, "4" output made, and 発行日, the day its files were
// put on the medium.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

namespace db {
class Database;
class Query;
}

namespace claimissue {

inline constexpr int kStateError = 2;
inline constexpr int kStateCreated = 3;
inline constexpr int kStateOutput = 4;

struct TClaimState {
    QString Jyokyo;               // 請求状況 as stored
    QString IssueDate;            // 発行日 as "yyyy/mm/dd"; empty when none

    // The office list's text: "エラー", "データ作成済み", "出力データ作成済み"; empty otherwise.
    QString StateText() const;
};

// The text of a stored state.
QString claimStateText(const QString& jyokyo);

// The office's row of the month; nothing when there is none. Engine errors reach the caller.
std::optional<TClaimState> readClaimState(db::Query& query, int jigyosyoCD, int seikyuYM);

// Records the office's state of the month in one transaction: the row is made when missing
// (開始年月日 the month's first day); 発行日 becomes the issue date when it is a real date
// (2000-01-01 or later as a date value, 0 for none) and keeps its value otherwise. Engine
// errors reach the caller with nothing changed.
void SetSeikyuKanri(db::Database& database, int jigyosyoCD, int seikyuYM, rtl::TDateTime issueDate, int state);

} // namespace claimissue
