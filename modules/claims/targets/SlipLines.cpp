/*
 * Supplies the choices and subtotals for slip lines. The care level functions translate between a
 * list position and the stored code, and both directions go through careLevelEntries, since the
 * list depends on the service month. The read functions each run one select on the caller's query,
 * closing it before and after, and return the rows as plain structures; database errors pass
 * through to the caller. Conditions that apply only to early service months come from
 * earlyResources.
 */
#include "modules/claims/targets/SlipLines.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

namespace claimtargets {

namespace {

// Position in careLevelEntries to care level code; the order must follow that list. From 2006/04
// 要支援１ at index 0 is code 8 and 要介護１ at index 3 is code 3, while in the older table code 3 sits at
// index 1.
const int kCodesFrom200604[] = {8, 9, 2, 3, 4, 5, 6, 7, 10};
const int kCodesBefore[] = {2, 3, 4, 5, 6, 7};

// The resource condition of the offices and kinds before 2002/01: the short-stay resources
// for the short-stay slip, the others for form 10.
QString earlyResources(int yosikiCD, int serviceYM, const QString& column)
{
    // An empty result means no restriction. Otherwise the text starts with " and " so that it can
    // be appended to a where clause: form 10 with K.社会資源ＣＤ gives " and K.社会資源ＣＤ not in (320, 330,
    // 340)".
    if (fChkSinTeikyo(serviceYM))
        return {};
    return QStringLiteral(" and %1 %2 (320, 330, 340)").arg(column, yosikiCD == 10 ? QStringLiteral("not in") : QStringLiteral("in"));
}

// Shared by both slip types, which only need the same member names. Lines of kind index 0 go to
// SiteiSyokei and all other kinds to KijunGaitoSyokei: 1000 units of kind 0, 300 of kind 1 and 200
// of kind 4 give 1000, 500 and a Gokei of 1500.
template <typename Rep>
void total(Rep& rep)
{
    qint64 sitei = 0, others = 0;
    for (const auto& item : rep.Items) {
        // Units are kept as text; toLongLong returns 0 for empty or non-numeric text, so such a
        // line adds nothing.
        const qint64 units = item->KeikakuTensu.toLongLong();
        (item->JigyosyoKbnIndex == 0 ? sitei : others) += units;
    }
    rep.SiteiSyokei = QString::number(sitei);
    rep.KijunGaitoSyokei = QString::number(others);
    rep.Gokei = QString::number(sitei + others);
}

} // namespace

QStringList careLevelEntries(int serviceYM)
{
    if (!fChkSinTeikyo200604(serviceYM))
        return {QStringLiteral("要支援"), QStringLiteral("要介護１"), QStringLiteral("要介護２"), QStringLiteral("要介護３"),
                QStringLiteral("要介護４"), QStringLiteral("要介護５")};
    QStringList entries{QStringLiteral("要支援１"), QStringLiteral("要支援２"), QStringLiteral("要支(経)（～平21.3.31）"),
                        QStringLiteral("要介護１"), QStringLiteral("要介護２"), QStringLiteral("要介護３"),
                        QStringLiteral("要介護４"), QStringLiteral("要介護５")};
    // Appended at the end so that the positions of the eight entries before it, and with them
    // their codes, stay the same.
    if (fChkSinTeikyo201504(serviceYM))
        entries << QStringLiteral("事業対象者");
    return entries;
}

// The bound is the month's own list, not the table: index 8 has a code in the table but gives
// nothing for a month whose list ends after eight entries.
std::optional<int> indexToYokaigoCD(int index, int serviceYM)
{
    if (index < 0 || index >= careLevelEntries(serviceYM).size())
        return std::nullopt;
    return fChkSinTeikyo200604(serviceYM) ? kCodesFrom200604[index] : kCodesBefore[index];
}

// Searches the month's list for the code, so the two directions cannot drift apart. A code the
// month does not offer gives -1, such as 8 before 2006/04.
int yokaigoCDToIndex(int code, int serviceYM)
{
    const int entries = static_cast<int>(careLevelEntries(serviceYM).size());
    for (int index = 0; index < entries; ++index) {
        if (indexToYokaigoCD(index, serviceYM) == code)
            return index;
    }
    return -1;
}

QStringList slipKindTexts()
{
    return {QStringLiteral("指定"), QStringLiteral("基準該当"), QStringLiteral("相当ｻｰﾋﾞｽ"), QStringLiteral("その他"),
            QStringLiteral("地域密着型"), QStringLiteral("総合事業")};
}

// Same order as slipKindTexts, but 相当サービス is written in full-width here and half-width there, so
// kinds have to be matched by position and not by text.
QStringList dialogKindTexts(int serviceYM)
{
    QStringList kinds{QStringLiteral("指定"), QStringLiteral("基準該当")};
    if (fChkSinTeikyo200604(serviceYM))
        kinds << QStringLiteral("相当サービス") << QStringLiteral("その他") << QStringLiteral("地域密着型")
              << QStringLiteral("総合事業");
    return kinds;
}

void calcTotal(THKyufuRep& rep)
{
    total(rep);
}

void calcTotal(TTKyufuRep& rep)
{
    total(rep);
}

// Lists staff assigned to a service unit, limited to one office when given. The distinct is needed
// because someone assigned to several units would otherwise appear once for each.
std::vector<TSlipStaff> readSlipStaff(db::Query& query, std::optional<int> office)
{
    query.close();
    query.setSql(QStringLiteral(
                     "select distinct S.職員ＣＤ, S.職員姓, S.職員名, S.介護支援専門員区分, S.介護支援専門員番号"
                     " from BASIC.職員マスタ S, BASIC.職員所属 B, BASIC.サービス機関 K"
                     " where S.職員ＣＤ = B.職員所属ＣＤ and B.サービス機関ＣＤ = K.サービス機関ＣＤ and S.職員ＣＤ <> 9999999")
                 + (office ? QStringLiteral(" and K.事業所ＣＤ = :Office") : QString())
                 + QStringLiteral(" order by S.職員ＣＤ"));
    // The placeholder is in the statement only when an office was given, so it is bound under the
    // same condition.
    if (office)
        query.parameter(QStringLiteral("Office")).setInteger(*office);
    query.open();
    std::vector<TSlipStaff> staff;
    for (; !query.eof(); query.next()) {
        // Staff of 介護支援専門員区分 2 are marked with an asterisk; the others get a blank in its place,
        // so each text has one character before the name.
        const QString mark = query.field(3).asText() == QLatin1String("2") ? QStringLiteral("*") : QStringLiteral(" ");
        staff.push_back({static_cast<int>(query.field(0).asInteger()),
                         mark + query.field(1).asText().trimmed() + QLatin1Char(' ') + query.field(2).asText().trimmed(),
                         query.field(4).asText().trimmed()});
    }
    query.close();
    return staff;
}

// Offices with at least one unit of resource 600. The exists keeps an office to one row however
// many such units it has, where a join would repeat it.
std::vector<TSlipOffice> readConsigneeOffices(db::Query& query)
{
    query.close();
    query.setSql(QStringLiteral(
        "select D.事業所ＣＤ, D.事業所番号, D.事業所名, D.事業所区分ＣＤ, D.他自区分 from BASIC.事業所マスタ D"
        " where exists (select 1 from BASIC.サービス機関 K where K.事業所ＣＤ = D.事業所ＣＤ and K.社会資源ＣＤ = 600)"
        " order by D.他自区分, D.事業所番号"));
    query.open();
    std::vector<TSlipOffice> offices;
    for (; !query.eof(); query.next())
        offices.push_back({static_cast<int>(query.field(0).asInteger()), query.field(1).asText().trimmed(),
                           query.field(2).asText().trimmed(), query.field(3).asText()});
    query.close();
    return offices;
}

std::vector<TSlipOffice> readServiceOffices(db::Query& query, int yosikiCD, int serviceYM)
{
    // For early months this also switches on the 厚生省制定有無 condition below; for later months both
    // are left out and a unit of service division 1 is enough.
    const QString early = earlyResources(yosikiCD, serviceYM, QStringLiteral("K.社会資源ＣＤ"));
    query.close();
    query.setSql(QStringLiteral(
                     "select D.事業所ＣＤ, D.事業所番号, D.事業所名, D.事業所区分ＣＤ from BASIC.事業所マスタ D"
                     " where exists (select 1 from BASIC.サービス機関 K, BASIC.社会資源マスタ R"
                     " where K.事業所ＣＤ = D.事業所ＣＤ and R.社会資源ＣＤ = K.社会資源ＣＤ and R.サービス区分ＣＤ = 1")
                 + (early.isEmpty() ? QString() : early + QStringLiteral(" and R.厚生省制定有無 = '有'"))
                 + QStringLiteral(") order by D.事業所番号"));
    query.open();
    std::vector<TSlipOffice> offices;
    for (; !query.eof(); query.next())
        offices.push_back({static_cast<int>(query.field(0).asInteger()), query.field(1).asText().trimmed(),
                           query.field(2).asText().trimmed(), query.field(3).asText()});
    query.close();
    return offices;
}

// Lists the service kinds of one office with the name valid in the service month. A name counts if
// its period overlaps the month, and of several the one starting last is taken: for 2006/04, a
// name starting on 2006/04/16 wins over one that ended the day before. The service month must be a
// valid month key, as its first day is used unconditionally.
std::vector<TSlipServiceKind> readServiceKinds(db::Query& query, int office, int yosikiCD, int serviceYM,
                                               bool withoutName)
{
    const rtl::TDateTime first = *rtl::fromMonthKey(serviceYM);
    query.close();
    query.setSql(QStringLiteral(
                     "select R.サービス種類ＣＤ, R.サービス種類コード,"
                     " (select max(N.内容) from BASIC.介護保険名称マスタ N where N.項番 = 30 and N.ＣＤ = R.サービス種類ＣＤ"
                     " and N.適用開始日 <= :LastDay and (N.適用終了日 >= :FirstDay or N.適用終了日 is null)"
                     " and N.適用開始日 = (select max(M.適用開始日) from BASIC.介護保険名称マスタ M where M.項番 = 30"
                     " and M.ＣＤ = R.サービス種類ＣＤ and M.適用開始日 <= :LastDay"
                     " and (M.適用終了日 >= :FirstDay or M.適用終了日 is null))) 名称"
                     " from BASIC.社会資源マスタ R"
                     " where R.厚生省制定有無 = '有' and R.サービス区分ＣＤ = 1"
                     " and R.社会資源ＣＤ in (select K.社会資源ＣＤ from BASIC.サービス機関 K where K.事業所ＣＤ = :Office")
                 + earlyResources(yosikiCD, serviceYM, QStringLiteral("K.社会資源ＣＤ"))
                 + QStringLiteral(") order by R.社会資源ＣＤ"));
    query.parameter(QStringLiteral("LastDay")).setDateTime(rtl::lastDayOfMonth(first));
    query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
    query.parameter(QStringLiteral("Office")).setInteger(office);
    query.open();
    std::vector<TSlipServiceKind> kinds;
    for (; !query.eof(); query.next()) {
        const QString name = query.field(2).asText().trimmed();
        // A kind without a name in that month is dropped unless the caller asks for it; its text
        // then ends at the colon, as in "11:".
        if (name.isEmpty() && !withoutName)
            continue;
        const QString code = query.field(1).asText().trimmed();
        kinds.push_back({code, code + QLatin1Char(':') + name});
    }
    query.close();
    return kinds;
}

} // namespace claimtargets
