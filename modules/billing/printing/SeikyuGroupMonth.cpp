/*
 * Handles the billing group and month of a desk, from the starting choice to the fixed month. A
 * desk finds or recalls a group, reads it with ReadChosenGroup, which also moves the month into
 * the group's period, and then gives that month to the selector through AssignMonths. AssignMonths
 * uses the group's period, so the group should be loaded before it. The remembered group lives in
 * the ini settings, while the fixed month lives in the store passed in.
 */
#include "modules/billing/printing/SeikyuGroupMonth.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/edits/ZXSelMonth.h"

#include "platform/db/Query.h"

#include <QDate>

namespace billingdesk {

bool IsSystemKind()
{
    return gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
}

std::optional<QString> UserOfficeCodes()
{
    const TZXUser* user = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    if (user == nullptr)
        return std::nullopt;
    return user->RangeJigyosyoList()->Strings().join(QLatin1Char(','));
}

// The result tells whether a row was read. On false the two outputs keep the values the caller
// gave them, so they should be set beforehand.
bool FindOfficeOfKey(const TZXOpenKey* AKey, int& AJigyosyoCD, int& ASigenCD)
{
    db::Query* query = billing::query();
    if (AKey == nullptr || query == nullptr || AKey->ZXKikanID()->IsNull())
        return false;
    bool found = false;
    billing::Statement(QStringLiteral("select 事業所ＣＤ, 社会資源ＣＤ from BASIC.サービス機関 where サービス機関ＣＤ = :K"))
        .number(QStringLiteral("K"), *AKey->ZXKikanID())
        .eachRow(*query, [&] {
            found = true;
            AJigyosyoCD = static_cast<int>(query->field(QStringLiteral("事業所ＣＤ")).asInteger());
            ASigenCD = static_cast<int>(query->field(QStringLiteral("社会資源ＣＤ")).asInteger());
        });
    return found;
}

void FindStartGroup(const TZUSeikyuKanriGroupListView& AList, const TZXOpenKey* AKey, rtl::TDateTime ADate,
                    TZXNumber& AGroupNO)
{
    AGroupNO.Clear();
    int office = 0;
    int resource = 0;
    if (AKey != nullptr && !AKey->ZXKikanID()->IsNull()) {
        // The answer is not needed here: without a row office and resource stay 0, the search runs
        // with those, and a miss leads to the first group below.
        FindOfficeOfKey(AKey, office, resource);
        if (const TZUSeikyuKanriGroup* group = AList.FindSeikyuGroupBySigen(office, resource, ADate))
            AGroupNO.Assign(group->SeikyuGroupNO);
    }
    if (AGroupNO.IsNull() && AList.SeikyuGroupList->Count() > 0)
        AGroupNO.Assign(AList.Group(0)->SeikyuGroupNO);
}

bool IsGroupListed(const TZUSeikyuKanriGroup& AGroup, bool ASystemKind, const std::optional<QString>& AOfficeCodes)
{
    if (!ASystemKind || !AOfficeCodes)
        return true;
    return AGroup.ContainsJigyosyo(*AOfficeCodes);
}

void TakeRememberedGroup(TZXNumber& AGroupNO)
{
    // The current number is passed as the default, so it comes back unchanged when nothing is
    // stored. Section and key must match those in RememberGroup.
    if (IsSystemKind())
        AGroupNO.SetNumberText(ZXR().ZXIniRead(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), AGroupNO.Text()));
}

void RememberGroup(const TZXNumber& AGroupNO)
{
    if (IsSystemKind())
        ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), AGroupNO.Text());
}

void TakeChosenMonth(const TZXSelMonthA& ASelector, TZXDate& AMonth)
{
    // The selector gives 0 when it shows no month; AMonth then keeps its value.
    if (ASelector.ZXSelMonth() != 0)
        AMonth.SetDate(rtl::firstDayOfMonth(ASelector.ZXSelMonth()));
}

QString GroupItemName(const TZUSeikyuKanriGroup& AGroup, const TZXDate& AMonth, const QString& AName)
{
    const bool valid = !AMonth.IsNull() && AGroup.YukoKikan->IsDuplicateDateA(AMonth.Date());
    return (valid ? QStringLiteral("□ ") : QStringLiteral("■ ")) + AName;
}

rtl::TDateTime FixedMonth(TZXFixedMonthStore& AStore)
{
    TZXDate fixed;
    // Set to null before loading, so a store that fills in nothing leads to 0 rather than to some
    // initial date.
    fixed.SetIsNull(true);
    AStore.Load(fixed);
    return fixed.IsNull() ? 0 : fixed.Date();
}

void KeepWithinGroup(TZXDate& AMonth, const TZUSeikyuKanriGroup& AGroup)
{
    const TZXDate& start = *AGroup.YukoKikan->FrDate();
    // Compares days but sets the first of the month. With a start on 15 April, 1 March moves up to
    // 1 April; 1 April also lies before the start and is set to 1 April again, so the starting
    // month itself stays selectable. A group without a start date sets no limit.
    if (!start.IsNull() && !AMonth.IsNull() && AMonth.Date() < start.Date())
        AMonth.SetDate(rtl::firstDayOfMonth(start.Date()));
}

TChosenGroup ReadChosenGroup(const TZXNumber& AGroupNO, TZXDate& AMonth, TZUUnyoKanriListView& ARecords,
                             TZUSeikyuKanriGroup& AGroup)
{
    TChosenGroup chosen;
    ARecords.CSeikyuGroupNO->Assign(&AGroupNO);
    // A failed read of the closing records does not stop the group from being read; the two
    // results are reported separately, so the caller can tell which one failed.
    chosen.ClosingRead = ARecords.LoadFromDB();
    AGroup.SeikyuGroupNO->Assign(&AGroupNO);
    chosen.GroupLoaded = AGroup.LoadFromDB();
    // The period is known only after a successful load; otherwise the month is left as it was.
    if (chosen.GroupLoaded)
        KeepWithinGroup(AMonth, AGroup);
    return chosen;
}

void AssignMonths(TZXSelMonthA& ASelector, TZXDate& AMonth, const TZUSeikyuKanriGroup& AGroup)
{
    // AMonth must hold a date, as both ends of the range may be counted from it. For 1 May 2024
    // and a group without a start, the months run from 1 May 2023 to 1 November 2024.
    const QDate month = rtl::toQDate(AMonth.Date());
    const TZXDate& start = *AGroup.YukoKikan->FrDate();
    const rtl::TDateTime from = start.IsNull() ? rtl::fromQDate(month.addYears(-1)) : start.Date();
    ASelector.ZXAssign(&AMonth, from, rtl::fromQDate(month.addMonths(6)));
    // Comes after ZXAssign, so that the selector reloads with the new month and range.
    ASelector.ZXLoadFromClass();
}

void MarkClosedMonth(const TZUUnyoKanriListView& ARecords, rtl::TDateTime AMonth, QString& AItemName)
{
    const QDate day = rtl::toQDate(AMonth);
    // Records are looked up by year and month as one number: any day in May 2024 gives 202405. A
    // month without a record counts as not closed and its text stays as it is.
    const TZUUnyoKanri* record = ARecords.FindUnyoKanri(day.year() * 100 + day.month());
    if (record != nullptr && record->IsKakutei())
        AItemName += QStringLiteral("（確定）");
}

bool ToggleFixedMonth(TZXFixedMonthStore& AStore, const TZXDate& AMonth)
{
    TZXDate fixed;
    fixed.SetIsNull(true);
    AStore.Load(fixed);
    // Compared by year and month, so a different day in the fixed month still counts as the same
    // month and leads to the question.
    if (!fixed.IsNull() && !AMonth.IsNull() && fixed.AsYYYYMM() == AMonth.AsYYYYMM()) {
        // Declining returns false before anything is written, so a caller cannot tell it from a
        // failed write by the result alone.
        if (!ZXR().MQuestion(QStringLiteral("選択月の固定を解除しますか？")))
            return false;
        // Releasing saves a cleared date through the same path as fixing, which is why FixedMonth
        // reads a null date as no fixed month.
        fixed.Clear();
    } else {
        fixed.Assign(&AMonth);
    }
    return zxrecords::RunInTransaction([&] { return AStore.Save(fixed); });
}

} // namespace billingdesk
