#pragma once

// How the billing desks offer their billing group and month: the group a desk starts on,
// the groups its combo lists in the integrated system and the mark of each; the months
// its selector offers within the group's period, the mark of a closed month, and the
// staff member's fixed month set or cleared.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

class TZUSeikyuKanriGroup;
class TZUSeikyuKanriGroupListView;
class TZUUnyoKanriListView;
class TZXDate;
class TZXFixedMonthStore;
class TZXNumber;
class TZXOpenKey;
class TZXSelMonthA;

namespace billingdesk {

// Whether the host runs as the integrated system.
bool IsSystemKind();

// The office codes of the logged-in user as a comma list; none without a logged-in user.
std::optional<QString> UserOfficeCodes();

// The office and social resource of the open key's organisation; false without one.
bool FindOfficeOfKey(const TZXOpenKey* AKey, int& AJigyosyoCD, int& ASigenCD);

// The group a desk starts on: the one valid at the date whose services hold the office
// and resource of the open key's organisation, else the first of the list; cleared when
// the list is empty.
void FindStartGroup(const TZUSeikyuKanriGroupListView& AList, const TZXOpenKey* AKey, rtl::TDateTime ADate,
                    TZXNumber& AGroupNO);

// Whether the group's combo lists the group: in the integrated system only a group that
// serves one of the user's offices (every group when no user is signed in); elsewhere
// every group.
bool IsGroupListed(const TZUSeikyuKanriGroup& AGroup, bool ASystemKind, const std::optional<QString>& AOfficeCodes);

// In the integrated system the workstation remembers the group last chosen: the group
// number takes the remembered one (kept when none is), and a chosen group is remembered.
// Elsewhere both leave everything as it is.
void TakeRememberedGroup(TZXNumber& AGroupNO);
void RememberGroup(const TZXNumber& AGroupNO);

// The month the selector shows as the first day of its month (nothing when none is shown).
void TakeChosenMonth(const TZXSelMonthA& ASelector, TZXDate& AMonth);

// The group's combo text for the month: "□ " before the name when the month lies in the
// group's valid period, else "■ ".
QString GroupItemName(const TZUSeikyuKanriGroup& AGroup, const TZXDate& AMonth, const QString& AName);

// The staff member's fixed month kept in the store; 0 when none is fixed.
rtl::TDateTime FixedMonth(TZXFixedMonthStore& AStore);

// Moves the month up to the group's first billing month when it lies before it.
void KeepWithinGroup(TZXDate& AMonth, const TZUSeikyuKanriGroup& AGroup);

// What reading a chosen group found: whether its closing records and the group itself
// were read.
struct TChosenGroup {
    bool ClosingRead = false;
    bool GroupLoaded = false;
};

// After a group was chosen: the group's closing records and the group are read, and the
// month is kept within the group's period when the group was read.
TChosenGroup ReadChosenGroup(const TZXNumber& AGroupNO, TZXDate& AMonth, TZUUnyoKanriListView& ARecords,
                             TZUSeikyuKanriGroup& AGroup);

// Binds the selector to the month, offering the months from the group's first billing
// month (a year back when it has none) to six months after the month, and reloads it.
void AssignMonths(TZXSelMonthA& ASelector, TZXDate& AMonth, const TZUSeikyuKanriGroup& AGroup);

// The selector's text of a month: "（確定）" after it when the group closed the month.
void MarkClosedMonth(const TZUUnyoKanriListView& ARecords, rtl::TDateTime AMonth, QString& AItemName);

// Fixes the month, or, when it is the fixed month already, asks "選択月の固定を解除しますか？"
// and releases it; the store is written in a transaction. True when it was written (a
// failed write is rolled back without a word).
bool ToggleFixedMonth(TZXFixedMonthStore& AStore, const TZXDate& AMonth);

} // namespace billingdesk
