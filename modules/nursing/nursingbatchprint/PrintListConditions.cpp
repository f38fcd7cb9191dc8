/*
 * Builds the extra joined table and where-conditions that the batch-print queries add to a
 * statement, and does the month arithmetic behind them. Months travel as yyyymm numbers; they
 * become dates only where a condition compares days. The three condition builders write SQL text
 * with named parameters and bind the matching values on the same statement, so text and binding
 * must change together. The text refers to the recipient table by the alias A, which the caller's
 * statement has to provide.
 */
#include "modules/nursing/nursingbatchprint/PrintListConditions.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

namespace nursingbatchprint {

namespace {

// Both ids must be set; with only one of them the project rule is left out altogether.
bool hasProject(const TZXOpenKey& AKey)
{
    return !AKey.ZXUnyoGroupID()->IsNull() && !AKey.ZXUnyoProjectID()->IsNull();
}

// Splits the key by division: 202405 gives year 2024, month 5, and so 1 May 2024.
rtl::TDateTime firstOf(int AYYYYMM)
{
    return rtl::encodeDate(AYYYYMM / 100, AYYYYMM % 100, 1);
}

} // namespace

// 0 stands for a key without a month; it is no valid month to build a date from.
int keyMonth(const TZXOpenKey& AKey)
{
    return AKey.ZXMonthDate()->IsNull() ? 0 : rtl::toMonthKey(AKey.ZXMonthDate()->Date());
}

// Crosses the year: 202401 gives 202312.
int previousMonth(int AYYYYMM)
{
    return rtl::addMonthsToKey(AYYYYMM, -1);
}

void addLatestHistory(TZXSQL& ASql, TZXBoundValues& AValues, const QString& ATable, int AYYYYMM,
                      const TZXOpenKey& AKey, const LatestFilter& AFilter, const QString& AAlias)
{
    // The alias becomes part of each parameter name, so alias B binds LatestBMonth. Two uses in
    // one statement need different aliases or their parameters collide.
    const QString p = QStringLiteral("Latest") + AAlias;
    QString latest = QStringLiteral("(select ＩＤ番号, MAX(履歴ＮＯ) as 最新履歴ＮＯ from %1 where 対象年月 = :%2Month")
                         .arg(ATable, p);
    ASql.AddWhereParam(p + QStringLiteral("Month"), AValues.Number(AYYYYMM));
    // The filters go inside the grouped select, before MAX is taken, so a newer history of another
    // kind cannot hide the one wanted.
    if (!AFilter.DataKbn.isEmpty()) {
        latest += QStringLiteral(" and データ区分 = :%1DataKbn").arg(p);
        ASql.AddWhereParam(p + QStringLiteral("DataKbn"), AValues.Text(AFilter.DataKbn));
    }
    if (AFilter.TeikyosakiKbn != nullptr && !AFilter.TeikyosakiKbn->Text().isEmpty()) {
        latest += QStringLiteral(" and 情報提供先区分 = :%1Kbn").arg(p);
        ASql.AddWhereParam(p + QStringLiteral("Kbn"), AFilter.TeikyosakiKbn);
    }
    if (AFilter.TeikyosakiName != nullptr && !AFilter.TeikyosakiName->Text().isEmpty()) {
        latest += QStringLiteral(" and 情報提供先名 like :%1Name").arg(p);
        // The wildcard is added to the bound value, not to the SQL text, which makes this a match
        // on the beginning of the name.
        ASql.AddWhereParam(p + QStringLiteral("Name"), AValues.Text(AFilter.TeikyosakiName->Text() + QStringLiteral("%")));
    }
    // Rows without any project count for every project; rows of another project are left out
    // before the maximum is taken.
    if (hasProject(AKey)) {
        latest += QStringLiteral(" and (((運用グループID is null) and (運用事業ID is null)) or "
                                 "((運用グループID = :%1Group) and (運用事業ID = :%1Project)))")
                      .arg(p);
        ASql.AddWhereParam(p + QStringLiteral("Group"), AKey.ZXUnyoGroupID());
        ASql.AddWhereParam(p + QStringLiteral("Project"), AKey.ZXUnyoProjectID());
    }
    latest += QStringLiteral(" group by ＩＤ番号");
    if (AFilter.OrderById)
        latest += QStringLiteral(" order by ＩＤ番号");
    latest += QStringLiteral(")");
    ASql.AddTable(latest, AAlias);
    // Both joins are needed: the id ties the table to the recipient, the history number keeps just
    // the newest of that recipient's rows.
    ASql.AddWhereString(QStringLiteral("A.ＩＤ番号 = %1.ＩＤ番号").arg(AAlias));
    ASql.AddWhereString(QStringLiteral("A.履歴ＮＯ = %1.最新履歴ＮＯ").arg(AAlias));
}

void addVisitCondition(TZXSQL& ASql, TZXBoundValues& AValues, const TZXOpenKey& AKey, const TZXText& AKikanKbn,
                       const TZXNumber& AStaff, const QString& ARecordAlias)
{
    if (AKikanKbn.Text().trimmed().isEmpty())
        return;
    // Text that is not a number counts as 0 months, which leaves the key's month alone. With 3 and
    // the key month 202405 the range runs from 1 February to 31 May 2024.
    bool ok = false;
    const int months = AKikanKbn.Text().trimmed().toInt(&ok);
    const int month = keyMonth(AKey);
    const rtl::TDateTime from = firstOf(rtl::addMonthsToKey(month, ok ? -months : 0));
    const rtl::TDateTime to = rtl::lastDayOfMonth(firstOf(month));
    const QString& c = ARecordAlias;
    QString text = QStringLiteral("exists (select %1.* from KANGO.HK訪問看護記録書2 %1, GROUPWARE.REイベント記録 d "
                                  "where %1.運用グループID = d.運用グループID and %1.イベント日 = d.イベント日 and "
                                  "%1.イベントID = d.イベントID and a.ＩＤ番号 = d.利用者ID and "
                                  "%1.訪問日 between :VisitFrom and :VisitTo and ")
                       .arg(c);
    ASql.AddWhereParam(QStringLiteral("VisitFrom"), AValues.Date(from));
    ASql.AddWhereParam(QStringLiteral("VisitTo"), AValues.Date(to));
    if (!AStaff.IsNull()) {
        // Each optional piece ends in "and", because the project condition that closes the select
        // always follows.
        text += QStringLiteral("%1.主訪問者ID = :VisitStaff and ").arg(c);
        ASql.AddWhereParam(QStringLiteral("VisitStaff"), &AStaff);
    }
    text += QStringLiteral("d.運用グループID = :P1 and d.運用事業ID = :P2)");
    ASql.AddWhereParam(QStringLiteral("P1"), AKey.ZXUnyoGroupID());
    ASql.AddWhereParam(QStringLiteral("P2"), AKey.ZXUnyoProjectID());
    ASql.AddWhereString(text);
}

void addUsageCondition(TZXSQL& ASql, TZXBoundValues& AValues, const TZXOpenKey& AKey, int AYYYYMM)
{
    const rtl::TDateTime first = firstOf(AYYYYMM);
    ASql.AddWhereParam(QStringLiteral("UsageOffice"), AValues.Number(AKey.ZXKikanID()->JigyosyoCD()));
    ASql.AddWhereParam(QStringLiteral("UsageFirst"), AValues.Date(first));
    ASql.AddWhereParam(QStringLiteral("UsageLast"), AValues.Date(rtl::lastDayOfMonth(first)));
    // Two periods overlap when each starts no later than the other ends; a missing end date means
    // the usage still runs. For May, a usage from 20 April to 3 May counts, one starting on 1 June
    // does not. Using exists keeps a recipient with several usages from appearing more than once.
    ASql.AddWhereString(QStringLiteral("exists (select e.* from BASIC.利用履歴 e, BASIC.サービス機関 f "
                                       "where e.サービス機関ＣＤ = f.サービス機関ＣＤ and f.事業所ＣＤ = :UsageOffice and "
                                       "e.開始年月日 <= :UsageLast and "
                                       "(e.終了年月日 is null or e.終了年月日 >= :UsageFirst) and a.ＩＤ番号 = e.ＩＤ番号)"));
}

} // namespace nursingbatchprint
