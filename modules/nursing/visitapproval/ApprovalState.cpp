/*
 * Moves a day between approved and its earlier state by shifting two fields of the row, and turns
 * state codes into display texts. The row is changed in memory only; nothing here saves it.
 */
#include "modules/nursing/visitapproval/ApprovalState.h"

#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "platform/rtl/DateTime.h"

namespace visitapproval {

namespace {

const QString kApproved = QStringLiteral("3");
const QString kRequested = QStringLiteral("2");

} // namespace

void ToggleSyonin(TZLSyokuinHomonKiroku& ARow)
{
    if (ARow.SyoninKbn->Text() == kApproved)
        Withdraw(ARow);
    else
        Approve(ARow);
}

void Approve(TZLSyokuinHomonKiroku& ARow)
{
    // Must run before the state is overwritten: a day at "2" ends with previous "2" and state "3",
    // so a later Withdraw can restore "2".
    ARow.SyoninMaeKbn->SetText(ARow.SyoninKbn->Text());
    ARow.SyoninKbn->SetText(kApproved);
}

void Withdraw(TZLSyokuinHomonKiroku& ARow)
{
    ARow.SyoninKbn->SetText(ARow.SyoninMaeKbn->Text());
    ARow.SyoninMaeKbn->SetText(QString());
}

QString SyoninText(const QString& ASyoninKbn)
{
    if (ASyoninKbn == kRequested)
        return QStringLiteral("依頼中");
    if (ASyoninKbn == kApproved)
        return QStringLiteral("承認");
    return {};
}

QString LoginText(const TZLSyokuinHomonKiroku& ARow)
{
    const QString& state = ARow.V_LoginStatus->Text();
    if (state == QLatin1String("2"))
        return QStringLiteral("ログイン中");
    // Codes other than "1" and "2" give an empty text, as does a "1" whose logout time is null.
    if (state != QLatin1String("1") || ARow.V_LogoutTime->IsNull())
        return {};
    return QStringLiteral("ログアウト (") +
           rtl::formatDateTime(u"gee\".\"mm\".\"dd hh\":\"nn", ARow.V_LogoutTime->DateTime()) + QLatin1Char(')');
}

} // namespace visitapproval
