/*
 * Gives the claim code its shared table names and one form of database failure message, captioned
 * by the caller.
 */
#include "modules/claims/engine/ClaimTables.h"

#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claims {

QString receiptTable(const QString& table, bool shortStay)
{
    return (shortStay ? QStringLiteral("RECEIPT.短＿") : QStringLiteral("RECEIPT.")) + table;
}

void showClaimDatabaseError(const QString& messageCode, const QString& caption,
                            const db::EngineError& error, const QString& table)
{
    // The last entry's code is shown, padded to five digits: 942 reads ORA-00942, and an error
    // without entries reads ORA-00000.
    const int nativeCode = error.entries().empty() ? 0 : error.entries().back().nativeCode;
    zxcommon::fMsgBox(messageCode, caption, QStringLiteral("ORA-") + zxcommon::fZeroPadding(nativeCode, 5),
                      table, QString());
}

QString claimCalcCaption()
{
    return QStringLiteral("介護給付費点数計算");
}

} // namespace claims
