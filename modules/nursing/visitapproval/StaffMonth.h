#pragma once

// What the staff monthly actuals list and the attendance book share: the month's records
// II of one staff member (as main or sub visitor), the project they belong to, the staff
// member's name and the texts both outputs print for a visit.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <memory>
#include <optional>

class TMasterInfo;
class TZLKangoKiroku2;
class TZLKangoKiroku2View;
class TZXOpenKey;
class TZXTimeRange;
class TZXUnyoGyomu;
class TZXUnyoProject;

namespace visitapproval {

// The view of the staff member's records in the month of ADay for the key's group and
// project, in event order; not loaded.
std::unique_ptr<TZLKangoKiroku2View> MonthViewOf(const TZXOpenKey& AKey, int ASyokuinID, rtl::TDateTime ADay);

// The project of the key's group and project in the host's operation groups; null when
// there is none or the groups are not at hand.
const TZXUnyoProject* FindProject(const TZXOpenKey& AKey);
// The first task of that project registered under the program UID; null when none.
const TZXUnyoGyomu* FindTask(const TZXOpenKey& AKey, const QString& AUID);

// "surname given-name" of the staff member; empty when unknown, none when the read
// failed (reported).
std::optional<QString> StaffName(int ASyokuinID);

// The length of a valid visit time range as "h:mm"; empty otherwise.
QString Duration(const TZXTimeRange& ARange);

// The insurance-benefit kind of the record's social resource: the month's masters'
// (AMaster) when they know the resource, else the resource's own as the view read it.
// Not the record's own benefit column, which another program may have left otherwise.
QString ResourceBenefitKind(const TZLKangoKiroku2& ARecord, const TMasterInfo* AMaster);
// The month's masters of the host; null when none are loaded.
const TMasterInfo* HostMaster();

// The benefit class mark of a record's benefit kind ("●介護", "■予防", "◆医療"); empty
// for any other kind.
QString BenefitMark(const QString& AHokenKyufuKbn);

// Whether the staff member is the record's main visitor.
bool IsMainVisitor(const TZLKangoKiroku2& ARecord, int ASyokuinID);

} // namespace visitapproval
