#pragma once

// The care manager in charge of a recipient at a care-plan office for a period and, for the
// preventive-support resources 1600 and 2600 whose planning is consigned, the consignee, from
// the staff-assignment and consignment tables. The slip and the care-plan fee claim copy the
// result into their headers.

#include "platform/rtl/DateTime.h"

#include <QString>

class TFuncParam;
class TMasterInfo;
struct TClaimRunContext;

namespace db {
class Query;
}

struct TTantoCareManager {
    int SyokuinCD = -1;        // 担当職員ＣＤ; -1 when none
    QString SenmoninNo;        // 担当支援専門員番号
    bool Itaku = false;        // the planning is consigned
    QString ItakuJigyosyoCD;   // 委託先事業所ＣＤ, the consignee's office code as text
    QString ItakuJigyosyoNo;   // 委託先事業所番号
    QString ItakuSenmoninNo;   // 委託先支援専門員番号
    int ItakuSyokuinCD = -1;   // 委託先職員ＣＤ; -1 when none
};

// Fills the result for the office's agency of the resource and the recipient (stored key
// form) over from..to: the assignment with the latest start; for 1600 and 2600 a manager
// without a care-manager number counts as none, and the newest consignment gives the
// consignee (the consignee values are left as they are for other resources). False after a
// failed read, which is shown; the result then holds what was read before it.
bool fGetTantoCareManager(db::Query& query, int jigyosyoCD, int sigenCD, const QString& riyosyaKey,
                          rtl::TDateTime from, rtl::TDateTime to, TTantoCareManager& result);

// The same lookup through the groupware's care-management rows (GROUPWARE.ZXケアマネVIEW), for
// installations whose groupware keeps the care managers. The rows are those of the operation
// project that serves the office's agency of the resource. For 1600 and 2600 an office whose
// user works in a consigning project (an operation project of kind 20 of the user's ranges
// that lists an agency of the office with one of those resources; a project of kind 400 that
// lists one first says it does not consign) reads the consigning rows instead, and the
// consignee agency gives the consignee's office code and number. False after a failed read,
// which is shown; the result then holds what was read before it.
bool fGetCareManeView(const TFuncParam& context, const TMasterInfo& master, db::Query& query, int jigyosyoCD,
                      int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                      TTantoCareManager& result);

// The lookup of the installation: through the groupware's rows when the host context's
// integrated-system flag is set, through the staff assignments otherwise.
bool fGetCareManager(const TFuncParam& context, const TMasterInfo& master, db::Query& query, int jigyosyoCD,
                     int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                     TTantoCareManager& result);

// fGetCareManager into a fresh result, asked once a run for each office, resource, recipient
// and period (run may be nullptr: asked for this claim). The assignments are not written
// while a run lasts.
bool fRunCareManager(TClaimRunContext* run, const TFuncParam& context, const TMasterInfo& master, db::Query& query,
                     int jigyosyoCD, int sigenCD, const QString& riyosyaKey, rtl::TDateTime from, rtl::TDateTime to,
                     TTantoCareManager& result);
