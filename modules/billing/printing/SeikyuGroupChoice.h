#pragma once

// How the billing desks offer their billing groups: the group a desk starts on, the
// groups its combo lists in the integrated system, and the mark of each listed group.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <optional>

class TZUSeikyuKanriGroup;
class TZUSeikyuKanriGroupListView;
class TZXDate;
class TZXNumber;
class TZXOpenKey;

namespace billingdesk {

// Whether the host runs as the integrated system.
bool IsSystemKind();

// The office codes of the logged-in user as a comma list; none without a logged-in user.
std::optional<QString> UserOfficeCodes();

// The group a desk starts on: the one valid at the date whose services hold the office
// and resource of the open key's organisation, else the first of the list; cleared when
// the list is empty.
void FindStartGroup(const TZUSeikyuKanriGroupListView& AList, const TZXOpenKey* AKey, rtl::TDateTime ADate,
                    TZXNumber& AGroupNO);

// Whether the group's combo lists the group: in the integrated system only a group that
// serves one of the user's offices (every group when no user is signed in); elsewhere
// every group.
bool IsGroupListed(const TZUSeikyuKanriGroup& AGroup, bool ASystemKind, const std::optional<QString>& AOfficeCodes);

// The group's combo text for the month: "□ " before the name when the month lies in the
// group's valid period, else "■ ".
QString GroupItemName(const TZUSeikyuKanriGroup& AGroup, const TZXDate& AMonth, const QString& AName);

} // namespace billingdesk
