#pragma once

// The claim state codes the claim tables carry and the texts the claim screens show for them:
// the claim category (請求区分), the insurer's result (請求状況), the withdrawal (取下有無), the
// confirmation date (確定日付), the check's error flag (エラー有無), the creation kind of a
// benefit-management slip (作成区分コード) and the care-need level order (要介護状態区分コード).
// The code columns are one-character texts holding a digit; they are compared as integers.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace claimtargets {

// 1899-12-29, written when a confirmation is cancelled: an unconfirmed statement.
inline constexpr rtl::TDateTime kUnconfirmedDate = -1;

// The benefit-management slip form, the care-management claim forms, the slip forms.
inline constexpr int kSlipForm = 12;
bool isCareManagementForm(int yosikiCD);   // 6, 72, 73
bool isSlipForm(int yosikiCD);             // 10, 11, 12
// Forms for which the over-limit filter is offered (all but 6, 7, 8, 9, 12, 72, 73).
bool offersOverLimitFilter(int yosikiCD);

// A stored code as an integer; nothing for an empty or non-digit text.
std::optional<int> codeOf(const QString& stored);

// A confirmation date confirms when it lies after 1899-12-30 00:00; null never does.
bool isConfirmed(std::optional<rtl::TDateTime> kakutei);

// List texts of the claim target list.
QString seikyuKbnText(const QString& stored);              // "", "月遅れ", "再請求"
QString seikyuJyokyoText(const QString& stored);           // "" for empty and 0; "正常" ... "修正"
QString torisageMark(const QString& stored);               // "*" when withdrawn
QString errorMark(const QString& stored);                  // "○", "×" or ""
QString sakuseiKbnText(int code);                          // "", "修正", "取消"
QString kakuteiText(std::optional<rtl::TDateTime> kakutei); // era date for confirmed only
// The service month in the era of its last day, "gee.mm".
QString serviceMonthText(int yyyymm);
// The short care-need text of the list; "要支"/"経要" for order 2 by the service month, "※"
// appended for a resident of the former placement system.
QString careLevelShortText(int order, int serviceYM, bool formerPlacement);
// The error mark with the over-limit mark: "○" becomes "●" and "超" is appended.
QString overLimitMark(const QString& errorMark);

// The filters' item lists (first item "（すべて）": no condition).
QStringList seikyuKbnItems();      // position = 請求区分
QStringList seikyuJyokyoItems();   // "（なし）" = 0, then codes 1 to 7 in order
QStringList careLevelItems();      // position = the level's order
QStringList kakuteiItems();        // 未確定, 確定済（見送無）, 確定済（見送有）
QStringList errorItems();          // position = エラー有無
// The result code of an item of seikyuJyokyoItems(); nothing for "（すべて）".
std::optional<int> seikyuJyokyoOfItem(int index);

} // namespace claimtargets
