#pragma once

// Which care-management office made the recipient's care plan and which care manager is in
// charge, for claims and usage slips. Each lookup fills the caller's record on the caller's
// query: first the agency, then the staff member. All give true also when nothing is found
// (every lookup but fGetSienInfo first resets the record: codes -1, texts empty); false
// after a database error, which is shown ("M3006", "サービス機関" or "職員マスタ").
//
// The recipient is given in the key form of TRiyosyaInfo::RiyosyaKey; the month is any date
// of the service month.

#include "framework/business/MasterInfo.h"
#include "framework/business/SummaryRecords.h"

namespace db {
class Query;
}

// The given agency and staff member.
bool fGetSienInfo(db::Query& query, int kikanCD, int syokuinCD, TSienInfo& info);

// The newest care-planning agency of the usage history in the month (resource 600 in care
// mode, 1600 in preventive mode) and the staff member recorded with it.
bool fGetSienInfo2(db::Query& query, const QString& riyosyaKey, TSienInfo& info,
                   rtl::TDateTime month, const TMasterInfo& master);

// The agency by the usage history: for the service resources 410 and 1410 (the caller's
// resource in the 410 or 4000 group) the newest such agency; otherwise the care-planning
// agency that covers the month's end by a chain of consecutive assignments (fGetSienInfo3
// takes the resources ascending, fGetSienInfo4 descending), else the newest preventive-support
// agency. sigenCD becomes the agency's resource. The staff member comes from the
// staff-in-charge table.
bool fGetSienInfo3(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month,
                   const TMasterInfo& master, int& sigenCD, TSienInfo& info);
bool fGetSienInfo4(db::Query& query, const QString& riyosyaKey, rtl::TDateTime month,
                   const TMasterInfo& master, int& sigenCD, TSienInfo& info);

// The agency and care manager by the care-manager movement records of the operation group
// and project, or by the consignment view when the service agency's setting
// (利用票担当表示区分 "1" consignee, "2" consignor) asks for it.
bool fGetSienInfoNEW_ForService(db::Query& query, int unyoGroupID, int unyoJigyoID, int kikanCD,
                                const QString& riyosyaKey, rtl::TDateTime month, int unused,
                                const TMasterInfo& master, int& sigenCD, TSienInfo& info);
