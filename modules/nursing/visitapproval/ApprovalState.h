#pragma once

// The approval of a staff member's day as the manager changes it, and the texts the
// approval screen shows of a day. State "1" is unapproved, "2" requested (written by
// other programs), "3" approved; the previous state is the one the day had before it
// was last approved.

#include <QString>

class TZLSyokuinHomonKiroku;

namespace visitapproval {

// The grid's double click: an approved day takes back its previous state; any other is
// approved, keeping its state as the previous one.
void ToggleSyonin(TZLSyokuinHomonKiroku& ARow);
// Approved, whatever it was; the state before (also "3") kept as the previous one.
void Approve(TZLSyokuinHomonKiroku& ARow);
// Back to the previous state (empty when there is none); the previous state cleared.
void Withdraw(TZLSyokuinHomonKiroku& ARow);

// The approval column's text: "依頼中" for "2", "承認" for "3", else empty.
QString SyoninText(const QString& ASyoninKbn);
// The login column's drawn text: "ログイン中" when logged in; when logged out
// "ログアウト (" + the last logout as era initial, two-digit era year, month, day and
// time + ")", or empty without a known logout.
QString LoginText(const TZLSyokuinHomonKiroku& ARow);

} // namespace visitapproval
